// The reaction model in the tests' reactor on set T: its members and
// dimensions, the rows that tell its sub-models what they stand for, its
// equations with their counts, tokens and residuals, its sums, the whole
// set driven through every rate law, and what it does alone.
// The members and references of the type made alone: registration_test.cpp
// and alone_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "reactions/vexrxnmodel.h"
#include "tests/reactions/framework_holder.h"
#include "tests/reactions/rate_law_holder.h"

namespace {

using reactiontests::EquationCase;
using reactiontests::InFramework;
using reactiontests::Mentions;
using reactiontests::ReactionSet;
using reactiontests::Sets;
using reactiontests::SetT;
using Names = std::vector<std::string>;

// The reaction model's path in the holder; it serves as the target handed to InFramework, the
// container name in reports and the filter for its rows and equations.
const std::string kModel = "IRXNMODEL";

// The reaction model's own rows: those after the reaction state's last
// statement (18, ICFG).
Names OwnRows(const InFramework& h) {
  // Rows are limited to those under the reaction model, then cut after the state's last statement
  // so that only the model's own assignments stay.
  const Names rows = testsupport::HeldRows(h.report(), kModel);
  const auto last = std::find(rows.begin(), rows.end(), "18 ICFG := 1 (int)");
  // If the ICFG row is absent, for instance because ICFG holds a value other than 1, every row is
  // kept, so the comparison then also covers the state's rows.
  return last == rows.end() ? rows : Names(last + 1, rows.end());
}

// ---------------------------------------------------------------- members

TEST(ReactionModel, RegistersItsSixMembersAfterTheState) {
  reactiontests::Driven d("VEXRXNMODEL");
  Names own;
  // A row is kept when it has no dot, or when its first space comes before its first dot; rows
  // naming dotted paths into sub-members are dropped.
  for (const std::string& row : d.Registered())
    if (row.find('.') == std::string::npos || row.find(' ') < row.find('.')) own.push_back(row);
  // Of the 26 rows kept, the first 20 belong to the state, which starts with IRXNCFG, and the last
  // six are this type's own.
  ASSERT_EQ(own.size(), 26u) << testing::PrintToString(own);
  EXPECT_EQ(own.front(), "IRXNCFG structure EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNBASECFG> -");
  EXPECT_EQ(Names(own.begin() + 20, own.end()),
            (Names{"IRXNCFGMODEL external EQ_External<EQ_ARRAY_I<EQ_VEXRXNCFGMODEL,EQ_VEXRXNCFGMODEL> > -",
                   "RXNSTATUS member EQ_ARRAY_S<EQ_VEXRXNSTATUS,EQ_VEXRXNSTATUS> -",
                   "DRVFORCE member EQ_ARRAY_I<EQ_MF2CONC,EQ_MF2CONC> -", "IDRVFORCE member EQ_CALCCONC -",
                   "CLSDIST member EQ_ARRAY_I<EQ_VEXCLSDISTUNION,EQ_VEXCLSDISTUNION> -",
                   "RXNDIST member EQ_ARRAY_S<EQ_VEXRXNDISTUNION,EQ_VEXRXNDISTUNION> -"}));
}

// SetDims sizes its own four arrays over the set's sets, then the state's.
TEST(ReactionModel, DimensionsItsArraysBeforeTheStates) {
  InFramework h(kModel, SetT());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_VEXRXNMODEL& m = h.model();
  EQ_VEXRXNBASECFG& t = *h.set;
  using Sized = std::vector<std::pair<const EQ_Type*, const EQ_Type*>>;
  Sized sized;
  // Only arrays owned by the model are kept, each paired with its first index set; an array sized
  // over no set is paired with null, so it would fail the comparison.
  for (const zrk::DimRecord& r : reactiontests::SizedArrays(*h.session))
    if (r.array->Owner() == &m) sized.emplace_back(r.array, r.sets.empty() ? nullptr : r.sets.front());
  // The model may size more arrays after these five, so only the first five are compared in order.
  ASSERT_GE(sized.size(), 5u);
  const Sized expected = {{&m.RXNSTATUS, &t.RXNSET},
                          {&m.DRVFORCE, &t.CONCTYPESET},
                          {&m.CLSDIST, &t.CLSSET},
                          {&m.RXNDIST, &t.RXNSET},
                          {&m.Z, &t.ACTIVEPHASE}};
  EXPECT_EQ(Sized(sized.begin(), sized.begin() + 5), expected);
}

// ------------------------------------------------------------ assignments

// Each sub-model is told what it stands for; the dispatchers by the
// positions of RXNLIST.
Names RowsForT(const std::vector<int>& listed) {
  // Statements 1 to 7 do not depend on RXNLIST; they are built once, with statements 6 and 7
  // interleaved for each class.
  Names rows = {"1 DRVFORCE(1).CBASIS := \"Molarity\" (text)", "2 DRVFORCE(1).PHASE := \"Vapor\" (text)",
                "3 IDRVFORCE.IRXNCFG := \"RS1\" (text)"};
  for (int c = 1; c <= 4; ++c) rows.push_back("4 CLSDIST(" + std::to_string(c) + ").IRXNCFG := \"RS1\" (text)");
  for (int r = 1; r <= 4; ++r) rows.push_back("5 RXNDIST(\"R" + std::to_string(r) + "\").IRXNCFG := \"RS1\" (text)");
  for (int c = 1; c <= 4; ++c) {
    rows.push_back("6 CLSDIST(" + std::to_string(c) + ").ICLS := " + std::to_string(c) + " (int)");
    rows.push_back("7 CLSDIST(" + std::to_string(c) + ").ICLSCONCTYPE := 1 (int)");
  }
  // Statements 8 to 11 are emitted once per listed reaction, in list order, and ICLS is the
  // reaction's own number k, not its position. With {2, 1, 3, 4}, the first block is R2 with ICLS
  // 2.
  for (int k : listed) {
    const std::string n = "R" + std::to_string(k), d = "RXNDIST(\"" + n + "\").";
    rows.insert(rows.end(), {"8 " + d + "IRXN := \"" + n + "\" (text)", "9 " + d + "ICLS := " + std::to_string(k) + " (int)",
                             "10 " + d + "ISUBCLS := 1 (int)", "11 " + d + "IRXNCONCTYPE := 1 (int)"});
  }
  return rows;
}

TEST(ReactionModelAssignments, TellEachSubModelWhatItStandsFor) {
  InFramework h(kModel, SetT());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // On an unchanged set T the list is R1 to R4 in order.
  EXPECT_EQ(OwnRows(h), RowsForT({1, 2, 3, 4}));
}

TEST(ReactionModelAssignments, DispatchersFollowTheListsOrder) {
  InFramework h(kModel, SetT().Set("RXNLIST(1)", "R2").Set("RXNLIST(2)", "R1"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(OwnRows(h), RowsForT({2, 1, 3, 4}));
  // R2 is listed first but still gets class 2, as the rows from RowsForT already expect.
  EXPECT_EQ(h.dispatcher("R2").ICLS.v(), 2);
}

// ---------------------------------------------------------------- equations

Names Repeat(const std::string& row, int times) { return Names(static_cast<size_t>(times), row); }
// Parts are concatenated in the order given, which keeps the expected equation order.
Names Join(std::initializer_list<Names> parts) {
  Names all;
  for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class ReactionModelEquations : public testing::TestWithParam<EquationCase> {};

TEST_P(ReactionModelEquations, CountsAndNonZerosOnT1) {
  const EquationCase& c = GetParam();
  InFramework h(kModel, c.input);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.OwnEquations(kModel), c.equations);
  const auto counts = h.Container(kModel);
  ASSERT_TRUE(counts.has_value());
  // The container's own counts come from the report; the model's m_nonZeroCount comes from the
  // counting pass, and both must agree with the case.
  EXPECT_EQ(counts->localEqnCount, c.count);
  EXPECT_EQ(counts->patternLength, c.nonZeros);
  EXPECT_EQ(h.model().m_nonZeroCount, c.nonZeros) << "the counting pass";
}

// The heat equations for a single phase: one correction per phase plus their sum.
const Names kHeat = {"EQ_Eqn3 3", "EQ_Eqn4 3"};

INSTANTIATE_TEST_SUITE_P(
    ReactionModel, ReactionModelEquations,
    testing::Values(
        EquationCase{"OnePhaseWithHeat", SetT(1), Join({{"EQ_Eqn1 1"}, Repeat("EQ_Eqn2 2", 3), kHeat}), 6, 34},
        EquationCase{"OnePhaseWithoutHeat", SetT(1).Set("CALCHEATOFREACTION", "No"),
                     Join({{"EQ_Eqn1 1"}, Repeat("EQ_Eqn2 2", 3), {"EQ_Eqn5 3", "EQ_Eqn6 3"}}), 6, 30},
        EquationCase{"TwoPhases", SetT(1).Set("ACTIVEPHASE", "Vapor,Liquid"),
                     Join({Repeat("EQ_Eqn1 1", 2), Repeat("EQ_Eqn2 2", 6), {"EQ_Eqn3 3", "EQ_Eqn3 3", "EQ_Eqn4 3"}}),
                     11, 58},
        EquationCase{"NoPhase", SetT(1, false).Set("ACTIVEPHASE", ""), {"EQ_Eqn4 3"}, 1, 1}),
    [](const testing::TestParamInfo<EquationCase>& info) { return std::string(info.param.label); });

// The configuration model listing A and B only: C enters the first sum of
// EQ_Eqn1 but not the second.
TEST(ReactionModelEquation, TheConfigurationsListBoundsTheMolarWeightSum) {
  InFramework h(kModel, SetT(1));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // The component list is changed after the first drive, so the drive is repeated to rebuild the
  // equations.
  ASSERT_TRUE(h.session->SetComponents("IRXNCFGMODEL(1)", {"A", "B"}));
  ASSERT_TRUE(h.session->Drive()) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.Container(kModel)->localEqnCount, 6);
  // In the one-phase case with all three components, the count was 34; bounding the second sum to
  // A and B brings it to 32.
  EXPECT_EQ(h.Container(kModel)->patternLength, 32);
  const std::string z = "var:IRXNMODEL.Z(\"Vapor\", ";
  EXPECT_EQ(h.OwnTokens(kModel, "EQ_Eqn1"),
            (Names{"op:20", "op:21", "var:IRXNMODEL.MW(\"Vapor\")", "op:44", z + "\"A\")", z + "\"B\")", z + "\"C\")",
                   "op:0", "op:44", "op:21", "var:IRXNCFGMODEL(1).MWS(\"A\")", z + "\"A\")", "op:21",
                   "var:IRXNCFGMODEL(1).MWS(\"B\")", z + "\"B\")", "op:0"}));
}

// EQ_Eqn2 for A in the vapour: the rate of A from R1 alone.
Names RateOfA(const std::string& phase) {
  // The part of A's rate equation shared by both phases; each caller appends the sum over
  // reactions.
  return {"op:20", "var:IRXNMODEL.COMPRATE(\"" + phase + "\", \"A\")", "op:21", "op:21",
          "var:IRXNCFGMODEL(1).HOMFRACREAC", "var:IRXNMODEL.HOLDUP(\"" + phase + "\")", "op:44"};
}

TEST(ReactionModelEquation, TokensOfTheSpeciesRateAndTheFixedCorrection) {
  // Heat is switched off here so that EQ_Eqn5 and EQ_Eqn6 can be checked alongside the species
  // rates.
  InFramework h(kModel, SetT(1).Set("ACTIVEPHASE", "Vapor,Liquid").Set("CALCHEATOFREACTION", "No"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  Names vapour = RateOfA("Vapor");
  vapour.insert(vapour.end(), {"op:21", "op:21", "var:IRXNCFGMODEL(1).TOTALACT(\"R1\")", "var:IRXNMODEL.RATE(\"R1\")",
                               "var:RS1.CSTOICH(\"Vapor\", \"A\").COEF(\"R1\")", "op:0"});
  // Index 0 and index 1 pick the first and second EQ_Eqn2 the model records, which the tokens show
  // to be A in the vapour and A in the liquid.
  EXPECT_EQ(h.OwnTokens(kModel, "EQ_Eqn2", 0), vapour);
  // A takes part in no reaction of the liquid: an empty sum.
  Names liquid = RateOfA("Liquid");
  liquid.push_back("op:0");
  EXPECT_EQ(h.OwnTokens(kModel, "EQ_Eqn2", 1), liquid);
  EXPECT_EQ(h.OwnTokens(kModel, "EQ_Eqn5"), (Names{"op:1", "var:IRXNMODEL.QRXNCORRPHASE(\"Vapor\")"}));
  EXPECT_EQ(h.OwnTokens(kModel, "EQ_Eqn6"), (Names{"op:1", "var:IRXNMODEL.QRXNCORR"}));
}

// With heats of reaction: each phase's correction over the reactions, and
// their sum over the phases.
TEST(ReactionModelEquation, TokensOfTheHeatCorrections) {
  InFramework h(kModel, SetT(1).Set("ACTIVEPHASE", "Vapor,Liquid"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // Index 1 selects the liquid's correction, the second active phase.
  EXPECT_EQ(reactiontests::Line(h.OwnTokens(kModel, "EQ_Eqn3", 1)),
            "op:20 var:IRXNMODEL.QRXNCORRPHASE(\"Liquid\") op:44 op:21 op:21 "
            "var:IRXNCFGMODEL(1).DHRXNCORRPHASE(\"Liquid\", \"R1\") var:IRXNMODEL.RATE(\"R1\") "
            "var:IRXNMODEL.HOLDUP(\"Liquid\") op:0");
  EXPECT_EQ(reactiontests::Line(h.OwnTokens(kModel, "EQ_Eqn4")),
            "op:20 var:IRXNMODEL.QRXNCORR op:44 var:IRXNMODEL.QRXNCORRPHASE(\"Vapor\") "
            "var:IRXNMODEL.QRXNCORRPHASE(\"Liquid\") op:0");
}

// The residual of the model's nth equation named so, at the current values.
double OwnResidual(InFramework& h, const std::string& name, int nth = 0) {
  const auto& equations = h.session->recorder().equations;
  for (size_t k = 0; k < equations.size(); ++k)
    if (equations[k].container == &h.model() && name == equations[k].name && nth-- == 0) {
      const zrk::Evaluation e = zrk::Evaluator(h.session->recorder(), h.session->root(), "HOLDER").Equation(k, false);
      EXPECT_TRUE(e.ok) << e.error;
      return e.value;
    }
  // When no equation matches, the test fails and the result is NaN, so any comparison with it
  // fails too.
  ADD_FAILURE() << "no equation " << name;
  return NAN;
}

// COMPRATE - HOMFRACREAC HOLDUP (TOTALACT RATE COEF) for A in the vapour.
TEST(ReactionModelEquation, SpeciesRateResidual) {
  struct Point {
    double homotopy, holdup, rate;
    double residual;
  };
  // Each point uses a fresh holder, so values from one point do not carry into the next. Residual
  // = COMPRATE − HOMFRACREAC·HOLDUP·(TOTALACT·RATE·COEF). Point 1: −6 − 1·1·(2·3·−1) = 0. Point 2:
  // −6 − 0.5·0.8·(−6) = −6 + 2.4 = −3.6.
  for (const Point& p : {Point{1, 1, -6, 0.0}, Point{0.5, 0.8, -6, -3.6}}) {
    InFramework h(kModel, SetT(1));
    ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
    EQ_VEXRXNCFGMODEL& cfgm = h.holder->IRXNCFGMODEL(1);
    h.Value(cfgm.HOMFRACREAC, p.homotopy);
    h.Value(h.model().HOLDUP("Vapor"), p.holdup);
    h.Value(cfgm.TOTALACT("R1"), 2);
    h.Value(h.model().RATE("R1"), 3);
    h.Value((*h.set).CSTOICH("Vapor", "A").COEF("R1"), -1);
    h.Value(h.model().COMPRATE("Vapor", "A"), p.rate);
    // The tolerance covers rounding in the evaluator's products.
    EXPECT_NEAR(OwnResidual(h, "EQ_Eqn2"), p.residual, 1e-12) << p.homotopy << " " << p.holdup;
  }
}

// ---------------------------------------------------------------- the sums

TEST(ReactionModelSums, OnCurrentValues) {
  InFramework h(kModel, SetT(1));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_VEXRXNMODEL& m = h.model();
  EQ_VEXRXNCFGMODEL& cfgm = h.holder->IRXNCFGMODEL(1);
  const char* components[] = {"A", "B", "C"};
  const double z[] = {0.2, 0.3, 0.5}, mw[] = {10, 20, 30};
  for (int k = 0; k < 3; ++k) {
    h.Value(m.Z("Vapor", components[k]), z[k]);
    h.Value(cfgm.MWS(components[k]), mw[k]);
  }
  h.Value(m.RATE("R1"), 3);
  h.Value(cfgm.TOTALACT("R1"), 2);
  h.Value(cfgm.DHRXNCORRPHASE("Vapor", "R1"), 0.5);
  h.Value(m.HOLDUP("Vapor"), 0.8);
  h.Value(m.QRXNCORRPHASE("Vapor"), 1.5);
  // These iterators run over the active phases and the component list and are passed to each sum
  // under test.
  EQ_StringSetIter p((*m.IRXNCFG).ACTIVEPHASE.v());
  EQ_StringSetIter a(m.ComponentList().v());
  // The mole fractions sum to 0.2 + 0.3 + 0.5 = 1.0.
  EXPECT_DOUBLE_EQ(m.Sigma87385560(p), 1.0);
  // The sum of Z·MWS is 0.2·10 + 0.3·20 + 0.5·30 = 2 + 6 + 15 = 23.
  EXPECT_DOUBLE_EQ(m.Sigma87386152(p), 23.0);
  // TOTALACT 2 times RATE 3 gives −6, which holds when SetT(1) gives A a coefficient of −1 in R1.
  EXPECT_DOUBLE_EQ(m.Sigma87388864(a, p), -6.0);
  // HOLDUP 0.8 times RATE 3 times the correction 0.5 gives 1.2.
  EXPECT_DOUBLE_EQ(m.Sigma87391624(p), 0.8 * 3 * 0.5);
  // With one phase, the sum over phases is just the vapour's 1.5.
  EXPECT_DOUBLE_EQ(m.Sigma87393232(), 1.5);
}

// --------------------------------------------------------------- whole T

// The containers the reaction model holds and what each holds in turn.
Names SubModels(const InFramework& h) {
  // The pattern matches direct children of the model, such as RXNDIST("R1"), and their children
  // indexed (1), such as RXNDIST("R1").POWERLAW(1); deeper paths are excluded.
  const std::regex below(R"(IRXNMODEL\.[^.]+(\.[A-Z]+\(1\))?)");
  Names paths;
  for (const host::Report::Container& c : h.report().containers)
    if (std::regex_match(c.path, below)) paths.push_back(c.path);
  // Sorting makes the comparison independent of the order in which the report lists containers.
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(ReactionModelWhole, EveryRateLawInPlaceAndEveryReferenceResolved) {
  InFramework h(kModel, SetT());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.errors(), Names{});
  EXPECT_EQ(h.warnings(), Names{});
  // Among the class dispatchers, only CLSDIST(3) holds a rate model, while each reaction
  // dispatcher holds the model of its own law.
  Names expected = {"IRXNMODEL.CLSDIST(1)",
                    "IRXNMODEL.CLSDIST(2)",
                    "IRXNMODEL.CLSDIST(3)",
                    "IRXNMODEL.CLSDIST(3).GLHHW(1)",
                    "IRXNMODEL.CLSDIST(4)",
                    "IRXNMODEL.DRVFORCE(1)",
                    "IRXNMODEL.IDRVFORCE",
                    "IRXNMODEL.RXNDIST(\"R1\")",
                    "IRXNMODEL.RXNDIST(\"R1\").POWERLAW(1)",
                    "IRXNMODEL.RXNDIST(\"R2\")",
                    "IRXNMODEL.RXNDIST(\"R2\").LHHW(1)",
                    "IRXNMODEL.RXNDIST(\"R3\")",
                    "IRXNMODEL.RXNDIST(\"R3\").GLHHW(1)",
                    "IRXNMODEL.RXNDIST(\"R4\")",
                    "IRXNMODEL.RXNDIST(\"R4\").EQUIL(1)"};
  EXPECT_EQ(SubModels(h), expected);
  // Both passes agree, and every residual's derivatives match differences.
  for (const std::string& problem : host::PassProblems(*h.session)) ADD_FAILURE() << problem;
  for (const std::string& problem : host::NumericProblems(*h.session)) ADD_FAILURE() << problem;
}

// ------------------------------------------------------------- bad input

// A name of RXNLIST outside RXNSET reaches a dispatcher made on demand, with
// a warning naming it (the set itself reports the name it cannot place).
TEST(ReactionModelAlone, AListNameOutsideTheSetIsWarnedOf) {
  InFramework h(kModel, SetT(1));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // RXNLIST(1) is re-driven with a name absent from RXNSET; the dispatcher still receives that
  // name as IRXN.
  h.Redrive("RXNLIST(1)", "RX");
  EXPECT_STREQ(h.dispatcher("RX").IRXN.v(), "RX");
  EXPECT_TRUE(Mentions(h.warnings(), "array RXNDIST has element (\"RX\") outside its index sets"))
      << testing::PrintToString(h.warnings());
}

}  // namespace
