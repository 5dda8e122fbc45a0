// The material stream's statements 1 to 143, which tie the stream to the one
// property or flash block its options choose, and statement 341, which takes
// its vapour fraction from its active sensor; and a pass that meets options
// changed since the last assignment round.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "host/checks.h"
#include "runtime/recorder.h"
#include "tests/streams/materialstream_fixture.h"
#include "tests/streams/materialstream_equation_rows.h"
#include "tests/streams/stream_equations.h"
#include "tests/support/user_assign.h"

namespace {

using streamtest::At;
using streamtest::Driven;
using streamtest::ExpectSoundPasses;
using streamtest::Given;
using streamtest::kABC;
using streamtest::Names;
using streamtest::Recorded;
using streamtest::BlockOf;
using streamtest::Seen;
using streamtest::Tie;
using streamtest::kTies;

// What the table gives for `block` when every loop set holds `components`:
// each instance in its own statement's group, with two non-zeros.
Names Expected(const std::string& block, const Names& components) {
  Names out;
  for (const Tie& tie : kTies) {
    if (BlockOf(tie) != block) continue;
    const std::string head = "EQ_Eqn" + std::to_string(tie.number) + " g" + std::to_string(tie.number) + " nz2 ";
    if (std::string(tie.over).empty()) {
      out.push_back(head + "[op:20 var:" + tie.left + " var:" + tie.right + "]");
      continue;
    }
    for (const std::string& c : components)
      out.push_back(head + "[op:20 var:" + At(tie.left, c) + " var:" + At(tie.right, c) + "]");
  }
  return out;
}

const std::vector<std::pair<std::string, Names>> kChemistry = {{"TRUE-COMP", {"Yes"}}, {"CHEMISTRY", {"C1"}}};

// A stream over {A, B, C} with VALIDPHASES `phases`, the electrolyte
// chemistry on or off; reverse: with reverse flow, the inlet connected and
// the outlet not.
Given Stream(const char* phases, bool chemistry, bool reverse) {
  Given g;
  g.components = kABC;
  g.sets = {{"VALIDPHASES", phases}};
  if (chemistry) {
    g.options = kChemistry;
    g.chemistry = true;
  }
  if (reverse) {
    g.sets.push_back({"GLOBALRFLOW", "true"});
    g.sets.push_back({"GLOBALPDRIVEN", "true"});
    g.connects = {"IN_F"};
  }
  return g;
}

struct BlockCase {
  const char* phases;
  bool chemistry;
  bool reverse;
  const char* block;
  int equations;  // of statements 1 to 143
};

// Each of the twenty blocks chosen in turn gives only its own statements,
// in order, each in its own group, as the table writes them.
TEST(MaterialStreamConnections, EachBlockGivesItsOwnTiesAsTheTableWritesThem) {
  const BlockCase cases[] = {
      {"Solid-Only", false, false, "PSOL", 7},
      {"Solid-Only", true, false, "PSOL", 7},
      {"Vapor-Only", false, false, "PVAP", 7},
      {"Vapor-Only", true, false, "PEVAP", 7},
      {"Liquid-Only", false, false, "PLIQ", 7},
      {"Liquid-Only", true, false, "PELIQ", 11},
      {"Liquid-FreeWater", false, false, "PLIQW", 18},
      {"Liquid-FreeWater", true, false, "PLIQW", 18},
      {"Vapor-Liquid", false, false, "PFLASH2", 19},
      {"Vapor-Liquid", true, false, "PEFLASH2", 23},
      {"Vapor-Liquid-FreeWater", false, false, "PFLASH2W", 25},
      {"Vapor-Liquid-FreeWater", true, false, "PFLASH2W", 25},
      {"Vapor-Liquid-Liquid", false, false, "PFLASH3", 25},
      {"Vapor-Liquid-Liquid", true, false, "PFLASH3", 25},
      {"Solid-Only", false, true, "PSOL_REV", 6},
      {"Solid-Only", true, true, "PSOL_REV", 6},
      {"Vapor-Only", false, true, "PVAP_REV", 6},
      {"Vapor-Only", true, true, "PEVAP_REV", 6},
      {"Liquid-Only", false, true, "PLIQ_REV", 6},
      {"Liquid-Only", true, true, "PELIQ_REV", 9},
      {"Liquid-FreeWater", false, true, "PLIQW_REV", 6},
      {"Liquid-FreeWater", true, true, "PLIQW_REV", 6},
      {"Vapor-Liquid", false, true, "PFLASH2_REV", 6},
      {"Vapor-Liquid", true, true, "PEFLASH2_REV", 9},
      {"Vapor-Liquid-FreeWater", false, true, "PFLASH2W_REV", 6},
      {"Vapor-Liquid-FreeWater", true, true, "PFLASH2W_REV", 6},
      {"Vapor-Liquid-Liquid", false, true, "PFLASH3_REV", 6},
      {"Vapor-Liquid-Liquid", true, true, "PFLASH3_REV", 6},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(std::string(c.phases) + (c.chemistry ? ", chemistry" : "") + (c.reverse ? ", reverse" : ""));
    Driven run(Stream(c.phases, c.chemistry, c.reverse));
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    const std::vector<Recorded> ties = run.Equations(1, 143);
    EXPECT_EQ(Seen(ties), Expected(c.block, kABC));
    EXPECT_EQ(static_cast<int>(ties.size()), c.equations);
    ExpectSoundPasses(run);
  }
}

// The loop runs over the block's components that the other set also holds,
// in the block's order; an empty set drops its statement alone.
TEST(MaterialStreamConnections, ComponentLoopsRunOverTheBlocksListIntersected) {
  Driven run(Stream("Vapor-Liquid", false, false));
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  ASSERT_TRUE(run.session.SetComponents("PFLASH2(1)", {"C", "A", "D"}));
  ASSERT_TRUE(run.Redrive()) << testing::PrintToString(run.errors());
  Names seen;
  for (const Recorded& e : run.Equations(42, 42)) seen.push_back(e.Tokens());
  EXPECT_EQ(seen, (Names{"[op:20 var:PFLASH2(1).Z(\"C\") var:IN_F.Z(\"C\")]",
                         "[op:20 var:PFLASH2(1).Z(\"A\") var:IN_F.Z(\"A\")]"}));
  ExpectSoundPasses(run);

  Driven emptied(Stream("Vapor-Liquid", false, false));
  ASSERT_TRUE(emptied.ok);
  testsupport::UserAssign(emptied.stream->LCOMPS, EQ_SetValue(SUValue::TextSet()));
  ASSERT_TRUE(emptied.Redrive()) << testing::PrintToString(emptied.errors());
  Names expected;
  for (const std::string& row : Expected("PFLASH2", kABC))
    if (row.rfind("EQ_Eqn43 ", 0) != 0) expected.push_back(row);
  EXPECT_EQ(Seen(emptied.Equations(1, 143)), expected);
  ExpectSoundPasses(emptied);
}

// Which options leave which ties.
TEST(MaterialStreamConnections, TheConnectionFlagsAndTheMixedSubstreamDecide) {
  struct Case {
    const char* name;
    Given given;
    Names ties;
  };
  Given connected = Stream("Vapor-Liquid", false, false);
  connected.connects = {"IN_F"};
  Given noMixed = Stream("Vapor-Liquid", false, true);
  noMixed.connects = {};
  noMixed.sets.push_back({"MIXEDSUBSTREAM", "No"});
  const Names both = streamtest::Expect{}(40, 52)(127, 130).names;
  Given bothFree = Stream("Vapor-Liquid", false, true);
  bothFree.connects = {};
  const Case cases[] = {
      {"inlet connected", connected, {}},
      {"no mixed substream", noMixed, {}},
      {"both ports free, reverse flow", bothFree, both},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driven run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    Names names = run.Named(1, 143);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    EXPECT_EQ(names, c.ties);
    ExpectSoundPasses(run);
  }
}

// The groups count from the runtime's last group; those of absent
// statements stay empty and later ones do not move.
TEST(MaterialStreamConnections, GroupsFollowTheRuntimesLastGroup) {
  Driven run(Stream("Vapor-Liquid", false, false));
  ASSERT_TRUE(run.ok);
  const streamtest::PassStatus status = run.Passes(100);
  ASSERT_GE(status.counting, 0);
  EXPECT_EQ(status.expressions, status.counting);
  EXPECT_EQ(run.stream->m_groupBase, 100);
  const std::vector<int> opened = streamtest::OpenedGroups(run);
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.front(), 140);
  EXPECT_TRUE(std::none_of(opened.begin(), opened.end(), [](int g) { return g > 100 && g < 140; }));
  const std::vector<Recorded> first = run.Equations(40, 40);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].group, 40);
  EXPECT_EQ(run.session.recorder().equations.front().group, 140);
}

