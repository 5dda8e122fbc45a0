// The polymer stream's statements 70 to 101: the outlet from the inlet
// (plainly, torn through copy procedures or cut), the stream's state from
// the outlet, its molar weights from their procedures and its mass density;
// and the frame of the list: the groups, the counts both passes leave and
// the members that compute nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/recorder.h"
#include "tests/streams/polymerstream_fixture.h"
#include "tests/streams/stream_equations.h"

namespace {

using streamtest::CallNonZeros;
using streamtest::Expect;
using streamtest::ExpectSoundPasses;
using streamtest::Given;
using streamtest::kABC;
using streamtest::Names;
using streamtest::Polymer;
using streamtest::Recorded;
using streamtest::Seen;
using streamtest::Values;

// Upper end of the statement range the frame tests read. BothPassesCountTheSameEquations compares
// the size of Equations(1, kLast) with m_localEqnCount, so the range must take in every equation
// the stream writes.
constexpr int kLast = 433;

// A stream over {A, B, C} without polymer or catalyst (group 82 and 83 then
// hold nothing), with PASSTHROUGH `passThrough` and `more`.
Given Stream(const char* passThrough, Values more = {}) {
  Given g;
  g.components = kABC;
  // PASSTHROUGH must stay third. Later tests read and rewrite g.sets[2].second to name or switch
  // the alternative, and the SCOPED_TRACE labels are built from that entry.
  g.sets = {{"POLYMER_IN_STREAM", "No"}, {"CATALYST_IN_STREAM", "No"}, {"PASSTHROUGH", passThrough}};
  // Entries of `more` go after the three defaults, so a name given again, such as
  // POLYMER_IN_STREAM in Segmented, appears twice in the list.
  g.sets.insert(g.sets.end(), more.begin(), more.end());
  return g;
}


// Equation names both tear alternatives share: 77 to 82, with 80 taken three times, once per
// component of {A, B, C}. The forward case adds 83 and the reverse case adds 84.
const Names kTorn = Expect{}.call(77).call(78).call(79).call(80, 3).call(81).call(82).names;

// Group 70's alternative by PASSTHROUGH, compared ignoring case; any other
// text is cut. Every instance is in group 70.
TEST(PolymerStreamInletToOutlet, ThePassThroughChoosesTheAlternative) {
  struct Case {
    const char* what;
    Given given;
    Names names;
  };
  // This case sets its PASSTHROUGH text through `widened` rather than through the Stream argument.
  // Its expected names are the same as the cut's, 85 to 93.
  Given other = Stream("Normal");
  other.widened = {"PASSTHROUGH", "Bypass"};
  // Normal expects 70 to 76 with 74 taken once per component, which makes nine names. Cut expects
  // 85 to 93 with 90 three times, which makes eleven. The lower-case "tear_reversep" row checks
  // that the text is compared ignoring case.
  const Case cases[] = {
      {"Normal", Stream("Normal"), Expect{}(70, 73).times(74, 3)(75, 76).names},
      {"Tear_ForwardP", Stream("Tear_ForwardP"), Expect{kTorn}.call(83).names},
      {"Tear_ReverseP", Stream("Tear_ReverseP"), Expect{kTorn}.call(84).names},
      {"tear_reversep", Stream("tear_reversep"), Expect{kTorn}.call(84).names},
      {"Cut", Stream("Cut"), Expect{}(85, 89).times(90, 3)(91, 93).names},
      {"another text", other, Expect{}(85, 89).times(90, 3)(91, 93).names},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Polymer run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    // Names over 70 to 93 are compared as a whole list, so an extra equation from another
    // alternative fails here as well as a missing one.
    EXPECT_EQ(run.Named(70, 93), c.names);
    // Every alternative writes only into group 70. A statement in this range that lands in another
    // group is reported by its name.
    for (const Recorded& e : run.Equations(70, 93)) EXPECT_EQ(e.group, 70) << e.name;
    // Applied to each case, because the counts of the counting and expression passes must agree
    // whichever alternative is written.
    ExpectSoundPasses(run);
  }
}

TEST(PolymerStreamInletToOutlet, TokensAndNonZerosOfThePlainAndTheCutTies) {
  Polymer plain(Stream("Normal"));
  ASSERT_TRUE(plain.ok) << testing::PrintToString(plain.errors());
  // Each line reads "name, group, non-zeros, tokens". Each plain tie has two variable operands and
  // so nz2, and 74 is repeated for A, B and C in the stream's order.
  EXPECT_EQ(Seen(plain.Equations(70, 93)), (Names{
                                               "EQ_Eqn70 g70 nz2 [op:20 var:OUT_P.AV var:IN_F.AV]",
                                               "EQ_Eqn71 g70 nz2 [op:20 var:OUT_P.F var:IN_F.F]",
                                               "EQ_Eqn72 g70 nz2 [op:20 var:OUT_P.T var:IN_F.T]",
                                               "EQ_Eqn73 g70 nz2 [op:20 var:OUT_P.P var:IN_F.P]",
                                               "EQ_Eqn74 g70 nz2 [op:20 var:OUT_P.Z(\"A\") var:IN_F.Z(\"A\")]",
                                               "EQ_Eqn74 g70 nz2 [op:20 var:OUT_P.Z(\"B\") var:IN_F.Z(\"B\")]",
                                               "EQ_Eqn74 g70 nz2 [op:20 var:OUT_P.Z(\"C\") var:IN_F.Z(\"C\")]",
                                               "EQ_Eqn75 g70 nz2 [op:20 var:OUT_P.H var:IN_F.H]",
                                               "EQ_Eqn76 g70 nz2 [op:20 var:OUT_P.V var:IN_F.V]",
                                           }));
  Polymer cut(Stream("Cut"));
  ASSERT_TRUE(cut.ok) << testing::PrintToString(cut.errors());
  // The cut ties add a DIFF variable to each tie, so they have three non-zeros. 86 has one
  // variable and a real, so it gets nz1. 93 ties SLIP, which the plain alternative does not tie.
  EXPECT_EQ(Seen(cut.Equations(70, 93)),
            (Names{
                "EQ_Eqn85 g70 nz3 [op:19 var:AV_DIFF op:20 var:OUT_P.AV var:IN_F.AV]",
                "EQ_Eqn86 g70 nz1 [op:19 real:-1.0 var:OUT_P.AV]",
                "EQ_Eqn87 g70 nz3 [op:19 var:F_DIFF op:20 var:OUT_P.F var:IN_F.F]",
                "EQ_Eqn88 g70 nz3 [op:19 var:T_DIFF op:20 var:OUT_P.T var:IN_F.T]",
                "EQ_Eqn89 g70 nz3 [op:19 var:P_DIFF op:20 var:OUT_P.P var:IN_F.P]",
                "EQ_Eqn90 g70 nz3 [op:19 var:Z_DIFF(\"A\") op:20 var:OUT_P.Z(\"A\") var:IN_F.Z(\"A\")]",
                "EQ_Eqn90 g70 nz3 [op:19 var:Z_DIFF(\"B\") op:20 var:OUT_P.Z(\"B\") var:IN_F.Z(\"B\")]",
                "EQ_Eqn90 g70 nz3 [op:19 var:Z_DIFF(\"C\") op:20 var:OUT_P.Z(\"C\") var:IN_F.Z(\"C\")]",
                "EQ_Eqn91 g70 nz3 [op:19 var:H_DIFF op:20 var:OUT_P.H var:IN_F.H]",
                "EQ_Eqn92 g70 nz3 [op:19 var:V_DIFF op:20 var:OUT_P.V var:IN_F.V]",
                "EQ_Eqn93 g70 nz3 [op:19 var:SLIP_DIFF op:20 var:OUT_P.SLIP var:IN_F.SLIP]",
            }));
}

// Groups 71 to 78 stand for every option, the inlet connected or not.
TEST(PolymerStreamOutletState, TheStateFromTheOutletForEveryOption) {
  // The list is the same for every alternative and connection. 99 and 100 are procedure outputs,
  // shown with nz-1 and an instance index: [1_1] to [1_3] for each MWC, and [1] for MW. 101 counts
  // three variables (RHOM, RHO, MW), so it has nz3.
  const Names expected = {
      "EQ_Eqn94 g71 nz2 [op:20 var:F var:OUT_P.F]",
      "EQ_Eqn95 g72 nz2 [op:20 var:T var:OUT_P.T]",
      "EQ_Eqn96 g73 nz2 [op:20 var:P var:OUT_P.P]",
      "EQ_Eqn97 g74 nz2 [op:20 var:ZN(\"A\") var:OUT_P.Z(\"A\")]",
      "EQ_Eqn97 g74 nz2 [op:20 var:ZN(\"B\") var:OUT_P.Z(\"B\")]",
      "EQ_Eqn97 g74 nz2 [op:20 var:ZN(\"C\") var:OUT_P.Z(\"C\")]",
      "EQ_Eqn98 g75 nz2 [op:20 var:H var:OUT_P.H]",
      "EQ_Eqn99[1_1] g76 nz-1 [var:MWC(\"A\")]",
      "EQ_Eqn99[1_2] g76 nz-1 [var:MWC(\"B\")]",
      "EQ_Eqn99[1_3] g76 nz-1 [var:MWC(\"C\")]",
      "EQ_Eqn100[1] g77 nz-1 [var:MW var:ZN(\"A\") var:ZN(\"B\") var:ZN(\"C\")]",
      "EQ_Eqn101 g78 nz3 [op:20 var:RHOM op:21 var:RHO var:MW]",
  };
  // The connected inlet is also given a VALIDPHASES. This checks that neither the connection nor
  // the phase setting changes 94 to 101.
  Given connected = Stream("Normal", {{"VALIDPHASES", "Vapor-Liquid"}});
  connected.connects = {"IN_F"};
  for (const Given& g : {Stream("Normal"), Stream("Tear_ReverseP"), Stream("Cut", {{"VALIDPHASES", "Solid-Only"}}),
                         connected}) {
    // sets[2] is the PASSTHROUGH that Stream put third, so the trace names the alternative, with
    // the connection added when there is one.
    SCOPED_TRACE(g.sets[2].second + (g.connects.empty() ? "" : ", connected"));
    Polymer run(g);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    EXPECT_EQ(Seen(run.Equations(94, 101)), expected);
  }
}

// ------------------------------------------------------------ calls

// Where a call's procedure lives and what its arguments are, in order:
// direction, type and the declared size of an array ("in real[3]").
struct Surface {
  // Library and entry are compared as text with those each matching report call names.
  const char* library;
  const char* entry;
  Names arguments;
};

struct CallCase {
  const char* what;
  Given given;
  const char* label;
  const char* cls;
  // `group` is the statement's group before m_groupBase is added, because ExpectCall is given the
  // base separately. `callId` and `flag` are compared as given.
  int group, callId, flag;
  Names inputs, outputs;
  Surface surface;
};

// gtest prints a parameter through this overload, so failures and test names show only the case's
// `what` rather than its whole contents.
void PrintTo(const CallCase& c, std::ostream* os) { *os << c.what; }

class PolymerStreamCalls : public testing::TestWithParam<CallCase> {};

TEST_P(PolymerStreamCalls, PassTheirArgumentsIdAndFlag) {
  const CallCase& c = GetParam();
  Polymer run(c.given);
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  const host::Report report = run.report();
  streamtest::ExpectCall(report, run.stream->m_groupBase, c.label, c.cls, c.group, c.callId, c.flag, c.inputs,
                         c.outputs);
  // A run may report several calls. Only those whose label is the case's are checked against its
  // surface.
  for (const host::Report::ProcedureCall& call : report.procedureCalls) {
    if (call.label != c.label) continue;
    EXPECT_EQ(call.library, c.surface.library);
    EXPECT_EQ(call.entry, c.surface.entry);
    Names arguments;
    for (const host::Report::ProcedureCall::Argument& a : call.arguments) {
      std::string shape = a.direction + " " + a.type;
      // The shape is built from direction, type and sizes. Sizes {3} give "in real[3]", sizes {2,
      // 3} give "in real[2x3]", and no sizes give plain "in real", as in kCopy.
      for (size_t d = 0; d < a.sizes.size(); ++d) shape += (d == 0 ? "[" : "x") + std::to_string(a.sizes[d]);
      arguments.push_back(shape + (a.sizes.empty() ? "" : "]"));
    }
    EXPECT_EQ(arguments, c.surface.arguments);
  }
}

const Names kZIn = {"IN_F.Z(\"A\")", "IN_F.Z(\"B\")", "IN_F.Z(\"C\")"};
const Names kZOut = {"OUT_P.Z(\"A\")", "OUT_P.Z(\"B\")", "OUT_P.Z(\"C\")"};
const Given kForward = Stream("Tear_ForwardP");
const Given kBackward = Stream("Tear_ReverseP");
// Each scalar tear copy has one real in and one real out. 80 uses a separate entry whose arrays
// have one element per component.
const Surface kCopy = {"quorvel", "SU55IF_spcopy1", {"in real", "out real"}};

// A polymer of segments S1 and S2, its inlet free or connected and its
// derived attributes asked for.
Given Segmented(Names connects) {
  // Built on the "Normal" alternative, so no tear calls join the segment-weight call.
  // POLYMER_IN_STREAM is given again after Stream's "No".
  Given g = Stream("Normal", {{"POLYMER_IN_STREAM", "Yes"}, {"DERIVEDATTRIBUTES", "Yes"}});
  g.options = {{"Segments", {"S1", "S2"}}};
  g.connects = std::move(connects);
  return g;
}
const Names kSegmentWeights = {"MWSEGS(\"S1\")", "MWSEGS(\"S2\")"};
// The output array's size 2 follows from the two segments Segmented gives.
const Surface kSegmentWeightsCall = {"gpp", "SU55IF_gpizsp", {"out real[2]"}};

// 77 to 82 appear in both tear alternatives, so either alternative can drive them. 83 needs the
// forward tear. 84 needs the reverse tear and copies the outlet's P back into the inlet's. 214 is
// made with a free inlet and 263 with a connected one.
INSTANTIATE_TEST_SUITE_P(
    PolymerStream, PolymerStreamCalls,
    testing::Values(
        CallCase{"77", kForward, "EQ_Eqn77", "EQProc_PCOPY1", 70, 91423776, 1, {"IN_F.AV"}, {"OUT_P.AV"}, kCopy},
        CallCase{"78", kBackward, "EQ_Eqn78", "EQProc_PCOPY1", 70, 91424264, 1, {"IN_F.F"}, {"OUT_P.F"}, kCopy},
        CallCase{"79", kForward, "EQ_Eqn79", "EQProc_PCOPY1", 70, 91424752, 1, {"IN_F.T"}, {"OUT_P.T"}, kCopy},
        CallCase{"80", kForward, "EQ_Eqn80", "EQProc_PCOPYZ", 70, 91425192, 1, kZIn, kZOut,
                 {"quorvel", "SU55IF_spcopyz", {"in real[3]", "out real[3]"}}},
        CallCase{"81", kBackward, "EQ_Eqn81", "EQProc_PCOPY1", 70, 91425728, 1, {"IN_F.H"}, {"OUT_P.H"}, kCopy},
        CallCase{"82", kForward, "EQ_Eqn82", "EQProc_PCOPY1", 70, 91426232, 1, {"IN_F.V"}, {"OUT_P.V"}, kCopy},
        CallCase{"83", kForward, "EQ_Eqn83", "EQProc_PCOPY1", 70, 91426872, 1, {"IN_F.P"}, {"OUT_P.P"}, kCopy},
        CallCase{"84", kBackward, "EQ_Eqn84", "EQProc_PCOPY1", 70, 91427488, 1, {"OUT_P.P"}, {"IN_F.P"}, kCopy},
        CallCase{"99", Stream("Cut"), "EQ_Eqn99", "EQProc_PMOLWEIGHTS", 76, 91433944, 1, {},
                 {"MWC(\"A\")", "MWC(\"B\")", "MWC(\"C\")"},
                 {"gpp", "SU55IF_gpizw0", {"out real[3]"}}},
        CallCase{"100", Stream("Normal"), "EQ_Eqn100", "EQProc_PMOLWEIGHT", 77, 91434456, 0,
                 {"ZN(\"A\")", "ZN(\"B\")", "ZN(\"C\")"}, {"MW"}, {"gpp", "SU55IF_gpi0wx", {"in real[3]", "out real"}}},
        CallCase{"214", Segmented({}), "EQ_Eqn214", "EQProc_PMOLWEIGHTS_SEG", 82, 91772352, 0, {}, kSegmentWeights,
                 kSegmentWeightsCall},
        CallCase{"263", Segmented({"IN_F"}), "EQ_Eqn263", "EQProc_PMOLWEIGHTS_SEG", 82, 91816536, 0, {},
                 kSegmentWeights, kSegmentWeightsCall}));

// Each case's expected count is the sum of the non-zeros of the calls it makes.
TEST(PolymerStreamCalls, NonZerosOfEachAlternative) {
  struct Case {
    const char* what;
    Given given;
    int nonZeros;
  };
  // 99 writes three MWC values, giving 3. 100 reads three ZN values and writes MW, giving 4. A
  // tear also makes six scalar copies at 2 each and three 80 equations at 3 inputs plus 1 output
  // each. That totals 12 + 12 + 3 + 4 = 31.
  const Case cases[] = {
      {"Normal: 99 and 100", Stream("Normal"), 3 + 4},
      {"Cut: 99 and 100", Stream("Cut"), 3 + 4},
      {"torn: six scalar copies, 80 of three, 99, 100", kForward, 6 * 2 + 3 * (3 + 1) + 3 + 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Polymer run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    EXPECT_EQ(CallNonZeros(run), c.nonZeros);
  }
}

// Ports with different lists: the ties run over the lists' common
// components, in the first list's order; the torn composition reads the
// inlet's whole list and writes one equation per component of the outlet's.
TEST(PolymerStreamCalls, PortsWithDifferentListsTieTheirCommonComponents) {
  Given g = Stream("Tear_ReverseP");
  // The inlet lists C, which the outlet lacks, and both lists put B before A. A loop over the
  // wrong list therefore shows a different size or order.
  g.lists = {{"IN_F", {"B", "A", "C"}}, {"OUT_P", {"B", "A"}}};
  Polymer torn(g);
  ASSERT_TRUE(torn.ok) << testing::PrintToString(torn.errors());
  int found = 0;
  for (const host::Report::ProcedureCall& call : torn.report().procedureCalls) {
    if (call.label != "EQ_Eqn80") continue;
    ++found;
    ASSERT_EQ(call.arguments.size(), 2u);
    // The torn call passes the inlet's whole list in its own order, B, A, C, while writing only
    // the outlet's B and A.
    EXPECT_EQ(call.arguments[0].elements, (Names{"IN_F.Z(\"B\")", "IN_F.Z(\"A\")", "IN_F.Z(\"C\")"}));
    EXPECT_EQ(call.arguments[1].elements, (Names{"OUT_P.Z(\"B\")", "OUT_P.Z(\"A\")"}));
  }
  EXPECT_EQ(found, 1);
  // One equation per outlet component, so two instances rather than three.
  EXPECT_EQ(torn.Named(80, 80), (Names{"EQ_Eqn80[1_1]", "EQ_Eqn80[1_2]"}));
  // 97 shows only the stream components the outlet also holds, A then B. C is absent from the
  // outlet.
  EXPECT_EQ(Seen(torn.Equations(97, 97)), (Names{"EQ_Eqn97 g74 nz2 [op:20 var:ZN(\"A\") var:OUT_P.Z(\"A\")]",
                                                 "EQ_Eqn97 g74 nz2 [op:20 var:ZN(\"B\") var:OUT_P.Z(\"B\")]"}));
  ExpectSoundPasses(torn);

  // PASSTHROUGH is still third in g.sets, so changing its text alone switches the alternative
  // while the lists stay as they are.
  g.sets[2].second = "Normal";
  Polymer plain(g);
  ASSERT_TRUE(plain.ok) << testing::PrintToString(plain.errors());
  // In the plain alternative the ties follow the inlet's order, B then A, and leave out C.
  EXPECT_EQ(Seen(plain.Equations(74, 74)), (Names{"EQ_Eqn74 g70 nz2 [op:20 var:OUT_P.Z(\"B\") var:IN_F.Z(\"B\")]",
                                                  "EQ_Eqn74 g70 nz2 [op:20 var:OUT_P.Z(\"A\") var:IN_F.Z(\"A\")]"}));
  g.sets[2].second = "Cut";
  Polymer cut(g);
  ASSERT_TRUE(cut.ok) << testing::PrintToString(cut.errors());
  Names cutZ;
  // Only tokens are compared here, so names, groups and non-zeros of 90 are not part of this
  // check.
  for (const Recorded& e : cut.Equations(90, 90)) cutZ.push_back(e.Tokens());
  EXPECT_EQ(cutZ, (Names{"[op:19 var:Z_DIFF(\"A\") op:20 var:OUT_P.Z(\"A\") var:IN_F.Z(\"A\")]",
                         "[op:19 var:Z_DIFF(\"B\") op:20 var:OUT_P.Z(\"B\") var:IN_F.Z(\"B\")]"}));
}

// ------------------------------------------------------------ frame

// The groups count from the runtime's last group and run from 1 to 83;
// those of absent statements stay empty and later ones do not move: with
// "Solid-Only" the stream's first equation is in group 70.
TEST(PolymerStreamEquationFrame, GroupsFollowTheRuntimesLastGroup) {
  Polymer run(Stream("Normal", {{"VALIDPHASES", "Solid-Only"}}));
  ASSERT_TRUE(run.ok);
  // Both passes are run with a group base of 100. Every opened group should then be the stream's
  // own group plus 100.
  const streamtest::PassStatus status = run.Passes(100);
  ASSERT_GE(status.counting, 0);
  EXPECT_EQ(status.expressions, status.counting);
  EXPECT_EQ(run.stream->m_groupBase, 100);
  const std::vector<int> opened = streamtest::OpenedGroups(run);
  ASSERT_FALSE(opened.empty());
  // 170 is the base of 100 plus group 70. With "Solid-Only" no group below 70 is opened, and the
  // bound 183 is the base plus 83.
  EXPECT_EQ(opened.front(), 170);
  EXPECT_TRUE(std::is_sorted(opened.begin(), opened.end()));
  EXPECT_LE(opened.back(), 183);
  const std::vector<Recorded> first = run.Equations(1, kLast);
  ASSERT_FALSE(first.empty());
  // Recorded groups are read without the base, so the first equation's group is 70, not 170.
  EXPECT_EQ(first.front().name, "EQ_Eqn70");
  EXPECT_EQ(first.front().group, 70);
}

// The expression pass's count less its base's is the counting pass's own
// count, for each alternative and a connected inlet.
TEST(PolymerStreamEquationFrame, BothPassesCountTheSameEquations) {
  Given connected = Stream("Tear_ForwardP", {{"VALIDPHASES", "Vapor-Liquid"}});
  connected.connects = {"IN_F"};
  for (const Given& g : {Stream("Normal", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}), Stream("Cut"), connected}) {
    SCOPED_TRACE(g.sets[2].second);
    Polymer run(g);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    ExpectSoundPasses(run);
    // A base of 7 differs from the earlier 100, so agreement of the two counts here shows they do
    // not depend on the base.
    const streamtest::PassStatus status = run.Passes(7);
    ASSERT_GT(run.stream->m_localEqnCount, 0);
    EXPECT_EQ(status.expressions, status.counting);
    EXPECT_EQ(run.stream->m_localEqnCount, static_cast<int>(run.Equations(1, kLast).size()));
  }
}

// A failing base's counting status comes back at once: the stream opens no
// group and keeps its first group and its count.
TEST(PolymerStreamEquationFrame, AFailingBasesCountingStatusComesBackAtOnce) {
  Polymer run(Stream("Normal"));
  ASSERT_TRUE(run.ok);
  // Values a real run would not produce. If they survive the call, SetUpEquations left the first
  // group and the count alone.
  run.stream->m_groupBase = 17;
  run.stream->m_localEqnCount = 23;
  zrk::Recorder& r = run.session.recorder();
  // Cleared so that any group opened by this call alone would show in OpenedGroups.
  r.counts.clear();
  r.driving = run.stream;
  r.pass = zrk::Recorder::Pass::Counting;
  // The base's counting status is made to fail, and SetUpEquations is expected to return it before
  // doing any work of its own.
  r.baseStatus = -1;
  const int status = run.stream->SetUpEquations();
  // The recorder is put back to no pass with a passing base, so it does not stay in a failing
  // counting pass after the test.
  r.baseStatus = 0;
  r.pass = zrk::Recorder::Pass::None;
  EXPECT_EQ(status, -1);
  EXPECT_EQ(run.stream->m_groupBase, 17);
  EXPECT_EQ(run.stream->m_localEqnCount, 23);
  EXPECT_EQ(streamtest::OpenedGroups(run), std::vector<int>{});
}

// The runtime evaluates the stream from its token streams: its own residual
// and Jacobian members compute nothing and touch nothing.
TEST(PolymerStreamEquationFrame, ResidualsAndJacobianReturnZeroAndWriteNothing) {
  Polymer run(Stream("Normal"));
  ASSERT_TRUE(run.ok);
  // Snapshot of the stream's counts, used to show that neither member changes them.
  const int counts[3] = {run.stream->m_groupBase, run.stream->m_localEqnCount, run.stream->m_patternLength};
  double values[3] = {1.5, -2.5, 3.5};
  // Called with a null buffer, a negative last argument and zero sizes as well as ordinary ones.
  // Every call should still return 0.
  EXPECT_EQ(run.stream->Jacobian(nullptr, 0, 0), 0);
  EXPECT_EQ(run.stream->Jacobian(values, 3, -7), 0);
  EXPECT_EQ(run.stream->Jacobian(values, 0, 3), 0);
  EXPECT_EQ(run.stream->Residuals(nullptr, 12, 4), 0);
  EXPECT_EQ(run.stream->Residuals(values, 3, 1), 0);
  // The buffer keeps its values, so nothing was written into it.
  EXPECT_EQ(values[0], 1.5);
  EXPECT_EQ(values[1], -2.5);
  EXPECT_EQ(values[2], 3.5);
  EXPECT_EQ(run.stream->m_groupBase, counts[0]);
  EXPECT_EQ(run.stream->m_localEqnCount, counts[1]);
  EXPECT_EQ(run.stream->m_patternLength, counts[2]);
}

}  // namespace
