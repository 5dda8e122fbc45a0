// The heat-of-reaction model inside the configuration model that holds it,
// on a reaction set of the flowsheet: its statements, its equations per
// property option and reaction, their tokens, counts and residuals, its
// procedure calls and its evaluation members.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/procedures/test_calls.h"
#include "tests/reactions/in_configuration.h"

namespace {

using reactiontests::InConfiguration;
using reactiontests::ReactionSet;
using reactiontests::Sets;
using Names = std::vector<std::string>;

// The four components most tests use; N takes part in no reaction, so it becomes the inert.
const Names kABCN = {"A", "B", "C", "N"};

// R1: A + B -> C in the vapour; the set's defaults otherwise.
ReactionSet Fixture() {
  // Every reaction set here names the PowerLaw class and one reaction R1 with index 1, then gives
  // the reaction's phase, its species lists and one stoichiometric coefficient per species in the
  // Vapor phase.
  return ReactionSet()
      .Class("PowerLaw")
      .Reaction("R1", 1)
      .Of("R1", "PHASE", "Vapor")
      .Of("R1", "REACTANTS", "A,B")
      .Of("R1", "PRODUCTS", "C")
      .Coefficient("Vapor", "A", "R1", "-1")
      .Coefficient("Vapor", "B", "R1", "-1")
      .Coefficient("Vapor", "C", "R1", "1");
}

// R1: A -> C.
// One reaction with a product and no reactant.
ReactionSet ProductsOnly() {
  return ReactionSet()
      .Class("PowerLaw")
      .Reaction("R1", 1)
      .Of("R1", "PHASE", "Vapor")
      .Of("R1", "PRODUCTS", "C")
      .Coefficient("Vapor", "C", "R1", "1");
}

// Like Fixture without B, so the simple-property tests can run on the two components A and C.
ReactionSet AToC() {
  return ReactionSet()
      .Class("PowerLaw")
      .Reaction("R1", 1)
      .Of("R1", "PHASE", "Vapor")
      .Of("R1", "REACTANTS", "A")
      .Of("R1", "PRODUCTS", "C")
      .Coefficient("Vapor", "A", "R1", "-1")
      .Coefficient("Vapor", "C", "R1", "1");
}

// The token text of a species' coefficient for R1 in RS1's Vapor stoichiometry, as the equations
// name it: Nu("A") gives var:RS1.CSTOICH("Vapor", "A").COEF("R1").
std::string Nu(const char* c) { return std::string("var:RS1.CSTOICH(\"Vapor\", \"") + c + "\").COEF(\"R1\")"; }

// ---------------------------------------------------------------- statements

TEST(HeatOfReactionStatements, ZeroedMixturesAndTheInertsOfEachReaction) {
  // A, B and C take part in R1, so only N of kABCN is left as the inert.
  InConfiguration h(Fixture(), kABCN);
  // Each construction step is and-ed into ok, so the recorded errors are printed to show which
  // step failed.
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // The leading number of each row is the statement that wrote it; both mixtures get one zeroed
  // row per component in component-list order, inert included.
  EXPECT_EQ(h.Rows("CALCDHRXN(1)"), (Names{
                                        "1 C_TO_K := 273.15 (double)",
                                        "2 ZREAC(\"R1\", \"A\") := 0.0 (double)",
                                        "2 ZREAC(\"R1\", \"B\") := 0.0 (double)",
                                        "2 ZREAC(\"R1\", \"C\") := 0.0 (double)",
                                        "2 ZREAC(\"R1\", \"N\") := 0.0 (double)",
                                        "3 ZPROD(\"R1\", \"A\") := 0.0 (double)",
                                        "3 ZPROD(\"R1\", \"B\") := 0.0 (double)",
                                        "3 ZPROD(\"R1\", \"C\") := 0.0 (double)",
                                        "3 ZPROD(\"R1\", \"N\") := 0.0 (double)",
                                        // The holder's option beats the model's own.
                                        "4 PROPOPTION := \"Rigorous\" (text) not applied",
                                        "5 INERTS(\"R1\") := {\"N\"} (set)",
                                    }));
  // The row above says not applied, yet the value read back is still Rigorous, because the
  // holder's value is also Rigorous.
  EXPECT_STREQ(h.heat().PROPOPTION.v(), "Rigorous");
}

// The inerts are the components outside R1, so N1 and N2 must come out in the order the component
// list gives them, not sorted.
TEST(HeatOfReactionStatements, InertsKeepTheComponentListsOrder) {
  InConfiguration h(Fixture(), {"N1", "A", "N2", "B", "C"});
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const SUValue& inerts = h.heat().INERTS("R1").v();
  // ASSERT rather than EXPECT, so Element is never read past the set's end.
  ASSERT_EQ(inerts.SetSize(), 2);
  EXPECT_STREQ(inerts.Element(0), "N1");
  EXPECT_STREQ(inerts.Element(1), "N2");
}

// Alone, with no holder, its own option applies; its four references reach
// nothing, which the host reports by name.
TEST(HeatOfReactionStatements, AloneItsOwnOptionApplies) {
  // No InConfiguration here: the heat-of-reaction model is the session's root, so nothing holds
  // it.
  host::ModelLibrary library;
  host::Session session;
  ASSERT_TRUE(session.Create(library, "CALCDHRXN"));
  // The empty path names the root itself.
  ASSERT_TRUE(session.SetComponents("", {"A"}));
  // Driving fails because the references cannot be resolved, yet the statements still run, so the
  // rows below can be read.
  EXPECT_FALSE(session.Drive());
  EXPECT_TRUE(reactiontests::Mentions(session.recorder().errors, "reference DHRXNREF has no enclosing container"));
  // Rows of the root, read from the same report the failed drive leaves behind.
  const Names rows = testsupport::HeldRows(host::MakeReport(session), "");
  EXPECT_TRUE(reactiontests::Mentions(rows, "4 PROPOPTION := \"Rigorous\" (text)")) << testing::PrintToString(rows);
  // With no holder, the model's own option is applied, so no row may carry the not applied mark.
  EXPECT_FALSE(reactiontests::Mentions(rows, "not applied")) << testing::PrintToString(rows);
}

// ---------------------------------------------------------------- equations

struct CountCase {
  // The label names the case in test output and also serves as the instantiated test's name.
  const char* label;
  ReactionSet input;
  int equations;
  // Compared with the model's m_nonZeroCount, whose values exceed the int range only in principle.
  long long nonZeros;
};
// gtest prints a failing parameter through this overload, so a failure shows the label instead of
// the bytes of a ReactionSet.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.label; }

// The same base as HeatOfReactionCalls, here combined with the parameter interface so that each
// CountCase runs as its own test.
class HeatOfReactionCounts : public testcalls::InProcessLibraries, public testing::WithParamInterface<CountCase> {};

// Non-zeros count every variable and parameter operand; each call gives
// seven, its six variable inputs plus one.
TEST_P(HeatOfReactionCounts, EquationsAndNonZerosOfItsOwn) {
  const CountCase& c = GetParam();
  InConfiguration h(c.input, kABCN);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // Only the container of the heat-of-reaction model is counted, not the whole configuration
  // model.
  const std::optional<host::Report::Container> heat = h.Container("CALCDHRXN(1)");
  ASSERT_TRUE(heat.has_value());
  EXPECT_EQ(heat->localEqnCount, c.equations);
  EXPECT_EQ(h.heat().m_nonZeroCount, c.nonZeros);
  // Each problem the pass checks find is its own failure, so one bad case can show several.
  for (const std::string& problem : host::PassProblems(h.session)) ADD_FAILURE() << problem;
}

// Counts per case: the fixture's 16 are the ten first-group equations plus six second-group ones;
// Simple swaps those six for seven, giving 17; TwoPhases adds EQ_Eqn24 for the Liquid phase,
// giving 17; a set with no reaction gives none. The liquid reference and the lower-case vapor text
// match the fixture's counts, so only the call tests tell which procedure is used.
INSTANTIATE_TEST_SUITE_P(
    Options, HeatOfReactionCounts,
    testing::Values(CountCase{"TheFixture", Fixture(), 16, 43},
                    CountCase{"Simple", Fixture().Set("PROPOPTION", "Simple"), 17, 74},
                    CountCase{"UserSpecified", Fixture().Of("R1", "DHOPT", "User-Specified"), 16, 45},
                    CountCase{"LiquidReference", Fixture().Of("R1", "PHASE_DH", "Liquid"), 16, 43},
                    CountCase{"LowerCaseVapor", Fixture().Of("R1", "PHASE_DH", "vapor"), 16, 43},
                    CountCase{"TwoPhases", Fixture().Set("ACTIVEPHASE", "Vapor,Liquid"), 17, 44},
                    CountCase{"NoReactants",
                              ReactionSet()
                                  .Class("PowerLaw")
                                  .Reaction("R1", 1)
                                  .Of("R1", "PHASE", "Vapor")
                                  .Of("R1", "PRODUCTS", "C")
                                  .Coefficient("Vapor", "C", "R1", "1"),
                              16,
                              37},
                    CountCase{"NoReactions", ReactionSet(), 0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(HeatOfReactionEquations, NamesAndGroupsPerOption) {
  InConfiguration rigorous(Fixture(), kABCN);
  ASSERT_TRUE(rigorous.ok) << testing::PrintToString(rigorous.errors());
  // The group-1 equations shared by every option; EQ_Eqn3 and EQ_Eqn6 appear once per reactant, A
  // then B, since the second of each is B's in the token tests.
  const Names first = {"EQ_Eqn1 1", "EQ_Eqn2 1", "EQ_Eqn3 1", "EQ_Eqn3 1", "EQ_Eqn4 1", "EQ_Eqn5 1",
                       "EQ_Eqn6 1", "EQ_Eqn6 1", "EQ_Eqn7 1", "EQ_Eqn8 1"};
  // Each option's list is the shared first group followed by its own second group, so expected is
  // reset to first before each one.
  Names expected = first;
  // Rigorous with the default reference phase: the vapour enthalpy calls EQ_Eqn9 and EQ_Eqn10,
  // then the heat and correction equations.
  for (const char* e : {"EQ_Eqn9 2", "EQ_Eqn10 2", "EQ_Eqn15 2", "EQ_Eqn21 2", "EQ_Eqn22 2", "EQ_Eqn23 2"})
    expected.push_back(e);
  EXPECT_EQ(rigorous.Equations("CALCDHRXN(1)"), expected);

  InConfiguration liquid(Fixture().Of("R1", "PHASE_DH", "Liquid"), kABCN);
  ASSERT_TRUE(liquid.ok) << testing::PrintToString(liquid.errors());
  expected = first;
  // The Liquid reference phase swaps only the two calls, to EQ_Eqn11 and EQ_Eqn12; the rest of the
  // group is unchanged.
  for (const char* e : {"EQ_Eqn11 2", "EQ_Eqn12 2", "EQ_Eqn15 2", "EQ_Eqn21 2", "EQ_Eqn22 2", "EQ_Eqn23 2"})
    expected.push_back(e);
  EXPECT_EQ(liquid.Equations("CALCDHRXN(1)"), expected);

  InConfiguration simple(Fixture().Set("PROPOPTION", "Simple"), kABCN);
  ASSERT_TRUE(simple.ok) << testing::PrintToString(simple.errors());
  expected = first;
  // Simple writes the two mixture enthalpies out as EQ_Eqn13 and EQ_Eqn14 and replaces EQ_Eqn21
  // and EQ_Eqn22 with EQ_Eqn16 through EQ_Eqn18.
  for (const char* e : {"EQ_Eqn13 2", "EQ_Eqn14 2", "EQ_Eqn15 2", "EQ_Eqn16 2", "EQ_Eqn17 2", "EQ_Eqn18 2",
                        "EQ_Eqn23 2"})
    expected.push_back(e);
  EXPECT_EQ(simple.Equations("CALCDHRXN(1)"), expected);

  // A second phase gets a zero correction.
  InConfiguration twoPhases(Fixture().Set("ACTIVEPHASE", "Vapor,Liquid"), kABCN);
  ASSERT_TRUE(twoPhases.ok) << testing::PrintToString(twoPhases.errors());
  // Same one-operand form as the zero fractions, on the Liquid element of the per-phase
  // correction.
  EXPECT_EQ(twoPhases.Tokens("EQ_Eqn24"), (Names{"op:1", "var:DHRXNCORRPHASE(\"Liquid\", \"R1\")"}));
}

// With no reactant, the per-reactant fraction equation EQ_Eqn3 disappears and the reactant sum has
// nothing between its opening and closing tokens.
TEST(HeatOfReactionEquations, NoReactantsMakeEveryReactantFractionZero) {
  InConfiguration h(ProductsOnly(), kABCN);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const Names equations = h.Equations("CALCDHRXN(1)");
  EXPECT_EQ(std::count(equations.begin(), equations.end(), "EQ_Eqn3 1"), 0);
  EXPECT_EQ(h.Tokens("EQ_Eqn1"), (Names{"op:20", "var:CALCDHRXN(1).SUMREAC(\"R1\")", "op:44", "op:0"}));
  // C is now the only species and is not a reactant, so its reactant fraction is set to zero.
  EXPECT_EQ(h.Tokens("EQ_Eqn4"), (Names{"op:1", "var:CALCDHRXN(1).ZREAC(\"R1\", \"C\")"}));
  const SUValue& inerts = h.heat().INERTS("R1").v();
  // A and B are in no list of R1, so they join N as inerts, again in component order.
  ASSERT_EQ(inerts.SetSize(), 3);
  EXPECT_STREQ(inerts.Element(0), "A");
  EXPECT_STREQ(inerts.Element(1), "B");
  EXPECT_STREQ(inerts.Element(2), "N");
}

// User-Specified replaces EQ_Eqn21 and EQ_Eqn22 with EQ_Eqn19, which takes DHRXNREF from the set's
// RXNPARAM, and EQ_Eqn20, which relates the correction to it and to DHPROP.
TEST(HeatOfReactionEquations, Tokens) {
  InConfiguration h(Fixture().Of("R1", "DHOPT", "User-Specified"), kABCN);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.Tokens("EQ_Eqn1"),
            (Names{"op:20", "var:CALCDHRXN(1).SUMREAC(\"R1\")", "op:44", Nu("A"), Nu("B"), "op:0"}));
  // nth 1 picks the second EQ_Eqn3, which is B's: its fraction is built from B's coefficient and
  // the reactant sum.
  EXPECT_EQ(h.Tokens("EQ_Eqn3", 1),
            (Names{"op:20", "var:CALCDHRXN(1).ZREAC(\"R1\", \"B\")", "op:22", Nu("B"),
                   "var:CALCDHRXN(1).SUMREAC(\"R1\")"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn4"), (Names{"op:1", "var:CALCDHRXN(1).ZREAC(\"R1\", \"C\")"}));
  // The property heat combines each mixture's enthalpy with its coefficient sum;
  // HeatOfReactionValues checks it numerically as DHPROP = HREAC·SUMREAC + HPROD·SUMPROD.
  EXPECT_EQ(h.Tokens("EQ_Eqn15"),
            (Names{"op:20", "var:CALCDHRXN(1).DHPROP(\"R1\")", "op:19", "op:21", "var:CALCDHRXN(1).HREAC(\"R1\")",
                   "var:CALCDHRXN(1).SUMREAC(\"R1\")", "op:21", "var:CALCDHRXN(1).HPROD(\"R1\")",
                   "var:CALCDHRXN(1).SUMPROD(\"R1\")"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn19"),
            (Names{"op:20", "var:DHRXNREF(\"R1\")", "var:RS1.RXNPARAM(\"R1\").DHRXNREF"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn20"), (Names{"op:19", "var:DHRXNCORR(\"R1\")", "op:20", "var:DHRXNREF(\"R1\")",
                                         "var:CALCDHRXN(1).DHPROP(\"R1\")"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn23"), (Names{"op:20", "var:DHRXNCORRPHASE(\"Vapor\", \"R1\")", "var:DHRXNCORR(\"R1\")"}));
}

TEST(HeatOfReactionEquations, TheSimpleMixtureEnthalpyWrittenOut) {
  // Only A and C are components, so the written-out sum has exactly two terms.
  InConfiguration h(AToC().Set("PROPOPTION", "Simple"), {"A", "C"});
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // The leading tokens compare the reactant enthalpy, scaled by 1000000.0, with the sum that
  // follows.
  Names expected = {"op:20", "op:21", "real:1000000.0", "var:CALCDHRXN(1).HREAC(\"R1\")", "op:44"};
  // Each component adds one term, its fraction times CPMC times MWC times the difference of T and
  // TREF_DH, in component-list order.
  for (const char* c : {"A", "C"}) {
    // The index suffix ("A") that CPMC and MWC take per component.
    const std::string at = std::string("(\"") + c + "\")";
    for (const std::string& t :
         {std::string("op:21"), std::string("op:21"), "var:CALCDHRXN(1).ZREAC(\"R1\", \"" + std::string(c) + "\")",
          "var:CALCDHRXN(1).CPMC" + at, std::string("op:21"), "var:CALCDHRXN(1).MWC" + at, std::string("op:20"),
          std::string("var:CALCDHRXN(1).T"), std::string("var:RS1.RXNPARAM(\"R1\").TREF_DH")})
      expected.push_back(t);
  }
  // The closing token of the sum opened by op:44 above.
  expected.push_back("op:0");
  EXPECT_EQ(h.Tokens("EQ_Eqn13"), expected);
  EXPECT_EQ(h.Tokens("EQ_Eqn16"), (Names{"op:20", "var:DHRXNREF(\"R1\")", "var:RS1.RXNPARAM(\"R1\").DHRXNREF"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn17"), (Names{"op:20", "var:HREACTION(\"R1\")", "op:19", "var:DHRXNREF(\"R1\")",
                                         "var:CALCDHRXN(1).DHPROP(\"R1\")"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn18"), (Names{"op:1", "var:DHRXNCORR(\"R1\")"}));
}

// The other residuals, A + B -> C over A, B, C and the inert N, rigorous
// and calculated: the products' sum, the products' fractions and the zero
// fractions of the other mixture and of the inert, the calculated heat and
// its zero correction; and the products' simple enthalpy.
TEST(HeatOfReactionEquations, TheOtherResidualsWrittenOut) {
  // In the fixture, only C is a product and N is the inert, which fixes which equations below have
  // a first or second element.
  InConfiguration h(Fixture(), kABCN);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // Line rewrites the long own-container prefix to own:, so the expected strings stay short and
  // readable.
  const Sets own = {{"var:CALCDHRXN(1).", "own:"}};
  const struct {
    const char* equation;
    int nth;
    std::string tokens;
  } rows[] = {
      {"EQ_Eqn2", 0, "op:20 own:SUMPROD(\"R1\") op:44 " + Nu("C") + " op:0"},
      {"EQ_Eqn5", 0, "op:20 own:ZPROD(\"R1\", \"C\") op:22 " + Nu("C") + " own:SUMPROD(\"R1\")"},
      {"EQ_Eqn6", 1, "op:1 own:ZPROD(\"R1\", \"B\")"},
      {"EQ_Eqn7", 0, "op:1 own:ZREAC(\"R1\", \"N\")"},
      {"EQ_Eqn8", 0, "op:1 own:ZPROD(\"R1\", \"N\")"},
      {"EQ_Eqn21", 0, "op:20 var:DHRXNREF(\"R1\") own:DHPROP(\"R1\")"},
      {"EQ_Eqn22", 0, "op:1 var:DHRXNCORR(\"R1\")"},
  };
  // Streaming the equation name tells which row failed, because all rows share one EXPECT.
  for (const auto& row : rows)
    EXPECT_EQ(reactiontests::Line(h.Tokens(row.equation, row.nth), own), row.tokens) << row.equation;
  // The product side's written-out enthalpy needs Simple and the two-component set, as in the
  // reactant test above.
  InConfiguration simple(AToC().Set("PROPOPTION", "Simple"), {"A", "C"});
  ASSERT_TRUE(simple.ok) << testing::PrintToString(simple.errors());
  // Same shape as EQ_Eqn13, with HPROD and the product fractions in place of HREAC and the
  // reactant fractions.
  std::string products = "op:20 op:21 real:1000000.0 own:HPROD(\"R1\") op:44";
  for (const char* c : {"A", "C"})
    products += std::string(" op:21 op:21 own:ZPROD(\"R1\", \"") + c + "\") own:CPMC(\"" + c + "\") op:21 own:MWC(\"" +
                c + "\") op:20 own:T var:RS1.RXNPARAM(\"R1\").TREF_DH";
  EXPECT_EQ(reactiontests::Line(simple.Tokens("EQ_Eqn14"), own), products + " op:0");
}

// The reaction's phase in another letter case reaches the phase's element.
TEST(HeatOfReactionEquations, TheReactionsPhaseTextIndexesTheCorrection) {
  // R1's phase is lower case while the active phase list spells Vapor, so the correction must be
  // indexed through the list's spelling.
  InConfiguration h(Fixture().Of("R1", "PHASE", "vapor").Set("ACTIVEPHASE", "Vapor"), kABCN);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.Tokens("EQ_Eqn23"), (Names{"op:20", "var:DHRXNCORRPHASE(\"Vapor\", \"R1\")", "var:DHRXNCORR(\"R1\")"}));
  // A phase text that reached no element would show up as a has element warning.
  EXPECT_FALSE(reactiontests::Mentions(h.warnings(), "has element")) << testing::PrintToString(h.warnings());
}

class HeatOfReactionCalls : public testcalls::InProcessLibraries {};

// A mixture's enthalpy at the reaction's reference temperature and
// pressure, over the component list, in the second group.
std::string EnthalpyCall(const std::string& call, const char* mixture, const char* enthalpy) {
  // The expected call text: both mixtures use the reference temperature and pressure, then one
  // real input per component of kABCN, then one enthalpy output.
  std::string line = call + " g2 mode 0 flag 0; in real RS1.RXNPARAM(\"R1\").TREF_DH; in real "
                            "RS1.RXNPARAM(\"R1\").PREF_DH; in real[4]";
  // The four inputs follow kABCN's order, so this helper fits only tests built on that component
  // list.
  for (const char* c : {"A", "B", "C", "N"}) line += std::string(" own:") + mixture + "(\"R1\", \"" + c + "\")";
  return line + "; out real own:" + enthalpy + "(\"R1\")";
}

TEST_F(HeatOfReactionCalls, TheVapourEnthalpiesOfBothMixtures) {
  InConfiguration h(Fixture(), kABCN);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // Only the call lines of the heat-of-reaction container are read, with the same own: prefix
  // rewriting.
  EXPECT_EQ(reactiontests::CallLines(h.report(), "CALCDHRXN(1)", {{"CALCDHRXN(1).", "own:"}}),
            (Names{EnthalpyCall("EQ_Eqn9 EQProc_PENTH_MOL_VAP gpp SU55IF_gpidvhx 86927424", "ZREAC", "HREAC"),
                   EnthalpyCall("EQ_Eqn10 EQProc_PENTH_MOL_VAP gpp SU55IF_gpidvhx 86928064", "ZPROD", "HPROD")}));
  // Both in the second group, after the first group's ten equations.
  const Names equations = h.Equations("CALCDHRXN(1)");
  // Guards the indexing below, so a short list fails here instead of reading out of range.
  ASSERT_GE(equations.size(), 12u);
  // Index 10 is the first second-group equation, the reactant enthalpy call that follows the ten
  // shared equations.
  EXPECT_EQ(equations[10], "EQ_Eqn9 2");
  for (const std::string& problem : host::PassProblems(h.session)) ADD_FAILURE() << problem;
  // Beyond the structural pass checks, the session's numeric checks must also find no problem with
  // the calls.
  for (const std::string& problem : host::NumericProblems(h.session)) ADD_FAILURE() << problem;
}

TEST_F(HeatOfReactionCalls, TheLiquidProcedureForAnyOtherReferencePhase) {
  // Any reference phase other than the vapour selects the liquid procedure; the counts test shows
  // the lower-case vapor text gives the same counts as the fixture.
  InConfiguration h(Fixture().Of("R1", "PHASE_DH", "Liquid"), kABCN);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(reactiontests::CallLines(h.report(), "CALCDHRXN(1)", {{"CALCDHRXN(1).", "own:"}}),
            (Names{EnthalpyCall("EQ_Eqn11 EQProc_PENTH_MOL_LIQ gpp SU55IF_gpidlhx 86928784", "ZREAC", "HREAC"),
                   EnthalpyCall("EQ_Eqn12 EQProc_PENTH_MOL_LIQ gpp SU55IF_gpidlhx 86929424", "ZPROD", "HPROD")}));
}

TEST_F(HeatOfReactionCalls, SimplePropertiesPassTheNumericChecks) {
  // Simple has no procedure calls, so only the written-out equations are checked numerically.
  InConfiguration h(Fixture().Set("PROPOPTION", "Simple"), kABCN);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  for (const std::string& problem : host::NumericProblems(h.session)) ADD_FAILURE() << problem;
}

// ---------------------------------------------------------------- values

TEST(HeatOfReactionValues, SensibleHeatAndHeatOfReaction) {
  // The values are chosen so that EQ_Eqn13 balances: 1·2·50·(125 − 25) = 10000, and 1000000.0·0.01
  // = 10000, so the residual is 0.
  InConfiguration h(AToC().Set("PROPOPTION", "Simple"), {"A", "C"});
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_CALCDHRXN& m = h.heat();
  m.ZREAC("R1", "A").SetCurrentValue(1.0);
  m.ZREAC("R1", "C").SetCurrentValue(0.0);
  m.CPMC("A").SetCurrentValue(2.0);
  m.MWC("A").SetCurrentValue(50.0);
  m.T.SetCurrentValue(125.0);
  h.set->RXNPARAM("R1").TREF_DH.SetCurrentValue(25.0);
  m.HREAC("R1").SetCurrentValue(0.01);
  const zrk::Evaluation e = h.Evaluate("EQ_Eqn13");
  ASSERT_TRUE(e.ok) << e.error;
  EXPECT_DOUBLE_EQ(e.value, 0.0);
  // The derivative with respect to HREAC is the scale factor; with respect to T it is minus A's
  // fraction·CPMC·MWC, that is −1·2·50 = −100.
  EXPECT_DOUBLE_EQ(reactiontests::Derivative(e, m.HREAC("R1")), 1000000.0);
  EXPECT_DOUBLE_EQ(reactiontests::Derivative(e, m.T), -100.0);

  // For EQ_Eqn15: 2·(−2) + 1·1 = −3, which equals DHPROP, so the residual is 0.
  m.HREAC("R1").SetCurrentValue(2.0);
  m.SUMREAC("R1").SetCurrentValue(-2.0);
  m.HPROD("R1").SetCurrentValue(1.0);
  m.SUMPROD("R1").SetCurrentValue(1.0);
  m.DHPROP("R1").SetCurrentValue(-3.0);
  const zrk::Evaluation dh = h.Evaluate("EQ_Eqn15");
  ASSERT_TRUE(dh.ok) << dh.error;
  EXPECT_DOUBLE_EQ(dh.value, 0.0);
}

TEST(HeatOfReactionValues, TheSums) {
  InConfiguration h(Fixture(), kABCN);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_CALCDHRXN& m = h.heat();
  // Each sum is evaluated at the reaction iterator over the set's RXNSET, here R1 alone.
  EQ_StringSetIter r(h.set->RXNSET.v());
  // The first two sums depend only on the set's coefficients: the reactants give −1 + −1 = −2 and
  // the product C gives 1.
  EXPECT_DOUBLE_EQ(m.Sigma86924064(r), -2.0);
  EXPECT_DOUBLE_EQ(m.Sigma86924440(r), 1.0);
  // Fractions, CPMC = 1 and molecular weights per component in kABCN order, with T − TREF_DH = 10.
  const double reac[] = {0.5, 0.5, 0, 0}, prod[] = {0, 0, 1, 0}, mw[] = {10, 20, 30, 40};
  for (int k = 0; k < 4; ++k) {
    // The cast only converts the int loop index to the vector's index type.
    const char* c = kABCN[static_cast<size_t>(k)].c_str();
    m.ZREAC("R1", c).SetCurrentValue(reac[k]);
    m.ZPROD("R1", c).SetCurrentValue(prod[k]);
    m.CPMC(c).SetCurrentValue(1.0);
    m.MWC(c).SetCurrentValue(mw[k]);
  }
  m.T.SetCurrentValue(35.0);
  h.set->RXNPARAM("R1").TREF_DH.SetCurrentValue(25.0);
  // Reactant side: 0.5·1·10·10 + 0.5·1·20·10 = 150; product side: C alone, 1·1·30·10 = 300.
  EXPECT_DOUBLE_EQ(m.Sigma86930240(r), 150.0);
  EXPECT_DOUBLE_EQ(m.Sigma86932376(r), 300.0);
}

TEST(HeatOfReactionValues, NoReactantsSumToZero) {
  InConfiguration h(ProductsOnly(), kABCN);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_StringSetIter r(h.set->RXNSET.v());
  // An empty sum is exactly 0.0, so EXPECT_EQ is used instead of a tolerance.
  EXPECT_EQ(h.heat().Sigma86924064(r), 0.0);
  EXPECT_DOUBLE_EQ(h.heat().Sigma86924440(r), 1.0);
}

// ---------------------------------------------------------------- bad input

TEST(HeatOfReactionBadInput, AReactantOutsideTheComponentsIsWarnedNotCrashed) {
  // D is neither among the components nor in kABCN; ok is not asserted, because all the test
  // demands is the warning and a finished run.
  InConfiguration h(Fixture().Of("R1", "REACTANTS", "A,B,D").Coefficient("Vapor", "D", "R1", "-1"), kABCN);
  // The warning names the element that D's index would have required of ZREAC.
  EXPECT_TRUE(reactiontests::Mentions(h.warnings(), "ZREAC has element (\"R1\", \"D\")"))
      << testing::PrintToString(h.warnings());
}

}  // namespace
