#include "ports/reverse_flow_ports.h"

namespace {

// The statements of every reverse-flow port; T_MAX and T_MIN are the links
// of the material port, F the flow of the main port.
template <class Port>
void ReverseFlowStatements(Port& port, const qv::Assignments& set) {
  set.run([](int) {},
          [&] {
            set(1, *port.AVREV, 1.0);
            set(2, (*port.TREV).UPPER(), port.T_MAX.LinkedParameter().v());
            set(3, (*port.TREV).LOWER(), port.T_MIN.LinkedParameter().v());
            ports::EvenComposition(set, 4, port.ComponentList(), *port.ZREV);
            set(5, (*port.F).LOWER(), -1e8);
          });
}

}  // namespace

#define QV_REVERSE_FLOW_DEFINITIONS(NAME)                                                  \
  QV_CONTAINER_DEFINITIONS(EQ_##NAME, "Port " #NAME, QV_REVERSE_FLOW_MEMBERS)              \
  void EQ_##NAME::Statements(const qv::Assignments& set) { ReverseFlowStatements(*this, set); }
QV_REVERSE_FLOW_DEFINITIONS(MATERIALPORTREV)
QV_REVERSE_FLOW_DEFINITIONS(MATERIALPORTRREV)
QV_REVERSE_FLOW_DEFINITIONS(MATERIALPORTRPREV)
#undef QV_REVERSE_FLOW_DEFINITIONS
