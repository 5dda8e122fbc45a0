/*
 * Computes the rate of an "Equil" reaction. Statements seeds compositions, activities, bounds and
 * the concentration product CONCPROD on current values, using the Prod members. Equations emits
 * statement rows keyed by EquilRateKey: first the SOLMODE call, then either the concentration or
 * the activity equations that feed CONCPROD or the per-component terms. Finally it emits a rate
 * equation, with steady and dynamic branches picked at run time by SOLMODE. Both methods choose
 * the driving quantity through DrivingQuantityOf, so the seeded values line up with the equations.
 */
#include "reactions/equilrxnrate.h"

#include <cmath>
#include <string>

#include "frame/evaluation.h"
#include "frame/shared_functions.h"

namespace qv {
// The equilibrium rate model's own equation statements.
enum class EquilRateKey {
  // The call that yields SOLMODE, which picks the steady or dynamic rate branch.
  SolutionMode,
  // Concentrations: their product, or the power calls and the product of
  // their outputs.
  ConcentrationProduct,
  ConcentrationPower,
  ConcentrationTermProduct,
  // Activities: the phase's composition, the coefficients from the
  // vapour's or liquid's fugacities or the liquid's activities, the
  // activities, then as for concentrations.
  PhaseComposition,
  VapFugCoef,
  VapAct,
  LiqFugCoef,
  LiqAct,
  ActCoeff,
  ElecAct,
  ActivityProduct,
  ActivityPower,
  ActivityTermProduct,
  // The rate, each pair the branches of one run-time condition.
  SSEquilRate,
  DynEquilRate,
  ActivityEquilibrium,
  EquilRateRig,
  ConcentrationEquilibrium,
  EquilRate,
};
}  // namespace qv

#define QV_TABLE EQ_EQUILRXNRATE
#define QV_KEYS qv
#define QV_RUNTIME_CONDITION(KEY, NAME) \
  namespace {                           \
  constexpr const char* kEquilRate##KEY = NAME;  \
  }
#include "frame/statement_rows.h"
#include "reactions/equilrxnrate.def"
#undef QV_TABLE
#undef QV_KEYS
#undef QV_RUNTIME_CONDITION

QV_CONTAINER_DEFINITIONS(EQ_EQUILRXNRATE, "Model EQUILRXNRATE", QV_EQUILRXNRATE_MEMBERS)

namespace {

using qv::EquilRateKey;
// A statement row of this model for one key of EquilRateKey.
template <EquilRateKey Key>
using EquilRateRow = qv::StatementRow<EQ_EQUILRXNRATE, Key>;

// How the reaction's driving force is measured: its concentrations in the
// user's unit or its activities; a method outside both texts gives neither.
enum class DrivingQuantity { Concentrations, Activities, None };

template <class Text>
DrivingQuantity DrivingQuantityOf(EQ_VEXRXNCFG& reactions, EQ_VEXRXNPARAMUNION& reaction, Text text) {
  // The same tests, in the same order, as the equilibrium constant's route, so "Simple" forces
  // concentrations even for a rigorous reaction.
  if (qv::TextIs(text(reaction.KEQMETHOD), "Correlation") || qv::TextIs(text(reactions.PROPOPTION), "Simple"))
    return DrivingQuantity::Concentrations;
  // HASIONS plays no part here; it only chooses the activity model later.
  if (qv::TextIs(text(reaction.KEQMETHOD), "Rigorous")) return DrivingQuantity::Activities;
  return DrivingQuantity::None;
}

// The reaction's REACTANTS + PRODUCTS, in that set's order.
SUValue EquilRateComponents(const SUValue& reactants, const SUValue& products) {
  SUValue both = reactants;
  both += products;
  return both;
}

// The sets and factors of the product members.
enum class ProductSet { ReactantsAndProducts, Reactants, Products };
enum class ProductFactor { Concentration, Activity, Term };

}  // namespace

