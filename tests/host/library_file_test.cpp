// Files given to --library that the loader must not be handed: what is not a
// regular file (the loader blocks on a FIFO) and a library cut short before
// the end its headers declare (the loader faults on the bytes it maps past
// the end). Each is refused with a message naming it, and the command
// answers in time.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#if !defined(_WIN32)
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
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
using testsupport::ScopedVariable;
using testsupport::Scratch;
using testsupport::Shown;

void Write(const fs::path& to, const std::vector<unsigned char>& bytes) {
  std::ofstream(to, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<std::streamsize>(bytes.size()));
}

// A little-endian 32-bit ELF header with one program header, a loaded
// segment of `segment` bytes at offset 0: 84 bytes in all.
std::vector<unsigned char> Elf32(uint32_t segment) {
  std::vector<unsigned char> b(84, 0);
  auto put = [&](size_t at, uint32_t value, int width) {
    for (int k = 0; k < width; ++k) b[at + k] = static_cast<unsigned char>(value >> (8 * k));
  };
  b[0] = 0x7F, b[1] = 'E', b[2] = 'L', b[3] = 'F', b[4] = 1 /* 32-bit */, b[5] = 1 /* little-endian */, b[6] = 1;
  put(16, 3, 2);   // a shared object
  put(18, 3, 2);   // for the i386
  put(20, 1, 4);   // version
  put(28, 52, 4);  // program headers right after the ELF header
  put(40, 52, 2);  // ELF header size
  put(42, 32, 2);  // program header size
  put(44, 1, 2);   // one of them
  put(52, 1, 4);   // PT_LOAD
  put(52 + 16, segment, 4);
  put(52 + 20, segment, 4);
  return b;
}

struct FileCase {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* says;  // after "cannot load the model library FILE: "; "" for the loader's own message
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class LibraryFile : public testing::TestWithParam<FileCase> {};

TEST_P(LibraryFile, IsRefusedNamingIt) {
  const FileCase& c = GetParam();
  const fs::path file = Scratch() / c.name;
  c.make(file);
  ASSERT_FALSE(HasFatalFailure());
  const std::string given = file.string();
  const Output out = AnsweredInTime("show WORKSTREAM --library \"" + given + "\"", file);
  EXPECT_EQ(out.status, 1) << out.text;
  EXPECT_EQ(out.out, "");
  const std::string message = "quorvel: error: cannot load the model library " + Shown(file) + ": ";
  EXPECT_EQ(out.err.rfind(message + c.says, 0), 0u) << out.err;
  // A file the check lets pass is the loader's to refuse.
  if (std::string(c.says).empty()) {
    EXPECT_EQ(out.err.find("cut short"), std::string::npos) << out.err;
  }
  std::error_code ignored;
  fs::remove(file, ignored);
}

std::vector<FileCase> Cases() {
  std::vector<FileCase> cases = {
      // Its headers whole, its loaded segments not.
      {"cut_8192.so", [](const fs::path& f) { CutLibrary(f, 8192); },
       "the file is cut short: it holds 8192 bytes, its headers declare "},
      // Within the program headers (the PE's DOS stub).
      {"cut_100.so", [](const fs::path& f) { CutLibrary(f, 100); },
       "the file is cut short: it holds 100 bytes, its headers declare "},
      // Within the ELF header (the PE's DOS header): both 64 bytes.
      {"cut_40.so", [](const fs::path& f) { CutLibrary(f, 40); },
       "the file is cut short: it holds 40 bytes, its headers declare 64\n"},
      {"elf32_cut.so", [](const fs::path& f) { Write(f, Elf32(4096)); },
       "the file is cut short: it holds 84 bytes, its headers declare 4096\n"},
      {"folder.so", [](const fs::path& f) { fs::create_directory(f); }, "it is a directory, not a regular file\n"},
      // Whole as far as its headers go, or no image at all: the loader's.
      {"elf32_whole.so", [](const fs::path& f) { Write(f, Elf32(84)); }, ""},
      {"text.so", [](const fs::path& f) { std::ofstream(f) << "no library\n"; }, ""},
  };
#if !defined(_WIN32)
  cases.push_back({"fifo.so", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
                   "it is a FIFO, not a regular file\n"});
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryFile, testing::ValuesIn(Cases()),
    [](const testing::TestParamInfo<FileCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// A name without a folder is the current folder's file of that name. The
// loader is never handed such a name: it would look for it in places of its
// own (LD_LIBRARY_PATH, run paths, system folders; on Windows PATH) and open
// a file the command never looked at. So a library cut short, or a FIFO,
// that only the loader's search would find is a usage error at once, and
// the same file in the current folder is looked at and refused.
TEST(LibraryBareName, IsTheCurrentFoldersFileOrAUsageError) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* says;  // of the file in the current folder
  };
  std::vector<Case> cases = {
      {"libcut.so", [](const fs::path& f) { CutLibrary(f, 8192); },
       "the file is cut short: it holds 8192 bytes, its headers declare "},
  };
#if !defined(_WIN32)
  cases.push_back({"libfifo.so", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
                   "it is a FIFO, not a regular file\n"});
  const char* const search = "LD_LIBRARY_PATH";
#else
  const char* const search = "PATH";
#endif
  const fs::path onPath = Scratch() / "on_the_search_path";
  const fs::path elsewhere = Scratch() / "elsewhere";
  fs::create_directories(onPath);
  fs::create_directories(elsewhere);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = onPath / c.name;
    c.make(file);
    ASSERT_FALSE(HasFatalFailure());
    const std::string name = c.name;
    {
      ScopedVariable variable(search, onPath.string());
      ScopedFolder folder(elsewhere);
      const Output out = AnsweredInTime("show WORKSTREAM --library " + name, file);
      EXPECT_EQ(out.status, 2) << out.text;
      EXPECT_EQ(out.out, "");
      EXPECT_EQ(out.err.rfind("quorvel: error: --library " + name + ": the current folder holds no file " + name +
                                  ", and a name without a folder is not looked for elsewhere; give the library's "
                                  "path (./" + name + ", or its folder and name)\n",
                              0),
                0u)
          << out.err;
    }
    {
      ScopedFolder folder(onPath);
      const Output out = AnsweredInTime("show WORKSTREAM --library " + name, file);
      EXPECT_EQ(out.status, 1) << out.text;
      EXPECT_EQ(out.err.rfind("quorvel: error: cannot load the model library ./" + name + ": " + c.says, 0), 0u)
          << out.err;
    }
  }
}

