// The helpers of the generated evaluation and assignment code: a product over
// a set with one factor left out, and start values that stay finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "frame/evaluation.h"
#include "frame/generated.h"

namespace {

SUValue Integers(std::initializer_list<int> elements) {
  SUValue set = SUValue::IntegerSet();
  for (int e : elements) set += e;
  return set;
}

struct SkipCase {
  int skip;
  double product;
};
void PrintTo(const SkipCase& c, std::ostream* os) { *os << "skip " << c.skip; }

class ProductWithSkip : public testing::TestWithParam<SkipCase> {};

// Over 2, 3, 5, 7: -1 leaves none out, k the factor at position k, a count
// past the last position none.
TEST_P(ProductWithSkip, LeavesOutTheFactorAtTheCount) {
  const SUValue primes = Integers({2, 3, 5, 7});
  EXPECT_EQ(qv::ProductOver(primes, GetParam().skip, [](int i) { return static_cast<double>(i); }),
            GetParam().product);
}

INSTANTIATE_TEST_SUITE_P(OverFourPrimes, ProductWithSkip,
                         testing::Values(SkipCase{-1, 210.0}, SkipCase{0, 105.0}, SkipCase{1, 70.0},
                                         SkipCase{3, 30.0}, SkipCase{4, 210.0}, SkipCase{-7, 210.0},
                                         SkipCase{std::numeric_limits<int>::min(), 210.0}));

TEST(ProductWithSkip, EmptySetsTextSetsAndTermsOnCurrentValues) {
  const auto never = [](int) -> double {
    ADD_FAILURE() << "no element to take";
    return 0.0;
  };
  EXPECT_EQ(qv::ProductOver(SUValue::IntegerSet(), -1, never), 1.0);
  EXPECT_EQ(qv::ProductOver(SUValue::IntegerSet(), 0, never), 1.0);
  // The one factor of a one-element set left out.
  EXPECT_EQ(qv::ProductOver(Integers({9}), 0, [](int i) { return static_cast<double>(i); }), 1.0);

  SUValue names = SUValue::TextSet();
  for (const char* n : {"A", "B", "C"}) names += n;
  std::vector<std::string> walked;
  const double product = qv::ProductOver(names, 1, [&](const char* c) {
    walked.emplace_back(c);
    return c[0] == 'A' ? 0.5 : 4.0;
  });
  EXPECT_EQ(product, 2.0);
  EXPECT_EQ(walked, (std::vector<std::string>{"A", "C"})) << "the left-out element's term is not computed";
}

// ------------------------------------------------------------ finite starts

#define QV_START_HOLDER_MEMBERS(M) M(MEMBER, EQ_REALPARAMETER, START, nullptr)

class StartHolder : public qv::Generated<StartHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(StartHolder, QV_START_HOLDER_MEMBERS)
};

}  // namespace
QV_CONTAINER_DEFINITIONS(StartHolder, "Model STARTHOLDER", QV_START_HOLDER_MEMBERS)
namespace {

TEST(FiniteStartValues, NaNAndInfinitiesLeaveTargetAndRowsAsTheyWere) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  StartHolder holder(true);
  const qv::Assignments set(holder, 100, 0);
  set(1, holder.START, 2.5);
  ASSERT_EQ(recorder.assignments.size(), 1u);
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
    set.finite(2, holder.START, bad);
    EXPECT_EQ(holder.START.v(), 2.5) << bad;
    EXPECT_EQ(recorder.assignments.size(), 1u) << bad;
  }
  // A finite value is assigned bit for bit, however small.
  set.finite(3, holder.START, 1e-300);
  EXPECT_EQ(holder.START.v(), 1e-300);
  ASSERT_EQ(recorder.assignments.size(), 2u);
  EXPECT_EQ(recorder.assignments[1].value.number(), 3);
  EXPECT_EQ(recorder.assignments[1].value.AsDouble(), 1e-300);
}

}  // namespace
