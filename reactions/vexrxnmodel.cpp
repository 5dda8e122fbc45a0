/*
 * Fills the reaction model's sub-models and writes its equations. Statements has no index-set
 * pass. Its assignment body sets each concentration model's basis and phase, gives IRXNCFG to the
 * link model and to every class and reaction dispatcher, and tells each class and reaction
 * dispatcher what it stands for. Equations builds the mixture molar weight per phase and the net
 * generation rate per component and phase. It also builds either the heat-of-reaction corrections
 * or zeros for them. The Sigma methods give the same sums as plain numbers.
 */
#include "reactions/vexrxnmodel.h"

#include <string>

#include "frame/evaluation.h"
#include "frame/shared_functions.h"

QV_CONTAINER_DEFINITIONS(EQ_VEXRXNMODEL, "Model VEXRXNMODEL", QV_VEXRXNMODEL_MEMBERS)

// Tells each sub-model what it stands for and names it the reaction set.
// The reaction dispatchers are addressed by the names of RXNLIST.
void EQ_VEXRXNMODEL::Statements(const qv::Assignments& set) {
  set.run([](int) {},
          [&] {
            EQ_VEXRXNBASECFG& reactions = *IRXNCFG;
            // For each concentration type, column 2 of ACTIVECONCTYPE gives the conversion model's
            // basis and column 1 gives its phase.
            for (EQ_IntegerSetIter i(reactions.CONCTYPESET.v()); i.More(); i.Next()) {
              set(1, DRVFORCE(*i).CBASIS, reactions.ACTIVECONCTYPE(*i, 2).v());
              set(2, DRVFORCE(*i).PHASE, reactions.ACTIVECONCTYPE(*i, 1).v());
            }
            set(3, IDRVFORCE.IRXNCFG, IRXNCFG.v());
            const SUValue classes = reactions.CLSSET.v();
            for (EQ_IntegerSetIter c(classes); c.More(); c.Next()) set(4, CLSDIST(*c).IRXNCFG, IRXNCFG.v());
            for (EQ_StringSetIter r(reactions.RXNSET.v()); r.More(); r.Next())
              set(5, RXNDIST(*r).IRXNCFG, IRXNCFG.v());
            for (EQ_IntegerSetIter c(classes); c.More(); c.Next()) {
              set(6, CLSDIST(*c).ICLS, *c);
              set(7, CLSDIST(*c).ICLSCONCTYPE, reactions.CLSCONCTYPE(*c).v());
            }
            // RXNLIST gives reaction names by position. The name is kept in a local string so that
            // n stays valid through the four statements that key RXNDIST and RXNCLS by it.
            for (EQ_IntegerSetIter i(reactions.RXNLISTSET.v()); i.More(); i.Next()) {
              const std::string name = reactions.RXNLIST(*i).v();
              const char* n = name.c_str();
              set(8, RXNDIST(n).IRXN, n);
              set(9, RXNDIST(n).ICLS, reactions.RXNCLS(n, 1).v());
              set(10, RXNDIST(n).ISUBCLS, reactions.RXNCLS(n, 2).v());
              set(11, RXNDIST(n).IRXNCONCTYPE, reactions.RXNCONCTYPE(n).v());
            }
          });
}

