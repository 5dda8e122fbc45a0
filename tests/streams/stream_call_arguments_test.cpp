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
#include "tests/streams/materialstream_fixture.h"
#include "tests/streams/materialstream_token_rows.h"
#include "tests/streams/polymerstream_fixture.h"
#include "tests/support/call_arguments.h"

namespace {

using flashtest::CallNames;
using flashtest::CallRow;
using streamtest::Given;
using streamtest::Names;
using streamtest::Values;

// The first n of `from`.
Names First(size_t n, const Names& from) { return Names(from.begin(), from.begin() + static_cast<long>(n)); }

Names Reversed(Names names) {
  std::reverse(names.begin(), names.end());
  return names;
}

std::string Joined(const Names& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ",") + n;
  return text;
}

// The lists of one run with n stream components.
struct Lists {
  Names stream, inlet, outlet;
  explicit Lists(size_t n) : stream(First(n, {"A", "B", "C"})), inlet(Reversed(stream)), outlet({"D"}) {
    inlet.push_back("D");
    outlet.insert(outlet.end(), stream.begin(), stream.end());
  }
  void Give(Given& g) const {
    g.components = stream;
    g.lists.push_back({"IN_F", inlet});
    g.lists.push_back({"OUT_P", outlet});
  }
  CallNames Named() const {
    CallNames names;
    names.components = stream;
    names.sets = {{"IN_F.ComponentList", inlet}, {"OUT_P.ComponentList", outlet}};
    return names;
  }
};

// The stream's own calls: those that no held block made.
host::Report OwnCalls(host::Report report) {
  std::erase_if(report.procedureCalls, [](const host::Report::ProcedureCall& c) { return !c.container.empty(); });
  return report;
}

Names Labels(const host::Report& report) {
  Names labels;
  for (const host::Report::ProcedureCall& c : report.procedureCalls) labels.push_back(c.label);
  return labels;
}

Names Statements(const std::vector<int>& numbers) {
  Names labels;
  for (int n : numbers) labels.push_back("EQ_Eqn" + std::to_string(n));
  return labels;
}

// ------------------------------------------------------------ material stream

// Both NC procedures take the same seven inputs.
const std::string kNCInputs =
    "IN_F.T_NC(1), P, OUT_P.ZM_NC(1)[OUT_P.NCSOLIDS], OUT_P.PROXANAL(1)[PROXANALCOMPS*PROXANALATTS], "
    "OUT_P.ULTANAL(1)[ULTANALCOMPS*ULTANALATTS], OUT_P.SULFANAL(1)[SULFANALCOMPS*SULFANALATTS], "
    "OUT_P.GENANAL(1)[GENANALCOMPS*GENANALATTS]";
const std::string kCIInputs = "IN_F.T_CI(1), P, OUT_P.Z_CI(1)[OUT_P.CISOLIDS]";

const std::vector<CallRow> kMaterialStreamCalls = {
    // The tear: each inlet member copied to the outlet's, the pressure
    // forward (166) or backward (167); the composition over each port's
    // own whole list.
    {91007720, "IN_F.AV -> OUT_P.AV"},
    {91008208, "IN_F.F -> OUT_P.F"},
    {91008696, "IN_F.T -> OUT_P.T"},
    {91009136, "IN_F.Z[IN_F.ComponentList] -> OUT_P.Z[OUT_P.ComponentList]"},
    {91009672, "IN_F.H -> OUT_P.H"},
    {91010176, "IN_F.V -> OUT_P.V"},
    {91010816, "IN_F.P -> OUT_P.P"},
    {91011432, "OUT_P.P -> IN_F.P"},
    // Molecular weights.
    {91024120, "-> MWC[c]"},
    {91024632, "ZN[c] -> MW"},
    {91033560, "ZR_N[c] -> MW_A"},
    {91151832, "ZR_N[c] -> MW_A"},
    // Solids: the outlet's NC enthalpy and the NC density, the outlet's CI
    // enthalpy and the CI density.
    {91204440, kNCInputs + " -> OUT_P.HM_NC(1)"},
    {91205456, kNCInputs + " -> RHOM_NC"},
    {91212472, kCIInputs + " -> OUT_P.H_CI(1)"},
    {91213096, kCIInputs + " -> RHO_CI"},
};

