// Every explicit equation of a run checked token by token against lines
// written from a model's residual tables, one line a statement, written
// once for every component count: the equations that are not a procedure
// call's own (a call's are named NAME[k] and checked by its call line,
// tests/support/call_arguments.h).
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/report.h"
#include "tests/support/call_arguments.h"
#include "tests/support/token_rows.h"

namespace flashtest {

// A statement's name and the tokens of its residual, joined by blanks as in
// tests/support/token_rows.h, with these names standing for what a run
// gives them (CallNames):
//   i      in an index, var:Y(i): the statement is emitted once per
//          component, i bound to each in turn ("A" with its quotes), or
//          once per element of the set `over` names (CallNames::sets)
//   { }    the tokens between the braces, once per component with j bound
//          to it: the operands of a sum, op:44 { var:X(j) } op:0
//   NAME   a member, placed by CallNames::path (a held block's own members
//          lie below it)
struct EquationLine {
  const char* name;
  std::string tokens;
  const char* over = nullptr;
};

// A line's token with its member placed by `path`: var:NAME(...) is
// var:path(NAME)(...).
inline std::string Placed(const std::string& token, const CallNames& names) {
  for (const char* kind : {"var:", "der:"}) {
    if (token.rfind(kind, 0) != 0) continue;
    const std::string member = token.substr(4);
    const size_t open = member.find('(');
    const std::string name = member.substr(0, open);
    return kind + names.path(name) + (open == std::string::npos ? "" : member.substr(open));
  }
  return token;
}

// A token with its indices bound and its member placed; one without an
// index needs no binding.
inline std::string Made(const std::string& token, const Binding& binding, const CallNames& names) {
  return Placed(token.find('(') == std::string::npos ? token : Bound(token, binding), names);
}

// The instances of a line in a run, each its tokens joined by blanks.
inline std::vector<std::string> EquationInstances(const EquationLine& line, const CallNames& names) {
  const std::vector<std::string> tokens = testsupport::SplitTokens(line.tokens);
  bool looped = false;
  for (const std::string& t : tokens)
    if (t.find('(') != std::string::npos && Bound(t, {{"i", "x"}}) != t) looped = true;
  const std::vector<std::string>& over = line.over != nullptr ? NamedSet(names, line.over) : names.components;
  const std::vector<Binding> loop = looped ? Each(over) : std::vector<Binding>{Binding{}};
  std::vector<std::string> out;
  for (const Binding& instance : loop) {
    std::vector<std::string> made;
    for (size_t k = 0; k < tokens.size(); ++k) {
      if (tokens[k] != "{") {
        made.push_back(Made(tokens[k], instance, names));
        continue;
      }
      size_t close = k + 1;
      while (close < tokens.size() && tokens[close] != "}") ++close;
      EXPECT_LT(close, tokens.size()) << line.name << ": a brace is not closed";
      for (const Binding& j : Each(names.components, true, "j")) {
        Binding both = instance;
        both.insert(j.begin(), j.end());
        for (size_t m = k + 1; m < close; ++m) made.push_back(Made(tokens[m], both, names));
      }
      k = close;
    }
    out.push_back(testsupport::JoinedTokens(made));
  }
  return out;
}

// "name: tokens" of each explicit equation of the report, in emission order.
inline std::vector<std::string> ExplicitEquations(const host::Report& report) {
  std::vector<std::string> out;
  for (const host::Report::Equation& e : report.equations)
    if (e.name.find('[') == std::string::npos) out.push_back(e.name + ": " + testsupport::JoinedTokens(e.tokens));
  return out;
}

// The report's explicit equations are the instances of `lines`, the lines
// the run's configuration emits, in their order; adds to `met` the lines
// that have instances.
inline void ExpectEveryEquationAsItsLine(const host::Report& report, const std::vector<const EquationLine*>& lines,
                                         const CallNames& names, std::set<const EquationLine*>& met) {
  std::vector<std::string> expected;
  for (const EquationLine* line : lines)
    for (const std::string& instance : EquationInstances(*line, names)) {
      expected.push_back(std::string(line->name) + ": " + instance);
      met.insert(line);
    }
  EXPECT_EQ(ExplicitEquations(report), expected);
}

// The names of the lines no run met.
inline std::vector<std::string> NotMet(const std::vector<const EquationLine*>& lines,
                                       const std::set<const EquationLine*>& met) {
  std::vector<std::string> out;
  for (const EquationLine* line : lines)
    if (met.count(line) == 0) out.push_back(line->name);
  return out;
}

}  // namespace flashtest
