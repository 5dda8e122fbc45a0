// The signal selector: which input reaches the output, its statements, and
// how its run-time conditions are counted and emitted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/signalselector.h"
#include "tests/control/support.h"
#include "tests/support/json.h"
#include "tests/support/quorvel.h"

namespace {

using controltests::Block;
using Names = std::vector<std::string>;

// Signal i takes its input when |i - SELSIG| < 0.4 and is 0 otherwise, and the output is their
// sum. With SELSIG 2.2, signal 2 is 0.2 away while signals 1 and 3 are 1.2 and 0.8 away, so the
// output is 7. With 1.5, every signal is at least 0.5 away, so the output is 0.
TEST(SignalSelector, TheInputWithinFourTenthsOfTheSelectionReachesTheOutput) {
  struct Case {
    const char* selsig;
    double sig[3];  // the solution, by hand
    double output;
    Names active;
  };
  const Case cases[] = {
      {"2.2", {0, 7, 0}, 7, {"EQ_Eqn2", "EQ_Eqn1", "EQ_Eqn2", "EQ_Eqn3"}},
      {"1.5", {0, 0, 0}, 0, {"EQ_Eqn2", "EQ_Eqn2", "EQ_Eqn2", "EQ_Eqn3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selsig);
    Block b("SIGNALSELECTOR", {{"NSIGNAL", "3"}, {"SELSIG", c.selsig}});
    ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
    b.Value("INPUT_(1)", 5);
    b.Value("INPUT_(2)", 7);
    b.Value("INPUT_(3)", 11);
    for (int i = 0; i < 3; ++i) b.Value("SIG(" + std::to_string(i + 1) + ")", c.sig[i]);
    b.Value("OUTPUT_", c.output);
    // SolvedBy also expects every active residual to be zero for the hand solution.
    EXPECT_EQ(b.SolvedBy(), c.active);
    // Any other output leaves the sum equation unsolved.
    b.Value("OUTPUT_", c.output + 1);
    // The sum is the last active equation, and raising OUTPUT_ by one leaves its residual at
    // exactly 1.
    EXPECT_DOUBLE_EQ(b.Active().back().second, 1.0);
  }
}

TEST(SignalSelector, OneSignalIsBoundedToOneAndNoSignalLeavesTheSumAlone) {
  Block one("SIGNALSELECTOR", {{"NSIGNAL", "1"}});
  ASSERT_TRUE(one.ok) << testing::PrintToString(one.errors());
  // With one signal, SELSIG is pinned: its lower and upper bounds are both 1.0.
  EXPECT_EQ(one.Member("SELSIG").lower, "1.0");
  EXPECT_EQ(one.Member("SELSIG").upper, "1.0");
  EXPECT_EQ(one.EquationNames(), (Names{"EQ_Eqn1", "EQ_Eqn2", "EQ_Eqn3"}));
  // Three records but two equation numbers, because EQ_If1's two branches share one.
  EXPECT_EQ(one.session.equationCount(), 2);

  Block none("SIGNALSELECTOR", {{"NSIGNAL", "0"}});
  ASSERT_TRUE(none.ok) << testing::PrintToString(none.errors());
  EXPECT_EQ(none.EquationNames(), (Names{"EQ_Eqn3"}));
  // With no signals, the sum runs over nothing: op:44 is followed directly by op:0, and no
  // condition is recorded.
  EXPECT_EQ(none.Tokens(0), (Names{"op:20", "var:OUTPUT_", "op:44", "op:0"}));
  EXPECT_EQ(none.session.equationCount(), 1);
  EXPECT_TRUE(none.recorder().conditions.empty());
}

TEST(SignalSelector, OneRunTimeIfIsCountedAndEmittedBranchByBranch) {
  Block b("SIGNALSELECTOR", {{"NSIGNAL", "1"}});
  ASSERT_TRUE(b.ok);
  // Counting pass: both branches on one equation number, then the sum.
  std::vector<std::string> counts;
  for (const zrk::CountRecord& c : b.recorder().counts) {
    switch (c.op) {
      case zrk::CountOp::GroupLimits: counts.push_back("group " + std::to_string(c.value)); break;
      // PathOf gives the operand's path below the session root, such as "SIG(1)".
      case zrk::CountOp::NonZero: counts.push_back("nz " + zrk::PathOf(c.operand, b.session.root())); break;
      case zrk::CountOp::NonZeroIter: counts.push_back("iter"); break;
      case zrk::CountOp::Conditional: counts.push_back("conditional"); break;
      case zrk::CountOp::LocalEqnCount: counts.push_back("local " + std::to_string(c.value)); break;
    }
  }
  // Each branch opens group 1, lists its operands and is marked conditional; the else branch lists
  // only SIG(1). The sum then opens group 2 with OUTPUT_ and SIG(1), and the local count is 2.
  EXPECT_EQ(counts, (Names{"group 1", "nz SIG(1)", "nz INPUT_(1)", "conditional", "group 1", "nz SIG(1)",
                           "conditional", "group 2", "nz OUTPUT_", "nz SIG(1)", "local 2"}));

  const host::Report report = b.report();
  ASSERT_EQ(report.equations.size(), 3u);
  EXPECT_EQ(report.equations[0].index, 0);
  EXPECT_EQ(report.equations[1].index, 0);
  // Both branches take index 0 and the sum takes 1.
  EXPECT_EQ(report.equations[2].index, 1);
  EXPECT_EQ(report.equations[0].tokens, (Names{"op:20", "var:SIG(1)", "var:INPUT_(1)"}));
  EXPECT_EQ(report.equations[1].tokens, (Names{"op:1", "var:SIG(1)"}));
  EXPECT_EQ(report.equations[2].tokens, (Names{"op:20", "var:OUTPUT_", "op:44", "var:SIG(1)", "op:0"}));
  ASSERT_EQ(report.conditions.size(), 1u);
  EXPECT_EQ(report.conditions[0].name, "EQ_If1");
  EXPECT_EQ(report.conditions[0].depth, 1);
  EXPECT_EQ(report.conditions[0].first, 0);
  // The condition governs equation numbers 0 through 0, the pair it selects between.
  EXPECT_EQ(report.conditions[0].last, 0);
  // The loop index is emitted as its value, iter:1, in place of i.
  EXPECT_EQ(report.conditions[0].tokens, (Names{"op:10", "op:39", "op:20", "iter:1", "var:SELSIG", "real:0.4"}));
}

// Every equation and condition token by token, over no, one, two (the
// default) and three signals: each signal's pair of branches under its own
// condition, and the sum of their contributions.
TEST(SignalSelector, EveryEquationAndConditionByItsRow) {
  const auto always = [](const controltests::Choice&) { return true; };
  const controltests::EquationRows equations = {
      {"EQ_Eqn1", always, "signals", "op:20 var:SIG(i) var:INPUT_(i)", 1, "EQ_If1 then"},
      {"EQ_Eqn2", always, "& signals", "op:1 var:SIG(i)", 1, "EQ_If1 else"},
      {"EQ_Eqn3", always, "", "op:20 var:OUTPUT_ op:44 each:signals var:SIG(i) end op:0", 2},
  };
  const controltests::ConditionRows conditions = {
      {"EQ_If1", always, "signals", "op:10 op:39 op:20 iter:i var:SELSIG real:0.4", 1},
  };
  std::vector<controltests::Choice> choices;
  for (int n : {0, 1, 2, 3}) {
    controltests::Sets sets;
    // NSIGNAL is left unset for two, so the default path is exercised as well; Counting binds i to
    // 1..n, and to nothing for zero.
    if (n != 2) sets.push_back({"NSIGNAL", std::to_string(n)});
    choices.push_back({sets, {}, {{"signals", controltests::Counting("i", n)}}});
  }
  controltests::ExpectEveryEquationAsItsRow("SIGNALSELECTOR", choices, equations, conditions);
}

TEST(SignalSelector, StatementsRunInTheirPasses) {
  Block b("SIGNALSELECTOR");
  ASSERT_TRUE(b.ok);
  // Pass 0 fills the index sets before the statements, pass 1 after them.
  EXPECT_EQ(b.AssignmentRows(), (Names{
                      "1 EQ_INPUT__SET1.INDEXSET0 := {1, 2} (set)",
                      "2 EQ_SIG_SET1.INDEXSET0 := {1, 2} (set)",
                      "3 NSIGNAL := 2 (int)",
                      "4 SELSIG.SPEC := 4 (spec)",
                      "5 SELSIG := 1.0 (double)",
                      "6 SELSIG.LOWER := 1 (int)",
                      "7 SELSIG.UPPER := 2 (int)",
                      "8 INPUT_(1).SPEC := 4 (spec)",
                      "9 INPUT_(1) := 0 (int)",
                      "8 INPUT_(2).SPEC := 4 (spec)",
                      "9 INPUT_(2) := 0 (int)",
                      "1 EQ_INPUT__SET1.INDEXSET1 := {1, 2} (set)",
                      "2 EQ_SIG_SET1.INDEXSET1 := {1, 2} (set)",
                  }));
}

TEST(SignalSelector, SigmaAddsTheContributionsOfTheSignals) {
  Block b("SIGNALSELECTOR", {{"NSIGNAL", "3"}});
  ASSERT_TRUE(b.ok);
  b.Value("SIG(1)", 0.5);
  b.Value("SIG(2)", 2.0);
  b.Value("SIG(3)", -8.0);
  // Sigma sums the signal values: 0.5 + 2.0 - 8.0 = -5.5.
  EXPECT_DOUBLE_EQ(static_cast<EQ_SIGNALSELECTOR*>(b.session.root())->Sigma90469136(), -5.5);
}

TEST(SignalSelector, ShowGivesScriptEquationsConditionsAndNoWarning) {
  // Two signals by default, so five equations (two branch pairs and the sum) and two conditions,
  // the second written with i replaced by 2.
  const testsupport::Output out = testsupport::Quorvel("show SIGNALSELECTOR --json");
  ASSERT_EQ(out.status, 0) << out.text;
  const testjson::Value report = testjson::Parse(out.out);
  const testjson::Value& script = report["script"];
  EXPECT_EQ(script["name"].text, "Initialize");
  // The same 15 lines and 321 characters as the SIGNALSELECTOR case in the script test.
  EXPECT_EQ(script["length"].number, 321);
  ASSERT_EQ(script["lines"].items.size(), 15u);
  EXPECT_EQ(script["lines"][2].text, "");
  EXPECT_EQ(script["lines"][8].text, "  If (i-Selsig.value<0.4) Then");
  EXPECT_EQ(script["lines"][14].text, "Output_.value = Out");
  ASSERT_EQ(report["equations"].items.size(), 5u);
  EXPECT_EQ(report["equations"][4]["name"].text, "EQ_Eqn3");
  ASSERT_EQ(report["conditions"].items.size(), 2u);
  EXPECT_EQ(report["conditions"][1]["condition"].text, "ABS(2 - SELSIG) < 0.4");
  // Round 1 reaches INPUT_(1) and INPUT_(2) before NSIGNAL fills their set;
  // the set holds both once the rounds have settled, so neither is a warning.
  EXPECT_EQ(report["warnings"].items.size(), 0u) << out.text;

  const testsupport::Output human = testsupport::Quorvel("show SIGNALSELECTOR");
  // The human-readable form heads the script with its line and character counts and numbers each
  // line.
  EXPECT_NE(human.text.find("Script \"Initialize\" (15 lines, 321 characters)\n"
                            "   1  ' Initialize controller parameters using steady state values\n"),
            std::string::npos)
      << human.text;
}

}  // namespace
