/*
 * Writes the vapour entropy calls of props_vap_entr.def; the call sites get PROPMODE, but no
 * polymer option or segments.
 */
#include "properties/props_vap_entr.h"

QV_CONTAINER_DEFINITIONS(EQ_PROPS_VAP_ENTR, "Model PROPS_VAP_ENTR", QV_PROPS_VAP_ENTR_MEMBERS)

void EQ_PROPS_VAP_ENTR::Equations(qv::EquationWalk& eq) {
  const qv::PropertyCallSites sites(eq, &PROPMODE, nullptr, ComponentList(), nullptr);
#include "properties/props_vap_entr.def"
}

QV_REFERENCE_INSTANCES(EQ_PROPS_VAP_ENTR)
