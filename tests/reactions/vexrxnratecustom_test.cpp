// The custom rate block on set U: its equations with the models plugged in
// and with its defaults, its rows, calls and registrations, a reaction
// model plugged beside the default array, and the command that plugs both.
#include "reactions/vexrxnratecustom.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "host/checks.h"
#include "reactions/vexrxncfgmodel.h"
#include "reactions/vexrxnmodel.h"
#include "tests/reactions/set_u.h"
#include "tests/reactions/support.h"
#include "tests/support/json.h"
#include "tests/support/quorvel.h"

namespace {

using reactiontests::ReactionSet;
using reactiontests::Sets;
using reactiontests::SetU;
using Block = reactiontests::BlockOnSet<EQ_VEXRXNRATECUSTOM>;
using Names = std::vector<std::string>;

const Sets kPlugged = {{"IRXNMODEL", "VEXRXNMODEL"}, {"IRXNCFGMODEL", "VEXRXNCFGMODEL"}};

// Three components, two reactions, one phase, as "name group"; the duty
// correction keeps G+11 and the reference heats come last, in G+12.
Names Listed(bool heats = true) {
  Names rows = {"EQ_Eqn1 1", "EQ_Eqn1 1", "EQ_Eqn1 1", "EQ_Eqn2 2", "EQ_Eqn2 2", "EQ_Eqn2 2",
                "EQ_Eqn5 4", "EQ_Eqn6 5", "EQ_Eqn7 6", "EQ_Eqn9 7", "EQ_Eqn10 8", "EQ_Eqn10 8",
                "EQ_Eqn10 8", "EQ_Eqn11 9", "EQ_Eqn12 10", "EQ_Eqn12 10", "EQ_Eqn12 10", "EQ_Eqn13 11"};
  if (heats) rows.insert(rows.end(), {"EQ_Eqn14 12", "EQ_Eqn14 12"});
  return rows;
}

struct Case {
  const char* name;
  ReactionSet input;
  Sets values;
  Names equations;
  int nonZeros;
};

class CustomBlockEquations : public testing::TestWithParam<Case> {};

TEST_P(CustomBlockEquations, OwnListCountsAndNonZeros) {
  const Case& c = GetParam();
  Block(c.input, c.values).ExpectOwnList(c.equations, c.nonZeros);
}

INSTANTIATE_TEST_SUITE_P(SetU, CustomBlockEquations,
                         testing::Values(Case{"Plugged", SetU(), kPlugged, Listed(), 40},
                                         Case{"PluggedWithoutHeats", SetU().Set("CALCHEATOFREACTION", "No"),
                                              kPlugged, Listed(false), 36},
                                         Case{"Defaults", SetU(), {}, Listed(), 40}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Plugged, the reaction model computes the rates the block connects, and
// reaches the plugged configuration models by name.
TEST(CustomBlockPlugged, TheReactionModelReachesThePluggedConfigurations) {
  Block b(SetU(), kPlugged);
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(typeid(*b.holder->IRXNMODEL), typeid(EQ_VEXRXNMODEL));
  EXPECT_EQ(typeid((*b.holder->IRXNCFGMODEL)(1)), typeid(EQ_VEXRXNCFGMODEL));
  auto& reactions = dynamic_cast<EQ_VEXRXNMODEL&>(*b.holder->IRXNMODEL);
  EXPECT_EQ(static_cast<EQ_Type*>(&*reactions.IRXNCFGMODEL), b.holder->IRXNCFGMODEL.Content());
  EXPECT_FALSE(b.OwnEquations("IRXNMODEL").empty());
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn13"), (Names{"op:20", "var:QRXNCORR", "var:IRXNMODEL.QRXNCORRPHASE(\"Vapor\")"}));
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn14", 1),
            (Names{"op:20", "var:DHRXNREF(\"R2\")", "var:IRXNCFGMODEL(1).DHRXNREF(\"R2\")"}));
  for (const std::string& problem : host::NumericProblems(*b.session)) ADD_FAILURE() << problem;
}

