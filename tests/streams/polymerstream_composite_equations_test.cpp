// The polymer stream's statements 319 to 404: the polymer mass flow, the
// composite attributes of a stream without sites, and with sites the site
// totals, per-site moments, the live, aggregate and dissociated families and
// the catalyst site states. All of them belong to group 82.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "streams/polymerstream.h"
#include "tests/streams/polymerstream_fixture.h"
#include "tests/streams/stream_equations.h"

namespace {

using streamtest::Expand;
using streamtest::ExpectTokens;
using streamtest::Given;
using streamtest::Names;
using streamtest::Recorded;
using streamtest::Values;
using streamtest::Polymer;

using streamtest::kAB;

// A free stream of components A to D carrying polymers A and B (catalyst C),
// segments S1 and S2, `sites` sites and the selected attributes, asked for
// its derived attributes.
Given Carrying(Names attributes, const char* sites = "0", Names catalyst = {}, Values more = {}) {
  // Both switches the cases flip, POLYMER_IN_STREAM and DERIVEDATTRIBUTES, start as "Yes"; a case
  // turns one off or recases it by passing a later set through `more`, and the "not asked for"
  // case expects no statements at all, so the appended value is the one that counts.
  Given g{streamtest::kABCD, {{"POLYMER_IN_STREAM", "Yes"}, {"DERIVEDATTRIBUTES", "Yes"}}};
  // Extra sets go after the two base ones rather than replacing them, so a case only lists what
  // differs from the default stream.
  g.sets.insert(g.sets.end(), more.begin(), more.end());
  // Tests reach into this list by index, so the order matters: 0 is Polymer, 1 Catalyst and 2
  // Segments. Clearing index 0 drops statement 319 (one per polymer), index 1 drops 340 (the
  // catalyst rate), and index 2 empties every per-segment loop.
  g.options = {{"Polymer", kAB},
               {"Catalyst", {"C"}},
               {"Segments", {"S1", "S2"}},
               {"SITES", {sites}},
               {"POLY-ATT", std::move(attributes)},
               {"CATA-ATT", std::move(catalyst)}};
  return g;
}

// One row of the table in the next test: a label printed with any failure, the stream to build,
// and the statement names it must yield.
struct NamesCase {
  const char* what;
  // Built by Carrying, sometimes edited afterwards through its options by index.
  Given given;
  // A name followed by xN stands for N instances of that statement. For example 319x2 matches the
  // two 319 equations in TokensWithoutSites, one for polymer A and one for B. An empty string
  // means no statement in the range at all.
  const char* expected;  // statements 319 to 404, compact
};

// For each mix of options and attributes, checks which statements in 319 to 404 appear, how often
// each appears and in what order. It also checks that every recorded equation in that range
// carries group 82.
TEST(PolymerStreamCompositeEquations, WhichStatementsTheOptionsAndAttributesChoose) {
  // The nine attributes a stream without sites can carry. Asking for all of them yields 319 to
  // 339, with 321, 335 and 337 once per segment.
  const Names all = {"ZMOM", "SFLOW", "SMOM", "TMOM", "LCB", "SCB", "LSMOM", "LEFLOW", "LSFLOW"};
  // Clearing the polymer list removes only 319, since it has one instance per polymer; with no
  // polymers it has none, and the expected names start at 320.
  Given noPolymer = Carrying({"ZMOM", "SFLOW"});
  noPolymer.options[0].second = {};
  // Two sites and no catalyst: the expected names lose 340 and keep everything else of the site
  // block.
  Given noCatalyst = Carrying({"SZMOM"}, "2");
  noCatalyst.options[1].second = {};
  // Instance counts follow the loops. With two sites and two segments, 341x2 is one per site,
  // 344x2 one per segment and 343x4 one per segment and site pair; with one site, 343 drops to x2.
  // The live case lists "380 381 382 380 381 382": the three-statement block is written whole for
  // one site before the next, and the expected list keeps that order. Catalyst state attributes
  // yield nothing without sites, and a family's moment block needs its end-segment attribute as
  // well as its segment flows.
  const std::vector<NamesCase> cases = {
      {"no sites, moment and segment flows", Carrying({"ZMOM", "SFLOW"}), "319x2 320 321x2 322 323"},
      {"no sites, every attribute", Carrying(all),
       "319x2 320 321x2 322 323 324 325 326 327 328 329 330 331 332 333 334 335x2 336 337x2 338 339"},
      {"no sites, live end segments without live segments", Carrying({"ZMOM", "LEFLOW", "SCB"}),
       "319x2 320 321x2 322 323 330"},
      {"no sites, live segments without live end segments", Carrying({"LSFLOW", "TMOM"}),
       "319x2 320 321x2 322 323 327 328"},
      {"no polymer component", noPolymer, "320 321x2 322 323"},
      {"derived attributes not asked for", Carrying(all, "0", {}, {{"DERIVEDATTRIBUTES", "No"}}), ""},
      {"derived attributes asked for in lower case", Carrying({"ZMOM"}, "0", {}, {{"DERIVEDATTRIBUTES", "yes"}}),
       "319x2 320 321x2 322 323"},
      {"no polymer in the stream", Carrying(all, "2", {}, {{"POLYMER_IN_STREAM", "no"}}), ""},
      {"two sites, site moment and segment flows", Carrying({"SZMOM", "SSFLOW"}, "2"),
       "319x2 340 341x2 342 343x4 344x2 345x2 346 347 348 349 350x2 351x2"},
      {"two sites, no catalyst component", noCatalyst,
       "319x2 341x2 342 343x4 344x2 345x2 346 347 348 349 350x2 351x2"},
      {"two sites, the five site attribute blocks",
       Carrying({"SSMOM", "STMOM", "SLCB", "SSCB", "SATFLOW"}, "2"),
       "319x2 340 341x2 342 343x4 344x2 345x2 346 347 348 349 350x2 351x2 "
       "352x2 353x2 354x2 355 356 357 358 359x2 360x2 361 362 363 364x2 365 366 367x2 368 369 370x2 371 372"},
      {"two sites, long-chain branching alone", Carrying({"SLCB"}, "2"),
       "319x2 340 341x2 342 343x4 344x2 345x2 346 347 348 349 350x2 351x2 364x2 365 366"},
      {"two sites, the live family", Carrying({"LSSMOM", "LSSFLOW", "LSEFLOW"}, "2"),
       "319x2 340 341x2 342 343x4 344x2 345x2 346 347 348 349 350x2 351x2 "
       "373x2 374 375x2 376x2 377x2 378x4 379x4 380 381 382 380 381 382"},
      {"two sites, live segment flows without the live second moment", Carrying({"LSSFLOW", "LSEFLOW"}, "2"),
       "319x2 340 341x2 342 343x4 344x2 345x2 346 347 348 349 350x2 351x2 "
       "377x2 378x4 379x4 380 381 382 380 381 382"},
      {"one site, the aggregate and dissociated families",
       Carrying({"ASSMOM", "ASSFLOW", "ASEFLOW", "DSSMOM", "DSSFLOW", "DSEFLOW"}, "1"),
       "319x2 340 341 342 343x2 344x2 345 346 347 348 349 350x2 351 "
       "383 384 385 386 387x2 388x2 389 390 391 392 393 394 395 396x2 397x2 398 399 400"},
      {"one site, aggregate without its segment flows", Carrying({"ASSMOM", "ASEFLOW"}, "1"),
       "319x2 340 341 342 343x2 344x2 345 346 347 348 349 350x2 351"},
      // A family's first block needs its end segments too.
      {"one site, each family's second moment and segment flows without end segments",
       Carrying({"LSSMOM", "LSSFLOW", "ASSMOM", "ASSFLOW", "DSSMOM", "DSSFLOW"}, "1"),
       "319x2 340 341 342 343x2 344x2 345 346 347 348 349 350x2 351"},
      {"two sites, every catalyst state", Carrying({}, "2", {"CPSFLOW", "CDSFLOW", "CVSFLOW", "CISFLOW"}),
       "319x2 340 341x2 342 343x4 344x2 345x2 346 347 348 349 350x2 351x2 401 402 403x2 404x2"},
      {"two sites, the dead sites alone", Carrying({}, "2", {"CDSFLOW"}),
       "319x2 340 341x2 342 343x4 344x2 345x2 346 347 348 349 350x2 351x2 402"},
      {"no sites, catalyst states selected", Carrying({}, "0", {"CPSFLOW", "CDSFLOW", "CVSFLOW", "CISFLOW"}),
       "319x2 320 321x2 322 323"},
  };
  // Each case builds its own stream from its own Given, so edits made to one case cannot leak into
  // another.
  for (const NamesCase& c : cases) {
    Polymer run(c.given);
    // ASSERT rather than EXPECT: a case whose stream fails to build stops the whole test with its
    // errors printed, and the cases after it do not run.
    ASSERT_TRUE(run.ok) << c.what << testing::PrintToString(run.errors());
    // Named returns the statement names in the range in the order they were recorded. Expand turns
    // the compact form into the same shape, so both the order and the repeat counts must match.
    EXPECT_EQ(run.Named(319, 404), Expand(c.expected)) << c.what;
    // Group is checked per equation, not per statement, so every instance of a repeated statement
    // must carry 82. The message names the case and the equation.
    for (const Recorded& e : run.Equations(319, 404)) EXPECT_EQ(e.group, 82) << c.what << " " << e.name;
  }
}

// Without segments the loops over them have no instance and their sums are
// empty lists; the statements themselves stay.
TEST(PolymerStreamCompositeEquations, WithoutSegmentsTheSumsAreEmptyLists) {
  // Segments are cleared through index 2. The per-segment statements 321, 335 and 337 then have no
  // instance and disappear, while 322, 336 and 338, which sum over segments, remain.
  Given free = Carrying({"ZMOM", "SFLOW", "LEFLOW", "LSFLOW"});
  free.options[2].second = {};
  Polymer run(free);
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // 334 also remains: it is a sum over segments, now of nothing.
  EXPECT_EQ(run.Named(319, 404), Expand("319x2 320 322 323 334 336 338 339"));
  const std::vector<Recorded> free1 = run.Equations(322, 322);
  ASSERT_EQ(free1.size(), 1u);
  // The sum list opens and closes with nothing between its two tokens, unlike the full stream's
  // 322, which lists SFLOW("S1") and SFLOW("S2").
  EXPECT_EQ(free1[0].Tokens(), "[op:20 var:FMOM op:44 op:0]");
  // Only FMOM is left as a variable, so the count falls from the full stream's 3 (FMOM plus the
  // two segment flows) to 1.
  EXPECT_EQ(free1[0].nonZeros, 1);

  // One site and no segments. The per-segment and per-pair statements 343, 344, 350, 387 and 388
  // vanish, and 345, which sums over segments for each site, stays as an empty sum.
  Given sited = Carrying({"SSMOM", "SLCB", "ASSFLOW", "ASEFLOW"}, "1");
  sited.options[2].second = {};
  Polymer withSites(sited);
  ASSERT_TRUE(withSites.ok) << testing::PrintToString(withSites.errors());
  // Each site statement appears once because there is only one site. The aggregate flows, selected
  // without ASSMOM, keep 386 and 389 to 391 but none of 383 to 385.
  EXPECT_EQ(withSites.Named(319, 404),
            Expand("319x2 340 341 342 345 346 347 348 349 351 352 353 354 355 356 357 358 364 365 366 "
                   "386 389 390 391"));
  const std::vector<Recorded> e = withSites.Equations(345, 345);
  ASSERT_EQ(e.size(), 1u);
  // The site's mass moment sum has the same empty list shape as FMOM in the first stream.
  EXPECT_EQ(e[0].Tokens(), "[op:20 var:SFMOM(1) op:44 op:0]");
  const std::vector<Recorded> ratio = withSites.Equations(366, 366);
  ASSERT_EQ(ratio.size(), 1u);
  // In the long-chain branching ratio, the denominator after EPS is the sum over site and segment
  // pairs of the inlet's SSFLOW. With no segments that sum is the empty op:44 op:0.
  EXPECT_EQ(ratio[0].Tokens(),
            "[op:20 var:FLCB op:22 op:21 op:22 op:21 real:1000.0 op:44 var:IN_F.POLSITE(1, \"SLCB\") op:0 op:19 "
            "var:EPS op:44 op:0 var:POLSCALES(\"SLCB\") var:POLSCALES(\"SSFLOW\")]");
  // The count matches the var tokens in the equation: FLCB, the inlet's SLCB, EPS and two
  // POLSCALES give 5. The real constant is not counted, and neither is the empty sum.
  EXPECT_EQ(ratio[0].nonZeros, 5);
}

// ------------------------------------------------------------------ tokens

TEST(PolymerStreamCompositeEquations, TokensWithoutSites) {
  // All nine attributes and no sites, so the table below covers every statement from 319 to 339.
  Polymer run(Carrying({"ZMOM", "SFLOW", "SMOM", "TMOM", "LCB", "SCB", "LSMOM", "LEFLOW", "LSFLOW"}));
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // Each row gives a statement number, the token string of each of its instances in order, and a
  // count. In every row of this file the count equals the number of var tokens in one instance.
  // For example, 320 lists ZMOM, RATE_POL, EPS, POLSCALES("ZMOM") and IN_F.POLSCALAR("ZMOM"),
  // which makes 5.
  ExpectTokens(
      run,
      {
          {319,
           {"[op:20 var:RATE_POL op:21 op:21 var:IN_F.Z(\"A\") var:IN_F.F var:MWC(\"A\")]",
            "[op:20 var:RATE_POL op:21 op:21 var:IN_F.Z(\"B\") var:IN_F.F var:MWC(\"B\")]"},
           4},
          {320,
           {"[op:20 op:22 op:22 var:ZMOM op:19 var:RATE_POL var:EPS var:POLSCALES(\"ZMOM\") "
            "var:IN_F.POLSCALAR(\"ZMOM\")]"},
           5},
          {321,
           {"[op:20 op:22 op:22 var:SFLOW(\"S1\") op:19 var:RATE_POL var:EPS var:POLSCALES(\"SFLOW\") "
            "var:IN_F.POLSEG(\"S1\", \"SFLOW\")]",
            "[op:20 op:22 op:22 var:SFLOW(\"S2\") op:19 var:RATE_POL var:EPS var:POLSCALES(\"SFLOW\") "
            "var:IN_F.POLSEG(\"S2\", \"SFLOW\")]"},
           5},
          {322, {"[op:20 var:FMOM op:44 var:SFLOW(\"S1\") var:SFLOW(\"S2\") op:0]"}, 3},
          {323, {"[op:20 op:22 op:21 real:0.001 var:MWN op:19 var:MWSEG var:EPS op:21 real:0.001 var:DPN]"}, 4},
          {324,
           {"[op:20 op:22 op:22 var:SMOM op:19 var:RATE_POL var:EPS var:POLSCALES(\"SMOM\") "
            "var:IN_F.POLSCALAR(\"SMOM\")]"},
           5},
          {325, {"[op:20 op:21 real:0.001 op:21 var:PDI var:DPN op:21 real:0.001 var:DPW]"}, 3},
          {326, {"[op:20 op:22 op:21 real:0.001 var:MWW op:19 var:MWSEG var:EPS op:21 real:0.001 var:DPW]"}, 4},
          {327,
           {"[op:20 op:22 op:22 var:TMOM op:19 var:RATE_POL var:EPS var:POLSCALES(\"TMOM\") "
            "var:IN_F.POLSCALAR(\"TMOM\")]"},
           5},
          {328, {"[op:20 op:22 op:21 real:0.001 var:MWZ op:19 var:MWSEG var:EPS op:21 real:0.001 var:DPZ]"}, 4},
          {329,
           {"[op:20 op:22 op:22 var:LCB op:19 var:RATE_POL var:EPS var:POLSCALES(\"LCB\") var:IN_F.POLSCALAR(\"LCB\")]"},
           5},
          {330,
           {"[op:20 op:22 op:22 var:SCB op:19 var:RATE_POL var:EPS var:POLSCALES(\"SCB\") var:IN_F.POLSCALAR(\"SCB\")]"},
           5},
          {331,
           {"[op:20 op:22 op:22 var:LSMOM op:19 var:RATE_POL var:EPS var:POLSCALES(\"LSMOM\") "
            "var:IN_F.POLSCALAR(\"LSMOM\")]"},
           5},
          {332, {"[op:20 op:22 op:21 real:0.001 var:LMWW op:19 var:LMWSEG var:EPS op:21 real:0.001 var:LDPW]"}, 4},
          {333, {"[op:20 op:21 real:0.001 op:21 var:LPDI var:LDPN op:21 real:0.001 var:LDPW]"}, 3},
          {334,
           {"[op:20 var:LMWSEG op:44 op:21 var:LSFRAC(\"S1\") var:MWSEGS(\"S1\") op:21 var:LSFRAC(\"S2\") "
            "var:MWSEGS(\"S2\") op:0]"},
           5},
          {335,
           {"[op:20 op:22 op:22 var:LEFLOW(\"S1\") op:19 var:RATE_POL var:EPS var:POLSCALES(\"LEFLOW\") "
            "var:IN_F.POLSEG(\"S1\", \"LEFLOW\")]",
            "[op:20 op:22 op:22 var:LEFLOW(\"S2\") op:19 var:RATE_POL var:EPS var:POLSCALES(\"LEFLOW\") "
            "var:IN_F.POLSEG(\"S2\", \"LEFLOW\")]"},
           5},
          {336, {"[op:20 var:LZMOM op:44 var:LEFLOW(\"S1\") var:LEFLOW(\"S2\") op:0]"}, 3},
          {337,
           {"[op:20 op:22 op:22 var:LSFLOW(\"S1\") op:19 var:RATE_POL var:EPS var:POLSCALES(\"LSFLOW\") "
            "var:IN_F.POLSEG(\"S1\", \"LSFLOW\")]",
            "[op:20 op:22 op:22 var:LSFLOW(\"S2\") op:19 var:RATE_POL var:EPS var:POLSCALES(\"LSFLOW\") "
            "var:IN_F.POLSEG(\"S2\", \"LSFLOW\")]"},
           5},
          {338, {"[op:20 var:LFMOM op:44 var:LSFLOW(\"S1\") var:LSFLOW(\"S2\") op:0]"}, 3},
          {339, {"[op:20 op:22 op:21 real:0.001 var:LMWN op:19 var:LMWSEG var:EPS op:21 real:0.001 var:LDPN]"}, 4},
      },
      "without sites");
}

// Two sites and seven site attributes, so this checks the site totals and moments from 340 to 372.
TEST(PolymerStreamCompositeEquations, TokensOfTheSiteTotalsAndMoments) {
  Polymer run(Carrying({"SZMOM", "SSFLOW", "SSMOM", "STMOM", "SLCB", "SSCB", "SATFLOW"}, "2"));
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // The inlet's SSFLOW summed over all four segment and site pairs, segment outer and site inner.
  // The ratios 348, 356, 369 and 372 use it after EPS, and 350 uses it as its denominator list.
  const std::string pairs =
      "op:44 var:IN_F.POLSITESEG(\"S1\", 1, \"SSFLOW\") var:IN_F.POLSITESEG(\"S1\", 2, \"SSFLOW\") "
      "var:IN_F.POLSITESEG(\"S2\", 1, \"SSFLOW\") var:IN_F.POLSITESEG(\"S2\", 2, \"SSFLOW\") op:0";
  // The inlet's value of one site attribute summed over sites 1 and 2. It serves as a numerator or
  // denominator list in 348, 356, 362, 369 and 372.
  auto sites = [](const char* attribute) {
    return "op:44 var:IN_F.POLSITE(1, \"" + std::string(attribute) + "\") var:IN_F.POLSITE(2, \"" + attribute +
           "\") op:0";
  };
  // A site's attribute flow per unit of polymer mass flow against the
  // inlet's, both sites.
  auto scaledSiteFlow = [](const char* flow, const char* attribute) {
    // Builds one equation per site, in site order, for an attribute whose flow variable and inlet
    // attribute share a name.
    Names both;
    for (const char* site : {"1", "2"})
      both.push_back("[op:20 op:22 op:22 var:" + std::string(flow) + "(" + site +
                     ") op:19 var:RATE_POL var:EPS var:POLSCALES(\"" + attribute + "\") var:IN_F.POLSITE(" + site +
                     ", \"" + attribute + "\")]");
    return both;
  };
  // Builds the 343 equation for one segment and site pair. The table lists them S1/1, S1/2, S2/1,
  // S2/2, matching the segment-outer order of `pairs`.
  auto scaledSegmentFlow = [](const char* segment, int site) {
    // The closing parenthesis is left off so that the same prefix can end the variable with ")"
    // and the inlet lookup with an extra attribute name.
    const std::string at = "(\"" + std::string(segment) + "\", " + std::to_string(site);
    return "[op:20 op:22 op:22 var:SSFLOW" + at + ") op:19 var:RATE_POL var:EPS var:POLSCALES(\"SSFLOW\") " +
           "var:IN_F.POLSITESEG" + at + ", \"SSFLOW\")]";
  };
  // With two sites, every per-site statement has two instances and every per-pair statement has
  // four. In 348, the count 10 is DPN, four pairs, EPS, two site sums and two POLSCALES.
  ExpectTokens(
      run,
      {
          {340, {"[op:20 var:RATE_CAT op:21 op:21 var:IN_F.Z(\"C\") var:IN_F.F var:MWC(\"C\")]"}, 4},
          {341,
           {"[op:20 op:22 op:22 var:SZMOM(1) op:19 var:RATE_POL var:EPS var:POLSCALES(\"SZMOM\") "
            "var:IN_F.POLSITE(1, \"SZMOM\")]",
            "[op:20 op:22 op:22 var:SZMOM(2) op:19 var:RATE_POL var:EPS var:POLSCALES(\"SZMOM\") "
            "var:IN_F.POLSITE(2, \"SZMOM\")]"},
           5},
          {342, {"[op:20 var:ZMOM op:44 var:SZMOM(1) var:SZMOM(2) op:0]"}, 3},
          // Segment outer.
          {343,
           {scaledSegmentFlow("S1", 1), scaledSegmentFlow("S1", 2), scaledSegmentFlow("S2", 1),
            scaledSegmentFlow("S2", 2)},
           5},
          {344,
           {"[op:20 var:SFLOW(\"S1\") op:44 var:SSFLOW(\"S1\", 1) var:SSFLOW(\"S1\", 2) op:0]",
            "[op:20 var:SFLOW(\"S2\") op:44 var:SSFLOW(\"S2\", 1) var:SSFLOW(\"S2\", 2) op:0]"},
           3},
          {345,
           {"[op:20 var:SFMOM(1) op:44 var:SSFLOW(\"S1\", 1) var:SSFLOW(\"S2\", 1) op:0]",
            "[op:20 var:SFMOM(2) op:44 var:SSFLOW(\"S1\", 2) var:SSFLOW(\"S2\", 2) op:0]"},
           3},
          {346, {"[op:20 var:FMOM op:44 var:SFMOM(1) var:SFMOM(2) op:0]"}, 3},
          {347,
           {"[op:20 var:MWSEG op:44 op:21 var:MWSEGS(\"S1\") var:SFRAC(\"S1\") op:21 var:MWSEGS(\"S2\") "
            "var:SFRAC(\"S2\") op:0]"},
           5},
          // EPS first in the denominators of the inlet's ratios.
          {348,
           {"[op:20 op:21 real:0.001 var:DPN op:22 op:21 op:22 op:21 real:0.001 " + pairs + " op:19 var:EPS " +
            sites("SZMOM") + " var:POLSCALES(\"SSFLOW\") var:POLSCALES(\"SZMOM\")]"},
           10},
          {349, {"[op:20 op:22 op:21 real:0.001 var:MWN op:19 var:MWSEG var:EPS op:21 real:0.001 var:DPN]"}, 4},
          {350,
           {"[op:20 var:SFRAC(\"S1\") op:22 op:44 var:IN_F.POLSITESEG(\"S1\", 1, \"SSFLOW\") "
            "var:IN_F.POLSITESEG(\"S1\", 2, \"SSFLOW\") op:0 op:19 var:EPS " + pairs + "]",
            "[op:20 var:SFRAC(\"S2\") op:22 op:44 var:IN_F.POLSITESEG(\"S2\", 1, \"SSFLOW\") "
            "var:IN_F.POLSITESEG(\"S2\", 2, \"SSFLOW\") op:0 op:19 var:EPS " + pairs + "]"},
           8},
          {351,
           {"[op:20 op:22 op:21 real:0.001 var:SMWN(1) op:19 var:SMWSEG(1) var:EPS op:21 real:0.001 var:SDPN(1)]",
            "[op:20 op:22 op:21 real:0.001 var:SMWN(2) op:19 var:SMWSEG(2) var:EPS op:21 real:0.001 var:SDPN(2)]"},
           4},
          {352, scaledSiteFlow("SSMOM", "SSMOM"), 5},
          {353,
           {"[op:20 op:21 real:0.001 op:21 var:SPDI(1) var:SDPN(1) op:21 real:0.001 var:SDPW(1)]",
            "[op:20 op:21 real:0.001 op:21 var:SPDI(2) var:SDPN(2) op:21 real:0.001 var:SDPW(2)]"},
           3},
          {354,
           {"[op:20 op:22 op:21 real:0.001 var:SMWW(1) op:19 var:SMWSEG(1) var:EPS op:21 real:0.001 var:SDPW(1)]",
            "[op:20 op:22 op:21 real:0.001 var:SMWW(2) op:19 var:SMWSEG(2) var:EPS op:21 real:0.001 var:SDPW(2)]"},
           4},
          {355, {"[op:20 var:SMOM op:44 var:SSMOM(1) var:SSMOM(2) op:0]"}, 3},
          {356,
           {"[op:20 op:21 real:0.001 var:DPW op:22 op:21 op:22 op:21 real:0.001 " + sites("SSMOM") +
            " op:19 var:EPS " + pairs + " var:POLSCALES(\"SSMOM\") var:POLSCALES(\"SSFLOW\")]"},
           10},
          {357, {"[op:20 op:22 op:21 real:0.001 var:MWW op:19 var:MWSEG var:EPS op:21 real:0.001 var:DPW]"}, 4},
          {358, {"[op:20 op:21 real:0.001 op:21 var:PDI var:DPN op:21 real:0.001 var:DPW]"}, 3},
          {359, scaledSiteFlow("STMOM", "STMOM"), 5},
          {361, {"[op:20 var:TMOM op:44 var:STMOM(1) var:STMOM(2) op:0]"}, 3},
          {362,
           {"[op:20 op:21 real:0.001 var:DPZ op:22 op:21 op:22 op:21 real:0.001 " + sites("STMOM") +
            " op:19 var:EPS " + sites("SSMOM") + " var:POLSCALES(\"STMOM\") var:POLSCALES(\"SSMOM\")]"},
           8},
          {360,
           {"[op:20 op:22 op:21 real:0.001 var:SMWZ(1) op:19 var:SMWSEG(1) var:EPS op:21 real:0.001 var:SDPZ(1)]",
            "[op:20 op:22 op:21 real:0.001 var:SMWZ(2) op:19 var:SMWSEG(2) var:EPS op:21 real:0.001 var:SDPZ(2)]"},
           4},
          {363, {"[op:20 op:22 op:21 real:0.001 var:MWZ op:19 var:MWSEG var:EPS op:21 real:0.001 var:DPZ]"}, 4},
          {364, scaledSiteFlow("SLCB", "SLCB"), 5},
          {365, {"[op:20 var:LCB op:44 var:SLCB(1) var:SLCB(2) op:0]"}, 3},
          {367, scaledSiteFlow("SSCB", "SSCB"), 5},
          {368, {"[op:20 var:SCB op:44 var:SSCB(1) var:SSCB(2) op:0]"}, 3},
          {369,
           {"[op:20 var:FSCB op:22 op:21 op:22 op:21 real:1000.0 " + sites("SSCB") + " op:19 var:EPS " + pairs +
            " var:POLSCALES(\"SSCB\") var:POLSCALES(\"SSFLOW\")]"},
           10},
          {370, scaledSiteFlow("SATFLOW", "SATFLOW"), 5},
          {371, {"[op:20 var:ATFLOW op:44 var:SATFLOW(1) var:SATFLOW(2) op:0]"}, 3},
          // No constant in the atactic fraction.
          {372,
           {"[op:20 var:ATFRAC op:22 op:21 op:22 " + sites("SATFLOW") + " op:19 var:EPS " + pairs +
            " var:POLSCALES(\"SATFLOW\") var:POLSCALES(\"SSFLOW\")]"},
           10},
      },
      "two sites");
}

// One site. The live and aggregate families are complete, while the dissociated family lacks its
// second moment, DSSMOM. Of the catalyst states, only the present sites (CPSFLOW) and one per-site
// state (CISFLOW) are selected.
TEST(PolymerStreamCompositeEquations, TokensOfTheFamiliesAndTheCatalystStates) {
  // The dissociated family gets DSSFLOW and DSEFLOW without DSSMOM. Below, 392 is therefore
  // expected with no instance, while its segment flows, 395, 397 and 400 still appear.
  Polymer run(Carrying({"LSSMOM", "LSSFLOW", "LSEFLOW", "ASSMOM", "ASSFLOW", "ASEFLOW", "DSSFLOW", "DSEFLOW"}, "1",
                       {"CPSFLOW", "CISFLOW"}));
  // The aggregate rows that follow divide RATE_POL into a bare constant (1000.0, 1000000.0 or
  // 1000000000.0) where the live rows use POLSCALES. That constant is not a var token, so those
  // rows count 4 rather than 5.
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // Single-site sums have one term, so 374 counts 2. The per-segment rows still have two
  // instances, one for each segment.
  ExpectTokens(
      run,
      {
          // The live flows in their attributes' scales.
          {373,
           {"[op:20 op:22 op:22 var:LSSMOM(1) op:19 var:RATE_POL var:EPS var:POLSCALES(\"LSSMOM\") "
            "var:IN_F.POLSITE(1, \"LSSMOM\")]"},
           5},
          {374, {"[op:20 var:LSMOM op:44 var:LSSMOM(1) op:0]"}, 2},
          {375, {"[op:20 op:21 real:0.001 op:21 var:LSPDI(1) var:LSDPN(1) op:21 real:0.001 var:LSDPW(1)]"}, 3},
          {376,
           {"[op:20 op:22 op:21 real:0.001 var:LSMWW(1) op:19 var:LSMWSEG(1) var:EPS op:21 real:0.001 var:LSDPW(1)]"},
           4},
          {377,
           {"[op:20 op:22 op:21 real:0.001 var:LSMWN(1) op:19 var:LSMWSEG(1) var:EPS op:21 real:0.001 var:LSDPN(1)]"},
           4},
          {378,
           {"[op:20 op:22 op:22 var:LSEFLOW(\"S1\", 1) op:19 var:RATE_POL var:EPS var:POLSCALES(\"LSEFLOW\") "
            "var:IN_F.POLSITESEG(\"S1\", 1, \"LSEFLOW\")]",
            "[op:20 op:22 op:22 var:LSEFLOW(\"S2\", 1) op:19 var:RATE_POL var:EPS var:POLSCALES(\"LSEFLOW\") "
            "var:IN_F.POLSITESEG(\"S2\", 1, \"LSEFLOW\")]"},
           5},
          {379,
           {"[op:20 op:22 op:22 var:LSSFLOW(\"S1\", 1) op:19 var:RATE_POL var:EPS var:POLSCALES(\"LSSFLOW\") "
            "var:IN_F.POLSITESEG(\"S1\", 1, \"LSSFLOW\")]",
            "[op:20 op:22 op:22 var:LSSFLOW(\"S2\", 1) op:19 var:RATE_POL var:EPS var:POLSCALES(\"LSSFLOW\") "
            "var:IN_F.POLSITESEG(\"S2\", 1, \"LSSFLOW\")]"},
           5},
          {380, {"[op:20 var:LSZMOM(1) op:44 var:LSEFLOW(\"S1\", 1) var:LSEFLOW(\"S2\", 1) op:0]"}, 3},
          {381, {"[op:20 var:LSFMOM(1) op:44 var:LSSFLOW(\"S1\", 1) var:LSSFLOW(\"S2\", 1) op:0]"}, 3},
          {382,
           {"[op:20 var:LSMWSEG(1) op:44 op:21 var:LSSFRAC(\"S1\", 1) var:MWSEGS(\"S1\") op:21 "
            "var:LSSFRAC(\"S2\", 1) var:MWSEGS(\"S2\") op:0]"},
           5},
          // The aggregate flows in fixed scales, the constant first.
          {383,
           {"[op:20 op:22 op:21 real:1000.0 var:ASSMOM(1) op:19 var:RATE_POL var:EPS var:IN_F.POLSITE(1, \"ASSMOM\")]"},
           4},
          {384, {"[op:20 op:21 real:0.001 op:21 var:ASPDI(1) var:ASDPN(1) op:21 real:0.001 var:ASDPW(1)]"}, 3},
          {385,
           {"[op:20 op:22 op:21 real:0.001 var:ASMWW(1) op:19 var:ASMWSEG(1) var:EPS op:21 real:0.001 var:ASDPW(1)]"},
           4},
          {386,
           {"[op:20 op:22 op:21 real:0.001 var:ASMWN(1) op:19 var:ASMWSEG(1) var:EPS op:21 real:0.001 var:ASDPN(1)]"},
           4},
          {387,
           {"[op:20 op:22 op:21 real:1000000000.0 var:ASEFLOW(\"S1\", 1) op:19 var:RATE_POL var:EPS "
            "var:IN_F.POLSITESEG(\"S1\", 1, \"ASEFLOW\")]",
            "[op:20 op:22 op:21 real:1000000000.0 var:ASEFLOW(\"S2\", 1) op:19 var:RATE_POL var:EPS "
            "var:IN_F.POLSITESEG(\"S2\", 1, \"ASEFLOW\")]"},
           4},
          {388,
           {"[op:20 op:22 op:21 real:1000000.0 var:ASSFLOW(\"S1\", 1) op:19 var:RATE_POL var:EPS "
            "var:IN_F.POLSITESEG(\"S1\", 1, \"ASSFLOW\")]",
            "[op:20 op:22 op:21 real:1000000.0 var:ASSFLOW(\"S2\", 1) op:19 var:RATE_POL var:EPS "
            "var:IN_F.POLSITESEG(\"S2\", 1, \"ASSFLOW\")]"},
           4},
          {389, {"[op:20 var:ASZMOM(1) op:44 var:ASEFLOW(\"S1\", 1) var:ASEFLOW(\"S2\", 1) op:0]"}, 3},
          {390, {"[op:20 var:ASFMOM(1) op:44 var:ASSFLOW(\"S1\", 1) var:ASSFLOW(\"S2\", 1) op:0]"}, 3},
          {391,
           {"[op:20 var:ASMWSEG(1) op:44 op:21 var:ASSFRAC(\"S1\", 1) var:MWSEGS(\"S1\") op:21 "
            "var:ASSFRAC(\"S2\", 1) var:MWSEGS(\"S2\") op:0]"},
           5},
          // Without its second moment the dissociated family writes block B
          // only.
          {392, {}, 0},
          {395,
           {"[op:20 op:22 op:21 real:0.001 var:DSMWN(1) op:19 var:DSMWSEG(1) var:EPS op:21 real:0.001 var:DSDPN(1)]"},
           4},
          {397,
           {"[op:20 op:22 op:21 real:1000000.0 var:DSSFLOW(\"S1\", 1) op:19 var:RATE_POL var:EPS "
            "var:IN_F.POLSITESEG(\"S1\", 1, \"DSSFLOW\")]",
            "[op:20 op:22 op:21 real:1000000.0 var:DSSFLOW(\"S2\", 1) op:19 var:RATE_POL var:EPS "
            "var:IN_F.POLSITESEG(\"S2\", 1, \"DSSFLOW\")]"},
           4},
          {400,
           {"[op:20 var:DSMWSEG(1) op:44 op:21 var:DSSFRAC(\"S1\", 1) var:MWSEGS(\"S1\") op:21 "
            "var:DSSFRAC(\"S2\", 1) var:MWSEGS(\"S2\") op:0]"},
           5},
          // The catalyst states per unit of catalyst mass flow.
          {401,
           {"[op:20 op:22 op:22 var:CPSFLOW op:19 var:RATE_CAT var:EPS var:POLSCALES(\"CPSFLOW\") "
            "var:IN_F.CATSCALAR(\"CPSFLOW\")]"},
           5},
          {404,
           {"[op:20 op:22 op:22 var:CISFLOW(1) op:19 var:RATE_CAT var:EPS var:POLSCALES(\"CISFLOW\") "
            "var:IN_F.CATSITE(1, \"CISFLOW\")]"},
           5},
      },
      "one site");

  // A second stream completes the dissociated family with DSSMOM, so 392 to 394 now appear. It
  // also selects the other two catalyst states: CDSFLOW, a single scalar against IN_F.CATSCALAR,
  // and CVSFLOW, per site against IN_F.CATSITE.
  Polymer dissociated(Carrying({"DSSMOM", "DSSFLOW", "DSEFLOW"}, "1", {"CDSFLOW", "CVSFLOW"}));
  // A separate stream is used so that the empty 392 in the first stream and the full 392 here are
  // each checked against their own options.
  ASSERT_TRUE(dissociated.ok) << testing::PrintToString(dissociated.errors());
  // Like 401 and 404 in the first stream, the catalyst rows divide by RATE_CAT instead of
  // RATE_POL.
  ExpectTokens(
      dissociated,
      {
          {392,
           {"[op:20 op:22 op:21 real:1000.0 var:DSSMOM(1) op:19 var:RATE_POL var:EPS var:IN_F.POLSITE(1, \"DSSMOM\")]"},
           4},
          {393, {"[op:20 op:21 real:0.001 op:21 var:DSPDI(1) var:DSDPN(1) op:21 real:0.001 var:DSDPW(1)]"}, 3},
          {394,
           {"[op:20 op:22 op:21 real:0.001 var:DSMWW(1) op:19 var:DSMWSEG(1) var:EPS op:21 real:0.001 var:DSDPW(1)]"},
           4},
          {396,
           {"[op:20 op:22 op:21 real:1000000000.0 var:DSEFLOW(\"S1\", 1) op:19 var:RATE_POL var:EPS "
            "var:IN_F.POLSITESEG(\"S1\", 1, \"DSEFLOW\")]",
            "[op:20 op:22 op:21 real:1000000000.0 var:DSEFLOW(\"S2\", 1) op:19 var:RATE_POL var:EPS "
            "var:IN_F.POLSITESEG(\"S2\", 1, \"DSEFLOW\")]"},
           4},
          {398, {"[op:20 var:DSZMOM(1) op:44 var:DSEFLOW(\"S1\", 1) var:DSEFLOW(\"S2\", 1) op:0]"}, 3},
          {399, {"[op:20 var:DSFMOM(1) op:44 var:DSSFLOW(\"S1\", 1) var:DSSFLOW(\"S2\", 1) op:0]"}, 3},
          {402,
           {"[op:20 op:22 op:22 var:CDSFLOW op:19 var:RATE_CAT var:EPS var:POLSCALES(\"CDSFLOW\") "
            "var:IN_F.CATSCALAR(\"CDSFLOW\")]"},
           5},
          {403,
           {"[op:20 op:22 op:22 var:CVSFLOW(1) op:19 var:RATE_CAT var:EPS var:POLSCALES(\"CVSFLOW\") "
            "var:IN_F.CATSITE(1, \"CVSFLOW\")]"},
           5},
      },
      "one site, the dissociated family");
}

}  // namespace
