/*
 * Sets the starting values of one subclass's adsorption expression and writes its equations.
 * Statements fixes the two conversion constants, gathers the terms' components into ACTIVECOMPS,
 * picks the class's concentration type, and fixes every scale and power at 1. It then frees the
 * powers of each term's own components and, for partial pressures in N/sqm, sets KADTERMSCALE and
 * ADSSCALE from the coefficients at 25 C. Equations reads the same class block through the walk's
 * accessors and ties LNKADS, KADS, CONCUSER, the powers and ADSEXPRESS together. The Prod and
 * Sigma helpers evaluate the term sums on current values for those scales.
 */
#include "reactions/glhhwclsdist.h"

#include <cmath>

#include "frame/evaluation.h"
#include "frame/procedure_call.h"
#include "frame/shared_functions.h"
#include "procedures/procedure_classes.h"

QV_CONTAINER_DEFINITIONS(EQ_GLHHWCLSDIST, "Model GLHHWCLSDIST", QV_GLHHWCLSDIST_MEMBERS)

namespace {

// Whether the class's concentrations are partial pressures in N/sqm, the
// case in which the scales hold the expression's size at 25 C.
bool InNewtonsPerSquareMetre(const EQ_GLHHWCLSPARAM& block) {
  // Both texts must match, so a class on partial pressures in any other unit, or on another basis,
  // keeps unit scales.
  return qv::TextIs(block.CBASIS.v(), "Partial pressure") && qv::TextIs(block.PRESUNIT.v(), "N/sqm");
}

}  // namespace

void EQ_GLHHWCLSDIST::Statements(const qv::Assignments& set) {
  set(1, BAR_TO_N_M2.LinkedParameter(), 100000.0);
  set(2, C_TO_K.LinkedParameter(), 273.15);
  // The per-pass step does nothing here, unlike the index-set passes of the parameter block and
  // the rate model.
  set.run([](int) {},
          [&] {
            set(3, ADSTERMSET, qv::IntRange(1, ClassBlock().NADSTERM.v()));
            set(4, ACTIVECOMPS, EQ_SetValue(UnionFn74745848()));
            const auto eachTerm = [&](auto body) {
              for (EQ_IntegerSetIter t(ADSTERMSET.v()); t.More(); t.Next()) body(*t);
            };
            const auto eachTermAndComponent = [&](auto body) {
              eachTerm([&](int t) {
                for (EQ_StringSetIter c(ComponentList().v()); c.More(); c.Next()) body(t, *c);
              });
            };
            // Concentrations get a lower bound of zero but no starting value.
            for (EQ_StringSetIter c(ACTIVECOMPS.v()); c.More(); c.Next()) set(5, CONCUSER(*c).LOWER(), 0);
            // The last concentration type of the class's phase and basis.
            EQ_VEXRXNCFG& reactions = *IRXNCFG;
            // Each match overwrites the one before. With no match, statement 6 never runs and
            // ICLSCONCTYPE keeps its earlier value.
            for (EQ_IntegerSetIter j(reactions.CONCTYPESET.v()); j.More(); j.Next())
              if (qv::TextIs(ClassBlock().PHASE.v(), reactions.ACTIVECONCTYPE(*j, 1).v()) &&
                  qv::TextIs(ClassBlock().CBASIS.v(), reactions.ACTIVECONCTYPE(*j, 2).v()))
                set(6, ICLSCONCTYPE, *j);
            set(7, ADSSCALE.SPEC(), EQ_SpecType::Fixed);
            set(8, ADSSCALE, 1.0);
            // Each term's scale is fixed at 1 first, so a class not on N/sqm keeps that value and
            // statement 14 overwrites it otherwise.
            eachTerm([&](int t) { set(9, KADTERMSCALE(t).SPEC(), EQ_SpecType::Fixed); });
            eachTerm([&](int t) { set(10, KADTERMSCALE(t), 1.0); });
            // Every term and component pair starts fixed at 1 with a lower bound of 0, so powers
            // of components outside a term stay fixed.
            eachTermAndComponent(
                [&](int t, const char* c) { set(11, ADSCOMPDRVFORCETERM(t, c).SPEC(), EQ_SpecType::Fixed); });
            eachTermAndComponent([&](int t, const char* c) { set(12, ADSCOMPDRVFORCETERM(t, c), 1.0); });
            eachTermAndComponent([&](int t, const char* c) { set(13, ADSCOMPDRVFORCETERM(t, c).LOWER(), 0); });
            eachTerm([&](int t) {
              if (InNewtonsPerSquareMetre(ClassBlock())) {
                // K(t) at 25 C.
                const auto a = [&](int k) { return ClassBlock().KADSCOEF(t, k).v(); };
                const double t25 = C_TO_K.LinkedParameter().v() + 25;
                // With a(1..4) as A, B, C, D this is exp(A + B/T + C ln T + D T) at T = 298.15 K,
                // the form LnKadsTerm uses. For example, A = 2 and B = C = D = 0 give e^2 ≈ 7.39.
                set.finite(14, KADTERMSCALE(t), std::exp((t25 * a(4) + std::log(t25) * a(3)) + (a(1) + a(2) / t25)));
              } else {
                set(15, KADTERMSCALE(t), 1);
              }
            });
            // The powers of the terms' own components are the equations'.
            eachTerm([&](int t) {
              // Only these powers become calculated, matching the ones EQ_Eqn4 or EQ_Eqn5 write
              // equations for.
              for (EQ_StringSetIter c(ClassBlock().ADSPARAM(t).ACTIVECOMPS.v()); c.More(); c.Next())
                set(16, ADSCOMPDRVFORCETERM(t, *c).SPEC(), EQ_SpecType::Calculated);
            });
            // Taking one term with KADTERMSCALE 7.39, one component of exponent 1 and 1e5 N/sqm
            // per bar, Sigma is 7.39e5. An ADS_POWER of 2 then gives ADSSCALE ≈ 5.46e11.
            if (InNewtonsPerSquareMetre(ClassBlock()) && ClassBlock().NADSTERM.v() > 0)
              set.finite(17, ADSSCALE, std::pow(Sigma74806568(), ClassBlock().ADS_POWER.v()));
            else
              set(18, ADSSCALE, 1.0);
          });
}

