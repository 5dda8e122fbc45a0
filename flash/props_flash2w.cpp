/*
 * Ties the free-water flash to its statement table and its registration. The statements and
 * equations come unchanged from the shared free-water helpers.
 */
#include "flash/props_flash2w.h"

#define QV_TABLE EQ_PROPS_FLASH2W
#define QV_KEYS qv::Flash2WKey
#include "frame/statement_rows.h"
#include "flash/props_flash2w.def"
#undef QV_TABLE
#undef QV_KEYS

QV_CONTAINER_DEFINITIONS(EQ_PROPS_FLASH2W, "Model PROPS_FLASH2W", QV_PROPS_FLASH2W_MEMBERS)

void EQ_PROPS_FLASH2W::Statements(const qv::Assignments& set) { qv::Flash2WStatements(*this, set); }

void EQ_PROPS_FLASH2W::Equations(qv::EquationWalk& eq) { qv::Flash2WEquations(*this, eq); }

double EQ_PROPS_FLASH2W::Sigma88520104() { return qv::CompositionSum(*this, qv::Deref(Y)); }
// X1 is summed here, after the vapour sum above.
double EQ_PROPS_FLASH2W::Sigma88520448() { return qv::CompositionSum(*this, qv::Deref(X1)); }
double EQ_PROPS_FLASH2W::Sigma88520864() { return qv::CompositionSum(*this, qv::Deref(Y)); }
double EQ_PROPS_FLASH2W::Sigma88521208() { return qv::CompositionSum(*this, qv::Deref(X2)); }

// The array of these flashes is instantiated here, to match the instance declaration in the
// header.
QV_REFERENCE_INSTANCES(EQ_PROPS_FLASH2W)
template class EQ_ARRAY_I<EQ_PROPS_FLASH2W, EQ_PROPS_FLASH2W>;
