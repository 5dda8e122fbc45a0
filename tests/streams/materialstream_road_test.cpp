// The road of a feed stream, as the command shows it: with its defaults and
// three components the stream chooses the two-phase flash, fixes its feed,
// and hands over its ties to the flash and its own equations, among them the
// molar-weight calls; the flash adds its own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/json.h"
#include "tests/support/quorvel.h"

namespace {

using Names = std::vector<std::string>;

TEST(MaterialStreamRoad, AFeedStreamWithItsDefaults) {
  const testsupport::Output out = testsupport::Quorvel("show MATERIALSTREAM --components A,B,C --json");
  ASSERT_EQ(out.status, 0) << out.text;
  const testjson::Value report = testjson::Parse(out.out);
  EXPECT_EQ(report["errors"].size(), 0u) << out.out;
  EXPECT_EQ(report["warnings"].size(), 0u);

  // The index sets holding {1}, the component sets, the fixed variables of
  // the stream and its ports.
  Names chosen, fixed;
  for (const testjson::Value& m : report["members"].items) {
    const std::string path = m["path"].text;
    if (path.rfind("EQ_", 0) == 0 && m["value"].size() != 0) chosen.push_back(path);
    if (path == "FEEDINDEX" || path == "VCOMPS" || path == "LCOMPS") {
      Names names;
      for (const testjson::Value& v : m["value"].items) names.push_back(v.text);
      EXPECT_EQ(names, (Names{"A", "B", "C"})) << path;
    }
    if (m["spec"].kind == testjson::Value::Kind::Number && m["spec"].number == 4 && path.rfind("PFLASH2(1).", 0) != 0)
      fixed.push_back(path);
  }
  EXPECT_EQ(chosen, Names{"EQ_PFLASH2_SET1"});
  EXPECT_EQ(std::set<std::string>(fixed.begin(), fixed.end()),
            (std::set<std::string>{"FR", "T", "P", "FCR(\"A\")", "FCR(\"B\")", "FCR(\"C\")", "IN_F.AV"}));

  // The stream's own equations: the ties to the flash in groups 40 to 52,
  // group 144, and the incidence of each.
  std::set<size_t> callEquations;
  for (const testjson::Value& c : report["procedureCalls"].items)
    if (c["container"].text.empty())
      for (const testjson::Value& e : c["equations"].items) callEquations.insert(static_cast<size_t>(e.number));
  int ties = 0, own = 0, calls = 0, other = 0;
  int tieNonZeros = 0, ownNonZeros = 0, callNonZeros = 0;
  const testjson::Value& equations = report["equations"];
  for (size_t k = 0; k < equations.size(); ++k) {
    const testjson::Value& e = equations[k];
    if (!e["container"].text.empty()) continue;
    int operands = 0;
    for (const testjson::Value& t : e["tokens"].items) operands += t.text.rfind("var:", 0) == 0;
    const int group = static_cast<int>(e["localGroup"].number);
    if (callEquations.count(k) != 0) {
      ++calls;
      callNonZeros += operands;
      EXPECT_EQ(group, 144) << e["name"].text;
    } else if (group >= 40 && group <= 52) {
      ++ties;
      tieNonZeros += operands;
    } else if (group == 144) {
      ++own;
      ownNonZeros += operands;
    } else {
      ++other;
    }
  }
  EXPECT_EQ(ties, 19);
  EXPECT_EQ(own + calls, 54);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(tieNonZeros, 38);
  EXPECT_EQ(ownNonZeros, 145);
  EXPECT_EQ(callNonZeros, 3 + 4);

  // The flash's passes add its own equations and non-zeros to the stream's.
  int stream = -1, flash = -1, flashNonZeros = -1;
  for (const testjson::Value& c : report["containers"].items) {
    if (c["path"].text.empty()) stream = static_cast<int>(c["localEqnCount"].number);
    if (c["path"].text == "PFLASH2(1)") {
      flash = static_cast<int>(c["localEqnCount"].number);
      flashNonZeros = static_cast<int>(c["patternLength"].number);
    }
  }
  EXPECT_EQ(stream, 73);
  EXPECT_GT(flash, 0);
  EXPECT_EQ(report["counts"]["equations"].number, 73 + flash);
  EXPECT_EQ(report["counts"]["nonZeros"].number, 183 + 7 + flashNonZeros);
}

}  // namespace
