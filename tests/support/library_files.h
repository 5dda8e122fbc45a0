// Library files that the tests lay out, cut and swap in folders of their
// own, and the command run on them from a folder chosen for the run.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "tests/support/paths.h"
#include "tests/support/quorvel.h"

namespace testsupport {

namespace fs = std::filesystem;

// A folder of this test program's own for the files the cases make.
inline fs::path Scratch() {
  static const fs::path folder = [] {
    const fs::path f = fs::temp_directory_path() / ("quorvel_library_files_" + std::to_string(QV_TEST_PID()));
    fs::remove_all(f);
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

// The first `bytes` bytes of a library: the model library the tests build,
// or `from`.
inline void CutLibrary(const fs::path& to, size_t bytes, const fs::path& from = kModelLibrary) {
  std::ifstream in(from, std::ios::binary);
  std::vector<char> head(bytes);
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  ASSERT_EQ(static_cast<size_t>(in.gcount()), bytes);
  std::ofstream(to, std::ios::binary).write(head.data(), static_cast<std::streamsize>(bytes));
}

// The first page of a library: its ELF headers and program headers whole,
// the segments they declare past its end.
constexpr size_t kCutBytes = 4096;

// A path as the messages show it: each backslash doubled, as in every text
// they show (the separators of a Windows path among them). The paths the
// cases make hold no other character the messages escape.
inline std::string Shown(const fs::path& path) {
  std::string shown;
  for (const char c : path.string()) shown += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return shown;
}

// The command run on `arguments`, which must answer within a minute: a
// reader blocked on the FIFO `fifo` is let go after that.
inline Output AnsweredInTime(const std::string& arguments, const fs::path& fifo) {
  std::future<Output> run = std::async(std::launch::async, [&] { return Quorvel(arguments); });
  if (run.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    ADD_FAILURE() << "quorvel did not answer within 60 s";
#if !defined(_WIN32)
    // A writer that comes and goes lets a reader blocked on the FIFO go on.
    const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) close(fd);
#endif
  }
  return run.get();
}

// A variable of the environment set for the commands a test runs, and put
// back after it.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    const char* was = std::getenv(name);
    if (was != nullptr) was_ = was;
    had_ = was != nullptr;
    Put(value.c_str());
  }
  ~ScopedVariable() { Put(had_ ? was_.c_str() : nullptr); }

 private:
  void Put(const char* value) {
#if defined(_WIN32)
    _putenv_s(name_, value != nullptr ? value : "");
#else
    if (value != nullptr)
      setenv(name_, value, 1);
    else
      unsetenv(name_);
#endif
  }
  const char* name_;
  std::string was_;
  bool had_ = false;
};

// The test's current folder, put back after it.
class ScopedFolder {
 public:
  explicit ScopedFolder(const fs::path& folder) : was_(fs::current_path()) { fs::current_path(folder); }
  ~ScopedFolder() { fs::current_path(was_); }

 private:
  fs::path was_;
};

}  // namespace testsupport
