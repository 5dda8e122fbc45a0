/*
 * Ties the three-phase flash to its statement table, its registration and the shared three-phase
 * helpers. Statements sets the global defaults first. It then hands the shared statements to
 * Flash3Run as the body to run.
 */
#include "flash/props_flash3.h"
#include "frame/evaluation.h"

#define QV_TABLE EQ_PROPS_FLASH3
#define QV_KEYS qv::Flash3Key
#include "frame/statement_rows.h"
#include "flash/props_flash3.def"
#undef QV_TABLE
#undef QV_KEYS

QV_CONTAINER_DEFINITIONS(EQ_PROPS_FLASH3, "Model PROPS_FLASH3", QV_PROPS_FLASH3_MEMBERS)

void EQ_PROPS_FLASH3::Statements(const qv::Assignments& set) {
  // The defaults are set outside the run body, before any of the body's statements.
  qv::Flash3GlobalDefaults(*this, set);
  qv::Flash3Run(*this, set, [&] { qv::Flash3Statements(*this, set); });
}

void EQ_PROPS_FLASH3::Equations(qv::EquationWalk& eq) { qv::Flash3Equations(*this, eq); }

double EQ_PROPS_FLASH3::Sigma88137232() { return qv::CompositionSum(*this, qv::Deref(Y)); }
double EQ_PROPS_FLASH3::Sigma88137576() { return qv::CompositionSum(*this, qv::Deref(X1)); }
double EQ_PROPS_FLASH3::Sigma88137992() { return qv::CompositionSum(*this, qv::Deref(Y)); }
double EQ_PROPS_FLASH3::Sigma88138336() { return qv::CompositionSum(*this, qv::Deref(X2)); }

// The array of these flashes is instantiated here, to match the header's declaration.
QV_REFERENCE_INSTANCES(EQ_PROPS_FLASH3)
template class EQ_ARRAY_I<EQ_PROPS_FLASH3, EQ_PROPS_FLASH3>;
