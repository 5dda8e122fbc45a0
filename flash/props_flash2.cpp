#include "flash/props_flash2.h"

#define QV_FLASH_TABLE EQ_PROPS_FLASH2
#define QV_FLASH_KEYS qv::Flash2Key
#include "flash/flash_rows.h"
#include "flash/props_flash2.def"
#undef QV_FLASH_TABLE
#undef QV_FLASH_KEYS

QV_CONTAINER_DEFINITIONS(EQ_PROPS_FLASH2, "Model PROPS_FLASH2", QV_PROPS_FLASH2_MEMBERS)

void EQ_PROPS_FLASH2::Statements(const qv::Assignments& set) {
  qv::Flash2GlobalDefaults(*this, set);
  set.run([](int) {},
          [&] {
            set(9, *PROPMODE, GLOBALPROPMODE.LinkedParameter().v());
            set(10, *EFFTYPE, "Vaporization");
            set(11, *FLASHBASIS, GLOBALFLASHBASIS.LinkedParameter().v());
            set(12, *PROPDAMPING, GLOBALPROPDAMPING.LinkedParameter().v());
            set(13, *FLASHSMOOTHTOL, GLOBALFLASHSMOOTHTOL.LinkedParameter().v());
            set(14, T.LOWER(), T_MIN.LinkedParameter().v());
            set(15, T.UPPER(), T_MAX.LinkedParameter().v());
            set(16, P.LOWER(), P_MIN.LinkedParameter().v());
            set(17, P.UPPER(), P_MAX.LinkedParameter().v());
            const SUValue components = ComponentList().v();
            const auto each = [&](auto statement) {
              for (EQ_StringSetIter c(components); c.More(); c.Next()) statement(*c, components.SetSize());
            };
            each([&](const char* c, int n) { set(18, X(c), 1.0 / n); });
            each([&](const char* c, int n) { set(19, Y(c), 1.0 / n); });
            each([&](const char* c, int n) { set(20, Z(c), 1.0 / n); });
            set(21, VFR.LOWER(), -1);
            set(22, VFR.UPPER(), 2);
            each([&](const char* c, int) { set(23, EFF(c).SPEC(), EQ_SpecType::Fixed); });
            each([&](const char* c, int) { set(24, EFF(c), 1.0); });
            each([&](const char* c, int n) { set(25, YIN(c), 1.0 / n); });
            each([&](const char* c, int) { set(26, RESID(c).SPEC(), EQ_SpecType::Fixed); });
            each([&](const char* c, int) { set(27, RESID(c), 0.0); });
            set(28, *POLYMERPROP, "No");
            set(29, *SEGMENTS, EQ_SetValue(ComponentList().Options()("SEGMENTS").v()));
            set(30, *VALIDPHASES, "Vapor-Liquid");
            if (SUValue::CompareCI((*POLYMERPROP).v(), "Yes") == 0) set(31, *PROPMODE, "Rigorous");
          });
}

void EQ_PROPS_FLASH2::Equations(qv::EquationWalk& eq) {
  qv::FlashEmitter e(eq, ComponentList());
  qv::Flash2Tree<EQ_PROPS_FLASH2>::Emit(e, qv::ViewOf(*this));
}

namespace {
double SumOver(const SUValue& components, qv::Composition& fractions) {
  double sum = 0.0;
  for (EQ_StringSetIter c(components); c.More(); c.Next()) sum = fractions(*c).v() + sum;
  return sum;
}
}  // namespace

double EQ_PROPS_FLASH2::Sigma87866224() { return SumOver(ComponentList().v(), Y); }
double EQ_PROPS_FLASH2::Sigma87866536() { return SumOver(ComponentList().v(), X); }

QV_REFERENCE_INSTANCES(EQ_PROPS_FLASH2)
template class EQ_ARRAY_I<EQ_PROPS_FLASH2, EQ_PROPS_FLASH2>;
