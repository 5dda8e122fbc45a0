// The work stream: shaft work passed unchanged from its input port through
// its own power and speed to its output port.
#pragma once

#include "frame/generated.h"
#include "frame/workport.h"

#define QV_WORKSTREAM_MEMBERS(M)                                 \
  M(PORT, EQ_WORKPORT, IN_WS, "Input, (Optional)", 4, 2)         \
  M(PORT, EQ_WORKPORT, OUT_WS, "Output, (Optional)", 8, 2)       \
  M(MEMBER, EQ_POWER, W, "Power")                                \
  M(MEMBER, EQ_VEL_ANGULAR, SPEED, "Driver speed")

class QV_API EQ_WORKSTREAM : public qv::Generated<EQ_WORKSTREAM, EQ_GENERICSTREAM> {
  QV_CONTAINER(EQ_WORKSTREAM, QV_WORKSTREAM_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_WORKSTREAM)
