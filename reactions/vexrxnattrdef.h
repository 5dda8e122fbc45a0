// The reaction attribute base: a structure without members, the common base
// of the reaction structures.
#pragma once

#include "frame/generated.h"

class QV_API EQ_VEXRXNATTRDEF : public qv::Generated<EQ_VEXRXNATTRDEF, EQ_GENERICSTRUCTURE> {
  QV_CONTAINER(EQ_VEXRXNATTRDEF, QV_NO_MEMBERS)
};
QV_STRUCTURE_REFERENCE_DECLARATIONS(EQ_VEXRXNATTRDEF)
