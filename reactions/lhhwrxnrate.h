// The LHHW rate law of one reaction, the reaction IRXN of the enclosing
// models: a kinetic factor times the forward-minus-reverse driving force,
// divided by the reaction's adsorption expression,
//   RATE ADS = RATEUNITCONV HR_TO_S (K DF - KREV DFREV),
//   ADS = (sum over the terms i of KADS(i) prod_c C(c)^e(i, c))^ADS_POWER,
// ln KADS(i) = A + B/T + C ln T + D T with T in kelvin, on the reactor-volume
// or (times the catalyst's density, voidage and efficiency over the phase's
// holdup) the catalyst-weight basis. The reaction's parameters, its LHHW
// block and the block's adsorption terms come from the reaction set that
// IRXNCFG names; the reaction state it determines (K, KREV, the driving
// forces and RATE at IRXN) and reads (T, the concentrations, KEQ, holdups
// and catalyst data) are the reaction model's, reached by name through the
// holder. A reversible reaction with automatic reverse parameters holds one
// equilibrium-constant model, EQUILCALC(1), for KEQ. For partial pressures
// in N/sqm the scales DRVSCALE, ADSSCALE and KADTERMSCALE keep the driving
// forces, the adsorption expression and its constants near 1.
#pragma once

#include "reactions/rate_law.h"

#define QV_LHHWRXNRATE_MEMBERS(M)                                                                                 \
  QV_RATE_LAW_REFERENCES(M)                                                                                       \
  M(MEMBER, EQ_REALVARIABLE, DFC, "Driving force constant for forward reaction")                                  \
  M(MEMBER, EQ_REALVARIABLE, DFCREV, "Driving force constant for reverse reaction")                               \
  M(MEMBER, EQ_INTEGERSET, ADSTERMSET, "Set of LHHW adsorption terms")                                            \
  M(MEMBER, EQ_STRINGSET, ACTIVECOMPS, nullptr)                                                                   \
  M(MEMBER, EQ_REALVARIABLE, DRVSCALE, "Scaling factor for driving force")                                        \
  M(MEMBER, EQ_REALVARIABLE, ADSSCALE, "Scaling factor for the adsorption expression")                            \
  M(ARRAY, EQ_ARRAY_I, EQ_REALVARIABLE, KADTERMSCALE, "Scaling factor for kadterm", OVER(ADSTERMSET))             \
  M(ARRAY, EQ_ARRAY_I, EQ_REALVARIABLE, LNKADS, nullptr, OVER(ADSTERMSET))                                        \
  M(ARRAY, EQ_ARRAY_I, EQ_REALVARIABLE, KADS, nullptr, OVER(ADSTERMSET))                                          \
  M(MEMBER, EQ_REALVARIABLE, ADSEXPRESS, nullptr)                                                                 \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, COMPDRVFORCETERM, "Driving force contribution of a component",            \
    OVER(QV_RATE_LAW_FORWARD_COMPONENTS))                                                                         \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, COMPDRVFORCETERMREV, "Reverse driving force contribution of a component", \
    OVER(QV_RATE_LAW_REVERSE_COMPONENTS))                                                                         \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, CONCUSER, "Concentration in user-specified units", OVER(ACTIVECOMPS))     \
  M(ARRAY, EQ_ARRAY_IS, EQ_REALVARIABLE, ADSCOMPDRVFORCETERM, nullptr, OVER(ADSTERMSET),                          \
    OVER((*IRXNCFG).ComponentList()))                                                                             \
  M(ARRAY, EQ_ARRAY_I, EQ_CALCKEQ, EQUILCALC, nullptr, OWN(EQ_INTEGERSET))

class QV_API EQ_LHHWRXNRATE : public qv::Generated<EQ_LHHWRXNRATE, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_LHHWRXNRATE, QV_LHHWRXNRATE_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);

  // On current values. The products leave out the factor at 0-based
  // position `count` (none when it is negative or past the last); those
  // taking a term read it from the iterator's element. Members of one pair
  // compute the same.
  //
  // The components of the adsorption terms, in term order, in the one
  // result set shared by every object of the class, valid until the next
  // call.
  EQ_SetValue& UnionFn77262104();
  // BAR_TO_N_M2 raised to each exponent of term i's components.
  double Prod77332240(EQ_IntegerSetIter& i, int count);
  // Over the terms, KADTERMSCALE(i) times Prod77332240: the adsorption sum
  // in N/sqm.
  double Sigma77332448();
  // Term i's powered concentrations.
  double Prod87156104(EQ_IntegerSetIter& i, int count);
  double Prod77343424(EQ_IntegerSetIter& i, int count);
  // Over the terms, KADS(i) times term i's powered concentrations: the
  // adsorption sum.
  double Sigma87155696();
  double Sigma77343600();
  // BAR_TO_N_M2 raised to each forward exponent.
  double Prod77389832(int count);
  // The forward powered concentrations.
  double Prod87168136(int count);
  double Prod77394696(int count);
  // The reverse powered concentrations.
  double Prod87175368(int count);
  double Prod77430392(int count);

 private:
  // The reaction's parameters, its LHHW block and adsorption term i, read
  // afresh by the current name of the reaction at every use.
  EQ_VEXRXNPARAMUNION& Reaction();
  EQ_LHHWRXNPARAM& Block();
  EQ_ADSPARAM& Term(int i);
  double TermProduct(EQ_IntegerSetIter& i, int count);
  double AdsorptionSum();
};
QV_MODEL_ARRAY_DECLARATIONS(EQ_LHHWRXNRATE)
