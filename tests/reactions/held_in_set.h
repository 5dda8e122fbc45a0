// A model of the reaction framework driven inside a small holder of the
// test's own, on a reaction set that its user filled in a session of its
// own and that is then the flowsheet's structure "RS1".
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "host/checks.h"
#include "runtime/evaluator.h"
#include "tests/reactions/reaction_set.h"
#include "tests/reactions/support.h"
#include "tests/support/adopt.h"

namespace reactiontests {

// The holder is adopted as "HOLDER"; `held` is the path of the model under
// test below it ("EQUILCALC(1)"), whose assignment rows are read.
template <class Holder>
struct HeldInSet {
  using Names = std::vector<std::string>;
  host::ModelLibrary library;
  host::Session setSession;
  std::optional<host::Session> session;
  EQ_VEXRXNCFG* set = nullptr;
  Holder* holder = nullptr;
  std::string held;
  bool ok = false;

  HeldInSet(std::string heldPath, const ReactionSet& input, const Sets& holderValues,
            const Names& components = {"A", "B", "C"})
      : held(std::move(heldPath)) {
    if (!setSession.Create(library, "VEXRXNCFG")) return;
    set = dynamic_cast<EQ_VEXRXNCFG*>(setSession.root());
    input.Fill(setSession, components);
    EXPECT_TRUE(setSession.Drive()) << testing::PrintToString(setSession.recorder().errors);
    session.emplace();
    set->SetPlace(nullptr, "RS1");
    session->recorder().AddStructure("RS1", set);
    holder = testsupport::AdoptNew<Holder>(*session, "HOLDER");
    ok = session->SetComponents("", components);
    for (const auto& [path, value] : holderValues) ok = session->Set(path, value) && ok;
    ok = session->Drive() && ok;
  }
  const Names& errors() const { return session->recorder().errors; }
  host::Report report() const { return host::MakeReport(*session); }

  // The model's rows of the last round: "n TARGET := VALUE (kind)", the
  // model's own members without the path to it.
  Names Rows() const {
    Names rows;
    for (const host::Report::Assignment& a : report().assignments) {
      if (a.container != held) continue;
      std::string target = a.target;
      if (target.rfind(held + ".", 0) == 0) target = target.substr(held.size() + 1);
      rows.push_back(std::to_string(a.number) + " " + target + (a.attribute.empty() ? "" : "." + a.attribute) +
                     " := " + a.value + " (" + a.kind + ")" + (a.applied ? "" : " not applied"));
    }
    return rows;
  }
  // The equations as "name group branch", a call's without its element.
  Names Equations() const {
    Names out;
    for (const host::Report::Equation& e : report().equations) {
      std::string branch;
      for (const std::string& b : e.branch) branch += " " + b;
      out.push_back(e.name.substr(0, e.name.find('[')) + " " + std::to_string(e.localGroup) + branch);
    }
    return out;
  }
  Names Tokens(const std::string& name, int nth = 0) const {
    for (const host::Report::Equation& e : report().equations)
      if (e.name == name && nth-- == 0) return e.tokens;
    ADD_FAILURE() << "no equation " << name;
    return {};
  }
  // Gives an operand its current value, as the solver would.
  void Value(EQ_VarParam& operand, double value) { operand.SetCurrentValue(value); }
  // The residual of the first equation named so, at the current values.
  double Residual(const std::string& name) const {
    const auto& equations = session->recorder().equations;
    for (size_t k = 0; k < equations.size(); ++k)
      if (name == equations[k].name) {
        const zrk::Evaluator evaluator(session->recorder(), session->root(), "HOLDER");
        const zrk::Evaluation e = evaluator.Equation(k, false);
        EXPECT_TRUE(e.ok) << e.error;
        return e.value;
      }
    ADD_FAILURE() << "no equation " << name;
    return NAN;
  }
};


}  // namespace reactiontests
