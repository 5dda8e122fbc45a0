// Statements 188 to 247: state from the ports, flow direction, molecular weights, flow bases and mixture relations.
#include "streams/materialstream.h"
#include "streams/materialstream_calls.h"
#include "streams/materialstream_statements.h"
#include "streams/materialstream_walk.h"
#include "streams/stream_feed_equations.h"

using qv::materialstream::ArrayOver;
using qv::materialstream::Call;
using qv::materialstream::Common;
using qv::materialstream::Equation;
using qv::materialstream::Given;
using qv::materialstream::ReverseFlowEnabled;
using qv::materialstream::StdVolBasis;

// The stream's flow, pressure, temperature, enthalpy and composition from its
// ports; under reverse flow the sign of F chooses at solve time between the
// inlet and the outlet's reverse members.
void EQ_MATERIALSTREAM::StateFromPorts(qv::EquationWalk& eq) {
  const auto forward = [&] { return F >= 0; };
  Equation<188>(eq, F - IN_F.F);
  Equation<189>(eq, P - IN_F.P);
  if (qv::LogicalNot(eq.read(IN_F.CONNECTED))) {
    Equation<190>(eq, T - IN_F.T);
  } else if (ReverseFlowEnabled(eq, *this)) {
    eq.runtimeIf(
        "EQ_If29", [&] { Equation<191>(eq, T - IN_F.T); }, forward, [&] { Equation<192>(eq, T - OUT_P.TREV); });
  } else {
    Equation<193>(eq, T - IN_F.T);
  }
  if (ReverseFlowEnabled(eq, *this)) {
    // The branches hold as many compositions as the stream shares with each
    // port; the runtime refuses branches of unequal size.
    eq.runtimeIf(
        "EQ_If31",
        [&] {
          Equation<194>(eq, H - IN_F.H);
          eq.forEach(Common(eq, ComponentList(), IN_F.ComponentList()),
                     [&](const char* c) { Equation<195>(eq, ZN(c) - IN_F.Z(c)); });
        },
        forward,
        [&] {
          Equation<196>(eq, H - OUT_P.HREV);
          eq.forEach(Common(eq, ComponentList(), OUT_P.ComponentList()),
                     [&](const char* c) { Equation<197>(eq, ZN(c) - OUT_P.ZREV(c)); });
        });
  } else {
    Equation<198>(eq, H - IN_F.H);
    eq.forEach(Common(eq, ComponentList(), IN_F.ComponentList()),
               [&](const char* c) { Equation<199>(eq, ZN(c) - IN_F.Z(c)); });
  }
  const SUValue components = eq.read(ComponentList());
  Call<200>(eq, *this, [&](auto& a) { a(ArrayOver(MWC, components)); });
  Call<201>(eq, *this, [&](auto& a) { a(ArrayOver(ZN, components), MW); });
  Equation<202>(eq, RHOM - RHO * MW);
}

