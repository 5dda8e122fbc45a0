// Statements 248 to 307: component flows of the specified bases, composition bases and concentrations.
#include "streams/materialstream.h"
#include "streams/materialstream_eq_feed.h"
#include "streams/materialstream_statements.h"
#include "streams/materialstream_walk.h"

using qv::Ex;
using namespace qv::materialstream;

namespace {

// Alternatives 4 and 5 (mole flows, N = 270) and 6 and 7 (mass flows,
// N = 279): the same statements over the mole or the mass members, nine
// numbers apart. X, R, C are assembled, specified and element flows or
// fractions; XN the stream's component flows, Z its fractions, T its total
// and TR the specified total.
template <int N, class X, class R, class C, class XN, class Z, class T, class TR>
void MoleOrMassFlows(EQ_MATERIALSTREAM& s, qv::EquationWalk& eq, const FeedSets& sets, bool normalised, X& x, R& r,
                     C c, XN& xn, Z& z, T& total, TR& totalR) {
  // ASSAYBLEND decides whether the statements work on the assembled members x and c or directly on
  // the specified members r.
  const bool assays = eq.read(s.ASSAYBLEND);
  // Both callers pass TOTFLOWSPEC as `normalised`. When it holds, the component flows follow the
  // fractions z and a total, and the function returns before statements N+3 to N+8.
  if (normalised) {
    if (assays) {
      // Statement N assembles x. Each component's x is then tied to z(i) times the sum of x over
      // the components, so the assembled flows keep the fractions' shape.
      Assembly<N>(s, eq, sets, x, r, c);
      eq.forEach(sets.components, [&](const char* i) { Equation<N + 1>(eq, x(i) - z(i) * Sum(sets.components, x)); });
    } else {
      eq.forEach(sets.components, [&](const char* i) { Equation<N + 2>(eq, xn(i) - z(i) * total); });
    }
    return;
  }
  // When the total is not specified, the component flows come from the assembled or specified
  // values themselves.
  if (assays) {
    Assembly<N + 3>(s, eq, sets, x, r, c);
    eq.forEach(sets.components, [&](const char* i) { Equation<N + 4>(eq, xn(i) - x(i)); });
  } else if (eq.is(s.TRUECOMPS, "Yes")) {
    Equation<N + 5>(eq, totalR - Sum(sets.feed, r));
    eq.forEach(sets.components, [&](const char* i) { Equation<N + 6>(eq, xn(i) - z(i) * total); });
  } else {
    // Without true components, each name that is both a component and a feed index takes its
    // specified flow unchanged.
    eq.forEach(sets.components * sets.feed, [&](const char* i) { Equation<N + 7>(eq, xn(i) - r(i)); });
  }
  // For N = 270 this is statement 278, the mole total as the sum of FCN. For N = 279 it is
  // statement 287, with FM and FMCN.
  if (eq.is(s.TRUECOMPS, "No")) Equation<N + 8>(eq, total - Sum(sets.components, xn));
}

}  // namespace

