// A model's equations and run-time conditions checked token by token
// against rows written from the tables that give its residuals, once for
// every configuration that emits them: each row names its equation or
// condition, where it stands (an equation's group, counted from its
// container's group base, and the run-time branches around it; a
// condition's depth), the configurations that take it and its tokens. A run
// is checked both ways: every equation of the container that is no
// procedure call's own, and every condition given, is an instance of a row
// the configuration takes, and every such row has exactly its instances, in
// order. Together with the call lines (call_arguments.h) a run then accounts
// for every equation of the model.
//
//   {"EQ_Eqn1", 1, "EQ_If1 then", always, "signals", "op:20 var:SIG(i) var:INPUT_(i)"},
//
// Tokens are written as the report gives them, separated by blanks
// (token_rows.h). A row with a loop has one instance per element of that
// loop in the run (Loops), whose names each element binds; within an
// instance `each:L ... end` repeats the tokens between once per element of
// the loop L (a sum's operands), binding its names as well. A bound name
// stands for its text in an index position (var:X(i) is var:X("A") or
// var:X(36), call_arguments.h Bound) and as an iterator operand (iter:i is
// iter:36).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/report.h"
#include "tests/support/call_arguments.h"
#include "tests/support/token_rows.h"

namespace testsupport {

using flashtest::Binding;

// The loops of a run by name, each element binding the loop's names to
// their texts ("\"A\"" for a component, "36" for a point in time).
using Loops = std::map<std::string, std::vector<Binding>>;

template <class Config>
struct EquationRow {
  std::string name;
  int group;
  const char* branch;  // "EQ_If4 then, EQ_If5 else", outermost first; "" outside any
  std::function<bool(const Config&)> when;
  const char* loop;  // "" for one instance
  std::string tokens;
};

template <class Config>
struct ConditionRow {
  std::string name;
  int depth;
  std::function<bool(const Config&)> when;
  const char* loop;
  std::string tokens;
};

// The position of the `end` that closes the list whose tokens start at
// `from`.
inline size_t ListEnd(const std::vector<std::string>& tokens, size_t from) {
  int depth = 0;
  for (size_t k = from; k < tokens.size(); ++k) {
    if (tokens[k].rfind("each:", 0) == 0) {
      ++depth;
    } else if (tokens[k] == "end") {
      if (depth-- == 0) return k;
    }
  }
  ADD_FAILURE() << "each: without its end";
  return tokens.size();
}

// A token with the names `bound` gives replaced by their texts.
inline std::string BoundToken(const std::string& token, const Binding& bound) {
  if (token.rfind("iter:", 0) == 0) {
    const auto name = bound.find(token.substr(5));
    return name != bound.end() ? "iter:" + name->second : token;
  }
  return token.find('(') == std::string::npos ? token : flashtest::Bound(token, bound);
}

// The tokens from `from` to `to` for one binding, each list repeated over
// its loop.
inline void ExpandTokens(const std::vector<std::string>& tokens, size_t from, size_t to, const Binding& bound,
                         const Loops& loops, std::vector<std::string>& out) {
  for (size_t k = from; k < to; ++k) {
    if (tokens[k].rfind("each:", 0) != 0) {
      out.push_back(BoundToken(tokens[k], bound));
      continue;
    }
    const size_t end = ListEnd(tokens, k + 1);
    const auto loop = loops.find(tokens[k].substr(5));
    if (loop == loops.end()) {
      ADD_FAILURE() << "no loop " << tokens[k].substr(5);
    } else {
      for (const Binding& element : loop->second) {
        Binding inner = bound;
        for (const auto& [index, text] : element) inner[index] = text;
        ExpandTokens(tokens, k + 1, end, inner, loops, out);
      }
    }
    k = end;
  }
}

// The instances of a row's tokens over its loop ("" for one), each its
// tokens joined by blanks, every token named by `name`.
inline std::vector<std::string> RowInstances(const std::string& text, const std::string& loop, const Loops& loops,
                                             const TokenName& name) {
  std::vector<Binding> bindings = {Binding{}};
  if (!loop.empty()) {
    const auto found = loops.find(loop);
    EXPECT_NE(found, loops.end()) << "no loop " << loop;
    bindings = found != loops.end() ? found->second : std::vector<Binding>{};
  }
  const std::vector<std::string> tokens = SplitTokens(text);
  std::vector<std::string> out;
  for (const Binding& binding : bindings) {
    std::vector<std::string> expanded;
    ExpandTokens(tokens, 0, tokens.size(), binding, loops, expanded);
    for (std::string& t : expanded) t = name(t);
    out.push_back(JoinedTokens(expanded));
  }
  return out;
}

using Instances = std::map<std::string, std::vector<std::string>>;

// Each name's instances as found and as the rows give them, compared; a
// name with instances but no row taken says so.
inline void ExpectSameInstances(const Instances& found, const Instances& expected, const std::string& what) {
  std::set<std::string> names;
  for (const auto& [name, instances] : found) names.insert(name);
  for (const auto& [name, instances] : expected) names.insert(name);
  for (const std::string& name : names) {
    const auto f = found.find(name);
    const auto e = expected.find(name);
    EXPECT_EQ(f != found.end() ? f->second : std::vector<std::string>{},
              e != expected.end() ? e->second : std::vector<std::string>{})
        << name << " of " << what << (e == expected.end() ? ": no row for this configuration" : "");
  }
}

// An equation instance as the rows compare it: group, branches, tokens.
inline std::string PlacedInstance(int group, const std::string& branch, const std::string& tokens) {
  return "g" + std::to_string(group) + (branch.empty() ? "" : " " + branch + ":") + " " + tokens;
}

// The equations of the container at `path` in `report` that are no
// procedure call's are the instances of the rows `config` takes; adds the
// rows that have instances to `met`, by position.
template <class Config>
void ExpectEquationRows(const host::Report& report, const std::string& path, const Config& config,
                        const std::vector<EquationRow<Config>>& rows, const Loops& loops, const TokenName& name,
                        std::set<size_t>& met) {
  std::set<int> calls;
  for (const host::Report::ProcedureCall& call : report.procedureCalls)
    if (call.container == path) calls.insert(call.equations.begin(), call.equations.end());
  Instances found, expected;
  for (const host::Report::Equation& e : report.equations) {
    if (e.container != path || calls.count(e.index) != 0) continue;
    std::string branch;
    for (const std::string& b : e.branch) branch += (branch.empty() ? "" : ", ") + b;
    found[e.name].push_back(PlacedInstance(e.localGroup, branch, JoinedTokens(e.tokens)));
  }
  for (size_t k = 0; k < rows.size(); ++k) {
    if (!rows[k].when(config)) continue;
    for (const std::string& tokens : RowInstances(rows[k].tokens, rows[k].loop, loops, name)) {
      expected[rows[k].name].push_back(PlacedInstance(rows[k].group, rows[k].branch, tokens));
      met.insert(k);
    }
  }
  ExpectSameInstances(found, expected, path.empty() ? "the model" : path);
}

// The same for run-time conditions: `conditions` (the model's own, in
// emission order) are the instances of the rows `config` takes.
template <class Config>
void ExpectConditionRows(const std::vector<host::Report::Condition>& conditions, const Config& config,
                         const std::vector<ConditionRow<Config>>& rows, const Loops& loops, const TokenName& name,
                         std::set<size_t>& met) {
  Instances found, expected;
  for (const host::Report::Condition& c : conditions)
    found[c.name].push_back("depth " + std::to_string(c.depth) + ": " + JoinedTokens(c.tokens));
  for (size_t k = 0; k < rows.size(); ++k) {
    if (!rows[k].when(config)) continue;
    for (const std::string& tokens : RowInstances(rows[k].tokens, rows[k].loop, loops, name)) {
      expected[rows[k].name].push_back("depth " + std::to_string(rows[k].depth) + ": " + tokens);
      met.insert(k);
    }
  }
  ExpectSameInstances(found, expected, "the conditions");
}

// The rows no run met, by position and name.
template <class Row>
std::vector<std::string> RowsNotMet(const std::vector<Row>& rows, const std::set<size_t>& met) {
  std::vector<std::string> out;
  for (size_t k = 0; k < rows.size(); ++k)
    if (met.count(k) == 0) out.push_back(std::to_string(k) + " " + rows[k].name);
  return out;
}

// A token as the report names it where the rows name it so.
inline std::string SameToken(const std::string& token) { return token; }

}  // namespace testsupport
