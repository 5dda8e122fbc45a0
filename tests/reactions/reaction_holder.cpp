#include "tests/reactions/reaction_holder.h"

QV_CONTAINER_DEFINITIONS(RxnModelHolder, "Model RXNMODELHOLDER", QV_RXN_HOLDER_MEMBERS)

// The configuration models 1 to ICFG, so that a test that gives ICFG 2
// sees the models read the second.
void RxnModelHolder::Statements(const qv::Assignments& set) {
  set.run([&](int pass) { set.indexSet(1, EQ_IRXNCFGMODEL_SET1, EQ_IntSetValue(1, ICFG.v()), pass); },
          [&] {
            EQ_VEXRXNBASECFG& reactions = *IRXNCFG;
            for (EQ_IntegerSetIter c(reactions.CONCTYPESET.v()); c.More(); c.Next()) {
              set(2, DRVFORCE(*c).CBASIS, reactions.ACTIVECONCTYPE(*c, 2).v());
              set(3, DRVFORCE(*c).PHASE, reactions.ACTIVECONCTYPE(*c, 1).v());
            }
            set(4, IDRVFORCE.IRXNCFG, IRXNCFG.v());
            for (EQ_IntegerSetIter i(EQ_IRXNCFGMODEL_SET1.v()); i.More(); i.Next())
              set(5, IRXNCFGMODEL(*i).IRXNCFG, IRXNCFG.v());
          });
}
