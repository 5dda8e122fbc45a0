// A library file looked at before the loader maps it, through the file that
// is then loaded: the loader blocks on a FIFO, and a file shorter than its
// headers declare faults (SIGBUS) when a segment mapped past its end is
// touched. A check by path followed by a load by path would look at one
// file and load another, when the file is replaced between the two (a
// re-link running beside the command).
#pragma once

#include <string>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace host {

// A library file opened once, checked through what was opened, and handed
// to the loader as that wherever the loader then loads it as it would load
// it by its path.
//
// On Linux the loader is first given a sealed copy of the file's bytes in
// memory (/proc/self/fd/N of a memfd): what was checked is what it maps, and
// a file replaced, renamed, removed or cut in place once copied changes
// nothing. A file the process has loaded already, and a file that is no
// library of this system's (the loader refuses it from its header), are
// handed over by their own descriptor and not read. A library whose run path
// finds libraries it needs in its own folder ($ORIGIN) would find them
// beside the copy, in /proc/self/fd: it is loaded by its path, as long as the
// path still names the file checked, and so is one whose copy the loader
// refuses. The libraries it needs that the command finds where the loader
// will look get the same checks first.
//
// On Windows the file is held open without write or delete sharing until it
// is closed, so that no one can change, rename or remove it, and the loader
// is given its full path; the DLLs it imports that lie beside it are checked
// first.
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
  // opening it), it is an ELF or PE image cut short (see CutShort), it
  // changed while it was copied, or a library it needs that the command
  // finds is one of these.
  const std::string& problem() const { return problem_; }
  // What to hand the loader first when problem() is "": the file as checked
  // (/proc/self/fd/N on Linux, the full path on Windows), or "" for a library
  // that is loaded by its path alone.
  const std::string& loaderName() const { return loaderName_; }
#if !defined(_WIN32)
  // Whether the library is loaded by its path where loaderName() is "" or
  // fails to load: an image this system's loader takes.
  bool loadsByPath() const { return byPath_; }
  // The path to hand the loader for it: the name it was opened by, as long
  // as that still names the file checked (the same device, file number, size
  // and modification time); else "" with `problem` saying what became of it.
  std::string PathIfUnchanged(std::string& problem) const;
  // Whether the file of that device and number is the file checked.
  bool IsCheckedFile(unsigned long long device, unsigned long long file) const;
#endif
  // Lets the descriptor go without closing it: the loader still holds an
  // object by loaderName(), and a later file given the same number would be
  // taken for it.
  void Keep();

 private:
  void Close();
  std::string name_, problem_, loaderName_;
#if defined(_WIN32)
  void* handle_ = nullptr;
#else
  bool byPath_ = false;
  int fd_ = -1;
  // What the opened file was when it was checked: its device, file number,
  // size and modification time.
  struct Identity {
    unsigned long long device = 0, file = 0, size = 0;
    long long modified = 0, modifiedNanoseconds = 0;
    bool operator==(const Identity&) const = default;
  };
  static Identity IdentityOf(const struct stat& file);
  Identity checked_;
#endif
};

// The file to hand the loader for a library the user names: a path that
// names a folder as it stands, a bare name as the current folder's file of
// that name ("./NAME"). "" with `problem` saying why for a name that names no
// file: a path to nothing, a symbolic link to nothing, a name too long to
// name a file, or a bare name the current folder does not hold (the loader
// would look for it in places of its own: LD_LIBRARY_PATH, run paths and the
// system folders; on Windows the program's folder, the system folders and
// PATH, and open a file nobody looked at first).
std::string LibraryFileToOpen(const std::string& path, std::string& problem);

#if defined(_WIN32)
// The system's text for an error code.
std::string SystemMessage(unsigned long code);
#endif

}  // namespace host
