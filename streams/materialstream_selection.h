// Which of the material stream's optional blocks exist: one row per internal
// index set, in the order of the index-set statements, and one predicate that
// runs a row's tests in order and stops at the first that fails. The
// assignments fill the sets from it, and every statement and equation that
// works on a chosen block asks it again with the values it reads.
#pragma once

#include <cstddef>

#include "frame/shared_functions.h"
#include "streams/materialstream.h"

namespace qv::stream {

// Forward blocks need an unconnected inlet; reverse-flow blocks an
// unconnected outlet and reverse flow enabled (GLOBALRFLOW, PDRIVEN); the
// sensor tests its option alone.
enum class Side { Forward, Reverse, Sensor };

struct Selection {
  EQ_INTEGERSET EQ_MATERIALSTREAM::*set;
  const char* phases;                   // VALIDPHASES as written; null: not tested
  Side side;
  EQ_YESNO EQ_MATERIALSTREAM::*option;  // null: no option test
  const char* optionText;
};

using S = EQ_MATERIALSTREAM;
// Statement 30 + k fills row k's set. "solid-Only" is written so; the test
// ignores case.
inline constexpr Selection kSelections[] = {
    {&S::EQ_PSOL_SET1, "solid-Only", Side::Forward, nullptr, nullptr},
    {&S::EQ_PVAP_SET1, "Vapor-Only", Side::Forward, &S::EFLASH, "No"},
    {&S::EQ_PEVAP_SET1, "Vapor-Only", Side::Forward, &S::EFLASH, "Yes"},
    {&S::EQ_PLIQ_SET1, "Liquid-Only", Side::Forward, &S::TRUECOMPS, "No"},
    {&S::EQ_PELIQ_SET1, "Liquid-Only", Side::Forward, &S::TRUECOMPS, "Yes"},
    {&S::EQ_PLIQW_SET1, "Liquid-FreeWater", Side::Forward, nullptr, nullptr},
    {&S::EQ_PFLASH2_SET1, "Vapor-Liquid", Side::Forward, &S::TRUECOMPS, "No"},
    {&S::EQ_PEFLASH2_SET1, "Vapor-Liquid", Side::Forward, &S::TRUECOMPS, "Yes"},
    {&S::EQ_PFLASH2W_SET1, "Vapor-Liquid-FreeWater", Side::Forward, nullptr, nullptr},
    {&S::EQ_PFLASH3_SET1, "Vapor-Liquid-Liquid", Side::Forward, nullptr, nullptr},
    {&S::EQ_PSOL_REV_SET1, "Solid-Only", Side::Reverse, nullptr, nullptr},
    {&S::EQ_PVAP_REV_SET1, "Vapor-Only", Side::Reverse, &S::EFLASH, "No"},
    {&S::EQ_PEVAP_REV_SET1, "Vapor-Only", Side::Reverse, &S::EFLASH, "Yes"},
    {&S::EQ_PLIQ_REV_SET1, "Liquid-Only", Side::Reverse, &S::TRUECOMPS, "No"},
    {&S::EQ_PELIQ_REV_SET1, "Liquid-Only", Side::Reverse, &S::TRUECOMPS, "Yes"},
    {&S::EQ_PLIQW_REV_SET1, "Liquid-FreeWater", Side::Reverse, nullptr, nullptr},
    {&S::EQ_PFLASH2_REV_SET1, "Vapor-Liquid", Side::Reverse, &S::TRUECOMPS, "No"},
    {&S::EQ_PEFLASH2_REV_SET1, "Vapor-Liquid", Side::Reverse, &S::TRUECOMPS, "Yes"},
    {&S::EQ_PFLASH2W_REV_SET1, "Vapor-Liquid-FreeWater", Side::Reverse, nullptr, nullptr},
    {&S::EQ_PFLASH3_REV_SET1, "Vapor-Liquid-Liquid", Side::Reverse, nullptr, nullptr},
    {&S::EQ_SSENSOR_SET1, nullptr, Side::Sensor, &S::SENSORACTIVE, "Yes"},
};
inline constexpr int kFirstSelectionStatement = 30;

// The row of the block whose index set is `set`.
inline const Selection& SelectionOf(EQ_INTEGERSET EQ_MATERIALSTREAM::*set) {
  for (const Selection& row : kSelections)
    if (row.set == set) return row;
  return kSelections[0];  // unreachable: every set has its row
}

// Whether row's block is wanted, its tests in order: VALIDPHASES, the port's
// connection flag, GLOBALRFLOW and PDRIVEN, the option, MIXEDSUBSTREAM.
// read(p) gives a parameter's current value as the caller reads it (v() in
// the assignments, the walk's read in the equation passes).
template <class Read>
bool Selects(EQ_MATERIALSTREAM& s, const Selection& row, Read read) {
  if (row.phases != nullptr && !TextIs(read(s.VALIDPHASES), row.phases)) return false;
  if (row.side == Side::Forward && LogicalNot(read((*s.IN_F).CONNECTED)) == 0) return false;
  if (row.side == Side::Reverse &&
      (LogicalNot(read((*s.OUT_P).CONNECTED)) == 0 || !read(s.GLOBALRFLOW.LinkedParameter()) || !read(s.PDRIVEN)))
    return false;
  if (row.option != nullptr && !TextIs(read(s.*row.option), row.optionText)) return false;
  return row.side == Side::Sensor || TextIs(read(s.MIXEDSUBSTREAM), "Yes");
}

// The same on current values, as the assignments read them.
inline bool Selects(EQ_MATERIALSTREAM& s, const Selection& row) {
  return Selects(s, row, [](const auto& p) { return p.v(); });
}

}  // namespace qv::stream
