#include "host/loading/guarded_load.h"

#if !defined(_WIN32)

#include <dlfcn.h>
#include <errno.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

#include "host/loading/faulted_file.h"
#include "host/loading/fixed_line.h"
#include "host/loading/slow_load.h"

namespace host {

// What a fault in one kind of step says, made before the step.
struct FaultGuard::Prepared {
  FixedLine said;  // "quorvel: error: cannot load the model library NAME: "
  FaultedLibrary library;
  const char* during;  // "while it was loaded"
};

namespace {

// One guarded step at a time in the process, on the thread g_thread.
std::mutex g_guarding;
std::atomic<const FaultGuard::Prepared*> g_step{nullptr};
std::atomic<pid_t> g_thread{0};
struct sigaction g_before;
FixedLine g_line;
// Whether this thread runs a guarded step, asked without a system call.
thread_local bool t_guarded = false;

pid_t ThisThread() { return static_cast<pid_t>(syscall(SYS_gettid)); }

bool Ignored(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

// A bus error that is not the guarded step's gets the action that was there
// before (never "ignore": the handler is not put over that), as the kernel
// would give it.
void PassOn(int signal, siginfo_t* info, void* context) {
  if ((g_before.sa_flags & SA_SIGINFO) != 0) return g_before.sa_sigaction(signal, info, context);
  if (g_before.sa_handler != SIG_DFL) return g_before.sa_handler(signal);
  struct sigaction byDefault = {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(signal, &byDefault, nullptr);
  // A fault repeats once this handler returns; a sent signal is sent again,
  // and is delivered then.
  if (info->si_code <= 0) raise(signal);
}

// The step's own fault is said, and so is a signal sent to it.
void OnBusError(int signal, siginfo_t* info, void* context) {
  const int error = errno;
  const FaultGuard::Prepared* step = g_step.load();
  if (step == nullptr || g_thread.load() != ThisThread()) {
    PassOn(signal, info, context);
    errno = error;
    return;
  }
  g_line = step->said;
  SayWhatFaulted(*info, context, step->library, step->during, g_line);
  g_line.Say();
  _exit(1);
}

bool IsOurs(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction == OnBusError;
}

// The handler is put in place for the step and taken away after it, unless
// the step put its own in place (a library's constructor may). Where the
// process ignores SIGBUS nothing is put in place: a signal sent is dropped
// by the kernel, interrupting nothing, and a fault ends the process by the
// default action, as without the command.
class Guarding {
 public:
  explicit Guarding(const FaultGuard::Prepared& step) : one_(g_guarding) {
    t_guarded = true;
    sigaction(SIGBUS, nullptr, &g_before);
    if (Ignored(g_before)) return;
    g_step = &step;
    g_thread = ThisThread();
    struct sigaction onBusError = {};
    onBusError.sa_sigaction = OnBusError;
    // As the action before restarted the calls it interrupted, and ran on
    // the alternate stack, so does this one where it passes a signal on; its
    // own line needs a few KiB of stack at most, its buffers being static.
    onBusError.sa_flags = SA_SIGINFO | (g_before.sa_flags & (SA_RESTART | SA_ONSTACK));
    sigemptyset(&onBusError.sa_mask);
    sigaction(SIGBUS, &onBusError, nullptr);
    installed_ = true;
  }
  ~Guarding() {
    struct sigaction now;
    if (installed_ && sigaction(SIGBUS, nullptr, &now) == 0 && IsOurs(now)) sigaction(SIGBUS, &g_before, nullptr);
    g_thread = 0;
    g_step = nullptr;
    t_guarded = false;
  }
  Guarding(const Guarding&) = delete;
  Guarding& operator=(const Guarding&) = delete;

 private:
  std::lock_guard<std::mutex> one_;
  bool installed_ = false;
};

}  // namespace

FaultGuard::FaultGuard(const std::string& path, const std::string& what)
    : load_(std::make_unique<Prepared>()), read_(std::make_unique<Prepared>()), path_(path), what_(what) {
  load_->library = LibraryToGuard(path);
  read_->library = load_->library;
  load_->said.Raw("quorvel: error: ").Shown("cannot load " + what + ": ");
  load_->during = "while it was loaded";
  read_->said.Raw("quorvel: error: ").Shown("cannot read " + what + ": ");
  read_->during = "while the command read it";
}

FaultGuard::~FaultGuard() = default;

void* FaultGuard::Open(std::string& error) const {
  void* handle = nullptr;
  {
    const SlowLoadWatch watch(what_);
    const Guarding guarding(*load_);
    handle = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (handle == nullptr) {
    const char* why = dlerror();
    error = why != nullptr ? why : "unknown reason";
  }
  return handle;
}

void FaultGuard::Read(const std::function<void()>& read) const {
  if (t_guarded) return read();
  const Guarding guarding(*read_);
  read();
}

}  // namespace host

#endif
