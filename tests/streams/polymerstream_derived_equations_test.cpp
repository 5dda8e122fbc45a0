// The polymer stream's statements 263 to 318: the segment molar weights'
// call and what the stream derives from a connected inlet's attributes,
// without catalyst sites (composite averages, fractions, branching and
// isomers) and with them (per site, then the composite live polymer and the
// catalyst's site states).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "streams/polymerstream.h"
#include "tests/streams/polymerstream_fixture.h"

namespace {

using streamtest::Expand;
using streamtest::ExpectSoundPasses;
using streamtest::Given;
using streamtest::Names;
using streamtest::Recorded;
using streamtest::Values;
using streamtest::Polymer;

// The fifteen composite attributes used when the stream has no catalyst sites. Given all of them,
// the "no sites, every attribute" case expects statements 263 to 282.
const Names kComposite = {"ZMOM",    "SFLOW",    "SMOM",     "TMOM",     "LCB",     "SCB",
                          "LSFLOW",  "LEFLOW",   "LSMOM",    "FRAGFLOW", "HTHFLOW", "CIS-FLOW",
                          "TRANSFLO", "TDBFLOW", "XFLOW"};
// The sixteen per-site attributes. With sites, each site gets its own statements 283 to 306, and
// the composite live-polymer statements 307 to 314 follow them.
const Names kPerSite = {"SZMOM",   "SSFLOW",  "SSMOM",  "STMOM",   "SLCB",    "SSCB",    "SATFLOW", "LSSFLOW",
                        "LSEFLOW", "LSSMOM",  "ASSFLOW", "ASEFLOW", "ASSMOM", "DSSFLOW", "DSEFLOW", "DSSMOM"};
// The four catalyst attributes, passed as CATA-ATT. In these tests they select statements 315 to
// 318.
const Names kCatalyst = {"CPSFLOW", "CDSFLOW", "CVSFLOW", "CISFLOW"};

// A stream carrying polymer of the segments S1 and S2 (none when `segments`
// is false), `sites` catalyst sites, the polymer and catalyst attributes
// given, its derived attributes asked for and its inlet connected; `more`
// overrides any of these values.
Given Stream(Names polymer, int sites = 0, Names catalyst = {}, Values more = {}, bool connected = true,
             bool segments = true) {
  // Options and sets are built up in a fixed order so that `more` can be appended after the
  // defaults.
  Given g;
  // The four components {A, B, C, D} are given, but the tokens checked below name only segments,
  // sites and attributes.
  g.components = streamtest::kABCD;
  // Without the Segments option the segment loops have no instance, which is the case
  // WithoutSegments checks.
  if (segments) g.options.push_back({"Segments", {"S1", "S2"}});
  // SITES is written only for a positive count. A count of zero therefore leaves the option out
  // rather than setting it to "0".
  if (sites > 0) g.options.push_back({"SITES", {std::to_string(sites)}});
  // POLY-ATT is always written, even when the list is empty.
  g.options.push_back({"POLY-ATT", polymer});
  // CATA-ATT is left out entirely when no catalyst attribute is given.
  if (!catalyst.empty()) g.options.push_back({"CATA-ATT", catalyst});
  // Assigning the vector replaces whatever sets `g` held, so these two "Yes" entries are always
  // first.
  g.sets = {{"POLYMER_IN_STREAM", "Yes"}, {"DERIVEDATTRIBUTES", "Yes"}};
  // Entries from `more` come after the defaults. A case such as {"DERIVEDATTRIBUTES", "No"}
  // therefore follows the "Yes" for the same name, and the cases expect it to take effect.
  g.sets.insert(g.sets.end(), more.begin(), more.end());
  // Every IN_F.* operand in the expected tokens reads from this inlet. Leaving it unconnected
  // removes statements 263 to 318 altogether.
  if (connected) g.connects = {"IN_F"};
  return g;
}

// ---------------------------------------------------------------- which ones

// One site's statements with every per-site attribute, two segments.
const std::string kOneSite =
    "283 284 285x2 286 287 288 289 290 291 292 293x2 294x2 295 296 297 298x2 299x2 300 301 302 303x2 304x2 305 306 ";

// One selection case: a label for failure messages, the stream to build, and the statements it
// should produce.
struct WhichCase {
  const char* what;
  Given given;
  std::string expected;  // statements 263 to 318, compact
};

// Each case builds its own stream and compares the names of statements 263 to 318 in order. An
// empty expected string means none of them is written.
TEST(PolymerStreamDerivedEquations, WhichStatementsTheAttributesAndSitesSelect) {
  // Site 1's statements come before site 2's, and each "x2" follows the two segments. Next come
  // 307 to 310 for S1, then for S2, then 311 to 316 once, then 317 and 318 once per site.
  const std::string withSites = kOneSite + kOneSite + "307 308 309 310 307 308 309 310 311 312 313 314 315 316 317x2 318x2";
  // The cases vary one input at a time: which attributes, how many sites, the inlet connection,
  // and the two Yes/No options.
  const std::vector<WhichCase> cases = {
      {"no sites, every attribute", Stream(kComposite),
       "263[1_1] 263[1_2] 264x2 265 266 267 268 269 270 271 272 273x2 274x2 275 276 277 278x2 279x2 280x2 281x2 282x2"},
      {"no sites, the zeroth moment and the segment flows alone", Stream({"ZMOM", "SFLOW"}),
       "263[1_1] 263[1_2] 264x2 265 266"},
      // The live block needs both live flows; the sum of the isomer
      // fractions needs the trans isomer too.
      {"live segments without live ends, cis isomer and cross links",
       Stream({"ZMOM", "SFLOW", "LSFLOW", "CIS-FLOW", "XFLOW"}), "263[1_1] 263[1_2] 264x2 265 266 278x2 282x2"},
      {"both isomers and cross links, no vinyl", Stream({"ZMOM", "SFLOW", "TRANSFLO", "CIS-FLOW", "XFLOW"}),
       "263[1_1] 263[1_2] 264x2 265 266 278x2 279x2 281x2 282x2"},
      {"two sites, every attribute", Stream(kPerSite, 2, kCatalyst), "263[1_1] 263[1_2] " + withSites},
      // Each pair of flows stands or falls together; the catalyst's states
      // stand without the live block.
      {"two sites, live and dissociated pairs broken",
       Stream({"SZMOM", "SSFLOW", "LSSFLOW", "ASSFLOW", "ASEFLOW", "DSSFLOW"}, 2, {"CVSFLOW"}),
       "263[1_1] 263[1_2] 283 284 285x2 296 297 298x2 299x2 306 283 284 285x2 296 297 298x2 299x2 306 317x2"},
      {"inlet not connected", Stream(kComposite, 0, {}, {}, false), ""},
      {"inlet not connected, with sites", Stream(kPerSite, 2, kCatalyst, {}, false), ""},
      {"derived attributes not asked for", Stream(kComposite, 0, {}, {{"DERIVEDATTRIBUTES", "No"}}), ""},
      {"no polymer in the stream", Stream(kComposite, 2, kCatalyst, {{"POLYMER_IN_STREAM", "No"}}), ""},
  };
  // A fresh Polymer is used per case, so no option or assignment carries over from the previous
  // case.
  for (const WhichCase& c : cases) {
    Polymer run(c.given);
    // The case's label goes to ExpectSoundPasses, so a failing pass names the case that caused it.
    ExpectSoundPasses(run, c.what);
    // The expected string is read by Expand into the form Named returns. Order matters, so a
    // statement moved to a different site or segment fails here.
    EXPECT_EQ(run.Named(263, 318), Expand(c.expected)) << c.what;
    for (const Recorded& e : run.Equations(263, 318)) EXPECT_EQ(e.group, 82) << c.what << " " << e.name;
  }
}

// The test against "YES" ignores case.
TEST(PolymerStreamDerivedEquations, TheDerivedAttributesOptionComparesIgnoringCase) {
  // Stream puts the option in sets. Reassigning sets below drops DERIVEDATTRIBUTES so that the
  // lower-case value is its only source.
  Given g = Stream({"ZMOM", "SFLOW"});
  g.sets = {{"POLYMER_IN_STREAM", "Yes"}};
  // The lower-case "yes" goes through widened rather than sets.
  g.widened = {"DERIVEDATTRIBUTES", "yes"};
  Polymer run(g);
  ExpectSoundPasses(run, "yes");
  // The result must match the upper-case "ZMOM and SFLOW alone" case above, statement for
  // statement.
  EXPECT_EQ(run.Named(263, 318), Expand("263[1_1] 263[1_2] 264x2 265 266"));
}

// ------------------------------------------------------------------ the call

TEST(PolymerStreamDerivedEquations, TheSegmentMolarWeightsCall) {
  // The call is checked both without sites and with two, since the site statements must not add or
  // alter it.
  for (int sites : {0, 2}) {
    // Both composite and per-site attributes are given, so either run has something derived
    // besides the call.
    Polymer run(Stream({"ZMOM", "SFLOW", "SZMOM", "SSFLOW"}, sites));
    ExpectSoundPasses(run, "sites " + std::to_string(sites));
    // The report is copied once, and the loop reads its calls from that copy.
    const host::Report report = run.report();
    int found = 0;
    // Calls with other labels are skipped. Only the one tied to statement 263 is examined.
    for (const host::Report::ProcedureCall& call : report.procedureCalls) {
      if (call.label != "EQ_Eqn263") continue;
      ++found;
      EXPECT_EQ(call.cls, "EQProc_PMOLWEIGHTS_SEG");
      EXPECT_EQ(call.callId, 91816536);
      EXPECT_EQ(call.flag, 0);
      EXPECT_EQ(call.mode, 0);
      // Call groups are reported as absolute numbers. Subtracting the first container's groupBase
      // gives the local group, which must be 82, like the statements.
      EXPECT_EQ(call.group - report.containers[0].groupBase, 82);
      // The call has a single argument, which it writes rather than reads.
      ASSERT_EQ(call.arguments.size(), 1u);
      EXPECT_EQ(call.arguments[0].direction, "out");
      // Its size is 2, one per segment, matching the two element names that follow, in segment
      // order.
      EXPECT_EQ(call.arguments[0].sizes, std::vector<int>{2});
      EXPECT_EQ(call.arguments[0].elements, (Names{"MWSEGS(\"S1\")", "MWSEGS(\"S2\")"}));
    }
    // Exactly one call is expected per run, whether or not sites are present.
    EXPECT_EQ(found, 1) << sites;
    // Every equation recorded under statement 263 carries the call's id, tying the statement to
    // this call.
    for (const Recorded& e : run.Equations(263, 263)) EXPECT_EQ(e.callId, 91816536) << e.name;
  }
}

// ------------------------------------------------------------------- tokens

// One instance of a statement, picked by its place among the statement's
// instances: its tokens and its non-zeros.
struct InstanceCase {
  // The statement number, matched against each Recorded's number.
  int statement;
  int instance;  // 0 for the first
  // The expected token sequence. The operator tokens come before their operands, and the test
  // compares them exactly, as recorded.
  Names tokens;
  // For example, statement 264 names SFLOW of S1 twice, SFLOW of S2 once and SFRAC once, so it
  // counts 4. Repeated operands are counted again, and real constants are not counted.
  int nonZeros;
};

// The instances of each case's statement in the run, its tokens and its
// non-zeros (one per variable or parameter operand).
void ExpectInstances(const Polymer& run, const std::vector<InstanceCase>& cases) {
  // All instances in the range are fetched once and then filtered per case.
  const std::vector<Recorded> all = run.Equations(263, 318);
  for (const InstanceCase& c : cases) {
    // Pointers into `all`, which stays alive until the function returns.
    std::vector<const Recorded*> instances;
    // Instances keep the order in which the run recorded them. That is why the instance index
    // means "site 1 first, then segment" in the tests below.
    for (const Recorded& e : all)
      if (e.number == c.statement) instances.push_back(&e);
    // When a statement has too few instances, the ASSERT returns from this helper, and the
    // remaining cases are not checked.
    ASSERT_LT(static_cast<size_t>(c.instance), instances.size()) << c.statement;
    const Recorded& e = *instances[static_cast<size_t>(c.instance)];
    // The message "statement#instance", such as "273#1", says which instance differed.
    EXPECT_EQ(e.tokens, c.tokens) << c.statement << "#" << c.instance;
    EXPECT_EQ(e.nonZeros, c.nonZeros) << c.statement << "#" << c.instance;
  }
}

// SFLOW of each segment on the inlet. Most of the composite statements sum these two.
const char* const kSFlow1 = "var:IN_F.POLSEG(\"S1\", \"SFLOW\")";
const char* const kSFlow2 = "var:IN_F.POLSEG(\"S2\", \"SFLOW\")";

// Composite statements only. The instance index picks a segment where the statement has one
// instance per segment: 1 is S2.
TEST(PolymerStreamDerivedEquations, TokensWithoutSites) {
  // All fifteen composite attributes, so every statement from 263 to 282 exists.
  Polymer run(Stream(kComposite));
  ExpectSoundPasses(run, "no sites");
  const std::vector<InstanceCase> cases = {
      {264, 0, {"op:20", "var:SFRAC(\"S1\")", "op:22", kSFlow1, "op:44", kSFlow1, kSFlow2, "op:0"}, 4},
      {265,
       0,
       {"op:20", "var:MWSEG", "op:44", "op:21", "var:MWSEGS(\"S1\")", "var:SFRAC(\"S1\")", "op:21",
        "var:MWSEGS(\"S2\")", "var:SFRAC(\"S2\")", "op:0"},
       5},
      {266,
       0,
       {"op:20", "op:21", "real:0.001", "var:DPN", "op:22", "op:21", "op:22", "op:21", "real:0.001", "op:44", kSFlow1,
        kSFlow2, "op:0", "op:19", "var:EPS", "var:IN_F.POLSCALAR(\"ZMOM\")", "var:POLSCALES(\"SFLOW\")",
        "var:POLSCALES(\"ZMOM\")"},
       7},
      {267,
       0,
       {"op:20", "op:21", "real:0.001", "var:DPW", "op:22", "op:21", "op:22", "op:21", "real:0.001",
        "var:IN_F.POLSCALAR(\"SMOM\")", "op:19", "var:EPS", "op:44", kSFlow1, kSFlow2, "op:0",
        "var:POLSCALES(\"SMOM\")", "var:POLSCALES(\"SFLOW\")"},
       7},
      {268,
       0,
       {"op:20", "op:21", "real:0.001", "var:DPZ", "op:22", "op:21", "op:22", "op:21", "real:0.001",
        "var:IN_F.POLSCALAR(\"TMOM\")", "op:19", "var:EPS", "var:IN_F.POLSCALAR(\"SMOM\")", "var:POLSCALES(\"TMOM\")",
        "var:POLSCALES(\"SMOM\")"},
       6},
      {269,
       0,
       {"op:20", "var:FLCB", "op:22", "op:21", "op:22", "op:21", "real:1000.0", "var:IN_F.POLSCALAR(\"LCB\")", "op:19",
        "var:EPS", "op:44", kSFlow1, kSFlow2, "op:0", "var:POLSCALES(\"LCB\")", "var:POLSCALES(\"SFLOW\")"},
       7},
      {270,
       0,
       {"op:20", "var:FSCB", "op:22", "op:21", "op:22", "op:21", "real:1000.0", "var:IN_F.POLSCALAR(\"SCB\")", "op:19",
        "var:EPS", "op:44", kSFlow1, kSFlow2, "op:0", "var:POLSCALES(\"SCB\")", "var:POLSCALES(\"SFLOW\")"},
       7},
      {271,
       0,
       {"op:20", "op:21", "real:0.001", "var:LDPN", "op:22", "op:21", "op:22", "op:21", "real:0.001", "op:44",
        "var:IN_F.POLSEG(\"S1\", \"LSFLOW\")", "var:IN_F.POLSEG(\"S2\", \"LSFLOW\")", "op:0", "op:19", "var:EPS",
        "op:44", "var:IN_F.POLSEG(\"S1\", \"LEFLOW\")", "var:IN_F.POLSEG(\"S2\", \"LEFLOW\")", "op:0",
        "var:POLSCALES(\"LSFLOW\")", "var:POLSCALES(\"LEFLOW\")"},
       8},
      {272,
       0,
       {"op:20", "var:LPFRAC", "op:22", "op:21", "op:22", "op:44", "var:IN_F.POLSEG(\"S1\", \"LEFLOW\")",
        "var:IN_F.POLSEG(\"S2\", \"LEFLOW\")", "op:0", "op:19", "var:EPS", "var:IN_F.POLSCALAR(\"ZMOM\")",
        "var:POLSCALES(\"LEFLOW\")", "var:POLSCALES(\"ZMOM\")"},
       7},
      {273,
       1,
       {"op:20", "var:LSFRAC(\"S2\")", "op:22", "var:IN_F.POLSEG(\"S2\", \"LSFLOW\")", "op:19", "var:EPS", "op:44",
        "var:IN_F.POLSEG(\"S1\", \"LSFLOW\")", "var:IN_F.POLSEG(\"S2\", \"LSFLOW\")", "op:0"},
       5},
      {274,
       0,
       {"op:20", "var:LEFRAC(\"S1\")", "op:22", "var:IN_F.POLSEG(\"S1\", \"LEFLOW\")", "op:19", "var:EPS", "op:44",
        "var:IN_F.POLSEG(\"S1\", \"LEFLOW\")", "var:IN_F.POLSEG(\"S2\", \"LEFLOW\")", "op:0"},
       5},
      {275,
       0,
       {"op:20", "op:21", "real:0.001", "var:LDPW", "op:22", "op:21", "op:22", "op:21", "real:0.001",
        "var:IN_F.POLSCALAR(\"LSMOM\")", "op:19", "var:EPS", "op:44", "var:IN_F.POLSEG(\"S1\", \"LSFLOW\")",
        "var:IN_F.POLSEG(\"S2\", \"LSFLOW\")", "op:0", "var:POLSCALES(\"LSMOM\")", "var:POLSCALES(\"LSFLOW\")"},
       7},
      {276, 0, {"op:20", "var:IN_F.POLSCALAR(\"FRAGFLOW\")", "op:22", "var:FRAGFLOW", "var:POLSCALES(\"FRAGFLOW\")"}, 3},
      {277,
       0,
       {"op:20", "var:IN_F.POLSCALAR(\"HTHFLOW\")", "op:22", "op:21", "var:HTHFRAC", "op:20", "op:21", "op:44", kSFlow1,
        kSFlow2, "op:0", "var:POLSCALES(\"SFLOW\")", "op:21", "var:IN_F.POLSCALAR(\"ZMOM\")",
        "var:POLSCALES(\"ZMOM\")", "var:POLSCALES(\"HTHFLOW\")"},
       8},
      {278,
       0,
       {"op:20", "var:IN_F.POLSEG(\"S1\", \"CIS-FLOW\")", "op:22", "op:21", "op:21", "var:CIS_FRAC(\"S1\")", kSFlow1,
        "var:POLSCALES(\"SFLOW\")", "var:POLSCALES(\"CIS-FLOW\")"},
       5},
      {279,
       1,
       {"op:20", "var:IN_F.POLSEG(\"S2\", \"TRANSFLO\")", "op:22", "op:21", "op:21", "var:TRANSFRA(\"S2\")", kSFlow2,
        "var:POLSCALES(\"SFLOW\")", "var:POLSCALES(\"TRANSFLO\")"},
       5},
      {280,
       1,
       {"op:20", "var:IN_F.POLSEG(\"S2\", \"TDBFLOW\")", "op:22", "op:21", "op:21", "var:TDBFRAC(\"S2\")", "op:44",
        kSFlow1, kSFlow2, "op:0", "var:POLSCALES(\"SFLOW\")", "var:POLSCALES(\"TDBFLOW\")"},
       6},
      {281,
       0,
       {"op:19", "real:-1.0", "op:19", "var:VINYLFRA(\"S1\")", "op:19", "op:19", "var:CIS_FRAC(\"S1\")",
        "var:TRANSFRA(\"S1\")", "op:22", "op:22", "var:XDENSITY(\"S1\")", "op:19", "var:EPS", kSFlow1,
        "var:POLSCALES(\"SFLOW\")"},
       7},
      {282, 0, {"op:20", "var:IN_F.POLSEG(\"S1\", \"XFLOW\")", "op:22", "var:XDENSITY(\"S1\")", "var:POLSCALES(\"XFLOW\")"}, 3},
  };
  // Each listed case is checked against the run built above.
  ExpectInstances(run, cases);
}

// With no segments the call has no output and the loops no instance, and
// every sum over the segments is an empty list. The call still opens its
// group in the counting pass without an equation to pair with, so the
// equations are read from the report here.
TEST(PolymerStreamDerivedEquations, WithoutSegments) {
  // The last argument drops the Segments option, while the inlet stays connected and no sites are
  // given.
  Polymer run(Stream(kComposite, 0, {}, {}, true, false));
  // Only `ok` is asserted here, not ExpectSoundPasses, because of the unpaired group noted above.
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // The names and the tokens are kept in parallel, one entry per kept equation, in report order.
  Names names;
  std::vector<Names> tokens;
  // The report is read directly, since the paired equation list would miss the call's unpaired
  // group.
  for (const host::Report::Equation& e : run.report().equations) {
    // Names starting with EQ_Eqn are parsed from the seventh character, so "EQ_Eqn265" gives 265.
    // Any other name gives 0, which the range check below drops.
    const int number = e.name.rfind("EQ_Eqn", 0) == 0 ? std::atoi(e.name.c_str() + 6) : 0;
    // Only equations with an empty container name are kept, and only statements 263 to 318.
    if (!e.container.empty() || number < 263 || number > 318) continue;
    // The local group stays 82 even with no segments.
    EXPECT_EQ(e.localGroup, 82) << e.name;
    names.push_back(e.name);
    tokens.push_back(e.tokens);
  }
  // The statements whose instances loop over the segments disappear. The eleven with a single
  // instance remain.
  EXPECT_EQ(names, Expand("265 266 267 268 269 270 271 272 275 276 277"));
  // This must hold before indexing tokens[7] below.
  ASSERT_EQ(tokens.size(), 11u);
  // This is statement 265. The op:44 and op:0 tokens that elsewhere enclose the segment terms are
  // left with nothing between them.
  EXPECT_EQ(tokens[0], (Names{"op:20", "var:MWSEG", "op:44", "op:0"}));
  // Statement 266 keeps its scale factors and inlet operands, and only the segment sum is emptied.
  EXPECT_EQ(tokens[1], (Names{"op:20", "op:21", "real:0.001", "var:DPN", "op:22", "op:21", "op:22", "op:21",
                              "real:0.001", "op:44", "op:0", "op:19", "var:EPS", "var:IN_F.POLSCALAR(\"ZMOM\")",
                              "var:POLSCALES(\"SFLOW\")", "var:POLSCALES(\"ZMOM\")"}));
  // 268 holds no sum.
  EXPECT_EQ(tokens[3], (Names{"op:20", "op:21", "real:0.001", "var:DPZ", "op:22", "op:21", "op:22", "op:21",
                              "real:0.001", "var:IN_F.POLSCALAR(\"TMOM\")", "op:19", "var:EPS",
                              "var:IN_F.POLSCALAR(\"SMOM\")", "var:POLSCALES(\"TMOM\")", "var:POLSCALES(\"SMOM\")"}));
  // tokens[7] is statement 272. Its LEFLOW sum is empty, but its LEFLOW scale factor remains.
  EXPECT_EQ(tokens[7], (Names{"op:20", "var:LPFRAC", "op:22", "op:21", "op:22", "op:44", "op:0", "op:19", "var:EPS",
                              "var:IN_F.POLSCALAR(\"ZMOM\")", "var:POLSCALES(\"LEFLOW\")",
                              "var:POLSCALES(\"ZMOM\")"}));
  // The call is still reported once, with no equations paired to it.
  int calls = 0;
  for (const host::Report::ProcedureCall& call : run.report().procedureCalls)
    if (call.label == "EQ_Eqn263") {
      ++calls;
      EXPECT_TRUE(call.equations.empty());
    }
  EXPECT_EQ(calls, 1);
}

// The site-segment attribute a of segment s at site k.
std::string SiteSeg(const char* s, int k, const char* a) {
  // This builds the token for a site-segment attribute, for example var:IN_F.POLSITESEG("S1", 2,
  // "SSFLOW").
  return "var:IN_F.POLSITESEG(\"" + std::string(s) + "\", " + std::to_string(k) + ", \"" + a + "\")";
}
// Of both segments at site k.
Names BothSegments(int k, const char* a) { return {SiteSeg("S1", k, a), SiteSeg("S2", k, a)}; }
// Of every segment and site, segments outer.
Names AllPairs(const char* a) { return {SiteSeg("S1", 1, a), SiteSeg("S1", 2, a), SiteSeg("S2", 1, a), SiteSeg("S2", 2, a)}; }

// The parts are concatenated in the order given. This lets a case write its fixed tokens around
// the generated segment and site lists.
Names Join(std::initializer_list<Names> parts) {
  Names out;
  for (const Names& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Per-site, live-composite and catalyst statements with two segments and two sites.
TEST(PolymerStreamDerivedEquations, TokensWithTwoSites) {
  // With sites given, the composite statements 264 to 282 are replaced by the per-site and live
  // ones, which Which already checks. Here only the tokens are checked.
  Polymer run(Stream(kPerSite, 2, kCatalyst));
  // The label "two sites" marks pass failures from this run.
  ExpectSoundPasses(run, "two sites");
  // Instance numbers: site 1's come before site 2's; a segment loop has two
  // per site.
  const std::vector<InstanceCase> cases = {
      {283,
       1,
       Join({{"op:20", "op:21", "real:0.001", "var:SDPN(2)", "op:22", "op:21", "op:22", "op:21", "real:0.001",
              "op:44"},
             BothSegments(2, "SSFLOW"),
             {"op:0", "op:19", "var:EPS", "var:IN_F.POLSITE(2, \"SZMOM\")", "var:POLSCALES(\"SSFLOW\")",
              "var:POLSCALES(\"SZMOM\")"}}),
       7},
      {284,
       0,
       Join({{"op:20", "var:SPFRAC(1)", "op:22", "op:44"},
             BothSegments(1, "SSFLOW"),
             {"op:0", "op:19", "var:EPS", "op:44"},
             AllPairs("SSFLOW"),
             {"op:0"}}),
       8},
      {285,
       2,
       Join({{"op:20", "var:SSFRAC(\"S1\", 2)", "op:22", SiteSeg("S1", 2, "SSFLOW"), "op:19", "var:EPS", "op:44"},
             BothSegments(2, "SSFLOW"),
             {"op:0"}}),
       5},
      {286,
       0,
       Join({{"op:20", "op:21", "real:0.001", "var:SDPW(1)", "op:22", "op:21", "op:22", "op:21", "real:0.001",
              "var:IN_F.POLSITE(1, \"SSMOM\")", "op:19", "var:EPS", "op:44"},
             BothSegments(1, "SSFLOW"),
             {"op:0", "var:POLSCALES(\"SSMOM\")", "var:POLSCALES(\"SSFLOW\")"}}),
       7},
      {287,
       1,
       {"op:20", "op:21", "real:0.001", "var:SDPZ(2)", "op:22", "op:21", "op:22", "op:21", "real:0.001",
        "var:IN_F.POLSITE(2, \"STMOM\")", "op:19", "var:EPS", "var:IN_F.POLSITE(2, \"SSMOM\")",
        "var:POLSCALES(\"STMOM\")", "var:POLSCALES(\"SSMOM\")"},
       6},
      {288,
       0,
       Join({{"op:20", "var:SFLCB(1)", "op:22", "op:21", "op:22", "op:21", "real:1000.0", "var:IN_F.POLSITE(1, \"SLCB\")",
              "op:19", "var:EPS", "op:44"},
             BothSegments(1, "SSFLOW"),
             {"op:0", "var:POLSCALES(\"SLCB\")", "var:POLSCALES(\"SSFLOW\")"}}),
       7},
      {289,
       1,
       Join({{"op:20", "var:SFSCB(2)", "op:22", "op:21", "op:22", "op:21", "real:1000.0", "var:IN_F.POLSITE(2, \"SSCB\")",
              "op:19", "var:EPS", "op:44"},
             BothSegments(2, "SSFLOW"),
             {"op:0", "var:POLSCALES(\"SSCB\")", "var:POLSCALES(\"SSFLOW\")"}}),
       7},
      {290,
       0,
       Join({{"op:20", "var:SATFRAC(1)", "op:22", "op:21", "op:22", "var:IN_F.POLSITE(1, \"SATFLOW\")", "op:19",
              "var:EPS", "op:44"},
             BothSegments(1, "SSFLOW"),
             {"op:0", "var:POLSCALES(\"SATFLOW\")", "var:POLSCALES(\"SSFLOW\")"}}),
       7},
      {291,
       1,
       Join({{"op:20", "op:21", "real:0.001", "var:LSDPN(2)", "op:22", "op:21", "op:22", "op:21", "real:0.001",
              "op:44"},
             BothSegments(2, "LSSFLOW"),
             {"op:0", "op:19", "var:EPS", "op:44"},
             BothSegments(2, "LSEFLOW"),
             {"op:0", "var:POLSCALES(\"LSSFLOW\")", "var:POLSCALES(\"LSEFLOW\")"}}),
       8},
      {292,
       0,
       Join({{"op:20", "var:LSPFRAC(1)", "op:22", "op:21", "op:22", "op:44"},
             BothSegments(1, "LSEFLOW"),
             {"op:0", "op:19", "var:EPS", "var:IN_F.POLSITE(1, \"SZMOM\")", "var:POLSCALES(\"LSEFLOW\")",
              "var:POLSCALES(\"SZMOM\")"}}),
       7},
      {293,
       0,
       Join({{"op:20", "var:LSSFRAC(\"S1\", 1)", "op:22", SiteSeg("S1", 1, "LSSFLOW"), "op:19", "var:EPS", "op:44"},
             BothSegments(1, "LSSFLOW"),
             {"op:0"}}),
       5},
      {294,
       1,
       Join({{"op:20", "var:LSEFRAC(\"S2\", 1)", "op:22", SiteSeg("S2", 1, "LSEFLOW"), "op:19", "var:EPS", "op:44"},
             BothSegments(1, "LSEFLOW"),
             {"op:0"}}),
       5},
      {295,
       0,
       Join({{"op:20", "op:21", "real:0.001", "var:LSDPW(1)", "op:22", "op:21", "op:22", "op:21", "real:0.001",
              "var:IN_F.POLSITE(1, \"LSSMOM\")", "op:19", "var:EPS", "op:44"},
             BothSegments(1, "LSSFLOW"),
             {"op:0", "var:POLSCALES(\"LSSMOM\")", "var:POLSCALES(\"LSSFLOW\")"}}),
       7},
      {296,
       0,
       Join({{"op:20", "op:21", "real:0.001", "var:ASDPN(1)", "op:22", "op:21", "real:0.9999999999999999", "op:44"},
             BothSegments(1, "ASSFLOW"),
             {"op:0", "op:19", "var:EPS", "op:44"},
             BothSegments(1, "ASEFLOW"),
             {"op:0"}}),
       6},
      {297,
       0,
       Join({{"op:20", "var:ASPFRAC(1)", "op:22", "op:21", "real:1.0000000000000002e-06", "op:44"},
             BothSegments(1, "ASEFLOW"),
             {"op:0", "op:19", "var:EPS", "var:IN_F.POLSITE(1, \"SZMOM\")"}}),
       5},
      {298,
       3,
       Join({{"op:20", "var:ASSFRAC(\"S2\", 2)", "op:22", SiteSeg("S2", 2, "ASSFLOW"), "op:19", "var:EPS", "op:44"},
             BothSegments(2, "ASSFLOW"),
             {"op:0"}}),
       5},
      {299,
       0,
       Join({{"op:20", "var:ASEFRAC(\"S1\", 1)", "op:22", SiteSeg("S1", 1, "ASEFLOW"), "op:19", "var:EPS", "op:44"},
             BothSegments(1, "ASEFLOW"),
             {"op:0"}}),
       5},
      {300,
       1,
       Join({{"op:20", "op:21", "real:0.001", "var:ASDPW(2)", "op:22", "var:IN_F.POLSITE(2, \"ASSMOM\")", "op:19",
              "var:EPS", "op:44"},
             BothSegments(2, "ASSFLOW"),
             {"op:0"}}),
       5},
      {301,
       1,
       Join({{"op:20", "op:21", "real:0.001", "var:DSDPN(2)", "op:22", "op:21", "real:0.9999999999999999", "op:44"},
             BothSegments(2, "DSSFLOW"),
             {"op:0", "op:19", "var:EPS", "op:44"},
             BothSegments(2, "DSEFLOW"),
             {"op:0"}}),
       6},
      {302,
       1,
       Join({{"op:20", "var:DSPFRAC(2)", "op:22", "op:21", "real:1.0000000000000002e-06", "op:44"},
             BothSegments(2, "DSEFLOW"),
             {"op:0", "op:19", "var:EPS", "var:IN_F.POLSITE(2, \"SZMOM\")"}}),
       5},
      {303,
       1,
       Join({{"op:20", "var:DSSFRAC(\"S2\", 1)", "op:22", SiteSeg("S2", 1, "DSSFLOW"), "op:19", "var:EPS", "op:44"},
             BothSegments(1, "DSSFLOW"),
             {"op:0"}}),
       5},
      {304,
       2,
       Join({{"op:20", "var:DSEFRAC(\"S1\", 2)", "op:22", SiteSeg("S1", 2, "DSEFLOW"), "op:19", "var:EPS", "op:44"},
             BothSegments(2, "DSEFLOW"),
             {"op:0"}}),
       5},
      {305,
       0,
       Join({{"op:20", "op:21", "real:0.001", "var:DSDPW(1)", "op:22", "var:IN_F.POLSITE(1, \"DSSMOM\")", "op:19",
              "var:EPS", "op:44"},
             BothSegments(1, "DSSFLOW"),
             {"op:0"}}),
       5},
      {306,
       1,
       {"op:20", "var:SMWSEG(2)", "op:44", "op:21", "var:MWSEGS(\"S1\")", "var:SSFRAC(\"S1\", 2)", "op:21",
        "var:MWSEGS(\"S2\")", "var:SSFRAC(\"S2\", 2)", "op:0"},
       5},
      {307, 1, {"op:20", "var:LEFLOW(\"S2\")", "op:44", "var:LSEFLOW(\"S2\", 1)", "var:LSEFLOW(\"S2\", 2)", "op:0"}, 3},
      {308, 0, {"op:20", "var:LSFLOW(\"S1\")", "op:44", "var:LSSFLOW(\"S1\", 1)", "var:LSSFLOW(\"S1\", 2)", "op:0"}, 3},
      {309,
       0,
       Join({{"op:20", "var:LSFRAC(\"S1\")", "op:22", "op:44", SiteSeg("S1", 1, "LSSFLOW"), SiteSeg("S1", 2, "LSSFLOW"),
              "op:0", "op:19", "var:EPS", "op:44"},
             AllPairs("LSSFLOW"),
             {"op:0"}}),
       8},
      {310,
       1,
       Join({{"op:20", "var:LEFRAC(\"S2\")", "op:22", "op:44", SiteSeg("S2", 1, "LSEFLOW"), SiteSeg("S2", 2, "LSEFLOW"),
              "op:0", "op:19", "var:EPS", "op:44"},
             AllPairs("LSEFLOW"),
             {"op:0"}}),
       8},
      {311, 0, {"op:20", "var:LZMOM", "op:44", "var:LEFLOW(\"S1\")", "var:LEFLOW(\"S2\")", "op:0"}, 3},
      {312, 0, {"op:20", "var:LFMOM", "op:44", "var:LSFLOW(\"S1\")", "var:LSFLOW(\"S2\")", "op:0"}, 3},
      {313,
       0,
       Join({{"op:20", "op:21", "real:0.001", "var:LDPN", "op:22", "op:21", "op:22", "op:21", "real:0.001", "op:44"},
             AllPairs("LSSFLOW"),
             {"op:0", "op:19", "var:EPS", "op:44"},
             AllPairs("LSEFLOW"),
             {"op:0", "var:POLSCALES(\"LSSFLOW\")", "var:POLSCALES(\"LSEFLOW\")"}}),
       12},
      {314,
       0,
       Join({{"op:20", "var:LPFRAC", "op:22", "op:21", "op:22", "op:44"},
             AllPairs("LSEFLOW"),
             {"op:0", "op:19", "var:EPS", "op:44", "var:IN_F.POLSITE(1, \"SZMOM\")", "var:IN_F.POLSITE(2, \"SZMOM\")",
              "op:0", "var:POLSCALES(\"LSEFLOW\")", "var:POLSCALES(\"SZMOM\")"}}),
       10},
      {315,
       0,
       {"op:20", "var:IN_F.CATSCALAR(\"CPSFLOW\")", "op:22", "op:21", "var:CPSFRAC", "var:MAX_SITES",
        "var:POLSCALES(\"CPSFLOW\")"},
       4},
      {316,
       0,
       {"op:20", "var:IN_F.CATSCALAR(\"CDSFLOW\")", "op:22", "op:21", "var:CDSFRAC", "var:MAX_SITES",
        "var:POLSCALES(\"CDSFLOW\")"},
       4},
      {317,
       1,
       {"op:20", "var:IN_F.CATSITE(2, \"CVSFLOW\")", "op:22", "op:21", "var:CVSFRAC(2)", "var:MAX_SITES",
        "var:POLSCALES(\"CVSFLOW\")"},
       4},
      {318,
       0,
       {"op:20", "var:IN_F.CATSITE(1, \"CISFLOW\")", "op:22", "op:21", "var:CISFRAC(1)", "var:MAX_SITES",
        "var:POLSCALES(\"CISFLOW\")"},
       4},
  };
  // Every listed case is checked against the two-site run, in the order the cases are written.
  ExpectInstances(run, cases);
}

}  // namespace
