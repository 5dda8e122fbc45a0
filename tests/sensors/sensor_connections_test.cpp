// The sensor's connections to its one sub-model (groups 3 to 80): which
// sub-model each phase set chooses, every row written out with its group,
// name and operands, and the components the connections run over.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/sensors/sensor_support.h"

namespace {

using sensortest::Given;
using sensortest::SensorRun;

// One connection: group within the sensor, name, the sub-model's operand and
// the sensor's (its own below SSENSOR(1), the stream's bare), over {A}.
struct Row {
  // Local group number within the sensor; EveryRowWrittenOut checks it against localGroup, and
  // against the absolute group after adding the sensor's m_groupBase.
  int group;
  // Expected equation name; in this table it is always EQ_Eqn followed by the group plus 6, so
  // group 3 is EQ_Eqn9 and group 80 is EQ_Eqn86.
  const char* name;
  // Member of the sub-model written without the SSENSOR(1). prefix, which EveryRowWrittenOut adds
  // when it builds the expected token.
  const char* subModel;
  // Second operand exactly as the report's var: token spells it, so SSENSOR(1) members keep their
  // prefix and stream members such as P, H and ZN stay bare.
  const char* sensor;
};
// One row per group from 3 to 80 in ascending order, with component operands written for the
// single component "A"; EveryRowWrittenOut picks each phase set's slice of this table by the
// sub-model prefix.
const std::vector<Row> kRows = {
      {3, "EQ_Eqn9", "PVAP(1).T", "SSENSOR(1).TFLASH"},
      {4, "EQ_Eqn10", "PVAP(1).P", "P"},
      {5, "EQ_Eqn11", "PVAP(1).Y(\"A\")", "ZN(\"A\")"},
      {6, "EQ_Eqn12", "PVAP(1).H", "H"},
      {7, "EQ_Eqn13", "PVAP(1).RHO", "SSENSOR(1).RHO"},
      {8, "EQ_Eqn14", "PVAP(1).MW", "SSENSOR(1).MW"},
      {9, "EQ_Eqn15", "PLIQ(1).T", "SSENSOR(1).TFLASH"},
      {10, "EQ_Eqn16", "PLIQ(1).P", "P"},
      {11, "EQ_Eqn17", "PLIQ(1).X(\"A\")", "ZN(\"A\")"},
      {12, "EQ_Eqn18", "PLIQ(1).H", "H"},
      {13, "EQ_Eqn19", "PLIQ(1).RHO", "SSENSOR(1).RHO"},
      {14, "EQ_Eqn20", "PLIQ(1).MW", "SSENSOR(1).MW"},
      {15, "EQ_Eqn21", "PLIQW(1).T", "SSENSOR(1).TFLASH"},
      {16, "EQ_Eqn22", "PLIQW(1).P", "P"},
      {17, "EQ_Eqn23", "PLIQW(1).Z(\"A\")", "ZN(\"A\")"},
      {18, "EQ_Eqn24", "PLIQW(1).X1(\"A\")", "SSENSOR(1).X1(\"A\")"},
      {19, "EQ_Eqn25", "PLIQW(1).X2(\"A\")", "SSENSOR(1).X2(\"A\")"},
      {20, "EQ_Eqn26", "PLIQW(1).LF1", "SSENSOR(1).LF1"},
      {21, "EQ_Eqn27", "PLIQW(1).LF2", "SSENSOR(1).LF2"},
      {22, "EQ_Eqn28", "PLIQW(1).H", "H"},
      {23, "EQ_Eqn29", "PLIQW(1).HL1", "SSENSOR(1).HL1"},
      {24, "EQ_Eqn30", "PLIQW(1).HL2", "SSENSOR(1).HL2"},
      {25, "EQ_Eqn31", "PLIQW(1).RHOL1", "SSENSOR(1).RHOL1"},
      {26, "EQ_Eqn32", "PLIQW(1).RHOL2", "SSENSOR(1).RHOL2"},
      {27, "EQ_Eqn33", "PLIQW(1).MWL1", "SSENSOR(1).MWL1"},
      {28, "EQ_Eqn34", "PLIQW(1).MWL2", "SSENSOR(1).MWL2"},
      {29, "EQ_Eqn35", "PFLASH2(1).T", "SSENSOR(1).TFLASH"},
      {30, "EQ_Eqn36", "PFLASH2(1).P", "P"},
      {31, "EQ_Eqn37", "PFLASH2(1).Z(\"A\")", "ZN(\"A\")"},
      {32, "EQ_Eqn38", "PFLASH2(1).X(\"A\")", "SSENSOR(1).X(\"A\")"},
      {33, "EQ_Eqn39", "PFLASH2(1).Y(\"A\")", "SSENSOR(1).Y(\"A\")"},
      {34, "EQ_Eqn40", "PFLASH2(1).VF", "SSENSOR(1).VF"},
      {35, "EQ_Eqn41", "PFLASH2(1).LF", "SSENSOR(1).LF"},
      {36, "EQ_Eqn42", "PFLASH2(1).H", "H"},
      {37, "EQ_Eqn43", "PFLASH2(1).HL", "SSENSOR(1).HL"},
      {38, "EQ_Eqn44", "PFLASH2(1).HV", "SSENSOR(1).HV"},
      {39, "EQ_Eqn45", "PFLASH2(1).RHOV", "SSENSOR(1).RHOV"},
      {40, "EQ_Eqn46", "PFLASH2(1).RHOL", "SSENSOR(1).RHOL"},
      {41, "EQ_Eqn47", "PFLASH2(1).MWV", "SSENSOR(1).MWV"},
      {42, "EQ_Eqn48", "PFLASH2(1).MWL", "SSENSOR(1).MWL"},
      {43, "EQ_Eqn49", "PFLASH2W(1).T", "SSENSOR(1).TFLASH"},
      {44, "EQ_Eqn50", "PFLASH2W(1).P", "P"},
      {45, "EQ_Eqn51", "PFLASH2W(1).Z(\"A\")", "ZN(\"A\")"},
      {46, "EQ_Eqn52", "PFLASH2W(1).X1(\"A\")", "SSENSOR(1).X1(\"A\")"},
      {47, "EQ_Eqn53", "PFLASH2W(1).X2(\"A\")", "SSENSOR(1).X2(\"A\")"},
      {48, "EQ_Eqn54", "PFLASH2W(1).Y(\"A\")", "SSENSOR(1).Y(\"A\")"},
      {49, "EQ_Eqn55", "PFLASH2W(1).VF", "SSENSOR(1).VF"},
      {50, "EQ_Eqn56", "PFLASH2W(1).LF1", "SSENSOR(1).LF1"},
      {51, "EQ_Eqn57", "PFLASH2W(1).LF2", "SSENSOR(1).LF2"},
      {52, "EQ_Eqn58", "PFLASH2W(1).H", "H"},
      {53, "EQ_Eqn59", "PFLASH2W(1).HL1", "SSENSOR(1).HL1"},
      {54, "EQ_Eqn60", "PFLASH2W(1).HL2", "SSENSOR(1).HL2"},
      {55, "EQ_Eqn61", "PFLASH2W(1).HV", "SSENSOR(1).HV"},
      {56, "EQ_Eqn62", "PFLASH2W(1).RHOV", "SSENSOR(1).RHOV"},
      {57, "EQ_Eqn63", "PFLASH2W(1).RHOL1", "SSENSOR(1).RHOL1"},
      {58, "EQ_Eqn64", "PFLASH2W(1).RHOL2", "SSENSOR(1).RHOL2"},
      {59, "EQ_Eqn65", "PFLASH2W(1).MWV", "SSENSOR(1).MWV"},
      {60, "EQ_Eqn66", "PFLASH2W(1).MWL1", "SSENSOR(1).MWL1"},
      {61, "EQ_Eqn67", "PFLASH2W(1).MWL2", "SSENSOR(1).MWL2"},
      {62, "EQ_Eqn68", "PFLASH3(1).T", "SSENSOR(1).TFLASH"},
      {63, "EQ_Eqn69", "PFLASH3(1).P", "P"},
      {64, "EQ_Eqn70", "PFLASH3(1).Z(\"A\")", "ZN(\"A\")"},
      {65, "EQ_Eqn71", "PFLASH3(1).X1(\"A\")", "SSENSOR(1).X1(\"A\")"},
      {66, "EQ_Eqn72", "PFLASH3(1).X2(\"A\")", "SSENSOR(1).X2(\"A\")"},
      {67, "EQ_Eqn73", "PFLASH3(1).Y(\"A\")", "SSENSOR(1).Y(\"A\")"},
      {68, "EQ_Eqn74", "PFLASH3(1).VF", "SSENSOR(1).VF"},
      {69, "EQ_Eqn75", "PFLASH3(1).LF1", "SSENSOR(1).LF1"},
      {70, "EQ_Eqn76", "PFLASH3(1).LF2", "SSENSOR(1).LF2"},
      {71, "EQ_Eqn77", "PFLASH3(1).H", "H"},
      {72, "EQ_Eqn78", "PFLASH3(1).HL1", "SSENSOR(1).HL1"},
      {73, "EQ_Eqn79", "PFLASH3(1).HL2", "SSENSOR(1).HL2"},
      {74, "EQ_Eqn80", "PFLASH3(1).HV", "SSENSOR(1).HV"},
      {75, "EQ_Eqn81", "PFLASH3(1).RHOV", "SSENSOR(1).RHOV"},
      {76, "EQ_Eqn82", "PFLASH3(1).RHOL1", "SSENSOR(1).RHOL1"},
      {77, "EQ_Eqn83", "PFLASH3(1).RHOL2", "SSENSOR(1).RHOL2"},
      {78, "EQ_Eqn84", "PFLASH3(1).MWV", "SSENSOR(1).MWV"},
      {79, "EQ_Eqn85", "PFLASH3(1).MWL1", "SSENSOR(1).MWL1"},
      {80, "EQ_Eqn86", "PFLASH3(1).MWL2", "SSENSOR(1).MWL2"},
};

// Expected shape of one phase set's connections: the sub-model array it creates, the first and
// last equation names, and a row count of scalars plus perComponent times the number of
// components.
struct PhaseSet {
  const char* phases;
  // Sub-model array name, matched against Row::subModel as a prefix followed by "(".
  const char* array;
  const char* first;
  const char* last;
  // Rows with no component index; for Vapor-Only these are the five of EQ_Eqn9 to EQ_Eqn14 other
  // than EQ_Eqn11.
  int scalars;
  // Rows repeated once per component; Vapor-Liquid-FreeWater has four (Z, X1, X2, Y), so three
  // components give 15 + 4 * 3 = 27 rows.
  int perComponent;
};
// The first and last names of each entry bracket a contiguous block of kRows, and the blocks
// follow one another without gaps from EQ_Eqn9 to EQ_Eqn86.
const std::vector<PhaseSet> kPhaseSets = {
    {"Vapor-Only", "PVAP", "EQ_Eqn9", "EQ_Eqn14", 5, 1},
    {"Liquid-Only", "PLIQ", "EQ_Eqn15", "EQ_Eqn20", 5, 1},
    {"Liquid-FreeWater", "PLIQW", "EQ_Eqn21", "EQ_Eqn34", 11, 3},
    {"Vapor-Liquid", "PFLASH2", "EQ_Eqn35", "EQ_Eqn48", 11, 3},
    {"Vapor-Liquid-FreeWater", "PFLASH2W", "EQ_Eqn49", "EQ_Eqn67", 15, 4},
    {"Vapor-Liquid-Liquid", "PFLASH3", "EQ_Eqn68", "EQ_Eqn86", 15, 4},
};

// Equation number from its name by dropping the six characters of "EQ_Eqn", so "EQ_Eqn37" gives
// 37; std::stoi throws if the rest does not begin with digits.
int Number(const std::string& name) { return std::stoi(name.substr(6)); }

TEST(SensorConnections, CountsForEachPhaseSet) {
  // The empty list checks that only the scalar rows remain when the sensor has no components.
  const std::vector<std::vector<std::string>> kComponents = {{}, {"A"}, {"A", "B", "C"}};
  for (const PhaseSet& p : kPhaseSets) {
    for (const std::vector<std::string>& components : kComponents) {
      const int n = static_cast<int>(components.size());
      SCOPED_TRACE(std::string(p.phases) + ", n = " + std::to_string(n));
      SensorRun run(Given({{"VALIDPHASES", p.phases}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}}, components));
      ASSERT_NE(run.sensor, nullptr);
      const auto links = run.inGroups(3, 80);
      // For example Liquid-FreeWater with three components expects 11 + 3 * 3 = 20 connections,
      // and with none expects 11.
      ASSERT_EQ(static_cast<int>(links.size()), p.scalars + p.perComponent * n);
      // front() and back() run only after the size assertion, and scalars is never 0, so the
      // vector is not empty here.
      EXPECT_EQ(links.front()->name, p.first);
      EXPECT_EQ(links.back()->name, p.last);
      for (const host::Report::Equation* e : links) {
        EXPECT_GE(Number(e->name), Number(p.first)) << e->name;
        EXPECT_LE(Number(e->name), Number(p.last)) << e->name;
        // Three tokens: the operator and the two variables it joins.
        EXPECT_EQ(e->tokens.size(), 3u) << e->name;
      }
      int nonZeros = 0;
      for (const auto& [group, count] : run.nonZerosByGroup())
        if (group >= 3 && group <= 80) nonZeros += count;
      // Each connection names two variables, so groups 3 to 80 together must hold exactly two
      // non-zeros per equation.
      EXPECT_EQ(nonZeros, 2 * static_cast<int>(links.size()));
      EXPECT_EQ(host::PassProblems(run.session), std::vector<std::string>{});
    }
  }
  // No sub-model: no connection.
  for (const auto& [phases, calc] : std::vector<std::pair<const char*, const char*>>{
           {"Solid-Only", "Yes"}, {"Vapor-Liquid", "No"}, {"Vapor-Liquid-Liquid", "No"}}) {
    SCOPED_TRACE(std::string(phases) + ", " + calc);
    // Solid-Only has no sub-model in the table even with phase properties on, and CALCPHASEPROPS
    // No suppresses the sub-model for phase sets that otherwise have one.
    SensorRun run(Given({{"VALIDPHASES", phases}, {"SSENSOR(1).CALCPHASEPROPS", calc}}));
    ASSERT_NE(run.sensor, nullptr);
    EXPECT_TRUE(run.inGroups(3, 80).empty());
  }
}

