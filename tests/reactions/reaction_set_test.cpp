// A reaction set over its unions: each reaction's kind, subclass and relevant
// components, the active phases, the automatic reverse exponents, the
// component list, and bad tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reactions/vexrxncfg.h"
#include "tests/reactions/reaction_set.h"
#include "tests/reactions/support.h"
#include "tests/support/held_model.h"

namespace {

using reactiontests::ReactionSet;
using reactiontests::Row;

// A reaction set driven as the model of a session.
struct DrivenSet {
  // Declared before session, so the library is built first and, by member order, destroyed after
  // the session.
  host::ModelLibrary library;
  host::Session session;
  // Stays null when Create fails or the root is not an EQ_VEXRXNCFG; this pointer is the
  // constructor's only sign of that.
  EQ_VEXRXNCFG* cfg = nullptr;
  // Builds the set in four steps: create the root, cast it, fill it, then drive once. Fill's
  // result is ignored, so a path the session refuses shows up only in the recorder. Components
  // default to A, B and C.
  explicit DrivenSet(const ReactionSet& input, const std::vector<std::string>& components = {"A", "B", "C"}) {
    // Returns early with cfg null and nothing filled or driven.
    if (!session.Create(library, "VEXRXNCFG")) return;
    cfg = dynamic_cast<EQ_VEXRXNCFG*>(session.root());
    // Gives the components first, then Values() in its order: names, counts, numbered lists,
    // stoichiometry blocks, then every Set() in the order given. A later Set() on the same path
    // comes after the generated value.
    input.Fill(session, components);
    // Runs the assignments; errors and warnings go to the session's recorder, which errors()
    // reads.
    session.Drive();
  }
  // Returns the recorder's list by reference, so it also shows errors from any later Drive() on
  // this session.
  const std::vector<std::string>& errors() const { return session.recorder().errors; }
  // Looks a reaction's union up by name in RXNPARAM; cfg must be non-null.
  EQ_VEXRXNPARAMUNION& reaction(const char* name) { return cfg->RXNPARAM(name); }
};

// Copies a set's elements by index, 0 to SetSize() - 1, so the result keeps the set's order. Tests
// compare these vectors whole, so {"Liquid", "Vapor"} and {"Vapor", "Liquid"} differ.
std::vector<std::string> Texts(const SUValue& set) {
  std::vector<std::string> out;
  for (int k = 0; k < set.SetSize(); ++k) out.push_back(set.Element(k));
  return out;
}
using Names = std::vector<std::string>;

// ------------------------------------------------------ relevant components

struct ComponentsCase {
  // Used only as the printed value and as the instance name, so each label must be unique and a
  // valid test name.
  const char* label;
  // The reaction set to drive with components A, B and C.
  ReactionSet input;
  // Reactions to check, each with its RXNCOMPS in the exact order expected; a reaction left out is
  // not checked.
  std::vector<std::pair<const char*, Names>> expected;  // reaction, RXNCOMPS
};
// gtest prints only the label for a failing case, not the whole ReactionSet.
void PrintTo(const ComponentsCase& c, std::ostream* os) { *os << c.label; }

class RelevantComponents : public testing::TestWithParam<ComponentsCase> {};

// Drives the case's set, requires no errors, then compares each listed reaction's relevant
// components in order.
TEST_P(RelevantComponents, OfEachReaction) {
  DrivenSet d(GetParam().input);
  // Stops here before reaction() would dereference a null cfg.
  ASSERT_NE(d.cfg, nullptr);
  EXPECT_EQ(d.errors(), Names{});
  // The reaction name streamed after each check names the reaction that failed.
  for (const auto& [reaction, expected] : GetParam().expected)
    EXPECT_EQ(Texts(d.reaction(reaction).RXNCOMPS.v()), expected) << reaction;
}

// The cases expect reactants first, then products, then the active and reverse components, and
// then the adsorption-term components, each component once. For example, R1 of the first case
// gives A, B, then C, with A from ACTIVECOMPS not repeated. The LHHW terms come from the
// reaction's own union. The GLHHW terms come from CLSPARAM of the reaction's class: R1 takes A
// from class 1 and R2 takes B from class 2. Lower-case kinds give the same results as the
// capitalised ones.
INSTANTIATE_TEST_SUITE_P(
    Reactions, RelevantComponents,
    testing::Values(
        ComponentsCase{"PowerLawAndEquil",
                       ReactionSet()
                           .Class("PowerLaw")
                           .Class("Equil")
                           .Reaction("R1", 1)
                           .Reaction("R2", 2)
                           .Of("R1", "REACTANTS", "A")
                           .Of("R1", "PRODUCTS", "B")
                           .Of("R1", "ACTIVECOMPS", "A")
                           .Of("R1", "ACTIVECOMPSREV", "C")
                           .Of("R2", "REACTANTS", "B")
                           .Of("R2", "PRODUCTS", "C")
                           .Of("R2", "ACTIVECOMPSREV", "A"),
                       {{"R1", {"A", "B", "C"}}, {"R2", {"B", "C", "A"}}}},
        ComponentsCase{"LhhwTermsAddEachComponentOnce",
                       ReactionSet()
                           .Class("LHHW")
                           .Reaction("R1", 1)
                           .Of("R1", "REACTANTS", "C")
                           .Of("R1", "LHHW(1).NADSTERM", "2")
                           .Of("R1", "LHHW(1).ADSPARAM(1).ACTIVECOMPS", "A")
                           .Of("R1", "LHHW(1).ADSPARAM(2).ACTIVECOMPS", "A,B"),
                       {{"R1", {"C", "A", "B"}}}},
        ComponentsCase{"EachGlhhwReactionTakesItsOwnClass",
                       ReactionSet()
                           .Class("GLHHW")
                           .Class("GLHHW")
                           .Reaction("R1", 1)
                           .Reaction("R2", 2)
                           .Of("R1", "REACTANTS", "C")
                           .Of("R2", "REACTANTS", "C")
                           .Set("CLSPARAM(1).GLHHW(1).ADSPARAM(1).ACTIVECOMPS", "A")
                           .Set("CLSPARAM(2).GLHHW(1).ADSPARAM(1).ACTIVECOMPS", "B"),
                       {{"R1", {"C", "A"}}, {"R2", {"C", "B"}}}},
        // The user's kind survives the set's; no class of that kind: kept.
        ComponentsCase{"GlhhwWithoutAGlhhwClassKeepsItsComponents",
                       ReactionSet()
                           .Class("PowerLaw")
                           .Reaction("R1", 1)
                           .Of("R1", "RXNCLASS", "GLHHW")
                           .Of("R1", "REACTANTS", "A"),
                       {{"R1", {}}}},
        ComponentsCase{"LhhwWithoutTermsIsItsOwnComponentsAlone",
                       ReactionSet()
                           .Class("LHHW")
                           .Reaction("R1", 1)
                           .Of("R1", "REACTANTS", "B")
                           .Of("R1", "PRODUCTS", "A")
                           .Of("R1", "LHHW(1).NADSTERM", "0"),
                       {{"R1", {"B", "A"}}}},
        ComponentsCase{"KindsInLowerCase",
                       ReactionSet()
                           .Class("lhhw")
                           .Class("powerlaw")
                           .Class("glhhw")
                           .Reaction("R1", 1)
                           .Reaction("R2", 2)
                           .Reaction("R3", 3)
                           .Of("R1", "REACTANTS", "A")
                           .Of("R1", "LHHW(1).ADSPARAM(1).ACTIVECOMPS", "B")
                           .Of("R2", "PRODUCTS", "C")
                           .Of("R3", "REACTANTS", "B")
                           .Set("CLSPARAM(3).GLHHW(1).ADSPARAM(1).ACTIVECOMPS", "A"),
                       {{"R1", {"A", "B"}}, {"R2", {"C"}}, {"R3", {"B", "A"}}}}),
    [](const testing::TestParamInfo<ComponentsCase>& info) { return std::string(info.param.label); });

// ------------------------------------------------------------------- phases

TEST(ReactionSetPhases, ActivePhasesAreThoseOfTheReactions) {
  // R1 and R2 are in the liquid and R3 in the vapour. The expected phases keep the order of first
  // appearance and drop the repeated Liquid.
  DrivenSet d(ReactionSet()
                  .Class("PowerLaw")
                  .Reaction("R1", 1)
                  .Reaction("R2", 1)
                  .Reaction("R3", 1)
                  .Of("R1", "PHASE", "Liquid")
                  .Of("R2", "PHASE", "Liquid")
                  .Of("R3", "PHASE", "Vapor"));
  EXPECT_EQ(d.errors(), Names{});
  // CSTOICH has one block per phase and component: 2 phases × 3 components = 6 blocks.
  EXPECT_EQ(Texts(d.cfg->ACTIVEPHASE.v()), (Names{"Liquid", "Vapor"}));
  // The stoichiometry follows the new phases.
  EXPECT_EQ(d.cfg->CSTOICH.ElementCount(), 6);
}

// R1 gives no phase, and the user's ACTIVEPHASE of Liquid is the only phase value.
TEST(ReactionSetPhases, AUsersActivePhasesStay) {
  DrivenSet d(ReactionSet().Class("PowerLaw").Reaction("R1", 1).Set("ACTIVEPHASE", "Liquid"));
  EXPECT_EQ(d.errors(), Names{});
  EXPECT_EQ(Texts(d.cfg->ACTIVEPHASE.v()), Names{"Liquid"});
  // RowsOf lists each driven statement row with its number, target, value and whether it was
  // applied.
  const std::vector<Row> rows = reactiontests::Driven::RowsOf(d.session);
  const auto eight = std::find_if(rows.begin(), rows.end(), [](const Row& r) { return r.target == "ACTIVEPHASE"; });
  ASSERT_NE(eight, rows.end());
  // Statement 8 is the set's ACTIVEPHASE statement, the row every-row test shows as "8
  // ACTIVEPHASE". It runs but is not applied, which is why the user's Liquid stays.
  EXPECT_EQ(eight->number, 8);
  EXPECT_FALSE(eight->applied);
}

// The unions reach the set's own phases and property option.
TEST(ReactionSetPhases, EachUnionReachesTheSetsPhasesAndPropertyOption) {
  // An Equil reaction in the liquid whose own KEQMETHOD differs from the set's PROPOPTION.
  DrivenSet d(ReactionSet()
                  .Class("Equil")
                  .Reaction("R1", 1)
                  .Of("R1", "PHASE", "Liquid")
                  .Of("R1", "KEQMETHOD", "Rigorous")
                  .Set("PROPOPTION", "Simple"));
  EXPECT_EQ(d.errors(), Names{});
  EQ_VEXRXNPARAMUNION& r = d.reaction("R1");
  // Both references must be bound before the dereferences below.
  ASSERT_TRUE(r.ACTIVEPHASE.Resolved());
  ASSERT_TRUE(r.PROPOPTION.Resolved());
  // Compares addresses: the union reaches the set's own ACTIVEPHASE object, not a copy of it.
  EXPECT_EQ(&*r.ACTIVEPHASE, &d.cfg->ACTIVEPHASE);
  EXPECT_EQ(Texts((*r.ACTIVEPHASE).v()), Names{"Liquid"});
  EXPECT_STREQ((*r.PROPOPTION).v(), "Simple");
  // "Simple" asks for the equilibrium-constant coefficients although the
  // reaction's method is "Rigorous".
  EXPECT_EQ(r.KEQCOEF.ElementCount(), 4);
  EXPECT_EQ(r.DTEQ.ElementCount(), 1);
}

// No reactions: no phases, and nothing over the reactions.
TEST(ReactionSetPhases, AnEmptySetHasNoPhases) {
  // Braces, not parentheses: `DrivenSet empty(ReactionSet())` would declare a function.
  DrivenSet empty{ReactionSet()};
  EXPECT_EQ(empty.errors(), Names{});
  EXPECT_EQ(Texts(empty.cfg->ACTIVEPHASE.v()), Names{});
  // With no phases and no components, CSTOICH has no blocks; with no reactions, RXNPARAM has no
  // unions.
  EXPECT_EQ(empty.cfg->CSTOICH.ElementCount(), 0);
  EXPECT_EQ(empty.cfg->RXNPARAM.ElementCount(), 0);
  const std::vector<Row> rows = reactiontests::Driven::RowsOf(empty.session);
  // Expects statement 8 to have run and been applied with the empty set as its value, unlike the
  // user-set case above, where it was not applied.
  EXPECT_NE(std::find(rows.begin(), rows.end(), Row{8, "ACTIVEPHASE", "", "set", "{}", true}), rows.end());
}

// ------------------------------------------------------ reverse exponents

TEST(ReactionSetReverse, AutomaticExponentsOfAReversibleReaction) {
  // D is a fourth component in the reverse components only. It is passed in the component list so
  // the union has an element for it.
  DrivenSet d(ReactionSet()
                  .Class("PowerLaw")
                  .Reaction("R1", 1)
                  .Of("R1", "REVERSIBLE", "Yes")
                  .Of("R1", "REACTANTS", "A,B")
                  .Of("R1", "PRODUCTS", "C")
                  .Of("R1", "ACTIVECOMPS", "A,B")
                  .Of("R1", "ACTIVECOMPSREV", "A,B,C,D")
                  .Coefficient("Vapor", "A", "R1", "-1")
                  .Coefficient("Vapor", "B", "R1", "-1")
                  .Coefficient("Vapor", "C", "R1", "1"),
              {"A", "B", "C", "D"});
  EXPECT_EQ(d.errors(), Names{});
  EQ_VEXRXNPARAMUNION& r = d.reaction("R1");
  EXPECT_EQ(r.EXPONENTREV("A").v(), 0.0);  // 1 - 1
  EXPECT_EQ(r.EXPONENTREV("B").v(), 0.0);
  EXPECT_EQ(r.EXPONENTREV("C").v(), 1.0);  // a product, not in the forward driving force
  EXPECT_EQ(r.EXPONENTREV("D").v(), 0.0);  // a bystander
  // Collects (statement, value) pairs of the reverse-exponent statements 9 to 12, in the order the
  // rows were run.
  std::vector<std::pair<int, std::string>> numbers;
  for (const Row& row : reactiontests::Driven::RowsOf(d.session))
    if (row.number >= 9 && row.number <= 12 && row.target.find("EXPONENTREV") != std::string::npos)
      numbers.emplace_back(row.number, row.value);
  // A and B both go through statement 9, the product C through 10, and the bystander D through 12.
  // No component here is in the forward components without a coefficient, so statement 11 never
  // runs.
  EXPECT_EQ(numbers, (std::vector<std::pair<int, std::string>>{{9, "0.0"}, {9, "0.0"}, {10, "1.0"}, {12, "0.0"}}));
}

// Three reactions that must keep a user's reverse exponent: R1 has user-specified reverse
// parameters, R2 is of the Equil class and R3 is not reversible.
TEST(ReactionSetReverse, UserSpecifiedEquilAndIrreversibleAreUntouched) {
  ReactionSet input;
  input.Class("PowerLaw").Class("Equil").Reaction("R1", 1).Reaction("R2", 2).Reaction("R3", 1);
  input.Of("R1", "REVERSIBLE", "Yes").Of("R1", "REVPARAMCALC", "User-Specified");
  input.Of("R2", "REVERSIBLE", "Yes");
  for (const char* r : {"R1", "R2", "R3"})
    input.Of(r, "REACTANTS", "A").Of(r, "ACTIVECOMPSREV", "A").Of(r, "EXPONENTREV(\"A\")", "2.5");
  DrivenSet d(input);
  EXPECT_EQ(d.errors(), Names{});
  // The streamed name tells which of the three lost its 2.5.
  for (const char* r : {"R1", "R2", "R3"}) EXPECT_EQ(d.reaction(r).EXPONENTREV("A").v(), 2.5) << r;
  // None of statements 9 to 12 may produce an EXPONENTREV row for any of them.
  for (const Row& row : reactiontests::Driven::RowsOf(d.session))
    EXPECT_FALSE(row.number >= 9 && row.number <= 12 && row.target.find("EXPONENTREV") != std::string::npos)
        << row.target;
}

// ------------------------------------------------------------ every row

// A set of three classes and three reactions that takes every statement of
// the set and of its base: R1 a reversible power law with automatic
// reverse parameters in the vapour, whose reverse components A, B, C and D
// are each in one of the four cases of the reverse exponents; R2 an LHHW
// reaction in the liquid with a term over D; R3 a GLHHW reaction whose class
// has a term over A; two activity classes and two concentration types.
TEST(ReactionSetRows, EveryStatementOfTheSetAndItsBase) {
  // D is passed as a fourth component so it can be named in R1's reverse components and R2's term.
  DrivenSet d(ReactionSet()
                  .Class("PowerLaw")
                  .Class("LHHW")
                  .Class("GLHHW")
                  .Reaction("R1", 1)
                  .Reaction("R2", 2)
                  .Reaction("R3", 3)
                  .Of("R1", "PHASE", "Vapor")
                  .Of("R1", "REVERSIBLE", "Yes")
                  .Of("R1", "REVPARAMCALC", "Automatic")
                  .Of("R1", "REACTANTS", "A")
                  .Of("R1", "PRODUCTS", "B")
                  .Of("R1", "ACTIVECOMPS", "A,C")
                  .Of("R1", "EXPONENT(\"A\")", "2")
                  .Of("R1", "EXPONENT(\"C\")", "3")
                  .Of("R1", "ACTIVECOMPSREV", "A,B,C,D")
                  .Coefficient("Vapor", "A", "R1", "-1")
                  .Coefficient("Vapor", "B", "R1", "1")
                  .Of("R2", "PHASE", "Liquid")
                  .Of("R2", "REACTANTS", "B")
                  .Of("R2", "PRODUCTS", "C")
                  .Of("R2", "LHHW(1).ADSPARAM(1).ACTIVECOMPS", "D")
                  .Of("R3", "PHASE", "Vapor")
                  .Of("R3", "REACTANTS", "C")
                  .Set("CLSPARAM(3).GLHHW(1).ADSPARAM(1).ACTIVECOMPS", "A")
                  .Set("RXNACTDEF", "a1,a2")
                  .Set("NCONCTYPE", "2"),
              {"A", "B", "C", "D"});
  EXPECT_EQ(d.errors(), Names{});
  // The base's index sets around its statements, in both passes.
  const auto indexSets = [](const char* pass) {
    const std::string p = pass;
    return Names{"1 EQ_RXNLIST_SET1." + p + " := {1, 2, 3} (set)", "2 EQ_ACTIVECLS_SET1." + p + " := {1, 2, 3} (set)",
                 "3 EQ_RXNCLS_SET2." + p + " := {1, 2} (set)", "4 EQ_ACTIVECONCTYPE_SET1." + p + " := {1, 2} (set)",
                 "5 EQ_ACTIVECONCTYPE_SET2." + p + " := {1, 2} (set)"};
  };
  // The expected order is: pass INDEXSET0's index sets, the base's statements 6 to 16, pass
  // INDEXSET1's index sets, then the set's own statements.
  Names expected = indexSets("INDEXSET0");
  // Statements 11 and 12 each give one row per activity class named in RXNACTDEF, a1 and a2.
  for (const char* row : {"6 VEXVERSION := \"20.0\" (text)", "7 CLSSET := {1, 2, 3} (set)",
                          "8 CONCTYPESET := {1, 2} (set)", "9 NRXN := 3 (int)", "10 RXNLISTSET := {1, 2, 3} (set)",
                          "11 RXNACT(\"a1\") := 1 (int)", "11 RXNACT(\"a2\") := 1 (int)",
                          "12 RXNACT(\"a1\").SPEC := 4 (spec)", "12 RXNACT(\"a2\").SPEC := 4 (spec)",
                          "13 PROPOPTION := \"Rigorous\" (text)", "14 CALCHEATOFREACTION := \"Yes\" (text)",
                          "15 EPSPOW := 0.0001 (double)", "16 REACTIONSVALID := true (bool)"})
    expected.push_back(row);
  // The second pass repeats the same index-set values.
  for (const std::string& row : indexSets("INDEXSET1")) expected.push_back(row);
  // The set's own: the kinds and subclasses, each reaction's components
  // (R1's its four sets, R2's with its term's, R3's with its class's), the
  // phases, and R1's reverse exponents.
  for (const char* row : {"1 ID := \"VEX\" (text)",
                          "2 CLSPARAM(1).RXNCLASS := \"PowerLaw\" (text)",
                          "2 CLSPARAM(2).RXNCLASS := \"LHHW\" (text)",
                          "2 CLSPARAM(3).RXNCLASS := \"GLHHW\" (text)",
                          "3 RXNPARAM(\"R1\").RXNCLASS := \"PowerLaw\" (text)",
                          "4 RXNPARAM(\"R1\").ISUBCLS := 1 (int)",
                          "3 RXNPARAM(\"R2\").RXNCLASS := \"LHHW\" (text)",
                          "4 RXNPARAM(\"R2\").ISUBCLS := 1 (int)",
                          "3 RXNPARAM(\"R3\").RXNCLASS := \"GLHHW\" (text)",
                          "4 RXNPARAM(\"R3\").ISUBCLS := 1 (int)",
                          "7 RXNPARAM(\"R1\").RXNCOMPS := {\"A\", \"B\", \"C\", \"D\"} (set)",
                          "5 RXNPARAM(\"R2\").RXNCOMPS := {\"B\", \"C\", \"D\"} (set)",
                          "6 RXNPARAM(\"R3\").RXNCOMPS := {\"C\", \"A\"} (set)",
                          "8 ACTIVEPHASE := {\"Vapor\", \"Liquid\"} (set)",
                          "9 RXNPARAM(\"R1\").EXPONENTREV(\"A\") := 1.0 (double)",
                          "10 RXNPARAM(\"R1\").EXPONENTREV(\"B\") := 1.0 (double)",
                          "11 RXNPARAM(\"R1\").EXPONENTREV(\"C\") := 3.0 (double)",
                          "12 RXNPARAM(\"R1\").EXPONENTREV(\"D\") := 0.0 (double)"})
    expected.push_back(row);
  // Compares the whole report, so the order of rows matters as much as their text.
  EXPECT_EQ(testsupport::HeldRows(host::MakeReport(d.session), ""), expected);
}

// ---------------------------------------------------------- kinds, subclass

TEST(ReactionSetKinds, SubclassAndKindReachTheUnions) {
  // One GLHHW class given 2 subclasses, and R1 placed in subclass 2 of class 1.
  DrivenSet d(ReactionSet().Class("GLHHW").Reaction("R1", 1, 2).Set("CLSPARAM(1).NSUBCLS", "2"));
  // The union bounds its count to 1: the count given is kept, and reported.
  EXPECT_EQ(d.errors(), Names{"CLSPARAM(1).NSUBCLS: the number 2 given to it lies outside its bounds 1 to 1 as the "
                              "assignments left them; the value stands"});
  // ISUBCLS takes column 2 of RXNCLS, here 2, although the union bounds the count to 1.
  EXPECT_EQ(d.reaction("R1").ISUBCLS.v(), 2);  // beats the union's own 1
  EXPECT_STREQ(d.reaction("R1").RXNCLASS.v(), "GLHHW");
  EXPECT_STREQ(d.cfg->CLSPARAM(1).RXNCLASS.v(), "GLHHW");
  // The class's union keeps the 2 GLHHW blocks of its kept count, while the reaction's union has
  // one.
  EXPECT_EQ(d.cfg->CLSPARAM(1).GLHHW.ElementCount(), 2);
  EXPECT_EQ(d.reaction("R1").GLHHW.ElementCount(), 1);
  // Statement 1 of the set gives ID.
  EXPECT_STREQ(d.cfg->ID.v(), "VEX");
}

// ------------------------------------------------------------ component list

TEST(ReactionSetComponents, MoleFractionsAndStoichiometryFollowTheList) {
  // R1 gives no phase; with the default components A, B and C, both ZREAC and CSTOICH have 3
  // elements.
  DrivenSet d(ReactionSet().Class("PowerLaw").Reaction("R1", 1));
  EXPECT_EQ(d.errors(), Names{});
  EXPECT_EQ(d.reaction("R1").ZREAC.ElementCount(), 3);
  EXPECT_EQ(d.cfg->CSTOICH.ElementCount(), 3);
  // Changing the model's list and driving again resizes both to the new components. The new
  // component D's ZPROD is 0.0.
  ASSERT_TRUE(d.session.SetComponents("", {"A", "D"}));
  d.session.Drive();
  EXPECT_EQ(d.errors(), Names{});
  EXPECT_EQ(d.reaction("R1").ZREAC.ElementCount(), 2);
  EXPECT_EQ(d.reaction("R1").ZPROD("D").v(), 0.0);
  EXPECT_EQ(d.cfg->CSTOICH.ElementCount(), 2);
}

// A reaction's union follows the set's list unless it is given its own.
TEST(ReactionSetComponents, AUnionGivenItsOwnListKeepsIt) {
  // Two power-law reactions over the default components.
  DrivenSet d(ReactionSet().Class("PowerLaw").Reaction("R1", 1).Reaction("R2", 1));
  ASSERT_EQ(d.errors(), Names{});
  // R1's union gets its own list, D, before the set's list changes.
  ASSERT_TRUE(d.session.SetComponents("RXNPARAM(\"R1\")", {"D"}));
  ASSERT_TRUE(d.session.SetComponents("", {"A", "B"}));
  // Drive's result is checked here; on failure the recorder's errors are printed.
  EXPECT_TRUE(d.session.Drive()) << testing::PrintToString(d.errors());
  EXPECT_EQ(Texts(d.reaction("R1").ComponentList().v()), Names{"D"});
  EXPECT_EQ(d.reaction("R1").ZREAC.ElementCount(), 1);
  // The element of R1's own component D is fixed.
  EXPECT_EQ(d.reaction("R1").ZPROD("D").CurrentSpec(), EQ_SpecType::Fixed);
  // R2 has no list of its own, so it follows the set's new A and B.
  EXPECT_EQ(Texts(d.reaction("R2").ComponentList().v()), (Names{"A", "B"}));
  EXPECT_EQ(d.reaction("R2").ZREAC.ElementCount(), 2);
}

// A reaction set of the flowsheet takes the components of the model.
TEST(ReactionSetComponents, AFlowsheetSetFollowsTheModelsList) {
  host::ModelLibrary library;
  host::Session session;
  // The root is a flowsheet, not a reaction set, so the set is reached through the registered
  // structure.
  ASSERT_TRUE(session.Create(library, "WORKSTREAM"));
  // Registers a new reaction set as the global structure RS1; the set's component list follows the
  // session's model.
  EQ_VEXRXNCFG* set = ReactionSet::Register(library, session, "RS1");
  ASSERT_NE(set, nullptr);
  ASSERT_TRUE(session.SetComponents("", {"A", "B"}));
  // The user's phase survives the set's own (no reactions, no phases).
  EQ_Value phases(EQ_SetValue("Vapor"), 0, zrk::kUserLevel, 0);
  set->ACTIVEPHASE.Assign(&phases);
  EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EXPECT_EQ(Texts(set->ComponentList().v()), (Names{"A", "B"}));
  // One phase × 2 components = 2 stoichiometry blocks.
  EXPECT_EQ(set->CSTOICH.ElementCount(), 2);  // Vapor, A and B
  // A later change of the model's list reaches the registered set on the next drive.
  ASSERT_TRUE(session.SetComponents("", {"C"}));
  EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EXPECT_EQ(Texts(set->ComponentList().v()), Names{"C"});
  EXPECT_EQ(set->CSTOICH.ElementCount(), 1);
}

// ---------------------------------------------------------------- bad input

bool Mentions(const std::vector<std::string>& texts, const std::string& part) {
  // A substring test over every text, so a check needs only a stable part of a message.
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

TEST(ReactionSetBadInput, ANameOutsideTheReactionsIsWarned) {
  // The Set comes after Values' own RXNLIST(1) = R1, so the list position holds R9, a name outside
  // RXNSET.
  DrivenSet d(ReactionSet().Class("PowerLaw").Reaction("R1", 1).Set("RXNLIST(1)", "R9"));
  const auto& warnings = d.session.recorder().warnings;
  // The expected warning names R9's element in RXNPARAM.
  EXPECT_TRUE(Mentions(warnings, "RXNPARAM has element (\"R9\")")) << testing::PrintToString(warnings);
  // Its class number is none: its kind is an empty text, refused by name.
  EXPECT_TRUE(Mentions(d.errors(), "RXNPARAM(\"R9\").RXNCLASS")) << testing::PrintToString(d.errors());
}

TEST(ReactionSetBadInput, AClassNumberOutsideTheClassesIsWarned) {
  // Reaction R1 names class 3 while only one class exists.
  DrivenSet d(ReactionSet().Class("PowerLaw").Reaction("R1", 3));
  const auto& warnings = d.session.recorder().warnings;
  EXPECT_TRUE(Mentions(warnings, "ACTIVECLS has element (3)")) << testing::PrintToString(warnings);
}

// The class text reaches the class's union and its reaction's: each refuses
// it by path, naming the text.
TEST(ReactionSetBadInput, AMissingClassTextIsAnErrorNamingThePath) {
  ReactionSet input;
  // No Class() call, so Values() gives NCLS 0. The later Set raises it to 1 with no ACTIVECLS(1),
  // leaving class 1's kind empty.
  input.Reaction("R1", 1).Set("NCLS", "1");
  DrivenSet d(input);
  // Both the class's union and R1's union refuse the empty kind and name their own path.
  EXPECT_TRUE(Mentions(d.errors(), "CLSPARAM(1).RXNCLASS: \"\" is not one of")) << testing::PrintToString(d.errors());
  EXPECT_TRUE(Mentions(d.errors(), "RXNPARAM(\"R1\").RXNCLASS: \"\" is not one of"))
      << testing::PrintToString(d.errors());
}

TEST(ReactionSetBadInput, AClassTextOutsideTheValidSetIsAnErrorNamingPathAndText) {
  // An unknown kind reaches class 1 and reaction R1.
  DrivenSet d(ReactionSet().Class("Bogus").Reaction("R1", 1));
  for (const char* path : {"CLSPARAM(1).RXNCLASS", "RXNPARAM(\"R1\").RXNCLASS"})
    EXPECT_TRUE(Mentions(d.errors(), std::string(path) + ": \"Bogus\" is not one of"))
        << path << "\n" << testing::PrintToString(d.errors());
  // The unions keep their kind's default and switch in no other block.
  EXPECT_STREQ(d.reaction("R1").RXNCLASS.v(), "PowerLaw");
  // R1 keeps the PowerLaw kind with its one POWERLAW block.
  EXPECT_EQ(d.reaction("R1").POWERLAW.ElementCount(), 1);
}

// ------------------------------------------------------- union members

// Each member's result is one set shared by every call of every object of
// the class: a call whose terms are empty leaves it empty, whatever the call
// before it gave, on this set or another.
TEST(ReactionSetUnionMembers, ACallWithoutTermsEmptiesTheSharedResult) {
  // Position 1 has terms in `full`; in `bare` it has none.
  DrivenSet full(ReactionSet()
                     .Class("LHHW")
                     .Class("GLHHW")
                     .Reaction("R1", 1)
                     .Reaction("R2", 2)
                     .Reaction("R3", 1)
                     .Of("R1", "LHHW(1).ADSPARAM(1).ACTIVECOMPS", "A,B")
                     .Of("R3", "LHHW(1).NADSTERM", "0")
                     .Set("CLSPARAM(2).GLHHW(1).ADSPARAM(1).ACTIVECOMPS", "C"));
  // The same positions with no terms: R1's LHHW term count is 0 and class 2's GLHHW term count is
  // 0.
  DrivenSet bare(ReactionSet()
                     .Class("LHHW")
                     .Class("GLHHW")
                     .Reaction("R1", 1)
                     .Reaction("R2", 2)
                     .Of("R1", "LHHW(1).NADSTERM", "0")
                     .Set("CLSPARAM(2).GLHHW(1).NADSTERM", "0"));
  // Braces avoid the function-declaration parse of `none(ReactionSet())`.
  DrivenSet none{ReactionSet()};
  ASSERT_EQ(full.errors(), Names{});
  ASSERT_EQ(bare.errors(), Names{});
  ASSERT_EQ(none.errors(), Names{});
  // Single-element index sets that pick list position 1, 2 or 3.
  EQ_IntegerSetIter first(EQ_IntSetValue(1, 1).Set());
  EQ_IntegerSetIter second(EQ_IntSetValue(2, 2).Set());
  EQ_IntegerSetIter third(EQ_IntSetValue(3, 3).Set());

  // The LHHW terms of the reaction at a list position.
  const EQ_SetValue& lhhw = full.cfg->UnionFn74498976(first);
  // Position 1 of `full` has R1's term components A and B.
  EXPECT_EQ(Texts(lhhw.Set()), (Names{"A", "B"}));
  // The call for position 3 (R3, no terms) returns the same object and leaves it empty.
  EXPECT_EQ(&full.cfg->UnionFn74498976(third), &lhhw);
  EXPECT_EQ(Texts(lhhw.Set()), Names{});
  // Refills the result from R1, so the emptiness checked next comes from `bare`'s call and not
  // from R3's.
  full.cfg->UnionFn74498976(first);
  // A different reaction set returns the very same object and empties it too.
  EXPECT_EQ(&bare.cfg->UnionFn74498976(first), &lhhw);
  EXPECT_EQ(Texts(lhhw.Set()), Names{});

  // The terms of a reaction's subclass of a class.
  const EQ_SetValue& glhhw = full.cfg->UnionFn74510440(second, second);
  // Subclass 2 of class 2 in `full` gives C.
  EXPECT_EQ(Texts(glhhw.Set()), Names{"C"});
  // `bare`'s class 2 has no terms, and the shared result becomes empty.
  EXPECT_EQ(&bare.cfg->UnionFn74510440(second, second), &glhhw);
  EXPECT_EQ(Texts(glhhw.Set()), Names{});

  // The phases of the reactions.
  const EQ_SetValue& phases = full.cfg->UnionFn74514528();
  // `full`'s reactions give no phase, yet the expected phases are {"Vapor"}.
  EXPECT_EQ(Texts(phases.Set()), Names{"Vapor"});
  // A set without reactions empties the shared phases.
  EXPECT_EQ(&none.cfg->UnionFn74514528(), &phases);
  EXPECT_EQ(Texts(phases.Set()), Names{});
}

// ------------------------------------------------------- base configuration

TEST(ReactionSetBase, CountsAndNumberSetsOfANewSet) {
  // The recorder, in scope for the whole test, collects the index-set and assignment records
  // checked below.
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  EQ_VEXRXNBASECFG b(true);
  // Three reaction names, R1, R2 and R3, given at the user level.
  EQ_Value names(EQ_SetValue(SUValue::ParseSetText("R1\"R2\"R3\"")), 0, zrk::kUserLevel, 0);
  b.RXNSET.Assign(&names);
  b.SetDims();
  b.ExecuteAssignments(10, 0);
  // Each entry is a (pass, set size) pair, grouped into the reaction list, the two column sets,
  // and the class and concentration-type sets.
  std::vector<std::pair<int, int>> list, pairs, classes;  // pass, size
  for (const zrk::IndexSetRecord& r : recorder.indexSets) {
    const std::pair<int, int> entry{r.pass, r.value.AsRuntime().SetSize()};
    if (r.set == &b.EQ_RXNLIST_SET1) list.push_back(entry);
    if (r.set == &b.EQ_RXNCLS_SET2 || r.set == &b.EQ_ACTIVECONCTYPE_SET2) pairs.push_back(entry);
    if (r.set == &b.EQ_ACTIVECLS_SET1 || r.set == &b.EQ_ACTIVECONCTYPE_SET1) classes.push_back(entry);
  }
  // Pass 0 reads NRXN before statement 9 counts the reactions.
  EXPECT_EQ(list, (std::vector<std::pair<int, int>>{{0, 0}, {1, 3}}));
  // The two column sets hold 2 elements in both passes, whatever the tables hold.
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{0, 2}, {0, 2}, {1, 2}, {1, 2}}));
  // No classes and no concentration types, so both sets are empty in both passes.
  EXPECT_EQ(classes, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}, {1, 0}, {1, 0}}));
  EXPECT_EQ(b.NRXN.v(), 3);
  EXPECT_EQ(b.RXNLISTSET.v(), EQ_IntSetValue(1, 3).Set());
  EXPECT_EQ(b.CLSSET.v().SetSize(), 0);
  EXPECT_EQ(b.CONCTYPESET.v().SetSize(), 0);
  EXPECT_EQ(b.RXNLIST.ElementCount(), 3);
  // RXNCLS is indexed by reaction and column: 3 reactions × 2 = 6 elements.
  EXPECT_EQ(b.RXNCLS.ElementCount(), 6);
  EXPECT_EQ(b.RXNACT.ElementCount(), 0);  // no activity classes
  EXPECT_STREQ(b.VEXVERSION.v(), "20.0");
  EXPECT_STREQ(b.PROPOPTION.v(), "Rigorous");
  EXPECT_STREQ(b.CALCHEATOFREACTION.v(), "Yes");
  EXPECT_STREQ(b.POWMETHOD.v(), "Standard");  // not assigned: the type default
  EXPECT_EQ(b.EPSPOW.v(), 0.0001);
  EXPECT_TRUE(b.REACTIONSVALID.v());
  // With no activity classes, no assignment comes from statements 11 or 12.
  for (const zrk::AssignmentRecord& a : recorder.assignments)
    EXPECT_FALSE(a.value.number() == 11 || a.value.number() == 12);
}

