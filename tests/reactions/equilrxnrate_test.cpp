// The equilibrium rate model in the rate laws' holder, on a reaction set of
// the flowsheet: its members and the equilibrium-constant model it holds by
// value, its start values per alternative, its product members, its
// equations with their run-time conditions and procedure calls, and what it
// does alone.
// The members and references of the type made alone: registration_test.cpp
// and alone_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/checks.h"
#include "reactions/equilrxnrate.h"
#include "tests/procedures/test_calls.h"
#include "tests/reactions/in_configuration.h"
#include "tests/reactions/rate_law_holder.h"
#include "tests/reactions/reaction_set.h"
#include "tests/reactions/support.h"

namespace {

using reactiontests::InRateLawHolder;
using reactiontests::Mentions;
using reactiontests::ReactionSet;
using reactiontests::Sets;
using Names = std::vector<std::string>;

// R1: A + B -> C of an "Equil" class, in the vapour or the phase given;
// `method` its equilibrium-constant method.
ReactionSet R1(const char* method = "Correlation", const char* phase = "Vapor") {
  // Reactants take coefficient -1 and the product 1, in the reaction's own phase. So every product
  // below divides by A's and B's quantity and multiplies by C's. With kState's concentrations that
  // is 2^-1 x 4^-1 x 0.5^1 = 0.0625.
  return reactiontests::RateLawSet("Equil")
      .Of("R1", "PHASE", phase)
      .Of("R1", "REACTANTS", "A,B")
      .Of("R1", "PRODUCTS", "C")
      .Of("R1", "KEQMETHOD", method)
      .Coefficient(phase, "A", "R1", "-1")
      .Coefficient(phase, "B", "R1", "-1")
      .Coefficient(phase, "C", "R1", "1");
}
// The class's concentration product switched off.
ReactionSet WithoutProduct(ReactionSet r) { return r.Set("CLSPARAM(1).EQUIL(1).USECONCPRODUCT", "false"); }
// Setting POWMETHOD to "Procedure" turns each component's power into a procedure call writing
// COMPDRVFORCETERM. CONCPROD then comes from statement 18 or 22 and equation EQ_Eqn5 or EQ_Eqn15,
// instead of statement 16 or 21 and EQ_Eqn3 or EQ_Eqn13.
ReactionSet Procedure(ReactionSet r) { return r.Set("POWMETHOD", "Procedure"); }

// The concentrations in the user's unit (molarities: as they are), the
// vapour's composition and the equilibrium constant.
const Sets kState = {{"DRVFORCE(1).CONC(\"A\")", "2"},   {"DRVFORCE(1).CONC(\"B\")", "4"},
                     {"DRVFORCE(1).CONC(\"C\")", "0.5"}, {"Z(\"Vapor\", \"A\")", "0.2"},
                     {"Z(\"Vapor\", \"B\")", "0.3"},     {"Z(\"Vapor\", \"C\")", "0.5"},
                     {"KEQ(\"R1\")", "8"}};

// A rate model placed at "EQUIL(1)" of a rate-law holder and driven on `input`. Tests whose checks
// do not read start values pass {} for `values`; the activity-coefficient test passes a fourth
// component.
struct Held : InRateLawHolder {
  explicit Held(const ReactionSet& input, const Sets& values = kState, const Names& components = {"A", "B", "C"})
      : InRateLawHolder("EQUIL(1)", input, values, components) {}
  // The holder's first EQUIL element. OnlyAnEquilibriumReactionThatIsOnHasOne shows that array is
  // empty for a reaction that is off or not of the equilibrium class, so call this only after `ok`
  // on such an input.
  EQ_EQUILRXNRATE& model() { return holder->EQUIL(1); }
  // The equations of the container at `path`, as "name group".
  Names Own(const std::string& path = "EQUIL(1)") const {
    // The name is cut at '[' so each element of an indexed equation gives the same row, e.g. three
    // "EQ_Eqn2 2" for A, B and C. A name without '[' is kept whole, since find gives npos and
    // substr(0, npos) takes everything.
    Names rows;
    for (const host::Report::Equation& e : report().equations)
      if (e.container == path) rows.push_back(e.name.substr(0, e.name.find('[')) + " " + std::to_string(e.localGroup));
    return rows;
  }
  // Element 1 is compared with each case's count of equations. Element 0 is added to a local group
  // number to reach the model's group 3 in the steady-state test.
  std::vector<int> Counts() { return reactiontests::BookkeepingOf(model()); }
};

// ------------------------------------------------------------ the model alone

// The held equilibrium-constant model registers its 22 members while the
// model is built, before the model's own 29 (whose rows are in the
// registration table).
TEST(EquilRate, RegistersTheHeldModelFirstThenItsOwnMembers) {
  // The type built alone as the session's root, with no holder or reaction set around it.
  reactiontests::Driven d("EQUILRXNRATE");
  auto* model = dynamic_cast<EQ_EQUILRXNRATE*>(d.session.root());
  ASSERT_NE(model, nullptr);
  Names rows;
  // Only registrations owned by the model or by its held EQUILCALC are kept. The prefix tells the
  // two owners apart, and the recorder's order is the order of registration.
  for (const zrk::RegistrationRecord& r : d.session.recorder().registrations)
    if (r.owner == model || r.owner == &model->EQUILCALC)
      rows.push_back(std::string(r.owner == model ? "" : "EQUILCALC.") + r.member->Name());
  // EQUILCALC's 22 members come first, because the held model is built while the model is.
  // EQUILCALC itself is then registered as one of the model's own 29, between CONCUSER and
  // CONCPROD.
  EXPECT_EQ(rows, (Names{"EQUILCALC.C_TO_K",     "EQUILCALC.GJ_TO_KJ",   "EQUILCALC.HR_TO_S",
                         "EQUILCALC.R",          "EQUILCALC.CLSDIST",    "EQUILCALC.ICFG",
                         "EQUILCALC.ICLS",       "EQUILCALC.IRXN",       "EQUILCALC.IRXNCFGMODEL",
                         "EQUILCALC.IRXNCONCTYPE", "EQUILCALC.ISUBCLS",  "EQUILCALC.KEQ",
                         "EQUILCALC.LNKEQ",      "EQUILCALC.T",          "EQUILCALC.IRXNCFG",
                         "EQUILCALC.P_REF",      "EQUILCALC.EPS",        "EQUILCALC.G_0",
                         "EQUILCALC.DG_0",       "EQUILCALC.ZEQ",        "EQUILCALC.TEQ",
                         "EQUILCALC.STOIC_COEF", "CLSDIST",              "DRVFORCE",
                         "ICFG",                 "ICLS",                 "IRXN",
                         "IRXNCFGMODEL",         "IRXNCONCTYPE",         "ISUBCLS",
                         "KEQ",                  "LNKEQ",                "MW",
                         "P",                    "RATE",                 "T",
                         "Z",                    "IRXNCFG",              "P_REF",
                         "EPS",                  "ZEQ",                  "FUGA_COEFF_VAP",
                         "FUGA_COEFF_LIQ",       "A",                    "GAMMA",
                         "ACTIVECOMPS",          "COMPDRVFORCETERM",     "CONCUSER",
                         "EQUILCALC",            "CONCPROD",             "SOLMODE"}));
  // The container id text and the data block length are fixed here, so a change to either shows up
  // in this test.
  EXPECT_STREQ(EQ_EQUILRXNRATE::EQ_ContainerId(), "Model EQUILRXNRATE\tV7.3");
  EXPECT_EQ(d.DataBlockLength("EQUILRXNRATE"), 220);
}

TEST(EquilRate, DimensionsItsArraysOverTheListAndItsComponents) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_EQUILRXNRATE& m = h.model();
  std::vector<const EQ_Type*> arrays, expected = {&m.ZEQ, &m.FUGA_COEFF_VAP, &m.FUGA_COEFF_LIQ, &m.A,
                                                  &m.GAMMA, &m.COMPDRVFORCETERM, &m.CONCUSER};
  std::vector<std::vector<const EQ_Type*>> sets;
  // Filtering on Owner() == &m drops the held model's arrays, such as EQUILCALC.ZEQ, whose owner
  // is EQUILCALC. Only the model's seven arrays are kept, in the order they were sized.
  for (const zrk::DimRecord& d : reactiontests::SizedArrays(*h.session))
    if (d.array->Owner() == &m) {
      arrays.push_back(d.array);
      sets.push_back(d.sets);
    }
  EXPECT_EQ(arrays, expected);
  const std::vector<const EQ_Type*> list = {&m.ComponentList()}, own = {&m.ACTIVECOMPS};
  // The first five arrays span the list's components. COMPDRVFORCETERM and CONCUSER span the
  // model's own ACTIVECOMPS set.
  EXPECT_EQ(sets, (std::vector<std::vector<const EQ_Type*>>{list, list, list, list, list, own, own}));
}

