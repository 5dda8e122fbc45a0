// The configuration model of a reaction set: the quantities of the set as a
// whole that every reaction model and rate law reads. On the base
// configuration (molar weights, catalyst data, heats of reaction and their
// corrections, property option) it adds the activities of the set's classes
// and their product per reaction, the reactions' statuses, the homotopy
// fraction, the power method and its smoothing tolerance, and, when the set
// asks for heats of reaction, the heat-of-reaction model that writes the
// base's heats, as element 1 of CALCDHRXN. The rate-law models declare their
// references to the holder's array of configuration models (IRXNCFGMODEL)
// with it.
#pragma once

#include "reactions/calcdhrxn.h"
#include "reactions/vexrxnbasecfgmodel.h"

#define QV_VEXRXNCFGMODEL_MEMBERS(M)                                                                     \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, RXNACT, nullptr, OVER((*IRXNCFG).RXNACTDEF))                     \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, TOTALACT, nullptr, OVER((*IRXNCFG).RXNSET))                      \
  M(MEMBER, EQ_FRACTION, HOMFRACREAC, "Fraction varied by Homotopy when initializing reactions")         \
  M(ARRAY, EQ_ARRAY_S, EQ_VEXRXNSTATUS, RXNSTATUS, nullptr, OVER((*IRXNCFG).RXNSET))                     \
  M(MEMBER, EQ_YESNO, CALCHEATOFREACTION, nullptr)                                                       \
  M(ARRAY, EQ_ARRAY_I, EQ_CALCDHRXN, CALCDHRXN, nullptr, OWN(EQ_INTEGERSET))                             \
  M(MEMBER, EQ_POWMETHODDEF, POWMETHOD, nullptr)                                                         \
  M(MEMBER, EQ_REALPARAMETER, EPSPOW, nullptr)

class QV_API EQ_VEXRXNCFGMODEL : public qv::Generated<EQ_VEXRXNCFGMODEL, EQ_VEXRXNBASECFGMODEL> {
  QV_CONTAINER(EQ_VEXRXNCFGMODEL, QV_VEXRXNCFGMODEL_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);

  // On current values: the product of the activities of reaction r's
  // classes, leaving out the factor at 0-based position k (none when k is
  // negative or past the last).
  double Prod86971848(EQ_StringSetIter& r, int k);
};
QV_REFERENCE_DECLARATIONS(EQ_VEXRXNCFGMODEL)

namespace qv {
// The holder's configuration models, by the index ICFG.
using ConfigurationModels = EQ_ARRAY_I<EQ_VEXRXNCFGMODEL, EQ_VEXRXNCFGMODEL>;
}  // namespace qv
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_VEXRXNCFGMODEL, EQ_VEXRXNCFGMODEL>)
QV_INSTANCE_DECLARATION(EQ_External<EQ_ARRAY_I<EQ_VEXRXNCFGMODEL, EQ_VEXRXNCFGMODEL>>)
