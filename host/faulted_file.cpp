#include "host/faulted_file.h"

#if !defined(_WIN32)

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "host/image_headers.h"

namespace host {

namespace {

// The lines of a file read through a descriptor into a fixed buffer. A line
// longer than the buffer comes in pieces, which parse as no mapping.
class LineReader {
 public:
  explicit LineReader(int file) : file_(file) {}

  bool Next(std::string_view& line) {
    for (;;) {
      const char* start = buffer_ + from_;
      if (const void* end = std::memchr(start, '\n', to_ - from_)) {
        line = {start, static_cast<size_t>(static_cast<const char*>(end) - start)};
        from_ = static_cast<size_t>(static_cast<const char*>(end) - buffer_) + 1;
        return true;
      }
      if (ended_ || to_ - from_ == sizeof buffer_) {
        if (from_ == to_) return false;
        line = {start, to_ - from_};
        from_ = to_;
        return true;
      }
      std::memmove(buffer_, start, to_ - from_);
      to_ -= from_;
      from_ = 0;
      const ssize_t n = read(file_, buffer_ + to_, sizeof buffer_ - to_);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0)
        ended_ = true;
      else
        to_ += static_cast<size_t>(n);
    }
  }

 private:
  int file_;
  char buffer_[8192];
  size_t from_ = 0, to_ = 0;
  bool ended_ = false;
};

// A line of /proc/self/maps: "START-END PERMS OFFSET DEV INODE   PATH".
struct Mapping {
  unsigned long long start = 0, end = 0, offset = 0, device = 0, inode = 0;
  std::string_view path;  // "" for memory that maps no file
};

bool Hex(std::string_view& s, unsigned long long& n) {
  size_t k = 0;
  n = 0;
  for (; k < s.size(); ++k) {
    const char c = s[k];
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) break;
    n = n * 16 + static_cast<unsigned>(digit);
  }
  s.remove_prefix(k);
  return k > 0;
}

bool Decimal(std::string_view& s, unsigned long long& n) {
  size_t k = 0;
  n = 0;
  for (; k < s.size() && s[k] >= '0' && s[k] <= '9'; ++k) n = n * 10 + static_cast<unsigned>(s[k] - '0');
  s.remove_prefix(k);
  return k > 0;
}

// Past the field and the blanks after it.
void SkipField(std::string_view& s) {
  while (!s.empty() && s.front() != ' ') s.remove_prefix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
}

bool Parse(std::string_view s, Mapping& m) {
  if (!Hex(s, m.start) || s.empty() || s.front() != '-') return false;
  s.remove_prefix(1);
  if (!Hex(s, m.end)) return false;
  SkipField(s);  // the end's blank
  SkipField(s);  // the permissions
  if (!Hex(s, m.offset)) return false;
  SkipField(s);
  unsigned long long major = 0, minor = 0;
  if (!Hex(s, major) || s.empty() || s.front() != ':') return false;
  s.remove_prefix(1);
  if (!Hex(s, minor)) return false;
  m.device = major << 32 | minor;
  SkipField(s);
  if (!Decimal(s, m.inode)) return false;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  m.path = s;
  return true;
}

enum class Maps { Unreadable, Found, NotFound };

// The mapping that `test` accepts, its path copied into `path`.
template <class Test>
Maps FindMapping(Test test, Mapping& found, char (&path)[PATH_MAX + 16]) {
  const int file = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (file < 0) return Maps::Unreadable;
  LineReader lines(file);
  Maps result = Maps::NotFound;
  for (std::string_view line; lines.Next(line);) {
    Mapping m;
    if (!Parse(line, m) || !test(m)) continue;
    const size_t n = m.path.size() < sizeof path - 1 ? m.path.size() : sizeof path - 1;
    std::memcpy(path, m.path.data(), n);
    path[n] = '\0';
    found = m;
    found.path = {path, n};
    result = Maps::Found;
    break;
  }
  close(file);
  return result;
}

