// Set U, the rate blocks' set: R1 and R2, each A + B -> C in one phase, of
// the one power-law class, on that phase's molarities; and a rate block of
// type T held as "HOLDER" on it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/reactions/held_in_set.h"

namespace reactiontests {

// With `components` false the reactions have no components at all.
inline ReactionSet SetU(const std::string& phase = "Vapor", bool components = true) {
  ReactionSet r = ReactionSet().Class("PowerLaw");
  for (const std::string name : {"R1", "R2"}) {
    r.Reaction(name, 1).Of(name, "PHASE", phase).Set("RXNCONCTYPE(\"" + name + "\")", "1");
    if (!components) continue;
    r.Of(name, "REACTANTS", "A,B")
        .Of(name, "PRODUCTS", "C")
        .Coefficient(phase, "A", name, "-1")
        .Coefficient(phase, "B", name, "-1")
        .Coefficient(phase, "C", name, "1");
  }
  return r.Set("CLSCONCTYPE(1)", "1")
      .Set("NCONCTYPE", "1")
      .Set("ACTIVECONCTYPE(1, 1)", phase)
      .Set("ACTIVECONCTYPE(1, 2)", "Molarity");
}

// A rate block's calls as CallLines gives them: the molar weights of its
// components, in its first group; a phase's density from its temperature,
// pressure and fractions, the block's own or those of a point ("1").
inline std::string WeightsCall(int id, const std::vector<std::string>& components) {
  std::string line = "EQ_Eqn1 EQProc_PMOLWEIGHTS gpp SU55IF_gpizw0 " + std::to_string(id) +
                     " g1 mode 0 flag 0; out real[" + std::to_string(components.size()) + "]";
  for (const std::string& c : components) line += " MWS(\"" + c + "\")";
  return line;
}
inline std::string DensityCall(const std::string& label, bool liquid, int id, int group, const std::string& point,
                               const std::vector<std::string>& components) {
  const std::string at = point.empty() ? "" : "(" + point + ")";
  std::string line = label + (liquid ? " EQProc_PDENS_MOL_LIQ gpp SU55IF_gpidlmx " : " EQProc_PDENS_MOL_VAP gpp SU55IF_gpidvmx ") +
                     std::to_string(id) + " g" + std::to_string(group) + " mode 0 flag 0; in real T" + at +
                     "; in real P" + at + "; in real[" + std::to_string(components.size()) + "]";
  for (const std::string& c : components) line += " Z(\"" + c + "\"" + (point.empty() ? "" : ", " + point) + ")";
  return line + "; out real RHO" + at;
}

// The block on the set RS1, the user's values set after IRXNCFG.
template <class T>
struct BlockOnSet : HeldInSet<T> {
  BlockOnSet(const ReactionSet& input, Sets values = {}, const std::vector<std::string>& components = {"A", "B", "C"})
      : HeldInSet<T>("", input, Named(std::move(values)), components) {}
  static Sets Named(Sets values) {
    values.insert(values.begin(), {"IRXNCFG", "RS1"});
    return values;
  }
  // Driven cleanly, the block's own equations as "name group", its own
  // count and non-zeros, both passes agreeing.
  void ExpectOwnList(const std::vector<std::string>& equations, int nonZeros) const {
    ASSERT_TRUE(this->ok) << testing::PrintToString(this->errors());
    EXPECT_EQ(this->errors(), std::vector<std::string>{});
    EXPECT_EQ(this->report().warnings, std::vector<std::string>{});
    EXPECT_EQ(this->OwnEquations(""), equations);
    EXPECT_EQ(Own().localEqnCount, static_cast<int>(equations.size()));
    EXPECT_EQ(Own().patternLength, nonZeros);
    for (const std::string& problem : host::PassProblems(*this->session)) ADD_FAILURE() << problem;
  }
  // The block's own container record.
  host::Report::Container Own() const {
    for (const host::Report::Container& c : this->report().containers)
      if (c.path.empty()) return c;
    ADD_FAILURE() << "no record of the block";
    return {};
  }
};

}  // namespace reactiontests
