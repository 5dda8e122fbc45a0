// The exported frame of the library, as seen from outside: factories,
// property-information functions and data, one set per model and structure
// type of frame/exports.def.
#pragma once

#include "frame/qv_api.h"
#include "runtime/com.h"

// Content of a type's data block: its first word is the block's length in
// bytes, the rest is reserved for the host.
#define QV_COMPATIBILITY 6

namespace qv {
inline constexpr int kCompatibility = QV_COMPATIBILITY;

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
#define QV_TYPE_EXPORT_DEFINITIONS(NAME, JACBYTES, LINKAGE)                   \
  extern "C" {                                                                \
  LINKAGE IUnknown* NAME##Factory() { return qv::NewForCaller<EQ_##NAME>(); } \
  LINKAGE int* NAME##PropertyInfo() {                                         \
    static int word = 0;                                                      \
    return &word;                                                             \
  }                                                                           \
  QV_TYPE_DATA(NAME, JACBYTES, LINKAGE)                                       \
  }

// The compatibility integer and the data block right after it. Their order
// is fixed below the compiler, where every compiler keeps it: on Windows by
// the linker, which places the sections .data$... in the order of their
// names; elsewhere by the assembler, which keeps what one asm statement
// writes in the order written.
#define QV_STRING_OF(...) #__VA_ARGS__
#define QV_STRING(...) QV_STRING_OF(__VA_ARGS__)
#if defined(_WIN32)
#define QV_TYPE_DATA(NAME, JACBYTES, LINKAGE)                                              \
  __attribute__((section(".data$qvjac." #NAME ".0"), used, aligned(4))) LINKAGE int        \
      _Compatibility##NAME = QV_COMPATIBILITY;                                             \
  __attribute__((section(".data$qvjac." #NAME ".1"), used, aligned(4))) LINKAGE int        \
      _JacData##NAME[(JACBYTES) / 4] = {JACBYTES};
#else
#define QV_TYPE_DATA(NAME, JACBYTES, LINKAGE)                  \
  __asm__(".pushsection .data.qvjac." #NAME ",\"aw\",@progbits\n" \
          ".balign 4\n"                                        \
          ".globl _Compatibility" #NAME "\n"                   \
          ".type _Compatibility" #NAME ",@object\n"            \
          ".size _Compatibility" #NAME ",4\n"                  \
          "_Compatibility" #NAME ":\n"                         \
          ".long " QV_STRING(QV_COMPATIBILITY) "\n"            \
          ".globl _JacData" #NAME "\n"                         \
          ".type _JacData" #NAME ",@object\n"                  \
          ".size _JacData" #NAME "," #JACBYTES "\n"            \
          "_JacData" #NAME ":\n"                               \
          ".long " #JACBYTES "\n"                              \
          ".zero " #JACBYTES " - 4\n"                          \
          ".popsection\n");
#endif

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
