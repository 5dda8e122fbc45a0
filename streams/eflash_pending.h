// The electrolyte flash as the material stream holds it, until the block's
// own class lands: a class without members of its own, so that the stream
// can declare its electrolyte block arrays. Removed when the block's class
// arrives.
#pragma once

#include "frame/generated.h"

class QV_API EQ_PROPS_EFLASH : public qv::Generated<EQ_PROPS_EFLASH, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_EFLASH, QV_NO_MEMBERS)
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_EFLASH)
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_PROPS_EFLASH, EQ_PROPS_EFLASH>)
