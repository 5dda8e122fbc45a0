/*
 * Builds the liquid-free-water block on its holder's state: the shared rows are read with their
 * EXTERNAL_STATE identifiers, and the equations and sums work through the references.
 */
#include "equilibrium/props_lwe_ext.h"

#define QV_TABLE EQ_PROPS_LWE_EXT
#define QV_KEYS qv::LweKey
#define QV_LWE_ID(OWN, EXTERNAL_STATE) EXTERNAL_STATE
#include "frame/statement_rows.h"
#include "equilibrium/props_lwe.def"
#undef QV_TABLE
#undef QV_KEYS
#undef QV_LWE_ID

QV_CONTAINER_DEFINITIONS(EQ_PROPS_LWE_EXT, "Model PROPS_LWE_EXT", QV_PROPS_LWE_EXT_MEMBERS)

// The bounds and start compositions go to the holder's T, P, X1 and X2.
void EQ_PROPS_LWE_EXT::Statements(const qv::Assignments& set) { qv::LweStatements(*this, set); }

// The emitter is built over the block's component list before Emit writes the shared equations on
// this class.
void EQ_PROPS_LWE_EXT::Equations(qv::EquationWalk& eq) {
  qv::StatementEmitter e(eq, ComponentList());
  qv::LweEquations<EQ_PROPS_LWE_EXT>::Emit(e, *this);
}

double EQ_PROPS_LWE_EXT::Sigma88857112() { return qv::CompositionSums(ComponentList().v()).Plain(*X1); }
double EQ_PROPS_LWE_EXT::Sigma88857432() { return qv::CompositionSums(ComponentList().v()).Plain(*X2); }

QV_REFERENCE_INSTANCES(EQ_PROPS_LWE_EXT)
