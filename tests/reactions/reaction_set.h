// A reaction set filled as the host's user fills one: by member paths, the
// values held until the drive makes their elements. Classes and reactions
// take the next class number and list position.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/driver.h"
#include "tests/support/flowsheet_structure.h"
#include "reactions/vexrxncfg.h"
#include "tests/reactions/support.h"

namespace reactiontests {

class ReactionSet {
 public:
  // The class number c gets the kind.
  ReactionSet& Class(const std::string& kind) {
    classes_.push_back(kind);
    return *this;
  }
  // The reaction at the next list position, of class `cls` and subclass
  // `subclass`.
  ReactionSet& Reaction(const std::string& name, int cls, int subclass = 1) {
    reactions_.push_back(name);
    Set("RXNCLS(\"" + name + "\", 1)", std::to_string(cls));
    Set("RXNCLS(\"" + name + "\", 2)", std::to_string(subclass));
    return *this;
  }
  // A member of the reaction's union ("REACTANTS", "LHHW(1).NADSTERM").
  ReactionSet& Of(const std::string& reaction, const std::string& member, const std::string& value) {
    return Set("RXNPARAM(\"" + reaction + "\")." + member, value);
  }
  // The coefficient of a component in a reaction, in a phase.
  ReactionSet& Coefficient(const std::string& phase, const std::string& component, const std::string& reaction,
                           const std::string& value) {
    const std::string block = "CSTOICH(\"" + phase + "\", \"" + component + "\")";
    std::string& reactions = stoichiometry_[block];
    reactions += (reactions.empty() ? "" : ",") + reaction;
    return Set(block + ".COEF(\"" + reaction + "\")", value);
  }
  ReactionSet& Set(const std::string& path, const std::string& value) {
    sets_.emplace_back(path, value);
    return *this;
  }

  // The user's values: the names, the numbered lists and tables, then the
  // rest in the order given.
  Sets Values() const {
    Sets values;
    std::string names;
    for (const std::string& r : reactions_) names += (names.empty() ? "" : ",") + r;
    if (!names.empty()) values.emplace_back("RXNSET", names);
    values.emplace_back("NCLS", std::to_string(classes_.size()));
    for (size_t c = 0; c < classes_.size(); ++c)
      values.emplace_back("ACTIVECLS(" + std::to_string(c + 1) + ")", classes_[c]);
    for (size_t p = 0; p < reactions_.size(); ++p)
      values.emplace_back("RXNLIST(" + std::to_string(p + 1) + ")", reactions_[p]);
    for (const auto& [block, reactions] : stoichiometry_) values.emplace_back(block + ".ACTIVERXN", reactions);
    values.insert(values.end(), sets_.begin(), sets_.end());
    return values;
  }

  // Gives the session's model (a reaction set) the components and values.
  bool Fill(host::Session& session, const std::vector<std::string>& components) const {
    bool ok = session.SetComponents("", components);
    for (const auto& [path, value] : Values()) ok = session.Set(path, value) && ok;
    return ok;
  }

  // Creates a new reaction set through the library's factory and registers
  // it as the flowsheet's global structure `name`; its component list
  // follows the session's model. Null when it cannot be made.
  static EQ_VEXRXNCFG* Register(const host::ModelLibrary& library, host::Session& session, const std::string& name) {
    return testsupport::RegisterStructure<EQ_VEXRXNCFG>(library, session, "VEXRXNCFG", name);
  }

 private:
  std::vector<std::string> classes_, reactions_;
  std::map<std::string, std::string> stoichiometry_;
  Sets sets_;
};

// Set T: components A, B and C; concentration type 1 the vapour's
// molarities; classes 1 "PowerLaw", 2 "LHHW", 3 "GLHHW" (one subclass) and
// 4 "Equil", each of concentration type 1; the first `reactions` of R1 to
// R4, reaction k of class k, each A + B -> C in the vapour of type 1 (with
// `components` false, of no components at all).
inline ReactionSet SetT(int reactions = 4, bool components = true) {
  ReactionSet r = ReactionSet().Class("PowerLaw").Class("LHHW").Class("GLHHW").Class("Equil");
  for (int k = 1; k <= reactions; ++k) {
    const std::string name = "R" + std::to_string(k);
    r.Reaction(name, k).Of(name, "PHASE", "Vapor").Set("RXNCONCTYPE(\"" + name + "\")", "1");
    if (!components) continue;
    r.Of(name, "REACTANTS", "A,B")
        .Of(name, "PRODUCTS", "C")
        .Coefficient("Vapor", "A", name, "-1")
        .Coefficient("Vapor", "B", name, "-1")
        .Coefficient("Vapor", "C", name, "1");
  }
  for (int c = 1; c <= 4; ++c) r.Set("CLSCONCTYPE(" + std::to_string(c) + ")", "1");
  return r.Set("NCONCTYPE", "1").Set("ACTIVECONCTYPE(1, 1)", "Vapor").Set("ACTIVECONCTYPE(1, 2)", "Molarity");
}

}  // namespace reactiontests
