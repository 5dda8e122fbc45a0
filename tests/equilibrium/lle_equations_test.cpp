// The liquid-liquid block's equations: which statements each choice of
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
using LleRun = eqtest::BlockRun<EQ_PROPS_LLE>;
using Sets = std::vector<std::pair<std::string, std::string>>;

// The 42 statements, in source order.
const std::vector<Statement> kStatements = {
    {1, "Comp_constraint", 1, nullptr, 0, false, 0, 0},
    {2, "Enth_constraint", 2, nullptr, 0, false, 0, 0},
    {3, "Phase_fractions", 3, nullptr, 0, false, 0, 0},
    {4, "Equilibrium1", 4, nullptr, 0, false, 0, 0},
    {5, "Equilibrium1", 4, nullptr, 0, false, 0, 0},
    {6, "Equilibrium1", 4, nullptr, 0, false, 0, 0},
    {7, "Equilibrium2", 5, nullptr, 0, false, 0, 0},
    {8, "Equilibrium3", 6, "EQProc_PPHASEFAC", 20, false, 88934224, 0},
    {9, "Equilibrium4", 6, "EQProc_PPHASEFAC", 20, false, 88934832, 0},
    {10, "Equilibrium5", 6, nullptr, 0, false, 0, 0},
    {11, "Equilibrium3", 6, nullptr, 0, false, 0, 0},
    {12, "Equilibrium4", 6, nullptr, 0, false, 0, 0},
    {13, "Loc_lle_par", 7, "EQProc_PLLEKC_PAR", 20, true, 88937336, 1},
    {14, "EQ_Eqn14", 7, nullptr, 0, false, 0, 0},
    {15, "EQ_Eqn15", 7, nullptr, 0, false, 0, 0},
    {16, "Rig_mole_dens_liq1", 7, nullptr, 0, false, 0, 0},
    {17, "Rig_mole_dens_liq2", 7, nullptr, 0, false, 0, 0},
    {18, "Rig_molweight1", 7, "EQProc_PMOLWEIGHT", 0, true, 88939336, 0},
    {19, "Rig_molweight2", 7, "EQProc_PMOLWEIGHT", 0, true, 88939832, 0},
    {20, "Rig_enth_mol_liq1", 7, "EQProc_PENTH_MOL_LIQ", 0, true, 88940672, 0},
    {21, "Rig_dens_mol_liq1", 7, "EQProc_PDENS_MOL_LIQ", 0, true, 88941368, 0},
    {22, "Rig_enth_mol_liq2", 7, "EQProc_PENTH_MOL_LIQ", 0, true, 88942040, 0},
    {23, "Rig_dens_mol_liq2", 7, "EQProc_PDENS_MOL_LIQ", 0, true, 88942712, 0},
    {24, "Rig_kllvalues", 7, "EQProc_PKLLVALUES", 0, true, 88943592, 0},
    {25, "Poly_kllvalues", 7, nullptr, 0, false, 0, 0},
    {26, "EQ_Eqn26", 7, "EQProc_PKLLVALUESP_MOL", 0, true, 88946240, 0},
    {27, "EQ_Eqn27", 7, "EQProc_PENTH_MOL_LIQP", 0, true, 88947192, 0},
    {28, "EQ_Eqn28", 7, "EQProc_PDENS_MOL_LIQP", 0, true, 88948104, 0},
    {29, "EQ_Eqn29", 7, "EQProc_PENTH_MOL_LIQP", 0, true, 88949016, 0},
    {30, "EQ_Eqn30", 7, "EQProc_PDENS_MOL_LIQP", 0, true, 88949928, 0},
    {31, "Loc_lle_par", 7, "EQProc_PLLEKC_PAR", 20, true, 88952064, 1},
    {32, "Loc_enth_mol_liq1", 7, "EQProc_PENTH_MOL_LIQL", 0, false, 88952760, 0},
    {33, "Loc_dens_mass_liq1", 7, "EQProc_PDENS_MASS_LIQL", 0, false, 88953352, 0},
    {34, "Loc_molewt_liq1", 7, "EQProc_PMOLWEIGHTL", 0, false, 88953928, 0},
    {35, "Loc_mole_dens_liq1", 7, nullptr, 0, false, 0, 0},
    {36, "Loc_enth_mol_liq2", 7, "EQProc_PENTH_MOL_LIQL", 0, false, 88955112, 0},
    {37, "Loc_dens_mass_liq2", 7, "EQProc_PDENS_MASS_LIQL", 0, false, 88955704, 0},
    {38, "Loc_molewt_liq2", 7, "EQProc_PMOLWEIGHTL", 0, false, 88956280, 0},
    {39, "Loc_mole_dens_liq2", 7, nullptr, 0, false, 0, 0},
    {40, "Loc_kllvalues", 7, "EQProc_PKLLVALUESL", 0, false, 88957568, 0},
    {41, "Rig_kllvalues", 7, "EQProc_PKLLVALUES", 0, true, 88958592, 0},
    {42, "Poly_kllvalues", 7, nullptr, 0, false, 0, 0},
};

