// The power-law rate model of one reaction of a reaction set, the reaction
// IRXN of the dispatcher that holds it: its rate constant K, its forward and
// reverse driving-force terms, its reverse rate constant and its rate, the
// reaction's elements of the reaction model's arrays. Each driving force is
// a constant times the product of the concentrations of its components,
// each raised to its exponent, the concentrations in the unit of the
// reaction's parameters. A reversible reaction takes its reverse constants
// from the user's correlations or, automatically, from the equilibrium
// constant that the model's one EQUILCALC element computes.
#pragma once

#include "reactions/rate_law.h"

#define QV_POWERLAWRXNRATE_MEMBERS(M)                                                                 \
  QV_RATE_LAW_REFERENCES(M)                                                                           \
  M(MEMBER, EQ_REALVARIABLE, DFC, "Driving force constant for forward reaction")                      \
  M(MEMBER, EQ_REALVARIABLE, DFCREV, "Driving force constant for reverse reaction")                   \
  M(ARRAY, EQ_ARRAY_I, EQ_CALCKEQ, EQUILCALC, nullptr, OWN(EQ_INTEGERSET))                            \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, COMPDRVFORCETERM, "Driving force contribution for a component", \
    OVER(QV_RATE_LAW_FORWARD_COMPONENTS))                                                             \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, COMPDRVFORCETERMREV,                                          \
    "Reverse driving force contribution for a component", OVER(QV_RATE_LAW_REVERSE_COMPONENTS))       \
  M(MEMBER, EQ_STRINGSET, ACTIVECOMPS, nullptr)                                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, CONCUSER, "Concentration in user-specified units",            \
    OVER(ACTIVECOMPS))                                                                                \
  M(MEMBER, EQ_REALVARIABLE, DRVSCALE, "Scaling factor for driving force")

class QV_API EQ_POWERLAWRXNRATE : public qv::Generated<EQ_POWERLAWRXNRATE, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_POWERLAWRXNRATE, QV_POWERLAWRXNRATE_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);

  // On current values, each leaving out the factor at 0-based position
  // `skip` (none when it is negative or past the last): over the reaction's
  // ACTIVECOMPS, BAR_TO_N_M2 raised to each exponent (Prod74953488) and the
  // forward factors (Prod87102920, Prod74958352); over its ACTIVECOMPSREV,
  // the reverse factors (Prod87110072, Prod77222504).
  double Prod74953488(int skip);
  double Prod87102920(int skip);
  double Prod74958352(int skip);
  double Prod87110072(int skip);
  double Prod77222504(int skip);
};
QV_MODEL_ARRAY_DECLARATIONS(EQ_POWERLAWRXNRATE)
