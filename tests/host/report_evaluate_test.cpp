// The report's evaluation: a residual that fails on the branch the
// conditions take is an error naming the equation; one on the branch not
// taken is shown but is no error.
#include <gtest/gtest.h>

#include "basekit/generic.h"
#include "frame/generated.h"
#include "host/report.h"
#include "runtime/variable.h"
#include "tests/support/adopt.h"

namespace {

//   IF X > 0 THEN LN(X) - Y ELSE Y / X
#define QV_GUARDED_MEMBERS(M)            \
  M(MEMBER, EQ_REALVARIABLE, X, nullptr) \
  M(MEMBER, EQ_REALVARIABLE, Y, nullptr)

class Guarded : public qv::Generated<Guarded, EQ_GENERICMODEL> {
  QV_CONTAINER(Guarded, QV_GUARDED_MEMBERS)
  void Equations(qv::EquationWalk& eq) {
    eq.runtimeIf(
        "EQ_If1", [&] { eq.equation(1, "Logarithm", LN(X) - Y); }, [&] { return qv::Ex(X) > 0; },
        [&] { eq.equation(1, "Quotient", Y / X); });
  }
};

}  // namespace
QV_CONTAINER_DEFINITIONS(Guarded, "Model GUARDED", QV_GUARDED_MEMBERS)
namespace {

TEST(ReportEvaluation, OnlyTheBranchTakenCanFail) {
  struct Case {
    double x;
    bool logarithmActive;
    const char* error;  // "" for none
  };
  const Case cases[] = {
      {0.0, false, "equation Quotient (equation 0) of GUARDED: token 0 (op 22): division by zero"},
      {-2.0, false, ""},
      {1.0, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    host::Session session;
    Guarded* m = testsupport::AdoptNew<Guarded>(session, "GUARDED");
    ASSERT_TRUE(session.Drive());
    m->X.SetCurrentValue(SUValue(c.x));
    m->Y.SetCurrentValue(SUValue(3.0));
    const host::Report report = host::MakeReport(session, true);
    ASSERT_EQ(report.equations.size(), 2u);
    EXPECT_EQ(report.equations[0].name, "Logarithm");
    EXPECT_EQ(report.equations[0].active, c.logarithmActive);
    EXPECT_EQ(report.equations[1].active, !c.logarithmActive);
    EXPECT_EQ(report.errors, c.error[0] ? std::vector<std::string>{c.error} : std::vector<std::string>{});
  }
}

}  // namespace
