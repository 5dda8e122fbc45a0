#include "host/loading/faulted_file.h"

#if !defined(_WIN32)

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <link.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "host/loading/image_headers.h"

namespace host {

namespace {

// The place of the instruction that faulted, from the handler's context.
bool FaultingInstruction(const void* context, unsigned long long& at) {
  if (context == nullptr) return false;
  const auto& machine = static_cast<const ucontext_t*>(context)->uc_mcontext;
#if defined(__x86_64__)
  at = static_cast<unsigned long long>(machine.gregs[REG_RIP]);
#elif defined(__i386__)
  at = static_cast<unsigned long long>(machine.gregs[REG_EIP]);
#elif defined(__aarch64__)
  at = machine.pc;
#else
  (void)machine;
  return false;
#endif
  return true;
}

// What the handler reads the maps into, kept off the stack (it may run on a
// small alternate stack): the faulting mapping's line, kept while the rest
// is looked up, and every other read of them. The handler runs on one thread
// at a time, the guarded one, and ends the process.
MapsBuffer g_faulted, g_looked;

// Who touched the page: the system's loader, mapping or relocating a file
// it loads; code that it loaded (the library's, and what it needs); or, where
// the instruction's place cannot be told, nobody is named.
enum class Toucher { Loader, Loaded, Unknown };

Toucher WhoTouched(const void* context, const FaultedLibrary& library) {
  unsigned long long at = 0;
  if (!library.loader.known() || !FaultingInstruction(context, at)) return Toucher::Unknown;
  Mapping code;
  switch (MappingAt(at, code, g_looked)) {
    case Maps::Unreadable: return Toucher::Unknown;
    case Maps::NotFound: return Toucher::Loaded;
    case Maps::Found: return code.file == library.loader ? Toucher::Loader : Toucher::Loaded;
  }
  return Toucher::Unknown;
}

// What a path names now, against the file that faulted: that file (opened),
// another file, none, or what cannot be told.
struct PathNow {
  enum { Same, Other, None, Unknown } names = Unknown;
  int file = -1;
  FileSize size = 0;
  PathNow(const char* path, const FileIdentity& mapped);
  ~PathNow() {
    if (file >= 0) close(file);
  }
  PathNow(const PathNow&) = delete;
  PathNow& operator=(const PathNow&) = delete;
};

bool Absent(int error) { return error == ENOENT || error == ENOTDIR; }

// "Same" is said only where the identity of the file the path names was
// measured as the system maps it, and "Other" where it was measured to
// differ, or the path names no regular file, which a mapped file is. One
// descriptor is open at a time: the file is opened, mapped and closed for
// its identity, then opened again to be read, where the path still names it.
PathNow::PathNow(const char* path, const FileIdentity& mapped) {
  struct stat named;
  if (StatAnyLength(path, named) != 0) {
    names = Absent(errno) ? None : Unknown;
    return;
  }
  if (!S_ISREG(named.st_mode)) {
    names = Other;
    return;
  }
  // Opened without blocking: the path may name a FIFO by now.
  constexpr int kReading = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  struct stat first, again;
  int opened = OpenAnyLength(path, kReading);
  if (opened < 0) return;
  const int status = fstat(opened, &first);
  if (status != 0 || !S_ISREG(first.st_mode)) {
    close(opened);
    if (status == 0) names = Other;
    return;
  }
  FileIdentity identity;
  if (!IdentityClosing(opened, identity, g_looked)) return;
  if (!(identity == mapped)) {
    names = Other;
    return;
  }
  opened = OpenAnyLength(path, kReading);
  if (opened < 0) {
    names = Absent(errno) ? None : Unknown;
    return;
  }
  if (fstat(opened, &again) == 0) {
    const bool same = again.st_dev == first.st_dev && again.st_ino == first.st_ino;
    names = same ? Same : Other;
  }
  if (names != Same) {
    close(opened);
    return;
  }
  file = opened;
  size = static_cast<FileSize>(again.st_size);
}

// The name of a file the maps show, read back: a path whose file is the one
// mapped; or the path the maps gave it, which names it no more (a file
// removed, or replaced since); or none, where what the maps show can be read
// two ways and neither is confirmed, or is too long to read whole. The maps
// show a newline as "\012" and a removed file's path with " (deleted)"
// after it, and a name may hold either itself.
struct FileName {
  enum { Live, Gone, Unnameable } kind = Unnameable;
  bool removed = false;  // the maps mark it removed
  char path[kMapsLine];
  std::optional<PathNow> now;  // what the path names now, made in place
};

// `shown` read as a path each way it can be (with "\012" decoded, and as it
// stands where it holds one) into `name`: whether a reading names the file
// mapped. `absent` ends false where a reading names some file.
bool ReadingNamesIt(std::string_view shown, bool twoWays, const Mapping& m, FileName& name, bool& absent) {
  for (const bool decoded : {true, false}) {
    if (!decoded && !twoWays) break;
    name.now.reset();
    if (!PathAsRead(shown, decoded, name.path, sizeof name.path)) return false;
    name.now.emplace(name.path, m.file);
    if (name.now->names == PathNow::Same) return true;
    absent = absent && name.now->names == PathNow::None;
  }
  return false;
}

void ReadBack(const Mapping& m, FileName& name) {
  name.kind = FileName::Unnameable;
  name.removed = false;
  name.now.reset();
  if (!m.pathWhole) return;
  const bool twoWays = m.path.find("\\012") != std::string_view::npos;
  bool absent = true;
  if (ReadingNamesIt(m.path, twoWays, m, name, absent)) {
    name.kind = FileName::Live;
    return;
  }
  if (MarkedRemoved(m.path)) {
    // A file of the whole name is there, and it is not the one mapped.
    if (!absent) {
      name.now.reset();
      return;
    }
    // The maps mark the file removed: the path it had, and what that names
    // now.
    name.removed = true;
    if (ReadingNamesIt(WithoutRemovedMark(m.path), twoWays, m, name, absent)) {
      name.kind = FileName::Live;
      return;
    }
  }
  // One reading, the path the file had as the maps were read; two that
  // neither confirms name none.
  if (twoWays || !name.now.has_value()) {
    name.now.reset();
    return;
  }
  name.kind = FileName::Gone;
}

// Made at start-up, not in the handler: a static made on first use there
// would take the guard lock of its making.
FileName g_name;

// "LEAD cut short: it holds N bytes, its headers declare M", where the
// file's headers declare more than it holds; false, and nothing said, where
// they do not.
bool SaidCutShort(const PathNow& now, std::string_view lead, FixedLine& line) {
  const FileSize declared = DeclaredEnd(Image(now.file, now.size));
  if (declared <= now.size) return false;
  line.Raw(lead).Raw("cut short: it holds ").Number(now.size).Raw(" bytes, its headers declare ").Number(declared);
  return true;
}

// "the file is cut short: ...", or the byte the fault met in a file that is
// not.
void SayWhatItHolds(const PathNow& now, unsigned long long at, FixedLine& line) {
  if (SaidCutShort(now, "the file is ", line)) return;
  line.Raw("a bus error (SIGBUS) at byte ").Number(at).Raw(" of it, which holds ").Number(now.size).Raw(" bytes");
}

void SayOwnCode(std::string_view during, FixedLine& line) {
  line.Raw("its own code raised a bus error (SIGBUS) ").Raw(during);
}

// A fault in the library's own file, known by its identity: what its path
// names now, and what that holds where it is the same file.
void SayLibraryFault(const FaultedLibrary& library, const Mapping& m, unsigned long long at, std::string_view during,
                     FixedLine& line) {
  const PathNow now(library.path.c_str(), m.file);
  switch (now.names) {
    case PathNow::Same: return SayWhatItHolds(now, at, line);
    case PathNow::Other:
      line.Raw("it was replaced ").Raw(during).Raw(": a bus error (SIGBUS) at byte ").Number(at).Raw(
          " of the file it was loaded from, and the path now names another file");
      return;
    case PathNow::None:
    case PathNow::Unknown:
      line.Raw("a bus error (SIGBUS) ").Raw(during).Raw(", at byte ").Number(at).Raw(
          " of the file it was loaded from, and ");
      line.Raw(now.names == PathNow::None ? "the path now names no file" : "what the path names now cannot be told");
      return;
  }
}

// What became of a file the path no longer names: ", which was removed",
// ", which was replaced: the path now names another file", and the like.
void SayGone(const FileName& name, FixedLine& line) {
  switch (name.now->names) {
    case PathNow::Other: line.Raw(", which was replaced: the path now names another file"); return;
    case PathNow::None: line.Raw(name.removed ? ", which was removed" : ", and the path now names no file"); return;
    case PathNow::Same:
    case PathNow::Unknown:
      if (name.removed) line.Raw(", which was removed");
      return;
  }
}

// A file the loader found at the library's path, of another identity than
// the one the path named before the step: the path was swapped in between.
void SaySwapped(const FileName& name, unsigned long long at, std::string_view during, FixedLine& line) {
  line.Raw("it was replaced ").Raw(during);
  if (name.kind == FileName::Gone) {
    line.Raw(": a bus error (SIGBUS) at byte ").Number(at).Raw(" of a file loaded from its path");
    return SayGone(name, line);
  }
  const PathNow& now = *name.now;
  if (SaidCutShort(now, ", and the file now at its path is ", line)) return;
  line.Raw(": a bus error (SIGBUS) at byte ").Number(at).Raw(" of the file now at its path, which holds ").Number(
      now.size).Raw(" bytes");
}

// A fault in a file the loader touched: the library needs it.
void SayNeeded(const FileName& name, unsigned long long at, FixedLine& line) {
  switch (name.kind) {
    case FileName::Live:
      line.Raw("it needs ").Shown(name.path).Raw(", and ");
      return SayWhatItHolds(*name.now, at, line);
    case FileName::Gone:
      line.Raw("it needs ").Shown(name.path);
      SayGone(name, line);
      line.Raw(": a bus error (SIGBUS) at byte ").Number(at).Raw(" of the file mapped");
      return;
    case FileName::Unnameable:
      line.Raw("it needs a file whose name cannot be read back: a bus error (SIGBUS) at byte ").Number(at).Raw(
          " of it");
      return;
  }
}

// ", at byte B of FILE, which holds N bytes" and the like.
void SayByteOf(const FileName& name, unsigned long long at, FixedLine& line) {
  line.Raw(", at byte ").Number(at).Raw(" of ");
  switch (name.kind) {
    case FileName::Live:
      line.Shown(name.path);
      if (!SaidCutShort(*name.now, ", which is ", line)) line.Raw(", which holds ").Number(name.now->size).Raw(" bytes");
      return;
    case FileName::Gone:
      line.Shown(name.path);
      return SayGone(name, line);
    case FileName::Unnameable: line.Raw("a file whose name cannot be read back"); return;
  }
}

// A fault in another file than the library's own.
void SayFileFault(unsigned long long at, const void* context, const FaultedLibrary& library, const Mapping& m,
                  std::string_view during, FixedLine& line) {
  FileName& name = g_name;
  ReadBack(m, name);
  // Swapped only where both files' identities were measured and differ.
  if (library.identity.known() && name.kind != FileName::Unnameable && library.path == name.path)
    return SaySwapped(name, at, during, line);
  // Where the library's own file cannot be told, neither can whether a file
  // the loader touched is another one.
  const Toucher who = library.identity.known() ? WhoTouched(context, library) : Toucher::Unknown;
  switch (who) {
    case Toucher::Loader: return SayNeeded(name, at, line);
    case Toucher::Loaded: SayOwnCode(during, line); break;
    case Toucher::Unknown: line.Raw("a bus error (SIGBUS) ").Raw(during); break;
  }
  SayByteOf(name, at, line);
}

// ", at byte B of memory the system names NAME": memory it holds as a file
// of its own.
void SayMemory(const Mapping& m, unsigned long long at, FixedLine& line) {
  line.Raw(", at byte ").Number(at).Raw(" of memory the system ");
  if (MemoryName(m, g_name.path, sizeof g_name.path))
    line.Raw("names ").Shown(g_name.path);
  else
    line.Raw("holds as a file of its own");
}

// The loader's file, found at the base the loader gives itself: the same
// whether the kernel mapped it as the program's interpreter or ran it as
// the program; unknown where nothing names it.
FileIdentity Loader(MapsBuffer& buffer) {
  FileIdentity loader;
  const auto base = static_cast<unsigned long long>(_r_debug.r_ldbase);
  Mapping m;
  if (base != 0 && MappingAt(base, m, buffer) == Maps::Found) loader = m.file;
  return loader;
}

// The path absolute, and canonical where it can be made, as the kernel
// names the file it maps; a path too long to resolve is made absolute from
// the current folder.
std::string Absolute(const std::string& path) {
  if (char* resolved = realpath(path.c_str(), nullptr)) {
    std::string canonical = resolved;
    std::free(resolved);
    return canonical;
  }
  if (path.front() == '/') return path;
  char* folder = getcwd(nullptr, 0);
  const std::string absolute = folder != nullptr ? std::string(folder) + "/" + path : path;
  std::free(folder);
  return absolute;
}

}  // namespace

FaultedLibrary LibraryToGuard(const std::string& path) {
  FaultedLibrary library;
  library.path = Absolute(path);
  const auto buffer = std::make_unique<MapsBuffer>();
  IdentityAsMapped(library.path.c_str(), library.identity, *buffer);
  library.loader = Loader(*buffer);
  return library;
}

void SayWhatFaulted(const siginfo_t& fault, const void* context, const FaultedLibrary& library,
                    std::string_view during, FixedLine& line) {
  if (fault.si_code <= 0) {
    // Sent by kill(), sigqueue() or raise(), not raised by touching memory.
    if (fault.si_pid == getpid()) return SayOwnCode(during, line);
    line.Raw("process ").Number(static_cast<unsigned long long>(fault.si_pid)).Raw(
        " sent the command a bus error (SIGBUS) ").Raw(during);
    return;
  }
  Mapping m;
  switch (MappingAt(reinterpret_cast<std::uintptr_t>(fault.si_addr), m, g_faulted)) {
    case Maps::Unreadable:
      line.Raw("a bus error (SIGBUS) ").Raw(during).Raw(
          ", at an address whose file cannot be named: /proc/self/maps cannot be read");
      return;
    case Maps::NotFound: return SayOwnCode(during, line);
    case Maps::Found: break;
  }
  const unsigned long long at = m.offset + (reinterpret_cast<std::uintptr_t>(fault.si_addr) - m.start);
  if (library.identity.known() && m.file == library.identity) return SayLibraryFault(library, m, at, during, line);
  // Memory that maps no file ("", "[heap]", "[anon:...]") is the library's
  // own to have touched, and so is memory the system holds as a file of its
  // own, which it names.
  if (!NamesAPath(m)) return SayOwnCode(during, line);
  if (IsSystemMemory(m.file, g_looked)) {
    SayOwnCode(during, line);
    return SayMemory(m, at, line);
  }
  SayFileFault(at, context, library, m, during, line);
}

}  // namespace host

#endif
