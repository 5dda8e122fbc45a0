// The library's parameter types: string-set types on EQ_STRINGPARAMETER, real
// types on EQ_REALPARAMETER and the integer type on EQ_INTEGERPARAMETER, one
// class per row of their tables.
#pragma once

#include "frame/type_pattern.h"

#define QV_STRING_TYPE QV_DECLARE_STRING_TYPE
#include "types/string_parameter_types.def"

#define QV_REAL_PARAMETER_TYPE QV_DECLARE_REAL_PARAMETER_TYPE
#define QV_INTEGER_PARAMETER_TYPE QV_DECLARE_INTEGER_PARAMETER_TYPE
#include "types/numeric_parameter_types.def"
