// The material stream's own equations as its tables write them (grammar in
// tests/streams/stream_equation_rows.h): the ties to the one block its
// options choose (1 to 143), the core of group 144 (144 to 340), the
// sensor's vapour fraction (341) and the solids (342 to 373). Loop names: c
// a component; i, j, k, a, b as the tables name them; NCJ and CCJ the
// solids' intervals that both ports hold.
#pragma once

#include <string>
#include <vector>

#include "tests/streams/stream_equation_rows.h"

namespace streamtest {

// Statement, block member = stream or port member, and the set the block's
// component list is intersected with for the loop over c ("" for none).
struct Tie {
  // Statement number of the tie. The ties run from 1 to 143 without gaps. MaterialStreamGroup maps
  // every number up to 143 to itself, so each tie is alone in its group.
  int number;
  // Block side, always written as "BLOCK(1).MEMBER". BlockOf depends on the "(1)" marker. A
  // trailing "(c)" is bound by the loop that MaterialStreamRows builds from over; when over is "",
  // no member carries "(c)".
  const char* left;
  // Stream or port side of the residual. It may be the stream's own member ("T", "GEN(c)"), an
  // inlet member ("IN_F.H") or, for the _REV blocks, a reverse member of the outlet ("OUT_P.TREV",
  // "OUT_P.ZREV(c)").
  const char* right;
  // Set that is intersected with the block's own component list to form the c loop. An empty
  // string means no loop. For example, tie 3 gets "c IN PSOL(1).ComponentList *
  // IN_F.ComponentList".
  const char* over;
};

// Table in ascending statement order, which MaterialStreamRows keeps. Forward blocks take T, P and
// RHO from the stream and H and Z from IN_F. The _REV blocks take T, H and composition from
// OUT_P's TREV, HREV and ZREV but still take P from the stream. Block member names need not match
// the stream's: PEFLASH2's LSF ties to LF, RHOLS to RHOL and RHOL to RHO_A. Each GEN(c) tie loops
// over the stream's own ComponentList rather than a port's.
inline const Tie kTies[] = {
    {1, "PSOL(1).T", "T", ""},
    {2, "PSOL(1).P", "P", ""},
    {3, "PSOL(1).X(c)", "IN_F.Z(c)", "IN_F.ComponentList"},
    {4, "PSOL(1).H", "IN_F.H", ""},
    {5, "PSOL(1).RHO", "RHO", ""},
    {6, "PVAP(1).T", "T", ""},
    {7, "PVAP(1).P", "P", ""},
    {8, "PVAP(1).Y(c)", "IN_F.Z(c)", "IN_F.ComponentList"},
    {9, "PVAP(1).H", "IN_F.H", ""},
    {10, "PVAP(1).RHO", "RHO", ""},
    {11, "PEVAP(1).T", "T", ""},
    {12, "PEVAP(1).P", "P", ""},
    {13, "PEVAP(1).Y(c)", "IN_F.Z(c)", "IN_F.ComponentList"},
    {14, "PEVAP(1).HV", "IN_F.H", ""},
    {15, "PEVAP(1).RHOV", "RHO", ""},
    {16, "PLIQ(1).T", "T", ""},
    {17, "PLIQ(1).P", "P", ""},
    {18, "PLIQ(1).X(c)", "IN_F.Z(c)", "IN_F.ComponentList"},
    {19, "PLIQ(1).H", "IN_F.H", ""},
    {20, "PLIQ(1).RHO", "RHO", ""},
    {21, "PELIQ(1).T", "T", ""},
    {22, "PELIQ(1).P", "P", ""},
    {23, "PELIQ(1).XS(c)", "IN_F.Z(c)", "IN_F.ComponentList"},
    {24, "PELIQ(1).RHOLS", "RHO", ""},
    {25, "PELIQ(1).RHOL", "RHO_A", ""},
    {26, "PELIQ(1).HLS", "IN_F.H", ""},
    {27, "PELIQ(1).GEN(c)", "GEN(c)", "ComponentList"},
    {28, "PLIQW(1).T", "T", ""},
    {29, "PLIQW(1).P", "P", ""},
    {30, "PLIQW(1).Z(c)", "IN_F.Z(c)", "IN_F.ComponentList"},
    {31, "PLIQW(1).X1(c)", "X1(c)", "L1COMPS"},
    {32, "PLIQW(1).X2(c)", "X2(c)", "L2COMPS"},
    {33, "PLIQW(1).LF1", "LF1", ""},
    {34, "PLIQW(1).LF2", "LF2", ""},
    {35, "PLIQW(1).H", "IN_F.H", ""},
    {36, "PLIQW(1).RHOL1", "RHOL1", ""},
    {37, "PLIQW(1).RHOL2", "RHOL2", ""},
    {38, "PLIQW(1).MWL1", "MWL1", ""},
    {39, "PLIQW(1).MWL2", "MWL2", ""},
    {40, "PFLASH2(1).T", "T", ""},
    {41, "PFLASH2(1).P", "P", ""},
    {42, "PFLASH2(1).Z(c)", "IN_F.Z(c)", "IN_F.ComponentList"},
    {43, "PFLASH2(1).X(c)", "X(c)", "LCOMPS"},
    {44, "PFLASH2(1).Y(c)", "Y(c)", "VCOMPS"},
    {45, "PFLASH2(1).VF", "VF", ""},
    {46, "PFLASH2(1).VFR", "VFR", ""},
    {47, "PFLASH2(1).LF", "LF", ""},
    {48, "PFLASH2(1).H", "IN_F.H", ""},
    {49, "PFLASH2(1).RHOV", "RHOV", ""},
    {50, "PFLASH2(1).RHOL", "RHOL", ""},
    {51, "PFLASH2(1).MWV", "MWV", ""},
    {52, "PFLASH2(1).MWL", "MWL", ""},
    {53, "PEFLASH2(1).T", "T", ""},
    {54, "PEFLASH2(1).P", "P", ""},
    {55, "PEFLASH2(1).ZT(c)", "IN_F.Z(c)", "IN_F.ComponentList"},
    {56, "PEFLASH2(1).XS(c)", "X(c)", "LCOMPS"},
    {57, "PEFLASH2(1).Y(c)", "Y(c)", "VCOMPS"},
    {58, "PEFLASH2(1).VF", "VF", ""},
    {59, "PEFLASH2(1).VFR", "VFR", ""},
    {60, "PEFLASH2(1).LSF", "LF", ""},
    {61, "PEFLASH2(1).HT", "IN_F.H", ""},
    {62, "PEFLASH2(1).RHOV", "RHOV", ""},
    {63, "PEFLASH2(1).RHOLS", "RHOL", ""},
    {64, "PEFLASH2(1).RHOL", "RHO_A", ""},
    {65, "PEFLASH2(1).MWV", "MWV", ""},
    {66, "PEFLASH2(1).MWLS", "MWL", ""},
    {67, "PEFLASH2(1).GEN(c)", "GEN(c)", "ComponentList"},
    {68, "PFLASH2W(1).T", "T", ""},
    {69, "PFLASH2W(1).P", "P", ""},
    {70, "PFLASH2W(1).Z(c)", "IN_F.Z(c)", "IN_F.ComponentList"},
    {71, "PFLASH2W(1).X1(c)", "X1(c)", "L1COMPS"},
    {72, "PFLASH2W(1).X2(c)", "X2(c)", "L2COMPS"},
    {73, "PFLASH2W(1).Y(c)", "Y(c)", "VCOMPS"},
    {74, "PFLASH2W(1).VF", "VF", ""},
    {75, "PFLASH2W(1).VFR", "VFR", ""},
    {76, "PFLASH2W(1).LF1", "LF1", ""},
    {77, "PFLASH2W(1).LF2", "LF2", ""},
    {78, "PFLASH2W(1).H", "IN_F.H", ""},
    {79, "PFLASH2W(1).RHOV", "RHOV", ""},
    {80, "PFLASH2W(1).RHOL1", "RHOL1", ""},
    {81, "PFLASH2W(1).RHOL2", "RHOL2", ""},
    {82, "PFLASH2W(1).MWV", "MWV", ""},
    {83, "PFLASH2W(1).MWL1", "MWL1", ""},
    {84, "PFLASH2W(1).MWL2", "MWL2", ""},
    {85, "PFLASH3(1).T", "T", ""},
    {86, "PFLASH3(1).P", "P", ""},
    {87, "PFLASH3(1).Z(c)", "IN_F.Z(c)", "IN_F.ComponentList"},
    {88, "PFLASH3(1).X1(c)", "X1(c)", "L1COMPS"},
    {89, "PFLASH3(1).X2(c)", "X2(c)", "L2COMPS"},
    {90, "PFLASH3(1).Y(c)", "Y(c)", "VCOMPS"},
    {91, "PFLASH3(1).VF", "VF", ""},
    {92, "PFLASH3(1).VFR", "VFR", ""},
    {93, "PFLASH3(1).LF1", "LF1", ""},
    {94, "PFLASH3(1).LF2", "LF2", ""},
    {95, "PFLASH3(1).H", "IN_F.H", ""},
    {96, "PFLASH3(1).RHOV", "RHOV", ""},
    {97, "PFLASH3(1).RHOL1", "RHOL1", ""},
    {98, "PFLASH3(1).RHOL2", "RHOL2", ""},
    {99, "PFLASH3(1).MWV", "MWV", ""},
    {100, "PFLASH3(1).MWL1", "MWL1", ""},
    {101, "PFLASH3(1).MWL2", "MWL2", ""},
    {102, "PSOL_REV(1).T", "OUT_P.TREV", ""},
    {103, "PSOL_REV(1).P", "P", ""},
    {104, "PSOL_REV(1).X(c)", "OUT_P.ZREV(c)", "OUT_P.ComponentList"},
    {105, "PSOL_REV(1).H", "OUT_P.HREV", ""},
    {106, "PVAP_REV(1).T", "OUT_P.TREV", ""},
    {107, "PVAP_REV(1).P", "P", ""},
    {108, "PVAP_REV(1).Y(c)", "OUT_P.ZREV(c)", "OUT_P.ComponentList"},
    {109, "PVAP_REV(1).H", "OUT_P.HREV", ""},
    {110, "PEVAP_REV(1).T", "OUT_P.TREV", ""},
    {111, "PEVAP_REV(1).P", "P", ""},
    {112, "PEVAP_REV(1).Y(c)", "OUT_P.ZREV(c)", "OUT_P.ComponentList"},
    {113, "PEVAP_REV(1).HV", "OUT_P.HREV", ""},
    {114, "PLIQ_REV(1).T", "OUT_P.TREV", ""},
    {115, "PLIQ_REV(1).P", "P", ""},
    {116, "PLIQ_REV(1).X(c)", "OUT_P.ZREV(c)", "OUT_P.ComponentList"},
    {117, "PLIQ_REV(1).H", "OUT_P.HREV", ""},
    {118, "PELIQ_REV(1).T", "OUT_P.TREV", ""},
    {119, "PELIQ_REV(1).P", "P", ""},
    {120, "PELIQ_REV(1).XS(c)", "OUT_P.ZREV(c)", "OUT_P.ComponentList"},
    {121, "PELIQ_REV(1).HLS", "OUT_P.HREV", ""},
    {122, "PELIQ_REV(1).GEN(c)", "GEN(c)", "ComponentList"},
    {123, "PLIQW_REV(1).T", "OUT_P.TREV", ""},
    {124, "PLIQW_REV(1).P", "P", ""},
    {125, "PLIQW_REV(1).Z(c)", "OUT_P.ZREV(c)", "OUT_P.ComponentList"},
    {126, "PLIQW_REV(1).H", "OUT_P.HREV", ""},
    {127, "PFLASH2_REV(1).T", "OUT_P.TREV", ""},
    {128, "PFLASH2_REV(1).P", "P", ""},
    {129, "PFLASH2_REV(1).Z(c)", "OUT_P.ZREV(c)", "OUT_P.ComponentList"},
    {130, "PFLASH2_REV(1).H", "OUT_P.HREV", ""},
    {131, "PEFLASH2_REV(1).T", "OUT_P.TREV", ""},
    {132, "PEFLASH2_REV(1).P", "P", ""},
    {133, "PEFLASH2_REV(1).ZT(c)", "OUT_P.ZREV(c)", "OUT_P.ComponentList"},
    {134, "PEFLASH2_REV(1).HT", "OUT_P.HREV", ""},
    {135, "PEFLASH2_REV(1).GEN(c)", "GEN(c)", "ComponentList"},
    {136, "PFLASH2W_REV(1).T", "OUT_P.TREV", ""},
    {137, "PFLASH2W_REV(1).P", "P", ""},
    {138, "PFLASH2W_REV(1).Z(c)", "OUT_P.ZREV(c)", "OUT_P.ComponentList"},
    {139, "PFLASH2W_REV(1).H", "OUT_P.HREV", ""},
    {140, "PFLASH3_REV(1).T", "OUT_P.TREV", ""},
    {141, "PFLASH3_REV(1).P", "P", ""},
    {142, "PFLASH3_REV(1).Z(c)", "OUT_P.ZREV(c)", "OUT_P.ComponentList"},
    {143, "PFLASH3_REV(1).H", "OUT_P.HREV", ""},
};

// The block of a tie: its left side up to "(1)".
inline std::string BlockOf(const Tie& tie) {
  // Copied into a std::string so that find and substr are available on the raw pointer.
  const std::string left = tie.left;
  // substr keeps everything before the first "(1)". For example, "PFLASH2_REV(1).Z(c)" gives
  // "PFLASH2_REV" and "PSOL(1).X(c)" gives "PSOL". If "(1)" were absent, find would return npos
  // and substr(0, npos) would return the whole string.
  return left.substr(0, left.find("(1)"));
}

// Statement n assembles X(i) from the specified R of the component itself,
// of each assay and of each blend, weighted by their compositions C.
inline EquationRow Assembled(int n, const std::string& x, const std::string& r, const std::string& c) {
  // The first SIGMA ranges over [i] * FEEDINDEX, so it contributes R(i) only when i is in
  // FEEDINDEX. Assays and blends then add R of their own name times that entry's composition
  // member for i. For example, Assembled(258, "Z", "ZR", "ZN") gives "Z(i) - (SIGMA(j IN [i] *
  // FEEDINDEX: ZR(j)) + SIGMA(a IN ASSAYNAMES: ZR(a) * ASSAYS(a).ZN(i)) + SIGMA(b IN BLENDNAMES:
  // ZR(b) * BLENDS(b).ZN(i)))". The pairs 270/273 and 279/282 produce identical text and differ
  // only in number.
  return Statement(n, "i IN ComponentList",
                   x + "(i) - (SIGMA(j IN [i] * FEEDINDEX: " + r + "(j)) + SIGMA(a IN ASSAYNAMES: " + r +
                       "(a) * ASSAYS(a)." + c + "(i)) + SIGMA(b IN BLENDNAMES: " + r + "(b) * BLENDS(b)." + c +
                       "(i)))");
}

// The solids' copies: OUT_P's member minus IN_F's over the loops given.
inline EquationRow Copied(int n, const std::string& loops, const std::string& member) {
  // The loops are passed through verbatim; "; " separates nested loops. The member's index names
  // must match the loop variables. For example, Copied(350, "i IN OUT_P.NCSOLID * IN_F.NCSOLID; j
  // IN NCJ", "PSD_NC(i, j)") gives "OUT_P.PSD_NC(i, j) - IN_F.PSD_NC(i, j)".
  return Statement(n, loops, "OUT_P." + member + " - IN_F." + member);
}

// Builds every row in ascending number order: the ties 1 to 143, then the core, sensor and solids
// statements from 144 to 363, then the ten CAUSR copies from 364 to 373. Numbers above 143 have
// gaps, for example 160 to 167, 200, 201, 205, 310, 342, 343, 355 and 356. The result is returned
// by value; MaterialStreamTable calls it once to fill its static table.
inline std::vector<EquationRow> MaterialStreamRows() {
  // Filled in three passes (ties, the core list, then the CAUSR loop), and each pass appends at
  // the end. Ascending order therefore depends on keeping those passes in this sequence.
  std::vector<EquationRow> rows;
  // kTies is a built-in array, so the range loop visits it in declaration order, which is also
  // number order.
  for (const Tie& tie : kTies) {
    // Converted to std::string so that empty() can pick between no loop and a loop, and so the
    // string can be concatenated.
    const std::string over = tie.over;
    // Both branches of the conditional must be std::string, so "" is converted.
    // std::string(tie.left) is needed because adding two raw pointers does not compile. For
    // example, tie 31 gives the loop "c IN PLIQW(1).ComponentList * L1COMPS" and the residual
    // "PLIQW(1).X1(c) - X1(c)".
    rows.push_back(Statement(tie.number, over.empty() ? "" : "c IN " + BlockOf(tie) + "(1).ComponentList * " + over,
                             std::string(tie.left) + " - " + tie.right));
  }
  // Statements 144 to 363 in number order. The inline comments mark alternative sets that the
  // stream's options choose between, such as the mixed-substream ties 144 to 152 against the plain
  // pass-through 153 to 159. Rows with a fourth argument name an "EQ_IfNN then" or "else" branch
  // whose tag must appear in MaterialStreamTable's condition list. Several denominators are kept
  // away from zero: 253 adds 1e-05, 259 to 261 use MAX(sum, 0.01), and 263 to 265 use MAX(sum,
  // 0.01 / MAX(k: MWC(k))).
  const std::vector<EquationRow> core = {
      // No mixed substream: the outlet is the inlet.
      Statement(144, "", "OUT_P.AV - IN_F.AV"),
      Statement(145, "", "OUT_P.F - IN_F.F"),
      Statement(146, "", "OUT_P.T - IN_F.T"),
      Statement(147, "", "OUT_P.P - IN_F.P"),
      Statement(148, "", "OUT_P.P - P"),
      Statement(149, "c IN OUT_P.ComponentList * IN_F.ComponentList", "OUT_P.Z(c) - IN_F.Z(c)"),
      Statement(150, "", "OUT_P.H - IN_F.H"),
      Statement(151, "", "OUT_P.V - IN_F.V"),
      Statement(152, "", "-1.0 + OUT_P.SLIP"),
      // Plain pass-through.
      Statement(153, "", "OUT_P.AV - IN_F.AV"),
      Statement(154, "", "OUT_P.F - IN_F.F"),
      Statement(155, "", "OUT_P.T - IN_F.T"),
      Statement(156, "", "OUT_P.P - IN_F.P"),
      Statement(157, "c IN OUT_P.ComponentList * IN_F.ComponentList", "OUT_P.Z(c) - IN_F.Z(c)"),
      Statement(158, "", "OUT_P.H - IN_F.H"),
      Statement(159, "", "OUT_P.V - IN_F.V"),
      // In/out differences of a cut stream.
      Statement(168, "", "AV_DIFF + (OUT_P.AV - IN_F.AV)"),
      Statement(169, "", "-1.0 + OUT_P.AV"),
      Statement(170, "", "F_DIFF + (OUT_P.F - IN_F.F)"),
      Statement(171, "", "T_DIFF + (OUT_P.T - IN_F.T)"),
      Statement(172, "", "P_DIFF + (OUT_P.P - IN_F.P)"),
      Statement(173, "c IN ComponentList * OUT_P.ComponentList * IN_F.ComponentList",
                "Z_DIFF(c) + (OUT_P.Z(c) - IN_F.Z(c))"),
      Statement(174, "", "H_DIFF + (OUT_P.H - IN_F.H)"),
      Statement(175, "", "V_DIFF + (OUT_P.V - IN_F.V)"),
      Statement(176, "", "SLIP_DIFF + (OUT_P.SLIP - IN_F.SLIP)"),
      // Reverse flow: the forward and the reverse members copied.
      Statement(177, "", "OUT_P.F - IN_F.F"),
      Statement(178, "", "OUT_P.P - IN_F.P"),
      Statement(179, "", "OUT_P.T - IN_F.T"),
      Statement(180, "c IN OUT_P.ComponentList * IN_F.ComponentList", "OUT_P.Z(c) - IN_F.Z(c)"),
      Statement(181, "", "OUT_P.H - IN_F.H"),
      Statement(182, "", "OUT_P.V - IN_F.V"),
      Statement(183, "", "OUT_P.AV - IN_F.AV"),
      Statement(184, "", "OUT_P.TREV - IN_F.TREV"),
      Statement(185, "", "OUT_P.HREV - IN_F.HREV"),
      Statement(186, "c IN OUT_P.ComponentList * IN_F.ComponentList", "OUT_P.ZREV(c) - IN_F.ZREV(c)"),
      Statement(187, "", "OUT_P.AVREV - IN_F.AVREV"),
      // The stream's state from its ports, by the sign of F under reverse flow.
      Statement(188, "", "F - IN_F.F"),
      Statement(189, "", "P - IN_F.P"),
      Statement(190, "", "T - IN_F.T"),
      Statement(191, "", "T - IN_F.T", "EQ_If29 then"),
      Statement(192, "", "T - OUT_P.TREV", "EQ_If29 else"),
      Statement(193, "", "T - IN_F.T"),
      Statement(194, "", "H - IN_F.H", "EQ_If31 then"),
      Statement(195, "c IN ComponentList * IN_F.ComponentList", "ZN(c) - IN_F.Z(c)", "EQ_If31 then"),
      Statement(196, "", "H - OUT_P.HREV", "EQ_If31 else"),
      Statement(197, "c IN ComponentList * OUT_P.ComponentList", "ZN(c) - OUT_P.ZREV(c)", "EQ_If31 else"),
      Statement(198, "", "H - IN_F.H"),
      Statement(199, "c IN ComponentList * IN_F.ComponentList", "ZN(c) - IN_F.Z(c)"),
      Statement(202, "", "RHOM - RHO * MW"),
      // True components.
      Statement(203, "", "FR - F_T * (1.0 - SIGMA(c IN ComponentList: GEN(c)))"),
      Statement(204, "c IN ComponentList * IN_F.ComponentList * ComponentList",
                "FR * ZR_N(c) - F_T * (IN_F.Z(c) - GEN(c))"),
      // The specified total flow on each basis.
      Statement(206, "", "F_T * IN_F.AV - F", "EQ_If49 then"),
      Statement(207, "", "F_T * OUT_P.AVREV - F", "EQ_If49 else"),
      Statement(208, "", "FR * IN_F.AV - F", "EQ_If50 then"),
      Statement(209, "", "FR * OUT_P.AVREV - F", "EQ_If50 else"),
      Statement(210, "", "F_T * IN_F.AV - F"),
      Statement(211, "", "FR * IN_F.AV - F"),
      Statement(212, "", "F_T - F"),
      Statement(213, "", "FR - F"),
      Statement(214, "", "FMR - FR * MW_A"),
      Statement(215, "", "FMR - FR * MW"),
      Statement(216, "", "FR - FVR * RHO"),
      Statement(217, "", "FMR * IN_F.AV - FM", "EQ_If57 then"),
      Statement(218, "", "FMR * OUT_P.AVREV - FM", "EQ_If57 else"),
      Statement(219, "", "FMR * IN_F.AV - FM"),
      Statement(220, "", "F_T - F"),
      Statement(221, "", "FMR - FM"),
      Statement(222, "", "FMR - FR * MW_A"),
      Statement(223, "", "FMR - FR * MW"),
      Statement(224, "", "FR - FVR * RHO"),
      Statement(225, "", "FVR * IN_F.AV - FV"),
      Statement(226, "", "FVR - FV"),
      Statement(227, "", "FMR - FR * MW"),
      Statement(228, "", "FR - FVR * RHO"),
      Statement(229, "", "F_T * IN_F.AV - F", "EQ_If67 then"),
      Statement(230, "", "F_T * OUT_P.AVREV - F", "EQ_If67 else"),
      Statement(231, "", "FVLSTDR * IN_F.AV - FVLSTD", "EQ_If68 then"),
      Statement(232, "", "FVLSTDR * OUT_P.AVREV - FVLSTD", "EQ_If68 else"),
      Statement(233, "", "F_T * IN_F.AV - F"),
      Statement(234, "", "FVLSTDR * IN_F.AV - FVLSTD"),
      Statement(235, "", "F_T - F"),
      Statement(236, "", "FVLSTDR - FVLSTD"),
      // Mixture density, volume flows and mass fractions.
      Statement(237, "", "1 - RHO * (LF1 / RHOL1 + (1 - LF1) / RHOL2)"),
      Statement(238, "", "1 - RHO * (VF / RHOV + (1 - VF) / RHOL)"),
      Statement(239, "", "1 - RHO * (VF / RHOV + LF1 / RHOL1 + (1 - VF - LF1) / RHOL2)"),
      Statement(240, "", "1.0 - IN_F.V * RHO"),
      Statement(241, "", "F - FV * RHO"),
      Statement(242, "", "FM - F * MW"),
      Statement(243, "", "FVLSTDR - FR * SIGMA(c IN ComponentList: ZR_N(c) * VLSTDC(c))"),
      Statement(244, "", "F - F_T"),
      Statement(245, "", "FVLSTD - F * SIGMA(c IN ComponentList: ZN(c) * VLSTDC(c))"),
      Statement(
          246, "i IN ComponentList",
          "ZMN(i) * SIGMA(j IN ComponentList: MWC(j) * ZN(j)) - SIGMA(k IN ComponentList: ZN(k)) * ZN(i) * MWC(i)"),
      Statement(247, "i IN ComponentList", "ZMN(i) * MW - ZN(i) * MWC(i)"),
      // Component flows of the specified bases.
      Statement(248, "i IN ComponentList * FEEDINDEX1",
                "ZN(i) * SIGMA(j IN FEEDINDEX1 * ComponentList: ZVLSTDN(j) / VLSTDC(j)) * VLSTDC(i) - ABS(ZVLSTDN(i))"),
      Statement(249, "i IN FEEDINDEX * ComponentList", "FCR(i) - SIGMA(j IN FEEDINDEX: FCR(j)) * ZR_N(i)"),
      Statement(250, "i IN FEEDINDEX * IN_F.ComponentList", "FCR(i) - SIGMA(j IN FEEDINDEX: FCR(j)) * IN_F.Z(i)"),
      Statement(251, "i IN ComponentList", "FCN(i) - F * ZN(i)"),
      Statement(252, "i IN ComponentList * FEEDINDEX",
                "ZR_N(i) * SIGMA(j IN FEEDINDEX * ComponentList: FMCR(j) / MWC(j)) * MWC(i) - FMCR(i)"),
      Statement(253, "i IN IN_F.ComponentList * FEEDINDEX * ComponentList",
                "IN_F.Z(i) - FMCR(i) / (MWC(i) * (1e-05 + SIGMA(j IN FEEDINDEX * ComponentList: FMCR(j) / MWC(j))))"),
      Statement(254, "i IN ComponentList", "FMCN(i) - FM * ZMN(i)"),
      Statement(255, "i IN ComponentList * FEEDINDEX",
                "ZR_N(i) * SIGMA(j IN FEEDINDEX * ComponentList: FVLSTDCR(j) / VLSTDC(j)) * VLSTDC(i) - FVLSTDCR(i)"),
      Statement(256, "i IN IN_F.ComponentList * ComponentList * FEEDINDEX",
                "IN_F.Z(i) * SIGMA(j IN FEEDINDEX * ComponentList: FVLSTDCR(j) / VLSTDC(j)) * VLSTDC(i) - FVLSTDCR(i)"),
      Statement(257, "i IN FEEDINDEX1", "FVLSTDCN(i) - FVLSTD * ZVLSTDN(i)"),
      // The chain of composition bases.
      Assembled(258, "Z", "ZR", "ZN"),
      Statement(259, "i IN IN_F.ComponentList * ComponentList",
                "IN_F.Z(i) * MAX(SIGMA(j IN ComponentList: Z(j)), 0.01) - Z(i)"),
      Statement(260, "i IN ComponentList * FEEDINDEX", "ZR_N(i) * MAX(SIGMA(j IN FEEDINDEX: ZR(j)), 0.01) - ZR(i)"),
      Statement(261, "i IN IN_F.ComponentList * FEEDINDEX",
                "IN_F.Z(i) * MAX(SIGMA(j IN FEEDINDEX: ZR(j)), 0.01) - ZR(i)"),
      Assembled(262, "ZM", "ZMR", "ZMN"),
      Statement(263, "i IN IN_F.ComponentList * ComponentList",
                "IN_F.Z(i) * MAX(SIGMA(j IN ComponentList: ZM(j) / MWC(j)), 0.01 / MAX(k IN ComponentList: MWC(k))) * "
                "MWC(i) - "
                "ZM(i)"),
      Statement(264, "i IN ComponentList * FEEDINDEX",
                "ZR_N(i) * MAX(SIGMA(j IN FEEDINDEX * ComponentList: ZMR(j) / MWC(j)), 0.01 / MAX(k IN ComponentList: "
                "MWC(k))) * "
                "MWC(i) - ZMR(i)"),
      Statement(
          265, "i IN IN_F.ComponentList * ComponentList * FEEDINDEX",
          "IN_F.Z(i) * MAX(SIGMA(j IN FEEDINDEX * ComponentList: ZMR(j) / MWC(j)), 0.01 / MAX(k IN ComponentList: "
          "MWC(k))) * MWC(i) - ZMR(i)"),
      Assembled(266, "ZVLSTD", "ZVLSTDR", "ZVLSTDN"),
      Statement(267, "i IN IN_F.ComponentList * ComponentList * FEEDINDEX1",
                "IN_F.Z(i) * SIGMA(j IN FEEDINDEX1 * ComponentList: ZVLSTD(j) / VLSTDC(j)) * VLSTDC(i) - ZVLSTD(i)"),
      Statement(268, "i IN ComponentList * FEEDINDEX",
                "ZR_N(i) * SIGMA(j IN FEEDINDEX * ComponentList: ZVLSTDR(j) / VLSTDC(j)) * VLSTDC(i) - ZVLSTDR(i)"),
      Statement(269, "i IN IN_F.ComponentList * ComponentList * FEEDINDEX",
                "IN_F.Z(i) * SIGMA(j IN FEEDINDEX * ComponentList: ZVLSTDR(j) / VLSTDC(j)) * VLSTDC(i) - ZVLSTDR(i)"),
      Assembled(270, "FC", "FCR", "ZN"),
      Statement(271, "i IN ComponentList", "FC(i) - ZN(i) * SIGMA(j IN ComponentList: FC(j))"),
      Statement(272, "i IN ComponentList", "FCN(i) - ZN(i) * F"),
      Assembled(273, "FC", "FCR", "ZN"),
      Statement(274, "i IN ComponentList", "FCN(i) - FC(i)"),
      Statement(275, "", "FR - SIGMA(j IN FEEDINDEX: FCR(j))"),
      Statement(276, "i IN ComponentList", "FCN(i) - ZN(i) * F"),
      Statement(277, "i IN ComponentList * FEEDINDEX", "FCN(i) - FCR(i)"),
      Statement(278, "", "F - SIGMA(j IN ComponentList: FCN(j))"),
      Assembled(279, "FMC", "FMCR", "ZMN"),
      Statement(280, "i IN ComponentList", "FMC(i) - ZMN(i) * SIGMA(j IN ComponentList: FMC(j))"),
      Statement(281, "i IN ComponentList", "FMCN(i) - ZMN(i) * FM"),
      Assembled(282, "FMC", "FMCR", "ZMN"),
      Statement(283, "i IN ComponentList", "FMCN(i) - FMC(i)"),
      Statement(284, "", "FMR - SIGMA(j IN FEEDINDEX: FMCR(j))"),
      Statement(285, "i IN ComponentList", "FMCN(i) - ZMN(i) * FM"),
      Statement(286, "i IN ComponentList * FEEDINDEX", "FMCN(i) - FMCR(i)"),
      Statement(287, "", "FM - SIGMA(j IN ComponentList: FMCN(j))"),
      Assembled(288, "FVLSTDC", "FVLSTDCR", "ZVLSTDN"),
      Statement(289, "i IN FEEDINDEX1", "FVLSTDC(i) - SIGMA(j IN FEEDINDEX1: FVLSTDC(j)) * ZVLSTDN(i)"),
      Statement(290, "i IN FEEDINDEX1", "FVLSTDCN(i) - FVLSTD * ZVLSTDN(i)"),
      Assembled(291, "FVLSTDC", "FVLSTDCR", "ZVLSTDN"),
      Statement(292, "i IN FEEDINDEX1", "FVLSTDCN(i) - FVLSTDC(i)"),
      Statement(293, "", "FVLSTDR - SIGMA(j IN FEEDINDEX: FVLSTDCR(j))"),
      Statement(294, "i IN FEEDINDEX1 * FEEDINDEX", "FVLSTDCN(i) - FVLSTDCR(i)"),
      Statement(295, "", "FVLSTD - SIGMA(j IN FEEDINDEX1: FVLSTDCN(j))"),
      // Concentrations, specified fractions, vapour fraction, the outlet's SLIP.
      Statement(296, "i IN FEEDINDEX * ComponentList", "C(i) - ZR_N(i) * RHO_A"),
      Statement(297, "i IN FEEDINDEX * ComponentList", "C(i) - ZN(i) * RHO"),
      Statement(298, "i IN FEEDINDEX * ComponentList", "CM(i) - ZR_N(i) * MWC(i) * RHO_A"),
      Statement(299, "i IN FEEDINDEX * ComponentList", "CM(i) - ZMN(i) * RHOM"),
      Statement(300, "i IN FEEDINDEX * ComponentList",
                "ZMR(i) * SIGMA(j IN ComponentList: MWC(j) * ZR_N(j)) - SIGMA(j IN ComponentList: ZR_N(j)) * ZR_N(i) * "
                "MWC(i)"),
      Statement(301, "i IN FEEDINDEX * ComponentList", "ZMR(i) - ZMN(i)"),
      Statement(302, "i IN FEEDINDEX * ComponentList", "ZR(i) - ZR_N(i)"),
      Statement(303, "i IN FEEDINDEX * ComponentList", "ZR(i) - ZN(i)"),
      Statement(304, "",
                "VFMR * SIGMA(j IN ComponentList * IN_F.ComponentList: MWC(j) * IN_F.Z(j)) - VFR * MWV * SIGMA(j IN "
                "IN_F.ComponentList: IN_F.Z(j))"),
      Statement(305, "", "OUT_P.SLIP - IN_F.SLIP"),
      Statement(306, "", "-1.0 + OUT_P.SLIP"),
      Statement(307, "", "-1.0 + OUT_P.SLIP"),
      // A connected inlet's flows.
      Statement(308, "", "FR - F_T * (1.0 - SIGMA(j IN ComponentList: GEN(j)))"),
      Statement(309, "i IN ComponentList * OUT_P.ComponentList", "FR * ZR_N(i) - F_T * (OUT_P.ZREV(i) - GEN(i))"),
      Statement(311, "i IN ComponentList", "FCN(i) - F * ZN(i)"),
      Statement(312, "i IN ComponentList", "ZMN(i) * SIGMA(j IN ComponentList: ZN(j) * MWC(j)) - ZN(i) * MWC(i)"),
      Statement(313, "i IN ComponentList", "FMCN(i) - FCN(i) * MWC(i)"),
      Statement(314, "", "FM - SIGMA(j IN ComponentList: FMCN(j))"),
      Statement(315, "", "F - FV * RHO"),
      Statement(316, "", "1.0 - IN_F.V * RHO"),
      Statement(317, "", "F - F_T * IN_F.AV", "EQ_If139 then"),
      Statement(318, "", "F - FR * IN_F.AV", "EQ_If139 then"),
      Statement(319, "", "F - F_T * OUT_P.AVREV", "EQ_If139 else"),
      Statement(320, "", "F - FR * OUT_P.AVREV", "EQ_If139 else"),
      Statement(321, "", "F - FR * IN_F.AV"),
      Statement(322, "", "F_T - FR"),
      Statement(323, "", "F - FR"),
      Statement(324, "", "FM - FMR * IN_F.AV", "EQ_If145 then"),
      Statement(325, "", "FM - FMR * OUT_P.AVREV", "EQ_If145 else"),
      Statement(326, "", "FMR - FR * MW_A"),
      Statement(327, "", "FM - FMR * IN_F.AV"),
      Statement(328, "", "F_T * MW - FMR"),
      Statement(329, "", "FM - FMR"),
      // The reverse-flow outlet's composition and the outlet's SLIP.
      Assembled(330, "ZM", "ZMR", "ZMN"),
      Statement(331, "i IN OUT_P.ComponentList * ComponentList",
                "SIGMA(j IN OUT_P.ComponentList: OUT_P.ZREV(j)) * OUT_P.ZREV(i) * (MWC(i) * SIGMA(j IN ComponentList: "
                "ZM(j))) - "
                "ZM(i) * SIGMA(j IN ComponentList * OUT_P.ComponentList: MWC(j) * OUT_P.ZREV(j))"),
      Statement(332, "i IN ComponentList * FEEDINDEX",
                "SIGMA(j IN OUT_P.ComponentList: OUT_P.ZREV(j)) * ZR_N(i) * (MWC(i) * SIGMA(j IN FEEDINDEX: ZMR(j))) - "
                "ZMR(i) * "
                "SIGMA(j IN ComponentList * OUT_P.ComponentList: MWC(j) * OUT_P.ZREV(j))"),
      Statement(
          333, "i IN OUT_P.ComponentList * ComponentList * FEEDINDEX",
          "SIGMA(j IN OUT_P.ComponentList: OUT_P.ZREV(j)) * OUT_P.ZREV(i) * (MWC(i) * SIGMA(j IN FEEDINDEX: ZMR(j))) - "
          "ZMR(i) * SIGMA(j IN ComponentList * OUT_P.ComponentList: MWC(j) * OUT_P.ZREV(j))"),
      Assembled(334, "Z", "ZR", "ZN"),
      Statement(335, "i IN OUT_P.ComponentList * ComponentList",
                "OUT_P.ZREV(i) * SIGMA(j IN ComponentList: Z(j)) - Z(i)"),
      Statement(336, "i IN ComponentList * FEEDINDEX", "ZR_N(i) * SIGMA(j IN FEEDINDEX: ZR(j)) - ZR(i)"),
      Statement(337, "i IN OUT_P.ComponentList * FEEDINDEX", "OUT_P.ZREV(i) * SIGMA(j IN FEEDINDEX: ZR(j)) - ZR(i)"),
      Statement(338, "", "-1.0 + OUT_P.AVREV"),
      Statement(339, "", "OUT_P.SLIP - IN_F.SLIP"),
      Statement(340, "", "-1.0 + OUT_P.SLIP"),
      // The sensor's vapour fraction.
      Statement(341, "", "VF - SSENSOR(1).VF"),
      // Solids: the NC substream, then the CI substream.
      Statement(344, "i IN OUT_P.NCSOLID", "OUT_P.VM_NC(i) - 0.001 / RHOM_NC"),
      Copied(345, "i IN OUT_P.NCSOLID * IN_F.NCSOLID", "HM_NC(i)"),
      Copied(346, "i IN OUT_P.NCSOLID * IN_F.NCSOLID", "VM_NC(i)"),
      Copied(347, "i IN OUT_P.NCSOLID * IN_F.NCSOLID", "FM_NC(i)"),
      Copied(348, "i IN OUT_P.NCSOLID * IN_F.NCSOLID", "T_NC(i)"),
      Copied(349, "i IN OUT_P.NCSOLID * IN_F.NCSOLID; c IN OUT_P.NCSOLIDS * IN_F.NCSOLIDS", "ZM_NC(i, c)"),
      Copied(350, "i IN OUT_P.NCSOLID * IN_F.NCSOLID; j IN NCJ", "PSD_NC(i, j)"),
      Copied(351, "i IN OUT_P.NCSOLID * IN_F.NCSOLID; c IN PROXANALCOMPS; a IN PROXANALATTS", "PROXANAL(i, c, a)"),
      Copied(352, "i IN OUT_P.NCSOLID * IN_F.NCSOLID; c IN ULTANALCOMPS; a IN ULTANALATTS", "ULTANAL(i, c, a)"),
      Copied(353, "i IN OUT_P.NCSOLID * IN_F.NCSOLID; c IN GENANALCOMPS; a IN GENANALATTS", "GENANAL(i, c, a)"),
      Copied(354, "i IN OUT_P.NCSOLID * IN_F.NCSOLID; c IN SULFANALCOMPS; a IN SULFANALATTS", "SULFANAL(i, c, a)"),
      Statement(357, "i IN OUT_P.CISOLID", "OUT_P.V_CI(i) - 1 / RHO_CI"),
      Copied(358, "i IN OUT_P.CISOLID * IN_F.CISOLID", "H_CI(i)"),
      Copied(359, "i IN OUT_P.CISOLID * IN_F.CISOLID", "V_CI(i)"),
      Copied(360, "i IN OUT_P.CISOLID * IN_F.CISOLID", "F_CI(i)"),
      Copied(361, "i IN OUT_P.CISOLID * IN_F.CISOLID", "T_CI(i)"),
      Copied(362, "i IN OUT_P.CISOLID * IN_F.CISOLID; c IN OUT_P.CISOLIDS * IN_F.CISOLIDS", "Z_CI(i, c)"),
      Copied(363, "i IN OUT_P.CISOLID * IN_F.CISOLID; j IN CCJ", "PSD_CI(i, j)"),
  };
  // Appended after the ties so that the numbers stay ascending. The core list is copied element by
  // element into rows.
  rows.insert(rows.end(), core.begin(), core.end());
  // Starts one past the last core number, 363. The ten names below therefore take 364 to 373, and
  // MaterialStreamGroup places every one of them in group 146.
  int n = 364;
  // n++ hands the current number to the row, then advances it. For example, "CAUSRA" is the sixth
  // name and gets 369, with the loops "i IN OUT_P.CISOLID * IN_F.CISOLID; c IN CAUSRACOMPS; a IN
  // CAUSRATTS" and the residual "OUT_P.CAUSRA(i, c, a) - IN_F.CAUSRA(i, c, a)". std::string(x) is
  // needed because x is a raw pointer.
  for (const char* x : {"CAUSR1", "CAUSR2", "CAUSR3", "CAUSR4", "CAUSR5", "CAUSRA", "CAUSRB", "CAUSRC", "CAUSRD", "CAUSRE"})
    rows.push_back(Copied(n++, "i IN OUT_P.CISOLID * IN_F.CISOLID; c IN " + std::string(x) + "COMPS; a IN CAUSRATTS", std::string(x) + "(i, c, a)"));
  // The vector holds 143 ties, the core list and 10 CAUSR rows, ending at statement 373.
  return rows;
}

// Groups 1 to 143 hold a tie each, 144 the core, 145 the sensor's
// statement, 146 the solids.
inline int MaterialStreamGroup(int statement) {
  // Nested conditional checked from the top. For example, 100 maps to 100, 200 to 144, 341 to 145,
  // and 344 or 373 to 146. Any number above 341 lands in group 146, which matches the solids range
  // 342 to 373 named in the header. Inputs of zero or below are returned unchanged.
  return statement <= 143 ? statement : statement <= 340 ? 144 : statement == 341 ? 145 : 146;
}

// Returns a function-local static. It is built on the first call (C++11 makes that initialisation
// thread-safe), and every later call returns the same object without rebuilding the rows.
inline const EquationTable& MaterialStreamTable() {
  // The arguments are the rows, the group function and one entry for each tag used in a then/else
  // row. EQ_If29 and EQ_If31 test F; EQ_If49, EQ_If50 and EQ_If139 test FR; EQ_If57 and EQ_If145
  // test FMR; EQ_If67 and EQ_If68 test FVLSTDR. Every entry uses op:11 and int:0. In each pair,
  // the then-rows use IN_F's members and the else-rows use OUT_P's reverse members, for example
  // 206 with IN_F.AV against 207 with OUT_P.AVREV.
  static const EquationTable table(MaterialStreamRows(), MaterialStreamGroup,
                                   {{"EQ_If29", "op:11 var:F int:0"},
                                    {"EQ_If31", "op:11 var:F int:0"},
                                    {"EQ_If49", "op:11 var:FR int:0"},
                                    {"EQ_If50", "op:11 var:FR int:0"},
                                    {"EQ_If57", "op:11 var:FMR int:0"},
                                    {"EQ_If67", "op:11 var:FVLSTDR int:0"},
                                    {"EQ_If68", "op:11 var:FVLSTDR int:0"},
                                    {"EQ_If139", "op:11 var:FR int:0"},
                                    {"EQ_If145", "op:11 var:FMR int:0"}});
  // Because the table is static, the returned reference stays valid until the program exits.
  return table;
}

}  // namespace streamtest
