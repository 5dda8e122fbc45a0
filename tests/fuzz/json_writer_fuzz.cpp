// The JSON writer and the human report's escaping, on arbitrary bytes: the
// JSON is valid, and the shown text reads back as the text it shows.
#include <sstream>
#include <string>
#include <vector>

#include "host/report.h"
#include "host/utf8.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Decodes one code point at text[k], advancing k; -1 for anything that is
// not well-formed UTF-8. Written from the code point ranges, not from the
// writer's lead-byte table.
long Decode(const std::string& text, size_t& k) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char c = byte(k);
  size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || k + n > text.size()) return -1;
  long cp = n == 1 ? c : c & (0x7F >> n);
  for (size_t i = 1; i < n; ++i) {
    if ((byte(k + i) & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (byte(k + i) & 0x3F);
  }
  static const long kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  k += n;
  return cp;
}

bool WellFormed(const std::string& text) {
  for (size_t k = 0; k < text.size();)
    if (Decode(text, k) < 0) return false;
  return true;
}

std::string Encode(long cp) {
  const auto byte = [](long bits) { return static_cast<char>(bits); };
  if (cp < 0x80) return std::string(1, byte(cp));
  if (cp < 0x800) return {byte(0xC0 | (cp >> 6)), byte(0x80 | (cp & 0x3F))};
  if (cp < 0x10000) return {byte(0xE0 | (cp >> 12)), byte(0x80 | ((cp >> 6) & 0x3F)), byte(0x80 | (cp & 0x3F))};
  return {byte(0xF0 | (cp >> 18)), byte(0x80 | ((cp >> 12) & 0x3F)), byte(0x80 | ((cp >> 6) & 0x3F)),
          byte(0x80 | (cp & 0x3F))};
}

// The value of `digits` hexadecimal digits (upper case) at s[k], or -1.
long Hex(const std::string& s, size_t k, size_t digits) {
  if (k + digits > s.size()) return -1;
  long value = 0;
  for (size_t i = 0; i < digits; ++i) {
    const size_t d = std::string("0123456789ABCDEF").find(s[k + i]);
    if (d == std::string::npos) return -1;
    value = value * 16 + static_cast<long>(d);
  }
  return value;
}

// The text a shown text stands for, each escape read back as the bytes it
// stands for, with the places of the bytes shown as stray ones; false on a
// form the human report never writes: a character of Cc, Cf, Zl or Zp
// (NotShown) standing as it is, one escaped that need not be, or
// an escape that is not one of \\, \t, \n, \xNN, \uNNNN (up to U+FFFF)
// and \UNNNNNNNN (above).
bool ReadBack(const std::string& shown, std::string& text, std::vector<size_t>& stray) {
  for (size_t k = 0; k < shown.size();) {
    if (shown[k] != '\\') {
      const size_t at = k;
      const long cp = Decode(shown, k);
      if (cp < 0 || host::NotShown(static_cast<char32_t>(cp))) return false;
      text.append(shown, at, k - at);
      continue;
    }
    if (k + 1 >= shown.size()) return false;
    const char letter = shown[k + 1];
    k += 2;
    if (letter == '\\' || letter == 't' || letter == 'n') {
      text += letter == '\\' ? '\\' : letter == 't' ? '\t' : '\n';
      continue;
    }
    const size_t digits = letter == 'x' ? 2 : letter == 'u' ? 4 : letter == 'U' ? 8 : 0;
    const long value = digits == 0 ? -1 : Hex(shown, k, digits);
    if (value < 0) return false;
    k += digits;
    if (letter == 'x') {
      // A control below U+0080 other than the two named, or a stray byte.
      if (value < 0x80 && (!host::NotShown(static_cast<char32_t>(value)) || value == '\t' || value == '\n'))
        return false;
      if (value >= 0x80) stray.push_back(text.size());
      text += static_cast<char>(value);
      continue;
    }
    const bool wide = letter == 'U';
    if (value < 0x80 || (wide ? value <= 0xFFFF || value > 0x10FFFF : value > 0xFFFF) ||
        (value >= 0xD800 && value <= 0xDFFF) || !host::NotShown(static_cast<char32_t>(value)))
      return false;
    text += Encode(value);
  }
  return true;
}

// A JSON string literal: quotes around characters, no raw control
// character, escapes only of the grammar.
bool JsonLiteral(const std::string& s) {
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
  for (size_t k = 1; k + 1 < s.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(s[k]);
    if (c < 0x20 || c == '"') return false;
    if (c != '\\') continue;
    if (++k + 1 >= s.size()) return false;
    const char e = s[k];
    if (e == 'u') {
      if (k + 5 >= s.size()) return false;
      for (size_t i = 1; i <= 4; ++i)
        if (std::string("0123456789abcdefABCDEF").find(s[k + i]) == std::string::npos) return false;
      k += 4;
    } else if (std::string("\"\\/bfnrt").find(e) == std::string::npos) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string json = host::JsonString(text);
  FUZZ_CHECK(WellFormed(json));
  FUZZ_CHECK(JsonLiteral(json));
  // Well-formed text without control characters passes as it stands.
  bool plain = WellFormed(text);
  for (char c : text) plain = plain && static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\';
  if (plain) FUZZ_CHECK(json == "\"" + text + "\"");

  const std::string shown = host::Printable(text);
  FUZZ_CHECK(WellFormed(shown));
  for (char c : shown) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
  // Read back, the shown text gives the text: no two texts are shown alike.
  std::string read;
  std::vector<size_t> stray;
  FUZZ_CHECK(ReadBack(shown, read, stray));
  FUZZ_CHECK(read == text);
  // A byte is shown as a stray one only where no well-formed sequence starts.
  for (size_t at : stray) FUZZ_CHECK(Decode(text, at) < 0);

  // A whole report holding the text in every kind of field stays valid UTF-8.
  host::Report report;
  report.type = text;
  report.identity = text;
  host::Report::Member member;
  member.path = member.cls = text;
  member.kind = "member";
  member.description = member.value = text;
  member.valueJson = json;
  report.members.push_back(member);
  report.errors.push_back(text);
  std::ostringstream out, human;
  host::PrintReportJson(out, report);
  FUZZ_CHECK(WellFormed(out.str()));
  host::PrintReport(human, report);
  FUZZ_CHECK(WellFormed(human.str()));
  return 0;
}
