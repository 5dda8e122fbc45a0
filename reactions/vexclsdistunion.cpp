/*
 * Sizes the dispatcher's GLHHW array and gives each element the reaction set name and its
 * subclass. The subclass count is found through IRXNCFG's CLSPARAM entry for ICLS, so both must
 * hold their values before these statements apply.
 */
#include "reactions/vexclsdistunion.h"

#include "frame/shared_functions.h"

QV_CONTAINER_DEFINITIONS(EQ_VEXCLSDISTUNION, "Model VEXCLSDISTUNION", QV_VEXCLSDISTUNION_MEMBERS)

void EQ_VEXCLSDISTUNION::Statements(const qv::Assignments& set) {
  // The subclasses 1 to NSUBCLS of a generalized-LHHW class, none of any
  // other; read afresh at each use.
  const auto subclasses = [&] {
    EQ_VEXCLSPARAMUNION& cls = (*IRXNCFG).CLSPARAM(ICLS.v());
    // A non-GLHHW class gives the upper bound 0, while a GLHHW class with NSUBCLS = 3 gives
    // subclasses 1 to 3.
    return qv::IntRange(1, static_cast<long long>(qv::TextIs((*cls.RXNCLASS).v(), "GLHHW") ? 1 : 0) *
                               (*cls.NSUBCLS).v());
  };
  set.run([&](int pass) { set.indexSet(1, EQ_GLHHW_SET1, subclasses(), pass); },
          [&] {
            // Each subclass model reads the same reaction set as this dispatcher.
            for (int s : subclasses()) set(2, GLHHW(s).IRXNCFG, IRXNCFG.v());
            for (int s : subclasses()) set(3, GLHHW(s).ISUBCLS, s);
          });
}

QV_REFERENCE_INSTANCES(EQ_VEXCLSDISTUNION)
template class EQ_ARRAY_I<EQ_VEXCLSDISTUNION, EQ_VEXCLSDISTUNION>;
template class EQ_External<EQ_ARRAY_I<EQ_VEXCLSDISTUNION, EQ_VEXCLSDISTUNION>>;
