// Each field of the command's JSON, and each line of its human report, read
// where its value differs from the fields it could be taken for: a
// sub-model's equation, whose group counts from the first container's and
// whose local group from its own container's base; a call whose mode and
// flag differ; conditions over two equations and nested four deep; an
// assignment a container below the model makes. Every expected value follows
// from the model's statements, its types' defaults and the numbering rules,
// as the comments beside each case say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/json.h"
#include "tests/support/quorvel.h"

namespace {

struct FieldCase {
  const char* arguments;  // of the command
  const char* list;       // the array of the document holding the row
  // The texts that pick the row: field and value, all of them matched.
  std::vector<std::pair<const char*, const char*>> row;
  const char* field;     // below the row, "/" between steps: "arguments/1/type"
  const char* expected;  // the value as JSON
};

void PrintTo(const FieldCase& c, std::ostream* os) {
  *os << "quorvel " << c.arguments << ": " << c.list << "[";
  for (const auto& [field, text] : c.row) *os << field << "=" << text << " ";
  *os << "]/" << c.field;
}

// Each command runs once for all its cases. Its status is 0, or 1 where
// the model shown alone lacks what its holder would give it.
const testjson::Value& Document(const std::string& arguments) {
  static std::map<std::string, testjson::Value> documents;
  auto found = documents.find(arguments);
  if (found != documents.end()) return found->second;
  const testsupport::Output out = testsupport::Quorvel(arguments);
  EXPECT_LE(out.status, 1) << out.text;
  return documents[arguments] = testjson::Parse(out.out);
}

class JsonField : public testing::TestWithParam<FieldCase> {};

TEST_P(JsonField, HoldsItsOwnValue) {
  const FieldCase& c = GetParam();
  const testjson::Value& document = Document(c.arguments);
  std::vector<const testjson::Value*> rows;
  for (const testjson::Value& item : document[c.list].items) {
    bool picked = true;
    for (const auto& [field, text] : c.row)
      picked = picked && item.has(field) && item[field].kind == testjson::Value::Kind::String &&
               item[field].text == text;
    if (picked) rows.push_back(&item);
  }
  ASSERT_EQ(rows.size(), 1u) << "rows picked";
  const testjson::Value* value = rows[0];
  const std::string path = c.field;
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string step = path.substr(start, end - start);
    value = step.find_first_not_of("0123456789") == std::string::npos ? &(*value)[std::stoul(step)] : &(*value)[step];
    start = end + 1;
  }
  EXPECT_EQ(*value, testjson::Parse(c.expected));
}