void EQ_VEXRXNMODEL::Equations(qv::EquationWalk& eq) {
  EQ_VEXRXNBASECFG& reactions = *IRXNCFG;
  // CFGM, read afresh at each use.
  const auto cfgm = [&]() -> EQ_VEXRXNCFGMODEL& { return (*IRXNCFGMODEL)(eq.read(ICFG)); };
  const SUValue phases = eq.read(reactions.ACTIVEPHASE);
  const SUValue components = eq.read(ComponentList());
  eq.forEach(phases, [&](const char* p) {
    // both keeps only the components that CFGM and this model share: A, B, C here and B, C, D in
    // CFGM leave B and C.
    SUValue both = eq.read(cfgm().ComponentList());
    both *= components;
    // Makes MW(p) times the sum of Z(p, c) equal the MWS-weighted sum. With Z of 0.5 and 0.5, MWS
    // of 10 and 20, and both components in both lists, MW(p) is 15.
    eq.equation(1, "EQ_Eqn1",
                MW(p) * SIGMA(components, [&](const char* c) -> qv::Ex { return Z(p, c); }) -
                    SIGMA(both, [&](const char* c) { return cfgm().MWS(c) * Z(p, c); }));
  });
  eq.forEach(components, [&](const char* c) {
    eq.forEach(phases, [&](const char* p) {
      EQ_CSTOICHPARAM& stoichiometry = reactions.CSTOICH(p, c);
      // Gives the net rate of c in p. With HOMFRACREAC 1, HOLDUP 0.4 and one active reaction with
      // TOTALACT 1, RATE 2 and COEF -1, COMPRATE is -0.8.
      eq.equation(2, "EQ_Eqn2",
                  COMPRATE(p, c) - cfgm().HOMFRACREAC * HOLDUP(p) *
                                       SIGMA(eq.read(stoichiometry.ACTIVERXN), [&](const char* r) {
                                         return cfgm().TOTALACT(r) * RATE(r) * stoichiometry.COEF(r);
                                       }));
    });
  });
  // Both branches write equation number 3. Any answer other than "Yes" sets each phase correction
  // and their total to zero.
  if (eq.is(cfgm().CALCHEATOFREACTION, "Yes")) {
    eq.forEach(phases, [&](const char* p) {
      eq.equation(3, "EQ_Eqn3", QRXNCORRPHASE(p) - SIGMA(eq.read(reactions.RXNSET), [&](const char* r) {
                                  return cfgm().DHRXNCORRPHASE(p, r) * RATE(r) * HOLDUP(p);
                                }));
    });
    eq.equation(3, "EQ_Eqn4", QRXNCORR - SIGMA(phases, [&](const char* p) -> qv::Ex { return QRXNCORRPHASE(p); }));
  } else {
    eq.forEach(phases, [&](const char* p) { eq.equation(3, "EQ_Eqn5", QRXNCORRPHASE(p)); });
    eq.equation(3, "EQ_Eqn6", QRXNCORR);
  }
}

double EQ_VEXRXNMODEL::Sigma87385560(EQ_StringSetIter& p) {
  return qv::SumOver(ComponentList().v(), [&](const char* c) { return Z(*p, c).v(); });
}

double EQ_VEXRXNMODEL::Sigma87386152(EQ_StringSetIter& p) {
  EQ_VEXRXNCFGMODEL& cfgm = (*IRXNCFGMODEL)(ICFG.v());
  SUValue both = cfgm.ComponentList().v();
  both *= ComponentList().v();
  return qv::SumOver(both, [&](const char* c) { return Z(*p, c).v() * cfgm.MWS(c).v(); });
}

double EQ_VEXRXNMODEL::Sigma87388864(EQ_StringSetIter& c, EQ_StringSetIter& p) {
  EQ_VEXRXNCFGMODEL& cfgm = (*IRXNCFGMODEL)(ICFG.v());
  // The parameters arrive as component then phase, but CSTOICH is indexed phase then component, as
  // in EQ_Eqn2.
  EQ_CSTOICHPARAM& stoichiometry = (*IRXNCFG).CSTOICH(*p, *c);
  return qv::SumOver(stoichiometry.ACTIVERXN.v(), [&](const char* r) {
    return stoichiometry.COEF(r).v() * RATE(r).v() * cfgm.TOTALACT(r).v();
  });
}

double EQ_VEXRXNMODEL::Sigma87391624(EQ_StringSetIter& p) {
  EQ_VEXRXNCFGMODEL& cfgm = (*IRXNCFGMODEL)(ICFG.v());
  return qv::SumOver((*IRXNCFG).RXNSET.v(), [&](const char* r) {
    return HOLDUP(*p).v() * RATE(r).v() * cfgm.DHRXNCORRPHASE(*p, r).v();
  });
}

double EQ_VEXRXNMODEL::Sigma87393232() {
  return qv::SumOver((*IRXNCFG).ACTIVEPHASE.v(), [&](const char* p) { return QRXNCORRPHASE(p).v(); });
}

QV_MODEL_ARRAY_INSTANCES(EQ_VEXRXNMODEL)
