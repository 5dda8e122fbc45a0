// The quorvel command as users run it: its JSON report of the work stream,
// its listing, and its answers to bad usage.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/json.h"
#include "tests/support/quorvel.h"

namespace {

using testsupport::Output;
using testsupport::Quorvel;

std::vector<std::string> Strings(const testjson::Value& list) {
  std::vector<std::string> out;
  for (const testjson::Value& v : list.items) out.push_back(v.text);
  return out;
}

TEST(QuorvelShow, WorkStreamAsJson) {
  Output out = Quorvel("show WORKSTREAM --json");
  ASSERT_EQ(out.status, 0) << out.text;
  testjson::Value report = testjson::Parse(out.out);
  EXPECT_EQ(report["schemaVersion"].number, 3);
  EXPECT_EQ(report["type"].text, "WORKSTREAM");
  EXPECT_EQ(report["identity"].text, "Model WORKSTREAM\tV7.3");
  // Values and bounds are numbers.
  EXPECT_EQ(report["members"][7]["value"].number, 3600);
  EXPECT_EQ(report["members"][7]["lower"].number, 0);
  EXPECT_EQ(report["members"][7]["upper"].number, 100000);

  const testjson::Value& members = report["members"];
  ASSERT_EQ(members.size(), 8u);
  struct Member {
    const char* path;
    const char* cls;
    const char* description;
    int direction;
    int hostPortType;  // -1: none
  };
  const Member expected[] = {
      {"IN_WS", "EQ_WORKPORT", "Input, (Optional)", 4, 2},
      {"IN_WS.W", "EQ_POWER", "Power", 0, -1},
      {"IN_WS.SPEED", "EQ_VEL_ANGULAR", "Driver speed", 0, -1},
      {"OUT_WS", "EQ_WORKPORT", "Output, (Optional)", 8, 2},
      {"OUT_WS.W", "EQ_POWER", "Power", 0, -1},
      {"OUT_WS.SPEED", "EQ_VEL_ANGULAR", "Driver speed", 0, -1},
      {"W", "EQ_POWER", "Power", 0, -1},
      {"SPEED", "EQ_VEL_ANGULAR", "Driver speed", 0, -1},
  };
  for (size_t k = 0; k < 8; ++k) {
    const testjson::Value& m = members[k];
    SCOPED_TRACE(expected[k].path);
    EXPECT_EQ(m["path"].text, expected[k].path);
    EXPECT_EQ(m["kind"].text, "member");
    EXPECT_EQ(m["class"].text, expected[k].cls);
    EXPECT_EQ(m["description"].text, expected[k].description);
    EXPECT_EQ(m["direction"].number, expected[k].direction);
    if (expected[k].hostPortType < 0)
      EXPECT_EQ(m["hostPortType"].kind, testjson::Value::Kind::Null);
    else
      EXPECT_EQ(m["hostPortType"].number, expected[k].hostPortType);
  }

  const testjson::Value& assignments = report["assignments"];
  ASSERT_EQ(assignments.size(), 3u);
  const char* targets[] = {"SPEED", "W", "SPEED"};
  const char* attributes[] = {"", "SPEC", "SPEC"};
  const char* kinds[] = {"int", "spec", "spec"};
  const char* values[] = {"3600", "4", "4"};
  for (size_t k = 0; k < 3; ++k) {
    const testjson::Value& a = assignments[k];
    EXPECT_EQ(a["number"].number, static_cast<double>(k + 1));
    EXPECT_EQ(a["container"].text, "");
    EXPECT_EQ(a["target"].text, targets[k]);
    EXPECT_EQ(a["attribute"].text, attributes[k]);
    EXPECT_EQ(a["kind"].text, kinds[k]);
    EXPECT_EQ(a["value"].text, values[k]);
    EXPECT_EQ(a["word"].number, 0);
    EXPECT_TRUE(a["applied"].boolean);
  }

  const testjson::Value& equations = report["equations"];
  ASSERT_EQ(equations.size(), 4u);
  const char* residuals[] = {"W - IN_WS.W", "OUT_WS.W - W", "SPEED - IN_WS.SPEED", "OUT_WS.SPEED - SPEED"};
  const std::vector<std::vector<std::string>> tokens = {
      {"op:20", "var:W", "var:IN_WS.W"},
      {"op:20", "var:OUT_WS.W", "var:W"},
      {"op:20", "var:SPEED", "var:IN_WS.SPEED"},
      {"op:20", "var:OUT_WS.SPEED", "var:SPEED"}};
  for (size_t k = 0; k < 4; ++k) {
    const testjson::Value& e = equations[k];
    EXPECT_EQ(e["index"].number, static_cast<double>(k));
    EXPECT_EQ(e["name"].text, "EQ_Eqn" + std::to_string(k + 1));
    EXPECT_EQ(e["container"].text, "");
    EXPECT_EQ(e["group"].number, static_cast<double>(k + 1));
    EXPECT_EQ(e["localGroup"].number, static_cast<double>(k + 1));
    EXPECT_EQ(e["residual"].text, residuals[k]);
    EXPECT_EQ(Strings(e["tokens"]), tokens[k]);
  }
  EXPECT_EQ(report["conditions"].size(), 0u);

  const testjson::Value& containers = report["containers"];
  ASSERT_EQ(containers.size(), 3u);
  EXPECT_EQ(containers[0]["path"].text, "");
  EXPECT_EQ(containers[0]["groupBase"].number, 0);
  EXPECT_EQ(containers[0]["localEqnCount"].number, 4);
  EXPECT_EQ(containers[0]["patternLength"].number, 8);
  EXPECT_EQ(containers[1]["path"].text, "IN_WS");
  EXPECT_EQ(containers[1]["localEqnCount"].number, 0);
  EXPECT_EQ(containers[2]["patternLength"].number, 0);
  EXPECT_EQ(report["counts"]["equations"].number, 4);
  EXPECT_EQ(report["counts"]["nonZeros"].number, 8);
  EXPECT_EQ(report["warnings"].size(), 0u);
  EXPECT_EQ(report["errors"].size(), 0u);
}

TEST(QuorvelShow, ConnectedInputChoosesTheOtherBranch) {
  Output out = Quorvel("show WORKSTREAM --connect IN_WS --json");
  ASSERT_EQ(out.status, 0) << out.text;
  testjson::Value report = testjson::Parse(out.out);
  const testjson::Value& a = report["assignments"];
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[1]["number"].number, 4);
  EXPECT_EQ(a[1]["value"].text, "1");
  EXPECT_EQ(a[2]["number"].number, 5);
}

TEST(QuorvelShow, TheUsersValueBeatsTheModelsStatement) {
  Output out = Quorvel("show WORKSTREAM --set SPEED=1500 --json");
  ASSERT_EQ(out.status, 0) << out.text;
  testjson::Value report = testjson::Parse(out.out);
  const testjson::Value& first = report["assignments"][0];
  EXPECT_EQ(first["target"].text, "SPEED");
  EXPECT_EQ(first["value"].text, "3600");
  EXPECT_FALSE(first["applied"].boolean);
}

