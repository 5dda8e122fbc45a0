// A library file looked at before the loader maps it, through the file that
// is then loaded: the loader blocks on a FIFO, and a file shorter than its
// headers declare faults (SIGBUS) when a segment mapped past its end is
// touched. A check by path followed by a load by path would look at one
// file and load another, when the file is replaced between the two (a
// re-link running beside the command).
#pragma once

#include <string>
#include <vector>

namespace host {

// A library file opened once, checked through what was opened, and handed
// to the loader as that. On Linux the loader is given a sealed copy of the
// file's bytes in memory (/proc/self/fd/N of a memfd): what was checked is
// what it maps, and a file replaced, renamed, removed or cut in place once
// copied changes nothing; a file the process has loaded already is handed
// over by its own descriptor, for the loader to find the object it holds.
// On Windows the file is held open without write or delete sharing until it
// is closed, so that no one can change, rename or remove it, and the loader
// is given its full path.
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
  // opening it), or it is an ELF or PE image cut short before the end of
  // what its headers declare (the ELF header, the program headers and each
  // loaded segment; the PE headers, the section table and each section's raw
  // data). A file that is neither ELF nor PE is left to the loader.
  const std::string& problem() const { return problem_; }
  // What to hand the loader when problem() is "".
  const std::string& loaderName() const { return loaderName_; }
  // The libraries it needs that its run path finds through $ORIGIN in the
  // folder it was named from (Linux), to be loaded before it: the loader,
  // handed the copy, would look for them beside the copy, in /proc/self/fd.
  const std::vector<std::string>& besideFiles() const { return besideFiles_; }
  // Lets the descriptor go without closing it: the loader still holds an
  // object by loaderName(), and a later file given the same number would be
  // taken for it.
  void Keep();

 private:
  void Close();
  std::string name_, problem_, loaderName_;
  std::vector<std::string> besideFiles_;
#if defined(_WIN32)
  void* handle_ = nullptr;
#else
  int fd_ = -1;
#endif
};

// The file to hand the loader for a library the user names: a path that
// names a folder as it stands, a bare name as the current folder's file of
// that name ("./NAME"). "" with `problem` saying why for a name that names no
// file: a path to nothing, or a bare name the current folder does not hold
// (the loader would look for it in places of its own: LD_LIBRARY_PATH, run
// paths and the system folders; on Windows the program's folder, the system
// folders and PATH, and open a file nobody looked at first).
std::string LibraryFileToOpen(const std::string& path, std::string& problem);

#if defined(_WIN32)
// The system's text for an error code.
std::string SystemMessage(unsigned long code);
#endif

}  // namespace host
