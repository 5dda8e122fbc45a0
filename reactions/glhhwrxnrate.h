// The rate of one reaction of a generalized-LHHW kinetic class:
//
//   RATE = (K DRVFORCETERM - KREV DRVFORCETERMREV) / ADSEXPRESS
//
// times the unit factors (per reactor volume, or per catalyst mass), with
// ADSEXPRESS the adsorption expression of the reaction's class and subclass,
// CLSDIST(ICLS).GLHHW(ISUBCLS). K is the Arrhenius constant (or referred to
// a reference temperature); each driving force is a constant (DFC, DFCREV)
// times the product of the concentrations in the reaction's units raised to
// their exponents, divided by DRVSCALE. A reversible reaction takes its
// reverse constants from the user's correlations or, automatically, from
// the equilibrium constant of its equilibrium-constant model EQUILCALC(1).
// The reaction is RXNPARAM(IRXN) of the reaction set; the reaction state is
// the reaction model's, reached by name through the dispatcher.
#pragma once

#include "reactions/rate_law.h"

#define QV_GLHHWRXNRATE_MEMBERS(M)                                                                                \
  QV_RATE_LAW_REFERENCES(M)                                                                                       \
  M(MEMBER, EQ_REALVARIABLE, DFC, "Driving force constant for forward reaction")                                  \
  M(MEMBER, EQ_REALVARIABLE, DFCREV, "Driving force constant for reverse reaction")                               \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, COMPDRVFORCETERM, "Driving force contribution of a component",            \
    OVER(QV_RATE_LAW_FORWARD_COMPONENTS))                                                                         \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, COMPDRVFORCETERMREV, "Reverse driving force contribution of a component", \
    OVER(QV_RATE_LAW_REVERSE_COMPONENTS))                                                                         \
  M(MEMBER, EQ_STRINGSET, ACTIVECOMPS, nullptr)                                                                   \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, CONCUSER, "Concentration in user-specified units", OVER(ACTIVECOMPS))     \
  M(MEMBER, EQ_REALVARIABLE, DRVSCALE, "Scaling factor for driving force")                                        \
  M(ARRAY, EQ_ARRAY_I, EQ_CALCKEQ, EQUILCALC, nullptr, OWN(EQ_INTEGERSET))

class QV_API EQ_GLHHWRXNRATE : public qv::Generated<EQ_GLHHWRXNRATE, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_GLHHWRXNRATE, QV_GLHHWRXNRATE_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);

  // On current values, leaving out the factor at 0-based position `skip`
  // (none for -1, or at or past the set's size). Over the reaction's forward
  // components: BAR_TO_N_M2^EXPONENT(c), and COMPDRVFORCETERM(c) (two
  // members alike); over its reverse components: COMPDRVFORCETERMREV(c)
  // (two alike).
  double Prod77532384(int skip);
  double Prod87219944(int skip);
  double Prod77536104(int skip);
  double Prod87227096(int skip);
  double Prod77571544(int skip);
};
QV_MODEL_ARRAY_DECLARATIONS(EQ_GLHHWRXNRATE)
