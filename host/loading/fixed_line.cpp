#include "host/loading/fixed_line.h"

#if !defined(_WIN32)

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
  char line[kCapacity + 1];
  size_t size = size_;
  std::copy_n(text_, size, line);
  if (cut_) {
    std::copy_n(kCut.data(), kCut.size(), line + size);
    size += kCut.size();
  }
  line[size++] = '\n';
  for (size_t written = 0; written < size;) {
    const ssize_t n = write(STDERR_FILENO, line + written, size - written);
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
}

}  // namespace host

#endif
