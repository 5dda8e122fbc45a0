// The free-water flash with entropy: its members and statements, and the
// free-water flash's equations with the entropy statements added.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "flash/props_flash2w_entr.h"
#include "tests/flash/flash2w_support.h"
#include "tests/procedures/test_calls.h"

namespace {

using flashtest::Inputs;
using flashtest::Statement;
using EntrRun = flashtest::FlashRun<EQ_PROPS_FLASH2W_ENTR>;

// The 93 statements.
const std::vector<Statement> kStatements = {
    {1, "Phase_fractions", 1, nullptr, 0, false, 0, 0},
    {2, "Required_VF", 2, nullptr, 0, false, 0, 0},
    {3, "Entr_constraint", 3, nullptr, 0, false, 0, 0},
    {4, "EQ_Eqn4", 4, nullptr, 0, false, 0, 0},
    {5, "Enth_constraint", 5, nullptr, 0, false, 0, 0},
    {6, "Mole_fractions", 5, nullptr, 0, false, 0, 0},
    {7, "Equilibrium3", 5, nullptr, 0, false, 0, 0},
    {8, "Equilibrium4", 5, nullptr, 0, false, 0, 0},
    {9, "Equilibrium5", 5, "EQProc_PPHASEFAC", 20, false, 88715896, 0},
    {10, "Equilibrium6", 5, "EQProc_PPHASEFAC", 20, false, 88716504, 0},
    {11, "Equilibrium7", 5, "EQProc_PPHASEFAC", 20, false, 88717056, 0},
    {12, "Equilibrium8", 5, nullptr, 0, false, 0, 0},
    {13, "Equilibrium5", 5, nullptr, 0, false, 0, 0},
    {14, "Equilibrium6", 5, nullptr, 0, false, 0, 0},
    {15, "Equilibrium7", 5, nullptr, 0, false, 0, 0},
    {16, "FW_Constraint", 5, nullptr, 0, false, 0, 0},
    {17, "Rig_dens_mol_vap", 5, "EQProc_PDENS_MOL_VAP", 0, true, 88721088, 0},
    {18, "Rig_mole_dens_liq1", 5, nullptr, 0, false, 0, 0},
    {19, "Rig_mole_dens_liq2", 5, nullptr, 0, false, 0, 0},
    {20, "Rig_MW_liq1", 5, "EQProc_PMOLWEIGHT", 0, true, 88722600, 0},
    {21, "Rig_MW_vap", 5, "EQProc_PMOLWEIGHT", 0, true, 88723096, 0},
    {22, "Rig_enth_mol_vap", 5, "EQProc_PENTH_MOL_VAP", 0, true, 88723784, 0},
    {23, "Rig_dens_mol_liq2", 5, "EQProc_PDENS_MOL_WAT", 0, true, 88724368, 0},
    {24, "Rig_enth_mol_liq2", 5, "EQProc_PENTH_MOL_WAT", 0, true, 88724952, 0},
    {25, "Rig_entr_mol_vap", 5, "EQProc_PENTR_MOL_VAP", 0, true, 88725624, 0},
    {26, "Rig_entr_mol_liq2", 5, "EQProc_PENTR_MOL_WAT", 0, true, 88726280, 0},
    {27, "Rig_dens_mol_liq1", 5, "EQProc_PDENS_MOL_LIQ", 0, true, 88727104, 0},
    {28, "Rig_enth_mol_liq1", 5, "EQProc_PENTH_MOL_LIQ", 0, true, 88727800, 0},
    {29, "Rig_kvalues1", 5, "EQProc_PKVALUES", 0, true, 88728528, 0},
    {30, "Rig_kvalues2", 5, "EQProc_PKVALUES_WAT", 0, true, 88729368, 0},
    {31, "Rig_entr_mol_liq1", 5, "EQProc_PENTR_MOL_LIQ", 0, true, 88730040, 0},
    {32, "Rig_Equilibrium1a", 5, "EQProc_PYKX_WAT", 0, true, 88731016, 0},
    {33, "Rig_Equilibrium2a", 5, nullptr, 0, false, 0, 0},
    {34, "Rig_Equilibrium1b", 5, "EQProc_PYKX_MURPHREE_WAT", 0, true, 88732560, 0},
    {35, "Rig_Equilibrium2b", 5, nullptr, 0, false, 0, 0},
    {36, "EQ_Eqn36", 5, "EQProc_PDENS_MOL_LIQP", 0, true, 88734352, 0},
    {37, "EQ_Eqn37", 5, "EQProc_PENTH_MOL_LIQP", 0, true, 88735288, 0},
    {38, "EQ_Eqn38", 5, "EQProc_PKVALUESP_MOL", 0, true, 88736272, 0},
    {39, "EQ_Eqn39", 5, "EQProc_PKVALUESP_WAT", 0, true, 88737368, 0},
    {40, "EQ_Eqn40", 5, "EQProc_PENTR_MOL_LIQP", 0, true, 88738280, 0},
    {41, "EQ_Eqn41", 5, nullptr, 0, false, 0, 0},
    {42, "EQ_Eqn42", 5, nullptr, 0, false, 0, 0},
    {43, "EQ_Eqn43", 5, nullptr, 0, false, 0, 0},
    {44, "EQ_Eqn44", 5, nullptr, 0, false, 0, 0},
    {45, "Loc_Equilibrium1a", 5, "EQProc_PYKXL", 0, true, 88742304, 0},
    {46, "Loc_Equilibrium2a", 5, nullptr, 0, false, 0, 0},
    {47, "Loc_Equilibrium1b", 5, "EQProc_PYKX_MURPHREEL", 0, true, 88744088, 0},
    {48, "Loc_Equilibrium2b", 5, nullptr, 0, false, 0, 0},
    {49, "Loc_flash2w_par", 5, "EQProc_PFLASH2W_PAR", 10, true, 88746824, 1},
    {50, "Loc_enth_mol_vap", 5, "EQProc_PENTH_MOL_VAPL", 0, false, 88747576, 0},
    {51, "Loc_dens_mol_vap", 5, "EQProc_PDENS_MOL_VAPL", 0, false, 88748248, 0},
    {52, "Loc_enth_mol_liq1", 5, "EQProc_PENTH_MOL_LIQL", 0, false, 88748920, 0},
    {53, "Loc_dens_mass_liq1", 5, "EQProc_PDENS_MASS_LIQL", 0, false, 88749528, 0},
    {54, "Loc_molewt_liq1", 5, "EQProc_PMOLWEIGHTL", 0, false, 88750104, 0},
    {55, "Loc_mole_dens_liq1", 5, nullptr, 0, false, 0, 0},
    {56, "Loc_enth_mol_liq2", 5, "EQProc_PENTH_MOL_WATL", 0, false, 88751184, 0},
    {57, "Loc_dens_mass_liq2", 5, "EQProc_PDENS_MASS_WATL", 0, false, 88751840, 0},
    {58, "Loc_mole_dens_liq2", 5, nullptr, 0, false, 0, 0},
    {59, "Loc_molewt_vap", 5, "EQProc_PMOLWEIGHTL", 0, false, 88752872, 0},
    {60, "Loc_kvalues1", 5, "EQProc_PKVALUESL", 0, false, 88753520, 0},
    {61, "Loc_K1W", 5, nullptr, 0, false, 0, 0},
    {62, "Loc_kvalues2", 5, "EQProc_PKVALUES_WATL", 0, false, 88754480, 0},
    {63, "Equilibrium5", 5, "EQProc_PPHASEFAC", 20, false, 88755192, 0},
    {64, "Equilibrium6", 5, "EQProc_PPHASEFAC", 20, false, 88755800, 0},
    {65, "Equilibrium7", 5, "EQProc_PPHASEFAC", 20, false, 88756360, 0},
    {66, "Equilibrium8", 5, nullptr, 0, false, 0, 0},
    {67, "Proc_flashPH", 5, "EQProc_PFLASH3PH", 100, true, 88758288, 0},
    {68, "Proc_flashPHPol", 5, "EQProc_PFLASH3PHP", 100, true, 88760000, 0},
    {69, "Enth_constraint", 5, nullptr, 0, false, 0, 0},
    {70, "Proc_flashPV", 5, "EQProc_PFLASH3PV", 100, true, 88762696, 0},
    {71, "Proc_flashPVPol", 5, "EQProc_PFLASH3PVP", 100, true, 88764320, 0},
    {72, "Enth_constraint", 5, nullptr, 0, false, 0, 0},
    {73, "Proc_flashTV", 5, "EQProc_PFLASH3TV", 100, true, 88767000, 0},
    {74, "Proc_flashTVPol", 5, "EQProc_PFLASH3TVP", 100, true, 88768632, 0},
    {75, "Enth_constraint", 5, nullptr, 0, false, 0, 0},
    {76, "Proc_flash", 5, "EQProc_PFLASH3", 100, true, 88771304, 0},
    {77, "Proc_flashPol", 5, "EQProc_PFLASH3P_MOL", 100, true, 88772920, 0},
    {78, "Proc_dens_mol_vap", 5, "EQProc_PDENS_MOL_VAP", 0, true, 88773728, 0},
    {79, "Proc_dens_mol_liq2", 5, "EQProc_PDENS_MOL_WAT", 0, true, 88774312, 0},
    {80, "Proc_mole_dens_liq1", 5, nullptr, 0, false, 0, 0},
    {81, "Proc_mole_dens_liq2", 5, nullptr, 0, false, 0, 0},
    {82, "Proc_MW_liq1", 5, "EQProc_PMOLWEIGHT", 0, true, 88775872, 0},
    {83, "Proc_MW_vap", 5, "EQProc_PMOLWEIGHT", 0, true, 88776368, 0},
    {84, "Proc_entr_mol_vap", 5, "EQProc_PENTR_MOL_VAP", 0, true, 88777048, 0},
    {85, "Proc_entr_mol_liq2", 5, "EQProc_PENTR_MOL_WAT", 0, true, 88777632, 0},
    {86, "Proc_dens_mol_liq1", 5, "EQProc_PDENS_MOL_LIQ", 0, true, 88778456, 0},
    {87, "Proc_kvalues1", 5, "EQProc_PKVALUES", 0, true, 88779208, 0},
    {88, "Proc_kvalues2", 5, "EQProc_PKVALUES_WAT", 0, true, 88780048, 0},
    {89, "Proc_entr_mol_liq1", 5, "EQProc_PENTR_MOL_LIQ", 0, true, 88780720, 0},
    {90, "EQ_Eqn90", 5, "EQProc_PDENS_MOL_LIQP", 0, true, 88781736, 0},
    {91, "EQ_Eqn91", 5, "EQProc_PKVALUESP_MOL", 0, true, 88782704, 0},
    {92, "EQ_Eqn92", 5, "EQProc_PKVALUESP_WAT", 0, true, 88783800, 0},
    {93, "EQ_Eqn93", 5, "EQProc_PENTR_MOL_LIQP", 0, true, 88784712, 0},
};

// Collects every member except array elements, in report order, with its description. That gives
// 16 options and parameters, 24 variables, EFF1 and EFF2, then 20 more, 62 in all.
TEST(Flash2WEntr, MembersInTheirOrder) {
  EntrRun run;
  std::vector<std::pair<std::string, std::optional<std::string>>> members;
  for (const host::Report::Member& m : run.report.members)
    if (m.kind != "element") members.emplace_back(m.path, m.description);
  // An empty optional stands for a member without a description, so those pairs must also have no
  // description to compare equal.
  const std::optional<std::string> none;
  std::vector<std::pair<std::string, std::optional<std::string>>> expected = {
      {"GLOBALFLASHBASIS", "Global flash calculation method"},
      {"GLOBALFLASHSMOOTHTOL", "Global tolerance for SmoothEquation flash"},
      {"GLOBALPROPDAMPING", "Flag for damping local property coefficients"},
      {"GLOBALPROPMODE", "Global property mode"},
      {"MWW", none},
      {"P_MAX", "Pressure upper limit (bar)"},
      {"P_MIN", "Pressure lower limit (bar)"},
      {"T_MAX", "Temperature upper limit (C)"},
      {"T_MIN", "Temperature lower limit (C)"},
      {"WATERID", "Water component ID"},
      {"PROPMODE", "Property calculation method"},
      {"EFFTYPE", "Efficiency type"},
      {"FLASHBASIS", "Basis for solving flash"},
      {"RIGOR", none},
      {"PROPDAMPING", "Local property damping flag"},
      {"FLASHSMOOTHTOL", "Tolerance for SmoothEquation Flash"}};
  for (const char* name : {"T", "P", "X1", "X2", "Y", "Z", "LF1", "LF2", "VF", "VFR", "S", "SL1", "SL2", "SV", "H",
                           "HL1", "HL2", "HV", "RHOL1", "RHOL2", "RHOV", "MWL1", "MWL2", "MWV"})
    expected.emplace_back(name, none);
  // EFF1 and EFF2 are the only members after the option block that carry descriptions.
  expected.emplace_back("EFF1", "Liquid 1 component efficiency");
  expected.emplace_back("EFF2", "Liquid 2 component efficiency");
  for (const char* name : {"YIN", "RESID", "K1", "K1W", "K2W", "RHOML1", "RHOML2", "VFACTOR", "L1FACTOR", "L2FACTOR",
                           "ZFACTOR", "DSID", "DSID_ENTR_VAP", "DSID_ENTR_LIQ1", "DSID_ENTR_WAT", "POLYMERPROP",
                           "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"})
    expected.emplace_back(name, none);
  // The size is asserted first, so a miscounted list fails here and not as a long vector mismatch.
  ASSERT_EQ(expected.size(), 62u);
  EXPECT_EQ(members, expected);
  // The container id has a tab before the version. ContainerDerivesFrom accepts the lowercased
  // name but rejects both the plain free-water model and the entropy model without water, so this
  // model is not taken as derived from either of them.
  EXPECT_STREQ(EQ_PROPS_FLASH2W_ENTR::EQ_ContainerId(), "Model PROPS_FLASH2W_ENTR\tV7.3");
  EXPECT_TRUE(run.flash->ContainerDerivesFrom("model props_flash2w_entr\tV7.3"));
  EXPECT_FALSE(run.flash->ContainerDerivesFrom("Model PROPS_FLASH2W\tV7.3"));
  EXPECT_FALSE(run.flash->ContainerDerivesFrom("Model PROPS_FLASH2_ENTR\tV7.3"));

  // Only dimensions of arrays owned by this flash are kept, and only the first nine, so arrays
  // sized later do not affect the expected order.
  std::vector<std::string> order;
  for (const zrk::DimRecord& d : run.session.recorder().dims)
    if (d.array->Owner() == run.flash && order.size() < 9) order.push_back(d.array->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"X1", "X2", "Y", "Z", "EFF1", "YIN", "RESID", "K1", "SFLOWC"}));

  // The values are exact binary fractions, so the sums compare exactly. Y sums to 0.25 + 0.25 +
  // 0.5 = 1.0, X1 to 0.5 + 0.125 + 0.125 = 0.75 and X2 to 0 + 0.5 + 0 = 0.5.
  for (const char* c : {"A", "B", "C"}) {
    run.flash->Y(c).SetCurrentValue(c[0] == 'C' ? 0.5 : 0.25);
    run.flash->X1(c).SetCurrentValue(c[0] == 'A' ? 0.5 : 0.125);
    run.flash->X2(c).SetCurrentValue(c[0] == 'B' ? 0.5 : 0.0);
  }
  EXPECT_EQ(run.flash->Sigma88713968(), 1.0);
  EXPECT_EQ(run.flash->Sigma88714728(), 1.0);
  EXPECT_EQ(run.flash->Sigma88714312(), 0.75);
  EXPECT_EQ(run.flash->Sigma88715072(), 0.5);
}

