// The material stream's statements 1 to 140: the order of a round, the
// flowsheet's global defaults, which blocks the selection conditions choose,
// the options, component sets and start values, the electrolyte options and
// the settings passed into the chosen block; and the ISMATCHED flag the host
// sets, which statements 92 and 93 read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "runtime/recorder.h"
#include "runtime/variable.h"
#include "streams/materialstream.h"
#include "tests/streams/materialstream_fixture.h"
#include "tests/support/held_model.h"
#include "tests/support/quorvel.h"
#include "tests/support/user_assign.h"

namespace {

using streamtest::Driven;
using streamtest::Given;
using streamtest::kABCD;
using streamtest::Names;
using streamtest::Plus;
using streamtest::Solids;
using streamtest::Values;

// Joins the names with single spaces and adds no trailing space. An empty list gives an empty
// string, and a one-name list gives that name unchanged. So a statement expected to leave one row
// can be compared with that row directly, and a statement that wrote two rows shows both in the
// failure.
std::string Joined(const Names& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

// ------------------------------------------------------------ order, globals

// 1 to 29, pass 0 of 30 to 50, the statements from 51 on in rising order,
// pass 1 of 30 to 50.
TEST(MaterialStreamAssignments, ARoundRunsTheGlobalsThePassesAndTheStatementsBetween) {
  // A default Given drives one whole round. The assertion prints the collected errors, so a failed
  // drive shows why before any order is checked.
  Driven run({});
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  std::vector<int> numbers;
  // Keeps only records whose container is empty, and drops a number equal to the one just kept. A
  // statement assigning four elements, such as 98 over A to D, counts once. A statement that runs
  // again later, as 30 to 50 do in pass 1, appears again.
  for (const host::Report::Assignment& a : run.report().assignments)
    if (a.container.empty() && (numbers.empty() || numbers.back() != a.number)) numbers.push_back(a.number);
  std::vector<int> expected;
  for (int n = 1; n <= 50; ++n) expected.push_back(n);
  // The round needs 50 numbers for 1 to 50, 21 for the second pass over 30 to 50, and at least one
  // between. With fewer, the slices below would run past the vector's ends.
  ASSERT_GT(numbers.size(), 50u + 21u);
  // The first 50 entries are 1 to 50: the 29 globals, then pass 0 of 30 to 50, with nothing in
  // between.
  EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.begin() + 50), expected);
  // Everything after the first 50 and before the last 21 is what the round ran from 51 on. Rising
  // order there means no statement in that stretch ran twice or out of place.
  std::vector<int> between(numbers.begin() + 50, numbers.end() - 21);
  EXPECT_TRUE(std::is_sorted(between.begin(), between.end())) << testing::PrintToString(between);
  // 51 runs always; without solids the statements end with 209.
  EXPECT_EQ(between.front(), 51);
  // Statement 209 is the last one expected without solids; the stream-class test further down
  // shows 205 to 209 as the only ones of 205 to 251 that run then.
  EXPECT_EQ(between.back(), 209);
  // expected.begin() + 29 points at the value 30, so this slice is 30 to 50. That is 21 numbers,
  // matching the 21 entries taken from the end of the run.
  EXPECT_EQ(std::vector<int>(numbers.end() - 21, numbers.end()), std::vector<int>(expected.begin() + 29, expected.end()));
}

TEST(MaterialStreamAssignments, GlobalDefaults) {
  Driven run({});
  ASSERT_TRUE(run.ok);
  // Rows() gives the stream's rows in the order they were written, each as "n TARGET := VALUE
  // (kind)".
  const Names rows = run.Rows();
  ASSERT_GE(rows.size(), 29u);
  // The 29 globals in statement order. A set value prints its members in text order, so ELEM10
  // comes before ELEM2; the expected strings must keep that order to match.
  EXPECT_EQ(Names(rows.begin(), rows.begin() + 29),
            (Names{
                "1 CAUSR1COMPS := {} (set)",
                "2 CAUSR2COMPS := {} (set)",
                "3 CAUSR3COMPS := {} (set)",
                "4 CAUSR4COMPS := {} (set)",
                "5 CAUSR5COMPS := {} (set)",
                "6 CAUSRACOMPS := {} (set)",
                "7 CAUSRATTS := {\"ELEM1\", \"ELEM10\", \"ELEM2\", \"ELEM3\", \"ELEM4\", \"ELEM5\", \"ELEM6\", \"ELEM7\", "
                "\"ELEM8\", \"ELEM9\"} (set)",
                "8 CAUSRBCOMPS := {} (set)",
                "9 CAUSRCCOMPS := {} (set)",
                "10 CAUSRDCOMPS := {} (set)",
                "11 CAUSRECOMPS := {} (set)",
                "12 GENANALATTS := {\"ELEM1\", \"ELEM10\", \"ELEM11\", \"ELEM12\", \"ELEM13\", \"ELEM14\", \"ELEM15\", "
                "\"ELEM16\", \"ELEM17\", \"ELEM18\", \"ELEM19\", \"ELEM2\", \"ELEM20\", \"ELEM3\", \"ELEM4\", \"ELEM5\", "
                "\"ELEM6\", \"ELEM7\", \"ELEM8\", \"ELEM9\"} (set)",
                "13 GENANALCOMPS := {} (set)",
                "14 GLOBALFLASHBASIS := \"Equation\" (text)",
                "15 GLOBALPDRIVEN := false (bool)",
                "16 GLOBALRFLOW := false (bool)",
                "17 GLOBALSTREAMCLASS := \"CONVEN\" (text)",
                "18 NINTERVALSCI := 10 (int)",
                "19 NINTERVALSNC := 10 (int)",
                "20 PROXANALATTS := {\"ASH\", \"FC\", \"MOISTURE\", \"VM\"} (set)",
                "21 PROXANALCOMPS := {} (set)",
                "22 STREAMCLASSSET := {\"CONVEN\", \"MCINCPSD\", \"MIXCINC\", \"MIXCIPSD\", \"MIXCISLD\", \"MIXNC\", "
                "\"MIXNCPSD\"} (set)",
                "23 SULFANALATTS := {\"ORGANIC\", \"PYRITIC\", \"SULFATE\"} (set)",
                "24 SULFANALCOMPS := {} (set)",
                "25 T_MAX := 9726.85 (double)",
                "26 T_MIN := -253.15 (double)",
                "27 ULTANALATTS := {\"ASH\", \"CARBON\", \"CHLORINE\", \"HYDROGEN\", \"NITROGEN\", \"OXYGEN\", "
                "\"SULFUR\"} (set)",
                "28 ULTANALCOMPS := {} (set)",
                "29 UPDATEVERSION := 13.2 (double)",
            }));
}

// ------------------------------------------------------------------ selection