// Every choice the options offer, for `n` components, two segments and two
// key components.
std::vector<Inputs> Matrix(int n) {
  // Each loop multiplies the choices: 3 bases × 2 flash bases × 2 modes × 2 polymer settings × 2
  // stability settings × 3 specifications give 144 inputs, with the specification changing
  // fastest.
  std::vector<Inputs> matrix;
  for (const char* basis : {"Mole", "Mass", "StdVol"})
    for (const char* flash : {"Equation", "SmoothEquation"})
      for (const char* mode : {"Rigorous", "Local"})
        for (const char* polymer : {"No", "Yes"})
          for (const char* stability : {"On", "Off"})
            for (const char* spec : {"Property method", "Property method, rigorous", "KLL correlation"}) {
              Inputs in;
              in.components = flashtest::Components(n);
              // Segments and key components are the same in every entry, so entries differ only in
              // the six options looped above.
              in.sets = {{"KLLBASIS", basis},
                         {"FLASHBASIS", flash},
                         {"PROPMODE", mode},
                         {"POLYMERPROP", polymer},
                         {"LLSTABILITYCHECK", stability},
                         {"KLLSPEC", spec},
                         {"SEGMENTS", "S1,S2"},
                         {"KEYCOMPS", "K1,K2"}};
              matrix.push_back(in);
            }
  return matrix;
}

// Each case checks how many of the block's own equations and Jacobian non-zeros it makes for 0, 1
// and 3 components, and that the passes flag nothing.
TEST(LleEquations, EquationsAndNonZerosPerChoice) {
  struct Case {
    const char* what;
    Sets sets;
    int equations[3];  // for 0, 1 and 3 components
    int nonZeros[3];
  };
  // Only the plain local case below uses this list.
  const Sets local = {{"PROPMODE", "Local"}};
  // Statements made per component show in the counts: the defaults give 17 + 3n equations, 17, 20
  // and 26 for n = 0, 1 and 3, and every case keeps that step of three per component.
  const std::vector<Case> cases = {
      {"defaults", {}, {17, 20, 26}, {75, 108, 186}},
      {"no stability check", {{"LLSTABILITYCHECK", "Off"}}, {16, 19, 25}, {38, 62, 122}},
      {"smoothed", {{"FLASHBASIS", "SmoothEquation"}}, {16, 19, 25}, {80, 113, 191}},
      {"a procedure basis", {{"FLASHBASIS", "ProcedurePV"}}, {17, 20, 26}, {75, 108, 186}},
      {"mass basis", {{"KLLBASIS", "Mass"}}, {17, 20, 26}, {75, 114, 228}},
      {"volume basis", {{"KLLBASIS", "StdVol"}}, {17, 20, 26}, {75, 114, 228}},
      {"correlation", {{"KLLSPEC", "KLL correlation"}}, {17, 20, 26}, {75, 114, 192}},
      {"rigorous property method", {{"KLLSPEC", "Property method, rigorous"}}, {17, 20, 26}, {75, 108, 186}},
      {"polymer", {{"POLYMERPROP", "Yes"}}, {16, 19, 25}, {46, 72, 136}},
      {"polymer, two segments, correlation",
       {{"POLYMERPROP", "yes"}, {"SEGMENTS", "S1,S2"}, {"KLLSPEC", "KLL correlation"}},
       {16, 19, 25},
       {54, 82, 150}},
      // The global local mode meets a "Yes" after it: rigorous polymer.
      {"polymer, global local mode",
       {{"POLYMERPROP", "Yes"}, {"GLOBALPROPMODE", "Local"}},
       {16, 19, 25},
       {46, 72, 136}},
      {"local", local, {17, 20, 26}, {77, 106, 164}},
      {"local, no stability check", {{"PROPMODE", "Local"}, {"LLSTABILITYCHECK", "Off"}}, {17, 20, 26}, {77, 106, 164}},
      {"local, polymer", {{"PROPMODE", "Local"}, {"POLYMERPROP", "Yes"}}, {17, 20, 26}, {77, 106, 164}},
      {"local, rigorous property method",
       {{"PROPMODE", "Local"}, {"KLLSPEC", "Property method, rigorous"}},
       {17, 20, 26},
       {77, 108, 182}},
      {"local, correlation",
       {{"GLOBALPROPMODE", "Local"}, {"KLLSPEC", "KLL correlation"}},
       {17, 20, 26},
       {77, 114, 188}},
  };
  for (const Case& c : cases)
    for (int k = 0; k < 3; ++k) {
      // k picks the column: 0 components for k = 0, 1 for k = 1 and three for k = 2.
      const int n = k == 2 ? 3 : k;
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(n) + " components");
      Inputs in;
      in.components = flashtest::Components(n);
      // Only the options a case names are set; the others keep the block's defaults, which the
      // "defaults" case runs with an empty list.
      in.sets = c.sets;
      LleRun run(in);
      EXPECT_EQ(run.ownEquations(), c.equations[k]);
      EXPECT_EQ(run.session.nonZeros(), c.nonZeros[k]);
      EXPECT_EQ(host::PassProblems(run.session), Names{});
    }
}

