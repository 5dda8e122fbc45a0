// Factories, property-information words and the compatibility integers with
// their data blocks. Each data block is placed right after its integer: both
// go to one section, in the order written here.
#include "frame/exports.h"

#include "frame/all_types.h"

#if defined(_WIN32)
#define QV_JAC_SECTION __attribute__((section(".data$qvjac"), used, no_reorder, aligned(4)))
#else
#define QV_JAC_SECTION __attribute__((section(".data.qvjac"), used, no_reorder, aligned(4)))
#endif

#define QV_EXPORTED(NAME, KIND, JACBYTES)                                         \
  IUnknown* NAME##Factory() { return qv::NewForCaller<EQ_##NAME>(); }                      \
  int* NAME##PropertyInfo() {                                                     \
    static int word = 0;                                                          \
    return &word;                                                                 \
  }                                                                               \
  QV_JAC_SECTION int _Compatibility##NAME = qv::kCompatibility;                   \
  QV_JAC_SECTION int _JacData##NAME[(JACBYTES) / 4] = {JACBYTES};
#define QV_PLANNED(NAME, KIND)
#include "frame/exports.def"
