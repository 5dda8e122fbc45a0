// A library named with --library loads as the system's loader loads it by
// its path, from any folder: the libraries it needs are found where the
// loader finds them, and at run time it is what dlopen() makes it. What the
// loader meets and cannot report itself (a dependency cut short, a FIFO, a
// bus error of the library's own) is an error or a warning that names it,
// never a signal or a silent hang.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#if !defined(_WIN32)
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "tests/support/library_files.h"
#include "tests/support/paths.h"
#include "tests/support/quorvel.h"
#if !defined(_WIN32)
#include "tests/support/small_signal_stack.h"
#endif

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

// The first subfolder of a library's folder that the loader tries, before
// the folder itself, for a library that its run path $ORIGIN finds there, as
// the loader reports its search (LD_DEBUG=libs): "glibc-hwcaps/x86-64-v3",
// "tls/x86_64", "haswell" ... as the machine and the loader have it; ""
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
  const std::string first = path.substr(0, path.find(':')), own = folder.string() + "/";
  return first.rfind(own, 0) == 0 ? first.substr(own.size()) : "";
}

// How a plugin's file is put in its place: whole, its first page, cut in
// the middle of the file bytes of its last loaded segment (its data), or a
// directory of its name.
enum class Put { Whole, Cut, CutInItsData, Directory };

// A 64-bit ELF file's program headers: each one's type, and the place and
// size of its bytes in the file.
struct ProgramHeader {
  uint64_t type, offset, bytes;
};

std::vector<ProgramHeader> ProgramHeaders(const std::string& image) {
  const auto number = [&](size_t at, size_t width) {
    uint64_t n = 0;
    for (size_t k = 0; k < width && at + k < image.size(); ++k)
      n |= uint64_t{static_cast<unsigned char>(image[at + k])} << (8 * k);
    return n;
  };
  const uint64_t table = number(32, 8), size = number(54, 2), count = number(56, 2);
  std::vector<ProgramHeader> headers;
  for (uint64_t k = 0; k < count; ++k) {
    const uint64_t at = table + k * size;
    headers.push_back({number(at, 4), number(at + 8, 8), number(at + 32, 8)});
  }
  return headers;
}

// Where a 64-bit ELF file's loaded segments end, less half of its last
// one, down to a page.
size_t MiddleOfItsData(const fs::path& file) {
  uint64_t offset = 0, bytes = 0;
  for (const ProgramHeader& h : ProgramHeaders(Read(file)))
    if (h.type == 1 /* PT_LOAD */) offset = h.offset, bytes = h.bytes;
  return static_cast<size_t>((offset + bytes / 2) & ~uint64_t{4095});
}

// The loader a program names to be started by (PT_INTERP), "" for none.
std::string InterpreterOf(const fs::path& program) {
  const std::string image = Read(program);
  for (const ProgramHeader& h : ProgramHeaders(image))
    if (h.type == 3 /* PT_INTERP */ && h.offset + h.bytes <= image.size())
      return std::string(image.c_str() + h.offset);  // NUL-ended
  return "";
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
  int status = -1;  // how the process ended: its exit status, or
  int signal = 0;   // the signal that ended it
};

// The loader alone, started in a child: `prepare` runs there first (limits,
// namespaces; the child ends with 99 where it fails), then the current
// folder becomes `from` where one is given.
pid_t StartLoader(const std::string& path, const fs::path& from, const fs::path& scratch, bool ignoreBusErrors = false,
                  const std::function<bool()>& prepare = {}) {
  const fs::path where = scratch / "where_loader.txt", error = scratch / "error_loader.txt";
  fs::remove(error);
  const pid_t child = fork();
  if (child == 0) {
    if (prepare && !prepare()) _exit(99);
    if (ignoreBusErrors) signal(SIGBUS, SIG_IGN);
    if ((!from.empty() && chdir(from.c_str()) != 0) || setenv("QV_PLUGIN_WHERE", where.c_str(), 1) != 0) _exit(2);
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      std::ofstream(error) << dlerror();
      _exit(1);
    }
    auto* factory = reinterpret_cast<void* (*)()>(dlsym(library, "TOPFactory"));
    _exit(factory != nullptr && factory() != nullptr ? 0 : 3);
  }
  return child;
}

Verdict FinishLoader(pid_t child, const fs::path& scratch) {
  int status = 0;
  waitpid(child, &status, 0);
  Verdict v;
  v.loads = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3);
  v.made = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  v.error = Read(scratch / "error_loader.txt");
  v.where = Read(scratch / "where_loader.txt");
  v.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  v.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return v;
}

Verdict LoaderVerdict(const std::string& path, const fs::path& from, const fs::path& scratch,
                      bool ignoreBusErrors = false, const std::function<bool()>& prepare = {}) {
  return FinishLoader(StartLoader(path, from, scratch, ignoreBusErrors, prepare), scratch);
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

// A FIFO where the loader looks for a library blocks it, in its open until
// a writer comes, or in its read while a writer holds it open and writes
// nothing: within 15 s the command says what the loader waits in, and goes
// on waiting; once the writer comes, or goes, the loader's answer is the
// command's.
struct FifoCase {
  const char* name;
  bool writerHoldsIt;  // opened for writing before the command starts
  const char* waits;   // "open", "reading"
};

void PrintTo(const FifoCase& c, std::ostream* os) { *os << c.name; }

class DependencyFifo : public testing::TestWithParam<FifoCase> {};

TEST_P(DependencyFifo, IsNamedWhileTheLoaderWaitsForIt) {
  const FifoCase& c = GetParam();
  const fs::path folder = FreshFolder(std::string("fifo_") + c.name);
  const fs::path plugin = folder / "plugin", elsewhere = folder / "elsewhere";
  fs::create_directories(plugin);
  fs::create_directories(elsewhere);
  fs::copy_file(Plugin("top_origin"), plugin / "libtop.so");
  const fs::path fifo = plugin / "libplugin_dep.so";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opened for reading as well, so that opening it to write does not wait;
  // the command inherits neither, or it would hold the FIFO open itself.
  const int reader = c.writerHoldsIt ? open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
  const int heldWriter = c.writerHoldsIt ? open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC) : -1;
  if (c.writerHoldsIt) {
    ASSERT_GE(heldWriter, 0);
  }
  const std::string named = "../plugin/libtop.so";
  const ScopedFolder from(elsewhere);
  std::future<Output> run = std::async(std::launch::async, [&] { return testsupport::Quorvel("list --library " + named); });
  EXPECT_EQ(run.wait_for(std::chrono::seconds(15)), std::future_status::timeout);
  if (c.writerHoldsIt) {
    close(reader);
    close(heldWriter);
  } else {
    const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    EXPECT_GE(writer, 0);
    if (writer >= 0) close(writer);
  }
  const Output out = run.get();
  EXPECT_EQ(out.status, 1) << out.text;
  const std::string warning = "quorvel: warning: the model library " + named + " has not loaded in 10 s: it waits " +
                              c.waits + " /";
  const std::string waits = "/libplugin_dep.so, a FIFO, until something writes to it; the command goes on waiting\n";
  const size_t end = out.err.find('\n');
  ASSERT_NE(end, std::string::npos) << out.err;
  EXPECT_EQ(out.err.rfind(warning, 0), 0u) << out.err;
  EXPECT_EQ(out.err.compare(end + 1 - waits.size(), waits.size(), waits), 0) << out.err;
  EXPECT_EQ(out.err.find("quorvel: error: cannot load the model library " + named + ": ", end + 1), end + 1)
      << out.err;
}

