/*
 * Connects the configuration model to its reaction set. Statements fixes the activities and copies
 * the set's activities, heat option, property option, power method and tolerance. It also gives
 * CALCDHRXN one element when CALCHEATOFREACTION is Yes and none otherwise, then hands that element
 * the same reaction set. Equations makes each TOTALACT equal the product of the activities of its
 * reaction's classes. Only with Simple properties does it also pass molar weights and temperature
 * down to the heat-of-reaction model.
 */
#include "reactions/vexrxncfgmodel.h"

#include "frame/evaluation.h"
#include "frame/shared_functions.h"

QV_CONTAINER_DEFINITIONS(EQ_VEXRXNCFGMODEL, "Model VEXRXNCFGMODEL", QV_VEXRXNCFGMODEL_MEMBERS)

namespace {

// 1 when the heat-of-reaction model is asked for, else 0.
int HeatModels(const char* calculate) { return qv::TextIs(calculate, "Yes") ? 1 : 0; }

}  // namespace

void EQ_VEXRXNCFGMODEL::Statements(const qv::Assignments& set) {
  // n is read afresh at each use: pass 0 sees the option before statement 7.
  const auto heatModels = [&] { return qv::IntRange(1, HeatModels(CALCHEATOFREACTION.v())); };
  // For No, the range is 1..0 and holds no element, so every loop over heatModels() then assigns
  // and writes nothing.
  set.run([&](int pass) { set.indexSet(1, EQ_CALCDHRXN_SET1, heatModels(), pass); },
          [&] {
            EQ_VEXRXNBASECFG& reactions = *IRXNCFG;
            const SUValue classes = reactions.RXNACTDEF.v();
            for (EQ_StringSetIter a(classes); a.More(); a.Next()) set(2, RXNACT(*a).SPEC(), EQ_SpecType::Fixed);
            SUValue both = classes;
            both *= classes;
            for (int number : {3, 4})
              for (EQ_StringSetIter a(both); a.More(); a.Next()) set(number, RXNACT(*a), reactions.RXNACT(*a).v());
            set(5, HOMFRACREAC, 1);
            set(6, HOMFRACREAC.SPEC(), EQ_SpecType::Fixed);
            set(7, CALCHEATOFREACTION, reactions.CALCHEATOFREACTION.v());
            for (int i : heatModels()) set(8, CALCDHRXN(i).IRXNCFG, IRXNCFG.v());
            for (int i : heatModels()) set(9, CALCDHRXN(i).PROPOPTION, reactions.PROPOPTION.v());
            // Heat capacities and primary phases are passed only with Simple properties, which
            // matches the early return in Equations.
            if (qv::TextIs(reactions.PROPOPTION.v(), "Simple")) {
              const SUValue components = ComponentList().v();
              for (EQ_StringSetIter c(components); c.More(); c.Next()) {
                for (int i : heatModels()) set(10, CALCDHRXN(i).COMPPRIMARYPHASE(*c), COMPPRIMARYPHASE(*c).v());
                for (int i : heatModels()) set(11, CALCDHRXN(i).CPMC(*c), CPMC(*c).v());
              }
            }
            set(12, POWMETHOD, reactions.POWMETHOD.v());
            set(13, EPSPOW, 0.0001);
            set(14, EPSPOW, reactions.EPSPOW.v());
          });
}

void EQ_VEXRXNCFGMODEL::Equations(qv::EquationWalk& eq) {
  EQ_VEXRXNBASECFG& reactions = *IRXNCFG;
  eq.forEach(eq.read(reactions.RXNSET), [&](const char* r) {
    const auto activity = [&](const char* a) -> qv::Ex { return RXNACT(a); };
    eq.equation(1, "EQ_Eqn1", TOTALACT(r) - PRODUCT(eq.read(reactions.ACTIVEACT(r)), activity));
  });
  // For any option other than Simple, only the TOTALACT equations are written.
  if (!qv::TextIs(eq.read(reactions.PROPOPTION), "Simple")) return;
  // With simple properties the heat-of-reaction model takes the molar
  // weights and the temperature from here.
  const auto heatModels = [&] { return qv::IntRange(1, HeatModels(eq.read(CALCHEATOFREACTION))); };
  eq.forEach(eq.read(ComponentList()), [&](const char* c) {
    for (int i : heatModels()) eq.equation(2, "EQ_Eqn2", CALCDHRXN(i).MWC(c) - MWS(c));
  });
  for (int i : heatModels()) eq.equation(2, "EQ_Eqn3", CALCDHRXN(i).T - T);
}

// Works on the current values of the activities, whereas equation 1 builds the same kind of
// product as an expression.
double EQ_VEXRXNCFGMODEL::Prod86971848(EQ_StringSetIter& r, int k) {
  return qv::ProductOver((*IRXNCFG).ACTIVEACT(*r).v(), k, [&](const char* a) { return RXNACT(a).v(); });
}

// These explicit instantiations match the QV_INSTANCE_DECLARATION lines in the header, so other
// files use the configuration-model array without instantiating it themselves.
QV_REFERENCE_INSTANCES(EQ_VEXRXNCFGMODEL)
template class EQ_ARRAY_I<EQ_VEXRXNCFGMODEL, EQ_VEXRXNCFGMODEL>;
template class EQ_External<EQ_ARRAY_I<EQ_VEXRXNCFGMODEL, EQ_VEXRXNCFGMODEL>>;
QV_PLUGGABLE_ARRAY(EQ_ARRAY_I, EQ_VEXRXNCFGMODEL)
