// The custom reactor-facing rate block: the rate block for a reactor whose
// user chooses the configuration and reaction models. Both are replaceable
// members, declared as the base models (an array of base configuration
// models, a base reaction model); the block addresses whatever is plugged
// in, and the equations are the rate block's own (reactions/rate_block.h).
// The defaults carry no equations, so nothing computes the rates until a
// derived reaction model is plugged into IRXNMODEL; that model reaches
// IRXNCFGMODEL by name.
#pragma once

#include "reactions/vexrxnbasecfgmodel.h"
#include "reactions/vexrxnbasemodel.h"

namespace qv {
using BaseConfigurationModels = EQ_ARRAY_I<EQ_VEXRXNBASECFGMODEL, EQ_VEXRXNBASECFGMODEL>;
}  // namespace qv

#define QV_VEXRXNRATECUSTOM_MEMBERS(M)                                                                               \
  M(VIRTUAL_ARRAY, qv::BaseConfigurationModels, IRXNCFGMODEL, nullptr, EQ_INTEGERSET)                                \
  M(VIRTUAL, EQ_VEXRXNBASEMODEL, IRXNMODEL, nullptr)                                                                 \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNBASECFG>, IRXNCFG, nullptr)                                           \
  M(MEMBER, EQ_PHASETYPE_VEXRXNRATECUSTOM, PHASE, nullptr)                                                           \
  M(MEMBER, EQ_TEMPERATURE, T, "Temperature")                                                                        \
  M(MEMBER, EQ_PRESSURE, P, "Pressure")                                                                              \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Z, "Mole fractions in specified phase", OVER(ComponentList()))               \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLWEIGHT, MWS, nullptr, OVER(ComponentList()))                                            \
  M(MEMBER, EQ_DENS_MOL, RHO, "Molar density")                                                                       \
  M(MEMBER, EQ_YESNO, SOLIDCATALYSTPRESENT, "Are solid-catalyzed reactions taking place?")                           \
  M(MEMBER, EQ_FRACTION, BEDVOIDAGE, "Reactor bed voidage")                                                          \
  M(MEMBER, EQ_DENS_MASS, CATDENSITY, "Catalyst mass density")                                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_REACTION, RATE, "Component generation rates per unit phase volume", OVER(ComponentList())) \
  M(ARRAY, EQ_ARRAY_S, EQ_ENTH_MOL, DHRXNREF, "Heat of reaction at reference conditions", OVER((*IRXNCFG).RXNSET))   \
  M(MEMBER, EQ_HEAT_REACT, QRXNCORR, "Heat of reaction correction to duty")

class QV_API EQ_VEXRXNRATECUSTOM : public qv::Generated<EQ_VEXRXNRATECUSTOM, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_VEXRXNRATECUSTOM, QV_VEXRXNRATECUSTOM_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_VEXRXNRATECUSTOM)
