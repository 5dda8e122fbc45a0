// Statements 308 to 340: flows of a connected inlet and the reverse-flow outlet's composition.
#include "streams/materialstream.h"
#include "streams/materialstream_calls.h"
#include "streams/materialstream_eq_feed.h"
#include "streams/materialstream_statements.h"
#include "streams/materialstream_walk.h"

using qv::Ex;
using namespace qv::materialstream;

// Statements 308 to 329 cover the connected inlet's flows. With true components under reverse
// flow, the generated amounts GEN come off the true flow F_T first.
void EQ_MATERIALSTREAM::ConnectedInletFlows(qv::EquationWalk& eq) {
  const FeedSets sets(*this, eq);
  const SUValue& comps = sets.components;
  const bool trueComps = eq.is(TRUECOMPS, "Yes");
  const bool reverse = ReverseFlowEnabled(eq, *this);

  // The specified flow is the true flow less what the chemistry generates.
  if (trueComps && reverse) {
    // If GEN sums to 0.1, FR is 0.9 times F_T.
    Equation<308>(eq, FR - F_T * (1.0 - Sum(comps, GEN)));
    // These ties use the outlet's reverse fractions ZREV, not the inlet's. MW_A is computed in
    // this function only in this case.
    eq.forEach(comps * sets.outlet * comps,
               [&](const char* i) { Equation<309>(eq, FR * ZR_N(i) - F_T * (OUT_P.ZREV(i) - GEN(i))); });
    // MW_A, the molar weight of ZR_N.
    Call<310>(eq, *this, [&](auto& a) { a(ArrayOver(ZR_N, comps), MW_A); });
  }
  // A cut stream gets the reverse-flow ties above but none of the flow links below.
  if (eq.is(PASSTHROUGH, "Cut")) return;

  qv::stream::ConnectedFlows<Numbering, 311>(eq, *this, sets);

  // A given or connected total follows the inlet's AV while it flows
  // forward and the outlet's AVREV while it flows back.
  if (Given(eq, FR)) {
    // Under reverse flow, the sign of FR chooses the branch at solve time rather than while the
    // list is built.
    if (reverse)
      eq.runtimeIf(
          "EQ_If139",
          [&] {
            if (trueComps)
              Equation<317>(eq, F - F_T * IN_F.AV);
            else
              Equation<318>(eq, F - FR * IN_F.AV);
          },
          [&] { return FR >= 0; },
          [&] {
            if (trueComps)
              Equation<319>(eq, F - F_T * OUT_P.AVREV);
            else
              Equation<320>(eq, F - FR * OUT_P.AVREV);
          });
    else
      Equation<321>(eq, F - FR * IN_F.AV);
  } else if (trueComps && reverse) {
    // When FR is not given, the specified flow equals the stream's flow directly, through F_T for
    // true components under reverse flow and through F otherwise.
    Equation<322>(eq, F_T - FR);
  } else {
    Equation<323>(eq, F - FR);
  }

  if (Given(eq, FMR)) {
    if (reverse) {
      eq.runtimeIf(
          "EQ_If145", [&] { Equation<324>(eq, FM - FMR * IN_F.AV); }, [&] { return FMR >= 0; },
          [&] { Equation<325>(eq, FM - FMR * OUT_P.AVREV); });
      // Only true components under reverse flow tie the mass total to the mole total through MW_A,
      // computed by call 310 above.
      if (trueComps) Equation<326>(eq, FMR - FR * MW_A);
    } else {
      Equation<327>(eq, FM - FMR * IN_F.AV);
    }
  } else if (trueComps && reverse) {
    Equation<328>(eq, F_T * MW - FMR);
  } else {
    Equation<329>(eq, FM - FMR);
  }
}

// Statements 330 to 338 hold only while the outlet is unconnected and reverse flow is enabled. The
// slip statements 339 and 340 are always added.
void EQ_MATERIALSTREAM::ReverseOutletComposition(qv::EquationWalk& eq) {
  const FeedSets sets(*this, eq);
  const SUValue& comps = sets.components;
  const SUValue& outlet = sets.outlet;
  const SUValue& feed = sets.feed;

  if (qv::LogicalNot(eq.read(OUT_P.CONNECTED)) && ReverseFlowEnabled(eq, *this)) {
    const bool assays = eq.read(ASSAYBLEND);
    const bool trueComps = eq.is(TRUECOMPS, "Yes");
    // COMPBASIS is matched against the three mass bases, and those take the mass-fraction shape.
    // Every other basis takes the mole-fraction form.
    if (qv::ElementInSet(eq.read(COMPBASIS), EQ_StrSetValue("Mass-Conc\"Mass-Flow\"Mass-Frac\"").Set())) {
      // The mass fractions w take the shape of the outlet's reverse mole
      // fractions x: w(i) * SIGMA(MWC * ZREV) = SIGMA(ZREV) * x(i) * MWC(i) * SIGMA(w).
      auto shape = [&](Ex x, const char* i, Ex sumW, Ex w) {
        auto weight = [&](const char* j) -> Ex { return MWC(j) * OUT_P.ZREV(j); };
        // Written cross-multiplied, no sum is a divisor, so a zero SIGMA leaves the statement
        // defined.
        return Sum(outlet, OUT_P.ZREV) * x * (MWC(i) * sumW) - w * SIGMA(comps * outlet, weight);
      };
      if (assays) {
        Assembly<330>(*this, eq, sets, ZM, ZMR, MassFractions{});
        eq.forEach(outlet * comps * comps, [&](const char* i) {
          Equation<331>(eq, shape(OUT_P.ZREV(i), i, Sum(comps, ZM), ZM(i)));
        });
      } else if (trueComps) {
        eq.forEach(comps * feed,
                   [&](const char* i) { Equation<332>(eq, shape(ZR_N(i), i, Sum(feed, ZMR), ZMR(i))); });
      } else {
        eq.forEach(outlet * comps * feed,
                   [&](const char* i) { Equation<333>(eq, shape(OUT_P.ZREV(i), i, Sum(feed, ZMR), ZMR(i))); });
      }
    } else {
      if (assays) {
        Assembly<334>(*this, eq, sets, Z, ZR, MoleFractions{});
        eq.forEach(outlet * comps, [&](const char* i) { Equation<335>(eq, OUT_P.ZREV(i) * Sum(comps, Z) - Z(i)); });
      } else if (trueComps) {
        eq.forEach(comps * feed, [&](const char* i) { Equation<336>(eq, ZR_N(i) * Sum(feed, ZR) - ZR(i)); });
      } else {
        eq.forEach(outlet * feed, [&](const char* i) { Equation<337>(eq, OUT_P.ZREV(i) * Sum(feed, ZR) - ZR(i)); });
      }
    }
    // The outlet's reverse AVREV is fixed at 1 whenever these statements apply.
    Equation<338>(eq, -1.0 + OUT_P.AVREV);
  }

  // The outlet's SLIP follows the inlet's only when the inlet's SLIP is matched. Otherwise it is
  // fixed at 1.
  if (eq.read(IN_F.SLIP.ISMATCHED))
    Equation<339>(eq, OUT_P.SLIP - IN_F.SLIP);
  else
    Equation<340>(eq, -1.0 + OUT_P.SLIP);
}
