// quorvel show on the reaction parameter blocks: values held for elements the
// drive makes, the values shown, and bad input. Arguments are quoted with
// double quotes, which the shell and the Windows command line both take.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/json.h"
#include "tests/support/quorvel.h"

namespace {

using testsupport::Output;
using testsupport::Quorvel;

const testjson::Value* Row(const testjson::Value& members, const std::string& path) {
  for (const testjson::Value& m : members.items)
    if (m["path"].text == path) return &m;
  return nullptr;
}

TEST(ShowReactionBlock, AValueHeldForATermTheDriveMakesIsSetAndShown) {
  Output out = Quorvel("show LHHWRXNPARAM --set NADSTERM=2 --set \"ADSPARAM(2).ACTIVECOMPS=A,B\" --json");
  ASSERT_EQ(out.status, 0) << out.text;
  testjson::Value report = testjson::Parse(out.out);
  const testjson::Value& members = report["members"];

  const testjson::Value* b = Row(members, "ADSPARAM(2).EXPONENT(\"B\")");
  ASSERT_NE(b, nullptr) << out.text;
  EXPECT_EQ((*b)["kind"].text, "element");
  EXPECT_EQ((*b)["class"].text, "EQ_REALVARIABLE");
  // Values and bounds are typed: numbers, texts, sets as arrays.
  EXPECT_EQ((*b)["value"], testjson::Parse("0"));
  EXPECT_EQ((*b)["spec"].number, 4);
  EXPECT_EQ((*b)["lower"], testjson::Parse("0"));
  EXPECT_EQ((*b)["upper"], testjson::Parse("5"));
  EXPECT_EQ((*b)["reaches"].kind, testjson::Value::Kind::Null);
  EXPECT_FALSE((*b)["outside"].boolean);

  const testjson::Value* comps = Row(members, "ADSPARAM(2).ACTIVECOMPS");
  ASSERT_NE(comps, nullptr);
  EXPECT_EQ((*comps)["kind"].text, "member");
  EXPECT_EQ((*comps)["value"], testjson::Parse("[\"A\", \"B\"]"));
  EXPECT_EQ((*comps)["spec"].kind, testjson::Value::Kind::Null);
  EXPECT_EQ((*comps)["lower"].kind, testjson::Value::Kind::Null);
  EXPECT_EQ((*Row(members, "ADSPARAM(1).ACTIVECOMPS"))["value"], testjson::Parse("[]"));
  EXPECT_EQ((*Row(members, "NADSTERM"))["value"], testjson::Parse("2"));
  EXPECT_EQ((*Row(members, "ADSTERMSET"))["value"], testjson::Parse("[1, 2]"));
  EXPECT_EQ((*Row(members, "AR"))["value"], testjson::Parse("-10"));
  // A structure element has no value; its members follow it.
  const testjson::Value* term = Row(members, "ADSPARAM(2)");
  ASSERT_NE(term, nullptr);
  EXPECT_EQ((*term)["kind"].text, "element");
  EXPECT_EQ((*term)["class"].text, "EQ_ADSPARAM");
  EXPECT_EQ((*term)["value"].kind, testjson::Value::Kind::Null);
  EXPECT_EQ(Row(members, "ADSPARAM(3)"), nullptr);

  // Elements right below their array, in index order; a term's members
  // right below the term.
  std::vector<std::string> paths;
  for (const testjson::Value& m : members.items) paths.push_back(m["path"].text);
  const auto at = [&](const std::string& p) { return std::find(paths.begin(), paths.end(), p) - paths.begin(); };
  EXPECT_EQ(at("KADSCOEF(1, 1)"), at("KADSCOEF") + 1);
  EXPECT_EQ(at("KADSCOEF(2, 4)"), at("KADSCOEF") + 8);
  EXPECT_EQ(at("ADS_POWER"), at("KADSCOEF") + 9);
  EXPECT_EQ(at("ADSPARAM(1)"), at("ADSPARAM") + 1);
  EXPECT_EQ(at("ADSPARAM(2)"), at("ADSPARAM(1).EXPONENT") + 1);
  EXPECT_EQ(at("ADSPARAM(2).EXPONENT(\"A\")"), at("ADSPARAM(2).EXPONENT") + 1);
  EXPECT_EQ(at("ADSPARAM(2).EXPONENT(\"B\")"), at("ADSPARAM(2).EXPONENT") + 2);
  EXPECT_EQ(at("AF"), at("ADSPARAM(2).EXPONENT(\"B\")") + 1);
}

TEST(ShowReactionBlock, HumanReportShowsValuesSpecificationsAndBounds) {
  Output out = Quorvel("show LHHWRXNPARAM --set NADSTERM=2 --set \"ADSPARAM(2).ACTIVECOMPS=A,B\"");
  ASSERT_EQ(out.status, 0) << out.text;
  for (const char* line : {"  NADSTERM  EQ_INTEGERPARAMETER  \"Number of term in the Adsoprtion expression\"  = 2\n",
                           "  ADSPARAM(2).ACTIVECOMPS  EQ_STRINGSET  \"Active adsorption component\"  = {\"A\", \"B\"}\n",
                           "  ADSPARAM(2).EXPONENT(\"B\")  EQ_REALVARIABLE  [element]  = 0.0  spec 4  bounds 0.0 to 5.0\n",
                           "  ADSPARAM(2)  EQ_ADSPARAM  [element]\n"})
    EXPECT_NE(out.text.find(line), std::string::npos) << line << out.text;
}

// Reaction sets whose unions make their rate blocks during the rounds: the
// blocks are sized before their statements run, so nothing lies outside its
// sets and nothing is warned of.
TEST(ShowReactionSet, SetsOfTwoAndThreeReactionsDriveWithoutWarnings) {
  const std::string two =
      "show VEXRXNCFG --components A,B --set RXNSET=R1,R2 --set NCLS=1 --set \"ACTIVECLS(1)=LHHW\""
      " --set \"RXNLIST(1)=R1\" --set \"RXNLIST(2)=R2\""
      " --set \"RXNCLS(\\\"R1\\\", 1)=1\" --set \"RXNCLS(\\\"R2\\\", 1)=1\""
      " --set \"RXNCLS(\\\"R1\\\", 2)=1\" --set \"RXNCLS(\\\"R2\\\", 2)=1\" --json";
  const std::string three =
      "show VEXRXNCFG --components A,B --set RXNSET=R1,R2,R3 --set NCLS=2 --set \"ACTIVECLS(1)=LHHW\""
      " --set \"ACTIVECLS(2)=GLHHW\" --set \"RXNLIST(1)=R1\" --set \"RXNLIST(2)=R2\" --set \"RXNLIST(3)=R3\""
      " --set \"RXNCLS(\\\"R1\\\", 1)=1\" --set \"RXNCLS(\\\"R2\\\", 1)=2\" --set \"RXNCLS(\\\"R3\\\", 1)=2\""
      " --set \"RXNCLS(\\\"R1\\\", 2)=1\" --set \"RXNCLS(\\\"R2\\\", 2)=1\" --set \"RXNCLS(\\\"R3\\\", 2)=1\""
      " --json";
  for (const std::string& arguments : {two, three}) {
    SCOPED_TRACE(arguments);
    Output out = Quorvel(arguments);
    ASSERT_EQ(out.status, 0) << out.text;
    testjson::Value report = testjson::Parse(out.out);
    const testjson::Value& members = report["members"];
    // The blocks the unions made are there, with their coefficients.
    ASSERT_NE(Row(members, "RXNPARAM(\"R1\").LHHW(1).KADSCOEF(1, 4)"), nullptr) << out.text;
    if (arguments == three) {
      ASSERT_NE(Row(members, "CLSPARAM(2).GLHHW(1).KADSCOEF(1, 4)"), nullptr) << out.text;
    }
    EXPECT_EQ(report["warnings"].items.size(), 0u) << out.text;
    EXPECT_EQ(report["errors"].items.size(), 0u) << out.text;
  }
}

// 2 where the command line's fault is found before the drive; 1 where the
// drive finds it (a value held for an element it makes later).
struct BadInput {
  const char* label;
  int status;
  const char* arguments;
  std::vector<const char*> says;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.label; }

class ShowBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(ShowBadInput, IsAnErrorWithItsStatus) {
  Output out = Quorvel(GetParam().arguments);
  EXPECT_EQ(out.status, GetParam().status) << out.text;
  for (const char* part : GetParam().says) EXPECT_NE(out.text.find(part), std::string::npos) << part << "\n" << out.text;
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, ShowBadInput,
    testing::Values(
        BadInput{"TermBeyondTheTerms", 1,
                 "show LHHWRXNPARAM --set NADSTERM=2 --set \"ADSPARAM(3).ACTIVECOMPS=A,B\"",
                 {"cannot set ADSPARAM(3).ACTIVECOMPS", "no element ADSPARAM(3)"}},
        BadInput{"UnknownMemberOfAMadeTerm", 1,
                 "show LHHWRXNPARAM --set NADSTERM=2 --set \"ADSPARAM(2).NOPE=1\"",
                 {"ADSPARAM(2) has no member 'NOPE'"}},
        BadInput{"UnknownMemberAboveAMissingTerm", 2, "show LHHWRXNPARAM --set \"ADSPRAM(2).ACTIVECOMPS=A\"",
                 {"has no member 'ADSPRAM'", "ADSPARAM"}},
        BadInput{"PressureUnitNotInTheList", 2,
                 "show GLHHWCLSPARAM --set PRESUNIT=furlong",
                 {"PRESUNIT", "furlong", "atm", "kg/sqcmg", "N/sqm", "torr"}},
        BadInput{"ClassNotInTheList", 2, "show VEXCLSPARAMUNION --set RXNCLASS=Bogus", {"RXNCLASS", "Bogus", "PowerLaw"}},
        BadInput{"TermCountInWords", 2, "show LHHWRXNPARAM --set NADSTERM=two", {"NADSTERM", "two", "integer"}},
        BadInput{"ElementOfAStoichiometryNeverMade", 1,
                 "show CSTOICHPARAM --set ACTIVERXN=R1 --set \"COEF(\\\"R2\\\")=1\"",
                 {"no element COEF(\"R2\")"}}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.label); });

