#include "reactions/vexrxnbasemodel.h"

#include "frame/shared_functions.h"

QV_CONTAINER_DEFINITIONS(EQ_VEXRXNBASEMODEL, "Model VEXRXNBASEMODEL", QV_VEXRXNBASEMODEL_MEMBERS)

// Start values and bounds over the sets of the reaction set as they stand;
// loops over phases and components run the phase outermost.
void EQ_VEXRXNBASEMODEL::Statements(const qv::Assignments& set) {
  set.run([](int) {},
          [&] {
            EQ_VEXRXNBASECFG& reactions = *IRXNCFG;
            const SUValue& phases = reactions.ACTIVEPHASE.v();
            const SUValue& names = reactions.RXNSET.v();
            const SUValue& components = ComponentList().v();
            const auto perPhase = [&](auto assign) {
              for (EQ_StringSetIter p(phases); p.More(); p.Next()) assign(*p);
            };
            const auto perReaction = [&](auto assign) {
              for (EQ_StringSetIter r(names); r.More(); r.Next()) assign(*r);
            };
            const auto perPhaseAndComponent = [&](auto assign) {
              perPhase([&](const char* p) {
                for (EQ_StringSetIter c(components); c.More(); c.Next()) assign(p, *c);
              });
            };
            // The loop runs only over components, so the list is not empty
            // where the division is made.
            perPhaseAndComponent(
                [&](const char* p, const char* c) { set(1, Z(p, c), 1.0 / qv::SizeOfSet(components)); });
            perPhase([&](const char* p) { set(2, HOLDUP(p), 0.0); });
            perPhase([&](const char* p) { set(3, HOLDUP(p).UPPER(), 1.01); });
            perPhase([&](const char* p) { set(4, CATEFF(p).SPEC(), EQ_SpecType::Fixed); });
            perPhase([&](const char* p) { set(5, CATEFF(p), 1.0); });
            perReaction([&](const char* r) { set(6, KREV(r), 0.0); });
            perReaction([&](const char* r) { set(7, KEQ(r).LOWER(), 0); });
            perReaction([&](const char* r) { set(8, KEQ(r).UPPER(), 1e15); });
            perReaction([&](const char* r) { set(9, LNKEQ(r).LOWER(), -35.0); });
            perReaction([&](const char* r) { set(10, LNKEQ(r).UPPER(), 35.0); });
            perReaction([&](const char* r) { set(11, DRVFORCETERMREV(r), 0.0); });
            perReaction([&](const char* r) { set(12, RATE(r), 0.0); });
            perPhaseAndComponent([&](const char* p, const char* c) { set(13, COMPRATE(p, c), 0.0); });
            set(14, QRXNCORR, 0.0);
            perPhase([&](const char* p) { set(15, QRXNCORRPHASE(p), 0.0); });
            set(16, QREACTION, 1.5);
            set(17, QREACTION.SPEC(), EQ_SpecType::Fixed);
            // Every reader takes its configuration model as IRXNCFGMODEL(ICFG),
            // and the blocks fill element 1 only.
            set(18, ICFG, 1);
          });
}

QV_MODEL_ARRAY_INSTANCES(EQ_VEXRXNBASEMODEL)
