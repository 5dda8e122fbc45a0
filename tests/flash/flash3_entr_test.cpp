// The three-phase flash with entropy: its members and statements, and the
// three-phase flash's equations with the entropy statements added.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flash/props_flash3_entr.h"
#include "tests/flash/flash3_support.h"
#include "tests/procedures/test_calls.h"

namespace {

using flashtest::Inputs;
using flashtest::Statement;
using EntrRun = flashtest::FlashRun<EQ_PROPS_FLASH3_ENTR>;
using Tokens = std::vector<std::string>;

// The three component names, for tests that need real component elements so that argument arrays
// can be checked element by element.
const std::vector<std::string> kABC = {"A", "B", "C"};

// The 109 statements.
const std::vector<Statement> kStatements = {
    {1, "Phase_fractions", 1, nullptr, 0, false, 0, 0},
    {2, "Required_VF", 2, nullptr, 0, false, 0, 0},
    {3, "Entr_constraint", 3, nullptr, 0, false, 0, 0},
    {4, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {5, "Comp_constraint", 4, nullptr, 0, false, 0, 0},
    {6, "Equilibrium3", 4, nullptr, 0, false, 0, 0},
    {7, "Equilibrium4", 4, nullptr, 0, false, 0, 0},
    {8, "Equilibrium5", 4, "EQProc_PPHASEFAC", 20, false, 88379248, 0},
    {9, "Equilibrium6", 4, "EQProc_PPHASEFAC", 20, false, 88379856, 0},
    {10, "Equilibrium7", 4, "EQProc_PPHASEFAC", 20, false, 88380408, 0},
    {11, "Equilibrium8", 4, nullptr, 0, false, 0, 0},
    {12, "Equilibrium5", 4, nullptr, 0, false, 0, 0},
    {13, "Equilibrium6", 4, nullptr, 0, false, 0, 0},
    {14, "Equilibrium7", 4, nullptr, 0, false, 0, 0},
    {15, "Loc_flash3_par", 4, "EQProc_PFLASH3KC_PAR", 25, true, 88386352, 1},
    {16, "Loc_flash3_par", 4, "EQProc_PFLASH3KC_PAR", 25, true, 88388920, 1},
    {17, "EQ_Eqn17", 4, nullptr, 0, false, 0, 0},
    {18, "EQ_Eqn18", 4, nullptr, 0, false, 0, 0},
    {19, "Rig_enth_mol_vap", 4, "EQProc_PENTH_MOL_VAP", 0, true, 88390128, 0},
    {20, "Rig_entr_mol_vap", 4, "EQProc_PENTR_MOL_VAP", 0, true, 88390800, 0},
    {21, "Rig_dens_mol_vap", 4, "EQProc_PDENS_MOL_VAP", 0, true, 88391472, 0},
    {22, "Rig_mole_dens_liq1", 4, nullptr, 0, false, 0, 0},
    {23, "Rig_mole_dens_liq2", 4, nullptr, 0, false, 0, 0},
    {24, "Rig_MW_liq1", 4, "EQProc_PMOLWEIGHT", 0, true, 88392976, 0},
    {25, "Rig_MW_liq2", 4, "EQProc_PMOLWEIGHT", 0, true, 88393472, 0},
    {26, "Rig_MW_vap", 4, "EQProc_PMOLWEIGHT", 0, true, 88393968, 0},
    {27, "Rig_enth_mol_liq1", 4, "EQProc_PENTH_MOL_LIQ", 0, true, 88394864, 0},
    {28, "Rig_entr_mol_liq1", 4, "EQProc_PENTR_MOL_LIQ", 0, true, 88395560, 0},
    {29, "Rig_dens_mol_liq1", 4, "EQProc_PDENS_MOL_LIQ", 0, true, 88396240, 0},
    {30, "Rig_enth_mol_liq2", 4, "EQProc_PENTH_MOL_LIQ", 0, true, 88396912, 0},
    {31, "Rig_entr_mol_liq2", 4, "EQProc_PENTR_MOL_LIQ", 0, true, 88397584, 0},
    {32, "Rig_dens_mol_liq2", 4, "EQProc_PDENS_MOL_LIQ", 0, true, 88398232, 0},
    {33, "Rig_kvalues1", 4, "EQProc_PKVALUES", 0, true, 88398960, 0},
    {34, "Rig_kvalues2", 4, "EQProc_PKVALUES", 0, true, 88399704, 0},
    {35, "Rig_Equilibrium1a", 4, "EQProc_PYKX", 0, true, 88400896, 0},
    {36, "Rig_Equilibrium2a", 4, "EQProc_PYKX", 0, true, 88401928, 0},
    {37, "Rig_Equilibrium1b", 4, "EQProc_PYKX_MURPHREE", 0, true, 88403120, 0},
    {38, "Rig_Equilibrium2b", 4, "EQProc_PYKX_MURPHREE", 0, true, 88404248, 0},
    {39, "EQ_Eqn39", 4, "EQProc_PENTH_MOL_LIQP", 0, true, 88405328, 0},
    {40, "EQ_Eqn40", 4, "EQProc_PENTR_MOL_LIQP", 0, true, 88406264, 0},
    {41, "EQ_Eqn41", 4, "EQProc_PDENS_MOL_LIQP", 0, true, 88407176, 0},
    {42, "EQ_Eqn42", 4, "EQProc_PENTH_MOL_LIQP", 0, true, 88408088, 0},
    {43, "EQ_Eqn43", 4, "EQProc_PENTR_MOL_LIQP", 0, true, 88409000, 0},
    {44, "EQ_Eqn44", 4, "EQProc_PDENS_MOL_LIQP", 0, true, 88409888, 0},
    {45, "EQ_Eqn45", 4, "EQProc_PKVALUESP_MOL", 0, true, 88410872, 0},
    {46, "EQ_Eqn46", 4, "EQProc_PKVALUESP_MOL", 0, true, 88411872, 0},
    {47, "Rig_Equilibrium1a", 4, "EQProc_PYKXP", 0, true, 88413272, 0},
    {48, "Rig_Equilibrium2a", 4, "EQProc_PYKXP", 0, true, 88414552, 0},
    {49, "EQ_Eqn49", 4, nullptr, 0, false, 0, 0},
    {50, "EQ_Eqn50", 4, nullptr, 0, false, 0, 0},
    {51, "Loc_flash3_par", 4, "EQProc_PFLASH3KC_PAR", 25, true, 88419128, 1},
    {52, "Loc_flash3_par", 4, "EQProc_PFLASH3KC_PAR", 25, true, 88421696, 1},
    {53, "Loc_Equilibrium1a", 4, "EQProc_PYKXL", 0, true, 88423016, 0},
    {54, "Loc_Equilibrium2a", 4, "EQProc_PYKXL", 0, true, 88424064, 0},
    {55, "Loc_Equilibrium1b", 4, "EQProc_PYKX_MURPHREEL", 0, true, 88425384, 0},
    {56, "Loc_Equilibrium2b", 4, "EQProc_PYKX_MURPHREEL", 0, true, 88426504, 0},
    {57, "Loc_entr_liq1_par", 4, "EQProc_PLIQ_ENTR_PAR", 5, true, 88427232, 1},
    {58, "Loc_entr_liq2_par", 4, "EQProc_PLIQ_ENTR_PAR", 5, true, 88427912, 1},
    {59, "Loc_entr_vap_par", 4, "EQProc_PVAP_ENTR_PAR", 5, true, 88428592, 1},
    {60, "Loc_enth_mol_vap", 4, "EQProc_PENTH_MOL_VAPL", 0, false, 88429312, 0},
    {61, "Loc_entr_mol_vap", 4, "EQProc_PENTR_MOL_VAPL", 0, false, 88430096, 0},
    {62, "Loc_dens_mol_vap", 4, "EQProc_PDENS_MOL_VAPL", 0, false, 88430744, 0},
    {63, "Loc_enth_mol_liq1", 4, "EQProc_PENTH_MOL_LIQL", 0, false, 88431416, 0},
    {64, "Loc_entr_mol_liq1", 4, "EQProc_PENTR_MOL_LIQL", 0, false, 88432192, 0},
    {65, "Loc_dens_mass_liq1", 4, "EQProc_PDENS_MASS_LIQL", 0, false, 88432760, 0},
    {66, "Loc_MW_liq1", 4, "EQProc_PMOLWEIGHTL", 0, false, 88433336, 0},
    {67, "Loc_mole_dens_liq1", 4, nullptr, 0, false, 0, 0},
    {68, "Loc_enth_mol_liq2", 4, "EQProc_PENTH_MOL_LIQL", 0, false, 88434464, 0},
    {69, "Loc_entr_mol_liq2", 4, "EQProc_PENTR_MOL_LIQL", 0, false, 88435168, 0},
    {70, "Loc_dens_mass_liq2", 4, "EQProc_PDENS_MASS_LIQL", 0, false, 88435736, 0},
    {71, "Loc_MW_liq2", 4, "EQProc_PMOLWEIGHTL", 0, false, 88436312, 0},
    {72, "Loc_mole_dens_liq2", 4, nullptr, 0, false, 0, 0},
    {73, "Loc_MW_vap", 4, "EQProc_PMOLWEIGHTL", 0, false, 88437384, 0},
    {74, "Loc_kvalues1", 4, "EQProc_PKVALUESL", 0, false, 88438032, 0},
    {75, "Loc_kvalues2", 4, "EQProc_PKVALUESL", 0, false, 88438696, 0},
    {76, "Equilibrium5", 4, "EQProc_PPHASEFAC", 20, false, 88439424, 0},
    {77, "Equilibrium6", 4, "EQProc_PPHASEFAC", 20, false, 88440032, 0},
    {78, "Equilibrium7", 4, "EQProc_PPHASEFAC", 20, false, 88440584, 0},
    {79, "Equilibrium8", 4, nullptr, 0, false, 0, 0},
    {80, "Proc_flashPHKC", 4, "EQProc_PFLASH3PHKC", 100, true, 88442712, 0},
    {81, "Proc_flashPHPol", 4, "EQProc_PFLASH3PHP", 100, true, 88444400, 0},
    {82, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {83, "Proc_flashPVKC", 4, "EQProc_PFLASH3PVKC", 100, true, 88447304, 0},
    {84, "Proc_flashPVPol", 4, "EQProc_PFLASH3PVP", 100, true, 88448904, 0},
    {85, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {86, "Proc_flashTVKC", 4, "EQProc_PFLASH3TVKC", 100, true, 88451776, 0},
    {87, "Proc_flashTVPol", 4, "EQProc_PFLASH3TVP", 100, true, 88453376, 0},
    {88, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {89, "Proc_flashKC", 4, "EQProc_PFLASH3KC", 100, true, 88456248, 0},
    {90, "Proc_flashPol", 4, "EQProc_PFLASH3P_MOL", 100, true, 88457848, 0},
    {91, "Proc_dens_mol_liq1", 4, "EQProc_PDENS_MOL_LIQ", 0, true, 88458808, 0},
    {92, "Proc_kvalues1", 4, "EQProc_PKVALUES", 0, true, 88459560, 0},
    {93, "Proc_entr_mol_liq1", 4, "EQProc_PENTR_MOL_LIQ", 0, true, 88460248, 0},
    {94, "Proc_dens_mol_liq2", 4, "EQProc_PDENS_MOL_LIQ", 0, true, 88460920, 0},
    {95, "Proc_kvalues2", 4, "EQProc_PKVALUES", 0, true, 88461648, 0},
    {96, "Proc_entr_mol_liq2", 4, "EQProc_PENTR_MOL_LIQ", 0, true, 88462352, 0},
    {97, "EQ_Eqn97", 4, "EQProc_PDENS_MOL_LIQP", 0, true, 88463368, 0},
    {98, "EQ_Eqn98", 4, "EQProc_PKVALUESP_MOL", 0, true, 88464376, 0},
    {99, "EQ_Eqn99", 4, "EQProc_PENTR_MOL_LIQP", 0, true, 88465304, 0},
    {100, "EQ_Eqn100", 4, "EQProc_PDENS_MOL_LIQP", 0, true, 88466216, 0},
    {101, "EQ_Eqn101", 4, "EQProc_PKVALUESP_MOL", 0, true, 88467200, 0},
    {102, "EQ_Eqn102", 4, "EQProc_PENTR_MOL_LIQP", 0, true, 88468144, 0},
    {103, "Proc_dens_mol_vap", 4, "EQProc_PDENS_MOL_VAP", 0, true, 88468816, 0},
    {104, "Proc_mole_dens_liq1", 4, nullptr, 0, false, 0, 0},
    {105, "Proc_mole_dens_liq2", 4, nullptr, 0, false, 0, 0},
    {106, "Proc_entr_mol_vap", 4, "EQProc_PENTR_MOL_VAP", 0, true, 88470480, 0},
    {107, "Proc_MW_liq1", 4, "EQProc_PMOLWEIGHT", 0, true, 88470976, 0},
    {108, "Proc_MW_liq2", 4, "EQProc_PMOLWEIGHT", 0, true, 88471472, 0},
    {109, "Proc_MW_vap", 4, "EQProc_PMOLWEIGHT", 0, true, 88471968, 0},
};

// Checks four things: the member list with descriptions, the container identity, the order in
// which arrays are dimensioned, and a few figures from the model loaded through a separate library
// session.
TEST(Flash3Entr, MembersInTheirOrder) {
  EntrRun run;
  // Pairs of path and optional description, so a member with no description compares equal to an
  // empty optional rather than to an empty string.
  std::vector<std::pair<std::string, std::optional<std::string>>> members;
  // Element members are skipped, so only the model's own declared members, in declaration order,
  // enter the comparison.
  for (const host::Report::Member& m : run.report.members)
    if (m.kind != "element") members.emplace_back(m.path, m.description);
  // Stands for members that carry no description, such as RIGOR and the state variables.
  const std::optional<std::string> none;
  std::vector<std::pair<std::string, std::optional<std::string>>> expected = {
      {"GLOBALFLASHBASIS", "Global flash calculation method"},
      {"GLOBALFLASHSMOOTHTOL", "Global tolerance for SmoothEquation flash"},
      {"GLOBALLLSTABILITYCHECK", "Check for liquid-liquid stability - requires tearing = Update"},
      {"GLOBALPROPDAMPING", "Flag for damping local property coefficients"},
      {"GLOBALPROPMODE", "Global property mode"},
      {"P_MAX", "Pressure upper limit (bar)"},
      {"P_MIN", "Pressure lower limit (bar)"},
      {"T_MAX", "Temperature upper limit (C)"},
      {"T_MIN", "Temperature lower limit (C)"},
      {"PROPMODE", "Property calculation method"},
      {"EFFTYPE", "Efficiency type"},
      {"FLASHBASIS", "Basis for solving flash"},
      {"RIGOR", none},
      {"PROPDAMPING", "Local property damping flag"},
      {"FLASHSMOOTHTOL", "Tolerance for SmoothEquation Flash"},
      {"LLSTABILITYCHECK", "Check for liquid-liquid stability"},
      {"KEYCOMPS", "Key components"},
      {"EQ_KEYCOMPSA_SET1", none},
      {"KEYCOMPSA", none},
      {"LIQIDMETHOD", "Liquid phase identification method"},
      {"VALIDPHASES", none}};
  // The 24 state and property variables, none of which has a description; order matters because
  // the comparison with members is positional.
  for (const char* name : {"T", "P", "X1", "X2", "Y", "Z", "LF1", "LF2", "VF", "VFR", "S", "SL1", "SL2", "SV", "H",
                           "HL1", "HL2", "HV", "RHOL1", "RHOL2", "RHOV", "MWL1", "MWL2", "MWV"})
    expected.emplace_back(name, none);
  // EFF1 and EFF2 are the only ones among the later members that carry descriptions, so they are
  // appended one by one between the two loops.
  expected.emplace_back("EFF1", "Liquid 1 component efficiency");
  expected.emplace_back("EFF2", "Liquid 2 component efficiency");
  // The remaining 21 undescribed members, including the three DSID_ENTR handles and the polymer
  // inputs, in declaration order.
  for (const char* name : {"YIN", "RESID", "K1", "K2", "RHOML1", "RHOML2", "LOCK1", "LOCK2", "VFACTOR", "L1FACTOR",
                           "L2FACTOR", "ZFACTOR", "DSID", "DSID_ENTR_VAP", "DSID_ENTR_LIQ1", "DSID_ENTR_LIQ2",
                           "POLYMERPROP", "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"})
    expected.emplace_back(name, none);
  // Guards the hand-built list itself: 21 settings + 24 variables + 2 efficiencies + 21 more = 68,
  // so a dropped or doubled name fails here before the long comparison.
  ASSERT_EQ(expected.size(), 68u);
  EXPECT_EQ(members, expected);
  EXPECT_STREQ(EQ_PROPS_FLASH3_ENTR::EQ_ContainerId(), "Model PROPS_FLASH3_ENTR\tV7.3");
  EXPECT_STREQ(run.flash->EQ_DefaultDESCRIPTION(), "Model PROPS_FLASH3_ENTR\tV7.3");
  // The lower-case model name still matches, so the derivation check ignores case in the name; the
  // two sister models below must not match.
  EXPECT_TRUE(run.flash->ContainerDerivesFrom("model props_flash3_entr\tV7.3"));
  EXPECT_FALSE(run.flash->ContainerDerivesFrom("Model PROPS_FLASH3\tV7.3"));
  EXPECT_FALSE(run.flash->ContainerDerivesFrom("Model PROPS_FLASH2_ENTR\tV7.3"));

  std::vector<std::string> order;
  // Walks every dimensioning record of the session and keeps the first twelve whose array belongs
  // to this flash, giving the order in which its arrays were sized.
  for (const zrk::DimRecord& d : run.session.recorder().dims)
    if (d.array->Owner() == run.flash && order.size() < 12) order.push_back(d.array->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"KEYCOMPSA", "X1", "X2", "Y", "Z", "EFF1", "EFF2", "YIN", "RESID", "K1",
                                             "K2", "SFLOWC"}));

  // Sets values so that Y sums to 0.25+0.25+0.5 = 1.0, X1 to 0.5+0.125+0.125 = 0.75 and X2 to
  // 0+0.5+0 = 0.5; the four expected values below are compared against these sums.
  for (const char* c : {"A", "B", "C"}) {
    run.flash->Y(c).SetCurrentValue(c[0] == 'C' ? 0.5 : 0.25);
    run.flash->X1(c).SetCurrentValue(c[0] == 'A' ? 0.5 : 0.125);
    run.flash->X2(c).SetCurrentValue(c[0] == 'B' ? 0.5 : 0.0);
  }
  EXPECT_EQ(run.flash->Sigma88377320(), 1.0);
  EXPECT_EQ(run.flash->Sigma88378080(), 1.0);
  EXPECT_EQ(run.flash->Sigma88377664(), 0.75);
  EXPECT_EQ(run.flash->Sigma88378424(), 0.5);

  // A second, independent session built from the loaded library by model name. The library must
  // load, and creation and driving must succeed, before its report and exported data are read.
  host::ModelLibrary library;
  ASSERT_TRUE(library.ok()) << library.error();
  host::Session session;
  ASSERT_TRUE(session.Create(library, "PROPS_FLASH3_ENTR"));
  ASSERT_TRUE(session.Drive());
  EXPECT_EQ(host::MakeReport(session).containers.at(0).localEqnCount, 27);
  // Reads the exported Jacobian data block as ints. Its first entry is checked against a fixed
  // count, and a null symbol stops the test before that read.
  const int* data = static_cast<const int*>(library.Symbol("_JacDataPROPS_FLASH3_ENTR"));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data[0], 220);
}

// Turns each recorded assignment into one comparable line, "number target[.attribute] kind value",
// with the attribute part left out when it is empty; for example, the VFR upper bound becomes "30
// VFR.UPPER int 1001".
std::vector<std::string> Recorded(const host::Report& report) {
  std::vector<std::string> out;
  for (const host::Report::Assignment& a : report.assignments)
    out.push_back(std::to_string(a.number) + " " + a.target + (a.attribute.empty() ? "" : "." + a.attribute) + " " +
                  a.kind + " " + a.value);
  return out;
}

// The three-phase flash's statements, number for number; the entropies and
// their handles get none.
// Each member's class: the three-phase flash's and the entropies with
// their parameter handles.
TEST(Flash3Entr, EachMemberHasItsClass) {
  EntrRun run;
  flashtest::ExpectMemberClasses(
      run.report, "", flashtest::Join({flashtest::ThreePhaseMemberClasses(), flashtest::EntropyClasses("LIQ2")}));
}

TEST(Flash3Entr, Statements) {
  // Three configurations: the defaults, polymer with a local global mode, and reordered key
  // components. In each one the entropy flash must record exactly the assignments of the plain
  // three-phase flash.
  for (const auto& sets : std::vector<std::vector<std::pair<std::string, std::string>>>{
           {}, {{"POLYMERPROP", "yes"}, {"GLOBALPROPMODE", "Local"}}, {{"KEYCOMPS", "B,A"}}}) {
    Inputs in;
    in.sets = sets;
    SCOPED_TRACE(flashtest::Describe(in));
    EntrRun run(in);
    flashtest::Flash3Run sister(in);
    EXPECT_EQ(Recorded(run.report), Recorded(sister.report));
    // Makes sure the equality above is not met by two empty lists.
    ASSERT_FALSE(Recorded(run.report).empty());
  }
  EntrRun run;
  const std::vector<std::string> recorded = Recorded(run.report);
  // Spot checks on the default run, with each row in the exact format produced by Recorded; X2 of
  // B, for example, is recorded as one third.
  for (const char* row : {"3 GLOBALLLSTABILITYCHECK text \"On\"", "14 RIGOR text \"FULL\"",
                          "20 VALIDPHASES text \"Vapor-Liquid-Liquid\"", "26 X2(\"B\") double 0.3333333333333333",
                          "30 VFR.UPPER int 1001", "34 EFF2(\"C\") double 1.0", "37 POLYMERPROP text \"No\""})
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), row), recorded.end()) << row;
  // Pulls the target out of each row, the text between the first and second spaces. For "26
  // X2(\"B\") double 0.33…" that is X2("B"). It then checks that no row assigns S, SV, any SL
  // member or any DSID handle.
  for (const std::string& row : recorded) {
    const size_t from = row.find(' ') + 1;
    const std::string target = row.substr(from, row.find(' ', from) - from);
    EXPECT_TRUE(target != "S" && target.rfind("SL", 0) != 0 && target != "SV" && target.rfind("DSID", 0) != 0)
        << row;
  }
  // 35 statements (no key component for 19, no polymer for 38) and the
  // index set twice, the ten loops over {A, B, C} with two more rows each.
  EXPECT_EQ(recorded.size(), 35u + 2 + 10 * 2);
  // Since no statement assigns SV or the entropy handles (checked just above), these values are
  // the ones the model holds before solving.
  EXPECT_EQ(run.flash->SV.v(), 0.0);
  EXPECT_EQ(run.flash->DSID_ENTR_LIQ2.v(), 1.0);
}

