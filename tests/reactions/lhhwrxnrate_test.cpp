// The LHHW rate model in the rate laws' holder, on a reaction set of the
// flowsheet: its members and dimensions, start values per option,
// equations with their counts and tokens, the adsorption expression
// evaluated, its evaluation members, and what it does alone.
// The members and references of the type made alone: registration_test.cpp
// and alone_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "host/checks.h"
#include "reactions/lhhwrxnrate.h"
#include "runtime/evaluator.h"
#include "tests/procedures/test_calls.h"
#include "tests/reactions/in_configuration.h"
#include "tests/reactions/rate_law_holder.h"
#include "tests/reactions/reaction_set.h"
#include "tests/reactions/support.h"

namespace {

using reactiontests::InRateLawHolder;
using reactiontests::Mentions;
using reactiontests::ReactionSet;
using reactiontests::EquationCase;
using reactiontests::Sets;
using reactiontests::StartCase;
using Names = std::vector<std::string>;

// R1: A + B -> C in the vapour with the rate constant 2, driven by A and B
// to the power 1, with two adsorption terms, {A} and {A, B}, every exponent
// 1, and the adsorption power 2 (terms: the count of terms given, and the
// terms' components only when it is 2).
ReactionSet R1(const std::string& terms = "2") {
  // Builds the one-reaction set that every test starts from. The term count goes in as text, so
  // "0" and "-1" reach the model exactly as given. The stoichiometric coefficients are -1, -1 and
  // +1 in the vapour. Callers chain further Of or Set calls onto the returned copy to pick other
  // options.
  ReactionSet r = reactiontests::RateLawSet("LHHW")
                      .Of("R1", "REACTANTS", "A,B")
                      .Of("R1", "PRODUCTS", "C")
                      .Of("R1", "PRE_EXP", "2")
                      .Of("R1", "ACTIVECOMPS", "A,B")
                      .Coefficient("Vapor", "A", "R1", "-1")
                      .Coefficient("Vapor", "B", "R1", "-1")
                      .Coefficient("Vapor", "C", "R1", "1")
                      .Of("R1", "LHHW(1).NADSTERM", terms)
                      .Of("R1", "LHHW(1).ADS_POWER", "2");
  // Only the exact text "2" adds the two terms' components and exponents. With any other count the
  // terms carry no ADSPARAM entries, and AdsorptionSumInNsqm adds its own for "1".
  if (terms == "2")
    r.Of("R1", "LHHW(1).ADSPARAM(1).ACTIVECOMPS", "A")
        .Of("R1", "LHHW(1).ADSPARAM(1).EXPONENT(\"A\")", "1")
        .Of("R1", "LHHW(1).ADSPARAM(2).ACTIVECOMPS", "A,B")
        .Of("R1", "LHHW(1).ADSPARAM(2).EXPONENT(\"A\")", "1")
        .Of("R1", "LHHW(1).ADSPARAM(2).EXPONENT(\"B\")", "1");
  return r;
}
// REVPARAMCALC takes the option text as given. The tests pass "Automatic", which needs KEQ among
// the values, or "User-Specified", which uses the block's AF and AR correlations.
ReactionSet Reversible(const char* reverse) {
  return R1().Of("R1", "REVERSIBLE", "Yes").Of("R1", "REVPARAMCALC", reverse);
}
// The unit selects the scaling branch. "N/sqm" makes the start statements 24, 29 and 36 compute
// scales from the constants at 25 C. "bar" leaves the scales at 1.
ReactionSet PartialPressures(const char* unit) {
  return R1().Of("R1", "CBASIS", "Partial pressure").Of("R1", "PRESUNIT", unit);
}

// Appends more after values and returns the copy. For example, With(kValues, kPressures) gives 5 +
// 3 = 8 entries, in that order.
Sets With(Sets values, const Sets& more) {
  values.insert(values.end(), more.begin(), more.end());
  return values;
}

// The vapour's concentrations.
const Sets kConcentrations = {
    {"DRVFORCE(1).CONC(\"A\")", "2"}, {"DRVFORCE(1).CONC(\"B\")", "3"}, {"DRVFORCE(1).CONC(\"C\")", "0.5"}};
// An irreversible reaction leaves the reverse side as the holder has it:
// here 0.
const Sets kValues = With(kConcentrations, {{"KREV(\"R1\")", "0"}, {"DRVFORCETERMREV(\"R1\")", "0"}});
// Pressures of 2, 3 and 0.5 bar in N/sqm.
const Sets kPressures = {{"DRVFORCE(1).CONC(\"A\")", "200000"},
                         {"DRVFORCE(1).CONC(\"B\")", "300000"},
                         {"DRVFORCE(1).CONC(\"C\")", "50000"}};

// Runs the holder with the model path "LHHW(1)". The default values are kValues, so the
// irreversible base case finds KREV and DRVFORCETERMREV already at 0.
struct Held : InRateLawHolder {
  explicit Held(const ReactionSet& input, const Sets& values = kValues) : InRateLawHolder("LHHW(1)", input, values) {}
  // Reaches the model through the holder each time it is called. Hold the reference no longer than
  // the Held that owns the holder.
  EQ_LHHWRXNRATE& model() { return holder->LHHW(1); }
  // Index 1 of this vector is the equation count. It is 19 for the base case, the length of
  // kBaseCase, and 18 once the rate equation is dropped.
  std::vector<int> Counts() { return reactiontests::BookkeepingOf(model()); }
  // Tokens with the model's own members written below it.
  Names OwnTokens(const std::string& name, int nth = 0) const {
    // Tokens(name, nth) is the nth equation of that name in the order of the equation list,
    // counting from 0.
    Names tokens = Tokens(name, nth);
    // rfind at position 0 is a prefix test. The prefix "var:LHHW(1)." is 12 characters long, so
    // "var:LHHW(1).ADSEXPRESS" becomes "var:ADSEXPRESS". Members of other owners, such as the
    // block's ADS_POWER, keep their full path.
    for (std::string& t : tokens)
      if (t.rfind("var:LHHW(1).", 0) == 0) t = "var:" + t.substr(12);
    return tokens;
  }
  // The reaction set's LHHW(1) block under RXNPARAM("R1") holds parameters such as ADS_POWER.
  // These are not members of the model, which is why the residual test takes a derivative through
  // this accessor.
  EQ_LHHWRXNPARAM& block() { return (*set).RXNPARAM("R1").LHHW(1); }
};

// Both checks report every problem as a non-fatal failure. A case with several problems lists them
// all instead of stopping at the first.
void ExpectSound(Held& h) {
  for (const std::string& problem : host::PassProblems(*h.session)) ADD_FAILURE() << problem;
  for (const std::string& problem : host::NumericProblems(*h.session)) ADD_FAILURE() << problem;
}

// Rows "n TARGET := VALUE (kind)" of statement n for each term and each
// component of the set, in that order.
Names EachTermAndComponent(int n, const std::string& attribute, const std::string& value) {
  // Rows come out term-major: (1, A), (1, B), (1, C), (2, A) and so on, 2 x 3 = 6 rows. For
  // example, n 19, ".SPEC" and "4 (spec)" give "19 ADSCOMPDRVFORCETERM(1, \"A\").SPEC := 4
  // (spec)". An empty attribute writes the value row itself.
  Names rows;
  for (const char* t : {"1", "2"})
    for (const char* c : {"A", "B", "C"})
      rows.push_back(std::to_string(n) + " ADSCOMPDRVFORCETERM(" + t + ", \"" + c + "\")" + attribute + " := " + value);
  return rows;
}
// Concatenates the parts in the order given. The row lists below depend on this because Rows is
// compared exactly.
Names Join(std::initializer_list<Names> parts) {
  Names all;
  for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// SetDims sizes its arrays in declaration order over their sets: with two
// terms, and with none.
TEST(LhhwRate, DimensionsItsArrays) {
  // With "0" the per-term arrays are still sized, to zero elements, so the declaration-order check
  // holds for both counts.
  for (const char* terms : {"2", "0"}) {
    Held h(R1(terms));
    ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
    EQ_LHHWRXNRATE& m = h.model();
    std::vector<const EQ_Type*> arrays;
    // Filtering by owner keeps only this model's arrays, in the order the session sized them.
    for (const zrk::DimRecord& d : reactiontests::SizedArrays(*h.session))
      if (d.array->Owner() == &m) arrays.push_back(d.array);
    EXPECT_EQ(arrays, (std::vector<const EQ_Type*>{&m.KADTERMSCALE, &m.LNKADS, &m.KADS, &m.COMPDRVFORCETERM,
                                                   &m.COMPDRVFORCETERMREV, &m.CONCUSER, &m.ADSCOMPDRVFORCETERM,
                                                   &m.EQUILCALC}))
        << terms;
    const int n = std::stoi(terms);
    // The three per-term arrays are compared through EQ_Matrix to read their size. They must have
    // 2 elements, or 0 without terms.
    for (const EQ_Type* perTerm : {&m.KADTERMSCALE, &m.LNKADS, &m.KADS})
      EXPECT_EQ(static_cast<const EQ_Matrix*>(perTerm)->ElementCount(), n) << terms << " " << perTerm->Name();
    // These arrays run over the forward active components A and B, so they have 2 elements
    // whatever the term count. The reverse arrays and EQUILCALC are empty because R1 is
    // irreversible.
    EXPECT_EQ(m.COMPDRVFORCETERM.ElementCount(), 2) << terms;
    EXPECT_EQ(m.COMPDRVFORCETERMREV.ElementCount(), 0) << terms;
    EXPECT_EQ(m.CONCUSER.ElementCount(), 2) << terms;
    // Every term over every component of the set.
    EXPECT_EQ(m.ADSCOMPDRVFORCETERM.ElementCount(), 3 * n) << terms;
    EXPECT_EQ(m.EQUILCALC.ElementCount(), 0) << terms;
  }
}

// A copy of the base case carries every value, set, specification and
// element, the reaction set's name and the bookkeeping; one of the user's
// reverse correlations, the driving-force constants, neither of them 1 as
// a new model's are.
TEST(LhhwRate, ACopyCarriesValuesSetsSpecificationsAndElements) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_LHHWRXNRATE& m = h.model();
  // The copy is built separately and then assigned from the run model. Everything checked below
  // must therefore come through the assignment operator.
  EQ_LHHWRXNRATE copy(true);
  copy = m;
  EXPECT_STREQ(copy.IRXNCFG.v(), "RS1");
  EXPECT_EQ(copy.ADSTERMSET.v(), EQ_IntSetValue(1, 2).Set());
  // ParseSetText reads elements separated by quote marks, so "A\"B\"" is the set {A, B}.
  EXPECT_EQ(copy.ACTIVECOMPS.v(), SUValue::ParseSetText("A\"B\""));
  // 64 = (1 x 2 + 1 x 2 x 3)^2, carried over from the run and not recomputed.
  EXPECT_EQ(copy.ADSEXPRESS.v(), 64.0);
  EXPECT_EQ(copy.ADSSCALE.CurrentSpec(), EQ_SpecType::Fixed);
  ASSERT_EQ(copy.KADTERMSCALE.ElementCount(), 2);
  EXPECT_EQ(copy.KADTERMSCALE(2).CurrentSpec(), EQ_SpecType::Fixed);
  ASSERT_EQ(copy.KADS.ElementCount(), 2);
  EXPECT_EQ(copy.KADS(2).v(), 1.0);
  EXPECT_EQ(copy.LNKADS.ElementCount(), 2);
  ASSERT_EQ(copy.ADSCOMPDRVFORCETERM.ElementCount(), 6);
  // Term 2's B is B's concentration 3 to the power 1 and is calculated. Term 1 has no B, so (1,
  // "B") keeps the fixed spec from statement 19.
  EXPECT_EQ(copy.ADSCOMPDRVFORCETERM(2, "B").v(), 3.0);
  EXPECT_EQ(copy.ADSCOMPDRVFORCETERM(2, "B").CurrentSpec(), EQ_SpecType::Calculated);
  EXPECT_EQ(copy.ADSCOMPDRVFORCETERM(1, "B").CurrentSpec(), EQ_SpecType::Fixed);
  EXPECT_EQ(copy.COMPDRVFORCETERM("B").v(), 3.0);
  EXPECT_EQ(copy.CONCUSER.ElementCount(), 2);
  EXPECT_EQ(copy.COMPDRVFORCETERMREV.ElementCount(), 0);
  EXPECT_EQ(copy.EQUILCALC.ElementCount(), 0);
  EXPECT_EQ(reactiontests::BookkeepingOf(copy), reactiontests::BookkeepingOf(m));
  // 19 is the number of entries in kBaseCase.
  EXPECT_EQ(reactiontests::BookkeepingOf(copy)[1], 19);

  // This case runs on kConcentrations alone. The user-specified branch assigns KREV and the
  // reverse term itself, so the zero seeds of kValues are not needed.
  Held user(Reversible("User-Specified").Of("R1", "LHHW(1).AF", "1"), kConcentrations);
  ASSERT_TRUE(user.ok) << testing::PrintToString(user.errors());
  EQ_LHHWRXNRATE userCopy(true);
  userCopy = user.model();
  EXPECT_EQ(userCopy.DFC.v(), std::exp(1.0));
  EXPECT_EQ(userCopy.DFCREV.v(), std::exp(-10.0));
}

// ------------------------------------------------------------- assignments

// The base case, every row by hand: ln K of each term is 0 (no
// coefficients), so K 1; the terms' powers A 2, B 3; the adsorption
// expression (1 x 2 + 1 x 2 x 3)^2 = 64; the forward term 2 x 3 = 6; the
// rate (2 x 6 - 0 x 0) x (1 x 3600) x (1 / 1) x (1 / 64).
TEST(LhhwAssignments, BaseCase) {
  // The rate row is 675 = 12 x 3600 / 64. Statements 17 and 22 give no rows because the reverse
  // set and EQUILCALC are empty. Statement 5 appears twice, as INDEXSET0 first and INDEXSET1 last.
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const Names expected = Join({
      {
          "1 BAR_TO_N_M2 := 100000.0 (double)",
          "2 C_TO_K := 273.15 (double)",
          "3 HR_TO_S := 3600.0 (double)",
          "4 R := 8.31433 (double)",
          "5 EQ_EQUILCALC_SET1.INDEXSET0 := {} (set)",
          "6 DFC := 1.0 (double)",
          "7 DFCREV := 0.0 (double)",
          "8 ADSTERMSET := {1, 2} (set)",
          "9 ACTIVECOMPS := {\"A\", \"B\"} (set)",
          "10 DRVSCALE.SPEC := 4 (spec)",
          "11 DRVSCALE := 1.0 (double)",
          "12 ADSSCALE.SPEC := 4 (spec)",
          "13 ADSSCALE := 1.0 (double)",
          "14 KADTERMSCALE(1).SPEC := 4 (spec)",
          "14 KADTERMSCALE(2).SPEC := 4 (spec)",
          "15 KADTERMSCALE(1) := 1.0 (double)",
          "15 KADTERMSCALE(2) := 1.0 (double)",
          "16 COMPDRVFORCETERM(\"A\").LOWER := 0 (int)",
          "16 COMPDRVFORCETERM(\"B\").LOWER := 0 (int)",
          "18 CONCUSER(\"A\").LOWER := 0 (int)",
          "18 CONCUSER(\"B\").LOWER := 0 (int)",
      },
      EachTermAndComponent(19, ".SPEC", "4 (spec)"),
      EachTermAndComponent(20, "", "1.0 (double)"),
      EachTermAndComponent(21, ".LOWER", "0 (int)"),
      {
          "23 CONCUSER(\"A\") := 2.0 (double)",
          "23 CONCUSER(\"B\") := 3.0 (double)",
          "25 LNKADS(1) := 0.0 (double)",
          "26 KADS(1) := 1.0 (double)",
          "25 LNKADS(2) := 0.0 (double)",
          "26 KADS(2) := 1.0 (double)",
          "27 ADSCOMPDRVFORCETERM(1, \"A\").SPEC := 1 (spec)",
          "28 ADSCOMPDRVFORCETERM(1, \"A\") := 2.0 (double)",
          "27 ADSCOMPDRVFORCETERM(2, \"A\").SPEC := 1 (spec)",
          "28 ADSCOMPDRVFORCETERM(2, \"A\") := 2.0 (double)",
          "27 ADSCOMPDRVFORCETERM(2, \"B\").SPEC := 1 (spec)",
          "28 ADSCOMPDRVFORCETERM(2, \"B\") := 3.0 (double)",
          "30 ADSSCALE := 1.0 (double)",
          "31 ADSEXPRESS := 64.0 (double)",
          "32 K(\"R1\") := 2.0 (double)",
          "35 COMPDRVFORCETERM(\"A\") := 2.0 (double)",
          "35 COMPDRVFORCETERM(\"B\") := 3.0 (double)",
          "37 DRVSCALE := 1.0 (double)",
          "38 DRVFORCETERM(\"R1\") := 6.0 (double)",
          "47 RATE(\"R1\") := 675.0 (double)",
          "5 EQ_EQUILCALC_SET1.INDEXSET1 := {} (set)",
      },
  });
  // The comparison is exact and ordered. Statements 25 and 26 alternate per term, so any added,
  // dropped or reordered assignment fails this test.
  EXPECT_EQ(h.Rows(), expected);
  // Statement 27 frees the terms' own components that 19 fixed.
  EQ_LHHWRXNRATE& m = h.model();
  // Only the components a term names are freed. B and C of term 1 and C of term 2 stay fixed.
  for (const auto& [t, c, spec] : {std::tuple{1, "A", EQ_SpecType::Calculated}, std::tuple{1, "B", EQ_SpecType::Fixed},
                                   std::tuple{1, "C", EQ_SpecType::Fixed}, std::tuple{2, "A", EQ_SpecType::Calculated},
                                   std::tuple{2, "B", EQ_SpecType::Calculated}, std::tuple{2, "C", EQ_SpecType::Fixed}})
    EXPECT_EQ(m.ADSCOMPDRVFORCETERM(t, c).CurrentSpec(), spec) << t << " " << c;
}

class LhhwStarts : public testing::TestWithParam<StartCase> {};

// Each case gives an input, its values, the full rows its branch must produce, and the statement
// prefixes of the branches it must skip. ExpectSound then reports any pass or numeric problem left
// by the run.
TEST_P(LhhwStarts, RunTheirBranch) {
  const StartCase& c = GetParam();
  Held h(c.input, c.values);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  reactiontests::ExpectBranch(h.Rows(), c);
  ExpectSound(h);
}

// The statements that run only over terms.
const Names kTermRows = {"14 KADTERMSCALE", "15 KADTERMSCALE", "19 ADSCOMPDRVFORCETERM", "20 ADSCOMPDRVFORCETERM",
                         "21 ADSCOMPDRVFORCETERM", "24 KADTERMSCALE", "25 LNKADS", "26 KADS",
                         "27 ADSCOMPDRVFORCETERM", "28 ADSCOMPDRVFORCETERM", "31 ADSEXPRESS"};

// The catalyst of the rates per catalyst weight.
const Sets kCatalyst = {{"IRXNCFGMODEL(1).CATDENSITY", "800"},
                        {"IRXNCFGMODEL(1).BEDVOIDAGE", "0.25"},
                        {"CATEFF(\"Vapor\")", "0.5"},
                        {"HOLDUP(\"Vapor\")", "0.2"}};

// Each option's branch, its rows worked out from the statements at 25 C
// (298.15 K) with the concentrations 2, 3 and 0.5.
INSTANTIATE_TEST_SUITE_P(
    Options, LhhwStarts,
    testing::Values(
        // Term 1's first coefficient 1: its constant at 25 C e^1, term 2's
        // e^0; the adsorption scale (e x 100000 + 1 x 100000 x 100000)^2; the
        // forward scale 100000 x 100000.
        StartCase{"PartialPressuresInNsqm", PartialPressures("N/sqm").Of("R1", "LHHW(1).KADSCOEF(1, 1)", "1"),
                  kValues,
                  {"24 KADTERMSCALE(1) := 2.718281828459045 (double)", "24 KADTERMSCALE(2) := 1.0 (double)",
                   "29 ADSSCALE := 1.0000543663754748e+20 (double)", "36 DRVSCALE := 10000000000.0 (double)"},
                  {"30 ADSSCALE", "37 DRVSCALE"}},
        StartCase{"PartialPressuresInBar", PartialPressures("bar"), With(kValues, kPressures),
                  {"30 ADSSCALE := 1.0 (double)", "37 DRVSCALE := 1.0 (double)"},
                  {"24 KADTERMSCALE", "29 ADSSCALE", "36 DRVSCALE"}},
        StartCase{"NoTerms", R1("0"), kValues, {"8 ADSTERMSET := {} (set)", "30 ADSSCALE := 1.0 (double)"},
                  kTermRows},
        StartCase{"ANegativeCountIsNone", R1("-1"), kValues,
                  {"8 ADSTERMSET := {} (set)", "30 ADSSCALE := 1.0 (double)"}, kTermRows},
        // Referred to 100 C with the temperature exponent 1 and no
        // activation energy: 2 x (298.15 / 373.15)^1 x exp(0).
        StartCase{"Reference",
                  R1().Of("R1", "KMETHOD", "Reference").Of("R1", "TREF", "100").Of("R1", "TEMP_EXP", "1"), kValues,
                  {"33 K(\"R1\") := 1.5980168832909019 (double)"}, {"32 K", "34 K"}},
        // KREV 2 / (4 + 0.00001); the reverse exponents the set derives, A
        // 1 - 1, B 1 - 1 and C 1, give 1, 1 and 0.5, the term their product.
        StartCase{"ReversibleAutomatic", Reversible("Automatic"), With(kConcentrations, {{"KEQ(\"R1\")", "4"}}),
                  {"5 EQ_EQUILCALC_SET1.INDEXSET0 := {1} (set)",
                   "17 COMPDRVFORCETERMREV(\"A\").LOWER := 0 (int)",
                   "17 COMPDRVFORCETERMREV(\"B\").LOWER := 0 (int)",
                   "17 COMPDRVFORCETERMREV(\"C\").LOWER := 0 (int)",
                   "22 EQUILCALC(1).IRXNCFG := \"RS1\" (text)",
                   "42 DFC := 1.0 (double)",
                   "43 DFCREV := 1.0 (double)",
                   "44 KREV(\"R1\") := 0.49999875000312505 (double)",
                   "45 COMPDRVFORCETERMREV(\"A\") := 1.0 (double)",
                   "45 COMPDRVFORCETERMREV(\"B\") := 1.0 (double)",
                   "45 COMPDRVFORCETERMREV(\"C\") := 0.5 (double)",
                   "46 DRVFORCETERMREV(\"R1\") := 0.5 (double)",
                   "5 EQ_EQUILCALC_SET1.INDEXSET1 := {1} (set)"},
                  {"39 DFC", "40 DFCREV", "41 KREV"}},
        // AF 1 and the block's AR -10: DFC e^1, DFCREV e^-10, KREV K; the
        // reverse exponents keep their 0, so the term is DFCREV.
        StartCase{"ReversibleUserSpecified", Reversible("User-Specified").Of("R1", "LHHW(1).AF", "1"),
                  kConcentrations,
                  {"17 COMPDRVFORCETERMREV(\"A\").LOWER := 0 (int)",
                   "17 COMPDRVFORCETERMREV(\"B\").LOWER := 0 (int)",
                   "17 COMPDRVFORCETERMREV(\"C\").LOWER := 0 (int)",
                   "39 DFC := 2.718281828459045 (double)",
                   "40 DFCREV := 4.5399929762484854e-05 (double)",
                   "41 KREV(\"R1\") := 2.0 (double)",
                   "45 COMPDRVFORCETERMREV(\"A\") := 1.0 (double)",
                   "45 COMPDRVFORCETERMREV(\"B\") := 1.0 (double)",
                   "45 COMPDRVFORCETERMREV(\"C\") := 1.0 (double)",
                   "46 DRVFORCETERMREV(\"R1\") := 4.5399929762484854e-05 (double)"},
                  {"22 EQUILCALC", "42 DFC", "43 DFCREV", "44 KREV"}},
        StartCase{"Irreversible", R1(), kValues, {"38 DRVFORCETERM(\"R1\") := 6.0 (double)"},
                  {"22 EQUILCALC", "39 DFC", "42 DFC", "44 KREV", "45 COMPDRVFORCETERMREV", "46 DRVFORCETERMREV"}},
        // (2 x 6 - 0 x 0) x 0.5 x (800 x (1 - 0.25)) x (1 x 3600) x (1 / 1) x 1 / (0.2 x 64 + 0.00001).
        StartCase{"PerCatalystWeight", R1().Of("R1", "RBASIS", "Cat-Wt"), With(kValues, kCatalyst),
                  {"48 RATE(\"R1\") := 1012499.2089849929 (double)"},
                  {"47 RATE"}}),
    [](const auto& info) { return std::string(info.param.label); });

// Partial pressures in N/sqm: the adsorption constants at 25 C, the
// adsorption sum in N/sqm raised to the power, and the forward scale.
TEST(LhhwAssignments, PartialPressuresInNsqmScaleByTheConstantsAt25C) {
  // Only term 1 gets its four coefficients. Term 2's all stay 0, so its constant at 25 C is e^0 =
  // 1.
  ReactionSet input = PartialPressures("N/sqm")
                          .Of("R1", "LHHW(1).KADSCOEF(1, 1)", "1")
                          .Of("R1", "LHHW(1).KADSCOEF(1, 2)", "-300")
                          .Of("R1", "LHHW(1).KADSCOEF(1, 3)", "0.5")
                          .Of("R1", "LHHW(1).KADSCOEF(1, 4)", "0.002");
  Held h(input);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_LHHWRXNRATE& m = h.model();
  // Statement 24 evaluates the constants at 25 C, which is 298.15 K, not at the flowsheet's T.
  const double t = 273.15 + 25;
  // With these coefficients the exponent is 1 - 300 / 298.15 + 0.5 ln 298.15 + 0.002 x 298.15,
  // about 3.44, so k1 is about 31. EXPECT_EQ compares bit for bit, so this expression keeps the
  // model's order of operations.
  const double k1 = std::exp(1.0 + -300.0 / t + 0.5 * std::log(t) + 0.002 * t);
  EXPECT_EQ(m.KADTERMSCALE(1).v(), k1);
  EXPECT_EQ(m.KADTERMSCALE(2).v(), 1.0);
  // Term 1 {A}: 1e5; term 2 {A, B}: 1e5 x 1e5.
  EXPECT_EQ(m.ADSSCALE.v(), std::pow(k1 * 1e5 + 1.0 * 1e10, 2.0));
  // The scale is 1e5 for each forward exponent, and A and B both have exponent 1, so 1e5 x 1e5.
  EXPECT_EQ(m.DRVSCALE.v(), 1e10);
  // The forward term 2 x 3 = 6 is divided by that scale, giving 6e-10.
  EXPECT_EQ(h.holder->DRVFORCETERM("R1").v(), (1 / 1e10) * 1.0 * (2.0 * 3.0));
}

// ADSEXPRESS is seeded with 4 before the run. Statement 31 does not run for "0" or for "-1", so
// the seed survives, ADSSCALE stays 1 and the term set stays empty.
TEST(LhhwAssignments, WithoutTermsTheExpressionKeepsItsValue) {
  for (const char* terms : {"0", "-1"}) {
    Held h(R1(terms), With(kValues, {{"LHHW(1).ADSEXPRESS", "4"}}));
    ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
    EXPECT_FALSE(Mentions(h.Rows(), "31 ADSEXPRESS")) << terms << testing::PrintToString(h.Rows());
    EXPECT_EQ(h.model().ADSEXPRESS.v(), 4.0) << terms;
    EXPECT_EQ(h.model().ADSSCALE.v(), 1.0) << terms;
    EXPECT_EQ(h.model().ADSTERMSET.v().SetSize(), 0) << terms;
    // The rate divides by it: 2 x 6 x 3600 / 4.
    EXPECT_EQ(h.holder->RATE("R1").v(), 12.0 * 3600.0 * 1.0 * (1 / 4.0)) << terms;
  }
}

// With KEQ 4 the reverse constant is 2 / (4 + 0.00001), about 0.49999875. The 0.00001 keeps the
// quotient finite when KEQ is 0. DFC and DFCREV are both set to 1.
TEST(LhhwAssignments, ReverseConstants) {
  Held automatic(Reversible("Automatic"), With(kConcentrations, {{"KEQ(\"R1\")", "4"}}));
  ASSERT_TRUE(automatic.ok) << testing::PrintToString(automatic.errors());
  EXPECT_EQ(automatic.model().DFC.v(), 1.0);
  EXPECT_EQ(automatic.model().DFCREV.v(), 1.0);
  EXPECT_EQ(automatic.holder->KREV("R1").v(), 2.0 / (4.0 + 0.00001));
  ASSERT_EQ(automatic.model().EQUILCALC.ElementCount(), 1);
  // The single EQUILCALC element must refer to this flowsheet's reaction set and to the holder's
  // own KEQ. Both are checked by address, not by value.
  EXPECT_EQ(&*automatic.model().EQUILCALC(1).IRXNCFG, automatic.set);
  EXPECT_EQ(&*automatic.model().EQUILCALC(1).KEQ, &automatic.holder->KEQ);

  // With T at 25 and BR 298.15, the reverse exponent is -10 + 298.15 / 298.15, so DFCREV is e^-9.
  // Without AR in the input, the block keeps -10.
  Held user(Reversible("User-Specified").Of("R1", "LHHW(1).AF", "1").Of("R1", "LHHW(1).BR", "298.15"),
            With(kConcentrations, {{"T", "25"}}));
  ASSERT_TRUE(user.ok) << testing::PrintToString(user.errors());
  const double tk = 273.15 + 25;
  // The zero terms of the correlation are written out so the double matches the model's bit for
  // bit.
  EXPECT_EQ(user.model().DFC.v(), std::exp(1.0 + 0.0 / tk + 0.0 * std::log(tk) + 0.0 * tk));
  EXPECT_EQ(user.model().DFCREV.v(), std::exp(-10.0 + 298.15 / tk + 0.0 * std::log(tk) + 0.0 * tk));
  EXPECT_EQ(user.holder->KREV("R1").v(), 2.0);
  EXPECT_EQ(user.model().EQUILCALC.ElementCount(), 0);
}

// Per catalyst weight: the catalyst's density, solid fraction and
// efficiency, over the holdup times the adsorption expression.
TEST(LhhwAssignments, PerCatalystWeight) {
  // Worked: 12 x 0.5 x 600 x 3600 / 12.80001 is about 1012499.2, the same row that
  // PerCatalystWeight expects from statement 48.
  Held h(R1().Of("R1", "RBASIS", "Cat-Wt"), With(kValues, kCatalyst));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.holder->RATE("R1").v(),
            (2.0 * 6.0 - 0.0 * 0.0) * 0.5 * (800.0 * (1 - 0.25)) * (1.0 * 3600.0) * (1.0 / 1.0) * 1 /
                (0.2 * 64.0 + 0.00001));
}

