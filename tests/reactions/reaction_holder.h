// A reaction model of the tests' own: the reaction state (so T, P, Z, RHO,
// MW and ICFG are the state's) with what the concentration models and rate
// laws reach in a reaction model: the configuration models by number
// (IRXNCFGMODEL over 1 to ICFG), one conversion model per concentration
// type of the reaction set (DRVFORCE) and the link model (IDRVFORCE). Like the
// reaction model it gives each conversion model its type's basis and phase,
// and names its reaction set to the link and configuration models.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reactions/calcconc.h"
#include "reactions/mf2conc.h"
#include "reactions/vexrxnbasemodel.h"
#include "reactions/vexrxncfgmodel.h"
#include "tests/reactions/held_in_set.h"

#define QV_RXN_HOLDER_MEMBERS(M)                                                          \
  M(ARRAY, EQ_ARRAY_I, EQ_VEXRXNCFGMODEL, IRXNCFGMODEL, nullptr, OWN(EQ_INTEGERSET))      \
  M(ARRAY, EQ_ARRAY_I, EQ_MF2CONC, DRVFORCE, nullptr, OVER((*IRXNCFG).CONCTYPESET))       \
  M(MEMBER, EQ_CALCCONC, IDRVFORCE, nullptr)

class RxnModelHolder : public qv::Generated<RxnModelHolder, EQ_VEXRXNBASEMODEL> {
  QV_CONTAINER(RxnModelHolder, QV_RXN_HOLDER_MEMBERS)
  void Statements(const qv::Assignments& set);
};

namespace reactiontests {

// A reaction set with one concentration type per (phase, basis) pair, in
// order, and reactions R1 in the vapour and R2 in the liquid, so both
// phases are active.
inline ReactionSet ConcentrationTypes(const std::vector<std::pair<std::string, std::string>>& types) {
  ReactionSet r = ReactionSet().Class("PowerLaw").Reaction("R1", 1).Reaction("R2", 1);
  r.Of("R1", "PHASE", "Vapor").Of("R2", "PHASE", "Liquid").Set("NCONCTYPE", std::to_string(types.size()));
  for (size_t k = 0; k < types.size(); ++k) {
    const std::string type = std::to_string(k + 1);
    r.Set("ACTIVECONCTYPE(" + type + ", 1)", types[k].first).Set("ACTIVECONCTYPE(" + type + ", 2)", types[k].second);
  }
  return r;
}

// The holder as "HOLDER" on the set RS1; `held` is the path whose rows are
// read ("DRVFORCE(1)").
struct InRxnModel : HeldInSet<RxnModelHolder> {
  InRxnModel(const ReactionSet& input, const Names& components, std::string heldPath = "DRVFORCE(1)",
             const Sets& holderValues = {{"IRXNCFG", "RS1"}})
      : HeldInSet(std::move(heldPath), input, holderValues, components) {}
  EQ_MF2CONC& conversion(int type = 1) { return holder->DRVFORCE(type); }
  EQ_CALCCONC& link() { return holder->IDRVFORCE; }
};

}  // namespace reactiontests
