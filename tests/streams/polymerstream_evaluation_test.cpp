// The polymer stream's evaluation members on a small stream whose values the
// test sets: each kind of set (a set, an intersection, the loop's element
// alone, the sites, the pairs of segments and sites), the terms that read the
// loop's element, and the empty sets.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "streams/polymerstream.h"
#include "tests/streams/polymerstream_fixture.h"
#include "tests/support/export_surface.h"
#include "tests/support/paths.h"

namespace {

using streamtest::Polymer;

// Components A, B, C, the inlet's own list A, B; feed components A and the
// assay X1 and X2; segments S1, S2 and two sites, with the per-site segment
// flow as the one attribute the ports carry.
streamtest::Given Small() {
  streamtest::Given g;
  g.components = streamtest::kABC;
  g.lists = {{"IN_F", {"A", "B"}}};
  g.options = {{"Segments", {"S1", "S2"}}, {"SITES", {"2"}}, {"POLY-ATT", {"SSFLOW"}}};
  g.sets = {{"POLYMER_IN_STREAM", "Yes"}, {"FEEDINDEX", "A,X1,X2"}, {"ASSAYNAMES", "X1,X2"}};
  return g;
}

struct Evaluated : testing::Test {
  Polymer run{Small()};
  EQ_POLYMERSTREAM& p = *run.stream;

