#include "reactions/adsorption.h"

namespace qv {

int AdsorptionStatements(const Assignments& set, const AdsorptionMembers& m, bool coefficientBounds) {
  int n = 2;
  set(n++, m.terms, 1);
  // Held to the set limit, as every set filled from a count is.
  set(n++, m.termSet, IntRange(1, m.terms.v()));
  // Each statement walks the terms and, per term, a set made anew from the
  // coefficient numbers' text.
  const auto eachCoefficient = [&](auto assign) {
    for (EQ_IntegerSetIter t(m.termSet.v()); t.More(); t.Next()) {
      const EQ_IntSetValue numbers(kAdsorptionCoefficients);
      for (EQ_IntegerSetIter k(numbers.Set()); k.More(); k.Next()) assign(m.coefficients(*t, *k));
    }
  };
  eachCoefficient([&](EQ_REALVARIABLE& c) { set(n, c, 0); });
  ++n;
  eachCoefficient([&](EQ_REALVARIABLE& c) { set(n, c.SPEC(), EQ_SpecType::Fixed); });
  ++n;
  if (coefficientBounds) {
    eachCoefficient([&](EQ_REALVARIABLE& c) { set(n, c.LOWER(), -1e15); });
    ++n;
    eachCoefficient([&](EQ_REALVARIABLE& c) { set(n, c.UPPER(), 1e15); });
    ++n;
  }
  set(n++, m.power, 0);
  set(n++, m.power.SPEC(), EQ_SpecType::Fixed);
  set(n++, m.power.LOWER(), 0);
  set(n++, m.power.UPPER(), 5);
  return n;
}

}  // namespace qv