// A name that names no file is the usage error of a file that is not
// there, each told apart by what is wrong with it: a name too long to name a
// file (a part of it, or the whole), and on Linux a loop of links, name
// none; a link to nothing is named as one, so that the user mends the link
// rather than look for the file its name says.
TEST(LibraryName, ThatNamesNoFileIsAUsageErrorSayingWhy) {
  const fs::path folder = Scratch() / "names";
  fs::create_directories(folder);
  const std::string longPart(300, 'a');
  std::string longPath = ".";
  for (int k = 0; k < 20; ++k) longPath += "/" + std::string(250, 'b');
  struct Case {
    std::string name;
    std::string says;
  };
  const std::string tooLong = "no such file: the name is too long to name one";
  std::vector<Case> cases = {
      {longPart + ".so", tooLong},
      {"./" + longPart + ".so", tooLong},
      {longPath + "/x.so", tooLong},
  };
#if !defined(_WIN32)
  fs::create_symlink("nowhere.so", folder / "dangling.so");
  fs::create_symlink("loop_b.so", folder / "loop_a.so");
  fs::create_symlink("loop_a.so", folder / "loop_b.so");
  cases.push_back({"dangling.so", "a symbolic link to nowhere.so, which is not there"});
  cases.push_back({"./dangling.so", "a symbolic link to nowhere.so, which is not there"});
  cases.push_back({"./loop_a.so", "no such file: its symbolic links lead round in a loop"});
#endif
  const ScopedFolder in(folder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.substr(0, 40));
    const Output out = testsupport::Quorvel("list --library " + c.name);
    EXPECT_EQ(out.status, 2) << out.text;
    EXPECT_EQ(out.out, "");
    EXPECT_EQ(out.err.substr(0, out.err.find('\n')), "quorvel: error: --library " + c.name + ": " + c.says);
  }
}

