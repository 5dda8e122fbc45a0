// Group 83 reaches the chosen property block and the sensor as the ties of
// groups 1 to 69 do: a pass that meets options changed since the last
// assignment round ends with an error naming the element and the statement,
// and makes nothing on demand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/streams/polymerstream_fixture.h"
#include "tests/support/user_assign.h"

namespace {

using streamtest::Given;
using streamtest::Polymer;

// A stream of components A to D carrying polymer with segments S1 and S2.
Given Carrying(streamtest::Values sets, streamtest::Names connects = {}) {
  Given g{streamtest::kABCD, {{"POLYMER_IN_STREAM", "Yes"}}, std::move(connects)};
  g.sets.insert(g.sets.end(), sets.begin(), sets.end());
  g.options = {{"Polymer", {"A"}}, {"Segments", {"S1", "S2"}}, {"SITES", {"0"}}, {"POLY-ATT", {"ZMOM", "SFLOW"}}};
  return g;
}

bool AnyNames(const streamtest::Names& errors, const std::string& element, const std::string& statement) {
  return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
    return e.find(element) != std::string::npos && e.find(statement) != std::string::npos;
  });
}

// The inlet is connected: no block of groups 1 to 69 is chosen, and the
// sensor, switched on after the rounds, is met first by statement 423.
TEST(PolymerStreamMomentBlocks, ASensorSwitchedOnSinceTheRoundsEndsBothPasses) {
  Polymer run(Carrying({}, {"IN_F"}));
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  testsupport::UserAssign(run.stream->SENSORACTIVE, "Yes");
  const streamtest::PassStatus status = run.Passes();
  EXPECT_EQ(status.counting, -1);
  EXPECT_EQ(status.expressions, -1);
  EXPECT_TRUE(AnyNames(run.errors(), "SSENSOR(1)", "EQ_Eqn423")) << testing::PrintToString(run.errors());
  EXPECT_EQ(run.stream->SSENSOR.ElementCount(), 0);
}

}  // namespace
