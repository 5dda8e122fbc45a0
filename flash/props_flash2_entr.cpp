/*
 * Defines the two-phase flash that also yields the molar entropies: its statement table, its
 * registration, its default statements, equations and composition sums. Statements sets the global
 * defaults once, then runs one body with the options, the bounds on T and P, even starting
 * compositions, the wide vapour-fraction bounds and the fixed specifications. The equations are
 * the shared two-phase ones.
 */
#include "flash/props_flash2_entr.h"

// The table and key names must be defined before the two includes below, which build the statement
// rows from them.
#define QV_TABLE EQ_PROPS_FLASH2_ENTR
#define QV_KEYS qv::Flash2Key
#include "frame/statement_rows.h"
#include "flash/props_flash2_entr.def"
#undef QV_TABLE
#undef QV_KEYS

QV_CONTAINER_DEFINITIONS(EQ_PROPS_FLASH2_ENTR, "Model PROPS_FLASH2_ENTR", QV_PROPS_FLASH2_ENTR_MEMBERS)

// As the two-phase flash's, with VALIDPHASES where it is declared and YIN
// fixed at the value it has.
void EQ_PROPS_FLASH2_ENTR::Statements(const qv::Assignments& set) {
  qv::Flash2GlobalDefaults(*this, set);
  set.run([](int) {},
          [&] {
            qv::FlashOptions(*this, set, 9);
            set(14, *VALIDPHASES, "Vapor-Liquid");
            qv::StateBounds(*this, set, 15);
            const SUValue components = ComponentList().v();
            qv::EvenStart(set, 19, X, components);
            qv::EvenStart(set, 20, Y, components);
            qv::EvenStart(set, 21, Z, components);
            set(22, VFR.LOWER(), -1);
            set(23, VFR.UPPER(), 2);
            // Each component's efficiency is fixed at 1 and its residue at 0, so neither is solved
            // for.
            qv::FixEach(set, components, 24, EFF, 1.0);
            for (EQ_StringSetIter c(components); c.More(); c.Next()) set(26, YIN(*c).SPEC(), EQ_SpecType::Fixed);
            qv::FixEach(set, components, 27, RESID, 0.0);
            qv::PolymerOptions(*this, set, 29, 30);
            qv::RigorousForPolymer(*this, set, 31);
          });
}

void EQ_PROPS_FLASH2_ENTR::Equations(qv::EquationWalk& eq) { qv::Flash2Equations(*this, eq); }

double EQ_PROPS_FLASH2_ENTR::Sigma88033216() { return qv::CompositionSum(*this, qv::Deref(Y)); }
double EQ_PROPS_FLASH2_ENTR::Sigma88033528() { return qv::CompositionSum(*this, qv::Deref(X)); }

QV_REFERENCE_INSTANCES(EQ_PROPS_FLASH2_ENTR)
