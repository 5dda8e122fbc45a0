// The bubble-point and dew-point blocks: a liquid X and a vapour Y at one T
// and P, related by the equilibrium ratios K (Y = K X per component), with
// one of the two compositions summing to one, and both phases' enthalpies,
// densities and molecular weights by rigorous or local-parameter property
// procedures. The two types are the same model but for the composition that
// sums to one and their call ids: one row each in properties/props_bubdew.def.
#pragma once

#include "properties/property_block.h"

#define QV_PROPS_BUBDEW_MEMBERS(M)                                                  \
  QV_PROPS_LINKS(M)                                                                 \
  M(MEMBER, EQ_PROPERTYMODE, PROPMODE, "Physical property calculation method")      \
  QV_PROPS_STATE(M, X)                                                              \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Y, nullptr, OVER(ComponentList()))          \
  M(MEMBER, EQ_FRACTION, HALF, nullptr)                                             \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL, nullptr)                                           \
  M(MEMBER, EQ_ENTH_MOL_VAP, HV, nullptr)                                           \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL, nullptr)                                         \
  M(MEMBER, EQ_DENS_MOL_VAP, RHOV, nullptr)                                         \
  M(MEMBER, EQ_MOLWEIGHT, MWL, nullptr)                                             \
  M(MEMBER, EQ_MOLWEIGHT, MWV, nullptr)                                             \
  M(ARRAY, EQ_ARRAY_S, EQ_K_VALUE, K, nullptr, OVER(ComponentList()))               \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOML, nullptr)                                       \
  M(MEMBER, EQ_NOTYPE, DSID, nullptr)

#define QV_PROPS_BUBDEW(NAME, SUMMED, SIGMA, IDS)                               \
  class QV_API EQ_##NAME : public qv::Generated<EQ_##NAME, EQ_GENERICMODEL> {  \
    QV_CONTAINER(EQ_##NAME, QV_PROPS_BUBDEW_MEMBERS)                            \
    /* The sum of SUMMED at its current values, in the component set's order. */ \
    double SIGMA();                                                             \
    void Statements(const qv::Assignments& set);                                \
    void Equations(qv::EquationWalk& eq);                                       \
  };                                                                            \
  QV_REFERENCE_DECLARATIONS(EQ_##NAME)
#include "properties/props_bubdew.def"
#undef QV_PROPS_BUBDEW
