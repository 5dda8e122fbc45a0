// A file opened to be looked at before the loader opens it.
#pragma once

#include <string>

#include "host/loading/image_headers.h"

namespace host {

// Something other than a regular file is refused unopened: the loader
// blocks on a FIFO, and a device may act on being opened. What was opened is
// looked at again, as the path may name another file by then. On Windows it
// is held without write or delete sharing while it is open.
class OpenedFile {
 public:
  explicit OpenedFile(const std::string& path);
  ~OpenedFile();
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

#if defined(_WIN32)
  // Whether nothing is there: no such file, or a folder of its path that is
  // none.
  bool missing() const { return missing_; }
  // Whether something other than a regular file is there.
  bool irregular() const { return irregular_; }
#endif
  // Why it cannot be looked at, or "": it cannot be opened or read, or it is
  // not a regular file ("it is a FIFO, not a regular file").
  const std::string& problem() const { return problem_; }
  Image image() const { return Image(descriptor_, size_); }
  // The path it was opened by: as given, or on Windows its full path.
  const std::string& path() const { return path_; }
#if defined(_WIN32)
  // Hands the descriptor over to the caller, who closes it.
  Descriptor Release();
#endif

 private:
  Descriptor descriptor_;
  FileSize size_ = 0;
#if defined(_WIN32)
  bool missing_ = false, irregular_ = false;
#endif
  std::string path_, problem_;
};

}  // namespace host
