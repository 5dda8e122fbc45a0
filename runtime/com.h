// Object roots. Every runtime object is reference counted and allocated from
// the runtime's heap, whichever library creates it.
#pragma once

#include <cstddef>

#include "runtime/zrk_api.h"

// A minimal form of the two object interfaces every runtime object offers.
struct ZRK_API IUnknown {
  virtual long QueryInterface(const void* iid, void** object) = 0;
  virtual unsigned long AddRef() = 0;
  virtual unsigned long Release() = 0;

 protected:
  virtual ~IUnknown();
};

struct ZRK_API IDispatch : IUnknown {
  virtual long GetTypeInfoCount(unsigned* count) = 0;
};

class ZRK_API EQ_PtrVectorObject : public IDispatch {
 public:
  EQ_PtrVectorObject();
  EQ_PtrVectorObject(const EQ_PtrVectorObject&);
  EQ_PtrVectorObject& operator=(const EQ_PtrVectorObject&);
  ~EQ_PtrVectorObject() override;

  long QueryInterface(const void* iid, void** object) override;
  unsigned long AddRef() override;
  // Drops one reference; the object is destroyed when none is left.
  unsigned long Release() override;
  long GetTypeInfoCount(unsigned* count) override;

  unsigned long RefCount() const { return refs_; }

  // Runtime objects live on the runtime's heap. The allocation function does
  // not throw, so a refused allocation makes the new-expression yield null
  // without running a constructor.
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* block) noexcept;
  static void* operator new(std::size_t, void* place) noexcept { return place; }
  static void operator delete(void*, void*) noexcept {}

 private:
  unsigned long refs_ = 0;
};
