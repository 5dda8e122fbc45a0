// The electrolyte chemistry: its members and dimensions, the reactant,
// product and reaction sets it derives, a coefficient edited between drives,
// the smoothing tolerances, two chemistries side by side and a reactant that
// is no component.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "flash/chemistry.h"
#include "host/report.h"
#include "tests/flash/chemistry.h"
#include "tests/support/flash_support.h"

namespace {

using flashtests::Chemistry;
using Names = std::vector<std::string>;

// Reads a string set's members in stored order. The empty text counts as a member, as the union
// results below show.
Names Texts(const SUValue& set) {
  Names out;
  for (int k = 0; k < set.SetSize(); ++k) out.push_back(set.Element(k));
  return out;
}
// Reads integer members in stored order. A set holding 0 keeps it, as GENARRAY's union for C gives
// {1, 0}.
std::vector<int> Numbers(const SUValue& set) {
  std::vector<int> out;
  for (int k = 0; k < set.SetSize(); ++k) out.push_back(set.Integer(k));
  return out;
}
// True when a single text contains every part. So {"STOIC", "\"X\""} needs both parts in the same
// warning, not spread over two.
bool Mentions(const Names& texts, const std::vector<std::string>& parts) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
    return std::all_of(parts.begin(), parts.end(), [&](const std::string& p) { return t.find(p) != std::string::npos; });
  });
}

// A chemistry driven as the model of a session, over A, B and C.
struct Driven {
  host::ModelLibrary library;
  host::Session session;
  EQ_CHEMISTRY* chemistry = nullptr;
  // Creates a CHEMISTRY as the session's root, fills it from input over the components, and drives
  // once. If Create fails, chemistry stays null, which each test checks first. The drive's result
  // is not checked, so tests can still read the errors and warnings afterwards.
  explicit Driven(const Chemistry& input = Chemistry(), const Names& components = {"A", "B", "C"}) {
    if (!session.Create(library, "CHEMISTRY")) return;
    chemistry = dynamic_cast<EQ_CHEMISTRY*>(session.root());
    EXPECT_TRUE(input.Fill(session, components)) << testing::PrintToString(errors());
    session.Drive();
  }
  const Names& errors() const { return session.recorder().errors; }
  // The last round's rows, "n TARGET := VALUE".
  Names Rows() const {
    // Each row reads "number TARGET[.ATTRIBUTE] := VALUE", with " not applied" added when the
    // record's applied flag is false. For example: "3 METHOD.VALID := {...}", or "1 NRXN := {} not
    // applied" when the user gave NRXN.
    Names rows;
    for (const host::Report::Assignment& a : host::MakeReport(session).assignments)
      rows.push_back(std::to_string(a.number) + " " + a.target + (a.attribute.empty() ? "" : "." + a.attribute) +
                     " := " + a.value + (a.applied ? "" : " not applied"));
    return rows;
  }
  // Keeps the rows that start with the number followed by a space. The space stops 1 from matching
  // the rows of 15 or 16.
  Names RowsOf(int number) const {
    Names rows;
    for (const std::string& row : Rows())
      if (row.rfind(std::to_string(number) + " ", 0) == 0) rows.push_back(row);
    return rows;
  }
};

// ------------------------------------------------------------------ members

