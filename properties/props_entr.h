// The mixture entropy block: the molar entropy S of a vapour and up to two
// liquids from T, P, the phase compositions and fractions. VALIDPHASES names
// the phases present; each has its entropy procedure, rigorous or
// local-parameter, and a mixture of phases weights their entropies by their
// fractions.
#pragma once

#include "properties/property_block.h"

#define QV_PROPS_ENTR_MEMBERS(M)                                               \
  QV_PROPS_LINKS(M)                                                            \
  M(MEMBER, EQ_STRINGPARAMETER, VALIDPHASES, nullptr)                          \
  M(MEMBER, EQ_PROPERTYMODE, PROPMODE, "Physical property calculation method") \
  QV_PROPS_STATE(M, Y)                                                         \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X, nullptr, OVER(ComponentList()))     \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X1, nullptr, OVER(ComponentList()))    \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X2, nullptr, OVER(ComponentList()))    \
  M(MEMBER, EQ_FRACTION, VF, nullptr)                                          \
  M(MEMBER, EQ_FRACTION, LF, nullptr)                                          \
  M(MEMBER, EQ_FRACTION, LF1, nullptr)                                         \
  M(MEMBER, EQ_FRACTION, LF2, nullptr)                                         \
  M(MEMBER, EQ_ENTR_MOL_VAP, SV, nullptr)                                      \
  M(MEMBER, EQ_ENTR_MOL_LIQ, SL, nullptr)                                      \
  M(MEMBER, EQ_ENTR_MOL_LIQ, SL1, nullptr)                                     \
  M(MEMBER, EQ_ENTR_MOL_LIQ, SL2, nullptr)                                     \
  M(MEMBER, EQ_ENTR_MOL, S, nullptr)                                           \
  M(MEMBER, EQ_NOTYPE, DSIDV, nullptr)                                         \
  M(MEMBER, EQ_NOTYPE, DSIDL1, nullptr)                                        \
  M(MEMBER, EQ_NOTYPE, DSIDL2, nullptr)

class QV_API EQ_PROPS_ENTR : public qv::Generated<EQ_PROPS_ENTR, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_ENTR, QV_PROPS_ENTR_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_ENTR)
