// Statement 341: the stream's vapour fraction from its active sensor.
#include "streams/materialstream.h"
#include "streams/materialstream_statements.h"

void EQ_MATERIALSTREAM::SensorVapourFraction(qv::EquationWalk&) {}