// A two-reaction set over A, B and C: a power-law reaction in the vapour and
// an LHHW reaction in the liquid with one adsorption term.
TEST(ShowReactionSet, TwoReactionsWithTheirDerivedValues) {
  // Indices of texts unquoted, which both command lines pass unchanged.
  Output out = Quorvel(
      "show VEXRXNCFG --components A,B,C --set RXNSET=R1,R2 --set NCLS=2 --set \"ACTIVECLS(1)=PowerLaw\" "
      "--set \"ACTIVECLS(2)=LHHW\" --set \"RXNLIST(1)=R1\" --set \"RXNLIST(2)=R2\" "
      "--set \"RXNCLS(R1, 1)=1\" --set \"RXNCLS(R2, 1)=2\" --set \"RXNPARAM(R1).REACTANTS=A\" "
      "--set \"RXNPARAM(R1).PRODUCTS=B\" --set \"RXNPARAM(R2).PHASE=Liquid\" "
      "--set \"RXNPARAM(R2).LHHW(1).ADSPARAM(1).ACTIVECOMPS=C\" --json");
  ASSERT_EQ(out.status, 0) << out.text;
  testjson::Value report = testjson::Parse(out.out);
  EXPECT_TRUE(report["errors"].items.empty()) << out.text;
  const testjson::Value& members = report["members"];
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"ACTIVEPHASE", "[\"Vapor\", \"Liquid\"]"},
      {"NRXN", "2"},
      {"CLSSET", "[1, 2]"},
      {"RXNLISTSET", "[1, 2]"},
      {"VEXVERSION", "\"20.0\""},
      {"ID", "\"VEX\""},
      {"CLSPARAM(1).RXNCLASS", "\"PowerLaw\""},
      {"CLSPARAM(2).RXNCLASS", "\"LHHW\""},
      {"RXNPARAM(\"R1\").RXNCLASS", "\"PowerLaw\""},
      {"RXNPARAM(\"R1\").RXNCOMPS", "[\"A\", \"B\"]"},
      {"RXNPARAM(\"R2\").RXNCLASS", "\"LHHW\""},
      {"RXNPARAM(\"R2\").RXNCOMPS", "[\"C\"]"},
      {"RXNPARAM(\"R2\").PHASE_DH", "\"Liquid\""},
      {"RXNPARAM(\"R2\").ZREAC(\"C\")", "0.0"},
  };
  for (const auto& [path, value] : expected) {
    const testjson::Value* row = Row(members, path);
    ASSERT_NE(row, nullptr) << path;
    EXPECT_EQ((*row)["value"], testjson::Parse(value)) << path;  // as JSON
  }
  // The stoichiometry over both phases and the three components.
  EXPECT_NE(Row(members, "CSTOICH(\"Liquid\", \"C\")"), nullptr);
  EXPECT_NE(Row(members, "CSTOICH(\"Vapor\", \"A\")"), nullptr);
  // Each union's references reach the set's own members.
  for (const char* reaction : {"R1", "R2"})
    for (const char* reference : {"ACTIVEPHASE", "PROPOPTION"}) {
      const testjson::Value* row = Row(members, "RXNPARAM(\"" + std::string(reaction) + "\")." + reference);
      ASSERT_NE(row, nullptr) << reaction << " " << reference;
      EXPECT_EQ((*row)["kind"].text, "external");
      EXPECT_EQ((*row)["reaches"].text, reference);
    }
  // One class block per reaction, of its kind.
  EXPECT_NE(Row(members, "RXNPARAM(\"R1\").POWERLAW(1)"), nullptr);
  EXPECT_EQ(Row(members, "RXNPARAM(\"R1\").LHHW(1)"), nullptr);
  EXPECT_NE(Row(members, "RXNPARAM(\"R2\").LHHW(1)"), nullptr);
}

