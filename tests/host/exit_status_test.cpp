// The rule of the command's exit status, one row a kind of fault: 2 for a
// fault of the command line found before the drive (a library file that is
// not there among them), 1 for what the drive or the model reports and for a
// library that is there but cannot be loaded; every message starts
// "quorvel: error:" or "quorvel: warning:". The usage and the pointer to the
// help follow a fault found without the library or the model, and no other.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/quorvel.h"

namespace {

using testsupport::Output;
using testsupport::Quorvel;

// What follows the first message.
enum class Then {
  Usage,    // the usage and the pointer to the help
  Nothing,  // no usage: for a fault of the command line, no other line
};

struct ExitCase {
  const char* arguments;
  int status;
  const char* firstMessage;  // the start of the first line on standard error
  Then then;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << "quorvel " << c.arguments; }

class ExitStatus : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitStatus, FollowsTheRule) {
  const ExitCase& c = GetParam();
  const Output out = Quorvel(c.arguments);
  EXPECT_EQ(out.status, c.status) << out.text;
  EXPECT_EQ(out.err.rfind(c.firstMessage, 0), 0u) << out.err;
  // Each line is a message, or the usage and the pointer to the help that
  // follow bad usage.
  std::vector<std::string> lines;
  std::istringstream err(out.err);
  bool usage = false;
  for (std::string line; std::getline(err, line);) {
    lines.push_back(line);
    usage = usage || line.rfind("usage: quorvel ", 0) == 0;
    EXPECT_TRUE(line.rfind("quorvel: error: ", 0) == 0 || line.rfind("quorvel: warning: ", 0) == 0 ||
                line.rfind("usage: quorvel ", 0) == 0 || line.rfind("       quorvel ", 0) == 0 ||
                line.rfind("Run 'quorvel ", 0) == 0)
        << line;
  }
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(usage, c.then == Then::Usage) << out.err;
  if (c.then == Then::Usage) {
    EXPECT_EQ(lines.back().rfind("Run 'quorvel ", 0), 0u) << out.err;
  } else if (c.status == 2) {
    // The command stops at the first fault of its command line.
    EXPECT_EQ(lines.size(), 1u) << out.err;
  }
  // A fault of the command line is found before anything is written.
  if (c.status == 2) {
    EXPECT_EQ(out.out, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rule, ExitStatus,
    testing::Values(
        // The arguments themselves.
        ExitCase{"show WORKSTREAM --bogus", 2, "quorvel: error: unknown option '--bogus'", Then::Usage},
        ExitCase{"show WORKSTREAM --time 5s", 2,
                 "quorvel: error: --time takes a number in model time units, written without a unit, not '5s'\n",
                 Then::Usage},
        ExitCase{"show WORKSTREAM --components A,a", 2, "quorvel: error: --components 'A,a': 'a' repeats 'A'\n",
                 Then::Usage},
        ExitCase{"show VEXRXNBASEMODEL --structure R..S=VEXRXNCFG", 2,
                 "quorvel: error: --structure 'R..S=VEXRXNCFG': 'R..S' is not a name\n", Then::Usage},
        // What the command line names, found wanting before the drive.
        ExitCase{"show NOSUCH", 2, "quorvel: error: unknown type 'NOSUCH'", Then::Nothing},
        ExitCase{"show VEXRXNBASEMODEL --structure T1=NOSUCH", 2,
                 "quorvel: error: --structure T1=NOSUCH: unknown structure type 'NOSUCH'\n", Then::Nothing},
        ExitCase{"show VEXRXNBASEMODEL --structure T1=VEXRXNBASEMODEL", 2,
                 "quorvel: error: --structure T1=VEXRXNBASEMODEL: VEXRXNBASEMODEL is a model type, not a structure "
                 "type\n",
                 Then::Nothing},
        ExitCase{"show VEXRXNBASEMODEL --structure t=VEXRXNCFG", 2,
                 "quorvel: error: --structure t=VEXRXNCFG: VEXRXNBASEMODEL has a member t\n", Then::Nothing},
        ExitCase{"show WORKSTREAM --set NOSUCH=1", 2, "quorvel: error: unknown member 'NOSUCH'", Then::Nothing},
        ExitCase{"show WORKSTREAM --set \"X(1=2\"", 2,
                 "quorvel: error: unknown member 'X(1': 'X(1' is not a member name\n", Then::Nothing},
        ExitCase{"show WORKSTREAM --set W=abc", 2, "quorvel: error: cannot set W to 'abc': it takes a number",
                 Then::Nothing},
        ExitCase{"show WORKSTREAM --set W.SPEC=3", 2,
                 "quorvel: error: cannot set W.SPEC to '3': a specification code is 1 (calculated), 2 (initial), 4 "
                 "(fixed) or 8 (lagged)\n",
                 Then::Nothing},
        // The member's fault is told before its code's.
        ExitCase{"show WORKSTREAM --set NOSUCH.SPEC=3", 2,
                 "quorvel: error: unknown member 'NOSUCH': the model has no member 'NOSUCH'", Then::Nothing},
        ExitCase{"show WORKSTREAM --set NOSUCH.SPEC=9", 2,
                 "quorvel: error: unknown member 'NOSUCH': the model has no member 'NOSUCH'", Then::Nothing},
        ExitCase{"show WORKSTREAM --set IN_WS.NOSUCH.SPEC=fixed", 2,
                 "quorvel: error: unknown member 'IN_WS.NOSUCH': IN_WS has no member 'NOSUCH'", Then::Nothing},
        ExitCase{"show WORKSTREAM --set IN_WS.SPEC=3", 2,
                 "quorvel: error: cannot set IN_WS.SPEC: IN_WS is not a variable\n", Then::Nothing},
        ExitCase{"show WORKSTREAM --set IN_WS.W.SPEC=9", 2,
                 "quorvel: error: cannot set IN_WS.W.SPEC to '9': a specification code is 1 (calculated), 2 "
                 "(initial), 4 (fixed) or 8 (lagged)\n",
                 Then::Nothing},
        // An element not made yet waits for the drive; its code is checked at once.
        ExitCase{"show LOGICGATE --set \"INPUT_(9).SPEC=3\"", 2,
                 "quorvel: error: cannot set INPUT_(9).SPEC to '3': a specification code is", Then::Nothing},
        // A path is named as it was written, its SPEC too, whatever the
        // model's spelling of the member.
        ExitCase{"show WORKSTREAM --set w.spec=3", 2,
                 "quorvel: error: cannot set w.spec to '3': a specification code is 1 (calculated), 2 (initial), 4 "
                 "(fixed) or 8 (lagged)\n",
                 Then::Nothing},
        ExitCase{"show WORKSTREAM --set In_Ws.Spec=3", 2,
                 "quorvel: error: cannot set In_Ws.Spec: In_Ws is not a variable\n", Then::Nothing},
        ExitCase{"show LOGICGATE --set \"input_(9).Spec=3\"", 2,
                 "quorvel: error: cannot set input_(9).Spec to '3': a specification code is", Then::Nothing},
        ExitCase{"show LOGICGATE --set \"input_(9).spec=4\"", 1,
                 "quorvel: error: cannot set input_(9).spec: the drive made no element input_(9)\n", Then::Nothing},
        ExitCase{"show VEXRXNRATECUSTOM --set irxnmodel=NOSUCH", 2,
                 "quorvel: error: irxnmodel: \"NOSUCH\" names no exported type", Then::Nothing},
        ExitCase{"show TALVOPRODUCT --set FlashType=Flash", 2,
                 "quorvel: error: FlashType: \"Flash\" is not one of", Then::Nothing},
        ExitCase{"show WORKSTREAM --components In_Ws.w=A", 2,
                 "quorvel: error: cannot give components to In_Ws.w: it is neither", Then::Nothing},
        ExitCase{"show WORKSTREAM --option Speed:X=A", 2,
                 "quorvel: error: cannot give options to Speed: it is neither", Then::Nothing},
        ExitCase{"show WORKSTREAM --set \"SPEED=25 C\"", 2,
                 "quorvel: error: cannot set SPEED to '25 C': it takes a number in rpm, written without a unit\n",
                 Then::Nothing},
        ExitCase{"show TALVOPRODUCT --set FLASHTYPE=Flash", 2, "quorvel: error: FLASHTYPE: \"Flash\" is not one of",
                 Then::Nothing},
        ExitCase{"show WORKSTREAM --connect NOSUCH", 2, "quorvel: error: unknown member 'NOSUCH'", Then::Nothing},
        ExitCase{"show WORKSTREAM --connect-output IN_WS", 2,
                 "quorvel: error: cannot connect IN_WS as an output: it is not a variable", Then::Nothing},
        ExitCase{"show WORKSTREAM --match IN_WS", 2, "quorvel: error: cannot match IN_WS: it is not a variable",
                 Then::Nothing},
        ExitCase{"show WORKSTREAM --components W=A", 2, "quorvel: error: cannot give components to W", Then::Nothing},
        // A library file that is not there, however it is named.
        ExitCase{"list --library nosuch.so", 2,
                 "quorvel: error: --library nosuch.so: the current folder holds no file", Then::Usage},
        ExitCase{"list --library ./nosuch.so", 2, "quorvel: error: --library ./nosuch.so: no such file\n", Then::Usage},
        ExitCase{"show WORKSTREAM --library /no/such/models", 2,
                 "quorvel: error: --library /no/such/models: no such file\n", Then::Usage},
        // The command stops at a fault of its command line: what the drive
        // would have found is not reached.
        ExitCase{"show WORKSTREAM --set W=2e8 --set NOSUCH=1", 2, "quorvel: error: unknown member 'NOSUCH'",
                 Then::Nothing},
        // The values are checked in the order given: the first fault is
        // the one said.
        ExitCase{"show WORKSTREAM --set W.SPEC=3 --set NOSUCH=1", 2, "quorvel: error: cannot set W.SPEC to '3'",
                 Then::Nothing},
        ExitCase{"show WORKSTREAM --set NOSUCH=1 --set W.SPEC=3", 2, "quorvel: error: unknown member 'NOSUCH'",
                 Then::Nothing},
        // Checks of the user's values that need the drive.
        ExitCase{"show WORKSTREAM --set W=2e8", 1, "quorvel: error: W: the number 2e8 given to it lies outside",
                 Then::Nothing},
        ExitCase{"show SOLIDPORT --option SUBSTREAM-NAMES=CI1,NC1 --set SUBSTREAMNAME=XX", 1,
                 "quorvel: error: SUBSTREAMNAME: the text \"XX\" given to it is not in its valid set", Then::Nothing},
        ExitCase{"show LOGICGATE --set \"INPUT_(9)=1\"", 1,
                 "quorvel: error: cannot set INPUT_(9): the drive made no element INPUT_(9)", Then::Nothing},
        // What the model reports.
        ExitCase{"show SIGNALSELECTOR --set NSIGNAL=100001", 1, "quorvel: error: ", Then::Nothing},
        // A library that is there and cannot be loaded.
        ExitCase{"show WORKSTREAM --library ./", 1,
                 "quorvel: error: cannot load the model library ./: it is a directory, not a regular file\n",
                 Then::Nothing},
        // A text where a replaceable member takes a type's name, or where
        // nothing takes one.
        ExitCase{"show VEXRXNRATECUSTOM --set IRXNMODEL=NOSUCH", 2, "quorvel: error: IRXNMODEL: \"NOSUCH\" names no",
                 Then::Nothing},
        ExitCase{"show VEXRXNRATE --set IRXNMODEL=VEXRXNMODEL", 2,
                 "quorvel: error: cannot set IRXNMODEL to 'VEXRXNMODEL': it is a sub-model", Then::Nothing},
        // Warnings alone.
        ExitCase{"show VEXRXNBASEMODEL --components A --set IRXNCFG=NOSUCH", 0,
                 "quorvel: warning: IRXNCFG names the global structure NOSUCH", Then::Nothing}));

#if !defined(_WIN32)
// A structure's name is checked as a component's name is, with the
// arguments (cmd.exe under wine does not pass control characters as they
// are).
INSTANTIATE_TEST_SUITE_P(
    ControlCharacters, ExitStatus,
    testing::Values(ExitCase{"show VEXRXNBASEMODEL --structure \"T\x1b[31mX=VEXRXNCFG\"", 2,
                             "quorvel: error: --structure 'T\\x1B[31mX=VEXRXNCFG': 'T\\x1B[31mX' holds a control "
                             "character\n",
                             Then::Usage},
                    ExitCase{"show VEXRXNBASEMODEL --structure \"\xC2\xA0T=VEXRXNCFG\"", 2,
                             "quorvel: error: --structure '\xC2\xA0T=VEXRXNCFG': '\xC2\xA0T' has blanks around it\n",
                             Then::Usage}));
#endif

// A fault found without the library or the model is followed by the usage
// of the command at fault, every command's when none is named, and a last
// line pointing to the help.
struct UsageCase {
  const char* arguments;
  const char* message;  // the first line
  const char* usage;    // the start of the usage's first line
  size_t usageLines;
  const char* pointer;  // the last line
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << "quorvel " << c.arguments; }

class UsageError : public testing::TestWithParam<UsageCase> {};

TEST_P(UsageError, EndsPointingToTheHelp) {
  const UsageCase& c = GetParam();
  const Output out = Quorvel(c.arguments);
  EXPECT_EQ(out.status, 2) << out.text;
  EXPECT_EQ(out.out, "");
  std::vector<std::string> lines;
  std::istringstream err(out.err);
  for (std::string line; std::getline(err, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), c.usageLines + 2) << out.err;
  EXPECT_EQ(lines.front(), c.message);
  EXPECT_EQ(lines[1].rfind(c.usage, 0), 0u) << lines[1];
  for (size_t k = 2; k <= c.usageLines; ++k) EXPECT_EQ(lines[k].rfind("       quorvel ", 0), 0u) << lines[k];
  EXPECT_EQ(lines.back(), c.pointer);
  // Each command the pointer names works.
  const std::regex named("'quorvel ([^']*)'");
  const std::string pointer = lines.back();
  int commands = 0;
  for (auto it = std::sregex_iterator(pointer.begin(), pointer.end(), named); it != std::sregex_iterator(); ++it) {
    ++commands;
    SCOPED_TRACE((*it)[0].str());
    const Output help = Quorvel((*it)[1].str());
    EXPECT_EQ(help.status, 0) << help.text;
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("usage: quorvel ", 0), 0u) << help.out;
  }
  EXPECT_GT(commands, 0) << c.pointer;
}

constexpr const char* kEveryCommand = "Run 'quorvel --help' for what each command and option does.";
constexpr const char* kHelpList = "Run 'quorvel help list' for its options, or 'quorvel --help' for every command.";
constexpr const char* kHelpTypes = "Run 'quorvel help types' for its options, or 'quorvel --help' for every command.";
constexpr const char* kHelpShow = "Run 'quorvel help show' for its options, or 'quorvel --help' for every command.";

// A row for each name of each command, and for a type name where a command
// belongs.
INSTANTIATE_TEST_SUITE_P(
    Usage, UsageError,
    testing::Values(UsageCase{"", "quorvel: error: no command given", "usage: quorvel list [", 5, kEveryCommand},
                    UsageCase{"frobnicate", "quorvel: error: unknown command 'frobnicate'", "usage: quorvel list [", 5,
                              kEveryCommand},
                    UsageCase{"WORKSTREAM --json", "quorvel: error: unknown command 'WORKSTREAM'",
                              "usage: quorvel list [", 5, kEveryCommand},
                    UsageCase{"help nosuch", "quorvel: error: unknown command 'nosuch'", "usage: quorvel list [", 5,
                              kEveryCommand},
                    UsageCase{"help --bogus", "quorvel: error: unknown option '--bogus'", "usage: quorvel list [", 5,
                              kEveryCommand},
                    UsageCase{"help --version extra", "quorvel: error: unexpected argument 'extra'",
                              "usage: quorvel list [", 5, kEveryCommand},
                    // --help and -h right after help name help's own page, as
                    // "help help" does, and take no more words than it.
                    UsageCase{"help help extra", "quorvel: error: unexpected argument 'extra'",
                              "usage: quorvel list [", 5, kEveryCommand},
                    UsageCase{"help --help bogus", "quorvel: error: unexpected argument 'bogus'",
                              "usage: quorvel list [", 5, kEveryCommand},
                    UsageCase{"help -h list", "quorvel: error: unexpected argument 'list'", "usage: quorvel list [",
                              5, kEveryCommand},
                    UsageCase{"-h --help extra", "quorvel: error: unexpected argument 'extra'",
                              "usage: quorvel list [", 5, kEveryCommand},
                    UsageCase{"--help -h extra", "quorvel: error: unexpected argument 'extra'",
                              "usage: quorvel list [", 5, kEveryCommand},
                    UsageCase{"help --help -- extra", "quorvel: error: unexpected argument 'extra'",
                              "usage: quorvel list [", 5, kEveryCommand},
                    // ... another --help or -h among them, after help's
                    // topic as after "help help".
                    UsageCase{"help --help -h", "quorvel: error: unexpected argument '-h'", "usage: quorvel list [",
                              5, kEveryCommand},
                    UsageCase{"help -h -h", "quorvel: error: unexpected argument '-h'", "usage: quorvel list [", 5,
                              kEveryCommand},
                    UsageCase{"help help --help", "quorvel: error: unexpected argument '--help'",
                              "usage: quorvel list [", 5, kEveryCommand},
                    UsageCase{"help list --help", "quorvel: error: unexpected argument '--help'",
                              "usage: quorvel list [", 5, kEveryCommand},
                    UsageCase{"-h show -h", "quorvel: error: unexpected argument '-h'", "usage: quorvel list [", 5,
                              kEveryCommand},
                    UsageCase{"help -h --json", "quorvel: error: help takes no option '--json'",
                              "usage: quorvel list [", 5, kEveryCommand},
                    // A command is named as it was written.
                    UsageCase{"--help --json", "quorvel: error: --help takes no option '--json'",
                              "usage: quorvel list [", 5, kEveryCommand},
                    UsageCase{"-h --library=x", "quorvel: error: -h takes no option '--library'",
                              "usage: quorvel list [", 5, kEveryCommand},
                    UsageCase{"--help \"\"", "quorvel: error: --help needs a command, not ''", "usage: quorvel list [",
                              5, kEveryCommand},
                    UsageCase{"-h list types", "quorvel: error: unexpected argument 'types'", "usage: quorvel list [",
                              5, kEveryCommand},
                    UsageCase{"--version --json", "quorvel: error: --version takes no option '--json'",
                              "usage: quorvel --version", 1, kEveryCommand},
                    UsageCase{"version --json", "quorvel: error: version takes no option '--json'",
                              "usage: quorvel --version", 1, kEveryCommand},
                    UsageCase{"-V --json", "quorvel: error: -V takes no option '--json'", "usage: quorvel --version", 1,
                              kEveryCommand},
                    UsageCase{"version now", "quorvel: error: unexpected argument 'now'", "usage: quorvel --version",
                              1, kEveryCommand},
                    UsageCase{"-V --bogus", "quorvel: error: unknown option '--bogus'", "usage: quorvel --version", 1,
                              kEveryCommand},
                    UsageCase{"list --json --json", "quorvel: error: --json given twice",
                              "usage: quorvel list [--library PATH] [--json]", 1, kHelpList},
                    UsageCase{"types --evaluate", "quorvel: error: types takes no option '--evaluate'",
                              "usage: quorvel types [--json]", 1, kHelpTypes},
                    UsageCase{"show", "quorvel: error: show needs a type name", "usage: quorvel show TYPE [--components ",
                              1, kHelpShow},
                    UsageCase{"show WORKSTREAM --bogus", "quorvel: error: unknown option '--bogus'",
                              "usage: quorvel show TYPE [--components ", 1, kHelpShow},
                    UsageCase{"list --library ./nosuch.so", "quorvel: error: --library ./nosuch.so: no such file",
                              "usage: quorvel list [--library PATH] [--json]", 1, kHelpList}));

}  // namespace
