// The equilibrium constant of one reaction of a reaction set, the reaction
// IRXN of the enclosing models: its logarithm and the constant itself, the
// reaction's elements of the reaction model's LNKEQ and KEQ, evaluated at
// TEQ, the reaction temperature plus the reaction's approach to equilibrium.
// The reaction's parameters choose how it is computed:
//   - by correlation, ln K = A + B/T + C ln T + D T with T in kelvin;
//   - from the ideal-gas Gibbs energies of the components, ln K = -dG/(R T),
//     dG the stoichiometric sum of the Gibbs energies;
//   - for a reaction with ions, by the electrolyte procedure from the
//     temperature and the stoichiometric coefficients over the component
//     list.
// ln K is capped at 35 and K at 1e15, the bounds the reaction state gives
// them. The model reaches the reaction model's properties by name through
// its holder.
#pragma once

#include "reactions/vexclsdistunion.h"
#include "reactions/vexrxncfg.h"
#include "reactions/vexrxncfgmodel.h"
#include "types/variable_types.h"

namespace qv {
// An array of the reaction state over reaction names (KEQ, LNKEQ).
using PerReaction = EQ_ARRAY_S<EQ_NOTYPE, EQ_NOTYPE>;
}  // namespace qv

#define QV_CALCKEQ_MEMBERS(M)                                                                      \
  M(GLOBAL, EQ_REALPARAMETER, C_TO_K, nullptr)                                                     \
  M(GLOBAL, EQ_REALPARAMETER, GJ_TO_KJ, nullptr)                                                   \
  M(GLOBAL, EQ_REALPARAMETER, HR_TO_S, nullptr)                                                    \
  M(GLOBAL, EQ_REALPARAMETER, R, "Ideal gas constant (kJ/kmol/k)")                                 \
  M(EXTERNAL, qv::ClassDispatchers, CLSDIST, nullptr)                                              \
  M(EXTERNAL, EQ_INTEGERPARAMETER, ICFG, nullptr)                                                  \
  M(EXTERNAL, EQ_INTEGERPARAMETER, ICLS, nullptr)                                                  \
  M(EXTERNAL, EQ_STRINGPARAMETER, IRXN, nullptr)                                                   \
  M(EXTERNAL, qv::ConfigurationModels, IRXNCFGMODEL, nullptr)                                      \
  M(EXTERNAL, EQ_INTEGERPARAMETER, IRXNCONCTYPE, nullptr)                                          \
  M(EXTERNAL, EQ_INTEGERPARAMETER, ISUBCLS, nullptr)                                               \
  M(EXTERNAL, qv::PerReaction, KEQ, nullptr)                                                       \
  M(EXTERNAL, qv::PerReaction, LNKEQ, nullptr)                                                     \
  M(EXTERNAL, EQ_TEMPERATURE, T, nullptr)                                                          \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG>, IRXNCFG, nullptr)                             \
  M(MEMBER, EQ_REALPARAMETER, P_REF, nullptr)                                                      \
  M(MEMBER, EQ_REALPARAMETER, EPS, nullptr)                                                        \
  M(ARRAY, EQ_ARRAY_S, EQ_GIBBS_MOL_VAP, G_0, nullptr, OVER(ComponentList()))                      \
  M(MEMBER, EQ_GIBBS_MOL_VAP, DG_0, nullptr)                                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, ZEQ, nullptr, OVER(ComponentList()))                       \
  M(MEMBER, EQ_TEMPERATURE, TEQ, "Temperature at which equilibrium constant is computed")          \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, STOIC_COEF, nullptr, OVER(ComponentList()))

class QV_API EQ_CALCKEQ : public qv::Generated<EQ_CALCKEQ, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_CALCKEQ, QV_CALCKEQ_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);

  // The Gibbs energy of reaction on current values: the sum over the
  // reaction's reactants and products of each one's stoichiometric
  // coefficient times its G_0.
  double Sigma87067064();
};
QV_REFERENCE_DECLARATIONS(EQ_CALCKEQ)
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_CALCKEQ, EQ_CALCKEQ>)
