// The configuration model of a reaction set: the quantities of the set as a
// whole that every reaction model reads (the power method, its smoothing
// parameter, the catalyst data). Its members and statements are not built
// yet; the class exists, without members of its own, so that the rate-law
// models can declare their references to the holder's array of
// configuration models (IRXNCFGMODEL).
#pragma once

#include "frame/generated.h"

class QV_API EQ_VEXRXNCFGMODEL : public qv::Generated<EQ_VEXRXNCFGMODEL, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_VEXRXNCFGMODEL, QV_NO_MEMBERS)
};
QV_REFERENCE_DECLARATIONS(EQ_VEXRXNCFGMODEL)

namespace qv {
// The holder's configuration models, by the index ICFG.
using ConfigurationModels = EQ_ARRAY_I<EQ_VEXRXNCFGMODEL, EQ_VEXRXNCFGMODEL>;
}  // namespace qv
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_VEXRXNCFGMODEL, EQ_VEXRXNCFGMODEL>)
QV_INSTANCE_DECLARATION(EQ_External<EQ_ARRAY_I<EQ_VEXRXNCFGMODEL, EQ_VEXRXNCFGMODEL>>)
