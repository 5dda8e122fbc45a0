// The material stream driven in every configuration that changes which
// equations it writes or how, over no, one and three components: every
// procedure call it makes itself, argument by argument (inputs -> outputs,
// grammar at the top of tests/support/call_arguments.h), and every equation
// it writes itself, token by token, as the table of
// tests/streams/materialstream_equation_rows.h writes it; one drive a
// configuration and count. The calls and equations of the blocks the
// stream holds are pinned with those blocks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/report.h"
#include "tests/streams/materialstream_equation_rows.h"
#include "tests/streams/materialstream_fixture.h"
#include "tests/streams/materialstream_token_rows.h"
#include "tests/streams/stream_drives.h"

namespace {

using flashtest::CallNames;
using flashtest::CallRow;
using streamtest::Basis;
using streamtest::First;
using streamtest::Given;
using streamtest::GivenText;
using streamtest::Joined;
using streamtest::kAssays;
using streamtest::Lists;
using streamtest::Names;
using streamtest::Reversed;
using streamtest::RowSets;
using streamtest::Values;

// Both NC procedures take the same seven inputs.
const std::string kNCInputs =
    "IN_F.T_NC(1), P, OUT_P.ZM_NC(1)[OUT_P.NCSOLIDS], OUT_P.PROXANAL(1)[PROXANALCOMPS*PROXANALATTS], "
    "OUT_P.ULTANAL(1)[ULTANALCOMPS*ULTANALATTS], OUT_P.SULFANAL(1)[SULFANALCOMPS*SULFANALATTS], "
    "OUT_P.GENANAL(1)[GENANALCOMPS*GENANALATTS]";
// The CI procedures take three inputs: the inlet's CI temperature, P, and the outlet's CI
// composition over the outlet's CISOLIDS list. Both CI rows below append their own output to this
// string.
const std::string kCIInputs = "IN_F.T_CI(1), P, OUT_P.Z_CI(1)[OUT_P.CISOLIDS]";

// Each row pairs the key of one of the stream's own call sites with its argument signature, in the
// grammar of call_arguments.h. ExpectTheArgumentsOfEveryCall checks each argument-checked run
// against these rows and adds the keys it meets to a set. NotMet at the end of the test fails for
// any row that no run met. The two "ZR_N[c] -> MW_A" rows have different keys, so each needs its
// own hit.
const std::vector<CallRow> kMaterialStreamCalls = {
    // The tear: each inlet member copied to the outlet's, the pressure
    // forward (166) or backward (167); the composition over each port's
    // own whole list.
    {91007720, "IN_F.AV -> OUT_P.AV"},
    {91008208, "IN_F.F -> OUT_P.F"},
    {91008696, "IN_F.T -> OUT_P.T"},
    {91009136, "IN_F.Z[IN_F.ComponentList] -> OUT_P.Z[OUT_P.ComponentList]"},
    {91009672, "IN_F.H -> OUT_P.H"},
    {91010176, "IN_F.V -> OUT_P.V"},
    {91010816, "IN_F.P -> OUT_P.P"},
    {91011432, "OUT_P.P -> IN_F.P"},
    // Molecular weights.
    {91024120, "-> MWC[c]"},
    {91024632, "ZN[c] -> MW"},
    {91033560, "ZR_N[c] -> MW_A"},
    {91151832, "ZR_N[c] -> MW_A"},
    // Solids: the outlet's NC enthalpy and the NC density, the outlet's CI
    // enthalpy and the CI density.
    {91204440, kNCInputs + " -> OUT_P.HM_NC(1)"},
    {91205456, kNCInputs + " -> RHOM_NC"},
    {91212472, kCIInputs + " -> OUT_P.H_CI(1)"},
    {91213096, kCIInputs + " -> RHO_CI"},
};

// The solids of a run with n stream components: as many NC and CI
// components (one at least, an empty list making no substream), each NC
// attribute over components and elements of its own, PROXANAL over the NC
// list reversed, GENANAL over no component; with `attributes` GENANAL over
// the NC list and each CI attribute over components of its own.
struct Solids {
  // Each NC attribute gets a differently shaped list. With three components, nc is COAL, CHAR,
  // COKE; prox runs COKE, CHAR, COAL; ult holds only COKE; and sulf is nc itself. With zero
  // components, max(n, 1) still gives one name, so every list is just COAL.
  Names nc, ci, prox, ult, sulf, gen;
  // Set from the case. It decides whether GENANALCOMPS, CAUSRATTS and the ten CI attribute sets
  // are given to the stream and expected non-empty in the rows.
  bool attributes;
  // The members are declared nc, ci, prox, ult, sulf, gen, attributes, and they are built in that
  // order. prox, ult, sulf and gen can read nc only because it is declared first. Moving nc below
  // them would make them read an unbuilt list.
  Solids(size_t n, bool attributes)
      : nc(First(std::max<size_t>(n, 1), {"COAL", "CHAR", "COKE"})),
        ci(First(std::max<size_t>(n, 1), {"SAND", "CLAY", "GRIT"})),
        prox(Reversed(nc)),
        ult({nc.back()}),
        sulf(nc),
        gen(attributes ? nc : Names{}),
        attributes(attributes) {}
  // The components of each CI attribute: the list, reversed, its first, its
  // last, its middle, and the same again for the second five.
  Names CiAttribute(int k) const {
    // k % 5 picks the shape, so k and k + 5 get the same list. With three CI names the middle one
    // is ci[1], CLAY. With one name, the first, last and middle shapes all give that single name.
    switch (k % 5) {
      case 0: return ci;
      case 1: return Reversed(ci);
      case 2: return {ci.front()};
      case 3: return {ci.back()};
      default: return {ci[ci.size() / 2]};
    }
  }
  // k must lie in 0..9, the range both callers loop over. The first five names end in digits and
  // the second five in letters, matching CiAttribute's two rounds of five.
  static const char* CiName(int k) {
    static const char* const names[] = {"CAUSR1", "CAUSR2", "CAUSR3", "CAUSR4", "CAUSR5",
                                        "CAUSRA", "CAUSRB", "CAUSRC", "CAUSRD", "CAUSRE"};
    return names[k];
  }
  // Adds the solids' settings to g.sets and their lists to g.lists. The test calls this after
  // g.sets = c.sets and after Chemistry, so neither step can drop these entries.
  void Give(Given& g, const char* streamClass) const {
    // Lists are passed as joined text, just as the attribute names are given comma-separated.
    // GENANALATTS is given here even when GENANALCOMPS is not.
    g.sets.insert(g.sets.end(), {{"SOLIDSPRESENT", "Yes"},
                                 {"GLOBALSTREAMCLASS", streamClass},
                                 {"PROXANALCOMPS", Joined(prox)},
                                 {"PROXANALATTS", "ASH,VM"},
                                 {"ULTANALCOMPS", Joined(ult)},
                                 {"ULTANALATTS", "CARBON,HYDROGEN,SULFUR"},
                                 {"SULFANALCOMPS", Joined(sulf)},
                                 {"SULFANALATTS", "PYRITIC"},
                                 {"GENANALATTS", "ELEM2"}});
    // Without attributes, GENANALCOMPS, CAUSRATTS and the CAUSR sets are not given at all.
    // MaterialSets then expects GENANALCOMPS and the CI attribute sets to be empty, and CAUSRATTS
    // to be the ten ELEM names.
    if (attributes) {
      g.sets.push_back({"GENANALCOMPS", Joined(gen)});
      g.sets.push_back({"CAUSRATTS", "ELEM2,ELEM1"});
      // Builds names such as CAUSR1COMPS or CAUSRACOMPS, each paired with the joined list
      // CiAttribute(k) gives for the same k.
      for (int k = 0; k < 10; ++k) g.sets.push_back({std::string(CiName(k)) + "COMPS", Joined(CiAttribute(k))});
    }
    // The empty holder names the stream's own NCSOLIDS and CISOLIDS; the other two name each
    // port's. All three get the same nc and ci lists.
    for (const char* holder : {"", "IN_F.", "OUT_P."}) {
      g.lists.push_back({std::string(holder) + "NCSOLIDS", nc});
      g.lists.push_back({std::string(holder) + "CISOLIDS", ci});
    }
  }
  // Names the sets the call signatures index. Only the outlet's solids lists are named, since the
  // NC and CI inputs range over OUT_P.NCSOLIDS and OUT_P.CISOLIDS. gen is empty without
  // attributes, so GENANALCOMPS then names no component.
  void Name(CallNames& names) const {
    names.sets.insert({{"OUT_P.NCSOLIDS", nc},
                       {"OUT_P.CISOLIDS", ci},
                       {"PROXANALCOMPS", prox},
                       {"PROXANALATTS", {"ASH", "VM"}},
                       {"ULTANALCOMPS", ult},
                       {"ULTANALATTS", {"CARBON", "HYDROGEN", "SULFUR"}},
                       {"SULFANALCOMPS", sulf},
                       {"SULFANALATTS", {"PYRITIC"}},
                       {"GENANALCOMPS", gen},
                       {"GENANALATTS", {"ELEM2"}}});
  }
  // The sets the equation rows name, for a stream of class `streamClass`.
  void Name(RowSets& sets, const std::string& streamClass) const {
    // Only these four classes carry an NC substream, and only the four in withCi carry a CI
    // substream. Any other class, including the CONVEN that MaterialSets passes when a case has no
    // solids, has neither. For example, MIXNCPSD sets withNc and ncPsd but not withCi or ciPsd.
    const bool withNc = streamClass == "MCINCPSD" || streamClass == "MIXCINC" || streamClass == "MIXNC" ||
                        streamClass == "MIXNCPSD";
    const bool withCi = streamClass == "MCINCPSD" || streamClass == "MIXCINC" || streamClass == "MIXCISLD" ||
                        streamClass == "MIXCIPSD";
    // A size distribution comes only with the PSD classes: MCINCPSD for both substreams, MIXNCPSD
    // for NC and MIXCIPSD for CI.
    const bool ncPsd = streamClass == "MCINCPSD" || streamClass == "MIXNCPSD";
    const bool ciPsd = streamClass == "MCINCPSD" || streamClass == "MIXCIPSD";
    // The ten intervals, as text, that NCJ and CCJ range over when the matching substream has a
    // size distribution.
    const Names intervals = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (const char* port : {"IN_F.", "OUT_P."}) {
      // The integer substream set holds the single index "1" when the class has that substream,
      // and is empty otherwise. The NCSOLIDS and CISOLIDS text lists below are named whatever the
      // class is.
      sets.Integers(std::string(port) + "NCSOLID", withNc ? Names{"1"} : Names{});
      sets.Integers(std::string(port) + "CISOLID", withCi ? Names{"1"} : Names{});
      sets.Text(std::string(port) + "NCSOLIDS", nc);
      sets.Text(std::string(port) + "CISOLIDS", ci);
    }
    // NCJ and CCJ are stream-level sets, named once rather than per port, and they are empty
    // without a size distribution.
    sets.Integers("NCJ", ncPsd ? intervals : Names{});
    sets.Integers("CCJ", ciPsd ? intervals : Names{});
    // The analysis sets are named with the same lists Give supplies, whatever the class, so rows
    // over them expand the same way in every case.
    sets.Text("PROXANALCOMPS", prox);
    sets.Text("PROXANALATTS", {"ASH", "VM"});
    sets.Text("ULTANALCOMPS", ult);
    sets.Text("ULTANALATTS", {"CARBON", "HYDROGEN", "SULFUR"});
    sets.Text("SULFANALCOMPS", sulf);
    sets.Text("SULFANALATTS", {"PYRITIC"});
    // gen is empty unless attributes are given, matching Give, which sets GENANALCOMPS only then.
    sets.Text("GENANALCOMPS", gen);
    sets.Text("GENANALATTS", {"ELEM2"});
    // Without attributes, the rows are expected to see the ten ELEM names in text order, with
    // ELEM10 between ELEM1 and ELEM2. With attributes they see the given pair in its given order.
    sets.Text("CAUSRATTS", attributes ? Names{"ELEM2", "ELEM1"}
                                      : Names{"ELEM1", "ELEM10", "ELEM2", "ELEM3", "ELEM4", "ELEM5", "ELEM6", "ELEM7",
                                              "ELEM8", "ELEM9"});
    // The CI attribute sets follow Give: they hold CiAttribute(k)'s list when attributes are
    // given, and are empty otherwise.
    for (int k = 0; k < 10; ++k) sets.Text(std::string(CiName(k)) + "COMPS", attributes ? CiAttribute(k) : Names{});
  }
};

// One configuration of the material stream: what it is given, the calls it
// makes, by statement, in order, and the statements of the equations it
// writes, in order (tests/streams/stream_equation_rows.h).
struct MaterialCase {
  // Used in the trace label and also matched by exact text against kCallConfigurations. Renaming a
  // case therefore drops it from that list unless the list is renamed as well.
  const char* what;
  // Replaces g.sets whole before chemistry and solids add their own entries.
  Values sets;
  // The ports the host connects, "IN_F" and/or "OUT_P". MaterialSets only asks whether each port
  // is in this list.
  Names connects;
  // When true, the Given goes through streamtest::Chemistry before the solids are added.
  bool chemistry;
  // Also chooses which NC and CI substream sets MaterialSets fills. A null class is treated as
  // CONVEN.
  const char* streamClass;  // solids of that class; none when null
  // The statement numbers of the stream's own calls in call order. Statements turns them into
  // labels, compared with the run's own call labels.
  std::vector<int> calls;
  // Statement numbers and inclusive ranges such as 40-52, separated by spaces and given in order,
  // matched against the rows of the material stream table.
  std::string equations;
  Names fixed = {};    // variables the user fixes
  Names matched = {};  // variables the host matches
  // Passed to Solids and also made part of the key that decides when arguments are checked.
  bool attributes = false;  // the solids' attribute sets given
};

// MaterialSets counts a run as reverse flow only when both of these are "true". The case "reverse
// flow without pressure drive" therefore expects the plain feed's equations.
const Values kReverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};

