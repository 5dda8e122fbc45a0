// The plug-flow rate block: the reactor-facing rate block of a reactor whose
// state varies along its length. The reactor names the reaction set
// (IRXNCFG), the phase and the number of points (NPOINTS), and gives each
// point's temperature, pressure and mole fractions; the block gives back
// each point's generation rates per unit phase volume (RATE) and duty
// correction (QRXNCORR), and the heats of reaction at reference conditions
// (DHRXNREF) once for all points. It holds one configuration model,
// IRXNCFGMODEL(1), and one reaction model per point, IRXNMODEL(i); every
// reaction model reaches IRXNCFGMODEL by name, so that name and its type
// are fixed.
#pragma once

#include "reactions/vexrxncfg.h"
#include "reactions/vexrxncfgmodel.h"
#include "reactions/vexrxnmodel.h"

#define QV_VEXPLUGRXNRATE_MEMBERS(M)                                                                             \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG>, IRXNCFG, nullptr)                                           \
  M(MEMBER, EQ_INTEGERPARAMETER, NPOINTS, "Number of points at which rates are calculated")                      \
  M(MEMBER, EQ_PHASETYPE_VEXPLUGRXNRATE, PHASE, "Phase in which reaction occurs")                                \
  M(ARRAY, EQ_ARRAY_I, EQ_TEMPERATURE, T, "Temperature at each point", OWN(EQ_INTEGERSET))                       \
  M(ARRAY, EQ_ARRAY_I, EQ_PRESSURE, P, "Pressure at each point", OWN(EQ_INTEGERSET))                             \
  M(ARRAY, EQ_ARRAY_SI, EQ_MOLEFRACTION, Z, "Mole fractions in specified phase", OVER(ComponentList()),          \
    OWN(EQ_INTEGERSET))                                                                                          \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLWEIGHT, MWS, nullptr, OVER(ComponentList()))                                        \
  M(ARRAY, EQ_ARRAY_I, EQ_DENS_MOL, RHO, "Molar density of specified phase at each point", OWN(EQ_INTEGERSET))   \
  M(MEMBER, EQ_YESNO, SOLIDCATALYSTPRESENT, "Are solid-catalyzed reactions taking place?")                       \
  M(MEMBER, EQ_FRACTION, BEDVOIDAGE, "Reactor bed voidage")                                                      \
  M(MEMBER, EQ_DENS_MASS, CATDENSITY, "Catalyst mass density")                                                   \
  M(ARRAY, EQ_ARRAY_SI, EQ_REACTION, RATE, "Component generation rates per unit phase volume at each point",     \
    OVER(ComponentList()), OWN(EQ_INTEGERSET))                                                                   \
  M(ARRAY, EQ_ARRAY_S, EQ_ENTH_MOL, DHRXNREF, nullptr, OVER((*IRXNCFG).RXNSET))                                  \
  M(ARRAY, EQ_ARRAY_I, EQ_HEAT_REACT, QRXNCORR, nullptr, OWN(EQ_INTEGERSET))                                     \
  M(ARRAY, EQ_ARRAY_I, EQ_VEXRXNCFGMODEL, IRXNCFGMODEL, nullptr, OWN(EQ_INTEGERSET))                             \
  M(ARRAY, EQ_ARRAY_I, EQ_VEXRXNMODEL, IRXNMODEL, nullptr, OWN(EQ_INTEGERSET))

class QV_API EQ_VEXPLUGRXNRATE : public qv::Generated<EQ_VEXPLUGRXNRATE, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_VEXPLUGRXNRATE, QV_VEXPLUGRXNRATE_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_VEXPLUGRXNRATE)
