// A two-phase flash driven as its holder or its user drives it, with what
// the runtime recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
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

inline std::string Describe(const Inputs& in) {
  std::string text = std::to_string(in.components.size()) + " components";
  for (const auto& [path, value] : in.sets) text += ", " + path + "=" + value;
  if (!in.outsideMember.empty()) text += ", " + in.outsideMember + "=" + in.outsideText;
  return text;
}

// Call ids of the two-phase flash and of the flash with external state,
// site by site.
inline const std::map<int, int>& ExternalStateIds() {
  static const std::map<int, int> ids = {
      {87867352, 87947520}, {87867952, 87948120}, {87870872, 87951040}, {87871568, 87951736}, {87872560, 87952728},
      {87873056, 87953224}, {87873896, 87954064}, {87874592, 87954760}, {87875688, 87955856}, {87876824, 87956992},
      {87877856, 87958024}, {87878792, 87958960}, {87879784, 87959944}, {87881096, 87961256}, {87883608, 87963776},
      {87885160, 87965328}, {87886400, 87966504}, {87887664, 87967768}, {87888480, 87968584}, {87889152, 87969256},
      {87889824, 87969928}, {87890432, 87970536}, {87891008, 87971112}, {87892080, 87972184}, {87892800, 87972904},
      {87893472, 87973576}, {87894072, 87974176}, {87895664, 87975768}, {87897128, 87977224}, {87899256, 87979352},
      {87900632, 87980728}, {87902736, 87982832}, {87904112, 87984208}, {87906216, 87986312}, {87907584, 87987680},
      {87908536, 87988624}, {87909288, 87989376}, {87910328, 87990416}, {87911336, 87991424}, {87912040, 87992128},
      {87913032, 87993120}, {87913528, 87993616}};
  return ids;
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

// In one configuration of each basis, through the test procedure libraries,
// every residual evaluates and every derivative agrees with central
// differences. Run drives a flash of the type from Inputs.
template <class Run>
void ExpectEachBasisEvaluates() {
  for (const Inputs& in : EachBasis()) {
    SCOPED_TRACE(Describe(in));
    Run run(in);
    ExpectRowsEvaluate(run.session);
    EXPECT_EQ(host::NumericProblems(run.session), std::vector<std::string>{});
  }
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


// What a matrix of runs reached: call sites by number, explicit names.
struct StatementsSeen {
  std::set<int> calls;
  std::set<std::string> explicitNames;
};

// Each recorded call and explicit equation of a run is a row of the table,
// with the row's name, group, class, mode, list and flag; call ids rise in
// emission order and only the loop sites `loops` repeat theirs (a loop over
// two sites goes back to its first site's id for the next element). A run is
// a FlashRun or any run that holds its session, its report and the flash.
template <class Run>
void CheckAgainstTable(const Run& run, const std::vector<Statement>& table, std::set<int> loops,
                       StatementsSeen& seen) {
  const auto& records = run.session.recorder().procedureCalls;
  ASSERT_EQ(records.size(), run.report.procedureCalls.size());
  int lastId = 0;
  std::set<int> loopIds;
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
    if (c.callId < lastId) {
      EXPECT_EQ(loopIds.count(c.callId), 1u) << c.label << ": call ids fall in emission order";
    }
    if (c.callId <= lastId) {
      EXPECT_EQ(loops.count(row->number), 1u) << c.label;
    }
    if (loops.count(row->number) != 0) loopIds.insert(c.callId);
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

// The counting pass's AddNonZero operands, in order, are the operands of
// the explicit equations the expression pass emits, and it opens the groups
// of the explicit equations and calls the expression pass makes (for a run
// whose every call has outputs).
template <class Flash>
void ExpectThePassesAgree(const FlashRun<Flash>& run) {
  std::vector<std::string> counted, emitted;
  std::vector<int> countedGroups, emittedGroups;
  for (const zrk::CountRecord& c : run.session.recorder().counts) {
    if (c.op == zrk::CountOp::NonZero) counted.push_back("var:" + zrk::PathOf(c.operand, run.session.root()));
    if (c.op == zrk::CountOp::GroupLimits) countedGroups.push_back(c.value);
  }
  for (const host::Report::Equation& e : run.report.equations) {
    if (e.name.find('[') != std::string::npos) continue;
    emittedGroups.push_back(e.group);
    for (const std::string& t : e.tokens)
      if (t.rfind("var:", 0) == 0) emitted.push_back(t);
  }
  for (const host::Report::ProcedureCall& c : run.report.procedureCalls) emittedGroups.push_back(c.group);
  EXPECT_EQ(counted, emitted);
  std::sort(countedGroups.begin(), countedGroups.end());
  std::sort(emittedGroups.begin(), emittedGroups.end());
  EXPECT_EQ(countedGroups, emittedGroups);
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
