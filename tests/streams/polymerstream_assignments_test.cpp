// The polymer stream's assignment pass: the flowsheet's global defaults, what
// every statement's value carries, and its script "Reconcile".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/report.h"
#include "runtime/matrix.h"
#include "runtime/recorder.h"
#include "runtime/script.h"
#include "streams/materialstream.h"
#include "streams/polymerstream.h"
#include "tests/streams/polymerstream_fixture.h"

namespace {

using streamtest::Given;
using streamtest::Names;
using streamtest::Polymer;

// Rows of statements first to last, in order.
Names RowsBetween(const Polymer& run, int first, int last) {
  // Collects the stream's rows whose statement number lies in the closed range first to last. Rows
  // keep the order in which run.Rows() lists them, so a looped statement contributes every one of
  // its rows in loop order, and the range is not re-sorted by number.
  Names rows;
  for (const std::string& row : run.Rows()) {
    // The statement number is the text before the first space: for "137 ASEG := \"E-SEG\" (text)"
    // the substring is "137" and n is 137. Every row is expected to begin with a number, as
    // std::stoi throws std::invalid_argument when it finds no digits.
    const int n = std::stoi(row.substr(0, row.find(' ')));
    if (n >= first && n <= last) rows.push_back(row);
  }
  return rows;
}

// ------------------------------------------------------------------ globals

TEST(PolymerStreamAssignments, GlobalDefaults) {
  // A Given holding only the three components A, B, C: no sets, connections or options, so every
  // global keeps the value the stream assigns by default.
  Polymer run({streamtest::kABC});
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  const Names rows = run.Rows();
  // Guards the slice below: comparing the first 48 rows needs at least 48, and without this
  // assertion rows.begin() + 48 could run past the end.
  ASSERT_GE(rows.size(), 48u);
  // Statements 1 to 48 are the globals, and their expected rows run in alphabetical order of the
  // targets. Each row reads "number target := value (kind)"; a set prints its elements quoted and
  // comma-separated inside braces, and a double prints in its shortest form, e.g. 1e-09 or 1000.0.
  EXPECT_EQ(Names(rows.begin(), rows.begin() + 48),
            (Names{
                "1 ASEFLOW_SCALE := 1e-09 (double)",
                "2 ASSFLOW_SCALE := 1e-06 (double)",
                "3 ASSMOM_SCALE := 0.001 (double)",
                "4 ASTMOM_SCALE := 1000.0 (double)",
                "5 ATTSET := {\"FRAGFLOW\", \"HTHFLOW\", \"LCB\", \"LSMOM\", \"SCB\", \"SMOM\", \"TMOM\", \"ZMOM\"} (set)",
                "6 CATATTSET := {\"CDSFLOW\", \"CPSFLOW\"} (set)",
                "7 CATSITEATTSET := {\"CIONFLOW\", \"CISFLOW\", \"CVSFLOW\", \"P0FLOW\", \"PT0FLOW\"} (set)",
                "8 CDSFLOW_SCALE := 1e-06 (double)",
                "9 CIONFLOW_SCALE := 1e-09 (double)",
                "10 CIS_FLOW_SCALE := 0.001 (double)",
                "11 CISFLOW_SCALE := 1e-06 (double)",
                "12 CPSFLOW_SCALE := 1e-06 (double)",
                "13 CVSFLOW_SCALE := 1e-06 (double)",
                "14 DISTRIBUTION := \"Off\" (text)",
                "15 DISTTYPE := \"MWD\" (text)",
                "16 DSEFLOW_SCALE := 1e-09 (double)",
                "17 DSSFLOW_SCALE := 1e-06 (double)",
                "18 DSSMOM_SCALE := 0.001 (double)",
                "19 DSTMOM_SCALE := 1000.0 (double)",
                "20 FRAGFLOW_SCALE := 1e-06 (double)",
                "21 GLOBALFLASHBASIS := \"Equation\" (text)",
                "22 GLOBALMAX_SITES := 1.0 (double)",
                "23 GLOBALMAX_SITES.SPEC := 1 (spec)",
                "24 GLOBALPDRIVEN := false (bool)",
                "25 HTHFLOW_SCALE := 0.001 (double)",
                "26 LCB_SCALE := 0.001 (double)",
                "27 LEFLOW_SCALE := 1e-06 (double)",
                "28 LSFLOW_SCALE := 1e-06 (double)",
                "29 LSMOM_SCALE := 0.001 (double)",
                "30 LSTMOM_SCALE := 1000.0 (double)",
                "31 NPTSMWD := 100 (int)",
                "32 P0FLOW_SCALE := 1e-09 (double)",
                "33 POLYMERSTREAMATTS := \"No\" (text)",
                "34 PT0FLOW_SCALE := 1e-09 (double)",
                "35 SATFLOW_SCALE := 0.001 (double)",
                "36 SCB_SCALE := 0.001 (double)",
                "37 SEGATTSET := {\"CIS-FLOW\", \"LEFLOW\", \"LSFLOW\", \"SFLOW\", \"TDBFLOW\", \"TRANSFLO\", \"XFLOW\"} (set)",
                "38 SFLOW_SCALE := 0.001 (double)",
                "39 SITEATTSET := {\"ASSMOM\", \"ASTMOM\", \"DSSMOM\", \"DSTMOM\", \"LSSMOM\", \"LSTMOM\", \"SATFLOW\", "
                "\"SLCB\", \"SSCB\", \"SSMOM\", \"STMOM\", \"SZMOM\"} (set)",
                "40 SITESEGATTSET := {\"ASEFLOW\", \"ASSFLOW\", \"DSEFLOW\", \"DSSFLOW\", \"LSEFLOW\", \"LSSFLOW\", "
                "\"SSFLOW\"} (set)",
                "41 SMOM_SCALE := 1.0 (double)",
                "42 TDBFLOW_SCALE := 0.001 (double)",
                "43 TMOM_SCALE := 1000.0 (double)",
                "44 TRANSFLO_SCALE := 0.001 (double)",
                "45 UPDATEVERSION := 13.2 (double)",
                "46 UPPER := 100000 (int)",
                "47 XFLOW_SCALE := 0.001 (double)",
                "48 ZMOM_SCALE := 0.001 (double)",
            }));
}

// Three components, the inlet free, every option at its default: the 48
// globals, 18 options and sets, FEEDINDEX and the two phase sets, two
// records, the starting fractions over FEEDINDEX (9) and the list (6), two
// records, the flash's basis, the specifications FR, T, P and FCR (6), EPS,
// the polymer switches and sets without segments (17), the 41 scales, 11
// unlooped starting values and bounds, and the two RSET statements. The
// ports take the stream's components only when the host drives them: their
// starting fractions assign nothing yet.
constexpr int kDefaultPassRecords = 48 + 18 + 3 + 2 + 9 + 6 + 2 + 1 + 6 + 1 + 17 + 41 + 11 + 2;

// One assignment pass of a new, undriven stream of three components, its
// base returning `baseStatus`: what it returned and recorded.
struct OnePass {
  // The false argument builds the stream without driving it, so the constructor below runs the
  // only assignment pass and what it records belongs to that pass alone.
  Polymer run{{streamtest::kABC}, false};
  // Whatever ExecuteAssignments returned; it stays 0 if the stream is missing and the pass never
  // ran.
  long status = 0;
  // Point into the recorder's own vectors, so they stay valid only while those vectors are not
  // added to or cleared after the constructor has filled these lists.
  std::vector<const zrk::AssignmentRecord*> own;
  std::vector<const zrk::IndexSetRecord*> indexSets;

