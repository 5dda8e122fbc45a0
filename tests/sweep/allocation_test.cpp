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

Outcome CreateAndDrive(host::Session& session, const std::string& type) {
  Outcome out;
  out.ok = session.Create(sweep::Library(), type);
  if (out.ok) session.Drive();
  out.ok = out.ok && sweep::Problems(session, type).empty();
  out.equations = session.equationCount();
  out.nonZeros = session.nonZeros();
  out.tokens = session.recorder().tokens.size();
  return out;
}

class EveryTypeAllocations : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryTypeAllocations, EveryAllocationMayFail) {
#if defined(_WIN32)
  // The MinGW build links each DLL with its own static C++ runtime, which cannot
  // unwind an allocation failure thrown in the runtime DLL into the library.
  GTEST_SKIP() << "refused allocations inside the runtime DLL are checked on Linux";
#endif
  const std::string& type = GetParam();
  // A first run builds the defaults that live as long as the process.
  {
    host::Session warm;
    ASSERT_TRUE(CreateAndDrive(warm, type).ok) << sweep::Errors(warm);
  }
  const zrk::AllocatorCounters before = zrk::CurrentAllocatorCounters();
  Outcome clean;
  {
    host::Session session;
    clean = CreateAndDrive(session, type);
  }
  const long long n = zrk::CurrentAllocatorCounters().allocations - before.allocations;
  ASSERT_TRUE(clean.ok);
  ASSERT_GT(n, 0);

  for (long long k = 1; k <= n; ++k) {
    const long long live = zrk::CurrentAllocatorCounters().live();
    const long long refusals = zrk::CurrentAllocatorCounters().refusals;
    {
      host::Session session;
      zrk::FailNthAllocation(k);
      const Outcome out = CreateAndDrive(session, type);
      zrk::FailNthAllocation(0);
      const bool refused = zrk::CurrentAllocatorCounters().refusals > refusals;
      if (!out.ok)
        EXPECT_FALSE(sweep::ExtraErrors(session, type).empty()) << type << ", allocation " << k << " of " << n
                                                        << " refused: failed without an error";
      else
        EXPECT_EQ(out, clean) << type << ", allocation " << k << " of " << n << (refused ? " refused" : "")
                              << ": reported success with a different result";
    }
    ASSERT_EQ(zrk::CurrentAllocatorCounters().live(), live)
        << type << ", allocation " << k << " of " << n << " refused: blocks were not given back";
  }
}

INSTANTIATE_TEST_SUITE_P(Exported, EveryTypeAllocations, ::testing::ValuesIn(sweep::ExportedTypes()),
                         [](const auto& info) { return info.param; });

}  // namespace
