// One test procedure library as a shared library: the rows of entries.def
// for the library named by QV_PROCLIB_NAME (gpp, EQPropMod, quorvel or
// Ravlinif), exported by their entry names.
#include "runtime/zrk_api.h"

#define QV_PROC_SELECT_NAMED(NAME, LIBRARY, ...) QV_PROC_SELECT_##NAME##_##LIBRARY(__VA_ARGS__)
#define QV_PROC_SELECT_WITH(NAME, LIBRARY, ...) QV_PROC_SELECT_NAMED(NAME, LIBRARY, __VA_ARGS__)
#define QV_PROC_SELECT(LIBRARY, ...) QV_PROC_SELECT_WITH(QV_PROCLIB_NAME, LIBRARY, __VA_ARGS__)
#define QV_PROC_LINKAGE extern "C" QV_DLL_EXPORT

// A row belongs to this library when its library is the one built.
#define QV_PROC_SELECT_gpp_gpp(...) __VA_ARGS__
#define QV_PROC_SELECT_gpp_EQPropMod(...)
#define QV_PROC_SELECT_gpp_quorvel(...)
#define QV_PROC_SELECT_gpp_Ravlinif(...)
#define QV_PROC_SELECT_EQPropMod_gpp(...)
#define QV_PROC_SELECT_EQPropMod_EQPropMod(...) __VA_ARGS__
#define QV_PROC_SELECT_EQPropMod_quorvel(...)
#define QV_PROC_SELECT_EQPropMod_Ravlinif(...)
#define QV_PROC_SELECT_quorvel_gpp(...)
#define QV_PROC_SELECT_quorvel_EQPropMod(...)
#define QV_PROC_SELECT_quorvel_quorvel(...) __VA_ARGS__
#define QV_PROC_SELECT_quorvel_Ravlinif(...)
#define QV_PROC_SELECT_Ravlinif_gpp(...)
#define QV_PROC_SELECT_Ravlinif_EQPropMod(...)
#define QV_PROC_SELECT_Ravlinif_quorvel(...)
#define QV_PROC_SELECT_Ravlinif_Ravlinif(...) __VA_ARGS__

#include "proclib/entry_functions.h"

// The interface versions this library serves, one bit each.
extern "C" QV_DLL_EXPORT unsigned ProcedureInterfaceVersions() {
  unsigned versions = 0;
#define QV_PROC_ENTRY(LIBRARY, ENTRY, VERSION, FORTRAN, SIGNATURE) \
  QV_PROC_SELECT(LIBRARY, versions |= 1u << VERSION;)
#include "proclib/entries.def"
#undef QV_PROC_ENTRY
  return versions;
}
