#include "flash/props_flash2.h"
#include "frame/evaluation.h"

#define QV_FLASH_TABLE EQ_PROPS_FLASH2
#define QV_FLASH_KEYS qv::Flash2Key
#define QV_FLASH2_ID(OWN, EXTERNAL_STATE) OWN
#include "flash/flash_rows.h"
#include "flash/props_flash2.def"
#undef QV_FLASH_TABLE
#undef QV_FLASH_KEYS
#undef QV_FLASH2_ID

QV_CONTAINER_DEFINITIONS(EQ_PROPS_FLASH2, "Model PROPS_FLASH2", QV_PROPS_FLASH2_MEMBERS)

void EQ_PROPS_FLASH2::Statements(const qv::Assignments& set) {
  qv::Flash2GlobalDefaults(*this, set);
  set.run([](int) {},
          [&] {
            qv::Flash2Options(*this, set);
            qv::Flash2Bounds(*this, set, 14);
            const SUValue components = ComponentList().v();
            qv::EvenFractions(set, components, 18, X);
            qv::EvenFractions(set, components, 19, Y);
            qv::EvenFractions(set, components, 20, Z);
            set(21, VFR.LOWER(), -1);
            set(22, VFR.UPPER(), 2);
            qv::FixEach(set, components, 23, EFF, 1.0);
            qv::EvenFractions(set, components, 25, YIN);
            qv::FixEach(set, components, 26, RESID, 0.0);
            qv::Flash2Polymer(*this, set, 28, 29);
            set(30, *VALIDPHASES, "Vapor-Liquid");
            qv::Flash2RigorousForPolymer(*this, set, 31);
          });
}

void EQ_PROPS_FLASH2::Equations(qv::EquationWalk& eq) {
  qv::FlashEmitter e(eq, ComponentList());
  qv::Flash2Tree<EQ_PROPS_FLASH2>::Emit(e, qv::ViewOf(*this));
}

double EQ_PROPS_FLASH2::Sigma87866224() {
  return qv::SumOver(ComponentList().v(), [&](const char* c) { return Y(c).v(); });
}
double EQ_PROPS_FLASH2::Sigma87866536() {
  return qv::SumOver(ComponentList().v(), [&](const char* c) { return X(c).v(); });
}

QV_REFERENCE_INSTANCES(EQ_PROPS_FLASH2)
template class EQ_ARRAY_I<EQ_PROPS_FLASH2, EQ_PROPS_FLASH2>;
