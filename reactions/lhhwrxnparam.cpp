/*
 * Defines the LHHW parameter block: its index set of adsorption coefficients comes first, then the
 * adsorption statements, and the driving-force statements are numbered after the last of them.
 */
#include "reactions/lhhwrxnparam.h"

QV_CONTAINER_DEFINITIONS(EQ_LHHWRXNPARAM, "Structure LHHWRXNPARAM", QV_LHHWRXNPARAM_MEMBERS)

void EQ_LHHWRXNPARAM::Statements(const qv::Assignments& set) {
  set.run(
      [&](int pass) { set.indexSet(1, EQ_KADSCOEF_SET2, EQ_IntSetValue(qv::kAdsorptionCoefficients), pass); },
      [&] {
        const int next = qv::AdsorptionStatements(set, QV_ADSORPTION_MEMBERS_OF_THIS, true);
        qv::DrivingForceStatements(set, next, QV_DRIVING_FORCE_COEFFICIENTS);
      });
}

QV_STRUCTURE_REFERENCE_INSTANCES(EQ_LHHWRXNPARAM)