  void SetUp() override {
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    const std::pair<const char*, const char*> values[] = {
        {"ZN(\"A\")", "0.5"},
        {"ZN(\"B\")", "0.3"},
        {"ZN(\"C\")", "0.2"},
        {"VLSTDC(\"A\")", "2"},
        {"VLSTDC(\"B\")", "10"},
        {"VLSTDC(\"C\")", "5"},
        {"MWC(\"A\")", "10"},
        {"MWC(\"B\")", "20"},
        {"MWC(\"C\")", "30"},
        {"FMCR(\"A\")", "6"},
        {"FMCR(\"X1\")", "100"},
        {"ZR(\"A\")", "0.1"},
        {"ZR(\"X1\")", "0.4"},
        {"ZR(\"X2\")", "0.6"},
        {"ASSAYS(\"X1\").ZN(\"A\")", "0.5"},
        {"ASSAYS(\"X2\").ZN(\"A\")", "0.25"},
        {"IN_F.Z(\"A\")", "0.6"},
        {"IN_F.Z(\"B\")", "0.4"},
        {"SZMOM(1)", "1"},
        {"SZMOM(2)", "2"},
        {"MWSEGS(\"S1\")", "28"},
        {"MWSEGS(\"S2\")", "42"},
        {"SFRAC(\"S1\")", "0.5"},
        {"SFRAC(\"S2\")", "0.5"},
        {"SSFRAC(\"S1\", 1)", "0.25"},
        {"SSFRAC(\"S2\", 1)", "0.75"},
        {"IN_F.POLSITESEG(\"S1\", 1, \"SSFLOW\")", "1"},
        {"IN_F.POLSITESEG(\"S1\", 2, \"SSFLOW\")", "2"},
        {"IN_F.POLSITESEG(\"S2\", 1, \"SSFLOW\")", "3"},
        {"IN_F.POLSITESEG(\"S2\", 2, \"SSFLOW\")", "4"},
    };
    for (const auto& [path, value] : values) ASSERT_TRUE(run.session.Set(path, value)) << path;
  }
};

// An iterator of a string set standing on `element`.
struct OnText {
  SUValue set = SUValue::TextSet();
  EQ_StringSetIter it;
  explicit OnText(const char* element) : set(Make(element)), it(set) {}
  static SUValue Make(const char* element) {
    SUValue s = SUValue::TextSet();
    s += element;
    return s;
  }
};

// An iterator of the integer set {1, 2} standing on `site`.
struct OnSite {
  EQ_IntSetValue set{1, 2};
  EQ_IntegerSetIter it;
  explicit OnSite(int site) : it(set.Set()) {
    while (*it != site) it.Next();
  }
};

TEST_F(Evaluated, SumsOverTheComponentsAndTheirIntersections) {
  OnText b("B");
  // 0.5 * 2 + 0.3 * 10 + 0.2 * 5
  EXPECT_DOUBLE_EQ(p.Sigma91452960(), 5.0);
  EXPECT_DOUBLE_EQ(p.Sigma91455416(b.it), 5.0);
  EXPECT_DOUBLE_EQ(p.Sigma91456216(b.it), 1.0);
  // FEEDINDEX * ComponentList holds A alone: 6 / 10.
  EXPECT_DOUBLE_EQ(p.Sigma91459560(b.it), 0.6);
  // The stream's components that the inlet holds: 10 * 0.6 + 20 * 0.4; the
  // inlet's own list alone.
  EXPECT_DOUBLE_EQ(p.Sigma91508856(), 14.0);
  EXPECT_DOUBLE_EQ(p.Sigma91510160(), 1.0);
  // MWC(c) * ZN(c): 10 * 0.5 + 20 * 0.3 + 30 * 0.2
  EXPECT_DOUBLE_EQ(p.Sigma91513360(b.it), 17.0);
}

TEST_F(Evaluated, TheLoopsElementAloneAndTheAssaysItReads) {
  OnText a("A"), x1("X1"), c("C");
  // [x1] * FEEDINDEX: the one value of an element of the feed, else nothing.
  EXPECT_DOUBLE_EQ(p.Sigma91463192(a.it), 0.1);
  EXPECT_DOUBLE_EQ(p.Sigma91463192(x1.it), 0.4);
  EXPECT_DOUBLE_EQ(p.Sigma91463192(c.it), 0.0);
  // ZR(a) * ASSAYS(a).ZN(x1) over the assays: 0.4 * 0.5 + 0.6 * 0.25
  EXPECT_DOUBLE_EQ(p.Sigma91463864(a.it), 0.35);
  // No blends.
  EXPECT_DOUBLE_EQ(p.Sigma91464808(a.it), 0.0);
}

TEST_F(Evaluated, SumsOverTheSitesAndThePairs) {
  OnSite one(1), two(2);
  OnText s2("S2");
  EXPECT_DOUBLE_EQ(p.Sigma91881072(), 3.0);
  // The inlet's per-site segment flows, all four pairs, whatever the
  // unread iterator stands on.
  EXPECT_DOUBLE_EQ(p.Sigma91884536(), 10.0);
  EXPECT_DOUBLE_EQ(p.Sigma91747672(one.it), 10.0);
  EXPECT_DOUBLE_EQ(p.Sigma91747672(two.it), 10.0);
  // One segment over the sites, one site over the segments.
  EXPECT_DOUBLE_EQ(p.Sigma91937768(s2.it), 7.0);
  EXPECT_DOUBLE_EQ(p.Sigma91837384(two.it, s2.it), 6.0);
  EXPECT_DOUBLE_EQ(p.Sigma91835544(one.it), 4.0);
  // MWSEGS(s) * SSFRAC(s, x1): 28 * 0.25 + 42 * 0.75
  EXPECT_DOUBLE_EQ(p.Sigma91793856(one.it), 38.5);
  // MWSEGS(s) * SFRAC(s): 28 * 0.5 + 42 * 0.5
  EXPECT_DOUBLE_EQ(p.Sigma91773280(), 35.0);
}

TEST(PolymerStreamEvaluation, EmptySetsSumToZero) {
  streamtest::Given g;
  g.components = {};
  Polymer run(g);
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  EQ_POLYMERSTREAM& p = *run.stream;
  EXPECT_EQ(p.Sigma91452960(), 0.0);
  EXPECT_EQ(p.Sigma91773280(), 0.0);
  EXPECT_EQ(p.Sigma91881072(), 0.0);
  EXPECT_EQ(p.Sigma91884536(), 0.0);
  EXPECT_EQ(p.Sigma91938528(), 0.0);
}

// Segments without sites: a pair sum has no pair.
TEST(PolymerStreamEvaluation, SegmentsWithoutSitesMakeNoPair) {
  streamtest::Given g;
  g.components = streamtest::kABC;
  g.options = {{"Segments", {"S1", "S2"}}};
  Polymer run(g);
  ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
  ASSERT_TRUE(run.session.Set("SFLOW(\"S1\")", "1.5"));
  ASSERT_TRUE(run.session.Set("SFLOW(\"S2\")", "2.5"));
  EXPECT_EQ(run.stream->Sigma91884536(), 0.0);
  EXPECT_DOUBLE_EQ(run.stream->Sigma91867552(), 4.0);
}

#if !defined(_WIN32)
// The 155 members stand in the export list (which the Windows check compares
// with the DLL's), each under the parameters of the loops around the list it
// mirrors, and so does the set member of the sample points.
TEST(PolymerStreamEvaluation, EveryMemberIsExportedUnderItsParameters) {
  const std::set<std::string> exported = testsupport::ReadExportList(testsupport::kExportList);
  ASSERT_FALSE(exported.empty()) << "cannot read " << testsupport::kExportList;
  std::map<std::string, int> byParameters;
  for (const std::string& name : exported)
    if (name.rfind("EQ_POLYMERSTREAM::Sigma", 0) == 0) ++byParameters[name.substr(name.find('('))];
  EXPECT_EQ(byParameters, (std::map<std::string, int>{{"()", 54},
                                                      {"(EQ_StringSetIter&)", 61},
                                                      {"(EQ_IntegerSetIter&)", 33},
                                                      {"(EQ_IntegerSetIter&, EQ_StringSetIter&)", 7}}));
  for (const char* name : {"EQ_POLYMERSTREAM::Sigma91452960()", "EQ_POLYMERSTREAM::Sigma91463864(EQ_StringSetIter&)",
                           "EQ_POLYMERSTREAM::Sigma91746864(EQ_IntegerSetIter&)",
                           "EQ_POLYMERSTREAM::Sigma91854256(EQ_IntegerSetIter&, EQ_StringSetIter&)",
                           "EQ_POLYMERSTREAM::Sigma91938528()", "EQ_POLYMERSTREAM::UnionFn85222896()"})
    EXPECT_TRUE(exported.count(name)) << name;
}
#endif

}  // namespace
