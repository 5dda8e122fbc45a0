/*
 * Writes the mixture entropy block's statements and equations. Statements 12 to 14 act on X, X1
 * and X2 over the component list, inside the property statements run on Y. Equations read
 * VALIDPHASES once, and each phase-tagged row of props_entr.def is written only when its tag
 * matches the phases read.
 */
#include "properties/props_entr.h"

namespace {

// The phases VALIDPHASES names; any other text names none.
enum class Phases { NONE, VAPOR_ONLY, LIQUID_ONLY, VAPOR_LIQUID, VAPOR_LIQUID_FREEWATER, VAPOR_LIQUID_LIQUID };

// Returns the first entry whose text compares equal as a whole, so "Vapor-Liquid" gives
// VAPOR_LIQUID and not the longer names.
Phases PhasesNamed(const char* text) {
  static const struct {
    const char* text;
    Phases phases;
  } kNames[] = {
      {"Vapor-Only", Phases::VAPOR_ONLY},
      {"Liquid-Only", Phases::LIQUID_ONLY},
      {"Vapor-Liquid", Phases::VAPOR_LIQUID},
      {"Vapor-Liquid-FreeWater", Phases::VAPOR_LIQUID_FREEWATER},
      {"Vapor-Liquid-Liquid", Phases::VAPOR_LIQUID_LIQUID},
  };
  for (const auto& name : kNames)
    if (SUValue::CompareCI(text, name.text) == 0) return name.phases;
  return Phases::NONE;
}

}  // namespace

QV_CONTAINER_DEFINITIONS(EQ_PROPS_ENTR, "Model PROPS_ENTR", QV_PROPS_ENTR_MEMBERS)

// VALIDPHASES is the holder's to give: the block assigns it nothing.
void EQ_PROPS_ENTR::Statements(const qv::Assignments& set) {
  qv::PropertyStatements(*this, set, Y, [&] {
    const SUValue& components = ComponentList().v();
    qv::EvenStart(set, 12, X, components);
    qv::EvenStart(set, 13, X1, components);
    qv::EvenStart(set, 14, X2, components);
  });
}

// With Phases::NONE no tagged row is written.
#define QV_PROPS_PHASE_CALL(PHASES, BRANCH, NAME, CLASS, LIST, ID, FLAG, INPUTS, OUTPUT) \
  if (phases == Phases::PHASES) QV_PROPS_CALL(BRANCH, 1, NAME, CLASS, LIST, ID, FLAG, INPUTS, OUTPUT)
#define QV_PROPS_PHASE_EQUATION(PHASES, NAME, RESIDUAL) \
  if (phases == Phases::PHASES) QV_PROPS_EQUATION(ALWAYS, 1, NAME, RESIDUAL)

void EQ_PROPS_ENTR::Equations(qv::EquationWalk& eq) {
  const qv::PropertyCallSites sites(eq, &PROPMODE, nullptr, ComponentList(), nullptr);
  // Both `sites` and `phases` must be in scope before the def's rows, which use them.
  const Phases phases = PhasesNamed(eq.read(VALIDPHASES));
#include "properties/props_entr.def"
}

#undef QV_PROPS_PHASE_CALL
#undef QV_PROPS_PHASE_EQUATION

QV_REFERENCE_INSTANCES(EQ_PROPS_ENTR)
