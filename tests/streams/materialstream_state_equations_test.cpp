// The material stream's statements 144 to 247: the outlet from the inlet
// (plainly, torn through copy procedures, cut, or both ways under reverse
// flow), the stream's state from its ports with the flow direction chosen at
// solve time, its molecular weights, its specified total flow on four bases
// and its density, volume flows and mass fractions.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "host/checks.h"
#include "runtime/evaluator.h"
#include "tests/streams/materialstream_fixture.h"
#include "tests/streams/stream_equations.h"

namespace {

using streamtest::CallNonZeros;
using streamtest::Driven;
using streamtest::Expect;
using streamtest::Given;
using streamtest::kABC;
using streamtest::Names;
using streamtest::Values;

using streamtest::kAB;
// These tests drive a MATERIALSTREAM through the fixture's Driven run, built from a Given
// configuration, and check five things: which equations each option set records over a statement
// range, the tokens and non-zeros of single statements, the two run-time IFs under reverse flow,
// the non-zeros of the procedure calls, and residuals evaluated at chosen values. The
// parameterized tables compare run.Named or run.Equations against name lists built by chaining
// Expect. Shared pieces (kReverse, kChemistry, kPlain, kTornNames, kReverseTies, FeedState) are
// joined into each row's expected list. Residual writes current values into the session before
// evaluating one recorded equation.
const Values kReverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
const std::vector<std::pair<std::string, Names>> kChemistry = {{"TRUE-COMP", {"Yes"}}, {"CHEMISTRY", {"C1"}}};

// values is taken by value, so constants such as kReverse stay unchanged; With(kReverse,
// {{"FLOWBASIS", "Volume"}}) gives three pairs with FLOWBASIS last.
Values With(Values values, const Values& more) {
  values.insert(values.end(), more.begin(), more.end());
  return values;
}

// The feed's statements from 188 on with the flow and mixture statements
// given.
Names FeedState(int flow, int mixture) {
  // The caller picks the flow statement placed after 202 and the mixture statement listed three
  // times at the end: the feed row passes 211 and 247, the Cut row passes 213 and 247.
  return Expect{}(188, 190)(198).times(199, 3).call(200, 3).call(201)(202)(flow)(215, 216)(238)(240, 242)
      .times(mixture, 3)
      .names;
}

// Takes a by value so shared lists like kPlain are copied, not extended, when rows join them.
Names Join(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One row of the StreamStatements table; expected must match the names recorded between first and
// last inclusive, in order.
struct NamesCase {
  const char* what;
  Given given;
  int first, last;  // the statements compared
  Names expected;
  // Left null, the run is driven once with its defaults; otherwise the named variable's SPEC is
  // changed and the run redriven.
  const char* userSpec = nullptr;  // a variable whose SPEC the user sets to 1
};

// gtest prints a parameter through this overload, so a failing row is shown by its what text
// rather than its bytes.
void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.what; }

class StreamStatements : public testing::TestWithParam<NamesCase> {};

TEST_P(StreamStatements, InOrderForTheOptions) {
  const NamesCase& c = GetParam();
  // The run is built with the flag false when a SPEC must change first, and the case's variable is
  // reassigned before Redrive drives it again.
  Driven run(c.given, c.userSpec == nullptr);
  if (c.userSpec != nullptr) {
    // dynamic_cast yields null if the member is missing or not an EQ_VarParam, and the ASSERT then
    // ends the case before SPEC() is called.
    auto* variable = dynamic_cast<EQ_VarParam*>(run.session.Find(c.userSpec));
    ASSERT_NE(variable, nullptr);
    testsupport::UserAssign(variable->SPEC(), EQ_SpecType::Calculated);
    run.Redrive();
  }
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  EXPECT_EQ(run.Named(c.first, c.last), c.expected);
  // Every statement in the compared range, the call equations included, must sit in local group
  // 144.
  for (const streamtest::Recorded& e : run.Equations(c.first, c.last)) EXPECT_EQ(e.group, 144) << e.name;
  EXPECT_EQ(host::PassProblems(run.session), Names{});
}

// Shared by the feed and chemistry rows; kTornNames holds only calls and is extended with 166 or
// 167 by the rows that start from it.
const Names kPlain = Expect{}(153, 156).times(157, 3)(158, 159).names;
const Names kTornNames = Expect{}.call(160).call(161).call(162).call(163, 3).call(164).call(165).names;
const Names kReverseTies = Expect{}(177, 179).times(180, 3)(181, 185).times(186, 3)(187).names;

// Rows with a narrower range than 144 to 247, such as 203 to 236, check only the flow-basis or
// density statements their option changes.
INSTANTIATE_TEST_SUITE_P(
    MaterialStream, StreamStatements,
    testing::Values(
        NamesCase{"feed", {kABC}, 144, 247, Join(kPlain, FeedState(211, 247))},
        NamesCase{"no mixed substream",
                  {kABC, {{"MIXEDSUBSTREAM", "No"}}},
                  144,
                  247,
                  Expect{}(144, 148).times(149, 3)(150, 152).names},
        NamesCase{"torn by TEARSTREAM",
                  {kABC, {{"TEARSTREAM", "true"}}},
                  144,
                  247,
                  Join(Expect{kTornNames}.call(166).names, FeedState(211, 247))},
        NamesCase{"Tear_ReverseP", {kABC, {{"PASSTHROUGH", "Tear_ReverseP"}}}, 144, 187, Expect{kTornNames}.call(167).names},
        NamesCase{"Tear_ReverseP with TEARSTREAM",
                  {kABC, {{"PASSTHROUGH", "Tear_ReverseP"}, {"TEARSTREAM", "true"}}},
                  144,
                  187,
                  Expect{kTornNames}.call(166).names},
        NamesCase{"Cut",
                  {kABC, {{"PASSTHROUGH", "Cut"}}},
                  144,
                  247,
                  Join(Expect{}(168, 172).times(173, 3)(174, 176).names, FeedState(213, 247))},
        NamesCase{"reverse flow, inlet connected",
                  {kABC, kReverse, {"IN_F"}},
                  144,
                  247,
                  Join(kReverseTies, Expect{}(188, 189)(191, 192)(194).times(195, 3)(196).times(197, 3)
                                         .call(200, 3)
                                         .call(201)(202)
                                         .names)},
        NamesCase{"chemistry, Vapor-Liquid",
                  {kABC, {}, {}, kChemistry, true},
                  144,
                  247,
                  Join(kPlain, Expect{}(188, 190)(198).times(199, 3).call(200, 3).call(201)(202, 203).times(204, 3)
                                   .call(205)(210)(215, 216)(238)(240, 242)
                                   .times(246, 3)
                                   .names)},
        NamesCase{"FR given by no one", {kABC}, 203, 236, Expect{}(213)(215, 216).names, "FR"},
        NamesCase{"Volume", {kABC, {{"FLOWBASIS", "Volume"}}}, 203, 236, Expect{}(225)(227, 228).names},
        NamesCase{"Volume, reverse flow",
                  {kABC, With(kReverse, {{"FLOWBASIS", "Volume"}})},
                  203,
                  236,
                  Expect{}(226, 228).names},
        NamesCase{"Volume, reverse flow, the user's FVR",
                  {kABC, With(kReverse, {{"FLOWBASIS", "Volume"}}), {}, {}, false, {}, {"FVR"}},
                  203,
                  236,
                  Expect{}(225)(227, 228).names},
        NamesCase{"Liquid-FreeWater", {kABC, {{"VALIDPHASES", "Liquid-FreeWater"}}}, 237, 239, Expect{}(237).names},
        NamesCase{"Vapor-Liquid-Liquid", {kABC, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}}, 237, 239,
                  Expect{}(239).names},
        NamesCase{"Vapor-Liquid-FreeWater", {kABC, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}}, 237, 239,
                  Expect{}(239).names},
        NamesCase{"Vapor-Only", {kABC, {{"VALIDPHASES", "Vapor-Only"}}}, 237, 239, {}},
        NamesCase{"StdVol-Frac", {kABC, {{"COMPBASIS", "StdVol-Frac"}}}, 243, 245, Expect{}(245).names},
        NamesCase{"reverse flow, the user's FR",
                  {kABC, kReverse, {}, {}, false, {}, {"FR"}},
                  203,
                  236,
                  Expect{}(208, 209)(215, 216).names},
        NamesCase{"reverse flow, the user's FR, chemistry",
                  {kABC, kReverse, {}, kChemistry, true, {}, {"FR"}},
                  206,
                  213,
                  Expect{}(206, 207).names}));

