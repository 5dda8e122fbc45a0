// The two-phase flash's assignment statements, as the runtime records them,
// and the choices its holder or its user can make through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/flash/flash2_support.h"

namespace {

using flashtest::Inputs;
using flashtest::Flash2Run;

struct Statement {
  int number;
  std::string target, attribute, kind, value;
  bool operator==(const Statement&) const = default;
};
void PrintTo(const Statement& s, std::ostream* os) {
  *os << s.number << " " << s.target << "." << s.attribute << " (" << s.kind << ") " << s.value;
}

std::vector<Statement> Statements(const Flash2Run& run) {
  std::vector<Statement> out;
  for (const host::Report::Assignment& a : run.report.assignments)
    if (a.container.empty()) out.push_back({a.number, a.target, a.attribute, a.kind, a.value});
  return out;
}

const Statement* Find(const std::vector<Statement>& statements, int number, const std::string& target = "") {
  for (const Statement& s : statements)
    if (s.number == number && (target.empty() || s.target == target)) return &s;
  return nullptr;
}

TEST(Flash2Assignments, TheStatementsForThreeComponents) {
  Flash2Run run;
  const std::string third = "0.3333333333333333";
  const std::vector<Statement> expected = {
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
  EXPECT_EQ(Statements(run), expected);
}

TEST(Flash2Assignments, ChoicesThatReachTheStatements) {
  struct Case {
    const char* what;
    Inputs in;
    std::vector<Statement> present;
    std::vector<int> absent;
  };
  Inputs local;
  local.sets = {{"GLOBALPROPMODE", "Local"}};
  Inputs polymer;
  polymer.sets = {{"POLYMERPROP", "yes"}};
  Inputs localPolymer;
  localPolymer.sets = {{"GLOBALPROPMODE", "Local"}, {"POLYMERPROP", "Yes"}};
  Inputs smooth;
  smooth.sets = {{"GLOBALFLASHBASIS", "SmoothEquation"}, {"GLOBALFLASHSMOOTHTOL", "1e-04"}};
  Inputs none;
  none.components = {};
  Inputs segments;
  segments.giveSegments = true;
  segments.segments = {"S1", "S2"};
  const std::vector<Case> cases = {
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Flash2Run run(c.in);
    const std::vector<Statement> statements = Statements(run);
    for (const Statement& s : c.present) {
      const Statement* found = Find(statements, s.number, s.target);
      ASSERT_NE(found, nullptr) << s.number << " " << s.target;
      EXPECT_EQ(*found, s);
    }
    for (int number : c.absent) EXPECT_EQ(Find(statements, number), nullptr) << number;
  }
}

TEST(Flash2Assignments, PolymerTextSetsThePropertyMode) {
  struct Case {
    const char* polymer;
    const char* global;
    const char* mode;
  };
  for (const Case& c : {Case{"Yes", "Local", "Rigorous"}, Case{"yes", "Local", "Rigorous"},
                        Case{"No", "Local", "Local"}, Case{"No", "Rigorous", "Rigorous"}}) {
    SCOPED_TRACE(std::string(c.polymer) + ", " + c.global);
    Inputs in;
    in.sets = {{"POLYMERPROP", c.polymer}, {"GLOBALPROPMODE", c.global}};
    Flash2Run run(in);
    EXPECT_STREQ(run.flash->PROPMODE.v(), c.mode);
  }
}

TEST(Flash2Assignments, StartFractionsFollowTheComponentCount) {
  Inputs in;
  in.components = {"A", "B", "C", "D"};
  Flash2Run run(in);
  EXPECT_EQ(Find(Statements(run), 25, "YIN(\"D\")")->value, "0.25");
  run.session.SetComponents("", {"A", "B", "C", "D", "E"});
  ASSERT_TRUE(run.session.Drive());
  run.report = host::MakeReport(run.session);
  const std::vector<Statement> statements = Statements(run);
  for (const char* target : {"X(\"A\")", "Y(\"C\")", "Z(\"E\")", "YIN(\"E\")"}) {
    const Statement* s = nullptr;
    for (int number : {18, 19, 20, 25})
      if (s == nullptr) s = Find(statements, number, target);
    ASSERT_NE(s, nullptr) << target;
    EXPECT_EQ(s->value, "0.2") << target;
  }
}

}  // namespace
