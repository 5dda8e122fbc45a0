/*
 * Defines the vapour block's statements on Y and its equations from props_vapor.def, with
 * PROPMODE, POLYMERPROP and SEGMENTS given to the call sites, and instantiates its array.
 */
#include "properties/props_vapor.h"

QV_CONTAINER_DEFINITIONS(EQ_PROPS_VAPOR, "Model PROPS_VAPOR", QV_PROPS_VAPOR_MEMBERS)

void EQ_PROPS_VAPOR::Statements(const qv::Assignments& set) {
  qv::PolymerBlockStatements(*this, set, *Y);
}

void EQ_PROPS_VAPOR::Equations(qv::EquationWalk& eq) {
  const qv::PropertyCallSites sites(eq, &PROPMODE, &POLYMERPROP, ComponentList(), &SEGMENTS);
#include "properties/props_vapor.def"
}

QV_REFERENCE_INSTANCES(EQ_PROPS_VAPOR)
template class EQ_ARRAY_I<EQ_PROPS_VAPOR, EQ_PROPS_VAPOR>;
