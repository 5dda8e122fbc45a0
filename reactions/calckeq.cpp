/*
 * Computes one reaction's equilibrium constant, ln K and K, at TEQ, the temperature T plus the
 * reaction's DTEQ(1). Statements assigns the unit constants, fixes or frees the per-component
 * members and seeds TEQ and, for the two procedure routes, ZEQ. Equations ties TEQ to T, then
 * emits the equations of the single route ChooseKeqRoute picks. Both methods pick the route
 * through that same function, so the seeded values match the equations emitted. Sigma87067064
 * evaluates the Gibbs sum of EQ_Eqn5 on current values.
 */
#include "reactions/calckeq.h"

#include "frame/evaluation.h"
#include "frame/procedure_call.h"
#include "frame/shared_functions.h"
#include "procedures/procedure_classes.h"

QV_CONTAINER_DEFINITIONS(EQ_CALCKEQ, "Model CALCKEQ", QV_CALCKEQ_MEMBERS)

namespace {

// How the equilibrium constant is computed.
enum class KeqRoute { Correlation, Gibbs, Electrolyte, None };

// The route the reaction's parameters and the reaction set's property option
// choose; `read` reads an option's text (current values, or the expression
// pass's accessors). The property option is tested only when the method is
// not "Correlation"; a method outside both texts with the option not
// "Simple" chooses none.
template <class Read>
KeqRoute ChooseKeqRoute(EQ_VEXRXNCFG& reactions, EQ_VEXRXNPARAMUNION& reaction, Read read) {
  // Either test alone gives Correlation, so a set whose PROPOPTION is "Simple" uses the
  // correlation even for a reaction whose method is "Rigorous".
  if (qv::TextIs(read(reaction.KEQMETHOD), "Correlation") || qv::TextIs(read(reactions.PROPOPTION), "Simple"))
    return KeqRoute::Correlation;
  if (qv::TextIs(read(reaction.KEQMETHOD), "Rigorous"))
    return qv::TextIs(read(reaction.HASIONS), "No") ? KeqRoute::Gibbs : KeqRoute::Electrolyte;
  return KeqRoute::None;
}

// The reaction's reactants, then its products not among them.
SUValue ReactingComponents(const SUValue& reactants, const SUValue& products) {
  // A copy of reactants, so the caller's set is left as it was when products are merged in.
  SUValue reacting = reactants;
  reacting += products;
  return reacting;
}

}  // namespace

void EQ_CALCKEQ::Statements(const qv::Assignments& set) {
  set(1, C_TO_K.LinkedParameter(), 273.15);
  set(2, GJ_TO_KJ.LinkedParameter(), 1000000.0);
  set(3, HR_TO_S.LinkedParameter(), 3600.0);
  set(4, R.LinkedParameter(), 8.31433);
  // The four unit constants are assigned before set.run; everything else is assigned in its second
  // callback, and its first callback does nothing.
  set.run([](int) {},
          [&] {
            const SUValue& components = ComponentList().v();
            const auto forEach = [&](auto assign) {
              for (EQ_StringSetIter c(components); c.More(); c.Next()) assign(*c);
            };
            set(5, P_REF, 1.01325);
            set(6, EPS, 1e-8);
            forEach([&](const char* c) { set(7, ZEQ(c).SPEC(), EQ_SpecType::Fixed); });
            // STOIC_COEF is freed and zeroed for every component; only the electrolyte route's
            // equations give it values, and components outside the reaction stay at zero.
            forEach([&](const char* c) { set(8, STOIC_COEF(c).SPEC(), EQ_SpecType::Calculated); });
            forEach([&](const char* c) { set(9, STOIC_COEF(c), 0.0); });
            set(10, TEQ, (*T).v());
            // TEQ starts at the current T without DTEQ(1); EQ_Eqn1 adds the approach when the
            // equations are solved.
            EQ_VEXRXNCFG& reactions = *IRXNCFG;
            // Options are read with .v(), the current values. For example, four components give
            // each ZEQ a starting value of 0.25.
            const KeqRoute route = ChooseKeqRoute(reactions, reactions.RXNPARAM((*IRXN).v()),
                                                  [](const EQ_STRINGPARAMETER& option) { return option.v(); });
            // The procedures start from the equimolar composition.
            if (route == KeqRoute::Gibbs || route == KeqRoute::Electrolyte)
              forEach([&](const char* c) { set(11, ZEQ(c), 1.0 / qv::SizeOfSet(components)); });
          });
}

