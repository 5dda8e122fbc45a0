/*
 * Defines the rate block. Statements gives IRXNCFGMODEL one element, sets solid catalysis to "No"
 * by default, and names the block's reaction set to both held models. Equations hands everything
 * else to the shared rate-block equations.
 */
#include "reactions/vexrxnrate.h"

#include "reactions/rate_block.h"

QV_CONTAINER_DEFINITIONS(EQ_VEXRXNRATE, "Model VEXRXNRATE", QV_VEXRXNRATE_MEMBERS)

namespace {

// These are this block's call ids; the custom block passes false as the last field where this one
// passes true.
constexpr qv::RateBlockCalls kCalls{87482144, 87486536, 87487448, true};

}  // namespace

// Points both held models at the block's reaction set.
void EQ_VEXRXNRATE::Statements(const qv::Assignments& set) {
  set.run([&](int pass) { set.indexSet(1, EQ_IRXNCFGMODEL_SET1, qv::OneConfiguration(), pass); },
          [&] {
            set(2, SOLIDCATALYSTPRESENT, "No");
            qv::NameTheSet(set, 3, *this, IRXNCFGMODEL, IRXNMODEL);
          });
}

void EQ_VEXRXNRATE::Equations(qv::EquationWalk& eq) {
  qv::RateBlockEquations(
      *this, eq, kCalls, [&]() -> EQ_VEXRXNCFGMODEL& { return IRXNCFGMODEL(1); },
      [&]() -> EQ_VEXRXNMODEL& { return IRXNMODEL; });
}

QV_REFERENCE_INSTANCES(EQ_VEXRXNRATE)
