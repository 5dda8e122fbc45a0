/*
 * Passes the plug-flow block's statements and equations to the shared plug-rate-block routines,
 * giving them its own index sets and accessors for its configuration model and per-point reaction
 * models.
 */
#include "reactions/vexplugrxnrate.h"

#include "reactions/plug_rate_block.h"

QV_CONTAINER_DEFINITIONS(EQ_VEXPLUGRXNRATE, "Model VEXPLUGRXNRATE", QV_VEXPLUGRXNRATE_MEMBERS)

namespace {

// The final flag is true here and false in the custom block.
constexpr qv::PlugRateBlockList kPlugFlowList{87423088, 87427656, 87428544, true};

}  // namespace

void EQ_VEXPLUGRXNRATE::Statements(const qv::Assignments& set) {
  qv::PlugRateBlockStatements(
      *this, set,
      {&EQ_T_SET1, &EQ_P_SET1, &EQ_Z_SET2, &EQ_RHO_SET1, &EQ_RATE_SET2, &EQ_QRXNCORR_SET1, &EQ_IRXNCFGMODEL_SET1,
       &EQ_IRXNMODEL_SET1},
      false, [&](int i) -> EQ_VEXRXNCFGMODEL& { return IRXNCFGMODEL(i); },
      [&](int i) -> EQ_VEXRXNMODEL& { return IRXNMODEL(i); });
}

void EQ_VEXPLUGRXNRATE::Equations(qv::EquationWalk& eq) {
  // Equations use only configuration model 1, while reaction models are looked up by point index.
  qv::PlugRateBlockEquations(
      *this, eq, kPlugFlowList, [&]() -> EQ_VEXRXNCFGMODEL& { return IRXNCFGMODEL(1); },
      [&](int i) -> EQ_VEXRXNMODEL& { return IRXNMODEL(i); });
}

QV_REFERENCE_INSTANCES(EQ_VEXPLUGRXNRATE)
