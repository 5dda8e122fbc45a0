/*
 * Sets start values for one reaction's LHHW rate law and emits its equations. Statements lays out
 * the equilibrium-model index set, fixes the scales and the term-by-component powers, and computes
 * the adsorption constants from each term's four coefficients. It then works forward through the
 * adsorption expression and the driving forces to a start value for RATE. Equations emits the same
 * chain as residuals, partly through shared rate-law helpers. The evaluation functions below
 * compute the products and sums on current values, and Reaction, Block and Term look the parameter
 * objects up again at every call.
 */
#include "reactions/lhhwrxnrate.h"

#include <cmath>
#include <string>

#include "frame/evaluation.h"
#include "frame/shared_functions.h"

// QV_TABLE and QV_KEYS must be defined before both includes, and they are undefined right after so
// that later code does not see them.
#define QV_TABLE EQ_LHHWRXNRATE
#define QV_KEYS qv::RateLawKey
#include "frame/statement_rows.h"
#include "reactions/lhhwrxnrate.def"
#undef QV_TABLE
#undef QV_KEYS

QV_CONTAINER_DEFINITIONS(EQ_LHHWRXNRATE, "Model LHHWRXNRATE", QV_LHHWRXNRATE_MEMBERS)

EQ_VEXRXNPARAMUNION& EQ_LHHWRXNRATE::Reaction() { return qv::ReactionOf(*this); }
// Block is always entry 1 of the reaction's LHHW parameters. Term(i) takes the term number i,
// which runs 1 to NADSTERM as ADSTERMSET is built in statement 8.
EQ_LHHWRXNPARAM& EQ_LHHWRXNRATE::Block() { return Reaction().LHHW(1); }
EQ_ADSPARAM& EQ_LHHWRXNRATE::Term(int i) { return Block().ADSPARAM(i); }

