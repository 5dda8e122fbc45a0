/*
 * Defines each parameter class declared in the header by expanding the string and numeric tables,
 * then reads the same tables again to emit reference instances for every row's type.
 */
#include "types/parameter_types.h"

#include "frame/templates.h"

#define QV_STRING_TYPE QV_DEFINE_STRING_TYPE
#include "types/string_parameter_types.def"

#define QV_REAL_PARAMETER_TYPE QV_DEFINE_REAL_PARAMETER_TYPE
#define QV_INTEGER_PARAMETER_TYPE QV_DEFINE_INTEGER_PARAMETER_TYPE
#include "types/numeric_parameter_types.def"

// References to and replaceable members of every parameter type.
#define QV_STRING_TYPE(NAME, ...) QV_REFERENCE_INSTANCES(NAME)
#include "types/string_parameter_types.def"

// This second pass uses only each row's name and ignores its other columns.
#define QV_REAL_PARAMETER_TYPE(NAME, ...) QV_REFERENCE_INSTANCES(NAME)
#define QV_INTEGER_PARAMETER_TYPE(NAME, ...) QV_REFERENCE_INSTANCES(NAME)
#include "types/numeric_parameter_types.def"
