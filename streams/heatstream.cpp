/*
 * Makes the heat stream's heat flow Q a given value while its input port is unconnected and a
 * computed one once it is connected, then ties Q to both ports with two equations.
 */
#include "streams/heatstream.h"

#include "frame/shared_functions.h"

QV_CONTAINER_DEFINITIONS(EQ_HEATSTREAM, "Model HEATSTREAM", QV_HEATSTREAM_MEMBERS)

void EQ_HEATSTREAM::Statements(const qv::Assignments& set) {
  set.run([](int) {},
          [&] {
            // Given while nothing feeds the input port, computed once it is connected.
            if (qv::LogicalNot((*(*IN_HS).CONNECTED).v()))
              set(1, (*Q).SPEC(), EQ_SpecType::Fixed);
            else
              set(2, (*Q).SPEC(), EQ_SpecType::Calculated);
          });
}

void EQ_HEATSTREAM::Equations(qv::EquationWalk& eq) {
  EQ_HEATPORT& in = *IN_HS;
  EQ_HEATPORT& out = *OUT_HS;
  // The residuals Q - in.Q and out.Q - Q make all three heat flows equal, so an inlet duty of 5
  // gives Q = 5 and an outlet duty of 5.
  eq.equation(1, "EQ_Eqn1", Q - in.Q);
  eq.equation(2, "EQ_Eqn2", out.Q - Q);
}

QV_REFERENCE_INSTANCES(EQ_HEATSTREAM)
