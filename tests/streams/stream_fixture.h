// A stream made by the library's factory in a host session, given
// components, options, connections and values, and driven; and what its
// counting and expression passes recorded of its own equations, as texts
// that the tests compare with the stream's tables (each stream's fixture
// names its own run: materialstream_fixture.h, polymerstream_fixture.h):
//
//   streamtest::Driven run({streamtest::kABC, {{"VALIDPHASES", "Vapor-Liquid"}}});
//   for (const streamtest::Recorded& e : run.Equations(1, 143))
//     ... e.number, e.group (from m_groupBase), e.Tokens() "[op:20 var:PFLASH2(1).T var:T]",
//         e.nonZeros, e.callId
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "basekit/generic.h"
#include "host/checks.h"
#include "host/driver.h"
#include "host/render.h"
#include "host/report.h"
#include "runtime/procedure.h"
#include "runtime/recorder.h"
#include "runtime/variable.h"
#include "tests/support/held_model.h"
#include "tests/support/user_assign.h"
#include "types/parameter_types.h"

namespace streamtest {

using Names = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

inline const Names kAB = {"A", "B"};
inline const Names kABC = {"A", "B", "C"};
inline const Names kABCD = {"A", "B", "C", "D"};

// What the test gives a stream before its drive.
struct Given {
  Names components = kABCD;
  Values sets = {};                                         // path, text
  Names connects = {};                                      // ports
  std::vector<std::pair<std::string, Names>> options = {};  // list option, values
  bool chemistry = false;  // the flowsheet holds the structure "Chemistry.C1"
  Names matched = {};      // variables the host matches
  Names fixed = {};        // variables the user fixes (SPEC 4)
  // A valid set the test widens, and the text then given at the user's level.
  std::pair<std::string, std::string> widened = {};
  std::vector<std::pair<std::string, Names>> lists = {};  // named lists: path, names
};

// One equation the stream itself recorded: its statement number (from its
// name "EQ_Eqn" + number), its group counted from the stream's m_groupBase,
// its tokens, the non-zeros the counting pass added for it operand by
// operand (a procedure call's equations add theirs to the call's total: -1)
// and the call id of a procedure call's equation (0 otherwise).
struct Recorded {
  int number = 0;
  std::string name;
  int group = 0;
  Names tokens;
  int nonZeros = 0;
  int callId = 0;
  // The equation's index; the two branches of a run-time condition share
  // theirs.
  int index = 0;
  // The tokens as one text, "[op:20 var:PFLASH2(1).T var:T]".
  std::string Tokens() const {
    std::string out = "[";
    for (const std::string& t : tokens) out += (out.size() > 1 ? " " : "") + t;
    return out + "]";
  }
};

// The statuses of the stream's two passes run again by the test.
struct PassStatus {
  int counting = 0, expressions = 0;
};

// A stream of class S made by the library's factory (one that the library
// does not export yet is built here and handed to the session), given what
// the test gives and driven.
template <class S>
struct DrivenStream {
  host::ModelLibrary library;
  host::Session session;
  S* stream = nullptr;
  bool ok = false;

  explicit DrivenStream(const Given& g, bool drive = true) {
    // "Model NAME\tV7.3" gives NAME.
    const std::string identity = S::EQ_ContainerId();
    const std::string type = identity.substr(identity.find(' ') + 1, identity.find('\t') - identity.find(' ') - 1);
    if (library.FindFactory(type) != nullptr ? !session.Create(library, type) : !session.Adopt(new S(true), type))
      return;
    stream = dynamic_cast<S*>(session.root());
    if (g.chemistry) {
      EXPECT_EQ(session.AddStructure(library, "Chemistry.C1", "CHEMISTRY"), "");
    }
    ok = session.SetComponents("", g.components);
    for (const auto& [path, names] : g.lists) ok = session.SetComponents(path, names) && ok;
    for (const auto& [name, values] : g.options) ok = session.SetOption("", name, values) && ok;
    for (const std::string& port : g.connects) ok = session.Connect(port) && ok;
    for (const auto& [path, value] : g.sets) ok = session.Set(path, value) && ok;
    for (const std::string& path : g.matched) ok = session.Match(path) && ok;
    for (const std::string& path : g.fixed) {
      auto* variable = dynamic_cast<EQ_VarParam*>(session.Find(path));
      EXPECT_NE(variable, nullptr) << path;
      if (variable != nullptr) testsupport::UserAssign(variable->SPEC(), EQ_SpecType::Fixed);
    }
    if (!g.widened.first.empty()) {
      auto* option = dynamic_cast<EQ_STRINGPARAMETER*>(session.Find(g.widened.first));
      EXPECT_NE(option, nullptr);
      if (option != nullptr) {
        EQ_SetValue valid(option->CurrentValid());
        valid.Set() += g.widened.second.c_str();
        testsupport::UserAssign(option->VALID(), valid);
        testsupport::UserAssign(*option, g.widened.second.c_str());
      }
    }
    if (drive) ok = session.Drive() && ok;
  }
  // Drives the session again, after a change the test made to it.
  bool Redrive() { return ok = session.Drive(); }

