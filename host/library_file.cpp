#include "host/library_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "host/image_headers.h"
#include "host/library_needs.h"
#include "host/opened_file.h"

#if defined(_WIN32)
#include "runtime/windows_lean.h"
#else
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace host {

namespace {

#if !defined(_WIN32)

#ifndef MFD_EXEC
#define MFD_EXEC 0x0010U  // kernels from 6.3 on; older ones refuse it
#endif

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

// A copy of the file's first `size` bytes in memory, sealed against any
// change, which the kernel reads into it once; -1 with `problem` saying why
// the file cannot be read, or with no problem where the system makes no
// such copy (memfd_create missing or refused, or a copy into it refused).
int SealedCopy(int fd, off_t size, const std::string& name, std::string& problem) {
  const std::string shown = std::filesystem::path(name).filename().string().substr(0, 200);
  int copy = memfd_create(shown.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING | MFD_EXEC);
  if (copy < 0 && errno == EINVAL) copy = memfd_create(shown.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (copy < 0) return -1;
  const auto refuse = [&](std::string why) {
    problem = std::move(why);
    close(copy);
    return -1;
  };
  for (off_t at = 0; at < size;) {
    const ssize_t n = sendfile(copy, fd, &at, static_cast<size_t>(size - at));
    if (n == 0) break;
    if (n < 0 && (errno == EINVAL || errno == ENOSYS) && at == 0) return refuse("");
    if (n < 0) return refuse(std::string("it cannot be read: ") + std::strerror(errno));
  }
  if (fcntl(copy, F_ADD_SEALS, F_SEAL_SEAL | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE) != 0) return refuse("");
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

// Held open without write or delete sharing, the file named is the file
// checked until it is closed: the loader is given its full path.
LibraryFile::LibraryFile(const std::string& name) : name_(name) {
  OpenedFile file(name);
  problem_ = file.problem();
  if (!problem_.empty()) return;
  const Image image = file.image();
  handle_ = file.Release();
  problem_ = CutShort(image);
  if (problem_.empty()) problem_ = NeededLibraryProblem(image, name);
  if (problem_.empty()) loaderName_ = file.path();
}



#else

LibraryFile::LibraryFile(const std::string& name) : name_(name) {
  OpenedFile file(name);
  problem_ = file.problem();
  if (!problem_.empty()) return;
  const Image image = file.image();
  fd_ = file.Release();
  struct stat opened;
  if (fstat(fd_, &opened) != 0) {
    problem_ = std::string("it cannot be read: ") + std::strerror(errno);
    return;
  }
  checked_ = IdentityOf(opened);
  problem_ = CutShort(image);
  if (!problem_.empty()) return;
  // A file the process holds is found by the loader, through its descriptor,
  // as the object it holds; one that is no library of this system's, the
  // loader refuses from its header. Neither is read.
  if (Loaded(opened) || FitOf(image) != ElfFit::Library) {
    loaderName_ = "/proc/self/fd/" + std::to_string(fd_);
    return;
  }
  problem_ = NeededLibraryProblem(image, name);
  if (!problem_.empty()) return;
  byPath_ = true;
  if (FindsLibrariesInItsOwnFolder(image)) return;
  // Where the system makes no copy, the opened file itself: it may still be
  // cut in place, but what the path names is no longer read.
  const int copy = SealedCopy(fd_, opened.st_size, name, problem_);
  if (!problem_.empty()) return;
  // A file written meanwhile (its size or modification time moved) is
  // refused: what was copied then need not be the file at any one moment.
  struct stat after;
  if (copy >= 0 && (fstat(fd_, &after) != 0 || IdentityOf(after) != checked_)) {
    close(copy);
    problem_ = "it changed while it was read (is it being written?)";
    return;
  }
  if (copy >= 0) {
    close(fd_);
    fd_ = copy;
  }
  loaderName_ = "/proc/self/fd/" + std::to_string(fd_);
}

LibraryFile::Identity LibraryFile::IdentityOf(const struct stat& file) {
  return {static_cast<unsigned long long>(file.st_dev), static_cast<unsigned long long>(file.st_ino),
          static_cast<unsigned long long>(file.st_size), static_cast<long long>(file.st_mtim.tv_sec),
          static_cast<long long>(file.st_mtim.tv_nsec)};
}

std::string LibraryFile::PathIfUnchanged(std::string& problem) const {
  struct stat now;
  if (stat(name_.c_str(), &now) != 0) {
    problem = std::string("it was checked, and then its path named no file: ") + std::strerror(errno);
    return "";
  }
  if (IdentityOf(now) != checked_) {
    problem = "it was replaced or written after it was checked: its path names another file now";
    return "";
  }
  return name_;
}

bool LibraryFile::IsCheckedFile(unsigned long long device, unsigned long long file) const {
  return device == checked_.device && file == checked_.file;
}

#endif

LibraryFile::~LibraryFile() { Close(); }

LibraryFile::LibraryFile(LibraryFile&& other) noexcept { *this = std::move(other); }

LibraryFile& LibraryFile::operator=(LibraryFile&& other) noexcept {
  if (this == &other) return *this;
  Close();
  name_ = std::move(other.name_);
  problem_ = std::move(other.problem_);
  loaderName_ = std::move(other.loaderName_);
#if defined(_WIN32)
  handle_ = std::exchange(other.handle_, nullptr);
#else
  byPath_ = other.byPath_;
  fd_ = std::exchange(other.fd_, -1);
  checked_ = other.checked_;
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

namespace {

// Whether the system takes no file of a name so long. Linux says so itself;
// on Windows the calls that open and load a file by its path take at most
// MAX_PATH - 1 characters of its full path, and NTFS parts of at most 255.
bool TooLongToNameAFile(const std::string& path, const std::error_code& error) {
  if (error == std::errc::filename_too_long) return true;
#if defined(_WIN32)
  char full[4096];
  const DWORD n = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  if (n == 0 || n >= MAX_PATH) return true;
  for (size_t from = 0; from < n;) {
    const size_t to = std::min<size_t>(std::string_view(full, n).find_first_of("\\/", from), n);
    if (to - from > 255) return true;
    from = to + 1;
  }
#endif
  return false;
}

}  // namespace

// A name that cannot name a file (too long, a loop of links) names none, as
// does a link to nothing: each is told apart, for the user to mend the
// right thing.
std::string LibraryFileToOpen(const std::string& path, std::string& problem) {
  namespace fs = std::filesystem;
#if defined(_WIN32)
  const bool bare = path.find_first_of("/\\:") == std::string::npos;
#else
  const bool bare = path.find('/') == std::string::npos;
#endif
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (TooLongToNameAFile(path, error)) {
    problem = "no such file: the name is too long to name one";
    return "";
  }
  if (error == std::errc::too_many_symbolic_link_levels) {
    problem = "no such file: its symbolic links lead round in a loop";
    return "";
  }
  // A path the system cannot look through (a folder it may not read) is the
  // loading's to refuse, with the system's reason.
  if (status.type() != fs::file_type::not_found) return bare ? "./" + path : path;
  std::error_code ignored;
  if (fs::is_symlink(fs::symlink_status(path, ignored))) {
    problem = "a symbolic link to " + fs::read_symlink(path, ignored).string() + ", which is not there";
    return "";
  }
  problem = bare ? "the current folder holds no file " + path +
                       ", and a name without a folder is not looked for elsewhere; give the library's path (./" +
                       path + ", or its folder and name)"
                 : std::string("no such file");
  return "";
}

}  // namespace host
