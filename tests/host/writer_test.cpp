// The command's writers: whatever bytes a text holds, the JSON report stays
// valid UTF-8 and the human report shows its controls, format characters,
// separators and stray bytes escaped; each field of either report is written
// from its own value.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/report.h"
#include "host/utf8.h"
#include "tests/support/json.h"
#include "unicode_database.h"

namespace {

struct TextCase {
  const char* label;
  std::string text;   // as the report holds it
  std::string json;   // the JSON string literal written for it
  std::string human;  // what the human report shows
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.label; }

class WrittenText : public testing::TestWithParam<TextCase> {};

// The text reaches both writers as a member's description and value, and as
// an error.
TEST(WrittenValue, IsTypedAndANumberNotFiniteIsNullWithItsText) {
  host::Report report;
  host::Report::Member member;
  member.path = "M";
  member.value = "inf";
  member.valueJson = "null";
  member.lower = "0.0";
  member.lowerJson = "0.0";
  report.members.push_back(member);
  std::ostringstream json;
  host::PrintReportJson(json, report);
  EXPECT_NE(json.str().find("\"value\": null, \"valueText\": \"inf\", \"spec\": null, \"lower\": 0.0, \"upper\": null, "),
            std::string::npos)
      << json.str();
  EXPECT_EQ(testjson::Parse(json.str())["schemaVersion"].number, host::kJsonSchemaVersion);
}

TEST_P(WrittenText, IsValidJsonAndEscapedForPeople) {
  const TextCase& c = GetParam();
  host::Report report;
  report.type = "T";
  host::Report::Member member;
  member.path = "M";
  member.kind = "member";
  member.cls = "EQ_POWER";
  member.description = c.text;
  member.value = c.text;
  report.members.push_back(member);
  report.errors.push_back(c.text);

  EXPECT_EQ(host::JsonString(c.text), c.json);
  std::ostringstream json;
  host::PrintReportJson(json, report);
  EXPECT_NE(json.str().find("\"description\": " + c.json + ","), std::string::npos) << json.str();
  EXPECT_NE(json.str().find("\"errors\": [" + c.json + "]"), std::string::npos) << json.str();

  std::ostringstream human;
  host::PrintReport(human, report);
  EXPECT_NE(human.str().find("  M  EQ_POWER  \"" + c.human + "\"  = " + c.human + "\n"), std::string::npos)
      << human.str();
  EXPECT_NE(human.str().find("error: " + c.human + "\n"), std::string::npos) << human.str();
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, WrittenText,
    testing::Values(
        TextCase{"Plain", "Power", "\"Power\"", "Power"},
        TextCase{"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\"", "a\"b\\\\c"},
        TextCase{"TabAndLineEnd", "a\tb\nc", "\"a\\tb\\nc\"", "a\\tb\\nc"},
        TextCase{"ControlCharacters", std::string("a\x01\x1f\x7f", 4), "\"a\\u0001\\u001f\x7f\"", "a\\x01\\x1F\\x7F"},
        // C1 controls (U+0085, U+009B: CSI) and the line and paragraph
        // separators: valid in JSON, escaped for people; U+00A0 is none.
        TextCase{"C1Controls", "a\xC2\x80" "b\xC2\x85" "c\xC2\x9B" "d\xC2\xA0" "e",
                 "\"a\xC2\x80" "b\xC2\x85" "c\xC2\x9B" "d\xC2\xA0" "e\"", "a\\u0080b\\u0085c\\u009Bd\xC2\xA0" "e"},
        TextCase{"LineSeparators", "a\xE2\x80\xA8" "b\xE2\x80\xA9" "c\xE2\x80\xA7" "d",
                 "\"a\xE2\x80\xA8" "b\xE2\x80\xA9" "c\xE2\x80\xA7" "d\"", "a\\u2028b\\u2029c\xE2\x80\xA7" "d"},
        // Format characters that reorder what follows them on a terminal
        // (U+202E, the right-to-left override, and the other marks,
        // embeddings and isolates) or hide where a name ends (U+200B,
        // U+FEFF): valid in JSON, escaped for people, each range at both
        // ends; their neighbours (U+200A, U+2010, U+202F, U+2065, U+206A,
        // U+FEFE) are shown as they stand.
        TextCase{"FormatCharacters",
                 "a\xE2\x80\x8B" "b\xE2\x80\x8F" "c\xE2\x80\xAA" "d\xE2\x80\xAE" "e\xE2\x81\xA6" "f\xE2\x81\xA9"
                 "g\xEF\xBB\xBF" "h",
                 "\"a\xE2\x80\x8B" "b\xE2\x80\x8F" "c\xE2\x80\xAA" "d\xE2\x80\xAE" "e\xE2\x81\xA6" "f\xE2\x81\xA9"
                 "g\xEF\xBB\xBF" "h\"",
                 "a\\u200Bb\\u200Fc\\u202Ad\\u202Ee\\u2066f\\u2069g\\uFEFFh"},
        // The rest of the format characters, among them the invisible ones
        // (U+00AD, U+061C, U+2060, U+2064, U+206F, U+FFF9), and those
        // above U+FFFF: a musical symbol's format control and the tag
        // characters, with eight digits.
        TextCase{"MoreFormatCharacters",
                 "a\xC2\xAD" "b\xD8\x9C" "c\xE2\x81\xA0" "d\xE2\x81\xA4" "e\xE2\x81\xAF" "f\xEF\xBF\xB9" "g"
                 "\xF0\x9D\x85\xB3" "h\xF3\xA0\x80\x81" "i\xF3\xA0\x81\xBF" "j",
                 "\"a\xC2\xAD" "b\xD8\x9C" "c\xE2\x81\xA0" "d\xE2\x81\xA4" "e\xE2\x81\xAF" "f\xEF\xBF\xB9" "g"
                 "\xF0\x9D\x85\xB3" "h\xF3\xA0\x80\x81" "i\xF3\xA0\x81\xBF" "j\"",
                 "a\\u00ADb\\u061Cc\\u2060d\\u2064e\\u206Ff\\uFFF9g\\U0001D173h\\U000E0001i\\U000E007Fj"},
        // Their neighbours are shown as they stand: U+00AC, U+00AE, U+200A,
        // U+2010, U+202F, U+205F, U+2065 (unassigned), U+2070, U+FEFE, U+FFFC
        // and U+E0000.
        TextCase{"NextToFormatCharacters",
                 "a\xC2\xAC" "b\xC2\xAE" "c\xE2\x80\x8A" "d\xE2\x80\x90" "e\xE2\x80\xAF" "f\xE2\x81\x9F"
                 "g\xE2\x81\xA5" "h\xE2\x81\xB0" "i\xEF\xBB\xBE" "j\xEF\xBF\xBC" "k\xF3\xA0\x80\x80" "l",
                 "\"a\xC2\xAC" "b\xC2\xAE" "c\xE2\x80\x8A" "d\xE2\x80\x90" "e\xE2\x80\xAF" "f\xE2\x81\x9F"
                 "g\xE2\x81\xA5" "h\xE2\x81\xB0" "i\xEF\xBB\xBE" "j\xEF\xBF\xBC" "k\xF3\xA0\x80\x80" "l\"",
                 "a\xC2\xAC" "b\xC2\xAE" "c\xE2\x80\x8A" "d\xE2\x80\x90" "e\xE2\x80\xAF" "f\xE2\x81\x9F"
                 "g\xE2\x81\xA5" "h\xE2\x81\xB0" "i\xEF\xBB\xBE" "j\xEF\xBF\xBC" "k\xF3\xA0\x80\x80" "l"},
        // Well-formed UTF-8 of each length passes as it stands, U+10FFFF included.
        TextCase{"TwoThreeFourBytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"",
                 "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        TextCase{"Largest", "\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\"", "\xF4\x8F\xBF\xBF"},
        // Bytes that never occur in UTF-8.
        TextCase{"F5", "a\xF5\x80\x80z", "\"a\\ufffd\\ufffd\\ufffdz\"", "a\\xF5\\x80\\x80z"},
        TextCase{"FF", "\xFF\xFE", "\"\\ufffd\\ufffd\"", "\\xFF\\xFE"},
        TextCase{"C0", "\xC0\x80", "\"\\ufffd\\ufffd\"", "\\xC0\\x80"},
        // Overlong forms of '/' in three and four bytes.
        TextCase{"OverlongThree", "\xE0\x80\xAF", "\"\\ufffd\\ufffd\\ufffd\"", "\\xE0\\x80\\xAF"},
        TextCase{"OverlongFour", "\xF0\x80\x80\xAF", "\"\\ufffd\\ufffd\\ufffd\\ufffd\"", "\\xF0\\x80\\x80\\xAF"},
        // A surrogate (U+D800) and U+110000.
        TextCase{"Surrogate", "\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\"", "\\xED\\xA0\\x80"},
        TextCase{"AboveTheLast", "\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\"", "\\xF4\\x90\\x80\\x80"},
        // A lone continuation byte and a sequence cut short by the end.
        TextCase{"LoneContinuation", "\x80x", "\"\\ufffdx\"", "\\x80x"},
        TextCase{"CutShort", "x\xE2\x82", "\"x\\ufffd\\ufffd\"", "x\\xE2\\x82"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.label); });

// The UTF-8 of one code point.
std::string Utf8(char32_t code) {
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (code < 0x80) return std::string(1, byte(code));
  if (code < 0x800) return {byte(0xC0 | (code >> 6)), byte(0x80 | (code & 0x3F))};
  if (code < 0x10000) return {byte(0xE0 | (code >> 12)), byte(0x80 | ((code >> 6) & 0x3F)), byte(0x80 | (code & 0x3F))};
  return {byte(0xF0 | (code >> 18)), byte(0x80 | ((code >> 12) & 0x3F)), byte(0x80 | ((code >> 6) & 0x3F)),
          byte(0x80 | (code & 0x3F))};
}

// A version of the Unicode database as its numbers, in the order of the
// versions: "3.0.0" comes before "15.1.0".
std::vector<int> VersionNumbers(const std::string& version) {
  std::vector<int> numbers;
  std::istringstream in(version);
  for (int n = 0; in >> n; in.ignore(1, '.')) numbers.push_back(n);
  return numbers;
}

// Code points gathered in runs, written "U+E0001 U+E0020..U+E007F".
class CodeRuns {
 public:
  void Add(char32_t code) {
    if (!runs_.empty() && runs_.back().second + 1 == code)
      runs_.back().second = code;
    else
      runs_.emplace_back(code, code);
  }
  std::string Text() const {
    std::string text;
    for (const auto& [first, last] : runs_) {
      if (!text.empty()) text += ' ';
      text += Name(first);
      if (last != first) text += ".." + Name(last);
    }
    return text;
  }
  static std::string Name(char32_t code) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
  }

