// The JSON writer and the human report's escaping, on arbitrary bytes.
#include <sstream>
#include <string>

#include "host/report.h"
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
  // Nor a C1 control (U+0080 to U+009F, UTF-8 C2 80 to C2 9F), the line
  // or paragraph separator (E2 80 A8, E2 80 A9), or a format character that
  // reorders or hides what follows (U+200B to U+200F: E2 80 8B to 8F;
  // U+202A to U+202E: E2 80 AA to AE; U+2066 to U+2069: E2 81 A6 to A9;
  // U+FEFF: EF BB BF).
  for (size_t k = 0; k + 1 < shown.size(); ++k) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(shown[i]); };
    FUZZ_CHECK(!(byte(k) == 0xC2 && byte(k + 1) >= 0x80 && byte(k + 1) <= 0x9F));
    if (k + 2 >= shown.size()) continue;
    const unsigned last = byte(k + 2);
    if (byte(k) == 0xE2 && byte(k + 1) == 0x80)
      FUZZ_CHECK(last != 0xA8 && last != 0xA9 && !(last >= 0x8B && last <= 0x8F) && !(last >= 0xAA && last <= 0xAE));
    FUZZ_CHECK(!(byte(k) == 0xE2 && byte(k + 1) == 0x81 && last >= 0xA6 && last <= 0xA9));
    FUZZ_CHECK(!(byte(k) == 0xEF && byte(k + 1) == 0xBB && last == 0xBF));
  }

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
