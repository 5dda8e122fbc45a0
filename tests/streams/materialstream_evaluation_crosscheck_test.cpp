// The stream's evaluation members against the lists its expression pass
// emits: on streams whose options emit every statement with a sum or a
// maximum, each member's value equals the runtime's value of its list, so
// the member's set, term, factor order and outer element are those of the
// list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/eop.h"
#include "runtime/evaluator.h"
#include "streams/materialstream.h"
#include "tests/streams/materialstream_evaluation_members.h"
#include "tests/streams/materialstream_fixture.h"
#include "tests/streams/stream_lists.h"

namespace {

using streamtest::Driven;
using streamtest::GiveDistinctValues;
using streamtest::TreeEnd;
using streamtest::Given;
using streamtest::Names;
using streamtest::Values;

using streamtest::EvaluationMember;
using streamtest::Outer;

int StatementNumber(const char* name) { return std::atoi(name + 6); }  // "EQ_Eqn" + number

bool IsListOfMember(const zrk::TokenRecord& t) {
  return t.kind == zrk::TokenKind::Op &&
         (t.code == static_cast<int>(EOp::Sigma) || t.code == static_cast<int>(EOp::MaxList));
}

const Names kYes = {"Yes"};
const Names kC1 = {"C1"};

// Components A, B, C, D, and the feed D, X1, A, B1, C, X2, given as the
// user's on every basis: B no feed index, two assays listed against the
// feed's order, one blend, a standard-volume feed set of its own, and port
// lists that differ from the stream's in members. Each set whose order a
// sum follows lists three or more of its terms in another order than the
// sets it is intersected with, so that a sum in the other set's order
// rounds otherwise.
Given Stream(const char* compBasis, Values more = {}, bool chemistry = false, Names connects = {}) {
  Given g;
  g.components = streamtest::kABCD;
  g.sets = {{"COMPBASIS", compBasis},
            {"FEEDCOMPS", "D,X1,A,B1,C,X2"},
            {"ASSAYNAMES", "X2,X1"},
            {"BLENDNAMES", "B1"},
            {"FEEDINDEX", "D,X1,A,B1,C,X2"},
            {"FEEDINDEX1", "C,X1,B,A"}};
  g.sets.insert(g.sets.end(), more.begin(), more.end());
  g.lists = {{"IN_F", {"C", "B", "E", "A"}}, {"OUT_P", {"D", "A", "C"}}};
  g.connects = std::move(connects);
  if (chemistry) {
    g.chemistry = true;
    g.options = {{"TRUE-COMP", kYes}, {"CHEMISTRY", kC1}};
  }
  return g;
}

const Values kAssays = {{"ASSAYBLEND", "true"}};
const Values kUnnormalised = {{"TOTFLOWSPEC", "false"}};
const Values kAssaysUnnormalised = {{"ASSAYBLEND", "true"}, {"TOTFLOWSPEC", "false"}};
const Values kReverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
const Values kReverseAssays = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}, {"ASSAYBLEND", "true"}};
const Names kInlet = {"IN_F"};

struct Case {
  const char* name;
  Given given;
};

// Every basis with assays and blends, on true components, and on neither;
// the connected stream with reverse flow and its outlet unconnected on the
// mole and the mass bases.
std::vector<Case> Cases() {
  return {
      {"mole fractions, assays", Stream("Mole-Frac", kAssays)},
      {"mass fractions, assays", Stream("Mass-Frac", kAssays)},
      {"std. volume fractions, assays", Stream("StdVol-Frac", kAssays)},
      {"mole flows, total given, assays", Stream("Mole-Flow", kAssays)},
      {"mole flows, assays", Stream("Mole-Flow", kAssaysUnnormalised)},
      {"mass flows, total given, assays", Stream("Mass-Flow", kAssays)},
      {"mass flows, assays", Stream("Mass-Flow", kAssaysUnnormalised)},
      {"std. volume flows, total given, assays", Stream("StdVol-Flow", kAssays)},
      {"std. volume flows, assays", Stream("StdVol-Flow", kAssaysUnnormalised)},
      {"mole fractions, chemistry", Stream("Mole-Frac", {}, true)},
      {"mass fractions, chemistry", Stream("Mass-Frac", {}, true)},
      {"std. volume fractions, chemistry", Stream("StdVol-Frac", {}, true)},
      {"mole flows, chemistry", Stream("Mole-Flow", kUnnormalised, true)},
      {"mass flows, chemistry", Stream("Mass-Flow", kUnnormalised, true)},
      {"std. volume flows, chemistry", Stream("StdVol-Flow", kUnnormalised, true)},
      {"mole fractions", Stream("Mole-Frac")},
      {"mass fractions", Stream("Mass-Frac")},
      {"std. volume fractions", Stream("StdVol-Frac")},
      {"mole flows", Stream("Mole-Flow")},
      {"mass flows", Stream("Mass-Flow")},
      {"std. volume flows", Stream("StdVol-Flow")},
      {"connected, reverse flow", Stream("Mole-Frac", kReverse, false, kInlet)},
      {"connected, reverse flow, chemistry", Stream("Mole-Frac", kReverse, true, kInlet)},
      {"connected, reverse flow, assays", Stream("Mole-Frac", kReverseAssays, false, kInlet)},
      {"connected, reverse flow, mass fractions", Stream("Mass-Frac", kReverse, false, kInlet)},
      {"connected, reverse flow, mass fractions, chemistry", Stream("Mass-Frac", kReverse, true, kInlet)},
      {"connected, reverse flow, mass fractions, assays", Stream("Mass-Frac", kReverseAssays, false, kInlet)},
  };
}

