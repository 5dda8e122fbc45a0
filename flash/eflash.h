// The electrolyte flash family: the electrolyte flash and its external-state
// sister, whose temperature, pressure, vapour and liquid+salt state,
// generation and efficiency type are its holder's. Both read an electrolyte
// chemistry through the structure reference CHEM, named by CHEMISTRYNAME;
// they size their salt arrays over the chemistry's salt reactions and their
// reaction arrays over its reactions, and rebuild their own NRXN and NSRXN
// (the reactions whose species are all among their components, and the
// salt reactions of those) on every run of their statements. The sisters
// share their member runs, their statements and their evaluation members;
// each type's EflashTable gives what differs: statement numbers, the
// members it owns, its two product members.
#pragma once

#include <cmath>
#include <utility>

#include "flash/chemistry.h"
#include "flash/flash2_equations.h"
#include "frame/evaluation.h"
#include "frame/shared_functions.h"

// Members 1 to 6: the global links, in case-insensitive order.
#define QV_EFLASH_LINKS(M)                                                                         \
  M(GLOBAL, EQ_FLASHMODE, GLOBALFLASHBASIS, "Global flash calculation method")                    \
  M(GLOBAL, EQ_FLASHSMOOTHTOL, GLOBALFLASHSMOOTHTOL, "Global tolerance for SmoothEquation flash") \
  M(GLOBAL, EQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                 \
  M(GLOBAL, EQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                 \
  M(GLOBAL, EQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                \
  M(GLOBAL, EQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")

// The chemistry, the own reaction sets and the first options (EFFTYPE,
// where the flash holds it, follows them) ...
#define QV_EFLASH_CHEMISTRY(M)                                                                     \
  M(MEMBER, EQ_STRINGPARAMETER, CHEMISTRYNAME, nullptr)                                            \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_CHEMISTRY>, CHEM, nullptr)                                \
  M(MEMBER, EQ_INTEGERSET, NRXN, "Set of all local reactions")                                     \
  M(MEMBER, EQ_INTEGERSET, NSRXN, "Set of local salt reactions")                                   \
  M(MEMBER, EQ_VALIDPHASETYPE, VALIDPHASES, nullptr)                                               \
  M(MEMBER, EQ_FLASHSMOOTHTOL, FLASHSMOOTHTOL, "Tolerance for SmoothEquation Flash")
// ... the other options and the feed ...
#define QV_EFLASH_OPTIONS(M)                                                                       \
  M(MEMBER, EQ_FLASHMODE, FLASHBASIS, "Basis for solving flash")                                   \
  M(MEMBER, EQ_COMPONENTS, METHOD, "Log-transformed formulation option")                           \
  M(MEMBER, EQ_REALPARAMETER, T_25, nullptr)                                                       \
  M(MEMBER, EQ_REALPARAMETER, P_1, nullptr)                                                        \
  M(MEMBER, EQ_YESNO, APPROXSOLIDDEN, "Yes to calculate solid density at std. T & P")              \
  M(MEMBER, EQ_YESNO, ENTROPYCALCULATION, "Flag for perform entropy calculation")                  \
  M(MEMBER, EQ_YESNO, MATERIALBALANCE, "Flag for perform material balance")                        \
  M(MEMBER, EQ_YESNO, ENERGYBALANCE, "Flag for perform energy balance")                            \
  M(MEMBER, EQ_YESNO, TCRXNS, "'NO' to disable electrolyte reactions")                             \
  M(MEMBER, EQ_NOTYPE, FF, "Feed fraction")                                                        \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, ZF, "Feed mole fractions", OVER(ComponentList()))          \
  M(MEMBER, EQ_ENTH_MOL, HF, "Feed enthalpy")
// ... the liquid+salt phase's properties and the liquid ...
#define QV_EFLASH_LIQUID(M)                                                                        \
  M(MEMBER, EQ_ENTR_MOL, SLS, "Liquid+salt entropy")                                               \
  M(MEMBER, EQ_DENS_MOL, RHOLS, "Liquid+salt density")                                             \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOMLS, "Liquid+salt mass density")                                  \
  M(MEMBER, EQ_MOLWEIGHT, MWLS, "Liquid+salt mole weight")                                         \
  M(MEMBER, EQ_NOTYPE, LF, "Liquid fraction")                                                      \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X, "Liquid mole fractions", OVER(ComponentList()))         \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, XT, nullptr, OVER(ComponentList()))                        \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, XLOG, "Log of liquid mole fractions", OVER(ComponentList()))     \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL, "Liquid enthalpy")                                                \
  M(MEMBER, EQ_ENTR_MOL_LIQ, SL, "Liquid entropy")                                                 \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL, "Liquid density")                                               \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOML, "Liquid mass density")                                        \
  M(MEMBER, EQ_MOLWEIGHT, MWL, "Liquid mole weight")
