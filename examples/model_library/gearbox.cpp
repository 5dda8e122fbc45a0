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

// The host finds the type by its factory's plain name.
#if defined(_WIN32)
#define GEARBOX_EXPORT extern "C" __declspec(dllexport)
#else
#define GEARBOX_EXPORT extern "C" __attribute__((visibility("default")))
#endif

GEARBOX_EXPORT IUnknown* GEARBOXFactory() { return qv::NewForCaller<EQ_GEARBOX>(); }
GEARBOX_EXPORT IUnknown* GEARTRAINFactory() { return qv::NewForCaller<EQ_GEARTRAIN>(); }
