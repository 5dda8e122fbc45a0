// The three-phase flash's equations: which statements each choice of
// options emits, their names, numbers, groups and call sites, the residuals'
// token streams and their values at given values.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/flash/flash3_support.h"

namespace {

using flashtest::Flash3Run;
using flashtest::Inputs;
using flashtest::Statement;

// The 92 statements.
const std::vector<Statement> kStatements = {
    {1, "Phase_fractions", 1, nullptr, 0, false, 0, 0},
    {2, "Required_VF", 2, nullptr, 0, false, 0, 0},
    {3, "Enth_constraint", 3, nullptr, 0, false, 0, 0},
    {4, "Comp_constraint", 3, nullptr, 0, false, 0, 0},
    {5, "Equilibrium3", 3, nullptr, 0, false, 0, 0},
    {6, "Equilibrium4", 3, nullptr, 0, false, 0, 0},
    {7, "Equilibrium5", 3, "EQProc_PPHASEFAC", 20, false, 88139160, 0},
    {8, "Equilibrium6", 3, "EQProc_PPHASEFAC", 20, false, 88139768, 0},
    {9, "Equilibrium7", 3, "EQProc_PPHASEFAC", 20, false, 88140320, 0},
    {10, "Equilibrium8", 3, nullptr, 0, false, 0, 0},
    {11, "Equilibrium5", 3, nullptr, 0, false, 0, 0},
    {12, "Equilibrium6", 3, nullptr, 0, false, 0, 0},
    {13, "Equilibrium7", 3, nullptr, 0, false, 0, 0},
    {14, "Loc_flash3_par", 3, "EQProc_PFLASH3KC_PAR", 25, true, 88146256, 1},
    {15, "Loc_flash3_par", 3, "EQProc_PFLASH3KC_PAR", 25, true, 88148824, 1},
    {16, "EQ_Eqn16", 3, nullptr, 0, false, 0, 0},
    {17, "EQ_Eqn17", 3, nullptr, 0, false, 0, 0},
    {18, "Rig_enth_mol_vap", 3, "EQProc_PENTH_MOL_VAP", 0, true, 88150032, 0},
    {19, "Rig_dens_mol_vap", 3, "EQProc_PDENS_MOL_VAP", 0, true, 88150704, 0},
    {20, "Rig_mole_dens_liq1", 3, nullptr, 0, false, 0, 0},
    {21, "Rig_mole_dens_liq2", 3, nullptr, 0, false, 0, 0},
    {22, "Rig_MW_liq1", 3, "EQProc_PMOLWEIGHT", 0, true, 88152208, 0},
    {23, "Rig_MW_liq2", 3, "EQProc_PMOLWEIGHT", 0, true, 88152704, 0},
    {24, "Rig_MW_vap", 3, "EQProc_PMOLWEIGHT", 0, true, 88153200, 0},
    {25, "Rig_enth_mol_liq1", 3, "EQProc_PENTH_MOL_LIQ", 0, true, 88154024, 0},
    {26, "Rig_dens_mol_liq1", 3, "EQProc_PDENS_MOL_LIQ", 0, true, 88154720, 0},
    {27, "Rig_enth_mol_liq2", 3, "EQProc_PENTH_MOL_LIQ", 0, true, 88155392, 0},
    {28, "Rig_dens_mol_liq2", 3, "EQProc_PDENS_MOL_LIQ", 0, true, 88156064, 0},
    {29, "Rig_kvalues1", 3, "EQProc_PKVALUES", 0, true, 88156792, 0},
    {30, "Rig_kvalues2", 3, "EQProc_PKVALUES", 0, true, 88157552, 0},
    {31, "Rig_Equilibrium1a", 3, "EQProc_PYKX", 0, true, 88158744, 0},
    {32, "Rig_Equilibrium2a", 3, "EQProc_PYKX", 0, true, 88159776, 0},
    {33, "Rig_Equilibrium1b", 3, "EQProc_PYKX_MURPHREE", 0, true, 88160968, 0},
    {34, "Rig_Equilibrium2b", 3, "EQProc_PYKX_MURPHREE", 0, true, 88162088, 0},
    {35, "EQ_Eqn35", 3, "EQProc_PENTH_MOL_LIQP", 0, true, 88163096, 0},
    {36, "EQ_Eqn36", 3, "EQProc_PDENS_MOL_LIQP", 0, true, 88164032, 0},
    {37, "EQ_Eqn37", 3, "EQProc_PENTH_MOL_LIQP", 0, true, 88164944, 0},
    {38, "EQ_Eqn38", 3, "EQProc_PDENS_MOL_LIQP", 0, true, 88165856, 0},
    {39, "EQ_Eqn39", 3, "EQProc_PKVALUESP_MOL", 0, true, 88166840, 0},
    {40, "EQ_Eqn40", 3, "EQProc_PKVALUESP_MOL", 0, true, 88167856, 0},
    {41, "Rig_Equilibrium1a", 3, "EQProc_PYKXP", 0, true, 88169248, 0},
    {42, "Rig_Equilibrium2a", 3, "EQProc_PYKXP", 0, true, 88170480, 0},
    {43, "EQ_Eqn43", 3, nullptr, 0, false, 0, 0},
    {44, "EQ_Eqn44", 3, nullptr, 0, false, 0, 0},
    {45, "Loc_flash3_par", 3, "EQProc_PFLASH3KC_PAR", 25, true, 88175064, 1},
    {46, "Loc_flash3_par", 3, "EQProc_PFLASH3KC_PAR", 25, true, 88177632, 1},
    {47, "Loc_Equilibrium1a", 3, "EQProc_PYKXL", 0, true, 88178904, 0},
    {48, "Loc_Equilibrium2a", 3, "EQProc_PYKXL", 0, true, 88179952, 0},
    {49, "Loc_Equilibrium1b", 3, "EQProc_PYKX_MURPHREEL", 0, true, 88181272, 0},
    {50, "Loc_Equilibrium2b", 3, "EQProc_PYKX_MURPHREEL", 0, true, 88182392, 0},
    {51, "Loc_enth_mol_vap", 3, "EQProc_PENTH_MOL_VAPL", 0, false, 88183192, 0},
    {52, "Loc_dens_mol_vap", 3, "EQProc_PDENS_MOL_VAPL", 0, false, 88183864, 0},
    {53, "Loc_enth_mol_liq1", 3, "EQProc_PENTH_MOL_LIQL", 0, false, 88184536, 0},
    {54, "Loc_dens_mass_liq1", 3, "EQProc_PDENS_MASS_LIQL", 0, false, 88185104, 0},
    {55, "Loc_MW_liq1", 3, "EQProc_PMOLWEIGHTL", 0, false, 88185680, 0},
    {56, "Loc_mole_dens_liq1", 3, nullptr, 0, false, 0, 0},
    {57, "Loc_enth_mol_liq2", 3, "EQProc_PENTH_MOL_LIQL", 0, false, 88186848, 0},
    {58, "Loc_dens_mass_liq2", 3, "EQProc_PDENS_MASS_LIQL", 0, false, 88187512, 0},
    {59, "Loc_MW_liq2", 3, "EQProc_PMOLWEIGHTL", 0, false, 88188088, 0},
    {60, "Loc_mole_dens_liq2", 3, nullptr, 0, false, 0, 0},
    {61, "Loc_MW_vap", 3, "EQProc_PMOLWEIGHTL", 0, false, 88189120, 0},
    {62, "Loc_kvalues1", 3, "EQProc_PKVALUESL", 0, false, 88189768, 0},
    {63, "Loc_kvalues2", 3, "EQProc_PKVALUESL", 0, false, 88190432, 0},
    {64, "Equilibrium5", 3, "EQProc_PPHASEFAC", 20, false, 88191136, 0},
    {65, "Equilibrium6", 3, "EQProc_PPHASEFAC", 20, false, 88191768, 0},
    {66, "Equilibrium7", 3, "EQProc_PPHASEFAC", 20, false, 88192320, 0},
    {67, "Equilibrium8", 3, nullptr, 0, false, 0, 0},
    {68, "Proc_flashPHKC", 3, "EQProc_PFLASH3PHKC", 100, true, 88194448, 0},
    {69, "Proc_flashPHPol", 3, "EQProc_PFLASH3PHP", 100, true, 88196136, 0},
    {70, "Enth_constraint", 3, nullptr, 0, false, 0, 0},
    {71, "Proc_flashPVKC", 3, "EQProc_PFLASH3PVKC", 100, true, 88199032, 0},
    {72, "Proc_flashPVPol", 3, "EQProc_PFLASH3PVP", 100, true, 88200632, 0},
    {73, "Enth_constraint", 3, nullptr, 0, false, 0, 0},
    {74, "Proc_flashTVKC", 3, "EQProc_PFLASH3TVKC", 100, true, 88203512, 0},
    {75, "Proc_flashTVPol", 3, "EQProc_PFLASH3TVP", 100, true, 88205112, 0},
    {76, "Enth_constraint", 3, nullptr, 0, false, 0, 0},
    {77, "Proc_flashKC", 3, "EQProc_PFLASH3KC", 100, true, 88207992, 0},
    {78, "Proc_flashPol", 3, "EQProc_PFLASH3P_MOL", 100, true, 88209592, 0},
    {79, "Proc_dens_mol_liq1", 3, "EQProc_PDENS_MOL_LIQ", 0, true, 88210552, 0},
    {80, "Proc_kvalues1", 3, "EQProc_PKVALUES", 0, true, 88211304, 0},
    {81, "Proc_dens_mol_liq2", 3, "EQProc_PDENS_MOL_LIQ", 0, true, 88212000, 0},
    {82, "Proc_kvalues2", 3, "EQProc_PKVALUES", 0, true, 88212728, 0},
    {83, "EQ_Eqn83", 3, "EQProc_PDENS_MOL_LIQP", 0, true, 88213760, 0},
    {84, "EQ_Eqn84", 3, "EQProc_PKVALUESP_MOL", 0, true, 88214768, 0},
    {85, "EQ_Eqn85", 3, "EQProc_PDENS_MOL_LIQP", 0, true, 88215696, 0},
    {86, "EQ_Eqn86", 3, "EQProc_PKVALUESP_MOL", 0, true, 88216680, 0},
    {87, "Proc_dens_mol_vap", 3, "EQProc_PDENS_MOL_VAP", 0, true, 88217368, 0},
    {88, "Proc_mole_dens_liq1", 3, nullptr, 0, false, 0, 0},
    {89, "Proc_mole_dens_liq2", 3, nullptr, 0, false, 0, 0},
    {90, "Proc_MW_liq1", 3, "EQProc_PMOLWEIGHT", 0, true, 88218928, 0},
    {91, "Proc_MW_liq2", 3, "EQProc_PMOLWEIGHT", 0, true, 88219424, 0},
    {92, "Proc_MW_vap", 3, "EQProc_PMOLWEIGHT", 0, true, 88219920, 0},
};

using Sets = std::vector<std::pair<std::string, std::string>>;

// Own equations and the explicit equations' non-zeros for n components:
// equations + perComponent * n, nonZeros + nonZerosPerComponent * n.
struct Count {
  // Label passed to SCOPED_TRACE, so a failing count names the option set it came from.
  const char* what;
  // Option path and text pairs handed to the run as its Inputs' sets; the first case's empty list
  // runs every option at its default.
  Sets sets;
  // Own equation count at zero components and its growth per component; e.g. 23 and 5 give 23, 28
  // and 38 for the 0, 1 and 3 components that ExpectCounts tries.
  int equations, perComponent;
  // Explicit-equation non-zeros at zero components and per component; e.g. 26 and 11 give 26, 37
  // and 59 for 0, 1 and 3 components.
  int nonZeros, nonZerosPerComponent;
};

// Builds a fresh Flash3Run for each of 0, 1 and 3 components with the case's sets and checks both
// linear formulas. Two sizes fix the constant and the per-component term, and the third checks
// that the growth really is linear.
void ExpectCounts(const Count& c) {
  for (int n : {0, 1, 3}) {
    // Puts the case label and the component count into any failure message from the two
    // expectations below.
    SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(n) + " components");
    Inputs in;
    in.components = flashtest::Components(n);
    in.sets = c.sets;
    Flash3Run run(in);
    // For example, the "no stability check" case at three components expects 22 + 5 · 3 = 37 own
    // equations.
    EXPECT_EQ(run.ownEquations(), c.equations + c.perComponent * n);
    // The same case expects 28 + 11 · 3 = 61 non-zeros from the explicit equations alone; call
    // sites are not counted here.
    EXPECT_EQ(run.explicitNonZeros(), c.nonZeros + c.nonZerosPerComponent * n);
  }
}

