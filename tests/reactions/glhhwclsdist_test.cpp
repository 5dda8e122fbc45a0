// The generalized-LHHW class adsorption model and the per-class dispatcher
// that holds it, in the rate laws' holder on a reaction set of the
// flowsheet: their members, the subclasses the dispatcher holds, the class
// model's start values, equations with their counts and tokens, its
// evaluation members, and what each does alone.
// The members and references of the type made alone: registration_test.cpp
// and alone_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/checks.h"
#include "reactions/glhhwclsdist.h"
#include "reactions/vexclsdistunion.h"
#include "tests/procedures/test_calls.h"
#include "tests/reactions/in_configuration.h"
#include "tests/reactions/rate_law_holder.h"
#include "tests/reactions/reaction_set.h"
#include "tests/reactions/support.h"

namespace {

using reactiontests::InRateLawHolder;
using reactiontests::Mentions;
using reactiontests::ReactionSet;
using reactiontests::EquationCase;
using reactiontests::Sets;
using Names = std::vector<std::string>;

// The class block of subclass 1 of class 1, as the user's paths give it.
const std::string kBlock = "CLSPARAM(1).GLHHW(1).";
const std::string kModel = "CLSDIST(1).GLHHW(1)";

// R1 over {A, B, C}, driven forward by A and B, of class 1 "GLHHW" with one
// subclass, whose one adsorption term is A and B with the exponents 1 and 1;
// the concentrations of type 1 are the vapour's on `basis`.
ReactionSet R1(const std::string& basis = "Molarity") {
  return reactiontests::RateLawSet("GLHHW", {"R1"}, basis)
      .Of("R1", "ACTIVECOMPS", "A,B")
      .Set(kBlock + "ADSPARAM(1).ACTIVECOMPS", "A,B")
      .Set(kBlock + "ADSPARAM(1).EXPONENT(\"A\")", "1")
      .Set(kBlock + "ADSPARAM(1).EXPONENT(\"B\")", "1");
}
// The same class with `terms` terms (0 or fewer: none), so no term block.
ReactionSet WithoutTerms(const char* terms) {
  return reactiontests::RateLawSet("GLHHW").Of("R1", "ACTIVECOMPS", "A,B").Set(kBlock + "NADSTERM", terms);
}
// The same with a second term over B and C.
ReactionSet TwoTerms() {
  return R1()
      .Set(kBlock + "NADSTERM", "2")
      .Set(kBlock + "ADSPARAM(2).ACTIVECOMPS", "B,C")
      .Set(kBlock + "ADSPARAM(2).EXPONENT(\"B\")", "1")
      .Set(kBlock + "ADSPARAM(2).EXPONENT(\"C\")", "1");
}

struct Held : InRateLawHolder {
  explicit Held(const ReactionSet& input, const Sets& values = {}) : InRateLawHolder(kModel, input, values) {}
  EQ_VEXCLSDISTUNION& dispatcher() { return holder->CLSDIST(1); }
  EQ_GLHHWCLSDIST& model(int subclass = 1) { return dispatcher().GLHHW(subclass); }
  EQ_GLHHWCLSPARAM& block() { return (*set).CLSPARAM(1).GLHHW(1); }
  Names OwnTokens(const std::string& name, int nth = 0) const { return InRateLawHolder::OwnTokens(kModel, name, nth); }
};

// --------------------------------------------------- the class model's arrays

// The class model sizes its arrays over ACTIVECOMPS, ADSTERMSET and the
// component list, in declaration order; a copy keeps them, its values and
// its three bookkeeping integers.
TEST(GlhhwClassModel, DimensionsItsArraysAndCopies) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_GLHHWCLSDIST& m = h.model();
  std::vector<const EQ_Type*> arrays;
  for (const zrk::DimRecord& d : reactiontests::SizedArrays(*h.session))
    if (d.array->Owner() == &m) arrays.push_back(d.array);
  EXPECT_EQ(arrays, (std::vector<const EQ_Type*>{&m.CONCUSER, &m.LNKADS, &m.KADS, &m.KADTERMSCALE,
                                                 &m.ADSCOMPDRVFORCETERM}));
  EXPECT_EQ(m.CONCUSER.ElementCount(), 2);
  EXPECT_EQ(m.KADS.ElementCount(), 1);
  EXPECT_EQ(m.ADSCOMPDRVFORCETERM.ElementCount(), 3);
  EXPECT_EQ(h.dispatcher().GLHHW.ElementCount(), 1);
  EQ_GLHHWCLSDIST copy(true);
  copy = m;
  EXPECT_EQ(copy.ICLSCONCTYPE.v(), 1);
  EXPECT_EQ(copy.ADSCOMPDRVFORCETERM.ElementCount(), 3);
  EXPECT_EQ(reactiontests::BookkeepingOf(copy), reactiontests::BookkeepingOf(m));
  EXPECT_EQ(reactiontests::BookkeepingOf(copy)[1], 7);
}

