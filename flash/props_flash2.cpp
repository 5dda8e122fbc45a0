/*
 * Defines the two-phase flash model, whose statement rows come from props_flash2.def with each
 * row's own call id. Its statements set the global defaults first. They then run a fixed sequence
 * of option, bound, starting-value and fixing steps, each tagged with its statement number.
 */
#include "flash/props_flash2.h"

#define QV_TABLE EQ_PROPS_FLASH2
#define QV_KEYS qv::Flash2Key
#define QV_FLASH2_ID(OWN, EXTERNAL_STATE) OWN
#include "frame/statement_rows.h"
#include "flash/props_flash2.def"
#undef QV_TABLE
#undef QV_KEYS
#undef QV_FLASH2_ID

QV_CONTAINER_DEFINITIONS(EQ_PROPS_FLASH2, "Model PROPS_FLASH2", QV_PROPS_FLASH2_MEMBERS)

void EQ_PROPS_FLASH2::Statements(const qv::Assignments& set) {
  qv::Flash2GlobalDefaults(*this, set);
  // The first callback ignores its number and does nothing, so all the work is in the second.
  set.run([](int) {},
          [&] {
            qv::FlashOptions(*this, set, 9);
            qv::StateBounds(*this, set, 14);
            // Read once and shared by every per-component step below.
            const SUValue components = ComponentList().v();
            qv::EvenStart(set, 18, X, components);
            qv::EvenStart(set, 19, Y, components);
            qv::EvenStart(set, 20, Z, components);
            set(21, VFR.LOWER(), -1);
            set(22, VFR.UPPER(), 2);
            qv::FixEach(set, components, 23, EFF, 1.0);
            qv::EvenStart(set, 25, YIN, components);
            qv::FixEach(set, components, 26, RESID, 0.0);
            qv::PolymerOptions(*this, set, 28, 29);
            set(30, *VALIDPHASES, "Vapor-Liquid");
            qv::RigorousForPolymer(*this, set, 31);
          });
}

void EQ_PROPS_FLASH2::Equations(qv::EquationWalk& eq) { qv::Flash2Equations(*this, eq); }

// Both sums apply the shared composition sum to the dereferenced Y or X array.
double EQ_PROPS_FLASH2::Sigma87866224() { return qv::CompositionSum(*this, qv::Deref(Y)); }
double EQ_PROPS_FLASH2::Sigma87866536() { return qv::CompositionSum(*this, qv::Deref(X)); }

QV_REFERENCE_INSTANCES(EQ_PROPS_FLASH2)
template class EQ_ARRAY_I<EQ_PROPS_FLASH2, EQ_PROPS_FLASH2>;
