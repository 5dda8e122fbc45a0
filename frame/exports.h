// The exported frame of the library, as seen from outside: factories,
// property-information functions and data, one set per model and structure
// type of frame/exports.def.
#pragma once

#include "frame/qv_api.h"
#include "runtime/com.h"

// Content of a type's data block: its first word is the block's length in
// bytes, the rest is reserved for the host.
namespace qv {
inline constexpr int kCompatibility = 6;

// What a factory returns: a new T built with its flag set, with one reference
// taken for the caller; null, with nothing constructed, when memory is
// exhausted. A model library of a user's own writes its factories with it.
template <class T>
IUnknown* NewForCaller() {
  T* object = new T(true);
  if (object == nullptr) return nullptr;
  object->AddRef();
  return object;
}
}  // namespace qv

#define QV_EXPORTED(NAME, KIND, JACBYTES)                        \
  extern "C" QV_API IUnknown* NAME##Factory();                   \
  extern "C" QV_API int* NAME##PropertyInfo();                   \
  extern "C" QV_API int _Compatibility##NAME;                    \
  extern "C" QV_API int _JacData##NAME[(JACBYTES) / 4];
#define QV_PLANNED(NAME, KIND)
#include "frame/exports.def"
