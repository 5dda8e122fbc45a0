// The data-series signal generator: its point sets, the equation chosen by
// each option, and the output at given times through the runtime's
// evaluation.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "control/timedata.h"
#include "tests/control/support.h"
#include "tests/support/quorvel.h"

namespace {

using controltests::Block;
using Names = std::vector<std::string>;

EQ_TIMEDATA& Generator(Block& b) { return *static_cast<EQ_TIMEDATA*>(b.session.root()); }

std::vector<int> Elements(const SUValue& set) {
  std::vector<int> out;
  for (int k = 0; k < set.SetSize(); ++k) out.push_back(set.Integer(k));
  return out;
}

// The rows of statement `number`, in the test block's form.
Names RowsOf(const Block& b, int number) {
  Names rows;
  for (const std::string& row : b.AssignmentRows())
    if (row.rfind(std::to_string(number) + " ", 0) == 0) rows.push_back(row);
  return rows;
}

struct TimeCase {
  double timesec, time1, time2, output;
};

// With the points 1, 10 and 30 of a three-point table 36 s apart and no
// cycling: at each time the equations, with `output` the output equation,
// hold with the output given.
void ExpectOutputs(Block& b, const char* output, std::initializer_list<TimeCase> cases) {
  b.Value("X(0)", 1);
  b.Value("X(36)", 10);
  b.Value("X(72)", 30);
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.timesec);
    b.Value("TIMESEC", c.timesec);
    b.Value("TIME1", c.time1);
    b.Value("TIME2", c.time2);
    b.Value("OUTPUT_", c.output);
    EXPECT_EQ(b.SolvedBy(c.timesec / 3600), (Names{"EQ_Eqn1", "EQ_Eqn4", "EQ_Eqn5", output}));
  }
}

TEST(TimeData, DefaultsHoldOnePointAndAnEmptySum) {
  Block b("TIMEDATA");
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(Elements(Generator(b).TIMESET.v()), (std::vector<int>{0}));
  EXPECT_EQ(Elements(Generator(b).TIMESET2.v()), (std::vector<int>{}));
  EXPECT_EQ(b.EquationNames(), (Names{"EQ_Eqn1", "EQ_Eqn4", "EQ_Eqn5", "EQ_Eqn7"}));
  EXPECT_EQ(b.Tokens(3), (Names{"op:20", "var:OUTPUT_", "op:19", "op:44", "op:0", "op:21", "op:11", "var:TIMESEC",
                                "op:21", "op:19", "int:-1", "var:NPTS", "var:SAMPLE_TIME", "var:X(0)"}));
  EXPECT_EQ(b.Tokens(0), (Names{"op:20", "var:TIMESEC", "op:21", "op:55", "var:TIMESCALER"}));
  EXPECT_EQ(b.Tokens(1), (Names{"op:20", "var:TIME1", "op:21", "var:SAMPLE_TIME", "op:18", "op:22", "var:TIMESEC",
                                "var:SAMPLE_TIME"}));
  EXPECT_EQ(b.Tokens(2), (Names{"op:19", "var:TIME2", "op:20", "var:TIME1", "var:TIMESEC"}));
  EXPECT_EQ(RowsOf(b, 16), Names{});
  EXPECT_TRUE(b.recorder().conditions.empty());
}

