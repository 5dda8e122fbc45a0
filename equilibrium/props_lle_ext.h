// The liquid-liquid block on its holder's state: T, P, the two liquids'
// compositions, fractions and enthalpies are references to the holder's
// properties of those names; the statements and equations are the
// liquid-liquid block's, written on them, with option types of its own.
#pragma once

#include "equilibrium/lle_equations.h"

#define QV_PROPS_LLE_EXT_MEMBERS(M) \
  QV_LLE_LINKS(M)                   \
  QV_EQUILIBRIUM_REFERENCES(M)      \
  QV_EQUILIBRIUM_OPTIONS(M)         \
  QV_LLE_OPTIONS(M, PROPS_LLE_EXT)  \
  QV_EQUILIBRIUM_Z(M)               \
  QV_EQUILIBRIUM_H(M)               \
  QV_EQUILIBRIUM_PHASES(M)          \
  QV_LLE_DISTRIBUTION(M)

class QV_API EQ_PROPS_LLE_EXT : public qv::Generated<EQ_PROPS_LLE_EXT, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_LLE_EXT, QV_PROPS_LLE_EXT_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
  // The liquid-liquid block's six sums, on the holder's X1 and X2 over the
  // block's component names.
  double Sigma89009024(EQ_StringSetIter&);
  double Sigma89011152(EQ_StringSetIter&);
  double Sigma89012848(EQ_StringSetIter&);
  double Sigma89014968(EQ_StringSetIter&);
  double Sigma89015920();
  double Sigma89016240();
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_LLE_EXT)