// The README's one-reaction power-law set, A + B -> C in the vapour, as
// the flowsheet's T1.
const std::string kSetT1 =
    " --set T1.RXNSET=R1 --set T1.NCLS=1 --set \"T1.ACTIVECLS(1)=PowerLaw\" --set \"T1.RXNLIST(1)=R1\""
    " --set \"T1.RXNCLS(\\\"R1\\\",1)=1\" --set \"T1.RXNCLS(\\\"R1\\\",2)=1\" --set \"T1.CLSCONCTYPE(1)=1\""
    " --set T1.NCONCTYPE=1 --set \"T1.ACTIVECONCTYPE(1,1)=Vapor\" --set \"T1.ACTIVECONCTYPE(1,2)=Molarity\""
    " --set \"T1.RXNCONCTYPE(\\\"R1\\\")=1\" --set \"T1.RXNPARAM(\\\"R1\\\").PHASE=Vapor\""
    " --set \"T1.RXNPARAM(\\\"R1\\\").REACTANTS=A,B\" --set \"T1.RXNPARAM(\\\"R1\\\").PRODUCTS=C\""
    " --set \"T1.CSTOICH(\\\"Vapor\\\",\\\"A\\\").ACTIVERXN=R1\" --set "
    "\"T1.CSTOICH(\\\"Vapor\\\",\\\"B\\\").ACTIVERXN=R1\""
    " --set \"T1.CSTOICH(\\\"Vapor\\\",\\\"C\\\").ACTIVERXN=R1\""
    " --set \"T1.CSTOICH(\\\"Vapor\\\",\\\"A\\\").COEF(\\\"R1\\\")=-1\""
    " --set \"T1.CSTOICH(\\\"Vapor\\\",\\\"B\\\").COEF(\\\"R1\\\")=-1\""
    " --set \"T1.CSTOICH(\\\"Vapor\\\",\\\"C\\\").COEF(\\\"R1\\\")=1\"";