  // level and word are handed to ExecuteAssignments unchanged; baseStatus is placed in the
  // recorder for the duration of the call and read there as the base's return value.
  OnePass(unsigned level, unsigned word, int baseStatus) {
    EXPECT_NE(run.stream, nullptr);
    // EXPECT_NE records the failure without leaving the constructor, so this return is what keeps
    // a null stream from being dereferenced; status then stays 0 and both lists stay empty.
    if (run.stream == nullptr) return;
    zrk::Recorder& r = run.session.recorder();
    // Building the run recorded assignments and index sets of its own; clearing them first means
    // the counts below describe this one pass only.
    r.assignments.clear();
    r.indexSets.clear();
    // Marks the stream as the one being driven before the call, as
    // TheFirstRoundsPassZeroReadsTheTypeDefaults also does before calling ExecuteAssignments by
    // hand.
    r.driving = run.stream;
    r.baseStatus = baseStatus;
    status = run.stream->ExecuteAssignments(level, word);
    // Put back to 0 at once, so that any later call in the same session sees a base that returns
    // 0.
    r.baseStatus = 0;
    // Records whose container is not this stream are left out, so own and indexSets hold only the
    // stream's own statements.
    for (const zrk::AssignmentRecord& a : r.assignments)
      if (a.container == run.stream) own.push_back(&a);
    for (const zrk::IndexSetRecord& i : r.indexSets)
      if (i.container == run.stream) indexSets.push_back(&i);
  }
};

// Every value carries the pass's level and word.
TEST(PolymerStreamAssignments, EveryValueCarriesTheLevelAndTheWordOfItsCall) {
  // Level 3 and word 7 are distinct, non-zero values, so a value that carried the wrong one of the
  // two, or a default, would show.
  const OnePass pass(3, 7, 0);
  EXPECT_EQ(pass.status, 0);
  for (const zrk::AssignmentRecord* a : pass.own) {
    // Each value is checked for both level and word; streaming number() names the statement whose
    // value failed.
    EXPECT_EQ(a->value.level(), 3u) << a->value.number();
    EXPECT_EQ(a->value.word(), 7u) << a->value.number();
  }
  // kDefaultPassRecords adds up to 167: 48 + 18 = 66, + 3 = 69, + 2 = 71, + 9 = 80, + 6 = 86, + 2
  // = 88, + 1 = 89, + 6 = 95, + 1 = 96, + 17 = 113, + 41 = 154, + 11 = 165, + 2 = 167.
  EXPECT_EQ(static_cast<int>(pass.own.size()), kDefaultPassRecords);
  // Index-set values must carry the same level and word as the assignments; the set's name
  // identifies a failure.
  for (const zrk::IndexSetRecord* i : pass.indexSets) {
    EXPECT_EQ(i->value.level(), 3u) << i->set->Name();
    EXPECT_EQ(i->value.word(), 7u) << i->set->Name();
  }
}

// A failing base does not stop the stream's own statements: its status
// comes back unchanged after both passes over the index sets.
TEST(PolymerStreamAssignments, ABaseStatusOfMinusOneComesBackAfterEveryStatement) {
  const OnePass pass(3, 7, -1);
  // The base's -1 is what the stream's ExecuteAssignments returns, unchanged by anything the
  // stream's own statements did.
  EXPECT_EQ(pass.status, -1);
  // The same 167 records as with a base returning 0: a failing base does not cut the stream's
  // statements short.
  EXPECT_EQ(static_cast<int>(pass.own.size()), kDefaultPassRecords);
  int perPass[2] = {0, 0};
  // pass 0 goes to the first slot and any other pass to the second, so a pass numbered 2 or higher
  // would be counted with pass 1.
  for (const zrk::IndexSetRecord* i : pass.indexSets) ++perPass[i->pass == 0 ? 0 : 1];
  // Eight index sets in each pass, matching the eight statements 49 to 56 that a round runs once
  // before and once after the statements from 57 on.
  EXPECT_EQ(perPass[0], 8);
  EXPECT_EQ(perPass[1], 8);
}

// A user's value of a global beats the stream's default.
TEST(PolymerStreamAssignments, TheUsersGlobalValueBeatsTheDefault) {
  // The user gives UPPER, an int global whose default is 100000, and DISTRIBUTION, a text global
  // whose default is "Off".
  Polymer run({streamtest::kABC, {{"UPPER", "1000"}, {"DISTRIBUTION", "On"}}});
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // Statement 46 still runs and is still recorded with the default, but its row is marked as not
  // applied because the user's value stands.
  EXPECT_EQ(run.Rows(46), Names{"46 UPPER := 100000 (int) not applied"});
  // The value read through UPPER's linked parameter is the user's 1000 and not the default 100000.
  EXPECT_EQ(run.stream->UPPER.LinkedParameter().v(), 1000);
  EXPECT_EQ(run.Text("DISTRIBUTION"), "On");
}

// ------------------------------------------------------------------- script

// The polymer stream hands the host the material stream's "Reconcile" from
// script objects of its own.
TEST(PolymerStreamScript, ReconcileIsTheMaterialStreamsScript) {
  zrk::Recorder recorder;
  // recorder.scripts is read further down, so the script calls made while this scope lives record
  // into this local recorder.
  zrk::Recorder::Scope scope(recorder);
  // A one-character UTF-16 text ending in 0; it is compared only by address, to show the argument
  // reaches the record untouched.
  const unsigned short marker[] = {'P', 0};
  // The result is read as a 0-terminated UTF-16 text, which is why it is wrapped in std::u16string
  // below.
  const unsigned short* polymer = EQ_POLYMERSTREAM::StaticScript(marker, 3);
  ASSERT_NE(polymer, nullptr);
  const unsigned short* material = EQ_MATERIALSTREAM::StaticScript(nullptr, 0);
  ASSERT_NE(material, nullptr);
  // Both pointers are reinterpreted as char16_t and compared up to their terminators, so the two
  // texts must be equal character for character; the pointers themselves may differ.
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(polymer)),
            std::u16string(reinterpret_cast<const char16_t*>(material)));
  // The polymer call comes first, so recorder.scripts[0] is the record that call made.
  ASSERT_GE(recorder.scripts.size(), 2u);
  const zrk::ScriptRecord& r = recorder.scripts[0];
  EXPECT_EQ(r.name, "Reconcile");
  EXPECT_EQ(r.lines, 20);
  // The declared length must equal the actual text length checked at the end of this block.
  EXPECT_EQ(r.declaredLength, 656);
  // Compared as pointers: the record keeps the very marker address that was passed in.
  EXPECT_EQ(r.textArgument, marker);
  EXPECT_EQ(r.n, 3);
  const std::u16string text(reinterpret_cast<const char16_t*>(polymer));
  // The first 31 characters are "RECONCILE" (9), two newlines (11), "Function " (20), "RECONCILE"
  // (29), a newline (30) and one space (31).
  EXPECT_EQ(text.substr(0, 31), u"RECONCILE\n\nFunction RECONCILE\n ");
  // The last 14 characters are "End" (3), a space (4), "Function" (12), a space (13) and a newline
  // (14).
  EXPECT_EQ(text.substr(text.size() - 14), u"End Function \n");
  EXPECT_EQ(static_cast<int>(text.size()), 656);

  // Later calls, also through an object, build nothing.
  const long long built = zrk::CurrentScriptCounters().built;
  // Held by AddRef and let go by Release rather than by delete, matching the reference-counted use
  // of the stream.
  auto* stream = new EQ_POLYMERSTREAM(false);
  stream->AddRef();
  // The object's Script hands back the very pointer of the static call, so both go through one
  // built text.
  EXPECT_EQ(stream->Script(nullptr, 0), polymer);
  stream->Release();
  EXPECT_EQ(zrk::CurrentScriptCounters().built, built);
}

}  // namespace

