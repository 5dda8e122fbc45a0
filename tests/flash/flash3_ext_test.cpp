// The three-phase flash on its holder's state: what it registers, what its
// statements do to the holder, its statement table, that its equations are
// the three-phase flash's on the holder's properties, and what a holder that
// does not fit gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "basekit/generic.h"
#include "flash/props_flash3_ext.h"
#include "tests/flash/flash3_support.h"
#include "tests/procedures/test_calls.h"
#include "tests/support/quorvel.h"

namespace {

// Every holder member except FLASH has the name of one of the flash's fourteen externals in the
// members test below, and FLASH is the flash itself. X1, X2 and Y are arrays over the component
// list; the rest are scalars or the efficiency type.
#define QV_F3_HOLDER_MEMBERS(M)                                             \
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
  M(MEMBER, EQ_PROPS_FLASH3_EXT, FLASH, nullptr)

// A model that holds the flash and the state it reaches.
class ThreePhaseHolder : public qv::Generated<ThreePhaseHolder, EQ_GENERICMODEL> {
  // Expands the member list into this class, which provides holder->T, holder->X1(c),
  // holder->FLASH and the other members used below.
  QV_CONTAINER(ThreePhaseHolder, QV_F3_HOLDER_MEMBERS)
};

// The same, with a text where the flash expects its first liquid fraction.
#define QV_F3_TEXT_HOLDER_MEMBERS(M)               \
  M(MEMBER, EQ_STRINGPARAMETER, LF1, nullptr)      \
  M(MEMBER, EQ_PROPS_FLASH3_EXT, FLASH, nullptr)

// LF1 here is a string parameter, so the flash's LF1 reference reaches something that is not a
// real variable, and the misfit suite expects exactly that message.
class ThreePhaseTextHolder : public qv::Generated<ThreePhaseTextHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(ThreePhaseTextHolder, QV_F3_TEXT_HOLDER_MEMBERS)
};

}  // namespace

// Defines both holders under the ids "Model F3HOLDER" and "Model F3TEXTHOLDER", expanded from the
// same member lists as their class bodies.
QV_CONTAINER_DEFINITIONS(ThreePhaseHolder, "Model F3HOLDER", QV_F3_HOLDER_MEMBERS)
QV_CONTAINER_DEFINITIONS(ThreePhaseTextHolder, "Model F3TEXTHOLDER", QV_F3_TEXT_HOLDER_MEMBERS)

namespace {

using flashtest::AHolderThatDoesNotFit;
using flashtest::Inputs;
using flashtest::Statement;

// Inputs of a three-phase flash turned into those of a holder and its flash:
// EFFTYPE is the holder's, every other option the flash's.
struct HolderRun {
  // Declared first, so it is constructed before the other members and destroyed after them.
  host::Session session;
  // Set by the constructor to the holder adopted into the session under the name F3HOLDER.
  ThreePhaseHolder* holder = nullptr;
  // Points at holder->FLASH; explicitNonZeros matches count records against this pointer.
  EQ_PROPS_FLASH3_EXT* flash = nullptr;
  // Built by MakeReport only after Drive; names(), container() and the tests read it.
  host::Report report;

  // The order matters: the holder is built, then components and options are set, an outside text
  // is optionally admitted, and only then does the session drive and the report get taken.
  explicit HolderRun(const Inputs& in = {}) {
    holder = testsupport::AdoptNew<ThreePhaseHolder>(session, "F3HOLDER");
    flash = &holder->FLASH;
    // This one component list sizes the holder's X1, X2 and Y and the flash's own arrays, as the
    // dimension records in the members test show.
    session.SetComponents("", in.components);
    for (const auto& [path, text] : in.sets)
      EXPECT_TRUE(session.Set(path == "EFFTYPE" ? path : "FLASH." + path, text)) << path;
    // When an outside text is asked for, the option's valid set is widened by that text first, so
    // the Set below is accepted although the text matches none of the usual choices, e.g.
    // FLASHBASIS "Other".
    if (!in.outsideMember.empty()) {
      auto* option = dynamic_cast<EQ_VarParam*>(session.Find("FLASH." + in.outsideMember));
      // The option's current valid set plus the outside text becomes the new VALID value assigned
      // below.
      SUValue wider = option->CurrentValid();
      wider += in.outsideText.c_str();
      EQ_Value valid(EQ_SetValue(wider), 0, zrk::kUserLevel, 0);
      option->VALID().Assign(&valid);
      EXPECT_TRUE(session.Set("FLASH." + in.outsideMember, in.outsideText));
    }
    // Drive must succeed for every configuration; otherwise the recorder's errors are printed.
    EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    report = host::MakeReport(session);
  }
  // Takes the report's container at index 1 by position; at throws if there are fewer than two.
  // Its localEqnCount is compared with the flash's own equation count.
  const host::Report::Container& container() const { return report.containers.at(1); }
  // Counts only the NonZero records attributed to the flash, leaving out the holder's and any
  // others, so the result is comparable with Flash3Run::explicitNonZeros.
  int explicitNonZeros() const {
    int n = 0;
    for (const zrk::CountRecord& c : session.recorder().counts)
      if (c.op == zrk::CountOp::NonZero && c.container == flash) ++n;
    return n;
  }
  // Names in report order, including the indexed names of call outputs.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const host::Report::Equation& e : report.equations) out.push_back(e.name);
    return out;
  }
};

const std::vector<std::string> kABC = {"A", "B", "C"};

