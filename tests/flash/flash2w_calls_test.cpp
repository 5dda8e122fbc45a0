// The free-water flash's procedure calls as declared, the polymer option's
// two readings, both passes over every choice, refused memory and the
// numbers the test procedure libraries give.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/flash/flash2w_support.h"
#include "tests/procedures/test_calls.h"

namespace {

using flashtest::Argument;
using flashtest::Arguments;
using flashtest::Constant;
using flashtest::Flash2WRun;
using flashtest::In;
using flashtest::Inputs;
using flashtest::kAWB;
using flashtest::Out;
using flashtest::Over;
using flashtest::Text;

// Builds the inputs every test here starts from: the kAWB components plus only the given option
// settings. Each run therefore differs from the defaults by the listed sets alone, and an empty
// list gives the default choices.
Inputs With(std::vector<std::pair<std::string, std::string>> sets) {
  Inputs in;
  in.components = kAWB;
  in.sets = std::move(sets);
  return in;
}

// Arguments are compared as whole vectors, so each argument's order, direction and element list
// must all match the declaration. These ids and lists line up with the kCallLines rows below.
TEST(Flash2WCalls, EquilibriumCallsAsDeclared) {
  Flash2WRun vaporization(With({}));
  // call returns null when no call with that label was recorded, so ASSERT_NE ends the test before
  // the pointer is read.
  const host::Report::ProcedureCall* rig = vaporization.call("Rig_Equilibrium1a");
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->cls, "EQProc_PYKX_WAT");
  EXPECT_EQ(Arguments(*rig), (std::vector<Argument>{Over("in", "Y", kAWB), Over("in", "X1", kAWB),
                                                    Over("in", "EFF1", kAWB), In("T"), In("P"),
                                                    Over("out", "RESID", kAWB)}));
  // The water K-value call takes T and P first and the arrays after them, the reverse of the
  // equilibrium call. It ends in two scalar outputs instead of an array.
  const host::Report::ProcedureCall* water = vaporization.call("Rig_kvalues2");
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(Arguments(*water), (std::vector<Argument>{In("T"), In("P"), Over("in", "X1", kAWB),
                                                      Over("in", "Y", kAWB), Out("K1W"), Out("K2W")}));

  // Murphree switches to the 1b call, which carries YIN as one extra array between EFF1 and T. The
  // rest of the list keeps its order.
  Flash2WRun murphree(With({{"EFFTYPE", "Murphree"}}));
  const host::Report::ProcedureCall* rigb = murphree.call("Rig_Equilibrium1b");
  ASSERT_NE(rigb, nullptr);
  EXPECT_EQ(rigb->cls, "EQProc_PYKX_MURPHREE_WAT");
  EXPECT_EQ(Arguments(*rigb), (std::vector<Argument>{Over("in", "Y", kAWB), Over("in", "X1", kAWB),
                                                     Over("in", "EFF1", kAWB), Over("in", "YIN", kAWB), In("T"),
                                                     In("P"), Over("out", "RESID", kAWB)}));

  // Under local properties the equilibrium is called once per component from a single call site. a
  // is true for Vaporization and picks the 1a label, otherwise 1b.
  for (const char* efficiency : {"Vaporization", "Murphree"}) {
    SCOPED_TRACE(efficiency);
    const bool a = std::string(efficiency) == "Vaporization";
    Flash2WRun local(With({{"PROPMODE", "Local"}, {"EFFTYPE", efficiency}}));
    std::vector<std::vector<Argument>> perComponent;
    std::set<int> ids;
    for (const auto& c : local.report.procedureCalls)
      if (c.label == (a ? "Loc_Equilibrium1a" : "Loc_Equilibrium1b")) {
        perComponent.push_back(Arguments(c));
        ids.insert(c.callId);
      }
    // Three calls, one per component of kAWB, must all share one call-site id: 88545640 for 1a and
    // 88547384 for 1b, the two "(i)" rows of kCallLines.
    ASSERT_EQ(perComponent.size(), 3u);
    EXPECT_EQ(ids, (std::set<int>{a ? 88545640 : 88547384}));
    // The second call is Water's. Each array appears as its single element, then come the literal
    // 0.0 and, only for Murphree, YIN("Water"). Then follow T, P, the component name as text,
    // DSID, the integer 1 and the one output element, as in the "(i)" row.
    std::vector<Argument> second = {In("Y(\"Water\")"), In("X1(\"Water\")"), In("EFF1(\"Water\")"),
                                    Constant("real", "0.0")};
    if (!a) second.push_back(In("YIN(\"Water\")"));
    for (const Argument& rest : {In("T"), In("P"), Constant("text", "\"Water\""), In("DSID"),
                                 Constant("integer", "1"), Out("RESID(\"Water\")")})
      second.push_back(rest);
    EXPECT_EQ(perComponent[1], second);
  }
}

