// The command's help: one line for each option of the command asked about,
// and show's followed by the codes of its report, which the README gives as
// well.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/json.h"
#include "tests/support/paths.h"
#include "tests/support/quorvel.h"

namespace {

using testsupport::Output;
using testsupport::Quorvel;

std::string Readme() {
  std::ifstream in(std::string(testsupport::kSourceTree) + "/README.md", std::ios::binary);
  std::ostringstream readme;
  readme << in.rdbuf();
  return readme.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of a section ("Options:") up to the next empty line.
std::vector<std::string> Section(const std::string& help, const std::string& title) {
  std::vector<std::string> section;
  bool in = false;
  for (const std::string& line : Lines(help)) {
    if (in && line.empty()) break;
    if (in) section.push_back(line);
    if (line == title) in = true;
  }
  return section;
}

struct HelpCase {
  const char* arguments;
  const char* usage;                 // how the help starts: the whole usage starts as list's own
  std::vector<std::string> options;  // each line's first word
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << "quorvel " << c.arguments; }

class QuorvelHelp : public testing::TestWithParam<HelpCase> {};

TEST_P(QuorvelHelp, GivesOneLineForEachOptionItTakes) {
  const Output out = Quorvel(GetParam().arguments);
  ASSERT_EQ(out.status, 0) << out.text;
  EXPECT_EQ(out.err, "");
  EXPECT_EQ(out.out.rfind(GetParam().usage, 0), 0u) << out.out;
  std::vector<std::string> options;
  for (const std::string& line : Section(out.out, "Options:")) {
    ASSERT_EQ(line.rfind("  --", 0), 0u) << line;
    const std::string name = line.substr(2, line.find(' ', 2) - 2);
    options.push_back(name);
    // What the option does follows it.
    const size_t gap = line.find("  ", 2);
    ASSERT_NE(gap, std::string::npos) << line;
    EXPECT_NE(line.find_first_not_of(' ', gap), std::string::npos) << line;
  }
  EXPECT_EQ(options, GetParam().options);
}

const std::vector<std::string> kShowOptions = {"--components", "--option",  "--set",  "--structure",
                                               "--connect",    "--connect-output", "--match", "--time",
                                               "--evaluate",   "--library", "--json", "--help,", "--"};

const char* const kWhole = "usage: quorvel list [--library PATH] [--json]\n       quorvel types";
const char* const kShow = "usage: quorvel show TYPE [--components";
const char* const kList = "usage: quorvel list [--library PATH] [--json]\n\n";
const char* const kHelp = "usage: quorvel help [COMMAND]\n\n";
const char* const kVersion = "usage: quorvel --version\n\n";

INSTANTIATE_TEST_SUITE_P(
    Commands, QuorvelHelp,
    testing::Values(HelpCase{"--help", kWhole, kShowOptions}, HelpCase{"-h", kWhole, kShowOptions},
                    HelpCase{"help", kWhole, kShowOptions}, HelpCase{"help show", kShow, kShowOptions},
                    HelpCase{"show --help", kShow, kShowOptions}, HelpCase{"show WORKSTREAM -h", kShow, kShowOptions},
                    HelpCase{"help list", kList, {"--library", "--json", "--help,", "--"}},
                    HelpCase{"list --help", kList, {"--library", "--json", "--help,", "--"}},
                    HelpCase{"help types", "usage: quorvel types [--json]\n\n", {"--json", "--help,", "--"}},
                    HelpCase{"help version", kVersion, {"--help,", "--"}},
                    // Any name of a command is a topic, one that looks like an option too.
                    HelpCase{"help --version", kVersion, {"--help,", "--"}},
                    HelpCase{"help -V", kVersion, {"--help,", "--"}},
                    // --help and -h after help, as after any command, ask for its own page.
                    HelpCase{"help help", kHelp, {"--help,", "--"}}, HelpCase{"help --help", kHelp, {"--help,", "--"}},
                    HelpCase{"help -h", kHelp, {"--help,", "--"}}, HelpCase{"-h --help", kHelp, {"--help,", "--"}},
                    HelpCase{"--help -h", kHelp, {"--help,", "--"}},
                    // "--" ends the options and is no word of its own.
                    HelpCase{"help -h --", kHelp, {"--help,", "--"}}),
    [](const testing::TestParamInfo<HelpCase>& info) { return "Case" + std::to_string(info.index); });

// The --json line names its schema where the build tree's user finds it and
// where the install puts it.
TEST(QuorvelHelpJson, NamesTheSchemaInTheSourceTreeAndTheInstall) {
  const Output out = Quorvel("help list");
  std::smatch line;
  ASSERT_TRUE(std::regex_search(out.out, line, std::regex(R"(\n  --json +(.*)\n)"))) << out.out;
  EXPECT_EQ(line[1].str(),
            "JSON instead of text (its schema: docs/report-schema.json, installed as "
            "share/Quorvel250_1/report-schema.json)");
  EXPECT_TRUE(std::ifstream(std::string(testsupport::kSourceTree) + "/docs/report-schema.json").good());
}

// show's help explains each code its report prints; the others' do not.
TEST(QuorvelHelpCodes, ShowsHelpExplainsEveryCodeOfItsReport) {
  const Output out = Quorvel("help show");
  ASSERT_EQ(out.status, 0) << out.text;
  std::vector<std::string> terms;
  for (const std::string& line : Section(out.out, "The report's codes:"))
    terms.push_back(line.substr(2, line.find("  ", 2) - 2));
  EXPECT_EQ(terms, (std::vector<std::string>{
                       "spec N",  "level N", "direction N", "host port N", "mode N", "flag N", "[tokens]", "op:0",
                       "op:1",    "op:5",    "op:6",        "op:8",        "op:9",   "op:10",  "op:11",    "op:12",
                       "op:13",   "op:15",   "op:17",       "op:18",       "op:19",  "op:20",  "op:21",    "op:22",
                       "op:24",   "op:35",   "op:36",       "op:37",       "op:39",  "op:40",  "op:44",    "op:45",
                       "op:46",   "op:47",   "op:55",       "op:57",       "op:98",  "op:99"}));
  for (const char* line :
       {"  spec N       a variable's specification: 1 calculated by the equations, 2 initial (a state with a given "
        "start), 4 fixed (its value given), 8 lagged (a first-order lag state)",
        "  op:20        a - b", "  op:10        a < b, 1 or 0",
        "  op:44        SIGMA(a over a set): one operand per element, then op:0"})
    EXPECT_NE(out.out.find(std::string("\n") + line + "\n"), std::string::npos) << line << "\n" << out.out;
  EXPECT_EQ(Quorvel("help list").out.find("The report's codes:"), std::string::npos);
}

// The README's legend is the help's, line for line.
TEST(QuorvelHelpCodes, TheReadmeGivesTheSameCodes) {
  const std::string readme = Readme();
  const std::vector<std::string> codes = Section(Quorvel("help show").out, "The report's codes:");
  ASSERT_FALSE(codes.empty());
  for (const std::string& line : codes)
    EXPECT_NE(readme.find("\n" + line + "\n"), std::string::npos) << "the README lacks the line\n" << line;
}

// The usage lines that start a help, without their "usage: " or its indent.
std::vector<std::string> Usage(const std::string& help) {
  std::vector<std::string> usage;
  for (const std::string& line : Lines(help)) {
    if (line.rfind(usage.empty() ? "usage: quorvel " : "       quorvel ", 0) != 0) break;
    usage.push_back(line.substr(7));
  }
  return usage;
}

// The README heads the item of each command with its usage ("- `quorvel
// list [--library PATH] [--json]`: ..."), as the help prints it: neither
// can change alone.
TEST(QuorvelHelpUsage, TheReadmeGivesEachCommandsUsageAsTheHelpDoes) {
  std::vector<std::string> usage = Usage(Quorvel("--help").out);
  ASSERT_EQ(usage.size(), 5u);
  EXPECT_EQ(usage[0], "quorvel list [--library PATH] [--json]");
  EXPECT_EQ(usage[1], "quorvel types [--json]");
  EXPECT_EQ(usage[3], "quorvel help [COMMAND]");
  EXPECT_EQ(usage[4], "quorvel --version");
  // A command's own help starts with its line of the whole usage.
  for (size_t k = 0; k < usage.size(); ++k) {
    const char* commands[] = {"list", "types", "show", "help", "version"};
    EXPECT_EQ(Usage(Quorvel(std::string("help ") + commands[k]).out), std::vector<std::string>{usage[k]});
  }
  const std::string readme = Readme();
  std::vector<std::string> heads;
  const std::regex item(R"(\n- `(quorvel [^`]*)`)");
  for (auto it = std::sregex_iterator(readme.begin(), readme.end(), item); it != std::sregex_iterator(); ++it)
    heads.push_back((*it)[1]);
  std::sort(heads.begin(), heads.end());
  std::sort(usage.begin(), usage.end());
  EXPECT_EQ(heads, usage);
}

// list's help names what each row holds, the fields of its JSON among them.
TEST(QuorvelHelpList, NamesEveryColumnTheListPrints) {
  const Output help = Quorvel("help list");
  ASSERT_EQ(help.status, 0) << help.text;
  EXPECT_NE(help.out.find("\nevery type of the library, a line each: its name, kind and identity and, for a type "
                          "held by another, what it takes from its holder (JSON: name, kind, identity, holder)\n"),
            std::string::npos)
      << help.out;
  std::smatch named;
  ASSERT_TRUE(std::regex_search(help.out, named, std::regex(R"(\(JSON: ([a-z, ]+)\))")));
  std::vector<std::string> helped;
  std::istringstream fields(named[1].str());
  for (std::string field; std::getline(fields >> std::ws, field, ',');) helped.push_back(field);
  std::sort(helped.begin(), helped.end());
  const testjson::Value list = testjson::Parse(Quorvel("list --json").out);
  ASSERT_FALSE(list["types"].items.empty());
  std::vector<std::string> keys;
  for (const auto& [name, value] : list["types"][0].fields) keys.push_back(name);
  EXPECT_EQ(helped, keys);
}

// Every help ends with the rule of the exit status, one line a status, and
// which faults the usage follows, as the README gives them.
TEST(QuorvelHelpExitStatus, EveryHelpAndTheReadmeGiveTheRule) {
  const std::string readme = Readme();
  for (const char* arguments : {"--help", "help show", "help list", "types --help", "help version"}) {
    SCOPED_TRACE(arguments);
    const Output out = Quorvel(arguments);
    const std::vector<std::string> rule = Section(out.out, "Exit status:");
    ASSERT_EQ(rule.size(), 3u) << out.out;
    for (size_t k = 0; k < rule.size(); ++k) {
      EXPECT_EQ(rule[k].rfind("  " + std::to_string(k) + "  ", 0), 0u) << rule[k];
      EXPECT_NE(readme.find("\n" + rule[k] + "\n"), std::string::npos) << "the README lacks the line\n" << rule[k];
    }
    // The help ends with the paragraph after the table.
    const std::string usage =
        "A fault found without the library or the model (an unknown command or option, an operand or value missing "
        "or extra, a value not of the form its option takes, a text that is not UTF-8, a --library path that names "
        "no file) is followed by the usage of the command at fault and a line pointing to its help; a fault that "
        "the library or the model shows (an unknown type, structure type, member or path, a value its member cannot "
        "take, a member that cannot be connected or matched) is its message alone.";
    const std::string prefix = "Each message on standard error starts \"quorvel: error:\" or \"quorvel: warning:\".";
    const std::string end = "\n\n" + usage + "\n" + prefix + "\n";
    ASSERT_GE(out.out.size(), end.size());
    EXPECT_EQ(out.out.substr(out.out.size() - end.size()), end);
    EXPECT_NE(readme.find("\n" + usage + "\n" + prefix + "\n"), std::string::npos) << "the README lacks\n" << usage;
  }
}

}  // namespace
