// The bubble-point and dew-point blocks (their members and statements are in
// the blocks' tables): the equations and calls of both formulations for 0, 1
// and 3 components with every call's arguments, their numbers at given
// values, and the sums they offer.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "properties/props_bubdew.h"
#include "tests/properties/driven_block.h"
#include "tests/properties/mode_call_lines.h"
#include "tests/support/json.h"
#include "tests/support/quorvel.h"

namespace {

using namespace proptests;

// Tests the bubble-point and dew-point blocks in both property modes, rigorous and local. The
// tests cover equation and non-zero counts, equation order, call ids, the component list each call
// gets, and the arguments of every call site. They also cover residuals and derivatives at set
// values, the sums of the compositions, and how the report shows the K-value call when there are
// no components. Driven sets PROPMODE and then drives the block. The dew point is checked against
// the bubble point's call table, with its ids mapped through kDewIds.
const Names kABC = {"A", "B", "C"};
// Both blocks are expected to behave alike, so most tests loop over them.
const char* const kTypes[] = {"PROPS_BUB2", "PROPS_DEW2"};

// Drives it with this PROPMODE.
bool Driven(DrivenBlock& b, const std::string& mode) {
  // The mode must be set before Drive, because the drive reads it to choose the rigorous or the
  // local calls.
  b.Set("PROPMODE", mode);
  return b.Drive();
}

// "name  group g" of each recorded equation.
Names EquationsOf(const host::Report& report) {
  Names out;
  // Each row gives the name and the local group, for example "Equilibrium1  1".
  for (const host::Report::Equation& e : report.equations) out.push_back(e.name + "  " + std::to_string(e.localGroup));
  return out;
}

TEST(PropsBubDew, HalfIsFixedInBothFormulationsAndTheUsersValueStands) {
  for (const char* type : kTypes) {
    for (const char* mode : {"Rigorous", "Local"}) {
      SCOPED_TRACE(std::string(type) + " " + mode);
      DrivenBlock b(type, kABC);
      // The user's value is set before the drive. The test expects 0.3 to stay even though
      // statement 13 assigns HALF := 0.5, and spec 4 to hold.
      b.Set("HALF", "0.3");
      ASSERT_TRUE(Driven(b, mode));
      for (const host::Report::Member& m : b.report().members)
        if (m.path == "HALF") {
          EXPECT_EQ(m.value, "0.3");
          EXPECT_EQ(m.spec, 4);
        }
    }
  }
}

TEST(PropsBubDew, EquationsAndNonZerosOfBothFormulations) {
  struct Case {
    const char* mode;
    int equations[3];  // for 0, 1 and 3 components
    int nonZeros[3];
  };
  // Equations are 8 + 2n in the rigorous mode and 9 + 2n in the local mode, because each component
  // adds one Equilibrium1 row and one K-value row: 0, 1 and 3 components give 8, 10, 14 and 9, 11,
  // 15. The lowercase row expects the rigorous counts, so the mode text is matched without regard
  // to case.
  const Case cases[] = {
      {"Rigorous", {8, 10, 14}, {17, 32, 74}},
      {"rigorous", {8, 10, 14}, {17, 32, 74}},
      {"Local", {9, 11, 15}, {31, 46, 76}},
  };
  const Names lists[] = {{}, {"A"}, kABC};
  for (const char* type : kTypes)
    for (const Case& c : cases)
      for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(std::string(type) + " " + c.mode + " with " + std::to_string(lists[k].size()) + " components");
        DrivenBlock b(type, lists[k]);
        ASSERT_TRUE(Driven(b, c.mode));
        EXPECT_EQ(b.session.equationCount(), c.equations[k]);
        EXPECT_EQ(b.session.nonZeros(), c.nonZeros[k]);
      }
}

// "label class id mode flag" of each call.
Names CallsOf(const host::Report& report) {
  Names out;
  // Every procedure call is expected in local group 3; a call in another group fails the test
  // here, inside the helper.
  for (const host::Report::ProcedureCall& c : report.procedureCalls) {
    EXPECT_EQ(c.group, 3) << c.label;
    out.push_back(c.label + " " + c.cls + " " + std::to_string(c.callId) + " " + std::to_string(c.mode) + " " +
                  std::to_string(c.flag));
  }
  return out;
}

