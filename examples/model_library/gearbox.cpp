#include "gearbox.h"

#include "frame/exports.h"

QV_CONTAINER_DEFINITIONS(EQ_GEARBOX, "Model GEARBOX", GEARBOX_MEMBERS)
QV_CONTAINER_DEFINITIONS(EQ_GEARTRAIN, "Model GEARTRAIN", GEARTRAIN_MEMBERS)

void EQ_GEARBOX::Statements(const qv::Assignments& set) {
  set.run([](int) {}, [&] { set(1, STAGES, EQ_StrSetValue("HIGH\"LOW\"")); });
}

void EQ_GEARBOX::Equations(qv::EquationWalk& eq) {
  EQ_WORKPORT& drive = *DRIVE;
  EQ_WORKPORT& load = *LOAD;
  eq.equation(1, "EQ_Eqn1", load.W - drive.W + LOSS);
  eq.equation(2, "EQ_Eqn2", LOSS - (STAGE_LOSS("HIGH") + STAGE_LOSS("LOW")));
}

// The host finds each type by its four exported names (its factory first).
QV_TYPE_EXPORTS(GEARBOX, 220)
QV_TYPE_EXPORTS(GEARTRAIN, 220)