// The 74 statements.
const std::vector<Statement> kStatements = {
    {1, "Phase_fractions", 1, nullptr, 0, false, 0, 0},
    {2, "Required_VF", 2, nullptr, 0, false, 0, 0},
    {3, "Enth_constraint", 3, nullptr, 0, false, 0, 0},
    {4, "Comp_constraint", 3, nullptr, 0, false, 0, 0},
    {5, "Equilibrium3", 3, nullptr, 0, false, 0, 0},
    {6, "Equilibrium4", 3, nullptr, 0, false, 0, 0},
    {7, "Equilibrium5", 3, "EQProc_PPHASEFAC", 20, false, 88264848, 0},
    {8, "Equilibrium6", 3, "EQProc_PPHASEFAC", 20, false, 88265456, 0},
    {9, "Equilibrium7", 3, "EQProc_PPHASEFAC", 20, false, 88266008, 0},
    {10, "Equilibrium8", 3, nullptr, 0, false, 0, 0},
    {11, "Equilibrium5", 3, nullptr, 0, false, 0, 0},
    {12, "Equilibrium6", 3, nullptr, 0, false, 0, 0},
    {13, "Equilibrium7", 3, nullptr, 0, false, 0, 0},
    {14, "Loc_flash3_par", 3, "EQProc_PFLASH3KC_PAR", 25, true, 88271952, 1},
    {15, "Loc_flash3_par", 3, "EQProc_PFLASH3KC_PAR", 25, true, 88274520, 1},
    {16, "EQ_Eqn16", 3, nullptr, 0, false, 0, 0},
    {17, "EQ_Eqn17", 3, nullptr, 0, false, 0, 0},
    {18, "Rig_Equilibrium1a", 3, "EQProc_PYKX", 0, true, 88276232, 0},
    {19, "Rig_Equilibrium2a", 3, "EQProc_PYKX", 0, true, 88277272, 0},
    {20, "Rig_Equilibrium1b", 3, "EQProc_PYKX_MURPHREE", 0, true, 88278464, 0},
    {21, "Rig_Equilibrium2b", 3, "EQProc_PYKX_MURPHREE", 0, true, 88279584, 0},
    {22, "Rig_enth_mol_vap", 3, "EQProc_PENTH_MOL_VAP", 0, true, 88280248, 0},
    {23, "Rig_dens_mol_vap", 3, "EQProc_PDENS_MOL_VAP", 0, true, 88280920, 0},
    {24, "Rig_enth_mol_liq1", 3, "EQProc_PENTH_MOL_LIQ", 0, true, 88281592, 0},
    {25, "Rig_dens_mol_liq1", 3, "EQProc_PDENS_MOL_LIQ", 0, true, 88282280, 0},
    {26, "Rig_mole_dens_liq1", 3, nullptr, 0, false, 0, 0},
    {27, "Rig_enth_mol_liq2", 3, "EQProc_PENTH_MOL_LIQ", 0, true, 88283448, 0},
    {28, "Rig_dens_mol_liq2", 3, "EQProc_PDENS_MOL_LIQ", 0, true, 88284120, 0},
    {29, "Rig_mole_dens_liq2", 3, nullptr, 0, false, 0, 0},
    {30, "Rig_kvalues1", 3, "EQProc_PKVALUES", 0, true, 88285376, 0},
    {31, "Rig_kvalues2", 3, "EQProc_PKVALUES", 0, true, 88286120, 0},
    {32, "Rig_MW_liq1", 3, "EQProc_PMOLWEIGHT", 0, true, 88286632, 0},
    {33, "Rig_MW_liq2", 3, "EQProc_PMOLWEIGHT", 0, true, 88287128, 0},
    {34, "Rig_MW_vap", 3, "EQProc_PMOLWEIGHT", 0, true, 88287624, 0},
    {35, "Loc_flash3_par", 3, "EQProc_PFLASH3KC_PAR", 25, true, 88290320, 1},
    {36, "Loc_flash3_par", 3, "EQProc_PFLASH3KC_PAR", 25, true, 88292888, 1},
    {37, "Loc_Equilibrium1a", 3, "EQProc_PYKXL", 0, true, 88294160, 0},
    {38, "Loc_Equilibrium2a", 3, "EQProc_PYKXL", 0, true, 88295160, 0},
    {39, "Loc_Equilibrium1b", 3, "EQProc_PYKX_MURPHREEL", 0, true, 88296480, 0},
    {40, "Loc_Equilibrium2b", 3, "EQProc_PYKX_MURPHREEL", 0, true, 88297608, 0},
    {41, "Loc_enth_mol_vap", 3, "EQProc_PENTH_MOL_VAPL", 0, false, 88298400, 0},
    {42, "Loc_dens_mol_vap", 3, "EQProc_PDENS_MOL_VAPL", 0, false, 88299072, 0},
    {43, "Loc_enth_mol_liq1", 3, "EQProc_PENTH_MOL_LIQL", 0, false, 88299744, 0},
    {44, "Loc_dens_mass_liq1", 3, "EQProc_PDENS_MASS_LIQL", 0, false, 88300352, 0},
    {45, "Loc_MW_liq1", 3, "EQProc_PMOLWEIGHTL", 0, false, 88300928, 0},
    {46, "Loc_mole_dens_liq1", 3, nullptr, 0, false, 0, 0},
    {47, "Loc_enth_mol_liq2", 3, "EQProc_PENTH_MOL_LIQL", 0, false, 88302096, 0},
    {48, "Loc_dens_mass_liq2", 3, "EQProc_PDENS_MASS_LIQL", 0, false, 88302760, 0},
    {49, "Loc_MW_liq2", 3, "EQProc_PMOLWEIGHTL", 0, false, 88303336, 0},
    {50, "Loc_mole_dens_liq2", 3, nullptr, 0, false, 0, 0},
    {51, "Loc_MW_vap", 3, "EQProc_PMOLWEIGHTL", 0, false, 88304368, 0},
    {52, "Loc_kvalues1", 3, "EQProc_PKVALUESL", 0, false, 88305016, 0},
    {53, "Loc_kvalues2", 3, "EQProc_PKVALUESL", 0, false, 88305680, 0},
    {54, "Equilibrium5", 3, "EQProc_PPHASEFAC", 20, false, 88306408, 0},
    {55, "Equilibrium6", 3, "EQProc_PPHASEFAC", 20, false, 88307016, 0},
    {56, "Equilibrium7", 3, "EQProc_PPHASEFAC", 20, false, 88307568, 0},
    {57, "Equilibrium8", 3, nullptr, 0, false, 0, 0},
    {58, "EQ_Eqn58", 3, "EQProc_PFLASH3PHKC", 100, true, 88309544, 0},
    {59, "Enth_constraint", 3, nullptr, 0, false, 0, 0},
    {60, "Proc_flashPV", 3, "EQProc_PFLASH3PVKC", 100, true, 88312240, 0},
    {61, "Enth_constraint", 3, nullptr, 0, false, 0, 0},
    {62, "Proc_flashTV", 3, "EQProc_PFLASH3TVKC", 100, true, 88314912, 0},
    {63, "Enth_constraint", 3, nullptr, 0, false, 0, 0},
    {64, "EQ_Eqn64", 3, "EQProc_PFLASH3KC", 100, true, 88317584, 0},
    {65, "Proc_dens_mol_vap", 3, "EQProc_PDENS_MOL_VAP", 0, true, 88318344, 0},
    {66, "Proc_dens_mol_liq1", 3, "EQProc_PDENS_MOL_LIQ", 0, true, 88319016, 0},
    {67, "Proc_mole_dens_liq1", 3, nullptr, 0, false, 0, 0},
    {68, "Proc_dens_mol_liq2", 3, "EQProc_PDENS_MOL_LIQ", 0, true, 88320184, 0},
    {69, "Proc_mole_dens_liq2", 3, nullptr, 0, false, 0, 0},
    {70, "Proc_MW_liq1", 3, "EQProc_PMOLWEIGHT", 0, true, 88321208, 0},
    {71, "Proc_MW_liq2", 3, "EQProc_PMOLWEIGHT", 0, true, 88321704, 0},
    {72, "Proc_MW_vap", 3, "EQProc_PMOLWEIGHT", 0, true, 88322200, 0},
    {73, "Proc_kvalues1", 3, "EQProc_PKVALUES", 0, true, 88322928, 0},
    {74, "Proc_kvalues2", 3, "EQProc_PKVALUES", 0, true, 88323672, 0},
};

