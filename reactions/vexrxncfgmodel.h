// The configuration model of a reaction set: the quantities of the set as a
// whole that every reaction model reads. It stands on the base
// configuration (molar weights, catalyst data, heats of reaction and their
// corrections, property option), which its readers reach now; its own
// members (activities, power method and its smoothing parameter, the
// heat-of-reaction model) are not built yet. The rate-law models declare
// their references to the holder's array of configuration models
// (IRXNCFGMODEL) with it.
#pragma once

#include "reactions/vexrxnbasecfgmodel.h"

class QV_API EQ_VEXRXNCFGMODEL : public qv::Generated<EQ_VEXRXNCFGMODEL, EQ_VEXRXNBASECFGMODEL> {
  QV_CONTAINER(EQ_VEXRXNCFGMODEL, QV_NO_MEMBERS)
};
QV_REFERENCE_DECLARATIONS(EQ_VEXRXNCFGMODEL)

namespace qv {
// The holder's configuration models, by the index ICFG.
using ConfigurationModels = EQ_ARRAY_I<EQ_VEXRXNCFGMODEL, EQ_VEXRXNCFGMODEL>;
}  // namespace qv
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_VEXRXNCFGMODEL, EQ_VEXRXNCFGMODEL>)
QV_INSTANCE_DECLARATION(EQ_External<EQ_ARRAY_I<EQ_VEXRXNCFGMODEL, EQ_VEXRXNCFGMODEL>>)
