#include "flash/props_flash3_ext.h"
#include "frame/evaluation.h"

#define QV_TABLE EQ_PROPS_FLASH3_EXT
#define QV_KEYS qv::Flash3Key
#include "frame/statement_rows.h"
#include "flash/props_flash3_ext.def"
#undef QV_TABLE
#undef QV_KEYS

QV_CONTAINER_DEFINITIONS(EQ_PROPS_FLASH3_EXT, "Model PROPS_FLASH3_EXT", QV_PROPS_FLASH3_EXT_MEMBERS)

// As the three-phase flash's, on the holder's T and P; EFFTYPE, the
// compositions and Z are left as they are, and there are no polymer options.
void EQ_PROPS_FLASH3_EXT::Statements(const qv::Assignments& set) {
  qv::Flash3GlobalDefaults(*this, set);
  qv::Flash3Run(*this, set, [&] {
    set(11, *PROPMODE, GLOBALPROPMODE.LinkedParameter().v());
    qv::Flash3Options(*this, set, 12);
    qv::StateBounds(*this, set, 20);
    qv::Flash3Fixed(*this, set, 24, ComponentList().v());
  });
}

void EQ_PROPS_FLASH3_EXT::Equations(qv::EquationWalk& eq) { qv::Flash3Equations(*this, eq); }

double EQ_PROPS_FLASH3_EXT::Sigma88262920() { return qv::CompositionSum(*this, qv::Deref(Y)); }
double EQ_PROPS_FLASH3_EXT::Sigma88263264() { return qv::CompositionSum(*this, qv::Deref(X1)); }
double EQ_PROPS_FLASH3_EXT::Sigma88263680() { return qv::CompositionSum(*this, qv::Deref(Y)); }
double EQ_PROPS_FLASH3_EXT::Sigma88264024() { return qv::CompositionSum(*this, qv::Deref(X2)); }

QV_REFERENCE_INSTANCES(EQ_PROPS_FLASH3_EXT)
