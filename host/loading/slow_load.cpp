#include "host/loading/slow_load.h"

#if !defined(_WIN32)

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "host/loading/fixed_line.h"
#include "host/loading/mapped_files.h"

namespace host {

// What the watching thread reads: made before it starts, so that it takes
// no memory and no lock of its own while the load may hold them. It is woken
// by a semaphore, which no process the library forks and no descriptor it
// closes can reach.
struct SlowLoadWatch::Watch {
  FixedLine line;  // "quorvel: warning: WHAT has not loaded in 10 s: "
  pid_t loader = 0;
  sem_t ended;  // posted at the load's end
  pthread_t thread;
};

namespace {

// "/proc/self/fd/N" and the like, in a fixed buffer.
struct ProcPath {
  char text[64];
  ProcPath(const char* folder, unsigned long long n, const char* file = "") {
    char digits[24];
    size_t k = sizeof digits;
    digits[--k] = '\0';
    do {
      digits[--k] = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n != 0);
    std::strcpy(text, folder);
    std::strcat(text, digits + k);
    std::strcat(text, file);
  }
};

// A small file of /proc, read whole in one call; its length, 0 where it
// cannot be read.
size_t ReadProc(const char* path, char* text, size_t room) {
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  if (file < 0) return 0;
  const ssize_t n = read(file, text, room - 1);
  close(file);
  if (n <= 0) return 0;
  text[n] = '\0';
  return static_cast<size_t>(n);
}

// What a link of /proc says ("/home/me/libdep.so", "pipe:[1234]"); false
// where it cannot say. The system answers from its own record: no file
// system is asked.
bool LinkText(const char* link, char (&text)[PATH_MAX]) {
  const ssize_t n = readlink(link, text, sizeof text - 1);
  if (n <= 0) return false;
  text[n] = '\0';
  return true;
}

// The file behind a descriptor of this process, or the current folder.
bool FileBehind(int descriptor, char (&name)[PATH_MAX]) {
  if (descriptor == AT_FDCWD) return LinkText("/proc/self/cwd", name);
  return LinkText(ProcPath("/proc/self/fd/", static_cast<unsigned>(descriptor)).text, name);
}

// The text at `address` in this process, read through /proc/self/mem: an
// address gone meanwhile reads nothing rather than faulting.
bool TextAt(unsigned long long address, char (&text)[PATH_MAX]) {
  const int memory = open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
  if (memory < 0) return false;
  const ssize_t n = pread(memory, text, sizeof text - 1, static_cast<off_t>(address));
  close(memory);
  if (n <= 0) return false;
  text[n] = '\0';
  return text[0] != '\0';
}

// What a system call the record may show does with a file: where its
// arguments name the file (a path, the folder a relative path is in, a
// descriptor), and how the warning says it waits there.
enum class Waits { Opening, Reading, Mapping, InCall };

struct FileCall {
  long number;
  Waits waits;
  int path = -1, folder = -1, descriptor = -1;  // the argument that holds each
};

constexpr FileCall kFileCalls[] = {
    {SYS_openat, Waits::Opening, 1, 0},
#if defined(SYS_openat2)
    {SYS_openat2, Waits::Opening, 1, 0},
#endif
#if defined(SYS_open)
    {SYS_open, Waits::Opening, 0},
#endif
    {SYS_read, Waits::Reading, -1, -1, 0},
    {SYS_pread64, Waits::Reading, -1, -1, 0},
    {SYS_readv, Waits::Reading, -1, -1, 0},
    {SYS_preadv, Waits::Reading, -1, -1, 0},
#if defined(SYS_mmap)
    {SYS_mmap, Waits::Mapping, -1, -1, 4},
#endif
#if defined(SYS_mmap2)
    {SYS_mmap2, Waits::Mapping, -1, -1, 4},
#endif
    // What the loader and a library's constructors look a file up with.
#if defined(SYS_newfstatat)
    {SYS_newfstatat, Waits::InCall, 1, 0},
#endif
#if defined(SYS_fstatat64)
    {SYS_fstatat64, Waits::InCall, 1, 0},
#endif
    {SYS_statx, Waits::InCall, 1, 0},
#if defined(SYS_stat)
    {SYS_stat, Waits::InCall, 0},
    {SYS_lstat, Waits::InCall, 0},
#endif
#if defined(SYS_access)
    {SYS_access, Waits::InCall, 0},
#endif
    {SYS_faccessat, Waits::InCall, 1, 0},
#if defined(SYS_faccessat2)
    {SYS_faccessat2, Waits::InCall, 1, 0},
#endif
#if defined(SYS_readlink)
    {SYS_readlink, Waits::InCall, 0},
#endif
    {SYS_readlinkat, Waits::InCall, 1, 0},
    {SYS_fstat, Waits::InCall, -1, -1, 0},
    {SYS_getdents64, Waits::InCall, -1, -1, 0},
    {SYS_close, Waits::InCall, -1, -1, 0},
};

const FileCall* FileCallOf(long long number) {
  for (const FileCall& c : kFileCalls)
    if (c.number == number) return &c;
  return nullptr;
}

// The record's fields: the call's number, then its six arguments, or
// "running", or a negative number for a thread in the kernel outside any
// call, with its stack and instruction places.
struct Record {
  bool running = false;
  long long call = -1;
  unsigned long long a[6] = {};
  unsigned long long instruction = 0;
};

bool ReadRecord(std::string_view s, Record& r) {
  if (s.rfind("running", 0) == 0) {
    r.running = true;
    return true;
  }
  const auto take = [&s](unsigned long long& n, int base) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    if (base == 16 && s.size() > 2 && s[0] == '0' && s[1] == 'x') s.remove_prefix(2);
    size_t k = 0;
    n = 0;
    for (; k < s.size(); ++k) {
      const char c = s[k];
      const int d = c >= '0' && c <= '9' ? c - '0' : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
      if (d < 0) break;
      n = n * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    }
    s.remove_prefix(k);
    return k > 0;
  };
  unsigned long long number = 0;
  const bool negative = !s.empty() && s.front() == '-';
  if (negative) s.remove_prefix(1);
  if (!take(number, 10)) return false;
  r.call = negative ? -static_cast<long long>(number) : static_cast<long long>(number);
  if (negative) {
    unsigned long long stack = 0;
    return take(stack, 16) && take(r.instruction, 16);
  }
  for (unsigned long long& arg : r.a)
    if (!take(arg, 16)) return false;
  return true;
}

// Whether the thread sleeps where a FIFO (or pipe) waits for the other end,
// as the kernel's record of where it sleeps (wchan) names it: no file is
// looked at. The functions' names change between kernels ("pipe_read",
// "anon_pipe_read", "pipe_wait"; "wait_for_partner" in "fifo_open"): the
// words they share are looked for.
bool WaitsOnAFifo(pid_t thread, Waits waits) {
  const ProcPath record("/proc/self/task/", static_cast<unsigned long long>(thread), "/wchan");
  char where[128];
  if (ReadProc(record.text, where, sizeof where) == 0) return false;
  const std::string_view in = where;
  const auto has = [&in](std::string_view word) { return in.find(word) != std::string_view::npos; };
  if (waits == Waits::Opening) return has("partner") || has("fifo");
  if (waits == Waits::Reading) return has("pipe");
  return false;
}

// The file a call of the record names, as the system names it; false where
// it names none that can be read.
bool FileOfCall(const FileCall& c, const Record& r, char (&file)[PATH_MAX]) {
  if (c.descriptor >= 0) return FileBehind(static_cast<int>(r.a[c.descriptor]), file);
  if (!TextAt(r.a[c.path], file)) return false;
  char in[PATH_MAX];
  const int folder = c.folder >= 0 ? static_cast<int>(r.a[c.folder]) : AT_FDCWD;
  if (file[0] == '/' || !FileBehind(folder, in)) return true;
  // A relative name, joined to its folder's.
  const size_t head = std::strlen(in), tail = std::strlen(file);
  if (head + 1 + tail >= sizeof file) return true;
  std::memmove(file + head + 1, file, tail + 1);
  std::memcpy(file, in, head);
  file[head] = '/';
  return true;
}

// What the system's record of the loading thread says it is in
// (/proc/self/task/TID/syscall), from the record alone: the call it waits
// in and the file that call names; the file of the instruction where it
// waits in the kernel outside any call; or that it runs.
void SayWhatItIsIn(pid_t loader, FixedLine& line) {
  const ProcPath path("/proc/self/task/", static_cast<unsigned long long>(loader), "/syscall");
  char text[512];
  Record r;
  const size_t n = ReadProc(path.text, text, sizeof text);
  if (n == 0 || !ReadRecord({text, n}, r)) {
    line.Raw("what it is doing cannot be told: ").Raw(path.text).Raw(" cannot be read");
    return;
  }
  if (r.running) {
    line.Raw("its own code is still running as it loads (its constructors)");
    return;
  }
  if (r.call < 0) {
    line.Raw("it waits in the kernel outside any system call");
    char shown[kMapsLine];
    char named[kMapsLine];
    Mapping m;
    if (MappingAt(r.instruction, m, shown) == Maps::Found && !m.path.empty() &&
        DecodedPath(m.path, named, sizeof named))
      line.Raw(", at an instruction of ").Shown(named);
    return;
  }
  const FileCall* c = FileCallOf(r.call);
  char file[PATH_MAX];
  if (c == nullptr || !FileOfCall(*c, r, file)) {
    line.Raw("it waits in the kernel, in system call ").Number(static_cast<unsigned long long>(r.call));
    return;
  }
  switch (c->waits) {
    case Waits::Opening: line.Raw("it waits to open ").Shown(file); break;
    case Waits::Reading: line.Raw("it waits reading ").Shown(file); break;
    case Waits::Mapping: line.Raw("it waits mapping ").Shown(file); break;
    case Waits::InCall:
      line.Raw("it waits in the kernel, in system call ").Number(static_cast<unsigned long long>(r.call)).Raw(
          " on ").Shown(file);
      break;
  }
  if (WaitsOnAFifo(loader, c->waits)) line.Raw(", a FIFO, until something writes to it");
}

void* WatchTheLoad(void* argument) {
  auto& watch = *static_cast<SlowLoadWatch::Watch*>(argument);
  timespec deadline;
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += SlowLoadWatch::kSlowLoadSeconds;
  for (;;) {
    if (sem_clockwait(&watch.ended, CLOCK_MONOTONIC, &deadline) == 0) return nullptr;
    if (errno != EINTR) break;
  }
  if (errno != ETIMEDOUT) return nullptr;
  SayWhatItIsIn(watch.loader, watch.line);
  watch.line.Raw("; the command goes on waiting").Say();
  return nullptr;
}

}  // namespace

