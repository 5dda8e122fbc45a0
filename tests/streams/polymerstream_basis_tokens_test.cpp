// The polymer stream's specified-flow block and the connected inlet's totals
// as token streams, for two components A and B: the totals on each flow
// basis, the mixture of vapour and liquid, and every statement of the chain
// of composition bases, with and without the assay X1 (fed beside A), that
// TokensOfTwoComponents does not write out.
#include <gtest/gtest.h>

#include <vector>

#include "streams/polymerstream.h"
#include "tests/streams/polymerstream_fixture.h"
#include "tests/streams/stream_equations.h"

namespace {

using streamtest::DrivenTokenCase;
using streamtest::Given;
using streamtest::kAB;
using streamtest::Plus;
using streamtest::Values;

// FEEDCOMPS holds A and X1, so B is not fed. In the gathering statements B's instance loses its
// own term: in 129, A's instance has ZM, ZMR(A), ZMR(X1) and ASSAYS(X1).ZMN(A), which is 4, while
// B's lacks ZMR(B), which is 3.
const Values kAssayX1 = {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,X1"}, {"ASSAYNAMES", "X1"}};

// The basis, normalised to the total or not, with the assay or without.
Given Basis(const char* basis, const char* normalised, bool assays) {
  // For example, Basis("Mass-Frac", "true", true) gives COMPBASIS Mass-Frac and TOTFLOWSPEC true,
  // plus the three assay values. The components are kAB and no inlet is connected.
  Values sets = {{"COMPBASIS", basis}, {"TOTFLOWSPEC", normalised}};
  // Plus combines sets with kAssayX1; without the assay the two values are passed as they are.
  return {kAB, assays ? Plus(sets, kAssayX1) : sets};
}

TEST(PolymerStreamFeedEquations, TokensOfTheTotalsAndTheMixture) {
  // With Cut, a connected inlet and IN_F.SLIP matched, statement 161 ties OUT_P.SLIP to IN_F.SLIP.
  // Without the match, 162 has OUT_P.SLIP alone, with one nonzero.
  Given cutMatched{kAB, {{"PASSTHROUGH", "Cut"}}, {"IN_F"}};
  cutMatched.matched = {"IN_F.SLIP"};
  // Without Cut, the same match selects 174, which has the same tokens as 161 under another
  // number.
  Given connectedMatched{kAB, {}, {"IN_F"}};
  connectedMatched.matched = {"IN_F.SLIP"};
  // Fixing FMR on a connected inlet gives 172, which relates FM to FMR and IN_F.AV. Left unfixed,
  // the connected inlet gives 171, which relates F and FR.
  Given connectedMassFixed{kAB, {}, {"IN_F"}};
  connectedMassFixed.fixed = {"FMR"};
  // A case holds a label, the setup, the statement number, and then the tokens and nonzero counts
  // (as strings) of each instance in order. A free inlet's 104 relates FMR, IN_F.AV and FM with
  // three nonzeros; Cut on a connected inlet (105) drops IN_F.AV, leaving two.
  const std::vector<DrivenTokenCase> cases = {
      // FR computed: the components do not carry the total.
      {"103", {kAB, {{"TOTFLOWSPEC", "false"}}}, 103, {"[op:20 var:FR var:F]"}, {"2"}},
      {"104", {kAB, {{"FLOWBASIS", "Mass"}}}, 104, {"[op:20 op:21 var:FMR var:IN_F.AV var:FM]"}, {"3"}},
      {"105", {kAB, {{"FLOWBASIS", "Mass"}, {"PASSTHROUGH", "Cut"}}, {"IN_F"}}, 105, {"[op:20 var:FMR var:FM]"}, {"2"}},
      {"106", {kAB, {{"FLOWBASIS", "Volume"}}}, 106, {"[op:20 op:21 var:FVR var:IN_F.AV var:FV]"}, {"3"}},
      {"107", {kAB, {{"FLOWBASIS", "Volume"}, {"PASSTHROUGH", "Cut"}}, {"IN_F"}}, 107, {"[op:20 var:FVR var:FV]"}, {"2"}},
      {"108", {kAB, {{"FLOWBASIS", "StdVol"}}}, 108, {"[op:20 op:21 var:FVLSTDR var:IN_F.AV var:FVLSTD]"}, {"3"}},
      {"111", {kAB}, 111,
       {"[op:20 int:1 op:21 var:RHO op:19 op:22 var:VF var:RHOV op:22 op:20 int:1 var:VF var:RHOL]"}, {"5"}},
      {"115", {kAB}, 115, {"[op:20 var:FM op:21 var:F var:MW]"}, {"3"}},
      {"161", cutMatched, 161, {"[op:20 var:OUT_P.SLIP var:IN_F.SLIP]"}, {"2"}},
      {"162", {kAB, {{"PASSTHROUGH", "Cut"}}, {"IN_F"}}, 162, {"[op:19 real:-1.0 var:OUT_P.SLIP]"}, {"1"}},
      {"171", {kAB, {}, {"IN_F"}}, 171, {"[op:20 var:F var:FR]"}, {"2"}},
      {"172", connectedMassFixed, 172, {"[op:20 var:FM op:21 var:FMR var:IN_F.AV]"}, {"3"}},
      {"174", connectedMatched, 174, {"[op:20 var:OUT_P.SLIP var:IN_F.SLIP]"}, {"2"}},
  };
  // This call passes no second argument, unlike the two calls below that pass 79.
  streamtest::ExpectDrivenTokens<EQ_POLYMERSTREAM>(cases);
}

TEST(PolymerStreamFeedEquations, TokensOfTheComponentFlowsAndFractions) {
  // Each case lists two instances, A first and then B. Normalising a fraction divides by a sum of
  // fractions. Mole-Frac (128) sums ZR over A and B. Mass-Frac with the assay (130) sums the
  // gathered ZM, while without it (131) sums the raw ZMR. In 128, ZN(A), ZR(A), ZR(B) and ZR(A)
  // again give 4 nonzeros, repeats counted.
  const std::vector<DrivenTokenCase> cases = {
      {"121", Basis("Mole-Frac", "true", false), 121,
       {"[op:20 var:FCN(\"A\") op:21 var:F var:ZN(\"A\")]", "[op:20 var:FCN(\"B\") op:21 var:F var:ZN(\"B\")]"},
       {"3", "3"}},
      {"123", {kAB}, 123,
       {"[op:20 var:FMCN(\"A\") op:21 var:FM var:ZMN(\"A\")]", "[op:20 var:FMCN(\"B\") op:21 var:FM var:ZMN(\"B\")]"},
       {"3", "3"}},
      {"124", Basis("StdVol-Flow", "true", false), 124,
       {"[op:20 var:FVLSTDCR(\"A\") op:21 op:44 var:FVLSTDCR(\"A\") var:FVLSTDCR(\"B\") op:0 var:ZVLSTDN(\"A\")]",
        "[op:20 var:FVLSTDCR(\"B\") op:21 op:44 var:FVLSTDCR(\"A\") var:FVLSTDCR(\"B\") op:0 var:ZVLSTDN(\"B\")]"},
       {"4", "4"}},
      {"125", Basis("StdVol-Frac", "true", false), 125,
       {"[op:20 var:FVLSTDCN(\"A\") op:21 var:FVLSTD var:ZVLSTDN(\"A\")]",
        "[op:20 var:FVLSTDCN(\"B\") op:21 var:FVLSTD var:ZVLSTDN(\"B\")]"},
       {"3", "3"}},
      {"128", Basis("Mole-Frac", "true", false), 128,
       {"[op:20 op:21 var:ZN(\"A\") op:44 var:ZR(\"A\") var:ZR(\"B\") op:0 var:ZR(\"A\")]",
        "[op:20 op:21 var:ZN(\"B\") op:44 var:ZR(\"A\") var:ZR(\"B\") op:0 var:ZR(\"B\")]"},
       {"4", "4"}},
      {"129", Basis("Mass-Frac", "true", true), 129,
       {"[op:20 var:ZM(\"A\") op:19 op:19 op:44 var:ZMR(\"A\") op:0 op:44 op:21 var:ZMR(\"X1\") "
        "var:ASSAYS(\"X1\").ZMN(\"A\") op:0 op:44 op:0]",
        "[op:20 var:ZM(\"B\") op:19 op:19 op:44 op:0 op:44 op:21 var:ZMR(\"X1\") var:ASSAYS(\"X1\").ZMN(\"B\") op:0 "
        "op:44 op:0]"},
       {"4", "3"}},
      {"130", Basis("Mass-Frac", "true", true), 130,
       {"[op:20 op:21 var:ZMN(\"A\") op:44 var:ZM(\"A\") var:ZM(\"B\") op:0 var:ZM(\"A\")]",
        "[op:20 op:21 var:ZMN(\"B\") op:44 var:ZM(\"A\") var:ZM(\"B\") op:0 var:ZM(\"B\")]"},
       {"4", "4"}},
      {"131", Basis("Mass-Frac", "true", false), 131,
       {"[op:20 op:21 var:ZMN(\"A\") op:44 var:ZMR(\"A\") var:ZMR(\"B\") op:0 var:ZMR(\"A\")]",
        "[op:20 op:21 var:ZMN(\"B\") op:44 var:ZMR(\"A\") var:ZMR(\"B\") op:0 var:ZMR(\"B\")]"},
       {"4", "4"}},
      {"132", Basis("StdVol-Frac", "true", true), 132,
       {"[op:20 var:ZVLSTD(\"A\") op:19 op:19 op:44 var:ZVLSTDR(\"A\") op:0 op:44 op:21 var:ZVLSTDR(\"X1\") "
        "var:ASSAYS(\"X1\").ZVLSTDN(\"A\") op:0 op:44 op:0]",
        "[op:20 var:ZVLSTD(\"B\") op:19 op:19 op:44 op:0 op:44 op:21 var:ZVLSTDR(\"X1\") "
        "var:ASSAYS(\"X1\").ZVLSTDN(\"B\") op:0 op:44 op:0]"},
       {"4", "3"}},
      {"133", Basis("StdVol-Frac", "true", true), 133,
       {"[op:20 op:21 var:ZVLSTDN(\"A\") op:44 var:ZVLSTD(\"A\") var:ZVLSTD(\"B\") op:0 var:ZVLSTD(\"A\")]",
        "[op:20 op:21 var:ZVLSTDN(\"B\") op:44 var:ZVLSTD(\"A\") var:ZVLSTD(\"B\") op:0 var:ZVLSTD(\"B\")]"},
       {"4", "4"}},
      {"134", Basis("StdVol-Frac", "true", false), 134,
       {"[op:20 op:21 var:ZVLSTDN(\"A\") op:44 var:ZVLSTDR(\"A\") var:ZVLSTDR(\"B\") op:0 var:ZVLSTDR(\"A\")]",
        "[op:20 op:21 var:ZVLSTDN(\"B\") op:44 var:ZVLSTDR(\"A\") var:ZVLSTDR(\"B\") op:0 var:ZVLSTDR(\"B\")]"},
       {"4", "4"}},
      // The assay's standard volumes reach the stream's own.
      {"158", Basis("StdVol-Frac", "true", true), 158,
       {"[op:20 var:VLSTDC(\"A\") var:VLSTDC(\"A\")]", "[op:20 var:VLSTDC(\"B\") var:VLSTDC(\"B\")]"}, {"2", "2"}},
      {"157", Basis("Mass-Conc", "true", false), 157,
       {"[op:20 op:21 var:CM(\"A\") var:FV var:FMCN(\"A\")]", "[op:20 op:21 var:CM(\"B\") var:FV var:FMCN(\"B\")]"},
       {"3", "3"}},
  };
  streamtest::ExpectDrivenTokens<EQ_POLYMERSTREAM>(cases, 79);
}

// The flows on the three bases: gathered with the assay, normalised to the
// total's magnitude, copied and summed.
TEST(PolymerStreamFeedEquations, TokensOfTheComponentFlowBases) {
  // With the assay, each basis first gathers a flow per component (135, 142, 149). Normalising
  // then sums the gathered flows, as 136 sums FC; without the assay the sum uses the raw FMCR or
  // FVLSTDCR (144, 151). When not normalised, FCN copies FC with the assay (139) or FCR without it
  // (140). Statement 148 has one instance that sums FMCN(A) and FMCN(B) into FM, with 3 nonzeros.
  const std::vector<DrivenTokenCase> cases = {
      {"135", Basis("Mole-Flow", "true", true), 135,
       {"[op:20 var:FC(\"A\") op:19 op:19 op:44 var:FCR(\"A\") op:0 op:44 op:21 var:FCR(\"X1\") "
        "var:ASSAYS(\"X1\").ZN(\"A\") op:0 op:44 op:0]",
        "[op:20 var:FC(\"B\") op:19 op:19 op:44 op:0 op:44 op:21 var:FCR(\"X1\") var:ASSAYS(\"X1\").ZN(\"B\") op:0 "
        "op:44 op:0]"},
       {"4", "3"}},
      {"136", Basis("Mole-Flow", "true", true), 136,
       {"[op:20 op:21 var:FCN(\"A\") op:44 var:FC(\"A\") var:FC(\"B\") op:0 op:21 var:FC(\"A\") op:39 var:F]",
        "[op:20 op:21 var:FCN(\"B\") op:44 var:FC(\"A\") var:FC(\"B\") op:0 op:21 var:FC(\"B\") op:39 var:F]"},
       {"5", "5"}},
      {"138", Basis("Mole-Flow", "false", true), 138,
       {"[op:20 var:FC(\"A\") op:19 op:19 op:44 var:FCR(\"A\") op:0 op:44 op:21 var:FCR(\"X1\") "
        "var:ASSAYS(\"X1\").ZN(\"A\") op:0 op:44 op:0]",
        "[op:20 var:FC(\"B\") op:19 op:19 op:44 op:0 op:44 op:21 var:FCR(\"X1\") var:ASSAYS(\"X1\").ZN(\"B\") op:0 "
        "op:44 op:0]"},
       {"4", "3"}},
      {"139", Basis("Mole-Flow", "false", true), 139,
       {"[op:20 var:FCN(\"A\") var:FC(\"A\")]", "[op:20 var:FCN(\"B\") var:FC(\"B\")]"}, {"2", "2"}},
      {"140", Basis("Mole-Flow", "false", false), 140,
       {"[op:20 var:FCN(\"A\") var:FCR(\"A\")]", "[op:20 var:FCN(\"B\") var:FCR(\"B\")]"}, {"2", "2"}},
      {"142", Basis("Mass-Flow", "true", true), 142,
       {"[op:20 var:FMC(\"A\") op:19 op:19 op:44 var:FMCR(\"A\") op:0 op:44 op:21 var:FMCR(\"X1\") "
        "var:ASSAYS(\"X1\").ZMN(\"A\") op:0 op:44 op:0]",
        "[op:20 var:FMC(\"B\") op:19 op:19 op:44 op:0 op:44 op:21 var:FMCR(\"X1\") var:ASSAYS(\"X1\").ZMN(\"B\") "
        "op:0 op:44 op:0]"},
       {"4", "3"}},
      {"144", Basis("Mass-Flow", "true", false), 144,
       {"[op:20 op:21 var:FMCN(\"A\") op:44 var:FMCR(\"A\") var:FMCR(\"B\") op:0 op:21 var:FMCR(\"A\") op:39 var:FM]",
        "[op:20 op:21 var:FMCN(\"B\") op:44 var:FMCR(\"A\") var:FMCR(\"B\") op:0 op:21 var:FMCR(\"B\") op:39 "
        "var:FM]"},
       {"5", "5"}},
      {"145", Basis("Mass-Flow", "false", true), 145,
       {"[op:20 var:FMC(\"A\") op:19 op:19 op:44 var:FMCR(\"A\") op:0 op:44 op:21 var:FMCR(\"X1\") "
        "var:ASSAYS(\"X1\").ZMN(\"A\") op:0 op:44 op:0]",
        "[op:20 var:FMC(\"B\") op:19 op:19 op:44 op:0 op:44 op:21 var:FMCR(\"X1\") var:ASSAYS(\"X1\").ZMN(\"B\") "
        "op:0 op:44 op:0]"},
       {"4", "3"}},
      {"146", Basis("Mass-Flow", "false", true), 146,
       {"[op:20 var:FMCN(\"A\") var:FMC(\"A\")]", "[op:20 var:FMCN(\"B\") var:FMC(\"B\")]"}, {"2", "2"}},
      {"147", Basis("Mass-Flow", "false", false), 147,
       {"[op:20 var:FMCN(\"A\") var:FMCR(\"A\")]", "[op:20 var:FMCN(\"B\") var:FMCR(\"B\")]"}, {"2", "2"}},
      {"148", Basis("Mass-Flow", "false", false), 148, {"[op:20 var:FM op:44 var:FMCN(\"A\") var:FMCN(\"B\") op:0]"},
       {"3"}},
      {"149", Basis("StdVol-Flow", "true", true), 149,
       {"[op:20 var:FVLSTDC(\"A\") op:19 op:19 op:44 var:FVLSTDCR(\"A\") op:0 op:44 op:21 var:FVLSTDCR(\"X1\") "
        "var:ASSAYS(\"X1\").ZVLSTDN(\"A\") op:0 op:44 op:0]",
        "[op:20 var:FVLSTDC(\"B\") op:19 op:19 op:44 op:0 op:44 op:21 var:FVLSTDCR(\"X1\") "
        "var:ASSAYS(\"X1\").ZVLSTDN(\"B\") op:0 op:44 op:0]"},
       {"4", "3"}},
      {"150", Basis("StdVol-Flow", "true", true), 150,
       {"[op:20 op:21 var:FVLSTDCN(\"A\") op:44 var:FVLSTDC(\"A\") var:FVLSTDC(\"B\") op:0 op:21 var:FVLSTDC(\"A\") "
        "op:39 var:FVLSTD]",
        "[op:20 op:21 var:FVLSTDCN(\"B\") op:44 var:FVLSTDC(\"A\") var:FVLSTDC(\"B\") op:0 op:21 var:FVLSTDC(\"B\") "
        "op:39 var:FVLSTD]"},
       {"5", "5"}},
      {"151", Basis("StdVol-Flow", "true", false), 151,
       {"[op:20 op:21 var:FVLSTDCN(\"A\") op:44 var:FVLSTDCR(\"A\") var:FVLSTDCR(\"B\") op:0 op:21 "
        "var:FVLSTDCR(\"A\") op:39 var:FVLSTD]",
        "[op:20 op:21 var:FVLSTDCN(\"B\") op:44 var:FVLSTDCR(\"A\") var:FVLSTDCR(\"B\") op:0 op:21 "
        "var:FVLSTDCR(\"B\") op:39 var:FVLSTD]"},
       {"5", "5"}},
      {"152", Basis("StdVol-Flow", "false", true), 152,
       {"[op:20 var:FVLSTDC(\"A\") op:19 op:19 op:44 var:FVLSTDCR(\"A\") op:0 op:44 op:21 var:FVLSTDCR(\"X1\") "
        "var:ASSAYS(\"X1\").ZVLSTDN(\"A\") op:0 op:44 op:0]",
        "[op:20 var:FVLSTDC(\"B\") op:19 op:19 op:44 op:0 op:44 op:21 var:FVLSTDCR(\"X1\") "
        "var:ASSAYS(\"X1\").ZVLSTDN(\"B\") op:0 op:44 op:0]"},
       {"4", "3"}},
      {"153", Basis("StdVol-Flow", "false", true), 153,
       {"[op:20 var:FVLSTDCN(\"A\") var:FVLSTDC(\"A\")]", "[op:20 var:FVLSTDCN(\"B\") var:FVLSTDC(\"B\")]"},
       {"2", "2"}},
      {"154", Basis("StdVol-Flow", "false", false), 154,
       {"[op:20 var:FVLSTDCN(\"A\") var:FVLSTDCR(\"A\")]", "[op:20 var:FVLSTDCN(\"B\") var:FVLSTDCR(\"B\")]"},
       {"2", "2"}},
  };
  streamtest::ExpectDrivenTokens<EQ_POLYMERSTREAM>(cases, 79);
}

}  // namespace
