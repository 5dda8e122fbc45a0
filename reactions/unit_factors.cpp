/*
 * Maps a user's rate or pressure unit to its conversion factor by scanning row tables built from
 * the .def files, then issues the matching assignment through the Assignments callable. Rate rows
 * carry their own statement numbers. Pressure statements are numbered in row order from the
 * caller's first number, one per plain unit and two per gauge unit. Only the first matching row
 * assigns, and no match assigns nothing.
 */
#include "reactions/unit_factors.h"

#include <iterator>

#include "frame/shared_functions.h"

namespace qv {

namespace {

enum class RateBasis { Volume, CatalystWeight };
enum class FactorKind { Int, Real };

struct RateUnit {
  RateBasis basis;
  const char* unit;
  double factor;
  FactorKind kind;
  int number;
};

constexpr RateUnit kRateUnits[] = {
#define QV_RATE_UNIT(BASIS, UNIT, FACTOR, KIND, NUMBER) {RateBasis::BASIS, UNIT, FACTOR, FactorKind::KIND, NUMBER},
#include "reactions/rate_units.def"
};
// The count is checked so that an edit to the .def file that breaks the four-per-basis layout
// fails to compile.
static_assert(std::size(kRateUnits) == 8, "the two rate-unit options list four units each");

struct PressureUnit {
  const char* unit;
  double factor;
  FactorKind kind;
  bool gauge;
  double offset;
};

constexpr PressureUnit kPressureUnits[] = {
#define QV_PRESSURE_UNIT(UNIT, FACTOR, KIND) {UNIT, FACTOR, FactorKind::KIND, false, 0.0},
#define QV_GAUGE_PRESSURE_UNIT(UNIT, FACTOR, KIND, OFFSET) {UNIT, FACTOR, FactorKind::KIND, true, OFFSET},
#include "reactions/pressure_units.def"
};
static_assert(std::size(kPressureUnits) == 16, "the pressure-unit option lists sixteen units");

// A factor goes to its statement as the kind its row gives.
void AssignFactor(const Assignments& set, int number, EQ_REALVARIABLE& target, double factor, FactorKind kind) {
  // An Int row truncates toward zero, so 1000.0 is sent as 1000 but 0.5 would be sent as 0.
  if (kind == FactorKind::Int)
    set(number, target, static_cast<int>(factor));
  else
    set(number, target, factor);
}

}  // namespace

void RateUnitStatements(const Assignments& set, bool volume, const char* unit, EQ_REALVARIABLE& factor) {
  const RateBasis basis = volume ? RateBasis::Volume : RateBasis::CatalystWeight;
  for (const RateUnit& u : kRateUnits) {
    // Rows of the other basis are skipped, so one unit name can carry different factors for volume
    // and catalyst weight.
    if (u.basis != basis || !OptionIs(unit, u.unit)) continue;
    AssignFactor(set, u.number, factor, u.factor, u.kind);
    return;
  }
}

void PressureUnitStatements(const Assignments& set, int first, const char* unit, EQ_REALVARIABLE& factor,
                            EQ_REALVARIABLE& offset) {
  int n = first;
  for (const PressureUnit& u : kPressureUnits) {
    const int factorNumber = n;
    // Numbers advance for every row, matched or not: with first = 10, a gauge first row and a
    // plain second row, the second row's factor is statement 12.
    n += u.gauge ? 2 : 1;
    if (!OptionIs(unit, u.unit)) continue;
    AssignFactor(set, factorNumber, factor, u.factor, u.kind);
    // The offset uses the second number reserved for a gauge row.
    if (u.gauge) set(factorNumber + 1, offset, u.offset);
    return;
  }
}

}  // namespace qv
