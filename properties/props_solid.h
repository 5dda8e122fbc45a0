// The solid property block: molar enthalpy, molar density and molecular
// weight of one solid phase from its T, P and X, by rigorous procedures
// only; PROPMODE is kept and assigned but chooses nothing.
#pragma once

#include "properties/property_block.h"

#define QV_PROPS_SOLID_MEMBERS(M)                \
  QV_PROPS_LINKS(M)                              \
  QV_PROPS_MODE(M)                               \
  QV_PROPS_STATE(M, X)                           \
  M(MEMBER, EQ_ENTH_MOL_SOL, H, nullptr)         \
  M(MEMBER, EQ_DENS_MOL_SOL, RHO, nullptr)       \
  M(MEMBER, EQ_MOLWEIGHT, MW, nullptr)

class QV_API EQ_PROPS_SOLID : public qv::Generated<EQ_PROPS_SOLID, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_SOLID, QV_PROPS_SOLID_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_SOLID)
