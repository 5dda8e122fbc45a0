#include "reactions/lhhwrxnrate.h"

#include <cmath>

#include "frame/evaluation.h"
#include "frame/shared_functions.h"

QV_CONTAINER_DEFINITIONS(EQ_LHHWRXNRATE, "Model LHHWRXNRATE", QV_LHHWRXNRATE_MEMBERS)

namespace {

using qv::TextIs;

// 1 when the reaction's reverse parameters come from its equilibrium
// constant, else 0: the size of EQUILCALC.
int EquilibriumModels(EQ_VEXRXNPARAMUNION& reaction) {
  return TextIs(reaction.REVERSIBLE.v(), "Yes") && TextIs(reaction.REVPARAMCALC.v(), "Automatic") ? 1 : 0;
}

// Partial pressures in N/sqm: the one case with scales other than 1.
bool InPascal(EQ_VEXRXNPARAMUNION& reaction) {
  return TextIs(reaction.CBASIS.v(), "Partial pressure") && TextIs(reaction.PRESUNIT.v(), "N/sqm");
}

// A temperature-dependent constant's exponent, a + b/t + c ln t + d t, t in
// kelvin, summed from the left.
double Correlation(double a, double b, double c, double d, double t) { return a + b / t + c * std::log(t) + d * t; }

}  // namespace

EQ_VEXRXNPARAMUNION& EQ_LHHWRXNRATE::Reaction() { return (*IRXNCFG).RXNPARAM((*IRXN).v()); }
EQ_LHHWRXNPARAM& EQ_LHHWRXNRATE::Block() { return Reaction().LHHW(1); }
EQ_ADSPARAM& EQ_LHHWRXNRATE::Term(int i) { return Block().ADSPARAM(i); }

