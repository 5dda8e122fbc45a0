// The two-phase flash's procedure calls as declared, the polymer option's
// two readings, both passes over every choice, refused memory and the
// numbers the test procedure libraries give.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/flash/flash2_calls.h"
#include "tests/flash/flash2_support.h"
#include "tests/procedures/test_calls.h"

namespace {

using flashtest::Argument;
using flashtest::Arguments;
using flashtest::Constant;
using flashtest::Flash2Run;
using flashtest::In;
using flashtest::Inputs;
using flashtest::Out;
using flashtest::Over;
using flashtest::Text;


// Checks the procedure calls the two-phase flash records: the argument lists of chosen calls under
// rigorous and local properties, the call that the damping flag picks, and the polymer flash over
// a segment set. It also checks calls with no component list and the bracketed names of a
// procedure flash. Further tests read the polymer option both ways, match every call and residual
// against the shared tables, and compare the two passes over a sweep of settings. Others refuse
// allocations one by one and evaluate rows with the in-process test libraries. kABC is the default
// component list over which expected array arguments run.
const std::vector<std::string> kABC = {"A", "B", "C"};

TEST(Flash2Calls, EquilibriumCallsAsDeclared) {
  Flash2Run rigorous;
  // Under rigorous properties one call covers all components, and each array is passed whole
  // through Over.
  const host::Report::ProcedureCall* rig = rigorous.call("Rig_Equilibrium1a");
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(Arguments(*rig), (std::vector<Argument>{Over("in", "Y", kABC), Over("in", "X", kABC),
                                                    Over("in", "EFF", kABC), Constant("real", "0.0"), In("T"),
                                                    In("P"), Text("VALIDPHASES"),
                                                    Over("out", "RESID", kABC)}));
  Inputs localInputs;
  localInputs.sets = {{"PROPMODE", "Local"}};
  Flash2Run local(localInputs);
  std::vector<std::vector<Argument>> perComponent;
  // Under local properties the equilibrium is one call per component, so three are expected. Each
  // names its component as a text constant and passes DSID and the integer 1; index 1 is component
  // B.
  for (const auto& c : local.report.procedureCalls)
    if (c.label == "Loc_Equilibrium1a") perComponent.push_back(Arguments(c));
  ASSERT_EQ(perComponent.size(), 3u);
  EXPECT_EQ(perComponent[1],
            (std::vector<Argument>{In("Y(\"B\")"), In("X(\"B\")"), In("EFF(\"B\")"), Constant("real", "0.0"), In("T"),
                                   In("P"), Constant("text", "\"B\""), In("DSID"), Constant("integer", "1"),
                                   Out("RESID(\"B\")")}));
}

TEST(Flash2Calls, TheParameterCallTakesTheDampingAsItsLastInput) {
  for (const char* damping : {"Off", "On"}) {
    SCOPED_TRACE(damping);
    Inputs in;
    in.sets = {{"PROPMODE", "Local"}, {"PROPDAMPING", damping}};
    Flash2Run run(in);
    const host::Report::ProcedureCall* call = run.call("Loc_flash2_par");
    ASSERT_NE(call, nullptr);
    const bool off = std::string(damping) == "Off";
    // Off picks call id 87883608 with integer 0 as the last input and On picks 87885160 with 1,
    // the two DSID rows of TwoPhaseCallLines; flag and mode are the same for both.
    EXPECT_EQ(call->callId, off ? 87883608 : 87885160);
    EXPECT_EQ(call->flag, 1);
    EXPECT_EQ(call->mode, 10);
    EXPECT_EQ(Arguments(*call),
              (std::vector<Argument>{In("T"), In("P"), Over("in", "X", kABC), Over("in", "Y", kABC), In("LF"),
                                     Over("in", "K", kABC), In("HL"), In("HV"), In("RHOML"), In("RHOV"), In("MWL"),
                                     In("MWV"), Constant("integer", off ? "0" : "1"), Out("DSID")}));
  }
}

TEST(Flash2Calls, PolymerFlashOverTheSegments) {
  // SFLOWC follows the segment set given, so with no segments it is an empty array while Z, Y and
  // X stay over the three components.
  for (const std::vector<std::string>& segments : {std::vector<std::string>{}, std::vector<std::string>{"S1", "S2"}}) {
    SCOPED_TRACE(segments.size());
    Inputs in;
    in.giveSegments = true;
    in.segments = segments;
    in.sets = {{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}};
    Flash2Run run(in);
    const host::Report::ProcedureCall* call = run.call("Proc_flashPHPol");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->mode, 100);
    EXPECT_EQ(Arguments(*call),
              (std::vector<Argument>{In("P"), In("H"), Over("in", "Z", kABC), In("ZMOMC"),
                                     Over("in", "SFLOWC", segments), In("SMOMC"), Out("T"), Out("VF"),
                                     Over("out", "Y", kABC), Over("out", "X", kABC), Out("HV"), Out("HL")}));
  }
}

