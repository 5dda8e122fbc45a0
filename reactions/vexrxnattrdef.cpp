/*
 * Builds, destroys and copies the memberless attribute base by deferring to the generated base.
 */
#include "reactions/vexrxnattrdef.h"

// The base is always made with false, so construction happens here and only when build is true.
EQ_VEXRXNATTRDEF::EQ_VEXRXNATTRDEF(bool build) : Generated(false) {
  if (build) Construct();
}

EQ_VEXRXNATTRDEF::~EQ_VEXRXNATTRDEF() = default;

EQ_VEXRXNATTRDEF& EQ_VEXRXNATTRDEF::operator=(const EQ_VEXRXNATTRDEF& other) {
  Generated::operator=(other);
  return *this;
}

void EQ_VEXRXNATTRDEF::Construct() { Generated::Construct(); }

template class EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNATTRDEF>;
QV_REFERENCE_INSTANCES(EQ_VEXRXNATTRDEF)