void EQ_LHHWRXNRATE::Statements(const qv::Assignments& set) {
  set(1, BAR_TO_N_M2.LinkedParameter(), 100000.0);
  set(2, C_TO_K.LinkedParameter(), 273.15);
  set(3, HR_TO_S.LinkedParameter(), 3600.0);
  set(4, R.LinkedParameter(), 8.31433);
  // Read afresh at each pass: the reaction's options may change between.
  const auto equilibriumModels = [&] { return qv::IntRange(1, EquilibriumModels(Reaction())); };
  set.run([&](int pass) { set.indexSet(5, EQ_EQUILCALC_SET1, equilibriumModels(), pass); },
          [&] {
            EQ_VEXRXNPARAMUNION& rp = Reaction();
            EQ_LHHWRXNPARAM& lp = Block();
            const auto terms = [&] { return ADSTERMSET.v(); };
            const auto eachTerm = [&](auto assign) {
              for (EQ_IntegerSetIter i(terms()); i.More(); i.Next()) assign(*i);
            };
            const auto eachOf = [&](const SUValue& components, auto assign) {
              for (EQ_StringSetIter c(components); c.More(); c.Next()) assign(*c);
            };
            set(6, DFC, 1.0);
            set(7, DFCREV, 0.0);
            set(8, ADSTERMSET, qv::IntRange(1, lp.NADSTERM.v()));
            {
              SUValue active = rp.ACTIVECOMPS.v();
              active += rp.ACTIVECOMPSREV.v();
              active += UnionFn77262104().Set();
              set(9, ACTIVECOMPS, EQ_SetValue(active));
            }
            set(10, DRVSCALE.SPEC(), EQ_SpecType::Fixed);
            set(11, DRVSCALE, 1.0);
            set(12, ADSSCALE.SPEC(), EQ_SpecType::Fixed);
            set(13, ADSSCALE, 1.0);
            eachTerm([&](int i) { set(14, KADTERMSCALE(i).SPEC(), EQ_SpecType::Fixed); });
            eachTerm([&](int i) { set(15, KADTERMSCALE(i), 1.0); });
            eachOf(rp.ACTIVECOMPS.v(), [&](const char* c) { set(16, COMPDRVFORCETERM(c).LOWER(), 0); });
            eachOf(rp.ACTIVECOMPSREV.v(), [&](const char* c) { set(17, COMPDRVFORCETERMREV(c).LOWER(), 0); });
            eachOf(ACTIVECOMPS.v(), [&](const char* c) { set(18, CONCUSER(c).LOWER(), 0); });
            // Every component of the set is given in every term; the term's
            // own are computed (statement 27).
            const SUValue components = (*IRXNCFG).ComponentList().v();
            const auto eachTermAndComponent = [&](auto assign) {
              eachTerm([&](int i) { eachOf(components, [&](const char* c) { assign(ADSCOMPDRVFORCETERM(i, c)); }); });
            };
            eachTermAndComponent([&](EQ_REALVARIABLE& x) { set(19, x.SPEC(), EQ_SpecType::Fixed); });
            eachTermAndComponent([&](EQ_REALVARIABLE& x) { set(20, x, 1.0); });
            eachTermAndComponent([&](EQ_REALVARIABLE& x) { set(21, x.LOWER(), 0); });
            for (int k : equilibriumModels()) set(22, EQUILCALC(k).IRXNCFG, IRXNCFG.v());

            // Start values from here on: one that is not finite is left out.
            const double toK = C_TO_K.LinkedParameter().v();
            const double tk = toK + (*T).v();
            EQ_MF2CONC& concentrations = (*DRVFORCE)((*IRXNCONCTYPE).v());
            eachOf(ACTIVECOMPS.v(), [&](const char* c) {
              set.finite(23, CONCUSER(c),
                         (concentrations.CONC(c).v() - rp.CONCUNITCONV2.v()) / rp.CONCUNITCONV1.v());
            });
            const auto kads = [&](int i, double t) {
              return Correlation(lp.KADSCOEF(i, 1).v(), lp.KADSCOEF(i, 2).v(), lp.KADSCOEF(i, 3).v(),
                                 lp.KADSCOEF(i, 4).v(), t);
            };
            eachTerm([&](int i) {
              if (InPascal(rp)) set.finite(24, KADTERMSCALE(i), std::exp(kads(i, toK + 25)));
              set.finite(25, LNKADS(i), kads(i, tk));
              set.finite(26, KADS(i), std::exp(LNKADS(i).v()));
            });
            eachTerm([&](int i) {
              EQ_ADSPARAM& term = Term(i);
              eachOf(term.ACTIVECOMPS.v(), [&](const char* c) {
                set(27, ADSCOMPDRVFORCETERM(i, c).SPEC(), EQ_SpecType::Calculated);
                set.finite(28, ADSCOMPDRVFORCETERM(i, c), std::pow(CONCUSER(c).v() + 1e-35, term.EXPONENT(c).v()));
              });
            });
            // A negative count of terms counts as none.
            const int termCount = lp.NADSTERM.v();
            if (InPascal(rp) && termCount >= 1)
              set.finite(29, ADSSCALE, std::pow(Sigma77332448(), lp.ADS_POWER.v()));
            else
              set(30, ADSSCALE, 1.0);
            if (termCount > 0)
              set.finite(31, ADSEXPRESS, (1 / ADSSCALE.v()) * std::pow(Sigma77343600(), lp.ADS_POWER.v()));

            EQ_POS_LARGE& k = (*K)((*IRXN).v());
            const double r = R.LinkedParameter().v();
            if (TextIs(rp.KMETHOD.v(), "Standard")) {
              set.finite(32, k,
                         rp.PRE_EXP.v() * std::pow(tk, rp.TEMP_EXP.v()) *
                             std::exp(-1000000 * rp.ACT_ENERGY.v() / (tk * r)));
            } else if (TextIs(rp.KMETHOD.v(), "Reference")) {
              const double tref = toK + rp.TREF.v();
              set.finite(33, k,
                         rp.PRE_EXP.v() * std::pow(tk / tref, rp.TEMP_EXP.v()) *
                             std::exp(-(1000000 * rp.ACT_ENERGY.v() / r) * (1 / tk - 1 / tref)));
            } else {
              set(34, k, 0);
            }
            eachOf(rp.ACTIVECOMPS.v(), [&](const char* c) {
              set.finite(35, COMPDRVFORCETERM(c), std::pow(CONCUSER(c).v() + 1e-35, rp.EXPONENT(c).v()));
            });
            if (InPascal(rp))
              set.finite(36, DRVSCALE, Prod77389832(-1));
            else
              set(37, DRVSCALE, 1.0);
            EQ_POS_LARGE& forward = (*DRVFORCETERM)((*IRXN).v());
            set.finite(38, forward, (1 / DRVSCALE.v()) * DFC.v() * Prod77394696(-1));
            EQ_POS_LARGE& krev = (*KREV)((*IRXN).v());
            EQ_POS_LARGE& reverse = (*DRVFORCETERMREV)((*IRXN).v());
            if (TextIs(rp.REVERSIBLE.v(), "Yes")) {
              if (TextIs(rp.REVPARAMCALC.v(), "User-Specified")) {
                set.finite(39, DFC, std::exp(Correlation(lp.AF.v(), lp.BF.v(), lp.CF.v(), lp.DF.v(), tk)));
                set.finite(40, DFCREV, std::exp(Correlation(lp.AR.v(), lp.BR.v(), lp.CR.v(), lp.DR.v(), tk)));
                set.finite(41, krev, k.v());
              } else {
                set(42, DFC, 1.0);
                set(43, DFCREV, 1.0);
                set.finite(44, krev, k.v() / ((*KEQ)((*IRXN).v()).v() + 0.00001));
              }
              eachOf(rp.ACTIVECOMPSREV.v(), [&](const char* c) {
                set.finite(45, COMPDRVFORCETERMREV(c), std::pow(CONCUSER(c).v() + 1e-35, rp.EXPONENTREV(c).v()));
              });
              set.finite(46, reverse, (1 / DRVSCALE.v()) * DFCREV.v() * Prod77430392(-1));
            }
            const double net = k.v() * forward.v() - krev.v() * reverse.v();
            const double scales = DRVSCALE.v() / ADSSCALE.v();
            const double units = rp.RATEUNITCONV.v() * HR_TO_S.LinkedParameter().v();
            EQ_REACTION& rate = (*RATE)((*IRXN).v());
            if (TextIs(rp.RBASIS.v(), "Reac-Vol")) {
              set.finite(47, rate, net * units * scales * (1 / ADSEXPRESS.v()));
            } else if (TextIs(rp.RBASIS.v(), "Cat-Wt")) {
              const char* phase = rp.PHASE.v();
              EQ_VEXRXNCFGMODEL& cm = (*IRXNCFGMODEL)((*ICFG).v());
              set.finite(48, rate,
                         net * (*CATEFF)(phase).v() * (cm.CATDENSITY.v() * (1 - cm.BEDVOIDAGE.v())) * units * scales *
                             1 / ((*HOLDUP)(phase).v() * ADSEXPRESS.v() + 0.00001));
            }
          });
}

