// Residuals and Jacobian rows of a call. Expected derivatives come from the
// test library's formula (proclib.h); forward-difference entries from the
// step rules: h = 1e-06, or |x| * 1e-06 when |x| > 1; reversed when x + h
// leaves the bounds; to the bound with more room when x - h does too;
// -d / h clipped to 1.79769313486231e308.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/driver.h"
#include "test_calls.h"

namespace {

using namespace testcalls;

constexpr double kLargest = 1.79769313486231e308;

// QVT_LOCAL over two variables and the constant 3.0.
template <unsigned Flags = 0>
struct LocalRig {
  host::Session session;
  EQ_REALVARIABLE x, y, out;
  TestCall<Local<Flags>>* call = nullptr;

  LocalRig(double xv, double yv, double xLower = -1e10, double xUpper = 1e10) {
    SetVariable(x, xv, xLower, xUpper);
    SetVariable(y, yv);
    SetVariable(out, 100.0);
    call = new TestCall<Local<Flags>>(false, 0);
    for (int pass = 0; pass < 2; ++pass) {
      call->Argument(x);
      call->Argument(y);
      call->Argument(3.0);
      call->Argument(out);
      call->LastArgument();
    }
  }
  ~LocalRig() { call->Release(); }

  static std::vector<proclib::Value> In(double xv, double yv) { return {{4, xv, ""}, {4, yv, ""}, {4, 3.0, ""}}; }
  int Residual(double& value) {
    double values[3] = {-7.0, -7.0, -7.0};
    int count = 1;
    const int r = call->Residuals(values, count);
    EXPECT_EQ(count, 2);
    value = values[1];
    return r;
  }
  int Jacobian(std::vector<double>& row) {
    row.assign(3, 0.0);
    int count = 0;
    const int r = call->Jacobian(row.data(), count);
    EXPECT_EQ(count, 3);
    return r;
  }
};

using Evaluation = InProcessLibraries;

TEST_F(Evaluation, TheResidualIsTheOutputLessTheProceduresValue) {
  LocalRig<> rig(0.5, -1.5);
  double residual = 0.0;
  ASSERT_EQ(rig.Residual(residual), 1);
  const double f = proclib::Output(rig.In(0.5, -1.5), 0);
  EXPECT_DOUBLE_EQ(residual, 100.0 - f);
  // A new output value at the same inputs: no call, the stored value serves.
  rig.out.SetCurrentValue(40.0);
  ASSERT_EQ(rig.Residual(residual), 0);
  EXPECT_DOUBLE_EQ(residual, 40.0 - f);
  EXPECT_EQ(proclib::Calls().size(), 1u);
}

TEST_F(Evaluation, AFailedCallWritesNoResidualButKeepsThePositions) {
  LocalRig<> rig(0.5, -1.5);
  proclib::BehaviourOf("QVT_LOCAL").status = -3;
  double values[3] = {-7.0, -7.0, -7.0};
  int count = 1;
  EXPECT_LT(rig.call->Residuals(values, count), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(values[1], -7.0);
  // NaN outputs are a failure too, never a residual.
  proclib::BehaviourOf("QVT_LOCAL") = proclib::Behaviour{};
  proclib::BehaviourOf("QVT_LOCAL").nan = true;
  count = 1;
  EXPECT_LT(rig.call->Residuals(values, count), 0);
  EXPECT_EQ(values[1], -7.0);
  EXPECT_EQ(rig.session.recorder().errors.size(), 2u);
}

// Write-back: only after a residual call, only to solver variables of inputs
// that may be written back, and the update controller hears of each.
struct Controller : EQ_UpdateController {
  std::vector<EQ_VarParamProp*> changed, inactive;
  void Changed(EQ_VarParamProp* element, int) override { changed.push_back(element); }
  bool IsActive(EQ_VarParamProp* element) override {
    for (EQ_VarParamProp* e : inactive)
      if (e == element) return false;
    return true;
  }
};

TEST_F(Evaluation, ChangedVariableInputsAreWrittenBackAfterAResidualCallOnly) {
  Controller controller;
  zrk::SetUpdateController(&controller);
  host::Session session;
  EQ_REALVARIABLE x, out;
  EQ_REALPARAMETER fixed;
  SetVariable(x, 0.5);
  fixed.SetCurrentValue(SUValue(-1.5));
  auto* call = new TestCall<Local<PI>>(false, 0);
  for (int pass = 0; pass < 2; ++pass) {
    call->Argument(x);
    call->Argument(fixed);
    call->Argument(3.0);
    call->Argument(out);
    call->LastArgument();
  }
  // The procedure changes both variable inputs; only x is a solver variable.
  proclib::BehaviourOf("QVT_LOCAL").writeBack = true;
  proclib::BehaviourOf("QVT_LOCAL").writeBackDelta = 0.25;
  proclib::BehaviourOf("QVT_LOCAL").writeBackValues = {0, 1};
  std::vector<double> values;
  ASSERT_EQ(zrk::CallResiduals(*call, values), 1);
  EXPECT_EQ(x.Real(), 0.75);
  EXPECT_EQ(fixed.Real(), -1.5);  // not a solver variable
  EXPECT_EQ(controller.changed, (std::vector<EQ_VarParamProp*>{&x}));
  // The parameter kept its value, so the next request packs it anew and
  // calls; x is written back again.
  ASSERT_EQ(zrk::CallResiduals(*call, values), 1);
  EXPECT_EQ(x.Real(), 1.0);
  EXPECT_EQ(proclib::Calls().back().inputs[1].number, -1.5);
  // When the procedure changes only what is written back, the block holds
  // the model's values: the same point, no call.
  proclib::BehaviourOf("QVT_LOCAL").writeBackValues = {0};
  x.SetCurrentValue(0.5);
  ASSERT_EQ(zrk::CallResiduals(*call, values), 1);
  EXPECT_EQ(x.Real(), 0.75);
  ASSERT_EQ(zrk::CallResiduals(*call, values), 0);
  // Neither a Jacobian request nor the perturbed calls of the finite
  // differences write back.
  ASSERT_GE(zrk::CallJacobian(*call, values), 0);
  EXPECT_EQ(proclib::Calls().size(), 4u);
  EXPECT_EQ(x.Real(), 0.75);
  EXPECT_EQ(controller.changed.size(), 3u);
  zrk::SetUpdateController(nullptr);
  call->Release();
}

TEST_F(Evaluation, FiniteDifferencesMatchTheProceduresDerivatives) {
  LocalRig<> rig(2.0, -250.0);
  std::vector<double> row;
  ASSERT_EQ(rig.Jacobian(row), 1);
  const auto in = rig.In(2.0, -250.0);
  EXPECT_EQ(row[0], 1.0);
  // Within the truncation error h / 2 of the second derivative 1.
  EXPECT_NEAR(row[1], -proclib::Derivative(in, 0, 0), 2e-6);
  EXPECT_NEAR(row[2], -proclib::Derivative(in, 0, 1), 2e-4);
  // Exactly the forward quotients of steps 2e-06 and 0.00025.
  const double f = proclib::Output(in, 0);
  EXPECT_EQ(row[1], -(proclib::Output(rig.In(2.0 + 2.0 * 1e-06, -250.0), 0) - f) / (2.0 * 1e-06));
  EXPECT_EQ(row[2], -(proclib::Output(rig.In(2.0, -250.0 + 250.0 * 1e-06), 0) - f) / (250.0 * 1e-06));
  // The state is restored: the variables, and the outputs of the real point,
  // so that a residual there makes no call.
  EXPECT_EQ(rig.x.Real(), 2.0);
  EXPECT_EQ(rig.y.Real(), -250.0);
  const size_t calls = proclib::Calls().size();
  EXPECT_EQ(calls, 3u);
  double residual = 0.0;
  EXPECT_EQ(rig.Residual(residual), 0);
  EXPECT_DOUBLE_EQ(residual, 100.0 - f);
  // A second Jacobian at the same point serves the cache without a call.
  std::vector<double> again;
  EXPECT_EQ(rig.Jacobian(again), 0);
  EXPECT_EQ(again, row);
  EXPECT_EQ(proclib::Calls().size(), calls);
}

struct Step {
  const char* name;
  double x, lower, upper;
  double perturbed;  // the perturbed x the procedure sees; NaN: no call
  double h;          // the step the quotient divides by
};

void PrintTo(const Step& s, std::ostream* os) { *os << s.name; }

class Steps : public Evaluation, public ::testing::WithParamInterface<Step> {};

TEST_P(Steps, FollowTheBounds) {
  const Step& c = GetParam();
  LocalRig<> rig(c.x, 0.5, c.lower, c.upper);
  double residual = 0.0;
  ASSERT_EQ(rig.Residual(residual), 1);
  const size_t before = proclib::Calls().size();
  std::vector<double> row;
  ASSERT_GE(rig.Jacobian(row), 0);
  const double f = proclib::Output(rig.In(c.x, 0.5), 0);
  if (std::isnan(c.perturbed)) {
    // No room to move: no call for x, its entry 0.0.
    EXPECT_EQ(row[1], 0.0);
    EXPECT_EQ(proclib::Calls().size(), before + 1);  // y's call only
    return;
  }
  ASSERT_EQ(proclib::Calls().size(), before + 2);
  EXPECT_EQ(proclib::Calls()[before].inputs[0].number, c.perturbed);
  EXPECT_EQ(row[1], -(proclib::Output(rig.In(c.perturbed, 0.5), 0) - f) / c.h);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, Steps,
    ::testing::Values(Step{"zero", 0.0, -1e10, 1e10, 1e-06, 1e-06},
                      Step{"negative_large", -250.0, -1e10, 1e10, -250.0 + 250.0 * 1e-06, 250.0 * 1e-06},
                      Step{"at_upper_bound", 5.0, -1e10, 5.0, 5.0 - 5.0 * 1e-06, -(5.0 * 1e-06)},
                      Step{"more_room_above", 0.5, 0.5 - 1e-07, 0.5 + 3e-07, 0.5 + 3e-07, (0.5 + 3e-07) - 0.5},
                      Step{"more_room_below", 0.5, 0.5 - 3e-07, 0.5 + 1e-07, 0.5 - 3e-07, (0.5 - 3e-07) - 0.5},
                      Step{"equal_room_takes_upper", 0.75, 0.75 - 2e-07, 0.75 + 2e-07, 0.75 + 2e-07,
                           (0.75 + 2e-07) - 0.75},
                      Step{"no_room", 0.5, 0.5, 0.5, std::nan(""), 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct Jump {
  const char* name;
  double x, upper;
  double expected;
};

void PrintTo(const Jump& j, std::ostream* os) { *os << j.name; }

class Jumps : public Evaluation, public ::testing::WithParamInterface<Jump> {};

TEST_P(Jumps, AreClippedToTheLargestDouble) {
  const Jump& c = GetParam();
  LocalRig<> rig(c.x, 0.5, -1e10, c.upper);
  double residual = 0.0;
  ASSERT_EQ(rig.Residual(residual), 1);
  // Every call away from the real point jumps by 1e303.
  const double x0 = c.x;
  proclib::BehaviourOf("QVT_LOCAL").hook = [x0](proclib::Call& call, double* outputs) {
    if (call.inputs[0].number != x0) outputs[0] = 1e303;
  };
  std::vector<double> row;
  ASSERT_GE(rig.Jacobian(row), 0);
  EXPECT_EQ(row[1], c.expected);
}

INSTANTIATE_TEST_SUITE_P(Quotients, Jumps,
                         ::testing::Values(Jump{"tiny_step", 0.5, 1e10, -kLargest},
                                           Jump{"reversed_step", 0.5, 0.5, kLargest},
                                           Jump{"step_of_two", 2e6, 1e10, -5e302}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Evaluation, InactiveVariablesCostNoCall) {
  Controller controller;
  LocalRig<> rig(2.0, 3.0);
  controller.inactive = {&rig.y};
  zrk::SetUpdateController(&controller);
  double residual = 0.0;
  ASSERT_EQ(rig.Residual(residual), 1);
  std::vector<double> row;
  ASSERT_GE(rig.Jacobian(row), 0);
  zrk::SetUpdateController(nullptr);
  EXPECT_EQ(proclib::Calls().size(), 2u);
  EXPECT_EQ(row[2], 0.0);
  EXPECT_NE(row[1], 0.0);
}

TEST_F(Evaluation, AFailedPerturbedCallLeavesItsColumnZeroAndTheDerivativesStale) {
  LocalRig<> rig(2.0, 3.0);
  double residual = 0.0;
  ASSERT_EQ(rig.Residual(residual), 1);
  proclib::BehaviourOf("QVT_LOCAL").hook = [](proclib::Call& call, double*) {
    if (call.inputs[0].number != 2.0) call.status = 0;
  };
  std::vector<double> row;
  EXPECT_LT(rig.Jacobian(row), 0);
  EXPECT_EQ(row[0], 1.0);
  EXPECT_EQ(row[1], 0.0);
  EXPECT_NEAR(row[2], -proclib::Derivative(rig.In(2.0, 3.0), 0, 1), 1e-5);
  EXPECT_TRUE(rig.call->Stale());
  // The next Jacobian tries again and, with the procedure mended, succeeds.
  proclib::BehaviourOf("QVT_LOCAL").hook = nullptr;
  const size_t calls = proclib::Calls().size();
  ASSERT_GE(rig.Jacobian(row), 0);
  EXPECT_GT(proclib::Calls().size(), calls);
  EXPECT_NEAR(row[1], -proclib::Derivative(rig.In(2.0, 3.0), 0, 0), 1e-5);
  EXPECT_FALSE(rig.call->Stale());
}

TEST_F(Evaluation, ReturnedDerivativesAreNegatedIntoTheRowsWithoutPerturbing) {
  // QVT_MIXED returns derivatives: its rows come from the cache, row-major
  // over the input values, the constant and the parameters skipped.
  host::Session session;
  EQ_REALVARIABLE x, y;
  EQ_INTEGERPARAMETER n, i0;
  EQ_STRINGPARAMETER s, t0;
  std::vector<EQ_REALVARIABLE> a(2), ya(2);
  SetVariable(x, 2.0);
  SetVariable(a[0], -1.0);
  SetVariable(a[1], 4.0);
  n.SetCurrentValue(SUValue(3));
  i0.SetCurrentValue(SUValue(1));
  s.SetCurrentValue(SUValue("AIR"));
  t0.SetCurrentValue(SUValue("N2"));
  auto* call = new TestCall<Mixed<RD>>(false, 0);
  for (int pass = 0; pass < 2; ++pass) {
    call->Argument(x);
    call->Argument(n);
    call->Argument(s);
    call->Argument();
    call->SetDimensionSize(2);
    for (auto& v : a) call->Element(v);
    call->Argument();
    call->SetDimensionSize(1);
    call->Element(i0);
    call->Argument();
    call->SetDimensionSize(1);
    call->Element(t0);
    call->Argument(y);
    call->Argument();
    call->SetDimensionSize(2);
    for (auto& v : ya) call->Element(v);
    call->LastArgument();
  }
  std::vector<double> rows;
  ASSERT_EQ(zrk::CallJacobian(*call, rows), 1);
  ASSERT_EQ(proclib::Calls().size(), 1u);
  EXPECT_EQ(proclib::Calls()[0].code, 4);
  const std::vector<proclib::Value>& in = proclib::Calls()[0].inputs;
  // Solver variables are input values 0 (x), 3 and 4 (a); three outputs.
  ASSERT_EQ(rows.size(), 3u * 4u);
  for (int e = 0; e < 3; ++e) {
    EXPECT_EQ(rows[static_cast<size_t>(e * 4)], 1.0);
    EXPECT_EQ(rows[static_cast<size_t>(e * 4 + 1)], -proclib::Derivative(in, e, 0));
    EXPECT_EQ(rows[static_cast<size_t>(e * 4 + 2)], -proclib::Derivative(in, e, 3));
    EXPECT_EQ(rows[static_cast<size_t>(e * 4 + 3)], -proclib::Derivative(in, e, 4));
  }
  call->Release();
}

}  // namespace