 private:
  std::vector<std::pair<char32_t, char32_t>> runs_;
};

// A Unicode database as the escaping is compared with it: its version, the
// code points it puts in Cc, Cf, Zl or Zp, and those it assigns (not Cn).
struct Database {
  std::string version;
  std::function<bool(char32_t)> inClasses, assigned;
};

// How the command shows every code point against a database. Against its
// own version it follows the database everywhere; against an older one,
// wherever that assigns the code point (what it leaves unassigned and the
// command escapes is `notAssigned`); against a newer one, on every
// character the command escapes (each assigned in the command's version)
// and every code point the newer leaves unassigned. What a newer one puts
// in the classes and the command shows as it stands is `added`: a character
// it added or one it moved in from another category, which the newer
// database alone cannot tell apart. No character that Unicode 14.0.0 or
// 15.0.0 assigns changed its part in the classes by 15.1.0, so those are
// followed character for character.
struct Comparison {
  int wrongCount = 0;  // code points shown otherwise than the database wants
  std::string wrong;   // the first 20 of them
  CodeRuns added, notAssigned;
};

Comparison Compare(const Database& database) {
  const std::vector<int> theirs = VersionNumbers(database.version), ours = VersionNumbers(host::kUnicodeVersion);
  Comparison c;
  for (char32_t code = 0; code < 0x110000; ++code) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;  // surrogates are no characters of UTF-8
    const std::string text = Utf8(code);
    const std::string shown = host::Printable(text);
    const bool escaped = shown != text;
    const bool expected = code == '\\' || database.inClasses(code);
    // Either as it stands or one escape, never a mix.
    if (escaped && (shown.size() < 2 || shown[0] != '\\')) {
      if (++c.wrongCount <= 20) c.wrong += " " + CodeRuns::Name(code) + " shown as " + shown;
      continue;
    }
    if (escaped == expected) continue;
    if (escaped && theirs < ours && !database.assigned(code)) {
      c.notAssigned.Add(code);
    } else if (!escaped && theirs > ours) {
      c.added.Add(code);
    } else if (++c.wrongCount <= 20) {
      c.wrong += " " + CodeRuns::Name(code) + (escaped ? " escaped" : " shown as it stands");
    }
  }
  return c;
}