// Flattens each assignment into one string of number, target, ".attribute" only when one is set,
// kind and value, such as "26 VFR.UPPER int 1001". Whole runs can then be compared as lists of
// strings, in order.
std::vector<std::string> Recorded(const host::Report& report) {
  std::vector<std::string> out;
  for (const host::Report::Assignment& a : report.assignments)
    out.push_back(std::to_string(a.number) + " " + a.target + (a.attribute.empty() ? "" : "." + a.attribute) + " " +
                  a.kind + " " + a.value);
  return out;
}

// The free-water flash's statements, number for number.
// Each member's class: the free-water flash's and the entropies with their
// parameter handles.
TEST(Flash2WEntr, EachMemberHasItsClass) {
  EntrRun run;
  // The expected classes are the free-water flash's member classes joined with the entropy classes
  // for WAT.
  flashtest::ExpectMemberClasses(
      run.report, "", flashtest::Join({flashtest::FreeWaterMemberClasses(), flashtest::EntropyClasses("WAT")}));
}

// For each of three setting lists, the entropy model must record the same assignments in the same
// order as the free-water flash given identical inputs. The ASSERT keeps two empty lists from
// passing as equal.
TEST(Flash2WEntr, Statements) {
  for (const auto& sets : std::vector<std::vector<std::pair<std::string, std::string>>>{
           {}, {{"POLYMERPROP", "yes"}, {"GLOBALPROPMODE", "Local"}}, {{"MWW", "18.5"}}}) {
    Inputs in;
    in.sets = sets;
    SCOPED_TRACE(flashtest::Describe(in));
    EntrRun run(in);
    flashtest::Flash2WRun sister(in);
    EXPECT_EQ(Recorded(run.report), Recorded(sister.report));
    ASSERT_FALSE(Recorded(run.report).empty());
  }
  // The default run, with no settings, supplies the sample rows and the total count checked below.
  EntrRun run;
  const std::vector<std::string> recorded = Recorded(run.report);
  // Each sample row is matched as a whole string, so number, kind and the exact text of the value
  // all count.
  for (const char* row : {"10 WATERID text \"Water\"", "12 EFFTYPE text \"Vaporization\"", "14 RIGOR text \"DECANT\"",
                          "22 X2(\"B\") double 0.3333333333333333", "26 VFR.UPPER int 1001",
                          "27 MWL2 double 18.01528", "31 EFF2 double 1.0", "34 POLYMERPROP text \"No\""})
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), row), recorded.end()) << row;
  // 34 statements, the eight loops over {A, B, C} with two more rows each.
  EXPECT_EQ(recorded.size(), 34u + 8 * 2);

  // With no components, the numbers 21 to 24, 28, 29, 32 and 33 do not occur. The set records only
  // which numbers occur, not how often.
  Inputs none;
  none.components = {};
  none.sets = {{"POLYMERPROP", "YES"}};
  EntrRun empty(none);
  std::set<int> numbers;
  for (const host::Report::Assignment& a : empty.report.assignments) numbers.insert(a.number);
  EXPECT_EQ(numbers, (std::set<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                    17, 18, 19, 20, 25, 26, 27, 30, 31, 34, 35}));
  // POLYMERPROP "YES" leaves PROPMODE Rigorous, in line with the case-insensitive reading checked
  // in ThePolymerOptionReadTwoWays.
  EXPECT_STREQ(empty.flash->PROPMODE.v(), "Rigorous");
}

