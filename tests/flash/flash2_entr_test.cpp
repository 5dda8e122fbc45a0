// The entropy flash: its members and statements, and the two-phase flash's
// equations with the entropy statements added and Rig_mole_dens_liq dropped.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "flash/props_flash2_entr.h"
#include "tests/flash/flash2_calls.h"
#include "tests/flash/flash2_support.h"
#include "tests/procedures/test_calls.h"

namespace {

using flashtest::Inputs;
using flashtest::Statement;
using EntrRun = flashtest::FlashRun<EQ_PROPS_FLASH2_ENTR>;

// Tests the entropy flash, EQ_PROPS_FLASH2_ENTR, through FlashRun: its members in order with their
// descriptions and classes, its numbered statements and how YIN is fixed, and its equation counts
// per choice. It also checks its calls against the two-phase tables renumbered for it. kStatements
// is the table in which every statement the option matrix records must be found. Later tests place
// the entropy balance in group 3, count the calls yielding SV and SL, check entropy calls over
// empty arrays and find where RHOML is used.
const std::vector<Statement> kStatements = {
    {1, "Phase_fractions", 1, nullptr, 0, false, 0, 0},
    {2, "Required_VF", 2, nullptr, 0, false, 0, 0},
    {3, "Entr_constraint", 3, nullptr, 0, false, 0, 0},
    {4, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {5, "Comp_constraint", 4, nullptr, 0, false, 0, 0},
    {6, "Equilibrium2", 4, nullptr, 0, false, 0, 0},
    {7, "Equilibrium3", 4, "EQProc_PPHASEFAC", 20, false, 88034344, 0},
    {8, "Equilibrium4", 4, "EQProc_PPHASEFAC", 20, false, 88034944, 0},
    {9, "Equilibrium5", 4, nullptr, 0, false, 0, 0},
    {10, "Equilibrium3", 4, nullptr, 0, false, 0, 0},
    {11, "Equilibrium4", 4, nullptr, 0, false, 0, 0},
    {12, "Rig_enth_mol_vap", 4, "EQProc_PENTH_MOL_VAP", 0, true, 88037872, 0},
    {13, "Rig_dens_mol_vap", 4, "EQProc_PDENS_MOL_VAP", 0, true, 88038568, 0},
    {14, "Rig_MW_liq", 4, "EQProc_PMOLWEIGHT", 0, true, 88039064, 0},
    {15, "Rig_MW_vap", 4, "EQProc_PMOLWEIGHT", 0, true, 88039560, 0},
    {16, "Rig_entr_mol_vap", 4, "EQProc_PENTR_MOL_VAP", 0, true, 88040232, 0},
    {17, "Rig_enth_mol_liq", 4, "EQProc_PENTH_MOL_LIQ", 0, true, 88041072, 0},
    {18, "Rig_dens_mol_liq", 4, "EQProc_PDENS_MOL_LIQ", 0, true, 88041768, 0},
    {19, "Rig_entr_mol_liq", 4, "EQProc_PENTR_MOL_LIQ", 0, true, 88042440, 0},
    {20, "Rig_Equilibrium1a", 4, "EQProc_PYKX", 0, true, 88043536, 0},
    {21, "Rig_Equilibrium1b", 4, "EQProc_PYKX_MURPHREE", 0, true, 88044672, 0},
    {22, "EQ_Eqn22", 4, "EQProc_PENTH_MOL_LIQP", 0, true, 88045704, 0},
    {23, "EQ_Eqn23", 4, "EQProc_PDENS_MOL_LIQP", 0, true, 88046640, 0},
    {24, "EQ_Eqn24", 4, "EQProc_PENTR_MOL_LIQP", 0, true, 88047552, 0},
    {25, "EQ_Eqn25", 4, "EQProc_PKVALUESP_MOL", 0, true, 88048544, 0},
    {26, "Rig_Equilibrium1a", 4, "EQProc_PYKXP", 0, true, 88049856, 0},
    {27, "Rig_Equilibrium1b", 4, nullptr, 0, false, 0, 0},
    {28, "Loc_flash2_par", 4, "EQProc_PFLASH2_PAR", 10, true, 88052384, 1},
    {29, "Loc_flash2_par", 4, "EQProc_PFLASH2_PAR", 10, true, 88053936, 1},
    {30, "Loc_Equilibrium1a", 4, "EQProc_PYKXL", 0, true, 88055176, 0},
    {31, "Loc_Equilibrium1b", 4, "EQProc_PYKX_MURPHREEL", 0, true, 88056440, 0},
    {32, "Loc_enth_mol_vap", 4, "EQProc_PENTH_MOL_VAPL", 0, false, 88057256, 0},
    {33, "Loc_dens_mol_vap", 4, "EQProc_PDENS_MOL_VAPL", 0, false, 88057928, 0},
    {34, "Loc_enth_mol_liq", 4, "EQProc_PENTH_MOL_LIQL", 0, false, 88058600, 0},
    {35, "Loc_dens_mass_liq", 4, "EQProc_PDENS_MASS_LIQL", 0, false, 88059208, 0},
    {36, "Loc_MW_liq", 4, "EQProc_PMOLWEIGHTL", 0, false, 88059784, 0},
    {37, "Loc_mole_dens_liq", 4, nullptr, 0, false, 0, 0},
    {38, "Loc_MW_vap", 4, "EQProc_PMOLWEIGHTL", 0, false, 88060856, 0},
    {39, "Loc_kvalues", 4, "EQProc_PKVALUESL", 0, false, 88061576, 0},
    {40, "Loc_entr_liq_par", 4, "EQProc_PLIQ_ENTR_PAR", 5, true, 88062280, 1},
    {41, "Loc_entr_vap_par", 4, "EQProc_PVAP_ENTR_PAR", 5, true, 88062960, 1},
    {42, "Loc_entr_mol_vap", 4, "EQProc_PENTR_MOL_VAPL", 0, false, 88063736, 0},
    {43, "Loc_entr_mol_liq", 4, "EQProc_PENTR_MOL_LIQL", 0, false, 88064416, 0},
    {44, "Equilibrium3", 4, "EQProc_PPHASEFAC", 20, false, 88065048, 0},
    {45, "Equilibrium4", 4, "EQProc_PPHASEFAC", 20, false, 88065648, 0},
    {46, "Equilibrium5", 4, nullptr, 0, false, 0, 0},
    {47, "Proc_flashPH", 4, "EQProc_PFLASHPH", 100, true, 88067240, 0},
    {48, "Proc_flashPHPol", 4, "EQProc_PFLASHPHP", 100, true, 88068696, 0},
    {49, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {50, "Proc_flashPV", 4, "EQProc_PFLASHPV", 100, true, 88070824, 0},
    {51, "Proc_flashPVOL", 4, "EQProc_PFLASHPVP", 100, true, 88072200, 0},
    {52, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {53, "Proc_flashTV", 4, "EQProc_PFLASHTV", 100, true, 88074304, 0},
    {54, "Proc_flashTVOL", 4, "EQProc_PFLASHTVP", 100, true, 88075680, 0},
    {55, "Enth_constraint", 4, nullptr, 0, false, 0, 0},
    {56, "Proc_flash", 4, "EQProc_PFLASH", 100, true, 88077784, 0},
    {57, "Proc_flashPol", 4, "EQProc_PFLASHP_MOL", 100, true, 88079152, 0},
    {58, "Proc_dens_mol_liq", 4, "EQProc_PDENS_MOL_LIQ", 0, true, 88080096, 0},
    {59, "Proc_kvalues", 4, "EQProc_PKVALUES", 0, true, 88080848, 0},
    {60, "Proc_entr_mol_liq", 4, "EQProc_PENTR_MOL_LIQ", 0, true, 88081536, 0},
    {61, "Proc_dens_mol_liqPol", 4, "EQProc_PDENS_MOL_LIQP", 0, true, 88082560, 0},
    {62, "Proc_kvaluesPol", 4, "EQProc_PKVALUESP_MOL", 0, true, 88083568, 0},
    {63, "Proc_entr_mol_pol", 4, "EQProc_PENTR_MOL_LIQP", 0, true, 88084504, 0},
    {64, "Proc_dens_mol_vap", 4, "EQProc_PDENS_MOL_VAP", 0, true, 88085192, 0},
    {65, "Proc_mole_dens_liq", 4, nullptr, 0, false, 0, 0},
    {66, "Proc_MW_liq", 4, "EQProc_PMOLWEIGHT", 0, true, 88086184, 0},
    {67, "Proc_MW_vap", 4, "EQProc_PMOLWEIGHT", 0, true, 88086680, 0},
    {68, "Proc_entr_mol_vap", 4, "EQProc_PENTR_MOL_VAP", 0, true, 88087424, 0},
};

TEST(Flash2Entr, MembersInTheirOrder) {
  EntrRun run;
  std::vector<std::pair<std::string, std::optional<std::string>>> members;
  std::vector<std::string> kinds;
  for (const host::Report::Member& m : run.report.members)
    if (m.kind != "element") {
      members.emplace_back(m.path, m.description);
      kinds.push_back(m.kind);
    }
  // The global links first, then the flash's own members.
  ASSERT_EQ(kinds.size(), 48u);
  for (size_t k = 0; k < kinds.size(); ++k) EXPECT_EQ(kinds[k], k < 8 ? "global" : "member") << k;
  // An empty optional stands for a member with no description.
  const std::optional<std::string> none;
  EXPECT_EQ(members, (std::vector<std::pair<std::string, std::optional<std::string>>>{
                         {"GLOBALFLASHBASIS", "Global flash calculation method"},
                         {"GLOBALFLASHSMOOTHTOL", "Global tolerance for SmoothEquation flash"},
                         {"GLOBALPROPDAMPING", "Flag for damping local property coefficients"},
                         {"GLOBALPROPMODE", "Global property mode"},
                         {"P_MAX", "Pressure upper limit (bar)"},
                         {"P_MIN", "Pressure lower limit (bar)"},
                         {"T_MAX", "Temperature upper limit (C)"},
                         {"T_MIN", "Temperature lower limit (C)"},
                         {"PROPMODE", "Property calculation method"},
                         {"EFFTYPE", "Efficiency type"},
                         {"FLASHBASIS", "Basis for solving flash"},
                         {"PROPDAMPING", "Local property damping flag"},
                         {"FLASHSMOOTHTOL", "Tolerance for SmoothEquation Flash"},
                         {"VALIDPHASES", none}, {"T", none}, {"P", none}, {"X", none}, {"Y", none}, {"Z", none},
                         {"LF", none}, {"VF", none}, {"VFR", none}, {"H", none}, {"HL", none}, {"HV", none},
                         {"RHOL", none}, {"RHOV", none}, {"MWL", none}, {"MWV", none},
                         {"EFF", "Component VLE efficiency"},
                         {"YIN", none}, {"RESID", none}, {"S", none}, {"SL", none}, {"SV", none}, {"K", none},
                         {"RHOML", none}, {"VFACTOR", none}, {"LFACTOR", none}, {"ZFACTOR", none}, {"DSID", none},
                         {"DSID_ENTR_VAP", none}, {"DSID_ENTR_LIQ", none}, {"POLYMERPROP", none},
                         {"SEGMENTS", none}, {"ZMOMC", none}, {"SFLOWC", none}, {"SMOMC", none}}));
  // The flash derives from its own model text but not from the plain two-phase model's.
  EXPECT_TRUE(run.flash->ContainerDerivesFrom("model props_flash2_entr\tV7.3"));
  EXPECT_FALSE(run.flash->ContainerDerivesFrom("Model PROPS_FLASH2\tV7.3"));
  // Worked values: Y is 0.25, 0.25, 0.5 and sums to 1.0, while X is 0.5, 0.125, 0.125 and sums to
  // 0.75. The two sums differ, so each Sigma result below is tied to one array, and every value is
  // exact in binary, so exact equality holds.
  for (const char* c : {"A", "B", "C"}) {
    run.flash->Y(c).SetCurrentValue(c[0] == 'C' ? 0.5 : 0.25);
    run.flash->X(c).SetCurrentValue(c[0] == 'A' ? 0.5 : 0.125);
  }
  EXPECT_EQ(run.flash->Sigma88033216(), 1.0);
  EXPECT_EQ(run.flash->Sigma88033528(), 0.75);
}

// Each member's class: the two-phase flash's and the entropies with their
// parameter handles.
TEST(Flash2Entr, EachMemberHasItsClass) {
  EntrRun run;
  // The expected classes are the two-phase flash's map joined with the entropy members S, SL and
  // SV and the two DSID_ENTR handles.
  flashtest::ExpectMemberClasses(run.report, "",
                                 flashtest::Join({flashtest::TwoPhaseMemberClasses(),
                                                 {{"S", "EQ_ENTR_MOL"},
                                                  {"SL", "EQ_ENTR_MOL_LIQ"},
                                                  {"SV", "EQ_ENTR_MOL_VAP"},
                                                  {"DSID_ENTR_VAP", "EQ_NOTYPE"},
                                                  {"DSID_ENTR_LIQ", "EQ_NOTYPE"}}}));
}

// Every call of every choice has its site's arguments, element by element,
// and every explicit equation its residual's tokens: the entropy balance in
// group 3, the flash's statements in group 4.
TEST(Flash2Entr, EveryCallAndEveryResidualAsWritten) {
  flashtest::ExpectEveryTwoPhaseCallAndResidual<EntrRun>(
      flashtest::TwoPhaseEntropyCallLines(), {flashtest::TwoPhaseResiduals(), flashtest::kEntropyType, 4});
}

TEST(Flash2Entr, Statements) {
  EntrRun run;
  std::vector<std::string> recorded;
  for (const host::Report::Assignment& a : run.report.assignments)
    recorded.push_back(std::to_string(a.number) + " " + a.target + (a.attribute.empty() ? "" : "." + a.attribute) +
                       " " + a.value);
  const std::string third = "0.3333333333333333";
  // Against the two-phase list, VALIDPHASES moves up to 14, which puts the bounds and arrays one
  // number higher.
  std::vector<std::string> expected = {
      "1 GLOBALFLASHBASIS \"Equation\"", "2 GLOBALFLASHSMOOTHTOL 1e-06", "3 GLOBALPROPDAMPING \"Off\"",
      "4 GLOBALPROPMODE \"Rigorous\"",   "5 P_MAX 500.0",                 "6 P_MIN 1e-05",
      "7 T_MAX 9726.85",                 "8 T_MIN -253.15",               "9 PROPMODE \"Rigorous\"",
      "10 EFFTYPE \"Vaporization\"",     "11 FLASHBASIS \"Equation\"",    "12 PROPDAMPING \"Off\"",
      "13 FLASHSMOOTHTOL 1e-06",         "14 VALIDPHASES \"Vapor-Liquid\"", "15 T.LOWER -253.15",
      "16 T.UPPER 9726.85",              "17 P.LOWER 1e-05",              "18 P.UPPER 500.0"};
  // X, Y and Z take numbers 19, 20 and 21, each over A, B and C in order.
  for (const char* array : {"X", "Y", "Z"})
    for (const char* c : {"A", "B", "C"})
      expected.push_back(std::to_string(array[0] == 'X' ? 19 : array[0] == 'Y' ? 20 : 21) + " " + array + "(\"" + c +
                         "\") " + third);
  expected.push_back("22 VFR.LOWER -1");
  expected.push_back("23 VFR.UPPER 2");
  for (const char* c : {"A", "B", "C"}) expected.push_back(std::string("24 EFF(\"") + c + "\").SPEC 4");
  for (const char* c : {"A", "B", "C"}) expected.push_back(std::string("25 EFF(\"") + c + "\") 1.0");
  // YIN gets only its SPEC, at 26, and no value statement, unlike the two-phase flash's statement
  // 25.
  for (const char* c : {"A", "B", "C"}) expected.push_back(std::string("26 YIN(\"") + c + "\").SPEC 4");
  for (const char* c : {"A", "B", "C"}) expected.push_back(std::string("27 RESID(\"") + c + "\").SPEC 4");
  for (const char* c : {"A", "B", "C"}) expected.push_back(std::string("28 RESID(\"") + c + "\") 0.0");
  expected.push_back("29 POLYMERPROP \"No\"");
  expected.push_back("30 SEGMENTS {}");
  EXPECT_EQ(recorded, expected);
  // YIN is fixed at the value it had: its type's default, or the user's.
  EXPECT_EQ(run.flash->YIN("B").v(), 0.5);
  EXPECT_EQ(run.flash->YIN("B").CurrentSpec(), EQ_SpecType::Fixed);
  Inputs given;
  // Only B is set by the user; A keeps 0.5, and B's 0.25 survives the SPEC statement.
  given.sets = {{"YIN(\"B\")", "0.25"}};
  EntrRun user(given);
  EXPECT_EQ(user.flash->YIN("A").v(), 0.5);
  EXPECT_EQ(user.flash->YIN("B").v(), 0.25);
  EXPECT_EQ(user.flash->YIN("B").CurrentSpec(), EQ_SpecType::Fixed);

  // No components and lower-case "yes": per-component numbers 19 to 21 and 24 to 28 vanish, 31
  // appears and leaves PROPMODE Rigorous, and the rest keep their numbers.
  Inputs none;
  none.components = {};
  none.sets = {{"POLYMERPROP", "yes"}};
  EntrRun empty(none);
  std::set<int> numbers;
  for (const host::Report::Assignment& a : empty.report.assignments) numbers.insert(a.number);
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22, 23, 29, 30, 31}));
  EXPECT_STREQ(empty.flash->PROPMODE.v(), "Rigorous");
}

TEST(Flash2Entr, OwnEquationCountsPerChoice) {
  // equations is the fixed count and perComponent the count added for each component.
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> sets;
    int equations, perComponent;
  };
  const std::vector<Case> cases = {
      {"equation basis, rigorous", {}, 16, 2},
      {"Murphree", {{"EFFTYPE", "Murphree"}}, 16, 2},
      {"smoothed", {{"FLASHBASIS", "SmoothEquation"}}, 15, 2},
      {"polymer", {{"POLYMERPROP", "Yes"}}, 16, 3},
      {"polymer, Murphree", {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}}, 16, 3},
      {"local", {{"PROPMODE", "Local"}}, 20, 3},
      {"local, damped, Murphree", {{"PROPMODE", "Local"}, {"PROPDAMPING", "On"}, {"EFFTYPE", "Murphree"}}, 20, 3},
      {"smoothed, local", {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}}, 19, 3},
      {"procedure", {{"FLASHBASIS", "Procedure"}}, 17, 3},
      {"PH, polymer", {{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}}, 17, 3},
      {"PV", {{"FLASHBASIS", "ProcedurePV"}, {"PROPMODE", "Local"}}, 17, 3},
      {"TV, polymer", {{"FLASHBASIS", "ProcedureTV"}, {"POLYMERPROP", "Yes"}}, 17, 3},
  };
  for (const Case& c : cases)
    for (int n : {0, 1, 3}) {
      Inputs in;
      in.components = flashtest::Components(n);
      in.sets = c.sets;
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(n) + " components");
      EntrRun run(in);
      // Worked example: local properties over three components expect 20 + 3 × 3 = 29 own
      // equations.
      EXPECT_EQ(run.ownEquations(), c.equations + c.perComponent * n);
      if (c.sets.empty()) {
        // Only the default case checks nonzeros: 19 + 7 × 3 = 40 for three components.
        EXPECT_EQ(run.explicitNonZeros(), 19 + 7 * n);
      }
    }
  flashtest::ExpectNoFlashOutsideTheBasisSet<EntrRun>(flashtest::Components, 13, std::nullopt);
}

