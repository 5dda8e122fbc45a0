// The electrolyte flash's assignment statements as the runtime records them:
// the chemistry binding, start values and bounds, the own reaction sets, the
// salts' start values and the extents.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/flash/eflash_support.h"
#include "tests/support/adopt.h"
#include "tests/support/flowsheet_structure.h"

namespace {

using flashtest::Assignment;
using flashtest::EflashRun;
using flashtest::Inputs;
using flashtest::NamingC1;
using flashtest::OwnAssignments;
using flashtest::SaltFixture;
using Names = std::vector<std::string>;

std::string Element(const std::string& array, const std::string& c) { return array + "(\"" + c + "\")"; }

// One round of the fixture: the links' defaults, then the one pass; each
// loop one number for all its elements; the own sets rebuilt reaction by
// reaction; the salts component by component.
TEST(EflashAssignments, TheFixturesStatements) {
  EflashRun run(SaltFixture());
  const Names c = {"A", "S", "P", "M"};
  std::vector<Assignment> expected = {
      {1, "GLOBALFLASHBASIS", "", "text", "\"Equation\""},
      {2, "GLOBALFLASHSMOOTHTOL", "", "double", "1e-06"},
      {3, "P_MAX", "", "double", "500.0"},
      {4, "P_MIN", "", "double", "1e-05"},
      {5, "T_MAX", "", "double", "9726.85"},
      {6, "T_MIN", "", "double", "-253.15"},
      {7, "CHEMISTRYNAME", "", "text", "\"\""},
      {8, "CHEM", "", "text", "\"C1\""},
      {9, "NRXN", "", "set", "{}"},
      {10, "NSRXN", "", "set", "{}"},
      {11, "FLASHSMOOTHTOL", "", "double", "1e-06"},
      {12, "EFFTYPE", "", "text", "\"Vaporization\""},
      {13, "FLASHBASIS", "", "text", "\"Equation\""},
      {14, "METHOD", "VALID", "set", "{\"Log\", \"NoLog\"}"},
      {15, "METHOD", "", "text", "\"NoLog\""},
      {16, "T_25", "", "int", "25"},
      {17, "P_1", "", "double", "1.01325"},
      {18, "APPROXSOLIDDEN", "", "text", "\"No\""},
      {19, "ENTROPYCALCULATION", "", "text", "\"No\""},
      {20, "MATERIALBALANCE", "", "text", "\"No\""},
      {21, "ENERGYBALANCE", "", "text", "\"No\""},
      {22, "FF", "", "double", "1.0"},
      {23, "LSF", "", "double", "1.0"},
  };
  const auto each = [&](int number, const std::string& array, const std::string& attribute, const std::string& kind,
                        const std::string& value) {
    for (const std::string& name : c) expected.push_back({number, Element(array, name), attribute, kind, value});
  };
  each(24, "XS", "", "double", "0.25");
  expected.push_back({25, "LF", "", "double", "1.0"});
  each(26, "X", "", "double", "0.25");
  each(27, "XT", "", "double", "0.25");
  each(28, "XLOG", "", "double", "-1.3862943611198906");
  expected.push_back({29, "VF", "", "double", "1.0"});
  expected.push_back({30, "VFR", "LOWER", "int", "-1"});
  expected.push_back({31, "VFR", "UPPER", "int", "2"});
  expected.push_back({32, "TF", "", "double", "1.0"});
  // The salt arrays over the chemistry's salt reactions {1, 3}.
  int number = 33;
  for (const char* array : {"SF", "SFACTOR"})
    for (const auto& [attribute, value] : std::vector<std::pair<std::string, std::string>>{
             {"LOWER", "0.0"}, {"UPPER", "1.0"}, {"", "0.0"}}) {
      for (const char* i : {"1", "3"})
        expected.push_back({number, std::string(array) + "(" + i + ")", attribute, "double", value});
      ++number;
    }
  for (const auto& [variable, start] : std::vector<std::pair<std::string, std::string>>{
           {"VF1", "0.5"}, {"LF1", "0.5"}, {"VFACTOR", "0.0"}, {"LFACTOR", "0.0"}}) {
    expected.push_back({number++, variable, "LOWER", "double", "0.0"});
    expected.push_back({number++, variable, "UPPER", "double", "1.0"});
    expected.push_back({number++, variable, "", "double", start});
  }
  expected.push_back({51, "ZFACTOR", "", "double", "1.0"});
  each(52, "GEN", "", "double", "0.0");
  each(53, "KVLE", "SPEC", "spec", "4");
  each(54, "KVLE", "", "double", "1.0");
  each(55, "EFF", "SPEC", "spec", "4");
  each(56, "EFF", "", "double", "1.0");
  each(57, "YIN", "", "double", "0.25");
  each(58, "RESID", "SPEC", "spec", "4");
  each(59, "RESID", "", "double", "0.0");
  expected.push_back({60, "KTOL", "", "double", "1e-30"});
  // Over the chemistry's reactions {1, 2, 3}.
  for (const char* i : {"1", "2", "3"}) expected.push_back({61, std::string("EQRESID(") + i + ")", "SPEC", "spec", "4"});
  for (const char* i : {"1", "2", "3"}) expected.push_back({62, std::string("EQRESID(") + i + ")", "", "double", "0.0"});
  for (const char* i : {"1", "2", "3"}) expected.push_back({63, std::string("EXT(") + i + ")", "", "double", "0.0"});
  expected.insert(expected.end(), {
                                      {64, "T", "LOWER", "double", "-253.15"},
                                      {65, "T", "UPPER", "double", "9726.85"},
                                      {66, "P", "LOWER", "double", "1e-05"},
                                      {67, "P", "UPPER", "double", "500.0"},
                                      {68, "PT", "", "double", "1.0"},
                                      {69, "PT", "LOWER", "double", "1e-05"},
                                      {70, "PT", "UPPER", "double", "500.0"},
                                      // 1 and 2 have their species here, 3 lacks Q.
                                      {71, "NRXN", "", "set", "{1}"},
                                      {73, "NSRXN", "", "set", "{1}"},
                                      {71, "NRXN", "", "set", "{1, 2}"},
                                      {72, "NRXN", "", "set", "{1, 2}"},
                                      {74, "NSRXN", "", "set", "{1}"},
                                      // X(P) X(M) over P1(1); P2(1) is empty.
                                      {75, "XIONPROD(1)", "", "double", "0.0625"},
                                      {83, "W(1, \"A\")", "", "double", "0.0"},
                                      {76, "X(\"S\")", "", "double", "0.0"},
                                      {77, "Y(\"S\")", "", "double", "0.0"},
                                      {78, "W(1, \"S\")", "", "double", "1.0"},
                                      {79, "XSALT(1)", "", "double", "0.25"},
                                      {80, "SFACTOR(1)", "", "int", "0"},
                                      {77, "Y(\"P\")", "", "double", "0.0"},
                                      {83, "W(1, \"P\")", "", "double", "0.0"},
                                      {77, "Y(\"M\")", "", "double", "0.0"},
                                      {83, "W(1, \"M\")", "", "double", "0.0"},
                                      // A takes part in reaction 2 alone: GEN(A) / -1.
                                      {84, "EXT(2)", "", "double", "-0.0"},
                                  });
  EXPECT_EQ(OwnAssignments(run), expected);
  EXPECT_EQ(run.session.recorder().warnings, Names{});

  // What they leave: the own sets, the salt phase of reaction 1 holding S
  // alone, and the salt arrays over both of the chemistry's salt reactions.
  EQ_PROPS_EFLASH& f = *run.flash;
  EXPECT_TRUE(f.NRXN.v().SameSet(EQ_SetValue(SUValue::IntegerSet() += 1).Set() += 2));
  EXPECT_EQ(f.NSRXN.v().SetSize(), 1);
  EXPECT_EQ(f.NSRXN.v().Integer(0), 1);
  EXPECT_EQ(f.W.ElementCount(), 8);
  EXPECT_EQ(f.XIONPROD.ElementCount(), 2);
  EXPECT_EQ(f.EXT.ElementCount(), 3);
  EXPECT_EQ(f.X("S").v(), 0.0);
  EXPECT_EQ(f.X("P").v(), 0.25);
}

// A user's generation outlasts statement 52 and gives reaction 2's extent.
TEST(EflashAssignments, AnExtentFromTheGeneration) {
  Inputs in = SaltFixture();
  in.sets.push_back({"GEN(\"A\")", "0.5"});
  EflashRun run(in);
  const std::vector<Assignment> assignments = OwnAssignments(run);
  const Assignment* extent = flashtest::Find(assignments, 84);
  ASSERT_NE(extent, nullptr);
  EXPECT_EQ(*extent, (Assignment{84, "EXT(2)", "", "double", "-0.5"}));
  EXPECT_EQ(run.flash->EXT(2).v(), -0.5);
}

// The slack of salt reaction 1 from the user's fractions: above 1e-05 of
// salt it starts at 0; else below an ion product of 1e-10 at 1; else 0.1.
// Both limits are strict.
TEST(EflashAssignments, TheSaltSlackFromTheFractions) {
  struct Case {
    const char* xs;
    const char* xp;
    const char* xm;
    double ionProduct;
    const char* kind;
    const char* value;
    int number;
  };
  for (const Case& c : {Case{"1e-05", "0.25", "0.25", 0.0625, "double", "0.1", 82},
                        Case{"1e-06", "1e-10", "1.0", 1e-10, "double", "0.1", 82},
                        Case{"1e-06", "1e-10", "0.5", 5e-11, "int", "1", 81},
                        Case{"2e-05", "1e-10", "0.5", 5e-11, "int", "0", 80}}) {
    SCOPED_TRACE(std::string(c.xs) + ", " + c.xp + ", " + c.xm);
    Inputs in = SaltFixture();
    in.sets.insert(in.sets.end(), {{"XS(\"S\")", c.xs}, {"X(\"P\")", c.xp}, {"X(\"M\")", c.xm}});
    EflashRun run(in);
    EXPECT_EQ(run.flash->XIONPROD(1).v(), c.ionProduct);
    const std::vector<Assignment> assignments = OwnAssignments(run);
    const Assignment* slack = flashtest::Find(assignments, c.number);
    ASSERT_NE(slack, nullptr);
    EXPECT_EQ(*slack, (Assignment{c.number, "SFACTOR(1)", "", c.kind, c.value}));
    for (int other : {80, 81, 82}) {
      if (other != c.number) {
        EXPECT_EQ(flashtest::Find(assignments, other), nullptr) << other;
      }
    }
  }
}

// Statement 84 runs with the reactions on ("YES" in any case) and a
// liquid; a component in one reaction alone sets that reaction's extent.
TEST(EflashAssignments, WhenTheExtentsStart) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> sets;
    bool extent;
  };
  for (const Case& c : {Case{"yes", {{"TCRXNS", "yes"}}, true}, Case{"No", {{"TCRXNS", "No"}}, false},
                        Case{"Vapor-Only", {{"VALIDPHASES", "Vapor-Only"}}, false},
                        Case{"Liquid-Only", {{"VALIDPHASES", "Liquid-Only"}}, true}}) {
    SCOPED_TRACE(c.what);
    Inputs in = SaltFixture();
    in.sets.insert(in.sets.end(), c.sets.begin(), c.sets.end());
    in.sets.push_back({"GEN(\"A\")", "0.5"});
    EflashRun run(in);
    EXPECT_EQ(flashtest::Find(OwnAssignments(run), 84) != nullptr, c.extent);
    EXPECT_EQ(run.flash->EXT(2).v(), c.extent ? -0.5 : 0.0);
  }
}

