// Statements 102 to 163 (group 79): the specified-flow block of a free or
// cut inlet. The frame calls it under its condition. The block ties the
// stream's totals and mixture properties to its specified total flow, and
// its composition and component flows to the specified composition on the
// basis COMPBASIS names, gathered from assays and blends where they are used.
#include "streams/polymerstream.h"
#include "streams/polymerstream_statements.h"
#include "streams/stream_feed_equations.h"
#include "streams/stream_walk.h"

using qv::Ex;
using qv::polymerstream::Equation;
using qv::polymerstream::Numbering;
using qv::stream::Assembly;
using qv::stream::FeedSets;
using qv::stream::Given;
using qv::stream::MassFractions;
using qv::stream::MixtureDensity;
using qv::stream::MoleFractions;
using qv::stream::OutletSlip;
using qv::stream::StdVolBasis;
using qv::stream::StdVolFractions;
using qv::stream::Sum;
using qv::stream::SumOfRatios;
using qv::stream::VapourMassFraction;

namespace {

// Statements N and N + 1: a given or connected specified total R follows the
// inlet's AV, any other is the total T itself.
template <int N>
void SpecifiedTotal(EQ_POLYMERSTREAM& s, qv::EquationWalk& eq, EQ_REALVARIABLE& r, EQ_REALVARIABLE& t) {
  if (Given(eq, r))
    Equation<N>(eq, r * s.IN_F.AV - t);
  else
    Equation<N + 1>(eq, r - t);
}

// Statements N to N + 2 of a fraction basis: with assays the gathered
// fractions X (N) are normalised over `over` (N + 1); without, the specified
// fractions R over FEEDINDEX (N + 2). XN is the stream's normalised fraction,
// C the elements' fraction of the same basis.
template <int N, class X, class R, class C, class XN>
void Fractions(EQ_POLYMERSTREAM& s, qv::EquationWalk& eq, const FeedSets& sets, const SUValue& over, X& x, R& r,
               C c, XN& xn) {
  if (eq.read(s.ASSAYBLEND)) {
    Assembly<Numbering, N>(s, eq, sets, x, r, c);
    eq.forEach(over, [&](const char* i) { Equation<N + 1>(eq, xn(i) * Sum(over, x) - x(i)); });
  } else {
    eq.forEach(over * sets.feed, [&](const char* i) { Equation<N + 2>(eq, xn(i) * Sum(sets.feed, r) - r(i)); });
  }
}

// Statements N to N + 6 of a flow basis. Normalised to the total T
// (TOTFLOWSPEC): with assays the gathered flows X (N) scaled to |T| over
// `over` (N + 1), without the specified flows R (N + 2). Not normalised: the
// gathered (N + 3) or specified flows copied (N + 4, N + 5), and T as the
// sum of the stream's component flows XN (N + 6).
template <int N, class X, class R, class C, class XN>
void Flows(EQ_POLYMERSTREAM& s, qv::EquationWalk& eq, const FeedSets& sets, const SUValue& over, X& x, R& r, C c,
           XN& xn, EQ_REALVARIABLE& total) {
  const bool assays = eq.read(s.ASSAYBLEND);
  if (eq.read(s.TOTFLOWSPEC)) {
    if (assays) {
      Assembly<Numbering, N>(s, eq, sets, x, r, c);
      eq.forEach(over, [&](const char* i) { Equation<N + 1>(eq, xn(i) * Sum(over, x) - x(i) * ABS(total)); });
    } else {
      eq.forEach(over * sets.feed,
                 [&](const char* i) { Equation<N + 2>(eq, xn(i) * Sum(sets.feed, r) - r(i) * ABS(total)); });
    }
    return;
  }
  if (assays) {
    Assembly<Numbering, N + 3>(s, eq, sets, x, r, c);
    eq.forEach(over, [&](const char* i) { Equation<N + 4>(eq, xn(i) - x(i)); });
  } else {
    eq.forEach(over * sets.feed, [&](const char* i) { Equation<N + 5>(eq, xn(i) - r(i)); });
  }
  Equation<N + 6>(eq, total - Sum(over, xn));
}

// Statements 119 to 125: the standard liquid volume fractions, and the
// component flows on the mole, mass and standard-volume bases, from the
// specified flows where COMPBASIS gives them without assays.
void BasisComponentFlows(EQ_POLYMERSTREAM& s, qv::EquationWalk& eq, const FeedSets& sets) {
  const SUValue& comps = sets.components;
  const SUValue& feed = sets.feed;
  auto specifiedFlows = [&](const char* basis) { return eq.is(s.COMPBASIS, basis) && !eq.read(s.ASSAYBLEND); };

  if (StdVolBasis(eq, s))
    eq.forEach(sets.feed1 * comps * comps, [&](const char* i) {
      auto volume = [&](const char* j) -> Ex { return s.ZN(j) * s.VLSTDC(j); };
      Equation<119>(eq, s.ZVLSTDN(i) * SIGMA(comps, volume) - Sum(comps, s.ZN) * s.ZN(i) * s.VLSTDC(i));
    });

  if (specifiedFlows("Mole-Flow"))
    eq.forEach(feed * comps, [&](const char* i) { Equation<120>(eq, s.FCR(i) - Sum(feed, s.FCR) * s.ZN(i)); });
  else
    eq.forEach(comps, [&](const char* i) { Equation<121>(eq, s.FCN(i) - s.F * s.ZN(i)); });

  if (specifiedFlows("Mass-Flow"))
    eq.forEach(sets.inlet * feed * comps, [&](const char* i) {
      Equation<122>(eq, s.IN_F.Z(i) - s.FMCR(i) / (s.MWC(i) * (1e-05 + SumOfRatios(feed * comps, s.FMCR, s.MWC))));
    });
  else
    eq.forEach(comps, [&](const char* i) { Equation<123>(eq, s.FMCN(i) - s.FM * s.ZMN(i)); });

  if (StdVolBasis(eq, s)) {
    if (specifiedFlows("StdVol-Flow"))
      eq.forEach(feed * sets.feed1, [&](const char* i) {
        Equation<124>(eq, s.FVLSTDCR(i) - Sum(feed, s.FVLSTDCR) * s.ZVLSTDN(i));
      });
    else
      eq.forEach(sets.feed1, [&](const char* i) { Equation<125>(eq, s.FVLSTDCN(i) - s.FVLSTD * s.ZVLSTDN(i)); });
  }
}

// Statements 126 to 157: the chain of composition bases; a basis outside it
// writes nothing.
void CompositionBases(EQ_POLYMERSTREAM& s, qv::EquationWalk& eq, const FeedSets& sets) {
  const SUValue& comps = sets.components;
  const SUValue& feed1 = sets.feed1;
  if (eq.is(s.COMPBASIS, "Mole-Frac"))
    Fractions<126>(s, eq, sets, comps, s.Z, s.ZR, MoleFractions{}, s.ZN);
  else if (eq.is(s.COMPBASIS, "Mass-Frac"))
    Fractions<129>(s, eq, sets, comps, s.ZM, s.ZMR, MassFractions{}, s.ZMN);
  else if (eq.is(s.COMPBASIS, "StdVol-Frac"))
    Fractions<132>(s, eq, sets, feed1, s.ZVLSTD, s.ZVLSTDR, StdVolFractions{}, s.ZVLSTDN);
  else if (eq.is(s.COMPBASIS, "Mole-Flow"))
    Flows<135>(s, eq, sets, comps, s.FC, s.FCR, MoleFractions{}, s.FCN, s.F);
  else if (eq.is(s.COMPBASIS, "Mass-Flow"))
    Flows<142>(s, eq, sets, comps, s.FMC, s.FMCR, MassFractions{}, s.FMCN, s.FM);
  else if (eq.is(s.COMPBASIS, "StdVol-Flow"))
    Flows<149>(s, eq, sets, feed1, s.FVLSTDC, s.FVLSTDCR, StdVolFractions{}, s.FVLSTDCN, s.FVLSTD);
  else if (eq.is(s.COMPBASIS, "Mole-Conc"))
    eq.forEach(feed1 * comps, [&](const char* i) { Equation<156>(eq, s.C(i) * s.FV - s.FCN(i)); });
  else if (eq.is(s.COMPBASIS, "Mass-Conc"))
    eq.forEach(feed1 * comps, [&](const char* i) { Equation<157>(eq, s.CM(i) * s.FV - s.FMCN(i)); });
}

}  // namespace

