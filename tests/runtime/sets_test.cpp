// Set texts and set arithmetic of the runtime's values: the reader of set
// texts, the order that intersection, union and difference keep, and the
// case-blind comparisons.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "runtime/parameter.h"
#include "runtime/recorder.h"
#include "runtime/value.h"

namespace {

// Reads elements by index from 0 to SetSize()-1, so each comparison against an expected vector
// checks the set's order as well as its members.
std::vector<std::string> Texts(const SUValue& set) {
  std::vector<std::string> out;
  for (int k = 0; k < set.SetSize(); ++k) out.emplace_back(set.Element(k));
  return out;
}

// Like Texts, but reads each element with Integer(k), for sets that hold integers.
std::vector<int> Integers(const SUValue& set) {
  std::vector<int> out;
  for (int k = 0; k < set.SetSize(); ++k) out.push_back(set.Integer(k));
  return out;
}

// Starts from an empty text set and adds each element with +=. Any element that += counts as
// already present, ignoring case as AddAndRemoveSingleElementsIgnoringCase shows, is dropped here
// too.
SUValue TextSet(std::initializer_list<const char*> elements) {
  SUValue set = SUValue::TextSet();
  for (const char* e : elements) set += e;
  return set;
}

// ------------------------------------------------------------- set texts

struct SetTextCase {
  // Also the test's name, through PrintTo and the naming lambda of the instantiation. gtest needs
  // each name to be unique and made only of letters, digits and underscores.
  const char* label;
  // Both null and "" are expected to read as the empty set.
  const char* text;  // null: no text at all
  // Expected elements in the order the reader must keep.
  std::vector<std::string> elements;
};

// gtest finds this overload by argument-dependent lookup, so a failing case prints its label
// instead of the struct's raw bytes.
void PrintTo(const SetTextCase& c, std::ostream* os) { *os << c.label; }

class SetTextTest : public testing::TestWithParam<SetTextCase> {};

// Reads each text two ways, with ParseSetText and through EQ_StrSetValue, and both must give the
// same elements in the same order.
TEST_P(SetTextTest, ReadsElementsInOrder) {
  const SetTextCase& c = GetParam();
  SUValue set = SUValue::ParseSetText(c.text);
  EXPECT_TRUE(set.IsTextSet());
  EXPECT_EQ(Texts(set), c.elements);
  // The set value handed to assignments reads the same text the same way.
  EXPECT_EQ(Texts(EQ_StrSetValue(c.text).Set()), c.elements);
}

// Each element ends at a double quote. The last quote may be missing ("kPa\"mmHg" reads as kPa,
// mmHg). A leading quote gives an empty first element, and blanks and punctuation stay inside
// their element. "0" and "0\"" both read as the single element "0".
INSTANTIATE_TEST_SUITE_P(
    Texts, SetTextTest,
    testing::Values(
        SetTextCase{"TwoElements", "Off\"On\"", {"Off", "On"}},
        SetTextCase{"FourElements", "L\"L1\"L2\"V\"", {"L", "L1", "L2", "V"}},
        SetTextCase{"EmptyFirstElement", "\"Free-Radical\"Step-Growth\"", {"", "Free-Radical", "Step-Growth"}},
        SetTextCase{"BareZero", "0", {"0"}},
        SetTextCase{"ZeroWithQuote", "0\"", {"0"}},
        SetTextCase{"LastWithoutQuote", "kPa\"mmHg", {"kPa", "mmHg"}},
        SetTextCase{"BlanksAndPunctuation", "1st liquid\"Pressure & enthalpy\"kmol/cum-hr\"",
                    {"1st liquid", "Pressure & enthalpy", "kmol/cum-hr"}},
        SetTextCase{"EmptyText", "", {}},
        SetTextCase{"NullText", nullptr, {}}),
    [](const testing::TestParamInfo<SetTextCase>& info) { return std::string(info.param.label); });

// ------------------------------------------------------- built set values

TEST(SetValues, EmptyOneElementAndClearedSets) {
  // Kind 8: empty, and its first element decides what it holds.
  SUValue any = EQ_SetValue(8).Set();
  // IsSet holds while nothing says yet whether the set holds texts or integers.
  EXPECT_TRUE(any.IsSet());
  EXPECT_EQ(any.SetSize(), 0);
  // Each use of `any` starts from a fresh copy. Adding "Vapor" here does not reach `integers`
  // below, which is expected to hold only 3.
  SUValue texts = any;
  texts += "Vapor";
  EXPECT_EQ(Texts(texts), std::vector<std::string>{"Vapor"});
  SUValue integers = any;
  integers += 3;
  EXPECT_EQ(Integers(integers), std::vector<int>{3});
  // Uniting the kind-8 set with a whole text set takes that set's elements in their order.
  SUValue united = any;
  united += TextSet({"L", "V"});
  EXPECT_EQ(Texts(united), (std::vector<std::string>{"L", "V"}));

  // A single text gives a one-element set. Even "" gives one empty element, unlike
  // ParseSetText(""), which gives no elements at all.
  EXPECT_EQ(Texts(EQ_SetValue("Liquid1").Set()), std::vector<std::string>{"Liquid1"});
  EXPECT_EQ(Texts(EQ_SetValue("").Set()), std::vector<std::string>{""});

  // Clear(0) empties the set but keeps it a text set, so a later += still adds a text.
  SUValue cleared = TextSet({"A", "B"});
  cleared.Clear(0);
  EXPECT_EQ(cleared.SetSize(), 0);
  EXPECT_TRUE(cleared.IsTextSet());
  cleared += "C";
  EXPECT_EQ(Texts(cleared), std::vector<std::string>{"C"});
}

// ---------------------------------------------------- integer set texts

struct IntegerSetTextCase {
  // Also the test's name, so it must be unique and made only of letters, digits and underscores.
  const char* label;
  const char* text;  // null: no text at all
  // Expected integers in the order the reader must keep. Every malformed case expects none.
  std::vector<int> elements;
  bool malformed;  // an error naming the text, and the empty set
};

// Prints only the label when a case fails.
void PrintTo(const IntegerSetTextCase& c, std::ostream* os) { *os << c.label; }

class IntegerSetTextTest : public testing::TestWithParam<IntegerSetTextCase> {};

// Each case runs inside a Recorder scope, so the test can read from recorder.errors any errors the
// reader reports.
TEST_P(IntegerSetTextTest, ReadsElementsAndRanges) {
  const IntegerSetTextCase& c = GetParam();
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  EQ_IntSetValue value(c.text);
  // Even empty, null or malformed input yields an integer set, never a text set.
  EXPECT_FALSE(value.Set().IsTextSet());
  EXPECT_EQ(Integers(value.Set()), c.elements);
  if (c.malformed) {
    ASSERT_EQ(recorder.errors.size(), 1u);
    // Looks for the text wrapped in single quotes. Every malformed case must have a non-null text,
    // because appending a null pointer to std::string is undefined.
    EXPECT_NE(recorder.errors[0].find(std::string("'") + c.text + "'"), std::string::npos) << recorder.errors[0];
  } else {
    // gtest evaluates the streamed message only when the check fails, that is, when errors is
    // non-empty. Only then is errors[0] read.
    EXPECT_TRUE(recorder.errors.empty()) << recorder.errors[0];
  }
}

// Elements end at double quotes, and ":n" after an element fills a range up to n. For example,
// "1\":4\"" reads as 1, 2, 3, 4. A second range starts from the first range's end, so
// "1\":2\":4\"" gives 1 to 4. A range whose end is not above its element adds nothing, so
// "4\":2\"" gives {4}. A word, a leading range, an empty element, a range with no end, trailing
// characters, a number beyond int or a range too large to build each give one error and the empty
// set.
INSTANTIATE_TEST_SUITE_P(
    IntegerTexts, IntegerSetTextTest,
    testing::Values(
        IntegerSetTextCase{"OneToFour", "1\":4\"", {1, 2, 3, 4}, false},
        IntegerSetTextCase{"RangeOfOneMore", "1\":2\"", {1, 2}, false},
        IntegerSetTextCase{"TwoElements", "3\"5\"", {3, 5}, false},
        IntegerSetTextCase{"Null", nullptr, {}, false},
        IntegerSetTextCase{"Empty", "", {}, false},
        IntegerSetTextCase{"RangeNotAboveItsElement", "4\":2\"", {4}, false},
        IntegerSetTextCase{"RangeToItsOwnElement", "4\":4\"", {4}, false},
        IntegerSetTextCase{"TwoRanges", "1\":3\"7\":8\"", {1, 2, 3, 7, 8}, false},
        IntegerSetTextCase{"RangeAfterRange", "1\":2\":4\"", {1, 2, 3, 4}, false},
        IntegerSetTextCase{"NegativeElements", "-2\":0\"", {-2, -1, 0}, false},
        IntegerSetTextCase{"LastQuoteMissing", "1\":3", {1, 2, 3}, false},
        IntegerSetTextCase{"Word", "abc\"", {}, true},
        IntegerSetTextCase{"RangeFirst", ":4\"", {}, true},
        IntegerSetTextCase{"WordAfterAnElement", "1\"x\"", {}, true},
        IntegerSetTextCase{"EmptyElement", "1\"\"", {}, true},
        IntegerSetTextCase{"RangeWithoutEnd", "1\":\"", {}, true},
        IntegerSetTextCase{"TrailingText", "1a\"", {}, true},
        IntegerSetTextCase{"BeyondTheIntegers", "99999999999\"", {}, true},
        IntegerSetTextCase{"RangeTooLargeToBuild", "1\":2000000000\"", {}, true}),
    [](const testing::TestParamInfo<IntegerSetTextCase>& info) { return std::string(info.param.label); });

// -------------------------------------------------------- set arithmetic

enum class SetOp { Intersect, Unite, Remove };

struct ArithmeticCase {
  const char* label;
  // Elements of the left operand, added one by one in this order.
  std::vector<const char*> left;
  // Chooses intersection with `*`, union with `+=`, or difference with `-=`.
  SetOp op;
  std::vector<const char*> right;
  // The result's expected elements, in the order it must have them.
  std::vector<std::string> result;
};

void PrintTo(const ArithmeticCase& c, std::ostream* os) { *os << c.label; }

class SetArithmeticTest : public testing::TestWithParam<ArithmeticCase> {};

// Builds both operands with += and copies the left one first. Only intersection is checked both as
// a new value and in place. Union and difference are checked only in place, on a copy of the left
// operand.
TEST_P(SetArithmeticTest, KeepsTheDocumentedOrder) {
  const ArithmeticCase& c = GetParam();
  SUValue left = SUValue::TextSet();
  for (const char* e : c.left) left += e;
  SUValue right = SUValue::TextSet();
  for (const char* e : c.right) right += e;
  // The copy lets the test prove that `left * right` leaves its left operand unchanged.
  const SUValue leftBefore = left;

  // Every case of the switch overwrites this default value before it is checked.
  SUValue result;
  switch (c.op) {
    case SetOp::Intersect: {
      result = left * right;
      EXPECT_EQ(Texts(left), Texts(leftBefore)) << "intersection changed its left operand";
      // Starts from the same left operand, so `*=` must reach the same result as `*`.
      SUValue inPlace = left;
      inPlace *= right;
      EXPECT_TRUE(inPlace.IsTextSet());
      EXPECT_EQ(Texts(inPlace), c.result) << "in place";
      break;
    }
    case SetOp::Unite:
      result = left;
      result += right;
      break;
    case SetOp::Remove:
      result = left;
      result -= right;
      break;
  }
  EXPECT_TRUE(result.IsTextSet());
  EXPECT_EQ(Texts(result), c.result);
}

// Intersection keeps the left operand's spelling: {"C","A","B"} with {"b","c"} gives {"C","B"}.
// Union drops "a", because "A" is already present, and appends D and C in the right operand's
// order. Difference removes "d" and "a" regardless of case, and removing an absent element changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Sets, SetArithmeticTest,
    testing::Values(
        // The left operand's order and spelling survive; case is ignored.
        ArithmeticCase{"IntersectionKeepsLeftOrder", {"C", "A", "B"}, SetOp::Intersect, {"b", "c"}, {"C", "B"}},
        ArithmeticCase{"IntersectionWithEmpty", {"A", "B"}, SetOp::Intersect, {}, {}},
        ArithmeticCase{"IntersectionDisjoint", {"A"}, SetOp::Intersect, {"B"}, {}},
        // The right operand's new elements follow, in the right's order.
        ArithmeticCase{"UnionAppendsNewInRightOrder", {"B", "A"}, SetOp::Unite, {"D", "a", "C"}, {"B", "A", "D", "C"}},
        ArithmeticCase{"UnionOfBareZeroWithASet", {"0"}, SetOp::Unite, {"1", "0"}, {"0", "1"}},
        ArithmeticCase{"UnionIntoEmpty", {}, SetOp::Unite, {"Y", "X"}, {"Y", "X"}},
        ArithmeticCase{"DifferenceKeepsLeftOrder", {"C", "A", "B", "D"}, SetOp::Remove, {"d", "a"}, {"C", "B"}},
        ArithmeticCase{"DifferenceOfAbsentElement", {"A", "B"}, SetOp::Remove, {"Z"}, {"A", "B"}}),
    [](const testing::TestParamInfo<ArithmeticCase>& info) { return std::string(info.param.label); });