// Checks the model's own equation count and explicit non-zero count for each setting choice, at 0,
// 1 and 3 components, against a constant part plus a part that grows with the component count.
TEST(Flash3Entr, OwnEquationCountsPerChoice) {
  // One setting choice: equations grow by 5 per component and non-zeros by nonZerosPerComponent
  // per component. For example, "polymer, Murphree" at 3 components expects 26+15 = 41 equations
  // and 35+25·3 = 110 non-zeros.
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> sets;
    int equations, nonZeros;  // plus 5n, and nonZerosPerComponent * n
    int nonZerosPerComponent;
  };
  const std::vector<Case> cases = {
      {"equation basis, rigorous, stability check", {}, 27, 33, 11},
      {"polymer, Murphree", {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}}, 26, 35, 25},
      {"polymer", {{"POLYMERPROP", "Yes"}}, 26, 35, 11},
      {"no stability check", {{"LLSTABILITYCHECK", "Off"}}, 26, 35, 11},
      {"smoothed, no stability check, Murphree",
       {{"FLASHBASIS", "SmoothEquation"}, {"LLSTABILITYCHECK", "Off"}, {"EFFTYPE", "Murphree"}}, 25, 52, 11},
      {"smoothed, local", {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}}, 29, 50, 11},
      {"local, Murphree, polymer",
       {{"PROPMODE", "Local"}, {"EFFTYPE", "Murphree"}, {"POLYMERPROP", "Yes"}, {"PROPDAMPING", "On"}}, 30, 33, 11},
      {"lower-case basis", {{"FLASHBASIS", "equation"}}, 27, 33, 11},
      {"procedure", {{"FLASHBASIS", "Procedure"}}, 24, 29, 0},
      {"PH, polymer", {{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}}, 24, 22, 0},
      {"PV, local", {{"FLASHBASIS", "ProcedurePV"}, {"PROPMODE", "Local"}}, 24, 29, 0},
      {"TV, polymer, Murphree", {{"FLASHBASIS", "ProcedureTV"}, {"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}}, 24,
       29, 0},
  };
  // Twelve cases, each run at 0, 1 and 3 components, so the constant part is checked directly at n
  // = 0 and the slope is checked at two other points.
  for (const Case& c : cases)
    for (int n : {0, 1, 3}) {
      Inputs in;
      in.components = flashtest::Components(n);
      in.sets = c.sets;
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(n) + " components");
      EntrRun run(in);
      EXPECT_EQ(run.ownEquations(), c.equations + 5 * n);
      EXPECT_EQ(run.explicitNonZeros(), c.nonZeros + c.nonZerosPerComponent * n);
    }
  // FLASHBASIS is set from outside to a value that matches none of the listed bases. Equations
  // then grow by only 2 per component (24 at n = 3), and the non-zeros stay at 22 whatever n is.
  for (int n : {0, 1, 3}) {
    Inputs in;
    in.components = flashtest::Components(n);
    in.outsideMember = "FLASHBASIS";
    in.outsideText = "Other";
    EntrRun run(in);
    EXPECT_EQ(run.ownEquations(), 18 + 2 * n);
    EXPECT_EQ(run.explicitNonZeros(), 22);
  }
}

