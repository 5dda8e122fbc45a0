// The polymer stream driven in every configuration that changes which
// equations it writes or how, over no, one and three components, segments
// and, where it has sites, two sites: every procedure call it makes itself,
// argument by argument (inputs -> outputs, grammar at the top of
// tests/support/call_arguments.h), and every equation it writes itself,
// token by token, as the table of tests/streams/polymerstream_equation_rows.h
// writes it; one drive a configuration and count. The calls and equations
// of the blocks the stream holds are pinned with those blocks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/report.h"
#include "tests/streams/polymerstream_equation_rows.h"
#include "tests/streams/polymerstream_fixture.h"
#include "tests/streams/stream_drives.h"

namespace {

using flashtest::CallNames;
using flashtest::CallRow;
using streamtest::Basis;
using streamtest::First;
using streamtest::Given;
using streamtest::kAssays;
using streamtest::GivenText;
using streamtest::Lists;
using streamtest::Names;
using streamtest::RowSets;
using streamtest::Values;

// Each row pairs a call key with the argument text expected for it. ExpectTheArgumentsOfEveryCall
// adds the key of each row a report meets to the test's `calls` set, and the test ends by
// requiring NotMet over these rows to come back empty. The two tear pressure rows differ only in
// direction: one copies IN_F.P to OUT_P.P, the other OUT_P.P to IN_F.P.
const std::vector<CallRow> kPolymerStreamCalls = {
    // The tear, as the material stream's.
    {91423776, "IN_F.AV -> OUT_P.AV"},
    {91424264, "IN_F.F -> OUT_P.F"},
    {91424752, "IN_F.T -> OUT_P.T"},
    {91425192, "IN_F.Z[IN_F.ComponentList] -> OUT_P.Z[OUT_P.ComponentList]"},
    {91425728, "IN_F.H -> OUT_P.H"},
    {91426232, "IN_F.V -> OUT_P.V"},
    {91426872, "IN_F.P -> OUT_P.P"},
    {91427488, "OUT_P.P -> IN_F.P"},
    // Molecular weights of the components, the stream and the segments: of
    // a free inlet (214) and for the derived attributes (263).
    {91433944, "-> MWC[c]"},
    {91434456, "ZN[c] -> MW"},
    {91772352, "-> MWSEGS[s]"},
    {91816536, "-> MWSEGS[s]"},
};

// The attribute catalogues as the flowsheet's defaults give them.
const Names kAttSet = {"FRAGFLOW", "HTHFLOW", "LCB", "LSMOM", "SCB", "SMOM", "TMOM", "ZMOM"};
// Selected filters a case's polymer attributes through this catalogue into SEGATTS, the attributes
// the rows index by segment through POLSEG(s, a).
const Names kSegAttSet = {"CIS-FLOW", "LEFLOW", "LSFLOW", "SFLOW", "TDBFLOW", "TRANSFLO", "XFLOW"};
// Filtered into SITEATTS, the attributes the rows index by site through POLSITE(k, a).
const Names kSiteAttSet = {"ASSMOM", "ASTMOM", "DSSMOM", "DSTMOM", "LSSMOM", "LSTMOM",
                           "SATFLOW", "SLCB", "SSCB",    "SSMOM",  "STMOM",  "SZMOM"};
// Filtered into SITESEGATTS, indexed by segment and site through POLSITESEG(s, k, a).
const Names kSiteSegAttSet = {"ASEFLOW", "ASSFLOW", "DSEFLOW", "DSSFLOW", "LSEFLOW", "LSSFLOW", "SSFLOW"};
// Filtered from a case's catalyst attributes into CATATTS, the catalyst scalars read through
// CATSCALAR(a).
const Names kCatAttSet = {"CDSFLOW", "CPSFLOW"};
// Filtered into CATSITEATTS, read per site through CATSITE(k, a).
const Names kCatSiteAttSet = {"CIONFLOW", "CISFLOW", "CVSFLOW", "P0FLOW", "PT0FLOW"};

// The attributes a case's list selects ("POLY-ATT" and "CATA-ATT").
// Every composite attribute, in an order of their own:
const Names kComposite = {"ZMOM",   "SFLOW",  "SMOM",     "TMOM",     "LCB",     "SCB",   "FRAGFLOW", "HTHFLOW",
                          "LSMOM",  "LSFLOW", "LEFLOW",   "CIS-FLOW", "TRANSFLO", "TDBFLOW", "XFLOW"};
// Some of them: no second moment, a live segment flow without its end flow.
const Names kSomeComposite = {"ZMOM", "SFLOW", "LCB", "LSFLOW", "FRAGFLOW", "CIS-FLOW"};
// Every per-site attribute and every catalyst attribute.
const Names kSite = {"SZMOM",   "SSFLOW",  "SSMOM",   "STMOM",   "SLCB",    "SSCB",    "SATFLOW",
                     "LSSFLOW", "LSEFLOW", "LSSMOM",  "ASSFLOW", "ASEFLOW", "ASSMOM",  "DSSFLOW",
                     "DSEFLOW", "DSSMOM"};
// Exactly the names of kCatAttSet and kCatSiteAttSet together, so a case given it fills both
// CATATTS and CATSITEATTS completely.
const Names kCatalyst = {"CPSFLOW", "CDSFLOW", "CVSFLOW", "CISFLOW", "P0FLOW", "PT0FLOW", "CIONFLOW"};
// Some of them: no second moment, an aggregate pair without its moment, a
// live segment flow without its end flow; a dead-site and a counter-ion
// attribute.
const Names kSomeSite = {"SZMOM", "SSFLOW", "SLCB", "ASSFLOW", "ASEFLOW", "LSSFLOW"};
// Selected puts CDSFLOW into CATATTS and CIONFLOW into CATSITEATTS, one in each catalyst set.
const Names kSomeCatalyst = {"CDSFLOW", "CIONFLOW"};

// One configuration of the polymer stream: what it is given (with n
// components it has n segments, polymer the last component, catalyst the
// first), the calls it makes, by statement, in order, and the statements of
// the equations it writes, in order (tests/streams/stream_equation_rows.h).
struct PolymerCase {
  // Label for SCOPED_TRACE and the key looked up in kCallConfigurations, so it must match that
  // set's strings character for character.
  const char* what;
  // Handed to the stream as its assignments; PolymerSets reads the same values back through
  // GivenText to derive the sets the rows loop over.
  Values sets;
  // Only "IN_F" is looked for. Its presence makes PolymerSets choose no phase block and leave
  // FEEDINDEX and FEEDINDEX1 empty.
  Names connects;
  // A positive count becomes the SITES option and the set SITES = "1" to "sites"; zero gives
  // neither.
  int sites;
  // Statement numbers of the stream's own calls, in the order expected; every drive's call labels
  // are compared with them.
  std::vector<int> calls;
  // Space-separated statement numbers and ranges of the expected equations; a parenthesised run is
  // statements one loop holds, as the table's rows continued with "&" show.
  std::string equations;
  // Passed as the POLY-ATT option only when not empty, and split by Selected into ATTS, SEGATTS,
  // SITEATTS and SITESEGATTS.
  Names polymerAttributes = {};
  // Passed as CATA-ATT when not empty and split into CATATTS and CATSITEATTS.
  Names catalystAttributes = {};
  // Fixing FR and FMR on a connected inlet swaps rows 171 and 173 for 170 and 172.
  Names fixed = {};    // variables the user fixes
  // Matching IN_F.SLIP swaps 175 for 174; matching a moment drops the zero rows of the unmatched
  // attributes, 206 and 207 without sites or 209 to 212 with them.
  Names matched = {};  // variables the host matches
};

// `a` is taken by value and moved into streamtest::Plus, which joins `b`'s assignments onto it;
// the cases use this to lay a few extra assignments over a base such as kNoPolymer.
Values With(Values a, const Values& b) { return streamtest::Plus(std::move(a), b); }

// The base with neither polymer nor catalyst: cases built on it write no statement from 176 on.
const Values kNoPolymer = {{"POLYMER_IN_STREAM", "No"}, {"CATALYST_IN_STREAM", "No"}};
// A polymer without derived attributes: a free inlet writes the plain attribute rows, a connected
// one only the pass-through and zero rows 199 to 204, 206 and 207.
const Values kPolymer = {{"POLYMER_IN_STREAM", "Yes"}};
// DERIVEDATTRIBUTES adds the polymer's mass rate and composite moments from 319 and, for a
// connected inlet, the derivations from 264 together with call statement 263.
const Values kDerived = {{"POLYMER_IN_STREAM", "Yes"}, {"DERIVEDATTRIBUTES", "Yes"}};
// A catalyst without polymer writes 179 onward only when the case has sites; with none it writes
// just kFeed.
const Values kCatalystAlone = {{"POLYMER_IN_STREAM", "No"}, {"CATALYST_IN_STREAM", "Yes"}};
// Five sample points up to a thousand: 3, 15, 63, 251 and 1000.
const Values kDistribution = {{"POLYMER_IN_STREAM", "Yes"}, {"DISTRIBUTION", "On"}, {"UPPER", "1000"},
                              {"NPTSMWD", "5"}};

// Stretches many configurations share: the outlet and the stream's state;
// the specified-flow block of a default free inlet; the connected inlet's
// block; the attributes a free polymer without sites or attributes writes.
const std::string kOut = "70-76 94-98 101 ";
// The default free inlet: the PFLASH2 ties 23 to 35 of the default Vapor-Liquid phases, the outlet
// and state, the mole-basis flow row 102, the two-phase density 111 and the mole-flow composition
// rows. Most flow and composition cases swap single statements of it.
const std::string kFeed = "23-35 70-76 94-98 101 102 111 113-115 118 120 123 137 160 163 ";
// A connected inlet replaces the specified-flow statements 102 to 163 with these component and
// mass flows, the free FR and FMR rows 171 and 173 and the SLIP row 175.
const std::string kConnected = "70-76 94-98 101 164-169 171 173 175 ";
// The pass-through 199 to 204, the free-inlet attributes 215 to 219 and the stand-alone SMOMC 222,
// which gives way to 220 and 221 when SMOM is selected. Each shared string ends in a space so more
// statements can follow.
const std::string kPlainPolymer = "199-204 215-219 222 ";

// Statements 99 and 100 hold the calls for the components' and the stream's molecular weights,
// made in every configuration.
const std::vector<int> kWeights = {99, 100};
// Adds 214, the segment weights call of a free polymer inlet.
const std::vector<int> kFreePolymer = {99, 100, 214};
// Adds 263, the segment weights call for a connected inlet's derived attributes.
const std::vector<int> kDerivedPolymer = {99, 100, 263};

// Each case is driven at 0, 1 and 3 components, so one equation string and one call list must hold
// for all three counts.
const std::vector<PolymerCase> kPolymerCases = {
    // ------------------------------------------------ the outlet from the inlet
    {"Normal", kNoPolymer, {}, 0, kWeights, kFeed},
    // A cut stream's total is computed: not given.
    {"Cut", With(kNoPolymer, {{"PASSTHROUGH", "Cut"}}), {}, 0, kWeights,
     "23-35 85-98 101 103 111 113-115 118 120 123 137 160 163"},
    {"Tear_ForwardP",
     With(kNoPolymer, {{"PASSTHROUGH", "Tear_ForwardP"}}),
     {},
     0,
     {77, 78, 79, 80, 81, 82, 83, 99, 100},
     "23-35 94-98 101 102 111 113-115 118 120 123 137 160 163"},
    {"Tear_ReverseP",
     With(kNoPolymer, {{"PASSTHROUGH", "Tear_ReverseP"}}),
     {},
     0,
     {77, 78, 79, 80, 81, 82, 84, 99, 100},
     "23-35 94-98 101 102 111 113-115 118 120 123 137 160 163"},
    // ------------------------------------------------ valid phases, a polymer
    {"Vapor-Only, polymer", With(kPolymer, {{"VALIDPHASES", "Vapor-Only"}}), {}, 0, kFreePolymer,
     "1-5 " + kOut + "102 113-115 118 120 123 137 163 " + kPlainPolymer + "405-407"},
    {"Liquid-Only, polymer", With(kPolymer, {{"VALIDPHASES", "Liquid-Only"}}), {}, 0, kFreePolymer,
     "6-10 " + kOut + "102 113-115 118 120 123 137 163 " + kPlainPolymer + "408-410"},
    {"Liquid-FreeWater, polymer", With(kPolymer, {{"VALIDPHASES", "Liquid-FreeWater"}}), {}, 0, kFreePolymer,
     "11-22 " + kOut + "102 110 113-115 118 120 123 137 163 " + kPlainPolymer + "411-413"},
    {"Vapor-Liquid, polymer", kPolymer, {}, 0, kFreePolymer, kFeed + kPlainPolymer + "414-416"},
    {"Vapor-Liquid-FreeWater, polymer", With(kPolymer, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}), {}, 0,
     kFreePolymer, "36-52 " + kOut + "102 112-115 118 120 123 137 160 163 " + kPlainPolymer + "417-419"},
    {"Vapor-Liquid-Liquid, polymer", With(kPolymer, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}), {}, 0, kFreePolymer,
     "53-69 " + kOut + "102 112-115 118 120 123 137 160 163 " + kPlainPolymer + "420-422"},
    {"Solid-Only, polymer", With(kPolymer, {{"VALIDPHASES", "Solid-Only"}}), {}, 0, kFreePolymer,
     kOut + "102 113-115 118 120 123 137 163 " + kPlainPolymer},
    // ------------------------------------------------ flow bases
    {"the user's FR freed", With(kNoPolymer, {{"FR.SPEC", "1"}}), {}, 0, kWeights,
     "23-35 " + kOut + "103 111 113-115 118 120 123 137 160 163"},
    {"pressure driven", With(kNoPolymer, {{"GLOBALPDRIVEN", "true"}}), {}, 0, kWeights,
     "23-35 " + kOut + "103 111 113-115 118 120 123 137 160 163"},
    {"mass basis", With(kNoPolymer, {{"FLOWBASIS", "Mass"}}), {}, 0, kWeights,
     "23-35 " + kOut + "104 111 113-115 118 120 123 137 160 163"},
    {"mass basis, the user's FMR freed", With(kNoPolymer, {{"FLOWBASIS", "Mass"}, {"FMR.SPEC", "1"}}), {}, 0,
     kWeights, "23-35 " + kOut + "105 111 113-115 118 120 123 137 160 163"},
    {"volume basis", With(kNoPolymer, {{"FLOWBASIS", "Volume"}}), {}, 0, kWeights,
     "23-35 " + kOut + "106 111 113-115 117 118 120 123 137 160 163"},
    {"volume basis, the user's FVR freed", With(kNoPolymer, {{"FLOWBASIS", "Volume"}, {"FVR.SPEC", "1"}}), {}, 0,
     kWeights, "23-35 " + kOut + "107 111 113-115 117 118 120 123 137 160 163"},
    {"std. volume basis", With(kNoPolymer, {{"FLOWBASIS", "StdVol"}}), {}, 0, kWeights,
     "23-35 " + kOut + "108 111 113-116 118-120 123 125 137 160 163"},
    {"std. volume basis, the user's FVLSTDR freed", With(kNoPolymer, {{"FLOWBASIS", "StdVol"}, {"FVLSTDR.SPEC", "1"}}),
     {}, 0, kWeights, "23-35 " + kOut + "109 111 113-116 118-120 123 125 137 160 163"},
    // ------------------------------------------------ composition bases
    {"mole fractions", Basis("Mole-Frac"), {}, 0, kWeights,
     "23-35 " + kOut + "102 111 113-115 118 121 123 128 160 163"},
    {"mole fractions, assays", With(Basis("Mole-Frac"), kAssays), {}, 0, kWeights,
     "23-35 " + kOut + "102 111 113-115 118 121 123 126 127 160 163"},
    {"mass fractions", Basis("Mass-Frac"), {}, 0, kWeights,
     "23-35 " + kOut + "102 111 113-115 118 121 123 131 160 163"},
    {"mass fractions, assays, not normalised", With(Basis("Mass-Frac", false), kAssays), {}, 0, kWeights,
     "23-35 " + kOut + "102 111 113-115 118 121 123 129 130 160 163"},
    {"std. volume fractions", Basis("StdVol-Frac"), {}, 0, kWeights,
     "23-35 " + kOut + "102 111 113-116 118 119 121 123 125 134 160 163"},
    {"std. volume fractions, assays", With(Basis("StdVol-Frac"), kAssays), {}, 0, kWeights,
     "23-35 " + kOut + "102 111 113-116 118 119 121 123 125 132 133 158-160 163"},
    {"mole flows, assays", With(Basis("Mole-Flow"), kAssays), {}, 0, kWeights,
     "23-35 " + kOut + "102 111 113-115 118 121 123 135 136 160 163"},
    {"mole flows, not normalised", Basis("Mole-Flow", false), {}, 0, kWeights,
     "23-35 " + kOut + "103 111 113-115 118 120 123 140 141 160 163"},
    {"mole flows, assays, not normalised", With(Basis("Mole-Flow", false), kAssays), {}, 0, kWeights,
     "23-35 " + kOut + "103 111 113-115 118 121 123 138 139 141 160 163"},
    {"mass flows", Basis("Mass-Flow"), {}, 0, kWeights,
     "23-35 " + kOut + "102 111 113-115 118 121 122 144 160 163"},
    {"mass flows, assays", With(Basis("Mass-Flow"), kAssays), {}, 0, kWeights,
     "23-35 " + kOut + "102 111 113-115 118 121 123 142 143 160 163"},
    {"mass flows, not normalised", Basis("Mass-Flow", false), {}, 0, kWeights,
     "23-35 " + kOut + "103 111 113-115 118 121 122 147 148 160 163"},
    {"mass flows, assays, not normalised", With(Basis("Mass-Flow", false), kAssays), {}, 0, kWeights,
     "23-35 " + kOut + "103 111 113-115 118 121 123 145 146 148 160 163"},
    {"std. volume flows", Basis("StdVol-Flow"), {}, 0, kWeights,
     "23-35 " + kOut + "102 111 113-116 118 119 121 123 124 151 160 163"},
    {"std. volume flows, assays", With(Basis("StdVol-Flow"), kAssays), {}, 0, kWeights,
     "23-35 " + kOut + "102 111 113-116 118 119 121 123 125 149 150 158-160 163"},
    {"std. volume flows, not normalised", Basis("StdVol-Flow", false), {}, 0, kWeights,
     "23-35 " + kOut + "103 111 113-116 118 119 121 123 124 154 155 160 163"},
    {"std. volume flows, assays, not normalised", With(Basis("StdVol-Flow", false), kAssays), {}, 0, kWeights,
     "23-35 " + kOut + "103 111 113-116 118 119 121 123 125 152 153 155 158-160 163"},
    {"mole concentrations", Basis("Mole-Conc"), {}, 0, kWeights,
     "23-35 " + kOut + "102 111 113-115 117 118 121 123 156 160 163"},
    {"mass concentrations, assays", With(Basis("Mass-Conc", false), kAssays), {}, 0, kWeights,
     "23-35 " + kOut + "102 111 113-115 117 118 121 123 157 160 163"},
    // ------------------------------------------------ a connected inlet
    {"connected inlet", kNoPolymer, {"IN_F"}, 0, kWeights, kConnected},
    {"connected inlet, the user's FR and FMR", kNoPolymer, {"IN_F"}, 0, kWeights,
     kOut + "164-170 172 175", {}, {}, {"FR", "FMR"}},
    {"connected inlet, its SLIP matched", kNoPolymer, {"IN_F"}, 0, kWeights, kOut + "164-169 171 173 174", {}, {}, {},
     {"IN_F.SLIP"}},
    // A cut stream keeps its own block; its specified components are a
    // free inlet's only: FEEDINDEX is empty.
    {"connected and cut", With(kNoPolymer, {{"PASSTHROUGH", "Cut"}}), {"IN_F"}, 0, kWeights,
     "85-98 101 103 111 113-115 118 120 123 137 160 162"},
    {"connected and cut, its SLIP matched", With(kNoPolymer, {{"PASSTHROUGH", "Cut"}}), {"IN_F"}, 0, kWeights,
     "85-98 101 103 111 113-115 118 120 123 137 160 161", {}, {}, {}, {"IN_F.SLIP"}},
    // ------------------------------------------------ the distribution
    {"distribution", kDistribution, {}, 0, kFreePolymer, kFeed + "177 199-205 215-219 222 414-416"},
    {"distribution, two sites", kDistribution, {}, 2, kFreePolymer,
     kFeed + "178 199-205 235-237 (238 239) 242 414-416"},
    {"distribution in chain lengths, two sites", With(kDistribution, {{"DISTTYPE", "cld"}}), {}, 2, kFreePolymer,
     kFeed + "176 199-205 235-237 (238 239) 242 414-416"},
    {"distribution, connected inlet", kDistribution, {"IN_F"}, 0, kWeights, kConnected + "177 199-208"},
    {"distribution, connected inlet, two sites", kDistribution, {"IN_F"}, 2, kWeights,
     kConnected + "178 199-205 209-213"},
    // ------------------------------------------------ a polymer's attributes
    {"polymer, free inlet", kDerived, {}, 0, kFreePolymer, kFeed + "199-204 215-219 222 319-323 414-416"},
    {"polymer on two sites, free inlet", kDerived, {}, 2, kFreePolymer,
     kFeed + "199-204 235-237 (238 239) 242 319 340-351 414-416"},
    {"polymer, connected inlet, derived attributes", kDerived, {"IN_F"}, 0, kDerivedPolymer,
     kConnected + "199-204 206 207 264-266 319-323"},
    {"polymer on two sites, connected inlet, derived attributes", kDerived, {"IN_F"}, 2, kDerivedPolymer,
     kConnected + "199-204 209-212 (283-285 306) 319 340-351"},
    {"polymer, connected inlet, no derived attributes", kPolymer, {"IN_F"}, 0, kWeights, kConnected + "199-204 206 207"},
    {"polymer, every attribute, derived", kDerived, {}, 0, kFreePolymer,
     kFeed + "199-204 215-221 223-234 319-339 414-416", kComposite},
    {"polymer, some attributes, derived", kDerived, {}, 0, kFreePolymer,
     kFeed + "199-204 215-219 222 224 226 228 319-323 329 414-416", kSomeComposite},
    {"polymer on two sites, every attribute, derived", kDerived, {}, 2, kFreePolymer,
     kFeed +
         "199-204 235-237 (238 239) 240 241 243-246 (247 248) 249 (250 251) 252 (253 254) 255-262 319 340-379 "
         "(380-382) 383-388 (389-391) 392-397 (398-400) 401-404 414-416",
     kSite, kCatalyst},
    {"polymer on two sites, some attributes, derived", kDerived, {}, 2, kFreePolymer,
     kFeed + "199-204 235-237 (238 239) 242 244 (250 251) 257 262 319 340-351 364-366 386-388 (389-391) 402 414-416",
     kSomeSite, kSomeCatalyst},
    {"polymer, connected inlet, every attribute, derived", kDerived, {"IN_F"}, 0, kDerivedPolymer,
     kConnected + "199-204 206 207 264-282 319-339", kComposite},
    {"polymer, connected inlet, some attributes, derived", kDerived, {"IN_F"}, 0, kDerivedPolymer,
     kConnected + "199-204 206 207 264-266 269 276 278 319-323 329", kSomeComposite},
    {"polymer, connected inlet, its zeroth moment matched, derived", kDerived, {"IN_F"}, 0, kDerivedPolymer,
     kConnected + "199-204 264-266 269 276 278 319-323 329", kSomeComposite, {}, {}, {"IN_F.POLSCALAR(\"ZMOM\")"}},
    {"polymer, connected inlet, every attribute, no derived attributes", kPolymer, {"IN_F"}, 0, kWeights,
     kConnected + "199-204 206 207", kComposite},
    {"polymer on two sites, connected inlet, every attribute, derived", kDerived, {"IN_F"}, 2, kDerivedPolymer,
     kConnected +
         "199-204 209-212 (283-306) (307-310) 311-319 340-379 (380-382) 383-388 (389-391) 392-397 (398-400) 401-404",
     kSite, kCatalyst},
    {"polymer on two sites, connected inlet, some attributes, derived", kDerived, {"IN_F"}, 2, kDerivedPolymer,
     kConnected + "199-204 209-212 (283-285 288 296-299 306) 316 319 340-351 364-366 386-388 (389-391) 402",
     kSomeSite, kSomeCatalyst},
    {"polymer on two sites, connected inlet, site 1's zeroth moment matched, derived", kDerived, {"IN_F"}, 2,
     kDerivedPolymer,
     kConnected + "199-204 (283-285 288 296-299 306) 316 319 340-351 364-366 386-388 (389-391) 402", kSomeSite,
     kSomeCatalyst, {}, {"IN_F.POLSITE(1, \"SZMOM\")"}},
    {"polymer, connected inlet, derived attributes, Tear_ReverseP",
     With(kDerived, {{"PASSTHROUGH", "Tear_ReverseP"}}),
     {"IN_F"},
     0,
     {77, 78, 79, 80, 81, 82, 84, 99, 100, 263},
     "94-98 101 164-169 171 173 175 199-204 206 207 264-266 319-323"},
    // ------------------------------------------------ a catalyst without polymer
    {"catalyst, free inlet", kCatalystAlone, {}, 2, kWeights, kFeed + "179 180 183-189", {}, kCatalyst},
    {"catalyst, free inlet, derived", With(kCatalystAlone, {{"DERIVEDATTRIBUTES", "Yes"}}), {}, 2, kWeights,
     kFeed + "179 180 183-189 194-198", {}, kCatalyst},
    {"catalyst, free inlet, some attributes, derived", With(kCatalystAlone, {{"DERIVEDATTRIBUTES", "Yes"}}), {}, 2,
     kWeights, kFeed + "179 180 184 189 194 196", {}, kSomeCatalyst},
    {"catalyst, connected inlet, derived", With(kCatalystAlone, {{"DERIVEDATTRIBUTES", "Yes"}}), {"IN_F"}, 2,
     kWeights, kConnected + "179-182 190-198", {}, kCatalyst},
    {"catalyst without sites", With(kCatalystAlone, {{"DERIVEDATTRIBUTES", "Yes"}}), {}, 0, kWeights, kFeed, {},
     kCatalyst},
    // ------------------------------------------------ the sensor
    {"sensor, polymer, free inlet", With(kPolymer, {{"SENSORACTIVE", "Yes"}}), {}, 0, kFreePolymer,
     kFeed + kPlainPolymer + "414-416 423-425"},
    {"sensor, polymer, connected inlet", With(kPolymer, {{"SENSORACTIVE", "Yes"}}), {"IN_F"}, 0, kWeights,
     kConnected + "199-204 206 207 423-427 429", {"ZMOM", "SFLOW"}},
    {"sensor, polymer, connected inlet, its second moment", With(kPolymer, {{"SENSORACTIVE", "Yes"}}), {"IN_F"}, 0,
     kWeights, kConnected + "199-204 206 207 423-428", {"ZMOM", "SFLOW", "SMOM"}},
    {"sensor, polymer on two sites, connected inlet", With(kPolymer, {{"SENSORACTIVE", "Yes"}}), {"IN_F"}, 2,
     kWeights, kConnected + "199-204 209-212 423-425 430 431 433", {"SZMOM", "SSFLOW"}},
    {"sensor, polymer on two sites, connected inlet, their second moments", With(kPolymer, {{"SENSORACTIVE", "Yes"}}),
     {"IN_F"}, 2, kWeights, kConnected + "199-204 209-212 423-425 430-432", {"SZMOM", "SSFLOW", "SSMOM"}},
    {"sensor, no polymer, connected inlet", With(kNoPolymer, {{"SENSORACTIVE", "Yes"}}), {"IN_F"}, 0, kWeights,
     kConnected},
};

