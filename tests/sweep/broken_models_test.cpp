// The checks that the sweep runs over every type find the faults they are
// there for: a counting pass that lost an operand, a derivative with the
// wrong sign, a computed residual that reads outside its incidence, a
// procedure's forward-differenced derivative beyond its rounding.
#include <gtest/gtest.h>

#include <cmath>

#include "basekit/generic.h"
#include "frame/generated.h"
#include "host/checks.h"
#include "runtime/variable.h"
#include "tests/support/adopt.h"

namespace {

//   X * Y - EXP(X)
//   Y - 2.0
#define QV_SMALL_MEMBERS(M)              \
  M(MEMBER, EQ_REALVARIABLE, X, nullptr) \
  M(MEMBER, EQ_REALVARIABLE, Y, nullptr) \
  M(MEMBER, EQ_REALVARIABLE, Z, nullptr)

class Small : public qv::Generated<Small, EQ_GENERICMODEL> {
  QV_CONTAINER(Small, QV_SMALL_MEMBERS)
  void Equations(qv::EquationWalk& eq) {
    eq.equation(1, "Product", X * Y - EXP(X));
    eq.equation(2, "Fixed", Y - 2.0);
  }
};

}  // namespace
QV_CONTAINER_DEFINITIONS(Small, "Model SMALL", QV_SMALL_MEMBERS)
namespace {

// Its counting pass loses the last operand it counted.
class LosesAnOperand : public Small {
 public:
  using Small::Small;
  int SetUpEquations() override {
    const int count = Small::SetUpEquations();
    --m_nonZeroCount;
    return count;
  }
};

TEST(SweepChecks, ACountingPassThatLostAnOperandIsFound) {
  {
    host::Session session;
    testsupport::AdoptNew<Small>(session, "SMALL");
    ASSERT_TRUE(session.Drive());
    EXPECT_EQ(host::PassProblems(session), std::vector<std::string>{});
  }
  host::Session session;
  testsupport::AdoptNew<LosesAnOperand>(session, "SMALL");
  session.Drive();
  // Operands: X, Y, X of the product and Y of the fixed value.
  const std::vector<std::string> problems = host::PassProblems(session);
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "the counting pass counted 3 non-zeros; the equations hold 4 variable and element operands",
                          "the incidence buffer holds 3 entries and overflowed; the equations hold 4 variable operands",
                      }));
}

TEST(SweepChecks, ADerivativeWithTheWrongSignIsFound) {
  host::Session session;
  Small* m = testsupport::AdoptNew<Small>(session, "SMALL");
  ASSERT_TRUE(session.Drive());
  m->X.SetCurrentValue(SUValue(0.5));
  m->Y.SetCurrentValue(SUValue(3.0));
  EXPECT_EQ(host::NumericProblems(session), std::vector<std::string>{});

  std::vector<std::string> problems;
  std::vector<host::JacobianRow> rows = host::JacobianRows(session, problems);
  ASSERT_EQ(problems, std::vector<std::string>{});
  ASSERT_EQ(rows.size(), 2u);
  // d/dX of X * Y - EXP(X) is Y - EXP(X) = 3 - 1.6487212707001282; the rule
  // for EXP with its sign turned gives 3 + 1.6487...
  ASSERT_EQ(rows[0].entries.size(), 2u);
  EXPECT_EQ(rows[0].entries[0].first, &m->X);
  EXPECT_NEAR(rows[0].entries[0].second, 3 - std::exp(0.5), 1e-12);
  rows[0].entries[0].second = 3 + std::exp(0.5);
  problems = host::DerivativeProblems(rows, {&m->X, &m->Y, &m->Z});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].rfind("Product (equation 0) of SMALL: the derivative with respect to X is 4.64872", 0), 0u)
      << problems[0];
}

TEST(SweepChecks, AComputedResidualMayOnlyReadItsIncidence) {
  host::Session session;
  Small* m = testsupport::AdoptNew<Small>(session, "SMALL");
  ASSERT_TRUE(session.Drive());
  // Declared on X only, but it reads Z too.
  host::JacobianRow row;
  row.name = "computed";
  row.opaque = true;
  row.residual = [m](double& value, std::string&) {
    value = 2 * m->X.v() + m->Z.v();
    return true;
  };
  row.entries = {{&m->X, 2.0}};
  const std::vector<std::string> problems = host::DerivativeProblems({row}, {&m->X, &m->Y, &m->Z});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].rfind("computed: depends on Z, which is outside its incidence", 0), 0u) << problems[0];
}

// A procedure's row whose derivatives the runtime forms by forward
// differences holds them to the rounding of the procedure's value over the
// runtime's step (a value near 1e5 over a step of 1e-6: about 9e-5), and no
// further.
TEST(SweepChecks, AForwardDifferencedRowIsHeldToItsRounding) {
  host::Session session;
  Small* m = testsupport::AdoptNew<Small>(session, "SMALL");
  ASSERT_TRUE(session.Drive());
  m->X.SetCurrentValue(SUValue(0.5));
  m->Y.SetCurrentValue(SUValue(1e5 + 1.5));
  // The output Y less the procedure's value 1e5 + 3 X.
  host::JacobianRow row;
  row.name = "procedure";
  row.opaque = true;
  row.residual = [m](double& value, std::string&) {
    value = m->Y.v() - (1e5 + 3 * m->X.v());
    return true;
  };
  struct Case {
    bool differenced;
    double slope;  // the row's derivative with respect to X
    size_t problems;
  };
  for (const Case& c :
       {Case{true, -3.00005, 0}, Case{false, -3.00005, 1}, Case{true, -3.0005, 1}, Case{false, -3.0, 0}}) {
    SCOPED_TRACE(std::to_string(c.slope) + (c.differenced ? ", differenced" : ""));
    row.differenced = c.differenced;
    row.entries = {{&m->Y, 1.0}, {&m->X, c.slope}};
    const std::vector<std::string> problems = host::DerivativeProblems({row}, {&m->X, &m->Y});
    ASSERT_EQ(problems.size(), c.problems) << testing::PrintToString(problems);
    if (c.problems == 1) {
      EXPECT_EQ(problems[0].rfind("procedure: the derivative with respect to X is -3.00", 0), 0u) << problems[0];
    }
  }
}

}  // namespace