// Over every code point: a character is shown escaped exactly when the
// Unicode database puts it in Cc, Cf, Zl or Zp, or it is the backslash. The
// database is the build machine's, read when the tests build
// (tests/host/unicode_database.py); the output names the version compared
// with and what it adds or lacks against the command's.
TEST(ShownText, EscapesTheControlFormatAndSeparatorCharactersOfTheUnicodeDatabase) {
  ASSERT_EQ(VersionNumbers(unicodedatabase::kVersion).size(), 3u) << unicodedatabase::kVersion;
  std::vector<bool> inClasses(0x110000, false), assigned(0x110000, true);
  for (const unicodedatabase::Run& run : unicodedatabase::kRuns)
    for (char32_t code = run.first; code <= run.last; ++code) inClasses[code] = true;
  for (const unicodedatabase::Run& run : unicodedatabase::kUnassigned)
    for (char32_t code = run.first; code <= run.last; ++code) assigned[code] = false;
  const Comparison c = Compare({unicodedatabase::kVersion, [&](char32_t code) { return bool(inClasses[code]); },
                                [&](char32_t code) { return bool(assigned[code]); }});

  RecordProperty("UnicodeDatabase", unicodedatabase::kVersion);
  RecordProperty("CommandUnicodeVersion", host::kUnicodeVersion);
  std::printf("The build machine's Unicode database is %s, the command follows %s.\n", unicodedatabase::kVersion,
              host::kUnicodeVersion);
  if (!c.added.Text().empty()) {
    RecordProperty("AddedToTheClasses", c.added.Text());
    std::printf("Unicode %s adds to Cc, Cf, Zl and Zp, the command shows as they stand: %s\n",
                unicodedatabase::kVersion, c.added.Text().c_str());
  }
  if (!c.notAssigned.Text().empty()) {
    RecordProperty("NotAssignedYet", c.notAssigned.Text());
    std::printf("Unicode %s does not assign, the command escapes: %s\n", unicodedatabase::kVersion,
                c.notAssigned.Text().c_str());
  }
  EXPECT_EQ(c.wrongCount, 0) << "the first of them:" << c.wrong;
}