TEST(MaterialStreamAssignments, TheSelectionConditionsChooseTheBlocks) {
  // The two option values that turn on the electrolyte branch. Reverse and the electrolyte cases
  // below share them.
  const Names yes = {"Yes"}, c1 = {"C1"};
  // Builds a reverse-flow case over A to D, with global reverse flow and pressure-driven on and
  // the given VALIDPHASES text. For an electrolyte case it also adds TRUE-COMP "Yes" and CHEMISTRY
  // "C1" and sets the chemistry flag, as the non-reverse electrolyte rows spell out by hand.
  const auto Reverse = [&](const char* phases, bool electrolyte) {
    Given g{kABCD, {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}, {"VALIDPHASES", phases}}};
    if (electrolyte) {
      g.options = {{"TRUE-COMP", yes}, {"CHEMISTRY", c1}};
      g.chemistry = true;
    }
    return g;
  };
  // One table row holds a label for SCOPED_TRACE, the case to drive and the names of the blocks
  // expected chosen, in the order Chosen() reports them.
  struct Case {
    const char* name;
    Given given;
    Names chosen;
  };
  const Case cases[] = {
      {"defaults", {}, {"EQ_PFLASH2_SET1"}},
      {"inlet connected", {kABCD, {}, {"IN_F"}}, {}},
      {"solid-only", {kABCD, {{"VALIDPHASES", "solid-only"}}}, {"EQ_PSOL_SET1"}},
      {"SOLID-ONLY", {kABCD, {{"VALIDPHASES", "SOLID-ONLY"}}}, {"EQ_PSOL_SET1"}},
      {"reverse flow, three phases",
       {kABCD, {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
       {"EQ_PFLASH3_SET1", "EQ_PFLASH3_REV_SET1"}},
      {"reverse flow, outlet connected",
       {kABCD,
        {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
        {"OUT_P"}},
       {"EQ_PFLASH3_SET1"}},
      {"sensor active, inlet connected", {kABCD, {{"SENSORACTIVE", "Yes"}}, {"IN_F"}}, {"EQ_SSENSOR_SET1"}},
      {"electrolyte, Vapor-Liquid",
       {kABCD, {}, {}, {{"TRUE-COMP", yes}, {"CHEMISTRY", c1}}, true},
       {"EQ_PEFLASH2_SET1"}},
      {"electrolyte, Vapor-Only",
       {kABCD, {{"VALIDPHASES", "Vapor-Only"}}, {}, {{"TRUE-COMP", yes}, {"CHEMISTRY", c1}}, true},
       {"EQ_PEVAP_SET1"}},
      {"electrolyte, Vapor-Liquid-Liquid",
       {kABCD, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {}, {{"TRUE-COMP", yes}, {"CHEMISTRY", c1}}, true},
       {"EQ_PFLASH3_SET1"}},
      {"true components, chemistry <none>",
       {kABCD, {}, {}, {{"TRUE-COMP", yes}, {"CHEMISTRY", {"<none>"}}}},
       {"EQ_PFLASH2_SET1"}},
      {"true components, no chemistry", {kABCD, {}, {}, {{"TRUE-COMP", yes}}}, {"EQ_PFLASH2_SET1"}},
      {"no mixed substream, sensor active",
       {kABCD, {{"MIXEDSUBSTREAM", "No"}, {"SENSORACTIVE", "Yes"}}},
       {"EQ_SSENSOR_SET1"}},
      // Under reverse flow each phase's forward block and its twin.
      {"reverse flow, Vapor-Only", Reverse("Vapor-Only", false), {"EQ_PVAP_SET1", "EQ_PVAP_REV_SET1"}},
      {"reverse flow, Vapor-Only, electrolyte", Reverse("Vapor-Only", true), {"EQ_PEVAP_SET1", "EQ_PEVAP_REV_SET1"}},
      {"reverse flow, Liquid-Only", Reverse("Liquid-Only", false), {"EQ_PLIQ_SET1", "EQ_PLIQ_REV_SET1"}},
      {"reverse flow, Liquid-Only, electrolyte", Reverse("Liquid-Only", true), {"EQ_PELIQ_SET1", "EQ_PELIQ_REV_SET1"}},
      {"reverse flow, Solid-Only", Reverse("Solid-Only", false), {"EQ_PSOL_SET1", "EQ_PSOL_REV_SET1"}},
      {"reverse flow, Liquid-FreeWater", Reverse("Liquid-FreeWater", false), {"EQ_PLIQW_SET1", "EQ_PLIQW_REV_SET1"}},
      {"reverse flow, Vapor-Liquid", Reverse("Vapor-Liquid", false), {"EQ_PFLASH2_SET1", "EQ_PFLASH2_REV_SET1"}},
      {"reverse flow, Vapor-Liquid, electrolyte", Reverse("Vapor-Liquid", true),
       {"EQ_PEFLASH2_SET1", "EQ_PEFLASH2_REV_SET1"}},
      {"reverse flow, Vapor-Liquid-FreeWater", Reverse("Vapor-Liquid-FreeWater", false),
       {"EQ_PFLASH2W_SET1", "EQ_PFLASH2W_REV_SET1"}},
  };
  // Each case drives a fresh stream, so no choice carries over between rows. EXPECT rather than
  // ASSERT lets the later cases still run when one fails.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driven run(c.given);
    EXPECT_TRUE(run.ok) << testing::PrintToString(run.errors());
    EXPECT_EQ(run.Chosen(), c.chosen);
  }
}

// A new stream's first round: pass 0 reads the options as their types leave
// them (TRUECOMPS and SENSORACTIVE "Yes", PDRIVEN false), pass 1 what the
// statements between assigned.
TEST(MaterialStreamAssignments, TheFirstRoundsPassZeroReadsTheTypeDefaults) {
  // pass0 and pass1 hold the blocks chosen in each pass of 30 to 50, in the order the recorder
  // logged them.
  struct Case {
    const char* name;
    Given given;
    Names pass0, pass1;
  };
  // With defaults, pass 0 picks the electrolyte flash and the sensor block. Pass 1, after
  // statements 51 to 140 have set the options, picks the plain PFLASH2. Under reverse flow, pass 0
  // already has PFLASH3 but still the sensor. Only pass 1 adds the reverse twin, once statement 55
  // has set PDRIVEN.
  const Case cases[] = {
      {"defaults", {}, {"EQ_PEFLASH2_SET1", "EQ_SSENSOR_SET1"}, {"EQ_PFLASH2_SET1"}},
      {"reverse flow, three phases",
       {kABCD, {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
       {"EQ_PFLASH3_SET1", "EQ_SSENSOR_SET1"},
       {"EQ_PFLASH3_SET1", "EQ_PFLASH3_REV_SET1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built with false. The round read here is the one the next line runs itself, so the recorder
    // holds that round's index-set records.
    Driven run(c.given, false);
    ASSERT_TRUE(run.ok);
    run.stream->ExecuteAssignments(100, 0);
    Names chosen[2];
    // A block counts as chosen in a pass when the index set recorded for this stream in that pass
    // holds element 1. r.pass selects the bucket and must be 0 or 1 to index chosen.
    for (const zrk::IndexSetRecord& r : run.session.recorder().indexSets)
      if (r.container == run.stream && r.value.AsRuntime().Contains(1)) chosen[r.pass].push_back(r.set->Name());
    EXPECT_EQ(chosen[0], c.pass0);
    EXPECT_EQ(chosen[1], c.pass1);
  }
}

// ------------------------------------------------- options, sets, start values

TEST(MaterialStreamAssignments, OptionsSetsAndStartValuesByDefault) {
  // The default case over the four components A to D.
  Driven run({});
  ASSERT_TRUE(run.ok);
  // 54 sets TOTFLOWSPEC true. 59 empties FEEDINDEX and 77 later refills it with the four
  // components, so both FEEDINDEX rows come from one round.
  EXPECT_EQ(run.Rows(54), Names{"54 TOTFLOWSPEC := true (bool)"});
  EXPECT_EQ(run.Rows(56), Names{"56 SOLVENT.VALID := {\"A\", \"B\", \"C\", \"D\"} (set)"});
  EXPECT_EQ(run.Rows(57), Names{"57 ASSAYBLEND := false (bool)"});
  EXPECT_EQ(run.Rows(59), Names{"59 FEEDINDEX := {} (set)"});
  EXPECT_EQ(run.Rows(69), Names{"69 TEARSTREAM := false (bool)"});
  EXPECT_EQ(run.Rows(77), Names{"77 FEEDINDEX := {\"A\", \"B\", \"C\", \"D\"} (set)"});
  EXPECT_EQ(run.Rows(84), Names{"84 VCOMPS := {\"A\", \"B\", \"C\", \"D\"} (set)"});
  EXPECT_EQ(run.Rows(85), Names{"85 LCOMPS := {\"A\", \"B\", \"C\", \"D\"} (set)"});
  // 71 runs only under reverse flow and 78 only with COMPBASIS StdVol-Frac (see
  // ComponentSetVariants), so a plain feed skips both.
  EXPECT_FALSE(run.Ran(71));
  EXPECT_FALSE(run.Ran(78));
  // The port compositions and start arrays. Each array gets one row per component, A to D in
  // order, and each value is 0.25.
  for (const auto& [number, array] : std::vector<std::pair<int, std::string>>{
           {72, "IN_F.Z"}, {73, "OUT_P.Z"}, {98, "ZR"}, {99, "ZMR"}, {100, "ZVLSTDR"}, {101, "ZN"}, {102, "ZMN"}}) {
    Names expected;
    for (const char* c : {"A", "B", "C", "D"})
      expected.push_back(std::to_string(number) + " " + array + "(\"" + c + "\") := 0.25 (double)");
    EXPECT_EQ(run.Rows(number), expected);
  }
  // 103 writes ZVLSTDN over FEEDINDEX1, which stays empty without StdVol-Frac, so it assigns
  // nothing.
  EXPECT_FALSE(run.Ran(103));
  // The temperature bounds carry the same values as the globals T_MAX (statement 25) and T_MIN
  // (statement 26).
  EXPECT_EQ(run.Rows(105), Names{"105 T.UPPER := 9726.85 (double)"});
  EXPECT_EQ(run.Rows(106), Names{"106 T.LOWER := -253.15 (double)"});
  // 109 zeroes GEN over the stream's components; Starts below uses A to D for it even when
  // FEEDINDEX differs.
  EXPECT_EQ(run.Rows(109), (Names{"109 GEN(\"A\") := 0.0 (double)", "109 GEN(\"B\") := 0.0 (double)",
                                  "109 GEN(\"C\") := 0.0 (double)", "109 GEN(\"D\") := 0.0 (double)"}));
  // 61 empties VCOMPS before 84 refills it. Joined would show both rows if 61 ever wrote two.
  EXPECT_EQ(Joined(run.Rows(61)), "61 VCOMPS := {} (set)");
  // These three stay empty after the round. 60, 64 and 65 empty them, and no statement for the
  // default phases and basis refills them.
  for (const char* set : {"FEEDINDEX1", "L1COMPS", "L2COMPS"})
    EXPECT_EQ(dynamic_cast<EQ_STRINGSET*>(run.session.Find(set))->v().SetSize(), 0) << set;
}

// Which of statements 71 to 103 run, and their values, with the options a
// row gives.
TEST(MaterialStreamAssignments, ComponentSetVariants) {
  // ran and skipped list statement numbers expected to run and not to run. Each entry of rows must
  // appear among the stream's rows, in any position.
  struct Case {
    const char* name;
    Given given;
    std::vector<int> ran, skipped;
    Names rows;  // rows that must be among the stream's
  };
  // Liquid-FreeWater fills L1COMPS and L2COMPS through 82 and 83, and none of the other phase
  // statements runs. With ASSAYBLEND, 76 builds FEEDINDEX from the comma list "A,X1" instead of
  // 77, so ZR gains an element X1. With no components, 72 to 75 and 98 to 100 are skipped although
  // 76 ran. Under reverse flow with the outlet unconnected, 95 runs and 94 does not. A connected
  // inlet with AV unmatched gets 92 and 93.
  const Case cases[] = {
      {"StdVol-Frac",
       {kABCD, {{"COMPBASIS", "StdVol-Frac"}}},
       {78, 103},
       {},
       {"78 FEEDINDEX1 := {\"A\", \"B\", \"C\", \"D\"} (set)", "103 ZVLSTDN(\"D\") := 0.25 (double)"}},
      {"Liquid-FreeWater",
       {kABCD, {{"VALIDPHASES", "Liquid-FreeWater"}}},
       {82, 83},
       {79, 80, 81, 84, 85, 86, 87, 88, 89, 90, 91},
       {"82 L1COMPS := {\"A\", \"B\", \"C\", \"D\"} (set)", "83 L2COMPS := {\"A\", \"B\", \"C\", \"D\"} (set)"}},
      {"assays and blends",
       {kABCD, {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,X1"}}},
       {76},
       {77},
       {"76 FEEDINDEX := {\"A\", \"X1\"} (set)", "98 ZR(\"X1\") := 0.25 (double)"}},
      {"assays and blends, no components",
       {{}, {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,X1"}}},
       {76},
       {72, 73, 74, 75, 77, 98, 99, 100},
       {"76 FEEDINDEX := {\"A\", \"X1\"} (set)"}},
      {"reverse flow, outlet unconnected",
       {kABCD, {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}},
       {71, 74, 75, 77, 95},
       {94},
       {"71 TOTFLOWSPEC := true (bool)", "74 IN_F.ZREV(\"A\") := 0.25 (double)",
        "75 OUT_P.ZREV(\"D\") := 0.25 (double)", "95 FEEDINDEX := {\"A\", \"B\", \"C\", \"D\"} (set)"}},
      {"inlet connected, AV not matched",
       {kABCD, {}, {"IN_F"}},
       {92, 93},
       {76, 77, 78, 84, 85},
       {"92 IN_F.AV.SPEC := 4 (spec)", "93 IN_F.AV := 1 (int)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driven run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    run.ExpectStatements(c.ran, c.skipped, c.rows);
  }
}

// The order of the statements: 95 after 77, 71 after 54 and before the ports.
TEST(MaterialStreamAssignments, ReverseFlowStatementsStandInSourceOrder) {
  // Reverse flow and pressure-driven on, over A to D, with no port connected.
  Driven run({kABCD, {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}});
  ASSERT_TRUE(run.ok);
  Names order;
  // Collapses repeated numbers as the first test does. Each of 54, 71, 74, 77 and 95 is kept where
  // it first appears.
  for (const std::string& row : run.Rows()) {
    // The statement number is the text before the first space of a row.
    const std::string number = row.substr(0, row.find(' '));
    if ((number == "54" || number == "71" || number == "74" || number == "77" || number == "95") &&
        (order.empty() || order.back() != number))
      order.push_back(number);
  }
  EXPECT_EQ(order, (Names{"54", "71", "74", "77", "95"}));
  // With the inlet connected, the feed set of the outlet alone.
  Driven connected({kABCD, {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, {"IN_F"}});
  ASSERT_TRUE(connected.ok);
  EXPECT_FALSE(connected.Ran(77));
  EXPECT_TRUE(connected.Ran(95));
}

// ------------------------------------------------------------- electrolytes

TEST(MaterialStreamAssignments, ElectrolyteOptionsAndTheChosenBlocksSettings) {
  // As in the electrolyte selection cases, the fourth position carries the options, whose values
  // are name lists, and the fifth turns chemistry on.
  Driven run({kABCD, {}, {}, {{"TRUE-COMP", {"Yes"}}, {"CHEMISTRY", {"C1"}}}, true});
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // 110 and 111 copy the options as sets, and 112 to 114 are the "Yes" branch. 118 and 119 prefix
  // the chemistry with "Chemistry.", so C1 gives "Chemistry.C1".
  EXPECT_EQ(run.Rows(110), Names{"110 GLOBALCHEM := {\"C1\"} (set)"});
  EXPECT_EQ(run.Rows(111), Names{"111 SIMAPP := {\"Yes\"} (set)"});
  EXPECT_EQ(run.Rows(112), Names{"112 SSIMAPP := \"Yes\" (text)"});
  EXPECT_EQ(run.Rows(113), Names{"113 EFLASH := \"Yes\" (text)"});
  EXPECT_EQ(run.Rows(114), Names{"114 TRUECOMPS := \"Yes\" (text)"});
  EXPECT_EQ(run.Rows(118), Names{"118 CHEMID := \"Chemistry.C1\" (text)"});
  EXPECT_EQ(run.Rows(119), Names{"119 CHEMISTRYNAME := \"Chemistry.C1\" (text)"});
  // Text reads the variable's value after the drive, which must match what 119 wrote.
  EXPECT_EQ(run.Text("CHEMISTRYNAME"), "Chemistry.C1");
  // Into the chosen block: its chemistry's name first, then the phases.
  Names settings;
  // Collects every row whose target lies under the chosen block's element 1, in row order. The
  // expected order, 127 before 128, is statement order: chemistry name, then phases.
  for (const std::string& row : run.Rows())
    if (row.find("PEFLASH2(1).") != std::string::npos) settings.push_back(row);
  EXPECT_EQ(settings, (Names{"127 PEFLASH2(1).CHEMISTRYNAME := \"Chemistry.C1\" (text)",
                             "128 PEFLASH2(1).VALIDPHASES := \"Vapor-Liquid\" (text)"}));
  // 126 sets FLASHBASIS on PFLASH2(1), the non-electrolyte flash, which this case does not choose.
  EXPECT_FALSE(run.Ran(126));
  EXPECT_EQ(run.Text("PEFLASH2(1).CHEMISTRYNAME"), "Chemistry.C1");

  // The last chemistry of the list names the stream's.
  Driven two({kABCD, {}, {}, {{"TRUE-COMP", {"Yes"}}, {"CHEMISTRY", {"C1", "C2"}}}, true});
  // With two chemistries, C1 then C2, CHEMID ends as "Chemistry.C2".
  EXPECT_EQ(two.Text("CHEMID"), "Chemistry.C2");
}

TEST(MaterialStreamAssignments, WithoutElectrolytesTheFlashTakesTheFlashBasis) {
  Driven run({});
  ASSERT_TRUE(run.ok);
  // Without the electrolyte options, 116 and 117 write "No".
  EXPECT_EQ(run.Rows(116), Names{"116 EFLASH := \"No\" (text)"});
  EXPECT_EQ(run.Rows(117), Names{"117 TRUECOMPS := \"No\" (text)"});
  // 126 gives the chosen PFLASH2 the flash basis "Equation", which is also the default of
  // GLOBALFLASHBASIS at statement 14.
  EXPECT_EQ(run.Rows(126), Names{"126 PFLASH2(1).FLASHBASIS := \"Equation\" (text)"});
  // Any warnings are printed on failure.
  EXPECT_TRUE(run.session.recorder().warnings.empty()) << testing::PrintToString(run.session.recorder().warnings);

  // Round 1 chose the electrolyte flash in pass 0: no element of PFLASH2 yet,
  // so statement 126 assigns nothing there.
  Driven first({}, false);
  // As in TheFirstRoundsPassZeroReadsTheTypeDefaults, the test runs the round itself. No
  // assignment record from it may carry the number 126.
  first.stream->ExecuteAssignments(100, 0);
  for (const zrk::AssignmentRecord& a : first.session.recorder().assignments)
    EXPECT_NE(a.value.number(), 126);

  // A user's GLOBALFLASHBASIS "ProcedurePH" reaches the block's FLASHBASIS in place of "Equation".
  Driven user({kABCD, {{"GLOBALFLASHBASIS", "ProcedurePH"}}});
  ASSERT_TRUE(user.ok);
  EXPECT_EQ(user.Text("PFLASH2(1).FLASHBASIS"), "ProcedurePH");
}

// An empty option "TRUE-COMP" leaves SSIMAPP as it was.
TEST(MaterialStreamAssignments, SSIMAPPKeepsItsValueWhenTheOptionGoes) {
  // TRUE-COMP "Yes" alone, with no chemistry, sets SSIMAPP to "Yes" through 112.
  Driven run({kABCD, {}, {}, {{"TRUE-COMP", {"Yes"}}}});
  ASSERT_TRUE(run.ok);
  EXPECT_EQ(run.Text("SSIMAPP"), "Yes");
  // Clears the option with an empty list and drives again. 112 no longer runs, and SSIMAPP keeps
  // the value the first drive gave it.
  ASSERT_TRUE(run.session.SetOption("", "TRUE-COMP", {}));
  ASSERT_TRUE(run.session.Drive());
  EXPECT_FALSE(run.Ran(112));
  EXPECT_EQ(run.Text("SSIMAPP"), "Yes");
}

// ------------------------------------------------- every row of 51 to 140

// The rows a case's statements write, as the stream's rows read: "n TARGET
// := VALUE (kind)", " not applied" after a value the user's beats.
using Rows = Names;

// Statement n over `over`, each "(c)" of `row` made the element.
Rows Each(int n, const std::string& row, const Names& over) {
  // Builds one row per element of over, in over's order: the number, a space, then row with every
  // "(c)" replaced by the quoted element. For example, Each(98, "ZR(c) := 0.25 (double)", {"A"})
  // gives "98 ZR(\"A\") := 0.25 (double)". An empty over gives no rows.
  Rows out;
  for (const std::string& c : over) {
    std::string r = row;
    // The search resumes at k, where the replacement now begins. The replacement starts with a
    // parenthesis and a quote, not "(c)", so the same spot never matches again, and a row with
    // several "(c)" has each one replaced.
    for (size_t k = r.find("(c)"); k != std::string::npos; k = r.find("(c)", k)) r.replace(k, 3, "(\"" + c + "\")");
    out.push_back(std::to_string(n) + " " + r);
  }
  return out;
}

Rows Join(std::initializer_list<Rows> parts) {
  // Concatenates the parts in the order given and keeps duplicates. The expected tables are built
  // with it, so the order of the parts is the order the stream's rows must follow.
  Rows all;
  for (const Rows& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::string SetOf(const Names& names) {
  // Renders names as a set value is printed in a row: {"A", "B", "C", "D"} for kABCD and {} for
  // none. The names keep the given order, so callers pass them already in text order.
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "\"" : ", \"") + n + "\"";
  return "{" + out + "}";
}

// The stream's rows of statements first to last, in order.
Rows RowsBetween(const Driven& run, int first, int last) {
  // Keeps the stream's rows whose leading statement number lies in first..last, in their original
  // order. Comparing the result with a Join table therefore checks both content and order.
  Rows rows;
  for (const std::string& row : run.Rows()) {
    // std::stoi reads the statement number before the first space of the row.
    const int n = std::stoi(row.substr(0, row.find(' ')));
    if (n >= first && n <= last) rows.push_back(row);
  }
  return rows;
}

// The options and emptied sets of 51 to 70, the given ones not applied.
Rows Options(bool pdriven, const Names& given = {}) {
  // A target the case gave itself gets " not applied" after the value, because the user's value
  // beats the statement's.
  const auto row = [&](const std::string& target, const std::string& value) {
    const bool user = std::find(given.begin(), given.end(), target) != given.end();
    return target + " := " + value + (user ? " not applied" : "");
  };
  // 51 to 57 write the option defaults. 55's value follows pdriven, and 56 always lists A to D
  // with no user marker.
  Rows rows = {"51 " + row("VALIDPHASES", "\"Vapor-Liquid\" (text)"), "52 " + row("FLOWBASIS", "\"Mole\" (text)"),
               "53 " + row("COMPBASIS", "\"Mole-Flow\" (text)"),     "54 " + row("TOTFLOWSPEC", "true (bool)"),
               "55 " + row("PDRIVEN", pdriven ? "true (bool)" : "false (bool)"),
               "56 SOLVENT.VALID := " + SetOf(kABCD) + " (set)",      "57 " + row("ASSAYBLEND", "false (bool)")};
  // 58 to 67 empty the ten sets in this loop's order. FEEDCOMPS is 58, FEEDINDEX 59, FEEDINDEX1
  // 60, VCOMPS 61, L1COMPS 64 and BLENDNAMES 67, matching the rows checked in
  // OptionsSetsAndStartValuesByDefault.
  int n = 58;
  for (const char* set : {"FEEDCOMPS", "FEEDINDEX", "FEEDINDEX1", "VCOMPS", "LCOMPS", "SCOMPS", "L1COMPS", "L2COMPS",
                          "ASSAYNAMES", "BLENDNAMES"})
    rows.push_back(std::to_string(n++) + " " + row(set, "{} (set)"));
  // 68 to 70 close the block: the sensor off, not a tear stream, and the flash basis "Equation".
  rows.push_back("68 " + row("SENSORACTIVE", "\"No\" (text)"));
  rows.push_back("69 " + row("TEARSTREAM", "false (bool)"));
  rows.push_back("70 " + row("FLASHBASIS", "\"Equation\" (text)"));
  return rows;
}

// Records, start values and bounds, 96 to 109, over FEEDINDEX `feed` and
// FEEDINDEX1 `feed1`.
Rows Starts(const Names& feed, const Names& feed1) {
  // 98 to 100 run over FEEDINDEX and 103 over FEEDINDEX1, while 101, 102 and 109 always cover A to
  // D. For example, Starts({"A", "X1"}, kABCD) gives ZR, ZMR and ZVLSTDR rows for A and X1, and
  // ZVLSTDN rows for all four components.
  return Join({{"96 F.RECORD := true (bool)", "97 FM.RECORD := true (bool)"},
               Each(98, "ZR(c) := 0.25 (double)", feed), Each(99, "ZMR(c) := 0.25 (double)", feed),
               Each(100, "ZVLSTDR(c) := 0.25 (double)", feed), Each(101, "ZN(c) := 0.25 (double)", kABCD),
               Each(102, "ZMN(c) := 0.25 (double)", kABCD), Each(103, "ZVLSTDN(c) := 0.25 (double)", feed1),
               {"104 T.RECORD := true (bool)", "105 T.UPPER := 9726.85 (double)", "106 T.LOWER := -253.15 (double)",
                "107 P.RECORD := true (bool)", "108 VF.RECORD := true (bool)"},
               Each(109, "GEN(c) := 0.0 (double)", kABCD)});
}

// The electrolyte options of 110 to 120, with the chemistry C1 or without.
Rows Electrolytes(bool chemistry, bool trueComponents) {
  // Without chemistry, only 110, 111, 116, 117, 119 and 120 write. The sets are empty, EFLASH and
  // TRUECOMPS are "No", and CHEMISTRYNAME is empty text. 112 to 115 and 118 do not run.
  if (!chemistry)
    return {"110 GLOBALCHEM := {} (set)", "111 SIMAPP := {} (set)", "116 EFLASH := \"No\" (text)",
            "117 TRUECOMPS := \"No\" (text)", "119 CHEMISTRYNAME := \"\" (text)",
            "120 MIXEDSUBSTREAM := \"Yes\" (text)"};
  // With C1, 114 writes TRUECOMPS "Yes" when trueComponents holds, and otherwise 115 writes "No".
  // Every other row is the same either way.
  return {"110 GLOBALCHEM := {\"C1\"} (set)",
          "111 SIMAPP := {\"Yes\"} (set)",
          "112 SSIMAPP := \"Yes\" (text)",
          "113 EFLASH := \"Yes\" (text)",
          trueComponents ? "114 TRUECOMPS := \"Yes\" (text)" : "115 TRUECOMPS := \"No\" (text)",
          "118 CHEMID := \"Chemistry.C1\" (text)",
          "119 CHEMISTRYNAME := \"Chemistry.C1\" (text)",
          "120 MIXEDSUBSTREAM := \"Yes\" (text)"};
}

// 72 and 73 are the forward port compositions, four rows each over A to D.
const Rows kPorts = Join({Each(72, "IN_F.Z(c) := 0.25 (double)", kABCD), Each(73, "OUT_P.Z(c) := 0.25 (double)", kABCD)});
// 74 and 75 are the reverse compositions of both ports, expected only under reverse flow.
const Rows kReversePorts =
    Join({Each(74, "IN_F.ZREV(c) := 0.25 (double)", kABCD), Each(75, "OUT_P.ZREV(c) := 0.25 (double)", kABCD)});
// The printed set text of A to D, shared by every set row that lists all four components.
const std::string kList = SetOf(kABCD);

TEST(MaterialStreamAssignments, EveryRowOfTheOptionsSetsStartsAndBlockSettings) {
  // Global reverse flow with pressure-driven on, the base of every reverse case here.
  const Values reverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
  const std::vector<std::pair<std::string, Names>> chemistry = {{"TRUE-COMP", {"Yes"}}, {"CHEMISTRY", {"C1"}}};
  // Builds a reverse-flow case with the given VALIDPHASES. With chem, it adds the electrolyte
  // options and the chemistry flag.
  const auto phases = [&](const char* text, bool chem) {
    Given g{kABCD, Plus(reverse, {{"VALIDPHASES", text}})};
    if (chem) {
      g.options = chemistry;
      g.chemistry = true;
    }
    return g;
  };
  // The reverse-flow feed's rows up to 95: the phase sets between.
  const auto reverseFeed = [&](const Names& given, const Rows& phaseSets) {
    // The 51-to-109 block of a reverse-flow feed, in order: options with PDRIVEN true because
    // GLOBALPDRIVEN is on, 71, both port pairs, 77, the case's phase sets, 95, and the starts with
    // FEEDINDEX1 empty.
    return Join({Options(true, given), {"71 TOTFLOWSPEC := true (bool)"}, kPorts, kReversePorts,
                 {"77 FEEDINDEX := " + kList + " (set)"}, phaseSets, {"95 FEEDINDEX := " + kList + " (set)"},
                 Starts(kABCD, {})});
  };
  // Every phases() case gives VALIDPHASES itself, so row 51 carries " not applied" there.
  const Names vp = {"VALIDPHASES"};
  // Three options given by the case, each marked not applied in its row. StdVol-Frac also fills
  // FEEDINDEX1 through 78.
  Given assays{kABCD, {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,X1"}, {"COMPBASIS", "StdVol-Frac"}}};
  Given connected{kABCD, reverse, {"IN_F"}};
  Given matched{kABCD, {}, {"IN_F"}};
  // The inlet's AV is matched before the drive, so 92 and 93 must not appear in this case's rows.
  matched.matched = {"IN_F.AV"};
  struct Case {
    const char* what;
    Given given;
    Rows rows;  // of 51 to 140, in order
  };
  // The Vapor-Only and Vapor-Liquid-Liquid electrolyte rows expect 115's "No", and Liquid-Only and
  // Vapor-Liquid expect 114's "Yes". The connected-inlet reverse case has 92, 93 and 95 but no 77
  // or phase sets, and only the reverse flash's 136. The matched-AV case lacks both, and with
  // FEEDINDEX empty its starts keep only 96, 97, 101, 102, 104 to 108 and 109.
  const Case cases[] = {
      {"a feed",
       {kABCD},
       Join({Options(false), kPorts, {"77 FEEDINDEX := " + kList + " (set)"},
             {"84 VCOMPS := " + kList + " (set)", "85 LCOMPS := " + kList + " (set)"}, Starts(kABCD, {}),
             Electrolytes(false, false), {"126 PFLASH2(1).FLASHBASIS := \"Equation\" (text)"}})},
      {"reverse flow, chemistry, Vapor-Only", phases("Vapor-Only", true),
       Join({reverseFeed(vp, {"79 VCOMPS := " + kList + " (set)"}), Electrolytes(true, false),
             {"121 PEVAP(1).VALIDPHASES := \"Vapor-Only\" (text)",
              "122 PEVAP(1).CHEMISTRYNAME := \"Chemistry.C1\" (text)",
              "131 PEVAP_REV(1).VALIDPHASES := \"Vapor-Only\" (text)",
              "132 PEVAP_REV(1).CHEMISTRYNAME := \"Chemistry.C1\" (text)"}})},
      {"reverse flow, chemistry, Liquid-Only", phases("Liquid-Only", true),
       Join({reverseFeed(vp, {"80 LCOMPS := " + kList + " (set)"}), Electrolytes(true, true),
             {"123 PELIQ(1).CHEMISTRYNAME := \"Chemistry.C1\" (text)",
              "124 PELIQ(1).VALIDPHASES := \"Liquid-Only\" (text)",
              "133 PELIQ_REV(1).CHEMISTRYNAME := \"Chemistry.C1\" (text)",
              "134 PELIQ_REV(1).VALIDPHASES := \"Liquid-Only\" (text)"}})},
      {"reverse flow, chemistry, Vapor-Liquid", phases("Vapor-Liquid", true),
       Join({reverseFeed(vp, {"84 VCOMPS := " + kList + " (set)", "85 LCOMPS := " + kList + " (set)"}),
             Electrolytes(true, true),
             {"127 PEFLASH2(1).CHEMISTRYNAME := \"Chemistry.C1\" (text)",
              "128 PEFLASH2(1).VALIDPHASES := \"Vapor-Liquid\" (text)",
              "137 PEFLASH2_REV(1).CHEMISTRYNAME := \"Chemistry.C1\" (text)",
              "138 PEFLASH2_REV(1).VALIDPHASES := \"Vapor-Liquid\" (text)"}})},
      {"reverse flow, Solid-Only", phases("Solid-Only", false),
       Join({reverseFeed(vp, {"81 SCOMPS := " + kList + " (set)"}), Electrolytes(false, false)})},
      {"reverse flow, Liquid-FreeWater", phases("Liquid-FreeWater", false),
       Join({reverseFeed(vp, {"82 L1COMPS := " + kList + " (set)", "83 L2COMPS := " + kList + " (set)"}),
             Electrolytes(false, false),
             {"125 PLIQW(1).FLASHBASIS := \"Equation\" (text)", "135 PLIQW_REV(1).FLASHBASIS := \"Equation\" (text)"}})},
      {"reverse flow, Vapor-Liquid", phases("Vapor-Liquid", false),
       Join({reverseFeed(vp, {"84 VCOMPS := " + kList + " (set)", "85 LCOMPS := " + kList + " (set)"}),
             Electrolytes(false, false),
             {"126 PFLASH2(1).FLASHBASIS := \"Equation\" (text)",
              "136 PFLASH2_REV(1).FLASHBASIS := \"Equation\" (text)"}})},
      {"reverse flow, Vapor-Liquid-FreeWater", phases("Vapor-Liquid-FreeWater", false),
       Join({reverseFeed(vp, {"86 VCOMPS := " + kList + " (set)", "87 L1COMPS := " + kList + " (set)",
                              "88 L2COMPS := " + kList + " (set)"}),
             Electrolytes(false, false),
             {"129 PFLASH2W(1).FLASHBASIS := \"Equation\" (text)",
              "139 PFLASH2W_REV(1).FLASHBASIS := \"Equation\" (text)"}})},
      {"reverse flow, Vapor-Liquid-Liquid, chemistry", phases("Vapor-Liquid-Liquid", true),
       Join({reverseFeed(vp, {"89 VCOMPS := " + kList + " (set)", "90 L1COMPS := " + kList + " (set)",
                              "91 L2COMPS := " + kList + " (set)"}),
             Electrolytes(true, false),
             {"130 PFLASH3(1).FLASHBASIS := \"Equation\" (text)",
              "140 PFLASH3_REV(1).FLASHBASIS := \"Equation\" (text)"}})},
      {"assays and blends, std. volume fractions", assays,
       Join({Options(false, {"COMPBASIS", "ASSAYBLEND", "FEEDCOMPS"}), kPorts, {"76 FEEDINDEX := {\"A\", \"X1\"} (set)"},
             {"78 FEEDINDEX1 := " + kList + " (set)"},
             {"84 VCOMPS := " + kList + " (set)", "85 LCOMPS := " + kList + " (set)"}, Starts({"A", "X1"}, kABCD),
             Electrolytes(false, false), {"126 PFLASH2(1).FLASHBASIS := \"Equation\" (text)"}})},
      {"connected inlet, reverse flow", connected,
       Join({Options(true), {"71 TOTFLOWSPEC := true (bool)"}, kPorts, kReversePorts,
             {"92 IN_F.AV.SPEC := 4 (spec)", "93 IN_F.AV := 1 (int)", "95 FEEDINDEX := " + kList + " (set)"},
             Starts(kABCD, {}), Electrolytes(false, false),
             {"136 PFLASH2_REV(1).FLASHBASIS := \"Equation\" (text)"}})},
      {"connected inlet, its AV matched", matched,
       Join({Options(false), kPorts, Starts({}, {}), Electrolytes(false, false)})},
  };
  // RowsBetween must equal the whole table, so any extra, missing or reordered row of 51 to 140
  // fails the case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driven run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    EXPECT_EQ(RowsBetween(run, 51, 140), c.rows);
  }
}

// ------------------------------------------------------ specifications, bounds

// Statements 141 to 204 that ran, by case, and rows that must be among them.
TEST(MaterialStreamAssignments, SpecificationsAndBounds) {
  // Three components, so each per-component statement below writes three rows.
  const Names abc = {"A", "B", "C"};
  const Values massFrac = {{"FLOWBASIS", "Mass"}, {"COMPBASIS", "Mass-Frac"}};
  const Values reverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
  // Returns a's values followed by b's. a is taken by value, so the caller's list is untouched.
  auto with = [](Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // 148 to 164 as they run over the sets: FEEDINDEX1 is empty, FEEDINDEX
  // too when the inlet is connected.
  const std::vector<int> bounds = {148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 159, 160, 162, 163, 164};
  // The feed list has 15 numbers; with the inlet connected, 162 to 164 drop too, leaving 12.
  const std::vector<int> boundsConnected = {148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 159, 160};
  // Appends extra statement numbers. Their order does not matter, because expected is sorted
  // before the comparison.
  auto plus = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* name;
    Given given;
    std::vector<int> ran;
    Names rows;
  };
  // With VFR fixed, 173 and 174 drop out of what runs, as the second case expects.
  Given vfr{abc, massFrac};
  vfr.fixed = {"VFR"};
  // With OUT_P.TREV matched, 196 does not run, and with ZREV(B) matched, 197 writes only A and C.
  Given rMatched{abc, reverse, {"OUT_P"}};
  rMatched.matched = {"OUT_P.TREV", "OUT_P.ZREV(\"B\")"};
  // A connected inlet whose HREV is matched gets 201, its HREV spec.
  Given hrev{abc, {}, {"IN_F"}};
  hrev.matched = {"IN_F.HREV"};
  // other.widened names FLOWBASIS and "Other". With it, none of 165 to 172 runs.
  Given other{abc};
  other.widened = {"FLOWBASIS", "Other"};
  // Mass with Mass-Frac gives 170 FMR and 176 ZMR. TOTFLOWSPEC false moves the total-flow spec to
  // 166 with spec 1 instead of 4. A connected inlet under reverse flow runs no bounds and neither
  // 173 nor 174, and its pressure spec comes from 192.
  const Case cases[] = {
      {"feed, Mass and Mass-Frac",
       {abc, massFrac},
       plus(bounds, {170, 173, 174, 176, 184, 185}),
       {"148 F.LOWER := 0 (int)", "164 FVLSTDCR(\"C\").LOWER := 0 (int)", "170 FMR.SPEC := 4 (spec)",
        "173 T.SPEC := 4 (spec)", "174 P.SPEC := 4 (spec)", "176 ZMR(\"A\").SPEC := 4 (spec)",
        "176 ZMR(\"C\").SPEC := 4 (spec)", "184 IN_F.AV := 1.0 (double)", "185 IN_F.AV.SPEC := 4 (spec)"}},
      {"the same, VFR fixed", vfr, plus(bounds, {170, 176, 184, 185}), {}},
      {"TOTFLOWSPEC false, Mass-Flow",
       {abc, {{"FLOWBASIS", "Mass"}, {"COMPBASIS", "Mass-Flow"}, {"TOTFLOWSPEC", "false"}}},
       plus(bounds, {166, 173, 174, 179, 184, 185}),
       {"166 FMR.SPEC := 1 (spec)", "179 FMCR(\"B\").SPEC := 4 (spec)"}},
      {"inlet connected, Cut, pressure driven",
       {abc, {{"PASSTHROUGH", "Cut"}, {"GLOBALPDRIVEN", "true"}}, {"IN_F"}},
       plus(boundsConnected, {165, 173, 174, 184, 185, 194}),
       {"194 IN_F.P.SPEC := 4 (spec)"}},
      {"reverse flow, inlet connected, Mole-Flow",
       {abc, reverse, {"IN_F"}},
       {165, 188, 189, 190, 191, 192},
       {"188 ZR(\"A\").SPEC := 4 (spec)", "189 ZR(\"C\").VALUE := 0.3333333333333333 (double)",
        "190 OUT_P.TREV.SPEC := 4 (spec)", "191 OUT_P.TREV.VALUE := 25.0 (double)", "192 P.SPEC := 4 (spec)"}},
      {"reverse flow, inlet connected, Mass-Frac",
       {abc, with(reverse, {{"COMPBASIS", "Mass-Frac"}}), {"IN_F"}},
       {165, 186, 187, 190, 191, 192},
       {"186 ZMR(\"B\").SPEC := 4 (spec)"}},
      {"reverse flow, outlet connected, TREV and ZREV(B) matched",
       rMatched,
       {165, 173, 174, 178, 184, 185, 197, 198, 199},
       {"197 OUT_P.ZREV(\"A\").SPEC := 4 (spec)", "197 OUT_P.ZREV(\"C\").SPEC := 4 (spec)",
        "198 OUT_P.HREV.SPEC := 4 (spec)", "199 OUT_P.AVREV.SPEC := 4 (spec)"}},
      {"inlet connected, HREV matched", hrev, plus(boundsConnected, {165, 193, 201}),
       {"201 IN_F.HREV.SPEC := 4 (spec)"}},
      {"no mixed substream",
       {abc, {{"MIXEDSUBSTREAM", "No"}}},
       {141, 142, 143, 144, 145, 146, 147},
       {"141 OUT_P.AV.SPEC := 4 (spec)", "145 OUT_P.Z(\"C\").SPEC := 4 (spec)", "147 OUT_P.V.SPEC := 4 (spec)"}},
      {"sensor active",
       {abc, {{"SENSORACTIVE", "Yes"}}},
       plus(bounds, {169, 173, 174, 178, 184, 185, 204}),
       {"204 SSENSOR(1).VALIDPHASES := \"Vapor-Liquid\" (text)"}},
      {"a flow basis outside the list", other, plus(bounds, {173, 174, 178, 184, 185}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driven run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    // Collects every statement of 141 to 204 that ran, in rising order. Equality with the sorted
    // list means exactly these ran, no more.
    std::vector<int> ran;
    for (int n = 141; n <= 204; ++n)
      if (run.Ran(n)) ran.push_back(n);
    std::vector<int> expected = c.ran;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ran, expected);
    // Each listed row must appear somewhere among the stream's rows; position is not checked here.
    const Names rows = run.Rows();
    for (const std::string& row : c.rows)
      EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
  }
}

// Every row of 141 to 204 in each case, over the components A, B, C.
TEST(MaterialStreamAssignments, EveryRowOfTheSpecificationsAndBounds) {
  // Three components, so every component statement in the tables writes three rows.
  const Names abc = {"A", "B", "C"};
  const Values reverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
  // The lower bounds of 148 to 164 over the stream's list, FEEDINDEX1 and
  // FEEDINDEX.
  const auto bounds = [&](const Names& feed1, const Names& feed) {
    Rows rows = {"148 F.LOWER := 0 (int)",   "149 FM.LOWER := 0 (int)",  "150 FV.LOWER := 0 (int)",
                 "151 FVLSTD.LOWER := 0 (int)", "152 FR.LOWER := 0 (int)", "153 FMR.LOWER := 0 (int)",
                 "154 FVR.LOWER := 0 (int)", "155 FVLSTDR.LOWER := 0 (int)"};
    return Join({rows, Each(156, "FC(c).LOWER := 0 (int)", abc), Each(157, "FMC(c).LOWER := 0 (int)", abc),
                 Each(158, "FVLSTDC(c).LOWER := 0 (int)", feed1), Each(159, "FCN(c).LOWER := 0 (int)", abc),
                 Each(160, "FMCN(c).LOWER := 0 (int)", abc), Each(161, "FVLSTDCN(c).LOWER := 0 (int)", feed1),
                 Each(162, "FCR(c).LOWER := 0 (int)", feed), Each(163, "FMCR(c).LOWER := 0 (int)", feed),
                 Each(164, "FVLSTDCR(c).LOWER := 0 (int)", feed)});
  };
  // A plain feed has FEEDINDEX1 empty and FEEDINDEX A, B, C.
  const Rows feedBounds = bounds({}, abc);
  // The temperature and pressure specs most forward cases share, 173 then 174.
  const Rows tp = {"173 T.SPEC := 4 (spec)", "174 P.SPEC := 4 (spec)"};
  // 184 sets the inlet's AV to 1.0 before 185 specifies it.
  const Rows av = {"184 IN_F.AV := 1.0 (double)", "185 IN_F.AV.SPEC := 4 (spec)"};
  // 183 specifies VLSTDC over A, B and C; it appears with the standard-volume bases.
  const Rows vlstdc = Each(183, "VLSTDC(c).SPEC := 4 (spec)", abc);
  // The specified component array of a case, e.g. fixed(178, "FCR") gives three FCR(c).SPEC rows.
  const auto fixed = [&](int n, const char* array) { return Each(n, std::string(array) + "(c).SPEC := 4 (spec)", abc); };
  struct Case {
    const char* what;
    Given given;
    Rows rows;  // of 141 to 204, in order
  };
  Given vfr{abc, {{"FLOWBASIS", "Mass"}, {"COMPBASIS", "Mass-Frac"}}};
  vfr.fixed = {"VFR"};
  // A connected inlet with four reverse members matched. Each of them gets a spec row from 200 to
  // 203, and ZREV only for B.
  Given inletMatched{abc, {{"FLOWBASIS", "Volume"}}, {"IN_F"}};
  inletMatched.matched = {"IN_F.TREV", "IN_F.HREV", "IN_F.ZREV(\"B\")", "IN_F.AVREV"};
  Given outletMatched{abc, reverse, {"OUT_P"}};
  outletMatched.matched = {"OUT_P.TREV", "OUT_P.ZREV(\"B\")"};
  Given other{abc};
  other.widened = {"FLOWBASIS", "Other"};
  // ZN sums to 1.0 (0.1 + 0.2 + 0.7), as does ZMN (0.5 + 0.25 + 0.25). The T of 40 becomes 191's
  // TREV of 40.0.
  const Values ownValues = {{"ZN(\"A\")", "0.1"},  {"ZN(\"B\")", "0.2"},  {"ZN(\"C\")", "0.7"}, {"ZMN(\"A\")", "0.5"},
                            {"ZMN(\"B\")", "0.25"}, {"ZMN(\"C\")", "0.25"}, {"T", "40"}};
  // FLOWBASIS picks the total flow spec: mole 169 FR, mass 170 FMR, volume 171 FVR, standard
  // volume 172 FVLSTDR. COMPBASIS picks the array: Mole-Frac 175, Mass-Frac 176, StdVol-Frac 177,
  // default 178, Mass-Flow 179, StdVol-Flow 180, Mole-Conc 181, Mass-Conc 182. The volume,
  // standard-volume and concentration cases fill FEEDINDEX1, so 158 and 161 write too.
  const Case cases[] = {
      {"a feed", {abc}, Join({feedBounds, {"169 FR.SPEC := 4 (spec)"}, tp, fixed(178, "FCR"), av})},
      {"mass basis, mass fractions", {abc, {{"FLOWBASIS", "Mass"}, {"COMPBASIS", "Mass-Frac"}}},
       Join({feedBounds, {"170 FMR.SPEC := 4 (spec)"}, tp, fixed(176, "ZMR"), av})},
      {"the same, VFR fixed", vfr, Join({feedBounds, {"170 FMR.SPEC := 4 (spec)"}, fixed(176, "ZMR"), av})},
      {"volume basis, mole concentrations", {abc, {{"FLOWBASIS", "Volume"}, {"COMPBASIS", "Mole-Conc"}}},
       Join({bounds(abc, abc), {"171 FVR.SPEC := 4 (spec)"}, tp, fixed(181, "C"), av})},
      {"std. volume basis, mole fractions", {abc, {{"FLOWBASIS", "StdVol"}, {"COMPBASIS", "Mole-Frac"}}},
       Join({bounds(abc, abc), {"172 FVLSTDR.SPEC := 4 (spec)"}, tp, fixed(175, "ZR"), vlstdc, av})},
      {"std. volume fractions", {abc, {{"COMPBASIS", "StdVol-Frac"}}},
       Join({bounds(abc, abc), {"169 FR.SPEC := 4 (spec)"}, tp, fixed(177, "ZVLSTDR"), vlstdc, av})},
      {"mass basis, mass flows not normalised",
       {abc, {{"FLOWBASIS", "Mass"}, {"COMPBASIS", "Mass-Flow"}, {"TOTFLOWSPEC", "false"}}},
       Join({feedBounds, {"166 FMR.SPEC := 1 (spec)"}, tp, fixed(179, "FMCR"), av})},
      {"std. volume flows", {abc, {{"COMPBASIS", "StdVol-Flow"}}},
       Join({bounds(abc, abc), {"169 FR.SPEC := 4 (spec)"}, tp, fixed(180, "FVLSTDCR"), vlstdc, av})},
      {"mass concentrations", {abc, {{"COMPBASIS", "Mass-Conc"}}},
       Join({bounds(abc, abc), {"169 FR.SPEC := 4 (spec)"}, tp, fixed(182, "CM"), av})},
      {"a flow basis outside the list", other, Join({feedBounds, tp, fixed(178, "FCR"), av})},
      {"connected inlet, volume basis, its reverse members matched", inletMatched,
       Join({bounds({}, {}), {"167 FVR.SPEC := 1 (spec)", "193 P.SPEC := 1 (spec)", "200 IN_F.TREV.SPEC := 4 (spec)",
                              "201 IN_F.HREV.SPEC := 4 (spec)", "202 IN_F.ZREV(\"B\").SPEC := 4 (spec)",
                              "203 IN_F.AVREV.SPEC := 4 (spec)"}})},
      {"connected inlet, cut, std. volume basis, pressure driven",
       {abc, {{"PASSTHROUGH", "Cut"}, {"GLOBALPDRIVEN", "true"}, {"FLOWBASIS", "StdVol"}}, {"IN_F"}},
       Join({bounds({}, {}), {"168 FVLSTDR.SPEC := 1 (spec)"}, tp, vlstdc, av, {"194 IN_F.P.SPEC := 4 (spec)"}})},
      {"connected inlet, cut", {abc, {{"PASSTHROUGH", "Cut"}}, {"IN_F"}},
       Join({bounds({}, {}), {"165 FR.SPEC := 1 (spec)"}, tp, av, {"195 IN_F.P.SPEC := 1 (spec)"}})},
      // The user's fractions and temperature, each of its own, are what the
      // specified fractions and the outlet's reverse temperature take.
      {"connected inlet, reverse flow", {abc, Plus(reverse, ownValues), {"IN_F"}},
       Join({{"165 FR.SPEC := 1 (spec)"}, fixed(188, "ZR"),
             {"189 ZR(\"A\").VALUE := 0.1 (double)", "189 ZR(\"B\").VALUE := 0.2 (double)",
              "189 ZR(\"C\").VALUE := 0.7 (double)"},
             {"190 OUT_P.TREV.SPEC := 4 (spec)", "191 OUT_P.TREV.VALUE := 40.0 (double)", "192 P.SPEC := 4 (spec)"}})},
      {"connected inlet, reverse flow, mass fractions",
       {abc, Plus(Plus(reverse, ownValues), {{"COMPBASIS", "Mass-Frac"}}), {"IN_F"}},
       Join({{"165 FR.SPEC := 1 (spec)"}, fixed(186, "ZMR"),
             {"187 ZMR(\"A\").VALUE := 0.5 (double)", "187 ZMR(\"B\").VALUE := 0.25 (double)",
              "187 ZMR(\"C\").VALUE := 0.25 (double)"},
             {"190 OUT_P.TREV.SPEC := 4 (spec)", "191 OUT_P.TREV.VALUE := 40.0 (double)", "192 P.SPEC := 4 (spec)"}})},
      {"reverse flow, outlet connected, TREV and ZREV(B) matched", outletMatched,
       Join({{"165 FR.SPEC := 1 (spec)"}, tp, fixed(178, "FCR"), av,
             {"197 OUT_P.ZREV(\"A\").SPEC := 4 (spec)", "197 OUT_P.ZREV(\"C\").SPEC := 4 (spec)",
              "198 OUT_P.HREV.SPEC := 4 (spec)", "199 OUT_P.AVREV.SPEC := 4 (spec)"}})},
      {"reverse flow, outlet connected", {abc, reverse, {"OUT_P"}},
       Join({{"165 FR.SPEC := 1 (spec)"}, tp, fixed(178, "FCR"), av,
             {"196 OUT_P.TREV.SPEC := 4 (spec)"}, Each(197, "OUT_P.ZREV(c).SPEC := 4 (spec)", abc),
             {"198 OUT_P.HREV.SPEC := 4 (spec)", "199 OUT_P.AVREV.SPEC := 4 (spec)"}})},
      {"no mixed substream", {abc, {{"MIXEDSUBSTREAM", "No"}}},
       Join({{"141 OUT_P.AV.SPEC := 4 (spec)", "142 OUT_P.F.SPEC := 4 (spec)", "143 OUT_P.T.SPEC := 4 (spec)",
              "144 OUT_P.P.SPEC := 4 (spec)"},
             Each(145, "OUT_P.Z(c).SPEC := 4 (spec)", abc),
             {"146 OUT_P.H.SPEC := 4 (spec)", "147 OUT_P.V.SPEC := 4 (spec)"}})},
      {"sensor active", {abc, {{"SENSORACTIVE", "Yes"}}},
       Join({feedBounds, {"169 FR.SPEC := 4 (spec)"}, tp, fixed(178, "FCR"), av,
             {"204 SSENSOR(1).VALIDPHASES := \"Vapor-Liquid\" (text)"}})},
  };
  // Each case must leave exactly its table's rows of 141 to 204, in order.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driven run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    EXPECT_EQ(RowsBetween(run, 141, 204), c.rows);
  }
}

// ------------------------------------------------------- stream class, solids

TEST(MaterialStreamAssignments, TheStreamClassChoosesTheSubstreams) {
  // A class name, the expected renderings of NCSOLID and CISOLID, and the expected PSDNC and
  // PSDCI.
  struct Case {
    const char* streamClass;
    const char *nc, *ci;
    int psdnc, psdci;
  };
  // The lowercase "mixncpsd" still gives the NC substream with its distribution.
  const Case cases[] = {
      {"CONVEN", "{}", "{}", 0, 0},   {"MCINCPSD", "{1}", "{1}", 1, 1}, {"MIXCINC", "{1}", "{1}", 0, 0},
      {"MIXCIPSD", "{}", "{1}", 0, 1}, {"MIXCISLD", "{}", "{1}", 0, 0}, {"MIXNC", "{1}", "{}", 0, 0},
      {"mixncpsd", "{1}", "{}", 1, 0},
  };
  // Renders an empty set as "{}", and otherwise only its first element in braces. A set holding 1
  // and more would still read "{1}".
  auto text = [](const SUValue& set) { return set.SetSize() == 0 ? std::string("{}") : "{" + std::to_string(set.Integer(0)) + "}"; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.streamClass);
    Driven run(Solids(c.streamClass));
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    EQ_MATERIALSTREAM& s = *run.stream;
    EXPECT_EQ(text(s.NCSOLID.v()), c.nc);
    EXPECT_EQ(text(s.CISOLID.v()), c.ci);
    EXPECT_EQ(s.PSDNC.v(), c.psdnc);
    EXPECT_EQ(s.PSDCI.v(), c.psdci);
    // Each substream present is copied into both ports; an absent one is not.
    for (EQ_TVPORT* port : {&s.IN_F, &s.OUT_P}) {
      EXPECT_EQ(text(port->NCSOLID.v()), c.nc) << port->Name();
      EXPECT_EQ(text(port->CISOLID.v()), c.ci) << port->Name();
      if (std::string(c.nc) == "{1}") {
        EXPECT_EQ(port->PSDNC.v(), c.psdnc);
      }
      if (std::string(c.ci) == "{1}") {
        EXPECT_EQ(port->PSDCI.v(), c.psdci);
      }
    }
  }
  // Without solids only the class statements run.
  Driven plain({});
  ASSERT_TRUE(plain.ok);
  std::vector<int> ran;
  for (int n = 205; n <= 251; ++n)
    if (plain.Ran(n)) ran.push_back(n);
  EXPECT_EQ(ran, (std::vector<int>{205, 206, 207, 208, 209}));
  EXPECT_EQ(plain.Rows(207), Names{"207 SOLIDSPRESENT.VALUE := \"No\" (text)"});
  EXPECT_EQ(plain.Rows(208), Names{"208 PSDCI := 0 (int)"});
}

// Every row of 205 to 251 in each case: the class, the substreams it
// makes, their copies into the ports and a feed's fixed substream members
// over each attribute's components and elements.
TEST(MaterialStreamAssignments, EveryRowOfTheStreamClassAndTheSubstreams) {
  // 206's valid set lists the same seven classes as STREAMCLASSSET at statement 22.
  const Rows classes = {"206 STREAMCLASS.VALID := {\"CONVEN\", \"MCINCPSD\", \"MIXCINC\", \"MIXCIPSD\", \"MIXCISLD\", "
                        "\"MIXNC\", \"MIXNCPSD\"} (set)"};
  // 205 to 209 for a class. user marks 207 as not applied; every Solids case below passes true.
  const auto head = [&](const char* streamClass, bool user) {
    return Join({{std::string("205 STREAMCLASS := \"") + streamClass + "\" (text)"}, classes,
                 {std::string("207 SOLIDSPRESENT.VALUE := \"No\" (text)") + (user ? " not applied" : ""),
                  "208 PSDCI := 0 (int)", "209 PSDNC := 0 (int)"}});
  };
  // 210 and 211 name the NC substream and make its set {1}; 212 and 213 do the same for CI.
  const Rows nc = {"210 NCSOLIDS := \"NC1\" (text)", "211 NCSOLID := {1} (set)"};
  const Rows ci = {"212 CISOLIDS := \"CI1\" (text)", "213 CISOLID := {1} (set)"};
  // Six rows from n: names, set and distribution for IN_F, then the same for OUT_P. ports(218,
  // ...) covers 218 to 223 and ports(232, ...) covers 232 to 237. A names text starting with N
  // selects NC1, otherwise CI1.
  const auto ports = [](int n, const char* names, const char* set, const char* psd, int value) {
    Rows rows;
    for (const char* port : {"IN_F.", "OUT_P."}) {
      rows.push_back(std::to_string(n++) + " " + port + names + " := \"" + (names[0] == 'N' ? "NC1" : "CI1") + "\" (text)");
      rows.push_back(std::to_string(n++) + " " + port + set + " := {1} (set)");
      rows.push_back(std::to_string(n++) + " " + port + psd + " := " + std::to_string(value) + " (int)");
    }
    return rows;
  };
  // Statement n fixing IN_F.X(1, c, a) for each c of `components`, a of `elements`.
  const auto attribute = [](int n, const std::string& x, const Names& components, const Names& elements) {
    Rows rows;
    for (const std::string& c : components)
      for (const std::string& a : elements)
        rows.push_back(std::to_string(n) + " IN_F." + x + "(1, \"" + c + "\", \"" + a + "\").SPEC := 4 (spec)");
    return rows;
  };
  // Ten rows, matching the value 10 the globals NINTERVALSNC and NINTERVALSCI get at 18 and 19.
  const auto intervals = [](int n, const std::string& x) {
    Rows rows;
    for (int j = 1; j <= 10; ++j) rows.push_back(std::to_string(n) + " IN_F." + x + "(1, " + std::to_string(j) + ").SPEC := 4 (spec)");
    return rows;
  };
  // GENANALATTS's members at statement 12, in its text order; elements10 is CAUSRATTS at statement
  // 7.
  const Names elements20 = {"ELEM1",  "ELEM10", "ELEM11", "ELEM12", "ELEM13", "ELEM14", "ELEM15",
                            "ELEM16", "ELEM17", "ELEM18", "ELEM19", "ELEM2",  "ELEM20", "ELEM3",
                            "ELEM4",  "ELEM5",  "ELEM6",  "ELEM7",  "ELEM8",  "ELEM9"};
  const Names elements10 = {"ELEM1", "ELEM10", "ELEM2", "ELEM3", "ELEM4", "ELEM5", "ELEM6", "ELEM7", "ELEM8", "ELEM9"};
  // Gives each of the ten CAUSR component options the component SAND.
  Values causr;
  for (const char* x : {"CAUSR1", "CAUSR2", "CAUSR3", "CAUSR4", "CAUSR5", "CAUSRA", "CAUSRB", "CAUSRC", "CAUSRD", "CAUSRE"})
    causr.push_back({std::string(x) + "COMPS", "SAND"});
  Rows causrRows;
  // One statement per attribute, 242 to 251 in this order, each over SAND and ten elements: 100
  // rows in all.
  int n = 242;
  for (const char* x : {"CAUSR1", "CAUSR2", "CAUSR3", "CAUSR4", "CAUSR5", "CAUSRA", "CAUSRB", "CAUSRC", "CAUSRD", "CAUSRE"}) {
    const Rows rows = attribute(n++, x, {"SAND"}, elements10);
    causrRows.insert(causrRows.end(), rows.begin(), rows.end());
  }
  struct Case {
    const char* what;
    Given given;
    Rows rows;  // of 205 to 251, in order
  };
  // In the MIXNCPSD case, 226 lists COAL before CHAR. The connected-inlet case copies both
  // substreams into the ports with distribution 0 and fixes nothing, so 224 to 251 are absent.
  const Case cases[] = {
      {"no solids", {kABCD}, head("CONVEN", false)},
      {"NC solids with their size distribution, every NC attribute",
       Solids("MIXNCPSD", {{"PROXANALCOMPS", "COAL"}, {"ULTANALCOMPS", "CHAR"}, {"GENANALCOMPS", "COAL"},
                           {"SULFANALCOMPS", "CHAR,COAL"}}),
       Join({head("MIXNCPSD", true), nc, {"217 PSDNC := 1 (int)"}, ports(218, "NCSOLIDS", "NCSOLID", "PSDNC", 1),
             {"224 IN_F.FM_NC(1).SPEC := 4 (spec)", "225 IN_F.T_NC(1).SPEC := 4 (spec)",
              "226 IN_F.ZM_NC(1, \"COAL\").SPEC := 4 (spec)", "226 IN_F.ZM_NC(1, \"CHAR\").SPEC := 4 (spec)"},
             intervals(227, "PSD_NC"), attribute(228, "PROXANAL", {"COAL"}, {"ASH", "FC", "MOISTURE", "VM"}),
             attribute(229, "ULTANAL", {"CHAR"},
                       {"ASH", "CARBON", "CHLORINE", "HYDROGEN", "NITROGEN", "OXYGEN", "SULFUR"}),
             attribute(230, "GENANAL", {"COAL"}, elements20),
             attribute(231, "SULFANAL", {"CHAR", "COAL"}, {"ORGANIC", "PYRITIC", "SULFATE"})})},
      {"NC and CI solids with their size distributions, every CI attribute", Solids("MCINCPSD", causr),
       Join({head("MCINCPSD", true), nc, ci, {"214 PSDCI := 1 (int)", "215 PSDNC := 1 (int)"},
             ports(218, "NCSOLIDS", "NCSOLID", "PSDNC", 1),
             {"224 IN_F.FM_NC(1).SPEC := 4 (spec)", "225 IN_F.T_NC(1).SPEC := 4 (spec)",
              "226 IN_F.ZM_NC(1, \"COAL\").SPEC := 4 (spec)", "226 IN_F.ZM_NC(1, \"CHAR\").SPEC := 4 (spec)"},
             intervals(227, "PSD_NC"), ports(232, "CISOLIDS", "CISOLID", "PSDCI", 1),
             {"238 IN_F.F_CI(1).SPEC := 4 (spec)", "239 IN_F.T_CI(1).SPEC := 4 (spec)",
              "240 IN_F.Z_CI(1, \"SAND\").SPEC := 4 (spec)"},
             intervals(241, "PSD_CI"), causrRows})},
      {"CI solids with their size distribution", Solids("MIXCIPSD"),
       Join({head("MIXCIPSD", true), ci, {"216 PSDCI := 1 (int)"}, ports(232, "CISOLIDS", "CISOLID", "PSDCI", 1),
             {"238 IN_F.F_CI(1).SPEC := 4 (spec)", "239 IN_F.T_CI(1).SPEC := 4 (spec)",
              "240 IN_F.Z_CI(1, \"SAND\").SPEC := 4 (spec)"},
             intervals(241, "PSD_CI")})},
      {"NC and CI solids, connected inlet: copied", Solids("MIXCINC", {}, {"IN_F"}),
       Join({head("MIXCINC", true), nc, ci, ports(218, "NCSOLIDS", "NCSOLID", "PSDNC", 0),
             ports(232, "CISOLIDS", "CISOLID", "PSDCI", 0)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driven run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    EXPECT_EQ(RowsBetween(run, 205, 251), c.rows);
  }
}

// Each row is the one row its statement left.
void ExpectRowsOf(const Driven& run, const Names& rows) {
  // std::stoi reads each expected row's leading number, so each row fetches its own statement's
  // rows. Joined exposes any extra row the statement wrote.
  for (const std::string& row : rows) EXPECT_EQ(Joined(run.Rows(std::stoi(row))), row);
}

TEST(MaterialStreamAssignments, AFeedGivesItsSubstreams) {
  // Only PROXANAL and GENANAL get a component here, so 229 and 231 write nothing.
  Driven run(Solids("MIXNCPSD", {{"PROXANALCOMPS", "COAL"}, {"GENANALCOMPS", "COAL"}}));
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // The class's distribution, then its copies into both ports.
  ExpectRowsOf(run, {"217 PSDNC := 1 (int)", "218 IN_F.NCSOLIDS := \"NC1\" (text)", "219 IN_F.NCSOLID := {1} (set)",
                     "220 IN_F.PSDNC := 1 (int)", "221 OUT_P.NCSOLIDS := \"NC1\" (text)",
                     "222 OUT_P.NCSOLID := {1} (set)", "223 OUT_P.PSDNC := 1 (int)"});
  // 226 covers COAL and CHAR, in that order.
  EXPECT_EQ(run.Rows(226), (Names{"226 IN_F.ZM_NC(1, \"COAL\").SPEC := 4 (spec)",
                                  "226 IN_F.ZM_NC(1, \"CHAR\").SPEC := 4 (spec)"}));
  Names psd;
  // 227 fixes the ten size intervals of the NC distribution.
  for (int j = 1; j <= 10; ++j) psd.push_back("227 IN_F.PSD_NC(1, " + std::to_string(j) + ").SPEC := 4 (spec)");
  EXPECT_EQ(run.Rows(227), psd);
  EXPECT_EQ(run.Rows(228), (Names{"228 IN_F.PROXANAL(1, \"COAL\", \"ASH\").SPEC := 4 (spec)",
                                  "228 IN_F.PROXANAL(1, \"COAL\", \"FC\").SPEC := 4 (spec)",
                                  "228 IN_F.PROXANAL(1, \"COAL\", \"MOISTURE\").SPEC := 4 (spec)",
                                  "228 IN_F.PROXANAL(1, \"COAL\", \"VM\").SPEC := 4 (spec)"}));
  EXPECT_FALSE(run.Ran(229));
  EXPECT_FALSE(run.Ran(231));
  Names gen;
  for (const char* e : {"ELEM1", "ELEM10", "ELEM11", "ELEM12", "ELEM13", "ELEM14", "ELEM15", "ELEM16", "ELEM17",
                        "ELEM18", "ELEM19", "ELEM2", "ELEM20", "ELEM3", "ELEM4", "ELEM5", "ELEM6", "ELEM7", "ELEM8",
                        "ELEM9"})
    gen.push_back(std::string("230 IN_F.GENANAL(1, \"COAL\", \"") + e + "\").SPEC := 4 (spec)");
  EXPECT_EQ(run.Rows(230), gen);

  // The conventional inerts copied into both ports, with two of their user
  // attributes fixed over the ten elements of CAUSRATTS.
  Driven ci(Solids("MCINCPSD", {{"CAUSR1COMPS", "SAND"}, {"CAUSR3COMPS", "SAND"}}));
  ASSERT_TRUE(ci.ok) << testing::PrintToString(ci.errors());
  ExpectRowsOf(ci, {"232 IN_F.CISOLIDS := \"CI1\" (text)", "233 IN_F.CISOLID := {1} (set)", "234 IN_F.PSDCI := 1 (int)",
                    "235 OUT_P.CISOLIDS := \"CI1\" (text)", "236 OUT_P.CISOLID := {1} (set)",
                    "237 OUT_P.PSDCI := 1 (int)"});
  // 241 fixes the ten size intervals of the CI distribution.
  EXPECT_EQ(ci.Rows(241).size(), 10u);
  const char* const elements[] = {"ELEM1", "ELEM10", "ELEM2", "ELEM3", "ELEM4",
                                  "ELEM5", "ELEM6",  "ELEM7", "ELEM8", "ELEM9"};
  for (const auto& [number, attribute] : std::vector<std::pair<int, std::string>>{{242, "CAUSR1"}, {244, "CAUSR3"}}) {
    Names fixed;
    for (const char* e : elements)
      fixed.push_back(std::to_string(number) + " IN_F." + attribute + "(1, \"SAND\", \"" + e + "\").SPEC := 4 (spec)");
    EXPECT_EQ(ci.Rows(number), fixed);
  }
  // The other eight CAUSR statements have no component and do not run.
  for (int n : {243, 245, 246, 247, 248, 249, 250, 251}) EXPECT_FALSE(ci.Ran(n)) << n;

  // A connected inlet takes the copies, nothing is fixed.
  Driven connected(Solids("MIXNCPSD", {}, {"IN_F"}));
  ASSERT_TRUE(connected.ok);
  for (int n = 218; n <= 223; ++n) EXPECT_TRUE(connected.Ran(n)) << n;
  for (int n = 224; n <= 251; ++n) EXPECT_FALSE(connected.Ran(n)) << n;
}

// What the statements leave as they stand: a substream set is only ever made
// {1}, never emptied, and a range too large walks no element.
TEST(MaterialStreamAssignments, SubstreamsAsTheStatementsLeaveThem) {
  Given noInerts = Solids("MIXCINC");
  // Removes every CISOLIDS entry from the case's lists before driving.
  noInerts.lists.erase(std::remove_if(noInerts.lists.begin(), noInerts.lists.end(),
                                      [](const auto& l) { return l.first == "CISOLIDS"; }),
                       noInerts.lists.end());
  Driven empty(noInerts);
  ASSERT_TRUE(empty.ok) << testing::PrintToString(empty.errors());
  // 212 still runs, but 213, which makes CISOLID {1}, does not, so CISOLID stays empty.
  EXPECT_TRUE(empty.Ran(212));
  EXPECT_FALSE(empty.Ran(213));
  EXPECT_EQ(empty.stream->CISOLID.v().SetSize(), 0);

  Driven twice(Solids("MIXNC"));
  ASSERT_TRUE(twice.ok);
  // The class changes to MIXCISLD between drives. CISOLID gains 1, and NCSOLID keeps the 1 from
  // the first drive, although MIXCISLD alone gives no NC substream in the table above.
  ASSERT_TRUE(twice.session.Set("GLOBALSTREAMCLASS", "MIXCISLD"));
  ASSERT_TRUE(twice.session.Drive()) << testing::PrintToString(twice.errors());
  EXPECT_TRUE(twice.stream->NCSOLID.v().Contains(1));
  EXPECT_TRUE(twice.stream->CISOLID.v().Contains(1));

  // A class outside STREAMCLASSSET: the runtime refuses it for STREAMCLASS,
  // naming both, and no substream is made.
  Driven other(Solids("OTHER"));
  // Exactly one error, naming STREAMCLASS and the refused text. None of 210 to 251 runs.
  ASSERT_EQ(other.errors().size(), 1u) << testing::PrintToString(other.errors());
  EXPECT_NE(other.errors()[0].find("STREAMCLASS: \"OTHER\" is not one of"), std::string::npos) << other.errors()[0];
  for (int n = 210; n <= 251; ++n) EXPECT_FALSE(other.Ran(n)) << n;

  // 100000 for both IN_F.PSDNC and NINTERVALSNC. The drive fails with one error naming
  // EQ_PSD_NC_SET2; 226 ran before it and 227 did not.
  Driven huge(Solids("MIXNC", {{"IN_F.PSDNC", "100000"}, {"NINTERVALSNC", "100000"}}));
  EXPECT_FALSE(huge.ok);
  ASSERT_EQ(huge.errors().size(), 1u) << testing::PrintToString(huge.errors());
  EXPECT_NE(huge.errors()[0].find("EQ_PSD_NC_SET2"), std::string::npos) << huge.errors()[0];
  EXPECT_TRUE(huge.Ran(226));
  EXPECT_FALSE(huge.Ran(227));
}

// Statement 59 empties FEEDINDEX and 77 fills it again in every round: the
// specified arrays' elements are made anew, and what the user gave them, before
// the first drive or between drives, stays.
TEST(MaterialStreamAssignments, WhatTheUserGaveAnElementMadeAnewStays) {
  // ZR("A") is given 0.7 before the first drive, and the host then matches ZR("B"). Both survive
  // the round, though 59 empties FEEDINDEX and 77 refills it.
  Driven run({kABCD, {{"ZR(\"A\")", "0.7"}}}, false);
  ASSERT_TRUE(run.ok);
  ASSERT_TRUE(run.session.Match("ZR(\"B\")"));
  ASSERT_TRUE(run.session.Drive()) << testing::PrintToString(run.errors());
  auto zr = [&](const char* c) { return dynamic_cast<EQ_Variable*>(run.session.Find(std::string("ZR(\"") + c + "\")")); };
  ASSERT_NE(zr("A"), nullptr);
  EXPECT_EQ(zr("A")->v(), 0.7);
  EXPECT_TRUE(zr("B")->ISMATCHED.v());
  // C, with no user value, takes the start value 0.25.
  EXPECT_EQ(zr("C")->v(), 0.25);
  // A value set between drives survives the next round too, while D keeps its 0.25.
  ASSERT_TRUE(run.session.Set("ZR(\"C\")", "0.1"));
  ASSERT_TRUE(run.session.Drive()) << testing::PrintToString(run.errors());
  EXPECT_EQ(zr("A")->v(), 0.7);
  EXPECT_EQ(zr("C")->v(), 0.1);
  EXPECT_EQ(zr("D")->v(), 0.25);
}

// ------------------------------------------------------------------ ISMATCHED

TEST(MaterialStreamMatching, TheHostMatchesAVariableAndStatementsNinetyTwoAndThreeReadIt) {
  // A connected inlet, built with false: AV already exists before any drive and starts unmatched.
  Driven run({kABCD, {}, {"IN_F"}}, false);
  ASSERT_TRUE(run.ok);
  auto* av = dynamic_cast<EQ_Variable*>(run.session.Find("IN_F.AV"));
  ASSERT_NE(av, nullptr);
  EXPECT_FALSE(av->ISMATCHED.v());
  // Match sets ISMATCHED at once, before the drive. That drive then skips 92 and 93.
  ASSERT_TRUE(run.session.Match("IN_F.AV"));
  EXPECT_TRUE(av->ISMATCHED.v());
  ASSERT_TRUE(run.session.Drive()) << testing::PrintToString(run.errors());
  EXPECT_FALSE(run.Ran(92));
  EXPECT_FALSE(run.Ran(93));
  // The library cannot match a variable.
  const size_t before = run.errors().size();
  EQ_Value value(true, 0, 1, 1);
  EXPECT_EQ(av->ISMATCHED.Assign(&value), EQ_AssignStatus::Refused);
  ASSERT_EQ(run.errors().size(), before + 1);
  EXPECT_NE(run.errors().back().find("IN_F.AV.ISMATCHED: only the host matches a variable"), std::string::npos)
      << run.errors().back();
}

TEST(MaterialStreamMatching, AMatchWaitsForItsElementAndNeedsAVariable) {
  // A default stream, built with false. Match on PFLASH2(1).T is accepted though that element does
  // not exist yet.
  Driven run({}, false);
  ASSERT_TRUE(run.ok);
  // The flash's element is made by the drive's first round.
  ASSERT_TRUE(run.session.Match("PFLASH2(1).T"));
  // VALIDPHASES is not a variable, so Match returns false and leaves exactly this one error.
  EXPECT_FALSE(run.session.Match("VALIDPHASES"));
  ASSERT_EQ(run.errors(), Names{"cannot match VALIDPHASES: it is not a variable"});
  // The drive's result is not checked here. Afterwards T carries the pending match and its sibling
  // P does not.
  run.session.Drive();
  auto* t = dynamic_cast<EQ_Variable*>(run.session.Find("PFLASH2(1).T"));
  auto* p = dynamic_cast<EQ_Variable*>(run.session.Find("PFLASH2(1).P"));
  ASSERT_NE(t, nullptr);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(t->ISMATCHED.v());
  EXPECT_FALSE(p->ISMATCHED.v());
  // An element the drive never makes is an error naming it.
  Driven never({kABCD, {}, {"IN_F"}}, false);
  ASSERT_TRUE(never.session.Match("PFLASH2(1).T"));
  EXPECT_FALSE(never.session.Drive());
  ASSERT_FALSE(never.errors().empty());
  EXPECT_NE(never.errors().back().find("cannot match PFLASH2(1).T"), std::string::npos) << never.errors().back();
}

TEST(MaterialStreamMatching, TheCommandMatchesAndTheReportMarksIt) {
  // Quorvel runs the command and returns its status and text. With --match, AV's report line ends
  // with "matched" and no row from statement 93 appears.
  const testsupport::Output text =
      testsupport::Quorvel("show MATERIALSTREAM --components A,B --connect IN_F --match IN_F.AV");
  ASSERT_EQ(text.status, 0) << text.text;
  EXPECT_NE(text.text.find("IN_F.AV  EQ_FRACTION  = 1.0  spec 1  bounds 0.0 to 1.0  matched\n"), std::string::npos)
      << text.text;
  EXPECT_EQ(text.text.find("  93  IN_F.AV := "), std::string::npos);
  // Without --match, statement 93 shows up assigning 1 to AV.
  const testsupport::Output unmatched = testsupport::Quorvel("show MATERIALSTREAM --components A,B --connect IN_F");
  EXPECT_NE(unmatched.text.find("  93  IN_F.AV := 1  (int"), std::string::npos) << unmatched.text;
  // An empty --match path is a usage error with status 2.
  const testsupport::Output empty = testsupport::Quorvel("show MATERIALSTREAM --match \"\"");
  EXPECT_EQ(empty.status, 2) << empty.text;
  EXPECT_NE(empty.text.find("--match needs the path of a variable"), std::string::npos) << empty.text;
}

// ------------------------------------------------------------------ bad input

TEST(MaterialStreamAssignments, TextsOutsideTheValidSetsAreRefused) {
  // "Vapour" is not in VALIDPHASES's valid set. The first error names both the variable and the
  // refused text.
  Driven vapour({kABCD, {{"VALIDPHASES", "Vapour"}}});
  EXPECT_FALSE(vapour.ok);
  ASSERT_FALSE(vapour.errors().empty());
  EXPECT_NE(vapour.errors()[0].find("VALIDPHASES"), std::string::npos) << vapour.errors()[0];
  EXPECT_NE(vapour.errors()[0].find("Vapour"), std::string::npos) << vapour.errors()[0];

  // "B" is among SOLVENT.VALID, which statement 56 fills with the components, so it is accepted.
  Driven solvent({kABCD, {{"SOLVENT", "B"}}});
  ASSERT_TRUE(solvent.ok) << testing::PrintToString(solvent.errors());
  EXPECT_EQ(solvent.Text("SOLVENT"), "B");

  // "Q" is not among the components, and the message quotes the set {A, B, C, D} as the
  // assignments left it.
  Driven unknown({kABCD, {{"SOLVENT", "Q"}}});
  EXPECT_FALSE(unknown.ok);
  EXPECT_EQ(unknown.errors(), Names{"SOLVENT: the text \"Q\" given to it is not in its valid set {A, B, C, D} as the "
                                    "assignments left it"});
}

}  // namespace
