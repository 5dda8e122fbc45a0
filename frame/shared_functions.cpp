/*
 * Converts model values to an integer, a real or a text for the generated assignment and
 * evaluation code, and adds small arithmetic, set and option helpers. Each ValueAs conversion
 * takes the first element of a non-empty set, else a text or integer scalar, and gives 0, 0.0 or
 * an empty text for any other value. Integer texts come from one static buffer, so they last only
 * until the next conversion.
 */
#include "frame/shared_functions.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace qv {

namespace {
// Shared by IntegerAsText and by every ValueAsText result built from an integer.
char g_integerText[40];
const char kEmptyText[] = "";

bool NonEmptySet(const SUValue& v) { return v.IsSet() && v.SetSize() > 0; }
// In a set, a code with a bit of 5 set marks text elements.
bool TextElements(const SUValue& v) { return (v.ValueType() & 5) != 0; }

// atoi, but a number beyond the int range gives the nearest int (atoi's
// result is undefined there).
int TextAsInteger(const char* text) {
  // A text with no leading digits gives 0; "3000000000" is clamped on the next line to 2147483647.
  const long long v = std::strtoll(text, nullptr, 10);  // saturates at the long long range
  return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

}  // namespace

int LogicalNot(bool value) { return value ? 0 : 1; }

int ValueAsInteger(const SUValue& v) {
  // An empty set falls through to the scalar tests; a text set {"7","9"} gives 7.
  if (NonEmptySet(v)) return TextElements(v) ? TextAsInteger(v.Element(0)) : v.Integer(0);
  if (v.ValueType() == SUValue::kText) return TextAsInteger(v.AsText());
  if (v.ValueType() == SUValue::kInteger) return v.AsInteger();
  return 0;
}

double ValueAsReal(const SUValue& v) {
  if (NonEmptySet(v)) return TextElements(v) ? std::atof(v.Element(0)) : static_cast<double>(v.Integer(0));
  if (v.ValueType() == SUValue::kText) return std::atof(v.AsText());
  if (v.ValueType() == SUValue::kInteger) return static_cast<double>(v.AsInteger());
  return 0.0;
}

const char* ValueAsText(const SUValue& v) {
  if (NonEmptySet(v)) return TextElements(v) ? v.Element(0) : IntegerAsText(v.Integer(0));
  if (v.ValueType() == SUValue::kText) return v.AsText();
  if (v.ValueType() == SUValue::kInteger) return IntegerAsText(v.AsInteger());
  return kEmptyText;
}

const char* IntegerAsText(int n) {
  std::snprintf(g_integerText, sizeof g_integerText, "%d", n);
  return g_integerText;
}

// Truncates toward zero, so -2.9 gives -2.
int RealAsInteger(double value) { return static_cast<int>(value); }

double MaxOfTwo(double a, double b) { return b <= a ? a : b; }

double MinOfTwo(double a, double b) { return a <= b ? a : b; }

double Square(double x) { return x * x; }

int SizeOfSet(const SUValue& set) { return set.SetSize(); }

bool ElementInSet(const char* text, const SUValue& set) { return set.Contains(text); }

bool OptionIs(const char* option, const char* text) { return SUValue::CompareCI(option, text) == 0; }

}  // namespace qv
