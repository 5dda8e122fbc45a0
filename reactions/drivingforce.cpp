/*
 * Provides the shared statements of the two driving-force parameter blocks; each block's
 * Statements passes its eight coefficients, in member order, to DrivingForceStatements, starting
 * at statement 1.
 */
#include "reactions/drivingforce.h"

namespace qv {

void DrivingForceStatements(const Assignments& set, int first, EQ_REALVARIABLE* const (&coefficients)[8]) {
  constexpr int kReverseA = 4;
  int n = first;
  // Four statements per coefficient: with first = 1, coefficient k uses 1+4k to 4+4k, so AR (k =
  // 4) takes 17 to 20 and the last coefficient ends at 32.
  for (int k = 0; k < 8; ++k) {
    EQ_REALVARIABLE& c = *coefficients[k];
    set(n++, c, k == kReverseA ? -10.0 : 0.0);
    set(n++, c.SPEC(), EQ_SpecType::Fixed);
    set(n++, c.LOWER(), -1e15);
    set(n++, c.UPPER(), 1e15);
  }
}

}  // namespace qv

QV_CONTAINER_DEFINITIONS(EQ_POWERLAWRXNPARAM, "Structure POWERLAWRXNPARAM", QV_DRIVING_FORCE_MEMBERS)
QV_CONTAINER_DEFINITIONS(EQ_GLHHWRXNPARAM, "Structure GLHHWRXNPARAM", QV_DRIVING_FORCE_MEMBERS)

void EQ_POWERLAWRXNPARAM::Statements(const qv::Assignments& set) {
  set.run([](int) {}, [&] { qv::DrivingForceStatements(set, 1, QV_DRIVING_FORCE_COEFFICIENTS); });
}

void EQ_GLHHWRXNPARAM::Statements(const qv::Assignments& set) {
  set.run([](int) {}, [&] { qv::DrivingForceStatements(set, 1, QV_DRIVING_FORCE_COEFFICIENTS); });
}

QV_STRUCTURE_REFERENCE_INSTANCES(EQ_POWERLAWRXNPARAM)
QV_STRUCTURE_REFERENCE_INSTANCES(EQ_GLHHWRXNPARAM)