// A copy carries every value, set and element, the reaction set's name,
// the solution mode, and the equilibrium-constant model it holds by value,
// copied by its own copy.
TEST(EquilRate, ACopyCarriesValuesSetsElementsAndTheHeldModel) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_EQUILRXNRATE& m = h.model();
  // SOLMODE is given 2.0 after the run and no statement assigns it, so the copy's 2.0 can only
  // come from the assignment.
  h.Value(m.SOLMODE, 2.0);
  // An empty model of the same type to take the assignment; the shown code only proves it is
  // assignable from a driven one.
  EQ_EQUILRXNRATE copy(true);
  copy = m;
  EXPECT_STREQ(copy.IRXNCFG.v(), "RS1");
  EXPECT_EQ(copy.SOLMODE.v(), 2.0);
  EXPECT_EQ(copy.P_REF.v(), 1.01325);
  EXPECT_EQ(copy.EPS.v(), 1e-08);
  // 0.0625 is statement 16's product and the lower bound 0 is statement 13's, which shows values
  // and bounds both travel.
  EXPECT_EQ(copy.CONCPROD.v(), 0.0625);
  EXPECT_EQ(copy.CONCPROD.CurrentLower().AsReal(), 0.0);
  EXPECT_EQ(copy.ACTIVECOMPS.v(), SUValue::ParseSetText("A\"B\"C\""));
  ASSERT_EQ(copy.CONCUSER.ElementCount(), 3);
  EXPECT_EQ(copy.CONCUSER("B").v(), 4.0);
  EXPECT_EQ(copy.COMPDRVFORCETERM.ElementCount(), 3);
  ASSERT_EQ(copy.A.ElementCount(), 3);
  // The spec set by statement 7 is carried per element, not only the value.
  EXPECT_EQ(copy.A("C").CurrentSpec(), EQ_SpecType::Calculated);
  EXPECT_EQ(copy.ZEQ.ElementCount(), 3);
  EXPECT_EQ(copy.FUGA_COEFF_VAP("A").v(), 1.0);
  EXPECT_EQ(copy.FUGA_COEFF_LIQ.ElementCount(), 3);
  EXPECT_EQ(copy.GAMMA.ElementCount(), 3);
  EXPECT_EQ(copy.EQUILCALC.ZEQ.ElementCount(), 3);
  // The held model's bookkeeping must match too, with 3 at element 1. The outer model's 6 equals
  // the equation count of the default Concentrations case.
  EXPECT_EQ(reactiontests::BookkeepingOf(copy.EQUILCALC), reactiontests::BookkeepingOf(m.EQUILCALC));
  EXPECT_EQ(reactiontests::BookkeepingOf(copy.EQUILCALC)[1], 3);
  EXPECT_EQ(reactiontests::BookkeepingOf(copy), reactiontests::BookkeepingOf(m));
  EXPECT_EQ(reactiontests::BookkeepingOf(copy)[1], 6);
}

// ------------------------------------------------------------- assignments

