// The types of a library of one's own go by the names its factories give
// them, in whatever case its author wrote them: the list shows them so, and
// show and a replaceable member take them in any case, as they take
// Quorvel250_1's. A library with two names that differ only in case, which
// no command could tell apart, is refused.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/json.h"
#include "tests/support/paths.h"
#include "tests/support/quorvel.h"

namespace {

using testsupport::Output;
using testsupport::Quorvel;

std::string With(const char* library) { return std::string(" --library \"") + library + "\""; }

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(LibraryTypeNames, AreListedAsTheLibraryNamesThem) {
  const Output out = Quorvel("list" + With(testsupport::kCaseTypesLibrary));
  ASSERT_EQ(out.status, 0) << out.text;
  std::vector<std::string> names;
  std::istringstream lines(out.out);
  for (std::string line; std::getline(lines, line);) names.push_back(line.substr(0, line.find('\t')));
  EXPECT_EQ(names, (std::vector<std::string>{"GearTrain", "RateBlock", "RxnModel", "SHAFT"}));
  EXPECT_NE(out.out.find("\nSHAFT\tModel\tModel WORKSTREAM\\tV7.3\n"), std::string::npos) << out.out;
  EXPECT_EQ(out.out.rfind("GearTrain\tModel\tModel WORKSTREAM\\tV7.3\n", 0), 0u) << out.out;
  const Output json = Quorvel("list --json" + With(testsupport::kCaseTypesLibrary));
  ASSERT_EQ(json.status, 0) << json.text;
  EXPECT_EQ(testjson::Parse(json.out)["types"][0]["name"].text, "GearTrain");
}

// Never a near match that is the name typed: the type itself is shown, under
// the name the library gives it.
TEST(LibraryTypeNames, AreShownByTheirNameInAnyCase) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  for (const Case& c : {Case{"GearTrain", "GearTrain"}, Case{"geartrain", "GearTrain"},
                        Case{"GEARTRAIN", "GearTrain"}, Case{"SHAFT", "SHAFT"}, Case{"Shaft", "SHAFT"}}) {
    SCOPED_TRACE(c.typed);
    const Output out = Quorvel(std::string("show ") + c.typed + With(testsupport::kCaseTypesLibrary));
    EXPECT_EQ(out.status, 0) << out.text;
    EXPECT_EQ(out.err, "");
    EXPECT_EQ(FirstLine(out.out), std::string(c.shown) + "  (Model WORKSTREAM\\tV7.3)");
  }
  const Output json = Quorvel("show geartrain --json" + With(testsupport::kCaseTypesLibrary));
  ASSERT_EQ(json.status, 0) << json.text;
  EXPECT_EQ(testjson::Parse(json.out)["type"].text, "GearTrain");
  // A name the library has not is near the one it has, as the library names it.
  const Output typo = Quorvel("show GearTrian" + With(testsupport::kCaseTypesLibrary));
  EXPECT_EQ(typo.status, 2) << typo.text;
  EXPECT_EQ(typo.err, std::string("quorvel: error: unknown type 'GearTrian' in ") + testsupport::kCaseTypesLibrary +
                          "; near: GearTrain\n");
}

// A replaceable member is plugged by the type's name in any case, and names
// the library's type among those it takes as the library names it.
TEST(LibraryTypeNames, PlugAReplaceableMemberInAnyCase) {
  const Output plugged = Quorvel("show RateBlock --set IRXNMODEL=rxnmodel" + With(testsupport::kCaseTypesLibrary));
  EXPECT_NE(plugged.status, 2) << plugged.text;
  EXPECT_NE(plugged.out.find("\n  IRXNMODEL  EQ_Virtual<EQ_VEXRXNBASEMODEL>  [virtual]  = \"rxnmodel\"  plugged "
                             "EQ_VEXRXNMODEL\n"),
            std::string::npos)
      << plugged.text;
  const Output refused = Quorvel("show RateBlock --set IRXNMODEL=NOSUCH" + With(testsupport::kCaseTypesLibrary));
  EXPECT_EQ(refused.status, 2) << refused.text;
  EXPECT_EQ(refused.err.rfind("quorvel: error: IRXNMODEL: \"NOSUCH\" names no exported type derived from Model "
                              "VEXRXNBASEMODEL; it takes one of RxnModel, ",
                              0),
            0u)
      << refused.err;
}

TEST(LibraryTypeNames, ThatDifferOnlyInCaseRefuseTheLibrary) {
  for (const char* command : {"list", "show SHAFT", "show GearTrain"}) {
    SCOPED_TRACE(command);
    const Output out = Quorvel(command + With(testsupport::kCaseTwinsLibrary));
    EXPECT_EQ(out.status, 1) << out.text;
    EXPECT_EQ(out.out, "");
    EXPECT_EQ(out.err, std::string("quorvel: error: cannot use ") + testsupport::kCaseTwinsLibrary +
                           " as a model library: its types GEARTRAIN and GearTrain differ only in case, and a type "
                           "is named in any case\n");
  }
}

}  // namespace