// Damping Off and On must give the same parameter call: the same id, flag 1, mode 10 and 19
// arguments, with DSID as the only output.
TEST(Flash2WCalls, TheParameterCallTakesBothLiquids) {
  for (const char* damping : {"Off", "On"}) {
    SCOPED_TRACE(damping);
    Flash2WRun run(With({{"PROPMODE", "Local"}, {"PROPDAMPING", damping}}));
    const host::Report::ProcedureCall* call = run.call("Loc_flash2w_par");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->callId, 88550120);
    EXPECT_EQ(call->flag, 1);
    EXPECT_EQ(call->mode, 10);
    EXPECT_EQ(Arguments(*call),
              (std::vector<Argument>{In("T"), In("P"), Over("in", "X1", kAWB), Over("in", "Y", kAWB), In("LF1"),
                                     In("LF2"), Over("in", "K1", kAWB), In("K2W"), In("HL1"), In("HL2"), In("HV"),
                                     In("RHOML1"), In("RHOML2"), In("RHOL1"), In("RHOL2"), In("RHOV"), In("MWL1"),
                                     In("MWV"), Out("DSID")}));
    // Every other call of the run passes the flag 0.
    for (const auto& c : run.report.procedureCalls) {
      if (c.label != "Loc_flash2w_par") {
        EXPECT_EQ(c.flag, 0) << c.label;
      }
    }
  }
}

