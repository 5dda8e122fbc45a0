#include "host/utf8.h"

namespace host {

size_t Utf8Length(const std::string& text, size_t k) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char c = byte(k);
  if (c < 0x80) return 1;
  size_t n = 0;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  }
  if (n == 0 || k + n > text.size()) return 0;
  if (byte(k + 1) < low || byte(k + 1) > high) return 0;
  for (size_t i = 2; i < n; ++i)
    if ((byte(k + i) & 0xC0) != 0x80) return 0;
  return n;
}

size_t FirstNonUtf8Byte(const std::string& text) {
  for (size_t k = 0; k < text.size();) {
    const size_t n = Utf8Length(text, k);
    if (n == 0) return k + 1;
    k += n;
  }
  return 0;
}

unsigned ActedOnAt(const std::string& text, size_t k, size_t n) {
  if (n < 2) return 0;
  unsigned code = static_cast<unsigned char>(text[k]) & (0x7Fu >> n);
  for (size_t i = 1; i < n; ++i) code = (code << 6) | (static_cast<unsigned char>(text[k + i]) & 0x3Fu);
  const bool acted = (code >= 0x80 && code <= 0x9F) || (code >= 0x200B && code <= 0x200F) ||
                     code == 0x2028 || code == 0x2029 || (code >= 0x202A && code <= 0x202E) ||
                     (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
  return acted ? code : 0;
}

}  // namespace host
