/*
 * Defines the liquid block's statements on X and equations from props_liquid.def, and instantiates
 * its array and the external composition type.
 */
#include "properties/props_liquid.h"

QV_CONTAINER_DEFINITIONS(EQ_PROPS_LIQUID, "Model PROPS_LIQUID", QV_PROPS_LIQUID_MEMBERS)

void EQ_PROPS_LIQUID::Statements(const qv::Assignments& set) {
  qv::PolymerBlockStatements(*this, set, *X);
}

void EQ_PROPS_LIQUID::Equations(qv::EquationWalk& eq) {
  const qv::PropertyCallSites sites(eq, &PROPMODE, &POLYMERPROP, ComponentList(), &SEGMENTS);
// The def is shared with the external-state block, and each row names both ids; this block keeps
// its own.
#define QV_LIQUID_ID(own, external_state) own
#include "properties/props_liquid.def"
#undef QV_LIQUID_ID
}

QV_REFERENCE_INSTANCES(EQ_PROPS_LIQUID)
template class EQ_ARRAY_I<EQ_PROPS_LIQUID, EQ_PROPS_LIQUID>;
template class EQ_External<qv::Composition>;
