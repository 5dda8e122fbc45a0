// The electrolyte flashes driven on the chemistry the tests share: the
// flowsheet's chemistry C1 over its own component list, named by the flash.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "flash/props_eflash.h"
#include "tests/flash/chemistry.h"
#include "tests/flash/flash2_support.h"

namespace flashtest {

using EflashRun = FlashRun<EQ_PROPS_EFLASH>;

// Over {A, S, P, M, Q}: the salt reactions 1 (S to P and M) and 3 (S to Q)
// and the equilibrium 2 (A to P and M), every coefficient 1 in magnitude; S
// a salt of reaction 1, P and M ions.
inline flashtests::Chemistry SaltChemistry() {
  return flashtests::Chemistry()
      .Reaction(1, "Salt")
      .Reactant(1, "S", "-1")
      .Product(1, "P", "1")
      .Product(1, "M", "1")
      .Reaction(2, "Equil")
      .Reactant(2, "A", "-1")
      .Product(2, "P", "1")
      .Product(2, "M", "1")
      .Reaction(3, "Salt")
      .Reactant(3, "S", "-1")
      .Product(3, "Q", "1")
      .Set("NSRXN", "1,3")
      .Type("S", "Salt")
      .Set("CSALT(\"S\")", "1")
      .Type("P", "Ion")
      .Type("M", "Ion");
}

// Inputs of a flash over `components` that names the flowsheet's chemistry
// C1, registered over `listed` with the chemistry's values.
inline Inputs NamingC1(const flashtests::Chemistry& chemistry, std::vector<std::string> listed,
                       std::vector<std::string> components) {
  Inputs in;
  in.components = std::move(components);
  in.sets = {{"CHEMISTRYNAME", "C1"}};
  in.prepare = [chemistry, listed](host::Session& session) {
    static const host::ModelLibrary library;
    ASSERT_NE(flashtests::Chemistry::Register(library, session, "C1"), nullptr);
    EXPECT_TRUE(session.SetComponents("C1", listed));
    for (const auto& [path, value] : chemistry.Values()) EXPECT_TRUE(session.Set("C1." + path, value)) << path;
  };
  return in;
}

// The flowsheet's chemistry C1 of a session, or null.
inline EQ_CHEMISTRY* C1Of(const host::Session& session) {
  for (const auto& [name, structure] : session.recorder().structures())
    if (name == "C1") return dynamic_cast<EQ_CHEMISTRY*>(structure);
  return nullptr;
}

// The fixture: the salt chemistry over {A, S, P, M, Q}, the flash over
// {A, S, P, M}; Q's reaction 3 is no reaction of the flash.
inline Inputs SaltFixture() {
  return NamingC1(SaltChemistry(), {"A", "S", "P", "M", "Q"}, {"A", "S", "P", "M"});
}

}  // namespace flashtest