TEST(Chemistry, RegistersItsMembersInOrder) {
  Driven d;
  ASSERT_NE(d.chemistry, nullptr);
  EXPECT_EQ(d.errors(), Names{});
  Names rows;
  // Element rows are skipped, so only registered members remain. A member with no description
  // shows "-".
  for (const host::Report::Member& m : host::MakeReport(d.session).members)
    if (m.kind != "element") rows.push_back(m.path + " " + m.cls + " " + m.description.value_or("-"));
  EXPECT_EQ(rows, (Names{
                      "NRXN EQ_INTEGERSET Total number of reactions",
                      "NSRXN EQ_INTEGERSET Number of salt reactions",
                      "METHOD EQ_COMPONENTS Log-transformed formulation option",
                      "STATUS EQ_STATUSTYPE_CHEMISTRY Reaction Status",
                      "CTYPE EQ_ARRAY_S<EQ_CTYPETYPE,EQ_CTYPETYPE> Component types",
                      "CSALT EQ_ARRAY_S<EQ_INTEGERPARAMETER,EQ_INTEGERPARAMETER> Index of corresponding salt "
                      "reaction number by component",
                      "RXN_STATUS EQ_ARRAY_I<EQ_STATUSTYPE,EQ_STATUSTYPE> Reaction status",
                      "RXN_TYPE EQ_ARRAY_I<EQ_RXN_TYPETYPE,EQ_RXN_TYPETYPE> Reaction type",
                      "RXN_FORM EQ_ARRAY_I<EQ_RXN_FORMTYPE,EQ_RXN_FORMTYPE> Reaction form",
                      "STOIC EQ_ARRAY_IS<EQ_REALPARAMETER,EQ_REALPARAMETER> Reaction stoichiomerty",
                      "REAC EQ_ARRAY_I<EQ_STRINGSET,EQ_STRINGSET> List of reactants",
                      "PROD EQ_ARRAY_I<EQ_STRINGSET,EQ_STRINGSET> List of products",
                      "ESCALE EQ_REALPARAMETER Equation Scale Factor",
                      "XTOL EQ_REALPARAMETER Composition smoothing tolerance",
                      "XTOL2 EQ_REALPARAMETER Composition smoothing tolerance squared",
                      "STOL EQ_REALPARAMETER Salt smoothing tolerance",
                      "ALOG EQ_REALPARAMETER Log of composition smoothing tolerance",
                      "DLOG EQ_REALPARAMETER Inverse of Composition smoothing tolerance",
                      "R1ARRAY EQ_ARRAY_IS<EQ_STRINGPARAMETER,EQ_STRINGPARAMETER> -",
                      "R2ARRAY EQ_ARRAY_IS<EQ_STRINGPARAMETER,EQ_STRINGPARAMETER> -",
                      "P1ARRAY EQ_ARRAY_IS<EQ_STRINGPARAMETER,EQ_STRINGPARAMETER> -",
                      "P2ARRAY EQ_ARRAY_IS<EQ_STRINGPARAMETER,EQ_STRINGPARAMETER> -",
                      "R1 EQ_ARRAY_I<EQ_STRINGSET,EQ_STRINGSET> -",
                      "R2 EQ_ARRAY_I<EQ_STRINGSET,EQ_STRINGSET> -",
                      "P1 EQ_ARRAY_I<EQ_STRINGSET,EQ_STRINGSET> -",
                      "P2 EQ_ARRAY_I<EQ_STRINGSET,EQ_STRINGSET> -",
                      "GENARRAY EQ_ARRAY_IS<EQ_INTEGERPARAMETER,EQ_INTEGERPARAMETER> -",
                      "RXNSET EQ_ARRAY_S<EQ_INTEGERSET,EQ_INTEGERSET> -",
                  }));
  EXPECT_STREQ(d.chemistry->EQ_DefaultDESCRIPTION(), "Structure CHEMISTRY\tV7.3");
  // ContainerDerivesFrom is expected to accept the lower-case spelling of the description text.
  EXPECT_TRUE(d.chemistry->ContainerDerivesFrom("structure chemistry\tv7.3"));
  // Valid sets and defaults of its option types.
  EXPECT_STREQ(d.chemistry->METHOD.v(), "NoLog");
  // METHOD's valid set is {"Log", "NoLog"}, with "NoLog" chosen. STATUS starts as "On", and a
  // component given no type, such as B, reads "VLE".
  EXPECT_EQ(Texts(d.chemistry->METHOD.CurrentValid()), (Names{"Log", "NoLog"}));
  EXPECT_STREQ(d.chemistry->STATUS.v(), "On");
  EXPECT_STREQ(d.chemistry->CTYPE("B").v(), "VLE");
}

// Its own arrays first, in member order, each over its sets.
TEST(Chemistry, DimensionsItsArraysInMemberOrder) {
  // One reaction makes NRXN a one-member set. Arrays over NRXN alone get one element, and arrays
  // over NRXN and ComponentList get three.
  Driven d(Chemistry().Reaction(1, "Equil"));
  ASSERT_NE(d.chemistry, nullptr);
  EQ_CHEMISTRY& c = *d.chemistry;
  // FirstSizing lists each array with the sets it is sized over, in the order of the first drive.
  EXPECT_EQ(flashtest::FirstSizing(d.session, &c),
            (Names{"CTYPE ComponentList", "CSALT ComponentList", "RXN_STATUS NRXN", "RXN_TYPE NRXN",
                   "RXN_FORM NRXN", "STOIC NRXN ComponentList", "REAC NRXN", "PROD NRXN",
                   "R1ARRAY NRXN ComponentList", "R2ARRAY NRXN ComponentList", "P1ARRAY NRXN ComponentList",
                   "P2ARRAY NRXN ComponentList", "R1 NRXN", "R2 NRXN", "P1 NRXN", "P2 NRXN",
                   "GENARRAY NRXN ComponentList", "RXNSET ComponentList"}));
  // One reaction times three components gives STOIC three elements. RXNSET, sized over components
  // only, also has three.
  EXPECT_EQ(c.STOIC.ElementCount(), 3);
  EXPECT_EQ(c.RXNSET.ElementCount(), 3);
}

