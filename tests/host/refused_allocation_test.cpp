// The command under a heap that refuses one allocation (the standard
// library's and the C library's included): each command's first and last few
// allocations and one in each of 200 equal stretches of its run are refused
// in turn (tests/support/sampled_points.h; every one would take minutes for
// `list`), and every run either prints exactly what the unrefused run prints
// or prints nothing on standard output, names memory on standard error and
// exits with 1. The larger commands below are refused at points spread over
// their runs and at their end, once and for good.
// Linux only (an LD_PRELOAD shim, built without the sanitizers, which own
// the allocation functions): elsewhere the tests are skipped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/quorvel.h"
#include "tests/support/sampled_points.h"

#if !defined(WIFSIGNALED)  // Windows: a command that aborts exits with a status
#define WIFSIGNALED(status) false
#define WTERMSIG(status) 0
#endif

namespace {

struct CommandRun {
  std::string out;
  std::string err;
  int status = -1;
  int signal = 0;  // the signal that ended it (an abort), or 0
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

// `forGood`: the n-th allocation and every one after it are refused.
FILE* Start(const std::string& arguments, long long n, int slot, bool forGood = false) {
  const std::string temp = Temp();
  const std::string command = "QV_REFUSE_ALLOCATION=" + std::to_string(n) + (forGood ? " QV_REFUSE_FOR_GOOD=1" : "") +
                              " QV_ALLOCATION_COUNT=" + temp +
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
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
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

  const std::vector<long long> points = testsupport::SampledPoints(allocations);
  int failures = 0;
  for (size_t first = 0; first < points.size() && failures < 5; first += kInFlight) {
    std::vector<FILE*> pipes;
    for (size_t j = first; j < points.size() && j < first + kInFlight; ++j)
      pipes.push_back(Start(arguments, points[j], static_cast<int>(j - first)));
    for (size_t j = 0; j < pipes.size(); ++j) {
      const CommandRun run = Finish(pipes[j], static_cast<int>(j));
      const bool same = run.status == 0 && run.out == reference.out && run.err.empty();
      const bool refused = run.status == 1 && run.out.empty() && run.err.find("out of memory") != std::string::npos;
      if (!same && !refused) {
        ++failures;
        ADD_FAILURE() << "allocation " << points[first + j] << " of " << allocations << " of '" << arguments
                      << "' refused: status " << run.status << "\nstandard error: " << run.err
                      << "\nstandard output: " << run.out.substr(0, 2000);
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

// Commands whose models hold sets, arrays, links and flowsheet structures
// when the command ends, so that their tear-down runs too: one allocation in
// each of kPoints equal stretches of the run is refused, once and, in a
// second run, for good from there on (a few seconds in all: one run of the
// material stream makes about 9,300 allocations). Every run ends with the report the unrefused run prints or
// with nothing on standard output and a message that names memory on
// standard error, never with an abort: a destructor that allocated or threw
// would end it with "terminate called" and SIGABRT.
struct Sweep {
  const char* name;
  const char* arguments;
  // Also refuse each of the last few allocations, once and for good: those
  // of the tear-down, after the report is written.
  bool last = false;
};

void PrintTo(const Sweep& s, std::ostream* os) { *os << s.name; }

class RefusedTearDown : public testing::TestWithParam<Sweep> {};

constexpr long long kPoints = 16;
constexpr long long kLast = 6;

// "out of memory" from the command, or the loader's "Cannot allocate
// memory" when the refusals start before the command does.
bool NamesMemory(const std::string& err) {
  return err.find("out of memory") != std::string::npos || err.find("Cannot allocate memory") != std::string::npos;
}

TEST_P(RefusedTearDown, EveryKthRefusalOnceOrForGoodEndsInTheReportOrNamesMemory) {
  if (*testsupport::kRefuseAllocation == '\0') GTEST_SKIP() << "no allocation refuser on this build";
  const RemoveRunFiles removeRunFiles;
  const Sweep& sweep = GetParam();
  const std::string arguments = sweep.arguments;
  // A type shown alone may warn, or fail on references it has no holder
  // for (PROPS_FLASH4): its report is printed all the same.
  const CommandRun reference = Finish(Start(arguments, 0, 0), 0);
  ASSERT_TRUE(reference.status == 0 || reference.status == 1) << reference.err;
  ASSERT_FALSE(reference.out.empty());
  ASSERT_FALSE(NamesMemory(reference.err)) << reference.err;
  const long long allocations = std::stoll(ReadFile(Temp() + "refused_count"));
  ASSERT_GT(allocations, 1000);

  // Each point refused once and for good, the last few allocations too
  // where asked.
  std::vector<std::pair<long long, bool>> runs;
  const testsupport::Sampling sampling{.stretches = kPoints, .first = 0, .last = sweep.last ? kLast : 0};
  for (long long n : testsupport::SampledPoints(allocations, sampling))
    for (bool forGood : {false, true}) runs.emplace_back(n, forGood);

  int failures = 0;
  for (size_t first = 0; first < runs.size() && failures < 5; first += kInFlight) {
    std::vector<FILE*> pipes;
    for (size_t j = first; j < runs.size() && j < first + kInFlight; ++j)
      pipes.push_back(Start(arguments, runs[j].first, static_cast<int>(j - first), runs[j].second));
    for (size_t j = 0; j < pipes.size(); ++j) {
      const CommandRun run = Finish(pipes[j], static_cast<int>(j));
      const bool same = run.status == reference.status && run.out == reference.out && run.err == reference.err;
      const bool refused = run.status != 0 && run.signal == 0 && run.out.empty() && NamesMemory(run.err);
      if (!same && !refused) {
        ++failures;
        const auto& [n, forGood] = runs[first + j];
        ADD_FAILURE() << "allocation " << n << (forGood ? " and every later one" : "") << " of '" << arguments
                      << "' refused: status " << run.status << ", signal " << run.signal
                      << "\nstandard error: " << run.err.substr(0, 2000)
                      << "\nstandard output: " << run.out.substr(0, 2000);
      }
    }
  }
}

// The reaction set of the README, for the rate block.
#define QV_README_REACTION_SET                                                                                 \
  "--structure T1=VEXRXNCFG --set IRXNCFG=T1 --set T1.RXNSET=R1 --set T1.NCLS=1 "                             \
  "--set 'T1.ACTIVECLS(1)=PowerLaw' --set 'T1.RXNLIST(1)=R1' --set 'T1.RXNCLS(\"R1\",1)=1' "                 \
  "--set 'T1.RXNCLS(\"R1\",2)=1' --set 'T1.CLSCONCTYPE(1)=1' --set T1.NCONCTYPE=1 "                         \
  "--set 'T1.ACTIVECONCTYPE(1,1)=Vapor' --set 'T1.ACTIVECONCTYPE(1,2)=Molarity' "                             \
  "--set 'T1.RXNCONCTYPE(\"R1\")=1' --set 'T1.RXNPARAM(\"R1\").PHASE=Vapor' "                              \
  "--set 'T1.RXNPARAM(\"R1\").REACTANTS=A,B' --set 'T1.RXNPARAM(\"R1\").PRODUCTS=C' "                      \
  "--set 'T1.CSTOICH(\"Vapor\",\"A\").ACTIVERXN=R1' --set 'T1.CSTOICH(\"Vapor\",\"B\").ACTIVERXN=R1' "     \
  "--set 'T1.CSTOICH(\"Vapor\",\"C\").ACTIVERXN=R1' --set 'T1.CSTOICH(\"Vapor\",\"A\").COEF(\"R1\")=-1' " \
  "--set 'T1.CSTOICH(\"Vapor\",\"B\").COEF(\"R1\")=-1' --set 'T1.CSTOICH(\"Vapor\",\"C\").COEF(\"R1\")=1'"

INSTANTIATE_TEST_SUITE_P(
    Commands, RefusedTearDown,
    testing::Values(Sweep{"MaterialStream", "show MATERIALSTREAM --components A,B,C", true},
                    Sweep{"PolymerStream", "show POLYMERSTREAM --components A,B,C"},
                    Sweep{"PropsFlash4", "show PROPS_FLASH4 --components A,B,C"},
                    Sweep{"TvPort", "show TVPORT --components A,B,C"},
                    Sweep{"ReactionRate", "show VEXRXNRATE --components A,B,C " QV_README_REACTION_SET}),
    [](const testing::TestParamInfo<Sweep>& info) { return std::string(info.param.name); });

// Memory that runs out while a message is being made leaves none of it
// written: every line on standard error is a whole message with its prefix
// once, or the usage and the pointer to the help after a usage error, and
// the run says memory ran out. Each command's first allocations and last
// ones are refused for good (a usage error makes its message early, any
// other at the end), and some between. The first allocation is left alone:
// it is the C++ runtime's reserve for exceptions, made before the command
// starts, without which nothing can be thrown.
class RefusedMessage : public testing::TestWithParam<const char*> {};

TEST_P(RefusedMessage, EveryMessageHasOnePrefix) {
  if (*testsupport::kRefuseAllocation == '\0') GTEST_SKIP() << "no allocation refuser on this build";
  const RemoveRunFiles removeRunFiles;
  const std::string arguments = GetParam();
  const CommandRun reference = Finish(Start(arguments, 0, 0), 0);
  ASSERT_NE(reference.status, -1);
  const long long allocations = std::stoll(ReadFile(Temp() + "refused_count"));
  std::vector<long long> points;
  for (long long n : testsupport::SampledPoints(allocations, {.stretches = 10, .first = 10, .last = 5}))
    if (n > 1) points.push_back(n);
  int failures = 0;
  for (size_t first = 0; first < points.size() && failures < 5; first += kInFlight) {
    std::vector<FILE*> pipes;
    for (size_t j = first; j < points.size() && j < first + kInFlight; ++j)
      pipes.push_back(Start(arguments, points[j], static_cast<int>(j - first), true));
    for (size_t j = 0; j < pipes.size(); ++j) {
      const CommandRun run = Finish(pipes[j], static_cast<int>(j));
      const bool same = run.status == reference.status && run.out == reference.out && run.err == reference.err;
      bool whole = same || (run.status == 1 && run.signal == 0 && run.out.empty() &&
                            run.err.find("quorvel: error: out of memory") != std::string::npos);
      std::istringstream err(run.err);
      for (std::string line; std::getline(err, line);) {
        const bool message = line.rfind("quorvel: error: ", 0) == 0 || line.rfind("quorvel: warning: ", 0) == 0;
        const bool usage = line.rfind("usage: quorvel ", 0) == 0 || line.rfind("       quorvel ", 0) == 0 ||
                           line.rfind("Run 'quorvel ", 0) == 0;
        whole = whole && (message || usage) && line.find("quorvel: ", 1) == std::string::npos;
      }
      if (!whole) {
        ++failures;
        ADD_FAILURE() << "allocation " << points[first + j] << " and every later one of " << allocations << " of '"
                      << arguments << "' refused: status " << run.status << ", signal " << run.signal
                      << "\nstandard error: " << run.err.substr(0, 2000);
      }
    }
  }
}

std::string MessageName(const testing::TestParamInfo<const char*>& info) {
  const char* const names[] = {"UnknownCommand", "VersionOption", "ShowOption",  "LibraryFile", "UnknownType",
                               "ValueWithUnit",  "StructureType", "OutOfBounds", "Warning",     "Types"};
  return names[info.index];
}

// Usage errors of each kind of command, errors and a warning that the
// library or the model gives, one after the report, and a listing.
INSTANTIATE_TEST_SUITE_P(Commands, RefusedMessage,
                         testing::Values("sh", "--version --json", "show WORKSTREAM --bogus",
                                         "list --library ./nosuch.so", "show NOSUCH",
                                         "show WORKSTREAM --set \"SPEED=25 C\"",
                                         "show VEXRXNBASEMODEL --structure T1=NOSUCH", "show WORKSTREAM --set W=2e8",
                                         "show VEXRXNBASEMODEL --components A --set IRXNCFG=NOSUCH", "types"),
                         MessageName);

// The message that memory ran out shows the command's name escaped, as every
// message does, without the memory to do it with: an escape sequence typed
// into it never reaches the terminal, whichever allocation is refused for
// good (the first few, and some drawn over the run). A name longer than the message holds is cut short, and said
// to be.
TEST(RefusedAllocation, TheMessageShowsTheCommandEscaped) {
  if (*testsupport::kRefuseAllocation == '\0') GTEST_SKIP() << "no allocation refuser on this build";
  const RemoveRunFiles removeRunFiles;
  struct Name {
    const char* typed;  // through the shell
    const char* said;
  };
  const Name names[] = {
      {"\"$(printf '\\033[31mlist')\"", "quorvel: error: out of memory while running '\\x1B[31mlist'\n"},
      {"\"$(printf '\\033%.0s' $(seq 100))\"", "\\x1B\\x1B' (cut short)\n"},
  };
  for (const Name& name : names) {
    SCOPED_TRACE(name.typed);
    const CommandRun reference = Finish(Start(name.typed, 0, 0), 0);
    ASSERT_EQ(reference.status, 2) << reference.err;
    const long long allocations = std::stoll(ReadFile(Temp() + "refused_count"));
    const std::vector<long long> points =
        testsupport::SampledPoints(allocations, {.stretches = 4, .first = 3, .last = 1});
    int said = 0;
    for (size_t first = 0; first < points.size(); first += kInFlight) {
      std::vector<FILE*> pipes;
      for (size_t j = first; j < points.size() && j < first + kInFlight; ++j)
        pipes.push_back(Start(name.typed, points[j], static_cast<int>(j - first), true));
      for (size_t j = 0; j < pipes.size(); ++j) {
        const CommandRun run = Finish(pipes[j], static_cast<int>(j));
        EXPECT_EQ(run.err.find('\x1B'), std::string::npos)
            << "allocation " << points[first + j] << " on refused: " << run.err;
        const size_t at = run.err.find(name.said);
        if (at != std::string::npos && at + std::string(name.said).size() == run.err.size()) ++said;
      }
    }
    EXPECT_GT(said, 0) << "no run said '" << name.said << "'";
  }
}

}  // namespace
