// The per-reaction union: which class block and which equilibrium data a
// reaction's options switch in, and the factors its unit choices give.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "reactions/vexrxnparamunion.h"
#include "tests/reactions/support.h"

namespace {

using reactiontests::Driven;
using reactiontests::Row;
using reactiontests::Sets;

// The rows of the last round whose target is one of `targets`.
std::vector<Row> RowsOf(const Driven& d, const std::set<std::string>& targets) {
  // Keeps the last round's rows in their order and drops any whose target is not listed. A
  // statement that runs several times stays as several rows.
  std::vector<Row> rows;
  for (const Row& r : d.Rows())
    if (targets.count(r.target) != 0) rows.push_back(r);
  return rows;
}

// Alone, the union has no reaction set around it: both references report
// that they reach nothing, and what holds it would give, and nothing else
// goes wrong.
const std::vector<std::string> kUnreachedReferences = {
    "reference ACTIVEPHASE has no enclosing container to reach ACTIVEPHASE in: VEXRXNPARAMUNION takes ACTIVEPHASE "
    "from the structure that holds it",
    "reference PROPOPTION has no enclosing container to reach PROPOPTION in: VEXRXNPARAMUNION takes PROPOPTION "
    "from the structure that holds it"};

// Takes its argument by value and sorts it. The error comparison then ignores the order of
// reports; kUnreachedReferences is already in sorted order.
std::vector<std::string> Sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

// The first vector is taken by value and extended, so callers' vectors are untouched.
std::vector<Row> Concat(std::vector<Row> a, const std::vector<Row>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// ------------------------------------------------------------ unit factors

struct UnitCase {
  const char* label;
  Sets sets;
  // Holds the expected rows, in statement order.
  std::vector<Row> rows;  // of RATEUNITCONV, CONCUNITCONV1 and CONCUNITCONV2
};

void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.label; }

// Statements 52 and 53 fix RATEUNITCONV and start it at 1.0 in every case. A Row holds the number,
// target, attribute, kind and value. Its last field is true here; the user-value cases below
// expect false.
const std::vector<Row> kRateDefaults = {{52, "RATEUNITCONV", "SPEC", "spec", "4", true},
                                        {53, "RATEUNITCONV", "", "double", "1.0", true}};
// Statements 62 to 65 fix both concentration factors, starting CONCUNITCONV1 at 1.0 and
// CONCUNITCONV2 at 0.0, before any pressure unit is read.
const std::vector<Row> kConcentrationDefaults = {{62, "CONCUNITCONV1", "SPEC", "spec", "4", true},
                                                 {63, "CONCUNITCONV1", "", "double", "1.0", true},
                                                 {64, "CONCUNITCONV2", "SPEC", "spec", "4", true},
                                                 {65, "CONCUNITCONV2", "", "double", "0.0", true}};

std::vector<Row> RateRows(std::vector<Row> unit) {
  // A rate unit's row (statements 54 to 61) falls between the rate defaults and the concentration
  // defaults.
  return Concat(Concat(kRateDefaults, unit), kConcentrationDefaults);
}
std::vector<Row> PressureRows(std::vector<Row> unit) {
  // A pressure case keeps the volume default, statement 54. Its own rows (66 to 79) come after the
  // concentration defaults.
  return Concat(Concat(Concat(kRateDefaults, {{54, "RATEUNITCONV", "", "int", "1", true}}), kConcentrationDefaults),
                unit);
}

class UnitFactors : public testing::TestWithParam<UnitCase> {};

TEST_P(UnitFactors, RowsOfTheConversionFactors) {
  const UnitCase& c = GetParam();
  // A union driven alone has no enclosing set, so the two unreached references must be its only
  // errors in every case.
  Driven d("VEXRXNPARAMUNION", c.sets);
  ASSERT_EQ(Sorted(d.errors()), kUnreachedReferences);
  // Only the three factor targets are compared; other statements' rows are ignored.
  EXPECT_EQ(RowsOf(d, {"RATEUNITCONV", "CONCUNITCONV1", "CONCUNITCONV2"}), c.rows);
}

// With the default volume basis, each RATEUNITVOL choice picks one statement between 54 and 57.
// "Cat-Wt" switches to RATEUNITCATWT, statements 58 to 61, and no longer reads RATEUNITVOL.
// Partial pressure adds one or two rows depending on PRESUNIT, and a fugacity basis adds none.
INSTANTIATE_TEST_SUITE_P(
    Reactions, UnitFactors,
    testing::Values(
        UnitCase{"Defaults", {}, RateRows({{54, "RATEUNITCONV", "", "int", "1", true}})},
        UnitCase{"VolumeLbmolPerCuftHour",
                 {{"RATEUNITVOL", "lbmol/cuft-hr"}},
                 RateRows({{55, "RATEUNITCONV", "", "double", "0.004449573", true}})},
        UnitCase{"VolumeKmolPerCumHour",
                 {{"RATEUNITVOL", "kmol/cum-hr"}},
                 RateRows({{56, "RATEUNITCONV", "", "double", "0.00027777778", true}})},
        UnitCase{"VolumeMolPerCcSecond",
                 {{"RATEUNITVOL", "mol/cc-s"}},
                 RateRows({{57, "RATEUNITCONV", "", "double", "1000.0", true}})},
        UnitCase{"CatalystKmolPerKgSecond",
                 {{"RBASIS", "Cat-Wt"}},
                 RateRows({{58, "RATEUNITCONV", "", "int", "1", true}})},
        UnitCase{"CatalystLbmolPerLbHour",
                 {{"RBASIS", "Cat-Wt"}, {"RATEUNITCATWT", "lbmol/lb-hr"}},
                 RateRows({{59, "RATEUNITCONV", "", "double", "0.00027777778", true}})},
        UnitCase{"CatalystKmolPerKgHour",
                 {{"RBASIS", "Cat-Wt"}, {"RATEUNITCATWT", "kmol/kg-hr"}},
                 RateRows({{60, "RATEUNITCONV", "", "double", "0.00027777778", true}})},
        UnitCase{"CatalystMolPerGramSecond",
                 {{"RBASIS", "Cat-Wt"}, {"RATEUNITCATWT", "mol/gm-s"}},
                 RateRows({{61, "RATEUNITCONV", "", "double", "1.0", true}})},
        // The volume option is not read on a catalyst-weight basis.
        UnitCase{"CatalystBasisIgnoresTheVolumeUnit",
                 {{"RBASIS", "Cat-Wt"}, {"RATEUNITVOL", "mol/cc-s"}},
                 RateRows({{58, "RATEUNITCONV", "", "int", "1", true}})},
        UnitCase{"PartialPressureInPsig",
                 {{"CBASIS", "Partial pressure"}, {"PRESUNIT", "psig"}},
                 PressureRows({{78, "CONCUNITCONV1", "", "double", "6894.7573", true},
                               {79, "CONCUNITCONV2", "", "double", "100000.0", true}})},
        UnitCase{"PartialPressureInNPerSqm",
                 {{"CBASIS", "Partial pressure"}, {"PRESUNIT", "N/sqm"}},
                 PressureRows({{66, "CONCUNITCONV1", "", "int", "1", true}})},
        UnitCase{"FugacityIgnoresThePressureUnit",
                 {{"CBASIS", "Fugacity"}, {"PRESUNIT", "psi"}},
                 PressureRows({})}),
    [](const testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.label); });

