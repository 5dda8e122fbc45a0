// The three-phase flash that also yields the molar entropies of the mixture
// (S), the two liquids (SL1, SL2) and the vapour (SV).
#pragma once

#include "flash/flash3_equations.h"

#define QV_PROPS_FLASH3_ENTR_MEMBERS(M)                \
  QV_FLASH3_LINKS(M)                                   \
  QV_PROPS_MODE(M)                                     \
  M(MEMBER, EQ_EFFICTYPE, EFFTYPE, "Efficiency type")  \
  QV_FLASH2W_OPTIONS(M)                                \
  QV_FLASH3_KEYS(M)                                    \
  QV_FLASH2W_STATE(M)                                  \
  M(MEMBER, EQ_ENTR_MOL, S, nullptr)                   \
  M(MEMBER, EQ_ENTR_MOL_LIQ, SL1, nullptr)             \
  M(MEMBER, EQ_ENTR_MOL_LIQ, SL2, nullptr)             \
  M(MEMBER, EQ_ENTR_MOL_VAP, SV, nullptr)              \
  QV_FLASH2W_PHASES(M)                                 \
  QV_FLASH3_EQUILIBRIUM(M)                             \
  M(MEMBER, EQ_NOTYPE, DSID_ENTR_VAP, nullptr)         \
  M(MEMBER, EQ_NOTYPE, DSID_ENTR_LIQ1, nullptr)        \
  M(MEMBER, EQ_NOTYPE, DSID_ENTR_LIQ2, nullptr)        \
  QV_PROPS_POLYMER(M)

class QV_API EQ_PROPS_FLASH3_ENTR : public qv::Generated<EQ_PROPS_FLASH3_ENTR, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_FLASH3_ENTR, QV_PROPS_FLASH3_ENTR_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
  // The sums of Y, X1, Y again and X2 over the component names, at current
  // values.
  double Sigma88377320();
  double Sigma88377664();
  double Sigma88378080();
  double Sigma88378424();
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_FLASH3_ENTR)