// Texts outside the options' valid sets, as a user's model may widen them,
// take the branch of a failed comparison; a basis outside the three gives
// no distribution equation.
TEST(LleEquations, TextsOutsideTheValidSets) {
  struct Case {
    const char* member;
    int equations, nonZeros;  // three components
  };
  // The counts match the three-component column above: "Other" in KLLBASIS loses 3 of the 26
  // equations, one distribution per component. In KLLSPEC it matches the correlation (26, 192), in
  // PROPMODE the local mode (26, 164), in LLSTABILITYCHECK the check turned off (25, 122), and in
  // FLASHBASIS the defaults (26, 186).
  for (const Case& c : {Case{"KLLBASIS", 23, 168}, Case{"KLLSPEC", 26, 192}, Case{"PROPMODE", 26, 164},
                        Case{"LLSTABILITYCHECK", 25, 122}, Case{"FLASHBASIS", 26, 186}}) {
    SCOPED_TRACE(c.member);
    Inputs in;
    // One member's text is replaced; in.sets stays empty, so every other option keeps its default.
    in.outsideMember = c.member;
    in.outsideText = "Other";
    LleRun run(in);
    EXPECT_EQ(run.ownEquations(), c.equations);
    EXPECT_EQ(run.session.nonZeros(), c.nonZeros);
  }
}

// Runs all 144 choices with two components. `seen` gathers across runs which table rows were
// emitted, so each run must match its rows in the table, and ExpectAllSeen then needs every row
// hit by at least one choice.
TEST(LleEquations, EveryRecordedStatementIsInTheTable) {
  flashtest::StatementsSeen seen;
  for (const Inputs& in : Matrix(2)) {
    SCOPED_TRACE(flashtest::Describe(in));
    flashtest::CheckAgainstTable(LleRun(in), kStatements, {}, seen);
  }
  flashtest::ExpectAllSeen(kStatements, seen);
}

