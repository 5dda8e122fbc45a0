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

// The four exported names of a model or structure type NAME (class
// EQ_NAME): its factory, its property-information function, its
// compatibility integer and, right after it, its data block of JACBYTES
// bytes. LINKAGE marks them for export where no declaration did.
#if defined(_WIN32)
#define QV_JAC_SECTION __attribute__((section(".data$qvjac"), used, no_reorder, aligned(4)))
#else
#define QV_JAC_SECTION __attribute__((section(".data.qvjac"), used, no_reorder, aligned(4)))
#endif
#define QV_TYPE_EXPORT_DEFINITIONS(NAME, JACBYTES, LINKAGE)                        \
  extern "C" {                                                                     \
  LINKAGE IUnknown* NAME##Factory() { return qv::NewForCaller<EQ_##NAME>(); }      \
  LINKAGE int* NAME##PropertyInfo() {                                              \
    static int word = 0;                                                           \
    return &word;                                                                  \
  }                                                                                \
  QV_JAC_SECTION LINKAGE int _Compatibility##NAME = qv::kCompatibility;            \
  QV_JAC_SECTION LINKAGE int _JacData##NAME[(JACBYTES) / 4] = {JACBYTES};          \
  }

// A model library of a user's own exports each of its types so, in one of
// its sources: QV_TYPE_EXPORTS(GEARBOX, 220).
#define QV_TYPE_EXPORTS(NAME, JACBYTES) QV_TYPE_EXPORT_DEFINITIONS(NAME, JACBYTES, QV_DLL_EXPORT)

#define QV_EXPORTED(NAME, KIND, JACBYTES)                        \
  extern "C" QV_API IUnknown* NAME##Factory();                   \
  extern "C" QV_API int* NAME##PropertyInfo();                   \
  extern "C" QV_API int _Compatibility##NAME;                    \
  extern "C" QV_API int _JacData##NAME[(JACBYTES) / 4];
#define QV_PLANNED(NAME, KIND)
#include "frame/exports.def"