// Statements 248 to 257 are built for the mole, mass and standard-volume flow bases. The mole and
// mass bases each get either their specified-flow statement or the plain total-times-fraction
// link. Standard volume gets statements only when StdVolBasis holds.
void EQ_MATERIALSTREAM::BasisComponentFlows(qv::EquationWalk& eq) {
  const FeedSets sets(*this, eq);
  const SUValue& comps = sets.components;
  const SUValue& feed = sets.feed;
  const bool assays = eq.read(ASSAYBLEND);

  if (eq.is(TRUECOMPS, "No") && StdVolBasis(eq, *this))
    eq.forEach(comps * sets.feed1, [&](const char* i) {
      Equation<248>(eq, ZN(i) * SumOfRatios(sets.feed1 * comps, ZVLSTDN, VLSTDC) * VLSTDC(i) - ABS(ZVLSTDN(i)));
    });

  // The specified-flow form is used only when COMPBASIS is this basis and no assays blend. FCR is
  // tied to its feed-set sum times ZR_N (true components) or times the inlet's fractions.
  if (eq.is(COMPBASIS, "Mole-Flow") && !assays) {
    if (eq.is(TRUECOMPS, "Yes"))
      eq.forEach(feed * comps, [&](const char* i) { Equation<249>(eq, FCR(i) - Sum(feed, FCR) * ZR_N(i)); });
    else
      eq.forEach(feed * sets.inlet, [&](const char* i) { Equation<250>(eq, FCR(i) - Sum(feed, FCR) * IN_F.Z(i)); });
  } else {
    // This is reached for every other COMPBASIS, and also whenever assays blend.
    eq.forEach(comps, [&](const char* i) { Equation<251>(eq, FCN(i) - F * ZN(i)); });
  }

  if (eq.is(COMPBASIS, "Mass-Flow") && !assays) {
    if (eq.is(TRUECOMPS, "Yes"))
      eq.forEach(comps * feed, [&](const char* i) {
        Equation<252>(eq, ZR_N(i) * SumOfRatios(feed * comps, FMCR, MWC) * MWC(i) - FMCR(i));
      });
    else
      // The only statement of the stretch with a floor under its sum.
      eq.forEach(sets.inlet * feed * comps, [&](const char* i) {
        // The 1e-05 added to the sum keeps the divisor at least MWC(i) times 1e-05 when the summed
        // term is zero.
        Equation<253>(eq, IN_F.Z(i) - FMCR(i) / (MWC(i) * (1e-05 + SumOfRatios(feed * comps, FMCR, MWC))));
      });
  } else {
    eq.forEach(comps, [&](const char* i) { Equation<254>(eq, FMCN(i) - FM * ZMN(i)); });
  }

  // Outside the StdVol-Flow basis, only TRUECOMPS "No" gets statement 257. A true-component stream
  // on another basis gets no standard-volume flow statement here.
  if (StdVolBasis(eq, *this)) {
    if (eq.is(COMPBASIS, "StdVol-Flow") && !assays) {
      if (eq.is(TRUECOMPS, "Yes"))
        eq.forEach(comps * feed, [&](const char* i) {
          Equation<255>(eq, ZR_N(i) * SumOfRatios(feed * comps, FVLSTDCR, VLSTDC) * VLSTDC(i) - FVLSTDCR(i));
        });
      else
        eq.forEach(sets.inlet * comps * feed, [&](const char* i) {
          Equation<256>(eq, IN_F.Z(i) * SumOfRatios(feed * comps, FVLSTDCR, VLSTDC) * VLSTDC(i) - FVLSTDCR(i));
        });
    } else if (eq.is(TRUECOMPS, "No")) {
      eq.forEach(sets.feed1, [&](const char* i) { Equation<257>(eq, FVLSTDCN(i) - FVLSTD * ZVLSTDN(i)); });
    }
  }
}