// Each row names a combination and its settings and gives the counts that ExpectCounts checks. The
// equation bases end in true, while the procedure bases end in 0 and false.
TEST(Flash2WEntr, OwnEquationCountsPerChoice) {
  const std::vector<flashtest::Count> cases = {
      {"equation basis, rigorous", {}, 26, 4, 38, 12, true},
      {"Murphree", {{"EFFTYPE", "Murphree"}}, 26, 4, 40, 12, true},
      {"smoothed", {{"FLASHBASIS", "SmoothEquation"}}, 25, 4, 55, 12, true},
      {"polymer", {{"POLYMERPROP", "Yes"}}, 26, 4, 38, 16, true},
      {"polymer, Murphree", {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}}, 26, 4, 40, 18, true},
      {"local", {{"PROPMODE", "Local"}}, 24, 4, 40, 12, true},
      {"local, polymer, Murphree", {{"PROPMODE", "Local"}, {"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}}, 24, 4,
       42, 12, true},
      {"smoothed, local", {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}}, 23, 4, 57, 12, true},
      {"procedure", {{"FLASHBASIS", "Procedure"}}, 26, 4, 31, 0, false},
      {"PH, polymer", {{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}}, 26, 4, 24, 0, false},
      {"PV, local", {{"FLASHBASIS", "ProcedurePV"}, {"PROPMODE", "Local"}}, 26, 4, 31, 0, false},
      {"TV, polymer, Murphree", {{"FLASHBASIS", "ProcedureTV"}, {"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}}, 26,
       4, 31, 0, false},
  };
  for (const flashtest::Count& c : cases) flashtest::ExpectCounts<EntrRun>(c);
  flashtest::ExpectNoFlashOutsideTheBasisSet<EntrRun>(flashtest::WithWater, 20, 24);
}

// 45 and 47 are the kStatements rows for Loc_Equilibrium1a and Loc_Equilibrium1b. The returned set
// holds the ids the matrix recorded.
TEST(Flash2WEntr, EveryRecordedStatementIsInTheTable) {
  const std::set<int> ids =
      flashtest::ExpectTheMatrixCoversTheTable<EntrRun>(flashtest::FreeWaterMatrix(3, true), kStatements, {45, 47});
  // None of its ids is the free-water flash's.
  flashtest::ExpectNoIdOfTheFreeWaterFlash(ids);
}

// With Water as the only component, names follow label[n] for scalar output n and label[n_k] for
// element k of array output n. So Rig_kvalues2 gives [1] and [2] for K1W and K2W, Rig_kvalues1
// gives [1_1] for its K1 array, and explicit equations carry no index.
TEST(Flash2WEntr, EquationNamesInOrder) {
  Inputs rigorous;
  rigorous.components = {"Water"};
  EXPECT_EQ(EntrRun(rigorous).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "Entr_constraint", "EQ_Eqn4", "Enth_constraint", "Mole_fractions",
                "Equilibrium3", "Equilibrium4", "Equilibrium5[1]", "Equilibrium6[1]", "Equilibrium7[1]",
                "Equilibrium8", "Rig_dens_mol_vap[1]", "Rig_mole_dens_liq1", "Rig_mole_dens_liq2", "Rig_MW_liq1[1]",
                "Rig_MW_vap[1]", "Rig_enth_mol_vap[1]", "Rig_dens_mol_liq2[1]", "Rig_enth_mol_liq2[1]",
                "Rig_entr_mol_vap[1]", "Rig_entr_mol_liq2[1]", "Rig_dens_mol_liq1[1]", "Rig_enth_mol_liq1[1]",
                "Rig_kvalues1[1_1]", "Rig_kvalues2[1]", "Rig_kvalues2[2]", "Rig_entr_mol_liq1[1]",
                "Rig_Equilibrium1a[1_1]", "Rig_Equilibrium2a"}));
  Inputs polymer = rigorous;
  polymer.sets = {{"FLASHBASIS", "ProcedurePV"}, {"POLYMERPROP", "Yes"}};
  // Under ProcedurePV with polymer properties, Enth_constraint comes after the Equilibrium5 to 8
  // group instead of fifth. The flash's outputs T, Y, X1, X2, LF2, HV, HL1 and HL2 give indexes 1
  // to 8.
  EXPECT_EQ(EntrRun(polymer).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "Entr_constraint", "EQ_Eqn4", "Equilibrium5[1]", "Equilibrium6[1]",
                "Equilibrium7[1]", "Equilibrium8", "Enth_constraint", "Proc_flashPVPol[1]", "Proc_flashPVPol[2_1]",
                "Proc_flashPVPol[3_1]", "Proc_flashPVPol[4_1]", "Proc_flashPVPol[5]", "Proc_flashPVPol[6]",
                "Proc_flashPVPol[7]", "Proc_flashPVPol[8]", "Proc_dens_mol_vap[1]", "Proc_dens_mol_liq2[1]",
                "Proc_mole_dens_liq1", "Proc_mole_dens_liq2", "Proc_MW_liq1[1]", "Proc_MW_vap[1]",
                "Proc_entr_mol_vap[1]", "Proc_entr_mol_liq2[1]", "EQ_Eqn90[1]", "EQ_Eqn91[1_1]", "EQ_Eqn92[1]",
                "EQ_Eqn92[2]", "EQ_Eqn93[1]"}));
}

