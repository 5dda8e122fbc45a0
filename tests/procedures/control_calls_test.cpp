// The procedure calls of the control blocks: the sensor's noise sample and
// whole number of sample intervals, the controller's run mode. What each call
// site declares, the non-zeros it adds, and the residuals the runtime
// evaluates through the test procedure library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "runtime/evaluator.h"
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

struct CallRow {
  const char* cls;
  const char* entry;
  int callId, group;
  const char* label;
  // Direction and type (with the declared sizes of an array), then the
  // member or the constant.
  std::vector<std::string> arguments;
};

void ExpectCalls(const host::Report& report, const std::vector<CallRow>& rows) {
  ASSERT_EQ(report.procedureCalls.size(), rows.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    const host::Report::ProcedureCall& call = report.procedureCalls[k];
    SCOPED_TRACE(rows[k].label);
    EXPECT_EQ(call.cls, rows[k].cls);
    EXPECT_EQ(call.entry, rows[k].entry);
    EXPECT_EQ(call.library, "quorvel");
    EXPECT_EQ(call.callId, rows[k].callId);
    EXPECT_EQ(call.group, rows[k].group);
    EXPECT_EQ(call.label, rows[k].label);
    EXPECT_EQ(call.mode, 0);
    EXPECT_EQ(call.flag, 0);
    EXPECT_EQ(call.equations.size(), 1u);
    std::vector<std::string> arguments;
    for (const host::Report::ProcedureCall::Argument& a : call.arguments) {
      std::string declared = a.direction + " " + a.type;
      for (int size : a.sizes) declared += " [" + std::to_string(size) + "]";
      arguments.push_back(declared);
      if (a.constant) arguments.push_back(*a.constant);
      for (const std::string& e : a.elements) arguments.push_back(e);
    }
    EXPECT_EQ(arguments, rows[k].arguments);
  }
}

TEST_F(ControlCalls, SensorDeclaresTheTimeAndTheSampleIntervals) {
  Drive("SENSOR", 2.5);
  ExpectCalls(host::MakeReport(session),
              {{"EQProc_PGAUSS", "SU55IF_spgauss", 90413952, 1, "EQ_Eqn1", {"in real", "2.5", "out real", "NOISE"}},
               {"EQProc_PINT", "SU55IF_spint", 90418952, 6, "EQ_Eqn9", {"in real", "INTERVALS", "out real", "INTERVALSINT"}}});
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
  const host::Report report = host::MakeReport(session);
  ASSERT_EQ(report.procedureCalls.size(), 2u);
  ASSERT_EQ(report.procedureCalls[0].arguments.size(), 2u);
  EXPECT_EQ(report.procedureCalls[0].arguments[0].constant, "0.0");
}

TEST_F(ControlCalls, ControllerAsksTheRunMode) {
  Drive("ONOFFCONTROL", 0.0);
  ExpectCalls(host::MakeReport(session),
              {{"EQProc_PSOLMODE", "SU55IF_spsolmod", 90239568, 1, "EQ_Eqn1", {"out real", "SOLMODE"}}});
  EXPECT_EQ(CallNonZeros(), 1);
  // No inputs: the entry returns 0.
  Value("SOLMODE", 4.0);
  EXPECT_DOUBLE_EQ(Residual("EQ_Eqn1"), 4.0);
}

}  // namespace