// A case's name: its row's array and field, and its place in the table.
std::string CaseName(const testing::TestParamInfo<FieldCase>& info) {
  std::string name = std::string(info.param.list) + "_" + info.param.field + "_" + std::to_string(info.index);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// The stream with its defaults and three components holds one sub-model
// with equations, its two-phase flash PFLASH2(1). The stream's equations
// reach group 144 (statements 144 to 340 share it; 341, from an active
// sensor, is group 145 and those of the solid substreams group 146, and the
// defaults emit neither), so the flash's groups count on from 144:
// its Phase_fractions is its group 1, Required_VF its group 2 and every
// other statement its group 3. A flash's equations are indexed from 0 in its
// own container: Phase_fractions 0, Required_VF 1, Enth_constraint 2, the
// three Comp_constraint 3 to 5, Equilibrium2 6, the call Equilibrium3's
// equation 7.
constexpr const char* kStream = "show MATERIALSTREAM --components A,B,C --json";

INSTANTIATE_TEST_SUITE_P(
    SubModel, JsonField,
    testing::Values(
        FieldCase{kStream, "equations", {{"container", "PFLASH2(1)"}, {"name", "Required_VF"}}, "localGroup", "2"},
        FieldCase{kStream, "equations", {{"container", "PFLASH2(1)"}, {"name", "Required_VF"}}, "group", "146"},
        FieldCase{kStream, "equations", {{"container", "PFLASH2(1)"}, {"name", "Required_VF"}}, "index", "1"},
        FieldCase{kStream, "equations", {{"container", "PFLASH2(1)"}, {"name", "Phase_fractions"}}, "group", "145"},
        FieldCase{kStream, "containers", {{"path", "PFLASH2(1)"}}, "groupBase", "144"},
        // A call's group counts within its container; the two-phase
        // flash's phase-factor call passes mode 20 and flag 0.
        FieldCase{kStream, "procedureCalls", {{"container", "PFLASH2(1)"}, {"label", "Equilibrium3"}}, "group", "3"},
        FieldCase{kStream, "procedureCalls", {{"container", "PFLASH2(1)"}, {"label", "Equilibrium3"}}, "mode", "20"},
        FieldCase{kStream, "procedureCalls", {{"container", "PFLASH2(1)"}, {"label", "Equilibrium3"}}, "flag", "0"},
        FieldCase{kStream, "procedureCalls", {{"container", "PFLASH2(1)"}, {"label", "Equilibrium3"}}, "callId",
                  "87867352"},
        FieldCase{kStream, "procedureCalls", {{"container", "PFLASH2(1)"}, {"label", "Equilibrium3"}}, "equations",
                  "[7]"},
        // The flash's equilibrium call (EQProc_PYKX): Y, X and EFF by component, the
        // constant 0.0, T, P and the text VALIDPHASES in; RESID out.
        FieldCase{kStream, "procedureCalls", {{"container", "PFLASH2(1)"}, {"label", "Rig_Equilibrium1a"}},
                  "arguments/6/type", "\"text\""},
        FieldCase{kStream, "procedureCalls", {{"container", "PFLASH2(1)"}, {"label", "Rig_Equilibrium1a"}},
                  "arguments/6/elements", "[\"PFLASH2(1).VALIDPHASES\"]"},
        FieldCase{kStream, "procedureCalls", {{"container", "PFLASH2(1)"}, {"label", "Rig_Equilibrium1a"}},
                  "arguments/3/constant", "\"0.0\""},
        FieldCase{kStream, "procedureCalls", {{"container", "PFLASH2(1)"}, {"label", "Rig_Equilibrium1a"}},
                  "arguments/7", R"json({"direction": "out", "type": "real", "sizes": [3],
                                     "elements": ["PFLASH2(1).RESID(\"A\")", "PFLASH2(1).RESID(\"B\")",
                                                  "PFLASH2(1).RESID(\"C\")"]})json"},
        FieldCase{kStream, "procedureCalls", {{"container", "PFLASH2(1)"}, {"label", "Rig_Equilibrium1a"}}, "library",
                  "\"EQPropMod\""},
        FieldCase{kStream, "procedureCalls", {{"container", "PFLASH2(1)"}, {"label", "Rig_Equilibrium1a"}}, "entry",
                  "\"SU55IF_spykxD\""},
        // The stream's own molar-weight call, statement 200 (group 144):
        // flag 1, and mode 0 as every call of the stream.
        FieldCase{kStream, "procedureCalls", {{"container", ""}, {"label", "EQ_Eqn200"}}, "flag", "1"},
        FieldCase{kStream, "procedureCalls", {{"container", ""}, {"label", "EQ_Eqn200"}}, "mode", "0"},
        FieldCase{kStream, "procedureCalls", {{"container", ""}, {"label", "EQ_Eqn200"}}, "group", "144"},
        // The flash's statement 10 gives its efficiency type; it runs one
        // container below the stream, 1024 below the model's level 16777216.
        FieldCase{kStream, "assignments", {{"target", "PFLASH2(1).EFFTYPE"}}, "level", "16776192"},
        FieldCase{kStream, "assignments", {{"target", "PFLASH2(1).EFFTYPE"}}, "number", "10"},
        FieldCase{kStream, "assignments", {{"target", "PFLASH2(1).EFFTYPE"}}, "word", "0"},
        FieldCase{kStream, "assignments", {{"target", "PFLASH2(1).EFFTYPE"}}, "container", "\"PFLASH2(1)\""}),
    CaseName);