// A number outside the bounds the rounds leave is an error that says the
// value stands: the report shows it, evaluates with it, and its JSON agrees.
TEST(QuorvelShow, ANumberOutsideTheBoundsLeftStandsAndIsSaidSo) {
  const std::string error =
      "W: the number 1e9 given to it lies outside its bounds -100000000.0 to 100000000.0 kW as the assignments "
      "left them; the value stands";
  const Output text = Quorvel("show WORKSTREAM --set W=1e9 --evaluate");
  EXPECT_EQ(text.status, 1) << text.text;
  EXPECT_NE(text.out.find("\n  W  EQ_POWER  \"Power\"  = 1000000000.0"), std::string::npos) << text.out;
  // The residuals that read W are evaluated with the value given.
  EXPECT_NE(text.out.find("W - IN_WS.W  = 999999990.0"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\nerror: " + error + "\n"), std::string::npos) << text.out;
  EXPECT_EQ(text.err, "quorvel: error: " + error + "\n");

  const Output json = Quorvel("show WORKSTREAM --set W=1e9 --json");
  EXPECT_EQ(json.status, 1) << json.text;
  const testjson::Value report = testjson::Parse(json.out);
  EXPECT_EQ(report["members"][6]["path"].text, "W");
  EXPECT_EQ(report["members"][6]["value"].number, 1e9);
  EXPECT_EQ(Strings(report["errors"]), std::vector<std::string>{error});
}

// A variable's or real parameter's unit is its type's, as the list of types
// gives it; other members have none.
TEST(QuorvelShow, EachNumberCarriesTheUnitOfItsType) {
  const Output text = Quorvel("show PROPS_FLASH2");
  ASSERT_EQ(text.status, 0) << text.text;
  EXPECT_NE(text.out.find("\n  T  EQ_TEMPERATURE  = 25.0 C  spec 1  bounds -253.15 to 9726.85 C\n"), std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("\n  EFFTYPE  EQ_EFFICTYPE  \"Efficiency type\"  = \"Vaporization\"\n"), std::string::npos)
      << text.out;

  const Output types = Quorvel("types --json");
  ASSERT_EQ(types.status, 0) << types.text;
  std::map<std::string, std::string> unitOf;
  const testjson::Value table = testjson::Parse(types.out);
  for (const testjson::Value& t : table["types"].items)
    if (t["unit"].kind == testjson::Value::Kind::String) unitOf[t["class"].text] = t["unit"].text;
  EXPECT_EQ(unitOf["EQ_TEMPERATURE"], "C");
  EXPECT_EQ(unitOf["EQ_CPMASSPARAM"], "kJ/kg/K");

  struct Unit {
    const char* arguments;
    const char* path;
    const char* cls;  // its type, whose unit it carries; null for none
  };
  for (const Unit& u : {Unit{"show PROPS_FLASH2 --json", "T", "EQ_TEMPERATURE"},
                        Unit{"show PROPS_FLASH2 --json", "P", "EQ_PRESSURE"},
                        Unit{"show PROPS_FLASH2 --json", "EFFTYPE", nullptr},
                        Unit{"show VEXRXNBASECFGMODEL --components A --json", "CPMC(\"A\")", "EQ_CPMASSPARAM"},
                        Unit{"show SIGNALSELECTOR --json", "NSIGNAL", nullptr}}) {
    SCOPED_TRACE(std::string(u.arguments) + ": " + u.path);
    const Output out = Quorvel(u.arguments);
    ASSERT_EQ(out.status, 0) << out.text;
    const testjson::Value report = testjson::Parse(out.out);
    const testjson::Value* member = nullptr;
    for (const testjson::Value& m : report["members"].items)
      if (m["path"].text == u.path) member = &m;
    ASSERT_NE(member, nullptr);
    if (u.cls == nullptr) {
      EXPECT_EQ((*member)["unit"].kind, testjson::Value::Kind::Null);
    } else {
      EXPECT_EQ((*member)["class"].text, u.cls);
      EXPECT_EQ((*member)["unit"].text, unitOf.at(u.cls));
    }
  }
}

TEST(QuorvelShow, HumanReportNamesTheEquations) {
  Output out = Quorvel("show workstream");
  ASSERT_EQ(out.status, 0) << out.text;
  EXPECT_NE(out.text.find("W - IN_WS.W"), std::string::npos) << out.text;
  EXPECT_NE(out.text.find("4 equations, 8 non-zeros"), std::string::npos) << out.text;
}

TEST(QuorvelShow, EvaluateGivesEachResidualAtTheCurrentValues) {
  // W and IN_WS.SPEED keep their defaults 10 and 5000.
  Output out = Quorvel("show WORKSTREAM --evaluate --set SPEED=3000 --set IN_WS.W=4 --json");
  ASSERT_EQ(out.status, 0) << out.text;
  const testjson::Value report = testjson::Parse(out.out);
  const testjson::Value& equations = report["equations"];
  ASSERT_EQ(equations.size(), 4u);
  const double values[] = {10.0 - 4.0, 10.0 - 10.0, 3000.0 - 5000.0, 5000.0 - 3000.0};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(equations[k]["value"].number, values[k]) << equations[k]["residual"].text;
    EXPECT_TRUE(equations[k]["active"].boolean);
  }

  Output human = Quorvel("show WORKSTREAM --evaluate --set IN_WS.W=4");
  ASSERT_EQ(human.status, 0) << human.text;
  EXPECT_NE(human.text.find("      W - IN_WS.W  = 6.0\n"), std::string::npos) << human.text;
  // Without the option nothing is evaluated.
  Output plain = Quorvel("show WORKSTREAM --json");
  EXPECT_EQ(plain.text.find("\"active\""), std::string::npos);
}

TEST(QuorvelShow, ComponentListsOfTheirOwnAreReported) {
  Output out = Quorvel("show WORKSTREAM --components A,B --option Polymer=PE,PP --components IN_WS=C --json");
  ASSERT_EQ(out.status, 0) << out.text;
  testjson::Value report = testjson::Parse(out.out);
  const testjson::Value& lists = report["componentLists"];
  // OUT_WS follows the model's list and is not shown on its own.
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0]["path"].text, "");
  EXPECT_EQ(Strings(lists[0]["components"]), std::vector<std::string>({"A", "B"}));
  ASSERT_EQ(lists[0]["options"].size(), 1u);
  EXPECT_EQ(lists[0]["options"][0]["name"].text, "Polymer");
  EXPECT_EQ(Strings(lists[0]["options"][0]["values"]), std::vector<std::string>({"PE", "PP"}));
  EXPECT_EQ(lists[0]["lookups"].size(), 0u);
  EXPECT_EQ(lists[1]["path"].text, "IN_WS");
  EXPECT_EQ(Strings(lists[1]["components"]), std::vector<std::string>({"C"}));
  EXPECT_EQ(lists[1]["options"].size(), 0u);

  Output human = Quorvel("show WORKSTREAM --components A,B --option Polymer=PE");
  ASSERT_EQ(human.status, 0) << human.text;
  EXPECT_NE(human.text.find("Component lists\n  WORKSTREAM  {\"A\", \"B\"}\n    option Polymer  {\"PE\"}\n"),
            std::string::npos)
      << human.text;
}

TEST(QuorvelShow, PortsAreCreatedFromTheListOfPortTypes) {
  Output out = Quorvel("show materialportrprev --components A,B --json");
  ASSERT_EQ(out.status, 0) << out.text;
  testjson::Value report = testjson::Parse(out.out);
  EXPECT_EQ(report["type"].text, "MATERIALPORTRPREV");
  EXPECT_EQ(report["identity"].text, "Port MATERIALPORTRPREV\tV7.3");
  // The port's own members, its array elements aside.
  std::vector<const testjson::Value*> members;
  for (const testjson::Value& m : report["members"].items)
    if (m["path"].text.find('(') == std::string::npos) members.push_back(&m);
  ASSERT_EQ(members.size(), 30u);
  EXPECT_EQ((*members[6])["path"].text, "T_MAX");
  EXPECT_EQ((*members[6])["kind"].text, "global");
  EXPECT_EQ((*members[29])["path"].text, "ZREV");

  // Z(c) and ZREV(c) start at 1/2 for two components.
  std::vector<std::string> halves;
  for (const testjson::Value& a : report["assignments"].items)
    if (a["value"].text == "0.5") halves.push_back(a["target"].text + "#" + std::to_string(int(a["number"].number)));
  EXPECT_EQ(halves, std::vector<std::string>({"Z(\"A\")#1", "Z(\"B\")#1", "ZREV(\"A\")#4", "ZREV(\"B\")#4"}));

  const testjson::Value& lists = report["componentLists"];
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0]["path"].text, "");
  EXPECT_EQ(Strings(lists[0]["components"]), std::vector<std::string>({"A", "B"}));
  EXPECT_EQ(lists[0]["options"].size(), 0u);
  EXPECT_EQ(lists[0]["lookups"].size(), 0u);
  EXPECT_EQ(report["counts"]["equations"].number, 0);
}

TEST(QuorvelList, AsJsonGivesEachTypeWithKindAndIdentity) {
  const Output out = Quorvel("list --json");
  ASSERT_EQ(out.status, 0) << out.text;
  const testjson::Value list = testjson::Parse(out.out);
  EXPECT_EQ(list["schemaVersion"].number, 3);
  const testjson::Value& types = list["types"];
  ASSERT_GT(types.size(), 15u);
  EXPECT_EQ(types[0]["name"].text, "ADSPARAM");
  EXPECT_EQ(types[0]["kind"].text, "Structure");
  EXPECT_EQ(types[0]["identity"].text, "Structure ADSPARAM\tV7.3");
  EXPECT_EQ(types[types.size() - 1]["name"].text, "MOLEFRACTIONPORT_SI");
  EXPECT_EQ(types[types.size() - 1]["kind"].text, "Port");
}

