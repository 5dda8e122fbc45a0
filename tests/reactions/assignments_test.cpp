// The assignments of the leaf structures of a reaction set, as the rows of
// the last round: statement number, target, attribute, kind, value and
// whether it was applied; and the pressure-unit table the GLHHW class block
// shares with the per-reaction union, every row in both.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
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
  // The eight rate coefficients in statement order; only AR starts away from zero, at -10.0, and
  // every other coefficient starts at 0.0.
  const struct {
    const char* name;
    const char* value;
  } coefficients[] = {{"AF", "0.0"}, {"BF", "0.0"}, {"CF", "0.0"}, {"DF", "0.0"},
                      {"AR", "-10.0"}, {"BR", "0.0"}, {"CR", "0.0"}, {"DR", "0.0"}};
  std::vector<Row> rows;
  // Each coefficient takes four consecutive statement numbers: value, SPEC, LOWER, UPPER. Eight
  // coefficients give 32 rows, so a first number of 1 runs to 32 and a first number of 12 runs to
  // 43.
  int n = first;
  for (const auto& c : coefficients) {
    rows.push_back({n++, c.name, "", "double", c.value, true});
    rows.push_back({n++, c.name, "SPEC", "spec", "4", true});
    rows.push_back({n++, c.name, "LOWER", "double", "-1000000000000000.0", true});
    rows.push_back({n++, c.name, "UPPER", "double", "1000000000000000.0", true});
  }
  return rows;
}

