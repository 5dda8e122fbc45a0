// The free-water flash on its holder's state: what it registers, what its
// statements do to the holder, its statement table, that its equations are
// the free-water flash's on the holder's properties, and what a holder that
// does not fit gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "basekit/generic.h"
#include "flash/props_flash2w_ext.h"
#include "tests/flash/flash2w_support.h"
#include "tests/procedures/test_calls.h"
#include "tests/support/quorvel.h"

namespace {

// Each entry gives the member's kind, class and name for the container macros. There are scalars
// T, P, VF, LF1, LF2, HL1, HL2, HV, RHOV and MWV, arrays X1, X2 and Y over ComponentList(), the
// string EFFTYPE, and the flash as FLASH. These names equal the flash's fourteen externals, and
// the misfit error "reference FLASH.VF reaches VF" shows that a reference reaches the holder's
// member of the same name.
#define QV_FW_HOLDER_MEMBERS(M)                                             \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                     \
  M(MEMBER, EQ_PRESSURE, P, nullptr)                                        \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X1, nullptr, OVER(ComponentList())) \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X2, nullptr, OVER(ComponentList())) \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Y, nullptr, OVER(ComponentList()))  \
  M(MEMBER, EQ_VAPFRACTION, VF, nullptr)                                    \
  M(MEMBER, EQ_LIQFRACTION, LF1, nullptr)                                   \
  M(MEMBER, EQ_LIQFRACTION, LF2, nullptr)                                   \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL1, nullptr)                                  \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL2, nullptr)                                  \
  M(MEMBER, EQ_ENTH_MOL_VAP, HV, nullptr)                                   \
  M(MEMBER, EQ_DENS_MOL_VAP, RHOV, nullptr)                                 \
  M(MEMBER, EQ_MOLWEIGHT, MWV, nullptr)                                     \
  M(MEMBER, EQ_EFFICTYPE, EFFTYPE, nullptr)                                 \
  M(MEMBER, EQ_PROPS_FLASH2W_EXT, FLASH, nullptr)

// A model that holds the flash and the state it reaches.
class FreeWaterHolder : public qv::Generated<FreeWaterHolder, EQ_GENERICMODEL> {
  // Expands the member list into the class's member declarations.
  QV_CONTAINER(FreeWaterHolder, QV_FW_HOLDER_MEMBERS)
};

// The same, with a text where the flash expects its vapour fraction.
#define QV_FW_TEXT_HOLDER_MEMBERS(M)               \
  M(MEMBER, EQ_STRINGPARAMETER, VF, nullptr)       \
  M(MEMBER, EQ_PROPS_FLASH2W_EXT, FLASH, nullptr)

// This holder has only VF and FLASH, and its VF is a string parameter, so the flash's VF reference
// reaches a member of the wrong class. The misfit case below expects that error.
class FreeWaterTextHolder : public qv::Generated<FreeWaterTextHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(FreeWaterTextHolder, QV_FW_TEXT_HOLDER_MEMBERS)
};

}  // namespace

// Registers each holder under its container id. The misfit cases adopt them by the names FWHOLDER
// and FWTEXTHOLDER.
QV_CONTAINER_DEFINITIONS(FreeWaterHolder, "Model FWHOLDER", QV_FW_HOLDER_MEMBERS)
QV_CONTAINER_DEFINITIONS(FreeWaterTextHolder, "Model FWTEXTHOLDER", QV_FW_TEXT_HOLDER_MEMBERS)