TEST(Flash3Equations, OwnEquationCountsOfTheEquationBases) {
  // Switching off the stability check or smoothing each removes one equation but adds non-zeros
  // (default 23/26, no check 22/28, smoothed 22/43, both 21/45). Murphree, damping and local mode
  // keep the default counts, and only polymer with Murphree raises the per-component non-zeros,
  // from 11 to 25. The last three cases show that option texts are matched without regard to
  // letter case.
  const std::vector<Count> cases = {
      {"equation basis, rigorous, stability check", {}, 23, 5, 26, 11},
      {"Murphree", {{"EFFTYPE", "Murphree"}}, 23, 5, 26, 11},
      {"damped", {{"PROPDAMPING", "On"}}, 23, 5, 26, 11},
      {"no stability check", {{"LLSTABILITYCHECK", "Off"}}, 22, 5, 28, 11},
      {"smoothed", {{"FLASHBASIS", "SmoothEquation"}}, 22, 5, 43, 11},
      {"smoothed, no stability check", {{"FLASHBASIS", "SmoothEquation"}, {"LLSTABILITYCHECK", "Off"}}, 21, 5, 45,
       11},
      {"polymer", {{"POLYMERPROP", "Yes"}}, 22, 5, 28, 11},
      {"polymer, Murphree", {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}}, 22, 5, 28, 25},
      {"polymer, no stability check", {{"POLYMERPROP", "Yes"}, {"LLSTABILITYCHECK", "Off"}}, 22, 5, 28, 11},
      {"local", {{"PROPMODE", "Local"}}, 23, 5, 26, 11},
      {"local, damped, Murphree", {{"PROPMODE", "Local"}, {"PROPDAMPING", "On"}, {"EFFTYPE", "Murphree"}}, 23, 5,
       26, 11},
      {"smoothed, local", {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}}, 22, 5, 43, 11},
      // Neither the polymer option nor the stability check is read under
      // local properties.
      {"local, polymer, no stability check",
       {{"PROPMODE", "Local"}, {"POLYMERPROP", "Yes"}, {"LLSTABILITYCHECK", "Off"}}, 23, 5, 26, 11},
      {"lower-case basis", {{"FLASHBASIS", "equation"}}, 23, 5, 26, 11},
      {"mixed-case smoothing, upper-case mode", {{"FLASHBASIS", "smoothEQUATION"}, {"PROPMODE", "RIGOROUS"}}, 22, 5,
       43, 11},
      {"upper-case plain and check, lower-case efficiency and damping",
       {{"POLYMERPROP", "NO"}, {"LLSTABILITYCHECK", "ON"}, {"EFFTYPE", "vaporization"}, {"PROPDAMPING", "off"}}, 23,
       5, 26, 11},
  };
  // Each case runs three flashes, and its trace names both the label and the component count.
  for (const Count& c : cases) ExpectCounts(c);
}