void EQ_CALCKEQ::Equations(qv::EquationWalk& eq) {
  // The reaction set, the reaction's name and its parameters are read afresh
  // at every use.
  const auto reactionSet = [&]() -> EQ_VEXRXNCFG& { return *IRXNCFG; };
  const auto name = [&] { return eq.read(*IRXN); };
  const auto reaction = [&]() -> EQ_VEXRXNPARAMUNION& { return reactionSet().RXNPARAM(name()); };
  // The stoichiometric coefficient of component c in the reaction, in the
  // reaction's phase.
  const auto nu = [&](const char* c) -> EQ_REALVARIABLE& {
    // The coefficient lives in the reaction set's CSTOICH entry for (phase, component) and is
    // indexed there by reaction name.
    return reactionSet().CSTOICH(eq.read(reaction().PHASE), c).COEF(name());
  };
  const auto lnK = [&]() -> EQ_NOTYPE& { return (*LNKEQ)(name()); };
  const auto k = [&]() -> EQ_NOTYPE& { return (*KEQ)(name()); };
  // For example, TEQ = 25 gives 25 + 273.15 = 298.15 K.
  const auto kelvin = [&] { return TEQ + C_TO_K.LinkedParameter(); };
  // exp(35) is about 1.59e15, so the 1e15 cap binds once ln K exceeds ln(1e15), about 34.54,
  // before ln K reaches its own cap.
  const auto cappedK = [&] { return k() - MIN(EXP(lnK()), 1e15); };
  const SUValue& components = ComponentList().v();

  // For example, T = 200 and DTEQ(1) = 10 give TEQ = 210.
  eq.equation(1, "EQ_Eqn1", TEQ - (*T + reaction().DTEQ(1)));
  const KeqRoute route =
      ChooseKeqRoute(reactionSet(), reaction(), [&](const EQ_STRINGPARAMETER& option) { return eq.read(option); });
  switch (route) {
    case KeqRoute::Correlation: {
      const auto a = [&](int n) -> EQ_REALVARIABLE& { return reaction().KEQCOEF(1, n); };
      // For example, A = 10, B = -3000, C = D = 0 at 300 K give ln K = 10 - 10 = 0 and K = 1.
      eq.equation(2, "LnKeqTermCorr",
                  lnK() - MIN((a(1) + a(2) / kelvin()) + (a(3) * LN(kelvin()) + a(4) * kelvin()), 35));
      eq.equation(2, "KeqTermCorr", cappedK());
      break;
    }
    case KeqRoute::Gibbs: {
      // Passes TEQ, then ZEQ and G_0 over the component list, in that order; DG_0 below sums the
      // G_0 values for the reacting components.
      qv::ProcedureCall<EQProc_PGIBBS_MOL_IDLGAS>(
          eq, 2, "EQ_Eqn4", 87066560, 0,
          [&](EQProc_PGIBBS_MOL_IDLGAS& p) {
            p.Argument(TEQ);
            qv::ArrayArgument(p, [&](qv::SetIndex c) -> EQ_VarParam& { return ZEQ(c); }, components);
            qv::ArrayArgument(p, [&](qv::SetIndex c) -> EQ_VarParam& { return G_0(c); }, components);
          },
          &ComponentList());
      const SUValue reacting = ReactingComponents(eq.read(reaction().REACTANTS), eq.read(reaction().PRODUCTS));
      eq.equation(2, "EQ_Eqn5", DG_0 - SIGMA(reacting, [&](const char* c) -> qv::Ex { return G_0(c) * nu(c); }));
      eq.equation(2, "LnKeqTermRig",
                  lnK() - MIN(-((DG_0 * GJ_TO_KJ.LinkedParameter()) / (R.LinkedParameter() * kelvin())), 35));
      eq.equation(2, "EQ_Eqn10", cappedK());
      break;
    }
    case KeqRoute::Electrolyte: {
      const SUValue reacting = ReactingComponents(eq.read(reaction().REACTANTS), eq.read(reaction().PRODUCTS));
      // Reacting components get their CSTOICH coefficient and all others zero, so the procedure
      // receives a full array over the component list.
      eq.forEach(components, [&](const char* c) {
        if (qv::ElementInSet(c, reacting))
          eq.equation(2, "EQ_Eqn7", STOIC_COEF(c) - nu(c));
        else
          eq.equation(2, "EQ_Eqn8", STOIC_COEF(c));
      });
      // The procedure gives the constant itself; EQ_Eqn10 ties LNKEQ to it.
      qv::ProcedureCall<EQProc_PKEQ_ELEC>(
          eq, 2, "LnKeqTermRigElec", 87071440, 0,
          [&](EQProc_PKEQ_ELEC& p) {
            p.Argument(TEQ);
            qv::ArrayArgument(p, [&](qv::SetIndex c) -> EQ_VarParam& { return STOIC_COEF(c); }, components);
            // K itself is passed as an argument here, and no correlation or Gibbs term is emitted
            // for it on this route.
            p.Argument(k());
          },
          &ComponentList());
      eq.equation(2, "EQ_Eqn10", cappedK());
      break;
    }
    // A method outside both texts leaves EQ_Eqn1 as the model's only equation.
    case KeqRoute::None:
      break;
  }
}

// Reads every value with .v() rather than through an equation walk, so the result follows the
// stored values at the time of the call.
double EQ_CALCKEQ::Sigma87067064() {
  EQ_VEXRXNPARAMUNION& reaction = (*IRXNCFG).RXNPARAM((*IRXN).v());
  const SUValue reacting = ReactingComponents(reaction.REACTANTS.v(), reaction.PRODUCTS.v());
  return qv::SumOver(reacting, [&](const char* c) {
    return (*IRXNCFG).CSTOICH(reaction.PHASE.v(), c).COEF((*IRXN).v()).v() * G_0(c).v();
  });
}

QV_REFERENCE_INSTANCES(EQ_CALCKEQ)
template class EQ_ARRAY_I<EQ_CALCKEQ, EQ_CALCKEQ>;
