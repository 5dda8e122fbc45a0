// The liquid-liquid blocks: a liquid of given T, P, Z and H split into two
// liquids (X1, LF1 and X2, LF2), each component distributed by K times EFF
// on a mole, mass or standard-volume basis, the two sides weighted by the
// locks of the stability procedure. The block and its external-state
// variant run the one statement list and the one equation list below, each
// with its own statement table and option types.
#pragma once

#include "equilibrium/equilibrium_block.h"

// Members 1 to 9: the global links, in case-insensitive order.
#define QV_LLE_LINKS(M)                                                                                        \
  M(GLOBAL, EQ_REALPARAMETER, C_TO_K, nullptr)                                                                 \
  M(GLOBAL, EQ_FLASHMODE, GLOBALFLASHBASIS, "Global flash calculation method")                                 \
  M(GLOBAL, EQ_FLASHSMOOTHTOL, GLOBALFLASHSMOOTHTOL, "Global tolerance for SmoothEquation flash")              \
  M(GLOBAL, EQ_ONOFF, GLOBALLLSTABILITYCHECK, "Check for liquid-liquid stability - requires tearing = Update") \
  M(GLOBAL, EQ_PROPERTYMODE, GLOBALPROPMODE, "Global property mode")                                           \
  M(GLOBAL, EQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                             \
  M(GLOBAL, EQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                             \
  M(GLOBAL, EQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                            \
  M(GLOBAL, EQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")

// The options after the common three; SUFFIX names the type's own option
// types (PROPS_LLE or PROPS_LLE_EXT).
#define QV_LLE_OPTIONS(M, SUFFIX)                                                 \
  M(MEMBER, EQ_ONOFF, LLSTABILITYCHECK, "Check for liquid-liquid stability")      \
  M(MEMBER, EQ_KLLSPECTYPE_##SUFFIX, KLLSPEC, "KLL calculation option")           \
  M(MEMBER, EQ_KLLBASISTYPE_##SUFFIX, KLLBASIS, "KLL basis")                      \
  M(MEMBER, EQ_STRINGSET, KEYCOMPS, "Key components")                             \
  M(ARRAY, EQ_ARRAY_S, EQ_STRINGPARAMETER, KEYCOMPSA, nullptr, OWN(EQ_STRINGSET)) \
  M(MEMBER, EQ_LIQIDMETHODPARAM, LIQIDMETHOD, "Liquid phase identification method")

// From the efficiencies to the end of the member list.
#define QV_LLE_DISTRIBUTION(M)                                                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_SMALL, EFF, "Component equilibrium efficiency", OVER(ComponentList())) \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, KLL_A, "First polynominal coefficient", OVER(ComponentList()))     \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, KLL_B, "Second polynominal coefficient", OVER(ComponentList()))    \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, KLL_C, "Third polynominal coefficient", OVER(ComponentList()))     \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, KLL_D, "Fourth polynominal coefficient", OVER(ComponentList()))    \
  M(ARRAY, EQ_ARRAY_S, EQ_K_VALUE, K, nullptr, OVER(ComponentList()))                                \
  QV_EQUILIBRIUM_MASS_DENSITIES(M)                                                                   \
  M(MEMBER, EQ_NOTYPE, LOCK1, nullptr)                                                               \
  M(MEMBER, EQ_NOTYPE, LOCK2, nullptr)                                                               \
  QV_EQUILIBRIUM_FACTORS(M)                                                                          \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLWEIGHT, MWC, "Component molar weight", OVER(ComponentList()))           \
  M(ARRAY, EQ_ARRAY_S, EQ_VOL_MOL_LIQ, VLSTDC, "Component std. liq. volume", OVER(ComponentList()))  \
  QV_PROPS_POLYMER(M)

namespace qv {

// Every statement of the family's equation list, in source order.
enum class LleKey {
  Comp_constraint,
  Enth_constraint,
  Phase_fractions,
  Equilibrium1_mole,
  Equilibrium1_mass,
  Equilibrium1_stdvol,
  Equilibrium2,
  Equilibrium3_call,
  Equilibrium4_call,
  Equilibrium5,
  Equilibrium3_smooth,
  Equilibrium4_smooth,
  Rig_lle_par,
  Rig_lock1,
  Rig_lock2,
  Rig_mole_dens_liq1,
  Rig_mole_dens_liq2,
  Rig_molweight1,
  Rig_molweight2,
  Rig_enth_mol_liq1,
  Rig_dens_mol_liq1,
  Rig_enth_mol_liq2,
  Rig_dens_mol_liq2,
  Rig_kllvalues,
  Rig_poly_kllvalues,
  Rig_kllvalues_pol,
  Rig_enth_mol_liq1_pol,
  Rig_dens_mol_liq1_pol,
  Rig_enth_mol_liq2_pol,
  Rig_dens_mol_liq2_pol,
  Loc_lle_par,
  Loc_enth_mol_liq1,
  Loc_dens_mass_liq1,
  Loc_molewt_liq1,
  Loc_mole_dens_liq1,
  Loc_enth_mol_liq2,
  Loc_dens_mass_liq2,
  Loc_molewt_liq2,
  Loc_mole_dens_liq2,
  Loc_kllvalues,
  Loc_rig_kllvalues,
  Loc_poly_kllvalues,
};

// Statements 1 to 33: the globals' defaults once; then, between the two
// fillings of the key-component index set, the options from the globals, no
// key components (their texts into KEYCOMPSA), the bounds and even start
// compositions, fixed efficiencies of 1, the correlation coefficients, molar
// weights and standard volumes marked as given, and polymer properties off
// (rigorous when on).
template <class Block>
void LleStatements(Block& b, const Assignments& set) {
  set(1, b.C_TO_K.LinkedParameter(), 273.15);
  set(2, b.GLOBALFLASHBASIS.LinkedParameter(), "Equation");
  set(3, b.GLOBALFLASHSMOOTHTOL.LinkedParameter(), 1e-06);
  set(4, b.GLOBALLLSTABILITYCHECK.LinkedParameter(), "On");
  set(5, b.GLOBALPROPMODE.LinkedParameter(), "Rigorous");
  set(6, b.P_MAX.LinkedParameter(), 500.0);
  set(7, b.P_MIN.LinkedParameter(), 1e-05);
  set(8, b.T_MAX.LinkedParameter(), 9726.85);
  set(9, b.T_MIN.LinkedParameter(), -253.15);
  set.run([&](int pass) { set.indexSet(10, b.EQ_KEYCOMPSA_SET1, EQ_SetValue(KeyComponentSet(b.KEYCOMPS.v())), pass); },
          [&] {
            EquilibriumOptions(b, set, 11);
            set(14, *b.LLSTABILITYCHECK, b.GLOBALLLSTABILITYCHECK.LinkedParameter().v());
            set(15, *b.KEYCOMPS, EQ_SetValue(8));
            for (EQ_StringSetIter k(b.KEYCOMPS.v()); k.More(); k.Next()) set(16, b.KEYCOMPSA(*k), *k);
            const SUValue components = b.ComponentList().v();
            EquilibriumStart(b, set, components, 17);
            EvenStart(set, 23, b.Z, components);
            FixEach(set, components, 24, b.EFF, 1.0);
            auto given = [&](int number, auto& array) {
              for (EQ_StringSetIter c(components); c.More(); c.Next())
                set(number, array(*c).SPEC(), EQ_SpecType::Fixed);
            };
            given(26, b.KLL_A);
            given(27, b.KLL_B);
            given(28, b.KLL_C);
            given(29, b.KLL_D);
            given(30, b.MWC);
            given(31, b.VLSTDC);
            EquilibriumPolymer(b, set, 32);
          });
}

// The equation list, emitted through the statement table of type Block.
template <class Block>
struct LleEquations {
  using K = LleKey;
  template <K Key>
  using R = StatementRow<Block, Key>;

  // What the passes reach, the holder's where the block has references.
  struct State {
    EQ_TEMPERATURE& T;
    EQ_PRESSURE& P;
    Composition& X1;
    Composition& X2;
    EQ_FRACTION& LF1;
    EQ_FRACTION& LF2;
    EQ_ENTH_MOL_LIQ& HL1;
    EQ_ENTH_MOL_LIQ& HL2;
  };

  static void Emit(StatementEmitter& e, Block& b) {
    const State s{Deref(b.T),   Deref(b.P),   Deref(b.X1),  Deref(b.X2),
                  Deref(b.LF1), Deref(b.LF2), Deref(b.HL1), Deref(b.HL2)};
    for (EQ_StringSetIter c(e.Components()); c.More(); c.Next())
      e.equation<R<K::Comp_constraint>>([&] { return b.Z(*c) - (s.LF1 * s.X1(*c) + s.LF2 * s.X2(*c)); });
    e.equation<R<K::Enth_constraint>>([&] { return b.H - (s.LF1 * s.HL1 + s.LF2 * s.HL2); });
    e.equation<R<K::Phase_fractions>>([&] { return Ex(1.0) - (s.LF1 + s.LF2); });
    Distribution(e, b, s);
    e.equation<R<K::Equilibrium2>>([&] {
      return (b.L1FACTOR + SIGMA(e.Components(), [&](const char* c) { return Ex(s.X1(c)); })) -
             (b.L2FACTOR + SIGMA(e.Components(), [&](const char* c) { return Ex(s.X2(c)); }));
    });
    if (!e.Is(b.FLASHBASIS, "SmoothEquation")) {
      e.call<R<K::Equilibrium3_call>>([&](auto& a) { a(s.LF1, b.L1FACTOR, b.ZFACTOR); });
      e.call<R<K::Equilibrium4_call>>([&](auto& a) { a(s.LF2, b.L2FACTOR, b.ZFACTOR); });
      e.equation<R<K::Equilibrium5>>([&] { return Ex(-1.0) + b.ZFACTOR; });
    } else {
      e.equation<R<K::Equilibrium3_smooth>>([&] { return SmoothPhaseFactor(b.L1FACTOR, s.LF1, b.FLASHSMOOTHTOL); });
      e.equation<R<K::Equilibrium4_smooth>>([&] { return SmoothPhaseFactor(b.L2FACTOR, s.LF2, b.FLASHSMOOTHTOL); });
    }
    if (e.Is(b.PROPMODE, "Rigorous"))
      RigorousProperties(e, b, s);
    else
      LocalProperties(e, b, s);
  }

 private:
  // Group 4 on the basis KLLBASIS names; no equation for any other text.
  static void Distribution(StatementEmitter& e, Block& b, const State& s) {
    auto lock = [&](EQ_VarParam& l) { return Ex(1) + l; };
    if (e.Is(b.KLLBASIS, "Mole")) {
      for (EQ_StringSetIter c(e.Components()); c.More(); c.Next())
        e.equation<R<K::Equilibrium1_mole>>(
            [&] { return s.X2(*c) * lock(b.LOCK2) - (lock(b.LOCK1) * b.EFF(*c)) * (b.K(*c) * s.X1(*c)); });
    } else if (e.Is(b.KLLBASIS, "Mass")) {
      for (EQ_StringSetIter c(e.Components()); c.More(); c.Next())
        e.equation<R<K::Equilibrium1_mass>>([&] { return Weighted(e, b, s, b.MWC, *c); });
    } else if (e.Is(b.KLLBASIS, "StdVol")) {
      for (EQ_StringSetIter c(e.Components()); c.More(); c.Next())
        e.equation<R<K::Equilibrium1_stdvol>>([&] { return Weighted(e, b, s, b.VLSTDC, *c); });
    }
  }

  // The distribution of component i on mass or standard-volume fractions,
  // each side multiplied by the other liquid's sum of weighted fractions:
  // ((X2(i) * W(i)) * (SUM[j](X1(j) * W(j)) * (1 + LOCK2)))
  //   - (((1 + LOCK1) * EFF(i)) * ((K(i) * X1(i)) * (W(i) * SUM[j](X2(j) * W(j)))))
  template <class Weight>
  static Ex Weighted(StatementEmitter& e, Block& b, const State& s, Weight& w, const char* i) {
    auto sum = [&](Composition& x) { return SIGMA(e.Components(), [&](const char* j) { return x(j) * w(j); }); };
    return (s.X2(i) * w(i)) * (sum(s.X1) * (Ex(1) + b.LOCK2)) -
           ((Ex(1) + b.LOCK1) * b.EFF(i)) * ((b.K(i) * s.X1(i)) * (w(i) * sum(s.X2)));
  }

  // The four-coefficient correlation of K(i) in the absolute temperature
  // T + C_TO_K, formed afresh at each of its three places.
  template <K Row>
  static void Correlation(StatementEmitter& e, Block& b, const State& s) {
    EQ_REALPARAMETER& offset = b.C_TO_K.LinkedParameter();
    auto absolute = [&] { return s.T + offset; };
    for (EQ_StringSetIter c(e.Components()); c.More(); c.Next())
      e.equation<R<Row>>([&] {
        return b.K(*c) - EXP((b.KLL_A(*c) + b.KLL_B(*c) / absolute()) +
                             (b.KLL_C(*c) * LN(absolute()) + b.KLL_D(*c) * absolute()));
      });
  }

  // The 17 inputs of the local-parameter and stability procedure, then its
  // three outputs.
  template <class A>
  static void Parameters(StatementEmitter& e, Block& b, const State& s, A& a) {
    a(s.T, s.P, e.C(s.X1), e.C(s.X2), s.LF1, s.LF2, e.C(b.K), s.HL1, s.HL2, b.RHOML1, b.RHOML2, b.RHOL1, b.RHOL2,
      b.MWL1, b.MWL2, b.LIQIDMETHOD, e.over(b.KEYCOMPSA, e.KeyComponents(b.KEYCOMPS)), b.DSID, b.LOCK1, b.LOCK2);
  }

  static bool PropertyMethod(StatementEmitter& e, Block& b) { return e.Is(b.KLLSPEC, "Property method"); }
  static bool RigorousMethod(StatementEmitter& e, Block& b) { return e.Is(b.KLLSPEC, "Property method, rigorous"); }

  static void RigorousProperties(StatementEmitter& e, Block& b, const State& s) {
    const bool plain = e.Is(b.POLYMERPROP, "No");
    if (plain && e.Is(b.LLSTABILITYCHECK, "On")) {
      e.call<R<K::Rig_lle_par>>([&](auto& a) { Parameters(e, b, s, a); });
    } else {
      // No stability check: both locks held at 0.
      e.equation<R<K::Rig_lock1>>([&] { return Ex(b.LOCK1); });
      e.equation<R<K::Rig_lock2>>([&] { return Ex(b.LOCK2); });
    }
    e.equation<R<K::Rig_mole_dens_liq1>>([&] { return MolarDensity(b.RHOML1, b.MWL1, b.RHOL1); });
    e.equation<R<K::Rig_mole_dens_liq2>>([&] { return MolarDensity(b.RHOML2, b.MWL2, b.RHOL2); });
    e.call<R<K::Rig_molweight1>>([&](auto& a) { a(e.C(s.X1), b.MWL1); });
    e.call<R<K::Rig_molweight2>>([&](auto& a) { a(e.C(s.X2), b.MWL2); });
    if (!plain) {
      // The polymer procedures give the coefficients whatever KLLSPEC holds.
      auto segments = [&] { return e.over(b.SFLOWC, e.Set(b.SEGMENTS)); };
      e.call<R<K::Rig_kllvalues_pol>>(
          [&](auto& a) { a(s.T, s.P, e.C(s.X1), b.ZMOMC, segments(), b.SMOMC, e.C(s.X2), e.C(b.K)); });
      auto polymer = [&](auto& a, Composition& x, EQ_VarParam& output) {
        a(s.T, s.P, e.C(x), b.ZMOMC, segments(), b.SMOMC, output);
      };
      e.call<R<K::Rig_enth_mol_liq1_pol>>([&](auto& a) { polymer(a, s.X1, s.HL1); });
      e.call<R<K::Rig_dens_mol_liq1_pol>>([&](auto& a) { polymer(a, s.X1, b.RHOL1); });
      e.call<R<K::Rig_enth_mol_liq2_pol>>([&](auto& a) { polymer(a, s.X2, s.HL2); });
      e.call<R<K::Rig_dens_mol_liq2_pol>>([&](auto& a) { polymer(a, s.X2, b.RHOL2); });
      return;
    }
    e.call<R<K::Rig_enth_mol_liq1>>([&](auto& a) { a(s.T, s.P, e.C(s.X1), s.HL1); });
    e.call<R<K::Rig_dens_mol_liq1>>([&](auto& a) { a(s.T, s.P, e.C(s.X1), b.RHOL1); });
    e.call<R<K::Rig_enth_mol_liq2>>([&](auto& a) { a(s.T, s.P, e.C(s.X2), s.HL2); });
    e.call<R<K::Rig_dens_mol_liq2>>([&](auto& a) { a(s.T, s.P, e.C(s.X2), b.RHOL2); });
    if (PropertyMethod(e, b) || RigorousMethod(e, b))
      e.call<R<K::Rig_kllvalues>>([&](auto& a) { a(s.T, s.P, e.C(s.X1), e.C(s.X2), e.C(b.K)); });
    else
      Correlation<K::Rig_poly_kllvalues>(e, b, s);
  }

  static void LocalProperties(StatementEmitter& e, Block& b, const State& s) {
    e.call<R<K::Loc_lle_par>>([&](auto& a) { Parameters(e, b, s, a); });
    e.call<R<K::Loc_enth_mol_liq1>>([&](auto& a) { a(s.T, e.C(s.X1), b.DSID, 1, s.HL1); });
    e.call<R<K::Loc_dens_mass_liq1>>([&](auto& a) { a(s.T, b.DSID, 1, b.RHOML1); });
    e.call<R<K::Loc_molewt_liq1>>([&](auto& a) { a(e.C(s.X1), b.DSID, b.MWL1); });
    e.equation<R<K::Loc_mole_dens_liq1>>([&] { return MolarDensity(b.RHOML1, b.MWL1, b.RHOL1); });
    e.call<R<K::Loc_enth_mol_liq2>>([&](auto& a) { a(s.T, e.C(s.X2), b.DSID, 2, s.HL2); });
    e.call<R<K::Loc_dens_mass_liq2>>([&](auto& a) { a(s.T, b.DSID, 2, b.RHOML2); });
    e.call<R<K::Loc_molewt_liq2>>([&](auto& a) { a(e.C(s.X2), b.DSID, b.MWL2); });
    e.equation<R<K::Loc_mole_dens_liq2>>([&] { return MolarDensity(b.RHOML2, b.MWL2, b.RHOL2); });
    if (PropertyMethod(e, b))
      e.call<R<K::Loc_kllvalues>>([&](auto& a) { a(s.T, b.DSID, e.C(b.K)); });
    else if (RigorousMethod(e, b))
      e.call<R<K::Loc_rig_kllvalues>>([&](auto& a) { a(s.T, s.P, e.C(s.X1), e.C(s.X2), e.C(b.K)); });
    else
      Correlation<K::Loc_poly_kllvalues>(e, b, s);
  }
};

}  // namespace qv
