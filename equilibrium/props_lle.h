// The liquid-liquid block: splits a liquid into two liquids by distribution
// coefficients from a property method, a rigorous property method or a
// four-coefficient correlation, on a mole, mass or standard-volume basis,
// with the stability procedure's locks. Users' models hold it.
#pragma once

#include "equilibrium/lle_equations.h"

#define QV_PROPS_LLE_MEMBERS(M) \
  QV_LLE_LINKS(M)               \
  QV_EQUILIBRIUM_OPTIONS(M)     \
  QV_LLE_OPTIONS(M, PROPS_LLE)  \
  QV_EQUILIBRIUM_STATE(M)       \
  QV_EQUILIBRIUM_PHASES(M)      \
  QV_LLE_DISTRIBUTION(M)

class QV_API EQ_PROPS_LLE : public qv::Generated<EQ_PROPS_LLE, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_LLE, QV_PROPS_LLE_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
  // Sums over the component names at current values: of X1 and of X2 times
  // the molar weights, of X1 and of X2 times the standard volumes (the
  // iterator is not read), of X1 and of X2.
  double Sigma88924248(EQ_StringSetIter&);
  double Sigma88926368(EQ_StringSetIter&);
  double Sigma88928064(EQ_StringSetIter&);
  double Sigma88930192(EQ_StringSetIter&);
  double Sigma88931144();
  double Sigma88931464();
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_LLE)