// ------------------------------------------- class blocks and equilibrium

struct BlockCase {
  const char* label;
  Sets sets;
  // Expected element counts of each class block, of the equilibrium coefficients and of the
  // approach array.
  int powerLaw, lhhw, glhhw, equil, keqCoefficients, approaches;
  // Written in the text form SUValue::ParseSetText reads.
  const char* reverseComponents;  // ACTIVECOMPSREV after the round
  const char* phaseDh;
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.label; }

class Blocks : public testing::TestWithParam<BlockCase> {};

TEST_P(Blocks, OptionsSwitchInTheirArrays) {
  const BlockCase& c = GetParam();
  Driven d("VEXRXNPARAMUNION", c.sets);
  ASSERT_EQ(Sorted(d.errors()), kUnreachedReferences);
  // A reference dynamic_cast, so a root of another type throws std::bad_cast instead of returning
  // null.
  auto& u = dynamic_cast<EQ_VEXRXNPARAMUNION&>(*d.session.root());
  EXPECT_EQ(u.POWERLAW.ElementCount(), c.powerLaw);
  EXPECT_EQ(u.LHHW.ElementCount(), c.lhhw);
  EXPECT_EQ(u.GLHHW.ElementCount(), c.glhhw);
  EXPECT_EQ(u.EQUIL.ElementCount(), c.equil);
  EXPECT_EQ(u.KEQCOEF.ElementCount(), c.keqCoefficients);
  EXPECT_EQ(u.DTEQ.ElementCount(), c.approaches);
  // Compares parsed set values, not raw text.
  EXPECT_EQ(u.ACTIVECOMPSREV.v(), SUValue::ParseSetText(c.reverseComponents));
  EXPECT_STREQ(u.PHASE_DH.v(), c.phaseDh);
}