// In every configuration: Entr_constraint in group 3 and EQ_Eqn4 in group 4
// before every statement of group 5; each phase entropy from one call where
// the branch states them (none under local properties); the entropy
// parameter handles in no statement.
TEST(Flash2WEntr, TheEntropyStatementsInEveryConfiguration) {
  using Tokens = std::vector<std::string>;
  for (int n : {0, 3})
    for (const Inputs& in : flashtest::FreeWaterMatrix(n, true)) {
      SCOPED_TRACE(flashtest::Describe(in));
      EntrRun run(in);
      const auto& equations = run.report.equations;
      // At least four equations are needed before the third and fourth are indexed.
      ASSERT_GE(equations.size(), 4u);
      EXPECT_EQ(equations[2].name, "Entr_constraint");
      EXPECT_EQ(equations[2].localGroup, 3);
      // Operators precede their operands. Evaluated in ThePolymerFormsOfTheEquilibrium, these
      // tokens give S − ((VF·SV + LF1·SL1) + LF2·SL2).
      EXPECT_EQ(equations[2].tokens,
                (Tokens{"op:20", "var:S", "op:19", "op:19", "op:21", "var:VF", "var:SV", "op:21", "var:LF1",
                        "var:SL1", "op:21", "var:LF2", "var:SL2"}));
      EXPECT_EQ(equations[3].name, "EQ_Eqn4");
      EXPECT_EQ(equations[3].localGroup, 4);
      EXPECT_EQ(equations[3].tokens, (Tokens{"op:20", "var:MWW", "var:MWL2"}));
      // Every equation after the first four must sit in group 5, whatever the option set.
      for (size_t k = 4; k < equations.size(); ++k) EXPECT_EQ(equations[k].localGroup, 5) << equations[k].name;
      // Entropies come from calls unless properties are Local and the basis is not a procedure
      // basis. Under a procedure basis, even Local mode keeps the entropy calls.
      const bool localEquations =
          std::string(run.flash->PROPMODE.v()) == "Local" &&
          std::string(run.flash->FLASHBASIS.v()).find("Procedure") == std::string::npos;
      // Counts each output element named SV, SL1 or SL2 across all calls of the run.
      std::map<std::string, int> yielding;
      for (const host::Report::ProcedureCall& c : run.report.procedureCalls) {
        for (const auto& a : c.arguments)
          for (const std::string& e : a.elements) {
            EXPECT_EQ(e.rfind("DSID_ENTR", 0), std::string::npos) << c.label;
            if (a.direction == "out" && (e == "SV" || e == "SL1" || e == "SL2")) ++yielding[e];
          }
        // Every entropy call is emitted, its arrays over no components of size 0.
        if (in.components.empty() && c.label.find("entr") != std::string::npos)
          for (const auto& a : c.arguments)
            if (!a.sizes.empty() && a.elements.empty()) {
              EXPECT_EQ(a.sizes, std::vector<int>{0}) << c.label;
            }
      }
      // For local equations no call may yield an entropy. Otherwise each of the three names must
      // come out of exactly one call.
      if (localEquations)
        EXPECT_TRUE(yielding.empty());
      else
        EXPECT_EQ(yielding, (std::map<std::string, int>{{"SL1", 1}, {"SL2", 1}, {"SV", 1}}));
      // Every run must pass without problems, and its non-zero count must equal its incidence
      // entries.
      EXPECT_EQ(host::PassProblems(run.session), std::vector<std::string>{});
      EXPECT_EQ(run.session.nonZeros(), run.session.incidenceEntries());
    }
}

