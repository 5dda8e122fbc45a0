// What the kinetic rate-law models of one reaction (power law, LHHW,
// generalized LHHW) share: the references by which they reach the reaction
// model that holds them, the start values of the rate constant, the
// concentrations and the driving-force factors, and the equation statements
// they have in common (the rate-constant forms, the concentrations in the
// user's units, the component powers, the driving-force terms, the reverse
// side and the rate).
//
// A rate-law type's equation list comes from its statement table
// (reactions/<type>.def, rows as in frame/statement_table.h) over the keys of
// RateLawKey; a statement that the type's table has no row for is not
// emitted in that type. The emitters below are templates over the table
// and the model, whose members they reach by the names every rate law
// shares (K, KREV, DFC, CONCUSER, COMPDRVFORCETERM ...).
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "frame/evaluation.h"
#include "frame/generated.h"
#include "frame/statement_table.h"
#include "reactions/calcconc.h"
#include "reactions/calckeq.h"
#include "reactions/mf2conc.h"
#include "reactions/vexclsdistunion.h"
#include "reactions/vexrxncfg.h"
#include "reactions/vexrxncfgmodel.h"
#include "types/variable_types.h"

namespace qv {

// The reaction state's arrays over reaction names as the rate laws reach
// them (those over phases are reactions/calcconc.h's).
using ReactionTerms = EQ_ARRAY_S<EQ_POS_LARGE, EQ_POS_LARGE>;
using ReactionRates = EQ_ARRAY_S<EQ_REACTION, EQ_REACTION>;

}  // namespace qv

// The first 27 members of every rate law: the four global links, the 22
// references to the enclosing dispatcher's properties (its own parameters
// and what it passes on of the reaction model), and the reaction set.
#define QV_RATE_LAW_REFERENCES(M)                                         \
  M(GLOBAL, EQ_REALPARAMETER, BAR_TO_N_M2, nullptr)                       \
  M(GLOBAL, EQ_REALPARAMETER, C_TO_K, nullptr)                            \
  M(GLOBAL, EQ_REALPARAMETER, HR_TO_S, nullptr)                           \
  M(GLOBAL, EQ_REALPARAMETER, R, "Ideal gas constant (kJ/kmol/k)")        \
  M(EXTERNAL, qv::PhaseFractions, CATEFF, nullptr)                        \
  M(EXTERNAL, qv::ClassDispatchers, CLSDIST, nullptr)                     \
  M(EXTERNAL, qv::ConcentrationModels, DRVFORCE, nullptr)                 \
  M(EXTERNAL, qv::ReactionTerms, DRVFORCETERM, nullptr)                   \
  M(EXTERNAL, qv::ReactionTerms, DRVFORCETERMREV, nullptr)                \
  M(EXTERNAL, qv::PhaseFractions, HOLDUP, nullptr)                        \
  M(EXTERNAL, EQ_INTEGERPARAMETER, ICFG, nullptr)                         \
  M(EXTERNAL, EQ_INTEGERPARAMETER, ICLS, nullptr)                         \
  M(EXTERNAL, EQ_STRINGPARAMETER, IRXN, nullptr)                          \
  M(EXTERNAL, qv::ConfigurationModels, IRXNCFGMODEL, nullptr)             \
  M(EXTERNAL, EQ_INTEGERPARAMETER, IRXNCONCTYPE, nullptr)                 \
  M(EXTERNAL, EQ_INTEGERPARAMETER, ISUBCLS, nullptr)                      \
  M(EXTERNAL, qv::ReactionTerms, K, nullptr)                              \
  M(EXTERNAL, qv::PerReaction, KEQ, nullptr)                              \
  M(EXTERNAL, qv::ReactionTerms, KREV, nullptr)                           \
  M(EXTERNAL, qv::PerReaction, LNKEQ, nullptr)                            \
  M(EXTERNAL, qv::PhaseMolarWeights, MW, nullptr)                         \
  M(EXTERNAL, EQ_PRESSURE, P, nullptr)                                    \
  M(EXTERNAL, qv::ReactionRates, RATE, nullptr)                           \
  M(EXTERNAL, qv::PhaseDensities, RHO, nullptr)                           \
  M(EXTERNAL, EQ_TEMPERATURE, T, nullptr)                                 \
  M(EXTERNAL, qv::PhaseCompositions, Z, nullptr)                          \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG>, IRXNCFG, nullptr)

