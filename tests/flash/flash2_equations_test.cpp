// The two-phase flash's equations: which statements each choice of options
// emits, their names, numbers, groups and call sites, the residuals' token
// streams and the declarations of its calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/flash/flash2_residuals.h"
#include "tests/flash/flash2_support.h"

namespace {

using flashtest::Flash2Run;
using flashtest::Inputs;
using flashtest::Statement;

// The 58 statements.
const std::vector<Statement> kStatements = {
    {1, "Phase_fractions", 1, nullptr, 0, false, 0, 0},
    {2, "Required_VF", 2, nullptr, 0, false, 0, 0},
    {3, "Enth_constraint", 3, nullptr, 0, false, 0, 0},
    {4, "Comp_constraint", 3, nullptr, 0, false, 0, 0},
    {5, "Equilibrium2", 3, nullptr, 0, false, 0, 0},
    {6, "Equilibrium3", 3, "EQProc_PPHASEFAC", 20, false, 87867352, 0},
    {7, "Equilibrium4", 3, "EQProc_PPHASEFAC", 20, false, 87867952, 0},
    {8, "Equilibrium5", 3, nullptr, 0, false, 0, 0},
    {9, "Equilibrium3", 3, nullptr, 0, false, 0, 0},
    {10, "Equilibrium4", 3, nullptr, 0, false, 0, 0},
    {11, "Rig_enth_mol_vap", 3, "EQProc_PENTH_MOL_VAP", 0, true, 87870872, 0},
    {12, "Rig_dens_mol_vap", 3, "EQProc_PDENS_MOL_VAP", 0, true, 87871568, 0},
    {13, "Rig_mole_dens_liq", 3, nullptr, 0, false, 0, 0},
    {14, "Rig_MW_liq", 3, "EQProc_PMOLWEIGHT", 0, true, 87872560, 0},
    {15, "Rig_MW_vap", 3, "EQProc_PMOLWEIGHT", 0, true, 87873056, 0},
    {16, "Rig_enth_mol_liq", 3, "EQProc_PENTH_MOL_LIQ", 0, true, 87873896, 0},
    {17, "Rig_dens_mol_liq", 3, "EQProc_PDENS_MOL_LIQ", 0, true, 87874592, 0},
    {18, "Rig_Equilibrium1a", 3, "EQProc_PYKX", 0, true, 87875688, 0},
    {19, "Rig_Equilibrium1b", 3, "EQProc_PYKX_MURPHREE", 0, true, 87876824, 0},
    {20, "EQ_Eqn20", 3, "EQProc_PENTH_MOL_LIQP", 0, true, 87877856, 0},
    {21, "EQ_Eqn21", 3, "EQProc_PDENS_MOL_LIQP", 0, true, 87878792, 0},
    {22, "EQ_Eqn22", 3, "EQProc_PKVALUESP_MOL", 0, true, 87879784, 0},
    {23, "Rig_Equilibrium1a", 3, "EQProc_PYKXP", 0, true, 87881096, 0},
    {24, "Rig_Equilibrium1b", 3, nullptr, 0, false, 0, 0},
    {25, "Loc_flash2_par", 3, "EQProc_PFLASH2_PAR", 10, true, 87883608, 1},
    {26, "Loc_flash2_par", 3, "EQProc_PFLASH2_PAR", 10, true, 87885160, 1},
    {27, "Loc_Equilibrium1a", 3, "EQProc_PYKXL", 0, true, 87886400, 0},
    {28, "Loc_Equilibrium1b", 3, "EQProc_PYKX_MURPHREEL", 0, true, 87887664, 0},
    {29, "Loc_enth_mol_vap", 3, "EQProc_PENTH_MOL_VAPL", 0, false, 87888480, 0},
    {30, "Loc_dens_mol_vap", 3, "EQProc_PDENS_MOL_VAPL", 0, false, 87889152, 0},
    {31, "Loc_enth_mol_liq", 3, "EQProc_PENTH_MOL_LIQL", 0, false, 87889824, 0},
    {32, "Loc_dens_mass_liq", 3, "EQProc_PDENS_MASS_LIQL", 0, false, 87890432, 0},
    {33, "Loc_MW_liq1", 3, "EQProc_PMOLWEIGHTL", 0, false, 87891008, 0},
    {34, "Loc_mole_dens_liq", 3, nullptr, 0, false, 0, 0},
    {35, "Loc_MW_vap", 3, "EQProc_PMOLWEIGHTL", 0, false, 87892080, 0},
    {36, "Loc_kvalues1", 3, "EQProc_PKVALUESL", 0, false, 87892800, 0},
    {37, "Equilibrium3", 3, "EQProc_PPHASEFAC", 20, false, 87893472, 0},
    {38, "Equilibrium4", 3, "EQProc_PPHASEFAC", 20, false, 87894072, 0},
    {39, "Equilibrium5", 3, nullptr, 0, false, 0, 0},
    {40, "Proc_flashPH", 3, "EQProc_PFLASHPH", 100, true, 87895664, 0},
    {41, "Proc_flashPHPol", 3, "EQProc_PFLASHPHP", 100, true, 87897128, 0},
    {42, "Enth_constraint", 3, nullptr, 0, false, 0, 0},
    {43, "Proc_flashPV", 3, "EQProc_PFLASHPV", 100, true, 87899256, 0},
    {44, "Proc_flashPVOL", 3, "EQProc_PFLASHPVP", 100, true, 87900632, 0},
    {45, "Enth_constraint", 3, nullptr, 0, false, 0, 0},
    {46, "Proc_flashTV", 3, "EQProc_PFLASHTV", 100, true, 87902736, 0},
    {47, "Proc_flashTVOL", 3, "EQProc_PFLASHTVP", 100, true, 87904112, 0},
    {48, "Enth_constraint", 3, nullptr, 0, false, 0, 0},
    {49, "Proc_flash", 3, "EQProc_PFLASH", 100, true, 87906216, 0},
    {50, "Proc_flashPol", 3, "EQProc_PFLASHP_MOL", 100, true, 87907584, 0},
    {51, "Proc_dens_mol_liq", 3, "EQProc_PDENS_MOL_LIQ", 0, true, 87908536, 0},
    {52, "Proc_kvalues", 3, "EQProc_PKVALUES", 0, true, 87909288, 0},
    {53, "Proc_dens_mol_liqPol", 3, "EQProc_PDENS_MOL_LIQP", 0, true, 87910328, 0},
    {54, "Proc_kvaluesPol", 3, "EQProc_PKVALUESP_MOL", 0, true, 87911336, 0},
    {55, "Proc_dens_mol_vap", 3, "EQProc_PDENS_MOL_VAP", 0, true, 87912040, 0},
    {56, "Proc_mole_dens_liq", 3, nullptr, 0, false, 0, 0},
    {57, "Proc_MW_liq", 3, "EQProc_PMOLWEIGHT", 0, true, 87913032, 0},
    {58, "Proc_MW_vap", 3, "EQProc_PMOLWEIGHT", 0, true, 87913528, 0},
};

// For every option set and for 0, 1 and 3 components, the flash's own equation count and its
// explicit non-zeros must both be linear in the component count n. For example, "local" with n = 3
// expects 15 + 3 * 3 = 24 equations and 17 + 7 * 3 = 38 non-zeros.
TEST(Flash2Equations, OwnEquationCountsPerChoice) {
  // One option set, together with the constant and per-component parts of both counts it must
  // give.
  struct Case {
    const char* what;
    // Option name and value pairs that are copied into Inputs::sets. An empty list runs on the
    // defaults.
    std::vector<std::pair<std::string, std::string>> sets;
    // Equation count as a constant plus a per-component slope.
    int equations, perComponent;     // equations + perComponent * n
    // Non-zero count, split into a constant and a per-component slope in the same way.
    int nonZeros, nonZerosPerComponent;  // explicit equations' non-zeros; -1: not checked
  };
  // The last two cases expect the same counts as the equation basis and the smoothed basis. So
  // "equation" and "RIGOROUS" are matched like their mixed-case spellings. "polymer, Murphree"
  // differs from plain "polymer" only in its non-zero slope (13 against 7).
  const std::vector<Case> cases = {
      {"equation basis, rigorous", {}, 14, 2, 17, 7},
      {"Murphree", {{"EFFTYPE", "Murphree"}}, 14, 2, 17, 7},
      {"smoothed", {{"FLASHBASIS", "SmoothEquation"}}, 13, 2, 28, 7},
      {"polymer", {{"POLYMERPROP", "Yes"}}, 14, 3, 17, 7},
      {"polymer, Murphree", {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}}, 14, 3, 17, 13},
      {"local", {{"PROPMODE", "Local"}}, 15, 3, 17, 7},
      {"local, damped, Murphree", {{"PROPMODE", "Local"}, {"PROPDAMPING", "On"}, {"EFFTYPE", "Murphree"}}, 15, 3, 17, 7},
      {"smoothed, local", {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}}, 14, 3, 28, 7},
      {"lower-case basis", {{"FLASHBASIS", "equation"}}, 14, 2, 17, 7},
      {"upper-case mode", {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "RIGOROUS"}}, 13, 2, 28, 7},
  };
  // With n = 0 the check sees the constant parts alone; 1 and 3 then fix the slopes.
  for (const Case& c : cases)
    for (int n : {0, 1, 3}) {
      Inputs in;
      // flashtest::Components(n) supplies the n component names.
      in.components = flashtest::Components(n);
      in.sets = c.sets;
      // Names the case and the component count in any failure reported inside this scope.
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(n) + " components");
      Flash2Run run(in);
      // Example: "polymer, Murphree" with n = 1 expects 14 + 3 = 17 equations and 17 + 13 = 30
      // non-zeros.
      EXPECT_EQ(run.ownEquations(), c.equations + c.perComponent * n);
      EXPECT_EQ(run.explicitNonZeros(), c.nonZeros + c.nonZerosPerComponent * n);
    }
}

