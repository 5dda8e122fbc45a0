// The free-water flash: splits a feed of composition Z and enthalpy H at T
// and P into a vapour (Y), a first liquid (X1) and a free-water liquid (X2)
// that holds the water component alone, by equilibrium equations with
// rigorous or local-parameter properties, or by one three-phase flash
// procedure.
#pragma once

#include "flash/flash2w_equations.h"

#define QV_PROPS_FLASH2W_MEMBERS(M)                    \
  QV_FLASH2W_LINKS(M)                                  \
  QV_PROPS_MODE(M)                                     \
  M(MEMBER, EQ_EFFICTYPE, EFFTYPE, "Efficiency type")  \
  QV_FLASH2W_OPTIONS(M)                                \
  QV_FLASH2W_STATE(M)                                  \
  QV_FLASH2W_PHASES(M)                                 \
  QV_FLASH2W_EQUILIBRIUM(M)                            \
  QV_PROPS_POLYMER(M)

class QV_API EQ_PROPS_FLASH2W : public qv::Generated<EQ_PROPS_FLASH2W, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_FLASH2W, QV_PROPS_FLASH2W_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
  // The sums of Y, X1, Y again and X2 over the component names, at current
  // values.
  double Sigma88520104();
  double Sigma88520448();
  double Sigma88520864();
  double Sigma88521208();
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_FLASH2W)
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_PROPS_FLASH2W, EQ_PROPS_FLASH2W>)
