// Group 82's attribute statements that the frame (PolymerAttributes) calls:
// 179 to 198, the catalyst of a stream without polymer (called when it
// carries catalyst and has sites); 199 to 205, the pass-through from inlet
// to outlet (205's DISTRIBUTION test here); 206 to 213, the zeroed
// attributes of a connected inlet (the tests on SITES and ISMATCHED here);
// 214 to 262, the attributes of a free inlet (the call 214 and the test on
// SITES here).
#include "streams/polymerstream.h"

void EQ_POLYMERSTREAM::CatalystAttributes(qv::EquationWalk&) {}

void EQ_POLYMERSTREAM::PassThroughAttributes(qv::EquationWalk&) {}

void EQ_POLYMERSTREAM::ZeroUnmatchedAttributes(qv::EquationWalk&) {}

void EQ_POLYMERSTREAM::UnconnectedInletAttributes(qv::EquationWalk&) {}