// Adding "ON" to a set that holds "On" changes nothing. Removing "off" removes "Off". Removing an
// absent text changes nothing.
TEST(SetElements, AddAndRemoveSingleElementsIgnoringCase) {
  SUValue set = TextSet({"Off", "On"});
  set += "ON";  // already there
  EXPECT_EQ(Texts(set), (std::vector<std::string>{"Off", "On"}));
  set += "Auto";
  EXPECT_EQ(Texts(set), (std::vector<std::string>{"Off", "On", "Auto"}));
  set -= "off";
  EXPECT_EQ(Texts(set), (std::vector<std::string>{"On", "Auto"}));
  set -= "Manual";  // not there: nothing happens
  EXPECT_EQ(Texts(set), (std::vector<std::string>{"On", "Auto"}));
}

// IntegerRange(a, b) holds a through b. Intersecting {5,1,3,2} with 2..5 keeps the left operand's
// order: 5, 3, 2. Uniting with 0..2 appends only 0. Removing 2..3 leaves 5, 1. IntegerRange(3, 2)
// has a lower end above its upper end and is empty.
TEST(SetElements, IntegerSetsKeepTheSameOrderRules) {
  SUValue left = SUValue::IntegerSet();
  for (int v : {5, 1, 3, 2}) left += v;
  EXPECT_EQ(Integers(left * SUValue::IntegerRange(2, 5)), (std::vector<int>{5, 3, 2}));
  SUValue kept = left;
  kept *= SUValue::IntegerRange(2, 5);
  EXPECT_EQ(Integers(kept), (std::vector<int>{5, 3, 2}));
  SUValue united = left;
  united += SUValue::IntegerRange(0, 2);
  EXPECT_EQ(Integers(united), (std::vector<int>{5, 1, 3, 2, 0}));
  SUValue rest = left;
  rest -= SUValue::IntegerRange(2, 3);
  EXPECT_EQ(Integers(rest), (std::vector<int>{5, 1}));
  EXPECT_EQ(Integers(SUValue::IntegerRange(3, 2)), std::vector<int>{});
}

