// The three-phase flash's assignment statements, as the runtime records
// them, and the choices its holder or its user can make through them.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/flash/flash3_support.h"

namespace {

using flashtest::Flash3Run;
using flashtest::Inputs;

// One recorded assignment cut down to the fields these tests compare; the defaulted == compares
// all five, so a statement with the right number and target still fails on a wrong kind or value.
struct Statement {
  int number;
  std::string target, attribute, kind, value;
  bool operator==(const Statement&) const = default;
};
// gtest prints a Statement through this in failure messages, as "number target.attribute (kind)
// value".
void PrintTo(const Statement& s, std::ostream* os) {
  *os << s.number << " " << s.target << "." << s.attribute << " (" << s.kind << ") " << s.value;
}

// Keeps only the assignments whose container is empty, in the order the report holds them;
// whole-vector comparisons against this list depend on that order as well as on the count.
std::vector<Statement> Statements(const Flash3Run& run) {
  std::vector<Statement> out;
  for (const host::Report::Assignment& a : run.report.assignments)
    if (a.container.empty()) out.push_back({a.number, a.target, a.attribute, a.kind, a.value});
  return out;
}

// Returns the first statement with the number, the target (an empty target matches any) and
// exactly the attribute; with the default empty attribute, a bound such as "T.LOWER" is not found.
// The pointer is into `statements` and is valid only while that vector lives.
const Statement* Find(const std::vector<Statement>& statements, int number, const std::string& target = "",
                      const std::string& attribute = "") {
  for (const Statement& s : statements)
    if (s.number == number && (target.empty() || s.target == target) && s.attribute == attribute) return &s;
  return nullptr;
}

// The components stay at the Inputs default; only the sets are given.
Inputs With(std::vector<std::pair<std::string, std::string>> sets) {
  Inputs in;
  in.sets = std::move(sets);
  return in;
}

// Each of statements 11 to 37 once per element (one per statement outside
// the loops), 19 and 38 absent, the index set in both passes: what one round
// records for {A, B, C}.
TEST(Flash3Assignments, TheStatementsForThreeComponents) {
  // A default run, with no sets, is the baseline that every case in the next test departs from.
  Flash3Run run;
  // The start fraction for each of three components, 1/3 printed with sixteen significant digits;
  // with four components the same statements give "0.25" and with five "0.2".
  const std::string third = "0.3333333333333333";
  // Statements 1 to 24 in number order, one each; 19 is missing because KEYCOMPS is empty, so no
  // KEYCOMPSA element is assigned.
  std::vector<Statement> expected = {
      {1, "GLOBALFLASHBASIS", "", "text", "\"Equation\""},
      {2, "GLOBALFLASHSMOOTHTOL", "", "double", "1e-06"},
      {3, "GLOBALLLSTABILITYCHECK", "", "text", "\"On\""},
      {4, "GLOBALPROPDAMPING", "", "text", "\"Off\""},
      {5, "GLOBALPROPMODE", "", "text", "\"Rigorous\""},
      {6, "P_MAX", "", "double", "500.0"},
      {7, "P_MIN", "", "double", "1e-05"},
      {8, "T_MAX", "", "double", "9726.85"},
      {9, "T_MIN", "", "double", "-253.15"},
      {10, "EQ_KEYCOMPSA_SET1", "INDEXSET0", "value", "{\"0\"}"},
      {11, "PROPMODE", "", "text", "\"Rigorous\""},
      {12, "EFFTYPE", "", "text", "\"Vaporization\""},
      {13, "FLASHBASIS", "", "text", "\"Equation\""},
      {14, "RIGOR", "", "text", "\"FULL\""},
      {15, "PROPDAMPING", "", "text", "\"Off\""},
      {16, "FLASHSMOOTHTOL", "", "double", "1e-06"},
      {17, "LLSTABILITYCHECK", "", "text", "\"On\""},
      {18, "KEYCOMPS", "", "set", "{}"},
      {20, "VALIDPHASES", "", "text", "\"Vapor-Liquid-Liquid\""},
      {21, "T", "LOWER", "double", "-253.15"},
      {22, "T", "UPPER", "double", "9726.85"},
      {23, "P", "LOWER", "double", "1e-05"},
      {24, "P", "UPPER", "double", "500.0"},
  };
  // Statements 25 to 28 each give one array its start fraction, element by element in component
  // order.
  const std::vector<std::pair<int, std::string>> starts = {{25, "X1"}, {26, "X2"}, {27, "Y"}, {28, "Z"}};
  for (const auto& [number, array] : starts)
    for (const char* c : {"A", "B", "C"}) expected.push_back({number, array + "(\"" + c + "\")", "", "double", third});
  expected.push_back({29, "VFR", "LOWER", "int", "-1"});
  expected.push_back({30, "VFR", "UPPER", "int", "1001"});
  // Each fixed array takes two statements: its spec under `number` for A, B and C first, then its
  // value under `number + 1` for A, B and C. For example, 31 fixes EFF1 for all three components,
  // then 32 sets each of them to 1.0.
  const std::vector<std::tuple<int, std::string, std::string>> fixed = {
      {31, "EFF1", "1.0"}, {33, "EFF2", "1.0"}, {35, "RESID", "0.0"}};
  for (const auto& [number, array, value] : fixed) {
    for (const char* c : {"A", "B", "C"}) expected.push_back({number, array + "(\"" + c + "\")", "SPEC", "spec", "4"});
    for (const char* c : {"A", "B", "C"})
      expected.push_back({number + 1, array + "(\"" + c + "\")", "", "double", value});
  }
  // Statement 38 is absent here; in the next test it appears only where POLYMERPROP is some form
  // of "yes".
  expected.push_back({37, "POLYMERPROP", "", "text", "\"No\""});
  // Statement 10 comes a second time, last and with INDEXSET1; the index set still holds "0" alone
  // because no key components are given.
  expected.push_back({10, "EQ_KEYCOMPSA_SET1", "INDEXSET1", "value", "{\"0\"}"});
  EXPECT_EQ(Statements(run), expected);
  // What the statements leave: both liquids' efficiencies and the residues
  // given, nothing sizes SEGMENTS, KEYCOMPSA has its "0" alone.
  EXPECT_EQ(run.flash->EFF2("B").CurrentSpec(), EQ_SpecType::Fixed);
  EXPECT_EQ(run.flash->RESID("C").CurrentSpec(), EQ_SpecType::Fixed);
  // SEGMENTS is never given, so its set stays empty.
  EXPECT_EQ(run.flash->SEGMENTS.v().SetSize(), 0);
  // KEYCOMPSA's one element is the "0" from the index set.
  EXPECT_EQ(run.flash->KEYCOMPSA.ElementCount(), 1);
}

// Each case names statements that must be present, found by number, target and attribute and then
// compared in full, and numbers that no statement of the run may carry.
TEST(Flash3Assignments, ChoicesThatReachTheStatements) {
  struct Case {
    const char* what;
    Inputs in;
    std::vector<Statement> present;
    std::vector<int> absent;
  };
  // An empty component list, so every per-element statement drops out while the scalar ones stay.
  Inputs none;
  none.components = {};
  const std::vector<Case> cases = {
      {"a local global mode", With({{"GLOBALPROPMODE", "Local"}}), {{11, "PROPMODE", "", "text", "\"Local\""}}, {38}},
      {"polymer properties given in lower case",
       With({{"POLYMERPROP", "yes"}}),
       {{37, "POLYMERPROP", "", "text", "\"No\""}, {38, "PROPMODE", "", "text", "\"Rigorous\""}},
       {}},
      {"polymer properties in capitals beat a local global mode",
       With({{"GLOBALPROPMODE", "Local"}, {"POLYMERPROP", "YES"}}),
       {{11, "PROPMODE", "", "text", "\"Local\""}, {38, "PROPMODE", "", "text", "\"Rigorous\""}},
       {}},
      {"the smoothed flash",
       With({{"GLOBALFLASHBASIS", "SmoothEquation"}, {"GLOBALFLASHSMOOTHTOL", "1e-04"}}),
       {{13, "FLASHBASIS", "", "text", "\"SmoothEquation\""}, {16, "FLASHSMOOTHTOL", "", "double", "0.0001"}},
       {38}},
      {"no stability check, damping on",
       With({{"GLOBALLLSTABILITYCHECK", "Off"}, {"GLOBALPROPDAMPING", "On"}}),
       {{17, "LLSTABILITYCHECK", "", "text", "\"Off\""}, {15, "PROPDAMPING", "", "text", "\"On\""}},
       {38}},
      {"key components the user gives",
       With({{"KEYCOMPS", "C,A"}}),
       {{18, "KEYCOMPS", "", "set", "{}"},
        {19, "KEYCOMPSA(\"C\")", "", "text", "\"C\""},
        {19, "KEYCOMPSA(\"A\")", "", "text", "\"A\""},
        {10, "EQ_KEYCOMPSA_SET1", "INDEXSET1", "value", "{\"0\", \"C\", \"A\"}"}},
       {38}},
      {"no components",
       none,
       {{30, "VFR", "UPPER", "int", "1001"}, {37, "POLYMERPROP", "", "text", "\"No\""}},
       {25, 26, 27, 28, 31, 32, 33, 34, 35, 36, 19, 38}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Flash3Run run(c.in);
    const std::vector<Statement> statements = Statements(run);
    // The key lookup comes first, so a missing statement is reported by its key before the full
    // comparison would give a less readable failure.
    for (const Statement& s : c.present) {
      const Statement* found = Find(statements, s.number, s.target, s.attribute);
      ASSERT_NE(found, nullptr) << s.number << " " << s.target << "." << s.attribute;
      EXPECT_EQ(*found, s);
    }
    // Each absent number is checked against every recorded statement; the target goes into the
    // message to show which one was unexpected.
    for (int number : c.absent)
      for (const Statement& s : statements) EXPECT_NE(s.number, number) << s.target;
  }
}

// "Yes" in either case forces rigorous properties over a local global mode; "No" keeps whatever
// the global mode gives.
TEST(Flash3Assignments, PolymerTextSetsThePropertyMode) {
  struct Case {
    const char* polymer;
    const char* global;
    const char* mode;
  };
  for (const Case& c : {Case{"Yes", "Local", "Rigorous"}, Case{"yes", "Local", "Rigorous"},
                        Case{"No", "Local", "Local"}, Case{"No", "Rigorous", "Rigorous"}}) {
    SCOPED_TRACE(std::string(c.polymer) + ", " + c.global);
    Flash3Run run(With({{"POLYMERPROP", c.polymer}, {"GLOBALPROPMODE", c.global}}));
    EXPECT_STREQ(run.flash->PROPMODE.v(), c.mode);
  }
}

// The key components change between rounds: the index set, and with it
// KEYCOMPSA, follows them in both passes of the next round.
TEST(Flash3Assignments, KeyComponentsFollowedBetweenRounds) {
  // KEYCOMPS "B" gives KEYCOMPSA two elements, the "0" and "B".
  Flash3Run run(With({{"KEYCOMPS", "B"}}));
  EXPECT_EQ(run.flash->KEYCOMPSA.ElementCount(), 2);
  EXPECT_STREQ(run.flash->KEYCOMPSA("B").v(), "B");
  // A second round with other key components on the same session.
  ASSERT_TRUE(run.session.Set("KEYCOMPS", "A,C"));
  ASSERT_TRUE(run.session.Drive());
  // The report is rebuilt because run.report still holds the first round; without this, Statements
  // would read stale assignments.
  run.report = host::MakeReport(run.session);
  const std::vector<Statement> statements = Statements(run);
  std::vector<Statement> indexSets;
  for (const Statement& s : statements)
    if (s.number == 10) indexSets.push_back(s);
  // Both passes of the second round list "0" and then A and C in the order KEYCOMPS gave them.
  EXPECT_EQ(indexSets, (std::vector<Statement>{
                           {10, "EQ_KEYCOMPSA_SET1", "INDEXSET0", "value", "{\"0\", \"A\", \"C\"}"},
                           {10, "EQ_KEYCOMPSA_SET1", "INDEXSET1", "value", "{\"0\", \"A\", \"C\"}"}}));
  EXPECT_EQ(run.flash->KEYCOMPSA.ElementCount(), 3);
  EXPECT_STREQ(run.flash->KEYCOMPSA("C").v(), "C");
  // B, dropped from the key components, gets no statement 19 in the new round.
  EXPECT_EQ(Find(statements, 19, "KEYCOMPSA(\"B\")"), nullptr);
}

TEST(Flash3Assignments, StartFractionsFollowTheComponentCount) {
  Inputs in;
  in.components = {"A", "B", "C", "D"};
  Flash3Run run(in);
  EXPECT_EQ(Find(Statements(run), 26, "X2(\"D\")")->value, "0.25");
  // Five components where there were four: each start fraction becomes 1/5.
  run.session.SetComponents("", {"A", "B", "C", "D", "E"});
  ASSERT_TRUE(run.session.Drive());
  run.report = host::MakeReport(run.session);
  const std::vector<Statement> statements = Statements(run);
  for (const auto& [number, target] : std::vector<std::pair<int, std::string>>{
           {25, "X1(\"A\")"}, {26, "X2(\"E\")"}, {27, "Y(\"C\")"}, {28, "Z(\"E\")"}}) {
    const Statement* s = Find(statements, number, target);
    ASSERT_NE(s, nullptr) << target;
    EXPECT_EQ(s->value, "0.2") << target;
  }
  // Statement 33 must cover each of the five components, in component order, once the list has
  // grown.
  std::vector<std::string> fixed;
  for (const Statement& s : statements)
    if (s.number == 33) fixed.push_back(s.target);
  EXPECT_EQ(fixed, (std::vector<std::string>{"EFF2(\"A\")", "EFF2(\"B\")", "EFF2(\"C\")", "EFF2(\"D\")",
                                             "EFF2(\"E\")"}));
}

}  // namespace