// The counts, number sets and arrays the base configuration derives from
// the host's tables, and what empty tables leave.
struct BaseCase {
  const char* label;
  // Paths and values set on the base after the components, each of which must be accepted.
  reactiontests::Sets sets;
  std::vector<std::string> components;
  int reactions, classes, concentrationTypes;  // NRXN, NCLS, NCONCTYPE after the round
  // Elements of CSTOICH, RXNLIST, ACTIVECLS, RXNCLS, ACTIVECONCTYPE,
  // CLSCONCTYPE, RXNCONCTYPE, RXNACT and ACTIVEACT.
  std::vector<int> elements;
};
// gtest prints only the label for a failing case.
void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.label; }

class BaseConfiguration : public testing::TestWithParam<BaseCase> {};

TEST_P(BaseConfiguration, CountsNumberSetsAndArrays) {
  const BaseCase& c = GetParam();
  host::ModelLibrary library;
  host::Session session;
  // The base configuration alone as the session's root.
  ASSERT_TRUE(session.Create(library, "VEXRXNBASECFG"));
  ASSERT_TRUE(session.SetComponents("", c.components));
  for (const auto& [path, value] : c.sets) ASSERT_TRUE(session.Set(path, value)) << path;
  EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  // A reference dynamic_cast throws std::bad_cast if the root has another type.
  auto& b = dynamic_cast<EQ_VEXRXNBASECFG&>(*session.root());
  EXPECT_EQ(b.NRXN.v(), c.reactions);
  EXPECT_EQ(b.NCLS.v(), c.classes);
  EXPECT_EQ(b.NCONCTYPE.v(), c.concentrationTypes);
  EXPECT_EQ(b.RXNLISTSET.v(), EQ_IntSetValue(1, c.reactions).Set());
  EXPECT_EQ(b.EQ_RXNLIST_SET1.v(), EQ_IntSetValue(1, c.reactions).Set());
  EXPECT_EQ(b.CLSSET.v(), EQ_IntSetValue(1, c.classes).Set());
  EXPECT_EQ(b.EQ_ACTIVECLS_SET1.v(), EQ_IntSetValue(1, c.classes).Set());
  EXPECT_EQ(b.CONCTYPESET.v(), EQ_IntSetValue(1, c.concentrationTypes).Set());
  EXPECT_EQ(b.EQ_ACTIVECONCTYPE_SET1.v(), EQ_IntSetValue(1, c.concentrationTypes).Set());
  // The column sets hold 1 and 2 whatever the tables.
  EXPECT_EQ(b.EQ_RXNCLS_SET2.v(), EQ_IntSetValue(1, 2).Set());
  EXPECT_EQ(b.EQ_ACTIVECONCTYPE_SET2.v(), EQ_IntSetValue(1, 2).Set());
  // Each count is a product of the tables' sizes. For FilledTables, CSTOICH has 1 phase × 3
  // components = 3, RXNCLS 2 reactions × 2 columns = 4, and ACTIVECONCTYPE 3 types × 2 columns =
  // 6.
  EXPECT_EQ((std::vector<int>{b.CSTOICH.ElementCount(), b.RXNLIST.ElementCount(), b.ACTIVECLS.ElementCount(),
                              b.RXNCLS.ElementCount(), b.ACTIVECONCTYPE.ElementCount(), b.CLSCONCTYPE.ElementCount(),
                              b.RXNCONCTYPE.ElementCount(), b.RXNACT.ElementCount(), b.ACTIVEACT.ElementCount()}),
            c.elements);
}

