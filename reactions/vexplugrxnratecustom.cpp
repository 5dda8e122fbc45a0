/*
 * Sends the custom block through the same plug-rate-block routines as the plain block. Its
 * replaceable arrays are reached by dereference and typed as the base models, so any plugged
 * derivative fits. Its set list puts the two model arrays' sets first, and its statements flag is
 * true where the plain block passes false.
 */
#include "reactions/vexplugrxnratecustom.h"

#include "reactions/plug_rate_block.h"

QV_CONTAINER_DEFINITIONS(EQ_VEXPLUGRXNRATECUSTOM, "Model VEXPLUGRXNRATECUSTOM", QV_VEXPLUGRXNRATECUSTOM_MEMBERS)

namespace {

constexpr qv::PlugRateBlockList kCustomPlugFlowList{87456008, 87457416, 87458304, false};

}  // namespace

void EQ_VEXPLUGRXNRATECUSTOM::Statements(const qv::Assignments& set) {
  qv::PlugRateBlockStatements(
      *this, set,
      {&EQ_IRXNCFGMODEL_SET1, &EQ_IRXNMODEL_SET1, &EQ_T_SET1, &EQ_P_SET1, &EQ_Z_SET2, &EQ_RHO_SET1, &EQ_RATE_SET2,
       &EQ_QRXNCORR_SET1},
      true, [&](int i) -> EQ_VEXRXNBASECFGMODEL& { return (*IRXNCFGMODEL)(i); },
      [&](int i) -> EQ_VEXRXNBASEMODEL& { return (*IRXNMODEL)(i); });
}

void EQ_VEXPLUGRXNRATECUSTOM::Equations(qv::EquationWalk& eq) {
  // As in the plain block, only configuration model 1 takes part in the equations.
  qv::PlugRateBlockEquations(
      *this, eq, kCustomPlugFlowList, [&]() -> EQ_VEXRXNBASECFGMODEL& { return (*IRXNCFGMODEL)(1); },
      [&](int i) -> EQ_VEXRXNBASEMODEL& { return (*IRXNMODEL)(i); });
}

QV_REFERENCE_INSTANCES(EQ_VEXPLUGRXNRATECUSTOM)