void EQ_LHHWRXNRATE::Statements(const qv::Assignments& set) {
  qv::AssignRateLawGlobals(set, *this);
  // Read afresh at each pass: the reaction's options may change between.
  const auto equilibriumModels = [&] { return qv::IntRange(1, qv::HoldsEquilibriumConstant(Reaction()) ? 1 : 0); };
  set.run([&](int pass) { set.indexSet(5, EQ_EQUILCALC_SET1, equilibriumModels(), pass); },
          [&] {
            EQ_VEXRXNPARAMUNION& rp = Reaction();
            EQ_LHHWRXNPARAM& lp = Block();
            // eachTerm reads ADSTERMSET at each call, so loops that run after statement 8 see its
            // new members, e.g. NADSTERM = 3 gives terms 1, 2 and 3.
            const auto eachTerm = [&](auto assign) {
              for (EQ_IntegerSetIter i(ADSTERMSET.v()); i.More(); i.Next()) assign(*i);
            };
            const auto eachOf = [&](const SUValue& components, auto assign) {
              for (EQ_StringSetIter c(components); c.More(); c.Next()) assign(*c);
            };
            // pascal switches on the scale start values of statements 24, 29 and 36; without it
            // the scales stay at 1.
            const bool pascal = qv::PartialPressureInNsqm(rp, [](const EQ_STRINGPARAMETER& p) { return p.v(); });
            set(6, DFC, 1.0);
            set(7, DFCREV, 0.0);
            set(8, ADSTERMSET, qv::IntRange(1, lp.NADSTERM.v()));
            {
              // ACTIVECOMPS starts from the forward components and adds the reverse ones and each
              // adsorption term's, so statement 18 bounds CONCUSER for every component that a
              // power reads.
              SUValue active = rp.ACTIVECOMPS.v();
              active += rp.ACTIVECOMPSREV.v();
              // The union lives in a static set shared by every object, and += copies it at once,
              // before any other call can rebuild it.
              active += UnionFn77262104().Set();
              set(9, ACTIVECOMPS, EQ_SetValue(active));
            }
            qv::AssignFixedScale(set, 10, *this);
            set(12, ADSSCALE.SPEC(), EQ_SpecType::Fixed);
            set(13, ADSSCALE, 1.0);
            // KADTERMSCALE is fixed at 1 first; only statement 24 replaces that value, and only
            // for N/sqm pressures.
            eachTerm([&](int i) { set(14, KADTERMSCALE(i).SPEC(), EQ_SpecType::Fixed); });
            eachTerm([&](int i) { set(15, KADTERMSCALE(i), 1.0); });
            qv::AssignFactorBounds(set, 16, *this);
            eachOf(ACTIVECOMPS.v(), [&](const char* c) { set(18, CONCUSER(c).LOWER(), 0); });
            // Every component of the set is given in every term; the term's
            // own are computed (statement 27).
            const SUValue components = (*IRXNCFG).ComponentList().v();
            // This walks the full component list of the configuration, not the term's own
            // components, so the pairs outside a term stay fixed at 1 with lower bound 0.
            const auto eachTermAndComponent = [&](auto assign) {
              eachTerm([&](int i) { eachOf(components, [&](const char* c) { assign(ADSCOMPDRVFORCETERM(i, c)); }); });
            };
            eachTermAndComponent([&](EQ_REALVARIABLE& x) { set(19, x.SPEC(), EQ_SpecType::Fixed); });
            eachTermAndComponent([&](EQ_REALVARIABLE& x) { set(20, x, 1.0); });
            eachTermAndComponent([&](EQ_REALVARIABLE& x) { set(21, x.LOWER(), 0); });
            // This runs once, for k = 1, when the reaction holds an equilibrium constant, and not
            // at all otherwise.
            for (int k : equilibriumModels()) set(22, EQUILCALC(k).IRXNCFG, IRXNCFG.v());

            // Start values from here on: one that is not finite is left out.
            qv::AssignConcentrations(set, 23, *this);
            // tk adds the C_TO_K offset to T to give the absolute temperature that lnKads expects.
            const double toK = C_TO_K.LinkedParameter().v();
            const double tk = toK + (*T).v();
            // ln K of term i at the absolute temperature t.
            const auto lnKads = [&](int i, double t) {
              // For example, with A = 2, B = -1000, C = 0, D = 0 at t = 500, the result is 2 - 2 =
              // 0, so KADS = 1.
              return lp.KADSCOEF(i, 1).v() + lp.KADSCOEF(i, 2).v() / t + lp.KADSCOEF(i, 3).v() * std::log(t) +
                     lp.KADSCOEF(i, 4).v() * t;
            };
            eachTerm([&](int i) {
              // The scale is taken at toK + 25, a fixed temperature, and not at tk, so it does not
              // follow T.
              if (pascal) set.finite(24, KADTERMSCALE(i), std::exp(lnKads(i, toK + 25)));
              set.finite(25, LNKADS(i), lnKads(i, tk));
              // This reads LNKADS as statement 25 left it. When that value was not finite and was
              // skipped, KADS starts from LNKADS's earlier value.
              set.finite(26, KADS(i), std::exp(LNKADS(i).v()));
            });
            eachTerm([&](int i) {
              EQ_ADSPARAM& term = Term(i);
              eachOf(term.ACTIVECOMPS.v(), [&](const char* c) {
                set(27, ADSCOMPDRVFORCETERM(i, c).SPEC(), EQ_SpecType::Calculated);
                // Only the term's own active components become calculated, with start values from
                // PowerStart and the term's exponent for the component.
                set.finite(28, ADSCOMPDRVFORCETERM(i, c), qv::PowerStart(*this, c, term.EXPONENT(c)));
              });
            });
            // A negative count of terms counts as none.
            const int termCount = lp.NADSTERM.v();
            // With N/sqm, ADSSCALE is the N/sqm adsorption sum raised to ADS_POWER. For one term
            // with KADTERMSCALE 2, one component with exponent 1, BAR_TO_N_M2 1e5 and power 1, it
            // is 2e5.
            if (pascal && termCount >= 1)
              set.finite(29, ADSSCALE, std::pow(Sigma77332448(), lp.ADS_POWER.v()));
            else
              set(30, ADSSCALE, 1.0);
            // With no terms the start value of ADSEXPRESS is left as it is; the equations then fix
            // it at 1.
            if (termCount > 0)
              set.finite(31, ADSEXPRESS, (1 / ADSSCALE.v()) * std::pow(Sigma77343600(), lp.ADS_POWER.v()));
            qv::AssignRateConstant(set, 32, *this);
            qv::AssignPowers(
                set, 35, *this, rp.ACTIVECOMPS.v(),
                [&](const char* c) -> EQ_REALVARIABLE& { return COMPDRVFORCETERM(c); },
                [&](const char* c) -> EQ_REALVARIABLE& { return rp.EXPONENT(c); });
            // DRVSCALE is BAR_TO_N_M2 raised to each forward exponent and multiplied together;
            // e.g. exponents 1 and 2 give 1e5 times 1e10.
            if (pascal)
              set.finite(36, DRVSCALE, Prod77389832(-1));
            else
              set(37, DRVSCALE, 1.0);
            // K, KREV, the driving forces and RATE are indexed by the reaction name IRXN, which is
            // copied here so that its c_str stays valid while the references are used.
            const std::string name = (*IRXN).v();
            const auto at = [&](qv::ReactionTerms& terms) -> EQ_POS_LARGE& { return terms(name.c_str()); };
            EQ_POS_LARGE& k = at(*K);
            EQ_POS_LARGE& krev = at(*KREV);
            EQ_POS_LARGE& forward = at(*DRVFORCETERM);
            EQ_POS_LARGE& reverse = at(*DRVFORCETERMREV);
            // DFC is 1 from statement 6, so the forward force is the powered product over
            // DRVSCALE. One component with exponent 1 at 2e5 and DRVSCALE 1e5 gives 2.
            set.finite(38, forward, (1 / DRVSCALE.v()) * DFC.v() * Prod77394696(-1));
            // Reverse constants and the reverse force get start values only when REVERSIBLE is
            // exactly "Yes".
            if (qv::TextIs(rp.REVERSIBLE.v(), "Yes")) {
              qv::AssignReverseConstants(set, 39, *this, lp);
              qv::AssignPowers(
                  set, 45, *this, rp.ACTIVECOMPSREV.v(),
                  [&](const char* c) -> EQ_REALVARIABLE& { return COMPDRVFORCETERMREV(c); },
                  [&](const char* c) -> EQ_REALVARIABLE& { return rp.EXPONENTREV(c); });
              set.finite(46, reverse, (1 / DRVSCALE.v()) * DFCREV.v() * Prod77430392(-1));
            }
            // For a reaction that is not reversible, krev and reverse are not assigned above, so
            // net takes their current values.
            const double net = k.v() * forward.v() - krev.v() * reverse.v();
            const double units = rp.RATEUNITCONV.v() * HR_TO_S.LinkedParameter().v();
            // scales undoes the scaling: forward carries 1/DRVSCALE and ADSEXPRESS carries
            // 1/ADSSCALE, so the quotient below equals the unscaled net over the unscaled
            // adsorption expression.
            const double scales = DRVSCALE.v() / ADSSCALE.v();
            EQ_REACTION& rate = (*RATE)(name.c_str());
            // Any RBASIS text other than these two leaves the start value of RATE unassigned.
            if (qv::TextIs(rp.RBASIS.v(), "Reac-Vol")) {
              set.finite(47, rate, net * units * scales * (1 / ADSEXPRESS.v()));
            } else if (qv::TextIs(rp.RBASIS.v(), "Cat-Wt")) {
              const std::string phase = rp.PHASE.v();
              EQ_VEXRXNCFGMODEL& cm = qv::ConfigurationOf(*this);
              // The 0.00001 in the denominator keeps it away from zero when the holdup or
              // ADSEXPRESS is 0.
              set.finite(48, rate,
                         net * (*CATEFF)(phase.c_str()).v() * (cm.CATDENSITY.v() * (1 - cm.BEDVOIDAGE.v())) * units *
                             scales * 1 / ((*HOLDUP)(phase.c_str()).v() * ADSEXPRESS.v() + 0.00001));
            }
          });
}

