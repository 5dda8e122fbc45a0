// The material stream driven as the stream tests drive it (stream_fixture.h),
// and the solids cases only it takes.
#pragma once

#include <string>
#include <utility>

#include "streams/materialstream.h"
#include "tests/streams/stream_fixture.h"

namespace streamtest {

using Driven = DrivenStream<EQ_MATERIALSTREAM>;

// A stream carrying solids: user's SOLIDSPRESENT "Yes", the flowsheet's
// stream class, the lists NCSOLIDS {COAL, CHAR} and CISOLIDS {SAND} on the
// stream and both ports, components {A, B, C}.
inline Given Solids(const char* streamClass, Values more = {}, Names connects = {}) {
  Given g;
  g.components = kABC;
  g.sets = {{"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", streamClass}};
  g.sets.insert(g.sets.end(), more.begin(), more.end());
  g.connects = std::move(connects);
  for (const char* holder : {"", "IN_F.", "OUT_P."}) {
    g.lists.push_back({std::string(holder) + "NCSOLIDS", {"COAL", "CHAR"}});
    g.lists.push_back({std::string(holder) + "CISOLIDS", {"SAND"}});
  }
  return g;
}

}  // namespace streamtest