TEST(QuorvelList, ListsTheBuiltTypesWithKindAndIdentity) {
  Output out = Quorvel("list");
  ASSERT_EQ(out.status, 0) << out.text;
  const char* ports[] = {"WORKPORT",         "MAINPORT",          "MOLEFRACTIONPORT",  "MATERIALPORT",
                         "MATERIALPORTR",    "MATERIALPORTRP",    "MATERIALPORTREV",   "MATERIALPORTRREV",
                         "MATERIALPORTRPREV", "MATERIALPORT_EXT", "MATERIALPORTREV_EXT", "TVPORT",
                         "SOLIDPORT",        "HEATPORT",          "MOLEFRACTIONPORT_SI"};
  for (const char* port : ports)
    EXPECT_NE(out.text.find(std::string("\n") + port + "\tPort\tPort " + port + "\\tV7.3\n"), std::string::npos)
        << port << "\n" << out.text;
  for (const char* model : {"WORKSTREAM", "HEATSTREAM", "TALVOFEED", "TALVOPRODUCT"})
    EXPECT_NE(out.text.find(std::string("\n") + model + "\tModel\tModel " + model + "\\tV7.3\n"), std::string::npos)
        << model << "\n" << out.text;
  EXPECT_NE(out.text.find("VEXRXNATTRDEF\tStructure\tStructure VEXRXNATTRDEF\\tV7.3"), std::string::npos);
}

// Which stream carries what a command says first, and how that line starts; the other
// stream is empty unless the command failed after the drive (its report
// keeps the errors it also says on standard error).
struct StreamCase {
  const char* arguments;
  bool redirected;  // standard output sent to a file
  int status;
  bool onError;  // said on standard error rather than standard output
  const char* firstLine;  // its start
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << "quorvel " << c.arguments; }

class QuorvelStreams : public ::testing::TestWithParam<StreamCase> {};

