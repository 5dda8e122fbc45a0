// A library named with --library loads wherever the system's loader loads
// it by its path, with the libraries it needs found as the loader finds
// them; and what it needs gets the checks the library gets, so that a
// dependency cut short or put in a FIFO's place is an error that names it,
// not a signal or a hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#if !defined(_WIN32)
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "tests/support/library_files.h"
#include "tests/support/paths.h"
#include "tests/support/quorvel.h"

namespace {

namespace fs = std::filesystem;
using testsupport::AnsweredInTime;
using testsupport::CutLibrary;
using testsupport::kCutBytes;
using testsupport::Output;
using testsupport::ScopedFolder;
using testsupport::Scratch;
using testsupport::Shown;

// A folder made afresh below the scratch folder.
fs::path FreshFolder(const std::string& name) {
  const fs::path folder = Scratch() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// A dependency beside a library, made unfit for the loader: each is refused
// with a message naming it, before the loader is handed anything. The
// library is BESIDE (it needs mixed_factories beside it) on either system.
struct BadDependency {
  const char* name;
  std::function<void(const fs::path&)> make;  // what is put in the dependency's place
  const char* says;
};

void PrintTo(const BadDependency& c, std::ostream* os) { *os << c.name; }

class DependencyBeside : public testing::TestWithParam<BadDependency> {};

TEST_P(DependencyBeside, IsRefusedNamingIt) {
  const BadDependency& c = GetParam();
  const fs::path folder = FreshFolder(std::string("needs_") + c.name);
  const fs::path library = folder / fs::path(testsupport::kBesideFactoryLibrary).filename();
  const fs::path dependency = folder / fs::path(testsupport::kMixedFactoryLibrary).filename();
  fs::copy_file(testsupport::kBesideFactoryLibrary, library);
  c.make(dependency);
  ASSERT_FALSE(HasFatalFailure());
  const Output out = AnsweredInTime("list --library \"" + library.string() + "\"", dependency);
  EXPECT_EQ(out.status, 1) << out.text;
  EXPECT_EQ(out.out, "");
  const std::string message = "quorvel: error: cannot load the model library " + Shown(library) + ": it needs " +
                              Shown(dependency) + ", and " + c.says;
  EXPECT_EQ(out.err.rfind(message, 0), 0u) << out.err;
}

std::vector<BadDependency> BadDependencies() {
  std::vector<BadDependency> cases = {
      {"cut", [](const fs::path& f) { CutLibrary(f, kCutBytes, testsupport::kMixedFactoryLibrary); },
       "the file is cut short: it holds 4096 bytes, its headers declare "},
      {"folder", [](const fs::path& f) { fs::create_directory(f); }, "it is a directory, not a regular file\n"},
  };
#if !defined(_WIN32)
  cases.push_back({"fifo", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
                   "it is a FIFO, not a regular file\n"});
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, DependencyBeside, testing::ValuesIn(BadDependencies()),
                         [](const testing::TestParamInfo<BadDependency>& info) { return info.param.name; });

#if !defined(_WIN32)

std::string Plugin(const std::string& name) {
  return (fs::path(testsupport::kPluginFolder) / ("libplugin_" + name + ".so")).string();
}

// What the loader makes of $LIB and $PLATFORM, as the folders of the
// dependency's run path ($ORIGIN/$LIB:$ORIGIN/$PLATFORM) that it searches,
// each below the dependency's folder.
std::pair<std::string, std::string> LoaderFolders() {
  void* dependency = dlopen(Plugin("dep").c_str(), RTLD_NOW | RTLD_LOCAL);
  if (dependency == nullptr) return {};
  Dl_serinfo size;
  dlinfo(dependency, RTLD_DI_SERINFOSIZE, &size);
  std::vector<char> buffer(size.dls_size);
  auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
  *info = size;
  dlinfo(dependency, RTLD_DI_SERINFO, info);
  const std::string origin = fs::path(testsupport::kPluginFolder).string() + "/";
  std::vector<std::string> below;
  for (unsigned k = 0; k < info->dls_cnt; ++k) {
    const std::string folder = info->dls_serpath[k].dls_name;
    if (folder.rfind(origin, 0) == 0) below.push_back(folder.substr(origin.size()));
  }
  dlclose(dependency);
  return below.size() >= 2 ? std::make_pair(below[0], below[1]) : std::pair<std::string, std::string>{};
}

// A plugin laid out in a folder of its own: its top library as libtop.so,
// and the files it needs where it finds them.
struct Layout {
  const char* name;
  const char* top;                                       // libplugin_TOP.so
  std::vector<std::pair<const char*, std::string>> needs;  // libplugin_NAME.so, and the folder below the top's
};

void PrintTo(const Layout& c, std::ostream* os) { *os << c.name; }

fs::path LayOut(const Layout& c, const fs::path& folder) {
  fs::create_directories(folder);
  for (const auto& [name, below] : c.needs) {
    fs::create_directories(folder / below);
    fs::copy_file(Plugin(name), folder / below / ("libplugin_" + std::string(name) + ".so"));
  }
  fs::copy_file(Plugin(c.top), folder / "libtop.so");
  return folder / "libtop.so";
}

// The system loader's own verdict on a library by its path, given from
// `folder`: loaded in a child process, so that nothing it loads stays in
// this one.
bool LoaderLoads(const std::string& path, const fs::path& folder) {
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(2);
    _exit(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL) != nullptr ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class PluginLayout : public testing::TestWithParam<Layout> {};

// Each layout is named from another folder, by a relative path, as a user
// names a plugin; the command loads it exactly where the loader does.
TEST_P(PluginLayout, LoadsWhereTheLoaderLoadsIt) {
  const Layout& c = GetParam();
  const fs::path folder = FreshFolder(std::string("plugin_") + c.name);
  const fs::path elsewhere = FreshFolder(std::string("plugin_") + c.name + "_elsewhere");
  LayOut(c, folder / "plugin");
  const std::string named = "../" + folder.filename().string() + "/plugin/libtop.so";
  const bool loads = LoaderLoads(named, elsewhere);
  // Every layout but the one without its dependency is one the loader loads.
  EXPECT_EQ(loads, std::string(c.name) != "without_its_dependency");
  const ScopedFolder from(elsewhere);
  const Output out = testsupport::Quorvel("list --library " + named);
  if (loads) {
    EXPECT_EQ(out.status, 0) << out.text;
    EXPECT_EQ(out.out, "TOP\tModel\tModel WORKSTREAM\\tV7.3\n");
  } else {
    EXPECT_EQ(out.status, 1) << out.text;
    EXPECT_EQ(out.err, "quorvel: error: cannot load the model library " + named +
                           ": libplugin_dep.so: cannot open shared object file: No such file or directory\n");
  }
}

std::vector<Layout> Layouts() {
  const auto [lib, platform] = LoaderFolders();
  return {
      {"origin", "top_origin", {{"dep", "."}}},
      {"origin_sub", "top_sub", {{"dep", "sub"}}},
      {"braced_origin_up", "top_braced", {{"dep", "up/dlib"}}},
      {"origin_lib", "top_lib", {{"dep", lib}}},
      {"origin_platform", "top_platform", {{"dep", platform}}},
      {"rpath_origin", "top_rpath", {{"dep", "."}}},
      {"chain_of_three", "top_chain", {{"mid", "."}, {"dep", "."}}},
      {"without_its_dependency", "top_origin", {}},
  };
}

INSTANTIATE_TEST_SUITE_P(Plugins, PluginLayout, testing::ValuesIn(Layouts()),
                         [](const testing::TestParamInfo<Layout>& info) { return info.param.name; });

// What the command finds of a chain is checked all along it: the last
// library, cut short, is named with the one that needs it.
TEST(DependencyOfADependency, IsRefusedNamingTheChain) {
  const fs::path folder = FreshFolder("chain_cut");
  const fs::path library = LayOut({"chain", "top_chain", {{"mid", "."}}}, folder);
  CutLibrary(folder / "libplugin_dep.so", kCutBytes, Plugin("dep"));
  const Output out = testsupport::Quorvel("list --library " + library.string());
  EXPECT_EQ(out.status, 1) << out.text;
  EXPECT_EQ(out.err.rfind("quorvel: error: cannot load the model library " + library.string() + ": it needs " +
                              (folder / "libplugin_mid.so").string() + ", which needs " +
                              (folder / "libplugin_dep.so").string() +
                              ", and the file is cut short: it holds 4096 bytes, its headers declare ",
                          0),
            0u)
      << out.err;
}

// Where the command cannot tell where the loader looks ($LIB), it does not
// look, and the loader finds the dependency cut short itself: it faults
// reading past the file's end, and the command says so, naming the file.
// Before, the command was killed by the signal.
TEST(DependencyTheCommandDoesNotFind, FaultsTheLoaderIntoAnErrorNamingIt) {
  const fs::path folder = FreshFolder("loader_finds_it_cut");
  const std::string lib = LoaderFolders().first;
  ASSERT_FALSE(lib.empty());
  const fs::path library = LayOut({"lib", "top_lib", {}}, folder);
  fs::create_directories(folder / lib);
  const fs::path dependency = folder / lib / "libplugin_dep.so";
  CutLibrary(dependency, kCutBytes, Plugin("dep"));
  const Output out = testsupport::Quorvel("list --library " + library.string());
  EXPECT_EQ(out.status, 1) << out.text;
  EXPECT_EQ(out.err, "quorvel: error: cannot load the model library " + library.string() +
                         ": the loader faulted reading " + fs::canonical(dependency).string() +
                         " past its end: the file is cut short, or was cut while it was loaded\n");
}

// The command run as a child limited to `bytes` of address space.
Output RunLimited(const std::vector<std::string>& arguments, rlim_t bytes) {
  const fs::path out = Scratch() / "limited_out.txt", err = Scratch() / "limited_err.txt";
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit{bytes, bytes};
    if (setrlimit(RLIMIT_AS, &limit) != 0 || !freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr))
      _exit(99);
    std::vector<char*> argv{const_cast<char*>(testsupport::kQuorvel)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(testsupport::kQuorvel, argv.data());
    _exit(98);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const auto read = [](const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  Output o{read(out), read(err), "", WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  o.text = o.out + o.err;
  return o;
}

// A file far larger than the memory the command may use, that is no
// library: it is refused from its header, read no further.
TEST(LibraryLargerThanMemory, ThatIsNoImageIsRefusedFromItsHeader) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's shadow memory needs more address space than the limit";
#endif
  const fs::path big = Scratch() / "big.so";
  {
    std::ofstream(big, std::ios::binary) << "no library\n";
  }
  constexpr rlim_t kLimit = rlim_t{1} << 30;
  fs::resize_file(big, 2 * kLimit);  // sparse: no disk is spent on it
  const Output out = RunLimited({"list", "--library", big.string()}, kLimit);
  fs::remove(big);
  EXPECT_EQ(out.status, 1) << out.text;
  EXPECT_EQ(out.err, "quorvel: error: cannot load the model library " + big.string() + ": " + big.string() +
                         ": invalid ELF header\n");
}

#endif

}  // namespace