void EQ_EQUILRXNRATE::Statements(const qv::Assignments& set) {
  set.run([](int) {},
          [&] {
            EQ_VEXRXNCFG& reactions = *IRXNCFG;
            const std::string name = (*IRXN).v();
            const auto reaction = [&]() -> EQ_VEXRXNPARAMUNION& { return reactions.RXNPARAM(name.c_str()); };
            const SUValue components = ComponentList().v();
            const auto forEach = [&](const SUValue& over, auto assign) {
              for (EQ_StringSetIter c(over); c.More(); c.Next()) assign(*c);
            };
            set(1, P_REF, 1.01325);
            set(2, EPS, 1e-8);
            // Defaults for every component: ZEQ and activities 0, fugacity and activity
            // coefficients 1, and A left calculated.
            forEach(components, [&](const char* c) { set(3, ZEQ(c), 0.0); });
            forEach(components, [&](const char* c) { set(4, FUGA_COEFF_VAP(c), 1.0); });
            forEach(components, [&](const char* c) { set(5, FUGA_COEFF_LIQ(c), 1.0); });
            forEach(components, [&](const char* c) { set(6, A(c), 0.0); });
            forEach(components, [&](const char* c) { set(7, A(c).SPEC(), EQ_SpecType::Calculated); });
            forEach(components, [&](const char* c) { set(8, GAMMA(c), 1.0); });
            set(9, ACTIVECOMPS, EQ_SetValue(EquilRateComponents(reaction().REACTANTS.v(), reaction().PRODUCTS.v())));
            // ACTIVECOMPS must already hold the reactants plus products assigned just above, since
            // these loops iterate its current value.
            forEach(ACTIVECOMPS.v(), [&](const char* c) { set(10, COMPDRVFORCETERM(c).LOWER(), 0); });
            forEach(ACTIVECOMPS.v(), [&](const char* c) { set(11, CONCUSER(c).LOWER(), 0); });
            set(12, EQUILCALC.IRXNCFG, IRXNCFG.v());
            set(13, CONCPROD.LOWER(), 0);
            set(14, CONCPROD, (*KEQ)(name.c_str()).v());
            // The product flag comes from the first EQUIL block of the reaction's class, the same
            // block Equations reads.
            const bool product = reactions.CLSPARAM((*ICLS).v()).EQUIL(1).USECONCPRODUCT.v();
            const bool standard = qv::TextIs(qv::ConfigurationOf(*this).POWMETHOD.v(), "Standard");
            switch (DrivingQuantityOf(reactions, reaction(), [](const EQ_STRINGPARAMETER& p) { return p.v(); })) {
              case DrivingQuantity::Concentrations:
                // Concentration statements begin at statement 15, ahead of the product seeds that
                // read CONCUSER.
                qv::AssignConcentrations(set, 15, *this);
                // "Standard" seeds CONCPROD directly from the product member; any other power
                // method first seeds each term and then multiplies them.
                if (product && standard) {
                  set.finite(16, CONCPROD, Prod77639464(-1));
                } else if (product) {
                  forEach(ACTIVECOMPS.v(), [&](const char* c) {
                    const double nu = reactions.CSTOICH(reaction().PHASE.v(), c).COEF(name.c_str()).v();
                    // For example, CONCUSER 0.5 with coefficient -1 seeds a term of 1 / 0.5 = 2.0.
                    set.finite(17, COMPDRVFORCETERM(c), std::pow(CONCUSER(c).v() + 1e-35, nu));
                  });
                  set.finite(18, CONCPROD, Prod77650200(-1));
                }
                break;
              case DrivingQuantity::Activities: {
                const std::string phase = reaction().PHASE.v();
                forEach(components, [&](const char* c) {
                  // Activities and ZEQ both start at the reaction phase's mole fractions in Z.
                  set.finite(19, A(c), (*Z)(phase.c_str(), c).v());
                  set.finite(20, ZEQ(c), (*Z)(phase.c_str(), c).v());
                });
                if (product && standard)
                  set.finite(21, CONCPROD, Prod77683824(-1));
                else if (product)
                  set.finite(22, CONCPROD, Prod77693664(-1));
                break;
              }
              // Only the defaults and bounds above are set.
              case DrivingQuantity::None:
                break;
            }
          });
}

