// The external-state electrolyte flash in a holder: its members and what its
// references take, its dimensions, the statements that land on the holder,
// its statement table, call sites and residuals, its identity and copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/flash/eflash_support.h"
#include "tests/procedures/test_calls.h"
#include "tests/support/quorvel.h"

namespace {

using flashtest::Assignment;
using flashtest::EflashHolderRun;
using flashtest::Inputs;
using flashtest::Registration;
using flashtest::SaltFixture;
using flashtest::SaltFixtureWith;
using flashtest::Statement;
using Names = std::vector<std::string>;

using flashtest::ArrayI;
using flashtest::ArrayIS;
using flashtest::ArrayS;
using flashtest::Global;
using flashtest::Reference;
// These are the type names shared by many rows of kMembers below.
const std::string kReal = "EQ_REALPARAMETER";
const std::string kFraction = "EQ_MOLEFRACTION";

// In registration order: the links, the references in alphabetical order,
// then the flash's own.
const std::vector<Registration> kMembers = {
    {"GLOBALFLASHBASIS", "global", "Global flash calculation method", Global("EQ_FLASHMODE")},
    {"GLOBALFLASHSMOOTHTOL", "global", "Global tolerance for SmoothEquation flash", Global("EQ_FLASHSMOOTHTOL")},
    {"P_MAX", "global", "Pressure upper limit (bar)", Global(kReal)},
    {"P_MIN", "global", "Pressure lower limit (bar)", Global(kReal)},
    {"T_MAX", "global", "Temperature upper limit (C)", Global(kReal)},
    {"T_MIN", "global", "Temperature lower limit (C)", Global(kReal)},
    {"EFFTYPE", "external", nullptr, Reference("EQ_EFFICTYPE")},
    {"GEN", "external", nullptr, Reference(ArrayS("EQ_NOTYPE"))},
    {"HLS", "external", nullptr, Reference("EQ_ENTH_MOL")},
    {"HV", "external", nullptr, Reference("EQ_ENTH_MOL_VAP")},
    {"LSF", "external", nullptr, Reference("EQ_LIQFRACTION")},
    {"MWV", "external", nullptr, Reference("EQ_MOLWEIGHT")},
    {"P", "external", nullptr, Reference("EQ_PRESSURE")},
    {"RHOV", "external", nullptr, Reference("EQ_DENS_MOL_VAP")},
    {"T", "external", nullptr, Reference("EQ_TEMPERATURE")},
    {"VF", "external", nullptr, Reference("EQ_VAPFRACTION")},
    {"XS", "external", nullptr, Reference(ArrayS(kFraction))},
    {"Y", "external", nullptr, Reference(ArrayS(kFraction))},
    {"CHEMISTRYNAME", "member", nullptr, "EQ_STRINGPARAMETER"},
    {"CHEM", "structure", nullptr, "EQ_GLOBALSTRUCTUREREFNAME<EQ_CHEMISTRY>"},
    {"NRXN", "member", "Set of all local reactions", "EQ_INTEGERSET"},
    {"NSRXN", "member", "Set of local salt reactions", "EQ_INTEGERSET"},
    {"VALIDPHASES", "member", nullptr, "EQ_VALIDPHASETYPE"},
    {"FLASHSMOOTHTOL", "member", "Tolerance for SmoothEquation Flash", "EQ_FLASHSMOOTHTOL"},
    {"FLASHBASIS", "member", "Basis for solving flash", "EQ_FLASHMODE"},
    {"METHOD", "member", "Log-transformed formulation option", "EQ_COMPONENTS"},
    {"T_25", "member", nullptr, kReal},
    {"P_1", "member", nullptr, kReal},
    {"APPROXSOLIDDEN", "member", "Yes to calculate solid density at std. T & P", "EQ_YESNO"},
    {"ENTROPYCALCULATION", "member", "Flag for perform entropy calculation", "EQ_YESNO"},
    {"MATERIALBALANCE", "member", "Flag for perform material balance", "EQ_YESNO"},
    {"ENERGYBALANCE", "member", "Flag for perform energy balance", "EQ_YESNO"},
    {"TCRXNS", "member", "'NO' to disable electrolyte reactions", "EQ_YESNO"},
    {"FF", "member", "Feed fraction", "EQ_NOTYPE"},
    {"ZF", "member", "Feed mole fractions", ArrayS(kFraction)},
    {"HF", "member", "Feed enthalpy", "EQ_ENTH_MOL"},
    {"SLS", "member", "Liquid+salt entropy", "EQ_ENTR_MOL"},
    {"RHOLS", "member", "Liquid+salt density", "EQ_DENS_MOL"},
    {"RHOMLS", "member", "Liquid+salt mass density", "EQ_DENS_MASS_LIQ"},
    {"MWLS", "member", "Liquid+salt mole weight", "EQ_MOLWEIGHT"},
    {"LF", "member", "Liquid fraction", "EQ_NOTYPE"},
    {"X", "member", "Liquid mole fractions", ArrayS(kFraction)},
    {"XT", "member", nullptr, ArrayS(kFraction)},
    {"XLOG", "member", "Log of liquid mole fractions", ArrayS("EQ_NOTYPE")},
    {"HL", "member", "Liquid enthalpy", "EQ_ENTH_MOL_LIQ"},
    {"SL", "member", "Liquid entropy", "EQ_ENTR_MOL_LIQ"},
    {"RHOL", "member", "Liquid density", "EQ_DENS_MOL_LIQ"},
    {"RHOML", "member", "Liquid mass density", "EQ_DENS_MASS_LIQ"},
    {"MWL", "member", "Liquid mole weight", "EQ_MOLWEIGHT"},
    {"ACTC", "member", "Activity coeficients", ArrayS("EQ_ACT_COEFF_LIQ")},
    {"VFR", "member", nullptr, "EQ_VAPFRACTION_WIDE"},
    {"SV", "member", "Vapor entropy", "EQ_ENTR_MOL_VAP"},
    {"TF", "member", "True fraction", "EQ_NOTYPE"},
    {"ZT", "member", "True mole fractions", ArrayS(kFraction)},
    {"HT", "member", "True enthalpy", "EQ_ENTH_MOL"},
    {"ST", "member", "True entropy", "EQ_ENTR_MOL"},
    {"W", "member", "Salt phase compositions", ArrayIS(kFraction)},
    {"HS", "member", "Salt phase enthalpies", ArrayI("EQ_ENTH_MOL_SOL")},
    {"SS", "member", "Salt phase entropies", ArrayI("EQ_ENTR_MOL_SOL")},
    {"RHOS", "member", "Salt phase densities", ArrayI("EQ_DENS_MOL_SOL")},
    {"RHOMS", "member", "Salt phase mass densities", ArrayI("EQ_DENS_MASS_SOL")},
    {"MWS", "member", "Salt phase mole weights", ArrayI("EQ_MOLWEIGHT")},
    {"SF", "member", "Salt phase fractions", ArrayI("EQ_NOTYPE")},
    {"SFACTOR", "member", "Salt phase slack", ArrayI("EQ_NOTYPE")},
    {"SFACTORLOG", "member", "Log of salt phase slack", ArrayI("EQ_NOTYPE")},
    {"VF1", "member", "Vapor fraction (salt free)", "EQ_NOTYPE"},
    {"LF1", "member", "Liquid fraction (salt free)", "EQ_NOTYPE"},
    {"VFACTOR", "member", "Vapor phase slack", "EQ_NOTYPE"},
    {"LFACTOR", "member", "Liquid phase slack", "EQ_NOTYPE"},
    {"ZFACTOR", "member", nullptr, "EQ_NOTYPE"},
    {"KVLE", "member", "Phase equilibrium K-values", ArrayS("EQ_NOTYPE")},
    {"EFF", "member", "Component VLE efficiency", ArrayS("EQ_POS_SMALL")},
    {"YIN", "member", nullptr, ArrayS(kFraction)},
    {"RESID", "member", "Phase equilibrium residuals", ArrayS("EQ_NOTYPE")},
    {"KTOL", "member", "Minimum value for equilibrium K value", kReal},
    {"EQRESID", "member", "Phase equilibrium residuals", ArrayI("EQ_NOTYPE")},
    {"TERMP", "member", "Equilibrium product terms", ArrayIS("EQ_NOTYPE")},
    {"TERMR", "member", "Equilibrium reaction terms", ArrayIS("EQ_NOTYPE")},
    {"KCHELOG", "member", "Log of the equlibrium constants", ArrayI("EQ_NOTYPE")},
    {"EXT", "member", "Extent of reaction", ArrayI("EQ_NOTYPE")},
    {"PT", "member", nullptr, "EQ_PRESSURE"},
    {"XSALT", "member", nullptr, ArrayI(kReal)},
    {"XIONPROD", "member", nullptr, ArrayI(kReal)},
};

// The 62 statements.
const std::vector<Statement> kStatements = {
    {1, "Material_Bal", 1, nullptr, 0, false, 0, 0},
    {2, "Component_Bal", 1, nullptr, 0, false, 0, 0},
    {3, "Energy_Bal", 2, nullptr, 0, false, 0, 0},
    {4, "True_Fix", 3, nullptr, 0, false, 0, 0},
    {5, "True_mole", 4, nullptr, 0, false, 0, 0},
    {6, "True_enth", 4, nullptr, 0, false, 0, 0},
    {7, "True_entr", 4, nullptr, 0, false, 0, 0},
    {8, "True_comp_salt", 4, nullptr, 0, false, 0, 0},
    {9, "True_comp", 4, nullptr, 0, false, 0, 0},
    {10, "True_mole", 4, nullptr, 0, false, 0, 0},
    {11, "True_enth", 4, nullptr, 0, false, 0, 0},
    {12, "True_entr", 4, nullptr, 0, false, 0, 0},
    {13, "True_comp_salt", 4, nullptr, 0, false, 0, 0},
    {14, "True_comp", 4, nullptr, 0, false, 0, 0},
    {15, "Rig_enth_mol_vap", 5, "EQProc_PENTH_MOL_VAP", 0, true, 89304456, 0},
    {16, "Rig_dens_mol_vap", 5, "EQProc_PDENS_MOL_VAP", 0, true, 89305160, 0},
    {17, "Rig_molweight", 5, "EQProc_PMOLWEIGHT", 0, true, 89305656, 0},
    {18, "Mole_liq_salt", 5, nullptr, 0, false, 0, 0},
    {19, "Rig_enth_mol_liq_salt", 5, nullptr, 0, false, 0, 0},
    {20, "Rig_entr_mol_liq_salt", 5, nullptr, 0, false, 0, 0},
    {21, "Rig_dens_mol_liq_salt", 5, nullptr, 0, false, 0, 0},
    {22, "Rig_dens_mas_liq_salt", 5, nullptr, 0, false, 0, 0},
    {23, "Rig_MW_liq_salt", 5, "EQProc_PMOLWEIGHT", 0, true, 89311472, 0},
    {24, "Liq_salt_comp", 5, nullptr, 0, false, 0, 0},
    {25, "Rig_enth_mol_liq", 5, "EQProc_PENTH_MOL_LIQ", 0, true, 89314224, 0},
    {26, "Rig_entr_mol_liq", 5, "EQProc_PENTR_MOL_LIQ", 0, true, 89315048, 0},
    {27, "Rig_dens_mol_liq", 5, "EQProc_PDENS_MOL_LIQ", 0, true, 89315840, 0},
    {28, "Rig_dens_mas_liq", 5, nullptr, 0, false, 0, 0},
    {29, "Rig_MW_liq", 5, "EQProc_PMOLWEIGHT", 0, true, 89316792, 0},
    {30, "Rig_enth_mol_vap", 5, "EQProc_PENTH_MOL_VAP", 0, true, 89317624, 0},
    {31, "Rig_entr_mol_vap", 5, "EQProc_PENTR_MOL_VAP", 0, true, 89318472, 0},
    {32, "Rig_dens_mol_vap", 5, "EQProc_PDENS_MOL_VAP", 0, true, 89319192, 0},
    {33, "Rig_MW_vap", 5, "EQProc_PMOLWEIGHT", 0, true, 89319688, 0},
    {34, "EQ_Eqn34", 5, nullptr, 0, false, 0, 0},
    {35, "EQ_Eqn35", 5, "EQProc_PPHASEFAC", 20, false, 89320744, 0},
    {36, "Salt_Factor", 5, nullptr, 0, false, 0, 0},
    {37, "Salt_comp_one", 5, nullptr, 0, false, 0, 0},
    {38, "Salt_comp_zero", 5, nullptr, 0, false, 0, 0},
    {39, "Rig_enth_mol_salt", 5, "EQProc_PENTH_MOL_SOL_PK", 0, true, 89323528, 0},
    {40, "Rig_entr_mol_salt", 5, "EQProc_PENTR_MOL_SOL", 0, true, 89324368, 0},
    {41, "Rig_dens_mol_salt", 5, "EQProc_PDENS_MOL_SOL_PK", 0, true, 89325224, 0},
    {42, "Rig_dens_mol_salt", 5, "EQProc_PDENS_MOL_SOL_PK", 0, true, 89326016, 0},
    {43, "Rig_dens_mas_salt", 5, nullptr, 0, false, 0, 0},
    {44, "Rig_MW_sol", 5, "EQProc_PMOLWEIGHT", 0, true, 89326896, 0},
    {45, "Required_VF", 5, nullptr, 0, false, 0, 0},
    {46, "Vapor_Fraction", 5, nullptr, 0, false, 0, 0},
    {47, "Liquid_Fraction", 5, nullptr, 0, false, 0, 0},
    {48, "LFactorEq", 5, "EQProc_PPHASEFAC", 20, false, 89329216, 0},
    {49, "VFactorEq", 5, "EQProc_PPHASEFAC", 20, false, 89329816, 0},
    {50, "Vapor_Factor", 5, nullptr, 0, false, 0, 0},
    {51, "Liquid_Factor", 5, nullptr, 0, false, 0, 0},
    {52, "Flash", 5, nullptr, 0, false, 0, 0},
    {53, "VLE", 5, "EQProc_PYKX", 0, true, 89333544, 0},
    {54, "VLE_Murphree", 5, "EQProc_PYKX_MURPHREE", 0, true, 89334672, 0},
    {55, "Salt_comp", 5, nullptr, 0, false, 0, 0},
    {56, "Equilibrium", 5, "EQProc_PEQRESID", 0, true, 89336632, 0},
    {57, "Equilibrium_off", 5, nullptr, 0, false, 0, 0},
    {58, "Dis_Rxn", 5, nullptr, 0, false, 0, 0},
    {59, "SaltEquilibrium", 5, "EQProc_PSALTRESID", 0, true, 89339008, 0},
    {60, "Equilibrium_off", 5, nullptr, 0, false, 0, 0},
    {61, "Extent", 5, nullptr, 0, false, 0, 0},
    {62, "EQ_Eqn62", 5, nullptr, 0, false, 0, 0},
};
// These are the electrolyte flash's loop sites, each one lower from 36 on. This table has no
// second row for the vapour entropy (the electrolyte flash's 16), so 36→35, 40→39, …, 57→56 and
// 60→59.
const std::set<int> kLoopSites = {35, 39, 40, 41, 42, 44, 56, 59};

// The flash's own assignments (those it makes on the holder among them).
std::vector<Assignment> FlashAssignments(const EflashHolderRun& run) {
  // Keeps only the rows whose container is "FLASH", copied into the shared Assignment shape so
  // they can be compared with the fixture's list.
  std::vector<Assignment> out;
  for (const host::Report::Assignment& a : run.report.assignments)
    if (a.container == "FLASH") out.push_back({a.number, a.target, a.attribute, a.kind, a.value});
  return out;
}

TEST(EflashExtMembers, RegisteredInTableOrderWithTheirDescriptions) {
  // The 83 members are 6 globals, 12 external references and 65 of the flash's own.
  ASSERT_EQ(kMembers.size(), 83u);
  EflashHolderRun run(SaltFixture());
  flashtest::ExpectRegisteredInOrder(run.report, kMembers, "FLASH.");
  // Each external reference reaches the holder's member of the same name. substr(6) drops the six
  // characters of "FLASH.", so "FLASH.GEN" must reach "GEN".
  for (const host::Report::Member& m : run.report.members)
    if (m.kind == "external" && m.path.rfind("FLASH.", 0) == 0) {
      EXPECT_EQ(m.reaches, m.path.substr(6)) << m.path;
    }
}

TEST(EflashExtMembers, WhatEachReferenceTakes) {
  EflashHolderRun run(SaltFixture());
  EQ_PROPS_EFLASH_EXT& f = *run.flash;
  // The eight scalar references must each resolve to a real variable.
  for (const EQ_ExternalBase* variable :
       std::vector<const EQ_ExternalBase*>{&f.HLS, &f.HV, &f.LSF, &f.MWV, &f.P, &f.RHOV, &f.T, &f.VF})
    EXPECT_STREQ(variable->ExternalTypeName(), qv::KindIdentity<EQ_REALVARIABLE>()) << variable->Name();
  EXPECT_STREQ(f.EFFTYPE.ExternalTypeName(), qv::KindIdentity<EQ_STRINGPARAMETER>());
  // GEN, XS and Y must resolve to arrays.
  for (const EQ_ExternalBase* array : std::vector<const EQ_ExternalBase*>{&f.GEN, &f.XS, &f.Y})
    EXPECT_STREQ(array->ExternalTypeName(), qv::KindIdentity<EQ_Matrix>()) << array->Name();
  // The references are compared by address, so they point at the holder's own objects and not at
  // copies.
  EXPECT_EQ(&*f.LSF, &run.holder->LSF);
  EXPECT_EQ(&*f.GEN, &run.holder->GEN);

  // A holder whose liquid+salt fraction is a plain real variable fits too.
  flashtest::HolderRun<PlainFractionHolder> plain(SaltFixture());
  EXPECT_TRUE(plain.driven);
  EXPECT_EQ(&*plain.flash->LSF, static_cast<EQ_VarParam*>(&plain.holder->LSF));
  EXPECT_EQ(plain.ownEquations(), 50);
}

// The flash sizes its own arrays only; the holder's XS, Y and GEN are the
// holder's to size.
TEST(EflashExtMembers, DimensionsOfItsOwnArrays) {
  EflashHolderRun run(SaltFixture());
  // Each suffix starts with a space because it follows a member name in the expected sizing text.
  const std::string c = " FLASH.ComponentList", salts = " C1.NSRXN", reactions = " C1.NRXN";
  // Only the flash's own arrays are sized here, 26 of them. The salt arrays are sized over
  // C1.NSRXN and the reaction arrays over C1.NRXN, not over the flash's own sets.
  EXPECT_EQ(flashtest::FirstSizing(run.session, run.flash),
            (Names{"ZF" + c,          "X" + c,           "XT" + c,          "XLOG" + c,       "ACTC" + c,
                   "ZT" + c,          "W" + salts + c,   "HS" + salts,      "SS" + salts,     "RHOS" + salts,
                   "RHOMS" + salts,   "MWS" + salts,     "SF" + salts,      "SFACTOR" + salts, "SFACTORLOG" + salts,
                   "KVLE" + c,        "EFF" + c,         "YIN" + c,         "RESID" + c,      "EQRESID" + reactions,
                   "TERMP" + reactions + c, "TERMR" + reactions + c, "KCHELOG" + reactions, "EXT" + reactions,
                   "XSALT" + salts,   "XIONPROD" + salts}));
  // Three reactions by four components.
  EXPECT_EQ(run.flash->TERMP.ElementCount(), 12);
  // XS's four elements, one per fixture component, come from the holder's sizing.
  EXPECT_EQ(run.holder->XS.ElementCount(), 4);
  EXPECT_EQ(run.session.recorder().warnings, Names{});
}

// The electrolyte flash's statements, as its table of differences says:
// its own members below the holder, its references the holder's; the
// activity coefficients' start and bound as statements 29 and 30, the
// electrolyte flash's 29 to 83 two higher, no extent from the generation.
TEST(EflashExtAssignments, WhatLandsOnTheHolder) {
  Inputs in = SaltFixture();
  EflashHolderRun run(in);
  const std::set<std::string> holders = {"EFFTYPE", "GEN", "HLS", "HV", "LSF", "MWV",
                                         "P",       "RHOV", "T",  "VF", "XS",  "Y"};
  std::vector<Assignment> expected;
  for (Assignment a : flashtest::SaltFixtureStatements()) {
    // This flash takes no extent from the generation, so statement 84 has no counterpart.
    if (a.number == 84) continue;
    // Before statement 29, the four ACTC starts of 1.0 (statement 29) are inserted, then the four
    // upper bounds of 1e+30 (statement 30). The original 29 itself becomes 31.
    if (a.number == 29)
      for (const auto& [attribute, value] : std::vector<std::pair<std::string, std::string>>{{"", "1.0"},
                                                                                              {"UPPER", "1e+30"}})
        for (const char* c : {"A", "S", "P", "M"})
          expected.push_back({attribute.empty() ? 29 : 30, std::string("FLASH.ACTC(\"") + c + "\")", attribute,
                              "double", value});
    if (a.number >= 29) a.number += 2;
    // The member is the target up to its first '(', so "XS(\"A\")" gives "XS". A target without
    // '(' is kept whole.
    const std::string member = a.target.substr(0, a.target.find('('));
    // Statements 1 to 6 keep their targets as they are. Later targets that are not holder
    // references move under "FLASH.".
    if (a.number > 6 && holders.count(member) == 0) a.target = "FLASH." + a.target;
    expected.push_back(a);
  }
  EXPECT_EQ(FlashAssignments(run), expected);
  // These values landed on the holder's objects through the references.
  EXPECT_EQ(run.holder->T.CurrentLower().AsReal(), -253.15);
  EXPECT_EQ(run.holder->XS("A").v(), 0.25);
  EXPECT_STREQ(run.holder->EFFTYPE.v(), "Vaporization");
  EXPECT_EQ(run.flash->ACTC("A").CurrentUpper().AsReal(), 1e+30);
  EQ_IntegerSetIter first(run.flash->NSRXN.v());
  // With -1 nothing is left out, so the product is X(P) × X(M) = 0.25 × 0.25 = 0.0625.
  EXPECT_EQ(run.flash->Prod80847408(first, -1), 0.0625);
  // This is the sum of X: A 0.25, S 0, P 0.25 and M 0.25 give 0.75.
  EXPECT_EQ(run.flash->Sigma89332304(), 0.75);
}

// The seventeen evaluation members under this type's names: the same sums
// and products as the electrolyte flash's, GEN and Y read on the holder.
TEST(EflashExtMembers, EvaluationMembers) {
  EflashHolderRun run(SaltFixture());
  EQ_PROPS_EFLASH_EXT& f = *run.flash;
  ElectrolyteHolder& h = *run.holder;
  EQ_IntegerSetIter first(f.NSRXN.v());
  // Leaving out P leaves M alone, at 0.25.
  EXPECT_EQ(f.Prod80847408(first, 0), 0.25);  // P left out of P1(1) = {P, M}
  EXPECT_EQ(f.Prod80848344(first, -1), 1.0);  // P2(1) is empty
  f.SF(1).SetCurrentValue(0.25);
  // If reaction 3 were summed, SF(3) would turn the 0.25 sums into 0.75, so those sums cover only
  // the flash's salt reaction 1.
  f.SF(3).SetCurrentValue(0.5);  // reaction 3 is the chemistry's, not the flash's
  f.HS(1).SetCurrentValue(2.0);
  f.SS(1).SetCurrentValue(4.0);
  f.RHOS(1).SetCurrentValue(0.125);
  f.W(1, "S").SetCurrentValue(1.0);
  // Each of these three sums equals SF(1) alone.
  for (double sum : {f.Sigma89292992(), f.Sigma89299112(), f.Sigma89306192()}) EXPECT_EQ(sum, 0.25);
  for (double sum : {f.Sigma89294208(), f.Sigma89300072(), f.Sigma89307160()}) EXPECT_EQ(sum, 0.5);
  for (double sum : {f.Sigma89295928(), f.Sigma89301544(), f.Sigma89308632()}) EXPECT_EQ(sum, 1.0);
  EXPECT_EQ(f.Sigma89310000(), 2.0);
  // The iterator starts at the first component in ComponentList order, and each Next moves one
  // step along that order.
  EQ_StringSetIter c(f.ComponentList().v());  // A
  // W(1, "S") is the only composition set, so A's sum is 0 and S's is SF(1) × 1 = 0.25.
  EXPECT_EQ(f.Sigma89312936(c), 0.0);
  c.Next();  // S
  EXPECT_EQ(f.Sigma89312936(c), 0.25);
  // The holder's GEN and Y (the statements zeroed Y of S, P and M); the
  // flash's X (S zeroed).
  h.GEN("A").SetCurrentValue(0.5);
  h.GEN("M").SetCurrentValue(0.25);
  // GEN of A and M give 0.5 + 0.25 = 0.75.
  EXPECT_EQ(f.Sigma89290560(), 0.75);
  h.Y("A").SetCurrentValue(0.125);
  h.Y("S").SetCurrentValue(0.5);
  // P and M are zero, so the sum is Y(A) + Y(S) = 0.125 + 0.5 = 0.625.
  EXPECT_EQ(f.Sigma89331992(), 0.625);
  f.X("A").SetCurrentValue(0.5);
  // X(A) rises from 0.25 to 0.5, so the sum goes from 0.75 to 1.0.
  EXPECT_EQ(f.Sigma89332304(), 1.0);
  // P takes part in reactions 1 and 2 with 1; S in 1 and 3 with -1.
  f.EXT(1).SetCurrentValue(2.0);
  f.EXT(2).SetCurrentValue(8.0);
  f.EXT(3).SetCurrentValue(16.0);
  // S gives -(EXT(1) + EXT(3)) = -(2 + 16) = -18. Reaction 3 counts here even though it is not one
  // of the flash's own.
  EXPECT_EQ(f.Sigma89340168(c), -18.0);
  c.Next();  // P
  // P gives EXT(1) + EXT(2) = 2 + 8 = 10.
  EXPECT_EQ(f.Sigma89340168(c), 10.0);
}

// The totals match the electrolyte flash's in every case but one. "Vapour only with entropy" gives
// 4 instead of 5, because this table has no vapour entropy site in its vapour-only block.
TEST(EflashExtEquations, HowManyEachChoiceEmits) {
  struct Case {
    const char* what;
    Inputs in;
    int equations;
  };
  // There is no "chemistry off" case in this list.
  for (const Case& c : std::vector<Case>{
           {"defaults", SaltFixture(), 50},
           {"balances and entropy",
            SaltFixtureWith({{"MATERIALBALANCE", "Yes"}, {"ENERGYBALANCE", "Yes"}, {"ENTROPYCALCULATION", "Yes"}}),
            61},
           {"vapour only", SaltFixtureWith({{"VALIDPHASES", "Vapor-Only"}}), 4},
           {"vapour only with entropy", SaltFixtureWith({{"VALIDPHASES", "Vapor-Only"}, {"ENTROPYCALCULATION", "Yes"}}),
            4},
           {"liquid only", SaltFixtureWith({{"VALIDPHASES", "Liquid-Only"}}), 37},
           {"solid only", SaltFixtureWith({{"VALIDPHASES", "Solid-Only"}}), 31},
           {"vapour-liquid-liquid", SaltFixtureWith({{"VALIDPHASES", "Vapor-Liquid-Liquid"}}), 31},
           {"smooth", SaltFixtureWith({{"FLASHBASIS", "SmoothEquation"}}), 49},
           {"procedure PH", SaltFixtureWith({{"FLASHBASIS", "ProcedurePH"}}), 49},
           {"reactions off", SaltFixtureWith({{"TCRXNS", "No"}}), 48},
       }) {
    SCOPED_TRACE(c.what);
    EflashHolderRun run(c.in);
    EXPECT_EQ(run.ownEquations(), c.equations);
    EXPECT_EQ(run.session.recorder().warnings, Names{});
  }
}

TEST(EflashExtEquations, TheTableOverTheOptionMatrix) {
  std::set<std::string> unnamed;
  const std::set<int> ids = flashtest::ExpectTheMatrixCoversTheTable<EflashHolderRun>(
      flashtest::EflashMatrix(), kStatements, kLoopSites, [&](const EflashHolderRun& run) {
        EXPECT_EQ(run.session.recorder().warnings, Names{});
        flashtest::ExpectThePassesAgree(run);
        for (const std::string& name : run.names())
          if (name.rfind("EQ_Eqn", 0) == 0) unnamed.insert(name.substr(0, name.find('[')));
      });
  // 24 is the number of non-zero ids in this kStatements, one fewer than the electrolyte flash's
  // 25.
  EXPECT_EQ(ids.size(), 24u);
  // These are the electrolyte flash's EQ_Eqn35, 36 and 63, each one lower here.
  EXPECT_EQ(unnamed, (std::set<std::string>{"EQ_Eqn34", "EQ_Eqn35", "EQ_Eqn62"}));
}

// The electrolyte flash's call sites under this type's ids (none for the
// vapour entropy of a flash that is all vapour) and its explicit equations,
// its unnamed ones under this type's numbers: the holder's state under its
// own names, the flash's own members below it.
TEST(EflashExtEquations, EveryCallAndEquationOfEveryChoice) {
  // Pairs each of this table's 24 call ids with the electrolyte flash's id for the same site. The
  // electrolyte flash's vapour entropy id 89447552 has no partner.
  const std::map<int, int> ids = {
      {89304456, 89446704}, {89305160, 89448272}, {89305656, 89448768}, {89311472, 89454584}, {89314224, 89457336},
      {89315048, 89458160}, {89315840, 89458952}, {89316792, 89459904}, {89317624, 89460728}, {89318472, 89461576},
      {89319192, 89462296}, {89319688, 89462792}, {89320744, 89463848}, {89323528, 89466632}, {89324368, 89467472},
      {89325224, 89468328}, {89326016, 89469120}, {89326896, 89470000}, {89329216, 89472320}, {89329816, 89472920},
      {89333544, 89476648}, {89334672, 89477776}, {89336632, 89479736}, {89339008, 89482120}};
  // The listed names stay unprefixed as the holder's state and the chemistry's arrays, and all
  // other members move under "FLASH.". The final pairs rename the explicit unnamed equations to
  // this type's numbers.
  flashtest::ExpectEveryEflashCallAndEquationAsItsRow<EflashHolderRun>(
      flashtest::Renumbered(flashtest::EflashCallLines(), ids),
      flashtest::HeldFlashPath({"GEN", "HLS", "HV", "LSF", "MWV", "P", "RHOV", "T", "VF", "XS", "Y", "C1.CTYPE",
                                "C1.STOIC"}),
      true, {{"EQ_Eqn35", "EQ_Eqn34"}, {"EQ_Eqn63", "EQ_Eqn62"}});
}

// The four members of its own that the electrolyte flash lacks are in no
// token, argument or non-zero, whatever the options (the tokens and
// arguments are written out by the rows and the call lines).
TEST(EflashExtEquations, ItsOwnFourMembersInNoEquation) {
  // The check runs once for each choice in the option matrix.
  for (const Inputs& in : flashtest::EflashMatrix()) {
    SCOPED_TRACE(flashtest::Describe(in));
    EflashHolderRun held(in);
    const std::vector<const EQ_Matrix*> own = {&held.flash->ACTC, &held.flash->TERMP, &held.flash->TERMR,
                                               &held.flash->KCHELOG};
    int nonZeros = 0;
    for (const zrk::CountRecord& c : held.session.recorder().counts)
      if (c.op == zrk::CountOp::NonZero) {
        // Requiring at least one non-zero record makes sure the owner check actually ran.
        ++nonZeros;
        for (const EQ_Matrix* array : own) EXPECT_NE(c.operand->Owner(), array);
      }
    EXPECT_GT(nonZeros, 0);
    // Tokens and call elements are searched for the "FLASH."-prefixed form of the four members,
    // with the opening parenthesis included.
    for (const host::Report::Equation& e : held.report.equations)
      for (const std::string& t : e.tokens)
        for (const char* member : {"ACTC(", "TERMP(", "TERMR(", "KCHELOG("})
          EXPECT_EQ(t.find(std::string("FLASH.") + member), std::string::npos) << e.name;
    for (const host::Report::ProcedureCall& c : held.report.procedureCalls)
      for (const auto& a : c.arguments)
        for (const std::string& element : a.elements)
          for (const char* member : {"ACTC(", "TERMP(", "TERMR(", "KCHELOG("})
            EXPECT_EQ(element.find(std::string("FLASH.") + member), std::string::npos) << c.label;
  }
}

class EflashExtNumbers : public testcalls::InProcessLibraries {};

// Every residual evaluates, and the operands are the holder's objects.
TEST_F(EflashExtNumbers, RowsEvaluateOnTheHoldersObjects) {
  // Every row of the matrix evaluates first. The fixture run is then checked for which objects the
  // rows read.
  flashtest::ExpectEachEvaluates<EflashHolderRun>(flashtest::EflashMatrix());
  EflashHolderRun run(SaltFixture());
  std::vector<std::string> problems;
  const std::vector<host::JacobianRow> rows = host::JacobianRows(run.session, problems);
  std::set<const EQ_VarParam*> operands;
  for (const host::JacobianRow& row : rows)
    for (const auto& entry : row.entries) operands.insert(entry.first);
  ElectrolyteHolder& h = *run.holder;
  // Each held object must be an operand of at least one row, found in the set collected above.
  for (const EQ_VarParam* held : std::vector<const EQ_VarParam*>{&h.T, &h.P, &h.LSF, &h.VF, &h.HLS, &h.HV, &h.RHOV,
                                                                 &h.MWV, &h.XS("A"), &h.Y("S"), &h.GEN("M")})
    EXPECT_EQ(operands.count(held), 1u) << held->Name();
}

TEST(EflashExtMembers, IdentityCopyAndFactory) {
  EXPECT_STREQ(EQ_PROPS_EFLASH_EXT::EQ_ContainerId(), "Model PROPS_EFLASH_EXT\tV7.3");
  EflashHolderRun run(SaltFixture());
  EQ_PROPS_EFLASH_EXT& f = *run.flash;
  EXPECT_STREQ(f.EQ_DefaultDESCRIPTION(), "Model PROPS_EFLASH_EXT\tV7.3");
  struct Case {
    const char* text;
    bool derives;
  };
  // The comparison ignores case but needs the whole text with the version. The electrolyte flash's
  // own id does not count as derived.
  for (const Case& c : {Case{"Model PROPS_EFLASH_EXT\tV7.3", true}, Case{"model props_eflash_ext\tv7.3", true},
                        Case{"Model PROPS_EFLASH_EXT", false}, Case{"Model PROPS_EFLASH\tV7.3", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(f.ContainerDerivesFrom(c.text), c.derives);
  }
  // Both calls return 0 and leave the one-row buffer at its 7.0.
  double rows[1] = {7.0};
  EXPECT_EQ(f.Residuals(rows, 1, 1), 0);
  EXPECT_EQ(f.Jacobian(rows, 1, 1), 0);
  EXPECT_EQ(rows[0], 7.0);

  // A member before the four of its own, one after them and the last, then
  // the bookkeeping of the passes.
  f.m_groupBase = 3;
  f.m_localEqnCount = 5;
  f.m_patternLength = 7;
  f.T_25.SetCurrentValue(26.0);
  f.KTOL.SetCurrentValue(0.125);
  f.PT.SetCurrentValue(3.5);
  // The AddRef here is paired with the Release after the checks.
  auto* copy = new EQ_PROPS_EFLASH_EXT(true);
  copy->AddRef();
  *copy = f;
  EXPECT_EQ(copy->m_groupBase, 3);
  EXPECT_EQ(copy->m_localEqnCount, 5);
  EXPECT_EQ(copy->m_patternLength, 7);
  EXPECT_EQ(copy->T_25.v(), 26.0);
  EXPECT_EQ(copy->KTOL.v(), 0.125);
  EXPECT_EQ(copy->PT.v(), 3.5);
  copy->Release();

  host::ModelLibrary library;
  ASSERT_TRUE(library.ok()) << library.error();
  host::Session session;
  ASSERT_TRUE(session.Create(library, "PROPS_EFLASH_EXT"));
  EXPECT_STREQ(session.root()->EQ_DefaultDESCRIPTION(), "Model PROPS_EFLASH_EXT\tV7.3");
  EXPECT_NE(library.Symbol("PROPS_EFLASH_EXTPropertyInfo"), nullptr);
  EXPECT_NE(library.Symbol("_JacDataPROPS_EFLASH_EXT"), nullptr);
  const int* compatibility = static_cast<const int*>(library.Symbol("_CompatibilityPROPS_EFLASH_EXT"));
  ASSERT_NE(compatibility, nullptr);
  // The exported compatibility value must read 6.
  EXPECT_EQ(*compatibility, 6);
}

TEST(EflashExtMembers, AHolderThatDoesNotFit) {
  // Shown alone, the flash has no holder, so the run fails with status 1 and one error per
  // external reference.
  const testsupport::Output alone = testsupport::Quorvel("show PROPS_EFLASH_EXT --components A,B,C");
  EXPECT_EQ(alone.status, 1);
  int unresolved = 0;
  for (const Registration& m : kMembers)
    if (std::string(m.kind) == "external") {
      const std::string error = std::string("error: reference ") + m.name + " has no enclosing container";
      EXPECT_NE(alone.text.find(error), std::string::npos) << m.name;
      ++unresolved;
    }
  // Twelve errors are expected, matching the twelve "external" rows of kMembers.
  EXPECT_EQ(unresolved, 12);

  host::Session session;
  // This holder's T and GEN have the wrong kinds, so driving fails with one error for each.
  testsupport::AdoptNew<ElectrolyteWrongHolder>(session, "EFLASHWRONGHOLDER");
  session.SetComponents("", {"A"});
  EXPECT_FALSE(session.Drive());
  const Names& errors = session.recorder().errors;
  // Each expected error only has to start an entry of the error list, since the prefix test allows
  // more text after it.
  for (const char* error : {"reference FLASH.T reaches T, which is not a Variable REALVARIABLE\tV7.3",
                            "reference FLASH.GEN reaches GEN, which is not an Array MATRIX\tV7.3"})
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [&](const std::string& e) { return e.rfind(error, 0) == 0; }))
        << error << testing::PrintToString(errors);
}

}  // namespace
