// The configuration model on set S: its own statements (activities, the
// heat-of-reaction model and what it hands down, power method and
// tolerance), its equations per property option, their tokens and values,
// its product member, and bad input.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/reactions/in_configuration.h"
#include "tests/reactions/set_s.h"

namespace {

using reactiontests::InConfiguration;
using reactiontests::Mentions;
using reactiontests::ReactionSet;
using Names = std::vector<std::string>;

// The model's own rows (not its base's, which come first) from the first
// filling of its heat model's index set or its statement 2 on, as
// "n TARGET := VALUE (kind)".
Names OwnRows(const InConfiguration& h) {
  // Rows of the root container come in report order with the base's first, so the model's own
  // block is taken to start at the first row that opens with whichever of its three marker
  // statements comes first.
  const Names all = h.Rows("");
  Names own;
  // The flag only goes from true to false: once the first marker row is met, every later row is
  // kept, whatever its target.
  bool base = true;
  for (const std::string& row : all) {
    // rfind(prefix, 0) == 0 tests whether the row starts with the prefix, so a row that merely
    // contains one of these texts further on does not end the base.
    if (base && row.rfind("1 EQ_CALCDHRXN_SET1", 0) != 0 && row.rfind("2 RXNACT", 0) != 0 &&
        row.rfind("5 HOMFRACREAC", 0) != 0)
      continue;
    base = false;
    own.push_back(row);
  }
  return own;
}

// The rows of statements 8 to 11 and of the index set.
Names HeatRows(const InConfiguration& h) {
  Names rows;
  // A plain substring match, so the index-set rows of EQ_CALCDHRXN_SET1 are picked up too, still
  // in report order; the rigorous case yields four rows.
  for (const std::string& row : h.Rows(""))
    if (row.find("CALCDHRXN") != std::string::npos) rows.push_back(row);
  return rows;
}

TEST(Configuration, ActivitiesHomotopyAndTolerance) {
  InConfiguration h(reactiontests::SetS(), reactiontests::kComponentsS);
  // The assertion stops the test before h.model is dereferenced below when the run failed.
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(OwnRows(h), (Names{
                            "1 EQ_CALCDHRXN_SET1.INDEXSET0 := {1} (set)",
                            "2 RXNACT(\"a1\").SPEC := 4 (spec)",
                            "2 RXNACT(\"a2\").SPEC := 4 (spec)",
                            "2 RXNACT(\"a3\").SPEC := 4 (spec)",
                            "3 RXNACT(\"a1\") := 2.0 (double)",
                            "3 RXNACT(\"a2\") := 3.0 (double)",
                            "3 RXNACT(\"a3\") := 5.0 (double)",
                            "4 RXNACT(\"a1\") := 2.0 (double)",
                            "4 RXNACT(\"a2\") := 3.0 (double)",
                            "4 RXNACT(\"a3\") := 5.0 (double)",
                            "5 HOMFRACREAC := 1 (int)",
                            "6 HOMFRACREAC.SPEC := 4 (spec)",
                            "7 CALCHEATOFREACTION := \"Yes\" (text)",
                            "8 CALCDHRXN(1).IRXNCFG := \"RS1\" (text)",
                            "9 CALCDHRXN(1).PROPOPTION := \"Rigorous\" (text)",
                            "12 POWMETHOD := \"Standard\" (text)",
                            "13 EPSPOW := 0.0001 (double)",
                            "14 EPSPOW := 1e-06 (double)",
                            "1 EQ_CALCDHRXN_SET1.INDEXSET1 := {1} (set)",
                        }));
  // The values read back are those of the last assignment to each target: EPSPOW takes statement
  // 14's 1e-06 over 13's 0.0001, and the integer HOMFRACREAC reads as 1.0.
  EXPECT_EQ(h.model->RXNACT("a3").v(), 5.0);
  EXPECT_EQ(h.model->EPSPOW.v(), 1e-06);
  EXPECT_EQ(h.model->HOMFRACREAC.v(), 1.0);
  // RXNSTATUS is not among the own rows above; it is checked on the model directly.
  EXPECT_STREQ(h.model->RXNSTATUS("R2").v(), "On");
}

struct HeatCase {
  const char* label;
  ReactionSet input;
  Names rows;  // of statements 8 to 11 and the index set
  // How many elements CALCDHRXN is expected to hold once the run settles, 1 with the heat model on
  // and 0 with it off.
  int elements;
};
// Lets gtest print a failing case by its label.
void PrintTo(const HeatCase& c, std::ostream* os) { *os << c.label; }

class ConfigurationHeatModel : public testing::TestWithParam<HeatCase> {};

// Each option's case drives a fresh configuration and compares its heat rows and element count.
TEST_P(ConfigurationHeatModel, HeldAndHandedDownAsTheSetAsks) {
  const HeatCase& c = GetParam();
  InConfiguration h(c.input, reactiontests::kComponentsS);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(HeatRows(h), c.rows);
  EXPECT_EQ(h.model->CALCDHRXN.ElementCount(), c.elements);
  // An element reached before its set held it is no warning once settled.
  EXPECT_FALSE(Mentions(h.warnings(), "CALCDHRXN has element")) << testing::PrintToString(h.warnings());
}

// With the Simple option, statements 10 and 11 add one row per component, and the expected order
// alternates them: 10 then 11 for A, then for B, and so on to D.
Names SimpleRows() {
  // The index set's first filling runs before the statements, its second after.
  Names rows = {"1 EQ_CALCDHRXN_SET1.INDEXSET0 := {1} (set)", "8 CALCDHRXN(1).IRXNCFG := \"RS1\" (text)",
                "9 CALCDHRXN(1).PROPOPTION := \"Simple\" (text)"};
  for (const char* c : {"A", "B", "C", "D"}) {
    rows.push_back(std::string("10 CALCDHRXN(1).COMPPRIMARYPHASE(\"") + c + "\") := \"Liquid\" (text)");
    rows.push_back(std::string("11 CALCDHRXN(1).CPMC(\"") + c + "\") := 1.0 (double)");
  }
  // The index set's second filling comes after every statement row.
  rows.push_back("1 EQ_CALCDHRXN_SET1.INDEXSET1 := {1} (set)");
  return rows;
}

// The name generator makes each case's label its test name.
INSTANTIATE_TEST_SUITE_P(
    Options, ConfigurationHeatModel,
    testing::Values(HeatCase{"YesRigorous",
                             reactiontests::SetS(),
                             {"1 EQ_CALCDHRXN_SET1.INDEXSET0 := {1} (set)",
                              "8 CALCDHRXN(1).IRXNCFG := \"RS1\" (text)",
                              "9 CALCDHRXN(1).PROPOPTION := \"Rigorous\" (text)",
                              "1 EQ_CALCDHRXN_SET1.INDEXSET1 := {1} (set)"},
                             1},
                    HeatCase{"YesSimple", reactiontests::SetS().Set("PROPOPTION", "Simple"), SimpleRows(), 1},
                    // The settled round: the set's "No" is the model's before
                    // the first index-set pass.
                    HeatCase{"No",
                             reactiontests::SetS().Set("CALCHEATOFREACTION", "No"),
                             {"1 EQ_CALCDHRXN_SET1.INDEXSET0 := {} (set)", "1 EQ_CALCDHRXN_SET1.INDEXSET1 := {} (set)"},
                             0}),
    [](const auto& info) { return std::string(info.param.label); });

// The set's option changed between runs: the model comes and goes with its
// equations.
TEST(Configuration, TheHeatModelFollowsTheSetsOptionFromRunToRun) {
  // Starting from "No", the model has no element and no equations.
  InConfiguration h(reactiontests::SetS().Set("CALCHEATOFREACTION", "No"), reactiontests::kComponentsS);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.model->CALCDHRXN.ElementCount(), 0);
  EXPECT_TRUE(h.Equations("CALCDHRXN(1)").empty());
  // Changing the set's option and driving again must create the element, hand down "Yes" and bring
  // its equations.
  ASSERT_TRUE(h.session.Set("RS1.CALCHEATOFREACTION", "Yes"));
  ASSERT_TRUE(h.session.Drive()) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.model->CALCDHRXN.ElementCount(), 1);
  EXPECT_STREQ(h.model->CALCHEATOFREACTION.v(), "Yes");
  EXPECT_FALSE(h.Equations("CALCDHRXN(1)").empty());
  // Switching back must remove both; HeatRows then shows only the two empty index-set fillings, so
  // the earlier run's rows of statements 8 and 9 are not left behind.
  ASSERT_TRUE(h.session.Set("RS1.CALCHEATOFREACTION", "No"));
  ASSERT_TRUE(h.session.Drive()) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.model->CALCDHRXN.ElementCount(), 0);
  EXPECT_EQ(HeatRows(h),
            (Names{"1 EQ_CALCDHRXN_SET1.INDEXSET0 := {} (set)", "1 EQ_CALCDHRXN_SET1.INDEXSET1 := {} (set)"}));
  EXPECT_TRUE(h.Equations("CALCDHRXN(1)").empty());
}

