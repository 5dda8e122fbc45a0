/*
 * Defines the solid block's statements, on X with no extra step, and its equations from
 * props_solid.def.
 */
#include "properties/props_solid.h"

QV_CONTAINER_DEFINITIONS(EQ_PROPS_SOLID, "Model PROPS_SOLID", QV_PROPS_SOLID_MEMBERS)

void EQ_PROPS_SOLID::Statements(const qv::Assignments& set) {
  qv::PropertyStatements(*this, set, *X, [] {});
}

void EQ_PROPS_SOLID::Equations(qv::EquationWalk& eq) {
  // No PROPMODE, polymer option or segments are passed to the call sites.
  const qv::PropertyCallSites sites(eq, nullptr, nullptr, ComponentList(), nullptr);
#include "properties/props_solid.def"
}

QV_REFERENCE_INSTANCES(EQ_PROPS_SOLID)
template class EQ_ARRAY_I<EQ_PROPS_SOLID, EQ_PROPS_SOLID>;
