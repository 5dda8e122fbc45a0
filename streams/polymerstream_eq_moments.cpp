// Statements 405 to 433 (group 83): the polymer mass moments, their ties to
// the property block and the sensor and their definitions from the inlet's
// attributes (the test on POLYMER_IN_STREAM here).
#include "streams/polymerstream.h"

void EQ_POLYMERSTREAM::MassMoments(qv::EquationWalk&) {}
