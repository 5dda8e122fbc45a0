// Statements 144 to 187: the outlet whole from the inlet, pass-through, tear and the inlet-outlet differences.
#include "streams/materialstream.h"
#include "streams/materialstream_statements.h"

void EQ_MATERIALSTREAM::OutletEqualsInlet(qv::EquationWalk&) {}
void EQ_MATERIALSTREAM::PassThrough(qv::EquationWalk&) {}
