// How the polymer stream's statements reach the one block (or the sensor)
// that its options choose: the block's row, asked again on the values the
// pass reads, gives the range 1 to n; element 1 is then the array's one
// element, which the assignments made under the same choice.
#pragma once

#include "frame/equations.h"
#include "streams/polymerstream.h"
#include "streams/polymerstream_selection.h"
#include "streams/stream_ties.h"

namespace qv::polymerstream {

// Whether the block of index set `set` is chosen on what the pass reads
// (VALIDPHASES first, the inlet's flag only when it matches).
inline bool Chosen(EQ_POLYMERSTREAM& s, EquationWalk& eq, EQ_INTEGERSET EQ_POLYMERSTREAM::*set) {
  return Wants(s, set, [&](const auto& p) { return eq.read(p); });
}

// Element 1 of `array`, chosen by the row of its index set `set`.
template <class Array>
auto& ChosenElement(EQ_POLYMERSTREAM& s, EquationWalk& eq, Array& array, EQ_INTEGERSET EQ_POLYMERSTREAM::*set,
                    const char* statement) {
  return stream::ChosenElement("EQ_POLYMERSTREAM", s, eq, array, set, statement);
}

}  // namespace qv::polymerstream