// ... the true phase, the salt phases over the chemistry's salt reactions
// and the salt-free fractions and slacks ...
#define QV_EFLASH_SALTS(M)                                                                         \
  M(MEMBER, EQ_NOTYPE, TF, "True fraction")                                                        \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, ZT, "True mole fractions", OVER(ComponentList()))          \
  M(MEMBER, EQ_ENTH_MOL, HT, "True enthalpy")                                                      \
  M(MEMBER, EQ_ENTR_MOL, ST, "True entropy")                                                       \
  M(ARRAY, EQ_ARRAY_IS, EQ_MOLEFRACTION, W, "Salt phase compositions", OVER((*CHEM).NSRXN),        \
    OVER(ComponentList()))                                                                         \
  M(ARRAY, EQ_ARRAY_I, EQ_ENTH_MOL_SOL, HS, "Salt phase enthalpies", OVER((*CHEM).NSRXN))          \
  M(ARRAY, EQ_ARRAY_I, EQ_ENTR_MOL_SOL, SS, "Salt phase entropies", OVER((*CHEM).NSRXN))           \
  M(ARRAY, EQ_ARRAY_I, EQ_DENS_MOL_SOL, RHOS, "Salt phase densities", OVER((*CHEM).NSRXN))         \
  M(ARRAY, EQ_ARRAY_I, EQ_DENS_MASS_SOL, RHOMS, "Salt phase mass densities", OVER((*CHEM).NSRXN))  \
  M(ARRAY, EQ_ARRAY_I, EQ_MOLWEIGHT, MWS, "Salt phase mole weights", OVER((*CHEM).NSRXN))          \
  M(ARRAY, EQ_ARRAY_I, EQ_NOTYPE, SF, "Salt phase fractions", OVER((*CHEM).NSRXN))                 \
  M(ARRAY, EQ_ARRAY_I, EQ_NOTYPE, SFACTOR, "Salt phase slack", OVER((*CHEM).NSRXN))                \
  M(ARRAY, EQ_ARRAY_I, EQ_NOTYPE, SFACTORLOG, "Log of salt phase slack", OVER((*CHEM).NSRXN))      \
  M(MEMBER, EQ_NOTYPE, VF1, "Vapor fraction (salt free)")                                          \
  M(MEMBER, EQ_NOTYPE, LF1, "Liquid fraction (salt free)")                                         \
  M(MEMBER, EQ_NOTYPE, VFACTOR, "Vapor phase slack")                                               \
  M(MEMBER, EQ_NOTYPE, LFACTOR, "Liquid phase slack")                                              \
  M(MEMBER, EQ_NOTYPE, ZFACTOR, nullptr)
// ... the equilibrium inputs and residues (GEN, where the flash holds it,
// comes before them) ...
#define QV_EFLASH_EQUILIBRIUM(M)                                                                   \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, KVLE, "Phase equilibrium K-values", OVER(ComponentList()))       \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_SMALL, EFF, "Component VLE efficiency", OVER(ComponentList()))       \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, YIN, nullptr, OVER(ComponentList()))                       \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, RESID, "Phase equilibrium residuals", OVER(ComponentList()))     \
  M(MEMBER, EQ_REALPARAMETER, KTOL, "Minimum value for equilibrium K value")                       \
  M(ARRAY, EQ_ARRAY_I, EQ_NOTYPE, EQRESID, "Phase equilibrium residuals", OVER((*CHEM).NRXN))
