// The two-phase flash: splits a feed of composition Z and enthalpy H at T and
// P into a vapour (Y) and a liquid (X), by equilibrium equations with
// rigorous or local-parameter properties, or by one flash procedure.
#pragma once

#include "flash/flash2_equations.h"

#define QV_PROPS_FLASH2_MEMBERS(M)                                                                  \
  QV_FLASH2_LINKS(M)                                                                               \
  QV_PROPS_MODE(M)                                                                                 \
  M(MEMBER, EQ_EFFICTYPE, EFFTYPE, "Efficiency type")                                              \
  M(MEMBER, EQ_FLASHMODE, FLASHBASIS, "Basis for solving flash")                                   \
  M(MEMBER, EQ_ONOFF, PROPDAMPING, "Local property damping flag")                                  \
  M(MEMBER, EQ_FLASHSMOOTHTOL, FLASHSMOOTHTOL, "Tolerance for SmoothEquation Flash")               \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                                            \
  M(MEMBER, EQ_PRESSURE, P, nullptr)                                                               \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X, nullptr, OVER(ComponentList()))                         \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Y, nullptr, OVER(ComponentList()))                         \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Z, nullptr, OVER(ComponentList()))                         \
  M(MEMBER, EQ_LIQFRACTION, LF, nullptr)                                                           \
  M(MEMBER, EQ_VAPFRACTION, VF, nullptr)                                                           \
  M(MEMBER, EQ_VAPFRACTION_WIDE, VFR, nullptr)                                                     \
  M(MEMBER, EQ_ENTH_MOL, H, nullptr)                                                               \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL, nullptr)                                                          \
  M(MEMBER, EQ_ENTH_MOL_VAP, HV, nullptr)                                                          \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL, nullptr)                                                        \
  M(MEMBER, EQ_DENS_MOL_VAP, RHOV, nullptr)                                                        \
  M(MEMBER, EQ_MOLWEIGHT, MWL, nullptr)                                                            \
  M(MEMBER, EQ_MOLWEIGHT, MWV, nullptr)                                                            \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_SMALL, EFF, "Component VLE efficiency", OVER(ComponentList()))       \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, YIN, nullptr, OVER(ComponentList()))                       \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, RESID, nullptr, OVER(ComponentList()))                           \
  M(ARRAY, EQ_ARRAY_S, EQ_K_VALUE, K, nullptr, OVER(ComponentList()))                              \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOML, nullptr)                                                      \
  M(MEMBER, EQ_PHASEFACTOR, VFACTOR, nullptr)                                                      \
  M(MEMBER, EQ_PHASEFACTOR, LFACTOR, nullptr)                                                      \
  M(MEMBER, EQ_NOTYPE, ZFACTOR, nullptr)                                                           \
  M(MEMBER, EQ_NOTYPE, DSID, nullptr)                                                              \
  QV_PROPS_POLYMER(M)                                                                              \
  M(MEMBER, EQ_STRINGPARAMETER, VALIDPHASES, nullptr)

class QV_API EQ_PROPS_FLASH2 : public qv::Generated<EQ_PROPS_FLASH2, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_FLASH2, QV_PROPS_FLASH2_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
  // The sums of Y and of X over the component names, at current values.
  double Sigma87866224();
  double Sigma87866536();
};
