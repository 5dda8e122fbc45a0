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
}

#define QV_EXPORTED(NAME, KIND, JACBYTES)                        \
  extern "C" QV_API IUnknown* NAME##Factory();                   \
  extern "C" QV_API int* NAME##PropertyInfo();                   \
  extern "C" QV_API int _Compatibility##NAME;                    \
  extern "C" QV_API int _JacData##NAME[(JACBYTES) / 4];
#define QV_PLANNED(NAME, KIND)
#include "frame/exports.def"
