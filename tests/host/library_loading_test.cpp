// A library named with --library loads as the system's loader loads it by
// its path, from any folder: the libraries it needs are found where the
// loader finds them, and at run time it is what dlopen() makes it. What the
// loader meets and cannot report itself (a dependency cut short, a FIFO, a
// bus error of the library's own) is an error or a warning that names it,
// never a signal or a silent hang.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#if !defined(_WIN32)
#include <dlfcn.h>
#include <fcntl.h>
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
using testsupport::CutLibrary;
using testsupport::kCutBytes;
using testsupport::Output;
using testsupport::ScopedFolder;
using testsupport::ScopedVariable;
using testsupport::Scratch;
using testsupport::Shown;

// A folder made afresh below the scratch folder.
fs::path FreshFolder(const std::string& name) {
  const fs::path folder = Scratch() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

#if defined(_WIN32)

// The Windows loader checks an image against its file itself, and names no
// file when it refuses one: a DLL beside the library that it could not map
// is named after it has tried.
struct BadDependency {
  const char* name;
  void (*make)(const fs::path&);  // what is put in the dependency's place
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
  const Output out = testsupport::Quorvel("list --library \"" + library.string() + "\"");
  EXPECT_EQ(out.status, 1) << out.text;
  EXPECT_EQ(out.out, "");
  const std::string message = "quorvel: error: cannot load the model library " + Shown(library) + ": it needs " +
                              Shown(dependency) + ", and " + c.says;
  EXPECT_EQ(out.err.rfind(message, 0), 0u) << out.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DependencyBeside,
    testing::Values(BadDependency{"cut", [](const fs::path& f) { CutLibrary(f, kCutBytes, testsupport::kMixedFactoryLibrary); },
                                  "the file is cut short: it holds 4096 bytes, its headers declare "},
                    BadDependency{"folder", [](const fs::path& f) { fs::create_directory(f); },
                                  "it is a directory, not a regular file"}),
    [](const testing::TestParamInfo<BadDependency>& info) { return info.param.name; });

#else

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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

// A subfolder of a library's folder that the loader tries before the folder
// itself, for a library that its run path $ORIGIN finds there, as the loader
// reports its search (LD_DEBUG=libs): a legacy platform subfolder where it
// tries one ("x86_64", "haswell"), else any ("glibc-hwcaps/x86-64-v2"); ""
// where it tries none.
std::string SubfolderTheLoaderTriesFirst() {
  const fs::path folder = FreshFolder("loader_search");
  fs::copy_file(Plugin("top_origin"), folder / "libtop.so");
  const std::string library = (folder / "libtop.so").string();
  {
    const ScopedVariable debug("LD_DEBUG", "libs"), into("LD_DEBUG_OUTPUT", (folder / "search").string());
    testsupport::Quorvel("list --library " + library);
  }
  // One file a process: the shell's and the command's.
  std::string said;
  for (const fs::directory_entry& file : fs::directory_iterator(folder))
    if (file.path().filename().string().rfind("search.", 0) == 0) said += Read(file.path());
  const std::string mark = "search path=";
  const size_t line = said.find("(RUNPATH from file " + library + ")");
  const size_t from = said.rfind(mark, line);
  if (line == std::string::npos || from == std::string::npos) return "";
  const size_t start = from + mark.size();
  const std::string path = said.substr(start, said.find_first_of("\t ", start) - start);
  std::vector<std::string> folders;
  for (size_t at = 0; at <= path.size();) {
    const size_t to = std::min(path.find(':', at), path.size());
    folders.push_back(path.substr(at, to - at));
    at = to + 1;
  }
  const std::string own = folders.back() + "/";
  std::string legacy, any;
  for (const std::string& f : folders) {
    if (f.rfind(own, 0) != 0) continue;
    any = f.substr(own.size());
    if (any.rfind("glibc-hwcaps/", 0) != 0) legacy = any;
  }
  return legacy.empty() ? any : legacy;
}

// How a plugin's file is put in its place: whole, its first page, cut in
// the middle of the file bytes of its last loaded segment (its data), or a
// directory of its name.
enum class Put { Whole, Cut, CutInItsData, Directory };

// Where a 64-bit ELF file's loaded segments end, less half of its last
// one, down to a page.
size_t MiddleOfItsData(const fs::path& file) {
  const std::string image = Read(file);
  const auto number = [&](size_t at, size_t width) {
    uint64_t n = 0;
    for (size_t k = 0; k < width && at + k < image.size(); ++k)
      n |= uint64_t{static_cast<unsigned char>(image[at + k])} << (8 * k);
    return n;
  };
  const uint64_t table = number(32, 8), size = number(54, 2), count = number(56, 2);
  uint64_t offset = 0, bytes = 0;
  for (uint64_t k = 0; k < count; ++k)
    if (number(table + k * size, 4) == 1 /* PT_LOAD */)
      offset = number(table + k * size + 8, 8), bytes = number(table + k * size + 32, 8);
  return static_cast<size_t>((offset + bytes / 2) & ~uint64_t{4095});
}

// libplugin_NAME.so put in a folder below the plugin's own, as
// libplugin_AS.so where AS is given: "{lib}", "{platform}" and "{first}"
// stand for the folders the loader names (LoaderFolders,
// SubfolderTheLoaderTriesFirst), "../elsewhere" for the folder the plugin is
// named from.
struct Placed {
  const char* name;
  std::string below;
  Put put = Put::Whole;
  const char* as = nullptr;
};

// A plugin laid out in a folder of its own: its top library as
// plugin/libtop.so, and the files it needs where the row puts them.
struct Layout {
  const char* name;
  const char* top;  // libplugin_TOP.so
  std::vector<Placed> files;
  bool loads;  // the loader's verdict, which the layout is made to give
  // Where the loader cannot report what it met (it is killed): the start of
  // the command's message after "cannot load the model library NAMED: ",
  // "{plugin}" the plugin's folder as the system names it. Elsewhere, the
  // command's message is the loader's own.
  const char* says = "";
};

void PrintTo(const Layout& c, std::ostream* os) { *os << c.name; }

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
  for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += by.size()) text.replace(at, what.size(), by);
  return text;
}

