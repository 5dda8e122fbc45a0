#include "host/library_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#if defined(_WIN32)
#include "runtime/windows_lean.h"
#else
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace host {

namespace {

using Size = std::uint64_t;

#if defined(_WIN32)
using Descriptor = HANDLE;
#else
using Descriptor = int;
#endif

// a + b, held at the largest size rather than wrapping: an extent past the
// end of any file.
Size Sum(Size a, Size b) { return a > std::numeric_limits<Size>::max() - b ? std::numeric_limits<Size>::max() : a + b; }

// An opened file's bytes, read as the headers' fields: unsigned numbers in
// the image's byte order.
class Image {
 public:
  Image(Descriptor file, Size size) : file_(file), size_(size) {}
  // Whether `length` bytes at `offset` lie within the file.
  bool Holds(Size offset, Size length) const { return offset <= size_ && length <= size_ - offset; }
  // The number of `width` bytes (at most 8) at `offset`, which Holds.
  Size Number(Size offset, int width) const {
    unsigned char bytes[8] = {};
#if defined(_WIN32)
    OVERLAPPED at = {};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD read = 0;
    if (!ReadFile(file_, bytes, static_cast<DWORD>(width), &read, &at) || read != static_cast<DWORD>(width)) return 0;
#else
    if (pread(file_, bytes, static_cast<size_t>(width), static_cast<off_t>(offset)) != width) return 0;
#endif
    Size n = 0;
    for (int k = 0; k < width; ++k) n |= Size{bytes[bigEndian ? width - 1 - k : k]} << (8 * k);
    return n;
  }
  // The text at `offset` up to its NUL, within the file.
  std::string Text(Size offset) const {
    std::string text;
    for (Size k = offset; Holds(k, 1) && text.size() < 4096; ++k) {
      const char c = static_cast<char>(Number(k, 1));
      if (c == '\0') break;
      text += c;
    }
    return text;
  }
  Size size() const { return size_; }
  bool bigEndian = false;

 private:
  Descriptor file_;
  Size size_;
};

// The fields of an ELF image's header that place its program headers, read
// in the image's class and byte order.
struct ElfHeader {
  bool wide;  // a 64-bit image
  int word;   // the width of its addresses and offsets
  Size size;  // the header's own
  Size tableAt, entrySize, entries;
};

// `f`'s ELF header, with `f` set to its byte order; none for a class it does
// not know. Fields past the end of the file read 0.
std::optional<ElfHeader> ReadElfHeader(Image& f) {
  const Size elfClass = f.Number(4, 1);
  if (elfClass != 1 && elfClass != 2) return std::nullopt;
  f.bigEndian = f.Number(5, 1) == 2;
  const bool wide = elfClass == 2;
  const int word = wide ? 8 : 4;
  return ElfHeader{wide, word, Size{wide ? 64u : 52u}, f.Number(wide ? 32 : 28, word), f.Number(wide ? 54 : 42, 2),
                   f.Number(wide ? 56 : 44, 2)};
}

// Program header k: its type, where its bytes lie in the file, its address
// and how many bytes of it the file holds.
struct ElfSegment {
  Size type, offset, address, bytes;
};

ElfSegment SegmentAt(const Image& f, const ElfHeader& h, Size k) {
  const Size at = h.tableAt + k * h.entrySize;
  return {f.Number(at, 4), f.Number(at + (h.wide ? 8 : 4), h.word), f.Number(at + (h.wide ? 16 : 8), h.word),
          f.Number(at + (h.wide ? 32 : 16), h.word)};
}

constexpr Size kElfLoad = 1;

// Where what an ELF image's headers declare ends, as far as its tables lie
// within the file: the ELF header, the program headers (their number in the
// first section header when it does not fit the ELF header's field) and the
// file bytes of each loaded segment, which the loader maps. 0 for a class it
// does not know, left to the loader.
Size ElfEnd(Image& f) {
  constexpr Size kIdent = 16, kManyHeaders = 0xffff;
  if (!f.Holds(0, kIdent)) return kIdent;
  std::optional<ElfHeader> h = ReadElfHeader(f);
  if (!h) return 0;
  if (!f.Holds(0, h->size)) return h->size;
  if (h->entries == kManyHeaders) {
    const Size sections = f.Number(h->wide ? 40 : 32, h->word), info = h->wide ? 44 : 28;
    if (!f.Holds(sections, info + 4)) return Sum(sections, info + 4);
    h->entries = f.Number(sections + info, 4);
  }
  // Entries too small for their fields are no layout the loader takes.
  if (h->entries == 0 || h->entrySize < (h->wide ? 56u : 32u)) return h->size;
  const Size table = h->entrySize * h->entries;
  if (!f.Holds(h->tableAt, table)) return Sum(h->tableAt, table);
  Size end = std::max(h->size, h->tableAt + table);
  for (Size k = 0; k < h->entries; ++k) {
    const ElfSegment s = SegmentAt(f, *h, k);
    if (s.type == kElfLoad) end = std::max(end, Sum(s.offset, s.bytes));
  }
  return end;
}

// The same for a PE image: the DOS header, the NT headers it points to, the
// section table and each section's raw data. 0 for a DOS program without
// NT headers, left to the loader.
Size PeEnd(Image& f) {
  constexpr Size kDosHeader = 64, kSignature = 0x00004550;  // "PE\0\0"
  constexpr Size kNtHeaders = 24, kSectionHeader = 40;
  if (!f.Holds(0, kDosHeader)) return kDosHeader;
  const Size nt = f.Number(0x3C, 4);
  if (!f.Holds(nt, 4)) return Sum(nt, 4);
  if (f.Number(nt, 4) != kSignature) return 0;
  if (!f.Holds(nt, kNtHeaders)) return nt + kNtHeaders;
  const Size sections = f.Number(nt + 6, 2), optional = f.Number(nt + 20, 2);
  const Size tableAt = nt + kNtHeaders + optional, table = sections * kSectionHeader;
  if (!f.Holds(tableAt, table)) return tableAt + table;
  Size end = tableAt + table;
  for (Size k = 0; k < sections; ++k) {
    const Size at = tableAt + k * kSectionHeader;
    const Size bytes = f.Number(at + 16, 4), offset = f.Number(at + 20, 4);
    if (bytes != 0) end = std::max(end, offset + bytes);
  }
  return end;
}

std::string KindOf(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::directory: return "a directory";
    case std::filesystem::file_type::fifo: return "a FIFO";
    case std::filesystem::file_type::character: return "a character device";
    case std::filesystem::file_type::block: return "a block device";
    case std::filesystem::file_type::socket: return "a socket";
    default: return "something other than a file";
  }
}

std::string NotARegularFile(std::filesystem::file_type type) {
  return "it is " + KindOf(type) + ", not a regular file";
}

// Why the opened file's bytes are no image the loader may map, or "".
std::string ImageProblem(Image f) {
  Size end = 0;
  if (f.Holds(0, 4) && f.Number(0, 4) == 0x464C457F)  // "\x7F" "ELF"
    end = ElfEnd(f);
  else if (f.Holds(0, 2) && f.Number(0, 2) == 0x5A4D)  // "MZ"
    end = PeEnd(f);
  if (end <= f.size()) return "";
  return "the file is cut short: it holds " + std::to_string(f.size()) + " bytes, its headers declare " +
         std::to_string(end);
}

#if defined(_WIN32)

// A library is loaded by its full path, with its own folder searched for the
// DLLs it imports.
std::string FullPath(std::string file) {
  for (char& c : file)
    if (c == '/') c = '\\';
  char full[4096];
  DWORD n = GetFullPathNameA(file.c_str(), sizeof full, full, nullptr);
  return n == 0 || n >= sizeof full ? "" : std::string(full, n);
}

#else

#ifndef MFD_EXEC
#define MFD_EXEC 0x0010U  // kernels from 6.3 on; older ones refuse it
#endif

std::filesystem::file_type TypeOf(mode_t mode) {
  if (S_ISDIR(mode)) return std::filesystem::file_type::directory;
  if (S_ISFIFO(mode)) return std::filesystem::file_type::fifo;
  if (S_ISCHR(mode)) return std::filesystem::file_type::character;
  if (S_ISBLK(mode)) return std::filesystem::file_type::block;
  if (S_ISSOCK(mode)) return std::filesystem::file_type::socket;
  return std::filesystem::file_type::unknown;
}

// Whether the process has loaded the file already (under any name).
bool Loaded(const struct stat& file) {
  struct Search {
    dev_t device;
    ino_t inode;
    bool found;
  } search{file.st_dev, file.st_ino, false};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto& s = *static_cast<Search*>(data);
        struct stat object;
        s.found = info->dlpi_name != nullptr && info->dlpi_name[0] != '\0' && stat(info->dlpi_name, &object) == 0 &&
                  object.st_dev == s.device && object.st_ino == s.inode;
        return s.found ? 1 : 0;
      },
      &search);
  return search.found;
}

