// The assignments of the leaf structures of a reaction set, as the rows of
// the last round: statement number, target, attribute, kind, value and
// whether it was applied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/reactions/support.h"

namespace {

using reactiontests::Driven;
using reactiontests::Row;
using reactiontests::Sets;

struct AssignmentCase {
  const char* label;
  const char* type;
  Sets sets;
  std::vector<Row> rows;
};

void PrintTo(const AssignmentCase& c, std::ostream* os) { *os << c.label; }

// The power-law and GLHHW blocks' statements: per coefficient its value,
// SPEC, LOWER and UPPER.
std::vector<Row> DrivingForceRows(int first) {
  const struct {
    const char* name;
    const char* value;
  } coefficients[] = {{"AF", "0.0"}, {"BF", "0.0"}, {"CF", "0.0"}, {"DF", "0.0"},
                      {"AR", "-10.0"}, {"BR", "0.0"}, {"CR", "0.0"}, {"DR", "0.0"}};
  std::vector<Row> rows;
  int n = first;
  for (const auto& c : coefficients) {
    rows.push_back({n++, c.name, "", "double", c.value, true});
    rows.push_back({n++, c.name, "SPEC", "spec", "4", true});
    rows.push_back({n++, c.name, "LOWER", "double", "-1000000000000000.0", true});
    rows.push_back({n++, c.name, "UPPER", "double", "1000000000000000.0", true});
  }
  return rows;
}

class Assignments : public testing::TestWithParam<AssignmentCase> {};

TEST_P(Assignments, RowsOfTheLastRound) {
  const AssignmentCase& c = GetParam();
  Driven d(c.type, c.sets);
  ASSERT_TRUE(d.ok) << testing::PrintToString(d.errors());
  EXPECT_EQ(d.Rows(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, Assignments,
    testing::Values(
        AssignmentCase{"PowerLawDefaults", "POWERLAWRXNPARAM", {}, DrivingForceRows(1)},
        AssignmentCase{"GlhhwDefaults", "GLHHWRXNPARAM", {}, DrivingForceRows(1)},
        AssignmentCase{"EquilibriumClassDefaults",
                       "EQUILCLSPARAM",
                       {},
                       {{1, "USEDISTINCTSSRATEEQN", "", "text", "\"No\"", true},
                        {2, "USECONCPRODUCT", "", "bool", "true", true},
                        {3, "K", "SPEC", "spec", "4", true},
                        {4, "K", "", "double", "1000.0", true},
                        {5, "K", "", "double", "1000.0", true}}},
        AssignmentCase{"EquilibriumClassWithoutConcentrationProduct",
                       "EQUILCLSPARAM",
                       {{"USECONCPRODUCT", "false"}},
                       {{1, "USEDISTINCTSSRATEEQN", "", "text", "\"No\"", true},
                        {2, "USECONCPRODUCT", "", "bool", "true", false},
                        {3, "K", "SPEC", "spec", "4", true},
                        {4, "K", "", "double", "1000.0", true},
                        {6, "K", "", "double", "100000.0", true}}},
        AssignmentCase{"AdsorptionTermWithoutComponents", "ADSPARAM", {{"ACTIVECOMPS", ""}}, {}},
        AssignmentCase{"AdsorptionTermWithTwoComponents",
                       "ADSPARAM",
                       {{"ACTIVECOMPS", "A,B"}},
                       {{1, "EXPONENT(\"A\")", "", "int", "0", true},
                        {1, "EXPONENT(\"B\")", "", "int", "0", true},
                        {2, "EXPONENT(\"A\")", "SPEC", "spec", "4", true},
                        {2, "EXPONENT(\"B\")", "SPEC", "spec", "4", true},
                        {3, "EXPONENT(\"A\")", "LOWER", "int", "0", true},
                        {3, "EXPONENT(\"B\")", "LOWER", "int", "0", true},
                        {4, "EXPONENT(\"A\")", "UPPER", "int", "5", true},
                        {4, "EXPONENT(\"B\")", "UPPER", "int", "5", true}}},
        AssignmentCase{"StoichiometryWithoutReactions", "CSTOICHPARAM", {{"ACTIVERXN", ""}}, {}},
        AssignmentCase{"StoichiometryOfTwoReactions",
                       "CSTOICHPARAM",
                       {{"ACTIVERXN", "R1,R2"}, {"COEF(\"R1\")", "-1"}, {"COEF(\"R2\")", "2"}},
                       {{1, "COEF(\"R1\")", "SPEC", "spec", "4", true},
                        {1, "COEF(\"R2\")", "SPEC", "spec", "4", true}}}),
    [](const testing::TestParamInfo<AssignmentCase>& info) { return std::string(info.param.label); });

// What the rows leave behind: the values the structures end with.
TEST(AssignedValues, EquilibriumClassEndsWithNoAndTheChosenConstant) {
  for (const char* product : {"true", "false"}) {
    SCOPED_TRACE(product);
    Driven d("EQUILCLSPARAM", {{"USECONCPRODUCT", product}});
    ASSERT_TRUE(d.ok) << testing::PrintToString(d.errors());
    auto members = d.Members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].value, "\"No\"");  // although its type's default is "Yes"
    EXPECT_EQ(members[2].value, std::string(product) == "true" ? "1000.0" : "100000.0");
    EXPECT_EQ(members[2].spec, 4);
  }
}

TEST(AssignedValues, StoichiometricCoefficientsKeepTheHostsValues) {
  Driven d("CSTOICHPARAM", {{"ACTIVERXN", "R1,R2"}, {"COEF(\"R1\")", "-1"}, {"COEF(\"R2\")", "2"}});
  ASSERT_TRUE(d.ok) << testing::PrintToString(d.errors());
  auto members = d.Members();
  ASSERT_EQ(members.size(), 4u);
  EXPECT_EQ(members[2].path, "COEF(\"R1\")");
  EXPECT_EQ(members[2].value, "-1.0");
  EXPECT_EQ(members[2].spec, 4);
  EXPECT_EQ(members[3].path, "COEF(\"R2\")");
  EXPECT_EQ(members[3].value, "2.0");
  EXPECT_EQ(members[3].spec, 4);
}

}  // namespace