// ------------------------------------------------------------ tokens

struct TokensCase {
  // Rows for StreamTokens; nonZeros is compared only when the row has components, since the other
  // branch returns after the token check.
  const char* what;
  Given given;
  int statement;  // its first instance
  const char* tokens;
  int nonZeros;
};

void PrintTo(const TokensCase& c, std::ostream* os) { *os << c.what; }

class StreamTokens : public testing::TestWithParam<TokensCase> {};

TEST_P(StreamTokens, AsWrittenWithTheirNonZeros) {
  const TokensCase& c = GetParam();
  Driven run(c.given);
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  EXPECT_EQ(host::PassProblems(run.session), Names{});
  // An empty component list makes the test read tokens from the report instead of run.Equations,
  // and nonZeros goes unchecked.
  if (c.given.components.empty()) {
    // Without components the molecular-weight calls have no output and no
    // equation to stand beside their counts: the tokens come from the
    // report, the non-zeros are the passes' agreement above.
    const std::string name = "EQ_Eqn" + std::to_string(c.statement);
    // Each report token is joined with a space inside brackets, so {"op:20", "var:FVLSTD"} becomes
    // "[op:20 var:FVLSTD]".
    std::string tokens;
    // The tokens.empty() guard keeps only the first stream-level match, because after it tokens
    // holds at least "]".
    for (const host::Report::Equation& e : run.report().equations)
      if (e.container.empty() && e.name == name && tokens.empty()) {
        for (const std::string& t : e.tokens) tokens += (tokens.empty() ? "[" : " ") + t;
        tokens += "]";
      }
    EXPECT_EQ(tokens, c.tokens);
    return;
  }
  const std::vector<streamtest::Recorded> found = run.Equations(c.statement, c.statement);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found[0].Tokens(), c.tokens);
  EXPECT_EQ(found[0].nonZeros, c.nonZeros);
}

