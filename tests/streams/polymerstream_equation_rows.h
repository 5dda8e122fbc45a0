// The polymer stream's own equations as its tables write them (grammar in
// tests/streams/stream_equation_rows.h): the ties to the one block its valid
// phases choose (1 to 69), the outlet and the stream's state (70 to 101),
// the specified-flow block and the connected inlet's (102 to 175), the
// distribution points (176 to 178), the attributes (179 to 404) and the mass
// moments of the blocks and the sensor (405 to 433). Loop names as the
// tables name them.
#pragma once

#include <string>
#include <vector>

#include "tests/streams/stream_equation_rows.h"

namespace streamtest {

// Statement, block member = stream or inlet member, and the set the block's
// component list is intersected with for the loop over c ("" for none).
struct PolymerTie {
  // Statement number of the tie's row; the numbers run 1 to 69 in array order, and
  // PolymerStreamGroup gives each its own group.
  int number;
  // Block member written before " - "; it must contain "(1)", where BlockOf cuts to find the block
  // and its component list.
  const char* left;
  // Member subtracted from the block's. PLIQW's and PFLASH2W's Z and H take IN_F's members, the
  // other blocks the stream's own.
  const char* right;
  // Empty for a scalar member, whose row gets no loop. Otherwise PolymerStreamRows writes "c IN
  // <block>(1).ComponentList * <over>", so a phase set PolymerSets leaves empty empties that loop.
  const char* over;
};

// Runs by block in order: PVAP 1 to 5, PLIQ 6 to 10, PLIQW 11 to 22, PFLASH2 23 to 35, PFLASH2W 36
// to 52, PFLASH3 53 to 69. The drive test names these runs by number, as kFeed's 23 to 35, and
// PolymerSets gives every block named here the stream's component list, so a new block here needs
// no change there.
inline const PolymerTie kPolymerTies[] = {
    {1, "PVAP(1).T", "T", ""},
    {2, "PVAP(1).P", "P", ""},
    {3, "PVAP(1).Y(c)", "ZN(c)", "ComponentList"},
    {4, "PVAP(1).H", "H", ""},
    {5, "PVAP(1).RHO", "RHO", ""},
    {6, "PLIQ(1).T", "T", ""},
    {7, "PLIQ(1).P", "P", ""},
    {8, "PLIQ(1).X(c)", "ZN(c)", "ComponentList"},
    {9, "PLIQ(1).H", "H", ""},
    {10, "PLIQ(1).RHO", "RHO", ""},
    {11, "PLIQW(1).T", "T", ""},
    {12, "PLIQW(1).P", "P", ""},
    {13, "PLIQW(1).Z(c)", "IN_F.Z(c)", "IN_F.ComponentList"},
    {14, "PLIQW(1).X1(c)", "X1(c)", "L1COMPS"},
    {15, "PLIQW(1).X2(c)", "X2(c)", "L2COMPS"},
    {16, "PLIQW(1).LF1", "LF1", ""},
    {17, "PLIQW(1).LF2", "LF2", ""},
    {18, "PLIQW(1).H", "IN_F.H", ""},
    {19, "PLIQW(1).RHOL1", "RHOL1", ""},
    {20, "PLIQW(1).RHOL2", "RHOL2", ""},
    {21, "PLIQW(1).MWL1", "MWL1", ""},
    {22, "PLIQW(1).MWL2", "MWL2", ""},
    {23, "PFLASH2(1).T", "T", ""},
    {24, "PFLASH2(1).P", "P", ""},
    {25, "PFLASH2(1).Z(c)", "ZN(c)", "ComponentList"},
    {26, "PFLASH2(1).X(c)", "X(c)", "LCOMPS"},
    {27, "PFLASH2(1).Y(c)", "Y(c)", "VCOMPS"},
    {28, "PFLASH2(1).VF", "VF", ""},
    {29, "PFLASH2(1).VFR", "VFR", ""},
    {30, "PFLASH2(1).LF", "LF", ""},
    {31, "PFLASH2(1).H", "H", ""},
    {32, "PFLASH2(1).RHOV", "RHOV", ""},
    {33, "PFLASH2(1).RHOL", "RHOL", ""},
    {34, "PFLASH2(1).MWV", "MWV", ""},
    {35, "PFLASH2(1).MWL", "MWL", ""},
    {36, "PFLASH2W(1).T", "T", ""},
    {37, "PFLASH2W(1).P", "P", ""},
    {38, "PFLASH2W(1).Z(c)", "IN_F.Z(c)", "IN_F.ComponentList"},
    {39, "PFLASH2W(1).X1(c)", "X1(c)", "L1COMPS"},
    {40, "PFLASH2W(1).X2(c)", "X2(c)", "L2COMPS"},
    {41, "PFLASH2W(1).Y(c)", "Y(c)", "VCOMPS"},
    {42, "PFLASH2W(1).VF", "VF", ""},
    {43, "PFLASH2W(1).VFR", "VFR", ""},
    {44, "PFLASH2W(1).LF1", "LF1", ""},
    {45, "PFLASH2W(1).LF2", "LF2", ""},
    {46, "PFLASH2W(1).H", "IN_F.H", ""},
    {47, "PFLASH2W(1).RHOV", "RHOV", ""},
    {48, "PFLASH2W(1).RHOL1", "RHOL1", ""},
    {49, "PFLASH2W(1).RHOL2", "RHOL2", ""},
    {50, "PFLASH2W(1).MWV", "MWV", ""},
    {51, "PFLASH2W(1).MWL1", "MWL1", ""},
    {52, "PFLASH2W(1).MWL2", "MWL2", ""},
    {53, "PFLASH3(1).T", "T", ""},
    {54, "PFLASH3(1).P", "P", ""},
    {55, "PFLASH3(1).Z(c)", "ZN(c)", "ComponentList"},
    {56, "PFLASH3(1).X1(c)", "X1(c)", "L1COMPS"},
    {57, "PFLASH3(1).X2(c)", "X2(c)", "L2COMPS"},
    {58, "PFLASH3(1).Y(c)", "Y(c)", "VCOMPS"},
    {59, "PFLASH3(1).VF", "VF", ""},
    {60, "PFLASH3(1).VFR", "VFR", ""},
    {61, "PFLASH3(1).LF1", "LF1", ""},
    {62, "PFLASH3(1).LF2", "LF2", ""},
    {63, "PFLASH3(1).H", "H", ""},
    {64, "PFLASH3(1).RHOV", "RHOV", ""},
    {65, "PFLASH3(1).RHOL1", "RHOL1", ""},
    {66, "PFLASH3(1).RHOL2", "RHOL2", ""},
    {67, "PFLASH3(1).MWV", "MWV", ""},
    {68, "PFLASH3(1).MWL1", "MWL1", ""},
    {69, "PFLASH3(1).MWL2", "MWL2", ""},
};

// The block of a tie: its left side up to "(1)".
inline std::string BlockOf(const PolymerTie& tie) {
  // Copied so find and substr can work on the text.
  const std::string left = tie.left;
  // "PFLASH2W(1).X1(c)" gives "PFLASH2W". A left without "(1)" makes find return npos and substr
  // keep the whole string.
  return left.substr(0, left.find("(1)"));
}

// Statement n gathers X(i) from the specified R of the component itself, of
// each assay and of each blend, weighted by their compositions C.
inline EquationRow Gathered(int n, const std::string& x, const std::string& r, const std::string& c) {
  // The text is compared token by token, parentheses included, so the nesting must stay as it is.
  // Gathered(135, "FC", "FCR", "ZN") gives "FC(i) - ((SIGMA(j in [i] * FEEDINDEX: FCR(j)) +
  // SIGMA(a in ASSAYNAMES: (FCR(a) * ASSAYS(a).ZN(i)))) + SIGMA(b in BLENDNAMES: (FCR(b) *
  // BLENDS(b).ZN(i))))"; the first sum ranges over the one-element set [i] intersected with
  // FEEDINDEX. Statements 135 and 138 share this text under different numbers.
  return Statement(n, "i IN ComponentList",
                   x + "(i) - ((SIGMA(j in [i] * FEEDINDEX: " + r + "(j)) + SIGMA(a in ASSAYNAMES: (" + r +
                       "(a) * ASSAYS(a)." + c + "(i)))) + SIGMA(b in BLENDNAMES: (" + r + "(b) * BLENDS(b)." + c +
                       "(i))))");
}

// A scaled pass-through: the stream's attribute flow X per unit of the
// polymer's (or the catalyst's) mass flow and of the attribute's scale, less
// the inlet's value of the attribute.
inline EquationRow Scaled(int n, const std::string& loops, const std::string& x, const std::string& attribute,
                          const std::string& port, const std::string& rate = "RATE_POL") {
  // Scaled(320, "", "ZMOM", "ZMOM", "IN_F.POLSCALAR(\"ZMOM\")") gives "((ZMOM / (RATE_POL + EPS))
  // / POLSCALES(\"ZMOM\")) - IN_F.POLSCALAR(\"ZMOM\")". `x` carries its own indices, as
  // "SFLOW(s)", while `attribute` is only the quoted scale key. The rate defaults to RATE_POL;
  // only the catalyst rows 401 to 404 pass RATE_CAT.
  return Statement(n, loops, "((" + x + " / (" + rate + " + EPS)) / POLSCALES(\"" + attribute + "\")) - " + port);
}

// The aggregate (AS, from 383) or dissociated (DS, from 392) polymer per
// site: the same nine statements with the family's names.
inline std::vector<EquationRow> SiteFamily(int n, const std::string& f) {
  // AS at 383 fills 383 to 391, DS at 392 fills 392 to 400. Rows n+7 and n+8 continue n+6's loop
  // with "&", which is why the test writes "(389-391)" and "(398-400)". The prefix `f` begins
  // every family name, so n+6 for "AS" reads "ASZMOM(k) - SIGMA(s in SEGMENTS: ASEFLOW(s, k))";
  // the factors 1000, 1e9 and 1e6 are literal text matched as written.
  return {
      Statement(n, "k IN SITES",
                "((1000.0 * " + f + "SMOM(k)) / (RATE_POL + EPS)) - IN_F.POLSITE(k, \"" + f + "SMOM\")"),
      Statement(n + 1, "k IN SITES", "(0.001 * (" + f + "PDI(k) * " + f + "DPN(k))) - (0.001 * " + f + "DPW(k))"),
      Statement(n + 2, "k IN SITES",
                "((0.001 * " + f + "MWW(k)) / (" + f + "MWSEG(k) + EPS)) - (0.001 * " + f + "DPW(k))"),
      Statement(n + 3, "k IN SITES",
                "((0.001 * " + f + "MWN(k)) / (" + f + "MWSEG(k) + EPS)) - (0.001 * " + f + "DPN(k))"),
      Statement(
          n + 4, "s IN SEGMENTS; k IN SITES",
          "((1000000000.0 * " + f + "EFLOW(s, k)) / (RATE_POL + EPS)) - IN_F.POLSITESEG(s, k, \"" + f + "EFLOW\")"),
      Statement(n + 5, "s IN SEGMENTS; k IN SITES",
                "((1000000.0 * " + f + "SFLOW(s, k)) / (RATE_POL + EPS)) - IN_F.POLSITESEG(s, k, \"" + f + "SFLOW\")"),
      Statement(n + 6, "k IN SITES", f + "ZMOM(k) - SIGMA(s in SEGMENTS: " + f + "EFLOW(s, k))"),
      Statement(n + 7, "& k IN SITES", f + "FMOM(k) - SIGMA(s in SEGMENTS: " + f + "SFLOW(s, k))"),
      Statement(n + 8, "& k IN SITES", f + "MWSEG(k) - SIGMA(s in SEGMENTS: (" + f + "SFRAC(s, k) * MWSEGS(s)))"),
  };
}

// A block's or the sensor's mass moments, from statement n.
inline std::vector<EquationRow> MassMoments(int n, const std::string& m) {
  // Three rows, n to n+2. The segment loop runs over m's SEGMENTS intersected with SEGMENTS, and
  // PolymerSets gives segments only to the chosen block and, when active, the sensor, so every
  // other member's loop is empty. MassMoments(414, "PFLASH2(1)") begins with "PFLASH2(1).ZMOMC -
  // ZMOMC".
  return {Statement(n, "", m + ".ZMOMC - ZMOMC"),
          Statement(n + 1, "s IN " + m + ".SEGMENTS * SEGMENTS", m + ".SFLOWC(s) - SFLOWC(s)"),
          Statement(n + 2, "", m + ".SMOMC - SMOMC")};
}

// Assembled in ascending statement order: the ties 1 to 69, the literal stretch 70 to 382, the
// site families 383 to 400, the catalyst 401 to 404, the mass moments 405 to 425 and the sensor's
// inlet rows 426 to 433. The numbers skipped, 77 to 84, 99, 100, 214 and 263, are the statements
// that hold the stream's calls, which the drive test checks as calls rather than equations.
inline std::vector<EquationRow> PolymerStreamRows() {
  std::vector<EquationRow> rows;
  for (const PolymerTie& tie : kPolymerTies) {
    // Copied to std::string so an empty `over` can be tested with empty().
    const std::string over = tie.over;
    // Tie 27 gives the loop "c IN PFLASH2(1).ComponentList * VCOMPS" and the equation
    // "PFLASH2(1).Y(c) - Y(c)"; tie 1 gives "PVAP(1).T - T" with no loop.
    rows.push_back(Statement(tie.number, over.empty() ? "" : "c IN " + BlockOf(tie) + "(1).ComponentList * " + over,
                             std::string(tie.left) + " - " + tie.right));
  }
  // Each comment below starting "Group" names the group PolymerStreamGroup gives those statements;
  // the rows keep ascending numbers with gaps only at the call statements.
  const std::vector<EquationRow> stretch = {
      // The outlet from the inlet: plainly, or through the differences of a
      // cut stream.
      Statement(70, "", "OUT_P.AV - IN_F.AV"),
      Statement(71, "", "OUT_P.F - IN_F.F"),
      Statement(72, "", "OUT_P.T - IN_F.T"),
      Statement(73, "", "OUT_P.P - IN_F.P"),
      Statement(74, "j IN OUT_P.ComponentList * IN_F.ComponentList", "OUT_P.Z(j) - IN_F.Z(j)"),
      Statement(75, "", "OUT_P.H - IN_F.H"),
      Statement(76, "", "OUT_P.V - IN_F.V"),
      Statement(85, "", "AV_DIFF + (OUT_P.AV - IN_F.AV)"),
      Statement(86, "", "-1.0 + OUT_P.AV"),
      Statement(87, "", "F_DIFF + (OUT_P.F - IN_F.F)"),
      Statement(88, "", "T_DIFF + (OUT_P.T - IN_F.T)"),
      Statement(89, "", "P_DIFF + (OUT_P.P - IN_F.P)"),
      Statement(90, "j IN ComponentList * OUT_P.ComponentList * IN_F.ComponentList",
                "Z_DIFF(j) + (OUT_P.Z(j) - IN_F.Z(j))"),
      Statement(91, "", "H_DIFF + (OUT_P.H - IN_F.H)"),
      Statement(92, "", "V_DIFF + (OUT_P.V - IN_F.V)"),
      Statement(93, "", "SLIP_DIFF + (OUT_P.SLIP - IN_F.SLIP)"),
      // The stream's state from the outlet.
      Statement(94, "", "F - OUT_P.F"),
      Statement(95, "", "T - OUT_P.T"),
      Statement(96, "", "P - OUT_P.P"),
      Statement(97, "j IN ComponentList * OUT_P.ComponentList", "ZN(j) - OUT_P.Z(j)"),
      Statement(98, "", "H - OUT_P.H"),
      Statement(101, "", "RHOM - RHO * MW"),
      // Group 79: the specified-flow block of a free or cut inlet.
      Statement(102, "", "(FR * IN_F.AV) - F"),
      Statement(103, "", "FR - F"),
      Statement(104, "", "(FMR * IN_F.AV) - FM"),
      Statement(105, "", "FMR - FM"),
      Statement(106, "", "(FVR * IN_F.AV) - FV"),
      Statement(107, "", "FVR - FV"),
      Statement(108, "", "(FVLSTDR * IN_F.AV) - FVLSTD"),
      Statement(109, "", "FVLSTDR - FVLSTD"),
      Statement(110, "", "1 - (RHO * ((LF1 / RHOL1) + ((1 - LF1) / RHOL2)))"),
      Statement(111, "", "1 - (RHO * ((VF / RHOV) + ((1 - VF) / RHOL)))"),
      Statement(112, "", "1 - (RHO * (((VF / RHOV) + (LF1 / RHOL1)) + (((1 - VF) - LF1) / RHOL2)))"),
      Statement(113, "", "1.0 - (IN_F.V * RHO)"),
      Statement(114, "", "-1.0 + OUT_P.AV"),
      Statement(115, "", "FM - (F * MW)"),
      Statement(116, "", "FVLSTD - (F * SIGMA(j in ComponentList: (ZN(j) * VLSTDC(j))))"),
      Statement(117, "", "(FV * RHO) - F"),
      Statement(118, "i IN ComponentList", "(ZMN(i) * MW) - (ZN(i) * MWC(i))"),
      Statement(119, "i IN FEEDINDEX1 * ComponentList * ComponentList",
                "(ZVLSTDN(i) * SIGMA(j in ComponentList: (ZN(j) * VLSTDC(j)))) - ((SIGMA(j in ComponentList: ZN(j)) * "
                "ZN(i)) * "
                "VLSTDC(i))"),
      Statement(120, "i IN FEEDINDEX * ComponentList", "FCR(i) - (SIGMA(j in FEEDINDEX: FCR(j)) * ZN(i))"),
      Statement(121, "i IN ComponentList", "FCN(i) - (F * ZN(i))"),
      Statement(
          122, "i IN IN_F.ComponentList * FEEDINDEX * ComponentList",
          "IN_F.Z(i) - (FMCR(i) / (MWC(i) * (1e-05 + SIGMA(j in FEEDINDEX * ComponentList: (FMCR(j) / MWC(j))))))"),
      Statement(123, "i IN ComponentList", "FMCN(i) - (FM * ZMN(i))"),
      Statement(124, "i IN FEEDINDEX * FEEDINDEX1", "FVLSTDCR(i) - (SIGMA(j in FEEDINDEX: FVLSTDCR(j)) * ZVLSTDN(i))"),
      Statement(125, "i IN FEEDINDEX1", "FVLSTDCN(i) - (FVLSTD * ZVLSTDN(i))"),
      Gathered(126, "Z", "ZR", "ZN"),
      Statement(127, "i IN ComponentList", "(ZN(i) * SIGMA(j in ComponentList: Z(j))) - Z(i)"),
      Statement(128, "i IN ComponentList * FEEDINDEX", "(ZN(i) * SIGMA(j in FEEDINDEX: ZR(j))) - ZR(i)"),
      Gathered(129, "ZM", "ZMR", "ZMN"),
      Statement(130, "i IN ComponentList", "(ZMN(i) * SIGMA(j in ComponentList: ZM(j))) - ZM(i)"),
      Statement(131, "i IN ComponentList * FEEDINDEX", "(ZMN(i) * SIGMA(j in FEEDINDEX: ZMR(j))) - ZMR(i)"),
      Gathered(132, "ZVLSTD", "ZVLSTDR", "ZVLSTDN"),
      Statement(133, "i IN FEEDINDEX1", "(ZVLSTDN(i) * SIGMA(j in FEEDINDEX1: ZVLSTD(j))) - ZVLSTD(i)"),
      Statement(134, "i IN FEEDINDEX1 * FEEDINDEX", "(ZVLSTDN(i) * SIGMA(j in FEEDINDEX: ZVLSTDR(j))) - ZVLSTDR(i)"),
      Gathered(135, "FC", "FCR", "ZN"),
      Statement(136, "i IN ComponentList", "(FCN(i) * SIGMA(j in ComponentList: FC(j))) - (FC(i) * abs(F))"),
      Statement(137, "i IN ComponentList * FEEDINDEX", "(FCN(i) * SIGMA(j in FEEDINDEX: FCR(j))) - (FCR(i) * abs(F))"),
      Gathered(138, "FC", "FCR", "ZN"),
      Statement(139, "i IN ComponentList", "FCN(i) - FC(i)"),
      Statement(140, "i IN ComponentList * FEEDINDEX", "FCN(i) - FCR(i)"),
      Statement(141, "", "F - SIGMA(j in ComponentList: FCN(j))"),
      Gathered(142, "FMC", "FMCR", "ZMN"),
      Statement(143, "i IN ComponentList", "(FMCN(i) * SIGMA(j in ComponentList: FMC(j))) - (FMC(i) * abs(FM))"),
      Statement(144, "i IN ComponentList * FEEDINDEX",
                "(FMCN(i) * SIGMA(j in FEEDINDEX: FMCR(j))) - (FMCR(i) * abs(FM))"),
      Gathered(145, "FMC", "FMCR", "ZMN"),
      Statement(146, "i IN ComponentList", "FMCN(i) - FMC(i)"),
      Statement(147, "i IN ComponentList * FEEDINDEX", "FMCN(i) - FMCR(i)"),
      Statement(148, "", "FM - SIGMA(j in ComponentList: FMCN(j))"),
      Gathered(149, "FVLSTDC", "FVLSTDCR", "ZVLSTDN"),
      Statement(150, "i IN FEEDINDEX1",
                "(FVLSTDCN(i) * SIGMA(j in FEEDINDEX1: FVLSTDC(j))) - (FVLSTDC(i) * abs(FVLSTD))"),
      Statement(151, "i IN FEEDINDEX1 * FEEDINDEX",
                "(FVLSTDCN(i) * SIGMA(j in FEEDINDEX: FVLSTDCR(j))) - (FVLSTDCR(i) * abs(FVLSTD))"),
      Gathered(152, "FVLSTDC", "FVLSTDCR", "ZVLSTDN"),
      Statement(153, "i IN FEEDINDEX1", "FVLSTDCN(i) - FVLSTDC(i)"),
      Statement(154, "i IN FEEDINDEX1 * FEEDINDEX", "FVLSTDCN(i) - FVLSTDCR(i)"),
      Statement(155, "", "FVLSTD - SIGMA(j in FEEDINDEX1: FVLSTDCN(j))"),
      Statement(156, "i IN FEEDINDEX1 * ComponentList", "(C(i) * FV) - FCN(i)"),
      Statement(157, "i IN FEEDINDEX1 * ComponentList", "(CM(i) * FV) - FMCN(i)"),
      // ASSAYS(a).VLSTDC and BLENDS(b).VLSTDC are references that reach the
      // stream's own VLSTDC: both operands are the stream's.
      Statement(158, "a IN ASSAYNAMES; i IN ComponentList", "VLSTDC(i) - VLSTDC(i)"),
      Statement(159, "b IN BLENDNAMES; i IN ComponentList", "VLSTDC(i) - VLSTDC(i)"),
      Statement(
          160, "",
          "(VFMR * SIGMA(j in ComponentList * IN_F.ComponentList: (MWC(j) * IN_F.Z(j)))) - ((VFR * MWV) * SIGMA(j in "
          "IN_F.ComponentList: IN_F.Z(j)))"),
      Statement(161, "", "OUT_P.SLIP - IN_F.SLIP"),
      Statement(162, "", "-1.0 + OUT_P.SLIP"),
      Statement(163, "", "-1.0 + OUT_P.SLIP"),
      // Group 80: the connected inlet's block.
      Statement(164, "i IN ComponentList", "FCN(i) - (F * ZN(i))"),
      Statement(165, "i IN ComponentList", "(ZMN(i) * SIGMA(j in ComponentList: (ZN(j) * MWC(j)))) - (ZN(i) * MWC(i))"),
      Statement(166, "i IN ComponentList", "FMCN(i) - (FCN(i) * MWC(i))"),
      Statement(167, "", "FM - SIGMA(j in ComponentList: FMCN(j))"),
      Statement(168, "", "F - (FV * RHO)"),
      Statement(169, "", "1.0 - (IN_F.V * RHO)"),
      Statement(170, "", "F - (FR * IN_F.AV)"),
      Statement(171, "", "F - FR"),
      Statement(172, "", "FM - (FMR * IN_F.AV)"),
      Statement(173, "", "FM - FMR"),
      Statement(174, "", "OUT_P.SLIP - IN_F.SLIP"),
      Statement(175, "", "-1.0 + OUT_P.SLIP"),
      // Group 81: the distribution points.
      Statement(176, "k IN RSET", "N(k) - k"),
      Statement(177, "k IN RSET",
                "SIGMA(s in SEGMENTS: IN_F.POLSEG(s, \"SFLOW\")) - (k / (1e-05 + (N(k) * POLSCALES(\"SFLOW\"))))"),
      Statement(178, "k IN RSET",
                "SIGMA(s in SEGMENTS, t in SITES: IN_F.POLSITESEG(s, t, \"SSFLOW\")) - (k / (1e-05 + (N(k) * "
                "POLSCALES(\"SSFLOW\"))))"),
      // Group 82: the catalyst of a stream without polymer.
      Statement(179, "a IN OUT_P.CATATTS * IN_F.CATATTS", "OUT_P.CATSCALAR(a) - IN_F.CATSCALAR(a)"),
      Statement(180, "j IN OUT_P.SITES * IN_F.SITES; a IN OUT_P.CATSITEATTS * IN_F.CATSITEATTS",
                "OUT_P.CATSITE(j, a) - IN_F.CATSITE(j, a)"),
      Statement(181, "a IN CATATTS", "+IN_F.CATSCALAR(a)"),
      Statement(182, "j IN SITES; a IN CATSITEATTS", "+IN_F.CATSITE(j, a)"),
      Statement(183, "", "IN_F.CATSCALAR(\"CPSFLOW\") - ((CPSFRAC * MAX_SITES) / POLSCALES(\"CPSFLOW\"))"),
      Statement(184, "", "IN_F.CATSCALAR(\"CDSFLOW\") - ((CDSFRAC * MAX_SITES) / POLSCALES(\"CDSFLOW\"))"),
      Statement(185, "j IN SITES",
                "IN_F.CATSITE(j, \"CVSFLOW\") - ((CVSFRAC(j) * MAX_SITES) / POLSCALES(\"CVSFLOW\"))"),
      Statement(186, "j IN SITES",
                "IN_F.CATSITE(j, \"CISFLOW\") - ((CISFRAC(j) * MAX_SITES) / POLSCALES(\"CISFLOW\"))"),
      Statement(187, "j IN SITES", "IN_F.CATSITE(j, \"P0FLOW\") - (1.0e9 * P0FLOW(j))"),
      Statement(188, "j IN SITES", "IN_F.CATSITE(j, \"PT0FLOW\") - (1.0e9 * PT0FLOW(j))"),
      Statement(189, "j IN SITES", "IN_F.CATSITE(j, \"CIONFLOW\") - (1.0e9 * CIONFLOW(j))"),
      Statement(190, "", "IN_F.CATSCALAR(\"CPSFLOW\") - ((CPSFRAC * MAX_SITES) / POLSCALES(\"CPSFLOW\"))"),
      Statement(191, "", "IN_F.CATSCALAR(\"CDSFLOW\") - ((CDSFRAC * MAX_SITES) / POLSCALES(\"CDSFLOW\"))"),
      Statement(192, "j IN SITES",
                "IN_F.CATSITE(j, \"CVSFLOW\") - ((CVSFRAC(j) * MAX_SITES) / POLSCALES(\"CVSFLOW\"))"),
      Statement(193, "j IN SITES",
                "IN_F.CATSITE(j, \"CISFLOW\") - ((CISFRAC(j) * MAX_SITES) / POLSCALES(\"CISFLOW\"))"),
      Statement(194, "c IN CATALYST", "RATE_CAT - ((IN_F.Z(c) * IN_F.F) * MWC(c))"),
      Statement(195, "", "((CPSFLOW / POLSCALES(\"CPSFLOW\")) / (RATE_CAT + EPS)) - IN_F.CATSCALAR(\"CPSFLOW\")"),
      Statement(196, "", "((CDSFLOW / POLSCALES(\"CDSFLOW\")) / (RATE_CAT + EPS)) - IN_F.CATSCALAR(\"CDSFLOW\")"),
      Statement(197, "j IN SITES",
                "((CVSFLOW(j) / POLSCALES(\"CVSFLOW\")) / (RATE_CAT + EPS)) - IN_F.CATSITE(j, \"CVSFLOW\")"),
      Statement(198, "j IN SITES",
                "((CISFLOW(j) / POLSCALES(\"CISFLOW\")) / (RATE_CAT + EPS)) - IN_F.CATSITE(j, \"CISFLOW\")"),
      // The attributes from inlet to outlet, and a connected inlet's unmatched
      // ones set to zero.
      Statement(199, "a IN OUT_P.ATTS * IN_F.ATTS", "OUT_P.POLSCALAR(a) - IN_F.POLSCALAR(a)"),
      Statement(200, "s IN OUT_P.SEGMENTS * IN_F.SEGMENTS; a IN OUT_P.SEGATTS * IN_F.SEGATTS",
                "OUT_P.POLSEG(s, a) - IN_F.POLSEG(s, a)"),
      Statement(201, "k IN OUT_P.SITES * IN_F.SITES; a IN OUT_P.SITEATTS * IN_F.SITEATTS",
                "OUT_P.POLSITE(k, a) - IN_F.POLSITE(k, a)"),
      Statement(202,
                "s IN OUT_P.SEGMENTS * IN_F.SEGMENTS; k IN OUT_P.SITES * IN_F.SITES; a IN OUT_P.SITESEGATTS * "
                "IN_F.SITESEGATTS",
                "OUT_P.POLSITESEG(s, k, a) - IN_F.POLSITESEG(s, k, a)"),
      Statement(203, "a IN OUT_P.CATATTS * IN_F.CATATTS", "OUT_P.CATSCALAR(a) - IN_F.CATSCALAR(a)"),
      Statement(204, "k IN OUT_P.SITES * IN_F.SITES; a IN OUT_P.CATSITEATTS * IN_F.CATSITEATTS",
                "OUT_P.CATSITE(k, a) - IN_F.CATSITE(k, a)"),
      Statement(205, "r IN OUT_P.RSET * IN_F.RSET", "OUT_P.W(r) - IN_F.W(r)"),
      Statement(206, "a IN IN_F.ATTS", "+IN_F.POLSCALAR(a)"),
      Statement(207, "s IN IN_F.SEGMENTS; a IN IN_F.SEGATTS", "+IN_F.POLSEG(s, a)"),
      Statement(208, "r IN IN_F.RSET", "+IN_F.W(r)"),
      Statement(209, "k IN IN_F.SITES; a IN IN_F.SITEATTS", "+IN_F.POLSITE(k, a)"),
      Statement(210, "s IN IN_F.SEGMENTS; k IN IN_F.SITES; a IN IN_F.SITESEGATTS", "+IN_F.POLSITESEG(s, k, a)"),
      Statement(211, "a IN IN_F.CATATTS", "+IN_F.CATSCALAR(a)"),
      Statement(212, "k IN IN_F.SITES; a IN IN_F.CATSITEATTS", "+IN_F.CATSITE(k, a)"),
      Statement(213, "r IN IN_F.RSET", "+IN_F.W(r)"),
      // The attributes of a free inlet without sites.
      Statement(215, "", "MWSEG - SIGMA(s IN SEGMENTS: MWSEGS(s) * SFRAC(s))"),
      Statement(216, "", "1 - POLSCALES(\"ZMOM\") * DPN * (MWSEG * IN_F.POLSCALAR(\"ZMOM\"))"),
      Statement(217, "s IN SEGMENTS", "SFRAC(s) - POLSCALES(\"SFLOW\") * IN_F.POLSEG(s, \"SFLOW\") * MWSEG"),
      Statement(218, "", "0.001 * ZMOMC / POLSCALES(\"ZMOM\") - IN_F.POLSCALAR(\"ZMOM\")"),
      Statement(219, "s IN SEGMENTS", "0.001 * SFLOWC(s) / POLSCALES(\"SFLOW\") - IN_F.POLSEG(s, \"SFLOW\")"),
      Statement(220, "", "0.001 * DPW - 0.001 * (IN_F.POLSCALAR(\"SMOM\") * POLSCALES(\"SMOM\") * MWSEG)"),
      Statement(221, "", "SMOMC / POLSCALES(\"SMOM\") - IN_F.POLSCALAR(\"SMOM\")"),
      Statement(222, "", "+SMOMC"),
      Statement(
          223, "",
          "DPZ * IN_F.POLSCALAR(\"SMOM\") * POLSCALES(\"SMOM\") / POLSCALES(\"TMOM\") - IN_F.POLSCALAR(\"TMOM\")"),
      Statement(224, "", "FLCB / (1000.0 * (POLSCALES(\"LCB\") * (MWSEG + EPS))) - IN_F.POLSCALAR(\"LCB\")"),
      Statement(225, "", "FSCB / (1000.0 * (POLSCALES(\"SCB\") * (MWSEG + EPS))) - IN_F.POLSCALAR(\"SCB\")"),
      Statement(226, "", "IN_F.POLSCALAR(\"FRAGFLOW\") - FRAGFLOW / POLSCALES(\"FRAGFLOW\")"),
      Statement(227, "",
                "IN_F.POLSCALAR(\"HTHFLOW\") - 0.001 * (HTHFRAC * (SIGMA(s IN SEGMENTS: SFLOWC(s)) - ZMOMC)) / "
                "POLSCALES(\"HTHFLOW\")"),
      Statement(228, "s IN SEGMENTS",
                "IN_F.POLSEG(s, \"CIS-FLOW\") - 0.001 * (CIS_FRAC(s) * SFLOWC(s)) / POLSCALES(\"CIS-FLOW\")"),
      Statement(229, "s IN SEGMENTS",
                "IN_F.POLSEG(s, \"TRANSFLO\") - 0.001 * (TRANSFRA(s) * SFLOWC(s)) / POLSCALES(\"TRANSFLO\")"),
      Statement(230, "s IN SEGMENTS",
                "IN_F.POLSEG(s, \"TDBFLOW\") - 0.001 * (TDBFRAC(s) * SIGMA(t IN SEGMENTS: SFLOWC(t))) / "
                "POLSCALES(\"TDBFLOW\")"),
      Statement(231, "s IN SEGMENTS", "IN_F.POLSEG(s, \"XFLOW\") - XDENSITY(s) / POLSCALES(\"XFLOW\")"),
      Statement(
          232, "s IN SEGMENTS",
          "IN_F.POLSEG(s, \"LSFLOW\") - LSFRAC(s) * LDPN * (LPFRAC * IN_F.POLSCALAR(\"ZMOM\") * POLSCALES(\"ZMOM\")) / "
          "POLSCALES(\"LSFLOW\")"),
      Statement(233, "s IN SEGMENTS",
                "IN_F.POLSEG(s, \"LEFLOW\") - LEFRAC(s) * LPFRAC * (IN_F.POLSCALAR(\"ZMOM\") * POLSCALES(\"ZMOM\")) / "
                "POLSCALES(\"LEFLOW\")"),
      Statement(234, "",
                "IN_F.POLSCALAR(\"LSMOM\") - LDPN * LPFRAC * (IN_F.POLSCALAR(\"ZMOM\") * POLSCALES(\"ZMOM\") * LDPW) / "
                "POLSCALES(\"LSMOM\")"),
      // The attributes of a free inlet with sites.
      Statement(235, "k IN SITES",
                "SPFRAC(k) - SDPN(k) * SMWSEG(k) * (IN_F.POLSITE(k, \"SZMOM\") * POLSCALES(\"SZMOM\"))"),
      Statement(236, "", "ZMOMC - 1000.0 * (SIGMA(k IN SITES: IN_F.POLSITE(k, \"SZMOM\")) * POLSCALES(\"SZMOM\"))"),
      Statement(237, "s IN SEGMENTS",
                "SFLOWC(s) - 1000.0 * (SIGMA(k IN SITES: IN_F.POLSITESEG(s, k, \"SSFLOW\")) * POLSCALES(\"SSFLOW\"))"),
      Statement(238, "k IN SITES; s IN SEGMENTS",
                "SSFRAC(s, k) * SPFRAC(k) - IN_F.POLSITESEG(s, k, \"SSFLOW\") * POLSCALES(\"SSFLOW\") * SMWSEG(k)"),
      Statement(239, "& k IN SITES", "SMWSEG(k) - SIGMA(s IN SEGMENTS: MWSEGS(s) * SSFRAC(s, k))"),
      Statement(240, "", "SMOMC - SIGMA(k IN SITES: IN_F.POLSITE(k, \"SSMOM\")) * POLSCALES(\"SSMOM\")"),
      Statement(
          241, "k IN SITES",
          "0.001 * (SDPW(k) * SPFRAC(k)) - 0.001 * (IN_F.POLSITE(k, \"SSMOM\") * POLSCALES(\"SSMOM\") * SMWSEG(k))"),
      Statement(242, "", "+SMOMC"),
      Statement(243, "k IN SITES",
                "SDPZ(k) * IN_F.POLSITE(k, \"SSMOM\") * POLSCALES(\"SSMOM\") / POLSCALES(\"STMOM\") - IN_F.POLSITE(k, "
                "\"STMOM\")"),
      Statement(
          244, "k IN SITES",
          "SFLCB(k) * SPFRAC(k) / (1000.0 * (POLSCALES(\"SLCB\") * (SMWSEG(k) + EPS))) - IN_F.POLSITE(k, \"SLCB\")"),
      Statement(
          245, "k IN SITES",
          "SFSCB(k) * SPFRAC(k) / (1000.0 * (POLSCALES(\"SSCB\") * (SMWSEG(k) + EPS))) - IN_F.POLSITE(k, \"SSCB\")"),
      Statement(246, "k IN SITES",
                "SATFRAC(k) * SPFRAC(k) / (POLSCALES(\"SATFLOW\") * (SMWSEG(k) + EPS)) - IN_F.POLSITE(k, \"SATFLOW\")"),
      Statement(
          247, "k IN SITES; s IN SEGMENTS",
          "IN_F.POLSITESEG(s, k, \"LSSFLOW\") - LSSFRAC(s, k) * LSDPN(k) * (LSPFRAC(k) * IN_F.POLSITE(k, \"SZMOM\") * "
          "POLSCALES(\"SZMOM\")) / POLSCALES(\"LSSFLOW\")"),
      Statement(248, "& k IN SITES; s IN SEGMENTS",
                "IN_F.POLSITESEG(s, k, \"LSEFLOW\") - LSEFRAC(s, k) * LSPFRAC(k) * (IN_F.POLSITE(k, \"SZMOM\") * "
                "POLSCALES(\"SZMOM\")) / POLSCALES(\"LSEFLOW\")"),
      Statement(
          249, "k IN SITES",
          "IN_F.POLSITE(k, \"LSSMOM\") - LSDPN(k) * LSPFRAC(k) * (IN_F.POLSITE(k, \"SZMOM\") * POLSCALES(\"SZMOM\") * "
          "LSDPW(k)) / POLSCALES(\"LSSMOM\")"),
      Statement(
          250, "k IN SITES; s IN SEGMENTS",
          "IN_F.POLSITESEG(s, k, \"ASSFLOW\") - 1000.0 * (ASSFRAC(s, k) * ASDPN(k) * (ASPFRAC(k) * IN_F.POLSITE(k, "
          "\"SZMOM\")))"),
      Statement(
          251, "& k IN SITES; s IN SEGMENTS",
          "IN_F.POLSITESEG(s, k, \"ASEFLOW\") - 1000000.0 * (ASEFRAC(s, k) * ASPFRAC(k) * IN_F.POLSITE(k, \"SZMOM\"))"),
      Statement(252, "k IN SITES",
                "IN_F.POLSITE(k, \"ASSMOM\") - ASDPN(k) * ASPFRAC(k) * (IN_F.POLSITE(k, \"SZMOM\") * ASDPW(k))"),
      Statement(
          253, "k IN SITES; s IN SEGMENTS",
          "IN_F.POLSITESEG(s, k, \"DSSFLOW\") - 1000.0 * (DSSFRAC(s, k) * DSDPN(k) * (DSPFRAC(k) * IN_F.POLSITE(k, "
          "\"SZMOM\")))"),
      Statement(
          254, "& k IN SITES; s IN SEGMENTS",
          "IN_F.POLSITESEG(s, k, \"DSEFLOW\") - 1000000.0 * (DSEFRAC(s, k) * DSPFRAC(k) * IN_F.POLSITE(k, \"SZMOM\"))"),
      Statement(255, "k IN SITES",
                "IN_F.POLSITE(k, \"DSSMOM\") - DSDPN(k) * DSPFRAC(k) * (IN_F.POLSITE(k, \"SZMOM\") * DSDPW(k))"),
      Statement(256, "", "IN_F.CATSCALAR(\"CPSFLOW\") - CPSFRAC * MAX_SITES / POLSCALES(\"CPSFLOW\")"),
      Statement(257, "", "IN_F.CATSCALAR(\"CDSFLOW\") - CDSFRAC * MAX_SITES / POLSCALES(\"CDSFLOW\")"),
      Statement(258, "k IN SITES", "IN_F.CATSITE(k, \"CVSFLOW\") - CVSFRAC(k) * MAX_SITES / POLSCALES(\"CVSFLOW\")"),
      Statement(259, "k IN SITES", "IN_F.CATSITE(k, \"CISFLOW\") - CISFRAC(k) * MAX_SITES / POLSCALES(\"CISFLOW\")"),
      Statement(260, "k IN SITES", "IN_F.CATSITE(k, \"P0FLOW\") - 1000000000.0 * P0FLOW(k)"),
      Statement(261, "k IN SITES", "IN_F.CATSITE(k, \"PT0FLOW\") - 1000000000.0 * PT0FLOW(k)"),
      Statement(262, "k IN SITES", "IN_F.CATSITE(k, \"CIONFLOW\") - 1000000000.0 * CIONFLOW(k)"),
      // Derived attributes of a connected inlet without sites.
      Statement(264, "s IN SEGMENTS",
                "SFRAC(s) - (IN_F.POLSEG(s, \"SFLOW\") / SIGMA(s2 in SEGMENTS: IN_F.POLSEG(s2, \"SFLOW\")))"),
      Statement(265, "", "MWSEG - SIGMA(s2 in SEGMENTS: (MWSEGS(s2) * SFRAC(s2)))"),
      Statement(266, "",
                "(0.001 * DPN) - ((((0.001 * SIGMA(s2 in SEGMENTS: IN_F.POLSEG(s2, \"SFLOW\"))) / (EPS + "
                "IN_F.POLSCALAR(\"ZMOM\"))) * POLSCALES(\"SFLOW\")) / POLSCALES(\"ZMOM\"))"),
      Statement(267, "",
                "(0.001 * DPW) - ((((0.001 * IN_F.POLSCALAR(\"SMOM\")) / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSEG(s2, "
                "\"SFLOW\")))) * POLSCALES(\"SMOM\")) / POLSCALES(\"SFLOW\"))"),
      Statement(268, "",
                "(0.001 * DPZ) - ((((0.001 * IN_F.POLSCALAR(\"TMOM\")) / (EPS + IN_F.POLSCALAR(\"SMOM\"))) * "
                "POLSCALES(\"TMOM\")) / POLSCALES(\"SMOM\"))"),
      Statement(
          269, "",
          "FLCB - ((((1000.0 * IN_F.POLSCALAR(\"LCB\")) / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSEG(s2, \"SFLOW\")))) * "
          "POLSCALES(\"LCB\")) / POLSCALES(\"SFLOW\"))"),
      Statement(
          270, "",
          "FSCB - ((((1000.0 * IN_F.POLSCALAR(\"SCB\")) / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSEG(s2, \"SFLOW\")))) * "
          "POLSCALES(\"SCB\")) / POLSCALES(\"SFLOW\"))"),
      Statement(271, "",
                "(0.001 * LDPN) - ((((0.001 * SIGMA(s2 in SEGMENTS: IN_F.POLSEG(s2, \"LSFLOW\"))) / (EPS + SIGMA(s2 in "
                "SEGMENTS: IN_F.POLSEG(s2, \"LEFLOW\")))) * POLSCALES(\"LSFLOW\")) / POLSCALES(\"LEFLOW\"))"),
      Statement(272, "",
                "LPFRAC - (((SIGMA(s2 in SEGMENTS: IN_F.POLSEG(s2, \"LEFLOW\")) / (EPS + IN_F.POLSCALAR(\"ZMOM\"))) * "
                "POLSCALES(\"LEFLOW\")) / POLSCALES(\"ZMOM\"))"),
      Statement(
          273, "s IN SEGMENTS",
          "LSFRAC(s) - (IN_F.POLSEG(s, \"LSFLOW\") / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSEG(s2, \"LSFLOW\"))))"),
      Statement(
          274, "s IN SEGMENTS",
          "LEFRAC(s) - (IN_F.POLSEG(s, \"LEFLOW\") / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSEG(s2, \"LEFLOW\"))))"),
      Statement(
          275, "",
          "(0.001 * LDPW) - ((((0.001 * IN_F.POLSCALAR(\"LSMOM\")) / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSEG(s2, "
          "\"LSFLOW\")))) * POLSCALES(\"LSMOM\")) / POLSCALES(\"LSFLOW\"))"),
      Statement(276, "", "IN_F.POLSCALAR(\"FRAGFLOW\") - (FRAGFLOW / POLSCALES(\"FRAGFLOW\"))"),
      Statement(277, "",
                "IN_F.POLSCALAR(\"HTHFLOW\") - ((HTHFRAC * ((SIGMA(s2 in SEGMENTS: IN_F.POLSEG(s2, \"SFLOW\")) * "
                "POLSCALES(\"SFLOW\")) - (IN_F.POLSCALAR(\"ZMOM\") * POLSCALES(\"ZMOM\")))) / POLSCALES(\"HTHFLOW\"))"),
      Statement(278, "s IN SEGMENTS",
                "IN_F.POLSEG(s, \"CIS-FLOW\") - (((CIS_FRAC(s) * IN_F.POLSEG(s, \"SFLOW\")) * POLSCALES(\"SFLOW\")) / "
                "POLSCALES(\"CIS-FLOW\"))"),
      Statement(279, "s IN SEGMENTS",
                "IN_F.POLSEG(s, \"TRANSFLO\") - (((TRANSFRA(s) * IN_F.POLSEG(s, \"SFLOW\")) * POLSCALES(\"SFLOW\")) / "
                "POLSCALES(\"TRANSFLO\"))"),
      Statement(280, "s IN SEGMENTS",
                "IN_F.POLSEG(s, \"TDBFLOW\") - (((TDBFRAC(s) * SIGMA(s2 in SEGMENTS: IN_F.POLSEG(s2, \"SFLOW\"))) * "
                "POLSCALES(\"SFLOW\")) / POLSCALES(\"TDBFLOW\"))"),
      Statement(
          281, "s IN SEGMENTS",
          "-1.0 + (VINYLFRA(s) + ((CIS_FRAC(s) + TRANSFRA(s)) + ((XDENSITY(s) / (EPS + IN_F.POLSEG(s, \"SFLOW\"))) / "
          "POLSCALES(\"SFLOW\"))))"),
      Statement(282, "s IN SEGMENTS", "IN_F.POLSEG(s, \"XFLOW\") - (XDENSITY(s) / POLSCALES(\"XFLOW\"))"),
      // Derived attributes per site of a connected inlet (one loop over the
      // sites holds 283 to 306).
      Statement(283, "k IN SITES",
                "(0.001 * SDPN(k)) - ((((0.001 * SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, \"SSFLOW\"))) / (EPS + "
                "IN_F.POLSITE(k, \"SZMOM\"))) * POLSCALES(\"SSFLOW\")) / POLSCALES(\"SZMOM\"))"),
      Statement(
          284, "& k IN SITES",
          "SPFRAC(k) - (SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, \"SSFLOW\")) / (EPS + SIGMA(s2 in SEGMENTS, k2 in "
          "SITES: IN_F.POLSITESEG(s2, k2, \"SSFLOW\"))))"),
      Statement(
          285, "& k IN SITES; s IN SEGMENTS",
          "SSFRAC(s, k) - (IN_F.POLSITESEG(s, k, \"SSFLOW\") / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, "
          "\"SSFLOW\"))))"),
      Statement(286, "& k IN SITES",
                "(0.001 * SDPW(k)) - ((((0.001 * IN_F.POLSITE(k, \"SSMOM\")) / (EPS + SIGMA(s2 in SEGMENTS: "
                "IN_F.POLSITESEG(s2, k, \"SSFLOW\")))) * POLSCALES(\"SSMOM\")) / POLSCALES(\"SSFLOW\"))"),
      Statement(287, "& k IN SITES",
                "(0.001 * SDPZ(k)) - ((((0.001 * IN_F.POLSITE(k, \"STMOM\")) / (EPS + IN_F.POLSITE(k, \"SSMOM\"))) * "
                "POLSCALES(\"STMOM\")) / POLSCALES(\"SSMOM\"))"),
      Statement(
          288, "& k IN SITES",
          "SFLCB(k) - ((((1000.0 * IN_F.POLSITE(k, \"SLCB\")) / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, "
          "\"SSFLOW\")))) * POLSCALES(\"SLCB\")) / POLSCALES(\"SSFLOW\"))"),
      Statement(
          289, "& k IN SITES",
          "SFSCB(k) - ((((1000.0 * IN_F.POLSITE(k, \"SSCB\")) / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, "
          "\"SSFLOW\")))) * POLSCALES(\"SSCB\")) / POLSCALES(\"SSFLOW\"))"),
      Statement(290, "& k IN SITES",
                "SATFRAC(k) - (((IN_F.POLSITE(k, \"SATFLOW\") / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, "
                "\"SSFLOW\")))) * POLSCALES(\"SATFLOW\")) / POLSCALES(\"SSFLOW\"))"),
      Statement(291, "& k IN SITES",
                "(0.001 * LSDPN(k)) - ((((0.001 * SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, \"LSSFLOW\"))) / (EPS + "
                "SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, \"LSEFLOW\")))) * POLSCALES(\"LSSFLOW\")) / "
                "POLSCALES(\"LSEFLOW\"))"),
      Statement(292, "& k IN SITES",
                "LSPFRAC(k) - (((SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, \"LSEFLOW\")) / (EPS + IN_F.POLSITE(k, "
                "\"SZMOM\"))) * POLSCALES(\"LSEFLOW\")) / POLSCALES(\"SZMOM\"))"),
      Statement(
          293, "& k IN SITES; s IN SEGMENTS * SEGMENTS",
          "LSSFRAC(s, k) - (IN_F.POLSITESEG(s, k, \"LSSFLOW\") / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, "
          "\"LSSFLOW\"))))"),
      Statement(
          294, "& k IN SITES; s IN SEGMENTS * SEGMENTS",
          "LSEFRAC(s, k) - (IN_F.POLSITESEG(s, k, \"LSEFLOW\") / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, "
          "\"LSEFLOW\"))))"),
      Statement(295, "& k IN SITES",
                "(0.001 * LSDPW(k)) - ((((0.001 * IN_F.POLSITE(k, \"LSSMOM\")) / (EPS + SIGMA(s2 in SEGMENTS: "
                "IN_F.POLSITESEG(s2, k, \"LSSFLOW\")))) * POLSCALES(\"LSSMOM\")) / POLSCALES(\"LSSFLOW\"))"),
      Statement(
          296, "& k IN SITES",
          "(0.001 * ASDPN(k)) - ((0.9999999999999999 * SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, \"ASSFLOW\"))) / "
          "(EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, \"ASEFLOW\"))))"),
      Statement(297, "& k IN SITES",
                "ASPFRAC(k) - ((1.0000000000000002e-06 * SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, \"ASEFLOW\"))) / "
                "(EPS + "
                "IN_F.POLSITE(k, \"SZMOM\")))"),
      Statement(
          298, "& k IN SITES; s IN SEGMENTS",
          "ASSFRAC(s, k) - (IN_F.POLSITESEG(s, k, \"ASSFLOW\") / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, "
          "\"ASSFLOW\"))))"),
      Statement(
          299, "& k IN SITES; s IN SEGMENTS",
          "ASEFRAC(s, k) - (IN_F.POLSITESEG(s, k, \"ASEFLOW\") / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, "
          "\"ASEFLOW\"))))"),
      Statement(
          300, "& k IN SITES",
          "(0.001 * ASDPW(k)) - (IN_F.POLSITE(k, \"ASSMOM\") / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, "
          "\"ASSFLOW\"))))"),
      Statement(
          301, "& k IN SITES",
          "(0.001 * DSDPN(k)) - ((0.9999999999999999 * SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, \"DSSFLOW\"))) / "
          "(EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, \"DSEFLOW\"))))"),
      Statement(302, "& k IN SITES",
                "DSPFRAC(k) - ((1.0000000000000002e-06 * SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, \"DSEFLOW\"))) / "
                "(EPS + "
                "IN_F.POLSITE(k, \"SZMOM\")))"),
      Statement(
          303, "& k IN SITES; s IN SEGMENTS",
          "DSSFRAC(s, k) - (IN_F.POLSITESEG(s, k, \"DSSFLOW\") / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, "
          "\"DSSFLOW\"))))"),
      Statement(
          304, "& k IN SITES; s IN SEGMENTS",
          "DSEFRAC(s, k) - (IN_F.POLSITESEG(s, k, \"DSEFLOW\") / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, "
          "\"DSEFLOW\"))))"),
      Statement(
          305, "& k IN SITES",
          "(0.001 * DSDPW(k)) - (IN_F.POLSITE(k, \"DSSMOM\") / (EPS + SIGMA(s2 in SEGMENTS: IN_F.POLSITESEG(s2, k, "
          "\"DSSFLOW\"))))"),
      Statement(306, "& k IN SITES", "SMWSEG(k) - SIGMA(s2 in SEGMENTS: (MWSEGS(s2) * SSFRAC(s2, k)))"),
      // The composite live polymer and the catalyst sites of a connected
      // inlet with sites (one loop over the segments holds 307 to 310).
      Statement(307, "s IN SEGMENTS", "LEFLOW(s) - SIGMA(k2 in SITES: LSEFLOW(s, k2))"),
      Statement(308, "& s IN SEGMENTS", "LSFLOW(s) - SIGMA(k2 in SITES: LSSFLOW(s, k2))"),
      Statement(
          309, "& s IN SEGMENTS",
          "LSFRAC(s) - (SIGMA(k2 in SITES: IN_F.POLSITESEG(s, k2, \"LSSFLOW\")) / (EPS + SIGMA(s2 in SEGMENTS, k2 in "
          "SITES: IN_F.POLSITESEG(s2, k2, \"LSSFLOW\"))))"),
      Statement(
          310, "& s IN SEGMENTS",
          "LEFRAC(s) - (SIGMA(k2 in SITES: IN_F.POLSITESEG(s, k2, \"LSEFLOW\")) / (EPS + SIGMA(s2 in SEGMENTS, k2 in "
          "SITES: IN_F.POLSITESEG(s2, k2, \"LSEFLOW\"))))"),
      Statement(311, "", "LZMOM - SIGMA(s2 in SEGMENTS: LEFLOW(s2))"),
      Statement(312, "", "LFMOM - SIGMA(s2 in SEGMENTS: LSFLOW(s2))"),
      Statement(
          313, "",
          "(0.001 * LDPN) - ((((0.001 * SIGMA(s2 in SEGMENTS, k2 in SITES: IN_F.POLSITESEG(s2, k2, \"LSSFLOW\"))) / "
          "(EPS "
          "+ SIGMA(s2 in SEGMENTS, k2 in SITES: IN_F.POLSITESEG(s2, k2, \"LSEFLOW\")))) * POLSCALES(\"LSSFLOW\")) / "
          "POLSCALES(\"LSEFLOW\"))"),
      Statement(
          314, "",
          "LPFRAC - (((SIGMA(s2 in SEGMENTS, k2 in SITES: IN_F.POLSITESEG(s2, k2, \"LSEFLOW\")) / (EPS + SIGMA(k2 in "
          "SITES: IN_F.POLSITE(k2, \"SZMOM\")))) * POLSCALES(\"LSEFLOW\")) / POLSCALES(\"SZMOM\"))"),
      Statement(315, "", "IN_F.CATSCALAR(\"CPSFLOW\") - ((CPSFRAC * MAX_SITES) / POLSCALES(\"CPSFLOW\"))"),
      Statement(316, "", "IN_F.CATSCALAR(\"CDSFLOW\") - ((CDSFRAC * MAX_SITES) / POLSCALES(\"CDSFLOW\"))"),
      Statement(317, "k IN SITES",
                "IN_F.CATSITE(k, \"CVSFLOW\") - ((CVSFRAC(k) * MAX_SITES) / POLSCALES(\"CVSFLOW\"))"),
      Statement(318, "k IN SITES",
                "IN_F.CATSITE(k, \"CISFLOW\") - ((CISFRAC(k) * MAX_SITES) / POLSCALES(\"CISFLOW\"))"),
      // The polymer's mass flow and the composite attributes without sites.
      Statement(319, "c IN POLYMER", "RATE_POL - ((IN_F.Z(c) * IN_F.F) * MWC(c))"),
      Scaled(320, "", "ZMOM", "ZMOM", "IN_F.POLSCALAR(\"ZMOM\")"),
      Scaled(321, "s IN SEGMENTS", "SFLOW(s)", "SFLOW", "IN_F.POLSEG(s, \"SFLOW\")"),
      Statement(322, "", "FMOM - SIGMA(s in SEGMENTS: SFLOW(s))"),
      Statement(323, "", "((0.001 * MWN) / (MWSEG + EPS)) - (0.001 * DPN)"),
      Scaled(324, "", "SMOM", "SMOM", "IN_F.POLSCALAR(\"SMOM\")"),
      Statement(325, "", "(0.001 * (PDI * DPN)) - (0.001 * DPW)"),
      Statement(326, "", "((0.001 * MWW) / (MWSEG + EPS)) - (0.001 * DPW)"),
      Scaled(327, "", "TMOM", "TMOM", "IN_F.POLSCALAR(\"TMOM\")"),
      Statement(328, "", "((0.001 * MWZ) / (MWSEG + EPS)) - (0.001 * DPZ)"),
      Scaled(329, "", "LCB", "LCB", "IN_F.POLSCALAR(\"LCB\")"),
      Scaled(330, "", "SCB", "SCB", "IN_F.POLSCALAR(\"SCB\")"),
      Scaled(331, "", "LSMOM", "LSMOM", "IN_F.POLSCALAR(\"LSMOM\")"),
      Statement(332, "", "((0.001 * LMWW) / (LMWSEG + EPS)) - (0.001 * LDPW)"),
      Statement(333, "", "(0.001 * (LPDI * LDPN)) - (0.001 * LDPW)"),
      Statement(334, "", "LMWSEG - SIGMA(s in SEGMENTS: (LSFRAC(s) * MWSEGS(s)))"),
      Scaled(335, "s IN SEGMENTS", "LEFLOW(s)", "LEFLOW", "IN_F.POLSEG(s, \"LEFLOW\")"),
      Statement(336, "", "LZMOM - SIGMA(s in SEGMENTS: LEFLOW(s))"),
      Scaled(337, "s IN SEGMENTS", "LSFLOW(s)", "LSFLOW", "IN_F.POLSEG(s, \"LSFLOW\")"),
      Statement(338, "", "LFMOM - SIGMA(s in SEGMENTS: LSFLOW(s))"),
      Statement(339, "", "((0.001 * LMWN) / (LMWSEG + EPS)) - (0.001 * LDPN)"),
      // The catalyst's mass flow and the moments per site.
      Statement(340, "c IN CATALYST", "RATE_CAT - ((IN_F.Z(c) * IN_F.F) * MWC(c))"),
      Scaled(341, "k IN SITES", "SZMOM(k)", "SZMOM", "IN_F.POLSITE(k, \"SZMOM\")"),
      Statement(342, "", "ZMOM - SIGMA(k in SITES: SZMOM(k))"),
      Scaled(343, "s IN SEGMENTS; k IN SITES", "SSFLOW(s, k)", "SSFLOW", "IN_F.POLSITESEG(s, k, \"SSFLOW\")"),
      Statement(344, "s IN SEGMENTS", "SFLOW(s) - SIGMA(k in SITES: SSFLOW(s, k))"),
      Statement(345, "k IN SITES", "SFMOM(k) - SIGMA(s in SEGMENTS: SSFLOW(s, k))"),
      Statement(346, "", "FMOM - SIGMA(k in SITES: SFMOM(k))"),
      Statement(347, "", "MWSEG - SIGMA(s in SEGMENTS: (MWSEGS(s) * SFRAC(s)))"),
      Statement(
          348, "",
          "(0.001 * DPN) - ((((0.001 * SIGMA(s in SEGMENTS, k in SITES: IN_F.POLSITESEG(s, k, \"SSFLOW\"))) / (EPS + "
          "SIGMA(k in SITES: IN_F.POLSITE(k, \"SZMOM\")))) * POLSCALES(\"SSFLOW\")) / POLSCALES(\"SZMOM\"))"),
      Statement(349, "", "((0.001 * MWN) / (MWSEG + EPS)) - (0.001 * DPN)"),
      Statement(
          350, "s IN SEGMENTS",
          "SFRAC(s) - (SIGMA(k in SITES: IN_F.POLSITESEG(s, k, \"SSFLOW\")) / (EPS + SIGMA(t in SEGMENTS, k in SITES: "
          "IN_F.POLSITESEG(t, k, \"SSFLOW\"))))"),
      Statement(351, "k IN SITES", "((0.001 * SMWN(k)) / (SMWSEG(k) + EPS)) - (0.001 * SDPN(k))"),
      Scaled(352, "k IN SITES", "SSMOM(k)", "SSMOM", "IN_F.POLSITE(k, \"SSMOM\")"),
      Statement(353, "k IN SITES", "(0.001 * (SPDI(k) * SDPN(k))) - (0.001 * SDPW(k))"),
      Statement(354, "k IN SITES", "((0.001 * SMWW(k)) / (SMWSEG(k) + EPS)) - (0.001 * SDPW(k))"),
      Statement(355, "", "SMOM - SIGMA(k in SITES: SSMOM(k))"),
      Statement(356, "",
                "(0.001 * DPW) - ((((0.001 * SIGMA(k in SITES: IN_F.POLSITE(k, \"SSMOM\"))) / (EPS + SIGMA(s in "
                "SEGMENTS, k in "
                "SITES: IN_F.POLSITESEG(s, k, \"SSFLOW\")))) * POLSCALES(\"SSMOM\")) / POLSCALES(\"SSFLOW\"))"),
      Statement(357, "", "((0.001 * MWW) / (MWSEG + EPS)) - (0.001 * DPW)"),
      Statement(358, "", "(0.001 * (PDI * DPN)) - (0.001 * DPW)"),
      Scaled(359, "k IN SITES", "STMOM(k)", "STMOM", "IN_F.POLSITE(k, \"STMOM\")"),
      Statement(360, "k IN SITES", "((0.001 * SMWZ(k)) / (SMWSEG(k) + EPS)) - (0.001 * SDPZ(k))"),
      Statement(361, "", "TMOM - SIGMA(k in SITES: STMOM(k))"),
      Statement(362, "",
                "(0.001 * DPZ) - ((((0.001 * SIGMA(k in SITES: IN_F.POLSITE(k, \"STMOM\"))) / (EPS + SIGMA(k in SITES: "
                "IN_F.POLSITE(k, \"SSMOM\")))) * POLSCALES(\"STMOM\")) / POLSCALES(\"SSMOM\"))"),
      Statement(363, "", "((0.001 * MWZ) / (MWSEG + EPS)) - (0.001 * DPZ)"),
      Scaled(364, "k IN SITES", "SLCB(k)", "SLCB", "IN_F.POLSITE(k, \"SLCB\")"),
      Statement(365, "", "LCB - SIGMA(k in SITES: SLCB(k))"),
      Statement(
          366, "",
          "FLCB - ((((1000.0 * SIGMA(k in SITES: IN_F.POLSITE(k, \"SLCB\"))) / (EPS + SIGMA(s in SEGMENTS, k in SITES: "
          "IN_F.POLSITESEG(s, k, \"SSFLOW\")))) * POLSCALES(\"SLCB\")) / POLSCALES(\"SSFLOW\"))"),
      Scaled(367, "k IN SITES", "SSCB(k)", "SSCB", "IN_F.POLSITE(k, \"SSCB\")"),
      Statement(368, "", "SCB - SIGMA(k in SITES: SSCB(k))"),
      Statement(
          369, "",
          "FSCB - ((((1000.0 * SIGMA(k in SITES: IN_F.POLSITE(k, \"SSCB\"))) / (EPS + SIGMA(s in SEGMENTS, k in SITES: "
          "IN_F.POLSITESEG(s, k, \"SSFLOW\")))) * POLSCALES(\"SSCB\")) / POLSCALES(\"SSFLOW\"))"),
      Scaled(370, "k IN SITES", "SATFLOW(k)", "SATFLOW", "IN_F.POLSITE(k, \"SATFLOW\")"),
      Statement(371, "", "ATFLOW - SIGMA(k in SITES: SATFLOW(k))"),
      Statement(372, "",
                "ATFRAC - (((SIGMA(k in SITES: IN_F.POLSITE(k, \"SATFLOW\")) / (EPS + SIGMA(s in SEGMENTS, k in SITES: "
                "IN_F.POLSITESEG(s, k, \"SSFLOW\")))) * POLSCALES(\"SATFLOW\")) / POLSCALES(\"SSFLOW\"))"),
      // Live, aggregate and dissociated polymer per site.
      Scaled(373, "k IN SITES", "LSSMOM(k)", "LSSMOM", "IN_F.POLSITE(k, \"LSSMOM\")"),
      Statement(374, "", "LSMOM - SIGMA(k in SITES: LSSMOM(k))"),
      Statement(375, "k IN SITES", "(0.001 * (LSPDI(k) * LSDPN(k))) - (0.001 * LSDPW(k))"),
      Statement(376, "k IN SITES", "((0.001 * LSMWW(k)) / (LSMWSEG(k) + EPS)) - (0.001 * LSDPW(k))"),
      Statement(377, "k IN SITES", "((0.001 * LSMWN(k)) / (LSMWSEG(k) + EPS)) - (0.001 * LSDPN(k))"),
      Scaled(378, "s IN SEGMENTS; k IN SITES", "LSEFLOW(s, k)", "LSEFLOW", "IN_F.POLSITESEG(s, k, \"LSEFLOW\")"),
      Scaled(379, "s IN SEGMENTS; k IN SITES", "LSSFLOW(s, k)", "LSSFLOW", "IN_F.POLSITESEG(s, k, \"LSSFLOW\")"),
      Statement(380, "k IN SITES", "LSZMOM(k) - SIGMA(s in SEGMENTS: LSEFLOW(s, k))"),
      Statement(381, "& k IN SITES", "LSFMOM(k) - SIGMA(s in SEGMENTS: LSSFLOW(s, k))"),
      Statement(382, "& k IN SITES", "LSMWSEG(k) - SIGMA(s in SEGMENTS: (LSSFRAC(s, k) * MWSEGS(s)))"),
  };
  // Appended after the ties so the table's rows stay in statement order.
  rows.insert(rows.end(), stretch.begin(), stretch.end());
  // AS comes before DS so 383 to 391 precede 392 to 400.
  for (const char* family : {"AS", "DS"}) {
    // `family` is a const char*; == against a literal would compare pointers, so one side is made
    // a std::string. AS starts at 383, DS at 392.
    const std::vector<EquationRow> site = SiteFamily(family == std::string("AS") ? 383 : 392, family);
    rows.insert(rows.end(), site.begin(), site.end());
  }
  // These four scale by RATE_CAT, the catalyst's mass rate from statement 340, instead of the
  // polymer's.
  const std::vector<EquationRow> catalyst = {
      Scaled(401, "", "CPSFLOW", "CPSFLOW", "IN_F.CATSCALAR(\"CPSFLOW\")", "RATE_CAT"),
      Scaled(402, "", "CDSFLOW", "CDSFLOW", "IN_F.CATSCALAR(\"CDSFLOW\")", "RATE_CAT"),
      Scaled(403, "k IN SITES", "CVSFLOW(k)", "CVSFLOW", "IN_F.CATSITE(k, \"CVSFLOW\")", "RATE_CAT"),
      Scaled(404, "k IN SITES", "CISFLOW(k)", "CISFLOW", "IN_F.CATSITE(k, \"CISFLOW\")", "RATE_CAT"),
  };
  rows.insert(rows.end(), catalyst.begin(), catalyst.end());
  // First mass-moment statement; each member takes three numbers.
  int n = 405;
  // The order fixes the numbering: PVAP 405 to 407, PLIQ 408 to 410, PLIQW 411 to 413, PFLASH2 414
  // to 416, PFLASH2W 417 to 419, PFLASH3 420 to 422, SSENSOR 423 to 425. A member added here would
  // shift every later number and run into 426.
  for (const char* m : {"PVAP(1)", "PLIQ(1)", "PLIQW(1)", "PFLASH2(1)", "PFLASH2W(1)", "PFLASH3(1)", "SSENSOR(1)"}) {
    const std::vector<EquationRow> moments = MassMoments(n, m);
    rows.insert(rows.end(), moments.begin(), moments.end());
    // After the seven members n is 426, where the sensor's inlet rows begin.
    n += 3;
  }
  // The active sensor on a connected inlet: 426 to 428 without sites, or 430 to 432 with them,
  // with the stand-alone SMOMC rows 429 and 433 written instead of the second-moment rows when no
  // second moment is selected.
  const std::vector<EquationRow> inlet = {
      Statement(426, "", "((0.001 * ZMOMC) / POLSCALES(\"ZMOM\")) - IN_F.POLSCALAR(\"ZMOM\")"),
      Statement(427, "s IN SEGMENTS", "((0.001 * SFLOWC(s)) / POLSCALES(\"SFLOW\")) - IN_F.POLSEG(s, \"SFLOW\")"),
      Statement(428, "", "(SMOMC / POLSCALES(\"SMOM\")) - IN_F.POLSCALAR(\"SMOM\")"),
      Statement(429, "", "+SMOMC"),
      Statement(430, "", "ZMOMC - (1000.0 * (SIGMA(j in SITES: IN_F.POLSITE(j, \"SZMOM\")) * POLSCALES(\"SZMOM\")))"),
      Statement(
          431, "s IN SEGMENTS",
          "SFLOWC(s) - (1000.0 * (SIGMA(j in SITES: IN_F.POLSITESEG(s, j, \"SSFLOW\")) * POLSCALES(\"SSFLOW\")))"),
      Statement(432, "", "SMOMC - (SIGMA(j in SITES: IN_F.POLSITE(j, \"SSMOM\")) * POLSCALES(\"SSMOM\"))"),
      Statement(433, "", "+SMOMC"),
  };
  rows.insert(rows.end(), inlet.begin(), inlet.end());
  // Statements 1 to 433 less the call statements, in order.
  return rows;
}

// Groups 1 to 69 hold a tie each; then the outlet's group 70, one group
// each for 94 to 101, the specified-flow block 79, the connected inlet's
// block 80, the distribution points 81, the attributes 82, the mass
// moments 83.
inline int PolymerStreamGroup(int statement) {
  // A tie's statement number is its group.
  if (statement <= 69) return statement;
  // The outlet 70 to 76, the call statements 77 to 84 and the cut differences 85 to 93 share group
  // 70.
  if (statement <= 93) return 70;
  // 94 gives 71 and 101 gives 78, one group each, with 99 and 100 taking 76 and 77 though no rows
  // carry those numbers.
  if (statement <= 101) return statement - 23;
  // The specified-flow statements 102 to 163, including the cut stream's SLIP rows.
  if (statement <= 163) return 79;
  if (statement <= 175) return 80;
  if (statement <= 178) return 81;
  // 179 to 404, call statements 214 and 263 among them, go to 82; everything from 405 on, the
  // sensor's inlet rows included, to 83.
  return statement <= 404 ? 82 : 83;
}

// Every caller gets the same table, so row indices collected across cases and counts refer to one
// set of rows.
inline const EquationTable& PolymerStreamTable() {
  // Built once, on the first call, from the rows and the grouping function.
  static const EquationTable table(PolymerStreamRows(), PolymerStreamGroup);
  return table;
}

}  // namespace streamtest
