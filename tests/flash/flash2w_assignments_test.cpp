// The free-water flash's assignment statements, as the runtime records them,
// and the choices its holder or its user can make through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/flash/flash2w_support.h"

namespace {

using flashtest::Flash2WRun;
using flashtest::Assignment;
using flashtest::Find;
using flashtest::Inputs;
using flashtest::OwnAssignments;

// Each of statements 11 to 34 once per element (one per statement outside
// the loops), 35 absent: what one round records for {A, B, C}.
TEST(Flash2WAssignments, TheStatementsForThreeComponents) {
  // A default run with components A, B and C; each start fraction is 1/3, printed to 16 digits.
  Flash2WRun run;
  const std::string third = "0.3333333333333333";
  // Statements 1 to 10 are the globals and the water settings, and 11 to 20 are the member options
  // and the T and P bounds, each recorded once.
  std::vector<Assignment> expected = {
      {1, "GLOBALFLASHBASIS", "", "text", "\"Equation\""},
      {2, "GLOBALFLASHSMOOTHTOL", "", "double", "1e-06"},
      {3, "GLOBALPROPDAMPING", "", "text", "\"Off\""},
      {4, "GLOBALPROPMODE", "", "text", "\"Rigorous\""},
      {5, "MWW", "", "double", "18.01528"},
      {6, "P_MAX", "", "double", "500.0"},
      {7, "P_MIN", "", "double", "1e-05"},
      {8, "T_MAX", "", "double", "9726.85"},
      {9, "T_MIN", "", "double", "-253.15"},
      {10, "WATERID", "", "text", "\"Water\""},
      {11, "PROPMODE", "", "text", "\"Rigorous\""},
      {12, "EFFTYPE", "", "text", "\"Vaporization\""},
      {13, "FLASHBASIS", "", "text", "\"Equation\""},
      {14, "RIGOR", "", "text", "\"DECANT\""},
      {15, "PROPDAMPING", "", "text", "\"Off\""},
      {16, "FLASHSMOOTHTOL", "", "double", "1e-06"},
      {17, "T", "LOWER", "double", "-253.15"},
      {18, "T", "UPPER", "double", "9726.85"},
      {19, "P", "LOWER", "double", "1e-05"},
      {20, "P", "UPPER", "double", "500.0"},
  };
  const std::vector<std::pair<int, std::string>> starts = {{21, "X1"}, {22, "X2"}, {23, "Y"}, {24, "Z"}};
  // Statements 21 to 24 each repeat once per component, in the order A, B, C.
  for (const auto& [number, array] : starts)
    for (const char* c : {"A", "B", "C"}) expected.push_back({number, array + "(\"" + c + "\")", "", "double", third});
  expected.push_back({25, "VFR", "LOWER", "int", "-1"});
  expected.push_back({26, "VFR", "UPPER", "int", "1001"});
  expected.push_back({27, "MWL2", "", "double", "18.01528"});
  // Each EFF1 element is first given spec "4" by statement 28, and only then a value by statement
  // 29; RESID follows the same pattern in 32 and 33.
  for (const char* c : {"A", "B", "C"})
    expected.push_back({28, std::string("EFF1(\"") + c + "\")", "SPEC", "spec", "4"});
  for (const char* c : {"A", "B", "C"})
    expected.push_back({29, std::string("EFF1(\"") + c + "\")", "", "double", "1.0"});
  expected.push_back({30, "EFF2", "SPEC", "spec", "4"});
  expected.push_back({31, "EFF2", "", "double", "1.0"});
  for (const char* c : {"A", "B", "C"})
    expected.push_back({32, std::string("RESID(\"") + c + "\")", "SPEC", "spec", "4"});
  for (const char* c : {"A", "B", "C"})
    expected.push_back({33, std::string("RESID(\"") + c + "\")", "", "double", "0.0"});
  expected.push_back({34, "POLYMERPROP", "", "text", "\"No\""});
  EXPECT_EQ(OwnAssignments(run), expected);
  // What the statements leave: the free water's molar weight is the water's,
  // the efficiencies and residues are given, nothing sizes SEGMENTS.
  EXPECT_EQ(run.flash->MWL2.v(), 18.01528);
  // After the statements run, EFF2 and each RESID element must be Fixed, and SEGMENTS, which no
  // statement sizes, must be empty.
  EXPECT_EQ(run.flash->EFF2.CurrentSpec(), EQ_SpecType::Fixed);
  EXPECT_EQ(run.flash->RESID("C").CurrentSpec(), EQ_SpecType::Fixed);
  EXPECT_EQ(run.flash->SEGMENTS.v().SetSize(), 0);
}

TEST(Flash2WAssignments, ChoicesThatReachTheStatements) {
  // Builds inputs that keep the default components and apply only the given settings.
  auto with = [](std::vector<std::pair<std::string, std::string>> sets) {
    Inputs in;
    in.sets = std::move(sets);
    return in;
  };
  Inputs none;
  none.components = {};
  // Each case gives a label, its inputs, the records it must contain, and the statement numbers
  // that must not be recorded at all.
  const std::vector<flashtest::Choice> cases = {
      {"a local global mode", with({{"GLOBALPROPMODE", "Local"}}), {{11, "PROPMODE", "", "text", "\"Local\""}}, {35}},
      {"polymer properties given in lower case",
       with({{"POLYMERPROP", "yes"}}),
       {{34, "POLYMERPROP", "", "text", "\"No\""}, {35, "PROPMODE", "", "text", "\"Rigorous\""}},
       {}},
      {"polymer properties in capitals beat a local global mode",
       with({{"GLOBALPROPMODE", "Local"}, {"POLYMERPROP", "YES"}}),
       {{11, "PROPMODE", "", "text", "\"Local\""}, {35, "PROPMODE", "", "text", "\"Rigorous\""}},
       {}},
      {"the smoothed flash",
       with({{"GLOBALFLASHBASIS", "SmoothEquation"}, {"GLOBALFLASHSMOOTHTOL", "1e-04"}}),
       {{13, "FLASHBASIS", "", "text", "\"SmoothEquation\""}, {16, "FLASHSMOOTHTOL", "", "double", "0.0001"}},
       {35}},
      {"another water and its molar weight",
       with({{"WATERID", "H2O"}, {"MWW", "18.5"}}),
       {{27, "MWL2", "", "double", "18.5"}},
       {35}},
      {"no components",
       none,
       {{26, "VFR", "UPPER", "int", "1001"}, {30, "EFF2", "SPEC", "spec", "4"}, {31, "EFF2", "", "double", "1.0"},
        {34, "POLYMERPROP", "", "text", "\"No\""}},
       {21, 22, 23, 24, 28, 29, 32, 33, 35}},
  };
  // Runs every case through the shared helper with the free-water flash's run type.
  flashtest::ExpectTheChoices<Flash2WRun>(cases);
}

TEST(Flash2WAssignments, PolymerTextSetsThePropertyMode) {
  flashtest::ExpectPolymerTextSetsTheMode<Flash2WRun>();
}

TEST(Flash2WAssignments, StartFractionsFollowTheComponentCount) {
  Inputs in;
  in.components = {"A", "B", "C", "D"};
  Flash2WRun run(in);
  // Four components make each start fraction 1/4 = 0.25.
  EXPECT_EQ(Find(OwnAssignments(run), 22, "X2(\"D\")")->value, "0.25");
  run.session.SetComponents("", {"A", "B", "C", "D", "E"});
  // Changing the components takes another Drive, and the report is rebuilt afterwards because the
  // assignments are read from it.
  ASSERT_TRUE(run.session.Drive());
  run.report = host::MakeReport(run.session);
  const std::vector<Assignment> assignments = OwnAssignments(run);
  for (const auto& [number, target] : std::vector<std::pair<int, std::string>>{
           {21, "X1(\"A\")"}, {22, "X2(\"E\")"}, {23, "Y(\"C\")"}, {24, "Z(\"E\")"}}) {
    const Assignment* s = Find(assignments, number, target);
    ASSERT_NE(s, nullptr) << target;
    // With five components, every start fraction becomes 1/5 = 0.2, whichever element or statement
    // is checked.
    EXPECT_EQ(s->value, "0.2") << target;
  }
  // Two more efficiencies and residues fixed, in the list's order.
  std::vector<std::string> fixed;
  // Statement 28 records one spec per component, so five are expected, in the order the component
  // list gives them.
  for (const Assignment& s : assignments)
    if (s.number == 28) fixed.push_back(s.target);
  EXPECT_EQ(fixed, (std::vector<std::string>{"EFF1(\"A\")", "EFF1(\"B\")", "EFF1(\"C\")", "EFF1(\"D\")",
                                             "EFF1(\"E\")"}));
}

}  // namespace
