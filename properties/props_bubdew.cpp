/*
 * Defines each property block listed in props_bubdew.def through QV_PROPS_BUBDEW: its container
 * members, a method that sums one composition at current values, its statements and its equations.
 * The statements are the shared 1 to 11 over X, plus the vapour's start values and a fixed HALF.
 * The equations set Y against K times X for each component and require the chosen composition to
 * sum to one. They then emit the call rows of props_bubdew_calls.def.
 */
#include "properties/props_bubdew.h"

#include "frame/evaluation.h"

namespace {

// Statements 1 to 11 of every property block (X), then the vapour's start
// values and HALF, held at 0.5.
template <class Block>
void BubDewStatements(Block& b, const qv::Assignments& set) {
  // Statements 12 to 14 sit in the callback, so they run only in the pass in which
  // PropertyStatements runs 6 to 11.
  qv::PropertyStatements(b, set, b.X, [&] {
    qv::EvenStart(set, 12, b.Y, b.ComponentList().v());
    set(13, b.HALF, 0.5);
    set(14, b.HALF.SPEC(), EQ_SpecType::Fixed);
  });
}

// The equilibrium per component, the sum of `summed`, and the property calls.
template <class Block>
void BubDewEquations(Block& b, qv::EquationWalk& eq, qv::Composition& summed, const int (&id)[15]) {
  // No polymer option is passed, so POLYMER rows are never taken and CONVENTIONAL rows follow
  // RIGOROUS.
  const qv::PropertyCallSites sites(eq, &b.PROPMODE, nullptr, b.ComponentList(), nullptr);
  eq.forEach(sites.components, [&](const char* c) { eq.equation(1, "Equilibrium1", b.Y(c) - b.K(c) * b.X(c)); });
  eq.equation(2, "Equilibrium2",
              qv::Ex(-1.0) + SIGMA(sites.components, [&](const char* c) -> qv::Ex { return summed(c); }));
  // The call rows hand their constructors &ComponentList(): the block's.
  const auto ComponentList = [&]() -> EQ_COMPONENTLISTNAME& { return b.ComponentList(); };
#include "properties/props_bubdew_calls.def"
}

}  // namespace

#define QV_PROPS_BUBDEW(NAME, SUMMED, SIGMA, IDS)                                            \
  QV_CONTAINER_DEFINITIONS(EQ_##NAME, "Model " #NAME, QV_PROPS_BUBDEW_MEMBERS)               \
  double EQ_##NAME::SIGMA() {                                                                \
    return qv::SumOver(ComponentList().v(), [&](const char* c) { return SUMMED(c).v(); });   \
  }                                                                                          \
  void EQ_##NAME::Statements(const qv::Assignments& set) { BubDewStatements(*this, set); }   \
  void EQ_##NAME::Equations(qv::EquationWalk& eq) {                                          \
    static constexpr int kCallIds[] = {QV_EXPAND IDS};                                       \
    BubDewEquations(*this, eq, SUMMED, kCallIds);                                            \
  }                                                                                          \
  QV_REFERENCE_INSTANCES(EQ_##NAME)
#include "properties/props_bubdew.def"
#undef QV_PROPS_BUBDEW
