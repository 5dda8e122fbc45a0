// The chemistry of an electrolyte system, a flowsheet's global structure: its
// reactions and salt reactions, each component's type and salt reaction,
// each reaction's status, type, form, stoichiometry, reactants and
// products, and the smoothing tolerances. The host's user gives the
// descriptive members; the statements derive, for each reaction, the
// reactants and products whose coefficient has magnitude 1 or 2 (a salt
// reaction leaving out components of type "Salt" or "Dis"), and for each
// component the reactions it takes part in. The electrolyte flashes reach it
// through a structure reference.
#pragma once

#include "frame/generated.h"
#include "types/parameter_types.h"

// NRXN numbers the reactions; the components are the structure's list.
#define QV_CHEMISTRY_MEMBERS(M)                                                                                    \
  M(MEMBER, EQ_INTEGERSET, NRXN, "Total number of reactions")                                                     \
  M(MEMBER, EQ_INTEGERSET, NSRXN, "Number of salt reactions")                                                     \
  M(MEMBER, EQ_COMPONENTS, METHOD, "Log-transformed formulation option")                                          \
  M(MEMBER, EQ_STATUSTYPE_CHEMISTRY, STATUS, "Reaction Status")                                                   \
  M(ARRAY, EQ_ARRAY_S, EQ_CTYPETYPE, CTYPE, "Component types", OVER(ComponentList()))                             \
  M(ARRAY, EQ_ARRAY_S, EQ_INTEGERPARAMETER, CSALT, "Index of corresponding salt reaction number by component",    \
    OVER(ComponentList()))                                                                                         \
  M(ARRAY, EQ_ARRAY_I, EQ_STATUSTYPE, RXN_STATUS, "Reaction status", OVER(NRXN))                                  \
  M(ARRAY, EQ_ARRAY_I, EQ_RXN_TYPETYPE, RXN_TYPE, "Reaction type", OVER(NRXN))                                    \
  M(ARRAY, EQ_ARRAY_I, EQ_RXN_FORMTYPE, RXN_FORM, "Reaction form", OVER(NRXN))                                    \
  M(ARRAY, EQ_ARRAY_IS, EQ_REALPARAMETER, STOIC, "Reaction stoichiomerty", OVER(NRXN), OVER(ComponentList()))     \
  M(ARRAY, EQ_ARRAY_I, EQ_STRINGSET, REAC, "List of reactants", OVER(NRXN))                                       \
  M(ARRAY, EQ_ARRAY_I, EQ_STRINGSET, PROD, "List of products", OVER(NRXN))                                        \
  M(MEMBER, EQ_REALPARAMETER, ESCALE, "Equation Scale Factor")                                                    \
  M(MEMBER, EQ_REALPARAMETER, XTOL, "Composition smoothing tolerance")                                            \
  M(MEMBER, EQ_REALPARAMETER, XTOL2, "Composition smoothing tolerance squared")                                   \
  M(MEMBER, EQ_REALPARAMETER, STOL, "Salt smoothing tolerance")                                                   \
  M(MEMBER, EQ_REALPARAMETER, ALOG, "Log of composition smoothing tolerance")                                     \
  M(MEMBER, EQ_REALPARAMETER, DLOG, "Inverse of Composition smoothing tolerance")                                 \
  M(ARRAY, EQ_ARRAY_IS, EQ_STRINGPARAMETER, R1ARRAY, nullptr, OVER(NRXN), OVER(ComponentList()))                  \
  M(ARRAY, EQ_ARRAY_IS, EQ_STRINGPARAMETER, R2ARRAY, nullptr, OVER(NRXN), OVER(ComponentList()))                  \
  M(ARRAY, EQ_ARRAY_IS, EQ_STRINGPARAMETER, P1ARRAY, nullptr, OVER(NRXN), OVER(ComponentList()))                  \
  M(ARRAY, EQ_ARRAY_IS, EQ_STRINGPARAMETER, P2ARRAY, nullptr, OVER(NRXN), OVER(ComponentList()))                  \
  M(ARRAY, EQ_ARRAY_I, EQ_STRINGSET, R1, nullptr, OVER(NRXN))                                                     \
  M(ARRAY, EQ_ARRAY_I, EQ_STRINGSET, R2, nullptr, OVER(NRXN))                                                     \
  M(ARRAY, EQ_ARRAY_I, EQ_STRINGSET, P1, nullptr, OVER(NRXN))                                                     \
  M(ARRAY, EQ_ARRAY_I, EQ_STRINGSET, P2, nullptr, OVER(NRXN))                                                     \
  M(ARRAY, EQ_ARRAY_IS, EQ_INTEGERPARAMETER, GENARRAY, nullptr, OVER(NRXN), OVER(ComponentList()))                \
  M(ARRAY, EQ_ARRAY_S, EQ_INTEGERSET, RXNSET, nullptr, OVER(ComponentList()))

class QV_API EQ_CHEMISTRY : public qv::Generated<EQ_CHEMISTRY, EQ_GENERICSTRUCTURE> {
  QV_CONTAINER(EQ_CHEMISTRY, QV_CHEMISTRY_MEMBERS)
  void Statements(const qv::Assignments& set);

  // Each returns the one result set it shares with every object of the
  // class, valid until its next call.
  // The texts of R1ARRAY, R2ARRAY over the reactants of reaction i, and of
  // P1ARRAY, P2ARRAY over its products.
  EQ_SetValue& UnionFn78462432(EQ_IntegerSetIter& i);
  EQ_SetValue& UnionFn78463592(EQ_IntegerSetIter& i);
  EQ_SetValue& UnionFn78484856(EQ_IntegerSetIter& i);
  EQ_SetValue& UnionFn78486008(EQ_IntegerSetIter& i);
  // The numbers GENARRAY holds for component c over the reactions.
  EQ_SetValue& UnionFn78496496(EQ_StringSetIter& c);
};
QV_STRUCTURE_REFERENCE_DECLARATIONS(EQ_CHEMISTRY)