// What `selected` holds of `catalogue`, in the order of `selected`.
Names Selected(const Names& selected, const Names& catalogue) {
  Names out;
  // Keeps the order of `selected` and any repeats in it, and drops names the catalogue lacks:
  // kSomeComposite against kAttSet gives ZMOM, LCB, FRAGFLOW.
  for (const std::string& a : selected)
    if (std::find(catalogue.begin(), catalogue.end(), a) != catalogue.end()) out.push_back(a);
  return out;
}

// The sets the rows name, for a case with n components: the stream's and
// the ports' lists as Lists gives them, each block's the stream's; the feed
// and phase sets as the assignments leave them (FEEDINDEX the feed names or
// the stream's list for a free inlet, else none; FEEDINDEX1 the list where a
// standard-volume or concentration basis needs it; the phase sets by
// VALIDPHASES for a free inlet); the polymer's sets from the list's
// options, handed to both ports by a polymer, their catalyst's sets by a
// catalyst with sites; the distribution's points.
RowSets PolymerSets(const PolymerCase& c, const Lists& lists, const Names& segments) {
  // Every set name the table's loops use must be given here, empty where the case has none.
  RowSets sets;
  const Names& list = lists.stream;
  sets.Text("ComponentList", list);
  sets.Text("IN_F.ComponentList", lists.inlet);
  sets.Text("OUT_P.ComponentList", lists.outlet);
  // Yields the case's assignment, or `otherwise` when it is missing or empty, so absent keys take
  // the stream's defaults.
  const auto text = [&](const char* name, const char* otherwise) {
    const std::string given = GivenText(c.sets, name);
    return given.empty() ? std::string(otherwise) : given;
  };
  const bool connected = std::find(c.connects.begin(), c.connects.end(), "IN_F") != c.connects.end();
  // A connected inlet chooses no phase block, so every phase set and every block's segment set
  // below stays empty.
  const std::string phases = connected ? "" : text("VALIDPHASES", "Vapor-Liquid");
  // Solid-Only, or any name not listed, gives no block: "Solid-Only, polymer" writes no ties and
  // no block mass moments.
  const std::string block = phases == "Vapor-Only"               ? "PVAP"
                            : phases == "Liquid-Only"            ? "PLIQ"
                            : phases == "Liquid-FreeWater"       ? "PLIQW"
                            : phases == "Vapor-Liquid"           ? "PFLASH2"
                            : phases == "Vapor-Liquid-FreeWater" ? "PFLASH2W"
                            : phases == "Vapor-Liquid-Liquid"    ? "PFLASH3"
                                                                 : "";
  // All six blocks named by the ties get the stream's list whether or not the case chooses them.
  for (const streamtest::PolymerTie& tie : streamtest::kPolymerTies)
    sets.Text(streamtest::BlockOf(tie) + "(1).ComponentList", list);
  const bool assays = text("ASSAYBLEND", "false") == "true";
  // With assays, FEEDINDEX holds the FEEDCOMPS names; the default "" splits to an empty list.
  sets.Text("FEEDINDEX", connected ? Names{} : assays ? streamtest::Split(text("FEEDCOMPS", "")) : list);
  // The defaults Mole and Mole-Flow are the stream's when the case assigns neither.
  const std::string flow = text("FLOWBASIS", "Mole"), comp = text("COMPBASIS", "Mole-Flow");
  // A standard-volume flow basis, or a standard-volume or concentration composition basis, brings
  // FEEDINDEX1 into the rows.
  const bool stdVol = flow == "StdVol" || comp == "Mass-Conc" || comp == "Mole-Conc" || comp == "StdVol-Flow" ||
                      comp == "StdVol-Frac";
  // Only a free inlet has FEEDINDEX1; a connected one leaves it empty whatever the basis.
  sets.Text("FEEDINDEX1", !connected && stdVol ? list : Names{});
  // rfind(prefix, 0) == 0 is a prefix test, so all three Vapor-Liquid phases give VCOMPS.
  sets.Text("VCOMPS", phases == "Vapor-Only" || phases.rfind("Vapor-Liquid", 0) == 0 ? list : Names{});
  // Exact match only: the FreeWater and Liquid-Liquid phases use L1COMPS and L2COMPS instead.
  sets.Text("LCOMPS", phases == "Liquid-Only" || phases == "Vapor-Liquid" ? list : Names{});
  const bool twoLiquids =
      phases == "Liquid-FreeWater" || phases == "Vapor-Liquid-FreeWater" || phases == "Vapor-Liquid-Liquid";
  sets.Text("L1COMPS", twoLiquids ? list : Names{});
  sets.Text("L2COMPS", twoLiquids ? list : Names{});
  // Cases without assays split "" and get empty assay and blend sets.
  sets.Text("ASSAYNAMES", streamtest::Split(text("ASSAYNAMES", "")));
  sets.Text("BLENDNAMES", streamtest::Split(text("BLENDNAMES", "")));
  // The polymer.
  const bool polymer = text("POLYMER_IN_STREAM", "No") == "Yes";
  // On the ports the catalyst flag counts only when the case has sites.
  const bool catalyst = text("CATALYST_IN_STREAM", "No") == "Yes";
  Names sites;
  // Two sites give "1" and "2".
  for (int k = 1; k <= c.sites; ++k) sites.push_back(std::to_string(k));
  // The stream's own SEGMENTS and SITES are set whatever the polymer flag; only the ports' depend
  // on it.
  sets.Text("SEGMENTS", segments);
  sets.Integers("SITES", sites);
  // The last component is the polymer: with one component polymer and catalyst are the same, with
  // none both sets are empty.
  sets.Text("POLYMER", list.empty() ? Names{} : Names{list.back()});
  // First(min(size, 1), list) takes the first component, or nothing for an empty list.
  sets.Text("CATALYST", First(std::min<size_t>(list.size(), 1), list));
  // Each catalogue's share of the case's attributes, set at the stream below and again on each
  // port.
  const std::vector<std::pair<const char*, Names>> selected = {
      {"ATTS", Selected(c.polymerAttributes, kAttSet)},
      {"SEGATTS", Selected(c.polymerAttributes, kSegAttSet)},
      {"SITEATTS", Selected(c.polymerAttributes, kSiteAttSet)},
      {"SITESEGATTS", Selected(c.polymerAttributes, kSiteSegAttSet)},
      {"CATATTS", Selected(c.catalystAttributes, kCatAttSet)},
      {"CATSITEATTS", Selected(c.catalystAttributes, kCatSiteAttSet)}};
  // The same five points kDistribution describes; changing its UPPER or NPTSMWD needs this list
  // changed to match.
  const Names points = polymer && text("DISTRIBUTION", "Off") == "On" ? Names{"3", "15", "63", "251", "1000"}
                                                                       : Names{};
  sets.Integers("RSET", points);
  for (const auto& [name, value] : selected) sets.Text(name, value);
  // Both ports receive identical sets.
  for (const char* port : {"IN_F.", "OUT_P."}) {
    const std::string p = port;
    // Catalyst sets reach the ports with a polymer, or with a catalyst only when sites exist;
    // "catalyst without sites" therefore writes nothing past kFeed.
    const bool catalystSets = polymer || (catalyst && !sites.empty());
    sets.Text(p + "SEGMENTS", polymer ? segments : Names{});
    sets.Integers(p + "RSET", polymer ? points : Names{});
    sets.Integers(p + "SITES", catalystSets ? sites : Names{});
    for (const auto& [name, value] : selected) {
      // A "CAT" prefix marks CATATTS and CATSITEATTS.
      const bool catalystSet = std::string(name).rfind("CAT", 0) == 0;
      // Without polymer only the catalyst sets pass, and only under catalystSets.
      sets.Text(p + name, polymer || (catalystSet && catalystSets) ? value : Names{});
    }
  }
  // Only the chosen block gets segments; for an empty block, "(1)" never equals a listed name.
  for (const char* m : {"PVAP(1)", "PLIQ(1)", "PLIQW(1)", "PFLASH2(1)", "PFLASH2W(1)", "PFLASH3(1)"})
    sets.Text(std::string(m) + ".SEGMENTS", polymer && block + "(1)" == m ? segments : Names{});
  // The sensor's segments need a polymer too, so "sensor, no polymer" writes no sensor rows.
  sets.Text("SSENSOR(1).SEGMENTS", polymer && text("SENSORACTIVE", "No") == "Yes" ? segments : Names{});
  return sets;
}

