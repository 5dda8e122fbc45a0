// The external-connection ports: a material port and a reverse-flow port
// with one more variable for an extra constraint.
#pragma once

#include "ports/reverse_flow_ports.h"

#define QV_EXTRA_MEMBERS(M) \
  M(MEMBER, EQ_REALVARIABLE, EXTRA, "Extra constraint variable for external condenser option in Dristel")

class QV_API EQ_MATERIALPORT_EXT : public qv::Generated<EQ_MATERIALPORT_EXT, EQ_MATERIALPORT> {
  QV_CONTAINER(EQ_MATERIALPORT_EXT, QV_EXTRA_MEMBERS)
};

class QV_API EQ_MATERIALPORTREV_EXT : public qv::Generated<EQ_MATERIALPORTREV_EXT, EQ_MATERIALPORTREV> {
  QV_CONTAINER(EQ_MATERIALPORTREV_EXT, QV_EXTRA_MEMBERS)
};

QV_MULTIPORT_DIRECTIONS(MATERIALPORT_EXT)
QV_MULTIPORT_DIRECTIONS(MATERIALPORTREV_EXT)
