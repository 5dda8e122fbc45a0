// The reaction state of one reaction set: temperature and pressure, the
// composition, molar density, molar weight, holdup and catalyst efficiency
// of every active phase, the rate, equilibrium and driving-force terms of
// every reaction, the rates, the species net generation rates per phase and
// the heat-of-reaction corrections. It has no equations: it sizes these
// arrays from the reaction set that IRXNCFG names and gives them start
// values and bounds. The models below a reaction model reach these members
// by name, so the names are fixed.
#pragma once

#include "reactions/vexrxnbasecfg.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

#define QV_VEXRXNBASEMODEL_PHASES OVER((*IRXNCFG).ACTIVEPHASE)
#define QV_VEXRXNBASEMODEL_REACTIONS OVER((*IRXNCFG).RXNSET)

#define QV_VEXRXNBASEMODEL_MEMBERS(M)                                                                           \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNBASECFG>, IRXNCFG, nullptr)                                      \
  M(MEMBER, EQ_INTEGERPARAMETER, ICFG, "VEX internal parameter; do not modify.")                                \
  M(MEMBER, EQ_TEMPERATURE, T, "Temperature")                                                                   \
  M(MEMBER, EQ_PRESSURE, P, "Pressure")                                                                         \
  M(ARRAY, EQ_ARRAY_SS, EQ_MOLEFRACTION, Z, "Mole fraction", QV_VEXRXNBASEMODEL_PHASES, OVER(ComponentList()))  \
  M(ARRAY, EQ_ARRAY_S, EQ_DENS_MOL, RHO, "Mixed molar density", QV_VEXRXNBASEMODEL_PHASES)                      \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLWEIGHT, MW, "Total molar weight", QV_VEXRXNBASEMODEL_PHASES)                       \
  M(ARRAY, EQ_ARRAY_S, EQ_FRACTION, HOLDUP, "Holdup for each phase", QV_VEXRXNBASEMODEL_PHASES)                 \
  M(ARRAY, EQ_ARRAY_S, EQ_FRACTION, CATEFF, "Catalyst efficiency for each phase", QV_VEXRXNBASEMODEL_PHASES)    \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_LARGE, K, "Rate constant", QV_VEXRXNBASEMODEL_REACTIONS)                          \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_LARGE, KREV, "Reverse reaction rate constant", QV_VEXRXNBASEMODEL_REACTIONS)      \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, KEQ, "Equilibrium constant", QV_VEXRXNBASEMODEL_REACTIONS)                    \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, LNKEQ, "Natural log of equilibrium constant", QV_VEXRXNBASEMODEL_REACTIONS)   \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_LARGE, DRVFORCETERM, nullptr, QV_VEXRXNBASEMODEL_REACTIONS)                       \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_LARGE, DRVFORCETERMREV, nullptr, QV_VEXRXNBASEMODEL_REACTIONS)                    \
  M(ARRAY, EQ_ARRAY_S, EQ_REACTION, RATE, "Reaction rate", QV_VEXRXNBASEMODEL_REACTIONS)                        \
  M(ARRAY, EQ_ARRAY_SS, EQ_REACTION, COMPRATE, "Species net generation rate", QV_VEXRXNBASEMODEL_PHASES,        \
    OVER(ComponentList()))                                                                                      \
  M(MEMBER, EQ_HEAT_REACT, QRXNCORR, "Heat of reaction correction to duty")                                     \
  M(ARRAY, EQ_ARRAY_S, EQ_HEAT_REACT, QRXNCORRPHASE, "Heat of reaction correction to duty in a given phase",    \
    QV_VEXRXNBASEMODEL_PHASES)                                                                                  \
  M(MEMBER, EQ_HEAT_REACT, QREACTION, "Heat of reaction calculated for simple properties only")

class QV_API EQ_VEXRXNBASEMODEL : public qv::Generated<EQ_VEXRXNBASEMODEL, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_VEXRXNBASEMODEL, QV_VEXRXNBASEMODEL_MEMBERS)
  void Statements(const qv::Assignments& set);
};
// Its references, and the plug-flow blocks' array of states with its references.
QV_MODEL_ARRAY_DECLARATIONS(EQ_VEXRXNBASEMODEL)
