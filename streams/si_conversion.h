// The conversion between a port in the library's units and an SI port, one
// equation per quantity from the input port to the output port:
//   out.F = flow * in.F, out.T = temperature + in.T, out.P = pressure * in.P,
//   out.H = enthalpy * in.H, out.V = in.V, and out.Z(c) = in.Z(c) for each
//   component c of the input's list that the output's list holds too.
#pragma once

#include "frame/equations.h"

namespace streams {

struct SIFactors {
  double flow, temperature, pressure, enthalpy;
};

template <class In, class Out>
void ConvertStream(qv::EquationWalk& eq, In& in, Out& out, const SIFactors& k) {
  eq.equation(1, "EQ_Eqn1", k.flow * in.F - out.F);
  eq.equation(2, "EQ_Eqn2", (k.temperature + in.T) - out.T);
  eq.equation(3, "EQ_Eqn3", k.pressure * in.P - out.P);
  eq.equation(4, "EQ_Eqn4", k.enthalpy * in.H - out.H);
  eq.equation(5, "EQ_Eqn5", in.V - out.V);
  const SUValue common = eq.read(*in.ComponentList()) * eq.read(*out.ComponentList());
  eq.forEach(common, [&](const char* c) { eq.equation(6, "EQ_Eqn6", in.Z(c) - out.Z(c)); });
}

}  // namespace streams
