/*
 * Sets the starting values of one generalized-LHHW reaction's rate model and writes its equations
 * through shared rate-law helpers. Statements runs those helpers in a fixed order and chooses the
 * reverse constants. It then sets RATE from the forward-minus-reverse term, divided by the
 * subclass's adsorption expression. Equations hands the same expression and its scale to
 * RateLawEquations as the divisor. The Prod members forward to shared product helpers.
 */
#include "reactions/glhhwrxnrate.h"

#include <cmath>
#include <string>

#include "frame/evaluation.h"
#include "frame/shared_functions.h"

// These two names are in force only while the two includes below read them.
#define QV_TABLE EQ_GLHHWRXNRATE
#define QV_KEYS qv::RateLawKey
#include "frame/statement_rows.h"
#include "reactions/glhhwrxnrate.def"
#undef QV_TABLE
#undef QV_KEYS

QV_CONTAINER_DEFINITIONS(EQ_GLHHWRXNRATE, "Model GLHHWRXNRATE", QV_GLHHWRXNRATE_MEMBERS)

void EQ_GLHHWRXNRATE::Statements(const qv::Assignments& set) {
  qv::AssignRateLawGlobals(set, *this);
  // The reaction's parameters and options, read afresh at every use.
  const auto reaction = [&]() -> EQ_VEXRXNPARAMUNION& { return qv::ReactionOf(*this); };
  const auto is = [&](const EQ_STRINGPARAMETER& option, const char* text) { return qv::TextIs(option.v(), text); };
  const auto reversible = [&] { return is(reaction().REVERSIBLE, "Yes"); };
  // The equilibrium constant is computed for reverse parameters given as
  // "Automatic" only.
  const auto equilibrium = [&] {
    // EQUILCALC_SET1 runs from 1 to 1 or from 1 to 0. So EQUILCALC(1) is used only for reversible
    // reactions with automatic reverse parameters.
    return EQ_IntSetValue(1, reversible() && is(reaction().REVPARAMCALC, "Automatic") ? 1 : 0);
  };
  set.run([&](int pass) { set.indexSet(5, EQ_EQUILCALC_SET1, equilibrium(), pass); },
          [&] {
            set(6, DFC, 1.0);
            set(7, DFCREV, 0.0);
            qv::AssignFactorBounds(set, 8, *this);
            qv::AssignActiveComponents(set, 10, *this);
            qv::AssignFixedScale(set, 12, *this);
            qv::NameEquilibriumModels(set, 14, *this);
            qv::AssignRateConstant(set, 15, *this);
            qv::AssignConcentrations(set, 18, *this);
            qv::AssignPowers(
                set, 19, *this, reaction().ACTIVECOMPS.v(),
                [&](const char* c) -> EQ_REALVARIABLE& { return COMPDRVFORCETERM(c); },
                [&](const char* c) -> EQ_REALVARIABLE& { return reaction().EXPONENT(c); });
            // Without an "otherwise": DRVSCALE keeps statement 13's 1.
            if (qv::PartialPressureInNsqm(reaction(), [](const EQ_STRINGPARAMETER& p) { return p.v(); }))
              set.finite(20, DRVSCALE, Prod77532384(-1));
            // Before the reverse side, so with DFC as statement 6 left it.
            qv::AssignForwardTerm(set, 21, *this);
            if (reversible()) {
              if (is(reaction().REVPARAMCALC, "User-Specified")) {
                // The generalized-LHHW block's correlations, summed in their
                // own order.
                const EQ_GLHHWRXNPARAM& g = reaction().GLHHW(1);
                const double tk = C_TO_K.LinkedParameter().v() + (*T).v();
                // With tk in kelvin, each constant is exp(A + B/T + C ln T + D T) from the block's
                // forward or reverse coefficients. For example, AF = 1 with the rest 0 gives DFC =
                // e ≈ 2.718.
                set.finite(22, DFC, std::exp((tk * g.DF.v() + std::log(tk) * g.CF.v()) + (g.BF.v() / tk + g.AF.v())));
                set.finite(23, DFCREV,
                           std::exp((tk * g.DR.v() + std::log(tk) * g.CR.v()) + (g.BR.v() / tk + g.AR.v())));
                // KREV takes K's current value, so the two directions differ through DFC and
                // DFCREV alone.
                set.finite(24, qv::AtReaction(*this, KREV), qv::AtReaction(*this, K).v());
              } else {
                qv::AssignAutomaticReverse(set, 25, *this);
              }
              qv::AssignReverseTerm(set, 28, *this);
            } else {
              qv::AssignIrreversible(set, 30, *this);
            }
            // The rate over the adsorption expression of the reaction's class
            // and subclass (1e-05 keeps a zero expression finite).
            const double net = qv::AtReaction(*this, K).v() * qv::AtReaction(*this, DRVFORCETERM).v() -
                               qv::AtReaction(*this, KREV).v() * qv::AtReaction(*this, DRVFORCETERMREV).v();
            // Read at current values, so the adsorption model's ADSSCALE and ADSEXPRESS must
            // already hold values.
            const EQ_GLHHWCLSDIST& adsorption = (*CLSDIST)((*ICLS).v()).GLHHW((*ISUBCLS).v());
            const double units = reaction().RATEUNITCONV.v() * HR_TO_S.LinkedParameter().v();
            // For example, net 2, units 1, scale 1 and ADSEXPRESS 0.99999 give a Reac-Vol RATE of
            // 2 / (0.99999 + 1e-05) = 2.
            const double scale = DRVSCALE.v() / adsorption.ADSSCALE.v();
            // A rate basis other than these two sets no RATE here.
            if (is(reaction().RBASIS, "Reac-Vol")) {
              set.finite(33, qv::AtReaction(*this, RATE),
                         net * units * (scale * (1 / (adsorption.ADSEXPRESS.v() + 1e-05))));
            } else if (is(reaction().RBASIS, "Cat-Wt")) {
              const std::string phase = reaction().PHASE.v();
              EQ_VEXRXNCFGMODEL& configuration = qv::ConfigurationOf(*this);
              // Per catalyst mass, the rate also takes the catalyst efficiency and the bed's
              // catalyst density times (1 - voidage). The expression is weighted by the phase
              // holdup before 1e-05 is added.
              set.finite(34, qv::AtReaction(*this, RATE),
                         net * (*CATEFF)(phase.c_str()).v() *
                             (configuration.CATDENSITY.v() * (1 - configuration.BEDVOIDAGE.v())) * units *
                             (scale * (1 / ((*HOLDUP)(phase.c_str()).v() * adsorption.ADSEXPRESS.v() + 1e-05))));
            }
          });
}