// Without terms a zero adsorption expression would divide the rate by
// zero: RATE is not assigned and keeps a finite value.
TEST(LhhwAssignments, ARateThatIsNoNumberIsNotAssigned) {
  // No terms and a seeded ADSEXPRESS of 0 mean the rate would divide by zero. The driving force is
  // still assigned, but no row mentions RATE at all.
  Held h(R1("0"), With(kValues, {{"LHHW(1).ADSEXPRESS", "0"}}));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_FALSE(Mentions(h.Rows(), "RATE")) << testing::PrintToString(h.Rows());
  EXPECT_TRUE(Mentions(h.Rows(), "38 DRVFORCETERM(\"R1\") := 6.0")) << testing::PrintToString(h.Rows());
  EXPECT_TRUE(std::isfinite(h.holder->RATE("R1").v()));
}

// ---------------------------------------------------------------- equations

class LhhwEquations : public testcalls::InProcessLibraries, public testing::WithParamInterface<EquationCase> {};

// By hand: each concentration 4 operands, LnKadsTerm 11, KadsTerm 2, each
// quotient power 3, AdsExpressTerm 2 + 2 per term and 1 per factor + 1,
// EQ_Eqn6 1, RateConstant 9, DFTerm 3 and 1 per factor, each zero or unit
// equation 1, KREV KEQ - K 3, DFTermrev 3 and 1 per factor, ReactionRate
// 10; a power call 1 x (2 solver inputs + 1).
TEST_P(LhhwEquations, CountsAndBothPassesAgree) {
  // Each case gives a label, an input, the expected equations in order as "name group", the
  // equation count and a second count. The base case's second count is 85, and the per-equation
  // figures above the test add up to it. ExpectEquations compares both counts with what the
  // model's passes produce.
  const EquationCase& c = GetParam();
  Held h(c.input);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  reactiontests::ExpectEquations(h, h.model(), c);
}