// ------------------------------------------------------------- derivations

struct Expected {
  // The four expected name sets for one reaction number. An empty list means that set stays empty.
  int reaction;
  Names r1, r2, p1, p2;
};
struct DerivationCase {
  const char* label;
  Chemistry input;
  std::vector<Expected> reactions;
  // Pairs each component with the reaction numbers its RXNSET should hold, in order.
  std::vector<std::pair<const char*, std::vector<int>>> rxnset;
};
// Google Test prints a parameter through this overload, so a failing case shows its label.
void PrintTo(const DerivationCase& c, std::ostream* os) { *os << c.label; }

class Derivation : public testing::TestWithParam<DerivationCase> {};

// Each case must drive with no errors or warnings. It then checks the four name sets of each
// listed reaction and the RXNSET of each listed component.
TEST_P(Derivation, NameSetsAndReactionsOfEachComponent) {
  Driven d(GetParam().input);
  ASSERT_NE(d.chemistry, nullptr);
  EXPECT_EQ(d.errors(), Names{});
  EXPECT_EQ(d.session.recorder().warnings, Names{});
  for (const Expected& e : GetParam().reactions) {
    EXPECT_EQ(Texts(d.chemistry->R1(e.reaction).v()), e.r1) << "R1(" << e.reaction << ")";
    EXPECT_EQ(Texts(d.chemistry->R2(e.reaction).v()), e.r2) << "R2(" << e.reaction << ")";
    EXPECT_EQ(Texts(d.chemistry->P1(e.reaction).v()), e.p1) << "P1(" << e.reaction << ")";
    EXPECT_EQ(Texts(d.chemistry->P2(e.reaction).v()), e.p2) << "P2(" << e.reaction << ")";
  }
  for (const auto& [component, reactions] : GetParam().rxnset)
    EXPECT_EQ(Numbers(d.chemistry->RXNSET(component).v()), reactions) << "RXNSET(" << component << ")";
}

// The cases show these rules. A coefficient of magnitude 1, whatever its sign, names its component
// in R1 or P1. Magnitude 2 names it in R2 or P2, and any other magnitude (3, 0.5, 0) names
// nothing. RXNSET counts a reaction once the component is listed in it, even with coefficient 0,
// as C is in OtherMagnitudes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Derivation,
    testing::Values(
        // A salt reaction (in any letters) leaves out its salt and
        // dissociating reactants; they still take part in it.
        DerivationCase{"SaltReactionLeavesOutSaltAndDis",
                       Chemistry()
                           .Type("A", "Salt")
                           .Type("B", "Dis")
                           .Reaction(1, "salt")
                           .Reactant(1, "A", "-1")
                           .Reactant(1, "B", "-1")
                           .Product(1, "C", "1"),
                       {{1, {}, {}, {"C"}, {}}},
                       {{"A", {1}}, {"B", {1}}, {"C", {1}}}},
        DerivationCase{"SaltReactionKeepsIonProductsByMagnitude",
                       Chemistry()
                           .Type("A", "Ion")
                           .Type("B", "Ion")
                           .Type("C", "Salt")
                           .Reaction(1, "Salt")
                           .Reactant(1, "C", "-1")
                           .Product(1, "A", "1")
                           .Product(1, "B", "2"),
                       {{1, {}, {}, {"A"}, {"B"}}},
                       {{"A", {1}}, {"B", {1}}, {"C", {1}}}},
        // Other reactions keep every type.
        DerivationCase{"EquilAndDisKeepEveryType",
                       Chemistry()
                           .Type("A", "Salt")
                           .Type("B", "Dis")
                           .Reaction(1, "Equil")
                           .Reactant(1, "A", "-1")
                           .Reaction(2, "Dis")
                           .Reactant(2, "B", "-2")
                           .Product(2, "A", "1"),
                       {{1, {"A"}, {}, {}, {}}, {2, {}, {"B"}, {"A"}, {}}},
                       {{"A", {1, 2}}, {"B", {2}}, {"C", {}}}},
        DerivationCase{"OtherMagnitudesNameNothing",
                       Chemistry()
                           .Reaction(1, "Equil")
                           .Reactant(1, "A", "3")
                           .Reactant(1, "B", "0.5")
                           .Product(1, "C", "0"),
                       {{1, {}, {}, {}, {}}},
                       {{"A", {1}}, {"B", {1}}, {"C", {1}}}},
        DerivationCase{"ReactantAndProductOfOneReaction",
                       Chemistry().Reaction(3, "Equil").Reactant(3, "A", "-1").Product(3, "A", "-1"),
                       {{3, {"A"}, {}, {"A"}, {}}},
                       {{"A", {3}}, {"B", {}}, {"C", {}}}},
        DerivationCase{"NoReactions", Chemistry(), {}, {{"A", {}}, {"B", {}}, {"C", {}}}}));