// What an ELF image's dynamic section tells the loader to look for: the
// libraries it needs and its run path (DT_RUNPATH, or DT_RPATH without one).
struct Needs {
  std::vector<std::string> libraries;
  std::string runPath;
  bool runPathAfterEnvironment = false;  // a DT_RUNPATH: LD_LIBRARY_PATH is searched first
};

Needs NeedsOf(Image f) {
  constexpr Size kDynamic = 2, kNeeded = 1, kStrings = 5, kRpath = 15, kRunpath = 29;
  if (!f.Holds(0, 64) || f.Number(0, 4) != 0x464C457F) return {};
  const std::optional<ElfHeader> h = ReadElfHeader(f);
  if (!h) return {};
  const int word = h->word;
  std::vector<ElfSegment> loads;
  ElfSegment dynamic{0, 0, 0, 0};
  for (Size k = 0; k < h->entries && h->entries != 0xffff; ++k) {
    const ElfSegment s = SegmentAt(f, *h, k);
    if (s.type == kElfLoad) loads.push_back(s);
    if (s.type == kDynamic) dynamic = s;
  }
  std::vector<Size> needed;
  Size strings = 0, rpath = 0, runpath = 0;
  bool hasRpath = false, hasRunpath = false;
  for (Size at = dynamic.offset; at < dynamic.offset + dynamic.bytes && f.Holds(at, 2 * word); at += 2 * word) {
    const Size tag = f.Number(at, word), value = f.Number(at + word, word);
    if (tag == 0) break;
    if (tag == kNeeded) needed.push_back(value);
    if (tag == kStrings) strings = value;
    if (tag == kRpath) rpath = value, hasRpath = true;
    if (tag == kRunpath) runpath = value, hasRunpath = true;
  }
  for (const ElfSegment& s : loads)  // the string table's address, as a file offset
    if (strings >= s.address && strings < s.address + s.bytes) {
      strings = strings - s.address + s.offset;
      break;
    }
  Needs needs;
  for (Size n : needed) needs.libraries.push_back(f.Text(strings + n));
  needs.runPath = hasRunpath ? f.Text(strings + runpath) : hasRpath ? f.Text(strings + rpath) : "";
  needs.runPathAfterEnvironment = hasRunpath;
  return needs;
}

