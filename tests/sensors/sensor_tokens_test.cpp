// The sensor's residuals token by token in the choices the call lines' runs
// do not make, each checked whole against the sensor's rows: a phase
// requested alone with no property named, one property group named alone,
// texts in another case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sensors/sensor_equation_rows.h"

namespace {

using sensortest::Options;
using sensortest::SensorRun;

TEST(SensorTokens, TheResidualsNamedElsewhere) {
  struct Configuration {
    Options options;
    std::vector<std::string> components;
  };
  const std::vector<std::string> abc = {"A", "B", "C"};
  const std::vector<Configuration> configurations = {
      {{"Vapor-Liquid", "Yes", "Vapor", "", false}, abc},
      {{"Vapor-Liquid", "Yes", "Liquid", "", false}, abc},
      {{"Liquid-FreeWater", "Yes", "1st liquid", "", false}, abc},
      {{"Vapor-Liquid-Liquid", "Yes", "2nd liquid", "", false}, abc},
      {{"Vapor-Liquid", "No", "Total", "True Composition", false}, abc},
      {{"Vapor-Liquid", "No", "Total", "Cumulative flows", false}, {"A", "B"}},
      // Texts in another case take the same rows.
      {{"vapor-liquid-freewater", "yes", "liquid", "true composition,cumulative flows", true}, abc},
  };
  sensortest::RowsMet met;
  for (const Configuration& c : configurations) {
    SCOPED_TRACE(sensortest::Describe(c.options));
    SensorRun run(sensortest::InputsOf(c.options, c.components));
    ASSERT_NE(run.sensor, nullptr);
    sensortest::ExpectItsEquationsAsTheirRows(run, c.options, c.components, met);
  }
}

}  // namespace
