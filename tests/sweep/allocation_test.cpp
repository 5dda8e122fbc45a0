// Every exported type created and driven while the runtime's heap refuses
// its 1st, 2nd, ... allocation in turn: each run ends with a clear error or
// with the same result as a run without refusals, never with a crash, and
// every block taken is given back.
#include <gtest/gtest.h>

#include "runtime/allocator.h"
#include "tests/sweep/grid.h"

namespace {

// What a complete run gave, to tell a silent failure from a success.
struct Outcome {
  bool ok = false;
  int equations = 0;
  long long nonZeros = 0;
  size_t tokens = 0;
  bool operator==(const Outcome&) const = default;
};

// The type alone, or with the structures of one of its fixtures.
Outcome CreateAndDrive(host::Session& session, const std::string& type, const sweep::Fixture* fixture) {
  Outcome out;
  sweep::Combination alone;
  alone.fixture = fixture;
  std::string refusal;
  out.ok = sweep::Apply(session, type, alone, refusal) && sweep::Problems(session, type).empty();
  out.equations = session.equationCount();
  out.nonZeros = session.nonZeros();
  out.tokens = session.recorder().tokens.size();
  return out;
}

// Drives the type (with the fixture) while the heap refuses each of its
// allocations in turn.
void RefuseEachAllocation(const std::string& type, const sweep::Fixture* fixture) {
  const std::string what = type + (fixture == nullptr ? "" : " with " + fixture->name);
  // A first run builds the defaults that live as long as the process.
  {
    host::Session warm;
    ASSERT_TRUE(CreateAndDrive(warm, type, fixture).ok) << sweep::Errors(warm);
  }
  const zrk::AllocatorCounters before = zrk::CurrentAllocatorCounters();
  Outcome clean;
  {
    host::Session session;
    clean = CreateAndDrive(session, type, fixture);
  }
  const long long n = zrk::CurrentAllocatorCounters().allocations - before.allocations;
  ASSERT_TRUE(clean.ok) << what;
  ASSERT_GT(n, 0);

  for (long long k = 1; k <= n; ++k) {
    const long long live = zrk::CurrentAllocatorCounters().live();
    const long long refusals = zrk::CurrentAllocatorCounters().refusals;
    {
      host::Session session;
      zrk::FailNthAllocation(k);
      const Outcome out = CreateAndDrive(session, type, fixture);
      zrk::FailNthAllocation(0);
      const bool refused = zrk::CurrentAllocatorCounters().refusals > refusals;
      if (!out.ok)
        EXPECT_FALSE(sweep::ExtraErrors(session, type).empty()) << what << ", allocation " << k << " of " << n
                                                        << " refused: failed without an error";
      else
        EXPECT_EQ(out, clean) << what << ", allocation " << k << " of " << n << (refused ? " refused" : "")
                              << ": reported success with a different result";
    }
    ASSERT_EQ(zrk::CurrentAllocatorCounters().live(), live)
        << what << ", allocation " << k << " of " << n << " refused: blocks were not given back";
  }
}

class EveryTypeAllocations : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryTypeAllocations, EveryAllocationMayFail) {
#if defined(_WIN32)
  // The MinGW build links each DLL with its own static C++ runtime, which cannot
  // unwind an allocation failure thrown in the runtime DLL into the library.
  GTEST_SKIP() << "refused allocations inside the runtime DLL are checked on Linux";
#endif
  const std::string& type = GetParam();
  RefuseEachAllocation(type, nullptr);
  for (const sweep::Fixture& f : sweep::Fixtures(type)) RefuseEachAllocation(type, &f);
}

INSTANTIATE_TEST_SUITE_P(Exported, EveryTypeAllocations, ::testing::ValuesIn(sweep::ExportedTypes()),
                         [](const auto& info) { return info.param; });

}  // namespace
