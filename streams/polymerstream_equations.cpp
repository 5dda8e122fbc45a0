// The polymer stream's equation list, run by both passes: which stretches
// exist for the options of this pass. Each stretch walks its own statements
// (streams/polymerstream_eq_*.cpp); a choice that only one stretch makes is
// made inside it.
#include "streams/polymerstream.h"
#include "streams/stream_walk.h"

void EQ_POLYMERSTREAM::Equations(qv::EquationWalk& eq) {
  SubModelConnections(eq);  // groups 1 to 69
  InletToOutlet(eq);        // group 70
  OutletState(eq);          // groups 71 to 78
  // Groups 79 and 80: the specified-flow block of a free or cut inlet, else
  // the connected inlet's block. Each reads the flag first and PASSTHROUGH
  // only when the inlet is connected.
  if (!eq.read(IN_F.CONNECTED) || eq.is(PASSTHROUGH, "Cut")) SpecifiedFlowBlock(eq);
  if (eq.read(IN_F.CONNECTED) && !eq.is(PASSTHROUGH, "Cut")) ConnectedInletBlock(eq);
  DistributionPoints(eq);  // group 81
  PolymerAttributes(eq);   // group 82
  MassMoments(eq);         // group 83
}

// Group 82: a stream without polymer carries at most its catalyst's
// attributes; any other passes its attributes from inlet to outlet, fixes
// those of a connected inlet or gives those of a free one, and may derive
// averages from them.
void EQ_POLYMERSTREAM::PolymerAttributes(qv::EquationWalk& eq) {
  if (eq.is(POLYMER_IN_STREAM, "No")) {
    if (eq.is(CATALYST_IN_STREAM, "Yes") && !qv::stream::Empty(eq, SITES)) CatalystAttributes(eq);
    return;
  }
  PassThroughAttributes(eq);
  if (eq.read(IN_F.CONNECTED))
    ZeroUnmatchedAttributes(eq);
  else
    UnconnectedInletAttributes(eq);
  if (eq.is(DERIVEDATTRIBUTES, "YES")) {
    DerivedAttributes(eq);
    CompositeAttributes(eq);
  }
}