using Paths = std::vector<std::pair<std::string, double>>;

// The own equation counts of the containers that have equations, by path.
Paths Counts(const testjson::Value& report) {
  Paths counts;
  for (const testjson::Value& c : report["containers"].items)
    if (c["localEqnCount"].number != 0) counts.emplace_back(c["path"].text, c["localEqnCount"].number);
  return counts;
}

// The README's example: a one-reaction power-law set at work through the
// reactor-facing rate block. Counts by hand: the block 4 x 3 + 1 + 5 + 1,
// the configuration model 1, its heat-of-reaction model 14, the reaction
// model 6, the concentration model 3 and its link 5, the power law 6.
TEST(ShowRateBlock, TheReadmesReactionSetAtWork) {
  Output out =
      Quorvel("show VEXRXNRATE --components A,B,C --structure T1=VEXRXNCFG --set IRXNCFG=T1" + kSetT1 + " --json");
  ASSERT_EQ(out.status, 0) << out.text;
  testjson::Value report = testjson::Parse(out.out);
  EXPECT_EQ(Counts(report), (Paths{{"", 19},
                                                                 {"IRXNCFGMODEL(1)", 1},
                                                                 {"IRXNCFGMODEL(1).CALCDHRXN(1)", 14},
                                                                 {"IRXNMODEL", 6},
                                                                 {"IRXNMODEL.DRVFORCE(1)", 3},
                                                                 {"IRXNMODEL.IDRVFORCE", 5},
                                                                 {"IRXNMODEL.RXNDIST(\"R1\").POWERLAW(1)", 6}}));
  EXPECT_EQ(report["counts"]["equations"].number, 54);
  EXPECT_TRUE(report["errors"].items.empty()) << out.text;
  // The set is filled in before the block's models read it: no dispatcher
  // reads a reaction the set does not list.
  EXPECT_TRUE(report["warnings"].items.empty()) << out.text;
  for (const testjson::Value& c : report["containers"].items)
    EXPECT_EQ(c["path"].text.find("(\"\")"), std::string::npos) << c["path"].text;
}

