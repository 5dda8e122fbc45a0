// The liquid-liquid block's assignment statements, as the runtime records
// them: the key-component index set around the other statements, and what a
// user's model can change through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/equilibrium/equilibrium_support.h"

namespace {

using eqtest::Assigned;
using eqtest::Inputs;
using eqtest::Names;
using LleRun = eqtest::BlockRun<EQ_PROPS_LLE>;

// Drives the block with its default three components, A, B and C, and no sets given. The expected
// rows run through the statements in order; 16 is missing because no key component is given, and
// 33 does not run here.
TEST(LleAssignments, TheStatementsForThreeComponents) {
  LleRun run;
  // A third, written with the digits the runtime records, is the starting fraction each of the
  // three components gets in X1, X2 and Z.
  const std::string third = "0.3333333333333333";
  std::vector<Assigned> expected = {
      {1, "C_TO_K", "", "double", "273.15"},
      {2, "GLOBALFLASHBASIS", "", "text", "\"Equation\""},
      {3, "GLOBALFLASHSMOOTHTOL", "", "double", "1e-06"},
      {4, "GLOBALLLSTABILITYCHECK", "", "text", "\"On\""},
      {5, "GLOBALPROPMODE", "", "text", "\"Rigorous\""},
      {6, "P_MAX", "", "double", "500.0"},
      {7, "P_MIN", "", "double", "1e-05"},
      {8, "T_MAX", "", "double", "9726.85"},
      {9, "T_MIN", "", "double", "-253.15"},
      {10, "EQ_KEYCOMPSA_SET1", "INDEXSET0", "set", "{\"0\"}"},
      {11, "PROPMODE", "", "text", "\"Rigorous\""},
      {12, "FLASHBASIS", "", "text", "\"Equation\""},
      {13, "FLASHSMOOTHTOL", "", "double", "1e-06"},
      {14, "LLSTABILITYCHECK", "", "text", "\"On\""},
      {15, "KEYCOMPS", "", "set", "{}"},
      {17, "T", "LOWER", "double", "-253.15"},
      {18, "T", "UPPER", "double", "9726.85"},
      {19, "P", "LOWER", "double", "1e-05"},
      {20, "P", "UPPER", "double", "500.0"},
  };
  // Adds one row per component, in the order A, B, C, all with the same statement number. The
  // target is written as array("c"), the same form the report uses for an element's path.
  auto each = [&](int number, const std::string& array, const std::string& attribute, const std::string& kind,
                  const std::string& value) {
    for (const char* c : {"A", "B", "C"})
      expected.push_back({number, array + "(\"" + c + "\")", attribute, kind, value});
  };
  each(21, "X1", "", "double", third);
  each(22, "X2", "", "double", third);
  each(23, "Z", "", "double", third);
  // EFF takes two statements: 24 fixes each element's spec, and 25 gives each element the value
  // 1.0.
  each(24, "EFF", "SPEC", "spec", "4");
  each(25, "EFF", "", "double", "1.0");
  each(26, "KLL_A", "SPEC", "spec", "4");
  each(27, "KLL_B", "SPEC", "spec", "4");
  each(28, "KLL_C", "SPEC", "spec", "4");
  each(29, "KLL_D", "SPEC", "spec", "4");
  each(30, "MWC", "SPEC", "spec", "4");
  each(31, "VLSTDC", "SPEC", "spec", "4");
  // Statement 32 runs once, after every per-component statement.
  expected.push_back({32, "POLYMERPROP", "", "text", "\"No\""});
  // The index set's second filling closes the pass.
  expected.push_back({10, "EQ_KEYCOMPSA_SET1", "INDEXSET1", "set", "{\"0\"}"});
  // The vectors are compared in order and in full, so a moved, added or missing row fails the
  // test.
  EXPECT_EQ(eqtest::AssignmentsOf(run.report), expected);
  // Every recorded assignment carries the same level, including the closing refill of the index
  // set.
  for (const host::Report::Assignment& a : run.report.assignments) EXPECT_EQ(a.level, 16777216u) << a.target;

  // A fresh block's options, and the given values it leaves to the user.
  EQ_PROPS_LLE& b = *run.flash;
  EXPECT_STREQ(b.LLSTABILITYCHECK.v(), "On");
  EXPECT_STREQ(b.KLLSPEC.v(), "Property method");
  EXPECT_STREQ(b.KLLBASIS.v(), "Mole");
  EXPECT_STREQ(b.LIQIDMETHOD.v(), "Density");
  // Every element of the seven arrays in the report must hold the spec that statements 24 and 26
  // to 31 wrote.
  for (const host::Report::Member& m : run.report.members)
    for (const char* array : {"EFF(", "KLL_A(", "KLL_B(", "KLL_C(", "KLL_D(", "MWC(", "VLSTDC("})
      if (m.path.rfind(array, 0) == 0) {
        EXPECT_EQ(m.spec, 4) << m.path;
      }
  // This is the value statement 25 wrote for one element, read back from the block itself.
  EXPECT_EQ(b.EFF("B").v(), 1.0);
}

// The keys are given as B then A, against component order, so the test can see whose order the
// index set follows.
TEST(LleAssignments, KeyComponentsFillTheIndexSetAndTheirTexts) {
  Inputs in;
  in.components = {"A", "B"};
  in.sets = {{"KEYCOMPS", "B,A"}};
  LleRun run(in);
  const std::vector<Assigned> assigned = eqtest::AssignmentsOf(run.report);
  // When no row matches, this returns a value-initialized Assigned (number 0, empty strings),
  // which then fails the equality checks below.
  auto find = [&](int number, const std::string& target) {
    for (const Assigned& a : assigned)
      if (a.number == number && a.target == target) return a;
    return Assigned{};
  };
  // The user's keys outlast statement 15; 16 writes each key's text.
  for (const host::Report::Assignment& a : run.report.assignments)
    if (a.number == 15) {
      // Statement 15 still appears in the record, but it is marked unapplied because the user's
      // KEYCOMPS stands.
      EXPECT_FALSE(a.applied);
    }
  EXPECT_EQ(find(16, "KEYCOMPSA(\"B\")"), (Assigned{16, "KEYCOMPSA(\"B\")", "", "text", "\"B\""}));
  EXPECT_EQ(find(16, "KEYCOMPSA(\"A\")"), (Assigned{16, "KEYCOMPSA(\"A\")", "", "text", "\"A\""}));
  // The index set keeps "0" first, then the keys in the user's order: B, A.
  EXPECT_EQ(find(10, "EQ_KEYCOMPSA_SET1").value, "{\"0\", \"B\", \"A\"}");
  EXPECT_STREQ(run.flash->KEYCOMPSA("A").v(), "A");
  EXPECT_STREQ(run.flash->KEYCOMPSA("B").v(), "B");
  // The "0" element gets no text, because statement 16 writes only the user's keys.
  EXPECT_STREQ(run.flash->KEYCOMPSA("0").v(), "");
  int keyTexts = 0;
  for (const Assigned& a : assigned) keyTexts += a.number == 16;
  // Exactly one statement-16 row per key, two in all.
  EXPECT_EQ(keyTexts, 2);
}

TEST(LleAssignments, WhatUsersChangeThroughThem) {
  struct Case {
    const char* what;
    int components;
    std::vector<std::pair<std::string, std::string>> sets;
    std::vector<int> absent, present;
    const char* propmode;
    const char* stability;
  };
  // Each case names the statements that must not appear and those that must, then the PROPMODE and
  // LLSTABILITYCHECK the block ends with.
  const std::vector<Case> cases = {
      // No component: nothing divided, nothing fixed per component.
      {"no component", 0, {}, {16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33}, {15, 17, 20, 32}, "Rigorous", "On"},
      {"global local mode and stability off",
       1,
       {{"GLOBALPROPMODE", "Local"}, {"GLOBALLLSTABILITYCHECK", "Off"}},
       {33},
       {21, 31},
       "Local",
       "Off"},
      // A "Yes" in any case stands after 32 and makes the properties rigorous.
      {"polymer", 1, {{"POLYMERPROP", "yes"}, {"GLOBALPROPMODE", "Local"}}, {}, {33}, "Rigorous", "On"},
      {"polymer off", 1, {{"POLYMERPROP", "No"}, {"GLOBALPROPMODE", "Local"}}, {33}, {}, "Local", "On"},
      // The user's mode outlasts 33.
      {"polymer, user's local mode", 1, {{"POLYMERPROP", "Yes"}, {"PROPMODE", "Local"}}, {}, {33}, "Local", "On"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Inputs in;
    // Components(n) gives a list of n components, so the first case runs with none at all.
    in.components = flashtest::Components(c.components);
    in.sets = c.sets;
    LleRun run(in);
    // NumbersOf merges runs of the same number into one entry; only whether a number appears is
    // checked here.
    const std::vector<int> numbers = eqtest::NumbersOf(eqtest::AssignmentsOf(run.report));
    for (int n : c.absent) EXPECT_EQ(std::count(numbers.begin(), numbers.end(), n), 0) << n;
    for (int n : c.present) EXPECT_NE(std::count(numbers.begin(), numbers.end(), n), 0) << n;
    EXPECT_STREQ(run.flash->PROPMODE.v(), c.propmode);
    EXPECT_STREQ(run.flash->LLSTABILITYCHECK.v(), c.stability);
  }
}

}  // namespace
