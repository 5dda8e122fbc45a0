// The liquid-free-water block's equations: which statements each choice of
// options emits, with their names, groups and call sites, how many
// equations and non-zeros they make, the residuals' token streams and
// values, and the declarations of its calls.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/checks.h"
#include "tests/equilibrium/equilibrium_calls.h"
#include "tests/equilibrium/equilibrium_support.h"
#include "tests/procedures/test_calls.h"

namespace {

using eqtest::Inputs;
using eqtest::Names;
using eqtest::Tokens;
using flashtest::Statement;
using LweRun = eqtest::BlockRun<EQ_PROPS_LWE>;

// The 32 statements, in source order.
const std::vector<Statement> kStatements = {
    {1, "EQ_Eqn1", 1, nullptr, 0, false, 0, 0},
    {2, "Comp_constraint", 2, nullptr, 0, false, 0, 0},
    {3, "Enth_constraint", 3, nullptr, 0, false, 0, 0},
    {4, "Phase_fractions", 4, nullptr, 0, false, 0, 0},
    {5, "Equilibrium1", 5, nullptr, 0, false, 0, 0},
    {6, "Equilibrium2", 6, nullptr, 0, false, 0, 0},
    {7, "Equilibrium3", 7, "EQProc_PPHASEFAC", 20, false, 88820232, 0},
    {8, "Equilibrium4", 7, "EQProc_PPHASEFAC", 20, false, 88820840, 0},
    {9, "Equilibrium5", 7, nullptr, 0, false, 0, 0},
    {10, "Equilibrium3", 7, nullptr, 0, false, 0, 0},
    {11, "Equilibrium4", 7, nullptr, 0, false, 0, 0},
    {12, "FW_constraint", 8, nullptr, 0, false, 0, 0},
    {13, "Rig_enth_mol_liq2", 9, "EQProc_PENTH_MOL_WAT", 0, true, 88821928, 0},
    {14, "Rig_dens_mol_liq2", 9, "EQProc_PDENS_MOL_WAT", 0, true, 88822536, 0},
    {15, "Rig_molweight1", 9, "EQProc_PMOLWEIGHT", 0, true, 88823032, 0},
    {16, "Rig_mole_dens_liq1", 9, nullptr, 0, false, 0, 0},
    {17, "Rig_mole_dens_liq2", 9, nullptr, 0, false, 0, 0},
    {18, "Rig_enth_mol_liq1", 9, "EQProc_PENTH_MOL_LIQ", 0, true, 88824864, 0},
    {19, "Rig_dens_mol_liq1", 9, "EQProc_PDENS_MOL_LIQ", 0, true, 88825560, 0},
    {20, "Rig_klwvalues", 9, "EQProc_PKLWVALUES", 0, true, 88826232, 0},
    {21, "EQ_Eqn21", 9, "EQProc_PENTH_MOL_LIQP", 0, true, 88827248, 0},
    {22, "EQ_Eqn22", 9, "EQProc_PDENS_MOL_LIQP", 0, true, 88828184, 0},
    {23, "EQ_Eqn23", 9, "EQProc_PKLWVALUESP", 0, true, 88829096, 0},
    {24, "Loc_lwe_par", 9, "EQProc_PLWE_PAR", 10, true, 88830704, 1},
    {25, "Loc_enth_mol_liq1", 9, "EQProc_PENTH_MOL_LIQL", 0, false, 88831400, 0},
    {26, "Loc_dens_mass_liq1", 9, "EQProc_PDENS_MASS_LIQL", 0, false, 88831992, 0},
    {27, "Loc_molewt_liq1", 9, "EQProc_PMOLWEIGHTL", 0, false, 88832568, 0},
    {28, "Loc_mole_dens_liq1", 9, nullptr, 0, false, 0, 0},
    {29, "Loc_enth_mol_liq2", 9, "EQProc_PENTH_MOL_WATL", 0, false, 88833688, 0},
    {30, "Loc_dens_mass_liq2", 9, "EQProc_PDENS_MASS_WATL", 0, false, 88834248, 0},
    {31, "Loc_mole_dens_liq2", 9, nullptr, 0, false, 0, 0},
    {32, "Loc_klwvalues", 9, "EQProc_PKLWVALUEL", 0, false, 88835320, 0},
};

// Component lists of 0, 1 and 3 components, the water among them.
const std::vector<Names> kLists = {{}, {"Water"}, {"A", "Water", "B"}};

// Every choice of basis, property mode and polymer properties, with the
// three lists; segments S1, S2 where `segments`.
std::vector<Inputs> Matrix(bool segments) {
  // Three lists × three bases × two modes × two polymer choices give 36 inputs. SEGMENTS, when
  // added, comes after the three option sets.
  std::vector<Inputs> matrix;
  for (const Names& list : kLists)
    for (const char* basis : {"Equation", "SmoothEquation", "ProcedurePH"})
      for (const char* mode : {"Rigorous", "Local"})
        for (const char* polymer : {"No", "Yes"}) {
          Inputs in;
          in.components = list;
          in.sets = {{"FLASHBASIS", basis}, {"PROPMODE", mode}, {"POLYMERPROP", polymer}};
          if (segments) in.sets.push_back({"SEGMENTS", "S1,S2"});
          matrix.push_back(in);
        }
  return matrix;
}

// Counts step with the lists. Rigorous, equation basis: 16 with no component, 17 with the water
// alone (one Comp_constraint), and 21 with three (three Comp_constraints and two FW_constraints).
// Smoothing drops one equation and Local adds one, so "smoothed, local" returns to 16, 17, 21. Two
// segments add six non-zeros to polymer; Local ignores both.
TEST(LweEquations, EquationsAndNonZerosPerChoice) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> sets;
    int equations[3];  // for the lists of 0, 1 and 3 components
    int nonZeros[3];
  };
  const std::vector<Case> cases = {
      {"equation basis, rigorous", {}, {16, 17, 21}, {44, 55, 79}},
      {"a stream's basis", {{"FLASHBASIS", "ProcedurePH"}}, {16, 17, 21}, {44, 55, 79}},
      {"smoothed", {{"FLASHBASIS", "SmoothEquation"}}, {15, 16, 20}, {49, 60, 84}},
      {"smoothed, lower case", {{"FLASHBASIS", "smoothequation"}}, {15, 16, 20}, {49, 60, 84}},
      {"polymer, no segment", {{"POLYMERPROP", "Yes"}}, {16, 17, 21}, {50, 61, 85}},
      {"polymer, two segments", {{"POLYMERPROP", "yes"}, {"SEGMENTS", "S1,S2"}}, {16, 17, 21}, {56, 67, 91}},
      {"local", {{"PROPMODE", "Local"}}, {17, 18, 22}, {58, 68, 90}},
      {"local, polymer and segments",
       {{"PROPMODE", "Local"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"}},
       {17, 18, 22},
       {58, 68, 90}},
      {"smoothed, local", {{"FLASHBASIS", "SmoothEquation"}, {"GLOBALPROPMODE", "Local"}}, {16, 17, 21}, {63, 73, 95}},
  };
  for (const Case& c : cases)
    for (size_t k = 0; k < kLists.size(); ++k) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(kLists[k].size()) + " components");
      Inputs in;
      in.components = kLists[k];
      in.sets = c.sets;
      LweRun run(in);
      EXPECT_EQ(run.ownEquations(), c.equations[k]);
      EXPECT_EQ(run.session.nonZeros(), c.nonZeros[k]);
      // PassProblems lists what the passes reported; an empty list means none.
      EXPECT_EQ(host::PassProblems(run.session), Names{});
    }
}