// One LnKadsTerm and one KadsTerm per term, alternating, for the two terms.
const Names kAdsorption = {"LnKadsTerm 2", "KadsTerm 2", "LnKadsTerm 2", "KadsTerm 2"};
// Irreversible reactions get four single-operand equations (25 to 28) for the reverse quantities,
// then the rate: five equations in group 8 and 9.
const Names kIrreversible = {"EQ_Eqn25 8", "EQ_Eqn26 8", "EQ_Eqn27 8", "EQ_Eqn28 8", "ReactionRate 9"};
// Two concentrations (A, B), four adsorption equations, three term powers ((1, A), (2, A), (2,
// B)), the expression, the rate constant, two forward powers and the forward term, then
// kIrreversible: 19 equations.
const Names kBaseCase = Join({{"EQ_Eqn1 1", "EQ_Eqn1 1"},
                              kAdsorption,
                              {"EQ_Eqn4 3", "EQ_Eqn4 3", "EQ_Eqn4 3", "AdsExpressTerm 4", "RateConstant 5",
                               "EQ_Eqn13 6", "EQ_Eqn13 6", "DFTerm 7"},
                              kIrreversible});
// Without terms, EQ_Eqn6 replaces the adsorption equations, the term powers and AdsExpressTerm,
// leaving 12 equations.
const Names kNoTerms = Join({{"EQ_Eqn1 1", "EQ_Eqn1 1", "EQ_Eqn6 4", "RateConstant 5", "EQ_Eqn13 6", "EQ_Eqn13 6",
                              "DFTerm 7"},
                             kIrreversible});
