// The vapour property block with entropy: the vapour block, and the molar
// entropy S of the vapour in one group after the vapour block's, always by
// the conventional procedures (the polymer option is not consulted).
#pragma once

#include "properties/props_vapor.h"

#define QV_PROPS_VAP_ENTR_MEMBERS(M)             \
  M(MEMBER, EQ_ENTR_MOL_VAP, S, nullptr)         \
  M(MEMBER, EQ_NOTYPE, DSID_ENTR, nullptr)

class QV_API EQ_PROPS_VAP_ENTR : public qv::Generated<EQ_PROPS_VAP_ENTR, EQ_PROPS_VAPOR> {
  QV_CONTAINER(EQ_PROPS_VAP_ENTR, QV_PROPS_VAP_ENTR_MEMBERS)
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_VAP_ENTR)
