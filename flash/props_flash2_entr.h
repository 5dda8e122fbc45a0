// The two-phase flash that also yields the molar entropies of the mixture
// (S), the liquid (SL) and the vapour (SV).
#pragma once

#include "flash/flash2_equations.h"

#define QV_PROPS_FLASH2_ENTR_MEMBERS(M)                \
  QV_FLASH2_LINKS(M)                                   \
  QV_PROPS_MODE(M)                                     \
  M(MEMBER, EQ_EFFICTYPE, EFFTYPE, "Efficiency type")  \
  QV_FLASH2_OPTIONS(M)                                 \
  M(MEMBER, EQ_STRINGPARAMETER, VALIDPHASES, nullptr)  \
  QV_FLASH2_STATE(M)                                   \
  QV_FLASH2_EQUILIBRIUM(M)                             \
  M(MEMBER, EQ_ENTR_MOL, S, nullptr)                   \
  M(MEMBER, EQ_ENTR_MOL_LIQ, SL, nullptr)              \
  M(MEMBER, EQ_ENTR_MOL_VAP, SV, nullptr)              \
  QV_FLASH2_FACTORS(M)                                 \
  M(MEMBER, EQ_NOTYPE, DSID_ENTR_VAP, nullptr)         \
  M(MEMBER, EQ_NOTYPE, DSID_ENTR_LIQ, nullptr)         \
  QV_PROPS_POLYMER(M)

class QV_API EQ_PROPS_FLASH2_ENTR : public qv::Generated<EQ_PROPS_FLASH2_ENTR, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_FLASH2_ENTR, QV_PROPS_FLASH2_ENTR_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
  // The sums of Y and of X over the component names, at current values.
  double Sigma88033216();
  double Sigma88033528();
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_FLASH2_ENTR)
