// Statements 70 to 101: the outlet after the inlet (normal, torn or cut), the
// stream's state from the outlet, the molar weights and the mass density.
#include "streams/polymerstream.h"
#include "streams/polymerstream_calls.h"

void EQ_POLYMERSTREAM::InletToOutlet(qv::EquationWalk&) {}

void EQ_POLYMERSTREAM::OutletState(qv::EquationWalk&) {}