// Every procedure basis, in any letter case and with polymer on or off, gives 20 + 5n own
// equations and no per-component explicit non-zeros. Only ProcedurePH differs, with 15 rather than
// 22 fixed non-zeros.
TEST(Flash3Equations, ProcedureBasesIgnoreThePropertyOptions) {
  for (const char* basis : {"Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV", "procedurepv", "PROCEDUREPH"})
    for (const char* polymer : {"No", "Yes"}) {
      // CompareCI compares without regard to case, so "PROCEDUREPH" also counts as the PH basis
      // while "procedurepv" does not.
      const bool ph = SUValue::CompareCI(basis, "ProcedurePH") == 0;
      // With only the basis and the polymer option set. For example, ProcedurePH at three
      // components expects 35 equations and 15 non-zeros.
      ExpectCounts({basis, {{"FLASHBASIS", basis}, {"POLYMERPROP", polymer}}, 20, 5, ph ? 15 : 22, 0});
      // The same counts again with every property option moved off its default, which shows that a
      // procedure basis reads none of them.
      ExpectCounts({basis,
                    {{"FLASHBASIS", basis},
                     {"POLYMERPROP", polymer},
                     {"PROPMODE", "Local"},
                     {"EFFTYPE", "Murphree"},
                     {"LLSTABILITYCHECK", "Off"},
                     {"PROPDAMPING", "On"}},
                    20, 5, ph ? 15 : 22, 0});
    }
}