TEST(Configuration, TheHeldModelTakesTheSetsOptionAndTheHoldersData) {
  // The third argument gives the holder's own data, which the held model is expected to take over
  // its defaults.
  InConfiguration h(reactiontests::SetS().Set("PROPOPTION", "Simple"), reactiontests::kComponentsS,
                    {{"CPMC(\"B\")", "2.5"}, {"COMPPRIMARYPHASE(\"C\")", "Vapor"}});
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_CALCDHRXN& heat = h.heat();
  EXPECT_STREQ(heat.PROPOPTION.v(), "Simple");
  // The held model's statement 4 would set "Rigorous"; it is reported as not applied because the
  // set's "Simple" wins.
  EXPECT_TRUE(Mentions(h.Rows("CALCDHRXN(1)"), "4 PROPOPTION := \"Rigorous\" (text) not applied"));
  EXPECT_EQ(heat.CPMC("B").v(), 2.5);
  EXPECT_STREQ(heat.COMPPRIMARYPHASE("C").v(), "Vapor");
  // Its references are the holder's arrays.
  EXPECT_EQ(&*heat.DHRXNREF, &h.model->DHRXNREF);
  EXPECT_EQ(&*heat.DHRXNCORR, &h.model->DHRXNCORR);
  EXPECT_EQ(&*heat.DHRXNCORRPHASE, &h.model->DHRXNCORRPHASE);
  EXPECT_EQ(&*heat.HREACTION, &h.model->HREACTION);
}