// The union members before the empty text and 0 are taken out: reaction 1
// takes A with -1 and B with 3 to C with 2; reaction 2 A to B.
TEST(Chemistry, TheUnionMembersOverTheirLists) {
  // REAC(1) is {A, B} and PROD(1) is {C}. REAC(2) is {A} and PROD(2) is {B}.
  Driven d(Chemistry()
               .Reaction(1, "Equil")
               .Reactant(1, "A", "-1")
               .Reactant(1, "B", "3")
               .Product(1, "C", "2")
               .Reaction(2, "Equil")
               .Reactant(2, "A", "-1")
               .Product(2, "B", "1"));
  ASSERT_NE(d.chemistry, nullptr);
  EQ_CHEMISTRY& c = *d.chemistry;
  // The iterator starts at NRXN's first member, reaction 1. Each union call takes the iterator and
  // collects over that reaction's list.
  EQ_IntegerSetIter first(c.NRXN.v());
  // A with -1 names "A" and B with 3 names "", so the union is {"A", ""}. Under R2ARRAY both give
  // "". C with 2 gives "" under P1ARRAY and "C" under P2ARRAY.
  EXPECT_EQ(Texts(c.UnionFn78462432(first).Set()), (Names{"A", ""}));  // R1ARRAY over REAC(1)
  EXPECT_EQ(Texts(c.UnionFn78463592(first).Set()), Names{""});         // R2ARRAY over REAC(1)
  EXPECT_EQ(Texts(c.UnionFn78484856(first).Set()), Names{""});         // P1ARRAY over PROD(1)
  EXPECT_EQ(Texts(c.UnionFn78486008(first).Set()), Names{"C"});        // P2ARRAY over PROD(1)
  // Now at reaction 2, B with coefficient 1 in PROD(2) gives P1ARRAY's union {"B"}.
  first.Next();
  EXPECT_EQ(Texts(c.UnionFn78484856(first).Set()), Names{"B"});
  // GENARRAY over NRXN, for A, B and C in turn.
  EQ_StringSetIter component(c.ComponentList().v());
  EXPECT_EQ(Numbers(c.UnionFn78496496(component).Set()), (std::vector<int>{1, 2}));
  component.Next();
  EXPECT_EQ(Numbers(c.UnionFn78496496(component).Set()), (std::vector<int>{1, 2}));
  component.Next();
  EXPECT_EQ(Numbers(c.UnionFn78496496(component).Set()), (std::vector<int>{1, 0}));
}

TEST(Chemistry, AComponentInBothListsIsNumberedOnce) {
  Driven d(Chemistry().Reaction(3, "Equil").Reactant(3, "A", "-1").Product(3, "A", "-1"));
  ASSERT_NE(d.chemistry, nullptr);
  // A stands in both REAC(3) and PROD(3), yet statement 28 records a single write of 3. B is in
  // neither list and stays 0.
  EXPECT_EQ(d.chemistry->GENARRAY(3, "A").v(), 3);
  EXPECT_EQ(d.chemistry->GENARRAY(3, "B").v(), 0);
  EXPECT_EQ(d.RowsOf(28), Names{"28 GENARRAY(3, \"A\") := 3"});
}

// A user's data outlast the statements' defaults.
TEST(Chemistry, TheUsersDataBeatTheDefaults) {
  Driven d(Chemistry().Reaction(1, "Equil").Reactant(1, "A", "-1").Set("CSALT(\"B\")", "2"));
  ASSERT_NE(d.chemistry, nullptr);
  EXPECT_EQ(d.chemistry->STOIC(1, "A").v(), -1.0);
  EXPECT_EQ(d.chemistry->CSALT("B").v(), 2);
  EXPECT_EQ(d.chemistry->CSALT("A").v(), 0);
  EXPECT_EQ(Numbers(d.chemistry->NRXN.v()), std::vector<int>{1});
  const Names rows = d.Rows();
  // These statements are recorded but not applied because the user gave those values: 1, 6 for
  // STOIC(1, "A"), 7, and 5 for CSALT("B"). STOIC(1, "B"), which the user left alone, takes the
  // default 0.
  for (const char* row : {"1 NRXN := {} not applied", "6 STOIC(1, \"A\") := 0 not applied",
                          "6 STOIC(1, \"B\") := 0", "7 REAC(1) := {} not applied", "5 CSALT(\"B\") := 0 not applied"})
    EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
}

