// The reactor-facing rate block: what a user's reactor holds to obtain the
// reaction rates of one reacting phase. The reactor names the reaction set
// (IRXNCFG), the phase, its temperature, pressure and mole fractions and the
// catalyst data; the block gives back every component's generation rate per
// unit phase volume (RATE), the heat-of-reaction correction to the duty
// (QRXNCORR) and the heats of reaction at reference conditions (DHRXNREF).
// It evaluates no rate law itself: it holds the set's configuration model
// as element 1 of IRXNCFGMODEL and its reaction model as IRXNMODEL, and
// connects its quantities to theirs. The reaction model reaches
// IRXNCFGMODEL by name, so that name and its type are fixed.
#pragma once

#include "reactions/vexrxncfg.h"
#include "reactions/vexrxncfgmodel.h"
#include "reactions/vexrxnmodel.h"

#define QV_VEXRXNRATE_MEMBERS(M)                                                                                     \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG>, IRXNCFG, nullptr)                                               \
  M(MEMBER, EQ_PHASETYPE_VEXRXNRATE, PHASE, "Phase in which reaction occurs")                                        \
  M(MEMBER, EQ_TEMPERATURE, T, "Temperature")                                                                        \
  M(MEMBER, EQ_PRESSURE, P, "Pressure")                                                                              \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Z, "Mole fractions in specified phase", OVER(ComponentList()))               \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLWEIGHT, MWS, nullptr, OVER(ComponentList()))                                            \
  M(MEMBER, EQ_DENS_MOL, RHO, "Molar density in specified phase")                                                    \
  M(MEMBER, EQ_YESNO, SOLIDCATALYSTPRESENT, "Are solid-catalyzed reactions taking place?")                           \
  M(MEMBER, EQ_FRACTION, BEDVOIDAGE, "Bed voidage")                                                                  \
  M(MEMBER, EQ_DENS_MASS, CATDENSITY, "Catalyst mass density")                                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_REACTION, RATE, "Component generation rates per unit phase volume", OVER(ComponentList())) \
  M(ARRAY, EQ_ARRAY_S, EQ_ENTH_MOL, DHRXNREF, "Heat of reaction at reference conditions", OVER((*IRXNCFG).RXNSET))   \
  M(MEMBER, EQ_HEAT_REACT, QRXNCORR, nullptr)                                                                        \
  M(ARRAY, EQ_ARRAY_I, EQ_VEXRXNCFGMODEL, IRXNCFGMODEL, nullptr, OWN(EQ_INTEGERSET))                                 \
  M(MEMBER, EQ_VEXRXNMODEL, IRXNMODEL, nullptr)

class QV_API EQ_VEXRXNRATE : public qv::Generated<EQ_VEXRXNRATE, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_VEXRXNRATE, QV_VEXRXNRATE_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_VEXRXNRATE)