// Three concentrations, because the derived reverse set adds C. "EQ_Eqn22" selects the inline
// powers EQ_Eqn4 and EQ_Eqn13; any other label selects the procedure forms EQ_Eqn5 and EQ_Eqn14.
// Either way the list has 23 equations.
Names Reverse(const char* power) {
  return Join({{"EQ_Eqn1 1", "EQ_Eqn1 1", "EQ_Eqn1 1"},
               kAdsorption,
               {std::string(power == std::string("EQ_Eqn22") ? "EQ_Eqn4" : "EQ_Eqn5") + " 3"},
               {std::string(power == std::string("EQ_Eqn22") ? "EQ_Eqn4" : "EQ_Eqn5") + " 3"},
               {std::string(power == std::string("EQ_Eqn22") ? "EQ_Eqn4" : "EQ_Eqn5") + " 3"},
               {"AdsExpressTerm 4", "RateConstant 5"},
               {std::string(power == std::string("EQ_Eqn22") ? "EQ_Eqn13" : "EQ_Eqn14") + " 6"},
               {std::string(power == std::string("EQ_Eqn22") ? "EQ_Eqn13" : "EQ_Eqn14") + " 6"},
               {"DFTerm 7", "EQ_Eqn19 8", "EQ_Eqn20 8", "EQ_Eqn21 8"},
               {std::string(power) + " 8", std::string(power) + " 8", std::string(power) + " 8"},
               {"DFTermrev 8", "ReactionRate 9"}});
}

