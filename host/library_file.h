// A library file looked at before the loader maps it: the loader blocks on a
// FIFO, and a file shorter than its headers declare faults (SIGBUS) when a
// segment mapped past its end is touched.
#pragma once

#include <string>

namespace host {

// What is wrong with the file at `path` as a library to load, or "": it is
// not a regular file (a directory, a FIFO ...), or it is an ELF or PE image
// cut short before the end of what its headers declare (the ELF header, the
// program headers and each loaded segment; the PE headers, the section table
// and each section's raw data). A file that is neither ELF nor PE, and a path
// that names nothing, are left to the loader's own message.
std::string LibraryFileProblem(const std::string& path);

// The file to hand the loader for a library the user names: a path that
// names a folder as it stands, a bare name as the current folder's file of
// that name ("./NAME"). "" with `problem` saying why for a name that names no
// file: a path to nothing, or a bare name the current folder does not hold
// (the loader would look for it in places of its own: LD_LIBRARY_PATH, run
// paths and the system folders; on Windows the program's folder, the system
// folders and PATH, and open a file nobody looked at first).
std::string LibraryFileToOpen(const std::string& path, std::string& problem);

}  // namespace host
