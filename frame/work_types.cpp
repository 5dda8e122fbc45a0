#include "frame/work_types.h"

#define QV_VARIABLE_TYPE QV_DEFINE_VARIABLE_TYPE
#include "frame/work_types.def"