// A coefficient edited between drives: the name it gave before is cleared,
// so the component stands in the new set only.
TEST(Chemistry, ANameNoLongerGivenIsCleared) {
  Driven d(Chemistry().Reaction(1, "Equil").Reactant(1, "A", "1").Product(1, "B", "1"));
  ASSERT_NE(d.chemistry, nullptr);
  EXPECT_EQ(Texts(d.chemistry->R1(1).v()), Names{"A"});
  // A fresh chemistry clears nothing.
  EXPECT_EQ(d.RowsOf(16), Names{"16 R1ARRAY(1, \"A\") := \"A\""});
  EXPECT_EQ(d.RowsOf(22), Names{"22 P1ARRAY(1, \"B\") := \"B\""});
  EXPECT_EQ(d.RowsOf(15), Names{});
  EXPECT_EQ(d.RowsOf(21), Names{});

  // The coefficients become A 2 and B -2. This moves A from R1 to R2 and B from P1 to P2.
  ASSERT_TRUE(d.session.Set("STOIC(1, \"A\")", "2"));
  ASSERT_TRUE(d.session.Set("STOIC(1, \"B\")", "-2"));
  ASSERT_TRUE(d.session.Drive()) << testing::PrintToString(d.errors());
  EXPECT_EQ(Texts(d.chemistry->R1(1).v()), Names{});
  EXPECT_EQ(Texts(d.chemistry->R2(1).v()), Names{"A"});
  EXPECT_EQ(Texts(d.chemistry->P1(1).v()), Names{});
  EXPECT_EQ(Texts(d.chemistry->P2(1).v()), Names{"B"});
  // R1ARRAY(1, "A") now holds the empty text, so A drops out of R1(1).
  EXPECT_STREQ(d.chemistry->R1ARRAY(1, "A").v(), "");
  // The rounds of the second drive: the first clears, the last finds
  // nothing to clear.
  EXPECT_EQ(d.RowsOf(15), Names{});
  EXPECT_EQ(d.RowsOf(17), Names{});
  // In the last round, only 18 writes into the name arrays of A, putting "A" into R2ARRAY(1, "A")
  // again.
  EXPECT_EQ(d.RowsOf(18), Names{"18 R2ARRAY(1, \"A\") := \"A\""});
}

TEST(Chemistry, TheClearIsRecordedInTheRoundThatMakesIt) {
  // B starts with coefficient 2, so it stands in P2 before the edit turns it to 1.
  Driven d(Chemistry().Reaction(1, "Equil").Reactant(1, "A", "1").Product(1, "B", "2"));
  ASSERT_NE(d.chemistry, nullptr);
  // Edit, then run one set of statements by hand, as one round does.
  ASSERT_TRUE(d.session.Set("STOIC(1, \"A\")", "2"));
  ASSERT_TRUE(d.session.Set("STOIC(1, \"B\")", "1"));
  zrk::Recorder& r = d.session.recorder();
  // Emptying the records and bumping the round leaves the single ExecuteAssignments call as the
  // only thing recorded, as in one round of a drive.
  r.assignments.clear();
  ++r.round;
  d.chemistry->ExecuteAssignments(100, 0);
  Names rows;
  for (const zrk::AssignmentRecord& a : r.assignments) {
    // Each record's value carries the number of the statement that wrote it.
    const int number = a.value.number();
    if (number == 15 || number == 18 || number == 21 || number == 22)
      rows.push_back(std::to_string(number) + " " + zrk::PathOf(a.target, nullptr) + " := \"" + a.value.AsText() +
                     "\"");
  }
  // Within each move, the new name is written before the old one is cleared. A goes from R1ARRAY
  // to R2ARRAY by 18 then 15, and B goes from P2ARRAY to P1ARRAY by 22 then 21.
  EXPECT_EQ(rows, (Names{"18 R2ARRAY(1, \"A\") := \"A\"", "15 R1ARRAY(1, \"A\") := \"\"",
                         "22 P1ARRAY(1, \"B\") := \"B\"", "21 P2ARRAY(1, \"B\") := \"\""}));
}

// ---------------------------------------------------------------- tolerances

struct ToleranceCase {
  const char* label;
  const char* xtol;  // the user's, or null for the default
  Names rows;        // statements 11, 13 and 14
};
void PrintTo(const ToleranceCase& c, std::ostream* os) { *os << c.label; }

class Tolerances : public testing::TestWithParam<ToleranceCase> {};