// Texts outside the options' valid sets, as a user's model may widen them,
// take the branch of a failed comparison.
TEST(LweEquations, TextsOutsideTheValidSets) {
  struct Case {
    const char* member;
    int equations, nonZeros;  // three components
  };
  // The counts match the default branches. FLASHBASIS "Other" gives the unsmoothed 21 and 79.
  // PROPMODE "Other" gives Local's 22 and 90. POLYMERPROP "Other" gives polymer "Yes"'s 21 and 85.
  for (const Case& c : {Case{"FLASHBASIS", 21, 79}, Case{"PROPMODE", 22, 90}, Case{"POLYMERPROP", 21, 85}}) {
    SCOPED_TRACE(c.member);
    Inputs in;
    in.components = kLists[2];
    in.outsideMember = c.member;
    in.outsideText = "Other";
    LweRun run(in);
    EXPECT_EQ(run.ownEquations(), c.equations);
    EXPECT_EQ(run.session.nonZeros(), c.nonZeros);
  }
}

// seen accumulates over all 36 runs with segments. ExpectAllSeen then requires every table
// statement to have been recorded in at least one of them.
TEST(LweEquations, EveryRecordedStatementIsInTheTable) {
  flashtest::StatementsSeen seen;
  for (const Inputs& in : Matrix(true)) {
    SCOPED_TRACE(flashtest::Describe(in));
    flashtest::CheckAgainstTable(LweRun(in), kStatements, {}, seen);
  }
  flashtest::ExpectAllSeen(kStatements, seen);
}