// ------------------------------------------------------------ sensor link

Given Sensed(const char* phases, const char* calcPhaseProps, bool connected) {
  Given g;
  g.components = kABC;
  g.sets = {{"VALIDPHASES", phases}, {"SENSORACTIVE", "Yes"}, {"SSENSOR(1).CALCPHASEPROPS", calcPhaseProps}};
  if (connected) g.connects = {"IN_F"};
  return g;
}

TEST(MaterialStreamSensorLink, TheStreamsVapourFractionIsItsSensors) {
  Driven run(Sensed("Vapor-Liquid", "Yes", true));
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  EXPECT_EQ(Seen(run.Equations(341, 341)), Names{"EQ_Eqn341 g145 nz2 [op:20 var:VF var:SSENSOR(1).VF]"});
  ExpectSoundPasses(run);
}

TEST(MaterialStreamSensorLink, AbsentUnlessAllFourTestsHold) {
  struct Case {
    const char* name;
    Given given;
  };
  Given off = Sensed("Vapor-Liquid", "Yes", true);
  off.sets = {{"VALIDPHASES", "Vapor-Liquid"}, {"SENSORACTIVE", "No"}};
  const Case cases[] = {
      {"vapour only", Sensed("Vapor-Only", "Yes", true)},
      {"no phase properties", Sensed("Vapor-Liquid", "No", true)},
      {"inlet not connected", Sensed("Vapor-Liquid", "Yes", false)},
      {"sensor off", off},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driven run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    EXPECT_EQ(run.Named(341, 341), Names{});
    ExpectSoundPasses(run);
  }
  Driven run(off);
  EXPECT_EQ(run.stream->SSENSOR.ElementCount(), 0);
  EXPECT_EQ(run.session.recorder().warnings, Names{});
}