SlowLoadWatch::SlowLoadWatch(const std::string& what) {
  // Memory or a thread the process cannot have leaves the load unwatched.
  std::unique_ptr<Watch> watch(new (std::nothrow) Watch);
  if (watch == nullptr || sem_init(&watch->ended, 0, 0) != 0) return;
  watch->loader = static_cast<pid_t>(syscall(SYS_gettid));
  try {
    watch->line.Raw("quorvel: warning: ")
        .Shown(what + " has not loaded in " + std::to_string(kSlowLoadSeconds) + " s: ");
  } catch (const std::bad_alloc&) {
    sem_destroy(&watch->ended);
    return;
  }
  sigset_t all, before;
  sigfillset(&all);
  pthread_attr_t attributes;
  const bool sized = pthread_attr_init(&attributes) == 0;
  if (sized) pthread_attr_setstacksize(&attributes, 256 * 1024);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  const int made = pthread_create(&watch->thread, sized ? &attributes : nullptr, WatchTheLoad, watch.get());
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (sized) pthread_attr_destroy(&attributes);
  if (made != 0) {
    sem_destroy(&watch->ended);
    return;
  }
  watch_ = std::move(watch);
}

SlowLoadWatch::~SlowLoadWatch() {
  if (watch_ == nullptr) return;
  sem_post(&watch_->ended);
  pthread_join(watch_->thread, nullptr);
  sem_destroy(&watch_->ended);
}

}  // namespace host

#endif
