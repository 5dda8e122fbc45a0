// A control block made by the library's factory, driven, with its operands
// given values by the test and its recorded equations evaluated by the
// runtime's evaluator.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "runtime/evaluator.h"
#include "runtime/property.h"
#include "runtime/value.h"
#include "tests/support/equation_rows.h"

namespace controltests {

using Sets = std::vector<std::pair<std::string, std::string>>;

struct Block {
  host::ModelLibrary library;
  host::Session session;
  bool ok = false;

  // Variables the host connects before the drive: each path, and whether it
  // is connected as an output.
  using Connections = std::vector<std::pair<std::string, bool>>;

  // `outside`: options given a text outside their type's valid set, which
  // the test first widens to hold that text.
  explicit Block(const std::string& type, const Sets& sets = {}, const Connections& connections = {},
                 const Sets& outside = {}) {
    ok = session.Create(library, type);
    for (const auto& [path, text] : outside) {
      auto* option = dynamic_cast<EQ_VarParam*>(session.Find(path));
      EQ_Value widened(EQ_StrSetValue((text + "\"").c_str()), 0, zrk::kUserLevel, 0);
      ok = option != nullptr && option->AssignAttribute(zrk::Attribute::Valid, &widened) == EQ_AssignStatus::Ok && ok;
    }
    for (const auto& [path, value] : outside) ok = session.Set(path, value) && ok;
    for (const auto& [path, value] : sets) ok = session.Set(path, value) && ok;
    for (const auto& [path, output] : connections)
      ok = (output ? session.ConnectAsOutput(path) : session.Connect(path)) && ok;
    ok = ok && session.Drive();
  }
  const zrk::Recorder& recorder() const { return session.recorder(); }
  const std::vector<std::string>& errors() const { return session.recorder().errors; }
  host::Report report() const { return host::MakeReport(session); }

  // Gives an operand its current value, as the solver would.
  void Value(const std::string& path, double value) {
    auto* p = dynamic_cast<EQ_VarParam*>(session.Find(path));
    ASSERT_NE(p, nullptr) << path;
    p->SetCurrentValue(value);
  }

  // The report's row of the member at `path`; a failure when there is none.
  host::Report::Member Member(const std::string& path) const {
    for (const host::Report::Member& m : report().members)
      if (m.path == path) return m;
    ADD_FAILURE() << "no member " << path;
    return {};
  }

  // The registered members (array elements left out) as "PATH kind CLASS",
  // then " direction n" where it is not 0, then the description quoted.
  std::vector<std::string> MemberRows() const {
    std::vector<std::string> rows;
    for (const host::Report::Member& m : report().members)
      if (m.kind != "element")
        rows.push_back(m.path + " " + m.kind + " " + m.cls +
                       (m.direction != 0 ? " direction " + std::to_string(m.direction) : "") +
                       (m.description ? " \"" + *m.description + "\"" : ""));
    return rows;
  }

  // The last round's assignments as "n TARGET.ATTRIBUTE := VALUE (kind)".
  std::vector<std::string> AssignmentRows() const {
    std::vector<std::string> rows;
    for (const host::Report::Assignment& a : report().assignments)
      rows.push_back(std::to_string(a.number) + " " + a.target + (a.attribute.empty() ? "" : "." + a.attribute) +
                     " := " + a.value + " (" + a.kind + ")");
    return rows;
  }

  // Names of the recorded equations, in emission order.
  std::vector<std::string> EquationNames() const {
    std::vector<std::string> names;
    for (const zrk::EquationRecord& e : recorder().equations) names.push_back(e.name ? e.name : "");
    return names;
  }
  // Tokens of recorded equation k as the host shows them.
  std::vector<std::string> Tokens(size_t k) const { return report().equations.at(k).tokens; }