// In each row the expected non-zeros equal the count of var: tokens with repeats counted: 237
// lists LF1 twice and expects 5, and 246 lists nine var tokens and expects 9.
INSTANTIATE_TEST_SUITE_P(
    MaterialStream, StreamTokens,
    testing::Values(
        TokensCase{"152 the outlet's SLIP", {kAB, {{"MIXEDSUBSTREAM", "No"}}}, 152, "[op:19 real:-1.0 var:OUT_P.SLIP]", 1},
        TokensCase{"168 a difference", {kAB, {{"PASSTHROUGH", "Cut"}}}, 168,
                   "[op:19 var:AV_DIFF op:20 var:OUT_P.AV var:IN_F.AV]", 3},
        TokensCase{"169 the cut outlet's AV", {kAB, {{"PASSTHROUGH", "Cut"}}}, 169, "[op:19 real:-1.0 var:OUT_P.AV]", 1},
        TokensCase{"173 a component's difference", {kAB, {{"PASSTHROUGH", "Cut"}}}, 173,
                   "[op:19 var:Z_DIFF(\"A\") op:20 var:OUT_P.Z(\"A\") var:IN_F.Z(\"A\")]", 3},
        TokensCase{"202", {kAB}, 202, "[op:20 var:RHOM op:21 var:RHO var:MW]", 3},
        TokensCase{"203", {kAB, {}, {}, kChemistry, true}, 203,
                   "[op:20 var:FR op:21 var:F_T op:20 real:1.0 op:44 var:GEN(\"A\") var:GEN(\"B\") op:0]", 4},
        TokensCase{"204", {kAB, {}, {}, kChemistry, true}, 204,
                   "[op:20 op:21 var:FR var:ZR_N(\"A\") op:21 var:F_T op:20 var:IN_F.Z(\"A\") var:GEN(\"A\")]", 5},
        TokensCase{"206", {kAB, kReverse, {}, kChemistry, true, {}, {"FR"}}, 206,
                   "[op:20 op:21 var:F_T var:IN_F.AV var:F]", 3},
        TokensCase{"209", {kAB, kReverse, {}, {}, false, {}, {"FR"}}, 209,
                   "[op:20 op:21 var:FR var:OUT_P.AVREV var:F]", 3},
        TokensCase{"237", {kAB, {{"VALIDPHASES", "Liquid-FreeWater"}}}, 237,
                   "[op:20 int:1 op:21 var:RHO op:19 op:22 var:LF1 var:RHOL1 op:22 op:20 int:1 var:LF1 var:RHOL2]", 5},
        TokensCase{"239", {kAB, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}}, 239,
                   "[op:20 int:1 op:21 var:RHO op:19 op:19 op:22 var:VF var:RHOV op:22 var:LF1 var:RHOL1 op:22 op:20 "
                   "op:20 int:1 var:VF var:LF1 var:RHOL2]",
                   8},
        TokensCase{"240", {kAB}, 240, "[op:20 real:1.0 op:21 var:IN_F.V var:RHO]", 2},
        TokensCase{"243 without components", {{}, {{"FLOWBASIS", "StdVol"}}, {}, kChemistry, true}, 243,
                   "[op:20 var:FVLSTDR op:21 var:FR op:44 op:0]", 2},
        TokensCase{"243", {kAB, {{"FLOWBASIS", "StdVol"}}, {}, kChemistry, true}, 243,
                   "[op:20 var:FVLSTDR op:21 var:FR op:44 op:21 var:ZR_N(\"A\") var:VLSTDC(\"A\") op:21 "
                   "var:ZR_N(\"B\") var:VLSTDC(\"B\") op:0]",
                   6},
        TokensCase{"245 without components", {{}, {{"COMPBASIS", "StdVol-Frac"}}}, 245,
                   "[op:20 var:FVLSTD op:21 var:F op:44 op:0]", 2},
        TokensCase{"246", {kAB, {}, {}, kChemistry, true}, 246,
                   "[op:20 op:21 var:ZMN(\"A\") op:44 op:21 var:MWC(\"A\") var:ZN(\"A\") op:21 var:MWC(\"B\") "
                   "var:ZN(\"B\") op:0 op:21 op:21 op:44 var:ZN(\"A\") var:ZN(\"B\") op:0 var:ZN(\"A\") var:MWC(\"A\")]",
                   9}));