// Emitted gives each statement as "name gN" with its local group, in emission order.
TEST(LleEquations, NamesAndGroupsInOrder) {
  Inputs defaults;
  defaults.components = {"A"};
  // With one component and the defaults, each per-component statement appears once. The rigorous
  // mode with the check on emits the stability call Loc_lle_par and the Rig_ property calls, and
  // the property method ends with Rig_kllvalues.
  EXPECT_EQ(
      eqtest::Emitted(LleRun(defaults)),
      (Names{"Comp_constraint g1", "Enth_constraint g2", "Phase_fractions g3", "Equilibrium1 g4", "Equilibrium2 g5",
             "Equilibrium3 g6", "Equilibrium4 g6", "Equilibrium5 g6", "Loc_lle_par g7", "Rig_mole_dens_liq1 g7",
             "Rig_mole_dens_liq2 g7", "Rig_molweight1 g7", "Rig_molweight2 g7", "Rig_enth_mol_liq1 g7",
             "Rig_dens_mol_liq1 g7", "Rig_enth_mol_liq2 g7", "Rig_dens_mol_liq2 g7", "Rig_kllvalues g7"}));
  Inputs polymer;
  polymer.components = {"A"};
  // Polymer properties put EQ_Eqn14 and EQ_Eqn15 where the stability call stood and EQ_Eqn26 to
  // EQ_Eqn30 where the liquid enthalpy, density and K calls stood; neither Equilibrium5 nor
  // Loc_lle_par appears.
  polymer.sets = {{"FLASHBASIS", "SmoothEquation"}, {"POLYMERPROP", "Yes"}, {"KLLBASIS", "Mass"}};
  EXPECT_EQ(eqtest::Emitted(LleRun(polymer)),
            (Names{"Comp_constraint g1", "Enth_constraint g2", "Phase_fractions g3", "Equilibrium1 g4",
                   "Equilibrium2 g5", "Equilibrium3 g6", "Equilibrium4 g6", "EQ_Eqn14 g7", "EQ_Eqn15 g7",
                   "Rig_mole_dens_liq1 g7", "Rig_mole_dens_liq2 g7", "Rig_molweight1 g7", "Rig_molweight2 g7",
                   "EQ_Eqn26 g7", "EQ_Eqn27 g7", "EQ_Eqn28 g7", "EQ_Eqn29 g7", "EQ_Eqn30 g7"}));
  Inputs local;
  local.components = {"A", "B"};
  // Two components double Comp_constraint, Equilibrium1 and Poly_kllvalues. The local mode keeps
  // Loc_lle_par though the check is off and uses the Loc_ property calls, while the correlation
  // gives Poly_kllvalues in place of a K call.
  local.sets = {{"PROPMODE", "Local"}, {"KLLSPEC", "KLL correlation"}, {"LLSTABILITYCHECK", "Off"}};
  EXPECT_EQ(eqtest::Emitted(LleRun(local)),
            (Names{"Comp_constraint g1",    "Comp_constraint g1", "Enth_constraint g2",    "Phase_fractions g3",
                   "Equilibrium1 g4",       "Equilibrium1 g4",    "Equilibrium2 g5",       "Equilibrium3 g6",
                   "Equilibrium4 g6",       "Equilibrium5 g6",    "Loc_lle_par g7",        "Loc_enth_mol_liq1 g7",
                   "Loc_dens_mass_liq1 g7", "Loc_molewt_liq1 g7", "Loc_mole_dens_liq1 g7", "Loc_enth_mol_liq2 g7",
                   "Loc_dens_mass_liq2 g7", "Loc_molewt_liq2 g7", "Loc_mole_dens_liq2 g7", "Poly_kllvalues g7",
                   "Poly_kllvalues g7"}));
}

// The stability call of each mode: the rigorous one only with the check on
// and polymer properties off, the local one whatever they hold.
TEST(LleEquations, TheStabilityCallOfEachMode) {
  struct Case {
    Sets sets;
    int callId;  // 0: the locks held at 0 instead
  };
  // 88937336 is statement 13's site and 88952064 statement 31's; the table names both Loc_lle_par.
  for (const Case& c :
       {Case{{}, 88937336}, Case{{{"LLSTABILITYCHECK", "off"}}, 0}, Case{{{"POLYMERPROP", "Yes"}}, 0},
        Case{{{"PROPMODE", "Local"}}, 88952064}, Case{{{"PROPMODE", "Local"}, {"LLSTABILITYCHECK", "Off"}}, 88952064},
        Case{{{"PROPMODE", "Local"}, {"POLYMERPROP", "Yes"}}, 88952064}}) {
    Inputs in;
    in.sets = c.sets;
    LleRun run(in);
    SCOPED_TRACE(flashtest::Describe(in));
    // Both sites share the name Loc_lle_par, so only callId tells which one ran.
    const host::Report::ProcedureCall* call = run.call("Loc_lle_par");
    // Without the call, EQ_Eqn14 and EQ_Eqn15 each carry a single lock as their only variable.
    if (c.callId == 0) {
      EXPECT_EQ(call, nullptr);
      ASSERT_NE(run.equation("EQ_Eqn14"), nullptr);
      EXPECT_EQ(run.equation("EQ_Eqn14")->tokens, (Tokens{"op:1", "var:LOCK1"}));
      EXPECT_EQ(run.equation("EQ_Eqn15")->tokens, (Tokens{"op:1", "var:LOCK2"}));
    } else {
      ASSERT_NE(call, nullptr);
      EXPECT_EQ(call->callId, c.callId);
      // Mode 20, flag 1 and group 7 are the table's columns for both sites.
      EXPECT_EQ(call->mode, 20);
      EXPECT_EQ(call->flag, 1);
      EXPECT_EQ(call->group, 7);
      // Where the call sets the locks, no equation holds them.
      EXPECT_EQ(run.equation("EQ_Eqn14"), nullptr);
    }
  }
}