// The Procedure cases keep the counts of their inline cases, 85 and 105, while the equation names
// change. The rate per catalyst weight adds 4 to the base case's second count, and the list of
// equations stays the same.
INSTANTIATE_TEST_SUITE_P(
    Options, LhhwEquations,
    testing::Values(
        EquationCase{"BaseCase", R1(), kBaseCase, 19, 8 + 26 + 9 + 8 + 9 + 6 + 5 + 4 + 10},
        EquationCase{"NoTerms", R1("0"), kNoTerms, 12, 43},
        EquationCase{"ANegativeCountIsNone", R1("-1"), kNoTerms, 12, 43},
        EquationCase{"PowerProcedure", R1().Set("POWMETHOD", "Procedure"),
                     Join({{"EQ_Eqn1 1", "EQ_Eqn1 1"},
                           kAdsorption,
                           {"EQ_Eqn5 3", "EQ_Eqn5 3", "EQ_Eqn5 3", "AdsExpressTerm 4", "RateConstant 5",
                            "EQ_Eqn14 6", "EQ_Eqn14 6", "DFTerm 7"},
                           kIrreversible}),
                     19, 85},
        // The set derives the reverse side {A, B, C}.
        EquationCase{"ReversibleAutomatic", Reversible("Automatic"), Reverse("EQ_Eqn22"), 23,
                     12 + 26 + 9 + 8 + 9 + 6 + 5 + 1 + 1 + 3 + 9 + 6 + 10},
        EquationCase{"ReversibleProcedure", Reversible("Automatic").Set("POWMETHOD", "Procedure"),
                     Reverse("EQ_Eqn23"), 23, 105},
        EquationCase{"PerCatalystWeight", R1().Of("R1", "RBASIS", "Cat-Wt"), kBaseCase, 19, 85 + 4}),
    [](const auto& info) { return std::string(info.param.label); });

