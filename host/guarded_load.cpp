#include "host/guarded_load.h"

#if !defined(_WIN32)

#include <dlfcn.h>
#include <setjmp.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "host/image_headers.h"
#include "host/opened_file.h"
#include "host/report.h"
#include "host/slow_load.h"

namespace host {

namespace {

// The handler is the process's while a load runs; a bus error of another
// thread meanwhile gets the action that was there before.
thread_local sigjmp_buf* t_load = nullptr;
thread_local siginfo_t t_fault;
struct sigaction g_before;

void OnBusError(int signal, siginfo_t* info, void* context) {
  if (t_load != nullptr) {
    t_fault = *info;
    siglongjmp(*t_load, 1);
  }
  if ((g_before.sa_flags & SA_SIGINFO) != 0) {
    g_before.sa_sigaction(signal, info, context);
  } else if (g_before.sa_handler == SIG_DFL) {
    sigaction(SIGBUS, &g_before, nullptr);
    raise(signal);  // delivered, as before, once this handler returns
  } else if (g_before.sa_handler != SIG_IGN) {
    g_before.sa_handler(signal);
  }
}

bool IsOurs(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction == OnBusError;
}

// The file mapped at an address, as /proc/self/maps gives it: its path
// ("" where no file is mapped there) and its file number. Its device is not
// compared with stat's: on btrfs and overlayfs the two differ for the same
// file.
struct MappedFile {
  std::string path;
  unsigned long long inode = 0;
};

MappedFile MappedFileAt(const void* address) {
  const auto at = reinterpret_cast<unsigned long long>(address);
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    unsigned long long from = 0, to = 0, inode = 0;
    int pathAt = 0;
    if (std::sscanf(line.c_str(), "%llx-%llx %*s %*s %*x:%*x %llu %n", &from, &to, &inode, &pathAt) < 3 ||
        at < from || at >= to)
      continue;
    return {pathAt > 0 ? line.substr(static_cast<size_t>(pathAt)) : "", inode};
  }
  return {};
}

// What a bus error inside the load of `path` says: the file whose mapping
// faulted, as the library or a library it needs, measured against its
// headers where the path still names the file mapped.
std::string FaultText(const siginfo_t& fault, const std::string& path) {
  const std::string ownCode = "its own code raised a bus error (SIGBUS) while it was loaded";
  // Sent by a process (kill, raise), not raised by touching memory.
  if (fault.si_code <= 0) return ownCode;
  MappedFile mapped = MappedFileAt(fault.si_addr);
  if (mapped.path.empty() || mapped.path.front() != '/') return ownCode;
  const std::string gone = " (deleted)";
  const bool deleted =
      mapped.path.size() > gone.size() && mapped.path.compare(mapped.path.size() - gone.size(), gone.size(), gone) == 0;
  if (deleted) mapped.path.resize(mapped.path.size() - gone.size());
  std::string cut;
  if (!deleted) {
    const OpenedFile file(mapped.path);
    struct stat now;
    if (file.problem().empty() && fstat(file.descriptor(), &now) == 0 && now.st_ino == mapped.inode)
      cut = CutShort(file.image());
  }
  if (cut.empty())
    cut = "the loader faulted reading it past its end: it was cut short, or replaced by a file cut short, while it "
          "was loaded";
  std::error_code ignored;
  const bool itself = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ignored), ignored) ==
                      std::filesystem::path(mapped.path);
  return itself ? cut : "it needs " + mapped.path + ", and " + cut;
}

[[noreturn]] void EndAfterFault(const std::string& path, const std::string& what) {
  SayDuringLoad("error", "cannot load " + what + ": " + FaultText(t_fault, path));
  _exit(1);
}

}  // namespace

void SayDuringLoad(const char* kind, const std::string& message) {
  const std::string line = std::string("quorvel: ") + kind + ": " + Printable(message) + "\n";
  for (size_t written = 0; written < line.size();) {
    const ssize_t n = write(STDERR_FILENO, line.data() + written, line.size() - written);
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
}

void* WatchedOpen(const std::string& path, const std::string& what, std::string& error) {
  static std::mutex loading;
  const std::lock_guard<std::mutex> one(loading);
  struct sigaction onBusError = {};
  onBusError.sa_sigaction = OnBusError;
  onBusError.sa_flags = SA_SIGINFO;
  sigemptyset(&onBusError.sa_mask);
  const SlowLoadWatch watch(what);
  sigjmp_buf load;
  sigaction(SIGBUS, &onBusError, &g_before);
  if (sigsetjmp(load, 1) != 0) EndAfterFault(path, what);
  t_load = &load;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  t_load = nullptr;
  // A handler the library put in place of this one while it loaded is its own.
  struct sigaction now;
  if (sigaction(SIGBUS, nullptr, &now) == 0 && IsOurs(now)) sigaction(SIGBUS, &g_before, nullptr);
  if (handle == nullptr) {
    const char* why = dlerror();
    error = why != nullptr ? why : "unknown reason";
  }
  return handle;
}

}  // namespace host

#endif