// Defaults switch in only the power-law block. "Equil" adds four coefficients and one approach;
// the rigorous method drops the coefficients but keeps the approach. "glhhw" matches in lower
// case. "Liquid2" gives a Liquid heat phase. A reversible LHHW reaction gets equilibrium data and
// reverse components derived from its reactants and products.
INSTANTIATE_TEST_SUITE_P(
    Reactions, Blocks,
    testing::Values(
        BlockCase{"Defaults", {}, 1, 0, 0, 0, 0, 0, "", "Vapor"},
        BlockCase{"EquilCorrelation", {{"RXNCLASS", "Equil"}}, 0, 0, 0, 1, 4, 1, "", "Vapor"},
        BlockCase{"EquilRigorous", {{"RXNCLASS", "Equil"}, {"KEQMETHOD", "Rigorous"}}, 0, 0, 0, 1, 0, 1, "",
                  "Vapor"},
        BlockCase{"GlhhwInLowerCase", {{"RXNCLASS", "glhhw"}}, 0, 0, 1, 0, 0, 0, "", "Vapor"},
        BlockCase{"LhhwInLiquid2", {{"RXNCLASS", "LHHW"}, {"PHASE", "Liquid2"}}, 0, 1, 0, 0, 0, 0, "", "Liquid"},
        // A user's "Yes" survives statement 8: the reverse components are
        // derived and the equilibrium data exist.
        BlockCase{"ReversibleLhhw",
                  {{"RXNCLASS", "LHHW"},
                   {"REVERSIBLE", "Yes"},
                   {"REACTANTS", "A,B"},
                   {"PRODUCTS", "C"},
                   {"ACTIVECOMPS", "A"}},
                  0, 1, 0, 0, 4, 1, "A\"B\"C\"", "Vapor"},
        // The user's reverse components stay on an equilibrium reaction.
        BlockCase{"ReversibleEquilKeepsReverseComponents",
                  {{"RXNCLASS", "Equil"}, {"REVERSIBLE", "Yes"}, {"REACTANTS", "A"}, {"ACTIVECOMPSREV", "D"}},
                  0, 0, 0, 1, 4, 1, "D\"", "Vapor"}),
    [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.label); });

// ----------------------------------------------------- rows of one case

struct RowsCase {
  const char* label;
  Sets sets;
  // Only rows whose target is in this set are compared.
  std::set<std::string> targets;
  std::vector<Row> rows;  // of the targets, statements first, then index sets
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.label; }

