/*
 * Sets the Equil class's defaults: USEDISTINCTSSRATEEQN "No", USECONCPRODUCT true and K fixed at
 * 1000, then K again from the flag's current value, 1000 if it is set and 100000 if not.
 */
#include "reactions/equilclsparam.h"

QV_CONTAINER_DEFINITIONS(EQ_EQUILCLSPARAM, "Structure EQUILCLSPARAM", QV_EQUILCLSPARAM_MEMBERS)

void EQ_EQUILCLSPARAM::Statements(const qv::Assignments& set) {
  set.run([](int) {},
          [&] {
            set(1, *USEDISTINCTSSRATEEQN, "No");
            set(2, *USECONCPRODUCT, true);
            set(3, (*K).SPEC(), EQ_SpecType::Fixed);
            set(4, *K, 1000.0);
            // Decided by the value the flag holds now, the user's included.
            if ((*USECONCPRODUCT).v())
              set(5, *K, 1000.0);
            else
              set(6, *K, 100000.0);
          });
}

QV_STRUCTURE_REFERENCE_INSTANCES(EQ_EQUILCLSPARAM)
