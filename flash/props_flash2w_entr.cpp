/*
 * Ties the free-water flash with entropies to a statement table built from its own definitions,
 * while taking its statements and equations unchanged from the free-water helpers. Its four sums
 * follow the same Y, X1, Y, X2 order.
 */
#include "flash/props_flash2w_entr.h"

// These two names must be defined before the includes that build the rows, and are undefined once
// the rows exist.
#define QV_TABLE EQ_PROPS_FLASH2W_ENTR
#define QV_KEYS qv::Flash2WKey
#include "frame/statement_rows.h"
#include "flash/props_flash2w_entr.def"
#undef QV_TABLE
#undef QV_KEYS

QV_CONTAINER_DEFINITIONS(EQ_PROPS_FLASH2W_ENTR, "Model PROPS_FLASH2W_ENTR", QV_PROPS_FLASH2W_ENTR_MEMBERS)

// The free-water flash's statements: the entropies and their parameter
// handles get none.
void EQ_PROPS_FLASH2W_ENTR::Statements(const qv::Assignments& set) { qv::Flash2WStatements(*this, set); }

void EQ_PROPS_FLASH2W_ENTR::Equations(qv::EquationWalk& eq) { qv::Flash2WEquations(*this, eq); }

double EQ_PROPS_FLASH2W_ENTR::Sigma88713968() { return qv::CompositionSum(*this, qv::Deref(Y)); }
double EQ_PROPS_FLASH2W_ENTR::Sigma88714312() { return qv::CompositionSum(*this, qv::Deref(X1)); }
double EQ_PROPS_FLASH2W_ENTR::Sigma88714728() { return qv::CompositionSum(*this, qv::Deref(Y)); }
double EQ_PROPS_FLASH2W_ENTR::Sigma88715072() { return qv::CompositionSum(*this, qv::Deref(X2)); }

QV_REFERENCE_INSTANCES(EQ_PROPS_FLASH2W_ENTR)
