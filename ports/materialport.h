// The material ports: the flowsheet's temperature limits and a fraction
// (MATERIALPORT), a slip factor (MATERIALPORTR), and the polymer segment,
// site and attribute sets with their arrays (MATERIALPORTRP).
#pragma once

#include "ports/mainport.h"

// T_MAX and T_MIN are GLOBAL members, reached through LinkedParameter() here and in the
// reverse-flow ports, not read as members of the port. AV has no description.
#define QV_MATERIALPORT_MEMBERS(M)                                        \
  M(GLOBAL, EQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")       \
  M(GLOBAL, EQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")       \
  M(MEMBER, EQ_FRACTION, AV, nullptr)

// Built on EQ_MOLEFRACTIONPORT, so it carries F, Z, T, P, H and V ahead of its own members;
// MATERIALPORTREV builds on it in turn.
class QV_API EQ_MATERIALPORT : public qv::Generated<EQ_MATERIALPORT, EQ_MOLEFRACTIONPORT> {
  QV_CONTAINER(EQ_MATERIALPORT, QV_MATERIALPORT_MEMBERS)
  void Statements(const qv::Assignments& set);
};

// SLIP is untyped, and MATERIALPORTR's Statements starts it at 1.
#define QV_MATERIALPORTR_MEMBERS(M) M(MEMBER, EQ_NOTYPE, SLIP, nullptr)

class QV_API EQ_MATERIALPORTR : public qv::Generated<EQ_MATERIALPORTR, EQ_MATERIALPORT> {
  QV_CONTAINER(EQ_MATERIALPORTR, QV_MATERIALPORTR_MEMBERS)
  void Statements(const qv::Assignments& set);
};

// Every array here is indexed over sets that are members of this same port. The OVER order is the
// array's index order, so POLSITESEG runs by segment, then site, then attribute. W is indexed over
// RSET, and each of its elements gets a lower bound of -1 in Statements.
#define QV_MATERIALPORTRP_MEMBERS(M)                                                                  \
  M(MEMBER, EQ_STRINGSET, SEGMENTS, nullptr)                                                          \
  M(MEMBER, EQ_INTEGERSET, SITES, nullptr)                                                            \
  M(MEMBER, EQ_STRINGSET, ATTS, nullptr)                                                              \
  M(MEMBER, EQ_STRINGSET, SEGATTS, nullptr)                                                           \
  M(MEMBER, EQ_STRINGSET, SITEATTS, nullptr)                                                          \
  M(MEMBER, EQ_STRINGSET, SITESEGATTS, nullptr)                                                       \
  M(MEMBER, EQ_STRINGSET, CATATTS, nullptr)                                                           \
  M(MEMBER, EQ_STRINGSET, CATSITEATTS, nullptr)                                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_POLATTRIBUTES, POLSCALAR, nullptr, OVER(ATTS))                              \
  M(ARRAY, EQ_ARRAY_SS, EQ_POLATTRIBUTES, POLSEG, nullptr, OVER(SEGMENTS), OVER(SEGATTS))             \
  M(ARRAY, EQ_ARRAY_IS, EQ_POLATTRIBUTES, POLSITE, nullptr, OVER(SITES), OVER(SITEATTS))              \
  M(ARRAY, EQ_ARRAY_SIS, EQ_POLATTRIBUTES, POLSITESEG, nullptr, OVER(SEGMENTS), OVER(SITES),          \
    OVER(SITESEGATTS))                                                                                \
  M(ARRAY, EQ_ARRAY_S, EQ_POLATTRIBUTES, CATSCALAR, nullptr, OVER(CATATTS))                           \
  M(ARRAY, EQ_ARRAY_IS, EQ_POLATTRIBUTES, CATSITE, nullptr, OVER(SITES), OVER(CATSITEATTS))           \
  M(MEMBER, EQ_INTEGERSET, RSET, nullptr)                                                             \
  M(ARRAY, EQ_ARRAY_I, EQ_POS_LARGE, W, nullptr, OVER(RSET))

// Inherits through MATERIALPORTR and MATERIALPORT, so the polymer sets and arrays come on top of
// the slip factor, the temperature limits and the mole-fraction state.
class QV_API EQ_MATERIALPORTRP : public qv::Generated<EQ_MATERIALPORTRP, EQ_MATERIALPORTR> {
  QV_CONTAINER(EQ_MATERIALPORTRP, QV_MATERIALPORTRP_MEMBERS)
  void Statements(const qv::Assignments& set);
};

// Each call declares the port's multiport direction classes, which port_instances.cpp instantiates
// with the port's other templates.
QV_MULTIPORT_DIRECTIONS(MATERIALPORT)
QV_MULTIPORT_DIRECTIONS(MATERIALPORTR)
QV_MULTIPORT_DIRECTIONS(MATERIALPORTRP)
