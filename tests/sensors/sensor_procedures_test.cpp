// The sensor's requested properties: the property calls of groups 83 to 90,
// the cumulative flows of group 91 under their run-time condition, the
// polymer links of group 92, and every combination of options driven through
// both passes and evaluated.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/checks.h"
#include "tests/flash/flash2w_support.h"
#include "tests/procedures/test_calls.h"
#include "tests/sensors/sensor_equation_rows.h"
#include "tests/sensors/sensor_support.h"

namespace {

using sensortest::Given;
using sensortest::SensorRun;
using Names = std::vector<std::string>;
using Tokens = std::vector<std::string>;

// Returns the bare path, as DisplayPath prints it; the token checks below add the "var:" or "der:"
// prefix themselves.
std::string Own(const std::string& member) { return "SSENSOR(1)." + member; }

// A call as a row: label, group within the sensor, class, library and id;
// its arguments are its line of the sensor's call table.
struct Call {
  std::string label;
  // The group number within the sensor; ExpectCalls adds the sensor's m_groupBase to it.
  int group;
  std::string cls, library;
  int callId;
};
// Compares the report's calls with `expected` position by position, so the expected list must
// follow the order in which the sensor makes its calls. It then checks every call's arguments
// against CallLines.
void ExpectCalls(const SensorRun& run, const std::vector<Call>& expected) {
  // ASSERT stops here, before the loop indexes past the end, when the counts differ.
  ASSERT_EQ(run.report.procedureCalls.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    const host::Report::ProcedureCall& call = run.report.procedureCalls[k];
    SCOPED_TRACE(expected[k].label);
    EXPECT_EQ(call.label, expected[k].label);
    EXPECT_EQ(call.group, run.sensor->m_groupBase + expected[k].group);
    EXPECT_EQ(call.cls, expected[k].cls);
    EXPECT_EQ(call.library, expected[k].library);
    EXPECT_EQ(call.callId, expected[k].callId);
    EXPECT_EQ(call.mode, 0);
    EXPECT_EQ(call.flag, 0);
    // Each property call stands as one equation, unlike the twelve of the true-composition call.
    EXPECT_EQ(call.equations.size(), 1u);
  }
  std::set<int> seen;
  sensortest::ExpectItsCallsAsTheirLines(run, {"A", "B", "C"}, seen);
  // seen holds distinct ids, so this requires as many distinct matched ids as there are expected
  // calls.
  EXPECT_EQ(seen.size(), expected.size());
}

TEST(SensorProperties, TheCallsOfTheRequestedNames) {
  // The four single-name properties share EQProc_PPROPZ and the gpp library; they differ only in
  // label, group and id.
  auto ppropz = [](const char* label, int group, int id) { return Call{label, group, "EQProc_PPROPZ", "gpp", id}; };
  const Call d86 = {"EQ_Eqn116", 88, "EQProc_PPROPZPCT", "gpp", 90789048};
  const Call d1160 = {"EQ_Eqn117", 89, "EQProc_PPROPZPPCT", "gpp", 90789928};
  const Call ph = {"EQ_Eqn118", 90, "EQProc_PPH", "gpp", 90790768};
  // Low Heating Values asks for two calls, gross and net. Both sit in group 87, each with its own
  // id.
  const Call gross = ppropz("EQ_Eqn114", 87, 90787752);
  const Call net = ppropz("EQ_Eqn115", 87, 90788264);
  struct Case {
    std::string list;
    std::vector<Call> calls;
  };
  // Each expected list follows one fixed order, Specific Gravity first and pH last, whatever order
  // the list was given in.
  const std::vector<Case> kCases = {
      {"", {}},
      {"Specific Gravity (60/60 F),Watson UOP K-factor,Cetane Number,Reid Vapor Pressure,Low Heating Values,"
       "ASTM D86 Temperature,ASTM D1160 Temperature,pH",
       {ppropz("EQ_Eqn110", 83, 90783960), ppropz("EQ_Eqn111", 84, 90784648), ppropz("EQ_Eqn112", 85, 90785352),
        ppropz("EQ_Eqn113", 86, 90787064), gross, net, d86, d1160, ph}},
      // The order of the list does not matter, its case neither.
      {"pH,ASTM D86 Temperature", {d86, ph}},
      {"Low Heating Values", {gross, net}},
      {"ph", {ph}},
      {"astm d1160 temperature", {d1160}},
      // Without the blank before the F the name asks for nothing.
      {"Specific Gravity (60/60F),Octane", {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.list);
    SensorRun run(Given({{"SSENSOR(1).PROPERTYLIST", c.list}}));
    ASSERT_NE(run.sensor, nullptr);
    ExpectCalls(run, c.calls);
    EXPECT_EQ(run.inGroups(83, 90).size(), c.calls.size());
    // Even names that ask for nothing, as in the last case, leave no problem in either pass.
    EXPECT_EQ(host::PassProblems(run.session), Names{});
  }
}

// Every call the sensor makes, over no, one and three components, with every
// phase set, with and without phase properties and polymer, has the
// arguments of its line; every equation of its own and its condition are
// instances of their rows, from the same drives. Every line and every row is
// met.
TEST(SensorCalls, EveryCallsArgumentsInEachOption) {
  const char* const kPhases[] = {"Vapor-Only",   "Liquid-Only",           "Liquid-FreeWater",   "Vapor-Liquid",
                                 "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid", "Solid-Only"};
  const char* const kPropertyPhases[] = {"Total", "Vapor", "Liquid", "1st liquid", "2nd liquid"};
  const char* const kEveryName =
      "True Composition,Specific Gravity (60/60 F),Watson UOP K-factor,Cetane Number,Reid Vapor Pressure,"
      "Low Heating Values,ASTM D86 Temperature,ASTM D1160 Temperature,pH,Cumulative flows";
  std::set<int> seen;
  sensortest::RowsMet met;
  // Instead of multiplying the runs by five, the property phase advances by one per run. The 3 × 7
  // × 2 × 2 = 84 runs take each of the five phases 16 or 17 times.
  size_t propertyPhase = 0;
  for (int n : {0, 1, 3})
    for (const char* phases : kPhases)
      for (const char* calc : {"No", "Yes"})
        for (const bool polymer : {false, true}) {
          const sensortest::Options options = {phases, calc, kPropertyPhases[propertyPhase++ % 5], kEveryName, polymer};
          const std::vector<std::string> components = flashtest::Components(n);
          SCOPED_TRACE(std::to_string(n) + " components, " + sensortest::Describe(options));
          SensorRun run(sensortest::InputsOf(options, components));
          ASSERT_NE(run.sensor, nullptr);
          std::set<int> made;
          sensortest::ExpectItsCallsAsTheirLines(run, components, made);
          // Every name asks for its calls whatever the other options.
          EXPECT_EQ(made.size(), sensortest::CallLines().size());
          seen.insert(made.begin(), made.end());
          // Records in `met` the equation and condition rows this run matched, for the checks
          // after the loops.
          sensortest::ExpectItsEquationsAsTheirRows(run, options, components, met);
        }
  // Across all 84 runs, every call line, equation row and condition row must have been met at
  // least once.
  EXPECT_EQ(flashtest::NotMet(sensortest::CallLines(), seen), std::vector<int>{});
  EXPECT_EQ(testsupport::RowsNotMet(sensortest::EquationRows(), met.equations), std::vector<std::string>{});
  EXPECT_EQ(testsupport::RowsNotMet(sensortest::ConditionRows(), met.conditions), std::vector<std::string>{});
}

// n + 1, n + 2, n + 3 non-zeros for the three kinds of property call and the
// pH call.
TEST(SensorProperties, NonZerosOfEachKind) {
  struct Case {
    const char* list;
    // long long, the type callNonZeros returns.
    long long nonZeros;
  };
  // Each count matches its line in CallLines over three components. D86 has three ZPROPS,
  // PROPLVOLPCDIST and D86T, so 3 + 2. D1160 adds PROPPRESSURE, so 3 + 3. pH has T, P, three
  // ZPROPS and PH, so 6. Low Heating Values makes two calls of 3 + 1 each. Cumulative flows makes
  // only the SOLMODE call, with its one output.
  const std::vector<Case> kCases = {
      {"Cetane Number", 3 + 1}, {"ASTM D86 Temperature", 3 + 2}, {"ASTM D1160 Temperature", 3 + 3},
      {"pH", 3 + 3},           {"Low Heating Values", 2 * (3 + 1)}, {"Cumulative flows", 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.list);
    SensorRun run(Given({{"SSENSOR(1).PROPERTYLIST", c.list}}));
    EXPECT_EQ(run.callNonZeros(), c.nonZeros);
  }
}

// Group 91 over {A}: what the counting pass records, in order.
TEST(SensorCumulativeFlows, TheCountingPass) {
  SensorRun run(Given({{"SSENSOR(1).PROPERTYLIST", "Cumulative flows"}}, {"A"}));
  ASSERT_NE(run.sensor, nullptr);
  Names recorded;
  bool inGroup = false;
  for (const zrk::CountRecord& c : run.session.recorder().counts) {
    // Records of the holder and of other containers are skipped.
    if (c.container != run.sensor) continue;
    // A GroupLimits record opens a group, and the records up to the next one belong to it; inGroup
    // keeps only those opened for group 91.
    if (c.op == zrk::CountOp::GroupLimits) {
      inGroup = c.value == run.sensor->m_groupBase + 91;
      // The expected list shows the group opened again before each equation, so each "group" marks
      // where one begins.
      if (inGroup) recorded.push_back("group");
    } else if (inGroup && c.op == zrk::CountOp::NonZero) {
      recorded.push_back(zrk::DisplayPath(c.operand));
    } else if (inGroup && c.op == zrk::CountOp::Conditional) {
      recorded.push_back("conditional");
    }
  }
  const std::string fccum = Own("FCCUM(\"A\")"), fmccum = Own("FMCCUM(\"A\")"), fvcum = Own("FVCUM");
  // DisplayPath writes a derivative operand with a leading "$".
  const std::string der = "$";
  // First comes the SOLMODE call, which records no operand here because callNonZeros counts call
  // non-zeros apart. Next is the at-rest branch, then the in-time branch, whose 3600 constant adds
  // no non-zero. Last come FCUM and FMCUM, each summing the single component's cumulative flow.
  EXPECT_EQ(recorded,
            (Names{"group",                                                          // the call
                   "group", der + fccum, fccum, "group", der + fmccum, fmccum,       // at rest
                   "group", der + fvcum, fvcum, "conditional",                       //
                   "group", der + fccum, Own("TIMESCALER"), "F", "ZN(\"A\")",         // in time
                   "group", der + fmccum, Own("TIMESCALER"), "F", "ZN(\"A\")", "MWC(\"A\")",  //
                   "group", der + fvcum, Own("TIMESCALER"), "FV", "conditional",      //
                   "group", Own("FCUM"), fccum, "group", Own("FMCUM"), fmccum}));
}

TEST(SensorCumulativeFlows, TheExpressionPass) {
  for (const std::vector<std::string>& components : {std::vector<std::string>{}, {"A", "B", "C"}}) {
    const int n = static_cast<int>(components.size());
    SCOPED_TRACE(n);
    SensorRun run(Given({{"SSENSOR(1).PROPERTYLIST", "Cumulative flows"}}, components));
    ASSERT_NE(run.sensor, nullptr);
    const auto group = run.inGroups(91, 91);
    Names names;
    std::vector<int> indices;
    for (const host::Report::Equation* e : group) {
      names.push_back(e->name);
      // Consecutive repeats are dropped while collecting; sort and unique below make the list
      // fully distinct.
      if (indices.empty() || indices.back() != e->index) indices.push_back(e->index);
    }
    // The only bracketed name in the group.
    Names expected = {"EQ_Eqn119[1]"};
    for (const char* name : {"EQ_Eqn120", "EQ_Eqn121"}) expected.insert(expected.end(), n, name);
    expected.push_back("EQ_Eqn122");
    for (const char* name : {"EQ_Eqn123", "EQ_Eqn124"}) expected.insert(expected.end(), n, name);
    // 4n + 5 equations in all: 17 for three components, 5 for none.
    expected.insert(expected.end(), {"EQ_Eqn125", "EQ_Eqn126", "EQ_Eqn127"});
    EXPECT_EQ(names, expected);
    // The branches share their numbers: 2n + 4 in all.
    std::vector<int> distinct = indices;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // The at-rest equations 120 to 122 and the in-time equations 123 to 125 share indices, 2n + 1
    // per branch, plus 119, 126 and 127. That gives 10 for three components and 4 for none.
    EXPECT_EQ(static_cast<int>(distinct.size()), 2 * n + 4);
    ASSERT_EQ(run.report.conditions.size(), 1u);
    const host::Report::Condition& condition = run.report.conditions[0];
    EXPECT_EQ(condition.name, "EQ_If22");
    EXPECT_EQ(condition.depth, 1);
    EXPECT_EQ(condition.tokens,
              (Tokens{"op:10", "op:39", "op:19", "real:-1.0", "var:" + Own("SOLMODE"), "real:1e-05"}));
    ASSERT_EQ(run.report.procedureCalls.size(), 1u);
    EXPECT_EQ(run.report.procedureCalls[0].cls, "EQProc_PSOLMODE");
    // Unlike the property calls, which use gpp, this call comes from the quorvel library.
    EXPECT_EQ(run.report.procedureCalls[0].library, "quorvel");
    EXPECT_EQ(run.report.procedureCalls[0].callId, 90791376);
    EXPECT_EQ(run.report.procedureCalls[0].group, run.sensor->m_groupBase + 91);
    std::set<int> seen;
    sensortest::ExpectItsCallsAsTheirLines(run, components, seen);
    EXPECT_EQ(seen, std::set<int>{90791376});
    EXPECT_EQ(host::PassProblems(run.session), Names{});
    if (n == 0) {
      const host::Report::Equation* eqn126 = run.equation("EQ_Eqn126");
      ASSERT_NE(eqn126, nullptr);
      EXPECT_EQ(eqn126->tokens, (Tokens{"op:20", "var:" + Own("FCUM"), "op:44", "op:0"}));
      // Eqn120, Eqn123 and Eqn124 occur once per component, so none exist to check when n is 0.
      continue;
    }
    const host::Report::Equation* eqn123 = run.equation("EQ_Eqn123");
    ASSERT_NE(eqn123, nullptr);
    // Component A's instance: the derivative of FCCUM, the constant 3600 with TIMESCALER, and the
    // stream's F and ZN of A.
    EXPECT_EQ(eqn123->tokens, (Tokens{"op:20", "op:21", "der:" + Own("FCCUM(\"A\")"), "op:22", "int:3600",
                                      "var:" + Own("TIMESCALER"), "op:21", "var:F", "var:ZN(\"A\")"}));
    const host::Report::Equation* eqn124 = run.equation("EQ_Eqn124");
    ASSERT_NE(eqn124, nullptr);
    EXPECT_EQ(eqn124->tokens,
              (Tokens{"op:20", "op:21", "der:" + Own("FMCCUM(\"A\")"), "op:22", "int:3600", "var:" + Own("TIMESCALER"),
                      "op:21", "op:21", "var:F", "var:ZN(\"A\")", "var:MWC(\"A\")"}));
    const host::Report::Equation* eqn120 = run.equation("EQ_Eqn120");
    ASSERT_NE(eqn120, nullptr);
    EXPECT_EQ(eqn120->tokens, (Tokens{"op:19", "der:" + Own("FCCUM(\"A\")"), "var:" + Own("FCCUM(\"A\")")}));
  }
}

// The tests that evaluate numbers share this fixture, derived from testcalls::InProcessLibraries.
class SensorNumbers : public testcalls::InProcessLibraries {};

// |SOLMODE - 1| < 1e-05 holds the flows at rest.
TEST_F(SensorNumbers, TheConditionAtTheSolutionMode) {
  // 1.000005 lies 5e-06 from 1, within 1e-05. 1.00002 and 0.99998 lie 2e-05 away on either side.
  // 1.0 lies exactly on it.
  for (const auto& [mode, atRest] : std::vector<std::pair<double, bool>>{{1.000005, true}, {1.00002, false},
                                                                        {0.99998, false}, {1.0, true}}) {
    SCOPED_TRACE(mode);
    SensorRun run(Given({{"SSENSOR(1).PROPERTYLIST", "Cumulative flows"}}, {"A"}));
    ASSERT_NE(run.sensor, nullptr);
    flashtest::Value(run.session, "SSENSOR(1).SOLMODE", mode);
    // The report is made after SOLMODE is set, so each equation's active flag follows the new
    // value.
    const host::Report report = host::MakeReport(run.session, true);
    int seen = 0;
    for (const host::Report::Equation& e : report.equations) {
      // EQ_Eqn120 and EQ_Eqn122 belong to the at-rest branch, EQ_Eqn123 and EQ_Eqn125 to the
      // in-time branch; exactly one branch is active.
      if (e.name == "EQ_Eqn120" || e.name == "EQ_Eqn122") {
        EXPECT_EQ(e.active, atRest) << e.name;
        ++seen;
      }
      if (e.name == "EQ_Eqn123" || e.name == "EQ_Eqn125") {
        EXPECT_EQ(e.active, !atRest) << e.name;
        ++seen;
      }
    }
    // With the single component A, each of these four names occurs once.
    EXPECT_EQ(seen, 4);
  }
}

TEST(SensorPolymer, TheBlockOfEachPhaseSet) {
  struct Case {
    const char* phases;
    const char* calc;
    // The sub-model array the links reach. Vapor-Only has PVAP yet links nothing; Solid-Only and
    // "No" have none.
    const char* array;
    Names names;
  };
  const std::vector<Case> kCases = {
      {"Liquid-Only", "Yes", "PLIQ", {"EQ_Eqn128", "EQ_Eqn129", "EQ_Eqn130"}},
      {"Liquid-FreeWater", "Yes", "PLIQW", {"EQ_Eqn131", "EQ_Eqn132", "EQ_Eqn133"}},
      {"Vapor-Liquid", "Yes", "PFLASH2", {"EQ_Eqn134", "EQ_Eqn135", "EQ_Eqn136"}},
      {"Vapor-Liquid-FreeWater", "yes", "PFLASH2W", {"EQ_Eqn137", "EQ_Eqn138", "EQ_Eqn139"}},
      {"Vapor-Liquid-Liquid", "Yes", "PFLASH3", {"EQ_Eqn140", "EQ_Eqn141", "EQ_Eqn142"}},
      {"Vapor-Only", "Yes", "PVAP", {}},
      {"Solid-Only", "Yes", "", {}},
      {"Vapor-Liquid", "No", "", {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.phases) + ", " + c.calc);
    // One segment: each name once.
    SensorRun run(Given({{"VALIDPHASES", c.phases},
                         {"CARRIESPOLYMER", "Yes"},
                         {"SEGMENTS", "S1"},
                         {"SSENSOR(1).CALCPHASEPROPS", c.calc}}));
    ASSERT_NE(run.sensor, nullptr);
    const auto group = run.inGroups(92, 92);
    Names names;
    for (const host::Report::Equation* e : group) names.push_back(e->name);
    EXPECT_EQ(names, c.names);
    if (c.names.empty()) continue;
    const std::string sub = std::string(c.array) + "(1).";
    // Each of the three links pairs a sub-model member under sub, such as PLIQ(1)., with the
    // sensor's member of the same name.
    EXPECT_EQ(group[0]->tokens, (Tokens{"op:20", "var:" + Own(sub + "ZMOMC"), "var:" + Own("ZMOMC")}));
    EXPECT_EQ(group[1]->tokens,
              (Tokens{"op:20", "var:" + Own(sub + "SFLOWC(\"S1\")"), "var:" + Own("SFLOWC(\"S1\")")}));
    EXPECT_EQ(group[2]->tokens, (Tokens{"op:20", "var:" + Own(sub + "SMOMC"), "var:" + Own("SMOMC")}));
    EXPECT_EQ(host::PassProblems(run.session), Names{});
  }
  // A stream without polymer.
  SensorRun plain(Given({{"VALIDPHASES", "Liquid-Only"}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}}));
  // Without CARRIESPOLYMER there are no links, though Liquid-Only with phase properties gives
  // three when polymer is carried.
  EXPECT_TRUE(plain.inGroups(92, 92).empty());
}

// The segment flows run over the sub-model's segments that the sensor has.
TEST(SensorPolymer, TheSegmentsOfBoth) {
  // The holder carries segments A and B, the sub-model B and C; only B is in both.
  SensorRun run(Given({{"VALIDPHASES", "Liquid-Only"},
                       {"CARRIESPOLYMER", "Yes"},
                       {"SEGMENTS", "A,B"},
                       {"SSENSOR(1).CALCPHASEPROPS", "Yes"},
                       {"SSENSOR(1).PLIQ(1).SEGMENTS", "B,C"}}));
  ASSERT_NE(run.sensor, nullptr);
  const auto flows = run.inGroups(92, 92);
  // ZMOMC, one segment flow for B, and SMOMC.
  ASSERT_EQ(flows.size(), 3u);
  EXPECT_EQ(flows[1]->name, "EQ_Eqn129");
  EXPECT_EQ(flows[1]->tokens,
            (Tokens{"op:20", "var:" + Own("PLIQ(1).SFLOWC(\"B\")"), "var:" + Own("SFLOWC(\"B\")")}));
}

// Every combination of the options, in both passes, evaluated through the
// test procedure library.
TEST_F(SensorNumbers, EveryCombinationAgreesAndEvaluates) {
  const char* const kPhases[] = {"Vapor-Only",   "Liquid-Only",           "Liquid-FreeWater",   "Vapor-Liquid",
                                 "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid", "Solid-Only"};
  const char* const kLists[] = {
      "",
      "True Composition,Cumulative flows",
      "Specific Gravity (60/60 F),Watson UOP K-factor,Cetane Number,Reid Vapor Pressure,Low Heating Values,ASTM D86 "
      "Temperature,ASTM D1160 Temperature,pH,True Composition,Cumulative flows",
  };
  // 7 × 2 × 5 × 3 × 2 × 2 = 840 runs.
  for (const char* phases : kPhases)
    for (const char* calc : {"No", "Yes"})
      for (const char* phase : {"Total", "Vapor", "Liquid", "1st liquid", "2nd liquid"})
        for (const char* list : kLists)
          for (const char* polymer : {"No", "Yes"})
            for (const std::vector<std::string>& components : {std::vector<std::string>{}, {"A", "B", "C"}}) {
              // The description goes into each failure message, since no SCOPED_TRACE is set
              // inside these loops.
              const std::string what = std::string(phases) + ", " + calc + ", " + phase + ", [" + list + "], " +
                                       polymer + ", n = " + std::to_string(components.size());
              SensorRun run(Given({{"VALIDPHASES", phases},
                                   {"CARRIESPOLYMER", polymer},
                                   {"SEGMENTS", "S1,S2"},
                                   {"SSENSOR(1).CALCPHASEPROPS", calc},
                                   {"SSENSOR(1).PROPPHASE", phase},
                                   {"SSENSOR(1).PROPERTYLIST", list}},
                                  components));
              // A missing sensor is recorded and the loop moves on, so one failing combination
              // does not stop the rest as ASSERT would.
              if (run.sensor == nullptr) {
                ADD_FAILURE() << what;
                continue;
              }
              // Every pass problem, then every numeric problem, becomes its own failure naming the
              // combination.
              for (const std::string& problem : host::PassProblems(run.session))
                ADD_FAILURE() << what << ": " << problem;
              for (const std::string& problem : host::NumericProblems(run.session))
                ADD_FAILURE() << what << ": " << problem;
            }
}

}  // namespace