// ---------------------------------------------------------------- evaluation

EQ_SetValue& EQ_LHHWRXNRATE::UnionFn77262104() {
  static EQ_SetValue result(8);
  return qv::UnionOfTerms(result, [&](auto add) {
    for (EQ_IntegerSetIter i(ADSTERMSET.v()); i.More(); i.Next()) add(Term(*i).ACTIVECOMPS.v());
  });
}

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
  const int t = *i;
  return qv::ProductOver(Term(t).ACTIVECOMPS.v(), count,
                         [&](const char* c) { return ADSCOMPDRVFORCETERM(t, c).v(); });
}
double EQ_LHHWRXNRATE::Prod87156104(EQ_IntegerSetIter& i, int count) { return TermProduct(i, count); }
double EQ_LHHWRXNRATE::Prod77343424(EQ_IntegerSetIter& i, int count) { return TermProduct(i, count); }

double EQ_LHHWRXNRATE::AdsorptionSum() {
  return qv::SumOver(ADSTERMSET.v(), [&](EQ_IntegerSetIter& i) { return KADS(*i).v() * TermProduct(i, -1); });
}
double EQ_LHHWRXNRATE::Sigma87155696() { return AdsorptionSum(); }
double EQ_LHHWRXNRATE::Sigma77343600() { return AdsorptionSum(); }

double EQ_LHHWRXNRATE::Prod77389832(int count) {
  EQ_VEXRXNPARAMUNION& rp = Reaction();
  const double bar = BAR_TO_N_M2.LinkedParameter().v();
  return qv::ProductOver(rp.ACTIVECOMPS.v(), count, [&](const char* c) { return std::pow(bar, rp.EXPONENT(c).v()); });
}

double EQ_LHHWRXNRATE::Prod87168136(int count) {
  return qv::ProductOver(Reaction().ACTIVECOMPS.v(), count, [&](const char* c) { return COMPDRVFORCETERM(c).v(); });
}
double EQ_LHHWRXNRATE::Prod77394696(int count) { return Prod87168136(count); }

double EQ_LHHWRXNRATE::Prod87175368(int count) {
  return qv::ProductOver(Reaction().ACTIVECOMPSREV.v(), count,
                         [&](const char* c) { return COMPDRVFORCETERMREV(c).v(); });
}
double EQ_LHHWRXNRATE::Prod77430392(int count) { return Prod87175368(count); }

void EQ_LHHWRXNRATE::Equations(qv::EquationWalk&) {}

QV_MODEL_ARRAY_INSTANCES(EQ_LHHWRXNRATE)
