// The numbers of /proc's text, read off the front of a line: the maps'
// hexadecimal addresses, devices and offsets and decimal inodes, and a
// thread's record of its system call ("0x"-led hexadecimal arguments). Read
// in place, without memory or a lock, so a signal handler may use them.
// Linux only.
#pragma once

#include <cstddef>
#include <string_view>

namespace host {

// The digits at the front of `s` in `base` (10 or 16, lower case, after an
// optional "0x" in base 16), taken off it; false where there are none.
inline bool TakeNumber(std::string_view& s, unsigned long long& n, unsigned base) {
  if (base == 16 && s.size() > 2 && s[0] == '0' && s[1] == 'x') s.remove_prefix(2);
  size_t k = 0;
  n = 0;
  for (; k < s.size(); ++k) {
    const char c = s[k];
    const int digit = c >= '0' && c <= '9' ? c - '0' : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) break;
    n = n * base + static_cast<unsigned>(digit);
  }
  s.remove_prefix(k);
  return k > 0;
}

inline bool TakeHex(std::string_view& s, unsigned long long& n) { return TakeNumber(s, n, 16); }
inline bool TakeDecimal(std::string_view& s, unsigned long long& n) { return TakeNumber(s, n, 10); }

inline void SkipBlanks(std::string_view& s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
}

// Past the field at the front and the blanks after it.
inline void SkipField(std::string_view& s) {
  while (!s.empty() && s.front() != ' ') s.remove_prefix(1);
  SkipBlanks(s);
}

}  // namespace host