namespace {

using flashtest::AHolderThatDoesNotFit;
using flashtest::Inputs;
using flashtest::Statement;

// Inputs of a free-water flash turned into those of a holder and its flash:
// EFFTYPE is the holder's, every other option the flash's.
using HolderRun = flashtest::HolderRun<FreeWaterHolder>;
using flashtest::kAWB;

// The 69 statements.
const std::vector<Statement> kStatements = {
    {1, "Phase_fractions", 1, nullptr, 0, false, 0, 0},
    {2, "Required_VF", 2, nullptr, 0, false, 0, 0},
    {3, "EQ_Eqn3", 3, nullptr, 0, false, 0, 0},
    {4, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {5, "Mole_fractions", 4, nullptr, 0, false, 0, 0},
    {6, "Equilibrium3", 4, nullptr, 0, false, 0, 0},
    {7, "Equilibrium4", 4, nullptr, 0, false, 0, 0},
    {8, "Equilibrium5", 4, "EQProc_PPHASEFAC", 20, false, 88622536, 0},
    {9, "Equilibrium6", 4, "EQProc_PPHASEFAC", 20, false, 88623144, 0},
    {10, "Equilibrium7", 4, "EQProc_PPHASEFAC", 20, false, 88623696, 0},
    {11, "Equilibrium8", 4, nullptr, 0, false, 0, 0},
    {12, "Equilibrium5", 4, nullptr, 0, false, 0, 0},
    {13, "Equilibrium6", 4, nullptr, 0, false, 0, 0},
    {14, "Equilibrium7", 4, nullptr, 0, false, 0, 0},
    {15, "FW_Constraint", 4, nullptr, 0, false, 0, 0},
    {16, "Rig_Equilibrium1a", 4, "EQProc_PYKX_WAT", 0, true, 88628064, 0},
    {17, "Rig_Equilibrium2a", 4, nullptr, 0, false, 0, 0},
    {18, "Rig_Equilibrium1b", 4, "EQProc_PYKX_MURPHREE_WAT", 0, true, 88629608, 0},
    {19, "Rig_Equilibrium2b", 4, nullptr, 0, false, 0, 0},
    {20, "Rig_dens_mol_vap", 4, "EQProc_PDENS_MOL_VAP", 0, true, 88631080, 0},
    {21, "Rig_dens_mol_liq1", 4, "EQProc_PDENS_MOL_LIQ", 0, true, 88631752, 0},
    {22, "Rig_dens_mol_liq2", 4, "EQProc_PDENS_MOL_WAT", 0, true, 88632336, 0},
    {23, "Rig_mole_dens_liq1", 4, nullptr, 0, false, 0, 0},
    {24, "Rig_mole_dens_liq2", 4, nullptr, 0, false, 0, 0},
    {25, "Rig_MW_liq1", 4, "EQProc_PMOLWEIGHT", 0, true, 88633840, 0},
    {26, "Rig_MW_vap", 4, "EQProc_PMOLWEIGHT", 0, true, 88634336, 0},
    {27, "Rig_enth_mol_vap", 4, "EQProc_PENTH_MOL_VAP", 0, true, 88635008, 0},
    {28, "Rig_enth_mol_liq1", 4, "EQProc_PENTH_MOL_LIQ", 0, true, 88635752, 0},
    {29, "Rig_enth_mol_liq2", 4, "EQProc_PENTH_MOL_WAT", 0, true, 88636336, 0},
    {30, "Rig_kvalues1", 4, "EQProc_PKVALUES", 0, true, 88637064, 0},
    {31, "Rig_kvalues2", 4, "EQProc_PKVALUES_WAT", 0, true, 88637904, 0},
    {32, "Loc_Equilibrium1a", 4, "EQProc_PYKXL", 0, true, 88639152, 0},
    {33, "Loc_Equilibrium2a", 4, nullptr, 0, false, 0, 0},
    {34, "Loc_Equilibrium1b", 4, "EQProc_PYKX_MURPHREEL", 0, true, 88640896, 0},
    {35, "Loc_Equilibrium2b", 4, nullptr, 0, false, 0, 0},
    {36, "Loc_flash2w_par", 4, "EQProc_PFLASH2W_PAR", 10, true, 88643552, 1},
    {37, "Loc_enth_mol_vap", 4, "EQProc_PENTH_MOL_VAPL", 0, false, 88644304, 0},
    {38, "Loc_dens_mol_vap", 4, "EQProc_PDENS_MOL_VAPL", 0, false, 88644976, 0},
    {39, "Loc_enth_mol_liq1", 4, "EQProc_PENTH_MOL_LIQL", 0, false, 88645648, 0},
    {40, "Loc_dens_mass_liq1", 4, "EQProc_PDENS_MASS_LIQL", 0, false, 88646256, 0},
    {41, "Loc_molewt_liq1", 4, "EQProc_PMOLWEIGHTL", 0, false, 88646832, 0},
    {42, "Loc_mole_dens_liq1", 4, nullptr, 0, false, 0, 0},
    {43, "Loc_enth_mol_liq2", 4, "EQProc_PENTH_MOL_WATL", 0, false, 88647912, 0},
    {44, "Loc_dens_mass_liq2", 4, "EQProc_PDENS_MASS_WATL", 0, false, 88648568, 0},
    {45, "Loc_mole_dens_liq2", 4, nullptr, 0, false, 0, 0},
    {46, "Loc_molewt_vap", 4, "EQProc_PMOLWEIGHTL", 0, false, 88649600, 0},
    {47, "Loc_kvalues1", 4, "EQProc_PKVALUESL", 0, false, 88650256, 0},
    {48, "Loc_K1W", 4, nullptr, 0, false, 0, 0},
    {49, "Loc_kvalues2", 4, "EQProc_PKVALUES_WATL", 0, false, 88651216, 0},
    {50, "Equilibrium5", 4, "EQProc_PPHASEFAC", 20, false, 88651928, 0},
    {51, "Equilibrium6", 4, "EQProc_PPHASEFAC", 20, false, 88652536, 0},
    {52, "Equilibrium7", 4, "EQProc_PPHASEFAC", 20, false, 88653088, 0},
    {53, "Equilibrium8", 4, nullptr, 0, false, 0, 0},
    {54, "EQ_Eqn54", 4, "EQProc_PFLASH3PH", 100, true, 88654872, 0},
    {55, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {56, "Proc_flashPV", 4, "EQProc_PFLASH3PV", 100, true, 88657392, 0},
    {57, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {58, "Proc_flashTV", 4, "EQProc_PFLASH3TV", 100, true, 88659888, 0},
    {59, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {60, "EQ_Eqn60", 4, "EQProc_PFLASH3", 100, true, 88662408, 0},
    {61, "Proc_dens_mol_vap", 4, "EQProc_PDENS_MOL_VAP", 0, true, 88663160, 0},
    {62, "Proc_dens_mol_liq1", 4, "EQProc_PDENS_MOL_LIQ", 0, true, 88663832, 0},
    {63, "Proc_dens_mol_liq2", 4, "EQProc_PDENS_MOL_WAT", 0, true, 88664416, 0},
    {64, "Proc_mole_dens_liq1", 4, nullptr, 0, false, 0, 0},
    {65, "Proc_mole_dens_liq2", 4, nullptr, 0, false, 0, 0},
    {66, "Proc_MW_liq1", 4, "EQProc_PMOLWEIGHT", 0, true, 88665936, 0},
    {67, "Proc_MW_vap", 4, "EQProc_PMOLWEIGHT", 0, true, 88666432, 0},
    {68, "Proc_kvalues1", 4, "EQProc_PKVALUES", 0, true, 88667160, 0},
    {69, "Proc_kvalues2", 4, "EQProc_PKVALUES_WAT", 0, true, 88668000, 0},
};

TEST(Flash2WExt, MembersAndWhatTheirReferencesAre) {
  Inputs in;
  // kAWB supplies three components, which the loop below writes as A, Water and B.
  in.components = kAWB;
  HolderRun run(in);
  // Only members under "FLASH." are kept, array elements excepted. substr(6) strips the
  // six-character prefix, and a description is added only when one exists.
  std::vector<std::string> members;
  for (const host::Report::Member& m : run.report.members)
    if (m.path.rfind("FLASH.", 0) == 0 && m.kind != "element")
      members.push_back(m.path.substr(6) + " " + m.kind + (m.description ? " \"" + *m.description + "\"" : ""));
  // The globals come first, then the fourteen externals in alphabetical order, then the flash's
  // own members. MWW is the one global without a description.
  EXPECT_EQ(members, (std::vector<std::string>{
                         "GLOBALFLASHBASIS global \"Global flash calculation method\"",
                         "GLOBALFLASHSMOOTHTOL global \"Global tolerance for SmoothEquation flash\"",
                         "GLOBALPROPDAMPING global \"Flag for damping local property coefficients\"",
                         "GLOBALPROPMODE global \"Global property mode\"",
                         "MWW global",
                         "P_MAX global \"Pressure upper limit (bar)\"",
                         "P_MIN global \"Pressure lower limit (bar)\"",
                         "T_MAX global \"Temperature upper limit (C)\"",
                         "T_MIN global \"Temperature lower limit (C)\"",
                         "WATERID global \"Water component ID\"",
                         "EFFTYPE external", "HL1 external", "HL2 external", "HV external", "LF1 external",
                         "LF2 external", "MWV external", "P external", "RHOV external", "T external", "VF external",
                         "X1 external", "X2 external", "Y external",
                         "PROPMODE member \"Property calculation method\"",
                         "FLASHBASIS member \"Basis for solving flash\"", "RIGOR member",
                         "PROPDAMPING member \"Local property damping flag\"",
                         "FLASHSMOOTHTOL member \"Tolerance for SmoothEquation Flash\"", "Z member", "VFR member",
                         "H member", "RHOL1 member", "RHOL2 member", "MWL1 member", "MWL2 member",
                         "EFF1 member \"Liquid 1 component efficiency\"",
                         "EFF2 member \"Liquid 2 component efficiency\"", "YIN member", "RESID member", "K1 member",
                         "K1W member", "K2W member", "RHOML1 member", "RHOML2 member", "VFACTOR member",
                         "L1FACTOR member", "L2FACTOR member", "ZFACTOR member", "DSID member"}));
  EQ_PROPS_FLASH2W_EXT& flash = *run.flash;
  // Every scalar reference resolves to a real variable, EFFTYPE to a string parameter and X1, X2
  // and Y to matrices. A holder must give each name a member of that class.
  for (const EQ_ExternalBase* scalar : std::vector<const EQ_ExternalBase*>{
           &flash.HL1, &flash.HL2, &flash.HV, &flash.LF1, &flash.LF2, &flash.MWV, &flash.P, &flash.RHOV, &flash.T,
           &flash.VF})
    EXPECT_STREQ(scalar->ExternalTypeName(), qv::KindIdentity<EQ_REALVARIABLE>());
  EXPECT_STREQ(flash.EFFTYPE.ExternalTypeName(), qv::KindIdentity<EQ_STRINGPARAMETER>());
  for (const EQ_ExternalBase* array : std::vector<const EQ_ExternalBase*>{&flash.X1, &flash.X2, &flash.Y})
    EXPECT_STREQ(array->ExternalTypeName(), qv::KindIdentity<EQ_Matrix>());
  // The container id carries a tab and a version. The derivation check below matches it without
  // regard to case, and the flash is not taken as derived from PROPS_FLASH2W.
  EXPECT_STREQ(EQ_PROPS_FLASH2W_EXT::EQ_ContainerId(), "Model PROPS_FLASH2W_EXT\tV7.3");
  EXPECT_TRUE(flash.ContainerDerivesFrom("model props_flash2w_ext\tv7.3"));
  EXPECT_FALSE(flash.ContainerDerivesFrom("Model PROPS_FLASH2W\tV7.3"));

  // The flash sizes its own arrays only; the holder sizes the compositions.
  std::vector<std::string> order;
  // Dims are recorded in the order made. The first five owned by the flash are Z, EFF1, YIN, RESID
  // and K1, while X1, X2 and Y are sized by the holder.
  for (const zrk::DimRecord& d : run.session.recorder().dims)
    if (d.array->Owner() == run.flash && order.size() < 5) order.push_back(d.array->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"Z", "EFF1", "YIN", "RESID", "K1"}));
  // No array outside the flash and the holder is sized.
  for (const zrk::DimRecord& d : run.session.recorder().dims)
    EXPECT_TRUE(d.array->Owner() == run.flash || d.array->Owner() == run.holder);
  // K1 has one element per component: three for kAWB.
  EXPECT_EQ(run.flash->K1.ElementCount(), 3);

  // The sums read the holder's arrays over the flash's components.
  for (const auto& [c, y, x1, x2] : std::vector<std::tuple<const char*, double, double, double>>{
           {"A", 0.25, 0.5, 0.0}, {"Water", 0.5, 0.125, 1.0}, {"B", 0.0, 0.25, 0.0}}) {
    // The values go into the holder's arrays, which the flash's sums read through its references.
    run.holder->Y(c).SetCurrentValue(y);
    run.holder->X1(c).SetCurrentValue(x1);
    run.holder->X2(c).SetCurrentValue(x2);
  }
  // The expected values are the sums written above: Y's 0.25 + 0.5 + 0 = 0.75, X1's 0.5 + 0.125 +
  // 0.25 = 0.875 and X2's 0 + 1 + 0 = 1.0. All are exact in binary, so exact equality holds.
  EXPECT_EQ(flash.Sigma88620608(), 0.75);
  EXPECT_EQ(flash.Sigma88621368(), 0.75);
  EXPECT_EQ(flash.Sigma88620952(), 0.875);
  EXPECT_EQ(flash.Sigma88621712(), 1.0);
  Inputs none;
  // With no components, each sum runs over nothing and gives 0.
  none.components = {};
  HolderRun empty(none);
  EXPECT_EQ(empty.flash->Sigma88620608(), 0.0);
  EXPECT_EQ(empty.flash->Sigma88621712(), 0.0);
}

// Each member's class: the free-water flash's but the polymer members, the
// state it reaches in the holder by reference.
TEST(Flash2WExt, EachMemberHasItsClass) {
  // A default run is enough, since classes do not depend on the components.
  HolderRun run;
  flashtest::ExpectMemberClasses(
      run.report, "FLASH.",
      flashtest::WithReferences(flashtest::FreeWaterMemberClasses(),
                                flashtest::VapourAndTwoLiquidsReferences(),
                                flashtest::PolymerNames()));
}

TEST(Flash2WExt, StatementsSetTheHoldersBoundsAndLeaveItsState) {
  Inputs in;
  in.components = kAWB;
  HolderRun run(in);
  // Each FLASH assignment becomes "number target[.attribute] value" for comparison in order.
  std::vector<std::string> statements;
  for (const host::Report::Assignment& a : run.report.assignments)
    if (a.container == "FLASH")
      statements.push_back(std::to_string(a.number) + " " + a.target + (a.attribute.empty() ? "" : "." + a.attribute) +
                           " " + a.value);
  // The globals are the flowsheet's, the bounds the holder's.
  std::vector<std::string> expected = {
      "1 GLOBALFLASHBASIS \"Equation\"",  "2 GLOBALFLASHSMOOTHTOL 1e-06",     "3 GLOBALPROPDAMPING \"Off\"",
      "4 GLOBALPROPMODE \"Rigorous\"",    "5 MWW 18.01528",                   "6 P_MAX 500.0",
      "7 P_MIN 1e-05",                    "8 T_MAX 9726.85",                  "9 T_MIN -253.15",
      "10 WATERID \"Water\"",             "11 FLASH.PROPMODE \"Rigorous\"",   "12 FLASH.FLASHBASIS \"Equation\"",
      "13 FLASH.RIGOR \"DECANT\"",        "14 FLASH.PROPDAMPING \"Off\"",     "15 FLASH.FLASHSMOOTHTOL 1e-06",
      "16 T.LOWER -253.15",               "17 T.UPPER 9726.85",               "18 P.LOWER 1e-05",
      "19 P.UPPER 500.0",                 "20 FLASH.VFR.LOWER -1",            "21 FLASH.VFR.UPPER 1001",
      "22 FLASH.MWL2 18.01528"};
  // Per-component statements repeat in kAWB order. Statements 23 and 24 set each EFF1 element's
  // spec and its value 1.0, and 27 and 28 do the same for RESID with 0.0. Statements 25 and 26 set
  // the scalar EFF2 once.
  for (const std::string& c : kAWB) expected.push_back("23 FLASH.EFF1(\"" + c + "\").SPEC 4");
  for (const std::string& c : kAWB) expected.push_back("24 FLASH.EFF1(\"" + c + "\") 1.0");
  expected.push_back("25 FLASH.EFF2.SPEC 4");
  expected.push_back("26 FLASH.EFF2 1.0");
  for (const std::string& c : kAWB) expected.push_back("27 FLASH.RESID(\"" + c + "\").SPEC 4");
  for (const std::string& c : kAWB) expected.push_back("28 FLASH.RESID(\"" + c + "\") 0.0");
  // The whole list is compared in order, so both the numbering and the element order matter.
  EXPECT_EQ(statements, expected);
  // Statements 16 to 19 target the holder's T and P, which now carry bounds of -253.15 and 500.0.
  EXPECT_EQ(run.holder->T.CurrentLower().AsReal(), -253.15);
  EXPECT_EQ(run.holder->P.CurrentUpper().AsReal(), 500.0);
  // The holder's compositions and efficiency type and the flash's Z and YIN
  // keep what they had.
  EXPECT_EQ(run.holder->X1("B").v(), 0.5);
  EXPECT_EQ(run.holder->X2("Water").v(), 0.5);
  EXPECT_EQ(run.holder->Y("A").v(), 0.5);
  EXPECT_STREQ(run.holder->EFFTYPE.v(), "Vaporization");
  EXPECT_EQ(run.flash->Z("A").v(), 0.5);
  EXPECT_EQ(run.flash->YIN("A").v(), 0.5);

  Inputs none;
  none.components = {};
  // The mode comes from the global here, not from a flash option, to show that statement 11 copies
  // it.
  none.sets = {{"GLOBALPROPMODE", "Local"}};
  HolderRun empty(none);
  std::set<int> numbers;
  for (const host::Report::Assignment& a : empty.report.assignments)
    if (a.container == "FLASH") numbers.insert(a.number);
  // With no components, the per-element statements 23, 24, 27 and 28 never run, while 25 and 26
  // for the scalar EFF2 still do.
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                    25, 26}));
  // No later statement changes the mode the global gave.
  EXPECT_STREQ(empty.flash->PROPMODE.v(), "Local");
  // EFF2 still gets 1.0 from statement 26 with no components.
  EXPECT_EQ(empty.flash->EFF2.v(), 1.0);
}

