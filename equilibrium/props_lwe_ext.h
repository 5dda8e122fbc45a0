// The liquid-free-water block on its holder's state: T, P, the two liquids'
// compositions, fractions and enthalpies are references to the holder's
// properties of those names; the statements and equations are the
// liquid-free-water block's, written on them.
#pragma once

#include "equilibrium/lwe_equations.h"

#define QV_PROPS_LWE_EXT_MEMBERS(M) \
  QV_LWE_LINKS(M)                   \
  QV_EQUILIBRIUM_REFERENCES(M)      \
  QV_EQUILIBRIUM_OPTIONS(M)         \
  QV_EQUILIBRIUM_Z(M)               \
  QV_EQUILIBRIUM_H(M)               \
  QV_EQUILIBRIUM_PHASES(M)          \
  QV_LWE_WATER(M)

class QV_API EQ_PROPS_LWE_EXT : public qv::Generated<EQ_PROPS_LWE_EXT, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_LWE_EXT, QV_PROPS_LWE_EXT_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
  // The sums of the holder's X1 and X2 over the block's component names, at
  // current values.
  double Sigma88857112();
  double Sigma88857432();
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_LWE_EXT)
