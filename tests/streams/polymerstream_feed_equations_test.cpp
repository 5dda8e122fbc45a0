// The polymer stream's statements 102 to 178: the specified-flow block of a
// free or cut inlet (group 79) with its flow bases, mixture density and chain
// of composition bases; the connected inlet's block (group 80); the
// distribution points (group 81).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "streams/polymerstream.h"
#include "tests/streams/polymerstream_fixture.h"
#include "tests/streams/stream_equations.h"

namespace {

using streamtest::DrivenTokenCase;
using streamtest::Expand;
using streamtest::ExpectSoundPasses;
using streamtest::Given;
using streamtest::Plus;
using streamtest::kABC;
using streamtest::Names;
using streamtest::Recorded;
using streamtest::Values;
using streamtest::Polymer;

using streamtest::kAB;

// Checks which of the polymer stream's feed statements 102 to 178 a run emits for each setting of
// flow basis, composition basis, phases, ports and distribution, and the groups and tokens they
// carry. Each case builds a Polymer run from a Given and checks its passes with ExpectSoundPasses.
// It then compares Named over a statement range with Expand of a compact list, where "118x3"
// stands for three instances of 118, one per component of kABC. ExpectGroup checks groups over a
// range, and the token rows go through ExpectDrivenTokens. kAssays, merged in with Plus, turns
// assays on with X1 among the feed components.
const Values kAssays = {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,B,C,X1"}, {"ASSAYNAMES", "X1"}};

// The group of every instance of statements first to last.
void ExpectGroup(const Polymer& run, int first, int last, int group, const std::string& what) {
  // Checks each recorded instance in the range, so a range with no instance passes without any
  // check. For a free inlet, statements 164 to 175 record nothing, so the group-80 check on them
  // is empty. The failing instance's name follows the label in the message.
  for (const Recorded& e : run.Equations(first, last)) EXPECT_EQ(e.group, group) << what << " " << e.name;
}

// ------------------------------------------------------ which block is taken

struct NamesCase {
  // Label that every failure message of the case carries.
  const char* what;
  // Components, the user's values and the connected ports the run is built from; a case may also
  // fill its fixed or matched names before use.
  Given given;
  const char* expected;  // statements 102 to 178, compact
};

// Shows that the inlet's state picks one block. A free inlet or a cut stream writes group 79 (102
// to 163). A connected inlet without Cut writes group 80 (164 to 175). No case below expects
// statements from both.
TEST(PolymerStreamFeedEquations, AFreeOrCutInletTakesTheSpecifiedFlowBlockAConnectedOneItsOwn) {
  // With FR and FMR fixed, the connected block writes 170 and 172 in place of 171 and 173.
  Given fixedFlow{kABC, {}, {"IN_F"}};
  fixedFlow.fixed = {"FR", "FMR"};
  // IN_F.SLIP matched by the host turns the connected block's last statement from 175 into 174,
  // and a cut stream's from 162 into 161.
  Given matched{kABC, {}, {"IN_F"}};
  matched.matched = {"IN_F.SLIP"};
  Given cutMatched{kABC, {{"PASSTHROUGH", "Cut"}}, {"IN_F"}};
  cutMatched.matched = {"IN_F.SLIP"};
  // The defaults row reads: 102 for the given mole flow, 111 for the vapour-liquid density, and
  // 118, 120, 123 and 137 once for each of A, B, C. It ends with 160 for the vapour mass fraction
  // and 163. With no component the per-component statements drop out and only the single ones
  // stay.
  const std::vector<NamesCase> cases = {
      // Defaults: mole flow given, vapour and liquid, mole-flow composition
      // normalised to the total.
      {"free inlet", {kABC}, "102 111 113 114 115 118x3 120x3 123x3 137x3 160 163"},
      {"free inlet, PASSTHROUGH Tear_ForwardP", {kABC, {{"PASSTHROUGH", "Tear_ForwardP"}}},
       "102 111 113 114 115 118x3 120x3 123x3 137x3 160 163"},
      // A cut stream computes its total and keeps its own block; its SLIP
      // follows the inlet only where the host matched it.
      // Its specified components are a free inlet's only: FEEDINDEX is
      // empty.
      {"connected and cut", {kABC, {{"PASSTHROUGH", "Cut"}}, {"IN_F"}}, "103 111 113 114 115 118x3 123x3 160 162"},
      {"connected and cut, SLIP matched", cutMatched, "103 111 113 114 115 118x3 123x3 160 161"},
      {"connected", {kABC, {}, {"IN_F"}}, "164x3 165x3 166x3 167 168 169 171 173 175"},
      {"connected, PASSTHROUGH Tear_ReverseP", {kABC, {{"PASSTHROUGH", "Tear_ReverseP"}}, {"IN_F"}},
       "164x3 165x3 166x3 167 168 169 171 173 175"},
      {"connected, the user's FR and FMR given", fixedFlow, "164x3 165x3 166x3 167 168 169 170 172 175"},
      {"connected, SLIP matched", matched, "164x3 165x3 166x3 167 168 169 171 173 174"},
      // No component: the loops have no instance, the lists are empty.
      {"free inlet, no component", {{}}, "102 111 113 114 115 160 163"},
      {"connected, no component", {{}, {}, {"IN_F"}}, "167 168 169 171 173 175"},
  };
  // Every case must pass the soundness checks before its names are compared, and both group checks
  // run for every case.
  for (const NamesCase& c : cases) {
    Polymer run(c.given);
    ExpectSoundPasses(run, c.what);
    // Named spans all three groups, but the expected lists stop at 175: no case here switches
    // DISTRIBUTION on, so 176 to 178 have no instance.
    EXPECT_EQ(run.Named(102, 178), Expand(c.expected)) << c.what;
    // Group 79 is checked only over 102 to 163 and group 80 only over 164 to 175; as each case
    // fills one block, the other check meets no instance.
    ExpectGroup(run, 102, 163, 79, c.what);
    ExpectGroup(run, 164, 175, 80, c.what);
  }
}

// The flow basis chooses the specified total, VALIDPHASES the density, and
// the bases the standard-volume and volume flows.
TEST(PolymerStreamFeedEquations, TotalsAndMixtureByFlowBasisAndPhases) {
  Given massFixed{kABC, {{"FLOWBASIS", "Mass"}}};
  // Each flow basis has a given statement and a computed one for a cut stream: Mass 104/105,
  // Volume 106/107, StdVol 108/109. Volume adds 117 and StdVol adds 116. The phases pick the
  // density statement: 110 for Liquid-FreeWater, 112 for either three-phase set, 111 by default,
  // and none for a single phase.
  const std::vector<NamesCase> cases = {
      {"Mass", {kABC, {{"FLOWBASIS", "Mass"}}}, "104 111 113 114 115"},
      {"Volume", {kABC, {{"FLOWBASIS", "Volume"}}}, "106 111 113 114 115 117"},
      {"StdVol", {kABC, {{"FLOWBASIS", "StdVol"}}}, "108 111 113 114 115 116"},
      // A cut stream's total is computed: not given.
      {"Volume, cut", {kABC, {{"FLOWBASIS", "Volume"}, {"PASSTHROUGH", "Cut"}}, {"IN_F"}}, "107 111 113 114 115 117"},
      {"StdVol, cut", {kABC, {{"FLOWBASIS", "StdVol"}, {"PASSTHROUGH", "Cut"}}, {"IN_F"}}, "109 111 113 114 115 116"},
      {"Mass, cut", {kABC, {{"FLOWBASIS", "Mass"}, {"PASSTHROUGH", "Cut"}}, {"IN_F"}}, "105 111 113 114 115"},
      {"Liquid-FreeWater", {kABC, {{"VALIDPHASES", "Liquid-FreeWater"}}}, "102 110 113 114 115"},
      {"Vapor-Liquid-FreeWater", {kABC, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}}, "102 112 113 114 115"},
      {"Vapor-Liquid-Liquid", {kABC, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}}, "102 112 113 114 115"},
      {"Vapor-Only", {kABC, {{"VALIDPHASES", "Vapor-Only"}}}, "102 113 114 115"},
      {"Liquid-Only", {kABC, {{"VALIDPHASES", "Liquid-Only"}}}, "102 113 114 115"},
      {"Solid-Only", {kABC, {{"VALIDPHASES", "Solid-Only"}}}, "102 113 114 115"},
      // A standard-volume or concentration composition writes the flows its
      // basis needs whatever FLOWBASIS holds.
      {"Mass, Mole-Conc", {kABC, {{"FLOWBASIS", "Mass"}, {"COMPBASIS", "Mole-Conc"}}}, "104 111 113 114 115 117"},
      {"Mole, StdVol-Frac", {kABC, {{"COMPBASIS", "StdVol-Frac"}}}, "102 111 113 114 115 116"},
      {"Mole, Mass-Conc", {kABC, {{"COMPBASIS", "Mass-Conc"}}}, "102 111 113 114 115 117"},
  };
  for (const NamesCase& c : cases) {
    Polymer run(c.given);
    ExpectSoundPasses(run, c.what);
    // Only 102 to 117 are compared, so the composition statements from 118 on never enter these
    // lists.
    EXPECT_EQ(run.Named(102, 117), Expand(c.expected)) << c.what;
  }
  // Without a vapour phase there is no vapour mass fraction.
  Polymer liquid({kABC, {{"VALIDPHASES", "Liquid-Only"}}});
  // Liquid-Only leaves 160 with no instance, while Vapor-Liquid-FreeWater, which has a vapour
  // phase, keeps its single instance.
  EXPECT_EQ(liquid.Named(160, 160), Names{});
  Polymer freeWater({kABC, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}});
  EXPECT_EQ(freeWater.Named(160, 160), Expand("160"));
}