// a is taken by value, so the shared constants such as kReverse passed as a are left unchanged by
// the join.
Values With(Values a, const Values& b) { return streamtest::Plus(std::move(a), b); }

// Stretches many configurations share: the feed before its flow basis, that
// of a stream on true components, and the rest of a default feed after it.
const std::string kFeed = "40-52 153-159 188-190 198 199 202 ";
// Used by the true-component feeds in place of kFeed: 53-67 stands instead of 40-52, and 203 and
// 204 are added after 202.
const std::string kTrueFeed = "53-67 153-159 188-190 198 199 202-204 ";
// Starts at 238 and ends without a trailing space. That is why the solids cases begin what they
// append with a space, while kFeed and the prefix strings end with one.
const std::string kFeedRest = "238 240-242 247 250 254 272 297 299 301 303 304 307";
// A connected inlet has no feed stretch. These rows are followed by the connection-specific
// numbers each case appends.
const std::string kConnected = "153-159 188 189 193 198 199 202 311-316 ";
// The reverse-flow form of kConnected, including the 177-187 stretch that the reverse-flow feeds
// also share.
const std::string kReverseConnected = "127-130 177-187 188 189 191 192 194-197 202 311-316 ";

// The two molecular-weight calls of a conventional run. True components add 205. Cases without a
// mixed substream make neither call.
const std::vector<int> kWeights = {200, 201};
const std::vector<int> kTrueWeights = {200, 201, 205};