TEST_P(QuorvelStreams, SayTheirFirstLineOnTheirStream) {
  const StreamCase& c = GetParam();
  // The report file is this process's own: the shards run side by side, and
  // on Windows a file another process writes cannot be opened to write.
  const std::string file = testing::TempDir() + "quorvel_streams_report_" + std::to_string(QV_TEST_PID()) + ".txt";
  const Output out = Quorvel(c.arguments, c.redirected ? "> \"" + file + "\"" : "");
  EXPECT_EQ(out.status, c.status) << out.text;
  const std::string& said = c.onError ? out.err : out.out;
  const std::string first = said.substr(0, said.find('\n'));
  EXPECT_EQ(first.substr(0, std::string(c.firstLine).size()), c.firstLine) << out.text;
  if (!c.onError) {
    EXPECT_EQ(out.err, "");
  }
  if (c.redirected) {
    EXPECT_EQ(out.out, "");
    std::remove(file.c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(
    HelpVersionAndErrors, QuorvelStreams,
    ::testing::Values(
        StreamCase{"--help", false, 0, false, "usage: quorvel list"},
        StreamCase{"-h", false, 0, false, "usage: quorvel list"},
        StreamCase{"help", false, 0, false, "usage: quorvel list"},
        StreamCase{"show --help", false, 0, false, "usage: quorvel show TYPE [--components"},
        StreamCase{"show WORKSTREAM --set W=5 --help", false, 0, false, "usage: quorvel show TYPE [--components"},
        StreamCase{"help show", false, 0, false, "usage: quorvel show TYPE [--components"},
        StreamCase{"types -h", false, 0, false, "usage: quorvel types [--json]"},
        StreamCase{"help types", false, 0, false, "usage: quorvel types [--json]"},
        StreamCase{"--version", false, 0, false, "Quorvel250_1 25.0.0.36"},
        StreamCase{"version", false, 0, false, "Quorvel250_1 25.0.0.36"},
        StreamCase{"-V", false, 0, false, "Quorvel250_1 25.0.0.36"},
        StreamCase{"show WORKSTREAM --time=5", false, 0, false, "WORKSTREAM  (Model WORKSTREAM\\tV7.3)"},
        StreamCase{"show WORKSTREAM --set=SPEED=7 --json", false, 0, false, "{"},
        // An option a list reads draws no warning.
        StreamCase{"show MATERIALSTREAM --components A,B --option TRUE-COMP=No", false, 0, false,
                   "MATERIALSTREAM  (Model MATERIALSTREAM\\tV7.3)"},
        StreamCase{"show WORKSTREAM --set=W=2e8", false, 1, true,
                   "quorvel: error: W: the number 2e8 given to it lies outside its bounds -100000000.0 to "
                   "100000000.0 kW as the assignments left them; the value stands"},
        StreamCase{"show WORKSTREAM --json=1", false, 2, true, "quorvel: error: --json takes no value, not '--json=1'"},
        StreamCase{"show WORKSTREAM --bogus=1", false, 2, true, "quorvel: error: unknown option '--bogus'"},
        StreamCase{"--versions", false, 2, true, "quorvel: error: unknown command '--versions'"},
        // With the report in a file, a failing drive still says why.
        StreamCase{"show PROPS_FLASH2 --set T=20000", true, 1, true,
                   "quorvel: error: T: the number 20000 given to it lies outside its bounds -253.15 to 9726.85 C "
                   "as the assignments left them"},
        StreamCase{"show VEXRXNBASEMODEL --components A --set IRXNCFG=NOSUCH", true, 0, true,
                   "quorvel: warning: IRXNCFG names the global structure NOSUCH, which the flowsheet does not hold; "
                   "an empty one stands in"}));

// A command line, where its standard output goes, and what the command answers.
struct CommandCase {
  const char* arguments;
  const char* redirect;
  int status;
  const char* says;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << "quorvel " << c.arguments << " " << c.redirect; }

class QuorvelCommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(QuorvelCommandLine, AnswersWithStatusAndMessage) {
  const CommandCase& c = GetParam();
  Output out = Quorvel(c.arguments, c.redirect);
  EXPECT_EQ(out.status, c.status) << out.text;
  EXPECT_NE(out.text.find(c.says), std::string::npos) << out.text;
}

INSTANTIATE_TEST_SUITE_P(
    Usage, QuorvelCommandLine,
    ::testing::Values(
        CommandCase{"", "", 2, "quorvel: error: no command given\nusage: quorvel list"}, CommandCase{"frobnicate", "", 2, "unknown command 'frobnicate'"},
        CommandCase{"show", "", 2, "show needs a type name"},
        CommandCase{"show \"\"", "", 2, "show needs a type name, not ''"},
        CommandCase{"show WORKSTREAM --bogus", "", 2, "unknown option '--bogus'"},
        CommandCase{"show WORKSTREAM WORKSTREAM", "", 2, "unexpected argument 'WORKSTREAM'"},
        CommandCase{"show WORKSTREAM --set W", "", 2, "--set takes PATH=VALUE, not 'W'"},
        CommandCase{"show WORKSTREAM --set", "", 2, "--set needs a value (PATH=VALUE)"},
        CommandCase{"show WORKSTREAM --components --json", "", 2,
                    "--components needs a value ([PATH=]A,B,...), not the option '--json'"},
        CommandCase{"show WORKSTREAM --components A,,B", "", 2, "--components 'A,,B': an empty name"},
        CommandCase{"show WORKSTREAM --components A,a", "", 2, "'a' repeats 'A'"},
        CommandCase{"show WORKSTREAM --components \" A\"", "", 2, "' A' has blanks around it"},
        // Quotes in pairs, so that the Windows command line sees the redirection.
        CommandCase{"show WORKSTREAM --components A\\\"B\\\"", "", 2, "holds a double quote"},
        CommandCase{"show WORKSTREAM --components =A", "", 2, "--components takes [PATH=]A,B"},
        CommandCase{"show WORKSTREAM --option =X", "", 2, "--option '=X': the option needs a name\n"},
        // One sentence for what is wrong with an option's name.
        CommandCase{"show WORKSTREAM --option \" OPT=1\"", "", 2,
                    "--option ' OPT=1': the option's name ' OPT' has blanks around it\n"},
        CommandCase{"show WORKSTREAM --option \"P: OPT=1\"", "", 2,
                    "--option 'P: OPT=1': the option's name ' OPT' has blanks around it\n"},
        CommandCase{"show WORKSTREAM --option O\\\"PT\\\"=1", "", 2,
                    "--option 'O\"PT\"=1': the option's name 'O\"PT\"' holds a double quote\n"},
        CommandCase{"show WORKSTREAM --option Polymer", "", 2, "--option takes [PATH:]NAME=V1,V2"},
        CommandCase{"show WORKSTREAM --option Polymer=X,x", "", 2, "'x' repeats 'X'"},
        CommandCase{"show WORKSTREAM --option --json", "", 2,
                    "--option needs a value ([PATH:]NAME=V1,V2,...), not the option '--json'"},
        CommandCase{"show WORKSTREAM --json --json", "", 2, "--json given twice"},
        CommandCase{"show SENSOR --time abc", "", 2,
                    "--time takes a number in model time units, written without a unit, not 'abc'"},
        CommandCase{"show SENSOR --time \"5 s\"", "", 2,
                    "--time takes a number in model time units, written without a unit, not '5 s'"},
        CommandCase{"show SENSOR --time 1e400", "", 2, "not '1e400': the number is out of range"},
        CommandCase{"show SENSOR --time 1 --time 2", "", 2, "--time given twice"},
        CommandCase{"show SENSOR --time", "", 2, "--time needs a value (T)"},
        CommandCase{"show SENSOR --connect-output", "", 2, "--connect-output needs a value (PATH)"},
        CommandCase{"show SENSOR --connect \"\"", "", 2, "--connect needs the path of a port or a variable, not ''"},
        CommandCase{"list x", "", 2, "unexpected argument 'x'"},
        CommandCase{"types --json --json", "", 2, "--json given twice"},
        CommandCase{"types --jsn", "", 2, "unknown option '--jsn'"},
        CommandCase{"types extra", "", 2, "unexpected argument 'extra'"},
        CommandCase{"show WORKSTRAEM", "", 2, "unknown type 'WORKSTRAEM'; near: WORKSTREAM"},
        CommandCase{"show WORKSTREAM --library \"\"", "", 2, "--library needs a path, not ''"},
        CommandCase{"list --library nosuch.so", "", 2,
                    "--library nosuch.so: the current folder holds no file nosuch.so, and a name without a folder is "
                    "not looked for elsewhere"},
        CommandCase{"list --library libc.so.6", "", 2, "--library libc.so.6: the current folder holds no file"},
        // The variable and parameter types are Quorvel250_1's alone.
        CommandCase{"types --library nosuch.so", "", 2,
                    "types takes no option '--library': the variable and parameter types are Quorvel250_1's own"},
        CommandCase{"help nosuch", "", 2, "unknown command 'nosuch'"},
        CommandCase{"help show extra", "", 2, "unexpected argument 'extra'"},
        // "--" ends the options: what follows is an operand, even --help.
        CommandCase{"show -- WORKSTREAM", "", 0, "4 equations, 8 non-zeros"},
        CommandCase{"show WORKSTREAM --set SPEED=7 -- --json", "", 2, "unexpected argument '--json'"},
        CommandCase{"show -- --help", "", 2, "unknown type '--help'"},
        CommandCase{"help -- types", "", 0, "usage: quorvel types [--json]\n"},
        CommandCase{"show WORKSTREAM --components --", "", 2,
                    "--components needs a value ([PATH=]A,B,...), not '--', which ends the options"}));

INSTANTIATE_TEST_SUITE_P(
    Values, QuorvelCommandLine,
    ::testing::Values(
        CommandCase{"show WORKSTREAM --set SPED=1", "", 2, "has no member 'SPED'; near: SPEED"},
        CommandCase{"show WORKSTREAM --set W=fast", "", 2, "cannot set W to 'fast': it takes a number"},
        CommandCase{"show WORKSTREAM --set W=nan", "", 2, "cannot set W to 'nan': it takes a number"},
        CommandCase{"show WORKSTREAM --set W=inf", "", 2, "cannot set W to 'inf': it takes a number"},
        CommandCase{"show WORKSTREAM --set W=0x10", "", 2, "cannot set W to '0x10': it takes a number"},
        CommandCase{"show WORKSTREAM --set \"W= 5\"", "", 2, "cannot set W to ' 5': it takes a number"},
        // A number is in its member's unit and names none.
        CommandCase{"show WORKSTREAM --set \"SPEED=25 C\"", "", 2,
                    "cannot set SPEED to '25 C': it takes a number in rpm, written without a unit\n"},
        CommandCase{"show PROPS_FLASH2 --set T=25C", "", 2,
                    "cannot set T to '25C': it takes a number in C, written without a unit\n"},
        CommandCase{"show VEXRXNBASECFGMODEL --components A,B --set \"CPMC(\\\"A\\\")=1 kJ/kg/K\"", "", 1,
                    "cannot set CPMC(\"A\") to '1 kJ/kg/K': it takes a number in kJ/kg/K, written without a unit\n"},
        CommandCase{"show ONOFFCONTROL --set PV=1m", "", 2, "cannot set PV to '1m': it takes a number\n"},
        // A replaceable member takes the name of an exported type derived
        // from its own, the element type of an array slot alike.
        CommandCase{"show VEXRXNRATECUSTOM --set IRXNMODEL=NOSUCH", "", 2,
                    "IRXNMODEL: \"NOSUCH\" names no exported type derived from Model VEXRXNBASEMODEL; it takes one of "
                    "VEXRXNBASEMODEL, VEXRXNMODEL, ignoring case, and an empty text plugs its default again\n"},
        CommandCase{"show VEXPLUGRXNRATECUSTOM --set IRXNMODEL=WORKSTREAM", "", 2,
                    "IRXNMODEL: \"WORKSTREAM\" names no exported element type derived from Model VEXRXNBASEMODEL; it "
                    "takes one of VEXRXNBASEMODEL, VEXRXNMODEL, ignoring case, and an empty text plugs its default "
                    "again\n"},
        CommandCase{"show VEXRXNCONTAINER --set IRXNCFGMODEL=VEXRXNMODEL", "", 2,
                    "IRXNCFGMODEL: \"VEXRXNMODEL\" names no exported element type derived from Model "
                    "VEXRXNBASECFGMODEL; it takes one of VEXRXNBASECFGMODEL, VEXRXNCFGMODEL, ignoring case"},
        // What is no replaceable member, variable or parameter takes no
        // value: it says what does.
        CommandCase{"show VEXRXNRATE --set IRXNMODEL=VEXRXNMODEL", "", 2,
                    "cannot set IRXNMODEL to 'VEXRXNMODEL': it is a sub-model (Model VEXRXNMODEL), not a replaceable "
                    "member, and takes no value; its members do (IRXNMODEL.NAME=VALUE)\n"},
        CommandCase{"show VEXPLUGRXNRATE --set \"IRXNMODEL(1)=VEXRXNMODEL\"", "", 1,
                    "cannot set IRXNMODEL(1) to 'VEXRXNMODEL': it is a sub-model (Model VEXRXNMODEL), not a replaceable "
                    "member, and takes no value; its members do (IRXNMODEL(1).NAME=VALUE)\n"},
        CommandCase{"show WORKSTREAM --set IN_WS=1", "", 2,
                    "cannot set IN_WS to '1': it is a port (Port WORKPORT) and takes no value; its members do "
                    "(IN_WS.NAME=VALUE)\n"},
        CommandCase{"show VEXRXNBASEMODEL --structure T1=VEXRXNCFG --set T1=R1", "", 2,
                    "cannot set T1 to 'R1': it is a structure (Structure VEXRXNCFG) and takes no value; its members do "
                    "(T1.NAME=VALUE)\n"},
        CommandCase{"show LOGICGATE --set INPUT_=1", "", 2,
                    "cannot set INPUT_ to '1': it is an array and takes no value; its elements do "
                    "(INPUT_(INDEX)=VALUE)\n"},
        // A structure reference names a structure of its own kind.
        CommandCase{"show VEXRXNBASEMODEL --structure T1=VEXRXNATTRDEF --set IRXNCFG=T1", "", 1,
                    "IRXNCFG: the global structure T1 is not of the kind it refers to: T1 is a Structure VEXRXNATTRDEF, "
                    "and IRXNCFG takes a Structure VEXRXNBASECFG or one derived from it\n"},
        CommandCase{"show WORKSTREAM --set W=2e8", "", 1,
                    "W: the number 2e8 given to it lies outside its bounds -100000000.0 to 100000000.0 kW as"},
        // A number is checked against the bounds the assignments leave,
        // not the type's.
        CommandCase{"show PROPS_FLASH2 --set T=6000", "", 0,
                    "T  EQ_TEMPERATURE  = 6000.0 C  spec 1  bounds -253.15 to 9726.85 C\n"},
        CommandCase{"show PROPS_FLASH2 --set T=20000", "", 1,
                    "error: T: the number 20000 given to it lies outside its bounds -253.15 to 9726.85 C as the "
                    "assignments left them; the value stands\n"},
        // A count below its lower bound leaves the model unevaluable: named
        // before the residual that fails.
        CommandCase{"show LOGICGATE --evaluate", "", 1,
                    "error: NINPUTS holds 0, below its lower bound 1, and the model's residuals cannot all be "
                    "evaluated\nerror: equation EQ_Eqn1 (equation 0) of LOGICGATE"},
        CommandCase{"show WORKSTREAM --set W=1e400", "", 2, "cannot set W to '1e400': the number is out of range"},
        CommandCase{"show WORKSTREAM --set W=-1e400", "", 2, "cannot set W to '-1e400': the number is out of range"},
        CommandCase{"show WORKSTREAM --set W=1e-400", "", 2, "cannot set W to '1e-400': the number is out of range"},
        // A subnormal number is a number like any other.
        CommandCase{"show WORKSTREAM --set W=1e-320", "", 0, "4 equations, 8 non-zeros"},
        CommandCase{"show WORKSTREAM --set W=+5", "", 0, "4 equations, 8 non-zeros"},
        // A variable is connected to another block's variable; a parameter
        // cannot be.
        CommandCase{"show WORKSTREAM --connect W", "", 0, "\"Power\"  = 10.0 kW  spec 4  bounds -100000000.0 to "
                                                          "100000000.0 kW  connected as input\n"},
        CommandCase{"show ONOFFCONTROL --connect TOL", "", 2, "cannot connect TOL: it is neither a port nor a variable"},
        // An element is connected when the drive makes it.
        CommandCase{"show SIGNALSELECTOR --connect \"INPUT_(2)\"", "", 0,
                    "INPUT_(2)  EQ_CONTROL_SIGNAL  [element]  = 0.0  spec 4  bounds -1000000000.0 to 1000000000.0  "
                    "connected as input\n"},
        CommandCase{"show ONOFFCONTROL --connect NOSUCH", "", 2, "unknown member 'NOSUCH': the model has no member"},
        CommandCase{"show WORKSTREAM --connect-output IN_WS", "", 2,
                    "cannot connect IN_WS as an output: it is not a variable"},
        CommandCase{"show ONOFFCONTROL --connect-output TOL", "", 2,
                    "cannot connect TOL as an output: it is not a variable"},
        CommandCase{"show SENSOR --time 2.5", "", 0, "in 1  real  constant 2.5\n"},
        CommandCase{"show SENSOR --time -0.5", "", 0, "in 1  real  constant -0.5\n"},
        // The held signal needs the history of the lag: not evaluated, no error.
        CommandCase{"show SENSOR --evaluate", "", 0,
                    "SIG4 - DELAY(SIG3, DEADTIME / (0.016666666666666666 * TIMESCALER))  = (not evaluated)\n"},
        CommandCase{"show WORKSTREAM --set IN_WS.X=1", "", 2, "IN_WS has no member 'X'"},
        CommandCase{"show WORKSTREAM --components NOPE=A", "", 2, "has no member 'NOPE'"},
        CommandCase{"show WORKSTREAM --components W=A", "", 2,
                    "cannot give components to W: it is neither a port, a sub-model nor a component list"},
        CommandCase{"show WORKSTREAM --option W:Polymer=A", "", 2, "cannot give options to W"},
        CommandCase{"show MAINPORT --components F=A", "", 2,
                    "cannot give components to F: it is neither a port, a sub-model nor a component list"},
        CommandCase{"show TVPORT --components NCSOLID=A", "", 2, "cannot give components to NCSOLID"},
        // The solid port reads its sets from its list's options.
        CommandCase{"show SOLIDPORT --components A,B,C --option causr1=X,C,A", "", 0,
                    "EQ_CAUSR1_SET1  EQ_STRINGSET  = {\"C\", \"A\"}"},
        CommandCase{"show SOLIDPORT --option SUBSTREAM-NAMES=CI1,NC1 --set SUBSTREAMNAME=XX", "", 1,
                    "SUBSTREAMNAME: the text \"XX\" given to it is not in its valid set {CI1, NC1}"},
        CommandCase{"show WORKSTREAM --library /no/such/models", "", 2, "--library /no/such/models: no such file\n"},
        // The heat stream and the SI boundary models.
        CommandCase{"show HEATSTREAM --connect IN_HS", "", 0, "2  Q.SPEC := 1"},
        CommandCase{"show TALVOFEED --components EXPORT=A,B,C --components FEED=C,A,D", "", 0,
                    "7 equations, 14 non-zeros"},
        CommandCase{"show TALVOPRODUCT --components PROD=C,A,D --components EXPORT=A,B,C", "", 0,
                    "PROD.Z(\"A\") - EXPORT.Z(\"A\")"},
        CommandCase{"show TALVOFEED --set EXPORT.EXPORTAS=Other", "", 2, "EXPORT.EXPORTAS: \"Other\" is not one of"},
        CommandCase{"show TALVOPRODUCT --set FLASHTYPE=Flash", "", 2, "FLASHTYPE: \"Flash\" is not one of"},
        CommandCase{"show TALVOFEED --components FEED.F=A", "", 2, "cannot give components to FEED.F"},
        // A count parameter is refused from the size at which its index set
        // would hold more than 100,000 elements: the set is left empty.
        CommandCase{"show SIGNALSELECTOR --set NSIGNAL=100001", "", 1,
                    "index set EQ_SIG_SET1 would hold 100001 elements, more than 100000; it is left empty"},
        CommandCase{"show LOGICGATE --set NINPUTS=100001", "", 1,
                    "index set EQ_INPUT__SET1 would hold 100001 elements, more than 100000; it is left empty"},
        CommandCase{"show VEXRXNCFG --set NRXN=100001", "", 1,
                    "index set EQ_RXNLIST_SET1 would hold 100001 elements, more than 100000; it is left empty"},
        // NPTS is bounded by its bounds, 1 to 32767, before the limit.
        CommandCase{"show TIMEDATA --set NPTS=100002", "", 1,
                    "NPTS: the number 100002 given to it lies outside its bounds 1 to 32767 as the assignments left them; "
                    "the value stands"},
        // --set and --connect apply in the order given: the later one wins.
        CommandCase{"show WORKSTREAM --set IN_WS.CONNECTED=false --connect IN_WS", "", 0, "4  W.SPEC := 1"},
        CommandCase{"show WORKSTREAM --connect IN_WS --set IN_WS.CONNECTED=false", "", 0, "2  W.SPEC := 4"}));

// The bounds a number is checked against, as the assignments leave them: a
// number equal to either bound is taken, the next double out refused with a
// message naming member and number.
struct BoundRow {
  const char* type;
  const char* member;
  double lower, upper;
};

// The shortest text that reads back as v.
std::string NumberText(double v) {
  char text[40];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, v);
    if (std::strtod(text, nullptr) == v) break;
  }
  return text;
}

std::vector<CommandCase> BoundCases() {
  const BoundRow rows[] = {
      {"WORKSTREAM", "W", -1e8, 1e8},
      {"WORKSTREAM", "SPEED", 0.0, 1e5},
      // The temperature limits' statements set these.
      {"PROPS_FLASH2", "T", -253.15, 9726.85},
      // 1 to NSIGNAL, 2 by default.
      {"SIGNALSELECTOR", "SELSIG", 1.0, 2.0},
  };
  // The texts the cases point to.
  static std::deque<std::string> texts;
  auto kept = [](std::string text) { return texts.emplace_back(std::move(text)).c_str(); };
  std::vector<CommandCase> cases;
  for (const BoundRow& r : rows) {
    const std::string show = std::string("show ") + r.type + " --set " + r.member + "=";
    for (const double v : {r.lower, r.upper}) cases.push_back({kept(show + NumberText(v)), "", 0, "Counts: "});
    for (const double v : {std::nextafter(r.lower, -HUGE_VAL), std::nextafter(r.upper, HUGE_VAL)}) {
      const std::string number = NumberText(v);
      cases.push_back({kept(show + number), "", 1,
                       kept(std::string(r.member) + ": the number " + number + " given to it lies outside its bounds")});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Bounds, QuorvelCommandLine, ::testing::ValuesIn(BoundCases()));

// An option given alone to a port or sub-model sets that option only: the
// list keeps its holder's names and other options. Polymer is read by none
// of these, so the equations are those of the run without it: 93 for the
// stream over three components, four of them per component reading IN_F.Z
// (the flash's, the outlet's, ZN's and FCR's ties); 145 with the sensor and
// its flash, seven per component through SSENSOR(1)'s list (the sensor's
// ZPROPS tie, the flash's Z, X and Y ties, its two-phase call's Y and X and
// its K-value call's K). An option that no list read is a warning naming it.
INSTANTIATE_TEST_SUITE_P(
    Options, QuorvelCommandLine,
    ::testing::Values(
        CommandCase{"show MATERIALSTREAM --components A,B,C --option IN_F:Polymer=A", "", 0,
                    "Counts: 93 equations"},
        CommandCase{"show MATERIALSTREAM --components A,B,C --set SENSORACTIVE=Yes --set \"SSENSOR(1).CALCPHASEPROPS=Yes\" "
                    "--option \"SSENSOR(1):Polymer=A\"",
                    "", 0, "Counts: 145 equations"},
        CommandCase{"show WORKSTREAM --components A,B --option Polymer=PE --option Segments=S1 --option IN_WS:Polymer=PP",
                    "", 0,
                    "  IN_WS  {\"A\", \"B\"}\n    option Polymer  {\"PP\"}\n    option Segments  {\"S1\"}\n"},
        CommandCase{"show MATERIALSTREAM --components A,B --option NOSUCH=1", "", 0,
                    "warning: option NOSUCH given to MATERIALSTREAM: no list of the model read it\n"},
        CommandCase{"show MATERIALSTREAM --components A,B,C --option IN_F:Polymer=A", "", 0,
                    "warning: option Polymer given to IN_F: no list of the model read it\n"}));

// What a held input's element lacks is named for that path, with why: an
// element never made (below one made and dropped again), and an element of
// an array that holds no sub-models.
INSTANTIATE_TEST_SUITE_P(
    MissingElements, QuorvelCommandLine,
    ::testing::Values(
        CommandCase{"show MATERIALSTREAM --components A,B --set \"SSENSOR(1).VF=0.5\" "
                    "--set \"SSENSOR(1).PFLASH2(1).T=300\"",
                    "", 1,
                    "cannot set SSENSOR(1).PFLASH2(1).T: the drive made no element SSENSOR(1).PFLASH2(1)\n"},
        CommandCase{"show MATERIALSTREAM --components A,B --set \"SSENSOR(1).VF=0.5\" "
                    "--set \"SSENSOR(1).PFLASH2(1).T=300\"",
                    "", 1, "cannot set SSENSOR(1).VF: no element SSENSOR(1) is left once the rounds have settled\n"},
        CommandCase{"show PROPS_EFLASH --components \"W(1)=A\"", "", 1,
                    "cannot give components to W(1): W is an array of variables, not of sub-models\n"}));

// A flowsheet structure named on the command line: driven with the model and
// reached by --set; each bad request a usage error naming the argument.
INSTANTIATE_TEST_SUITE_P(
    Structures, QuorvelCommandLine,
    ::testing::Values(
        CommandCase{"show VEXRXNBASEMODEL --structure RS=VEXRXNBASECFG --set IRXNCFG=RS --set RS.RXNSET=R1", "", 0,
                    "  IRXNCFG  EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNBASECFG>  [structure]  = \"RS\"  reaches RS\n"},
        CommandCase{"show VEXRXNBASEMODEL --structure rs=vexrxnbasecfg --set IRXNCFG=RS", "", 0,
                    "\n  rs  group base 0, equations 0, pattern 0\n"},
        CommandCase{"show VEXRXNBASEMODEL --structure RS=NOSUCH", "", 2,
                    "--structure RS=NOSUCH: unknown structure type 'NOSUCH'"},
        CommandCase{"show VEXRXNBASEMODEL --structure RS=VEXRXNBASEMODEL", "", 2,
                    "--structure RS=VEXRXNBASEMODEL: VEXRXNBASEMODEL is a model type, not a structure type"},
        CommandCase{"show VEXRXNBASEMODEL --structure RS=MAINPORT", "", 2,
                    "--structure RS=MAINPORT: unknown structure type 'MAINPORT'"},
        CommandCase{"show VEXRXNBASEMODEL --structure =VEXRXNCFG", "", 2,
                    "--structure takes NAME=STYPE, not '=VEXRXNCFG'"},
        CommandCase{"show VEXRXNBASEMODEL --structure RS", "", 2, "--structure takes NAME=STYPE, not 'RS'"},
        CommandCase{"show VEXRXNBASEMODEL --structure RS=", "", 2, "--structure takes NAME=STYPE, not 'RS='"},
        // A name may join words with dots, as the names models give their
        // structures do; a path reaches the longest such name.
        CommandCase{"show VEXRXNBASEMODEL --structure Chemistry.C1=VEXRXNBASECFG --set IRXNCFG=Chemistry.C1 "
                    "--set Chemistry.C1.RXNSET=R1",
                    "", 0, "  IRXNCFG  EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNBASECFG>  [structure]  = \"Chemistry.C1\"  reaches Chemistry.C1\n"},
        CommandCase{"show VEXRXNBASEMODEL --structure Chemistry.C1=VEXRXNBASECFG --set Chemistry.C1.NOSUCH=1", "", 2,
                    "unknown member 'Chemistry.C1.NOSUCH': Chemistry.C1 has no member 'NOSUCH'"},
        CommandCase{"show VEXRXNBASEMODEL --structure R..S=VEXRXNCFG", "", 2,
                    "--structure 'R..S=VEXRXNCFG': 'R..S' is not a name"},
        CommandCase{"show VEXRXNBASEMODEL --structure .RS=VEXRXNCFG", "", 2,
                    "--structure '.RS=VEXRXNCFG': '.RS' is not a name"},
        CommandCase{"show VEXRXNBASEMODEL --structure RS.=VEXRXNCFG", "", 2,
                    "--structure 'RS.=VEXRXNCFG': 'RS.' is not a name"},
        CommandCase{"show VEXRXNBASEMODEL --structure \"R(1)=VEXRXNCFG\"", "", 2,
                    "--structure 'R(1)=VEXRXNCFG': 'R(1)' is not a name"},
        CommandCase{"show VEXRXNBASEMODEL --structure t.X=VEXRXNCFG", "", 2,
                    "--structure t.X=VEXRXNCFG: VEXRXNBASEMODEL has a member t"},
        CommandCase{"show VEXRXNBASEMODEL --structure RS=VEXRXNCFG --structure rs=VEXRXNBASECFG", "", 2,
                    "--structure 'rs=VEXRXNBASECFG': the name rs is given twice"},
        CommandCase{"show VEXRXNBASEMODEL --structure t=VEXRXNCFG", "", 2,
                    "--structure t=VEXRXNCFG: VEXRXNBASEMODEL has a member t"},
        CommandCase{"list --structure RS=VEXRXNCFG", "", 2, "list takes no option '--structure'"},
        CommandCase{"show VEXRXNBASEMODEL --structure RS=VEXRXNCFG --set RS.NOSUCH=1", "", 2,
                    "unknown member 'RS.NOSUCH': RS has no member 'NOSUCH'"},
        // What is given through a structure reference goes to the structure
        // it reaches once the rounds have settled (CHEM reaches C1 only once
        // the flash's statements have run), a plain member as an element;
        // of two values for one member the later given wins.
        CommandCase{"show PROPS_EFLASH --components A,B --structure C1=CHEMISTRY --set CHEMISTRYNAME=C1 "
                    "--set C1.NRXN=2 --set CHEM.NRXN=1",
                    "", 0, "  C1.NRXN  EQ_INTEGERSET  \"Total number of reactions\"  = {1}\n"},
        CommandCase{"show PROPS_EFLASH --components A,B --structure C1=CHEMISTRY --set CHEMISTRYNAME=C1 "
                    "--set CHEM.NRXN=1 --set C1.NRXN=2",
                    "", 0, "  C1.NRXN  EQ_INTEGERSET  \"Total number of reactions\"  = {2}\n"},
        CommandCase{"show PROPS_EFLASH --components A,B --structure C1=CHEMISTRY --set CHEMISTRYNAME=C1 "
                    "--set \"CHEM.CTYPE(\\\"A\\\")=Ion\"",
                    "", 0, "  C1.CTYPE(\"A\")  EQ_CTYPETYPE  [element]  = \"Ion\"\n"},
        // A value for an element the structure makes later is held until
        // then, and beats the structure's own statement.
        CommandCase{"show VEXRXNBASEMODEL --structure RS=VEXRXNBASECFG --set \"RS.RXNACT(a1)=2\" --set RS.RXNACTDEF=a1",
                    "", 0, "  11  RS.RXNACT(\"a1\") := 1  (int, level 16777216, in RS)  not applied\n"}));

#if !defined(_WIN32)
// Output that cannot be written fails the command, whatever it found.
INSTANTIATE_TEST_SUITE_P(
    FailedWrites, QuorvelCommandLine,
    ::testing::Values(
        // The message keeps the cause, whichever write met it first.
        CommandCase{"show WORKSTREAM --json", ">/dev/full", 1, "cannot write standard output: No space left on device"},
        CommandCase{"show WORKSTREAM", ">/dev/full", 1, "cannot write standard output: No space left on device"},
        CommandCase{"list", ">/dev/full", 1, "cannot write standard output: No space left on device"},
        CommandCase{"types --json", ">/dev/full", 1, "cannot write standard output: No space left on device"},
        CommandCase{"types", ">/dev/full", 1, "cannot write standard output: No space left on device"},
        CommandCase{"show WORKSTREAM", ">&-", 1, "cannot write standard output: Bad file descriptor"},
        CommandCase{"list", ">&-", 1, "cannot write standard output: Bad file descriptor"},
        CommandCase{"types", ">&-", 1, "cannot write standard output: Bad file descriptor"}));

// What the user typed is shown escaped (a tab and a stray byte, through the
// shell).
INSTANTIATE_TEST_SUITE_P(
    Escaped, QuorvelCommandLine,
    ::testing::Values(CommandCase{"show \"WORK\tSTREAM\"", "", 2, "unknown type 'WORK\\tSTREAM'"},
                      CommandCase{"show \"\xFF\"", "", 2, "the type name '\\xFF' is not valid UTF-8 at byte 1"},
                      CommandCase{"show WORKSTREAM --set \"W=\x01\"", "", 2, "cannot set W to '\\x01'"}));
#endif

// A value held for an element the drive makes later, whose setting makes
// further elements (the set re-dimensions arrays): each rate law with the
// reaction's active components given before the set names any reaction.
INSTANTIATE_TEST_SUITE_P(
    HeldValueMakingElements, QuorvelCommandLine,
    ::testing::Values(
        CommandCase{"show LHHWRXNRATE --set \"IRXNCFG.RXNPARAM(\\\"\\\").ACTIVECOMPS=A\"", "", 1,
                    "  IRXNCFG.RXNPARAM(\"\").ACTIVECOMPS  EQ_STRINGSET  \"Components that contribute to the driving "
                    "force\"  = {\"A\"}\n"},
        CommandCase{"show GLHHWRXNRATE --set \"IRXNCFG.RXNPARAM(\\\"\\\").ACTIVECOMPS=A\"", "", 1,
                    "  IRXNCFG.RXNPARAM(\"\").ACTIVECOMPS  EQ_STRINGSET  \"Components that contribute to the driving "
                    "force\"  = {\"A\"}\n"},
        CommandCase{"show POWERLAWRXNRATE --set \"IRXNCFG.RXNPARAM(\\\"\\\").ACTIVECOMPS=A\"", "", 1,
                    "  IRXNCFG.RXNPARAM(\"\").ACTIVECOMPS  EQ_STRINGSET  \"Components that contribute to the driving "
                    "force\"  = {\"A\"}\n"}));

// Every count parameter one past its limit: refused at once, the set it
// fills left empty (a count with bounds of its own below the limit is
// refused by them before it sizes anything).
INSTANTIATE_TEST_SUITE_P(
    CountLimits, QuorvelCommandLine,
    ::testing::Values(
        // A structure shown alone is named as one.
        CommandCase{"show LHHWRXNPARAM --components A,B --set NADSTERM=100001", "", 1,
                    "EQ_LHHWRXNPARAM (the structure): set ADSTERMSET would hold 100001 elements, more than 100000; "
                    "it is left empty"},
        CommandCase{"show GLHHWCLSPARAM --set NADSTERM=100001", "", 1,
                    "EQ_GLHHWCLSPARAM (the structure): set ADSTERMSET would hold 100001 elements, more than 100000; "
                    "it is left empty"},
        CommandCase{"show VEXCLSPARAMUNION --set RXNCLASS=GLHHW --set NSUBCLS=100001", "", 1,
                    "index set EQ_GLHHW_SET1 would hold 100001 elements, more than 100000; it is left empty"},
        CommandCase{"show VEXRXNCFG --set NCLS=100001", "", 1,
                    "index set EQ_ACTIVECLS_SET1 would hold 100001 elements, more than 100000; it is left empty"},
        CommandCase{"show VEXRXNCFG --set NCONCTYPE=100001", "", 1,
                    "index set EQ_ACTIVECONCTYPE_SET1 would hold 100001 elements, more than 100000; it is left empty"},
        CommandCase{"show VEXPLUGRXNRATE --set NPOINTS=100001", "", 1,
                    "would hold 100001 elements, more than 100000; it is left empty"},
        CommandCase{"show VEXPLUGRXNRATECUSTOM --set NPOINTS=100001", "", 1,
                    "would hold 100001 elements, more than 100000; it is left empty"},
        CommandCase{"show VEXRXNCONTAINER --set IMAXCFGS=100001", "", 1,
                    "index set EQ_IRXNCFGMODEL_SET1 would hold 100001 elements, more than 100000; it is left empty"},
        CommandCase{"show TIMEDATA --set NPTS=32768", "", 1,
                    "NPTS: the number 32768 given to it lies outside its bounds 1 to 32767 as the assignments left them; "
                    "the value stands"},
        // Refused before it sizes the points: the point sets stay empty.
        CommandCase{"show TIMEDATA --set NPTS=40000", "", 1, "  TIMESET  EQ_INTEGERSET  = {}\n"},
        CommandCase{"show TIMEDATA --set NPTS=40000", "", 1, "  TIMESET2  EQ_INTEGERSET  = {}\n"}));

// A structure's name given to a reference is checked as a component's name
// is (one given with --structure too: below, and in sessions_test.cpp).
INSTANTIATE_TEST_SUITE_P(
    StructureNames, QuorvelCommandLine,
    ::testing::Values(CommandCase{"show VEXRXNBASEMODEL --set \"IRXNCFG=T \"", "", 2,
                                  "cannot set IRXNCFG to 'T ': 'T ' has blanks around it"}));

#if !defined(_WIN32)
// Control characters through the shell (cmd.exe under wine does not pass
// them as they are): refused in names, and shown escaped in messages, C1
// controls and the line separators as C0 controls are.
INSTANTIATE_TEST_SUITE_P(
    ControlCharacters, QuorvelCommandLine,
    ::testing::Values(
        CommandCase{"show VEXRXNBASEMODEL --structure \"T\n=VEXRXNCFG\"", "", 2,
                    "--structure 'T\\n=VEXRXNCFG': 'T\\n' has blanks around it"},
        CommandCase{"show VEXRXNBASEMODEL --structure \"T\x1b[31mX=VEXRXNCFG\"", "", 2,
                    "'T\\x1B[31mX' holds a control character"},
        CommandCase{"show VEXRXNBASEMODEL --structure \"\xC2\xA0T=VEXRXNCFG\"", "", 2,
                    "has blanks around it"},
        CommandCase{"show VEXRXNBASEMODEL --structure \"T\xC2\x9B" "1X=VEXRXNCFG\"", "", 2,
                    "'T\\u009B1X' holds a control character"},
        CommandCase{"show VEXRXNBASEMODEL --set \"IRXNCFG=T\x1b[31mX\"", "", 2,
                    "cannot set IRXNCFG to 'T\\x1B[31mX': 'T\\x1B[31mX' holds a control character"},
        CommandCase{"show WORKSTREAM --set \"W=\xC2\x85\"", "", 2, "cannot set W to '\\u0085'"},
        CommandCase{"show WORKSTREAM --set \"W=\xC2\x9B" "31m\"", "", 2, "cannot set W to '\\u009B31m'"},
        CommandCase{"show WORKSTREAM --set \"W=a\xE2\x80\xA8" "b\xE2\x80\xA9" "c\"", "", 2,
                    "cannot set W to 'a\\u2028b\\u2029c'"}));

// Every text of the command line but a library's path is checked to be
// UTF-8 where it enters, element indices inside paths included: one that is
// not is a usage error naming it and its first byte that is not. Two names
// that differ only in such a byte would be shown alike, and written alike in
// the JSON. Format characters that reorder or hide what a terminal shows
// after them are taken, and shown escaped.
INSTANTIATE_TEST_SUITE_P(
    NotUtf8AndFormatCharacters, QuorvelCommandLine,
    ::testing::Values(
        CommandCase{"show PROPS_LIQUID --components \"A\xFF" "B,A\xFE" "B\" --json", "", 2,
                    "quorvel: error: --components 'A\\xFFB,A\\xFEB' is not valid UTF-8 at byte 2\n"},
        CommandCase{"show PROPS_LIQUID --components \"A,B\xE2\x80\"", "", 2,
                    "--components 'A,B\\xE2\\x80' is not valid UTF-8 at byte 4\n"},
        CommandCase{"show MATERIALSTREAM --components \"IN\xFF=A\"", "", 2,
                    "--components 'IN\\xFF=A' is not valid UTF-8 at byte 3\n"},
        CommandCase{"show MATERIALSTREAM --components A,B --option \"Polymer=A\xC0\xAF\"", "", 2,
                    "--option 'Polymer=A\\xC0\\xAF' is not valid UTF-8 at byte 10\n"},
        CommandCase{"show MATERIALSTREAM --option \"\xFFOPT=1\"", "", 2,
                    "--option '\\xFFOPT=1' is not valid UTF-8 at byte 1\n"},
        CommandCase{"show MATERIALSTREAM --option \"P\xFF:OPT=1\"", "", 2,
                    "--option 'P\\xFF:OPT=1' is not valid UTF-8 at byte 2\n"},
        CommandCase{"show VEXRXNBASEMODEL --structure \"S\xC3=VEXRXNCFG\"", "", 2,
                    "--structure 'S\\xC3=VEXRXNCFG' is not valid UTF-8 at byte 2\n"},
        CommandCase{"show VEXRXNBASEMODEL --structure \"S=VEXRXNCFG\xC3\"", "", 2,
                    "--structure 'S=VEXRXNCFG\\xC3' is not valid UTF-8 at byte 12\n"},
        CommandCase{"show VEXRXNBASEMODEL --set \"IRXNCFG=T\xFF\"", "", 2,
                    "--set 'IRXNCFG=T\\xFF' is not valid UTF-8 at byte 10\n"},
        CommandCase{"show PROPS_LIQUID --set \"PROPMODE=\xED\xA0\x80\"", "", 2,
                    "--set 'PROPMODE=\\xED\\xA0\\x80' is not valid UTF-8 at byte 10\n"},
        // An element index inside a path, and the form --set=VALUE.
        CommandCase{"show PROPS_LIQUID --components A --set \"X(\\\"A\xFF" "B\\\")=1\"", "", 2,
                    "--set 'X(\"A\\xFFB\")=1' is not valid UTF-8 at byte 5\n"},
        CommandCase{"show WORKSTREAM \"--set=W\xFF=1\"", "", 2, "--set 'W\\xFF=1' is not valid UTF-8 at byte 2\n"},
        CommandCase{"show WORKSTREAM --connect \"IN_WS\xFF\"", "", 2,
                    "--connect 'IN_WS\\xFF' is not valid UTF-8 at byte 6\n"},
        CommandCase{"show SENSOR --connect-output \"Y\xFF\"", "", 2,
                    "--connect-output 'Y\\xFF' is not valid UTF-8 at byte 2\n"},
        CommandCase{"show WORKSTREAM --match \"W\xFF\"", "", 2, "--match 'W\\xFF' is not valid UTF-8 at byte 2\n"},
        CommandCase{"show WORKSTREAM --time \"1\xFF\"", "", 2, "--time '1\\xFF' is not valid UTF-8 at byte 2\n"},
        CommandCase{"show \"WORKSTREAM\xFF\"", "", 2, "the type name 'WORKSTREAM\\xFF' is not valid UTF-8 at byte 11\n"},
        CommandCase{"help \"show\xFF\"", "", 2, "the command 'show\\xFF' is not valid UTF-8 at byte 5\n"},
        CommandCase{"\"show\xFF\" WORKSTREAM", "", 2, "the command 'show\\xFF' is not valid UTF-8 at byte 5\n"},
        CommandCase{"show WORKSTREAM \"--set\xFF\" W=1", "", 2, "the option '--set\\xFF' is not valid UTF-8 at byte 6\n"},
        CommandCase{"list \"\xFF\"", "", 2, "the argument '\\xFF' is not valid UTF-8 at byte 1\n"},
        CommandCase{"show PROPS_LIQUID --components \"A\xE2\x80\xAE" "B,C\"", "", 0,
                    "\n  X(\"A\\u202EB\")  EQ_MOLEFRACTION  [element]  = 0.5 kmol/kmol"},
        CommandCase{"show PROPS_LIQUID --components \"A\xE2\x80\xAE" "B,a\xE2\x80\xAE" "b\"", "", 2,
                    "'a\\u202Eb' repeats 'A\\u202EB'\n"},
        CommandCase{"show PROPS_LIQUID --components \"A\xEF\xBB\xBF,A\"", "", 0,
                    "\n  X(\"A\\uFEFF\")  EQ_MOLEFRACTION"}));

// A library's path alone may hold bytes that are not UTF-8, as a file's name
// may: the library is loaded, and its path shown escaped.
TEST(QuorvelLibrary, PathMayHoldBytesThatAreNotUtf8) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) /
                                       ("quorvel_" + std::to_string(QV_TEST_PID()) + "_not_utf8_\xFF");
  std::filesystem::create_directories(folder);
  const std::string library = (folder / "libnull_factory.so").string();
  std::filesystem::copy_file(testsupport::kNullFactoryLibrary, library,
                             std::filesystem::copy_options::overwrite_existing);
  const Output out = Quorvel("show NOTHING --library \"" + library + "\"");
  std::filesystem::remove_all(folder);
  EXPECT_EQ(out.status, 1) << out.text;
  const std::string shown = library.substr(0, library.find('\xFF')) + "\\xFF/libnull_factory.so";
  EXPECT_EQ(out.err, "quorvel: error: the factory of NOTHING in " + shown + " returned nothing\n");
}
#endif

// A fault that many elements repeat is listed once: each of the ten
// reactions assigns the same refused class twice.
TEST(QuorvelShow, AFaultIsListedOnceHoweverManyElementsRepeatIt) {
  const Output out = Quorvel("show VEXRXNCFG --components A,B --set NRXN=10");
  EXPECT_EQ(out.status, 1) << out.text;
  const std::string fault = "RXNPARAM(\"\").RXNCLASS: \"\" is not one of";
  size_t listed = 0;
  for (size_t at = out.out.find(fault); at != std::string::npos; at = out.out.find(fault, at + 1)) ++listed;
  EXPECT_EQ(listed, 1u) << out.out;
  size_t said = 0;
  for (size_t at = out.err.find(fault); at != std::string::npos; at = out.err.find(fault, at + 1)) ++said;
  EXPECT_EQ(said, 1u) << out.err;
}

// A warning repeated over the elements of one array, or over the elements
// of one array of sub-models, is listed once, naming the first elements and
// counting the rest: in the report, its JSON and on standard error alike.
TEST(QuorvelShow, AWarningIsListedOnceHoweverManyElementsRepeatIt) {
  struct Case {
    const char* arguments;
    std::vector<std::string> warnings;
    bool json = true;  // the JSON's list checked too
  };
  const Case cases[] = {
      {"show POLYMERSTREAM --components A,B",
       {"POLYMERSTREAM: array POLSCALES has 41 elements outside its index sets: (\"ZMOM\"), (\"SFLOW\"), "
        "(\"SMOM\"), (\"TMOM\"), (\"LCB\") and 36 more"}},
      {"show VEXPLUGRXNRATE --set NPOINTS=3000",
       {"IRXNMODEL(1), IRXNMODEL(2), IRXNMODEL(3), IRXNMODEL(4), IRXNMODEL(5) and 2995 more: array RHO has "
        "element (\"Vapor\") outside its index sets",
        "IRXNMODEL(1), IRXNMODEL(2), IRXNMODEL(3), IRXNMODEL(4), IRXNMODEL(5) and 2995 more: array QRXNCORRPHASE "
        "has element (\"Vapor\") outside its index sets"},
       false},
      {"show VEXPLUGRXNRATE --set NPOINTS=2",
       {"IRXNMODEL(1) and IRXNMODEL(2): array RHO has element (\"Vapor\") outside its index sets",
        "IRXNMODEL(1) and IRXNMODEL(2): array QRXNCORRPHASE has element (\"Vapor\") outside its index sets"}},
      // One element alone is named as it was.
      {"show VEXPLUGRXNRATE",
       {"IRXNMODEL(1): array RHO has element (\"Vapor\") outside its index sets",
        "IRXNMODEL(1): array QRXNCORRPHASE has element (\"Vapor\") outside its index sets"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Output text = Quorvel(c.arguments);
    EXPECT_EQ(text.status, 0) << text.err;
    std::string said, listed;
    for (const std::string& w : c.warnings) {
      said += "quorvel: warning: " + w + "\n";
      listed += "warning: " + w + "\n";
    }
    EXPECT_EQ(text.err, said);
    const size_t first = text.out.find("\nwarning: ");
    EXPECT_EQ(first == std::string::npos ? "" : text.out.substr(first + 1), listed);
    if (!c.json) continue;  // the 3,000 points are driven once
    const Output json = Quorvel(std::string(c.arguments) + " --json");
    EXPECT_EQ(Strings(testjson::Parse(json.out)["warnings"]), c.warnings);
  }
}

}  // namespace