// Two components that take part only in reaction 2 both set its extent, the
// later in the component order last; a zero coefficient gives no finite
// start: no row, and the extent keeps its 0.0.
TEST(EflashAssignments, ExtentsOfOneReactionsComponents) {
  const flashtests::Chemistry both =
      flashtests::Chemistry().Reaction(2, "Equil").Reactant(2, "A", "-1").Product(2, "B", "2");
  Inputs in = NamingC1(both, {"A", "B"}, {"A", "B"});
  in.sets.insert(in.sets.end(), {{"GEN(\"A\")", "0.5"}, {"GEN(\"B\")", "0.25"}});
  EflashRun run(in);
  std::vector<Assignment> extents;
  for (const Assignment& a : OwnAssignments(run))
    if (a.number == 84) extents.push_back(a);
  EXPECT_EQ(extents, (std::vector<Assignment>{{84, "EXT(2)", "", "double", "-0.5"},
                                              {84, "EXT(2)", "", "double", "0.125"}}));
  EXPECT_EQ(run.flash->EXT(2).v(), 0.125);

  for (const char* generation : {"0.5", "0.0"}) {
    SCOPED_TRACE(generation);
    const flashtests::Chemistry zero = flashtests::Chemistry().Reaction(2, "Equil").Reactant(2, "A", "0");
    Inputs alone = NamingC1(zero, {"A", "B"}, {"A", "B"});
    alone.sets.push_back({"GEN(\"A\")", generation});
    EflashRun zeroRun(alone);
    EXPECT_EQ(flashtest::Find(OwnAssignments(zeroRun), 84), nullptr);
    EXPECT_EQ(zeroRun.flash->EXT(2).v(), 0.0);
    EXPECT_EQ(zeroRun.session.recorder().warnings, Names{});
  }
}

