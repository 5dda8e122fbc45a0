// The material stream's statements 248 to 340: the component flows of the
// specified bases, the chain of composition bases with its assemblies from
// assays and blends, concentrations and the outlet's SLIP; a connected
// inlet's flows with the molar-weight call and the run-time conditions on
// the sign of the specified flow; the reverse-flow outlet's composition.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/checks.h"
#include "runtime/evaluator.h"
#include "tests/streams/materialstream_fixture.h"
#include "tests/streams/stream_equations.h"

namespace {

using streamtest::Driven;
using streamtest::DrivenTokenCase;
using streamtest::Expand;
using streamtest::ExpectSoundPasses;
using streamtest::Given;
using streamtest::kABC;
using streamtest::Names;
using streamtest::Plus;
using streamtest::Recorded;
using streamtest::Values;

using streamtest::kAB;
// One-entry option lists that WithChemistry gives to TRUE-COMP and CHEMISTRY.
const Names kYes = {"Yes"};
const Names kC1 = {"C1"};

// A stream whose flash works on true components: the flowsheet's
// chemistry named by the list's options.
Given WithChemistry(Given g) {
  // Appends to the options rather than replacing them, so options a case already gives, such as
  // kReverse or a fixed basis, still apply alongside the chemistry.
  g.chemistry = true;
  g.options.push_back({"TRUE-COMP", kYes});
  g.options.push_back({"CHEMISTRY", kC1});
  return g;
}

// Reverse flow and pressure drive are given together. Connected cases use this pair to reach the
// reverse-flow outlet statements 337 and 338.
const Values kReverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
// A feed of A, B, C and the one assay X1. The chain and non-zero tests add it with Plus after
// COMPBASIS and TOTFLOWSPEC.
const Values kAssays = {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,B,C,X1"}, {"ASSAYNAMES", "X1"}};

// Whether a run-time condition lies in statements 248 to 340: IF numbers grow
// in source order, and those before statement 248 end at 68.
bool InStretch(const zrk::ConditionRecord& c, const Driven& run) {
  // c.name + 5 skips "EQ_If", so "EQ_If139" reads as 139, which is greater than 68 and counts.
  // Conditions owned by any other container are left out whatever their number.
  return c.container == run.stream && std::atoi(c.name + 5) > 68;
}

// The names of those conditions the stream recorded, in order.
Names Conditions(const Driven& run) {
  Names out;
  // Kept in recorded order, so the expected condition list must follow the same order, for example
  // EQ_If139 before EQ_If145.
  for (const zrk::ConditionRecord& c : run.session.recorder().conditions)
    if (InStretch(c, run)) out.push_back(c.name);
  // Empty when no condition of the stream lies past 68.
  return out;
}

// --------------------------------------------------------------- which ones

struct NamesCase {
  // Labels failure messages only.
  const char* name;
  Given given;
  // Expand turns this into the list Named returns. An empty string means no statement in the
  // stretch is written.
  const char* expected;  // statements 248 to 340, compact
  // Condition names expected in the order Conditions returns them.
  Names conditions;
};

// For each case, the statements between 248 and 340 that a drive writes, and the run-time
// conditions it records. Feed, connected, reverse, cut and chemistry choices each pick different
// statements.
TEST(MaterialStreamFeedEquations, WhichStatementsAFeedAndAConnectedStreamWrite) {
  // IN_F is given in the third field; the cases below run this as the connected inlet.
  const Given connected{kABC, {}, {"IN_F"}};
  const Given reverse{kABC, kReverse, {"IN_F"}};
  Given fixedFlow = reverse;
  // Fixing FR swaps 323 for 318 and 320 and adds the condition EQ_If139, as the next case's
  // expected list shows.
  fixedFlow.fixed = {"FR"};
  Given matched = connected;
  // Matching the inlet's SLIP writes 339 where the unmatched case writes 340.
  matched.matched = {"IN_F.SLIP"};
  // Standard-volume flows with mole fractions bring 248, 257 and 261 into the feed's list.
  const Given stdVol{kABC, {{"FLOWBASIS", "StdVol"}, {"COMPBASIS", "Mole-Frac"}}};
  const std::vector<NamesCase> cases = {
      {"feed (defaults, unconnected)", {kABC}, "250x3 254x3 272x3 297x3 299x3 301x3 303x3 304 307", {}},
      {"inlet connected", connected, "311x3 312x3 313x3 314 315 316 323 329 340", {}},
      {"inlet connected, reverse flow, outlet unconnected", reverse,
       "311x3 312x3 313x3 314 315 316 323 329 337x3 338 340", {}},
      {"the same, the user's FR given", fixedFlow, "311x3 312x3 313x3 314 315 316 318 320 329 337x3 338 340",
       {"EQ_If139"}},
      {"the same, chemistry on", WithChemistry(fixedFlow),
       "308 309x3 310[1] 311x3 312x3 313x3 314 315 316 317 319 328 336x3 338 340", {"EQ_If139"}},
      {"inlet connected, its SLIP matched", matched, "311x3 312x3 313x3 314 315 316 323 329 339", {}},
      {"std. volume flows, mole fractions", stdVol, "248x3 251x3 254x3 257x3 261x3 297x3 299x3 301x3 304 307", {}},
      {"the same, chemistry on", WithChemistry(stdVol), "251x3 254x3 260x3 297x3 299x3 300x3 304 307", {}},
      // A cut stream keeps its own specification and only the chemistry's
      // ties of a connected inlet.
      {"inlet connected and cut, chemistry and reverse flow on",
       WithChemistry({kABC, Plus(kReverse, {{"PASSTHROUGH", "Cut"}}), {"IN_F"}}),
       "249x3 254x3 272x3 297x3 299x3 300x3 302x3 304 306 308 309x3 310[1]", {}},
      {"no mixed substream", {kABC, {{"MIXEDSUBSTREAM", "No"}}}, "", {}},
  };
  // Each case is driven separately; a failure names the case through c.name.
  for (const NamesCase& c : cases) {
    Driven run(c.given);
    ExpectSoundPasses(run, c.name);
    // Named is limited to 248 through 340, so statements outside the stretch never affect these
    // lists.
    EXPECT_EQ(run.Named(248, 340), Expand(c.expected)) << c.name;
    // An empty expected list also checks that no condition past EQ_If68 is recorded.
    EXPECT_EQ(Conditions(run), c.conditions) << c.name;
  }
}

// The chain of nine alternatives: which of 258 to 295 each choice writes.
struct ChainCase {
  // The COMPBASIS text.
  const char* basis;
  // Given as the text "true" or "false", not as a bool.
  const char* normalised;  // TOTFLOWSPEC
  bool assays;
  bool trueComponents;
  const char* expected;
};

// Which statements of 258 to 295 each combination of basis, TOTFLOWSPEC, assays and true
// components writes.
TEST(MaterialStreamFeedEquations, TheCompositionBasisChain) {
  // Some combinations write nothing here: standard-volume flows given as totals on true components
  // without assays, and the concentration bases.
  const std::vector<ChainCase> cases = {
      {"Mole-Frac", "true", true, false, "258x3 259x3"},
      {"Mole-Frac", "true", false, true, "260x3"},
      {"Mole-Frac", "true", false, false, "261x3"},
      {"Mass-Frac", "true", true, false, "262x3 263x3"},
      {"Mass-Frac", "true", false, true, "264x3"},
      {"StdVol-Frac", "true", true, false, "266x3 267x3"},
      {"StdVol-Frac", "true", false, false, "269x3"},
      {"Mole-Flow", "true", true, true, "270x3 271x3"},
      {"Mole-Flow", "true", false, true, "272x3"},
      {"Mole-Flow", "false", true, false, "273x3 274x3 278"},
      {"Mole-Flow", "false", true, true, "273x3 274x3"},
      {"Mole-Flow", "false", false, true, "275 276x3"},
      {"Mole-Flow", "false", false, false, "277x3 278"},
      {"Mass-Flow", "true", true, false, "279x3 280x3"},
      {"Mass-Flow", "true", false, false, "281x3"},
      {"Mass-Flow", "false", true, false, "282x3 283x3 287"},
      {"Mass-Flow", "false", false, true, "284 285x3"},
      {"Mass-Flow", "false", false, false, "286x3 287"},
      {"StdVol-Flow", "true", true, false, "288x3 289x3"},
      {"StdVol-Flow", "true", true, true, "288x3 289x3"},
      {"StdVol-Flow", "true", false, true, ""},
      {"StdVol-Flow", "true", false, false, "290x3"},
      {"StdVol-Flow", "false", true, false, "291x3 292x3 295"},
      {"StdVol-Flow", "false", false, true, "293"},
      {"StdVol-Flow", "false", false, false, "294x3 295"},
      {"Mole-Conc", "true", false, false, ""},
      {"Mass-Conc", "false", true, false, ""},
  };
  for (const ChainCase& c : cases) {
    // TOTFLOWSPEC is set on every case, so no case relies on its default.
    Values sets = {{"COMPBASIS", c.basis}, {"TOTFLOWSPEC", c.normalised}};
    if (c.assays) sets = Plus(sets, kAssays);
    Given g{kABC, sets};
    // WithChemistry takes g by value, so g itself stays without chemistry.
    Driven run(c.trueComponents ? WithChemistry(g) : g);
    // Builds a label such as "Mass-Flow false assays true components" for failure messages.
    const std::string what = std::string(c.basis) + " " + c.normalised + (c.assays ? " assays" : "") +
                             (c.trueComponents ? " true components" : "");
    ExpectSoundPasses(run, what);
    // Only 258 to 295 are compared. Statements before 258, such as 251 and 254, vary by basis and
    // are checked elsewhere.
    EXPECT_EQ(run.Named(258, 295), Expand(c.expected)) << what;
  }
}

// Option texts compare ignoring case.
TEST(MaterialStreamFeedEquations, BasesCompareIgnoringCase) {
  // COMPBASIS is given in lower case, in the eighth field of the positional Given. The expected
  // list matches the chain row for Mass-Flow, TOTFLOWSPEC false, no assays and no chemistry, so
  // the case of the text does not change the choice.
  Driven run({kABC, {{"TOTFLOWSPEC", "false"}}, {}, {}, false, {}, {}, {"COMPBASIS", "mass-flow"}});
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // 248 to 295 also takes in 251 and 253, which are written before the chain.
  EXPECT_EQ(run.Named(248, 295), Expand("251x3 253x3 286x3 287"));
}

// ------------------------------------------------------------------ tokens

TEST(MaterialStreamFeedEquations, TokensOfTwoComponents) {
  // X1 is the only assay, and B is left out of the feed, so B's own sum in 258 is empty.
  const Values assaysA = {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,X1"}, {"ASSAYNAMES", "X1"}};
  // The inlet lists A and C while the stream holds A and B. In 304 the weights cover only A, which
  // both lists hold, and the inlet's sum covers A and C.
  Given inletAC{kAB, {}};
  inletAC.lists = {{"IN_F", {"A", "C"}}};
  // Each case gives the statement, one token string per instance in component order, and a second
  // list with one entry per instance.
  const std::vector<DrivenTokenCase> cases = {
      {"248",
       {kAB, {{"FLOWBASIS", "StdVol"}, {"COMPBASIS", "Mole-Frac"}}},
       248,
       {"[op:20 op:21 op:21 var:ZN(\"A\") op:44 op:22 var:ZVLSTDN(\"A\") var:VLSTDC(\"A\") op:22 var:ZVLSTDN(\"B\") "
        "var:VLSTDC(\"B\") op:0 var:VLSTDC(\"A\") op:39 var:ZVLSTDN(\"A\")]",
        "[op:20 op:21 op:21 var:ZN(\"B\") op:44 op:22 var:ZVLSTDN(\"A\") var:VLSTDC(\"A\") op:22 var:ZVLSTDN(\"B\") "
        "var:VLSTDC(\"B\") op:0 var:VLSTDC(\"B\") op:39 var:ZVLSTDN(\"B\")]"},
       {"7", "7"}},
      {"253",
       {kAB, {{"COMPBASIS", "Mass-Flow"}}},
       253,
       {"[op:20 var:IN_F.Z(\"A\") op:22 var:FMCR(\"A\") op:21 var:MWC(\"A\") op:19 real:1e-05 op:44 op:22 "
        "var:FMCR(\"A\") var:MWC(\"A\") op:22 var:FMCR(\"B\") var:MWC(\"B\") op:0]",
        "[op:20 var:IN_F.Z(\"B\") op:22 var:FMCR(\"B\") op:21 var:MWC(\"B\") op:19 real:1e-05 op:44 op:22 "
        "var:FMCR(\"A\") var:MWC(\"A\") op:22 var:FMCR(\"B\") var:MWC(\"B\") op:0]"},
       {"7", "7"}},
      // B is no specified name: its own sum is empty.
      {"258",
       {kAB, Plus({{"COMPBASIS", "Mole-Frac"}}, assaysA)},
       258,
       {"[op:20 var:Z(\"A\") op:19 op:19 op:44 var:ZR(\"A\") op:0 op:44 op:21 var:ZR(\"X1\") "
        "var:ASSAYS(\"X1\").ZN(\"A\") op:0 op:44 op:0]",
        "[op:20 var:Z(\"B\") op:19 op:19 op:44 op:0 op:44 op:21 var:ZR(\"X1\") var:ASSAYS(\"X1\").ZN(\"B\") op:0 "
        "op:44 op:0]"},
       {"4", "3"}},
      {"259",
       {kAB, Plus({{"COMPBASIS", "Mole-Frac"}}, assaysA)},
       259,
       {"[op:20 op:21 var:IN_F.Z(\"A\") op:98 op:44 var:Z(\"A\") var:Z(\"B\") op:0 real:0.01 var:Z(\"A\")]",
        "[op:20 op:21 var:IN_F.Z(\"B\") op:98 op:44 var:Z(\"A\") var:Z(\"B\") op:0 real:0.01 var:Z(\"B\")]"},
       {"4", "4"}},
      {"263",
       {kAB, Plus({{"COMPBASIS", "Mass-Frac"}}, assaysA)},
       263,
       {"[op:20 op:21 op:21 var:IN_F.Z(\"A\") op:98 op:44 op:22 var:ZM(\"A\") var:MWC(\"A\") op:22 var:ZM(\"B\") "
        "var:MWC(\"B\") op:0 op:22 real:0.01 op:46 var:MWC(\"A\") var:MWC(\"B\") op:0 var:MWC(\"A\") var:ZM(\"A\")]",
        "[op:20 op:21 op:21 var:IN_F.Z(\"B\") op:98 op:44 op:22 var:ZM(\"A\") var:MWC(\"A\") op:22 var:ZM(\"B\") "
        "var:MWC(\"B\") op:0 op:22 real:0.01 op:46 var:MWC(\"A\") var:MWC(\"B\") op:0 var:MWC(\"B\") var:ZM(\"B\")]"},
       {"9", "9"}},
      // The weights over what both lists hold, the inlet's sum over its own.
      {"304",
       inletAC,
       304,
       {"[op:20 op:21 var:VFMR op:44 op:21 var:MWC(\"A\") var:IN_F.Z(\"A\") op:0 op:21 op:21 var:VFR var:MWV op:44 "
        "var:IN_F.Z(\"A\") var:IN_F.Z(\"C\") op:0]"},
       {"7"}},
      {"306",
       {kAB, {{"PASSTHROUGH", "Cut"}}, {"IN_F"}},
       306,
       {"[op:19 real:-1.0 var:OUT_P.SLIP]"},
       {"1"}},
      {"308",
       WithChemistry({kAB, kReverse, {"IN_F"}}),
       308,
       {"[op:20 var:FR op:21 var:F_T op:20 real:1.0 op:44 var:GEN(\"A\") var:GEN(\"B\") op:0]"},
       {"4"}},
      {"309",
       WithChemistry({kAB, kReverse, {"IN_F"}}),
       309,
       {"[op:20 op:21 var:FR var:ZR_N(\"A\") op:21 var:F_T op:20 var:OUT_P.ZREV(\"A\") var:GEN(\"A\")]",
        "[op:20 op:21 var:FR var:ZR_N(\"B\") op:21 var:F_T op:20 var:OUT_P.ZREV(\"B\") var:GEN(\"B\")]"},
       {"5", "5"}},
      {"316", {kAB, {}, {"IN_F"}}, 316, {"[op:20 real:1.0 op:21 var:IN_F.V var:RHO]"}, {"2"}},
      {"331",
       {kAB, Plus(Plus(kReverse, {{"COMPBASIS", "Mass-Frac"}}), assaysA), {"IN_F"}},
       331,
       {"[op:20 op:21 op:21 op:44 var:OUT_P.ZREV(\"A\") var:OUT_P.ZREV(\"B\") op:0 var:OUT_P.ZREV(\"A\") op:21 "
        "var:MWC(\"A\") op:44 var:ZM(\"A\") var:ZM(\"B\") op:0 op:21 var:ZM(\"A\") op:44 op:21 var:MWC(\"A\") "
        "var:OUT_P.ZREV(\"A\") op:21 var:MWC(\"B\") var:OUT_P.ZREV(\"B\") op:0]",
        "[op:20 op:21 op:21 op:44 var:OUT_P.ZREV(\"A\") var:OUT_P.ZREV(\"B\") op:0 var:OUT_P.ZREV(\"B\") op:21 "
        "var:MWC(\"B\") op:44 var:ZM(\"A\") var:ZM(\"B\") op:0 op:21 var:ZM(\"B\") op:44 op:21 var:MWC(\"A\") "
        "var:OUT_P.ZREV(\"A\") op:21 var:MWC(\"B\") var:OUT_P.ZREV(\"B\") op:0]"},
       {"11", "11"}},
      {"338", {kAB, kReverse, {"IN_F"}}, 338, {"[op:19 real:-1.0 var:OUT_P.AVREV]"}, {"1"}},
      // Like statements multiply in different orders: the sum first in 249
      // and 289, the fraction first in 272, the total first in 290.
      {"249",
       WithChemistry({kAB, {}}),
       249,
       {"[op:20 var:FCR(\"A\") op:21 op:44 var:FCR(\"A\") var:FCR(\"B\") op:0 var:ZR_N(\"A\")]",
        "[op:20 var:FCR(\"B\") op:21 op:44 var:FCR(\"A\") var:FCR(\"B\") op:0 var:ZR_N(\"B\")]"},
       {"4", "4"}},
      {"272",
       {kAB, {}},
       272,
       {"[op:20 var:FCN(\"A\") op:21 var:ZN(\"A\") var:F]", "[op:20 var:FCN(\"B\") op:21 var:ZN(\"B\") var:F]"},
       {"3", "3"}},
      {"290",
       {kAB, {{"COMPBASIS", "StdVol-Flow"}}},
       290,
       {"[op:20 var:FVLSTDCN(\"A\") op:21 var:FVLSTD var:ZVLSTDN(\"A\")]",
        "[op:20 var:FVLSTDCN(\"B\") op:21 var:FVLSTD var:ZVLSTDN(\"B\")]"},
       {"3", "3"}},
      // Both sums over the whole list inside every instance; the right side
      // (SIGMA(ZR_N) * ZR_N(i)) * MWC(i).
      {"300",
       WithChemistry({kAB, {}}),
       300,
       {"[op:20 op:21 var:ZMR(\"A\") op:44 op:21 var:MWC(\"A\") var:ZR_N(\"A\") op:21 var:MWC(\"B\") var:ZR_N(\"B\") "
        "op:0 op:21 op:21 op:44 var:ZR_N(\"A\") var:ZR_N(\"B\") op:0 var:ZR_N(\"A\") var:MWC(\"A\")]",
        "[op:20 op:21 var:ZMR(\"B\") op:44 op:21 var:MWC(\"A\") var:ZR_N(\"A\") op:21 var:MWC(\"B\") var:ZR_N(\"B\") "
        "op:0 op:21 op:21 op:44 var:ZR_N(\"A\") var:ZR_N(\"B\") op:0 var:ZR_N(\"B\") var:MWC(\"B\")]"},
       {"9", "9"}},
      // Without assays the specified mass fractions take the reverse shape,
      // their own sum over FEEDINDEX.
      {"333",
       {kAB, Plus(kReverse, {{"COMPBASIS", "Mass-Frac"}}), {"IN_F"}},
       333,
       {"[op:20 op:21 op:21 op:44 var:OUT_P.ZREV(\"A\") var:OUT_P.ZREV(\"B\") op:0 var:OUT_P.ZREV(\"A\") op:21 "
        "var:MWC(\"A\") op:44 var:ZMR(\"A\") var:ZMR(\"B\") op:0 op:21 var:ZMR(\"A\") op:44 op:21 var:MWC(\"A\") "
        "var:OUT_P.ZREV(\"A\") op:21 var:MWC(\"B\") var:OUT_P.ZREV(\"B\") op:0]",
        "[op:20 op:21 op:21 op:44 var:OUT_P.ZREV(\"A\") var:OUT_P.ZREV(\"B\") op:0 var:OUT_P.ZREV(\"B\") op:21 "
        "var:MWC(\"B\") op:44 var:ZMR(\"A\") var:ZMR(\"B\") op:0 op:21 var:ZMR(\"B\") op:44 op:21 var:MWC(\"A\") "
        "var:OUT_P.ZREV(\"A\") op:21 var:MWC(\"B\") var:OUT_P.ZREV(\"B\") op:0]"},
       {"11", "11"}},
      {"337",
       {kAB, kReverse, {"IN_F"}},
       337,
       {"[op:20 op:21 var:OUT_P.ZREV(\"A\") op:44 var:ZR(\"A\") var:ZR(\"B\") op:0 var:ZR(\"A\")]",
        "[op:20 op:21 var:OUT_P.ZREV(\"B\") op:44 var:ZR(\"A\") var:ZR(\"B\") op:0 var:ZR(\"B\")]"},
       {"4", "4"}},
  };
  // Runs every case through the shared token check, with 144 passed along for all of them.
  streamtest::ExpectDrivenTokens<EQ_MATERIALSTREAM>(cases, 144);
}

// The run-time condition on the sign of the specified flow: FR >= 0.
TEST(MaterialStreamFeedEquations, TheFlowSignConditionAndTheMolarWeightCall) {
  // Chemistry, reverse flow and a connected inlet. Fixing both FR and FMR records a condition on
  // each.
  Given g = WithChemistry({kABC, kReverse, {"IN_F"}});
  g.fixed = {"FR", "FMR"};
  Driven run(g);
  ExpectSoundPasses(run, "");
  // 324, 325 and 326 appear here and 318 and 320 do not, unlike the case that fixes only FR with
  // chemistry.
  EXPECT_EQ(run.Named(308, 329), Expand("308 309x3 310[1] 311x3 312x3 313x3 314 315 316 317 319 324 325 326"));
  EXPECT_EQ(Conditions(run), (Names{"EQ_If139", "EQ_If145"}));
  const zrk::Recorder& r = run.session.recorder();
  Names conditionTokens;
  // Conditions of other containers or numbered 68 or below are skipped, so their tokens cannot
  // enter the comparison.
  for (const zrk::ConditionRecord& c : r.conditions) {
    if (!InStretch(c, run)) continue;
    std::string text;
    for (const host::Token& t : host::TokensOf(r, c.firstToken, c.endToken, run.session.root()))
      text += (text.empty() ? "" : " ") + host::TokenText(t);
    conditionTokens.push_back(text);
  }
  EXPECT_EQ(conditionTokens, (Names{"op:11 var:FR int:0", "op:11 var:FMR int:0"}));
  // The two branches of each condition share one equation index.
  const std::vector<Recorded> eqs = run.Equations(317, 325);
  ASSERT_EQ(eqs.size(), 4u);
  for (const Recorded& e : eqs) EXPECT_EQ(e.group, 144) << e.name;
  // On its own this loop passes when no 310 is written; the size check after it requires exactly
  // one.
  for (const Recorded& e : run.Equations(310, 310)) {
    EXPECT_EQ(e.callId, 91151832);
    EXPECT_EQ(e.group, 144);
  }
  EXPECT_EQ(run.Equations(310, 310).size(), 1u);
  // ZR_N in, MW_A out.
  Names calls;
  // Takes the procedure calls from the host's report rather than from the recorder.
  for (const host::Report::ProcedureCall& c : run.report().procedureCalls) {
    // Skips the six characters "EQ_Eqn"; "EQ_Eqn310" gives 310.
    const int number = std::atoi(c.label.c_str() + 6);  // EQ_Eqn<number>
    // Calls with a container name, or numbered outside 248 to 340, are left out of the comparison.
    if (!c.container.empty() || number < 248 || number > 340) continue;
    // Builds one line per call: label, class, flag, then each argument's direction followed by its
    // elements.
    std::string text = c.label + " " + c.cls + " flag " + std::to_string(c.flag) + ":";
    for (const host::Report::ProcedureCall::Argument& a : c.arguments) {
      text += " " + a.direction;
      for (const std::string& e : a.elements) text += " " + e;
    }
    calls.push_back(text);
  }
  // Exactly one call: the three ZR_N elements go in and MW_A comes out.
  EXPECT_EQ(calls, (Names{"EQ_Eqn310 EQProc_PMOLWEIGHT flag 0: in ZR_N(\"A\") ZR_N(\"B\") ZR_N(\"C\") out MW_A"}));
}

// ---------------------------------------------------------------- non-zeros

// Per instance, as the counting pass adds them for each statement of 248 to
// 295 that a choice writes; three components, the assays' feed
// {A, B, C, X1} with the assay X1.
struct NonZeroCase {
  // The option values; the components are always A, B and C.
  Values sets;
  bool trueComponents;
  // Statement number mapped to the non-zero count of each of its instances. A statement absent
  // from the map must not be written.
  std::map<int, int> perInstance;
};

// The statements of 248 to 295 without a loop.
const std::set<int> kTotals = {275, 278, 284, 287, 293, 295};

// The non-zero count of every instance the counting pass writes for 248 to 295, per choice of
// basis.
TEST(MaterialStreamFeedEquations, NonZerosOfTheSpecifiedBases) {
  // Assays are appended after the two basis options, as in the chain test.
  auto basis = [](const char* comp, const char* normalised, bool assays) {
    Values v = {{"COMPBASIS", comp}, {"TOTFLOWSPEC", normalised}};
    return assays ? Plus(v, kAssays) : v;
  };
  // Counts grow with a statement's terms. For example, with assays, 258 has 4 per instance and 263
  // has 12.
  const std::vector<NonZeroCase> cases = {
      {basis("Mole-Flow", "true", false), true, {{249, 5}, {254, 3}, {272, 3}}},
      {basis("Mole-Flow", "true", false), false, {{250, 5}, {254, 3}, {272, 3}}},
      {basis("Mass-Flow", "true", false), true, {{251, 3}, {252, 9}, {281, 3}}},
      {basis("Mass-Flow", "true", false), false, {{251, 3}, {253, 9}, {281, 3}}},
      {basis("StdVol-Flow", "true", false), true, {{251, 3}, {254, 3}, {255, 9}}},
      {basis("StdVol-Flow", "true", false), false, {{248, 9}, {251, 3}, {254, 3}, {256, 9}, {290, 3}}},
      {basis("StdVol-Frac", "true", true), false, {{248, 9}, {251, 3}, {254, 3}, {257, 3}, {266, 4}, {267, 9}}},
      {basis("StdVol-Frac", "true", false), true, {{251, 3}, {254, 3}, {268, 9}}},
      {basis("StdVol-Frac", "true", false), false, {{248, 9}, {251, 3}, {254, 3}, {257, 3}, {269, 9}}},
      {basis("Mole-Frac", "true", true), false, {{251, 3}, {254, 3}, {258, 4}, {259, 5}}},
      {basis("Mole-Frac", "true", false), true, {{251, 3}, {254, 3}, {260, 5}}},
      {basis("Mole-Frac", "true", false), false, {{251, 3}, {254, 3}, {261, 5}}},
      {basis("Mass-Frac", "true", true), false, {{251, 3}, {254, 3}, {262, 4}, {263, 12}}},
      {basis("Mass-Frac", "true", false), true, {{251, 3}, {254, 3}, {264, 12}}},
      {basis("Mass-Frac", "true", false), false, {{251, 3}, {254, 3}, {265, 12}}},
      {basis("Mole-Flow", "true", true), false, {{251, 3}, {254, 3}, {270, 4}, {271, 5}}},
      {basis("Mole-Flow", "false", true), false, {{251, 3}, {254, 3}, {273, 4}, {274, 2}, {278, 4}}},
      {basis("Mole-Flow", "false", false), true, {{249, 5}, {254, 3}, {275, 4}, {276, 3}}},
      {basis("Mole-Flow", "false", false), false, {{250, 5}, {254, 3}, {277, 2}, {278, 4}}},
      {basis("Mass-Flow", "true", true), false, {{251, 3}, {254, 3}, {279, 4}, {280, 5}}},
      {basis("Mass-Flow", "false", true), false, {{251, 3}, {254, 3}, {282, 4}, {283, 2}, {287, 4}}},
      {basis("Mass-Flow", "false", false), true, {{251, 3}, {252, 9}, {284, 4}, {285, 3}}},
      {basis("Mass-Flow", "false", false), false, {{251, 3}, {253, 9}, {286, 2}, {287, 4}}},
      {basis("StdVol-Flow", "true", true), false, {{248, 9}, {251, 3}, {254, 3}, {257, 3}, {288, 4}, {289, 5}}},
      {basis("StdVol-Flow", "false", true), false,
       {{248, 9}, {251, 3}, {254, 3}, {257, 3}, {291, 4}, {292, 2}, {295, 4}}},
      {basis("StdVol-Flow", "false", false), true, {{251, 3}, {254, 3}, {255, 9}, {293, 4}}},
      {basis("StdVol-Flow", "false", false), false, {{248, 9}, {251, 3}, {254, 3}, {256, 9}, {294, 2}, {295, 4}}},
  };
  // Each case is driven separately and reports through a label built from its option values.
  for (const NonZeroCase& c : cases) {
    const Given g{kABC, c.sets};
    Driven run(c.trueComponents ? WithChemistry(g) : g);
    const std::string what = testing::PrintToString(c.sets) + (c.trueComponents ? " true components" : "");
    ExpectSoundPasses(run, what);
    std::map<int, int> seen;
    // Every instance written in the stretch must be listed in the map, and each must have the
    // listed count.
    for (const Recorded& e : run.Equations(248, 295)) {
      const auto expected = c.perInstance.find(e.number);
      EXPECT_NE(expected, c.perInstance.end()) << what << ": " << e.name << " written";
      if (expected != c.perInstance.end()) {
        EXPECT_EQ(e.nonZeros, expected->second) << what << ": " << e.name;
      }
      // Counts instances of each statement, for the check after this loop.
      ++seen[e.number];
    }
    // One instance of a total, one per component of a loop.
    for (const auto& [number, nonZeros] : c.perInstance)
      EXPECT_EQ(seen[number], kTotals.count(number) != 0 ? 1 : 3) << what << ": " << number;
  }
}

// ------------------------------------------------------------------ values

// The residual of the first instance of `statement`, evaluated at the
// values the user gave.
double Residual(const Driven& run, int statement) {
  // Evaluates only the first matching equation, so for a looped statement this is the instance of
  // the first component.
  const zrk::Recorder& r = run.session.recorder();
  const std::string name = "EQ_Eqn" + std::to_string(statement);
  zrk::Evaluator evaluator(r, run.session.root(), run.session.typeName());
  for (size_t k = 0; k < r.equations.size(); ++k)
    if (r.equations[k].container == run.stream && r.equations[k].name != nullptr && name == r.equations[k].name) {
      const zrk::Evaluation e = evaluator.Equation(k, false);
      EXPECT_TRUE(e.ok) << e.error;
      return e.value;
    }
  // Records a failure and returns 0.0, so the caller's comparison also fails unless 0.0 was
  // expected.
  ADD_FAILURE() << name << " not written";
  return 0.0;
}

// Labels the case.
struct ValueCase {
  const char* what;
  Values sets;
  int statement;
  // The expected residual, compared within 1e-12.
  double residual;
};

// Residuals of 253, 259 and 263 at values given by hand, including the guarded cases where the sum
// falls below its floor.
TEST(MaterialStreamFeedEquations, ResidualsAtGivenValues) {
  const Values assaysAB = {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,B,X1"}, {"ASSAYNAMES", "X1"}};
  // Shared by every case. With COMPBASIS Mole-Frac, 259 gives 0.5 × (0.2 + 0.3) − 0.2 = 0.05. With
  // Mass-Frac, 263 gives 0.5 × (0.4/10 + 0.6/30) × 10 − 0.4 = −0.1.
  const Values weights = {{"MWC(\"A\")", "10"}, {"MWC(\"B\")", "30"}, {"IN_F.Z(\"A\")", "0.5"}};
  // The guarded cases follow the same pattern. For 259, 0.5 × 0.01 − 0.001 = 0.004. For 263, 0.5 ×
  // (0.01/30) × 10 − 0 ≈ 0.0016667.
  const std::vector<ValueCase> cases = {
      // 0.5 - 2 / (10 * (1e-05 + 2 / 10 + 3 / 30))
      {"253", Plus(weights, {{"COMPBASIS", "Mass-Flow"}, {"FMCR(\"A\")", "2"}, {"FMCR(\"B\")", "3"}}), 253,
       -0.1666444451851603},
      {"259", Plus(Plus(weights, assaysAB), {{"COMPBASIS", "Mole-Frac"}, {"Z(\"A\")", "0.2"}, {"Z(\"B\")", "0.3"}}),
       259, 0.05},
      // The sum 0.002 enters as 0.01.
      {"259 guarded",
       Plus(Plus(weights, assaysAB), {{"COMPBASIS", "Mole-Frac"}, {"Z(\"A\")", "0.001"}, {"Z(\"B\")", "0.001"}}), 259,
       0.004},
      {"263", Plus(Plus(weights, assaysAB), {{"COMPBASIS", "Mass-Frac"}, {"ZM(\"A\")", "0.4"}, {"ZM(\"B\")", "0.6"}}),
       263, -0.1},
      // The sum 0 enters as 0.01 over the largest molar weight, 30.
      {"263 guarded",
       Plus(Plus(weights, assaysAB), {{"COMPBASIS", "Mass-Frac"}, {"ZM(\"A\")", "0"}, {"ZM(\"B\")", "0"}}), 263,
       0.0016666666666666666},
  };
  // Every case uses the components A and B only.
  for (const ValueCase& c : cases) {
    Driven run({kAB, c.sets});
    ASSERT_TRUE(run.ok) << c.what << testing::PrintToString(run.errors());
    // The tolerance absorbs rounding in the guarded quotients, such as 0.01/30.
    EXPECT_NEAR(Residual(run, c.statement), c.residual, 1e-12) << c.what;
  }
}

// ------------------------------------------------------- assay names missing

// The assembly indexes the specified flows by assay name: a name the user
// left out of FEEDCOMPS is made on demand and reported, never a crash.
TEST(MaterialStreamFeedEquations, AnAssayNameMissingFromTheFeedIsReported) {
  // Drives a stream whose only assay is X1, with the feed text given. It requires no errors and no
  // pass problems, and requires 270 and 271 to be written twice each, once per component, even
  // when X1 is missing. It then returns the report's warnings.
  auto warnings = [](const char* feed) {
    Driven run({kAB, {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", feed}, {"ASSAYNAMES", "X1"}}});
    EXPECT_TRUE(run.ok) << testing::PrintToString(run.errors());
    EXPECT_EQ(host::PassProblems(run.session), Names{});
    EXPECT_EQ(run.Named(270, 271), Expand("270x2 271x2"));
    return run.report().warnings;
  };
  // With X1 left out of FEEDCOMPS, some warning must name both FCR and "X1".
  const Names missing = warnings("A,B");
  ASSERT_FALSE(missing.empty());
  bool named = false;
  for (const std::string& w : missing)
    named = named || (w.find("FCR") != std::string::npos && w.find("\"X1\"") != std::string::npos);
  EXPECT_TRUE(named) << testing::PrintToString(missing);
  // Once X1 is in the feed, the same stream gives no warning at all.
  EXPECT_EQ(warnings("A,B,X1"), Names{});
}

}  // namespace