TEST(Flash2WExt, TheHoldersEfficiencyTypeChoosesTheForms) {
  for (const char* mode : {"Rigorous", "Local"}) {
    SCOPED_TRACE(mode);
    Inputs in;
    in.components = kAWB;
    // EFFTYPE in the sets goes to the holder's member, and PROPMODE goes to the flash.
    in.sets = {{"EFFTYPE", "Murphree"}, {"PROPMODE", mode}};
    HolderRun run(in);
    const std::vector<std::string> names = run.names();
    const std::string prefix = std::string(mode) == "Rigorous" ? "Rig_" : "Loc_";
    // Exactly one b form and no a form under each mode shows that the holder's EFFTYPE is read
    // through the reference.
    EXPECT_EQ(std::count(names.begin(), names.end(), prefix + "Equilibrium2b"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), prefix + "Equilibrium2a"), 0);
  }
}

TEST(Flash2WExt, EveryRecordedStatementIsInTheTable) {
  // 32 and 34 are this table's Loc_Equilibrium1a and Loc_Equilibrium1b rows, the same statements
  // as rows 40 and 42 in the free-water flash's table. The helper returns the ids it saw.
  const std::set<int> ids =
      flashtest::ExpectTheMatrixCoversTheTable<HolderRun>(flashtest::FreeWaterMatrix(3, false), kStatements, {32, 34});
  // None of its ids is the free-water flash's.
  flashtest::ExpectNoIdOfTheFreeWaterFlash(ids);
}

