// The command's writers: whatever bytes a text holds, the JSON report stays
// valid UTF-8 and the human report shows what is not printable escaped.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "host/report.h"
#include "tests/support/json.h"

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
        TextCase{"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\"", "a\"b\\c"},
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
        TextCase{"NextToFormatCharacters",
                 "a\xE2\x80\x8A" "b\xE2\x80\x90" "c\xE2\x80\xAF" "d\xE2\x81\xA5" "e\xE2\x81\xAA" "f\xEF\xBB\xBE" "g",
                 "\"a\xE2\x80\x8A" "b\xE2\x80\x90" "c\xE2\x80\xAF" "d\xE2\x81\xA5" "e\xE2\x81\xAA" "f\xEF\xBB\xBE" "g\"",
                 "a\xE2\x80\x8A" "b\xE2\x80\x90" "c\xE2\x80\xAF" "d\xE2\x81\xA5" "e\xE2\x81\xAA" "f\xEF\xBB\xBE" "g"},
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

}  // namespace