// One branch runs per COMPBASIS, covering statements 258 to 295. Each branch chooses among assays
// (Assembly, then a scaling statement), true components (ZR_N), or the inlet's fractions.
void EQ_MATERIALSTREAM::CompositionBases(qv::EquationWalk& eq) {
  const FeedSets sets(*this, eq);
  const SUValue& comps = sets.components;
  const SUValue& feed = sets.feed;
  const bool assays = eq.read(ASSAYBLEND);
  const bool trueComps = eq.is(TRUECOMPS, "Yes");
  // The fractions' guards: the mole basis's sum enters as at least 0.01, the
  // mass basis's as at least 0.01 over the largest molar weight.
  auto moleGuard = [&](Ex sum) { return MAX(sum, 0.01); };
  // As an example, with a largest molar weight of 100, the mass basis's sum enters as at least
  // 0.0001.
  auto massGuard = [&](Ex sum) { return MAX(sum, 0.01 / MAX_OVER(comps, [&](const char* k) -> Ex { return MWC(k); })); };

  if (eq.is(COMPBASIS, "Mole-Frac")) {
    if (assays) {
      Assembly<258>(*this, eq, sets, Z, ZR, MoleFractions{});
      eq.forEach(sets.inlet * comps,
                 [&](const char* i) { Equation<259>(eq, IN_F.Z(i) * moleGuard(Sum(comps, Z)) - Z(i)); });
    } else if (trueComps) {
      // The guarded sum multiplies the target fraction. With ZR summing to 0.004, ZR_N(i) is ZR(i)
      // divided by 0.01, not by 0.004.
      eq.forEach(comps * feed, [&](const char* i) { Equation<260>(eq, ZR_N(i) * moleGuard(Sum(feed, ZR)) - ZR(i)); });
    } else {
      eq.forEach(sets.inlet * feed,
                 [&](const char* i) { Equation<261>(eq, IN_F.Z(i) * moleGuard(Sum(feed, ZR)) - ZR(i)); });
    }
  } else if (eq.is(COMPBASIS, "Mass-Frac")) {
    // The sum runs over the specified components, the largest molar weight
    // over all of the stream's.
    if (assays) {
      Assembly<262>(*this, eq, sets, ZM, ZMR, MassFractions{});
      eq.forEach(sets.inlet * comps, [&](const char* i) {
        Equation<263>(eq, IN_F.Z(i) * massGuard(SumOfRatios(comps, ZM, MWC)) * MWC(i) - ZM(i));
      });
    } else if (trueComps) {
      eq.forEach(comps * feed, [&](const char* i) {
        Equation<264>(eq, ZR_N(i) * massGuard(SumOfRatios(feed * comps, ZMR, MWC)) * MWC(i) - ZMR(i));
      });
    } else {
      eq.forEach(sets.inlet * comps * feed, [&](const char* i) {
        Equation<265>(eq, IN_F.Z(i) * massGuard(SumOfRatios(feed * comps, ZMR, MWC)) * MWC(i) - ZMR(i));
      });
    }
  } else if (eq.is(COMPBASIS, "StdVol-Frac")) {
    // Unlike the mole and mass fraction bases, the standard-volume branches put no floor under
    // their sums.
    if (assays) {
      Assembly<266>(*this, eq, sets, ZVLSTD, ZVLSTDR, StdVolFractions{});
      eq.forEach(sets.inlet * comps * sets.feed1, [&](const char* i) {
        Equation<267>(eq, IN_F.Z(i) * SumOfRatios(sets.feed1 * comps, ZVLSTD, VLSTDC) * VLSTDC(i) - ZVLSTD(i));
      });
    } else if (trueComps) {
      eq.forEach(comps * feed, [&](const char* i) {
        Equation<268>(eq, ZR_N(i) * SumOfRatios(feed * comps, ZVLSTDR, VLSTDC) * VLSTDC(i) - ZVLSTDR(i));
      });
    } else {
      eq.forEach(sets.inlet * comps * feed, [&](const char* i) {
        Equation<269>(eq, IN_F.Z(i) * SumOfRatios(feed * comps, ZVLSTDR, VLSTDC) * VLSTDC(i) - ZVLSTDR(i));
      });
    }
  } else if (eq.is(COMPBASIS, "Mole-Flow")) {
    // Mole flows use statements 270 to 278, and mass flows (N = 279) use 279 to 287. This leaves
    // 288 onward for the standard-volume flows.
    MoleOrMassFlows<270>(*this, eq, sets, eq.read(TOTFLOWSPEC), FC, FCR, MoleFractions{}, FCN, ZN, F, FR);
  } else if (eq.is(COMPBASIS, "Mass-Flow")) {
    MoleOrMassFlows<279>(*this, eq, sets, eq.read(TOTFLOWSPEC), FMC, FMCR, MassFractions{}, FMCN, ZMN, FM, FMR);
  } else if (eq.is(COMPBASIS, "StdVol-Flow")) {
    // The standard-volume flows run over FEEDINDEX1 where their mole and
    // mass twins run over the component list; with true components and no
    // assays the unnormalised basis fixes only the specified total.
    if (eq.read(TOTFLOWSPEC)) {
      if (assays) {
        Assembly<288>(*this, eq, sets, FVLSTDC, FVLSTDCR, StdVolFractions{});
        eq.forEach(sets.feed1, [&](const char* i) {
          Equation<289>(eq, FVLSTDC(i) - Sum(sets.feed1, FVLSTDC) * ZVLSTDN(i));
        });
      } else if (!trueComps) {
        eq.forEach(sets.feed1, [&](const char* i) { Equation<290>(eq, FVLSTDCN(i) - FVLSTD * ZVLSTDN(i)); });
      }
    } else {
      if (assays) {
        Assembly<291>(*this, eq, sets, FVLSTDC, FVLSTDCR, StdVolFractions{});
        eq.forEach(sets.feed1, [&](const char* i) { Equation<292>(eq, FVLSTDCN(i) - FVLSTDC(i)); });
      } else if (trueComps) {
        // With true components only the specified total is fixed, and no component flow is tied.
        Equation<293>(eq, FVLSTDR - Sum(feed, FVLSTDCR));
      } else {
        eq.forEach(sets.feed1 * feed, [&](const char* i) { Equation<294>(eq, FVLSTDCN(i) - FVLSTDCR(i)); });
      }
      // This is the standard-volume counterpart of statement N+8, summed over FEEDINDEX1.
      if (eq.is(TRUECOMPS, "No")) Equation<295>(eq, FVLSTD - Sum(sets.feed1, FVLSTDCN));
    }
  }
}

