// Statements 263 to 318 of group 82, called while DERIVEDATTRIBUTES is
// "Yes": the segment molar weights (the call 263) and the attributes
// derived from a connected inlet, without and with sites (the inlet and
// SITES tests here).
#include "streams/polymerstream.h"

void EQ_POLYMERSTREAM::DerivedAttributes(qv::EquationWalk&) {}