// Statements 1 to 14, which run whatever the alternative: the constants,
// each component's start values and the reaction's components, and
// CONCPROD from KEQ.
Names RowsThrough14() {
  // Rows read "statement name := value (kind)", in the order the run makes them. Statements 1, 2
  // and 9 to 14 make one row each.
  Names rows = {"1 P_REF := 1.01325 (double)", "2 EPS := 1e-08 (double)"};
  // Each of statements 3 to 8 is made for A, B and C before the next statement starts. This
  // differs from statements 19 and 20 in the Activities case, which share a loop and alternate per
  // component.
  for (const char* row : {"3 ZEQ(\"%\") := 0.0 (double)", "4 FUGA_COEFF_VAP(\"%\") := 1.0 (double)",
                          "5 FUGA_COEFF_LIQ(\"%\") := 1.0 (double)", "6 A(\"%\") := 0.0 (double)",
                          "7 A(\"%\").SPEC := 1 (spec)", "8 GAMMA(\"%\") := 1.0 (double)"})
    for (const char* c : {"A", "B", "C"}) {
      std::string r = row;
      // The single '%' becomes the component's name, e.g. "4 FUGA_COEFF_VAP(\"B\") := 1.0
      // (double)".
      rows.push_back(r.replace(r.find('%'), 1, c));
    }
  rows.push_back("9 ACTIVECOMPS := {\"A\", \"B\", \"C\"} (set)");
  for (const char* row : {"10 COMPDRVFORCETERM(\"%\").LOWER := 0 (int)", "11 CONCUSER(\"%\").LOWER := 0 (int)"})
    for (const char* c : {"A", "B", "C"}) {
      std::string r = row;
      rows.push_back(r.replace(r.find('%'), 1, c));
    }
  // Statement 12 gives the held model the reaction set's name. Statement 14 starts CONCPROD at
  // KEQ("R1"), which is 8 in kState; later statements may replace it.
  rows.insert(rows.end(), {"12 EQUILCALC.IRXNCFG := \"RS1\" (text)", "13 CONCPROD.LOWER := 0 (int)",
                           "14 CONCPROD := 8.0 (double)"});
  return rows;
}

// The defaults: concentrations, the product of their powers,
// 2^-1 x 4^-1 x 0.5^1.
TEST(EquilRateAssignments, ConcentrationProductByDefault) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  Names expected = RowsThrough14();
  // CONCUSER takes the concentrations unchanged, 2, 4 and 0.5. Statement 16 then overwrites
  // statement 14's 8.0 with 0.0625.
  expected.insert(expected.end(), {"15 CONCUSER(\"A\") := 2.0 (double)", "15 CONCUSER(\"B\") := 4.0 (double)",
                                   "15 CONCUSER(\"C\") := 0.5 (double)", "16 CONCPROD := 0.0625 (double)"});
  EXPECT_EQ(h.Rows(), expected);
  // The held model's IRXNCFG refers to the same reaction-set object the holder was driven on.
  EXPECT_EQ(&*h.model().EQUILCALC.IRXNCFG, h.set);
}

struct StartCase {
  const char* label;
  ReactionSet input;
  Names tail;  // the rows after statement 14
  // CONCPROD's value after the run, compared to within a few ulps.
  double product;
};
// Lets gtest print a case by its label alone.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.label; }

class EquilRateStarts : public testing::TestWithParam<StartCase> {};

// Every row: statements 1 to 14 as by default, then the alternative's.
TEST_P(EquilRateStarts, EveryRow) {
  const StartCase& c = GetParam();
  // Each alternative is driven fresh with kState and the three components.
  Held h(c.input);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  Names expected = RowsThrough14();
  expected.insert(expected.end(), c.tail.begin(), c.tail.end());
  EXPECT_EQ(h.Rows(), expected);
  EXPECT_DOUBLE_EQ(h.model().CONCPROD.v(), c.product);
}

INSTANTIATE_TEST_SUITE_P(
    Alternatives, EquilRateStarts,
    testing::Values(
        // The powers by the procedure start from the concentrations plus
        // 1e-35: 2^-1, 4^-1, 0.5.
        StartCase{"ConcentrationsByProcedure", Procedure(R1()),
                  {"15 CONCUSER(\"A\") := 2.0 (double)", "15 CONCUSER(\"B\") := 4.0 (double)",
                   "15 CONCUSER(\"C\") := 0.5 (double)", "17 COMPDRVFORCETERM(\"A\") := 0.5 (double)",
                   "17 COMPDRVFORCETERM(\"B\") := 0.25 (double)", "17 COMPDRVFORCETERM(\"C\") := 0.5 (double)",
                   "18 CONCPROD := 0.0625 (double)"},
                  0.0625},
        // CONCPROD keeps KEQ's value from statement 14.
        StartCase{"ConcentrationsWithoutTheProduct", WithoutProduct(R1()),
                  {"15 CONCUSER(\"A\") := 2.0 (double)", "15 CONCUSER(\"B\") := 4.0 (double)",
                   "15 CONCUSER(\"C\") := 0.5 (double)"},
                  8.0},
        StartCase{"RigorousWithSimplePropertiesTakesConcentrations", R1("Rigorous").Set("PROPOPTION", "Simple"),
                  {"15 CONCUSER(\"A\") := 2.0 (double)", "15 CONCUSER(\"B\") := 4.0 (double)",
                   "15 CONCUSER(\"C\") := 0.5 (double)", "16 CONCPROD := 0.0625 (double)"},
                  0.0625},
        // Activities from the vapour's composition, for every component:
        // 0.2^-1 x 0.3^-1 x 0.5.
        StartCase{"Activities", R1("Rigorous"),
                  {"19 A(\"A\") := 0.2 (double)", "20 ZEQ(\"A\") := 0.2 (double)", "19 A(\"B\") := 0.3 (double)",
                   "20 ZEQ(\"B\") := 0.3 (double)", "19 A(\"C\") := 0.5 (double)", "20 ZEQ(\"C\") := 0.5 (double)",
                   "21 CONCPROD := 8.333333333333334 (double)"},
                  0.5 / (0.2 * 0.3)},
        // By the procedure the product is that of the terms as they stand
        // (nothing assigns them here: their type's start, 1.0 each).
        StartCase{"ActivitiesByProcedure", Procedure(R1("Rigorous")),
                  {"19 A(\"A\") := 0.2 (double)", "20 ZEQ(\"A\") := 0.2 (double)", "19 A(\"B\") := 0.3 (double)",
                   "20 ZEQ(\"B\") := 0.3 (double)", "19 A(\"C\") := 0.5 (double)", "20 ZEQ(\"C\") := 0.5 (double)",
                   "22 CONCPROD := 1.0 (double)"},
                  1.0}),
    [](const auto& info) { return std::string(info.param.label); });

