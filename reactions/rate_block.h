// The equation list of the reactor-facing rate blocks, written once for the
// block that holds its configuration and reaction models directly and for
// the one whose user plugs them in. The blocks differ only in the ids of
// their three procedure calls and in the order of their last two statements
// (the reference heats of reaction and the duty correction), which they
// give as data. The configuration model is always element 1 of the block's
// IRXNCFGMODEL. The plug-flow blocks (reactions/plug_rate_block.h) share
// the molar weights, the catalyst data, the density call and the heats of
// reaction.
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

// The pieces that the single-point and the plug-flow blocks share.
// `configuration()` gives the held configuration model (element 1), read
// afresh at each use.

// EQ_Eqn1 and EQ_Eqn2: the molar weights from their procedure, connected to
// the configuration model's for the components both lists hold.
template <class Block, class Configuration>
void MolarWeightEquations(Block& b, EquationWalk& eq, const SUValue& components, int callId,
                          Configuration configuration) {
  ProcedureCall<EQProc_PMOLWEIGHTS>(
      eq, 1, "EQ_Eqn1", callId, 0,
      [&](EQProc_PMOLWEIGHTS& p) {
        ArrayArgument(p, [&](SetIndex c) -> EQ_VarParam& { return b.MWS(c); }, components);
      },
      &b.ComponentList());
  SUValue both = eq.read(configuration().ComponentList());
  both *= components;
  eq.forEach(both, [&](const char* c) { eq.equation(2, "EQ_Eqn2", configuration().MWS(c) - b.MWS(c)); });
}

// EQ_Eqn3 and EQ_Eqn4 in group 3: the catalyst data, when solid catalyst is
// present.
template <class Block, class Configuration>
void CatalystEquations(Block& b, EquationWalk& eq, Configuration configuration) {
  if (!eq.is(b.SOLIDCATALYSTPRESENT, "Yes")) return;
  eq.equation(3, "EQ_Eqn3", configuration().CATDENSITY - b.CATDENSITY);
  eq.equation(3, "EQ_Eqn4", configuration().BEDVOIDAGE - b.BEDVOIDAGE);
}

// The phase's molar density from the liquid or the vapour procedure;
// `declare` gives the arguments (temperature, pressure, the fractions, the
// density). A phase that is neither has no density call.
struct DensityCalls {
  const char* liquidName;
  int liquidId;
  const char* vapourName;
  int vapourId;
};
template <class Declare>
void DensityEquation(EquationWalk& eq, int group, const DensityCalls& calls, const char* phase,
                     EQ_COMPONENTLISTNAME& list, Declare declare) {
  if (ElementInSet(phase, SUValue::ParseSetText("Liquid\"Liquid1\"Liquid2\"")))
    ProcedureCall<EQProc_PDENS_MOL_LIQ>(eq, group, calls.liquidName, calls.liquidId, 0, declare, &list);
  else if (TextIs(phase, "Vapor"))
    ProcedureCall<EQProc_PDENS_MOL_VAP>(eq, group, calls.vapourName, calls.vapourId, 0, declare, &list);
}

// The reference heats of reaction of the reactions common to the block's set
// and the configuration model's, when the block's set asks for them.
template <class Block, class Configuration>
void HeatOfReactionEquations(Block& b, EquationWalk& eq, int group, const char* name, Configuration configuration) {
  EQ_VEXRXNBASECFG& own = *b.IRXNCFG;
  if (!eq.is(own.CALCHEATOFREACTION, "Yes")) return;
  SUValue common = eq.read(own.RXNSET);
  common *= eq.read((*configuration().IRXNCFG).RXNSET);
  eq.forEach(common, [&](const char* r) { eq.equation(group, name, b.DHRXNREF(r) - configuration().DHRXNREF(r)); });
}

// `configuration()` and `reactions()` give the held configuration model
// (element 1) and the reaction model, read afresh at each use.
template <class Block, class Configuration, class Reactions>
void RateBlockEquations(Block& b, EquationWalk& eq, const RateBlockCalls& calls, Configuration configuration,
                        Reactions reactions) {
  const SUValue components = eq.read(b.ComponentList());
  MolarWeightEquations(b, eq, components, calls.molarWeights, configuration);
  CatalystEquations(b, eq, configuration);
  eq.equation(4, "EQ_Eqn5", reactions().T - b.T);
  eq.equation(5, "EQ_Eqn6", reactions().P - b.P);
  EQ_VEXRXNBASECFG& held = *reactions().IRXNCFG;
  eq.forEach(eq.read(held.ACTIVEPHASE),
             [&](const char* ph) { eq.equation(6, "EQ_Eqn7", -1.0 + reactions().HOLDUP(ph)); });
  const std::string phase = eq.read(b.PHASE);
  const char* ph = phase.c_str();
  DensityEquation(eq, 7, {"EQ_Eqn8", calls.liquidDensity, "EQ_Eqn9", calls.vapourDensity}, ph, b.ComponentList(),
                  [&](auto& p) {
                    p.Argument(b.T);
                    p.Argument(b.P);
                    ArrayArgument(p, [&](SetIndex c) -> EQ_VarParam& { return b.Z(c); }, components);
                    p.Argument(b.RHO);
                  });
  eq.forEach(components, [&](const char* c) { eq.equation(8, "EQ_Eqn10", reactions().Z(ph, c) - b.Z(c)); });
  eq.equation(9, "EQ_Eqn11", reactions().RHO(ph) - b.RHO);
  eq.forEach(components, [&](const char* c) { eq.equation(10, "EQ_Eqn12", b.RATE(c) - reactions().COMPRATE(ph, c)); });
  const auto duty = [&](int group, const char* name) {
    eq.equation(group, name, b.QRXNCORR - reactions().QRXNCORRPHASE(ph));
  };
  if (calls.heatsBeforeDuty) {
    HeatOfReactionEquations(b, eq, 11, "EQ_Eqn13", configuration);
    duty(12, "EQ_Eqn14");
  } else {
    duty(11, "EQ_Eqn13");
    HeatOfReactionEquations(b, eq, 12, "EQ_Eqn14", configuration);
  }
}

}  // namespace qv