// A factory that returns nothing is named with its library, and no cause is
// guessed: nothing ran short. A command that meets it writes nothing on
// standard output, whichever types came before: no list or report cut short
// at the failing type.
TEST(LibraryFactory, ThatReturnsNothingIsNamedWithItsLibrary) {
  struct Case {
    const char* library;
    const char* command;
    const char* type;  // whose factory returns nothing
  };
  for (const Case& c : {
           // Its only factory, the first the list meets.
           Case{testsupport::kNullFactoryLibrary, "show NOTHING", "NOTHING"},
           Case{testsupport::kNullFactoryLibrary, "show NOTHING --json", "NOTHING"},
           Case{testsupport::kNullFactoryLibrary, "list", "NOTHING"},
           Case{testsupport::kNullFactoryLibrary, "list --json", "NOTHING"},
           // The third, after two types the list could make.
           Case{testsupport::kMixedFactoryLibrary, "list", "SHAFT_C"},
           Case{testsupport::kMixedFactoryLibrary, "list --json", "SHAFT_C"},
       }) {
    const std::string library = c.library;
    const Output out = testsupport::Quorvel(std::string(c.command) + " --library \"" + library + "\"");
    SCOPED_TRACE(std::string(c.command) + " --library " + library);
    EXPECT_EQ(out.status, 1) << out.text;
    EXPECT_EQ(out.out, "");
    EXPECT_EQ(out.err,
              "quorvel: error: the factory of " + std::string(c.type) + " in " + library + " returned nothing\n");
  }
}

// `from` put in the place of `to` by a rename, as a linker or an installer
// replaces a file. On Windows it fails while the command holds `to` open:
// the file checked cannot be replaced before it is loaded.
void RenameOver(const fs::path& from, const fs::path& to) {
  std::error_code ignored;
  fs::rename(from, to, ignored);
}