void EQ_GLHHWRXNRATE::Equations(qv::EquationWalk& eq) {
  qv::StatementEmitter e(eq, ComponentList());
  // The rate is divided by the adsorption expression of the reaction's
  // class and subclass.
  EQ_GLHHWCLSDIST& adsorption = (*CLSDIST)(eq.read(*ICLS)).GLHHW(eq.read(*ISUBCLS));
  // Read through eq.read, so the divisor follows the walk's class and subclass numbers, matching
  // the ADSEXPRESS and ADSSCALE the statements use.
  const qv::Adsorption divisor{adsorption.ADSEXPRESS, adsorption.ADSSCALE};
  qv::RateLawEquations<EQ_GLHHWRXNRATE>(
      e, *this, [&]() -> EQ_GLHHWRXNPARAM& { return qv::ReactionIn(eq, *this).GLHHW(1); }, &divisor);
}

// Each member forwards skip to a shared helper, and the members named alike in the header compute
// the same product.
double EQ_GLHHWRXNRATE::Prod77532384(int skip) { return qv::PressureScaleProduct(*this, skip); }
double EQ_GLHHWRXNRATE::Prod87219944(int skip) { return qv::ForwardFactorProduct(*this, skip); }
double EQ_GLHHWRXNRATE::Prod77536104(int skip) { return qv::ForwardFactorProduct(*this, skip); }
double EQ_GLHHWRXNRATE::Prod87227096(int skip) { return qv::ReverseFactorProduct(*this, skip); }
double EQ_GLHHWRXNRATE::Prod77571544(int skip) { return qv::ReverseFactorProduct(*this, skip); }

QV_MODEL_ARRAY_INSTANCES(EQ_GLHHWRXNRATE)