// Every case is driven once for each component count in the test's loop, so each case runs three
// times.
const std::vector<MaterialCase> kMaterialCases = {
    // ------------------------------------------------ pass-through, tears
    {"a feed", {}, {}, false, nullptr, kWeights, kFeed + "211 215 216 " + kFeedRest},
    {"torn by TEARSTREAM",
     {{"TEARSTREAM", "true"}},
     {},
     false,
     nullptr,
     {160, 161, 162, 163, 164, 165, 166, 200, 201},
     "40-52 188-190 198 199 202 211 215 216 " + kFeedRest},
    {"Tear_ForwardP",
     {{"PASSTHROUGH", "Tear_ForwardP"}},
     {},
     false,
     nullptr,
     {160, 161, 162, 163, 164, 165, 166, 200, 201},
     "40-52 188-190 198 199 202 211 215 216 " + kFeedRest},
    {"Tear_ReverseP, connected inlet",
     {{"PASSTHROUGH", "Tear_ReverseP"}},
     {"IN_F"},
     false,
     nullptr,
     {160, 161, 162, 163, 164, 165, 167, 200, 201},
     "188 189 193 198 199 202 311-316 323 329 340"},
    {"Tear_ReverseP torn by TEARSTREAM: the pressure forward",
     {{"PASSTHROUGH", "Tear_ReverseP"}, {"TEARSTREAM", "true"}},
     {},
     false,
     nullptr,
     {160, 161, 162, 163, 164, 165, 166, 200, 201},
     "40-52 188-190 198 199 202 211 215 216 " + kFeedRest},
    {"reverse flow: no tear",
     With(kReverse, {{"TEARSTREAM", "true"}}),
     {},
     false,
     nullptr,
     kWeights,
     "40-52 127-130 177-190 194-197 202 213 215 216 " + kFeedRest},
    // Reverse flow needs the stream pressure driven as well.
    {"reverse flow without pressure drive", {{"GLOBALRFLOW", "true"}}, {}, false, nullptr, kWeights,
     kFeed + "211 215 216 " + kFeedRest},
    {"no mixed substream: no call", {{"MIXEDSUBSTREAM", "No"}, {"TEARSTREAM", "true"}}, {}, false, nullptr, {}, "144-152"},
    {"no mixed substream, connected inlet", {{"MIXEDSUBSTREAM", "No"}}, {"IN_F"}, false, nullptr, {}, "144-152"},
    {"cut, connected inlet",
     {{"PASSTHROUGH", "Cut"}},
     {"IN_F"},
     false,
     nullptr,
     kWeights,
     "168-176 188 189 193 198 199 202 213 215 216 238 240-242 247 250 254 272 297 299 301 303 304 306"},
    {"cut, connected inlet, its SLIP matched",
     {{"PASSTHROUGH", "Cut"}},
     {"IN_F"},
     false,
     nullptr,
     kWeights,
     "168-176 188 189 193 198 199 202 213 215 216 238 240-242 247 250 254 272 297 299 301 303 304 305",
     {},
     {"IN_F.SLIP"}},
    // ------------------------------------------------ true components
    {"true components, a feed", {}, {}, true, nullptr, kTrueWeights,
     kTrueFeed + "210 215 216 238 240-242 246 249 254 272 297 299 300 302 304 307"},
    {"true components, a feed with reverse flow",
     kReverse,
     {},
     true,
     nullptr,
     kTrueWeights,
     "53-67 131-135 177-190 194-197 202-204 212 215 216 238 240-242 246 249 254 272 297 299 300 302 304 307"},
    {"true components, connected and cut",
     {{"PASSTHROUGH", "Cut"}},
     {"IN_F"},
     true,
     nullptr,
     kTrueWeights,
     "168-176 188 189 193 198 199 202-204 212 215 216 238 240-242 246 249 254 272 297 299 300 302 304 306"},
    {"true components, connected, reverse flow",
     kReverse,
     {"IN_F"},
     true,
     nullptr,
     {200, 201, 310},
     "131-135 177-187 188 189 191 192 194-197 202 308 309 311-316 322 328 336 338 340"},
    {"true components, connected and cut, reverse flow",
     With(kReverse, {{"PASSTHROUGH", "Cut"}}),
     {"IN_F"},
     true,
     nullptr,
     {200, 201, 205, 310},
     "131-135 177-187 188 189 191 192 194-197 202-204 212 215 216 238 240-242 246 249 254 272 297 299 300 302 304 "
     "306 308 309"},
    // ------------------------------------------------ valid phases, reverse flow
    {"Vapor-Only, reverse flow",
     With(kReverse, {{"VALIDPHASES", "Vapor-Only"}}),
     {},
     false,
     nullptr,
     kWeights,
     "6-10 106-109 177-190 194-197 202 213 215 216 240-242 247 250 254 272 297 299 301 303 307"},
    {"Vapor-Only, reverse flow, chemistry",
     With(kReverse, {{"VALIDPHASES", "Vapor-Only"}}),
     {},
     true,
     nullptr,
     kWeights,
     "11-15 110-113 177-190 194-197 202 213 215 216 240-242 247 250 254 272 297 299 301 303 307"},
    {"Liquid-Only, reverse flow",
     With(kReverse, {{"VALIDPHASES", "Liquid-Only"}}),
     {},
     false,
     nullptr,
     kWeights,
     "16-20 114-117 177-190 194-197 202 213 215 216 240-242 247 250 254 272 297 299 301 303 307"},
    {"Liquid-Only, reverse flow, chemistry",
     With(kReverse, {{"VALIDPHASES", "Liquid-Only"}}),
     {},
     true,
     nullptr,
     kTrueWeights,
     "21-27 118-122 177-190 194-197 202-204 212 215 216 240-242 246 249 254 272 297 299 300 302 307"},
    {"Solid-Only, reverse flow",
     With(kReverse, {{"VALIDPHASES", "Solid-Only"}}),
     {},
     false,
     nullptr,
     kWeights,
     "1-5 102-105 177-190 194-197 202 213 215 216 240-242 247 250 254 272 297 299 301 303 307"},
    {"Liquid-FreeWater, reverse flow",
     With(kReverse, {{"VALIDPHASES", "Liquid-FreeWater"}}),
     {},
     false,
     nullptr,
     kWeights,
     "28-39 123-126 177-190 194-197 202 213 215 216 237 240-242 247 250 254 272 297 299 301 303 307"},
    {"Vapor-Liquid-FreeWater, reverse flow",
     With(kReverse, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}),
     {},
     false,
     nullptr,
     kWeights,
     "68-84 136-139 177-190 194-197 202 213 215 216 239 240-242 247 250 254 272 297 299 301 303 304 307"},
    {"Vapor-Liquid-Liquid, reverse flow, chemistry",
     With(kReverse, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}),
     {},
     true,
     nullptr,
     kWeights,
     "85-101 140-143 177-190 194-197 202 213 215 216 239 240-242 247 250 254 272 297 299 301 303 304 307"},
    // ------------------------------------------------ flow bases
    {"the user's FR freed", {{"FR.SPEC", "1"}}, {}, false, nullptr, kWeights, kFeed + "213 215 216 " + kFeedRest},
    {"the user's FR freed, chemistry",
     {{"FR.SPEC", "1"}},
     {},
     true,
     nullptr,
     kTrueWeights,
     kTrueFeed + "212 215 216 238 240-242 246 249 254 272 297 299 300 302 304 307"},
    {"reverse flow, the user's FR",
     kReverse,
     {},
     false,
     nullptr,
     kWeights,
     "40-52 127-130 177-190 194-197 202 208 209 215 216 " + kFeedRest,
     {"FR"}},
    {"reverse flow, the user's FR, chemistry",
     kReverse,
     {},
     true,
     nullptr,
     kTrueWeights,
     "53-67 131-135 177-190 194-197 202-204 206 207 215 216 238 240-242 246 249 254 272 297 299 300 302 304 307",
     {"FR"}},
    {"mass basis", {{"FLOWBASIS", "Mass"}}, {}, false, nullptr, kWeights, kFeed + "219 223 224 " + kFeedRest},
    {"mass basis, reverse flow",
     With(kReverse, {{"FLOWBASIS", "Mass"}}),
     {},
     false,
     nullptr,
     kWeights,
     "40-52 127-130 177-190 194-197 202 221 223 224 " + kFeedRest},
    {"mass basis, reverse flow, chemistry",
     With(kReverse, {{"FLOWBASIS", "Mass"}}),
     {},
     true,
     nullptr,
     kTrueWeights,
     "53-67 131-135 177-190 194-197 202-204 220 222 224 238 240-242 246 249 254 272 297 299 300 302 304 307"},
    {"mass basis, reverse flow, the user's FMR",
     With(kReverse, {{"FLOWBASIS", "Mass"}}),
     {},
     false,
     nullptr,
     kWeights,
     "40-52 127-130 177-190 194-197 202 217 218 223 224 " + kFeedRest,
     {"FMR"}},
    {"volume basis", {{"FLOWBASIS", "Volume"}}, {}, false, nullptr, kWeights, kFeed + "225 227 228 " + kFeedRest},
    {"volume basis, reverse flow",
     With(kReverse, {{"FLOWBASIS", "Volume"}}),
     {},
     false,
     nullptr,
     kWeights,
     "40-52 127-130 177-190 194-197 202 226-228 " + kFeedRest},
    // A given FVR is tied to FV through the inlet's AV under reverse flow
    // as well: the stream has no reverse-flow form of that link.
    {"volume basis, reverse flow, the user's FVR",
     With(kReverse, {{"FLOWBASIS", "Volume"}}),
     {},
     false,
     nullptr,
     kWeights,
     "40-52 127-130 177-190 194-197 202 225 227 228 " + kFeedRest,
     {"FVR"}},
    {"std. volume basis",
     {{"FLOWBASIS", "StdVol"}},
     {},
     false,
     nullptr,
     kWeights,
     kFeed + "234 238 240-242 245 247 248 250 254 257 272 297 299 301 303 304 307"},
    {"std. volume basis, chemistry",
     {{"FLOWBASIS", "StdVol"}},
     {},
     true,
     nullptr,
     kTrueWeights,
     kTrueFeed + "233 238 240-243 246 249 254 272 297 299 300 302 304 307"},
    {"std. volume basis, reverse flow",
     With(kReverse, {{"FLOWBASIS", "StdVol"}}),
     {},
     false,
     nullptr,
     kWeights,
     "40-52 127-130 177-190 194-197 202 236 238 240-242 245 247 248 250 254 257 272 297 299 301 303 304 307"},
    {"std. volume basis, reverse flow, chemistry",
     With(kReverse, {{"FLOWBASIS", "StdVol"}}),
     {},
     true,
     nullptr,
     kTrueWeights,
     "53-67 131-135 177-190 194-197 202-204 235 238 240-243 246 249 254 272 297 299 300 302 304 307"},
    {"std. volume basis, reverse flow, the user's FVLSTDR",
     With(kReverse, {{"FLOWBASIS", "StdVol"}}),
     {},
     false,
     nullptr,
     kWeights,
     "40-52 127-130 177-190 194-197 202 231 232 238 240-242 245 247 248 250 254 257 272 297 299 301 303 304 307",
     {"FVLSTDR"}},
    {"std. volume basis, reverse flow, the user's FVLSTDR, chemistry",
     With(kReverse, {{"FLOWBASIS", "StdVol"}}),
     {},
     true,
     nullptr,
     kTrueWeights,
     "53-67 131-135 177-190 194-197 202-204 229 230 238 240-243 246 249 254 272 297 299 300 302 304 307",
     {"FVLSTDR"}},
    // ------------------------------------------------ composition bases
    {"mole fractions, assays", With(Basis("Mole-Frac"), kAssays), {}, false, nullptr, kWeights,
     kFeed + "211 215 216 238 240-242 247 251 254 258 259 297 299 301 304 307"},
    {"mole fractions, chemistry", Basis("Mole-Frac"), {}, true, nullptr, kTrueWeights,
     kTrueFeed + "210 215 216 238 240-242 246 251 254 260 297 299 300 304 307"},
    {"mole fractions", Basis("Mole-Frac"), {}, false, nullptr, kWeights,
     kFeed + "211 215 216 238 240-242 247 251 254 261 297 299 301 304 307"},
    {"mass fractions, assays", With(Basis("Mass-Frac"), kAssays), {}, false, nullptr, kWeights,
     kFeed + "211 215 216 238 240-242 247 251 254 262 263 297 299 303 304 307"},
    {"mass fractions, chemistry", Basis("Mass-Frac"), {}, true, nullptr, kTrueWeights,
     kTrueFeed + "210 215 216 238 240-242 246 251 254 264 297 299 302 304 307"},
    {"mass fractions", Basis("Mass-Frac"), {}, false, nullptr, kWeights,
     kFeed + "211 215 216 238 240-242 247 251 254 265 297 299 303 304 307"},
    {"std. volume fractions, assays", With(Basis("StdVol-Frac"), kAssays), {}, false, nullptr, kWeights,
     kFeed + "211 215 216 238 240-242 245 247 248 251 254 257 266 267 297 299 301 303 304 307"},
    {"std. volume fractions, chemistry", Basis("StdVol-Frac"), {}, true, nullptr, kTrueWeights,
     kTrueFeed + "210 215 216 238 240-243 246 251 254 268 297 299 300 302 304 307"},
    {"std. volume fractions", Basis("StdVol-Frac"), {}, false, nullptr, kWeights,
     kFeed + "211 215 216 238 240-242 245 247 248 251 254 257 269 297 299 301 303 304 307"},
    {"mole flows, assays", With(Basis("Mole-Flow"), kAssays), {}, false, nullptr, kWeights,
     kFeed + "211 215 216 238 240-242 247 251 254 270 271 297 299 301 303 304 307"},
    {"mole flows, assays, not normalised", With(Basis("Mole-Flow", false), kAssays), {}, false, nullptr, kWeights,
     kFeed + "213 215 216 238 240-242 247 251 254 273 274 278 297 299 301 303 304 307"},
    {"mole flows, assays, chemistry, not normalised", With(Basis("Mole-Flow", false), kAssays), {}, true, nullptr,
     kTrueWeights, kTrueFeed + "212 215 216 238 240-242 246 251 254 273 274 297 299 300 302 304 307"},
    {"mole flows, chemistry, not normalised", Basis("Mole-Flow", false), {}, true, nullptr, kTrueWeights,
     kTrueFeed + "212 215 216 238 240-242 246 249 254 275 276 297 299 300 302 304 307"},
    {"mole flows, not normalised", Basis("Mole-Flow", false), {}, false, nullptr, kWeights,
     kFeed + "213 215 216 238 240-242 247 250 254 277 278 297 299 301 303 304 307"},
    {"mass flows, assays", With(Basis("Mass-Flow"), kAssays), {}, false, nullptr, kWeights,
     kFeed + "211 215 216 238 240-242 247 251 254 279 280 297 299 301 303 304 307"},
    {"mass flows", Basis("Mass-Flow"), {}, false, nullptr, kWeights,
     kFeed + "211 215 216 238 240-242 247 251 253 281 297 299 301 303 304 307"},
    {"mass flows, assays, not normalised", With(Basis("Mass-Flow", false), kAssays), {}, false, nullptr, kWeights,
     kFeed + "213 215 216 238 240-242 247 251 254 282 283 287 297 299 301 303 304 307"},
    // True components, mass flows not normalised: the specified mass flow
    // from the specified feed's molar weight.
    {"mass flows, chemistry, not normalised", Basis("Mass-Flow", false), {}, true, nullptr, kTrueWeights,
     kTrueFeed + "212 214 216 238 240-242 246 251 252 284 285 297 299 300 302 304 307"},
    {"mass flows, not normalised", Basis("Mass-Flow", false), {}, false, nullptr, kWeights,
     kFeed + "213 215 216 238 240-242 247 251 253 286 287 297 299 301 303 304 307"},
    {"std. volume flows, assays", With(Basis("StdVol-Flow"), kAssays), {}, false, nullptr, kWeights,
     kFeed + "211 215 216 238 240-242 245 247 248 251 254 257 288 289 297 299 301 303 304 307"},
    {"std. volume flows, chemistry", Basis("StdVol-Flow"), {}, true, nullptr, kTrueWeights,
     kTrueFeed + "210 215 216 238 240-243 246 251 254 255 297 299 300 302 304 307"},
    {"std. volume flows", Basis("StdVol-Flow"), {}, false, nullptr, kWeights,
     kFeed + "211 215 216 238 240-242 245 247 248 251 254 256 290 297 299 301 303 304 307"},
    {"std. volume flows, assays, not normalised", With(Basis("StdVol-Flow", false), kAssays), {}, false, nullptr,
     kWeights, kFeed + "213 215 216 238 240-242 245 247 248 251 254 257 291 292 295 297 299 301 303 304 307"},
    {"std. volume flows, chemistry, not normalised", Basis("StdVol-Flow", false), {}, true, nullptr, kTrueWeights,
     kTrueFeed + "212 215 216 238 240-244 246 251 254 255 293 297 299 300 302 304 307"},
    // A pressure-driven stream leaves F to its true flow's equation.
    {"std. volume flows, chemistry, not normalised, pressure driven",
     Basis("StdVol-Flow", false, {{"GLOBALPDRIVEN", "true"}}), {}, true, nullptr, kTrueWeights,
     kTrueFeed + "212 215 216 238 240-243 246 251 254 255 293 297 299 300 302 304 307"},
    {"std. volume flows, not normalised", Basis("StdVol-Flow", false), {}, false, nullptr, kWeights,
     kFeed + "213 215 216 238 240-242 245 247 248 251 254 256 294 295 297 299 301 303 304 307"},
    {"mole concentrations", Basis("Mole-Conc"), {}, false, nullptr, kWeights,
     kFeed + "211 215 216 238 240-242 247 251 254 297 299 301 303 304 307"},
    {"mole concentrations, chemistry", Basis("Mole-Conc"), {}, true, nullptr, kTrueWeights,
     kTrueFeed + "210 215 216 238 240-242 246 251 254 296 299 300 302 304 307"},
    {"mass concentrations, chemistry", Basis("Mass-Conc"), {}, true, nullptr, kTrueWeights,
     kTrueFeed + "210 215 216 238 240-242 246 251 254 297 298 300 302 304 307"},
    // ------------------------------------------------ a connected inlet
    {"connected inlet", {}, {"IN_F"}, false, nullptr, kWeights, kConnected + "323 329 340"},
    {"connected inlet, its SLIP matched", {}, {"IN_F"}, false, nullptr, kWeights, kConnected + "323 329 339", {},
     {"IN_F.SLIP"}},
    {"connected inlet, the user's FR and FMR", {}, {"IN_F"}, false, nullptr, kWeights, kConnected + "321 327 340",
     {"FR", "FMR"}},
    {"connected inlet, reverse flow", kReverse, {"IN_F"}, false, nullptr, kWeights,
     kReverseConnected + "323 329 337 338 340"},
    {"connected inlet, reverse flow, the user's FR", kReverse, {"IN_F"}, false, nullptr, kWeights,
     kReverseConnected + "318 320 329 337 338 340", {"FR"}},
    {"connected inlet, reverse flow, the user's FR and FMR, chemistry",
     kReverse,
     {"IN_F"},
     true,
     nullptr,
     {200, 201, 310},
     "131-135 177-187 188 189 191 192 194-197 202 308 309 311-317 319 324-326 336 338 340",
     {"FR", "FMR"}},
    {"connected inlet, reverse flow, mass fractions, assays", With(With(kReverse, Basis("Mass-Frac")), kAssays),
     {"IN_F"}, false, nullptr, kWeights, kReverseConnected + "323 329-331 338 340"},
    {"connected inlet, reverse flow, mass fractions, chemistry", With(kReverse, Basis("Mass-Frac")), {"IN_F"}, true,
     nullptr, {200, 201, 310},
     "131-135 177-187 188 189 191 192 194-197 202 308 309 311-316 322 328 332 338 340"},
    {"connected inlet, reverse flow, mass fractions", With(kReverse, Basis("Mass-Frac")), {"IN_F"}, false, nullptr,
     kWeights, kReverseConnected + "323 329 333 338 340"},
    {"connected inlet, reverse flow, mole fractions, assays", With(With(kReverse, Basis("Mole-Frac")), kAssays),
     {"IN_F"}, false, nullptr, kWeights, kReverseConnected + "323 329 334 335 338 340"},
    {"connected inlet, reverse flow, outlet connected", kReverse, {"IN_F", "OUT_P"}, false, nullptr, kWeights,
     "177-187 188 189 191 192 194-197 202 311-316 323 329 340"},
    // ------------------------------------------------ the sensor
    {"sensor active, connected inlet", {{"SENSORACTIVE", "Yes"}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}}, {"IN_F"},
     false, nullptr, kWeights, kConnected + "323 329 340 341"},
    {"sensor active, free inlet", {{"SENSORACTIVE", "Yes"}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}}, {}, false,
     nullptr, kWeights, kFeed + "211 215 216 " + kFeedRest},
    // ------------------------------------------------ solids
    {"NC and CI solids, a feed", {}, {}, false, "MIXCINC", {200, 201, 342, 343, 355, 356},
     kFeed + "211 215 216 " + kFeedRest + " 344 347-354 357 360-373"},
    {"NC and CI solids with every attribute, a feed", {}, {}, false, "MIXCINC", {200, 201, 342, 343, 355, 356},
     kFeed + "211 215 216 " + kFeedRest + " 344 347-354 357 360-373", {}, {}, true},
    {"NC solids with their size distribution", {}, {}, false, "MIXNCPSD", {200, 201, 342, 343},
     kFeed + "211 215 216 " + kFeedRest + " 344 347-354"},
    {"CI solids", {}, {}, false, "MIXCISLD", {200, 201, 355, 356}, kFeed + "211 215 216 " + kFeedRest + " 357 360-373"},
    {"NC and CI solids without a mixed substream",
     {{"MIXEDSUBSTREAM", "No"}},
     {},
     false,
     "MCINCPSD",
     {342, 343, 355, 356},
     "144-152 344 347-354 357 360-373"},
    {"NC and CI solids, connected inlet: copied", {}, {"IN_F"}, false, "MIXCINC", kWeights,
     kConnected + "323 329 340 345-354 358-373"},
    {"NC and CI solids with every attribute, connected inlet: copied", {}, {"IN_F"}, false, "MIXCINC", kWeights,
     kConnected + "323 329 340 345-354 358-373", {}, {}, true},
};

