/*
 * Builds the external-state liquid-liquid block from the same .def rows and equation template as
 * the own-state block, instantiated on this class so that they act on the holder's referenced
 * members.
 */
#include "equilibrium/props_lle_ext.h"

#define QV_TABLE EQ_PROPS_LLE_EXT
#define QV_KEYS qv::LleKey
// Each row takes its EXTERNAL_STATE identifier, the holder's property, in place of the own one.
#define QV_LLE_ID(OWN, EXTERNAL_STATE) EXTERNAL_STATE
#include "frame/statement_rows.h"
#include "equilibrium/props_lle.def"
#undef QV_TABLE
#undef QV_KEYS
#undef QV_LLE_ID

QV_CONTAINER_DEFINITIONS(EQ_PROPS_LLE_EXT, "Model PROPS_LLE_EXT", QV_PROPS_LLE_EXT_MEMBERS)

// The bounds and start compositions go to the holder's T, P, X1 and X2.
void EQ_PROPS_LLE_EXT::Statements(const qv::Assignments& set) { qv::LleStatements(*this, set); }

void EQ_PROPS_LLE_EXT::Equations(qv::EquationWalk& eq) {
  // The emitter carries the block's component list, over which the shared template writes its
  // equations.
  qv::StatementEmitter e(eq, ComponentList());
  qv::LleEquations<EQ_PROPS_LLE_EXT>::Emit(e, *this);
}

double EQ_PROPS_LLE_EXT::Sigma89009024(EQ_StringSetIter&) {
  // X1 is a reference, so it is dereferenced to read the holder's compositions.
  return qv::CompositionSums(ComponentList().v()).Weighted(*X1, MWC);
}
double EQ_PROPS_LLE_EXT::Sigma89011152(EQ_StringSetIter&) {
  return qv::CompositionSums(ComponentList().v()).Weighted(*X2, MWC);
}
double EQ_PROPS_LLE_EXT::Sigma89012848(EQ_StringSetIter&) {
  return qv::CompositionSums(ComponentList().v()).Weighted(*X1, VLSTDC);
}
double EQ_PROPS_LLE_EXT::Sigma89014968(EQ_StringSetIter&) {
  return qv::CompositionSums(ComponentList().v()).Weighted(*X2, VLSTDC);
}
double EQ_PROPS_LLE_EXT::Sigma89015920() { return qv::CompositionSums(ComponentList().v()).Plain(*X1); }
double EQ_PROPS_LLE_EXT::Sigma89016240() { return qv::CompositionSums(ComponentList().v()).Plain(*X2); }

QV_REFERENCE_INSTANCES(EQ_PROPS_LLE_EXT)
