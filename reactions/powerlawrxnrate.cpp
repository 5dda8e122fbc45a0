/*
 * Gives one reaction's power-law rate model its start values and its equations. Statements assigns
 * them in number order: the global constants, the equilibrium-model index set, the driving-force
 * constants and factors, the rate constant, the concentrations and powers, DRVSCALE, the forward
 * term, the reverse side and finally RATE. Each step reads values that earlier steps set.
 * Equations hands the model, its statement table and the reaction's POWERLAW(1) block to the
 * shared rate-law emitters.
 */
#include "reactions/powerlawrxnrate.h"

#include <cmath>
#include <string>

#include "frame/evaluation.h"
#include "frame/shared_functions.h"

// The table and key names must be defined while the row header and the .def are read, and are
// undefined afterwards so later includes do not see them.
#define QV_TABLE EQ_POWERLAWRXNRATE
#define QV_KEYS qv::RateLawKey
#include "frame/statement_rows.h"
#include "reactions/powerlawrxnrate.def"
#undef QV_TABLE
#undef QV_KEYS

QV_CONTAINER_DEFINITIONS(EQ_POWERLAWRXNRATE, "Model POWERLAWRXNRATE", QV_POWERLAWRXNRATE_MEMBERS)

void EQ_POWERLAWRXNRATE::Statements(const qv::Assignments& set) {
  qv::AssignRateLawGlobals(set, *this);
  // The reaction's parameters and name, read afresh at every use.
  const auto reaction = [&]() -> EQ_VEXRXNPARAMUNION& { return qv::ReactionOf(*this); };
  // Index set {1} holds an equilibrium-constant model only for a reversible reaction with
  // automatic reverse parameters; for any other reaction the set is empty.
  const auto equilibrium = [&] { return EQ_IntSetValue(1, qv::HoldsEquilibriumConstant(reaction()) ? 1 : 0); };
  set.run([&](int pass) { set.indexSet(5, EQ_EQUILCALC_SET1, equilibrium(), pass); },
          [&] {
            const std::string name = (*IRXN).v();
            const auto at = [&](qv::ReactionTerms& terms) -> EQ_POS_LARGE& { return terms(name.c_str()); };
            const auto reversible = [&] { return qv::TextIs(reaction().REVERSIBLE.v(), "Yes"); };
            set(6, DFC, 1.0);
            set(7, DFCREV, 0.0);
            qv::NameEquilibriumModels(set, 8, *this);
            qv::AssignFactorBounds(set, 9, *this);
            // ACTIVECOMPS must hold the forward and reverse union before statement 18 assigns
            // CONCUSER over it and the powers read CONCUSER.
            qv::AssignActiveComponents(set, 11, *this);
            qv::AssignFixedScale(set, 13, *this);
            qv::AssignRateConstant(set, 15, *this);
            qv::AssignConcentrations(set, 18, *this);
            qv::AssignPowers(
                set, 19, *this, reaction().ACTIVECOMPS.v(),
                [&](const char* c) -> EQ_REALVARIABLE& { return COMPDRVFORCETERM(c); },
                [&](const char* c) -> EQ_REALVARIABLE& { return reaction().EXPONENT(c); });
            // For partial pressures in N/sqm, statement 20 replaces statement 14's 1.0 with the
            // product of BAR_TO_N_M2 raised to each forward exponent: exponents 1 and 2 give 1e5 x
            // 1e10 = 1e15.
            if (qv::PartialPressureInNsqm(reaction(), [](const EQ_STRINGPARAMETER& p) { return p.v(); }))
              set.finite(20, DRVSCALE, Prod74953488(-1));
            else
              set(21, DRVSCALE, 1.0);
            // Before the reverse side, so with DFC as statement 6 left it.
            qv::AssignForwardTerm(set, 22, *this);
            EQ_POS_LARGE& k = at(*K);
            EQ_POS_LARGE& krev = at(*KREV);
            if (reversible()) {
              qv::AssignReverseConstants(set, 23, *this, reaction().POWERLAW(1));
              qv::AssignReverseTerm(set, 29, *this);
            } else {
              qv::AssignIrreversible(set, 31, *this);
            }
            // Read after the branch above, so for an irreversible reaction KREV and the reverse
            // term are 0 and the net rate is K times the forward term.
            const double net = at(*DRVFORCETERM).v() * k.v() - at(*DRVFORCETERMREV).v() * krev.v();
            const double rateUnit = reaction().RATEUNITCONV.v();
            if (qv::TextIs(reaction().RBASIS.v(), "Reac-Vol")) {
              set.finite(34, (*RATE)(name.c_str()), net * DRVSCALE.v() * (rateUnit * HR_TO_S.LinkedParameter().v()));
            } else if (qv::TextIs(reaction().RBASIS.v(), "Cat-Wt")) {
              const std::string phase = reaction().PHASE.v();
              EQ_VEXRXNCFGMODEL& configuration = qv::ConfigurationOf(*this);
              // The 1e-05 keeps the quotient finite at zero holdup; a basis other than these two
              // assigns no rate.
              set.finite(35, (*RATE)(name.c_str()),
                         net * (*CATEFF)(phase.c_str()).v() *
                             (configuration.CATDENSITY.v() * (1 - configuration.BEDVOIDAGE.v())) *
                             (DRVSCALE.v() * rateUnit) *
                             (HR_TO_S.LinkedParameter().v() / ((*HOLDUP)(phase.c_str()).v() + 1e-05)));
            }
          });
}

void EQ_POWERLAWRXNRATE::Equations(qv::EquationWalk& eq) {
  qv::StatementEmitter e(eq, ComponentList());
  // No adsorption expression is passed, so the rate is not divided by one.
  qv::RateLawEquations<EQ_POWERLAWRXNRATE>(
      e, *this, [&]() -> EQ_POWERLAWRXNPARAM& { return qv::ReactionIn(eq, *this).POWERLAW(1); });
}

double EQ_POWERLAWRXNRATE::Prod74953488(int skip) { return qv::PressureScaleProduct(*this, skip); }
double EQ_POWERLAWRXNRATE::Prod87102920(int skip) { return qv::ForwardFactorProduct(*this, skip); }
double EQ_POWERLAWRXNRATE::Prod74958352(int skip) { return qv::ForwardFactorProduct(*this, skip); }
double EQ_POWERLAWRXNRATE::Prod87110072(int skip) { return qv::ReverseFactorProduct(*this, skip); }
double EQ_POWERLAWRXNRATE::Prod77222504(int skip) { return qv::ReverseFactorProduct(*this, skip); }

QV_MODEL_ARRAY_INSTANCES(EQ_POWERLAWRXNRATE)
