// The free-water flash's equations: which statements each choice of options
// emits, their names, numbers, groups and call sites, the residuals' token
// streams and their values at given values.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/flash/flash2w_support.h"

namespace {

using flashtest::Flash2WRun;
using flashtest::Inputs;
using flashtest::Statement;

// The 84 statements.
const std::vector<Statement> kStatements = {
    {1, "Phase_fractions", 1, nullptr, 0, false, 0, 0},
    {2, "Required_VF", 2, nullptr, 0, false, 0, 0},
    {3, "EQ_Eqn3", 3, nullptr, 0, false, 0, 0},
    {4, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {5, "Mole_fractions", 4, nullptr, 0, false, 0, 0},
    {6, "Equilibrium3", 4, nullptr, 0, false, 0, 0},
    {7, "Equilibrium4", 4, nullptr, 0, false, 0, 0},
    {8, "Equilibrium5", 4, "EQProc_PPHASEFAC", 20, false, 88522032, 0},
    {9, "Equilibrium6", 4, "EQProc_PPHASEFAC", 20, false, 88522640, 0},
    {10, "Equilibrium7", 4, "EQProc_PPHASEFAC", 20, false, 88523192, 0},
    {11, "Equilibrium8", 4, nullptr, 0, false, 0, 0},
    {12, "Equilibrium5", 4, nullptr, 0, false, 0, 0},
    {13, "Equilibrium6", 4, nullptr, 0, false, 0, 0},
    {14, "Equilibrium7", 4, nullptr, 0, false, 0, 0},
    {15, "FW_Constraint", 4, nullptr, 0, false, 0, 0},
    {16, "Rig_dens_mol_vap", 4, "EQProc_PDENS_MOL_VAP", 0, true, 88527224, 0},
    {17, "Rig_mole_dens_liq1", 4, nullptr, 0, false, 0, 0},
    {18, "Rig_mole_dens_liq2", 4, nullptr, 0, false, 0, 0},
    {19, "Rig_MW_liq1", 4, "EQProc_PMOLWEIGHT", 0, true, 88528736, 0},
    {20, "Rig_MW_vap", 4, "EQProc_PMOLWEIGHT", 0, true, 88529232, 0},
    {21, "Rig_enth_mol_vap", 4, "EQProc_PENTH_MOL_VAP", 0, true, 88529920, 0},
    {22, "Rig_dens_mol_liq2", 4, "EQProc_PDENS_MOL_WAT", 0, true, 88530504, 0},
    {23, "Rig_enth_mol_liq2", 4, "EQProc_PENTH_MOL_WAT", 0, true, 88531088, 0},
    {24, "Rig_dens_mol_liq1", 4, "EQProc_PDENS_MOL_LIQ", 0, true, 88531912, 0},
    {25, "Rig_enth_mol_liq1", 4, "EQProc_PENTH_MOL_LIQ", 0, true, 88532608, 0},
    {26, "Rig_kvalues1", 4, "EQProc_PKVALUES", 0, true, 88533336, 0},
    {27, "Rig_kvalues2", 4, "EQProc_PKVALUES_WAT", 0, true, 88534176, 0},
    {28, "Rig_Equilibrium1a", 4, "EQProc_PYKX_WAT", 0, true, 88535160, 0},
    {29, "Rig_Equilibrium2a", 4, nullptr, 0, false, 0, 0},
    {30, "Rig_Equilibrium1b", 4, "EQProc_PYKX_MURPHREE_WAT", 0, true, 88536728, 0},
    {31, "Rig_Equilibrium2b", 4, nullptr, 0, false, 0, 0},
    {32, "EQ_Eqn32", 4, "EQProc_PDENS_MOL_LIQP", 0, true, 88538536, 0},
    {33, "EQ_Eqn33", 4, "EQProc_PENTH_MOL_LIQP", 0, true, 88539496, 0},
    {34, "EQ_Eqn34", 4, "EQProc_PKVALUESP_MOL", 0, true, 88540456, 0},
    {35, "EQ_Eqn35", 4, "EQProc_PKVALUESP_WAT", 0, true, 88541552, 0},
    {36, "EQ_Eqn36", 4, nullptr, 0, false, 0, 0},
    {37, "EQ_Eqn37", 4, nullptr, 0, false, 0, 0},
    {38, "EQ_Eqn38", 4, nullptr, 0, false, 0, 0},
    {39, "EQ_Eqn39", 4, nullptr, 0, false, 0, 0},
    {40, "Loc_Equilibrium1a", 4, "EQProc_PYKXL", 0, true, 88545640, 0},
    {41, "Loc_Equilibrium2a", 4, nullptr, 0, false, 0, 0},
    {42, "Loc_Equilibrium1b", 4, "EQProc_PYKX_MURPHREEL", 0, true, 88547384, 0},
    {43, "Loc_Equilibrium2b", 4, nullptr, 0, false, 0, 0},
    {44, "Loc_flash2w_par", 4, "EQProc_PFLASH2W_PAR", 10, true, 88550120, 1},
    {45, "Loc_enth_mol_vap", 4, "EQProc_PENTH_MOL_VAPL", 0, false, 88550872, 0},
    {46, "Loc_dens_mol_vap", 4, "EQProc_PDENS_MOL_VAPL", 0, false, 88551544, 0},
    {47, "Loc_enth_mol_liq1", 4, "EQProc_PENTH_MOL_LIQL", 0, false, 88552216, 0},
    {48, "Loc_dens_mass_liq1", 4, "EQProc_PDENS_MASS_LIQL", 0, false, 88552824, 0},
    {49, "Loc_molewt_liq1", 4, "EQProc_PMOLWEIGHTL", 0, false, 88553400, 0},
    {50, "Loc_mole_dens_liq1", 4, nullptr, 0, false, 0, 0},
    {51, "Loc_enth_mol_liq2", 4, "EQProc_PENTH_MOL_WATL", 0, false, 88554480, 0},
    {52, "Loc_dens_mass_liq2", 4, "EQProc_PDENS_MASS_WATL", 0, false, 88555136, 0},
    {53, "Loc_mole_dens_liq2", 4, nullptr, 0, false, 0, 0},
    {54, "Loc_molewt_vap", 4, "EQProc_PMOLWEIGHTL", 0, false, 88556168, 0},
    {55, "Loc_kvalues1", 4, "EQProc_PKVALUESL", 0, false, 88556816, 0},
    {56, "Loc_K1W", 4, nullptr, 0, false, 0, 0},
    {57, "Loc_kvalues2", 4, "EQProc_PKVALUES_WATL", 0, false, 88557776, 0},
    {58, "Equilibrium5", 4, "EQProc_PPHASEFAC", 20, false, 88558488, 0},
    {59, "Equilibrium6", 4, "EQProc_PPHASEFAC", 20, false, 88559096, 0},
    {60, "Equilibrium7", 4, "EQProc_PPHASEFAC", 20, false, 88559656, 0},
    {61, "Equilibrium8", 4, nullptr, 0, false, 0, 0},
    {62, "Proc_flashPH", 4, "EQProc_PFLASH3PH", 100, true, 88561584, 0},
    {63, "Proc_flashPHPol", 4, "EQProc_PFLASH3PHP", 100, true, 88563296, 0},
    {64, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {65, "Proc_flashPV", 4, "EQProc_PFLASH3PV", 100, true, 88565992, 0},
    {66, "Proc_flashPVPol", 4, "EQProc_PFLASH3PVP", 100, true, 88567616, 0},
    {67, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {68, "Proc_flashTV", 4, "EQProc_PFLASH3TV", 100, true, 88570288, 0},
    {69, "Proc_flashTVPol", 4, "EQProc_PFLASH3TVP", 100, true, 88571912, 0},
    {70, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {71, "Proc_flash", 4, "EQProc_PFLASH3", 100, true, 88574584, 0},
    {72, "Proc_flashPol", 4, "EQProc_PFLASH3P_MOL", 100, true, 88576200, 0},
    {73, "Proc_dens_mol_vap", 4, "EQProc_PDENS_MOL_VAP", 0, true, 88577008, 0},
    {74, "Proc_dens_mol_liq2", 4, "EQProc_PDENS_MOL_WAT", 0, true, 88577592, 0},
    {75, "Proc_mole_dens_liq1", 4, nullptr, 0, false, 0, 0},
    {76, "Proc_mole_dens_liq2", 4, nullptr, 0, false, 0, 0},
    {77, "Proc_MW_liq1", 4, "EQProc_PMOLWEIGHT", 0, true, 88579152, 0},
    {78, "Proc_MW_vap", 4, "EQProc_PMOLWEIGHT", 0, true, 88579648, 0},
    {79, "Proc_dens_mol_liq1", 4, "EQProc_PDENS_MOL_LIQ", 0, true, 88580472, 0},
    {80, "Proc_kvalues1", 4, "EQProc_PKVALUES", 0, true, 88581224, 0},
    {81, "Proc_kvalues2", 4, "EQProc_PKVALUES_WAT", 0, true, 88582064, 0},
    {82, "EQ_Eqn82", 4, "EQProc_PDENS_MOL_LIQP", 0, true, 88583080, 0},
    {83, "EQ_Eqn83", 4, "EQProc_PKVALUESP_MOL", 0, true, 88584048, 0},
    {84, "EQ_Eqn84", 4, "EQProc_PKVALUESP_WAT", 0, true, 88585144, 0},
};

using flashtest::Count;
using flashtest::ExpectCounts;

// Each case names a choice of options and the counts the helper expects for it. The 22 and 4 agree
// with AWaterOutsideTheComponents, where two components under rigorous properties give 4 * 2 + 22
// equations. The last flag is true for every equation basis and false for every procedure basis
// below, where the number before it is also 0.
TEST(Flash2WEquations, OwnEquationCountsOfTheEquationBases) {
  // Option values match without regard to case, so "equation", "smoothEQUATION" with "RIGOROUS",
  // and "NO" with "vaporization" expect the same counts as their usual spellings. Murphree raises
  // 31 to 33. Polymer raises 12 to 16, and to 18 together with Murphree.
  const std::vector<Count> cases = {
      {"equation basis, rigorous", {}, 22, 4, 31, 12, true},
      {"Murphree", {{"EFFTYPE", "Murphree"}}, 22, 4, 33, 12, true},
      {"smoothed", {{"FLASHBASIS", "SmoothEquation"}}, 21, 4, 48, 12, true},
      {"polymer", {{"POLYMERPROP", "Yes"}}, 22, 4, 31, 16, true},
      {"polymer, Murphree", {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}}, 22, 4, 33, 18, true},
      {"local", {{"PROPMODE", "Local"}}, 23, 4, 33, 12, true},
      {"local, damped, Murphree", {{"PROPMODE", "Local"}, {"PROPDAMPING", "On"}, {"EFFTYPE", "Murphree"}}, 23, 4,
       35, 12, true},
      {"smoothed, local", {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}}, 22, 4, 50, 12, true},
      // The polymer option is read under rigorous properties only.
      {"local, polymer", {{"PROPMODE", "Local"}, {"POLYMERPROP", "Yes"}}, 23, 4, 33, 12, true},
      {"lower-case basis", {{"FLASHBASIS", "equation"}}, 22, 4, 31, 12, true},
      {"mixed-case smoothing, upper-case mode", {{"FLASHBASIS", "smoothEQUATION"}, {"PROPMODE", "RIGOROUS"}}, 21, 4,
       48, 12, true},
      {"upper-case plain, lower-case efficiency",
       {{"POLYMERPROP", "NO"}, {"EFFTYPE", "vaporization"}}, 22, 4, 31, 12, true},
  };
  // ExpectCounts gets the whole case, name included, so each choice is checked on its own run.
  for (const Count& c : cases) ExpectCounts<Flash2WRun>(c);
}

// Under every procedure basis the counts stay at 22 and 4, with 0 and false at the end, whatever
// the property options say.
TEST(Flash2WEquations, ProcedureBasesIgnoreThePropertyOptions) {
  // "procedurepv" checks that a lower-case procedure basis is still recognised and counted like
  // ProcedurePV.
  for (const char* basis : {"Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV", "procedurepv"})
    for (const char* polymer : {"No", "Yes"}) {
      // This comparison is exact, so only "ProcedurePH" expects 17. Every other spelling,
      // lower-case "procedurepv" included, expects 24.
      const bool ph = std::string(basis) == "ProcedurePH";
      // First only POLYMERPROP varies. Its "Yes" changes nothing here, unlike the 16 and 18 above.
      ExpectCounts<Flash2WRun>(
          {basis, {{"FLASHBASIS", basis}, {"POLYMERPROP", polymer}}, 22, 4, ph ? 17 : 24, 0, false});
      // Then every property option is set as well: local mode, Murphree efficiency and damping
      // leave the same counts, so a procedure basis reads none of them.
      ExpectCounts<Flash2WRun>({basis,
                                {{"FLASHBASIS", basis},
                                 {"POLYMERPROP", polymer},
                                 {"PROPMODE", "Local"},
                                 {"EFFTYPE", "Murphree"},
                                 {"PROPDAMPING", "On"}},
                                22, 4, ph ? 17 : 24, 0, false});
    }
}

TEST(Flash2WEquations, ABasisOutsideItsSetEmitsNoFlash) {
  // The shared helper runs bases outside the recognised set on inputs built by WithWater and
  // checks that no flash statements are emitted.
  flashtest::ExpectNoFlashOutsideTheBasisSet<Flash2WRun>(flashtest::WithWater, 16, 17);
}

// WATERID naming no component: every component is held out of the free
// water, and the water statements still have their one instance, on an
// element the arrays make for it.
TEST(Flash2WEquations, AWaterOutsideTheComponents) {
  // No component carries the water id here, so the water statements must work without a matching
  // component.
  Inputs in;
  in.components = {"A", "B", "C"};
  // Local mode is chosen because Loc_Equilibrium2a and Loc_K1W are the water statements read
  // below.
  in.sets = {{"PROPMODE", "Local"}};
  Flash2WRun run(in);
  // 4 * 3 + 24 = 36, one more than the 23 + 4 * 3 = 35 that the "local" case above gives for three
  // components.
  EXPECT_EQ(run.ownEquations(), 4 * 3 + 24);
  std::vector<std::string> constrained, water;
  // For FW_Constraint, tokens.at(1) is the free-water fraction it is over. For the two water
  // statements, tokens.back() is their last operand.
  for (const host::Report::Equation& e : run.report.equations) {
    if (e.name == "FW_Constraint") constrained.push_back(e.tokens.at(1));
    if (e.name == "Loc_Equilibrium2a" || e.name == "Loc_K1W") water.push_back(e.tokens.back());
  }
  // A, B and C each get an FW_Constraint on their X2, so none of them is taken as the water.
  EXPECT_EQ(constrained, (std::vector<std::string>{"var:X2(\"A\")", "var:X2(\"B\")", "var:X2(\"C\")"}));
  // Both water statements refer to a "Water" element that is not one of the components.
  EXPECT_EQ(water, (std::vector<std::string>{"var:Y(\"Water\")", "var:K1(\"Water\")"}));
  // At least one warning is recorded, and each of them names the ("Water") element.
  EXPECT_FALSE(run.session.recorder().warnings.empty());
  for (const std::string& w : run.session.recorder().warnings) EXPECT_NE(w.find("(\"Water\")"), std::string::npos) << w;

  // The water named in another case is the component.
  Inputs lower;
  // "WATER" differs from the water id only in case, and it is taken as the water component.
  lower.components = {"A", "WATER"};
  Flash2WRun same(lower);
  // 4 * 2 + 22 = 30 is the plain rigorous count, with no extra element, and no warning is
  // recorded.
  EXPECT_EQ(same.ownEquations(), 4 * 2 + 22);
  EXPECT_TRUE(same.session.recorder().warnings.empty()) << testing::PrintToString(same.session.recorder().warnings);
}

// 40 and 42 are the table's Loc_Equilibrium1a and Loc_Equilibrium1b rows, passed to the helper
// apart from the table. FreeWaterMatrix(3, true) gives the option choices that are run over three
// components.
TEST(Flash2WEquations, EveryRecordedStatementIsInTheTable) {
  // The matrix reaches every call site and every explicit statement.
  flashtest::ExpectTheMatrixCoversTheTable<Flash2WRun>(flashtest::FreeWaterMatrix(3, true), kStatements, {40, 42});
}

// A bracketed name is an instance of a call site's statement, with the instance index in brackets.
// A bare name is an explicit equation.
TEST(Flash2WEquations, EquationNamesInOrder) {
  Inputs rigorous;
  // With water as the only component, Rig_kvalues1 has one instance and Rig_kvalues2 has two, [1]
  // and [2].
  rigorous.components = {"Water"};
  Inputs local;
  local.components = {"A", "Water"};
  // Two components make Mole_fractions and Loc_Equilibrium1b[1] appear twice each. Smoothing makes
  // Equilibrium5 to 7 bare, the table's rows without a call, adds FW_Constraint and drops
  // Equilibrium8.
  local.sets = {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}, {"EFFTYPE", "Murphree"}};
  Inputs procedure;
  procedure.components = {"Water"};
  // Polymer under ProcedureTV selects Proc_flashTVPol instead of Proc_flashTV, and EQ_Eqn82 to 84
  // follow the plain property statements.
  procedure.sets = {{"FLASHBASIS", "ProcedureTV"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}};
  EXPECT_EQ(Flash2WRun(rigorous).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "EQ_Eqn3", "Enth_constraint", "Mole_fractions", "Equilibrium3",
                "Equilibrium4", "Equilibrium5[1]", "Equilibrium6[1]", "Equilibrium7[1]", "Equilibrium8",
                "Rig_dens_mol_vap[1]", "Rig_mole_dens_liq1", "Rig_mole_dens_liq2", "Rig_MW_liq1[1]", "Rig_MW_vap[1]",
                "Rig_enth_mol_vap[1]", "Rig_dens_mol_liq2[1]", "Rig_enth_mol_liq2[1]", "Rig_dens_mol_liq1[1]",
                "Rig_enth_mol_liq1[1]", "Rig_kvalues1[1_1]", "Rig_kvalues2[1]", "Rig_kvalues2[2]",
                "Rig_Equilibrium1a[1_1]", "Rig_Equilibrium2a"}));
  EXPECT_EQ(Flash2WRun(local).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "EQ_Eqn3", "Enth_constraint", "Mole_fractions", "Mole_fractions",
                "Equilibrium3", "Equilibrium4", "Equilibrium5", "Equilibrium6", "Equilibrium7", "FW_Constraint",
                "Loc_Equilibrium1b[1]", "Loc_Equilibrium1b[1]", "Loc_Equilibrium2b", "Loc_flash2w_par[1]",
                "Loc_enth_mol_vap[1]", "Loc_dens_mol_vap[1]", "Loc_enth_mol_liq1[1]", "Loc_dens_mass_liq1[1]",
                "Loc_molewt_liq1[1]", "Loc_mole_dens_liq1", "Loc_enth_mol_liq2[1]", "Loc_dens_mass_liq2[1]",
                "Loc_mole_dens_liq2", "Loc_molewt_vap[1]", "Loc_kvalues1[1_1]", "Loc_kvalues1[1_2]", "Loc_K1W",
                "Loc_kvalues2[1]"}));
  // Under a procedure basis, Enth_constraint comes before the flash call's eight instances, and
  // there is no Mole_fractions, Equilibrium3 or Equilibrium4.
  EXPECT_EQ(Flash2WRun(procedure).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "EQ_Eqn3", "Equilibrium5[1]", "Equilibrium6[1]", "Equilibrium7[1]",
                "Equilibrium8", "Enth_constraint", "Proc_flashTVPol[1]", "Proc_flashTVPol[2_1]",
                "Proc_flashTVPol[3_1]", "Proc_flashTVPol[4_1]", "Proc_flashTVPol[5]", "Proc_flashTVPol[6]",
                "Proc_flashTVPol[7]", "Proc_flashTVPol[8]", "Proc_dens_mol_vap[1]", "Proc_dens_mol_liq2[1]",
                "Proc_mole_dens_liq1", "Proc_mole_dens_liq2", "Proc_MW_liq1[1]", "Proc_MW_vap[1]", "EQ_Eqn82[1]",
                "EQ_Eqn83[1_1]", "EQ_Eqn84[1]", "EQ_Eqn84[2]"}));
}

