// The plug-flow rate blocks on set V (components A and B, one power-law
// reaction R1, A -> B, in the vapour): their equations per option with
// counts, order, groups, tokens and calls, their rows, the points following
// NPOINTS between drives, the plugged models of the custom block, and a
// phase the set lacks.
#include "reactions/vexplugrxnrate.h"
#include "reactions/vexplugrxnratecustom.h"

#include <gtest/gtest.h>
#include <algorithm>

#include <map>
#include <string>
#include <vector>

#include "host/checks.h"
#include "tests/reactions/held_in_set.h"
#include "tests/reactions/set_u.h"
#include "tests/support/adopt.h"

namespace {

using reactiontests::ReactionSet;
using reactiontests::Sets;
using Names = std::vector<std::string>;

// Set V: R1, A -> B, in `phase`, on that phase's molarities; with `big`
// also C and D and R2, C -> D (the four components the block then has).
ReactionSet SetV(const std::string& phase = "Vapor", bool big = false) {
  // The set is assembled on this one builder: the lambda below captures r by reference and adds
  // each reaction's statements to it, and the set-level concentration statements are chained on at
  // the return.
  ReactionSet r = ReactionSet().Class("PowerLaw");
  // Each call declares one reaction in `phase` with `from` at coefficient -1 and `to` at +1. For
  // example, reaction("R1", "A", "B") writes PHASE, REACTANTS A, PRODUCTS B and the two
  // coefficients, all keyed by the name R1.
  const auto reaction = [&](const std::string& name, const std::string& from, const std::string& to) {
    // The reaction's own concentration-type entry is keyed by its quoted name, as
    // RXNCONCTYPE("R1").
    r.Reaction(name, 1)
        .Of(name, "PHASE", phase)
        .Set("RXNCONCTYPE(\"" + name + "\")", "1")
        .Of(name, "REACTANTS", from)
        .Of(name, "PRODUCTS", to)
        .Coefficient(phase, from, name, "-1")
        .Coefficient(phase, to, name, "1");
  };
  // R1 is always present. R2 only comes with `big`, and then the caller must give the block four
  // components, as TenPointsFourComponents does.
  reaction("R1", "A", "B");
  if (big) reaction("R2", "C", "D");
  // One concentration class with one type, naming the same phase as the reactions and Molarity.
  // For SetV("Liquid2"), ACTIVECONCTYPE(1, 1) is "Liquid2".
  return r.Set("CLSCONCTYPE(1)", "1")
      .Set("NCONCTYPE", "1")
      .Set("ACTIVECONCTYPE(1, 1)", phase)
      .Set("ACTIVECONCTYPE(1, 2)", "Molarity");
}

// A block, as "HOLDER", on the set RS1.
template <class T>
struct On : reactiontests::HeldInSet<T> {
  // The block is held at the root path "" and always gets IRXNCFG pointed at RS1, ahead of the
  // caller's values. The components default to the two of set V.
  On(const ReactionSet& input, Sets values = {}, const Names& components = {"A", "B"})
      : reactiontests::HeldInSet<T>("", input, Named(std::move(values)), components) {}
  // `values` is taken by value, so the caller's list is left as given. The set name is inserted at
  // the front of the list.
  static Sets Named(Sets values) {
    values.insert(values.begin(), {"IRXNCFG", "RS1"});
    return values;
  }
  // The block's own record is the container whose path is empty. If none is found, the test is
  // marked failed and an empty record is returned, so the caller's checks run against its default
  // fields rather than stopping.
  const host::Report::Container Own() const {
    for (const host::Report::Container& c : this->report().containers)
      if (c.path.empty()) return c;
    ADD_FAILURE() << "no record of the block";
    return {};
  }
};
using Plug = On<EQ_VEXPLUGRXNRATE>;
using Custom = On<EQ_VEXPLUGRXNRATECUSTOM>;

// For example, Repeat("EQ_Eqn12 5", 4) gives four equal rows, one per component and point when
// there are two components and two points.
Names Repeat(const std::string& row, int times) { return Names(static_cast<size_t>(times), row); }
// The parts are concatenated in the order given. The list builders below use this to keep the
// expected order of the block's equations.
Names Join(std::initializer_list<Names> parts) {
  Names all;
  for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The plug-flow block's list as "name group", written out for two
// components, one phase and `reactions` reactions (heats of reaction
// asked for when that is not 0).
Names PlugList(int points, bool catalyst = false, int reactions = 1, const std::string& density = "EQ_Eqn6") {
  // Seven rows per point, all in group 4. EQ_Eqn9 appears twice because it runs once per
  // component. The density equation's name depends on the phase: EQ_Eqn6 for Vapor, and EQ_Eqn5 in
  // the liquid cases below.
  Names perPoint = {density + " 4", "EQ_Eqn7 4", "EQ_Eqn8 4", "EQ_Eqn9 4", "EQ_Eqn9 4", "EQ_Eqn10 4", "EQ_Eqn11 4"};
  // EQ_Eqn1 and EQ_Eqn2 run once per component in groups 1 and 2. Only a solid catalyst adds
  // EQ_Eqn3 and EQ_Eqn4 in group 3.
  Names list = Join({{"EQ_Eqn1 1", "EQ_Eqn1 1", "EQ_Eqn2 2", "EQ_Eqn2 2"},
                     catalyst ? Names{"EQ_Eqn3 3", "EQ_Eqn4 3"} : Names{}});
  // Zero or fewer points add nothing here, which is why NegativePoints expects PlugList(0).
  for (int i = 0; i < points; ++i) list = Join({list, perPoint});
  // Rates run per point and component, heats per reaction, and duties per point. PlugList(1) has 4
  // + 7 + 2 + 1 + 1 = 15 rows and PlugList(2) has 4 + 14 + 4 + 1 + 2 = 25, matching the cases'
  // equation counts.
  return Join({list, Repeat("EQ_Eqn12 5", 2 * points), Repeat("EQ_Eqn13 6", reactions), Repeat("EQ_Eqn14 7", points)});
}

// The custom block's list, likewise.
Names CustomList(int points, const std::string& density = "EQ_Eqn4") {
  // The custom block's per-point rows sit in group 3, and the liquid density equation is EQ_Eqn3
  // (see the Liquid case).
  Names perPoint = {density + " 3", "EQ_Eqn5 3", "EQ_Eqn6 3", "EQ_Eqn7 3", "EQ_Eqn7 3", "EQ_Eqn8 3", "EQ_Eqn9 3"};
  // There are no catalyst rows: the custom block's head is always the four per-component
  // connections.
  Names list = {"EQ_Eqn1 1", "EQ_Eqn1 1", "EQ_Eqn2 2", "EQ_Eqn2 2"};
  for (int i = 0; i < points; ++i) list = Join({list, perPoint});
  // Unlike the plug-flow block, the heat row EQ_Eqn11 appears exactly once here. CustomList(2) has
  // 4 + 14 + 4 + 1 + 2 = 25 rows.
  return Join({list, Repeat("EQ_Eqn10 4", 2 * points), {"EQ_Eqn11 5"}, Repeat("EQ_Eqn12 6", points)});
}

// One parameter row of a block's equation table. `name` is both the test's suffix and what a
// failure prints.
struct Case {
  const char* name;
  // With this, a failing parameter prints as its name instead of as raw bytes.
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
  ReactionSet input;
  Sets values;
  Names components;
  // Compared with the block record's localEqnCount.
  int equations;
  // Compared with the block record's patternLength.
  int nonZeros;
  Names list;  // empty: not checked
};

// The assertion on ok ends the test early, since every later check reads the driven session. After
// that, errors and warnings must both be empty, the list is checked only when the case gives one,
// and the counts come from Own().
template <class Block>
void ExpectCase(const Case& c) {
  // Block is Plug or Custom, so one helper serves both tables.
  Block b(c.input, c.values, c.components);
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(b.errors(), Names{});
  EXPECT_EQ(b.report().warnings, Names{});
  // TenPointsFourComponents leaves the list empty: 150 rows would not be written out by hand.
  if (!c.list.empty()) {
    EXPECT_EQ(b.OwnEquations(""), c.list);
  }
  // The equation count is also what PlugList and CustomList add up to, so a list check and a count
  // check fail together when a row is missing.
  EXPECT_EQ(b.Own().localEqnCount, c.equations);
  EXPECT_EQ(b.Own().patternLength, c.nonZeros);
  // Both passes agree on counts, non-zeros and incidence.
  for (const std::string& problem : host::PassProblems(*b.session)) ADD_FAILURE() << problem;
}

// Non-zeros by hand: a connection two, a holdup one, the molar weights'
// call one per output, a density call T, P and the fractions plus one.
// With two points: 2 + 4 for the molar weights, per point 5 + 2 + 2 + 4 +
// 2 + 1, then 8 rates, 2 heats and 4 duties.
class PlugFlowBlockEquations : public testing::TestWithParam<Case> {};
// Each row of the instantiation below is run as its own test.
TEST_P(PlugFlowBlockEquations, OwnListCountsAndNonZeros) { ExpectCase<Plug>(GetParam()); }

// Non-zeros for one point: 6 for the weights, 16 for the point, 4 rates, 2 heats and 2 duties,
// giving 30. Each further point adds 16 + 4 + 2, giving 52 for two. A catalyst adds 2 equations
// and 4 non-zeros (27, 56); without heats, 1 equation and 2 non-zeros drop (24, 50).
INSTANTIATE_TEST_SUITE_P(
    SetV, PlugFlowBlockEquations,
    testing::Values(Case{"NPointsNotSet", SetV(), {}, {"A", "B"}, 15, 30, PlugList(1)},
                    Case{"TwoPoints", SetV(), {{"NPOINTS", "2"}}, {"A", "B"}, 25, 52, PlugList(2)},
                    Case{"SolidCatalyst",
                         SetV(),
                         {{"NPOINTS", "2"}, {"SOLIDCATALYSTPRESENT", "yes"}},
                         {"A", "B"},
                         27,
                         56,
                         PlugList(2, true)},
                    Case{"Liquid2",
                         SetV("Liquid2"),
                         {{"NPOINTS", "2"}, {"PHASE", "Liquid2"}},
                         {"A", "B"},
                         25,
                         52,
                         PlugList(2, false, 1, "EQ_Eqn5")},
                    Case{"NoHeatsOfReaction",
                         SetV().Set("CALCHEATOFREACTION", "No"),
                         {{"NPOINTS", "2"}},
                         {"A", "B"},
                         24,
                         50,
                         PlugList(2, false, 0)},
                    Case{"NoPoints", SetV(), {{"NPOINTS", "0"}}, {"A", "B"}, 5, 8, PlugList(0)},
                    Case{"NegativePoints", SetV(), {{"NPOINTS", "-1"}}, {"A", "B"}, 5, 8, PlugList(0)},
                    // 4 + 4 + 10 x (1 + 3 + 4 + 1) + 40 + 2 + 10 equations;
                    // 4 + 8 + 10 x (7 + 4 + 8 + 2 + 1) + 80 + 4 + 20 non-zeros.
                    Case{"TenPointsFourComponents",
                         SetV("Vapor", true),
                         {{"NPOINTS", "10"}},
                         {"A", "B", "C", "D"},
                         150,
                         336,
                         {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The same set-up on the custom block: no catalyst statements, twelve
// statements in six groups.
class CustomPlugFlowBlockEquations : public testing::TestWithParam<Case> {};
// Same helper and same Case table as the plug-flow block, run on the custom type.
TEST_P(CustomPlugFlowBlockEquations, OwnListCountsAndNonZeros) { ExpectCase<Custom>(GetParam()); }

// Fills the two model slots with the named model types. Without them, the slots hold the base
// models (see DefaultsHoldTheBaseModels).
const Sets kPlugged = {{"IRXNCFGMODEL", "VEXRXNCFGMODEL"}, {"IRXNMODEL", "VEXRXNMODEL"}};

// The extra values go after `values`, so NPOINTS and PHASE are set after the slots are filled.
Sets With(Sets values, const Sets& more) {
  values.insert(values.end(), more.begin(), more.end());
  return values;
}

// PluggedWithCatalyst keeps the counts of Plugged, so the custom block adds no catalyst equations.
// Leaving NPOINTS unset gives one point (15, 30), as on the plug-flow block.
INSTANTIATE_TEST_SUITE_P(
    SetV, CustomPlugFlowBlockEquations,
    testing::Values(Case{"Plugged", SetV(), With(kPlugged, {{"NPOINTS", "2"}}), {"A", "B"}, 25, 52, CustomList(2)},
                    Case{"PluggedWithCatalyst",
                         SetV(),
                         With(kPlugged, {{"NPOINTS", "2"}, {"SOLIDCATALYSTPRESENT", "Yes"}}),
                         {"A", "B"},
                         25,
                         52,
                         CustomList(2)},
                    Case{"Defaults", SetV(), {{"NPOINTS", "2"}}, {"A", "B"}, 25, 52, CustomList(2)},
                    Case{"NPointsNotSet", SetV(), kPlugged, {"A", "B"}, 15, 30, CustomList(1)},
                    Case{"NoPoints", SetV(), With(kPlugged, {{"NPOINTS", "0"}}), {"A", "B"}, 5, 8, CustomList(0)},
                    Case{"Liquid",
                         SetV("Liquid"),
                         With(kPlugged, {{"NPOINTS", "2"}, {"PHASE", "Liquid"}}),
                         {"A", "B"},
                         25,
                         52,
                         CustomList(2, "EQ_Eqn3")}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// ----------------------------------------------------------------- rows

TEST(PlugFlowBlockAssignments, TheUsersPointsBeatTheStatement) {
  // The user asks for two points, while the block's own statement assigns 1.
  Plug b(SetV(), {{"NPOINTS", "2"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  // The six point-indexed sets, numbered 1 to 6 as the statements run.
  const Names sets = {"T_SET1", "P_SET1", "Z_SET2", "RHO_SET1", "RATE_SET2", "QRXNCORR_SET1"};
  Names rows;
  // The expected order is pass 0's eight set rows, then the statement rows once, then pass 1's
  // eight set rows.
  for (int pass = 0; pass < 2; ++pass) {
    const std::string p = std::to_string(pass);
    for (size_t k = 0; k < sets.size(); ++k)
      rows.push_back(std::to_string(k + 1) + " EQ_" + sets[k] + ".INDEXSET" + p + " := {1, 2} (set)");
    // The configuration-model set always has one element; the point-model set follows the two
    // points.
    rows.push_back("7 EQ_IRXNCFGMODEL_SET1.INDEXSET" + p + " := {1} (set)");
    rows.push_back("8 EQ_IRXNMODEL_SET1.INDEXSET" + p + " := {1, 2} (set)");
    // The statement rows are written only after pass 0. Pass 1 ends with its set rows.
    if (pass == 1) break;
    // NPOINTS 1 is reported but not applied, so the user's 2 stands. Statement 12 shows twice,
    // once per point model, with the same number.
    rows.insert(rows.end(), {"9 NPOINTS := 1 (int) not applied", "10 SOLIDCATALYSTPRESENT := \"No\" (text)",
                             "11 IRXNCFGMODEL(1).IRXNCFG := \"RS1\" (text)", "12 IRXNMODEL(1).IRXNCFG := \"RS1\" (text)",
                             "12 IRXNMODEL(2).IRXNCFG := \"RS1\" (text)"});
  }
  // Compared as whole lines, so a failure shows every row.
  EXPECT_EQ(testsupport::HeldRows(b.report(), ""), rows);
}

// A fresh block: pass 0 of the first round fills the point sets from
// NPOINTS 0, the statements then give NPOINTS 1, and pass 1 and every
// later round fill them with the one point.
TEST(PlugFlowBlockAssignments, AFreshBlockHasOnePoint) {
  // NPOINTS is not given, so the block settles on its statement's value.
  Plug settled(SetV());
  ASSERT_TRUE(settled.ok) << testing::PrintToString(settled.errors());
  const Names last = testsupport::HeldRows(settled.report(), "");
  // 20 rows: 8 set rows, statements 9 to 12 with 12 once for the single point model, then 8 more
  // set rows.
  ASSERT_EQ(last.size(), 20u) << testing::PrintToString(last);
  EXPECT_EQ(last[0], "1 EQ_T_SET1.INDEXSET0 := {1} (set)");
  // Unlike TheUsersPointsBeatTheStatement, here the statement's value is applied.
  EXPECT_EQ(last[8], "9 NPOINTS := 1 (int)");
  EXPECT_EQ(last[11], "12 IRXNMODEL(1).IRXNCFG := \"RS1\" (text)");
  // Index 12 is the first row after the statements: pass 1 already sees one point.
  EXPECT_EQ(last[12], "1 EQ_T_SET1.INDEXSET1 := {1} (set)");
  EXPECT_EQ(settled.holder->NPOINTS.v(), 1);

  // One round by hand on a fresh block of the same set.
  host::Session session;
  // The second session reuses the settled block's set under the same name RS1, so only the new
  // block is fresh.
  session.recorder().AddStructure("RS1", settled.set);
  // The new block is held at "HOLDER", while the row check below reads rows under "".
  auto* block = testsupport::AdoptNew<EQ_VEXPLUGRXNRATE>(session, "HOLDER");
  // Components and the set name must be in place before the round, since the assignments below use
  // them.
  ASSERT_TRUE(session.SetComponents("", {"A", "B"}) && session.Set("IRXNCFG", "RS1"));
  {
    // A single round of the assignment pass is run by hand on the new block, with the block as the
    // one being driven. SetDims sizes the arrays before the statements run.
    zrk::Recorder& r = session.recorder();
    const zrk::Recorder::Scope active(r);
    r.pass = zrk::Recorder::Pass::Assignments;
    r.driving = block;
    block->SetDims();
    block->ExecuteAssignments(1000, 0);
  }
  // This report covers just the one hand-driven round.
  const Names first = testsupport::HeldRows(host::MakeReport(session), "");
  ASSERT_EQ(first.size(), 20u) << testing::PrintToString(first);
  // Pass 0 saw NPOINTS 0, so every point set is empty. Index 6, the configuration-model set, holds
  // {1} regardless of points.
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(first[k].substr(first[k].find(":=")), k == 6 ? ":= {1} (set)" : ":= {} (set)") << first[k];
  // The statements give NPOINTS 1, and the first pass-1 row that follows already holds {1}.
  EXPECT_EQ(Names(first.begin() + 8, first.begin() + 13),
            (Names{"9 NPOINTS := 1 (int)", "10 SOLIDCATALYSTPRESENT := \"No\" (text)",
                   "11 IRXNCFGMODEL(1).IRXNCFG := \"RS1\" (text)", "12 IRXNMODEL(1).IRXNCFG := \"RS1\" (text)",
                   "1 EQ_T_SET1.INDEXSET1 := {1} (set)"}));
}

// The custom block numbers the configuration-model set 1 and the point-model set 2, so its six
// point sets are numbered 3 to 8. It also gives its duty a statement, number 11, starting it at
// 0.0.
TEST(CustomPlugFlowBlockAssignments, ItsOwnOrderOfSetsAndTheDutiesStartAtZero) {
  Custom b(SetV(), kPlugged);
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  // k + 2 numbers these, since number 1 is the configuration-model set written just above.
  const Names sets = {"IRXNMODEL_SET1", "T_SET1", "P_SET1", "Z_SET2", "RHO_SET1", "RATE_SET2", "QRXNCORR_SET1"};
  Names rows;
  for (int pass = 0; pass < 2; ++pass) {
    const std::string p = std::to_string(pass);
    rows.push_back("1 EQ_IRXNCFGMODEL_SET1.INDEXSET" + p + " := {1} (set)");
    for (size_t k = 0; k < sets.size(); ++k)
      rows.push_back(std::to_string(k + 2) + " EQ_" + sets[k] + ".INDEXSET" + p + " := {1} (set)");
    if (pass == 1) break;
    // Here NPOINTS 1 is applied, because the user gave no value, and the set-up's one point model
    // takes statement 13.
    rows.insert(rows.end(), {"9 NPOINTS := 1 (int)", "10 SOLIDCATALYSTPRESENT := \"No\" (text)",
                             "11 QRXNCORR(1) := 0.0 (double)", "12 IRXNCFGMODEL(1).IRXNCFG := \"RS1\" (text)",
                             "13 IRXNMODEL(1).IRXNCFG := \"RS1\" (text)"});
  }
  EXPECT_EQ(testsupport::HeldRows(b.report(), ""), rows);
}

// The duty statement (11) and the point-model statement (13) do not run at zero points. Each row
// is checked by its number prefix, and the blank after the number keeps "1" from matching "11".
TEST(CustomPlugFlowBlockAssignments, NoPointsNoDutiesNoPointModels) {
  Custom b(SetV(), {{"NPOINTS", "0"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  for (const std::string& row : testsupport::HeldRows(b.report(), "")) {
    EXPECT_NE(row.rfind("11 ", 0), 0u) << row;
    EXPECT_NE(row.rfind("13 ", 0), 0u) << row;
  }
  // Both per-point arrays are empty, and no warning is raised about it.
  EXPECT_EQ((*b.holder->IRXNMODEL).ElementCount(), 0);
  EXPECT_EQ(b.holder->QRXNCORR.ElementCount(), 0);
  EXPECT_EQ(b.report().warnings, Names{});
}

// ---------------------------------------------------------- equations

TEST(PlugFlowBlockEquationTokens, ConnectEachPointsModel) {
  // Two points, so the nth occurrence counts from 0 through every point and component.
  Plug b(SetV(), {{"NPOINTS", "2"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  // EQ_Eqn9 runs A and B at point 1, then at point 2.
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn9", 2), (Names{"op:20", "var:IRXNMODEL(2).Z(\"Vapor\", \"A\")", "var:Z(\"A\", 2)"}));
  // Without nth, the first occurrence is read, which is point 1. This equation has a different
  // token form from the connections.
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn11"), (Names{"op:19", "real:-1.0", "var:IRXNMODEL(1).HOLDUP(\"Vapor\")"}));
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn12"),
            (Names{"op:20", "var:RATE(\"A\", 1)", "var:IRXNMODEL(1).COMPRATE(\"Vapor\", \"A\")"}));
  // Point outer, components inner.
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn12", 2),
            (Names{"op:20", "var:RATE(\"A\", 2)", "var:IRXNMODEL(2).COMPRATE(\"Vapor\", \"A\")"}));
  // One EQ_Eqn7 per point, so occurrence 1 is point 2.
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn7", 1), (Names{"op:20", "var:IRXNMODEL(2).T", "var:T(2)"}));
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn10", 1), (Names{"op:20", "var:IRXNMODEL(2).RHO(\"Vapor\")", "var:RHO(2)"}));
  // One per reaction: R1's reference heat connects to the configuration model.
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn13"),
            (Names{"op:20", "var:DHRXNREF(\"R1\")", "var:IRXNCFGMODEL(1).DHRXNREF(\"R1\")"}));
  // Duties run one per point, so occurrence 1 is point 2.
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn14", 1),
            (Names{"op:20", "var:QRXNCORR(2)", "var:IRXNMODEL(2).QRXNCORRPHASE(\"Vapor\")"}));
}

TEST(PlugFlowBlockEquationTokens, TheCatalystDataReachTheConfigurationModel) {
  // The catalyst equations appear only with SOLIDCATALYSTPRESENT set. NPOINTS is left to its
  // default.
  Plug b(SetV(), {{"SOLIDCATALYSTPRESENT", "Yes"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn3"), (Names{"op:20", "var:IRXNCFGMODEL(1).CATDENSITY", "var:CATDENSITY"}));
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn4"), (Names{"op:20", "var:IRXNCFGMODEL(1).BEDVOIDAGE", "var:BEDVOIDAGE"}));
}

// The connections the tables above leave out, each block's written out:
// the molar weights and the pressures, and for the custom block each
// point's state, density, rates and the reference heats.
TEST(PlugFlowBlockEquationTokens, TheOtherConnections) {
  Plug plug(SetV(), {{"NPOINTS", "2"}});
  ASSERT_TRUE(plug.ok) << testing::PrintToString(plug.errors());
  // Occurrence 1 of EQ_Eqn2 is the second component, B.
  EXPECT_EQ(reactiontests::Line(plug.OwnTokens("", "EQ_Eqn2", 1)), "op:20 var:IRXNCFGMODEL(1).MWS(\"B\") var:MWS(\"B\")");
  EXPECT_EQ(reactiontests::Line(plug.OwnTokens("", "EQ_Eqn8", 1)), "op:20 var:IRXNMODEL(2).P var:P(2)");
  Custom custom(SetV(), With(kPlugged, {{"NPOINTS", "2"}}));
  ASSERT_TRUE(custom.ok) << testing::PrintToString(custom.errors());
  // Occurrences count from 0. EQ_Eqn7, for example, runs p1 A, p1 B, p2 A, p2 B, so nth 3 is point
  // 2's B.
  const struct {
    const char* equation;
    int nth;
    const char* tokens;
  } rows[] = {
      {"EQ_Eqn5", 1, "op:20 var:IRXNMODEL(2).T var:T(2)"},
      {"EQ_Eqn6", 1, "op:20 var:IRXNMODEL(2).P var:P(2)"},
      {"EQ_Eqn7", 3, "op:20 var:IRXNMODEL(2).Z(\"Vapor\", \"B\") var:Z(\"B\", 2)"},
      {"EQ_Eqn8", 1, "op:20 var:IRXNMODEL(2).RHO(\"Vapor\") var:RHO(2)"},
      {"EQ_Eqn10", 2, "op:20 var:RATE(\"A\", 2) var:IRXNMODEL(2).COMPRATE(\"Vapor\", \"A\")"},
      {"EQ_Eqn11", 0, "op:20 var:DHRXNREF(\"R1\") var:IRXNCFGMODEL(1).DHRXNREF(\"R1\")"},
  };
  // The equation name is streamed on failure, since all rows share one check.
  for (const auto& row : rows)
    EXPECT_EQ(reactiontests::Line(custom.OwnTokens("", row.equation, row.nth)), row.tokens) << row.equation;
}

// What each block sizes, in order: the plugged arrays first in the custom
// block.
TEST(PlugFlowBlockSizing, EachArrayOverItsSets) {
  // Z and RATE are sized over components by point. DHRXNREF is sized over the set's reaction set,
  // which is written with its full path because it lies outside the block.
  const Names common = {"T over EQ_T_SET1", "P over EQ_P_SET1", "Z over components x EQ_Z_SET2",
                        "MWS over components", "RHO over EQ_RHO_SET1", "RATE over components x EQ_RATE_SET2",
                        "DHRXNREF over RS1.RXNSET", "QRXNCORR over EQ_QRXNCORR_SET1"};
  Plug plug(SetV(), {{"NPOINTS", "2"}});
  ASSERT_TRUE(plug.ok) << testing::PrintToString(plug.errors());
  // The plug-flow block sizes its two model arrays last.
  EXPECT_EQ(reactiontests::SizingRows(*plug.session, ""),
            Join({common, {"IRXNCFGMODEL over EQ_IRXNCFGMODEL_SET1", "IRXNMODEL over EQ_IRXNMODEL_SET1"}}));
  Custom custom(SetV(), With(kPlugged, {{"NPOINTS", "2"}}));
  ASSERT_TRUE(custom.ok) << testing::PrintToString(custom.errors());
  // The custom block sizes the same model arrays first, then the common ones in the same order.
  EXPECT_EQ(reactiontests::SizingRows(*custom.session, ""),
            Join({{"IRXNCFGMODEL over EQ_IRXNCFGMODEL_SET1", "IRXNMODEL over EQ_IRXNMODEL_SET1"}, common}));
}

// The expected fields of one block's call lines for one phase. The ids and group are compared as
// given.
struct CallCase {
  const char* block;
  const char* phase;
  const char* label;
  bool liquid;
  int weightsId;
  int densityId;
  int densityGroup;
};

// The molar weights' call, then each point's density call over its own
// temperature, pressure and fractions.
template <class Block>
void ExpectCalls(const CallCase& c, const Sets& values) {
  // The phase is set both on the set and on the block. NPOINTS 2 is appended after the caller's
  // values, so there are two density calls.
  Block b(SetV(c.phase), With(values, {{"NPOINTS", "2"}, {"PHASE", c.phase}}));
  ASSERT_TRUE(b.ok) << c.block << testing::PrintToString(b.errors());
  const Names ab = {"A", "B"};
  // The weights call is always first, then one density call per point in point order.
  Names expected = {reactiontests::WeightsCall(c.weightsId, ab)};
  for (const char* point : {"1", "2"})
    expected.push_back(reactiontests::DensityCall(c.label, c.liquid, c.densityId, c.densityGroup, point, ab));
  EXPECT_EQ(reactiontests::CallLines(b.report(), ""), expected) << c.block << " " << c.phase;
  // Both passes must also agree on this set-up.
  for (const std::string& problem : host::PassProblems(*b.session)) ADD_FAILURE() << problem;
}

TEST(PlugFlowBlockCalls, MolarWeightsThenEachPointsDensity) {
  // The liquid density call comes from EQ_Eqn5, the same name PlugList uses for liquid phases.
  for (const CallCase& c : {CallCase{"plug-flow", "Vapor", "EQ_Eqn6", false, 87423088, 87428544, 4},
                            CallCase{"plug-flow", "Liquid", "EQ_Eqn5", true, 87423088, 87427656, 4}})
    ExpectCalls<Plug>(c, {});
  // The custom block's density calls fall in group 3, matching CustomList's per-point group.
  for (const CallCase& c : {CallCase{"custom", "Vapor", "EQ_Eqn4", false, 87456008, 87458304, 3},
                            CallCase{"custom", "Liquid1", "EQ_Eqn3", true, 87456008, 87457416, 3}})
    ExpectCalls<Custom>(c, kPlugged);
}

// ------------------------------------------------------- the point models

// Every point's reaction model named the set, nothing outside its sets.
template <class Block, class Points>
void ExpectPointModelsOnTheSet(const Block& b, Points& points, int count) {
  // The assertion keeps the loop's 1-based indexing within the array's elements.
  ASSERT_EQ(points.ElementCount(), count);
  for (int i = 1; i <= count; ++i) EXPECT_STREQ(points(i).IRXNCFG.v(), "RS1") << i;
  EXPECT_EQ(b.report().warnings, Names{});
  // No report member may be flagged as lying outside its index sets.
  for (const host::Report::Member& m : b.report().members) EXPECT_FALSE(m.outside) << m.path;
}

TEST(PlugFlowBlockPoints, FollowNPointsBetweenDrives) {
  // The block starts with three points, then shrinks to two below.
  Plug b(SetV(), {{"NPOINTS", "3"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  ExpectPointModelsOnTheSet(b, b.holder->IRXNMODEL, 3);
  // A value set on point 1 before shrinking must survive the next drive.
  ASSERT_TRUE(b.session->Set("IRXNMODEL(1).CATEFF(\"Vapor\")", "0.25"));
  // Changing NPOINTS and driving again must resize every point-indexed array.
  ASSERT_TRUE(b.session->Set("NPOINTS", "2") && b.session->Drive()) << testing::PrintToString(b.errors());
  EXPECT_EQ(b.errors(), Names{});
  ExpectPointModelsOnTheSet(b, b.holder->IRXNMODEL, 2);
  EXPECT_DOUBLE_EQ(b.holder->IRXNMODEL(1).CATEFF("Vapor").v(), 0.25);
  // Point 3's model must leave the report entirely.
  for (const host::Report::Container& c : b.report().containers)
    EXPECT_EQ(c.path.rfind("IRXNMODEL(3)", 0), std::string::npos) << c.path;
  for (EQ_INTEGERSET* set : {&b.holder->EQ_T_SET1, &b.holder->EQ_IRXNMODEL_SET1}) EXPECT_EQ(set->v().SetSize(), 2);
  EXPECT_EQ(b.holder->T.ElementCount(), 2);
  // Z is 2 components by 2 points.
  EXPECT_EQ(b.holder->Z.ElementCount(), 4);
  EXPECT_EQ(b.OwnEquations(""), PlugList(2));
}

// Plugged: each point's reaction model reaches the block's plugged array
// of configuration models, and drives its rate law.
TEST(CustomPlugFlowBlockPoints, PluggedModelsReachThePluggedConfiguration) {
  Custom b(SetV(), With(kPlugged, {{"NPOINTS", "2"}}));
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(b.errors(), Names{});
  // The block's slot is dereferenced to reach the array it holds.
  auto& configurations = *b.holder->IRXNCFGMODEL;
  ASSERT_NE(dynamic_cast<qv::ConfigurationModels*>(&configurations), nullptr);
  ExpectPointModelsOnTheSet(b, *b.holder->IRXNMODEL, 2);
  for (int i = 1; i <= 2; ++i) {
    // Each point must be the plugged type, or its own configuration slot could not be read.
    auto* point = dynamic_cast<EQ_VEXRXNMODEL*>(&(*b.holder->IRXNMODEL)(i));
    ASSERT_NE(point, nullptr) << i;
    // Both sides are cast to EQ_Type* so objects of different static types compare as addresses.
    EXPECT_EQ(static_cast<EQ_Type*>(&*point->IRXNCFGMODEL), static_cast<EQ_Type*>(&configurations)) << i;
  }
  EXPECT_STREQ(configurations(1).IRXNCFG.v(), "RS1");
  // The report lists what fills the slots, each model with its members.
  std::map<std::string, std::string> named;
  // Only each slot element's own IRXNCFG is kept: a single dot excludes the set names deeper in
  // the models.
  for (const host::Report::Member& m : b.report().members)
    if (m.kind == "structure" && m.path.find(").IRXNCFG") != std::string::npos && m.path.find('.') == m.path.rfind('.'))
      named[m.path] = m.value.value_or("-");
  EXPECT_EQ(named, (std::map<std::string, std::string>{{"IRXNCFGMODEL(1).IRXNCFG", "\"RS1\""},
                                                       {"IRXNMODEL(1).IRXNCFG", "\"RS1\""},
                                                       {"IRXNMODEL(2).IRXNCFG", "\"RS1\""}}));
  // Point 2's rate law must appear as a container under its reaction model.
  bool rateLaw = false;
  for (const host::Report::Container& c : b.report().containers)
    rateLaw = rateLaw || c.path == "IRXNMODEL(2).RXNDIST(\"R1\").POWERLAW(1)";
  EXPECT_TRUE(rateLaw);
}

TEST(CustomPlugFlowBlockPoints, DefaultsHoldTheBaseModels) {
  Custom b(SetV(), {{"NPOINTS", "2"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  // With no slot values, the base model types fill both slots.
  EXPECT_EQ(typeid((*b.holder->IRXNCFGMODEL)(1)), typeid(EQ_VEXRXNBASECFGMODEL));
  EXPECT_EQ(typeid((*b.holder->IRXNMODEL)(2)), typeid(EQ_VEXRXNBASEMODEL));
  ExpectPointModelsOnTheSet(b, *b.holder->IRXNMODEL, 2);
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn2"), (Names{"op:20", "var:IRXNCFGMODEL(1).MWS(\"A\")", "var:MWS(\"A\")"}));
  // The base point model connects the holdup with the same token form as the plug-flow block's
  // EQ_Eqn11.
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn9", 1), (Names{"op:19", "real:-1.0", "var:IRXNMODEL(2).HOLDUP(\"Vapor\")"}));
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn12", 1),
            (Names{"op:20", "var:QRXNCORR(2)", "var:IRXNMODEL(2).QRXNCORRPHASE(\"Vapor\")"}));
}

// ------------------------------------------------------------ bad input

// A phase the set does not have reaches each point model's entries made on
// demand: warned about, never a crash.
TEST(PlugFlowBlockBadInput, PhaseOutsideTheSetsPhasesIsWarnedAbout) {
  // Set V has only the Vapor phase, so Liquid lies outside it for both blocks.
  Plug plug(SetV(), {{"NPOINTS", "2"}, {"PHASE", "Liquid"}});
  Custom custom(SetV(), With(kPlugged, {{"NPOINTS", "2"}, {"PHASE", "Liquid"}}));
  // The plug-flow block is checked through its base type. The custom one is checked on the next
  // line.
  for (const auto* b : {static_cast<const reactiontests::HeldInSet<EQ_VEXPLUGRXNRATE>*>(&plug)}) {
    ASSERT_TRUE(b->ok) << testing::PrintToString(b->errors());
  }
  ASSERT_TRUE(custom.ok) << testing::PrintToString(custom.errors());
  // Both points warn alike: one warning each array, naming both points.
  for (const Names& warnings : {plug.report().warnings, custom.report().warnings})
    for (const std::string entry :
         {"array Z has 2 elements outside its index sets: (\"Liquid\", \"A\") and (\"Liquid\", \"B\")",
          "array RHO has element (\"Liquid\") outside its index sets",
          "array COMPRATE has 2 elements outside its index sets: (\"Liquid\", \"A\") and (\"Liquid\", \"B\")",
          "array QRXNCORRPHASE has element (\"Liquid\") outside its index sets"})
      EXPECT_NE(std::find(warnings.begin(), warnings.end(), "IRXNMODEL(1) and IRXNMODEL(2): " + entry),
                warnings.end())
          << entry << testing::PrintToString(warnings);
  // The equation lists still use the liquid density names, so the block builds its full list
  // despite the warnings.
  EXPECT_EQ(plug.OwnEquations(""), PlugList(2, false, 1, "EQ_Eqn5"));
  EXPECT_EQ(custom.OwnEquations(""), CustomList(2, "EQ_Eqn3"));
}

}  // namespace