// Every procedure call over the three-phase settings matrix must match a row of kStatements. Rows
// 53 to 56 are passed separately to the check. Every table row must be hit at least once across
// the whole matrix.
TEST(Flash3Entr, EveryRecordedStatementIsInTheTable) {
  flashtest::StatementsSeen seen;
  std::set<int> ids;
  for (const Inputs& in : flashtest::ThreePhaseMatrix(3, true)) {
    SCOPED_TRACE(flashtest::Describe(in));
    EntrRun run(in);
    flashtest::CheckAgainstTable(run, kStatements, {53, 54, 55, 56}, seen);
    // Gathers each call id used by the entropy flash, to be compared against the plain flash
    // below.
    for (const host::Report::ProcedureCall& c : run.report.procedureCalls) ids.insert(c.callId);
  }
  flashtest::ExpectAllSeen(kStatements, seen);
  // None of its ids is the three-phase flash's.
  for (const Inputs& in : flashtest::ThreePhaseMatrix(1, true)) {
    flashtest::Flash3Run sister(in);
    for (const host::Report::ProcedureCall& c : sister.report.procedureCalls) EXPECT_EQ(ids.count(c.callId), 0u);
  }
}

// Checks the exact equation names, bracketed indices included, for three configurations at one
// component. A missing, extra or reordered equation changes the list.
TEST(Flash3Entr, EquationNamesInOrder) {
  Inputs rigorous;
  rigorous.components = {"A"};
  EXPECT_EQ(EntrRun(rigorous).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "Entr_constraint", "Enth_constraint", "Comp_constraint",
                "Equilibrium3", "Equilibrium4", "Equilibrium5[1]", "Equilibrium6[1]", "Equilibrium7[1]",
                "Equilibrium8", "Loc_flash3_par[1]", "Loc_flash3_par[2]", "Loc_flash3_par[3]",
                "Rig_enth_mol_vap[1]", "Rig_entr_mol_vap[1]", "Rig_dens_mol_vap[1]", "Rig_mole_dens_liq1",
                "Rig_mole_dens_liq2", "Rig_MW_liq1[1]", "Rig_MW_liq2[1]", "Rig_MW_vap[1]", "Rig_enth_mol_liq1[1]",
                "Rig_entr_mol_liq1[1]", "Rig_dens_mol_liq1[1]", "Rig_enth_mol_liq2[1]", "Rig_entr_mol_liq2[1]",
                "Rig_dens_mol_liq2[1]", "Rig_kvalues1[1_1]", "Rig_kvalues2[1_1]", "Rig_Equilibrium1a[1_1]",
                "Rig_Equilibrium2a[1_1]"}));
  // With a local mode and the smoothed basis, Equilibrium5 to Equilibrium7 lose their index,
  // Equilibrium8 is absent, and the Loc_ entropy-parameter equations come right after the two
  // local equilibrium rows.
  Inputs local;
  local.components = {"A"};
  local.sets = {{"PROPMODE", "Local"}, {"FLASHBASIS", "SmoothEquation"}};
  EXPECT_EQ(EntrRun(local).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "Entr_constraint", "Enth_constraint", "Comp_constraint",
                "Equilibrium3", "Equilibrium4", "Equilibrium5", "Equilibrium6", "Equilibrium7", "Loc_flash3_par[1]",
                "Loc_flash3_par[2]", "Loc_flash3_par[3]", "Loc_Equilibrium1a[1]", "Loc_Equilibrium2a[1]",
                "Loc_entr_liq1_par[1]", "Loc_entr_liq2_par[1]", "Loc_entr_vap_par[1]", "Loc_enth_mol_vap[1]",
                "Loc_entr_mol_vap[1]", "Loc_dens_mol_vap[1]", "Loc_enth_mol_liq1[1]", "Loc_entr_mol_liq1[1]",
                "Loc_dens_mass_liq1[1]", "Loc_MW_liq1[1]", "Loc_mole_dens_liq1", "Loc_enth_mol_liq2[1]",
                "Loc_entr_mol_liq2[1]", "Loc_dens_mass_liq2[1]", "Loc_MW_liq2[1]", "Loc_mole_dens_liq2",
                "Loc_MW_vap[1]", "Loc_kvalues1[1_1]", "Loc_kvalues2[1_1]"}));
  // Procedure basis with polymer: Enth_constraint moves after Equilibrium8, and the flash
  // procedure supplies eight indexed rows followed by the polymer EQ_Eqn97 to EQ_Eqn102 rows.
  Inputs polymer = rigorous;
  polymer.sets = {{"FLASHBASIS", "Procedure"}, {"POLYMERPROP", "Yes"}};
  EXPECT_EQ(EntrRun(polymer).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "Entr_constraint", "Equilibrium5[1]", "Equilibrium6[1]",
                "Equilibrium7[1]", "Equilibrium8", "Enth_constraint", "Proc_flashPol[1_1]", "Proc_flashPol[2_1]",
                "Proc_flashPol[3_1]", "Proc_flashPol[4]", "Proc_flashPol[5]", "Proc_flashPol[6]",
                "Proc_flashPol[7]", "Proc_flashPol[8]", "EQ_Eqn97[1]", "EQ_Eqn98[1_1]", "EQ_Eqn99[1]",
                "EQ_Eqn100[1]", "EQ_Eqn101[1_1]", "EQ_Eqn102[1]", "Proc_dens_mol_vap[1]", "Proc_mole_dens_liq1",
                "Proc_mole_dens_liq2", "Proc_entr_mol_vap[1]", "Proc_MW_liq1[1]", "Proc_MW_liq2[1]",
                "Proc_MW_vap[1]"}));
}

