// A library file looked at before the loader is handed its path: the loader
// blocks on a FIFO, and faults (SIGBUS) on a file shorter than its headers
// declare when it touches a segment mapped past the end.
#pragma once

#include <string>

namespace host {

// The file the user named, opened once and checked through what was opened.
// The loader is then handed its path, as the system loads a library by its
// path: which files it maps for the libraries it needs is the loader's own
// business, watched while it loads (guarded_load.h).
//
// On Windows the file is held open without write or delete sharing until it
// is closed, so that no one can change, rename or remove it between the
// check and the load, and the loader is handed its full path.
class LibraryFile {
 public:
  LibraryFile() = default;
  // Opens and checks the file `name` (a path that names a folder).
  explicit LibraryFile(const std::string& name);
  ~LibraryFile();
  LibraryFile(LibraryFile&& other) noexcept;
  LibraryFile& operator=(LibraryFile&& other) noexcept;

  // The name it was opened by.
  const std::string& name() const { return name_; }
  // What is wrong with it as a library to load, or "": it cannot be opened,
  // it is not a regular file (a directory, a FIFO ...; refused without
  // opening it), or it is an ELF or PE image cut short (see CutShort). A
  // file that is no image is the loader's to refuse, from its header.
  const std::string& problem() const { return problem_; }
  // The path to hand the loader when problem() is "": the name on Linux,
  // the full path on Windows.
  const std::string& loaderName() const { return loaderName_; }

 private:
  void Close();
  std::string name_, problem_, loaderName_;
#if defined(_WIN32)
  void* handle_ = nullptr;
#endif
};

// The file to hand the loader for a library the user names: a path that
// names a folder as it stands, a bare name as the current folder's file of
// that name ("./NAME"). "" with `problem` saying why for a name that names no
// file: a path to nothing, a symbolic link to nothing, a name too long to
// name a file, a loop of symbolic links, or a bare name the current folder
// does not hold (the loader would look for it in places of its own:
// LD_LIBRARY_PATH, run paths and the system folders; on Windows the
// program's folder, the system folders and PATH, and open a file nobody
// looked at first).
std::string LibraryFileToOpen(const std::string& path, std::string& problem);

#if defined(_WIN32)
// The system's text for an error code.
std::string SystemMessage(unsigned long code);
#endif

}  // namespace host