constexpr unsigned char kElfMagic[4] = {0x7F, 'E', 'L', 'F'};

enum class Kind { Image, NotImage, Unknown };

Kind KindOf(const unsigned char (&head)[4], ssize_t read) {
  if (read != 4) return Kind::Unknown;
  return std::memcmp(head, kElfMagic, 4) == 0 ? Kind::Image : Kind::NotImage;
}

// Whether the file mapped at `m` is an ELF image, as its first bytes where
// the process maps them say: read through /proc/self/mem, which gives an
// error where touching them would fault.
Kind MappedKind(const Mapping& m) {
  static char path[PATH_MAX + 16];
  Mapping head;
  // By device and inode: the path shown may change meanwhile, as the file
  // is renamed or removed.
  if (FindMapping([&](const Mapping& c) { return c.device == m.device && c.inode == m.inode && c.offset == 0; }, head,
                  path) != Maps::Found)
    return Kind::Unknown;
  const int memory = open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
  if (memory < 0) return Kind::Unknown;
  unsigned char bytes[4];
  const ssize_t got = pread(memory, bytes, sizeof bytes, static_cast<off_t>(head.start));
  close(memory);
  return KindOf(bytes, got);
}

// What the path of a mapping names now: the file mapped (opened), another
// file, or nothing.
struct PathNow {
  enum { Same, Other, None } names = None;
  int file = -1;
  FileSize size = 0;
  PathNow(const char* path, bool deleted, const Mapping& mapped);
  ~PathNow() {
    if (file >= 0) close(file);
  }
  PathNow(const PathNow&) = delete;
  PathNow& operator=(const PathNow&) = delete;
};

// The file open as `file` as /proc/self/maps names a mapping of it: stat's
// device and inode may differ for the same file (btrfs gives another
// device; overlayfs, on kernels that show the file below in the maps, the
// number of the file above).
bool MappedIdentity(int file, FileIdentity& identity) {
  void* page = mmap(nullptr, 1, PROT_READ, MAP_SHARED, file, 0);
  if (page == MAP_FAILED) return false;
  static char path[PATH_MAX + 16];
  Mapping m;
  const auto at = reinterpret_cast<std::uintptr_t>(page);
  const bool found = FindMapping([&](const Mapping& c) { return c.start == at; }, m, path) == Maps::Found;
  munmap(page, 1);
  if (found) identity = {m.device, m.inode};
  return found;
}

bool Identifies(const FileIdentity& identity, const Mapping& m) {
  return identity.inode != 0 && identity.device == m.device && identity.inode == m.inode;
}