INSTANTIATE_TEST_SUITE_P(Fifos, DependencyFifo,
                         testing::Values(FifoCase{"opened", false, "to open"}, FifoCase{"read", true, "reading"}),
                         [](const testing::TestParamInfo<FifoCase>& info) { return info.param.name; });

// How a command run as a child of this process ended, and in what time.
struct Ending {
  Output output{"", "", "", -1};
  int signal = 0;  // the signal that ended it; 0 where it exited
  double seconds = 0;
  bool hung = false;  // still running at the deadline, and killed then
};

// How the command is started: by itself, or by the system's loader, as one
// runs a program against another loader or library path.
enum class Start { Itself, ThroughTheLoader };

// The command with `arguments`, from the current folder, `prepare` run in
// the child before it starts (limits, signal actions, namespaces), and
// `meanwhile` in this process once it has started; killed at `deadline`
// seconds.
Ending RunCommand(const std::vector<std::string>& arguments, const std::function<bool()>& prepare = [] { return true; },
                  int deadline = 60, const std::function<void(pid_t)>& meanwhile = {}, Start start = Start::Itself) {
  const fs::path out = Scratch() / "child_out.txt", err = Scratch() / "child_err.txt";
  std::vector<std::string> words{testsupport::kQuorvel};
  if (start == Start::ThroughTheLoader) words.insert(words.begin(), InterpreterOf(testsupport::kQuorvel));
  words.insert(words.end(), arguments.begin(), arguments.end());
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (!prepare() || !freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(99);
    std::vector<char*> argv;
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(98);
  }
  if (meanwhile) meanwhile(child);
  Ending e;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() - started > std::chrono::seconds(deadline)) {
      e.hung = true;
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  e.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  e.output = Output{Read(out), Read(err), "", WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  e.output.text = e.output.out + e.output.err;
  e.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return e;
}

// The command run as a child limited to `bytes` of address space.
Output RunLimited(const std::vector<std::string>& arguments, rlim_t bytes) {
  return RunCommand(arguments, [bytes] {
           const rlimit limit{bytes, bytes};
           return setrlimit(RLIMIT_AS, &limit) == 0;
         }).output;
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

// A plugin laid out as libtop.so (libplugin_TOP.so) beside the dependency
// it needs, in plugin/ of a folder of its own, to be named from elsewhere/
// as ../plugin/libtop.so.
struct LaidOut {
  fs::path folder, plugin, elsewhere;
  std::string named = "../plugin/libtop.so";
};

LaidOut LayOut(const std::string& name, const std::string& top) {
  LaidOut l;
  l.folder = fs::canonical(FreshFolder(name));
  l.plugin = l.folder / "plugin";
  l.elsewhere = l.folder / "elsewhere";
  fs::create_directories(l.plugin);
  fs::create_directories(l.elsewhere);
  fs::copy_file(Plugin(top), l.plugin / "libtop.so");
  fs::copy_file(Plugin("dep"), l.plugin / "libplugin_dep.so");
  return l;
}

// Whether `text` is `pattern`, where "{n}" in the pattern stands for any
// number and everything else for itself.
bool Matches(const std::string& text, const std::string& pattern) {
  std::string expression;
  for (size_t k = 0; k < pattern.size(); ++k) {
    if (pattern.compare(k, 3, "{n}") == 0) {
      expression += "[0-9]+";
      k += 2;
    } else {
      if (std::string("\\^$.|?*+()[]{}").find(pattern[k]) != std::string::npos) expression += '\\';
      expression += pattern[k];
    }
  }
  return std::regex_match(text, std::regex(expression));
}

const std::string kListedTop = "TOP\tModel\tModel WORKSTREAM\\tV7.3\n";

// A mount namespace of the calling process's own, whose mounts reach no
// other process; only root may make one.
bool OwnMountNamespace() {
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A child's limit of open descriptors (ulimit -n), set as it starts.
std::function<bool()> LimitedTo(rlim_t descriptors) {
  return [descriptors] {
    const rlimit limit{descriptors, descriptors};
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
  };
}

// The fewest descriptors the loader alone loads a plugin laid out whole
// with, as plugin/libtop.so; 0 where no limit up to 16 will do.
rlim_t FewestDescriptors() {
  const LaidOut l = LayOut("fewest_descriptors", "top_origin");
  for (rlim_t n = 3; n <= 16; ++n)
    if (LoaderVerdict(l.named, l.elsewhere, l.folder, false, LimitedTo(n)).made) return n;
  return 0;
}

// A bus error while a plugin loads, from its own code or its own files,
// compared with the loader alone: where the loader alone is killed, the
// command ends within 5 s, either as the loader alone does or with exit
// status 1 and one line that says what faulted, and no more than was
// measured; where the loader alone loads the plugin, so does the command.
struct FaultCase {
  const char* name;
  const char* top;  // libplugin_top_TOP.so (plugin_top.cpp)
  bool dataFile = false;         // QV_PLUGIN_DATA names DATA, the folder's data.bin
  const char* set = nullptr;     // a variable of the plugin's, set
  bool ignoreBusErrors = false;  // both start with SIGBUS ignored
  // After "cannot load the model library ../plugin/libtop.so: ", "{data}"
  // standing for DATA and "{n}" for any number; "" where the command ends
  // as the loader alone does.
  const char* says = "";
  // QV_PLUGIN_READ names DATA, made as this says: an ELF image that is
  // whole, a file of no bytes.
  enum class Read { Nothing, Image, Empty } read = Read::Nothing;
  bool ownMounts = false;  // both run in a mount namespace of their own
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class LoadFault : public testing::TestWithParam<FaultCase> {};

TEST_P(LoadFault, EndsAsTheLoaderDoesOrSaysWhatFaulted) {
  const FaultCase& c = GetParam();
#if defined(__SANITIZE_ADDRESS__)
  if (c.ignoreBusErrors) GTEST_SKIP() << "the sanitizer's runtime puts a SIGBUS handler of its own in place of SIG_IGN";
#endif
  const LaidOut l = LayOut(std::string("fault_") + c.name, std::string("top_") + c.top);
  const fs::path data = l.folder / "data.bin";
  std::optional<ScopedVariable> dataFile, set, read;
  if (c.dataFile) dataFile.emplace("QV_PLUGIN_DATA", data.string());
  if (c.set != nullptr) set.emplace(c.set, "1");
  if (c.read == FaultCase::Read::Image) fs::copy_file(Plugin("dep"), data);
  if (c.read == FaultCase::Read::Empty) std::ofstream(data.string()).close();
  if (c.read != FaultCase::Read::Nothing) read.emplace("QV_PLUGIN_READ", data.string());
  const bool ownMounts = c.ownMounts;
  const auto mounts = [ownMounts] { return !ownMounts || OwnMountNamespace(); };
  const Verdict loader = LoaderVerdict(l.named, l.elsewhere, l.folder, c.ignoreBusErrors, mounts);
  if (loader.status == 99) GTEST_SKIP() << "no mount namespace of its own can be made here";
  // The loader alone is run on a copy: the plugins that cut themselves
  // leave it cut.
  fs::remove(l.plugin / "libtop.so");
  fs::copy_file(Plugin(std::string("top_") + c.top), l.plugin / "libtop.so");
  const ScopedFolder from(l.elsewhere);
  const bool ignore = c.ignoreBusErrors;
  const Ending e = RunCommand({"list", "--library", l.named}, [ignore, mounts] {
    return mounts() && (!ignore || signal(SIGBUS, SIG_IGN) != SIG_ERR);
  });
  ASSERT_FALSE(e.hung) << e.output.text;
  if (loader.loads) {
    // Under the address sanitizer, whose allocator writes no statistics
    // through standard error, the plugin that faults there does not.
    EXPECT_EQ(e.output.status, 0) << e.output.text;
    EXPECT_EQ(e.output.out, kListedTop);
    return;
  }
  EXPECT_LT(e.seconds, 5.0);
  EXPECT_EQ(e.output.out, "");
  if (std::string(c.says).empty()) {
    EXPECT_EQ(e.signal, loader.signal) << e.output.text;
    EXPECT_EQ(e.output.status, loader.status) << e.output.text;
    return;
  }
  EXPECT_EQ(e.output.status, 1) << e.output.text;
  const std::string says = "quorvel: error: cannot load the model library " + l.named + ": " +
                           Replaced(c.says, "{data}", data.string()) + "\n";
  EXPECT_TRUE(Matches(e.output.err, says)) << e.output.err << "is not\n" << says;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LoadFault,
    testing::Values(
        // A file of its own that it maps past its end, and a memory file,
        // which is no file to name.
        FaultCase{"in_a_data_file", "faults", true, nullptr, false,
                  "its own code raised a bus error (SIGBUS) while it was loaded, at byte 4096 of {data}, which "
                  "holds 4096 bytes"},
        FaultCase{"in_a_memory_file", "faults", false, nullptr, false,
                  "its own code raised a bus error (SIGBUS) while it was loaded, at byte 4096 of memory the system "
                  "names /memfd:plugin_data"},
        // An image it reads as data is none it needs, and neither is a file
        // of no bytes, on disk or in memory.
        FaultCase{.name = "reading_an_image_past_its_end",
                  .top = "reads_past",
                  .says = "its own code raised a bus error (SIGBUS) while it was loaded, at byte {n} of {data}, which "
                          "holds {n} bytes",
                  .read = FaultCase::Read::Image},
        FaultCase{.name = "reading_an_empty_file",
                  .top = "reads_past",
                  .says = "its own code raised a bus error (SIGBUS) while it was loaded, at byte 0 of {data}, which "
                          "holds 0 bytes",
                  .read = FaultCase::Read::Empty},
        FaultCase{.name = "reading_an_empty_memory_file",
                  .top = "reads_past",
                  .says = "its own code raised a bus error (SIGBUS) while it was loaded, at byte 0 of memory the "
                          "system names /memfd:qv-empty"},
        // With the allocator's lock held: the line takes no memory.
        FaultCase{"inside_malloc", "faults_in_malloc", true, nullptr, false,
                  "its own code raised a bus error (SIGBUS) while it was loaded, at byte 4096 of {data}, which "
                  "holds 4096 bytes"},
        // Another thread's bus error is not the load's: it gets the action
        // there was, and one that ignored it gets the default, as the kernel
        // gives a fault, rather than faulting for ever.
        FaultCase{"on_another_thread", "thread_faults", true},
        FaultCase{"on_another_thread_ignored", "thread_faults", true, nullptr, true},
        // A bus error of the loading thread while the process ignores SIGBUS
        // ends it by the signal, as it ends the loader alone: the command
        // puts no handler in its way.
        FaultCase{"in_a_data_file_ignored", "faults", true, nullptr, true},
        // In its own file, named by a path from a folder it has left.
        FaultCase{"itself_after_changing_folder", "cuts_itself", false, nullptr, false,
                  "the file is cut short: it holds 4096 bytes, its headers declare {n}"},
        // Its path names another file, cut short, by the time it faults:
        // that file is not the one that faulted.
        FaultCase{"itself_replaced_by_a_cut_file", "cuts_itself", false, "QV_PLUGIN_REPLACE", false,
                  "it was replaced while it was loaded: a bus error (SIGBUS) at byte {n} of the file it was loaded "
                  "from, and the path now names another file"},
        // ... mounted over its path, which the maps then still show for the
        // file it was loaded from: only the files' identities tell them
        // apart.
        FaultCase{.name = "itself_covered_by_a_cut_file",
                  .top = "cuts_itself",
                  .set = "QV_PLUGIN_BIND",
                  .says = "it was replaced while it was loaded: a bus error (SIGBUS) at byte {n} of the file it was "
                          "loaded from, and the path now names another file",
                  .ownMounts = true},
        FaultCase{"sent_by_a_process", "sends_sigbus", false, nullptr, false,
                  "process {n} sent the command a bus error (SIGBUS) while it was loaded"},
        // ... while the loading thread blocks it: the kernel hands it to any
        // thread that does not, and the watch's blocks every signal.
        FaultCase{"sent_while_the_loading_thread_blocks_it", "sends_sigbus", false, "QV_PLUGIN_BLOCK", false,
                  "process {n} sent the command a bus error (SIGBUS) while it was loaded"},
        // ... which the process ignores: the load goes on, as it does
        // without the command, and a sleep it is sent during is not cut
        // short (a handler's SA_RESTART would not restart it).
        FaultCase{"sent_by_a_process_ignored", "sends_sigbus", false, nullptr, true},
        FaultCase{"sent_while_it_sleeps_ignored", "sleeps_through", false, nullptr, true}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// The command started through the system's loader (the program PT_INTERP
// names), as one runs a program against another loader or library path,
// tells who touched a file as it does started by itself: the loader, which
// relocates a dependency cut short, needs it; the library's own code reads a
// data file past its end in the C library (strlen). The loader alone is
// killed.
struct StartCase {
  const char* name;
  const char* top;
  bool cutDependency;
  bool readsData;    // QV_PLUGIN_READ names DATA, an image, read in the C library
  const char* says;  // after "cannot load the model library ../plugin/libtop.so: "
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartedEitherWay : public testing::TestWithParam<StartCase> {};

TEST_P(StartedEitherWay, SaysWhoTouchedTheFile) {
  const StartCase& c = GetParam();
  ASSERT_FALSE(InterpreterOf(testsupport::kQuorvel).empty()) << "the command names no loader to start it";
  const LaidOut l = LayOut(std::string("started_") + c.name, std::string("top_") + c.top);
  const fs::path data = l.folder / "data.bin";
  if (c.cutDependency) {
    fs::remove(l.plugin / "libplugin_dep.so");
    CutLibrary(l.plugin / "libplugin_dep.so", kCutBytes, Plugin("dep"));
  }
  std::optional<ScopedVariable> read, inLibc;
  if (c.readsData) {
    fs::copy_file(Plugin("dep"), data);
    read.emplace("QV_PLUGIN_READ", data.string());
    inLibc.emplace("QV_PLUGIN_READ_IN_LIBC", "1");
  }
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(LoaderVerdict(l.named, l.elsewhere, l.folder).loads);
  const ScopedFolder from(l.elsewhere);
  const std::string says = "quorvel: error: cannot load the model library " + l.named + ": " +
                           Replaced(Replaced(c.says, "{plugin}", l.plugin.string()), "{data}", data.string()) + "\n";
  for (const Start start : {Start::Itself, Start::ThroughTheLoader}) {
    const Ending e = RunCommand({"list", "--library", l.named}, [] { return true; }, 60, {}, start);
    const char* how = start == Start::Itself ? "started by itself" : "started through the loader";
    EXPECT_EQ(e.output.status, 1) << how << ": " << e.output.text;
    EXPECT_TRUE(Matches(e.output.err, says)) << how << ": " << e.output.err << "is not\n" << says;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, StartedEitherWay,
    testing::Values(StartCase{"cut_dependency", "origin", true, false,
                              "it needs {plugin}/libplugin_dep.so, and the file is cut short: it holds 4096 bytes, its "
                              "headers declare {n}"},
                    StartCase{"data_read_in_the_c_library", "reads_past", false, true,
                              "its own code raised a bus error (SIGBUS) while it was loaded, at byte {n} of {data}, "
                              "which holds {n} bytes"}),
    [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

// Anonymous huge pages that no page is reserved for, read by a constructor:
// memory, which the system names, not a file that was removed. Where they
// cannot be mapped, or a page is reserved and reading them faults not, there
// is nothing to see.
TEST(LoadFaultInMemory, OfAnonymousHugePagesNamesNoFile) {
  const size_t length = size_t{1} << 21;
  void* huge = mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_HUGETLB | MAP_NORESERVE, -1, 0);
  if (huge == MAP_FAILED) GTEST_SKIP() << "anonymous huge pages cannot be mapped here";
  munmap(huge, length);
  const LaidOut l = LayOut("huge_pages", "top_reads_past");
  const ScopedVariable hugePages("QV_PLUGIN_HUGE_PAGES", "1");
  const Verdict loader = LoaderVerdict(l.named, l.elsewhere, l.folder);
  if (loader.loads) GTEST_SKIP() << "a huge page is reserved here: reading one faults not";
  const ScopedFolder from(l.elsewhere);
  const Ending e = RunCommand({"list", "--library", l.named});
  EXPECT_EQ(e.output.status, 1) << e.output.text;
  EXPECT_EQ(e.output.err, "quorvel: error: cannot load the model library " + l.named +
                              ": its own code raised a bus error (SIGBUS) while it was loaded, at byte 0 of memory the "
                              "system names /anon_hugepage\n");
}

// Where /proc cannot be read, the file a fault met cannot be named: the
// line says so, and blames nobody. /proc is hidden in a mount namespace of
// the command's own, which only root may make.
TEST(LoadFaultWithoutProc, NamesNoFile) {
  const LaidOut l = LayOut("fault_without_proc", "top_origin");
  fs::remove(l.plugin / "libplugin_dep.so");
  CutLibrary(l.plugin / "libplugin_dep.so", kCutBytes, Plugin("dep"));
  ASSERT_FALSE(HasFatalFailure());
  // The command finds its own libraries by $ORIGIN, which the loader reads
  // from /proc: here they are named.
  const std::string build = testsupport::kBuildTree;
  const ScopedVariable libraries("LD_LIBRARY_PATH", build + ":" + build + "/basekit:" + build + "/runtime");
  const ScopedFolder from(l.elsewhere);
  const Ending e = RunCommand({"list", "--library", l.named}, [] {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("none", "/proc", "tmpfs", 0, nullptr) == 0;
  });
  if (e.output.status == 99) GTEST_SKIP() << "no mount namespace of its own can be made here";
  EXPECT_EQ(e.output.status, 1) << e.output.text;
  const std::string said = "quorvel: error: cannot load the model library " + l.named +
                           ": a bus error (SIGBUS) while it was loaded, at an address whose file cannot be named: "
                           "/proc/self/maps cannot be read\n";
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's runtime warns of what it cannot read without /proc.
  EXPECT_NE(e.output.err.find(said), std::string::npos) << e.output.err;
#else
  EXPECT_EQ(e.output.err, said);
#endif
}

// A dependency cut short in the upper layer of an overlay, copied up from
// the whole one below it: stat gives it the number of the file below, the
// loader maps the one above. The command names it cut short, as it is, not
// replaced. The overlay is mounted in a mount namespace of the command's
// own, which only root may make.
TEST(LoadFaultOnOverlay, NamesACopiedUpDependencyCutShort) {
  const fs::path folder = fs::canonical(FreshFolder("overlay"));
  const fs::path lower = folder / "lower", upper = folder / "upper", work = folder / "work", merged = folder / "merged";
  for (const fs::path& f : {lower / "plugin", lower / "elsewhere", upper, work, merged}) fs::create_directories(f);
  fs::copy_file(Plugin("top_origin"), lower / "plugin" / "libtop.so");
  fs::copy_file(Plugin("dep"), lower / "plugin" / "libplugin_dep.so");
  const std::string options = "lowerdir=" + lower.string() + ",upperdir=" + upper.string() + ",workdir=" + work.string();
  const fs::path dependency = merged / "plugin" / "libplugin_dep.so", elsewhere = merged / "elsewhere";
  const Ending e = RunCommand({"list", "--library", "../plugin/libtop.so"}, [&] {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("overlay", merged.c_str(), "overlay", 0, options.c_str()) == 0 &&
           truncate(dependency.c_str(), kCutBytes) == 0 && chdir(elsewhere.c_str()) == 0;
  });
  if (e.output.status == 99) GTEST_SKIP() << "no overlay of its own can be mounted here";
  EXPECT_EQ(e.output.status, 1) << e.output.text;
  EXPECT_TRUE(Matches(e.output.err, "quorvel: error: cannot load the model library ../plugin/libtop.so: it needs " +
                                        dependency.string() +
                                        ", and the file is cut short: it holds 4096 bytes, its headers declare {n}\n"))
      << e.output.err;
}

// Constructors that wait: the warning names the call the loading thread
// waits in, by its name, or the pipe it reads, which is no FIFO, as the
// system records them; the library loads. Both run at once, to share the
// wait.
TEST(SlowLoad, SaysWhatItWaitsIn) {
  struct Waiting {
    const char* top;
    const char* says;  // after "has not loaded in 10 s: "
  };
  const Waiting cases[] = {{"slow", "it waits in the kernel, in system call clock_nanosleep"},
                           {"reads_pipe", "it waits reading pipe:[{n}], a pipe, until something writes to it"}};
  const ScopedVariable sleep("QV_PLUGIN_SLEEP", "11");
  std::vector<std::pair<std::string, std::future<Output>>> runs;
  for (const Waiting& c : cases) {
    const std::string named = (LayOut(std::string("waits_") + c.top, std::string("top_") + c.top).plugin / "libtop.so")
                                  .string();
    runs.emplace_back(named, std::async(std::launch::async, [named] { return testsupport::Quorvel("list --library " + named); }));
  }
  for (size_t k = 0; k < runs.size(); ++k) {
    const std::string& named = runs[k].first;
    const Output out = runs[k].second.get();
    EXPECT_EQ(out.status, 0) << out.text;
    EXPECT_EQ(out.out, kListedTop);
    const std::string says = "quorvel: warning: the model library " + named + " has not loaded in 10 s: " +
                             cases[k].says + "; the command goes on waiting\n";
    EXPECT_TRUE(Matches(out.err, says)) << out.err << "is not\n" << says;
  }
}

// What the process meets around a load, preloaded (load_shims.cpp); not
// under the sanitizers, whose runtime must be the first library loaded.
class AroundTheLoad : public testing::Test {
 protected:
  void SetUp() override {
    if (std::string(testsupport::kLoadShims).empty()) GTEST_SKIP() << "no preloaded shims in this build";
  }
  Ending Run(const LaidOut& l, const char* variable, const std::string& value,
             const std::function<bool()>& prepare = [] { return true; }) {
    const ScopedVariable preload("LD_PRELOAD", testsupport::kLoadShims), set(variable, value);
    const ScopedFolder from(l.elsewhere);
    return RunCommand({"list", "--library", l.named}, prepare);
  }
};

// A process that may make no more threads (at its limit, ulimit -u) loads
// the library unwatched, as the loader alone does.
TEST_F(AroundTheLoad, AThreadThatCannotBeMadeLeavesTheLoadUnwatched) {
  const LaidOut l = LayOut("no_threads", "top_origin");
  const Ending e = Run(l, "QV_REFUSE_THREADS", "1");
  EXPECT_EQ(e.output.status, 0) << e.output.text;
  EXPECT_EQ(e.output.out, kListedTop);
  EXPECT_EQ(e.output.err, "");
}

// After a caught fault nothing more runs in the process: an exit handler
// that runs after a load that ends well does not run after one that faults.
TEST_F(AroundTheLoad, NothingRunsAfterACaughtFault) {
  const LaidOut l = LayOut("exit_handlers", "top_origin");
  const Ending loaded = Run(l, "QV_SAY_AT_EXIT", "1");
  EXPECT_EQ(loaded.output.status, 0) << loaded.output.text;
  EXPECT_EQ(loaded.output.err, "exit handlers ran\n");
  fs::remove(l.plugin / "libplugin_dep.so");
  CutLibrary(l.plugin / "libplugin_dep.so", kCutBytes, Plugin("dep"));
  const Ending faulted = Run(l, "QV_SAY_AT_EXIT", "1");
  EXPECT_EQ(faulted.output.status, 1) << faulted.output.text;
  EXPECT_TRUE(Matches(faulted.output.err, "quorvel: error: cannot load the model library " + l.named +
                                              ": it needs " + l.plugin.string() +
                                              "/libplugin_dep.so, and the file is cut short: it holds 4096 bytes, "
                                              "its headers declare {n}\n"))
      << faulted.output.err;
}

// The command's reads of a library are guarded once for all its types, not
// once a type: a plain list, which makes every type of the library, sets
// the SIGBUS action a handful of times (four for one guarded step), not
// hundreds.
TEST_F(AroundTheLoad, AListIsGuardedOnceForAllItsTypes) {
  const ScopedVariable preload("LD_PRELOAD", testsupport::kLoadShims), count("QV_COUNT_SIGACTION", "1");
  const Ending e = RunCommand({"list"});
  EXPECT_EQ(e.output.status, 0) << e.output.text;
  const size_t at = e.output.err.rfind("sigaction: ");
  ASSERT_NE(at, std::string::npos) << e.output.err;
  EXPECT_LE(std::stol(e.output.err.substr(at + 11)), 8) << e.output.err;
}

// A library cut once the loader has loaded it faults where the command reads
// it (its exports): the line names it, never a bare "Bus error".
TEST_F(AroundTheLoad, ALibraryCutOnceLoadedIsNamedWhereTheCommandReadsIt) {
  const LaidOut l = LayOut("cut_once_loaded", "top_origin");
  const Ending e = Run(l, "QV_CUT_AFTER_LOAD", (l.plugin / "libtop.so").string());
  EXPECT_EQ(e.signal, 0);
  EXPECT_EQ(e.output.status, 1) << e.output.text;
  EXPECT_EQ(e.output.out, "");
  EXPECT_TRUE(Matches(e.output.err, "quorvel: error: cannot read the model library " + l.named +
                                        ": the file is cut short: it holds 4096 bytes, its headers declare {n}\n"))
      << e.output.err;
}

// ... at the loader's fewest descriptors: cut short, never replaced.
TEST_F(AroundTheLoad, ALibraryCutOnceLoadedAtTheFewestDescriptorsIsCutShort) {
  const rlim_t fewest = FewestDescriptors();
  ASSERT_NE(fewest, 0u) << "the loader alone loads it with no limit up to 16";
  const LaidOut l = LayOut("cut_once_loaded_few", "top_origin");
  const Ending e = Run(l, "QV_CUT_AFTER_LOAD", (l.plugin / "libtop.so").string(), LimitedTo(fewest));
  EXPECT_EQ(e.output.status, 1) << e.output.text;
  EXPECT_TRUE(Matches(e.output.err, "quorvel: error: cannot read the model library " + l.named +
                                        ": the file is cut short: it holds 4096 bytes, its headers declare {n}\n"))
      << "ulimit -n " << fewest << ": " << e.output.err;
}

// A load that ends just as the watch's 10 s run out (its wait made to time
// out only once the load has ended): no warning, for what the record shows
// then is the command's own wait, not the load's.
TEST_F(AroundTheLoad, ALoadEndingAsTheTimeRunsOutGetsNoWarning) {
  const LaidOut l = LayOut("ends_as_time_runs_out", "top_origin");
  const Ending e = Run(l, "QV_LATE_TIMEOUT", "1");
  EXPECT_EQ(e.output.status, 0) << e.output.text;
  EXPECT_EQ(e.output.out, kListedTop);
  EXPECT_EQ(e.output.err, "sem_clockwait timed out as the semaphore was posted\n");
}

// An earlier SIGBUS handler that runs on a small alternate stack, with an
// unmapped page below it (small_signal_stack.h), set by a library loaded
// first or by the plugin's own constructor: the command's handler takes the
// stack the one before it took, and says its line within it: within 8 KiB,
// and within 3 KiB past the system's own frame of the signal, which is what
// "little stack" means. The loader alone reaches the earlier handler on its
// stack.
struct SmallStackCase {
  const char* name;
  const char* top;
  bool cutDependency;  // else the library is cut once loaded (QV_CUT_AFTER_LOAD)
  // The bytes of the stack the preloaded shims set (QV_SMALL_STACK); null
  // where the plugin's constructor sets its own of 8 KiB.
  size_t (*preloadedStack)();
  const char* says;  // after "quorvel: error: ", "{plugin}" the plugin's folder
};

void PrintTo(const SmallStackCase& c, std::ostream* os) { *os << c.name; }

class OnAnEarlierHandlersSmallStack : public testing::TestWithParam<SmallStackCase> {};

size_t EightKiB() { return testsupport::kSmallSignalStack; }
size_t ThreeKiBPastTheFrame() {
  const size_t frame = testsupport::SignalFrameBytes();
  return frame == 0 ? 0 : frame + 3 * 1024;
}

TEST_P(OnAnEarlierHandlersSmallStack, TheLineIsSaid) {
  const SmallStackCase& c = GetParam();
  if (std::string(testsupport::kLoadShims).empty()) GTEST_SKIP() << "no preloaded shims in this build";
  const size_t bytes = c.preloadedStack != nullptr ? c.preloadedStack() : testsupport::kSmallSignalStack;
  ASSERT_NE(bytes, 0u) << "the system's frame of a signal cannot be measured here";
  const LaidOut l = LayOut(std::string("small_stack_") + c.name, std::string("top_") + c.top);
  if (c.cutDependency) {
    fs::remove(l.plugin / "libplugin_dep.so");
    CutLibrary(l.plugin / "libplugin_dep.so", kCutBytes, Plugin("dep"));
  }
  ASSERT_FALSE(HasFatalFailure());
  if (c.cutDependency) {
    // On 8 KiB: the earlier handler here binds the calls it makes as it
    // makes them, which takes more than 3 KiB.
    const Verdict loader = LoaderVerdict(l.named, l.elsewhere, l.folder, false,
                                         [] { return testsupport::HandleBusErrorsOnASmallStack(); });
    EXPECT_EQ(loader.status, testsupport::kEarlierHandlerStatus);
  }
  std::optional<ScopedVariable> stack, cut;
  if (c.preloadedStack != nullptr) stack.emplace("QV_SMALL_STACK", std::to_string(bytes));
  if (!c.cutDependency) cut.emplace("QV_CUT_AFTER_LOAD", (l.plugin / "libtop.so").string());
  const ScopedVariable preload("LD_PRELOAD", testsupport::kLoadShims);
  const ScopedFolder from(l.elsewhere);
  const Ending e = RunCommand({"list", "--library", l.named});
  EXPECT_EQ(e.signal, 0) << "on " << bytes << " bytes: " << e.output.text;
  EXPECT_EQ(e.output.status, 1) << e.output.text;
  const std::string says = "quorvel: error: " + Replaced(c.says, "{plugin}", l.plugin.string()) + "\n";
  EXPECT_TRUE(Matches(e.output.err, says)) << e.output.err << "is not\n" << says;
}

constexpr const char* kNeedsCutDependency =
    "cannot load the model library ../plugin/libtop.so: it needs {plugin}/libplugin_dep.so, and the file is cut "
    "short: it holds 4096 bytes, its headers declare {n}";
constexpr const char* kReadCutOnceLoaded =
    "cannot read the model library ../plugin/libtop.so: the file is cut short: it holds 4096 bytes, its headers "
    "declare {n}";

INSTANTIATE_TEST_SUITE_P(
    Stacks, OnAnEarlierHandlersSmallStack,
    testing::Values(SmallStackCase{"preloaded_cut_dependency", "origin", true, EightKiB, kNeedsCutDependency},
                    SmallStackCase{"preloaded_cut_once_loaded", "origin", false, EightKiB, kReadCutOnceLoaded},
                    SmallStackCase{"constructors_own_cut_once_loaded", "small_stack", false, nullptr,
                                   kReadCutOnceLoaded},
                    SmallStackCase{"cut_dependency_3_kib_past_the_frame", "origin", true, ThreeKiBPastTheFrame,
                                   kNeedsCutDependency},
                    SmallStackCase{"cut_once_loaded_3_kib_past_the_frame", "origin", false, ThreeKiBPastTheFrame,
                                   kReadCutOnceLoaded}),
    [](const testing::TestParamInfo<SmallStackCase>& info) { return info.param.name; });

// A library that cuts its own file as it loads, in a folder whose name holds
// a newline (the maps show "\012"), or named as the maps name a removed
// file: it is known by the file's identity, never by its path read back, and
// is cut short, not replaced. So is a dependency cut short there, which the
// loader maps, and which the library needs.
struct NameCase {
  const char* name;
  const char* folder;   // below the scratch folder
  const char* library;  // the file's name in plugin/
  const char* top;      // libplugin_TOP.so
  bool cutDependency;
  // After "cannot load the model library ../plugin/LIBRARY: ", "{plugin}"
  // standing for the plugin's folder, shown as the command shows a path.
  const char* says;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class LoadFaultNamed : public testing::TestWithParam<NameCase> {};

TEST_P(LoadFaultNamed, IsCutShortNeverReplaced) {
  const NameCase& c = GetParam();
  const LaidOut l = LayOut(c.folder, c.top);
  const std::string named = std::string("../plugin/") + c.library;
  if (named != l.named) fs::rename(l.plugin / "libtop.so", l.plugin / c.library);
  if (c.cutDependency) {
    fs::remove(l.plugin / "libplugin_dep.so");
    CutLibrary(l.plugin / "libplugin_dep.so", kCutBytes, Plugin("dep"));
  }
  ASSERT_FALSE(HasFatalFailure());
  // Killed; under the address sanitizer, whose handler takes the fault, it
  // ends as that says.
  const Verdict loader = LoaderVerdict(named, l.elsewhere, l.folder);
  EXPECT_FALSE(loader.loads);
  fs::remove(l.plugin / c.library);
  fs::copy_file(Plugin(c.top), l.plugin / c.library);
  const ScopedFolder from(l.elsewhere);
  const Ending e = RunCommand({"list", "--library", named});
  EXPECT_EQ(e.output.status, 1) << e.output.text;
  // A newline in a name is shown as "\n".
  const std::string says = "quorvel: error: cannot load the model library " + Shown(named) + ": " +
                           Replaced(c.says, "{plugin}", Replaced(Shown(l.plugin), "\n", "\\n")) + "\n";
  EXPECT_TRUE(Matches(e.output.err, says)) << e.output.err << "is not\n" << says;
}

INSTANTIATE_TEST_SUITE_P(
    Names, LoadFaultNamed,
    testing::Values(
        NameCase{"itself_in_a_folder_with_a_newline", "new\nline", "libtop.so", "top_cuts_itself", false,
                 "the file is cut short: it holds 4096 bytes, its headers declare {n}"},
        NameCase{"itself_named_as_removed", "named_deleted", "libtop.so (deleted)", "top_cuts_itself", false,
                 "the file is cut short: it holds 4096 bytes, its headers declare {n}"},
        NameCase{"dependency_in_a_folder_with_a_newline", "dep\nline", "libtop.so", "top_origin", true,
                 "it needs {plugin}/libplugin_dep.so, and the file is cut short: it holds 4096 bytes, its headers "
                 "declare {n}"},
        // The maps show this folder's name as they show a newline: read as
        // it stands, the path names the very file.
        NameCase{"dependency_in_a_folder_named_as_a_newline_is_shown", "dep\\012line", "libtop.so", "top_origin",
                 true,
                 "it needs {plugin}/libplugin_dep.so, and the file is cut short: it holds 4096 bytes, its headers "
                 "declare {n}"}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

// A folder reached through a path longer than PATH_MAX, made and removed a
// folder at a time, as no single call takes such a path.
class DeepFolder {
 public:
  explicit DeepFolder(const fs::path& top) : top_(top) {
    fs::remove_all(top);
    fs::create_directories(top);
    int folder = open(top.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const std::string part(200, 'd');
    for (int k = 0; k < 24 && folder >= 0; ++k) {
      mkdirat(folder, part.c_str(), 0700);
      const int inner = openat(folder, part.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      close(folder);
      folder = inner;
      length_ += part.size() + 1;
    }
    folder_ = folder;
  }
  ~DeepFolder() {
    if (folder_ >= 0) close(folder_);
    Remove(AT_FDCWD, top_.c_str());
  }
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  int folder() const { return folder_; }  // the deepest folder, as O_PATH
  size_t length() const { return length_ + top_.string().size(); }
  // A folder made below the deepest one, opened.
  int Folder(const char* name) const {
    mkdirat(folder_, name, 0700);
    return openat(folder_, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  static bool Copy(const fs::path& from, int folder, const char* name) {
    const std::string bytes = Read(from);
    const int file = openat(folder, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0700);
    const bool written = file >= 0 && write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (file >= 0) close(file);
    return written;
  }

 private:
  static void Remove(int at, const char* name) {
    const int folder = openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) {
      if (DIR* entries = fdopendir(dup(folder))) {
        std::vector<std::string> names;
        while (const dirent* e = readdir(entries))
          if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
        closedir(entries);
        for (const std::string& n : names)
          if (unlinkat(folder, n.c_str(), 0) != 0) Remove(folder, n.c_str());
      }
      close(folder);
    }
    unlinkat(at, name, AT_REMOVEDIR);
  }
  fs::path top_;
  int folder_ = -1;
  size_t length_ = 0;
};

// A library named by a short relative path from a folder whose own path is
// longer than PATH_MAX, that cuts its own file as it loads: cut short. The
// loader makes no $ORIGIN of such a folder: what the library needs is found
// along LD_LIBRARY_PATH, which the loader reads as a program starts, so the
// loader alone is not run here (the rows above show it is killed).
TEST(LoadFaultNamed, ThroughAPathLongerThanPathMaxIsCutShort) {
  const DeepFolder deep(Scratch() / "deep");
  ASSERT_GE(deep.folder(), 0);
  ASSERT_GT(deep.length(), static_cast<size_t>(PATH_MAX));
  const int plugin = deep.Folder("plugin"), elsewhere = deep.Folder("elsewhere");
  ASSERT_GE(plugin, 0);
  ASSERT_GE(elsewhere, 0);
  ASSERT_TRUE(DeepFolder::Copy(Plugin("top_cuts_itself"), plugin, "libtop.so"));
  ASSERT_TRUE(DeepFolder::Copy(Plugin("dep"), plugin, "libplugin_dep.so"));
  const fs::path needed = FreshFolder("deep_needs");
  fs::copy_file(Plugin("dep"), needed / "libplugin_dep.so");
  const std::string named = "../plugin/libtop.so", search = needed.string();
  const auto there = [elsewhere, &search] {
    return fchdir(elsewhere) == 0 && setenv("LD_LIBRARY_PATH", search.c_str(), 1) == 0;
  };
  const Ending e = RunCommand({"list", "--library", named}, there);
  close(plugin);
  close(elsewhere);
  EXPECT_EQ(e.output.status, 1) << e.output.text;
  EXPECT_TRUE(Matches(e.output.err, "quorvel: error: cannot load the model library " + named +
                                        ": the file is cut short: it holds 4096 bytes, its headers declare {n}\n"))
      << e.output.err;
}

// What a library's constructors do with processes and descriptors is
// theirs: the command holds none of its own across the load, and its watch
// is woken by nothing a forked process keeps. Each loads as under the loader
// alone, at once and without a word.
struct ConstructorCase {
  const char* name;
  const char* top;
  const char* set = nullptr;  // a variable of the plugin's, set
};

void PrintTo(const ConstructorCase& c, std::ostream* os) { *os << c.name; }

class ConstructorAtWork : public testing::TestWithParam<ConstructorCase> {};

// The helper a plugin forked, as it wrote its number, is ended.
void EndHelper(const fs::path& written) {
  const std::string number = Read(written);
  if (!number.empty()) kill(static_cast<pid_t>(std::stol(number)), SIGKILL);
  fs::remove(written);
}

TEST_P(ConstructorAtWork, LoadsAtOnceAsUnderTheLoader) {
  const ConstructorCase& c = GetParam();
  const LaidOut l = LayOut(std::string("constructor_") + c.name, c.top);
  const fs::path helper = l.folder / "helper.txt";
  const ScopedVariable written("QV_PLUGIN_HELPER", helper.string());
  std::optional<ScopedVariable> set;
  if (c.set != nullptr) set.emplace(c.set, "1");
  const Verdict loader = LoaderVerdict(l.named, l.elsewhere, l.folder);
  EndHelper(helper);
  ASSERT_TRUE(loader.made) << loader.error;
  const ScopedFolder from(l.elsewhere);
  const Ending e = RunCommand({"list", "--library", l.named});
  EndHelper(helper);
  EXPECT_LT(e.seconds, 2.0);
  EXPECT_EQ(e.output.status, 0) << e.output.text;
  EXPECT_EQ(e.output.out, kListedTop);
  EXPECT_EQ(e.output.err, "");
}

INSTANTIATE_TEST_SUITE_P(Constructors, ConstructorAtWork,
                         testing::Values(ConstructorCase{"forks_a_helper_that_stays", "top_forks"},
                                         ConstructorCase{"forks_a_helper_that_execs", "top_forks", "QV_PLUGIN_EXEC"},
                                         ConstructorCase{"closes_every_descriptor_and_opens_its_own", "top_closes"}),
                         [](const testing::TestParamInfo<ConstructorCase>& info) { return info.param.name; });

// The fewest descriptors (ulimit -n) the loader alone loads the plugin with,
// and the next two: the command loads it with each.
TEST(LoadWithFewDescriptors, LoadsWhereTheLoaderLoads) {
  const rlim_t fewest = FewestDescriptors();
  ASSERT_NE(fewest, 0u) << "the loader alone loads it with no limit up to 16";
  const LaidOut l = LayOut("few_descriptors", "top_origin");
  const ScopedFolder from(l.elsewhere);
  for (rlim_t n = fewest; n < fewest + 3; ++n) {
    const Ending e = RunCommand({"list", "--library", l.named}, LimitedTo(n));
    EXPECT_EQ(e.output.status, 0) << "ulimit -n " << n << ": " << e.output.text;
    EXPECT_EQ(e.output.out, kListedTop) << "ulimit -n " << n;
  }
}

// A library that cuts its own file as it loads, at the loader's fewest
// descriptors and one more, which its constructor holds as it faults: the
// file's identity is told one descriptor at a time, before the load and
// after the fault, so it is cut short as it is, never replaced.
TEST(LoadWithFewDescriptors, ALibraryCutAsItLoadsIsCutShort) {
  const rlim_t fewest = FewestDescriptors();
  ASSERT_NE(fewest, 0u) << "the loader alone loads it with no limit up to 16";
  const LaidOut l = LayOut("few_descriptors_cut", "top_cuts_itself");
  const ScopedFolder from(l.elsewhere);
  const Ending e = RunCommand({"list", "--library", l.named}, LimitedTo(fewest + 1));
  EXPECT_EQ(e.output.status, 1) << e.output.text;
  EXPECT_TRUE(Matches(e.output.err, "quorvel: error: cannot load the model library " + l.named +
                                        ": the file is cut short: it holds 4096 bytes, its headers declare {n}\n"))
      << "ulimit -n " << fewest + 1 << ": " << e.output.err;
}

// Whether the process's main thread sleeps opening a FIFO, as the kernel's
// record of where it sleeps names it.
bool OpensAFifo(pid_t process) {
  const std::string where = Read("/proc/" + std::to_string(process) + "/wchan");
  return where.find("partner") != std::string::npos || where.find("fifo") != std::string::npos;
}

bool Until(const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// A SIGBUS sent while the process ignores it, and while the loader waits to
// open a FIFO: the kernel drops it, the open goes on, and once a writer has
// come and gone the command ends as the loader alone does.
TEST(SentWhileIgnored, InterruptsNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's runtime puts a SIGBUS handler of its own in place of SIG_IGN";
#endif
  const LaidOut l = LayOut("ignored_fifo", "top_origin");
  const fs::path fifo = l.plugin / "libplugin_dep.so";
  fs::remove(fifo);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const pid_t loaderAlone = StartLoader(l.named, l.elsewhere, l.folder, true);
  const ScopedFolder from(l.elsewhere);
  bool blocked = false;
  const Ending e = RunCommand(
      {"list", "--library", l.named}, [] { return signal(SIGBUS, SIG_IGN) != SIG_ERR; }, 60,
      [&](pid_t command) {
        blocked = Until([&] { return OpensAFifo(command) && OpensAFifo(loaderAlone); }, 20);
        kill(command, SIGBUS);
        kill(loaderAlone, SIGBUS);
        // A handler put over the ignored action would have the open return
        // at once: the loader would look on and find nothing.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) close(writer);
      });
  const Verdict loader = FinishLoader(loaderAlone, l.folder);
  ASSERT_TRUE(blocked);
  ASSERT_FALSE(loader.loads);
  ASSERT_FALSE(loader.error.empty());
  EXPECT_EQ(e.output.status, 1) << e.output.text;
  EXPECT_EQ(e.output.err, "quorvel: error: cannot load the model library " + l.named + ": " + loader.error + "\n");
}

// A folder the plugin's run path names, on a FUSE file system that never
// answers: the loader waits to open what it looks for there, and so would a
// stat of it. The warning comes at 10 s all the same, naming the file and
// no FIFO; once the file system goes away the command ends as the loader
// alone does. Mounting needs root and /dev/fuse.
TEST(SlowLoad, OnAFileSystemThatDoesNotAnswer) {
  const int forLoader = open("/dev/fuse", O_RDWR | O_CLOEXEC), forCommand = open("/dev/fuse", O_RDWR | O_CLOEXEC);
  if (forLoader < 0 || forCommand < 0) {
    if (forLoader >= 0) close(forLoader);
    if (forCommand >= 0) close(forCommand);
    GTEST_SKIP() << "/dev/fuse cannot be opened here";
  }
  const LaidOut l = LayOut("silent_file_system", "top_sub");
  const fs::path sub = l.plugin / "sub";
  fs::create_directories(sub);
  // Mounted in a namespace of the child's own, served by a descriptor this
  // process holds and never reads: every request waits until it is closed.
  const auto mounted = [&sub, forLoader, forCommand](int served) {
    return [&sub, forLoader, forCommand, served] {
      const std::string options = "fd=" + std::to_string(served) + ",rootmode=40000,user_id=" +
                                  std::to_string(getuid()) + ",group_id=" + std::to_string(getgid());
      const bool made = OwnMountNamespace() && mount("qv", sub.c_str(), "fuse.qv", MS_NOSUID | MS_NODEV,
                                                     options.c_str()) == 0;
      close(forLoader);
      close(forCommand);
      return made;
    };
  };
  const pid_t loaderAlone = StartLoader(l.named, l.elsewhere, l.folder, false, mounted(forLoader));
  const fs::path err = Scratch() / "child_err.txt";
  fs::remove(err);
  const ScopedFolder from(l.elsewhere);
  bool warned = false;
  const Ending e = RunCommand({"list", "--library", l.named}, mounted(forCommand), 60, [&](pid_t) {
    warned = Until([&] { return Read(err).find('\n') != std::string::npos; }, 20);
    close(forLoader);
    close(forCommand);
  });
  const Verdict loader = FinishLoader(loaderAlone, l.folder);
  if (e.output.status == 99 || loader.status == 99) GTEST_SKIP() << "no FUSE file system can be mounted here";
  EXPECT_TRUE(warned) << "no warning within 20 s";
  ASSERT_FALSE(loader.loads);
  // The folder as the loader makes it of the plugin's $ORIGIN.
  const std::string warning = "quorvel: warning: the model library " + l.named +
                              " has not loaded in 10 s: it waits to open " + Shown(l.elsewhere) + "/../plugin/sub/";
  const std::string waits = "libplugin_dep.so; the command goes on waiting\n";
  const size_t end = e.output.err.find('\n');
  ASSERT_NE(end, std::string::npos) << e.output.err;
  EXPECT_EQ(e.output.err.rfind(warning, 0), 0u) << e.output.err;
  EXPECT_EQ(e.output.err.compare(end + 1 - waits.size(), waits.size(), waits), 0) << e.output.err;
  EXPECT_EQ(e.output.err.substr(end + 1),
            "quorvel: error: cannot load the model library " + l.named + ": " + loader.error + "\n");
}

#endif

}  // namespace