TEST(Flash2Entr, EveryRecordedStatementIsInTheTable) {
  // The option matrix over two components is run against kStatements, with the pass check handed
  // along.
  const std::set<int> ids = flashtest::ExpectTheMatrixCoversTheTable<EntrRun>(
      flashtest::OptionMatrix(2), kStatements, {30, 31}, flashtest::ExpectThePassesAgree);
  // None of its ids is a sister's.
  EXPECT_EQ(ids.size(), 52u);
  // Each pair from ExternalStateIds is checked on both sides against the collected ids.
  for (const auto& [twoPhase, externalState] : flashtest::ExternalStateIds()) {
    EXPECT_EQ(ids.count(twoPhase), 0u) << twoPhase;
    EXPECT_EQ(ids.count(externalState), 0u) << externalState;
  }
}

// In every configuration: Entr_constraint in group 3 before every statement
// of group 4, one call yielding SV and one SL, the entropy parameter sets
// only under local properties, after Loc_kvalues in their order.
TEST(Flash2Entr, TheEntropyStatementsInEveryConfiguration) {
  // The matrix joins every choice over no components and over three with, for each count, a basis
  // outside the six texts.
  std::vector<Inputs> matrix = flashtest::OptionMatrix(0);
  for (const Inputs& in : flashtest::OptionMatrix(3)) matrix.push_back(in);
  for (int n : {0, 3}) {
    matrix.push_back(flashtest::OutsideBasis(flashtest::Components(n)));
  }
  for (const Inputs& in : matrix) {
    SCOPED_TRACE(flashtest::Describe(in));
    EntrRun run(in);
    const auto& equations = run.report.equations;
    ASSERT_GE(equations.size(), 3u);
    // Index 2 is the third equation, which must be the entropy balance in group 3, as row 3 of
    // kStatements has it.
    EXPECT_EQ(equations[2].name, "Entr_constraint");
    EXPECT_EQ(equations[2].group, 3);
    // The tokens are compared whole; the variables come in the order S, VF, SV, LF, SL.
    EXPECT_EQ(equations[2].tokens, (std::vector<std::string>{"op:20", "var:S", "op:19", "op:21", "var:VF", "var:SV",
                                                             "op:21", "var:LF", "var:SL"}));
    // Every equation after the entropy balance must belong to group 4.
    for (size_t k = 3; k < equations.size(); ++k) EXPECT_EQ(equations[k].group, 4) << equations[k].name;
    int sv = 0, sl = 0;
    std::vector<std::string> labels;
    for (const host::Report::ProcedureCall& c : run.report.procedureCalls) {
      if (c.arguments.empty()) continue;  // a call over no elements, which the runtime does not hold
      labels.push_back(c.label);
      // The output is the last argument; a call counts as yielding SV or SL only when that
      // argument is exactly that single element.
      const auto& out = c.arguments.back();
      if (out.elements == std::vector<std::string>{"SV"}) ++sv;
      if (out.elements == std::vector<std::string>{"SL"}) ++sl;
      // Any argument naming a DSID_ENTR element must come from a run whose PROPMODE reads Local.
      for (const auto& a : c.arguments)
        for (const std::string& e : a.elements)
          if (e.rfind("DSID_ENTR", 0) == 0) {
            EXPECT_EQ(run.flash->PROPMODE.v(), std::string("Local")) << c.label;
          }
    }
    EXPECT_EQ(sv, 1);
    EXPECT_EQ(sl, 1);
    EXPECT_EQ(host::PassProblems(run.session), std::vector<std::string>{});
    // With components, local properties and a non-procedure basis, the last five labelled calls
    // must be Loc_kvalues followed by the four entropy calls in table order.
    if (!in.components.empty() && std::string(run.flash->PROPMODE.v()) == "Local" &&
        std::string(run.flash->FLASHBASIS.v()).find("Procedure") == std::string::npos) {
      const std::vector<std::string> tail(labels.end() - 5, labels.end());
      EXPECT_EQ(tail, (std::vector<std::string>{"Loc_kvalues", "Loc_entr_liq_par", "Loc_entr_vap_par",
                                                "Loc_entr_mol_vap", "Loc_entr_mol_liq"}));
    }
  }
}

