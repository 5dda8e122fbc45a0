#include "host/guarded_load.h"

#if !defined(_WIN32)

#include <dlfcn.h>
#include <limits.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "host/faulted_file.h"
#include "host/fixed_line.h"
#include "host/slow_load.h"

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

pid_t ThisThread() { return static_cast<pid_t>(syscall(SYS_gettid)); }

// A bus error that is not the guarded step's gets the action that was there
// before, as the kernel would give it: a fault where that action is to
// ignore the signal is delivered at the default action, since the
// instruction that faulted would only fault again.
void PassOn(int signal, siginfo_t* info, void* context) {
  const bool fault = info->si_code > 0;
  if ((g_before.sa_flags & SA_SIGINFO) != 0) {
    g_before.sa_sigaction(signal, info, context);
    return;
  }
  if (g_before.sa_handler == SIG_IGN && !fault) return;
  if (g_before.sa_handler == SIG_DFL || g_before.sa_handler == SIG_IGN) {
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    // A fault repeats once this handler returns; a sent signal is sent again,
    // and is delivered then.
    if (!fault) raise(signal);
    return;
  }
  g_before.sa_handler(signal);
}

// The step's own fault is said, and so is a signal sent to it; one sent
// while the process ignores the signal is ignored, as it would be without
// the guard.
void OnBusError(int signal, siginfo_t* info, void* context) {
  const FaultGuard::Prepared* step = g_step.load();
  const bool ignored = info->si_code <= 0 && (g_before.sa_flags & SA_SIGINFO) == 0 && g_before.sa_handler == SIG_IGN;
  if (step == nullptr || g_thread.load() != ThisThread() || ignored) return PassOn(signal, info, context);
  g_line = step->said;
  SayWhatFaulted(*info, step->library, step->during, g_line);
  g_line.Say();
  _exit(1);
}

bool IsOurs(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction == OnBusError;
}

// The handler is put in place for the step and taken away after it, unless
// the step put its own in place (a library's constructor may).
class Guarding {
 public:
  explicit Guarding(const FaultGuard::Prepared& step) : one_(g_guarding) {
    sigaction(SIGBUS, nullptr, &g_before);
    g_step = &step;
    g_thread = ThisThread();
    struct sigaction onBusError = {};
    onBusError.sa_sigaction = OnBusError;
    onBusError.sa_flags = SA_SIGINFO;
    sigemptyset(&onBusError.sa_mask);
    sigaction(SIGBUS, &onBusError, nullptr);
  }
  ~Guarding() {
    struct sigaction now;
    if (sigaction(SIGBUS, nullptr, &now) == 0 && IsOurs(now)) sigaction(SIGBUS, &g_before, nullptr);
    g_thread = 0;
    g_step = nullptr;
  }
  Guarding(const Guarding&) = delete;
  Guarding& operator=(const Guarding&) = delete;

 private:
  std::lock_guard<std::mutex> one_;
};

// The path absolute and canonical, as the kernel names the file it maps.
void Canonical(const std::string& path, char (&out)[PATH_MAX]) {
  if (realpath(path.c_str(), out) != nullptr) return;
  // Checked before: a file that cannot be resolved is named as given,
  // from the current folder.
  out[0] = '\0';
  if (path.front() != '/' && getcwd(out, sizeof out - 2) != nullptr) std::strcat(out, "/");
  std::strncat(out, path.c_str(), sizeof out - std::strlen(out) - 1);
}

}  // namespace

FaultGuard::FaultGuard(const std::string& path, const std::string& what)
    : load_(std::make_unique<Prepared>()), read_(std::make_unique<Prepared>()), path_(path), what_(what) {
  Canonical(path, load_->library.path);
  IdentityAsMapped(load_->library.path, load_->library.identity);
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
  if (g_thread.load() == ThisThread()) return read();
  const Guarding guarding(*read_);
  read();
}

}  // namespace host

#endif