// The sensor's equations: the noise call's output 0, EQ_Eqn2 to EQ_Eqn4 1
// to 3, then EQ_If1 with two equations in each branch at 4 and 5, the
// interval call's output 6, EQ_Eqn11 7 and EQ_If3 with one at 8; neither IF
// lies inside another. INTERVAL is 0 and FAILED 0 by the sensor's
// statements: EQ_If1's THEN branch and EQ_If3's ELSE branch are not taken.
INSTANTIATE_TEST_SUITE_P(
    Conditions, JsonField,
    testing::Values(FieldCase{"show SENSOR --json", "conditions", {{"name", "EQ_If1"}}, "depth", "1"},
                    FieldCase{"show SENSOR --json", "conditions", {{"name", "EQ_If1"}}, "first", "4"},
                    FieldCase{"show SENSOR --json", "conditions", {{"name", "EQ_If1"}}, "last", "5"},
                    FieldCase{"show SENSOR --json", "conditions", {{"name", "EQ_If1"}}, "condition",
                              "\"INTERVAL > 1e-05\""},
                    FieldCase{"show SENSOR --json", "conditions", {{"name", "EQ_If1"}}, "tokens",
                              R"(["op:9", "var:INTERVAL", "real:1e-05"])"},
                    FieldCase{"show SENSOR --json", "conditions", {{"name", "EQ_If3"}}, "first", "8"},
                    FieldCase{"show SENSOR --evaluate --json", "equations", {{"name", "EQ_Eqn13"}}, "active", "false"},
                    FieldCase{"show SENSOR --evaluate --json", "equations", {{"name", "EQ_Eqn12"}}, "active", "true"},
                    FieldCase{"show SENSOR --evaluate --json", "equations", {{"name", "EQ_Eqn5"}}, "active", "false"},
                    // EQ_Eqn5 divides by INTERVAL, 0: it fails (on the branch
                    // not taken, so no error) and has no value.
                    FieldCase{"show SENSOR --evaluate --json", "equations", {{"name", "EQ_Eqn5"}}, "value", "null"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Members, JsonField,
    testing::Values(
        // Matched by the user, inside no array.
        FieldCase{"show WORKSTREAM --match W --json", "members", {{"path", "W"}}, "matched", "true"},
        FieldCase{"show WORKSTREAM --match W --json", "members", {{"path", "W"}}, "outside", "false"},
        // The model's own statement 2 fixes W, at the model's level.
        FieldCase{"show WORKSTREAM --json", "assignments", {{"target", "W"}, {"attribute", "SPEC"}}, "level",
                  "16777216"}),
    CaseName);

// The four-phase flash names its polymer list "Polymer" (statement 12) and
// reads the options POLYMER and SEGMENTS of its own list (statements 33
// and 36), of which only POLYMER is given. Shown alone it lacks the
// references its holder gives it: errors, and status 1.
constexpr const char* kFlash4 = "show PROPS_FLASH4 --components A,B --option POLYMER=A --json";

INSTANTIATE_TEST_SUITE_P(
    ComponentLists, JsonField,
    testing::Values(FieldCase{kFlash4, "componentLists", {{"path", "POLYNRTL"}}, "name", "\"Polymer\""},
                    FieldCase{kFlash4, "componentLists", {{"path", ""}}, "lookups",
                              R"([{"name": "POLYMER", "found": true}, {"name": "SEGMENTS", "found": false}])"}),
    CaseName);

// The temperature's place in the unit table: row 22, column 4.
INSTANTIATE_TEST_SUITE_P(Types, JsonField,
                         testing::Values(FieldCase{"types --json", "types", {{"class", "EQ_TEMPERATURE"}}, "row", "22"},
                                         FieldCase{"types --json", "types", {{"class", "EQ_TEMPERATURE"}}, "col", "4"}),
    CaseName);

// ---- The human report ------------------------------------------------------

// An entry of the human report: its first line, then lines of its body,
// the lines right below it indented deeper (an equation's residual, branches
// and tokens; a call's entry and arguments; a list's options and lookups; a
// script's lines), each found in the order given.
struct LineCase {
  const char* arguments;           // of the command
  std::vector<const char*> lines;  // the entry's first line, then lines of its body
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << "quorvel " << c.arguments << ": " << c.lines.front(); }

// Each command runs once for all its cases, as the JSON's do.
const std::vector<std::string>& Lines(const std::string& arguments) {
  static std::map<std::string, std::vector<std::string>> reports;
  auto found = reports.find(arguments);
  if (found != reports.end()) return found->second;
  const testsupport::Output out = testsupport::Quorvel(arguments);
  EXPECT_LE(out.status, 1) << out.text;
  std::vector<std::string> lines;
  std::istringstream in(out.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return reports[arguments] = std::move(lines);
}

size_t Indent(const std::string& line) { return std::min(line.find_first_not_of(' '), line.size()); }

class TextLine : public testing::TestWithParam<LineCase> {};

TEST_P(TextLine, ShowsItsOwnValues) {
  const LineCase& c = GetParam();
  const std::vector<std::string>& report = Lines(c.arguments);
  const std::string first = c.lines.front();
  std::vector<size_t> starts;
  for (size_t k = 0; k < report.size(); ++k)
    if (report[k] == first) starts.push_back(k);
  if (starts.size() != 1) {
    // The lines that name the same thing, for the message.
    const size_t from = Indent(first), to = first.find("  ", from);
    const std::string name = first.substr(from, to == std::string::npos ? std::string::npos : to - from);
    std::string alike;
    for (const std::string& line : report)
      if (line.find(name) != std::string::npos && alike.size() < 4000) alike += line + "\n";
    FAIL() << "the line occurs " << starts.size() << " times\n" << first << "\nlines naming " << name << ":\n" << alike;
  }
  std::vector<std::string> body;
  for (size_t k = starts[0] + 1; k < report.size() && Indent(report[k]) > Indent(first); ++k) body.push_back(report[k]);
  std::string entry = first + "\n";
  for (const std::string& line : body) entry += line + "\n";
  size_t at = 0;
  for (size_t k = 1; k < c.lines.size(); ++k) {
    while (at < body.size() && body[at] != c.lines[k]) ++at;
    ASSERT_LT(at, body.size()) << "missing, or out of order:\n" << c.lines[k] << "\nin the entry\n" << entry;
    ++at;
  }
}

// A case's name: the command's type and the case's place in the table.
std::string LineCaseName(const testing::TestParamInfo<LineCase>& info) {
  std::istringstream words(info.param.arguments);
  std::string command, type;
  words >> command >> type;
  return type + "_" + std::to_string(info.index);
}

// The work stream as its user gave it: SPEED set to 1500 (the user's level
// beats statement 1's 3600, which is shown not applied), connected as an
// input and matched; W connected as an output. Statements 2 and 3 fix both
// (spec 4); the ports' variables keep their types' defaults (EQ_POWER 10 kW
// within -1e8 and 1e8, EQ_VEL_ANGULAR 5000 rpm within 0 and 100000) and
// spec 1. Four equations in groups 1 to 4, each of two variables: 8
// non-zeros and 8 pattern entries; the ports are driven after the stream, at
// its last group 4.
constexpr const char* kWork = "show WORKSTREAM --set SPEED=1500 --connect SPEED --match SPEED --connect-output W";

INSTANTIATE_TEST_SUITE_P(
    Members, TextLine,
    testing::Values(
        LineCase{kWork, {"  IN_WS  EQ_WORKPORT  \"Input, (Optional)\"  direction 4  host port 2"}},
        LineCase{kWork, {"  OUT_WS  EQ_WORKPORT  \"Output, (Optional)\"  direction 8  host port 2"}},
        LineCase{kWork,
                 {"  IN_WS.SPEED  EQ_VEL_ANGULAR  \"Driver speed\"  = 5000.0 rpm  spec 1  bounds 0.0 to 100000.0 rpm"}},
        LineCase{kWork,
                 {"  W  EQ_POWER  \"Power\"  = 10.0 kW  spec 4  bounds -100000000.0 to 100000000.0 kW  connected as "
                  "output"}},
        LineCase{kWork,
                 {"  SPEED  EQ_VEL_ANGULAR  \"Driver speed\"  = 1500.0 rpm  spec 4  bounds 0.0 to 100000.0 rpm  "
                  "connected as input  matched"}},
        LineCase{kWork, {"  1  SPEED := 3600  (int, level 16777216)  not applied"}},
        LineCase{kWork, {"  3  SPEED.SPEC := 4  (spec, level 16777216)"}},
        LineCase{kWork, {"  0  EQ_Eqn1  group 1", "      W - IN_WS.W", "      [op:20 var:W var:IN_WS.W]"}},
        LineCase{kWork,
                 {"  3  EQ_Eqn4  group 4", "      OUT_WS.SPEED - SPEED", "      [op:20 var:OUT_WS.SPEED var:SPEED]"}},
        LineCase{kWork, {"  WORKSTREAM  group base 0, equations 4, pattern 8"}},
        LineCase{kWork, {"  IN_WS  group base 4, equations 0, pattern 0"}},
        LineCase{kWork, {"  WORKSTREAM  {}"}},
        LineCase{kWork, {"Counts: 4 equations, 8 non-zeros"}}),
    LineCaseName);

// The stream of the JSON cases above, as people read it: the flash's
// equations show their groups in the flash (1, 2, 3), never the stream's
// (145, 146, 147), with their indices in the flash. The stream's own first
// equations are its connections to the flash, statements 40 (index 0) and
// 41 (index 1), each its own group; its calls of statements 200 and 201 lie
// in group 144, with flag 1 and 0. The flash holds 14 + 2n = 20 equations
// of its own; its pattern is 17 + 7n = 38 entries of its written equations
// and, per output element, the element and the call's solver-variable
// inputs: 3 + 3 (phase factors), 6 + 6 + 6 + 6 (enthalpies and densities over
// T, P and a composition), 4 + 4 (molecular weights) and 3 x 12 (the
// equilibrium call over Y, X, EFF, T and P): 112.
constexpr const char* kStreamText = "show MATERIALSTREAM --components A,B,C";

// The two-phase flash alone, without components and with local properties
// (the user's "Local" beats statement 9, which is shown not applied): its
// equations 0 to 6 are those of the equation basis, then the local fit
// (index 7, mode 10, flag 1, the damping "Off" as integer 0), the seven
// local properties 8 to 14, and the K-values, whose outputs over no
// components make no equation. 15 equations; 17 non-zeros of the written
// equations and 3 + 3 (phase factors), 10 (the fit: T, P, LF, HL, HV,
// RHOML, RHOV, MWL, MWV), 4 + 4 + 3 + 3 + 2 + 2 (local properties, DSID a
// variable) of the calls: 51, in the pattern as well.
constexpr const char* kLocalFlash = "show PROPS_FLASH2 --set PROPMODE=Local";

INSTANTIATE_TEST_SUITE_P(
    SubModel, TextLine,
    testing::Values(
        LineCase{kStreamText,
                 {"  0  Phase_fractions  group 1  in PFLASH2(1)",
                  "      [op:20 real:1.0 op:19 var:PFLASH2(1).VF var:PFLASH2(1).LF]"}},
        LineCase{kStreamText, {"  1  Required_VF  group 2  in PFLASH2(1)"}},
        LineCase{kStreamText, {"  6  Equilibrium2  group 3  in PFLASH2(1)"}},
        LineCase{kStreamText,
                 {"  0  EQ_Eqn40  group 40", "      PFLASH2(1).T - T", "      [op:20 var:PFLASH2(1).T var:T]"}},
        LineCase{kStreamText, {"  1  EQ_Eqn41  group 41", "      PFLASH2(1).P - P"}},
        LineCase{kStreamText,
                 {"  Equilibrium3  group 3  in PFLASH2(1)  EQProc_PPHASEFAC",
                  "      Quorvel SU55IF_spphasef  call 87867352  mode 20  flag 0", "      in 1  real  PFLASH2(1).LF",
                  "      in 2  real  PFLASH2(1).LFACTOR", "      out 1  real  PFLASH2(1).ZFACTOR",
                  "      equations 7"}},
        LineCase{kStreamText,
                 {"  Rig_Equilibrium1a  group 3  in PFLASH2(1)  EQProc_PYKX",
                  "      EQPropMod SU55IF_spykxD  call 87875688  mode 0  flag 0",
                  "      in 1  real[3]  PFLASH2(1).Y(\"A\") PFLASH2(1).Y(\"B\") PFLASH2(1).Y(\"C\")",
                  "      in 4  real  constant 0.0", "      in 5  real  PFLASH2(1).T",
                  "      in 7  text  PFLASH2(1).VALIDPHASES",
                  "      out 1  real[3]  PFLASH2(1).RESID(\"A\") PFLASH2(1).RESID(\"B\") PFLASH2(1).RESID(\"C\")",
                  "      equations 17 18 19"}},
        LineCase{kStreamText,
                 {"  EQ_Eqn200  group 144  EQProc_PMOLWEIGHTS",
                  "      gpp SU55IF_gpizw0  call 91024120  mode 0  flag 1",
                  "      out 1  real[3]  MWC(\"A\") MWC(\"B\") MWC(\"C\")"}},
        LineCase{kStreamText,
                 {"  EQ_Eqn201  group 144  EQProc_PMOLWEIGHT",
                  "      gpp SU55IF_gpi0wx  call 91024632  mode 0  flag 0",
                  "      in 1  real[3]  ZN(\"A\") ZN(\"B\") ZN(\"C\")", "      out 1  real  MW"}},
        LineCase{kStreamText,
                 {"  10  PFLASH2(1).EFFTYPE := \"Vaporization\"  (text, level 16776192, in PFLASH2(1))"}},
        LineCase{kStreamText, {"  PFLASH2(1)  group base 144, equations 20, pattern 112"}},
        LineCase{kLocalFlash, {"  0  Phase_fractions  group 1", "      [op:20 real:1.0 op:19 var:VF var:LF]"}},
        LineCase{kLocalFlash,
                 {"  13  Loc_mole_dens_liq  group 3",
                  "      [op:20 op:22 op:21 real:0.05 var:RHOML var:MWL op:21 real:0.05 var:RHOL]"}},
        LineCase{kLocalFlash,
                 {"  Loc_flash2_par  group 3  EQProc_PFLASH2_PAR",
                  "      EQPropMod SU55IF_gpl2pf  call 87883608  mode 10  flag 1", "      in 1  real  T",
                  "      in 3  real[0] ", "      in 5  real  LF", "      in 13  integer  constant 0",
                  "      out 1  real  DSID", "      equations 7"}},
        LineCase{kLocalFlash,
                 {"  Loc_kvalues1  group 3  EQProc_PKVALUESL",
                  "      EQPropMod SU55IF_gpp0kx  call 87892800  mode 0  flag 0",
                  "      in 3  real  DSID", "      in 4  integer  constant 1", "      out 1  real[0] ",
                  "      equations: none"}},
        LineCase{kLocalFlash, {"  9  PROPMODE := \"Rigorous\"  (text, level 16777216)  not applied"}},
        LineCase{kLocalFlash, {"  PROPS_FLASH2  group base 0, equations 15, pattern 51"}},
        LineCase{kLocalFlash, {"Counts: 15 equations, 51 non-zeros"}}),
    LineCaseName);

// The sensor with its defaults, evaluated at time 0: INTERVAL 0 takes
// EQ_If1's second branch, FAILED 0 EQ_If3's first. Its equations: the noise
// call's output 0, statements 2 to 4 at 1 to 3 (groups 2 to 4), EQ_If1's
// branches at 4 and 5 (group 5), the interval call's output 6, statement 11
// at 7 and EQ_If3's branches at 8. INTERVALS keeps its type's 1, OUTPUT_ is
// 0 and SIG5 keeps its type's 1; statement 5 divides 0 by INTERVAL, 0, and
// fails (on the branch not taken, so no error); a DELAY is not evaluated,
// on either branch.
// The script holds 18 lines of 471 characters.
constexpr const char* kSensorText = "show SENSOR --evaluate";

// The on/off controller with its defaults, evaluated: SOLMODE 4 makes the
// run dynamic (ABS(-1.0 + 4) > TOL), AUTOMAN 0 automatic; OP is not
// connected as an output. Each group holds one equation, so group g's
// equations have index g - 1. SP is 50 and PV keeps its type's 1: EQ_Eqn14
// gives 49 on EQ_If4's second branch, not taken; OP - 50 gives -49 in
// EQ_Eqn27 (EQ_If15's second branch, not taken) and EQ_Eqn28 (always). The
// conditions of group 10 nest four deep: EQ_If15 (1), EQ_If16 (2),
// EQ_If17 (3), EQ_If18 (4), all over equation 9. The script holds 43
// lines of 1287 characters.
constexpr const char* kOnOff = "show ONOFFCONTROL --evaluate";

INSTANTIATE_TEST_SUITE_P(
    Conditions, TextLine,
    testing::Values(
        LineCase{kSensorText,
                 {"  4  EQ_Eqn5  group 5",
                  "      INTERVALS - 0.016666666666666666 * (TIMESCALER * TIME) / INTERVAL  = (fails)  (branch not "
                  "taken)",
                  "      when EQ_If1 then",
                  "      [op:20 var:INTERVALS op:22 op:21 real:0.016666666666666666 op:21 var:TIMESCALER op:55 "
                  "var:INTERVAL]"}},
        LineCase{kSensorText, {"  4  EQ_Eqn7  group 5", "      INTERVALS  = 1.0", "      when EQ_If1 else",
                               "      [op:1 var:INTERVALS]"}},
        LineCase{kSensorText,
                 {"  5  EQ_Eqn6  group 5",
                  "      SIG4 - DELAY(SIG3, DEADTIME / (0.016666666666666666 * TIMESCALER) + ABS(TIME - INTERVALSINT * "
                  "INTERVAL / (0.016666666666666666 * TIMESCALER)))  = (not evaluated)  (branch not taken)",
                  "      when EQ_If1 then"}},
        LineCase{kSensorText,
                 {"  5  EQ_Eqn8  group 5",
                  "      SIG4 - DELAY(SIG3, DEADTIME / (0.016666666666666666 * TIMESCALER))  = (not evaluated)",
                  "      when EQ_If1 else"}},
        LineCase{kSensorText, {"  8  EQ_Eqn12  group 8", "      OUTPUT_ - SIG5  = -1.0", "      when EQ_If3 then"}},
        LineCase{kSensorText,
                 {"  8  EQ_Eqn13  group 8", "      OUTPUT_ - OPFAILED  = 0.0  (branch not taken)",
                  "      when EQ_If3 else"}},
        LineCase{kSensorText,
                 {"  EQ_If1  depth 1  equations 4..5", "      INTERVAL > 1e-05",
                  "      [op:9 var:INTERVAL real:1e-05]"}},
        LineCase{kSensorText,
                 {"  EQ_If3  depth 1  equations 8..8", "      FAILED < 0.5", "      [op:10 var:FAILED real:0.5]"}},
        LineCase{kSensorText,
                 {"  EQ_Eqn1  group 1  EQProc_PGAUSS", "      quorvel SU55IF_spgauss  call 90413952  mode 0  flag 0",
                  "      in 1  real  constant 0.0", "      out 1  real  NOISE", "      equations 0"}},
        LineCase{kSensorText,
                 {"  EQ_Eqn9  group 6  EQProc_PINT", "      quorvel SU55IF_spint  call 90418952  mode 0  flag 0",
                  "      in 1  real  INTERVALS", "      out 1  real  INTERVALSINT", "      equations 6"}},
        LineCase{kSensorText, {"  8  FAILED.UPPER := 1  (int, level 16777216)"}},
        LineCase{kSensorText, {"  27  SIG3.SPEC := 8  (spec, level 16777216)"}},
        LineCase{kSensorText,
                 {"  TAU  EQ_TIMEMIN  \"Sensor lag time constant\"  = 0.0 min  spec 4  bounds 0.0 to 1000000.0 min"}},
        LineCase{kSensorText,
                 {"Script \"Initialize\" (18 lines, 471 characters)",
                  "   1  ' Initialize controller parameters using steady state values", "   3",
                  "  12  If (Clipping = \"Yes\") Then", "  16        Output_.value = OPMax.value", "  18  End if"}},
        LineCase{kOnOff, {"  1  EQ_Eqn2  group 2", "      when EQ_If2 then"}},
        LineCase{kOnOff,
                 {"  1  EQ_Eqn3  group 2",
                  "      PVS - 100 * (PV - PVMIN) / (PVMAX - PVMIN)  = 49.0  (branch not taken)",
                  "      when EQ_If2 else"}},
        LineCase{kOnOff, {"  8  EQ_Eqn13  group 9", "      when EQ_If4 then, EQ_If5 else"}},
        LineCase{kOnOff,
                 {"  8  EQ_Eqn14  group 9", "      SP - PV  = 49.0  (branch not taken)",
                  "      when EQ_If4 else, EQ_If7 then",
                  "      [op:20 var:SP var:PV]"}},
        LineCase{kOnOff,
                 {"  9  EQ_Eqn24  group 10", "      when EQ_If15 then, EQ_If16 then, EQ_If17 else, EQ_If18 then"}},
        LineCase{kOnOff,
                 {"  9  EQ_Eqn27  group 10", "      OP - MIN(MAX(OPMIN, OPSS), OPMAX)  = -49.0  (branch not taken)",
                  "      when EQ_If15 else", "      [op:20 var:OP op:99 op:98 var:OPMIN var:OPSS var:OPMAX]"}},
        LineCase{kOnOff,
                 {"  10  EQ_Eqn28  group 11", "      OP - MAX(OPMIN, MIN(OPMAX, OPMAN))  = -49.0",
                  "      [op:20 var:OP op:98 var:OPMIN op:99 var:OPMAX var:OPMAN]"}},
        LineCase{kOnOff, {"  EQ_If2  depth 1  equations 1..1"}},
        LineCase{kOnOff,
                 {"  EQ_If4  depth 1  equations 8..8", "      [op:9 op:39 op:19 real:-1.0 var:SOLMODE var:TOL]"}},
        LineCase{kOnOff, {"  EQ_If7  depth 2  equations 8..8"}},
        LineCase{kOnOff, {"  EQ_If17  depth 3  equations 9..9"}},
        LineCase{kOnOff,
                 {"  EQ_If18  depth 4  equations 9..9",
                  "      [op:6 op:5 op:9 op:20 var:SPS var:PVSF int:0 op:8 text:Direct var:ACTION op:5 op:10 op:20 "
                  "var:SPS var:PVSF int:0 op:8 text:Reverse var:ACTION]"}},
        LineCase{kOnOff,
                 {"  EQ_Eqn1  group 1  EQProc_PSOLMODE", "      quorvel SU55IF_spsolmod  call 90239568  mode 0  flag 0",
                  "      out 1  real  SOLMODE", "      equations 0"}},
        LineCase{kOnOff, {"  PVSF  EQ_PERCENTU  = 50.0 %  spec 8  bounds -1000000000.0 to 1000000000.0 %"}},
        LineCase{kOnOff,
                 {"  PVFILTER  EQ_TIMEMIN  \"PV filter time constant\"  = 0.03333333333333333 min  spec 4  "
                  "bounds 0.001 to 1000000.0 min"}},
        LineCase{kOnOff, {"  10  SP.SPEC := 2  (spec, level 16777216)"}},
        LineCase{kOnOff, {"  11  SP := 50  (int, level 16777216)"}},
        LineCase{kOnOff,
                 {"Script \"Initialize\" (43 lines, 1287 characters)", "  30      ' Set the output range ",
                  "  42    MsgBox \"The range for PV or OP is unusually small.  Please check the values on the "
                  "Ranges tab.\"",
                  "  43  End If"}}),
    LineCaseName);

// The four-phase flash of the JSON cases: its own list with the option
// given and the two it read, the second list named "Polymer" and empty; shown
// alone, each reference to its holder is an error.
constexpr const char* kFlash4Text = "show PROPS_FLASH4 --components A,B --option POLYMER=A";

INSTANTIATE_TEST_SUITE_P(
    ComponentLists, TextLine,
    testing::Values(LineCase{kFlash4Text,
                             {"  PROPS_FLASH4  {\"A\", \"B\"}", "    option POLYMER  {\"A\"}", "    read POLYMER",
                              "    read SEGMENTS  not given"}},
                    LineCase{kFlash4Text, {"  POLYNRTL  {}  named \"Polymer\""}},
                    LineCase{kFlash4Text,
                             {"error: reference T has no enclosing container to reach T in: PROPS_FLASH4 takes T "
                              "from the model that holds it"}}),
    LineCaseName);

}  // namespace