// The comparison with a database of another version, on made-up ones: the
// command's own classes with a run of code points changed.
struct OtherDatabase {
  const char* label;
  const char* version;
  char32_t first, last;      // the run it changes
  bool inClasses, assigned;  // what it makes of the run
  int wrong;
  const char* added;
  const char* notAssigned;
};

void PrintTo(const OtherDatabase& c, std::ostream* os) { *os << c.label; }

class ComparisonWithADatabase : public testing::TestWithParam<OtherDatabase> {};

TEST_P(ComparisonWithADatabase, FollowsItWhereBothVersionsAssign) {
  const OtherDatabase& c = GetParam();
  const auto changed = [&](char32_t code) { return code >= c.first && code <= c.last; };
  const Comparison got =
      Compare({c.version, [&](char32_t code) { return changed(code) ? c.inClasses : host::NotShown(code); },
               [&](char32_t code) { return !changed(code) || c.assigned; }});
  EXPECT_EQ(got.wrongCount, c.wrong) << got.wrong;
  EXPECT_EQ(got.added.Text(), c.added);
  EXPECT_EQ(got.notAssigned.Text(), c.notAssigned);
}

INSTANTIATE_TEST_SUITE_P(
    Databases, ComparisonWithADatabase,
    testing::Values(
        // U+2065 is unassigned: a newer version may give it to Cf.
        OtherDatabase{"NewerAddsACharacter", "16.0.0", 0x2065, 0x2065, true, true, 0, "U+2065", ""},
        OtherDatabase{"SameVersionAddsACharacter", host::kUnicodeVersion, 0x2065, 0x2065, true, true, 1, "", ""},
        OtherDatabase{"NewerTakesOneOut", "16.0.0", 0x200B, 0x200B, false, true, 1, "", ""},
        // The tag characters came in Unicode 3.1.0 (U+E0002..U+E001F stay
        // unassigned); "3.0.0" is older though its text sorts after.
        OtherDatabase{"OlderLacksTheTags", "3.0.0", 0xE0001, 0xE007F, false, false, 0, "", "U+E0001 U+E0020..U+E007F"},
        OtherDatabase{"OlderTakesOneOut", "3.0.0", 0x200B, 0x200B, false, true, 1, "", ""}),
    [](const testing::TestParamInfo<OtherDatabase>& info) { return std::string(info.param.label); });

