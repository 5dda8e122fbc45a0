// A two-phase flash driven as its holder or its user drives it, with what
// the runtime recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flash/props_flash2.h"
#include "host/checks.h"
#include "host/report.h"
#include "tests/support/adopt.h"

namespace flashtest {

struct Inputs {
  std::vector<std::string> components = {"A", "B", "C"};
  // Member path and text, set as the user sets them, in order.
  std::vector<std::pair<std::string, std::string>> sets;
  // The component list's option "SEGMENTS", when given.
  std::vector<std::string> segments;
  bool giveSegments = false;
  // A member whose valid set is widened to take `outsideText`, which the
  // user then gives it.
  std::string outsideMember, outsideText;
};

// A value given at the user's level, which outlasts the model's statements.
template <class V>
void UserAssign(EQ_VarParam& target, const V& value) {
  EQ_Value given(value, 0, zrk::kUserLevel, 0);
  target.Assign(&given);
}

template <class Flash>
struct FlashRun {
  host::Session session;
  Flash* flash = nullptr;
  bool driven = false;
  host::Report report;

  explicit FlashRun(const Inputs& in = {}) {
    const std::string identity = Flash::EQ_ContainerId();  // "Model NAME\tV7.3"
    const std::string type = identity.substr(6, identity.find('\t') - 6);
    flash = testsupport::AdoptNew<Flash>(session, type.c_str());
    session.SetComponents("", in.components);
    if (in.giveSegments) session.SetOption("", "SEGMENTS", in.segments);
    for (const auto& [path, text] : in.sets) EXPECT_TRUE(session.Set(path, text)) << path << " = " << text;
    if (!in.outsideMember.empty()) {
      auto* option = dynamic_cast<EQ_VarParam*>(session.Find(in.outsideMember));
      SUValue wider = option->CurrentValid();
      wider += in.outsideText.c_str();
      EQ_Value valid(EQ_SetValue(wider), 0, zrk::kUserLevel, 0);
      option->VALID().Assign(&valid);
      EXPECT_TRUE(session.Set(in.outsideMember, in.outsideText));
    }
    driven = session.Drive();
    EXPECT_TRUE(driven) << testing::PrintToString(session.recorder().errors);
    report = host::MakeReport(session);
  }

  int ownEquations() const { return report.containers.at(0).localEqnCount; }
  // AddNonZero calls of the counting pass for explicit equations.
  int explicitNonZeros() const {
    int n = 0;
    for (const zrk::CountRecord& c : session.recorder().counts)
      if (c.op == zrk::CountOp::NonZero) ++n;
    return n;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const host::Report::Equation& e : report.equations) out.push_back(e.name);
    return out;
  }
  const host::Report::Equation* equation(const std::string& name) const {
    for (const host::Report::Equation& e : report.equations)
      if (e.name == name) return &e;
    return nullptr;
  }
  const host::Report::ProcedureCall* call(const std::string& label) const {
    for (const host::Report::ProcedureCall& c : report.procedureCalls)
      if (c.label == label) return &c;
    return nullptr;
  }
};

using Flash2Run = FlashRun<EQ_PROPS_FLASH2>;

// A statement of a flash type's table: number, name, group, and for a call
// its class, mode, whether it takes the component list, call id and flag.
struct Statement {
  int number;
  const char* name;
  int group;
  const char* cls;  // null: an explicit equation
  int mode;
  bool list;
  int callId;
  int flag;
};
// Every residual of a driven session evaluates to a finite number.
inline void ExpectRowsEvaluate(host::Session& session) {
  std::vector<std::string> problems;
  const std::vector<host::JacobianRow> rows = host::JacobianRows(session, problems);
  EXPECT_EQ(problems, std::vector<std::string>{});
  EXPECT_EQ(static_cast<int>(rows.size()), session.equationCount());
  for (const host::JacobianRow& row : rows) {
    double value = 0.0;
    std::string why;
    EXPECT_TRUE(row.residual(value, why)) << row.name << ": " << why;
    EXPECT_TRUE(std::isfinite(value)) << row.name;
  }
}

// One configuration of each basis.
inline std::vector<Inputs> EachBasis() {
  std::vector<Inputs> out;
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"}) {
    Inputs in;
    in.giveSegments = true;
    in.segments = {"S1"};
    in.sets = {{"FLASHBASIS", basis}};
    if (std::string(basis) == "ProcedureTV") in.sets.push_back({"POLYMERPROP", "Yes"});
    out.push_back(in);
  }
  return out;
}

