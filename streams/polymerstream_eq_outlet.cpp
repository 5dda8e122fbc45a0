// Statements 70 to 101: the outlet after the inlet (normal, torn or cut), the
// stream's state from the outlet, the molar weights and the mass density.
#include "streams/polymerstream.h"
#include "streams/polymerstream_calls.h"
#include "streams/polymerstream_statements.h"
#include "streams/stream_walk.h"

using qv::polymerstream::Call;
using qv::polymerstream::Equation;
using qv::stream::ArrayOver;
using qv::stream::Common;

// Group 70, chosen by PASSTHROUGH (read anew for each comparison).
void EQ_POLYMERSTREAM::InletToOutlet(qv::EquationWalk& eq) {
  if (eq.is(PASSTHROUGH, "Normal")) {
    Equation<70>(eq, OUT_P.AV - IN_F.AV);
    Equation<71>(eq, OUT_P.F - IN_F.F);
    Equation<72>(eq, OUT_P.T - IN_F.T);
    Equation<73>(eq, OUT_P.P - IN_F.P);
    eq.forEach(Common(eq, OUT_P.ComponentList(), IN_F.ComponentList()),
               [&](const char* c) { Equation<74>(eq, OUT_P.Z(c) - IN_F.Z(c)); });
    Equation<75>(eq, OUT_P.H - IN_F.H);
    Equation<76>(eq, OUT_P.V - IN_F.V);
  } else if (eq.is(PASSTHROUGH, "Tear_ForwardP") || eq.is(PASSTHROUGH, "Tear_ReverseP")) {
    // Torn: the outlet follows the inlet through copy procedures, each
    // array over its own port's full list; the pressure goes the way the
    // option names.
    Call<77>(eq, *this, [&](auto& a) { a(IN_F.AV, OUT_P.AV); });
    Call<78>(eq, *this, [&](auto& a) { a(IN_F.F, OUT_P.F); });
    Call<79>(eq, *this, [&](auto& a) { a(IN_F.T, OUT_P.T); });
    Call<80>(eq, *this, [&](auto& a) {
      a(ArrayOver(IN_F.Z, eq.read(IN_F.ComponentList())), ArrayOver(OUT_P.Z, eq.read(OUT_P.ComponentList())));
    });
    Call<81>(eq, *this, [&](auto& a) { a(IN_F.H, OUT_P.H); });
    Call<82>(eq, *this, [&](auto& a) { a(IN_F.V, OUT_P.V); });
    if (eq.is(PASSTHROUGH, "Tear_ForwardP"))
      Call<83>(eq, *this, [&](auto& a) { a(IN_F.P, OUT_P.P); });
    else
      Call<84>(eq, *this, [&](auto& a) { a(OUT_P.P, IN_F.P); });
  } else {
    // Cut, or any other text: nothing ties the ports; the differences take
    // up outlet minus inlet and the outlet's AV is 1.
    Equation<85>(eq, AV_DIFF + (OUT_P.AV - IN_F.AV));
    Equation<86>(eq, qv::Ex(-1.0) + OUT_P.AV);
    Equation<87>(eq, F_DIFF + (OUT_P.F - IN_F.F));
    Equation<88>(eq, T_DIFF + (OUT_P.T - IN_F.T));
    Equation<89>(eq, P_DIFF + (OUT_P.P - IN_F.P));
    eq.forEach(Common(eq, ComponentList(), OUT_P.ComponentList(), IN_F.ComponentList()),
               [&](const char* c) { Equation<90>(eq, Z_DIFF(c) + (OUT_P.Z(c) - IN_F.Z(c))); });
    Equation<91>(eq, H_DIFF + (OUT_P.H - IN_F.H));
    Equation<92>(eq, V_DIFF + (OUT_P.V - IN_F.V));
    Equation<93>(eq, SLIP_DIFF + (OUT_P.SLIP - IN_F.SLIP));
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