// Collects every member path that starts with FLASH., except array elements, as its name after the
// prefix, its kind, and its quoted description when it has one. The list is compared in report
// order.
TEST(Flash3Ext, MembersAndWhatTheirReferencesAre) {
  Inputs in;
  in.components = kABC;
  HolderRun run(in);
  std::vector<std::string> members;
  for (const host::Report::Member& m : run.report.members)
    if (m.path.rfind("FLASH.", 0) == 0 && m.kind != "element")
      members.push_back(m.path.substr(6) + " " + m.kind + (m.description ? " \"" + *m.description + "\"" : ""));
  EXPECT_EQ(members, (std::vector<std::string>{
                         "GLOBALFLASHBASIS global \"Global flash calculation method\"",
                         "GLOBALFLASHSMOOTHTOL global \"Global tolerance for SmoothEquation flash\"",
                         "GLOBALLLSTABILITYCHECK global \"Check for liquid-liquid stability - requires tearing = "
                         "Update\"",
                         "GLOBALPROPDAMPING global \"Flag for damping local property coefficients\"",
                         "GLOBALPROPMODE global \"Global property mode\"",
                         "P_MAX global \"Pressure upper limit (bar)\"",
                         "P_MIN global \"Pressure lower limit (bar)\"",
                         "T_MAX global \"Temperature upper limit (C)\"",
                         "T_MIN global \"Temperature lower limit (C)\"",
                         "EFFTYPE external", "HL1 external", "HL2 external", "HV external", "LF1 external",
                         "LF2 external", "MWV external", "P external", "RHOV external", "T external", "VF external",
                         "X1 external", "X2 external", "Y external",
                         "PROPMODE member \"Property calculation method\"",
                         "FLASHBASIS member \"Basis for solving flash\"", "RIGOR member",
                         "PROPDAMPING member \"Local property damping flag\"",
                         "FLASHSMOOTHTOL member \"Tolerance for SmoothEquation Flash\"",
                         "LLSTABILITYCHECK member \"Check for liquid-liquid stability\"",
                         "KEYCOMPS member \"Key components\"", "EQ_KEYCOMPSA_SET1 member", "KEYCOMPSA member",
                         "LIQIDMETHOD member \"Liquid phase identification method\"", "VALIDPHASES member",
                         "Z member", "VFR member", "H member", "RHOL1 member", "RHOL2 member", "MWL1 member",
                         "MWL2 member", "EFF1 member \"Liquid 1 component efficiency\"",
                         "EFF2 member \"Liquid 2 component efficiency\"", "YIN member", "RESID member", "K1 member",
                         "K2 member", "RHOML1 member", "RHOML2 member", "LOCK1 member", "LOCK2 member",
                         "VFACTOR member", "L1FACTOR member", "L2FACTOR member", "ZFACTOR member", "DSID member"}));
  // That is 9 globals, 14 externals and 33 of the flash's own members.
  EXPECT_EQ(members.size(), 56u);
  EQ_PROPS_FLASH3_EXT& flash = *run.flash;
  // The kind each reference requires of what it reaches: real variables for the scalars, a string
  // parameter for EFFTYPE, and matrices for the compositions.
  for (const EQ_ExternalBase* scalar : std::vector<const EQ_ExternalBase*>{
           &flash.HL1, &flash.HL2, &flash.HV, &flash.LF1, &flash.LF2, &flash.MWV, &flash.P, &flash.RHOV, &flash.T,
           &flash.VF})
    EXPECT_STREQ(scalar->ExternalTypeName(), qv::KindIdentity<EQ_REALVARIABLE>());
  EXPECT_STREQ(flash.EFFTYPE.ExternalTypeName(), qv::KindIdentity<EQ_STRINGPARAMETER>());
  for (const EQ_ExternalBase* array : std::vector<const EQ_ExternalBase*>{&flash.X1, &flash.X2, &flash.Y})
    EXPECT_STREQ(array->ExternalTypeName(), qv::KindIdentity<EQ_Matrix>());
  // The container id carries a tab and a version after the model name, and the default description
  // is the same text.
  EXPECT_STREQ(EQ_PROPS_FLASH3_EXT::EQ_ContainerId(), "Model PROPS_FLASH3_EXT\tV7.3");
  EXPECT_STREQ(flash.EQ_DefaultDESCRIPTION(), "Model PROPS_FLASH3_EXT\tV7.3");
  // ContainerDerivesFrom ignores letter case in the id, and it is false for the plain three-phase
  // flash's id.
  EXPECT_TRUE(flash.ContainerDerivesFrom("model props_flash3_ext\tv7.3"));
  EXPECT_FALSE(flash.ContainerDerivesFrom("Model PROPS_FLASH3\tV7.3"));

  // The flash sizes its own arrays only; the holder sizes the compositions.
  std::vector<std::string> order;
  // The first eight dimension records owned by the flash give the order in which it sizes its
  // arrays; the cap keeps later records out of the comparison.
  for (const zrk::DimRecord& d : run.session.recorder().dims)
    if (d.array->Owner() == run.flash && order.size() < 8) order.push_back(d.array->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"KEYCOMPSA", "Z", "EFF1", "EFF2", "YIN", "RESID", "K1", "K2"}));
  // Every dimension record belongs to the flash or the holder, so no other container sized arrays
  // in this run.
  for (const zrk::DimRecord& d : run.session.recorder().dims)
    EXPECT_TRUE(d.array->Owner() == run.flash || d.array->Owner() == run.holder);
  // K2 has one element per component, 3 for A, B and C. KEYCOMPSA has one element even though no
  // key component was set.
  EXPECT_EQ(run.flash->K2.ElementCount(), 3);
  EXPECT_EQ(run.flash->KEYCOMPSA.ElementCount(), 1);

  // The sums read the holder's arrays over the flash's components.
  for (const auto& [c, y, x1, x2] : std::vector<std::tuple<const char*, double, double, double>>{
           {"A", 0.25, 0.5, 0.0}, {"B", 0.5, 0.125, 1.0}, {"C", 0.0, 0.25, 0.0}}) {
    run.holder->Y(c).SetCurrentValue(y);
    run.holder->X1(c).SetCurrentValue(x1);
    run.holder->X2(c).SetCurrentValue(x2);
  }
  EXPECT_EQ(flash.Sigma88262920(), 0.75);
  EXPECT_EQ(flash.Sigma88263680(), 0.75);
  EXPECT_EQ(flash.Sigma88263264(), 0.875);
  EXPECT_EQ(flash.Sigma88264024(), 1.0);
  Inputs none;
  none.components = {};
  // With no components, each sum is over nothing, and the two checked return 0.
  HolderRun empty(none);
  EXPECT_EQ(empty.flash->Sigma88262920(), 0.0);
  EXPECT_EQ(empty.flash->Sigma88264024(), 0.0);
}

