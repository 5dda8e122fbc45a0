#include "host/loading/faulted_file.h"

#if !defined(_WIN32)

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// Who touched the page: the system's loader, mapping or relocating a file
// it loads; code that it loaded (the library's, and what it needs); or, where
// the instruction's place cannot be told, nobody is named.
enum class Toucher { Loader, Loaded, Unknown };

Toucher WhoTouched(const void* context, const FaultedLibrary& library) {
  unsigned long long at = 0;
  if (!library.loader.known() || !FaultingInstruction(context, at)) return Toucher::Unknown;
  static char path[kMapsLine];
  Mapping code;
  switch (MappingAt(at, code, path)) {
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

// "Same" and "Other" are said only where both files' identities were
// measured as the system maps them; a path that names no regular file now
// names another than the one mapped.
PathNow::PathNow(const char* path, const FileIdentity& mapped) {
  struct stat named;
  if (StatAnyLength(path, named) != 0) {
    names = errno == ENOENT || errno == ENOTDIR ? None : Unknown;
    return;
  }
  if (!S_ISREG(named.st_mode)) {
    names = Other;
    return;
  }
  // Opened without blocking: the path may name a FIFO by now.
  const int opened = OpenAnyLength(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (opened < 0) return;
  struct stat held;
  FileIdentity identity;
  if (fstat(opened, &held) != 0 || !S_ISREG(held.st_mode)) {
    names = Other;
  } else if (MappedIdentity(opened, identity)) {
    names = identity == mapped ? Same : Other;
  }
  if (names != Same) {
    close(opened);
    return;
  }
  file = opened;
  size = static_cast<FileSize>(held.st_size);
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

constexpr std::string_view kDeleted = " (deleted)";

// The name of a file the maps show, read back: a path whose file is the one
// mapped; or the path the maps gave it, which names it no more (a file
// removed, or replaced since); or none, where what the maps show can be read
// two ways and neither is confirmed (a name that itself ends in " (deleted)"
// or holds "\012"), or is too long to read whole.
struct FileName {
  enum { Live, Gone, Unnameable } kind = Unnameable;
  bool removed = false;  // the maps mark it removed
  char path[kMapsLine];
  std::optional<PathNow> now;  // what the path names now, made in place
};

void ReadBack(const Mapping& m, FileName& name) {
  name.kind = FileName::Unnameable;
  name.removed = false;
  name.now.reset();
  if (!m.pathWhole || !DecodedPath(m.path, name.path, sizeof name.path)) return;
  name.now.emplace(name.path, m.file);
  if (name.now->names == PathNow::Same) {
    name.kind = FileName::Live;
    return;
  }
  const bool marked = EndsWith(m.path, kDeleted);
  if (!marked && m.path.find("\\012") == std::string_view::npos) {
    // One reading: the path the file had as the maps were read.
    name.kind = FileName::Gone;
    return;
  }
  const bool absent = name.now->names == PathNow::None;
  name.now.reset();
  if (!marked || !absent) return;
  // The maps mark the file removed, and no file of the whole name is there:
  // the path it had, and what that names now.
  if (!DecodedPath(m.path.substr(0, m.path.size() - kDeleted.size()), name.path, sizeof name.path)) return;
  name.removed = true;
  name.now.emplace(name.path, m.file);
  name.kind = name.now->names == PathNow::Same ? FileName::Live : FileName::Gone;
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

void SayFileFault(const siginfo_t& fault, const void* context, const FaultedLibrary& library, const Mapping& m,
                  std::string_view during, FixedLine& line) {
  const unsigned long long at = m.offset + (reinterpret_cast<std::uintptr_t>(fault.si_addr) - m.start);
  if (library.identity.known() && m.file == library.identity) return SayLibraryFault(library, m, at, during, line);
  FileName& name = g_name;
  ReadBack(m, name);
  if (name.kind != FileName::Unnameable && library.path == name.path) return SaySwapped(name, at, during, line);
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

// The loader's file: the interpreter the kernel mapped, or, for a program
// started by the loader itself, the file that holds the loader's own data.
FileIdentity Loader() {
  FileIdentity loader;
  unsigned long long base = getauxval(AT_BASE);
  if (base == 0) base = reinterpret_cast<std::uintptr_t>(&getauxval);  // statically linked: nothing else loads
  char path[kMapsLine];
  Mapping m;
  if (MappingAt(base, m, path) == Maps::Found) loader = m.file;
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
  IdentityAsMapped(library.path.c_str(), library.identity);
  library.loader = Loader();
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
  static char path[kMapsLine];
  Mapping m;
  switch (MappingAt(reinterpret_cast<std::uintptr_t>(fault.si_addr), m, path)) {
    case Maps::Unreadable:
      line.Raw("a bus error (SIGBUS) ").Raw(during).Raw(
          ", at an address whose file cannot be named: /proc/self/maps cannot be read");
      return;
    case Maps::NotFound: return SayOwnCode(during, line);
    case Maps::Found: break;
  }
  // Memory that maps no file ("", "[heap]", "[anon:...]") is the library's
  // own to have touched.
  if (m.path.empty() || m.path.front() != '/') return SayOwnCode(during, line);
  SayFileFault(fault, context, library, m, during, line);
}

}  // namespace host

#endif
