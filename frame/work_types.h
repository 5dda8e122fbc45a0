// Power and angular velocity, the variable types of the work port.
#pragma once

#include "frame/type_pattern.h"

#define QV_VARIABLE_TYPE QV_DECLARE_VARIABLE_TYPE
#include "frame/work_types.def"
