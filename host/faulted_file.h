// What a bus error (SIGBUS) in a guarded step says (guarded_load.h): the
// file whose mapping faulted and what it holds, or who sent the signal, as
// far as the system tells it. Called from the signal handler: it reads
// /proc/self/maps, the file and the process's own memory through system
// calls on fixed buffers, and takes no memory and no lock. Linux only.
#pragma once

#if !defined(_WIN32)

#include <limits.h>
#include <signal.h>

#include <string_view>

#include "host/fixed_line.h"

namespace host {

// A file as /proc/self/maps names a mapping of it: its device and inode.
struct FileIdentity {
  unsigned long long device = 0, inode = 0;
};

// The identity of the file at `path` as the system maps it (it maps a byte
// of it and looks); false where it cannot be told.
bool IdentityAsMapped(const char* path, FileIdentity& identity);

// The library a guarded step works on, as its path stood before the step:
// the path absolute and canonical, and the file it named.
struct FaultedLibrary {
  char path[PATH_MAX];
  FileIdentity identity;
};

// Appends to `line` what `fault` says of the step on `library`; `during`
// says when ("while it was loaded"). It says what was measured:
// - sent by another process (si_pid), or raised by the process itself;
// - in the library's own file, or another image the loader mapped ("it
//   needs PATH"): what the file the path names holds against what its
//   headers declare, or that the path now names another file or none;
// - in a file that is no image, or in memory that maps no file: the
//   library's own code faulted, naming the file where there is one;
// - where /proc/self/maps cannot be read, that the file cannot be named.
void SayWhatFaulted(const siginfo_t& fault, const FaultedLibrary& library, std::string_view during, FixedLine& line);

}  // namespace host

#endif