// Over no components or no segments every entropy call is still made, its
// arrays over them of size 0.
TEST(Flash2Entr, EntropyCallsOverNoComponentsOrSegments) {
  using Calls = std::vector<std::pair<std::string, size_t>>;
  struct Case {
    std::vector<std::pair<std::string, std::string>> sets;
    // components is the count handed to Components.
    int components;
    // Label and number of arguments of each call that yields an entropy or
    // an entropy parameter set, in order.
    Calls calls;
  };
  // With polymer properties the liquid entropy comes from EQ_Eqn24 with seven arguments, for two
  // components as for none. Local properties make four entropy calls, the two parameter sets
  // first.
  const std::vector<Case> cases = {
      {{}, 0, {{"Rig_entr_mol_vap", 4}, {"Rig_entr_mol_liq", 4}}},
      {{{"POLYMERPROP", "Yes"}}, 0, {{"Rig_entr_mol_vap", 4}, {"EQ_Eqn24", 7}}},
      {{{"POLYMERPROP", "Yes"}}, 2, {{"Rig_entr_mol_vap", 4}, {"EQ_Eqn24", 7}}},
      {{{"PROPMODE", "Local"}},
       0,
       {{"Loc_entr_liq_par", 4}, {"Loc_entr_vap_par", 4}, {"Loc_entr_mol_vap", 5}, {"Loc_entr_mol_liq", 4}}},
      {{{"FLASHBASIS", "Procedure"}}, 0, {{"Proc_entr_mol_liq", 4}, {"Proc_entr_mol_vap", 4}}},
      {{{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}}, 0, {{"Proc_entr_mol_pol", 7}, {"Proc_entr_mol_vap", 4}}},
      {{{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}}, 2, {{"Proc_entr_mol_pol", 7}, {"Proc_entr_mol_vap", 4}}},
  };
  // These output sets mark a call as yielding an entropy or an entropy parameter set.
  const std::set<std::vector<std::string>> entropyOutputs = {{"SV"}, {"SL"}, {"DSID_ENTR_LIQ"}, {"DSID_ENTR_VAP"}};
  for (const Case& c : cases) {
    Inputs in;
    in.components = flashtest::Components(c.components);
    in.sets = c.sets;  // no segments given: the set is empty
    SCOPED_TRACE(flashtest::Describe(in));
    EntrRun run(in);
    Calls calls;
    for (const host::Report::ProcedureCall& call : run.report.procedureCalls) {
      // Calls with no arguments, or whose last argument is not one of those outputs, are left out.
      if (call.arguments.empty() || entropyOutputs.count(call.arguments.back().elements) == 0) continue;
      calls.emplace_back(call.label, call.arguments.size());
      // k indexes the arguments so that the fifth one of a seven-argument call can be told apart.
      for (size_t k = 0; k < call.arguments.size(); ++k) {
        const auto& a = call.arguments[k];
        // Scalar arguments carry no sizes and are skipped.
        if (a.sizes.empty()) continue;
        // The polymer forms take SFLOWC over the segments fifth.
        const int size = call.arguments.size() == 7 && k == 4 ? 0 : c.components;
        // Each array has one size and as many elements, so with zero components every array is
        // empty yet the call is still listed.
        EXPECT_EQ(a.sizes, std::vector<int>{size}) << call.label << " argument " << k;
        EXPECT_EQ(a.elements.size(), static_cast<size_t>(size)) << call.label << " argument " << k;
      }
    }
    EXPECT_EQ(calls, c.calls);
  }
}