// Two different texts are never shown alike: escapes typed as text against
// the characters they stand for, and invisible characters against nothing.
struct TwoTexts {
  const char* label;
  std::string one, other;
  std::string oneShown, otherShown;
};

void PrintTo(const TwoTexts& c, std::ostream* os) { *os << c.label; }

class ShownApart : public testing::TestWithParam<TwoTexts> {};

TEST_P(ShownApart, AreShownDifferently) {
  const TwoTexts& c = GetParam();
  ASSERT_NE(c.one, c.other);
  EXPECT_EQ(host::Printable(c.one), c.oneShown);
  EXPECT_EQ(host::Printable(c.other), c.otherShown);
  EXPECT_NE(host::Printable(c.one), host::Printable(c.other));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ShownApart,
    testing::Values(
        TwoTexts{"EscapeTypedAndEscape", "A\\x1BB", "A\x1B" "B", "A\\\\x1BB", "A\\x1BB"},
        TwoTexts{"ZeroWidthSpaceTypedAndOne", "A\\u200BB", "A\xE2\x80\x8B" "B", "A\\\\u200BB", "A\\u200BB"},
        TwoTexts{"TabTypedAndTab", "A\\tB", "A\tB", "A\\\\tB", "A\\tB"},
        TwoTexts{"LineEndTypedAndLineEnd", "A\\nB", "A\nB", "A\\\\nB", "A\\nB"},
        TwoTexts{"StrayByteTypedAndOne", "A\\xFF", "A\xFF", "A\\\\xFF", "A\\xFF"},
        TwoTexts{"TagTypedAndTag", "A\\U000E0001", "A\xF3\xA0\x80\x81", "A\\\\U000E0001", "A\\U000E0001"},
        // A C1 control and the stray byte of its second half.
        TwoTexts{"NextLineAndStrayByte", "A\xC2\x85", "A\x85", "A\\u0085", "A\\x85"},
        // One backslash and two, before an escape.
        TwoTexts{"BackslashBeforeEscape", "\\\x1B", "\\\\x1B", "\\\\\\x1B", "\\\\\\\\x1B"},
        TwoTexts{"WordJoiner", "AB", "A\xE2\x81\xA0" "B", "AB", "A\\u2060B"},
        TwoTexts{"InvisiblePlus", "AB", "A\xE2\x81\xA4" "B", "AB", "A\\u2064B"},
        TwoTexts{"ArabicLetterMark", "AB", "A\xD8\x9C" "B", "AB", "A\\u061CB"},
        TwoTexts{"SoftHyphen", "AB", "A\xC2\xAD" "B", "AB", "A\\u00ADB"},
        TwoTexts{"TagCharacter", "AB", "A\xF3\xA0\x81\x81" "B", "AB", "A\\U000E0041B"},
        // Both ends of the Egyptian hieroglyph format controls of Unicode
        // 15.0.0 (U+13439..U+1343F), which the comparison with an older
        // build machine's database passes over.
        TwoTexts{"HieroglyphFormatControls", "AB", "A\xF0\x93\x90\xB9" "B\xF0\x93\x90\xBF", "AB",
                 "A\\U00013439B\\U0001343F"},
        TwoTexts{"ByteOrderMark", "AB", "\xEF\xBB\xBF" "AB", "AB", "\\uFEFFAB"},
        // A type's identity text, as the list and the report show it.
        TwoTexts{"IdentityTabAndTwoBlanks", "Model WORKSTREAM\tV7.3", "Model WORKSTREAM  V7.3",
                 "Model WORKSTREAM\\tV7.3", "Model WORKSTREAM  V7.3"}),
    [](const testing::TestParamInfo<TwoTexts>& info) { return std::string(info.param.label); });

