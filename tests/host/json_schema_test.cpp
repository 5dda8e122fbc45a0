// Every command's JSON holds to the schema document docs/report-schema.json.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/json.h"
#include "tests/support/json_schema.h"
#include "tests/support/paths.h"
#include "tests/support/quorvel.h"

namespace {

testjson::SchemaCheck& Schema() {
  static testjson::SchemaCheck check = [] {
    std::ifstream in(std::string(testsupport::kTestData) + "/../../docs/report-schema.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return testjson::SchemaCheck(testjson::ParseStrict(text.str()));
  }();
  return check;
}

struct SchemaCase {
  const char* arguments;
  const char* def;  // the schema's definition of the output
};

void PrintTo(const SchemaCase& c, std::ostream* os) { *os << "quorvel " << c.arguments; }

class CommandJson : public testing::TestWithParam<SchemaCase> {};

TEST_P(CommandJson, HoldsToTheSchema) {
  const testsupport::Output out = testsupport::Quorvel(GetParam().arguments);
  ASSERT_LE(out.status, 1) << out.text;
  EXPECT_EQ(Schema().Problems(testjson::ParseStrict(out.out), GetParam().def), std::vector<std::string>{});
}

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

// The check finds what departs from the schema.
TEST(CommandJsonSchema, NamesWhatDeparts) {
  nlohmann::json list = testjson::ParseStrict(
      R"({"schemaVersion": 1, "types": [{"name": "A", "kind": "Gadget", "identity": 3, "extra": true}]})");
  EXPECT_EQ(Schema().Problems(list, "list"),
            (std::vector<std::string>{"/schemaVersion: is 1, not 2", "/types/0: has \"extra\", which the schema does not name",
                                      "/types/0/identity: is 3, not of type \"string\"",
                                      "/types/0/kind: is \"Gadget\", not one of [\"Model\",\"Structure\",\"Port\"]"}));
  list = testjson::ParseStrict(R"({"schemaVersion": 2, "types": [{"name": "A", "kind": "Port"}]})");
  EXPECT_EQ(Schema().Problems(list, "list"), std::vector<std::string>{"/types/0: lacks \"identity\""});
}

}  // namespace