// The loader's folders put into a row's text.
std::string Expanded(const std::string& text) {
  static const std::pair<std::string, std::string> folders = LoaderFolders();
  static const std::string first = SubfolderTheLoaderTriesFirst();
  return Replaced(Replaced(Replaced(text, "{lib}", folders.first), "{platform}", folders.second), "{first}", first);
}

// What the system's loader makes of a library named by `path` from the
// folder `from`, in a child process, so that nothing it loads stays in this
// one: whether it loads, its factory's model, and where dladdr() says it lies.
struct Verdict {
  bool loads = false;
  bool made = false;
  std::string error;  // dlerror(), where the loader refused it
  std::string where;
};

Verdict LoaderVerdict(const std::string& path, const fs::path& from, const fs::path& scratch) {
  const fs::path where = scratch / "where_loader.txt", error = scratch / "error_loader.txt";
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(from.c_str()) != 0 || setenv("QV_PLUGIN_WHERE", where.c_str(), 1) != 0) _exit(2);
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      std::ofstream(error) << dlerror();
      _exit(1);
    }
    auto* factory = reinterpret_cast<void* (*)()>(dlsym(library, "TOPFactory"));
    _exit(factory != nullptr && factory() != nullptr ? 0 : 3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  Verdict v;
  v.loads = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3);
  v.made = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  v.error = Read(error);
  v.where = Read(where);
  return v;
}

class PluginLayout : public testing::TestWithParam<Layout> {};

