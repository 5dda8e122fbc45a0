// Procedure calls' equations are evaluated through the procedure objects,
// and the numeric check holds their rows against central differences: the
// rows of a call whose derivatives do not belong to its values are found.
#include <gtest/gtest.h>

#include "frame/generated.h"
#include "frame/procedure_call.h"
#include "host/checks.h"
#include "runtime/evaluator.h"
#include "tests/procedures/test_calls.h"

namespace {

using namespace testcalls;

struct ProcedureRows : InProcessLibraries {
  host::Session session;
  Caller* model = nullptr;
  void SetUp() override {
    InProcessLibraries::SetUp();
    model = new Caller(true);
    ASSERT_TRUE(session.Adopt(model, "CALLER"));
    ASSERT_TRUE(session.SetComponents("", {"A", "B"}));
    ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    SetVariable(model->T, 2.0);
    SetVariable(model->P, 3.0);
    SetVariable(model->PH, 20.0);
    SetVariable(*dynamic_cast<EQ_REALVARIABLE*>(session.Find("Z(\"A\")")), 0.5);
    SetVariable(*dynamic_cast<EQ_REALVARIABLE*>(session.Find("Z(\"B\")")), 0.25);
  }
};

TEST_F(ProcedureRows, ResidualAndRowOfTheCallsObject) {
  // The pH entry over u = (T, P, Z(A), Z(B)) = (2, 3, 0.5, 0.25):
  // F = sum (j+1) u_j + sum u_j^2 / 2 = 10.5 + 6.65625, dF/du_j = (j+1) + u_j.
  const zrk::Evaluator evaluator(session.recorder(), session.root(), "CALLER");
  const auto& equations = session.recorder().equations;
  ASSERT_STREQ(equations[1].name, "EQ_Eqn2[1]");
  const zrk::Evaluation e = evaluator.Equation(1);
  ASSERT_TRUE(e.ok) << e.error;
  EXPECT_NEAR(e.value, 20.0 - 17.15625, 1e-12);
  const std::vector<double> expected = {1.0, -3.0, -5.0, -3.5, -4.25};
  ASSERT_EQ(e.derivatives.size(), expected.size());
  // The object's rows come from forward differences of step 1e-6 |x|.
  for (size_t j = 0; j < expected.size(); ++j) EXPECT_NEAR(e.derivatives[j], expected[j], 2e-6) << j;
  EXPECT_EQ(e.operands.front(), &model->PH);
}

TEST_F(ProcedureRows, AgreeWithCentralDifferences) {
  EXPECT_EQ(host::NumericProblems(session), std::vector<std::string>{});
}

TEST_F(ProcedureRows, DerivativesThatDoNotBelongToTheValuesAreFound) {
  // The entry's values turn sign; the derivatives it returns do not.
  proclib::BehaviourOf("ZRK13_QVT_COORD").scale = -1.0;
  const std::vector<std::string> problems = host::NumericProblems(session);
  ASSERT_FALSE(problems.empty());
  for (const std::string& p : problems)
    EXPECT_EQ(p.rfind("Loc_Params[", 0), 0u) << p;
  EXPECT_NE(problems.front().find(": the derivative with respect to Z(\"A\") is"), std::string::npos)
      << problems.front();
}

}  // namespace