// Phases without components and components without phases both leave CSTOICH empty. One reaction
// still gives RXNLIST 1, RXNCLS 2, RXNCONCTYPE 1 and ACTIVEACT 1. In FilledTables, the one
// activity class CAT gives RXNACT 1.
INSTANTIATE_TEST_SUITE_P(
    Reactions, BaseConfiguration,
    testing::Values(
        BaseCase{"EmptyTables", {}, {"A", "B"}, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        BaseCase{"PhasesWithoutComponents", {{"ACTIVEPHASE", "Vapor,Liquid"}}, {}, 0, 0, 0,
                 {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        BaseCase{"ComponentsWithoutPhases", {{"RXNSET", "R1"}}, {"A", "B"}, 1, 0, 0, {0, 1, 0, 2, 0, 0, 1, 0, 1}},
        BaseCase{"FilledTables",
                 {{"RXNSET", "R1,R2"},
                  {"NCLS", "2"},
                  {"NCONCTYPE", "3"},
                  {"RXNACTDEF", "CAT"},
                  {"ACTIVEPHASE", "Vapor"}},
                 {"A", "B", "C"},
                 2,
                 2,
                 3,
                 {3, 2, 2, 4, 6, 2, 2, 1, 2}}),
    [](const testing::TestParamInfo<BaseCase>& info) { return std::string(info.param.label); });

TEST(ReactionSetBase, ActivityClassesAreFixedAtOne) {
  // Two activity classes and no reactions.
  DrivenSet d(ReactionSet().Set("RXNACTDEF", "CAT,POISON"));
  EXPECT_EQ(d.errors(), Names{});
  for (const char* a : {"CAT", "POISON"}) {
    EXPECT_EQ(d.cfg->RXNACT(a).v(), 1.0) << a;
    // Each activity is fixed as well as set to 1.0.
    EXPECT_EQ(d.cfg->RXNACT(a).CurrentSpec(), EQ_SpecType::Fixed) << a;
  }
}

// A reference typed for the base configuration takes the whole set; one
// typed for the whole set refuses the base alone.
TEST(ReactionSetBase, ReferencesTakeTheSetByDerivation) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  EQ_VEXRXNBASECFG base(true);
  EQ_VEXRXNCFG whole(true);
  EQ_VEXRXNPARAMUNION reaction(true);
  // Reference types for the base configuration and for the whole set.
  EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNBASECFG> toBase;
  EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG> toWhole;
  EXPECT_TRUE(toBase.CheckCompatibleStructureType(&base));
  // The whole set is accepted where the base is asked for.
  EXPECT_TRUE(toBase.CheckCompatibleStructureType(&whole));
  // A reaction's union is refused.
  EXPECT_FALSE(toBase.CheckCompatibleStructureType(&reaction));
  EXPECT_TRUE(toWhole.CheckCompatibleStructureType(&whole));
  // The base alone is refused where the whole set is asked for.
  EXPECT_FALSE(toWhole.CheckCompatibleStructureType(&base));
}

}  // namespace
