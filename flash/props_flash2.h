// The two-phase flash: splits a feed of composition Z and enthalpy H at T and
// P into a vapour (Y) and a liquid (X), by equilibrium equations with
// rigorous or local-parameter properties, or by one flash procedure.
#pragma once

#include "flash/flash2_equations.h"

#define QV_PROPS_FLASH2_MEMBERS(M)                     \
  QV_FLASH2_LINKS(M)                                   \
  QV_PROPS_MODE(M)                                     \
  M(MEMBER, EQ_EFFICTYPE, EFFTYPE, "Efficiency type")  \
  QV_FLASH2_OPTIONS(M)                                 \
  QV_FLASH2_STATE(M)                                   \
  QV_FLASH2_EQUILIBRIUM(M)                             \
  QV_FLASH2_FACTORS(M)                                 \
  QV_PROPS_POLYMER(M)                                  \
  M(MEMBER, EQ_STRINGPARAMETER, VALIDPHASES, nullptr)

class QV_API EQ_PROPS_FLASH2 : public qv::Generated<EQ_PROPS_FLASH2, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_FLASH2, QV_PROPS_FLASH2_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
  // The sums of Y and of X over the component names, at current values.
  double Sigma87866224();
  double Sigma87866536();
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_FLASH2)
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_PROPS_FLASH2, EQ_PROPS_FLASH2>)