// Each text is a statement name and its group. FW_constraint appears once per component other than
// the water, here A and B.
TEST(LweEquations, NamesAndGroupsInOrder) {
  Inputs rigorous;
  rigorous.components = kLists[2];
  EXPECT_EQ(eqtest::Emitted(LweRun(rigorous)),
            (Names{"EQ_Eqn1 g1",           "Comp_constraint g2",    "Comp_constraint g2",
                   "Comp_constraint g2",   "Enth_constraint g3",    "Phase_fractions g4",
                   "Equilibrium1 g5",      "Equilibrium2 g6",       "Equilibrium3 g7",
                   "Equilibrium4 g7",      "Equilibrium5 g7",       "FW_constraint g8",
                   "FW_constraint g8",     "Rig_enth_mol_liq2 g9",  "Rig_dens_mol_liq2 g9",
                   "Rig_molweight1 g9",    "Rig_mole_dens_liq1 g9", "Rig_mole_dens_liq2 g9",
                   "Rig_enth_mol_liq1 g9", "Rig_dens_mol_liq1 g9",  "Rig_klwvalues g9"}));
  Inputs polymer;
  polymer.components = {"Water"};
  polymer.sets = {{"FLASHBASIS", "SmoothEquation"}, {"POLYMERPROP", "Yes"}};
  // With the water alone and smoothing there is no FW_constraint and no Equilibrium5. With
  // polymer, EQ_Eqn21 to 23 replace Rig_enth_mol_liq1, Rig_dens_mol_liq1 and Rig_klwvalues.
  EXPECT_EQ(eqtest::Emitted(LweRun(polymer)),
            (Names{"EQ_Eqn1 g1", "Comp_constraint g2", "Enth_constraint g3", "Phase_fractions g4", "Equilibrium1 g5",
                   "Equilibrium2 g6", "Equilibrium3 g7", "Equilibrium4 g7", "Rig_enth_mol_liq2 g9",
                   "Rig_dens_mol_liq2 g9", "Rig_molweight1 g9", "Rig_mole_dens_liq1 g9", "Rig_mole_dens_liq2 g9",
                   "EQ_Eqn21 g9", "EQ_Eqn22 g9", "EQ_Eqn23 g9"}));
  Inputs local;
  local.components = {};
  local.sets = {{"PROPMODE", "Local"}};
  // Local with no component has no Comp_constraint, and its group 9 starts with Loc_lwe_par.
  EXPECT_EQ(eqtest::Emitted(LweRun(local)),
            (Names{"EQ_Eqn1 g1", "Enth_constraint g3", "Phase_fractions g4", "Equilibrium1 g5", "Equilibrium2 g6",
                   "Equilibrium3 g7", "Equilibrium4 g7", "Equilibrium5 g7", "Loc_lwe_par g9", "Loc_enth_mol_liq1 g9",
                   "Loc_dens_mass_liq1 g9", "Loc_molewt_liq1 g9", "Loc_mole_dens_liq1 g9", "Loc_enth_mol_liq2 g9",
                   "Loc_dens_mass_liq2 g9", "Loc_mole_dens_liq2 g9", "Loc_klwvalues g9"}));
}

// The residuals of a few choices as the block's lines give them: the
// local mode and the smoothed rigorous one with the water between two
// others (the free water holding every other component), the water alone
// (no free-water constraint), no component (empty sums).
TEST(LweEquations, ResidualTokenStreams) {
  struct Case {
    Names components;
    std::vector<std::pair<std::string, std::string>> sets;
  };
  const std::vector<Case> cases = {
      {{"A", "Water", "B"}, {{"PROPMODE", "Local"}}},
      {{"A", "Water", "B"}, {{"FLASHBASIS", "SmoothEquation"}}},
      {{"Water"}, {}},
      {{}, {}},
  };
  // met is shared by all four cases, so what the support function records carries across them.
  std::set<size_t> met;
  for (const Case& c : cases) {
    Inputs in;
    in.components = c.components;
    in.sets = c.sets;
    SCOPED_TRACE(flashtest::Describe(in));
    LweRun run(in);
    eqtest::ExpectEquationsAsTheirRows(run.report, in, eqtest::LweEquationLines(), eqtest::LweCallNames(in), met);
  }
}

