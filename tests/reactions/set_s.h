// Set S, the reaction set the framework's tests share: components A to D,
// reaction R1 in the vapour and R2 in the liquid (so two active phases,
// vapour first), activity classes a1, a2 and a3 at 2, 3 and 5 with R1
// subject to a1 and a2 and R2 to none, and the power tolerance 1e-06.
#pragma once

#include <string>
#include <vector>

#include "tests/reactions/reaction_set.h"

namespace reactiontests {

inline const std::vector<std::string> kComponentsS = {"A", "B", "C", "D"};

inline ReactionSet SetS() {
  return ReactionSet()
      .Class("PowerLaw")
      .Reaction("R1", 1)
      .Reaction("R2", 1)
      .Of("R1", "PHASE", "Vapor")
      .Of("R2", "PHASE", "Liquid")
      .Set("RXNACTDEF", "a1,a2,a3")
      .Set("RXNACT(\"a1\")", "2.0")
      .Set("RXNACT(\"a2\")", "3.0")
      .Set("RXNACT(\"a3\")", "5.0")
      .Set("ACTIVEACT(\"R1\")", "a1,a2")
      .Set("EPSPOW", "1e-06");
}

}  // namespace reactiontests
