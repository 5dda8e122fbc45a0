// The library's own allocation functions: everything the library allocates
// comes from the runtime's heap. They are local to the library, so the rest of
// the process keeps its own allocator.
#include <new>

#include "frame/qv_api.h"
#include "runtime/allocator.h"

// A refused allocation yields null: the library is built so that its
// new-expressions check for it and construct nothing.
void* operator new(std::size_t size) { return MyAllocate(size); }
void* operator new[](std::size_t size) { return MyAllocate(size); }
void operator delete(void* block) noexcept { MyFree(block); }
void operator delete[](void* block) noexcept { MyFree(block); }
void operator delete(void* block, std::size_t) noexcept { MyFree(block); }
void operator delete[](void* block, std::size_t) noexcept { MyFree(block); }