// Each layout is named from another folder, by a relative path, as a user
// names a plugin, and compared with the loader's own verdict: the command
// loads it where the loader does, its factory makes a model where it does
// under the loader, and the plugin lies where it does under the loader.
TEST_P(PluginLayout, LoadsWhereTheLoaderLoadsIt) {
  const Layout& c = GetParam();
  const fs::path folder = FreshFolder(std::string("plugin_") + c.name);
  const fs::path plugin = folder / "plugin", elsewhere = folder / "elsewhere";
  fs::create_directories(plugin);
  fs::create_directories(elsewhere);
  for (const Placed& p : c.files) {
    const std::string below = Expanded(p.below);
    if (below.empty()) GTEST_SKIP() << "the loader tries no subfolder of a library's folder before it";
    const fs::path file = plugin / below / ("libplugin_" + std::string(p.as != nullptr ? p.as : p.name) + ".so");
    fs::create_directories(file.parent_path());
    switch (p.put) {
      case Put::Whole: fs::copy_file(Plugin(p.name), file); break;
      case Put::Cut: CutLibrary(file, kCutBytes, Plugin(p.name)); break;
      case Put::CutInItsData: CutLibrary(file, MiddleOfItsData(Plugin(p.name)), Plugin(p.name)); break;
      case Put::Directory: fs::create_directory(file); break;
    }
  }
  fs::copy_file(Plugin(c.top), plugin / "libtop.so");
  ASSERT_FALSE(HasFatalFailure());
  const std::string named = "../plugin/libtop.so";

  const Verdict loader = LoaderVerdict(named, elsewhere, folder);
  ASSERT_EQ(loader.loads, c.loads) << loader.error;
  const fs::path where = folder / "where_command.txt";
  const ScopedVariable say("QV_PLUGIN_WHERE", where.string());
  const ScopedFolder from(elsewhere);
  const Output out = testsupport::Quorvel("list --library " + named);
  if (c.loads) {
    // Under the address sanitizer, whose library makes the plugin's dlopen()
    // call in its place, a library the plugin opens at run time is not
    // looked for along the plugin's run path: none is found, and no model
    // made, under the loader alone as well.
    if (loader.made) {
      EXPECT_EQ(out.status, 0) << out.text;
      EXPECT_EQ(out.out, "TOP\tModel\tModel WORKSTREAM\\tV7.3\n");
      EXPECT_EQ(out.err, "");
    } else {
      EXPECT_EQ(out.status, 1) << out.text;
      EXPECT_EQ(out.err, "quorvel: error: the factory of TOP in " + named + " returned nothing\n");
    }
    EXPECT_FALSE(loader.where.empty());
    EXPECT_EQ(Read(where), loader.where);
    return;
  }
  EXPECT_EQ(out.status, 1) << out.text;
  EXPECT_EQ(out.out, "");
  const std::string refused = "quorvel: error: cannot load the model library " + named + ": ";
  if (std::string(c.says).empty()) {
    EXPECT_FALSE(loader.error.empty());
    EXPECT_EQ(out.err, refused + loader.error + "\n");
  } else {
    const std::string says = Replaced(Expanded(c.says), "{plugin}", fs::canonical(plugin).string());
    EXPECT_EQ(out.err.rfind(refused + says, 0), 0u) << out.err;
  }
}

std::vector<Layout> Layouts() {
  return {
      // The run paths a plugin finds what it needs by, in each form.
      {"origin", "top_origin", {{"dep", "."}}, true},
      {"origin_sub", "top_sub", {{"dep", "sub"}}, true},
      {"braced_origin_up", "top_braced", {{"dep", "up/dlib"}}, true},
      {"origin_lib", "top_lib", {{"dep", "{lib}"}}, true},
      {"origin_platform", "top_platform", {{"dep", "{platform}"}}, true},
      {"rpath_origin", "top_rpath", {{"dep", "."}}, true},
      {"chain_of_three", "top_chain", {{"mid", "."}, {"dep", "."}}, true},
      {"without_its_dependency", "top_origin", {}, false},
      // A library the plugin opens at run time, by its bare name, is found
      // along the plugin's run path: beside the plugin.
      {"helper_opened_at_run_time", "top_at_run_time", {{"dep", "."}}, true},
      // The loader finds what the top needs first, along the top's run path:
      // the dependency beside it, not the one along its other need's.
      {"breadth_first", "top_breadth", {{"wide", "."}, {"dep", "."}, {"dep", "far", Put::Cut}}, true},
      // It tries subfolders for the machine first.
      {"subfolder_the_loader_tries_first", "top_origin", {{"dep", "{first}"}, {"dep", ".", Put::Cut}}, true},
      // A library that has a DT_RUNPATH lends its DT_RPATH to none of the
      // libraries it needs: a library without a run path of its own does not
      // find what it needs there.
      {"rpath_beside_runpath", "top_both_paths", {{"bare", "."}, {"dep", "far", Put::Cut}}, false},
      // An empty DT_RUNPATH names no folder, not the current one.
      {"empty_runpath", "top_empty_runpath", {{"dep", "../elsewhere", Put::Cut}}, false},
      // What the plugin's constructors do with SIGBUS is theirs.
      {"constructor_installs_sigbus_handler", "top_own_handler", {{"dep", "."}}, true},
      {"constructor_raises_sigbus", "top_raises", {{"dep", "."}}, false,
       "its own code raised a bus error (SIGBUS) while it was loaded\n"},
      // What the loader meets and cannot map, wherever it meets it.
      {"cut_beside", "top_origin", {{"dep", ".", Put::Cut}}, false,
       "it needs {plugin}/libplugin_dep.so, and the file is cut short: it holds 4096 bytes, its headers declare "},
      {"directory_beside", "top_origin", {{"dep", ".", Put::Directory}}, false},
      {"cut_at_the_end_of_a_chain", "top_chain", {{"mid", "."}, {"dep", ".", Put::Cut}}, false,
       "it needs {plugin}/libplugin_dep.so, and the file is cut short: it holds 4096 bytes, its headers declare "},
      {"cut_under_lib", "top_lib", {{"dep", "{lib}", Put::Cut}}, false,
       "it needs {plugin}/{lib}/libplugin_dep.so, and the file is cut short: it holds 4096 bytes, its headers declare "},
      // Cut where the loader faults relocating it, with it in its list: the
      // command ends before anything else (an exit handler, a leak check)
      // walks the half-loaded library.
      {"cut_in_its_relocated_data", "top_origin", {{"dep_table", ".", Put::CutInItsData, "dep"}}, false,
       "it needs {plugin}/libplugin_dep.so, and the file is cut short: it holds "},
  };
}

