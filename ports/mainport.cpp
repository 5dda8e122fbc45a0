/*
 * Registers the main and mole-fraction port containers and gives the main port an even starting
 * composition.
 */
#include "ports/mainport.h"

QV_CONTAINER_DEFINITIONS(EQ_MAINPORT, "Port MAINPORT", QV_MAINPORT_MEMBERS)
QV_CONTAINER_DEFINITIONS(EQ_MOLEFRACTIONPORT, "Port MOLEFRACTIONPORT", QV_MOLEFRACTIONPORT_MEMBERS)

void EQ_MAINPORT::Statements(const qv::Assignments& set) {
  set.run([](int) {}, [&] { ports::EvenComposition(set, 1, ComponentList(), *Z); });
}