// Which file the path names is asked of the system as it maps files, the
// inode alone where the file cannot be mapped.
PathNow::PathNow(const char* path, bool deleted, const Mapping& mapped) {
  struct stat named;
  if (stat(path, &named) != 0) {
    names = errno == ENOENT || errno == ENOTDIR ? None : Other;
    return;
  }
  names = Other;
  if (deleted || !S_ISREG(named.st_mode)) return;
  // Opened without blocking: the path may name a FIFO by now.
  const int opened = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (opened < 0) return;
  struct stat held;
  FileIdentity identity;
  const bool same = fstat(opened, &held) == 0 && S_ISREG(held.st_mode) &&
                    (MappedIdentity(opened, identity) ? Identifies(identity, mapped) : held.st_ino == mapped.inode);
  if (!same) {
    close(opened);
    return;
  }
  names = Same;
  file = opened;
  size = static_cast<FileSize>(held.st_size);
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// "the file is cut short: it holds N bytes, its headers declare M", or the
// byte the fault met in a file that is not.
void SayWhatItHolds(const PathNow& now, unsigned long long at, FixedLine& line) {
  const FileSize declared = DeclaredEnd(Image(now.file, now.size));
  if (declared > now.size) {
    line.Raw("the file is cut short: it holds ").Number(now.size).Raw(" bytes, its headers declare ").Number(declared);
    return;
  }
  line.Raw("a bus error (SIGBUS) at byte ").Number(at).Raw(" of it, which holds ").Number(now.size).Raw(" bytes");
}

// ", which holds N bytes", or that the path names another file or none.
void SayHeldOrGone(const PathNow& now, FixedLine& line) {
  if (now.names == PathNow::Same)
    line.Raw(", which holds ").Number(now.size).Raw(" bytes");
  else
    line.Raw(", and the path now names ").Raw(now.names == PathNow::None ? "no file" : "another file");
}

void SayOwnCode(std::string_view during, FixedLine& line) {
  line.Raw("its own code raised a bus error (SIGBUS) ").Raw(during);
}

// A fault at byte `at` of the file mapped at `m` (its path "/...").
void SayFileFault(const Mapping& m, unsigned long long at, const FaultedLibrary& library, std::string_view during,
                  FixedLine& line) {
  constexpr std::string_view kDeleted = " (deleted)";
  std::string_view file = m.path;
  const bool deleted = EndsWith(file, kDeleted);
  if (deleted) file.remove_suffix(kDeleted.size());
  char named[PATH_MAX + 16];
  std::memcpy(named, file.data(), file.size());
  named[file.size()] = '\0';
  const PathNow now(named, deleted, m);
  if (std::strcmp(named, library.path) == 0 || Identifies(library.identity, m)) {
    if (now.names == PathNow::Same) return SayWhatItHolds(now, at, line);
    line.Raw("it was replaced ").Raw(during).Raw(": a bus error (SIGBUS) at byte ").Number(at).Raw(
        " of the file it was loaded from");
    return SayHeldOrGone(now, line);
  }
  Kind kind = MappedKind(m);
  if (kind == Kind::Unknown && now.names == PathNow::Same) {
    unsigned char bytes[4];
    kind = KindOf(bytes, pread(now.file, bytes, sizeof bytes, 0));
  }
  switch (kind) {
    case Kind::Image:
      line.Raw("it needs ").Shown(file);
      if (now.names == PathNow::Same) return SayWhatItHolds(now, at, line.Raw(", and "));
      line.Raw(", which was replaced ").Raw(during).Raw(": a bus error (SIGBUS) at byte ").Number(at).Raw(
          " of the file mapped");
      return SayHeldOrGone(now, line);
    case Kind::NotImage:
      // A file the loader does not map: the library's code mapped it. One
      // removed since is no file to name (memfd and huge-page mappings
      // among them).
      SayOwnCode(during, line);
      if (deleted) return;
      line.Raw(", at byte ").Number(at).Raw(" of ").Shown(file);
      return SayHeldOrGone(now, line);
    case Kind::Unknown:
      // Neither the mapping nor the file tells what it was: nobody is blamed.
      line.Raw("a bus error (SIGBUS) ").Raw(during).Raw(", at byte ").Number(at).Raw(" of ").Shown(file);
      return SayHeldOrGone(now, line);
  }
}

}  // namespace

bool IdentityAsMapped(const char* path, FileIdentity& identity) {
  const int file = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (file < 0) return false;
  const bool known = MappedIdentity(file, identity);
  close(file);
  return known;
}

void SayWhatFaulted(const siginfo_t& fault, const FaultedLibrary& library, std::string_view during, FixedLine& line) {
  if (fault.si_code <= 0) {
    // Sent by kill(), sigqueue() or raise(), not raised by touching memory.
    if (fault.si_pid == getpid()) return SayOwnCode(during, line);
    line.Raw("process ").Number(static_cast<unsigned long long>(fault.si_pid)).Raw(
        " sent the command a bus error (SIGBUS) ").Raw(during);
    return;
  }
  const auto address = reinterpret_cast<std::uintptr_t>(fault.si_addr);
  static char path[PATH_MAX + 16];
  Mapping m;
  switch (FindMapping([&](const Mapping& c) { return address >= c.start && address < c.end; }, m, path)) {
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
  SayFileFault(m, m.offset + (address - m.start), library, during, line);
}

}  // namespace host

#endif
