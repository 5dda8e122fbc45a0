// The concentration of every component of one phase on one of ten bases,
// from the phase's mole fractions: mole or mass fraction, molarity,
// molality, partial pressure, mass concentration, or an activity or
// fugacity basis that multiplies by coefficients from a property procedure.
// CBASIS names the basis and PHASE the phase, which chooses only between
// the vapour and the liquid fugacity procedure. The reaction model holds
// one per concentration type and gives it both texts; the link model makes
// its RHO, Z and MW those of the phase, and the rate laws read CONC. The
// temperature, pressure and configuration models (for the components'
// molar weights MWS) are the reaction model's, reached by name.
#pragma once

#include "reactions/vexrxncfgmodel.h"
#include "types/variable_types.h"

#define QV_MF2CONC_MEMBERS(M)                                                                    \
  M(GLOBAL, EQ_REALPARAMETER, BAR_TO_N_M2, nullptr)                                               \
  M(GLOBAL, EQ_REALPARAMETER, KMOLE_TO_MOLE, nullptr)                                             \
  M(GLOBAL, EQ_STRINGPARAMETER, WATERID, "Water component ID")                                    \
  M(EXTERNAL, EQ_INTEGERPARAMETER, ICFG, nullptr)                                                 \
  M(EXTERNAL, qv::ConfigurationModels, IRXNCFGMODEL, nullptr)                                     \
  M(EXTERNAL, EQ_PRESSURE, P, nullptr)                                                            \
  M(EXTERNAL, EQ_TEMPERATURE, T, nullptr)                                                         \
  M(MEMBER, EQ_REALPARAMETER, P_REF, nullptr)                                                     \
  M(MEMBER, EQ_STRINGPARAMETER, PHASE, "Phase of Conc")                                           \
  M(MEMBER, EQ_STRINGPARAMETER, CBASIS, "Concentration basis used in Conc")                       \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Z, nullptr, OVER(ComponentList()))                        \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_LARGE, CONC, nullptr, OVER(ComponentList()))                        \
  M(MEMBER, EQ_DENS_MOL, RHO, nullptr)                                                            \
  M(MEMBER, EQ_MOLWEIGHT, MW, nullptr)                                                            \
  M(ARRAY, EQ_ARRAY_S, EQ_FUGA_VAP, FUGA_COEFF_VAP, nullptr, OVER(ComponentList()))               \
  M(ARRAY, EQ_ARRAY_S, EQ_FUGA_LIQ, FUGA_COEFF_LIQ, nullptr, OVER(ComponentList()))               \
  M(ARRAY, EQ_ARRAY_S, EQ_ACT_COEFF_LIQ, GAMMA, nullptr, OVER(ComponentList()))

class QV_API EQ_MF2CONC : public qv::Generated<EQ_MF2CONC, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_MF2CONC, QV_MF2CONC_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_MF2CONC)

namespace qv {
// The reaction model's conversion models, by concentration type (DRVFORCE).
using ConcentrationModels = EQ_ARRAY_I<EQ_MF2CONC, EQ_MF2CONC>;
}  // namespace qv
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_MF2CONC, EQ_MF2CONC>)
QV_INSTANCE_DECLARATION(EQ_External<EQ_ARRAY_I<EQ_MF2CONC, EQ_MF2CONC>>)
