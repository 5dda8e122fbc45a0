// The heat stream: a heat duty passed unchanged from its input port through
// its own heat flow to its output port.
#pragma once

#include "frame/generated.h"
#include "ports/heatport.h"

#define QV_HEATSTREAM_MEMBERS(M)                         \
  M(PORT, EQ_HEATPORT, IN_HS, "Input, (Optional)", 4, 2)  \
  M(PORT, EQ_HEATPORT, OUT_HS, "Output, (Optional)", 8, 2) \
  M(MEMBER, EQ_ENTHFLOW, Q, "Heat flow rate")

class QV_API EQ_HEATSTREAM : public qv::Generated<EQ_HEATSTREAM, EQ_GENERICSTREAM> {
  QV_CONTAINER(EQ_HEATSTREAM, QV_HEATSTREAM_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_HEATSTREAM)
