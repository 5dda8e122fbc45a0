/*
 * Ties the three-phase flash with entropies to a statement table built from its own definitions.
 * Its statements, equations and sums are taken from the plain three-phase flash, call for call.
 */
#include "flash/props_flash3_entr.h"
#include "frame/evaluation.h"

#define QV_TABLE EQ_PROPS_FLASH3_ENTR
#define QV_KEYS qv::Flash3Key
#include "frame/statement_rows.h"
#include "flash/props_flash3_entr.def"
#undef QV_TABLE
#undef QV_KEYS

QV_CONTAINER_DEFINITIONS(EQ_PROPS_FLASH3_ENTR, "Model PROPS_FLASH3_ENTR", QV_PROPS_FLASH3_ENTR_MEMBERS)

// The three-phase flash's statements: the entropies and their parameter
// handles get none.
void EQ_PROPS_FLASH3_ENTR::Statements(const qv::Assignments& set) {
  // The global defaults must come before Flash3Run, whose body holds the shared three-phase
  // statements.
  qv::Flash3GlobalDefaults(*this, set);
  qv::Flash3Run(*this, set, [&] { qv::Flash3Statements(*this, set); });
}

void EQ_PROPS_FLASH3_ENTR::Equations(qv::EquationWalk& eq) { qv::Flash3Equations(*this, eq); }

// The sums follow the plain three-phase flash's order: Y, X1, Y, then X2.
double EQ_PROPS_FLASH3_ENTR::Sigma88377320() { return qv::CompositionSum(*this, qv::Deref(Y)); }
double EQ_PROPS_FLASH3_ENTR::Sigma88377664() { return qv::CompositionSum(*this, qv::Deref(X1)); }
double EQ_PROPS_FLASH3_ENTR::Sigma88378080() { return qv::CompositionSum(*this, qv::Deref(Y)); }
double EQ_PROPS_FLASH3_ENTR::Sigma88378424() { return qv::CompositionSum(*this, qv::Deref(X2)); }

QV_REFERENCE_INSTANCES(EQ_PROPS_FLASH3_ENTR)
