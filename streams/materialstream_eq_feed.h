// What the feed-composition stretches of the stream's equation list share:
// the sets they read, the assembly of a composition or flow from the
// specified components, assays and blends, and the sums they write most
// (streams/stream_feed_equations.h, shared with the polymer stream).
#pragma once

#include "streams/materialstream.h"
#include "streams/materialstream_statements.h"
#include "streams/stream_feed_equations.h"

namespace qv::materialstream {

using stream::FeedSets;
using stream::MassFractions;
using stream::MoleFractions;
using stream::StdVolFractions;
using stream::Sum;
using stream::SumOfRatios;

// Statement N assembles X from the specified components, assays and blends.
template <int N, class X, class R, class C>
void Assembly(EQ_MATERIALSTREAM& s, EquationWalk& eq, const FeedSets& sets, X& x, R& r, C c) {
  stream::Assembly<Numbering, N>(s, eq, sets, x, r, c);
}

}  // namespace qv::materialstream
