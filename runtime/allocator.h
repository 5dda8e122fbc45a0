// The runtime's heap. Every object of the model library is taken from and
// returned to it; tests count and fail allocations through it.
#pragma once

#include <cstddef>

#include "runtime/zrk_api.h"

// A block of at least `size` bytes, or null when the heap refuses.
ZRK_API void* MyAllocate(std::size_t size);
// Releases a block from MyAllocate; null is ignored.
ZRK_API void MyFree(void* block);

namespace zrk {

struct AllocatorCounters {
  long long allocations = 0;  // blocks handed out
  long long releases = 0;     // blocks given back
  long long refusals = 0;     // requests refused
  long long live() const { return allocations - releases; }
};

ZRK_API AllocatorCounters CurrentAllocatorCounters();

// Counts a refusal the heap did not see: a std::bad_alloc from the standard
// library that a caller caught and turned into a failure status, so that
// the host still names memory as the cause.
ZRK_API void NoteRefusal();

// Makes the n-th allocation from now fail (1: the next one); 0 disarms.
ZRK_API void FailNthAllocation(long long n);

}  // namespace zrk