// Emits residuals in the order concentrations, adsorption constants, term powers, adsorption
// expression, then the rate-law chain. The reaction's block is looked up through eq at each use.
void EQ_LHHWRXNRATE::Equations(qv::EquationWalk& eq) {
  using Table = EQ_LHHWRXNRATE;
  using Key = qv::RateLawKey;
  qv::StatementEmitter e(eq, ComponentList());
  const auto block = [&]() -> EQ_LHHWRXNPARAM& { return qv::ReactionIn(eq, *this).LHHW(1); };
  const auto term = [&](int i) -> EQ_ADSPARAM& { return block().ADSPARAM(i); };
  // The term set is read once, so every loop below walks the same terms.
  const SUValue terms = eq.read(ADSTERMSET);

  qv::ConcentrationEquations<Table>(e, *this);
  // The adsorption constants, ln KADS(i) = A + B/T + C ln T + D T.
  eq.forEach(terms, [&](EQ_IntegerSetIter& i) {
    // The temperature goes through qv::Kelvin, matching the absolute temperature that statement 25
    // uses.
    e.equation<qv::RateLawRow<Table, Key::LnKadsTerm>>([&] {
      const auto a = [&](int j) -> qv::Ex { return block().KADSCOEF(*i, j); };
      const auto t = [&] { return qv::Kelvin(*this); };
      return LNKADS(*i) - ((a(1) + a(2) / t()) + (a(3) * LN(t()) + a(4) * t()));
    });
    e.equation<qv::RateLawRow<Table, Key::KadsTerm>>([&] { return KADS(*i) - EXP(LNKADS(*i)); });
  });
  // A power equation is emitted only for each term's own active components, the same pairs that
  // statement 27 makes calculated.
  eq.forEach(terms, [&](EQ_IntegerSetIter& i) {
    const SUValue components = eq.read(term(*i).ACTIVECOMPS);
    for (EQ_StringSetIter c(components); c.More(); c.Next())
      qv::PowerEquation<Table, Key::AdsorptionPower_Quotient, Key::AdsorptionPower_Call, false>(
          e, *this, *c, ADSCOMPDRVFORCETERM(*i, *c), term(*i).EXPONENT(*c));
  });
  // A negative count of terms counts as none: the expression is then 1.
  if (eq.read(block().NADSTERM) <= 0) {
    e.equation<qv::RateLawRow<Table, Key::NoAdsorptionTerms>>([&] { return -1.0 + ADSEXPRESS; });
  } else {
    // This is the residual form of statement 31, where ADSEXPRESS equals the sum over terms of
    // KADS times the product of the powered components, raised to ADS_POWER and divided by
    // ADSSCALE.
    e.equation<qv::RateLawRow<Table, Key::AdsExpressTerm>>([&] {
      const auto termValue = [&](EQ_IntegerSetIter& i) -> qv::Ex {
        const SUValue components = eq.read(term(*i).ACTIVECOMPS);
        return KADS(*i) * PRODUCT(components, [&](const char* c) -> qv::Ex { return ADSCOMPDRVFORCETERM(*i, c); });
      };
      return ADSEXPRESS - 1.0 / ADSSCALE * POW(SIGMA(terms, termValue), block().ADS_POWER);
    });
  }
  qv::RateConstantEquations<Table>(e, *this);
  qv::ForwardPowerEquations<Table>(e, *this);
  qv::ForwardTermEquation<Table>(e, *this);
  qv::ReverseEquations<Table>(e, *this, block);
  // The adsorption pair is a local passed by address, so it lives only for the call below.
  const qv::Adsorption adsorption{ADSEXPRESS, ADSSCALE};
  qv::ReactionRateEquation<Table>(e, *this, &adsorption);
}

