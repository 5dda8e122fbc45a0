// Loading a library by its path, as the system's loader loads it, and the
// command's own reads of it, watched for what the loader does not report
// itself. Linux only: on Windows the loader checks an image against its
// file's size and reports a failure, and the file is held unchanged while it
// is loaded.
#pragma once

#if !defined(_WIN32)

#include <functional>
#include <memory>
#include <string>

namespace host {

// A library file, named `what` in messages as the user named it ("the model
// library ../plugins/libtop.so"), loaded from `path`.
//
// While a guarded step runs (the load, or a read of the loaded library), a
// bus error (SIGBUS) on its thread is said on standard error, and the
// process ends at once with exit status 1. A file mapping faults where it is
// touched past the file's end: the library or one it needs cut short, or cut
// while it loads or is read. The line names the file and what it holds, as
// far as the system tells it (faulted_file.h); nothing more runs in the
// process (no exit handler, no leak check): the loader may hold its lock and
// half an object in its list, and the allocator its own. A bus error of
// another thread meanwhile gets the action that was there before.
//
// Everything the line needs that is known before the step (the path made
// absolute and canonical, the name shown escaped) is made when the guard is;
// at the fault, only system calls on static buffers run, with little stack:
// the handler runs on the alternate stack where the action before it did,
// which may be as small as 8 KiB.
class FaultGuard {
 public:
  FaultGuard(const std::string& path, const std::string& what);
  ~FaultGuard();
  FaultGuard(const FaultGuard&) = delete;
  FaultGuard& operator=(const FaultGuard&) = delete;

  // dlopen(path, RTLD_NOW | RTLD_LOCAL): the handle, or null with the
  // loader's own message (dlerror()) in `error`. A load that has not
  // returned within 10 s gets a warning naming what it waits for
  // (slow_load.h), and goes on. A SIGBUS handler that the library installs
  // while it loads stays.
  void* Open(std::string& error) const;

  // Runs `read`, a read of the loaded library that the command makes itself
  // (its symbol table, a name looked up in it), guarded as the load is. A
  // step already guarded on this thread runs as it is.
  void Read(const std::function<void()>& read) const;

  struct Prepared;

 private:
  std::unique_ptr<Prepared> load_, read_;
  std::string path_, what_;
};

}  // namespace host

#endif
