// The per-class dispatcher of a reaction model: one per kinetic class of the
// reaction set (the reaction model gives it its class number ICLS). For a
// generalized-LHHW class it holds one adsorption model per subclass, GLHHW(1)
// to GLHHW(NSUBCLS), each told its subclass and named the dispatcher's
// reaction set; for any other kind none. It passes the reaction state down
// by name and has no equations of its own.
#pragma once

#include "reactions/glhhwclsdist.h"

#define QV_VEXCLSDISTUNION_MEMBERS(M)                                                   \
  M(EXTERNAL, qv::PhaseFractions, CATEFF, nullptr)                                      \
  M(EXTERNAL, qv::ConcentrationModels, DRVFORCE, nullptr)                               \
  M(EXTERNAL, qv::PhaseFractions, HOLDUP, nullptr)                                      \
  M(EXTERNAL, EQ_INTEGERPARAMETER, ICFG, nullptr)                                       \
  M(EXTERNAL, qv::ConfigurationModels, IRXNCFGMODEL, nullptr)                           \
  M(EXTERNAL, qv::PhaseMolarWeights, MW, nullptr)                                       \
  M(EXTERNAL, EQ_PRESSURE, P, nullptr)                                                  \
  M(EXTERNAL, qv::PhaseDensities, RHO, nullptr)                                         \
  M(EXTERNAL, EQ_TEMPERATURE, T, nullptr)                                               \
  M(EXTERNAL, qv::PhaseCompositions, Z, nullptr)                                        \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG>, IRXNCFG, nullptr)                  \
  M(MEMBER, EQ_INTEGERPARAMETER, ICLS, "VEX internal parameter; do not modify.")        \
  M(MEMBER, EQ_INTEGERPARAMETER, ICLSCONCTYPE, "VEX internal parameter; do not modify.") \
  M(ARRAY, EQ_ARRAY_I, EQ_GLHHWCLSDIST, GLHHW, nullptr, OWN(EQ_INTEGERSET))

class QV_API EQ_VEXCLSDISTUNION : public qv::Generated<EQ_VEXCLSDISTUNION, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_VEXCLSDISTUNION, QV_VEXCLSDISTUNION_MEMBERS)
  void Statements(const qv::Assignments& set);
};
QV_REFERENCE_DECLARATIONS(EQ_VEXCLSDISTUNION)

namespace qv {
// The reaction model's dispatchers by class number.
using ClassDispatchers = EQ_ARRAY_I<EQ_VEXCLSDISTUNION, EQ_VEXCLSDISTUNION>;
}  // namespace qv
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_VEXCLSDISTUNION, EQ_VEXCLSDISTUNION>)
QV_INSTANCE_DECLARATION(EQ_External<EQ_ARRAY_I<EQ_VEXCLSDISTUNION, EQ_VEXCLSDISTUNION>>)
