// The two-phase flash on its holder's state: T, P, X, Y, the phase fractions
// and enthalpies, the vapour density and molecular weight and the efficiency
// type are references to the holder's properties of those names; the
// equations are the two-phase flash's, written on them.
#pragma once

#include "flash/flash2_equations.h"

#define QV_PROPS_FLASH2_EXT_MEMBERS(M)                                        \
  QV_FLASH2_LINKS(M)                                                          \
  M(EXTERNAL, EQ_EFFICTYPE, EFFTYPE, nullptr)                                 \
  M(EXTERNAL, EQ_ENTH_MOL_LIQ, HL, nullptr)                                   \
  M(EXTERNAL, EQ_ENTH_MOL_VAP, HV, nullptr)                                   \
  M(EXTERNAL, EQ_LIQFRACTION, LF, nullptr)                                    \
  M(EXTERNAL, EQ_MOLWEIGHT, MWV, nullptr)                                     \
  M(EXTERNAL, EQ_PRESSURE, P, nullptr)                                        \
  M(EXTERNAL, EQ_DENS_MOL_VAP, RHOV, nullptr)                                 \
  M(EXTERNAL, EQ_TEMPERATURE, T, nullptr)                                     \
  M(EXTERNAL, EQ_VAPFRACTION, VF, nullptr)                                    \
  M(EXTERNAL, qv::Composition, X, nullptr)                                    \
  M(EXTERNAL, qv::Composition, Y, nullptr)                                    \
  QV_PROPS_MODE(M)                                                            \
  QV_FLASH2_OPTIONS(M)                                                        \
  M(MEMBER, EQ_STRINGPARAMETER, VALIDPHASES, nullptr)                         \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Z, nullptr, OVER(ComponentList()))    \
  M(MEMBER, EQ_VAPFRACTION_WIDE, VFR, nullptr)                                \
  M(MEMBER, EQ_ENTH_MOL, H, nullptr)                                          \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL, nullptr)                                   \
  M(MEMBER, EQ_MOLWEIGHT, MWL, nullptr)                                       \
  QV_FLASH2_EQUILIBRIUM(M)                                                    \
  QV_FLASH2_FACTORS(M)                                                        \
  QV_PROPS_POLYMER(M)

class QV_API EQ_PROPS_FLASH2_EXT : public qv::Generated<EQ_PROPS_FLASH2_EXT, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_FLASH2_EXT, QV_PROPS_FLASH2_EXT_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
  // The sums of the holder's Y and X over the flash's component names, at
  // current values.
  double Sigma87946392();
  double Sigma87946704();
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_FLASH2_EXT)