void EQ_EQUILRXNRATE::Equations(qv::EquationWalk& eq) {
  // Emits statements over the component list; every row below goes through e.
  qv::StatementEmitter e(eq, ComponentList());
  using K = EquilRateKey;
  const auto reactions = [&]() -> EQ_VEXRXNCFG& { return *IRXNCFG; };
  const auto reaction = [&]() -> EQ_VEXRXNPARAMUNION& { return qv::ReactionIn(eq, *this); };
  const auto configuration = [&]() -> EQ_VEXRXNCFGMODEL& { return qv::ConfigurationIn(eq, *this); };
  const auto equilibriumClass = [&]() -> EQ_EQUILCLSPARAM& {
    return reactions().CLSPARAM(eq.read(*ICLS)).EQUIL(1);
  };
  // The coefficient of component c in the reaction, in the reaction's phase.
  const auto nu = [&](const char* c) -> EQ_REALVARIABLE& {
    const std::string phase = eq.read(reaction().PHASE);
    return reactions().CSTOICH(phase.c_str(), c).COEF(eq.read(*IRXN));
  };
  // KEQ and RATE are read at this reaction.
  const auto keq = [&]() -> qv::Ex { return qv::AtReaction(eq, *this, KEQ); };
  const auto rate = [&]() -> qv::Ex { return qv::AtReaction(eq, *this, RATE); };
  const SUValue reactants = eq.read(reaction().REACTANTS);
  const SUValue products = eq.read(reaction().PRODUCTS);
  const SUValue both = EquilRateComponents(reactants, products);
  // The products of the powers of a quantity over a set, each factor
  // max(quantity, 1e-35) raised to the coefficient or, for reactants, to its
  // negation.
  const auto powers = [&](const SUValue& over, auto& quantity, bool negated) {
    return PRODUCT(over, [&](const char* c) -> qv::Ex {
      const qv::Ex floor = MAX(quantity(c), 1e-35);
      // For example, quantity 0.1 with coefficient 2 gives 0.01, or 100 when negated; a quantity
      // of 0 is floored to 1e-35 so the power stays finite.
      return negated ? POW(floor, -qv::Ex(nu(c))) : POW(floor, nu(c));
    });
  };
  // Multiplies the per-component terms that the power calls produced.
  const auto terms = [&] { return PRODUCT(both, [&](const char* c) -> qv::Ex { return COMPDRVFORCETERM(c); }); };
  const bool product = eq.read(equilibriumClass().USECONCPRODUCT);
  const bool standard = eq.is(configuration().POWMETHOD, "Standard");
  // The power calls of statement `row` for a quantity over a set, with the
  // configuration's smoothing tolerance.
  const auto powerCalls = [&](auto row, const SUValue& over, auto& quantity) {
    for (EQ_StringSetIter c(over); c.More(); c.Next())
      e.call<decltype(row)>([&](auto& arguments) {
        // Each call gets the quantity, the coefficient, the configuration's EPSPOW and the term it
        // fills, one call per component.
        arguments(quantity(*c), nu(*c), configuration().EPSPOW, COMPDRVFORCETERM(*c));
      });
  };

  // Emitted first and on every route, since each rate branch below tests SOLMODE.
  e.call<EquilRateRow<K::SolutionMode>>([&](auto& arguments) { arguments(SOLMODE); });

  const DrivingQuantity quantity =
      DrivingQuantityOf(reactions(), reaction(), [&](const EQ_STRINGPARAMETER& p) { return eq.read(p); });
  if (quantity == DrivingQuantity::Concentrations) {
    qv::ConcentrationEquations<EQ_EQUILRXNRATE>(e, *this);
    if (product && standard) {
      e.equation<EquilRateRow<K::ConcentrationProduct>>([&] { return CONCPROD - powers(both, CONCUSER, false); });
    } else if (product) {
      // Iterates ACTIVECOMPS, which Statements filled with the same reactants plus products that
      // the activity path uses directly.
      powerCalls(EquilRateRow<K::ConcentrationPower>{}, eq.read(ACTIVECOMPS), CONCUSER);
      e.equation<EquilRateRow<K::ConcentrationTermProduct>>([&] { return CONCPROD - terms(); });
    }
  } else if (quantity == DrivingQuantity::Activities) {
    const SUValue components = eq.read(ComponentList());
    for (EQ_StringSetIter c(components); c.More(); c.Next()) {
      // The phase is read again for each component and copied, so the row's closure keeps its own
      // string.
      const std::string phase = eq.read(reaction().PHASE);
      e.equation<EquilRateRow<K::PhaseComposition>>([&] { return ZEQ(*c) - (*Z)(phase.c_str(), *c); });
    }
    // The coefficients of statement `row` from T, P and the composition.
    const auto coefficientCall = [&](auto row, auto& coefficients) {
      // Passes T, P, ZEQ over the components and the coefficient array to be filled.
      e.call<decltype(row)>([&](auto& arguments) { arguments(*T, *P, e.C(ZEQ), e.C(coefficients)); });
    };
    // No ions in the vapour gives fugacity-based activities; no ions in another phase gives liquid
    // fugacities; ions give activity coefficients. For example, a vapour coefficient of 1, P =
    // 2.0265 and ZEQ = 0.5 give A = 1.0.
    if (eq.is(reaction().HASIONS, "No") && eq.is(reaction().PHASE, "Vapor")) {
      coefficientCall(EquilRateRow<K::VapFugCoef>{}, FUGA_COEFF_VAP);
      for (EQ_StringSetIter c(both); c.More(); c.Next())
        e.equation<EquilRateRow<K::VapAct>>([&] { return A(*c) - FUGA_COEFF_VAP(*c) * *P * ZEQ(*c) / P_REF; });
    } else if (eq.is(reaction().HASIONS, "No")) {
      coefficientCall(EquilRateRow<K::LiqFugCoef>{}, FUGA_COEFF_LIQ);
      for (EQ_StringSetIter c(both); c.More(); c.Next())
        e.equation<EquilRateRow<K::LiqAct>>([&] { return A(*c) - FUGA_COEFF_LIQ(*c) * ZEQ(*c) * *P / P_REF; });
    } else {
      coefficientCall(EquilRateRow<K::ActCoeff>{}, GAMMA);
      for (EQ_StringSetIter c(both); c.More(); c.Next())
        e.equation<EquilRateRow<K::ElecAct>>([&] { return A(*c) - GAMMA(*c) * ZEQ(*c); });
    }
    if (product && standard) {
      e.equation<EquilRateRow<K::ActivityProduct>>([&] { return CONCPROD - powers(both, A, false); });
    } else if (product) {
      powerCalls(EquilRateRow<K::ActivityPower>{}, both, A);
      e.equation<EquilRateRow<K::ActivityTermProduct>>([&] { return CONCPROD - terms(); });
    }
  }

  // Steady state while SOLMODE is within 1e-05 of 1.
  const auto steady = [&] { return ABS(-1.0 + SOLMODE) < 1e-05; };
  // The rate law's constant K comes from the class block.
  const auto k = [&]() -> qv::Ex { return equilibriumClass().K; };
  // KEQ is floored at 1e-05 so the divisions stay finite when it nears zero.
  const auto floorK = [&] { return MAX(keq(), 1e-05); };
  // The equilibrium of a quantity: its products' powers over KEQ against its
  // reactants' powers; the dynamic rate their difference times k.
  const auto equilibrium = [&](auto& of) {
    // Zero when the products' powers over KEQ equal the reactants' negated powers.
    return powers(products, of, false) / floorK() - powers(reactants, of, true);
  };
  const auto dynamic = [&](auto& of) {
    // The rate is k times the forward powers minus the reverse powers over KEQ.
    return rate() - k() * (powers(reactants, of, true) - powers(products, of, false) / floorK());
  };
  // With the product flag, the equations compare KEQ directly against CONCPROD, whichever quantity
  // filled it.
  if (product) {
    eq.runtimeIf(
        kEquilRateProductCondition,
        [&] { e.equation<EquilRateRow<K::SSEquilRate>>([&] { return keq() - CONCPROD; }); }, steady,
        [&] {
          e.equation<EquilRateRow<K::DynEquilRate>>([&] { return rate() - k() * (keq() - CONCPROD) / floorK(); });
        });
  } else if (eq.is(reaction().KEQMETHOD, "Rigorous") && !eq.is(reactions().PROPOPTION, "Simple")) {
    // Uses the same test as the activities path, so A is defined whenever this branch is taken.
    eq.runtimeIf(
        kEquilRateActivityCondition,
        [&] { e.equation<EquilRateRow<K::ActivityEquilibrium>>([&] { return equilibrium(A); }); }, steady,
        [&] { e.equation<EquilRateRow<K::EquilRateRig>>([&] { return dynamic(A); }); });
  } else {
    // Taken for concentrations and also when the method is neither text.
    eq.runtimeIf(
        kEquilRateConcentrationCondition,
        [&] { e.equation<EquilRateRow<K::ConcentrationEquilibrium>>([&] { return equilibrium(CONCUSER); }); },
        steady, [&] { e.equation<EquilRateRow<K::EquilRate>>([&] { return dynamic(CONCUSER); }); });
  }
}

