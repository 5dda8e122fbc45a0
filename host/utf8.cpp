#include "host/utf8.h"

#include <algorithm>
#include <iterator>

namespace host {

size_t Utf8Length(std::string_view text, size_t k) {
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

size_t FirstNonUtf8Byte(std::string_view text) {
  for (size_t k = 0; k < text.size();) {
    const size_t n = Utf8Length(text, k);
    if (n == 0) return k + 1;
    k += n;
  }
  return 0;
}

namespace {

struct Run {
  char32_t first, last;
};

// Every character of the general categories Cc, Cf, Zl and Zp, in runs of
// consecutive code points, as the Unicode Character Database 15.1.0 gives
// them (kUnicodeVersion; the host tests compare the table with the build
// machine's database).
constexpr Run kNotShown[] = {
    {0x0000, 0x001F},    // Cc  the C0 controls
    {0x007F, 0x009F},    // Cc  DEL and the C1 controls
    {0x00AD, 0x00AD},    // Cf  soft hyphen
    {0x0600, 0x0605},    // Cf  Arabic number sign .. Arabic number mark above
    {0x061C, 0x061C},    // Cf  Arabic letter mark
    {0x06DD, 0x06DD},    // Cf  Arabic end of ayah
    {0x070F, 0x070F},    // Cf  Syriac abbreviation mark
    {0x0890, 0x0891},    // Cf  Arabic pound and piastre marks above
    {0x08E2, 0x08E2},    // Cf  Arabic disputed end of ayah
    {0x180E, 0x180E},    // Cf  Mongolian vowel separator
    {0x200B, 0x200F},    // Cf  zero width space, non-joiner, joiner; left-to-right and right-to-left marks
    {0x2028, 0x2028},    // Zl  line separator
    {0x2029, 0x2029},    // Zp  paragraph separator
    {0x202A, 0x202E},    // Cf  bidirectional embeddings and overrides
    {0x2060, 0x2064},    // Cf  word joiner .. invisible plus
    {0x2066, 0x206F},    // Cf  bidirectional isolates .. nominal digit shapes
    {0xFEFF, 0xFEFF},    // Cf  zero width no-break space (byte order mark)
    {0xFFF9, 0xFFFB},    // Cf  interlinear annotation anchor, separator, terminator
    {0x110BD, 0x110BD},  // Cf  Kaithi number sign
    {0x110CD, 0x110CD},  // Cf  Kaithi number sign above
    {0x13430, 0x1343F},  // Cf  Egyptian hieroglyph format controls
    {0x1BCA0, 0x1BCA3},  // Cf  shorthand format controls
    {0x1D173, 0x1D17A},  // Cf  musical symbol format controls
    {0xE0001, 0xE0001},  // Cf  language tag
    {0xE0020, 0xE007F},  // Cf  tag space .. cancel tag
};

// The code point of the well-formed sequence of `n` bytes at text[k].
char32_t CodePoint(std::string_view text, size_t k, size_t n) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  if (n == 1) return byte(k);
  char32_t code = byte(k) & (0x7Fu >> n);
  for (size_t i = 1; i < n; ++i) code = (code << 6) | (byte(k + i) & 0x3Fu);
  return code;
}

// `letter` and `digits` hexadecimal digits of `value`, after a backslash.
size_t Escape(char* out, char letter, char32_t value, int digits) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out[0] = '\\';
  out[1] = letter;
  for (int d = 0; d < digits; ++d) out[2 + d] = kHex[(value >> (4 * (digits - 1 - d))) & 0xF];
  return 2 + static_cast<size_t>(digits);
}

}  // namespace

bool NotShown(char32_t code) {
  const Run* after = std::upper_bound(std::begin(kNotShown), std::end(kNotShown), code,
                                      [](char32_t c, const Run& run) { return c < run.first; });
  return after != std::begin(kNotShown) && code <= std::prev(after)->last;
}

size_t ShownAt(std::string_view text, size_t k, char* out, size_t& taken) {
  const size_t n = Utf8Length(text, k);
  taken = n == 0 ? 1 : n;
  if (n == 0) return Escape(out, 'x', static_cast<unsigned char>(text[k]), 2);
  const char32_t code = CodePoint(text, k, n);
  if (code == '\\' || code == '\t' || code == '\n') {
    out[0] = '\\';
    out[1] = code == '\\' ? '\\' : code == '\t' ? 't' : 'n';
    return 2;
  }
  if (!NotShown(code)) {
    std::copy_n(text.data() + k, n, out);
    return n;
  }
  if (code < 0x80) return Escape(out, 'x', code, 2);
  return code <= 0xFFFF ? Escape(out, 'u', code, 4) : Escape(out, 'U', code, 8);
}

}  // namespace host