// The option's valid set is widened so that FLASHBASIS accepts "Other", a text that matches none
// of the bases. The flash is then left with 14 + 2n equations and a fixed 15 non-zeros, e.g. 20
// equations for three components.
TEST(Flash3Equations, ABasisOutsideItsSetEmitsNoFlash) {
  for (int n : {0, 1, 3}) {
    Inputs in;
    in.components = flashtest::Components(n);
    // These name the option and the text that lies outside its usual choices.
    in.outsideMember = "FLASHBASIS";
    in.outsideText = "Other";
    Flash3Run run(in);
    EXPECT_EQ(run.ownEquations(), 14 + 2 * n);
    EXPECT_EQ(run.explicitNonZeros(), 15);
    EXPECT_EQ(run.equation("Enth_constraint"), nullptr);
    // The phase factors and the properties of the split stay.
    EXPECT_NE(run.call("Proc_MW_vap"), nullptr);
    EXPECT_NE(run.equation("Proc_mole_dens_liq2"), nullptr);
  }
}

// Every non-zero of the default flash, by hand: the explicit equations'
// 26 + 11n, the calls' outputs times their solver-variable inputs plus one
// (phase factors 9, flash parameters 3 (16 + 5n), vapour enthalpy and
// density 2 (3 + n), molar weights 3 (1 + n), liquid enthalpies and
// densities 4 (3 + n), K-values 2n (3 + 2n), equilibrium 2n (4 + 3n)).
TEST(Flash3Equations, EveryNonZeroOfTheDefaultFlash) {
  // The existing comment's terms summed: the constant is 26 + 9 + 48 + 6 + 3 + 12 = 104, and the
  // n² term comes from 2n K-value calls at 2n each plus 2n equilibrium calls at 3n each.
  for (int n : {0, 1, 3}) {
    SCOPED_TRACE(n);
    Inputs in;
    in.components = flashtest::Components(n);
    Flash3Run run(in);
    // For n = 1 this is 104 + 49 + 10 = 163, and for n = 3 it is 104 + 147 + 90 = 341.
    EXPECT_EQ(run.session.nonZeros(), 104 + 49 * n + 10 * n * n);
    // Every counted non-zero must also be an incidence entry of the session, so the two tallies
    // have to agree.
    EXPECT_EQ(run.session.nonZeros(), run.session.incidenceEntries());
  }
}

