/*
 * Builds two stoichiometric mixtures for each reaction and the heats derived from them. Statements
 * zero the mixtures, choose the rigorous option and collect inerts. Group 1 ties the sums and
 * fractions to the CSTOICH coefficients. Group 2 takes HREAC and HPROD from an enthalpy procedure
 * or a sensible-heat sum, forms DHPROP and then writes the holder's heats according to PROPOPTION
 * and DHOPT. The Sigma methods compute the same sums on current values.
 */
#include "reactions/calcdhrxn.h"

#include "frame/evaluation.h"
#include "frame/procedure_call.h"
#include "frame/shared_functions.h"
#include "procedures/procedure_classes.h"

QV_CONTAINER_DEFINITIONS(EQ_CALCDHRXN, "Model CALCDHRXN", QV_CALCDHRXN_MEMBERS)

namespace {

// The enthalpy of one stoichiometric mixture of reaction r by the procedure
// P, at the reaction's reference temperature and pressure.
template <class P>
void MixtureEnthalpy(qv::EquationWalk& eq, const char* name, int callId, EQ_VEXRXNPARAMUNION& reaction,
                     const char* r, qv::ReactionMixtures& z, EQ_ENTH_MOL& h, EQ_COMPONENTLISTNAME& list) {
  const SUValue components = eq.read(list);
  // The arguments run: reference temperature, reference pressure, mole fractions over the
  // components, then the enthalpy output, all written in group 2.
  qv::ProcedureCall<P>(
      eq, 2, name, callId, 0,
      [&](P& p) {
        p.Argument(reaction.TREF_DH);
        p.Argument(reaction.PREF_DH);
        qv::ArrayArgument(p, [&](qv::SetIndex c) -> EQ_VarParam& { return z(r, c); }, components);
        p.Argument(h);
      },
      &list);
}

}  // namespace

// Indexes CSTOICH by phase and then component, and then by reaction; the callers pass the
// reaction's PHASE text.
EQ_REALVARIABLE& EQ_CALCDHRXN::Coefficient(const char* r, const char* c, const char* phase) {
  return (*IRXNCFG).CSTOICH(phase, c).COEF(r);
}

// Statement 1 sets C_TO_K, statements 2 and 3 zero both mixtures of every reaction, statement 4
// picks Rigorous, and statement 5 fills each reaction's inerts.
void EQ_CALCDHRXN::Statements(const qv::Assignments& set) {
  set(1, C_TO_K.LinkedParameter(), 273.15);
  EQ_VEXRXNCFG& reactions = *IRXNCFG;
  const SUValue names = reactions.RXNSET.v();
  const SUValue components = ComponentList().v();
  for (EQ_StringSetIter r(names); r.More(); r.Next())
    for (EQ_StringSetIter c(components); c.More(); c.Next()) set(2, ZREAC(*r, *c), 0.0);
  for (EQ_StringSetIter r(names); r.More(); r.Next())
    for (EQ_StringSetIter c(components); c.More(); c.Next()) set(3, ZPROD(*r, *c), 0.0);
  set(4, PROPOPTION, "Rigorous");
  for (EQ_StringSetIter r(names); r.More(); r.Next()) {
    EQ_VEXRXNPARAMUNION& reaction = reactions.RXNPARAM(*r);
    // Inerts are the components in neither set. For example, components {A, B, C, N} with
    // reactants {A, B} and products {C} give {N}; the copy leaves components intact for the next
    // reaction.
    SUValue inerts = components;
    inerts -= reaction.PRODUCTS.v();
    inerts -= reaction.REACTANTS.v();
    set(5, INERTS(*r), EQ_SetValue(inerts));
  }
}