// ------------------------------------------------------------ the dispatcher

struct DispatchCase {
  const char* label;
  ReactionSet input;
  Names subclasses;  // the elements' ISUBCLS
};
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.label; }

class GlhhwDispatch : public testing::TestWithParam<DispatchCase> {};

TEST_P(GlhhwDispatch, HoldsOneModelPerSubclassOfAGeneralizedClass) {
  const DispatchCase& c = GetParam();
  Held h(c.input);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_VEXCLSDISTUNION& d = h.dispatcher();
  EXPECT_EQ(d.ICLS.v(), 1);
  Names subclasses;
  for (int s = 1; s <= d.GLHHW.ElementCount(); ++s) {
    subclasses.push_back(std::to_string(d.GLHHW(s).ISUBCLS.v()));
    // Its own reaction set, named to it.
    EXPECT_EQ(&*d.GLHHW(s).IRXNCFG, h.set) << s;
    EXPECT_STREQ(d.GLHHW(s).IRXNCFG.v(), "RS1") << s;
  }
  EXPECT_EQ(subclasses, c.subclasses);
  // The first pass names the set and numbers each element; the index set
  // is filled in both.
  Names rows = testsupport::HeldRows(h.report(), "CLSDIST(1)");
  const std::string range = c.subclasses.empty() ? "{}" : "{" + [&] {
    std::string r;
    for (const std::string& s : c.subclasses) r += (r.empty() ? "" : ", ") + s;
    return r;
  }() + "}";
  Names expected = {"1 EQ_GLHHW_SET1.INDEXSET0 := " + range + " (set)"};
  for (const std::string& s : c.subclasses) expected.push_back("2 GLHHW(" + s + ").IRXNCFG := \"RS1\" (text)");
  for (const std::string& s : c.subclasses) expected.push_back("3 GLHHW(" + s + ").ISUBCLS := " + s + " (int)");
  expected.push_back("1 EQ_GLHHW_SET1.INDEXSET1 := " + range + " (set)");
  EXPECT_EQ(rows, expected);
  // No equation and no incidence of its own.
  EXPECT_EQ(h.OwnEquations("CLSDIST(1)"), Names{});
  EXPECT_EQ(reactiontests::BookkeepingOf(d)[1], 0);
  EXPECT_EQ(reactiontests::BookkeepingOf(d)[2], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, GlhhwDispatch,
    testing::Values(DispatchCase{"OneSubclass", R1(), {"1"}},
                    DispatchCase{"KindInOtherCaseThreeSubclasses",
                                 R1().Set("ACTIVECLS(1)", "glhhw").Set("CLSPARAM(1).NSUBCLS", "3"),
                                 {"1", "2", "3"}},
                    DispatchCase{"PowerLaw", reactiontests::RateLawSet("PowerLaw"), {}},
                    // R1 switched off: no rate model reaches for a subclass.
                    DispatchCase{"NoSubclass", R1().Set("CLSPARAM(1).NSUBCLS", "0").Of("R1", "STATUS", "Off"), {}}),
    [](const auto& info) { return std::string(info.param.label); });

// --------------------------------------------------------- the class model

// Molarities: ADSTERMSET and ACTIVECOMPS from the class block, the powers
// of the term's components freed, every scale 1.
TEST(GlhhwClassAssignments, MolaritiesEveryRow) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // The concentration models, one level up, set BAR_TO_N_M2 earlier in
  // the round.
  Names expected = {
      "1 BAR_TO_N_M2 := 100000.0 (double) not applied",
      "2 C_TO_K := 273.15 (double)",
      "3 ADSTERMSET := {1} (set)",
      "4 ACTIVECOMPS := {\"A\", \"B\"} (set)",
      "5 CONCUSER(\"A\").LOWER := 0 (int)",
      "5 CONCUSER(\"B\").LOWER := 0 (int)",
      "6 ICLSCONCTYPE := 1 (int)",
      "7 ADSSCALE.SPEC := 4 (spec)",
      "8 ADSSCALE := 1.0 (double)",
      "9 KADTERMSCALE(1).SPEC := 4 (spec)",
      "10 KADTERMSCALE(1) := 1.0 (double)",
  };
  // Statements 11 to 13 over every component of the list.
  for (const char* statement : {"11 ADSCOMPDRVFORCETERM(1, \"%\").SPEC := 4 (spec)",
                                "12 ADSCOMPDRVFORCETERM(1, \"%\") := 1.0 (double)",
                                "13 ADSCOMPDRVFORCETERM(1, \"%\").LOWER := 0 (int)"})
    for (const char* c : {"A", "B", "C"}) {
      std::string row = statement;
      expected.push_back(row.replace(row.find('%'), 1, c));
    }
  expected.insert(expected.end(), {
                                      "15 KADTERMSCALE(1) := 1 (int)",
                                      "16 ADSCOMPDRVFORCETERM(1, \"A\").SPEC := 1 (spec)",
                                      "16 ADSCOMPDRVFORCETERM(1, \"B\").SPEC := 1 (spec)",
                                      "18 ADSSCALE := 1.0 (double)",
                                  });
  EXPECT_EQ(h.Rows(), expected);
  // C is in no term: its power stays fixed.
  EXPECT_EQ(h.model().ADSCOMPDRVFORCETERM(1, "C").CurrentSpec(), EQ_SpecType::Fixed);
  EXPECT_EQ(h.model().ADSCOMPDRVFORCETERM(1, "B").CurrentSpec(), EQ_SpecType::Calculated);
}

