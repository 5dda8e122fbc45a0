#include "reactions/glhhwrxnrate.h"

#include <cmath>
#include <string>

#include "frame/evaluation.h"
#include "frame/shared_functions.h"

#define QV_FLASH_TABLE EQ_GLHHWRXNRATE
#define QV_FLASH_KEYS qv::RateLawKey
#include "flash/flash_rows.h"
#include "reactions/glhhwrxnrate.def"
#undef QV_FLASH_TABLE
#undef QV_FLASH_KEYS

QV_CONTAINER_DEFINITIONS(EQ_GLHHWRXNRATE, "Model GLHHWRXNRATE", QV_GLHHWRXNRATE_MEMBERS)

void EQ_GLHHWRXNRATE::Statements(const qv::Assignments& set) {
  set(1, BAR_TO_N_M2.LinkedParameter(), 100000.0);
  set(2, C_TO_K.LinkedParameter(), 273.15);
  set(3, HR_TO_S.LinkedParameter(), 3600.0);
  set(4, R.LinkedParameter(), 8.31433);
  // The reaction's parameters and options, read afresh at every use.
  const auto reaction = [&]() -> EQ_VEXRXNPARAMUNION& { return qv::ReactionOf(*this); };
  const auto is = [&](const EQ_STRINGPARAMETER& option, const char* text) { return qv::TextIs(option.v(), text); };
  const auto reversible = [&] { return is(reaction().REVERSIBLE, "Yes"); };
  // The equilibrium constant is computed for reverse parameters given as
  // "Automatic" only.
  const auto equilibrium = [&] {
    return EQ_IntSetValue(1, reversible() && is(reaction().REVPARAMCALC, "Automatic") ? 1 : 0);
  };
  set.run([&](int pass) { set.indexSet(5, EQ_EQUILCALC_SET1, equilibrium(), pass); },
          [&] {
            const std::string name = (*IRXN).v();
            const auto at = [&](qv::ReactionTerms& terms) -> EQ_POS_LARGE& { return terms(name.c_str()); };
            const auto forward = [&] { return SUValue(reaction().ACTIVECOMPS.v()); };
            const auto reverse = [&] { return SUValue(reaction().ACTIVECOMPSREV.v()); };
            set(6, DFC, 1.0);
            set(7, DFCREV, 0.0);
            for (EQ_StringSetIter c(forward()); c.More(); c.Next()) set(8, COMPDRVFORCETERM(*c).LOWER(), 0);
            for (EQ_StringSetIter c(reverse()); c.More(); c.Next()) set(9, COMPDRVFORCETERMREV(*c).LOWER(), 0);
            SUValue both = forward();
            both += reverse();
            set(10, ACTIVECOMPS, EQ_SetValue(both));
            for (EQ_StringSetIter c(ACTIVECOMPS.v()); c.More(); c.Next()) set(11, CONCUSER(*c).LOWER(), 0);
            set(12, DRVSCALE.SPEC(), EQ_SpecType::Fixed);
            set(13, DRVSCALE, 1.0);
            for (EQ_IntegerSetIter i(equilibrium().Set()); i.More(); i.Next())
              set(14, EQUILCALC(*i).IRXNCFG, IRXNCFG.v());
            qv::AssignRateConstant(set, 15, *this);
            qv::AssignConcentrations(set, 18, *this);
            qv::AssignPowers(set, 19, *this, forward(), [&](const char* c) -> EQ_REALVARIABLE& {
              return COMPDRVFORCETERM(c);
            }, [&](const char* c) -> EQ_REALVARIABLE& { return reaction().EXPONENT(c); });
            // Without an "otherwise": DRVSCALE keeps statement 13's 1.
            if (qv::PartialPressureInNsqm(reaction(), [](const EQ_STRINGPARAMETER& p) { return p.v(); }))
              set.finite(20, DRVSCALE, Prod77532384(-1));
            // Before the reverse side, so with DFC as statement 6 left it.
            set.finite(21, at(*DRVFORCETERM), Prod77536104(-1) * (DFC.v() * (1 / DRVSCALE.v())));
            EQ_POS_LARGE& k = at(*K);
            EQ_POS_LARGE& krev = at(*KREV);
            const double tk = C_TO_K.LinkedParameter().v() + (*T).v();
            if (reversible()) {
              if (is(reaction().REVPARAMCALC, "User-Specified")) {
                EQ_GLHHWRXNPARAM& g = reaction().GLHHW(1);
                set.finite(22, DFC, std::exp((tk * g.DF.v() + std::log(tk) * g.CF.v()) + (g.BF.v() / tk + g.AF.v())));
                set.finite(23, DFCREV,
                           std::exp((tk * g.DR.v() + std::log(tk) * g.CR.v()) + (g.BR.v() / tk + g.AR.v())));
                set.finite(24, krev, k.v());
              } else {
                set(25, DFC, 1.0);
                set(26, DFCREV, 1.0);
                set.finite(27, krev, k.v() / ((*KEQ)(name.c_str()).v() + 1e-05));
              }
              qv::AssignPowers(set, 28, *this, reverse(), [&](const char* c) -> EQ_REALVARIABLE& {
                return COMPDRVFORCETERMREV(c);
              }, [&](const char* c) -> EQ_REALVARIABLE& { return reaction().EXPONENTREV(c); });
              set.finite(29, at(*DRVFORCETERMREV), Prod77571544(-1) * (DFCREV.v() * (1 / DRVSCALE.v())));
            } else {
              set(30, DFC, 1.0);
              set(31, at(*DRVFORCETERMREV), 0.0);
              set(32, krev, 0.0);
            }
            // The rate over the adsorption expression of the reaction's class
            // and subclass (1e-05 keeps a zero expression finite).
            const double net = k.v() * at(*DRVFORCETERM).v() - krev.v() * at(*DRVFORCETERMREV).v();
            EQ_GLHHWCLSDIST& adsorption = (*CLSDIST)((*ICLS).v()).GLHHW((*ISUBCLS).v());
            const double units = reaction().RATEUNITCONV.v() * HR_TO_S.LinkedParameter().v();
            const double scale = DRVSCALE.v() / adsorption.ADSSCALE.v();
            if (is(reaction().RBASIS, "Reac-Vol")) {
              set.finite(33, (*RATE)(name.c_str()), net * units * (scale * (1 / (adsorption.ADSEXPRESS.v() + 1e-05))));
            } else if (is(reaction().RBASIS, "Cat-Wt")) {
              const std::string phase = reaction().PHASE.v();
              EQ_VEXRXNCFGMODEL& configuration = qv::ConfigurationOf(*this);
              set.finite(34, (*RATE)(name.c_str()),
                         net * (*CATEFF)(phase.c_str()).v() *
                             (configuration.CATDENSITY.v() * (1 - configuration.BEDVOIDAGE.v())) * units *
                             (scale * (1 / ((*HOLDUP)(phase.c_str()).v() * adsorption.ADSEXPRESS.v() + 1e-05))));
            }
          });
}