// The configurations whose every call is checked argument by argument: the
// calls' own matrix. The others' calls are checked by label, and their
// arguments once a count for each list of calls, solids class and attribute
// sets, since a report costs several drives and a call site's arguments
// depend on the lists and the solids' sets alone.
const std::set<std::string> kCallConfigurations = {"a feed",
                                                   "torn by TEARSTREAM",
                                                   "Tear_ForwardP",
                                                   "Tear_ReverseP, connected inlet",
                                                   "Tear_ReverseP torn by TEARSTREAM: the pressure forward",
                                                   "reverse flow: no tear",
                                                   "no mixed substream: no call",
                                                   "true components, a feed",
                                                   "true components, a feed with reverse flow",
                                                   "true components, connected and cut",
                                                   "true components, connected, reverse flow",
                                                   "true components, connected and cut, reverse flow",
                                                   "NC and CI solids, a feed",
                                                   "NC solids with their size distribution",
                                                   "CI solids",
                                                   "NC and CI solids without a mixed substream",
                                                   "NC and CI solids, connected inlet: copied"};

// The sets the rows name, for a case with n components: the stream's and
// the ports' lists as Lists gives them, each block's the stream's; the feed
// and phase sets as the assignments leave them (FEEDINDEX the feed names or
// the stream's list for a free inlet or a reverse-flow outlet, else none;
// FEEDINDEX1 the list where a standard-volume or concentration basis needs
// it; the phase sets by VALIDPHASES for a free inlet).
RowSets MaterialSets(const MaterialCase& c, const Lists& lists, const Solids& solids) {
  // Builds the row sets from the case's own settings and does not read the run, so the expected
  // sets stay independent of what the stream writes.
  RowSets sets;
  const Names& list = lists.stream;
  sets.Text("ComponentList", list);
  // The ports' lists come from Lists and can differ from the stream's. This matters to the tear
  // row, which maps each port's own whole list.
  sets.Text("IN_F.ComponentList", lists.inlet);
  sets.Text("OUT_P.ComponentList", lists.outlet);
  // Each tied block's component list is named as the stream's list.
  for (const streamtest::Tie& tie : streamtest::kTies) sets.Text(streamtest::BlockOf(tie) + "(1).ComponentList", list);
  const auto connected = [&](const char* port) {
    return std::find(c.connects.begin(), c.connects.end(), port) != c.connects.end();
  };
  // Falls back to otherwise when GivenText returns empty, so a setting given as empty text counts
  // the same as one not given.
  const auto text = [&](const char* name, const char* otherwise) {
    const std::string given = GivenText(c.sets, name);
    return given.empty() ? std::string(otherwise) : given;
  };
  // The same two-flag rule as kReverse: reverse flow without a pressure drive counts as forward.
  const bool reverse = text("GLOBALRFLOW", "false") == "true" && text("GLOBALPDRIVEN", "false") == "true";
  const bool assays = text("ASSAYBLEND", "false") == "true";
  // With assays the feed names come from FEEDCOMPS, split; otherwise the feed is the stream's
  // whole list.
  const Names feed = assays ? streamtest::Split(text("FEEDCOMPS", "")) : list;
  // FEEDINDEX is filled for a free inlet, or for reverse flow into a free outlet. "connected
  // inlet, reverse flow" therefore gets the feed, while "connected inlet, reverse flow, outlet
  // connected" gets none.
  sets.Text("FEEDINDEX", !connected("IN_F") || (reverse && !connected("OUT_P")) ? feed : Names{});
  // These are the defaults the comparisons assume when a case gives no basis: Mole flow and
  // Mole-Flow composition.
  const std::string flow = text("FLOWBASIS", "Mole"), comp = text("COMPBASIS", "Mole-Flow");
  // The concentration bases need the standard-volume index as well, and so does a StdVol flow
  // basis with any composition.
  const bool stdVol = flow == "StdVol" || comp == "Mass-Conc" || comp == "Mole-Conc" || comp == "StdVol-Flow" ||
                      comp == "StdVol-Frac";
  sets.Text("FEEDINDEX1", !connected("IN_F") && stdVol ? list : Names{});
  // A connected inlet leaves every phase set empty, whatever VALIDPHASES says. A free inlet
  // without VALIDPHASES is taken as Vapor-Liquid.
  const std::string phases = connected("IN_F") ? "" : text("VALIDPHASES", "Vapor-Liquid");
  // rfind(..., 0) == 0 is a prefix test. It covers Vapor-Liquid, Vapor-Liquid-FreeWater and
  // Vapor-Liquid-Liquid, and Vapor-Only is added explicitly.
  const bool vapour = phases == "Vapor-Only" || phases.rfind("Vapor-Liquid", 0) == 0;
  sets.Text("VCOMPS", vapour ? list : Names{});
  // LCOMPS is only for a single liquid. The two-liquid phase choices fill L1COMPS and L2COMPS
  // instead.
  sets.Text("LCOMPS", phases == "Liquid-Only" || phases == "Vapor-Liquid" ? list : Names{});
  const bool twoLiquids =
      phases == "Liquid-FreeWater" || phases == "Vapor-Liquid-FreeWater" || phases == "Vapor-Liquid-Liquid";
  sets.Text("L1COMPS", twoLiquids ? list : Names{});
  sets.Text("L2COMPS", twoLiquids ? list : Names{});
  // Assay and blend names are empty when not given, since an empty text splits here to no names.
  sets.Text("ASSAYNAMES", streamtest::Split(text("ASSAYNAMES", "")));
  sets.Text("BLENDNAMES", streamtest::Split(text("BLENDNAMES", "")));
  // CONVEN is not one of the classes Solids::Name tests for, so a case without solids gets empty
  // substream and size sets but still the named NCSOLIDS lists.
  solids.Name(sets, c.streamClass != nullptr ? c.streamClass : "CONVEN");
  return sets;
}