// The plug-flow blocks on the same set with two points, the custom one with
// the library's models plugged: the block 3 + 3 + 2 x (1 + 3 + 3 + 1) + 6 +
// 1 + 2, and below it the counts above, the reaction model's per point.
TEST(ShowRateBlock, ThePlugFlowBlocksAtTwoPoints) {
  for (const std::string block :
       {"VEXPLUGRXNRATE", "VEXPLUGRXNRATECUSTOM --set IRXNCFGMODEL=VEXRXNCFGMODEL --set IRXNMODEL=VEXRXNMODEL"}) {
    Output out = Quorvel("show " + block + " --components A,B,C --structure T1=VEXRXNCFG --set IRXNCFG=T1" + kSetT1 +
                         " --set NPOINTS=2 --json");
    ASSERT_EQ(out.status, 0) << block << out.text;
    testjson::Value report = testjson::Parse(out.out);
    Paths expected = {{"", 31}, {"IRXNCFGMODEL(1)", 1}, {"IRXNCFGMODEL(1).CALCDHRXN(1)", 14}};
    for (const std::string point : {"IRXNMODEL(1)", "IRXNMODEL(2)"})
      expected.insert(expected.end(), {{point, 6},
                                       {point + ".DRVFORCE(1)", 3},
                                       {point + ".IDRVFORCE", 5},
                                       {point + ".RXNDIST(\"R1\").POWERLAW(1)", 6}});
    EXPECT_EQ(Counts(report), expected) << block;
    EXPECT_EQ(report["counts"]["equations"].number, 86) << block;
    EXPECT_TRUE(report["errors"].items.empty()) << block << out.text;
  }
}

// A reaction set the flowsheet does not hold: one warning names the
// reference and the name, and an empty set stands in.
TEST(ShowRateBlock, ASetTheFlowsheetLacksIsNamedInOneWarning) {
  Output out = Quorvel("show VEXRXNRATE --components A,B,C --structure T1=VEXRXNCFG --set IRXNCFG=NOSUCH --json");
  ASSERT_EQ(out.status, 0) << out.text;
  testjson::Value report = testjson::Parse(out.out);
  int naming = 0;
  for (const testjson::Value& w : report["warnings"].items)
    if (w.text.find("NOSUCH") != std::string::npos) {
      ++naming;
      EXPECT_NE(w.text.find("IRXNCFG"), std::string::npos) << w.text;
    }
  EXPECT_EQ(naming, 1) << out.text;
  EXPECT_TRUE(report["errors"].items.empty()) << out.text;
}

}  // namespace
