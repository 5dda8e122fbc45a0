// A two-phase flash driven as its holder or its user drives it, with what
// the runtime recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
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

struct Flash2Run {
  host::Session session;
  EQ_PROPS_FLASH2* flash = nullptr;
  bool driven = false;
  host::Report report;

  explicit Flash2Run(const Inputs& in = {}) {
    flash = testsupport::AdoptNew<EQ_PROPS_FLASH2>(session, "PROPS_FLASH2");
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

inline std::vector<std::string> Components(int n) {
  std::vector<std::string> names;
  for (int k = 0; k < n; ++k) names.push_back(std::string(1, static_cast<char>('A' + k)));
  return names;
}

}  // namespace flashtest