void EQ_GLHHWCLSDIST::Equations(qv::EquationWalk& eq) {
  // Re-reads ICLS and ISUBCLS through eq.read at each call, so the equations follow the walk's
  // values of those numbers.
  const auto block = [&]() -> EQ_GLHHWCLSPARAM& {
    return ClassBlock([&](const EQ_INTEGERPARAMETER& n) { return eq.read(n); });
  };
  // Adding C_TO_K turns T into kelvin for the correlation.
  const auto kelvin = [&] { return *T + C_TO_K.LinkedParameter(); };
  const SUValue& terms = eq.read(ADSTERMSET);
  // The components of term t.
  const auto componentsOf = [&](int t) { return eq.read(block().ADSPARAM(t).ACTIVECOMPS); };

  eq.forEach(terms, [&](EQ_IntegerSetIter& t) {
    const auto a = [&](int k) -> EQ_REALVARIABLE& { return block().KADSCOEF(*t, k); };
    eq.equation(1, "LnKadsTerm",
                LNKADS(*t) - ((a(1) + a(2) / kelvin()) + (a(3) * LN(kelvin()) + a(4) * kelvin())));
    eq.equation(1, "KadsTerm", KADS(*t) - EXP(LNKADS(*t)));
  });
  // The class's own concentration type, as a one-element set.
  const int type = eq.read(ICLSCONCTYPE);
  // A range from type to type holds that one index only, so each active component gets exactly one
  // EQ_Eqn3.
  const EQ_IntSetValue own(type, type);
  eq.forEach(eq.read(ACTIVECOMPS), [&](const char* c) {
    eq.forEach(own.Set(), [&](EQ_IntegerSetIter& j) {
      // Inverts the block's conversion to N/sqm. With CONCUNITCONV1 = 1e5 and CONCUNITCONV2 = 0,
      // 2e5 N/sqm gives CONCUSER = 2.
      eq.equation(2, "EQ_Eqn3",
                  CONCUSER(c) - ((*DRVFORCE)(*j).CONC(c) - block().CONCUNITCONV2) / block().CONCUNITCONV1);
    });
  });
  // The configuration chosen by ICFG decides, through POWMETHOD, how each power is written.
  EQ_VEXRXNCFGMODEL& configuration = (*IRXNCFGMODEL)(eq.read(*ICFG));
  eq.forEach(terms, [&](EQ_IntegerSetIter& t) {
    eq.forEach(componentsOf(*t), [&](const char* c) {
      EQ_REALVARIABLE& exponent = block().ADSPARAM(*t).EXPONENT(c);
      if (eq.is(configuration.POWMETHOD, "Standard")) {
        // Dividing makes the residual relative to the power's size. The 1e-35 floor keeps a zero
        // or negative concentration out of the power.
        eq.equation(3, "EQ_Eqn4", 1 - ADSCOMPDRVFORCETERM(*t, c) / POW(MAX(CONCUSER(c), 1e-35), exponent));
      } else {
        // With any other POWMETHOD, the concentration, exponent, the configuration's EPSPOW and
        // the power are passed to the procedure in this order.
        qv::ProcedureCall<EQProc_PPOW>(eq, 3, "EQ_Eqn5", 87034184, 0, [&](EQProc_PPOW& p) {
          p.Argument(CONCUSER(c));
          p.Argument(block().ADSPARAM(*t).EXPONENT(c));
          p.Argument(configuration.EPSPOW);
          p.Argument(ADSCOMPDRVFORCETERM(*t, c));
        });
      }
    });
  });
  // Without a term the expression is 1.
  if (eq.read(block().NADSTERM) > 0) {
    eq.equation(4, "AdsExpressTerm",
                ADSEXPRESS - (1.0 / ADSSCALE) * POW(SIGMA(terms,
                                                          [&](EQ_IntegerSetIter& t) -> qv::Ex {
                                                            return KADS(*t) * PRODUCT(componentsOf(*t),
                                                                                      [&](const char* c) -> qv::Ex {
                                                                                        return ADSCOMPDRVFORCETERM(*t, c);
                                                                                      });
                                                          }),
                                                    block().ADS_POWER));
  } else {
    // This holds ADSEXPRESS at 1, so the subclass's reaction rates are divided by one.
    eq.equation(4, "EQ_Eqn6", -1.0 + ADSEXPRESS);
  }
}

