// A load that does not return: the loader blocks opening a FIFO where it
// looks for a library, and waits on a file system that does not answer,
// without a word. Linux only.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace host {

// Watches a load on the thread that makes it, from its making to its end:
// one that has not ended within kSlowLoadSeconds gets a warning on standard
// error naming `what` is loading and what the loader waits for (the file it
// is opening, and whether that is a FIFO), as the system tells it. The load
// goes on: a slow file system may answer yet.
class SlowLoadWatch {
 public:
  static constexpr int kSlowLoadSeconds = 10;

  explicit SlowLoadWatch(std::string what);
  ~SlowLoadWatch();
  SlowLoadWatch(const SlowLoadWatch&) = delete;
  SlowLoadWatch& operator=(const SlowLoadWatch&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread watcher_;
};

}  // namespace host
