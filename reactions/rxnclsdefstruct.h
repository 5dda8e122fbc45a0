// The reaction-class definition: the kinetic class of a reaction or of a
// class of reactions, the base of the per-reaction and per-class unions.
#pragma once

#include "reactions/vexrxnattrdef.h"
#include "types/parameter_types.h"

#define QV_RXNCLSDEFSTRUCT_MEMBERS(M) M(MEMBER, EQ_RXNCLASSDEF_RXNCLSDEFSTRUCT, RXNCLASS, nullptr)

class QV_API EQ_RXNCLSDEFSTRUCT : public qv::Generated<EQ_RXNCLSDEFSTRUCT, EQ_VEXRXNATTRDEF> {
  QV_CONTAINER(EQ_RXNCLSDEFSTRUCT, QV_RXNCLSDEFSTRUCT_MEMBERS)
};
QV_STRUCTURE_REFERENCE_DECLARATIONS(EQ_RXNCLSDEFSTRUCT)
