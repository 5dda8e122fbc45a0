// Runs the quorvel command as users run it and captures what it prints.
#pragma once

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#if defined(_WIN32)
// The command runs through cmd.exe; pclose gives its exit code itself.
#define WIFEXITED(status) true
#define WEXITSTATUS(status) (status)
#include <process.h>
#define QV_TEST_PID _getpid
#else
#include <sys/wait.h>
#include <unistd.h>
#define QV_TEST_PID getpid
#endif

#include "tests/support/paths.h"

namespace testsupport {

struct Output {
  std::string out;   // standard output
  std::string err;   // standard error
  std::string text;  // both: standard output, then standard error
  int status;        // exit status, -1 when it did not exit normally
};

#if defined(_WIN32)
// popen starts cmd.exe, which starts the command: two process starts, each
// slow under an emulator. A command line without redirections or cmd.exe's
// own characters means the same to the command started directly, with its
// standard output on a pipe and its standard error on `errFile`; false when
// it cannot be started so, and the caller goes through cmd.exe. In
// windows/quorvel_start.cpp, away from <windows.h>'s names.
bool StartDirectly(const std::string& arguments, const std::string& errFile, Output& out);
#endif

// `redirect` sends the command's standard output elsewhere ("> FILE",
// ">&-") while its standard error is still read.
inline Output Quorvel(const std::string& arguments, const std::string& redirect = "") {
  // Standard error goes to a file of this process's own, one a run: runs may
  // go on side by side.
  static std::atomic<int> runs = 0;
  const std::string errFile =
      (std::filesystem::temp_directory_path() /
       ("quorvel_err_" + std::to_string(QV_TEST_PID()) + "_" + std::to_string(++runs) + ".txt"))
          .string();
  std::string command = std::string(testsupport::kQuorvel) + " " + arguments + " 2>\"" + errFile + "\" " + redirect;
  Output out{"", "", "", -1};
#if defined(_WIN32)
  const bool direct = redirect.empty() && StartDirectly(arguments, errFile, out);
#else
  const bool direct = false;
#endif
  if (!direct) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.out.append(buffer.data(), n);
    int status = pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  {
    std::ifstream err(errFile);  // text mode, as the pipe reads standard output
    out.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  }
  std::error_code ignored;
  std::filesystem::remove(errFile, ignored);
  out.text = out.out + out.err;
  return out;
}

}  // namespace testsupport