// A report whose fields each hold a value that no other field of the same
// kind holds: two integers, two texts or two flags that a writer mixed up
// would show in the JSON or in the text. Some of these never differ in what
// the command shows (an assignment's word is always 0, no bound is ever
// infinite, no call of the library takes a two-dimensional array, a model's
// own equation has the same group and local group), so only a report made by
// hand pins them.
host::Report EveryFieldApart() {
  host::Report r;
  r.type = "HOLDER";
  r.identity = "Model HOLDER\tV7.3";

  host::Report::Member m;
  m.path = "B.X(2)";
  m.kind = "element";
  m.cls = "EQ_TEMPERATURE";
  m.description = "Stage temperature";
  m.direction = 4;
  m.hostPortType = 2;
  m.value = "nan";
  m.valueJson = "null";
  m.spec = 6;
  m.lower = "-inf";
  m.lowerJson = "null";
  m.upper = "inf";
  m.upperJson = "null";
  m.unit = "C";
  m.reaches = "B.T";
  m.outside = true;
  m.connection = "output";
  m.matched = false;
  m.plugged = "EQ_FLASH";
  r.members.push_back(m);
  // The other flag set alone, and finite values with their bounds.
  host::Report::Member n;
  n.path = "B.Y";
  n.kind = "member";
  n.cls = "EQ_PRESSURE";
  n.value = "1.5";
  n.valueJson = "1.5";
  n.lower = "0.5";
  n.lowerJson = "0.5";
  n.upper = "2.5";
  n.upperJson = "2.5";
  n.matched = true;
  r.members.push_back(n);

  host::Report::Assignment a;
  a.container = "B";
  a.number = 7;
  a.level = 16776192;
  a.word = 3;
  a.target = "B.X(2)";
  a.attribute = "LOWER";
  a.kind = "double";
  a.value = "-1.5";
  a.applied = false;
  r.assignments.push_back(a);

  host::Report::Equation e;
  e.index = 2;
  e.name = "EQ_Eqn5";
  e.container = "B";
  e.group = 9;
  e.localGroup = 4;
  e.residual = "B.X(2) - B.Y";
  e.tokens = {"op:20", "var:B.X(2)", "var:B.Y"};
  e.branch = {"EQ_If1 then", "EQ_If4 else"};
  e.evaluated = true;
  e.value = 0.25;
  e.active = false;
  r.equations.push_back(e);
  // A residual that failed has no value.
  host::Report::Equation failed = e;
  failed.index = 3;
  failed.value = 0.75;
  failed.active = true;
  failed.evaluationError = "division by zero";
  r.equations.push_back(failed);
  // The model's own, outside any branch, that the current values cannot give.
  host::Report::Equation refused;
  refused.index = 6;
  refused.name = "EQ_Eqn8";
  refused.group = 10;
  refused.localGroup = 5;
  refused.residual = "B.Y";
  refused.tokens = {"op:1", "var:B.Y"};
  refused.evaluated = true;
  refused.value = 0.5;
  refused.evaluationError = "DELAY needs the history of B.Y";
  refused.refused = true;
  r.equations.push_back(refused);

  r.conditions.push_back({"EQ_If1", 2, 5, 7, "B.Y > 0", {"op:9", "var:B.Y", "int:0"}});

  host::Report::ProcedureCall c;
  c.container = "B";
  c.label = "Rig_kvalues";
  c.cls = "EQProc_PKVALUES";
  c.library = "gpp";
  c.entry = "SU55IF_gpid0kx";
  c.group = 3;
  c.callId = 86927424;
  c.mode = 20;
  c.flag = 1;
  c.arguments.push_back({"in",
                         "real",
                         {2, 3},
                         {"B.A(1, 1)", "B.A(1, 2)", "B.A(1, 3)", "B.A(2, 1)", "B.A(2, 2)", "B.A(2, 3)"},
                         std::nullopt});
  c.arguments.push_back({"in", "integer", {}, {}, std::string("12")});
  c.arguments.push_back({"out", "real", {3}, {"B.K(1)", "B.K(2)", "B.K(3)"}, std::nullopt});
  c.equations = {4, 5, 6};
  r.procedureCalls.push_back(c);
  // The model's own call, without arguments or output elements.
  host::Report::ProcedureCall none;
  none.label = "Loc_Params";
  none.cls = "EQProc_PLIQ_PAR";
  none.library = "EQPropMod";
  none.entry = "SU55IF_gpplpar";
  none.group = 2;
  none.callId = 87000440;
  none.mode = 5;
  r.procedureCalls.push_back(none);

  r.containers.push_back({"", 0, 2, 5});
  r.containers.push_back({"B", 11, 6, 23});

  r.componentLists.push_back({});  // the model's own list, empty and unnamed
  host::Report::ComponentList l;
  l.path = "B";
  l.name = "Polymer";
  l.components = {"A", "B"};
  l.options = {{"SEGMENTS", {"S1", "S2"}}};
  l.lookups = {{"CHEMISTRY", false}, {"SEGMENTS", true}};
  r.componentLists.push_back(l);

  r.script = host::ScriptText{"Initialize", 12, {"a = 1", "", "b = 2"}};
  r.equationCount = 40;
  r.nonZeros = 97;
  r.warnings = {"a warning"};
  r.errors = {"an error"};
  return r;
}

