// The statements of a stream whose inlet is connected, token by token: the
// temperature by the sign of F, the flows with the run-time conditions on
// the sign of the specified flows, the reverse-flow outlet's composition
// and the outlet's SLIP.
#include <gtest/gtest.h>

#include "tests/streams/materialstream_token_rows.h"

namespace {

using streamtest::Assembly;
using streamtest::Chemistry;
using streamtest::Each;
using streamtest::Fixing;
using streamtest::Given;
using streamtest::Names;
using streamtest::One;
using streamtest::Ported;
using streamtest::TokenConfig;
using streamtest::Values;

using streamtest::kAB;
using streamtest::kBA;

// Reverse flow with the inlet connected and the outlet not.
Given Connected(Values more = {}) { return Ported(streamtest::Reverse(more), {"IN_F"}); }

// A reverse-flow stream with its inlet connected, whose sets are first passed through WithAssays.
Given Assays(Values sets) { return Connected(streamtest::WithAssays(sets)); }

// Forward flow with the inlet connected and IN_F.SLIP in matched; under it the outlet's SLIP is
// set equal to the inlet's (339), where the reverse-flow case fixes it to -1.0 (340).
Given SlipMatched() {
  Given g = Ported({}, {"IN_F"});
  g.matched = {"IN_F.SLIP"};
  return g;
}

// The temperature, enthalpy and composition follow the sign of F.
const char* const kIf29 = "EQ_If29 op:11 var:F int:0";
// Condition strings; a config lists, in its last field, those its rows' branch names refer to.
const char* const kIf31 = "EQ_If31 op:11 var:F int:0";
// The condition on the sign of FR, which appears only in the configs where the user fixes FR.
const char* const kIf139 = "EQ_If139 op:11 var:FR int:0";

// Parameterised over TokenConfig; ExpectTokenRows does all the checking for each configuration.
class MaterialStreamConnectedTokens : public testing::TestWithParam<TokenConfig> {};

TEST_P(MaterialStreamConnectedTokens, AsTheTablesWriteThem) { streamtest::ExpectTokenRows(GetParam()); }

// Each TokenConfig gives a name, the options, the expected rows and the conditions; One rows carry
// an optional branch text, and Each rows pair tokens written with c with a component order, kAB or
// kBA, and ConfigName makes the test names.
INSTANTIATE_TEST_SUITE_P(
    Configurations, MaterialStreamConnectedTokens,
    testing::Values(
        TokenConfig{"reverse flow",
                    Connected(),
                    {One(191, "[op:20 var:T var:IN_F.T]", "EQ_If29 then"),
                     One(192, "[op:20 var:T var:OUT_P.TREV]", "EQ_If29 else"),
                     Each(311, "[op:20 var:FCN(c) op:21 var:F var:ZN(c)]", kAB),
                     Each(312,
                          "[op:20 op:21 var:ZMN(c) op:44 op:21 var:ZN(\"A\") var:MWC(\"A\") op:21 var:ZN(\"B\") "
                          "var:MWC(\"B\") op:0 op:21 var:ZN(c) var:MWC(c)]",
                          kAB),
                     Each(313, "[op:20 var:FMCN(c) op:21 var:FCN(c) var:MWC(c)]", kAB),
                     One(314, "[op:20 var:FM op:44 var:FMCN(\"A\") var:FMCN(\"B\") op:0]"),
                     One(315, "[op:20 var:F op:21 var:FV var:RHO]"), One(323, "[op:20 var:F var:FR]"),
                     One(329, "[op:20 var:FM var:FMR]"),
                     Each(337, "[op:20 op:21 var:OUT_P.ZREV(c) op:44 var:ZR(\"A\") var:ZR(\"B\") op:0 var:ZR(c)]", kBA),
                     One(340, "[op:19 real:-1.0 var:OUT_P.SLIP]")},
                    {kIf29, kIf31}},
        TokenConfig{"its SLIP matched",
                    SlipMatched(),
                    {One(193, "[op:20 var:T var:IN_F.T]"), One(339, "[op:20 var:OUT_P.SLIP var:IN_F.SLIP]")}},
        TokenConfig{
            "the user's FR and FMR",
            Fixing(Ported({}, {"IN_F"}), {"FR", "FMR"}),
            {One(321, "[op:20 var:F op:21 var:FR var:IN_F.AV]"), One(327, "[op:20 var:FM op:21 var:FMR var:IN_F.AV]")}},
        TokenConfig{"reverse flow, the user's FR",
                    Fixing(Connected(), {"FR"}),
                    {One(318, "[op:20 var:F op:21 var:FR var:IN_F.AV]", "EQ_If139 then"),
                     One(320, "[op:20 var:F op:21 var:FR var:OUT_P.AVREV]", "EQ_If139 else")},
                    {kIf29, kIf31, kIf139}},
        // FMR = FR * MW_A stands after the condition on FMR, in neither branch.
        TokenConfig{"reverse flow, the user's FR and FMR, chemistry",
                    Fixing(Chemistry(Connected()), {"FR", "FMR"}),
                    {One(317, "[op:20 var:F op:21 var:F_T var:IN_F.AV]", "EQ_If139 then"),
                     One(319, "[op:20 var:F op:21 var:F_T var:OUT_P.AVREV]", "EQ_If139 else"),
                     One(324, "[op:20 var:FM op:21 var:FMR var:IN_F.AV]", "EQ_If145 then"),
                     One(325, "[op:20 var:FM op:21 var:FMR var:OUT_P.AVREV]", "EQ_If145 else"),
                     One(326, "[op:20 var:FMR op:21 var:FR var:MW_A]"),
                     Each(336, "[op:20 op:21 var:ZR_N(c) op:44 var:ZR(\"A\") var:ZR(\"B\") op:0 var:ZR(c)]", kAB)},
                    {kIf29, kIf31, kIf139, "EQ_If145 op:11 var:FMR int:0"}},
        TokenConfig{"reverse flow, chemistry",
                    Chemistry(Connected()),
                    {One(322, "[op:20 var:F_T var:FR]"), One(328, "[op:20 op:21 var:F_T var:MW var:FMR]")},
                    {kIf29, kIf31}},
        TokenConfig{"reverse flow, mass fractions, assays",
                    Assays({{"COMPBASIS", "Mass-Frac"}}),
                    {Assembly(330, "ZM", "ZMR", "ZMN"),
                     Each(331,
                          "[op:20 op:21 op:21 op:44 var:OUT_P.ZREV(\"D\") var:OUT_P.ZREV(\"B\") var:OUT_P.ZREV(\"A\") "
                          "op:0 var:OUT_P.ZREV(c) op:21 var:MWC(c) op:44 var:ZM(\"A\") var:ZM(\"B\") op:0 op:21 "
                          "var:ZM(c) op:44 op:21 var:MWC(\"A\") var:OUT_P.ZREV(\"A\") op:21 var:MWC(\"B\") "
                          "var:OUT_P.ZREV(\"B\") op:0]",
                          kBA)},
                    {kIf29, kIf31}},
        TokenConfig{"reverse flow, mass fractions, chemistry",
                    Chemistry(Connected({{"COMPBASIS", "Mass-Frac"}})),
                    {Each(332,
                          "[op:20 op:21 op:21 op:44 var:OUT_P.ZREV(\"D\") var:OUT_P.ZREV(\"B\") var:OUT_P.ZREV(\"A\") "
                          "op:0 var:ZR_N(c) op:21 var:MWC(c) op:44 var:ZMR(\"A\") var:ZMR(\"B\") op:0 op:21 "
                          "var:ZMR(c) op:44 op:21 var:MWC(\"A\") var:OUT_P.ZREV(\"A\") op:21 var:MWC(\"B\") "
                          "var:OUT_P.ZREV(\"B\") op:0]",
                          kAB)},
                    {kIf29, kIf31}},
        TokenConfig{"reverse flow, mole fractions, assays",
                    Assays({{"COMPBASIS", "Mole-Frac"}}),
                    {Assembly(334, "Z", "ZR", "ZN"),
                     Each(335, "[op:20 op:21 var:OUT_P.ZREV(c) op:44 var:Z(\"A\") var:Z(\"B\") op:0 var:Z(c)]", kBA)},
                    {kIf29, kIf31}}),
    streamtest::ConfigName);

}  // namespace
