// The stoichiometry of one component in one phase of a reaction set: the
// reactions it takes part in there and its coefficient in each.
#pragma once

#include "frame/generated.h"

#define QV_CSTOICHPARAM_MEMBERS(M)                                                \
  M(MEMBER, EQ_STRINGSET, ACTIVERXN, "Reactions in which component participates") \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, COEF, "Stoichiometric coeff of component in reaction", OVER(ACTIVERXN))

class QV_API EQ_CSTOICHPARAM : public qv::Generated<EQ_CSTOICHPARAM, EQ_GENERICSTRUCTURE> {
  QV_CONTAINER(EQ_CSTOICHPARAM, QV_CSTOICHPARAM_MEMBERS)
  void Statements(const qv::Assignments& set);
};
QV_STRUCTURE_REFERENCE_DECLARATIONS(EQ_CSTOICHPARAM)