// The solids of a run with n stream components: as many NC and CI
// components (one at least, an empty list making no substream), each NC
// attribute over components and elements of its own, PROXANAL over the NC
// list reversed, GENANAL over no component.
struct Solids {
  Names nc, ci, prox, ult, sulf;
  explicit Solids(size_t n)
      : nc(First(std::max<size_t>(n, 1), {"COAL", "CHAR", "COKE"})),
        ci(First(std::max<size_t>(n, 1), {"SAND", "CLAY", "GRIT"})),
        prox(Reversed(nc)),
        ult({nc.back()}),
        sulf(nc) {}
  void Give(Given& g, const char* streamClass) const {
    g.sets.insert(g.sets.end(), {{"SOLIDSPRESENT", "Yes"},
                                 {"GLOBALSTREAMCLASS", streamClass},
                                 {"PROXANALCOMPS", Joined(prox)},
                                 {"PROXANALATTS", "ASH,VM"},
                                 {"ULTANALCOMPS", Joined(ult)},
                                 {"ULTANALATTS", "CARBON,HYDROGEN,SULFUR"},
                                 {"SULFANALCOMPS", Joined(sulf)},
                                 {"SULFANALATTS", "PYRITIC"},
                                 {"GENANALATTS", "ELEM2"}});
    for (const char* holder : {"", "IN_F.", "OUT_P."}) {
      g.lists.push_back({std::string(holder) + "NCSOLIDS", nc});
      g.lists.push_back({std::string(holder) + "CISOLIDS", ci});
    }
  }
  void Name(CallNames& names) const {
    names.sets.insert({{"OUT_P.NCSOLIDS", nc},
                       {"OUT_P.CISOLIDS", ci},
                       {"PROXANALCOMPS", prox},
                       {"PROXANALATTS", {"ASH", "VM"}},
                       {"ULTANALCOMPS", ult},
                       {"ULTANALATTS", {"CARBON", "HYDROGEN", "SULFUR"}},
                       {"SULFANALCOMPS", sulf},
                       {"SULFANALATTS", {"PYRITIC"}},
                       {"GENANALCOMPS", {}},
                       {"GENANALATTS", {"ELEM2"}}});
  }
};

// One configuration of the material stream and the calls it makes, by
// statement, in order.
struct MaterialCase {
  const char* what;
  Values sets;
  Names connects;
  bool chemistry;
  const char* streamClass;  // solids of that class; none when null
  std::vector<int> calls;
};

const Values kReverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};

Values With(Values a, const Values& b) { return streamtest::Plus(std::move(a), b); }

const std::vector<MaterialCase> kMaterialCases = {
    {"a feed", {}, {}, false, nullptr, {200, 201}},
    {"torn by TEARSTREAM", {{"TEARSTREAM", "true"}}, {}, false, nullptr, {160, 161, 162, 163, 164, 165, 166, 200, 201}},
    {"Tear_ForwardP",
     {{"PASSTHROUGH", "Tear_ForwardP"}},
     {},
     false,
     nullptr,
     {160, 161, 162, 163, 164, 165, 166, 200, 201}},
    {"Tear_ReverseP, connected inlet",
     {{"PASSTHROUGH", "Tear_ReverseP"}},
     {"IN_F"},
     false,
     nullptr,
     {160, 161, 162, 163, 164, 165, 167, 200, 201}},
    {"Tear_ReverseP torn by TEARSTREAM: the pressure forward",
     {{"PASSTHROUGH", "Tear_ReverseP"}, {"TEARSTREAM", "true"}},
     {},
     false,
     nullptr,
     {160, 161, 162, 163, 164, 165, 166, 200, 201}},
    {"reverse flow: no tear", With(kReverse, {{"TEARSTREAM", "true"}}), {}, false, nullptr, {200, 201}},
    {"no mixed substream: no call", {{"MIXEDSUBSTREAM", "No"}, {"TEARSTREAM", "true"}}, {}, false, nullptr, {}},
    {"true components, a feed", {}, {}, true, nullptr, {200, 201, 205}},
    {"true components, a feed with reverse flow", kReverse, {}, true, nullptr, {200, 201, 205}},
    {"true components, connected and cut", {{"PASSTHROUGH", "Cut"}}, {"IN_F"}, true, nullptr, {200, 201, 205}},
    {"true components, connected, reverse flow", kReverse, {"IN_F"}, true, nullptr, {200, 201, 310}},
    {"true components, connected and cut, reverse flow",
     With(kReverse, {{"PASSTHROUGH", "Cut"}}),
     {"IN_F"},
     true,
     nullptr,
     {200, 201, 205, 310}},
    {"NC and CI solids, a feed", {}, {}, false, "MIXCINC", {200, 201, 342, 343, 355, 356}},
    {"NC solids with their size distribution", {}, {}, false, "MIXNCPSD", {200, 201, 342, 343}},
    {"CI solids", {}, {}, false, "MIXCISLD", {200, 201, 355, 356}},
    {"NC and CI solids without a mixed substream",
     {{"MIXEDSUBSTREAM", "No"}},
     {},
     false,
     "MCINCPSD",
     {342, 343, 355, 356}},
    {"NC and CI solids, connected inlet: copied", {}, {"IN_F"}, false, "MIXCINC", {200, 201}},
};

TEST(MaterialStreamCalls, EveryCallsArgumentsInEachConfiguration) {
  std::set<int> seen;
  for (size_t n : {0u, 1u, 3u})
    for (const MaterialCase& c : kMaterialCases) {
      SCOPED_TRACE(std::string(c.what) + " with " + std::to_string(n) + " components");
      const Lists lists(n);
      const Solids solids(n);
      Given g;
      lists.Give(g);
      g.sets = c.sets;
      g.connects = c.connects;
      if (c.chemistry) g = streamtest::Chemistry(g);
      if (c.streamClass != nullptr) solids.Give(g, c.streamClass);
      streamtest::Driven run(g);
      ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
      const host::Report report = OwnCalls(run.report());
      EXPECT_EQ(Labels(report), Statements(c.calls));
      CallNames names = lists.Named();
      solids.Name(names);
      flashtest::ExpectTheArgumentsOfEveryCall(report, kMaterialStreamCalls, names, seen);
    }
  EXPECT_EQ(flashtest::NotMet(kMaterialStreamCalls, seen), std::vector<int>{});
}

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