// The user's or holder's chemistry name outlasts statement 7, and so does a
// name the user gives CHEM itself; binding never renames the chemistry.
TEST(EflashAssignments, TheChemistryThatIsReached) {
  {
    EflashRun run(SaltFixture());
    EQ_CHEMISTRY* c1 = flashtest::C1Of(run.session);
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(&*run.flash->CHEM, c1);
    EXPECT_STREQ(run.flash->CHEMISTRYNAME.v(), "C1");
    EXPECT_EQ(run.flash->CHEM.Unnamed(), nullptr);
  }
  {
    Inputs in = SaltFixture();
    in.sets = {{"CHEM", "C1"}};
    EflashRun run(in);
    EQ_CHEMISTRY* c1 = flashtest::C1Of(run.session);
    EXPECT_EQ(&*run.flash->CHEM, c1);
    EXPECT_STREQ(run.flash->CHEMISTRYNAME.v(), "");
    EXPECT_EQ(run.session.recorder().structures().size(), 1u);
    EXPECT_EQ(run.flash->NRXN.v().SetSize(), 2);
  }
  {
    // Naming nothing: the empty chemistry over the flash's own list.
    EflashRun run;
    ASSERT_NE(run.flash->CHEM.Unnamed(), nullptr);
    EXPECT_EQ(&*run.flash->CHEM, run.flash->CHEM.Unnamed());
    EXPECT_EQ((*run.flash->CHEM).CTYPE.ElementCount(), 3);
    EXPECT_EQ(run.flash->NRXN.v().SetSize(), 0);
    EXPECT_EQ(run.flash->W.ElementCount(), 0);
    EXPECT_STREQ(run.flash->METHOD.v(), "NoLog");
    EXPECT_EQ(run.session.recorder().warnings, Names{});
  }
}