// ---------------------------------------------------------------- evaluation

EQ_SetValue& EQ_LHHWRXNRATE::UnionFn77262104() {
  // Each call rebuilds this shared static set from the terms' current components, so a caller must
  // copy the result before making another call.
  static EQ_SetValue result(8);
  return qv::UnionOfTerms(result, [&](auto add) {
    for (EQ_IntegerSetIter i(ADSTERMSET.v()); i.More(); i.Next()) add(Term(*i).ACTIVECOMPS.v());
  });
}

// This is used only for the N/sqm scale: each factor is BAR_TO_N_M2 raised to the term's exponent
// for one component.
double EQ_LHHWRXNRATE::Prod77332240(EQ_IntegerSetIter& i, int count) {
  EQ_ADSPARAM& term = Term(*i);
  const double bar = BAR_TO_N_M2.LinkedParameter().v();
  return qv::ProductOver(term.ACTIVECOMPS.v(), count,
                         [&](const char* c) { return std::pow(bar, term.EXPONENT(c).v()); });
}

double EQ_LHHWRXNRATE::Sigma77332448() {
  return qv::SumOver(ADSTERMSET.v(),
                     [&](EQ_IntegerSetIter& i) { return KADTERMSCALE(*i).v() * Prod77332240(i, -1); });
}