// The residuals over the water and one other component, of the smoothed
// local Murphree forms, of both polymer forms and over no component at all
// are the rows they choose (tests/flash/flash2w_residuals.h), every explicit
// equation of each and no other, in order.
TEST(Flash2WEquations, ResidualTokenStreams) {
  // The base configuration is one other component and the water, with default options.
  Inputs two;
  two.components = {"A", "Water"};
  std::vector<Inputs> configurations = {two};
  // Each option set is applied to its own copy of the two-component inputs: smoothed local
  // Murphree, polymer with vaporization efficiency, and polymer with Murphree.
  for (const std::vector<std::pair<std::string, std::string>>& sets :
       std::vector<std::vector<std::pair<std::string, std::string>>>{
           {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}, {"EFFTYPE", "Murphree"}},
           {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Vaporization"}},
           {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}}}) {
    configurations.push_back(two);
    configurations.back().sets = sets;
  }
  // The last configuration clears the components after default construction, so the residuals are
  // also checked over no component.
  configurations.push_back(Inputs{});
  configurations.back().components = {};
  for (const Inputs& in : configurations) {
    // Tracing the description ties each failure to the configuration that caused it.
    SCOPED_TRACE(flashtest::Describe(in));
    Flash2WRun run(in);
    flashtest::ExpectTheWrittenResiduals(run.report, in, {flashtest::FreeWaterResiduals(), flashtest::kOwnState, 4});
  }
}

