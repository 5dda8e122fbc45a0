// Statements 70 to 101: the outlet after the inlet (normal, torn or cut), the
// stream's state from the outlet, the molar weights and the mass density.
#include "streams/polymerstream.h"
#include "streams/polymerstream_calls.h"
#include "streams/polymerstream_statements.h"
#include "streams/stream_ports.h"
#include "streams/stream_walk.h"

using qv::polymerstream::Call;
using qv::polymerstream::Equation;
using qv::stream::ArrayOver;
using qv::stream::Common;

// Group 70, chosen by PASSTHROUGH (read anew for each comparison).
void EQ_POLYMERSTREAM::InletToOutlet(qv::EquationWalk& eq) {
  if (eq.is(PASSTHROUGH, "Normal")) {
    qv::stream::OutletEqualsInlet<qv::polymerstream::Numbering, 70>(eq, *this);
  } else if (eq.is(PASSTHROUGH, "Tear_ForwardP") || eq.is(PASSTHROUGH, "Tear_ReverseP")) {
    // Torn: the outlet follows the inlet through copy procedures; the
    // pressure goes the way the option names.
    qv::stream::TornCopies<qv::polymerstream::Numbering, 77>(eq, *this);
    if (eq.is(PASSTHROUGH, "Tear_ForwardP"))
      Call<83>(eq, *this, [&](auto& a) { a(IN_F.P, OUT_P.P); });
    else
      Call<84>(eq, *this, [&](auto& a) { a(OUT_P.P, IN_F.P); });
  } else {
    // Cut, or any other text.
    qv::stream::CutDifferences<qv::polymerstream::Numbering, 85>(eq, *this);
  }
}

// Groups 71 to 78, for every option: the stream's state is the outlet's,
// the molar weights come from their procedures and RHOM = RHO * MW.
void EQ_POLYMERSTREAM::OutletState(qv::EquationWalk& eq) {
  Equation<94>(eq, F - OUT_P.F);
  Equation<95>(eq, T - OUT_P.T);
  Equation<96>(eq, P - OUT_P.P);
  eq.forEach(Common(eq, ComponentList(), OUT_P.ComponentList()),
             [&](const char* c) { Equation<97>(eq, ZN(c) - OUT_P.Z(c)); });
  Equation<98>(eq, H - OUT_P.H);
  const SUValue components = eq.read(ComponentList());
  Call<99>(eq, *this, [&](auto& a) { a(ArrayOver(MWC, components)); });
  Call<100>(eq, *this, [&](auto& a) { a(ArrayOver(ZN, components), MW); });
  Equation<101>(eq, RHOM - RHO * MW);
}
