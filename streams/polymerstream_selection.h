// Which of the polymer stream's optional blocks exist: one row per internal
// index set, in the order of the index-set statements 49 to 55. A property
// or flash block is wanted for its VALIDPHASES while the inlet is free (the
// text is tested first, the inlet only when it matches); the sensor for
// SENSORACTIVE "Yes" alone.
#pragma once

#include "frame/shared_functions.h"
#include "streams/polymerstream.h"

namespace qv::polymerstream {

struct Block {
  EQ_INTEGERSET EQ_POLYMERSTREAM::*set;
  const char* phases;  // null: the sensor
};

inline constexpr Block kBlocks[] = {
    {&EQ_POLYMERSTREAM::EQ_PVAP_SET1, "Vapor-Only"},
    {&EQ_POLYMERSTREAM::EQ_PLIQ_SET1, "Liquid-Only"},
    {&EQ_POLYMERSTREAM::EQ_PLIQW_SET1, "Liquid-FreeWater"},
    {&EQ_POLYMERSTREAM::EQ_PFLASH2_SET1, "Vapor-Liquid"},
    {&EQ_POLYMERSTREAM::EQ_PFLASH2W_SET1, "Vapor-Liquid-FreeWater"},
    {&EQ_POLYMERSTREAM::EQ_PFLASH3_SET1, "Vapor-Liquid-Liquid"},
    {&EQ_POLYMERSTREAM::EQ_SSENSOR_SET1, nullptr},
};
inline constexpr int kFirstBlockStatement = 49;

// Whether the block whose index set is `set` is wanted. read(p) gives a
// parameter's current value as the caller reads it (v() in the assignments).
template <class Read>
bool Wants(EQ_POLYMERSTREAM& s, EQ_INTEGERSET EQ_POLYMERSTREAM::*set, Read read) {
  for (const Block& row : kBlocks)
    if (row.set == set) {
      if (row.phases == nullptr) return TextIs(read(s.SENSORACTIVE), "Yes");
      return TextIs(read(s.VALIDPHASES), row.phases) && LogicalNot(read((*s.IN_F).CONNECTED)) != 0;
    }
  return false;
}

inline bool Wants(EQ_POLYMERSTREAM& s, EQ_INTEGERSET EQ_POLYMERSTREAM::*set) {
  return Wants(s, set, [](const auto& p) { return p.v(); });
}

// The range 1 to k of the block: {1} while it is wanted, else empty.
inline IntRange Chosen(EQ_POLYMERSTREAM& s, EQ_INTEGERSET EQ_POLYMERSTREAM::*set) {
  return IntRange(1, Wants(s, set) ? 1 : 0);
}

}  // namespace qv::polymerstream
