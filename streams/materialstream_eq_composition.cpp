// Statements 248 to 307: component flows of the specified bases, composition bases and concentrations.
#include "streams/materialstream.h"
#include "streams/materialstream_statements.h"

void EQ_MATERIALSTREAM::BasisComponentFlows(qv::EquationWalk&) {}
void EQ_MATERIALSTREAM::CompositionBases(qv::EquationWalk&) {}
void EQ_MATERIALSTREAM::Concentrations(qv::EquationWalk&) {}
