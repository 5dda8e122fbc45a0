// What the material and the polymer stream give alike, each under its own
// statement numbers: the specified total flow on the flow basis, and a
// feed's state and specified composition.
#pragma once

#include "frame/generated.h"
#include "frame/shared_functions.h"

namespace qv::stream {

// Statements first to first + 7: the specified total flow of FLOWBASIS
// ("Mole", "Mass", "Volume", "StdVol" in turn) is computed (first + basis)
// for a connected, pressure-driven or cut stream, or one whose component
// flows carry the total; otherwise given (first + 4 + basis).
template <class Stream>
void SpecifiedFlow(const Assignments& set, Stream& s, int first) {
  static const char* const kFlowBases[] = {"Mole", "Mass", "Volume", "StdVol"};
  EQ_REALVARIABLE* const specified[] = {&s.FR, &s.FMR, &s.FVR, &s.FVLSTDR};
  const bool computed =
      LogicalNot(s.IN_F.CONNECTED.v()) == 0 || s.PDRIVEN.v() ||
      (!s.TOTFLOWSPEC.v() &&
       ElementInSet(s.COMPBASIS.v(), EQ_StrSetValue("Mass-Flow\"Mole-Flow\"StdVol-Flow\"").Set())) ||
      TextIs(s.PASSTHROUGH.v(), "Cut");
  const int basis = FirstMatch(s.FLOWBASIS.v(), kFlowBases);
  if (basis == 4) return;
  if (computed)
    set(first + basis, specified[basis]->SPEC(), EQ_SpecType::Calculated);
  else
    set(first + 4 + basis, specified[basis]->SPEC(), EQ_SpecType::Fixed);
}

// Statements first to first + 10 of a feed: T and P given unless a vapour
// fraction is (first, first + 1); the specified composition of COMPBASIS
// over FEEDINDEX (first + 2 to first + 9 in the order of kCompBases); the
// standard liquid volumes when either basis is on standard volumes
// (first + 10).
template <class Stream>
void FeedSpecification(const Assignments& set, Stream& s, int first) {
  auto fix = [&](int n, auto& variable) { set(n, variable.SPEC(), EQ_SpecType::Fixed); };
  auto fixEach = [&](int n, const SUValue& over, auto& array) {
    for (EQ_StringSetIter c(over); c.More(); c.Next()) fix(n, array(*c));
  };
  if (s.VFR.CurrentSpec() != EQ_SpecType::Fixed && s.VFMR.CurrentSpec() != EQ_SpecType::Fixed) {
    fix(first, s.T);
    fix(first + 1, s.P);
  }
  static const char* const kCompBases[] = {"Mole-Frac", "Mass-Frac", "StdVol-Frac", "Mole-Flow",
                                           "Mass-Flow", "StdVol-Flow", "Mole-Conc", "Mass-Conc"};
  const SUValue& feed = s.FEEDINDEX.v();
  switch (FirstMatch(s.COMPBASIS.v(), kCompBases)) {
    case 0: fixEach(first + 2, feed, s.ZR); break;
    case 1: fixEach(first + 3, feed, s.ZMR); break;
    case 2: fixEach(first + 4, feed, s.ZVLSTDR); break;
    case 3: fixEach(first + 5, feed, s.FCR); break;
    case 4: fixEach(first + 6, feed, s.FMCR); break;
    case 5: fixEach(first + 7, feed, s.FVLSTDCR); break;
    case 6: fixEach(first + 8, feed, s.C); break;
    case 7: fixEach(first + 9, feed, s.CM); break;
    default: break;
  }
  if (TextIs(s.FLOWBASIS.v(), "StdVol") ||
      ElementInSet(s.COMPBASIS.v(), EQ_StrSetValue("StdVol-Flow\"StdVol-Frac\"").Set()))
    fixEach(first + 10, s.ComponentList().v(), s.VLSTDC);
}

}  // namespace qv::stream
