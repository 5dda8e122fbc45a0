// The sensor's property temperature and the composition of the phase it
// reports (groups 1 and 2): which equations each choice of options gives,
// their tokens, counts, groups and values.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/flash/flash2w_support.h"
#include "tests/sensors/sensor_support.h"

namespace {

using sensortest::Given;
using sensortest::SensorRun;

// The sensor's equations of groups 1 and 2, in order, each name once per run
// of equal names, and how many there are.
struct Own {
  std::vector<std::string> names;
  int count = 0;
};
Own OwnEquations(const SensorRun& run) {
  Own own;
  for (const host::Report::Equation& e : run.report.equations) {
    if (e.container != "SSENSOR(1)" || e.localGroup > 2) continue;
    ++own.count;
    if (own.names.empty() || own.names.back() != e.name) own.names.push_back(e.name);
  }
  return own;
}

// C = CALCPHASEPROPS, V = the stream's VALIDPHASES, P = PROPPHASE; group 2
// has one equation per component, or none.
TEST(SensorEquations, TheRuleThatHoldsFirst) {
  struct Case {
    const char* calc;
    const char* phases;
    const char* phase;
    std::vector<std::string> names;
  };
  const std::vector<Case> kCases = {
      {"No", "Vapor-Liquid", "Total", {"EQ_Eqn2", "EQ_Eqn3"}},
      {"No", "Vapor-Liquid-Liquid", "Liquid", {"EQ_Eqn2", "EQ_Eqn3"}},
      {"No", "Liquid-FreeWater", "Vapor", {"EQ_Eqn2", "EQ_Eqn3"}},
      {"No", "Solid-Only", "2nd liquid", {"EQ_Eqn2", "EQ_Eqn3"}},
      {"Yes", "Vapor-Liquid", "Liquid", {"EQ_Eqn1", "EQ_Eqn7"}},
      {"Yes", "Vapor-Liquid", "Vapor", {"EQ_Eqn1", "EQ_Eqn4"}},
      {"Yes", "Vapor-Liquid", "Total", {"EQ_Eqn1", "EQ_Eqn3"}},
      {"Yes", "Vapor-Liquid-Liquid", "Liquid", {"EQ_Eqn1", "EQ_Eqn8"}},
      {"Yes", "Vapor-Liquid-FreeWater", "Liquid", {"EQ_Eqn1", "EQ_Eqn8"}},
      {"Yes", "Liquid-FreeWater", "Liquid", {"EQ_Eqn1", "EQ_Eqn8"}},
      {"Yes", "Liquid-FreeWater", "1st liquid", {"EQ_Eqn1", "EQ_Eqn5"}},
      {"Yes", "Liquid-FreeWater", "2nd liquid", {"EQ_Eqn1", "EQ_Eqn6"}},
      {"Yes", "Vapor-Liquid-Liquid", "1st liquid", {"EQ_Eqn1", "EQ_Eqn5"}},
      {"Yes", "Vapor-Liquid-FreeWater", "2nd liquid", {"EQ_Eqn1", "EQ_Eqn6"}},
      // Vapour of a phase set without vapour: the sensor's own Y, which no
      // sub-model gives (kept as designed).
      {"Yes", "Liquid-FreeWater", "Vapor", {"EQ_Eqn1", "EQ_Eqn4"}},
      {"Yes", "Solid-Only", "Vapor", {"EQ_Eqn1", "EQ_Eqn4"}},
      // A liquid the phase set cannot hold: no composition at all.
      {"Yes", "Vapor-Liquid", "1st liquid", {"EQ_Eqn1"}},
      {"Yes", "Vapor-Liquid", "2nd liquid", {"EQ_Eqn1"}},
      {"Yes", "Solid-Only", "1st liquid", {"EQ_Eqn1"}},
      {"Yes", "Solid-Only", "Liquid", {"EQ_Eqn1"}},
      {"Yes", "Solid-Only", "Total", {"EQ_Eqn1", "EQ_Eqn3"}},
      // One phase: the stream's composition whatever PROPPHASE holds.
      {"Yes", "Vapor-Only", "Vapor", {"EQ_Eqn1", "EQ_Eqn3"}},
      {"Yes", "Vapor-Only", "2nd liquid", {"EQ_Eqn1", "EQ_Eqn3"}},
      {"Yes", "Liquid-Only", "Liquid", {"EQ_Eqn1", "EQ_Eqn3"}},
      // Texts in another case take the same branches.
      {"yes", "Vapor-Liquid-Liquid", "total", {"EQ_Eqn1", "EQ_Eqn3"}},
      {"yes", "Vapor-Liquid", "liquid", {"EQ_Eqn1", "EQ_Eqn7"}},
      {"no", "Vapor-Liquid", "Vapor", {"EQ_Eqn2", "EQ_Eqn3"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.calc) + ", " + c.phases + ", " + c.phase);
    SensorRun run(
        Given({{"VALIDPHASES", c.phases}, {"SSENSOR(1).CALCPHASEPROPS", c.calc}, {"SSENSOR(1).PROPPHASE", c.phase}}));
    ASSERT_NE(run.sensor, nullptr);
    const Own own = OwnEquations(run);
    EXPECT_EQ(own.names, c.names);
    EXPECT_EQ(own.count, c.names.size() == 2 ? 4 : 1);
    EXPECT_EQ(run.sensor->m_localEqnCount, static_cast<int>(run.inGroups(1, 92).size()));
    EXPECT_EQ(host::PassProblems(run.session), std::vector<std::string>{});
    EXPECT_EQ(run.session.nonZeros(), run.session.incidenceEntries());
  }
}

// The vapour-liquid-liquid text in lower case reaches the sensor from the
// stream and takes the same branches.
TEST(SensorEquations, PhaseTextsInAnotherCase) {
  SensorRun run(Given({{"VALIDPHASES", "vapor-liquid-liquid"},
                       {"SSENSOR(1).CALCPHASEPROPS", "yes"},
                       {"SSENSOR(1).PROPPHASE", "liquid"}}));
  ASSERT_NE(run.sensor, nullptr);
  EXPECT_EQ(OwnEquations(run).names, (std::vector<std::string>{"EQ_Eqn1", "EQ_Eqn8"}));
  EXPECT_EQ(run.sensor->PFLASH3.ElementCount(), 1);
}

TEST(SensorEquations, TokensAndNonZeros) {
  SensorRun stream;
  ASSERT_NE(stream.sensor, nullptr);
  const host::Report::Equation* eqn2 = stream.equation("EQ_Eqn2");
  ASSERT_NE(eqn2, nullptr);
  EXPECT_EQ(eqn2->tokens, (std::vector<std::string>{"op:20", "var:SSENSOR(1).T", "var:T"}));
  const host::Report::Equation* eqn3 = stream.equation("EQ_Eqn3");
  ASSERT_NE(eqn3, nullptr);
  EXPECT_EQ(eqn3->tokens, (std::vector<std::string>{"op:20", "var:SSENSOR(1).ZPROPS(\"A\")", "var:ZN(\"A\")"}));
  EXPECT_EQ(eqn3->residual, "SSENSOR(1).ZPROPS(\"A\") - ZN(\"A\")");
  // 1 + n equations, two non-zeros each.
  EXPECT_EQ(stream.sensor->m_localEqnCount, 4);
  int nonZeros = 0;
  for (const zrk::CountRecord& c : stream.session.recorder().counts)
    if (c.op == zrk::CountOp::NonZero && c.container == stream.sensor) ++nonZeros;
  EXPECT_EQ(nonZeros, 8);

  SensorRun flash(Given({{"VALIDPHASES", "Vapor-Liquid"}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}}));
  const host::Report::Equation* eqn1 = flash.equation("EQ_Eqn1");
  ASSERT_NE(eqn1, nullptr);
  EXPECT_EQ(eqn1->tokens, (std::vector<std::string>{"op:20", "var:SSENSOR(1).T", "var:SSENSOR(1).TFLASH"}));
  EXPECT_EQ(eqn1->localGroup, 1);