TEST_P(Tolerances, FollowXtolAndStayFinite) {
  Chemistry input;
  // A null xtol leaves XTOL at statement 10's default of 1e-30.
  if (GetParam().xtol != nullptr) input.Set("XTOL", GetParam().xtol);
  Driven d(input);
  ASSERT_NE(d.chemistry, nullptr);
  EXPECT_EQ(d.errors(), Names{});
  Names rows;
  // Rows of 11, 13 and 14 are gathered in that order. A statement that records nothing simply
  // drops out of the list.
  for (int number : {11, 13, 14})
    for (const std::string& row : d.RowsOf(number)) rows.push_back(row);
  EXPECT_EQ(rows, GetParam().rows);
}

// Default: XTOL2 = (1e-30)² = 1e-60, ALOG = ln 1e-30 = -30·ln 10 ≈ -69.0776, and DLOG = 1/1e-30 ≈
// 1e30. For 1e-10 these become 1e-20, -23.0259 and 1e10. At 0 only XTOL2 = 0 is recorded. At -1,
// XTOL2 = 1 and DLOG = -1, with no ALOG row.
INSTANTIATE_TEST_SUITE_P(
    Xtol, Tolerances,
    testing::Values(ToleranceCase{"Default",
                                  nullptr,
                                  {"11 XTOL2 := 1.0000000000000001e-60", "13 ALOG := -69.07755278982137",
                                   "14 DLOG := 9.999999999999999e+29"}},
                    ToleranceCase{"Given",
                                  "1e-10",
                                  {"11 XTOL2 := 1.0000000000000001e-20", "13 ALOG := -23.025850929940457",
                                   "14 DLOG := 10000000000.0"}},
                    // ln 0 and 1/0 are not finite; neither is ln(-1).
                    ToleranceCase{"Zero", "0", {"11 XTOL2 := 0.0"}},
                    ToleranceCase{"MinusOne", "-1", {"11 XTOL2 := 1.0", "14 DLOG := -1.0"}}));

TEST(Chemistry, TolerancesHoldTheirComputedValues) {
  Driven d;
  ASSERT_NE(d.chemistry, nullptr);
  // XTOL holds its default 1e-30. ESCALE 1.0 and STOL 0.001 come from statements 9 and 12 whatever
  // XTOL is.
  EXPECT_EQ(d.chemistry->XTOL.v(), 1e-30);
  EXPECT_EQ(d.chemistry->XTOL2.v(), 1.0000000000000001e-60);
  EXPECT_EQ(d.chemistry->ALOG.v(), -69.07755278982137);
  EXPECT_EQ(d.chemistry->DLOG.v(), 9.999999999999999e+29);
  EXPECT_EQ(d.chemistry->ESCALE.v(), 1.0);
  EXPECT_EQ(d.chemistry->STOL.v(), 0.001);

  // A separate session in which XTOL 0 leaves ALOG and DLOG unwritten.
  Driven zero(Chemistry().Set("XTOL", "0"));
  ASSERT_NE(zero.chemistry, nullptr);
  // The last finite values stay: here the type's own default.
  EXPECT_EQ(zero.chemistry->ALOG.v(), 0.0);
  EXPECT_EQ(zero.chemistry->DLOG.v(), 0.0);
}

// ----------------------------------------------------------- one round

