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

// One round of the fixture (SaltFixtureStatements) and what it leaves.
TEST(EflashAssignments, TheFixturesStatements) {
  EflashRun run(SaltFixture());
  const std::vector<Assignment> expected = flashtest::SaltFixtureStatements();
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
