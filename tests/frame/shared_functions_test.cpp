// The small functions the generated assignment code shares.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "frame/shared_functions.h"

namespace {

SUValue TextSet(std::initializer_list<const char*> elements) {
  SUValue set = SUValue::TextSet();
  for (const char* e : elements) set += e;
  return set;
}

SUValue IntegerSet(std::initializer_list<int> elements) {
  SUValue set = SUValue::IntegerSet();
  for (int e : elements) set += e;
  return set;
}

struct Conversion {
  const char* name;
  SUValue value;
  int integer;
  double real;
  const char* text;
};

// By name: printed as raw bytes, the padding between its members would be
// read uninitialised.
void PrintTo(const Conversion& c, std::ostream* os) { *os << c.name; }

class ValueConversions : public ::testing::TestWithParam<Conversion> {};

TEST_P(ValueConversions, IntegerRealAndText) {
  const Conversion& c = GetParam();
  EXPECT_EQ(qv::ValueAsInteger(c.value), c.integer);
  EXPECT_EQ(qv::ValueAsReal(c.value), c.real);
  EXPECT_STREQ(qv::ValueAsText(c.value), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ValueConversions,
    ::testing::Values(Conversion{"TextSetFirstElement", TextSet({"12", "7"}), 12, 12.0, "12"},
                      Conversion{"TextSetOfReal", TextSet({"2.5"}), 2, 2.5, "2.5"},
                      Conversion{"IntegerSet", IntegerSet({3, 1}), 3, 3.0, "3"},
                      // An empty set falls through to the scalar cases and matches none.
                      Conversion{"EmptyTextSet", SUValue::TextSet(), 0, 0.0, ""},
                      Conversion{"EmptyIntegerSet", SUValue::IntegerSet(), 0, 0.0, ""},
                      Conversion{"Text", SUValue("42"), 42, 42.0, "42"},
                      Conversion{"TextNotANumber", SUValue("Liquid"), 0, 0.0, "Liquid"},
                      // Beyond the int range the integer saturates.
                      Conversion{"TextSetBeyondInt", TextSet({"99999999999"}), 2147483647, 99999999999.0,
                                 "99999999999"},
                      Conversion{"TextBelowInt", SUValue("-99999999999x"), -2147483647 - 1, -99999999999.0,
                                 "-99999999999x"},
                      Conversion{"TextFarBeyondInt", SUValue(" 123456789012345678901234567890"), 2147483647,
                                 123456789012345678901234567890.0, " 123456789012345678901234567890"},
                      Conversion{"TextIntMax", SUValue("+2147483647"), 2147483647, 2147483647.0, "+2147483647"},
                      Conversion{"Integer", SUValue(-5), -5, -5.0, "-5"},
                      // A real is none of the three: it converts to nothing.
                      Conversion{"Real", SUValue(2.75), 0, 0.0, ""},
                      Conversion{"Logical", SUValue(true), 0, 0.0, ""},
                      Conversion{"Nothing", SUValue(), 0, 0.0, ""}),
    [](const ::testing::TestParamInfo<Conversion>& info) { return std::string(info.param.name); });

TEST(SharedFunctions, LogicalNotTruncationMaximumAndSquare) {
  EXPECT_EQ(qv::LogicalNot(false), 1);
  EXPECT_EQ(qv::LogicalNot(true), 0);
  EXPECT_EQ(qv::RealAsInteger(-2.7), -2);
  EXPECT_EQ(qv::RealAsInteger(2.7), 2);
  EXPECT_EQ(qv::MaxOfTwo(1.0, 3.0), 3.0);
  EXPECT_EQ(qv::MaxOfTwo(3.0, 1.0), 3.0);
  // Equal values give the first argument: +0.0 and -0.0 tell them apart.
  EXPECT_FALSE(std::signbit(qv::MaxOfTwo(0.0, -0.0)));
  EXPECT_TRUE(std::signbit(qv::MaxOfTwo(-0.0, 0.0)));
  // A comparison with a NaN fails, so the second argument is returned.
  EXPECT_EQ(qv::MaxOfTwo(NAN, 2.0), 2.0);
  EXPECT_TRUE(std::isnan(qv::MaxOfTwo(2.0, NAN)));
  EXPECT_EQ(qv::MinOfTwo(1.0, 3.0), 1.0);
  EXPECT_EQ(qv::MinOfTwo(3.0, 1.0), 1.0);
  EXPECT_TRUE(std::signbit(qv::MinOfTwo(-0.0, 0.0)));
  EXPECT_FALSE(std::signbit(qv::MinOfTwo(0.0, -0.0)));
  EXPECT_EQ(qv::MinOfTwo(NAN, 2.0), 2.0);
  EXPECT_EQ(qv::Square(-3.0), 9.0);
}

TEST(SharedFunctions, IntegerTextsShareOneBuffer) {
  const char* first = qv::IntegerAsText(123);
  EXPECT_STREQ(first, "123");
  const char* second = qv::IntegerAsText(-2147483647 - 1);
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "-2147483648");
  // An integer set's text is the same shared buffer.
  EXPECT_EQ(qv::ValueAsText(IntegerSet({9})), first);
}

TEST(SharedFunctions, SizeAndMembershipOfSets) {
  EXPECT_EQ(qv::SizeOfSet(TextSet({"A", "B"})), 2);
  EXPECT_EQ(qv::SizeOfSet(IntegerSet({4, 5, 6})), 3);
  EXPECT_EQ(qv::SizeOfSet(SUValue(7)), 0);  // not a set
  EXPECT_EQ(qv::SizeOfSet(EQ_SetValue(8).Set()), 0);
  const SUValue phases = TextSet({"Liquid", "Liquid1", "Liquid2"});
  EXPECT_TRUE(qv::ElementInSet("liquid2", phases));
  EXPECT_TRUE(qv::ElementInSet("LIQUID", phases));
  EXPECT_FALSE(qv::ElementInSet("Vapor", phases));
  EXPECT_FALSE(qv::ElementInSet("Liquid", EQ_SetValue(8).Set()));
}

// A UnionFn<n> as the generated code writes one: its terms are the sets of a
// table, chosen by the argument.
const SUValue& UnionOfChosen(const std::vector<SUValue>& terms) {
  static EQ_SetValue result(8);
  return qv::UnionOfTerms(result, [&](auto add) {
           for (const SUValue& t : terms) add(t);
         }).Set();
}

TEST(SharedFunctions, UnionFunctionsEmptyTheirSharedResultOnEveryCall) {
  const SUValue& first = UnionOfChosen({TextSet({"B", "A"}), TextSet({"a", "C"}), TextSet({})});
  ASSERT_EQ(first.SetSize(), 3);
  EXPECT_STREQ(first.Element(0), "B");
  EXPECT_STREQ(first.Element(1), "A");
  EXPECT_STREQ(first.Element(2), "C");
  const SUValue copy = first;  // callers copy before the next call

  // Every call returns the one static result, emptied first: a call whose
  // terms are all empty, or that has none, returns the empty set.
  const SUValue& second = UnionOfChosen({TextSet({}), TextSet({})});
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(second.SetSize(), 0);
  EXPECT_EQ(UnionOfChosen({}).SetSize(), 0);
  EXPECT_EQ(copy.SetSize(), 3);

  const SUValue& integers = UnionOfChosen({IntegerSet({2}), IntegerSet({1, 2})});
  ASSERT_EQ(integers.SetSize(), 2);
  EXPECT_EQ(integers.Integer(0), 2);
  EXPECT_EQ(integers.Integer(1), 1);
}

}  // namespace
