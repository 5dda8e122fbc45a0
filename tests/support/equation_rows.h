// A model's explicit equations written once for every configuration that
// emits them: each row names its statement, the configurations that take it
// and its instances' tokens, so that one table serves every mode. A run is
// checked against the rows its configuration takes, both ways: every
// explicit equation of the report is an instance of a row, and every row
// has exactly the instances written, in order.
//
//   {"Comp_constraint", equationBases, "components",
//    {"op:20 var:Z(i) op:19 op:19 op:21 var:VF var:Y(i) op:21 var:LF1 var:X1(i) op:21 var:LF2 var:X2(i)"}},
//
// A row with a loop ("components") has one instance per element of that
// loop, whose names (i, or i and s) it binds; a row without one has the
// instances as written. Within an instance, `each:L ... end` repeats the
// tokens between for each element of the loop L (a sum's operands), whose
// elements bind their own names (c, s, k); L may name its loop by a bound
// index, `each:RXNSET(i)`. A name in an index position stands for what it
// is bound to (tests/support/call_arguments.h, Bound): var:W(s, i) is
// var:W(1, "A").
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/report.h"
#include "runtime/value.h"
#include "tests/support/call_arguments.h"
#include "tests/support/token_rows.h"

namespace flashtest {

// The loops of a configuration, by name: each element binds the loop's
// names to their index texts ("\"A\"" for a component, "1" for a reaction).
using Loops = std::map<std::string, std::vector<Binding>>;

// The loops over a model's components: "components" binds the index i of
// a row made once per component, "c" the operands of a sum.
inline Loops ComponentLoops(const std::vector<std::string>& components) {
  return {{"components", Each(components)}, {"c", Each(components, true, "c")}};
}

template <class Config>
struct EquationRow {
  const char* name;
  std::function<bool(const Config&)> when;
  std::string loop;  // empty: the instances as written
  std::vector<std::string> instances;
};

// The position of the `end` that closes the group whose tokens start at
// `from`.
inline size_t GroupEnd(const std::vector<std::string>& tokens, size_t from) {
  int depth = 0;
  for (size_t k = from; k < tokens.size(); ++k) {
    if (tokens[k].rfind("each:", 0) == 0) {
      ++depth;
    } else if (tokens[k] == "end") {
      if (depth == 0) return k;
      --depth;
    }
  }
  ADD_FAILURE() << "each: without its end";
  return tokens.size();
}

// The tokens from `from` to `to` of an instance template for one binding,
// each group repeated over its loop.
inline void Expand(const std::vector<std::string>& tokens, size_t from, size_t to, const Binding& bound,
                   const Loops& loops, std::vector<std::string>& out) {
  for (size_t k = from; k < to; ++k) {
    if (tokens[k].rfind("each:", 0) != 0) {
      out.push_back(Bound(tokens[k], bound));
      continue;
    }
    const size_t end = GroupEnd(tokens, k + 1);
    const std::string name = Bound(tokens[k].substr(5), bound);
    const auto loop = loops.find(name);
    if (loop == loops.end()) {
      ADD_FAILURE() << "no loop " << name;
    } else {
      for (const Binding& element : loop->second) {
        Binding inner = bound;
        for (const auto& [index, text] : element) inner[index] = text;
        Expand(tokens, k + 1, end, inner, loops, out);
      }
    }
    k = end;
  }
}

// A row's instances in a configuration with these loops, each as its
// tokens joined by blanks, every token named by `name`.
template <class Config>
std::vector<std::string> Instances(const EquationRow<Config>& row, const Loops& loops,
                                   const testsupport::TokenName& name) {
  std::vector<Binding> bindings = {Binding{}};
  if (!row.loop.empty()) {
    const auto loop = loops.find(row.loop);
    EXPECT_NE(loop, loops.end()) << row.name << ": no loop " << row.loop;
    bindings = loop != loops.end() ? loop->second : std::vector<Binding>{};
  }
  std::vector<std::string> out;
  for (const Binding& binding : bindings)
    for (const std::string& instance : row.instances) {
      const std::vector<std::string> tokens = testsupport::SplitTokens(instance);
      std::vector<std::string> expanded;
      Expand(tokens, 0, tokens.size(), binding, loops, expanded);
      for (std::string& t : expanded) t = name(t);
      out.push_back(testsupport::JoinedTokens(expanded));
    }
  return out;
}

// The explicit equations of `container` in a report (a call's equations,
// named with their output's suffix, left out), by name, in order.
inline std::map<std::string, std::vector<std::string>> ExplicitEquations(const host::Report& report,
                                                                         const std::string& container) {
  std::map<std::string, std::vector<std::string>> out;
  for (const host::Report::Equation& e : report.equations)
    if (e.container == container && e.name.find('[') == std::string::npos)
      out[e.name].push_back(testsupport::JoinedTokens(e.tokens));
  return out;
}

// The run's explicit equations of `container` are the instances of the rows
// that `config` takes, name by name, in order; `renamed` gives a row's
// statement the name this type emits it under. Adds the rows met (taken,
// with an instance) to `met`, by position.
template <class Config>
void ExpectEveryEquationAsItsRow(const host::Report& report, const std::string& container, const Config& config,
                                 const std::vector<EquationRow<Config>>& rows, const Loops& loops,
                                 const testsupport::TokenName& name, std::set<size_t>& met,
                                 const std::map<std::string, std::string>& renamed = {}) {
  std::map<std::string, std::vector<std::string>> expected;
  for (size_t k = 0; k < rows.size(); ++k) {
    if (!rows[k].when(config)) continue;
    const auto other = renamed.find(rows[k].name);
    const std::string emitted = other != renamed.end() ? other->second : rows[k].name;
    const std::vector<std::string> instances = Instances(rows[k], loops, name);
    std::vector<std::string>& into = expected[emitted];
    into.insert(into.end(), instances.begin(), instances.end());
    if (!instances.empty()) met.insert(k);
  }
  const std::map<std::string, std::vector<std::string>> emitted = ExplicitEquations(report, container);
  std::set<std::string> names;
  for (const auto& [n, instances] : expected)
    if (!instances.empty()) names.insert(n);
  for (const auto& [n, instances] : emitted) names.insert(n);
  const std::vector<std::string> none;
  for (const std::string& n : names) {
    const auto e = expected.find(n);
    const auto r = emitted.find(n);
    const std::vector<std::string>& instances = r != emitted.end() ? r->second : none;
    const std::vector<std::string>& rowInstances = e != expected.end() ? e->second : none;
    EXPECT_EQ(instances, rowInstances) << n << (e == expected.end() ? ": no row for this configuration" : "");
  }
}

// The positions of the rows no configuration met, with their names.
template <class Config>
std::vector<std::string> RowsNotMet(const std::vector<EquationRow<Config>>& rows, const std::set<size_t>& met) {
  std::vector<std::string> out;
  for (size_t k = 0; k < rows.size(); ++k)
    if (met.count(k) == 0) out.push_back(std::to_string(k) + " " + rows[k].name);
  return out;
}

// A token of a held model named as it is in the report: a member through
// `path` (its own below the holder, what it reaches in the holder), an
// element keeping its indices.
inline testsupport::TokenName HeldTokens(const NamePath& path) {
  return [path](const std::string& token) {
    if (token.rfind("var:", 0) != 0) return token;
    const size_t open = token.find('(');
    const std::string member = token.substr(4, open == std::string::npos ? std::string::npos : open - 4);
    return "var:" + path(member) + (open == std::string::npos ? "" : token.substr(open));
  };
}

// The text a choice of inputs gives a member, the last one given, or
// `otherwise`; and whether two texts are equal, case ignored, as the models
// compare their options.
inline std::string GivenText(const Inputs& in, const std::string& member, const std::string& otherwise) {
  std::string text = otherwise;
  for (const auto& [path, value] : in.sets)
    if (path == member) text = value;
  if (in.outsideMember == member) text = in.outsideText;
  return text;
}
inline bool SameText(const std::string& a, const std::string& b) {
  return SUValue::CompareCI(a.c_str(), b.c_str()) == 0;
}

}  // namespace flashtest