// Every call site with its arguments, inputs -> outputs (tests/support/call_arguments.h).
const std::vector<flashtest::CallRow> kCallLines = {
    {88715896, "LF1, L1FACTOR -> ZFACTOR"},
    {88716504, "LF2, L2FACTOR -> ZFACTOR"},
    {88717056, "VF, VFACTOR -> ZFACTOR"},
    {88721088, "T, P, Y[c] -> RHOV"},
    {88722600, "X1[c] -> MWL1"},
    {88723096, "Y[c] -> MWV"},
    {88723784, "T, P, Y[c] -> HV"},
    {88724368, "T, P -> RHOL2"},
    {88724952, "T, P -> HL2"},
    {88725624, "T, P, Y[c] -> SV"},
    {88726280, "T, P -> SL2"},
    {88727104, "T, P, X1[c] -> RHOL1"},
    {88727800, "T, P, X1[c] -> HL1"},
    {88728528, "T, P, X1[c], Y[c] -> K1[c]"},
    {88729368, "T, P, X1[c], Y[c] -> K1W, K2W"},
    {88730040, "T, P, X1[c] -> SL1"},
    {88731016, "Y[c], X1[c], EFF1[c], T, P -> RESID[c]"},
    {88732560, "Y[c], X1[c], EFF1[c], YIN[c], T, P -> RESID[c]"},
    {88734352, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL1"},
    {88735288, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> HL1"},
    {88736272, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K1[c]"},
    {88737368, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K1W, K2W"},
    {88738280, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> SL1"},
    {88742304, "Y(i), X1(i), EFF1(i), 0.0, T, P, i, DSID, 1 -> RESID(i)"},
    {88744088, "Y(i), X1(i), EFF1(i), 0.0, YIN(i), T, P, i, DSID, 1 -> RESID(i)"},
    {88746824,
     "T, P, X1[c], Y[c], LF1, LF2, K1[c], K2W, HL1, HL2, HV, RHOML1, RHOML2, RHOL1, RHOL2, RHOV, MWL1, MWV "
     "-> DSID"},
    {88747576, "T, P, Y[c], DSID -> HV"},
    {88748248, "T, P, DSID -> RHOV"},
    {88748920, "T, X1[c], DSID, 1 -> HL1"},
    {88749528, "T, DSID, 1 -> RHOML1"},
    {88750104, "X1[c], DSID -> MWL1"},
    {88751184, "T, DSID -> HL2"},
    {88751840, "T, DSID -> RHOML2"},
    {88752872, "Y[c], DSID -> MWV"},
    {88753520, "T, P, DSID, 1 -> K1[c]"},
    {88754480, "T, P, DSID -> K2W"},
    {88755192, "LF1, L1FACTOR -> ZFACTOR"},
    {88755800, "LF2, L2FACTOR -> ZFACTOR"},
    {88756360, "VF, VFACTOR -> ZFACTOR"},
    {88758288, "P, H, Z[c], RIGOR -> T, VF, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88760000, "P, H, Z[c], ZMOMC, SFLOWC[s], SMOMC -> T, VF, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88762696, "P, VF, Z[c], RIGOR -> T, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88764320, "P, VF, Z[c], ZMOMC, SFLOWC[s], SMOMC -> T, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88767000, "T, VF, Z[c], RIGOR -> P, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88768632, "T, VF, Z[c], ZMOMC, SFLOWC[s], SMOMC -> P, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88771304, "T, P, Z[c], RIGOR -> Y[c], X1[c], X2[c], VF, LF2, HV, HL1, HL2"},
    {88772920, "T, P, Z[c], ZMOMC, SFLOWC[s], SMOMC -> Y[c], X1[c], X2[c], VF, LF2, HV, HL1, HL2"},
    {88773728, "T, P, Y[c] -> RHOV"},
    {88774312, "T, P -> RHOL2"},
    {88775872, "X1[c] -> MWL1"},
    {88776368, "Y[c] -> MWV"},
    {88777048, "T, P, Y[c] -> SV"},
    {88777632, "T, P -> SL2"},
    {88778456, "T, P, X1[c] -> RHOL1"},
    {88779208, "T, P, X1[c], Y[c] -> K1[c]"},
    {88780048, "T, P, X1[c], Y[c] -> K1W, K2W"},
    {88780720, "T, P, X1[c] -> SL1"},
    {88781736, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL1"},
    {88782704, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K1[c]"},
    {88783800, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K1W, K2W"},
    {88784712, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> SL1"},
};

// Every call of every choice has its site's arguments, element by element,
// and every explicit equation its residual's tokens: the entropy balance in
// group 3, the water's molar weight in 4, the flash's statements in 5.
TEST(Flash2WEntr, EveryCallAndEveryResidualAsWritten) {
  flashtest::ExpectEveryFreeWaterCallAndResidual<EntrRun>(
      kCallLines, true, {flashtest::FreeWaterResiduals(), flashtest::kEntropyType, 5});
}

// Two components, A and Water, with polymer properties. EQ_Eqn41 is written once per component,
// and EQ_Eqn42 once, for Water only, with the scalars EFF2 and K2W in place of array elements.
TEST(Flash2WEntr, ThePolymerFormsOfTheEquilibrium) {
  using Tokens = std::vector<std::string>;
  Inputs in;
  in.components = {"A", "Water"};
  in.sets = {{"POLYMERPROP", "Yes"}};
  EntrRun run(in);
  std::vector<std::pair<std::string, Tokens>> written;
  for (const host::Report::Equation& e : run.report.equations)
    if (e.name == "EQ_Eqn41" || e.name == "EQ_Eqn42") written.emplace_back(e.name, e.tokens);
  EXPECT_EQ(written, (std::vector<std::pair<std::string, Tokens>>{
                         {"EQ_Eqn41", {"op:20", "var:Y(\"A\")", "op:21", "op:21", "var:EFF1(\"A\")", "var:K1(\"A\")",
                                       "var:X1(\"A\")"}},
                         {"EQ_Eqn41", {"op:20", "var:Y(\"Water\")", "op:21", "op:21", "var:EFF1(\"Water\")",
                                       "var:K1(\"Water\")", "var:X1(\"Water\")"}},
                         {"EQ_Eqn42", {"op:20", "var:Y(\"Water\")", "op:21", "op:21", "var:EFF2", "var:K2W",
                                       "var:X2(\"Water\")"}}}));
  // The polymer entropy of the first liquid over the segments, none given.
  const host::Report::ProcedureCall* entropy = run.call("EQ_Eqn40");
  ASSERT_NE(entropy, nullptr);
  EXPECT_EQ(entropy->cls, "EQProc_PENTR_MOL_LIQP");
  using flashtest::In;
  using flashtest::Out;
  using flashtest::Over;
  EXPECT_EQ(flashtest::Arguments(*entropy),
            (std::vector<flashtest::Argument>{In("T"), In("P"), Over("in", "X1", {"A", "Water"}), In("ZMOMC"),
                                              Over("in", "SFLOWC", {}), In("SMOMC"), Out("SL1")}));
  // The water entropy call takes only T and P, with no compositions or polymer inputs.
  const host::Report::ProcedureCall* water = run.call("Rig_entr_mol_liq2");
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->cls, "EQProc_PENTR_MOL_WAT");
  EXPECT_EQ(flashtest::Arguments(*water), (std::vector<flashtest::Argument>{In("T"), In("P"), Out("SL2")}));

  // The mixture entropy at given values.
  host::Session& s = run.session;
  // Trace: VF·SV = 6, LF1·SL1 = 2 and LF2·SL2 = 1, so the residual is 10 − 9 = 1. Every value is
  // exact in binary, so the results compare exactly.
  for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{
           {"S", 10}, {"VF", 0.5}, {"SV", 12}, {"LF1", 0.25}, {"SL1", 8}, {"LF2", 0.25}, {"SL2", 4}})
    flashtest::Value(s, path, value);
  // EvaluateNamed evaluates the equation by name at the values just set. When ok is false, error
  // holds the text the ASSERT prints.
  const zrk::Evaluation mixture = flashtest::EvaluateNamed(s, "Entr_constraint");
  ASSERT_TRUE(mixture.ok) << mixture.error;
  EXPECT_EQ(mixture.value, 10 - ((0.5 * 12 + 0.25 * 8) + 0.25 * 4));
  // Derivatives follow the token order S, VF, SV, LF1, SL1, LF2, SL2. The first is 1 for S, and
  // each of the rest is the product partner negated, such as −SV = −12 for VF and −VF = −0.5 for
  // SV.
  EXPECT_EQ(mixture.derivatives, (std::vector<double>{1, -12, -0.5, -8, -0.25, -4, -0.25}));
}

// Fixture for evaluating residuals and Jacobian rows through the in-process test procedure
// libraries.
class Flash2WEntrNumbers : public testcalls::InProcessLibraries {};

TEST_F(Flash2WEntrNumbers, ResidualsAndJacobianRowsOfEachBasis) {
  flashtest::ExpectEachEvaluates<EntrRun>(flashtest::FreeWaterBases(true));
}

}  // namespace