// Each phase set's rows, in order, each in its own group: the sub-model's
// member minus the sensor's.
TEST(SensorConnections, EveryRowWrittenOut) {
  for (const PhaseSet& p : kPhaseSets) {
    SCOPED_TRACE(p.phases);
    // A single component makes each per-component row appear once, so the report can be compared
    // with the kRows slice one for one.
    SensorRun run(Given({{"VALIDPHASES", p.phases}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}}, {"A"}));
    ASSERT_NE(run.sensor, nullptr);
    std::vector<const Row*> expected;
    for (const Row& r : kRows)
      if (std::string(r.subModel).rfind(std::string(p.array) + "(", 0) == 0) expected.push_back(&r);
    const auto links = run.inGroups(3, 80);
    // For example Vapor-Liquid-Liquid expects the 19 rows EQ_Eqn68 to EQ_Eqn86.
    ASSERT_EQ(links.size(), expected.size());
    for (size_t k = 0; k < links.size(); ++k) {
      const Row& r = *expected[k];
      EXPECT_EQ(links[k]->name, r.name);
      EXPECT_EQ(links[k]->localGroup, r.group) << r.name;
      // The report's group is absolute: the sensor's m_groupBase plus the local group from the
      // row.
      EXPECT_EQ(links[k]->group, run.sensor->m_groupBase + r.group) << r.name;
      // Expected tokens: op:20, the sub-model member qualified by SSENSOR(1)., then the sensor
      // operand as the row spells it.
      EXPECT_EQ(links[k]->tokens, (std::vector<std::string>{"op:20", std::string("var:SSENSOR(1).") + r.subModel,
                                                            std::string("var:") + r.sensor}))
          << r.name;
    }
  }
}

