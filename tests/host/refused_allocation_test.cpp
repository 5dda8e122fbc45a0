// The command under a heap that refuses one allocation: each allocation of a
// small run of every command is refused in turn (the standard library's and
// the C library's included), and every run either prints exactly what the
// unrefused run prints or prints nothing on standard output, names memory on
// standard error and exits with 1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/quorvel.h"

namespace {

struct CommandRun {
  std::string out;
  std::string err;
  int status = -1;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Starts the command with the n-th allocation refused (0: none); `slot`
// keeps the error files of runs in flight apart.
// Files of this test's own, apart from those of the other commands' tests
// that ctest runs at the same time, and of other builds' runs sharing the
// temporary folder (hence the process id).
std::string Temp() {
  const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  return testing::TempDir() + "refused_" + std::to_string(getpid()) + "_" + name.substr(name.rfind('/') + 1) + "_";
}

FILE* Start(const std::string& arguments, long long n, int slot) {
  const std::string temp = Temp();
  const std::string command = "QV_REFUSE_ALLOCATION=" + std::to_string(n) + " QV_ALLOCATION_COUNT=" + temp +
                              "refused_count LD_PRELOAD=" + testsupport::kRefuseAllocation + " " +
                              testsupport::kQuorvel + " " + arguments + " 2>" + temp + "refused_err" +
                              std::to_string(slot);
  return popen(command.c_str(), "r");
}

CommandRun Finish(FILE* pipe, int slot) {
  CommandRun run;
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = ReadFile(Temp() + "refused_err" + std::to_string(slot));
  return run;
}

class RefusedCommandAllocation : public testing::TestWithParam<const char*> {};

// A few runs at once: each prints far less than a pipe holds.
constexpr int kInFlight = 3;

// The runs' files go with the test, however it ends.
struct RemoveRunFiles {
  ~RemoveRunFiles() {
    std::remove((Temp() + "refused_count").c_str());
    for (int slot = 0; slot < kInFlight; ++slot) std::remove((Temp() + "refused_err" + std::to_string(slot)).c_str());
  }
};

TEST_P(RefusedCommandAllocation, EveryRefusalFailsWholeOrChangesNothing) {
  if (*testsupport::kRefuseAllocation == '\0') GTEST_SKIP() << "no allocation refuser on this build";
  const RemoveRunFiles removeRunFiles;
  const std::string arguments = GetParam();
  const CommandRun reference = Finish(Start(arguments, 0, 0), 0);
  ASSERT_EQ(reference.status, 0) << reference.err;
  ASSERT_EQ(reference.err, "");
  const long long allocations = std::stoll(ReadFile(Temp() + "refused_count"));
  ASSERT_GT(allocations, 50);

  int failures = 0;
  for (long long first = 1; first <= allocations && failures < 5; first += kInFlight) {
    std::vector<FILE*> pipes;
    for (int k = 0; k < kInFlight && first + k <= allocations; ++k) pipes.push_back(Start(arguments, first + k, k));
    for (int k = 0; k < static_cast<int>(pipes.size()); ++k) {
      const CommandRun run = Finish(pipes[static_cast<size_t>(k)], k);
      const bool same = run.status == 0 && run.out == reference.out && run.err.empty();
      const bool refused = run.status == 1 && run.out.empty() && run.err.find("out of memory") != std::string::npos;
      if (!same && !refused) {
        ++failures;
        ADD_FAILURE() << "allocation " << first + k << " of '" << arguments << "' refused: status " << run.status
                      << "\nstandard error: " << run.err << "\nstandard output: " << run.out.substr(0, 2000);
      }
    }
  }
}

std::string CommandName(const testing::TestParamInfo<const char*>& info) {
  const char* const names[] = {"List", "Types", "Show", "ShowEvaluated"};
  return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Commands, RefusedCommandAllocation,
                         testing::Values("list", "types", "show WORKSTREAM",
                                         "show PROPS_LIQUID --components A --evaluate"),
                         CommandName);

}  // namespace