// With its defaults the block's equations reach the base models' members,
// which no equation of theirs computes.
TEST(CustomBlockDefaults, EquationsReachTheBaseModels) {
  Block b(SetU());
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(typeid(*b.holder->IRXNMODEL), typeid(EQ_VEXRXNBASEMODEL));
  EXPECT_EQ(typeid((*b.holder->IRXNCFGMODEL)(1)), typeid(EQ_VEXRXNBASECFGMODEL));
  EXPECT_EQ(b.OwnEquations("IRXNMODEL"), Names{});
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn12"),
            (Names{"op:20", "var:RATE(\"A\")", "var:IRXNMODEL.COMPRATE(\"Vapor\", \"A\")"}));
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn2"), (Names{"op:20", "var:IRXNCFGMODEL(1).MWS(\"A\")", "var:MWS(\"A\")"}));
}

// The connections the rate block has too, written out for this block: with
// a solid catalyst, its density and voidage, the state, the holdups, the
// phase's fractions and density.
TEST(CustomBlockTokens, TheConnectionsOfTheRateBlock) {
  Block b(SetU(), {{"IRXNMODEL", "VEXRXNMODEL"}, {"IRXNCFGMODEL", "VEXRXNCFGMODEL"}, {"SOLIDCATALYSTPRESENT", "Yes"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  const struct {
    const char* equation;
    const char* tokens;
  } rows[] = {
      {"EQ_Eqn3", "op:20 var:IRXNCFGMODEL(1).CATDENSITY var:CATDENSITY"},
      {"EQ_Eqn4", "op:20 var:IRXNCFGMODEL(1).BEDVOIDAGE var:BEDVOIDAGE"},
      {"EQ_Eqn5", "op:20 var:IRXNMODEL.T var:T"},
      {"EQ_Eqn6", "op:20 var:IRXNMODEL.P var:P"},
      {"EQ_Eqn7", "op:19 real:-1.0 var:IRXNMODEL.HOLDUP(\"Vapor\")"},
      {"EQ_Eqn10", "op:20 var:IRXNMODEL.Z(\"Vapor\", \"A\") var:Z(\"A\")"},
      {"EQ_Eqn11", "op:20 var:IRXNMODEL.RHO(\"Vapor\") var:RHO"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(reactiontests::Line(b.OwnTokens("", row.equation)), row.tokens) << row.equation;
}

// The plugged array first, then its own arrays.
TEST(CustomBlockSizing, ThePluggedArrayThenItsOwn) {
  Block b(SetU(), kPlugged);
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(reactiontests::SizingRows(*b.session, ""),
            (Names{"IRXNCFGMODEL over EQ_IRXNCFGMODEL_SET1", "Z over components", "MWS over components",
                   "RATE over components", "DHRXNREF over RS1.RXNSET"}));
}

TEST(CustomBlockAssignments, FiveStatementsNameTheSetAndZeroTheDuty) {
  Block b(SetU(), kPlugged);
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(testsupport::HeldRows(b.report(), ""),
            (Names{"1 EQ_IRXNCFGMODEL_SET1.INDEXSET0 := {1} (set)", "2 SOLIDCATALYSTPRESENT := \"No\" (text)",
                   "3 QRXNCORR := 0.0 (double)", "4 IRXNCFGMODEL(1).IRXNCFG := \"RS1\" (text)",
                   "5 IRXNMODEL.IRXNCFG := \"RS1\" (text)", "1 EQ_IRXNCFGMODEL_SET1.INDEXSET1 := {1} (set)"}));
  EXPECT_DOUBLE_EQ(b.holder->QRXNCORR.v(), 0.0);
  EXPECT_STREQ((*b.holder->IRXNMODEL).IRXNCFG.v(), "RS1");
}

// Its own three ids: the molar weights in G+1, the phase's density in G+7.
TEST(CustomBlockCalls, ItsOwnIdsEachInItsGroup) {
  const Names abc = {"A", "B", "C"};
  const struct {
    const char* phase;
    std::string density;
  } cases[] = {{"Vapor", reactiontests::DensityCall("EQ_Eqn9", false, 87510656, 7, "", abc)},
               {"Liquid2", reactiontests::DensityCall("EQ_Eqn8", true, 87509744, 7, "", abc)}};
  for (const auto& c : cases) {
    Block b(SetU(c.phase), {{"PHASE", c.phase}});
    ASSERT_TRUE(b.ok) << c.phase << testing::PrintToString(b.errors());
    EXPECT_EQ(reactiontests::CallLines(b.report(), ""), (Names{reactiontests::WeightsCall(87506480, abc), c.density}))
        << c.phase;
  }
}

TEST(CustomBlockMembers, RegistersItsOwnOrderAndDescriptions) {
  reactiontests::Driven d("VEXRXNRATECUSTOM");
  ASSERT_TRUE(d.ok) << testing::PrintToString(d.errors());
  Names own;
  for (const std::string& row : d.Registered())
    if (row.find('.') == std::string::npos || row.find(' ') < row.find('.')) own.push_back(row);
  EXPECT_EQ(own,
            (Names{"EQ_IRXNCFGMODEL_SET1 member EQ_INTEGERSET -",
                   "IRXNCFGMODEL virtual EQ_Virtual<EQ_ARRAY_I<EQ_VEXRXNBASECFGMODEL,EQ_VEXRXNBASECFGMODEL> > -",
                   "IRXNMODEL virtual EQ_Virtual<EQ_VEXRXNBASEMODEL> -",
                   "IRXNCFG structure EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNBASECFG> -",
                   "PHASE member EQ_PHASETYPE_VEXRXNRATECUSTOM -",
                   "T member EQ_TEMPERATURE Temperature",
                   "P member EQ_PRESSURE Pressure",
                   "Z member EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION> Mole fractions in specified phase",
                   "MWS member EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT> -",
                   "RHO member EQ_DENS_MOL Molar density",
                   "SOLIDCATALYSTPRESENT member EQ_YESNO Are solid-catalyzed reactions taking place?",
                   "BEDVOIDAGE member EQ_FRACTION Reactor bed voidage",
                   "CATDENSITY member EQ_DENS_MASS Catalyst mass density",
                   "RATE member EQ_ARRAY_S<EQ_REACTION,EQ_REACTION> Component generation rates per unit phase volume",
                   "DHRXNREF member EQ_ARRAY_S<EQ_ENTH_MOL,EQ_ENTH_MOL> Heat of reaction at reference conditions",
                   "QRXNCORR member EQ_HEAT_REACT Heat of reaction correction to duty"}));
}

// A reaction model beside the default array of base configuration models
// reaches an array of the wrong element type: an error naming both ends,
// never a crash.
TEST(CustomBlockBadInput, AReactionModelBesideTheDefaultArrayIsTheWrongKind) {
  const testsupport::Output out =
      testsupport::Quorvel("show VEXRXNRATECUSTOM --components A,B,C --set IRXNMODEL=VEXRXNMODEL --json");
  EXPECT_EQ(out.status, 1) << out.text;
  const testjson::Value report = testjson::Parse(out.out);
  int naming = 0;
  for (const testjson::Value& e : report["errors"].items)
    if (e.text.find("IRXNMODEL.IRXNCFGMODEL") != std::string::npos &&
        e.text.find("reaches IRXNCFGMODEL,") != std::string::npos)
      ++naming;
  EXPECT_EQ(naming, 1) << out.text;
}

// The command plugs both members; the report names what fills each slot.
TEST(CustomBlockCommand, PlugsBothMembers) {
  const testsupport::Output out = testsupport::Quorvel(
      "show VEXRXNRATECUSTOM --components A,B,C --set IRXNMODEL=VEXRXNMODEL --set IRXNCFGMODEL=VEXRXNCFGMODEL --json");
  ASSERT_EQ(out.status, 0) << out.text;
  const testjson::Value report = testjson::Parse(out.out);
  std::string reactions, configurations;
  for (const testjson::Value& m : report["members"].items) {
    if (m["path"].text == "IRXNMODEL") reactions = m["plugged"].text;
    if (m["path"].text == "IRXNCFGMODEL") configurations = m["plugged"].text;
  }
  EXPECT_EQ(reactions, "EQ_VEXRXNMODEL");
  EXPECT_EQ(configurations, "EQ_ARRAY_I<EQ_VEXRXNCFGMODEL,EQ_VEXRXNCFGMODEL>");
  EXPECT_TRUE(report["errors"].items.empty()) << out.text;
}

}  // namespace
