/*
 * Builds the liquid-liquid block on its own state: the shared statement rows and equation template
 * are instantiated on this class, and the six composition sums read current values.
 */
#include "equilibrium/props_lle.h"

#define QV_TABLE EQ_PROPS_LLE
#define QV_KEYS qv::LleKey
// Each row of the shared .def takes its OWN identifier here; undefining the three macros
// afterwards lets the external-state sister include the same file with its own choice.
#define QV_LLE_ID(OWN, EXTERNAL_STATE) OWN
#include "frame/statement_rows.h"
#include "equilibrium/props_lle.def"
#undef QV_TABLE
#undef QV_KEYS
#undef QV_LLE_ID

QV_CONTAINER_DEFINITIONS(EQ_PROPS_LLE, "Model PROPS_LLE", QV_PROPS_LLE_MEMBERS)

void EQ_PROPS_LLE::Statements(const qv::Assignments& set) { qv::LleStatements(*this, set); }

void EQ_PROPS_LLE::Equations(qv::EquationWalk& eq) {
  qv::StatementEmitter e(eq, ComponentList());
  qv::LleEquations<EQ_PROPS_LLE>::Emit(e, *this);
}

// For example, X1 = 0.5, 0.5 with MWC = 18, 46 gives 0.5*18 + 0.5*46 = 32.
double EQ_PROPS_LLE::Sigma88924248(EQ_StringSetIter&) {
  return qv::CompositionSums(ComponentList().v()).Weighted(X1, MWC);
}
double EQ_PROPS_LLE::Sigma88926368(EQ_StringSetIter&) {
  return qv::CompositionSums(ComponentList().v()).Weighted(X2, MWC);
}
double EQ_PROPS_LLE::Sigma88928064(EQ_StringSetIter&) {
  return qv::CompositionSums(ComponentList().v()).Weighted(X1, VLSTDC);
}
double EQ_PROPS_LLE::Sigma88930192(EQ_StringSetIter&) {
  return qv::CompositionSums(ComponentList().v()).Weighted(X2, VLSTDC);
}
double EQ_PROPS_LLE::Sigma88931144() { return qv::CompositionSums(ComponentList().v()).Plain(X1); }
double EQ_PROPS_LLE::Sigma88931464() { return qv::CompositionSums(ComponentList().v()).Plain(X2); }

QV_REFERENCE_INSTANCES(EQ_PROPS_LLE)
