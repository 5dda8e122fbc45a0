#include "host/loading/mapped_files.h"

#if !defined(_WIN32)

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "host/loading/proc_fields.h"

namespace host {

namespace {

// The lines of a file read through a descriptor into the caller's buffer. A
// line longer than the buffer is given as far as it holds, marked cut, and
// the rest of it is passed over. A line given stays in the buffer until the
// next is asked for.
class LineReader {
 public:
  LineReader(int file, MapsBuffer& buffer) : file_(file), buffer_(buffer.text) {}

  bool Next(std::string_view& line, bool& whole) {
    whole = true;
    for (;;) {
      const char* start = buffer_ + from_;
      if (const void* end = std::memchr(start, '\n', to_ - from_)) {
        line = {start, static_cast<size_t>(static_cast<const char*>(end) - start)};
        from_ = static_cast<size_t>(static_cast<const char*>(end) - buffer_) + 1;
        if (skipping_) {
          skipping_ = false;
          continue;
        }
        return true;
      }
      if (ended_ || to_ - from_ == kMapsLine) {
        if (from_ == to_) return false;
        line = {start, to_ - from_};
        from_ = to_ = 0;
        if (skipping_) continue;
        skipping_ = !ended_;
        whole = ended_;
        return true;
      }
      std::memmove(buffer_, start, to_ - from_);
      to_ -= from_;
      from_ = 0;
      const ssize_t n = read(file_, buffer_ + to_, kMapsLine - to_);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0)
        ended_ = true;
      else
        to_ += static_cast<size_t>(n);
    }
  }

 private:
  int file_;
  char* buffer_;
  size_t from_ = 0, to_ = 0;
  bool ended_ = false;
  bool skipping_ = false;  // the rest of a line too long for the buffer
};

bool Parse(std::string_view s, Mapping& m) {
  if (!TakeHex(s, m.start) || s.empty() || s.front() != '-') return false;
  s.remove_prefix(1);
  if (!TakeHex(s, m.end)) return false;
  SkipField(s);  // the end's blank
  SkipField(s);  // the permissions
  if (!TakeHex(s, m.offset)) return false;
  SkipField(s);
  unsigned long long major = 0, minor = 0;
  if (!TakeHex(s, major) || s.empty() || s.front() != ':') return false;
  s.remove_prefix(1);
  if (!TakeHex(s, minor)) return false;
  m.file.device = major << 32 | minor;
  SkipField(s);
  if (!TakeDecimal(s, m.file.inode)) return false;
  SkipBlanks(s);
  m.path = s;
  return true;
}

// The folder a walk of a long path starts from, or -1.
int Root(const char* path) { return open(path[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC); }

// Opens each folder of `path` in turn, below the last: the folder that holds
// its last part, named in `leaf`; -1 where one cannot be opened.
int FolderOf(const char* path, const char*& leaf) {
  int folder = Root(path);
  const char* part = path;
  for (;;) {
    while (*part == '/') ++part;
    const char* end = std::strchr(part, '/');
    if (end == nullptr || folder < 0) break;
    const char* next = end;
    while (*next == '/') ++next;
    if (*next == '\0') break;  // "folder/": the last part is the folder itself
    char name[NAME_MAX + 1];
    const size_t n = static_cast<size_t>(end - part);
    if (n > NAME_MAX) {
      close(folder);
      errno = ENAMETOOLONG;
      return -1;
    }
    std::memcpy(name, part, n);
    name[n] = '\0';
    const int inner = openat(folder, name, O_PATH | O_DIRECTORY | O_CLOEXEC);
    close(folder);
    folder = inner;
    part = next;
  }
  leaf = part;
  return folder;
}

}  // namespace

Maps FindMapping(bool (*test)(const Mapping&, const void*), const void* context, Mapping& found,
                 MapsBuffer& buffer) {
  const int file = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (file < 0) return Maps::Unreadable;
  LineReader lines(file, buffer);
  Maps result = Maps::NotFound;
  bool whole = true;
  for (std::string_view line; lines.Next(line, whole);) {
    Mapping m;
    if (!Parse(line, m) || !test(m, context)) continue;
    found = m;
    found.pathWhole = whole;
    result = Maps::Found;
    break;
  }
  close(file);
  return result;
}

Maps MappingAt(unsigned long long address, Mapping& found, MapsBuffer& buffer) {
  return FindMapping(
      [](const Mapping& m, const void* at) {
        const auto a = *static_cast<const unsigned long long*>(at);
        return a >= m.start && a < m.end;
      },
      &address, found, buffer);
}

bool NamesAPath(const Mapping& m) { return !m.path.empty() && m.path.front() == '/'; }

namespace {

// Memory mapped to see which device the system holds it on: shared
// anonymous memory (which System V segments and memory files share), and
// anonymous huge pages of each size the system may have, each size on a
// file system of its own.
struct MemoryProbes {
  struct Probe {
    void* at = MAP_FAILED;
    size_t length = 0;
  };
  static constexpr int kSmallestHugePage = 16, kLargestHugePage = 34;  // 64 KiB .. 16 GiB
  Probe probes[2 + kLargestHugePage - kSmallestHugePage];
  int count = 0;
  FileIdentity file;  // the file looked for
  bool held = false;  // on a device of one of the probes

