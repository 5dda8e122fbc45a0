// Every entry of the test libraries, served in the process through the
// runtime's registry.
#include <cstring>

#include "proclib/proclib.h"
#include "runtime/procedure.h"

namespace proclib {
namespace entries {
#define QV_PROC_LINKAGE
// Every row is defined here, whatever its library, so kRows can take the address of each function.
#define QV_PROC_SELECT(LIBRARY, ...) __VA_ARGS__
#include "proclib/entry_functions.h"
#undef QV_PROC_SELECT
#undef QV_PROC_LINKAGE
}  // namespace entries

namespace {

struct Row {
  const char* library;
  const char* entry;
  int version;
  void* address;
};

// One row for each line of entries.def, in its order, with the address of the function defined
// above.
const Row kRows[] = {
#define QV_PROC_ENTRY(LIBRARY, ENTRY, VERSION, FORTRAN, SIGNATURE) \
  {#LIBRARY, #ENTRY, VERSION, reinterpret_cast<void*>(&entries::ENTRY)},
#include "proclib/entries.def"
#undef QV_PROC_ENTRY
};

// The index of a name here is the template argument L that its Lookup and Versions use.
const char* const kLibraries[] = {"gpp", "EQPropMod", "quorvel", "Ravlinif"};

// Compares while ignoring letter case by setting bit 0x20, so "GPP" matches "gpp". It is true only
// when both texts end at the same point.
bool SameLibrary(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if ((*a | 0x20) != (*b | 0x20)) return false;
  return *a == *b;
}

// A linear scan in which the entry name must match exactly and the library matches regardless of
// case. Returns null when the library has no such entry.
template <int L>
void* Lookup(const char* entry) {
  for (const Row& r : kRows)
    if (SameLibrary(r.library, kLibraries[L]) && std::strcmp(r.entry, entry) == 0) return r.address;
  return nullptr;
}

// One bit for each version served: rows of versions 1 and 4 give 2 + 16 = 18.
template <int L>
unsigned Versions() {
  unsigned versions = 0;
  for (const Row& r : kRows)
    if (SameLibrary(r.library, kLibraries[L])) versions |= 1u << r.version;
  return versions;
}

}  // namespace

void RegisterInProcess() {
  zrk::RegisterProcedureLibrary(kLibraries[0], Versions<0>(), &Lookup<0>);
  zrk::RegisterProcedureLibrary(kLibraries[1], Versions<1>(), &Lookup<1>);
  zrk::RegisterProcedureLibrary(kLibraries[2], Versions<2>(), &Lookup<2>);
  zrk::RegisterProcedureLibrary(kLibraries[3], Versions<3>(), &Lookup<3>);
}

void UnregisterInProcess() {
  for (const char* library : kLibraries) zrk::UnregisterProcedureLibrary(library);
}

}  // namespace proclib