// In every configuration: Entr_constraint in group 3 before every statement
// of group 4; each phase entropy from exactly one call; the entropy
// parameter handles only under local equation bases.
TEST(Flash3Entr, TheEntropyStatementsInEveryConfiguration) {
  // Covers the whole three-phase settings matrix at 0 and 3 components, so each check below also
  // holds when the component arrays are empty.
  for (int n : {0, 3})
    for (const Inputs& in : flashtest::ThreePhaseMatrix(n, true)) {
      SCOPED_TRACE(flashtest::Describe(in));
      EntrRun run(in);
      const auto& equations = run.report.equations;
      // At least four equations must exist, so that index 2 and the loop starting at 3 are valid.
      ASSERT_GE(equations.size(), 4u);
      EXPECT_EQ(equations[2].name, "Entr_constraint");
      EXPECT_EQ(equations[2].localGroup, 3);
      // The token row of the mixture entropy constraint over S, VF, SV, LF1, SL1, LF2 and SL2. It
      // is the same equation whose value and derivatives are checked in TheEntropyCallsAsDeclared.
      EXPECT_EQ(equations[2].tokens,
                (Tokens{"op:20", "var:S", "op:19", "op:19", "op:21", "var:VF", "var:SV", "op:21", "var:LF1",
                        "var:SL1", "op:21", "var:LF2", "var:SL2"}));
      for (size_t k = 3; k < equations.size(); ++k) EXPECT_EQ(equations[k].localGroup, 4) << equations[k].name;
      // Handles are expected only when the property mode is Local and the basis name contains no
      // "Procedure", which means Equation or SmoothEquation.
      const bool localEquations =
          std::string(run.flash->PROPMODE.v()) == "Local" &&
          std::string(run.flash->FLASHBASIS.v()).find("Procedure") == std::string::npos;
      std::map<std::string, int> yielding;
      bool handles = false;
      // Scans every argument element of every call, noting any DSID_ENTR handle and counting each
      // output that yields SV, SL1 or SL2.
      for (const host::Report::ProcedureCall& c : run.report.procedureCalls) {
        for (const auto& a : c.arguments)
          for (const std::string& e : a.elements) {
            if (e.rfind("DSID_ENTR", 0) == 0) handles = true;
            if (a.direction == "out" && (e == "SV" || e == "SL1" || e == "SL2")) ++yielding[e];
          }
        // Every entropy call is emitted, its arrays over no components of size 0.
        if (in.components.empty() && c.label.find("entr") != std::string::npos)
          for (const auto& a : c.arguments)
            if (!a.sizes.empty() && a.elements.empty()) {
              EXPECT_EQ(a.sizes, std::vector<int>{0}) << c.label;
            }
      }
      EXPECT_EQ(handles, localEquations);
      // Each phase entropy is produced by exactly one call: a count of 0 means it is never
      // computed, and a count of 2 means two calls write it.
      EXPECT_EQ(yielding, (std::map<std::string, int>{{"SL1", 1}, {"SL2", 1}, {"SV", 1}}));
      // The session's passes report no problems, and the counted non-zeros equal the incidence
      // entries.
      EXPECT_EQ(host::PassProblems(run.session), std::vector<std::string>{});
      EXPECT_EQ(run.session.nonZeros(), run.session.incidenceEntries());
      flashtest::ExpectThePassesAgree(run);
    }
}