// The reaction's own sets, read afresh at every use: its forward and reverse
// driving-force components.
#define QV_RATE_LAW_FORWARD_COMPONENTS (*IRXNCFG).RXNPARAM((*IRXN).v()).ACTIVECOMPS
#define QV_RATE_LAW_REVERSE_COMPONENTS (*IRXNCFG).RXNPARAM((*IRXN).v()).ACTIVECOMPSREV

namespace qv {

// The equation statements the rate laws share, one key each.
enum class RateLawKey {
  // K(IRXN) by KMETHOD, each of "Standard" and "Reference" divided by the
  // pre-exponential factor for partial pressures in N/sqm; 0 for any other.
  RateConstantP_Standard,
  RateConstant_Standard,
  RateConstantP_Reference,
  RateConstant_Reference,
  RateConstant_Other,
  // CONCUSER(c) from the concentration model of the reaction's type.
  ConcentrationInUserUnits,
  // The forward power of each component: scaled by the pressure unit or by
  // 100 (the power law), or as a quotient equal to 1; or the power call.
  Power_PressureScaled,
  Power_Scaled,
  Power_Quotient,
  Power_Call,
  DFTerm,
  // Reversible with user-specified reverse parameters.
  DFConst,
  DFConstRev,
  RateConstantRev,
  // Reversible with automatic reverse parameters: DFC = DFCREV = 1,
  // KREV KEQ = K.
  Automatic_DFC,
  Automatic_DFCREV,
  Automatic_KREV,
  // The reverse power of each component, and the reverse term.
  PowerRev_Quotient,
  PowerRev_Call,
  DFTermrev,
  // Irreversible: DFC = 1, the reverse terms 0.
  Irreversible_DFC,
  Irreversible_DFCREV,
  Irreversible_DRVFORCETERMREV,
  Irreversible_KREV,
  ReactionRate_ReacVol,
  ReactionRate_CatWt,
  // The adsorption of an LHHW law: ln KADS(i) by its correlation and KADS(i)
  // of each term, each term's powers of its components (a quotient equal
  // to 1, or the power call), and the adsorption expression, 1 without
  // terms.
  LnKadsTerm,
  KadsTerm,
  AdsorptionPower_Quotient,
  AdsorptionPower_Call,
  NoAdsorptionTerms,
  AdsExpressTerm,
};

template <class Table, RateLawKey Key>
using RateLawRow = StatementRow<Table, Key>;

// Whether the type's table has a row for the statement.
template <class Table, RateLawKey Key>
inline constexpr bool kHasRateLawRow = RateLawRow<Table, Key>::number != 0;

// ---------------------------------------------------------------- defaults

// Statements 1 to 4 of every kinetic rate law: its four global constants.
template <class M>
void AssignRateLawGlobals(const Assignments& set, M& m) {
  set(1, m.BAR_TO_N_M2.LinkedParameter(), 100000.0);
  set(2, m.C_TO_K.LinkedParameter(), 273.15);
  set(3, m.HR_TO_S.LinkedParameter(), 3600.0);
  set(4, m.R.LinkedParameter(), 8.31433);
}

// ---------------------------------------------------------------- reading

// On current values: the reaction's parameters, RXNPARAM(IRXN) of the
// reaction set, by the current name, and the configuration model.
template <class M>
EQ_VEXRXNPARAMUNION& ReactionOf(M& m) {
  return (*m.IRXNCFG).RXNPARAM((*m.IRXN).v());
}
template <class M>
EQ_VEXRXNCFGMODEL& ConfigurationOf(M& m) {
  return (*m.IRXNCFGMODEL)((*m.ICFG).v());
}

// On current values: whether the reverse parameters of a reversible
// reaction are computed automatically, so that the rate law holds an
// equilibrium-constant model (EQUILCALC holds one element, else none).
inline bool HoldsEquilibriumConstant(const EQ_VEXRXNPARAMUNION& reaction) {
  return TextIs(reaction.REVERSIBLE.v(), "Yes") && TextIs(reaction.REVPARAMCALC.v(), "Automatic");
}

// Whether the reaction's concentrations are partial pressures in N/sqm (the
// unit is tested only for partial pressures).
template <class Text>
bool PartialPressureInNsqm(const EQ_VEXRXNPARAMUNION& reaction, Text text) {
  return TextIs(text(reaction.CBASIS), "Partial pressure") && TextIs(text(reaction.PRESUNIT), "N/sqm");
}

// ----------------------------------------------------------- start values

// K's start value: "Standard" the Arrhenius form at T, "Reference" the form
// referred to TREF (absolute temperatures); another method none.
template <class M>
std::optional<double> RateConstantStart(M& m) {
  EQ_VEXRXNPARAMUNION& reaction = ReactionOf(m);
  const double tk = (*m.T).v() + m.C_TO_K.LinkedParameter().v();
  const double r = m.R.LinkedParameter().v();
  if (TextIs(reaction.KMETHOD.v(), "Standard"))
    return reaction.PRE_EXP.v() * std::pow(tk, reaction.TEMP_EXP.v()) *
           std::exp((reaction.ACT_ENERGY.v() * -1000000.0) / (tk * r));
  if (TextIs(reaction.KMETHOD.v(), "Reference")) {
    const double tref = reaction.TREF.v() + m.C_TO_K.LinkedParameter().v();
    return reaction.PRE_EXP.v() * std::pow(tk / tref, reaction.TEMP_EXP.v()) *
           std::exp(-(1.0 / tk - 1.0 / tref) * (reaction.ACT_ENERGY.v() * 1000000.0 / r));
  }
  return std::nullopt;
}

// Statements n, n + 1 and n + 2: K(IRXN) by KMETHOD, integer 0 for another
// method.
template <class M>
void AssignRateConstant(const Assignments& set, int n, M& m) {
  EQ_POS_LARGE& k = (*m.K)((*m.IRXN).v());
  const std::optional<double> start = RateConstantStart(m);
  if (!start)
    set(n + 2, k, 0);
  else
    set.finite(TextIs(ReactionOf(m).KMETHOD.v(), "Standard") ? n : n + 1, k, *start);
}

// A driving-force constant exp(A + B / TK + C ln TK + D TK) of the four
// coefficients at the model's temperature.
template <class M>
double DrivingForceConstant(M& m, const EQ_REALVARIABLE& a, const EQ_REALVARIABLE& b, const EQ_REALVARIABLE& c,
                            const EQ_REALVARIABLE& d) {
  const double tk = (*m.T).v() + m.C_TO_K.LinkedParameter().v();
  return std::exp(a.v() + b.v() / tk + c.v() * std::log(tk) + d.v() * tk);
}

// The reaction's element of one of the reaction state's arrays, on current
// values.
template <class M, class Array>
auto& AtReaction(M& m, Array& array) {
  return (*array)((*m.IRXN).v());
}

// Automatic reverse parameters, statements n to n + 2: DFC and DFCREV 1.0,
// KREV(IRXN) := K(IRXN) / (KEQ(IRXN) + 1e-05).
template <class M>
void AssignAutomaticReverse(const Assignments& set, int n, M& m) {
  set(n, m.DFC, 1.0);
  set(n + 1, m.DFCREV, 1.0);
  set.finite(n + 2, AtReaction(m, m.KREV), AtReaction(m, m.K).v() / (AtReaction(m, m.KEQ).v() + 1e-05));
}

// Statements n to n + 5 of a reversible reaction: for "User-Specified"
// reverse parameters DFC and DFCREV from the correlations of the reaction's
// class block and KREV(IRXN) := K(IRXN); for any other, DFC and DFCREV 1 and
// KREV(IRXN) := K(IRXN) / (KEQ(IRXN) + 1e-05).
template <class M, class Block>
void AssignReverseConstants(const Assignments& set, int n, M& m, Block& block) {
  if (TextIs(ReactionOf(m).REVPARAMCALC.v(), "User-Specified")) {
    set.finite(n, m.DFC, DrivingForceConstant(m, block.AF, block.BF, block.CF, block.DF));
    set.finite(n + 1, m.DFCREV, DrivingForceConstant(m, block.AR, block.BR, block.CR, block.DR));
    set.finite(n + 2, AtReaction(m, m.KREV), AtReaction(m, m.K).v());
  } else {
    AssignAutomaticReverse(set, n + 3, m);
  }
}

// Statement n: CONCUSER(c), the concentration of the reaction's type in the
// reaction's unit, for each component of the model's ACTIVECOMPS.
template <class M>
void AssignConcentrations(const Assignments& set, int n, M& m) {
  EQ_VEXRXNPARAMUNION& reaction = ReactionOf(m);
  EQ_MF2CONC& concentrations = (*m.DRVFORCE)((*m.IRXNCONCTYPE).v());
  const SUValue components = m.ACTIVECOMPS.v();
  for (EQ_StringSetIter c(components); c.More(); c.Next())
    set.finite(n, m.CONCUSER(*c),
               (concentrations.CONC(*c).v() - reaction.CONCUNITCONV2.v()) / reaction.CONCUNITCONV1.v());
}

// A component's power as it starts: (CONCUSER(c) + 1e-35) ^ exponent.
template <class M>
double PowerStart(M& m, const char* c, const EQ_REALVARIABLE& exponent) {
  return std::pow(m.CONCUSER(c).v() + 1e-35, exponent.v());
}

// Statement n: each factor(c) := (CONCUSER(c) + 1e-35) ^ exponent(c) over a
// set of the reaction's components.
template <class M, class Factor, class Exponent>
void AssignPowers(const Assignments& set, int n, M& m, const SUValue& components, Factor factor,
                  Exponent exponent) {
  for (EQ_StringSetIter c(components); c.More(); c.Next()) set.finite(n, factor(*c), PowerStart(m, *c, exponent(*c)));
}

// ----------------------------------------------------------------- equations

// The reaction's parameters and its name as the pass that runs reads them.
template <class M>
EQ_VEXRXNPARAMUNION& ReactionIn(const EquationWalk& eq, M& m) {
  return (*m.IRXNCFG).RXNPARAM(eq.read(*m.IRXN));
}
template <class M>
EQ_VEXRXNCFGMODEL& ConfigurationIn(const EquationWalk& eq, M& m) {
  return (*m.IRXNCFGMODEL)(eq.read(*m.ICFG));
}

// The reaction's element of one of the reaction state's arrays.
template <class M, class Array>
auto& AtReaction(const EquationWalk& eq, M& m, Array& array) {
  return (*array)(eq.read(*m.IRXN));
}

// The absolute temperature T + C_TO_K, and TREF + C_TO_K.
template <class M>
Ex Kelvin(M& m) {
  return *m.T + m.C_TO_K.LinkedParameter();
}

// K(IRXN), by KMETHOD and the basis.
template <class Table, class M>
void RateConstantEquations(StatementEmitter& e, M& m) {
  EquationWalk& eq = e.walk();
  const auto reaction = [&]() -> EQ_VEXRXNPARAMUNION& { return ReactionIn(eq, m); };
  const auto k = [&]() -> Ex { return AtReaction(eq, m, m.K); };
  const auto tref = [&]() -> Ex { return reaction().TREF + m.C_TO_K.LinkedParameter(); };
  const auto arrhenius = [&] {
    return EXP(-1000000.0 * reaction().ACT_ENERGY / (m.R.LinkedParameter() * Kelvin(m)));
  };
  const auto referred = [&] {
    return EXP(-(1000000.0 * reaction().ACT_ENERGY / m.R.LinkedParameter() * (1 / Kelvin(m) - 1 / tref())));
  };
  const auto scaledK = [&] { return k() / (1e-35 + reaction().PRE_EXP); };
  const bool nsqm = PartialPressureInNsqm(reaction(), [&](const EQ_STRINGPARAMETER& p) { return eq.read(p); });
  using K = RateLawKey;
  if (eq.is(reaction().KMETHOD, "Standard")) {
    if (nsqm)
      e.equation<RateLawRow<Table, K::RateConstantP_Standard>>(
          [&] { return scaledK() - POW(Kelvin(m), reaction().TEMP_EXP) * arrhenius(); });
    else
      e.equation<RateLawRow<Table, K::RateConstant_Standard>>(
          [&] { return k() - reaction().PRE_EXP * POW(Kelvin(m), reaction().TEMP_EXP) * arrhenius(); });
  } else if (eq.is(reaction().KMETHOD, "Reference")) {
    if (nsqm)
      e.equation<RateLawRow<Table, K::RateConstantP_Reference>>(
          [&] { return scaledK() - POW(Kelvin(m) / tref(), reaction().TEMP_EXP) * referred(); });
    else
      e.equation<RateLawRow<Table, K::RateConstant_Reference>>(
          [&] { return k() - reaction().PRE_EXP * POW(Kelvin(m) / tref(), reaction().TEMP_EXP) * referred(); });
  } else {
    e.equation<RateLawRow<Table, K::RateConstant_Other>>([&] { return k(); });
  }
}

// CONCUSER(c) for each component of the model's ACTIVECOMPS, from the
// concentration model of the reaction's type (the loop over the one-element
// set holding IRXNCONCTYPE runs once, with that type).
template <class Table, class M>
void ConcentrationEquations(StatementEmitter& e, M& m) {
  EquationWalk& eq = e.walk();
  const SUValue components = eq.read(m.ACTIVECOMPS);
  for (EQ_StringSetIter c(components); c.More(); c.Next()) {
    e.equation<RateLawRow<Table, RateLawKey::ConcentrationInUserUnits>>([&] {
      EQ_VEXRXNPARAMUNION& reaction = ReactionIn(eq, m);
      return m.CONCUSER(*c) -
             ((*m.DRVFORCE)(eq.read(*m.IRXNCONCTYPE)).CONC(*c) - reaction.CONCUNITCONV2) / reaction.CONCUNITCONV1;
    });
  }
}

// max(CONCUSER(c), 1e-35) ^ exponent, the power a factor stands for.
template <class M>
Ex ConcentrationPower(M& m, const char* c, EQ_VarParam& exponent) {
  return POW(MAX(m.CONCUSER(c), 1e-35), exponent);
}

// One component's power: factor = max(CONCUSER, 1e-35) ^ exponent, by the
// configuration's POWMETHOD written as an equation ("Standard") or taken
// from the power procedure. The power law scales the forward one by the
// pressure unit (partial pressures and fugacities) or by 100; the other
// forms write it as a quotient equal to 1.
template <class Table, RateLawKey Quotient, RateLawKey Call, bool Scaled, class M>
void PowerEquation(StatementEmitter& e, M& m, const char* c, EQ_VarParam& factor, EQ_VarParam& exponent) {
  EquationWalk& eq = e.walk();
  using K = RateLawKey;
  if (!eq.is(ConfigurationIn(eq, m).POWMETHOD, "Standard")) {
    e.call<RateLawRow<Table, Call>>([&](auto& arguments) {
      arguments(m.CONCUSER(c), exponent, ConfigurationIn(eq, m).EPSPOW, factor);
    });
  } else if constexpr (Scaled) {
    EQ_VEXRXNPARAMUNION& reaction = ReactionIn(eq, m);
    if (eq.is(reaction.CBASIS, "Partial pressure") || eq.is(reaction.CBASIS, "Fugacity"))
      e.equation<RateLawRow<Table, K::Power_PressureScaled>>([&] {
        return -(0.001 * (ReactionIn(eq, m).CONCUNITCONV1 * (factor - ConcentrationPower(m, c, exponent))));
      });
    else
      e.equation<RateLawRow<Table, K::Power_Scaled>>(
          [&] { return -(100 * (factor - ConcentrationPower(m, c, exponent))); });
  } else {
    e.equation<RateLawRow<Table, Quotient>>([&] { return 1 - factor / ConcentrationPower(m, c, exponent); });
  }
}

// COMPDRVFORCETERM(c) for each component of the reaction's ACTIVECOMPS.
template <class Table, class M>
void ForwardPowerEquations(StatementEmitter& e, M& m) {
  EquationWalk& eq = e.walk();
  const SUValue components = eq.read(ReactionIn(eq, m).ACTIVECOMPS);
  for (EQ_StringSetIter c(components); c.More(); c.Next())
    PowerEquation<Table, RateLawKey::Power_Quotient, RateLawKey::Power_Call,
                  kHasRateLawRow<Table, RateLawKey::Power_Scaled>>(e, m, *c, m.COMPDRVFORCETERM(*c),
                                                                   ReactionIn(eq, m).EXPONENT(*c));
}

// A driving-force term: term = ((1.0 / DRVSCALE) * constant) * the product
// of the factors over the components.
template <class Row, class M, class Factors>
void DrivingForceTermEquation(StatementEmitter& e, M& m, EQ_VarParam& term, EQ_VarParam& constant,
                              const SUValue& components, Factors& factors) {
  e.equation<Row>([&] {
    return term - 1.0 / m.DRVSCALE * constant * PRODUCT(components, [&](const char* c) -> Ex { return factors(c); });
  });
}

// DFTerm: DRVFORCETERM(IRXN) from DFC and the forward factors.
template <class Table, class M>
void ForwardTermEquation(StatementEmitter& e, M& m) {
  EquationWalk& eq = e.walk();
  const SUValue components = eq.read(ReactionIn(eq, m).ACTIVECOMPS);
  DrivingForceTermEquation<RateLawRow<Table, RateLawKey::DFTerm>>(e, m, AtReaction(eq, m, m.DRVFORCETERM), m.DFC,
                                                                  components, m.COMPDRVFORCETERM);
}

// A driving-force constant = exp((A + B / TK) + (C ln TK + D TK)).
template <class Row, class M>
void DrivingForceConstantEquation(StatementEmitter& e, M& m, EQ_VarParam& constant, EQ_VarParam& a, EQ_VarParam& b,
                                  EQ_VarParam& c, EQ_VarParam& d) {
  e.equation<Row>([&] { return constant - EXP((a + b / Kelvin(m)) + (c * LN(Kelvin(m)) + d * Kelvin(m))); });
}

// The reverse side, by REVERSIBLE and REVPARAMCALC: for a reversible
// reaction the two driving-force constants and KREV (from the correlations
// of the reaction's class block, `block()`, for "User-Specified" reverse
// parameters, else automatic from KEQ), the reverse powers and DFTermrev;
// for any other reaction DFC = 1 and the reverse terms 0.
template <class Table, class M, class Block>
void ReverseEquations(StatementEmitter& e, M& m, Block block) {
  EquationWalk& eq = e.walk();
  using K = RateLawKey;
  const auto k = [&]() -> EQ_VarParam& { return AtReaction(eq, m, m.K); };
  const auto krev = [&]() -> EQ_VarParam& { return AtReaction(eq, m, m.KREV); };
  if (eq.is(ReactionIn(eq, m).REVERSIBLE, "Yes")) {
    if (eq.is(ReactionIn(eq, m).REVPARAMCALC, "User-Specified")) {
      DrivingForceConstantEquation<RateLawRow<Table, K::DFConst>>(e, m, m.DFC, block().AF, block().BF, block().CF,
                                                                 block().DF);
      DrivingForceConstantEquation<RateLawRow<Table, K::DFConstRev>>(e, m, m.DFCREV, block().AR, block().BR,
                                                                    block().CR, block().DR);
      e.equation<RateLawRow<Table, K::RateConstantRev>>([&] { return krev() - k(); });
    } else {
      e.equation<RateLawRow<Table, K::Automatic_DFC>>([&] { return -1.0 + m.DFC; });
      e.equation<RateLawRow<Table, K::Automatic_DFCREV>>([&] { return -1.0 + m.DFCREV; });
      e.equation<RateLawRow<Table, K::Automatic_KREV>>(
          [&] { return krev() * AtReaction(eq, m, m.KEQ) - k(); });
    }
    const SUValue components = eq.read(ReactionIn(eq, m).ACTIVECOMPSREV);
    for (EQ_StringSetIter c(components); c.More(); c.Next())
      PowerEquation<Table, K::PowerRev_Quotient, K::PowerRev_Call, false>(
          e, m, *c, m.COMPDRVFORCETERMREV(*c), ReactionIn(eq, m).EXPONENTREV(*c));
    DrivingForceTermEquation<RateLawRow<Table, K::DFTermrev>>(e, m, AtReaction(eq, m, m.DRVFORCETERMREV), m.DFCREV,
                                                             components, m.COMPDRVFORCETERMREV);
  } else {
    e.equation<RateLawRow<Table, K::Irreversible_DFC>>([&] { return -1.0 + m.DFC; });
    e.equation<RateLawRow<Table, K::Irreversible_DFCREV>>([&]() -> Ex { return m.DFCREV; });
    e.equation<RateLawRow<Table, K::Irreversible_DRVFORCETERMREV>>(
        [&]() -> Ex { return AtReaction(eq, m, m.DRVFORCETERMREV); });
    e.equation<RateLawRow<Table, K::Irreversible_KREV>>([&]() -> Ex { return krev(); });
  }
}

// The adsorption expression that divides an LHHW rate, and its scale.
struct Adsorption {
  EQ_VarParam& expression;
  EQ_VarParam& scale;
};

// RATE(IRXN) by the reaction's RBASIS, "Reac-Vol" or "Cat-Wt" (another
// basis gives no equation): the net rate K DRVFORCETERM - KREV
// DRVFORCETERMREV in the reaction's rate unit, times DRVSCALE, and on the
// catalyst basis the catalyst's density, solid fraction and efficiency over
// the phase's holdup. With an adsorption expression RATE is multiplied by
// it and DRVSCALE divided by its scale.
template <class Table, class M>
void ReactionRateEquation(StatementEmitter& e, M& m, const Adsorption* adsorption = nullptr) {
  EquationWalk& eq = e.walk();
  using K = RateLawKey;
  const auto reaction = [&]() -> EQ_VEXRXNPARAMUNION& { return ReactionIn(eq, m); };
  const auto configuration = [&]() -> EQ_VEXRXNCFGMODEL& { return ConfigurationIn(eq, m); };
  const auto net = [&] {
    return AtReaction(eq, m, m.K) * AtReaction(eq, m, m.DRVFORCETERM) -
           AtReaction(eq, m, m.KREV) * AtReaction(eq, m, m.DRVFORCETERMREV);
  };
  const auto phase = [&] { return std::string(eq.read(reaction().PHASE)); };
  const auto rate = [&]() -> Ex {
    Ex r = AtReaction(eq, m, m.RATE);
    return adsorption != nullptr ? r * adsorption->expression : r;
  };
  const auto catalyst = [&] {
    const std::string ph = phase();
    return configuration().CATDENSITY * (*m.CATEFF)(ph.c_str()) * net();
  };
  const auto holdup = [&]() -> Ex { return (*m.HOLDUP)(phase().c_str()); };
  if (eq.is(reaction().RBASIS, "Reac-Vol")) {
    e.equation<RateLawRow<Table, K::ReactionRate_ReacVol>>([&] {
      if (adsorption != nullptr)
        return rate() -
               m.DRVSCALE / adsorption->scale * m.HR_TO_S.LinkedParameter() * (reaction().RATEUNITCONV * net());
      return rate() - m.HR_TO_S.LinkedParameter() * reaction().RATEUNITCONV * (m.DRVSCALE * net());
    });
  } else if (eq.is(reaction().RBASIS, "Cat-Wt")) {
    e.equation<RateLawRow<Table, K::ReactionRate_CatWt>>([&] {
      const Ex solid = 1.0 - configuration().BEDVOIDAGE;
      if (adsorption != nullptr)
        return rate() * holdup() - m.DRVSCALE / adsorption->scale * m.HR_TO_S.LinkedParameter() *
                                       (reaction().RATEUNITCONV * solid * catalyst());
      return rate() * holdup() -
             m.HR_TO_S.LinkedParameter() * reaction().RATEUNITCONV * (m.DRVSCALE * solid * catalyst());
    });
  }
}

// A rate law's whole equation list in its six groups: the rate constant,
// the concentrations, the forward powers, the forward term, the reverse
// side (with the driving-force correlations of `block()`, the reaction's
// block of the law) and the rate, divided by `adsorption` where there is one.
template <class Table, class M, class Block>
void RateLawEquations(StatementEmitter& e, M& m, Block block, const Adsorption* adsorption = nullptr) {
  RateConstantEquations<Table>(e, m);
  ConcentrationEquations<Table>(e, m);
  ForwardPowerEquations<Table>(e, m);
  ForwardTermEquation<Table>(e, m);
  ReverseEquations<Table>(e, m, block);
  ReactionRateEquation<Table>(e, m, adsorption);
}

// ------------------------------------------------------ evaluation members

// On current values, leaving out the factor at 0-based position `skip`
// (none for a negative one or one past the last): over the reaction's
// forward components, BAR_TO_N_M2 raised to each exponent, and the forward
// factors; over its reverse components, the reverse factors.
template <class M>
double PressureScaleProduct(M& m, int skip) {
  EQ_VEXRXNPARAMUNION& reaction = ReactionOf(m);
  const double bar = m.BAR_TO_N_M2.LinkedParameter().v();
  return ProductOver(reaction.ACTIVECOMPS.v(), skip,
                     [&](const char* c) { return std::pow(bar, reaction.EXPONENT(c).v()); });
}
template <class M>
double ForwardFactorProduct(M& m, int skip) {
  return ProductOver(ReactionOf(m).ACTIVECOMPS.v(), skip, [&](const char* c) { return m.COMPDRVFORCETERM(c).v(); });
}
template <class M>
double ReverseFactorProduct(M& m, int skip) {
  return ProductOver(ReactionOf(m).ACTIVECOMPSREV.v(), skip,
                     [&](const char* c) { return m.COMPDRVFORCETERMREV(c).v(); });
}


// ------------------------------------------ start values every law repeats

// Statements n and n + 1: the lower bound 0 of each forward factor, then of
// each reverse factor.
template <class M>
void AssignFactorBounds(const Assignments& set, int n, M& m) {
  const SUValue forward = ReactionOf(m).ACTIVECOMPS.v(), reverse = ReactionOf(m).ACTIVECOMPSREV.v();
  for (EQ_StringSetIter c(forward); c.More(); c.Next()) set(n, m.COMPDRVFORCETERM(*c).LOWER(), 0);
  for (EQ_StringSetIter c(reverse); c.More(); c.Next()) set(n + 1, m.COMPDRVFORCETERMREV(*c).LOWER(), 0);
}

// Statements n and n + 1: ACTIVECOMPS, the reaction's forward components
// united with its reverse ones, and the lower bound 0 of each CONCUSER.
template <class M>
void AssignActiveComponents(const Assignments& set, int n, M& m) {
  SUValue both = ReactionOf(m).ACTIVECOMPS.v();
  both += ReactionOf(m).ACTIVECOMPSREV.v();
  set(n, m.ACTIVECOMPS, EQ_SetValue(both));
  for (EQ_StringSetIter c(m.ACTIVECOMPS.v()); c.More(); c.Next()) set(n + 1, m.CONCUSER(*c).LOWER(), 0);
}

// Statements n and n + 1: DRVSCALE fixed, at 1.0.
template <class M>
void AssignFixedScale(const Assignments& set, int n, M& m) {
  set(n, m.DRVSCALE.SPEC(), EQ_SpecType::Fixed);
  set(n + 1, m.DRVSCALE, 1.0);
}

// Statement n: each equilibrium-constant model the index set holds names
// the model's reaction set.
template <class M>
void NameEquilibriumModels(const Assignments& set, int n, M& m) {
  for (EQ_IntegerSetIter i(m.EQ_EQUILCALC_SET1.v()); i.More(); i.Next()) set(n, m.EQUILCALC(*i).IRXNCFG, m.IRXNCFG.v());
}

// Statement n: DRVFORCETERM(IRXN) := the forward product x (DFC x (1 /
// DRVSCALE)), with DFC as it stands.
template <class M>
void AssignForwardTerm(const Assignments& set, int n, M& m) {
  set.finite(n, AtReaction(m, m.DRVFORCETERM), ForwardFactorProduct(m, -1) * (m.DFC.v() * (1 / m.DRVSCALE.v())));
}

// A reversible reaction's statements n and n + 1: the reverse powers, then
// DRVFORCETERMREV(IRXN) := the reverse product x (DFCREV x (1 / DRVSCALE)).
template <class M>
void AssignReverseTerm(const Assignments& set, int n, M& m) {
  EQ_VEXRXNPARAMUNION& reaction = ReactionOf(m);
  AssignPowers(
      set, n, m, reaction.ACTIVECOMPSREV.v(), [&](const char* c) -> EQ_REALVARIABLE& { return m.COMPDRVFORCETERMREV(c); },
      [&](const char* c) -> EQ_REALVARIABLE& { return reaction.EXPONENTREV(c); });
  set.finite(n + 1, AtReaction(m, m.DRVFORCETERMREV),
             ReverseFactorProduct(m, -1) * (m.DFCREV.v() * (1 / m.DRVSCALE.v())));
}

// An irreversible reaction, statements n to n + 2: DFC 1.0, DRVFORCETERMREV
// and KREV 0.0.
template <class M>
void AssignIrreversible(const Assignments& set, int n, M& m) {
  set(n, m.DFC, 1.0);
  set(n + 1, AtReaction(m, m.DRVFORCETERMREV), 0.0);
  set(n + 2, AtReaction(m, m.KREV), 0.0);
}

}  // namespace qv
