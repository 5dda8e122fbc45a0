// Integer ranges with a 64-bit last: empty when last is below first, refused
// beyond the element limit, and never stepping past INT_MAX.
#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <string>
#include <vector>

#include "frame/int_range.h"

namespace {

struct RangeCase {
  const char* name;
  int first;
  long long last;
  long long asked;
  std::vector<int> elements;  // of the set value, and of a walk over the range
};
// Printed by name: GoogleTest would otherwise print its bytes, padding included.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }


class IntRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(IntRanges, GiveTheSameElementsAsSetAndAsWalk) {
  const RangeCase& c = GetParam();
  const qv::IntRange range(c.first, c.last);
  EXPECT_EQ(range.Asked(), c.asked);
  EXPECT_EQ(range.TooLarge(), c.asked > 100000);
  std::vector<int> walked;
  for (int k : range) walked.push_back(k);
  EXPECT_EQ(walked, c.elements);
  const EQ_IntSetValue value = range.Value();
  const SUValue& set = value.Set();
  std::vector<int> held;
  for (int k = 0; k < set.SetSize(); ++k) held.push_back(set.Integer(k));
  EXPECT_EQ(held, c.elements);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntRanges,
    testing::Values(RangeCase{"OneToThree", 1, 3, 3, {1, 2, 3}},
                    RangeCase{"LastBelowFirst", 1, 0, 0, {}},
                    RangeCase{"NegativeProduct", 1, -20, 0, {}},
                    RangeCase{"EndsAtIntMax", INT_MAX - 2, static_cast<long long>(INT_MAX) + 5, 8,
                              {INT_MAX - 2, INT_MAX - 1, INT_MAX}},
                    RangeCase{"TenBillionIsRefused", 1, 10000000000LL, 10000000000LL, {}}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST(IntRanges, TheLimitItselfIsHeld) {
  EXPECT_FALSE(qv::IntRange(1, 100000).TooLarge());
  EXPECT_EQ(qv::IntRange(1, 100000).Value().Set().SetSize(), 100000);
  EXPECT_TRUE(qv::IntRange(1, 100001).TooLarge());
}

}  // namespace
