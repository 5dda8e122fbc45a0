// Statements 1 to 143: the ties between the stream and its chosen property or flash block.
#include "streams/materialstream.h"
#include "streams/materialstream_statements.h"

void EQ_MATERIALSTREAM::BlockConnections(qv::EquationWalk&) {}
