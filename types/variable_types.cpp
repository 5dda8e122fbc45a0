#include "types/variable_types.h"

#include "frame/templates.h"

#define QV_VARIABLE_TYPE QV_DEFINE_VARIABLE_TYPE
#include "types/variable_types.def"

// References to and replaceable members of every variable type.
#define QV_VARIABLE_TYPE(NAME, ...) QV_REFERENCE_INSTANCES(NAME)
#include "types/variable_types.def"
