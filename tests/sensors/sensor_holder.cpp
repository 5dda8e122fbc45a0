// The models the sensor tests hold the sensor in.
#include "tests/sensors/sensor_support.h"

QV_CONTAINER_DEFINITIONS(SensorHolder, "Model SHOLDER", QV_SENSOR_HOLDER_MEMBERS)
QV_CONTAINER_DEFINITIONS(SensorWrongHolder, "Model SWRONGHOLDER", QV_SENSOR_WRONG_HOLDER_MEMBERS)

// One sensor while SENSORACTIVE is "Yes" (its default); the stream's valid
// phases, and for a stream that carries polymer the polymer option and the
// segments, go to it.
void SensorHolder::Statements(const qv::Assignments& set) {
  set.run(
      [&](int pass) {
        set.indexSet(1, EQ_SSENSOR_SET1, qv::IntRange(1, qv::TextIs(SENSORACTIVE.v(), "Yes") ? 1 : 0), pass);
      },
      [&] {
        set(2, *CARRIESPOLYMER, "No");
        for (EQ_IntegerSetIter i(EQ_SSENSOR_SET1.v()); i.More(); i.Next()) {
          set(3, *SSENSOR(*i).VALIDPHASES, VALIDPHASES.v());
          if (!qv::TextIs(CARRIESPOLYMER.v(), "Yes")) continue;
          set(4, *SSENSOR(*i).POLYMER_IN_STREAM, "yes");
          set(5, *SSENSOR(*i).SEGMENTS, EQ_SetValue(SEGMENTS.v()));
        }
      });
}

// The sensor alone, always there.
void SensorWrongHolder::Statements(const qv::Assignments& set) {
  set.run([&](int pass) { set.indexSet(1, EQ_SSENSOR_SET1, qv::IntRange(1, 1), pass); }, [] {});
}
