// A SIGBUS handler that runs on a small alternate stack with an unmapped
// page below it, as a crash reporter of a library loaded before another may
// set one: whatever overruns the stack faults on that page. The handler says
// it ran and ends the process with kEarlierHandlerStatus. Linux only.
#pragma once

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>

namespace testsupport {

inline constexpr int kEarlierHandlerStatus = 42;
// The classic SIGSTKSZ.
inline constexpr size_t kSmallSignalStack = 8192;

inline void EarlierHandler(int, siginfo_t*, void*) {
  static const char said[] = "an earlier SIGBUS handler ran\n";
  if (write(STDERR_FILENO, said, sizeof said - 1) < 0) _exit(kEarlierHandlerStatus);
  _exit(kEarlierHandlerStatus);
}

// How much of an alternate stack the system's own frame of a signal takes
// here (the registers it saves, which grow with the processor's
// extensions), as a handler that takes next to none finds it; 0 where it
// cannot be told.
inline size_t SignalFrameBytes() {
  static char* top = nullptr;
  static size_t used = 0;
  const size_t bytes = 64 * 1024;
  void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return 0;
  top = static_cast<char*>(mapped) + bytes;
  stack_t stack = {}, before = {};
  stack.ss_sp = mapped;
  stack.ss_size = bytes;
  struct sigaction action = {}, previous = {};
  action.sa_handler = [](int) {
    char here;
    used = static_cast<size_t>(top - &here);
  };
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  used = 0;
  if (sigaltstack(&stack, &before) == 0 && sigaction(SIGUSR2, &action, &previous) == 0) {
    raise(SIGUSR2);
    sigaction(SIGUSR2, &previous, nullptr);
  }
  sigaltstack(&before, nullptr);
  munmap(mapped, bytes);
  return used;
}

// False where the stack or the handler cannot be set.
inline bool HandleBusErrorsOnASmallStack(size_t bytes = kSmallSignalStack) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  void* mapped = mmap(nullptr, page + bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED || mprotect(mapped, page, PROT_NONE) != 0) return false;
  stack_t stack = {};
  stack.ss_sp = static_cast<char*>(mapped) + page;
  stack.ss_size = bytes;
  struct sigaction action = {};
  action.sa_sigaction = EarlierHandler;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  return sigaltstack(&stack, nullptr) == 0 && sigaction(SIGBUS, &action, nullptr) == 0;
}

}  // namespace testsupport
