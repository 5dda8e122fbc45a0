// The library's variable types: one class per row of variable_types.def, each
// deriving from EQ_REALVARIABLE or from another type and redefining only the
// defaults its row fills.
#pragma once

#include "frame/type_pattern.h"
#include "frame/work_types.h"  // EQ_POWER, the base of EQ_POWER_ELECTRIC

#define QV_VARIABLE_TYPE QV_DECLARE_VARIABLE_TYPE
#include "types/variable_types.def"
