// Arrays over component names that models reach in whatever holds them.
#pragma once

#include "frame/templates.h"
#include "types/variable_types.h"

namespace qv {
// The component molar weights (MWC).
using MolarWeights = EQ_ARRAY_S<EQ_MOLWEIGHT, EQ_MOLWEIGHT>;
// The component standard-liquid molar volumes (VLSTDC).
using StdLiquidVolumes = EQ_ARRAY_S<EQ_VOL_MOL_LIQ, EQ_VOL_MOL_LIQ>;
}  // namespace qv
