// Small functions the generated assignment and evaluation code shares. Not
// exported.
#pragma once

#include <cstddef>

#include "runtime/value.h"

namespace qv {

int LogicalNot(bool value);
// A text beyond the int range gives INT_MAX or INT_MIN.
int ValueAsInteger(const SUValue& value);
double ValueAsReal(const SUValue& value);
const char* ValueAsText(const SUValue& value);
// The decimal text of n in one buffer shared by every call: valid until the
// next call.
const char* IntegerAsText(int n);
int RealAsInteger(double value);
// a when b <= a, else b (so the first when they are equal).
double MaxOfTwo(double a, double b);
// a when a <= b, else b (so the first when they are equal).
double MinOfTwo(double a, double b);
double Square(double x);
// The number of elements of a set (0 for any other value).
int SizeOfSet(const SUValue& set);
// Whether the text is an element of the set, ignoring case.
bool ElementInSet(const char* text, const SUValue& set);
// Whether an option holds the given text, ignoring case, as every option test
// compares.
bool OptionIs(const char* option, const char* text);

// Whether an option's text is `option`, ignoring case.
inline bool TextIs(const char* text, const char* option) { return SUValue::CompareCI(text, option) == 0; }

// A chain of option tests whose first match wins: the position of the first
// of `options` that `text` is, ignoring case, or the number of options when
// it is none of them.
template <std::size_t N>
int FirstMatch(const char* text, const char* const (&options)[N]) {
  for (std::size_t k = 0; k < N; ++k)
    if (TextIs(text, options[k])) return static_cast<int>(k);
  return static_cast<int>(N);
}

// The body every generated UnionFn<n> shares. `result` is the member's
// function-local static set, made as EQ_SetValue(8) on first use and shared
// by every object of the class: each call empties it, gives it the first
// term and unites each later one into it, and returns it, so a caller copies
// the result before the next call. `eachTerm(add)` calls add(term) per term.
template <class EachTerm>
EQ_SetValue& UnionOfTerms(EQ_SetValue& result, EachTerm eachTerm) {
  result.Set().Clear(0);
  bool first = true;
  eachTerm([&](const SUValue& term) {
    if (first)
      result.Set() = term;
    else
      result.Set() += term;
    first = false;
  });
  return result;
}

}  // namespace qv
