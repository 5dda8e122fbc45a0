// The three-phase flash on its holder's state: T, P, the three compositions,
// the phase fractions and enthalpies, the vapour density and molar weight
// and the efficiency type are references to the holder's properties of those
// names; the equations are the three-phase flash's, written on them, without
// the polymer forms.
#pragma once

#include "flash/flash3_equations.h"

#define QV_PROPS_FLASH3_EXT_MEMBERS(M)                                        \
  QV_FLASH3_LINKS(M)                                                          \
  M(EXTERNAL, EQ_EFFICTYPE, EFFTYPE, nullptr)                                 \
  M(EXTERNAL, EQ_ENTH_MOL_LIQ, HL1, nullptr)                                  \
  M(EXTERNAL, EQ_ENTH_MOL_LIQ, HL2, nullptr)                                  \
  M(EXTERNAL, EQ_ENTH_MOL_VAP, HV, nullptr)                                   \
  M(EXTERNAL, EQ_LIQFRACTION, LF1, nullptr)                                   \
  M(EXTERNAL, EQ_LIQFRACTION, LF2, nullptr)                                   \
  M(EXTERNAL, EQ_MOLWEIGHT, MWV, nullptr)                                     \
  M(EXTERNAL, EQ_PRESSURE, P, nullptr)                                        \
  M(EXTERNAL, EQ_DENS_MOL_VAP, RHOV, nullptr)                                 \
  M(EXTERNAL, EQ_TEMPERATURE, T, nullptr)                                     \
  M(EXTERNAL, EQ_VAPFRACTION, VF, nullptr)                                    \
  M(EXTERNAL, qv::Composition, X1, nullptr)                                   \
  M(EXTERNAL, qv::Composition, X2, nullptr)                                   \
  M(EXTERNAL, qv::Composition, Y, nullptr)                                    \
  QV_PROPS_MODE(M)                                                            \
  QV_FLASH2W_OPTIONS(M)                                                       \
  QV_FLASH3_KEYS(M)                                                           \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Z, nullptr, OVER(ComponentList()))    \
  M(MEMBER, EQ_VAPFRACTION_WIDE, VFR, nullptr)                                \
  M(MEMBER, EQ_ENTH_MOL, H, nullptr)                                          \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL1, nullptr)                                  \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL2, nullptr)                                  \
  M(MEMBER, EQ_MOLWEIGHT, MWL1, nullptr)                                      \
  M(MEMBER, EQ_MOLWEIGHT, MWL2, nullptr)                                      \
  QV_FLASH3_EQUILIBRIUM(M)

class QV_API EQ_PROPS_FLASH3_EXT : public qv::Generated<EQ_PROPS_FLASH3_EXT, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_FLASH3_EXT, QV_PROPS_FLASH3_EXT_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
  // The sums of the holder's Y, X1, Y again and X2 over the flash's
  // component names, at current values.
  double Sigma88262920();
  double Sigma88263264();
  double Sigma88263680();
  double Sigma88264024();
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_FLASH3_EXT)
