// Loading a library by its path, as the system's loader loads it, watched
// for what the loader does not report itself. Linux only: on Windows the
// loader checks an image against its file's size and reports a failure.
#pragma once

#include <string>

namespace host {

// dlopen(path, RTLD_NOW | RTLD_LOCAL): the handle, or null with the loader's
// own message (dlerror()) in `error`. `what` names the library in messages
// as the user named it ("the model library ../plugins/libtop.so").
//
// While the load runs:
// - A bus error (SIGBUS) in it is said on standard error, and the process
//   ends at once with exit status 1. The loader faults where it touches a
//   page of a file mapped past the file's end: the library or one it needs
//   cut short, or cut while it loads. The message names the file whose
//   mapping faulted and, where that file is still the one mapped, what it
//   holds against what its headers declare; a bus error outside any file
//   mapping is the fault of the code the library runs as it loads. Nothing
//   more runs in the process (no exit handler, no leak check): the loader
//   still holds its lock and half an object in its list.
// - A load that has not returned within 10 s gets a warning naming what the
//   loader waits for (slow_load.h), and goes on.
// A SIGBUS handler that the library installs while it loads stays.
void* WatchedOpen(const std::string& path, const std::string& what, std::string& error);

// "quorvel: KIND: MESSAGE" on standard error, the message shown escaped,
// written at once with write(2): a load that faulted or blocks holds no
// stream to write through.
void SayDuringLoad(const char* kind, const std::string& message);

}  // namespace host