double EQ_LHHWRXNRATE::TermProduct(EQ_IntegerSetIter& i, int count) {
  // The term number is read from the iterator once and captured, so the lambda does not depend on
  // the iterator.
  const int t = *i;
  return qv::ProductOver(Term(t).ACTIVECOMPS.v(), count,
                         [&](const char* c) { return ADSCOMPDRVFORCETERM(t, c).v(); });
}
double EQ_LHHWRXNRATE::Prod87156104(EQ_IntegerSetIter& i, int count) { return TermProduct(i, count); }
double EQ_LHHWRXNRATE::Prod77343424(EQ_IntegerSetIter& i, int count) { return TermProduct(i, count); }

double EQ_LHHWRXNRATE::AdsorptionSum() {
  // With an empty term set the sum is 0, which statement 31 raises to ADS_POWER.
  return qv::SumOver(ADSTERMSET.v(), [&](EQ_IntegerSetIter& i) { return KADS(*i).v() * TermProduct(i, -1); });
}
double EQ_LHHWRXNRATE::Sigma87155696() { return AdsorptionSum(); }
double EQ_LHHWRXNRATE::Sigma77343600() { return AdsorptionSum(); }

double EQ_LHHWRXNRATE::Prod77389832(int count) {
  EQ_VEXRXNPARAMUNION& rp = Reaction();
  const double bar = BAR_TO_N_M2.LinkedParameter().v();
  return qv::ProductOver(rp.ACTIVECOMPS.v(), count, [&](const char* c) { return std::pow(bar, rp.EXPONENT(c).v()); });
}

// count -1, as passed from statements 38 and 46, leaves out no factor.
double EQ_LHHWRXNRATE::Prod87168136(int count) {
  return qv::ProductOver(Reaction().ACTIVECOMPS.v(), count, [&](const char* c) { return COMPDRVFORCETERM(c).v(); });
}
double EQ_LHHWRXNRATE::Prod77394696(int count) { return Prod87168136(count); }

double EQ_LHHWRXNRATE::Prod87175368(int count) {
  return qv::ProductOver(Reaction().ACTIVECOMPSREV.v(), count,
                         [&](const char* c) { return COMPDRVFORCETERMREV(c).v(); });
}
double EQ_LHHWRXNRATE::Prod77430392(int count) { return Prod87175368(count); }

QV_MODEL_ARRAY_INSTANCES(EQ_LHHWRXNRATE)
