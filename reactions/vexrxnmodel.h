// The reaction model of a reaction set: on the reaction state it turns the
// state into the species net generation rates per phase and the
// heat-of-reaction duty corrections. It holds what computes the state: one
// concentration-conversion model per concentration type (DRVFORCE), the
// link model feeding them (IDRVFORCE), one class dispatcher per kinetic
// class (CLSDIST) and one reaction dispatcher per reaction (RXNDIST), and
// tells each which type, class or reaction it stands for and which reaction
// set it reads. The reaction dispatchers write the on/off status of their
// reactions (RXNSTATUS). The configuration model, CFGM below, is the
// holder's IRXNCFGMODEL(ICFG).
#pragma once

#include "reactions/vexclsdistunion.h"
#include "reactions/vexrxnbasemodel.h"
#include "reactions/vexrxndistunion.h"

#define QV_VEXRXNMODEL_MEMBERS(M)                                                       \
  M(EXTERNAL, qv::ConfigurationModels, IRXNCFGMODEL, nullptr)                           \
  M(ARRAY, EQ_ARRAY_S, EQ_VEXRXNSTATUS, RXNSTATUS, nullptr, OVER((*IRXNCFG).RXNSET))    \
  M(ARRAY, EQ_ARRAY_I, EQ_MF2CONC, DRVFORCE, nullptr, OVER((*IRXNCFG).CONCTYPESET))     \
  M(MEMBER, EQ_CALCCONC, IDRVFORCE, nullptr)                                            \
  M(ARRAY, EQ_ARRAY_I, EQ_VEXCLSDISTUNION, CLSDIST, nullptr, OVER((*IRXNCFG).CLSSET))   \
  M(ARRAY, EQ_ARRAY_S, EQ_VEXRXNDISTUNION, RXNDIST, nullptr, OVER((*IRXNCFG).RXNSET))

class QV_API EQ_VEXRXNMODEL : public qv::Generated<EQ_VEXRXNMODEL, EQ_VEXRXNBASEMODEL> {
  QV_CONTAINER(EQ_VEXRXNMODEL, QV_VEXRXNMODEL_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);

  // On current values, each a sum from 0.0 of one equation (p a phase, c a
  // component): over the component list Z(p, c) (Sigma87385560); over the
  // components both CFGM and this model list Z(p, c) MWS(c)
  // (Sigma87386152); over the reactions of CSTOICH(p, c).ACTIVERXN
  // COEF(r) RATE(r) TOTALACT(r) (Sigma87388864); over RXNSET
  // HOLDUP(p) RATE(r) DHRXNCORRPHASE(p, r) (Sigma87391624); over ACTIVEPHASE
  // QRXNCORRPHASE(p) (Sigma87393232).
  double Sigma87385560(EQ_StringSetIter& p);
  double Sigma87386152(EQ_StringSetIter& p);
  double Sigma87388864(EQ_StringSetIter& c, EQ_StringSetIter& p);
  double Sigma87391624(EQ_StringSetIter& p);
  double Sigma87393232();
};
// Its references, and the plug-flow blocks' array of reaction models.
QV_MODEL_ARRAY_DECLARATIONS(EQ_VEXRXNMODEL)
