// Loading a library with the loader's bus errors turned into an error. The
// loader faults (SIGBUS) where it touches a page of a file mapped past the
// file's end: a library cut short that no check saw, or one cut while it
// loads. Linux only; on Windows the loader checks an image against its
// file's size itself.
#pragma once

#include <string>

namespace host {

// A file the process maps, as /proc/self/maps gives it.
struct MappedFile {
  std::string path;  // "" where no file is mapped there
  unsigned long long device = 0, inode = 0;
};
MappedFile MappedFileAt(const void* address);

// dlopen(file, RTLD_NOW | RTLD_LOCAL). On a bus error inside it, null with
// `fault` naming the file whose mapping faulted ("" when the loader's own
// message, dlerror(), says why it failed). A process whose load faulted
// holds the loader's lock on the thread that loaded: it loads nothing more
// on other threads and should end soon.
void* GuardedOpen(const std::string& file, std::string& fault);

}  // namespace host