// A method outside both texts (its valid set widened): statements 1 to 14
// only.
TEST(EquilRateAssignments, AnotherMethodStopsAtStatement14) {
  // The first drive only checks that the input is valid; the redrive below is the one whose rows
  // are tested.
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // KEQMETHOD's valid set is widened to take "Other" and the model is driven again. Neither method
  // text matches, so no statement after 14 is made.
  ASSERT_TRUE(h.RedriveOutside("RXNPARAM(\"R1\").KEQMETHOD", "Correlation\"Other\"Rigorous\"", "Other"))
      << testing::PrintToString(h.errors());
  const Names rows = h.Rows();
  ASSERT_FALSE(rows.empty());
  // Only the last row is checked: CONCPROD keeps KEQ's 8.0.
  EXPECT_EQ(rows.back(), "14 CONCPROD := 8.0 (double)");
}

// With no A at all, A's floor 1e-35 to the power 9 overflows the product:
// CONCPROD is not assigned it and keeps KEQ's value from statement 14.
TEST(EquilRateAssignments, AProductThatOverflowsIsNotAssigned) {
  // No PHASE is given, and the coefficients are put in the vapour to match R1's default phase.
  ReactionSet nine = reactiontests::RateLawSet("Equil")
                         .Of("R1", "REACTANTS", "A,B")
                         .Of("R1", "PRODUCTS", "C")
                         .Coefficient("Vapor", "A", "R1", "-9")
                         .Coefficient("Vapor", "B", "R1", "-1")
                         .Coefficient("Vapor", "C", "R1", "1");
  Sets state = kState;
  // kState's first entry is A's concentration, so only A changes, to 0.
  state[0] = {"DRVFORCE(1).CONC(\"A\")", "0"};
  Held h(nine, state);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const Names rows = h.Rows();
  // A's 0 is floored to 1e-35, and (1e-35)^-9 = 1e315 exceeds a double's largest value of about
  // 1.8e308. The product is infinite and statement 16 makes no row.
  EXPECT_FALSE(Mentions(rows, "16 CONCPROD")) << testing::PrintToString(rows);
  EXPECT_EQ(rows.back(), "15 CONCUSER(\"C\") := 0.5 (double)");
  EXPECT_EQ(h.model().CONCPROD.v(), 8.0);
  // The product the statement would assign is itself infinite. This shows the skip follows the
  // overflow and not a missing row.
  EXPECT_TRUE(std::isinf(h.model().Prod77639464(-1)));
}

// ------------------------------------------------------- product members

struct ProductCase {
  // A product member taking the index of a component to leave out, with -1 leaving none out.
  double (EQ_EQUILRXNRATE::*member)(int);
  const char* name;
  double expected;
};

// CONCUSER 2, 4, 0.5; A 0.5, 0.25, 2; COMPDRVFORCETERM 3, 5, 7; the
// coefficients -1, -1, 1.
TEST(EquilRateProducts, EachOverItsSetAndFactor) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_EQUILRXNRATE& m = h.model();
  // A is set to 0.5, 0.25 and 2 and the terms to 3, 5 and 7, so the products over A, over CONCUSER
  // and over the terms all differ.
  const double a[] = {0.5, 0.25, 2.0}, terms[] = {3.0, 5.0, 7.0};
  int k = 0;
  for (const char* c : {"A", "B", "C"}) {
    h.Value(m.A(c), a[k]);
    h.Value(m.COMPDRVFORCETERM(c), terms[k++]);
  }
  using M = EQ_EQUILRXNRATE;
  // The pairs agree on value. 105 = 3 x 5 x 7 and 16 = 0.5^-1 x 0.25^-1 x 2^1. For A, 2.0 is C's
  // 2^1 alone and 0.125 is the reactants' 0.5 x 0.25 with their powers negated. For CONCUSER, 0.5
  // and 8.0 are the same two parts.
  const ProductCase cases[] = {
      {&M::Prod77639464, "Prod77639464", 0.0625}, {&M::Prod87265176, "Prod87265176", 0.0625},
      {&M::Prod77650200, "Prod77650200", 105.0},  {&M::Prod87268648, "Prod87268648", 105.0},
      {&M::Prod77683824, "Prod77683824", 16.0},   {&M::Prod87274848, "Prod87274848", 16.0},
      {&M::Prod77693664, "Prod77693664", 105.0},  {&M::Prod87278312, "Prod87278312", 105.0},
      {&M::Prod87281032, "Prod87281032", 2.0},    {&M::Prod87283232, "Prod87283232", 0.125},
      {&M::Prod87286320, "Prod87286320", 0.125},  {&M::Prod87288296, "Prod87288296", 2.0},
      {&M::Prod87291160, "Prod87291160", 0.5},    {&M::Prod87293368, "Prod87293368", 8.0},
      {&M::Prod87296464, "Prod87296464", 8.0},    {&M::Prod87298448, "Prod87298448", 0.5},
  };
  for (const ProductCase& c : cases) EXPECT_EQ((m.*c.member)(-1), c.expected) << c.name;
  // Leaving out A, then B, then C, then none.
  EXPECT_EQ(m.Prod77639464(0), 0.125);
  EXPECT_EQ(m.Prod77639464(1), 0.25);
  EXPECT_EQ(m.Prod77639464(2), 0.125);
  EXPECT_EQ(m.Prod77639464(3), 0.0625);
  // A quantity below 1e-35 counts as 1e-35.
  h.Value(m.A("C"), 0.0);
  // A("C") of 0 is floored to 1e-35, and C's power of 1 keeps it at 1e-35.
  EXPECT_EQ(m.Prod87281032(-1), 1e-35);
  h.Value(m.CONCUSER("A"), -3.0);
  // A CONCUSER of -3 is floored to 1e-35 as well, so the reactants' 2 x 4 = 8 becomes 1e-35 x 4.
  EXPECT_EQ(m.Prod87293368(-1), 1e-35 * 4.0);
}

