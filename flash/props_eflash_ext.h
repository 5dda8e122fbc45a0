// The electrolyte flash on its holder's state: T, P, the vapour fraction,
// composition, enthalpy, density and molar weight, the liquid+salt
// fraction, composition and enthalpy, the generation and the efficiency
// type are references to the holder's properties of those names. Its
// statements and equations are the electrolyte flash's, written on them,
// with numbers, names and call ids of its own; it starts no extent from the
// generation and has no vapour entropy when it is all vapour. It carries
// the liquid's activity coefficients and per-reaction terms besides, which
// no equation uses.
#pragma once

#include "flash/eflash.h"

#define QV_PROPS_EFLASH_EXT_MEMBERS(M)                                                                    \
  QV_EFLASH_LINKS(M)                                                                                      \
  M(EXTERNAL, EQ_EFFICTYPE, EFFTYPE, nullptr)                                                             \
  M(EXTERNAL, qv::PerComponent, GEN, nullptr)                                                             \
  M(EXTERNAL, EQ_ENTH_MOL, HLS, nullptr)                                                                  \
  M(EXTERNAL, EQ_ENTH_MOL_VAP, HV, nullptr)                                                               \
  M(EXTERNAL, EQ_LIQFRACTION, LSF, nullptr)                                                               \
  M(EXTERNAL, EQ_MOLWEIGHT, MWV, nullptr)                                                                 \
  M(EXTERNAL, EQ_PRESSURE, P, nullptr)                                                                    \
  M(EXTERNAL, EQ_DENS_MOL_VAP, RHOV, nullptr)                                                             \
  M(EXTERNAL, EQ_TEMPERATURE, T, nullptr)                                                                 \
  M(EXTERNAL, EQ_VAPFRACTION, VF, nullptr)                                                                \
  M(EXTERNAL, qv::Composition, XS, nullptr)                                                               \
  M(EXTERNAL, qv::Composition, Y, nullptr)                                                                \
  QV_EFLASH_CHEMISTRY(M)                                                                                  \
  QV_EFLASH_OPTIONS(M)                                                                                    \
  QV_EFLASH_LIQUID(M)                                                                                     \
  M(ARRAY, EQ_ARRAY_S, EQ_ACT_COEFF_LIQ, ACTC, "Activity coeficients", OVER(ComponentList()))             \
  M(MEMBER, EQ_VAPFRACTION_WIDE, VFR, nullptr)                                                            \
  M(MEMBER, EQ_ENTR_MOL_VAP, SV, "Vapor entropy")                                                         \
  QV_EFLASH_SALTS(M)                                                                                      \
  QV_EFLASH_EQUILIBRIUM(M)                                                                                \
  M(ARRAY, EQ_ARRAY_IS, EQ_NOTYPE, TERMP, "Equilibrium product terms", OVER((*CHEM).NRXN),                \
    OVER(ComponentList()))                                                                                \
  M(ARRAY, EQ_ARRAY_IS, EQ_NOTYPE, TERMR, "Equilibrium reaction terms", OVER((*CHEM).NRXN),               \
    OVER(ComponentList()))                                                                                \
  M(ARRAY, EQ_ARRAY_I, EQ_NOTYPE, KCHELOG, "Log of the equlibrium constants", OVER((*CHEM).NRXN))         \
  QV_EFLASH_EXTENTS(M)                                                                                    \
  QV_EFLASH_SALT_STARTS(M)

class QV_API EQ_PROPS_EFLASH_EXT : public qv::Generated<EQ_PROPS_EFLASH_EXT, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_EFLASH_EXT, QV_PROPS_EFLASH_EXT_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
  QV_EFLASH_EVALUATION(Prod80847408, Prod80848344, Sigma89290560, Sigma89292992, Sigma89294208, Sigma89295928,
                       Sigma89299112, Sigma89300072, Sigma89301544, Sigma89306192, Sigma89307160, Sigma89308632,
                       Sigma89310000, Sigma89312936, Sigma89331992, Sigma89332304, Sigma89340168)
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_EFLASH_EXT)