  void Map(size_t length, int flags) {
    void* at = mmap(nullptr, length, PROT_NONE, flags | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (at != MAP_FAILED) probes[count++] = {at, length};
  }
  MemoryProbes() {
    Map(1, MAP_SHARED);
#if defined(MAP_HUGETLB) && defined(MAP_HUGE_SHIFT)
    for (int shift = kSmallestHugePage; shift <= kLargestHugePage; ++shift)
      if (static_cast<unsigned long long>(shift) < 8 * sizeof(size_t))
        Map(size_t{1} << shift, MAP_PRIVATE | MAP_HUGETLB | (shift << MAP_HUGE_SHIFT));
#endif
  }
  ~MemoryProbes() {
    for (int k = 0; k < count; ++k) munmap(probes[k].at, probes[k].length);
  }
  MemoryProbes(const MemoryProbes&) = delete;
  MemoryProbes& operator=(const MemoryProbes&) = delete;
};

}  // namespace

bool IsSystemMemory(const FileIdentity& file, MapsBuffer& buffer) {
  MemoryProbes memory;
  memory.file = file;
  Mapping none;
  FindMapping(
      [](const Mapping& m, const void* context) {
        auto& memory = *static_cast<MemoryProbes*>(const_cast<void*>(context));
        for (int k = 0; k < memory.count; ++k)
          if (m.start == reinterpret_cast<std::uintptr_t>(memory.probes[k].at) && m.file.device == memory.file.device)
            memory.held = true;
        return false;
      },
      &memory, none, buffer);
  return memory.held;
}

bool MarkedRemoved(std::string_view path) {
  return path.size() >= kRemovedMark.size() && path.substr(path.size() - kRemovedMark.size()) == kRemovedMark;
}

std::string_view WithoutRemovedMark(std::string_view path) {
  return MarkedRemoved(path) ? path.substr(0, path.size() - kRemovedMark.size()) : path;
}

bool MemoryName(const Mapping& m, char* out, size_t room) {
  return m.pathWhole && PathAsRead(WithoutRemovedMark(m.path), true, out, room);
}

bool PathAsRead(std::string_view shown, bool decoded, char* out, size_t room) {
  size_t n = 0;
  for (size_t k = 0; k < shown.size(); ++k) {
    if (n + 1 >= room) return false;
    if (decoded && shown.compare(k, 4, "\\012") == 0) {
      out[n++] = '\n';
      k += 3;
    } else {
      out[n++] = shown[k];
    }
  }
  out[n] = '\0';
  return true;
}

int OpenAnyLength(const char* path, int flags) {
  if (std::strlen(path) < PATH_MAX) return open(path, flags);
  const char* leaf = nullptr;
  const int folder = FolderOf(path, leaf);
  if (folder < 0) return -1;
  const int file = openat(folder, leaf, flags);
  const int error = errno;
  close(folder);
  errno = error;
  return file;
}

int StatAnyLength(const char* path, struct stat& status) {
  if (std::strlen(path) < PATH_MAX) return stat(path, &status);
  const char* leaf = nullptr;
  const int folder = FolderOf(path, leaf);
  if (folder < 0) return -1;
  const int result = fstatat(folder, leaf, &status, 0);
  const int error = errno;
  close(folder);
  errno = error;
  return result;
}

bool IdentityClosing(int file, FileIdentity& identity, MapsBuffer& buffer) {
  void* page = mmap(nullptr, 1, PROT_READ, MAP_SHARED, file, 0);
  close(file);
  if (page == MAP_FAILED) return false;
  Mapping m;
  const bool found = MappingAt(reinterpret_cast<std::uintptr_t>(page), m, buffer) == Maps::Found;
  munmap(page, 1);
  if (found) identity = m.file;
  return found && identity.known();
}

bool IdentityAsMapped(const char* path, FileIdentity& identity, MapsBuffer& buffer) {
  const int file = OpenAnyLength(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  return file >= 0 && IdentityClosing(file, identity, buffer);
}

}  // namespace host

#endif