INSTANTIATE_TEST_SUITE_P(Plugins, PluginLayout, testing::ValuesIn(Layouts()),
                         [](const testing::TestParamInfo<Layout>& info) { return info.param.name; });

// A FIFO where the loader looks for a library blocks it: within 15 s the
// command says what the loader waits for, and goes on waiting; once
// something writes to the FIFO, the loader's answer is the command's.
TEST(DependencyFifo, IsNamedWhileTheLoaderWaitsForIt) {
  const fs::path folder = FreshFolder("fifo");
  const fs::path plugin = folder / "plugin", elsewhere = folder / "elsewhere";
  fs::create_directories(plugin);
  fs::create_directories(elsewhere);
  fs::copy_file(Plugin("top_origin"), plugin / "libtop.so");
  const fs::path fifo = plugin / "libplugin_dep.so";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string named = "../plugin/libtop.so";
  const ScopedFolder from(elsewhere);
  std::future<Output> run = std::async(std::launch::async, [&] { return testsupport::Quorvel("list --library " + named); });
  EXPECT_EQ(run.wait_for(std::chrono::seconds(15)), std::future_status::timeout);
  const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  EXPECT_GE(writer, 0);
  if (writer >= 0) close(writer);
  const Output out = run.get();
  EXPECT_EQ(out.status, 1) << out.text;
  const std::string warning = "quorvel: warning: the model library " + named +
                              " has not loaded in 10 s: the loader waits to open ";
  const std::string waits = "/libplugin_dep.so, a FIFO, until something writes to it; the command goes on waiting\n";
  const size_t end = out.err.find('\n');
  ASSERT_NE(end, std::string::npos) << out.err;
  EXPECT_EQ(out.err.rfind(warning, 0), 0u) << out.err;
  EXPECT_EQ(out.err.compare(end + 1 - waits.size(), waits.size(), waits), 0) << out.err;
  EXPECT_EQ(out.err.find("quorvel: error: cannot load the model library " + named + ": ", end + 1), end + 1)
      << out.err;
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
  Output o{Read(out), Read(err), "", WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  o.text = o.out + o.err;
  return o;
}

constexpr rlim_t kLimit = rlim_t{1} << 30;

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
  fs::resize_file(big, 2 * kLimit);  // sparse: no disk is spent on it
  const Output out = RunLimited({"list", "--library", big.string()}, kLimit);
  fs::remove(big);
  EXPECT_EQ(out.status, 1) << out.text;
  EXPECT_EQ(out.err, "quorvel: error: cannot load the model library " + big.string() + ": " + big.string() +
                         ": invalid ELF header\n");
}

// A library padded past its last segment to more than that memory loads as
// the loader maps it: only its segments, never the whole file.
TEST(LibraryLargerThanMemory, ThatIsALibraryLoadsAsTheLoaderMapsIt) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's shadow memory needs more address space than the limit";
#endif
  const fs::path big = Scratch() / "big_library.so";
  fs::copy_file(testsupport::kMixedFactoryLibrary, big, fs::copy_options::overwrite_existing);
  fs::resize_file(big, 2 * kLimit);  // a hole after its last byte
  const Output out = RunLimited({"show", "SHAFT_A", "--library", big.string()}, kLimit);
  fs::remove(big);
  EXPECT_EQ(out.status, 0) << out.text;
  EXPECT_EQ(out.out.rfind("SHAFT_A  (Model WORKSTREAM", 0), 0u) << out.out;
}

#endif

}  // namespace
