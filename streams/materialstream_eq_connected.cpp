// Statements 308 to 340: flows of a connected inlet and the reverse-flow outlet's composition.
#include "streams/materialstream.h"
#include "streams/materialstream_statements.h"

void EQ_MATERIALSTREAM::ConnectedInletFlows(qv::EquationWalk&) {}
void EQ_MATERIALSTREAM::ReverseOutletComposition(qv::EquationWalk&) {}