// ------------------------------------------------------------ stale options

// Both passes run again end with -1 and an error naming the element and the
// statement that needed it.
void ExpectPassesEndAt(Driven& run, const std::string& element, const std::string& statement) {
  const streamtest::PassStatus status = run.Passes();
  EXPECT_EQ(status.counting, -1);
  EXPECT_EQ(status.expressions, -1);
  const Names& errors = run.errors();
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
    return e.find(element) != std::string::npos && e.find(statement) != std::string::npos;
  })) << testing::PrintToString(errors);
}

// Options changed after the last assignment round choose a block whose
// element was never made: both passes end with an error, and nothing is
// made on demand.
TEST(MaterialStreamConnections, OptionsChangedSinceTheRoundsEndBothPasses) {
  Driven run(Stream("Vapor-Liquid", false, false));
  ASSERT_TRUE(run.ok);
  testsupport::UserAssign(run.stream->VALIDPHASES, "Vapor-Only");
  ExpectPassesEndAt(run, "PVAP(1)", "EQ_Eqn6");
  EXPECT_EQ(run.stream->PVAP.ElementCount(), 0);

  Driven sensor(Sensed("Vapor-Liquid", "Yes", true));
  ASSERT_TRUE(sensor.ok);
  testsupport::UserAssign(sensor.stream->SENSORACTIVE, "No");
  // The value given to the sensor is lost with it, and named.
  EXPECT_FALSE(sensor.Redrive());
  EXPECT_EQ(sensor.errors(),
            Names{"cannot set SSENSOR(1).CALCPHASEPROPS: no element SSENSOR(1) is left once the rounds have settled"});
  ASSERT_EQ(sensor.stream->SSENSOR.ElementCount(), 0);
  testsupport::UserAssign(sensor.stream->SENSORACTIVE, "Yes");
  ExpectPassesEndAt(sensor, "SSENSOR(1)", "EQ_Eqn341");
  EXPECT_EQ(sensor.stream->SSENSOR.ElementCount(), 0);
}

}  // namespace
