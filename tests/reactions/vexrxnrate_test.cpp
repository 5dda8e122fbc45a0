// The reactor-facing rate block on set U (components A, B and C, two
// power-law reactions in the vapour): its rows, its equations per option
// with their counts, groups, tokens and calls, and a phase its set lacks.
#include "reactions/vexrxnrate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "host/checks.h"
#include "tests/reactions/set_u.h"
#include "tests/support/adopt.h"

// A model of the tests' own holding two rate blocks.
#define QV_TWO_BLOCKS_MEMBERS(M)        \
  M(MEMBER, EQ_VEXRXNRATE, B1, nullptr) \
  M(MEMBER, EQ_VEXRXNRATE, B2, nullptr)

class TwoBlocks : public qv::Generated<TwoBlocks, EQ_GENERICMODEL> {
  QV_CONTAINER(TwoBlocks, QV_TWO_BLOCKS_MEMBERS)
};
QV_CONTAINER_DEFINITIONS(TwoBlocks, "Model TWOBLOCKS", QV_TWO_BLOCKS_MEMBERS)

namespace {

using reactiontests::ReactionSet;
using reactiontests::Sets;
using reactiontests::SetT;
using Names = std::vector<std::string>;

using reactiontests::SetU;
using Block = reactiontests::BlockOnSet<EQ_VEXRXNRATE>;

Names Repeat(const std::string& row, int times) { return Names(static_cast<size_t>(times), row); }
Names Join(std::initializer_list<Names> parts) {
  Names all;
  for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The default list with three components and two reactions, as
// "name group"; `catalyst` adds G+3, `heats` G+11, `density` names G+7.
Names Defaults(bool catalyst = false, bool heats = true, const std::string& density = "EQ_Eqn9") {
  return Join({Repeat("EQ_Eqn1 1", 3),
               Repeat("EQ_Eqn2 2", 3),
               catalyst ? Names{"EQ_Eqn3 3", "EQ_Eqn4 3"} : Names{},
               {"EQ_Eqn5 4", "EQ_Eqn6 5", "EQ_Eqn7 6", density + " 7"},
               Repeat("EQ_Eqn10 8", 3),
               {"EQ_Eqn11 9"},
               Repeat("EQ_Eqn12 10", 3),
               heats ? Repeat("EQ_Eqn13 11", 2) : Names{},
               {"EQ_Eqn14 12"}});
}

struct Case {
  const char* name;
  ReactionSet input;
  Sets values;
  Names components;
  Names equations;
  int nonZeros;
};

class RateBlockEquations : public testing::TestWithParam<Case> {};

// Each count written by hand: a connection has two non-zeros, the
// holdup's one, the molar weights' call one per output, the density's
// call T, P and the three fractions plus one.
TEST_P(RateBlockEquations, OwnListCountsAndNonZeros) {
  const Case& c = GetParam();
  Block(c.input, c.values, c.components).ExpectOwnList(c.equations, c.nonZeros);
}

INSTANTIATE_TEST_SUITE_P(
    SetU, RateBlockEquations,
    testing::Values(
        Case{"Defaults", SetU(), {}, {"A", "B", "C"}, Defaults(), 40},
        Case{"SolidCatalyst", SetU(), {{"SOLIDCATALYSTPRESENT", "yes"}}, {"A", "B", "C"}, Defaults(true), 44},
        Case{"NoHeatsOfReaction",
             SetU().Set("CALCHEATOFREACTION", "No"),
             {},
             {"A", "B", "C"},
             Defaults(false, false),
             36},
        Case{"Liquid1", SetU("Liquid1"), {{"PHASE", "Liquid1"}}, {"A", "B", "C"}, Defaults(false, true, "EQ_Eqn8"), 40},
        Case{"VaporInLowerCase", SetU(), {{"PHASE", "vapor"}}, {"A", "B", "C"}, Defaults(), 40},
        Case{"NoComponents",
             SetU("Vapor", false),
             {},
             {},
             {"EQ_Eqn5 4", "EQ_Eqn6 5", "EQ_Eqn7 6", "EQ_Eqn9 7", "EQ_Eqn11 9", "EQ_Eqn13 11", "EQ_Eqn13 11",
              "EQ_Eqn14 12"},
             16}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(RateBlockAssignments, PointBothHeldModelsAtTheSet) {
  Block b(SetU());
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(testsupport::HeldRows(b.report(), ""),
            (Names{"1 EQ_IRXNCFGMODEL_SET1.INDEXSET0 := {1} (set)", "2 SOLIDCATALYSTPRESENT := \"No\" (text)",
                   "3 IRXNCFGMODEL(1).IRXNCFG := \"RS1\" (text)", "4 IRXNMODEL.IRXNCFG := \"RS1\" (text)",
                   "1 EQ_IRXNCFGMODEL_SET1.INDEXSET1 := {1} (set)"}));
  EXPECT_STREQ(b.holder->IRXNCFGMODEL(1).IRXNCFG.v(), "RS1");
  EXPECT_STREQ(b.holder->IRXNMODEL.IRXNCFG.v(), "RS1");
}

TEST(RateBlockEquationTokens, ConnectThePhasesEntries) {
  Block b(SetU());
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn7"), (Names{"op:19", "real:-1.0", "var:IRXNMODEL.HOLDUP(\"Vapor\")"}));
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn10"), (Names{"op:20", "var:IRXNMODEL.Z(\"Vapor\", \"A\")", "var:Z(\"A\")"}));
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn12"),
            (Names{"op:20", "var:RATE(\"A\")", "var:IRXNMODEL.COMPRATE(\"Vapor\", \"A\")"}));
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn13"),
            (Names{"op:20", "var:DHRXNREF(\"R1\")", "var:IRXNCFGMODEL(1).DHRXNREF(\"R1\")"}));
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn14"), (Names{"op:20", "var:QRXNCORR", "var:IRXNMODEL.QRXNCORRPHASE(\"Vapor\")"}));
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn2", 2), (Names{"op:20", "var:IRXNCFGMODEL(1).MWS(\"C\")", "var:MWS(\"C\")"}));
  EXPECT_EQ(b.OwnTokens("", "EQ_Eqn11"), (Names{"op:20", "var:IRXNMODEL.RHO(\"Vapor\")", "var:RHO"}));
}