void EQ_POLYMERSTREAM::SpecifiedFlowBlock(qv::EquationWalk& eq) {
  const FeedSets sets(*this, eq);
  const SUValue& comps = sets.components;

  if (eq.is(FLOWBASIS, "Mole"))
    SpecifiedTotal<102>(*this, eq, FR, F);
  else if (eq.is(FLOWBASIS, "Mass"))
    SpecifiedTotal<104>(*this, eq, FMR, FM);
  else if (eq.is(FLOWBASIS, "Volume"))
    SpecifiedTotal<106>(*this, eq, FVR, FV);
  else if (eq.is(FLOWBASIS, "StdVol"))
    SpecifiedTotal<108>(*this, eq, FVLSTDR, FVLSTD);

  MixtureDensity<Numbering, 110>(eq, *this);
  Equation<113>(eq, 1.0 - IN_F.V * RHO);
  Equation<114>(eq, -1.0 + OUT_P.AV);
  Equation<115>(eq, FM - F * MW);
  if (StdVolBasis(eq, *this)) {
    auto volume = [&](const char* j) -> Ex { return ZN(j) * VLSTDC(j); };
    Equation<116>(eq, FVLSTD - F * SIGMA(comps, volume));
  }
  if (eq.is(FLOWBASIS, "Volume") ||
      qv::ElementInSet(eq.read(COMPBASIS), EQ_StrSetValue("Mass-Conc\"Mole-Conc\"").Set()))
    Equation<117>(eq, FV * RHO - F);
  eq.forEach(comps, [&](const char* i) { Equation<118>(eq, ZMN(i) * MW - ZN(i) * MWC(i)); });

  BasisComponentFlows(*this, eq, sets);
  CompositionBases(*this, eq, sets);

  // The assays' and blends' standard liquid volumes are the stream's.
  if (eq.read(ASSAYBLEND) && StdVolBasis(eq, *this)) {
    eq.forEach(sets.assays, [&](const char* a) {
      eq.forEach(comps, [&](const char* i) { Equation<158>(eq, (*ASSAYS(a).VLSTDC)(i) - VLSTDC(i)); });
    });
    eq.forEach(sets.blends, [&](const char* b) {
      eq.forEach(comps, [&](const char* i) { Equation<159>(eq, (*BLENDS(b).VLSTDC)(i) - VLSTDC(i)); });
    });
  }

  VapourMassFraction<Numbering, 160>(eq, *this, sets);
  OutletSlip<Numbering, 161>(eq, *this);
}
