// The work port: power and driver speed.
#pragma once

#include "frame/generated.h"
#include "frame/work_types.h"

// The one list of members, expanded both by QV_CONTAINER below and by QV_CONTAINER_DEFINITIONS in
// workport.cpp.
#define QV_WORKPORT_MEMBERS(M)           \
  M(MEMBER, EQ_POWER, W, "Power")        \
  M(MEMBER, EQ_VEL_ANGULAR, SPEED, "Driver speed")

class QV_API EQ_WORKPORT : public qv::Generated<EQ_WORKPORT, EQ_GENERICPORT> {
  QV_CONTAINER(EQ_WORKPORT, QV_WORKPORT_MEMBERS)
};

QV_MULTIPORT_DIRECTIONS(WORKPORT)