// ------------------------------------------------------------ run-time IFs

// Under reverse flow with a connected inlet the temperature, enthalpy and
// composition follow the sign of F: each IF is reported once with F >= 0,
// and its ELSE branch takes the equation indices of its THEN branch.
TEST(MaterialStreamFlowDirection, TwoConditionsOnTheSignOfF) {
  // Reverse flow with the inlet connected is the configuration whose ties run through the two IFs
  // on F.
  Driven run({kABC, kReverse, {"IN_F"}});
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  const host::Report report = run.report();
  Names conditions;
  for (const host::Report::Condition& c : report.conditions) {
    conditions.push_back(c.name);
    EXPECT_EQ(c.depth, 1) << c.name;
    // Both conditions carry the same three tokens and sit at depth 1, so neither is nested in the
    // other.
    EXPECT_EQ(c.tokens, (Names{"op:11", "var:F", "int:0"})) << c.name;
  }
  EXPECT_EQ(conditions, (Names{"EQ_If29", "EQ_If31"}));

  std::vector<std::pair<std::string, Names>> branches;
  std::vector<int> indices;
  for (const host::Report::Equation& e : report.equations) {
    // Skipping the six characters of "EQ_Eqn" lets atoi read the statement number: "EQ_Eqn195"
    // gives 195 and a bracketed "EQ_Eqn163[1_1]" gives 163.
    const int n = std::atoi(e.name.c_str() + 6);
    if (e.container != "" || n < 191 || n > 197) continue;
    branches.push_back({e.name, e.branch});
    indices.push_back(e.index);
  }
  const Names then29 = {"EQ_If29 then"}, else29 = {"EQ_If29 else"};
  const Names then31 = {"EQ_If31 then"}, else31 = {"EQ_If31 else"};
  // Ten instances: 191 then and 192 else under If29, then 194 with three of 195 under If31's THEN,
  // and 196 with three of 197 under its ELSE.
  EXPECT_EQ(branches, (std::vector<std::pair<std::string, Names>>{
                          {"EQ_Eqn191", then29}, {"EQ_Eqn192", else29}, {"EQ_Eqn194", then31},
                          {"EQ_Eqn195", then31}, {"EQ_Eqn195", then31}, {"EQ_Eqn195", then31},
                          {"EQ_Eqn196", else31}, {"EQ_Eqn197", else31}, {"EQ_Eqn197", else31},
                          {"EQ_Eqn197", else31}}));
  ASSERT_EQ(indices.size(), 10u);
  // The ELSE instance of If29 takes its THEN instance's index, and the four ELSE instances of If31
  // take the four THEN indices in order.
  EXPECT_EQ(indices[0], indices[1]);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(indices[2 + k], indices[6 + k]) << k;
  // If31's first index follows If29's shared index directly, so each IF uses one set of slots for
  // both its branches.
  EXPECT_EQ(indices[2], indices[1] + 1);
  EXPECT_EQ(host::PassProblems(run.session), Names{});
}