// Takes `a` by value, so the caller's vector is left as it was and the joined copy is returned.
std::vector<Row> Concat(std::vector<Row> a, const std::vector<Row>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Statements 2 and 3, then a pair of loops per coefficient statement (terms,
// then the numbers 1 to 4): value 0 and SPEC fixed, with bounds for the
// reaction block only; then the adsorption power.
std::vector<Row> AdsorptionRows(bool userTerms, const std::string& termSet, const std::vector<int>& terms,
                                bool coefficientBounds) {
  // Statement 2's row is unapplied exactly when the test sets NADSTERM itself, so the host's count
  // is kept. Statement 3 always applies, with the term set the count leads to.
  std::vector<Row> rows = {{2, "NADSTERM", "", "int", "1", !userTerms}, {3, "ADSTERMSET", "", "set", termSet, true}};
  int n = 4;
  // Each call is one loop statement. Every (term, number 1..4) pair shares the one statement
  // number `n`, so three terms give twelve rows all numbered alike. `n` advances once per call, so
  // an empty term list still uses up a number.
  const auto loops = [&](const char* attribute, const char* kind, const char* value) {
    for (int t : terms)
      for (int k = 1; k <= 4; ++k)
        rows.push_back({n, "KADSCOEF(" + std::to_string(t) + ", " + std::to_string(k) + ")", attribute, kind, value,
                        true});
    ++n;
  };
  loops("", "int", "0");
  loops("SPEC", "spec", "4");
  // Only the reaction block has the LOWER and UPPER loops. Without them ADS_POWER's four
  // statements start at 6 instead of 8, which is where kConversionDefaults' 10 follows on.
  if (coefficientBounds) {
    loops("LOWER", "double", "-1000000000000000.0");
    loops("UPPER", "double", "1000000000000000.0");
  }
  // With bounds `n` is 8 here, so ADS_POWER takes 8 to 11 and DrivingForceRows(12) carries on
  // directly after it.
  const std::vector<Row> power = {{n, "ADS_POWER", "", "int", "0", true},
                                  {n + 1, "ADS_POWER", "SPEC", "spec", "4", true},
                                  {n + 2, "ADS_POWER", "LOWER", "int", "0", true},
                                  {n + 3, "ADS_POWER", "UPPER", "int", "5", true}};
  return Concat(rows, power);
}

// The statements between the two fillings of the coefficient numbers' index
// set, in the order of the pass.
std::vector<Row> InCoefficientNumbersPasses(const std::vector<Row>& statements) {
  // Both fillings are statement 1. The pass name stands in the attribute column, and the
  // coefficient numbers are always {1, 2, 3, 4}.
  const auto filling = [](const char* pass) {
    return std::vector<Row>{{1, "EQ_KADSCOEF_SET2", pass, "set", "{1, 2, 3, 4}", true}};
  };
  return Concat(Concat(filling("INDEXSET0"), statements), filling("INDEXSET1"));
}

std::vector<Row> LhhwRows(bool userTerms, const std::string& termSet, const std::vector<int>& terms) {
  // The reaction block: adsorption with bounds on statements 2 to 11, then the driving-force
  // coefficients from 12, all inside the two index-set passes.
  return InCoefficientNumbersPasses(Concat(AdsorptionRows(userTerms, termSet, terms, true), DrivingForceRows(12)));
}

// The class block's conversion factors before any unit row: SPEC comes before each value. The
// factor defaults to 1.0 and the offset to 0.0, and a partial-pressure unit from statement 14 on
// overwrites them.
const std::vector<Row> kConversionDefaults = {{10, "CONCUNITCONV1", "SPEC", "spec", "4", true},
                                              {11, "CONCUNITCONV1", "", "double", "1.0", true},
                                              {12, "CONCUNITCONV2", "SPEC", "spec", "4", true},
                                              {13, "CONCUNITCONV2", "", "double", "0.0", true}};

class Assignments : public testing::TestWithParam<AssignmentCase> {};

TEST_P(Assignments, RowsOfTheLastRound) {
  const AssignmentCase& c = GetParam();
  // Driven makes the type, applies the set values and drives it. On failure its errors are printed
  // so the cause shows in the test output.
  Driven d(c.type, c.sets);
  ASSERT_TRUE(d.ok) << testing::PrintToString(d.errors());
  // Rows are compared as a whole vector, so order, statement numbers and applied flags must all
  // match.
  EXPECT_EQ(d.Rows(), c.rows);
}

// A negative term count gives the same rows as zero: an empty term set and no coefficient loops.
// For the equilibrium class, a false USECONCPRODUCT leaves statement 2 unapplied and runs
// statement 6 (100000.0) in place of 5 (1000.0). The stoichiometry block only fixes SPEC, one
// statement number shared by both reactions.
INSTANTIATE_TEST_SUITE_P(
    Reactions, Assignments,
    testing::Values(
        AssignmentCase{"PowerLawDefaults", "POWERLAWRXNPARAM", {}, DrivingForceRows(1)},
        AssignmentCase{"GlhhwDefaults", "GLHHWRXNPARAM", {}, DrivingForceRows(1)},
        AssignmentCase{"LhhwDefaults", "LHHWRXNPARAM", {}, LhhwRows(false, "{1}", {1})},
        AssignmentCase{"LhhwThreeTerms", "LHHWRXNPARAM", {{"NADSTERM", "3"}}, LhhwRows(true, "{1, 2, 3}", {1, 2, 3})},
        AssignmentCase{"LhhwNoTerms", "LHHWRXNPARAM", {{"NADSTERM", "0"}}, LhhwRows(true, "{}", {})},
        AssignmentCase{"LhhwNegativeTermCount", "LHHWRXNPARAM", {{"NADSTERM", "-2"}}, LhhwRows(true, "{}", {})},
        AssignmentCase{"GlhhwClassDefaults", "GLHHWCLSPARAM", {},
                       InCoefficientNumbersPasses(Concat(AdsorptionRows(false, "{1}", {1}, false), kConversionDefaults))},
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
  // Both branches of USECONCPRODUCT, each in its own drive; SCOPED_TRACE names the value in any
  // failure.
  for (const char* product : {"true", "false"}) {
    SCOPED_TRACE(product);
    Driven d("EQUILCLSPARAM", {{"USECONCPRODUCT", product}});
    ASSERT_TRUE(d.ok) << testing::PrintToString(d.errors());
    auto members = d.Members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].value, "\"No\"");  // although its type's default is "Yes"
    // K ends with the value of whichever of statements 5 and 6 ran last: 1000.0 with the product
    // and 100000.0 without it.
    EXPECT_EQ(members[2].value, std::string(product) == "true" ? "1000.0" : "100000.0");
    EXPECT_EQ(members[2].spec, 4);
  }
}

TEST(AssignedValues, StoichiometricCoefficientsKeepTheHostsValues) {
  // Only SPEC statements touch COEF, so the host's -1 and 2 survive and are reported as reals,
  // "-1.0" and "2.0".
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

TEST(AssignedValues, TermCountsOfZeroOrBelowLeaveBothArraysEmpty) {
  // Zero and a negative count must behave alike. A negative count is not treated as an error; the
  // drive is still expected to succeed.
  for (const char* count : {"0", "-2"}) {
    SCOPED_TRACE(count);
    Driven d("LHHWRXNPARAM", {{"NADSTERM", count}});
    ASSERT_TRUE(d.ok) << testing::PrintToString(d.errors());
    int elements = 0;
    // Each member of kind "element" adds one, since the bool converts to 0 or 1; no element
    // anywhere means both arrays are empty.
    for (const host::Report::Member& m : d.Members()) elements += m.kind == "element";
    EXPECT_EQ(elements, 0);
  }
}

// ---------------------------------------------------------- pressure units

// One row of the pressure-unit table that the GLHHW class block and the
// per-reaction union share, each under its own statement numbers.
struct PressureCase {
  // In every row unionNumber is factorNumber plus 52. A gauge unit uses two statement numbers
  // (factor and offset), so the next unit starts two further on, as psig 26 is followed by atmg
  // 28.
  const char* unit;
  int factorNumber;  // in the class block
  int unionNumber;   // in the per-reaction union
  const char* factorKind;
  const char* factor;
  bool gauge;  // a second statement sets the offset to one bar
};

void PrintTo(const PressureCase& c, std::ostream* os) { *os << c.unit; }

class PressureUnits : public testing::TestWithParam<PressureCase> {};

// The rows of a drive from statement `first` on, and the two factors'
// values after it.
std::vector<Row> RowsFrom(const Driven& d, int first) {
  std::vector<Row> rows;
  for (const Row& r : d.Rows())
    if (r.number >= first) rows.push_back(r);
  return rows;
}
// A member without a value, or one not found at all, leaves its side of the pair as an empty
// string.
std::pair<std::string, std::string> Factors(const Driven& d) {
  std::pair<std::string, std::string> factors;
  for (const host::Report::Member& m : d.Members()) {
    if (m.path == "CONCUNITCONV1") factors.first = m.value.value_or("");
    if (m.path == "CONCUNITCONV2") factors.second = m.value.value_or("");
  }
  return factors;
}

// The rows a partial-pressure basis gives from the unit's first number: the
// factor and, for a gauge unit, the offset; none for another basis.
std::vector<Row> UnitRows(const PressureCase& c, int first, bool partialPressure) {
  // Any basis other than partial pressure runs no unit statement, so the defaults stay in place.
  if (!partialPressure) return {};
  std::vector<Row> rows = {{first, "CONCUNITCONV1", "", c.factorKind, c.factor, true}};
  if (c.gauge) rows.push_back({first + 1, "CONCUNITCONV2", "", "double", "100000.0", true});
  return rows;
}

TEST_P(PressureUnits, PartialPressuresAreConvertedByTheUnitsRow) {
  const PressureCase& c = GetParam();
  // The two partial-pressure spellings differ only in case and must give the same rows; Molarity
  // stands for every other basis.
  for (const char* basis : {"Partial pressure", "PARTIAL PRESSURE", "Molarity"}) {
    SCOPED_TRACE(basis);
    const bool partialPressure = std::string(basis) != "Molarity";
    // The expected stored factor. For Molarity it is the 1.0 default. An int factor is reported as
    // a real, so "1" becomes "1.0" and mbar's "100" becomes "100.0". Otherwise the table's text is
    // used as given.
    const std::string factor = !partialPressure                    ? "1.0"
                               : std::string(c.factorKind) == "int" ? std::string(c.factor) + ".0"
                                                                    : c.factor;
    // The offset becomes one bar (100000.0) only for a gauge unit on a partial-pressure basis; in
    // every other case it stays at the 0.0 default.
    const std::pair<std::string, std::string> factors = {factor, partialPressure && c.gauge ? "100000.0" : "0.0"};
    Driven d("GLHHWCLSPARAM", {{"CBASIS", basis}, {"PRESUNIT", c.unit}});
    ASSERT_TRUE(d.ok) << testing::PrintToString(d.errors());
    EXPECT_EQ(RowsFrom(d, 14), UnitRows(c, c.factorNumber, partialPressure));
    EXPECT_EQ(Factors(d), factors) << "CONCUNITCONV1 and CONCUNITCONV2 of the class block";
    // The union alone reaches no reaction set: its two references are its
    // only errors.
    Driven u("VEXRXNPARAMUNION", {{"CBASIS", basis}, {"PRESUNIT", c.unit}});
    EXPECT_EQ(u.errors().size(), 2u) << testing::PrintToString(u.errors());
    // rfind with position 0 only matches at the start, so this checks that each error begins with
    // "reference ".
    for (const std::string& error : u.errors()) EXPECT_EQ(error.rfind("reference ", 0), 0u) << error;
    EXPECT_EQ(RowsFrom(u, 66), UnitRows(c, c.unionNumber, partialPressure));
    EXPECT_EQ(Factors(u), factors) << "CONCUNITCONV1 and CONCUNITCONV2 of the union";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, PressureUnits,
    testing::Values(PressureCase{"N/sqm", 14, 66, "int", "1", false},
                    PressureCase{"psi", 15, 67, "double", "6894.7573", false},
                    PressureCase{"atm", 16, 68, "double", "101325.0", false},
                    PressureCase{"lbf/sqft", 17, 69, "double", "47.880259", false},
                    PressureCase{"bar", 18, 70, "double", "100000.0", false},
                    PressureCase{"torr", 19, 71, "double", "133.32237", false},
                    PressureCase{"in-water", 20, 72, "double", "249.0889", false},
                    PressureCase{"kg/sqcm", 21, 73, "double", "98066.5", false},
                    PressureCase{"mmHg", 22, 74, "double", "133.3223684", false},
                    PressureCase{"kPa", 23, 75, "double", "1000.0", false},
                    PressureCase{"mm-water", 24, 76, "double", "9.80665", false},
                    PressureCase{"mbar", 25, 77, "int", "100", false},
                    PressureCase{"psig", 26, 78, "double", "6894.7573", true},
                    PressureCase{"atmg", 28, 80, "double", "101325.0", true},
                    PressureCase{"barg", 30, 82, "double", "100000.0", true},
                    PressureCase{"kg/sqcmg", 32, 84, "double", "98066.5", true}),
    [](const testing::TestParamInfo<PressureCase>& info) {
      // Test names may hold only letters, digits and underscores, so every other character becomes
      // '_': "N/sqm" gives N_sqm and "in-water" gives in_water.
      std::string name;
      for (char ch : std::string(info.param.unit)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace
