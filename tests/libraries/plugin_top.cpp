// A user's plugin whose one type, TOP, is made by a library it needs. Each
// build of it tries one thing the loader does in the plugin's place:
//   (none)                 TOP made by the dependency, libplugin_dep.so
//   QV_PLUGIN_CHAIN        made by the middle of a chain, PluginMidWorkstream
//   QV_PLUGIN_AT_RUN_TIME  made by the dependency, opened at run time by its
//                          bare name, which the plugin's run path finds
//                          beside it
//   QV_PLUGIN_OWN_HANDLER  a constructor installs a SIGBUS handler, which the
//                          factory relies on
//   QV_PLUGIN_RAISES       a constructor raises SIGBUS
//   QV_PLUGIN_FAULTS       a constructor touches a page of a file it maps
//                          past the file's end (PastItsEnd)
//   QV_PLUGIN_FAULTS_IN_MALLOC
//                          ... inside malloc_stats(), with the allocator's
//                          lock held, through a standard error whose
//                          writes touch that page
//   QV_PLUGIN_THREAD_FAULTS
//                          ... on a thread of its own, which it waits for
//   QV_PLUGIN_CUTS_ITSELF  a constructor changes the current folder, then
//                          cuts its own file to its first page (and with
//                          QV_PLUGIN_REPLACE set first renames such a copy
//                          over its path, with QV_PLUGIN_BIND mounts one
//                          over it), and so faults in its own code
//   QV_PLUGIN_SENDS_SIGBUS a constructor has a child process send the
//                          command SIGBUS, and waits for it (with
//                          QV_PLUGIN_BLOCK set, blocking it on its own
//                          thread until the child has sent it)
//   QV_PLUGIN_SLOW         a constructor sleeps QV_PLUGIN_SLEEP seconds
//   QV_PLUGIN_READS_PAST   a constructor maps the file QV_PLUGIN_READ names
//                          (without it, an empty memory file "qv-empty";
//                          with QV_PLUGIN_HUGE_PAGES set, anonymous huge
//                          pages that none are reserved for) and reads the
//                          page past its last (with QV_PLUGIN_READ_IN_LIBC
//                          set, through strlen())
//   QV_PLUGIN_FORKS        a constructor forks a helper that stays for 30 s
//                          (with QV_PLUGIN_EXEC set, as sleep(1)), its
//                          process number written to QV_PLUGIN_HELPER
//   QV_PLUGIN_CLOSES       a constructor closes every descriptor above 2 and
//                          opens /dev/null twice, which the factory checks
//                          it still holds
//   QV_PLUGIN_SMALL_STACK  a constructor puts its own SIGBUS handler on an
//                          8 KiB alternate stack (small_signal_stack.h)
//   QV_PLUGIN_SLEEPS_THROUGH
//                          a constructor sleeps 1 s once, while a child
//                          process sends the command SIGBUS 0.3 s into it;
//                          the factory makes nothing where the sleep was
//                          cut short
//   QV_PLUGIN_READS_PIPE   a constructor reads a pipe that a child process
//                          writes to after QV_PLUGIN_SLEEP seconds
// The factory writes where the plugin lies, as dladdr() names it, into the
// file QV_PLUGIN_WHERE names.
#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/exports.h"
#include "tests/support/small_signal_stack.h"

extern "C" QV_DLL_EXPORT IUnknown* TOPFactory();
extern "C" IUnknown* PluginWorkstream();
extern "C" IUnknown* PluginMidWorkstream();

namespace {

void SayWhereItLies() {
  const char* file = std::getenv("QV_PLUGIN_WHERE");
  Dl_info info;
  if (file == nullptr || dladdr(reinterpret_cast<void*>(&TOPFactory), &info) == 0 || info.dli_fname == nullptr) return;
  if (FILE* out = std::fopen(file, "w")) {
    std::fputs(info.dli_fname, out);
    std::fclose(out);
  }
}

#if defined(QV_PLUGIN_OWN_HANDLER)
volatile sig_atomic_t g_handled = 0;
void OnBusError(int) { g_handled = 1; }
__attribute__((constructor)) void InstallHandler() {
  struct sigaction action = {};
  action.sa_handler = OnBusError;
  sigemptyset(&action.sa_mask);
  sigaction(SIGBUS, &action, nullptr);
}
#endif

#if defined(QV_PLUGIN_RAISES)
__attribute__((constructor)) void Raise() { raise(SIGBUS); }
#endif

// The page after the first of a file of one page mapped two pages long:
// the file QV_PLUGIN_DATA names, or without it a memory file, which is no
// file on disk.
[[maybe_unused]] volatile char* PastItsEnd() {
  const long page = sysconf(_SC_PAGESIZE);
  const char* data = std::getenv("QV_PLUGIN_DATA");
  const int file = data != nullptr ? open(data, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)
                                   : memfd_create("plugin_data", MFD_CLOEXEC);
  if (file < 0 || ftruncate(file, page) != 0) std::abort();
  void* mapped = mmap(nullptr, 2 * static_cast<size_t>(page), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
  if (mapped == MAP_FAILED) std::abort();
  return static_cast<volatile char*>(mapped) + page;
}

#if defined(QV_PLUGIN_FAULTS)
__attribute__((constructor)) void Fault() { *PastItsEnd() = 1; }
#endif

#if defined(QV_PLUGIN_FAULTS_IN_MALLOC)
volatile char* g_past = nullptr;
ssize_t WritePastItsEnd(void*, const char*, size_t size) {
  *g_past = 1;
  return static_cast<ssize_t>(size);
}
__attribute__((constructor)) void FaultInMalloc() {
  g_past = PastItsEnd();
  stderr = fopencookie(nullptr, "w", cookie_io_functions_t{nullptr, WritePastItsEnd, nullptr, nullptr});
  // Unbuffered, so that the stream asks the allocator for no buffer while
  // malloc_stats() holds its lock.
  setvbuf(stderr, nullptr, _IONBF, 0);
  malloc_stats();
}
#endif

#if defined(QV_PLUGIN_THREAD_FAULTS)
void* FaultHere(void*) {
  *PastItsEnd() = 1;
  return nullptr;
}
__attribute__((constructor)) void FaultOnAThread() {
  pthread_t thread;
  if (pthread_create(&thread, nullptr, FaultHere, nullptr) == 0) pthread_join(thread, nullptr);
}
#endif

#if defined(QV_PLUGIN_CUTS_ITSELF)
__attribute__((constructor)) void CutItself() {
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(&CutItself), &info) == 0) std::abort();
  const std::string self = info.dli_fname;  // as the command named it, from its folder
  const int file = open(self.c_str(), O_RDWR | O_CLOEXEC);
  if (file < 0) std::abort();
  const long page = sysconf(_SC_PAGESIZE);
  const bool rename = std::getenv("QV_PLUGIN_REPLACE") != nullptr, bind = std::getenv("QV_PLUGIN_BIND") != nullptr;
  if (rename || bind) {
    char head[65536];
    const std::string copy = self + ".cut";
    const int cut = open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0700);
    if (cut < 0 || pread(file, head, static_cast<size_t>(page), 0) != page || write(cut, head, static_cast<size_t>(page)) != page ||
        close(cut) != 0)
      std::abort();
    // Renamed over its path, or mounted over it: the path then still names
    // the file it was loaded from as the process's maps show it.
    if (rename ? std::rename(copy.c_str(), self.c_str()) != 0
               : mount(copy.c_str(), self.c_str(), nullptr, MS_BIND, nullptr) != 0)
      std::abort();
  }
  if (chdir("/") != 0) std::abort();
  // Its code lies past its first page: it faults on the way back here.
  if (ftruncate(file, page) != 0) std::abort();
}
#endif

#if defined(QV_PLUGIN_SENDS_SIGBUS)
__attribute__((constructor)) void HaveItSent() {
  sigset_t bus;
  sigemptyset(&bus);
  sigaddset(&bus, SIGBUS);
  const bool block = std::getenv("QV_PLUGIN_BLOCK") != nullptr;
  if (block) pthread_sigmask(SIG_BLOCK, &bus, nullptr);
  const pid_t command = getpid();
  const pid_t child = fork();
  if (child == 0) {
    kill(command, SIGBUS);
    _exit(0);
  }
  waitpid(child, nullptr, 0);
  if (block) {
    // Any thread of the process that does not block it may take it meanwhile.
    timespec moment{0, 200 * 1000 * 1000};
    nanosleep(&moment, nullptr);
    pthread_sigmask(SIG_UNBLOCK, &bus, nullptr);
  }
  timespec wait{5, 0};
  while (nanosleep(&wait, &wait) != 0) {
  }
}
#endif

#if defined(QV_PLUGIN_SLOW)
__attribute__((constructor)) void TakeItsTime() {
  const char* seconds = std::getenv("QV_PLUGIN_SLEEP");
  timespec wait{seconds != nullptr ? std::atoi(seconds) : 12, 0};
  while (nanosleep(&wait, &wait) != 0) {
  }
}
#endif

