// The procedure calls of a reaction model checked argument by argument
// against its type's table of call lines (grammar in
// tests/support/call_arguments.h): each run names the lines its options
// make, and every call of the model in the run is one of them, made once or
// once per element of the line's loop.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/report.h"
#include "tests/support/call_arguments.h"

namespace reactiontests {

using flashtest::Binding;
using flashtest::CallNames;
using flashtest::CallRow;

// Where the names of a type's lines lie: a name whose first part (up to a
// bracket or a point) `at` gives lies below the path given with it ("" the
// holder itself), any other below `own`, the path of the model.
inline flashtest::NamePath Placed(const std::string& own, const std::map<std::string, std::string>& at) {
  return [own, at](const std::string& name) {
    const auto given = at.find(name.substr(0, name.find_first_of("(.")));
    const std::string& below = given != at.end() ? given->second : own;
    return below.empty() ? name : below + "." + name;
  };
}

// A loop over the terms of an adsorption expression: t the term's number,
// i each of its components in order.
inline std::vector<Binding> Terms(const std::vector<std::vector<std::string>>& terms) {
  std::vector<Binding> loop;
  for (size_t t = 0; t < terms.size(); ++t)
    for (const std::string& c : terms[t]) loop.push_back({{"t", std::to_string(t + 1)}, {"i", "\"" + c + "\""}});
  return loop;
}

// The loop with each element also binding `name` to `text`.
inline std::vector<Binding> Also(std::vector<Binding> loop, const std::string& name, const std::string& text) {
  for (Binding& b : loop) b[name] = text;
  return loop;
}

// One run of a type's table: the calls of the container at `path` are the
// lines `made` of `table`, each as often as its loop has elements (once
// where it has none, once per component where it loops over them), every
// argument as the line gives it. Adds the ids met to `seen`.
inline void ExpectCallsAsLines(const host::Report& report, const std::string& path, const std::vector<CallRow>& table,
                               const std::vector<int>& made, const CallNames& names, std::set<int>& seen) {
  host::Report own = report;
  std::erase_if(own.procedureCalls, [&](const host::Report::ProcedureCall& c) { return c.container != path; });
  std::vector<CallRow> lines;
  std::map<int, size_t> expected, counted;
  for (const CallRow& row : table) {
    if (std::find(made.begin(), made.end(), row.callId) == made.end()) continue;
    lines.push_back(row);
    const auto loop = names.loops.find(row.callId);
    expected[row.callId] = loop != names.loops.end()                        ? loop->second.size()
                           : row.arguments.find("(i)") != std::string::npos ? names.components.size()
                                                                            : 1;
  }
  ASSERT_EQ(lines.size(), made.size()) << "a run names a line the table lacks";
  for (const host::Report::ProcedureCall& c : own.procedureCalls) ++counted[c.callId];
  for (const auto& [id, count] : expected) EXPECT_EQ(counted[id], count) << "calls " << id << " of " << path;
  flashtest::ExpectTheArgumentsOfEveryCall(own, lines, names, seen);
}

}  // namespace reactiontests