// ... and, after the extents (and T and P, where the flash holds them), the
// copied pressure and the salts' start inputs.
#define QV_EFLASH_EXTENTS(M) M(ARRAY, EQ_ARRAY_I, EQ_NOTYPE, EXT, "Extent of reaction", OVER((*CHEM).NRXN))
#define QV_EFLASH_SALT_STARTS(M)                                                                   \
  M(MEMBER, EQ_PRESSURE, PT, nullptr)                                                              \
  M(ARRAY, EQ_ARRAY_I, EQ_REALPARAMETER, XSALT, nullptr, OVER((*CHEM).NSRXN))                      \
  M(ARRAY, EQ_ARRAY_I, EQ_REALPARAMETER, XIONPROD, nullptr, OVER((*CHEM).NSRXN))

namespace qv {

// The per-reaction and per-component arrays of the family.
using PerComponent = EQ_ARRAY_S<EQ_NOTYPE, EQ_NOTYPE>;
using SaltComposition = EQ_ARRAY_IS<EQ_MOLEFRACTION, EQ_MOLEFRACTION>;

// What one type of the family has of its own; each type specialises it
// after its class:
//   Number(n)      the type's number of the electrolyte flash's statement n
//   Activity(f, set)  statements of the type's own before VF's start value
//                  (the external-state flash's activity coefficients)
//   kExtents       whether the type starts extents from the generation
//   IonProduct(f, i)  the type's two product members of statement 75
template <class Flash>
struct EflashTable;

// The species test of a chemistry reaction: each reactant and each product
// is among the components (the products looked at only when the reactants
// pass).
inline bool SpeciesPresent(EQ_CHEMISTRY& chemistry, int i, const SUValue& components) {
  const auto within = [&](const SUValue& listed) {
    SUValue common = listed;
    common *= components;
    return common.SetSize() == listed.SetSize();
  };
  return within(chemistry.REAC(i).v()) && within(chemistry.PROD(i).v());
}

// An integer set's value with i added or removed.
inline EQ_SetValue WithNumber(const SUValue& set, int i, bool add) {
  SUValue changed = set;
  if (add)
    changed += i;
  else
    changed -= i;
  return EQ_SetValue(changed);
}

// Statements 76 to 83: a salt or dissociating component leaves the
// liquid, a component that is not "VLE" the vapour of a vapour-liquid
// flash; each salt phase of an own salt reaction holds its salt alone, and
// its slack starts from the salt's liquid+salt fraction and the ion product.
template <class Flash>
void SaltStarts(Flash& f, const Assignments& set, EQ_CHEMISTRY& chemistry, const SUValue& components) {
  const auto n = [](int number) { return EflashTable<Flash>::Number(number); };
  const bool vapourLiquid = TextIs(f.VALIDPHASES.v(), "Vapor-Liquid");
  for (EQ_StringSetIter c(components); c.More(); c.Next()) {
    const char* type = chemistry.CTYPE(*c).v();
    const bool salt = TextIs(type, "Salt");
    if (salt || TextIs(type, "Dis")) set(n(76), f.X(*c), 0.0);
    if (vapourLiquid && !TextIs(type, "VLE")) set(n(77), (*f.Y)(*c), 0.0);
    for (EQ_IntegerSetIter i(f.NSRXN.v()); i.More(); i.Next()) {
      if (!salt || chemistry.CSALT(*c).v() != *i) {
        set(n(83), f.W(*i, *c), 0.0);
        continue;
      }
      set(n(78), f.W(*i, *c), 1.0);
      set(n(79), f.XSALT(*i), (*f.XS)(*c).v());
      if (f.XSALT(*i).v() > 1e-05)
        set(n(80), f.SFACTOR(*i), 0);
      else if (f.XIONPROD(*i).v() < 1e-10)
        set(n(81), f.SFACTOR(*i), 1);
      else
        set(n(82), f.SFACTOR(*i), 0.1);
    }
  }
}

// Statement 84: with the reactions on and a liquid, a component that takes
// part in one reaction alone starts that reaction's extent from its
// generation. A zero coefficient gives no finite start: the extent keeps 0.
template <class Flash>
void ExtentStarts(Flash& f, const Assignments& set, EQ_CHEMISTRY& chemistry, const SUValue& components) {
  if (TextIs(f.VALIDPHASES.v(), "Vapor-Only") || !TextIs(f.TCRXNS.v(), "YES")) return;
  for (EQ_StringSetIter c(components); c.More(); c.Next()) {
    SUValue only = chemistry.RXNSET(*c).v();
    if (only.SetSize() != 1) continue;
    only *= chemistry.RXNSET(*c).v();
    for (EQ_IntegerSetIter i(only); i.More(); i.Next())
      set.finite(84, f.EXT(*i), (*f.GEN)(*c).v() / chemistry.STOIC(*i, *c).v());
  }
}

// The statements of an electrolyte flash, numbered by its table: the links'
// defaults, then in the one pass the chemistry binding, the options, the
// phase start values and bounds, the fixed inputs, the own reaction sets,
// the salts' start values and the extents.
template <class Flash>
void EflashStatements(Flash& f, const Assignments& set) {
  using Table = EflashTable<Flash>;
  const auto n = [](int number) { return Table::Number(number); };
  set(1, f.GLOBALFLASHBASIS.LinkedParameter(), "Equation");
  set(2, f.GLOBALFLASHSMOOTHTOL.LinkedParameter(), 1e-06);
  LimitDefaults(f, set, 3);
  set.run([](int) {},
          [&] {
            // The holder's name, or the user's, outlasts this default; the
            // structure's Assign binds the reference to the name it holds.
            set(7, f.CHEMISTRYNAME, "");
            set(8, *f.CHEM, f.CHEMISTRYNAME.v());
            set(9, f.NRXN, EQ_SetValue(8));
            set(10, f.NSRXN, EQ_SetValue(8));
            set(11, f.FLASHSMOOTHTOL, f.GLOBALFLASHSMOOTHTOL.LinkedParameter().v());
            set(12, *f.EFFTYPE, "Vaporization");
            set(13, f.FLASHBASIS, f.GLOBALFLASHBASIS.LinkedParameter().v());
            set(14, f.METHOD.VALID(), EQ_StrSetValue("Log\"NoLog\""));
            EQ_CHEMISTRY& chemistry = *f.CHEM;
            // A chemistry that this round has not driven yet holds no method
            // to copy; the round that drives it copies it.
            if (*chemistry.METHOD.v() != '\0') set(15, f.METHOD, chemistry.METHOD.v());
            set(16, f.T_25, 25);
            set(17, f.P_1, 1.01325);
            set(18, f.APPROXSOLIDDEN, "No");
            set(19, f.ENTROPYCALCULATION, "No");
            set(20, f.MATERIALBALANCE, "No");
            set(21, f.ENERGYBALANCE, "No");
            const SUValue components = f.ComponentList().v();
            const auto eachComponent = [&](auto statement) {
              for (EQ_StringSetIter c(components); c.More(); c.Next()) statement(*c);
            };
            const auto eachOf = [&](const SUValue& numbers, auto statement) {
              for (EQ_IntegerSetIter i(numbers); i.More(); i.Next()) statement(*i);
            };
            set(22, f.FF, 1.0);
            set(23, *f.LSF, 1.0);
            EvenStart(set, 24, *f.XS, components);
            set(25, f.LF, 1.0);
            EvenStart(set, 26, f.X, components);
            eachComponent([&](const char* c) { set(27, f.XT(c), f.X(c).v()); });
            eachComponent([&](const char* c) { set.finite(28, f.XLOG(c), std::log(1.0 / components.SetSize())); });
            Table::Activity(f, set, components);
            set(n(29), *f.VF, 1.0);
            set(n(30), f.VFR.LOWER(), -1);
            set(n(31), f.VFR.UPPER(), 2);
            set(n(32), f.TF, 1.0);
            // The salt phases' fractions and slacks within [0, 1], from 0.
            const SUValue& salts = chemistry.NSRXN.v();
            for (auto* array : {&f.SF, &f.SFACTOR}) {
              const int first = array == &f.SF ? n(33) : n(36);
              eachOf(salts, [&](int i) { set(first, (*array)(i).LOWER(), 0.0); });
              eachOf(salts, [&](int i) { set(first + 1, (*array)(i).UPPER(), 1.0); });
              eachOf(salts, [&](int i) { set(first + 2, (*array)(i), 0.0); });
            }
            // The salt-free fractions from 0.5 and the phase slacks from 0,
            // each within [0, 1].
            int number = n(39);
            for (auto [variable, start] : {std::pair{&f.VF1, 0.5}, std::pair{&f.LF1, 0.5},
                                           std::pair{&f.VFACTOR, 0.0}, std::pair{&f.LFACTOR, 0.0}}) {
              set(number++, variable->LOWER(), 0.0);
              set(number++, variable->UPPER(), 1.0);
              set(number++, *variable, start);
            }
            set(n(51), f.ZFACTOR, 1.0);
            eachComponent([&](const char* c) { set(n(52), (*f.GEN)(c), 0.0); });
            FixEach(set, components, n(53), f.KVLE, 1.0);
            FixEach(set, components, n(55), f.EFF, 1.0);
            EvenStart(set, n(57), f.YIN, components);
            FixEach(set, components, n(58), f.RESID, 0.0);
            set(n(60), f.KTOL, 1e-30);
            const SUValue& reactions = chemistry.NRXN.v();
            eachOf(reactions, [&](int i) { set(n(61), f.EQRESID(i).SPEC(), EQ_SpecType::Fixed); });
            eachOf(reactions, [&](int i) { set(n(62), f.EQRESID(i), 0.0); });
            eachOf(reactions, [&](int i) { set(n(63), f.EXT(i), 0.0); });
            StateBounds(f, set, n(64));
            set(n(68), f.PT, (*f.P).v());
            set(n(69), f.PT.LOWER(), f.P_MIN.LinkedParameter().v());
            set(n(70), f.PT.UPPER(), f.P_MAX.LinkedParameter().v());
            // The own reaction sets: the chemistry's reactions whose species
            // are all components here, and the salt reactions of those.
            eachOf(reactions, [&](int i) {
              const bool present = SpeciesPresent(chemistry, i, components);
              set(present ? n(71) : n(72), f.NRXN, WithNumber(f.NRXN.v(), i, present));
              if (TextIs(chemistry.RXN_TYPE(i).v(), "Salt")) {
                const bool again = SpeciesPresent(chemistry, i, components);
                set(again ? n(73) : n(74), f.NSRXN, WithNumber(f.NSRXN.v(), i, again));
              }
            });
            for (EQ_IntegerSetIter i(f.NSRXN.v()); i.More(); i.Next())
              set.finite(n(75), f.XIONPROD(*i), Table::IonProduct(f, i));
            SaltStarts(f, set, chemistry, components);
            if constexpr (Table::kExtents) ExtentStarts(f, set, chemistry, components);
          });
}

// The evaluation members' arithmetic, on current values. The products
// over CHEM.P1(i) and CHEM.P2(i) of X(c) and of X(c) squared, one element
// left out at position `skip`.
template <class Flash>
double P1Product(Flash& f, EQ_IntegerSetIter& i, int skip) {
  return ProductOver((*f.CHEM).P1(*i).v(), skip, [&](const char* c) { return f.X(c).v(); });
}
template <class Flash>
double P2Product(Flash& f, EQ_IntegerSetIter& i, int skip) {
  return ProductOver((*f.CHEM).P2(*i).v(), skip, [&](const char* c) { return f.X(c).v() * f.X(c).v(); });
}
// The sums over the own salt reactions (not the chemistry's) of SF(i), and
// of SF(i) times a salt-phase property.
template <class Flash>
double SaltSum(Flash& f) {
  return SumOver(f.NSRXN.v(), [&](int i) { return f.SF(i).v(); });
}
template <class Flash, class Array>
double SaltSum(Flash& f, Array& property) {
  return SumOver(f.NSRXN.v(), [&](int i) { return f.SF(i).v() * property(i).v(); });
}
// The sum of CHEM.STOIC(i, c) * EXT(i) over the reactions of component c.
template <class Flash>
double ExtentSum(Flash& f, EQ_StringSetIter& c) {
  EQ_CHEMISTRY& chemistry = *f.CHEM;
  SUValue reactions = chemistry.RXNSET(*c).v();
  reactions *= chemistry.RXNSET(*c).v();
  return SumOver(reactions, [&](int i) { return chemistry.STOIC(i, *c).v() * f.EXT(i).v(); });
}

}  // namespace qv