void EQ_GLHHWRXNRATE::Equations(qv::EquationWalk& eq) {
  qv::FlashEmitter e(eq, ComponentList());
  using Table = EQ_GLHHWRXNRATE;
  qv::RateConstantEquations<Table>(e, *this);
  qv::ConcentrationEquations<Table>(e, *this);
  qv::ForwardPowerEquations<Table>(e, *this);
  qv::ForwardTermEquation<Table>(e, *this);
  qv::ReverseEquations<Table>(e, *this,
                              [&]() -> EQ_GLHHWRXNPARAM& { return qv::ReactionIn(eq, *this).GLHHW(1); });
  // The rate is divided by the class's adsorption expression.
  EQ_GLHHWCLSDIST& adsorption = (*CLSDIST)(eq.read(*ICLS)).GLHHW(eq.read(*ISUBCLS));
  const qv::Adsorption divisor{adsorption.ADSEXPRESS, adsorption.ADSSCALE};
  qv::ReactionRateEquation<Table>(e, *this, &divisor);
}

double EQ_GLHHWRXNRATE::Prod77532384(int skip) {
  EQ_VEXRXNPARAMUNION& reaction = qv::ReactionOf(*this);
  const double bar = BAR_TO_N_M2.LinkedParameter().v();
  return qv::ProductOver(reaction.ACTIVECOMPS.v(), skip,
                         [&](const char* c) { return std::pow(bar, reaction.EXPONENT(c).v()); });
}

double EQ_GLHHWRXNRATE::Prod87219944(int skip) {
  return qv::ProductOver(qv::ReactionOf(*this).ACTIVECOMPS.v(), skip,
                         [&](const char* c) { return COMPDRVFORCETERM(c).v(); });
}

double EQ_GLHHWRXNRATE::Prod77536104(int skip) { return Prod87219944(skip); }

double EQ_GLHHWRXNRATE::Prod87227096(int skip) {
  return qv::ProductOver(qv::ReactionOf(*this).ACTIVECOMPSREV.v(), skip,
                         [&](const char* c) { return COMPDRVFORCETERMREV(c).v(); });
}

double EQ_GLHHWRXNRATE::Prod77571544(int skip) { return Prod87227096(skip); }

QV_MODEL_ARRAY_INSTANCES(EQ_GLHHWRXNRATE)
