// The tests' JSON reader is strict: what is not JSON fails the test that
// reads it, so a writer that prints nan or a raw control character is caught.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/json.h"

namespace {

TEST(JsonReader, RefusesWhatIsNotJson) {
  const char* const refused[] = {
      "nan",           "[NaN]",          "inf",         "[-Infinity]",  "0x10",      "+1",        "[01]",
      "[1,]",          "{\"a\": 1,}",    "'a'",         "\"a\tb\"",     "\"a\nb\"",  "\"\xFF\"",  "\"\xC3\"",
      "{\"a\": 1, \"a\": 2}", "{\"o\": {\"k\": 1, \"k\": 1}}", "[1] [2]", "",
  };
  for (const char* text : refused) EXPECT_THROW(testjson::Parse(text), std::runtime_error) << text;
}

TEST(JsonReader, ReadsWhatIsJson) {
  // An escaped character comes back as its UTF-8 bytes.
  EXPECT_EQ(testjson::Parse("\"\\u00e9\"").text, "\xC3\xA9");
  EXPECT_EQ(testjson::Parse("\"\\ud83d\\ude00\"").text, "\xF0\x9F\x98\x80");
  EXPECT_EQ(testjson::Parse("\"a\\tb\"").text, "a\tb");
  const testjson::Value v = testjson::Parse("{\"a\": [1, -2.5e3, true, null], \"b\": {\"a\": \"x\"}}");
  EXPECT_EQ(v["a"].size(), 4u);
  EXPECT_EQ(v["a"][1].number, -2500);
  EXPECT_TRUE(v["a"][2].boolean);
  EXPECT_EQ(v["a"][3].kind, testjson::Value::Kind::Null);
  EXPECT_EQ(v["b"]["a"].text, "x");  // the same key in another object
}

}  // namespace
