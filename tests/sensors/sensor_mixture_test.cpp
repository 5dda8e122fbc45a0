// The sensor's mixture properties (group 81) and its true composition (group
// 82): the block each phase set gives, tokens, non-zeros and values, and the
// call of the true-composition procedure with the flows it gives.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/flash/flash2w_support.h"
#include "tests/sensors/sensor_support.h"

namespace {

using sensortest::Given;
using sensortest::SensorRun;
using Names = std::vector<std::string>;
using Tokens = std::vector<std::string>;

// Builds the token text of one of the sensor's own members; members of the holder, such as ZN, MWC
// or F, appear in tokens without the SSENSOR(1) prefix.
std::string Own(const std::string& member) { return "var:SSENSOR(1)." + member; }

TEST(SensorMixture, TheBlockOfEachPhaseSet) {
  struct Case {
    const char* phases;
    const char* calc;
    Names names;
    // Each term counts the variable operands of one equation, repeats included: Eqn87 has MW plus
    // an MWC and a ZN for each of A, B and C, so 7; Eqn88 has RHO, LF1, RHOL1, LF1 and RHOL2, so
    // 5; the last equation has RHOM, RHO and MW, so 3.
    int nonZeros;  // over {A, B, C}
  };
  // The single-phase sets give only EQ_Eqn100. A lower-case "yes" still asks for the block. "No"
  // leaves group 81 with no equations and no non-zeros.
  const std::vector<Case> kCases = {
      {"Liquid-FreeWater", "Yes", {"EQ_Eqn87", "EQ_Eqn88", "EQ_Eqn89", "EQ_Eqn90", "EQ_Eqn100"}, 7 + 5 + 3 + 3 + 3},
      {"Vapor-Liquid", "Yes", {"EQ_Eqn91", "EQ_Eqn92", "EQ_Eqn93", "EQ_Eqn94", "EQ_Eqn100"}, 7 + 5 + 3 + 3 + 3},
      {"Vapor-Liquid-Liquid", "Yes", {"EQ_Eqn95", "EQ_Eqn96", "EQ_Eqn97", "EQ_Eqn98", "EQ_Eqn99", "EQ_Eqn100"},
       7 + 8 + 3 + 3 + 3 + 3},
      {"Vapor-Liquid-FreeWater", "yes", {"EQ_Eqn95", "EQ_Eqn96", "EQ_Eqn97", "EQ_Eqn98", "EQ_Eqn99", "EQ_Eqn100"},
       7 + 8 + 3 + 3 + 3 + 3},
      {"Vapor-Only", "Yes", {"EQ_Eqn100"}, 3},
      {"Liquid-Only", "Yes", {"EQ_Eqn100"}, 3},
      {"Solid-Only", "Yes", {"EQ_Eqn100"}, 3},
      {"Vapor-Liquid", "No", {}, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.phases) + ", " + c.calc);
    SensorRun run(Given({{"VALIDPHASES", c.phases}, {"SSENSOR(1).CALCPHASEPROPS", c.calc}}));
    ASSERT_NE(run.sensor, nullptr);
    // namesInGroups folds runs of equal names, so the plain count below also shows that each name
    // stands for a single equation, not one per component.
    EXPECT_EQ(run.namesInGroups(81, 81), c.names);
    EXPECT_EQ(run.inGroups(81, 81).size(), c.names.size());
    const std::map<int, int> nonZeros = run.nonZerosByGroup();
    // nonZerosByGroup has no key for a group the counting pass never opened, as with "No"; count()
    // guards at(), which would throw.
    EXPECT_EQ(nonZeros.count(81) ? nonZeros.at(81) : 0, c.nonZeros);
    if (!c.names.empty()) {
      // The closing equation, relating RHOM, RHO and MW, is the same in every phase set that has a
      // block.
      EXPECT_EQ(run.inGroups(81, 81).back()->tokens,
                (Tokens{"op:20", Own("RHOM"), "op:21", Own("RHO"), Own("MW")}));
    }
  }
}

