// The on/off controller: its defaults and statements, which equations each
// configuration emits, how its nested run-time conditions are counted and
// named, and what they select.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "control/onoffcontrol.h"
#include "tests/control/branches.h"
#include "tests/control/support.h"
#include "tests/support/json.h"
#include "tests/support/quorvel.h"

namespace {

using controltests::Block;
using controltests::ConditionalsAfterEachEquation;
using controltests::ConditionsEmitted;
using Names = std::vector<std::string>;
using Numbers = std::vector<int>;

// OP connected with the flag true, which these tests treat as connected as an output; {"OP",
// false} connects it as an input only, and the configurations below show that leaves the
// unconnected equations in place.
const Block::Connections kOpAsOutput = {{"OP", true}};

// "EQ_Eqn12" and the call's "EQ_Eqn1[1]" as 12 and 1.
Numbers NumbersOf(const Names& names) {
  // Takes the digits after the six-character "EQ_Eqn" prefix: "EQ_Eqn12" gives "12" and so 12, and
  // for "EQ_Eqn1[1]" std::stoi stops at the bracket and gives 1. A name with no digit there makes
  // std::stoi throw std::invalid_argument.
  Numbers out;
  for (const std::string& n : names) out.push_back(std::stoi(n.substr(6)));
  return out;
}
// Every recorded equation in recorder order, the call's included, so a configuration's list checks
// both which equations are emitted and their order.
Numbers Emitted(const Block& b) {
  Names names;
  for (const zrk::EquationRecord& e : b.recorder().equations) names.push_back(e.name);
  return NumbersOf(names);
}
// The same numbering for the equations controltests::Selected picks, one per group.
Numbers SelectedNumbers(const Block& b) { return NumbersOf(controltests::Selected(b)); }

TEST(OnOffControl, EachConfigurationEmitsItsEquationsAndConditions) {
  struct Configuration {
    const char* what;
    controltests::Sets sets;
    Block::Connections connections;
    // OP as output replaces 23 to 27 with 17 to 22, PVTRACK No replaces 11 and 14 with 12 and 15,
    // and the clipping options replace 4 with 5 and 28 with 29.
    Numbers emitted;
    Names conditions;  // name and depth
    // Operands in token order, duplicates kept, over both branches of every
    // condition, and the call's 1. The defaults: 1 + 5 + 5 (group 2) + 5 + 4
    // + 4 + 5 + 5 + 5 (groups 3 to 8) + 7 + 1 + 2 + 2 (group 9) + 1 + 6 + 6
    // + 1 + 4 (group 10) + 4 = 73; OP connected as output gives group 10
    // 1 + 6 + 6 + 1 + 1 + 4.
    long long nonZeros;
  };
  // Each entry is a condition name and its nesting depth, 1 outermost; without OP connected as
  // output the output group nests EQ_If15 to EQ_If18 four deep. A nested condition can come before
  // its enclosing one, as EQ_If5 at depth 2 precedes EQ_If4.
  const Names unconnected = {"EQ_If2 1",  "EQ_If5 2",  "EQ_If4 1",  "EQ_If7 2",
                             "EQ_If17 3", "EQ_If18 4", "EQ_If16 2", "EQ_If15 1"};
  // The nonZeros sums count the var and der tokens of the equation rows in
  // EveryEquationAndConditionByItsTokens, not condition tokens: group 2's 5 + 5 are PVS, PV,
  // PVMIN, PVMAX, PVMIN in EQ_Eqn2 and EQ_Eqn3. PVTRACK No swaps EQ_Eqn11's seven for EQ_Eqn12's
  // der:SP, giving 67; OPCLIPPING No swaps EQ_Eqn28's four for EQ_Eqn29's two, giving 71.
  const Configuration configurations[] = {
      {"defaults", {}, {}, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 14, 16, 23, 24, 25, 26, 27, 28}, unconnected, 73},
      {"OP connected as output",
       {},
       kOpAsOutput,
       {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17, 18, 19, 20, 21, 22, 28},
       {"EQ_If2 1", "EQ_If5 2", "EQ_If4 1", "EQ_If7 2", "EQ_If12 3", "EQ_If13 4", "EQ_If11 2", "EQ_If10 1",
        "EQ_If14 2"},
       74},
      // Connected as an input only, OP keeps the branches of an unconnected one.
      {"OP connected", {}, {{"OP", false}}, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 14, 16, 23, 24, 25, 26, 27, 28},
       unconnected, 73},
      {"PVTRACK No", {{"PVTRACK", "No"}}, {}, {1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13, 15, 16, 23, 24, 25, 26, 27, 28},
       unconnected, 73 - 7 + 1},
      {"SPCLIPPING no, OPCLIPPING No",
       {{"SPCLIPPING", "no"}, {"OPCLIPPING", "No"}},
       {},
       {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16, 23, 24, 25, 26, 27, 29},
       unconnected, 73 - 4 + 2},
  };
  for (const Configuration& c : configurations) {
    SCOPED_TRACE(c.what);
    // Each configuration builds a fresh block, so statements and connections from one case never
    // carry into the next.
    Block b("ONOFFCONTROL", c.sets, c.connections);
    ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
    EXPECT_EQ(Emitted(b), c.emitted);
    EXPECT_EQ(ConditionsEmitted(b), c.conditions);
    // One equation per group at run time, the call's among them.
    EXPECT_EQ(b.session.equationCount(), 11);
    EXPECT_EQ(b.session.nonZeros(), c.nonZeros);
    // Exactly one procedure call whatever the configuration, the equation numbered 1 at the head
    // of every emitted list.
    ASSERT_EQ(b.report().procedureCalls.size(), 1u);
  }
}