// The composition connections run over the sub-model's components that the
// sensor has, in the sub-model's order.
TEST(SensorConnections, TheComponentsBothLists) {
  struct Case {
    std::vector<std::string> subModel;
    std::vector<std::string> compositions;
  };
  // The first and last cases drop D, which the expected lists treat as absent from the sensor; the
  // second keeps C before A, following the sub-model's order rather than the sensor's.
  const std::vector<Case> kCases = {
      {{"B", "C", "D"}, {"B", "C"}},
      {{"C", "A"}, {"C", "A"}},
      {{"D"}, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.subModel));
    SensorRun run(Given({{"VALIDPHASES", "Vapor-Only"}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}}));
    ASSERT_NE(run.sensor, nullptr);
    // The sub-model's components are set only after the run exists, and redrive rebuilds the
    // equations so the new list takes effect.
    ASSERT_TRUE(run.session.SetComponents("SSENSOR(1).PVAP(1)", c.subModel));
    run.redrive();
    std::vector<std::string> compositions;
    // Group 5 holds EQ_Eqn11, the only per-component connection of the Vapor-Only sub-model.
    for (const host::Report::Equation* e : run.inGroups(5, 5)) {
      const std::string c0 = e->tokens.at(1);
      // Takes the third character from the end of the sub-model token, the component between the
      // quotes: for ...PVAP(1).Y("B") it yields B, which holds only for one-character names.
      compositions.push_back(c0.substr(c0.size() - 3, 1));
      // The sensor side must be the stream's ZN for the same component.
      EXPECT_EQ(e->tokens.at(2), "var:ZN(\"" + compositions.back() + "\")");
    }
    EXPECT_EQ(compositions, c.compositions);
    // Five scalar connections plus one per kept component: {"B", "C", "D"} gives 5 + 2 = 7, and
    // {"D"} gives 5.
    EXPECT_EQ(run.inGroups(3, 80).size(), 5 + c.compositions.size());
    EXPECT_EQ(host::PassProblems(run.session), std::vector<std::string>{});
  }
}

