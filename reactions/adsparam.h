// One adsorption term of an LHHW or generalized-LHHW rate law: the components
// that adsorb in it and the exponent of each.
#pragma once

#include "frame/generated.h"

#define QV_ADSPARAM_MEMBERS(M)                                                  \
  M(MEMBER, EQ_STRINGSET, ACTIVECOMPS, "Active adsorption component")           \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, EXPONENT, "Exponent for active adsorption components", OVER(ACTIVECOMPS))

class QV_API EQ_ADSPARAM : public qv::Generated<EQ_ADSPARAM, EQ_GENERICSTRUCTURE> {
  QV_CONTAINER(EQ_ADSPARAM, QV_ADSPARAM_MEMBERS)
  void Statements(const qv::Assignments& set);
};
QV_STRUCTURE_REFERENCE_DECLARATIONS(EQ_ADSPARAM)
