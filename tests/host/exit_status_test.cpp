// The rule of the command's exit status, one row a kind of fault: 2 for a
// fault of the command line found before the drive (a library file that is
// not there among them), 1 for what the drive or the model reports and for a
// library that is there but cannot be loaded; every message starts
// "quorvel: error:" or "quorvel: warning:".
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/quorvel.h"

namespace {

using testsupport::Output;
using testsupport::Quorvel;

struct ExitCase {
  const char* arguments;
  int status;
  const char* firstMessage;  // the start of the first line on standard error
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << "quorvel " << c.arguments; }

class ExitStatus : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitStatus, FollowsTheRule) {
  const ExitCase& c = GetParam();
  const Output out = Quorvel(c.arguments);
  EXPECT_EQ(out.status, c.status) << out.text;
  EXPECT_EQ(out.err.rfind(c.firstMessage, 0), 0u) << out.err;
  // Each line is a message or the usage that follows bad usage.
  std::istringstream err(out.err);
  for (std::string line; std::getline(err, line);)
    EXPECT_TRUE(line.rfind("quorvel: error: ", 0) == 0 || line.rfind("quorvel: warning: ", 0) == 0 ||
                line.rfind("usage: quorvel ", 0) == 0 || line.rfind("       quorvel ", 0) == 0)
        << line;
}

INSTANTIATE_TEST_SUITE_P(
    Rule, ExitStatus,
    testing::Values(
        // The arguments themselves.
        ExitCase{"show WORKSTREAM --bogus", 2, "quorvel: error: unknown option '--bogus'"},
        ExitCase{"show WORKSTREAM --set W.SPEC=3", 2, "quorvel: error: cannot set W.SPEC to '3': a specification code"},
        // What the command line names, found wanting before the drive.
        ExitCase{"show NOSUCH", 2, "quorvel: error: unknown type 'NOSUCH'"},
        ExitCase{"show VEXRXNBASEMODEL --structure T1=NOSUCH", 2,
                 "quorvel: error: --structure T1=NOSUCH: unknown structure type 'NOSUCH'"},
        ExitCase{"show WORKSTREAM --set NOSUCH=1", 2, "quorvel: error: unknown member 'NOSUCH'"},
        ExitCase{"show WORKSTREAM --set W=abc", 2, "quorvel: error: cannot set W to 'abc': it takes a number"},
        ExitCase{"show TALVOPRODUCT --set FLASHTYPE=Flash", 2, "quorvel: error: FLASHTYPE: \"Flash\" is not one of"},
        ExitCase{"show WORKSTREAM --connect NOSUCH", 2, "quorvel: error: unknown member 'NOSUCH'"},
        ExitCase{"show WORKSTREAM --connect-output IN_WS", 2,
                 "quorvel: error: cannot connect IN_WS as an output: it is not a variable"},
        ExitCase{"show WORKSTREAM --match IN_WS", 2, "quorvel: error: cannot match IN_WS: it is not a variable"},
        ExitCase{"show WORKSTREAM --components W=A", 2, "quorvel: error: cannot give components to W"},
        // A library file that is not there, however it is named.
        ExitCase{"list --library nosuch.so", 2,
                 "quorvel: error: --library nosuch.so: the current folder holds no file"},
        ExitCase{"list --library ./nosuch.so", 2, "quorvel: error: --library ./nosuch.so: no such file\n"},
        ExitCase{"show WORKSTREAM --library /no/such/models", 2,
                 "quorvel: error: --library /no/such/models: no such file\n"},
        // The command stops at a fault of its command line: what the drive
        // would have found is not reached.
        ExitCase{"show WORKSTREAM --set W=2e8 --set NOSUCH=1", 2, "quorvel: error: unknown member 'NOSUCH'"},
        // Checks of the user's values that need the drive.
        ExitCase{"show WORKSTREAM --set W=2e8", 1, "quorvel: error: W: the number 2e8 given to it lies outside"},
        ExitCase{"show SOLIDPORT --option SUBSTREAM-NAMES=CI1,NC1 --set SUBSTREAMNAME=XX", 1,
                 "quorvel: error: SUBSTREAMNAME: the text \"XX\" given to it is not in its valid set"},
        ExitCase{"show LOGICGATE --set \"INPUT_(9)=1\"", 1,
                 "quorvel: error: cannot set INPUT_(9): the drive made no element INPUT_(9)"},
        // What the model reports.
        ExitCase{"show SIGNALSELECTOR --set NSIGNAL=100001", 1, "quorvel: error: "},
        // A library that is there and cannot be loaded.
        ExitCase{"show WORKSTREAM --library ./", 1,
                 "quorvel: error: cannot load the model library ./: it is a directory, not a regular file\n"},
        // Warnings alone.
        ExitCase{"show VEXRXNBASEMODEL --components A --set IRXNCFG=NOSUCH", 0,
                 "quorvel: warning: IRXNCFG names the global structure NOSUCH"}));

}  // namespace
