// The sensor's residuals that the other tests name and count only, written
// out token by token, each statement's instances in order, for the options
// that take their branches: the compositions of group 2, the mixture's
// densities of group 81, the true flows of group 82 and the cumulative
// flows of group 91.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sensors/sensor_support.h"
#include "tests/support/token_rows.h"

namespace {

using sensortest::Given;
using sensortest::SensorRun;

// In the rows "S." stands for the sensor's own members; a bare name is the
// stream's.
struct Configuration {
  const char* what;
  flashtest::Inputs in;
  std::vector<testsupport::TokenRow> rows;
};

std::vector<Configuration> Configurations() {
  const auto phases = [](const char* valid, const char* phase) {
    return Given({{"VALIDPHASES", valid}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}, {"SSENSOR(1).PROPPHASE", phase}});
  };
  return {
      {"vapour-liquid, the vapour",
       phases("Vapor-Liquid", "Vapor"),
       {
           {"EQ_Eqn4",
            {R"(op:20 var:S.ZPROPS("A") var:S.Y("A"))", R"(op:20 var:S.ZPROPS("B") var:S.Y("B"))",
             R"(op:20 var:S.ZPROPS("C") var:S.Y("C"))"}},
           {"EQ_Eqn92", {"op:20 int:1 op:21 var:S.RHO op:19 op:22 var:S.VF var:S.RHOV op:22 op:20 int:1 var:S.VF "
                         "var:S.RHOL"}},
           {"EQ_Eqn93", {"op:20 var:S.RHOML op:21 var:S.RHOL var:S.MWL"}},
           {"EQ_Eqn94", {"op:20 var:S.RHOMV op:21 var:S.RHOV var:S.MWV"}},
       }},
      {"vapour-liquid, the liquid",
       phases("Vapor-Liquid", "Liquid"),
       {
           {"EQ_Eqn7",
            {R"(op:20 var:S.ZPROPS("A") var:S.X("A"))", R"(op:20 var:S.ZPROPS("B") var:S.X("B"))",
             R"(op:20 var:S.ZPROPS("C") var:S.X("C"))"}},
       }},
      {"liquid-free-water, the first liquid",
       phases("Liquid-FreeWater", "1st liquid"),
       {
           {"EQ_Eqn5",
            {R"(op:20 var:S.ZPROPS("A") var:S.X1("A"))", R"(op:20 var:S.ZPROPS("B") var:S.X1("B"))",
             R"(op:20 var:S.ZPROPS("C") var:S.X1("C"))"}},
           {"EQ_Eqn89", {"op:20 var:S.RHOML1 op:21 var:S.RHOL1 var:S.MWL1"}},
           {"EQ_Eqn90", {"op:20 var:S.RHOML2 op:21 var:S.RHOL2 var:S.MWL2"}},
       }},
      {"vapour-liquid-liquid, the second liquid",
       phases("Vapor-Liquid-Liquid", "2nd liquid"),
       {
           {"EQ_Eqn6",
            {R"(op:20 var:S.ZPROPS("A") var:S.X2("A"))", R"(op:20 var:S.ZPROPS("B") var:S.X2("B"))",
             R"(op:20 var:S.ZPROPS("C") var:S.X2("C"))"}},
           {"EQ_Eqn95",
            {R"(op:20 var:S.MW op:44 op:21 var:MWC("A") var:ZN("A") op:21 var:MWC("B") var:ZN("B") op:21 )"
             R"(var:MWC("C") var:ZN("C") op:0)"}},
           {"EQ_Eqn97", {"op:20 var:S.RHOML1 op:21 var:S.RHOL1 var:S.MWL1"}},
           {"EQ_Eqn98", {"op:20 var:S.RHOML2 op:21 var:S.RHOL2 var:S.MWL2"}},
           {"EQ_Eqn99", {"op:20 var:S.RHOMV op:21 var:S.RHOV var:S.MWV"}},
       }},
      {"true composition",
       Given({{"SSENSOR(1).PROPERTYLIST", "True Composition"}}),
       {
           {"EQ_Eqn104", {"op:20 var:S.TRUETOTALSOLIDFLOW op:21 var:S.TRUETOTALFLOW var:S.TRUE_SF"}},
           {"EQ_Eqn105", {"op:20 var:S.TRUETOTALVAPORFLOW op:21 var:S.TRUETOTALFLOW var:S.TRUE_VF"}},
           {"EQ_Eqn107",
            {R"(op:20 var:S.TRUELIQUIDFLOW("A") op:21 var:S.TRUE_X("A") var:S.TRUETOTALLIQUIDFLOW)",
             R"(op:20 var:S.TRUELIQUIDFLOW("B") op:21 var:S.TRUE_X("B") var:S.TRUETOTALLIQUIDFLOW)",
             R"(op:20 var:S.TRUELIQUIDFLOW("C") op:21 var:S.TRUE_X("C") var:S.TRUETOTALLIQUIDFLOW)"}},
           {"EQ_Eqn108",
            {R"(op:20 var:S.TRUEVAPORFLOW("A") op:21 op:21 var:S.TRUE_Y("A") var:S.TRUETOTALFLOW var:S.TRUE_VF)",
             R"(op:20 var:S.TRUEVAPORFLOW("B") op:21 op:21 var:S.TRUE_Y("B") var:S.TRUETOTALFLOW var:S.TRUE_VF)",
             R"(op:20 var:S.TRUEVAPORFLOW("C") op:21 op:21 var:S.TRUE_Y("C") var:S.TRUETOTALFLOW var:S.TRUE_VF)"}},
           {"EQ_Eqn109",
            {R"(op:20 var:S.TRUEFLOW("A") op:19 op:19 var:S.TRUESOLIDFLOW("A") var:S.TRUELIQUIDFLOW("A") )"
             R"(var:S.TRUEVAPORFLOW("A"))",
             R"(op:20 var:S.TRUEFLOW("B") op:19 op:19 var:S.TRUESOLIDFLOW("B") var:S.TRUELIQUIDFLOW("B") )"
             R"(var:S.TRUEVAPORFLOW("B"))",
             R"(op:20 var:S.TRUEFLOW("C") op:19 op:19 var:S.TRUESOLIDFLOW("C") var:S.TRUELIQUIDFLOW("C") )"
             R"(var:S.TRUEVAPORFLOW("C"))"}},
       }},
      {"cumulative flows",
       Given({{"SSENSOR(1).PROPERTYLIST", "Cumulative flows"}}, {"A", "B"}),
       {
           {"EQ_Eqn121", {R"(op:19 der:S.FMCCUM("A") var:S.FMCCUM("A"))", R"(op:19 der:S.FMCCUM("B") )"
               R"(var:S.FMCCUM("B"))"}},
           {"EQ_Eqn122", {"op:19 der:S.FVCUM var:S.FVCUM"}},
           {"EQ_Eqn125", {"op:20 op:21 der:S.FVCUM op:22 int:3600 var:S.TIMESCALER var:FV"}},
           {"EQ_Eqn126", {R"(op:20 var:S.FCUM op:44 var:S.FCCUM("A") var:S.FCCUM("B") op:0)"}},
           {"EQ_Eqn127", {R"(op:20 var:S.FMCUM op:44 var:S.FMCCUM("A") var:S.FMCCUM("B") op:0)"}},
       }},
  };
}

// A row's token as the report gives it.
std::string Expanded(const std::string& token) {
  for (const char* kind : {"var:", "der:"})
    if (token.rfind(std::string(kind) + "S.", 0) == 0) return kind + std::string("SSENSOR(1).") + token.substr(6);
  return token;
}

TEST(SensorTokens, TheResidualsNamedElsewhere) {
  for (const Configuration& c : Configurations()) {
    SCOPED_TRACE(c.what);
    SensorRun run(c.in);
    ASSERT_NE(run.sensor, nullptr);
    testsupport::ExpectTokenRows(run.report, c.rows, Expanded);
  }
}

}  // namespace
