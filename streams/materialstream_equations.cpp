// The stream's equation list, run by both passes: which stretches exist for
// the options of this pass. Each stretch walks its own statements
// (streams/materialstream_eq_*.cpp).
#include "frame/shared_functions.h"
#include "streams/materialstream.h"

void EQ_MATERIALSTREAM::Equations(qv::EquationWalk& eq) {
  BlockConnections(eq);
  if (eq.is(MIXEDSUBSTREAM, "No")) {
    OutletEqualsInlet(eq);
  } else {
    const bool inletConnected = eq.read(IN_F.CONNECTED);
    PassThrough(eq);
    StateFromPorts(eq);
    if (!inletConnected || eq.is(PASSTHROUGH, "Cut")) {
      FlowBases(eq);
      MixtureRelations(eq);
      BasisComponentFlows(eq);
      CompositionBases(eq);
      Concentrations(eq);
    }
    if (inletConnected) {
      ConnectedInletFlows(eq);
      // The reverse-flow outlet composition closes the connected inlet's
      // block that is not cut.
      if (!eq.is(PASSTHROUGH, "Cut")) ReverseOutletComposition(eq);
    }
  }
  SensorVapourFraction(eq);
  if (eq.is(SOLIDSPRESENT, "Yes")) Solids(eq);
}