  host::Report report() const { return host::MakeReport(session); }
  // The stream's own rows of the last round, "n TARGET := VALUE (kind)".
  Names Rows() const { return testsupport::HeldRows(report(), ""); }
  // The rows of statement `number`.
  Names Rows(int number) const {
    Names out;
    const std::string prefix = std::to_string(number) + " ";
    for (const std::string& row : Rows())
      if (row.rfind(prefix, 0) == 0) out.push_back(row);
    return out;
  }
  bool Ran(int number) const { return !Rows(number).empty(); }
  // The statements `ran` ran, those `skipped` did not, and `rows` stand among
  // the stream's rows.
  void ExpectStatements(const std::vector<int>& ran, const std::vector<int>& skipped, const Names& rows) const {
    for (int n : ran) EXPECT_TRUE(Ran(n)) << n;
    for (int n : skipped) EXPECT_FALSE(Ran(n)) << n;
    const Names all = Rows();
    for (const std::string& row : rows) EXPECT_NE(std::find(all.begin(), all.end(), row), all.end()) << row;
  }
  // The index sets holding {1}, in member order.
  Names Chosen() const {
    Names out;
    for (EQ_Type* m : stream->Members())
      if (std::string(m->Name()).rfind("EQ_", 0) == 0) {
        auto* set = dynamic_cast<EQ_INTEGERSET*>(m);
        if (set != nullptr && set->v().Contains(1)) out.push_back(m->Name());
      }
    return out;
  }
  std::string Text(const std::string& path) {
    auto* p = dynamic_cast<EQ_STRINGPARAMETER*>(session.Find(path));
    return p != nullptr ? p->v() : "(none)";
  }
  const Names& errors() const { return session.recorder().errors; }

  // The stream's own equations of the last expression pass, in order, with
  // the counting pass's groups and non-zeros beside them; statements first
  // to last only, when given.
  std::vector<Recorded> Equations(int first = 1, int last = 373) const {
    const zrk::Recorder& r = session.recorder();
    // The calls met so far: each opened its group once for all its
    // equations.
    std::set<const void*> calls;
    // The counting pass: one group opening per written equation or call,
    // followed by that equation's operands.
    std::vector<std::pair<int, int>> counted;  // group, non-zeros
    for (const zrk::CountRecord& c : r.counts) {
      if (c.container != stream) continue;
      if (c.op == zrk::CountOp::GroupLimits) counted.push_back({c.value, 0});
      // A set element used as an operand counts as any other operand.
      const bool nonZero = c.op == zrk::CountOp::NonZero || c.op == zrk::CountOp::NonZeroIter;
      if (nonZero && !counted.empty()) ++counted.back().second;
    }
    // A call without output elements opens its group in the counting pass
    // and emits nothing in the expression pass, which describes it instead.
    int silentCalls = 0;
    for (const zrk::ProcedureCallRecord& c : r.procedureCalls)
      if (c.container == stream && c.call == nullptr) ++silentCalls;
    // Passes over the opening of such a call, which counted no operand.
    auto skipSilentCall = [&](size_t& at) {
      if (silentCalls == 0 || at >= counted.size() || counted[at].second != 0) return false;
      ++at;
      --silentCalls;
      return true;
    };
    // Whether the opening at `at` is a silent call's rather than that of the
    // emitted equation in `group`: it lies in another group, or counted no
    // operand where the equation has some.
    auto silentBefore = [&](size_t at, int group, bool operands) {
      return at < counted.size() && (counted[at].first != group || operands);
    };
    std::vector<Recorded> out;
    size_t next = 0;
    for (size_t k = 0; k < r.equations.size(); ++k) {
      const zrk::EquationRecord& e = r.equations[k];
      if (e.container != stream) continue;
      Recorded rec;
      rec.name = e.name != nullptr ? e.name : "";
      if (rec.name.rfind("EQ_Eqn", 0) == 0) rec.number = std::atoi(rec.name.c_str() + 6);
      rec.group = e.group - stream->m_groupBase;
      rec.index = e.index;
      for (const host::Token& t : host::TokensOf(r, e.firstToken, e.endToken, session.root()))
        rec.tokens.push_back(host::TokenText(t));
      const bool isCall = e.procedure != nullptr;
      const bool opens = !isCall || calls.insert(e.procedure->ProcedureEquation()).second;
      if (isCall) rec.callId = e.procedure->CallId();
      if (opens) {
        // An equation with operands never matches an opening without any.
        const bool operands = !isCall && std::any_of(rec.tokens.begin(), rec.tokens.end(), [](const std::string& t) {
          return t.rfind("var:", 0) == 0 || t.rfind("der:", 0) == 0;
        });
        while (silentBefore(next, e.group, operands) && skipSilentCall(next)) {
        }
      }
      if (opens) {
        EXPECT_LT(next, counted.size()) << rec.name << ": emitted but not counted";
        if (next < counted.size()) {
          EXPECT_EQ(counted[next].first, e.group) << rec.name << ": counted in another group";
          rec.nonZeros = isCall ? -1 : counted[next].second;
          ++next;
        }
      } else {
        rec.nonZeros = -1;
      }
      if (rec.number >= first && rec.number <= last) out.push_back(std::move(rec));
    }
    while (skipSilentCall(next)) {
    }
    EXPECT_EQ(next, counted.size()) << "counted equations the expression pass did not emit";
    return out;
  }
  // The names of those equations, in order.
  Names Named(int first = 1, int last = 373) const {
    Names out;
    for (const Recorded& e : Equations(first, last)) out.push_back(e.name);
    return out;
  }