TEST(PropsBubDew, OrderAndCallIdsOfBothFormulations) {
  // The rigorous order for three components has 14 rows: Equilibrium1 once per component and the
  // K-value call once per component.
  const Names rigorous = {
      "Equilibrium1  1",        "Equilibrium1  1",        "Equilibrium1  1",        "Equilibrium2  2",
      "Rig_enth_mol_vap[1]  3", "Rig_dens_mol_vap[1]  3", "Rig_dens_mol_liq[1]  3", "Rig_mole_dens_liq  3",
      "Rig_enth_mol_liq1[1]  3", "Rig_kvalues[1_1]  3",   "Rig_kvalues[1_2]  3",    "Rig_kvalues[1_3]  3",
      "Rig_molweight1[1]  3",   "Rig_molweight2[1]  3",
  };
  // The local order has 15 rows: the parameter call comes first among the calls, and the K-value
  // rows come last.
  const Names local = {
      "Equilibrium1  1",           "Equilibrium1  1",           "Equilibrium1  1",
      "Equilibrium2  2",           "Local_flash2_par[1]  3",    "Local_enth_mol_vap[1]  3",
      "Local_dens_mol_vap[1]  3",  "Local_enth_mol_liq1[1]  3", "Local_dens_mass_liq1[1]  3",
      "Loc_mole_dens_liq  3",      "Local_molewt_liq1[1]  3",   "Local_molewt_vap[1]  3",
      "Local_kvalues1[1_1]  3",    "Local_kvalues1[1_2]  3",    "Local_kvalues1[1_3]  3",
  };
  const struct {
    const char* type;
    const char* mode;
    Names calls;  // label class id mode flag
  } cases[] = {
      {"PROPS_BUB2", "Rigorous",
       {"Rig_enth_mol_vap EQProc_PENTH_MOL_VAP 89111360 0 0", "Rig_dens_mol_vap EQProc_PDENS_MOL_VAP 89112056 0 0",
        "Rig_dens_mol_liq EQProc_PDENS_MOL_LIQ 89112728 0 0", "Rig_enth_mol_liq1 EQProc_PENTH_MOL_LIQ 89113896 0 0",
        "Rig_kvalues EQProc_PKVALUES 89114640 0 0", "Rig_molweight1 EQProc_PMOLWEIGHT 89115152 0 0",
        "Rig_molweight2 EQProc_PMOLWEIGHT 89115648 0 0"}},
      {"PROPS_DEW2", "Rigorous",
       {"Rig_enth_mol_vap EQProc_PENTH_MOL_VAP 89138224 0 0", "Rig_dens_mol_vap EQProc_PDENS_MOL_VAP 89138920 0 0",
        "Rig_dens_mol_liq EQProc_PDENS_MOL_LIQ 89139592 0 0", "Rig_enth_mol_liq1 EQProc_PENTH_MOL_LIQ 89140760 0 0",
        "Rig_kvalues EQProc_PKVALUES 89141504 0 0", "Rig_molweight1 EQProc_PMOLWEIGHT 89142016 0 0",
        "Rig_molweight2 EQProc_PMOLWEIGHT 89142512 0 0"}},
      {"PROPS_BUB2", "Local",
       {"Local_flash2_par EQProc_PFLASH2_PAR 89117184 10 1", "Local_enth_mol_vap EQProc_PENTH_MOL_VAPL 89117960 0 0",
        "Local_dens_mol_vap EQProc_PDENS_MOL_VAPL 89118632 0 0",
        "Local_enth_mol_liq1 EQProc_PENTH_MOL_LIQL 89119304 0 0",
        "Local_dens_mass_liq1 EQProc_PDENS_MASS_LIQL 89119896 0 0",
        "Local_molewt_liq1 EQProc_PMOLWEIGHTL 89121016 0 0", "Local_molewt_vap EQProc_PMOLWEIGHTL 89121576 0 0",
        "Local_kvalues1 EQProc_PKVALUESL 89122224 0 0"}},
      {"PROPS_DEW2", "Local",
       {"Local_flash2_par EQProc_PFLASH2_PAR 89144048 10 1", "Local_enth_mol_vap EQProc_PENTH_MOL_VAPL 89144824 0 0",
        "Local_dens_mol_vap EQProc_PDENS_MOL_VAPL 89145496 0 0",
        "Local_enth_mol_liq1 EQProc_PENTH_MOL_LIQL 89146168 0 0",
        "Local_dens_mass_liq1 EQProc_PDENS_MASS_LIQL 89146760 0 0",
        "Local_molewt_liq1 EQProc_PMOLWEIGHTL 89147880 0 0", "Local_molewt_vap EQProc_PMOLWEIGHTL 89148440 0 0",
        "Local_kvalues1 EQProc_PKVALUESL 89149088 0 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.mode);
    // Both the expected equation list and the component-list check depend on the mode.
    const bool isLocal = std::string(c.mode) == "Local";
    DrivenBlock b(c.type, kABC);
    ASSERT_TRUE(Driven(b, c.mode));
    const host::Report report = b.report();
    EXPECT_EQ(EquationsOf(report), isLocal ? local : rigorous);
    EXPECT_EQ(CallsOf(report), c.calls);
    // The rigorous calls and the local parameter call get the block's
    // component list; the other local calls none.
    const EQ_COMPONENTLISTNAME* list = &static_cast<EQ_GENERICMODEL*>(b.session.root())->ComponentList();
    // The recorder's calls follow the same order as the report's, so index k refers to the same
    // call in both.
    const auto& calls = b.recorder().procedureCalls;
    ASSERT_EQ(calls.size(), c.calls.size());
    // Pointers are compared, so a call must hold the block's own list and not an equal copy.
    for (size_t k = 0; k < calls.size(); ++k)
      EXPECT_EQ(calls[k].call->ComponentListName(), !isLocal || k == 0 ? list : nullptr) << c.calls[k];
    // Only the local parameter call has a constant input, so the argument check is skipped for the
    // rigorous mode.
    if (!isLocal) continue;
    // The parameter call's 13 inputs end with the integer 0.
    Names inputs;
    // Each argument becomes "direction type elements", with " =value" added for a constant.
    for (const host::Report::ProcedureCall::Argument& a : report.procedureCalls[0].arguments) {
      std::string text = a.direction + " " + a.type;
      for (const std::string& e : a.elements) text += " " + e;
      if (a.constant) text += " =" + *a.constant;
      inputs.push_back(text);
    }
    // Thirteen inputs and one output, DSID. Array inputs list one element per component.
    EXPECT_EQ(inputs, (Names{"in real T", "in real P", "in real X(\"A\") X(\"B\") X(\"C\")",
                             "in real Y(\"A\") Y(\"B\") Y(\"C\")", "in real HALF", "in real K(\"A\") K(\"B\") K(\"C\")",
                             "in real HL", "in real HV", "in real RHOML", "in real RHOV", "in real MWL", "in real MWV",
                             "in integer =0", "out real DSID"}));
  }
}

// Every call site of the bubble point with its arguments, inputs -> outputs
// (tests/support/call_arguments.h), by the property mode that makes it.
const std::vector<ModeCallRow> kBubbleCallLines = {
    {kRigorous, {89111360, "T, P, Y[c] -> HV"}},
    {kRigorous, {89112056, "T, P, Y[c] -> RHOV"}},
    {kRigorous, {89112728, "T, P, X[c] -> RHOL"}},
    {kRigorous, {89113896, "T, P, X[c] -> HL"}},
    {kRigorous, {89114640, "T, P, X[c], Y[c] -> K[c]"}},
    {kRigorous, {89115152, "X[c] -> MWL"}},
    {kRigorous, {89115648, "Y[c] -> MWV"}},
    {kLocal, {89117184, "T, P, X[c], Y[c], HALF, K[c], HL, HV, RHOML, RHOV, MWL, MWV, 0 -> DSID"}},
    {kLocal, {89117960, "T, P, Y[c], DSID -> HV"}},
    {kLocal, {89118632, "T, P, DSID -> RHOV"}},
    {kLocal, {89119304, "T, X[c], DSID, 1 -> HL"}},
    {kLocal, {89119896, "T, DSID, 1 -> RHOML"}},
    {kLocal, {89121016, "X[c], DSID -> MWL"}},
    {kLocal, {89121576, "Y[c], DSID -> MWV"}},
    {kLocal, {89122224, "T, P, DSID, 1 -> K[c]"}},
};
// The dew point makes the same calls under ids of its own: new id, the
// bubble point's.
const std::map<int, int> kDewIds = {
    {89138224, 89111360}, {89138920, 89112056}, {89139592, 89112728}, {89140760, 89113896}, {89141504, 89114640},
    {89142016, 89115152}, {89142512, 89115648}, {89144048, 89117184}, {89144824, 89117960}, {89145496, 89118632},
    {89146168, 89119304}, {89146760, 89119896}, {89147880, 89121016}, {89148440, 89121576}, {89149088, 89122224},
};

// The explicit equations of both points, by the property mode that makes
// them: Y = K X per component, the composition `summed` summing to one, and
// the liquid's molar density against its mass density, the same residual
// under the name of each mode's list.
std::vector<ModeEquationRow> EquationLines(const std::string& summed) {
  // The same density residual is used by both modes' rows; only the equation name differs.
  const std::string density = "op:20 op:22 op:21 real:0.05 var:RHOML var:MWL op:21 real:0.05 var:RHOL";
  // "components" makes Equilibrium1 repeat once per component. Equilibrium2 sums the given
  // composition over c and subtracts 1.
  return {
      {"Equilibrium1", InModes(kRigorous | kLocal), "components", "op:20 var:Y(i) op:21 var:K(i) var:X(i)"},
      {"Equilibrium2", InModes(kRigorous | kLocal), "", "op:19 real:-1.0 op:44 each:c var:" + summed + "(c) end op:0"},
      {"Rig_mole_dens_liq", InModes(kRigorous), "", density},
      {"Loc_mole_dens_liq", InModes(kLocal), "", density},
  };
}

TEST(PropsBubDew, EveryCallsArgumentsAndEveryEquationInEachPropertyMode) {
  // Alone gives the block with nothing around it. Every call and equation must match one of the
  // given lines in the modes it is listed for.
  ExpectEveryCallAndEquationAsItsLine("PROPS_BUB2", kRigorous | kLocal, kBubbleCallLines, EquationLines("Y"),
                                      Alone("PROPS_BUB2"));
  // Renumbered puts the dew point's ids on the bubble-point rows, and the dew point's sum runs
  // over X.
  ExpectEveryCallAndEquationAsItsLine("PROPS_DEW2", kRigorous | kLocal, Renumbered(kBubbleCallLines, kDewIds),
                                      EquationLines("X"), Alone("PROPS_DEW2"));
}

// Each point's equations in the rigorous mode with three components and
// with none, as its lines give them: no Equilibrium1 without components,
// the sum still there, over nothing.
TEST(PropsBubDew, EquilibriumTokensAndTheSummedComposition) {
  const struct {
    const char* type;
    const char* summed;
  } cases[] = {{"PROPS_BUB2", "Y"}, {"PROPS_DEW2", "X"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    std::vector<ModeEquationRow> rows;
    // Only the rows that apply in the rigorous mode are kept, so the local density row is left
    // out.
    for (const ModeEquationRow& row : EquationLines(c.summed))
      if (row.when(kRigorous)) rows.push_back(row);
    // met collects the matched rows across both runs, so a row only needs to appear in one of
    // them.
    std::set<size_t> met;
    for (const Names& components : {kABC, Names{}}) {
      DrivenBlock b(c.type, components);
      ASSERT_TRUE(b.Drive());
      testsupport::ExpectEquationRows(b.report(), nullptr, int{kRigorous}, rows,
                                      {testsupport::ComponentLoops(components)}, met);
    }
    // Every rigorous row must be met. Equilibrium1 can only be met in the run with three
    // components.
    EXPECT_EQ(testsupport::RowsNotMet(rows, met), std::vector<std::string>{});
  }
}

TEST(PropsBubDew, ResidualsAndDerivativesAtGivenValues) {
  for (const char* type : kTypes) {
    SCOPED_TRACE(type);
    DrivenBlock b(type, kABC);
    ASSERT_TRUE(b.Drive());
    // Values are set after Drive, so no drive statement overwrites them before Evaluate.
    b.Value("RHOML", 800);
    b.Value("MWL", 40);
    b.Value("RHOL", 15);
    zrk::Evaluation density = b.Evaluate(b.Equation("Rig_mole_dens_liq"));
    ASSERT_TRUE(density.ok) << density.error;
    // The expected numbers match 0.05·RHOML/MWL − 0.05·RHOL: 0.05·800/40 − 0.05·15 = 1 − 0.75 =
    // 0.25. The derivatives, in that order, are 0.05/40 = 0.00125, −0.05·800/40² = −0.025 and
    // −0.05.
    EXPECT_DOUBLE_EQ(density.value, 0.25);
    ASSERT_EQ(density.derivatives.size(), 3u);
    EXPECT_DOUBLE_EQ(density.derivatives[0], 0.00125);
    EXPECT_DOUBLE_EQ(density.derivatives[1], -0.025);
    EXPECT_DOUBLE_EQ(density.derivatives[2], -0.05);

    b.Value("Y(\"A\")", 0.5);
    b.Value("K(\"A\")", 2);
    b.Value("X(\"A\")", 0.3);
    // Equation 0 is the first Equilibrium1, for component A. Its residual is Y − K·X = 0.5 − 2·0.3
    // = −0.1, and its derivatives for Y, K and X are 1, −X and −K.
    zrk::Evaluation equilibrium = b.Evaluate(0);
    ASSERT_TRUE(equilibrium.ok) << equilibrium.error;
    EXPECT_NEAR(equilibrium.value, -0.1, 1e-15);
    EXPECT_EQ(equilibrium.derivatives, (std::vector<double>{1, -0.3, -2}));
  }
}

TEST(PropsBubDew, SumMembersAddTheCurrentValuesInSetOrder) {
  DrivenBlock bubble("PROPS_BUB2", kABC), dew("PROPS_DEW2", kABC);
  ASSERT_TRUE(bubble.Drive());
  ASSERT_TRUE(dew.Drive());
  // The bubble point sums Y: 0.25 + 0.25 + 0.5 = 1.0. The dew point sums X: 0.5 + 0.25 + 0.125 =
  // 0.875.
  const double y[] = {0.25, 0.25, 0.5}, x[] = {0.5, 0.25, 0.125};
  for (int k = 0; k < 3; ++k) {
    const std::string c = "(\"" + kABC[static_cast<size_t>(k)] + "\")";
    for (DrivenBlock* b : {&bubble, &dew}) {
      b->Value("Y" + c, y[k]);
      b->Value("X" + c, x[k]);
    }
  }
  EXPECT_DOUBLE_EQ(static_cast<EQ_PROPS_BUB2*>(bubble.session.root())->Sigma89110488(), 1.0);
  EXPECT_DOUBLE_EQ(static_cast<EQ_PROPS_DEW2*>(dew.session.root())->Sigma89137352(), 0.875);

  DrivenBlock none("PROPS_BUB2", {}), noneDew("PROPS_DEW2", {});
  ASSERT_TRUE(none.Drive());
  ASSERT_TRUE(noneDew.Drive());
  // With no components the sum is over nothing and gives exactly 0.0.
  EXPECT_EQ(static_cast<EQ_PROPS_BUB2*>(none.session.root())->Sigma89110488(), 0.0);
  EXPECT_EQ(static_cast<EQ_PROPS_DEW2*>(noneDew.session.root())->Sigma89137352(), 0.0);
}

TEST(PropsBubDew, WithoutComponentsTheKValueCallHasNoEquation) {
  for (const char* type : kTypes)
    for (const char* mode : {"Rigorous", "Local"}) {
      SCOPED_TRACE(std::string(type) + " " + mode);
      DrivenBlock b(type, {});
      ASSERT_TRUE(Driven(b, mode));
      const auto& calls = b.recorder().procedureCalls;
      // The local mode makes one more call, the parameter call that comes first.
      ASSERT_EQ(calls.size(), std::string(mode) == "Local" ? 8u : 7u);
      // The K-value call: fifth of the rigorous list, last of the local one.
      const size_t kValues = std::string(mode) == "Local" ? 7 : 4;
      // Only the K-value call has no call object, because with no components it has no output
      // element.
      for (size_t k = 0; k < calls.size(); ++k) EXPECT_EQ(calls[k].call == nullptr, k == kValues) << k;
      EXPECT_EQ(calls[kValues].group, 3);
      // No equation name may contain "values", which covers both Rig_kvalues and Local_kvalues1.
      for (const host::Report::Equation& e : b.report().equations)
        EXPECT_EQ(e.name.find("values"), std::string::npos) << e.name;
    }
}

// Within a widened set, any text but "Rigorous" takes the local calls.
TEST(PropsBubDew, AnyPropertyModeButRigorousTakesTheLocalCalls) {
  DrivenBlock b("PROPS_BUB2", kABC);
  // Adds "Other" to the valid texts of PROPMODE, so setting it is accepted and not refused.
  b.Widen("PROPMODE", "Local\"Other\"Rigorous\"");
  ASSERT_TRUE(Driven(b, "Other"));
  EXPECT_EQ(b.report().procedureCalls.at(0).label, "Local_flash2_par");
  // 15 is the local equation count for three components.
  EXPECT_EQ(b.session.equationCount(), 15);
}

TEST(PropsBubDew, ShowGivesTheRigorousBubblePoint) {
  // No mode is set, so the rigorous calls are shown.
  const testsupport::Output out = testsupport::Quorvel("show PROPS_BUB2 --components A,B,C");
  ASSERT_EQ(out.status, 0) << out.text;
  // The shown numbers are zero-based positions in the rigorous equation list: 9 and 11 are the
  // first and third K-value rows, and 13 is the last row, Rig_molweight2.
  for (const char* line : {"\n  9  Rig_kvalues[1_1]  group 3\n      K(\"A\") - SU55IF_gpid0kx[1_1]",
                           "\n  11  Rig_kvalues[1_3]  group 3", "\n  13  Rig_molweight2[1]  group 3",
                           "Counts: 14 equations, 74 non-zeros"})
    EXPECT_NE(out.text.find(line), std::string::npos) << line << "\n" << out.text;
}

// Without components the K-value call has no output element and no equation,
// yet the report shows it as every other call: label, class, entry, call id,
// mode, flag and its arguments, the lists among them with size 0.
TEST(PropsBubDew, ShowWithoutComponentsKeepsTheKValueCallsIdentity) {
  struct Case {
    const char* type;
    int callId;
  };
  for (const Case& c : {Case{"PROPS_BUB2", 89114640}, Case{"PROPS_DEW2", 89141504}}) {
    SCOPED_TRACE(c.type);
    const testsupport::Output text = testsupport::Quorvel(std::string("show ") + c.type);
    ASSERT_EQ(text.status, 0) << text.text;
    // The three list arguments show real[0] with no elements, and the call is listed with no
    // equations.
    const std::string call = "\n  Rig_kvalues  group 3  EQProc_PKVALUES\n      gpp SU55IF_gpid0kx  call " +
                             std::to_string(c.callId) +
                             "  mode 0  flag 0\n"
                             "      in 1  real  T\n      in 2  real  P\n      in 3  real[0] \n      in 4  real[0] \n"
                             "      out 1  real[0] \n      equations: none\n";
    EXPECT_NE(text.text.find(call), std::string::npos) << call << text.text;

    const testsupport::Output json = testsupport::Quorvel(std::string("show ") + c.type + " --json");
    ASSERT_EQ(json.status, 0) << json.text;
    const testjson::Value report = testjson::Parse(json.out);
    // The call is found by its label, since the order of procedureCalls is not checked here.
    const testjson::Value* kValues = nullptr;
    for (const testjson::Value& k : report["procedureCalls"].items)
      if (k["label"].text == "Rig_kvalues") kValues = &k;
    ASSERT_NE(kValues, nullptr) << json.text;
    EXPECT_EQ((*kValues)["class"].text, "EQProc_PKVALUES");
    EXPECT_EQ((*kValues)["library"].text, "gpp");
    EXPECT_EQ((*kValues)["entry"].text, "SU55IF_gpid0kx");
    EXPECT_EQ((*kValues)["callId"].number, c.callId);
    EXPECT_EQ((*kValues)["mode"].number, 0);
    EXPECT_EQ((*kValues)["flag"].number, 0);
    EXPECT_EQ((*kValues)["group"].number, 3);
    const testjson::Value& arguments = (*kValues)["arguments"];
    // T and P, the two input lists, and the K-value output.
    ASSERT_EQ(arguments.items.size(), 5u);
    const char* directions[] = {"in", "in", "in", "in", "out"};
    for (size_t k = 0; k < 5; ++k) {
      EXPECT_EQ(arguments[k]["direction"].text, directions[k]) << k;
      EXPECT_EQ(arguments[k]["type"].text, "real") << k;
    }
    EXPECT_EQ(arguments[0]["elements"][0].text, "T");
    EXPECT_EQ(arguments[1]["elements"][0].text, "P");
    // The three list arguments each have one size, 0, and no elements.
    for (size_t k = 2; k < 5; ++k) {
      ASSERT_EQ(arguments[k]["sizes"].items.size(), 1u) << k;
      EXPECT_EQ(arguments[k]["sizes"][0].number, 0) << k;
      EXPECT_EQ(arguments[k]["elements"].items.size(), 0u) << k;
    }
    EXPECT_EQ((*kValues)["equations"].items.size(), 0u);
  }
}

}  // namespace
