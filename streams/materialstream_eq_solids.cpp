// Statements 342 to 373: the solid substreams.
#include "streams/materialstream.h"
#include "streams/materialstream_statements.h"

void EQ_MATERIALSTREAM::Solids(qv::EquationWalk&) {}