// Each member's class: the three-phase flash's but the polymer members, the
// state it reaches in the holder by reference.
TEST(Flash3Ext, EachMemberHasItsClass) {
  // A default holder. WithReferences adjusts the three-phase flash's class list by the vapour and
  // two liquids references and the polymer names before ExpectMemberClasses compares it with every
  // FLASH. member.
  HolderRun run;
  flashtest::ExpectMemberClasses(
      run.report, "FLASH.",
      flashtest::WithReferences(flashtest::ThreePhaseMemberClasses(),
                                flashtest::VapourAndTwoLiquidsReferences(),
                                flashtest::PolymerNames()));
}

// With KEYCOMPS B over A, B and C, collects the flash's assignments as number, target, optional
// attribute and value, in recorded order.
TEST(Flash3Ext, StatementsSetTheHoldersBoundsAndLeaveItsState) {
  Inputs in;
  in.components = kABC;
  in.sets = {{"KEYCOMPS", "B"}};
  HolderRun run(in);
  std::vector<std::string> statements;
  for (const host::Report::Assignment& a : run.report.assignments)
    if (a.container == "FLASH")
      statements.push_back(std::to_string(a.number) + " " + a.target + (a.attribute.empty() ? "" : "." + a.attribute) +
                           " " + a.value);
  // The globals are the flowsheet's, the bounds the holder's.
  std::vector<std::string> expected = {
      "1 GLOBALFLASHBASIS \"Equation\"",        "2 GLOBALFLASHSMOOTHTOL 1e-06",
      "3 GLOBALLLSTABILITYCHECK \"On\"",        "4 GLOBALPROPDAMPING \"Off\"",
      "5 GLOBALPROPMODE \"Rigorous\"",          "6 P_MAX 500.0",
      "7 P_MIN 1e-05",                          "8 T_MAX 9726.85",
      "9 T_MIN -253.15",                        "10 FLASH.EQ_KEYCOMPSA_SET1.INDEXSET0 {\"0\", \"B\"}",
      "11 FLASH.PROPMODE \"Rigorous\"",
      "12 FLASH.FLASHBASIS \"Equation\"",       "13 FLASH.RIGOR \"FULL\"",
      "14 FLASH.PROPDAMPING \"Off\"",           "15 FLASH.FLASHSMOOTHTOL 1e-06",
      "16 FLASH.LLSTABILITYCHECK \"On\"",       "17 FLASH.KEYCOMPS {}",
      "18 FLASH.KEYCOMPSA(\"B\") \"B\"",        "19 FLASH.VALIDPHASES \"Vapor-Liquid-Liquid\"",
      "20 T.LOWER -253.15",                     "21 T.UPPER 9726.85",
      "22 P.LOWER 1e-05",                       "23 P.UPPER 500.0",
      "24 FLASH.VFR.LOWER -1",                  "25 FLASH.VFR.UPPER 1001"};
  // Statements 26–31 come in pairs for each array. The first of a pair sets each component's SPEC
  // to 4 and the next sets its value: 1.0 for EFF1 and EFF2, 0.0 for RESID. For example, 26 gives
  // FLASH.EFF1("A").SPEC 4 and 27 gives FLASH.EFF1("A") 1.0.
  for (const auto& [number, array, value] : std::vector<std::tuple<int, std::string, std::string>>{
           {26, "EFF1", "1.0"}, {28, "EFF2", "1.0"}, {30, "RESID", "0.0"}}) {
    for (const std::string& c : kABC)
      expected.push_back(std::to_string(number) + " FLASH." + array + "(\"" + c + "\").SPEC 4");
    for (const std::string& c : kABC)
      expected.push_back(std::to_string(number + 1) + " FLASH." + array + "(\"" + c + "\") " + value);
  }
  // Statement 10 is recorded a second time, last of all, for the key set's second index set.
  expected.push_back("10 FLASH.EQ_KEYCOMPSA_SET1.INDEXSET1 {\"0\", \"B\"}");
  EXPECT_EQ(statements, expected);
  // Statements 20 and 23 land on the holder's T and P, so its bounds read −253.15 and 500.0.
  EXPECT_EQ(run.holder->T.CurrentLower().AsReal(), -253.15);
  EXPECT_EQ(run.holder->P.CurrentUpper().AsReal(), 500.0);
  // The holder's compositions and efficiency type and the flash's Z and YIN
  // keep what they had.
  EXPECT_EQ(run.holder->X1("B").v(), 0.5);
  EXPECT_EQ(run.holder->X2("C").v(), 0.5);
  EXPECT_EQ(run.holder->Y("A").v(), 0.5);
  EXPECT_STREQ(run.holder->EFFTYPE.v(), "Vaporization");
  EXPECT_EQ(run.flash->Z("A").v(), 0.5);
  EXPECT_EQ(run.flash->YIN("A").v(), 0.5);

  // A second run with no components and only the global property mode set, to Local.
  Inputs none;
  none.components = {};
  none.sets = {{"GLOBALPROPMODE", "Local"}};
  HolderRun empty(none);
  std::set<int> numbers;
  for (const host::Report::Assignment& a : empty.report.assignments)
    if (a.container == "FLASH") numbers.insert(a.number);
  // Every number from 1 to 25 except 18, the key-component element, and none of the per-component
  // 26–31, since this run has no components and no key.
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23,
                                    24, 25}));
  // The flash's PROPMODE reads Local although only GLOBALPROPMODE was set.
  EXPECT_STREQ(empty.flash->PROPMODE.v(), "Local");
}

