// The material stream's evaluation members: their names and argument forms
// among what the library exports, their values on given values worked by
// hand, and that calling them reads values and changes none.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "streams/materialstream.h"
#include "tests/streams/materialstream_evaluation_members.h"
#include "tests/support/export_surface.h"
#include "tests/support/paths.h"

namespace {

using streamtest::Outer;

using Names = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

// Each member and its parameters, in the class's order.
const std::vector<std::pair<std::string, std::string>> kMembers = {
    {"Sigma91032376", ""},
    {"Sigma91063136", ""},
    {"Sigma91064816", ""},
    {"Sigma91066160", "EQ_StringSetIter&"},
    {"Sigma91066968", "EQ_StringSetIter&"},
    {"Sigma91069256", "EQ_StringSetIter&"},
    {"Sigma91071088", "EQ_StringSetIter&"},
    {"Sigma91071720", "EQ_StringSetIter&"},
    {"Sigma91073432", "EQ_StringSetIter&"},
    {"Sigma91075896", "EQ_StringSetIter&"},
    {"Sigma91078216", "EQ_StringSetIter&"},
    {"Sigma91080184", "EQ_StringSetIter&"},
    {"Sigma91083064", "EQ_StringSetIter&"},
    {"Sigma91083736", "EQ_StringSetIter&"},
    {"Sigma91084680", "EQ_StringSetIter&"},
    {"Sigma91085776", "EQ_StringSetIter&"},
    {"Sigma91086576", "EQ_StringSetIter&"},
    {"Sigma91087248", "EQ_StringSetIter&"},
    {"Sigma91088712", "EQ_StringSetIter&"},
    {"Sigma91089384", "EQ_StringSetIter&"},
    {"Sigma91090328", "EQ_StringSetIter&"},
    {"Sigma91091896", "EQ_StringSetIter&"},
    {"Max91092696", "EQ_StringSetIter&, int, double"},
    {"Sigma91094336", "EQ_StringSetIter&"},
    {"Max91095272", "EQ_StringSetIter&, int, double"},
    {"Sigma91096872", "EQ_StringSetIter&"},
    {"Max91097808", "EQ_StringSetIter&, int, double"},
    {"Sigma91099728", "EQ_StringSetIter&"},
    {"Sigma91100400", "EQ_StringSetIter&"},
    {"Sigma91101344", "EQ_StringSetIter&"},
    {"Sigma91102872", "EQ_StringSetIter&"},
    {"Sigma91104864", "EQ_StringSetIter&"},
    {"Sigma91106816", "EQ_StringSetIter&"},
    {"Sigma91109136", "EQ_StringSetIter&"},
    {"Sigma91109808", "EQ_StringSetIter&"},
    {"Sigma91110752", "EQ_StringSetIter&"},
    {"Sigma91111912", "EQ_StringSetIter&"},
    {"Sigma91113744", "EQ_StringSetIter&"},
    {"Sigma91114416", "EQ_StringSetIter&"},
    {"Sigma91115360", "EQ_StringSetIter&"},
    {"Sigma91116992", ""},
    {"Sigma91118416", ""},
    {"Sigma91119712", "EQ_StringSetIter&"},
    {"Sigma91120384", "EQ_StringSetIter&"},
    {"Sigma91121328", "EQ_StringSetIter&"},
    {"Sigma91122488", "EQ_StringSetIter&"},
    {"Sigma91124320", "EQ_StringSetIter&"},
    {"Sigma91124992", "EQ_StringSetIter&"},
    {"Sigma91125936", "EQ_StringSetIter&"},
    {"Sigma91127568", ""},
    {"Sigma91128992", ""},
    {"Sigma91130296", "EQ_StringSetIter&"},
    {"Sigma91130976", "EQ_StringSetIter&"},
    {"Sigma91131928", "EQ_StringSetIter&"},
    {"Sigma91133032", "EQ_StringSetIter&"},
    {"Sigma91135144", "EQ_StringSetIter&"},
    {"Sigma91135824", "EQ_StringSetIter&"},
    {"Sigma91136776", "EQ_StringSetIter&"},
    {"Sigma91138416", ""},
    {"Sigma91139448", ""},
    {"Sigma91143024", "EQ_StringSetIter&"},
    {"Sigma91143824", "EQ_StringSetIter&"},
    {"Sigma91146672", ""},
    {"Sigma91147976", ""},
    {"Sigma91150568", ""},
    {"Sigma91153104", "EQ_StringSetIter&"},
    {"Sigma91154776", ""},
    {"Sigma91166336", "EQ_StringSetIter&"},
    {"Sigma91167008", "EQ_StringSetIter&"},
    {"Sigma91167952", "EQ_StringSetIter&"},
    {"Sigma91169168", "EQ_StringSetIter&"},
    {"Sigma91170392", "EQ_StringSetIter&"},
    {"Sigma91171112", "EQ_StringSetIter&"},
    {"Sigma91172648", "EQ_StringSetIter&"},
    {"Sigma91173776", "EQ_StringSetIter&"},
    {"Sigma91174496", "EQ_StringSetIter&"},
    {"Sigma91175896", "EQ_StringSetIter&"},
    {"Sigma91177120", "EQ_StringSetIter&"},
    {"Sigma91177840", "EQ_StringSetIter&"},
    {"Sigma91179760", "EQ_StringSetIter&"},
    {"Sigma91180432", "EQ_StringSetIter&"},
    {"Sigma91181376", "EQ_StringSetIter&"},
    {"Sigma91182472", "EQ_StringSetIter&"},
    {"Sigma91183240", "EQ_StringSetIter&"},
    {"Sigma91183872", "EQ_StringSetIter&"},
};

#if !defined(_WIN32)
// The Linux library's export list; the Windows check compares the DLL's
// export table with this same list, so the names stand on both targets.
TEST(MaterialStreamEvaluation, EveryMemberIsExportedUnderItsParametersAndNoOther) {
  const std::set<std::string> exported = testsupport::ReadExportList(testsupport::kExportList);
  ASSERT_FALSE(exported.empty()) << "cannot read " << testsupport::kExportList;
  std::set<std::string> expected;
  for (const auto& [name, parameters] : kMembers) {
    const std::string signature = "EQ_MATERIALSTREAM::" + name + "(" + parameters + ")";
    EXPECT_TRUE(exported.count(signature)) << signature << " is not exported";
    expected.insert(signature);
  }
  EXPECT_EQ(expected.size(), kMembers.size()) << "a member listed twice";
  // No other Sigma or Max member, nor one of these under other parameters.
  for (const std::string& name : exported) {
    if (name.rfind("EQ_MATERIALSTREAM::Sigma", 0) == 0 || name.rfind("EQ_MATERIALSTREAM::Max", 0) == 0) {
      EXPECT_TRUE(expected.count(name)) << name << " is exported and not listed";
    }
  }
}
#endif

// What a test gives a stream: options and sets before its drive, values
// after it. (A round empties the feed set and fills it again, which makes
// the arrays over it anew: a value given before the drive would not last.)
struct Given {
  Names components;
  Values options, values;
  std::vector<std::pair<std::string, Names>> portLists;  // a port's own list
};

// A stream made by the factory, given what the test gives.
struct Stream {
  host::ModelLibrary library;
  host::Session session;
  EQ_MATERIALSTREAM* stream = nullptr;
  bool ok = false;

