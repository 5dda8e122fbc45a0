/*
 * Implements the reference-counted root object, whose storage comes from the runtime heap. Its
 * count starts at zero and a copy starts uncounted. QueryInterface hands back the object itself
 * for any interface id and adds a reference.
 */
#include "runtime/com.h"

#include "runtime/allocator.h"

IUnknown::~IUnknown() = default;

EQ_PtrVectorObject::EQ_PtrVectorObject() = default;
// A copy is a new object: it starts without references.
EQ_PtrVectorObject::EQ_PtrVectorObject(const EQ_PtrVectorObject&) : IDispatch() {}
EQ_PtrVectorObject& EQ_PtrVectorObject::operator=(const EQ_PtrVectorObject&) { return *this; }
EQ_PtrVectorObject::~EQ_PtrVectorObject() = default;

long EQ_PtrVectorObject::QueryInterface(const void*, void** object) {
  if (object == nullptr) return -1;
  *object = this;
  AddRef();
  return 0;
}

unsigned long EQ_PtrVectorObject::AddRef() { return ++refs_; }

unsigned long EQ_PtrVectorObject::Release() {
  if (refs_ == 0) return 0;  // not counted: owned by value by its holder
  unsigned long left = --refs_;
  // The last counted Release deletes through the class operator delete, so the block goes back to
  // MyFree; an object never given AddRef is not deleted here.
  if (left == 0) delete this;
  return left;
}

long EQ_PtrVectorObject::GetTypeInfoCount(unsigned* count) {
  if (count != nullptr) *count = 0;
  return 0;
}

void* EQ_PtrVectorObject::operator new(std::size_t size) noexcept { return MyAllocate(size); }
void EQ_PtrVectorObject::operator delete(void* block) noexcept { MyFree(block); }