TEST(WrittenReport, EveryFieldComesFromItsOwnValue) {
  std::ostringstream json;
  host::PrintReportJson(json, EveryFieldApart());
  const nlohmann::json written = testjson::ParseStrict(json.str());
  const nlohmann::json expected = testjson::ParseStrict(R"json({
    "schemaVersion": 3, "type": "HOLDER", "identity": "Model HOLDER\tV7.3",
    "members": [
      {"path": "B.X(2)", "kind": "element", "class": "EQ_TEMPERATURE", "description": "Stage temperature",
       "direction": 4, "hostPortType": 2, "value": null, "valueText": "nan", "spec": 6,
       "lower": null, "lowerText": "-inf", "upper": null, "upperText": "inf", "unit": "C", "reaches": "B.T",
       "outside": true, "connection": "output", "matched": false, "plugged": "EQ_FLASH"},
      {"path": "B.Y", "kind": "member", "class": "EQ_PRESSURE", "description": null, "direction": 0,
       "hostPortType": null, "value": 1.5, "spec": null, "lower": 0.5, "upper": 2.5, "unit": null, "reaches": null,
       "outside": false, "connection": null, "matched": true, "plugged": null}],
    "assignments": [
      {"container": "B", "number": 7, "level": 16776192, "word": 3, "target": "B.X(2)", "attribute": "LOWER",
       "kind": "double", "value": "-1.5", "applied": false}],
    "equations": [
      {"index": 2, "name": "EQ_Eqn5", "container": "B", "group": 9, "localGroup": 4, "residual": "B.X(2) - B.Y",
       "tokens": ["op:20", "var:B.X(2)", "var:B.Y"], "branch": ["EQ_If1 then", "EQ_If4 else"], "value": 0.25,
       "active": false},
      {"index": 3, "name": "EQ_Eqn5", "container": "B", "group": 9, "localGroup": 4, "residual": "B.X(2) - B.Y",
       "tokens": ["op:20", "var:B.X(2)", "var:B.Y"], "branch": ["EQ_If1 then", "EQ_If4 else"], "value": null,
       "active": true},
      {"index": 6, "name": "EQ_Eqn8", "container": "", "group": 10, "localGroup": 5, "residual": "B.Y",
       "tokens": ["op:1", "var:B.Y"], "branch": [], "value": null, "active": true}],
    "conditions": [
      {"name": "EQ_If1", "depth": 2, "first": 5, "last": 7, "condition": "B.Y > 0",
       "tokens": ["op:9", "var:B.Y", "int:0"]}],
    "procedureCalls": [
      {"container": "B", "label": "Rig_kvalues", "group": 3, "class": "EQProc_PKVALUES", "library": "gpp",
       "entry": "SU55IF_gpid0kx", "callId": 86927424, "mode": 20, "flag": 1,
       "arguments": [
         {"direction": "in", "type": "real", "sizes": [2, 3],
          "elements": ["B.A(1, 1)", "B.A(1, 2)", "B.A(1, 3)", "B.A(2, 1)", "B.A(2, 2)", "B.A(2, 3)"]},
         {"direction": "in", "type": "integer", "sizes": [], "constant": "12"},
         {"direction": "out", "type": "real", "sizes": [3], "elements": ["B.K(1)", "B.K(2)", "B.K(3)"]}],
       "equations": [4, 5, 6]},
      {"container": "", "label": "Loc_Params", "group": 2, "class": "EQProc_PLIQ_PAR", "library": "EQPropMod",
       "entry": "SU55IF_gpplpar", "callId": 87000440, "mode": 5, "flag": 0, "arguments": [], "equations": []}],
    "containers": [{"path": "", "groupBase": 0, "localEqnCount": 2, "patternLength": 5},
                   {"path": "B", "groupBase": 11, "localEqnCount": 6, "patternLength": 23}],
    "componentLists": [
      {"path": "", "name": null, "components": [], "options": [], "lookups": []},
      {"path": "B", "name": "Polymer", "components": ["A", "B"],
       "options": [{"name": "SEGMENTS", "values": ["S1", "S2"]}],
       "lookups": [{"name": "CHEMISTRY", "found": false}, {"name": "SEGMENTS", "found": true}]}],
    "script": {"name": "Initialize", "length": 12, "lines": ["a = 1", "", "b = 2"]},
    "counts": {"equations": 40, "nonZeros": 97},
    "warnings": ["a warning"],
    "errors": ["an error"]
  })json");
  // The difference as a patch: the path of each field that departs.
  EXPECT_EQ(nlohmann::json::diff(written, expected), nlohmann::json::array()) << json.str();
}