// The configurations whose every call is checked argument by argument: the
// calls' own matrix. The others' calls are checked by label, and their
// arguments once a count for each list of calls, since a report costs
// several drives and a call site's arguments depend on the lists and the
// segments alone.
const std::set<std::string> kCallConfigurations = {"Normal",
                                                   "Cut",
                                                   "Tear_ForwardP",
                                                   "Tear_ReverseP",
                                                   "polymer, free inlet",
                                                   "polymer on two sites, free inlet",
                                                   "polymer, connected inlet, derived attributes",
                                                   "polymer on two sites, connected inlet, derived attributes",
                                                   "polymer, connected inlet, no derived attributes",
                                                   "polymer, connected inlet, derived attributes, Tear_ReverseP"};

// Drives every case at each component count, checks call labels always and call arguments
// selectively, checks every case's equations, then requires every call row and every table row to
// have been met somewhere.
TEST(PolymerStreamDrives, EveryCallAndEveryEquationInEachConfiguration) {
  // Keys of call rows met across all counts and cases, for the closing NotMet check.
  std::set<int> calls;
  // Indices of table rows met across all counts and cases, for the closing RowsNotMet check.
  std::set<size_t> equations;
  for (size_t n : {0u, 1u, 3u}) {
    // Reset for each count, so each distinct call list gets its arguments checked once per count.
    std::set<std::string> argumentsChecked;
    for (const PolymerCase& c : kPolymerCases) {
      SCOPED_TRACE(std::string(c.what) + " with " + std::to_string(n) + " components and segments");
      const Lists lists(n);
      // As many segments as components, up to three.
      const Names segments = First(n, {"S1", "S2", "S3"});
      Given g;
      // The lists go in first; the case's own values are then put on top.
      lists.Give(g);
      g.sets = c.sets;
      g.connects = c.connects;
      g.fixed = c.fixed;
      g.matched = c.matched;
      // Options are added only when they have content, so zero components and no sites add none.
      if (!segments.empty()) g.options.push_back({"Segments", segments});
      if (c.sites > 0) g.options.push_back({"SITES", {std::to_string(c.sites)}});
      if (!c.polymerAttributes.empty()) g.options.push_back({"POLY-ATT", c.polymerAttributes});
      if (!c.catalystAttributes.empty()) g.options.push_back({"CATA-ATT", c.catalystAttributes});
      // With no components there is no Polymer or Catalyst option.
      if (n > 0) {
        // Last as polymer and first as catalyst, as PolymerSets's POLYMER and CATALYST assume.
        g.options.push_back({"Polymer", {lists.stream.back()}});
        g.options.push_back({"Catalyst", {lists.stream.front()}});
      }
      streamtest::Polymer run(g);
      // An ASSERT leaves the whole test on failure, so later cases and the coverage checks are
      // skipped.
      ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
      // Labels are compared for every case at every count.
      EXPECT_EQ(streamtest::OwnCallLabels(run), streamtest::Statements(c.calls));
      // insert().second is true the first time this call list appears at this count; listed
      // configurations are checked every time.
      if (argumentsChecked.insert(testing::PrintToString(c.calls)).second || kCallConfigurations.count(c.what) != 0) {
        // Keeps the stream's own calls, leaving the blocks' calls out.
        const host::Report report = streamtest::OwnCalls(run.report());
        EXPECT_EQ(streamtest::Labels(report), streamtest::Statements(c.calls));
        CallNames names = lists.Named();
        names.segments = segments;
        // Adds the key of each row matched to `calls`.
        flashtest::ExpectTheArgumentsOfEveryCall(report, kPolymerStreamCalls, names, calls);
      }
      // Equations are checked for every case; the rows met go into `equations`.
      streamtest::ExpectTheEquationsOfTheList(run, streamtest::PolymerStreamTable(), c.equations,
                                              PolymerSets(c, lists, segments), equations);
    }
  }
  // Every call row must have been met by some case at some count.
  EXPECT_EQ(flashtest::NotMet(kPolymerStreamCalls, calls), std::vector<int>{});
  // Likewise every row of the table.
  EXPECT_EQ(testsupport::RowsNotMet(streamtest::PolymerStreamTable().rows, equations), std::vector<std::string>{});
}

}  // namespace
