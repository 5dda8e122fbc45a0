#include "host/loading/library_file.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "host/loading/image_headers.h"
#include "host/loading/opened_file.h"

#if defined(_WIN32)
#include "runtime/windows_lean.h"
#endif

namespace host {

#if defined(_WIN32)

std::string SystemMessage(unsigned long code) {
  char text[512] = "";
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                           sizeof text, nullptr);
  while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n' || text[n - 1] == ' ')) text[--n] = '\0';
  return n > 0 ? std::string(text, n) : "error " + std::to_string(code);
}

#endif

LibraryFile::LibraryFile(const std::string& name) : name_(name) {
  OpenedFile file(name);
  problem_ = file.problem();
  if (!problem_.empty()) return;
  problem_ = CutShort(file.image());
#if defined(_WIN32)
  // Held open without write or delete sharing, the file named is the file
  // checked until it is closed.
  handle_ = file.Release();
#endif
  if (problem_.empty()) loaderName_ = file.path();
}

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
#endif
  return *this;
}

void LibraryFile::Close() {
#if defined(_WIN32)
  if (handle_ != nullptr) CloseHandle(handle_);
  handle_ = nullptr;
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
