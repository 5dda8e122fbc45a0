// Feeds each concentration-conversion model of a reaction model with the
// phase its concentration type names: for every concentration type of the
// reaction set, the conversion model's RHO, Z and MW equal the molar
// density, mole fractions and molar weight of that phase in the reaction
// state. It holds no variable of its own; everything but the reaction set
// is the reaction model's, reached by name.
#pragma once

#include "reactions/mf2conc.h"
#include "reactions/vexrxncfg.h"

namespace qv {
// The reaction state's arrays by active phase (and component).
using PhaseDensities = EQ_ARRAY_S<EQ_DENS_MOL, EQ_DENS_MOL>;
using PhaseMolarWeights = EQ_ARRAY_S<EQ_MOLWEIGHT, EQ_MOLWEIGHT>;
using PhaseCompositions = EQ_ARRAY_SS<EQ_MOLEFRACTION, EQ_MOLEFRACTION>;
// HOLDUP and CATEFF.
using PhaseFractions = EQ_ARRAY_S<EQ_FRACTION, EQ_FRACTION>;
}  // namespace qv

#define QV_CALCCONC_MEMBERS(M)                                                \
  M(EXTERNAL, qv::ConcentrationModels, DRVFORCE, nullptr)                     \
  M(EXTERNAL, EQ_INTEGERPARAMETER, ICFG, nullptr)                             \
  M(EXTERNAL, qv::ConfigurationModels, IRXNCFGMODEL, nullptr)                 \
  M(EXTERNAL, qv::PhaseMolarWeights, MW, nullptr)                             \
  M(EXTERNAL, EQ_PRESSURE, P, nullptr)                                        \
  M(EXTERNAL, qv::PhaseDensities, RHO, nullptr)                               \
  M(EXTERNAL, qv::PhaseCompositions, Z, nullptr)                              \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG>, IRXNCFG, nullptr)

class QV_API EQ_CALCCONC : public qv::Generated<EQ_CALCCONC, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_CALCCONC, QV_CALCCONC_MEMBERS)
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_CALCCONC)
