// Statements 102 to 163 (group 79): the specified-flow block of a free or
// cut inlet. The frame calls it under its condition.
#include "streams/polymerstream.h"

void EQ_POLYMERSTREAM::SpecifiedFlowBlock(qv::EquationWalk&) {}