// The class and equilibrium index sets in both passes, each "{1}" or "{}".
// The statements between the two fillings of the six index sets, in the
// order of the pass.
std::vector<Row> InIndexSetPasses(const std::vector<Row>& statements, const char* keq, const char* approach,
                                  const char* powerLaw, const char* lhhw, const char* glhhw, const char* equil) {
  // Builds the six index-set rows for pass INDEXSET0, then the statements, then six again for
  // INDEXSET1: 6 + n + 6 rows in all. The pass name fills the attribute field.
  std::vector<Row> rows;
  for (const char* pass : {"INDEXSET0", "INDEXSET1"}) {
    if (std::string(pass) == "INDEXSET1") rows.insert(rows.end(), statements.begin(), statements.end());
    // Statement numbers 1 and 3 to 7 each fill one index set. Each value is "{1}" when the block
    // is switched in, or "{}" when it is not.
    rows.push_back({1, "EQ_KEQCOEF_SET1", pass, "set", keq, true});
    rows.push_back({3, "EQ_DTEQ_SET1", pass, "set", approach, true});
    rows.push_back({4, "EQ_POWERLAW_SET1", pass, "set", powerLaw, true});
    rows.push_back({5, "EQ_LHHW_SET1", pass, "set", lhhw, true});
    rows.push_back({6, "EQ_GLHHW_SET1", pass, "set", glhhw, true});
    rows.push_back({7, "EQ_EQUIL_SET1", pass, "set", equil, true});
  }
  return rows;
}
// The six index sets, added to a case's targets so their rows in both passes are compared.
const std::set<std::string> kIndexSets = {"EQ_KEQCOEF_SET1", "EQ_DTEQ_SET1",  "EQ_POWERLAW_SET1",
                                          "EQ_LHHW_SET1",    "EQ_GLHHW_SET1", "EQ_EQUIL_SET1"};
std::set<std::string> With(std::set<std::string> a, const std::set<std::string>& b) {
  // Returns the union of both sets; the first is taken by value.
  a.insert(b.begin(), b.end());
  return a;
}

// Statements 30 to 35 over KEQCOEF(1, 1) to (1, 4) and DTEQ(1).
const std::set<std::string> kEquilibriumData = {"KEQCOEF(1, 1)", "KEQCOEF(1, 2)", "KEQCOEF(1, 3)", "KEQCOEF(1, 4)",
                                                "DTEQ(1)"};
std::vector<Row> CoefficientRows() {
  std::vector<Row> rows;
  // Statements 30 to 33: the start value, the fixed spec, and the lower and upper bounds.
  const struct {
    int number;
    const char* attribute;
    const char* kind;
    const char* value;
  } statements[] = {{30, "", "int", "0"},
                    {31, "SPEC", "spec", "4"},
                    {32, "LOWER", "double", "-1000000000000000.0"},
                    {33, "UPPER", "double", "1000000000000000.0"}};
  // Statement-major, coefficient-minor: 4 statements × 4 coefficients = 16 rows. For example,
  // statement 30 covers KEQCOEF(1, 1) to (1, 4) before statement 31 starts.
  for (const auto& s : statements)
    for (int j = 1; j <= 4; ++j)
      rows.push_back({s.number, "KEQCOEF(1, " + std::to_string(j) + ")", s.attribute, s.kind, s.value, true});
  return rows;
}
// Statement 34 starts the approach at 0.0, and statement 35 fixes it.
const std::vector<Row> kApproachRows = {{34, "DTEQ(1)", "", "double", "0.0", true},
                                        {35, "DTEQ(1)", "SPEC", "spec", "4", true}};

class UnionRows : public testing::TestWithParam<RowsCase> {};