// Reaction 1 (equilibrium) takes A to B, reaction 2 (salt) 2 B to 2 A, over
// A and B of type "VLE". One round's records in order: the user's values
// stand against the defaults; the name chains run per reaction, reactants
// before products, each list's sets after its names; GENARRAY is cleared
// over all reactions before each component takes its numbers and then its
// set.
TEST(Chemistry, OneRoundsRecordsInOrder) {
  // Only A and B are components here, and neither is typed, so both read "VLE".
  Driven d(Chemistry()
               .Reaction(1, "Equil")
               .Reactant(1, "A", "-1")
               .Product(1, "B", "1")
               .Reaction(2, "Salt")
               .Reactant(2, "B", "-2")
               .Product(2, "A", "2"),
           {"A", "B"});
  ASSERT_NE(d.chemistry, nullptr);
  // Statements 15, 18, 21 and 24 record nothing here because their cases do not arise. Statement
  // 27 zeroes all four GENARRAY elements first. Then, for each component, 28 writes its reaction
  // numbers and 29 gathers them into RXNSET.
  EXPECT_EQ(d.Rows(), (Names{
                          "1 NRXN := {} not applied",
                          "2 NSRXN := {}",
                          "3 METHOD.VALID := {\"Log\", \"NoLog\"}",
                          "4 METHOD := \"NoLog\"",
                          "5 CSALT(\"A\") := 0",
                          "5 CSALT(\"B\") := 0",
                          "6 STOIC(1, \"A\") := 0 not applied",
                          "6 STOIC(1, \"B\") := 0 not applied",
                          "6 STOIC(2, \"A\") := 0 not applied",
                          "6 STOIC(2, \"B\") := 0 not applied",
                          "7 REAC(1) := {} not applied",
                          "7 REAC(2) := {} not applied",
                          "8 PROD(1) := {} not applied",
                          "8 PROD(2) := {} not applied",
                          "9 ESCALE := 1.0",
                          "10 XTOL := 1e-30",
                          "11 XTOL2 := 1.0000000000000001e-60",
                          "12 STOL := 0.001",
                          "13 ALOG := -69.07755278982137",
                          "14 DLOG := 9.999999999999999e+29",
                          "16 R1ARRAY(1, \"A\") := \"A\"",
                          "19 R1(1) := {\"A\"}",
                          "20 R2(1) := {}",
                          "22 P1ARRAY(1, \"B\") := \"B\"",
                          "25 P1(1) := {\"B\"}",
                          "26 P2(1) := {}",
                          "17 R2ARRAY(2, \"B\") := \"B\"",
                          "19 R1(2) := {}",
                          "20 R2(2) := {\"B\"}",
                          "23 P2ARRAY(2, \"A\") := \"A\"",
                          "25 P1(2) := {}",
                          "26 P2(2) := {\"A\"}",
                          "27 GENARRAY(1, \"A\") := 0",
                          "27 GENARRAY(1, \"B\") := 0",
                          "27 GENARRAY(2, \"A\") := 0",
                          "27 GENARRAY(2, \"B\") := 0",
                          "28 GENARRAY(1, \"A\") := 1",
                          "28 GENARRAY(2, \"A\") := 2",
                          "29 RXNSET(\"A\") := {1, 2}",
                          "28 GENARRAY(1, \"B\") := 1",
                          "28 GENARRAY(2, \"B\") := 2",
                          "29 RXNSET(\"B\") := {1, 2}",
                      }));
}

// The name chains' other branches: in a salt reaction a reactant and a
// product of magnitude 1 that are no salts (15, 21), a salt reactant naming
// nothing; in an equilibrium a reactant and a product of magnitude 2 (18,
// 24).
TEST(Chemistry, TheNameChainsOtherBranches) {
  // Reaction 1 (salt): ion A with -1 goes to R1 via 15, salt B names nothing, and C with 1 goes to
  // P1 via 21. Reaction 2 (equilibrium): A with -2 goes to R2 via 18, and C with 2 goes to P2 via
  // 24.
  Driven d(Chemistry()
               .Type("A", "Ion")
               .Type("B", "Salt")
               .Reaction(1, "Salt")
               .Reactant(1, "A", "-1")
               .Reactant(1, "B", "-1")
               .Product(1, "C", "1")
               .Reaction(2, "Equil")
               .Reactant(2, "A", "-2")
               .Product(2, "C", "2"));
  ASSERT_NE(d.chemistry, nullptr);
  Names chains;
  for (const std::string& row : d.Rows()) {
    // The statement number is the row's text up to its first space.
    const int number = std::stoi(row.substr(0, row.find(' ')));
    if (number >= 15 && number <= 26) chains.push_back(row);
  }
  EXPECT_EQ(chains, (Names{
                        "15 R1ARRAY(1, \"A\") := \"A\"",
                        "19 R1(1) := {\"A\"}",
                        "20 R2(1) := {}",
                        "21 P1ARRAY(1, \"C\") := \"C\"",
                        "25 P1(1) := {\"C\"}",
                        "26 P2(1) := {}",
                        "18 R2ARRAY(2, \"A\") := \"A\"",
                        "19 R1(2) := {}",
                        "20 R2(2) := {\"A\"}",
                        "24 P2ARRAY(2, \"C\") := \"C\"",
                        "25 P1(2) := {}",
                        "26 P2(2) := {\"C\"}",
                    }));
}

