// How the stream's statements reach the one block (or the sensor) that its
// options choose: the block's selection row, asked again on the values the
// pass reads, gives the range 1 to n; element 1 is then the array's one
// element, which the assignments made under the same choice.
#pragma once

#include "frame/equations.h"
#include "streams/materialstream.h"
#include "streams/materialstream_selection.h"
#include "streams/stream_ties.h"

namespace qv::materialstream {

// Whether `row` chooses its block on what the pass reads (1 or 0: the
// statement's range 1 to n).
inline bool Chosen(EQ_MATERIALSTREAM& s, EquationWalk& eq, const stream::Selection& row) {
  return stream::Selects(s, row, [&](const auto& p) { return eq.read(p); });
}

// Element 1 of `array`, chosen by the row of its index set `set`.
template <class Array>
auto& ChosenElement(EQ_MATERIALSTREAM& s, EquationWalk& eq, Array& array, EQ_INTEGERSET EQ_MATERIALSTREAM::*set,
                    const char* statement) {
  return stream::ChosenElement("EQ_MATERIALSTREAM", s, eq, array, set, statement);
}

}  // namespace qv::materialstream