TEST_P(UnionRows, OfTheCasesTargets) {
  const RowsCase& c = GetParam();
  // Each case drives a fresh union alone.
  Driven d("VEXRXNPARAMUNION", c.sets);
  ASSERT_EQ(Sorted(d.errors()), kUnreachedReferences);
  // Rows must match in content and order, statements before the second pass of index sets.
  EXPECT_EQ(RowsOf(d, c.targets), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, UnionRows,
    testing::Values(
        RowsCase{"Defaults",
                 {},
                 With({"REVERSIBLE", "ISUBCLS", "PHASE_DH", "DHOPT", "HASIONS", "ACTIVECOMPSREV"}, kIndexSets),
                 InIndexSetPasses({{8, "REVERSIBLE", "", "text", "\"No\"", true},
                                   {9, "ISUBCLS", "", "int", "1", true},
                                   {40, "PHASE_DH", "", "text", "\"Vapor\"", true},
                                   {42, "PHASE_DH", "", "text", "\"Vapor\"", true},
                                   {43, "DHOPT", "", "text", "\"Calculated\"", true},
                                   {51, "HASIONS", "", "text", "\"No\"", true}},
                                  "{}", "{}", "{1}", "{}", "{}", "{}")},
        // The kinetic constants, then the heat of reaction's reference and
        // the stoichiometric sums: statements 10 to 20, 36 to 39, 44, 49, 50.
        RowsCase{"KineticAndHeatOfReactionDefaults",
                 {},
                 {"PRE_EXP", "ACT_ENERGY", "TEMP_EXP", "TREF", "TREF_DH", "PREF_DH", "DHRXNREF", "SUMREAC", "SUMPROD"},
                 {{10, "PRE_EXP", "SPEC", "spec", "4", true},
                  {11, "PRE_EXP", "", "int", "0", true},
                  {12, "PRE_EXP", "LOWER", "int", "0", true},
                  {13, "ACT_ENERGY", "SPEC", "spec", "4", true},
                  {14, "ACT_ENERGY", "", "int", "0", true},
                  {15, "TEMP_EXP", "SPEC", "spec", "4", true},
                  {16, "TEMP_EXP", "", "int", "0", true},
                  {17, "TEMP_EXP", "LOWER", "int", "-10", true},
                  {18, "TEMP_EXP", "UPPER", "int", "10", true},
                  {19, "TREF", "SPEC", "spec", "4", true},
                  {20, "TREF", "", "int", "25", true},
                  {36, "TREF_DH", "SPEC", "spec", "4", true},
                  {37, "TREF_DH", "", "double", "25.0", true},
                  {38, "PREF_DH", "SPEC", "spec", "4", true},
                  {39, "PREF_DH", "", "double", "1.01325", true},
                  {44, "DHRXNREF", "SPEC", "spec", "4", true},
                  {49, "SUMREAC", "SPEC", "spec", "4", true},
                  {50, "SUMPROD", "SPEC", "spec", "4", true}}},
        RowsCase{"EquilCorrelation",
                 {{"RXNCLASS", "Equil"}},
                 With(With({"ACTIVECOMPSREV"}, kEquilibriumData), kIndexSets),
                 InIndexSetPasses(Concat(CoefficientRows(), kApproachRows), "{1}", "{1}", "{}", "{}", "{}", "{1}")},
        // PROPOPTION reads empty alone, so only the approach remains.
        RowsCase{"EquilRigorous",
                 {{"RXNCLASS", "Equil"}, {"KEQMETHOD", "Rigorous"}},
                 With(kEquilibriumData, kIndexSets),
                 InIndexSetPasses(kApproachRows, "{}", "{1}", "{}", "{}", "{}", "{1}")},
        RowsCase{"ReversibleLhhwDerivesItsReverseComponents",
                 {{"RXNCLASS", "LHHW"},
                  {"REVERSIBLE", "Yes"},
                  {"REACTANTS", "A,B"},
                  {"PRODUCTS", "C"},
                  {"ACTIVECOMPS", "A"}},
                 {"ACTIVECOMPSREV", "EXPONENTREV(\"A\")", "EXPONENTREV(\"B\")", "EXPONENTREV(\"C\")"},
                 {{25, "ACTIVECOMPSREV", "", "set", "{\"A\", \"B\", \"C\"}", true},
                  {26, "EXPONENTREV(\"A\")", "SPEC", "spec", "4", true},
                  {26, "EXPONENTREV(\"B\")", "SPEC", "spec", "4", true},
                  {26, "EXPONENTREV(\"C\")", "SPEC", "spec", "4", true},
                  {27, "EXPONENTREV(\"A\")", "", "int", "0", true},
                  {27, "EXPONENTREV(\"B\")", "", "int", "0", true},
                  {27, "EXPONENTREV(\"C\")", "", "int", "0", true},
                  {28, "EXPONENTREV(\"A\")", "LOWER", "int", "-5", true},
                  {28, "EXPONENTREV(\"B\")", "LOWER", "int", "-5", true},
                  {28, "EXPONENTREV(\"C\")", "LOWER", "int", "-5", true},
                  {29, "EXPONENTREV(\"A\")", "UPPER", "int", "5", true},
                  {29, "EXPONENTREV(\"B\")", "UPPER", "int", "5", true},
                  {29, "EXPONENTREV(\"C\")", "UPPER", "int", "5", true}}},
        RowsCase{"Liquid2IsALiquid",
                 {{"PHASE", "Liquid2"}},
                 {"PHASE_DH"},
                 {{40, "PHASE_DH", "", "text", "\"Vapor\"", true}, {41, "PHASE_DH", "", "text", "\"Liquid\"", true}}},
        RowsCase{"TwoDrivingComponents",
                 {{"ACTIVECOMPS", "A,B"}},
                 {"EXPONENT(\"A\")", "EXPONENT(\"B\")"},
                 {{21, "EXPONENT(\"A\")", "SPEC", "spec", "4", true},
                  {21, "EXPONENT(\"B\")", "SPEC", "spec", "4", true},
                  {22, "EXPONENT(\"A\")", "", "int", "1", true},
                  {22, "EXPONENT(\"B\")", "", "int", "1", true},
                  {23, "EXPONENT(\"A\")", "LOWER", "int", "-5", true},
                  {23, "EXPONENT(\"B\")", "LOWER", "int", "-5", true},
                  {24, "EXPONENT(\"A\")", "UPPER", "int", "5", true},
                  {24, "EXPONENT(\"B\")", "UPPER", "int", "5", true}}},
        // A user's subclass survives the union's own 1.
        RowsCase{"UsersSubclass", {{"ISUBCLS", "2"}}, {"ISUBCLS"}, {{9, "ISUBCLS", "", "int", "1", false}}}),
    [](const testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.label); });

