// Conversion of a user's pressure unit to N/sqm, shared by the structures
// that carry a pressure unit.
#pragma once

#include "frame/generated.h"

namespace qv {

// The statements of reactions/pressure_units.def, numbered from `first`: the
// first unit that equals `unit` (ignoring case) assigns its factor to
// `factor` and, for a gauge unit, its offset to `offset`; no match assigns
// nothing.
void PressureUnitStatements(const Assignments& set, int first, const char* unit, EQ_REALVARIABLE& factor,
                            EQ_REALVARIABLE& offset);

}  // namespace qv
