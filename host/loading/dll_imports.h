// What the DLLs a library imports tell about a load the Windows loader
// refused: its own message names no file. They are looked at only after
// the loader has tried, and never keep it from trying.
#pragma once

#include <string>

namespace host {

#if defined(_WIN32)

// An import that lies beside the library `file` (its full path), or one
// such an import needs in turn, that is no image the loader may map: "it
// needs PATH, and PROBLEM" ("it needs PATH, which needs PATH2, and
// PROBLEM"), PROBLEM as LibraryFile gives it; or "". The loader looks in the
// library's folder first for every DLL of the load.
std::string ImportBesideProblem(const std::string& file);

// The imports of `file`, of those the process does not hold, that the loader
// cannot find, as "a.dll, b.dll"; or "".
std::string MissingImports(const std::string& file);

#endif

}  // namespace host