// Changing RBASIS to an option other than the two in the list removes only ReactionRate, the last
// entry of kBaseCase. That leaves 18 equations and no RATE assignment.
TEST(LhhwEquation, AnotherRateBasisGivesNoRate) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // The option list is written with each option followed by a quote mark, the same form that
  // ParseSetText reads.
  ASSERT_TRUE(h.RedriveOutside("RXNPARAM(\"R1\").RBASIS", "Cat-Wt\"Other\"Reac-Vol\"", "Other"));
  Names expected = kBaseCase;
  expected.pop_back();
  EXPECT_EQ(h.OwnEquations(), expected);
  EXPECT_EQ(h.Counts()[1], 18);
  EXPECT_FALSE(Mentions(h.Rows(), "RATE")) << testing::PrintToString(h.Rows());
}

// ------------------------------------------------------------------ tokens

const std::string kRp = "var:RS1.RXNPARAM(\"R1\").";
// Block parameters of the law sit under RXNPARAM("R1").LHHW(1). OwnTokens does not shorten this
// path, so expected tokens spell it out.
const std::string kLp = kRp + "LHHW(1).";

TEST(LhhwTokens, AdsorptionExpressionAndConstants) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // ADS_POWER keeps its full block path at the end of the token list. KADS and ADSCOMPDRVFORCETERM
  // appear shortened, as the model's own members.
  EXPECT_EQ(h.OwnTokens("AdsExpressTerm"),
            (Names{"op:20", "var:ADSEXPRESS", "op:21", "op:22", "real:1.0", "var:ADSSCALE", "op:24", "op:44",
                   "op:21", "var:KADS(1)", "op:45", "var:ADSCOMPDRVFORCETERM(1, \"A\")", "op:0", "op:21",
                   "var:KADS(2)", "op:45", "var:ADSCOMPDRVFORCETERM(2, \"A\")", "var:ADSCOMPDRVFORCETERM(2, \"B\")",
                   "op:0", "op:0", kLp + "ADS_POWER"}));
  // Each operand is one non-zero of the counting pass.
  const auto operands = [&](const std::string& name) {
    // Counts var tokens in the raw token list. Block paths still start with "var:", so ADS_POWER
    // is one of the 8 in AdsExpressTerm.
    const Names tokens = h.Tokens(name);
    return std::count_if(tokens.begin(), tokens.end(), [](const std::string& t) { return t.rfind("var:", 0) == 0; });
  };
  EXPECT_EQ(operands("AdsExpressTerm"), 8);
  // The 11 are LNKADS(2), four coefficients, and T with C_TO_K three times.
  EXPECT_EQ(operands("LnKadsTerm"), 11);
  const Names kelvin = {"op:19", "var:T", "var:C_TO_K"};
  // Index 1 of LnKadsTerm is the second term, so its coefficients are KADSCOEF(2, j).
  const auto coefficient = [&](int j) { return kLp + "KADSCOEF(2, " + std::to_string(j) + ")"; };
  EXPECT_EQ(h.OwnTokens("LnKadsTerm", 1),
            Join({{"op:20", "var:LNKADS(2)", "op:19", "op:19", coefficient(1), "op:22", coefficient(2)},
                  kelvin,
                  {"op:19", "op:21", coefficient(3), "op:37"},
                  kelvin,
                  {"op:21", coefficient(4)},
                  kelvin}));
  // Index 2 of EQ_Eqn4 is the third term power in kBaseCase order, which is term 2's B.
  EXPECT_EQ(h.OwnTokens("EQ_Eqn4", 2),
            (Names{"op:20", "int:1", "op:22", "var:ADSCOMPDRVFORCETERM(2, \"B\")", "op:24", "op:98",
                   "var:CONCUSER(\"B\")", "real:1e-35", kLp + "ADSPARAM(2).EXPONENT(\"B\")"}));
}

// Without terms, and with a negative count, the expression is fixed at 1.
TEST(LhhwTokens, NoTermsFixTheExpressionAtOne) {
  // A negative count is treated like zero: EQ_Eqn6 is the same three tokens for "0" and "-1".
  for (const char* terms : {"0", "-1"}) {
    Held h(R1(terms));
    ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
    EXPECT_EQ(h.OwnTokens("EQ_Eqn6"), (Names{"op:19", "real:-1.0", "var:ADSEXPRESS"})) << terms;
  }
}