TEST(SensorMixture, Tokens) {
  SensorRun free(Given({{"VALIDPHASES", "Liquid-FreeWater"}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}}));
  const host::Report::Equation* eqn88 = free.equation("EQ_Eqn88");
  ASSERT_NE(eqn88, nullptr);
  EXPECT_EQ(eqn88->tokens, (Tokens{"op:20", "int:1", "op:21", Own("RHO"), "op:19", "op:22", Own("LF1"), Own("RHOL1"),
                                   "op:22", "op:20", "int:1", Own("LF1"), Own("RHOL2")}));
  const host::Report::Equation* eqn87 = free.equation("EQ_Eqn87");
  ASSERT_NE(eqn87, nullptr);
  EXPECT_EQ(eqn87->tokens,
            (Tokens{"op:20", Own("MW"), "op:44", "op:21", "var:MWC(\"A\")", "var:ZN(\"A\")", "op:21",
                    "var:MWC(\"B\")", "var:ZN(\"B\")", "op:21", "var:MWC(\"C\")", "var:ZN(\"C\")", "op:0"}));
  EXPECT_EQ(free.nonZerosByGroup().at(81), 7 + 5 + 3 + 3 + 3);

  SensorRun three(Given({{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}}));
  const host::Report::Equation* eqn96 = three.equation("EQ_Eqn96");
  ASSERT_NE(eqn96, nullptr);
  // With three phases there are eight variable operands here (RHO, VF, RHOV, LF1, RHOL1, VF, LF1
  // and RHOL2), the 8 of the Vapor-Liquid-Liquid case where the two-phase sets have 5.
  EXPECT_EQ(eqn96->tokens, (Tokens{"op:20", "int:1", "op:21", Own("RHO"), "op:19", "op:19", "op:22", Own("VF"),
                                   Own("RHOV"), "op:22", Own("LF1"), Own("RHOL1"), "op:22", "op:20", "op:20", "int:1",
                                   Own("VF"), Own("LF1"), Own("RHOL2")}));

  // No components: an empty sum, one non-zero.
  SensorRun none(Given({{"VALIDPHASES", "Vapor-Liquid"}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}}, {}));
  const host::Report::Equation* eqn91 = none.equation("EQ_Eqn91");
  ASSERT_NE(eqn91, nullptr);
  EXPECT_EQ(eqn91->tokens, (Tokens{"op:20", Own("MW"), "op:44", "op:0"}));
  // Eqn91's 7 falls to 1, MW alone; the other four equations name no component and keep 5 + 3 + 3
  // + 3.
  EXPECT_EQ(none.nonZerosByGroup().at(81), 1 + 5 + 3 + 3 + 3);
}

// 1 - RHO * (VF / RHOV + (1 - VF) / RHOL) = 1 - 10 * (0.25 + 0.025).
TEST(SensorMixture, TheDensityOfTwoPhasesEvaluated) {
  SensorRun run(Given({{"VALIDPHASES", "Vapor-Liquid"}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}}, {"A"}));
  ASSERT_NE(run.sensor, nullptr);
  flashtest::Value(run.session, "SSENSOR(1).RHO", 10);
  flashtest::Value(run.session, "SSENSOR(1).VF", 0.5);
  flashtest::Value(run.session, "SSENSOR(1).RHOV", 2);
  flashtest::Value(run.session, "SSENSOR(1).RHOL", 20);
  const zrk::Evaluation e = flashtest::EvaluateNamed(run.session, "EQ_Eqn92");
  ASSERT_TRUE(e.ok) << e.error;
  EXPECT_NEAR(e.value, -1.75, 1e-14);
  // d/dRHO = -(VF / RHOV + (1 - VF) / RHOL); d/dVF = -RHO * (1 / RHOV - 1 /
  // RHOL) = -4.5; d/dRHOV = RHO * VF / RHOV^2 = 1.25; d/dRHOL = RHO * (1 -
  // VF) / RHOL^2 = 0.0125.
  std::map<std::string, double> summed;
  // VF appears twice in the formula, and each appearance has its own operand and derivative;
  // summing by display path gives the whole partial derivative checked below.
  for (size_t k = 0; k < e.operands.size(); ++k) summed[zrk::DisplayPath(e.operands[k])] += e.derivatives[k];
  // -(0.25 + 0.025) = -0.275.
  EXPECT_NEAR(summed["SSENSOR(1).RHO"], -0.275, 1e-14);
  EXPECT_NEAR(summed["SSENSOR(1).VF"], -4.5, 1e-14);
  EXPECT_NEAR(summed["SSENSOR(1).RHOV"], 1.25, 1e-14);
  EXPECT_NEAR(summed["SSENSOR(1).RHOL"], 0.0125, 1e-14);
}