TEST(EflashAssignments, AChemistryOfAnotherKindIsAnError) {
  host::ModelLibrary library;
  host::Session session;
  testsupport::AdoptNew<EQ_PROPS_EFLASH>(session, "PROPS_EFLASH");
  ASSERT_TRUE(session.SetComponents("", {"A", "B"}));
  ASSERT_NE(testsupport::RegisterStructure<EQ_ModelType>(library, session, "VEXRXNCFG", "C1"), nullptr);
  ASSERT_TRUE(session.Set("CHEMISTRYNAME", "C1"));
  EXPECT_FALSE(session.Drive());
  const Names& errors = session.recorder().errors;
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("CHEM: the global structure C1 is not of the kind it refers to"), std::string::npos)
      << errors[0];
}

// A reactant that is no component of the chemistry: its elements are made
// with warnings naming the arrays and the name; the flash leaves the
// reaction out.
TEST(EflashAssignments, AReactantThatIsNoComponent) {
  flashtests::Chemistry chemistry = flashtest::SaltChemistry();
  chemistry.Set("REAC(1)", "X");
  EflashRun run(NamingC1(chemistry, {"A", "S", "P", "M", "Q"}, {"A", "S", "P", "M"}));
  Names expected;
  for (const char* array : {"STOIC", "R1ARRAY", "R2ARRAY"})
    expected.push_back(std::string("C1: array ") + array + " has element (1, \"X\") outside its index sets");
  EXPECT_EQ(run.session.recorder().warnings, expected);
  EXPECT_EQ(run.flash->NRXN.v().SetSize(), 1);
  EXPECT_EQ(run.flash->NRXN.v().Integer(0), 2);
  EXPECT_EQ(run.flash->NSRXN.v().SetSize(), 0);
}

// No components: every reaction lacks its species, nothing is divided, and
// nothing lies outside its sets.
TEST(EflashAssignments, NoComponents) {
  EflashRun run(NamingC1(flashtest::SaltChemistry(), {"A", "S", "P", "M", "Q"}, {}));
  const std::vector<Assignment> assignments = OwnAssignments(run);
  for (int number : {24, 26, 27, 28, 71, 73, 75, 76, 77, 78, 83, 84})
    EXPECT_EQ(flashtest::Find(assignments, number), nullptr) << number;
  EXPECT_NE(flashtest::Find(assignments, 72), nullptr);
  EXPECT_NE(flashtest::Find(assignments, 74), nullptr);
  EXPECT_EQ(run.flash->NRXN.v().SetSize(), 0);
  EXPECT_EQ(run.flash->NSRXN.v().SetSize(), 0);
  EXPECT_EQ(run.flash->W.ElementCount(), 0);
  EXPECT_EQ(run.flash->EXT.ElementCount(), 3);
  EXPECT_EQ(run.session.recorder().warnings, Names{});
}

}  // namespace