// The seventeen evaluation members of a type of the family, under the
// type's own names: the two products of statement 75, then the sums of GEN,
// of SF, SF * HS and SF * SS three times over, of SF / RHOS, of SF * W(i, c),
// of Y and X, and of the extents weighted by component c's coefficients.
#define QV_EFLASH_EVALUATION(p1, p2, gen, sf1, hs1, ss1, sf2, hs2, ss2, sf3, hs3, ss3, rhos, w, y, x, ext) \
  double p1(EQ_IntegerSetIter& i, int n);                                                                 \
  double p2(EQ_IntegerSetIter& i, int n);                                                                 \
  double gen();                                                                                           \
  double sf1();                                                                                           \
  double hs1();                                                                                           \
  double ss1();                                                                                           \
  double sf2();                                                                                           \
  double hs2();                                                                                           \
  double ss2();                                                                                           \
  double sf3();                                                                                           \
  double hs3();                                                                                           \
  double ss3();                                                                                           \
  double rhos();                                                                                          \
  double w(EQ_StringSetIter& c);                                                                          \
  double y();                                                                                             \
  double x();                                                                                             \
  double ext(EQ_StringSetIter& c);
#define QV_EFLASH_EVALUATION_DEFINITIONS(CLASS, p1, p2, gen, sf1, hs1, ss1, sf2, hs2, ss2, sf3, hs3, ss3, rhos, w, y, \
                                         x, ext)                                                                     \
  double CLASS::p1(EQ_IntegerSetIter& i, int n) { return qv::P1Product(*this, i, n); }                               \
  double CLASS::p2(EQ_IntegerSetIter& i, int n) { return qv::P2Product(*this, i, n); }                               \
  double CLASS::gen() { return qv::SumOver(ComponentList().v(), [&](const char* c) { return (*GEN)(c).v(); }); }      \
  double CLASS::sf1() { return qv::SaltSum(*this); }                                                                 \
  double CLASS::hs1() { return qv::SaltSum(*this, HS); }                                                             \
  double CLASS::ss1() { return qv::SaltSum(*this, SS); }                                                             \
  double CLASS::sf2() { return qv::SaltSum(*this); }                                                                 \
  double CLASS::hs2() { return qv::SaltSum(*this, HS); }                                                             \
  double CLASS::ss2() { return qv::SaltSum(*this, SS); }                                                             \
  double CLASS::sf3() { return qv::SaltSum(*this); }                                                                 \
  double CLASS::hs3() { return qv::SaltSum(*this, HS); }                                                             \
  double CLASS::ss3() { return qv::SaltSum(*this, SS); }                                                             \
  double CLASS::rhos() { return qv::SumOver(NSRXN.v(), [&](int i) { return SF(i).v() / RHOS(i).v(); }); }           \
  double CLASS::w(EQ_StringSetIter& c) {                                                                             \
    return qv::SumOver(NSRXN.v(), [&](int i) { return SF(i).v() * W(i, *c).v(); });                                 \
  }                                                                                                                  \
  double CLASS::y() { return qv::CompositionSum(*this, *Y); }                                                        \
  double CLASS::x() { return qv::CompositionSum(*this, X); }                                                         \
  double CLASS::ext(EQ_StringSetIter& c) { return qv::ExtentSum(*this, c); }

