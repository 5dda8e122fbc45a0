/*
 * Defines the two-phase flash that works on its holder's state: its statement table, registration,
 * default statements, equations and sums of the holder's Y and X. The global defaults come first.
 * One run body then sets the options, the phases and the bounds, widens the vapour fraction to -1
 * through 2, fixes the efficiencies and residues, and sets the polymer options.
 */
#include "flash/props_flash2_ext.h"

#define QV_TABLE EQ_PROPS_FLASH2_EXT
#define QV_KEYS qv::Flash2Key
// Wherever props_flash2.def names a state, this keeps only the second argument, so the shared rows
// take their external-state form.
#define QV_FLASH2_ID(OWN, EXTERNAL_STATE) EXTERNAL_STATE
#include "frame/statement_rows.h"
#include "flash/props_flash2.def"
#undef QV_TABLE
#undef QV_KEYS
#undef QV_FLASH2_ID

QV_CONTAINER_DEFINITIONS(EQ_PROPS_FLASH2_EXT, "Model PROPS_FLASH2_EXT", QV_PROPS_FLASH2_EXT_MEMBERS)

// As the two-phase flash's, on the holder's T and P; EFFTYPE, X, Y, Z and
// YIN are left as they are.
void EQ_PROPS_FLASH2_EXT::Statements(const qv::Assignments& set) {
  qv::Flash2GlobalDefaults(*this, set);
  set.run([](int) {},
          [&] {
            qv::FlashOptions(*this, set, 9);
            set(13, *VALIDPHASES, "Vapor-Liquid");
            qv::StateBounds(*this, set, 14);
            set(18, VFR.LOWER(), -1);
            set(19, VFR.UPPER(), 2);
            const SUValue components = ComponentList().v();
            qv::FixEach(set, components, 20, EFF, 1.0);
            qv::FixEach(set, components, 22, RESID, 0.0);
            qv::PolymerOptions(*this, set, 24, 25);
            qv::RigorousForPolymer(*this, set, 26);
          });
}

void EQ_PROPS_FLASH2_EXT::Equations(qv::EquationWalk& eq) { qv::Flash2Equations(*this, eq); }

double EQ_PROPS_FLASH2_EXT::Sigma87946392() { return qv::CompositionSum(*this, qv::Deref(Y)); }
double EQ_PROPS_FLASH2_EXT::Sigma87946704() { return qv::CompositionSum(*this, qv::Deref(X)); }

QV_REFERENCE_INSTANCES(EQ_PROPS_FLASH2_EXT)
