// The parameter block of a reaction of kind "Equil": no members of its own;
// such a reaction keeps its data in its union and its class's block.
#pragma once

#include "frame/generated.h"

class QV_API EQ_EQUILRXNPARAM : public qv::Generated<EQ_EQUILRXNPARAM, EQ_GENERICSTRUCTURE> {
  QV_CONTAINER(EQ_EQUILRXNPARAM, QV_NO_MEMBERS)
};
QV_STRUCTURE_REFERENCE_DECLARATIONS(EQ_EQUILRXNPARAM)
