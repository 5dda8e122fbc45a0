// What the stream's own equations test, read through the pass that runs:
// reverse flow; the tests it shares with the polymer stream are
// streams/stream_walk.h's.
#pragma once

#include "frame/call_rows.h"
#include "frame/equations.h"
#include "runtime/value.h"
#include "streams/materialstream.h"
#include "streams/stream_walk.h"

namespace qv::materialstream {

// Reverse flow: GLOBALRFLOW and then PDRIVEN (not read when the first is
// false).
inline bool ReverseFlowEnabled(const EquationWalk& eq, EQ_MATERIALSTREAM& s) {
  return eq.read(s.GLOBALRFLOW.LinkedParameter()) && eq.read(s.PDRIVEN);
}

using stream::ArrayOver;
using stream::Common;
using stream::Given;
using stream::StdVolBasis;

}  // namespace qv::materialstream