  // Runs the stream's counting and expression passes again, as the runtime
  // would after the group `lastGroup`, on the options as they stand now;
  // Equations() then reads what these passes recorded.
  PassStatus Passes(int lastGroup = 0) {
    zrk::Recorder& r = session.recorder();
    PassStatus status;
    r.counts.clear();
    r.equations.clear();
    r.tokens.clear();
    r.conditions.clear();
    r.procedureCalls.clear();
    r.driving = stream;
    r.pass = zrk::Recorder::Pass::Counting;
    EQ_ModelType::m_stLastGroup = lastGroup;
    status.counting = stream->SetUpEquations();
    r.pass = zrk::Recorder::Pass::Expressions;
    std::vector<int> rows(static_cast<size_t>(std::max(stream->m_nonZeroCount, 0))), columns(rows.size());
    int* p = rows.data();
    int* q = columns.data();
    r.rowsEnd = p + rows.size();
    EQ_ModelType::m_stLastGroup = 0;
    status.expressions = stream->JacPattern(p, q, nullptr);
    r.SettleConditionals();
    r.rowsEnd = nullptr;
    r.pass = zrk::Recorder::Pass::None;
    return status;
  }
};

// A stream's own sizing calls of its first SetDims that the recorder holds:
// array and the sets it is sized over ("ComponentList" for its own list), in
// call order.
inline Names SizingCalls(const zrk::Recorder& recorder, EQ_GENERICSTREAM* stream) {
  Names calls;
  std::vector<const EQ_Type*> seen;
  for (const zrk::DimRecord& d : recorder.dims) {
    if (d.array->Owner() != stream) continue;
    if (std::find(seen.begin(), seen.end(), d.array) != seen.end()) break;
    seen.push_back(d.array);
    std::string sets;
    for (const EQ_Type* set : d.sets)
      sets += std::string(sets.empty() ? "" : ",") +
              (set == stream->HeldComponentList() ? "ComponentList" : set->Name());
    calls.push_back(std::string(d.array->Name()) + " " + sets);
  }
  return calls;
}

// The names a compact list stands for: "250x3 304 310[1]" is EQ_Eqn250
// three times, then EQ_Eqn304 and EQ_Eqn310[1].
inline Names Expand(const std::string& compact) {
  Names out;
  std::istringstream in(compact);
  std::string word;
  while (in >> word) {
    const size_t x = word.find('x');
    const int times = x == std::string::npos ? 1 : std::atoi(word.c_str() + x + 1);
    for (int k = 0; k < times; ++k) out.push_back("EQ_Eqn" + word.substr(0, x));
  }
  return out;
}

// The values of a, then those of b.
inline Values Plus(Values a, const Values& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The stream was driven without error, both passes agree with each other
// and with what the stream counted: one equation per index (the two
// branches of a run-time condition share one).
template <class Run>
void ExpectSoundPasses(const Run& run, const std::string& what = "") {
  EXPECT_TRUE(run.ok) << what << testing::PrintToString(run.errors());
  EXPECT_EQ(host::PassProblems(run.session), Names{}) << what;
  std::set<int> indices;
  for (const Recorded& e : run.Equations(1, 1 << 30)) indices.insert(e.index);
  EXPECT_EQ(run.stream->m_localEqnCount, static_cast<int>(indices.size())) << what;
}

}  // namespace streamtest
