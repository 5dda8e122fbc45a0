// Each field of the command's JSON read where its value differs from the
// fields it could be taken for: a sub-model's equation, whose group counts
// from the first container's and whose local group from its own
// container's base; a call whose mode and flag differ; a condition over two
// equations; an assignment a container below the model makes. Every
// expected value follows from the model's statements and the numbering
// rules, as the comments beside each case say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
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

}  // namespace
