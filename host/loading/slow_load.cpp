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
#include "host/loading/proc_fields.h"

namespace host {

// What the watching thread reads: made before it starts, so that it takes
// no memory and no lock of its own while the load may hold them. It is woken
// by a semaphore, which no process the library forks and no descriptor it
// closes can reach.
struct SlowLoadWatch::Watch {
  FixedLine line;  // "quorvel: warning: WHAT has not loaded in 10 s: "
  MapsBuffer maps, looked;  // the mapping of an instruction, and every other read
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

// The system calls the record may show, by name, and what one does with a
// file: where its arguments name the file (a path, the folder a relative
// path is in, a descriptor), and how the warning says it waits there.
enum class Waits { Opening, Reading, Mapping, InCall };

struct SystemCall {
  long number;
  const char* name;
  Waits waits = Waits::InCall;
  int path = -1, folder = -1, descriptor = -1;  // the argument that holds each
};

#define QV_CALL(name, ...) SystemCall{SYS_##name, #name, __VA_ARGS__}

constexpr SystemCall kSystemCalls[] = {
    QV_CALL(openat, Waits::Opening, 1, 0),
#if defined(SYS_openat2)
    QV_CALL(openat2, Waits::Opening, 1, 0),
#endif
#if defined(SYS_open)
    QV_CALL(open, Waits::Opening, 0),
#endif
    QV_CALL(read, Waits::Reading, -1, -1, 0),
    QV_CALL(pread64, Waits::Reading, -1, -1, 0),
    QV_CALL(readv, Waits::Reading, -1, -1, 0),
    QV_CALL(preadv, Waits::Reading, -1, -1, 0),
    // On 32-bit x86 the old mmap takes a pointer to a block of its
    // arguments, not the arguments: it names no descriptor there.
#if defined(SYS_mmap) && !defined(__i386__)
    QV_CALL(mmap, Waits::Mapping, -1, -1, 4),
#elif defined(SYS_mmap)
    QV_CALL(mmap),
#endif
#if defined(SYS_mmap2)
    QV_CALL(mmap2, Waits::Mapping, -1, -1, 4),
#endif
    // What the loader and a library's constructors look a file up with.
#if defined(SYS_newfstatat)
    QV_CALL(newfstatat, Waits::InCall, 1, 0),
#endif
#if defined(SYS_fstatat64)
    QV_CALL(fstatat64, Waits::InCall, 1, 0),
#endif
    QV_CALL(statx, Waits::InCall, 1, 0),
#if defined(SYS_stat)
    QV_CALL(stat, Waits::InCall, 0),
    QV_CALL(lstat, Waits::InCall, 0),
#endif
#if defined(SYS_access)
    QV_CALL(access, Waits::InCall, 0),
#endif
    QV_CALL(faccessat, Waits::InCall, 1, 0),
#if defined(SYS_faccessat2)
    QV_CALL(faccessat2, Waits::InCall, 1, 0),
#endif
#if defined(SYS_readlink)
    QV_CALL(readlink, Waits::InCall, 0),
#endif
    QV_CALL(readlinkat, Waits::InCall, 1, 0),
    QV_CALL(fstat, Waits::InCall, -1, -1, 0),
    QV_CALL(getdents64, Waits::InCall, -1, -1, 0),
    QV_CALL(close, Waits::InCall, -1, -1, 0),
    QV_CALL(flock, Waits::InCall, -1, -1, 0),
    QV_CALL(fcntl, Waits::InCall, -1, -1, 0),
    QV_CALL(ioctl, Waits::InCall, -1, -1, 0),
    QV_CALL(write, Waits::InCall, -1, -1, 0),
    // What else a constructor waits in: sleeps, locks, polls, children,
    // signals and sockets.
#if defined(SYS_nanosleep)
    QV_CALL(nanosleep),
#endif
    QV_CALL(clock_nanosleep),
    QV_CALL(futex),
#if defined(SYS_poll)
    QV_CALL(poll),
#endif
    QV_CALL(ppoll),
#if defined(SYS_select)
    QV_CALL(select),
#endif
    QV_CALL(pselect6),
#if defined(SYS_epoll_wait)
    QV_CALL(epoll_wait),
#endif
    QV_CALL(epoll_pwait),
    QV_CALL(wait4),
    QV_CALL(waitid),
#if defined(SYS_pause)
    QV_CALL(pause),
#endif
    QV_CALL(rt_sigsuspend),
    QV_CALL(rt_sigtimedwait),
    QV_CALL(accept4),
    QV_CALL(connect),
    QV_CALL(recvfrom),
    QV_CALL(recvmsg),
    // What a 32-bit program with 64-bit time calls in their place.
#if defined(SYS_clock_nanosleep_time64)
    QV_CALL(clock_nanosleep_time64),
#endif
#if defined(SYS_futex_time64)
    QV_CALL(futex_time64),
#endif
#if defined(SYS_ppoll_time64)
    QV_CALL(ppoll_time64),
#endif
#if defined(SYS_pselect6_time64)
    QV_CALL(pselect6_time64),
#endif
};

#undef QV_CALL

const SystemCall* SystemCallOf(long long number) {
  for (const SystemCall& c : kSystemCalls)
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
  const auto field = [&s](unsigned long long& n, bool hex) {
    SkipBlanks(s);
    return hex ? TakeHex(s, n) : TakeDecimal(s, n);
  };
  unsigned long long number = 0;
  const bool negative = !s.empty() && s.front() == '-';
  if (negative) s.remove_prefix(1);
  if (!field(number, false)) return false;
  r.call = negative ? -static_cast<long long>(number) : static_cast<long long>(number);
  if (negative) {
    unsigned long long stack = 0;
    return field(stack, true) && field(r.instruction, true);
  }
  for (unsigned long long& arg : r.a)
    if (!field(arg, true)) return false;
  return true;
}

// Whether the thread sleeps where a FIFO or a pipe waits for the other end,
// as the kernel's record of where it sleeps (wchan) names it: no file is
// looked at. The functions' names change between kernels ("pipe_read",
// "anon_pipe_read", "pipe_wait"; "wait_for_partner" in "fifo_open"): the
// words they share are looked for.
bool WaitsForTheOtherEnd(pid_t thread, Waits waits) {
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
bool FileOfCall(const SystemCall& c, const Record& r, char (&file)[PATH_MAX]) {
  if (c.descriptor >= 0) return FileBehind(static_cast<int>(r.a[c.descriptor]), file);
  if (c.path < 0 || !TextAt(r.a[c.path], file)) return false;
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

// ", at an instruction of FILE", or of memory the system names, for a
// thread in the kernel outside any call; nothing for other memory.
void SayWhereItStopped(unsigned long long instruction, SlowLoadWatch::Watch& watch) {
  Mapping m;
  if (MappingAt(instruction, m, watch.maps) != Maps::Found || !NamesAPath(m) || !m.pathWhole) return;
  char named[kMapsLine];
  if (IsSystemMemory(m.file, watch.looked)) {
    if (MemoryName(m, named, sizeof named)) watch.line.Raw(", at an instruction in memory the system names ").Shown(named);
  } else if (PathAsRead(m.path, true, named, sizeof named)) {
    watch.line.Raw(", at an instruction of ").Shown(named);
  }
}

// What the system's record of the loading thread says it is in
// (/proc/self/task/TID/syscall), from the record alone: the call it waits
// in and the file that call names; the file of the instruction where it
// waits in the kernel outside any call; or that it runs.
void SayWhatItIsIn(SlowLoadWatch::Watch& watch) {
  const pid_t loader = watch.loader;
  FixedLine& line = watch.line;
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
    return SayWhereItStopped(r.instruction, watch);
  }
  const SystemCall* c = SystemCallOf(r.call);
  char file[PATH_MAX];
  const bool named = c != nullptr && FileOfCall(*c, r, file);
  if (!named || c->waits == Waits::InCall) {
    line.Raw("it waits in the kernel, in system call ");
    if (c != nullptr)
      line.Raw(c->name);
    else
      line.Number(static_cast<unsigned long long>(r.call));
    if (named) line.Raw(" on ").Shown(file);
    return;
  }
  switch (c->waits) {
    case Waits::Opening: line.Raw("it waits to open ").Shown(file); break;
    case Waits::Reading: line.Raw("it waits reading ").Shown(file); break;
    case Waits::Mapping: line.Raw("it waits mapping ").Shown(file); break;
    case Waits::InCall: break;
  }
  // What a descriptor's link names without a path ("pipe:[1234]") is no
  // file: an anonymous pipe, not a FIFO.
  if (WaitsForTheOtherEnd(loader, c->waits))
    line.Raw(file[0] == '/' || c->waits == Waits::Opening ? ", a FIFO" : ", a pipe").Raw(
        ", until something writes to it");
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
  SayWhatItIsIn(watch);
  // A load that ended as the time ran out, or while its record was read,
  // gets no word: the record may show the command's own wait after it.
  if (sem_trywait(&watch.ended) == 0) return nullptr;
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
