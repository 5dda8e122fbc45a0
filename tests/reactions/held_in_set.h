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
#include "tests/support/held_model.h"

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
    // A test may give the set a number outside the bounds its statements
    // set (a count of subclasses other than 1, a large power): the value is
    // kept and reported. Any other error fails the test.
    setSession.Drive();
    for (const std::string& error : setSession.recorder().errors) {
      bool given = false;
      for (const auto& [path, value] : input.Values())
        given = given || error.rfind(path + ": the number " + value + " given to it lies outside its bounds", 0) == 0;
      EXPECT_TRUE(given) << error;
    }
    session.emplace();
    // The library's types plug replaceable members.
    session->UseLibrary(library);
    set->SetPlace(nullptr, "RS1");
    session->recorder().AddStructure("RS1", set);
    holder = testsupport::AdoptNew<Holder>(*session, "HOLDER");
    ok = session->SetComponents("", components);
    for (const auto& [path, value] : holderValues) ok = session->Set(path, value) && ok;
    ok = session->Drive() && ok;
  }
  const Names& errors() const { return session->recorder().errors; }
  host::Report report() const { return host::MakeReport(*session); }

  // The model's rows of the last round (testsupport::HeldRows).
  Names Rows() const { return testsupport::HeldRows(report(), held); }
  // The equations as "name group branch" (testsupport::EquationRows).
  Names Equations() const { return testsupport::EquationRows(report()); }
  Names Tokens(const std::string& name, int nth = 0) const { return testsupport::TokensOf(report(), name, nth); }
  // The equations of the container at `path` ("POWERLAW(1)"), as "name
  // group" (a call's without its element).
  Names OwnEquations(const std::string& path) const {
    Names rows;
    for (const host::Report::Equation& e : report().equations)
      if (e.container == path) rows.push_back(e.name.substr(0, e.name.find('[')) + " " + std::to_string(e.localGroup));
    return rows;
  }
  // The tokens of the nth equation named so in the container at `path`
  // (several containers have equations of the same names).
  Names OwnTokens(const std::string& path, const std::string& name, int nth = 0) const {
    for (const host::Report::Equation& e : report().equations)
      if (e.container == path && e.name == name && nth-- == 0) return e.tokens;
    ADD_FAILURE() << "no equation " << name << " in " << path;
    return {};
  }
  // Gives an operand its current value, as the solver would.
  void Value(EQ_VarParam& operand, double value) { operand.SetCurrentValue(value); }
  // The residual of the first equation named so, at the current values.
  double Residual(const std::string& name) const { return testsupport::ResidualOf(*session, "HOLDER", name); }
  // Sets a member of the reaction set, then drives the set and the holder.
  bool Redrive(const std::string& path, const std::string& value) {
    const bool done = setSession.Set(path, value) && setSession.Drive();
    return session->Drive() && done;
  }
  // The same with a text outside the member's valid set, which is widened
  // to the set text `valid` first, as a user's model could.
  bool RedriveOutside(const std::string& path, const char* valid, const std::string& text) {
    auto* member = dynamic_cast<EQ_VarParam*>(setSession.Find(path));
    if (member == nullptr) return false;
    EQ_Value widened(EQ_StrSetValue(valid), 0, zrk::kUserLevel, 0);
    return member->AssignAttribute(zrk::Attribute::Valid, &widened) == EQ_AssignStatus::Ok && Redrive(path, text);
  }
};


}  // namespace reactiontests
