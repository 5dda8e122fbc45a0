#include "reactions/cstoichparam.h"

QV_CONTAINER_DEFINITIONS(EQ_CSTOICHPARAM, "Structure CSTOICHPARAM", QV_CSTOICHPARAM_MEMBERS)

// The coefficients are the host's; the structure only fixes them.
void EQ_CSTOICHPARAM::Statements(const qv::Assignments& set) {
  set.run([](int) {},
          [&] {
            for (EQ_StringSetIter r((*ACTIVERXN).v()); r.More(); r.Next())
              set(1, COEF(*r).SPEC(), EQ_SpecType::Fixed);
          });
}

QV_STRUCTURE_REFERENCE_INSTANCES(EQ_CSTOICHPARAM)
