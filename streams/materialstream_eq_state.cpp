// Statements 188 to 247: state from the ports, flow direction, molecular weights, flow bases and mixture relations.
#include "streams/materialstream.h"
#include "streams/materialstream_statements.h"

void EQ_MATERIALSTREAM::StateFromPorts(qv::EquationWalk&) {}
void EQ_MATERIALSTREAM::FlowBases(qv::EquationWalk&) {}
void EQ_MATERIALSTREAM::MixtureRelations(qv::EquationWalk&) {}