// For each procedure basis the expected list is assembled from the table below and compared with
// the recorded call.
TEST(Flash2WCalls, TheFlashOfEachBasis) {
  // The three composition outputs, which every basis writes in this order.
  const std::vector<Argument> split = {Over("out", "Y", kAWB), Over("out", "X1", kAWB), Over("out", "X2", kAWB)};
  struct Case {
    const char* basis;
    const char* label;
    const char* cls;
    std::vector<Argument> state, open;  // the inputs before Z; the outputs before the compositions
    bool openAfterSplit;                // the "Procedure" basis puts VF after them
  };
  // Trace for ProcedurePH: P, H, Z and RIGOR, then T and VF, then Y, X1 and X2, then LF2, HV, HL1
  // and HL2, which is that flash's kCallLines row. For Procedure the lone VF follows X2 instead.
  const std::vector<Case> cases = {
      {"ProcedurePH", "Proc_flashPH", "EQProc_PFLASH3PH", {In("P"), In("H")}, {Out("T"), Out("VF")}, false},
      {"ProcedurePV", "Proc_flashPV", "EQProc_PFLASH3PV", {In("P"), In("VF")}, {Out("T")}, false},
      {"ProcedureTV", "Proc_flashTV", "EQProc_PFLASH3TV", {In("T"), In("VF")}, {Out("P")}, false},
      {"Procedure", "Proc_flash", "EQProc_PFLASH3", {In("T"), In("P")}, {Out("VF")}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.basis);
    Flash2WRun run(With({{"FLASHBASIS", c.basis}}));
    const host::Report::ProcedureCall* call = run.call(c.label);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->cls, c.cls);
    // Every procedure flash here is recorded with mode 100.
    EXPECT_EQ(call->mode, 100);
    std::vector<Argument> expected = c.state;
    expected.push_back(Over("in", "Z", kAWB));
    expected.push_back(Text("RIGOR"));
    // The two conditional inserts place open either before or after split; exactly one of them
    // runs for each case.
    if (!c.openAfterSplit) expected.insert(expected.end(), c.open.begin(), c.open.end());
    expected.insert(expected.end(), split.begin(), split.end());
    if (c.openAfterSplit) expected.insert(expected.end(), c.open.begin(), c.open.end());
    for (const char* rest : {"LF2", "HV", "HL1", "HL2"}) expected.push_back(Out(rest));
    EXPECT_EQ(Arguments(*call), expected);
  }

  // The polymer flash over the segments, none or two.
  for (const char* segments : {"", "S1,S2"}) {
    SCOPED_TRACE(segments);
    Flash2WRun run(With({{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", segments}}));
    const host::Report::ProcedureCall* call = run.call("Proc_flashPHPol");
    ASSERT_NE(call, nullptr);
    const std::vector<std::string> s = std::string(segments).empty() ? std::vector<std::string>{}
                                                                      : std::vector<std::string>{"S1", "S2"};
    EXPECT_EQ(Arguments(*call),
              (std::vector<Argument>{In("P"), In("H"), Over("in", "Z", kAWB), In("ZMOMC"), Over("in", "SFLOWC", s),
                                     In("SMOMC"), Out("T"), Out("VF"), Over("out", "Y", kAWB),
                                     Over("out", "X1", kAWB), Over("out", "X2", kAWB), Out("LF2"), Out("HV"),
                                     Out("HL1"), Out("HL2")}));
    // The polymer water K-values put Y after the polymer inputs, not right after X1 as
    // Rig_kvalues2 does.
    const host::Report::ProcedureCall* water = run.call("EQ_Eqn84");
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(Arguments(*water), (std::vector<Argument>{In("T"), In("P"), Over("in", "X1", kAWB), In("ZMOMC"),
                                                        Over("in", "SFLOWC", s), In("SMOMC"), Over("in", "Y", kAWB),
                                                        Out("K1W"), Out("K2W")}));
  }
}

// Local-property calls other than the equilibrium and parameter calls must be recorded without a
// component list name. The label test below keeps exactly those.
TEST(Flash2WCalls, ListlessCallsAndOutputSuffixes) {
  Flash2WRun local(With({{"PROPMODE", "Local"}}));
  const host::Report::ProcedureCall* density = local.call("Loc_dens_mol_vap");
  ASSERT_NE(density, nullptr);
  EXPECT_EQ(Arguments(*density), (std::vector<Argument>{In("T"), In("P"), In("DSID"), Out("RHOV")}));
  const host::Report::ProcedureCall* water = local.call("Loc_kvalues2");
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(Arguments(*water), (std::vector<Argument>{In("T"), In("P"), In("DSID"), Out("K2W")}));
  const auto& records = local.session.recorder().procedureCalls;
  // The recorder's calls and the report's calls are matched by the same index k, so the two lists
  // must have equal length before indexing.
  ASSERT_EQ(records.size(), local.report.procedureCalls.size());
  int listless = 0;
  for (size_t k = 0; k < records.size(); ++k)
    if (local.report.procedureCalls[k].label.rfind("Loc_", 0) == 0 &&
        local.report.procedureCalls[k].label.find("Equilibrium") == std::string::npos &&
        local.report.procedureCalls[k].label != "Loc_flash2w_par") {
      EXPECT_EQ(records[k].call->ComponentListName(), nullptr) << local.report.procedureCalls[k].label;
      ++listless;
    }
  // Ten matches the ten local property rows of kCallLines, from the HV row through the K2W row.
  EXPECT_EQ(listless, 10);

  // The ProcedurePH equations are named label[n] for scalar output n and label[n_k] for element k
  // of array output n. T and VF give 1 and 2; Y, X1 and X2 give 3 to 5 over three components; LF2,
  // HV, HL1 and HL2 give 6 to 9.
  Flash2WRun flash(With({{"FLASHBASIS", "ProcedurePH"}}));
  std::vector<std::string> names;
  for (const std::string& name : flash.names())
    if (name.rfind("Proc_flashPH[", 0) == 0) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Proc_flashPH[1]", "Proc_flashPH[2]", "Proc_flashPH[3_1]",
                                             "Proc_flashPH[3_2]", "Proc_flashPH[3_3]", "Proc_flashPH[4_1]",
                                             "Proc_flashPH[4_2]", "Proc_flashPH[4_3]", "Proc_flashPH[5_1]",
                                             "Proc_flashPH[5_2]", "Proc_flashPH[5_3]", "Proc_flashPH[6]",
                                             "Proc_flashPH[7]", "Proc_flashPH[8]", "Proc_flashPH[9]"}));
}

