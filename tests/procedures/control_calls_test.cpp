// The procedure calls of the control blocks: the sensor's noise sample and
// whole number of sample intervals, the controller's run mode. What each call
// site declares, the non-zeros it adds, and the residuals the runtime
// evaluates through the test procedure library.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "runtime/evaluator.h"
#include "tests/support/call_arguments.h"
#include "test_calls.h"

namespace {

using testcalls::InProcessLibraries;

struct ControlCalls : InProcessLibraries {
  host::ModelLibrary library;
  host::Session session;

  // Drives a block with the simulation time set by the host.
  void Drive(const std::string& type, double time) {
    ASSERT_TRUE(session.Create(library, type));
    session.SetTime(time);
    ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  }
  void Value(const std::string& path, double value) {
    auto* v = dynamic_cast<EQ_VarParam*>(session.Find(path));
    ASSERT_NE(v, nullptr) << path;
    v->SetCurrentValue(value);
  }
  // The non-zeros the calls added: the total less those the counting pass
  // added operand by operand.
  long long CallNonZeros() const {
    long long operands = 0;
    for (const zrk::CountRecord& c : session.recorder().counts)
      if (c.op == zrk::CountOp::NonZero || c.op == zrk::CountOp::NonZeroIter) ++operands;
    return session.nonZeros() - operands;
  }
  // The residual of the call equation labelled `label`.
  double Residual(const std::string& label) {
    zrk::Evaluator evaluator(session.recorder(), session.root(), session.typeName());
    const std::vector<zrk::EquationRecord>& equations = session.recorder().equations;
    for (size_t k = 0; k < equations.size(); ++k)
      if (equations[k].procedure != nullptr && std::string(equations[k].name).rfind(label + "[", 0) == 0) {
        const zrk::Evaluation e = evaluator.Equation(k, false);
        EXPECT_TRUE(e.ok) << e.error;
        return e.value;
      }
    ADD_FAILURE() << "no call equation " << label;
    return 0.0;
  }
};

// Where a block's call site stands: class, entry, group and label; its
// arguments are its line of the block's call table
// (tests/support/call_arguments.h).
struct Site {
  int callId;
  const char* cls;
  const char* entry;
  int group;
  const char* label;
};

const std::vector<Site> kSensorSites = {{90413952, "EQProc_PGAUSS", "SU55IF_spgauss", 1, "EQ_Eqn1"},
                                        {90418952, "EQProc_PINT", "SU55IF_spint", 6, "EQ_Eqn9"}};
// The noise call passes the simulation time `time` as a real constant.
std::vector<flashtest::CallRow> SensorCallLines(const std::string& time) {
  return {{90413952, time + " -> NOISE"}, {90418952, "INTERVALS -> INTERVALSINT"}};
}

const std::vector<Site> kControllerSites = {{90239568, "EQProc_PSOLMODE", "SU55IF_spsolmod", 1, "EQ_Eqn1"}};
const std::vector<flashtest::CallRow> kControllerCallLines = {{90239568, "-> SOLMODE"}};

// The report's calls are the sites, in their order, each with the arguments
// of its line; adds the ids met to `seen`.
void ExpectCalls(const host::Report& report, const std::vector<Site>& sites,
                 const std::vector<flashtest::CallRow>& lines, std::set<int>& seen) {
  ASSERT_EQ(report.procedureCalls.size(), sites.size());
  for (size_t k = 0; k < sites.size(); ++k) {
    const host::Report::ProcedureCall& call = report.procedureCalls[k];
    SCOPED_TRACE(sites[k].label);
    EXPECT_EQ(call.cls, sites[k].cls);
    EXPECT_EQ(call.entry, sites[k].entry);
    EXPECT_EQ(call.callId, sites[k].callId);
    EXPECT_EQ(call.group, sites[k].group);
    EXPECT_EQ(call.label, sites[k].label);
    EXPECT_EQ(call.mode, 0);
    EXPECT_EQ(call.flag, 0);
    EXPECT_EQ(call.equations.size(), 1u);
  }
  flashtest::ExpectTheArgumentsOfEveryCall(report, lines, {}, seen);
}
void ExpectCalls(const host::Report& report, const std::vector<Site>& sites,
                 const std::vector<flashtest::CallRow>& lines) {
  std::set<int> seen;
  ExpectCalls(report, sites, lines, seen);
}

TEST_F(ControlCalls, SensorDeclaresTheTimeAndTheSampleIntervals) {
  Drive("SENSOR", 2.5);
  ExpectCalls(host::MakeReport(session), kSensorSites, SensorCallLines("2.5"));
  // The noise call has no solver input (1 non-zero); INTERVALS is one (2).
  EXPECT_EQ(CallNonZeros(), 1 + 2);

  // The entry's output for one real input u is u + u^2 / 2.
  Value("NOISE", 6.0);
  EXPECT_DOUBLE_EQ(Residual("EQ_Eqn1"), 6.0 - (2.5 + 3.125));
  ASSERT_FALSE(proclib::Calls().empty());
  EXPECT_EQ(proclib::Calls().back().entry, "SU55IF_spgauss");
  ASSERT_EQ(proclib::Calls().back().inputs.size(), 1u);
  EXPECT_EQ(proclib::Calls().back().inputs[0].number, 2.5);
  Value("INTERVALS", 2.0);
  Value("INTERVALSINT", 3.0);
  EXPECT_DOUBLE_EQ(Residual("EQ_Eqn9"), 3.0 - (2.0 + 2.0));
}

TEST_F(ControlCalls, WithoutATimeTheNoiseCallDeclaresZero) {
  ASSERT_TRUE(session.Create(library, "SENSOR"));
  ASSERT_TRUE(session.Drive());
  ExpectCalls(host::MakeReport(session), kSensorSites, SensorCallLines("0.0"));
}

TEST_F(ControlCalls, ControllerAsksTheRunMode) {
  Drive("ONOFFCONTROL", 0.0);
  ExpectCalls(host::MakeReport(session), kControllerSites, kControllerCallLines);
  EXPECT_EQ(CallNonZeros(), 1);
  // No inputs: the entry returns 0.
  Value("SOLMODE", 4.0);
  EXPECT_DOUBLE_EQ(Residual("EQ_Eqn1"), 4.0);
}

// Each block's calls in every option that changes what it emits: the
// sensor with and without clipping, at time 0 and later; the controller in
// each of its emission choices and with its output connected either way.
// Every line is met.
TEST(ControlCallLines, EveryCallsArgumentsInEachOption) {
  using Sets = std::vector<std::pair<std::string, std::string>>;
  struct Run {
    const char* type;
    Sets sets;
    const char* connected;  // a variable the host connects, or null
    bool asOutput;
    double time;
  };
  const std::vector<Run> sensorRuns = {
      {"SENSOR", {}, nullptr, false, 0.0},
      {"SENSOR", {{"CLIPPING", "Yes"}}, nullptr, false, 2.5},
      {"SENSOR", {{"CLIPPING", "yes"}, {"FAILED", "1"}}, "INPUT_", false, 0.0},
      {"SENSOR", {{"CLIPPING", "No"}}, "OUTPUT_", true, 2.5},
  };
  const std::vector<Run> controllerRuns = {
      {"ONOFFCONTROL", {}, nullptr, false, 0.0},
      {"ONOFFCONTROL", {}, "OP", true, 2.5},
      {"ONOFFCONTROL", {}, "OP", false, 0.0},
      {"ONOFFCONTROL", {{"PVTRACK", "No"}, {"ACTION", "Reverse"}}, nullptr, false, 0.0},
      {"ONOFFCONTROL", {{"SPCLIPPING", "no"}, {"OPCLIPPING", "No"}, {"PVCLIPPING", "No"}}, "OP", true, 0.0},
  };
  for (const bool sensor : {true, false}) {
    std::set<int> seen;
    std::vector<flashtest::CallRow> lines;
    for (const Run& r : sensor ? sensorRuns : controllerRuns) {
      std::string what = std::string(r.type) + " at " + std::to_string(r.time);
      for (const auto& [path, text] : r.sets) what += ", " + path + "=" + text;
      if (r.connected) what += std::string(", ") + r.connected + (r.asOutput ? " connected as output" : " connected");
      SCOPED_TRACE(what);
      host::ModelLibrary library;
      host::Session session;
      ASSERT_TRUE(session.Create(library, r.type));
      for (const auto& [path, text] : r.sets) ASSERT_TRUE(session.Set(path, text)) << path;
      if (r.connected) {
        ASSERT_TRUE(r.asOutput ? session.ConnectAsOutput(r.connected) : session.Connect(r.connected));
      }
      session.SetTime(r.time);
      ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
      lines = sensor ? SensorCallLines(r.time == 0.0 ? "0.0" : "2.5") : kControllerCallLines;
      ExpectCalls(host::MakeReport(session), sensor ? kSensorSites : kControllerSites, lines, seen);
    }
    EXPECT_EQ(flashtest::NotMet(lines, seen), std::vector<int>{});
  }
}

}  // namespace
