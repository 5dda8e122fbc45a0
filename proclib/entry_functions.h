// Defines one function per row of entries.def with the signature of its
// interface version, serving it through proclib. QV_PROC_LINKAGE and
// QV_PROC_SELECT(LIBRARY, definition...) are set by the includer.
#include "proclib/proclib.h"

// Interface versions 1 and 2 share the 14-pointer form, and version 4 uses the 16-pointer form.
// QV_PROC_ENTRY picks the form by pasting VERSION onto QV_PROC_FN_, so only these three versions
// expand.
#define QV_PROC_FN_1 QV_PROC_FN14
#define QV_PROC_FN_2 QV_PROC_FN14
#define QV_PROC_FN_4 QV_PROC_FN16
// The pointers go to Serve14 in order. info is a function-local static built on the first call; it
// holds the library and entry names as text and turns the row's FORTRAN number into a flag.
#define QV_PROC_FN14(LIBRARY, ENTRY, VERSION, FORTRAN, SIGNATURE)                                               \
  QV_PROC_LINKAGE void ENTRY(double* a1, int* a2, double* a3, int* a4, int* a5, int* a6, int* a7, int* a8,      \
                             double* a9, int* a10, double* a11, int* a12, int* a13, int* a14) {                 \
    static const proclib::EntryInfo info{#LIBRARY, #ENTRY, VERSION, FORTRAN != 0, SIGNATURE};                  \
    proclib::Serve14(info, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14);                      \
  }
#define QV_PROC_FN16(LIBRARY, ENTRY, VERSION, FORTRAN, SIGNATURE)                                               \
  QV_PROC_LINKAGE void ENTRY(int* a1, double* a2, int* a3, double* a4, int* a5, int* a6, int* a7, int* a8,      \
                             double* a9, int* a10, int* a11, int* a12, int* a13, int* a14, double* a15,         \
                             int* a16) {                                                                        \
    static const proclib::EntryInfo info{#LIBRARY, #ENTRY, VERSION, FORTRAN != 0, SIGNATURE};                  \
    proclib::Serve16(info, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);            \
  }
// A row is emitted only when the includer's QV_PROC_SELECT keeps the definition for its LIBRARY.
#define QV_PROC_ENTRY(LIBRARY, ENTRY, VERSION, FORTRAN, SIGNATURE) \
  QV_PROC_SELECT(LIBRARY, QV_PROC_FN_##VERSION(LIBRARY, ENTRY, VERSION, FORTRAN, SIGNATURE))
#include "proclib/entries.def"
#undef QV_PROC_ENTRY
#undef QV_PROC_FN14
#undef QV_PROC_FN16
#undef QV_PROC_FN_1
#undef QV_PROC_FN_2
#undef QV_PROC_FN_4
