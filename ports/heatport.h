// The heat port: one heat flow between two models.
#pragma once

#include "frame/generated.h"
#include "types/variable_types.h"

#define QV_HEATPORT_MEMBERS(M) \
  M(MEMBER, EQ_ENTHFLOW, Q, "Heat flow rate")

class QV_API EQ_HEATPORT : public qv::Generated<EQ_HEATPORT, EQ_GENERICPORT> {
  QV_CONTAINER(EQ_HEATPORT, QV_HEATPORT_MEMBERS)
};

QV_MULTIPORT_DIRECTIONS(HEATPORT)