// EFFTYPE is set on the holder, not the flash, and it still picks the Murphree b-forms in both
// property modes.
TEST(Flash3Ext, TheHoldersEfficiencyTypeChoosesTheForms) {
  for (const char* mode : {"Rigorous", "Local"}) {
    SCOPED_TRACE(mode);
    Inputs in;
    in.components = kABC;
    in.sets = {{"EFFTYPE", "Murphree"}, {"PROPMODE", mode}};
    HolderRun run(in);
    const std::vector<std::string> names = run.names();
    // Rigorous names carry a [1_1] index, local ones [1]. With three components the rigorous
    // b-form name appears once and the local one three times, once per component, and no a-form is
    // emitted.
    const std::string prefix = std::string(mode) == "Rigorous" ? "Rig_" : "Loc_";
    const std::string murphree = prefix + "Equilibrium2b" + (prefix == "Rig_" ? "[1_1]" : "[1]");
    const std::string vaporization = prefix + "Equilibrium2a" + (prefix == "Rig_" ? "[1_1]" : "[1]");
    EXPECT_EQ(std::count(names.begin(), names.end(), murphree), prefix == "Rig_" ? 1 : 3);
    EXPECT_EQ(std::count(names.begin(), names.end(), vaporization), 0);
  }
}

// Checks each configuration's recorded statements against this file's kStatements, whose
// Loc_Equilibrium rows are 37–40, and gathers every call id the holder's runs report.
TEST(Flash3Ext, EveryRecordedStatementIsInTheTable) {
  flashtest::StatementsSeen seen;
  std::set<int> ids;
  for (const Inputs& in : flashtest::ThreePhaseMatrix(3, false)) {
    SCOPED_TRACE(flashtest::Describe(in));
    HolderRun run(in);
    flashtest::CheckAgainstTable(run, kStatements, {37, 38, 39, 40}, seen);
    for (const host::Report::ProcedureCall& c : run.report.procedureCalls) ids.insert(c.callId);
  }
  flashtest::ExpectAllSeen(kStatements, seen);
  // None of its ids is the three-phase flash's.
  for (const Inputs& in : flashtest::ThreePhaseMatrix(1, true)) {
    // Runs the stand-alone flash over one component; none of its call ids may be among the
    // holder's, so the two tables never share an id.
    flashtest::Flash3Run sister(in);
    for (const host::Report::ProcedureCall& c : sister.report.procedureCalls) EXPECT_EQ(ids.count(c.callId), 0u);
  }
}

