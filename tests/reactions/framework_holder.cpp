/*
 * Fills the configuration models' index set with {1}, then gives each of those models and the
 * reaction model the holder's own IRXNCFG.
 */
#include "tests/reactions/framework_holder.h"

QV_CONTAINER_DEFINITIONS(FrameworkHolder, "Model FRAMEWORKHOLDER", QV_FRAMEWORK_HOLDER_MEMBERS)

void FrameworkHolder::Statements(const qv::Assignments& set) {
  set.run([&](int pass) { set.indexSet(1, EQ_IRXNCFGMODEL_SET1, EQ_IntSetValue(1, 1), pass); },
          [&] {
            // Runs over the set the first step filled, so it sets IRXNCFGMODEL(1) only.
            for (EQ_IntegerSetIter i(EQ_IRXNCFGMODEL_SET1.v()); i.More(); i.Next())
              set(2, IRXNCFGMODEL(*i).IRXNCFG, IRXNCFG.v());
            set(3, IRXNMODEL.IRXNCFG, IRXNCFG.v());
          });
}