  SensorRun mixed(Given({{"VALIDPHASES", "Vapor-Liquid-Liquid"},
                         {"SSENSOR(1).CALCPHASEPROPS", "Yes"},
                         {"SSENSOR(1).PROPPHASE", "Liquid"}}));
  ASSERT_NE(mixed.sensor, nullptr);
  const std::vector<const host::Report::Equation*> eqn8 = mixed.all("EQ_Eqn8");
  ASSERT_EQ(eqn8.size(), 3u);
  const char* components[] = {"A", "B", "C"};
  for (size_t k = 0; k < 3; ++k) {
    const std::string c = std::string("(\"") + components[k] + "\")";
    EXPECT_EQ(eqn8[k]->tokens, (std::vector<std::string>{"op:20", "op:21", "op:19", "var:SSENSOR(1).LF1",
                                                         "var:SSENSOR(1).LF2", "var:SSENSOR(1).ZPROPS" + c, "op:19",
                                                         "op:21", "var:SSENSOR(1).LF1", "var:SSENSOR(1).X1" + c,
                                                         "op:21", "var:SSENSOR(1).LF2", "var:SSENSOR(1).X2" + c}));
    EXPECT_EQ(eqn8[k]->localGroup, 2);
  }
  // Seven non-zeros for each of the three, two for the temperature.
  const std::map<int, int> mixedNonZeros = mixed.nonZerosByGroup();
  EXPECT_EQ(mixedNonZeros.at(1), 2);
  EXPECT_EQ(mixedNonZeros.at(2), 7 * 3);
}

