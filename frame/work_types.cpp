/*
 * Defines power and angular-velocity types and their reference template instances.
 */
#include "frame/work_types.h"

#define QV_VARIABLE_TYPE QV_DEFINE_VARIABLE_TYPE
#include "frame/work_types.def"

#include "frame/templates.h"

QV_REFERENCE_INSTANCES(EQ_POWER)
QV_REFERENCE_INSTANCES(EQ_VEL_ANGULAR)
