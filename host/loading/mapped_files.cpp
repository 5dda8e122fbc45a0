#include "host/loading/mapped_files.h"

#if !defined(_WIN32)

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace host {

namespace {

// The lines of a file read through a descriptor into a fixed buffer. A line
// longer than the buffer is given as far as it holds, marked cut, and the
// rest of it is passed over.
class LineReader {
 public:
  explicit LineReader(int file) : file_(file) {}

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
      if (ended_ || to_ - from_ == sizeof buffer_) {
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
  char buffer_[kMapsLine];
  size_t from_ = 0, to_ = 0;
  bool ended_ = false;
  bool skipping_ = false;  // the rest of a line too long for the buffer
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
  m.file.device = major << 32 | minor;
  SkipField(s);
  if (!Decimal(s, m.file.inode)) return false;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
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
                 char (&buffer)[kMapsLine]) {
  const int file = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (file < 0) return Maps::Unreadable;
  LineReader lines(file);
  Maps result = Maps::NotFound;
  bool whole = true;
  for (std::string_view line; lines.Next(line, whole);) {
    Mapping m;
    if (!Parse(line, m) || !test(m, context)) continue;
    std::memcpy(buffer, m.path.data(), m.path.size());
    found = m;
    found.path = {buffer, m.path.size()};
    found.pathWhole = whole;
    result = Maps::Found;
    break;
  }
  close(file);
  return result;
}

Maps MappingAt(unsigned long long address, Mapping& found, char (&buffer)[kMapsLine]) {
  return FindMapping(
      [](const Mapping& m, const void* at) {
        const auto a = *static_cast<const unsigned long long*>(at);
        return a >= m.start && a < m.end;
      },
      &address, found, buffer);
}

bool DecodedPath(std::string_view shown, char* out, size_t room) {
  size_t n = 0;
  for (size_t k = 0; k < shown.size(); ++k) {
    if (n + 1 >= room) return false;
    if (shown.compare(k, 4, "\\012") == 0) {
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

bool MappedIdentity(int file, FileIdentity& identity) {
  void* page = mmap(nullptr, 1, PROT_READ, MAP_SHARED, file, 0);
  if (page == MAP_FAILED) return false;
  char path[kMapsLine];
  Mapping m;
  const bool found = MappingAt(reinterpret_cast<std::uintptr_t>(page), m, path) == Maps::Found;
  munmap(page, 1);
  if (found) identity = m.file;
  return found && identity.known();
}

bool IdentityAsMapped(const char* path, FileIdentity& identity) {
  // Without blocking: the path may name a FIFO by now.
  const int file = OpenAnyLength(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (file < 0) return false;
  const bool known = MappedIdentity(file, identity);
  close(file);
  return known;
}

}  // namespace host

#endif
