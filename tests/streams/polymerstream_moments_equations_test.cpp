// The polymer stream's group 83, statements 405 to 433: the mass moments
// handed to the property block of a free inlet and to an active sensor, and
// taken from a connected inlet's attributes.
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

// A stream of components A to D carrying polymer with segments S1 and S2,
// `sites` sites and the selected attributes.
Given Carrying(Values sets, Names connects = {}, const char* sites = "0", Names attributes = {"ZMOM", "SFLOW"}) {
  // Each case starts from components A to D with POLYMER_IN_STREAM set to Yes; `connects` names
  // the connected inlets, so leaving it empty gives the free-inlet cases.
  Given g{streamtest::kABCD, {{"POLYMER_IN_STREAM", "Yes"}}, std::move(connects)};
  // Extra settings go after the Yes. The no-polymer case therefore relies on its later No being
  // the value that counts.
  g.sets.insert(g.sets.end(), sets.begin(), sets.end());
  // The options are replaced as a whole. `sites` is passed as text, so "2" gives two sites:
  // IN_F.POLSITE(1, ...) and IN_F.POLSITE(2, ...) in the tokens below.
  g.options = {{"Polymer", {"A"}}, {"Segments", {"S1", "S2"}}, {"SITES", {sites}}, {"POLY-ATT", attributes}};
  return g;
}

// Turns the sensor on, which appends statements 423 to 425 to whatever else is chosen.
const Values kSensor = {{"SENSORACTIVE", "Yes"}};
// The connected inlet's name, which reappears as the IN_F prefix of the attribute variables in
// statements 426 to 433.
const Names kIn = {"IN_F"};

struct NamesCase {
  const char* what;
  Given given;
  // Repeated numbers count one statement per segment. With S1 and S2, "414 415 415 416" has two
  // 415s.
  Names expected;  // statements 405 to 433
};