TEST(SensorTrueComposition, TheCallAndTheFlows) {
  SensorRun run(Given({{"SSENSOR(1).PROPERTYLIST", "True Composition"}}));
  ASSERT_NE(run.sensor, nullptr);
  ASSERT_EQ(run.report.procedureCalls.size(), 1u);
  const host::Report::ProcedureCall& call = run.report.procedureCalls[0];
  EXPECT_EQ(call.cls, "EQProc_PTRUECMPVLS");
  EXPECT_EQ(call.entry, "SU55IF_gpitrvls");
  EXPECT_EQ(call.callId, 90779456);
  EXPECT_EQ(call.label, "EQ_Eqn101");
  // The group is recorded as an absolute number, so it is compared as the sensor's m_groupBase
  // plus 82.
  EXPECT_EQ(call.group, run.sensor->m_groupBase + 82);
  EXPECT_EQ(call.mode, 0);
  EXPECT_EQ(call.flag, 0);
  // (3n + 3) outputs, each on the 3 + n solver inputs and itself.
  EXPECT_EQ(call.equations.size(), 12u);
  EXPECT_EQ(run.callNonZeros(), 12 * 6);
  EXPECT_EQ(call.library, "gpp");
  std::set<int> seen;
  // The call's line in CallLines maps T, P and Z[c] to the TRUE_ outputs. With n = 3 that gives 3
  // * 3 + 3 = 12 outputs, the equation count above. seen must end up holding only this id.
  sensortest::ExpectItsCallsAsTheirLines(run, {"A", "B", "C"}, seen);
  EXPECT_EQ(seen, std::set<int>{90779456});
  // The explicit equations follow the call's.
  const auto group = run.inGroups(82, 82);
  // Bracketed names, of the form EQ_Eqn119[1], are left out; only the bracket-free explicit
  // equations are kept.
  Names explicitNames;
  for (const host::Report::Equation* e : group)
    if (e->name.find('[') == std::string::npos) explicitNames.push_back(e->name);
  // EQ_Eqn106 to EQ_Eqn108 come as a triple for each of A, B and C in turn, then EQ_Eqn109 once
  // per component: 4 + 9 + 3 = 16.
  EXPECT_EQ(explicitNames, (Names{"EQ_Eqn102", "EQ_Eqn103", "EQ_Eqn104", "EQ_Eqn105", "EQ_Eqn106", "EQ_Eqn107",
                                  "EQ_Eqn108", "EQ_Eqn106", "EQ_Eqn107", "EQ_Eqn108", "EQ_Eqn106", "EQ_Eqn107",
                                  "EQ_Eqn108", "EQ_Eqn109", "EQ_Eqn109", "EQ_Eqn109"}));
  const host::Report::Equation* eqn103 = run.equation("EQ_Eqn103");
  ASSERT_NE(eqn103, nullptr);
  // Ties the true liquid flow to the true total flow and to TRUE_SF and TRUE_VF, both of which are
  // outputs of the call.
  EXPECT_EQ(eqn103->tokens, (Tokens{"op:20", Own("TRUETOTALLIQUIDFLOW"), "op:21", Own("TRUETOTALFLOW"), "op:20",
                                    "op:20", "int:1", Own("TRUE_SF"), Own("TRUE_VF")}));
  const host::Report::Equation* eqn106 = run.equation("EQ_Eqn106");
  ASSERT_NE(eqn106, nullptr);
  EXPECT_EQ(eqn106->tokens, (Tokens{"op:20", Own("TRUESOLIDFLOW(\"A\")"), "op:21", "op:21", Own("TRUE_S(\"A\")"),
                                    Own("TRUETOTALFLOW"), Own("TRUE_SF")}));
  const host::Report::Equation* eqn102 = run.equation("EQ_Eqn102");
  ASSERT_NE(eqn102, nullptr);
  // Uses the holder's F, written without the sensor prefix, and the call's TRUEAPPRATIO.
  EXPECT_EQ(eqn102->tokens, (Tokens{"op:20", Own("TRUETOTALFLOW"), "op:21", "var:F", Own("TRUEAPPRATIO")}));
  EXPECT_EQ(host::PassProblems(run.session), Names{});
}

TEST(SensorTrueComposition, NotRequestedNoCall) {
  // Lower-case "true composition" still asks for the call, so the name is matched without regard
  // to case. "pH" asks for another property only.
  for (const char* list : {"", "pH", "true composition"}) {
    SCOPED_TRACE(list);
    SensorRun run(Given({{"SSENSOR(1).PROPERTYLIST", list}}));
    ASSERT_NE(run.sensor, nullptr);
    const bool asked = std::string(list) == "true composition";
    EXPECT_EQ(run.inGroups(82, 82).empty(), !asked);
    int calls = 0;
    // Adding a bool adds 0 or 1, which counts the true-composition calls apart from any other
    // call, such as pH.
    for (const host::Report::ProcedureCall& c : run.report.procedureCalls) calls += c.cls == "EQProc_PTRUECMPVLS";
    EXPECT_EQ(calls, asked ? 1 : 0);
    if (!asked) {
      // With the default three components, the pH call alone gives 6, the same as its 3 + 3 in
      // NonZerosOfEachKind. The empty list makes no call and gives 0.
      EXPECT_EQ(run.callNonZeros(), std::string(list) == "pH" ? 5 + 1 : 0);
    }
  }
}

}  // namespace