TEST(Flash2WExt, EquationNamesInOrder) {
  Inputs rigorous;
  rigorous.components = {"Water"};
  // The names match the free-water flash's, but the order differs: Rig_Equilibrium1a and 2a come
  // right after Equilibrium8, before the property statements.
  EXPECT_EQ(HolderRun(rigorous).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "EQ_Eqn3", "Enth_constraint", "Mole_fractions", "Equilibrium3",
                "Equilibrium4", "Equilibrium5[1]", "Equilibrium6[1]", "Equilibrium7[1]", "Equilibrium8",
                "Rig_Equilibrium1a[1_1]", "Rig_Equilibrium2a", "Rig_dens_mol_vap[1]", "Rig_dens_mol_liq1[1]",
                "Rig_dens_mol_liq2[1]", "Rig_mole_dens_liq1", "Rig_mole_dens_liq2", "Rig_MW_liq1[1]",
                "Rig_MW_vap[1]", "Rig_enth_mol_vap[1]", "Rig_enth_mol_liq1[1]", "Rig_enth_mol_liq2[1]",
                "Rig_kvalues1[1_1]", "Rig_kvalues2[1]", "Rig_kvalues2[2]"}));
  Inputs ph = rigorous;
  // ProcedurePH emits the table's EQ_Eqn54 call with nine instances, and no Enth_constraint.
  ph.sets = {{"FLASHBASIS", "ProcedurePH"}};
  EXPECT_EQ(HolderRun(ph).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "EQ_Eqn3", "Equilibrium5[1]", "Equilibrium6[1]", "Equilibrium7[1]",
                "Equilibrium8", "EQ_Eqn54[1]", "EQ_Eqn54[2]", "EQ_Eqn54[3_1]", "EQ_Eqn54[4_1]", "EQ_Eqn54[5_1]",
                "EQ_Eqn54[6]", "EQ_Eqn54[7]", "EQ_Eqn54[8]", "EQ_Eqn54[9]", "Proc_dens_mol_vap[1]",
                "Proc_dens_mol_liq1[1]", "Proc_dens_mol_liq2[1]", "Proc_mole_dens_liq1", "Proc_mole_dens_liq2",
                "Proc_MW_liq1[1]", "Proc_MW_vap[1]", "Proc_kvalues1[1_1]", "Proc_kvalues2[1]", "Proc_kvalues2[2]"}));
  Inputs tp = rigorous;
  // Lower-case "procedure" selects the plain procedure basis, whose call is EQ_Eqn60.
  tp.sets = {{"FLASHBASIS", "procedure"}};
  std::vector<std::string> names = HolderRun(tp).names();
  // Guards the slice below, which reads the eighth and ninth names.
  ASSERT_GE(names.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(names.begin() + 7, names.begin() + 9),
            (std::vector<std::string>{"Enth_constraint", "EQ_Eqn60[1_1]"}));
}