// Pins the holder flash's naming order, which differs from the stand-alone flash's: here the
// equilibrium a-forms follow Loc_flash3_par directly, and the K-values come before the molar
// weights.
TEST(Flash3Ext, EquationNamesInOrder) {
  Inputs rigorous;
  rigorous.components = {"A"};
  EXPECT_EQ(HolderRun(rigorous).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "Enth_constraint", "Comp_constraint", "Equilibrium3",
                "Equilibrium4", "Equilibrium5[1]", "Equilibrium6[1]", "Equilibrium7[1]", "Equilibrium8",
                "Loc_flash3_par[1]", "Loc_flash3_par[2]", "Loc_flash3_par[3]", "Rig_Equilibrium1a[1_1]",
                "Rig_Equilibrium2a[1_1]", "Rig_enth_mol_vap[1]", "Rig_dens_mol_vap[1]", "Rig_enth_mol_liq1[1]",
                "Rig_dens_mol_liq1[1]", "Rig_mole_dens_liq1", "Rig_enth_mol_liq2[1]", "Rig_dens_mol_liq2[1]",
                "Rig_mole_dens_liq2", "Rig_kvalues1[1_1]", "Rig_kvalues2[1_1]", "Rig_MW_liq1[1]", "Rig_MW_liq2[1]",
                "Rig_MW_vap[1]"}));
  // ProcedurePH gives nine EQ_Eqn58 outputs, some indexed per component, and no Enth_constraint,
  // followed by the procedure property calls.
  Inputs ph = rigorous;
  ph.sets = {{"FLASHBASIS", "ProcedurePH"}};
  EXPECT_EQ(HolderRun(ph).names(),
            (std::vector<std::string>{
                "Phase_fractions", "Required_VF", "Equilibrium5[1]", "Equilibrium6[1]", "Equilibrium7[1]",
                "Equilibrium8", "EQ_Eqn58[1]", "EQ_Eqn58[2]", "EQ_Eqn58[3_1]", "EQ_Eqn58[4_1]", "EQ_Eqn58[5_1]",
                "EQ_Eqn58[6]", "EQ_Eqn58[7]", "EQ_Eqn58[8]", "EQ_Eqn58[9]", "Proc_dens_mol_vap[1]",
                "Proc_dens_mol_liq1[1]", "Proc_mole_dens_liq1", "Proc_dens_mol_liq2[1]", "Proc_mole_dens_liq2",
                "Proc_MW_liq1[1]", "Proc_MW_liq2[1]", "Proc_MW_vap[1]", "Proc_kvalues1[1_1]",
                "Proc_kvalues2[1_1]"}));
  // For the other procedure bases, in any letter case, positions 6 and 7 hold Enth_constraint and
  // then the flash call's first output, e.g. EQ_Eqn64[1_1] for "procedure". ASSERT_GE keeps the
  // slice within range.
  for (const auto& [basis, flash] : std::vector<std::pair<std::string, std::string>>{
           {"procedure", "EQ_Eqn64[1_1]"}, {"ProcedurePV", "Proc_flashPV[1]"}, {"PROCEDURETV", "Proc_flashTV[1]"}}) {
    Inputs in = rigorous;
    in.sets = {{"FLASHBASIS", basis}};
    std::vector<std::string> names = HolderRun(in).names();
    ASSERT_GE(names.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(names.begin() + 6, names.begin() + 8),
              (std::vector<std::string>{"Enth_constraint", flash}))
        << basis;
  }
}

// Counts on the holder over 0, 1 and 3 components. Equations grow by 5 per component in every
// case; non-zeros grow by 11 per component on equation bases and not at all on procedure bases.
// For example, ProcedurePV at three components expects 35 and 22.
TEST(Flash3Ext, OwnEquationCounts) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> sets;
    int equations, nonZeros;  // plus 5n and 11n (equation bases) or 5n and 0 (procedure bases)
    bool equationBasis;
  };
  const std::vector<Case> cases = {
      {{}, 23, 26, true},
      {{{"EFFTYPE", "Murphree"}, {"PROPDAMPING", "On"}}, 23, 26, true},
      {{{"LLSTABILITYCHECK", "Off"}}, 22, 28, true},
      {{{"FLASHBASIS", "SmoothEquation"}}, 22, 43, true},
      {{{"FLASHBASIS", "smoothequation"}, {"LLSTABILITYCHECK", "off"}}, 21, 45, true},
      {{{"PROPMODE", "Local"}, {"LLSTABILITYCHECK", "Off"}}, 23, 26, true},
      {{{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}, {"EFFTYPE", "Murphree"}}, 22, 43, true},
      {{{"FLASHBASIS", "ProcedurePH"}}, 20, 15, false},
      {{{"FLASHBASIS", "ProcedurePV"}, {"PROPMODE", "Local"}}, 20, 22, false},
      {{{"FLASHBASIS", "ProcedureTV"}, {"EFFTYPE", "Murphree"}}, 20, 22, false},
      {{{"FLASHBASIS", "Procedure"}, {"LLSTABILITYCHECK", "Off"}}, 20, 22, false},
  };
  for (const Case& c : cases)
    for (int n : {0, 1, 3}) {
      Inputs in;
      in.components = flashtest::Components(n);
      in.sets = c.sets;
      SCOPED_TRACE(flashtest::Describe(in));
      HolderRun run(in);
      EXPECT_EQ(run.container().localEqnCount, c.equations + 5 * n);
      EXPECT_EQ(run.explicitNonZeros(), c.nonZeros + (c.equationBasis ? 11 * n : 0));
    }
  // An outside FLASHBASIS gives 14 + 2n equations and 15 non-zeros here, as it does for the
  // stand-alone flash.
  for (int n : {0, 1, 3}) {
    Inputs in;
    in.components = flashtest::Components(n);
    in.outsideMember = "FLASHBASIS";
    in.outsideText = "Other";
    HolderRun run(in);
    EXPECT_EQ(run.container().localEqnCount, 14 + 2 * n);
    EXPECT_EQ(run.explicitNonZeros(), 15);
  }
}

