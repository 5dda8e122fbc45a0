// quorvel show on the reaction state with a reaction set named on the command
// line: the state sized from it, the set driven with it, and a warning for a
// name the flowsheet does not hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/reactions/set_s.h"
#include "tests/support/json.h"
#include "tests/support/quorvel.h"

namespace {

using Names = std::vector<std::string>;
using testsupport::Output;
using testsupport::Quorvel;

// Set S as the user types it, every path below the structure RS (indices
// without quotes, which the paths take as well).
std::string SetSArguments() {
  std::string arguments = "--structure RS=VEXRXNCFG";
  for (const auto& [path, value] : reactiontests::SetS().Values()) {
    std::string bare;
    for (char c : path)
      if (c != '"') bare += c;
    arguments += " --set \"RS." + bare + "=" + value + "\"";
  }
  return arguments;
}

Names Texts(const testjson::Value& list) {
  Names texts;
  for (const testjson::Value& item : list.items) texts.push_back(item.text);
  return texts;
}

Names MemberPaths(const testjson::Value& report, const std::string& prefix) {
  Names paths;
  for (const testjson::Value& m : report["members"].items)
    if (m["path"].text.rfind(prefix, 0) == 0) paths.push_back(m["path"].text);
  return paths;
}

TEST(ShowReactionState, SizedFromASetNamedOnTheCommandLine) {
  const Output out =
      Quorvel("show VEXRXNBASEMODEL --components A,B,C,D " + SetSArguments() + " --set IRXNCFG=RS --json");
  ASSERT_EQ(out.status, 0) << out.text;
  const testjson::Value report = testjson::Parse(out.out);
  EXPECT_EQ(Texts(report["warnings"]), Names{});
  EXPECT_EQ(Texts(report["errors"]), Names{});
  EXPECT_EQ(MemberPaths(report, "RATE"), (Names{"RATE", "RATE(\"R1\")", "RATE(\"R2\")"}));
  EXPECT_EQ(MemberPaths(report, "HOLDUP"), (Names{"HOLDUP", "HOLDUP(\"Vapor\")", "HOLDUP(\"Liquid\")"}));
  const Names z = MemberPaths(report, "Z(");
  EXPECT_EQ(z.size(), 8u);
  for (const testjson::Value& m : report["members"].items) {
    if (m["path"].text == "Z(\"Liquid\", \"D\")") {
      EXPECT_EQ(m["value"].number, 0.25);
    }
    if (m["path"].text == "IRXNCFG") {
      EXPECT_EQ(m["reaches"].text, "RS");
    }
  }
  Names containers;
  for (const testjson::Value& c : report["containers"].items) containers.push_back(c["path"].text);
  ASSERT_GE(containers.size(), 2u);
  EXPECT_EQ(containers[0], "");
  EXPECT_EQ(containers[1], "RS");
  // The set's own statements ran with the model's.
  bool setRan = false;
  for (const testjson::Value& a : report["assignments"].items)
    setRan = setRan || (a["target"].text == "RS.NRXN" && a["value"].text == "2");
  EXPECT_TRUE(setRan) << out.text;
}

// A name the flowsheet does not hold gets an empty set of that name and one
// warning naming the reference and the name; an unnamed reference none.
TEST(ShowReactionState, ANameNoStructureHasIsAWarning) {
  const Output named = Quorvel("show VEXRXNBASEMODEL --components A --set IRXNCFG=NOSUCH --json");
  ASSERT_EQ(named.status, 0) << named.text;
  const Names warnings = Texts(testjson::Parse(named.out)["warnings"]);
  ASSERT_EQ(warnings.size(), 1u) << named.text;
  EXPECT_NE(warnings[0].find("IRXNCFG"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("NOSUCH"), std::string::npos) << warnings[0];
  EXPECT_EQ(named.err, "quorvel: warning: " + warnings[0] + "\n");

  const Output unnamed = Quorvel("show VEXRXNBASEMODEL --components A --json");
  ASSERT_EQ(unnamed.status, 0) << unnamed.text;
  EXPECT_EQ(Texts(testjson::Parse(unnamed.out)["warnings"]), Names{});
}

}  // namespace
