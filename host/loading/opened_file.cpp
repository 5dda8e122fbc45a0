/*
 * Opens a path so its bytes can be checked before the loader is handed it, and refuses anything
 * that is not a regular file. A name that already shows something irregular is refused without
 * being opened. Otherwise the file is opened, and the opened handle or descriptor is checked
 * again, since the path may name another file by then. The first failure sets problem_ and stops.
 * size_ stays 0 unless every step succeeds, so image() of a failed file holds no bytes.
 */
#include "host/loading/opened_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#if defined(_WIN32)
#include "host/loading/library_file.h"
#include "runtime/windows_lean.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace host {

namespace {

// Regular files and file_type::unknown both fall to the default phrase.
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

#if !defined(_WIN32)
// A mode none of these tests matches gives unknown, which KindOf words as "something other than a
// file".
std::filesystem::file_type TypeOf(mode_t mode) {
  if (S_ISDIR(mode)) return std::filesystem::file_type::directory;
  if (S_ISFIFO(mode)) return std::filesystem::file_type::fifo;
  if (S_ISCHR(mode)) return std::filesystem::file_type::character;
  if (S_ISBLK(mode)) return std::filesystem::file_type::block;
  if (S_ISSOCK(mode)) return std::filesystem::file_type::socket;
  return std::filesystem::file_type::unknown;
}
#endif

}  // namespace

#if defined(_WIN32)

OpenedFile::OpenedFile(const std::string& path) : descriptor_(nullptr), path_(path) {
  std::error_code ignored;
  const std::filesystem::file_status status = std::filesystem::status(path, ignored);
  // A status that could not be read counts as not existing, so such a path is left to CreateFileA,
  // whose error also tells missing_.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    irregular_ = true;
    problem_ = NotARegularFile(status.type());
    return;
  }
  std::string full = path;
  for (char& c : full)
    if (c == '/') c = '\\';
  char buffer[4096];
  const DWORD n = GetFullPathNameA(full.c_str(), sizeof buffer, buffer, nullptr);
  // A return at or above the buffer's size is the size the full path would need, so it did not
  // fit.
  if (n == 0 || n >= sizeof buffer) {
    problem_ = "it cannot be opened: its full path is too long";
    return;
  }
  path_.assign(buffer, n);
  // Sharing read only: while the handle is open, others may read the file but not write, rename or
  // delete it.
  HANDLE handle = CreateFileA(buffer, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    missing_ = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
    problem_ = "it cannot be opened: " + SystemMessage(code);
    return;
  }
  descriptor_ = handle;
  BY_HANDLE_FILE_INFORMATION info;
  LARGE_INTEGER size;
  // A pipe or character device is not FILE_TYPE_DISK, and a folder carries the directory
  // attribute; either counts as irregular.
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !GetFileSizeEx(handle, &size)) {
    irregular_ = true;
    problem_ = NotARegularFile(std::filesystem::file_type::unknown);
    return;
  }
  size_ = static_cast<FileSize>(size.QuadPart);
}

OpenedFile::~OpenedFile() {
  if (descriptor_ != nullptr) CloseHandle(static_cast<HANDLE>(descriptor_));
}

Descriptor OpenedFile::Release() {
  const Descriptor d = descriptor_;
  descriptor_ = nullptr;
  return d;
}

#else

OpenedFile::OpenedFile(const std::string& path) : descriptor_(-1), path_(path) {
  struct stat named;
  // A failed stat falls through to open, whose errno then gives the reason.
  if (stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
    problem_ = NotARegularFile(TypeOf(named.st_mode));
    return;
  }
  // O_NONBLOCK keeps open from blocking if the path became a FIFO after the stat.
  descriptor_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor_ < 0) {
    problem_ = std::string("it cannot be opened: ") + std::strerror(errno);
    return;
  }
  struct stat opened;
  // From here on descriptor_ stays set after a failure, and the destructor closes it.
  if (fstat(descriptor_, &opened) != 0) {
    problem_ = std::string("it cannot be read: ") + std::strerror(errno);
    return;
  }
  if (!S_ISREG(opened.st_mode)) {
    problem_ = NotARegularFile(TypeOf(opened.st_mode));
    return;
  }
  size_ = static_cast<FileSize>(opened.st_size);
}

OpenedFile::~OpenedFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

#endif

}  // namespace host