  // The equations the run-time conditions select at `time`, each with its
  // residual.
  std::vector<std::pair<std::string, double>> Active(double time = 0.0) const {
    zrk::Evaluator evaluator(recorder(), session.root(), session.typeName());
    evaluator.time = time;
    std::string error;
    std::vector<std::pair<std::string, double>> out;
    for (size_t k : evaluator.ActiveEquations(&error)) {
      const zrk::Evaluation e = evaluator.Equation(k, false);
      EXPECT_TRUE(e.ok) << e.error;
      out.emplace_back(recorder().equations[k].name, e.value);
    }
    EXPECT_EQ(error, "");
    return out;
  }
  // The names of the active equations, and every residual zero.
  std::vector<std::string> SolvedBy(double time = 0.0) const {
    std::vector<std::string> names;
    for (const auto& [name, residual] : Active(time)) {
      EXPECT_NEAR(residual, 0.0, 1e-12) << name;
      names.push_back(name);
    }
    return names;
  }
};

// One choice of a block's options for its equation rows
// (tests/support/equation_rows.h): what the user sets, texts outside the
// valid sets (as Block takes them) and connections, and the loops the rows
// run over in it.
struct Choice {
  Sets sets;
  Block::Connections connections = {};
  testsupport::Loops loops = {};
  Sets outside = {};

  // The text the choice gives `member`, the last one given, or `otherwise`.
  std::string Text(const std::string& member, const std::string& otherwise) const {
    std::string text = otherwise;
    for (const Sets* given : {&outside, &sets})
      for (const auto& [path, value] : *given)
        if (path == member) text = value;
    return text;
  }
  // Whether that text is `text`, case ignored, as the blocks compare it.
  bool Is(const std::string& member, const std::string& otherwise, const char* text) const {
    return SUValue::CompareCI(Text(member, otherwise).c_str(), text) == 0;
  }
  bool ConnectedAsOutput(const std::string& path) const {
    for (const auto& [connected, output] : connections)
      if (connected == path && output) return true;
    return false;
  }
  std::string Describe() const {
    std::string out;
    for (const Sets* given : {&outside, &sets})
      for (const auto& [path, value] : *given) out += (out.empty() ? "" : ", ") + path + "=" + value;
    for (const auto& [path, output] : connections)
      out += (out.empty() ? "" : ", ") + path + (output ? " connected as output" : " connected");
    return out.empty() ? "defaults" : out;
  }
};

using EquationRows = std::vector<testsupport::EquationRow<Choice>>;
using ConditionRows = std::vector<testsupport::ConditionRow<Choice>>;

// A loop binding `name` to 1 .. n.
inline std::vector<testsupport::Binding> Counting(const std::string& name, int n) {
  std::vector<testsupport::Binding> loop;
  for (int k = 1; k <= n; ++k) loop.push_back({{name, std::to_string(k)}});
  return loop;
}

// `type` driven in each choice: every equation that is no procedure call's,
// and every run-time condition, is an instance of its row, and every row
// is met.
inline void ExpectEveryEquationAsItsRow(const std::string& type, const std::vector<Choice>& choices,
                                        const EquationRows& equations, const ConditionRows& conditions) {
  std::set<size_t> equationsMet, conditionsMet;
  for (const Choice& c : choices) {
    SCOPED_TRACE(c.Describe());
    Block b(type, c.sets, c.connections, c.outside);
    ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
    const host::Report report = b.report();
    testsupport::RowNames names = {c.loops};
    testsupport::ExpectEquationRows(report, "", c, equations, names, equationsMet);
    // The conditions name by name: a block records a nested condition
    // before the one around it.
    names.byName = true;
    testsupport::ExpectConditionRows(report.conditions, c, conditions, names, conditionsMet);
  }
  EXPECT_EQ(testsupport::RowsNotMet(equations, equationsMet), std::vector<std::string>{});
  EXPECT_EQ(testsupport::RowsNotMet(conditions, conditionsMet), std::vector<std::string>{});
}

// Joins script lines, each followed by a line feed, as UTF-16.
inline std::u16string Joined(const std::vector<std::string>& lines) {
  std::u16string text;
  for (const std::string& line : lines) {
    for (char c : line) text.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    text.push_back(u'\n');
  }
  return text;
}

}  // namespace controltests
