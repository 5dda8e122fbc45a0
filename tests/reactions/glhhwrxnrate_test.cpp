// The generalized-LHHW rate model in the rate laws' holder, on a reaction
// set of the flowsheet, with the class adsorption model its rate divides
// by: its members, start values per option, equations with their counts
// and tokens, its evaluation members, one drive of both models, and what it
// does alone.
// The members and references of the type made alone: registration_test.cpp
// and alone_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/checks.h"
#include "reactions/glhhwrxnrate.h"
#include "tests/procedures/test_calls.h"
#include "tests/reactions/in_configuration.h"
#include "tests/reactions/rate_law_holder.h"
#include "tests/reactions/reaction_set.h"
#include "tests/reactions/support.h"

namespace {

using reactiontests::InRateLawHolder;
using reactiontests::Mentions;
using reactiontests::ReactionSet;
using reactiontests::Sets;
using reactiontests::StartCase;
using reactiontests::EquationCase;
using Names = std::vector<std::string>;

const std::string kBlock = "CLSPARAM(1).GLHHW(1).";

// R1: A + B -> C over {A, B, C} in the vapour with the rate constant 2,
// driven forward by A to the power 1 and B to the power 2 (by nothing:
// `driven` false), of class 1 "GLHHW" with one subclass whose one term is A
// and B with the exponents 1 and 1.
ReactionSet R1(bool driven = true) {
  ReactionSet r = reactiontests::RateLawSet("GLHHW")
                      .Of("R1", "REACTANTS", "A,B")
                      .Of("R1", "PRODUCTS", "C")
                      .Of("R1", "PRE_EXP", "2")
                      .Coefficient("Vapor", "A", "R1", "-1")
                      .Coefficient("Vapor", "B", "R1", "-1")
                      .Coefficient("Vapor", "C", "R1", "1")
                      .Set(kBlock + "ADSPARAM(1).ACTIVECOMPS", "A,B")
                      .Set(kBlock + "ADSPARAM(1).EXPONENT(\"A\")", "1")
                      .Set(kBlock + "ADSPARAM(1).EXPONENT(\"B\")", "1");
  if (driven) r.Of("R1", "ACTIVECOMPS", "A,B").Of("R1", "EXPONENT(\"B\")", "2");
  return r;
}
ReactionSet Reversible(const char* reverse) {
  return R1().Of("R1", "REVERSIBLE", "Yes").Of("R1", "REVPARAMCALC", reverse);
}

// The vapour's concentrations, and the class's adsorption expression 4.
const Sets kValues = {{"DRVFORCE(1).CONC(\"A\")", "2"},
                      {"DRVFORCE(1).CONC(\"B\")", "3"},
                      {"DRVFORCE(1).CONC(\"C\")", "0.5"},
                      {"CLSDIST(1).GLHHW(1).ADSEXPRESS", "4"}};

Sets With(const Sets& more) {
  Sets values = kValues;
  values.insert(values.end(), more.begin(), more.end());
  return values;
}

struct Held : InRateLawHolder {
  explicit Held(const ReactionSet& input, const Sets& values = kValues) : InRateLawHolder("GLHHW(1)", input, values) {}
  EQ_GLHHWRXNRATE& model() { return holder->GLHHW(1); }
  std::vector<int> Counts() { return reactiontests::BookkeepingOf(model()); }
};

// ------------------------------------------------------------ the model alone

// SetDims sizes its four arrays, in declaration order, over their sets.
TEST(Glhhw, DimensionsItsArrays) {
  Held h(Reversible("Automatic"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_GLHHWRXNRATE& m = h.model();
  std::vector<const EQ_Type*> arrays;
  for (const zrk::DimRecord& d : reactiontests::SizedArrays(*h.session))
    if (d.array->Owner() == &m) arrays.push_back(d.array);
  EXPECT_EQ(arrays, (std::vector<const EQ_Type*>{&m.COMPDRVFORCETERM, &m.COMPDRVFORCETERMREV, &m.CONCUSER,
                                                 &m.EQUILCALC}));
  EXPECT_EQ(m.COMPDRVFORCETERM.ElementCount(), 2);
  EXPECT_EQ(m.COMPDRVFORCETERMREV.ElementCount(), 3);
  EXPECT_EQ(m.CONCUSER.ElementCount(), 3);
  EXPECT_EQ(m.EQUILCALC.ElementCount(), 1);
  // A copy keeps the arrays and the three bookkeeping integers.
  EQ_GLHHWRXNRATE copy(true);
  copy = m;
  EXPECT_EQ(copy.CONCUSER.ElementCount(), 3);
  EXPECT_EQ(reactiontests::BookkeepingOf(copy), reactiontests::BookkeepingOf(m));
  EXPECT_EQ(reactiontests::BookkeepingOf(copy)[1], 15);
}

// ------------------------------------------------------------- assignments

// Irreversible, "Standard", molarities, per reactor volume: every row. The
// rate divides by the class's adsorption expression.
TEST(GlhhwAssignments, IrreversibleStandardMolarityPerVolume) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // The rate's row, compared by its value below.
  Names rows = h.Rows();
  const auto rate = std::find_if(rows.begin(), rows.end(),
                                 [](const std::string& r) { return r.rfind("33 RATE(\"R1\") := ", 0) == 0; });
  ASSERT_NE(rate, rows.end()) << testing::PrintToString(rows);
  EXPECT_EQ(rate - rows.begin(), 23);
  rows.erase(rate);
  EXPECT_EQ(rows, (Names{
                      "1 BAR_TO_N_M2 := 100000.0 (double)",
                      "2 C_TO_K := 273.15 (double)",
                      "3 HR_TO_S := 3600.0 (double)",
                      "4 R := 8.31433 (double)",
                      "5 EQ_EQUILCALC_SET1.INDEXSET0 := {} (set)",
                      "6 DFC := 1.0 (double)",
                      "7 DFCREV := 0.0 (double)",
                      "8 COMPDRVFORCETERM(\"A\").LOWER := 0 (int)",
                      "8 COMPDRVFORCETERM(\"B\").LOWER := 0 (int)",
                      "10 ACTIVECOMPS := {\"A\", \"B\"} (set)",
                      "11 CONCUSER(\"A\").LOWER := 0 (int)",
                      "11 CONCUSER(\"B\").LOWER := 0 (int)",
                      "12 DRVSCALE.SPEC := 4 (spec)",
                      "13 DRVSCALE := 1.0 (double)",
                      "15 K(\"R1\") := 2.0 (double)",
                      "18 CONCUSER(\"A\") := 2.0 (double)",
                      "18 CONCUSER(\"B\") := 3.0 (double)",
                      "19 COMPDRVFORCETERM(\"A\") := 2.0 (double)",
                      "19 COMPDRVFORCETERM(\"B\") := 9.0 (double)",
                      "21 DRVFORCETERM(\"R1\") := 18.0 (double)",
                      "30 DFC := 1.0 (double)",
                      "31 DRVFORCETERMREV(\"R1\") := 0.0 (double)",
                      "32 KREV(\"R1\") := 0.0 (double)",
                      "5 EQ_EQUILCALC_SET1.INDEXSET1 := {} (set)",
                  }))
      << testing::PrintToString(h.Rows());
  EXPECT_EQ(h.holder->RATE("R1").v(), (2.0 * 18.0 - 0.0 * 0.0) * (1.0 * 3600.0) * ((1.0 / 1.0) * (1 / (4.0 + 1e-05))));
  EXPECT_EQ(h.model().EQUILCALC.ElementCount(), 0);
  // DFCREV is in no equation and keeps statement 7's value.
  EXPECT_EQ(h.model().DFCREV.v(), 0.0);
}

class GlhhwStarts : public testing::TestWithParam<StartCase> {};

TEST_P(GlhhwStarts, RunTheirBranch) {
  const StartCase& c = GetParam();
  Held h(c.input, c.values);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  reactiontests::ExpectBranch(h.Rows(), c);
}

// The catalyst of the rates per catalyst weight.
const Sets kCatalyst = {{"IRXNCFGMODEL(1).CATDENSITY", "800"},
                        {"IRXNCFGMODEL(1).BEDVOIDAGE", "0.25"},
                        {"CATEFF(\"Vapor\")", "0.5"},
                        {"HOLDUP(\"Vapor\")", "0.2"}};

// Each option's branch, its rows worked out from the statements at 25 C
// (298.15 K) with the concentrations 2, 3 and 0.5 and the class's
// adsorption expression 4 at the scale 1.
INSTANTIATE_TEST_SUITE_P(
    Options, GlhhwStarts,
    testing::Values(
        // 100000^1 x 100000^2.
        StartCase{"PartialPressuresInNsqm", R1().Of("R1", "CBASIS", "Partial pressure"), kValues,
                  {"20 DRVSCALE := 1000000000000000.0 (double)"}, {}},
        StartCase{"PartialPressuresInBar", R1().Of("R1", "CBASIS", "Partial pressure").Of("R1", "PRESUNIT", "bar"),
                  kValues, {}, {"20 DRVSCALE"}},
        // Referred to 100 C with the temperature exponent 1 and no
        // activation energy: exp(0) x ((298.15 / 373.15)^1 x 2).
        StartCase{"Reference",
                  R1().Of("R1", "KMETHOD", "Reference").Of("R1", "TREF", "100").Of("R1", "TEMP_EXP", "1"),
                  kValues,
                  {"16 K(\"R1\") := 1.5980168832909019 (double)"},
                  {"15 K", "17 K"}},
        // KREV 2 / (4 + 1e-05); the reverse exponents the set derives, A
        // 1 - 1, B 2 - 1 and C 1, give 1, 3 and 0.5, the term their product.
        StartCase{"ReversibleAutomatic",
                  Reversible("Automatic"),
                  With({{"KEQ(\"R1\")", "4"}}),
                  {"5 EQ_EQUILCALC_SET1.INDEXSET0 := {1} (set)",
                   "9 COMPDRVFORCETERMREV(\"A\").LOWER := 0 (int)",
                   "9 COMPDRVFORCETERMREV(\"B\").LOWER := 0 (int)",
                   "9 COMPDRVFORCETERMREV(\"C\").LOWER := 0 (int)",
                   "14 EQUILCALC(1).IRXNCFG := \"RS1\" (text)",
                   "25 DFC := 1.0 (double)",
                   "26 DFCREV := 1.0 (double)",
                   "27 KREV(\"R1\") := 0.49999875000312505 (double)",
                   "28 COMPDRVFORCETERMREV(\"A\") := 1.0 (double)",
                   "28 COMPDRVFORCETERMREV(\"B\") := 3.0 (double)",
                   "28 COMPDRVFORCETERMREV(\"C\") := 0.5 (double)",
                   "29 DRVFORCETERMREV(\"R1\") := 1.5 (double)",
                   "5 EQ_EQUILCALC_SET1.INDEXSET1 := {1} (set)"},
                  {"22 DFC", "24 KREV", "30 DFC", "32 KREV"}},
        // AF 1 and the block's AR -10: DFC e^1, DFCREV e^-10, KREV K; the
        // reverse exponents keep their 0, so the term is DFCREV.
        StartCase{"ReversibleUserSpecified",
                  Reversible("User-Specified").Of("R1", "GLHHW(1).AF", "1"),
                  kValues,
                  {"9 COMPDRVFORCETERMREV(\"A\").LOWER := 0 (int)",
                   "9 COMPDRVFORCETERMREV(\"B\").LOWER := 0 (int)",
                   "9 COMPDRVFORCETERMREV(\"C\").LOWER := 0 (int)",
                   "22 DFC := 2.718281828459045 (double)",
                   "23 DFCREV := 4.5399929762484854e-05 (double)",
                   "24 KREV(\"R1\") := 2.0 (double)",
                   "28 COMPDRVFORCETERMREV(\"A\") := 1.0 (double)",
                   "28 COMPDRVFORCETERMREV(\"B\") := 1.0 (double)",
                   "28 COMPDRVFORCETERMREV(\"C\") := 1.0 (double)",
                   "29 DRVFORCETERMREV(\"R1\") := 4.5399929762484854e-05 (double)"},
                  {"14 EQUILCALC", "25 DFC", "27 KREV", "31 DRVFORCETERMREV"}},
        // (2 x 18 - 0 x 0) x 0.5 x (800 x (1 - 0.25)) x (1 x 3600) x ((1 / 1) x (1 / (0.2 x 4 + 1e-05))).
        StartCase{"PerCatalystWeight", R1().Of("R1", "RBASIS", "Cat-Wt"),
                  With(kCatalyst),
                  {"34 RATE(\"R1\") := 48599392.50759366 (double)"},
                  {"33 RATE"}}),
    [](const auto& info) { return std::string(info.param.label); });

// Partial pressures in N/sqm with the exponents 1 and 2: 100000 x 100000^2,
// dividing the forward term.
TEST(GlhhwAssignments, PartialPressuresInNsqmScaleByTheExponents) {
  Held h(R1().Of("R1", "CBASIS", "Partial pressure"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.model().DRVSCALE.v(), 1e15);
  EXPECT_EQ(h.holder->DRVFORCETERM("R1").v(), 18.0 * (1.0 * (1 / 1e15)));
}

// At T = TREF the rate constant is the pre-exponential factor.
TEST(GlhhwAssignments, ReferenceAtItsOwnTemperatureIsThePreExponentialFactor) {
  Held h(R1().Of("R1", "KMETHOD", "Reference").Of("R1", "TREF", "60").Of("R1", "TEMP_EXP", "1.5").Of("R1", "ACT_ENERGY",
                                                                                                      "0.05"),
         With({{"T", "60"}}));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.holder->K("R1").v(), 2.0);
}

TEST(GlhhwAssignments, AnotherRateConstantMethodGivesZero) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  ASSERT_TRUE(h.RedriveOutside("RXNPARAM(\"R1\").KMETHOD", "Other\"Reference\"Standard\"", "Other"))
      << testing::PrintToString(h.errors());
  EXPECT_TRUE(Mentions(h.Rows(), "17 K(\"R1\") := 0 (int)")) << testing::PrintToString(h.Rows());
  EXPECT_EQ(h.holder->K("R1").v(), 0.0);
}

// Automatic reverse parameters: the equilibrium-constant model on the same
// set, DFC = DFCREV = 1 and K / (KEQ + 1e-05).
TEST(GlhhwAssignments, AutomaticReverseConstantFromTheEquilibriumConstant) {
  Held h(Reversible("Automatic"), With({{"KEQ(\"R1\")", "4"}}));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_GLHHWRXNRATE& m = h.model();
  ASSERT_EQ(m.EQUILCALC.ElementCount(), 1);
  EXPECT_EQ(&*m.EQUILCALC(1).IRXNCFG, h.set);
  EXPECT_EQ(m.DFC.v(), 1.0);
  EXPECT_EQ(m.DFCREV.v(), 1.0);
  EXPECT_EQ(h.holder->KREV("R1").v(), 2.0 / (4.0 + 1e-05));
  // The reverse exponents the set derives: A 1 - 1, B 2 - 1, C 1.
  EXPECT_EQ(m.COMPDRVFORCETERMREV("A").v(), 1.0);
  EXPECT_EQ(m.COMPDRVFORCETERMREV("B").v(), 3.0);
  EXPECT_EQ(m.COMPDRVFORCETERMREV("C").v(), 0.5);
  EXPECT_EQ(h.holder->DRVFORCETERMREV("R1").v(), 1.0 * 3.0 * 0.5 * (1.0 * (1 / 1.0)));
}

// User-specified reverse parameters: the constants from the reaction's
// generalized-LHHW block (A = 1 forward; the block's -10 reverse), KREV = K.
TEST(GlhhwAssignments, UserSpecifiedReverseConstantsFromTheCorrelations) {
  Held h(Reversible("User-Specified").Of("R1", "GLHHW(1).AF", "1"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_GLHHWRXNRATE& m = h.model();
  EXPECT_EQ(m.DFC.v(), std::exp(1.0));
  EXPECT_EQ(m.DFCREV.v(), std::exp(-10.0));
  EXPECT_EQ(h.holder->KREV("R1").v(), 2.0);
  EXPECT_EQ(m.EQUILCALC.ElementCount(), 0);
  // The forward term used DFC as statement 6 left it.
  EXPECT_EQ(h.holder->DRVFORCETERM("R1").v(), 18.0);
}

// A driving-force constant past the doubles is not assigned: DFC keeps
// statement 6's 1, and the reverse one is assigned.
TEST(GlhhwAssignments, AnInfiniteConstantIsNotAssigned) {
  Held h(Reversible("User-Specified").Of("R1", "GLHHW(1).AF", "1000"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const Names rows = h.Rows();
  EXPECT_FALSE(Mentions(rows, "22 DFC")) << testing::PrintToString(rows);
  EXPECT_TRUE(Mentions(rows, "23 DFCREV := ")) << testing::PrintToString(rows);
  EXPECT_EQ(h.model().DFC.v(), 1.0);
}

// Per catalyst weight: the catalyst's efficiency and mass, over the
// phase's holdup times the adsorption expression.
TEST(GlhhwAssignments, PerCatalystWeight) {
  Held h(R1().Of("R1", "RBASIS", "Cat-Wt"), With(kCatalyst));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.holder->RATE("R1").v(), (2.0 * 18.0 - 0.0 * 0.0) * 0.5 * (800.0 * (1 - 0.25)) * (1.0 * 3600.0) *
                                          ((1.0 / 1.0) * (1 / (0.2 * 4.0 + 1e-05))));
}

// Without forward components the forward product is 1: DFC / DRVSCALE.
TEST(GlhhwAssignments, NoForwardComponentsGiveTheConstantAlone) {
  Held h(R1(false));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.holder->DRVFORCETERM("R1").v(), 1.0);
}

// A rate basis outside both texts leaves RATE as it was.
TEST(GlhhwAssignments, AnotherRateBasisLeavesTheRate) {
  Held h(R1(), With({{"RATE(\"R1\")", "7"}}));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  ASSERT_TRUE(h.RedriveOutside("RXNPARAM(\"R1\").RBASIS", "Cat-Wt\"Other\"Reac-Vol\"", "Other"))
      << testing::PrintToString(h.errors());
  EXPECT_FALSE(Mentions(h.Rows(), "RATE")) << testing::PrintToString(h.Rows());
  EXPECT_EQ(h.holder->RATE("R1").v(), 7.0);
}

// ---------------------------------------------------------------- equations

class GlhhwEquations : public testcalls::InProcessLibraries, public testing::WithParamInterface<EquationCase> {};

// By hand: RateConstant 9 operands, each ConcU 4, each power 3 (a power
// call 1 x (2 solver inputs + 1)), DFTerm 3 and one per factor, each unit or
// zero equation 1, KREV KEQ - K 3, DFConst(Rev) 11, KREV - K 2, DFTermrev 3
// and one per factor, ReactionRate 10 per volume and 14 per catalyst weight.
TEST_P(GlhhwEquations, CountsAndBothPassesAgree) {
  const EquationCase& c = GetParam();
  Held h(c.input);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  reactiontests::ExpectEquations(h, h.model(), c);
}

const Names kIrreversibleTail = {"DFTerm 4", "EQ_Eqn19 5", "EQ_Eqn20 5", "EQ_Eqn21 5", "ReactionRate 6"};
Names Rows(Names head, const Names& tail = kIrreversibleTail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}
const Names kForward = {"RateConstant 1", "ConcU 2", "ConcU 2", "EQ_Eqn7 3", "EQ_Eqn7 3"};

INSTANTIATE_TEST_SUITE_P(
    Options, GlhhwEquations,
    testing::Values(
        // The model's ten equations.
        EquationCase{"IrreversibleStandardMolarityPerVolume", R1(), Rows(kForward), 10, 9 + 8 + 6 + 5 + 3 + 10},
        EquationCase{"PowerProcedure", R1().Set("POWMETHOD", "Procedure"),
                     Rows({"RateConstant 1", "ConcU 2", "ConcU 2", "EQ_Eqn8 3", "EQ_Eqn8 3"}), 10, 41},
        EquationCase{"PartialPressuresInNsqm", R1().Of("R1", "CBASIS", "Partial pressure"),
                     Rows({"RateConstantP 1", "ConcU 2", "ConcU 2", "EQ_Eqn7 3", "EQ_Eqn7 3"}), 10, 41},
        // nA + nF + nR + 6 + r: 3 + 2 + 3 + 6 + 1.
        EquationCase{"ReversibleAutomatic", Reversible("Automatic"),
                     {"RateConstant 1", "ConcU 2", "ConcU 2", "ConcU 2", "EQ_Eqn7 3", "EQ_Eqn7 3", "DFTerm 4",
                      "EQ_Eqn13 5", "EQ_Eqn14 5", "EQ_Eqn15 5", "EQ_Eqn16 5", "EQ_Eqn16 5", "EQ_Eqn16 5",
                      "DFTermrev 5", "ReactionRate 6"},
                     15, 9 + 12 + 6 + 5 + (1 + 1 + 3) + 9 + 6 + 10},
        EquationCase{"ReversibleUserSpecified", Reversible("User-Specified"),
                     {"RateConstant 1", "ConcU 2", "ConcU 2", "ConcU 2", "EQ_Eqn7 3", "EQ_Eqn7 3", "DFTerm 4",
                      "DFConst 5", "DFConstRev 5", "RateConstantRev 5", "EQ_Eqn16 5", "EQ_Eqn16 5", "EQ_Eqn16 5",
                      "DFTermrev 5", "ReactionRate 6"},
                     15, 9 + 12 + 6 + 5 + (11 + 11 + 2) + 9 + 6 + 10},
        EquationCase{"ReversibleProcedure", Reversible("Automatic").Set("POWMETHOD", "Procedure"),
                     {"RateConstant 1", "ConcU 2", "ConcU 2", "ConcU 2", "EQ_Eqn8 3", "EQ_Eqn8 3", "DFTerm 4",
                      "EQ_Eqn13 5", "EQ_Eqn14 5", "EQ_Eqn15 5", "EQ_Eqn17 5", "EQ_Eqn17 5", "EQ_Eqn17 5",
                      "DFTermrev 5", "ReactionRate 6"},
                     15, 9 + 12 + 6 + 5 + (1 + 1 + 3) + 9 + 6 + 10},
        EquationCase{"PerCatalystWeight", R1().Of("R1", "RBASIS", "Cat-Wt"), Rows(kForward), 10, 9 + 8 + 6 + 5 + 3 + 14},
        EquationCase{"NoForwardComponents", R1(false), Rows({"RateConstant 1"}), 6, 9 + 3 + 3 + 10}),
    [](const auto& info) { return std::string(info.param.label); });

// An RBASIS outside its set: no rate equation, and the other groups keep
// their numbers.
TEST(GlhhwEquation, AnotherRateBasisGivesNoRate) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  ASSERT_TRUE(h.RedriveOutside("RXNPARAM(\"R1\").RBASIS", "Cat-Wt\"Other\"Reac-Vol\"", "Other"));
  EXPECT_EQ(h.OwnEquations(), Rows(kForward, {"DFTerm 4", "EQ_Eqn19 5", "EQ_Eqn20 5", "EQ_Eqn21 5"}));
  EXPECT_EQ(h.Counts()[1], 9);
  EXPECT_EQ(h.model().m_nonZeroCount, 31);
}

TEST(GlhhwEquation, PowerCallsPassTheConcentrationItsExponentAndTheTolerance) {
  Held h(Reversible("Automatic").Set("POWMETHOD", "Procedure"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const auto power = [](const char* label, int id, int group, const char* exponent, const char* factor,
                        const char* c) {
    return reactiontests::PowerCallLine(label, id, group, c, std::string("rp:") + exponent + "(\"" + c + "\")",
                                        std::string(factor) + "(\"" + c + "\")");
  };
  EXPECT_EQ(reactiontests::LawCalls(h, "GLHHW(1)"),
            (Names{power("EQ_Eqn8", 87218888, 3, "EXPONENT", "COMPDRVFORCETERM", "A"),
                   power("EQ_Eqn8", 87218888, 3, "EXPONENT", "COMPDRVFORCETERM", "B"),
                   power("EQ_Eqn17", 87226344, 5, "EXPONENTREV", "COMPDRVFORCETERMREV", "A"),
                   power("EQ_Eqn17", 87226344, 5, "EXPONENTREV", "COMPDRVFORCETERMREV", "B"),
                   power("EQ_Eqn17", 87226344, 5, "EXPONENTREV", "COMPDRVFORCETERMREV", "C")}));
}

// ------------------------------------------------------------------ tokens

const std::string kRp = "var:RS1.RXNPARAM(\"R1\").";
Names Kelvin() { return {"op:19", "var:T", "var:C_TO_K"}; }
Names Join(std::initializer_list<Names> parts) {
  Names all;
  for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The four forms of the rate constant: Arrhenius with -1000000.0, referred
// to TREF with a negation of 1000000.0 and the integer 1; divided by the
// pre-exponential factor for partial pressures in N/sqm.
TEST(GlhhwTokens, TheFourRateConstants) {
  const Names arrhenius = Join({{kRp + "TEMP_EXP", "op:36", "op:22", "op:21", "real:-1000000.0", kRp + "ACT_ENERGY",
                                 "op:21", "var:R"},
                                Kelvin()});
  const Names tref = {"op:19", kRp + "TREF", "var:C_TO_K"};
  const Names referred = Join({{"op:22"}, Kelvin(), tref,
                               {kRp + "TEMP_EXP", "op:36", "op:15", "op:21", "op:22", "op:21", "real:1000000.0",
                                kRp + "ACT_ENERGY", "var:R", "op:20", "op:22", "int:1"},
                               Kelvin(),
                               {"op:22", "int:1"},
                               tref});
  const Names divided = {"op:20", "op:22", "var:K(\"R1\")", "op:19", "real:1e-35", kRp + "PRE_EXP", "op:21", "op:24"};
  const Names multiplied = {"op:20", "var:K(\"R1\")", "op:21", "op:21", kRp + "PRE_EXP", "op:24"};
  const struct {
    ReactionSet input;
    const char* name;
    Names tokens;
  } cases[] = {
      {R1().Of("R1", "CBASIS", "Partial pressure"), "RateConstantP", Join({divided, Kelvin(), arrhenius})},
      {R1(), "RateConstant", Join({multiplied, Kelvin(), arrhenius})},
      {R1().Of("R1", "CBASIS", "Partial pressure").Of("R1", "KMETHOD", "Reference"), "RateConstantP",
       Join({divided, referred})},
      {R1().Of("R1", "KMETHOD", "Reference"), "RateConstant", Join({multiplied, referred})},
  };
  for (const auto& c : cases) {
    Held h(c.input);
    ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
    EXPECT_EQ(h.Tokens(c.name), c.tokens) << c.name;
  }
}

TEST(GlhhwTokens, QuotientPowerAndTheRateOverTheAdsorptionExpression) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.Tokens("EQ_Eqn7", 1),
            (Names{"op:20", "int:1", "op:22", "var:GLHHW(1).COMPDRVFORCETERM(\"B\")", "op:24", "op:98",
                   "var:GLHHW(1).CONCUSER(\"B\")", "real:1e-35", kRp + "EXPONENT(\"B\")"}));
  EXPECT_EQ(h.Tokens("ConcU"), (Names{"op:20", "var:GLHHW(1).CONCUSER(\"A\")", "op:22", "op:20",
                                      "var:DRVFORCE(1).CONC(\"A\")", kRp + "CONCUNITCONV2", kRp + "CONCUNITCONV1"}));
  EXPECT_EQ(h.Tokens("ReactionRate"),
            (Names{"op:20", "op:21", "var:RATE(\"R1\")", "var:CLSDIST(1).GLHHW(1).ADSEXPRESS", "op:21", "op:21",
                   "op:22", "var:GLHHW(1).DRVSCALE", "var:CLSDIST(1).GLHHW(1).ADSSCALE", "var:HR_TO_S", "op:21",
                   kRp + "RATEUNITCONV", "op:20", "op:21", "var:K(\"R1\")", "var:DRVFORCETERM(\"R1\")", "op:21",
                   "var:KREV(\"R1\")", "var:DRVFORCETERMREV(\"R1\")"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn19"), (Names{"op:19", "real:-1.0", "var:GLHHW(1).DFC"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn20"), (Names{"op:1", "var:DRVFORCETERMREV(\"R1\")"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn21"), (Names{"op:1", "var:KREV(\"R1\")"}));
}

TEST(GlhhwTokens, RatePerCatalystWeight) {
  Held h(Reversible("Automatic").Of("R1", "RBASIS", "Cat-Wt"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.Tokens("EQ_Eqn15"),
            (Names{"op:20", "op:21", "var:KREV(\"R1\")", "var:KEQ(\"R1\")", "var:K(\"R1\")"}));
  EXPECT_EQ(h.Tokens("ReactionRate"),
            (Names{"op:20", "op:21", "op:21", "var:RATE(\"R1\")", "var:CLSDIST(1).GLHHW(1).ADSEXPRESS",
                   "var:HOLDUP(\"Vapor\")", "op:21", "op:21", "op:22", "var:GLHHW(1).DRVSCALE",
                   "var:CLSDIST(1).GLHHW(1).ADSSCALE", "var:HR_TO_S", "op:21", "op:21", kRp + "RATEUNITCONV",
                   "op:20", "real:1.0", "var:IRXNCFGMODEL(1).BEDVOIDAGE", "op:21", "op:21",
                   "var:IRXNCFGMODEL(1).CATDENSITY", "var:CATEFF(\"Vapor\")", "op:20", "op:21", "var:K(\"R1\")",
                   "var:DRVFORCETERM(\"R1\")", "op:21", "var:KREV(\"R1\")", "var:DRVFORCETERMREV(\"R1\")"}));
}

// The other residuals of the law, each in a case that takes its branch,
// written from the law's table.
class GlhhwTokenRows : public testing::TestWithParam<reactiontests::TokenCase> {};

TEST_P(GlhhwTokenRows, FromTheLawsTable) {
  Held h(GetParam().input);
  reactiontests::ExpectTokenRow(h, "GLHHW(1)", GetParam());
}

using reactiontests::TokenCase;
namespace lawlines = reactiontests::lawlines;
INSTANTIATE_TEST_SUITE_P(
    Residuals, GlhhwTokenRows,
    testing::Values(
        TokenCase{"ForwardTerm", R1(), "DFTerm", 0, lawlines::kForwardTerm},
        TokenCase{"ForwardConstant", Reversible("User-Specified"), "DFConst", 0,
                  lawlines::DrivingForceConstant("DFC", "F")},
        TokenCase{"ReverseConstant", Reversible("User-Specified"), "DFConstRev", 0,
                  lawlines::DrivingForceConstant("DFCREV", "R")},
        TokenCase{"ReverseRateConstant", Reversible("User-Specified"), "RateConstantRev", 0,
                  "op:20 var:KREV(\"R1\") var:K(\"R1\")"},
        TokenCase{"AutomaticForwardConstant", Reversible("Automatic"), "EQ_Eqn13", 0, "op:19 real:-1.0 own:DFC"},
        TokenCase{"AutomaticReverseConstant", Reversible("Automatic"), "EQ_Eqn14", 0, "op:19 real:-1.0 own:DFCREV"},
        TokenCase{"ReversePower", Reversible("Automatic"), "EQ_Eqn16", 2, lawlines::kReversePowerOfC},
        TokenCase{"ReverseTerm", Reversible("Automatic"), "DFTermrev", 0, lawlines::kReverseTerm}),
    [](const auto& info) { return std::string(info.param.label); });

// A method the union's valid set is widened to take: K is fixed at 0.
TEST(GlhhwTokens, AnotherRateConstantMethodFixesKAtZero) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  ASSERT_TRUE(h.RedriveOutside("RXNPARAM(\"R1\").KMETHOD", "Other\"Reference\"Standard\"", "Other"));
  EXPECT_EQ(reactiontests::LawLine(h, "GLHHW(1)", "RateConstant", 0), "op:1 var:K(\"R1\")");
}

// ---------------------------------------------------- evaluation members

TEST(GlhhwProducts, LeaveOutTheFactorAtTheirPosition) {
  Held h(Reversible("Automatic").Of("R1", "CBASIS", "Partial pressure"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_GLHHWRXNRATE& m = h.model();
  h.Value(m.COMPDRVFORCETERM("A"), 2.0);
  h.Value(m.COMPDRVFORCETERM("B"), 9.0);
  for (auto product : {&EQ_GLHHWRXNRATE::Prod77536104, &EQ_GLHHWRXNRATE::Prod87219944}) {
    EXPECT_EQ((m.*product)(-1), 18.0);
    EXPECT_EQ((m.*product)(0), 9.0);
    EXPECT_EQ((m.*product)(1), 2.0);
    EXPECT_EQ((m.*product)(2), 18.0);
  }
  EXPECT_EQ(m.Prod77532384(-1), 1e15);
  EXPECT_EQ(m.Prod77532384(1), 1e5);
  h.Value(m.COMPDRVFORCETERMREV("A"), 3.0);
  h.Value(m.COMPDRVFORCETERMREV("B"), 5.0);
  h.Value(m.COMPDRVFORCETERMREV("C"), 7.0);
  EXPECT_EQ(m.Prod77571544(-1), 105.0);
  EXPECT_EQ(m.Prod87227096(1), 21.0);
  EXPECT_EQ(m.Prod77571544(3), 105.0);
}

TEST(GlhhwProducts, AnEmptySetGivesOne) {
  Held h(R1(false));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_GLHHWRXNRATE& m = h.model();
  for (auto product : {&EQ_GLHHWRXNRATE::Prod77532384, &EQ_GLHHWRXNRATE::Prod87219944,
                       &EQ_GLHHWRXNRATE::Prod77536104, &EQ_GLHHWRXNRATE::Prod87227096,
                       &EQ_GLHHWRXNRATE::Prod77571544})
    EXPECT_EQ((m.*product)(-1), 1.0);
}

// ------------------------------------------------------- one drive of both

class GlhhwDrive : public testcalls::InProcessLibraries {};

// The class model and the rate model of its reaction, driven together: 7 +
// 10 equations, the rate reading the class's expression and scale.
TEST_F(GlhhwDrive, TheClassAndItsReactionTogether) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.OwnEquations("CLSDIST(1).GLHHW(1)").size(), 7u);
  EXPECT_EQ(h.OwnEquations().size(), 10u);
  EXPECT_EQ(reactiontests::BookkeepingOf(h.holder->CLSDIST(1).GLHHW(1))[1], 7);
  EXPECT_EQ(h.Counts()[1], 10);
  for (const std::string& problem : host::PassProblems(*h.session)) ADD_FAILURE() << problem;
  for (const std::string& problem : host::NumericProblems(*h.session)) ADD_FAILURE() << problem;
  EXPECT_TRUE(h.session->recorder().warnings.empty()) << testing::PrintToString(h.session->recorder().warnings);
}

// ---------------------------------------------------------------- bad input

// A class without the reaction's subclass: the rate reaches an adsorption
// model the dispatcher does not hold, made on demand with a warning naming
// it, and the rate model still emits its ten equations.
TEST(GlhhwBadInput, AMissingSubclassIsMadeWithAWarning) {
  Held h(R1().Set("CLSPARAM(1).NSUBCLS", "0"));
  EXPECT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const Names& warnings = h.session->recorder().warnings;
  EXPECT_TRUE(Mentions(warnings, "CLSDIST(1): array GLHHW has element (1) outside its index sets"))
      << testing::PrintToString(warnings);
  EXPECT_EQ(h.Counts()[1], 10);
}

}  // namespace