// Where RHOML appears: nowhere under rigorous properties, in the parameter
// call, the mass density call and Loc_mole_dens_liq under local ones, in
// Proc_mole_dens_liq under a procedure basis.
TEST(Flash2Entr, TheMassDensityPerBasis) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> sets;
    // using_ is the set of equation names and call labels expected to mention RHOML.
    std::set<std::string> using_;
  };
  // The default rigorous case mentions RHOML nowhere; local properties use it in three places and
  // a procedure basis in one.
  const std::vector<Case> cases = {
      {{}, {}},
      {{{"PROPMODE", "Local"}}, {"Loc_flash2_par", "Loc_dens_mass_liq", "Loc_mole_dens_liq"}},
      {{{"FLASHBASIS", "Procedure"}}, {"Proc_mole_dens_liq"}},
  };
  for (const Case& c : cases) {
    Inputs in;
    in.sets = c.sets;
    EntrRun run(in);
    std::set<std::string> using_;
    for (const host::Report::Equation& e : run.report.equations)
      for (const std::string& t : e.tokens)
        if (t == "var:RHOML" && e.name.find('[') == std::string::npos) using_.insert(e.name);
    for (const host::Report::ProcedureCall& call : run.report.procedureCalls)
      for (const auto& a : call.arguments)
        for (const std::string& element : a.elements)
          if (element == "RHOML") using_.insert(call.label);
    EXPECT_EQ(using_, c.using_);
    // Rig_mole_dens_liq is absent under every basis tried.
    EXPECT_EQ(run.equation("Rig_mole_dens_liq"), nullptr);
  }
}

// As in the two-phase tests, the fixture runs against the in-process test libraries.
class Flash2EntrNumbers : public testcalls::InProcessLibraries {};

TEST_F(Flash2EntrNumbers, ResidualsAndJacobianRowsOfEachBasis) { flashtest::ExpectEachBasisEvaluates<EntrRun>(); }

}  // namespace