// The chain of composition bases with the component flows before it and the
// assays' standard volumes after it, for components A, B, C (and the assay
// X1 where assays are used).
struct ChainCase {
  // COMPBASIS text the run is given.
  const char* basis;
  const char* normalised;  // TOTFLOWSPEC
  // When true, kAssays is merged into the run's values.
  bool assays;
  const char* expected;  // statements 119 to 159
};

// Walks every composition basis with TOTFLOWSPEC true and false, with and without assays, over 119
// to 159. For example, Mole-Flow not normalised and without assays gives 120 and 123 per
// component, then 140 per component, then one 141 relating F to the component flows. Assays swap
// the basis's single per-component statement for a pair, as 128 becomes 126 and 127 for Mole-Frac.
// With assays the standard-volume bases also add 158 per component.
TEST(PolymerStreamFeedEquations, TheCompositionBasisChain) {
  const std::vector<ChainCase> cases = {
      {"Mole-Frac", "true", false, "121x3 123x3 128x3"},
      {"Mole-Frac", "true", true, "121x3 123x3 126x3 127x3"},
      {"Mass-Frac", "true", false, "121x3 123x3 131x3"},
      {"Mass-Frac", "false", true, "121x3 123x3 129x3 130x3"},
      {"StdVol-Frac", "true", false, "119x3 121x3 123x3 125x3 134x3"},
      {"StdVol-Frac", "true", true, "119x3 121x3 123x3 125x3 132x3 133x3 158x3"},
      {"Mole-Flow", "true", false, "120x3 123x3 137x3"},
      {"Mole-Flow", "true", true, "121x3 123x3 135x3 136x3"},
      {"Mole-Flow", "false", false, "120x3 123x3 140x3 141"},
      {"Mole-Flow", "false", true, "121x3 123x3 138x3 139x3 141"},
      {"Mass-Flow", "true", false, "121x3 122x3 144x3"},
      {"Mass-Flow", "true", true, "121x3 123x3 142x3 143x3"},
      {"Mass-Flow", "false", false, "121x3 122x3 147x3 148"},
      {"Mass-Flow", "false", true, "121x3 123x3 145x3 146x3 148"},
      {"StdVol-Flow", "true", false, "119x3 121x3 123x3 124x3 151x3"},
      {"StdVol-Flow", "true", true, "119x3 121x3 123x3 125x3 149x3 150x3 158x3"},
      {"StdVol-Flow", "false", false, "119x3 121x3 123x3 124x3 154x3 155"},
      {"StdVol-Flow", "false", true, "119x3 121x3 123x3 125x3 152x3 153x3 155 158x3"},
      {"Mole-Conc", "true", false, "121x3 123x3 156x3"},
      {"Mass-Conc", "false", true, "121x3 123x3 157x3"},
  };
  for (const ChainCase& c : cases) {
    Values sets = {{"COMPBASIS", c.basis}, {"TOTFLOWSPEC", c.normalised}};
    // Plus merges kAssays into the two options; the label below adds "assays" so a failure shows
    // which variant broke.
    if (c.assays) sets = Plus(sets, kAssays);
    Polymer run({kABC, sets});
    const std::string what = std::string(c.basis) + " " + c.normalised + (c.assays ? " assays" : "");
    ExpectSoundPasses(run, what);
    EXPECT_EQ(run.Named(119, 159), Expand(c.expected)) << what;
    // The whole chain belongs to group 79, the free inlet's block.
    ExpectGroup(run, 119, 159, 79, what);
  }
}

