#include "properties/props_liquid_ext.h"

QV_CONTAINER_DEFINITIONS(EQ_PROPS_LIQUID_EXT, "Model PROPS_LIQUID_EXT", QV_PROPS_LIQUID_EXT_MEMBERS)

// The holder's X is given start values over this block's component set.
void EQ_PROPS_LIQUID_EXT::Statements(const qv::Assignments& set) {
  qv::PolymerBlockStatements(*this, set, *X);
}

// The liquid block's calls, on the references.
void EQ_PROPS_LIQUID_EXT::Equations(qv::EquationWalk& eq) {
  const qv::PropertyCallSites sites(eq, &PROPMODE, &POLYMERPROP, ComponentList(), &SEGMENTS);
#define QV_LIQUID_ID(own, external_state) external_state
#include "properties/props_liquid.def"
#undef QV_LIQUID_ID
}

QV_REFERENCE_INSTANCES(EQ_PROPS_LIQUID_EXT)