  explicit Stream(const Given& g) {
    if (!session.Create(library, "MATERIALSTREAM")) return;
    stream = dynamic_cast<EQ_MATERIALSTREAM*>(session.root());
    ok = session.SetComponents("", g.components);
    for (const auto& [port, names] : g.portLists) ok = session.SetComponents(port, names) && ok;
    for (const auto& [path, value] : g.options) ok = session.Set(path, value) && ok;
    ok = session.Drive() && ok;
    for (const auto& [path, value] : g.values) ok = session.Set(path, value) && ok;
  }
  const Names& errors() const { return session.recorder().errors; }
};

const Names kABC = {"A", "B", "C"};
// What a maximum gives when no element answers: the most negative double.
const double kNone = -1.7976931348623157e+308;

// A feed of component A and the assays X1 and X2.
const Given kAssayFeed = {
    kABC,
    {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,X1,X2"}, {"ASSAYNAMES", "X1,X2"}},
    {{"ZR(\"A\")", "0.1"},
     {"ZR(\"X1\")", "0.4"},
     {"ZR(\"X2\")", "0.6"},
     {"ASSAYS(\"X1\").ZN(\"A\")", "0.5"},
     {"ASSAYS(\"X2\").ZN(\"A\")", "0.25"},
     {"MWC(\"A\")", "10"},
     {"MWC(\"B\")", "30"},
     {"MWC(\"C\")", "30"}},
    {},
};

TEST(MaterialStreamEvaluation, TheSpecifiedCompositionOfAComponentAndTheLargestMolarWeight) {
  Stream s(kAssayFeed);
  ASSERT_TRUE(s.ok) << testing::PrintToString(s.errors());
  EQ_MATERIALSTREAM& m = *s.stream;
  Outer a("A"), b("B");
  // Its own specified value where the component is a feed index, else none.
  EXPECT_EQ(m.Sigma91083064(a.iter), 0.1);
  EXPECT_EQ(m.Sigma91083064(b.iter), 0.0);
  // 0.4 * 0.5 + 0.6 * 0.25 from the two assays; no blends.
  EXPECT_DOUBLE_EQ(m.Sigma91083736(a.iter), 0.35);
  EXPECT_EQ(m.Sigma91084680(a.iter), 0.0);

  // The maximum of 10, 30, 30; at a position, whether the element there is
  // the value given: each of the two equal largest ones is.
  struct Case {
    int position;
    double value, expected;
  };
  const Case cases[] = {
      {-1, 30.0, 30.0}, {-1, 0.0, 30.0}, {1, 30.0, 1.0},     {2, 30.0, 1.0},     {0, 30.0, 0.0},
      {0, 10.0, 1.0},   {1, 30.5, 0.0},  {3, 30.0, kNone},     {7, 10.0, kNone},
      // A negative position other than -1 names no element.
      {-2, 30.0, kNone}, {INT_MIN, 10.0, kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << ", value " << c.value);
    EXPECT_EQ(m.Max91092696(a.iter, c.position, c.value), c.expected);
    EXPECT_EQ(m.Max91095272(a.iter, c.position, c.value), c.expected);
    EXPECT_EQ(m.Max91097808(a.iter, c.position, c.value), c.expected);
  }
}

TEST(MaterialStreamEvaluation, AMaximumOverNoComponentsIsTheMostNegativeDouble) {
  Stream s(Given{});
  ASSERT_TRUE(s.ok) << testing::PrintToString(s.errors());
  Outer a("A");
  EXPECT_EQ(s.stream->Max91092696(a.iter, -1, 0.0), kNone);
  EXPECT_EQ(s.stream->Max91092696(a.iter, 0, 0.0), kNone);
  EXPECT_EQ(s.stream->Sigma91032376(), 0.0);
  EXPECT_EQ(s.stream->Sigma91083064(a.iter), 0.0);
}

// Feed indices C, X1, A, B1 (the blend B1); the standard-volume feed set
// B, X1; the inlet's own list B, C, D and the outlet's C, A. Values are
// binary fractions, so every sum is exact in any order.
const Given kWideFeed = {
    kABC,
    {{"ASSAYBLEND", "true"},
     {"FEEDCOMPS", "C,X1,A,B1"},
     {"ASSAYNAMES", "X1"},
     {"BLENDNAMES", "B1"},
     {"FEEDINDEX1", "B,X1"}},
    {    {"ZR(\"C\")", "0.25"},
    {"ZR(\"X1\")", "0.5"},
    {"ZR(\"A\")", "0.125"},
    {"ZR(\"B1\")", "0.125"},
    {"ASSAYS(\"X1\").ZN(\"A\")", "0.75"},
    {"ASSAYS(\"X1\").ZN(\"C\")", "0.25"},
    {"BLENDS(\"B1\").ZN(\"A\")", "0.5"},
    {"BLENDS(\"B1\").ZN(\"C\")", "0.25"},
    {"MWC(\"A\")", "10"},
    {"MWC(\"B\")", "30"},
    {"MWC(\"C\")", "30"},
    {"FMCR(\"A\")", "20"},
    {"FMCR(\"C\")", "60"},
    {"FMCR(\"X1\")", "1000"},
    {"FCR(\"C\")", "1"},
    {"FCR(\"X1\")", "2"},
    {"FCR(\"A\")", "4"},
    {"FCR(\"B1\")", "8"},
    {"GEN(\"A\")", "1"},
    {"GEN(\"B\")", "2"},
    {"GEN(\"C\")", "4"},
    {"ZVLSTDN(\"B\")", "0.5"},
    {"ZVLSTDN(\"X1\")", "0.75"},
    {"VLSTDC(\"B\")", "0.25"},
    {"FVLSTDC(\"B\")", "1.5"},
    {"FVLSTDC(\"X1\")", "2.5"},
    {"IN_F.Z(\"B\")", "0.25"},
    {"IN_F.Z(\"C\")", "0.5"},
    {"IN_F.Z(\"D\")", "0.125"},
    {"OUT_P.ZREV(\"C\")", "0.5"},
    {"OUT_P.ZREV(\"A\")", "0.25"}},
    {{"IN_F", {"B", "C", "D"}}, {"OUT_P", {"C", "A"}}},
};

TEST(MaterialStreamEvaluation, SetsTermsAndTheOuterElement) {
  Stream s(kWideFeed);
  ASSERT_TRUE(s.ok) << testing::PrintToString(s.errors());
  struct Case {
    const char* what;
    streamtest::EvaluationCall member;
    const char* outer;
    double expected;
  };
  const Case cases[] = {
      {"own value of a feed index", QV_AT_OUTER(Sigma91083064), "C", 0.25},
      {"own value, not a feed index", QV_AT_OUTER(Sigma91083064), "B", 0.0},
      {"assays at C", QV_AT_OUTER(Sigma91083736), "C", 0.5 * 0.25},
      {"blends at A", QV_AT_OUTER(Sigma91084680), "A", 0.125 * 0.5},
      {"blends at C", QV_AT_OUTER(Sigma91084680), "C", 0.125 * 0.25},
      {"blends at B", QV_AT_OUTER(Sigma91084680), "B", 0.0},
      {"every feed index", QV_AT_OUTER(Sigma91071088), "A", 1 + 2 + 4 + 8},
      {"every feed index, no argument", QV_NO_OUTER(Sigma91116992), "A", 15.0},
      {"feed indices that are components", QV_AT_OUTER(Sigma91073432), "B", 20.0 / 10 + 60.0 / 30},
      {"the components, no argument", QV_NO_OUTER(Sigma91032376), "A", 7.0},
      {"standard-volume feed set that are components", QV_AT_OUTER(Sigma91069256), "A", 0.5 / 0.25},
      {"the whole standard-volume feed set", QV_AT_OUTER(Sigma91133032), "A", 1.5 + 2.5},
      {"components of the inlet's list", QV_NO_OUTER(Sigma91146672), "A", 30 * 0.25 + 30 * 0.5},
      {"the inlet's list", QV_NO_OUTER(Sigma91147976), "A", 0.25 + 0.5 + 0.125},
      {"components of the outlet's list", QV_AT_OUTER(Sigma91171112), "B", 10 * 0.25 + 30 * 0.5},
      {"the outlet's list", QV_AT_OUTER(Sigma91169168), "B", 0.5 + 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Outer outer(c.outer);
    EXPECT_EQ(c.member(*s.stream, outer.iter), c.expected);
  }
}

// The values of the stream's members and their elements, as reported.
std::vector<std::tuple<std::string, std::string, bool>> ReportedValues(const host::Session& session) {
  std::vector<std::tuple<std::string, std::string, bool>> values;
  for (const host::Report::Member& m : host::MakeReport(session).members)
    values.emplace_back(m.path, m.value.value_or(""), m.outside);
  return values;
}

TEST(MaterialStreamEvaluation, ACallTwiceGivesOneValueAndChangesNoValue) {
  Stream s(kWideFeed);
  ASSERT_TRUE(s.ok) << testing::PrintToString(s.errors());
  const auto before = ReportedValues(s.session);
  const std::vector<streamtest::EvaluationMember> members = streamtest::EvaluationMembers();
  ASSERT_EQ(members.size(), kMembers.size());
  Outer a("A");
  for (size_t k = 0; k < members.size(); ++k) {
    const double first = members[k].value(*s.stream, a.iter);
    EXPECT_EQ(members[k].value(*s.stream, a.iter), first) << members[k].name;
  }
  EXPECT_EQ(ReportedValues(s.session), before);
}

// The class declares its members in the table's order, each with the
// statement the table pairs it with.
TEST(MaterialStreamEvaluation, TheClassKeepsTheTablesOrderAndPairing) {
  Names declared;
#define QV_SIGMA(NUMBER, ARGUMENT, SET, TERM, STATEMENT) declared.push_back("Sigma" #NUMBER " " #STATEMENT);
#define QV_MAX(NUMBER, SET, TERM, STATEMENT) declared.push_back("Max" #NUMBER " " #STATEMENT);
  QV_MATERIALSTREAM_EVALUATION(QV_SIGMA, QV_MAX)
#undef QV_SIGMA
#undef QV_MAX
  Names tabled;
  for (const streamtest::EvaluationMember& m : streamtest::EvaluationMembers())
    tabled.push_back(m.name + " EQ_Eqn" + std::to_string(m.statement));
  EXPECT_EQ(declared, tabled);
}

// An assay name that is no feed index: its specified value is made on
// demand, outside its sets, and the host warns of it; nothing is checked
// and nothing fails.
TEST(MaterialStreamEvaluation, AnAssayThatIsNoFeedIndexGetsItsElementOnDemand) {
  Given given = kAssayFeed;
  given.options.emplace_back("ASSAYNAMES", "X1,X2,X9");
  Stream s(given);
  ASSERT_TRUE(s.ok) << testing::PrintToString(s.errors());
  Outer a("A");
  // X9's mole fractions start at 0.0, so it adds nothing.
  EXPECT_DOUBLE_EQ(s.stream->Sigma91083736(a.iter), 0.35);
  bool outside = false;
  for (const host::Report::Member& m : host::MakeReport(s.session).members)
    if (m.path == "ZR(\"X9\")") outside = m.outside;
  EXPECT_TRUE(outside);
  s.session.Drive();
  const Names& warnings = s.session.recorder().warnings;
  EXPECT_NE(std::find_if(warnings.begin(), warnings.end(),
                         [](const std::string& w) { return w.find("array ZR has element") != std::string::npos &&
                                                           w.find("X9") != std::string::npos; }),
            warnings.end())
      << testing::PrintToString(warnings);
}

}  // namespace
