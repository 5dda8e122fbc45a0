// Statements 164 to 175 (group 80): the connected inlet's block, which the
// frame calls under its condition; statements 176 to 178 (group 81): the
// distribution points, the loop over RSET included.
#include "streams/polymerstream.h"
#include "streams/polymerstream_statements.h"
#include "streams/stream_feed_equations.h"
#include "streams/stream_walk.h"

using qv::Ex;
using qv::polymerstream::Equation;
using qv::polymerstream::Numbering;
using qv::stream::ConnectedFlows;
using qv::stream::Empty;
using qv::stream::FeedSets;
using qv::stream::Given;

// The flows follow the stream's own molar flow and composition; a given or
// connected specified total follows the inlet's AV, any other is the total.
// The totals' residuals run the other way round from group 79's.
void EQ_POLYMERSTREAM::ConnectedInletBlock(qv::EquationWalk& eq) {
  const FeedSets sets(*this, eq);
  ConnectedFlows<Numbering, 164>(eq, *this, sets);
  if (Given(eq, FR))
    Equation<170>(eq, F - FR * IN_F.AV);
  else
    Equation<171>(eq, F - FR);
  if (Given(eq, FMR))
    Equation<172>(eq, FM - FMR * IN_F.AV);
  else
    Equation<173>(eq, FM - FMR);
  if (eq.read(IN_F.SLIP.ISMATCHED))
    Equation<174>(eq, OUT_P.SLIP - IN_F.SLIP);
  else
    Equation<175>(eq, -1.0 + OUT_P.SLIP);
}

// For each sample point k: N(k) is k itself for a chain-length
// distribution; else k is the inlet's segment flow over the floored N(k)
// scaled, summed over the segments, or over segments and sites when the
// stream has catalyst sites. Both tests are made anew for every point.
void EQ_POLYMERSTREAM::DistributionPoints(qv::EquationWalk& eq) {
  eq.forEach(eq.read(RSET), [&](EQ_IntegerSetIter& k) {
    auto spread = [&](const char* scale) { return Ex(k) / (1e-05 + N(*k) * POLSCALES(scale)); };
    if (eq.is(DISTTYPE.LinkedParameter(), "CLD")) {
      Equation<176>(eq, N(*k) - k);
    } else if (Empty(eq, SITES)) {
      auto flow = [&](const char* s) -> Ex { return IN_F.POLSEG(s, "SFLOW"); };
      Equation<177>(eq, SIGMA(eq.read(SEGMENTS), flow) - spread("SFLOW"));
    } else {
      auto flow = [&](const char* s, EQ_IntegerSetIter& t) -> Ex { return IN_F.POLSITESEG(s, *t, "SSFLOW"); };
      Equation<178>(eq, SIGMA(eq.read(SEGMENTS), eq.read(SITES), flow) - spread("SSFLOW"));
    }
  });
}
