/*
 * Looks up a pressure unit in the table built from reactions/pressure_units.def and assigns its
 * factor, and for a gauge unit its offset, as numbered statements.
 */
#include "reactions/pressure_units.h"

#include <iterator>

namespace qv {

namespace {

enum class FactorKind { Int, Real };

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

}  // namespace

void PressureUnitStatements(const Assignments& set, int first, const char* unit, EQ_REALVARIABLE& factor,
                            EQ_REALVARIABLE& offset) {
  int n = first;
  for (const PressureUnit& u : kPressureUnits) {
    const int factorNumber = n;
    // Each unit reserves one number and a gauge unit two, so the numbering does not depend on
    // which unit matches: from first 10, a plain unit then a gauge one take 10, then 11 and 12.
    n += u.gauge ? 2 : 1;
    if (SUValue::CompareCI(unit, u.unit) != 0) continue;
    if (u.kind == FactorKind::Int)
      set(factorNumber, factor, static_cast<int>(u.factor));
    else
      set(factorNumber, factor, u.factor);
    if (u.gauge) set(factorNumber + 1, offset, u.offset);
    return;
  }
}

}  // namespace qv
