// The models the four-phase flash tests hold the flash in.
#include "tests/flash/flash4_support.h"

QV_CONTAINER_DEFINITIONS(FourPhaseHolder, "Model F4HOLDER", QV_F4_HOLDER_MEMBERS)
QV_CONTAINER_DEFINITIONS(FourPhaseWrongHolder, "Model F4WRONGHOLDER", QV_F4_WRONG_HOLDER_MEMBERS)

void FourPhaseHolder::Statements(const qv::Assignments& set) {
  set.run([](int) {}, [&] { set(1, *SEGMENTS, EQ_SetValue(ComponentList().Options()("SEGMENTS").v())); });
}