TEST(TimeData, StatementsGiveTheDefaultsThePointSetsAndTheFirstPoint) {
  // A first point given by the user is the output's start.
  Block b("TIMEDATA", {{"X(0)", "4.5"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(b.AssignmentRows(), (Names{
                                    "1 GLOBALTIMESCALER := 3600.0 (double)",
                                    "2 SAMPLE_TIME := 36 (int)",
                                    "3 SAMPLE_TIME.LOWER := 1 (int)",
                                    "4 SAMPLE_TIME.UPPER := 32767 (int)",
                                    "5 NPTS := 1 (int)",
                                    "6 NPTS.LOWER := 1 (int)",
                                    "7 NPTS.UPPER := 32767 (int)",
                                    "8 MODE.VALID := {\"Ramp\", \"Step\"} (set)",
                                    "9 MODE := \"Ramp\" (text)",
                                    "10 TIMESET := {0} (set)",
                                    "11 TIMESET2 := {} (set)",
                                    "12 ACTIVE := \"On\" (text)",
                                    "13 CYCLE := \"No\" (text)",
                                    "14 TIMESCALER := 3600.0 (double)",
                                    "15 OUTPUT_ := 4.5 (double)",
                                }));
}

TEST(TimeData, RampInterpolatesBetweenNeighbouringPointsAndHoldsTheLast) {
  Block b("TIMEDATA", {{"NPTS", "3"}, {"SAMPLE_TIME", "36"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(Elements(Generator(b).TIMESET.v()), (std::vector<int>{0, 36, 72}));
  EXPECT_EQ(Elements(Generator(b).TIMESET2.v()), (std::vector<int>{0, 36}));
  Names perElement[2];
  for (int k = 0; k < 2; ++k) {
    const std::string i = k == 0 ? "0" : "36", next = k == 0 ? "36" : "72";
    perElement[k] = {"op:21",  "op:10",   "op:39",     "op:20",          "iter:" + i,   "var:TIME1",
                     "op:21",  "real:0.1", "var:SAMPLE_TIME", "op:19",    "op:21",       "op:20",
                     "int:1",  "op:22",   "var:TIME2", "var:SAMPLE_TIME", "var:X(" + i + ")", "op:21",
                     "op:22",  "var:TIME2", "var:SAMPLE_TIME", "var:X(" + next + ")"};
  }
  Names tokens = {"op:20", "var:OUTPUT_", "op:19", "op:44"};
  for (const Names& e : perElement) tokens.insert(tokens.end(), e.begin(), e.end());
  for (const char* t : {"op:0", "op:21", "op:11", "var:TIMESEC", "op:21", "op:19", "int:-1", "var:NPTS",
                        "var:SAMPLE_TIME", "var:X(72)"})
    tokens.push_back(t);
  EXPECT_EQ(b.Tokens(3), tokens);
  // Every operand, duplicates kept: 2, 4 and 3 in the first equations, then
  // OUTPUT_, nine per element (the element itself through the iterator form)
  // and four of the hold term.
  EXPECT_EQ(b.session.nonZeros(), 2 + 4 + 3 + 1 + 2 * 9 + 4);
  long long iterators = 0;
  for (const zrk::CountRecord& c : b.recorder().counts) iterators += c.op == zrk::CountOp::NonZeroIter;
  EXPECT_EQ(iterators, 2);

  // Halfway from X(36) to X(72); then the last point from its time on.
  ExpectOutputs(b, "EQ_Eqn7", {{54, 36, 18, 10 + 0.5 * (30 - 10)}, {80, 72, 8, 30}});
  // The evaluation members at the halfway point.
  b.Value("TIME1", 36);
  b.Value("TIME2", 18);
  EXPECT_DOUBLE_EQ(Generator(b).Sigma90154840(), 20.0);
  EXPECT_DOUBLE_EQ(Generator(b).Sigma90152616(), 10.0);
}

TEST(TimeData, StepHoldsThePointThatStartsTheInterval) {
  Block two("TIMEDATA", {{"MODE", "Step"}, {"NPTS", "2"}});
  ASSERT_TRUE(two.ok) << testing::PrintToString(two.errors());
  EXPECT_EQ(two.Tokens(3),
            (Names{"op:20", "var:OUTPUT_", "op:19", "op:44", "op:21", "op:10", "op:39", "op:20", "iter:0", "var:TIME1",
                   "op:21", "real:0.1", "var:SAMPLE_TIME", "var:X(0)", "op:0", "op:21", "op:11", "var:TIMESEC", "op:21",
                   "op:19", "int:-1", "var:NPTS", "var:SAMPLE_TIME", "var:X(36)"}));

  Block b("TIMEDATA", {{"MODE", "Step"}, {"NPTS", "3"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  // Within the second interval the second point; the last from its time on.
  ExpectOutputs(b, "EQ_Eqn6", {{54, 36, 18, 10}, {80, 72, 8, 30}});
}

TEST(TimeData, APointMatchesOnlyStrictlyWithinATenthOfTheSampleTime) {
  Block b("TIMEDATA", {{"NPTS", "3"}, {"SAMPLE_TIME", "40"}});
  ASSERT_TRUE(b.ok);
  b.Value("X(0)", 1);
  b.Value("X(40)", 10);
  b.Value("TIME2", 0);
  b.Value("TIME1", 43.5);
  EXPECT_DOUBLE_EQ(Generator(b).Sigma90152616(), 10.0);
  b.Value("TIME1", 44);
  EXPECT_DOUBLE_EQ(Generator(b).Sigma90152616(), 0.0);
  EXPECT_DOUBLE_EQ(Generator(b).Sigma90154840(), 0.0);
}

TEST(TimeData, OptionsChooseTheEquations) {
  struct Case {
    controltests::Sets sets;
    Names equations;
  };
  const Case cases[] = {
      {{{"MODE", "step"}}, {"EQ_Eqn1", "EQ_Eqn4", "EQ_Eqn5", "EQ_Eqn6"}},
      {{{"ACTIVE", "Off"}}, {"EQ_Eqn1", "EQ_Eqn4", "EQ_Eqn5", "EQ_Eqn8"}},
      {{{"CYCLE", "Yes"}}, {"EQ_Eqn2", "EQ_Eqn3", "EQ_Eqn4", "EQ_Eqn5", "EQ_Eqn7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sets.front().first);
    Block b("TIMEDATA", c.sets);
    ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
    EXPECT_EQ(b.EquationNames(), c.equations);
    EXPECT_EQ(b.session.equationCount(), static_cast<int>(c.equations.size()));
  }
  Block off("TIMEDATA", {{"ACTIVE", "Off"}});
  EXPECT_EQ(off.Tokens(3), (Names{"op:20", "var:OUTPUT_", "var:X(0)"}));

  Block cycling("TIMEDATA", {{"CYCLE", "Yes"}, {"NPTS", "4"}, {"SAMPLE_TIME", "5"}});
  ASSERT_TRUE(cycling.ok);
  EXPECT_EQ(cycling.Tokens(0), (Names{"op:19", "var:FRACTIME", "op:20", "op:18", "op:22", "op:21", "op:55",
                                      "var:TIMESCALER", "var:ENDTIME", "op:22", "op:21", "op:55", "var:TIMESCALER",
                                      "var:ENDTIME"}));
  EXPECT_EQ(cycling.Tokens(1), (Names{"op:20", "var:TIMESEC", "op:21", "var:FRACTIME", "var:ENDTIME"}));
  EXPECT_EQ(RowsOf(cycling, 16), (Names{"16 ENDTIME := 20 (int)"}));
  // 30 s into the second 20 s cycle: 0.5 of it has passed, 10 s into it.
  cycling.Value("ENDTIME", 20);
  cycling.Value("FRACTIME", 0.5);
  cycling.Value("TIMESEC", 10);
  cycling.Value("TIME1", 10);
  cycling.Value("TIME2", 0);
  cycling.Value("X(10)", 4);
  cycling.Value("OUTPUT_", 4);
  EXPECT_EQ(cycling.SolvedBy(30.0 / 3600).size(), 5u);
}

// The loops of a table of `n` points `s` seconds apart: each start of an
// interval with a next point (i, and the next point's time n), and the last
// point's time L.
testsupport::Loops PointLoops(int n, int s) {
  std::vector<testsupport::Binding> points;
  for (int k = 0; k + 1 < n; ++k) points.push_back({{"i", std::to_string(k * s)}, {"n", std::to_string((k + 1) * s)}});
  return {{"points", points}, {"last", {{{"L", std::to_string((n - 1) * s)}}}}};
}

// Every equation token by token in each choice of cycling, activity and
// mode, over tables of one to four points.
TEST(TimeData, EveryEquationByItsRow) {
  using controltests::Choice;
  const auto always = [](const Choice&) { return true; };
  const auto once = [](const Choice& c) { return c.Is("CYCLE", "No", "No"); };
  const auto active = [](const Choice& c) { return c.Is("ACTIVE", "On", "On"); };
  const auto step = [](const Choice& c) { return c.Is("MODE", "Ramp", "Step"); };
  const std::string match = "op:21 op:10 op:39 op:20 iter:i var:TIME1 op:21 real:0.1 var:SAMPLE_TIME ";
  const std::string hold = " end op:0 op:21 op:11 var:TIMESEC op:21 op:19 int:-1 var:NPTS var:SAMPLE_TIME var:X(L)";
  const controltests::EquationRows equations = {
      {"EQ_Eqn1", once, "", "op:20 var:TIMESEC op:21 op:55 var:TIMESCALER", 1},
      {"EQ_Eqn2", [&](const Choice& c) { return !once(c); }, "",
       "op:19 var:FRACTIME op:20 op:18 op:22 op:21 op:55 var:TIMESCALER var:ENDTIME op:22 op:21 op:55 var:TIMESCALER "
       "var:ENDTIME",
       1},
      {"EQ_Eqn3", [&](const Choice& c) { return !once(c); }, "", "op:20 var:TIMESEC op:21 var:FRACTIME var:ENDTIME", 1},
      {"EQ_Eqn4", always, "", "op:20 var:TIME1 op:21 var:SAMPLE_TIME op:18 op:22 var:TIMESEC var:SAMPLE_TIME", 2},
      {"EQ_Eqn5", always, "", "op:19 var:TIME2 op:20 var:TIME1 var:TIMESEC", 3},
      {"EQ_Eqn6", [&](const Choice& c) { return active(c) && step(c); }, "last",
       "op:20 var:OUTPUT_ op:19 op:44 each:points " + match + "var:X(i)" + hold, 4},
      {"EQ_Eqn7", [&](const Choice& c) { return active(c) && !step(c); }, "last",
       "op:20 var:OUTPUT_ op:19 op:44 each:points " + match +
           "op:19 op:21 op:20 int:1 op:22 var:TIME2 var:SAMPLE_TIME var:X(i) op:21 op:22 var:TIME2 var:SAMPLE_TIME "
           "var:X(n)" +
           hold,
       4},
      {"EQ_Eqn8", [&](const Choice& c) { return !active(c); }, "", "op:20 var:OUTPUT_ var:X(0)", 4},
  };
  const std::vector<Choice> choices = {
      {{}, {}, PointLoops(1, 36)},
      {{{"NPTS", "3"}}, {}, PointLoops(3, 36)},
      {{{"MODE", "Step"}, {"NPTS", "2"}}, {}, PointLoops(2, 36)},
      {{{"MODE", "step"}, {"NPTS", "3"}, {"SAMPLE_TIME", "5"}, {"CYCLE", "Yes"}}, {}, PointLoops(3, 5)},
      {{{"ACTIVE", "Off"}, {"CYCLE", "Yes"}, {"NPTS", "4"}}, {}, PointLoops(4, 36)},
      {{{"MODE", "Ramp"}, {"NPTS", "4"}, {"SAMPLE_TIME", "5"}, {"CYCLE", "Yes"}}, {}, PointLoops(4, 5)},
      // Any mode but a step ramps.
      {{{"NPTS", "2"}}, {}, PointLoops(2, 36), {{"MODE", "Linear"}}},
  };
  controltests::ExpectEveryEquationAsItsRow("TIMEDATA", choices, equations, {});
}

TEST(TimeData, UnionResultsAreSharedByEveryGenerator) {
  Block a("TIMEDATA", {{"NPTS", "2"}});
  Block b("TIMEDATA", {{"NPTS", "4"}, {"SAMPLE_TIME", "5"}});
  ASSERT_TRUE(a.ok && b.ok);
  EQ_SetValue& first = Generator(a).UnionFn82316304();
  EXPECT_EQ(Elements(first.Set()), (std::vector<int>{0, 36}));
  EQ_SetValue& second = Generator(b).UnionFn82316304();
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(Elements(first.Set()), (std::vector<int>{0, 5, 10, 15}));
  EXPECT_NE(&Generator(b).UnionFn82316984(), &first);
  EXPECT_EQ(Elements(Generator(b).UnionFn82316984().Set()), (std::vector<int>{0, 5, 10}));
}

TEST(TimeData, CountsOutsideTheirBoundsAreReported) {
  // A count given before the assignments bound it is checked against the
  // bounds they leave; the drive it took part in is shown all the same.
  const testsupport::Output out = testsupport::Quorvel("show TIMEDATA --set NPTS=0");
  EXPECT_EQ(out.status, 1) << out.text;
  // The first point read by the assignments and the "last" point of the hold.
  for (const char* warning : {"warning: TIMEDATA: array X has 2 elements outside its index sets: (0) and (-36)",
                              "error: NPTS: the number 0 given to it lies outside its bounds 1 to 32767 as the "
                              "assignments left them; the value stands"})
    EXPECT_NE(out.text.find(warning), std::string::npos) << out.text;

  // Once the assignments have bounded them, the counts refuse 0 and 32768.
  Block b("TIMEDATA");
  ASSERT_TRUE(b.ok);
  for (const char* member : {"NPTS", "SAMPLE_TIME"}) {
    EXPECT_FALSE(b.session.Set(member, "0"));
    EXPECT_FALSE(b.session.Set(member, "32768"));
  }
  // Before the assignments have bounded them: times beyond the int range
  // name no point (the fourth point's and the one after the third), and a
  // count too large for a set.
  Block far("TIMEDATA", {{"NPTS", "4"}, {"SAMPLE_TIME", "1000000000"}});
  EXPECT_EQ(Elements(Generator(far).TIMESET2.v()), (std::vector<int>{0, 1000000000, 2000000000}));
  const Names ramp = far.Tokens(3);
  EXPECT_EQ(std::count(ramp.begin(), ramp.end(), "var:X(2147483647)"), 2);
  far.Value("X(2000000000)", 5);
  far.Value("TIME1", 2000000000);
  far.Value("TIME2", 0);
  EXPECT_EQ(Generator(far).Sigma90154840(), 5.0);

  // A count outside its bounds sizes no point (the limit of 100,000 lies
  // beyond them).
  Block huge("TIMEDATA", {{"NPTS", "200000"}});
  EXPECT_EQ(huge.errors(), (Names{"NPTS: the number 200000 given to it lies outside its bounds 1 to 32767 as the "
                                  "assignments left them; the value stands"}));
  EXPECT_TRUE(Generator(huge).TIMESET.v().SetSize() == 0 && Generator(huge).TIMESET2.v().SetSize() == 0);

  EXPECT_EQ(b.errors(), (Names{"cannot set NPTS to '0': it lies outside its bounds 1 to 32767",
                               "cannot set NPTS to '32768': it lies outside its bounds 1 to 32767",
                               "cannot set SAMPLE_TIME to '0': it lies outside its bounds 1 to 32767",
                               "cannot set SAMPLE_TIME to '32768': it lies outside its bounds 1 to 32767"}));
}

TEST(TimeData, ShowHasNoScript) {
  const testsupport::Output out = testsupport::Quorvel("show TIMEDATA --json");
  ASSERT_EQ(out.status, 0) << out.text;
  EXPECT_NE(out.text.find("\"script\": null,"), std::string::npos);
}

}  // namespace
