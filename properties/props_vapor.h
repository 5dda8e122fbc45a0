// The vapour property block: molar enthalpy, molar density and molecular
// weight of one vapour phase from its T, P and Y; the molecular weight always
// by the rigorous procedure, in a group of its own.
#pragma once

#include "properties/property_block.h"

#define QV_PROPS_VAPOR_MEMBERS(M)                \
  QV_PROPS_LINKS(M)                              \
  QV_PROPS_MODE(M)                               \
  QV_PROPS_STATE(M, Y)                           \
  M(MEMBER, EQ_ENTH_MOL_VAP, H, nullptr)         \
  M(MEMBER, EQ_DENS_MOL_VAP, RHO, nullptr)       \
  M(MEMBER, EQ_MOLWEIGHT, MW, nullptr)           \
  M(MEMBER, EQ_NOTYPE, DSID, nullptr)            \
  QV_PROPS_POLYMER(M)

class QV_API EQ_PROPS_VAPOR : public qv::Generated<EQ_PROPS_VAPOR, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_VAPOR, QV_PROPS_VAPOR_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_VAPOR)
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_PROPS_VAPOR, EQ_PROPS_VAPOR>)
