// The three-phase flash: splits a feed of composition Z and enthalpy H at T
// and P into a vapour (Y) and two liquids (X1, X2), told apart by density or
// by key components, by equilibrium equations with rigorous or
// local-parameter properties and an optional liquid-liquid stability check,
// or by one three-phase flash procedure.
#pragma once

#include "flash/flash3_equations.h"

#define QV_PROPS_FLASH3_MEMBERS(M)                     \
  QV_FLASH3_LINKS(M)                                   \
  QV_PROPS_MODE(M)                                     \
  M(MEMBER, EQ_EFFICTYPE, EFFTYPE, "Efficiency type")  \
  QV_FLASH2W_OPTIONS(M)                                \
  QV_FLASH3_KEYS(M)                                    \
  QV_FLASH2W_STATE(M)                                  \
  QV_FLASH2W_PHASES(M)                                 \
  QV_FLASH3_EQUILIBRIUM(M)                             \
  QV_PROPS_POLYMER(M)

class QV_API EQ_PROPS_FLASH3 : public qv::Generated<EQ_PROPS_FLASH3, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_FLASH3, QV_PROPS_FLASH3_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
  // The sums of Y, X1, Y again and X2 over the component names, at current
  // values.
  double Sigma88137232();
  double Sigma88137576();
  double Sigma88137992();
  double Sigma88138336();
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_FLASH3)
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_PROPS_FLASH3, EQ_PROPS_FLASH3>)
