// The adsorption expression of one subclass of a generalized-LHHW kinetic
// class, which every reaction of the subclass divides its rate by:
//
//   ADSEXPRESS = (1 / ADSSCALE) (sum over terms t of KADS(t) times the
//                product over t's components c of CONCUSER(c)^EXPONENT(t, c))
//                ^ ADS_POWER
//
// with ln KADS(t) = A + B/T + C ln T + D T (T in kelvin) and CONCUSER the
// concentrations of the class's concentration type in the class's units.
// The class block is GLHHW(ISUBCLS) of CLSPARAM(ICLS) of the reaction set;
// the per-class dispatcher holds one model per subclass and gives each its
// subclass number. With partial pressures in N/sqm, ADSSCALE is the
// expression at 25 C with every component at one bar, so that ADSEXPRESS
// stays near 1.
#pragma once

#include "reactions/calcconc.h"
#include "reactions/mf2conc.h"
#include "reactions/vexrxncfg.h"
#include "reactions/vexrxncfgmodel.h"
#include "types/variable_types.h"

#define QV_GLHHWCLSDIST_MEMBERS(M)                                                                                 \
  M(GLOBAL, EQ_REALPARAMETER, BAR_TO_N_M2, nullptr)                                                                \
  M(GLOBAL, EQ_REALPARAMETER, C_TO_K, nullptr)                                                                     \
  M(EXTERNAL, qv::PhaseFractions, CATEFF, nullptr)                                                                 \
  M(EXTERNAL, qv::ConcentrationModels, DRVFORCE, nullptr)                                                          \
  M(EXTERNAL, qv::PhaseFractions, HOLDUP, nullptr)                                                                 \
  M(EXTERNAL, EQ_INTEGERPARAMETER, ICFG, nullptr)                                                                  \
  M(EXTERNAL, EQ_INTEGERPARAMETER, ICLS, nullptr)                                                                  \
  M(EXTERNAL, qv::ConfigurationModels, IRXNCFGMODEL, nullptr)                                                      \
  M(EXTERNAL, qv::PhaseMolarWeights, MW, nullptr)                                                                  \
  M(EXTERNAL, EQ_PRESSURE, P, nullptr)                                                                             \
  M(EXTERNAL, qv::PhaseDensities, RHO, nullptr)                                                                    \
  M(EXTERNAL, EQ_TEMPERATURE, T, nullptr)                                                                          \
  M(EXTERNAL, qv::PhaseCompositions, Z, nullptr)                                                                   \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG>, IRXNCFG, nullptr)                                             \
  M(MEMBER, EQ_INTEGERPARAMETER, ISUBCLS, "VEX internal parameter; do not modify.")                                \
  M(MEMBER, EQ_INTEGERPARAMETER, ICLSCONCTYPE, "VEX internal parameter; do not modify.")                           \
  M(MEMBER, EQ_INTEGERSET, ADSTERMSET, "Set for adsorption terms")                                                 \
  M(MEMBER, EQ_STRINGSET, ACTIVECOMPS, nullptr)                                                                    \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, CONCUSER, "Concentration is user-specified units", OVER(ACTIVECOMPS))      \
  M(ARRAY, EQ_ARRAY_I, EQ_REALVARIABLE, LNKADS, nullptr, OVER(ADSTERMSET))                                         \
  M(ARRAY, EQ_ARRAY_I, EQ_REALVARIABLE, KADS, nullptr, OVER(ADSTERMSET))                                           \
  M(MEMBER, EQ_REALVARIABLE, ADSEXPRESS, nullptr)                                                                  \
  M(MEMBER, EQ_REALVARIABLE, ADSSCALE, "Scaling factor for the adsorption expression")                            \
  M(ARRAY, EQ_ARRAY_I, EQ_REALVARIABLE, KADTERMSCALE, "Scaling factor for kadterm", OVER(ADSTERMSET))              \
  M(ARRAY, EQ_ARRAY_IS, EQ_REALVARIABLE, ADSCOMPDRVFORCETERM, nullptr, OVER(ADSTERMSET), OVER(ComponentList()))

class QV_API EQ_GLHHWCLSDIST : public qv::Generated<EQ_GLHHWCLSDIST, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_GLHHWCLSDIST, QV_GLHHWCLSDIST_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);

  // On current values. The components of the class's terms, united in term
  // order, in a set shared by every object of the class: a caller copies it
  // before the next call.
  EQ_SetValue& UnionFn74745848();
  // Over the components c of the term the iterator is on, leaving out the
  // factor at 0-based position `skip` (none for -1): the product of
  // BAR_TO_N_M2^EXPONENT(t, c), and of ADSCOMPDRVFORCETERM(t, c).
  double Prod74806360(EQ_IntegerSetIter& term, int skip);
  double Prod87036416(EQ_IntegerSetIter& term, int skip);
  // The adsorption sum weighted by KADTERMSCALE with every component at one
  // bar, and weighted by KADS at the current powers.
  double Sigma74806568();
  double Sigma87036008();

 private:
  // The class block, GLHHW(ISUBCLS) of CLSPARAM(ICLS) of the reaction set,
  // with the two numbers as `read` reads them (current values, or the
  // expression pass's accessors).
  template <class Read>
  EQ_GLHHWCLSPARAM& ClassBlock(Read read) {
    return (*IRXNCFG).CLSPARAM(read(*ICLS)).GLHHW(read(ISUBCLS));
  }
  EQ_GLHHWCLSPARAM& ClassBlock() {
    return ClassBlock([](const EQ_INTEGERPARAMETER& n) { return n.v(); });
  }
};
QV_REFERENCE_DECLARATIONS(EQ_GLHHWCLSDIST)
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_GLHHWCLSDIST, EQ_GLHHWCLSDIST>)