// A copy takes every member, in order, and the bookkeeping of the passes.
TEST(Chemistry, ACopyTakesItsMembersAndBookkeeping) {
  // XTOL 1e-10 makes DLOG 1e10, so the copy's DLOG shows whether the derived values came across.
  Driven d(Chemistry().Reaction(1, "Equil").Reactant(1, "A", "-1").Product(1, "B", "2").Set("XTOL", "1e-10"));
  ASSERT_NE(d.chemistry, nullptr);
  EQ_CHEMISTRY& c = *d.chemistry;
  // These fields get distinct values so the checks can tell each one was copied and not left at
  // the fresh object's value.
  c.m_groupBase = 3;
  c.m_localEqnCount = 5;
  c.m_patternLength = 7;
  // AddRef holds the copy for the length of the test, and the matching Release at the end lets it
  // go.
  auto* copy = new EQ_CHEMISTRY(true);
  copy->AddRef();
  *copy = c;
  EXPECT_EQ(Numbers(copy->NRXN.v()), std::vector<int>{1});
  EXPECT_EQ(copy->STOIC(1, "A").v(), -1.0);
  EXPECT_EQ(copy->XTOL.v(), 1e-10);
  EXPECT_EQ(copy->DLOG.v(), 10000000000.0);
  EXPECT_EQ(Texts(copy->P2(1).v()), Names{"B"});
  EXPECT_EQ(Numbers(copy->RXNSET("B").v()), std::vector<int>{1});
  EXPECT_EQ(copy->m_groupBase, 3);
  EXPECT_EQ(copy->m_localEqnCount, 5);
  EXPECT_EQ(copy->m_patternLength, 7);
  copy->Release();
}

// --------------------------------------------------------- two chemistries

// The union members share one result; each chemistry copies it at once.
TEST(Chemistry, TwoChemistriesDrivenInTurnKeepTheirOwnSets) {
  host::ModelLibrary library;
  host::Session other;
  // The second chemistry, B with -1 to C with 2, is driven first in a session of its own.
  ASSERT_TRUE(other.Create(library, "CHEMISTRY"));
  Chemistry().Reaction(1, "Equil").Reactant(1, "B", "-1").Product(1, "C", "2").Fill(other, {"A", "B", "C"});
  ASSERT_TRUE(other.Drive());
  auto* second = dynamic_cast<EQ_CHEMISTRY*>(other.root());
  ASSERT_NE(second, nullptr);

  host::Session session;
  ASSERT_TRUE(session.Create(library, "CHEMISTRY"));
  auto* first = dynamic_cast<EQ_CHEMISTRY*>(session.root());
  ASSERT_NE(first, nullptr);
  Chemistry().Reaction(1, "Equil").Reactant(1, "A", "-1").Product(1, "B", "1").Fill(session, {"A", "B", "C"});
  second->SetPlace(nullptr, "C2");
  // It then joins the first session as structure C2 before that session's drive. In the first
  // chemistry, reaction 1 takes A to B.
  session.recorder().AddStructure("C2", second);
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EXPECT_EQ(Texts(first->R1(1).v()), Names{"A"});
  EXPECT_EQ(Texts(first->P1(1).v()), Names{"B"});
  EXPECT_EQ(Texts(first->P2(1).v()), Names{});
  EXPECT_EQ(Texts(second->R1(1).v()), Names{"B"});
  EXPECT_EQ(Texts(second->P1(1).v()), Names{});
  EXPECT_EQ(Texts(second->P2(1).v()), Names{"C"});
  // C takes part only in the second chemistry's reaction, so RXNSET("C") is empty in the first and
  // {1} in the second.
  EXPECT_EQ(Numbers(first->RXNSET("C").v()), std::vector<int>{});
  EXPECT_EQ(Numbers(second->RXNSET("C").v()), std::vector<int>{1});
}

// ---------------------------------------------------------------- bad input

TEST(Chemistry, AReactantThatIsNoComponentIsWarnedOf) {
  // X is listed before A in REAC(1), but X is none of the components A, B and C.
  Driven d(Chemistry().Reaction(1, "Equil").Reactant(1, "X", "-1").Reactant(1, "A", "-1"));
  ASSERT_NE(d.chemistry, nullptr);
  EXPECT_EQ(d.errors(), Names{});
  const Names& warnings = d.session.recorder().warnings;
  // The lookups of X in STOIC and R1ARRAY fall outside their component sets. Each is warned of,
  // and none raises an error.
  EXPECT_TRUE(Mentions(warnings, {"STOIC", "\"X\""})) << testing::PrintToString(warnings);
  EXPECT_TRUE(Mentions(warnings, {"R1ARRAY", "\"X\""})) << testing::PrintToString(warnings);
  // The lookups outside the sets give the defaults: X counts as magnitude 1
  // only by the user's coefficient, which stands outside STOIC's sets too.
  EXPECT_EQ(Texts(d.chemistry->R1(1).v()), (Names{"X", "A"}));
  // A's reaction 1 is still found, and X, having no component index, gets no RXNSET entry.
  EXPECT_EQ(Numbers(d.chemistry->RXNSET("A").v()), std::vector<int>{1});
}

}  // namespace
