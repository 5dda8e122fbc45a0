/*
 * Registers the SI mole-fraction port and starts EXPORTAS at MoleFractionPort.
 */
#include "ports/molefractionport_si.h"

QV_CONTAINER_DEFINITIONS(EQ_MOLEFRACTIONPORT_SI, "Port MOLEFRACTIONPORT_SI", QV_MOLEFRACTIONPORT_SI_MEMBERS)

void EQ_MOLEFRACTIONPORT_SI::Statements(const qv::Assignments& set) {
  set.run([](int) {}, [&] { set(1, *EXPORTAS, "MoleFractionPort"); });
}
