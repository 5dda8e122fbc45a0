#include "host/slow_load.h"

#if !defined(_WIN32)

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "host/fixed_line.h"

namespace host {

// What the watching thread reads: made before it starts, so that it takes
// no memory and no lock of its own while the load may hold them.
struct SlowLoadWatch::Watch {
  FixedLine line;  // "quorvel: warning: WHAT has not loaded in 10 s: "
  pid_t loader = 0;
  int wake[2] = {-1, -1};  // closed at the load's end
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

// The file behind a descriptor of this process, as the system names it
// ("/home/me/libdep.so", "pipe:[1234]"); false where it cannot say.
bool FileBehind(unsigned long long descriptor, char (&name)[PATH_MAX]) {
  const ProcPath link("/proc/self/fd/", descriptor);
  const ssize_t n = readlink(link.text, name, sizeof name - 1);
  if (n <= 0) return false;
  name[n] = '\0';
  return true;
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

bool IsFifo(const struct stat& s) { return S_ISFIFO(s.st_mode); }

// "WAITS FILE", and whether that is a FIFO.
void SayFile(const char* waits, const char* file, bool fifo, FixedLine& line) {
  line.Raw(waits).Shown(file);
  if (fifo) line.Raw(", a FIFO, until something writes to it");
}

bool ReadNumbers(std::string_view s, long long& call, unsigned long long (&a)[6]) {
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
  call = negative ? -static_cast<long long>(number) : static_cast<long long>(number);
  for (unsigned long long& arg : a)
    if (!take(arg, 16)) return false;
  return true;
}

// What the system's record of the loading thread says it is in: the call
// it is blocked in (/proc/self/task/TID/syscall), with the file that call
// opens, reads or maps; anything else is the library's own code at work.
void SayWhatItIsIn(pid_t loader, FixedLine& line) {
  const ProcPath record("/proc/self/task/", static_cast<unsigned long long>(loader), "/syscall");
  char text[512];
  ssize_t n = -1;
  if (const int file = open(record.text, O_RDONLY | O_CLOEXEC); file >= 0) {
    n = read(file, text, sizeof text - 1);
    close(file);
  }
  if (n <= 0) {
    line.Raw("what it is doing cannot be told: ").Raw(record.text).Raw(" cannot be read");
    return;
  }
  long long call = -1;
  unsigned long long a[6] = {};
  const bool inCall = ReadNumbers({text, static_cast<size_t>(n)}, call, a);
  char file[PATH_MAX];
  struct stat what;
  if (inCall && (call == SYS_openat
#if defined(SYS_openat2)
                 || call == SYS_openat2
#endif
                 ) &&
      TextAt(a[1], file)) {
    const int folder = static_cast<int>(a[0]);
    const bool fifo = fstatat(folder, file, &what, 0) == 0 && IsFifo(what);
    char in[PATH_MAX];
    if (file[0] != '/' && folder != AT_FDCWD && FileBehind(static_cast<unsigned>(folder), in)) {
      line.Raw("it waits to open ").Shown(in).Raw("/");
      return SayFile("", file, fifo, line);
    }
    return SayFile("it waits to open ", file, fifo, line);
  }
#if defined(SYS_open)
  if (inCall && call == SYS_open && TextAt(a[0], file))
    return SayFile("it waits to open ", file, stat(file, &what) == 0 && IsFifo(what), line);
#endif
  // The descriptor a read or a mapping waits on: it is this process's own.
  long long descriptor = -1;
  const char* waits = "it waits reading ";
  if (inCall && (call == SYS_read || call == SYS_pread64 || call == SYS_readv || call == SYS_preadv)) {
    descriptor = static_cast<int>(a[0]);
  } else if (inCall && call == SYS_mmap) {
    descriptor = static_cast<int>(a[4]);
    waits = "it waits mapping ";
  }
  if (descriptor >= 0 && FileBehind(static_cast<unsigned long long>(descriptor), file))
    return SayFile(waits, file, fstat(static_cast<int>(descriptor), &what) == 0 && IsFifo(what), line);
  line.Raw("its own code is still running as it loads (its constructors)");
}

// Milliseconds on the monotonic clock.
long long Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void* WatchTheLoad(void* argument) {
  auto& watch = *static_cast<SlowLoadWatch::Watch*>(argument);
  pollfd ended{watch.wake[0], POLLIN, 0};
  const long long deadline = Now() + SlowLoadWatch::kSlowLoadSeconds * 1000LL;
  for (long long left = deadline - Now(); left > 0; left = deadline - Now()) {
    const int n = poll(&ended, 1, static_cast<int>(left));
    if (n > 0 || (n < 0 && errno != EINTR)) return nullptr;
  }
  SayWhatItIsIn(watch.loader, watch.line);
  watch.line.Raw("; the command goes on waiting").Say();
  return nullptr;
}

}  // namespace

SlowLoadWatch::SlowLoadWatch(const std::string& what) {
  // Memory, a pipe or a thread the process cannot have leaves the load
  // unwatched.
  std::unique_ptr<Watch> watch(new (std::nothrow) Watch);
  if (watch == nullptr || pipe2(watch->wake, O_CLOEXEC) != 0) return;
  watch->loader = static_cast<pid_t>(syscall(SYS_gettid));
  try {
    watch->line.Raw("quorvel: warning: ")
        .Shown(what + " has not loaded in " + std::to_string(kSlowLoadSeconds) + " s: ");
  } catch (const std::bad_alloc&) {
    close(watch->wake[0]);
    close(watch->wake[1]);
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
    close(watch->wake[0]);
    close(watch->wake[1]);
    return;
  }
  watch_ = std::move(watch);
}

SlowLoadWatch::~SlowLoadWatch() {
  if (watch_ == nullptr) return;
  close(watch_->wake[1]);
  pthread_join(watch_->thread, nullptr);
  close(watch_->wake[0]);
}

}  // namespace host

#endif
