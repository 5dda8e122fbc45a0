/*
 * Gives the work stream its statements, which set its speed and choose fixed or calculated
 * specifications, and its four equations, which pass power and speed through unchanged.
 */
#include "frame/workstream.h"

#include "frame/shared_functions.h"

QV_CONTAINER_DEFINITIONS(EQ_WORKSTREAM, "Model WORKSTREAM", QV_WORKSTREAM_MEMBERS)

void EQ_WORKSTREAM::Statements(const qv::Assignments& set) {
  set.run([](int) {},
          [&] {
            set(1, *SPEED, 3600);
            // Given while nothing feeds the input port, computed once it is connected.
            if (qv::LogicalNot((*(*IN_WS).CONNECTED).v())) {
              set(2, (*W).SPEC(), EQ_SpecType::Fixed);
              set(3, (*SPEED).SPEC(), EQ_SpecType::Fixed);
            } else {
              set(4, (*W).SPEC(), EQ_SpecType::Calculated);
              set(5, (*SPEED).SPEC(), EQ_SpecType::Calculated);
            }
          });
}

// Each residual is zero only when neighbouring values match: input equals stream and stream equals
// output, for both power and speed.
void EQ_WORKSTREAM::Equations(qv::EquationWalk& eq) {
  EQ_WORKPORT& in = *IN_WS;
  EQ_WORKPORT& out = *OUT_WS;
  eq.equation(1, "EQ_Eqn1", W - in.W);
  eq.equation(2, "EQ_Eqn2", out.W - W);
  eq.equation(3, "EQ_Eqn3", SPEED - in.SPEED);
  eq.equation(4, "EQ_Eqn4", out.SPEED - SPEED);
}

QV_REFERENCE_INSTANCES(EQ_WORKSTREAM)
