// The per-reaction dispatcher of a reaction model: one per reaction of the
// reaction set (the reaction model tells it which reaction IRXN it stands
// for, its class, subclass and concentration type). It holds the rate-law
// model its reaction's kinetic class text names, as element 1 of that law's
// array, while the reaction is on in the reaction set, in the configuration
// model and in the reaction model; otherwise none, and its one equation
// holds the reaction's rate at zero. It writes the reaction model's
// RXNSTATUS of its reaction: "Off" when a component of the reaction is not
// in the component list. It passes the reaction model's state down by name.
#pragma once

#include "reactions/calcconc.h"
#include "reactions/equilrxnrate.h"
#include "reactions/glhhwrxnrate.h"
#include "reactions/lhhwrxnrate.h"
#include "reactions/powerlawrxnrate.h"

namespace qv {
// The reaction model's on/off status of each reaction.
using ReactionStatuses = EQ_ARRAY_S<EQ_VEXRXNSTATUS, EQ_VEXRXNSTATUS>;
}  // namespace qv

// The rate laws a reaction may be dispatched to, in member order: array,
// model type, the kinetic class text that selects it, the number of the
// statement filling its index set (the statement naming it the reaction set
// is that number plus 8).
#define QV_VEXRXNDISTUNION_LAWS(LAW, M)                 \
  LAW(M, POWERLAW, EQ_POWERLAWRXNRATE, "PowerLaw", 1)   \
  LAW(M, LHHW, EQ_LHHWRXNRATE, "LHHW", 2)               \
  LAW(M, GLHHW, EQ_GLHHWRXNRATE, "GLHHW", 3)            \
  LAW(M, EQUIL, EQ_EQUILRXNRATE, "Equil", 4)

#define QV_VEXRXNDISTUNION_LAW_ARRAY(M, NAME, TYPE, CLASS, STATEMENT) \
  M(ARRAY, EQ_ARRAY_I, TYPE, NAME, nullptr, OWN(EQ_INTEGERSET))

#define QV_VEXRXNDISTUNION_MEMBERS(M)                                                            \
  M(EXTERNAL, qv::PhaseFractions, CATEFF, nullptr)                                               \
  M(EXTERNAL, qv::ClassDispatchers, CLSDIST, nullptr)                                            \
  M(EXTERNAL, qv::ConcentrationModels, DRVFORCE, nullptr)                                        \
  M(EXTERNAL, qv::ReactionTerms, DRVFORCETERM, nullptr)                                          \
  M(EXTERNAL, qv::ReactionTerms, DRVFORCETERMREV, nullptr)                                       \
  M(EXTERNAL, qv::PhaseFractions, HOLDUP, nullptr)                                               \
  M(EXTERNAL, EQ_INTEGERPARAMETER, ICFG, nullptr)                                                \
  M(EXTERNAL, qv::ConfigurationModels, IRXNCFGMODEL, nullptr)                                    \
  M(EXTERNAL, qv::ReactionTerms, K, nullptr)                                                     \
  M(EXTERNAL, qv::PerReaction, KEQ, nullptr)                                                     \
  M(EXTERNAL, qv::ReactionTerms, KREV, nullptr)                                                  \
  M(EXTERNAL, qv::PerReaction, LNKEQ, nullptr)                                                   \
  M(EXTERNAL, qv::PhaseMolarWeights, MW, nullptr)                                                \
  M(EXTERNAL, EQ_PRESSURE, P, nullptr)                                                           \
  M(EXTERNAL, qv::ReactionRates, RATE, nullptr)                                                  \
  M(EXTERNAL, qv::PhaseDensities, RHO, nullptr)                                                  \
  M(EXTERNAL, qv::ReactionStatuses, RXNSTATUS, nullptr)                                          \
  M(EXTERNAL, EQ_TEMPERATURE, T, nullptr)                                                        \
  M(EXTERNAL, qv::PhaseCompositions, Z, nullptr)                                                 \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG>, IRXNCFG, nullptr)                           \
  M(MEMBER, EQ_STRINGPARAMETER, IRXN, "VEX internal parameter; do not modify.")                  \
  M(MEMBER, EQ_STRINGPARAMETER, RXNCLASS, nullptr)                                               \
  M(MEMBER, EQ_INTEGERPARAMETER, ICLS, "VEX internal parameter; do not modify.")                 \
  M(MEMBER, EQ_INTEGERPARAMETER, ISUBCLS, "VEX internal parameter; do not modify.")              \
  M(MEMBER, EQ_INTEGERPARAMETER, IRXNCONCTYPE, "VEX internal parameter; do not modify.")         \
  QV_VEXRXNDISTUNION_LAWS(QV_VEXRXNDISTUNION_LAW_ARRAY, M)

class QV_API EQ_VEXRXNDISTUNION : public qv::Generated<EQ_VEXRXNDISTUNION, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_VEXRXNDISTUNION, QV_VEXRXNDISTUNION_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_VEXRXNDISTUNION)

namespace qv {
// The reaction model's dispatchers by reaction name (RXNDIST).
using ReactionDispatchers = EQ_ARRAY_S<EQ_VEXRXNDISTUNION, EQ_VEXRXNDISTUNION>;
}  // namespace qv
QV_INSTANCE_DECLARATION(EQ_ARRAY_S<EQ_VEXRXNDISTUNION, EQ_VEXRXNDISTUNION>)