// Each case checks which statements in 405 to 433 a run records, and that every one of them
// belongs to group 83.
TEST(PolymerStreamMomentEquations, WhichStatementsThePhasesSensorAndInletChoose) {
  const std::vector<NamesCase> cases = {
      {"free, vapour and liquid (the default)", Carrying({}), Expand("414 415 415 416")},
      {"free, vapour only", Carrying({{"VALIDPHASES", "Vapor-Only"}}), Expand("405 406 406 407")},
      {"free, liquid only", Carrying({{"VALIDPHASES", "Liquid-Only"}}), Expand("408 409 409 410")},
      {"free, liquid and free water", Carrying({{"VALIDPHASES", "Liquid-FreeWater"}}),
       Expand("411 412 412 413")},
      {"free, vapour, liquid and free water", Carrying({{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}),
       Expand("417 418 418 419")},
      {"free, vapour and two liquids", Carrying({{"VALIDPHASES", "Vapor-Liquid-Liquid"}}),
       Expand("420 421 421 422")},
      {"free, solid only", Carrying({{"VALIDPHASES", "Solid-Only"}}), {}},
      {"polymer in the stream in lower case", Carrying({{"POLYMER_IN_STREAM", "yes"}}),
       Expand("414 415 415 416")},
      {"no polymer in the stream", Carrying({{"POLYMER_IN_STREAM", "No"}, {"SENSORACTIVE", "Yes"}}, kIn), {}},
      {"inlet connected, no sensor", Carrying({}, kIn), {}},
      {"free, sensor active", Carrying(kSensor), Expand("414 415 415 416 423 424 424 425")},
      {"inlet connected, sensor active, no sites", Carrying(kSensor, kIn),
       Expand("423 424 424 425 426 427 427 429")},
      {"the same with the second moment", Carrying(kSensor, kIn, "0", {"ZMOM", "SMOM"}),
       Expand("423 424 424 425 426 427 427 428")},
      {"inlet connected, sensor active, two sites", Carrying(kSensor, kIn, "2", {"SZMOM"}),
       Expand("423 424 424 425 430 431 431 433")},
      {"the same with the site second moments", Carrying(kSensor, kIn, "2", {"SZMOM", "SSMOM"}),
       Expand("423 424 424 425 430 431 431 432")},
  };
  // A case that fails to build stops the whole test, because ASSERT returns from it.
  for (const NamesCase& c : cases) {
    Polymer run(c.given);
    ASSERT_TRUE(run.ok) << c.what << testing::PrintToString(run.errors());
    // The phases pick the block's three statements. A connected inlet without the sensor gives
    // nothing, and so does Solid-Only. The sensor adds 423 to 425. With an inlet, 426 to 429 apply
    // without sites and 430 to 433 with sites; the last statement depends on whether SMOM or SSMOM
    // is selected.
    EXPECT_EQ(run.Named(405, 433), c.expected) << c.what;
    for (const Recorded& e : run.Equations(405, 433)) EXPECT_EQ(e.group, 83) << c.what << " " << e.name;
  }
}

// The block's segment flows run over the segments both hold; the inlet's
// over all of the stream's.
TEST(PolymerStreamMomentEquations, ABlockTakesTheSegmentsItHolds) {
  // The block holds S2 and S3 while the stream holds S1 and S2. Only S2 is shared, so exactly one
  // 406 is expected.
  Given g = Carrying({{"VALIDPHASES", "Vapor-Only"}, {"PVAP(1).SEGMENTS", "S2,S3"}});
  Polymer run(g);
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // This exact list guarantees that e[0] below exists and is the only 406.
  ASSERT_EQ(run.Named(405, 433), Expand("405 406 407"));
  const std::vector<Recorded> e = run.Equations(406, 406);
  EXPECT_EQ(e[0].Tokens(), "[op:20 var:PVAP(1).SFLOWC(\"S2\") var:SFLOWC(\"S2\")]");
  // Two variables appear in the token list, the block's and the stream's, and the count matches.
  EXPECT_EQ(e[0].nonZeros, 2);
}

// Each ExpectTokens entry gives a statement, one token list per recorded copy, and a count. In
// every entry the count equals the number of distinct variables the list names: 2 for 414, 3 for
// 426, and 4 for 430 (ZMOMC, two site terms, POLSCALES).
TEST(PolymerStreamMomentEquations, Tokens) {
  Polymer free(Carrying(kSensor));
  ASSERT_TRUE(free.ok) << testing::PrintToString(free.errors());
  // With the inlet free, the sensor's ties 423 to 425 take the same form as the flash block's 414
  // to 416.
  ExpectTokens(free,
               {
                   {414, {"[op:20 var:PFLASH2(1).ZMOMC var:ZMOMC]"}, 2},
                   {415,
                    {"[op:20 var:PFLASH2(1).SFLOWC(\"S1\") var:SFLOWC(\"S1\")]",
                     "[op:20 var:PFLASH2(1).SFLOWC(\"S2\") var:SFLOWC(\"S2\")]"},
                    2},
                   {416, {"[op:20 var:PFLASH2(1).SMOMC var:SMOMC]"}, 2},
                   {423, {"[op:20 var:SSENSOR(1).ZMOMC var:ZMOMC]"}, 2},
                   {424,
                    {"[op:20 var:SSENSOR(1).SFLOWC(\"S1\") var:SFLOWC(\"S1\")]",
                     "[op:20 var:SSENSOR(1).SFLOWC(\"S2\") var:SFLOWC(\"S2\")]"},
                    2},
                   {425, {"[op:20 var:SSENSOR(1).SMOMC var:SMOMC]"}, 2},
               },
               "free");

  // Without sites the stream's side carries 0.001, SMOMC no constant.
  Polymer connected(Carrying(kSensor, kIn, "0", {"ZMOM", "SMOM"}));
  ASSERT_TRUE(connected.ok) << testing::PrintToString(connected.errors());
  // Here both ZMOM and SMOM are selected, so 428 is chosen rather than 429.
  ExpectTokens(connected,
               {
                   {426,
                    {"[op:20 op:22 op:21 real:0.001 var:ZMOMC var:POLSCALES(\"ZMOM\") var:IN_F.POLSCALAR(\"ZMOM\")]"},
                    3},
                   {427,
                    {"[op:20 op:22 op:21 real:0.001 var:SFLOWC(\"S1\") var:POLSCALES(\"SFLOW\") "
                     "var:IN_F.POLSEG(\"S1\", \"SFLOW\")]",
                     "[op:20 op:22 op:21 real:0.001 var:SFLOWC(\"S2\") var:POLSCALES(\"SFLOW\") "
                     "var:IN_F.POLSEG(\"S2\", \"SFLOW\")]"},
                    3},
                   {428, {"[op:20 op:22 var:SMOMC var:POLSCALES(\"SMOM\") var:IN_F.POLSCALAR(\"SMOM\")]"}, 3},
               },
               "connected without sites");

  // Only ZMOM is selected, so statement 429 replaces 428 and ties SMOMC alone, with a single
  // variable.
  Polymer bare(Carrying(kSensor, kIn, "0", {"ZMOM"}));
  ASSERT_TRUE(bare.ok) << testing::PrintToString(bare.errors());
  // The label only names the case in failure output.
  ExpectTokens(bare, {{429, {"[op:1 var:SMOMC]"}, 1}}, "connected without the second moment");

  // With sites the inlet's side carries 1000.0.
  Polymer sited(Carrying(kSensor, kIn, "2", {"SZMOM", "SSMOM"}));
  ASSERT_TRUE(sited.ok) << testing::PrintToString(sited.errors());
  // With SITES "2", each statement has one inlet term per site, 1 and 2. SSMOM is selected, so 432
  // applies rather than 433.
  ExpectTokens(sited,
               {
                   {430,
                    {"[op:20 var:ZMOMC op:21 real:1000.0 op:21 op:44 var:IN_F.POLSITE(1, \"SZMOM\") "
                     "var:IN_F.POLSITE(2, \"SZMOM\") op:0 var:POLSCALES(\"SZMOM\")]"},
                    4},
                   {431,
                    {"[op:20 var:SFLOWC(\"S1\") op:21 real:1000.0 op:21 op:44 "
                     "var:IN_F.POLSITESEG(\"S1\", 1, \"SSFLOW\") "
                     "var:IN_F.POLSITESEG(\"S1\", 2, \"SSFLOW\") op:0 var:POLSCALES(\"SSFLOW\")]",
                     "[op:20 var:SFLOWC(\"S2\") op:21 real:1000.0 op:21 op:44 "
                     "var:IN_F.POLSITESEG(\"S2\", 1, \"SSFLOW\") "
                     "var:IN_F.POLSITESEG(\"S2\", 2, \"SSFLOW\") op:0 var:POLSCALES(\"SSFLOW\")]"},
                    4},
                   {432,
                    {"[op:20 var:SMOMC op:21 op:44 var:IN_F.POLSITE(1, \"SSMOM\") var:IN_F.POLSITE(2, \"SSMOM\") op:0 "
                     "var:POLSCALES(\"SSMOM\")]"},
                    4},
               },
               "connected with two sites");

  // Without SSMOM, statement 433 stands in for 432, again with SMOMC as its only variable.
  Polymer sitedBare(Carrying(kSensor, kIn, "2", {"SZMOM"}));
  ASSERT_TRUE(sitedBare.ok) << testing::PrintToString(sitedBare.errors());
  ExpectTokens(sitedBare, {{433, {"[op:1 var:SMOMC]"}, 1}}, "connected with two sites, no site second moment");
}

// Each block's ties, its three statements from `first` on.
TEST(PolymerStreamMomentEquations, TokensOfEachBlocksTies) {
  // Describes one block: its VALIDPHASES value, the block's name, and the first of its three
  // statement numbers.
  struct Case {
    const char* phases;
    const char* block;
    int first;
  };
  // The default Vapor-Liquid pair and its block PFLASH2 (414) are checked in Tokens above, so they
  // are not repeated here.
  const Case cases[] = {
      {"Vapor-Only", "PVAP", 405},
      {"Liquid-Only", "PLIQ", 408},
      {"Liquid-FreeWater", "PLIQW", 411},
      {"Vapor-Liquid-FreeWater", "PFLASH2W", 417},
      {"Vapor-Liquid-Liquid", "PFLASH3", 420},
  };
  for (const Case& c : cases) {
    Polymer run(Carrying({{"VALIDPHASES", c.phases}}));
    ASSERT_TRUE(run.ok) << c.phases << testing::PrintToString(run.errors());
    // For Vapor-Only this builds "var:PVAP(1).", the prefix of every block-side variable.
    const std::string block = std::string("var:") + c.block + "(1).";
    // The middle statement, first + 1, is expected once for each of S1 and S2.
    ExpectTokens(run,
                 {
                     {c.first, {"[op:20 " + block + "ZMOMC var:ZMOMC]"}, 2},
                     {c.first + 1,
                      {"[op:20 " + block + "SFLOWC(\"S1\") var:SFLOWC(\"S1\")]",
                       "[op:20 " + block + "SFLOWC(\"S2\") var:SFLOWC(\"S2\")]"},
                      2},
                     {c.first + 2, {"[op:20 " + block + "SMOMC var:SMOMC]"}, 2},
                 },
                 c.phases);
  }
}

}  // namespace