// POLYMERPROP: the assignments force rigorous properties only for "Yes" in
// any case, the equations take the polymer forms for any text but "No".
TEST(Flash2WCalls, ThePolymerOptionReadTwoWays) {
  // Read each row as the POLYMERPROP text, the mode set, the mode expected and whether polymer
  // forms are expected. Under that reading "yes" turns Local into Rigorous, "no" keeps the plain
  // forms just as "No" does, and "Maybe" keeps the mode set yet takes the polymer forms.
  const std::vector<flashtest::PolymerReading> cases = {
      {"Yes", "Rigorous", "Rigorous", true}, {"yes", "Local", "Rigorous", true}, {"No", "Local", "Local", false},
      {"no", "Rigorous", "Rigorous", false}, {"Maybe", "Rigorous", "Rigorous", true},
      {"Maybe", "Local", "Local", true},
  };
  // The local properties have no polymer forms.
  flashtest::ExpectThePolymerReadings<Flash2WRun>(
      cases, {"ProcedurePV", "Proc_flashPV", "Proc_flashPVPol", "Loc_flash2w_par", "Rig_dens_mol_liq1", "EQ_Eqn32"},
      kAWB);
}

// Every call site with its arguments, inputs -> outputs (tests/support/call_arguments.h).
const std::vector<flashtest::CallRow> kCallLines = {
    {88522032, "LF1, L1FACTOR -> ZFACTOR"},
    {88522640, "LF2, L2FACTOR -> ZFACTOR"},
    {88523192, "VF, VFACTOR -> ZFACTOR"},
    {88527224, "T, P, Y[c] -> RHOV"},
    {88528736, "X1[c] -> MWL1"},
    {88529232, "Y[c] -> MWV"},
    {88529920, "T, P, Y[c] -> HV"},
    {88530504, "T, P -> RHOL2"},
    {88531088, "T, P -> HL2"},
    {88531912, "T, P, X1[c] -> RHOL1"},
    {88532608, "T, P, X1[c] -> HL1"},
    {88533336, "T, P, X1[c], Y[c] -> K1[c]"},
    {88534176, "T, P, X1[c], Y[c] -> K1W, K2W"},
    {88535160, "Y[c], X1[c], EFF1[c], T, P -> RESID[c]"},
    {88536728, "Y[c], X1[c], EFF1[c], YIN[c], T, P -> RESID[c]"},
    {88538536, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL1"},
    {88539496, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> HL1"},
    {88540456, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K1[c]"},
    {88541552, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K1W, K2W"},
    {88545640, "Y(i), X1(i), EFF1(i), 0.0, T, P, i, DSID, 1 -> RESID(i)"},
    {88547384, "Y(i), X1(i), EFF1(i), 0.0, YIN(i), T, P, i, DSID, 1 -> RESID(i)"},
    {88550120,
     "T, P, X1[c], Y[c], LF1, LF2, K1[c], K2W, HL1, HL2, HV, RHOML1, RHOML2, RHOL1, RHOL2, RHOV, MWL1, MWV "
     "-> DSID"},
    {88550872, "T, P, Y[c], DSID -> HV"},
    {88551544, "T, P, DSID -> RHOV"},
    {88552216, "T, X1[c], DSID, 1 -> HL1"},
    {88552824, "T, DSID, 1 -> RHOML1"},
    {88553400, "X1[c], DSID -> MWL1"},
    {88554480, "T, DSID -> HL2"},
    {88555136, "T, DSID -> RHOML2"},
    {88556168, "Y[c], DSID -> MWV"},
    {88556816, "T, P, DSID, 1 -> K1[c]"},
    {88557776, "T, P, DSID -> K2W"},
    {88558488, "LF1, L1FACTOR -> ZFACTOR"},
    {88559096, "LF2, L2FACTOR -> ZFACTOR"},
    {88559656, "VF, VFACTOR -> ZFACTOR"},
    {88561584, "P, H, Z[c], RIGOR -> T, VF, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88563296, "P, H, Z[c], ZMOMC, SFLOWC[s], SMOMC -> T, VF, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88565992, "P, VF, Z[c], RIGOR -> T, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88567616, "P, VF, Z[c], ZMOMC, SFLOWC[s], SMOMC -> T, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88570288, "T, VF, Z[c], RIGOR -> P, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88571912, "T, VF, Z[c], ZMOMC, SFLOWC[s], SMOMC -> P, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88574584, "T, P, Z[c], RIGOR -> Y[c], X1[c], X2[c], VF, LF2, HV, HL1, HL2"},
    {88576200, "T, P, Z[c], ZMOMC, SFLOWC[s], SMOMC -> Y[c], X1[c], X2[c], VF, LF2, HV, HL1, HL2"},
    {88577008, "T, P, Y[c] -> RHOV"},
    {88577592, "T, P -> RHOL2"},
    {88579152, "X1[c] -> MWL1"},
    {88579648, "Y[c] -> MWV"},
    {88580472, "T, P, X1[c] -> RHOL1"},
    {88581224, "T, P, X1[c], Y[c] -> K1[c]"},
    {88582064, "T, P, X1[c], Y[c] -> K1W, K2W"},
    {88583080, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL1"},
    {88584048, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K1[c]"},
    {88585144, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K1W, K2W"},
};

// Every call of every choice has its site's arguments, element by element,
// and every explicit equation its residual's tokens.
TEST(Flash2WCalls, EveryCallAndEveryResidualAsWritten) {
  // The entropy model's test calls this same helper with kEntropyType and 5 in place of kOwnState
  // and 4.
  flashtest::ExpectEveryFreeWaterCallAndResidual<flashtest::Flash2WRun>(
      kCallLines, true, {flashtest::FreeWaterResiduals(), flashtest::kOwnState, 4});
}

// Each matrix entry is one full combination of options. Describe names it in the failure trace, so
// a disagreement points to the choice that caused it.
TEST(Flash2WCalls, BothPassesAgreeOverEveryChoice) {
  for (int n : {0, 1, 3})
    for (const Inputs& in : flashtest::FreeWaterMatrix(n, true)) {
      SCOPED_TRACE(flashtest::Describe(in));
      Flash2WRun run(in);
      flashtest::ExpectConsistentPasses(run);
    }
}

TEST(Flash2WCalls, GroupsFollowTheLastGroupBeforeThePass) {
  Flash2WRun run(With({{"PROPMODE", "Local"}}));
  flashtest::ExpectGroupsFollowTheLastGroup(*run.flash, run.session.recorder(), 35, {41, 42, 43, 44});
}

// Each basis is run with every allocation refused in turn. At least one refusal must surface as a
// failure, and negative must reach at least calls.
TEST(Flash2WCalls, RefusedMemoryEndsThePassWithAnError) {
#if defined(_WIN32)
  // GTEST_SKIP returns from the test, so on Windows the loop below never runs.
  GTEST_SKIP() << "refused allocations inside the runtime DLL are checked on Linux";
#endif
  for (const char* basis : {"Equation", "ProcedurePV"}) {
    SCOPED_TRACE(basis);
    const Inputs in = With({{"FLASHBASIS", basis}, {"PROPMODE", "Local"}});
    flashtest::Refusals refused;
    flashtest::RefuseEachAllocation<EQ_PROPS_FLASH2W>(in, refused);
    EXPECT_GT(refused.failures, 0);
    EXPECT_GE(refused.negative, refused.calls);
  }
}

// Fixture for the tests that evaluate numbers through the in-process test procedure libraries.
class Flash2WNumbers : public testcalls::InProcessLibraries {};

// Analytic and procedure derivatives against central differences.
TEST_F(Flash2WNumbers, ResidualsAndJacobianRowsOfEachBasis) {
  flashtest::ExpectEachEvaluates<Flash2WRun>(flashtest::FreeWaterBases(true));
}

// The parameter-set procedure gives no derivatives of its own; the rows
// evaluate all the same.
TEST_F(Flash2WNumbers, LocalPropertyRowsEvaluate) {
  // SmoothEquation with Local properties under both efficiency types, so both local equilibrium
  // forms are evaluated.
  for (const char* efficiency : {"Vaporization", "Murphree"}) {
    SCOPED_TRACE(efficiency);
    Flash2WRun run(With({{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}, {"EFFTYPE", efficiency}}));
    flashtest::ExpectRowsEvaluate(run.session);
  }
}

}  // namespace
