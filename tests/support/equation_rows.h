// A model's explicit equations (those that are no procedure call's own: the
// call lines of tests/support/call_arguments.h check those) and its
// run-time conditions, as rows written by hand from its residual tables,
// each once for every configuration that emits it. A run is checked both
// ways: every explicit equation of the container is an instance of a row
// the run's configuration takes, and every such row has exactly its
// instances, all in the rows' order; over the runs every row must be met.
//
//   {"Comp_constraint", equationBases, "components",
//    "op:20 var:Z(i) op:19 op:21 var:VF var:Y(i) op:21 var:LF var:X(i)"},
//   {"EQ_Eqn8", gate("OnDelay"), "", "op:1 der:DEFAULT", 1, "EQ_If9 then"},
//
// A row: its statement's name; `when`, the configurations that take it;
// its loop; its tokens; and where it stands, checked where a family gives
// it: its group counted from its container's group base, and the run-time
// branches around it ("EQ_If4 then, EQ_If5 else", outermost first; "" in
// none, always checked).
//
// Loops. A row's loop is "" for one instance; else clauses joined by ";",
// outermost first, each either the name of a loop the run gives (RowNames::
// loops: each element binds the loop's names to their texts, "i" to "\"A\""
// and "s" to "1") or "x in SET" (IN as well), binding x to each element of
// SET. SET names sets the run gives (RowNames::sets) joined by " * ", a
// copy of the first kept where each next holds the element too; "[x]" is
// the set of the element x is bound to; a set's name may be indexed by a
// bound name ("TERM(t)" is the set "TERM(1)" for t = 1). A row whose loop
// starts with "& " was written in the loop of the row before it (their
// first clause the same): for each element of that clause, the instances
// of each such row in turn.
//
// Tokens, joined by blanks as the report shows them (token_rows.h):
// `each:L ... end` repeats the tokens between for each element of the loop
// L, binding its names (a sum's operands, op:44 each:c var:Y(c) end op:0);
// L is a loop the run gives, possibly named by a bound index (each:RXNSET(i)),
// or "x:SET", x bound to each element of SET as above (each:c:TERM(t),
// each:j:ComponentList*IN_F.ComponentList). A bound name stands for its text
// in an index position (var:X(i) is var:X("A"), call_arguments.h Bound) and
// as an iterator operand (iter:k is iter:36). tests/support/infix_rows.h
// writes these tokens from a residual written infix.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/report.h"
#include "tests/support/call_arguments.h"
#include "tests/support/token_rows.h"

