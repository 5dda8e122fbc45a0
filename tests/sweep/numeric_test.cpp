// Every exported type's residuals at its start values are finite, and every
// analytic Jacobian entry agrees with a central difference of its residual,
// procedure calls evaluated with the test procedure libraries.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/checks.h"
#include "tests/procedures/test_calls.h"
#include "tests/sweep/grid.h"

namespace {

// Residuals that a type's defaults are known to leave unevaluable, by design:
// each problem is accepted only for its type and equation with its reason,
// and must still arise, so that the table cannot outlive what it excuses.
struct KnownRefusal {
  const char* type;
  const char* equation;
  const char* reason;
};
const KnownRefusal kKnownRefusals[] = {
    // A fresh AND gate has no inputs (NINPUTS starts at 0, below its lower
    // bound, which the host checks only against its user's values): its
    // minimum list is empty.
    {"LOGICGATE", "EQ_Eqn1", "minimum of an empty list"},
};

const KnownRefusal* Excused(const std::string& type, const std::string& problem) {
  for (const KnownRefusal& k : kKnownRefusals)
    if (type == k.type && problem.find("equation " + std::string(k.equation) + " ") != std::string::npos &&
        problem.find(k.reason) != std::string::npos)
      return &k;
  return nullptr;
}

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
  // And with the defaults on each of its fixtures.
  std::vector<sweep::Combination> runs = {defaults, connected};
  for (const sweep::Fixture& f : sweep::Fixtures(type)) {
    runs.push_back(defaults);
    runs.back().fixture = &f;
  }
  for (const sweep::Combination& c : runs) {
    host::Session session;
    std::string refusal;
    ASSERT_TRUE(sweep::Apply(session, type, c, refusal)) << refusal;
    ASSERT_EQ(sweep::Problems(session, type), std::vector<std::string>{}) << type << " with " << c.Describe();
    std::vector<const KnownRefusal*> excused;
    for (const std::string& problem : host::NumericProblems(session)) {
      if (const KnownRefusal* k = Excused(type, problem))
        excused.push_back(k);
      else
        ADD_FAILURE() << type << " with " << c.Describe() << ": " << problem;
    }
    for (const KnownRefusal& k : kKnownRefusals)
      if (type == k.type && std::find(excused.begin(), excused.end(), &k) == excused.end())
        ADD_FAILURE() << type << " with " << c.Describe() << ": the known refusal of " << k.equation << " ("
                      << k.reason << ") no longer arises";
  }
}

INSTANTIATE_TEST_SUITE_P(Exported, EveryTypeNumbers, ::testing::ValuesIn(sweep::ExportedTypes()),
                         [](const auto& info) { return info.param; });

}  // namespace