// A copy shares its source's state, so intersecting a set with its copy returns a value whose
// state is the same as the source's. Mixed case ("c2") is kept as written.
TEST(SetElements, ACopyOfOneStateIntersectsToThatState) {
  SUValue list = TextSet({"C1", "c2", "C3"});
  const SUValue copy = list;
  const SUValue both = list * copy;
  EXPECT_EQ(Texts(both), (std::vector<std::string>{"C1", "c2", "C3"}));
  EXPECT_TRUE(both.SameState(list));
  SUValue kept = list;
  kept *= copy;
  EXPECT_EQ(Texts(kept), (std::vector<std::string>{"C1", "c2", "C3"}));
  EXPECT_TRUE(kept.SameState(list));
  // Once one copy changes, the intersection compares elements again.
  list -= "C3";
  kept *= list;
  EXPECT_EQ(Texts(kept), (std::vector<std::string>{"C1", "c2"}));
  EXPECT_FALSE(kept.SameState(copy));
  EXPECT_EQ(Texts(copy * list), (std::vector<std::string>{"C1", "c2"}));
}

// A walk reads the elements the set held when it began, whatever happens to
// the set meanwhile; a walk of the other kind of elements reads neutral
// values.
TEST(SetWalks, ReadTheElementsTheSetHeldWhenTheyBegan) {
  SUValue texts = TextSet({"A", "B"});
  std::vector<std::string> walked;
  // The walk reads A and B even though the loop removes B and adds Z on each pass. The walk does
  // not see those changes.
  for (EQ_StringSetIter s(texts); s.More(); s.Next()) {
    walked.emplace_back(*s);
    texts += "Z";
    texts -= "B";
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"A", "B"}));
  // Z was added twice but is kept once, and B is gone.
  EXPECT_EQ(Texts(texts), (std::vector<std::string>{"A", "Z"}));

  SUValue integers = SUValue::IntegerRange(1, 3);
  std::vector<int> numbers;
  // Clearing the set in the first pass does not cut the walk short. It still reads 1, 2 and 3.
  for (EQ_IntegerSetIter i(integers); i.More(); i.Next()) {
    numbers.push_back(*i);
    integers.Clear(0);
  }
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));

  std::vector<std::string> asTexts;
  // A text walk over an integer set reads "" for each element, and an integer walk over a text set
  // reads 0. The element count is kept either way.
  for (EQ_StringSetIter s(SUValue::IntegerRange(7, 8)); s.More(); s.Next()) asTexts.emplace_back(*s);
  EXPECT_EQ(asTexts, (std::vector<std::string>{"", ""}));
  std::vector<int> asIntegers;
  for (EQ_IntegerSetIter i(TextSet({"A"})); i.More(); i.Next()) asIntegers.push_back(*i);
  EXPECT_EQ(asIntegers, std::vector<int>{0});
  // On an empty set, More() is false before the first step.
  EXPECT_FALSE(EQ_StringSetIter(SUValue::TextSet()).More());
}