// The water is the component WATERID names, compared ignoring case; a name
// that is no component leaves every component in the free-water
// constraints, and the water's elements lie outside their sets.
TEST(LweEquations, TheWaterIsTheComponentWaterIdNames) {
  struct Case {
    const char* label;
    Names components;
    const char* waterId;  // null: the default, "Water"
    const char* water;    // the element the equilibrium reaches
    Names freeOfWater;
    bool outside;
  };
  const Case cases[] = {
      {"NamingNoComponent", {"A", "B", "C"}, nullptr, "Water", {"A", "B", "C"}, true},
      {"AUsersWater", {"A", "B", "C"}, "B", "B", {"A", "C"}, false},
      {"InAnotherCase", {"A", "Water", "B"}, "WATER", "Water", {"A", "B"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Inputs in;
    in.components = c.components;
    if (c.waterId != nullptr) in.sets = {{"WATERID", c.waterId}};
    LweRun run(in);
    // Only the component name inside these variable tokens changes between cases.
    const std::string x1 = std::string("var:X1(\"") + c.water + "\")";
    const std::string x2 = std::string("var:X2(\"") + c.water + "\")";
    ASSERT_NE(run.equation("Equilibrium1"), nullptr);
    EXPECT_EQ(run.equation("Equilibrium1")->tokens, (Tokens{"op:20", x2, "op:21", "op:21", "var:KLW", "var:EFF", x1}));
    Tokens freeWater, expected;
    for (const host::Report::Equation& e : run.report.equations)
      if (e.name == "FW_constraint") freeWater.insert(freeWater.end(), e.tokens.begin(), e.tokens.end());
    for (const std::string& component : c.freeOfWater)
      expected.insert(expected.end(), {"op:1", "var:X2(\"" + component + "\")"});
    EXPECT_EQ(freeWater, expected);
    const Names& warnings = run.session.recorder().warnings;
    if (c.outside) {
      // Exactly two warnings, each naming the "Water" element, which Equilibrium1 refers to even
      // though no such component exists.
      ASSERT_EQ(warnings.size(), 2u) << testing::PrintToString(warnings);
      for (const std::string& w : warnings) EXPECT_NE(w.find("(\"Water\") outside its index sets"), std::string::npos) << w;
    } else {
      EXPECT_TRUE(warnings.empty()) << testing::PrintToString(warnings);
    }
  }
}

// The counting pass adds each operand of an explicit residual, repeats
// included: 2n + 2 for Equilibrium2, six for a smoothed phase factor.
TEST(LweEquations, CountedOperandsOfTheExplicitResiduals) {
  // Smoothed basis with three components. For Equilibrium2, n = 3 gives 2·3 + 2 = 8 operands. For
  // Equilibrium3, L1FACTOR counts three times, LF1 twice and the tolerance once.
  Inputs in;
  in.components = {"A", "Water", "B"};
  in.sets = {{"FLASHBASIS", "SmoothEquation"}};
  LweRun run(in);
  std::vector<std::string> operands;
  for (const zrk::CountRecord& c : run.session.recorder().counts)
    if (c.op == zrk::CountOp::NonZero) operands.push_back(zrk::PathOf(c.operand, run.session.root()));
  const Names expected = {
      "MWW", "MWL2",                                                                          // EQ_Eqn1
      "Z(\"A\")", "LF1", "X1(\"A\")", "LF2", "X2(\"A\")",                                     // Comp_constraint
      "Z(\"Water\")", "LF1", "X1(\"Water\")", "LF2", "X2(\"Water\")",                         //
      "Z(\"B\")", "LF1", "X1(\"B\")", "LF2", "X2(\"B\")",                                     //
      "H", "LF1", "HL1", "LF2", "HL2",                                                        // Enth_constraint
      "LF1", "LF2",                                                                           // Phase_fractions
      "X2(\"Water\")", "KLW", "EFF", "X1(\"Water\")",                                         // Equilibrium1
      "L1FACTOR", "X1(\"A\")", "X1(\"Water\")", "X1(\"B\")", "L2FACTOR", "X2(\"A\")", "X2(\"Water\")",
      "X2(\"B\")",                                                                            // Equilibrium2
      "L1FACTOR", "L1FACTOR", "LF1", "L1FACTOR", "LF1", "FLASHSMOOTHTOL",                     // Equilibrium3
      "L2FACTOR", "L2FACTOR", "LF2", "L2FACTOR", "LF2", "FLASHSMOOTHTOL",                     // Equilibrium4
      "X2(\"A\")", "X2(\"B\")",                                                               // FW_constraint
      "RHOML1", "MWL1", "RHOL1",                                                              // Rig_mole_dens_liq1
      "RHOML2", "MWW", "RHOL2",                                                               // Rig_mole_dens_liq2
  };
  // Rig_mole_dens_liq2 counts MWW, not MWL2, so the free water's density is divided by the global
  // weight.
  EXPECT_EQ(operands, expected);
}

// Residuals at given values, as the runtime evaluates the emitted tokens,
// against the same formulas in plain arithmetic.
TEST(LweEquations, ResidualsAtGivenValues) {
  Inputs in;
  in.components = {"A", "Water", "B"};
  in.sets = {{"FLASHBASIS", "SmoothEquation"}, {"MWW", "18"}};
  LweRun run(in);
  host::Session& s = run.session;
  for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{{"X2(\"Water\")", 0.9},
                                                                               {"KLW", 3.0},
                                                                               {"EFF", 0.5},
                                                                               {"X1(\"Water\")", 0.4},
                                                                               {"L1FACTOR", 0.3},
                                                                               {"LF1", 0.1},
                                                                               {"RHOML2", 1000.0},
                                                                               {"RHOL2", 55.0},
                                                                               {"MWL2", 20.0}})
    eqtest::Value(s, path, value);

  // The derivatives come in operand order. Here the value is 0.9 − 3.0·0.5·0.4 = 0.3, and the KLW,
  // EFF and X1 slopes are −0.2, −1.2 and −1.5.
  const zrk::Evaluation water = eqtest::Evaluate(s, eqtest::Index(run.report, "Equilibrium1"));
  ASSERT_TRUE(water.ok) << water.error;
  EXPECT_DOUBLE_EQ(water.value, 0.9 - 3.0 * 0.5 * 0.4);
  // By X2(w), KLW, EFF and X1(w).
  ASSERT_EQ(water.derivatives.size(), 4u);
  EXPECT_DOUBLE_EQ(water.derivatives[0], 1.0);
  EXPECT_DOUBLE_EQ(water.derivatives[1], -0.5 * 0.4);
  EXPECT_DOUBLE_EQ(water.derivatives[2], -3.0 * 0.4);
  EXPECT_DOUBLE_EQ(water.derivatives[3], -3.0 * 0.5);

  const zrk::Evaluation weight = eqtest::Evaluate(s, eqtest::Index(run.report, "EQ_Eqn1"));
  ASSERT_TRUE(weight.ok) << weight.error;
  // MWW set to 18 against MWL2 set to 20 gives −2.
  EXPECT_DOUBLE_EQ(weight.value, 18.0 - 20.0);

  const zrk::Evaluation factor = eqtest::Evaluate(s, eqtest::Index(run.report, "Equilibrium3"));
  ASSERT_TRUE(factor.ok) << factor.error;
  // The tolerance is the default 1e-06. The half-sum with the root approximates max(0.2, 0)
  // smoothly: 0.5·(0.2 + 0.2000025) ≈ 0.20000125, so the residual is about 0.09999875.
  EXPECT_DOUBLE_EQ(factor.value, 0.3 - 0.5 * ((0.3 - 0.1) + std::sqrt((0.3 - 0.1) * (0.3 - 0.1) + 1e-06)));

  const zrk::Evaluation density = eqtest::Evaluate(s, eqtest::Index(run.report, "Rig_mole_dens_liq2"));
  ASSERT_TRUE(density.ok) << density.error;
  // MWL2 is set to 20 but never enters this residual, which divides by MWW's 18: about 2.7778 −
  // 2.75 ≈ 0.0278.
  EXPECT_DOUBLE_EQ(density.value, (0.05 * 1000.0) / 18.0 - 0.05 * 55.0);
}

// Arguments of a call as the report shows them: "in|out type[sizes] elements".
Names Declarations(const host::Report::ProcedureCall& call) {
  Names out;
  for (const host::Report::ProcedureCall::Argument& a : call.arguments) {
    std::string text = a.direction + " " + a.type;
    for (int size : a.sizes) text += "[" + std::to_string(size) + "]";
    for (const std::string& e : a.elements) text += " " + e;
    if (a.constant) text += " =" + *a.constant;
    out.push_back(text);
  }
  return out;
}

TEST(LweEquations, DeclarationsOfTheCalls) {
  for (int segments : {0, 2}) {
    SCOPED_TRACE(std::to_string(segments) + " segments");
    Inputs in;
    in.components = {"A", "Water"};
    in.sets = {{"POLYMERPROP", "Yes"}};
    if (segments == 2) in.sets.push_back({"SEGMENTS", "S1,S2"});
    LweRun run(in);
    const Names segmentArgument =
        segments == 0 ? Names{"in real[0]"} : Names{"in real[2] SFLOWC(\"S1\") SFLOWC(\"S2\")"};
    for (const auto& [label, output] : std::vector<std::pair<std::string, std::string>>{
             {"EQ_Eqn21", "HL1"}, {"EQ_Eqn22", "RHOL1"}, {"EQ_Eqn23", "KLW"}}) {
      const host::Report::ProcedureCall* call = run.call(label);
      ASSERT_NE(call, nullptr) << label;
      Names expected = {"in real T", "in real P", "in real[2] X1(\"A\") X1(\"Water\")", "in real ZMOMC"};
      expected.insert(expected.end(), segmentArgument.begin(), segmentArgument.end());
      expected.push_back("in real SMOMC");
      expected.push_back("out real " + output);
      EXPECT_EQ(Declarations(*call), expected) << label;
    }
  }
  Inputs in;
  in.components = {"A", "Water"};
  in.sets = {{"PROPMODE", "Local"}};
  LweRun local(in);
  ASSERT_NE(local.call("Loc_lwe_par"), nullptr);
  EXPECT_EQ(Declarations(*local.call("Loc_lwe_par")),
            (Names{"in real T", "in real P", "in real[2] X1(\"A\") X1(\"Water\")", "in real LF1", "in real LF2",
                   "in real KLW", "in real HL1", "in real HL2", "in real RHOML1", "in real RHOML2", "in real RHOL1",
                   "in real RHOL2", "in real MWL1", "out real DSID"}));
  // The local enthalpy and mass-density calls pass a constant integer 1 after DSID, written by
  // Loc_lwe_par.
  EXPECT_EQ(Declarations(*local.call("Loc_enth_mol_liq1")), (Names{"in real T", "in real[2] X1(\"A\") X1(\"Water\")",
                                                                   "in real DSID", "in integer =1", "out real HL1"}));
  EXPECT_EQ(Declarations(*local.call("Loc_dens_mass_liq1")),
            (Names{"in real T", "in real DSID", "in integer =1", "out real RHOML1"}));
  EXPECT_EQ(Declarations(*local.call("Loc_klwvalues")), (Names{"in real T", "in real DSID", "out real KLW"}));
}

// Every call of every choice, over no component, the water alone and the
// water among others, has the arguments of its site's line, element by
// element, and every explicit equation the tokens of its line.
TEST(LweEquations, EveryCallAndEquationHasItsLine) {
  // The matrix and the call-name builder are passed as functions, so the support code calls them
  // for each of its own inputs.
  eqtest::ExpectEveryCallAndEquationAsItsLine<LweRun>(eqtest::LweCallMatrix, eqtest::LweCallLines(),
                                                      eqtest::LweEquationLines(), eqtest::LweCallNames, nullptr);
}

// Through the test procedure libraries, every residual and Jacobian row of
// each configuration evaluates and agrees with central differences. The
// local parameter procedure returns no derivatives: the runtime takes
// forward differences, whose rounding grows with the test library's output
// (it holds the squares of the inputs), so the mass densities are given
// moderate values.
class LweNumbers : public testcalls::InProcessLibraries {};

TEST_F(LweNumbers, ResidualsAndJacobianRowsOfEachConfiguration) {
  // Each input is copied, so appending the two density values leaves Matrix's result unchanged.
  // They come after SEGMENTS, keeping the forward differences that the comment above describes
  // moderate.
  for (Inputs in : Matrix(true)) {
    in.sets.push_back({"RHOML1", "1"});
    in.sets.push_back({"RHOML2", "1"});
    SCOPED_TRACE(flashtest::Describe(in));
    LweRun run(in);
    // Every row must evaluate, and NumericProblems must report no disagreement with the
    // differences.
    flashtest::ExpectRowsEvaluate(run.session);
    EXPECT_EQ(host::NumericProblems(run.session), Names{});
  }
}

}  // namespace
