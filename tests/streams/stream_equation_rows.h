// A stream's own equations as its tables write them, one row a statement
// (tests/support/equation_rows.h), each residual infix as the tables write
// it (tests/support/infix_rows.h), and the check of a run against a list of
// statements: every equation the stream writes itself (its procedure
// calls' aside) is an instance of a row of the list, in the rows' order, in
// its group and run-time branch, with one non-zero per variable operand;
// every instance of every row of the list is there; and the run-time
// conditions its branches name are the stream's, in order.
//
//   Statement(204, "c IN ComponentList * IN_F.ComponentList * ComponentList",
//             "FR * ZR_N(c) - F_T * (IN_F.Z(c) - GEN(c))")
//
// Loops as the rows' (clauses "c IN SETS" joined by ";", outermost first); a
// row written in the loop of the row before it starts its loop with "& ".
// What each set holds in a run is the run's RowSets, written by the test
// from what it gave the stream. A list of statements: numbers and ranges
// "153-159"; a group in parentheses, "(238 239)", names statements written
// in one loop, as their rows say.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/render.h"
#include "runtime/recorder.h"
#include "tests/streams/stream_fixture.h"
#include "tests/support/equation_rows.h"
#include "tests/support/infix_rows.h"

namespace streamtest {

// The statements a run writes.
using StatementSet = std::set<int>;
using EquationRow = testsupport::EquationRow<StatementSet>;
using ConditionRow = testsupport::ConditionRow<StatementSet>;

// Statement n's row: EQ_Eqn and its number, taken where the run lists it;
// its group is its table's.
inline EquationRow Statement(int n, const std::string& loops, const std::string& residual,
                             const std::string& branch = "") {
  return {"EQ_Eqn" + std::to_string(n),
          [n](const StatementSet& listed) { return listed.count(n) != 0; },
          loops,
          testsupport::Infix(residual, loops),
          testsupport::kUnchecked,
          branch};
}
inline int StatementOf(const EquationRow& row) { return std::atoi(row.name.c_str() + 6); }

// The statements of a list: numbers and ranges, parentheses aside.
inline StatementSet Listed(const std::string& list) {
  StatementSet out;
  std::istringstream words(list);
  for (std::string word; words >> word;) {
    std::erase(word, '(');
    std::erase(word, ')');
    const size_t dash = word.find('-');
    const int first = std::atoi(word.c_str());
    const int last = dash == std::string::npos ? first : std::atoi(word.c_str() + dash + 1);
    for (int n = first; n <= last; ++n) out.insert(n);
  }
  return out;
}

// What each set a row names holds in one run: texts in quotes, integers
// bare.
struct RowSets {
  testsupport::Sets named;
  void Text(const std::string& name, const Names& elements) {
    std::vector<std::string>& set = named[name];
    set.clear();
    for (const std::string& e : elements) set.push_back("\"" + e + "\"");
  }
  void Integers(const std::string& name, Names elements) { named[name] = std::move(elements); }
};

// A stream's table: its rows, each in the group `group` gives its
// statement, and a row per run-time IF, taken where a row the run takes
// lies in its branch, in the order the stream records them
// ({"EQ_If29", "op:11 var:F int:0"}).
struct EquationTable {
  std::vector<EquationRow> rows;
  std::vector<ConditionRow> conditions;

  EquationTable(std::vector<EquationRow> all, const std::function<int(int)>& group,
                const std::vector<std::pair<std::string, std::string>>& ifs = {})
      : rows(std::move(all)) {
    for (EquationRow& row : rows) row.group = group(StatementOf(row));
    for (const auto& [name, tokens] : ifs) {
      const std::vector<EquationRow>& inside = rows;
      const std::string branch = name + " ";
      conditions.push_back({name,
                            [&inside, branch](const StatementSet& listed) {
                              return std::any_of(inside.begin(), inside.end(), [&](const EquationRow& row) {
                                return row.branch.rfind(branch, 0) == 0 && row.when(listed);
                              });
                            },
                            "", tokens});
    }
  }
  EquationTable(const EquationTable&) = delete;
};

// Each own equation of the run's stream has one non-zero per variable
// operand, as its counting pass added them.
template <class Run>
void ExpectOneNonZeroPerOperand(const Run& run) {
  for (const Recorded& e : run.Equations(1, 1 << 30)) {
    if (e.callId != 0) continue;
    const int operands = static_cast<int>(std::count_if(e.tokens.begin(), e.tokens.end(), [](const std::string& t) {
      return t.rfind("var:", 0) == 0 || t.rfind("der:", 0) == 0 || t.rfind("iter:", 0) == 0;
    }));
    EXPECT_EQ(e.nonZeros, operands) << e.name;
  }
}

// The run's stream wrote exactly the equations of `list`, and the run-time
// conditions their branches name, in order. Adds the rows met to `met`.
template <class Run>
void ExpectTheEquationsOfTheList(const Run& run, const EquationTable& table, const std::string& list,
                                 const RowSets& sets, std::set<size_t>& met) {
  const StatementSet listed = Listed(list);
  for (int n : listed)
    EXPECT_TRUE(std::any_of(table.rows.begin(), table.rows.end(),
                            [n](const EquationRow& row) { return StatementOf(row) == n; }))
        << "no row for EQ_Eqn" << n;
  const host::Report report = run.report();
  const testsupport::RowNames names = {{}, sets.named};
  testsupport::ExpectEquationRows(report, "", listed, table.rows, names, met);
  std::vector<host::Report::Condition> own;
  const std::vector<zrk::ConditionRecord>& recorded = run.session.recorder().conditions;
  for (size_t k = 0; k < recorded.size() && k < report.conditions.size(); ++k)
    if (recorded[k].container == run.stream) own.push_back(report.conditions[k]);
  std::set<size_t> conditionsMet;
  testsupport::ExpectConditionRows(own, listed, table.conditions, names, conditionsMet);
  ExpectOneNonZeroPerOperand(run);
}

}  // namespace streamtest