inline std::vector<std::string> Components(int n) {
  std::vector<std::string> names;
  for (int k = 0; k < n; ++k) names.push_back(std::string(1, static_cast<char>('A' + k)));
  return names;
}

// The choices the options offer, each with both values of every option the
// branch tests.
inline std::vector<Inputs> OptionMatrix(int n) {
  std::vector<Inputs> matrix;
  auto add = [&](std::vector<std::pair<std::string, std::string>> sets) {
    Inputs in;
    in.components = flashtest::Components(n);
    in.giveSegments = true;
    in.segments = {"S1", "S2"};
    in.sets = std::move(sets);
    matrix.push_back(in);
  };
  for (const char* basis : {"Equation", "SmoothEquation"})
    for (const char* polymer : {"No", "Yes"})
      for (const char* efficiency : {"Vaporization", "Murphree"}) {
        add({{"FLASHBASIS", basis}, {"POLYMERPROP", polymer}, {"EFFTYPE", efficiency}});
        for (const char* damping : {"Off", "On"})
          add({{"FLASHBASIS", basis},
               {"GLOBALPROPMODE", "Local"},
               {"EFFTYPE", efficiency},
               {"PROPDAMPING", damping}});
      }
  for (const char* basis : {"Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
    for (const char* polymer : {"No", "Yes"}) add({{"FLASHBASIS", basis}, {"POLYMERPROP", polymer}});
  return matrix;
}

inline std::string Describe(const Inputs& in) {
  std::string text = std::to_string(in.components.size()) + " components";
  for (const auto& [path, value] : in.sets) text += ", " + path + "=" + value;
  if (!in.outsideMember.empty()) text += ", " + in.outsideMember + "=" + in.outsideText;
  return text;
}

// What a matrix of runs reached: call sites by number, explicit names.
struct StatementsSeen {
  std::set<int> calls;
  std::set<std::string> explicitNames;
};

// Each recorded call and explicit equation of a run is a row of the table,
// with the row's name, group, class, mode, list and flag; call ids rise in
// emission order and only the loop sites `loops` repeat theirs. A run is a
// FlashRun or any run that holds its session, its report and the flash.
template <class Run>
void CheckAgainstTable(const Run& run, const std::vector<Statement>& table, std::set<int> loops,
                       StatementsSeen& seen) {
  const auto& records = run.session.recorder().procedureCalls;
  ASSERT_EQ(records.size(), run.report.procedureCalls.size());
  int lastId = 0;
  for (size_t k = 0; k < records.size(); ++k) {
    const host::Report::ProcedureCall& c = run.report.procedureCalls[k];
    auto row = std::find_if(table.begin(), table.end(),
                            [&](const Statement& s) { return s.cls != nullptr && s.callId == c.callId; });
    ASSERT_NE(row, table.end()) << c.label << " " << c.callId;
    EXPECT_EQ(c.label, row->name);
    EXPECT_EQ(c.cls, row->cls);
    EXPECT_EQ(c.mode, row->mode);
    EXPECT_EQ(c.flag, row->flag);
    EXPECT_EQ(c.group, row->group);
    EXPECT_EQ(records[k].call->ComponentListName() == &run.flash->ComponentList(), row->list) << c.label;
    EXPECT_GE(c.callId, lastId) << c.label;
    if (c.callId == lastId) {
      EXPECT_EQ(loops.count(row->number), 1u) << c.label;
    }
    lastId = c.callId;
    seen.calls.insert(row->number);
  }
  for (const host::Report::Equation& e : run.report.equations) {
    if (e.name.find('[') != std::string::npos) continue;
    auto row = std::find_if(table.begin(), table.end(),
                            [&](const Statement& s) { return s.cls == nullptr && e.name == s.name; });
    ASSERT_NE(row, table.end()) << e.name;
    EXPECT_EQ(e.group, row->group) << e.name;
    seen.explicitNames.insert(e.name);
  }
}

inline void ExpectAllSeen(const std::vector<Statement>& table, const StatementsSeen& seen) {
  std::set<int> calls;
  std::set<std::string> explicitNames;
  for (const Statement& s : table) {
    if (s.cls != nullptr)
      calls.insert(s.number);
    else
      explicitNames.insert(s.name);
  }
  EXPECT_EQ(seen.calls, calls);
  EXPECT_EQ(seen.explicitNames, explicitNames);
}


}  // namespace flashtest
