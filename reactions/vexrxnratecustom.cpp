#include "reactions/vexrxnratecustom.h"

#include "reactions/rate_block.h"

QV_CONTAINER_DEFINITIONS(EQ_VEXRXNRATECUSTOM, "Model VEXRXNRATECUSTOM", QV_VEXRXNRATECUSTOM_MEMBERS)

namespace {

// Its own call ids; the duty correction comes before the reference heats.
constexpr qv::RateBlockCalls kCustomCalls{87506480, 87509744, 87510656, false};

}  // namespace

// Points the plugged models at the block's reaction set; the duty
// correction starts at zero.
void EQ_VEXRXNRATECUSTOM::Statements(const qv::Assignments& set) {
  set.run([&](int pass) { set.indexSet(1, EQ_IRXNCFGMODEL_SET1, qv::OneConfiguration(), pass); },
          [&] {
            set(2, SOLIDCATALYSTPRESENT, "No");
            set(3, QRXNCORR, 0.0);
            qv::NameTheSet(set, 4, *this, *IRXNCFGMODEL, *IRXNMODEL);
          });
}

void EQ_VEXRXNRATECUSTOM::Equations(qv::EquationWalk& eq) {
  qv::RateBlockEquations(
      *this, eq, kCustomCalls, [&]() -> EQ_VEXRXNBASECFGMODEL& { return (*IRXNCFGMODEL)(1); },
      [&]() -> EQ_VEXRXNBASEMODEL& { return *IRXNMODEL; });
}

QV_REFERENCE_INSTANCES(EQ_VEXRXNRATECUSTOM)
