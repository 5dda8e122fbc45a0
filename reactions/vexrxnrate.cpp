#include "reactions/vexrxnrate.h"

#include "reactions/rate_block.h"

QV_CONTAINER_DEFINITIONS(EQ_VEXRXNRATE, "Model VEXRXNRATE", QV_VEXRXNRATE_MEMBERS)

namespace {

// The one configuration model, {1}.
EQ_IntSetValue One() { return EQ_IntSetValue("1\""); }

constexpr qv::RateBlockCalls kCalls{87482144, 87486536, 87487448, true};

}  // namespace

// Points both held models at the block's reaction set. The loop runs over
// the literal {1}, not over the index set.
void EQ_VEXRXNRATE::Statements(const qv::Assignments& set) {
  set.run([&](int pass) { set.indexSet(1, EQ_IRXNCFGMODEL_SET1, One(), pass); },
          [&] {
            set(2, SOLIDCATALYSTPRESENT, "No");
            const EQ_IntSetValue one = One();
            for (EQ_IntegerSetIter i(one.Set()); i.More(); i.Next()) set(3, IRXNCFGMODEL(*i).IRXNCFG, IRXNCFG.v());
            set(4, IRXNMODEL.IRXNCFG, IRXNCFG.v());
          });
}

void EQ_VEXRXNRATE::Equations(qv::EquationWalk& eq) {
  qv::RateBlockEquations(
      *this, eq, kCalls, [&]() -> EQ_VEXRXNCFGMODEL& { return IRXNCFGMODEL(1); },
      [&]() -> EQ_VEXRXNMODEL& { return IRXNMODEL; });
}

QV_REFERENCE_INSTANCES(EQ_VEXRXNRATE)
