// The reaction container: a model without equations that holds the two
// halves of a reaction computation as replaceable members, the
// configuration models numbered 1 to IMAXCFGS and one reaction model. It
// passes no reaction set down and numbers no reader's ICFG: its user, or
// the model that holds it, does both.
#pragma once

#include "reactions/vexrxnratecustom.h"

#define QV_VEXRXNCONTAINER_MEMBERS(M)                                                 \
  M(VIRTUAL_ARRAY, qv::BaseConfigurationModels, IRXNCFGMODEL, nullptr, EQ_INTEGERSET) \
  M(VIRTUAL, EQ_VEXRXNBASEMODEL, IRXNMODEL, nullptr)                                  \
  M(MEMBER, EQ_INTEGERPARAMETER, IMAXCFGS, nullptr)

class QV_API EQ_VEXRXNCONTAINER : public qv::Generated<EQ_VEXRXNCONTAINER, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_VEXRXNCONTAINER, QV_VEXRXNCONTAINER_MEMBERS)
  void Statements(const qv::Assignments& set);
};
QV_REFERENCE_DECLARATIONS(EQ_VEXRXNCONTAINER)
