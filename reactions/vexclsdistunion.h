// The per-class dispatcher of a reaction model: one per kinetic class, the
// holder of that class's generalized-LHHW adsorption models. Its members and
// statements are not built yet; the class exists, without members of its
// own, so that the rate-law models can declare their references to the
// reaction model's array of dispatchers (CLSDIST).
#pragma once

#include "frame/generated.h"

class QV_API EQ_VEXCLSDISTUNION : public qv::Generated<EQ_VEXCLSDISTUNION, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_VEXCLSDISTUNION, QV_NO_MEMBERS)
};
QV_REFERENCE_DECLARATIONS(EQ_VEXCLSDISTUNION)

namespace qv {
// The reaction model's dispatchers by class number.
using ClassDispatchers = EQ_ARRAY_I<EQ_VEXCLSDISTUNION, EQ_VEXCLSDISTUNION>;
}  // namespace qv
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_VEXCLSDISTUNION, EQ_VEXCLSDISTUNION>)
QV_INSTANCE_DECLARATION(EQ_External<EQ_ARRAY_I<EQ_VEXCLSDISTUNION, EQ_VEXCLSDISTUNION>>)
