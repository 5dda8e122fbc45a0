#include "flash/props_flash2w_ext.h"

#define QV_TABLE EQ_PROPS_FLASH2W_EXT
#define QV_KEYS qv::Flash2WKey
#include "frame/statement_rows.h"
#include "flash/props_flash2w_ext.def"
#undef QV_TABLE
#undef QV_KEYS

QV_CONTAINER_DEFINITIONS(EQ_PROPS_FLASH2W_EXT, "Model PROPS_FLASH2W_EXT", QV_PROPS_FLASH2W_EXT_MEMBERS)

// As the free-water flash's, on the holder's T and P; EFFTYPE, the
// compositions and Z are left as they are, and there are no polymer options.
void EQ_PROPS_FLASH2W_EXT::Statements(const qv::Assignments& set) {
  qv::Flash2WGlobalDefaults(*this, set);
  set.run([](int) {},
          [&] {
            qv::FlashOptions(*this, set, 11);
            qv::StateBounds(*this, set, 16);
            qv::Flash2WFixed(*this, set, 20, ComponentList().v());
          });
}

void EQ_PROPS_FLASH2W_EXT::Equations(qv::EquationWalk& eq) { qv::Flash2WEquations(*this, eq); }

double EQ_PROPS_FLASH2W_EXT::Sigma88620608() { return qv::CompositionSum(*this, qv::Deref(Y)); }
double EQ_PROPS_FLASH2W_EXT::Sigma88620952() { return qv::CompositionSum(*this, qv::Deref(X1)); }
double EQ_PROPS_FLASH2W_EXT::Sigma88621368() { return qv::CompositionSum(*this, qv::Deref(Y)); }
double EQ_PROPS_FLASH2W_EXT::Sigma88621712() { return qv::CompositionSum(*this, qv::Deref(X2)); }

QV_REFERENCE_INSTANCES(EQ_PROPS_FLASH2W_EXT)
