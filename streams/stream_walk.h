// What the streams' equation lists test and loop over, read through the pass
// that runs: whether a variable is given, the standard-volume basis, the
// common elements of several sets, whether a set is empty and an array
// argument of a call.
#pragma once

#include "frame/call_rows.h"
#include "frame/equations.h"
#include "frame/shared_functions.h"
#include "runtime/value.h"

namespace qv::stream {

// A variable is given when the user's value holds it (SPEC 4) or, failing
// that, when it is connected (not read when the first holds).
inline bool Given(const EquationWalk& eq, const EQ_Variable& x) {
  return x.CurrentSpec() == EQ_SpecType::Fixed || eq.read(x.ISCONNECTED);
}

// The elements of the first set or list that each later one holds too: a
// copy of the first one's value intersected in place with each later one,
// in order.
template <class First, class... Rest>
SUValue Common(const EquationWalk& eq, const First& first, const Rest&... rest) {
  SUValue set = eq.read(first);
  ((set *= eq.read(rest)), ...);
  return set;
}

// The flow or the composition of a stream is given on the standard-volume
// basis.
template <class S>
bool StdVolBasis(const EquationWalk& eq, S& s) {
  return eq.is(s.FLOWBASIS, "StdVol") ||
         ElementInSet(eq.read(s.COMPBASIS), EQ_StrSetValue("StdVol-Flow\"StdVol-Frac\"").Set());
}

// Whether a set holds no element, read through the pass.
template <class Set>
bool Empty(const EquationWalk& eq, const Set& set) {
  return SizeOfSet(eq.read(set)) == 0;
}

// An array argument of a call: the array's elements over a set, in its order.
template <class A>
Over<A> ArrayOver(A& array, const SUValue& set) {
  return Over<A>{array, set};
}

}  // namespace qv::stream
