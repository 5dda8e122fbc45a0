// The equilibrium rate model of one reaction of class "Equil", the reaction
// IRXN of the dispatcher that holds it. The product of the powers of the
// reaction's concentrations (in the unit of the reaction's parameters) or
// activities (from fugacity or activity coefficients), each raised to the
// component's stoichiometric coefficient, is held at the equilibrium
// constant in a steady-state run, and in a dynamic run gives the rate its
// distance from it, times the class's rate constant. The equilibrium
// constant comes from the equilibrium-constant model the rate model holds
// by value (EQUILCALC), which reaches the reaction model through this
// model's references of the same names.
#pragma once

#include "reactions/rate_law.h"

#define QV_EQUILRXNRATE_MEMBERS(M)                                                                       \
  M(EXTERNAL, qv::ClassDispatchers, CLSDIST, nullptr)                                                    \
  M(EXTERNAL, qv::ConcentrationModels, DRVFORCE, nullptr)                                                \
  M(EXTERNAL, EQ_INTEGERPARAMETER, ICFG, nullptr)                                                        \
  M(EXTERNAL, EQ_INTEGERPARAMETER, ICLS, nullptr)                                                        \
  M(EXTERNAL, EQ_STRINGPARAMETER, IRXN, nullptr)                                                         \
  M(EXTERNAL, qv::ConfigurationModels, IRXNCFGMODEL, nullptr)                                            \
  M(EXTERNAL, EQ_INTEGERPARAMETER, IRXNCONCTYPE, nullptr)                                                \
  M(EXTERNAL, EQ_INTEGERPARAMETER, ISUBCLS, nullptr)                                                     \
  M(EXTERNAL, qv::PerReaction, KEQ, nullptr)                                                             \
  M(EXTERNAL, qv::PerReaction, LNKEQ, nullptr)                                                           \
  M(EXTERNAL, qv::PhaseMolarWeights, MW, nullptr)                                                          \
  M(EXTERNAL, EQ_PRESSURE, P, nullptr)                                                                   \
  M(EXTERNAL, qv::ReactionRates, RATE, nullptr)                                                          \
  M(EXTERNAL, EQ_TEMPERATURE, T, nullptr)                                                                \
  M(EXTERNAL, qv::PhaseCompositions, Z, nullptr)                                                         \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG>, IRXNCFG, nullptr)                                   \
  M(MEMBER, EQ_REALPARAMETER, P_REF, nullptr)                                                            \
  M(MEMBER, EQ_REALPARAMETER, EPS, nullptr)                                                              \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, ZEQ, nullptr, OVER(ComponentList()))                             \
  M(ARRAY, EQ_ARRAY_S, EQ_FUGA_VAP, FUGA_COEFF_VAP, nullptr, OVER(ComponentList()))                      \
  M(ARRAY, EQ_ARRAY_S, EQ_FUGA_LIQ, FUGA_COEFF_LIQ, nullptr, OVER(ComponentList()))                      \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, A, nullptr, OVER(ComponentList()))                                     \
  M(ARRAY, EQ_ARRAY_S, EQ_ACT_COEFF_LIQ, GAMMA, nullptr, OVER(ComponentList()))                          \
  M(MEMBER, EQ_STRINGSET, ACTIVECOMPS, nullptr)                                                          \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, COMPDRVFORCETERM, "Driving force contribution of a component",   \
    OVER(ACTIVECOMPS))                                                                                   \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, CONCUSER, "Concentration in user-specified units",               \
    OVER(ACTIVECOMPS))                                                                                   \
  M(MEMBER, EQ_CALCKEQ, EQUILCALC, nullptr)                                                              \
  M(MEMBER, EQ_REALVARIABLE, CONCPROD, nullptr)                                                          \
  M(MEMBER, EQ_NOTYPE, SOLMODE, nullptr)

// The product members: the number, the set walked (the reaction's
// REACTANTS + PRODUCTS, its REACTANTS or its PRODUCTS), the factor of each
// component (a power of max(CONCUSER, 1e-35) or of max(A, 1e-35), or the
// component's COMPDRVFORCETERM) and the sign of the stoichiometric
// coefficient the power takes.
#define QV_EQUILRXNRATE_PRODUCTS(P)                          \
  P(77639464, ReactantsAndProducts, Concentration, 1)        \
  P(87265176, ReactantsAndProducts, Concentration, 1)        \
  P(77650200, ReactantsAndProducts, Term, 1)                 \
  P(87268648, ReactantsAndProducts, Term, 1)                 \
  P(77683824, ReactantsAndProducts, Activity, 1)             \
  P(87274848, ReactantsAndProducts, Activity, 1)             \
  P(77693664, ReactantsAndProducts, Term, 1)                 \
  P(87278312, ReactantsAndProducts, Term, 1)                 \
  P(87281032, Products, Activity, 1)                         \
  P(87283232, Reactants, Activity, -1)                       \
  P(87286320, Reactants, Activity, -1)                       \
  P(87288296, Products, Activity, 1)                         \
  P(87291160, Products, Concentration, 1)                    \
  P(87293368, Reactants, Concentration, -1)                  \
  P(87296464, Reactants, Concentration, -1)                  \
  P(87298448, Products, Concentration, 1)

#define QV_EQUILRXNRATE_PRODUCT_DECLARATION(NUMBER, SET, FACTOR, SIGN) double Prod##NUMBER(int skip);

class QV_API EQ_EQUILRXNRATE : public qv::Generated<EQ_EQUILRXNRATE, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_EQUILRXNRATE, QV_EQUILRXNRATE_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);

  // On current values, each leaving out the factor at 0-based position
  // `skip` (none when it is negative or past the last).
  QV_EQUILRXNRATE_PRODUCTS(QV_EQUILRXNRATE_PRODUCT_DECLARATION)
};
QV_MODEL_ARRAY_DECLARATIONS(EQ_EQUILRXNRATE)
