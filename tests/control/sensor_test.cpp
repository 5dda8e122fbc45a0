// The measurement sensor: its statements, the nine equations it
// always emits with their run-time conditions, and what those conditions
// select.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/sensor.h"
#include "tests/control/branches.h"
#include "tests/control/support.h"

namespace {

using controltests::Block;
using controltests::Selected;
using Names = std::vector<std::string>;

// Each row is "n TARGET.ATTRIBUTE := VALUE (kind)". The kind follows how the default is written:
// 3600.0 comes out as a double, while 0, 1 and 100 come out as ints.
TEST(Sensor, StatementsGiveTheDefaultsWithTheirKinds) {
  Block b("SENSOR");
  ASSERT_TRUE(b.ok);
  EXPECT_EQ(b.AssignmentRows(), (Names{
                      "1 GLOBALTIMESCALER := 3600.0 (double)", "2 TIMESCALER := 3600.0 (double)",
                      "3 INPUT_.SPEC := 4 (spec)",             "4 OUTPUT_ := 0 (int)",
                      "5 CLIPPING := \"No\" (text)",           "6 FAILED.SPEC := 4 (spec)",
                      "7 FAILED := 0 (int)",                   "8 FAILED.UPPER := 1 (int)",
                      "9 NOISESTDDEV.SPEC := 4 (spec)",        "10 NOISESTDDEV := 0 (int)",
                      "11 GAIN.SPEC := 4 (spec)",              "12 GAIN := 1 (int)",
                      "13 OFFSET.SPEC := 4 (spec)",            "14 OFFSET := 0 (int)",
                      "15 TAU.SPEC := 4 (spec)",               "16 TAU := 0 (int)",
                      "17 INTERVAL.SPEC := 4 (spec)",          "18 INTERVAL := 0 (int)",
                      "19 DEADTIME.SPEC := 4 (spec)",          "20 DEADTIME := 0 (int)",
                      "21 OPMIN.SPEC := 4 (spec)",             "22 OPMIN := 0 (int)",
                      "23 OPMAX.SPEC := 4 (spec)",             "24 OPMAX := 100 (int)",
                      "25 OPFAILED.SPEC := 4 (spec)",          "26 OPFAILED := 0 (int)",
                      "27 SIG3.SPEC := 8 (spec)",
                  }));
  // The model's time scale follows the flowsheet's.
  Block scaled("SENSOR", {{"GLOBALTIMESCALER", "60"}});
  ASSERT_TRUE(scaled.ok) << testing::PrintToString(scaled.errors());
  // GLOBALTIMESCALER set to 60 reaches TIMESCALER, which is assigned the double "60.0".
  EXPECT_EQ(scaled.Member("TIMESCALER").value, "60.0");
}

// Both branches of EQ_If1 (Eqn5 to Eqn8) and of EQ_If3 (Eqn12, Eqn13) are emitted on shared
// indices, so 12 records carry only 9 equation numbers, 0 to 8, in groups 1 to 8. With CLIPPING at
// its default "No", group 7 holds Eqn11.
TEST(Sensor, AlwaysNineEquationsInEightGroups) {
  struct Row {
    const char* name;
    int group, index;
    Names branch;
  };
  const Row expected[] = {
      {"EQ_Eqn1", 1, 0, {}},
      {"EQ_Eqn2", 2, 1, {}},
      {"EQ_Eqn3", 3, 2, {}},
      {"EQ_Eqn4", 4, 3, {}},
      {"EQ_Eqn5", 5, 4, {"EQ_If1 then"}},
      {"EQ_Eqn6", 5, 5, {"EQ_If1 then"}},
      {"EQ_Eqn7", 5, 4, {"EQ_If1 else"}},
      {"EQ_Eqn8", 5, 5, {"EQ_If1 else"}},
      {"EQ_Eqn9", 6, 6, {}},
      {"EQ_Eqn11", 7, 7, {}},
      {"EQ_Eqn12", 8, 8, {"EQ_If3 then"}},
      {"EQ_Eqn13", 8, 8, {"EQ_If3 else"}},
  };
  // Whatever the parameters: sampling on, clipping, a failed sensor.
  const controltests::Sets configurations[] = {
      {}, {{"INTERVAL", "2"}, {"DEADTIME", "1"}, {"TAU", "3"}, {"FAILED", "1"}}};
  // Sampling, dead time, time constant and failure do not change the layout, because they are only
  // decided at run time by the conditions.
  for (const controltests::Sets& sets : configurations) {
    Block b("SENSOR", sets);
    ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
    const host::Report report = b.report();
    ASSERT_EQ(report.equations.size(), std::size(expected));
    for (size_t k = 0; k < std::size(expected); ++k) {
      SCOPED_TRACE(expected[k].name);
      const host::Report::Equation& e = report.equations[k];
      // A call's equation carries its output element.
      EXPECT_EQ(e.name.substr(0, e.name.find('[')), expected[k].name);
      EXPECT_EQ(e.localGroup, expected[k].group);
      EXPECT_EQ(e.index, expected[k].index);
      EXPECT_EQ(e.branch, expected[k].branch);
    }
    EXPECT_EQ(b.session.equationCount(), 9);
    ASSERT_FALSE(report.containers.empty());
    EXPECT_EQ(report.containers[0].localEqnCount, 9);
    EXPECT_EQ(report.conditions.size(), 2u);
  }
}

// Every equation but the calls' and both conditions token by token, with
// clipping and without, in any letter case, and whatever the values.
TEST(Sensor, TokensOfEveryEquationAndCondition) {
  using controltests::Choice;
  // Rows that must appear in every choice.
  const auto always = [](const Choice&) { return true; };
  // Is compares case-insensitively and treats an unset CLIPPING as "No", so "yes" and "Yes" both
  // select Eqn10.
  const auto clipping = [](const Choice& c) { return c.Is("CLIPPING", "No", "Yes"); };
  // Minutes per model time unit.
  const std::string minutes = "op:21 real:0.016666666666666666 var:TIMESCALER";
  // The call equations Eqn1 and Eqn9 have no rows. Eqn10 and Eqn11 exclude each other by the
  // clipping predicate, so the choices below must meet both.
  const controltests::EquationRows equations = {
      {"EQ_Eqn2", always, "", "op:20 var:SIG1 op:19 var:INPUT_ op:21 var:NOISESTDDEV var:NOISE", 2},
      {"EQ_Eqn3", always, "", "op:20 var:SIG2 op:19 op:21 var:GAIN var:SIG1 var:OFFSET", 3},
      {"EQ_Eqn4", always, "", "op:20 var:SIG2 op:19 op:21 op:22 var:TAU " + minutes + " der:SIG3 var:SIG3", 4},
      {"EQ_Eqn5", always, "",
       "op:20 var:INTERVALS op:22 op:21 real:0.016666666666666666 op:21 var:TIMESCALER op:55 var:INTERVAL", 5,
       "EQ_If1 then"},
      {"EQ_Eqn6", always, "",
       "op:20 var:SIG4 op:57 var:SIG3 op:19 op:22 var:DEADTIME " + minutes +
           " op:39 op:20 op:55 op:22 op:21 var:INTERVALSINT var:INTERVAL " + minutes,
       5, "EQ_If1 then"},
      {"EQ_Eqn7", always, "", "op:1 var:INTERVALS", 5, "EQ_If1 else"},
      {"EQ_Eqn8", always, "", "op:20 var:SIG4 op:57 var:SIG3 op:22 var:DEADTIME " + minutes, 5, "EQ_If1 else"},
      {"EQ_Eqn10", clipping, "", "op:20 var:SIG5 op:98 var:OPMIN op:99 var:SIG4 var:OPMAX", 7},
      {"EQ_Eqn11", [&](const Choice& c) { return !clipping(c); }, "", "op:20 var:SIG5 var:SIG4", 7},
      {"EQ_Eqn12", always, "", "op:20 var:OUTPUT_ var:SIG5", 8, "EQ_If3 then"},
      {"EQ_Eqn13", always, "", "op:20 var:OUTPUT_ var:OPFAILED", 8, "EQ_If3 else"},
  };
  const controltests::ConditionRows conditions = {
      {"EQ_If1", always, "", "op:9 var:INTERVAL real:1e-05", 1},
      {"EQ_If3", always, "", "op:10 var:FAILED real:0.5", 1},
  };
  // Defaults meet Eqn11; "Yes" with sampling values and lowercase "yes" with a failed sensor and
  // connections both meet Eqn10, so every row is met in some choice.
  controltests::ExpectEveryEquationAsItsRow(
      "SENSOR",
      {{{}},
       {{{"CLIPPING", "Yes"}, {"INTERVAL", "2"}, {"DEADTIME", "1"}, {"TAU", "3"}}},
       {{{"CLIPPING", "yes"}, {"FAILED", "1"}}, {{"INPUT_", false}, {"OUTPUT_", true}}}},
      equations, conditions);

  Block b("SENSOR");
  ASSERT_TRUE(b.ok);
  // Minutes per second, exactly as the model carries it, in all five places.
  int constants = 0;
  // Picks each real token close to 1/60, wherever it sits.
  for (const zrk::TokenRecord& t : b.recorder().tokens)
    if (t.kind == zrk::TokenKind::Real && t.real > 0.0166 && t.real < 0.0167) {
      EXPECT_EQ(t.real, 0.016666666666666666);
      // The literal 0.016666666666666666 and 1.0 / 60.0 are the same double, so the constant is
      // exactly minutes per second.
      EXPECT_EQ(t.real, 1.0 / 60.0);
      ++constants;
    }
  // One each in Eqn4, Eqn5 and Eqn8, and two in Eqn6: 1 + 1 + 2 + 1 = 5.
  EXPECT_EQ(constants, 5);
}

TEST(Sensor, ClippingIsChosenWhileEmittingIgnoringCase) {
  struct Case {
    const char* clipping;
    const char* name;
    Names tokens;
    // Every operand of every equation, both branches of each condition, and
    // the calls' 1 (no solver input) and 2 (INTERVALS): 35 besides group 7.
    long long nonZeros;
  };
  // Eqn10 adds 4 operands to the 35 (SIG5, OPMIN, SIG4, OPMAX) and Eqn11 adds 2 (SIG5, SIG4).
  const Case cases[] = {
      {"yes", "EQ_Eqn10", {"op:20", "var:SIG5", "op:98", "var:OPMIN", "op:99", "var:SIG4", "var:OPMAX"}, 35 + 4},
      {"Yes", "EQ_Eqn10", {"op:20", "var:SIG5", "op:98", "var:OPMIN", "op:99", "var:SIG4", "var:OPMAX"}, 35 + 4},
      {"No", "EQ_Eqn11", {"op:20", "var:SIG5", "var:SIG4"}, 35 + 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clipping);
    Block b("SENSOR", {{"CLIPPING", c.clipping}});
    ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
    const host::Report report = b.report();
    ASSERT_EQ(report.equations.size(), 12u);
    // Record 9 is the single group-7 slot, filled by whichever equation the clipping text chose
    // when the block was emitted.
    EXPECT_EQ(report.equations[9].name, c.name);
    EXPECT_EQ(report.equations[9].localGroup, 7);
    EXPECT_EQ(report.equations[9].tokens, c.tokens);
    EXPECT_EQ(b.session.nonZeros(), c.nonZeros);
  }
}

TEST(Sensor, SamplingAndFailureAreDecidedByStrictComparisons) {
  struct Case {
    double interval, failed;
    Names selected;
  };
  // The then branches need INTERVAL strictly above 1e-05 and FAILED strictly below 0.5, so the
  // boundary values pick Eqn7, Eqn8 and Eqn13, while 2e-05 and 0.49 pick Eqn5, Eqn6 and Eqn12.
  const Case cases[] = {
      // 1e-05 itself is no sampling; a sensor at 0.5 has failed.
      {1e-05, 0.5, {"EQ_Eqn1[1]", "EQ_Eqn2", "EQ_Eqn3", "EQ_Eqn4", "EQ_Eqn7", "EQ_Eqn8", "EQ_Eqn9[1]", "EQ_Eqn11",
                    "EQ_Eqn13"}},
      {2e-05, 0.49, {"EQ_Eqn1[1]", "EQ_Eqn2", "EQ_Eqn3", "EQ_Eqn4", "EQ_Eqn5", "EQ_Eqn6", "EQ_Eqn9[1]",
                     "EQ_Eqn11", "EQ_Eqn12"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    Block b("SENSOR");
    ASSERT_TRUE(b.ok);
    // Values are set after the drive; the selection reads the operands' current values.
    b.Value("INTERVAL", c.interval);
    b.Value("FAILED", c.failed);
    EXPECT_EQ(Selected(b), c.selected);
  }

  // The failed sensor reports OPFAILED, whatever the signal.
  Block failed("SENSOR");
  ASSERT_TRUE(failed.ok);
  failed.Value("FAILED", 0.5);
  failed.Value("OPFAILED", -3.0);
  failed.Value("SIG5", 42.0);
  failed.Value("OUTPUT_", -3.0);
  zrk::Evaluator evaluator(failed.recorder(), failed.session.root(), failed.session.typeName());
  // Record 11 is Eqn13, the else branch of EQ_If3: OUTPUT_ -3 minus OPFAILED -3 gives residual 0,
  // and SIG5 at 42 plays no part.
  const zrk::Evaluation output = evaluator.Equation(11, false);
  ASSERT_TRUE(output.ok) << output.error;
  EXPECT_EQ(output.value, 0.0);
  // Sampling off: INTERVALS = 0 and SIG4 = SIG3 delayed by the dead time.
  failed.Value("INTERVALS", 0.0);
  // Record 6 is Eqn7, whose only operand is INTERVALS, so setting it to 0 gives residual 0.
  const zrk::Evaluation intervals = evaluator.Equation(6, false);
  ASSERT_TRUE(intervals.ok) << intervals.error;
  EXPECT_EQ(intervals.value, 0.0);
}

}  // namespace
