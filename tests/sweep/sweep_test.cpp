// Every exported type and every port type driven under the grid of its
// inputs: each run ends without errors (or with the one clear refusal of a
// text outside a valid set, when it is given or, for a member whose valid
// set the assignments give, when they have run; a type that needs a holder
// also with its unresolved references), its two passes agree with each other
// and with the incidence they wrote, and it gives back every block it took
// from the runtime's heap.
#include <gtest/gtest.h>

#include "host/checks.h"
#include "runtime/allocator.h"
#include "runtime/links.h"
#include "tests/sweep/grid.h"

namespace {

class EveryType : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryType, DrivesEveryCombinationCleanly) {
  const std::string& type = GetParam();
  const sweep::Inputs inputs = sweep::Discover(type);
  ASSERT_EQ(inputs.error, "");
  const std::vector<sweep::Combination> grid = sweep::Grid(inputs);
  // First runs build the defaults that live as long as the process (those of
  // a type met only as an array element the combination makes): each
  // combination is driven once before the runs that count the heap.
  for (const sweep::Combination& c : grid) {
    host::Session warm;
    std::string refusal;
    sweep::Apply(warm, type, c, refusal);
  }
  for (const sweep::Combination& c : grid) {
    const std::string what = type + " with " + c.Describe();
    const long long liveBefore = zrk::CurrentAllocatorCounters().live();
    {
      host::Session session;
      std::string refusal;
      ASSERT_TRUE(sweep::Apply(session, type, c, refusal)) << what << ": " << refusal;
      if (c.outsideValidSet) {
        // One error, naming the member and the text.
        const auto& [path, text] = c.sets.front();
        const std::vector<std::string> errors = sweep::ExtraErrors(session, type);
        ASSERT_EQ(errors.size(), 1u) << what << ":" << sweep::Errors(session);
        EXPECT_NE(errors[0].find(path), std::string::npos) << what << ": " << errors[0];
        EXPECT_NE(errors[0].find(text), std::string::npos) << what << ": " << errors[0];
      } else {
        EXPECT_EQ(sweep::Problems(session, type), std::vector<std::string>{}) << what;
      }
      for (const std::string& problem : host::PassProblems(session)) ADD_FAILURE() << what << ": " << problem;
      // Every replaceable member of a driven model holds its default or
      // what was plugged into it.
      for (const host::DrivenContainer& d : session.containers())
        for (EQ_Type* member : d.object->Members())
          if (const EQ_VirtualBase* slot = member->AsVirtual(); slot != nullptr && slot->Content() == nullptr)
            ADD_FAILURE() << what << ": replaceable member " << zrk::DisplayPath(member) << " holds nothing";
    }
    EXPECT_EQ(zrk::CurrentAllocatorCounters().live(), liveBefore)
        << what << ": blocks of the runtime's heap were not given back";
  }
}

INSTANTIATE_TEST_SUITE_P(Exported, EveryType, ::testing::ValuesIn(sweep::ExportedTypes()),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Ports, EveryType, ::testing::ValuesIn(sweep::PortTypes()),
                         [](const auto& info) { return info.param; });

}  // namespace