// REVERSIBLE is set by the user, so statement 8's row reads false and "Yes" remains. The reverse
// exponents then exist only for reactant A and product C.
TEST(ReactionUnionRows, UserReversibleAndReverseExponents) {
  Driven d("VEXRXNPARAMUNION",
           {{"RXNCLASS", "LHHW"}, {"REVERSIBLE", "Yes"}, {"REACTANTS", "A"}, {"PRODUCTS", "C"}});
  ASSERT_EQ(Sorted(d.errors()), kUnreachedReferences);
  const std::vector<Row> expected = {
      {8, "REVERSIBLE", "", "text", "\"No\"", false},
      {26, "EXPONENTREV(\"A\")", "SPEC", "spec", "4", true},
      {26, "EXPONENTREV(\"C\")", "SPEC", "spec", "4", true},
      {27, "EXPONENTREV(\"A\")", "", "int", "0", true},
      {27, "EXPONENTREV(\"C\")", "", "int", "0", true},
      {28, "EXPONENTREV(\"A\")", "LOWER", "int", "-5", true},
      {28, "EXPONENTREV(\"C\")", "LOWER", "int", "-5", true},
      {29, "EXPONENTREV(\"A\")", "UPPER", "int", "5", true},
      {29, "EXPONENTREV(\"C\")", "UPPER", "int", "5", true},
  };
  EXPECT_EQ(RowsOf(d, {"REVERSIBLE", "EXPONENTREV(\"A\")", "EXPONENTREV(\"C\")"}), expected);
}