#if defined(QV_PLUGIN_READS_PAST)
__attribute__((constructor)) void ReadPastItsEnd() {
  if (std::getenv("QV_PLUGIN_HUGE_PAGES") != nullptr) {
    // Mapped without a page reserved: the first touch finds none.
    const size_t length = size_t{1} << 21;
    void* huge = mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_HUGETLB | MAP_NORESERVE, -1, 0);
    if (huge == MAP_FAILED) std::abort();
    std::printf("%d", *static_cast<const volatile char*>(huge));
    return;
  }
  const long page = sysconf(_SC_PAGESIZE);
  const char* named = std::getenv("QV_PLUGIN_READ");
  const int file = named != nullptr ? open(named, O_RDONLY | O_CLOEXEC) : memfd_create("qv-empty", MFD_CLOEXEC);
  struct stat held;
  if (file < 0 || fstat(file, &held) != 0) std::abort();
  const size_t pages = (static_cast<size_t>(held.st_size) + page - 1) / page;
  void* mapped = mmap(nullptr, (pages + 1) * page, PROT_READ, MAP_SHARED, file, 0);
  if (mapped == MAP_FAILED) std::abort();
  const char* past = static_cast<const char*>(mapped) + pages * page;
  if (std::getenv("QV_PLUGIN_READ_IN_LIBC") != nullptr) {
    // Read by the C library's code, not the plugin's.
    size_t (*const volatile length)(const char*) = std::strlen;
    std::printf("%zu", length(past));
    return;
  }
  std::printf("%d", *static_cast<const volatile char*>(past));
}
#endif

#if defined(QV_PLUGIN_FORKS)
__attribute__((constructor)) void ForkAHelper() {
  const pid_t helper = fork();
  if (helper == 0) {
    if (std::getenv("QV_PLUGIN_EXEC") != nullptr) execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
    sleep(30);
    _exit(0);
  }
  if (FILE* out = std::fopen(std::getenv("QV_PLUGIN_HELPER"), "w")) {
    std::fprintf(out, "%d", static_cast<int>(helper));
    std::fclose(out);
  }
}
#endif

#if defined(QV_PLUGIN_CLOSES)
int g_held[2] = {-1, -1};
__attribute__((constructor)) void CloseAllAndOpen() {
  if (syscall(SYS_close_range, 3U, ~0U, 0U) != 0) std::abort();
  for (int& held : g_held) held = open("/dev/null", O_RDONLY | O_CLOEXEC);
}
// Both still open, and still /dev/null.
bool StillHeld() {
  struct stat null, held;
  if (stat("/dev/null", &null) != 0) return false;
  for (const int fd : g_held)
    if (fd < 0 || fstat(fd, &held) != 0 || held.st_rdev != null.st_rdev || held.st_ino != null.st_ino) return false;
  return true;
}
#endif

#if defined(QV_PLUGIN_SMALL_STACK)
__attribute__((constructor)) void HandleOnASmallStack() {
  if (!testsupport::HandleBusErrorsOnASmallStack()) std::abort();
}
#endif

#if defined(QV_PLUGIN_SLEEPS_THROUGH)
bool g_sleptWhole = false;
__attribute__((constructor)) void SleepThroughASignal() {
  const pid_t command = getpid();
  const pid_t child = fork();
  if (child == 0) {
    timespec moment{0, 300 * 1000 * 1000};
    nanosleep(&moment, nullptr);
    kill(command, SIGBUS);
    _exit(0);
  }
  // Once, without going on where it is cut short: a handler's SA_RESTART
  // restarts no sleep.
  timespec wait{1, 0};
  g_sleptWhole = nanosleep(&wait, nullptr) == 0;
  waitpid(child, nullptr, 0);
}
#endif

#if defined(QV_PLUGIN_READS_PIPE)
__attribute__((constructor)) void ReadAPipe() {
  int ends[2];
  if (pipe(ends) != 0) std::abort();
  const char* seconds = std::getenv("QV_PLUGIN_SLEEP");
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    sleep(seconds != nullptr ? static_cast<unsigned>(std::atoi(seconds)) : 1);
    _exit(write(ends[1], "x", 1) == 1 ? 0 : 1);
  }
  close(ends[1]);
  char byte;
  while (read(ends[0], &byte, 1) < 0) {
  }
  close(ends[0]);
  waitpid(child, nullptr, 0);
}
#endif

#if defined(QV_PLUGIN_CHAIN)
IUnknown* Make() { return PluginMidWorkstream(); }
#elif defined(QV_PLUGIN_AT_RUN_TIME)
IUnknown* Make() {
  void* dependency = dlopen("libplugin_dep.so", RTLD_NOW | RTLD_LOCAL);
  auto* make = dependency != nullptr ? reinterpret_cast<IUnknown* (*)()>(dlsym(dependency, "PluginWorkstream")) : nullptr;
  return make != nullptr ? make() : nullptr;
}
#else
IUnknown* Make() { return PluginWorkstream(); }
#endif

}  // namespace

extern "C" QV_DLL_EXPORT IUnknown* TOPFactory() {
  SayWhereItLies();
#if defined(QV_PLUGIN_OWN_HANDLER)
  raise(SIGBUS);
  if (g_handled == 0) return nullptr;
#endif
#if defined(QV_PLUGIN_CLOSES)
  if (!StillHeld()) return nullptr;
#endif
#if defined(QV_PLUGIN_SLEEPS_THROUGH)
  if (!g_sleptWhole) return nullptr;
#endif
  return Make();
}