// The same report for people, line by line; the identity without its tab,
// whose escape other tests pin. An equation shows its local group, never
// its group (9, 10), and an assignment's word (3) is not shown.
TEST(WrittenReport, EveryTextFieldComesFromItsOwnValue) {
  host::Report report = EveryFieldApart();
  report.identity = "Model HOLDER V7.3";
  std::ostringstream human;
  host::PrintReport(human, report);
  EXPECT_EQ(human.str(),
            "HOLDER  (Model HOLDER V7.3)\n"
            "\n"
            "Members\n"
            "  B.X(2)  EQ_TEMPERATURE  [element]  \"Stage temperature\"  direction 4  host port 2  = nan C  spec 6"
            "  bounds -inf to inf C  reaches B.T  outside its sets  connected as output  plugged EQ_FLASH\n"
            "  B.Y  EQ_PRESSURE  = 1.5  bounds 0.5 to 2.5  matched\n"
            "\n"
            "Assignments (last round)\n"
            "  7  B.X(2).LOWER := -1.5  (double, level 16776192, in B)  not applied\n"
            "\n"
            "Equations\n"
            "  2  EQ_Eqn5  group 4  in B\n"
            "      B.X(2) - B.Y  = 0.25  (branch not taken)\n"
            "      when EQ_If1 then, EQ_If4 else\n"
            "      [op:20 var:B.X(2) var:B.Y]\n"
            "  3  EQ_Eqn5  group 4  in B\n"
            "      B.X(2) - B.Y  = (fails)\n"
            "      when EQ_If1 then, EQ_If4 else\n"
            "      [op:20 var:B.X(2) var:B.Y]\n"
            "  6  EQ_Eqn8  group 5\n"
            "      B.Y  = (not evaluated)\n"
            "      [op:1 var:B.Y]\n"
            "\n"
            "Run-time conditions\n"
            "  EQ_If1  depth 2  equations 5..7\n"
            "      B.Y > 0\n"
            "      [op:9 var:B.Y int:0]\n"
            "\n"
            "Procedure calls\n"
            "  Rig_kvalues  group 3  in B  EQProc_PKVALUES\n"
            "      gpp SU55IF_gpid0kx  call 86927424  mode 20  flag 1\n"
            "      in 1  real[2 x 3]  B.A(1, 1) B.A(1, 2) B.A(1, 3) B.A(2, 1) B.A(2, 2) B.A(2, 3)\n"
            "      in 2  integer  constant 12\n"
            "      out 1  real[3]  B.K(1) B.K(2) B.K(3)\n"
            "      equations 4 5 6\n"
            "  Loc_Params  group 2  EQProc_PLIQ_PAR\n"
            "      EQPropMod SU55IF_gpplpar  call 87000440  mode 5  flag 0\n"
            "      equations: none\n"
            "\n"
            "Script \"Initialize\" (3 lines, 12 characters)\n"
            "   1  a = 1\n"
            "   2\n"
            "   3  b = 2\n"
            "\n"
            "Containers\n"
            "  HOLDER  group base 0, equations 2, pattern 5\n"
            "  B  group base 11, equations 6, pattern 23\n"
            "\n"
            "Component lists\n"
            "  HOLDER  {}\n"
            "  B  {\"A\", \"B\"}  named \"Polymer\"\n"
            "    option SEGMENTS  {\"S1\", \"S2\"}\n"
            "    read CHEMISTRY  not given\n"
            "    read SEGMENTS\n"
            "\n"
            "Counts: 40 equations, 97 non-zeros\n"
            "warning: a warning\n"
            "error: an error\n");
}

}  // namespace
