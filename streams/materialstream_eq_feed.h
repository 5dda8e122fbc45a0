// What the feed-composition stretches of the stream's equation list share:
// the sets they read, the assembly of a composition or flow from the
// specified components, assays and blends, and the shape of a fraction
// weighted by a per-component quantity.
#pragma once


#include "streams/materialstream.h"
#include "streams/materialstream_statements.h"

namespace qv::materialstream {

// The sets the statements loop and sum over, read once per stretch by the
// pass that runs. Products are copies of the left set intersected with the
// right one, in the left set's order.
struct FeedSets {
  explicit FeedSets(EQ_MATERIALSTREAM& s, const EquationWalk& eq)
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
template <int N, class X, class R, class C>
void Assembly(EQ_MATERIALSTREAM& s, EquationWalk& eq, const FeedSets& sets, X& x, R& r, C c) {
  eq.forEach(sets.components, [&](const char* i) {
    SUValue only = SUValue::EmptySet();
    only += i;
    only *= sets.feed;
    auto assay = [&](const char* a) -> Ex { return r(a) * c(s.ASSAYS(a), i); };
    auto blend = [&](const char* b) -> Ex { return r(b) * c(s.BLENDS(b), i); };
    Equation<N>(eq, x(i) - (Sum(only, r) + SIGMA(sets.assays, assay) + SIGMA(sets.blends, blend)));
  });
}

}  // namespace qv::materialstream