// The N/sqm basis selects the RateConstantP form. TREF and TEMP_EXP come from the reaction's
// parameters, under kRp.
TEST(LhhwTokens, RateConstantReferredToTrefAndAnotherMethod) {
  Held h(PartialPressures("N/sqm").Of("R1", "KMETHOD", "Reference"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const Names kelvin = {"op:19", "var:T", "var:C_TO_K"};
  const Names tref = {"op:19", kRp + "TREF", "var:C_TO_K"};
  EXPECT_EQ(h.OwnTokens("RateConstantP"),
            Join({{"op:20", "op:22", "var:K(\"R1\")", "op:19", "real:1e-35", kRp + "PRE_EXP", "op:21", "op:24",
                   "op:22"},
                  kelvin,
                  tref,
                  {kRp + "TEMP_EXP", "op:36", "op:15", "op:21", "op:22", "op:21", "real:1000000.0",
                   kRp + "ACT_ENERGY", "var:R", "op:20", "op:22", "int:1"},
                  kelvin,
                  {"op:22", "int:1"},
                  tref}));
  // Any KMETHOD outside Reference and Standard reduces the rate constant equation to the two
  // tokens below.
  ASSERT_TRUE(h.RedriveOutside("RXNPARAM(\"R1\").KMETHOD", "Other\"Reference\"Standard\"", "Other"));
  EXPECT_EQ(h.OwnTokens("RateConstant"), (Names{"op:1", "var:K(\"R1\")"}));
}

TEST(LhhwTokens, RatePerCatalystWeight) {
  Held h(R1().Of("R1", "RBASIS", "Cat-Wt"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // The catalyst basis adds HOLDUP, BEDVOIDAGE, CATDENSITY and CATEFF, the members kCatalyst
  // supplies values for.
  EXPECT_EQ(h.OwnTokens("ReactionRate"),
            (Names{"op:20", "op:21", "op:21", "var:RATE(\"R1\")", "var:ADSEXPRESS", "var:HOLDUP(\"Vapor\")",
                   "op:21", "op:21", "op:22", "var:DRVSCALE", "var:ADSSCALE", "var:HR_TO_S", "op:21", "op:21",
                   kRp + "RATEUNITCONV", "op:20", "real:1.0", "var:IRXNCFGMODEL(1).BEDVOIDAGE", "op:21", "op:21",
                   "var:IRXNCFGMODEL(1).CATDENSITY", "var:CATEFF(\"Vapor\")", "op:20", "op:21", "var:K(\"R1\")",
                   "var:DRVFORCETERM(\"R1\")", "op:21", "var:KREV(\"R1\")", "var:DRVFORCETERMREV(\"R1\")"}));
}

// The other residuals of the law, each in a case that takes its branch,
// written from the law's table.
class LhhwTokenRows : public testing::TestWithParam<reactiontests::TokenCase> {};

TEST_P(LhhwTokenRows, FromTheLawsTable) {
  // Runs on kConcentrations, so the automatic cases have no KEQ value. Only token rows are
  // compared here, not start values.
  Held h(GetParam().input, kConcentrations);
  reactiontests::ExpectTokenRow(h, "LHHW(1)", GetParam());
}

using reactiontests::TokenCase;
namespace lawlines = reactiontests::lawlines;
// Each case names an input whose branch contains the residual, and the occurrence index of that
// residual. ForwardPower 1 is B's power of {A, B}, and ReversePower 2 is C's of the derived {A, B,
// C}.
INSTANTIATE_TEST_SUITE_P(
    Residuals, LhhwTokenRows,
    testing::Values(
        TokenCase{"Concentration", R1(), "EQ_Eqn1", 0, lawlines::kConcentrationOfA},
        TokenCase{"AdsorptionConstant", R1(), "KadsTerm", 1, "op:20 own:KADS(2) op:36 own:LNKADS(2)"},
        TokenCase{"ArrheniusInNsqm", PartialPressures("N/sqm"), "RateConstantP", 0,
                  "op:20 op:22 var:K(\"R1\") op:19 real:1e-35 rp:PRE_EXP op:21 op:24 op:19 var:T var:C_TO_K "
                  "rp:TEMP_EXP op:36 op:22 op:21 real:-1000000.0 rp:ACT_ENERGY op:21 var:R op:19 var:T var:C_TO_K"},
        TokenCase{"Arrhenius", R1(), "RateConstant", 0, lawlines::kArrhenius},
        TokenCase{"ReferredToTref", R1().Of("R1", "KMETHOD", "Reference"), "RateConstant", 0,
                  lawlines::kReferredToTref},
        TokenCase{"ForwardPower", R1(), "EQ_Eqn13", 1,
                  "op:20 int:1 op:22 own:COMPDRVFORCETERM(\"B\") op:24 op:98 own:CONCUSER(\"B\") real:1e-35 "
                  "rp:EXPONENT(\"B\")"},
        TokenCase{"ForwardTerm", R1(), "DFTerm", 0, lawlines::kForwardTerm},
        TokenCase{"ForwardConstant", Reversible("User-Specified"), "DFConst", 0,
                  lawlines::DrivingForceConstant("DFC", "F")},
        TokenCase{"ReverseConstant", Reversible("User-Specified"), "DFConstRev", 0,
                  lawlines::DrivingForceConstant("DFCREV", "R")},
        TokenCase{"ReverseRateConstant", Reversible("User-Specified"), "RateConstantRev", 0,
                  "op:20 var:KREV(\"R1\") var:K(\"R1\")"},
        TokenCase{"AutomaticForwardConstant", Reversible("Automatic"), "EQ_Eqn19", 0, "op:19 real:-1.0 own:DFC"},
        TokenCase{"AutomaticReverseConstant", Reversible("Automatic"), "EQ_Eqn20", 0, "op:19 real:-1.0 own:DFCREV"},
        TokenCase{"AutomaticReverseRateConstant", Reversible("Automatic"), "EQ_Eqn21", 0,
                  "op:20 op:21 var:KREV(\"R1\") var:KEQ(\"R1\") var:K(\"R1\")"},
        TokenCase{"ReversePower", Reversible("Automatic"), "EQ_Eqn22", 2, lawlines::kReversePowerOfC},
        TokenCase{"ReverseTerm", Reversible("Automatic"), "DFTermrev", 0, lawlines::kReverseTerm},
        TokenCase{"IrreversibleForwardConstant", R1(), "EQ_Eqn25", 0, "op:19 real:-1.0 own:DFC"},
        TokenCase{"IrreversibleReverseConstant", R1(), "EQ_Eqn26", 0, "op:1 own:DFCREV"},
        TokenCase{"IrreversibleReverseTerm", R1(), "EQ_Eqn27", 0, "op:1 var:DRVFORCETERMREV(\"R1\")"},
        TokenCase{"IrreversibleReverseRateConstant", R1(), "EQ_Eqn28", 0, "op:1 var:KREV(\"R1\")"},
        TokenCase{"RatePerVolume", R1(), "ReactionRate", 0,
                  "op:20 op:21 var:RATE(\"R1\") own:ADSEXPRESS op:21 op:21 op:22 own:DRVSCALE own:ADSSCALE "
                  "var:HR_TO_S op:21 rp:RATEUNITCONV op:20 op:21 var:K(\"R1\") var:DRVFORCETERM(\"R1\") op:21 "
                  "var:KREV(\"R1\") var:DRVFORCETERMREV(\"R1\")"}),
    [](const auto& info) { return std::string(info.param.label); });

// The procedure calls of the three sites: the terms' powers with the terms'
// exponents, then the forward and the reverse powers.
TEST(LhhwEquation, PowerCallsOfTheThreeSites) {
  // Procedure powers on the reversible automatic case give eight calls: three for the terms'
  // components, two for the forward side and three for the reverse side.
  Held h(Reversible("Automatic").Set("POWMETHOD", "Procedure"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  using reactiontests::PowerCallLine;
  // Term powers take their exponents from ADSPARAM(t) of the block and are grouped as 3, the group
  // EQ_Eqn5 carries in the equation list.
  const auto term = [](int t, const char* c) {
    const std::string element = std::to_string(t) + ", \"" + c + "\"";
    return PowerCallLine("EQ_Eqn5", 87153784, 3, c,
                         "rp:LHHW(1).ADSPARAM(" + std::to_string(t) + ").EXPONENT(\"" + c + "\")",
                         "ADSCOMPDRVFORCETERM(" + element + ")");
  };
  // Forward and reverse powers take the reaction's EXPONENT or EXPONENTREV per component, on the
  // matching factor array.
  const auto power = [](const char* label, int id, int group, const char* exponent, const char* factor,
                        const char* c) {
    return PowerCallLine(label, id, group, c, std::string("rp:") + exponent + "(\"" + c + "\")",
                         std::string(factor) + "(\"" + c + "\")");
  };
  // The calls must come in this order: terms term-major, then forward A and B, then reverse A, B
  // and C.
  EXPECT_EQ(reactiontests::LawCalls(h, "LHHW(1)"),
            (Names{term(1, "A"), term(2, "A"), term(2, "B"),
                   power("EQ_Eqn14", 87166840, 6, "EXPONENT", "COMPDRVFORCETERM", "A"),
                   power("EQ_Eqn14", 87166840, 6, "EXPONENT", "COMPDRVFORCETERM", "B"),
                   power("EQ_Eqn23", 87174616, 8, "EXPONENTREV", "COMPDRVFORCETERMREV", "A"),
                   power("EQ_Eqn23", 87174616, 8, "EXPONENTREV", "COMPDRVFORCETERMREV", "B"),
                   power("EQ_Eqn23", 87174616, 8, "EXPONENTREV", "COMPDRVFORCETERMREV", "C")}));
}

// ---------------------------------------------------------------- residuals

// The adsorption sum 1 x 0.5 + 2 x 0.5 x 1.0 = 1.5, squared 2.25: residual
// 2 - 2.25, and the slopes 2.25 / 1^2, -2 x 1.5 x 0.5 and -2.25 ln 1.5.
TEST(LhhwResiduals, AdsorptionExpressionAndItsDerivatives) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_LHHWRXNRATE& m = h.model();
  // h.Value sets each member before evaluating. ADSSCALE 1 and KADS(1) 1 keep the worked numbers
  // plain.
  h.Value(m.ADSEXPRESS, 2.0);
  h.Value(m.ADSSCALE, 1.0);
  h.Value(m.KADS(1), 1.0);
  h.Value(m.KADS(2), 2.0);
  h.Value(m.ADSCOMPDRVFORCETERM(1, "A"), 0.5);
  h.Value(m.ADSCOMPDRVFORCETERM(2, "A"), 0.5);
  h.Value(m.ADSCOMPDRVFORCETERM(2, "B"), 1.0);
  const zrk::Evaluation e = h.Evaluate("AdsExpressTerm");
  ASSERT_TRUE(e.ok) << e.error;
  // EXPECT_DOUBLE_EQ allows rounding in the last places, unlike the bit-exact checks of the
  // assignment tests.
  EXPECT_DOUBLE_EQ(e.value, -0.25);
  EXPECT_DOUBLE_EQ(reactiontests::Derivative(e, m.ADSSCALE), 2.25);
  // Only term 2's product 0.5 x 1.0 multiplies KADS(2), so the slope is -2 x 1.5 x 0.5 = -1.5.
  EXPECT_DOUBLE_EQ(reactiontests::Derivative(e, m.KADS(2)), -1.5);
  // The derivative reaches the block's ADS_POWER, outside the model, through the token path seen
  // in AdsExpressTerm.
  EXPECT_DOUBLE_EQ(reactiontests::Derivative(e, h.block().ADS_POWER), -2.25 * std::log(1.5));
}

// ---------------------------------------------------- evaluation members

TEST(LhhwMembers, SumsAndProducts) {
  // B's forward exponent is raised to 2 so that leaving out A or B gives different products.
  Held h(R1().Of("R1", "EXPONENT(\"B\")", "2"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_LHHWRXNRATE& m = h.model();
  // BAR_TO_N_M2 to the forward exponents 1 and 2, leaving out the one at
  // the position given.
  EXPECT_EQ(m.Prod77389832(-1), 1e15);
  EXPECT_EQ(m.Prod77389832(0), 1e10);
  EXPECT_EQ(m.Prod77389832(1), 1e5);
  EXPECT_EQ(m.Prod77389832(2), 1e15);
  h.Value(m.COMPDRVFORCETERM("A"), 2.0);
  h.Value(m.COMPDRVFORCETERM("B"), 9.0);
  // Both forward products give 2 x 9 = 18 in full and 9 without A. They multiply the factors
  // themselves, not raised to the exponent.
  for (auto product : {&EQ_LHHWRXNRATE::Prod87168136, &EQ_LHHWRXNRATE::Prod77394696}) {
    EXPECT_EQ((m.*product)(-1), 18.0);
    EXPECT_EQ((m.*product)(0), 9.0);
  }
  // No reverse side: an empty product.
  EXPECT_EQ(m.Prod87175368(-1), 1.0);
  EXPECT_EQ(m.Prod77430392(-1), 1.0);
  // The terms: {A} and {A, B}.
  h.Value(m.KADS(1), 3.0);
  h.Value(m.KADS(2), 5.0);
  h.Value(m.ADSCOMPDRVFORCETERM(1, "A"), 7.0);
  h.Value(m.ADSCOMPDRVFORCETERM(2, "A"), 11.0);
  h.Value(m.ADSCOMPDRVFORCETERM(2, "B"), 13.0);
  // The iterator is advanced once, so it stands on term 2, {A, B}.
  EQ_IntegerSetIter second(m.ADSTERMSET.v());
  second.Next();
  for (auto product : {&EQ_LHHWRXNRATE::Prod87156104, &EQ_LHHWRXNRATE::Prod77343424}) {
    // Term 2's factors give 11 x 13 = 143. Leaving out position 1, B, gives 11.
    EXPECT_EQ((m.*product)(second, -1), 143.0);
    EXPECT_EQ((m.*product)(second, 1), 11.0);
  }
  // Each term's constant times its product: 3 x 7 + 5 x 143 = 736, the same from both sums.
  EXPECT_EQ(m.Sigma87155696(), 3.0 * 7.0 + 5.0 * 143.0);
  EXPECT_EQ(m.Sigma77343600(), 3.0 * 7.0 + 5.0 * 143.0);
  // BAR_TO_N_M2 to term 2's exponents, both 1: 1e10, or 1e5 without A.
  EXPECT_EQ(m.Prod77332240(second, -1), 1e10);
  EXPECT_EQ(m.Prod77332240(second, 0), 1e5);
}

// The reverse factors over the derived reverse set {A, B, C}.
TEST(LhhwMembers, ReverseProducts) {
  Held h(Reversible("Automatic"), kConcentrations);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_LHHWRXNRATE& m = h.model();
  // The reverse set {A, B, C} exists only because the automatic reverse case derives it, so values
  // can be set on C.
  h.Value(m.COMPDRVFORCETERMREV("A"), 3.0);
  h.Value(m.COMPDRVFORCETERMREV("B"), 5.0);
  h.Value(m.COMPDRVFORCETERMREV("C"), 7.0);
  for (auto product : {&EQ_LHHWRXNRATE::Prod87175368, &EQ_LHHWRXNRATE::Prod77430392}) {
    // 3 x 5 x 7 = 105. Position 1 drops B and gives 21; position 3 is past the end and gives the
    // full 105.
    EXPECT_EQ((m.*product)(-1), 105.0);
    EXPECT_EQ((m.*product)(1), 21.0);
    EXPECT_EQ((m.*product)(3), 105.0);
  }
}

// One term {A, B}, scaled by 2: 2 x 1e5 x 1e5.
TEST(LhhwMembers, AdsorptionSumInNsqm) {
  // R1 adds no ADSPARAM entries for "1", so the single term is written here with both components
  // at exponent 1.
  ReactionSet input = R1("1")
                          .Of("R1", "LHHW(1).ADSPARAM(1).ACTIVECOMPS", "A,B")
                          .Of("R1", "LHHW(1).ADSPARAM(1).EXPONENT(\"A\")", "1")
                          .Of("R1", "LHHW(1).ADSPARAM(1).EXPONENT(\"B\")", "1");
  Held h(input);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  h.Value(h.model().KADTERMSCALE(1), 2.0);
  // KADTERMSCALE 2 times 1e5 for each of the term's two exponents: 2 x 1e5 x 1e5 = 2e10.
  EXPECT_EQ(h.model().Sigma77332448(), 2e10);
}

// The union's result is one set that every model of the class shares: a
// later call of another model empties it.
TEST(LhhwMembers, UnionOfTheTermsIsSharedByEveryModel) {
  // Both flowsheets stay alive together, so each call of the union must be made while its own
  // recorder is current.
  Held two(R1());
  Held none(R1("0"));
  ASSERT_TRUE(two.ok && none.ok) << testing::PrintToString(two.errors()) << testing::PrintToString(none.errors());
  // Each model reaches its own flowsheet's set while that one is current.
  EQ_SetValue* first = nullptr;
  {
    // The Scope makes this session's recorder current until the block ends.
    const zrk::Recorder::Scope current(two.session->recorder());
    first = &two.model().UnionFn77262104();
  }
  // The union of {A} and {A, B} is {A, B}, in this order.
  ASSERT_EQ(first->Set().SetSize(), 2);
  EXPECT_STREQ(first->Set().Element(0), "A");
  EXPECT_STREQ(first->Set().Element(1), "B");
  EQ_SetValue* second = nullptr;
  {
    const zrk::Recorder::Scope current(none.session->recorder());
    second = &none.model().UnionFn77262104();
  }
  // Both calls return the same object, so the second model's empty union overwrites the first
  // result. Keep no reference to it across models.
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->Set().SetSize(), 0);
}

}  // namespace
