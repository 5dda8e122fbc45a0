// Statements 144 to 247 token by token, with the run-time conditions on the
// sign of a flow: the outlet from the inlet, the stream's state from its
// ports, the specified total flow on each basis and the mixture relations,
// each in a configuration that takes its branch.
#include <gtest/gtest.h>

#include "tests/streams/materialstream_token_rows.h"

namespace {

using streamtest::Chemistry;
using streamtest::Each;
using streamtest::Fixing;
using streamtest::Names;
using streamtest::One;
using streamtest::Ported;
using streamtest::TokenConfig;
using streamtest::Values;

using streamtest::Reverse;
// Shared by every reverse-flow configuration that adds no further settings; the ones with a flow
// basis call Reverse with their own settings instead, since Reverse also takes extra settings.
// Each configuration built on reverse flow lists kIf31 among its conditions, and any further EQ_If
// condition it lists comes after kIf31.
const Values kReverse = Reverse();

// Loop elements (see Ported): the stream's order, and what the outlet
// shares with the inlet.
using streamtest::kAB;
// The Each rows that equate the outlet's composition with the inlet's (157, 149, 180 and 186) loop
// over this list in the order written. The rows on the stream's own per-component variables (ZN,
// ZMN, C, CM and the rest) loop over kAB instead. The "cut" configuration's Z_DIFF rows at 173
// also take kAB, not this list, even though they name both ports.
const Names kOutletWithInlet = {"D", "B", "A"};

// Under reverse flow the enthalpy and composition follow the sign of F.
const char* const kIf31 = "EQ_If31 op:11 var:F int:0";

// Holds no state of its own: every check happens in streamtest::ExpectTokenRows, and this class
// only carries the TokenConfig parameter to it.
class MaterialStreamFlowTokens : public testing::TestWithParam<TokenConfig> {};

// Runs once per TokenConfig below. The expected rows pair a statement number with its token text.
// A row given a list through Each stands for one row per listed element, with c replaced; for
// example, 199 over kAB covers ZN(A) and ZN(B). An optional third string such as "EQ_If31 then"
// places the row under one branch of a condition named in the configuration's last field.
TEST_P(MaterialStreamFlowTokens, AsTheTablesWriteThem) { streamtest::ExpectTokenRows(GetParam()); }

// Each configuration is a name, a Given built by Ported and optionally wrapped by Chemistry and
// then Fixing, the rows it must produce, and, where branches occur, the condition strings. Every
// label "EQ_IfNN then/else" on a row has its condition "EQ_IfNN op:11 var:X int:0" in that
// configuration's last field, and each such condition tests the variable the user fixed, or F for
// kIf31. For example, "reverse flow" takes T from the inlet unconditionally (190); it takes H and
// ZN from the inlet under EQ_If31 then (194, 195) and from OUT_P.HREV and OUT_P.ZREV under else
// (196, 197). Fixing FR adds EQ_If50, which chooses between IN_F.AV (208) and OUT_P.AVREV (209).
// With Chemistry as well, F_T takes that role under EQ_If49 (206, 207). streamtest::ConfigName
// supplies the instance names.
INSTANTIATE_TEST_SUITE_P(
    Configurations, MaterialStreamFlowTokens,
    testing::Values(
        TokenConfig{
            "feed",
            Ported(),
            {One(153, "[op:20 var:OUT_P.AV var:IN_F.AV]"),
             One(154, "[op:20 var:OUT_P.F var:IN_F.F]"),
             One(155, "[op:20 var:OUT_P.T var:IN_F.T]"),
             One(156, "[op:20 var:OUT_P.P var:IN_F.P]"),
             Each(157, "[op:20 var:OUT_P.Z(c) var:IN_F.Z(c)]", kOutletWithInlet),
             One(158, "[op:20 var:OUT_P.H var:IN_F.H]"),
             One(159, "[op:20 var:OUT_P.V var:IN_F.V]"),
             One(188, "[op:20 var:F var:IN_F.F]"),
             One(189, "[op:20 var:P var:IN_F.P]"),
             One(190, "[op:20 var:T var:IN_F.T]"),
             One(198, "[op:20 var:H var:IN_F.H]"),
             Each(199, "[op:20 var:ZN(c) var:IN_F.Z(c)]", kAB),
             One(211, "[op:20 op:21 var:FR var:IN_F.AV var:F]"),
             One(215, "[op:20 var:FMR op:21 var:FR var:MW]"),
             One(216, "[op:20 var:FR op:21 var:FVR var:RHO]"),
             One(238, "[op:20 int:1 op:21 var:RHO op:19 op:22 var:VF var:RHOV op:22 op:20 int:1 var:VF var:RHOL]"),
             One(241, "[op:20 var:F op:21 var:FV var:RHO]"),
             One(242, "[op:20 var:FM op:21 var:F var:MW]"),
             Each(247, "[op:20 op:21 var:ZMN(c) var:MW op:21 var:ZN(c) var:MWC(c)]", kAB),
             Each(297, "[op:20 var:C(c) op:21 var:ZN(c) var:RHO]", kAB),
             Each(299, "[op:20 var:CM(c) op:21 var:ZMN(c) var:RHOM]", kAB),
             Each(301, "[op:20 var:ZMR(c) var:ZMN(c)]", kAB),
             Each(303, "[op:20 var:ZR(c) var:ZN(c)]", kAB),
             One(307, "[op:19 real:-1.0 var:OUT_P.SLIP]")}},
        TokenConfig{
            "no mixed substream",
            Ported({{"MIXEDSUBSTREAM", "No"}}),
            {One(144, "[op:20 var:OUT_P.AV var:IN_F.AV]"), One(145, "[op:20 var:OUT_P.F var:IN_F.F]"),
             One(146, "[op:20 var:OUT_P.T var:IN_F.T]"), One(147, "[op:20 var:OUT_P.P var:IN_F.P]"),
             One(148, "[op:20 var:OUT_P.P var:P]"), Each(149, "[op:20 var:OUT_P.Z(c) var:IN_F.Z(c)]", kOutletWithInlet),
             One(150, "[op:20 var:OUT_P.H var:IN_F.H]"), One(151, "[op:20 var:OUT_P.V var:IN_F.V]")}},
        // The differences take up inlet minus outlet; FR is no one's.
        TokenConfig{
            "cut",
            Ported({{"PASSTHROUGH", "Cut"}}),
            {One(170, "[op:19 var:F_DIFF op:20 var:OUT_P.F var:IN_F.F]"),
             One(171, "[op:19 var:T_DIFF op:20 var:OUT_P.T var:IN_F.T]"),
             One(172, "[op:19 var:P_DIFF op:20 var:OUT_P.P var:IN_F.P]"),
             Each(173, "[op:19 var:Z_DIFF(c) op:20 var:OUT_P.Z(c) var:IN_F.Z(c)]", kAB),
             One(174, "[op:19 var:H_DIFF op:20 var:OUT_P.H var:IN_F.H]"),
             One(175, "[op:19 var:V_DIFF op:20 var:OUT_P.V var:IN_F.V]"),
             One(176, "[op:19 var:SLIP_DIFF op:20 var:OUT_P.SLIP var:IN_F.SLIP]"), One(213, "[op:20 var:FR var:F]")}},
        // The inlet unconnected: T plainly from it, H and ZN by the sign of F.
        TokenConfig{"reverse flow",
                    Ported(kReverse),
                    {One(177, "[op:20 var:OUT_P.F var:IN_F.F]"), One(178, "[op:20 var:OUT_P.P var:IN_F.P]"),
                     One(179, "[op:20 var:OUT_P.T var:IN_F.T]"),
                     Each(180, "[op:20 var:OUT_P.Z(c) var:IN_F.Z(c)]", kOutletWithInlet),
                     One(181, "[op:20 var:OUT_P.H var:IN_F.H]"), One(182, "[op:20 var:OUT_P.V var:IN_F.V]"),
                     One(183, "[op:20 var:OUT_P.AV var:IN_F.AV]"), One(184, "[op:20 var:OUT_P.TREV var:IN_F.TREV]"),
                     One(185, "[op:20 var:OUT_P.HREV var:IN_F.HREV]"),
                     Each(186, "[op:20 var:OUT_P.ZREV(c) var:IN_F.ZREV(c)]", kOutletWithInlet),
                     One(187, "[op:20 var:OUT_P.AVREV var:IN_F.AVREV]"), One(190, "[op:20 var:T var:IN_F.T]"),
                     One(194, "[op:20 var:H var:IN_F.H]", "EQ_If31 then"),
                     Each(195, "[op:20 var:ZN(c) var:IN_F.Z(c)]", kAB, "EQ_If31 then"),
                     One(196, "[op:20 var:H var:OUT_P.HREV]", "EQ_If31 else"),
                     Each(197, "[op:20 var:ZN(c) var:OUT_P.ZREV(c)]", kAB, "EQ_If31 else")},
                    {kIf31}},
        TokenConfig{"reverse flow, the user's FR",
                    Fixing(Ported(kReverse), {"FR"}),
                    {One(208, "[op:20 op:21 var:FR var:IN_F.AV var:F]", "EQ_If50 then"),
                     One(209, "[op:20 op:21 var:FR var:OUT_P.AVREV var:F]", "EQ_If50 else")},
                    {kIf31, "EQ_If50 op:11 var:FR int:0"}},
        TokenConfig{"reverse flow, the user's FR, chemistry",
                    Fixing(Chemistry(Ported(kReverse)), {"FR"}),
                    {One(206, "[op:20 op:21 var:F_T var:IN_F.AV var:F]", "EQ_If49 then"),
                     One(207, "[op:20 op:21 var:F_T var:OUT_P.AVREV var:F]", "EQ_If49 else")},
                    {kIf31, "EQ_If49 op:11 var:FR int:0"}},
        TokenConfig{
            "reverse flow, chemistry", Chemistry(Ported(kReverse)), {One(212, "[op:20 var:F_T var:F]")}, {kIf31}},
        TokenConfig{"chemistry, mole concentrations",
                    Chemistry(Ported({{"COMPBASIS", "Mole-Conc"}})),
                    {One(210, "[op:20 op:21 var:F_T var:IN_F.AV var:F]"),
                     Each(296, "[op:20 var:C(c) op:21 var:ZR_N(c) var:RHO_A]", kAB),
                     Each(302, "[op:20 var:ZR(c) var:ZR_N(c)]", kAB)}},
        TokenConfig{"chemistry, mass concentrations",
                    Chemistry(Ported({{"COMPBASIS", "Mass-Conc"}})),
                    {Each(298, "[op:20 var:CM(c) op:21 op:21 var:ZR_N(c) var:MWC(c) var:RHO_A]", kAB)}},
        TokenConfig{"chemistry, mass flows not normalised",
                    Chemistry(Ported({{"COMPBASIS", "Mass-Flow"}, {"TOTFLOWSPEC", "false"}})),
                    {One(214, "[op:20 var:FMR op:21 var:FR var:MW_A]")}},
        TokenConfig{
            "mass basis",
            Ported({{"FLOWBASIS", "Mass"}}),
            {One(219, "[op:20 op:21 var:FMR var:IN_F.AV var:FM]"), One(223, "[op:20 var:FMR op:21 var:FR var:MW]"),
             One(224, "[op:20 var:FR op:21 var:FVR var:RHO]")}},
        TokenConfig{"mass basis, reverse flow",
                    Ported(Reverse({{"FLOWBASIS", "Mass"}})),
                    {One(221, "[op:20 var:FMR var:FM]")},
                    {kIf31}},
        TokenConfig{"mass basis, reverse flow, chemistry",
                    Chemistry(Ported(Reverse({{"FLOWBASIS", "Mass"}}))),
                    {One(220, "[op:20 var:F_T var:F]"), One(222, "[op:20 var:FMR op:21 var:FR var:MW_A]")},
                    {kIf31}},
        TokenConfig{"mass basis, reverse flow, the user's FMR",
                    Fixing(Ported(Reverse({{"FLOWBASIS", "Mass"}})), {"FMR"}),
                    {One(217, "[op:20 op:21 var:FMR var:IN_F.AV var:FM]", "EQ_If57 then"),
                     One(218, "[op:20 op:21 var:FMR var:OUT_P.AVREV var:FM]", "EQ_If57 else")},
                    {kIf31, "EQ_If57 op:11 var:FMR int:0"}},
        TokenConfig{
            "volume basis",
            Ported({{"FLOWBASIS", "Volume"}}),
            {One(225, "[op:20 op:21 var:FVR var:IN_F.AV var:FV]"), One(227, "[op:20 var:FMR op:21 var:FR var:MW]"),
             One(228, "[op:20 var:FR op:21 var:FVR var:RHO]")}},
        TokenConfig{"volume basis, reverse flow",
                    Ported(Reverse({{"FLOWBASIS", "Volume"}})),
                    {One(226, "[op:20 var:FVR var:FV]")},
                    {kIf31}},
        TokenConfig{"std. volume basis",
                    Ported({{"FLOWBASIS", "StdVol"}}),
                    {One(234, "[op:20 op:21 var:FVLSTDR var:IN_F.AV var:FVLSTD]"),
                     Each(257, "[op:20 var:FVLSTDCN(c) op:21 var:FVLSTD var:ZVLSTDN(c)]", kAB)}},
        TokenConfig{"std. volume basis, chemistry",
                    Chemistry(Ported({{"FLOWBASIS", "StdVol"}})),
                    {One(233, "[op:20 op:21 var:F_T var:IN_F.AV var:F]")}},
        TokenConfig{"std. volume basis, reverse flow",
                    Ported(Reverse({{"FLOWBASIS", "StdVol"}})),
                    {One(236, "[op:20 var:FVLSTDR var:FVLSTD]")},
                    {kIf31}},
        TokenConfig{"std. volume basis, reverse flow, chemistry",
                    Chemistry(Ported(Reverse({{"FLOWBASIS", "StdVol"}}))),
                    {One(235, "[op:20 var:F_T var:F]")},
                    {kIf31}},
        TokenConfig{"std. volume basis, reverse flow, the user's FVLSTDR",
                    Fixing(Ported(Reverse({{"FLOWBASIS", "StdVol"}})), {"FVLSTDR"}),
                    {One(231, "[op:20 op:21 var:FVLSTDR var:IN_F.AV var:FVLSTD]", "EQ_If68 then"),
                     One(232, "[op:20 op:21 var:FVLSTDR var:OUT_P.AVREV var:FVLSTD]", "EQ_If68 else")},
                    {kIf31, "EQ_If68 op:11 var:FVLSTDR int:0"}},
        // True components tie F_T, not the specified flow, to F.
        TokenConfig{"std. volume basis, reverse flow, the user's FVLSTDR, chemistry",
                    Fixing(Chemistry(Ported(Reverse({{"FLOWBASIS", "StdVol"}}))), {"FVLSTDR"}),
                    {One(229, "[op:20 op:21 var:F_T var:IN_F.AV var:F]", "EQ_If67 then"),
                     One(230, "[op:20 op:21 var:F_T var:OUT_P.AVREV var:F]", "EQ_If67 else")},
                    {kIf31, "EQ_If67 op:11 var:FVLSTDR int:0"}},
        TokenConfig{"chemistry, std. volume flows not normalised",
                    Chemistry(Ported({{"COMPBASIS", "StdVol-Flow"}, {"TOTFLOWSPEC", "false"}})),
                    {One(244, "[op:20 var:F var:F_T]")}}),
    streamtest::ConfigName);

}  // namespace
