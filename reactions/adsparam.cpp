/*
 * Gives each active component's EXPONENT a value of 0, a fixed spec and the bounds 0 and 5, in
 * statements 1 to 4.
 */
#include "reactions/adsparam.h"

QV_CONTAINER_DEFINITIONS(EQ_ADSPARAM, "Structure ADSPARAM", QV_ADSPARAM_MEMBERS)

void EQ_ADSPARAM::Statements(const qv::Assignments& set) {
  // Each statement is its own loop, so every exponent gets statement 1 before any exponent gets
  // statement 2. An empty ACTIVECOMPS assigns nothing, and the first callback does nothing.
  set.run([](int) {},
          [&] {
            const SUValue& components = (*ACTIVECOMPS).v();
            for (EQ_StringSetIter c(components); c.More(); c.Next()) set(1, EXPONENT(*c), 0);
            for (EQ_StringSetIter c(components); c.More(); c.Next()) set(2, EXPONENT(*c).SPEC(), EQ_SpecType::Fixed);
            for (EQ_StringSetIter c(components); c.More(); c.Next()) set(3, EXPONENT(*c).LOWER(), 0);
            for (EQ_StringSetIter c(components); c.More(); c.Next()) set(4, EXPONENT(*c).UPPER(), 5);
          });
}

QV_STRUCTURE_REFERENCE_INSTANCES(EQ_ADSPARAM)
