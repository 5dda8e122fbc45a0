#include "reactions/vexrxndistunion.h"

#include <string>

QV_CONTAINER_DEFINITIONS(EQ_VEXRXNDISTUNION, "Model VEXRXNDISTUNION", QV_VEXRXNDISTUNION_MEMBERS)

namespace {

// The reaction's three statuses, in the order they are asked: in the
// reaction set, in the configuration model and in the reaction model. True
// when `test` holds for each; the first that fails ends the test.
template <class Read, class Test>
bool EachStatus(EQ_VEXRXNDISTUNION& m, const char* name, Read read, Test test) {
  return test((*m.IRXNCFG).RXNPARAM(name).STATUS) && test((*m.IRXNCFGMODEL)(read(*m.ICFG)).RXNSTATUS(name)) &&
         test((*m.RXNSTATUS)(name));
}

}  // namespace

void EQ_VEXRXNDISTUNION::Statements(const qv::Assignments& set) {
  // Read afresh at every use: the index sets of the first pass see the class
  // text and the reaction model's status of the previous run, those of the
  // second the values just assigned. The class text is tested first, so an
  // empty one reads nothing of the reaction set.
  const auto selected = [&](const char* kind) {
    const std::string name = IRXN.v();
    const auto on = [](const EQ_STRINGPARAMETER& status) { return qv::TextIs(status.v(), "On"); };
    const bool chosen = qv::TextIs(RXNCLASS.v(), kind) &&
                          EachStatus(*this, name.c_str(), [](const EQ_INTEGERPARAMETER& p) { return p.v(); }, on);
    return EQ_IntSetValue(1, chosen ? 1 : 0);
  };
#define QV_VEXRXNDISTUNION_SELECT(M, NAME, TYPE, CLASS, STATEMENT) \
  set.indexSet(STATEMENT, EQ_##NAME##_SET1, selected(CLASS), pass);
#define QV_VEXRXNDISTUNION_NAME_SET(M, NAME, TYPE, CLASS, STATEMENT)                                    \
  {                                                                                                     \
    const EQ_IntSetValue held = selected(CLASS);                                                        \
    for (EQ_IntegerSetIter i(held.Set()); i.More(); i.Next()) set(STATEMENT + 8, NAME(*i).IRXNCFG, IRXNCFG.v()); \
  }
  set.run([&](int pass) { QV_VEXRXNDISTUNION_LAWS(QV_VEXRXNDISTUNION_SELECT, ) },
          [&] {
            const std::string name = IRXN.v();
            EQ_VEXRXNPARAMUNION& reaction = (*IRXNCFG).RXNPARAM(name.c_str());
            if (!qv::TextIs(name.c_str(), ""))
              set(5, RXNCLASS, reaction.RXNCLASS.v());
            else
              set(6, RXNCLASS, "");
            // Off when a component of the reaction is not in the list.
            SUValue present = reaction.RXNCOMPS.v();
            present *= ComponentList().v();
            EQ_VEXRXNSTATUS& status = (*RXNSTATUS)(name.c_str());
            if (present == reaction.RXNCOMPS.v())
              set(7, status, "On");
            else
              set(8, status, "Off");
            QV_VEXRXNDISTUNION_LAWS(QV_VEXRXNDISTUNION_NAME_SET, )
          });
#undef QV_VEXRXNDISTUNION_SELECT
#undef QV_VEXRXNDISTUNION_NAME_SET
}

void EQ_VEXRXNDISTUNION::Equations(qv::EquationWalk& eq) {
  // A reaction switched off anywhere has its rate fixed at zero: the first
  // status that reads "Off" decides.
  const std::string name = eq.read(IRXN);
  const auto notOff = [&](const EQ_STRINGPARAMETER& status) { return !eq.is(status, "Off"); };
  if (!EachStatus(*this, name.c_str(), [&](const EQ_INTEGERPARAMETER& p) { return eq.read(p); }, notOff))
    eq.equation(1, "EQ_Eqn1", (*RATE)(name.c_str()));
}

QV_REFERENCE_INSTANCES(EQ_VEXRXNDISTUNION)
template class EQ_ARRAY_S<EQ_VEXRXNDISTUNION, EQ_VEXRXNDISTUNION>;