// Under each procedure basis, adding Local, Murphree and damping must change neither the counts
// nor the equation names.
TEST(Flash2Equations, ProcedureBasesIgnoreThePropertyOptions) {
  // Each of the four procedure bases is tried with polymer properties both off and on.
  for (const char* basis : {"Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
    for (const char* polymer : {"No", "Yes"})
      for (int n : {0, 1, 3}) {
        SCOPED_TRACE(std::string(basis) + ", " + polymer + ", " + std::to_string(n) + " components");
        // Filled by the first options set. The second set must then reproduce these names exactly.
        std::vector<std::string> names;
        for (const auto& options : std::vector<std::vector<std::pair<std::string, std::string>>>{
                 {},
                 {{"PROPMODE", "Local"}, {"EFFTYPE", "Murphree"}, {"PROPDAMPING", "On"}}}) {
          Inputs in;
          in.components = flashtest::Components(n);
          // Every run here is given one segment, S1.
          in.giveSegments = true;
          in.segments = {"S1"};
          in.sets = {{"FLASHBASIS", basis}, {"POLYMERPROP", polymer}};
          // The property options are appended after the basis and polymer settings.
          in.sets.insert(in.sets.end(), options.begin(), options.end());
          Flash2Run run(in);
          // 14 + 3n for every procedure basis, whether polymer is off or on. For n = 3 that is 23.
          EXPECT_EQ(run.ownEquations(), 14 + 3 * n);
          // ProcedurePH expects 10 explicit non-zeros and the other three bases 15, with no
          // per-component part.
          EXPECT_EQ(run.explicitNonZeros(), std::string(basis) == "ProcedurePH" ? 10 : 15);
          if (names.empty())
            names = run.names();
          else
            EXPECT_EQ(run.names(), names);
        }
      }
}

TEST(Flash2Equations, ABasisOutsideItsSetEmitsNoFlash) {
  // Delegates to the shared helper, passing the component generator and two counts of 10.
  flashtest::ExpectNoFlashOutsideTheBasisSet<Flash2Run>(flashtest::Components, 10, 10);
}

// The numbers 27 and 28 are the table's Loc_Equilibrium1a and Loc_Equilibrium1b rows, and they are
// passed apart from the rest.
TEST(Flash2Equations, EveryRecordedStatementIsInTheTable) {
  // The matrix reaches every call site and every explicit statement.
  flashtest::ExpectTheMatrixCoversTheTable<Flash2Run>(flashtest::OptionMatrix(2), kStatements, {27, 28},
                                                      flashtest::ExpectThePassesAgree);
}

// Pins the exact order of equation names for three option sets. Bracketed suffixes index elements,
// for example [1_1] for a two-index element.
TEST(Flash2Equations, EquationNamesInOrder) {
  Inputs rigorous;
  rigorous.components = {"A"};
  Inputs local;
  local.components = {"A", "B"};
  local.sets = {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}, {"EFFTYPE", "Murphree"}, {"PROPDAMPING", "On"}};
  Inputs procedure;
  procedure.components = {"A"};
  procedure.giveSegments = true;
  procedure.segments = {"S1"};
  procedure.sets = {{"FLASHBASIS", "ProcedureTV"}, {"POLYMERPROP", "Yes"}};
  // Default options with one component give 16 names. Per-component rows carry [1], and
  // Rig_Equilibrium1a carries [1_1].
  EXPECT_EQ(Flash2Run(rigorous).names(),
            (std::vector<std::string>{"Phase_fractions", "Required_VF", "Enth_constraint", "Comp_constraint",
                                      "Equilibrium2", "Equilibrium3[1]", "Equilibrium4[1]", "Equilibrium5",
                                      "Rig_enth_mol_vap[1]", "Rig_dens_mol_vap[1]", "Rig_mole_dens_liq",
                                      "Rig_MW_liq[1]", "Rig_MW_vap[1]", "Rig_enth_mol_liq[1]",
                                      "Rig_dens_mol_liq[1]", "Rig_Equilibrium1a[1_1]"}));
  // The smoothed, local, Murphree, damped set with two components. Comp_constraint and
  // Loc_Equilibrium1b each appear twice, and Loc_kvalues1 runs over [1_1] and [1_2].
  EXPECT_EQ(Flash2Run(local).names(),
            (std::vector<std::string>{"Phase_fractions", "Required_VF", "Enth_constraint", "Comp_constraint",
                                      "Comp_constraint", "Equilibrium2", "Equilibrium3", "Equilibrium4",
                                      "Loc_flash2_par[1]", "Loc_Equilibrium1b[1]", "Loc_Equilibrium1b[1]",
                                      "Loc_enth_mol_vap[1]", "Loc_dens_mol_vap[1]", "Loc_enth_mol_liq[1]",
                                      "Loc_dens_mass_liq[1]", "Loc_MW_liq1[1]", "Loc_mole_dens_liq",
                                      "Loc_MW_vap[1]", "Loc_kvalues1[1_1]", "Loc_kvalues1[1_2]"}));
  // ProcedureTV with polymer properties and one segment. Proc_flashTVOL spans five entries, [1],
  // [2_1], [3_1], [4] and [5], and the Enth_constraint row comes before them.
  EXPECT_EQ(Flash2Run(procedure).names(),
            (std::vector<std::string>{"Phase_fractions", "Required_VF", "Equilibrium3[1]", "Equilibrium4[1]",
                                      "Equilibrium5", "Enth_constraint", "Proc_flashTVOL[1]", "Proc_flashTVOL[2_1]",
                                      "Proc_flashTVOL[3_1]", "Proc_flashTVOL[4]", "Proc_flashTVOL[5]",
                                      "Proc_dens_mol_liqPol[1]", "Proc_kvaluesPol[1_1]", "Proc_dens_mol_vap[1]",
                                      "Proc_mole_dens_liq", "Proc_MW_liq[1]", "Proc_MW_vap[1]"}));
}

// The residuals over two components, of the smoothed polymer Murphree forms
// and over no component at all are the rows they choose
// (tests/flash/flash2_residuals.h), every explicit equation of each and no
// other, in order.
TEST(Flash2Equations, ResidualTokenStreams) {
  // `two` is the plain two-component case, and `smooth` copies it before adding the smoothed,
  // polymer and Murphree options.
  Inputs two;
  two.components = {"A", "B"};
  Inputs smooth = two;
  smooth.sets = {{"FLASHBASIS", "SmoothEquation"}, {"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}};
  Inputs none;
  // An empty component list, so that only the component-free residual rows remain.
  none.components = {};
  for (const Inputs& in : {two, smooth, none}) {
    SCOPED_TRACE(flashtest::Describe(in));
    Flash2Run run(in);
    // Compares the written residuals against TwoPhaseResiduals, read with the kOwnState naming and
    // the argument 3.
    flashtest::ExpectTheWrittenResiduals(run.report, in, {flashtest::TwoPhaseResiduals(), flashtest::kOwnState, 3});
  }
}

}  // namespace
