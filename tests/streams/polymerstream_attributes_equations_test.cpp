// The polymer stream's statements 179 to 262 of its attribute group: the
// catalyst of a stream without polymer, the attributes passed from inlet to
// outlet, the unmatched attributes of a connected inlet set to zero and the
// attributes of a free inlet, with and without catalyst sites.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/checks.h"
#include "runtime/procedure.h"
#include "runtime/recorder.h"
#include "streams/polymerstream.h"
#include "tests/streams/polymerstream_fixture.h"

namespace {

using streamtest::Given;
using streamtest::Names;
using streamtest::Recorded;
using streamtest::Values;
using streamtest::Polymer;
using Options = std::vector<std::pair<std::string, Names>>;

// Every equation recorded between statements 179 and 262 must carry this group. The last test
// compares it with a procedure call's group minus the stream's m_groupBase.
constexpr int kAttributeGroup = 82;
// This is the call id expected on each recorded statement 214. It is also expected on the
// output-less molar-weight call labelled EQ_Eqn214.
constexpr int kMolWeightsCallId = 91772352;

// One equation instance: the n-th (from 0) of its statement.
struct Instance {
  // nth counts from 0 among the equations recorded under one number, in recording order. In the
  // first case, {180, 1} is the second of four 180s: site 1's P0FLOW, after site 1's CVSFLOW.
  int number, nth;
  // The token string is compared whole with Recorded::Tokens(), so every space, quote and prefix
  // must match exactly.
  const char* tokens;
  // In the cases below this count equals the var tokens, with repeats counted. For 216,
  // POLSCALES("ZMOM"), DPN, MWSEG and IN_F.POLSCALAR("ZMOM") give 4.
  int nonZeros;
};

// A statement that appears in the run string but has no Instance is checked only for its position
// in the runs and for its group.
struct Case {
  const char* what;
  Given given;
  // The statements emitted, in order, "n" or "n*k" for k instances in a row.
  const char* statements;
  std::vector<Instance> instances;
  // A matched inlet variable is left out of the inlet's zeroing. Matching IN_F.POLSCALAR("ZMOM")
  // drops every 206 and 207; site 1's SZMOM drops 209 to 212, while site 2's drops none.
  Names matched = {};  // variables the host matches after the drive
};

// gtest uses this overload to print a parameter, so a failing case is named by its what string.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// "179 180*4 183" of the recorded statement numbers.
std::string Runs(const std::vector<Recorded>& equations) {
  std::ostringstream out;
  // Only adjacent equal numbers merge. A number that returns after another starts a new entry, as
  // in "238 239 238 239". An empty input gives "", which the cases that emit nothing expect.
  for (size_t k = 0; k < equations.size();) {
    size_t end = k;
    while (end < equations.size() && equations[end].number == equations[k].number) ++end;
    out << (k == 0 ? "" : " ") << equations[k].number;
    // A run of one is written bare, never as "*1".
    if (end - k > 1) out << "*" << end - k;
    // k jumps to the first equation with a different number, so each run is visited once.
    k = end;
  }
  return out.str();
}

// An empty connects leaves IN_F free (the "free inlet" cases). {"IN_F"} makes it a connected
// inlet, which adds the zeroing statements 181/182 and 206 to 213.
Given Stream(Values sets, Options options, Names connects = {}) {
  Given g;
  g.sets = std::move(sets);
  g.options = std::move(options);
  g.connects = std::move(connects);
  return g;
}

// With one scalar attribute and two site attributes over two sites, a free inlet gives 179 once
// and 180 four times. The 180s go site by site, attributes in list order within each site.
const Options kCatalyst = {
    {"Catalyst", {"D"}}, {"SITES", {"2"}}, {"CATA-ATT", {"CPSFLOW", "CVSFLOW", "P0FLOW"}}};
// The other catalyst attributes, two scalar ones among them.
const Options kCatalystRest = {
    {"Catalyst", {"D"}}, {"SITES", {"2"}}, {"CATA-ATT", {"CDSFLOW", "CISFLOW", "PT0FLOW", "CIONFLOW"}}};
// Two scalar attributes and no site attributes. Matching one of them leaves the single 181 for the
// other.
const Options kCatalystScalars = {{"Catalyst", {"D"}}, {"SITES", {"1"}}, {"CATA-ATT", {"CPSFLOW", "CDSFLOW"}}};
const Values kWithCatalyst = {{"CATALYST_IN_STREAM", "Yes"}};
// DERIVEDATTRIBUTES adds the per-catalyst-mass statements. Compare "179 180*4 183 185*2 187*2"
// with the same plus "194 195 197*2".
const Values kDerivedCatalyst = {{"CATALYST_IN_STREAM", "Yes"}, {"DERIVEDATTRIBUTES", "yes"}};

// A polymer without sites whose scalar and segment attributes pick the
// statements 220, 221 and 224 and leave the live pair incomplete.
const Options kComposite = {{"Segments", {"S1", "S2"}}, {"POLY-ATT", {"ZMOM", "SFLOW", "SMOM", "LCB", "LSFLOW"}}};
// One segment and every other composite attribute.
const Options kCompositeRest = {
    {"Segments", {"S1"}},
    {"POLY-ATT",
     {"ZMOM", "SFLOW", "TMOM", "SCB", "FRAGFLOW", "HTHFLOW", "CIS-FLOW", "TRANSFLO", "TDBFLOW", "XFLOW", "LSFLOW",
      "LEFLOW", "LSMOM"}}};
// Two sites, one segment: the site moments, the long branching, the
// aggregate polymer and the live pair incomplete; a dead-site and a
// counter-ion attribute of the catalyst.
const Options kSites = {
    {"Segments", {"S1"}},
    {"SITES", {"2"}},
    {"POLY-ATT", {"SZMOM", "SSFLOW", "SLCB", "ASSFLOW", "ASEFLOW", "ASSMOM", "LSSFLOW"}},
    {"CATA-ATT", {"CDSFLOW", "CIONFLOW"}}};
// Two sites and every other site attribute.
const Options kSitesRest = {
    {"Segments", {"S1"}},
    {"SITES", {"2"}},
    {"POLY-ATT",
     {"SZMOM", "SSFLOW", "SSMOM", "STMOM", "SSCB", "SATFLOW", "LSSFLOW", "LSEFLOW", "LSSMOM", "DSSFLOW", "DSEFLOW",
      "DSSMOM"}},
    {"CATA-ATT", {"CPSFLOW", "CVSFLOW", "CISFLOW", "P0FLOW", "PT0FLOW"}}};
const Values kPolymer = {{"POLYMER_IN_STREAM", "Yes"}};
// Five sample points: 2, 6, 15, 39 and 100.
const Values kDistribution = {
    {"POLYMER_IN_STREAM", "Yes"}, {"DISTRIBUTION", "On"}, {"UPPER", "100"}, {"NPTSMWD", "5"}};

// These two token strings recur under different numbers depending on the case: 183, 190 and 256
// for the scalar, and 185, 192 and 258 for site 2.
const char* const kCatalystScalar =
    "[op:20 var:IN_F.CATSCALAR(\"CPSFLOW\") op:22 op:21 var:CPSFRAC var:MAX_SITES var:POLSCALES(\"CPSFLOW\")]";
const char* const kCatalystSite2 =
    "[op:20 var:IN_F.CATSITE(2, \"CVSFLOW\") op:22 op:21 var:CVSFRAC(2) var:MAX_SITES var:POLSCALES(\"CVSFLOW\")]";

// Both derived-attribute cases expect the same 194, 195 and 197 tokens, whether the inlet is free
// or connected.
const std::vector<Instance> kPerCatalystMass = {
    {194, 0, "[op:20 var:RATE_CAT op:21 op:21 var:IN_F.Z(\"D\") var:IN_F.F var:MWC(\"D\")]", 4},
    {195, 0,
     "[op:20 op:22 op:22 var:CPSFLOW var:POLSCALES(\"CPSFLOW\") op:19 var:RATE_CAT var:EPS "
     "var:IN_F.CATSCALAR(\"CPSFLOW\")]",
     5},
    {197, 1,
     "[op:20 op:22 op:22 var:CVSFLOW(2) var:POLSCALES(\"CVSFLOW\") op:19 var:RATE_CAT var:EPS "
     "var:IN_F.CATSITE(2, \"CVSFLOW\")]",
     5}};

// a is taken by value and returned with b's elements appended after its own.
std::vector<Instance> Join(std::vector<Instance> a, const std::vector<Instance>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Runs follow from the options. kSites' three site scalars (SZMOM, SLCB, ASSMOM) over two sites
// give 201*6, and its four site-segment attributes over one segment give 202*8. A connected inlet
// zeroes every inlet attribute even when the outlet keeps fewer: 206*3 207*4 beside 199*2, and
// 208*5 beside 205*2. The passed instances follow the outlet's list, so LCB comes before ZMOM and
// W(39) before W(6).
const Case kCases[] = {
    // ------------------------------------------------ a catalyst alone
    {"catalyst, free inlet",
     Stream(kWithCatalyst, kCatalyst),
     "179 180*4 183 185*2 187*2",
     {{179, 0, "[op:20 var:OUT_P.CATSCALAR(\"CPSFLOW\") var:IN_F.CATSCALAR(\"CPSFLOW\")]", 2},
      {180, 1, "[op:20 var:OUT_P.CATSITE(1, \"P0FLOW\") var:IN_F.CATSITE(1, \"P0FLOW\")]", 2},
      {183, 0, kCatalystScalar, 4},
      {185, 1, kCatalystSite2, 4},
      {187, 0, "[op:20 var:IN_F.CATSITE(1, \"P0FLOW\") op:21 real:1000000000.0 var:P0FLOW(1)]", 2}}},
    {"catalyst, free inlet, derived attributes",
     Stream(kDerivedCatalyst, kCatalyst),
     "179 180*4 183 185*2 187*2 194 195 197*2",
     kPerCatalystMass},
    {"catalyst, connected inlet, derived attributes",
     Stream(kDerivedCatalyst, kCatalyst, {"IN_F"}),
     "179 180*4 181 182*4 190 192*2 194 195 197*2",
     Join({{181, 0, "[op:1 var:IN_F.CATSCALAR(\"CPSFLOW\")]", 1},
           {182, 3, "[op:1 var:IN_F.CATSITE(2, \"P0FLOW\")]", 1},
           {190, 0, kCatalystScalar, 4},
           {192, 1, kCatalystSite2, 4}},
          kPerCatalystMass)},
    {"catalyst, free inlet, derived attributes, the other attributes",
     Stream(kDerivedCatalyst, kCatalystRest),
     "179 180*6 184 186*2 188*2 189*2 194 196 198*2",
     {{184, 0,
       "[op:20 var:IN_F.CATSCALAR(\"CDSFLOW\") op:22 op:21 var:CDSFRAC var:MAX_SITES var:POLSCALES(\"CDSFLOW\")]", 4},
      {186, 1,
       "[op:20 var:IN_F.CATSITE(2, \"CISFLOW\") op:22 op:21 var:CISFRAC(2) var:MAX_SITES var:POLSCALES(\"CISFLOW\")]",
       4},
      {188, 0, "[op:20 var:IN_F.CATSITE(1, \"PT0FLOW\") op:21 real:1000000000.0 var:PT0FLOW(1)]", 2},
      {189, 1, "[op:20 var:IN_F.CATSITE(2, \"CIONFLOW\") op:21 real:1000000000.0 var:CIONFLOW(2)]", 2},
      {196, 0,
       "[op:20 op:22 op:22 var:CDSFLOW var:POLSCALES(\"CDSFLOW\") op:19 var:RATE_CAT var:EPS "
       "var:IN_F.CATSCALAR(\"CDSFLOW\")]",
       5},
      {198, 1,
       "[op:20 op:22 op:22 var:CISFLOW(2) var:POLSCALES(\"CISFLOW\") op:19 var:RATE_CAT var:EPS "
       "var:IN_F.CATSITE(2, \"CISFLOW\")]",
       5}}},
    {"catalyst, connected inlet, derived attributes, the other attributes",
     Stream(kDerivedCatalyst, kCatalystRest, {"IN_F"}),
     "179 180*6 181 182*6 191 193*2 194 196 198*2",
     {{191, 0,
       "[op:20 var:IN_F.CATSCALAR(\"CDSFLOW\") op:22 op:21 var:CDSFRAC var:MAX_SITES var:POLSCALES(\"CDSFLOW\")]", 4},
      {193, 0,
       "[op:20 var:IN_F.CATSITE(1, \"CISFLOW\") op:22 op:21 var:CISFRAC(1) var:MAX_SITES var:POLSCALES(\"CISFLOW\")]",
       4}}},
    // Matched or not is asked of each scalar attribute.
    {"catalyst, connected inlet, one scalar attribute matched",
     Stream(kWithCatalyst, kCatalystScalars, {"IN_F"}),
     "179*2 181",
     {{181, 0, "[op:1 var:IN_F.CATSCALAR(\"CDSFLOW\")]", 1}},
     {"IN_F.CATSCALAR(\"CPSFLOW\")"}},
    {"catalyst, connected inlet, one site attribute matched",
     Stream(kWithCatalyst, kCatalyst, {"IN_F"}),
     "179 180*4 181 182*3",
     {{182, 2, "[op:1 var:IN_F.CATSITE(2, \"CVSFLOW\")]", 1}},
     {"IN_F.CATSITE(2, \"P0FLOW\")"}},
    {"catalyst, free inlet, the outlet without scalar attributes",
     Stream({{"CATALYST_IN_STREAM", "Yes"}, {"OUT_P.CATATTS", ""}}, kCatalyst),
     "180*4 183 185*2 187*2",
     {}},
    {"catalyst without sites", Stream(kWithCatalyst, {{"Catalyst", {"D"}}, {"CATA-ATT", {"CPSFLOW"}}}), "", {}},
    {"sites without catalyst", Stream({}, kCatalyst), "", {}},
    {"polymer with a catalyst: the catalyst passes through and its inlet attributes are zero",
     Stream({{"POLYMER_IN_STREAM", "Yes"}, {"CATALYST_IN_STREAM", "Yes"}}, kCatalyst, {"IN_F"}),
     "203 204*4 211 212*4",
     {{203, 0, "[op:20 var:OUT_P.CATSCALAR(\"CPSFLOW\") var:IN_F.CATSCALAR(\"CPSFLOW\")]", 2},
      {204, 1, "[op:20 var:OUT_P.CATSITE(1, \"P0FLOW\") var:IN_F.CATSITE(1, \"P0FLOW\")]", 2}}},
    // ------------------------------------------------ polymer, no sites
    {"polymer without sites, free inlet",
     Stream(kPolymer, kComposite),
     "199*3 200*4 214*2 215 216 217*2 218 219*2 220 221 224",
     {{199, 0, "[op:20 var:OUT_P.POLSCALAR(\"ZMOM\") var:IN_F.POLSCALAR(\"ZMOM\")]", 2},
      {200, 1, "[op:20 var:OUT_P.POLSEG(\"S1\", \"LSFLOW\") var:IN_F.POLSEG(\"S1\", \"LSFLOW\")]", 2},
      {215, 0,
       "[op:20 var:MWSEG op:44 op:21 var:MWSEGS(\"S1\") var:SFRAC(\"S1\") op:21 var:MWSEGS(\"S2\") var:SFRAC(\"S2\") "
       "op:0]",
       5},
      {216, 0,
       "[op:20 int:1 op:21 op:21 var:POLSCALES(\"ZMOM\") var:DPN op:21 var:MWSEG var:IN_F.POLSCALAR(\"ZMOM\")]", 4},
      {217, 1,
       "[op:20 var:SFRAC(\"S2\") op:21 op:21 var:POLSCALES(\"SFLOW\") var:IN_F.POLSEG(\"S2\", \"SFLOW\") var:MWSEG]",
       4},
      {218, 0,
       "[op:20 op:22 op:21 real:0.001 var:ZMOMC var:POLSCALES(\"ZMOM\") var:IN_F.POLSCALAR(\"ZMOM\")]", 3},
      {219, 0,
       "[op:20 op:22 op:21 real:0.001 var:SFLOWC(\"S1\") var:POLSCALES(\"SFLOW\") var:IN_F.POLSEG(\"S1\", \"SFLOW\")]",
       3},
      {220, 0,
       "[op:20 op:21 real:0.001 var:DPW op:21 real:0.001 op:21 op:21 var:IN_F.POLSCALAR(\"SMOM\") "
       "var:POLSCALES(\"SMOM\") var:MWSEG]",
       4},
      {221, 0, "[op:20 op:22 var:SMOMC var:POLSCALES(\"SMOM\") var:IN_F.POLSCALAR(\"SMOM\")]", 3},
      {224, 0,
       "[op:20 op:22 var:FLCB op:21 real:1000.0 op:21 var:POLSCALES(\"LCB\") op:19 var:MWSEG var:EPS "
       "var:IN_F.POLSCALAR(\"LCB\")]",
       5}}},
    {"polymer without sites, free inlet, the other attributes",
     Stream(kPolymer, kCompositeRest),
     "199*6 200*7 214 215 216 217 218 219 222 223 225 226 227 228 229 230 231 232 233 234",
     {{222, 0, "[op:1 var:SMOMC]", 1},
      {223, 0,
       "[op:20 op:22 op:21 op:21 var:DPZ var:IN_F.POLSCALAR(\"SMOM\") var:POLSCALES(\"SMOM\") "
       "var:POLSCALES(\"TMOM\") var:IN_F.POLSCALAR(\"TMOM\")]",
       5},
      {225, 0,
       "[op:20 op:22 var:FSCB op:21 real:1000.0 op:21 var:POLSCALES(\"SCB\") op:19 var:MWSEG var:EPS "
       "var:IN_F.POLSCALAR(\"SCB\")]",
       5},
      {226, 0, "[op:20 var:IN_F.POLSCALAR(\"FRAGFLOW\") op:22 var:FRAGFLOW var:POLSCALES(\"FRAGFLOW\")]", 3},
      {227, 0,
       "[op:20 var:IN_F.POLSCALAR(\"HTHFLOW\") op:22 op:21 real:0.001 op:21 var:HTHFRAC op:20 op:44 "
       "var:SFLOWC(\"S1\") op:0 var:ZMOMC var:POLSCALES(\"HTHFLOW\")]",
       5},
      {228, 0,
       "[op:20 var:IN_F.POLSEG(\"S1\", \"CIS-FLOW\") op:22 op:21 real:0.001 op:21 var:CIS_FRAC(\"S1\") "
       "var:SFLOWC(\"S1\") var:POLSCALES(\"CIS-FLOW\")]",
       4},
      {229, 0,
       "[op:20 var:IN_F.POLSEG(\"S1\", \"TRANSFLO\") op:22 op:21 real:0.001 op:21 var:TRANSFRA(\"S1\") "
       "var:SFLOWC(\"S1\") var:POLSCALES(\"TRANSFLO\")]",
       4},
      {230, 0,
       "[op:20 var:IN_F.POLSEG(\"S1\", \"TDBFLOW\") op:22 op:21 real:0.001 op:21 var:TDBFRAC(\"S1\") op:44 "
       "var:SFLOWC(\"S1\") op:0 var:POLSCALES(\"TDBFLOW\")]",
       4},
      {231, 0, "[op:20 var:IN_F.POLSEG(\"S1\", \"XFLOW\") op:22 var:XDENSITY(\"S1\") var:POLSCALES(\"XFLOW\")]", 3},
      {232, 0,
       "[op:20 var:IN_F.POLSEG(\"S1\", \"LSFLOW\") op:22 op:21 op:21 var:LSFRAC(\"S1\") var:LDPN op:21 op:21 "
       "var:LPFRAC var:IN_F.POLSCALAR(\"ZMOM\") var:POLSCALES(\"ZMOM\") var:POLSCALES(\"LSFLOW\")]",
       7},
      {233, 0,
       "[op:20 var:IN_F.POLSEG(\"S1\", \"LEFLOW\") op:22 op:21 op:21 var:LEFRAC(\"S1\") var:LPFRAC op:21 "
       "var:IN_F.POLSCALAR(\"ZMOM\") var:POLSCALES(\"ZMOM\") var:POLSCALES(\"LEFLOW\")]",
       6},
      {234, 0,
       "[op:20 var:IN_F.POLSCALAR(\"LSMOM\") op:22 op:21 op:21 var:LDPN var:LPFRAC op:21 op:21 "
       "var:IN_F.POLSCALAR(\"ZMOM\") var:POLSCALES(\"ZMOM\") var:LDPW var:POLSCALES(\"LSMOM\")]",
       7}}},
    {"polymer without sites, connected inlet: its attributes zero",
     Stream(kPolymer, kComposite, {"IN_F"}),
     "199*3 200*4 206*3 207*4",
     {{206, 2, "[op:1 var:IN_F.POLSCALAR(\"LCB\")]", 1},
      {207, 3, "[op:1 var:IN_F.POLSEG(\"S2\", \"LSFLOW\")]", 1}}},
    {"polymer without sites, connected inlet, the outlet carrying less",
     Stream({{"POLYMER_IN_STREAM", "Yes"}, {"OUT_P.ATTS", "LCB,ZMOM"}, {"OUT_P.SEGMENTS", "S2"}, {"OUT_P.SEGATTS", "SFLOW"}},
            kComposite, {"IN_F"}),
     "199*2 200 206*3 207*4",
     {{199, 0, "[op:20 var:OUT_P.POLSCALAR(\"LCB\") var:IN_F.POLSCALAR(\"LCB\")]", 2},
      {200, 0, "[op:20 var:OUT_P.POLSEG(\"S2\", \"SFLOW\") var:IN_F.POLSEG(\"S2\", \"SFLOW\")]", 2},
      {206, 1, "[op:1 var:IN_F.POLSCALAR(\"SMOM\")]", 1}}},
    {"polymer without sites, connected inlet, its zeroth moment matched",
     Stream(kPolymer, kComposite, {"IN_F"}),
     "199*3 200*4",
     {},
     {"IN_F.POLSCALAR(\"ZMOM\")"}},
    {"polymer without sites, connected inlet, distribution on",
     Stream(kDistribution, {{"Segments", {"S1"}}, {"POLY-ATT", {"ZMOM"}}}, {"IN_F"}),
     "199 205*5 206 208*5",
     {{205, 1, "[op:20 var:OUT_P.W(6) var:IN_F.W(6)]", 2}, {208, 4, "[op:1 var:IN_F.W(100)]", 1}}},
    {"polymer without sites, connected inlet, distribution on, the outlet holding two of the points",
     Stream({{"POLYMER_IN_STREAM", "Yes"}, {"DISTRIBUTION", "On"}, {"UPPER", "100"}, {"NPTSMWD", "5"}, {"OUT_P.RSET", "39,6"}},
            {{"Segments", {"S1"}}, {"POLY-ATT", {"ZMOM"}}}, {"IN_F"}),
     "199 205*2 206 208*5",
     {{205, 0, "[op:20 var:OUT_P.W(39) var:IN_F.W(39)]", 2}, {205, 1, "[op:20 var:OUT_P.W(6) var:IN_F.W(6)]", 2}}},
    {"polymer without sites or segments, free inlet",
     Stream(kPolymer, {{"POLY-ATT", {"ZMOM"}}}),
     "199 215 216 218 222",
     {{215, 0, "[op:20 var:MWSEG op:44 op:0]", 1}}},
    // ------------------------------------------------ polymer with sites
    {"polymer with sites, free inlet",
     Stream(kPolymer, kSites),
     "201*6 202*8 203 204*2 214 235*2 236 237 238 239 238 239 242 244*2 250 251 250 251 252*2 257 262*2",
     {{201, 4, "[op:20 var:OUT_P.POLSITE(2, \"SLCB\") var:IN_F.POLSITE(2, \"SLCB\")]", 2},
      {202, 5, "[op:20 var:OUT_P.POLSITESEG(\"S1\", 2, \"ASSFLOW\") var:IN_F.POLSITESEG(\"S1\", 2, \"ASSFLOW\")]", 2},
      {204, 1, "[op:20 var:OUT_P.CATSITE(2, \"CIONFLOW\") var:IN_F.CATSITE(2, \"CIONFLOW\")]", 2},
      {235, 0,
       "[op:20 var:SPFRAC(1) op:21 op:21 var:SDPN(1) var:SMWSEG(1) op:21 var:IN_F.POLSITE(1, \"SZMOM\") "
       "var:POLSCALES(\"SZMOM\")]",
       5},
      {236, 0,
       "[op:20 var:ZMOMC op:21 real:1000.0 op:21 op:44 var:IN_F.POLSITE(1, \"SZMOM\") "
       "var:IN_F.POLSITE(2, \"SZMOM\") op:0 var:POLSCALES(\"SZMOM\")]",
       4},
      {237, 0,
       "[op:20 var:SFLOWC(\"S1\") op:21 real:1000.0 op:21 op:44 var:IN_F.POLSITESEG(\"S1\", 1, \"SSFLOW\") "
       "var:IN_F.POLSITESEG(\"S1\", 2, \"SSFLOW\") op:0 var:POLSCALES(\"SSFLOW\")]",
       4},
      {238, 1,
       "[op:20 op:21 var:SSFRAC(\"S1\", 2) var:SPFRAC(2) op:21 op:21 var:IN_F.POLSITESEG(\"S1\", 2, \"SSFLOW\") "
       "var:POLSCALES(\"SSFLOW\") var:SMWSEG(2)]",
       5},
      {239, 1, "[op:20 var:SMWSEG(2) op:44 op:21 var:MWSEGS(\"S1\") var:SSFRAC(\"S1\", 2) op:0]", 3},
      {242, 0, "[op:1 var:SMOMC]", 1},
      {244, 0,
       "[op:20 op:22 op:21 var:SFLCB(1) var:SPFRAC(1) op:21 real:1000.0 op:21 var:POLSCALES(\"SLCB\") op:19 "
       "var:SMWSEG(1) var:EPS var:IN_F.POLSITE(1, \"SLCB\")]",
       6},
      {250, 0,
       "[op:20 var:IN_F.POLSITESEG(\"S1\", 1, \"ASSFLOW\") op:21 real:1000.0 op:21 op:21 var:ASSFRAC(\"S1\", 1) "
       "var:ASDPN(1) op:21 var:ASPFRAC(1) var:IN_F.POLSITE(1, \"SZMOM\")]",
       5},
      {251, 1,
       "[op:20 var:IN_F.POLSITESEG(\"S1\", 2, \"ASEFLOW\") op:21 real:1000000.0 op:21 op:21 "
       "var:ASEFRAC(\"S1\", 2) var:ASPFRAC(2) var:IN_F.POLSITE(2, \"SZMOM\")]",
       4},
      {252, 0,
       "[op:20 var:IN_F.POLSITE(1, \"ASSMOM\") op:21 op:21 var:ASDPN(1) var:ASPFRAC(1) op:21 "
       "var:IN_F.POLSITE(1, \"SZMOM\") var:ASDPW(1)]",
       5},
      {257, 0,
       "[op:20 var:IN_F.CATSCALAR(\"CDSFLOW\") op:22 op:21 var:CDSFRAC var:MAX_SITES var:POLSCALES(\"CDSFLOW\")]", 4},
      {262, 1, "[op:20 var:IN_F.CATSITE(2, \"CIONFLOW\") op:21 real:1000000000.0 var:CIONFLOW(2)]", 2}}},
    {"polymer with sites, free inlet, the other attributes",
     Stream(kPolymer, kSitesRest),
     "201*14 202*10 203 204*8 214 235*2 236 237 238 239 238 239 240 241*2 243*2 245*2 246*2 247 248 247 248 249*2 "
     "253 254 253 254 255*2 256 258*2 259*2 260*2 261*2",
     {{240, 0,
       "[op:20 var:SMOMC op:21 op:44 var:IN_F.POLSITE(1, \"SSMOM\") var:IN_F.POLSITE(2, \"SSMOM\") op:0 "
       "var:POLSCALES(\"SSMOM\")]",
       4},
      {241, 1,
       "[op:20 op:21 real:0.001 op:21 var:SDPW(2) var:SPFRAC(2) op:21 real:0.001 op:21 op:21 "
       "var:IN_F.POLSITE(2, \"SSMOM\") var:POLSCALES(\"SSMOM\") var:SMWSEG(2)]",
       5},
      {243, 0,
       "[op:20 op:22 op:21 op:21 var:SDPZ(1) var:IN_F.POLSITE(1, \"SSMOM\") var:POLSCALES(\"SSMOM\") "
       "var:POLSCALES(\"STMOM\") var:IN_F.POLSITE(1, \"STMOM\")]",
       5},
      {245, 0,
       "[op:20 op:22 op:21 var:SFSCB(1) var:SPFRAC(1) op:21 real:1000.0 op:21 var:POLSCALES(\"SSCB\") op:19 "
       "var:SMWSEG(1) var:EPS var:IN_F.POLSITE(1, \"SSCB\")]",
       6},
      {246, 0,
       "[op:20 op:22 op:21 var:SATFRAC(1) var:SPFRAC(1) op:21 var:POLSCALES(\"SATFLOW\") op:19 var:SMWSEG(1) "
       "var:EPS var:IN_F.POLSITE(1, \"SATFLOW\")]",
       6},
      {247, 0,
       "[op:20 var:IN_F.POLSITESEG(\"S1\", 1, \"LSSFLOW\") op:22 op:21 op:21 var:LSSFRAC(\"S1\", 1) var:LSDPN(1) "
       "op:21 op:21 var:LSPFRAC(1) var:IN_F.POLSITE(1, \"SZMOM\") var:POLSCALES(\"SZMOM\") "
       "var:POLSCALES(\"LSSFLOW\")]",
       7},
      {248, 0,
       "[op:20 var:IN_F.POLSITESEG(\"S1\", 1, \"LSEFLOW\") op:22 op:21 op:21 var:LSEFRAC(\"S1\", 1) "
       "var:LSPFRAC(1) op:21 var:IN_F.POLSITE(1, \"SZMOM\") var:POLSCALES(\"SZMOM\") var:POLSCALES(\"LSEFLOW\")]",
       6},
      {249, 0,
       "[op:20 var:IN_F.POLSITE(1, \"LSSMOM\") op:22 op:21 op:21 var:LSDPN(1) var:LSPFRAC(1) op:21 op:21 "
       "var:IN_F.POLSITE(1, \"SZMOM\") var:POLSCALES(\"SZMOM\") var:LSDPW(1) var:POLSCALES(\"LSSMOM\")]",
       7},
      {253, 1,
       "[op:20 var:IN_F.POLSITESEG(\"S1\", 2, \"DSSFLOW\") op:21 real:1000.0 op:21 op:21 var:DSSFRAC(\"S1\", 2) "
       "var:DSDPN(2) op:21 var:DSPFRAC(2) var:IN_F.POLSITE(2, \"SZMOM\")]",
       5},
      {254, 1,
       "[op:20 var:IN_F.POLSITESEG(\"S1\", 2, \"DSEFLOW\") op:21 real:1000000.0 op:21 op:21 "
       "var:DSEFRAC(\"S1\", 2) var:DSPFRAC(2) var:IN_F.POLSITE(2, \"SZMOM\")]",
       4},
      {255, 1,
       "[op:20 var:IN_F.POLSITE(2, \"DSSMOM\") op:21 op:21 var:DSDPN(2) var:DSPFRAC(2) op:21 "
       "var:IN_F.POLSITE(2, \"SZMOM\") var:DSDPW(2)]",
       5},
      {256, 0, kCatalystScalar, 4},
      {258, 1, kCatalystSite2, 4},
      {259, 0,
       "[op:20 var:IN_F.CATSITE(1, \"CISFLOW\") op:22 op:21 var:CISFRAC(1) var:MAX_SITES var:POLSCALES(\"CISFLOW\")]",
       4},
      {260, 0, "[op:20 var:IN_F.CATSITE(1, \"P0FLOW\") op:21 real:1000000000.0 var:P0FLOW(1)]", 2},
      {261, 1, "[op:20 var:IN_F.CATSITE(2, \"PT0FLOW\") op:21 real:1000000000.0 var:PT0FLOW(2)]", 2}}},
    {"polymer with sites, no segments, free inlet",
     Stream(kPolymer, {{"SITES", {"1"}}}),
     "235 236 239 242",
     {{239, 0, "[op:20 var:SMWSEG(1) op:44 op:0]", 1}}},
    {"polymer with sites, connected inlet: its attributes zero",
     Stream(kPolymer, kSites, {"IN_F"}),
     "201*6 202*8 203 204*2 209*6 210*8 211 212*2",
     {{209, 5, "[op:1 var:IN_F.POLSITE(2, \"ASSMOM\")]", 1},
      {210, 7, "[op:1 var:IN_F.POLSITESEG(\"S1\", 2, \"LSSFLOW\")]", 1},
      {211, 0, "[op:1 var:IN_F.CATSCALAR(\"CDSFLOW\")]", 1},
      {212, 1, "[op:1 var:IN_F.CATSITE(2, \"CIONFLOW\")]", 1}}},
    {"polymer with sites, connected inlet, no site common to both ports",
     Stream({{"POLYMER_IN_STREAM", "Yes"}, {"OUT_P.SITES", ""}}, kSites, {"IN_F"}),
     "203 209*6 210*8 211 212*2",
     {}},
    {"polymer with sites, connected inlet, the outlet carrying less",
     Stream({{"POLYMER_IN_STREAM", "Yes"},
             {"OUT_P.SITES", "2"},
             {"OUT_P.SITEATTS", "SLCB"},
             {"OUT_P.SITESEGATTS", "ASSFLOW"},
             {"OUT_P.CATSITEATTS", ""}},
            kSites, {"IN_F"}),
     "201 202 203 209*6 210*8 211 212*2",
     {{201, 0, "[op:20 var:OUT_P.POLSITE(2, \"SLCB\") var:IN_F.POLSITE(2, \"SLCB\")]", 2},
      {202, 0, "[op:20 var:OUT_P.POLSITESEG(\"S1\", 2, \"ASSFLOW\") var:IN_F.POLSITESEG(\"S1\", 2, \"ASSFLOW\")]", 2}}},
    {"polymer with sites, connected inlet, site 1's zeroth moment matched",
     Stream(kPolymer, kSites, {"IN_F"}),
     "201*6 202*8 203 204*2",
     {},
     {"IN_F.POLSITE(1, \"SZMOM\")"}},
    {"polymer with sites, connected inlet, site 2's zeroth moment matched",
     Stream(kPolymer, kSites, {"IN_F"}),
     "201*6 202*8 203 204*2 209*6 210*8 211 212*2",
     {},
     {"IN_F.POLSITE(2, \"SZMOM\")"}},
    {"polymer with sites, connected inlet, distribution on",
     Stream(kDistribution, {{"SITES", {"1"}}, {"POLY-ATT", {"SZMOM"}}}, {"IN_F"}),
     "201 205*5 209 213*5",
     {{213, 0, "[op:1 var:IN_F.W(2)]", 1}}},
};

// Has no state of its own; each test body reads its Case through GetParam.
class AttributeStatements : public testing::TestWithParam<Case> {};

TEST_P(AttributeStatements, ForTheStreamAndItsInlet) {
  const Case& c = GetParam();
  // Constructing Polymer sets the stream up from the Given. When ok is false, the collected errors
  // are printed and the case stops.
  Polymer run(c.given);
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // The matches are made before Passes, so the recorded statements reflect them. A path that Match
  // rejects stops the case and prints that path.
  for (const std::string& path : c.matched) ASSERT_TRUE(run.session.Match(path)) << path;
  const streamtest::PassStatus status = run.Passes();
  // Only the sign of status.counting is checked; the statements themselves are read through
  // run.Equations.
  ASSERT_GE(status.counting, 0);
  // Both ends are included, since 179 and 262 both appear in expected runs.
  const std::vector<Recorded> equations = run.Equations(179, 262);
  EXPECT_EQ(Runs(equations), c.statements);
  // Per statement, pointers are kept in recording order, so nth agrees with the run string. The
  // pointers stay valid while equations is alive.
  std::map<int, std::vector<const Recorded*>> byNumber;
  for (const Recorded& e : equations) {
    EXPECT_EQ(e.group, kAttributeGroup) << e.name;
    // Statement 214 is the only one whose call id is checked.
    if (e.number == 214) {
      EXPECT_EQ(e.callId, kMolWeightsCallId);
    }
    byNumber[e.number].push_back(&e);
  }
  for (const Instance& i : c.instances) {
    SCOPED_TRACE("EQ_Eqn" + std::to_string(i.number) + " #" + std::to_string(i.nth));
    // operator[] inserts an empty vector for a statement that was never recorded, so such an
    // Instance fails at ASSERT_LT instead of reading past the end.
    const std::vector<const Recorded*>& of = byNumber[i.number];
    ASSERT_LT(static_cast<size_t>(i.nth), of.size());
    EXPECT_EQ(of[static_cast<size_t>(i.nth)]->Tokens(), i.tokens);
    EXPECT_EQ(of[static_cast<size_t>(i.nth)]->nonZeros, i.nonZeros);
  }
}

// Both passes agree with each other and with the incidence they wrote, and
// the residuals' derivatives with respect to the solver's unknowns with
// their differences at the start values. (The attribute scales are
// parameters, many far below the difference step: they are left out.)
TEST_P(AttributeStatements, PassesAndDerivativesAgree) {
  const Case& c = GetParam();
  Polymer run(c.given);
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  for (const std::string& path : c.matched) ASSERT_TRUE(run.session.Match(path)) << path;
  // Redrive drives the stream again with the matches in place. A failure prints the errors and
  // stops the case.
  ASSERT_TRUE(run.Redrive()) << testing::PrintToString(run.errors());
  EXPECT_EQ(host::PassProblems(run.session), Names{});
  Names problems;
  // JacobianRows reads the whole session and can append to problems. Those entries are joined with
  // the derivative ones, so one comparison reports both.
  std::vector<host::JacobianRow> rows = host::JacobianRows(run.session, problems);
  std::vector<EQ_VarParam*> unknowns;
  for (host::JacobianRow& row : rows) {
    // Entries that are not solver variables, such as the attribute scales, are dropped.
    // DerivativeProblems then neither perturbs them nor compares their derivatives.
    std::erase_if(row.entries, [](const auto& entry) { return !entry.first->IsSolverVariable(); });
    // unknowns gathers the remaining entries of every row in row order. A variable that appears in
    // several rows is added once per row.
    for (const auto& entry : row.entries) unknowns.push_back(entry.first);
  }
  // The rows come from the whole session, so they must exist even for cases that emit no attribute
  // statement, such as "catalyst without sites".
  EXPECT_FALSE(rows.empty());
  const Names more = host::DerivativeProblems(rows, unknowns);
  problems.insert(problems.end(), more.begin(), more.end());
  EXPECT_EQ(problems, Names{});
}

// Every entry of kCases runs through both tests above.
INSTANTIATE_TEST_SUITE_P(PolymerStream, AttributeStatements, testing::ValuesIn(kCases));

// Without segments the segment molar weights are an empty output: the call
// stands in both passes, in the attribute group, and gives no equation.
TEST(PolymerStreamAttributes, TheMolarWeightCallOfAStreamWithoutSegmentsHasNoOutput) {
  // Two setups without segments: one site and no attributes, or a scalar polymer attribute and no
  // sites.
  for (const Options& options : {Options{{"SITES", {"1"}}}, Options{{"POLY-ATT", {"ZMOM"}}}}) {
    Polymer run(Stream(kPolymer, options));
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    // The status is ignored; only the recorder's procedure call records are read.
    run.Passes();
    std::vector<std::string> silent;
    for (const zrk::ProcedureCallRecord& c : run.session.recorder().procedureCalls) {
      // Records of other containers are skipped. Of this stream's records, only those with no call
      // object are kept.
      if (c.container != run.stream || c.call != nullptr) continue;
      // described must be set before its callId, entry and label are read.
      ASSERT_NE(c.described, nullptr);
      EXPECT_EQ(c.group - run.stream->m_groupBase, kAttributeGroup);
      EXPECT_EQ(c.described->callId, kMolWeightsCallId);
      // The entry name is compared verbatim.
      EXPECT_EQ(c.described->entry, "SU55IF_gpizsp");
      silent.push_back(c.described->label);
    }
    // Exactly one such record per setup, labelled as statement 214. This is why "polymer with
    // sites, no segments" and "polymer without sites or segments" show no 214 in their runs.
    EXPECT_EQ(silent, Names{"EQ_Eqn214"});
  }
}

}  // namespace
