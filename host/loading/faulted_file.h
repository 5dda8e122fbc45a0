// What a bus error (SIGBUS) in a guarded step says (guarded_load.h): the
// file whose mapping faulted, who touched it and what it holds, or who sent
// the signal, as far as the system tells it. Called from the signal handler:
// it reads /proc/self/maps and the files it names through system calls on
// fixed buffers, and takes no memory and no lock. Linux only.
#pragma once

#if !defined(_WIN32)

#include <signal.h>

#include <string>
#include <string_view>

#include "host/loading/fixed_line.h"
#include "host/loading/mapped_files.h"

namespace host {

// What is known of a guarded step's library before the step: its path
// absolute (and canonical where it can be made, of any length), and the
// identities as mapped of its file and of the system's loader (however the
// command was started), unknown where they cannot be told.
struct FaultedLibrary {
  std::string path;
  FileIdentity identity;
  FileIdentity loader;
};

// Made before the step.
FaultedLibrary LibraryToGuard(const std::string& path);

// Appends to `line` what `fault` says of the step on `library`; `context`
// is the handler's (the faulting instruction's place); `during` says when
// ("while it was loaded"). Each word is measured:
// - sent by another process (si_pid), or raised by the process itself;
// - in the library's own file, known by its identity: what the file its
//   path names holds against what its headers declare, where that is the
//   same file; that the path names another file or none, where it is not;
// - in another file: "it needs" it where the faulting instruction is the
//   loader's own (it was mapping or relocating the file), or else the
//   library's own code touched it, and nobody where either cannot be told;
//   what it holds, or that it was removed, or that its name cannot be read
//   back; that the library was replaced, only where the file at its path is
//   measured to be another than the one checked before the step;
// - in memory that maps no file: the library's own code; memory the system
//   holds as a file of its own (a memory file, huge pages) named as the
//   system names it, never as a file;
// - where /proc/self/maps cannot be read, that the file cannot be named.
void SayWhatFaulted(const siginfo_t& fault, const void* context, const FaultedLibrary& library,
                    std::string_view during, FixedLine& line);

}  // namespace host

#endif
