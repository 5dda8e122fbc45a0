#include "tests/reactions/rate_law_holder.h"

QV_CONTAINER_DEFINITIONS(RateLawHolder, "Model RATELAWHOLDER", QV_RATE_LAW_HOLDER_MEMBERS)

// The reaction's numbers from the set's tables, as the reaction model gives
// them; its rate-law model when its class names the law and it is on; each
// concentration model its type's basis and phase; each class dispatcher its
// class and the class's concentration type; the set's name to every model
// held.
void RateLawHolder::Statements(const qv::Assignments& set) {
  const auto reaction = [&]() -> EQ_VEXRXNPARAMUNION& { return (*IRXNCFG).RXNPARAM(IRXN.v()); };
  const auto law = [&](const char* kind) {
    const bool on = qv::TextIs(reaction().RXNCLASS.v(), kind) && qv::TextIs(reaction().STATUS.v(), "On");
    return EQ_IntSetValue(1, on ? 1 : 0);
  };
#define QV_RATE_LAW_HOLDER_SWITCH(M, NAME, TYPE, CLASS) set.indexSet(2, EQ_##NAME##_SET1, law(CLASS), pass);
#define QV_RATE_LAW_HOLDER_NAMES(M, NAME, TYPE, CLASS) \
  for (EQ_IntegerSetIter i(EQ_##NAME##_SET1.v()); i.More(); i.Next()) set(10, NAME(*i).IRXNCFG, IRXNCFG.v());
  set.run(
      [&](int pass) {
        set.indexSet(1, EQ_IRXNCFGMODEL_SET1, EQ_IntSetValue(1, 1), pass);
        QV_RATE_LAW_HOLDER_LAWS(QV_RATE_LAW_HOLDER_SWITCH, )
      },
      [&] {
        EQ_VEXRXNCFG& reactions = *IRXNCFG;
        const std::string name = IRXN.v();
        set(3, ICLS, reactions.RXNCLS(name.c_str(), 1).v());
        set(4, ISUBCLS, reactions.RXNCLS(name.c_str(), 2).v());
        set(5, IRXNCONCTYPE, reactions.RXNCONCTYPE(name.c_str()).v());
        set(6, ICFG, 1);
        for (EQ_IntegerSetIter c(reactions.CONCTYPESET.v()); c.More(); c.Next()) {
          set(7, DRVFORCE(*c).CBASIS, reactions.ACTIVECONCTYPE(*c, 2).v());
          set(8, DRVFORCE(*c).PHASE, reactions.ACTIVECONCTYPE(*c, 1).v());
        }
        for (EQ_IntegerSetIter i(EQ_IRXNCFGMODEL_SET1.v()); i.More(); i.Next())
          set(9, IRXNCFGMODEL(*i).IRXNCFG, IRXNCFG.v());
        QV_RATE_LAW_HOLDER_LAWS(QV_RATE_LAW_HOLDER_NAMES, )
        for (EQ_IntegerSetIter c(reactions.CLSSET.v()); c.More(); c.Next()) {
          set(11, CLSDIST(*c).ICLS, *c);
          set(12, CLSDIST(*c).ICLSCONCTYPE, reactions.CLSCONCTYPE(*c).v());
          set(13, CLSDIST(*c).IRXNCFG, IRXNCFG.v());
        }
      });
#undef QV_RATE_LAW_HOLDER_SWITCH
#undef QV_RATE_LAW_HOLDER_NAMES
}
