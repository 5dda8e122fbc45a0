// Statements 319 to 404 of group 82, called while DERIVEDATTRIBUTES is
// "Yes" after the derived attributes: the polymer and catalyst mass flows
// and the composite and per-site averages.
#include "streams/polymerstream.h"

void EQ_POLYMERSTREAM::CompositeAttributes(qv::EquationWalk&) {}
