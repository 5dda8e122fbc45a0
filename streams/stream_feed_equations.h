// What the material and the polymer stream's feed equations share: the sets
// they read, the tests of a given total and of the standard-volume basis, the
// sums they write most and the assembly of a composition or flow from the
// specified components, assays and blends. Each stream writes its own
// statements under its own numbers.
#pragma once

#include "frame/equations.h"
#include "frame/expr.h"
#include "frame/shared_functions.h"
#include "runtime/value.h"
#include "streams/stream_statements.h"
#include "streams/stream_walk.h"

namespace qv::stream {

// The sets the statements loop and sum over, read once per stretch by the
// pass that runs. Products are copies of the left set intersected with the
// right one, in the left set's order.
struct FeedSets {
  template <class Stream>
  FeedSets(Stream& s, const EquationWalk& eq)
      : components(eq.read(s.ComponentList())),
        inlet(eq.read(s.IN_F.ComponentList())),
        outlet(eq.read(s.OUT_P.ComponentList())),
        feed(eq.read(s.FEEDINDEX)),
        feed1(eq.read(s.FEEDINDEX1)),
        assays(eq.read(s.ASSAYNAMES)),
        blends(eq.read(s.BLENDNAMES)) {}
  SUValue components, inlet, outlet, feed, feed1, assays, blends;
};

// The composition an element model carries, by basis.
struct MoleFractions {
  template <class E>
  EQ_VarParam& operator()(E& element, const char* i) const { return element.ZN(i); }
};
struct MassFractions {
  template <class E>
  EQ_VarParam& operator()(E& element, const char* i) const { return element.ZMN(i); }
};
struct StdVolFractions {
  template <class E>
  EQ_VarParam& operator()(E& element, const char* i) const { return element.ZVLSTDN(i); }
};

// SIGMA(R(j), j IN S) and SIGMA(R(j) / W(j), j IN S): the sums the
// statements write most.
template <class R>
Ex Sum(const SUValue& set, R& r) {
  return SIGMA(set, [&](const char* j) -> Ex { return r(j); });
}
template <class R, class W>
Ex SumOfRatios(const SUValue& set, R& r, W& w) {
  return SIGMA(set, [&](const char* j) -> Ex { return r(j) / w(j); });
}

// Statement N, for each component i:
//   X(i) = SIGMA(R(j), j IN [i] * FEEDINDEX) + SIGMA(R(a) * ASSAYS(a).C(i), a IN ASSAYNAMES)
//          + SIGMA(R(b) * BLENDS(b).C(i), b IN BLENDNAMES)
// R is indexed by assay and blend names as well as components: the user's
// FEEDCOMPS holds all of them. A name it lacks is made on demand by the
// array, with a warning naming the stream, the array and the name.
template <class Numbering, int N, class Stream, class X, class R, class C>
void Assembly(Stream& s, EquationWalk& eq, const FeedSets& sets, X& x, R& r, C c) {
  eq.forEach(sets.components, [&](const char* i) {
    SUValue only = SUValue::EmptySet();
    only += i;
    only *= sets.feed;
    auto assay = [&](const char* a) -> Ex { return r(a) * c(s.ASSAYS(a), i); };
    auto blend = [&](const char* b) -> Ex { return r(b) * c(s.BLENDS(b), i); };
    Equation<Numbering, N>(eq, x(i) - (Sum(only, r) + SIGMA(sets.assays, assay) + SIGMA(sets.blends, blend)));
  });
}

// Statements First to First + 2 (one of them or none): the molar density from
// the phase densities of the phases VALIDPHASES names.
template <class Numbering, int First, class Stream>
void MixtureDensity(EquationWalk& eq, Stream& s) {
  if (eq.is(s.VALIDPHASES, "Liquid-FreeWater"))
    Equation<Numbering, First>(eq, 1 - s.RHO * (s.LF1 / s.RHOL1 + (1 - s.LF1) / s.RHOL2));
  else if (eq.is(s.VALIDPHASES, "Vapor-Liquid"))
    Equation<Numbering, First + 1>(eq, 1 - s.RHO * (s.VF / s.RHOV + (1 - s.VF) / s.RHOL));
  else if (eq.is(s.VALIDPHASES, "Vapor-Liquid-FreeWater") || eq.is(s.VALIDPHASES, "Vapor-Liquid-Liquid"))
    Equation<Numbering, First + 2>(eq, 1 - s.RHO * (s.VF / s.RHOV + s.LF1 / s.RHOL1 + (1 - s.VF - s.LF1) / s.RHOL2));
}

// Statement N, while a vapour phase is valid: VFMR = VFR * MWV over the
// inlet's molar weight, the weights summed over the components both the
// stream and the inlet list.
template <class Numbering, int N, class Stream>
void VapourMassFraction(EquationWalk& eq, Stream& s, const FeedSets& sets) {
  if (!ElementInSet(eq.read(s.VALIDPHASES),
                    EQ_StrSetValue("Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"").Set()))
    return;
  auto inletWeight = [&](const char* j) -> Ex { return s.MWC(j) * s.IN_F.Z(j); };
  Equation<Numbering, N>(eq, s.VFMR * SIGMA(sets.components * sets.inlet, inletWeight) -
                      s.VFR * s.MWV * Sum(sets.inlet, s.IN_F.Z));
}

// Statements First to First + 2: the outlet's SLIP follows a connected
// inlet's matched SLIP (First), else it is 1 (First + 1 connected, First + 2
// not).
template <class Numbering, int First, class Stream>
void OutletSlip(EquationWalk& eq, Stream& s) {
  if (eq.read(s.IN_F.CONNECTED)) {
    if (eq.read(s.IN_F.SLIP.ISMATCHED))
      Equation<Numbering, First>(eq, s.OUT_P.SLIP - s.IN_F.SLIP);
    else
      Equation<Numbering, First + 1>(eq, -1.0 + s.OUT_P.SLIP);
  } else {
    Equation<Numbering, First + 2>(eq, -1.0 + s.OUT_P.SLIP);
  }
}

// Statements First to First + 5 of a connected inlet that is not cut: the
// component flows, mass fractions and mass flows from the molar flow and
// composition, the mass and volume flows and the density from the inlet's
// molar volume.
template <class Numbering, int First, class Stream>
void ConnectedFlows(EquationWalk& eq, Stream& s, const FeedSets& sets) {
  const SUValue& comps = sets.components;
  eq.forEach(comps, [&](const char* i) { Equation<Numbering, First>(eq, s.FCN(i) - s.F * s.ZN(i)); });
  eq.forEach(comps, [&](const char* i) {
    auto weight = [&](const char* j) -> Ex { return s.ZN(j) * s.MWC(j); };
    Equation<Numbering, First + 1>(eq, s.ZMN(i) * SIGMA(comps, weight) - s.ZN(i) * s.MWC(i));
  });
  eq.forEach(comps, [&](const char* i) { Equation<Numbering, First + 2>(eq, s.FMCN(i) - s.FCN(i) * s.MWC(i)); });
  Equation<Numbering, First + 3>(eq, s.FM - Sum(comps, s.FMCN));
  Equation<Numbering, First + 4>(eq, s.F - s.FV * s.RHO);
  Equation<Numbering, First + 5>(eq, 1.0 - s.IN_F.V * s.RHO);
}

}  // namespace qv::stream