EQ_SetValue& EQ_GLHHWCLSDIST::UnionFn74745848() {
  static EQ_SetValue result(8);
  // Unites each term's components in term order. A component found in several terms enters the set
  // once.
  return qv::UnionOfTerms(result, [&](auto add) {
    for (EQ_IntegerSetIter t(ADSTERMSET.v()); t.More(); t.Next()) add(ClassBlock().ADSPARAM(*t).ACTIVECOMPS.v());
  });
}

double EQ_GLHHWCLSDIST::Prod74806360(EQ_IntegerSetIter& term, int skip) {
  return qv::ProductOver(ClassBlock().ADSPARAM(*term).ACTIVECOMPS.v(), skip, [&](const char* c) {
    // Exponents 1 and 0.5 give 1e5 times about 316, about 3.16e7.
    return std::pow(BAR_TO_N_M2.LinkedParameter().v(), ClassBlock().ADSPARAM(*term).EXPONENT(c).v());
  });
}

double EQ_GLHHWCLSDIST::Sigma74806568() {
  // Passing -1 keeps every factor of each term's product.
  return qv::SumOver(ADSTERMSET.v(),
                     [&](EQ_IntegerSetIter& t) { return KADTERMSCALE(*t).v() * Prod74806360(t, -1); });
}

double EQ_GLHHWCLSDIST::Prod87036416(EQ_IntegerSetIter& term, int skip) {
  return qv::ProductOver(ClassBlock().ADSPARAM(*term).ACTIVECOMPS.v(), skip,
                         [&](const char* c) { return ADSCOMPDRVFORCETERM(*term, c).v(); });
}

double EQ_GLHHWCLSDIST::Sigma87036008() {
  // The AdsExpressTerm sum before the 1/ADSSCALE factor and the power, on current values.
  return qv::SumOver(ADSTERMSET.v(), [&](EQ_IntegerSetIter& t) { return KADS(*t).v() * Prod87036416(t, -1); });
}

QV_REFERENCE_INSTANCES(EQ_GLHHWCLSDIST)
template class EQ_ARRAY_I<EQ_GLHHWCLSDIST, EQ_GLHHWCLSDIST>;