void EQ_CALCDHRXN::Equations(qv::EquationWalk& eq) {
  EQ_VEXRXNCFG& reactions = *IRXNCFG;
  const SUValue names = eq.read(reactions.RXNSET);
  const SUValue components = eq.read(ComponentList());
  const auto nu = [&](const char* r, const char* c) -> EQ_REALVARIABLE& {
    return Coefficient(r, c, eq.read(reactions.RXNPARAM(r).PHASE));
  };

  // Group 1: the coefficients' sums and the two mixtures' compositions.
  eq.forEach(names, [&](const char* r) {
    EQ_VEXRXNPARAMUNION& reaction = reactions.RXNPARAM(r);
    const SUValue reactants = eq.read(reaction.REACTANTS);
    const SUValue products = eq.read(reaction.PRODUCTS);
    const auto coefficients = [&](const char* c) -> qv::Ex { return nu(r, c); };
    eq.equation(1, "EQ_Eqn1", SUMREAC(r) - SIGMA(reactants, coefficients));
    eq.equation(1, "EQ_Eqn2", SUMPROD(r) - SIGMA(products, coefficients));
    // Each fraction is a coefficient over the sum. Reactant coefficients 1 and 2 give SUMREAC 3
    // and fractions 1/3 and 2/3, and a shared sign cancels in the ratio.
    eq.forEach(reactants, [&](const char* c) { eq.equation(1, "EQ_Eqn3", ZREAC(r, c) - nu(r, c) / SUMREAC(r)); });
    // Products-only components are zero in the reactant mixture and reactants-only components are
    // zero in the product mixture. With INERTS as statement 5 sets them, each component gets one
    // equation per mixture.
    SUValue productsOnly = products;
    productsOnly -= reactants;
    eq.forEach(productsOnly, [&](const char* c) { eq.equation(1, "EQ_Eqn4", ZREAC(r, c)); });
    eq.forEach(products, [&](const char* c) { eq.equation(1, "EQ_Eqn5", ZPROD(r, c) - nu(r, c) / SUMPROD(r)); });
    SUValue reactantsOnly = reactants;
    reactantsOnly -= products;
    eq.forEach(reactantsOnly, [&](const char* c) { eq.equation(1, "EQ_Eqn6", ZPROD(r, c)); });
    eq.forEach(eq.read(INERTS(r)), [&](const char* c) {
      eq.equation(1, "EQ_Eqn7", ZREAC(r, c));
      eq.equation(1, "EQ_Eqn8", ZPROD(r, c));
    });
  });

  // Group 2: the mixtures' enthalpies, the heat of reaction and what it
  // gives the holder.
  eq.forEach(names, [&](const char* r) {
    EQ_VEXRXNPARAMUNION& reaction = reactions.RXNPARAM(r);
    // Any PHASE_DH other than Vapor takes the liquid procedure, and any PROPOPTION other than
    // Rigorous takes the sensible-heat sum.
    if (eq.is(PROPOPTION, "Rigorous")) {
      if (eq.is(reaction.PHASE_DH, "Vapor")) {
        MixtureEnthalpy<EQProc_PENTH_MOL_VAP>(eq, "EQ_Eqn9", 86927424, reaction, r, ZREAC, HREAC(r), ComponentList());
        MixtureEnthalpy<EQProc_PENTH_MOL_VAP>(eq, "EQ_Eqn10", 86928064, reaction, r, ZPROD, HPROD(r), ComponentList());
      } else {
        MixtureEnthalpy<EQProc_PENTH_MOL_LIQ>(eq, "EQ_Eqn11", 86928784, reaction, r, ZREAC, HREAC(r), ComponentList());
        MixtureEnthalpy<EQProc_PENTH_MOL_LIQ>(eq, "EQ_Eqn12", 86929424, reaction, r, ZPROD, HPROD(r), ComponentList());
      }
    } else {
      // Sensible heat in kJ/kmol; the enthalpies are in GJ/kmol.
      const auto sensible = [&](qv::ReactionMixtures& z) {
        return SIGMA(components, [&](const char* c) -> qv::Ex {
          return (z(r, c) * CPMC(c)) * (MWC(c) * (T - reaction.TREF_DH));
        });
      };
      // For example, z 1, CPMC 2, MWC 18 and T 10 above TREF_DH give 360 kJ/kmol, so HREAC is
      // 3.6e-4.
      eq.equation(2, "EQ_Eqn13", 1000000.0 * HREAC(r) - sensible(ZREAC));
      eq.equation(2, "EQ_Eqn14", 1000000.0 * HPROD(r) - sensible(ZPROD));
    }
    // For example, HREAC 0.1 with SUMREAC 3 and HPROD 0.2 with SUMPROD 1 give DHPROP 0.5.
    eq.equation(2, "EQ_Eqn15", DHPROP(r) - (HREAC(r) * SUMREAC(r) + HPROD(r) * SUMPROD(r)));
    // Simple keeps the given reference heat, writes HREACTION as that heat plus DHPROP and sets
    // the correction to zero; only this branch writes HREACTION.
    if (eq.is(PROPOPTION, "Simple")) {
      eq.equation(2, "EQ_Eqn16", (*DHRXNREF)(r) - reaction.DHRXNREF);
      eq.equation(2, "EQ_Eqn17", (*HREACTION)(r) - ((*DHRXNREF)(r) + DHPROP(r)));
      eq.equation(2, "EQ_Eqn18", (*DHRXNCORR)(r));
    } else if (eq.is(reaction.DHOPT, "User-Specified")) {
      // With a user-specified heat the correction is DHPROP minus that heat: a reference of -50
      // and a DHPROP of -48 give a correction of 2.
      eq.equation(2, "EQ_Eqn19", (*DHRXNREF)(r) - reaction.DHRXNREF);
      // Written as the correction plus the difference the other way round.
      eq.equation(2, "EQ_Eqn20", (*DHRXNCORR)(r) + ((*DHRXNREF)(r) - DHPROP(r)));
    } else {
      eq.equation(2, "EQ_Eqn21", (*DHRXNREF)(r) - DHPROP(r));
      eq.equation(2, "EQ_Eqn22", (*DHRXNCORR)(r));
    }
    // The correction on the reaction's own phase, indexed by the reaction's
    // text; zero on the others.
    const char* phase = eq.read(reaction.PHASE);
    // If no active phase matches PHASE, every phase's correction is zero.
    eq.forEach(eq.read(reactions.ACTIVEPHASE), [&](const char* ph) {
      if (qv::TextIs(ph, phase))
        eq.equation(2, "EQ_Eqn23", (*DHRXNCORRPHASE)(phase, r) - (*DHRXNCORR)(r));
      else
        eq.equation(2, "EQ_Eqn24", (*DHRXNCORRPHASE)(ph, r));
    });
  });
}

