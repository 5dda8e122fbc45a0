// The reverse-flow ports: each material port of the chain with the state of
// flow running backwards, and its flow opened to negative values.
#pragma once

#include "ports/materialport.h"

#define QV_REVERSE_FLOW_MEMBERS(M)                \
  M(MEMBER, EQ_FRACTION, AVREV, nullptr)          \
  M(MEMBER, EQ_TEMPERATURE, TREV, nullptr)        \
  M(MEMBER, EQ_ENTH_MOL, HREV, nullptr)           \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, ZREV, nullptr, OVER(ComponentList()))

#define QV_REVERSE_FLOW_PORT(NAME, BASE)                                    \
  class QV_API EQ_##NAME : public qv::Generated<EQ_##NAME, EQ_##BASE> {     \
    QV_CONTAINER(EQ_##NAME, QV_REVERSE_FLOW_MEMBERS)                        \
    void Statements(const qv::Assignments& set);                            \
  };                                                                        \
  QV_MULTIPORT_DIRECTIONS(NAME)

QV_REVERSE_FLOW_PORT(MATERIALPORTREV, MATERIALPORT)
QV_REVERSE_FLOW_PORT(MATERIALPORTRREV, MATERIALPORTR)
QV_REVERSE_FLOW_PORT(MATERIALPORTRPREV, MATERIALPORTRP)
