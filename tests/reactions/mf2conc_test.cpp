// The concentration conversion model as element 1 of a reaction model's
// DRVFORCE, on a reaction set with one concentration type: its members, its
// statements, the equations, conditions and procedure call of each basis,
// their tokens and residuals, and what it does alone.
// The members and references of the type made alone: registration_test.cpp
// and alone_test.cpp.
#include "reactions/mf2conc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/checks.h"
#include "tests/procedures/test_calls.h"
#include "tests/reactions/reaction_holder.h"
#include "tests/reactions/support.h"

namespace {

using reactiontests::ConcentrationTypes;
using reactiontests::InRxnModel;
using Names = std::vector<std::string>;

// The first list has a component named "Water", the water identifier the model uses by default.
// The second has none, so on the molality bases it yields no equations and no conditions.
const Names kWithWater = {"A", "B", "Water"};
const Names kWithoutWater = {"A", "B", "C"};
// The container path of the conversion model in the report. The equation and call helpers below
// keep only rows whose container equals it.
const std::string kHeld = "DRVFORCE(1)";

// One concentration type of the phase and basis given.
reactiontests::ReactionSet OneType(const std::string& phase, const std::string& basis) {
  // The phase and basis texts go through unchanged, so the cases can pass odd case, empty or
  // unknown texts straight to the holder.
  return ConcentrationTypes({{phase, basis}});
}

// The equations of the conversion model as "name group branch".
Names HeldEquations(const host::Report& report) {
  Names rows;
  for (const host::Report::Equation& e : report.equations) {
    // Skips equations of the holder and other models, which share the report.
    if (e.container != kHeld) continue;
    std::string branch;
    // Each branch element gets a leading space, so an unconditional row ends at its group with no
    // trailing space.
    for (const std::string& b : e.branch) branch += " " + b;
    // Cuts the name at the first '[', so the rows of one equation over different components
    // compare equal. When there is no '[', find gives npos and substr keeps the whole name. For
    // example, a name EQ_Eqn4 in group 1 on branch {EQ_If5, then} gives "EQ_Eqn4 1 EQ_If5 then".
    rows.push_back(e.name.substr(0, e.name.find('[')) + " " + std::to_string(e.localGroup) + branch);
  }
  return rows;
}

// The tokens of the nth equation of the conversion model named so.
Names HeldTokens(const host::Report& report, const std::string& name, int nth = 0) {
  for (const host::Report::Equation& e : report.equations)
    if (e.container == kHeld && e.name == name && nth-- == 0) return e.tokens;
  // A non-fatal failure; the empty list also makes the caller's comparison fail.
  ADD_FAILURE() << "no equation " << name;
  return {};
}

// "name depth" of each of the conversion model's run-time conditions, with
// its tokens.
Names HeldConditions(const host::Report& report) {
  Names rows;
  // Takes every condition in the report, not only kHeld's.
  for (const host::Report::Condition& c : report.conditions) {
    std::string tokens;
    for (const std::string& t : c.tokens) tokens += " " + t;
    rows.push_back(c.name + " " + std::to_string(c.depth) + tokens);
  }
  return rows;
}

// Returns null when the basis calls no procedure; the tests compare against null to check whether
// a call was made.
const host::Report::ProcedureCall* HeldCall(const host::Report& report) {
  for (const host::Report::ProcedureCall& call : report.procedureCalls)
    if (call.container == kHeld) return &call;
  return nullptr;
}

// Each name n times, as the equation rows list them.
Names Times(int n, std::initializer_list<const char*> names) {
  // The outer loop repeats the whole group, so Times(2, {"a", "b"}) gives a, b, a, b. This matches
  // rows listed pair by pair, per component.
  Names rows;
  for (int k = 0; k < n; ++k)
    for (const char* name : names) rows.push_back(name);
  return rows;
}
// Takes a by value, so neither argument changes. For a two-set basis, all rows of the first set
// come before those of the second.
Names Join(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// ------------------------------------------------------------- statements

TEST(Mf2ConcStatements, GlobalDefaultsThenTheReferencePressure) {
  InRxnModel h(OneType("Vapor", "Molarity"), kWithWater);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // The statements are numbered from 1, each with its value and type: the three global defaults,
  // then P_REF.
  EXPECT_EQ(h.Rows(), (Names{"1 BAR_TO_N_M2 := 100000.0 (double)", "2 KMOLE_TO_MOLE := 1000.0 (double)",
                             "3 WATERID := \"Water\" (text)", "4 P_REF := 1.01325 (double)"}));
  // The holder gave it its type's texts.
  EXPECT_STREQ(h.conversion().CBASIS.v(), "Molarity");
  EXPECT_STREQ(h.conversion().PHASE.v(), "Vapor");
}

// ------------------------------------------------------------- the bases

struct BasisCase {
  const char* label;
  const char* basis;
  const char* phase;
  Names components;
  Names equations;  // "name group branch"
  // Compared with m_nonZeroCount after the build.
  long long nonZeros;
  bool call;  // the coefficient procedure is called
};
void PrintTo(const BasisCase& c, std::ostream* os) { *os << c.label; }

// Also derives from testcalls::InProcessLibraries, so every case runs with that fixture's setup,
// including the bases that make a procedure call.
class Mf2ConcBases : public testcalls::InProcessLibraries, public testing::WithParamInterface<BasisCase> {};

// The counts by hand: one non-zero per operand, globals and P_REF included,
// both branches of a condition counted; a call adds its outputs times its
// variable inputs (T, P and the three Z) plus one, 3 x 6 = 18.
TEST_P(Mf2ConcBases, EquationsConditionsCallAndCounts) {
  const BasisCase& c = GetParam();
  InRxnModel h(OneType(c.phase, c.basis), c.components);
  ASSERT_NE(h.holder, nullptr);
  EXPECT_TRUE(h.errors().empty()) << testing::PrintToString(h.errors());
  const host::Report report = h.report();
  EXPECT_EQ(HeldEquations(report), c.equations);
  // own stays -1 if the container is missing. That fails even on the bases with no rows, where
  // count is 0.
  int own = -1;
  for (const host::Report::Container& k : report.containers)
    if (k.path == kHeld) own = k.localEqnCount;
  // An if/else pair counts once in localEqnCount: rows on an else branch are left out, so
  // Molality's six rows give 3.
  const int count = static_cast<int>(std::count_if(c.equations.begin(), c.equations.end(), [](const std::string& e) {
    return e.find(" else") == std::string::npos;
  }));
  EXPECT_EQ(own, count);
  // For example, Molality's EQ_Eqn4 has five operands (CONC, Z, KMOLE_TO_MOLE, the water's Z and
  // its MWS) and EQ_Eqn5 three, so (5 + 3) x 3 = 24. MolalGamma adds the call's 18 to (6 + 3) x 3
  // = 27, which gives 45.
  EXPECT_EQ(h.conversion().m_nonZeroCount, c.nonZeros);
  // One condition per component on the molality bases, none elsewhere.
  const bool molal = std::string(c.basis) == "Molality" || std::string(c.basis) == "Molal gamma";
  // A molality basis that built no rows (no water) has no conditions either. With water there is
  // one per component, 3 here.
  const size_t conditions = molal && !c.equations.empty() ? c.components.size() : 0;
  EXPECT_EQ(report.conditions.size(), conditions);
  EXPECT_EQ(HeldCall(report) != nullptr, c.call);
  // Each problem the host reports becomes its own failure, so all of them are listed.
  for (const std::string& problem : host::PassProblems(*h.session)) ADD_FAILURE() << problem;
  for (const std::string& problem : host::NumericProblems(*h.session)) ADD_FAILURE() << problem;
}

// Per component, an EQ_Eqn4 row on the then branch of EQ_If5 and an EQ_Eqn5 row on its else
// branch.
const Names kMolality = Times(3, {"EQ_Eqn4 1 EQ_If5 then", "EQ_Eqn5 1 EQ_If5 else"});
// The EQ_Eqn10 rows for all three components come first, then the EQ_Eqn11/EQ_Eqn12 pair of each
// component under EQ_If10.
const Names kMolalGamma =
    Join(Times(3, {"EQ_Eqn10 1"}), Times(3, {"EQ_Eqn11 1 EQ_If10 then", "EQ_Eqn12 1 EQ_If10 else"}));

// The texts are matched regardless of case ("molarity", "vapor"). An empty phase gives Fugacity's
// liquid rows (EQ_Eqn15/16), and "Liquid2" gives Activity's liquid rows. An empty or unknown
// basis, or a molality basis without water, yields no rows, no non-zeros and no call. The label
// becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Bases, Mf2ConcBases,
    testing::Values(
        BasisCase{"MoleFraction", "Mole fraction", "Vapor", kWithWater, Times(3, {"EQ_Eqn1 1"}), 6, false},
        BasisCase{"MassFraction", "Mass fraction", "Liquid", kWithWater, Times(3, {"EQ_Eqn2 1"}), 12, false},
        BasisCase{"MolarityInAnotherCase", "molarity", "Vapor", kWithWater, Times(3, {"EQ_Eqn3 1"}), 9, false},
        BasisCase{"Molality", "Molality", "Liquid", kWithWater, kMolality, 24, false},
        BasisCase{"MolalityWithoutWater", "Molality", "Liquid", kWithoutWater, {}, 0, false},
        BasisCase{"PartialPressure", "Partial pressure", "Vapor", kWithWater, Times(3, {"EQ_Eqn6 1"}), 12, false},
        BasisCase{"MassConcentration", "Mass concentration", "Liquid", kWithWater, Times(3, {"EQ_Eqn7 1"}), 12, false},
        BasisCase{"MoleGamma", "Mole gamma", "Liquid", kWithWater,
                  Join(Times(3, {"EQ_Eqn8 1"}), Times(3, {"EQ_Eqn9 1"})), 27, true},
        BasisCase{"MolalGamma", "Molal gamma", "Liquid", kWithWater, kMolalGamma, 45, true},
        BasisCase{"MolalGammaWithoutWater", "Molal gamma", "Liquid", kWithoutWater, {}, 0, false},
        BasisCase{"FugacityOfTheVapourInAnyCase", "Fugacity", "vapor", kWithWater,
                  Join(Times(3, {"EQ_Eqn13 1"}), Times(3, {"EQ_Eqn14 1"})), 33, true},
        BasisCase{"FugacityOfNoPhaseIsTheLiquids", "Fugacity", "", kWithWater,
                  Join(Times(3, {"EQ_Eqn15 1"}), Times(3, {"EQ_Eqn16 1"})), 33, true},
        BasisCase{"ActivityOfTheVapour", "Activity", "Vapor", kWithWater,
                  Join(Times(3, {"EQ_Eqn17 1"}), Times(3, {"EQ_Eqn18 1"})), 33, true},
        BasisCase{"ActivityOfALiquid", "Activity", "Liquid2", kWithWater,
                  Join(Times(3, {"EQ_Eqn19 1"}), Times(3, {"EQ_Eqn20 1"})), 33, true},
        BasisCase{"NoBasis", "", "Vapor", kWithWater, {}, 0, false},
        BasisCase{"AnotherText", "Kelvin", "Vapor", kWithWater, {}, 0, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Every basis over no components: no equation, no non-zero, nothing left
// behind (the sanitizer build sees the procedure objects go).
TEST(Mf2ConcBasesOverNoComponents, GiveNothing) {
  for (const char* basis : {"Mole fraction", "Mass fraction", "Molarity", "Molality", "Partial pressure",
                            "Mass concentration", "Mole gamma", "Molal gamma", "Fugacity", "Activity"}) {
    // An empty component list, on every basis including those that would call a procedure.
    InRxnModel h(OneType("Vapor", basis), {});
    ASSERT_NE(h.holder, nullptr) << basis;
    EXPECT_TRUE(h.errors().empty()) << basis << testing::PrintToString(h.errors());
    EXPECT_TRUE(HeldEquations(h.report()).empty()) << basis;
    EXPECT_EQ(h.conversion().m_nonZeroCount, 0) << basis;
    // Each problem is prefixed with its basis, since one test covers all ten.
    for (const std::string& problem : host::PassProblems(*h.session)) ADD_FAILURE() << basis << ": " << problem;
  }
}

// ------------------------------------------------------------- tokens

std::string Var(const std::string& member, const char* component = nullptr) {
  // For example, Var("Z", "Water") gives var:DRVFORCE(1).Z("Water"); without a component it gives
  // var:DRVFORCE(1).Z.
  return "var:" + kHeld + "." + member + (component != nullptr ? std::string("(\"") + component + "\")" : "");
}

// Every explicit residual of the ten bases, for component A unless said,
// written from the model's table; "own:" is a member of the conversion
// model. The bases that read the components' molar weights do so in
// configuration 2, which the holder's ICFG selects there.
struct TokenCase {
  const char* label;
  const char* basis;
  const char* phase;
  int configuration;  // the holder's ICFG
  const char* equation;
  // Picks among equations of the same name in component order; 2 is Water's with kWithWater.
  int nth;
  const char* tokens;
};
void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.label; }

class Mf2ConcTokens : public testing::TestWithParam<TokenCase> {};

TEST_P(Mf2ConcTokens, OfEachResidual) {
  const TokenCase& c = GetParam();
  // Builds the holder with IRXNCFG set to "RS1" and ICFG set to the case's configuration. The MWS
  // tokens then read IRXNCFGMODEL(n), with n equal to that configuration.
  InRxnModel h(OneType(c.phase, c.basis), kWithWater, kHeld,
               {{"IRXNCFG", "RS1"}, {"ICFG", std::to_string(c.configuration)}});
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // The replacement pair shortens every "var:DRVFORCE(1)." prefix to "own:", so the expected
  // strings name the model's members as own:X, while other variables such as var:P stay as they
  // are.
  EXPECT_EQ(reactiontests::Line(HeldTokens(h.report(), c.equation, c.nth), {{"var:" + kHeld + ".", "own:"}}),
            c.tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Bases, Mf2ConcTokens,
    testing::Values(
        TokenCase{"MoleFraction", "Mole fraction", "Vapor", 1, "EQ_Eqn1", 0, "op:20 own:CONC(\"A\") own:Z(\"A\")"},
        TokenCase{"MassFraction", "Mass fraction", "Vapor", 2, "EQ_Eqn2", 0,
                  "op:20 own:CONC(\"A\") op:22 op:21 own:Z(\"A\") var:IRXNCFGMODEL(2).MWS(\"A\") own:MW"},
        TokenCase{"Molarity", "Molarity", "Vapor", 1, "EQ_Eqn3", 0, "op:20 own:CONC(\"A\") op:21 own:Z(\"A\") own:RHO"},
        TokenCase{"MolalityWithWater", "Molality", "Liquid", 2, "EQ_Eqn4", 0,
                  "op:20 own:CONC(\"A\") op:22 op:21 own:Z(\"A\") var:KMOLE_TO_MOLE op:21 own:Z(\"Water\") "
                  "var:IRXNCFGMODEL(2).MWS(\"Water\")"},
        // The water's own molality reads its fraction twice.
        TokenCase{"MolalityOfTheWater", "Molality", "Liquid", 1, "EQ_Eqn4", 2,
                  "op:20 own:CONC(\"Water\") op:22 op:21 own:Z(\"Water\") var:KMOLE_TO_MOLE op:21 own:Z(\"Water\") "
                  "var:IRXNCFGMODEL(1).MWS(\"Water\")"},
        TokenCase{"MolalityWithoutWater", "Molality", "Liquid", 1, "EQ_Eqn5", 2,
                  "op:20 own:CONC(\"Water\") op:21 own:Z(\"Water\") own:RHO"},
        TokenCase{"PartialPressure", "Partial pressure", "Vapor", 1, "EQ_Eqn6", 0,
                  "op:20 own:CONC(\"A\") op:21 op:21 own:Z(\"A\") var:P var:BAR_TO_N_M2"},
        TokenCase{"MassConcentration", "Mass concentration", "Liquid", 2, "EQ_Eqn7", 0,
                  "op:20 own:CONC(\"A\") op:21 op:21 own:Z(\"A\") own:RHO var:IRXNCFGMODEL(2).MWS(\"A\")"},
        TokenCase{"MoleGamma", "Mole gamma", "Liquid", 1, "EQ_Eqn9", 0,
                  "op:20 own:CONC(\"A\") op:21 own:Z(\"A\") own:GAMMA(\"A\")"},
        TokenCase{"MolalGammaWithWater", "Molal gamma", "Liquid", 2, "EQ_Eqn11", 0,
                  "op:20 own:CONC(\"A\") op:22 op:21 own:GAMMA(\"A\") op:21 own:Z(\"A\") var:KMOLE_TO_MOLE op:21 "
                  "own:Z(\"Water\") var:IRXNCFGMODEL(2).MWS(\"Water\")"},
        TokenCase{"MolalGammaWithoutWater", "Molal gamma", "Liquid", 2, "EQ_Eqn12", 0,
                  "op:20 own:CONC(\"A\") op:21 own:Z(\"A\") own:GAMMA(\"A\")"},
        TokenCase{"FugacityOfTheVapour", "Fugacity", "Vapor", 1, "EQ_Eqn14", 0,
                  "op:20 own:CONC(\"A\") op:21 op:21 own:FUGA_COEFF_VAP(\"A\") var:P op:21 own:Z(\"A\") "
                  "var:BAR_TO_N_M2"},
        TokenCase{"FugacityOfALiquid", "Fugacity", "Liquid", 1, "EQ_Eqn16", 0,
                  "op:20 own:CONC(\"A\") op:21 op:21 own:FUGA_COEFF_LIQ(\"A\") own:Z(\"A\") op:21 var:P "
                  "var:BAR_TO_N_M2"},
        TokenCase{"ActivityOfTheVapour", "Activity", "Vapor", 1, "EQ_Eqn18", 0,
                  "op:20 own:CONC(\"A\") op:22 op:21 op:21 own:FUGA_COEFF_VAP(\"A\") var:P own:Z(\"A\") own:P_REF"},
        TokenCase{"ActivityOfALiquid", "Activity", "Liquid", 1, "EQ_Eqn20", 0,
                  "op:20 own:CONC(\"A\") op:22 op:21 op:21 own:FUGA_COEFF_LIQ(\"A\") own:Z(\"A\") var:P own:P_REF"}),
    [](const auto& info) { return std::string(info.param.label); });

// Each component's condition on the molality bases: the water's fraction
// above 0.
TEST(Mf2ConcConditions, TheWaterIsPresent) {
  // Built with Var, since these rows keep full member paths. Every component's condition tests the
  // water's fraction, not its own.
  const std::string test = "op:9 " + Var("Z", "Water") + " int:0";
  for (const auto& [basis, condition] : {std::pair{"Molality", "EQ_If5"}, std::pair{"Molal gamma", "EQ_If10"}}) {
    InRxnModel h(OneType("Liquid", basis), kWithWater);
    const std::string row = std::string(condition) + " 1 " + test;
    // Three identical rows at depth 1, one per component of kWithWater.
    EXPECT_EQ(HeldConditions(h.report()), (Names{row, row, row})) << basis;
  }
}

// ------------------------------------------------------------- calls

struct CallCase {
  const char* basis;
  const char* phase;
  const char* label;
  const char* cls;
  const char* entry;
  int callId;
  const char* output;
};
void PrintTo(const CallCase& c, std::ostream* os) { *os << c.label; }

class Mf2ConcCalls : public testing::TestWithParam<CallCase> {};

// Inputs T, P and Z over the component list, the coefficients out, mode 0
// and flag 0, in the group of the concentration equations; the model's
// first three equations are the call's.
TEST_P(Mf2ConcCalls, CoefficientsFromTemperaturePressureAndComposition) {
  const CallCase& c = GetParam();
  InRxnModel h(OneType(c.phase, c.basis), kWithWater);
  const host::Report report = h.report();
  const host::Report::ProcedureCall* call = HeldCall(report);
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->label, c.label);
  EXPECT_EQ(call->cls, c.cls);
  EXPECT_EQ(call->library, "gpp");
  EXPECT_EQ(call->entry, c.entry);
  EXPECT_EQ(call->callId, c.callId);
  EXPECT_EQ(call->mode, 0);
  EXPECT_EQ(call->flag, 0);
  // Every model row must sit in group 1, the call's group. The call claims the model's first three
  // rows, which are its own, so at least six are needed: three call rows and three conversion
  // rows.
  std::vector<int> own;
  for (const host::Report::Equation& e : report.equations)
    if (e.container == kHeld) {
      own.push_back(e.index);
      EXPECT_EQ(e.localGroup, call->group) << e.name;
      EXPECT_EQ(e.localGroup, 1) << e.name;
    }
  ASSERT_GE(own.size(), 6u);
  EXPECT_EQ(call->equations, (std::vector<int>{own[0], own[1], own[2]}));
  // Four real arguments: T and P as single elements, Z over the three components, and the output
  // array over the same three.
  ASSERT_EQ(call->arguments.size(), 4u);
  for (const host::Report::ProcedureCall::Argument& a : call->arguments) EXPECT_EQ(a.type, "real");
  const Names directions = {call->arguments[0].direction, call->arguments[1].direction, call->arguments[2].direction,
                            call->arguments[3].direction};
  EXPECT_EQ(directions, (Names{"in", "in", "in", "out"}));
  EXPECT_EQ(call->arguments[0].elements, Names{"T"});
  EXPECT_EQ(call->arguments[1].elements, Names{"P"});
  EXPECT_EQ(call->arguments[2].sizes, std::vector<int>{3});
  // Z is given with the full container path, while T and P are bare.
  EXPECT_EQ(call->arguments[2].elements, (Names{kHeld + ".Z(\"A\")", kHeld + ".Z(\"B\")", kHeld + ".Z(\"Water\")"}));
  EXPECT_EQ(call->arguments[3].sizes, std::vector<int>{3});
  const std::string out = kHeld + "." + c.output;
  EXPECT_EQ(call->arguments[3].elements, (Names{out + "(\"A\")", out + "(\"B\")", out + "(\"Water\")"}));
}

// The gamma bases call the liquid coefficient procedure even on a vapour phase. Fugacity and
// Activity choose the vapour or liquid procedure by phase, with "VAPOR" matched regardless of
// case. The call ids are compared as given.
INSTANTIATE_TEST_SUITE_P(
    SixCalls, Mf2ConcCalls,
    testing::Values(
        CallCase{"Mole gamma", "Vapor", "EQ_Eqn8", "EQProc_PACT_COEFF_LIQ", "SU55IF_gpilax", 86999128, "GAMMA"},
        CallCase{"Molal gamma", "Vapor", "EQ_Eqn10", "EQProc_PACT_COEFF_LIQ", "SU55IF_gpilax", 87000440, "GAMMA"},
        CallCase{"Fugacity", "Vapor", "EQ_Eqn13", "EQProc_PFUGA_VAP", "SU55IF_gpidvfu", 87003144, "FUGA_COEFF_VAP"},
        CallCase{"Fugacity", "Liquid", "EQ_Eqn15", "EQProc_PFUGA_LIQ", "SU55IF_gpidlfu", 87004560, "FUGA_COEFF_LIQ"},
        CallCase{"Activity", "VAPOR", "EQ_Eqn17", "EQProc_PFUGA_VAP", "SU55IF_gpidvfu", 87006304, "FUGA_COEFF_VAP"},
        CallCase{"Activity", "Liquid", "EQ_Eqn19", "EQProc_PFUGA_LIQ", "SU55IF_gpidlfu", 87007712, "FUGA_COEFF_LIQ"}),
    [](const auto& info) { return std::string(info.param.label); });

// ------------------------------------------------------------- evaluation

// The evaluated residual of the nth equation of the model named so, and
// whether its branch is taken.
std::pair<double, bool> Evaluated(const host::Session& session, const std::string& name, int nth = 0) {
  // A new report on each call, so values set on the session since the last call are seen.
  const host::Report report = host::MakeReport(session, true);
  for (const host::Report::Equation& e : report.equations)
    if (e.container == kHeld && e.name == name && nth-- == 0) {
      // An equation on the branch not taken may well not evaluate.
      if (e.active) {
        EXPECT_TRUE(e.evaluationError.empty()) << e.evaluationError;
      }
      return {e.value, e.active};
    }
  ADD_FAILURE() << "no equation " << name;
  // NAN with false, so a missing equation fails any comparison of its value.
  return {NAN, false};
}

TEST(Mf2ConcEvaluated, MolalityWithWaterElseMolarity) {
  InRxnModel h(OneType("Liquid", "Molality"), kWithWater);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_MF2CONC& m = h.conversion();
  h.Value(m.Z("A"), 0.09);
  h.Value(m.Z("Water"), 0.5);
  // Configuration 1 is used here, since no ICFG is given, as in the MolalityOfTheWater token case.
  h.Value(h.holder->IRXNCFGMODEL(1).MWS("Water"), 18.0);
  h.Value(m.CONC("A"), 10.0);
  // RHO matters only on the molarity branch.
  h.Value(m.RHO, 50.0);
  // 10 - 0.09 * 1000 / (0.5 * 18)
  const auto [molality, taken] = Evaluated(*h.session, "EQ_Eqn4");
  EXPECT_TRUE(taken);
  // 0.09 * 1000 / (0.5 * 18) = 90 / 9 = 10, so the residual is exactly 0 and the test compares
  // exactly.
  EXPECT_EQ(molality, 0.0);
  EXPECT_FALSE(Evaluated(*h.session, "EQ_Eqn5").second);
  // Without water the molarity: 10 - 0.09 * 50.
  h.Value(m.Z("Water"), 0.0);
  EXPECT_FALSE(Evaluated(*h.session, "EQ_Eqn4").second);
  const auto [molarity, molarityTaken] = Evaluated(*h.session, "EQ_Eqn5");
  EXPECT_TRUE(molarityTaken);
  EXPECT_DOUBLE_EQ(molarity, 10.0 - 0.09 * 50.0);
}

// ------------------------------------------------------------- texts

TEST(Mf2ConcTexts, TheBasisIsReadAtEveryDrive) {
  InRxnModel h(OneType("Vapor", "Molarity"), kWithWater);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(HeldEquations(h.report()), Times(3, {"EQ_Eqn3 1"}));
  // ACTIVECONCTYPE(1, 2) is the basis and (1, 1) the phase, as the rows built after each redrive
  // show. Each redrive rebuilds the rows from the new texts.
  ASSERT_TRUE(h.Redrive("ACTIVECONCTYPE(1, 2)", "Activity")) << testing::PrintToString(h.errors());
  EXPECT_EQ(HeldEquations(h.report()), Join(Times(3, {"EQ_Eqn17 1"}), Times(3, {"EQ_Eqn18 1"})));
  ASSERT_TRUE(h.Redrive("ACTIVECONCTYPE(1, 1)", "Liquid")) << testing::PrintToString(h.errors());
  EXPECT_EQ(HeldEquations(h.report()), Join(Times(3, {"EQ_Eqn19 1"}), Times(3, {"EQ_Eqn20 1"})));
  ASSERT_TRUE(h.Redrive("ACTIVECONCTYPE(1, 2)", "Mole fraction")) << testing::PrintToString(h.errors());
  EXPECT_EQ(HeldEquations(h.report()), Times(3, {"EQ_Eqn1 1"}));
  // The last redrive also removes the procedure call that Activity needed.
  EXPECT_EQ(HeldCall(h.report()), nullptr);
}

// The user's water component beats the default: C is the water.
TEST(Mf2ConcTexts, TheUsersWaterIdentifierBeatsTheDefault) {
  // With WATERID set to "C", the molality rows appear although no component is named Water. The
  // tokens read Z("C") and IRXNCFGMODEL(1).MWS("C").
  InRxnModel h(OneType("Liquid", "Molality"), kWithoutWater, kHeld, {{"IRXNCFG", "RS1"}, {"DRVFORCE(1).WATERID", "C"}});
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(HeldEquations(h.report()), kMolality);
  EXPECT_EQ(HeldTokens(h.report(), "EQ_Eqn4"),
            (Names{"op:20", Var("CONC", "A"), "op:22", "op:21", Var("Z", "A"), "var:KMOLE_TO_MOLE", "op:21",
                   Var("Z", "C"), "var:IRXNCFGMODEL(1).MWS(\"C\")"}));
}

}  // namespace
