// The work port: power and driver speed.
#pragma once

#include "frame/generated.h"
#include "frame/work_types.h"

#define QV_WORKPORT_MEMBERS(M)           \
  M(MEMBER, EQ_POWER, W, "Power")        \
  M(MEMBER, EQ_VEL_ANGULAR, SPEED, "Driver speed")

class QV_API EQ_WORKPORT : public qv::Generated<EQ_WORKPORT, EQ_GENERICPORT> {
 public:
  static const char* EQ_ContainerId() { return "Port WORKPORT\tV7.3"; }
  QV_WORKPORT_MEMBERS(QV_DECLARE)

  explicit EQ_WORKPORT(bool build = true);
  EQ_WORKPORT& operator=(const EQ_WORKPORT& other);
  ~EQ_WORKPORT() override;
  EQ_WORKPORT& operator*() { return *this; }
  void Construct();
};

QV_MULTIPORT_DIRECTIONS(WORKPORT)