// Residuals and their derivatives at values given by hand.
TEST(Flash2WEquations, ResidualsAtGivenValues) {
  Inputs in;
  in.components = {"A", "Water"};
  // MWW is set to 20 so the density below can be told apart from one that uses MWL2.
  in.sets = {{"MWW", "20"}};
  Flash2WRun run(in);
  host::Session& s = run.session;
  using flashtest::Value;
  // Required_VF is VFR - ((VF - VFACTOR) + 1000 * L1FACTOR * L2FACTOR), so 0.5 - (0.125 + 125) =
  // -124.625.
  Value(s, "VFR", 0.5);
  Value(s, "VF", 0.25);
  Value(s, "VFACTOR", 0.125);
  Value(s, "L1FACTOR", 0.5);
  Value(s, "L2FACTOR", 0.25);
  zrk::Evaluation required = flashtest::EvaluateNamed(s, "Required_VF");
  ASSERT_TRUE(required.ok) << required.error;
  EXPECT_DOUBLE_EQ(required.value, 0.5 - ((0.25 - 0.125) + 1000 * (0.5 * 0.25)));
  // The derivatives follow VFR, VF, VFACTOR, L1FACTOR, L2FACTOR: 1, -1, 1, then -1000 * 0.25 =
  // -250 and -1000 * 0.5 = -500.
  EXPECT_EQ(required.derivatives, (std::vector<double>{1, -1, 1, -250, -500}));

  // The free water's molar density divides by the water's molar weight.
  Value(s, "RHOML2", 1000);
  // Rig_mole_dens_liq2 is 0.05 * RHOML2 / MWW - 0.05 * RHOL2, so 0.05 * 1000 / 20 - 0.05 * 55 =
  // 2.5 - 2.75 = -0.25.
  Value(s, "RHOL2", 55);
  // MWL2 is 7, yet the expected value divides by 20, which shows that MWW is the divisor.
  Value(s, "MWL2", 7);  // not an operand
  zrk::Evaluation density = flashtest::EvaluateNamed(s, "Rig_mole_dens_liq2");
  ASSERT_TRUE(density.ok) << density.error;
  EXPECT_DOUBLE_EQ(density.value, 0.05 * 1000 / 20 - 0.05 * 55);

  // Rig_Equilibrium2a is 1.0 * K2W * X2("Water") - Y("Water"), so 1.0 * 2 * 0.5 - 0.75 = 0.25.
  Value(s, "K2W", 2);
  Value(s, "X2(\"Water\")", 0.5);
  Value(s, "Y(\"Water\")", 0.75);
  zrk::Evaluation water = flashtest::EvaluateNamed(s, "Rig_Equilibrium2a");
  ASSERT_TRUE(water.ok) << water.error;
  EXPECT_DOUBLE_EQ(water.value, 1.0 * 2 * 0.5 - 0.75);
  // The operand at 1.0 gets K2W * X2 = 1.0, K2W gets 1.0 * 0.5 = 0.5, X2 gets 1.0 * 2 = 2.0, and Y
  // gets -1.
  EXPECT_EQ(water.derivatives, (std::vector<double>{1.0, 0.5, 2.0, -1.0}));

  // A is not the water, so its free-water fraction is held at zero. FW_Constraint's residual is
  // X2("A") itself.
  Value(s, "X2(\"A\")", 0.125);
  zrk::Evaluation free = flashtest::EvaluateNamed(s, "FW_Constraint");
  ASSERT_TRUE(free.ok) << free.error;
  // Exact equality holds because the value passes through with no arithmetic.
  EXPECT_EQ(free.value, 0.125);

  // Without smoothing a smoothed factor is factor - max(factor - fraction, 0).
  Inputs smooth = in;
  // A tolerance of 0 turns the smoothing off, which leaves the bare max form shown in the comment
  // above.
  smooth.sets = {{"FLASHBASIS", "SmoothEquation"}, {"FLASHSMOOTHTOL", "0"}, {"PROPMODE", "Local"}};
  Flash2WRun smoothed(smooth);
  host::Session& t = smoothed.session;
  // 0.125 is below LF2's 0.25, so max(-0.125, 0) = 0 and the residual is the factor, 0.125.
  Value(t, "L2FACTOR", 0.125);
  Value(t, "LF2", 0.25);
  zrk::Evaluation factor = flashtest::EvaluateNamed(t, "Equilibrium6");
  ASSERT_TRUE(factor.ok) << factor.error;
  EXPECT_DOUBLE_EQ(factor.value, 0.125);
  // 0.5 is above LF2, so max(0.25, 0) = 0.25 and the residual is 0.5 - 0.25 = 0.25.
  Value(t, "L2FACTOR", 0.5);
  factor = flashtest::EvaluateNamed(t, "Equilibrium6");
  EXPECT_DOUBLE_EQ(factor.value, 0.5 - 0.25);
  // Loc_K1W ties K1W to K1("Water"): 3 - 2.5 = 0.5, exact in binary.
  Value(t, "K1W", 3);
  Value(t, "K1(\"Water\")", 2.5);
  zrk::Evaluation k1w = flashtest::EvaluateNamed(t, "Loc_K1W");
  ASSERT_TRUE(k1w.ok) << k1w.error;
  EXPECT_EQ(k1w.value, 0.5);
}

}  // namespace