// Per component 4 more equations, and 12 more non-zeros under an equation
// basis.
TEST(Flash2WExt, OwnEquationCounts) {
  // The counts match the free-water flash's cases. "smoothed, local, Murphree" gives 52: the own
  // smoothed local case's 50 plus the 2 that Murphree adds there too (31 to 33, 33 to 35).
  const std::vector<flashtest::Count> cases = {
      {"equation basis, rigorous", {}, 22, 4, 31, 12, true},
      {"Murphree", {{"EFFTYPE", "Murphree"}}, 22, 4, 33, 12, true},
      {"smoothed", {{"FLASHBASIS", "SmoothEquation"}}, 21, 4, 48, 12, true},
      {"local", {{"PROPMODE", "Local"}}, 23, 4, 33, 12, true},
      {"smoothed, local, Murphree",
       {{"FLASHBASIS", "smoothequation"}, {"PROPMODE", "Local"}, {"EFFTYPE", "Murphree"}},
       22, 4, 52, 12, true},
      {"PH", {{"FLASHBASIS", "ProcedurePH"}}, 22, 4, 17, 0, false},
      {"PV, local", {{"FLASHBASIS", "ProcedurePV"}, {"PROPMODE", "Local"}}, 22, 4, 24, 0, false},
      {"TV, Murphree", {{"FLASHBASIS", "ProcedureTV"}, {"EFFTYPE", "Murphree"}}, 22, 4, 24, 0, false},
      {"procedure", {{"FLASHBASIS", "Procedure"}}, 22, 4, 24, 0, false},
  };
  for (const flashtest::Count& c : cases) flashtest::ExpectCounts<HolderRun>(c);
  // Bases outside the set are checked on the holder as they are on the free-water flash.
  flashtest::ExpectNoFlashOutsideTheBasisSet<HolderRun>(flashtest::WithWater, 16, 17);
}