namespace testsupport {

using flashtest::Binding;

// The loops of a run by name; the sets by name, each element as its text
// stands in an index ("\"A\"" for a component, "1" for a reaction).
using Loops = std::map<std::string, std::vector<Binding>>;
using Sets = std::map<std::string, std::vector<std::string>>;

// A group or depth a family does not check.
inline constexpr int kUnchecked = -1;

template <class Config>
struct EquationRow {
  std::string name;
  std::function<bool(const Config&)> when;
  std::string loop;
  std::string tokens;
  int group = kUnchecked;
  std::string branch = "";
};

// A run-time condition: its name, the configurations that take it, its
// loop and tokens as a row's, and its depth.
template <class Config>
struct ConditionRow {
  std::string name;
  std::function<bool(const Config&)> when;
  std::string loop;
  std::string tokens;
  int depth = kUnchecked;
};

inline std::string SameToken(const std::string& token) { return token; }

// What the names of the rows stand for in one run: its loops and sets,
// how the report names a token of a row (a held model's members below it),
// and the name a row's statement is emitted under where it differs. The
// instances are compared in the order of all the rows; `byName` compares
// each name's instances in order, names apart, where a statement's forms
// alternate element by element (a form per kind of component) and no
// order of rows gives the emission order.
struct RowNames {
  Loops loops = {};
  Sets sets = {};
  TokenName name = SameToken;
  std::map<std::string, std::string> renamed = {};
  bool byName = false;
};

// The loops over a model's components: "components" binds i, once per
// component; "c" binds c (a sum's operands).
inline Loops ComponentLoops(const std::vector<std::string>& components) {
  return {{"components", flashtest::Each(components)}, {"c", flashtest::Each(components, true, "c")}};
}

// A token with its member placed by `path` (var: and der:), its indices
// kept.
inline TokenName PlacedBy(const flashtest::NamePath& path) {
  if (!path) return SameToken;
  return [path](const std::string& token) {
    for (const char* kind : {"var:", "der:"}) {
      if (token.rfind(kind, 0) != 0) continue;
      const size_t open = token.find('(');
      const std::string member = token.substr(4, open == std::string::npos ? std::string::npos : open - 4);
      return kind + path(member) + (open == std::string::npos ? "" : token.substr(open));
    }
    return token;
  };
}

// The text an element of a set stands for in an index: a number bare, a
// name in quotes.
inline std::string IndexText(const std::string& element) {
  const bool number = !element.empty() && std::all_of(element.begin(), element.end(), [](char ch) {
    return std::isdigit(static_cast<unsigned char>(ch)) != 0;
  });
  return number ? element : "\"" + element + "\"";
}

// The names of a run's call lines (call_arguments.h) as the rows take them:
// its components (ComponentLoops), its sets by name, its members placed by
// its path.
inline RowNames RowNamesOf(const flashtest::CallNames& call) {
  RowNames names = {ComponentLoops(call.components), {}, PlacedBy(call.path)};
  for (const auto& [name, elements] : call.sets) {
    std::vector<std::string>& set = names.sets[name];
    for (const std::string& e : elements) set.push_back(IndexText(e));
  }
  return names;
}

using flashtest::SplitOutside;
using flashtest::Trimmed;

// The elements of a set expression "A * B * [x]" for one binding.
inline std::vector<std::string> SetOf(const std::string& expression, const RowNames& names, const Binding& bound) {
  std::vector<std::string> result;
  bool first = true;
  for (const std::string& operand : SplitOutside(expression, '*')) {
    std::vector<std::string> elements;
    if (operand.size() > 2 && operand.front() == '[' && operand.back() == ']') {
      const auto b = bound.find(operand.substr(1, operand.size() - 2));
      if (b == bound.end()) ADD_FAILURE() << "unbound " << operand << " in " << expression;
      else elements.push_back(b->second);
    } else {
      const std::string name = flashtest::Bound(operand, bound);
      const auto set = names.sets.find(name);
      if (set == names.sets.end()) ADD_FAILURE() << "no set " << name << " among the run's sets";
      else elements = set->second;
    }
    if (first) {
      result = elements;
      first = false;
      continue;
    }
    std::vector<std::string> kept;
    for (const std::string& e : result)
      if (std::find(elements.begin(), elements.end(), e) != elements.end()) kept.push_back(e);
    result = kept;
  }
  return result;
}

// Where " in " (or " IN ") stands in a clause "x in SET".
inline size_t InAt(const std::string& clause) {
  const size_t upper = clause.find(" IN ");
  return upper != std::string::npos ? upper : clause.find(" in ");
}

// The elements of one loop clause, each `bound` extended by what it binds:
// a loop the run gives by name, or "x in SET" ("x:SET" in a token).
inline std::vector<Binding> LoopOf(const std::string& clause, const RowNames& names, const Binding& bound) {
  std::string variable, set;
  const size_t in = InAt(clause), colon = clause.find(':');
  if (in != std::string::npos) {
    variable = Trimmed(clause.substr(0, in));
    set = clause.substr(in + 4);
  } else if (colon != std::string::npos) {
    variable = clause.substr(0, colon);
    set = clause.substr(colon + 1);
  }
  std::vector<Binding> out;
  if (!variable.empty()) {
    for (const std::string& element : SetOf(set, names, bound)) {
      out.push_back(bound);
      out.back()[variable] = element;
    }
    return out;
  }
  const std::string name = flashtest::Bound(clause, bound);
  const auto loop = names.loops.find(name);
  if (loop == names.loops.end()) {
    ADD_FAILURE() << "no loop " << name << " among the run's loops";
    return out;
  }
  for (const Binding& element : loop->second) {
    out.push_back(bound);
    for (const auto& [index, text] : element) out.back()[index] = text;
  }
  return out;
}

// The bindings of a row's loop from its clause `from` on, nested clauses
// outermost first, each extending `start`.
inline std::vector<Binding> RowLoop(const std::string& loop, const RowNames& names, const Binding& start = {},
                                    size_t from = 0) {
  std::vector<Binding> bindings = {start};
  if (loop.empty()) return bindings;
  const std::vector<std::string> clauses = SplitOutside(loop, ';');
  for (size_t k = from; k < clauses.size(); ++k) {
    std::vector<Binding> inner;
    for (const Binding& b : bindings)
      for (Binding& element : LoopOf(clauses[k], names, b)) inner.push_back(std::move(element));
    bindings.swap(inner);
  }
  return bindings;
}

// A token with the names `bound` gives replaced by their texts.
inline std::string BoundToken(const std::string& token, const Binding& bound) {
  if (token.rfind("iter:", 0) == 0) {
    const auto name = bound.find(token.substr(5));
    return name != bound.end() ? "iter:" + name->second : token;
  }
  return token.find('(') == std::string::npos ? token : flashtest::Bound(token, bound);
}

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

// The tokens from `from` to `to` for one binding, each list repeated over
// its loop.
inline void ExpandTokens(const std::vector<std::string>& tokens, size_t from, size_t to, const Binding& bound,
                         const RowNames& names, std::vector<std::string>& out) {
  for (size_t k = from; k < to; ++k) {
    if (tokens[k].rfind("each:", 0) != 0) {
      out.push_back(BoundToken(tokens[k], bound));
      continue;
    }
    const size_t end = ListEnd(tokens, k + 1);
    for (const Binding& element : LoopOf(tokens[k].substr(5), names, bound))
      ExpandTokens(tokens, k + 1, end, element, names, out);
    k = end;
  }
}

// The instances of a row's tokens over its loop from its clause `from` on
// (`start` binding the clauses before), each its tokens joined by blanks,
// every token named as the report names it.
inline std::vector<std::string> RowInstances(const std::string& text, const std::string& loop,
                                             const RowNames& names, const Binding& start = {}, size_t from = 0) {
  const std::vector<std::string> tokens = SplitTokens(text);
  std::vector<std::string> out;
  for (const Binding& binding : RowLoop(loop, names, start, from)) {
    std::vector<std::string> expanded;
    ExpandTokens(tokens, 0, tokens.size(), binding, names, expanded);
    for (std::string& t : expanded) t = names.name(t);
    out.push_back(JoinedTokens(expanded));
  }
  return out;
}

// A row whose loop starts with "& " shares the first loop clause of the
// row before it, which it repeats: the rows of one shared loop make their
// instances element by element, for each element of the shared clause the
// instances of each row in turn (statements written in one loop).
inline bool SharesLoop(const std::string& loop) { return loop.rfind("& ", 0) == 0; }

// The instances of rows[first, last) (a row and the rows that share its
// loop) that `taken` says the run takes, as (position, instance) pairs in
// emission order.
template <class Row>
std::vector<std::pair<size_t, std::string>> SharedInstances(const std::vector<Row>& rows, size_t first, size_t last,
                                                            const std::function<bool(const Row&)>& taken,
                                                            const RowNames& names) {
  std::vector<std::pair<size_t, std::string>> out;
  if (last == first + 1) {
    if (taken(rows[first]))
      for (std::string& instance : RowInstances(rows[first].tokens, rows[first].loop, names))
        out.emplace_back(first, std::move(instance));
    return out;
  }
  const std::string shared = SplitOutside(rows[first].loop, ';').front();
  for (size_t k = first + 1; k < last; ++k)
    EXPECT_EQ(SplitOutside(rows[k].loop.substr(2), ';').front(), shared) << rows[k].name << " shares no loop";
  for (const Binding& element : LoopOf(shared, names, {}))
    for (size_t k = first; k < last; ++k) {
      if (!taken(rows[k])) continue;
      const std::string loop = k == first ? rows[k].loop : rows[k].loop.substr(2);
      for (std::string& instance : RowInstances(rows[k].tokens, loop, names, element, 1))
        out.emplace_back(k, std::move(instance));
    }
  return out;
}

// Every row's instances, in order, with the rows sharing a loop made
// element by element.
template <class Row>
std::vector<std::pair<size_t, std::string>> AllInstances(const std::vector<Row>& rows,
                                                         const std::function<bool(const Row&)>& taken,
                                                         const RowNames& names) {
  std::vector<std::pair<size_t, std::string>> out;
  for (size_t first = 0; first < rows.size();) {
    size_t last = first + 1;
    while (last < rows.size() && SharesLoop(rows[last].loop)) ++last;
    for (auto& instance : SharedInstances(rows, first, last, taken, names)) out.push_back(std::move(instance));
    first = last;
  }
  return out;
}

// An instance as the check compares it: "NAME g3 in EQ_If9 then: tokens",
// the group where the rows give it, the branch where there is one.
inline std::string InstanceLine(const std::string& name, int group, const std::string& branch,
                                const std::string& tokens) {
  return name + (group == kUnchecked ? "" : " g" + std::to_string(group)) +
         (branch.empty() ? "" : " in " + branch) + ": " + tokens;
}

// Where two lists first differ, for a short message.
inline std::string FirstDifference(const std::vector<std::string>& found, const std::vector<std::string>& expected) {
  size_t k = 0;
  while (k < found.size() && k < expected.size() && found[k] == expected[k]) ++k;
  std::ostringstream out;
  out << found.size() << " found, " << expected.size() << " in the rows; first difference at " << k
      << ":\n  found    " << (k < found.size() ? found[k] : "(none)") << "\n  the rows "
      << (k < expected.size() ? expected[k] : "(none)");
  return out.str();
}

// The name of an instance line.
inline std::string NameOf(const std::string& line) { return line.substr(0, line.find_first_of(" :")); }

// The found and the expected instances are the same, in order, or, by
// name, each name's in order.
inline void ExpectSameInstances(const std::vector<std::string>& found, const std::vector<std::string>& expected,
                                const std::string& what, bool byName) {
  if (!byName) {
    EXPECT_TRUE(found == expected) << what << ": " << FirstDifference(found, expected);
    return;
  }
  std::map<std::string, std::vector<std::string>> foundByName, expectedByName;
  for (const std::string& line : found) foundByName[NameOf(line)].push_back(line);
  for (const std::string& line : expected) expectedByName[NameOf(line)].push_back(line);
  std::set<std::string> names;
  for (const auto& [name, lines] : foundByName) names.insert(name);
  for (const auto& [name, lines] : expectedByName) names.insert(name);
  for (const std::string& name : names) {
    const bool rowed = expectedByName.count(name) != 0;
    EXPECT_EQ(foundByName[name], expectedByName[name])
        << name << " of " << what << (rowed ? "" : ": no row for this configuration");
  }
}

// The explicit equations of the container at `container` (the model's own:
// "", a held model's: its path; nullptr: every container) are the
// instances of the rows `config` takes, in order: name, tokens, branch, and
// the group where the rows give one. Adds the rows that have instances to
// `met`, by position.
template <class Config>
void ExpectEquationRows(const host::Report& report, const char* container, const Config& config,
                        const std::vector<EquationRow<Config>>& rows, const RowNames& names, std::set<size_t>& met) {
  bool grouped = false;
  for (const EquationRow<Config>& row : rows) grouped = grouped || row.group != kUnchecked;
  std::set<int> calls;
  for (const host::Report::ProcedureCall& call : report.procedureCalls)
    if (container == nullptr || call.container == container)
      calls.insert(call.equations.begin(), call.equations.end());
  std::vector<std::string> found, expected;
  for (const host::Report::Equation& e : report.equations) {
    if ((container != nullptr && e.container != container) || calls.count(e.index) != 0) continue;
    std::string branch;
    for (const std::string& b : e.branch) branch += (branch.empty() ? "" : ", ") + b;
    found.push_back(InstanceLine(e.name, grouped ? e.localGroup : kUnchecked, branch, JoinedTokens(e.tokens)));
  }
  const std::function<bool(const EquationRow<Config>&)> taken = [&](const EquationRow<Config>& row) {
    return row.when(config);
  };
  for (const auto& [k, tokens] : AllInstances(rows, taken, names)) {
    const auto other = names.renamed.find(rows[k].name);
    const std::string& name = other != names.renamed.end() ? other->second : rows[k].name;
    expected.push_back(InstanceLine(name, rows[k].group, rows[k].branch, tokens));
    met.insert(k);
  }
  ExpectSameInstances(found, expected,
                      container == nullptr ? "the equations" : "the equations of \"" + std::string(container) + "\"",
                      names.byName);
}

// The same for run-time conditions: `conditions` (the container's, in
// emission order) are the instances of the rows `config` takes, in order,
// with their depth where the rows give it.
template <class Config>
void ExpectConditionRows(const std::vector<host::Report::Condition>& conditions, const Config& config,
                         const std::vector<ConditionRow<Config>>& rows, const RowNames& names, std::set<size_t>& met) {
  bool deep = false;
  for (const ConditionRow<Config>& row : rows) deep = deep || row.depth != kUnchecked;
  std::vector<std::string> found, expected;
  for (const host::Report::Condition& c : conditions)
    found.push_back(c.name + (deep ? " depth " + std::to_string(c.depth) : "") + ": " + JoinedTokens(c.tokens));
  const std::function<bool(const ConditionRow<Config>&)> taken = [&](const ConditionRow<Config>& row) {
    return row.when(config);
  };
  for (const auto& [k, tokens] : AllInstances(rows, taken, names)) {
    const int depth = rows[k].depth;
    expected.push_back(rows[k].name + (depth == kUnchecked ? "" : " depth " + std::to_string(depth)) + ": " + tokens);
    met.insert(k);
  }
  ExpectSameInstances(found, expected, "the conditions", names.byName);
}

// The rows no run met, by position and name.
template <class Row>
std::vector<std::string> RowsNotMet(const std::vector<Row>& rows, const std::set<size_t>& met) {
  std::vector<std::string> out;
  for (size_t k = 0; k < rows.size(); ++k)
    if (met.count(k) == 0) out.push_back(std::to_string(k) + " " + rows[k].name);
  return out;
}

}  // namespace testsupport
