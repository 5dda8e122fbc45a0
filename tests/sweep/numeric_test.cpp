// Every exported type's residuals at its start values are finite, and every
// analytic Jacobian entry agrees with a central difference of its residual,
// procedure calls evaluated with the test procedure libraries.
#include <gtest/gtest.h>

#include "host/checks.h"
#include "tests/procedures/test_calls.h"
#include "tests/sweep/grid.h"

namespace {

class EveryTypeNumbers : public testcalls::InProcessLibraries,
                         public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryTypeNumbers, ResidualsAndJacobianAtTheStartValues) {
  const std::string& type = GetParam();
  const sweep::Inputs inputs = sweep::Discover(type);
  ASSERT_EQ(inputs.error, "");
  // With its defaults, and with every port connected; three components in
  // its list where it holds one.
  sweep::Combination defaults;
  defaults.components = inputs.holdsComponentList ? 3 : -1;
  sweep::Combination connected = defaults;
  connected.connects = inputs.ports;
  for (const sweep::Combination& c : {defaults, connected}) {
    host::Session session;
    std::string refusal;
    ASSERT_TRUE(sweep::Apply(session, type, c, refusal)) << refusal;
    ASSERT_TRUE(session.recorder().errors.empty()) << type << " with " << c.Describe() << ":" << sweep::Errors(session);
    for (const std::string& problem : host::NumericProblems(session))
      ADD_FAILURE() << type << " with " << c.Describe() << ": " << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Exported, EveryTypeNumbers, ::testing::ValuesIn(sweep::ExportedTypes()),
                         [](const auto& info) { return info.param; });

}  // namespace