// The residuals of a few choices as the block's lines give them: the
// defaults with the correlation, the weighted bases smoothed in the local
// mode, and no component (empty sums, no balance or distribution per
// component).
TEST(LleEquations, ResidualTokenStreams) {
  struct Case {
    Names components;
    Sets sets;
  };
  const std::vector<Case> cases = {
      {{"A", "B"}, {{"KLLSPEC", "KLL correlation"}}},
      {{"A", "B"}, {{"KLLBASIS", "Mass"}, {"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}}},
      {{"A", "B"}, {{"KLLBASIS", "StdVol"}, {"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}}},
      {{}, {{"KLLBASIS", "Mass"}}},
  };
  // Shared by all four cases and passed to each check.
  std::set<size_t> met;
  for (const Case& c : cases) {
    Inputs in;
    in.components = c.components;
    in.sets = c.sets;
    SCOPED_TRACE(flashtest::Describe(in));
    LleRun run(in);
    // LleCallNames(in) gives the names of the calls these inputs make, so each explicit equation
    // is compared with its line in LleEquationLines.
    eqtest::ExpectEquationsAsTheirRows(run.report, in, eqtest::LleEquationLines(), eqtest::LleCallNames(in), met);
  }
}

// The counting pass adds each operand of an explicit residual, in the order
// written, repeats included: 4N + 8 for a mass-basis distribution, 11 for
// the correlation.
TEST(LleEquations, CountedOperandsOfTheExplicitResiduals) {
  // With one component N is 1: the mass-basis Equilibrium1 lists 12 operands, 4·1 + 8, and
  // Poly_kllvalues lists 11.
  Inputs in;
  in.components = {"A"};
  in.sets = {{"KLLBASIS", "Mass"},
             {"KLLSPEC", "KLL correlation"},
             {"FLASHBASIS", "SmoothEquation"},
             {"LLSTABILITYCHECK", "Off"}};
  LleRun run(in);
  Names operands;
  // Only NonZero records are kept, each turned into its path below the session root, so repeats
  // such as MWC("A") four times in Equilibrium1 stay in the list.
  for (const zrk::CountRecord& c : run.session.recorder().counts)
    if (c.op == zrk::CountOp::NonZero) operands.push_back(zrk::PathOf(c.operand, run.session.root()));
  // The check being off puts LOCK1 and LOCK2 into EQ_Eqn14 and EQ_Eqn15. The smoothed flash gives
  // Equilibrium3 and Equilibrium4 their FLASHSMOOTHTOL, and no Equilibrium5 follows them.
  const Names expected = {
      "Z(\"A\")", "LF1", "X1(\"A\")", "LF2", "X2(\"A\")",                                     // Comp_constraint
      "H", "LF1", "HL1", "LF2", "HL2",                                                        // Enth_constraint
      "LF1", "LF2",                                                                           // Phase_fractions
      "X2(\"A\")", "MWC(\"A\")", "X1(\"A\")", "MWC(\"A\")", "LOCK2", "LOCK1",                 // Equilibrium1
      "EFF(\"A\")", "K(\"A\")", "X1(\"A\")", "MWC(\"A\")", "X2(\"A\")", "MWC(\"A\")",         //
      "L1FACTOR", "X1(\"A\")", "L2FACTOR", "X2(\"A\")",                                       // Equilibrium2
      "L1FACTOR", "L1FACTOR", "LF1", "L1FACTOR", "LF1", "FLASHSMOOTHTOL",                     // Equilibrium3
      "L2FACTOR", "L2FACTOR", "LF2", "L2FACTOR", "LF2", "FLASHSMOOTHTOL",                     // Equilibrium4
      "LOCK1", "LOCK2",                                                                       // EQ_Eqn14, EQ_Eqn15
      "RHOML1", "MWL1", "RHOL1", "RHOML2", "MWL2", "RHOL2",                                   // molar densities
      "K(\"A\")", "KLL_A(\"A\")", "KLL_B(\"A\")", "T", "C_TO_K", "KLL_C(\"A\")",              // Poly_kllvalues
      "T", "C_TO_K", "KLL_D(\"A\")", "T", "C_TO_K",                                           //
  };
  EXPECT_EQ(operands, expected);
}

// Residuals at given values, as the runtime evaluates the emitted tokens,
// against the same formulas in plain arithmetic.
TEST(LleEquations, ResidualsAtGivenValues) {
  // Two components on the mole basis with the correlation; only A's members get values, as both
  // residuals checked read A's.
  Inputs in;
  in.components = {"A", "B"};
  in.sets = {{"KLLSPEC", "KLL correlation"}};
  LleRun mole(in);
  host::Session& s = mole.session;
  for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{{"X2(\"A\")", 0.2},
                                                                               {"LOCK2", 0.5},
                                                                               {"LOCK1", 0.25},
                                                                               {"EFF(\"A\")", 0.8},
                                                                               {"K(\"A\")", 2.0},
                                                                               {"X1(\"A\")", 0.4},
                                                                               {"KLL_A(\"A\")", 1.0},
                                                                               {"KLL_B(\"A\")", 100.0},
                                                                               {"KLL_C(\"A\")", 0.5},
                                                                               {"KLL_D(\"A\")", 0.01},
                                                                               {"T", 25.0}})
    eqtest::Value(s, path, value);
  const zrk::Evaluation distribution = eqtest::Evaluate(s, eqtest::Index(mole.report, "Equilibrium1"));
  ASSERT_TRUE(distribution.ok) << distribution.error;
  // The residual is X2·(1 + LOCK2) − (1 + LOCK1)·EFF·(K·X1): 0.2·1.5 − 1.25·0.8·0.8 = 0.3 − 0.8 =
  // −0.5.
  EXPECT_DOUBLE_EQ(distribution.value, 0.2 * 1.5 - (1.25 * 0.8) * (2.0 * 0.4));
  // By X2(A), LOCK2, LOCK1, EFF(A), K(A) and X1(A).
  const std::vector<double> slopes = {1.5, 0.2, -0.8 * 0.8, -1.25 * 0.8, -1.25 * 0.8 * 0.4, -1.25 * 0.8 * 2.0};
  // Each slope is the product of the other factors; by LOCK1 it is −EFF·K·X1 = −0.8·0.8 = −0.64,
  // and by K it is −1.25·0.8·0.4 = −0.4.
  ASSERT_EQ(distribution.derivatives.size(), slopes.size());
  for (size_t k = 0; k < slopes.size(); ++k) EXPECT_DOUBLE_EQ(distribution.derivatives[k], slopes[k]) << k;

  const zrk::Evaluation correlation = eqtest::Evaluate(s, eqtest::Index(mole.report, "Poly_kllvalues"));
  ASSERT_TRUE(correlation.ok) << correlation.error;
  // The absolute temperature from the Celsius T: 25 + 273.15 = 298.15.
  const double absolute = 25.0 + 273.15;
  // The correlation residual is K − exp(A + B/T + C·ln T + D·T) with T absolute.
  EXPECT_DOUBLE_EQ(correlation.value,
                   2.0 - std::exp((1.0 + 100.0 / absolute) + (0.5 * std::log(absolute) + 0.01 * absolute)));

  // Assigning sets replaces the whole list, so this run drops the correlation and uses the mass
  // basis with the default property method.
  in.sets = {{"KLLBASIS", "Mass"}};
  LleRun mass(in);
  // Both components get values because the mass-basis residual sums over all of them.
  const double x1[] = {0.4, 0.6}, x2[] = {0.7, 0.3}, mw[] = {18.0, 46.0};
  const char* names[] = {"A", "B"};
  for (int k = 0; k < 2; ++k) {
    eqtest::Value(mass.session, std::string("X1(\"") + names[k] + "\")", x1[k]);
    eqtest::Value(mass.session, std::string("X2(\"") + names[k] + "\")", x2[k]);
    eqtest::Value(mass.session, std::string("MWC(\"") + names[k] + "\")", mw[k]);
  }
  for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{
           {"LOCK1", 0.25}, {"LOCK2", 0.5}, {"EFF(\"A\")", 0.8}, {"K(\"A\")", 2.0}})
    eqtest::Value(mass.session, path, value);
  const zrk::Evaluation weighted = eqtest::Evaluate(mass.session, eqtest::Index(mass.report, "Equilibrium1"));
  ASSERT_TRUE(weighted.ok) << weighted.error;
  // The mean molar weights of the two liquids: 0.4·18 + 0.6·46 = 34.8 and 0.7·18 + 0.3·46 = 26.4.
  const double sum1 = 0.4 * 18.0 + 0.6 * 46.0, sum2 = 0.7 * 18.0 + 0.3 * 46.0;
  // Each side is multiplied through by the other liquid's mean weight: 12.6·34.8·1.5 −
  // 1.0·0.8·18·26.4 = 657.72 − 380.16 = 277.56.
  EXPECT_DOUBLE_EQ(weighted.value, (0.7 * 18.0) * (sum1 * 1.5) - (1.25 * 0.8) * ((2.0 * 0.4) * (18.0 * sum2)));
}

// Arguments of a call as the report shows them: "in|out type[sizes] elements".
Names Declarations(const host::Report::ProcedureCall& call) {
  // Builds one text per argument in declaration order: direction and type, each size in brackets,
  // each element after a space, then "=" and the constant if there is one. For example, size 2
  // with X1("A") and X1("B") gives "in real[2] X1("A") X1("B")", and a constant 2 gives "in
  // integer =2".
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

TEST(LleEquations, DeclarationsOfTheCalls) {
  struct Case {
    const char* keys;  // null: none given
    const char* keyArgument;
  };
  // With no keys, the key argument still has one element, KEYCOMPSA("0"); with "B,A", the given
  // keys follow it in the order given, making three.
  for (const Case& c : {Case{nullptr, "in text[1] KEYCOMPSA(\"0\")"},
                        Case{"B,A", "in text[3] KEYCOMPSA(\"0\") KEYCOMPSA(\"B\") KEYCOMPSA(\"A\")"}})
    for (const char* mode : {"Rigorous", "Local"}) {
      SCOPED_TRACE(std::string(mode) + ", keys " + (c.keys ? c.keys : "none"));
      Inputs in;
      in.components = {"A", "B"};
      in.sets = {{"PROPMODE", mode}};
      if (c.keys != nullptr) in.sets.push_back({"KEYCOMPS", c.keys});
      LleRun run(in);
      ASSERT_NE(run.call("Loc_lle_par"), nullptr);
      // Both modes declare the stability call alike: the state as inputs, the identification
      // method and keys as texts, then DSID and the two locks as outputs.
      EXPECT_EQ(Declarations(*run.call("Loc_lle_par")), (Names{"in real T",
                                                               "in real P",
                                                               "in real[2] X1(\"A\") X1(\"B\")",
                                                               "in real[2] X2(\"A\") X2(\"B\")",
                                                               "in real LF1",
                                                               "in real LF2",
                                                               "in real[2] K(\"A\") K(\"B\")",
                                                               "in real HL1",
                                                               "in real HL2",
                                                               "in real RHOML1",
                                                               "in real RHOML2",
                                                               "in real RHOL1",
                                                               "in real RHOL2",
                                                               "in real MWL1",
                                                               "in real MWL2",
                                                               "in text LIQIDMETHOD",
                                                               c.keyArgument,
                                                               "out real DSID",
                                                               "out real LOCK1",
                                                               "out real LOCK2"}));
    }
  // With no segments, the segment flows become a zero-sized input with no elements.
  for (int segments : {0, 2}) {
    SCOPED_TRACE(std::to_string(segments) + " segments");
    Inputs in;
    in.components = {"A", "B"};
    in.sets = {{"POLYMERPROP", "Yes"}};
    if (segments == 2) in.sets.push_back({"SEGMENTS", "S1,S2"});
    LleRun run(in);
    const std::string flows = segments == 0 ? "in real[0]" : "in real[2] SFLOWC(\"S1\") SFLOWC(\"S2\")";
    // EQ_Eqn26 takes both compositions and returns K for each component; EQ_Eqn30 takes only the
    // second liquid's composition for RHOL2.
    EXPECT_EQ(Declarations(*run.call("EQ_Eqn26")),
              (Names{"in real T", "in real P", "in real[2] X1(\"A\") X1(\"B\")", "in real ZMOMC", flows,
                     "in real SMOMC", "in real[2] X2(\"A\") X2(\"B\")", "out real[2] K(\"A\") K(\"B\")"}));
    EXPECT_EQ(Declarations(*run.call("EQ_Eqn30")), (Names{"in real T", "in real P", "in real[2] X2(\"A\") X2(\"B\")",
                                                          "in real ZMOMC", flows, "in real SMOMC", "out real RHOL2"}));
  }
  Inputs in;
  in.components = {"A", "B"};
  in.sets = {{"PROPMODE", "Local"}};
  LleRun local(in);
  // The local calls take DSID from the stability call; the integer constant matches the liquid in
  // the call's name, 2 for the second liquid's enthalpy and 1 for the first's mass density.
  EXPECT_EQ(Declarations(*local.call("Loc_enth_mol_liq2")),
            (Names{"in real T", "in real[2] X2(\"A\") X2(\"B\")", "in real DSID", "in integer =2", "out real HL2"}));
  EXPECT_EQ(Declarations(*local.call("Loc_dens_mass_liq1")),
            (Names{"in real T", "in real DSID", "in integer =1", "out real RHOML1"}));
  // Loc_kllvalues takes neither P nor the compositions, only T and DSID.
  EXPECT_EQ(Declarations(*local.call("Loc_kllvalues")),
            (Names{"in real T", "in real DSID", "out real[2] K(\"A\") K(\"B\")"}));
  // The rigorous specification on top of the local mode brings back the rigorous K call, at
  // statement 41's site and not statement 24's.
  in.sets.push_back({"KLLSPEC", "Property method, rigorous"});
  LleRun rigorousMethod(in);
  const host::Report::ProcedureCall* k = rigorousMethod.call("Rig_kllvalues");
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->callId, 88958592);
  EXPECT_EQ(Declarations(*k), (Names{"in real T", "in real P", "in real[2] X1(\"A\") X1(\"B\")",
                                     "in real[2] X2(\"A\") X2(\"B\")", "out real[2] K(\"A\") K(\"B\")"}));
}

// Every call of every choice, over 0, 1 and 3 components with their key
// components, has the arguments of its site's line, element by element,
// and every explicit equation the tokens of its line.
TEST(LleEquations, EveryCallAndEquationHasItsLine) {
  // Runs the shared call matrix over the block on its own; the block path is null here, where the
  // holder's test passes HeldBlockPath().
  eqtest::ExpectEveryCallAndEquationAsItsLine<LleRun>(eqtest::LleCallMatrix, eqtest::LleCallLines(),
                                                      eqtest::LleEquationLines(), eqtest::LleCallNames, nullptr);
}

// Through the test procedure libraries, every residual and Jacobian row of
// each configuration evaluates and agrees with central differences. The
// stability procedure returns no derivatives: the runtime takes forward
// differences, whose rounding grows with the test library's output (it
// holds the squares of the inputs), so the mass densities are given
// moderate values.
class LleNumbers : public testcalls::InProcessLibraries {};

// Runs all 144 choices with three components; `in` is a copy, so the density sets are added per
// run without touching Matrix's entries.
TEST_F(LleNumbers, ResidualsAndJacobianRowsOfEachConfiguration) {
  for (Inputs in : Matrix(3)) {
    // The densities are set through the sets list like the options, after them.
    in.sets.push_back({"RHOML1", "1"});
    in.sets.push_back({"RHOML2", "1"});
    SCOPED_TRACE(flashtest::Describe(in));
    LleRun run(in);
    // Each residual and Jacobian row is evaluated against central differences, and NumericProblems
    // must stay empty.
    flashtest::ExpectRowsEvaluate(run.session);
    EXPECT_EQ(host::NumericProblems(run.session), Names{});
  }
}

}  // namespace
