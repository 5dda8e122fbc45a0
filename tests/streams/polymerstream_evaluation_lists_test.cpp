// Each of the polymer stream's 155 evaluation members against the sum list
// it mirrors: on streams whose options emit every statement with a list,
// the member's value at the statement's loop element equals the runtime's
// value of that list, so the member's set, term and element are the list's.
// Which list each member mirrors is this file's own table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/eop.h"
#include "runtime/evaluator.h"
#include "streams/polymerstream.h"
#include "tests/streams/polymerstream_fixture.h"
#include "tests/streams/stream_lists.h"

namespace {

using streamtest::GiveDistinctValues;
using streamtest::Given;
using streamtest::Names;
using streamtest::TreeEnd;
using streamtest::Polymer;
using streamtest::Values;

// What a statement's instance loops over: the element its k-th instance
// stands on. Sites then segments: the site outer, the segment inner.
enum class Loop { None, Component, Segment, Site, SiteThenSegment, Point };

// The iterators a member is called with, standing on one text and one
// integer.
struct Outer {
  // A text set whose only element is the given text. It must stay declared before `text`, because
  // members are built in declaration order and the iterator is constructed on this set. The
  // default initializer here is replaced by the constructor's `Texts(t)`.
  SUValue texts = SUValue::TextSet();
  // Built with `i` as both constructor arguments. `integer` is then made from its `Set()`, so this
  // field likewise has to come before that iterator.
  EQ_IntSetValue integers;
  EQ_StringSetIter text;
  EQ_IntegerSetIter integer;
  // For loops whose element is not read, callers pass "" and 0. The iterators still stand on
  // something, but the member ignores them.
  Outer(const std::string& t, int i) : texts(Texts(t)), integers(i, i), text(texts), integer(integers.Set()) {}
  // Starts from an empty text set and appends `t`. For `t` = "" the set therefore holds one empty
  // text, not zero elements.
  static SUValue Texts(const std::string& t) {
    SUValue s = SUValue::TextSet();
    s += t.c_str();
    return s;
  }
};

using Call = std::function<double(EQ_POLYMERSTREAM&, Outer&)>;

// One row of the table: a member, a way to call it with the iterators of an `Outer`, and the
// emitted list it must equal.
struct Mirror {
  const char* name;
  Call value;
  int statement;  // of the list it mirrors
  int position;   // of that list among the statement's lists, from 1
  // Tells `ElementOf` which iterator to set from the statement's instance index, and from which
  // set of the stream.
  Loop loop;
};

// Each macro wraps member `Sigma##N` in a lambda that passes just the iterators its signature
// takes. `NONE` ignores the `Outer`, and `IS` passes the integer before the text.
#define QV_NONE(N) [](EQ_POLYMERSTREAM& p, Outer&) { return p.Sigma##N(); }
#define QV_S(N) [](EQ_POLYMERSTREAM& p, Outer& o) { return p.Sigma##N(o.text); }
#define QV_I(N) [](EQ_POLYMERSTREAM& p, Outer& o) { return p.Sigma##N(o.integer); }
#define QV_IS(N) [](EQ_POLYMERSTREAM& p, Outer& o) { return p.Sigma##N(o.integer, o.text); }
// Builds a `Mirror` by stringizing `N` for the name and pasting `ARGUMENTS` onto `QV_` to pick the
// lambda. For example, `QV_ROW(S, 91455416, 119, 1, Component)` yields {"Sigma91455416", a lambda
// calling p.Sigma91455416(o.text), 119, 1, Loop::Component}.
#define QV_ROW(ARGUMENTS, N, STATEMENT, POSITION, LOOP) \
  {"Sigma" #N, QV_##ARGUMENTS(N), STATEMENT, POSITION, Loop::LOOP}

// The test asserts that this table has exactly 155 rows. Rows sharing a statement must carry
// positions 1, 2, 3… in the order the lists are emitted, because the j-th emitted list is paired
// with the j-th row after sorting by position.
const Mirror kMirrors[] = {
    // Group 79.
    QV_ROW(NONE, 91452960, 116, 1, None),
    QV_ROW(S, 91455416, 119, 1, Component),
    QV_ROW(S, 91456216, 119, 2, Component),
    QV_ROW(S, 91457416, 120, 1, Component),
    QV_ROW(S, 91459560, 122, 1, Component),
    QV_ROW(S, 91461368, 124, 1, Component),
    QV_ROW(S, 91463192, 126, 1, Component),
    QV_ROW(S, 91463864, 126, 2, Component),
    QV_ROW(S, 91464808, 126, 3, Component),
    QV_ROW(S, 91465904, 127, 1, Component),
    QV_ROW(S, 91466512, 128, 1, Component),
    QV_ROW(S, 91467896, 129, 1, Component),
    QV_ROW(S, 91468568, 129, 2, Component),
    QV_ROW(S, 91469512, 129, 3, Component),
    QV_ROW(S, 91470608, 130, 1, Component),
    QV_ROW(S, 91471216, 131, 1, Component),
    QV_ROW(S, 91472608, 132, 1, Component),
    QV_ROW(S, 91473280, 132, 2, Component),
    QV_ROW(S, 91474224, 132, 3, Component),
    QV_ROW(S, 91475320, 133, 1, Component),
    QV_ROW(S, 91475928, 134, 1, Component),
    QV_ROW(S, 91477312, 135, 1, Component),
    QV_ROW(S, 91477984, 135, 2, Component),
    QV_ROW(S, 91478928, 135, 3, Component),
    QV_ROW(S, 91480024, 136, 1, Component),
    QV_ROW(S, 91480784, 137, 1, Component),
    QV_ROW(S, 91482320, 138, 1, Component),
    QV_ROW(S, 91482992, 138, 2, Component),
    QV_ROW(S, 91483936, 138, 3, Component),
    QV_ROW(NONE, 91485728, 141, 1, None),
    QV_ROW(S, 91486960, 142, 1, Component),
    QV_ROW(S, 91487632, 142, 2, Component),
    QV_ROW(S, 91488576, 142, 3, Component),
    QV_ROW(S, 91489672, 143, 1, Component),
    QV_ROW(S, 91490432, 144, 1, Component),
    QV_ROW(S, 91491968, 145, 1, Component),
    QV_ROW(S, 91492640, 145, 2, Component),
    QV_ROW(S, 91493584, 145, 3, Component),
    QV_ROW(NONE, 91495376, 148, 1, None),
    QV_ROW(S, 91496608, 149, 1, Component),
    QV_ROW(S, 91497288, 149, 2, Component),
    QV_ROW(S, 91498240, 149, 3, Component),
    QV_ROW(S, 91499344, 150, 1, Component),
    QV_ROW(S, 91500104, 151, 1, Component),
    QV_ROW(S, 91501640, 152, 1, Component),
    QV_ROW(S, 91502320, 152, 2, Component),
    QV_ROW(S, 91503272, 152, 3, Component),
    QV_ROW(NONE, 91505080, 155, 1, None),
    QV_ROW(NONE, 91508856, 160, 1, None),
    QV_ROW(NONE, 91510160, 160, 2, None),
    // Group 80.
    QV_ROW(S, 91513360, 165, 1, Component),
    QV_ROW(NONE, 91515032, 167, 1, None),
    // Group 81: the loop's point is not read.
    QV_ROW(I, 91746864, 177, 1, Point),
    QV_ROW(I, 91747672, 178, 1, Point),
    // Group 82, a free inlet.
    QV_ROW(NONE, 91773280, 215, 1, None),
    QV_ROW(NONE, 91782416, 227, 1, None),
    QV_ROW(S, 91785232, 230, 1, Segment),
    QV_ROW(NONE, 91791672, 236, 1, None),
    QV_ROW(S, 91792288, 237, 1, Segment),
    QV_ROW(I, 91793856, 239, 1, Site),
    QV_ROW(NONE, 91795120, 240, 1, None),
    // Group 82, derived from a connected inlet.
    QV_ROW(S, 91817152, 264, 1, Segment),
    QV_ROW(NONE, 91817728, 265, 1, None),
    QV_ROW(NONE, 91818592, 266, 1, None),
    QV_ROW(NONE, 91820024, 267, 1, None),
    QV_ROW(NONE, 91822336, 269, 1, None),
    QV_ROW(NONE, 91823512, 270, 1, None),
    QV_ROW(NONE, 91824472, 271, 1, None),
    QV_ROW(NONE, 91824784, 271, 2, None),
    QV_ROW(NONE, 91825560, 272, 1, None),
    QV_ROW(S, 91826656, 273, 1, Segment),
    QV_ROW(S, 91827256, 274, 1, Segment),
    QV_ROW(NONE, 91828232, 275, 1, None),
    QV_ROW(NONE, 91829960, 277, 1, None),
    QV_ROW(S, 91832840, 280, 1, Segment),
    QV_ROW(I, 91835544, 283, 1, Site),
    QV_ROW(I, 91836488, 284, 1, Site),
    QV_ROW(I, 91836760, 284, 2, Site),
    QV_ROW(IS, 91837384, 285, 1, SiteThenSegment),
    QV_ROW(I, 91838232, 286, 1, Site),
    QV_ROW(I, 91840416, 288, 1, Site),
    QV_ROW(I, 91841544, 289, 1, Site),
    QV_ROW(I, 91842632, 290, 1, Site),
    QV_ROW(I, 91843616, 291, 1, Site),
    QV_ROW(I, 91843928, 291, 2, Site),
    QV_ROW(I, 91844688, 292, 1, Site),
    QV_ROW(IS, 91845752, 293, 1, SiteThenSegment),
    QV_ROW(IS, 91846352, 294, 1, SiteThenSegment),
    QV_ROW(I, 91847256, 295, 1, Site),
    QV_ROW(I, 91848240, 296, 1, Site),
    QV_ROW(I, 91848552, 296, 2, Site),
    QV_ROW(I, 91849040, 297, 1, Site),
    QV_ROW(IS, 91849848, 298, 1, SiteThenSegment),
    QV_ROW(IS, 91850472, 299, 1, SiteThenSegment),
    QV_ROW(I, 91851304, 300, 1, Site),
    QV_ROW(I, 91852016, 301, 1, Site),
    QV_ROW(I, 91852328, 301, 2, Site),
    QV_ROW(I, 91852824, 302, 1, Site),
    QV_ROW(IS, 91853632, 303, 1, SiteThenSegment),
    QV_ROW(IS, 91854256, 304, 1, SiteThenSegment),
    QV_ROW(I, 91855088, 305, 1, Site),
    QV_ROW(I, 91855856, 306, 1, Site),
    QV_ROW(S, 91857088, 307, 1, Segment),
    QV_ROW(S, 91857496, 308, 1, Segment),
    QV_ROW(S, 91857880, 309, 1, Segment),
    QV_ROW(S, 91858152, 309, 2, Segment),
    QV_ROW(S, 91858616, 310, 1, Segment),
    QV_ROW(S, 91858888, 310, 2, Segment),
    QV_ROW(NONE, 91859392, 311, 1, None),
    QV_ROW(NONE, 91859792, 312, 1, None),
    QV_ROW(NONE, 91860232, 313, 1, None),
    QV_ROW(NONE, 91860544, 313, 2, None),
    QV_ROW(NONE, 91861320, 314, 1, None),
    QV_ROW(NONE, 91861592, 314, 2, None),
    // Group 82, the composite attributes.
    QV_ROW(NONE, 91867552, 322, 1, None),
    QV_ROW(NONE, 91876136, 334, 1, None),
    QV_ROW(NONE, 91877664, 336, 1, None),
    QV_ROW(NONE, 91878720, 338, 1, None),
    QV_ROW(NONE, 91881072, 342, 1, None),
    QV_ROW(S, 91882200, 344, 1, Segment),
    QV_ROW(I, 91882736, 345, 1, Site),
    QV_ROW(NONE, 91883160, 346, 1, None),
    QV_ROW(NONE, 91883672, 347, 1, None),
    QV_ROW(NONE, 91884536, 348, 1, None),
    QV_ROW(NONE, 91884848, 348, 2, None),
    QV_ROW(S, 91886336, 350, 1, Segment),
    QV_ROW(S, 91886608, 350, 2, Segment),
    QV_ROW(NONE, 91889560, 355, 1, None),
    QV_ROW(NONE, 91890000, 356, 1, None),
    QV_ROW(NONE, 91890312, 356, 2, None),
    QV_ROW(NONE, 91893616, 361, 1, None),
    QV_ROW(NONE, 91894064, 362, 1, None),
    QV_ROW(NONE, 91894376, 362, 2, None),
    QV_ROW(NONE, 91896616, 365, 1, None),
    QV_ROW(NONE, 91897016, 366, 1, None),
    QV_ROW(NONE, 91897328, 366, 2, None),
    QV_ROW(NONE, 91898944, 368, 1, None),
    QV_ROW(NONE, 91899344, 369, 1, None),
    QV_ROW(NONE, 91899656, 369, 2, None),
    QV_ROW(NONE, 91901272, 371, 1, None),
    QV_ROW(NONE, 91901672, 372, 1, None),
    QV_ROW(NONE, 91901944, 372, 2, None),
    QV_ROW(NONE, 91903696, 374, 1, None),
    QV_ROW(I, 91907248, 380, 1, Site),
    QV_ROW(I, 91907656, 381, 1, Site),
    QV_ROW(I, 91908296, 382, 1, Site),
    QV_ROW(I, 91913056, 389, 1, Site),
    QV_ROW(I, 91913464, 390, 1, Site),
    QV_ROW(I, 91914104, 391, 1, Site),
    QV_ROW(I, 91918864, 398, 1, Site),
    QV_ROW(I, 91919272, 399, 1, Site),
    QV_ROW(I, 91919912, 400, 1, Site),
    // Group 83.
    QV_ROW(NONE, 91937072, 430, 1, None),
    QV_ROW(S, 91937768, 431, 1, Segment),
    QV_ROW(NONE, 91938528, 432, 1, None),
};

#undef QV_ROW
#undef QV_NONE
#undef QV_S
#undef QV_I
#undef QV_IS

// ------------------------------------------------------------- the streams

const Values kAssays = {{"ASSAYBLEND", "true"},
                        {"FEEDCOMPS", "C,X2,A,Y1,X1"},
                        {"ASSAYNAMES", "X2,X1"},
                        {"BLENDNAMES", "Y1"}};

// Components A, B, C; the inlet's list C, B, E, A; the composition basis
// and, where given, assays X1, X2 and a blend Y1 specified beside A and C
// (B is no specified name).
Given Feed(const char* basis, const char* normalised, bool assays) {
  // Built so the inlet's list holds E, which is not a component, alongside the components in a
  // different order.
  Given g;
  g.components = streamtest::kABC;
  g.lists = {{"IN_F", {"C", "B", "E", "A"}}};
  g.sets = {{"COMPBASIS", basis}, {"TOTFLOWSPEC", normalised}};
  // Appends the four assay and blend settings after the basis and total-flow settings.
  if (assays) g.sets.insert(g.sets.end(), kAssays.begin(), kAssays.end());
  return g;
}

// A polymer of three segments, `sites` sites and the attributes given, its
// derived attributes asked for, the distribution on with three points.
Given Polymerised(const char* sites, Names attributes, Names connects = {}) {
  // Both the free and the connected polymer cases come from here. They differ only in whether
  // `connects` names the inlet.
  Given g;
  g.components = streamtest::kABC;
  g.sets = {{"POLYMER_IN_STREAM", "Yes"}, {"DERIVEDATTRIBUTES", "Yes"}, {"SENSORACTIVE", "Yes"},
            {"DISTRIBUTION", "On"},       {"UPPER", "100"},            {"NPTSMWD", "3"}};
  // The segments are given as S2, S1, S3. The sites option takes the one count passed in, and the
  // attributes are moved in whole.
  g.options = {{"Segments", {"S2", "S1", "S3"}}, {"SITES", {sites}}, {"POLY-ATT", std::move(attributes)}};
  g.connects = std::move(connects);
  return g;
}

// The attributes of the polymer cases with no sites.
const Names kSegmentAttributes = {"ZMOM", "SFLOW", "SMOM", "LCB",     "SCB",    "LSFLOW",
                                  "LEFLOW", "LSMOM", "HTHFLOW", "TDBFLOW"};
// The attributes of the polymer cases with three sites.
const Names kSiteAttributes = {"SZMOM",  "SSFLOW",  "SSMOM",   "STMOM",   "SLCB",    "SSCB",
                               "SATFLOW", "LSSMOM", "LSSFLOW", "LSEFLOW", "ASSMOM",  "ASSFLOW",
                               "ASEFLOW", "DSSMOM", "DSSFLOW", "DSEFLOW"};

// `what` labels the case in `SCOPED_TRACE`, so a failure names the stream it came from.
struct Case {
  const char* what;
  Given given;
};

// Twenty cases in all. Fifteen are feed streams covering each basis, with and without assays and a
// given total; one is a bare connected stream; four are polymers with zero or three sites, free or
// connected. Only cases whose options emit a statement check its rows.
std::vector<Case> Cases() {
  // Only components and the connection are set here, with no lists, sets or options.
  Given connected;
  connected.components = streamtest::kABC;
  connected.connects = {"IN_F"};
  return {
      {"mole fractions, assays", Feed("Mole-Frac", "true", true)},
      {"mole fractions", Feed("Mole-Frac", "true", false)},
      {"mass fractions, assays", Feed("Mass-Frac", "true", true)},
      {"mass fractions", Feed("Mass-Frac", "true", false)},
      {"std. volume fractions, assays", Feed("StdVol-Frac", "true", true)},
      {"std. volume fractions", Feed("StdVol-Frac", "true", false)},
      {"mole flows, total given, assays", Feed("Mole-Flow", "true", true)},
      {"mole flows, total given", Feed("Mole-Flow", "true", false)},
      {"mole flows, assays", Feed("Mole-Flow", "false", true)},
      {"mass flows, total given, assays", Feed("Mass-Flow", "true", true)},
      {"mass flows, total given", Feed("Mass-Flow", "true", false)},
      {"mass flows, assays", Feed("Mass-Flow", "false", true)},
      {"std. volume flows, total given, assays", Feed("StdVol-Flow", "true", true)},
      {"std. volume flows, total given", Feed("StdVol-Flow", "true", false)},
      {"std. volume flows, assays", Feed("StdVol-Flow", "false", true)},
      {"connected", connected},
      {"polymer without sites, free", Polymerised("0", kSegmentAttributes)},
      {"polymer without sites, connected", Polymerised("0", kSegmentAttributes, {"IN_F"})},
      {"polymer with three sites, free", Polymerised("3", kSiteAttributes)},
      {"polymer with three sites, connected", Polymerised("3", kSiteAttributes, {"IN_F"})},
  };
}

// The element the k-th instance of a statement stands on.
Outer ElementOf(EQ_POLYMERSTREAM& p, Loop loop, size_t k) {
  // Past the end of the set this yields an empty text rather than failing. An instance index with
  // no matching element then calls the member on "".
  const auto texts = [](const SUValue& set, size_t at) {
    return at < static_cast<size_t>(set.SetSize()) ? std::string(set.Element(static_cast<int>(at))) : "";
  };
  // Returns 0 past the end, matching the 0 that `Outer` carries for loops that read no integer.
  const auto integer = [](const SUValue& set, size_t at) {
    return at < static_cast<size_t>(set.SetSize()) ? set.Integer(static_cast<int>(at)) : 0;
  };
  const SUValue& segments = p.SEGMENTS.v();
  const SUValue& sites = p.SITES.v();
  // The segment count, at least 1, so the division and remainder below never divide by zero when
  // there are no segments.
  const size_t perSite = static_cast<size_t>(std::max(segments.SetSize(), 1));
  switch (loop) {
    case Loop::None:
      return Outer("", 0);
    case Loop::Component:
      return Outer(texts(p.ComponentList().v(), k), 0);
    case Loop::Segment:
      return Outer(texts(segments, k), 0);
    case Loop::Site:
      return Outer("", integer(sites, k));
    case Loop::SiteThenSegment:
      // The site is the outer loop and the segment the inner one. For example, with three segments
      // instance 4 gives segment index 4 % 3 = 1 and site index 4 / 3 = 1.
      return Outer(texts(segments, k % perSite), integer(sites, k / perSite));
    case Loop::Point:
      // The points are read from `RSET`, indexed like the sites.
      return Outer("", integer(p.RSET.v(), k));
  }
  // Reached only for a value outside the enumerators.
  return Outer("", 0);
}

// One list the expression pass emitted, with the member that mirrors it
// and the element of its instance.
struct Check {
  const Mirror* mirror;
  // The half-open range [first, end) of tokens: the `Sigma` operator and the tree `TreeEnd` finds
  // after it.
  size_t first, end;  // its tokens
  Loop loop;
  // How many earlier records of the same statement came before this one, counting from 0.
  size_t instance;
  // Used both in failure messages and as the label passed to the evaluator.
  std::string where;
};

TEST(PolymerStreamEvaluation, EachMemberEqualsTheListItMirrors) {
  // Guards the table against rows added or lost.
  ASSERT_EQ(std::size(kMirrors), 155u);
  // Groups the rows by statement and sorts each group by position. The pairing below then matches
  // lists by emission order.
  std::map<int, std::vector<const Mirror*>> byStatement;
  for (const Mirror& m : kMirrors) byStatement[m.statement].push_back(&m);
  for (auto& [statement, mirrors] : byStatement)
    std::sort(mirrors.begin(), mirrors.end(), [](const Mirror* a, const Mirror* b) { return a->position < b->position; });
  // Collects the name of every row compared in any case or round, for the final check that each
  // row was reached.
  std::set<std::string> checked;

  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    // Builds the stream from the case's inputs. `ok` and `errors()` report whether that succeeded.
    Polymer run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    // The recorder read next holds the equations and tokens that the passes emitted.
    run.Passes();
    const zrk::Recorder& r = run.session.recorder();
    std::map<int, size_t> seen;  // instances of each statement so far
    std::vector<Check> checks;
    for (const zrk::EquationRecord& e : r.equations) {
      // Keeps only named records of this stream that lie outside any procedure.
      if (e.container != run.stream || e.procedure != nullptr || e.name == nullptr) continue;
      // Skips the six-character prefix, so "EQ_Eqn119" gives statement 119.
      const int statement = std::atoi(e.name + 6);  // "EQ_Eqn" + number
      // Post-increment gives 0 for the first record of a statement. Records without lists still
      // advance the count.
      const size_t instance = seen[statement]++;
      std::vector<std::pair<size_t, size_t>> lists;
      // Every `Sigma` operator in the range counts as a list, nested ones included, in token
      // order.
      for (size_t t = e.firstToken; t < e.endToken; ++t)
        if (r.tokens[t].kind == zrk::TokenKind::Op && r.tokens[t].code == static_cast<int>(EOp::Sigma))
          lists.push_back({t, TreeEnd(r.tokens, t)});
      if (lists.empty()) continue;
      // `operator[]` gives an empty group for a statement with no rows. Such a statement, once it
      // emits lists, fails the size check that follows.
      const std::vector<const Mirror*>& mirrors = byStatement[statement];
      ASSERT_EQ(lists.size(), mirrors.size()) << e.name << ": lists emitted against members that mirror them";
      for (size_t j = 0; j < lists.size(); ++j)
        checks.push_back({mirrors[j], lists[j].first, lists[j].second, mirrors[j]->loop, instance,
                          "list " + std::to_string(j + 1) + " of " + e.name + " #" + std::to_string(instance)});
    }
    // Repeats every comparison under three assignments of values from `GiveDistinctValues`, made
    // after all checks were collected.
    for (unsigned round = 0; round < 3; ++round) {
      GiveDistinctValues(run, round);
      for (const Check& k : checks) {
        // Evaluates only the list's own tokens, at the recorder's time, with `where` as its label.
        const zrk::Evaluation list =
            zrk::Evaluator::Stream(r.tokens.data() + k.first, r.tokens.data() + k.end, k.where, r.time, false);
        ASSERT_TRUE(list.ok) << list.error;
        // The element is rebuilt from the stream's current sets after the values of this round are
        // given.
        Outer outer = ElementOf(*run.stream, k.loop, k.instance);
        // Exactly: the same terms summed in the same order.
        EXPECT_EQ(k.mirror->value(*run.stream, outer), list.value) << k.mirror->name << " against " << k.where;
        checked.insert(k.mirror->name);
      }
    }
  }
  // A row whose list no case emits was never compared, and fails here.
  for (const Mirror& m : kMirrors) EXPECT_TRUE(checked.count(m.name)) << m.name << ": no case emits its list";
}

}  // namespace
