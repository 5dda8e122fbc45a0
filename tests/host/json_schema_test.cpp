// Every command's JSON holds to the schema document docs/report-schema.json,
// checked from its root as a validator checks it; what no command writes
// does not.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/driver.h"
#include "tests/support/json.h"
#include "tests/support/json_schema.h"
#include "tests/support/paths.h"
#include "tests/support/quorvel.h"

namespace {

// Builds the schema check once, on the first call, and every test after that reuses it. The schema
// comes from the source tree rather than the build tree, so these tests read the same file the
// help names. The SchemaCheck constructor throws std::invalid_argument on a keyword it does not
// apply (see RefusesAKeywordItDoesNotApply), which would fail the first test to call this.
testjson::SchemaCheck& Schema() {
  static testjson::SchemaCheck check = [] {
    std::ifstream in(std::string(testsupport::kSourceTree) + "/docs/report-schema.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return testjson::SchemaCheck(testjson::ParseStrict(text.str()));
  }();
  return check;
}

// def is a definition name that the two-argument Problems takes. The first check in
// HoldsToTheSchema runs from the root, and this second one runs against the definition named here.
struct SchemaCase {
  const char* arguments;
  const char* def;  // the schema's definition of the output
};

void PrintTo(const SchemaCase& c, std::ostream* os) { *os << "quorvel " << c.arguments; }

class CommandJson : public testing::TestWithParam<SchemaCase> {};

// A status of 1 is allowed because the warning and error cases below still print a JSON report.
// The doc is checked twice: once from the root, which chooses the document by its own fields, and
// once against the expected definition. The second check catches a doc that the root has matched
// to the wrong definition.
TEST_P(CommandJson, HoldsToTheSchema) {
  const testsupport::Output out = testsupport::Quorvel(GetParam().arguments);
  ASSERT_LE(out.status, 1) << out.text;
  const nlohmann::json doc = testjson::ParseStrict(out.out);
  EXPECT_EQ(Schema().Problems(doc), std::vector<std::string>{});
  EXPECT_EQ(Schema().Problems(doc, GetParam().def), std::vector<std::string>{});
}

// Names are built from the index, as in Case0 and Case1, because the arguments hold spaces, quotes
// and '=' signs.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandJson,
    testing::Values(SchemaCase{"list --json", "list"}, SchemaCase{"types --json", "types"},
                    SchemaCase{"show WORKSTREAM --json", "show"},
                    // Procedure calls, evaluated equations, component lists.
                    SchemaCase{"show PROPS_LIQUID --components WATER,METHANOL --evaluate --json", "show"},
                    // A script, run-time conditions, branches.
                    SchemaCase{"show SIGNALSELECTOR --json", "show"},
                    SchemaCase{"show ONOFFCONTROL --connect-output OP --connect PV --json", "show"},
                    // Sets, structure elements, held values.
                    SchemaCase{"show LHHWRXNPARAM --set NADSTERM=2 --set \"ADSPARAM(2).ACTIVECOMPS=A,B\" --json", "show"},
                    // A warning, an error.
                    SchemaCase{"show VEXRXNBASEMODEL --components A --set IRXNCFG=NOSUCH --json", "show"},
                    SchemaCase{"show PROPS_FLASH2 --set T=20000 --json", "show"}),
    [](const testing::TestParamInfo<SchemaCase>& info) { return "Case" + std::to_string(info.index); });

// Every type the list gives: the exported types, then the port types.
std::vector<std::string> ListedTypes() {
  // Only exported types are taken from TypeNames, and the port types are added after them.
  std::vector<std::string> names;
  for (const host::ModelLibrary::TypeName& t : host::ModelLibrary::TypeNames())
    if (t.exported) names.push_back(t.name);
// Each QV_PORT(NAME) entry in ports.def expands to a push_back of its name as a string, so a port
// added there joins the list with no change here.
#define QV_PORT(NAME) names.push_back(#NAME);
#include "ports/ports.def"
  return names;
}

class EveryListedType : public testing::TestWithParam<std::string> {};

// Every listed type goes through the show command and is checked from the root only.
TEST_P(EveryListedType, ShownAsJsonHoldsToTheSchema) {
  const testsupport::Output out = testsupport::Quorvel("show " + GetParam() + " --json");
  ASSERT_LE(out.status, 1) << out.text;
  EXPECT_EQ(Schema().Problems(testjson::ParseStrict(out.out)), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Listed, EveryListedType, testing::ValuesIn(ListedTypes()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The list names every type the test shows.
TEST(CommandJsonSchema, TheTestShowsEveryListedType) {
  // Compares the names that list --json prints with ListedTypes after sorting both, so the order
  // can differ. A type missing from either side, or a duplicate, makes the vectors unequal.
  const testsupport::Output out = testsupport::Quorvel("list --json");
  ASSERT_EQ(out.status, 0) << out.text;
  std::vector<std::string> listed;
  const nlohmann::json list = testjson::ParseStrict(out.out);
  for (const nlohmann::json& t : list.at("types")) listed.push_back(t.at("name"));
  // Pins the size of the library, so a type that is added or dropped is noticed even when both
  // sides change together.
  EXPECT_EQ(listed.size(), 90u);
  std::vector<std::string> shown = ListedTypes();
  std::sort(listed.begin(), listed.end());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(listed, shown);
}

// The root picks the document by its own fields and names what departs from
// that one, as a command-line validator then does; what none of the three
// commands writes is refused.
TEST(CommandJsonSchema, RootNamesWhatDepartsFromTheDocumentItIs) {
  nlohmann::json show = testjson::ParseStrict(testsupport::Quorvel("show WORKSTREAM --json").out);
  // Dropping one required field from a real report gives a single problem, found at the pointer
  // path of the element.
  show.at("members").at(0).erase("unit");
  EXPECT_EQ(Schema().Problems(show), std::vector<std::string>{"/members/0: lacks \"unit\""});
  nlohmann::json types = testjson::ParseStrict(testsupport::Quorvel("types --json").out);
  types.at("types").at(1).erase("class");
  EXPECT_EQ(Schema().Problems(types), std::vector<std::string>{"/types/1: lacks \"class\""});

  // Each doc is paired with the exact problems the root reports, in order. The {"schemaVersion":
  // 3, "type": "A"} doc is taken as a show report because of its "type" field, so it lacks every
  // other field of a show report. The docs that have "types" are read as lists.
  const struct {
    const char* doc;
    std::vector<std::string> problems;
  } refused[] = {
      {R"({"x": 1})", {"/: lacks \"schemaVersion\"", "/: lacks \"types\"", "/: has \"x\", which the schema does not name"}},
      {"42", {"/: is 42, not of type \"object\""}},
      {"null", {"/: is null, not of type \"object\""}},
      {"[]", {"/: is [], not of type \"object\""}},
      {R"({"schemaVersion": 3, "types": []})", {"/types: has 0 items, fewer than 1"}},
      {R"({"schemaVersion": 2, "types": [{"name": "A", "kind": "Port", "identity": "Port A"}]})",
       {"/schemaVersion: is 2, not 3", "/types/0: lacks \"holder\""}},
      {R"({"schemaVersion": 3, "type": "A"})", {"/: lacks \"identity\"", "/: lacks \"members\"", "/: lacks \"assignments\"",
                                                "/: lacks \"equations\"", "/: lacks \"conditions\"", "/: lacks \"procedureCalls\"",
                                                "/: lacks \"containers\"", "/: lacks \"componentLists\"", "/: lacks \"script\"",
                                                "/: lacks \"counts\"", "/: lacks \"warnings\"", "/: lacks \"errors\""}},
  };
  for (const auto& r : refused) EXPECT_EQ(Schema().Problems(testjson::ParseStrict(r.doc)), r.problems) << r.doc;
}

// The check finds what departs from the schema.
TEST(CommandJsonSchema, NamesWhatDeparts) {
  nlohmann::json list = testjson::ParseStrict(
      R"({"schemaVersion": 2, "types": [{"name": "A", "kind": "Gadget", "identity": 3, "holder": [], "extra": true}]})");
  // One doc departs in four ways, and the check names each of them with a JSON pointer path and
  // the value it found.
  EXPECT_EQ(Schema().Problems(list, "list"),
            (std::vector<std::string>{"/schemaVersion: is 2, not 3", "/types/0: has \"extra\", which the schema does not name",
                                      "/types/0/identity: is 3, not of type \"string\"",
                                      "/types/0/kind: is \"Gadget\", not one of [\"Model\",\"Structure\",\"Port\"]"}));
  // Even a Port, which is held by nothing, must carry a holder field.
  list = testjson::ParseStrict(R"({"schemaVersion": 3, "types": [{"name": "A", "kind": "Port", "identity": "Port A"}]})");
  EXPECT_EQ(Schema().Problems(list, "list"), std::vector<std::string>{"/types/0: lacks \"holder\""});
}

// A schema keyword the check does not apply is refused, not passed over.
TEST(CommandJsonSchema, RefusesAKeywordItDoesNotApply) {
  EXPECT_THROW(testjson::SchemaCheck(testjson::ParseStrict(R"({"type": "object", "maxProperties": 1})")),
               std::invalid_argument);
  // An unapplied keyword inside $defs is refused as well, so a keyword the check does not apply is
  // caught at any depth it is shown here, not only at the top level.
  EXPECT_THROW(testjson::SchemaCheck(testjson::ParseStrict(R"({"$defs": {"a": {"pattern": "x"}}})")),
               std::invalid_argument);
}

}  // namespace