// A token or argument element with the flash's own members named as the
// three-phase flash names them.
std::string Unprefixed(const std::string& text) {
  // Strips the FLASH. prefix: "var:FLASH.T" becomes "var:T", because substr drops the prefix's
  // last six characters and leaves "var:", and "FLASH.T" becomes "T". Any other text comes back
  // unchanged.
  for (const std::string prefix : {"var:FLASH.", "FLASH."})
    if (text.rfind(prefix, 0) == 0) return prefix.substr(0, prefix.size() - 6) + text.substr(prefix.size());
  return text;
}

// What a run emits, order aside: the explicit equations with their tokens,
// the calls with their classes, modes, flags and arguments.
std::multiset<std::string> Emitted(const host::Report& report) {
  // A multiset, so order is ignored but each duplicate, such as Comp_constraint once per
  // component, must match in number.
  std::multiset<std::string> out;
  for (const host::Report::Equation& e : report.equations) {
    // Skips indexed names, which kStatements gives to call sites, so only the bare explicit
    // equations are compared token by token.
    if (e.name.find('[') != std::string::npos) continue;
    // Each equation becomes its name, its local group and its tokens, with FLASH. prefixes
    // removed.
    std::string text = e.name + " " + std::to_string(e.localGroup);
    for (const std::string& t : e.tokens) text += " " + Unprefixed(t);
    out.insert(text);
  }
  for (const host::Report::ProcedureCall& c : report.procedureCalls) {
    // Each call becomes its class, mode and flag, followed by each argument's direction, its
    // constant or an empty text, and its elements.
    std::string text = c.cls + " " + std::to_string(c.mode) + " " + std::to_string(c.flag);
    for (const auto& a : c.arguments) {
      text += " " + a.direction + ":" + a.constant.value_or("");
      for (const std::string& e : a.elements) text += " " + Unprefixed(e);
    }
    out.insert(text);
  }
  return out;
}