// ---------------------------------------------------------------- equations

struct OwnCase {
  const char* label;
  ReactionSet input;
  Names equations;
  // Expected value of the model's m_nonZeroCount.
  long long nonZeros;
};
void PrintTo(const OwnCase& c, std::ostream* os) { *os << c.label; }

class ConfigurationEquations : public testing::TestWithParam<OwnCase> {};

// Its own non-zeros: EQ_Eqn1 has TOTALACT and one per class (3 and 1), the
// others two each.
TEST_P(ConfigurationEquations, CountsOfItsOwn) {
  const OwnCase& c = GetParam();
  InConfiguration h(c.input, reactiontests::kComponentsS);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.Equations(""), c.equations);
  // Container returns an empty optional when no container matches, so the assertion guards the
  // dereference below.
  const std::optional<host::Report::Container> own = h.Container("");
  ASSERT_TRUE(own.has_value());
  // The container's local equation count must equal the number of equation instances listed.
  EXPECT_EQ(own->localEqnCount, static_cast<int>(c.equations.size()));
  EXPECT_EQ(h.model->m_nonZeroCount, c.nonZeros);
  // Every problem PassProblems reports becomes its own failure.
  for (const std::string& problem : host::PassProblems(h.session)) ADD_FAILURE() << problem;
}

