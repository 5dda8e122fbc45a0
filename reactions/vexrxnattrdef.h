// The reaction attribute base: a structure without members, the common base
// of the reaction structures.
#pragma once

#include "frame/generated.h"

class QV_API EQ_VEXRXNATTRDEF : public qv::Generated<EQ_VEXRXNATTRDEF, EQ_GENERICSTRUCTURE> {
 public:
  static const char* EQ_ContainerId() { return "Structure VEXRXNATTRDEF\tV7.3"; }

  explicit EQ_VEXRXNATTRDEF(bool build = true);
  EQ_VEXRXNATTRDEF& operator=(const EQ_VEXRXNATTRDEF& other);
  ~EQ_VEXRXNATTRDEF() override;
  EQ_VEXRXNATTRDEF& operator*() { return *this; }
  void Construct();
};