TEST(OnOffControl, NestedConditionsAreCountedBranchByBranch) {
  // AddConditional calls after each equation of a group, as the counting pass
  // makes them; the expression pass closes and names the same conditions.
  struct Case {
    const char* what;
    Block::Connections connections;
    // Group 9 holds the set point's four equations and group 10 the output's five, or six with OP
    // as output.
    Numbers group9, group10;
  };
  // Each count equals the branches turned to else plus the conditions closed between that equation
  // and the next: unconnected, after EQ_Eqn25 EQ_If18 and EQ_If17 close and EQ_If16 turns to else,
  // 3; after EQ_Eqn27 only EQ_If15 closes, 1. With OP as output the sixth count, 2, closes EQ_If14
  // and EQ_If10.
  const Case cases[] = {
      {"OP not connected as output", {}, {1, 2, 1, 2}, {1, 1, 3, 2, 1}},
      {"OP connected as output", kOpAsOutput, {1, 2, 1, 2}, {1, 1, 3, 2, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Block b("ONOFFCONTROL", {}, c.connections);
    ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
    EXPECT_EQ(ConditionalsAfterEachEquation(b, 9), c.group9);
    EXPECT_EQ(ConditionalsAfterEachEquation(b, 10), c.group10);
    // Every condition of a group starts at the group's one equation index.
    for (const host::Report::Condition& condition : b.report().conditions) {
      SCOPED_TRACE(condition.name);
      const bool setPoint = condition.name == "EQ_If4" || condition.name == "EQ_If5" || condition.name == "EQ_If7";
      // These indices are one less than the group numbers the token rows give: EQ_If2 lies in
      // group 2, the set point conditions in group 9 and the output conditions in group 10.
      const int index = condition.name == "EQ_If2" ? 1 : setPoint ? 8 : 9;
      // first and last must be equal because each group keeps one equation at run time, so a
      // condition spans only that one.
      EXPECT_EQ(condition.first, index);
      EXPECT_EQ(condition.last, index);
    }
  }
}

// Equations with the run-time branches they lie in, outermost first.
using BranchRows = std::vector<std::pair<std::string, Names>>;

// The output before clipping, OP connected as output.
const BranchRows kOutputBranches = {
    {"EQ_Eqn17", {"EQ_If10 then", "EQ_If11 then", "EQ_If12 then"}},
    {"EQ_Eqn18", {"EQ_If10 then", "EQ_If11 then", "EQ_If12 else", "EQ_If13 then"}},
    {"EQ_Eqn19", {"EQ_If10 then", "EQ_If11 then", "EQ_If12 else", "EQ_If13 else"}},
    {"EQ_Eqn20", {"EQ_If10 then", "EQ_If11 else"}},
    {"EQ_Eqn21", {"EQ_If10 else", "EQ_If14 then"}},
    {"EQ_Eqn22", {"EQ_If10 else", "EQ_If14 else"}},
};

TEST(OnOffControl, EachEquationListsTheBranchesItLiesIn) {
  // Starts from the output rows, which need OP as output, then adds the PV and set point rows,
  // which hold either way; EQ_Eqn28 lies outside every condition, so its list is empty.
  BranchRows connected = kOutputBranches;
  connected.insert(connected.end(), {
                                        {"EQ_Eqn11", {"EQ_If4 then", "EQ_If5 then"}},
                                        {"EQ_Eqn13", {"EQ_If4 then", "EQ_If5 else"}},
                                        {"EQ_Eqn14", {"EQ_If4 else", "EQ_If7 then"}},
                                        {"EQ_Eqn16", {"EQ_If4 else", "EQ_If7 else"}},
                                        {"EQ_Eqn2", {"EQ_If2 then"}},
                                        {"EQ_Eqn3", {"EQ_If2 else"}},
                                        {"EQ_Eqn28", {}},
                                    });
  // Rows for a block with nothing connected; EQ_Eqn27 sits one level deep, under EQ_If15 alone,
  // where its connected counterpart EQ_Eqn22 also lies under EQ_If14.
  const BranchRows unconnected = {
      {"EQ_Eqn23", {"EQ_If15 then", "EQ_If16 then", "EQ_If17 then"}},
      {"EQ_Eqn24", {"EQ_If15 then", "EQ_If16 then", "EQ_If17 else", "EQ_If18 then"}},
      {"EQ_Eqn25", {"EQ_If15 then", "EQ_If16 then", "EQ_If17 else", "EQ_If18 else"}},
      {"EQ_Eqn26", {"EQ_If15 then", "EQ_If16 else"}},
      {"EQ_Eqn27", {"EQ_If15 else"}},
  };
  // Checks only the named equations and ignores the rest of the report. The search keeps the last
  // equation with the name, and ASSERT_NE returns only from the lambda, so a missing name skips
  // the remaining rows of that call.
  auto check = [](const Block& b, const BranchRows& rows) {
    const host::Report report = b.report();
    for (const auto& [name, branch] : rows) {
      SCOPED_TRACE(name);
      const host::Report::Equation* found = nullptr;
      for (const host::Report::Equation& e : report.equations)
        if (e.name == name) found = &e;
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->branch, branch);
    }
  };
  Block b("ONOFFCONTROL", {}, kOpAsOutput);
  ASSERT_TRUE(b.ok);
  check(b, connected);
  // A second block with no connections, since the unconnected output rows cannot appear in the
  // block with OP as output.
  Block free("ONOFFCONTROL");
  ASSERT_TRUE(free.ok);
  check(free, unconnected);
}

// Every equation but the call's and every condition token by token, with
// the run-time branches around each, in every choice the controller makes
// while it emits: each clipping and tracking option either way, OP connected
// as an output or not.
TEST(OnOffControl, EveryEquationAndConditionByItsTokens) {
  using controltests::Choice;
  // Streams that several equations or conditions share.
  const std::string hold = "op:1 der:OPMAN";
  // The trailing space lets each approach equation append its limit, var:OPMIN or var:OPMAX, as
  // the last token; the real token is the double just above 0.036, checked on its own below.
  const std::string approach = "op:19 op:22 op:22 op:21 real:0.036000000000000004 der:OPMAN var:TIMESCALER "
                               "op:20 var:OPMAX var:OPMIN op:20 var:OPMAN ";
  // Shared by EQ_Eqn22 and EQ_Eqn27, the steady-state output in the connected and unconnected
  // forms.
  const std::string steadyOutput = "op:20 var:OP op:99 op:98 var:OPMIN var:OPSS var:OPMAX";
  // The run-mode test shared by EQ_If4, EQ_If10 and EQ_If15; EQ_If2 puts its PVCLIPPING test in
  // front of it.
  const std::string dynamic = "op:9 op:39 op:19 real:-1.0 var:SOLMODE var:TOL";
  // With the selection cases below, AUTOMAN 1 takes the manual branch, while 0.5 takes neither
  // this nor the automatic one.
  const std::string manual = "op:5 op:9 var:AUTOMAN real:0.5 op:10 var:AUTOMAN real:1.5";
  const std::string automatic = "op:10 var:AUTOMAN real:0.5";
  const std::string insideBand =
      "op:5 op:10 op:20 var:SPS var:PVSF var:DBLOWS op:10 op:20 var:PVSF var:SPS var:DBHIS";
  // Holds two parts, one testing ACTION against Direct and one against Reverse, so one condition
  // serves both actions.
  const std::string towardsMinimum = "op:6 op:5 op:9 op:20 var:SPS var:PVSF int:0 op:8 text:Direct var:ACTION "
                                     "op:5 op:10 op:20 var:SPS var:PVSF int:0 op:8 text:Reverse var:ACTION";
  const auto always = [](const Choice&) { return true; };
  // Builds a predicate that keeps a row for the choices where Choice::Is(name, "Yes", "Yes")
  // equals yes, so option(X, true) and option(X, false) split the choices between two rows.
  const auto option = [](const char* name, bool yes) {
    return [name, yes](const Choice& c) { return c.Is(name, "Yes", "Yes") == yes; };
  };
  const auto output = [](bool connected) {
    // Splits the choices on whether OP is connected as an output; a choice with {"OP", false}
    // counts as not connected as output.
    return [connected](const Choice& c) { return c.ConnectedAsOutput("OP") == connected; };
  };
  const auto tracking = [](bool yes) {
    return [yes](const Choice& c) { return c.Is("PVTRACK", "Yes", "Yes") == yes; };
  };
  // Each row: equation name, the predicate choosing the choices it belongs to, an empty string,
  // its token stream, its group, and the branches around it outermost first; rows with no branch
  // list lie outside every condition. Rows with opposite predicates, like EQ_Eqn4 and EQ_Eqn5,
  // share a group.
  const controltests::EquationRows equations = {
      {"EQ_Eqn2", always, "",
       "op:20 var:PVS op:98 int:0 op:99 int:100 op:22 op:21 int:100 op:20 var:PV var:PVMIN op:20 var:PVMAX "
       "var:PVMIN",
       2, "EQ_If2 then"},
      {"EQ_Eqn3", always, "", "op:20 var:PVS op:22 op:21 int:100 op:20 var:PV var:PVMIN op:20 var:PVMAX var:PVMIN", 2,
       "EQ_If2 else"},
      {"EQ_Eqn4", option("SPCLIPPING", true), "",
       "op:20 var:SPS op:98 int:0 op:99 int:100 op:22 op:21 int:100 op:20 var:SP var:PVMIN op:20 var:PVMAX "
       "var:PVMIN",
       3},
      {"EQ_Eqn5", option("SPCLIPPING", false), "",
       "op:20 var:SPS op:22 op:21 int:100 op:20 var:SP var:PVMIN op:20 var:PVMAX var:PVMIN", 3},
      {"EQ_Eqn6", always, "", "op:20 var:DBHIS op:22 op:21 int:100 var:DBHI op:20 var:PVMAX var:PVMIN", 4},
      {"EQ_Eqn7", always, "", "op:20 var:DBLOWS op:22 op:21 int:100 var:DBLOW op:20 var:PVMAX var:PVMIN", 5},
      {"EQ_Eqn8", always, "", "op:20 var:OPS op:22 op:21 int:100 op:20 var:OP var:OPMIN op:20 var:OPMAX var:OPMIN", 6},
      {"EQ_Eqn9", always, "",
       "op:20 var:OPMANS op:22 op:21 int:100 op:20 var:OPMAN var:OPMIN op:20 var:OPMAX var:OPMIN", 7},
      {"EQ_Eqn10", always, "",
       "op:19 op:22 op:21 real:60.0 op:21 var:PVFILTER der:PVSF var:TIMESCALER op:20 var:PVSF var:PVS", 8},
      {"EQ_Eqn11", tracking(true), "",
       "op:20 op:22 op:22 op:21 int:3600 der:SP var:TIMESCALER op:98 int:1 var:PVMAX op:21 op:22 op:22 int:60 "
       "var:SPFILTER op:98 int:1 var:PVMAX op:20 var:PV var:SP",
       9, "EQ_If4 then, EQ_If5 then"},
      {"EQ_Eqn12", tracking(false), "", "op:1 der:SP", 9, "EQ_If4 then, EQ_If5 then"},
      {"EQ_Eqn13", always, "", "op:1 der:SP", 9, "EQ_If4 then, EQ_If5 else"},
      {"EQ_Eqn14", tracking(true), "", "op:20 var:SP var:PV", 9, "EQ_If4 else, EQ_If7 then"},
      {"EQ_Eqn15", tracking(false), "", "op:20 var:SP var:SPO", 9, "EQ_If4 else, EQ_If7 then"},
      {"EQ_Eqn16", always, "", "op:20 var:SP var:SPO", 9, "EQ_If4 else, EQ_If7 else"},
      {"EQ_Eqn17", output(true), "", hold, 10, "EQ_If10 then, EQ_If11 then, EQ_If12 then"},
      {"EQ_Eqn18", output(true), "", approach + "var:OPMIN", 10,
       "EQ_If10 then, EQ_If11 then, EQ_If12 else, EQ_If13 then"},
      {"EQ_Eqn19", output(true), "", approach + "var:OPMAX", 10,
       "EQ_If10 then, EQ_If11 then, EQ_If12 else, EQ_If13 else"},
      {"EQ_Eqn20", output(true), "", hold, 10, "EQ_If10 then, EQ_If11 else"},
      {"EQ_Eqn21", output(true), "", hold, 10, "EQ_If10 else, EQ_If14 then"},
      {"EQ_Eqn22", output(true), "", steadyOutput, 10, "EQ_If10 else, EQ_If14 else"},
      {"EQ_Eqn23", output(false), "", hold, 10, "EQ_If15 then, EQ_If16 then, EQ_If17 then"},
      {"EQ_Eqn24", output(false), "", approach + "var:OPMIN", 10,
       "EQ_If15 then, EQ_If16 then, EQ_If17 else, EQ_If18 then"},
      {"EQ_Eqn25", output(false), "", approach + "var:OPMAX", 10,
       "EQ_If15 then, EQ_If16 then, EQ_If17 else, EQ_If18 else"},
      {"EQ_Eqn26", output(false), "", hold, 10, "EQ_If15 then, EQ_If16 else"},
      {"EQ_Eqn27", output(false), "", steadyOutput, 10, "EQ_If15 else"},
      {"EQ_Eqn28", option("OPCLIPPING", true), "", "op:20 var:OP op:98 var:OPMIN op:99 var:OPMAX var:OPMAN", 11},
      {"EQ_Eqn29", option("OPCLIPPING", false), "", "op:20 var:OP var:OPMAN", 11},
  };
  // Each row ends with the condition's depth, matching the depths in the emission test; the two
  // output sets, chosen by OP's connection, share their streams depth for depth.
  const controltests::ConditionRows conditions = {
      {"EQ_If2", always, "", "op:5 op:8 text:Yes var:PVCLIPPING " + dynamic, 1},
      {"EQ_If4", always, "", dynamic, 1},
      {"EQ_If5", always, "", manual, 2},
      {"EQ_If7", always, "", manual, 2},
      {"EQ_If10", output(true), "", dynamic, 1},
      {"EQ_If11", output(true), "", automatic, 2},
      {"EQ_If12", output(true), "", insideBand, 3},
      {"EQ_If13", output(true), "", towardsMinimum, 4},
      {"EQ_If14", output(true), "", automatic, 2},
      {"EQ_If15", output(false), "", dynamic, 1},
      {"EQ_If16", output(false), "", automatic, 2},
      {"EQ_If17", output(false), "", insideBand, 3},
      {"EQ_If18", output(false), "", towardsMinimum, 4},
  };
  // Six choices: defaults, OP as output, OP as input only, three options No, all four options No
  // with OP as output, and Yes options with Reverse action, OP as output and PV as input. Values
  // appear in both cases, and each clipping and tracking option is No in at least one choice.
  const std::vector<Choice> choices = {
      {{}},
      {{}, kOpAsOutput},
      {{}, {{"OP", false}}},
      {{{"SPCLIPPING", "No"}, {"OPCLIPPING", "No"}, {"PVTRACK", "No"}}},
      {{{"SPCLIPPING", "no"}, {"OPCLIPPING", "no"}, {"PVTRACK", "no"}, {"PVCLIPPING", "No"}}, kOpAsOutput},
      {{{"SPCLIPPING", "yes"}, {"PVTRACK", "yes"}, {"ACTION", "Reverse"}}, {{"OP", true}, {"PV", false}}},
  };
  controltests::ExpectEveryEquationAsItsRow("ONOFFCONTROL", choices, equations, conditions);
}

TEST(OnOffControl, TheApproachConstantIsTheDoubleAbove0036) {
  Block b("ONOFFCONTROL", {}, kOpAsOutput);
  ASSERT_TRUE(b.ok);
  // In both approach equations, as the double itself.
  int found = 0;
  // Any Real token within 1e-9 of 0.036 must be exactly std::nextafter(0.036, 1.0), the next
  // double up; OP as output emits EQ_Eqn18 and EQ_Eqn19, one such token each, so two are found.
  for (const zrk::TokenRecord& t : b.recorder().tokens)
    if (t.kind == zrk::TokenKind::Real && std::fabs(t.real - 0.036) < 1e-9) {
      EXPECT_EQ(t.real, std::nextafter(0.036, 1.0));
      EXPECT_NE(t.real, 0.036);
      ++found;
    }
  EXPECT_EQ(found, 2);
}

TEST(OnOffControl, EachBandIsScaledByTheRangeOfPV) {
  // Unequal bands over a range of 50: 2 below and 5 above are 4 % and 10 %.
  Block b("ONOFFCONTROL", {{"DBLOW", "2"}, {"DBHI", "5"}, {"PVMAX", "50"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  // Setting DBLOWS and DBHIS to the expected percentages makes EQ_Eqn7 and EQ_Eqn6 balance, so
  // exact zero residuals are possible: 100 × 2 / 50 and 100 × 5 / 50 are exact in double.
  b.Value("DBLOWS", 4.0);
  b.Value("DBHIS", 10.0);
  std::vector<std::pair<std::string, double>> bands;
  // Keeps only the two band equations, in the order Active returns them; EQ_Eqn6 scales DBHI and
  // EQ_Eqn7 DBLOW.
  for (const auto& [name, residual] : b.Active())
    if (name == "EQ_Eqn6" || name == "EQ_Eqn7") bands.emplace_back(name, residual);
  EXPECT_EQ(bands, (std::vector<std::pair<std::string, double>>{{"EQ_Eqn6", 0.0}, {"EQ_Eqn7", 0.0}}));
}

TEST(OnOffControl, StatementsGiveTheDefaults) {
  Block b("ONOFFCONTROL");
  ASSERT_TRUE(b.ok);
  // Statements come numbered 1 to 50 with the value's kind in brackets; ACTION gets none, and
  // statement 51 appears only when PV is connected.
  EXPECT_EQ(b.AssignmentRows(), (Names{
                      "1 GLOBALTIMESCALER := 3600.0 (double)",
                      "2 PVCLIPPING := \"Yes\" (text)",
                      "3 SPCLIPPING := \"Yes\" (text)",
                      "4 OPCLIPPING := \"Yes\" (text)",
                      "5 PVTRACK := \"Yes\" (text)",
                      "6 TIMESCALER := 3600.0 (double)",
                      "7 PV.SPEC := 4 (spec)",
                      "8 PV.RECORD := true (bool)",
                      "9 OP.RECORD := true (bool)",
                      "10 SP.SPEC := 2 (spec)",
                      "11 SP := 50 (int)",
                      "12 SP.RECORD := true (bool)",
                      "13 AUTOMAN.SPEC := 4 (spec)",
                      "14 AUTOMAN := 0 (int)",
                      "15 SPO.SPEC := 4 (spec)",
                      "16 SPO := 50 (int)",
                      "17 DBLOW.SPEC := 4 (spec)",
                      "18 DBLOW := 1 (int)",
                      "19 DBHI.SPEC := 4 (spec)",
                      "20 DBHI := 1 (int)",
                      "21 OPMAN.SPEC := 2 (spec)",
                      "22 OPMAN := 50 (int)",
                      "23 OPSS.SPEC := 4 (spec)",
                      "24 OPSS := 50 (int)",
                      "25 OPMIN.SPEC := 4 (spec)",
                      "26 OPMIN := 0 (int)",
                      "27 OPMAX.SPEC := 4 (spec)",
                      "28 OPMAX := 100 (int)",
                      "29 PVMIN.SPEC := 4 (spec)",
                      "30 PVMIN := 0 (int)",
                      "31 PVMAX.SPEC := 4 (spec)",
                      "32 PVMAX := 100 (int)",
                      "33 PVFILTER.SPEC := 4 (spec)",
                      "34 PVFILTER := 0.03333333333333333 (double)",
                      "35 PVFILTER.LOWER := 0.001 (double)",
                      "36 SPFILTER := 0.016666666666666666 (double)",
                      "37 OPS := 50 (int)",
                      "38 OPS.RECORD := true (bool)",
                      "39 PVS := 50 (int)",
                      "40 PVS.RECORD := true (bool)",
                      "41 PVSF.SPEC := 8 (spec)",
                      "42 PVSF := 50 (int)",
                      "43 PVSF.RECORD := true (bool)",
                      "44 SPS := 50 (int)",
                      "45 SPS.RECORD := true (bool)",
                      "46 DBHIS := 50 (int)",
                      "47 DBLOWS := 50 (int)",
                      "48 TOL := 0.0001 (double)",
                      "49 OPMANS := 50 (int)",
                      "50 SOLMODE := 4 (int)",
                  }));
  // The record flag ends up on exactly seven variables; ACTION keeps its
  // type's default.
  Names recorded;
  // Walks the members in registration order and keeps the EQ_VarParam ones whose record flag is
  // set; members of other kinds fail the dynamic_cast and are skipped.
  for (const EQ_Type* m : zrk::MembersOf(b.session.root()))
    if (auto* v = dynamic_cast<const EQ_VarParam*>(m); v != nullptr && v->CurrentRecord()) recorded.push_back(m->Name());
  EXPECT_EQ(recorded, (Names{"PV", "OP", "SP", "OPS", "PVS", "PVSF", "SPS"}));
  // With no statement, ACTION holds its type's default, and the value is compared with its quotes.
  EXPECT_EQ(b.Member("ACTION").value, "\"Direct\"");
}

TEST(OnOffControl, AConnectedMeasurementIsComputedAndTheTimeScaleFollowsTheFlowsheet) {
  struct Case {
    const char* what;
    controltests::Sets sets;
    Block::Connections connections;
    // Whether statement 51, PV.SPEC := 1, follows the defaults.
    bool statement51;
    int pvSpec;
    const char* timescaler;
  };
  // Connecting PV either way adds statement 51 and leaves PV with spec 1 instead of the default 4;
  // connecting OP adds nothing, and a GLOBALTIMESCALER of 60 reaches TIMESCALER as 60.0.
  const Case cases[] = {
      {"unconnected", {}, {}, false, 4, "3600.0"},
      {"PV connected", {}, {{"PV", false}}, true, 1, "3600.0"},
      {"PV connected as output", {}, {{"PV", true}}, true, 1, "3600.0"},
      {"OP connected", {}, {{"OP", false}}, false, 4, "3600.0"},
      {"seconds per minute", {{"GLOBALTIMESCALER", "60"}}, {}, false, 4, "60.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Block b("ONOFFCONTROL", c.sets, c.connections);
    ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
    const host::Report report = b.report();
    bool found51 = false;
    // Searches by number, so the check holds wherever statement 51 sits in the list; target,
    // attribute and value are joined as the statements print them.
    for (const host::Report::Assignment& a : report.assignments)
      if (a.number == 51) {
        found51 = true;
        EXPECT_EQ(a.target + "." + a.attribute + " := " + a.value, "PV.SPEC := 1");
      }
    EXPECT_EQ(found51, c.statement51);
    EXPECT_EQ(b.Member("PV").spec, c.pvSpec);
    EXPECT_EQ(b.Member("TIMESCALER").value, c.timescaler);
  }
}

TEST(OnOffControl, RunModeOperatingModeAndDeadBandSelectTheEquations) {
  struct Case {
    const char* what;
    controltests::Sets sets;
    Block::Connections connections;
    // Member paths and values set on the built block before selection, applied in the listed
    // order.
    std::vector<std::pair<const char*, double>> values;
    Numbers selected;
  };
  // Selected numbers follow the groups in order, one equation each: 1, then 2 or 3 for PV, 4, 6 to
  // 10, the set point choice (11, 13, 14 or 16), the output choice from 17 to 27, and 28.
  const Case cases[] = {
      // SOLMODE 4 is a dynamic run: PV clipped, SP holds outside manual, OPMAN
      // holds inside the dead band (SPS = PVSF = 50, DBLOWS = DBHIS = 50).
      {"dynamic, automatic", {}, {}, {}, {1, 2, 4, 6, 7, 8, 9, 10, 13, 23, 28}},
      // 1.25 lies exactly TOL from 1: a steady-state run.
      {"steady state", {}, {}, {{"SOLMODE", 1.25}, {"TOL", 0.25}}, {1, 3, 4, 6, 7, 8, 9, 10, 16, 27, 28}},
      {"dynamic again", {}, {}, {{"SOLMODE", 1.2500001}, {"TOL", 0.25}}, {1, 2, 4, 6, 7, 8, 9, 10, 13, 23, 28}},
      {"PVCLIPPING yes, dynamic", {{"PVCLIPPING", "yes"}}, {}, {}, {1, 2, 4, 6, 7, 8, 9, 10, 13, 23, 28}},
      {"PVCLIPPING yes, steady", {{"PVCLIPPING", "yes"}}, {}, {{"SOLMODE", 1.0}},
       {1, 3, 4, 6, 7, 8, 9, 10, 16, 27, 28}},
      {"PVCLIPPING No, dynamic", {{"PVCLIPPING", "No"}}, {}, {}, {1, 3, 4, 6, 7, 8, 9, 10, 13, 23, 28}},
      {"manual, dynamic", {}, {}, {{"AUTOMAN", 1.0}}, {1, 2, 4, 6, 7, 8, 9, 10, 11, 26, 28}},
      {"manual, steady", {}, {}, {{"AUTOMAN", 1.0}, {"SOLMODE", 1.0}}, {1, 3, 4, 6, 7, 8, 9, 10, 14, 27, 28}},
      // 0.5 is neither automatic nor manual.
      {"AUTOMAN 0.5, dynamic", {}, {}, {{"AUTOMAN", 0.5}}, {1, 2, 4, 6, 7, 8, 9, 10, 13, 26, 28}},
      {"AUTOMAN 0.5, steady", {}, {}, {{"AUTOMAN", 0.5}, {"SOLMODE", 1.0}}, {1, 3, 4, 6, 7, 8, 9, 10, 16, 27, 28}},
      {"AUTOMAN 0.5, steady, OP as output", {}, kOpAsOutput, {{"AUTOMAN", 0.5}, {"SOLMODE", 1.0}},
       {1, 3, 4, 6, 7, 8, 9, 10, 16, 22, 28}},
      {"automatic, steady, OP as output", {}, kOpAsOutput, {{"SOLMODE", 1.0}}, {1, 3, 4, 6, 7, 8, 9, 10, 16, 21, 28}},
      {"inside the dead band, OP as output", {}, kOpAsOutput, {}, {1, 2, 4, 6, 7, 8, 9, 10, 13, 17, 28}},
      // Outside the band with SPS = PVSF, both actions drive OPMAN to OPMAX.
      {"no band, Direct", {}, kOpAsOutput, {{"DBLOWS", 0.0}}, {1, 2, 4, 6, 7, 8, 9, 10, 13, 19, 28}},
      {"no band, Reverse", {{"ACTION", "Reverse"}}, kOpAsOutput, {{"DBLOWS", 0.0}},
       {1, 2, 4, 6, 7, 8, 9, 10, 13, 19, 28}},
      {"set point above, Direct", {}, kOpAsOutput, {{"DBLOWS", 0.0}, {"SPS", 60.0}},
       {1, 2, 4, 6, 7, 8, 9, 10, 13, 18, 28}},
      {"set point above, Reverse", {{"ACTION", "Reverse"}}, kOpAsOutput, {{"DBLOWS", 0.0}, {"SPS", 60.0}},
       {1, 2, 4, 6, 7, 8, 9, 10, 13, 19, 28}},
      {"set point below, Reverse", {{"ACTION", "Reverse"}}, {}, {{"DBHIS", 0.0}, {"SPS", 40.0}},
       {1, 2, 4, 6, 7, 8, 9, 10, 13, 24, 28}},
      {"manual, dynamic, OP as output", {}, kOpAsOutput, {{"AUTOMAN", 1.0}}, {1, 2, 4, 6, 7, 8, 9, 10, 11, 20, 28}},
      // An unequal band, 4 below and 1 above the set point: 3 below is inside,
      // 3 above is outside (and the set point below drives OPMAN up).
      {"3 below an unequal band", {}, kOpAsOutput, {{"DBLOWS", 4.0}, {"DBHIS", 1.0}, {"PVSF", 47.0}},
       {1, 2, 4, 6, 7, 8, 9, 10, 13, 17, 28}},
      {"3 above an unequal band", {}, kOpAsOutput, {{"DBLOWS", 4.0}, {"DBHIS", 1.0}, {"PVSF", 53.0}},
       {1, 2, 4, 6, 7, 8, 9, 10, 13, 19, 28}},
  };
  // Outside the band the action and the set point's side pick the limit: SPS 60 above PVSF 50 with
  // DBLOWS 0 gives EQ_Eqn18 (OPMIN) for Direct and EQ_Eqn19 (OPMAX) for Reverse, and SPS 40 below
  // with Reverse, OP unconnected, gives EQ_Eqn24 (OPMIN).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Block b("ONOFFCONTROL", c.sets, c.connections);
    ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
    // Values go in after the build, so they override what the statements set; each case starts
    // from a fresh block.
    for (const auto& [path, value] : c.values) b.Value(path, value);
    EXPECT_EQ(SelectedNumbers(b), c.selected);
  }
}

TEST(OnOffControl, ShowGivesBranchesAndConnectionMarks) {
  // Runs the command-line tool with OP connected as output and PV as input, and asks for JSON.
  const testsupport::Output out = testsupport::Quorvel("show ONOFFCONTROL --connect-output OP --connect PV --json");
  ASSERT_EQ(out.status, 0) << out.text;
  const testjson::Value report = testjson::Parse(out.out);
  BranchRows branches;
  for (const testjson::Value& e : report["equations"].items) {
    const std::string name = e["name"].text;
    // The lexical bounds alone would also let "EQ_Eqn2" and "EQ_Eqn1[1]" through, as both sort
    // between "EQ_Eqn17" and "EQ_Eqn22"; the length of 8 drops them.
    if (name < "EQ_Eqn17" || name > "EQ_Eqn22" || name.size() != 8) continue;
    Names list;
    for (const testjson::Value& b : e["branch"].items) list.push_back(b.text);
    branches.emplace_back(name, list);
  }
  EXPECT_EQ(branches, kOutputBranches);
  std::vector<std::pair<std::string, std::string>> marks;
  // Keeps the members whose connection is not null, in report order, so PV precedes OP as it does
  // among the registered members.
  for (const testjson::Value& m : report["members"].items)
    if (m["connection"].kind != testjson::Value::Kind::Null) marks.emplace_back(m["path"].text, m["connection"].text);
  EXPECT_EQ(marks, (std::vector<std::pair<std::string, std::string>>{{"PV", "input"}, {"OP", "output"}}));
  // Outside every condition the list is empty.
  EXPECT_TRUE(report["equations"][0]["branch"].items.empty());
  EXPECT_EQ(report["equations"][0]["branch"].kind, testjson::Value::Kind::Array);

  // Without --json the branch list prints as an indented "when" line, and a connected member's
  // line ends with its connection mark.
  const testsupport::Output human = testsupport::Quorvel("show ONOFFCONTROL --connect-output OP");
  ASSERT_EQ(human.status, 0) << human.text;
  EXPECT_NE(human.text.find("      when EQ_If10 then, EQ_If11 then, EQ_If12 else, EQ_If13 then\n"), std::string::npos)
      << human.text;
  // OP's line: its description, value 1.0, spec 1 and bounds, then the output mark.
  EXPECT_NE(human.text.find("\"Controller output\"  = 1.0  spec 1  bounds -1000000000.0 to 1000000000.0  connected "
                            "as output\n"),
            std::string::npos);
}

}  // namespace
