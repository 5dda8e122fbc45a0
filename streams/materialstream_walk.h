// What the stream's own equations test and loop over, read through the pass
// that runs: reverse flow, whether a specified flow is given, the common
// components of several lists and an array argument of a call.
#pragma once

#include <type_traits>

#include "frame/call_rows.h"
#include "frame/equations.h"
#include "runtime/value.h"
#include "streams/materialstream.h"

namespace qv::materialstream {

// Reverse flow: GLOBALRFLOW and then PDRIVEN (not read when the first is
// false).
inline bool ReverseFlowEnabled(const EquationWalk& eq, EQ_MATERIALSTREAM& s) {
  return eq.read(s.GLOBALRFLOW.LinkedParameter()) && eq.read(s.PDRIVEN);
}

// The flow or the composition is given on the standard-volume basis.
inline bool StdVolBasis(const EquationWalk& eq, EQ_MATERIALSTREAM& s) {
  return eq.is(s.FLOWBASIS, "StdVol") ||
         ElementInSet(eq.read(s.COMPBASIS), EQ_StrSetValue("StdVol-Flow\"StdVol-Frac\"").Set());
}

// A variable is given when the user's value holds it (SPEC 4) or, failing
// that, when it is connected (not read when the first holds).
inline bool Given(const EquationWalk& eq, const EQ_Variable& x) {
  return x.CurrentSpec() == EQ_SpecType::Fixed || eq.read(x.ISCONNECTED);
}

// The components of the first list that each later one holds too: a copy of
// the first list's set intersected in place with each later one, in order.
template <class... Lists>
SUValue Common(const EquationWalk& eq, EQ_COMPONENTLISTNAME& first, Lists&... rest) {
  SUValue set = eq.read(first);
  ((set *= eq.read(rest)), ...);
  return set;
}

// An array argument of a call: the array's elements over a set, in its order.
template <class A>
Over<A> ArrayOver(A& array, const SUValue& set) {
  return Over<A>{array, set};
}

}  // namespace qv::materialstream
