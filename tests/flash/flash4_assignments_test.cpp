// The four-phase flash's assignment statements as the runtime records them,
// what they do to the holder, and the choices that reach them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/flash/flash4_support.h"

namespace {

using flashtest::Flash4Case;
using flashtest::Flash4Inputs;
using flashtest::Flash4Run;

// One recorded assignment of the flash, flattened. The defaulted equality compares number, target,
// attribute, kind and value, so any single field that differs fails an EXPECT_EQ.
struct Statement {
  int number;
  std::string target, attribute, kind, value;
  bool operator==(const Statement&) const = default;
};
// Lets gtest print a Statement as "number target.attribute (kind) value" when an expectation
// fails, so a mismatch between two statement vectors can be read entry by entry.
void PrintTo(const Statement& s, std::ostream* os) {
  *os << s.number << " " << s.target << "." << s.attribute << " (" << s.kind << ") " << s.value;
}

// The flash's statements of the last round, in the order recorded.
std::vector<Statement> Statements(const Flash4Run& run) {
  std::vector<Statement> out;
  // Keeps only the assignments whose container is "FLASH" and keeps them in the report's order, so
  // the expected vector below must follow the recording order exactly.
  for (const host::Report::Assignment& a : run.report.assignments)
    if (a.container == "FLASH") out.push_back({a.number, a.target, a.attribute, a.kind, a.value});
  return out;
}

// Returns the first statement with `number`; an empty `target` matches any target. It returns null
// when nothing matches. The pointer points into `statements`, so it is valid only while that
// vector lives.
const Statement* Find(const std::vector<Statement>& statements, int number, const std::string& target = "") {
  for (const Statement& s : statements)
    if (s.number == number && (target.empty() || s.target == target)) return &s;
  return nullptr;
}

// One round for {A, B, C}: the links' defaults once (MONSET among them), the
// holder's bounds through the references, each loop one number for all its
// elements, the index set in both passes.
TEST(Flash4Assignments, TheStatementsForThreeComponents) {
  Flash4Run run;
  // Number 20 has no entry here: with no key components given, nothing is recorded under it in
  // this round. The full-vector comparison below therefore also proves that 20 is absent.
  std::vector<Statement> expected = {
      {1, "GLOBALFLASHBASIS", "", "text", "\"Equation\""},
      {2, "GLOBALFLASHSMOOTHTOL", "", "double", "1e-06"},
      {3, "GLOBALLLSTABILITYCHECK", "", "text", "\"On\""},
      {4, "GLOBALPROPDAMPING", "", "text", "\"Off\""},
      {5, "GLOBALPROPMODE", "", "text", "\"Rigorous\""},
      {6, "MONSET", "", "set", "{}"},
      {7, "P_MAX", "", "double", "500.0"},
      {8, "P_MIN", "", "double", "1e-05"},
      {9, "T_MAX", "", "double", "9726.85"},
      {10, "T_MIN", "", "double", "-253.15"},
      {11, "FLASH.EQ_KEYCOMPSA_SET1", "INDEXSET0", "value", "{\"0\"}"},
      {12, "FLASH.POLYNRTL", "", "text", "\"Polymer\""},
      {13, "FLASH.PROPMODE", "", "text", "\"Rigorous\""},
      {14, "FLASH.FLASHBASIS", "", "text", "\"Equation\""},
      {15, "FLASH.RIGOR", "", "text", "\"FULL\""},
      {16, "FLASH.PROPDAMPING", "", "text", "\"Off\""},
      {17, "FLASH.FLASHSMOOTHTOL", "", "double", "1e-06"},
      {18, "FLASH.LLSTABILITYCHECK", "", "text", "\"On\""},
      {19, "FLASH.KEYCOMPS", "", "set", "{}"},
      {21, "T", "LOWER", "double", "-253.15"},
      {22, "T", "UPPER", "double", "9726.85"},
      {23, "P", "LOWER", "double", "1e-05"},
      {24, "P", "UPPER", "double", "500.0"},
      {25, "FLASH.VFR", "LOWER", "int", "-1"},
      {26, "FLASH.VFR", "UPPER", "int", "1001"},
  };
  // Each array loop records one number for its SPEC statements and the next number for its values.
  // For example, EFF1 records 27 as SPEC "4" for A, B and C, then 28 as 1.0 for A, B and C. EFF2
  // takes 29 and 30, and RESID takes 31 and 32.
  for (const auto& [number, array, value] : std::vector<std::tuple<int, std::string, std::string>>{
           {27, "EFF1", "1.0"}, {29, "EFF2", "1.0"}, {31, "RESID", "0.0"}}) {
    for (const char* c : {"A", "B", "C"})
      expected.push_back({number, "FLASH." + array + "(\"" + c + "\")", "SPEC", "spec", "4"});
    for (const char* c : {"A", "B", "C"})
      expected.push_back({number + 1, "FLASH." + array + "(\"" + c + "\")", "", "double", value});
  }
  expected.push_back({33, "FLASH.POLYMER", "", "set", "{}"});
  for (const char* c : {"A", "B", "C"})
    expected.push_back({34, std::string("FLASH.KPC(\"") + c + "\")", "LOWER", "int", "0"});
  for (const char* c : {"A", "B", "C"})
    expected.push_back({35, std::string("FLASH.KPC(\"") + c + "\")", "UPPER", "double", "1e+300"});
  expected.push_back({36, "FLASH.SEGMENTS", "", "set", "{}"});
  expected.push_back({37, "FLASH.TMOMC", "", "int", "0"});
  expected.push_back({38, "FLASH.TMOMC", "SPEC", "spec", "4"});
  // Statement 11 is recorded a second time, last in the round, with attribute INDEXSET1. One
  // number can therefore appear twice in a round, with the attribute telling the two passes apart.
  expected.push_back({11, "FLASH.EQ_KEYCOMPSA_SET1", "INDEXSET1", "value", "{\"0\"}"});
  EXPECT_EQ(Statements(run), expected);

  // What they leave: the holder's bounds set, its state untouched; the
  // flash's efficiencies, residues and third moment fixed; KEYCOMPSA's "0"
  // without a text of its own; KPC's bounds wider than its type's.
  const FourPhaseHolder& h = *run.holder;
  EXPECT_EQ(h.T.CurrentLower().AsReal(), -253.15);
  EXPECT_EQ(h.T.CurrentUpper().AsReal(), 9726.85);
  EXPECT_EQ(h.P.CurrentLower().AsReal(), 1e-05);
  EXPECT_EQ(h.P.CurrentUpper().AsReal(), 500.0);
  EXPECT_EQ(run.holder->X1("A").v(), 0.5);
  EXPECT_EQ(run.holder->XP("C").v(), 0.5);
  EQ_PROPS_FLASH4& f = *run.flash;
  EXPECT_EQ(run.flash->EFF2("B").CurrentSpec(), EQ_SpecType::Fixed);
  EXPECT_EQ(run.flash->RESID("C").v(), 0.0);
  EXPECT_EQ(f.TMOMC.CurrentSpec(), EQ_SpecType::Fixed);
  EXPECT_EQ(f.TMOMC.v(), 0.0);
  EXPECT_EQ(run.flash->KPC("A").CurrentLower().AsReal(), 0.0);
  EXPECT_EQ(run.flash->KPC("A").CurrentUpper().AsReal(), 1e+300);
  EXPECT_EQ(f.VFR.CurrentLower().AsReal(), -1.0);
  EXPECT_EQ(f.KEYCOMPSA.ElementCount(), 1);
  EXPECT_STREQ(run.flash->KEYCOMPSA("0").v(), "");
  // With the default left in place, MONSET's linked set is empty, matching statement 6's "{}".
  EXPECT_EQ(f.MONSET.LinkedParameter().v().SetSize(), 0);
}

TEST(Flash4Assignments, ChoicesThatReachTheStatements) {
  // A `present` entry must be found by number, target and attribute and then match in full. An
  // `absent` number must have no statement under any target.
  struct Case {
    const char* what;
    Flash4Inputs in;
    std::vector<Statement> present;
    std::vector<int> absent;
  };
  // "C,A" yields the index set {"0", "C", "A"}: "0" first, then the keys in the order given.
  Flash4Inputs keys = Flash4Case({"A", "B", "C"}, {}, "", {{"KEYCOMPS", "C,A"}});
  // "0" given as a key is not added a second time: the index set becomes {"0", "B"}.
  Flash4Inputs zero = Flash4Case({"A", "B", "C"}, {}, "", {{"KEYCOMPS", "0,B"}});
  Flash4Inputs options = Flash4Case({"A", "B", "C"}, {"B"});
  options.giveSegments = true;
  options.segments = {"S1", "S2"};
  const std::vector<Case> cases = {
      {"no components", Flash4Case({}), {{33, "FLASH.POLYMER", "", "set", "{}"}}, {20, 27, 28, 29, 30, 31, 32, 34, 35}},
      {"the global mode and basis changed by the flowsheet",
       Flash4Case({"A"}, {}, "", {{"GLOBALPROPMODE", "Local"}, {"GLOBALFLASHBASIS", "ProcedurePH"},
                                  {"GLOBALPROPDAMPING", "On"}, {"GLOBALFLASHSMOOTHTOL", "0.001"}}),
       {{13, "FLASH.PROPMODE", "", "text", "\"Local\""},
        {14, "FLASH.FLASHBASIS", "", "text", "\"ProcedurePH\""},
        {16, "FLASH.PROPDAMPING", "", "text", "\"On\""},
        {17, "FLASH.FLASHSMOOTHTOL", "", "double", "0.001"}},
       {20}},
      {"key components given by the user",
       keys,
       {{20, "FLASH.KEYCOMPSA(\"C\")", "", "text", "\"C\""},
        {11, "FLASH.EQ_KEYCOMPSA_SET1", "INDEXSET0", "value", "{\"0\", \"C\", \"A\"}"}},
       {}},
      {"\"0\" among the key components",
       zero,
       {{20, "FLASH.KEYCOMPSA(\"0\")", "", "text", "\"0\""},
        {11, "FLASH.EQ_KEYCOMPSA_SET1", "INDEXSET1", "value", "{\"0\", \"B\"}"}},
       {}},
      {"the component list's polymers and segments",
       options,
       {{33, "FLASH.POLYMER", "", "set", "{\"B\"}"}, {36, "FLASH.SEGMENTS", "", "set", "{\"S1\", \"S2\"}"}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Flash4Run run(c.in);
    const std::vector<Statement> statements = Statements(run);
    for (const Statement& s : c.present) {
      const Statement* found = nullptr;
      // A match is looked up by number, target and attribute only. The full equality below then
      // checks kind and value, so a wrong value shows as a mismatch rather than as a missing
      // statement.
      for (const Statement& r : statements)
        if (r.number == s.number && r.target == s.target && r.attribute == s.attribute) found = &r;
      // A missing statement ends the whole test, not just this case, because ASSERT returns from
      // the test body.
      ASSERT_NE(found, nullptr) << s.number << " " << s.target << "." << s.attribute;
      EXPECT_EQ(*found, s);
    }
    // Find is given no target, so a number fails this check if any target at all carries it.
    for (int number : c.absent) EXPECT_EQ(Find(statements, number), nullptr) << number;
  }

  // KEYCOMPSA follows the key components; "0" given as a key holds its text.
  Flash4Run withKeys(keys);
  // Three elements: "0" followed by the two given keys.
  EXPECT_EQ(withKeys.flash->KEYCOMPSA.ElementCount(), 3);
  EXPECT_STREQ(withKeys.flash->KEYCOMPSA("A").v(), "A");
  Flash4Run withZero(zero);
  // Two elements, because the given "0" merges with the "0" that is always present.
  EXPECT_EQ(withZero.flash->KEYCOMPSA.ElementCount(), 2);
  EXPECT_STREQ(withZero.flash->KEYCOMPSA("0").v(), "0");
  // The statement for "0" is recorded once, with the others of its loop.
  int zeros = 0;
  // Counts every statement aimed at KEYCOMPSA("0"). A result of 1 shows that the given "0" is not
  // assigned twice.
  for (const Statement& s : Statements(withZero)) zeros += s.target == "FLASH.KEYCOMPSA(\"0\")" ? 1 : 0;
  EXPECT_EQ(zeros, 1);
  // B's text shares number 20 with "0"'s, as one loop numbers all its elements alike.
  EXPECT_TRUE(Find(Statements(withZero), 20, "FLASH.KEYCOMPSA(\"B\")") != nullptr);
}

// The flowsheet's MONSET outlasts the flash's default by level; a user's
// own options outlast the statements that copy the globals.
TEST(Flash4Assignments, WhatOutlastsTheStatements) {
  // The user gives PROPDAMPING "On" while the global is "Off". The flash must keep "On" even
  // though statement 16 copies the global. PROPMODE "Local" is checked the same way against the
  // default global "Rigorous".
  Flash4Run run(Flash4Case({"A", "B", "C"}, {}, "C,A",
                           {{"PROPDAMPING", "On"}, {"GLOBALPROPDAMPING", "Off"}, {"PROPMODE", "Local"}}));
  EXPECT_TRUE(run.flash->MONSET.LinkedParameter().v().SameSet(EQ_StrSetValue("C\"A\"").Set()));
  EXPECT_STREQ(run.flash->PROPDAMPING.v(), "On");
  EXPECT_STREQ(run.flash->PROPMODE.v(), "Local");
}

}  // namespace