// The inlet and the outlet share different components with the stream: the
// IF's branches differ in size, which the runtime reports as the stream's
// error naming the IF and both counts.
TEST(MaterialStreamFlowDirection, BranchesOfUnequalSizeAreTheStreamsError) {
  // The ports hold different lists ({"A", "B"} for IN_F, {"A"} for OUT_P), so the run must fail
  // rather than record branches of unequal size.
  Driven run({kABC, kReverse, {"IN_F"}, {}, false, {}, {}, {}, {{"IN_F", kAB}, {"OUT_P", {"A"}}}});
  EXPECT_FALSE(run.ok);
  // The regex needs EQ_If31 as a whole word, then a standalone 3 before THEN and a standalone 2
  // before ELSE; exactly one error may match.
  const std::regex counts("EQ_If31\\b.*\\b3\\b.*THEN.*\\b2\\b.*ELSE");
  int named = 0;
  for (const std::string& e : run.errors()) named += std::regex_search(e, counts) ? 1 : 0;
  EXPECT_EQ(named, 1) << testing::PrintToString(run.errors());
}

// ------------------------------------------------------------ calls

// The calls' sites are tabled in materialstream_calls_test.cpp.
const Given kTornStream = {kABC, {{"TEARSTREAM", "true"}}};

TEST(MaterialStreamCalls, NonZerosOfEachConfiguration) {
  struct Case {
    const char* what;
    Given given;
    int nonZeros;
  };
  // The torn sum is 6*2 + 3*(3+1) + 3 + 4 = 31 against 7 for the feed, and chemistry adds 4 for
  // 205 to reach 11.
  const Case cases[] = {
      {"feed: 200 and 201", {kABC}, 3 + 4},
      {"torn: six scalar copies, 163 of three, 200, 201", kTornStream, 6 * 2 + 3 * (3 + 1) + 3 + 4},
      {"chemistry: 205 as well", {kABC, {}, {}, kChemistry, true}, 3 + 4 + 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driven run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    EXPECT_EQ(CallNonZeros(run), c.nonZeros);
  }
}

// A torn stream whose ports hold different lists: the copy of the
// composition reads the inlet's whole list and writes one equation per
// component of the outlet's.
TEST(MaterialStreamCalls, TheTornCompositionOverEachPortsOwnList) {
  // IN_F is given {"B", "A", "C"} and OUT_P {"A", "B"} so the call's two arguments differ in both
  // length and order.
  Driven run({kABC, {{"TEARSTREAM", "true"}}, {}, {}, false, {}, {}, {}, {{"IN_F", {"B", "A", "C"}}, {"OUT_P", kAB}}});
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  const host::Report report = run.report();
  for (const host::Report::ProcedureCall& call : report.procedureCalls) {
    // Only the 163 call is checked; its equations follow the outlet's two components, not the
    // inlet's three.
    if (call.label != "EQ_Eqn163") continue;
    ASSERT_EQ(call.arguments.size(), 2u);
    EXPECT_EQ(call.arguments[0].elements, (Names{"IN_F.Z(\"B\")", "IN_F.Z(\"A\")", "IN_F.Z(\"C\")"}));
    EXPECT_EQ(call.arguments[1].elements, (Names{"OUT_P.Z(\"A\")", "OUT_P.Z(\"B\")"}));
    EXPECT_EQ(call.equations.size(), 2u);
  }
  // The two instances are named 1_1 and 1_2, one per outlet component.
  EXPECT_EQ(run.Named(163, 163), (Names{"EQ_Eqn163[1_1]", "EQ_Eqn163[1_2]"}));
  EXPECT_EQ(host::PassProblems(run.session), Names{});
  // With 163 over two components instead of three, the torn total drops by one 3+1 term: 12 + 8 +
  // 3 + 4 = 27.
  EXPECT_EQ(CallNonZeros(run), 6 * 2 + 2 * (3 + 1) + 3 + 4);
}

// ------------------------------------------------------------ numbers

double Residual(Driven& run, const char* name, const Values& values) {
  // Each path's current value is set from the parsed string; a missing path adds a failure and is
  // skipped, so the other values are still written.
  for (const auto& [path, value] : values) {
    EQ_VarParamProp* p = run.session.Find(path);
    EXPECT_NE(p, nullptr) << path;
    if (p != nullptr) p->AsVarParam()->SetCurrentValue(std::stod(value));
  }
  const zrk::Recorder& r = run.session.recorder();
  // The evaluator works on the session's recorder and root, so it sees the values just written.
  const zrk::Evaluator evaluator(r, run.session.root(), "MATERIALSTREAM");
  // Only equations in the stream's own container are searched, and the first one with the given
  // name is evaluated.
  for (size_t k = 0; k < r.equations.size(); ++k)
    if (r.equations[k].container == run.stream && std::string(r.equations[k].name) == name) {
      const zrk::Evaluation e = evaluator.Equation(k);
      EXPECT_TRUE(e.ok) << e.error;
      return e.value;
    }
  // A name never recorded fails the test and returns 0.0, so the EXPECT_NEAR beside it fails as
  // well unless its expected value is near zero.
  ADD_FAILURE() << name << " not emitted";
  return 0.0;
}

TEST(MaterialStreamNumbers, ResidualsAtGivenValues) {
  // Vapor-Liquid-Liquid is the option that records 239, the statement whose residual is checked
  // here.
  Driven three({kAB, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}});
  ASSERT_TRUE(three.ok) << testing::PrintToString(three.errors());
  // 1 - 10 (0.5 / 1 + 0.25 / 20 + 0.25 / 40) = 1 - 5.1875
  EXPECT_NEAR(Residual(three, "EQ_Eqn239",
                       {{"RHO", "10"}, {"VF", "0.5"}, {"RHOV", "1"}, {"LF1", "0.25"}, {"RHOL1", "20"}, {"RHOL2", "40"}}),
              -4.1875, 1e-12);

  // Chemistry is the option that records 203; the two GEN values sum to 0.1 for the factor in the
  // comment below.
  Driven chemistry({kAB, {}, {}, kChemistry, true});
  ASSERT_TRUE(chemistry.ok) << testing::PrintToString(chemistry.errors());
  // 8 - 10 (1 - 0.1)
  EXPECT_NEAR(Residual(chemistry, "EQ_Eqn203",
                       {{"FR", "8"}, {"F_T", "10"}, {"GEN(\"A\")", "0.05"}, {"GEN(\"B\")", "0.05"}}),
              -1.0, 1e-12);
}

}  // namespace
