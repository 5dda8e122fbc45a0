#include "host/guarded_load.h"

#if !defined(_WIN32)

#include <dlfcn.h>
#include <setjmp.h>
#include <signal.h>
#include <sys/sysmacros.h>

#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>

namespace host {

namespace {

// The handler is the process's while a load runs; a bus error of another
// thread meanwhile gets the action that was there before.
thread_local sigjmp_buf* t_load = nullptr;
thread_local void* t_faultAt = nullptr;
struct sigaction g_before;

void OnBusError(int, siginfo_t* info, void*) {
  if (t_load == nullptr) {
    sigaction(SIGBUS, &g_before, nullptr);  // the instruction faults again, as before
    return;
  }
  t_faultAt = info->si_addr;
  siglongjmp(*t_load, 1);
}

}  // namespace

MappedFile MappedFileAt(const void* address) {
  const auto at = reinterpret_cast<unsigned long long>(address);
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    unsigned long long from = 0, to = 0, inode = 0;
    unsigned major = 0, minor = 0;
    int pathAt = 0;
    if (std::sscanf(line.c_str(), "%llx-%llx %*s %*s %x:%x %llu %n", &from, &to, &major, &minor, &inode, &pathAt) <
            5 ||
        at < from || at >= to)
      continue;
    return {pathAt > 0 ? line.substr(static_cast<size_t>(pathAt)) : "", makedev(major, minor), inode};
  }
  return {};
}

void* GuardedOpen(const std::string& file, std::string& fault) {
  static std::mutex loading;
  const std::lock_guard<std::mutex> one(loading);
  struct sigaction onBusError = {};
  onBusError.sa_sigaction = OnBusError;
  onBusError.sa_flags = SA_SIGINFO;
  sigemptyset(&onBusError.sa_mask);
  sigjmp_buf load;
  void* handle = nullptr;
  fault.clear();
  sigaction(SIGBUS, &onBusError, &g_before);
  if (sigsetjmp(load, 1) == 0) {
    t_load = &load;
    handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  } else {
    handle = nullptr;
    fault = MappedFileAt(t_faultAt).path;
    if (fault.empty()) fault = file;
  }
  t_load = nullptr;
  sigaction(SIGBUS, &g_before, nullptr);
  return handle;
}

}  // namespace host

#endif