// Checks the call sites and explicit statements that each configuration records against
// kStatements, and checks that the configurations together use every row.
TEST(Flash3Equations, EveryRecordedStatementIsInTheTable) {
  flashtest::StatementsSeen seen;
  // ThreePhaseMatrix(3, true) enumerates the option choices over three components, and seen
  // gathers across all of them for the final ExpectAllSeen.
  for (const Inputs& in : flashtest::ThreePhaseMatrix(3, true)) {
    SCOPED_TRACE(flashtest::Describe(in));
    // Statements 47 to 50, the Loc_Equilibrium rows, go to the check in a list of their own. In
    // local mode those names repeat once per component, as the local names list below shows.
    flashtest::CheckAgainstTable(Flash3Run(in), kStatements, {47, 48, 49, 50}, seen);
  }
  // The matrix reaches every call site and every explicit statement.
  flashtest::ExpectAllSeen(kStatements, seen);
}

// Pins the naming order for four configurations. Indexed names such as Equilibrium5[1] or
// Rig_kvalues1[1_1] belong to call sites in kStatements, while bare names such as Comp_constraint
// belong to explicit statements.
TEST(Flash3Equations, EquationNamesInOrder) {
  Inputs rigorous;
  rigorous.components = {"A"};
  Inputs local;
  local.components = {"A", "B"};
  local.sets = {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}, {"EFFTYPE", "Murphree"}};
  Inputs polymer;
  polymer.components = {"A", "B"};
  // Polymer Murphree over two components with the stability check set On: the names hold
  // EQ_Eqn16/17 rather than Loc_flash3_par, EQ_Eqn35–40 for liquid properties and K-values, and
  // EQ_Eqn43/44 once per component, 32 names in all for 22 + 5 · 2.
  polymer.sets = {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}, {"LLSTABILITYCHECK", "On"}};
  Inputs procedure;
  procedure.components = {"A"};
  procedure.sets = {{"FLASHBASIS", "ProcedureTV"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}};
  // Default options over one component give 28 names, the same number as the 23 + 5 · 1 own
  // equations the counts test expects.
  EXPECT_EQ(Flash3Run(rigorous).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "Enth_constraint", "Comp_constraint", "Equilibrium3",
                "Equilibrium4", "Equilibrium5[1]", "Equilibrium6[1]", "Equilibrium7[1]", "Equilibrium8",
                "Loc_flash3_par[1]", "Loc_flash3_par[2]", "Loc_flash3_par[3]", "Rig_enth_mol_vap[1]",
                "Rig_dens_mol_vap[1]", "Rig_mole_dens_liq1", "Rig_mole_dens_liq2", "Rig_MW_liq1[1]", "Rig_MW_liq2[1]",
                "Rig_MW_vap[1]", "Rig_enth_mol_liq1[1]", "Rig_dens_mol_liq1[1]", "Rig_enth_mol_liq2[1]",
                "Rig_dens_mol_liq2[1]", "Rig_kvalues1[1_1]", "Rig_kvalues2[1_1]", "Rig_Equilibrium1a[1_1]",
                "Rig_Equilibrium2a[1_1]"}));
  // Smoothed local Murphree over two components. Comp_constraint and each Loc_Equilibrium b-form
  // appear once per component, and the phase factors are the bare explicit Equilibrium5–7 with no
  // Equilibrium8. The 32 names match 22 + 5 · 2.
  EXPECT_EQ(Flash3Run(local).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "Enth_constraint", "Comp_constraint", "Comp_constraint",
                "Equilibrium3", "Equilibrium4", "Equilibrium5", "Equilibrium6", "Equilibrium7", "Loc_flash3_par[1]",
                "Loc_flash3_par[2]", "Loc_flash3_par[3]", "Loc_Equilibrium1b[1]", "Loc_Equilibrium2b[1]",
                "Loc_Equilibrium1b[1]", "Loc_Equilibrium2b[1]", "Loc_enth_mol_vap[1]", "Loc_dens_mol_vap[1]",
                "Loc_enth_mol_liq1[1]", "Loc_dens_mass_liq1[1]", "Loc_MW_liq1[1]", "Loc_mole_dens_liq1",
                "Loc_enth_mol_liq2[1]", "Loc_dens_mass_liq2[1]", "Loc_MW_liq2[1]", "Loc_mole_dens_liq2",
                "Loc_MW_vap[1]", "Loc_kvalues1[1_1]", "Loc_kvalues1[1_2]", "Loc_kvalues2[1_1]",
                "Loc_kvalues2[1_2]"}));
  // The polymer's locks held at zero whatever the stability check says, and
  // every Murphree relation of the first liquid before the second's.
  EXPECT_EQ(Flash3Run(polymer).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "Enth_constraint", "Comp_constraint", "Comp_constraint",
                "Equilibrium3", "Equilibrium4", "Equilibrium5[1]", "Equilibrium6[1]", "Equilibrium7[1]",
                "Equilibrium8", "EQ_Eqn16", "EQ_Eqn17", "Rig_enth_mol_vap[1]", "Rig_dens_mol_vap[1]",
                "Rig_mole_dens_liq1", "Rig_mole_dens_liq2", "Rig_MW_liq1[1]", "Rig_MW_liq2[1]", "Rig_MW_vap[1]",
                "EQ_Eqn35[1]", "EQ_Eqn36[1]", "EQ_Eqn37[1]", "EQ_Eqn38[1]", "EQ_Eqn39[1_1]", "EQ_Eqn39[1_2]",
                "EQ_Eqn40[1_1]", "EQ_Eqn40[1_2]", "EQ_Eqn43", "EQ_Eqn43", "EQ_Eqn44", "EQ_Eqn44"}));
  // ProcedureTV with polymer properties takes the call Proc_flashTVPol and the calls EQ_Eqn83–86,
  // with no Proc_dens_mol_liq or Proc_kvalues name. The phase factors come before Enth_constraint,
  // there is no Comp_constraint or Equilibrium3/4, and the 25 names match 20 + 5.
  EXPECT_EQ(Flash3Run(procedure).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "Equilibrium5[1]", "Equilibrium6[1]", "Equilibrium7[1]",
                "Equilibrium8", "Enth_constraint", "Proc_flashTVPol[1]", "Proc_flashTVPol[2_1]",
                "Proc_flashTVPol[3_1]", "Proc_flashTVPol[4_1]", "Proc_flashTVPol[5]", "Proc_flashTVPol[6]",
                "Proc_flashTVPol[7]", "Proc_flashTVPol[8]", "EQ_Eqn83[1]", "EQ_Eqn84[1_1]", "EQ_Eqn85[1]",
                "EQ_Eqn86[1_1]", "Proc_dens_mol_vap[1]", "Proc_mole_dens_liq1", "Proc_mole_dens_liq2",
                "Proc_MW_liq1[1]", "Proc_MW_liq2[1]", "Proc_MW_vap[1]"}));
}