// Statements 296 to 303 derive the molar and mass concentrations and the specified-basis mass and
// mole fractions. The shared helpers then add statements 304 and 305.
void EQ_MATERIALSTREAM::Concentrations(qv::EquationWalk& eq) {
  const FeedSets sets(*this, eq);
  const SUValue& comps = sets.components;
  const SUValue feedComps = sets.feed * comps;
  const bool trueComps = eq.is(TRUECOMPS, "Yes");

  // Concentrations use the true-component fractions and RHO_A only when the basis is that
  // concentration itself. Every other case uses ZN and RHO.
  if (trueComps && eq.is(COMPBASIS, "Mole-Conc"))
    eq.forEach(feedComps, [&](const char* i) { Equation<296>(eq, C(i) - ZR_N(i) * RHO_A); });
  else
    eq.forEach(feedComps, [&](const char* i) { Equation<297>(eq, C(i) - ZN(i) * RHO); });

  if (trueComps && eq.is(COMPBASIS, "Mass-Conc"))
    eq.forEach(feedComps * comps, [&](const char* i) { Equation<298>(eq, CM(i) - ZR_N(i) * MWC(i) * RHO_A); });
  else
    eq.forEach(feedComps, [&](const char* i) { Equation<299>(eq, CM(i) - ZMN(i) * RHOM); });

  // The Mass-Frac branch of CompositionBases ties ZMR itself, so ZMR is not derived here under
  // that basis.
  if (!eq.is(COMPBASIS, "Mass-Frac")) {
    if (trueComps)
      eq.forEach(feedComps * comps, [&](const char* i) {
        auto weighted = [&](const char* j) -> Ex { return MWC(j) * ZR_N(j); };
        // The cross-multiplied form avoids dividing by the weighted sum. With ZR_N of 0.5 and 0.5
        // and MWC of 10 and 30, the weighted sum is 20, so ZMR is 5/20 = 0.25 and 15/20 = 0.75.
        Equation<300>(eq, ZMR(i) * SIGMA(comps, weighted) - Sum(comps, ZR_N) * ZR_N(i) * MWC(i));
      });
    else
      eq.forEach(feedComps, [&](const char* i) { Equation<301>(eq, ZMR(i) - ZMN(i)); });
  }

  // ZR is derived unless the Mole-Frac branch of CompositionBases already ties it.
  if (!eq.is(COMPBASIS, "Mole-Frac")) {
    if (trueComps)
      eq.forEach(feedComps, [&](const char* i) { Equation<302>(eq, ZR(i) - ZR_N(i)); });
    else
      eq.forEach(feedComps, [&](const char* i) { Equation<303>(eq, ZR(i) - ZN(i)); });
  }

  qv::stream::VapourMassFraction<Numbering, 304>(eq, *this, sets);
  qv::stream::OutletSlip<Numbering, 305>(eq, *this);
}
