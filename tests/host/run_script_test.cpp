// scripts/run.sh as a user runs it from a fresh clone: from any folder, its
// standard output is the command's alone (to pipe, parse or save), and the
// paths it is given are the caller's.
//
// The script runs from a copy of the clone's scripts beside a release build
// folder whose command is this build's, with a stand-in for cmake on PATH
// that prints what the build tool prints: the release build itself is not
// the script's to test, and would cost the test a build of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/json.h"
#include "tests/support/paths.h"
#include "tests/support/quorvel.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

#if !defined(_WIN32)

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// A clone's top with the scripts and a release build folder, a folder to
// call from, and a cmake that prints `buildLines` as the build tool would.
class RunScript : public ::testing::Test {
 protected:
  void SetUp() override {
    top_ = fs::temp_directory_path() / ("run_script_" + std::to_string(getpid()));
    fs::remove_all(top_);
    const fs::path scripts = top_ / "clone" / "scripts";
    fs::create_directories(scripts);
    for (const char* script : {"run.sh", "deps.sh"})
      fs::copy_file(fs::path(testsupport::kSourceTree) / "scripts" / script, scripts / script);
    const fs::path release = top_ / "clone" / "build" / "release";
    fs::create_directories(release / "host");
    Write(release / "build.ninja", "");
    fs::create_symlink(testsupport::kQuorvel, release / "host" / "quorvel");
    fs::create_directories(top_ / "bin");
    Write(top_ / "bin" / "cmake", "#!/bin/sh\ncat " + Quoted(top_ / "build-lines") + "\n");
    fs::permissions(top_ / "bin" / "cmake", fs::perms::owner_all);
    fs::create_directories(Caller() / "lib");
    fs::create_symlink(testsupport::kModelLibrary, Caller() / "lib" / "libmodels.so");
  }
  void TearDown() override { fs::remove_all(top_); }

  fs::path Caller() const { return top_ / "elsewhere"; }

  // The script, or the command itself, run in the caller's folder.
  testsupport::Output Script(const std::string& arguments, const std::string& buildLines) {
    Write(top_ / "build-lines", buildLines);
    return Shell("PATH=" + Quoted(top_ / "bin") + ":\"$PATH\" ../clone/scripts/run.sh " + arguments);
  }
  testsupport::Output Command(const std::string& arguments) {
    return Shell(std::string(testsupport::kQuorvel) + " " + arguments);
  }

 private:
  testsupport::Output Shell(const std::string& command) {
    const fs::path err = top_ / "stderr.txt";
    testsupport::Output out{"", "", "", -1};
    FILE* pipe = popen(("cd " + Quoted(Caller()) + " && " + command + " 2>" + Quoted(err)).c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.out.append(buffer, n);
    const int status = pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err);
    out.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    out.text = out.out + out.err;
    return out;
  }

  fs::path top_;
};

const char* const kNothingToBuild = "[0/2] Re-checking globbed directories...\nninja: no work to do.\n";
const char* const kBuilt =
    "[0/2] Re-checking globbed directories...\n[1/2] Building CXX object host/CMakeFiles/quorvel.dir/"
    "quorvel_main.cpp.o\n[2/2] Linking CXX executable host/quorvel\n";

TEST_F(RunScript, PrintsTheCommandsOutputAloneFromAnyFolder) {
  struct Case {
    const char* script;   // the script's arguments
    const char* command;  // the command's, to compare with
    bool json;
    const char* buildLines;
  };
  const std::vector<Case> cases = {
      {"list --json", "list --json", true, kNothingToBuild},
      {"WORKSTREAM --json", "show WORKSTREAM --json", true, kBuilt},
      {"--version", "--version", false, kBuilt},
      {"help list", "help list", false, kNothingToBuild},
      // A relative path is taken from the folder the script was called in.
      {"list --json --library lib/libmodels.so", "list --json --library lib/libmodels.so", true, kBuilt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const testsupport::Output expected = Command(c.command);
    ASSERT_EQ(expected.status, 0) << expected.text;
    const testsupport::Output out = Script(c.script, c.buildLines);
    EXPECT_EQ(out.status, 0) << out.text;
    EXPECT_EQ(out.out, expected.out);
    if (c.json) {
      EXPECT_NO_THROW(testjson::Parse(out.out)) << out.out;
    }
    // The build's lines go to standard error, and none when it had nothing
    // to do.
    EXPECT_EQ(out.err, c.buildLines == kBuilt ? "[1/2] Building CXX object host/CMakeFiles/quorvel.dir/"
                                                "quorvel_main.cpp.o\n[2/2] Linking CXX executable host/quorvel\n"
                                              : "");
  }
}

TEST_F(RunScript, TakesTheCallersRelativePaths) {
  const testsupport::Output out = Script("list --library ./lib/nosuch.so", kNothingToBuild);
  EXPECT_NE(out.status, 0);
  EXPECT_EQ(out.out, "");
  EXPECT_NE(out.err.find("./lib/nosuch.so"), std::string::npos) << out.err;
  // The caller's folder holds the file: found there, not at the clone's top.
  const testsupport::Output found = Script("list --library ./lib/libmodels.so", kNothingToBuild);
  EXPECT_EQ(found.status, 0) << found.text;
  EXPECT_NE(found.out, "");
  EXPECT_EQ(found.out, Command("list --library ./lib/libmodels.so").out);
}

#else

TEST(RunScript, IsALinuxScript) { GTEST_SKIP() << "scripts/run.sh is a bash script of the Linux build"; }

#endif

}  // namespace
