#include "flash/chemistry.h"

#include <cmath>

#include "frame/shared_functions.h"

QV_CONTAINER_DEFINITIONS(EQ_CHEMISTRY, "Structure CHEMISTRY", QV_CHEMISTRY_MEMBERS)

namespace {

using NameArray = EQ_ARRAY_IS<EQ_STRINGPARAMETER, EQ_STRINGPARAMETER>;

// The texts of names(i, c) for each c of a reactant or product list, each as
// a one-element set, united.
EQ_SetValue& TextsOver(EQ_SetValue& result, const SUValue& list, NameArray& names, int i) {
  return qv::UnionOfTerms(result, [&](auto add) {
    for (EQ_StringSetIter c(list); c.More(); c.Next()) add(EQ_SetValue(names(i, *c).v()).Set());
  });
}

// A union of names without the empty text of the components that named
// nothing.
EQ_SetValue NamedOnly(const EQ_SetValue& united) {
  SUValue names = united.Set();
  names -= "";
  return EQ_SetValue(names);
}

// Statements first to first + 3 for component c of reaction i's reactants
// (15 to 18) or products (21 to 24): the name of magnitude 1, else of
// magnitude 2, takes c; in a salt reaction only when c is neither a salt nor
// a dissociating component. Whichever of the two names the chain did not
// give c and still holds a text from an earlier drive (the coefficient
// changed) is cleared, recorded as `first`, so no stale name reaches the
// sets.
void NameChain(const qv::Assignments& set, int first, EQ_CHEMISTRY& chemistry, int i, const char* c,
               NameArray& ones, NameArray& twos) {
  const double magnitude = std::fabs(chemistry.STOIC(i, c).v());
  const bool salt = qv::TextIs(chemistry.RXN_TYPE(i).v(), "Salt");
  const auto taken = [&] {
    const char* type = chemistry.CTYPE(c).v();
    return !qv::TextIs(type, "Salt") && !qv::TextIs(type, "Dis");
  };
  const EQ_STRINGPARAMETER* named = nullptr;
  const auto name = [&](int number, EQ_STRINGPARAMETER& target) {
    set(number, target, c);
    named = &target;
  };
  if (magnitude == 1.0) {
    if (salt && taken())
      name(first, ones(i, c));
    else if (!salt)
      name(first + 1, ones(i, c));
  } else if (magnitude == 2.0) {
    if (salt && taken())
      name(first + 2, twos(i, c));
    else if (!salt)
      name(first + 3, twos(i, c));
  }
  for (EQ_STRINGPARAMETER* stale : {&ones(i, c), &twos(i, c)})
    if (stale != named && *stale->v() != '\0') set(first, *stale, "");
}

}  // namespace

EQ_SetValue& EQ_CHEMISTRY::UnionFn78462432(EQ_IntegerSetIter& i) {
  static EQ_SetValue result(8);
  return TextsOver(result, REAC(*i).v(), R1ARRAY, *i);
}

EQ_SetValue& EQ_CHEMISTRY::UnionFn78463592(EQ_IntegerSetIter& i) {
  static EQ_SetValue result(8);
  return TextsOver(result, REAC(*i).v(), R2ARRAY, *i);
}

EQ_SetValue& EQ_CHEMISTRY::UnionFn78484856(EQ_IntegerSetIter& i) {
  static EQ_SetValue result(8);
  return TextsOver(result, PROD(*i).v(), P1ARRAY, *i);
}

EQ_SetValue& EQ_CHEMISTRY::UnionFn78486008(EQ_IntegerSetIter& i) {
  static EQ_SetValue result(8);
  return TextsOver(result, PROD(*i).v(), P2ARRAY, *i);
}

EQ_SetValue& EQ_CHEMISTRY::UnionFn78496496(EQ_StringSetIter& c) {
  static EQ_SetValue result(8);
  return qv::UnionOfTerms(result, [&](auto add) {
    for (EQ_IntegerSetIter i(NRXN.v()); i.More(); i.Next()) {
      SUValue number = SUValue::IntegerSet();
      number += GENARRAY(*i, *c).v();
      add(number);
    }
  });
}

void EQ_CHEMISTRY::Statements(const qv::Assignments& set) {
  set.run([](int) {},
          [&] {
            const SUValue components = ComponentList().v();
            const auto eachReaction = [&](auto statement) {
              for (EQ_IntegerSetIter i(NRXN.v()); i.More(); i.Next()) statement(i);
            };
            const auto eachComponent = [&](auto statement) {
              for (EQ_StringSetIter c(components); c.More(); c.Next()) statement(c);
            };
            set(1, NRXN, EQ_SetValue(8));
            set(2, NSRXN, EQ_SetValue(8));
            set(3, METHOD.VALID(), EQ_StrSetValue("Log\"NoLog\""));
            set(4, METHOD, "NoLog");
            eachComponent([&](EQ_StringSetIter& c) { set(5, CSALT(*c), 0); });
            eachReaction([&](EQ_IntegerSetIter& i) {
              eachComponent([&](EQ_StringSetIter& c) { set(6, STOIC(*i, *c), 0); });
            });
            eachReaction([&](EQ_IntegerSetIter& i) { set(7, REAC(*i), EQ_SetValue(8)); });
            eachReaction([&](EQ_IntegerSetIter& i) { set(8, PROD(*i), EQ_SetValue(8)); });
            set(9, ESCALE, 1.0);
            set(10, XTOL, 1e-30);
            set.finite(11, XTOL2, qv::Square(XTOL.v()));
            set(12, STOL, 0.001);
            set.finite(13, ALOG, std::log(XTOL.v()));
            set.finite(14, DLOG, 1.0 / XTOL.v());
            eachReaction([&](EQ_IntegerSetIter& i) {
              for (EQ_StringSetIter c(REAC(*i).v()); c.More(); c.Next())
                NameChain(set, 15, *this, *i, *c, R1ARRAY, R2ARRAY);
              set(19, R1(*i), NamedOnly(UnionFn78462432(i)));
              set(20, R2(*i), NamedOnly(UnionFn78463592(i)));
              for (EQ_StringSetIter c(PROD(*i).v()); c.More(); c.Next())
                NameChain(set, 21, *this, *i, *c, P1ARRAY, P2ARRAY);
              set(25, P1(*i), NamedOnly(UnionFn78484856(i)));
              set(26, P2(*i), NamedOnly(UnionFn78486008(i)));
            });
            eachReaction([&](EQ_IntegerSetIter& i) {
              eachComponent([&](EQ_StringSetIter& c) { set(27, GENARRAY(*i, *c), 0); });
            });
            eachComponent([&](EQ_StringSetIter& c) {
              eachReaction([&](EQ_IntegerSetIter& i) {
                SUValue listed = REAC(*i).v();
                listed += PROD(*i).v();
                if (qv::ElementInSet(*c, listed)) set(28, GENARRAY(*i, *c), *i);
              });
              SUValue reactions = UnionFn78496496(c).Set();
              reactions -= 0;
              set(29, RXNSET(*c), EQ_SetValue(reactions));
            });
          });
}

QV_STRUCTURE_REFERENCE_INSTANCES(EQ_CHEMISTRY)
