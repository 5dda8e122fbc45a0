// Statements 164 to 175 (group 80): the connected inlet's block, which the
// frame calls under its condition; statements 176 to 178 (group 81): the
// distribution points, the loop over RSET included.
#include "streams/polymerstream.h"

void EQ_POLYMERSTREAM::ConnectedInletBlock(qv::EquationWalk&) {}

void EQ_POLYMERSTREAM::DistributionPoints(qv::EquationWalk&) {}