TEST(ReactionUnionComponents, MoleFractionsFollowTheComponentList) {
  // One pass with no components and one with three, each on a fresh library and session.
  for (const std::vector<std::string>& components : {std::vector<std::string>{}, {"A", "B", "C"}}) {
    host::ModelLibrary library;
    host::Session session;
    ASSERT_TRUE(session.Create(library, "VEXRXNPARAMUNION"));
    ASSERT_TRUE(session.SetComponents("", components));
    // Drive's result is not asserted; the errors are checked instead, since the unreached
    // references are expected.
    session.Drive();
    ASSERT_EQ(Sorted(session.recorder().errors), kUnreachedReferences);
    auto& u = dynamic_cast<EQ_VEXRXNPARAMUNION&>(*session.root());
    // Both fraction arrays are sized by the component list, so the empty case gives 0.
    EXPECT_EQ(u.ZREAC.ElementCount(), static_cast<int>(components.size()));
    EXPECT_EQ(u.ZPROD.ElementCount(), static_cast<int>(components.size()));
    for (const std::string& c : components) {
      EXPECT_EQ(u.ZREAC(c.c_str()).v(), 0.0);
      EXPECT_EQ(u.ZPROD(c.c_str()).CurrentSpec(), EQ_SpecType::Fixed);
    }
    // Statements 45 to 48 loop over the list: nothing for an empty one.
    std::vector<int> numbers;
    for (const Row& r : Driven::RowsOf(session))
      if (r.number >= 45 && r.number <= 48) numbers.push_back(r.number);
    std::vector<int> expected;
    // With three components, this gives 45, 45, 45, 46, … 48, 48, 48. With none, it gives nothing.
    for (int n = 45; n <= 48; ++n) expected.insert(expected.end(), components.size(), n);
    EXPECT_EQ(numbers, expected);
    // Each a loop of its own over the list: the reactants' fractions fixed at
    // 0.0, then the products'.
    std::vector<Row> rows, expectedRows;
    for (const Row& r : Driven::RowsOf(session))
      if (r.number >= 45 && r.number <= 48) rows.push_back(r);
    // Statement-major, component-minor: each statement finishes the whole list before the next one
    // starts.
    for (const auto& [number, array, attribute, kind, value] :
         {std::tuple{45, "ZREAC", "SPEC", "spec", "4"}, std::tuple{46, "ZREAC", "", "double", "0.0"},
          std::tuple{47, "ZPROD", "SPEC", "spec", "4"}, std::tuple{48, "ZPROD", "", "double", "0.0"}})
      for (const std::string& c : components)
        expectedRows.push_back({number, std::string(array) + "(\"" + c + "\")", attribute, kind, value, true});
    EXPECT_EQ(rows, expectedRows);
  }
}

