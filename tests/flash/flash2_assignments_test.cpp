// The two-phase flash's assignment statements, as the runtime records them,
// and the choices its holder or its user can make through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/flash/flash2_support.h"

namespace {

using flashtest::Assignment;
using flashtest::Find;
using flashtest::Flash2Run;
using flashtest::Inputs;
using flashtest::OwnAssignments;

// Checks the numbered assignment statements the runtime records for the two-phase flash, read
// through OwnAssignments from a Flash2Run. The first test pins the whole default list for three
// components. The second pins the statements that a holder's or user's settings change or remove,
// and the third hands polymer text to a shared helper. The last checks that start fractions are
// one over the component count, also after the components are reset on a live session. A statement
// over a component array is recorded once per component under one shared number.
TEST(Flash2Assignments, TheStatementsForThreeComponents) {
  Flash2Run run;
  // One third to sixteen digits: the default fractions split evenly, 1/3 for each of three
  // components.
  const std::string third = "0.3333333333333333";
  // Each row is number, target, attribute, type and value; the attribute is empty for a plain
  // value and LOWER, UPPER or SPEC otherwise, and the vector is compared whole, so order and count
  // both matter.
  const std::vector<Assignment> expected = {
      {1, "GLOBALFLASHBASIS", "", "text", "\"Equation\""},
      {2, "GLOBALFLASHSMOOTHTOL", "", "double", "1e-06"},
      {3, "GLOBALPROPDAMPING", "", "text", "\"Off\""},
      {4, "GLOBALPROPMODE", "", "text", "\"Rigorous\""},
      {5, "P_MAX", "", "double", "500.0"},
      {6, "P_MIN", "", "double", "1e-05"},
      {7, "T_MAX", "", "double", "9726.85"},
      {8, "T_MIN", "", "double", "-253.15"},
      {9, "PROPMODE", "", "text", "\"Rigorous\""},
      {10, "EFFTYPE", "", "text", "\"Vaporization\""},
      {11, "FLASHBASIS", "", "text", "\"Equation\""},
      {12, "PROPDAMPING", "", "text", "\"Off\""},
      {13, "FLASHSMOOTHTOL", "", "double", "1e-06"},
      {14, "T", "LOWER", "double", "-253.15"},
      {15, "T", "UPPER", "double", "9726.85"},
      {16, "P", "LOWER", "double", "1e-05"},
      {17, "P", "UPPER", "double", "500.0"},
      {18, "X(\"A\")", "", "double", third},
      {18, "X(\"B\")", "", "double", third},
      {18, "X(\"C\")", "", "double", third},
      {19, "Y(\"A\")", "", "double", third},
      {19, "Y(\"B\")", "", "double", third},
      {19, "Y(\"C\")", "", "double", third},
      {20, "Z(\"A\")", "", "double", third},
      {20, "Z(\"B\")", "", "double", third},
      {20, "Z(\"C\")", "", "double", third},
      {21, "VFR", "LOWER", "int", "-1"},
      {22, "VFR", "UPPER", "int", "2"},
      {23, "EFF(\"A\")", "SPEC", "spec", "4"},
      {23, "EFF(\"B\")", "SPEC", "spec", "4"},
      {23, "EFF(\"C\")", "SPEC", "spec", "4"},
      {24, "EFF(\"A\")", "", "double", "1.0"},
      {24, "EFF(\"B\")", "", "double", "1.0"},
      {24, "EFF(\"C\")", "", "double", "1.0"},
      {25, "YIN(\"A\")", "", "double", third},
      {25, "YIN(\"B\")", "", "double", third},
      {25, "YIN(\"C\")", "", "double", third},
      {26, "RESID(\"A\")", "SPEC", "spec", "4"},
      {26, "RESID(\"B\")", "SPEC", "spec", "4"},
      {26, "RESID(\"C\")", "SPEC", "spec", "4"},
      {27, "RESID(\"A\")", "", "double", "0.0"},
      {27, "RESID(\"B\")", "", "double", "0.0"},
      {27, "RESID(\"C\")", "", "double", "0.0"},
      {28, "POLYMERPROP", "", "text", "\"No\""},
      {29, "SEGMENTS", "", "set", "{}"},
      {30, "VALIDPHASES", "", "text", "\"Vapor-Liquid\""},
  };
  EXPECT_EQ(OwnAssignments(run), expected);
}

TEST(Flash2Assignments, ChoicesThatReachTheStatements) {
  Inputs local;
  local.sets = {{"GLOBALPROPMODE", "Local"}};
  Inputs polymer;
  // Lower-case "yes" still adds statement 31, which forces PROPMODE to "Rigorous".
  polymer.sets = {{"POLYMERPROP", "yes"}};
  Inputs localPolymer;
  // With both set, statement 9 first copies "Local" from the global mode and statement 31 then
  // overrides it with "Rigorous".
  localPolymer.sets = {{"GLOBALPROPMODE", "Local"}, {"POLYMERPROP", "Yes"}};
  Inputs smooth;
  // The tolerance given as 1e-04 is recorded as 0.0001, so the recorded value is reprinted rather
  // than copied from the input text.
  smooth.sets = {{"GLOBALFLASHBASIS", "SmoothEquation"}, {"GLOBALFLASHSMOOTHTOL", "1e-04"}};
  Inputs none;
  // Going by this case, the last field lists numbers that must not appear: every per-component
  // statement goes, while 22 and 28 keep their numbers, so the numbering does not close up.
  none.components = {};
  Inputs segments;
  segments.giveSegments = true;
  segments.segments = {"S1", "S2"};
  const std::vector<flashtest::Choice> cases = {
      {"a local global mode", local, {{9, "PROPMODE", "", "text", "\"Local\""}}, {31}},
      {"polymer properties given in lower case", polymer, {{31, "PROPMODE", "", "text", "\"Rigorous\""}}, {}},
      {"polymer properties beat a local global mode",
       localPolymer,
       {{9, "PROPMODE", "", "text", "\"Local\""}, {31, "PROPMODE", "", "text", "\"Rigorous\""}},
       {}},
      {"the smoothed flash",
       smooth,
       {{11, "FLASHBASIS", "", "text", "\"SmoothEquation\""}, {13, "FLASHSMOOTHTOL", "", "double", "0.0001"}},
       {31}},
      {"no components", none, {{22, "VFR", "UPPER", "int", "2"}, {28, "POLYMERPROP", "", "text", "\"No\""}},
       {18, 19, 20, 23, 24, 25, 26, 27, 31}},
      {"segments given", segments, {{29, "SEGMENTS", "", "set", "{\"S1\", \"S2\"}"}}, {31}},
  };
  flashtest::ExpectTheChoices<Flash2Run>(cases);
}

TEST(Flash2Assignments, PolymerTextSetsThePropertyMode) {
  flashtest::ExpectPolymerTextSetsTheMode<Flash2Run>();
}

// Worked example: four components give 1/4 = 0.25 for YIN("D"); five components give 0.2 for every
// fraction.
TEST(Flash2Assignments, StartFractionsFollowTheComponentCount) {
  Inputs in;
  in.components = {"A", "B", "C", "D"};
  Flash2Run run(in);
  EXPECT_EQ(Find(OwnAssignments(run), 25, "YIN(\"D\")")->value, "0.25");
  run.session.SetComponents("", {"A", "B", "C", "D", "E"});
  ASSERT_TRUE(run.session.Drive());
  // The report is rebuilt from the driven session so that the assignments read next reflect five
  // components.
  run.report = host::MakeReport(run.session);
  const std::vector<Assignment> assignments = OwnAssignments(run);
  for (const char* target : {"X(\"A\")", "Y(\"C\")", "Z(\"E\")", "YIN(\"E\")"}) {
    const Assignment* s = nullptr;
    // X, Y, Z and YIN sit under 18, 19, 20 and 25; the first number that yields the target wins,
    // and the assert fails if none does.
    for (int number : {18, 19, 20, 25})
      if (s == nullptr) s = Find(assignments, number, target);
    ASSERT_NE(s, nullptr) << target;
    EXPECT_EQ(s->value, "0.2") << target;
  }
}

}  // namespace