namespace {

// A product member: 1.0 times the factor of each component of its set,
// leaving out the one at position `skip`.
double EquilRateProduct(EQ_EQUILRXNRATE& m, ProductSet over, ProductFactor factor, int sign, int skip) {
  EQ_VEXRXNCFG& reactions = *m.IRXNCFG;
  const std::string name = (*m.IRXN).v();
  EQ_VEXRXNPARAMUNION& reaction = reactions.RXNPARAM(name.c_str());
  // Picks reactants, products or both, as the product row asks.
  const SUValue set = over == ProductSet::Reactants  ? reaction.REACTANTS.v()
                      : over == ProductSet::Products ? reaction.PRODUCTS.v()
                                                     : EquilRateComponents(reaction.REACTANTS.v(),
                                                                           reaction.PRODUCTS.v());
  return qv::ProductOver(set, skip, [&](const char* c) {
    // Term factors are taken as they stand, with no power or floor.
    if (factor == ProductFactor::Term) return m.COMPDRVFORCETERM(c).v();
    const double nu = reactions.CSTOICH(reaction.PHASE.v(), c).COEF(name.c_str()).v();
    const double quantity = factor == ProductFactor::Concentration ? m.CONCUSER(c).v() : m.A(c).v();
    // For example, sign -1, coefficient 2 and A = 0.5 give 0.5^-2 = 4.
    return std::pow(qv::MaxOfTwo(quantity, 1e-35), sign * nu);
  });
}

}  // namespace

// Defines Prod<NUMBER>(skip) for each row of QV_EQUILRXNRATE_PRODUCTS, each a call to
// EquilRateProduct with that row's set, factor and sign.
#define QV_EQUILRXNRATE_PRODUCT_DEFINITION(NUMBER, SET, FACTOR, SIGN)                          \
  double EQ_EQUILRXNRATE::Prod##NUMBER(int skip) {                                             \
    return EquilRateProduct(*this, ProductSet::SET, ProductFactor::FACTOR, SIGN, skip);         \
  }
QV_EQUILRXNRATE_PRODUCTS(QV_EQUILRXNRATE_PRODUCT_DEFINITION)
#undef QV_EQUILRXNRATE_PRODUCT_DEFINITION

QV_MODEL_ARRAY_INSTANCES(EQ_EQUILRXNRATE)
