// Statements 1 to 69: the ties between the stream and its chosen property or
// flash block while the inlet is free.
#include "streams/polymerstream.h"

void EQ_POLYMERSTREAM::SubModelConnections(qv::EquationWalk&) {}
