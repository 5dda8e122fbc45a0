// The free-water flash that also yields the molar entropies of the mixture
// (S), the first liquid (SL1), the free water (SL2) and the vapour (SV).
#pragma once

#include "flash/flash2w_equations.h"

#define QV_PROPS_FLASH2W_ENTR_MEMBERS(M)               \
  QV_FLASH2W_LINKS(M)                                  \
  QV_PROPS_MODE(M)                                     \
  M(MEMBER, EQ_EFFICTYPE, EFFTYPE, "Efficiency type")  \
  QV_FLASH2W_OPTIONS(M)                                \
  QV_FLASH2W_STATE(M)                                  \
  M(MEMBER, EQ_ENTR_MOL, S, nullptr)                   \
  M(MEMBER, EQ_ENTR_MOL_LIQ, SL1, nullptr)             \
  M(MEMBER, EQ_ENTR_MOL_LIQ, SL2, nullptr)             \
  M(MEMBER, EQ_ENTR_MOL_VAP, SV, nullptr)              \
  QV_FLASH2W_PHASES(M)                                 \
  QV_FLASH2W_EQUILIBRIUM(M)                            \
  M(MEMBER, EQ_NOTYPE, DSID_ENTR_VAP, nullptr)         \
  M(MEMBER, EQ_NOTYPE, DSID_ENTR_LIQ1, nullptr)        \
  M(MEMBER, EQ_NOTYPE, DSID_ENTR_WAT, nullptr)         \
  QV_PROPS_POLYMER(M)

class QV_API EQ_PROPS_FLASH2W_ENTR : public qv::Generated<EQ_PROPS_FLASH2W_ENTR, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_FLASH2W_ENTR, QV_PROPS_FLASH2W_ENTR_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
  // The sums of Y, X1, Y again and X2 over the component names, at current
  // values.
  double Sigma88713968();
  double Sigma88714312();
  double Sigma88714728();
  double Sigma88715072();
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_FLASH2W_ENTR)
