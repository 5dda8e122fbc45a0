// The liquid property block with entropy: the liquid block's properties and
// the molar entropy S of the liquid, with an entropy parameter set of its own
// for the local-parameter procedures.
#pragma once

#include "properties/property_block.h"

#define QV_PROPS_LIQ_ENTR_MEMBERS(M)             \
  QV_PROPS_LINKS(M)                              \
  QV_PROPS_MODE(M)                               \
  QV_PROPS_STATE(M, X)                           \
  M(MEMBER, EQ_ENTH_MOL_LIQ, H, nullptr)         \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHO, nullptr)       \
  M(MEMBER, EQ_MOLWEIGHT, MW, nullptr)           \
  M(MEMBER, EQ_ENTR_MOL_LIQ, S, nullptr)         \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOM, nullptr)     \
  M(MEMBER, EQ_NOTYPE, DSID, nullptr)            \
  M(MEMBER, EQ_NOTYPE, DSID_ENTR, nullptr)       \
  QV_PROPS_POLYMER(M)

class QV_API EQ_PROPS_LIQ_ENTR : public qv::Generated<EQ_PROPS_LIQ_ENTR, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_LIQ_ENTR, QV_PROPS_LIQ_ENTR_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_LIQ_ENTR)
