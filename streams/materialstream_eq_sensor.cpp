// Statement 341: the stream's vapour fraction from its active sensor.
#include "frame/shared_functions.h"
#include "streams/materialstream.h"
#include "streams/materialstream_blocks.h"
#include "streams/materialstream_statements.h"

namespace {

// The sensor's valid phases that hold a vapour and a liquid.
constexpr const char* kVapourLiquidPhases = "Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"";

}  // namespace

// While the sensor is on, the inlet is connected and the sensor computes
// vapour and liquid properties, the stream's VF is the sensor's. The sensor
// is read only once its row has chosen it.
void EQ_MATERIALSTREAM::SensorVapourFraction(qv::EquationWalk& eq) {
  using namespace qv::materialstream;
  if (!Chosen(*this, eq, qv::stream::SelectionOf(&EQ_MATERIALSTREAM::EQ_SSENSOR_SET1))) return;
  if (qv::LogicalNot(eq.read(IN_F.CONNECTED)) != 0) return;
  auto& sensor = ChosenElement(*this, eq, SSENSOR, &EQ_MATERIALSTREAM::EQ_SSENSOR_SET1, Statement<341>::Name());
  if (!qv::ElementInSet(eq.read(sensor.VALIDPHASES), EQ_StrSetValue(kVapourLiquidPhases).Set())) return;
  if (!eq.is(sensor.CALCPHASEPROPS, "Yes")) return;
  Equation<341>(eq, VF - sensor.VF);
}
