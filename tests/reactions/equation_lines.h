// The equations of a reaction model as rows of its type's equation table
// (tests/support/equation_rows.h), one a statement, keyed by the
// statement's number: each run names the statements its options emit and
// binds each one's loop in its CallNames, as its call lines do, so that one
// drive checks the calls and the equations; every equation of the model in
// the run, a procedure call's own aside, is then an instance of one of
// them, in the statement's group and run-time branch, each statement's
// instances in order. The sets the rows'
// lists name are the run's CallNames::sets and "c", its components.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/report.h"
#include "tests/support/call_arguments.h"
#include "tests/support/equation_rows.h"

namespace reactiontests {

// A row taken where the run names its statement; its loop is the one the
// run binds to the statement, "#" and its number.
using EquationLine = testsupport::EquationRow<std::vector<int>>;
inline EquationLine Line(int statement, std::string name, int group, std::string tokens, std::string branch = "") {
  return {std::move(name),
          [statement](const std::vector<int>& made) {
            return std::find(made.begin(), made.end(), statement) != made.end();
          },
          "#" + std::to_string(statement),
          std::move(tokens),
          group,
          std::move(branch)};
}
inline int StatementOf(const EquationLine& line) { return std::stoi(line.loop.substr(1)); }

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
      loop.back()[name] = testsupport::IndexText(element);
    }
  return loop;
}
inline std::vector<flashtest::Binding> Within(const std::vector<flashtest::Binding>& outer, const std::string& name,
                                              const std::vector<std::string>& elements) {
  return Within(outer, name, [&](const flashtest::Binding&) { return elements; });
}

// One run of a type's table: the equations of the container at `path` that
// are no procedure call's are the instances of the statements `made`, in
// the table's order, each once or once per element of its loop in `names`.
// Adds the rows that made an instance to `seen`.
inline void ExpectEquationsAsLines(const host::Report& report, const std::string& path,
                                   const std::vector<EquationLine>& table, const std::vector<int>& made,
                                   const flashtest::CallNames& names, std::set<size_t>& seen) {
  for (int statement : made)
    ASSERT_TRUE(
        std::any_of(table.begin(), table.end(), [&](const EquationLine& l) { return StatementOf(l) == statement; }))
        << "a run names statement " << statement << ", which the table lacks";
  testsupport::RowNames rows = testsupport::RowNamesOf(names);
  std::vector<std::string>& components = rows.sets["c"];
  for (const std::string& c : names.components) components.push_back(testsupport::IndexText(c));
  for (const EquationLine& line : table) {
    const auto loop = names.loops.find(StatementOf(line));
    rows.loops[line.loop] = loop != names.loops.end() ? loop->second : std::vector<flashtest::Binding>{{}};
  }
  // The statements of one loop are made element by element, as the run
  // binds each its loop: each name's instances in order.
  rows.byName = true;
  testsupport::ExpectEquationRows(report, path.c_str(), made, table, rows, seen);
}

}  // namespace reactiontests
