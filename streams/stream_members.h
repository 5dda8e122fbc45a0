// The members the material and the polymer stream declare alike, in the
// same order: the stream's state from its temperature to the differences
// between its inlet and outlet.
#pragma once

#include "sensors/strmsensor.h"

// M is applied to each row in order. MEMBER rows pass four arguments and ARRAY rows six, so M must
// accept both counts, for example as a variadic macro dispatching on the first token. OVER(...) is
// handed to M unexpanded as the array's index set. The Y and X arrays range over the phase
// component sets, while MWC, VLSTDC and Z_DIFF range over ComponentList().
// QV_PHASE_PROPERTY_MEMBERS expands its own rows with the same M between BETA and MWC. The eight
// _DIFF rows share one description, so only their names tell them apart. The final row has no
// trailing backslash, which ends the definition.
#define QV_STREAM_STATE_MEMBERS(M)                                                                   \
  M(MEMBER, EQ_TEMPERATURE, T, "Temperature")                                                        \
  M(MEMBER, EQ_PRESSURE, P, "Pressure")                                                              \
  M(MEMBER, EQ_NOTYPE, VFR, "Specified molar vapor fraction")                                        \
  M(MEMBER, EQ_NOTYPE, VFMR, "Specified mass vapor fraction")                                        \
  M(MEMBER, EQ_ENTH_MOL, H, "Molar enthalpy")                                                        \
  M(MEMBER, EQ_MOLWEIGHT, MW, "Molar weight")                                                        \
  M(MEMBER, EQ_DENS_MOL, RHO, "Molar density")                                                       \
  M(MEMBER, EQ_DENS_MASS, RHOM, "Mass density")                                                      \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Y, "Vapor mole fraction", OVER(VCOMPS))                      \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X, "Liquid mole fraction", OVER(LCOMPS))                     \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X1, "Liquid 1 mole fraction", OVER(L1COMPS))                 \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X2, "Liquid 2 mole fraction", OVER(L2COMPS))                 \
  M(MEMBER, EQ_FRACTION, VF, "Molar vapor fraction")                                                 \
  M(MEMBER, EQ_FRACTION, LF, "Molar liquid fraction")                                                \
  M(MEMBER, EQ_FRACTION, LF1, "Molar liquid 1 fraction")                                             \
  M(MEMBER, EQ_FRACTION, LF2, "Molar liquid 2 fraction")                                             \
  M(MEMBER, EQ_FRACTION, BETA, "Molar ratio of the first liquid phase to the total liquid mixture")  \
  QV_PHASE_PROPERTY_MEMBERS(M)                                                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLWEIGHT, MWC, "Component molar weight", OVER(ComponentList()))           \
  M(ARRAY, EQ_ARRAY_S, EQ_VOL_MOL_LIQ, VLSTDC, "Component std. liq. volume", OVER(ComponentList()))  \
  M(MEMBER, EQ_NOTYPE, AV_DIFF, "In/Out diff")                                                       \
  M(MEMBER, EQ_NOTYPE, F_DIFF, "In/Out diff")                                                        \
  M(MEMBER, EQ_NOTYPE, T_DIFF, "In/Out diff")                                                        \
  M(MEMBER, EQ_NOTYPE, P_DIFF, "In/Out diff")                                                        \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, Z_DIFF, "In/Out diff", OVER(ComponentList()))                      \
  M(MEMBER, EQ_NOTYPE, H_DIFF, "In/Out diff")                                                        \
  M(MEMBER, EQ_NOTYPE, V_DIFF, "In/Out diff")                                                        \
  M(MEMBER, EQ_NOTYPE, SLIP_DIFF, "In/Out diff")                                                    
