// A drive during which the heap refuses memory fails, says so, and leaks
// nothing: every allocation of a drive is refused in turn.
#include <gtest/gtest.h>

#include <string>

#include "basekit/generic.h"
#include "frame/generated.h"
#include "frame/templates.h"
#include "host/driver.h"
#include "runtime/allocator.h"
#include "runtime/variable.h"

namespace {

// A sum over a set: both passes build the list of its terms on the heap, on
// every drive.
#define QV_TOTAL_MEMBERS(M)                              \
  M(MEMBER, EQ_INTEGERSET, N, nullptr)                   \
  M(ARRAY, EQ_ARRAY_I, EQ_REALVARIABLE, X, nullptr, OVER(N)) \
  M(MEMBER, EQ_REALVARIABLE, TOTAL, nullptr)

class Total : public qv::Generated<Total, EQ_GENERICMODEL> {
  QV_CONTAINER(Total, QV_TOTAL_MEMBERS)
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, N, EQ_IntSetValue(1, 5)); });
  }
  void Equations(qv::EquationWalk& eq) {
    eq.equation(1, "EQ_Eqn1", TOTAL - qv::SIGMA(N.v(), [&](EQ_IntegerSetIter& i) { return qv::Ex(X(*i)); }));
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Total, "Model TOTAL", QV_TOTAL_MEMBERS)
namespace {

TEST(RefusedMemory, EveryRefusalDuringADriveIsReportedAsOutOfMemory) {
  long long n = 1;
  for (;; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " of the drive refused");
    host::Session session;
    auto* total = new Total(true);
    total->AddRef();
    ASSERT_TRUE(session.Adopt(total, "TOTAL"));
    ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);

    const zrk::AllocatorCounters before = zrk::CurrentAllocatorCounters();
    zrk::FailNthAllocation(n);
    const bool driven = session.Drive();
    zrk::FailNthAllocation(0);
    const zrk::AllocatorCounters after = zrk::CurrentAllocatorCounters();
    const std::vector<std::string>& errors = session.recorder().errors;
    if (after.refusals == before.refusals) {
      EXPECT_TRUE(driven) << testing::PrintToString(errors);
      break;
    }
    EXPECT_FALSE(driven);
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("out of memory"), std::string::npos) << errors[0];
    EXPECT_EQ(after.live(), before.live());
    if (n == 100) break;
  }
  EXPECT_GT(n, 2) << "the drive refused nothing in one of its passes";
  EXPECT_LT(n, 100);
}

}  // namespace
