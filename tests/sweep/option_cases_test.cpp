// Texts the grid cannot find by itself: the mixture entropy block's phase
// cases (VALIDPHASES has no valid set), each in both formulations, and the
// local formulation of the bubble- and dew-point blocks, which the numeric
// check of the defaults does not reach. Each is driven, checked and evaluated
// as every type is.
#include <gtest/gtest.h>

#include "host/checks.h"
#include "runtime/allocator.h"
#include "tests/procedures/test_calls.h"
#include "tests/sweep/grid.h"

namespace {

using OptionCases = testcalls::InProcessLibraries;

TEST_F(OptionCases, PhaseCasesAndFormulationsCheckAndEvaluateCleanly) {
  struct Case {
    const char* type;
    std::vector<std::pair<std::string, std::string>> sets;
  };
  // The local parameter procedure of the bubble and dew points returns no
  // derivatives: the runtime takes forward differences with a step of 1e-6,
  // whose rounding grows with the test library's output (it holds the squares
  // of the inputs). The liquid's mass density and the molecular weights are
  // given values that keep it within the check's relative 1e-6.
  const std::vector<std::pair<std::string, std::string>> moderate = {
      {"PROPMODE", "Local"}, {"RHOML", "1"}, {"MWL", "10"}, {"MWV", "10"}};
  std::vector<Case> cases = {{"PROPS_BUB2", moderate}, {"PROPS_DEW2", moderate}};
  for (const char* phases :
       {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"})
    for (const char* mode : {"Rigorous", "Local"})
      cases.push_back({"PROPS_ENTR", {{"VALIDPHASES", phases}, {"PROPMODE", mode}}});
  // First runs build the defaults that live as long as the process.
  for (const char* type : {"PROPS_BUB2", "PROPS_DEW2", "PROPS_ENTR"}) {
    host::Session warm;
    ASSERT_TRUE(warm.Create(sweep::Library(), type) && warm.Drive()) << sweep::Errors(warm);
  }
  for (const Case& k : cases)
    for (int components : {0, 3}) {
      const sweep::Combination c{components, k.sets, {}, false};
      const std::string what = std::string(k.type) + " with " + c.Describe();
      const long long liveBefore = zrk::CurrentAllocatorCounters().live();
      {
        host::Session session;
        std::string refusal;
        ASSERT_TRUE(sweep::Apply(session, k.type, c, refusal)) << what << ": " << refusal;
        ASSERT_TRUE(session.recorder().errors.empty()) << what << ":" << sweep::Errors(session);
        EXPECT_GT(session.equationCount(), 0) << what;
        for (const std::string& problem : host::PassProblems(session)) ADD_FAILURE() << what << ": " << problem;
        for (const std::string& problem : host::NumericProblems(session)) ADD_FAILURE() << what << ": " << problem;
      }
      EXPECT_EQ(zrk::CurrentAllocatorCounters().live(), liveBefore)
          << what << ": blocks of the runtime's heap were not given back";
    }
}

}  // namespace
