// The liquid-free-water block: splits a liquid into a first liquid and a
// free-water liquid, with rigorous, polymer-segment or local-parameter
// properties of both. Streams and the stream sensor hold it as an optional
// sub-model.
#pragma once

#include "equilibrium/lwe_equations.h"

#define QV_PROPS_LWE_MEMBERS(M) \
  QV_LWE_LINKS(M)               \
  QV_EQUILIBRIUM_OPTIONS(M)     \
  QV_EQUILIBRIUM_STATE(M)       \
  QV_EQUILIBRIUM_PHASES(M)      \
  QV_LWE_WATER(M)

class QV_API EQ_PROPS_LWE : public qv::Generated<EQ_PROPS_LWE, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_LWE, QV_PROPS_LWE_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
  // The sums of X1 and of X2 over the component names, at current values.
  double Sigma88817152();
  double Sigma88817472();
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_LWE)
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_PROPS_LWE, EQ_PROPS_LWE>)