// Worked counts: two EQ_Eqn1 instances give 4; Simple adds four EQ_Eqn2 and one EQ_Eqn3 at two
// each, 4 + 8 + 2 = 14; with the heat model off the Simple equations go away and the count is 4
// again.
INSTANTIATE_TEST_SUITE_P(
    Options, ConfigurationEquations,
    testing::Values(OwnCase{"YesRigorous", reactiontests::SetS(), {"EQ_Eqn1 1", "EQ_Eqn1 1"}, 4},
                    OwnCase{"YesSimple",
                            reactiontests::SetS().Set("PROPOPTION", "Simple"),
                            {"EQ_Eqn1 1", "EQ_Eqn1 1", "EQ_Eqn2 2", "EQ_Eqn2 2", "EQ_Eqn2 2", "EQ_Eqn2 2",
                             "EQ_Eqn3 2"},
                            14},
                    OwnCase{"NoSimple",
                            reactiontests::SetS().Set("PROPOPTION", "Simple").Set("CALCHEATOFREACTION", "No"),
                            {"EQ_Eqn1 1", "EQ_Eqn1 1"},
                            4}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Configuration, TokensAndValues) {
  InConfiguration h(reactiontests::SetS().Set("PROPOPTION", "Simple"), reactiontests::kComponentsS);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.Tokens("EQ_Eqn1", 0, ""),
            (Names{"op:20", "var:TOTALACT(\"R1\")", "op:45", "var:RXNACT(\"a1\")", "var:RXNACT(\"a2\")", "op:0"}));
  // R2's instance has no RXNACT tokens between the two operators, so its product is empty.
  EXPECT_EQ(h.Tokens("EQ_Eqn1", 1, ""), (Names{"op:20", "var:TOTALACT(\"R2\")", "op:45", "op:0"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn2", 0, ""), (Names{"op:20", "var:CALCDHRXN(1).MWC(\"A\")", "var:MWS(\"A\")"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn3", 0, ""), (Names{"op:20", "var:CALCDHRXN(1).T", "var:T"}));
  // 6.0 is RXNACT a1 times a2, 2.0 × 3.0, and 1.0 is R2's empty product; with these, both
  // instances are expected to evaluate to 0.0.
  h.model->TOTALACT("R1").SetCurrentValue(6.0);
  h.model->TOTALACT("R2").SetCurrentValue(1.0);
  const zrk::Evaluation r1 = h.Evaluate("EQ_Eqn1", 0), r2 = h.Evaluate("EQ_Eqn1", 1);
  ASSERT_TRUE(r1.ok && r2.ok) << r1.error << r2.error;
  EXPECT_DOUBLE_EQ(r1.value, 0.0);
  EXPECT_DOUBLE_EQ(r2.value, 0.0);
  // Any numeric problem from the session fails the test.
  for (const std::string& problem : host::NumericProblems(h.session)) ADD_FAILURE() << problem;
}

TEST(Configuration, TheProductLeavingOutOneFactor) {
  // R1's active classes become a1, a2 and a3, valued 2.0, 3.0 and 5.0, so the full product is
  // 30.0.
  InConfiguration h(reactiontests::SetS().Set("ACTIVEACT(\"R1\")", "a1,a2,a3"), reactiontests::kComponentsS);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_StringSetIter r1(h.set->RXNSET.v());
  const struct {
    int k;
    double product;
  } cases[] = {{-1, 30.0}, {0, 15.0}, {1, 10.0}, {2, 6.0}, {3, 30.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(h.model->Prod86971848(r1, c.k), c.product) << "k " << c.k;
  // A fresh iterator advanced once stands on R2, whose product has no factors and so comes to 1.0.
  EQ_StringSetIter r2(h.set->RXNSET.v());
  r2.Next();
  EXPECT_DOUBLE_EQ(h.model->Prod86971848(r2, -1), 1.0);
}

// ---------------------------------------------------------------- bad input

TEST(ConfigurationBadInput, AClassOutsideTheActivitiesIsWarnedNotCrashed) {
  // Only the warning is checked; whether the run succeeded is not asserted, since the point is
  // that a9, an element RXNACT lacks, is reported rather than crashing the run.
  InConfiguration h(reactiontests::SetS().Set("ACTIVEACT(\"R2\")", "a9"), reactiontests::kComponentsS);
  EXPECT_TRUE(Mentions(h.warnings(), "RXNACT has element (\"a9\")")) << testing::PrintToString(h.warnings());
}

}  // namespace