// The residuals' token streams over two components (the choices of every
// option over none, one and three run with the calls,
// flash3_calls_test.cpp): the rows of the three-phase flashes' table that
// each choice takes, and no other explicit equation.
TEST(Flash3Equations, ResidualTokenStreams) {
  // Builds the table of expected residual token rows that each run's explicit equations are
  // matched against.
  const std::vector<flashtest::EquationRow<Inputs>> rows = flashtest::ThreePhaseEquationRows(true, false);
  // Shared by all four checks below.
  std::set<size_t> met;
  // Four choices, each of which moves a different family of equations: no stability check,
  // smoothed local properties, polymer Murphree, and a procedure basis.
  for (const Sets& sets : std::vector<Sets>{{{"LLSTABILITYCHECK", "Off"}},
                                            {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}},
                                            {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}},
                                            {{"FLASHBASIS", "ProcedurePV"}}}) {
    Inputs in;
    in.components = {"A", "B"};
    in.sets = sets;
    SCOPED_TRACE(flashtest::Describe(in));
    Flash3Run run(in);
    // Expects the report to hold exactly the rows this choice selects, with their token streams,
    // and no other explicit equation.
    flashtest::ExpectThreePhaseEquations(run.report, in, rows, false, nullptr, met);
  }
}

// Residuals and their derivatives at values given by hand.
TEST(Flash3Equations, ResidualsAtGivenValues) {
  // Polymer Murphree over A and B, so that Required_VF and the polymer-only EQ_Eqn17 and EQ_Eqn43
  // all exist to be evaluated.
  Inputs in;
  in.components = {"A", "B"};
  in.sets = {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}};
  Flash3Run run(in);
  host::Session& s = run.session;
  using flashtest::Value;
  // Powers of two are exact in binary, which lets the derivative vectors below be compared with
  // plain EXPECT_EQ.
  Value(s, "VFR", 0.5);
  Value(s, "VF", 0.25);
  Value(s, "VFACTOR", 0.125);
  Value(s, "L1FACTOR", 0.5);
  Value(s, "L2FACTOR", 0.25);
  // EvaluateNamed returns the named residual's value and derivatives at the values set so far.
  // When ok is false, error carries the reason.
  zrk::Evaluation required = flashtest::EvaluateNamed(s, "Required_VF");
  ASSERT_TRUE(required.ok) << required.error;
  // VFR less (VF − VFACTOR) plus 1000 · L1FACTOR · L2FACTOR: 0.5 − (0.125 + 125) = −124.625.
  EXPECT_DOUBLE_EQ(required.value, 0.5 - ((0.25 - 0.125) + 1000 * (0.5 * 0.25)));
  // Derivatives in token order VFR, VF, VFACTOR, L1FACTOR, L2FACTOR; the last two are −1000 · 0.25
  // and −1000 · 0.5.
  EXPECT_EQ(required.derivatives, (std::vector<double>{1, -1, 1, -250, -500}));

  // Y(A) - (YIN(A) + EFF1(A) * ((1 + LOCK1) * K1(A) * X1(A) - YIN(A))).
  Value(s, "Y(\"A\")", 0.5);
  Value(s, "YIN(\"A\")", 0.25);
  Value(s, "EFF1(\"A\")", 0.5);
  Value(s, "LOCK1", 0.5);
  Value(s, "K1(\"A\")", 2);
  Value(s, "X1(\"A\")", 0.125);
  zrk::Evaluation murphree = flashtest::EvaluateNamed(s, "EQ_Eqn43");
  ASSERT_TRUE(murphree.ok) << murphree.error;
  // The inner term is 1.5 · 2 · 0.125 − 0.25 = 0.125, so the residual is 0.5 − (0.25 + 0.0625) =
  // 0.1875. The two YIN derivatives, −1 and +0.5, add up to YIN's total of −0.5.
  EXPECT_DOUBLE_EQ(murphree.value, 0.5 - (0.25 + 0.5 * ((1 + 0.5) * 2 * 0.125 - 0.25)));
  // By occurrence, in token order: Y, YIN, EFF1, LOCK1, K1, X1, YIN again.
  EXPECT_EQ(murphree.derivatives, (std::vector<double>{1, -1, -((1 + 0.5) * 2 * 0.125 - 0.25), -0.5 * 2 * 0.125,
                                                       -0.5 * 1.5 * 0.125, -0.5 * 1.5 * 2, 0.5}));

  // Rig_mole_dens_liq2 at these values: 0.05 · 1000 / 20 − 0.05 · 55 = 2.5 − 2.75 = −0.25.
  Value(s, "RHOML2", 1000);
  Value(s, "MWL2", 20);
  Value(s, "RHOL2", 55);
  zrk::Evaluation density = flashtest::EvaluateNamed(s, "Rig_mole_dens_liq2");
  ASSERT_TRUE(density.ok) << density.error;
  EXPECT_DOUBLE_EQ(density.value, 0.05 * 1000 / 20 - 0.05 * 55);

  // At LOCK2 = 0.25, EQ_Eqn17 evaluates to 0.25, which is LOCK2 itself.
  Value(s, "LOCK2", 0.25);
  zrk::Evaluation lock = flashtest::EvaluateNamed(s, "EQ_Eqn17");
  ASSERT_TRUE(lock.ok) << lock.error;
  EXPECT_EQ(lock.value, 0.25);

  // Without smoothing a smoothed factor is factor - max(factor - fraction, 0).
  Inputs smooth;
  smooth.components = {"A"};
  // A smoothing tolerance of zero lets the factor equation be checked against the plain max
  // written above.
  smooth.sets = {{"FLASHBASIS", "SmoothEquation"}, {"FLASHSMOOTHTOL", "0"}};
  // One component is enough, since the vapour factor equation reads no per-component value.
  Flash3Run smoothed(smooth);
  host::Session& t = smoothed.session;
  Value(t, "VFACTOR", 0.125);
  Value(t, "VF", 0.25);
  // Equilibrium7 is bare here, the explicit statement that smoothing emits, and it reads VFACTOR
  // and VF.
  zrk::Evaluation factor = flashtest::EvaluateNamed(t, "Equilibrium7");
  ASSERT_TRUE(factor.ok) << factor.error;
  // VFACTOR 0.125 is below VF 0.25, so max(−0.125, 0) = 0 and the residual is VFACTOR itself,
  // 0.125.
  EXPECT_DOUBLE_EQ(factor.value, 0.125);
  Value(t, "VFACTOR", 0.5);
  factor = flashtest::EvaluateNamed(t, "Equilibrium7");
  // VFACTOR 0.5 is above VF 0.25, so the residual is 0.5 − max(0.25, 0) = 0.25.
  EXPECT_DOUBLE_EQ(factor.value, 0.5 - 0.25);
}

}  // namespace
