// The ties between a stream's outlet and its inlet that the streams share,
// as runs of consecutive statements of a stream's list (its Numbering,
// streams/stream_statements.h).
#pragma once

#include "frame/equations.h"
#include "frame/expr.h"
#include "streams/stream_statements.h"
#include "streams/stream_walk.h"

namespace qv::stream {

// Statements First to First + 6: the outlet's AV, F, T, P, Z (over the
// outlet's components that the inlet holds too), H and V equal the inlet's.
template <class Numbering, int First, class S>
void OutletEqualsInlet(EquationWalk& eq, S& s) {
  Equation<Numbering, First>(eq, s.OUT_P.AV - s.IN_F.AV);
  Equation<Numbering, First + 1>(eq, s.OUT_P.F - s.IN_F.F);
  Equation<Numbering, First + 2>(eq, s.OUT_P.T - s.IN_F.T);
  Equation<Numbering, First + 3>(eq, s.OUT_P.P - s.IN_F.P);
  eq.forEach(Common(eq, s.OUT_P.ComponentList(), s.IN_F.ComponentList()),
             [&](const char* c) { Equation<Numbering, First + 4>(eq, s.OUT_P.Z(c) - s.IN_F.Z(c)); });
  Equation<Numbering, First + 5>(eq, s.OUT_P.H - s.IN_F.H);
  Equation<Numbering, First + 6>(eq, s.OUT_P.V - s.IN_F.V);
}

// Statements First to First + 5 of a torn stream: the outlet's AV, F, T, Z,
// H and V copied from the inlet's by procedures whose classes take no
// component list, each array over its own port's full list.
template <class Numbering, int First, class S>
void TornCopies(EquationWalk& eq, S& s) {
  auto copy = [](auto& from, auto& to) { return [f = &from, t = &to](auto& a) { a(*f, *t); }; };
  Call<Numbering, First>(eq, s, copy(s.IN_F.AV, s.OUT_P.AV));
  Call<Numbering, First + 1>(eq, s, copy(s.IN_F.F, s.OUT_P.F));
  Call<Numbering, First + 2>(eq, s, copy(s.IN_F.T, s.OUT_P.T));
  Call<Numbering, First + 3>(eq, s, [&](auto& a) {
    a(ArrayOver(s.IN_F.Z, eq.read(s.IN_F.ComponentList())), ArrayOver(s.OUT_P.Z, eq.read(s.OUT_P.ComponentList())));
  });
  Call<Numbering, First + 4>(eq, s, copy(s.IN_F.H, s.OUT_P.H));
  Call<Numbering, First + 5>(eq, s, copy(s.IN_F.V, s.OUT_P.V));
}

// Statements First to First + 8 of a cut stream: nothing ties the ports;
// the differences take up outlet minus inlet and the outlet's AV is 1.
template <class Numbering, int First, class S>
void CutDifferences(EquationWalk& eq, S& s) {
  Equation<Numbering, First>(eq, s.AV_DIFF + (s.OUT_P.AV - s.IN_F.AV));
  Equation<Numbering, First + 1>(eq, Ex(-1.0) + s.OUT_P.AV);
  Equation<Numbering, First + 2>(eq, s.F_DIFF + (s.OUT_P.F - s.IN_F.F));
  Equation<Numbering, First + 3>(eq, s.T_DIFF + (s.OUT_P.T - s.IN_F.T));
  Equation<Numbering, First + 4>(eq, s.P_DIFF + (s.OUT_P.P - s.IN_F.P));
  eq.forEach(Common(eq, s.ComponentList(), s.OUT_P.ComponentList(), s.IN_F.ComponentList()),
             [&](const char* c) { Equation<Numbering, First + 5>(eq, s.Z_DIFF(c) + (s.OUT_P.Z(c) - s.IN_F.Z(c))); });
  Equation<Numbering, First + 6>(eq, s.H_DIFF + (s.OUT_P.H - s.IN_F.H));
  Equation<Numbering, First + 7>(eq, s.V_DIFF + (s.OUT_P.V - s.IN_F.V));
  Equation<Numbering, First + 8>(eq, s.SLIP_DIFF + (s.OUT_P.SLIP - s.IN_F.SLIP));
}

}  // namespace qv::stream