// What a run emits, order aside: the explicit equations with their tokens,
// the calls with their classes, modes, flags and arguments.
std::multiset<std::string> Emitted(const host::Report& report) {
  // A multiset keeps repeated entries counted while ignoring order, which is enough to compare two
  // runs whose emission order differs.
  std::multiset<std::string> out;
  for (const host::Report::Equation& e : report.equations) {
    // Bracketed names are call instances, so they are skipped here, and calls are taken from
    // procedureCalls below.
    if (e.name.find('[') != std::string::npos) continue;
    std::string text = e.name + " " + std::to_string(e.localGroup);
    for (const std::string& t : e.tokens) text += " " + flashtest::Unprefixed(t);
    out.insert(text);
  }
  for (const host::Report::ProcedureCall& c : report.procedureCalls) {
    // A call's text is its class, mode and flag, then per argument its direction, its constant
    // (empty when there is none) and its elements without prefixes.
    std::string text = c.cls + " " + std::to_string(c.mode) + " " + std::to_string(c.flag);
    for (const auto& a : c.arguments) {
      text += " " + a.direction + ":" + a.constant.value_or("");
      for (const std::string& e : a.elements) text += " " + flashtest::Unprefixed(e);
    }
    out.insert(text);
  }
  return out;
}

// Every call site with its arguments, inputs -> outputs (tests/support/call_arguments.h).
const std::vector<flashtest::CallRow> kCallLines = {
    {88622536, "LF1, L1FACTOR -> ZFACTOR"},
    {88623144, "LF2, L2FACTOR -> ZFACTOR"},
    {88623696, "VF, VFACTOR -> ZFACTOR"},
    {88628064, "Y[c], X1[c], EFF1[c], T, P -> RESID[c]"},
    {88629608, "Y[c], X1[c], EFF1[c], YIN[c], T, P -> RESID[c]"},
    {88631080, "T, P, Y[c] -> RHOV"},
    {88631752, "T, P, X1[c] -> RHOL1"},
    {88632336, "T, P -> RHOL2"},
    {88633840, "X1[c] -> MWL1"},
    {88634336, "Y[c] -> MWV"},
    {88635008, "T, P, Y[c] -> HV"},
    {88635752, "T, P, X1[c] -> HL1"},
    {88636336, "T, P -> HL2"},
    {88637064, "T, P, X1[c], Y[c] -> K1[c]"},
    {88637904, "T, P, X1[c], Y[c] -> K1W, K2W"},
    {88639152, "Y(i), X1(i), EFF1(i), 0.0, T, P, i, DSID, 1 -> RESID(i)"},
    {88640896, "Y(i), X1(i), EFF1(i), 0.0, YIN(i), T, P, i, DSID, 1 -> RESID(i)"},
    {88643552,
     "T, P, X1[c], Y[c], LF1, LF2, K1[c], K2W, HL1, HL2, HV, RHOML1, RHOML2, RHOL1, RHOL2, RHOV, MWL1, MWV "
     "-> DSID"},
    {88644304, "T, P, Y[c], DSID -> HV"},
    {88644976, "T, P, DSID -> RHOV"},
    {88645648, "T, X1[c], DSID, 1 -> HL1"},
    {88646256, "T, DSID, 1 -> RHOML1"},
    {88646832, "X1[c], DSID -> MWL1"},
    {88647912, "T, DSID -> HL2"},
    {88648568, "T, DSID -> RHOML2"},
    {88649600, "Y[c], DSID -> MWV"},
    {88650256, "T, P, DSID, 1 -> K1[c]"},
    {88651216, "T, P, DSID -> K2W"},
    {88651928, "LF1, L1FACTOR -> ZFACTOR"},
    {88652536, "LF2, L2FACTOR -> ZFACTOR"},
    {88653088, "VF, VFACTOR -> ZFACTOR"},
    {88654872, "P, H, Z[c], RIGOR -> T, VF, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88657392, "P, VF, Z[c], RIGOR -> T, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88659888, "T, VF, Z[c], RIGOR -> P, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88662408, "T, P, Z[c], RIGOR -> Y[c], X1[c], X2[c], VF, LF2, HV, HL1, HL2"},
    {88663160, "T, P, Y[c] -> RHOV"},
    {88663832, "T, P, X1[c] -> RHOL1"},
    {88664416, "T, P -> RHOL2"},
    {88665936, "X1[c] -> MWL1"},
    {88666432, "Y[c] -> MWV"},
    {88667160, "T, P, X1[c], Y[c] -> K1[c]"},
    {88668000, "T, P, X1[c], Y[c] -> K1W, K2W"},
};

// Every call of every choice has its site's arguments, element by element,
// and every explicit equation its residual's tokens: the flash's own members
// below it, the members its references reach in the holder and the
// flowsheet's global MWW by their own names.
TEST(Flash2WExt, EveryCallAndEveryResidualAsWritten) {
  // These names are written without the FLASH path: the members reached through references, plus
  // the global MWW.
  std::set<std::string> named = flashtest::VapourAndTwoLiquidsReferences();
  named.insert("MWW");
  // kCallLines gives the expected arguments at each call site. kHeldState and HeldFlashPath(named)
  // make the residual tokens read as members of the holder.
  flashtest::ExpectEveryFreeWaterCallAndResidual<HolderRun>(
      kCallLines, false, {flashtest::FreeWaterResiduals(), flashtest::kHeldState, 4, flashtest::HeldFlashPath(named)});
}

TEST(Flash2WExt, TheFreeWaterFlashsEquationsOnTheHoldersState) {
  // Each check runs over 0, 1 and 3 components.
  for (int n : {0, 1, 3}) {
    std::vector<Inputs> matrix = flashtest::FreeWaterMatrix(n, false);
    // Inputs outside the basis set are added, so both flashes are also compared where neither
    // emits a flash.
    matrix.push_back(flashtest::OutsideBasis(flashtest::WithWater(n)));
    for (const Inputs& in : matrix) {
      SCOPED_TRACE(flashtest::Describe(in));
      // The free-water flash and the flash in a holder get the same inputs.
      flashtest::Flash2WRun own(in);
      HolderRun held(in);
      EXPECT_EQ(held.ownEquations(), own.ownEquations());
      EXPECT_EQ(held.explicitNonZeros(), own.explicitNonZeros());
      // Equal multisets mean the same explicit equations with the same tokens once prefixes are
      // removed, and the same calls with the same arguments.
      EXPECT_EQ(Emitted(held.report), Emitted(own.report));
      // Each held run must finish with no pass problems.
      EXPECT_EQ(host::PassProblems(held.session), std::vector<std::string>{});
      // Each non-zero must have exactly one incidence entry in the held run.
      EXPECT_EQ(held.session.nonZeros(), held.session.incidenceEntries());
    }
  }
}

// Its holders: one whose X1, X2 and Y lack a component of the flash, one
// with a text where the flash expects its vapour fraction.
INSTANTIATE_TEST_SUITE_P(
    Flash2WExt, AHolderThatDoesNotFit,
    testing::Values(flashtest::Misfit{
        "PROPS_FLASH2W_EXT", "show PROPS_FLASH2W_EXT --components A,Water",
        {"EFFTYPE", "HL1", "HL2", "HV", "LF1", "LF2", "MWV", "P", "RHOV", "T", "VF", "X1", "X2", "Y"},
        " ", "Counts: ",
        [](host::Session& s) { testsupport::AdoptNew<FreeWaterHolder>(s, "FWHOLDER"); },
        {"A", "Water"}, "FLASH",
        {"FWHOLDER: array X1 has element (\"D\") outside its index sets",
         "FWHOLDER: array X2 has element (\"D\") outside its index sets",
         "FWHOLDER: array Y has element (\"D\") outside its index sets"},
        [](host::Session& s) { testsupport::AdoptNew<FreeWaterTextHolder>(s, "FWTEXTHOLDER"); },
        "reference FLASH.VF reaches VF, which is not a Variable REALVARIABLE\tV7.3"}),
    flashtest::MisfitName);

// The fixture provides the in-process libraries that evaluating residuals and Jacobian rows calls
// into.
class Flash2WExtNumbers : public testcalls::InProcessLibraries {};

TEST_F(Flash2WExtNumbers, ResidualsAndJacobianRowsOfEachBasis) {
  // Each free-water basis is evaluated on the holder, with the same false flag passed to
  // FreeWaterMatrix above.
  flashtest::ExpectEachEvaluates<HolderRun>(flashtest::FreeWaterBases(false));
}

}  // namespace