// Every call site with its arguments, inputs -> outputs (tests/support/call_arguments.h).
const std::vector<flashtest::CallRow> kCallLines = {
    {88379248, "LF1, L1FACTOR -> ZFACTOR"},
    {88379856, "LF2, L2FACTOR -> ZFACTOR"},
    {88380408, "VF, VFACTOR -> ZFACTOR"},
    {88386352, flashtest::FlashParameterLine("0")},
    {88388920, flashtest::FlashParameterLine("1")},
    {88390128, "T, P, Y[c] -> HV"},
    {88390800, "T, P, Y[c] -> SV"},
    {88391472, "T, P, Y[c] -> RHOV"},
    {88392976, "X1[c] -> MWL1"},
    {88393472, "X2[c] -> MWL2"},
    {88393968, "Y[c] -> MWV"},
    {88394864, "T, P, X1[c] -> HL1"},
    {88395560, "T, P, X1[c] -> SL1"},
    {88396240, "T, P, X1[c] -> RHOL1"},
    {88396912, "T, P, X2[c] -> HL2"},
    {88397584, "T, P, X2[c] -> SL2"},
    {88398232, "T, P, X2[c] -> RHOL2"},
    {88398960, "T, P, X1[c], Y[c] -> K1[c]"},
    {88399704, "T, P, X2[c], Y[c] -> K2[c]"},
    {88400896, "Y[c], X1[c], EFF1[c], LOCK1, T, P, VALIDPHASES -> RESID[c]"},
    {88401928, "Y[c], X2[c], EFF2[c], LOCK2, T, P, VALIDPHASES -> RESID[c]"},
    {88403120, "Y[c], X1[c], EFF1[c], LOCK1, YIN[c], T, P, VALIDPHASES -> RESID[c]"},
    {88404248, "Y[c], X2[c], EFF2[c], LOCK2, YIN[c], T, P, VALIDPHASES -> RESID[c]"},
    {88405328, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> HL1"},
    {88406264, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> SL1"},
    {88407176, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL1"},
    {88408088, "T, P, X2[c], ZMOMC, SFLOWC[s], SMOMC -> HL2"},
    {88409000, "T, P, X2[c], ZMOMC, SFLOWC[s], SMOMC -> SL2"},
    {88409888, "T, P, X2[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL2"},
    {88410872, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K1[c]"},
    {88411872, "T, P, X2[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K2[c]"},
    {88413272, "Y[c], X1[c], EFF1[c], LOCK1, T, P, ZMOMC, SFLOWC[s], SMOMC, VALIDPHASES -> RESID[c]"},
    {88414552, "Y[c], X2[c], EFF2[c], LOCK2, T, P, ZMOMC, SFLOWC[s], SMOMC, VALIDPHASES -> RESID[c]"},
    {88419128, flashtest::FlashParameterLine("0")},
    {88421696, flashtest::FlashParameterLine("1")},
    {88423016, "Y(i), X1(i), EFF1(i), LOCK1, T, P, i, DSID, 1 -> RESID(i)"},
    {88424064, "Y(i), X2(i), EFF2(i), LOCK2, T, P, i, DSID, 2 -> RESID(i)"},
    {88425384, "Y(i), X1(i), EFF1(i), LOCK1, YIN(i), T, P, i, DSID, 1 -> RESID(i)"},
    {88426504, "Y(i), X2(i), EFF2(i), LOCK2, YIN(i), T, P, i, DSID, 2 -> RESID(i)"},
    {88427232, "T, P, X1[c] -> DSID_ENTR_LIQ1"},
    {88427912, "T, P, X2[c] -> DSID_ENTR_LIQ2"},
    {88428592, "T, P, Y[c] -> DSID_ENTR_VAP"},
    {88429312, "T, P, Y[c], DSID -> HV"},
    {88430096, "T, P, Y[c], DSID_ENTR_VAP -> SV"},
    {88430744, "T, P, DSID -> RHOV"},
    {88431416, "T, X1[c], DSID, 1 -> HL1"},
    {88432192, "T, X1[c], DSID_ENTR_LIQ1 -> SL1"},
    {88432760, "T, DSID, 1 -> RHOML1"},
    {88433336, "X1[c], DSID -> MWL1"},
    {88434464, "T, X2[c], DSID, 2 -> HL2"},
    {88435168, "T, X2[c], DSID_ENTR_LIQ2 -> SL2"},
    {88435736, "T, DSID, 2 -> RHOML2"},
    {88436312, "X2[c], DSID -> MWL2"},
    {88437384, "Y[c], DSID -> MWV"},
    {88438032, "T, P, DSID, 1 -> K1[c]"},
    {88438696, "T, P, DSID, 2 -> K2[c]"},
    {88439424, "LF1, L1FACTOR -> ZFACTOR"},
    {88440032, "LF2, L2FACTOR -> ZFACTOR"},
    {88440584, "VF, VFACTOR -> ZFACTOR"},
    {88442712, "P, H, Z[c], RIGOR, LIQIDMETHOD, KEYCOMPSA[k] -> T, VF, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88444400, "P, H, Z[c], ZMOMC, SFLOWC[s], SMOMC -> T, VF, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88447304, "P, VF, Z[c], RIGOR, LIQIDMETHOD, KEYCOMPSA[k] -> T, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88448904, "P, VF, Z[c], ZMOMC, SFLOWC[s], SMOMC -> T, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88451776, "T, VF, Z[c], RIGOR, LIQIDMETHOD, KEYCOMPSA[k] -> P, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88453376, "T, VF, Z[c], ZMOMC, SFLOWC[s], SMOMC -> P, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88456248, "T, P, Z[c], RIGOR, LIQIDMETHOD, KEYCOMPSA[k] -> Y[c], X1[c], X2[c], VF, LF2, HV, HL1, HL2"},
    {88457848, "T, P, Z[c], ZMOMC, SFLOWC[s], SMOMC -> Y[c], X1[c], X2[c], VF, LF2, HV, HL1, HL2"},
    {88458808, "T, P, X1[c] -> RHOL1"},
    {88459560, "T, P, X1[c], Y[c] -> K1[c]"},
    {88460248, "T, P, X1[c] -> SL1"},
    {88460920, "T, P, X2[c] -> RHOL2"},
    {88461648, "T, P, X2[c], Y[c] -> K2[c]"},
    {88462352, "T, P, X2[c] -> SL2"},
    {88463368, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL1"},
    {88464376, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K1[c]"},
    {88465304, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> SL1"},
    {88466216, "T, P, X2[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL2"},
    {88467200, "T, P, X2[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K2[c]"},
    {88468144, "T, P, X2[c], ZMOMC, SFLOWC[s], SMOMC -> SL2"},
    {88468816, "T, P, Y[c] -> RHOV"},
    {88470480, "T, P, Y[c] -> SV"},
    {88470976, "X1[c] -> MWL1"},
    {88471472, "X2[c] -> MWL2"},
    {88471968, "Y[c] -> MWV"},
};

// Every call of every choice has its site's arguments, element by element,
// and every explicit equation the tokens of its row.
TEST(Flash3Entr, EveryCallAndEquationOfEveryChoice) {
  // The two true flags are passed on to the shared check, which walks every choice, matches each
  // call against its kCallLines row and checks every explicit equation against its tokens.
  flashtest::ExpectEveryCallAndEquationAsItsRow<EntrRun>(kCallLines, true, true);
}

TEST(Flash3Entr, TheEntropyCallsAsDeclared) {
  using flashtest::Arguments;
  using flashtest::In;
  using flashtest::Out;
  using flashtest::Over;
  // Local property mode with three components, so that the entropy-parameter calls and the local
  // entropy calls are emitted with A, B and C elements.
  Inputs in;
  in.components = kABC;
  in.sets = {{"PROPMODE", "Local"}};
  EntrRun local(in);
  // The expected class, mode and flag of a call, which match the third to fifth columns of that
  // label's row in kStatements, plus its arguments in order and with their directions.
  struct Case {
    const char* label;
    const char* cls;
    int mode, flag;
    std::vector<flashtest::Argument> arguments;
  };
  // The vapour entropy takes T and P, while the local liquid entropy takes T but no P; each reads
  // its own DSID_ENTR handle, which the matching _par call writes.
  const std::vector<Case> cases = {
      {"Loc_entr_liq2_par", "EQProc_PLIQ_ENTR_PAR", 5, 1,
       {In("T"), In("P"), Over("in", "X2", kABC), Out("DSID_ENTR_LIQ2")}},
      {"Loc_entr_vap_par", "EQProc_PVAP_ENTR_PAR", 5, 1, {In("T"), In("P"), Over("in", "Y", kABC), Out("DSID_ENTR_VAP")}},
      {"Loc_entr_mol_vap", "EQProc_PENTR_MOL_VAPL", 0, 0,
       {In("T"), In("P"), Over("in", "Y", kABC), In("DSID_ENTR_VAP"), Out("SV")}},
      {"Loc_entr_mol_liq1", "EQProc_PENTR_MOL_LIQL", 0, 0,
       {In("T"), Over("in", "X1", kABC), In("DSID_ENTR_LIQ1"), Out("SL1")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Looks up the emitted call by label; a null result means the call was not emitted, and the
    // ASSERT stops before it is used.
    const host::Report::ProcedureCall* call = local.call(c.label);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->cls, c.cls);
    EXPECT_EQ(call->mode, c.mode);
    EXPECT_EQ(call->flag, c.flag);
    EXPECT_EQ(Arguments(*call), c.arguments);
  }
  // The polymer liquid entropies over the segments, none given.
  Inputs polymer;
  polymer.components = kABC;
  polymer.sets = {{"POLYMERPROP", "Yes"}};
  EntrRun run(polymer);
  // The two polymer liquid entropies, EQ_Eqn40 for liquid 1 and EQ_Eqn43 for liquid 2, which
  // differ only in which X they read and which SL they write.
  for (const auto& [label, liquid] : std::vector<std::pair<std::string, std::string>>{{"EQ_Eqn40", "1"},
                                                                                        {"EQ_Eqn43", "2"}}) {
    const host::Report::ProcedureCall* call = run.call(label);
    ASSERT_NE(call, nullptr) << label;
    EXPECT_EQ(call->cls, "EQProc_PENTR_MOL_LIQP");
    EXPECT_EQ(Arguments(*call), (std::vector<flashtest::Argument>{In("T"), In("P"), Over("in", "X" + liquid, kABC),
                                                                  In("ZMOMC"), Over("in", "SFLOWC", {}), In("SMOMC"),
                                                                  Out("SL" + liquid)}))
        << label;
  }

  // The mixture entropy at given values.
  host::Session& s = run.session;
  // Example values: S = 10, VF = 0.5, SV = 12, LF1 = 0.25, SL1 = 8, LF2 = 0.25, SL2 = 4.
  for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{
           {"S", 10}, {"VF", 0.5}, {"SV", 12}, {"LF1", 0.25}, {"SL1", 8}, {"LF2", 0.25}, {"SL2", 4}})
    flashtest::Value(s, path, value);
  const zrk::Evaluation mixture = flashtest::EvaluateNamed(s, "Entr_constraint");
  ASSERT_TRUE(mixture.ok) << mixture.error;
  // 10 − ((0.5·12 + 0.25·8) + 0.25·4) = 10 − (6 + 2 + 1) = 1; the grouping follows the order in
  // which the constraint adds its terms.
  EXPECT_EQ(mixture.value, 10 - ((0.5 * 12 + 0.25 * 8) + 0.25 * 4));
  // Partial derivatives in the order S, VF, SV, LF1, SL1, LF2, SL2: each fraction gets minus its
  // entropy, and each entropy gets minus its fraction. For example, ∂/∂VF = −SV = −12 and ∂/∂SV =
  // −VF = −0.5.
  EXPECT_EQ(mixture.derivatives, (std::vector<double>{1, -12, -0.5, -8, -0.25, -4, -0.25}));
}

// The fixture for the numeric test below, built on testcalls::InProcessLibraries.
class Flash3EntrNumbers : public testcalls::InProcessLibraries {};

// Six bases, each with and without polymer, make twelve runs. SEGMENTS is set to S1 so that
// polymer calls receive one segment, and every residual and Jacobian row must evaluate without
// numeric problems.
TEST_F(Flash3EntrNumbers, ResidualsAndJacobianRowsOfEachBasis) {
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
    for (const char* polymer : {"No", "Yes"}) {
      Inputs in;
      in.components = kABC;
      in.sets = {{"FLASHBASIS", basis}, {"POLYMERPROP", polymer}, {"SEGMENTS", "S1"}};
      SCOPED_TRACE(flashtest::Describe(in));
      EntrRun run(in);
      flashtest::ExpectRowsEvaluate(run.session);
      EXPECT_EQ(host::NumericProblems(run.session), std::vector<std::string>{});
    }
}

}  // namespace