// With a solid catalyst: its density and voidage, then the state.
TEST(RateBlockEquationTokens, TheCatalystAndTheState) {
  Block b(SetU(), {{"SOLIDCATALYSTPRESENT", "yes"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(reactiontests::Line(b.OwnTokens("", "EQ_Eqn3")), "op:20 var:IRXNCFGMODEL(1).CATDENSITY var:CATDENSITY");
  EXPECT_EQ(reactiontests::Line(b.OwnTokens("", "EQ_Eqn4")), "op:20 var:IRXNCFGMODEL(1).BEDVOIDAGE var:BEDVOIDAGE");
  EXPECT_EQ(reactiontests::Line(b.OwnTokens("", "EQ_Eqn5")), "op:20 var:IRXNMODEL.T var:T");
  EXPECT_EQ(reactiontests::Line(b.OwnTokens("", "EQ_Eqn6")), "op:20 var:IRXNMODEL.P var:P");
}

// The molar weights' call, then the phase's density call, each over the
// list in list order.
TEST(RateBlockCalls, MolarWeightsThenThePhasesDensity) {
  const Names abc = {"A", "B", "C"};
  const struct {
    const char* phase;
    std::string density;
  } cases[] = {{"Vapor", reactiontests::DensityCall("EQ_Eqn9", false, 87487448, 7, "", abc)},
               {"Liquid", reactiontests::DensityCall("EQ_Eqn8", true, 87486536, 7, "", abc)},
               {"Liquid2", reactiontests::DensityCall("EQ_Eqn8", true, 87486536, 7, "", abc)}};
  for (const auto& c : cases) {
    Block b(SetU(c.phase), {{"PHASE", c.phase}});
    ASSERT_TRUE(b.ok) << c.phase << testing::PrintToString(b.errors());
    EXPECT_EQ(reactiontests::CallLines(b.report(), ""), (Names{reactiontests::WeightsCall(87482144, abc), c.density}))
        << c.phase;
  }
}

// A phase the set does not have reaches the reaction model's entries made
// on demand: warned about, never a crash.
TEST(RateBlockBadInput, PhaseOutsideTheSetsPhasesIsWarnedAbout) {
  Block b(SetU(), {{"PHASE", "Liquid"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  const Names& warnings = b.report().warnings;
  // One warning each array, naming its elements.
  for (const std::string entry :
       {"array Z has 3 elements outside its index sets: (\"Liquid\", \"A\"), (\"Liquid\", \"B\") and "
        "(\"Liquid\", \"C\")",
        "array RHO has element (\"Liquid\") outside its index sets",
        "array COMPRATE has 3 elements outside its index sets: (\"Liquid\", \"A\"), (\"Liquid\", \"B\") and "
        "(\"Liquid\", \"C\")",
        "array QRXNCORRPHASE has element (\"Liquid\") outside its index sets"})
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "IRXNMODEL: " + entry), warnings.end())
        << entry << testing::PrintToString(warnings);
  EXPECT_EQ(b.OwnEquations(""), Defaults(false, true, "EQ_Eqn8"));
}

// ------------------------------------------------------------ end to end

// Own equation counts of the containers on set T, by path.
std::map<std::string, int> Counts(const Block& b) {
  std::map<std::string, int> counts;
  for (const host::Report::Container& c : b.report().containers) counts[c.path] = c.localEqnCount;
  return counts;
}

// The counts written by hand for the framework's own containers on set T:
// the block 4 x 3 components + 1 phase + 5 + 4 reactions; the
// configuration model one total activity per reaction; the heat-of-reaction
// model 56; the reaction model 1 + 3 + 2; the concentration model 3 and its
// link 5; the dispatchers none.
const std::map<std::string, int> kFrameworkCounts = {
    {"", 22},
    {"IRXNCFGMODEL(1)", 4},
    {"IRXNCFGMODEL(1).CALCDHRXN(1)", 56},
    {"IRXNMODEL", 6},
    {"IRXNMODEL.DRVFORCE(1)", 3},
    {"IRXNMODEL.IDRVFORCE", 5},
    {"IRXNMODEL.CLSDIST(1)", 0},
    {"IRXNMODEL.CLSDIST(2)", 0},
    {"IRXNMODEL.CLSDIST(4)", 0},
    {"IRXNMODEL.RXNDIST(\"R1\")", 0},
    {"IRXNMODEL.RXNDIST(\"R2\")", 0},
    {"IRXNMODEL.RXNDIST(\"R3\")", 0},
    {"IRXNMODEL.RXNDIST(\"R4\")", 0},
};

void ExpectFrameworkCounts(const std::map<std::string, int>& counts) {
  for (const auto& [path, count] : kFrameworkCounts) {
    const auto found = counts.find(path);
    ASSERT_NE(found, counts.end()) << path;
    EXPECT_EQ(found->second, count) << path;
  }
}

TEST(RateBlockOnSetT, DrivesEveryModelCleanly) {
  Block b(SetT());
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(b.errors(), Names{});
  EXPECT_EQ(b.report().warnings, Names{});
  const std::map<std::string, int> counts = Counts(b);
  ExpectFrameworkCounts(counts);
  // Every rate law and the class model of the GLHHW class are in place.
  for (const char* path :
       {"IRXNMODEL.RXNDIST(\"R1\").POWERLAW(1)", "IRXNMODEL.RXNDIST(\"R2\").LHHW(1)",
        "IRXNMODEL.RXNDIST(\"R3\").GLHHW(1)", "IRXNMODEL.RXNDIST(\"R4\").EQUIL(1)", "IRXNMODEL.CLSDIST(3).GLHHW(1)"})
    EXPECT_NE(counts.find(path), counts.end()) << path;
  // The total is the sum of the containers' own counts.
  int sum = 0;
  for (const auto& [path, count] : counts) sum += count;
  EXPECT_EQ(b.report().equationCount, sum);
  for (const std::string& problem : host::PassProblems(*b.session)) ADD_FAILURE() << problem;
  for (const std::string& problem : host::NumericProblems(*b.session)) ADD_FAILURE() << problem;
}

// A reaction switched off loses its rate law, and its dispatcher holds its
// rate at zero; nothing else changes.
TEST(RateBlockOnSetT, AReactionSwitchedOffLosesItsRateLaw) {
  Block on(SetT());
  Block off(SetT().Of("R1", "STATUS", "Off"));
  ASSERT_TRUE(on.ok && off.ok) << testing::PrintToString(off.errors());
  EXPECT_EQ(off.report().warnings, Names{});
  std::map<std::string, int> expected = Counts(on);
  ASSERT_EQ(expected.erase("IRXNMODEL.RXNDIST(\"R1\").POWERLAW(1)"), 1u);
  expected["IRXNMODEL.RXNDIST(\"R1\")"] = 1;
  EXPECT_EQ(Counts(off), expected);
  EXPECT_EQ(off.OwnTokens("IRXNMODEL.RXNDIST(\"R1\")", "EQ_Eqn1"), (Names{"op:1", "var:IRXNMODEL.RATE(\"R1\")"}));
}

TEST(RateBlockOnSetT, WithoutHeatsOfReaction) {
  Block b(SetT().Set("CALCHEATOFREACTION", "No"));
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(b.report().warnings, Names{});
  const std::map<std::string, int> counts = Counts(b);
  EXPECT_EQ(counts.count("IRXNCFGMODEL(1).CALCDHRXN(1)"), 0u);
  EXPECT_EQ(b.holder->IRXNCFGMODEL(1).CALCDHRXN.ElementCount(), 0);
  EXPECT_EQ(counts.at(""), 18);
  const Names own = b.OwnEquations("");
  EXPECT_EQ(std::count(own.begin(), own.end(), "EQ_Eqn13 11"), 0);
  EXPECT_EQ(b.OwnEquations("IRXNMODEL"),
            (Names{"EQ_Eqn1 1", "EQ_Eqn2 2", "EQ_Eqn2 2", "EQ_Eqn2 2", "EQ_Eqn5 3", "EQ_Eqn6 3"}));
  for (const std::string& problem : host::NumericProblems(*b.session)) ADD_FAILURE() << problem;
}

// Set W: R1 in the vapour on its partial pressures (concentration type 1),
// R2 in the liquid on its mole fractions (type 2), both A + B -> C of the
// one power-law class, driven by A and B; no heats of reaction. The block
// faces the liquid.
ReactionSet SetW() {
  ReactionSet r = ReactionSet().Class("PowerLaw");
  const struct {
    const char* name;
    const char* phase;
    const char* basis;
    const char* type;
  } reactions[] = {{"R1", "Vapor", "Partial pressure", "1"}, {"R2", "Liquid", "Mole fraction", "2"}};
  for (const auto& x : reactions) {
    r.Reaction(x.name, 1)
        .Of(x.name, "PHASE", x.phase)
        .Of(x.name, "CBASIS", x.basis)
        .Of(x.name, "REACTANTS", "A,B")
        .Of(x.name, "PRODUCTS", "C")
        .Of(x.name, "ACTIVECOMPS", "A,B")
        .Coefficient(x.phase, "A", x.name, "-1")
        .Coefficient(x.phase, "B", x.name, "-1")
        .Coefficient(x.phase, "C", x.name, "1")
        .Set(std::string("RXNCONCTYPE(\"") + x.name + "\")", x.type)
        .Set(std::string("ACTIVECONCTYPE(") + x.type + ", 1)", x.phase)
        .Set(std::string("ACTIVECONCTYPE(") + x.type + ", 2)", x.basis);
  }
  return r.Set("CLSCONCTYPE(1)", "1").Set("NCONCTYPE", "2").Set("CALCHEATOFREACTION", "No");
}

// Own counts by hand: the block 4 x 3 + 2 phases + 5; the configuration
// model one total activity per reaction; the reaction model 2 + 3 x 2 + 2
// + 1; each conversion model 3; the link 2 x (3 + 2); each power law
// 2 concentrations + 2 powers + 6.
TEST(RateBlockOnSetW, TwoPhasesOnTwoConcentrationTypes) {
  Block b(SetW(), {{"PHASE", "Liquid"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_EQ(b.errors(), Names{});
  EXPECT_EQ(b.report().warnings, Names{});
  const std::string r1 = "IRXNMODEL.RXNDIST(\"R1\")", r2 = "IRXNMODEL.RXNDIST(\"R2\")";
  std::map<std::string, int> counts = Counts(b);
  // The reaction set's structures count nothing.
  for (auto at = counts.begin(); at != counts.end();)
    at = at->first.rfind("RS1", 0) == 0 && at->second == 0 ? counts.erase(at) : std::next(at);
  EXPECT_EQ(counts, (std::map<std::string, int>{{"", 19},
                                                   {"IRXNCFGMODEL(1)", 2},
                                                   {"IRXNMODEL", 11},
                                                   {"IRXNMODEL.DRVFORCE(1)", 3},
                                                   {"IRXNMODEL.DRVFORCE(2)", 3},
                                                   {"IRXNMODEL.IDRVFORCE", 10},
                                                   {"IRXNMODEL.CLSDIST(1)", 0},
                                                   {r1, 0},
                                                   {r1 + ".POWERLAW(1)", 10},
                                                   {r2, 0},
                                                   {r2 + ".POWERLAW(1)", 10}}));
  EXPECT_EQ(b.report().equationCount, 68);
  EQ_VEXRXNMODEL& model = b.holder->IRXNMODEL;
  EXPECT_STREQ(model.DRVFORCE(1).CBASIS.v(), "Partial pressure");
  EXPECT_STREQ(model.DRVFORCE(2).PHASE.v(), "Liquid");
  EXPECT_EQ(model.RXNDIST("R2").IRXNCONCTYPE.v(), 2);
  // Each type's phase feeds its conversion model; each reaction reads its
  // own type's concentrations; the block connects the liquid.
  const struct {
    std::string path;
    const char* equation;
    int nth;
    std::string tokens;
  } rows[] = {
      {"IRXNMODEL.IDRVFORCE", "EQ_Eqn1", 1, "op:20 var:IRXNMODEL.DRVFORCE(2).RHO var:IRXNMODEL.RHO(\"Liquid\")"},
      {"IRXNMODEL.IDRVFORCE", "EQ_Eqn2", 3,
       "op:20 var:IRXNMODEL.DRVFORCE(2).Z(\"A\") var:IRXNMODEL.Z(\"Liquid\", \"A\")"},
      {"IRXNMODEL.IDRVFORCE", "EQ_Eqn3", 0, "op:20 var:IRXNMODEL.DRVFORCE(1).MW var:IRXNMODEL.MW(\"Vapor\")"},
      {"IRXNMODEL.DRVFORCE(1)", "EQ_Eqn6", 0,
       "op:20 var:IRXNMODEL.DRVFORCE(1).CONC(\"A\") op:21 op:21 var:IRXNMODEL.DRVFORCE(1).Z(\"A\") var:IRXNMODEL.P "
       "var:BAR_TO_N_M2"},
      {"IRXNMODEL.DRVFORCE(2)", "EQ_Eqn1", 0,
       "op:20 var:IRXNMODEL.DRVFORCE(2).CONC(\"A\") var:IRXNMODEL.DRVFORCE(2).Z(\"A\")"},
      {r1 + ".POWERLAW(1)", "EQ_Eqn6", 0,
       "op:20 var:" + r1 + ".POWERLAW(1).CONCUSER(\"A\") op:22 op:20 var:IRXNMODEL.DRVFORCE(1).CONC(\"A\") "
       "var:RS1.RXNPARAM(\"R1\").CONCUNITCONV2 var:RS1.RXNPARAM(\"R1\").CONCUNITCONV1"},
      {r2 + ".POWERLAW(1)", "EQ_Eqn6", 1,
       "op:20 var:" + r2 + ".POWERLAW(1).CONCUSER(\"B\") op:22 op:20 var:IRXNMODEL.DRVFORCE(2).CONC(\"B\") "
       "var:RS1.RXNPARAM(\"R2\").CONCUNITCONV2 var:RS1.RXNPARAM(\"R2\").CONCUNITCONV1"},
      {"IRXNMODEL", "EQ_Eqn2", 1,
       "op:20 var:IRXNMODEL.COMPRATE(\"Liquid\", \"A\") op:21 op:21 var:IRXNCFGMODEL(1).HOMFRACREAC "
       "var:IRXNMODEL.HOLDUP(\"Liquid\") op:44 op:21 op:21 var:IRXNCFGMODEL(1).TOTALACT(\"R2\") "
       "var:IRXNMODEL.RATE(\"R2\") var:RS1.CSTOICH(\"Liquid\", \"A\").COEF(\"R2\") op:0"},
      {"", "EQ_Eqn7", 1, "op:19 real:-1.0 var:IRXNMODEL.HOLDUP(\"Liquid\")"},
      {"", "EQ_Eqn12", 0, "op:20 var:RATE(\"A\") var:IRXNMODEL.COMPRATE(\"Liquid\", \"A\")"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(reactiontests::Line(b.OwnTokens(row.path, row.equation, row.nth)), row.tokens)
        << row.path << " " << row.equation << " " << row.nth;
  for (const std::string& problem : host::PassProblems(*b.session)) ADD_FAILURE() << problem;
  for (const std::string& problem : host::NumericProblems(*b.session)) ADD_FAILURE() << problem;
}

// Two blocks on set X; the second then named Y. Each set is filled and
// driven in a session of its own, then registered in the model's.
struct TwoOnSets {
  host::ModelLibrary library;
  host::Session xSession, ySession;
  host::Session session;
  EQ_VEXRXNCFG* x = nullptr;
  EQ_VEXRXNCFG* y = nullptr;
  bool ok = true;

  EQ_VEXRXNCFG* Registered(host::Session& own, const char* name) {
    if (!own.Create(library, "VEXRXNCFG")) return nullptr;
    auto* set = dynamic_cast<EQ_VEXRXNCFG*>(own.root());
    ok = SetT().Fill(own, {"A", "B", "C"}) && own.Drive() && ok;
    set->SetPlace(nullptr, name);
    session.recorder().AddStructure(name, set);
    return set;
  }
  TwoOnSets() {
    x = Registered(xSession, "X");
    y = Registered(ySession, "Y");
    testsupport::AdoptNew<TwoBlocks>(session, "HOLDER");
    ok = ok && x != nullptr && y != nullptr && session.SetComponents("", {"A", "B", "C"}) &&
         session.Set("B1.IRXNCFG", "X") && session.Set("B2.IRXNCFG", "X") && session.Drive();
  }
  // The set named by every reference to a reaction set below `block`.
  std::map<std::string, std::string> Named(const std::string& block) const {
    std::map<std::string, std::string> named;
    for (const host::Report::Member& m : host::MakeReport(session).members)
      if (m.path.rfind(block + ".", 0) == 0 && m.kind == "structure" && m.path.size() > 8 &&
          m.path.compare(m.path.size() - 8, 8, ".IRXNCFG") == 0)
        named[m.path] = m.value.value_or("-");
    return named;
  }
};

TEST(RateBlocksSideBySide, RenamingOnesSetMovesEveryModelBelowItAlone) {
  TwoOnSets t;
  ASSERT_TRUE(t.ok) << testing::PrintToString(t.session.recorder().errors);
  const std::map<std::string, std::string> before = t.Named("B2");
  // The block, its configuration model and heat-of-reaction model, its
  // reaction model, its concentration link, its dispatchers and rate laws.
  for (const char* path :
       {"B2.IRXNCFG", "B2.IRXNCFGMODEL(1).IRXNCFG", "B2.IRXNCFGMODEL(1).CALCDHRXN(1).IRXNCFG", "B2.IRXNMODEL.IRXNCFG",
        "B2.IRXNMODEL.IDRVFORCE.IRXNCFG", "B2.IRXNMODEL.CLSDIST(3).IRXNCFG", "B2.IRXNMODEL.RXNDIST(\"R1\").IRXNCFG",
        "B2.IRXNMODEL.RXNDIST(\"R1\").POWERLAW(1).IRXNCFG"}) {
    ASSERT_EQ(before.count(path), 1u) << path << testing::PrintToString(before);
    EXPECT_EQ(before.at(path), "\"X\"") << path;
  }
  ASSERT_TRUE(t.session.Set("B2.IRXNCFG", "Y") && t.session.Drive())
      << testing::PrintToString(t.session.recorder().errors);
  EXPECT_EQ(t.session.recorder().warnings, Names{});
  std::map<std::string, std::string> moved = before;
  for (auto& [path, value] : moved) value = "\"Y\"";
  EXPECT_EQ(t.Named("B2"), moved);
  std::map<std::string, std::string> stayed;
  for (const auto& [path, value] : t.Named("B1")) stayed[path] = value;
  std::map<std::string, std::string> onX;
  for (const auto& [path, value] : before) onX["B1" + path.substr(2)] = "\"X\"";
  EXPECT_EQ(stayed, onX);
  // X keeps its name, and both blocks reach their own set.
  EXPECT_EQ(t.x->Name(), "X");
  EXPECT_EQ(t.y->Name(), "Y");
  auto* holder = dynamic_cast<TwoBlocks*>(t.session.root());
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(&*holder->B1.IRXNMODEL.IRXNCFG, static_cast<EQ_VEXRXNBASECFG*>(t.x));
  EXPECT_EQ(&*holder->B2.IRXNMODEL.IRXNCFG, static_cast<EQ_VEXRXNBASECFG*>(t.y));
}

}  // namespace
