// A line said while the process may hold the allocator's or the loader's
// lock: in a signal handler, or on a thread that watches one that may be
// stuck holding them. It is built in a fixed buffer and written from there
// with writev(2), so it takes no memory, no lock and little stack. Linux
// only.
#pragma once

#include <cstddef>
#include <string_view>

namespace host {

class FixedLine {
 public:
  // Room for a message that names two paths of PATH_MAX bytes, each shown
  // escaped; anything past it is left out and the line says so.
  static constexpr size_t kCapacity = 24576;

  FixedLine& Raw(std::string_view text);
  // Shown escaped, as every message shows a text the user or the system
  // gave (host::ShownAt).
  FixedLine& Shown(std::string_view text);
  FixedLine& Number(unsigned long long n);
  std::string_view text() const { return {text_, size_}; }
  // Writes the line and a line end to standard error, whole as far as
  // write(2) takes it.
  void Say() const;

 private:
  char text_[kCapacity];
  size_t size_ = 0;
  bool cut_ = false;
};

}  // namespace host