// A sensor component that the stream's ZN lacks: its connection reads the
// element made on demand, which the host reports.
TEST(SensorConnections, AComponentTheStreamLacks) {
  // The stream is given only A and B, so its ZN has no element for D.
  SensorRun run(Given({{"VALIDPHASES", "Vapor-Liquid"}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}}, {"A", "B"}));
  ASSERT_NE(run.sensor, nullptr);
  // Adding D to the sensor alone makes the sensor's connections reach a ZN element the stream
  // never declared.
  ASSERT_TRUE(run.session.SetComponents("SSENSOR(1)", {"A", "B", "D"}));
  run.redrive();
  const std::vector<std::string>& warnings = run.session.recorder().warnings;
  // The warning text must match one recorded warning whole; on failure the full list is printed.
  EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                      "SHOLDER: array ZN has element (\"D\") outside its index sets"),
            warnings.end())
      << testing::PrintToString(warnings);
  // run.all gives every instance of EQ_Eqn37, one per sensor component, and the third is D because
  // the sensor's list runs A, B, D.
  const std::vector<const host::Report::Equation*> feed = run.all("EQ_Eqn37");
  ASSERT_EQ(feed.size(), 3u);
  EXPECT_EQ(feed[2]->tokens,
            (std::vector<std::string>{"op:20", "var:SSENSOR(1).PFLASH2(1).Z(\"D\")", "var:ZN(\"D\")"}));
  // The warning alone must not leave any pass problem.
  EXPECT_EQ(host::PassProblems(run.session), std::vector<std::string>{});
}

}  // namespace
