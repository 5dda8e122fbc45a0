/*
 * Gives the configuration model its start values. Each heat-of-reaction correction, per reaction
 * and per phase and reaction, starts at zero, and the property option is set first to Rigorous and
 * then to the one held by the reaction set that IRXNCFG names.
 */
#include "reactions/vexrxnbasecfgmodel.h"

QV_CONTAINER_DEFINITIONS(EQ_VEXRXNBASECFGMODEL, "Model VEXRXNBASECFGMODEL", QV_VEXRXNBASECFGMODEL_MEMBERS)

void EQ_VEXRXNBASECFGMODEL::Statements(const qv::Assignments& set) {
  set.run([](int) {},
          [&] {
            EQ_VEXRXNBASECFG& reactions = *IRXNCFG;
            const SUValue& names = reactions.RXNSET.v();
            for (EQ_StringSetIter r(names); r.More(); r.Next()) set(1, DHRXNCORR(*r), 0.0);
            for (EQ_StringSetIter p(reactions.ACTIVEPHASE.v()); p.More(); p.Next())
              for (EQ_StringSetIter r(names); r.More(); r.Next()) set(2, DHRXNCORRPHASE(*p, *r), 0.0);
            // The reaction set's option replaces the default.
            set(3, PROPOPTION, "Rigorous");
            set(4, PROPOPTION, reactions.PROPOPTION.v());
          });
}

QV_MODEL_ARRAY_INSTANCES(EQ_VEXRXNBASECFGMODEL)
