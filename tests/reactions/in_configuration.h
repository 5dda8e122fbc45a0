// The configuration model as the session's model, on a reaction set of the
// flowsheet that its user filled, with what the tests read of it and of the
// heat-of-reaction model it holds.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/checks.h"
#include "reactions/calcdhrxn.h"
#include "reactions/vexrxncfgmodel.h"
#include "runtime/evaluator.h"
#include "tests/reactions/reaction_set.h"
#include "tests/reactions/support.h"
#include "tests/support/held_model.h"

namespace reactiontests {

using Names = std::vector<std::string>;

// The configuration model as the session's model, on the reaction set RS1
// that the user filled; the heat-of-reaction model is its CALCDHRXN(1).
struct InConfiguration {
  host::ModelLibrary library;
  host::Session session;
  EQ_VEXRXNCFG* set = nullptr;
  EQ_VEXRXNCFGMODEL* model = nullptr;
  bool ok = false;

  InConfiguration(const ReactionSet& input, const Names& components, const Sets& modelValues = {}) {
    if (!session.Create(library, "VEXRXNCFGMODEL")) return;
    model = dynamic_cast<EQ_VEXRXNCFGMODEL*>(session.root());
    set = ReactionSet::Register(library, session, "RS1");
    if (model == nullptr || set == nullptr) return;
    ok = session.SetComponents("", components);
    ok = session.Set("IRXNCFG", "RS1") && ok;
    for (const auto& [path, value] : input.Values()) ok = session.Set("RS1." + path, value) && ok;
    for (const auto& [path, value] : modelValues) ok = session.Set(path, value) && ok;
    ok = session.Drive() && ok;
  }
  const Names& errors() const { return session.recorder().errors; }
  const Names& warnings() const { return session.recorder().warnings; }
  host::Report report() const { return host::MakeReport(session); }
  EQ_CALCDHRXN& heat() { return model->CALCDHRXN(1); }
  Names Rows(const std::string& path) const { return testsupport::HeldRows(report(), path); }
  // The equations of the container at `path` as "name group".
  Names Equations(const std::string& path) const {
    Names rows;
    for (const host::Report::Equation& e : report().equations)
      if (e.container == path) rows.push_back(e.name.substr(0, e.name.find('[')) + " " + std::to_string(e.localGroup));
    return rows;
  }
  // The bookkeeping of the container at `path` ("" the model itself).
  std::optional<host::Report::Container> Container(const std::string& path) const {
    for (const host::Report::Container& c : report().containers)
      if (c.path == path) return c;
    return std::nullopt;
  }
  // The tokens of the nth equation named so in the container at `path`.
  Names Tokens(const std::string& name, int nth = 0, const std::string& path = "CALCDHRXN(1)") const {
    for (const host::Report::Equation& e : report().equations)
      if (e.container == path && e.name == name && nth-- == 0) return e.tokens;
    ADD_FAILURE() << "no equation " << name << " in " << path;
    return {};
  }
  // The value and derivatives of the nth equation named so.
  zrk::Evaluation Evaluate(const std::string& name, int nth = 0) const {
    const auto& equations = session.recorder().equations;
    for (size_t k = 0; k < equations.size(); ++k)
      if (name == equations[k].name && nth-- == 0)
        return zrk::Evaluator(session.recorder(), session.root(), "VEXRXNCFGMODEL").Equation(k, true);
    ADD_FAILURE() << "no equation " << name;
    return {};
  }
};

// The sum of an evaluation's derivatives with respect to one operand.
inline double Derivative(const zrk::Evaluation& e, const EQ_VarParam& operand) {
  double sum = 0.0;
  for (size_t k = 0; k < e.operands.size() && k < e.derivatives.size(); ++k)
    if (e.operands[k] == &operand) sum += e.derivatives[k];
  return sum;
}

inline bool Mentions(const Names& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

}  // namespace reactiontests
