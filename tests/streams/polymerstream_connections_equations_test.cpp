// The polymer stream's statements 1 to 69, which tie the stream to the one
// property or flash block that VALIDPHASES chooses while the inlet is free;
// and a pass that meets options changed since the last assignment round.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/streams/polymerstream_equation_rows.h"
#include "tests/streams/polymerstream_fixture.h"
#include "tests/streams/stream_equations.h"
#include "tests/support/user_assign.h"

namespace {

using streamtest::At;
using streamtest::BlockOf;
using streamtest::ExpectSoundPasses;
using streamtest::Given;
using streamtest::kABC;
using streamtest::Names;
using streamtest::Polymer;
using streamtest::Recorded;
using streamtest::Seen;
using Tie = streamtest::PolymerTie;
const auto& kTies = streamtest::kPolymerTies;

// What the table gives for `block` when every loop set holds `components`,
// without the statements `dropped`: each instance in its own statement's
// group, with two non-zeros.
Names Expected(const std::string& block, const Names& components, const std::vector<int>& dropped = {}) {
  Names out;
  for (const Tie& tie : kTies) {
    if (BlockOf(tie) != block || std::count(dropped.begin(), dropped.end(), tie.number) > 0) continue;
    const std::string head = "EQ_Eqn" + std::to_string(tie.number) + " g" + std::to_string(tie.number) + " nz2 ";
    if (std::string(tie.left).find("(c)") == std::string::npos) {
      out.push_back(head + "[op:20 var:" + tie.left + " var:" + tie.right + "]");
      continue;
    }
    for (const std::string& c : components)
      out.push_back(head + "[op:20 var:" + At(tie.left, c) + " var:" + At(tie.right, c) + "]");
  }
  return out;
}

// A stream over {A, B, C} whose phase component sets hold all three.
Given Stream(const char* phases, bool connected = false) {
  Given g;
  g.components = kABC;
  g.sets = {{"VALIDPHASES", phases}};
  if (connected) g.connects = {"IN_F"};
  return g;
}

void Fill(Polymer& run) {
  for (EQ_STRINGSET* set : {&run.stream->LCOMPS, &run.stream->VCOMPS, &run.stream->L1COMPS, &run.stream->L2COMPS})
    testsupport::UserAssign(*set, EQ_SetValue(EQ_StrSetValue("A\"B\"C\"").Set()));
}

// A driven stream whose phase sets the user gave {A, B, C}.
struct Filled : Polymer {
  explicit Filled(const Given& g) : Polymer(g, false) {
    Fill(*this);
    ok = ok && session.Drive();
  }
};


// Each of the six blocks chosen in turn gives only its own statements, in
// order, each in its own group, as the table writes them; the phases are
// compared ignoring case.
TEST(PolymerStreamConnections, EachBlockGivesItsOwnTiesAsTheTableWritesThem) {
  struct Case {
    const char* phases;
    const char* block;
    int equations;
  };
  const Case cases[] = {
      {"Vapor-Only", "PVAP", 7},
      {"Liquid-Only", "PLIQ", 7},
      {"Liquid-FreeWater", "PLIQW", 18},
      {"Vapor-Liquid", "PFLASH2", 19},
      {"vapor-liquid", "PFLASH2", 19},
      {"Vapor-Liquid-FreeWater", "PFLASH2W", 25},
      {"Vapor-Liquid-Liquid", "PFLASH3", 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phases);
    Filled run(Stream(c.phases));
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    const std::vector<Recorded> ties = run.Equations(1, 69);
    EXPECT_EQ(Seen(ties), Expected(c.block, kABC));
    EXPECT_EQ(static_cast<int>(ties.size()), c.equations);
    ExpectSoundPasses(run);
  }
}

// A connected inlet, "Solid-Only" or a text outside the six leaves no tie.
TEST(PolymerStreamConnections, NoneForAConnectedInletOrAnotherPhaseText) {
  struct Case {
    const char* what;
    Given given;
  };
  Given other = Stream("Vapor-Only");
  other.widened = {"VALIDPHASES", "Plasma"};
  const Case cases[] = {
      {"connected, Vapor-Only", Stream("Vapor-Only", true)},
      {"connected, Vapor-Liquid-Liquid", Stream("Vapor-Liquid-Liquid", true)},
      {"Solid-Only", Stream("Solid-Only")},
      {"another text", other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Polymer run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    EXPECT_EQ(run.Named(1, 69), Names{});
    EXPECT_FALSE(run.Named(70, 433).empty());
    ExpectSoundPasses(run);
  }
}

// The loop runs over the block's components that the other set also holds,
// in the block's order (B, in LCOMPS but not in the block's list, gets no
// tie); an empty set drops its statement alone.
TEST(PolymerStreamConnections, ComponentLoopsRunOverTheBlocksListIntersected) {
  Filled run(Stream("Vapor-Liquid"));
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  ASSERT_TRUE(run.session.SetComponents("PFLASH2(1)", {"C", "A", "D"}));
  testsupport::UserAssign(run.stream->LCOMPS, EQ_SetValue(EQ_StrSetValue("D\"B\"A\"").Set()));
  ASSERT_TRUE(run.Redrive()) << testing::PrintToString(run.errors());
  EXPECT_EQ(Seen(run.Equations(25, 26)),
            (Names{"EQ_Eqn25 g25 nz2 [op:20 var:PFLASH2(1).Z(\"C\") var:ZN(\"C\")]",
                   "EQ_Eqn25 g25 nz2 [op:20 var:PFLASH2(1).Z(\"A\") var:ZN(\"A\")]",
                   "EQ_Eqn26 g26 nz2 [op:20 var:PFLASH2(1).X(\"A\") var:X(\"A\")]",
                   "EQ_Eqn26 g26 nz2 [op:20 var:PFLASH2(1).X(\"D\") var:X(\"D\")]"}));
  ExpectSoundPasses(run);

  Filled emptied(Stream("Vapor-Liquid"));
  ASSERT_TRUE(emptied.ok);
  testsupport::UserAssign(emptied.stream->VCOMPS, EQ_SetValue(SUValue::TextSet()));
  ASSERT_TRUE(emptied.Redrive()) << testing::PrintToString(emptied.errors());
  EXPECT_EQ(Seen(emptied.Equations(1, 69)), Expected("PFLASH2", kABC, {27}));
  ExpectSoundPasses(emptied);
}

// Options changed after the last assignment round choose a block whose
// element was never made: both passes end with an error naming the element
// and the statement, and nothing is made on demand.
TEST(PolymerStreamConnections, OptionsChangedSinceTheRoundsEndBothPasses) {
  Polymer run(Stream("Vapor-Liquid"));
  ASSERT_TRUE(run.ok);
  testsupport::UserAssign(run.stream->VALIDPHASES, "Liquid-Only");
  const streamtest::PassStatus status = run.Passes();
  EXPECT_EQ(status.counting, -1);
  EXPECT_EQ(status.expressions, -1);
  const Names& errors = run.errors();
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
    return e.find("PLIQ(1)") != std::string::npos && e.find("EQ_Eqn6") != std::string::npos;
  })) << testing::PrintToString(errors);
  EXPECT_EQ(run.stream->PLIQ.ElementCount(), 0);
}

}  // namespace