// The libraries an ELF image needs that the loader would find through
// $ORIGIN in its run path, in the folder of `file` as named: for each one
// not loaded already, the first file of its name along the folders the
// loader searches, where that folder's entry names $ORIGIN.
std::vector<std::string> OriginLibraries(const Image& f, const std::string& file) {
  const Needs needs = NeedsOf(f);
  if (needs.runPath.find("$ORIGIN") == std::string::npos && needs.runPath.find("${ORIGIN}") == std::string::npos)
    return {};
  struct Place {
    std::string folder;
    bool fromOrigin;
  };
  std::vector<Place> places;
  std::error_code ignored;
  const std::string origin = std::filesystem::absolute(file, ignored).parent_path().string();
  const auto add = [&](const std::string& list, bool expand) {
    for (size_t from = 0; from <= list.size();) {
      const size_t to = std::min(list.find(':', from), list.size());
      Place place{list.substr(from, to - from), false};
      for (const char* token : {"${ORIGIN}", "$ORIGIN"})
        for (size_t at = 0; expand && (at = place.folder.find(token, at)) != std::string::npos; at += origin.size()) {
          place.folder.replace(at, std::strlen(token), origin);
          place.fromOrigin = true;
        }
      places.push_back(place);
      from = to + 1;
    }
  };
  const char* environment = std::getenv("LD_LIBRARY_PATH");
  if (needs.runPathAfterEnvironment && environment != nullptr) add(environment, false);
  add(needs.runPath, true);
  std::vector<std::string> found;
  for (const std::string& name : needs.libraries) {
    if (name.empty() || name.find('/') != std::string::npos) continue;
    if (void* loaded = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
      dlclose(loaded);
      continue;
    }
    for (const Place& place : places) {
      const std::string candidate = place.folder + "/" + name;
      if (!std::filesystem::exists(candidate, ignored)) continue;
      if (place.fromOrigin) found.push_back(candidate);
      break;
    }
  }
  return found;
}

