#include "reactions/vexrxncontainer.h"

QV_CONTAINER_DEFINITIONS(EQ_VEXRXNCONTAINER, "Model VEXRXNCONTAINER", QV_VEXRXNCONTAINER_MEMBERS)

// One configuration model per number from 1 to IMAXCFGS; none for 0 (the
// parameter's start) or below.
void EQ_VEXRXNCONTAINER::Statements(const qv::Assignments& set) {
  set.run([&](int pass) { set.indexSet(1, EQ_IRXNCFGMODEL_SET1, qv::IntRange(1, IMAXCFGS.v()), pass); }, [] {});
}

QV_REFERENCE_INSTANCES(EQ_VEXRXNCONTAINER)
