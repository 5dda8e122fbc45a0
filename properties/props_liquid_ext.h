// The liquid property block for a holder that owns the liquid's state: T, P
// and X are references to the holder's properties of those names, read and
// bounded through them; everything else is the liquid block's.
#pragma once

#include "properties/props_liquid.h"

#define QV_PROPS_LIQUID_EXT_MEMBERS(M)           \
  QV_PROPS_LINKS(M)                              \
  M(EXTERNAL, EQ_PRESSURE, P, nullptr)           \
  M(EXTERNAL, EQ_TEMPERATURE, T, nullptr)        \
  M(EXTERNAL, qv::Composition, X, nullptr)       \
  QV_PROPS_MODE(M)                               \
  QV_PROPS_LIQUID_OUTPUTS(M)                     \
  QV_PROPS_POLYMER(M)

class QV_API EQ_PROPS_LIQUID_EXT : public qv::Generated<EQ_PROPS_LIQUID_EXT, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_LIQUID_EXT, QV_PROPS_LIQUID_EXT_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_LIQUID_EXT)