// The file's bytes from its start to its end; false when a read fails.
bool ReadAll(int fd, std::vector<char>& bytes) {
  constexpr size_t kChunk = 1 << 16;
  bytes.clear();
  for (;;) {
    const size_t at = bytes.size();
    bytes.resize(at + kChunk);
    const ssize_t n = pread(fd, bytes.data() + at, kChunk, static_cast<off_t>(at));
    bytes.resize(at + static_cast<size_t>(std::max<ssize_t>(n, 0)));
    if (n <= 0) return n == 0;
  }
}

// A copy of the file's bytes in memory, sealed against any change; -1 with
// `problem` saying why the file cannot be copied, or with no problem where
// the system makes no such copy (memfd_create missing or refused). A read
// that meets a write can give bytes the file never held at any one moment
// (a page half old, half new), which its headers need not show: the file is
// read until two reads in a row agree. A file that is being written in
// place holds no whole library while it is: what is copied then is the file
// as it stood, to be refused or to fail as any broken library does.
int SealedCopy(int fd, const std::string& name, std::string& problem) {
  std::vector<char> bytes, again;
  const auto unreadable = [&] {
    problem = std::string("it cannot be read: ") + std::strerror(errno);
    return -1;
  };
  if (!ReadAll(fd, bytes)) return unreadable();
  for (int reads = 2;; ++reads) {
    if (!ReadAll(fd, again)) return unreadable();
    if (again == bytes) break;
    if (reads == 4) {
      problem = "it kept changing while it was read (is it being written?)";
      return -1;
    }
    bytes.swap(again);
  }
  const std::string shown = std::filesystem::path(name).filename().string().substr(0, 200);
  int copy = memfd_create(shown.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING | MFD_EXEC);
  if (copy < 0 && errno == EINVAL) copy = memfd_create(shown.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (copy < 0) return -1;
  for (size_t written = 0; written < bytes.size();) {
    const ssize_t n = write(copy, bytes.data() + written, bytes.size() - written);
    if (n <= 0) {
      close(copy);
      return -1;
    }
    written += static_cast<size_t>(n);
  }
  if (fcntl(copy, F_ADD_SEALS, F_SEAL_SEAL | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE) != 0) {
    close(copy);
    return -1;
  }
  return copy;
}

#endif

}  // namespace

#if defined(_WIN32)

std::string SystemMessage(unsigned long code) {
  char text[512] = "";
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                           sizeof text, nullptr);
  while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n' || text[n - 1] == ' ')) text[--n] = '\0';
  return n > 0 ? std::string(text, n) : "error " + std::to_string(code);
}

#endif

// Something other than a regular file is refused unopened: a device may act
// on being opened. What was opened is looked at again, as the path may name
// another file by then.
LibraryFile::LibraryFile(const std::string& name) : name_(name) {
  std::error_code ignored;
  const std::filesystem::file_status status = std::filesystem::status(name, ignored);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    problem_ = NotARegularFile(status.type());
    return;
  }
