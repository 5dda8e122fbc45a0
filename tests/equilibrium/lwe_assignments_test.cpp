// The liquid-free-water block's assignment statements, as the runtime records
// them, and what its holders or users can change through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/equilibrium/equilibrium_support.h"

namespace {

using eqtest::Assigned;
using eqtest::Inputs;
using LweRun = eqtest::BlockRun<EQ_PROPS_LWE>;

// Three components with the water between the others, so every composition start is spread over
// three elements: statements 17, 18 and 19 each appear three times, once per indexed element,
// under the same statement number.
TEST(LweAssignments, TheStatementsForAWaterAndTwoOtherComponents) {
  Inputs in;
  in.components = {"A", "Water", "B"};
  LweRun run(in);
  // One third as the report's value text gives it, shared by all nine composition elements of X1,
  // X2 and Z.
  const std::string third = "0.3333333333333333";
  // Rows are number, target, qualifier, kind and value text. T and P get two rows each, with LOWER
  // and UPPER qualifiers taken from T_MIN/T_MAX and P_MIN/P_MAX. EFF gets a spec row (kind "spec",
  // value 4) before its value row. MWL2 takes MWW's text.
  const std::vector<Assigned> expected = {
      {1, "GLOBALFLASHBASIS", "", "text", "\"Equation\""},
      {2, "GLOBALFLASHSMOOTHTOL", "", "double", "1e-06"},
      {3, "GLOBALPROPMODE", "", "text", "\"Rigorous\""},
      {4, "MWW", "", "double", "18.01528"},
      {5, "P_MAX", "", "double", "500.0"},
      {6, "P_MIN", "", "double", "1e-05"},
      {7, "T_MAX", "", "double", "9726.85"},
      {8, "T_MIN", "", "double", "-253.15"},
      {9, "WATERID", "", "text", "\"Water\""},
      {10, "PROPMODE", "", "text", "\"Rigorous\""},
      {11, "FLASHBASIS", "", "text", "\"Equation\""},
      {12, "FLASHSMOOTHTOL", "", "double", "1e-06"},
      {13, "T", "LOWER", "double", "-253.15"},
      {14, "T", "UPPER", "double", "9726.85"},
      {15, "P", "LOWER", "double", "1e-05"},
      {16, "P", "UPPER", "double", "500.0"},
      {17, "X1(\"A\")", "", "double", third},
      {17, "X1(\"Water\")", "", "double", third},
      {17, "X1(\"B\")", "", "double", third},
      {18, "X2(\"A\")", "", "double", third},
      {18, "X2(\"Water\")", "", "double", third},
      {18, "X2(\"B\")", "", "double", third},
      {19, "Z(\"A\")", "", "double", third},
      {19, "Z(\"Water\")", "", "double", third},
      {19, "Z(\"B\")", "", "double", third},
      {20, "MWL2", "", "double", "18.01528"},
      {21, "EFF", "SPEC", "spec", "4"},
      {22, "EFF", "", "double", "1.0"},
      {23, "POLYMERPROP", "", "text", "\"No\""},
  };
  // The whole sequence is compared, so an extra, missing or reordered statement fails, not only a
  // wrong value.
  EXPECT_EQ(eqtest::AssignmentsOf(run.report), expected);
  for (const host::Report::Assignment& a : run.report.assignments) {
    // The streamed target or number names the failing record, since every record is checked in one
    // loop.
    EXPECT_EQ(a.level, 16777216u) << a.target;
    EXPECT_TRUE(a.applied) << a.number << " " << a.target;
  }
  // A fresh block: EFF given as 1, MWL2 starting at MWW.
  EXPECT_EQ(run.flash->EFF.v(), 1.0);
  EXPECT_EQ(run.flash->MWL2.v(), 18.01528);
  // Only the member whose path is EFF is checked; its spec must match the value 4 that statement
  // 21 recorded.
  for (const host::Report::Member& m : run.report.members)
    if (m.path == "EFF") {
      EXPECT_EQ(m.spec, 4);
    }
}

// Each case sets members before the run, then checks which statement numbers were recorded, in
// order, and the text PROPMODE holds once they have all run.
TEST(LweAssignments, WhatHoldersAndUsersChangeThroughThem) {
  struct Case {
    const char* what;
    eqtest::Names components;
    std::vector<std::pair<std::string, std::string>> sets;
    std::vector<int> numbers;
    const char* propmode;  // after the statements
  };
  // Statements 17 to 19 start the compositions, and 24 is the extra one that "Yes" for POLYMERPROP
  // adds. The four lists combine these two differences.
  const std::vector<int> all23 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
  std::vector<int> no17to19 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23};
  std::vector<int> all24 = all23;
  all24.push_back(24);
  std::vector<int> no17to19with24 = no17to19;
  no17to19with24.push_back(24);
  const std::vector<Case> cases = {
      // No component: nothing divided, no start composition.
      {"no component", {}, {}, no17to19, "Rigorous"},
      {"global mode local", {"Water"}, {{"GLOBALPROPMODE", "Local"}}, all23, "Local"},
      // A holder's or a user's "Yes" (in any case) stands after 23 and makes
      // the properties rigorous, whatever the global mode.
      {"polymer, as the sensor gives it",
       {"Water"},
       {{"POLYMERPROP", "yes"}, {"GLOBALPROPMODE", "Local"}},
       all24,
       "Rigorous"},
      {"polymer, no component", {}, {{"POLYMERPROP", "Yes"}}, no17to19with24, "Rigorous"},
      {"polymer off", {"Water"}, {{"POLYMERPROP", "No"}, {"GLOBALPROPMODE", "Local"}}, all23, "Local"},
      // The user's mode outlasts 24.
      {"polymer, user's local mode", {"Water"}, {{"POLYMERPROP", "Yes"}, {"PROPMODE", "Local"}}, all24, "Local"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Inputs in;
    in.components = c.components;
    in.sets = c.sets;
    LweRun run(in);
    const std::vector<Assigned> assigned = eqtest::AssignmentsOf(run.report);
    // NumbersOf keeps order and repeats, so an indexed statement like 17 shows once per component
    // in the expected lists.
    EXPECT_EQ(eqtest::NumbersOf(assigned), c.numbers);
    EXPECT_STREQ(run.flash->PROPMODE.v(), c.propmode);
    // Cases that record no statement 24 skip this check. Where it appears it must always force
    // PROPMODE to "Rigorous", even when the case later expects "Local".
    for (const Assigned& a : assigned)
      if (a.number == 24) {
        EXPECT_EQ(a, (Assigned{24, "PROPMODE", "", "text", "\"Rigorous\""}));
      }
  }
}

// Globals given as inputs reach the members derived from them: the flash basis and tolerance
// options, MWL2 through MWW, and the bounds of T and P.
TEST(LweAssignments, TheGlobalsReachTheOptionsBoundsAndFreeWaterWeight) {
  Inputs in;
  in.components = {"Water"};
  in.sets = {{"GLOBALFLASHBASIS", "SmoothEquation"},
             {"GLOBALFLASHSMOOTHTOL", "0.0001"},
             {"MWW", "18"},
             {"T_MIN", "-50"},
             {"P_MAX", "200"}};
  LweRun run(in);
  EXPECT_STREQ(run.flash->FLASHBASIS.v(), "SmoothEquation");
  EXPECT_EQ(run.flash->FLASHSMOOTHTOL.v(), 0.0001);
  EXPECT_EQ(run.flash->MWL2.v(), 18.0);
  EXPECT_EQ(run.flash->T.CurrentLower().AsReal(), -50.0);
  EXPECT_EQ(run.flash->P.CurrentUpper().AsReal(), 200.0);
  // With the water as the only component, the start composition divides 1 by one element, giving 1
  // rather than a third.
  EXPECT_EQ(run.flash->X1("Water").v(), 1.0);
  const std::vector<Assigned> assigned = eqtest::AssignmentsOf(run.report);
  // Statement 20 records the value text as "18.0", not the "18" that was set, so the match depends
  // on that formatting. std::find only needs the record to appear somewhere in the list.
  EXPECT_NE(std::find(assigned.begin(), assigned.end(), Assigned{20, "MWL2", "", "double", "18.0"}), assigned.end());
}

}  // namespace
