// Preloaded into a command run by the loading tests: what the process meets
// around a load, each set by a variable.
//
//   QV_REFUSE_THREADS=1      pthread_create fails, as at the process limit
//                            (ulimit -u, which does not bind root)
//   QV_CUT_AFTER_LOAD=FILE   once dlopen() has loaded a library, FILE is cut
//                            to its first page
//   QV_SAY_AT_EXIT=1         an exit handler writes "exit handlers ran" to
//                            standard error
//   QV_COUNT_SIGACTION=1     an exit handler writes "sigaction: N", the
//                            number of calls of sigaction() the process made
//   QV_SMALL_STACK=BYTES     as it is loaded, a SIGBUS handler of its own is
//                            put on an alternate stack of BYTES
//                            (small_signal_stack.h)
//   QV_LATE_TIMEOUT=1        sem_clockwait() times out only once the
//                            semaphore is posted, and says so on standard
//                            error: a wait whose time runs out just as what
//                            it waits for ends
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <semaphore.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include <cstdlib>
#include <cstring>

#include "tests/support/small_signal_stack.h"

namespace {

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

std::atomic<long> g_sigactions{0};

__attribute__((constructor)) void HandleOnASmallStack() {
  if (Set("QV_SMALL_STACK") &&
      !testsupport::HandleBusErrorsOnASmallStack(std::strtoul(std::getenv("QV_SMALL_STACK"), nullptr, 10)))
    std::abort();
}

__attribute__((destructor)) void SayAtExit() {
  static const char said[] = "exit handlers ran\n";
  if (Set("QV_SAY_AT_EXIT") && write(STDERR_FILENO, said, sizeof said - 1) < 0) return;
  if (Set("QV_COUNT_SIGACTION")) {
    const std::string count = "sigaction: " + std::to_string(g_sigactions.load()) + "\n";
    if (write(STDERR_FILENO, count.data(), count.size()) < 0) return;
  }
}

}  // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                              void* argument) {
  if (Set("QV_REFUSE_THREADS")) return EAGAIN;
  using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  static const Create create = Next<Create>("pthread_create");
  return create(thread, attributes, run, argument);
}

extern "C" void* dlopen(const char* file, int mode) {
  using Open = void* (*)(const char*, int);
  static const Open open = Next<Open>("dlopen");
  void* handle = open(file, mode);
  const char* cut = std::getenv("QV_CUT_AFTER_LOAD");
  if (handle != nullptr && cut != nullptr && truncate(cut, sysconf(_SC_PAGESIZE)) != 0) std::abort();
  return handle;
}

extern "C" int sigaction(int signal, const struct sigaction* action, struct sigaction* before) {
  using Action = int (*)(int, const struct sigaction*, struct sigaction*);
  static const Action next = Next<Action>("sigaction");
  ++g_sigactions;
  return next(signal, action, before);
}

extern "C" int sem_clockwait(sem_t* semaphore, clockid_t clock, const timespec* deadline) {
  using Wait = int (*)(sem_t*, clockid_t, const timespec*);
  static const Wait wait = Next<Wait>("sem_clockwait");
  if (!Set("QV_LATE_TIMEOUT")) return wait(semaphore, clock, deadline);
  while (sem_wait(semaphore) != 0) {
  }
  sem_post(semaphore);
  static const char said[] = "sem_clockwait timed out as the semaphore was posted\n";
  if (write(STDERR_FILENO, said, sizeof said - 1) < 0) std::abort();
  errno = ETIMEDOUT;
  return -1;
}
