/*
 * Builds the liquid-free-water block on its own state from the shared statement rows and equation
 * template, and sums X1 and X2 over the components.
 */
#include "equilibrium/props_lwe.h"

#define QV_TABLE EQ_PROPS_LWE
#define QV_KEYS qv::LweKey
#define QV_LWE_ID(OWN, EXTERNAL_STATE) OWN
#include "frame/statement_rows.h"
#include "equilibrium/props_lwe.def"
#undef QV_TABLE
#undef QV_KEYS
#undef QV_LWE_ID

QV_CONTAINER_DEFINITIONS(EQ_PROPS_LWE, "Model PROPS_LWE", QV_PROPS_LWE_MEMBERS)

void EQ_PROPS_LWE::Statements(const qv::Assignments& set) { qv::LweStatements(*this, set); }

void EQ_PROPS_LWE::Equations(qv::EquationWalk& eq) {
  qv::StatementEmitter e(eq, ComponentList());
  qv::LweEquations<EQ_PROPS_LWE>::Emit(e, *this);
}

double EQ_PROPS_LWE::Sigma88817152() { return qv::CompositionSums(ComponentList().v()).Plain(X1); }
double EQ_PROPS_LWE::Sigma88817472() { return qv::CompositionSums(ComponentList().v()).Plain(X2); }

// After the reference instances, the file explicitly instantiates this block's integer-indexed
// array, which the header declares with QV_INSTANCE_DECLARATION.
QV_REFERENCE_INSTANCES(EQ_PROPS_LWE)
template class EQ_ARRAY_I<EQ_PROPS_LWE, EQ_PROPS_LWE>;
