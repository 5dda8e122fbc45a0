// Statements 144 to 187: the outlet whole from the inlet, pass-through, tear and the inlet-outlet differences.
#include "streams/materialstream.h"
#include "streams/materialstream_calls.h"
#include "streams/materialstream_statements.h"
#include "streams/materialstream_walk.h"
#include "streams/stream_ports.h"

using qv::materialstream::Call;
using qv::materialstream::Common;
using qv::materialstream::Equation;

// Without a mixed substream the outlet is the inlet, its pressure the
// stream's and its SLIP 1.
void EQ_MATERIALSTREAM::OutletEqualsInlet(qv::EquationWalk& eq) {
  Equation<144>(eq, OUT_P.AV - IN_F.AV);
  Equation<145>(eq, OUT_P.F - IN_F.F);
  Equation<146>(eq, OUT_P.T - IN_F.T);
  Equation<147>(eq, OUT_P.P - IN_F.P);
  Equation<148>(eq, OUT_P.P - P);
  eq.forEach(Common(eq, OUT_P.ComponentList(), IN_F.ComponentList()),
             [&](const char* c) { Equation<149>(eq, OUT_P.Z(c) - IN_F.Z(c)); });
  Equation<150>(eq, OUT_P.H - IN_F.H);
  Equation<151>(eq, OUT_P.V - IN_F.V);
  Equation<152>(eq, qv::Ex(-1.0) + OUT_P.SLIP);
}

void EQ_MATERIALSTREAM::PassThrough(qv::EquationWalk& eq) {
  if (qv::materialstream::ReverseFlowEnabled(eq, *this)) {
    // Under reverse flow the ports are tied plainly, forward and reverse
    // members alike, whatever PASSTHROUGH and TEARSTREAM say.
    Equation<177>(eq, OUT_P.F - IN_F.F);
    Equation<178>(eq, OUT_P.P - IN_F.P);
    Equation<179>(eq, OUT_P.T - IN_F.T);
    eq.forEach(Common(eq, OUT_P.ComponentList(), IN_F.ComponentList()),
               [&](const char* c) { Equation<180>(eq, OUT_P.Z(c) - IN_F.Z(c)); });
    Equation<181>(eq, OUT_P.H - IN_F.H);
    Equation<182>(eq, OUT_P.V - IN_F.V);
    Equation<183>(eq, OUT_P.AV - IN_F.AV);
    Equation<184>(eq, OUT_P.TREV - IN_F.TREV);
    Equation<185>(eq, OUT_P.HREV - IN_F.HREV);
    eq.forEach(Common(eq, OUT_P.ComponentList(), IN_F.ComponentList()),
               [&](const char* c) { Equation<186>(eq, OUT_P.ZREV(c) - IN_F.ZREV(c)); });
    Equation<187>(eq, OUT_P.AVREV - IN_F.AVREV);
    return;
  }
  if (eq.is(PASSTHROUGH, "Normal") && qv::LogicalNot(eq.read(TEARSTREAM))) {
    qv::stream::OutletEqualsInlet<qv::materialstream::Numbering, 153>(eq, *this);
  } else if (eq.is(PASSTHROUGH, "Tear_ForwardP") || eq.is(PASSTHROUGH, "Tear_ReverseP") || eq.read(TEARSTREAM)) {
    // Torn: the outlet follows the inlet through copy procedures.
    qv::stream::TornCopies<qv::materialstream::Numbering, 160>(eq, *this);
    // A torn stream copies the pressure forward unless only
    // "Tear_ReverseP" asks for it backward.
    if (eq.is(PASSTHROUGH, "Tear_ForwardP") || eq.read(TEARSTREAM))
      Call<166>(eq, *this, [&](auto& a) { a(IN_F.P, OUT_P.P); });
    else
      Call<167>(eq, *this, [&](auto& a) { a(OUT_P.P, IN_F.P); });
  } else {
    qv::stream::CutDifferences<qv::materialstream::Numbering, 168>(eq, *this);
  }
}