// ------------------------------------------------------ case-blind texts

TEST(CaseBlindTexts, MembershipLookupAndEqualityIgnoreAsciiCase) {
  // Contains matches whole texts regardless of case. "O" is a prefix of Off and On, and "Onn"
  // extends On, so neither is contained.
  const SUValue set = SUValue::ParseSetText("Off\"On\"");
  EXPECT_TRUE(set.Contains("off"));
  EXPECT_TRUE(set.Contains("ON"));
  EXPECT_FALSE(set.Contains("O"));
  EXPECT_FALSE(set.Contains("Onn"));
  // Find returns the element's index regardless of case, or -1 when the text is absent.
  EXPECT_EQ(set.Find("oN"), 1);
  EXPECT_EQ(set.Find("OFF"), 0);
  EXPECT_EQ(set.Find("Auto"), -1);

  // Equality ignores case but not size. A set that holds one element fewer or one more than `set`
  // is unequal.
  EXPECT_TRUE(set == TextSet({"OFF", "on"}));
  EXPECT_FALSE(set == TextSet({"Off"}));
  EXPECT_FALSE(set == TextSet({"Off", "On", "Auto"}));
  // Single text values compare regardless of case too.
  EXPECT_TRUE(SUValue("Direct") == SUValue("DIRECT"));
  EXPECT_FALSE(SUValue("Direct") == SUValue("Reverse"));
}