TEST(Flash2Calls, ListlessCallsAndOutputSuffixes) {
  Inputs in;
  in.sets = {{"PROPMODE", "Local"}};
  Flash2Run local(in);
  const host::Report::ProcedureCall* density = local.call("Loc_dens_mol_vap");
  ASSERT_NE(density, nullptr);
  EXPECT_EQ(Arguments(*density), (std::vector<Argument>{In("T"), In("P"), In("DSID"), Out("RHOV")}));
  const auto& records = local.session.recorder().procedureCalls;
  // Recorder entries and report calls are paired by index, which the size check makes valid; calls
  // of the vapour density class must carry no component list name.
  ASSERT_EQ(records.size(), local.report.procedureCalls.size());
  for (size_t k = 0; k < records.size(); ++k)
    if (local.report.procedureCalls[k].cls == "EQProc_PDENS_MOL_VAPL") {
      EXPECT_EQ(records[k].call->ComponentListName(), nullptr);
    }

  // in is reused with its settings replaced, so only the ProcedurePH basis applies here.
  in.sets = {{"FLASHBASIS", "ProcedurePH"}};
  Flash2Run flash(in);
  std::vector<std::string> names;
  for (const std::string& name : flash.names())
    if (name.rfind("Proc_flashPH[", 0) == 0) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Proc_flashPH[1]", "Proc_flashPH[2]", "Proc_flashPH[3_1]",
                                             "Proc_flashPH[3_2]", "Proc_flashPH[3_3]", "Proc_flashPH[4_1]",
                                             "Proc_flashPH[4_2]", "Proc_flashPH[4_3]", "Proc_flashPH[5]",
                                             "Proc_flashPH[6]"}));
}

// POLYMERPROP: the assignments force rigorous properties only for "Yes" in
// any case, the equations take the polymer forms (polymerForms) for any text
// but "No".
TEST(Flash2Calls, ThePolymerOptionReadTwoWays) {
  // Fields: the POLYMERPROP text, the PROPMODE set, the PROPMODE expected, and whether the polymer
  // forms appear; "Maybe" keeps Local yet still takes the polymer forms.
  const std::vector<flashtest::PolymerReading> cases = {
      {"Yes", "Rigorous", "Rigorous", true}, {"Yes", "Local", "Rigorous", true},
      {"yes", "Local", "Rigorous", true},    {"No", "Rigorous", "Rigorous", false},
      {"No", "Local", "Local", false},       {"Maybe", "Rigorous", "Rigorous", true},
      {"Maybe", "Local", "Local", true},
  };
  flashtest::ExpectThePolymerReadings<Flash2Run>(
      cases, {"ProcedurePH", "Proc_flashPH", "Proc_flashPHPol", "Loc_flash2_par", "Rig_enth_mol_liq", "EQ_Eqn20"},
      kABC);
}

// Every call of every choice has its site's arguments, element by element,
// and every explicit equation its residual's tokens.
TEST(Flash2Calls, EveryCallAndEveryResidualAsWritten) {
  flashtest::ExpectEveryTwoPhaseCallAndResidual<Flash2Run>(
      flashtest::TwoPhaseCallLines(), {flashtest::TwoPhaseResiduals(), flashtest::kOwnState, 3});
}

TEST(Flash2Calls, BothPassesAgreeOverEveryChoice) {
  // The sweep makes 3 × 6 × 2 × 2 × 2 = 144 runs. Segments are given only when there are
  // components, and damping is On only for one component, so both flag values are covered without
  // doubling the sweep.
  for (int n : {0, 1, 3})
    for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
      for (const char* mode : {"Rigorous", "Local"})
        for (const char* polymer : {"No", "Yes"})
          for (const char* efficiency : {"Vaporization", "Murphree"}) {
            Inputs in;
            in.components = flashtest::Components(n);
            in.giveSegments = n > 0;
            in.segments = {"S1", "S2"};
            in.sets = {{"FLASHBASIS", basis},
                       {"PROPMODE", mode},
                       {"POLYMERPROP", polymer},
                       {"EFFTYPE", efficiency},
                       {"PROPDAMPING", n == 1 ? "On" : "Off"}};
            // The trace names the component count and the four choices of a failing run.
            SCOPED_TRACE(std::to_string(n) + " " + basis + " " + mode + " " + polymer + " " + efficiency);
            Flash2Run run(in);
            flashtest::ExpectConsistentPasses(run);
          }
}

TEST(Flash2Calls, GroupsFollowTheLastGroupBeforeThePass) {
  Inputs in;
  in.sets = {{"PROPMODE", "Local"}};
  Flash2Run run(in);
  flashtest::ExpectGroupsFollowTheLastGroup(*run.flash, run.session.recorder(), 24, {41, 42, 43});
}

TEST(Flash2Calls, RefusedMemoryEndsThePassWithAnError) {
#if defined(_WIN32)
  // GTEST_SKIP returns from the test, so nothing below runs on Windows.
  GTEST_SKIP() << "refused allocations inside the runtime DLL are checked on Linux";
#endif
  for (const char* basis : {"Equation", "ProcedurePV"}) {
    SCOPED_TRACE(basis);
    Inputs in;
    in.sets = {{"FLASHBASIS", basis}, {"PROPMODE", "Local"}};
    flashtest::Refusals refused;
    flashtest::RefuseEachAllocation<EQ_PROPS_FLASH2>(in, refused);
    EXPECT_GT(refused.failures, 0);
    // Refusals that end the expression pass with a negative status: at least
    // one for each procedure object it makes.
    EXPECT_GE(refused.negative, refused.calls);
  }
}

// Each numeric suite derives from InProcessLibraries so that its tests run against the test
// procedure libraries; the separate classes only give separate suite names.
class Flash2Numbers : public testcalls::InProcessLibraries {};

TEST_F(Flash2Numbers, ResidualsAndJacobianRowsOfEachBasis) { flashtest::ExpectEachBasisEvaluates<Flash2Run>(); }

class Flash2LocalNumbers : public testcalls::InProcessLibraries {};

// The parameter-set procedure gives no derivatives of its own; the rows
// evaluate all the same.
TEST_F(Flash2LocalNumbers, LocalPropertyRowsEvaluate) {
  Inputs in;
  in.sets = {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}, {"EFFTYPE", "Murphree"}};
  Flash2Run run(in);
  flashtest::ExpectRowsEvaluate(run.session);
}

}  // namespace
