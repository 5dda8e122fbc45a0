/*
 * Derives the parts of a complete reaction set from its tables, in an order the later steps rely
 * on. The class and reaction kinds are copied into the unions first, because the component loop
 * reads them back to choose which adsorption terms join RXNCOMPS. The active phases are then
 * rebuilt from the reactions' phases. Last, the reverse exponents are derived for reversible
 * reactions whose reverse parameters are automatic. The three UnionFn helpers each fill their own
 * static result, so a result is consumed before the same helper runs again.
 */
#include "reactions/vexrxncfg.h"

#include "frame/shared_functions.h"

QV_CONTAINER_DEFINITIONS(EQ_VEXRXNCFG, "Structure VEXRXNCFG", QV_VEXRXNCFG_MEMBERS)

namespace {

using qv::OptionIs;

// Adds the components of each adsorption term of an LHHW reaction block or a
// generalized-LHHW class block, in the order of its terms.
template <class Block, class Add>
void EachTermsComponents(Block& block, Add add) {
  // A block with no adsorption terms adds nothing, which leaves the union empty.
  for (EQ_IntegerSetIter t(block.ADSTERMSET.v()); t.More(); t.Next()) add(block.ADSPARAM(*t).ACTIVECOMPS.v());
}

}  // namespace

EQ_SetValue& EQ_VEXRXNCFG::UnionFn74498976(EQ_IntegerSetIter& p) {
  static EQ_SetValue result(8);
  // Maps list position p to a reaction name and reads only that reaction's first LHHW block.
  return qv::UnionOfTerms(result, [&](auto add) { EachTermsComponents(RXNPARAM(RXNLIST(*p).v()).LHHW(1), add); });
}

EQ_SetValue& EQ_VEXRXNCFG::UnionFn74510440(EQ_IntegerSetIter& p, EQ_IntegerSetIter& c) {
  static EQ_SetValue result(8);
  return qv::UnionOfTerms(result, [&](auto add) {
    // The ISUBCLS read here was written by statement 4 earlier in the same run, so that statement
    // must stay before the component loop.
    const int subclass = RXNPARAM(RXNLIST(*p).v()).ISUBCLS.v();
    EachTermsComponents(CLSPARAM(*c).GLHHW(subclass), add);
  });
}

EQ_SetValue& EQ_VEXRXNCFG::UnionFn74514528() {
  static EQ_SetValue result(8);
  return qv::UnionOfTerms(result, [&](auto add) {
    // With an empty RXNSET, no term is added and the result is an empty set.
    for (EQ_StringSetIter r(RXNSET.v()); r.More(); r.Next()) add(EQ_SetValue(RXNPARAM(*r).PHASE.v()).Set());
  });
}

void EQ_VEXRXNCFG::Statements(const qv::Assignments& set) {
  set.run([](int) {},
          [&] {
            set(1, ID, "VEX");
            for (EQ_IntegerSetIter c(CLSSET.v()); c.More(); c.Next())
              set(2, CLSPARAM(*c).RXNCLASS, ACTIVECLS(*c).v());
            // RXNCLS(r, 1) is the reaction's class number, used to index ACTIVECLS, and RXNCLS(r,
            // 2) is its subclass.
            for (EQ_IntegerSetIter p(RXNLISTSET.v()); p.More(); p.Next()) {
              const char* r = RXNLIST(*p).v();
              set(3, RXNPARAM(r).RXNCLASS, ACTIVECLS(RXNCLS(r, 1).v()).v());
              set(4, RXNPARAM(r).ISUBCLS, RXNCLS(r, 2).v());
            }
            for (EQ_IntegerSetIter p(RXNLISTSET.v()); p.More(); p.Next()) {
              const char* r = RXNLIST(*p).v();
              EQ_VEXRXNPARAMUNION& x = RXNPARAM(r);
              // The relevant components start from the reactants and gain the products and both
              // active lists. Each += merges in a set.
              SUValue relevant = x.REACTANTS.v();
              relevant += x.PRODUCTS.v();
              relevant += x.ACTIVECOMPS.v();
              relevant += x.ACTIVECOMPSREV.v();
              if (OptionIs(x.RXNCLASS.v(), "LHHW")) {
                relevant += UnionFn74498976(p).Set();
                set(5, x.RXNCOMPS, EQ_SetValue(relevant));
              } else if (OptionIs(x.RXNCLASS.v(), "GLHHW")) {
                // Only the reaction's own class: with several generalized
                // classes, each reaction takes its own class's components.
                EQ_IntegerSetIter c(EQ_IntSetValue(RXNCLS(r, 1).v(), RXNCLS(r, 1).v()).Set());
                // When the reaction's own class is not GLHHW, no statement assigns this reaction's
                // RXNCOMPS.
                if (OptionIs(CLSPARAM(*c).RXNCLASS.v(), "GLHHW")) {
                  relevant += UnionFn74510440(p, c).Set();
                  set(6, x.RXNCOMPS, EQ_SetValue(relevant));
                }
              } else {
                set(7, x.RXNCOMPS, EQ_SetValue(relevant));
              }
            }
            set(8, ACTIVEPHASE, UnionFn74514528());
            for (EQ_StringSetIter r(RXNSET.v()); r.More(); r.Next()) {
              EQ_VEXRXNPARAMUNION& y = RXNPARAM(*r);
              // Every other reaction is skipped and keeps its reverse exponents untouched.
              const bool automaticReverse = OptionIs(y.REVERSIBLE.v(), "Yes") &&
                                            OptionIs(y.REVPARAMCALC.v(), "Automatic") &&
                                            !OptionIs(y.RXNCLASS.v(), "Equil");
              if (!automaticReverse) continue;
              SUValue reacting = y.REACTANTS.v();
              reacting += y.PRODUCTS.v();
              // Example: a component that both reacts and is active, with forward exponent 1 and a
              // coefficient of -1 in the reaction's phase, gets 1 + (-1) = 0. A component that
              // only reacts gets its coefficient, one that is only active keeps its forward
              // exponent, and any other gets 0.
              for (EQ_StringSetIter k(y.ACTIVECOMPSREV.v()); k.More(); k.Next()) {
                const bool reacts = qv::ElementInSet(*k, reacting);
                const bool active = qv::ElementInSet(*k, y.ACTIVECOMPS.v());
                // A lambda, so CSTOICH is read only in the two branches that use the coefficient.
                const auto coefficient = [&] { return CSTOICH(y.PHASE.v(), *k).COEF(*r).v(); };
                if (reacts && active)
                  set(9, y.EXPONENTREV(*k), y.EXPONENT(*k).v() + coefficient());
                else if (reacts)
                  set(10, y.EXPONENTREV(*k), coefficient());
                else if (active)
                  set(11, y.EXPONENTREV(*k), y.EXPONENT(*k).v());
                else
                  set(12, y.EXPONENTREV(*k), 0.0);
              }
            }
          });
}

QV_STRUCTURE_REFERENCE_INSTANCES(EQ_VEXRXNCFG)