// A copy carries the index sets, the class block they switch in, the
// equilibrium data and the bookkeeping along with every value.
TEST(ReactionUnionCopies, ACopyOfADrivenEquilibriumUnion) {
  // An equilibrium union with one driving component, whose exponent the user sets to 2.
  Driven d("VEXRXNPARAMUNION", {{"RXNCLASS", "Equil"}, {"ACTIVECOMPS", "A"}, {"EXPONENT(\"A\")", "2"}});
  ASSERT_EQ(Sorted(d.errors()), kUnreachedReferences);
  auto& original = dynamic_cast<EQ_VEXRXNPARAMUNION&>(*d.session.root());
  // The three bookkeeping counts are set by hand, so the copy can be checked for carrying them.
  original.m_groupBase = 3;
  original.m_localEqnCount = 4;
  original.m_patternLength = 5;

  // A fresh union made with `true`, then copy-assigned from the driven one.
  EQ_VEXRXNPARAMUNION copy(true);
  copy = original;

  EXPECT_STREQ(copy.RXNCLASS.v(), "Equil");
  // SET1 holds the single reaction index {1}, while SET2 spans the four coefficients {1..4}.
  EXPECT_EQ(copy.EQ_KEQCOEF_SET1.v(), EQ_IntSetValue(1, 1).Set());
  EXPECT_EQ(copy.EQ_KEQCOEF_SET2.v(), EQ_IntSetValue(1, 4).Set());
  EXPECT_EQ(copy.EQ_DTEQ_SET1.v(), EQ_IntSetValue(1, 1).Set());
  EXPECT_EQ(copy.EQ_EQUIL_SET1.v(), EQ_IntSetValue(1, 1).Set());
  EXPECT_EQ(copy.EQ_POWERLAW_SET1.v().SetSize(), 0);
  EXPECT_EQ(copy.KEQCOEF.ElementCount(), 4);
  // The copy keeps statement 33's upper bound, not just the value.
  EXPECT_EQ(copy.KEQCOEF(1, 4).CurrentUpper().AsReal(), 1e15);
  EXPECT_EQ(copy.DTEQ.ElementCount(), 1);
  EXPECT_EQ(copy.EQUIL.ElementCount(), 1);
  EXPECT_EQ(copy.POWERLAW.ElementCount(), 0);
  // Different addresses show the copy owns its own elements rather than sharing the original's.
  EXPECT_NE(&copy.EQUIL(1), &original.EQUIL(1));
  EXPECT_EQ(copy.EXPONENT("A").v(), 2.0);
  // BookkeepingOf returns the three counts in the order set above.
  EXPECT_EQ(reactiontests::BookkeepingOf(copy), (std::vector<int>{3, 4, 5}));
}

TEST(ReactionUnionPasses, AFreshUnionSeesTheTypeDefaultsInPassZero) {
  // The scope captures the union's records without a session or library.
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  EQ_VEXRXNPARAMUNION u(true);
  u.SetDims();
  // Dimensions first, then the assignments, on a bare union.
  u.ExecuteAssignments(10, 0);
  std::vector<std::pair<int, int>> keq, approach, powerLaw;  // pass, size
  for (const zrk::IndexSetRecord& s : recorder.indexSets) {
    // Each index-set record is reduced to its pass and the size of the set it was given.
    const std::pair<int, int> entry{s.pass, s.value.AsRuntime().SetSize()};
    if (s.set == &u.EQ_KEQCOEF_SET1) keq.push_back(entry);
    if (s.set == &u.EQ_DTEQ_SET1) approach.push_back(entry);
    if (s.set == &u.EQ_POWERLAW_SET1) powerLaw.push_back(entry);
  }
  // "Yes" is the type default until statement 8 turns it to "No".
  const std::vector<std::pair<int, int>> onThenOff = {{0, 1}, {1, 0}};
  EXPECT_EQ(keq, onThenOff);
  EXPECT_EQ(approach, onThenOff);
  // The power-law set does not depend on REVERSIBLE, so it holds one index in both passes.
  EXPECT_EQ(powerLaw, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}}));
  EXPECT_STREQ(u.REVERSIBLE.v(), "No");
  // Statements 30 to 35 saw "No": no coefficient was assigned.
  for (const zrk::AssignmentRecord& a : recorder.assignments) EXPECT_FALSE(a.value.number() >= 30 && a.value.number() <= 35);
  // Both references reach nothing on a union alone; PROPOPTION reads empty.
  EXPECT_FALSE(u.ACTIVEPHASE.Resolved());
  EXPECT_FALSE(u.PROPOPTION.Resolved());
  // Dereferencing the unresolved reference still yields a value, whose text is empty.
  EXPECT_STREQ((*u.PROPOPTION).v(), "");
  // A union is a class definition and a reaction attribute, in any case.
  EXPECT_TRUE(u.ContainerDerivesFrom("structure rxnclsdefstruct\tv7.3"));
  EXPECT_TRUE(u.ContainerDerivesFrom("Structure VexRxnAttrDef\tV7.3"));
}

}  // namespace
