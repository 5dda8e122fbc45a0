#include "host/slow_load.h"

#if !defined(_WIN32)

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <utility>

#include "host/guarded_load.h"

namespace host {

namespace {

// The text at `address` in this process, read through /proc/self/mem: an
// address gone meanwhile reads nothing rather than faulting.
std::string TextAt(unsigned long long address) {
  const int memory = open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
  if (memory < 0) return "";
  char text[4096];
  const ssize_t n = pread(memory, text, sizeof text, static_cast<off_t>(address));
  close(memory);
  return n > 0 ? std::string(text, strnlen(text, static_cast<size_t>(n))) : "";
}

// What the thread `loader` waits for, as the system's record of the call it
// is blocked in tells it: the file it opens.
std::string WhatItWaitsFor(pid_t loader) {
  const std::string unknown =
      "a FIFO where the loader looks for a library, or a file system that does not answer, may block it";
  std::ifstream record("/proc/self/task/" + std::to_string(loader) + "/syscall");
  std::string line;
  long long call = -1;
  unsigned long long a[6] = {};
  if (!std::getline(record, line) ||
      std::sscanf(line.c_str(), "%lld %llx %llx %llx %llx %llx %llx", &call, &a[0], &a[1], &a[2], &a[3], &a[4],
                  &a[5]) < 3)
    return unknown;
  std::string file;
  if (call == SYS_openat) file = TextAt(a[1]);
#if defined(SYS_open)
  if (call == SYS_open) file = TextAt(a[0]);
#endif
  if (file.empty()) return unknown;
  struct stat what;
  const bool fifo = stat(file.c_str(), &what) == 0 && S_ISFIFO(what.st_mode);
  return "the loader waits to open " + file +
         (fifo ? ", a FIFO, until something writes to it" : ", and its file system does not answer");
}

}  // namespace

SlowLoadWatch::SlowLoadWatch(std::string what) {
  const auto loader = static_cast<pid_t>(syscall(SYS_gettid));
  watcher_ = std::thread([this, loader, what = std::move(what)] {
    std::unique_lock<std::mutex> lock(mutex_);
    if (ended_.wait_for(lock, std::chrono::seconds(kSlowLoadSeconds), [this] { return done_; })) return;
    lock.unlock();
    SayDuringLoad("warning", what + " has not loaded in " + std::to_string(kSlowLoadSeconds) +
                                 " s: " + WhatItWaitsFor(loader) + "; the command goes on waiting");
  });
}

SlowLoadWatch::~SlowLoadWatch() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  ended_.notify_all();
  watcher_.join();
}

}  // namespace host

#endif
