// What a drive recorded of a model held in a test's own model, read as rows
// that the tests compare with the model's tables.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "runtime/evaluator.h"

namespace testsupport {

// The last round's rows of the container at path `held`: "n TARGET := VALUE
// (kind)", its own members without the path to it, " not applied" after a
// row that a higher level kept out.
inline std::vector<std::string> HeldRows(const host::Report& report, const std::string& held) {
  std::vector<std::string> rows;
  for (const host::Report::Assignment& a : report.assignments) {
    if (a.container != held) continue;
    std::string target = a.target;
    if (target.rfind(held + ".", 0) == 0) target = target.substr(held.size() + 1);
    rows.push_back(std::to_string(a.number) + " " + target + (a.attribute.empty() ? "" : "." + a.attribute) +
                   " := " + a.value + " (" + a.kind + ")" + (a.applied ? "" : " not applied"));
  }
  return rows;
}

// The equations as "name group branch...": the local group, the run-time
// branches outermost first, a procedure call's name without its element.
inline std::vector<std::string> EquationRows(const host::Report& report) {
  std::vector<std::string> out;
  for (const host::Report::Equation& e : report.equations) {
    std::string branch;
    for (const std::string& b : e.branch) branch += " " + b;
    out.push_back(e.name.substr(0, e.name.find('[')) + " " + std::to_string(e.localGroup) + branch);
  }
  return out;
}

// The token texts of the nth equation named so.
inline std::vector<std::string> TokensOf(const host::Report& report, const std::string& name, int nth = 0) {
  for (const host::Report::Equation& e : report.equations)
    if (e.name == name && nth-- == 0) return e.tokens;
  ADD_FAILURE() << "no equation " << name;
  return {};
}

// The residual of the nth equation named so, at the current values; the
// session's model was adopted as `rootName`.
inline double ResidualOf(const host::Session& session, const std::string& rootName, const std::string& name,
                         int nth = 0) {
  const auto& equations = session.recorder().equations;
  for (size_t k = 0; k < equations.size(); ++k)
    if (name == equations[k].name && nth-- == 0) {
      const zrk::Evaluator evaluator(session.recorder(), session.root(), rootName);
      const zrk::Evaluation e = evaluator.Equation(k, false);
      EXPECT_TRUE(e.ok) << e.error;
      return e.value;
    }
  ADD_FAILURE() << "no equation " << name;
  return NAN;
}

}  // namespace testsupport