TEST(CaseBlindTexts, CompareCIIsZeroOnlyForEqualTexts) {
  // Null compares equal to "" and below any non-empty text. Differing lengths with a shared prefix
  // never compare equal.
  EXPECT_EQ(SUValue::CompareCI("Yes", "yES"), 0);
  EXPECT_EQ(SUValue::CompareCI("", ""), 0);
  EXPECT_EQ(SUValue::CompareCI(nullptr, ""), 0);
  EXPECT_EQ(SUValue::CompareCI("", nullptr), 0);
  EXPECT_EQ(SUValue::CompareCI(nullptr, nullptr), 0);
  EXPECT_LT(SUValue::CompareCI(nullptr, "a"), 0);
  EXPECT_GT(SUValue::CompareCI("a", nullptr), 0);
  // The texts are compared after lowering case, so "off" against "on" decides on f < n.
  EXPECT_LT(SUValue::CompareCI("Off", "on"), 0);
  EXPECT_GT(SUValue::CompareCI("on", "Off"), 0);
  EXPECT_NE(SUValue::CompareCI("Yes", "Ye"), 0);
  EXPECT_NE(SUValue::CompareCI("Ye", "Yes"), 0);
  // An underscore sorts before every letter once both are lower case.
  EXPECT_LT(SUValue::CompareCI("CIS_FLOW_SCALE", "CISFLOW_SCALE"), 0);
  // '_' (0x5F) is below 'a' (0x61), but above 'A' (0x41).
  EXPECT_LT(SUValue::CompareCI("P_MAX", "PARTITION"), 0);
}

// ---------------------------------------------------------- joined texts

TEST(JoinedTexts, NullReadsAsEmptyAndEachResultOutlivesTheNextJoin) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  // Four joins before any result is read, so each earlier pointer must stay valid through the
  // later calls.
  const char* name = EQ_Concat("CI1", "_PSDNAME");
  // A null argument reads as "", on either side.
  const char* left = EQ_Concat(nullptr, "_INTERVALS");
  const char* right = EQ_Concat("PSD1", nullptr);
  const char* neither = EQ_Concat(nullptr, nullptr);
  EXPECT_STREQ(name, "CI1_PSDNAME");
  EXPECT_STREQ(left, "_INTERVALS");
  EXPECT_STREQ(right, "PSD1");
  // Even two nulls give a non-null empty text.
  ASSERT_NE(neither, nullptr);
  EXPECT_STREQ(neither, "");
  // A join of a joined text, as option names are built in steps.
  EXPECT_STREQ(EQ_Concat(EQ_Concat("PSD1", "_SIZEOFINTERVAL_"), "12"), "PSD1_SIZEOFINTERVAL_12");
  // `name` must still read the same after the nested joins.
  EXPECT_STREQ(name, "CI1_PSDNAME");
}

}  // namespace
