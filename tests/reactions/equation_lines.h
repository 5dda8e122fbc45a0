// The equations of a reaction model checked token by token against its
// type's table of equation lines, written from the type's equation table:
// each run names the statements its options emit, and every equation of the
// model in the run, a procedure call's own aside, is an instance of one of
// them, in the statement's group and run-time branch, with its tokens, made
// once or once per element of the statement's loop, in order. Together with
// the call lines (call_lines.h) a run then accounts for every equation of
// the model.
//
// A line's tokens are written as the type's table gives them, separated by
// blanks: op:N, int:N, real:X and text:T as the report shows them; any other
// token a member by its name, placed as a call line's names are (the run's
// CallNames::path), each index that names a bound loop variable replaced by
// its text ("CONCUSER(c)" for c = "A": CONCUSER("A")). A list written
// "{x in SET: tokens}" repeats its tokens once per element of SET, x bound
// to it; SET is a set the run's names give by name ("c" the components),
// which may itself be indexed by a bound name ("{c in TERM(t): ...}" reads
// the set "TERM(1)" for t = 1). An element that is all digits binds as a
// number, any other as a text in quotes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/report.h"
#include "tests/support/call_arguments.h"

namespace reactiontests {

// One equation statement of a type: its number in the type's list, its
// name, its group counted from the model's group base, its tokens and, for
// a statement inside a run-time condition, the branch ("EQ_If10 then").
struct EquationLine {
  int statement;
  const char* name;
  int group;
  std::string tokens;
  const char* branch = "";
};

// The text a loop binds its name to for an element of a set.
inline std::string BoundText(const std::string& element) {
  const bool number = !element.empty() && std::all_of(element.begin(), element.end(), [](char ch) {
    return std::isdigit(static_cast<unsigned char>(ch)) != 0;
  });
  return number ? element : "\"" + element + "\"";
}

// A statement's loop, nested: for each element of `outer` in order (none
// given: one element binding nothing), each of the elements `inner` gives
// for it, bound to `name` and joined with the outer element's names.
inline std::vector<flashtest::Binding> Within(
    const std::vector<flashtest::Binding>& outer, const std::string& name,
    const std::function<std::vector<std::string>(const flashtest::Binding&)>& inner) {
  std::vector<flashtest::Binding> loop;
  for (const flashtest::Binding& b : outer)
    for (const std::string& element : inner(b)) {
      loop.push_back(b);
      loop.back()[name] = BoundText(element);
    }
  return loop;
}
inline std::vector<flashtest::Binding> Within(const std::vector<flashtest::Binding>& outer, const std::string& name,
                                              const std::vector<std::string>& elements) {
  return Within(outer, name, [&](const flashtest::Binding&) { return elements; });
}

// The tokens of `text` (the grammar above) for one element of the
// statement's loop.
inline std::vector<std::string> ExpandTokens(const std::string& text, const flashtest::CallNames& names,
                                             const flashtest::Binding& binding) {
  std::vector<std::string> out;
  size_t k = 0;
  while (k < text.size()) {
    if (text[k] == ' ') {
      ++k;
      continue;
    }
    if (text[k] == '{') {
      size_t close = k, depth = 0;
      for (; close < text.size(); ++close) {
        depth += text[close] == '{';
        depth -= text[close] == '}';
        if (depth == 0) break;
      }
      const std::string list = text.substr(k + 1, close - k - 1);
      const size_t in = list.find(" in "), colon = list.find(':');
      const std::string name = list.substr(0, in);
      const std::string set = flashtest::Bound(list.substr(in + 4, colon - in - 4), binding);
      const std::vector<std::string>& elements = set == "c" ? names.components : flashtest::NamedSet(names, set);
      for (const std::string& element : elements) {
        flashtest::Binding inner = binding;
        inner[name] = BoundText(element);
        for (const std::string& token : ExpandTokens(list.substr(colon + 1), names, inner)) out.push_back(token);
      }
      k = close + 1;
      continue;
    }
    size_t end = k;
    for (int depth = 0; end < text.size(); ++end) {
      if (depth == 0 && (text[end] == ' ' || text[end] == '{' || text[end] == '}')) break;
      depth += text[end] == '(';
      depth -= text[end] == ')';
    }
    const std::string token = text.substr(k, end - k);
    const bool literal = token.rfind("op:", 0) == 0 || token.rfind("int:", 0) == 0 || token.rfind("real:", 0) == 0 ||
                         token.rfind("text:", 0) == 0;
    out.push_back(literal ? token : "var:" + names.path(flashtest::Bound(token, binding)));
    k = end;
  }
  return out;
}

// An equation instance as the tables compare it: group, branch, tokens.
inline std::string InstanceLine(int group, const std::string& branch, const std::vector<std::string>& tokens) {
  std::string line = "g" + std::to_string(group) + (branch.empty() ? "" : " " + branch + ":");
  for (const std::string& t : tokens) line += " " + t;
  return line;
}

// One run of a type's table: the equations of the container at `path` that
// are no procedure call's are the instances of the statements `made`, by
// name, each statement once or once per element of its loop in `names`,
// the statements of one name in the table's order. Adds the statements that
// made an instance to `seen`.
inline void ExpectEquationsAsLines(const host::Report& report, const std::string& path,
                                   const std::vector<EquationLine>& table, const std::vector<int>& made,
                                   const flashtest::CallNames& names, std::set<int>& seen) {
  std::set<int> calls;
  for (const host::Report::ProcedureCall& call : report.procedureCalls)
    if (call.container == path) calls.insert(call.equations.begin(), call.equations.end());
  std::map<std::string, std::vector<std::string>> emitted, expected;
  for (const host::Report::Equation& e : report.equations) {
    if (e.container != path || calls.count(e.index) != 0) continue;
    std::string branch;
    for (const std::string& b : e.branch) branch += (branch.empty() ? "" : ", ") + b;
    emitted[e.name].push_back(InstanceLine(e.localGroup, branch, e.tokens));
  }
  for (int statement : made)
    ASSERT_TRUE(
        std::any_of(table.begin(), table.end(), [&](const EquationLine& l) { return l.statement == statement; }))
        << "a run names statement " << statement << ", which the table lacks";
  for (const EquationLine& line : table) {
    if (std::find(made.begin(), made.end(), line.statement) == made.end()) continue;
    const auto loop = names.loops.find(line.statement);
    const std::vector<flashtest::Binding> bindings =
        loop != names.loops.end() ? loop->second : std::vector<flashtest::Binding>{{}};
    for (const flashtest::Binding& b : bindings)
      expected[line.name].push_back(InstanceLine(line.group, line.branch, ExpandTokens(line.tokens, names, b)));
    if (!bindings.empty()) seen.insert(line.statement);
  }
  std::set<std::string> all;
  for (const auto& [name, instances] : emitted) all.insert(name);
  for (const auto& [name, instances] : expected) all.insert(name);
  for (const std::string& name : all) EXPECT_EQ(emitted[name], expected[name]) << name << " of " << path;
}

// The statements of a table that no run met.
inline std::vector<int> NotMet(const std::vector<EquationLine>& table, const std::set<int>& seen) {
  std::vector<int> out;
  for (const EquationLine& l : table)
    if (seen.count(l.statement) == 0) out.push_back(l.statement);
  return out;
}

}  // namespace reactiontests
