/*
 * Defines the liquid entropy block's statements, on X, and its equations from props_liq_entr.def,
 * with the mode, polymer option and segments given to the call sites.
 */
#include "properties/props_liq_entr.h"

QV_CONTAINER_DEFINITIONS(EQ_PROPS_LIQ_ENTR, "Model PROPS_LIQ_ENTR", QV_PROPS_LIQ_ENTR_MEMBERS)

void EQ_PROPS_LIQ_ENTR::Statements(const qv::Assignments& set) {
  qv::PolymerBlockStatements(*this, set, *X);
}

void EQ_PROPS_LIQ_ENTR::Equations(qv::EquationWalk& eq) {
  const qv::PropertyCallSites sites(eq, &PROPMODE, &POLYMERPROP, ComponentList(), &SEGMENTS);
#include "properties/props_liq_entr.def"
}

QV_REFERENCE_INSTANCES(EQ_PROPS_LIQ_ENTR)