// The true-component flows and the specified total flow on its basis, tied
// to the stream's flows; under reverse flow a given flow's sign chooses
// between the inlet's AV and the outlet's AVREV.
void EQ_MATERIALSTREAM::FlowBases(qv::EquationWalk& eq) {
  const bool reverse = ReverseFlowEnabled(eq, *this);
  const auto components = [&] { return eq.read(ComponentList()); };
  if (eq.is(TRUECOMPS, "YES")) {
    Equation<203>(eq, FR - F_T * (1.0 - qv::SIGMA(components(), [&](const char* c) { return qv::Ex(GEN(c)); })));
    eq.forEach(Common(eq, ComponentList(), IN_F.ComponentList(), ComponentList()),
               [&](const char* c) { Equation<204>(eq, FR * ZR_N(c) - F_T * (IN_F.Z(c) - GEN(c))); });
    Call<205>(eq, *this, [&](auto& a) { a(ArrayOver(ZR_N, components()), MW_A); });
  }
  const auto trueComponents = [&] { return eq.is(TRUECOMPS, "Yes"); };
  if (eq.is(FLOWBASIS, "Mole")) {
    const auto positive = [&] { return FR >= 0; };
    if (Given(eq, FR)) {
      if (reverse) {
        if (trueComponents())
          eq.runtimeIf(
              "EQ_If49", [&] { Equation<206>(eq, F_T * IN_F.AV - F); }, positive,
              [&] { Equation<207>(eq, F_T * OUT_P.AVREV - F); });
        else
          eq.runtimeIf(
              "EQ_If50", [&] { Equation<208>(eq, FR * IN_F.AV - F); }, positive,
              [&] { Equation<209>(eq, FR * OUT_P.AVREV - F); });
      } else if (trueComponents()) {
        Equation<210>(eq, F_T * IN_F.AV - F);
      } else {
        Equation<211>(eq, FR * IN_F.AV - F);
      }
    } else if (trueComponents()) {
      Equation<212>(eq, F_T - F);
    } else {
      Equation<213>(eq, FR - F);
    }
    if (trueComponents() && eq.is(COMPBASIS, "Mass-Flow") && qv::LogicalNot(eq.read(TOTFLOWSPEC)))
      Equation<214>(eq, FMR - FR * MW_A);
    else
      Equation<215>(eq, FMR - FR * MW);
    Equation<216>(eq, FR - FVR * RHO);
  } else if (eq.is(FLOWBASIS, "Mass")) {
    if (Given(eq, FMR)) {
      if (reverse)
        eq.runtimeIf(
            "EQ_If57", [&] { Equation<217>(eq, FMR * IN_F.AV - FM); }, [&] { return FMR >= 0; },
            [&] { Equation<218>(eq, FMR * OUT_P.AVREV - FM); });
      else
        Equation<219>(eq, FMR * IN_F.AV - FM);
    } else if (trueComponents()) {
      Equation<220>(eq, F_T - F);
    } else {
      Equation<221>(eq, FMR - FM);
    }
    if (trueComponents())
      Equation<222>(eq, FMR - FR * MW_A);
    else
      Equation<223>(eq, FMR - FR * MW);
    Equation<224>(eq, FR - FVR * RHO);
  } else if (eq.is(FLOWBASIS, "Volume")) {
    // A given volume flow is tied to FV with or without reverse flow: the
    // stream has no reverse-flow form of this link, and leaving it out would
    // leave the user's value unconnected.
    if (Given(eq, FVR))
      Equation<225>(eq, FVR * IN_F.AV - FV);
    else
      Equation<226>(eq, FVR - FV);
    Equation<227>(eq, FMR - FR * MW);
    Equation<228>(eq, FR - FVR * RHO);
  } else if (eq.is(FLOWBASIS, "StdVol")) {
    const auto positive = [&] { return FVLSTDR >= 0; };
    if (Given(eq, FVLSTDR)) {
      if (reverse) {
        if (trueComponents())
          eq.runtimeIf(
              "EQ_If67", [&] { Equation<229>(eq, F_T * IN_F.AV - F); }, positive,
              [&] { Equation<230>(eq, F_T * OUT_P.AVREV - F); });
        else
          eq.runtimeIf(
              "EQ_If68", [&] { Equation<231>(eq, FVLSTDR * IN_F.AV - FVLSTD); }, positive,
              [&] { Equation<232>(eq, FVLSTDR * OUT_P.AVREV - FVLSTD); });
      } else if (trueComponents()) {
        Equation<233>(eq, F_T * IN_F.AV - F);
      } else {
        Equation<234>(eq, FVLSTDR * IN_F.AV - FVLSTD);
      }
    } else if (trueComponents()) {
      Equation<235>(eq, F_T - F);
    } else {
      Equation<236>(eq, FVLSTDR - FVLSTD);
    }
  }
}

// The molar density from the phase densities, the volume, molar and mass
// flows, the standard liquid volume flow where a standard-volume basis is in
// use, and the mass fractions.
void EQ_MATERIALSTREAM::MixtureRelations(qv::EquationWalk& eq) {
  const auto components = [&] { return eq.read(ComponentList()); };
  qv::stream::MixtureDensity<qv::materialstream::Numbering, 237>(eq, *this);
  Equation<240>(eq, 1.0 - IN_F.V * RHO);
  Equation<241>(eq, F - FV * RHO);
  Equation<242>(eq, FM - F * MW);
  if (StdVolBasis(eq, *this)) {
    if (eq.is(TRUECOMPS, "Yes")) {
      Equation<243>(eq, FVLSTDR - FR * qv::SIGMA(components(), [&](const char* c) { return ZR_N(c) * VLSTDC(c); }));
      if (eq.is(COMPBASIS, "StdVol-Flow") && qv::LogicalNot(eq.read(TOTFLOWSPEC)) && qv::LogicalNot(eq.read(PDRIVEN)))
        Equation<244>(eq, F - F_T);
    } else {
      Equation<245>(eq, FVLSTD - F * qv::SIGMA(components(), [&](const char* c) { return ZN(c) * VLSTDC(c); }));
    }
  }
  if (eq.is(TRUECOMPS, "Yes")) {
    eq.forEach(components(), [&](const char* i) {
      Equation<246>(eq, ZMN(i) * qv::SIGMA(components(), [&](const char* j) { return MWC(j) * ZN(j); }) -
                            qv::SIGMA(components(), [&](const char* k) { return qv::Ex(ZN(k)); }) * ZN(i) * MWC(i));
    });
  } else {
    eq.forEach(components(), [&](const char* i) { Equation<247>(eq, ZMN(i) * MW - ZN(i) * MWC(i)); });
  }
}
