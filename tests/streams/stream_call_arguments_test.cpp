// The procedure calls the material and the polymer stream make themselves,
// argument by argument (inputs -> outputs, grammar at the top of
// tests/support/call_arguments.h), in every configuration that makes each,
// over no, one and three components. The calls of the blocks a stream
// holds are pinned with those blocks.
//
// The ports list other components than the stream, in other orders (the
// inlet the stream's reversed and D, the outlet D and the stream's), so
// that an array over the wrong list has the wrong size or order.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "host/report.h"
#include "tests/streams/polymerstream_fixture.h"
#include "tests/streams/stream_drives.h"
#include "tests/support/call_arguments.h"

namespace {

using flashtest::CallNames;
using flashtest::CallRow;
using streamtest::Given;
using streamtest::Names;
using streamtest::Values;

using streamtest::First;
using streamtest::Lists;
using streamtest::OwnCalls;
using streamtest::Labels;
using streamtest::Statements;

Values With(Values a, const Values& b) { return streamtest::Plus(std::move(a), b); }

// ------------------------------------------------------------ polymer stream

const std::vector<CallRow> kPolymerStreamCalls = {
    // The tear, as the material stream's.
    {91423776, "IN_F.AV -> OUT_P.AV"},
    {91424264, "IN_F.F -> OUT_P.F"},
    {91424752, "IN_F.T -> OUT_P.T"},
    {91425192, "IN_F.Z[IN_F.ComponentList] -> OUT_P.Z[OUT_P.ComponentList]"},
    {91425728, "IN_F.H -> OUT_P.H"},
    {91426232, "IN_F.V -> OUT_P.V"},
    {91426872, "IN_F.P -> OUT_P.P"},
    {91427488, "OUT_P.P -> IN_F.P"},
    // Molecular weights of the components, the stream and the segments: of
    // a free inlet (214) and for the derived attributes (263).
    {91433944, "-> MWC[c]"},
    {91434456, "ZN[c] -> MW"},
    {91772352, "-> MWSEGS[s]"},
    {91816536, "-> MWSEGS[s]"},
};

struct PolymerCase {
  const char* what;
  Values sets;
  Names connects;
  int sites;
  std::vector<int> calls;
};

const Values kNoPolymer = {{"POLYMER_IN_STREAM", "No"}, {"CATALYST_IN_STREAM", "No"}};
const Values kPolymer = {{"POLYMER_IN_STREAM", "Yes"}, {"DERIVEDATTRIBUTES", "Yes"}};

const std::vector<PolymerCase> kPolymerCases = {
    {"Normal", kNoPolymer, {}, 0, {99, 100}},
    {"Cut", With(kNoPolymer, {{"PASSTHROUGH", "Cut"}}), {}, 0, {99, 100}},
    {"Tear_ForwardP",
     With(kNoPolymer, {{"PASSTHROUGH", "Tear_ForwardP"}}),
     {},
     0,
     {77, 78, 79, 80, 81, 82, 83, 99, 100}},
    {"Tear_ReverseP",
     With(kNoPolymer, {{"PASSTHROUGH", "Tear_ReverseP"}}),
     {},
     0,
     {77, 78, 79, 80, 81, 82, 84, 99, 100}},
    {"polymer, free inlet", kPolymer, {}, 0, {99, 100, 214}},
    {"polymer on two sites, free inlet", kPolymer, {}, 2, {99, 100, 214}},
    {"polymer, connected inlet, derived attributes", kPolymer, {"IN_F"}, 0, {99, 100, 263}},
    {"polymer on two sites, connected inlet, derived attributes", kPolymer, {"IN_F"}, 2, {99, 100, 263}},
    {"polymer, connected inlet, no derived attributes",
     With(kPolymer, {{"DERIVEDATTRIBUTES", "No"}}),
     {"IN_F"},
     0,
     {99, 100}},
    {"polymer, connected inlet, derived attributes, Tear_ReverseP",
     With(kPolymer, {{"PASSTHROUGH", "Tear_ReverseP"}}),
     {"IN_F"},
     0,
     {77, 78, 79, 80, 81, 82, 84, 99, 100, 263}},
};

TEST(PolymerStreamCalls, EveryCallsArgumentsInEachConfiguration) {
  std::set<int> seen;
  for (size_t n : {0u, 1u, 3u})
    for (const PolymerCase& c : kPolymerCases) {
      SCOPED_TRACE(std::string(c.what) + " with " + std::to_string(n) + " components and segments");
      const Lists lists(n);
      const Names segments = First(n, {"S1", "S2", "S3"});
      Given g;
      lists.Give(g);
      g.sets = c.sets;
      g.connects = c.connects;
      if (!segments.empty()) g.options.push_back({"Segments", segments});
      if (c.sites > 0) g.options.push_back({"SITES", {std::to_string(c.sites)}});
      streamtest::Polymer run(g);
      ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
      const host::Report report = OwnCalls(run.report());
      EXPECT_EQ(Labels(report), Statements(c.calls));
      CallNames names = lists.Named();
      names.segments = segments;
      flashtest::ExpectTheArgumentsOfEveryCall(report, kPolymerStreamCalls, names, seen);
    }
  EXPECT_EQ(flashtest::NotMet(kPolymerStreamCalls, seen), std::vector<int>{});
}

}  // namespace