// Value counterparts of the SUMREAC and SUMPROD equations, reading PHASE and each coefficient at
// its current value.
double EQ_CALCDHRXN::Sigma86924064(EQ_StringSetIter& r) {
  EQ_VEXRXNPARAMUNION& reaction = (*IRXNCFG).RXNPARAM(*r);
  return qv::SumOver(reaction.REACTANTS.v(), [&](const char* c) { return Coefficient(*r, c, reaction.PHASE.v()).v(); });
}

double EQ_CALCDHRXN::Sigma86924440(EQ_StringSetIter& r) {
  EQ_VEXRXNPARAMUNION& reaction = (*IRXNCFG).RXNPARAM(*r);
  return qv::SumOver(reaction.PRODUCTS.v(), [&](const char* c) { return Coefficient(*r, c, reaction.PHASE.v()).v(); });
}

// The rise is read once, and each term is fraction times heat capacity times molar weight times
// the rise, as in group 2, giving kJ/kmol.
double EQ_CALCDHRXN::SensibleHeat(const char* r, qv::ReactionMixtures& z) {
  const double rise = T.v() - (*IRXNCFG).RXNPARAM(r).TREF_DH.v();
  return qv::SumOver(ComponentList().v(),
                     [&](const char* c) { return z(r, c).v() * CPMC(c).v() * (MWC(c).v() * rise); });
}

double EQ_CALCDHRXN::Sigma86930240(EQ_StringSetIter& r) { return SensibleHeat(*r, ZREAC); }
double EQ_CALCDHRXN::Sigma86932376(EQ_StringSetIter& r) { return SensibleHeat(*r, ZPROD); }

QV_MODEL_ARRAY_INSTANCES(EQ_CALCDHRXN)
