// What the generated evaluation members SigmaN, ProdN, MinN and MaxN
// compute, once: each member names its set and its term and calls one of
// these on current values (UnionFnN: qv::UnionOfTerms).
#pragma once

#include <cfloat>
#include <type_traits>

#include "runtime/parameter.h"
#include "runtime/value.h"

namespace qv {

// 0.0 plus term(i) for each element i of a set, in set order: the term takes
// an element text of a string set, or of an integer set the integer or the
// iterator on it (for a term that hands the iterator on to a Prod member).
template <class Term>
double SumOver(const SUValue& set, Term term) {
  double sum = 0.0;
  if constexpr (std::is_invocable_v<Term, const char*>) {
    for (EQ_StringSetIter s(set); s.More(); s.Next()) sum += term(*s);
  } else if constexpr (std::is_invocable_v<Term, EQ_IntegerSetIter&>) {
    for (EQ_IntegerSetIter i(set); i.More(); i.Next()) sum += term(i);
  } else {
    for (EQ_IntegerSetIter i(set); i.More(); i.Next()) sum += term(*i);
  }
  return sum;
}

// 1.0 times term(i) for each element i of a set, in set order, but one left
// out: before each element the count `skip` is compared with 0 and then
// lowered, and the element met at 0 contributes no factor. So -1 leaves
// none out, k the element at 0-based position k, and a count at or past the
// set's size none.
template <class Term>
double ProductOver(const SUValue& set, int skip, Term term) {
  double product = 1.0;
  const auto factor = [&](auto element) {
    const bool leftOut = skip == 0;
    if (skip >= 0) --skip;  // a negative count never reaches 0 again
    if (!leftOut) product *= term(element);
  };
  if constexpr (std::is_invocable_v<Term, const char*>) {
    for (EQ_StringSetIter s(set); s.More(); s.Next()) factor(*s);
  } else {
    for (EQ_IntegerSetIter i(set); i.More(); i.Next()) factor(*i);
  }
  return product;
}

// A Min or Max member over the elements value(i) of a string or an integer
// set, in set order. With n -1: the fold of them from `start`
// (fold(accumulator, element)). Otherwise: 1.0 when x equals the element at
// 0-based position n, 0.0 when it does not, and `start` when there is no
// element there.
template <class Value, class Fold>
double ExtremumOver(const SUValue& set, int n, double x, double start, Value value, Fold fold) {
  double accumulator = start;
  bool found = false;
  const auto visit = [&](auto element) {
    if (n == -1) {
      accumulator = fold(accumulator, value(element));
    } else if (n >= 0 && n-- == 0) {  // another negative n matches none
      accumulator = x == value(element) ? 1.0 : 0.0;
      found = true;
    }
  };
  if constexpr (std::is_invocable_v<Value, const char*>) {
    for (EQ_StringSetIter s(set); s.More() && !found; s.Next()) visit(*s);
  } else {
    for (EQ_IntegerSetIter i(set); i.More() && !found; i.Next()) visit(*i);
  }
  return accumulator;
}

}  // namespace qv
