#include "host/loading/fixed_line.h"

#if !defined(_WIN32)

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>

#include "host/utf8.h"

namespace host {

namespace {
constexpr std::string_view kCut = " (cut short)";
// Kept free at the end of the buffer for the mark of a line cut short.
constexpr size_t kReserved = kCut.size();
}  // namespace

FixedLine& FixedLine::Raw(std::string_view text) {
  const size_t room = kCapacity - kReserved - size_;
  if (text.size() > room) cut_ = true;
  const size_t n = std::min(text.size(), room);
  std::copy_n(text.data(), n, text_ + size_);
  size_ += n;
  return *this;
}

FixedLine& FixedLine::Shown(std::string_view text) {
  for (size_t k = 0, taken = 0; k < text.size(); k += taken) {
    if (size_ + kLongestShown > kCapacity - kReserved) {
      cut_ = true;
      break;
    }
    size_ += ShownAt(text, k, text_ + size_, taken);
  }
  return *this;
}

FixedLine& FixedLine::Number(unsigned long long n) {
  char digits[20];
  size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  std::reverse(digits, digits + count);
  return Raw({digits, count});
}

void FixedLine::Say() const {
  // Written from where it lies, never copied: a signal handler that says it
  // may run on a small alternate stack.
  static const char kEnd = '\n';
  iovec parts[3];
  int count = 0;
  parts[count++] = {const_cast<char*>(text_), size_};
  if (cut_) parts[count++] = {const_cast<char*>(kCut.data()), kCut.size()};
  parts[count++] = {const_cast<char*>(&kEnd), 1};
  for (int first = 0; first < count;) {
    const ssize_t n = writev(STDERR_FILENO, parts + first, count - first);
    if (n <= 0) break;
    // Past what was written, which may end inside a part.
    size_t written = static_cast<size_t>(n);
    while (first < count && written >= parts[first].iov_len) written -= parts[first++].iov_len;
    if (first < count) {
      parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + written;
      parts[first].iov_len -= written;
    }
  }
}

}  // namespace host

#endif