// Every call site with its arguments, inputs -> outputs (tests/support/call_arguments.h).
const std::vector<flashtest::CallRow> kCallLines = {
    {88264848, "LF1, L1FACTOR -> ZFACTOR"},
    {88265456, "LF2, L2FACTOR -> ZFACTOR"},
    {88266008, "VF, VFACTOR -> ZFACTOR"},
    {88271952, flashtest::FlashParameterLine("0")},
    {88274520, flashtest::FlashParameterLine("1")},
    {88276232, "Y[c], X1[c], EFF1[c], LOCK1, T, P, VALIDPHASES -> RESID[c]"},
    {88277272, "Y[c], X2[c], EFF2[c], LOCK2, T, P, VALIDPHASES -> RESID[c]"},
    {88278464, "Y[c], X1[c], EFF1[c], LOCK1, YIN[c], T, P, VALIDPHASES -> RESID[c]"},
    {88279584, "Y[c], X2[c], EFF2[c], LOCK2, YIN[c], T, P, VALIDPHASES -> RESID[c]"},
    {88280248, "T, P, Y[c] -> HV"},
    {88280920, "T, P, Y[c] -> RHOV"},
    {88281592, "T, P, X1[c] -> HL1"},
    {88282280, "T, P, X1[c] -> RHOL1"},
    {88283448, "T, P, X2[c] -> HL2"},
    {88284120, "T, P, X2[c] -> RHOL2"},
    {88285376, "T, P, X1[c], Y[c] -> K1[c]"},
    {88286120, "T, P, X2[c], Y[c] -> K2[c]"},
    {88286632, "X1[c] -> MWL1"},
    {88287128, "X2[c] -> MWL2"},
    {88287624, "Y[c] -> MWV"},
    {88290320, flashtest::FlashParameterLine("0")},
    {88292888, flashtest::FlashParameterLine("1")},
    {88294160, "Y(i), X1(i), EFF1(i), LOCK1, T, P, i, DSID, 1 -> RESID(i)"},
    {88295160, "Y(i), X2(i), EFF2(i), LOCK2, T, P, i, DSID, 2 -> RESID(i)"},
    {88296480, "Y(i), X1(i), EFF1(i), LOCK1, YIN(i), T, P, i, DSID, 1 -> RESID(i)"},
    {88297608, "Y(i), X2(i), EFF2(i), LOCK2, YIN(i), T, P, i, DSID, 2 -> RESID(i)"},
    {88298400, "T, P, Y[c], DSID -> HV"},
    {88299072, "T, P, DSID -> RHOV"},
    {88299744, "T, X1[c], DSID, 1 -> HL1"},
    {88300352, "T, DSID, 1 -> RHOML1"},
    {88300928, "X1[c], DSID -> MWL1"},
    {88302096, "T, X2[c], DSID, 2 -> HL2"},
    {88302760, "T, DSID, 2 -> RHOML2"},
    {88303336, "X2[c], DSID -> MWL2"},
    {88304368, "Y[c], DSID -> MWV"},
    {88305016, "T, P, DSID, 1 -> K1[c]"},
    {88305680, "T, P, DSID, 2 -> K2[c]"},
    {88306408, "LF1, L1FACTOR -> ZFACTOR"},
    {88307016, "LF2, L2FACTOR -> ZFACTOR"},
    {88307568, "VF, VFACTOR -> ZFACTOR"},
    {88309544, "P, H, Z[c], RIGOR, LIQIDMETHOD, KEYCOMPSA[k] -> T, VF, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88312240, "P, VF, Z[c], RIGOR, LIQIDMETHOD, KEYCOMPSA[k] -> T, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88314912, "T, VF, Z[c], RIGOR, LIQIDMETHOD, KEYCOMPSA[k] -> P, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88317584, "T, P, Z[c], RIGOR, LIQIDMETHOD, KEYCOMPSA[k] -> Y[c], X1[c], X2[c], VF, LF2, HV, HL1, HL2"},
    {88318344, "T, P, Y[c] -> RHOV"},
    {88319016, "T, P, X1[c] -> RHOL1"},
    {88320184, "T, P, X2[c] -> RHOL2"},
    {88321208, "X1[c] -> MWL1"},
    {88321704, "X2[c] -> MWL2"},
    {88322200, "Y[c] -> MWV"},
    {88322928, "T, P, X1[c], Y[c] -> K1[c]"},
    {88323672, "T, P, X2[c], Y[c] -> K2[c]"},
};

// Every call of every choice has its site's arguments, element by element,
// and every explicit equation the tokens of its row: the flash's own
// members below it, the members its references reach in the holder.
TEST(Flash3Ext, EveryCallAndEquationOfEveryChoice) {
  // Runs every choice through HolderRun and checks each call against the kCallLines row for its
  // id, and each explicit equation against its row. The flash's own members are reached below
  // FLASH., and its references resolve to the holder's members.
  flashtest::ExpectEveryCallAndEquationAsItsRow<HolderRun>(
      kCallLines, false, false, flashtest::HeldFlashPath(flashtest::VapourAndTwoLiquidsReferences()));
}

// For 0, 1 and 3 components, every option choice plus an outside FLASHBASIS case and a key case
// runs both as a stand-alone flash and inside the holder. The two must agree in counts and in what
// they emit, and the holder's run must pass the session checks.
TEST(Flash3Ext, TheThreePhaseFlashsEquationsOnTheHoldersState) {
  for (int n : {0, 1, 3}) {
    std::vector<Inputs> matrix = flashtest::ThreePhaseMatrix(n, false);
    Inputs outside;
    outside.components = flashtest::Components(n);
    outside.outsideMember = "FLASHBASIS";
    outside.outsideText = "Other";
    matrix.push_back(outside);
    // The key case copies the first configuration and adds KEYCOMPS C,A, so keys listed against
    // component order are covered too.
    Inputs keys = matrix.front();
    keys.sets.push_back({"KEYCOMPS", "C,A"});
    matrix.push_back(keys);
    for (const Inputs& in : matrix) {
      SCOPED_TRACE(flashtest::Describe(in));
      flashtest::Flash3Run own(in);
      HolderRun held(in);
      EXPECT_EQ(held.container().localEqnCount, own.ownEquations());
      EXPECT_EQ(held.explicitNonZeros(), own.explicitNonZeros());
      // Compared after Unprefixed, so the holder's FLASH.-prefixed tokens and arguments match the
      // stand-alone flash's.
      EXPECT_EQ(Emitted(held.report), Emitted(own.report));
      // No pass problems are expected, and every non-zero must also be an incidence entry.
      EXPECT_EQ(host::PassProblems(held.session), std::vector<std::string>{});
      EXPECT_EQ(held.session.nonZeros(), held.session.incidenceEntries());
    }
  }
}

// Its holders: one whose X1, X2 and Y lack a component of the flash, one
// with a text where the flash expects its first liquid fraction.
INSTANTIATE_TEST_SUITE_P(
    Flash3Ext, AHolderThatDoesNotFit,
    testing::Values(flashtest::Misfit{
        "PROPS_FLASH3_EXT", "show PROPS_FLASH3_EXT --components A,B",
        {"EFFTYPE", "HL1", "HL2", "HV", "LF1", "LF2", "MWV", "P", "RHOV", "T", "VF", "X1", "X2", "Y"},
        " ", "Counts: ",
        [](host::Session& s) { testsupport::AdoptNew<ThreePhaseHolder>(s, "F3HOLDER"); },
        {"A", "B"}, "FLASH",
        {"F3HOLDER: array X1 has element (\"D\") outside its index sets",
         "F3HOLDER: array X2 has element (\"D\") outside its index sets",
         "F3HOLDER: array Y has element (\"D\") outside its index sets"},
        [](host::Session& s) { testsupport::AdoptNew<ThreePhaseTextHolder>(s, "F3TEXTHOLDER"); },
        "reference FLASH.LF1 reaches LF1, which is not a Variable REALVARIABLE\tV7.3"}),
    flashtest::MisfitName);

// The numeric test below runs with the setup of the InProcessLibraries fixture.
class Flash3ExtNumbers : public testcalls::InProcessLibraries {};

// For each of the six bases over A, B and C with key B, ExpectRowsEvaluate evaluates the session's
// rows, and the session must report no numeric problems.
TEST_F(Flash3ExtNumbers, ResidualsAndJacobianRowsOfEachBasis) {
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"}) {
    Inputs in;
    in.components = kABC;
    in.sets = {{"FLASHBASIS", basis}, {"KEYCOMPS", "B"}};
    SCOPED_TRACE(flashtest::Describe(in));
    HolderRun run(in);
    flashtest::ExpectRowsEvaluate(run.session);
    EXPECT_EQ(host::NumericProblems(run.session), std::vector<std::string>{});
  }
}

}  // namespace