// A reaction set with no reactants, products or coefficients.
TEST(EquilRateProducts, OverAnEmptyReactionEachIsOne) {
  Held h(reactiontests::RateLawSet("Equil"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_EQUILRXNRATE& m = h.model();
  for (auto member : {&EQ_EQUILRXNRATE::Prod77639464, &EQ_EQUILRXNRATE::Prod87265176,
                      &EQ_EQUILRXNRATE::Prod77650200, &EQ_EQUILRXNRATE::Prod87268648,
                      &EQ_EQUILRXNRATE::Prod77683824, &EQ_EQUILRXNRATE::Prod87274848,
                      &EQ_EQUILRXNRATE::Prod77693664, &EQ_EQUILRXNRATE::Prod87278312,
                      &EQ_EQUILRXNRATE::Prod87281032, &EQ_EQUILRXNRATE::Prod87283232,
                      &EQ_EQUILRXNRATE::Prod87286320, &EQ_EQUILRXNRATE::Prod87288296,
                      &EQ_EQUILRXNRATE::Prod87291160, &EQ_EQUILRXNRATE::Prod87293368,
                      &EQ_EQUILRXNRATE::Prod87296464, &EQ_EQUILRXNRATE::Prod87298448})
    EXPECT_EQ((m.*member)(-1), 1.0);
  // With no reaction components, the model's own set is empty, so the arrays over it have no
  // elements.
  EXPECT_EQ(m.ACTIVECOMPS.v().SetSize(), 0);
}

// ---------------------------------------------------------------- equations

struct EquationCase {
  const char* label;
  ReactionSet input;
  Names equations;  // the model's own, "name group", a condition's pair once each
  // The equation count, compared with Counts()[1], where a conditional pair counts once.
  int count;
};
void PrintTo(const EquationCase& c, std::ostream* os) { *os << c.label; }

// Besides taking a case, the fixture derives from testcalls::InProcessLibraries, since several
// cases make procedure calls.
class EquilRateEquations : public testcalls::InProcessLibraries, public testing::WithParamInterface<EquationCase> {};

TEST_P(EquilRateEquations, CountsAndBothPassesAgree) {
  const EquationCase& c = GetParam();
  Held h(c.input);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.Own(), c.equations);
  EXPECT_EQ(h.Counts()[1], c.count);
  // Every problem that PassProblems or NumericProblems finds becomes its own failure, so one run
  // lists them all.
  for (const std::string& problem : host::PassProblems(*h.session)) ADD_FAILURE() << problem;
  for (const std::string& problem : host::NumericProblems(*h.session)) ADD_FAILURE() << problem;
}

// n copies of one row, for an equation made once per component.
Names Repeated(const std::string& row, int n) { return Names(static_cast<size_t>(n), row); }
Names Join(std::initializer_list<Names> parts) {
  Names all;
  for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
const Names kConcentrations = Repeated("EQ_Eqn2 2", 3);
// Own lists both branches of the steady-state condition, while the count takes them as one.
const Names kSteadyOrDynamic = {"SSEquilRate 3", "DynEquilRate 3"};
const Names kVapourActivities = Join({Repeated("EQ_Eqn6 2", 3), Repeated("VapFugCoef 2", 3), Repeated("VapAct 2", 3)});

// Counts as one per row with each pair taken once. Concentrations gives 1 + 3 + 1 + 1 = 6 and
// ConcentrationsByProcedure 1 + 3 + 3 + 1 + 1 = 9. Activities gives 1 + 9 + 1 + 1 = 12,
// ActivitiesByProcedure 1 + 9 + 3 + 1 + 1 = 15, and the ones without the product 5 and 11.
// EmptyReaction has 1 + 1 + 1 = 3.
INSTANTIATE_TEST_SUITE_P(
    Alternatives, EquilRateEquations,
    testing::Values(
        EquationCase{"Concentrations", R1(), Join({{"EQ_Eqn1 1"}, kConcentrations, {"EQ_Eqn3 2"}, kSteadyOrDynamic}), 6},
        EquationCase{"ConcentrationsByProcedure", Procedure(R1()),
                     Join({{"EQ_Eqn1 1"}, kConcentrations, Repeated("EQ_Eqn4 2", 3), {"EQ_Eqn5 2"}, kSteadyOrDynamic}),
                     9},
        EquationCase{"ConcentrationsWithoutTheProduct", WithoutProduct(R1()),
                     Join({{"EQ_Eqn1 1"}, kConcentrations, {"EQ_Eqn20 3", "EquilRate 3"}}), 5},
        EquationCase{"Activities", R1("Rigorous"),
                     Join({{"EQ_Eqn1 1"}, kVapourActivities, {"EQ_Eqn13 2"}, kSteadyOrDynamic}), 12},
        EquationCase{"ActivitiesByProcedure", Procedure(R1("Rigorous")),
                     Join({{"EQ_Eqn1 1"}, kVapourActivities, Repeated("EQ_Eqn14 2", 3), {"EQ_Eqn15 2"},
                           kSteadyOrDynamic}),
                     15},
        EquationCase{"ActivitiesWithoutTheProduct", WithoutProduct(R1("Rigorous")),
                     Join({{"EQ_Eqn1 1"}, kVapourActivities, {"EQ_Eqn18 3", "EquilRateRig 3"}}), 11},
        EquationCase{"SimplePropertiesWithoutTheProduct", WithoutProduct(R1("Rigorous")).Set("PROPOPTION", "Simple"),
                     Join({{"EQ_Eqn1 1"}, kConcentrations, {"EQ_Eqn20 3", "EquilRate 3"}}), 5},
        EquationCase{"EmptyReaction", reactiontests::RateLawSet("Equil"),
                     Join({{"EQ_Eqn1 1", "EQ_Eqn3 2"}, kSteadyOrDynamic}), 3}),
    [](const auto& info) { return std::string(info.param.label); });

// The activities' coefficients by the reaction's phase and ions, and the
// composition for every component of the list, D too, which takes no part.
TEST(EquilRateEquation, ActivityCoefficientsByPhaseAndIons) {
  struct Case {
    const char* phase;
    const char* ions;
    const char* call;  // its name, class, library, entry, id and group
    const char* coefficients;
    const char* activity;
  };
  // The lowercase "vapor" and "Liquid2" choose the vapour and liquid fugacity calls. With ions,
  // both phases take the same activity-coefficient call and ElecAct.
  for (const Case& c :
       {Case{"vapor", "No", "VapFugCoef EQProc_PFUGA_VAP gpp SU55IF_gpidvfu 87270432 g2", "FUGA_COEFF_VAP", "VapAct"},
        Case{"Liquid2", "No", "LiqFugCoef EQProc_PFUGA_LIQ gpp SU55IF_gpidlfu 87271872 g2", "FUGA_COEFF_LIQ",
             "LiqAct"},
        Case{"Vapor", "Yes", "ActCoeff EQProc_PACT_COEFF_LIQ gpp SU55IF_gpilax 87273408 g2", "GAMMA", "ElecAct"},
        Case{"Liquid", "Yes", "ActCoeff EQProc_PACT_COEFF_LIQ gpp SU55IF_gpilax 87273408 g2", "GAMMA", "ElecAct"}}) {
    // No start values are given, and D is on the list though the reaction does not use it.
    Held h(R1("Rigorous", c.phase).Of("R1", "HASIONS", c.ions), {}, {"A", "B", "C", "D"});
    ASSERT_TRUE(h.ok) << c.phase << c.ions << testing::PrintToString(h.errors());
    // An argument over the list: its element count, then each element of `array`, D included.
    const auto over = [](const std::string& array) {
      std::string elements = "[4]";
      for (const char* k : {"A", "B", "C", "D"}) elements += " own:" + array + "(\"" + k + "\")";
      return elements;
    };
    const Names calls = reactiontests::LawCalls(h, "EQUIL(1)");
    ASSERT_EQ(calls.size(), 2u) << c.call;  // the solution mode, then the coefficients
    EXPECT_EQ(calls[1], std::string(c.call) + " mode 0 flag 0; in real T; in real P; in real" + over("ZEQ") +
                            "; out real" + over(c.coefficients));
    const Names own = h.Own();
    // EQ_Eqn6 copies the composition for all four components on the list, while the activity
    // equation is made only for the three reaction components.
    EXPECT_EQ(std::count(own.begin(), own.end(), "EQ_Eqn6 2"), 4) << c.call;
    EXPECT_EQ(std::count(own.begin(), own.end(), std::string(c.activity) + " 2"), 3) << c.call;
  }
}

// The solution-mode call and the two power calls, each with its group.
TEST(EquilRateEquation, SolutionModeAndPowerCalls) {
  Held concentrations(Procedure(R1()));
  ASSERT_TRUE(concentrations.ok) << testing::PrintToString(concentrations.errors());
  Held activities(Procedure(R1("Rigorous")));
  ASSERT_TRUE(activities.ok) << testing::PrintToString(activities.errors());
  // A power call: the quantity, the component's coefficient and the configuration model's EPSPOW
  // go in, and the component's COMPDRVFORCETERM comes out.
  const auto powerOf = [](const char* label, int id, const char* quantity, const char* c) {
    return std::string(label) + " EQProc_PPOW Quorvel ZRK13_spPow " + std::to_string(id) +
           " g2 mode 0 flag 0; in real own:" + quantity + "(\"" + c + "\"); in real RS1.CSTOICH(\"Vapor\", \"" + c +
           "\").COEF(\"R1\"); in real IRXNCFGMODEL(1).EPSPOW; out real own:COMPDRVFORCETERM(\"" + c + "\")";
  };
  const std::string solution = "EQ_Eqn1 EQProc_PSOLMODE quorvel SU55IF_spsolmod 87263296 g1 mode 0 flag 0; out real "
                               "own:SOLMODE";
  // On the concentration route there is no coefficient call, only the solution mode and one power
  // call per component.
  EXPECT_EQ(reactiontests::LawCalls(concentrations, "EQUIL(1)"),
            (Names{solution, powerOf("EQ_Eqn4", 87268128, "CONCUSER", "A"), powerOf("EQ_Eqn4", 87268128, "CONCUSER", "B"),
                   powerOf("EQ_Eqn4", 87268128, "CONCUSER", "C")}));
  const Names calls = reactiontests::LawCalls(activities, "EQUIL(1)");
  // On the activity route, the coefficient call sits at index 1 between the solution mode and the
  // powers, and is checked by the test above.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0], solution);
  EXPECT_EQ(Names(calls.begin() + 2, calls.end()),
            (Names{powerOf("EQ_Eqn14", 87277760, "A", "A"), powerOf("EQ_Eqn14", 87277760, "A", "B"),
                   powerOf("EQ_Eqn14", 87277760, "A", "C")}));
}

// ------------------------------------------------------------------ tokens

// The coefficient of a component in R1, in the vapour or the phase given.
std::string Nu(const char* c, const char* phase = "Vapor") {
  return std::string("var:RS1.CSTOICH(\"") + phase + "\", \"" + c + "\").COEF(\"R1\")";
}
// max(x(c), 1e-35) raised to the coefficient, negated for a reactant.
std::string Power(const char* x, const char* c, bool reactant = false) {
  // The same form as the model's table, with the reaction set's coefficient as the exponent.
  return std::string("op:24 op:98 own:") + x + "(\"" + c + "\") real:1e-35 " + (reactant ? "op:15 " : "") + Nu(c);
}
const std::string kK = "var:RS1.CLSPARAM(1).EQUIL(1).K";
// KEQ under the same floor form as Power, at 1e-05 instead of 1e-35.
const std::string kFloorK = "op:98 var:KEQ(\"R1\") real:1e-05";

// Every explicit residual of the model, each in a case that takes its
// branch, written from the model's table.
class EquilRateTokenRows : public testing::TestWithParam<reactiontests::TokenCase> {};

TEST_P(EquilRateTokenRows, FromTheModelsTable) {
  // No start values are given, since the tokens of a residual do not depend on them.
  Held h(GetParam().input, {});
  reactiontests::ExpectTokenRow(h, "EQUIL(1)", GetParam());
}

using reactiontests::TokenCase;
// The fourth field picks the element: PhaseComposition checks B's, element 1. The liquid activity
// lists ZEQ before P, while the vapour one lists P before ZEQ. The cases without the product put
// the floored KEQ on the products' side in steady state and multiply K by the reactants in the
// dynamic one.
INSTANTIATE_TEST_SUITE_P(
    Residuals, EquilRateTokenRows,
    testing::Values(
        TokenCase{"Concentration", R1(), "EQ_Eqn2", 0,
                  "op:20 own:CONCUSER(\"A\") op:22 op:20 var:DRVFORCE(1).CONC(\"A\") rp:CONCUNITCONV2 "
                  "rp:CONCUNITCONV1"},
        TokenCase{"ConcentrationProduct", R1(), "EQ_Eqn3", 0,
                  "op:20 own:CONCPROD op:45 " + Power("CONCUSER", "A") + " " + Power("CONCUSER", "B") + " " +
                      Power("CONCUSER", "C") + " op:0"},
        TokenCase{"ProductOfTheConcentrationCalls", Procedure(R1()), "EQ_Eqn5", 0,
                  "op:20 own:CONCPROD op:45 own:COMPDRVFORCETERM(\"A\") own:COMPDRVFORCETERM(\"B\") "
                  "own:COMPDRVFORCETERM(\"C\") op:0"},
        TokenCase{"PhaseComposition", R1("Rigorous"), "EQ_Eqn6", 1, "op:20 own:ZEQ(\"B\") var:Z(\"Vapor\", \"B\")"},
        TokenCase{"VapourActivity", R1("Rigorous"), "VapAct", 0,
                  "op:20 own:A(\"A\") op:22 op:21 op:21 own:FUGA_COEFF_VAP(\"A\") var:P own:ZEQ(\"A\") own:P_REF"},
        TokenCase{"LiquidActivity", R1("Rigorous", "Liquid"), "LiqAct", 0,
                  "op:20 own:A(\"A\") op:22 op:21 op:21 own:FUGA_COEFF_LIQ(\"A\") own:ZEQ(\"A\") var:P own:P_REF"},
        TokenCase{"ElectrolyteActivity", R1("Rigorous").Of("R1", "HASIONS", "Yes"), "ElecAct", 0,
                  "op:20 own:A(\"A\") op:21 own:GAMMA(\"A\") own:ZEQ(\"A\")"},
        TokenCase{"ActivityProduct", R1("Rigorous"), "EQ_Eqn13", 0,
                  "op:20 own:CONCPROD op:45 " + Power("A", "A") + " " + Power("A", "B") + " " + Power("A", "C") +
                      " op:0"},
        TokenCase{"ProductOfTheActivityCalls", Procedure(R1("Rigorous")), "EQ_Eqn15", 0,
                  "op:20 own:CONCPROD op:45 own:COMPDRVFORCETERM(\"A\") own:COMPDRVFORCETERM(\"B\") "
                  "own:COMPDRVFORCETERM(\"C\") op:0"},
        TokenCase{"SteadyState", R1(), "SSEquilRate", 0, "op:20 var:KEQ(\"R1\") own:CONCPROD"},
        TokenCase{"Dynamic", R1(), "DynEquilRate", 0,
                  "op:20 var:RATE(\"R1\") op:22 op:21 " + kK + " op:20 var:KEQ(\"R1\") own:CONCPROD " + kFloorK},
        TokenCase{"SteadyStateOnConcentrations", WithoutProduct(R1()), "EQ_Eqn20", 0,
                  "op:20 op:22 op:45 " + Power("CONCUSER", "C") + " op:0 " + kFloorK + " op:45 " +
                      Power("CONCUSER", "A", true) + " " + Power("CONCUSER", "B", true) + " op:0"},
        TokenCase{"DynamicOnConcentrations", WithoutProduct(R1()), "EquilRate", 0,
                  "op:20 var:RATE(\"R1\") op:21 " + kK + " op:20 op:45 " + Power("CONCUSER", "A", true) + " " +
                      Power("CONCUSER", "B", true) + " op:0 op:22 op:45 " + Power("CONCUSER", "C") + " op:0 " +
                      kFloorK}),
    [](const auto& info) { return std::string(info.param.label); });

// ------------------------------------------------------- run-time conditions

TEST(EquilRateConditions, TheSteadyStateTestInBothPasses) {
  Held h(R1());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_EQUILRXNRATE& m = h.model();
  const zrk::Recorder& r = h.session->recorder();
  // The model's local group 3, which holds the steady and dynamic pair, shifted by the model's
  // group offset.
  const int group3 = h.Counts()[0] + 3;
  // Counting: the first branch, AddConditional, the second, AddConditional.
  Names counted;
  bool inGroup = false;
  for (const zrk::CountRecord& c : r.counts) {
    // Local equation counts are skipped. A GroupLimits record starts or ends the span that is
    // kept, so only group 3's records remain.
    if (c.container != &m || c.op == zrk::CountOp::LocalEqnCount) continue;
    if (c.op == zrk::CountOp::GroupLimits) inGroup = c.value == group3;
    if (!inGroup) continue;
    counted.push_back(c.op == zrk::CountOp::GroupLimits ? "group"
                      : c.op == zrk::CountOp::Conditional ? "conditional"
                                                           : "operand");
  }
  // The steady branch counts 2 operands, KEQ and CONCPROD. The dynamic branch counts 5: RATE, K,
  // KEQ, CONCPROD and the floored KEQ.
  EXPECT_EQ(counted, (Names{"group", "operand", "operand", "conditional", "group", "operand", "operand", "operand",
                            "operand", "operand", "conditional"}));
  // Expressions: one index for both branches, the condition's tokens
  // between theirs.
  ASSERT_EQ(r.conditions.size(), 1u);
  const zrk::ConditionRecord& condition = r.conditions[0];
  EXPECT_STREQ(condition.name, "EQ_If10");
  EXPECT_EQ(condition.depth, 1);
  std::vector<const zrk::EquationRecord*> branches;
  for (const zrk::EquationRecord& e : r.equations)
    if (e.container == &m && std::string(e.name).find("EquilRate") != std::string::npos) branches.push_back(&e);
  ASSERT_EQ(branches.size(), 2u);
  EXPECT_STREQ(branches[0]->name, "SSEquilRate");
  EXPECT_STREQ(branches[1]->name, "DynEquilRate");
  // Both branches share one equation index, and the condition spans exactly that index.
  EXPECT_EQ(branches[0]->index, branches[1]->index);
  EXPECT_EQ(condition.first, branches[0]->index);
  EXPECT_EQ(condition.last, branches[0]->index);
  // In the token stream, the steady branch ends before the condition starts, and the condition
  // ends before the dynamic branch starts.
  EXPECT_LE(branches[0]->endToken, condition.firstToken);
  EXPECT_LE(condition.endToken, branches[1]->firstToken);
  EXPECT_EQ(condition.thenCount, 1);
  EXPECT_EQ(condition.elseCount, 1);

  const host::Report report = h.report();
  ASSERT_EQ(report.conditions.size(), 1u);
  EXPECT_EQ(report.conditions[0].tokens,
            (Names{"op:10", "op:39", "op:19", "real:-1.0", "var:EQUIL(1).SOLMODE", "real:1e-05"}));
  // Strictly within 1e-05 of 1: the steady state.
  const auto branchTaken = [&](double mode) {
    h.Value(m.SOLMODE, mode);
    for (const host::Report::Equation& e : host::MakeReport(*h.session, true).equations)
      if (e.name == "SSEquilRate") return e.active ? "steady" : "dynamic";
    return "none";
  };
  // 1.000005 lies 5e-06 from 1, inside the 1e-05 band, while 1.00002 lies 2e-05 away, outside it.
  EXPECT_STREQ(branchTaken(1.000005), "steady");
  EXPECT_STREQ(branchTaken(1.00002), "dynamic");
}

TEST(EquilRateConditions, ActivitiesWithoutTheProductWrittenOut) {
  Held h(WithoutProduct(R1("Rigorous")));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const auto nu = [](const char* c) { return std::string("var:RS1.CSTOICH(\"Vapor\", \"") + c + "\").COEF(\"R1\")"; };
  const auto power = [&](const char* c, bool reactant) {
    // In the written-out tokens, the model's A appears by its full path under EQUIL(1), not as
    // "own:".
    Names p = {"op:24", "op:98", std::string("var:EQUIL(1).A(\"") + c + "\")", "real:1e-35"};
    if (reactant) p.push_back("op:15");
    p.push_back(nu(c));
    return p;
  };
  const Names products = Join({{"op:45"}, power("C", false), {"op:0"}});
  const Names reactants = Join({{"op:45"}, power("A", true), power("B", true), {"op:0"}});
  const Names floorK = {"op:98", "var:KEQ(\"R1\")", "real:1e-05"};
  const Names k = {"var:RS1.CLSPARAM(1).EQUIL(1).K"};
  // The steady branch divides the products by the floored KEQ and sets that equal to the
  // reactants, in the same shape as EQ_Eqn20 but on activities.
  EXPECT_EQ(h.Tokens("EQ_Eqn18"), Join({{"op:20", "op:22"}, products, floorK, reactants}));
  EXPECT_EQ(h.Tokens("EquilRateRig"),
            Join({{"op:20", "var:RATE(\"R1\")", "op:21"}, k, {"op:20"}, reactants, {"op:22"}, products, floorK}));
  ASSERT_EQ(h.report().conditions.size(), 1u);
  EXPECT_EQ(h.report().conditions[0].name, "EQ_If12");
  EXPECT_EQ(h.report().conditions[0].tokens,
            (Names{"op:10", "op:39", "op:19", "real:-1.0", "var:EQUIL(1).SOLMODE", "real:1e-05"}));
}

// The same condition text as EQ_If10 and EQ_If12, under the name this alternative uses.
TEST(EquilRateConditions, ConcentrationsWithoutTheProductUseEQ_If13) {
  Held h(WithoutProduct(R1()));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  ASSERT_EQ(h.report().conditions.size(), 1u);
  EXPECT_EQ(h.report().conditions[0].name, "EQ_If13");
  EXPECT_EQ(h.report().conditions[0].tokens,
            (Names{"op:10", "op:39", "op:19", "real:-1.0", "var:EQUIL(1).SOLMODE", "real:1e-05"}));
}

// ------------------------------------------------- the held constant model

// KEQ(R1) comes from the held model, on the route the reaction's method
// chooses, and its references are the rate model's.
TEST(EquilRateHolder, TheHeldModelSuppliesTheConstantByItsRoute) {
  // Correlation is checked on KeqTermCorr and Rigorous on EQ_Eqn10, each in the held model's
  // container.
  for (const auto& [method, equation] : {std::pair{"Correlation", "KeqTermCorr"}, std::pair{"Rigorous", "EQ_Eqn10"}}) {
    Held h(R1(method));
    ASSERT_TRUE(h.ok) << method << testing::PrintToString(h.errors());
    EQ_CALCKEQ& keq = h.model().EQUILCALC;
    // The held model's KEQ refers to the holder's own KEQ, so the constant it computes is the one
    // the rate equations read.
    EXPECT_EQ(&*keq.KEQ, &h.holder->KEQ) << method;
    EXPECT_EQ(&*keq.IRXNCFG, h.set) << method;
    EXPECT_STREQ((*keq.IRXN).v(), "R1");
    bool found = false;
    for (const host::Report::Equation& e : h.report().equations)
      if (e.container == "EQUIL(1).EQUILCALC" && e.name == equation) {
        found = true;
        // at(1) fails the test by exception if the equation has fewer than two tokens.
        EXPECT_EQ(e.tokens.at(1), "var:KEQ(\"R1\")") << method;
      }
    // On failure, the held model's equations are printed to show which route was taken.
    EXPECT_TRUE(found) << method << testing::PrintToString(h.Own("EQUIL(1).EQUILCALC"));
  }
}

TEST(EquilRateHolder, OnlyAnEquilibriumReactionThatIsOnHasOne) {
  // A reaction with STATUS "Off" gets no equilibrium rate model.
  Held off(R1().Of("R1", "STATUS", "Off"));
  ASSERT_TRUE(off.ok) << testing::PrintToString(off.errors());
  EXPECT_EQ(off.holder->EQUIL.ElementCount(), 0);
  // A power-law holder fills POWERLAW, not EQUIL.
  InRateLawHolder powerLaw("POWERLAW(1)", reactiontests::RateLawSet("PowerLaw"));
  EXPECT_EQ(powerLaw.holder->EQUIL.ElementCount(), 0);
  EXPECT_EQ(powerLaw.holder->POWERLAW.ElementCount(), 1);
}

}  // namespace
