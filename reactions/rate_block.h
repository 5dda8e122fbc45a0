// The equation list of the reactor-facing rate blocks, written once for the
// block that holds its configuration and reaction models directly and for
// the one whose user plugs them in. The blocks differ only in the ids of
// their three procedure calls and in the order of their last two statements
// (the reference heats of reaction and the duty correction), which they
// give as data. The configuration model is always element 1 of the block's
// IRXNCFGMODEL.
#pragma once

#include <string>

#include "frame/expr.h"
#include "frame/generated.h"
#include "frame/procedure_call.h"
#include "frame/shared_functions.h"
#include "procedures/procedure_classes.h"
#include "reactions/vexrxnbasecfg.h"

namespace qv {

struct RateBlockCalls {
  int molarWeights;   // EQ_Eqn1
  int liquidDensity;  // EQ_Eqn8
  int vapourDensity;  // EQ_Eqn9
  // true: EQ_Eqn13 equates the reference heats of reaction and EQ_Eqn14
  // the duty correction; false: the other way round.
  bool heatsBeforeDuty;
};

// The blocks' one configuration model, {1}: the set literal of their
// index-set statement and of the loop that names its reaction set.
inline EQ_IntSetValue OneConfiguration() { return EQ_IntSetValue("1\""); }

// Names the block's reaction set to the configuration models of the
// literal {1} (statement `number`) and to the reaction model (`number` + 1).
// The loop runs over the literal, not over the block's index set.
template <class Block, class Configurations, class Reactions>
void NameTheSet(const Assignments& set, int number, Block& b, Configurations& configurations, Reactions& reactions) {
  const EQ_IntSetValue one = OneConfiguration();
  for (EQ_IntegerSetIter i(one.Set()); i.More(); i.Next()) set(number, configurations(*i).IRXNCFG, b.IRXNCFG.v());
  set(number + 1, reactions.IRXNCFG, b.IRXNCFG.v());
}

// `configuration()` and `reactions()` give the held configuration model
// (element 1) and the reaction model, read afresh at each use.
template <class Block, class Configuration, class Reactions>
void RateBlockEquations(Block& b, EquationWalk& eq, const RateBlockCalls& calls, Configuration configuration,
                        Reactions reactions) {
  const SUValue components = eq.read(b.ComponentList());
  const auto over = [](auto& array) { return [&array](SetIndex c) -> EQ_VarParam& { return array(c); }; };
  ProcedureCall<EQProc_PMOLWEIGHTS>(
      eq, 1, "EQ_Eqn1", calls.molarWeights, 0,
      [&](EQProc_PMOLWEIGHTS& p) { ArrayArgument(p, over(b.MWS), components); }, &b.ComponentList());
  SUValue both = eq.read(configuration().ComponentList());
  both *= components;
  eq.forEach(both, [&](const char* c) { eq.equation(2, "EQ_Eqn2", configuration().MWS(c) - b.MWS(c)); });
  if (eq.is(b.SOLIDCATALYSTPRESENT, "Yes")) {
    eq.equation(3, "EQ_Eqn3", configuration().CATDENSITY - b.CATDENSITY);
    eq.equation(3, "EQ_Eqn4", configuration().BEDVOIDAGE - b.BEDVOIDAGE);
  }
  eq.equation(4, "EQ_Eqn5", reactions().T - b.T);
  eq.equation(5, "EQ_Eqn6", reactions().P - b.P);
  EQ_VEXRXNBASECFG& held = *reactions().IRXNCFG;
  eq.forEach(eq.read(held.ACTIVEPHASE),
             [&](const char* ph) { eq.equation(6, "EQ_Eqn7", -1.0 + reactions().HOLDUP(ph)); });
  const std::string phase = eq.read(b.PHASE);
  const auto density = [&](auto& p) {
    p.Argument(b.T);
    p.Argument(b.P);
    ArrayArgument(p, over(b.Z), components);
    p.Argument(b.RHO);
  };
  if (ElementInSet(phase.c_str(), SUValue::ParseSetText("Liquid\"Liquid1\"Liquid2\"")))
    ProcedureCall<EQProc_PDENS_MOL_LIQ>(
        eq, 7, "EQ_Eqn8", calls.liquidDensity, 0, [&](EQProc_PDENS_MOL_LIQ& p) { density(p); }, &b.ComponentList());
  else if (TextIs(phase.c_str(), "Vapor"))
    ProcedureCall<EQProc_PDENS_MOL_VAP>(
        eq, 7, "EQ_Eqn9", calls.vapourDensity, 0, [&](EQProc_PDENS_MOL_VAP& p) { density(p); }, &b.ComponentList());
  const char* ph = phase.c_str();
  eq.forEach(components, [&](const char* c) { eq.equation(8, "EQ_Eqn10", reactions().Z(ph, c) - b.Z(c)); });
  eq.equation(9, "EQ_Eqn11", reactions().RHO(ph) - b.RHO);
  eq.forEach(components, [&](const char* c) { eq.equation(10, "EQ_Eqn12", b.RATE(c) - reactions().COMPRATE(ph, c)); });
  EQ_VEXRXNBASECFG& own = *b.IRXNCFG;
  const auto heats = [&](int group, const char* name) {
    if (!eq.is(own.CALCHEATOFREACTION, "Yes")) return;
    SUValue common = eq.read(own.RXNSET);
    common *= eq.read((*configuration().IRXNCFG).RXNSET);
    eq.forEach(common, [&](const char* r) { eq.equation(group, name, b.DHRXNREF(r) - configuration().DHRXNREF(r)); });
  };
  const auto duty = [&](int group, const char* name) {
    eq.equation(group, name, b.QRXNCORR - reactions().QRXNCORRPHASE(ph));
  };
  if (calls.heatsBeforeDuty) {
    heats(11, "EQ_Eqn13");
    duty(12, "EQ_Eqn14");
  } else {
    duty(11, "EQ_Eqn13");
    heats(12, "EQ_Eqn14");
  }
}

}  // namespace qv
