// A model that owns a liquid's T, P and X and holds the liquid block with
// external state as LIQ, which reaches them by name.
#pragma once

#include "properties/props_liquid_ext.h"

#define QV_LIQUID_HOLDER_MEMBERS(M)                                         \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                     \
  M(MEMBER, EQ_PRESSURE, P, nullptr)                                        \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X, nullptr, OVER(ComponentList())) \
  M(MEMBER, EQ_PROPS_LIQUID_EXT, LIQ, nullptr)

class LiquidHolder : public qv::Generated<LiquidHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(LiquidHolder, QV_LIQUID_HOLDER_MEMBERS)
};
