// The power-law rate model in the rate laws' holder, on a reaction set of
// the flowsheet: its members, start values per option, equations with their
// counts and tokens, an evaluated power, its evaluation members, the
// equilibrium-constant model it holds, the set handed down, and what it
// does alone or with a reaction the set does not have.
// The members and references of the type made alone: registration_test.cpp
// and alone_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "host/checks.h"
#include "reactions/powerlawrxnrate.h"
#include "runtime/evaluator.h"
#include "tests/procedures/test_calls.h"
#include "tests/reactions/in_configuration.h"
#include "tests/reactions/rate_law_holder.h"
#include "tests/reactions/reaction_set.h"
#include "tests/reactions/support.h"
#include "tests/support/adopt.h"

namespace {

using reactiontests::InRateLawHolder;
using reactiontests::ReactionSet;
using reactiontests::EquationCase;
using reactiontests::Sets;
using reactiontests::StartCase;
using Names = std::vector<std::string>;
using reactiontests::Mentions;

// R1: A + B -> C in the vapour with the rate constant 2 (no activation
// energy, no temperature exponent), driven by A to the power 1 and B to the
// power 2 (by nothing: `driven` false); the union's defaults otherwise.
ReactionSet R1(bool driven = true) {
  // A and B carry the coefficient -1 and C +1 in the vapour, so A and B are the reactants the
  // reverse direction reads back; PRE_EXP 2 is the rate constant every "Standard" case starts
  // from, as the rows' K("R1") := 2.0 show.
  ReactionSet r = reactiontests::RateLawSet("PowerLaw")
                      .Of("R1", "REACTANTS", "A,B")
                      .Of("R1", "PRODUCTS", "C")
                      .Of("R1", "PRE_EXP", "2")
                      .Coefficient("Vapor", "A", "R1", "-1")
                      .Coefficient("Vapor", "B", "R1", "-1")
                      .Coefficient("Vapor", "C", "R1", "1");
  // A keeps the union's default exponent, which the rows show as 1 (CONCUSER A 2 gives the term
  // 2), while B's 2 squares 3 into 9; without ACTIVECOMPS the forward product has no factors,
  // which the empty-product cases rely on.
  if (driven) r.Of("R1", "ACTIVECOMPS", "A,B").Of("R1", "EXPONENT(\"B\")", "2");
  return r;
}
// Built on the driven R1, so every reversible case also has the forward terms of A and B; the
// reverse text is passed through as written, "Automatic" or "User-Specified" in these tests.
ReactionSet Reversible(const char* reverse) {
  return R1().Of("R1", "REVERSIBLE", "Yes").Of("R1", "REVPARAMCALC", reverse);
}

// The vapour's concentrations.
const Sets kConcentrations = {
    {"DRVFORCE(1).CONC(\"A\")", "2"}, {"DRVFORCE(1).CONC(\"B\")", "3"}, {"DRVFORCE(1).CONC(\"C\")", "0.5"}};

// Takes the first list by value, so the shared kConcentrations is never changed; the extra entries
// go after the concentrations, in their given order.
Sets With(Sets values, const Sets& more) {
  values.insert(values.end(), more.begin(), more.end());
  return values;
}

// Drives a holder whose rate law is the element "POWERLAW(1)", on the given set, with the vapour's
// concentrations unless a case passes its own values.
struct Held : InRateLawHolder {
  explicit Held(const ReactionSet& input, const Sets& values = kConcentrations)
      : InRateLawHolder("POWERLAW(1)", input, values) {}
  // The model under test is the holder's first POWERLAW element; the "switched off" and LHHW cases
  // show that element can be absent, so callers check ok first.
  EQ_POWERLAWRXNRATE& model() { return holder->POWERLAW(1); }
  // In every case here the entry at index 1 equals the number of equations the model lists as its
  // own, for example 15 for "Automatic" reverse and 9 when the rate basis drops ReactionRate.
  std::vector<int> Counts() { return reactiontests::BookkeepingOf(model()); }
};

// Whether a row of statement n names the target.
bool HasRow(const Names& rows, int n, const std::string& target) {
  // Builds the record's prefix, e.g. 19 and COMPDRVFORCETERM("A") give `19 COMPDRVFORCETERM("A")
  // := `, so a target's name that only starts the same way is not counted.
  return Mentions(rows, std::to_string(n) + " " + target + " := ");
}

// ------------------------------------------------------------ the model alone

// SetDims sizes its own four arrays, in declaration order, over the set
// they name.
TEST(PowerLaw, DimensionsItsArrays) {
  // "Automatic" reverse is used so all four arrays are non-empty, the held equilibrium-constant
  // model included.
  Held h(Reversible("Automatic"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_POWERLAWRXNRATE& m = h.model();
  std::vector<const EQ_Type*> arrays;
  // Only arrays owned by this model are kept, in the order the session recorded them, so the
  // holder's arrays and those of the held model do not enter the comparison.
  for (const zrk::DimRecord& d : reactiontests::SizedArrays(*h.session))
    if (d.array->Owner() == &m) arrays.push_back(d.array);
  EXPECT_EQ(arrays, (std::vector<const EQ_Type*>{&m.EQUILCALC, &m.COMPDRVFORCETERM, &m.COMPDRVFORCETERMREV,
                                                 &m.CONCUSER}));
  // One held equilibrium-constant model, because the reverse parameters are automatic.
  EXPECT_EQ(m.EQUILCALC.ElementCount(), 1);
  // Sized over ACTIVECOMPS, A and B.
  EXPECT_EQ(m.COMPDRVFORCETERM.ElementCount(), 2);
  // The reverse set: the reactants, products and forward components.
  EXPECT_EQ(m.COMPDRVFORCETERMREV.ElementCount(), 3);
  // Sized over all three components, C included, although C drives nothing forward.
  EXPECT_EQ(m.CONCUSER.ElementCount(), 3);
}

// A copy carries every value, set and element, the equilibrium-constant
// model it holds (a model of its own), the reaction set's name and the
// bookkeeping. Partial pressures in N/sqm: the scale 100000^3; the reverse
// exponents A 0, B 1, C 1. The automatic constants are 1, as a new model's
// are: the user's correlations give constants of their own.
TEST(PowerLaw, ACopyCarriesValuesSetsElementsAndTheHeldModel) {
  // The scale is 100000 raised to the sum of the forward exponents, 1 + 2, giving 1e15.
  Held h(Reversible("Automatic").Of("R1", "CBASIS", "Partial pressure"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_POWERLAWRXNRATE& m = h.model();
  // Built standalone and then assigned, so everything checked below must arrive through the
  // assignment.
  EQ_POWERLAWRXNRATE copy(true);
  copy = m;
  EXPECT_STREQ(copy.IRXNCFG.v(), "RS1");
  EXPECT_EQ(copy.DRVSCALE.v(), 1e15);
  EXPECT_EQ(copy.DRVSCALE.CurrentSpec(), EQ_SpecType::Fixed);
  // The expected value is written in the quoted set text, parsed the same way the session parses
  // it.
  EXPECT_EQ(copy.ACTIVECOMPS.v(), SUValue::ParseSetText("A\"B\"C\""));
  EXPECT_EQ(copy.EQ_EQUILCALC_SET1.v(), EQ_IntSetValue(1, 1).Set());
  ASSERT_EQ(copy.CONCUSER.ElementCount(), 3);
  EXPECT_EQ(copy.CONCUSER("C").v(), 0.5);
  EXPECT_EQ(copy.CONCUSER("C").CurrentLower().AsReal(), 0.0);
  ASSERT_EQ(copy.COMPDRVFORCETERM.ElementCount(), 2);
  // B's forward term: 3 to the exponent 2.
  EXPECT_EQ(copy.COMPDRVFORCETERM("B").v(), 9.0);
  ASSERT_EQ(copy.COMPDRVFORCETERMREV.ElementCount(), 3);
  // B's reverse term: 3 to the derived exponent 2 - 1.
  EXPECT_EQ(copy.COMPDRVFORCETERMREV("B").v(), 3.0);
  ASSERT_EQ(copy.EQUILCALC.ElementCount(), 1);
  // The held model is compared by address: the copy has its own, not a pointer shared with the
  // source.
  EXPECT_NE(&copy.EQUILCALC(1), &m.EQUILCALC(1));
  // The copy's held model keeps its three equations' count.
  EXPECT_EQ(reactiontests::BookkeepingOf(copy.EQUILCALC(1))[1], 3);
  EXPECT_EQ(reactiontests::BookkeepingOf(copy), reactiontests::BookkeepingOf(m));
  // 15: the equations of the "Automatic" reverse branch, matching the fifteen rows of that
  // equation case.
  EXPECT_EQ(reactiontests::BookkeepingOf(copy)[1], 15);

  // A second holder, since the user-specified constants are only computed on that branch; AF 1 is
  // set on the power-law block, and its reverse value is left at the block's -10.
  Held user(Reversible("User-Specified").Of("R1", "POWERLAW(1).AF", "1"));
  ASSERT_TRUE(user.ok) << testing::PrintToString(user.errors());
  EQ_POWERLAWRXNRATE userCopy(true);
  userCopy = user.model();
  // DFC is exp(AF), e^1.
  EXPECT_EQ(userCopy.DFC.v(), std::exp(1.0));
  // DFCREV is exp(-10), from the block's reverse value.
  EXPECT_EQ(userCopy.DFCREV.v(), std::exp(-10.0));
}

// ------------------------------------------------------------- assignments

// Irreversible, "Standard", molarities, per reactor volume: every row by
// hand. The rate is (18 x 2 - 0 x 0) x 1 x (1 x 3600).
TEST(PowerLawAssignments, IrreversibleStandardMolarityPerVolume) {
  // The driven R1 with every option at the union's default: irreversible, "Standard", molarities,
  // per reactor volume.
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // Each row is "statement target := value (type)", one per element when a statement runs over a
  // set; statements of branches not taken (8, 10, 16, 17, 20, 23 to 30) are absent. 18 is 2^1 x
  // 3^2 x DRVSCALE 1 x DFC 1, and the rate is (18 x 2 - 0 x 0) x 1 x 3600 = 129600. The two
  // index-set rows bracket the run, both empty here.
  EXPECT_EQ(h.Rows(), (Names{
                          "1 BAR_TO_N_M2 := 100000.0 (double)",
                          "2 C_TO_K := 273.15 (double)",
                          "3 HR_TO_S := 3600.0 (double)",
                          "4 R := 8.31433 (double)",
                          "5 EQ_EQUILCALC_SET1.INDEXSET0 := {} (set)",
                          "6 DFC := 1.0 (double)",
                          "7 DFCREV := 0.0 (double)",
                          "9 COMPDRVFORCETERM(\"A\").LOWER := 0 (int)",
                          "9 COMPDRVFORCETERM(\"B\").LOWER := 0 (int)",
                          "11 ACTIVECOMPS := {\"A\", \"B\"} (set)",
                          "12 CONCUSER(\"A\").LOWER := 0 (int)",
                          "12 CONCUSER(\"B\").LOWER := 0 (int)",
                          "13 DRVSCALE.SPEC := 4 (spec)",
                          "14 DRVSCALE := 1.0 (double)",
                          "15 K(\"R1\") := 2.0 (double)",
                          "18 CONCUSER(\"A\") := 2.0 (double)",
                          "18 CONCUSER(\"B\") := 3.0 (double)",
                          "19 COMPDRVFORCETERM(\"A\") := 2.0 (double)",
                          "19 COMPDRVFORCETERM(\"B\") := 9.0 (double)",
                          "21 DRVSCALE := 1.0 (double)",
                          "22 DRVFORCETERM(\"R1\") := 18.0 (double)",
                          "31 DFC := 1.0 (double)",
                          "32 DRVFORCETERMREV(\"R1\") := 0.0 (double)",
                          "33 KREV(\"R1\") := 0.0 (double)",
                          "34 RATE(\"R1\") := 129600.0 (double)",
                          "5 EQ_EQUILCALC_SET1.INDEXSET1 := {} (set)",
                      }));
  // Irreversible holds no equilibrium-constant model.
  EXPECT_EQ(h.model().EQUILCALC.ElementCount(), 0);
}

// The absent rows of the start cases match a record by its number and
// target, the element and attribute written or left out, and nothing
// longer.
TEST(RateLawStartRows, MatchTheirNumberAndTarget) {
  // One record, checked against targets that differ only in element, number or a longer name.
  const std::string k = "15 K(\"R1\") := 2.0 (double)";
  // The cases show that a number must match whole (15 is not 150, 1 or 16); that a name matches
  // only up to its end, so K does not match KREV; that an element written must be the one
  // recorded; and that an attribute left out still matches (KADTERMSCALE against its .SPEC row).
  for (const auto& [record, row, matches] :
       {std::tuple{k, "15 K", true}, std::tuple{k, "15 K(\"R1\")", true}, std::tuple{k, "15 K(\"R2\")", false},
        std::tuple{k, "16 K", false}, std::tuple{k, "1 K", false}, std::tuple{k, "15 KREV", false},
        std::tuple{std::string("15 KREV(\"R1\") := 2.0 (double)"), "15 K", false},
        std::tuple{std::string("150 K(\"R1\") := 2.0 (double)"), "15 K", false},
        std::tuple{std::string("14 KADTERMSCALE(1).SPEC := 4 (spec)"), "14 KADTERMSCALE", true},
        std::tuple{std::string("13 ADSSCALE := 1.0 (double)"), "13 ADSSCALE", true}})
    EXPECT_EQ(reactiontests::RecordOf(record, row), matches) << record << " / " << row;
}

// Each case names an option, its input, values added to the concentrations, the rows it must
// produce and the targets it must not.
class PowerLawStarts : public testing::TestWithParam<StartCase> {};

TEST_P(PowerLawStarts, RunTheirBranch) {
  const StartCase& c = GetParam();
  // The case's values come after the concentrations, so a case can add KEQ or the catalyst without
  // repeating them.
  Held h(c.input, With(kConcentrations, c.values));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // Expected rows must appear; the absent targets are matched by number and target, as
  // RateLawStartRows checks.
  reactiontests::ExpectBranch(h.Rows(), c);
}

// The catalyst of the rates per catalyst weight.
const Sets kCatalyst = {{"IRXNCFGMODEL(1).CATDENSITY", "800"},
                        {"IRXNCFGMODEL(1).BEDVOIDAGE", "0.25"},
                        {"CATEFF(\"Vapor\")", "0.5"},
                        {"HOLDUP(\"Vapor\")", "0.2"}};

// Each option's branch, its rows worked out from the statements at 25 C
// (298.15 K) with the concentrations 2, 3 and 0.5.
INSTANTIATE_TEST_SUITE_P(
    Options, PowerLawStarts,
    testing::Values(
        // 100000^1 x 100000^2.
        StartCase{"PartialPressuresInNsqm",
                  R1().Of("R1", "CBASIS", "Partial pressure"),
                  {},
                  {"20 DRVSCALE := 1000000000000000.0 (double)"},
                  {"21 DRVSCALE"}},
        StartCase{"PartialPressuresInBar",
                  R1().Of("R1", "CBASIS", "Partial pressure").Of("R1", "PRESUNIT", "bar"),
                  {},
                  {"21 DRVSCALE := 1.0 (double)"},
                  {"20 DRVSCALE"}},
        // Referred to 100 C with the temperature exponent 1 and no
        // activation energy: 2 x (298.15 / 373.15)^1 x exp(0).
        StartCase{"Reference",
                  R1().Of("R1", "KMETHOD", "Reference").Of("R1", "TREF", "100").Of("R1", "TEMP_EXP", "1"),
                  {},
                  {"16 K(\"R1\") := 1.5980168832909019 (double)"},
                  {"15 K", "17 K"}},
        // KREV 2 / (4 + 1e-05); the reverse exponents the set derives, A
        // 1 - 1, B 2 - 1 and C 1, give 1, 3 and 0.5, the term their product.
        StartCase{"ReversibleAutomatic",
                  Reversible("Automatic"),
                  {{"KEQ(\"R1\")", "4"}},
                  {"5 EQ_EQUILCALC_SET1.INDEXSET0 := {1} (set)",
                   "8 EQUILCALC(1).IRXNCFG := \"RS1\" (text)",
                   "10 COMPDRVFORCETERMREV(\"A\").LOWER := 0 (int)",
                   "10 COMPDRVFORCETERMREV(\"B\").LOWER := 0 (int)",
                   "10 COMPDRVFORCETERMREV(\"C\").LOWER := 0 (int)",
                   "26 DFC := 1.0 (double)",
                   "27 DFCREV := 1.0 (double)",
                   "28 KREV(\"R1\") := 0.49999875000312505 (double)",
                   "29 COMPDRVFORCETERMREV(\"A\") := 1.0 (double)",
                   "29 COMPDRVFORCETERMREV(\"B\") := 3.0 (double)",
                   "29 COMPDRVFORCETERMREV(\"C\") := 0.5 (double)",
                   "30 DRVFORCETERMREV(\"R1\") := 1.5 (double)",
                   "5 EQ_EQUILCALC_SET1.INDEXSET1 := {1} (set)"},
                  {"23 DFC", "25 KREV", "31 DFC", "33 KREV"}},
        // AF 1 and the block's AR -10: DFC e^1, DFCREV e^-10, KREV K; the
        // reverse exponents keep their 0, so the term is DFCREV.
        StartCase{"ReversibleUserSpecified",
                  Reversible("User-Specified").Of("R1", "POWERLAW(1).AF", "1"),
                  {},
                  {"10 COMPDRVFORCETERMREV(\"A\").LOWER := 0 (int)",
                   "10 COMPDRVFORCETERMREV(\"B\").LOWER := 0 (int)",
                   "10 COMPDRVFORCETERMREV(\"C\").LOWER := 0 (int)",
                   "23 DFC := 2.718281828459045 (double)",
                   "24 DFCREV := 4.5399929762484854e-05 (double)",
                   "25 KREV(\"R1\") := 2.0 (double)",
                   "29 COMPDRVFORCETERMREV(\"A\") := 1.0 (double)",
                   "29 COMPDRVFORCETERMREV(\"B\") := 1.0 (double)",
                   "29 COMPDRVFORCETERMREV(\"C\") := 1.0 (double)",
                   "30 DRVFORCETERMREV(\"R1\") := 4.5399929762484854e-05 (double)"},
                  {"8 EQUILCALC", "26 DFC", "28 KREV", "32 DRVFORCETERMREV"}},
        // (18 x 2 - 0 x 0) x 0.5 x (800 x (1 - 0.25)) x (1 x 1) x (3600 / (0.2 + 1e-05)).
        StartCase{"PerCatalystWeight",
                  R1().Of("R1", "RBASIS", "Cat-Wt"),
                  kCatalyst,
                  {"35 RATE(\"R1\") := 194390280.48597568 (double)"},
                  {"34 RATE"}}),
    [](const auto& info) { return std::string(info.param.label); });

// Partial pressures in N/sqm with the exponents 1 and 2: 100000 x 100000^2.
TEST(PowerLawAssignments, PartialPressuresInNsqmScaleByTheExponents) {
  // The exponents are 1 and 2, so the scale is 100000^1 x 100000^2 = 1e15.
  Held h(R1().Of("R1", "CBASIS", "Partial pressure"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // Exact equality holds because 1e15 is a product of powers of 100000 that a double stores
  // exactly.
  EXPECT_EQ(h.model().DRVSCALE.v(), 1e15);
  // The forward term is divided by it: 2 x 9 / 1e15.
  EXPECT_EQ(h.holder->DRVFORCETERM("R1").v(), 18.0 * (1.0 * (1 / 1e15)));
}

// At T = TREF the rate constant is the pre-exponential factor, whatever the
// temperature exponent and activation energy.
TEST(PowerLawAssignments, ReferenceAtItsOwnTemperatureIsThePreExponentialFactor) {
  // The holder's temperature is set to the same 60 as TREF, so the factor (T/TREF)^1.5 is 1 and
  // the activation term vanishes, even with a non-zero activation energy.
  Held h(R1().Of("R1", "KMETHOD", "Reference").Of("R1", "TREF", "60").Of("R1", "TEMP_EXP", "1.5").Of("R1", "ACT_ENERGY",
                                                                                                      "0.05"),
         With(kConcentrations, {{"T", "60"}}));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // Both factors come out exactly 1, so K equals PRE_EXP exactly.
  EXPECT_EQ(h.holder->K("R1").v(), 2.0);
}

// A method the union's valid set is widened to take: K is the integer 0.
TEST(PowerLawAssignments, AnotherRateConstantMethodGivesZero) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // The valid set is widened to three quoted texts, "Other" included, and then "Other" is driven,
  // so the model meets a method none of its branches name.
  ASSERT_TRUE(h.RedriveOutside("RXNPARAM(\"R1\").KMETHOD", "Other\"Reference\"Standard\"", "Other"))
      << testing::PrintToString(h.errors());
  // Statement 17 writes an integer 0, not a double.
  EXPECT_TRUE(Mentions(h.Rows(), "17 K(\"R1\") := 0 (int)")) << testing::PrintToString(h.Rows());
  // The integer 0 reads back as the real 0.
  EXPECT_EQ(h.holder->K("R1").v(), 0.0);
}

// Automatic reverse parameters: K / (KEQ + 1e-05), with KEQ as the holder
// has it.
TEST(PowerLawAssignments, AutomaticReverseConstantFromTheEquilibriumConstant) {
  // KEQ 4 goes into the holder's values; the held model takes it from there.
  Held h(Reversible("Automatic"), With(kConcentrations, {{"KEQ(\"R1\")", "4"}}));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_POWERLAWRXNRATE& m = h.model();
  // "Automatic" reverse leaves both driving-force constants at 1.
  EXPECT_EQ(m.DFC.v(), 1.0);
  EXPECT_EQ(m.DFCREV.v(), 1.0);
  // 2 / (4 + 1e-05) = 0.49999875000312505; the 1e-05 keeps the quotient finite when KEQ is 0.
  EXPECT_EQ(h.holder->KREV("R1").v(), 2.0 / (4.0 + 1e-05));
  // Statement 8 hands the reaction set's name, RS1, to the held model.
  EXPECT_TRUE(Mentions(h.Rows(), "8 EQUILCALC(1).IRXNCFG := \"RS1\" (text)")) << testing::PrintToString(h.Rows());
  // The reverse exponents the set derives: A 1 - 1, B 2 - 1, C 1.
  EXPECT_EQ(m.COMPDRVFORCETERMREV("A").v(), 1.0);
  EXPECT_EQ(m.COMPDRVFORCETERMREV("B").v(), 3.0);
  EXPECT_EQ(m.COMPDRVFORCETERMREV("C").v(), 0.5);
  // 1 x 3 x 0.5 = 1.5, multiplied by DFCREV 1 and divided by DRVSCALE 1.
  EXPECT_EQ(h.holder->DRVFORCETERMREV("R1").v(), 1.0 * 3.0 * 0.5 * (1.0 * (1 / 1.0)));
}

// User-specified reverse parameters: the constants from the power-law
// block's correlations (A = 1 forward; the block's -10 reverse), KREV = K.
TEST(PowerLawAssignments, UserSpecifiedReverseConstantsFromTheCorrelations) {
  // AF 1 gives DFC e^1; the block's reverse value -10 gives DFCREV e^-10; KREV is made equal to K,
  // here 2.
  Held h(Reversible("User-Specified").Of("R1", "POWERLAW(1).AF", "1"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_POWERLAWRXNRATE& m = h.model();
  EXPECT_EQ(m.DFC.v(), std::exp(1.0));
  EXPECT_EQ(m.DFCREV.v(), std::exp(-10.0));
  EXPECT_EQ(h.holder->KREV("R1").v(), 2.0);
  // User-specified reverse parameters hold no equilibrium-constant model.
  EXPECT_EQ(m.EQUILCALC.ElementCount(), 0);
}

// Per catalyst weight: the catalyst's density, solid fraction and
// efficiency, over the phase's holdup.
TEST(PowerLawAssignments, PerCatalystWeight) {
  // The four catalyst values are added to the concentrations, and RBASIS selects the per-weight
  // branch.
  Held h(R1().Of("R1", "RBASIS", "Cat-Wt"), With(kConcentrations, kCatalyst));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // (36 - 0) x 0.5 = 18; x 800 x 0.75 = 10800; x 3600 = 38880000; / 0.20001 = 194390280.48597568.
  // The 1e-05 keeps a zero holdup from dividing by zero.
  EXPECT_EQ(h.holder->RATE("R1").v(), (18.0 * 2.0 - 0.0 * 0.0) * 0.5 * (800.0 * (1 - 0.25)) * (1.0 * 1.0) *
                                          (3600.0 / (0.2 + 1e-05)));
}

// A rate basis outside both texts leaves RATE as it was.
TEST(PowerLawAssignments, AnotherRateBasisLeavesTheRate) {
  // RATE starts at 7 so an untouched value can be told apart from a computed one.
  Held h(R1(), With(kConcentrations, {{"RATE(\"R1\")", "7"}}));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // Widens RBASIS's valid set and drives "Other", a basis neither rate statement takes.
  ASSERT_TRUE(h.RedriveOutside("RXNPARAM(\"R1\").RBASIS", "Cat-Wt\"Other\"Reac-Vol\"", "Other"))
      << testing::PrintToString(h.errors());
  // No row of any statement names RATE.
  EXPECT_FALSE(Mentions(h.Rows(), "RATE")) << testing::PrintToString(h.Rows());
  EXPECT_EQ(h.holder->RATE("R1").v(), 7.0);
}

// A gauge unit below its zero gives a negative concentration, whose square
// root is no number: that power keeps its value; B's square is assigned.
TEST(PowerLawAssignments, APowerThatIsNoNumberIsNotAssigned) {
  // psig subtracts 100000 before dividing by 6894.7573, so A's 2 becomes a negative concentration,
  // and A's exponent 0.5 takes its square root; A's term starts at 0.25 so it can be seen
  // unchanged.
  Held h(R1().Of("R1", "CBASIS", "Partial pressure").Of("R1", "PRESUNIT", "psig").Of("R1", "EXPONENT(\"A\")", "0.5"),
         With(kConcentrations, {{"POWERLAW(1).COMPDRVFORCETERM(\"A\")", "0.25"}}));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const Names rows = h.Rows();
  // The NaN result is dropped rather than written, so statement 19 has no row for A.
  EXPECT_FALSE(HasRow(rows, 19, "COMPDRVFORCETERM(\"A\")")) << testing::PrintToString(rows);
  // B's exponent 2 has a real square, so B's row is still written.
  EXPECT_TRUE(HasRow(rows, 19, "COMPDRVFORCETERM(\"B\")")) << testing::PrintToString(rows);
  EXPECT_EQ(h.model().COMPDRVFORCETERM("A").v(), 0.25);
  // The same conversion applied to B's concentration 3, about -14.5.
  const double b = (3.0 - 100000.0) / 6894.7573;
  EXPECT_EQ(h.model().CONCUSER("B").v(), b);
  // The 1e-35 is added before the power, as the statement does; at this size it leaves b unchanged
  // in double precision.
  EXPECT_EQ(h.model().COMPDRVFORCETERM("B").v(), std::pow(b + 1e-35, 2.0));
}

// ---------------------------------------------------------------- equations

class PowerLawEquations : public testcalls::InProcessLibraries, public testing::WithParamInterface<EquationCase> {};

// By hand: RateConstant(P) 9 operands, each concentration 4, each scaled
// power 3 (4 with the pressure unit), DFTerm 3 and one per factor, each
// zero or unit equation 1, KREV KEQ - K 3, DFConst(Rev) 11, KREV - K 2,
// each reverse quotient 3, DFTermrev 3 and one per factor, ReactionRate 8;
// a power call 1 x (2 solver inputs + 1).
TEST_P(PowerLawEquations, CountsAndBothPassesAgree) {
  // Each case gives the equations in order with their groups, the number of equations, and the
  // operand total tallied as the comment above lays out.
  const EquationCase& c = GetParam();
  // Built with the default concentrations; the counts do not depend on the values.
  Held h(c.input);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // Checks the names, the equation count and the operand total.
  reactiontests::ExpectEquations(h, h.model(), c);
}

// The irreversible tail: DFTerm, then the three equations that pin DFC, DRVFORCETERMREV and KREV,
// as their token rows show, and ReactionRate.
const Names kIrreversibleTail = {"DFTerm 4", "EQ_Eqn20 5", "EQ_Eqn21 5", "EQ_Eqn22 5", "ReactionRate 6"};
// Appends the tail after the head, so each irreversible case writes only what differs before
// DFTerm.
Names Rows(Names head, const Names& tail = kIrreversibleTail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Worked totals: irreversible 9 + 2 x 4 + 2 x 3 + (3 + 2) + 3 x 1 + 8 = 39; the power procedure
// gives 2 x 1 x (2 + 1) = 6 for the powers, also 39; a pressure unit raises each power to 4,
// giving 41. "Automatic": 9 + 12 + 6 + 5 + 2 + 3 + 9 + 6 + 8 = 60. "User-Specified" swaps 2 + 3
// for 11 + 11 + 2, giving 79. With no forward components only RateConstant stays ahead of the
// tail, and DFTerm has 3: 9 + 3 + 3 + 8 = 23.
INSTANTIATE_TEST_SUITE_P(
    Options, PowerLawEquations,
    testing::Values(
        EquationCase{"IrreversibleStandardMolarityPerVolume", R1(),
                     Rows({"RateConstant 1", "EQ_Eqn6 2", "EQ_Eqn6 2", "EQ_Eqn8 3", "EQ_Eqn8 3"}), 10,
                     9 + 8 + 6 + 5 + 3 + 8},
        EquationCase{"PowerProcedure", R1().Set("POWMETHOD", "Procedure"),
                     Rows({"RateConstant 1", "EQ_Eqn6 2", "EQ_Eqn6 2", "EQ_Eqn9 3", "EQ_Eqn9 3"}), 10, 39},
        EquationCase{"PartialPressuresInNsqm", R1().Of("R1", "CBASIS", "Partial pressure"),
                     Rows({"RateConstantP 1", "EQ_Eqn6 2", "EQ_Eqn6 2", "EQ_Eqn7 3", "EQ_Eqn7 3"}), 10, 41},
        EquationCase{"Fugacities", R1().Of("R1", "CBASIS", "Fugacity"),
                     Rows({"RateConstant 1", "EQ_Eqn6 2", "EQ_Eqn6 2", "EQ_Eqn7 3", "EQ_Eqn7 3"}), 10, 41},
        EquationCase{"ReferencePartialPressuresInNsqm",
                     R1().Of("R1", "KMETHOD", "Reference").Of("R1", "CBASIS", "Partial pressure"),
                     Rows({"RateConstantP 1", "EQ_Eqn6 2", "EQ_Eqn6 2", "EQ_Eqn7 3", "EQ_Eqn7 3"}), 10,
                     13 + 8 + 8 + 5 + 3 + 8},
        EquationCase{"ReversibleAutomatic", Reversible("Automatic"),
                     {"RateConstant 1", "EQ_Eqn6 2", "EQ_Eqn6 2", "EQ_Eqn6 2", "EQ_Eqn8 3", "EQ_Eqn8 3", "DFTerm 4",
                      "EQ_Eqn14 5", "EQ_Eqn15 5", "EQ_Eqn16 5", "EQ_Eqn17 5", "EQ_Eqn17 5", "EQ_Eqn17 5",
                      "DFTermrev 5", "ReactionRate 6"},
                     15, 60},
        EquationCase{"ReversibleUserSpecified", Reversible("User-Specified"),
                     {"RateConstant 1", "EQ_Eqn6 2", "EQ_Eqn6 2", "EQ_Eqn6 2", "EQ_Eqn8 3", "EQ_Eqn8 3", "DFTerm 4",
                      "DFConst 5", "DFConstRev 5", "RateConstantRev 5", "EQ_Eqn17 5", "EQ_Eqn17 5", "EQ_Eqn17 5",
                      "DFTermrev 5", "ReactionRate 6"},
                     15, 79},
        EquationCase{"ReversibleProcedure", Reversible("Automatic").Set("POWMETHOD", "Procedure"),
                     {"RateConstant 1", "EQ_Eqn6 2", "EQ_Eqn6 2", "EQ_Eqn6 2", "EQ_Eqn9 3", "EQ_Eqn9 3", "DFTerm 4",
                      "EQ_Eqn14 5", "EQ_Eqn15 5", "EQ_Eqn16 5", "EQ_Eqn18 5", "EQ_Eqn18 5", "EQ_Eqn18 5",
                      "DFTermrev 5", "ReactionRate 6"},
                     15, 60},
        EquationCase{"PerCatalystWeight", R1().Of("R1", "RBASIS", "Cat-Wt"),
                     Rows({"RateConstant 1", "EQ_Eqn6 2", "EQ_Eqn6 2", "EQ_Eqn8 3", "EQ_Eqn8 3"}), 10,
                     9 + 8 + 6 + 5 + 3 + 12},
        EquationCase{"NoForwardComponents", R1(false),
                     Rows({"RateConstant 1"}), 6, 9 + 3 + 3 + 8}),
    [](const auto& info) { return std::string(info.param.label); });

// RBASIS "Other" drops ReactionRate and keeps the rest of the irreversible equations.
TEST(PowerLawEquation, AnotherRateBasisGivesNoRate) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  ASSERT_TRUE(h.RedriveOutside("RXNPARAM(\"R1\").RBASIS", "Cat-Wt\"Other\"Reac-Vol\"", "Other"));
  EXPECT_EQ(h.OwnEquations(), Rows({"RateConstant 1", "EQ_Eqn6 2", "EQ_Eqn6 2", "EQ_Eqn8 3", "EQ_Eqn8 3"},
                                   {"DFTerm 4", "EQ_Eqn20 5", "EQ_Eqn21 5", "EQ_Eqn22 5"}));
  // Nine equations remain.
  EXPECT_EQ(h.Counts()[1], 9);
  // 31 = 39 - 8, the irreversible total without ReactionRate's operands.
  EXPECT_EQ(h.model().m_nonZeroCount, 31);
}

// KMETHOD "Other" takes no Arrhenius or reference form.
TEST(PowerLawEquation, AnotherRateConstantMethodFixesKAtZero) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  ASSERT_TRUE(h.RedriveOutside("RXNPARAM(\"R1\").KMETHOD", "Other\"Reference\"Standard\"", "Other"));
  // The residual has the same two-token shape as the irreversible zero equations, so it fixes K at
  // zero.
  EXPECT_EQ(h.Tokens("RateConstant"), (Names{"op:1", "var:K(\"R1\")"}));
}

// The procedure calls: what they pass, with their ids and groups.
TEST(PowerLawEquation, PowerCallsPassTheConcentrationItsExponentAndTheTolerance) {
  // "Automatic" with the power procedure gives both forward and reverse calls.
  Held h(Reversible("Automatic").Set("POWMETHOD", "Procedure"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  using reactiontests::PowerCallLine;
  // Forward calls belong to EQ_Eqn9, group 3; each passes the component, its reaction exponent and
  // the scaled term it sets.
  const auto forward = [](const char* c) {
    return PowerCallLine("EQ_Eqn9", 87101624, 3, c, std::string("rp:EXPONENT(\"") + c + "\")",
                         std::string("COMPDRVFORCETERM(\"") + c + "\")");
  };
  // Reverse calls belong to EQ_Eqn18, group 5, and read the reverse exponents.
  const auto reverse = [](const char* c) {
    return PowerCallLine("EQ_Eqn18", 87109320, 5, c, std::string("rp:EXPONENTREV(\"") + c + "\")",
                         std::string("COMPDRVFORCETERMREV(\"") + c + "\")");
  };
  // The calls come in order: forward A and B over ACTIVECOMPS, then reverse A, B and C over the
  // wider reverse set.
  EXPECT_EQ(reactiontests::LawCalls(h, "POWERLAW(1)"),
            (Names{forward("A"), forward("B"), reverse("A"), reverse("B"), reverse("C")}));
}

// ------------------------------------------------------------------ tokens

const std::string kRp = "var:RS1.RXNPARAM(\"R1\").";
// The tokens for T converted with C_TO_K; they appear once in the standard form and twice in the
// reference form.
Names Kelvin() { return {"op:19", "var:T", "var:C_TO_K"}; }
// Concatenates the parts in the order given.
Names Join(std::initializer_list<Names> parts) {
  Names all;
  for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(PowerLawTokens, RateConstantsDividedByThePreExponentialFactor) {
  // With partial pressures the equation is named RateConstantP, and K is divided by PRE_EXP plus
  // 1e-35, so a zero factor gives no division by zero.
  Held standard(R1().Of("R1", "CBASIS", "Partial pressure"));
  ASSERT_TRUE(standard.ok) << testing::PrintToString(standard.errors());
  EXPECT_EQ(standard.Tokens("RateConstantP"),
            Join({{"op:20", "op:22", "var:K(\"R1\")", "op:19", "real:1e-35", kRp + "PRE_EXP", "op:21", "op:24"},
                  Kelvin(),
                  {kRp + "TEMP_EXP", "op:36", "op:22", "op:21", "real:-1000000.0", kRp + "ACT_ENERGY", "op:21",
                   "var:R"},
                  Kelvin()}));
  // The reference form also needs TREF converted with C_TO_K, which is repeated wherever it is
  // used.
  Held reference(R1().Of("R1", "CBASIS", "Partial pressure").Of("R1", "KMETHOD", "Reference"));
  ASSERT_TRUE(reference.ok) << testing::PrintToString(reference.errors());
  const Names tref = {"op:19", kRp + "TREF", "var:C_TO_K"};
  EXPECT_EQ(reference.Tokens("RateConstantP"),
            Join({{"op:20", "op:22", "var:K(\"R1\")", "op:19", "real:1e-35", kRp + "PRE_EXP", "op:21", "op:24",
                   "op:22"},
                  Kelvin(),
                  tref,
                  {kRp + "TEMP_EXP", "op:36", "op:15", "op:21", "op:22", "op:21", "real:1000000.0",
                   kRp + "ACT_ENERGY", "var:R", "op:20", "op:22", "int:1"},
                  Kelvin(),
                  {"op:22", "int:1"},
                  tref}));
}

// Driven R1: B is element 1 of the forward terms.
TEST(PowerLawTokens, ScaledPowerAndAnEmptyProduct) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // B's power: the term, set against CONCUSER B plus 1e-35 raised to B's exponent, with the factor
  // 100 shown as int:100.
  EXPECT_EQ(h.Tokens("EQ_Eqn8", 1),
            (Names{"op:15", "op:21", "int:100", "op:20", "var:POWERLAW(1).COMPDRVFORCETERM(\"B\")", "op:24", "op:98",
                   "var:POWERLAW(1).CONCUSER(\"B\")", "real:1e-35", kRp + "EXPONENT(\"B\")"}));
  // The product has one factor per forward component, A then B, after the scale and DFC.
  EXPECT_EQ(h.Tokens("DFTerm"),
            (Names{"op:20", "var:DRVFORCETERM(\"R1\")", "op:21", "op:21", "op:22", "real:1.0",
                   "var:POWERLAW(1).DRVSCALE", "var:POWERLAW(1).DFC", "op:45",
                   "var:POWERLAW(1).COMPDRVFORCETERM(\"A\")", "var:POWERLAW(1).COMPDRVFORCETERM(\"B\")", "op:0"}));
  // Without ACTIVECOMPS the product closes with no factors.
  Held empty(R1(false));
  ASSERT_TRUE(empty.ok) << testing::PrintToString(empty.errors());
  EXPECT_EQ(empty.Tokens("DFTerm"),
            (Names{"op:20", "var:DRVFORCETERM(\"R1\")", "op:21", "op:21", "op:22", "real:1.0",
                   "var:POWERLAW(1).DRVSCALE", "var:POWERLAW(1).DFC", "op:45", "op:0"}));
}

// "Automatic" reverse with the catalyst basis shows both the KREV relation and the per-weight
// rate.
TEST(PowerLawTokens, AutomaticReverseConstantAndTheRatePerCatalystWeight) {
  Held h(Reversible("Automatic").Of("R1", "RBASIS", "Cat-Wt"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // KREV, KEQ and K: the relation whose start value is K / (KEQ + 1e-05).
  EXPECT_EQ(h.Tokens("EQ_Eqn16"),
            (Names{"op:20", "op:21", "var:KREV(\"R1\")", "var:KEQ(\"R1\")", "var:K(\"R1\")"}));
  // Over the per-volume form (see RatePerVolume below), this form adds the holdup, 1 - BEDVOIDAGE,
  // CATDENSITY and CATEFF.
  EXPECT_EQ(h.Tokens("ReactionRate"),
            (Names{"op:20", "op:21", "var:RATE(\"R1\")", "var:HOLDUP(\"Vapor\")", "op:21", "op:21", "var:HR_TO_S",
                   kRp + "RATEUNITCONV", "op:21", "op:21", "var:POWERLAW(1).DRVSCALE", "op:20", "real:1.0",
                   "var:IRXNCFGMODEL(1).BEDVOIDAGE", "op:21", "op:21", "var:IRXNCFGMODEL(1).CATDENSITY",
                   "var:CATEFF(\"Vapor\")", "op:20", "op:21", "var:K(\"R1\")", "var:DRVFORCETERM(\"R1\")", "op:21",
                   "var:KREV(\"R1\")", "var:DRVFORCETERMREV(\"R1\")"}));
}

// The other residuals of the law, each in a case that takes its branch,
// written from the law's table.
class PowerLawTokenRows : public testing::TestWithParam<reactiontests::TokenCase> {};

// The case text writes `own:` and `rp:` where the full lists above spell out the model and
// reaction-parameter paths; the model's name is passed so the prefixes can be matched.
TEST_P(PowerLawTokenRows, FromTheLawsTable) {
  // Each case only needs the input that takes its branch.
  Held h(GetParam().input);
  reactiontests::ExpectTokenRow(h, "POWERLAW(1)", GetParam());
}

using reactiontests::TokenCase;
namespace lawlines = reactiontests::lawlines;
// Each case gives its input, the equation, the element index within it, and its token line.
INSTANTIATE_TEST_SUITE_P(
    Residuals, PowerLawTokenRows,
    testing::Values(
        TokenCase{"Arrhenius", R1(), "RateConstant", 0, lawlines::kArrhenius},
        TokenCase{"ReferredToTref", R1().Of("R1", "KMETHOD", "Reference"), "RateConstant", 0,
                  lawlines::kReferredToTref},
        TokenCase{"Concentration", R1(), "EQ_Eqn6", 0, lawlines::kConcentrationOfA},
        TokenCase{"FugacityPower", R1().Of("R1", "CBASIS", "Fugacity"), "EQ_Eqn7", 1,
                  "op:15 op:21 real:0.001 op:21 rp:CONCUNITCONV1 op:20 own:COMPDRVFORCETERM(\"B\") op:24 op:98 "
                  "own:CONCUSER(\"B\") real:1e-35 rp:EXPONENT(\"B\")"},
        TokenCase{"ForwardConstant", Reversible("User-Specified"), "DFConst", 0,
                  lawlines::DrivingForceConstant("DFC", "F")},
        TokenCase{"ReverseConstant", Reversible("User-Specified"), "DFConstRev", 0,
                  lawlines::DrivingForceConstant("DFCREV", "R")},
        TokenCase{"ReverseRateConstant", Reversible("User-Specified"), "RateConstantRev", 0,
                  "op:20 var:KREV(\"R1\") var:K(\"R1\")"},
        TokenCase{"AutomaticForwardConstant", Reversible("Automatic"), "EQ_Eqn14", 0, "op:19 real:-1.0 own:DFC"},
        TokenCase{"AutomaticReverseConstant", Reversible("Automatic"), "EQ_Eqn15", 0, "op:19 real:-1.0 own:DFCREV"},
        TokenCase{"ReversePower", Reversible("Automatic"), "EQ_Eqn17", 2, lawlines::kReversePowerOfC},
        TokenCase{"ReverseTerm", Reversible("Automatic"), "DFTermrev", 0, lawlines::kReverseTerm},
        TokenCase{"IrreversibleForwardConstant", R1(), "EQ_Eqn20", 0, "op:19 real:-1.0 own:DFC"},
        TokenCase{"IrreversibleReverseTerm", R1(), "EQ_Eqn21", 0, "op:1 var:DRVFORCETERMREV(\"R1\")"},
        TokenCase{"IrreversibleReverseRateConstant", R1(), "EQ_Eqn22", 0, "op:1 var:KREV(\"R1\")"},
        TokenCase{"RatePerVolume", R1(), "ReactionRate", 0,
                  "op:20 var:RATE(\"R1\") op:21 op:21 var:HR_TO_S rp:RATEUNITCONV op:21 own:DRVSCALE op:20 op:21 "
                  "var:K(\"R1\") var:DRVFORCETERM(\"R1\") op:21 var:KREV(\"R1\") var:DRVFORCETERMREV(\"R1\")"}),
    [](const auto& info) { return std::string(info.param.label); });

// COMPDRVFORCETERM 9 against CONCUSER 3 squared: residual 0, and the slopes
// -100, 100 x 2 x 3 and 100 x 9 ln 3.
TEST(PowerLawResiduals, ScaledPowerAndItsDerivatives) {
  // Driven R1, so EQ_Eqn8's element 1 is B with exponent 2.
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_POWERLAWRXNRATE& m = h.model();
  // 9 is exactly 3 squared, so the residual must vanish.
  h.Value(m.COMPDRVFORCETERM("B"), 9.0);
  h.Value(m.CONCUSER("B"), 3.0);
  // Only that element of the equation is evaluated.
  const zrk::Evaluation e = h.Evaluate("EQ_Eqn8", 1);
  ASSERT_TRUE(e.ok) << e.error;
  // 3 + 1e-35 is 3 in double precision, so the residual is exactly 0.
  EXPECT_EQ(e.value, 0.0);
  EQ_VEXRXNPARAMUNION& reaction = (*h.set).RXNPARAM("R1");
  // Times 100 against the term: -100.
  EXPECT_DOUBLE_EQ(reactiontests::Derivative(e, m.COMPDRVFORCETERM("B")), -100.0);
  // 100 x 2 x 3 = 600.
  EXPECT_DOUBLE_EQ(reactiontests::Derivative(e, m.CONCUSER("B")), 600.0);
  // 100 x 3^2 x ln 3, through the exponent held by the reaction's parameters.
  EXPECT_DOUBLE_EQ(reactiontests::Derivative(e, reaction.EXPONENT("B")), 900.0 * std::log(3.0));
}

// ---------------------------------------------------- evaluation members

TEST(PowerLawProducts, LeaveOutTheFactorAtTheirPosition) {
  // Partial pressures so the scale product has powers of 100000 to leave out.
  Held h(Reversible("Automatic").Of("R1", "CBASIS", "Partial pressure"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_POWERLAWRXNRATE& m = h.model();
  // A 2 and B 9 as forward terms.
  h.Value(m.COMPDRVFORCETERM("A"), 2.0);
  h.Value(m.COMPDRVFORCETERM("B"), 9.0);
  // Both products run over the forward terms; the argument is the position to leave out.
  for (auto product : {&EQ_POWERLAWRXNRATE::Prod74958352, &EQ_POWERLAWRXNRATE::Prod87102920}) {
    // -1 leaves nothing out: 2 x 9.
    EXPECT_EQ((m.*product)(-1), 18.0);
    // Position 0 drops A, leaving 9.
    EXPECT_EQ((m.*product)(0), 9.0);
    // Position 1 drops B, leaving 2.
    EXPECT_EQ((m.*product)(1), 2.0);
    // Position 2 is past the set's end, so nothing is dropped.
    EXPECT_EQ((m.*product)(2), 18.0);
  }
  // 100000^1 x 100000^2.
  EXPECT_EQ(m.Prod74953488(-1), 1e15);
  // Dropping B's 100000^2 leaves 1e5.
  EXPECT_EQ(m.Prod74953488(1), 1e5);
  h.Value(m.COMPDRVFORCETERMREV("A"), 3.0);
  h.Value(m.COMPDRVFORCETERMREV("B"), 5.0);
  h.Value(m.COMPDRVFORCETERMREV("C"), 7.0);
  // 3 x 5 x 7 over all three reverse terms.
  EXPECT_EQ(m.Prod77222504(-1), 105.0);
  // Dropping B, position 1: 3 x 7.
  EXPECT_EQ(m.Prod87110072(1), 21.0);
}

TEST(PowerLawProducts, AnEmptySetGivesOne) {
  // Without forward components the forward products have nothing to multiply.
  Held h(R1(false));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_POWERLAWRXNRATE& m = h.model();
  for (auto product : {&EQ_POWERLAWRXNRATE::Prod74953488, &EQ_POWERLAWRXNRATE::Prod87102920,
                       &EQ_POWERLAWRXNRATE::Prod74958352, &EQ_POWERLAWRXNRATE::Prod87110072,
                       &EQ_POWERLAWRXNRATE::Prod77222504})
    EXPECT_EQ((m.*product)(-1), 1.0);
}

// ------------------------------------------- the equilibrium-constant model

TEST(PowerLawHolder, AutomaticReverseHoldsTheEquilibriumConstantOnTheSameSet) {
  // Only "Automatic" reverse holds the equilibrium-constant model.
  Held h(Reversible("Automatic"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_POWERLAWRXNRATE& m = h.model();
  ASSERT_EQ(m.EQUILCALC.ElementCount(), 1);
  EQ_CALCKEQ& keq = m.EQUILCALC(1);
  // The held model's reaction-set reference points at the same set object.
  EXPECT_EQ(&*keq.IRXNCFG, h.set);
  // Its references pass through the rate law's to the holder's.
  EXPECT_EQ(&*keq.KEQ, &h.holder->KEQ);
  EXPECT_EQ(&*keq.LNKEQ, &h.holder->LNKEQ);
  EXPECT_EQ(&*keq.T, &h.holder->T);
  // The reaction name passes down as well.
  EXPECT_STREQ((*keq.IRXN).v(), "R1");
  Names own;
  // Picks from the report only the equations contained in the held model.
  for (const host::Report::Equation& e : h.report().equations)
    if (e.container == "POWERLAW(1).EQUILCALC(1)") own.push_back(e.name);
  EXPECT_EQ(own, (Names{"EQ_Eqn1", "LnKeqTermCorr", "KeqTermCorr"}));
  EXPECT_EQ(reactiontests::BookkeepingOf(keq)[1], 3);
  // The 15 are the rate law's own; the held model's 3 are counted separately.
  EXPECT_EQ(h.Counts()[1], 15) << "the rate law counts its own";
}

TEST(PowerLawHolder, OtherClassesAndReactionsSwitchedOffHoldNone) {
  // Switched off, no POWERLAW element is made.
  Held off(R1().Of("R1", "STATUS", "Off"));
  ASSERT_TRUE(off.ok) << testing::PrintToString(off.errors());
  EXPECT_EQ(off.holder->POWERLAW.ElementCount(), 0);
  // A set of another rate-law class makes no power-law element either.
  InRateLawHolder lhhw("POWERLAW(1)", reactiontests::RateLawSet("LHHW"));
  EXPECT_EQ(lhhw.holder->POWERLAW.ElementCount(), 0);
}

// The set handed down binds the held model's reference only: the structure
// it reached before keeps its name, and another model naming it still
// reaches it.
TEST(PowerLawHolder, HandingASetDownRenamesNothing) {
  // Two sets, X and Y, with the same inputs, in one session.
  host::ModelLibrary library;
  host::Session first;
  EQ_VEXRXNCFG* x = ReactionSet::Register(library, first, "X");
  EQ_VEXRXNCFG* y = ReactionSet::Register(library, first, "Y");
  ASSERT_TRUE(x != nullptr && y != nullptr);
  // The holder is adopted into the first session under HOLDER.
  RateLawHolder* switched = testsupport::AdoptNew<RateLawHolder>(first, "HOLDER");
  ASSERT_TRUE(first.SetComponents("", {"A", "B", "C"}));
  for (const auto& [path, value] : R1().Values())
    for (const char* set : {"X.", "Y."}) ASSERT_TRUE(first.Set(set + path, value)) << path;
  ASSERT_TRUE(first.Set("IRXNCFG", "X") && first.Set("IRXN", "R1"));
  ASSERT_TRUE(first.Drive()) << testing::PrintToString(first.recorder().errors);
  // After driving, the held reference points at X.
  ASSERT_EQ(&*switched->POWERLAW(1).IRXNCFG, x);

  // Another holder on X, in a flowsheet of its own that shares the sets.
  host::Session second;
  // The second session registers the same X and Y objects, not copies.
  second.recorder().AddStructure("X", x);
  second.recorder().AddStructure("Y", y);
  RateLawHolder* other = testsupport::AdoptNew<RateLawHolder>(second, "HOLDER");
  ASSERT_TRUE(second.SetComponents("", {"A", "B", "C"}));
  ASSERT_TRUE(second.Set("IRXNCFG", "X") && second.Set("IRXN", "R1"));
  ASSERT_TRUE(second.Drive()) << testing::PrintToString(second.recorder().errors);
  ASSERT_EQ(&*other->POWERLAW(1).IRXNCFG, x);

  {
    // The scope is held only while the first session redrives onto Y.
    const zrk::Recorder::Scope driving(first.recorder());
    ASSERT_TRUE(first.Set("IRXNCFG", "Y"));
    ASSERT_TRUE(first.Drive()) << testing::PrintToString(first.recorder().errors);
  }
  // Only the first holder's reference moves to Y.
  EXPECT_EQ(&*switched->POWERLAW(1).IRXNCFG, y);
  EXPECT_STREQ(switched->POWERLAW(1).IRXNCFG.v(), "Y");
  // Neither set was renamed when Y was handed down.
  EXPECT_EQ(std::string(x->Name()), "X");
  EXPECT_EQ(std::string(y->Name()), "Y");
  // Redriving the second session keeps its holder on X.
  ASSERT_TRUE(second.Drive()) << testing::PrintToString(second.recorder().errors);
  EXPECT_EQ(&*other->POWERLAW(1).IRXNCFG, x);
  EXPECT_STREQ(other->POWERLAW(1).IRXNCFG.v(), "X");
}

// ---------------------------------------------------------------- bad input

TEST(PowerLawBadInput, AReactionTheSetLacksIsMadeWithWarnings) {
  // IRXN names R9, which the set does not have.
  Held h(R1(), With(kConcentrations, {{"IRXN", "R9"}}));
  // The model is still made: the missing reaction gives warnings, not errors.
  EXPECT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const Names& warnings = h.session->recorder().warnings;
  // Both the set's array and the holder's array gain an element for R9.
  EXPECT_TRUE(Mentions(warnings, "RS1: array RXNPARAM has element (\"R9\")")) << testing::PrintToString(warnings);
  EXPECT_TRUE(Mentions(warnings, "HOLDER: array K has element (\"R9\")")) << testing::PrintToString(warnings);
}

}  // namespace
