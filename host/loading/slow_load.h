// A load that does not return: the loader blocks opening or reading a FIFO
// where it looks for a library, or waits on a file system that does not
// answer, and a library's constructors may take their time, all without a
// word. Linux only.
#pragma once

#if !defined(_WIN32)

#include <memory>
#include <string>

namespace host {

// Watches the load itself (the loader's call) on the thread that makes it,
// from the watch's making to the load's end: one that has not ended within
// kSlowLoadSeconds gets one warning on standard error naming `what` is
// loading and what the system says the loading thread is in
// (slow_load.cpp); one that ends as the time runs out gets none. What the
// command does before the load is not watched: its check of the named file
// and the guard's set-up (a library whose own file lies on a file system
// that does not answer waits there without a word). The load goes on: a
// slow file system may answer yet. The watch never stops a load: where its
// thread cannot be made, the load runs unwatched. Its thread blocks every
// signal, so that none meant for the process is handled there.
class SlowLoadWatch {
 public:
  static constexpr int kSlowLoadSeconds = 10;

  explicit SlowLoadWatch(const std::string& what);
  ~SlowLoadWatch();
  SlowLoadWatch(const SlowLoadWatch&) = delete;
  SlowLoadWatch& operator=(const SlowLoadWatch&) = delete;

  struct Watch;

 private:
  std::unique_ptr<Watch> watch_;  // null: unwatched
};

}  // namespace host

#endif
