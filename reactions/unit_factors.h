// The factors that turn a user's rate and pressure units into the units the
// rate laws work in, for the structures that carry those units.
#pragma once

#include "frame/generated.h"

namespace qv {

// The statements of reactions/rate_units.def: the first unit of the basis's
// rows that equals `unit` (ignoring case) assigns its factor to `factor`; no
// match assigns nothing. `volume` chooses the reactor-volume rows, otherwise
// the catalyst-weight rows are read.
void RateUnitStatements(const Assignments& set, bool volume, const char* unit, EQ_REALVARIABLE& factor);

// The statements of reactions/pressure_units.def, numbered from `first`: the
// first unit that equals `unit` (ignoring case) assigns its factor to
// `factor` and, for a gauge unit, its offset to `offset`; no match assigns
// nothing.
void PressureUnitStatements(const Assignments& set, int first, const char* unit, EQ_REALVARIABLE& factor,
                            EQ_REALVARIABLE& offset);

}  // namespace qv
