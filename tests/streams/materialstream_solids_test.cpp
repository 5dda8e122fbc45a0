// Statements 342 to 373, group 146: the NC and CI solid substreams passed
// from inlet to outlet, with the enthalpy and density calls of a feed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/checks.h"
#include "tests/streams/materialstream_fixture.h"
#include "tests/streams/materialstream_token_rows.h"

namespace {

using streamtest::Driven;
using streamtest::Given;
using streamtest::Names;
using streamtest::Recorded;
using streamtest::Solids;
using streamtest::Values;

// Name n repeated `times` times.
Names Times(const std::string& name, int times) { return Names(static_cast<size_t>(times), name); }
Names Join(std::initializer_list<Names> parts) {
  Names out;
  for (const Names& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(MaterialStreamSolids, WhichStatementsEachCaseGives) {
  struct Case {
    const char* what;
    Given given;
    Names group146;
  };
  const Names nc = {"EQ_Eqn342[1]", "EQ_Eqn343[1]", "EQ_Eqn344", "EQ_Eqn347", "EQ_Eqn348", "EQ_Eqn349", "EQ_Eqn349"};
  const Names ci = {"EQ_Eqn355[1]", "EQ_Eqn356[1]", "EQ_Eqn357", "EQ_Eqn360", "EQ_Eqn361", "EQ_Eqn362"};
  const std::vector<Case> cases = {
      {"NC with PSD", Solids("MIXNCPSD"), Join({nc, Times("EQ_Eqn350", 10)})},
      {"NC with PSD and PROXANAL", Solids("MIXNCPSD", {{"PROXANALCOMPS", "COAL,CHAR"}}),
       Join({nc, Times("EQ_Eqn350", 10), Times("EQ_Eqn351", 8)})},
      {"CI with PSD and CAUSRB", Solids("MIXCIPSD", {{"CAUSRBCOMPS", "SAND"}}),
       Join({ci, Times("EQ_Eqn363", 10), Times("EQ_Eqn370", 10)})},
      {"both, the CI part after the NC part", Solids("MCINCPSD"),
       Join({nc, Times("EQ_Eqn350", 10), ci, Times("EQ_Eqn363", 10)})},
      {"NC, inlet connected", Solids("MIXNC", {}, {"IN_F"}),
       {"EQ_Eqn345", "EQ_Eqn346", "EQ_Eqn347", "EQ_Eqn348", "EQ_Eqn349", "EQ_Eqn349"}},
      {"both, inlet connected", Solids("MIXCINC", {}, {"IN_F"}),
       {"EQ_Eqn345", "EQ_Eqn346", "EQ_Eqn347", "EQ_Eqn348", "EQ_Eqn349", "EQ_Eqn349", "EQ_Eqn358", "EQ_Eqn359",
        "EQ_Eqn360", "EQ_Eqn361", "EQ_Eqn362"}},
      // The outlet without PSD: the intervals both ports hold are none.
      {"NC, the outlet's PSDNC 0", Solids("MIXNCPSD", {{"OUT_P.PSDNC", "0"}}), nc},
      // The outlet's substream alone: no copy, but 344 over the outlet's set.
      {"NC, the inlet's set {2}", Solids("MIXNC", {{"IN_F.NCSOLID", "2"}}),
       {"EQ_Eqn342[1]", "EQ_Eqn343[1]", "EQ_Eqn344"}},
      {"no solids", Solids("MCINCPSD", {{"SOLIDSPRESENT", "No"}}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driven run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    Names names;
    for (const Recorded& e : run.Equations(342, 373)) {
      names.push_back(e.name);
      EXPECT_EQ(e.group, 146) << e.name;
      // A written equation of the block adds two non-zeros.
      if (e.callId == 0) {
        EXPECT_EQ(e.nonZeros, 2) << e.name;
      }
    }
    EXPECT_EQ(names, c.group146);
    EXPECT_EQ(host::PassProblems(run.session), Names{});
  }
}

// Substream 1 missing from the inlet's set: the call's T_NC(1) is made with a
// warning, and nothing else is wrong.
TEST(MaterialStreamSolids, ACallOnASubstreamThePortDoesNotHold) {
  Driven run(Solids("MIXNC", {{"IN_F.NCSOLID", "2"}}));
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  EXPECT_EQ(run.errors(), Names{});
  EXPECT_EQ(run.report().warnings, Names{"IN_F: array T_NC has element (1) outside its index sets"});
}

// The other groups do not see the solids.
TEST(MaterialStreamSolids, TheOtherGroupsStayAsTheyAre) {
  for (const char* connect : {"", "IN_F"}) {
    SCOPED_TRACE(connect);
    const Names connects = *connect ? Names{connect} : Names{};
    Driven without(Solids("MCINCPSD", {{"SOLIDSPRESENT", "No"}}, connects));
    Driven with(Solids("MCINCPSD", {}, connects));
    ASSERT_TRUE(without.ok && with.ok);
    EXPECT_EQ(with.Named(1, 341), without.Named(1, 341));
    EXPECT_EQ(without.Named(342, 373), Names{});
  }
}

// The calls' arguments are tabled with the stream's other calls
// (materialstream_calls_test.cpp).

// A user attribute runs over the ten elements CAUSRATTS holds by default.
TEST(MaterialStreamSolids, TheUserAttributesRunOverTheDefaultElements) {
  Driven run(Solids("MIXCISLD", {{"CAUSR1COMPS", "SAND"}}));
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  EXPECT_EQ(run.Named(364, 373), Names(10, "EQ_Eqn364"));
}

TEST(MaterialStreamSolids, TokensOfTheWrittenEquations) {
  auto first = [](const Driven& run, int number) {
    for (const Recorded& e : run.Equations(number, number)) return e.Tokens();
    return std::string("(none)");
  };
  Driven nc(Solids("MIXNCPSD"));
  Driven ci(Solids("MIXCIPSD"));
  ASSERT_TRUE(nc.ok && ci.ok);
  EXPECT_EQ(first(nc, 344), "[op:20 var:OUT_P.VM_NC(1) op:22 real:0.001 var:RHOM_NC]");
  EXPECT_EQ(first(ci, 357), "[op:20 var:OUT_P.V_CI(1) op:22 int:1 var:RHO_CI]");
  EXPECT_EQ(nc.Equations(350, 350).at(2).Tokens(), "[op:20 var:OUT_P.PSD_NC(1, 3) var:IN_F.PSD_NC(1, 3)]");
  EXPECT_EQ(ci.Equations(363, 363).at(9).Tokens(), "[op:20 var:OUT_P.PSD_CI(1, 10) var:IN_F.PSD_CI(1, 10)]");
  Driven connected(Solids("MCINCPSD", {}, {"IN_F"}));
  ASSERT_TRUE(connected.ok);
  EXPECT_EQ(first(connected, 345), "[op:20 var:OUT_P.HM_NC(1) var:IN_F.HM_NC(1)]");
  EXPECT_EQ(first(connected, 359), "[op:20 var:OUT_P.V_CI(1) var:IN_F.V_CI(1)]");
  EXPECT_EQ(first(connected, 349), "[op:20 var:OUT_P.ZM_NC(1, \"COAL\") var:IN_F.ZM_NC(1, \"COAL\")]");
}

// The copies of a connected inlet's substreams, every attribute given a
// component or two and the intervals two: each statement's instances in
// their loops' order, substream, component, attribute.
std::string Copy(const std::string& member) { return "[op:20 var:OUT_P." + member + " var:IN_F." + member + "]"; }

streamtest::TokenConfig NCAttributes() {
  return {
      "NC",
      Solids("MIXNCPSD",
             {{"NINTERVALSNC", "2"},
              {"PROXANALCOMPS", "COAL,CHAR"},
              {"PROXANALATTS", "ASH,VM"},
              {"ULTANALCOMPS", "CHAR"},
              {"ULTANALATTS", "CARBON"},
              {"GENANALCOMPS", "COAL"},
              {"GENANALATTS", "ELEM2"},
              {"SULFANALCOMPS", "CHAR"},
              {"SULFANALATTS", "PYRITIC"}},
             {"IN_F"}),
      {streamtest::One(346, Copy("VM_NC(1)")), streamtest::One(347, Copy("FM_NC(1)")),
       streamtest::One(348, Copy("T_NC(1)")), streamtest::Written(350, {Copy("PSD_NC(1, 1)"), Copy("PSD_NC(1, 2)")}),
       streamtest::Written(351, {Copy("PROXANAL(1, \"COAL\", \"ASH\")"), Copy("PROXANAL(1, \"COAL\", \"VM\")"),
                                 Copy("PROXANAL(1, \"CHAR\", \"ASH\")"), Copy("PROXANAL(1, \"CHAR\", \"VM\")")}),
       streamtest::One(352, Copy("ULTANAL(1, \"CHAR\", \"CARBON\")")),
       streamtest::One(353, Copy("GENANAL(1, \"COAL\", \"ELEM2\")")),
       streamtest::One(354, Copy("SULFANAL(1, \"CHAR\", \"PYRITIC\")"))},
      {},
      146};
}

// The ten user attributes, each over its own component set and the one
// attribute set.
streamtest::TokenConfig CIAttributes() {
  const char* const attributes[] = {"CAUSR1", "CAUSR2", "CAUSR3", "CAUSR4", "CAUSR5",
                                    "CAUSRA", "CAUSRB", "CAUSRC", "CAUSRD", "CAUSRE"};
  Values sets = {{"NINTERVALSCI", "2"}, {"CAUSRATTS", "ELEM3"}};
  std::vector<streamtest::TokenRow> rows = {
      streamtest::One(358, Copy("H_CI(1)")),
      streamtest::One(360, Copy("F_CI(1)")),
      streamtest::One(361, Copy("T_CI(1)")),
      streamtest::One(362, Copy("Z_CI(1, \"SAND\")")),
      streamtest::Written(363, {Copy("PSD_CI(1, 1)"), Copy("PSD_CI(1, 2)")}),
  };
  for (int k = 0; k < 10; ++k) {
    sets.push_back({std::string(attributes[k]) + "COMPS", "SAND"});
    rows.push_back(streamtest::One(364 + k, Copy(std::string(attributes[k]) + "(1, \"SAND\", \"ELEM3\")")));
  }
  return {"CI", Solids("MIXCIPSD", sets, {"IN_F"}), rows, {}, 146};
}

class MaterialStreamSolidsTokens : public testing::TestWithParam<streamtest::TokenConfig> {};

TEST_P(MaterialStreamSolidsTokens, AsTheTablesWriteThem) { streamtest::ExpectTokenRows(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Configurations, MaterialStreamSolidsTokens, testing::Values(NCAttributes(), CIAttributes()),
                         streamtest::ConfigName);

// The component copies run over the names both ports hold, in the outlet's
// order.
TEST(MaterialStreamSolids, ComponentCopiesOverTheNamesBothPortsHold) {
  Given g = Solids("MIXNC");
  for (auto& [path, names] : g.lists)
    if (path == "IN_F.NCSOLIDS") names = {"ASHES", "CHAR", "COAL"};
  Driven run(g);
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  Names tokens;
  for (const Recorded& e : run.Equations(349, 349)) tokens.push_back(e.Tokens());
  EXPECT_EQ(tokens, (Names{"[op:20 var:OUT_P.ZM_NC(1, \"COAL\") var:IN_F.ZM_NC(1, \"COAL\")]",
                           "[op:20 var:OUT_P.ZM_NC(1, \"CHAR\") var:IN_F.ZM_NC(1, \"CHAR\")]"}));
}

}  // namespace
