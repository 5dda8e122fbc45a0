// The custom plug-flow rate block: the plug-flow rate block whose user
// plugs in the configuration model and the per-point reaction models. Both
// are replaceable arrays whose defaults hold the base models; what is
// plugged derives from them. It connects no catalyst data:
// SOLIDCATALYSTPRESENT, BEDVOIDAGE and CATDENSITY are kept for the reactor
// that sets them, and a catalyst-weight reaction reads the plugged
// configuration model's own BEDVOIDAGE and CATDENSITY.
#pragma once

#include "reactions/vexrxnbasecfgmodel.h"
#include "reactions/vexrxnbasemodel.h"
#include "reactions/vexrxncfg.h"

namespace qv {
// The replaceable arrays' declared types.
using BaseConfigurationModels = EQ_ARRAY_I<EQ_VEXRXNBASECFGMODEL, EQ_VEXRXNBASECFGMODEL>;
using BaseReactionModels = EQ_ARRAY_I<EQ_VEXRXNBASEMODEL, EQ_VEXRXNBASEMODEL>;
}  // namespace qv

#define QV_VEXPLUGRXNRATECUSTOM_MEMBERS(M)                                                                      \
  M(VIRTUAL_ARRAY, qv::BaseConfigurationModels, IRXNCFGMODEL, nullptr, EQ_INTEGERSET)                          \
  M(VIRTUAL_ARRAY, qv::BaseReactionModels, IRXNMODEL, nullptr, EQ_INTEGERSET)                                   \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG>, IRXNCFG, nullptr)                                          \
  M(MEMBER, EQ_INTEGERPARAMETER, NPOINTS, nullptr)                                                              \
  M(MEMBER, EQ_PHASETYPE_VEXPLUGRXNRATECUSTOM, PHASE, nullptr)                                                  \
  M(ARRAY, EQ_ARRAY_I, EQ_TEMPERATURE, T, "Temperature", OWN(EQ_INTEGERSET))                                    \
  M(ARRAY, EQ_ARRAY_I, EQ_PRESSURE, P, "Pressure", OWN(EQ_INTEGERSET))                                          \
  M(ARRAY, EQ_ARRAY_SI, EQ_MOLEFRACTION, Z, "Mole fractions", OVER(ComponentList()), OWN(EQ_INTEGERSET))        \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLWEIGHT, MWS, nullptr, OVER(ComponentList()))                                       \
  M(ARRAY, EQ_ARRAY_I, EQ_DENS_MOL, RHO, "Molar density in specified phase", OWN(EQ_INTEGERSET))                \
  M(MEMBER, EQ_YESNO, SOLIDCATALYSTPRESENT, nullptr)                                                            \
  M(MEMBER, EQ_FRACTION, BEDVOIDAGE, "Reactor bed voidage")                                                     \
  M(MEMBER, EQ_DENS_MASS, CATDENSITY, "Catalyst mass density")                                                  \
  M(ARRAY, EQ_ARRAY_SI, EQ_REACTION, RATE, "Component generation rates per unit phase volume at each point",    \
    OVER(ComponentList()), OWN(EQ_INTEGERSET))                                                                  \
  M(ARRAY, EQ_ARRAY_S, EQ_ENTH_MOL, DHRXNREF, "Heat of reaction at reference conditions",                       \
    OVER((*IRXNCFG).RXNSET))                                                                                    \
  M(ARRAY, EQ_ARRAY_I, EQ_HEAT_REACT, QRXNCORR, "Heat of reaction correction to duty", OWN(EQ_INTEGERSET))

class QV_API EQ_VEXPLUGRXNRATECUSTOM : public qv::Generated<EQ_VEXPLUGRXNRATECUSTOM, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_VEXPLUGRXNRATECUSTOM, QV_VEXPLUGRXNRATECUSTOM_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_VEXPLUGRXNRATECUSTOM)
