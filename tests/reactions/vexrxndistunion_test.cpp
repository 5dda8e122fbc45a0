// The per-reaction dispatcher inside a reaction model of the tests' reactor,
// on set T: which rate model it holds and when its one equation fixes the
// rate, its index sets across the two passes, the status it writes into the
// reaction model, and what it does alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reactions/vexrxndistunion.h"
#include "tests/reactions/framework_holder.h"
#include "tests/reactions/rate_law_holder.h"

namespace {

using reactiontests::InFramework;
using reactiontests::Mentions;
using reactiontests::ReactionSet;
using reactiontests::Sets;
using reactiontests::SetT;
using Names = std::vector<std::string>;

std::string Dispatcher(const std::string& reaction) { return "IRXNMODEL.RXNDIST(\"" + reaction + "\")"; }

// The rate models a dispatcher holds, as "ARRAY(i) SET": each element of
// each law's array with the reaction set its IRXNCFG names.
Names HeldModels(EQ_VEXRXNDISTUNION& d) {
  Names held;
#define QV_TEST_HELD(M, NAME, TYPE, CLASS, STATEMENT)                      \
  for (EQ_IntegerSetIter i(d.EQ_##NAME##_SET1.v()); i.More(); i.Next()) \
    held.push_back(#NAME "(" + std::to_string(*i) + ") " + std::string(d.NAME(*i).IRXNCFG.v()));
  QV_VEXRXNDISTUNION_LAWS(QV_TEST_HELD, )
#undef QV_TEST_HELD
  return held;
}

// The dispatcher's one equation, fixing its reaction's rate at zero.
void ExpectRateFixed(const InFramework& h, const std::string& reaction) {
  const std::string path = Dispatcher(reaction);
  EXPECT_EQ(h.OwnEquations(path), Names{"EQ_Eqn1 1"});
  EXPECT_EQ(h.OwnTokens(path, "EQ_Eqn1"), (Names{"op:1", "var:IRXNMODEL.RATE(\"" + reaction + "\")"}));
  const auto counts = h.Container(path);
  ASSERT_TRUE(counts.has_value());
  EXPECT_EQ(counts->localEqnCount, 1);
  EXPECT_EQ(counts->patternLength, 1) << "one non-zero";
}

// ------------------------------------------------------------ the dispatch

TEST(ReactionDispatcher, EachReactionOnEverywhereHoldsItsClassModel) {
  InFramework h(Dispatcher("R1"), SetT());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(HeldModels(h.dispatcher("R1")), Names{"POWERLAW(1) RS1"});
  EXPECT_EQ(HeldModels(h.dispatcher("R2")), Names{"LHHW(1) RS1"});
  EXPECT_EQ(HeldModels(h.dispatcher("R3")), Names{"GLHHW(1) RS1"});
  EXPECT_EQ(HeldModels(h.dispatcher("R4")), Names{"EQUIL(1) RS1"});
  for (const char* r : {"R1", "R2", "R3", "R4"}) EXPECT_EQ(h.OwnEquations(Dispatcher(r)), Names{}) << r;
}

struct Case {
  const char* label;
  ReactionSet input;
  Sets values;
  const char* reaction;
  Names held;
  bool rateFixed;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class Dispatch : public testing::TestWithParam<Case> {};

TEST_P(Dispatch, HoldsTheModelOrFixesTheRate) {
  const Case& c = GetParam();
  InFramework h(Dispatcher(c.reaction), c.input, c.values);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(HeldModels(h.dispatcher(c.reaction)), c.held);
  if (c.rateFixed)
    ExpectRateFixed(h, c.reaction);
  else
    EXPECT_EQ(h.OwnEquations(Dispatcher(c.reaction)), Names{});
}

INSTANTIATE_TEST_SUITE_P(
    ReactionDispatcher, Dispatch,
    testing::Values(Case{"ClassTextInAnyCase", SetT().Set("ACTIVECLS(2)", "lhhw"), {}, "R2", {"LHHW(1) RS1"}, false},
                    Case{"OffInTheSet", SetT().Of("R1", "STATUS", "Off"), {}, "R1", {}, true},
                    Case{"OffInTheConfiguration",
                         SetT(),
                         {{"IRXNCFGMODEL(1).RXNSTATUS(\"R1\")", "Off"}},
                         "R1",
                         {},
                         true},
                    Case{"OffInTheReactionModel", SetT(), {{"IRXNMODEL.RXNSTATUS(\"R1\")", "Off"}}, "R1", {}, true},
                    Case{"OtherReactionsStayOn", SetT().Of("R1", "STATUS", "Off"), {}, "R2", {"LHHW(1) RS1"}, false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.label); });

// The user's status on the reaction model beats the dispatcher's statement
// 7, which still runs.
TEST(ReactionDispatcher, TheUsersStatusBeatsTheComponentTest) {
  InFramework h(Dispatcher("R1"), SetT(1), {{"IRXNMODEL.RXNSTATUS(\"R1\")", "Off"}});
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_TRUE(Mentions(h.Rows(), "7 IRXNMODEL.RXNSTATUS(\"R1\") := \"On\" (text) not applied"))
      << testing::PrintToString(h.Rows());
  EXPECT_STREQ(h.model().RXNSTATUS("R1").v(), "Off");
}

// A class text that names no rate law, with the reaction on: no model, and
// no equation either.
TEST(ReactionDispatcher, AnUnknownClassTextGivesNothing) {
  InFramework h(Dispatcher("R1"), SetT(1));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  ASSERT_TRUE(h.RedriveOutside("RXNPARAM(\"R1\").RXNCLASS", "Custom\"Equil\"GLHHW\"LHHW\"PowerLaw\"", "Custom"))
      << testing::PrintToString(h.errors());
  EXPECT_STREQ(h.dispatcher("R1").RXNCLASS.v(), "Custom");
  EXPECT_EQ(HeldModels(h.dispatcher("R1")), Names{});
  EXPECT_EQ(h.OwnEquations(Dispatcher("R1")), Names{});
}

// ------------------------------------------------------ the component test

// The reaction model's list loses C: R1 is switched off in the reaction
// model, has no rate model and its rate is fixed.
TEST(ReactionDispatcher, AComponentOutsideTheListSwitchesTheReactionOff) {
  InFramework h(Dispatcher("R1"), SetT(1));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  ASSERT_TRUE(h.session->SetComponents("IRXNMODEL", {"A", "B"}));
  ASSERT_TRUE(h.session->Drive()) << testing::PrintToString(h.errors());
  EXPECT_TRUE(Mentions(h.Rows(), "8 IRXNMODEL.RXNSTATUS(\"R1\") := \"Off\" (text)")) << testing::PrintToString(h.Rows());
  EXPECT_STREQ(h.model().RXNSTATUS("R1").v(), "Off");
  EXPECT_EQ(HeldModels(h.dispatcher("R1")), Names{});
  ExpectRateFixed(h, "R1");
}

// A reaction of no components passes the test whatever the list holds.
TEST(ReactionDispatcher, AReactionOfNoComponentsStaysOn) {
  InFramework h(Dispatcher("R1"), SetT(1, false));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  ASSERT_TRUE(h.session->SetComponents("IRXNMODEL", {"A"}));
  ASSERT_TRUE(h.session->Drive()) << testing::PrintToString(h.errors());
  EXPECT_TRUE(Mentions(h.Rows(), "7 IRXNMODEL.RXNSTATUS(\"R1\") := \"On\" (text)")) << testing::PrintToString(h.Rows());
  EXPECT_EQ(HeldModels(h.dispatcher("R1")), Names{"POWERLAW(1) RS1"});
}

// ------------------------------------------------------------ index sets

// The rows of statements 1 to 4 of one run: the power law's set as given.
Names PowerLawSets(const char* first, const char* second) {
  return {std::string("1 EQ_POWERLAW_SET1.INDEXSET0 := ") + first + " (set)", "2 EQ_LHHW_SET1.INDEXSET0 := {} (set)",
          "3 EQ_GLHHW_SET1.INDEXSET0 := {} (set)",
          "4 EQ_EQUIL_SET1.INDEXSET0 := {} (set)",
          std::string("1 EQ_POWERLAW_SET1.INDEXSET1 := ") + second + " (set)",
          "2 EQ_LHHW_SET1.INDEXSET1 := {} (set)",
          "3 EQ_GLHHW_SET1.INDEXSET1 := {} (set)",
          "4 EQ_EQUIL_SET1.INDEXSET1 := {} (set)"};
}

// A fresh dispatcher has no class text yet: its first pass selects nothing,
// its second the class text statement 5 just gave.
TEST(ReactionDispatcherSets, AFreshDispatcherSelectsInItsSecondPass) {
  InFramework h(Dispatcher("R1"), SetT(1));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_VEXRXNDISTUNION& d = h.dispatcher("R1");
  const Names rows = h.RunAgain(d, [&] {
    EQ_Value empty("", 0, 0, 0);
    d.RXNCLASS.Assign(&empty);
  });
  EXPECT_EQ(rows, PowerLawSets("{}", "{1}"));
}

// The run that notices a removed component still holds the model in its
// first pass and drops it in its second.
TEST(ReactionDispatcherSets, TheRunNoticingARemovedComponentDropsTheModelInItsSecondPass) {
  InFramework h(Dispatcher("R1"), SetT(1));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  ASSERT_TRUE(h.session->SetComponents(Dispatcher("R1"), {"A", "B"}));
  EXPECT_EQ(h.RunAgain(h.dispatcher("R1"), [] {}), PowerLawSets("{1}", "{}"));
}

// The rows of a settled run on T, in the order the pass ran them.
TEST(ReactionDispatcherSets, RowsOfASettledRun) {
  InFramework h(Dispatcher("R1"), SetT());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  Names expected = PowerLawSets("{1}", "{1}");
  expected.insert(expected.begin() + 4, {"5 RXNCLASS := \"PowerLaw\" (text)",
                                         "7 IRXNMODEL.RXNSTATUS(\"R1\") := \"On\" (text)",
                                         "9 POWERLAW(1).IRXNCFG := \"RS1\" (text)"});
  EXPECT_EQ(h.Rows(), expected);
  EXPECT_EQ(h.warnings(), Names{});
}

// ------------------------------------------------------------------ alone

// Alone, with no reaction named: no class text, no model, no equation; the
// reaction set's element of the empty name is made on demand, with a
// warning, and each of the 19 references is an error naming it.
TEST(ReactionDispatcherAlone, SelectsNothingAndReportsItsReferences) {
  reactiontests::Driven d("VEXRXNDISTUNION");
  auto* model = dynamic_cast<EQ_VEXRXNDISTUNION*>(d.session.root());
  ASSERT_NE(model, nullptr);
  EXPECT_STREQ(model->RXNCLASS.v(), "");
  EXPECT_EQ(HeldModels(*model), Names{});
  EXPECT_EQ(d.session.equationCount(), 0);
  EXPECT_TRUE(Mentions(d.session.recorder().warnings, "array RXNPARAM has element (\"\") outside its index sets"))
      << testing::PrintToString(d.session.recorder().warnings);
  reactiontests::ExpectAloneReportsReferences(
      "VEXRXNDISTUNION", {"CATEFF", "CLSDIST", "DRVFORCE", "DRVFORCETERM", "DRVFORCETERMREV", "HOLDUP", "ICFG",
                          "IRXNCFGMODEL", "K", "KEQ", "KREV", "LNKEQ", "MW", "P", "RATE", "RHO", "RXNSTATUS", "T", "Z"});
}

// SetDims sizes the four rate-law arrays, in member order, over their own
// index sets.
TEST(ReactionDispatcherAlone, DimensionsTheFourArraysInOrder) {
  reactiontests::Driven d("VEXRXNDISTUNION");
  auto* model = dynamic_cast<EQ_VEXRXNDISTUNION*>(d.session.root());
  ASSERT_NE(model, nullptr);
  std::vector<std::pair<const EQ_Type*, const EQ_Type*>> sized;
  for (const zrk::DimRecord& r : reactiontests::SizedArrays(d.session))
    if (r.array->Owner() == model) sized.emplace_back(r.array, r.sets.empty() ? nullptr : r.sets.front());
  EXPECT_EQ(sized, (std::vector<std::pair<const EQ_Type*, const EQ_Type*>>{
                       {&model->POWERLAW, &model->EQ_POWERLAW_SET1},
                       {&model->LHHW, &model->EQ_LHHW_SET1},
                       {&model->GLHHW, &model->EQ_GLHHW_SET1},
                       {&model->EQUIL, &model->EQ_EQUIL_SET1},
                   }));
}

}  // namespace