// A library, or a library it needs, swapped again and again beside the
// command between the whole file and its first page (a link to either made
// and renamed over the path), as a re-link or an install beside it replaces
// a file: runs of the command side by side either load the whole library or
// refuse it, naming the file cut short, or replaced where its path names
// the other file by the time it faults. None is ended by a signal: a run
// whose loader maps the cut file faults (SIGBUS) reading past its end, which
// the command reports. A swap takes microseconds and a run tens of
// milliseconds, so every run meets many; three seconds of three runs at a
// time are about a hundred runs natively.
TEST(LibraryChecked, SwappedBesideTheCommandIsLoadedWholeOrRefused) {
  struct Case {
    const char* name;
    fs::path library;             // the library named
    std::vector<fs::path> beside;  // what it needs beside it
    fs::path swapped;             // which of them is swapped
    const char* type;
  };
  const fs::path beside = testsupport::kBesideFactoryLibrary, mixed = testsupport::kMixedFactoryLibrary;
  const Case cases[] = {
      {"top", mixed, {}, mixed, "SHAFT_A"},
      {"top_with_its_dependency_beside", beside, {mixed}, beside, "BESIDE"},
      {"dependency", beside, {mixed}, mixed, "BESIDE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = Scratch() / "swap" / c.name;
    fs::create_directories(folder);
    for (const fs::path& file : c.beside)
      if (file != c.swapped) fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing);
    // The top library is named by a name of its own; a dependency is
    // swapped under the name the top needs.
    const bool top = c.swapped == c.library;
    const fs::path named = folder / (top ? fs::path("swapped.so") : c.library.filename());
    const fs::path target = top ? named : folder / c.swapped.filename();
    const fs::path whole = folder / "swap_whole.so";
    const fs::path cut = folder / "swap_cut.so";
    const fs::path spare = folder / "swapped_spare.so";
    if (!top) fs::copy_file(c.library, named, fs::copy_options::overwrite_existing);
    fs::copy_file(c.swapped, whole, fs::copy_options::overwrite_existing);
    ASSERT_GT(fs::file_size(whole), 2 * kCutBytes);
    CutLibrary(cut, kCutBytes, whole);
    ASSERT_FALSE(HasFatalFailure());
    fs::copy_file(whole, target, fs::copy_options::overwrite_existing);
    std::atomic<bool> done = false;
    std::thread swapper([&] {
      std::error_code ignored;  // on Windows, while the command holds the file
      while (!done)
        for (const fs::path* next : {&cut, &whole}) {
          fs::create_hard_link(*next, spare, ignored);
          RenameOver(spare, target);
        }
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    const auto runs = [&] {
      std::vector<Output> seen;
      while (std::chrono::steady_clock::now() < end)
        seen.push_back(testsupport::Quorvel("show " + std::string(c.type) + " --library \"" + named.string() + "\""));
      return seen;
    };
    std::vector<std::future<std::vector<Output>>> runners;
    for (int k = 0; k < 3; ++k) runners.push_back(std::async(std::launch::async, runs));
    std::vector<Output> seen;
    for (auto& r : runners)
      for (Output& out : r.get()) seen.push_back(std::move(out));
    done = true;
    swapper.join();
    EXPECT_FALSE(seen.empty());
    // Refused as it loads, or (Linux) as the command reads it once loaded.
    const std::string refused = "quorvel: error: cannot load the model library " + Shown(named) + ": ";
    const std::string refusedOnceLoaded = "quorvel: error: cannot read the model library " + Shown(named) + ": ";
    for (const Output& out : seen) {
      if (out.status == 0) {
        EXPECT_EQ(out.out.rfind(std::string(c.type) + "  (Model WORKSTREAM", 0), 0u) << out.out;
        continue;
      }
      EXPECT_TRUE(out.status == 1 && (out.err.rfind(refused, 0) == 0 || out.err.rfind(refusedOnceLoaded, 0) == 0))
          << "status " << out.status << "\n" << out.err;
#if !defined(_WIN32)
      // What the loader met cut short is named: the top by its own message,
      // or as replaced where its path names the other file by then; a
      // dependency by its path.
      if (top)
        EXPECT_TRUE(out.err.find("cut short") != std::string::npos ||
                    out.err.find("it was replaced while it was loaded") != std::string::npos ||
                    out.err.find("it was replaced while the command read it") != std::string::npos)
            << out.err;
      else
        EXPECT_NE(out.err.find("it needs " + fs::canonical(folder).string() + "/" + target.filename().string()),
                  std::string::npos)
            << out.err;
#endif
    }
  }
}

// A library finds a library of its own that its run path names through
// $ORIGIN (on Windows, that the loader looks for in its folder) in the
// folder it was named from.
TEST(LibraryBeside, IsFoundInTheFolderTheLibraryWasNamedFrom) {
  const fs::path folder = Scratch() / "beside";
  fs::create_directories(folder);
  for (const fs::path file : {testsupport::kBesideFactoryLibrary, testsupport::kMixedFactoryLibrary})
    fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing);
  const fs::path library = folder / fs::path(testsupport::kBesideFactoryLibrary).filename();
  const Output out = testsupport::Quorvel("list --library \"" + library.string() + "\"");
  EXPECT_EQ(out.status, 0) << out.text;
  EXPECT_EQ(out.out, "BESIDE\tModel\tModel WORKSTREAM\\tV7.3\n");
}

#if !defined(_WIN32)
// The file of a library this process holds, by its name.
std::string LoadedFile(const char* name) {
  void* handle = dlopen(name, RTLD_NOW | RTLD_NOLOAD);
  link_map* map = nullptr;
  if (handle == nullptr || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return "";
  const std::string file = map->l_name;
  dlclose(handle);
  return file;
}

// A library that exports no model factory is no model library, whatever the
// type asked for.
TEST(LibraryWithoutFactories, IsNoModelLibrary) {
  for (const char* type : {"MATERIALPORT", "WORKSTREAM"})
    for (const char* name : {"libc.so.6", "libm.so.6"}) {
      const std::string file = LoadedFile(name);
      ASSERT_NE(file.find('/'), std::string::npos) << name;
      const Output out = testsupport::Quorvel(std::string("show ") + type + " --library " + file);
      EXPECT_EQ(out.status, 1) << out.text;
      EXPECT_EQ(out.err, "quorvel: error: cannot use " + file +
                             " as a model library: it exports no model factory (a function named TYPEFactory)\n");
    }
}
#endif

}  // namespace
