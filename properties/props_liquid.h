// The liquid property block: molar enthalpy, molar and mass density and
// molecular weight of one liquid phase from its T, P and X, by rigorous,
// polymer-segment or local-parameter property procedures.
#pragma once

#include "properties/property_block.h"

// The outputs and the local parameter set, also of the block with external
// state.
#define QV_PROPS_LIQUID_OUTPUTS(M)               \
  M(MEMBER, EQ_ENTH_MOL_LIQ, H, nullptr)         \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHO, nullptr)       \
  M(MEMBER, EQ_MOLWEIGHT, MW, nullptr)           \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOM, nullptr)     \
  M(MEMBER, EQ_NOTYPE, DSID, nullptr)

#define QV_PROPS_LIQUID_MEMBERS(M)               \
  QV_PROPS_LINKS(M)                              \
  QV_PROPS_MODE(M)                               \
  QV_PROPS_STATE(M, X)                           \
  QV_PROPS_LIQUID_OUTPUTS(M)                     \
  QV_PROPS_POLYMER(M)

class QV_API EQ_PROPS_LIQUID : public qv::Generated<EQ_PROPS_LIQUID, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_LIQUID, QV_PROPS_LIQUID_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_LIQUID)
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_PROPS_LIQUID, EQ_PROPS_LIQUID>)
