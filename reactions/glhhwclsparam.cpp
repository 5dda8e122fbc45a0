#include "reactions/glhhwclsparam.h"

#include "frame/shared_functions.h"
#include "reactions/unit_factors.h"

QV_CONTAINER_DEFINITIONS(EQ_GLHHWCLSPARAM, "Structure GLHHWCLSPARAM", QV_GLHHWCLSPARAM_MEMBERS)

void EQ_GLHHWCLSPARAM::Statements(const qv::Assignments& set) {
  set.run(
      [&](int pass) { set.indexSet(1, EQ_KADSCOEF_SET2, EQ_IntSetValue(qv::kAdsorptionCoefficients), pass); },
      [&] {
        // The coefficients get no bounds here, unlike the reaction block's.
        const int next = qv::AdsorptionStatements(set, QV_ADSORPTION_MEMBERS_OF_THIS, false);
        set(next, (*CONCUNITCONV1).SPEC(), EQ_SpecType::Fixed);
        set(next + 1, *CONCUNITCONV1, 1.0);
        set(next + 2, (*CONCUNITCONV2).SPEC(), EQ_SpecType::Fixed);
        set(next + 3, *CONCUNITCONV2, 0.0);
        // Only partial pressures are converted; any other basis keeps 1 and 0.
        if (qv::OptionIs((*CBASIS).v(), "Partial pressure"))
          qv::PressureUnitStatements(set, next + 4, (*PRESUNIT).v(), *CONCUNITCONV1, *CONCUNITCONV2);
      });
}

QV_STRUCTURE_REFERENCE_INSTANCES(EQ_GLHHWCLSPARAM)
