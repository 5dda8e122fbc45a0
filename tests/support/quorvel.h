// Runs the quorvel command as users run it and captures what it prints.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#if defined(_WIN32)
// The command runs through cmd.exe; pclose gives its exit code itself.
#define WIFEXITED(status) true
#define WEXITSTATUS(status) (status)
#else
#include <sys/wait.h>
#endif

#include "tests/support/paths.h"

namespace testsupport {

struct Output {
  std::string text;  // standard output and error together
  int status;        // exit status, -1 when it did not exit normally
};

// `redirect` sends the command's standard output elsewhere ("> FILE",
// ">&-") while its standard error is still read.
inline Output Quorvel(const std::string& arguments, const std::string& redirect = "") {
  std::string command = std::string(testsupport::kQuorvel) + " " + arguments + " 2>&1 " + redirect;
  Output out{"", -1};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.text.append(buffer.data(), n);
  int status = pclose(pipe);
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

}  // namespace testsupport