#if defined(_WIN32)
  const std::string full = FullPath(name);
  handle_ = full.empty() ? INVALID_HANDLE_VALUE
                         : CreateFileA(full.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle_ == INVALID_HANDLE_VALUE) {
    handle_ = nullptr;
    problem_ = "it cannot be opened: " + (full.empty() ? std::string("its full path is too long")
                                                       : SystemMessage(GetLastError()));
    return;
  }
  BY_HANDLE_FILE_INFORMATION info;
  LARGE_INTEGER size;
  if (GetFileType(handle_) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle_, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !GetFileSizeEx(handle_, &size)) {
    problem_ = NotARegularFile(std::filesystem::file_type::unknown);
    return;
  }
  problem_ = ImageProblem(Image(handle_, static_cast<Size>(size.QuadPart)));
  loaderName_ = full;
#else
  fd_ = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd_ < 0) {
    problem_ = std::string("it cannot be opened: ") + std::strerror(errno);
    return;
  }
  struct stat opened;
  if (fstat(fd_, &opened) != 0) {
    problem_ = std::string("it cannot be read: ") + std::strerror(errno);
    return;
  }
  if (!S_ISREG(opened.st_mode)) {
    problem_ = NotARegularFile(TypeOf(opened.st_mode));
    return;
  }
  // Where the system makes no copy, the opened file itself: it may still be
  // cut in place, but what the path names is no longer read.
  if (!Loaded(opened)) {
    const int copy = SealedCopy(fd_, name, problem_);
    if (!problem_.empty()) return;
    if (copy >= 0) {
      close(fd_);
      fd_ = copy;
    }
  }
  struct stat checked;
  if (fstat(fd_, &checked) != 0) {
    problem_ = std::string("it cannot be read: ") + std::strerror(errno);
    return;
  }
  problem_ = ImageProblem(Image(fd_, static_cast<Size>(checked.st_size)));
  loaderName_ = "/proc/self/fd/" + std::to_string(fd_);
  if (problem_.empty()) besideFiles_ = OriginLibraries(Image(fd_, static_cast<Size>(checked.st_size)), name);
#endif
}

LibraryFile::~LibraryFile() { Close(); }

LibraryFile::LibraryFile(LibraryFile&& other) noexcept { *this = std::move(other); }

LibraryFile& LibraryFile::operator=(LibraryFile&& other) noexcept {
  if (this == &other) return *this;
  Close();
  name_ = std::move(other.name_);
  problem_ = std::move(other.problem_);
  loaderName_ = std::move(other.loaderName_);
  besideFiles_ = std::move(other.besideFiles_);
#if defined(_WIN32)
  handle_ = std::exchange(other.handle_, nullptr);
#else
  fd_ = std::exchange(other.fd_, -1);
#endif
  return *this;
}

void LibraryFile::Keep() {
#if defined(_WIN32)
  handle_ = nullptr;
#else
  fd_ = -1;
#endif
}

void LibraryFile::Close() {
#if defined(_WIN32)
  if (handle_ != nullptr) CloseHandle(handle_);
  handle_ = nullptr;
#else
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
#endif
}

std::string LibraryFileToOpen(const std::string& path, std::string& problem) {
#if defined(_WIN32)
  const bool bare = path.find_first_of("/\\:") == std::string::npos;
#else
  const bool bare = path.find('/') == std::string::npos;
#endif
  // A path the system cannot look through (a folder it may not read) is the
  // loading's to refuse, with the system's reason.
  std::error_code ignored;
  if (std::filesystem::status(path, ignored).type() != std::filesystem::file_type::not_found)
    return bare ? "./" + path : path;
  problem = bare ? "the current folder holds no file " + path +
                       ", and a name without a folder is not looked for elsewhere; give the library's path (./" +
                       path + ", or its folder and name)"
                 : std::string("no such file");
  return "";
}

}  // namespace host
