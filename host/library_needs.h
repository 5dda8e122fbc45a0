// The libraries a library needs, looked for where the loader will look for
// them, so that each one the command finds gets the checks the library got
// before the loader opens it (a FIFO would block the loader, a file cut
// short would fault it). The command only looks: the loader finds and loads
// them itself. Where the command cannot tell where the loader would look, it
// stops looking, and finds less than the loader rather than another file.
#pragma once

#include <string>

#include "host/image_headers.h"

namespace host {

// What is wrong with the first library that `image`, named by `name`, needs
// (or one of those needs in turn) and that the command finds where the
// loader would open it: "it needs PATH, and PROBLEM", or "".
//
// On Linux each needed name is looked for as the loader looks for it: a
// name the process already holds (its SONAME) is not looked for; a name
// with a slash is the file it names; another is looked for along the run
// paths (DT_RPATH of the image and of the libraries that needed it, unless
// the image has a DT_RUNPATH), LD_LIBRARY_PATH and DT_RUNPATH, with $ORIGIN
// and ${ORIGIN} made the folder of the library that needs it. A file of
// another class or machine is passed over, as the loader passes over it.
// The search stops at a folder named with another token ($LIB, $PLATFORM),
// at one that holds the subfolders the loader tries first on some hardware
// (glibc-hwcaps, tls, the platform's name), at the run path of the program
// itself, and before the loader's cache and the system folders. On Windows
// the DLLs it imports that the process does not hold are looked for in its
// own folder, where the loader looks first.
std::string NeededLibraryProblem(Image image, const std::string& name);

// Whether the loader, handed a copy of the image that lies elsewhere, would
// look for a library it needs in another place than when it is handed the
// image by `name`: its run path (or a needed name) holds $ORIGIN, and it
// needs a library the process does not hold already. Linux only.
bool FindsLibrariesInItsOwnFolder(Image image);

}  // namespace host
