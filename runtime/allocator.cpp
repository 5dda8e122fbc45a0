/*
 * Counts every block this heap hands out, takes back or refuses, using the standard nothrow
 * allocator; a countdown set by FailNthAllocation refuses one chosen request so tests can reach
 * failure paths.
 */
#include "runtime/allocator.h"

#include <new>

namespace {
zrk::AllocatorCounters g_counters;
long long g_failCountdown = 0;
}  // namespace

void* MyAllocate(std::size_t size) {
  // Armed with 2: the first call leaves 1, the second reaches 0 and is refused, and the countdown
  // then stays disarmed.
  if (g_failCountdown > 0 && --g_failCountdown == 0) {
    ++g_counters.refusals;
    return nullptr;
  }
  void* block = ::operator new(size == 0 ? 1 : size, std::nothrow);
  if (block == nullptr) {
    ++g_counters.refusals;
    return nullptr;
  }
  ++g_counters.allocations;
  return block;
}

void MyFree(void* block) {
  if (block == nullptr) return;
  ++g_counters.releases;
  ::operator delete(block);
}

namespace zrk {

AllocatorCounters CurrentAllocatorCounters() { return g_counters; }

void NoteRefusal() { ++g_counters.refusals; }

void FailNthAllocation(long long n) { g_failCountdown = n < 0 ? 0 : n; }

}  // namespace zrk