// Two concentration types of the class's phase and basis: the later one.
TEST(GlhhwClassAssignments, TheLastMatchingConcentrationTypeWins) {
  Held h(R1().Set("NCONCTYPE", "2").Set("ACTIVECONCTYPE(2, 1)", "Vapor").Set("ACTIVECONCTYPE(2, 2)", "Molarity"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const Names rows = h.Rows();
  EXPECT_TRUE(Mentions(rows, "6 ICLSCONCTYPE := 1 (int)")) << testing::PrintToString(rows);
  EXPECT_TRUE(Mentions(rows, "6 ICLSCONCTYPE := 2 (int)")) << testing::PrintToString(rows);
  EXPECT_EQ(h.model().ICLSCONCTYPE.v(), 2);
}

// No concentration type of the class's phase and basis: ICLSCONCTYPE keeps
// its 0, and the concentrations reach a conversion model the reaction model
// does not hold, made with a warning naming it.
TEST(GlhhwClassAssignments, NoMatchingConcentrationTypeKeepsTheNumber) {
  Held h(R1().Set(kBlock + "CBASIS", "Mole fraction"));
  EXPECT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_FALSE(Mentions(h.Rows(), "6 ICLSCONCTYPE")) << testing::PrintToString(h.Rows());
  EXPECT_EQ(h.model().ICLSCONCTYPE.v(), 0);
  EXPECT_EQ(h.OwnTokens("EQ_Eqn3")[4], "var:DRVFORCE(0).CONC(\"A\")");
  const Names& warnings = h.session->recorder().warnings;
  EXPECT_TRUE(Mentions(warnings, "array DRVFORCE has element (0) outside its index sets"))
      << testing::PrintToString(warnings);
}

// Partial pressures in N/sqm (in other letter case): each term's scale is
// its adsorption constant at 25 C, and ADSSCALE the sum at one bar raised
// to the adsorption power.
TEST(GlhhwClassAssignments, PartialPressuresInNsqmScaleAt25C) {
  Held h(R1("Partial pressure")
             .Set(kBlock + "CBASIS", "partial pressure")
             .Set(kBlock + "PRESUNIT", "n/sqm")
             .Set(kBlock + "KADSCOEF(1, 1)", "1")
             .Set(kBlock + "KADSCOEF(1, 2)", "100")
             .Set(kBlock + "KADSCOEF(1, 3)", "0.5")
             .Set(kBlock + "KADSCOEF(1, 4)", "0.001")
             .Set(kBlock + "ADS_POWER", "2"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const double t = 273.15 + 25;
  const double scale = std::exp((t * 0.001 + std::log(t) * 0.5) + (1 + 100 / t));
  EQ_GLHHWCLSDIST& m = h.model();
  EXPECT_EQ(m.KADTERMSCALE(1).v(), scale);
  EXPECT_EQ(m.ADSSCALE.v(), std::pow(0.0 + scale * (1.0 * 100000.0 * 100000.0), 2.0));
  const Names rows = h.Rows();
  EXPECT_TRUE(Mentions(rows, "14 KADTERMSCALE(1) := ")) << testing::PrintToString(rows);
  EXPECT_TRUE(Mentions(rows, "17 ADSSCALE := ")) << testing::PrintToString(rows);
  EXPECT_FALSE(Mentions(rows, "15 KADTERMSCALE")) << testing::PrintToString(rows);
  EXPECT_FALSE(Mentions(rows, "18 ADSSCALE")) << testing::PrintToString(rows);
  EXPECT_EQ(m.ICLSCONCTYPE.v(), 1);
}

// A scale that comes out infinite is not assigned: K(t) at 25 C past the
// doubles keeps statement 10's 1, and the sum at one bar raised to 40
// keeps statement 8's 1.
TEST(GlhhwClassAssignments, InfiniteScalesAreNotAssigned) {
  Held h(R1("Partial pressure")
             .Set(kBlock + "CBASIS", "Partial pressure")
             .Set(kBlock + "KADSCOEF(1, 1)", "1000")
             .Set(kBlock + "ADS_POWER", "40"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const Names rows = h.Rows();
  EXPECT_FALSE(Mentions(rows, "14 KADTERMSCALE")) << testing::PrintToString(rows);
  EXPECT_FALSE(Mentions(rows, "17 ADSSCALE")) << testing::PrintToString(rows);
  EXPECT_FALSE(Mentions(rows, "18 ADSSCALE")) << testing::PrintToString(rows);
  EXPECT_EQ(h.model().KADTERMSCALE(1).v(), 1.0);
  EXPECT_EQ(h.model().ADSSCALE.v(), 1.0);
}

// Partial pressures in bar keep every scale at 1.
TEST(GlhhwClassAssignments, PartialPressuresInBarKeepTheScales) {
  Held h(R1("Partial pressure").Set(kBlock + "CBASIS", "Partial pressure").Set(kBlock + "PRESUNIT", "bar"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.model().KADTERMSCALE(1).v(), 1.0);
  EXPECT_EQ(h.model().ADSSCALE.v(), 1.0);
}

// ----------------------------------------------------------------- equations

class GlhhwClassEquations : public testcalls::InProcessLibraries, public testing::WithParamInterface<EquationCase> {};

// By hand: LnKadsTerm 11 operands (T and C_TO_K three times each),
// KadsTerm 2, each concentration 4, each power 3 (a power call: 1 output x
// 2 solver inputs + 1), AdsExpressTerm 3 and per term its KADS and one
// per component, the equation of no terms 1.
TEST_P(GlhhwClassEquations, CountsAndBothPassesAgree) {
  const EquationCase& c = GetParam();
  Held h(c.input);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  reactiontests::ExpectEquations(h, h.model(), c);
}

INSTANTIATE_TEST_SUITE_P(
    Options, GlhhwClassEquations,
    testing::Values(EquationCase{"Standard",
                                 R1(),
                                 {"LnKadsTerm 1", "KadsTerm 1", "EQ_Eqn3 2", "EQ_Eqn3 2", "EQ_Eqn4 3", "EQ_Eqn4 3",
                                  "AdsExpressTerm 4"},
                                 7,
                                 33},
                    EquationCase{"PowerProcedure",
                                 R1().Set("POWMETHOD", "Procedure"),
                                 {"LnKadsTerm 1", "KadsTerm 1", "EQ_Eqn3 2", "EQ_Eqn3 2", "EQ_Eqn5 3", "EQ_Eqn5 3",
                                  "AdsExpressTerm 4"},
                                 7,
                                 33},
                    // B in both terms: one concentration, a power per term.
                    EquationCase{"TwoTermsShareAComponent",
                                 TwoTerms(),
                                 {"LnKadsTerm 1", "KadsTerm 1", "LnKadsTerm 1", "KadsTerm 1", "EQ_Eqn3 2",
                                  "EQ_Eqn3 2", "EQ_Eqn3 2", "EQ_Eqn4 3", "EQ_Eqn4 3", "EQ_Eqn4 3", "EQ_Eqn4 3",
                                  "AdsExpressTerm 4"},
                                 12,
                                 2 * 13 + 3 * 4 + 4 * 3 + (3 + 3 + 3)},
                    EquationCase{"NoTerm", WithoutTerms("0"), {"EQ_Eqn6 4"}, 1, 1},
                    EquationCase{"NegativeTermCount", WithoutTerms("-2"), {"EQ_Eqn6 4"}, 1, 1}),
    [](const auto& info) { return std::string(info.param.label); });

const std::string kOwn = "var:" + kModel + ".";
const std::string kBlockVar = "var:RS1." + kBlock;

TEST(GlhhwClassTokens, AdsorptionConstantAndExpression) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const Names kelvin = {"op:19", "var:T", "var:C_TO_K"};
  Names lnK = {"op:20", kOwn + "LNKADS(1)", "op:19", "op:19", kBlockVar + "KADSCOEF(1, 1)", "op:22",
               kBlockVar + "KADSCOEF(1, 2)"};
  lnK.insert(lnK.end(), kelvin.begin(), kelvin.end());
  lnK.insert(lnK.end(), {"op:19", "op:21", kBlockVar + "KADSCOEF(1, 3)", "op:37"});
  lnK.insert(lnK.end(), kelvin.begin(), kelvin.end());
  lnK.insert(lnK.end(), {"op:21", kBlockVar + "KADSCOEF(1, 4)"});
  lnK.insert(lnK.end(), kelvin.begin(), kelvin.end());
  EXPECT_EQ(h.OwnTokens("LnKadsTerm"), lnK);
  EXPECT_EQ(h.OwnTokens("KadsTerm"), (Names{"op:20", kOwn + "KADS(1)", "op:36", kOwn + "LNKADS(1)"}));
  EXPECT_EQ(h.OwnTokens("EQ_Eqn3", 1), (Names{"op:20", kOwn + "CONCUSER(\"B\")", "op:22", "op:20",
                                           "var:DRVFORCE(1).CONC(\"B\")", kBlockVar + "CONCUNITCONV2",
                                           kBlockVar + "CONCUNITCONV1"}));
  EXPECT_EQ(h.OwnTokens("EQ_Eqn4", 1),
            (Names{"op:20", "int:1", "op:22", kOwn + "ADSCOMPDRVFORCETERM(1, \"B\")", "op:24", "op:98",
                   kOwn + "CONCUSER(\"B\")", "real:1e-35", kBlockVar + "ADSPARAM(1).EXPONENT(\"B\")"}));
  EXPECT_EQ(h.OwnTokens("AdsExpressTerm"),
            (Names{"op:20", kOwn + "ADSEXPRESS", "op:21", "op:22", "real:1.0", kOwn + "ADSSCALE", "op:24", "op:44",
                   "op:21", kOwn + "KADS(1)", "op:45", kOwn + "ADSCOMPDRVFORCETERM(1, \"A\")",
                   kOwn + "ADSCOMPDRVFORCETERM(1, \"B\")", "op:0", "op:0", kBlockVar + "ADS_POWER"}));
}

TEST(GlhhwClassTokens, NoTermFixesTheExpressionAtOne) {
  Held h(WithoutTerms("0"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.OwnTokens("EQ_Eqn6"), (Names{"op:19", "real:-1.0", kOwn + "ADSEXPRESS"}));
  EXPECT_EQ(h.model().ADSSCALE.v(), 1.0);
  EXPECT_EQ(h.model().ACTIVECOMPS.v().SetSize(), 0);
}

// The power calls: the concentration, the term's exponent and the
// configuration's tolerance in, the term's power out.
TEST(GlhhwClassEquation, PowerCallsPassTheTermsExponent) {
  Held h(R1().Set("POWMETHOD", "Procedure"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const auto call = [&](const char* c) {
    return reactiontests::PowerCallLine("EQ_Eqn5", 87034184, 3, c,
                                        "RS1." + kBlock + "ADSPARAM(1).EXPONENT(\"" + c + "\")",
                                        std::string("ADSCOMPDRVFORCETERM(1, \"") + c + "\")");
  };
  EXPECT_EQ(reactiontests::CallLines(h.report(), kModel, {{kModel + ".", "own:"}}), (Names{call("A"), call("B")}));
}

// --------------------------------------------------- evaluation members

Names Elements(const SUValue& set) {
  Names elements;
  for (int k = 0; k < set.SetSize(); ++k) elements.push_back(set.Element(k));
  return elements;
}

TEST(GlhhwClassEvaluation, UnionOfTheTermsComponents) {
  Held one(R1());
  ASSERT_TRUE(one.ok) << testing::PrintToString(one.errors());
  EXPECT_EQ(Elements(one.model().UnionFn74745848().Set()), (Names{"A", "B"}));
  // Two subclasses: the second has no term, and its call empties the set
  // the first one's filled.
  Held two(TwoTerms().Set("CLSPARAM(1).NSUBCLS", "2").Set("CLSPARAM(1).GLHHW(2).NADSTERM", "0"));
  ASSERT_TRUE(two.ok) << testing::PrintToString(two.errors());
  ASSERT_EQ(two.dispatcher().GLHHW.ElementCount(), 2);
  EXPECT_EQ(Elements(two.model(1).UnionFn74745848().Set()), (Names{"A", "B", "C"}));
  EXPECT_EQ(Elements(two.model(2).UnionFn74745848().Set()), Names{});
}

TEST(GlhhwClassEvaluation, SumsAndProductsOnCurrentValues) {
  Held h(TwoTerms());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_GLHHWCLSDIST& m = h.model();
  // Term 1 weighted 2 at one bar: 2 x 1e5 x 1e5; with B's exponent 0, 2e5.
  h.Value(m.KADTERMSCALE(1), 2.0);
  h.Value(m.KADTERMSCALE(2), 0.0);
  EXPECT_EQ(m.Sigma74806568(), 2e10);
  h.Value(h.block().ADSPARAM(1).EXPONENT("B"), 0.0);
  EXPECT_EQ(m.Sigma74806568(), 2e5);
  // KADS 3 and 4 with every power 1: 3 + 4.
  h.Value(m.KADS(1), 3.0);
  h.Value(m.KADS(2), 4.0);
  for (const char* c : {"A", "B", "C"}) {
    h.Value(m.ADSCOMPDRVFORCETERM(1, c), 1.0);
    h.Value(m.ADSCOMPDRVFORCETERM(2, c), 1.0);
  }
  EXPECT_EQ(m.Sigma87036008(), 7.0);
  // Term 1's products, A's factor before B's: 1e5 and 1e10, or 2 and 9.
  h.Value(h.block().ADSPARAM(1).EXPONENT("B"), 2.0);
  h.Value(m.ADSCOMPDRVFORCETERM(1, "A"), 2.0);
  h.Value(m.ADSCOMPDRVFORCETERM(1, "B"), 9.0);
  EQ_IntegerSetIter term(m.ADSTERMSET.v());
  EXPECT_EQ(m.Prod74806360(term, -1), 1e15);
  EXPECT_EQ(m.Prod74806360(term, 0), 1e10);
  EXPECT_EQ(m.Prod74806360(term, 1), 1e5);
  EXPECT_EQ(m.Prod74806360(term, 2), 1e15);
  EXPECT_EQ(m.Prod87036416(term, -1), 18.0);
  EXPECT_EQ(m.Prod87036416(term, 0), 9.0);
  EXPECT_EQ(m.Prod87036416(term, 1), 2.0);
}

}  // namespace