namespace {

using streamtest::kABCD;
using streamtest::Values;

// ---------------------------------------------------- options and start values

TEST(PolymerStreamOptions, OptionsSetsAndStartValuesOfAFreeStream) {
  // Four components A, B, C, D with every option at its default and both ports free.
  Polymer run({kABCD});
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  const Names rows = run.Rows();
  const Names expected = {
      "57 VALIDPHASES := \"Vapor-Liquid\" (text)",
      "58 FLOWBASIS := \"Mole\" (text)",
      "59 COMPBASIS := \"Mole-Flow\" (text)",
      "60 TOTFLOWSPEC := true (bool)",
      "61 PDRIVEN := false (bool)",
      "62 SOLVENT.VALID := {\"A\", \"B\", \"C\", \"D\"} (set)",
      "63 ASSAYBLEND := false (bool)",
      "64 FEEDCOMPS := {} (set)",
      "72 BLENDNAMES := {} (set)",
      "73 SENSORACTIVE := \"No\" (text)",
      "74 FLASHBASIS := \"Equation\" (text)",
      "78 FEEDINDEX := {\"A\", \"B\", \"C\", \"D\"} (set)",
      "84 VCOMPS := {\"A\", \"B\", \"C\", \"D\"} (set)",
      "85 LCOMPS := {\"A\", \"B\", \"C\", \"D\"} (set)",
      "92 F.RECORD := true (bool)",
      "93 FM.RECORD := true (bool)",
      "100 T.RECORD := true (bool)",
      "101 P.RECORD := true (bool)",
      "130 EPS := 1e-10 (double)",
  };
  // Each expected row is only looked for among the stream's rows; neither their order nor the
  // other rows are checked here, which EveryRowOfTheOptionsSetsAndStarts does.
  for (const std::string& row : expected) EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
  // Seven statements, each looping over the four components and assigning 0.25, that is one over
  // the four components.
  for (const auto& [number, array] : std::vector<std::pair<int, std::string>>{
           {75, "IN_F.Z"}, {76, "OUT_P.Z"}, {94, "ZR"}, {95, "ZMR"}, {96, "ZVLSTDR"}, {97, "ZN"}, {98, "ZMN"}}) {
    Names each;
    // run.Rows(number) must list the four elements in the order A, B, C, D, e.g. "94 ZR(\"A\") :=
    // 0.25 (double)" first.
    for (const char* c : {"A", "B", "C", "D"})
      each.push_back(std::to_string(number) + " " + array + "(\"" + c + "\") := 0.25 (double)");
    EXPECT_EQ(run.Rows(number), each);
  }
  // COMPBASIS "Mole-Flow": no standard-volume set, no fractions over it.
  for (int n : {77, 79, 99}) EXPECT_FALSE(run.Ran(n)) << n;
  // Statement 79 did not run, so FEEDINDEX1 keeps an empty set.
  EXPECT_EQ(run.stream->FEEDINDEX1.v().SetSize(), 0);
  // PASSTHROUGH reads "Normal" although none of the rows listed above assigns it.
  EXPECT_EQ(run.stream->PASSTHROUGH.v(), std::string("Normal"));
}

// Statement n over `over`, each "(c)" of `row` made the element.
Names Each(int n, const std::string& row, const Names& over) {
  // Like streamtest::Each, but returns whole rows prefixed by the statement number: Each(75,
  // "IN_F.Z(c) := 0.25 (double)", {"A"}) gives "75 IN_F.Z(\"A\") := 0.25 (double)". An empty over
  // gives no rows.
  Names out;
  for (const std::string& c : over) {
    std::string r = row;
    // The search restarts at k, the start of the inserted text, so an inserted element name is
    // searched again; the names used here hold no "(c)".
    for (size_t k = r.find("(c)"); k != std::string::npos; k = r.find("(c)", k)) r.replace(k, 3, "(\"" + c + "\")");
    out.push_back(std::to_string(n) + " " + r);
  }
  return out;
}

// Appends the parts in the order given; an empty part adds nothing.
Names Join(std::initializer_list<Names> parts) {
  Names all;
  for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Every row of 57 to 101 in each case, over A, B, C, D.
TEST(PolymerStreamOptions, EveryRowOfTheOptionsSetsAndStarts) {
  // How a set of the four components prints inside a row.
  const std::string list = "{\"A\", \"B\", \"C\", \"D\"}";
  // 57 to 74, the given options not applied.
  const auto options = [&](const Names& given) {
    const auto row = [&](int n, const std::string& target, const std::string& value) {
      // A target counts as the user's only when its name matches exactly an entry of `given`.
      const bool user = std::find(given.begin(), given.end(), target) != given.end();
      return std::to_string(n) + " " + target + " := " + value + (user ? " not applied" : "");
    };
    // Statement 62 is written out directly rather than through row, as no case here sets
    // SOLVENT.VALID.
    Names rows = {row(57, "VALIDPHASES", "\"Vapor-Liquid\" (text)"), row(58, "FLOWBASIS", "\"Mole\" (text)"),
                  row(59, "COMPBASIS", "\"Mole-Flow\" (text)"),     row(60, "TOTFLOWSPEC", "true (bool)"),
                  row(61, "PDRIVEN", "false (bool)"),               "62 SOLVENT.VALID := " + list + " (set)",
                  row(63, "ASSAYBLEND", "false (bool)")};
    // The nine sets take statements 64 to 72 in this order, so FEEDCOMPS is 64 and BLENDNAMES 72,
    // and each assigns an empty set.
    int n = 64;
    for (const char* set :
         {"FEEDCOMPS", "FEEDINDEX", "FEEDINDEX1", "VCOMPS", "LCOMPS", "L1COMPS", "L2COMPS", "ASSAYNAMES", "BLENDNAMES"})
      rows.push_back(row(n++, set, "{} (set)"));
    rows.push_back(row(73, "SENSORACTIVE", "\"No\" (text)"));
    rows.push_back(row(74, "FLASHBASIS", "\"Equation\" (text)"));
    return rows;
  };
  // Both ports' starting fractions, 75 then 76, each over the four components.
  const Names ports = Join({Each(75, "IN_F.Z(c) := 0.25 (double)", kABCD), Each(76, "OUT_P.Z(c) := 0.25 (double)", kABCD)});
  // 92 to 101 over FEEDINDEX `feed` and FEEDINDEX1 `feed1`.
  const auto starts = [&](const Names& feed, const Names& feed1) {
    return Join({{"92 F.RECORD := true (bool)", "93 FM.RECORD := true (bool)"},
                 Each(94, "ZR(c) := 0.25 (double)", feed), Each(95, "ZMR(c) := 0.25 (double)", feed),
                 Each(96, "ZVLSTDR(c) := 0.25 (double)", feed), Each(97, "ZN(c) := 0.25 (double)", kABCD),
                 Each(98, "ZMN(c) := 0.25 (double)", kABCD), Each(99, "ZVLSTDN(c) := 0.25 (double)", feed1),
                 {"100 T.RECORD := true (bool)", "101 P.RECORD := true (bool)"}});
  };
  // The default FEEDINDEX row; the assay case uses statement 77 instead and the connected case
  // neither.
  const Names feed = {"78 FEEDINDEX := " + list + " (set)"};
  // A case that sets VALIDPHASES: row 57 keeps its default value but is marked not applied, and
  // `sets` are that phase's component sets, standing where statements 84 and 85 stand for a free
  // stream.
  const auto phases = [&](const char* text, const Names& sets) {
    return Join({options({"VALIDPHASES"}), ports, feed, sets, starts(kABCD, {})});
  };
  // Statement n assigning the full list of four to the named set.
  const auto set = [&](int n, const char* name) { return std::to_string(n) + " " + name + " := " + list + " (set)"; };
  struct Case {
    const char* what;
    Given given;
    Names rows;  // of 57 to 101, in order
  };
  // In the assay case statement 77 replaces 78 with {A, X1}, 79 fills FEEDINDEX1, so 94 to 96 loop
  // over A and X1 and 99 over the four; with the inlet connected no feed or phase set runs and
  // only the records, 97 and 98 remain of the starts.
  const Case cases[] = {
      {"a free stream", {kABCD}, Join({options({}), ports, feed, {set(84, "VCOMPS"), set(85, "LCOMPS")}, starts(kABCD, {})})},
      {"Vapor-Only", {kABCD, {{"VALIDPHASES", "Vapor-Only"}}}, phases("Vapor-Only", {set(80, "VCOMPS")})},
      {"Liquid-Only", {kABCD, {{"VALIDPHASES", "Liquid-Only"}}}, phases("Liquid-Only", {set(81, "LCOMPS")})},
      {"Liquid-FreeWater", {kABCD, {{"VALIDPHASES", "Liquid-FreeWater"}}},
       phases("Liquid-FreeWater", {set(82, "L1COMPS"), set(83, "L2COMPS")})},
      {"Vapor-Liquid-FreeWater", {kABCD, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}},
       phases("Vapor-Liquid-FreeWater", {set(86, "VCOMPS"), set(87, "L1COMPS"), set(88, "L2COMPS")})},
      {"Vapor-Liquid-Liquid", {kABCD, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
       phases("Vapor-Liquid-Liquid", {set(89, "VCOMPS"), set(90, "L1COMPS"), set(91, "L2COMPS")})},
      {"Solid-Only", {kABCD, {{"VALIDPHASES", "Solid-Only"}}}, phases("Solid-Only", {})},
      {"assays and blends, std. volume fractions",
       {kABCD, {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,X1"}, {"COMPBASIS", "StdVol-Frac"}}},
       Join({options({"COMPBASIS", "ASSAYBLEND", "FEEDCOMPS"}), ports, {"77 FEEDINDEX := {\"A\", \"X1\"} (set)"},
             {set(79, "FEEDINDEX1"), set(84, "VCOMPS"), set(85, "LCOMPS")}, starts({"A", "X1"}, kABCD)})},
      {"inlet connected", {kABCD, {}, {"IN_F"}}, Join({options({}), ports, starts({}, {})})},
  };
  // SCOPED_TRACE names the case in every failure reported inside this iteration.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Polymer run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    // The whole range 57 to 101 is compared in run order, so a missing, extra or reordered row
    // fails.
    EXPECT_EQ(RowsBetween(run, 57, 101), c.rows);
  }
}

TEST(PolymerStreamOptions, ThreeComponentsStartAtAThirdEach) {
  Polymer run({streamtest::kABC});
  // With three components every starting fraction is one third.
  ASSERT_TRUE(run.ok);
  for (const char* c : {"A", "B", "C"}) {
    // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, so 1.0 / 3.0 need not
    // be matched bit for bit.
    EXPECT_DOUBLE_EQ(run.stream->ZR(c).v(), 1.0 / 3.0) << c;
    EXPECT_DOUBLE_EQ(run.stream->ZMN(c).v(), 1.0 / 3.0) << c;
  }
}

// Which of statements 75 to 99 run with the options a row gives.
TEST(PolymerStreamOptions, ComponentSetVariants) {
  // ran and skipped are statement numbers; rows need only appear somewhere among the stream's
  // rows.
  struct Case {
    const char* name;
    Given given;
    std::vector<int> ran, skipped;
    Names rows;  // rows that must be among the stream's
  };
  // "StdVol-Frac" and an StdVol flow basis both run 79 and 99, "Mass-Conc" only 79; each phase
  // option runs its own set statements and skips the others; with no components 78 still runs and
  // assigns an empty FEEDINDEX; connecting the inlet skips every feed and phase statement but
  // keeps 75, 76, 97 and 98.
  const Case cases[] = {
      {"StdVol-Frac",
       {kABCD, {{"COMPBASIS", "StdVol-Frac"}}},
       {79, 99},
       {},
       {"79 FEEDINDEX1 := {\"A\", \"B\", \"C\", \"D\"} (set)", "99 ZVLSTDN(\"D\") := 0.25 (double)"}},
      {"StdVol flow basis", {kABCD, {{"FLOWBASIS", "StdVol"}}}, {79, 99}, {}, {}},
      {"Mass-Conc", {kABCD, {{"COMPBASIS", "Mass-Conc"}}}, {79}, {}, {}},
      {"Vapor-Only", {kABCD, {{"VALIDPHASES", "Vapor-Only"}}}, {80}, {81, 82, 83, 84, 85, 86, 89}, {}},
      {"Liquid-Only", {kABCD, {{"VALIDPHASES", "Liquid-Only"}}}, {81}, {80, 82, 84, 85}, {}},
      {"Liquid-FreeWater",
       {kABCD, {{"VALIDPHASES", "Liquid-FreeWater"}}},
       {82, 83},
       {80, 81, 84, 85, 86, 87, 88, 89, 90, 91},
       {"82 L1COMPS := {\"A\", \"B\", \"C\", \"D\"} (set)", "83 L2COMPS := {\"A\", \"B\", \"C\", \"D\"} (set)"}},
      {"Vapor-Liquid-FreeWater", {kABCD, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}}, {86, 87, 88}, {84, 89}, {}},
      {"Vapor-Liquid-Liquid", {kABCD, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}}, {89, 90, 91}, {84, 86}, {}},
      {"Solid-Only",
       {kABCD, {{"VALIDPHASES", "Solid-Only"}}},
       {78},
       {80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91},
       {}},
      {"assays and blends",
       {kABCD, {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,X1"}}},
       {77},
       {78},
       {"77 FEEDINDEX := {\"A\", \"X1\"} (set)", "94 ZR(\"X1\") := 0.25 (double)"}},
      // 1 / SIZE of an empty list is no number: the feed fractions are not
      // assigned.
      {"assays and blends, no components",
       {{}, {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,X1"}}},
       {77},
       {75, 76, 78, 94, 95, 96, 97, 98},
       {}},
      {"no components", {{}}, {78}, {75, 76, 94, 97, 98}, {"78 FEEDINDEX := {} (set)"}},
      {"inlet connected",
       {kABCD, {{"VALIDPHASES", "Vapor-Only"}, {"COMPBASIS", "StdVol-Frac"}}, {"IN_F"}},
       {75, 76, 97, 98},
       {77, 78, 79, 80, 81, 84, 85, 94, 95, 96, 99},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Polymer run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    // Checks that every number in ran ran, none in skipped did, and every listed row is among the
    // stream's rows.
    run.ExpectStatements(c.ran, c.skipped, c.rows);
  }
}

TEST(PolymerStreamOptions, PDrivenFollowsTheGlobal) {
  // Neither PDRIVEN nor FLASHBASIS is set; both should follow the globals the user gives.
  Polymer run({kABCD, {{"GLOBALPDRIVEN", "true"}, {"GLOBALFLASHBASIS", "ProcedurePH"}}});
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // Without a value of its own, PDRIVEN takes the global's true rather than its default false.
  EXPECT_EQ(run.Rows(61), Names{"61 PDRIVEN := true (bool)"});
  // FLASHBASIS likewise takes the global's "ProcedurePH" in place of "Equation".
  EXPECT_EQ(run.Rows(74), Names{"74 FLASHBASIS := \"ProcedurePH\" (text)"});
}

}  // namespace

namespace {

// ----------------------------------------------------------- specifications

// The rows of statements 106 to 128 (each loop's rows joined), by option.
TEST(PolymerStreamSpecifications, WhichVariablesAreGivenByOption) {
  struct Case {
    const char* name;
    Given given;
    // Statement 106 gives FR the code 1 and statement 110 the code 4, so which of the two appears
    // shows how FR is specified.
    Names rows;  // of 106 to 128, in order
  };
  // Rows of statement n over the four components: each(119, "FCR") gives "119 FCR(\"A\").SPEC := 4
  // (spec)" to "119 FCR(\"D\").SPEC := 4 (spec)".
  const auto each = [](int n, const char* array, const char* attribute = "SPEC := 4 (spec)") {
    Names rows;
    for (const char* c : {"A", "B", "C", "D"})
      rows.push_back(std::to_string(n) + " " + array + "(\"" + c + "\")." + attribute);
    return rows;
  };
  const auto join = [](std::initializer_list<Names> parts) {
    Names all;
    for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // With TOTFLOWSPEC false or PDRIVEN true the total flow moves from 110 to 106; the flow basis
  // picks which of 110 to 113 runs and the composition basis which looped statement follows; with
  // the vapour fraction given, T and P have no specification rows; a connected stream keeps only
  // 106 and a pressure row; cutting the connected stream adds T and P and the inlet's pressure.
  const Case cases[] = {
      {"defaults",
       {kABCD},
       join({{"110 FR.SPEC := 4 (spec)", "114 T.SPEC := 4 (spec)", "115 P.SPEC := 4 (spec)"}, each(119, "FCR")})},
      {"components do not carry the total",
       {kABCD, {{"TOTFLOWSPEC", "false"}}},
       join({{"106 FR.SPEC := 1 (spec)", "114 T.SPEC := 4 (spec)", "115 P.SPEC := 4 (spec)"}, each(119, "FCR")})},
      {"mass basis, fractions",
       {kABCD, {{"FLOWBASIS", "Mass"}, {"COMPBASIS", "Mass-Frac"}}},
       join({{"111 FMR.SPEC := 4 (spec)", "114 T.SPEC := 4 (spec)", "115 P.SPEC := 4 (spec)"}, each(117, "ZMR")})},
      {"volume basis, concentrations",
       {kABCD, {{"FLOWBASIS", "Volume"}, {"COMPBASIS", "Mole-Conc"}}},
       join({{"112 FVR.SPEC := 4 (spec)", "114 T.SPEC := 4 (spec)", "115 P.SPEC := 4 (spec)"}, each(122, "C")})},
      {"standard volume, mole fractions",
       {kABCD, {{"FLOWBASIS", "StdVol"}, {"COMPBASIS", "Mole-Frac"}}},
       join({{"113 FVLSTDR.SPEC := 4 (spec)", "114 T.SPEC := 4 (spec)", "115 P.SPEC := 4 (spec)"},
             each(116, "ZR"),
             each(124, "VLSTDC")})},
      {"standard-volume flows",
       {kABCD, {{"COMPBASIS", "StdVol-Flow"}}},
       join({{"110 FR.SPEC := 4 (spec)", "114 T.SPEC := 4 (spec)", "115 P.SPEC := 4 (spec)"},
             each(121, "FVLSTDCR"),
             each(124, "VLSTDC")})},
      {"vapour fraction given", {kABCD, {}, {}, {}, false, {}, {"VFR"}}, join({{"110 FR.SPEC := 4 (spec)"}, each(119, "FCR")})},
      {"mass vapour fraction given alone",
       {kABCD, {}, {}, {}, false, {}, {"VFMR"}},
       join({{"110 FR.SPEC := 4 (spec)"}, each(119, "FCR")})},
      {"pressure driven feed",
       {kABCD, {{"PDRIVEN", "true"}}},
       join({{"106 FR.SPEC := 1 (spec)", "114 T.SPEC := 4 (spec)", "115 P.SPEC := 4 (spec)"}, each(119, "FCR")})},
      {"connected, pressure driven, outlet free",
       {kABCD, {{"GLOBALPDRIVEN", "true"}}, {"IN_F"}},
       {"106 FR.SPEC := 1 (spec)", "125 P.SPEC := 4 (spec)"}},
      {"connected, pressure driven, outlet connected",
       {kABCD, {{"GLOBALPDRIVEN", "true"}}, {"IN_F", "OUT_P"}},
       {"106 FR.SPEC := 1 (spec)", "126 P.SPEC := 1 (spec)"}},
      {"connected", {kABCD, {}, {"IN_F"}}, {"106 FR.SPEC := 1 (spec)", "126 P.SPEC := 1 (spec)"}},
      // A connected stream keeps the empty feed set of statement 65.
      {"connected and cut",
       {kABCD, {{"PASSTHROUGH", "Cut"}}, {"IN_F"}},
       {"106 FR.SPEC := 1 (spec)", "114 T.SPEC := 4 (spec)", "115 P.SPEC := 4 (spec)", "128 IN_F.P.SPEC := 1 (spec)"}},
      {"connected and cut, pressure driven",
       {kABCD, {{"PASSTHROUGH", "Cut"}, {"GLOBALPDRIVEN", "true"}}, {"IN_F"}},
       {"106 FR.SPEC := 1 (spec)", "114 T.SPEC := 4 (spec)", "115 P.SPEC := 4 (spec)", "127 IN_F.P.SPEC := 4 (spec)"}},
  };
  // The collected rows are ordered by statement number, statement after statement, rather than by
  // run order as RowsBetween keeps them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Polymer run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    Names rows;
    for (int n = 106; n <= 128; ++n)
      for (const std::string& row : run.Rows(n)) rows.push_back(row);
    EXPECT_EQ(rows, c.rows);
  }
}

}  // namespace

namespace {

// ------------------------------------------------------------ polymer sets

std::string SetText(const SUValue& set) {
  // Joins the elements with commas and no spaces: a set of E-SEG then B-SEG gives "E-SEG,B-SEG"
  // and an empty set gives an empty string.
  std::string out;
  for (int k = 0; k < set.SetSize(); ++k) out += std::string(out.empty() ? "" : ",") + set.Element(k);
  return out;
}

TEST(PolymerStreamPolymerSets, TheListsSelectionIntersectedWithEachCatalogue) {
  // Every selection option is set, including an attribute "XYZ" that lies in none of the stream's
  // catalogues.
  Given g{kABCD};
  g.options = {{"Polymer", {"PE"}},
               {"Catalyst", {"TICL4"}},
               {"Segments", {"E-SEG", "B-SEG"}},
               {"SITES", {"3"}},
               {"POLY-ATT", {"ZMOM", "SFLOW", "SZMOM", "XYZ"}},
               {"CATA-ATT", {"CVSFLOW", "CDSFLOW"}}};
  // A scale of its own for ZMOM, so that the rows taking it show 0.5 instead of the default 0.001.
  g.sets = {{"ZMOM_SCALE", "0.5"}};
  Polymer run(g);
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  const EQ_POLYMERSTREAM& p = *run.stream;
  // The intersections and the union are passed as computed values.
  EXPECT_EQ(RowsBetween(run, 130, 148),
            (Names{"130 EPS := 1e-10 (double)",
                   "131 POLYMER_IN_STREAM := \"No\" (text)",
                   "132 CATALYST_IN_STREAM := \"No\" (text)",
                   "133 DERIVEDATTRIBUTES := \"No\" (text)",
                   "134 POLYMER := {\"PE\"} (set)",
                   "135 CATALYST := {\"TICL4\"} (set)",
                   "136 SEGMENTS := {\"E-SEG\", \"B-SEG\"} (set)",
                   "137 ASEG := \"E-SEG\" (text)",
                   "137 ASEG := \"B-SEG\" (text)",
                   "138 NSITES := 3 (int)",
                   "139 SITES := {1, 2, 3} (set)",
                   "140 POLYATTSEL := {\"ZMOM\", \"SFLOW\", \"SZMOM\", \"XYZ\"} (set)",
                   "141 CATATTSEL := {\"CVSFLOW\", \"CDSFLOW\"} (set)",
                   "142 ATTS := {\"ZMOM\"} (value)",
                   "143 SEGATTS := {\"SFLOW\"} (value)",
                   "144 SITEATTS := {\"SZMOM\"} (value)",
                   "145 SITESEGATTS := {} (value)",
                   "146 CATATTS := {\"CDSFLOW\"} (value)",
                   "147 CATSITEATTS := {\"CVSFLOW\"} (value)",
                   "148 ALLATTS := {\"ZMOM\", \"SFLOW\", \"SZMOM\", \"XYZ\", \"CVSFLOW\", \"CDSFLOW\"} (value)"}));
  EXPECT_EQ(SetText(p.POLYMER.v()), "PE");
  EXPECT_EQ(SetText(p.CATALYST.v()), "TICL4");
  EXPECT_EQ(SetText(p.SEGMENTS.v()), "E-SEG,B-SEG");
  // Statement 137 runs once per segment, in the order the options list them.
  EXPECT_EQ(run.Rows(137), (Names{"137 ASEG := \"E-SEG\" (text)", "137 ASEG := \"B-SEG\" (text)"}));
  EXPECT_EQ(run.Rows(138), Names{"138 NSITES := 3 (int)"});
  EXPECT_EQ(p.SITES.v().SetSize(), 3);
  // Integer takes a zero-based index, so index 2 is the third site, 3.
  EXPECT_EQ(p.SITES.v().Integer(2), 3);
  EXPECT_EQ(SetText(p.ATTS.v()), "ZMOM");
  EXPECT_EQ(SetText(p.SEGATTS.v()), "SFLOW");
  EXPECT_EQ(SetText(p.SITEATTS.v()), "SZMOM");
  EXPECT_EQ(SetText(p.SITESEGATTS.v()), "");
  EXPECT_EQ(SetText(p.CATATTS.v()), "CDSFLOW");
  EXPECT_EQ(SetText(p.CATSITEATTS.v()), "CVSFLOW");
  EXPECT_EQ(SetText(p.ALLATTS.v()), "ZMOM,SFLOW,SZMOM,XYZ,CVSFLOW,CDSFLOW");
  // The per-site moment takes the composite moment's scale.
  EXPECT_EQ(run.Rows(149), Names{"149 POLSCALES(\"ZMOM\") := 0.5 (double)"});
  EXPECT_EQ(run.Rows(164), Names{"164 POLSCALES(\"SZMOM\") := 0.5 (double)"});
  // SFLOW, CVSFLOW and CIONFLOW keep their globals' defaults, 0.001, 1e-06 and 1e-09, as in
  // statements 38, 13 and 9.
  EXPECT_EQ(run.Rows(150), Names{"150 POLSCALES(\"SFLOW\") := 0.001 (double)"});
  EXPECT_EQ(run.Rows(176), Names{"176 POLSCALES(\"CVSFLOW\") := 1e-06 (double)"});
  EXPECT_EQ(run.Rows(189), Names{"189 POLSCALES(\"CIONFLOW\") := 1e-09 (double)"});
  EXPECT_EQ(p.DERIVEDATTRIBUTES.v(), std::string("No"));
  EXPECT_EQ(p.POLYMER_IN_STREAM.v(), std::string("No"));
  // Every scale statement addresses its key: one that ALLATTS does not hold
  // makes an element outside the array's set, which the host warns of (one
  // warning for the array, counting them).
  const auto* scales = dynamic_cast<const EQ_Matrix*>(run.session.Find("POLSCALES"));
  ASSERT_NE(scales, nullptr);
  // Finds the element whose path is ("KEY") and tells whether it lies outside the array's set; a
  // key with no element gives false.
  auto warned = [&](const char* key) {
    for (int k = 0; k < scales->ElementCount(); ++k)
      if (zrk::PathOf(scales->Element(k), scales) == "(\"" + std::string(key) + "\")") return scales->ElementOutside(k);
    return false;
  };
  const auto& warnings = run.session.recorder().warnings;
  // rfind with position 0 can only match at the start, so this counts warnings that begin with the
  // prefix; exactly one must, however many elements lie outside.
  EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                          [](const std::string& w) { return w.rfind("POLYMERSTREAM: array POLSCALES has ", 0) == 0; }),
            1)
      << testing::PrintToString(warnings);
  EXPECT_FALSE(warned("ZMOM"));
  EXPECT_FALSE(warned("CVSFLOW"));
  // SMOM and CIONFLOW are not selected, so their scale statements still address them and make
  // elements outside the set.
  EXPECT_TRUE(warned("SMOM"));
  EXPECT_TRUE(warned("CIONFLOW"));
}

// Statements 149 to 189: each attribute's scale is the global scale its row
// names. Every global scale holds a value of its own and every attribute is
// selected, so that a row reading another scale, or another key, shows.
TEST(PolymerStreamPolymerSets, EveryScaleIsTheGlobalItsRowNames) {
  // The 32 global scales, each given k + 0.5 in this order.
  const Names globals = {"ASEFLOW",  "ASSFLOW", "ASSMOM",  "ASTMOM",  "CDSFLOW", "CIONFLOW", "CIS_FLOW", "CISFLOW",
                         "CPSFLOW",  "CVSFLOW", "DSEFLOW", "DSSFLOW", "DSSMOM",  "DSTMOM",   "FRAGFLOW", "HTHFLOW",
                         "LCB",      "LEFLOW",  "LSFLOW",  "LSMOM",   "LSTMOM",  "P0FLOW",   "PT0FLOW",  "SATFLOW",
                         "SCB",      "SFLOW",   "SMOM",    "TDBFLOW", "TMOM",    "TRANSFLO", "XFLOW",    "ZMOM"};
  // A global's value is its one-based place in the list plus ".5": "ASEFLOW" gives "1.5",
  // "CIS_FLOW" "7.5" and "ZMOM" "32.5". A name not listed fails the EXPECT_NE and yields "33.5".
  const auto valueOf = [&](const std::string& global) {
    const auto at = std::find(globals.begin(), globals.end(), global);
    EXPECT_NE(at, globals.end()) << global;
    return std::to_string(at - globals.begin() + 1) + ".5";
  };
  // Statement, key, the global scale it takes (less "_SCALE").
  const std::vector<std::tuple<int, const char*, const char*>> rows = {
      {149, "ZMOM", "ZMOM"},         {150, "SFLOW", "SFLOW"},       {151, "SMOM", "SMOM"},
      {152, "TMOM", "TMOM"},         {153, "LCB", "LCB"},           {154, "SCB", "SCB"},
      {155, "FRAGFLOW", "FRAGFLOW"}, {156, "HTHFLOW", "HTHFLOW"},   {157, "LSFLOW", "LSFLOW"},
      {158, "LEFLOW", "LEFLOW"},     {159, "CIS-FLOW", "CIS_FLOW"}, {160, "TRANSFLO", "TRANSFLO"},
      {161, "TDBFLOW", "TDBFLOW"},   {162, "XFLOW", "XFLOW"},       {163, "LSMOM", "LSMOM"},
      {164, "SZMOM", "ZMOM"},        {165, "SSFLOW", "SFLOW"},      {166, "SSMOM", "SMOM"},
      {167, "STMOM", "TMOM"},        {168, "SLCB", "LCB"},          {169, "SSCB", "SCB"},
      {170, "LSSFLOW", "LSFLOW"},    {171, "LSEFLOW", "LEFLOW"},    {172, "LSSMOM", "LSMOM"},
      {173, "SATFLOW", "SATFLOW"},   {174, "CPSFLOW", "CPSFLOW"},   {175, "CDSFLOW", "CDSFLOW"},
      {176, "CVSFLOW", "CVSFLOW"},   {177, "CISFLOW", "CISFLOW"},   {178, "LSTMOM", "LSTMOM"},
      {179, "ASSFLOW", "ASSFLOW"},   {180, "ASEFLOW", "ASEFLOW"},   {181, "ASSMOM", "ASSMOM"},
      {182, "ASTMOM", "ASTMOM"},     {183, "DSSFLOW", "DSSFLOW"},   {184, "DSEFLOW", "DSEFLOW"},
      {185, "DSSMOM", "DSSMOM"},     {186, "DSTMOM", "DSTMOM"},     {187, "P0FLOW", "P0FLOW"},
      {188, "PT0FLOW", "PT0FLOW"},   {189, "CIONFLOW", "CIONFLOW"},
  };
  Given g{kABCD};
  Names polymer, catalyst;
  // The catalyst keys are those of statements 174 to 177 and 187 to 189, CPSFLOW, CDSFLOW,
  // CVSFLOW, CISFLOW, P0FLOW, PT0FLOW and CIONFLOW; every other key goes to the polymer selection,
  // so all keys are selected.
  for (const auto& [n, key, scale] : rows)
    (n >= 174 && n <= 177) || n >= 187 ? catalyst.push_back(key) : polymer.push_back(key);
  g.options = {{"POLY-ATT", polymer}, {"CATA-ATT", catalyst}};
  // Every global gets its "_SCALE" set to its distinct value, e.g. ZMOM_SCALE to 32.5.
  for (const std::string& global : globals) g.sets.push_back({global + "_SCALE", valueOf(global)});
  Polymer run(g);
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  Names expected;
  for (const auto& [n, key, scale] : rows)
    expected.push_back(std::to_string(n) + " POLSCALES(\"" + key + "\") := " + valueOf(scale) + " (double)");
  EXPECT_EQ(RowsBetween(run, 149, 189), expected);
  // With every key selected no scale element lies outside POLSCALES' set, so the host warns of
  // nothing.
  EXPECT_EQ(run.session.recorder().warnings, Names{});
}

TEST(PolymerStreamPolymerSets, WithoutOptionsEverySetIsEmpty) {
  // The attribute switch is on but no polymer, segment, site or attribute option is given.
  Polymer run({kABCD, {{"POLYMERSTREAMATTS", "Yes"}}});
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  const EQ_POLYMERSTREAM& p = *run.stream;
  // With no SITES option the site count is 0 and SITES below has no members.
  EXPECT_EQ(run.Rows(138), Names{"138 NSITES := 0 (int)"});
  // No segments, so the per-segment statement 137 has nothing to loop over.
  EXPECT_FALSE(run.Ran(137));
  for (const EQ_STRINGSET* s : {&p.POLYMER, &p.SEGMENTS, &p.ATTS, &p.SEGATTS, &p.CATSITEATTS, &p.ALLATTS})
    EXPECT_EQ(s->v().SetSize(), 0) << s->Name();
  EXPECT_EQ(p.SITES.v().SetSize(), 0);
  // DERIVEDATTRIBUTES takes the "Yes" of POLYMERSTREAMATTS, where by default both read "No".
  EXPECT_EQ(run.Rows(133), Names{"133 DERIVEDATTRIBUTES := \"Yes\" (text)"});
}

}  // namespace

namespace {

// ------------------------------------------------------------------ blocks

// The index sets holding {1}, in member order.
TEST(PolymerStreamBlocks, TheOptionsChooseTheBlockAndTheSensor) {
  struct Case {
    const char* name;
    Given given;
    Names chosen;
    // Only the chosen flash block's FLASHBASIS row runs, and it carries the stream's FLASHBASIS,
    // itself taken from the global unless the user gives one.
    Names flashBasis;  // rows of 102 to 105
  };
  // Each phase option chooses its own flash block and Solid-Only none; a connected inlet drops the
  // flash block, and an active sensor adds EQ_SSENSOR_SET1, "yes" in lower case choosing it as
  // "Yes" does.
  const Case cases[] = {
      {"defaults", {kABCD}, {"EQ_PFLASH2_SET1"}, {"103 PFLASH2(1).FLASHBASIS := \"Equation\" (text)"}},
      {"Vapor-Only", {kABCD, {{"VALIDPHASES", "Vapor-Only"}}}, {"EQ_PVAP_SET1"}, {}},
      {"Liquid-Only", {kABCD, {{"VALIDPHASES", "Liquid-Only"}}}, {"EQ_PLIQ_SET1"}, {}},
      {"Liquid-FreeWater",
       {kABCD, {{"VALIDPHASES", "Liquid-FreeWater"}, {"GLOBALFLASHBASIS", "ProcedurePH"}}},
       {"EQ_PLIQW_SET1"},
       {"102 PLIQW(1).FLASHBASIS := \"ProcedurePH\" (text)"}},
      {"Vapor-Liquid-FreeWater",
       {kABCD, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}},
       {"EQ_PFLASH2W_SET1"},
       {"104 PFLASH2W(1).FLASHBASIS := \"Equation\" (text)"}},
      {"Vapor-Liquid-Liquid",
       {kABCD, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"FLASHBASIS", "SmoothEquation"}}},
       {"EQ_PFLASH3_SET1"},
       {"105 PFLASH3(1).FLASHBASIS := \"SmoothEquation\" (text)"}},
      {"Solid-Only", {kABCD, {{"VALIDPHASES", "Solid-Only"}}}, {}, {}},
      {"inlet connected", {kABCD, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"IN_F"}}, {}, {}},
      {"sensor, inlet connected", {kABCD, {{"SENSORACTIVE", "yes"}}, {"IN_F"}}, {"EQ_SSENSOR_SET1"}, {}},
      {"sensor", {kABCD, {{"SENSORACTIVE", "Yes"}}}, {"EQ_PFLASH2_SET1", "EQ_SSENSOR_SET1"},
       {"103 PFLASH2(1).FLASHBASIS := \"Equation\" (text)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Polymer run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    // Chosen() lists the index sets holding {1} in member order, so both which blocks are chosen
    // and their order are compared.
    EXPECT_EQ(run.Chosen(), c.chosen);
    Names rows;
    // Rows of statements 102 to 105 in statement order; a block that is not chosen adds none.
    for (int n = 102; n <= 105; ++n)
      for (const std::string& row : run.Rows(n)) rows.push_back(row);
    EXPECT_EQ(rows, c.flashBasis);
  }
}

// A new stream's first round: pass 0 reads SENSORACTIVE as its type leaves
// it ("Yes"), pass 1 what statement 73 assigned.
TEST(PolymerStreamBlocks, TheFirstRoundsPassZeroReadsTheTypeDefaults) {
  Polymer run({kABCD}, false);
  ASSERT_TRUE(run.ok);
  // Marks the stream as driven before the manual call, as OnePass does.
  run.session.recorder().driving = run.stream;
  // A single call of level 100 and word 0 on the undriven stream, so its records are the first
  // round's.
  run.stream->ExecuteAssignments(100, 0);
  Names chosen[2];
  std::vector<int> numbers[2];
  // r.pass indexes the two-element arrays, so only passes 0 and 1 may occur here.
  for (const zrk::IndexSetRecord& r : run.session.recorder().indexSets)
    if (r.container == run.stream) {
      // value.number() is the statement number of the index set's assignment.
      numbers[r.pass].push_back(r.value.number());
      if (r.value.AsRuntime().Contains(1)) chosen[r.pass].push_back(r.set->Name());
    }
  // Pass 0 still sees SENSORACTIVE at its type's "Yes" and so chooses the sensor as well as the
  // flash block.
  EXPECT_EQ(chosen[0], (Names{"EQ_PFLASH2_SET1", "EQ_SSENSOR_SET1"}));
  // By pass 1 statement 73 has assigned "No", so only the flash block stays chosen.
  EXPECT_EQ(chosen[1], Names{"EQ_PFLASH2_SET1"});
  // Both passes visit the same statements in the same order; only the values they read differ.
  EXPECT_EQ(numbers[0], numbers[1]);
  // The first seven index-set statements of pass 0 are 49 to 55.
  EXPECT_EQ(std::vector<int>(numbers[0].begin(), numbers[0].begin() + 7), (std::vector<int>{49, 50, 51, 52, 53, 54, 55}));
}

TEST(PolymerStreamBlocks, APolymerStreamTellsItsBlockAndSensor) {
  struct Case {
    const char* name;
    Given given;
    Names rows;  // of 129 and 313 to 326
  };
  const Names segments = {"S1", "S2"};
  const Case cases[] = {
      {"Vapor-Liquid with a sensor",
       {kABCD, {{"POLYMER_IN_STREAM", "Yes"}, {"SENSORACTIVE", "Yes"}}, {}, {{"Segments", segments}}},
       {"129 SSENSOR(1).VALIDPHASES := \"Vapor-Liquid\" (text)", "319 PFLASH2(1).POLYMERPROP := \"yes\" (text)",
        "320 PFLASH2(1).SEGMENTS := {\"S1\", \"S2\"} (set)", "325 SSENSOR(1).POLYMER_IN_STREAM := \"yes\" (text)",
        "326 SSENSOR(1).SEGMENTS := {\"S1\", \"S2\"} (set)"}},
      {"Vapor-Only",
       {kABCD, {{"POLYMER_IN_STREAM", "Yes"}, {"VALIDPHASES", "Vapor-Only"}}, {}, {{"Segments", segments}}},
       {"313 PVAP(1).POLYMERPROP := \"yes\" (text)", "314 PVAP(1).SEGMENTS := {\"S1\", \"S2\"} (set)"}},
      {"Liquid-Only",
       {kABCD, {{"POLYMER_IN_STREAM", "Yes"}, {"VALIDPHASES", "Liquid-Only"}}},
       {"315 PLIQ(1).POLYMERPROP := \"yes\" (text)", "316 PLIQ(1).SEGMENTS := {} (set)"}},
      {"Liquid-FreeWater",
       {kABCD, {{"POLYMER_IN_STREAM", "Yes"}, {"VALIDPHASES", "Liquid-FreeWater"}}},
       {"317 PLIQW(1).POLYMERPROP := \"yes\" (text)", "318 PLIQW(1).SEGMENTS := {} (set)"}},
      {"Vapor-Liquid-FreeWater",
       {kABCD, {{"POLYMER_IN_STREAM", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}},
       {"321 PFLASH2W(1).POLYMERPROP := \"yes\" (text)", "322 PFLASH2W(1).SEGMENTS := {} (set)"}},
      {"Vapor-Liquid-Liquid",
       {kABCD, {{"POLYMER_IN_STREAM", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
       {"323 PFLASH3(1).POLYMERPROP := \"yes\" (text)", "324 PFLASH3(1).SEGMENTS := {} (set)"}},
      {"inlet connected, sensor",
       {kABCD, {{"POLYMER_IN_STREAM", "Yes"}, {"SENSORACTIVE", "Yes"}}, {"IN_F"}},
       {"129 SSENSOR(1).VALIDPHASES := \"Vapor-Liquid\" (text)",
        "325 SSENSOR(1).POLYMER_IN_STREAM := \"yes\" (text)", "326 SSENSOR(1).SEGMENTS := {} (set)"}},
      {"no polymer, sensor",
       {kABCD, {{"SENSORACTIVE", "Yes"}}},
       {"129 SSENSOR(1).VALIDPHASES := \"Vapor-Liquid\" (text)"}},
      {"Solid-Only", {kABCD, {{"POLYMER_IN_STREAM", "Yes"}, {"VALIDPHASES", "Solid-Only"}}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Polymer run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    // Statement 129 first, then 313 to 326 in statement order; with no polymer only 129 remains,
    // and with Solid-Only nothing runs.
    Names rows = run.Rows(129);
    for (int n = 313; n <= 326; ++n)
      for (const std::string& row : run.Rows(n)) rows.push_back(row);
    EXPECT_EQ(rows, c.rows);
  }
}

}  // namespace

namespace {

// ------------------------------------------------------------ start values

TEST(PolymerStreamStarts, WithoutSitesOnlyTheSegmentsAndTheCompositesStart) {
  // Two segments and no SITES option, so every statement looping over sites adds no rows.
  Given g{kABCD};
  g.options = {{"Segments", {"S1", "S2"}}};
  Polymer run(g);
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // Only the segment loops, the composite bounds and fractions, the catalyst's two fractions and
  // MAX_SITES run; MAX_SITES takes GLOBALMAX_SITES at its default 1.0.
  EXPECT_EQ(RowsBetween(run, 190, 229), (Names{
                                            "190 SFRAC(\"S1\") := 1 (int)",
                                            "190 SFRAC(\"S2\") := 1 (int)",
                                            "191 MWN.LOWER := 0 (int)",
                                            "192 MWW.LOWER := 0 (int)",
                                            "193 MWZ.LOWER := 0 (int)",
                                            "194 LSFRAC(\"S1\") := 1 (int)",
                                            "194 LSFRAC(\"S2\") := 1 (int)",
                                            "195 LEFRAC(\"S1\") := 1 (int)",
                                            "195 LEFRAC(\"S2\") := 1 (int)",
                                            "196 LMWN.LOWER := 0 (int)",
                                            "197 LMWW.LOWER := 0 (int)",
                                            "198 LPFRAC := 0 (int)",
                                            "200 ATFRAC := 0 (int)",
                                            "220 CPSFRAC := 1 (int)",
                                            "221 CDSFRAC := 0 (int)",
                                            "227 MAX_SITES.SPEC := 4 (spec)",
                                            "228 MAX_SITES := 1.0 (double)",
                                        }));
  // The code 4 that row 227 assigns reads back as EQ_SpecType::Fixed.
  EXPECT_EQ(run.stream->MAX_SITES.CurrentSpec(), EQ_SpecType::Fixed);
}

TEST(PolymerStreamStarts, SitesStartEvenAndPairsRunSegmentsOuter) {
  Given g{kABCD};
  g.options = {{"Segments", {"S1", "S2"}}, {"SITES", {"3"}}};
  // A site maximum of its own, so that statement 228 shows 2.5 rather than the default 1.0.
  g.sets = {{"GLOBALMAX_SITES", "2.5"}};
  Polymer run(g);
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // Pairs run segments outer and sites inner: S1 with 1, 2, 3, then S2 with 1, 2, 3.
  EXPECT_EQ(run.Rows(201), (Names{"201 ASSFRAC(\"S1\", 1) := 1 (int)", "201 ASSFRAC(\"S1\", 2) := 1 (int)",
                                  "201 ASSFRAC(\"S1\", 3) := 1 (int)", "201 ASSFRAC(\"S2\", 1) := 1 (int)",
                                  "201 ASSFRAC(\"S2\", 2) := 1 (int)", "201 ASSFRAC(\"S2\", 3) := 1 (int)"}));
  EXPECT_EQ(run.Rows(203), (Names{"203 ASMWN(1).LOWER := 0 (int)", "203 ASMWN(2).LOWER := 0 (int)",
                                  "203 ASMWN(3).LOWER := 0 (int)"}));
  EXPECT_EQ(run.Rows(226), (Names{"226 CIONFLOW(1) := 0 (int)", "226 CIONFLOW(2) := 0 (int)",
                                  "226 CIONFLOW(3) := 0 (int)"}));
  EXPECT_EQ(run.Rows(228), Names{"228 MAX_SITES := 2.5 (double)"});
  // Three sites start with one third of the polymer each.
  for (int i : {1, 2, 3}) EXPECT_DOUBLE_EQ(run.stream->SPFRAC(i).v(), 1.0 / 3.0) << i;
  // Every row: the segments' and the sites' loops, the pairs segments outer.
  const Names segments = {"S1", "S2"};
  // Replaces only the first "(i)" of the template; each template given holds exactly one, since
  // find returning npos would make replace throw std::out_of_range.
  const auto sites = [](int n, const std::string& row) {
    Names out;
    for (int i = 1; i <= 3; ++i) {
      std::string r = row;
      r.replace(r.find("(i)"), 3, "(" + std::to_string(i) + ")");
      out.push_back(std::to_string(n) + " " + r);
    }
    return out;
  };
  // Rows of statement n over every (segment, site) pair, segments outer, each assigning 1.
  const auto pairs = [&](int n, const std::string& array) {
    Names out;
    for (const std::string& s : segments)
      for (int i = 1; i <= 3; ++i)
        out.push_back(std::to_string(n) + " " + array + "(\"" + s + "\", " + std::to_string(i) + ") := 1 (int)");
    return out;
  };
  // The whole range 190 to 229 in run order: single rows, segment loops, site loops and pairs
  // interleaved exactly as the statements follow one another.
  EXPECT_EQ(RowsBetween(run, 190, 229),
            Join({Each(190, "SFRAC(c) := 1 (int)", segments),
                  {"191 MWN.LOWER := 0 (int)", "192 MWW.LOWER := 0 (int)", "193 MWZ.LOWER := 0 (int)"},
                  Each(194, "LSFRAC(c) := 1 (int)", segments), Each(195, "LEFRAC(c) := 1 (int)", segments),
                  {"196 LMWN.LOWER := 0 (int)", "197 LMWW.LOWER := 0 (int)", "198 LPFRAC := 0 (int)"},
                  sites(199, "SATFRAC(i) := 0 (int)"), {"200 ATFRAC := 0 (int)"}, pairs(201, "ASSFRAC"),
                  pairs(202, "ASEFRAC"), sites(203, "ASMWN(i).LOWER := 0 (int)"), sites(204, "ASMWW(i).LOWER := 0 (int)"),
                  sites(205, "ASPFRAC(i) := 0 (int)"), pairs(206, "DSSFRAC"), pairs(207, "DSEFRAC"),
                  sites(208, "DSMWN(i).LOWER := 0 (int)"), sites(209, "DSMWW(i).LOWER := 0 (int)"),
                  sites(210, "DSPFRAC(i) := 0 (int)"), pairs(211, "LSSFRAC"), pairs(212, "LSEFRAC"),
                  sites(213, "LSMWN(i).LOWER := 0 (int)"), sites(214, "LSMWW(i).LOWER := 0 (int)"),
                  sites(215, "LSPFRAC(i) := 0 (int)"), pairs(216, "SSFRAC"), sites(217, "SMWN(i).LOWER := 0 (int)"),
                  sites(218, "SMWW(i).LOWER := 0 (int)"), sites(219, "SMWZ(i).LOWER := 0 (int)"),
                  {"220 CPSFRAC := 1 (int)", "221 CDSFRAC := 0 (int)"}, sites(222, "CVSFRAC(i) := 0 (int)"),
                  sites(223, "CISFRAC(i) := 0 (int)"), sites(224, "P0FLOW(i) := 0 (int)"),
                  sites(225, "PT0FLOW(i) := 0 (int)"), sites(226, "CIONFLOW(i) := 0 (int)"),
                  {"227 MAX_SITES.SPEC := 4 (spec)", "228 MAX_SITES := 2.5 (double)"},
                  sites(229, "SPFRAC(i) := 0.3333333333333333 (double)")}));
  // Every statement over the sites ran once per site.
  for (int n : {199, 204, 205, 208, 209, 210, 213, 214, 215, 217, 218, 219, 222, 223, 224, 225, 229})
    EXPECT_EQ(run.Rows(n).size(), 3u) << n;
  // Every statement over pairs gives six rows, two segments times three sites.
  for (int n : {202, 206, 207, 211, 212, 216}) EXPECT_EQ(run.Rows(n).size(), 6u) << n;
}

TEST(PolymerStreamStarts, FourSitesTakeAQuarterOfThePolymerEach) {
  Given g{kABCD};
  // Four sites and no segments.
  g.options = {{"SITES", {"4"}}};
  Polymer run(g);
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // Four sites start with a quarter of the polymer each.
  EXPECT_EQ(run.Rows(229), (Names{"229 SPFRAC(1) := 0.25 (double)", "229 SPFRAC(2) := 0.25 (double)",
                                  "229 SPFRAC(3) := 0.25 (double)", "229 SPFRAC(4) := 0.25 (double)"}));
}

}  // namespace

namespace {

// ------------------------------------------------------------ sample points

std::vector<int> Integers(const SUValue& set) {
  // Reads each element of the set as an int, in set order; an empty set gives an empty vector.
  std::vector<int> out;
  for (int k = 0; k < set.SetSize(); ++k) out.push_back(set.Integer(k));
  return out;
}

// A distribution switched on for a stream carrying polymer, with `more` appended after these two
// so that later entries follow them.
Given Distribution(Values more = {}) {
  Given g{kABCD, {{"DISTRIBUTION", "On"}, {"POLYMER_IN_STREAM", "Yes"}}};
  g.sets.insert(g.sets.end(), more.begin(), more.end());
  return g;
}

TEST(PolymerStreamSamplePoints, AHundredPointsUpToAHundredThousand) {
  // With NPTSMWD at 100 and UPPER at 100000 by default.
  Polymer run(Distribution());
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  EQ_POLYMERSTREAM& p = *run.stream;
  // One sample point per member of NPTSMWD's 100.
  EXPECT_EQ(p.EQ_RARRAY_SET1.v().SetSize(), 100);
  // The expected points agree with the whole part of UPPER raised to i / NPTSMWD: 100000^(6/100)
  // is about 1.995 and gives 1, 100000^(7/100) about 2.24 gives 2, and 100000^(96/100) about
  // 63095.7 gives 63095.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.RARRAY(i).v(), 1) << i;
  EXPECT_EQ(p.RARRAY(7).v(), 2);
  EXPECT_EQ(p.RARRAY(20).v(), 10);
  EXPECT_EQ(p.RARRAY(96).v(), 63095);
  EXPECT_EQ(p.RARRAY(100).v(), 100000);
  EXPECT_EQ(run.Rows(231).front(), "231 RARRAY(1) := 1 (int)");
  // The hundred points repeat small values, the first six all being 1, so RSET keeps only the 89
  // distinct ones, from 1 to 100000.
  const std::vector<int> points = Integers(p.RSET.v());
  ASSERT_EQ(points.size(), 89u);
  EXPECT_EQ(points.front(), 1);
  EXPECT_EQ(points.back(), 100000);
  // N has one element per distinct point of RSET.
  EXPECT_EQ(p.N.ElementCount(), 89);
  // Statement 230 records RSET as empty; it holds its 89 points afterwards.
  EXPECT_EQ(run.Rows(230), Names{"230 RSET := {} (set)"});
}

TEST(PolymerStreamSamplePoints, FivePointsUpToAThousandAndTheNextCallsOwn) {
  Polymer run(Distribution({{"UPPER", "1000"}, {"NPTSMWD", "5"}}));
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // The same rule with UPPER 1000 and five points: 1000^(1/5) about 3.98 gives 3, then 15, 63, 251
  // and 1000.
  EXPECT_EQ(run.Rows(231), (Names{"231 RARRAY(1) := 3 (int)", "231 RARRAY(2) := 15 (int)",
                                  "231 RARRAY(3) := 63 (int)", "231 RARRAY(4) := 251 (int)",
                                  "231 RARRAY(5) := 1000 (int)"}));
  EXPECT_EQ(Integers(run.stream->RSET.v()), (std::vector<int>{3, 15, 63, 251, 1000}));
  // The shared result is emptied before each call fills it.
  ASSERT_TRUE(run.session.Set("UPPER", "100"));
  ASSERT_TRUE(run.Redrive()) << testing::PrintToString(run.errors());
  // 100^(1/5) about 2.51 gives 2, then 6, 15, 39 and 100; had the earlier points been kept, 3, 63,
  // 251 and 1000 would show as well.
  EXPECT_EQ(Integers(run.stream->RSET.v()), (std::vector<int>{2, 6, 15, 39, 100}));
  // The result held by UnionFn85222896 is the same five points, replaced rather than merged with
  // the last call's.
  EXPECT_EQ(Integers(run.stream->UnionFn85222896().Set()), (std::vector<int>{2, 6, 15, 39, 100}));
}

TEST(PolymerStreamSamplePoints, NoPointsUnlessTheDistributionIsOnForAPolymer) {
  struct Case {
    const char* name;
    Given given;
  };
  // Points need both DISTRIBUTION on and a polymer in the stream; NPTSMWD 0 leaves the loop set
  // empty even with both.
  const Case cases[] = {
      {"distribution off", {kABCD, {{"POLYMER_IN_STREAM", "Yes"}}}},
      {"no polymer", {kABCD, {{"DISTRIBUTION", "On"}}}},
      {"no points", Distribution({{"NPTSMWD", "0"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Polymer run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    EXPECT_EQ(run.stream->EQ_RARRAY_SET1.v().SetSize(), 0);
    EXPECT_EQ(run.stream->RSET.v().SetSize(), 0);
    // No point statement runs, and statement 232 still assigns an empty RSET.
    EXPECT_FALSE(run.Ran(231));
    EXPECT_EQ(run.Rows(232), Names{"232 RSET := {} (set)"});
    // The result held by UnionFn85222896 stays empty too.
    EXPECT_EQ(run.stream->UnionFn85222896().Set().SetSize(), 0);
  }
}

// UPPER below 0 makes every point no number: none is assigned.
TEST(PolymerStreamSamplePoints, ANegativeUpperAssignsNoPoint) {
  // A negative UPPER raised to a fractional power gives no number.
  Polymer run(Distribution({{"UPPER", "-10"}, {"NPTSMWD", "3"}}));
  // The run still succeeds; only the points are left unassigned.
  EXPECT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // The loop set still has NPTSMWD's three members, though statement 231 assigns none of them.
  EXPECT_EQ(run.stream->EQ_RARRAY_SET1.v().SetSize(), 3);
  EXPECT_FALSE(run.Ran(231));
}

// ------------------------------------------------------------------ a round

// 1 to 48, pass 0 of 49 to 56, the statements from 57 on in rising order,
// pass 1 of 49 to 56.
TEST(PolymerStreamAssignments, ARoundRunsTheGlobalsThePassesAndTheStatementsBetween) {
  // Distribution, sensor, one segment, two sites and one attribute, so that many statements from
  // 57 to 326 run in the round.
  Given g = Distribution({{"SENSORACTIVE", "Yes"}});
  g.options = {{"Segments", {"S1"}}, {"SITES", {"2"}}, {"POLY-ATT", {"SMOM"}}};
  Polymer run(g);
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  std::vector<int> numbers;
  // Only assignments whose container is empty are kept, and consecutive rows of one looped
  // statement collapse to one number, so each statement run appears once per run.
  for (const host::Report::Assignment& a : run.report().assignments)
    if (a.container.empty() && (numbers.empty() || numbers.back() != a.number)) numbers.push_back(a.number);
  std::vector<int> expected;
  for (int n = 1; n <= 56; ++n) expected.push_back(n);
  // Room for the 56 leading numbers, the final 8 and at least one statement between them.
  ASSERT_GT(numbers.size(), 56u + 8u);
  // The round opens with 1 to 56: the 48 globals, then pass 0 of 49 to 56.
  EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.begin() + 56), expected);
  // Everything between the first 56 and the last 8 numbers is the statements from 57 on.
  const std::vector<int> between(numbers.begin() + 56, numbers.end() - 8);
  // Those statements run in rising number order, from 57 to 326.
  EXPECT_TRUE(std::is_sorted(between.begin(), between.end())) << testing::PrintToString(between);
  EXPECT_EQ(between.front(), 57);
  EXPECT_EQ(between.back(), 326);
  // The round ends with pass 1 of 49 to 56, the last eight of the numbers 1 to 56.
  EXPECT_EQ(std::vector<int>(numbers.end() - 8, numbers.end()), std::vector<int>(expected.begin() + 48, expected.end()));
}

}  // namespace

namespace {

// ------------------------------------------------- port sets, specifications

TEST(PolymerStreamPolymerSpecifications, WhatEachKindOfStreamGivesAndHandsItsPorts) {
  struct Case {
    const char* name;
    Given given;
    Names rows;  // of 233 to 312
  };
  // Two sites and a catalyst attribute, used by cases that expect catalyst rows and by one that
  // expects none.
  const std::vector<std::pair<std::string, Names>> catalyst = {{"SITES", {"2"}}, {"CATA-ATT", {"CVSFLOW"}}};
  // Nine set rows for each port, IN_F then OUT_P, numbered 246 up to 263; RSET and CATSITEATTS
  // always assign an empty set here.
  const auto ports = [](const char* segments, const char* sites, const char* atts, const char* segAtts,
                        const char* siteAtts, const char* siteSegAtts, const char* catAtts) {
    Names rows;
    int n = 246;
    for (const char* port : {"IN_F", "OUT_P"})
      for (const auto& [set, value] :
           std::vector<std::pair<const char*, const char*>>{{"SEGMENTS", segments},
                                                            {"RSET", "{}"},
                                                            {"SITES", sites},
                                                            {"ATTS", atts},
                                                            {"SEGATTS", segAtts},
                                                            {"SITEATTS", siteAtts},
                                                            {"SITESEGATTS", siteSegAtts},
                                                            {"CATATTS", catAtts},
                                                            {"CATSITEATTS", "{}"}})
        rows.push_back(std::to_string(n++) + " " + port + "." + set + " := " + value + " (set)");
    return rows;
  };
  const auto join = [](Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // A catalyst in the stream hands both ports its sites and catalyst sets (233 to 238) and, with
  // the inlet free, specifies each site's CVSFRAC (241); without sites nothing runs; "no" in lower
  // case counts as no polymer; a polymer with its inlet connected hands its ports the sets but
  // specifies nothing.
  const Case cases[] = {
      {"no polymer, no catalyst", {kABCD, {}, {}, catalyst}, {}},
      {"catalyst with two sites",
       {kABCD, {{"CATALYST_IN_STREAM", "Yes"}}, {}, catalyst},
       {"233 IN_F.SITES := {1, 2} (set)", "234 IN_F.CATATTS := {} (set)",
        "235 IN_F.CATSITEATTS := {\"CVSFLOW\"} (set)", "236 OUT_P.SITES := {1, 2} (set)",
        "237 OUT_P.CATATTS := {} (set)", "238 OUT_P.CATSITEATTS := {\"CVSFLOW\"} (set)",
        "241 CVSFRAC(1).SPEC := 4 (spec)", "241 CVSFRAC(2).SPEC := 4 (spec)"}},
      {"catalyst without sites", {kABCD, {{"CATALYST_IN_STREAM", "Yes"}}, {}, {{"CATA-ATT", {"CVSFLOW"}}}}, {}},
      {"catalyst, inlet connected",
       {kABCD, {{"CATALYST_IN_STREAM", "Yes"}}, {"IN_F"}, catalyst},
       {"233 IN_F.SITES := {1, 2} (set)", "234 IN_F.CATATTS := {} (set)",
        "235 IN_F.CATSITEATTS := {\"CVSFLOW\"} (set)", "236 OUT_P.SITES := {1, 2} (set)",
        "237 OUT_P.CATATTS := {} (set)", "238 OUT_P.CATSITEATTS := {\"CVSFLOW\"} (set)"}},
      {"polymer \"no\" in lower case, catalyst",
       {kABCD, {{"POLYMER_IN_STREAM", "no"}, {"CATALYST_IN_STREAM", "Yes"}}, {}, catalyst},
       {"233 IN_F.SITES := {1, 2} (set)", "234 IN_F.CATATTS := {} (set)",
        "235 IN_F.CATSITEATTS := {\"CVSFLOW\"} (set)", "236 OUT_P.SITES := {1, 2} (set)",
        "237 OUT_P.CATATTS := {} (set)", "238 OUT_P.CATSITEATTS := {\"CVSFLOW\"} (set)",
        "241 CVSFRAC(1).SPEC := 4 (spec)", "241 CVSFRAC(2).SPEC := 4 (spec)"}},
      {"polymer, inlet connected",
       {kABCD, {{"POLYMER_IN_STREAM", "Yes"}}, {"IN_F"}, {{"Segments", {"S1"}}}},
       ports("{\"S1\"}", "{}", "{}", "{}", "{}", "{}", "{}")},
      {"polymer without sites, a live segment flow but no live end flow",
       {kABCD, {{"POLYMER_IN_STREAM", "Yes"}}, {}, {{"Segments", {"S1", "S2"}}, {"POLY-ATT", {"SMOM", "LSFLOW"}}}},
       join(ports("{\"S1\", \"S2\"}", "{}", "{\"SMOM\"}", "{\"LSFLOW\"}", "{}", "{}", "{}"),
            {"266 DPN.SPEC := 4 (spec)", "267 SFRAC(\"S1\").SPEC := 4 (spec)", "267 SFRAC(\"S2\").SPEC := 4 (spec)",
             "268 DPW.SPEC := 4 (spec)"})},
      {"polymer without sites, every single-site attribute",
       {kABCD,
        {{"POLYMER_IN_STREAM", "Yes"}},
        {},
        {{"Segments", {"S1"}},
         {"POLY-ATT",
          {"SMOM", "TMOM", "LCB", "SCB", "FRAGFLOW", "HTHFLOW", "LSMOM", "CIS-FLOW", "TRANSFLO", "TDBFLOW", "XFLOW",
           "LSFLOW", "LEFLOW"}}}},
       join(ports("{\"S1\"}", "{}",
                  "{\"SMOM\", \"TMOM\", \"LCB\", \"SCB\", \"FRAGFLOW\", \"HTHFLOW\", \"LSMOM\"}",
                  "{\"CIS-FLOW\", \"TRANSFLO\", \"TDBFLOW\", \"XFLOW\", \"LSFLOW\", \"LEFLOW\"}", "{}", "{}", "{}"),
            {"266 DPN.SPEC := 4 (spec)", "267 SFRAC(\"S1\").SPEC := 4 (spec)", "268 DPW.SPEC := 4 (spec)",
             "269 DPZ.SPEC := 4 (spec)", "270 FLCB.SPEC := 4 (spec)", "271 FSCB.SPEC := 4 (spec)",
             "272 FRAGFLOW.SPEC := 4 (spec)", "273 HTHFRAC.SPEC := 4 (spec)",
             "274 CIS_FRAC(\"S1\").SPEC := 4 (spec)", "275 TRANSFRA(\"S1\").SPEC := 4 (spec)",
             "276 TDBFRAC(\"S1\").SPEC := 4 (spec)", "277 XDENSITY(\"S1\").SPEC := 4 (spec)",
             "278 LEFRAC(\"S1\").SPEC := 4 (spec)", "279 LSFRAC(\"S1\").SPEC := 4 (spec)",
             "280 LPFRAC.SPEC := 4 (spec)", "281 LDPN.SPEC := 4 (spec)", "282 LDPW.SPEC := 4 (spec)"})},
      {"polymer with two sites",
       {kABCD,
        {{"POLYMER_IN_STREAM", "Yes"}},
        {},
        {{"Segments", {"S1"}},
         {"SITES", {"2"}},
         {"POLY-ATT", {"LSSFLOW", "LSEFLOW", "ASSFLOW", "ASSMOM", "SSMOM"}},
         {"CATA-ATT", {"CPSFLOW"}}}},
       join(ports("{\"S1\"}", "{1, 2}", "{}", "{}", "{\"ASSMOM\", \"SSMOM\"}",
                  "{\"LSSFLOW\", \"LSEFLOW\", \"ASSFLOW\"}", "{\"CPSFLOW\"}"),
            {"283 SDPN(1).SPEC := 4 (spec)",
             "283 SDPN(2).SPEC := 4 (spec)",
             "284 SSFRAC(\"S1\", 1).SPEC := 4 (spec)",
             "284 SSFRAC(\"S1\", 2).SPEC := 4 (spec)",
             "285 SPFRAC(1).SPEC := 4 (spec)",
             "285 SPFRAC(2).SPEC := 4 (spec)",
             "286 SDPW(1).SPEC := 4 (spec)",
             "286 SDPW(2).SPEC := 4 (spec)",
             "291 LSSFRAC(\"S1\", 1).SPEC := 4 (spec)",
             "291 LSSFRAC(\"S1\", 2).SPEC := 4 (spec)",
             "292 LSEFRAC(\"S1\", 1).SPEC := 4 (spec)",
             "292 LSEFRAC(\"S1\", 2).SPEC := 4 (spec)",
             "293 LSPFRAC(1).SPEC := 4 (spec)",
             "293 LSPFRAC(2).SPEC := 4 (spec)",
             "294 LSDPN(1).SPEC := 4 (spec)",
             "294 LSDPN(2).SPEC := 4 (spec)",
             "300 ASDPW(1).SPEC := 4 (spec)",
             "300 ASDPW(2).SPEC := 4 (spec)",
             "306 CPSFRAC.SPEC := 4 (spec)"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Polymer run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    // The range 233 to 312 is compared in run order, so looped rows follow each other per
    // statement.
    EXPECT_EQ(RowsBetween(run, 233, 312), c.rows);
  }
}

TEST(PolymerStreamPolymerSpecifications, TheDistributionsWeightsAreGivenAtTheInlet) {
  Polymer run(Distribution());
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  // Statement 264 assigns each inlet weight and 265 gives each its code.
  const Names values = run.Rows(264), codes = run.Rows(265);
  // One row per distinct point, 89 for the default distribution.
  ASSERT_EQ(values.size(), 89u);
  ASSERT_EQ(codes.size(), 89u);
  // The first point is 1 and its weight starts at 0; the last point is 100000 and its code is 4.
  EXPECT_EQ(values.front(), "264 IN_F.W(1) := 0 (int)");
  EXPECT_EQ(codes.back(), "265 IN_F.W(100000).SPEC := 4 (spec)");
  // The code 4 reads back as EQ_SpecType::Fixed on the inlet's last weight.
  EXPECT_EQ(run.stream->IN_F.W(100000).CurrentSpec(), EQ_SpecType::Fixed);
  // No row touches the outlet's weights.
  for (const std::string& row : run.Rows())
    EXPECT_EQ(row.find("OUT_P.W("), std::string::npos) << row;
  // The outlet still has one weight per distinct point, though none is assigned here.
  EXPECT_EQ(run.stream->OUT_P.W.ElementCount(), 89);
}

}  // namespace