TEST(SensorEquations, NoComponents) {
  SensorRun run(Given({}, {}));
  ASSERT_NE(run.sensor, nullptr);
  EXPECT_EQ(OwnEquations(run).names, (std::vector<std::string>{"EQ_Eqn2"}));
  EXPECT_EQ(run.sensor->m_localEqnCount, 1);
}

// Counted again after the last group was 40, the groups are 41 and 42.
TEST(SensorEquations, GroupsFollowTheLastGroup) {
  SensorRun run;
  ASSERT_NE(run.sensor, nullptr);
  flashtest::ExpectGroupsFollowTheLastGroup(*run.sensor, run.session.recorder(), 4, {41, 42});
}

// The mixed liquid at given fractions and compositions: ((0.25 + 0.5) * 0.4)
// - (0.25 * 0.2 + 0.5 * 0.6) = 0.3 - 0.35.
TEST(SensorEquations, TheMixedLiquidEvaluated) {
  SensorRun run(Given({{"VALIDPHASES", "Vapor-Liquid-Liquid"},
                       {"SSENSOR(1).CALCPHASEPROPS", "Yes"},
                       {"SSENSOR(1).PROPPHASE", "Liquid"}},
                      {"A"}));
  ASSERT_NE(run.sensor, nullptr);
  flashtest::Value(run.session, "SSENSOR(1).LF1", 0.25);
  flashtest::Value(run.session, "SSENSOR(1).LF2", 0.5);
  flashtest::Value(run.session, "SSENSOR(1).ZPROPS(\"A\")", 0.4);
  flashtest::Value(run.session, "SSENSOR(1).X1(\"A\")", 0.2);
  flashtest::Value(run.session, "SSENSOR(1).X2(\"A\")", 0.6);
  const zrk::Evaluation e = flashtest::EvaluateNamed(run.session, "EQ_Eqn8");
  ASSERT_TRUE(e.ok) << e.error;
  EXPECT_NEAR(e.value, -0.05, 1e-15);
  // d/dLF1 = ZPROPS - X1, d/dLF2 = ZPROPS - X2, d/dZPROPS = LF1 + LF2,
  // d/dX1 = -LF1, d/dX2 = -LF2.
  const std::vector<std::pair<std::string, double>> expected = {{"SSENSOR(1).LF1", 0.2},
                                                                {"SSENSOR(1).LF2", -0.2},
                                                                {"SSENSOR(1).ZPROPS(\"A\")", 0.75},
                                                                {"SSENSOR(1).X1(\"A\")", -0.25},
                                                                {"SSENSOR(1).X2(\"A\")", -0.5}};
  // Each occurrence has its own entry; LF1 and LF2 occur twice.
  ASSERT_EQ(e.operands.size(), 7u);
  ASSERT_EQ(e.derivatives.size(), 7u);
  std::map<std::string, double> summed;
  for (size_t k = 0; k < e.operands.size(); ++k) summed[zrk::DisplayPath(e.operands[k])] += e.derivatives[k];
  ASSERT_EQ(summed.size(), expected.size());
  for (const auto& [path, d] : expected) EXPECT_NEAR(summed[path], d, 1e-15) << path;
}

// Without phase properties, in each phase set, every residual evaluates.
TEST(SensorEquations, EveryResidualEvaluates) {
  for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"}) {
    SCOPED_TRACE(phases);
    SensorRun run(Given({{"VALIDPHASES", phases}, {"SSENSOR(1).PROPPHASE", "Liquid"}}));
    flashtest::ExpectRowsEvaluate(run.session);
  }
}

}  // namespace
