// Statements 248 to 295 and 305 token by token: the component flows of the
// specified bases and the nine alternatives of the composition basis, each
// with assays and blends, on true components and on neither.
#include <gtest/gtest.h>

#include <string>

#include "tests/streams/materialstream_token_rows.h"

namespace {

using streamtest::Assembly;
using streamtest::Chemistry;
using streamtest::Each;
using streamtest::Given;
using streamtest::Names;
using streamtest::One;
using streamtest::Ported;
using streamtest::TokenConfig;
using streamtest::Values;

using streamtest::kAB;
using streamtest::kBA;
using streamtest::WithAssays;

// Builds the starting state for every "assays" configuration. WithAssays is applied to the given
// settings first, and its result is then passed to Ported. An assays row therefore differs from
// its plain Ported counterpart only by that extra WithAssays step, with the same basis settings
// underneath.
Given Assays(Values sets) { return Ported(WithAssays(sets)); }

// Turns a basis name and a normalisation flag into the two settings that every basis configuration
// below starts from. The basis text goes under COMPBASIS, and the flag becomes the literal text
// "true" or "false" under TOTFLOWSPEC. The flag defaults to true, so only the configurations
// labelled "not normalised" pass false explicitly.
Values Basis(const char* basis, bool normalised = true) {
  // Example: Basis("Mass-Flow", false) yields {{"COMPBASIS", "Mass-Flow"}, {"TOTFLOWSPEC",
  // "false"}}, while Basis("Mass-Flow") yields the same pair with "true". The basis string is
  // copied as given, so it must be spelled exactly as in the instantiation list.
  return {{"COMPBASIS", basis}, {"TOTFLOWSPEC", normalised ? "true" : "false"}};
}

// The fixture adds no state or setup of its own. Each test instance receives one TokenConfig from
// the list instantiated below and reads it through GetParam.
class MaterialStreamBasisTokens : public testing::TestWithParam<TokenConfig> {};

// One test body serves every configuration, since all checking is delegated to
// streamtest::ExpectTokenRows. A new case is added by appending a TokenConfig to the list below
// rather than by writing another test.
TEST_P(MaterialStreamBasisTokens, AsTheTablesWriteThem) { streamtest::ExpectTokenRows(GetParam()); }

// Builds the only configuration that is not about a composition basis. PASSTHROUGH is set to
// "Cut", and "IN_F" is handed to Ported as its second argument. Inlet IN_F's SLIP variable is then
// marked as matched, so the expected statement 305 equates OUT_P.SLIP with IN_F.SLIP.
Given CutAndMatched() {
  Given g = Ported({{"PASSTHROUGH", "Cut"}}, {"IN_F"});
  // Plain assignment, so whatever matched list Ported produced is replaced, not extended. It must
  // run after Ported returns, because it edits the Given that Ported built.
  g.matched = {"IN_F.SLIP"};
  // The Given is returned by value, so each call yields an independent copy that the instantiation
  // list stores.
  return g;
}

// Each TokenConfig holds three things: a label, the Given it starts from, and the expected rows
// keyed by statement number. Each takes a statement number, a token string written with c and a
// component order (kAB or kBA). One takes a number and a single token string, and Assembly takes a
// number and three variable names. Configurations come in plain, assays and chemistry forms of
// each basis, with Basis(..., false) for the not-normalised ones. The labels are passed through
// streamtest::ConfigName to name each instance. Googletest rejects duplicate generated names, so
// every label here must stay distinct.
INSTANTIATE_TEST_SUITE_P(
    Configurations, MaterialStreamBasisTokens,
    testing::Values(
        TokenConfig{"mole fractions, assays",
                    Assays(Basis("Mole-Frac")),
                    {Each(251, "[op:20 var:FCN(c) op:21 var:F var:ZN(c)]", kAB), Assembly(258, "Z", "ZR", "ZN")}},
        TokenConfig{
            "mole fractions, chemistry",
            Chemistry(Ported(Basis("Mole-Frac"))),
            {Each(260, "[op:20 op:21 var:ZR_N(c) op:98 op:44 var:ZR(\"A\") var:ZR(\"B\") op:0 real:0.01 var:ZR(c)]",
                  kAB)}},
        TokenConfig{
            "mole fractions",
            Ported(Basis("Mole-Frac")),
            {Each(261, "[op:20 op:21 var:IN_F.Z(c) op:98 op:44 var:ZR(\"A\") var:ZR(\"B\") op:0 real:0.01 var:ZR(c)]",
                  kBA)}},
        TokenConfig{"mass fractions, assays", Assays(Basis("Mass-Frac")), {Assembly(262, "ZM", "ZMR", "ZMN")}},
        TokenConfig{"mass fractions, chemistry",
                    Chemistry(Ported(Basis("Mass-Frac"))),
                    {Each(264,
                          "[op:20 op:21 op:21 var:ZR_N(c) op:98 op:44 op:22 var:ZMR(\"A\") var:MWC(\"A\") op:22 "
                          "var:ZMR(\"B\") var:MWC(\"B\") op:0 op:22 real:0.01 op:46 var:MWC(\"A\") var:MWC(\"B\") op:0 "
                          "var:MWC(c) var:ZMR(c)]",
                          kAB)}},
        TokenConfig{"mass fractions",
                    Ported(Basis("Mass-Frac")),
                    {Each(265,
                          "[op:20 op:21 op:21 var:IN_F.Z(c) op:98 op:44 op:22 var:ZMR(\"A\") var:MWC(\"A\") op:22 "
                          "var:ZMR(\"B\") var:MWC(\"B\") op:0 op:22 real:0.01 op:46 var:MWC(\"A\") var:MWC(\"B\") op:0 "
                          "var:MWC(c) var:ZMR(c)]",
                          kBA)}},
        TokenConfig{"std. volume fractions, assays",
                    Assays(Basis("StdVol-Frac")),
                    {Assembly(266, "ZVLSTD", "ZVLSTDR", "ZVLSTDN"),
                     Each(267,
                          "[op:20 op:21 op:21 var:IN_F.Z(c) op:44 op:22 var:ZVLSTD(\"A\") var:VLSTDC(\"A\") op:22 "
                          "var:ZVLSTD(\"B\") var:VLSTDC(\"B\") op:0 var:VLSTDC(c) var:ZVLSTD(c)]",
                          kBA)}},
        TokenConfig{"std. volume fractions, chemistry",
                    Chemistry(Ported(Basis("StdVol-Frac"))),
                    {Each(268,
                          "[op:20 op:21 op:21 var:ZR_N(c) op:44 op:22 var:ZVLSTDR(\"A\") var:VLSTDC(\"A\") op:22 "
                          "var:ZVLSTDR(\"B\") var:VLSTDC(\"B\") op:0 var:VLSTDC(c) var:ZVLSTDR(c)]",
                          kAB)}},
        TokenConfig{"std. volume fractions",
                    Ported(Basis("StdVol-Frac")),
                    {Each(269,
                          "[op:20 op:21 op:21 var:IN_F.Z(c) op:44 op:22 var:ZVLSTDR(\"A\") var:VLSTDC(\"A\") op:22 "
                          "var:ZVLSTDR(\"B\") var:VLSTDC(\"B\") op:0 var:VLSTDC(c) var:ZVLSTDR(c)]",
                          kBA)}},
        TokenConfig{"mole flows, assays",
                    Assays(Basis("Mole-Flow")),
                    {Assembly(270, "FC", "FCR", "ZN"),
                     Each(271, "[op:20 var:FC(c) op:21 var:ZN(c) op:44 var:FC(\"A\") var:FC(\"B\") op:0]", kAB)}},
        TokenConfig{"mole flows, assays, not normalised",
                    Assays(Basis("Mole-Flow", false)),
                    {Assembly(273, "FC", "FCR", "ZN"), Each(274, "[op:20 var:FCN(c) var:FC(c)]", kAB),
                     One(278, "[op:20 var:F op:44 var:FCN(\"A\") var:FCN(\"B\") op:0]")}},
        TokenConfig{"mole flows, chemistry, not normalised",
                    Chemistry(Ported(Basis("Mole-Flow", false))),
                    {One(275, "[op:20 var:FR op:44 var:FCR(\"A\") var:FCR(\"B\") op:0]"),
                     Each(276, "[op:20 var:FCN(c) op:21 var:ZN(c) var:F]", kAB)}},
        TokenConfig{"mole flows, not normalised",
                    Ported(Basis("Mole-Flow", false)),
                    {Each(277, "[op:20 var:FCN(c) var:FCR(c)]", kAB)}},
        TokenConfig{"mass flows, assays",
                    Assays(Basis("Mass-Flow")),
                    {Assembly(279, "FMC", "FMCR", "ZMN"),
                     Each(280, "[op:20 var:FMC(c) op:21 var:ZMN(c) op:44 var:FMC(\"A\") var:FMC(\"B\") op:0]", kAB)}},
        TokenConfig{
            "mass flows", Ported(Basis("Mass-Flow")), {Each(281, "[op:20 var:FMCN(c) op:21 var:ZMN(c) var:FM]", kAB)}},
        TokenConfig{"mass flows, chemistry",
                    Chemistry(Ported(Basis("Mass-Flow"))),
                    {Each(252,
                          "[op:20 op:21 op:21 var:ZR_N(c) op:44 op:22 var:FMCR(\"A\") var:MWC(\"A\") op:22 "
                          "var:FMCR(\"B\") var:MWC(\"B\") op:0 var:MWC(c) var:FMCR(c)]",
                          kAB)}},
        TokenConfig{"mass flows, assays, not normalised",
                    Assays(Basis("Mass-Flow", false)),
                    {Assembly(282, "FMC", "FMCR", "ZMN"), Each(283, "[op:20 var:FMCN(c) var:FMC(c)]", kAB)}},
        TokenConfig{"mass flows, chemistry, not normalised",
                    Chemistry(Ported(Basis("Mass-Flow", false))),
                    {One(284, "[op:20 var:FMR op:44 var:FMCR(\"A\") var:FMCR(\"B\") op:0]"),
                     Each(285, "[op:20 var:FMCN(c) op:21 var:ZMN(c) var:FM]", kAB)}},
        TokenConfig{"mass flows, not normalised",
                    Ported(Basis("Mass-Flow", false)),
                    {Each(286, "[op:20 var:FMCN(c) var:FMCR(c)]", kAB),
                     One(287, "[op:20 var:FM op:44 var:FMCN(\"A\") var:FMCN(\"B\") op:0]")}},
        TokenConfig{
            "std. volume flows, assays",
            Assays(Basis("StdVol-Flow")),
            {Assembly(288, "FVLSTDC", "FVLSTDCR", "ZVLSTDN"),
             Each(289, "[op:20 var:FVLSTDC(c) op:21 op:44 var:FVLSTDC(\"A\") var:FVLSTDC(\"B\") op:0 var:ZVLSTDN(c)]",
                  kAB)}},
        TokenConfig{"std. volume flows",
                    Ported(Basis("StdVol-Flow")),
                    {Each(256,
                          "[op:20 op:21 op:21 var:IN_F.Z(c) op:44 op:22 var:FVLSTDCR(\"A\") var:VLSTDC(\"A\") op:22 "
                          "var:FVLSTDCR(\"B\") var:VLSTDC(\"B\") op:0 var:VLSTDC(c) var:FVLSTDCR(c)]",
                          kBA)}},
        TokenConfig{"std. volume flows, chemistry",
                    Chemistry(Ported(Basis("StdVol-Flow"))),
                    {Each(255,
                          "[op:20 op:21 op:21 var:ZR_N(c) op:44 op:22 var:FVLSTDCR(\"A\") var:VLSTDC(\"A\") op:22 "
                          "var:FVLSTDCR(\"B\") var:VLSTDC(\"B\") op:0 var:VLSTDC(c) var:FVLSTDCR(c)]",
                          kAB)}},
        TokenConfig{"std. volume flows, assays, not normalised",
                    Assays(Basis("StdVol-Flow", false)),
                    {Assembly(291, "FVLSTDC", "FVLSTDCR", "ZVLSTDN"),
                     Each(292, "[op:20 var:FVLSTDCN(c) var:FVLSTDC(c)]", kAB)}},
        TokenConfig{"std. volume flows, chemistry, not normalised",
                    Chemistry(Ported(Basis("StdVol-Flow", false))),
                    {One(293, "[op:20 var:FVLSTDR op:44 var:FVLSTDCR(\"A\") var:FVLSTDCR(\"B\") op:0]")}},
        TokenConfig{"std. volume flows, not normalised",
                    Ported(Basis("StdVol-Flow", false)),
                    {Each(294, "[op:20 var:FVLSTDCN(c) var:FVLSTDCR(c)]", kAB),
                     One(295, "[op:20 var:FVLSTD op:44 var:FVLSTDCN(\"A\") var:FVLSTDCN(\"B\") op:0]")}},
        TokenConfig{"inlet connected and cut, its SLIP matched",
                    CutAndMatched(),
                    {One(305, "[op:20 var:OUT_P.SLIP var:IN_F.SLIP]")}}),
    streamtest::ConfigName);

}  // namespace