// Option texts compare ignoring case.
TEST(PolymerStreamFeedEquations, BasesCompareIgnoringCase) {
  // The eighth field of this Given carries COMPBASIS as lower-case "mass-flow". The expected chain
  // equals the Mass-Flow, not normalised, no-assay row of the table above, so the text matched the
  // option despite its case. ASSERT stops here and prints the run's errors when the run is not ok.
  Polymer run({kABC, {{"TOTFLOWSPEC", "false"}}, {}, {}, false, {}, {}, {"COMPBASIS", "mass-flow"}});
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  EXPECT_EQ(run.Named(119, 159), Expand("121x3 122x3 147x3 148"));
}

// Two blends and no assay, on the standard-volume basis: one equation per
// blend and component, blend by blend. A blend's VLSTDC is a reference that
// reaches the stream's own VLSTDC, so both operands are the stream's.
TEST(PolymerStreamFeedEquations, TheBlendsStandardVolumesBlendByBlend) {
  // Two blends, Y1 and Y2, on the StdVol-Frac basis with no assay names.
  Polymer run({kABC,
               {{"COMPBASIS", "StdVol-Frac"}, {"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,B,C,Y1,Y2"},
                {"BLENDNAMES", "Y1,Y2"}}});
  ExpectSoundPasses(run, "blends");
  Names tokens;
  // Tokens of each instance of 158 and 159, in recording order.
  for (const Recorded& e : run.Equations(158, 159)) tokens.push_back(e.Tokens());
  // Six instances, two blends times three components: A, B, C for Y1, then A, B, C again for Y2.
  // In each, both operands name the stream's own VLSTDC of that component.
  EXPECT_EQ(tokens, (Names{"[op:20 var:VLSTDC(\"A\") var:VLSTDC(\"A\")]",
                           "[op:20 var:VLSTDC(\"B\") var:VLSTDC(\"B\")]",
                           "[op:20 var:VLSTDC(\"C\") var:VLSTDC(\"C\")]",
                           "[op:20 var:VLSTDC(\"A\") var:VLSTDC(\"A\")]",
                           "[op:20 var:VLSTDC(\"B\") var:VLSTDC(\"B\")]",
                           "[op:20 var:VLSTDC(\"C\") var:VLSTDC(\"C\")]"}));
  // With the mole basis there are none.
  Polymer mole({kABC, {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,B,C,Y1"}, {"BLENDNAMES", "Y1"}}});
  // On the default basis the same blend setup gives neither 158 nor 159.
  EXPECT_EQ(mole.Named(158, 159), Names{});
}

// ------------------------------------------------------------------ tokens

TEST(PolymerStreamFeedEquations, TokensOfTwoComponents) {
  // Only A and X1 are feed components here, so B has no specified name and its instance of 126
  // carries one variable fewer.
  const Values assaysA = {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,X1"}, {"ASSAYNAMES", "X1"}};
  // IN_F connected with no user values selects the connected block, 164 to 175.
  const Given connected{kAB, {}, {"IN_F"}};
  Given connectedFixed = connected;
  // A fixed FR makes the connected block write 170 in place of 171.
  connectedFixed.fixed = {"FR"};
  // Each row gives a label, a Given, a statement, the expected tokens of each instance and each
  // instance's nonzero count as text. In every row the count equals that string's var tokens,
  // repeats included. 110 names LF1 twice among five variables and expects 5. 126 for B lacks
  // ZR("B") and expects 3 against A's 4.
  const std::vector<DrivenTokenCase> cases = {
      {"102", {kAB}, 102, {"[op:20 op:21 var:FR var:IN_F.AV var:F]"}, {"3"}},
      {"109", {kAB, {{"FLOWBASIS", "StdVol"}, {"PASSTHROUGH", "Cut"}}, {"IN_F"}}, 109,
       {"[op:20 var:FVLSTDR var:FVLSTD]"}, {"2"}},
      {"110", {kAB, {{"VALIDPHASES", "Liquid-FreeWater"}}}, 110,
       {"[op:20 int:1 op:21 var:RHO op:19 op:22 var:LF1 var:RHOL1 op:22 op:20 int:1 var:LF1 var:RHOL2]"}, {"5"}},
      {"112", {kAB, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}}, 112,
       {"[op:20 int:1 op:21 var:RHO op:19 op:19 op:22 var:VF var:RHOV op:22 var:LF1 var:RHOL1 op:22 op:20 op:20 "
        "int:1 var:VF var:LF1 var:RHOL2]"},
       {"8"}},
      {"113", {kAB}, 113, {"[op:20 real:1.0 op:21 var:IN_F.V var:RHO]"}, {"2"}},
      {"114", {kAB}, 114, {"[op:19 real:-1.0 var:OUT_P.AV]"}, {"1"}},
      {"116", {kAB, {{"FLOWBASIS", "StdVol"}}}, 116,
       {"[op:20 var:FVLSTD op:21 var:F op:44 op:21 var:ZN(\"A\") var:VLSTDC(\"A\") op:21 var:ZN(\"B\") "
        "var:VLSTDC(\"B\") op:0]"},
       {"6"}},
      // No component: the list closes at once.
      {"116, no component", {{}, {{"FLOWBASIS", "StdVol"}}}, 116, {"[op:20 var:FVLSTD op:21 var:F op:44 op:0]"}, {"2"}},
      {"117", {kAB, {{"FLOWBASIS", "Volume"}}}, 117, {"[op:20 op:21 var:FV var:RHO var:F]"}, {"3"}},
      {"118", {kAB}, 118,
       {"[op:20 op:21 var:ZMN(\"A\") var:MW op:21 var:ZN(\"A\") var:MWC(\"A\")]",
        "[op:20 op:21 var:ZMN(\"B\") var:MW op:21 var:ZN(\"B\") var:MWC(\"B\")]"},
       {"4", "4"}},
      {"119", {kAB, {{"COMPBASIS", "StdVol-Frac"}}}, 119,
       {"[op:20 op:21 var:ZVLSTDN(\"A\") op:44 op:21 var:ZN(\"A\") var:VLSTDC(\"A\") op:21 var:ZN(\"B\") "
        "var:VLSTDC(\"B\") op:0 op:21 op:21 op:44 var:ZN(\"A\") var:ZN(\"B\") op:0 var:ZN(\"A\") var:VLSTDC(\"A\")]",
        "[op:20 op:21 var:ZVLSTDN(\"B\") op:44 op:21 var:ZN(\"A\") var:VLSTDC(\"A\") op:21 var:ZN(\"B\") "
        "var:VLSTDC(\"B\") op:0 op:21 op:21 op:44 var:ZN(\"A\") var:ZN(\"B\") op:0 var:ZN(\"B\") var:VLSTDC(\"B\")]"},
       {"9", "9"}},
      {"120", {kAB}, 120,
       {"[op:20 var:FCR(\"A\") op:21 op:44 var:FCR(\"A\") var:FCR(\"B\") op:0 var:ZN(\"A\")]",
        "[op:20 var:FCR(\"B\") op:21 op:44 var:FCR(\"A\") var:FCR(\"B\") op:0 var:ZN(\"B\")]"},
       {"4", "4"}},
      {"122", {kAB, {{"COMPBASIS", "Mass-Flow"}}}, 122,
       {"[op:20 var:IN_F.Z(\"A\") op:22 var:FMCR(\"A\") op:21 var:MWC(\"A\") op:19 real:1e-05 op:44 op:22 "
        "var:FMCR(\"A\") var:MWC(\"A\") op:22 var:FMCR(\"B\") var:MWC(\"B\") op:0]",
        "[op:20 var:IN_F.Z(\"B\") op:22 var:FMCR(\"B\") op:21 var:MWC(\"B\") op:19 real:1e-05 op:44 op:22 "
        "var:FMCR(\"A\") var:MWC(\"A\") op:22 var:FMCR(\"B\") var:MWC(\"B\") op:0]"},
       {"7", "7"}},
      // B is no specified name: its own sum is empty; no blend: the third
      // list is empty.
      {"126", {kAB, Plus({{"COMPBASIS", "Mole-Frac"}}, assaysA)}, 126,
       {"[op:20 var:Z(\"A\") op:19 op:19 op:44 var:ZR(\"A\") op:0 op:44 op:21 var:ZR(\"X1\") "
        "var:ASSAYS(\"X1\").ZN(\"A\") op:0 op:44 op:0]",
        "[op:20 var:Z(\"B\") op:19 op:19 op:44 op:0 op:44 op:21 var:ZR(\"X1\") var:ASSAYS(\"X1\").ZN(\"B\") op:0 "
        "op:44 op:0]"},
       {"4", "3"}},
      {"127", {kAB, Plus({{"COMPBASIS", "Mole-Frac"}}, assaysA)}, 127,
       {"[op:20 op:21 var:ZN(\"A\") op:44 var:Z(\"A\") var:Z(\"B\") op:0 var:Z(\"A\")]",
        "[op:20 op:21 var:ZN(\"B\") op:44 var:Z(\"A\") var:Z(\"B\") op:0 var:Z(\"B\")]"},
       {"4", "4"}},
      {"137", {kAB}, 137,
       {"[op:20 op:21 var:FCN(\"A\") op:44 var:FCR(\"A\") var:FCR(\"B\") op:0 op:21 var:FCR(\"A\") op:39 var:F]",
        "[op:20 op:21 var:FCN(\"B\") op:44 var:FCR(\"A\") var:FCR(\"B\") op:0 op:21 var:FCR(\"B\") op:39 var:F]"},
       {"5", "5"}},
      {"141", {kAB, {{"TOTFLOWSPEC", "false"}}}, 141,
       {"[op:20 var:F op:44 var:FCN(\"A\") var:FCN(\"B\") op:0]"}, {"3"}},
      {"143", {kAB, Plus({{"COMPBASIS", "Mass-Flow"}}, assaysA)}, 143,
       {"[op:20 op:21 var:FMCN(\"A\") op:44 var:FMC(\"A\") var:FMC(\"B\") op:0 op:21 var:FMC(\"A\") op:39 var:FM]",
        "[op:20 op:21 var:FMCN(\"B\") op:44 var:FMC(\"A\") var:FMC(\"B\") op:0 op:21 var:FMC(\"B\") op:39 var:FM]"},
       {"5", "5"}},
      {"155", {kAB, {{"COMPBASIS", "StdVol-Flow"}, {"TOTFLOWSPEC", "false"}}}, 155,
       {"[op:20 var:FVLSTD op:44 var:FVLSTDCN(\"A\") var:FVLSTDCN(\"B\") op:0]"}, {"3"}},
      {"156", {kAB, {{"COMPBASIS", "Mole-Conc"}}}, 156,
       {"[op:20 op:21 var:C(\"A\") var:FV var:FCN(\"A\")]", "[op:20 op:21 var:C(\"B\") var:FV var:FCN(\"B\")]"},
       {"3", "3"}},
      {"160", {kAB}, 160,
       {"[op:20 op:21 var:VFMR op:44 op:21 var:MWC(\"A\") var:IN_F.Z(\"A\") op:21 var:MWC(\"B\") var:IN_F.Z(\"B\") "
        "op:0 op:21 op:21 var:VFR var:MWV op:44 var:IN_F.Z(\"A\") var:IN_F.Z(\"B\") op:0]"},
       {"9"}},
      {"163", {kAB}, 163, {"[op:19 real:-1.0 var:OUT_P.SLIP]"}, {"1"}},
      // Group 80 writes its totals the other way round from group 79.
      {"164", connected, 164,
       {"[op:20 var:FCN(\"A\") op:21 var:F var:ZN(\"A\")]", "[op:20 var:FCN(\"B\") op:21 var:F var:ZN(\"B\")]"},
       {"3", "3"}},
      {"165", connected, 165,
       {"[op:20 op:21 var:ZMN(\"A\") op:44 op:21 var:ZN(\"A\") var:MWC(\"A\") op:21 var:ZN(\"B\") var:MWC(\"B\") "
        "op:0 op:21 var:ZN(\"A\") var:MWC(\"A\")]",
        "[op:20 op:21 var:ZMN(\"B\") op:44 op:21 var:ZN(\"A\") var:MWC(\"A\") op:21 var:ZN(\"B\") var:MWC(\"B\") "
        "op:0 op:21 var:ZN(\"B\") var:MWC(\"B\")]"},
       {"7", "7"}},
      {"166", connected, 166,
       {"[op:20 var:FMCN(\"A\") op:21 var:FCN(\"A\") var:MWC(\"A\")]",
        "[op:20 var:FMCN(\"B\") op:21 var:FCN(\"B\") var:MWC(\"B\")]"},
       {"3", "3"}},
      {"167", connected, 167, {"[op:20 var:FM op:44 var:FMCN(\"A\") var:FMCN(\"B\") op:0]"}, {"3"}},
      {"168", connected, 168, {"[op:20 var:F op:21 var:FV var:RHO]"}, {"3"}},
      {"169", connected, 169, {"[op:20 real:1.0 op:21 var:IN_F.V var:RHO]"}, {"2"}},
      {"170", connectedFixed, 170, {"[op:20 var:F op:21 var:FR var:IN_F.AV]"}, {"3"}},
      {"173", connected, 173, {"[op:20 var:FM var:FMR]"}, {"2"}},
      {"175", connected, 175, {"[op:19 real:-1.0 var:OUT_P.SLIP]"}, {"1"}},
  };
  // Runs each row on a driven EQ_POLYMERSTREAM and compares tokens and counts instance by
  // instance.
  streamtest::ExpectDrivenTokens<EQ_POLYMERSTREAM>(cases);
}

// -------------------------------------------------------- distribution points

// The distribution on for a stream with polymer: five sample points up to a
// thousand, 3, 15, 63, 251 and 1000.
Given Distribution(Values more = {}) {
  // Two components, distribution on, polymer present, UPPER 1000 and NPTSMWD 5, with more merged
  // after these values.
  Given g{kAB, Plus({{"DISTRIBUTION", "On"}, {"POLYMER_IN_STREAM", "Yes"}, {"UPPER", "1000"}, {"NPTSMWD", "5"}},
                    more)};
  // Two segments, S1 and S2, which the MWD lists run over.
  g.options = {{"Segments", {"S1", "S2"}}};
  return g;
}

struct PointCase {
  const char* what;
  Given given;
  Names tokens;  // of each instance, in order
  // Expected nonzero count of each instance, as text.
  Names nonZeros;
};

TEST(PolymerStreamFeedEquations, DistributionPointsByPlotStyleAndSites) {
  Given sites = Distribution();
  // Two sites turn each MWD sample point from a list over segments into one over segment and site
  // pairs.
  sites.options.push_back({"SITES", {"2"}});
  // DISTTYPE given as lower-case "cld" still selects the CLD form.
  Given sitesCld = Distribution({{"DISTTYPE", "cld"}});
  sitesCld.options.push_back({"SITES", {"2"}});
  // Expected tokens of MWD sample point k: the list of SFLOW over both segments, then k, 1e-05,
  // N(k) and the SFLOW scale. Its count of 5 is the four var tokens plus the iter token.
  auto mwd = [](int k) {
    const std::string n = std::to_string(k);
    return "[op:20 op:44 var:IN_F.POLSEG(\"S1\", \"SFLOW\") var:IN_F.POLSEG(\"S2\", \"SFLOW\") op:0 op:22 iter:" + n +
           " op:19 real:1e-05 op:21 var:N(" + n + ") var:POLSCALES(\"SFLOW\")]";
  };
  // With two sites the list names POLSITESEG for each of the four segment and site pairs, and
  // SSFLOW takes SFLOW's place. Six var tokens plus iter give the count of 7.
  auto sited = [](int k) {
    const std::string n = std::to_string(k);
    return "[op:20 op:44 var:IN_F.POLSITESEG(\"S1\", 1, \"SSFLOW\") var:IN_F.POLSITESEG(\"S1\", 2, \"SSFLOW\") "
           "var:IN_F.POLSITESEG(\"S2\", 1, \"SSFLOW\") var:IN_F.POLSITESEG(\"S2\", 2, \"SSFLOW\") op:0 op:22 iter:" +
           n + " op:19 real:1e-05 op:21 var:N(" + n + ") var:POLSCALES(\"SSFLOW\")]";
  };
  // The CLD form names only N(k) and the iter token, so its count is 2.
  auto cld = [](int k) { return "[op:20 var:N(" + std::to_string(k) + ") iter:" + std::to_string(k) + "]"; };
  // In every case the five sample points come in the order 3, 15, 63, 251, 1000, one instance
  // each.
  const std::vector<PointCase> cases = {
      {"MWD without sites", Distribution(), {mwd(3), mwd(15), mwd(63), mwd(251), mwd(1000)}, Names(5, "5")},
      {"MWD with two sites", sites, {sited(3), sited(15), sited(63), sited(251), sited(1000)}, Names(5, "7")},
      {"CLD (any case), with sites", sitesCld, {cld(3), cld(15), cld(63), cld(251), cld(1000)}, Names(5, "2")},
  };
  for (const PointCase& c : cases) {
    Polymer run(c.given);
    ExpectSoundPasses(run, c.what);
    Names tokens, nonZeros;
    // Statements 176 to 178 together; tokens and counts are collected in recording order.
    for (const Recorded& e : run.Equations(176, 178)) {
      tokens.push_back(e.Tokens());
      nonZeros.push_back(std::to_string(e.nonZeros));
      // Every sample-point instance belongs to group 81.
      EXPECT_EQ(e.group, 81) << c.what;
    }
    EXPECT_EQ(tokens, c.tokens) << c.what;
    EXPECT_EQ(nonZeros, c.nonZeros) << c.what;
  }
  // No sample point while the distribution is off or the stream carries no
  // polymer.
  Polymer off({kAB, {{"POLYMER_IN_STREAM", "Yes"}}});
  ExpectSoundPasses(off, "off");
  EXPECT_EQ(off.Named(176, 178), Names{});
  // Distribution on but POLYMER_IN_STREAM not set: no sample point either.
  Polymer noPolymer({kAB, {{"DISTRIBUTION", "On"}}});
  ExpectSoundPasses(noPolymer, "no polymer");
  EXPECT_EQ(noPolymer.Named(176, 178), Names{});
}

}  // namespace