// Drives every case at each component count. It checks each run's own call labels and equations,
// checks arguments where the key rule or the named list asks for it, and at the end requires every
// call row and every table row to have been met at least once.
TEST(MaterialStreamDrives, EveryCallAndEveryEquationInEachConfiguration) {
  std::set<int> calls;
  // Collects the indices of the table rows that any run met, for RowsNotMet at the end.
  std::set<size_t> equations;
  for (size_t n : {0u, 1u, 3u}) {
    // Reset for each component count, so the first case with a given key is argument-checked at
    // every count.
    std::set<std::string> argumentsChecked;
    for (const MaterialCase& c : kMaterialCases) {
      SCOPED_TRACE(std::string(c.what) + " with " + std::to_string(n) + " components");
      // Lists and Solids are built fresh for each case and count, so Solids picks up each case's
      // attributes flag.
      const Lists lists(n);
      const Solids solids(n, c.attributes);
      Given g;
      lists.Give(g);
      g.sets = c.sets;
      g.connects = c.connects;
      g.fixed = c.fixed;
      g.matched = c.matched;
      // Chemistry returns a new Given. It runs before solids.Give, so the solids' settings are not
      // lost to it.
      if (c.chemistry) g = streamtest::Chemistry(g);
      if (c.streamClass != nullptr) solids.Give(g, c.streamClass);
      streamtest::Driven run(g);
      // ASSERT_TRUE returns from the whole test body on failure. A run that fails to build stops
      // every later case and count, and skips the final coverage checks.
      ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
      // Checked for every case; only the arguments depend on the key rule below.
      EXPECT_EQ(streamtest::OwnCallLabels(run), streamtest::Statements(c.calls));
      // The key joins the printed call list, the solids class and the attributes flag. Cases that
      // agree on all three share one argument check per component count.
      const std::string key = testing::PrintToString(c.calls) + (c.streamClass ? c.streamClass : "") +
                              (c.attributes ? " attributes" : "");
      // insert().second is true only the first time the key appears at this count. Cases named in
      // kCallConfigurations are checked every time.
      if (argumentsChecked.insert(key).second || kCallConfigurations.count(c.what) != 0) {
        // The report is fetched only for argument-checked runs, since the comment above
        // kCallConfigurations says a report costs several drives.
        const host::Report report = streamtest::OwnCalls(run.report());
        EXPECT_EQ(streamtest::Labels(report), streamtest::Statements(c.calls));
        // The ports' and stream's names come from Lists, and Solids adds the outlet's solids and
        // analysis sets that the NC and CI signatures index.
        CallNames names = lists.Named();
        solids.Name(names);
        // Adds to calls the keys of the rows this report met, for the NotMet check after the
        // loops.
        flashtest::ExpectTheArgumentsOfEveryCall(report, kMaterialStreamCalls, names, calls);
      }
      // Runs for every case and count, with the row sets MaterialSets derives. It adds the met row
      // indices to equations.
      streamtest::ExpectTheEquationsOfTheList(run, streamtest::MaterialStreamTable(), c.equations,
                                              MaterialSets(c, lists, solids), equations);
    }
  }
  // Each call row must have been met by some argument-checked run at some component count. An
  // empty result means none was missed.
  EXPECT_EQ(flashtest::NotMet(kMaterialStreamCalls, calls), std::vector<int>{});
  // Each row of the material stream table must have been written by at least one case at one of
  // the counts.
  EXPECT_EQ(testsupport::RowsNotMet(streamtest::MaterialStreamTable().rows, equations), std::vector<std::string>{});
}

}  // namespace