// One list the expression pass emitted, with the member that mirrors it
// and the outer element of its equation.
struct Check {
  const EvaluationMember* member;
  size_t first, end;  // its tokens
  std::string outer, where;
};

TEST(MaterialStreamEvaluation, EachMemberEqualsTheListItMirrors) {
  const std::vector<EvaluationMember> table = streamtest::EvaluationMembers();
  ASSERT_EQ(table.size(), 85u);
  // The members of each statement, in the table's order.
  std::map<int, std::vector<const EvaluationMember*>> byStatement;
  for (const EvaluationMember& m : table) byStatement[m.statement].push_back(&m);
  std::set<int> emitted;

  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Driven run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    run.Passes();
    const zrk::Recorder& r = run.session.recorder();
    // The statements whose lists read the outer element loop over the
    // stream's components: their k-th equation is that of the k-th one.
    Names components;
    for (EQ_StringSetIter i(run.stream->ComponentList().v()); i.More(); i.Next()) components.push_back(*i);
    ASSERT_FALSE(components.empty());
    std::map<int, size_t> seen;  // equations of each statement so far
    std::vector<Check> checks;
    for (const zrk::EquationRecord& e : r.equations) {
      if (e.container != run.stream || e.procedure != nullptr || e.name == nullptr) continue;
      const std::string name = e.name;
      if (name.rfind("EQ_Eqn", 0) != 0) continue;
      const int statement = StatementNumber(e.name);
      const size_t loop = seen[statement]++;
      std::vector<std::pair<size_t, size_t>> lists;  // first and end token
      for (size_t t = e.firstToken; t < e.endToken; ++t)
        if (IsListOfMember(r.tokens[t])) lists.push_back({t, TreeEnd(r.tokens, t)});
      if (lists.empty()) continue;
      const auto members = byStatement.find(statement);
      if (members == byStatement.end()) {
        ADD_FAILURE() << name << " emits " << lists.size() << " lists that no member mirrors";
        continue;
      }
      emitted.insert(statement);
      ASSERT_EQ(lists.size(), members->second.size()) << name << ": lists emitted against members listed";
      const std::string outer = components[loop < components.size() ? loop : 0];
      for (size_t j = 0; j < lists.size(); ++j)
        checks.push_back({members->second[j], lists[j].first, lists[j].second, outer,
                          "list " + std::to_string(j) + " of " + name + " at element " + std::to_string(loop) +
                              " (" + outer + ")"});
    }

    for (int round = 0; round < 8; ++round) {
      GiveDistinctValues(run, round);
      for (const Check& k : checks) {
        const zrk::Evaluation list =
            zrk::Evaluator::Stream(r.tokens.data() + k.first, r.tokens.data() + k.end, k.where, r.time, false);
        ASSERT_TRUE(list.ok) << list.error;
        Outer outer(k.outer);
        // Exactly: the same terms summed in the same order.
        EXPECT_EQ(k.member->value(*run.stream, outer.iter), list.value)
            << k.member->name << " against " << k.where << ", round " << round;
      }
    }
  }
  for (const EvaluationMember& m : table)
    EXPECT_TRUE(emitted.count(m.statement)) << m.name << ": no case emits EQ_Eqn" << m.statement;
}

}  // namespace
