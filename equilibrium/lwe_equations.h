// The liquid-free-water blocks: a liquid of given T, P, Z and H split into a
// first liquid (X1, LF1) and a free-water liquid (X2, LF2) that holds the
// water component alone, the water distributed by KLW times EFF. The block
// and its external-state variant run the one statement list and the one
// equation list below, each with its own statement table.
#pragma once

#include <string>

#include "equilibrium/equilibrium_block.h"

// Members 1 to 9: the global links, in case-insensitive order.
#define QV_LWE_LINKS(M)                                                                           \
  M(GLOBAL, EQ_FLASHMODE, GLOBALFLASHBASIS, "Global flash calculation method")                    \
  M(GLOBAL, EQ_FLASHSMOOTHTOL, GLOBALFLASHSMOOTHTOL, "Global tolerance for SmoothEquation flash") \
  M(GLOBAL, EQ_PROPERTYMODE, GLOBALPROPMODE, "Global property mode")                              \
  M(GLOBAL, EQ_REALPARAMETER, MWW, nullptr)                                                       \
  M(GLOBAL, EQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                \
  M(GLOBAL, EQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                \
  M(GLOBAL, EQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                               \
  M(GLOBAL, EQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                               \
  M(GLOBAL, EQ_STRINGPARAMETER, WATERID, "Water component ID")

// From the water distribution to the end of the member list.
#define QV_LWE_WATER(M)                                        \
  M(MEMBER, EQ_POS_SMALL, EFF, "Water equilibrium efficiency") \
  M(MEMBER, EQ_K_VALUE, KLW, nullptr)                          \
  QV_EQUILIBRIUM_MASS_DENSITIES(M)                             \
  QV_EQUILIBRIUM_FACTORS(M)                                    \
  QV_PROPS_POLYMER(M)

namespace qv {

// Every statement of the family's equation list, in source order.
enum class LweKey {
  EQ_Eqn1,
  Comp_constraint,
  Enth_constraint,
  Phase_fractions,
  Equilibrium1,
  Equilibrium2,
  Equilibrium3_call,
  Equilibrium4_call,
  Equilibrium5,
  Equilibrium3_smooth,
  Equilibrium4_smooth,
  FW_constraint,
  Rig_enth_mol_liq2,
  Rig_dens_mol_liq2,
  Rig_molweight1,
  Rig_mole_dens_liq1,
  Rig_mole_dens_liq2,
  Rig_enth_mol_liq1,
  Rig_dens_mol_liq1,
  Rig_klwvalues,
  Rig_enth_mol_liq1_pol,
  Rig_dens_mol_liq1_pol,
  Rig_klwvalues_pol,
  Loc_lwe_par,
  Loc_enth_mol_liq1,
  Loc_dens_mass_liq1,
  Loc_molewt_liq1,
  Loc_mole_dens_liq1,
  Loc_enth_mol_liq2,
  Loc_dens_mass_liq2,
  Loc_mole_dens_liq2,
  Loc_klwvalues,
};

// Statements 1 to 24: the globals' defaults once, then the options from the
// globals, the bounds and even start compositions, MWL2 from MWW, a fixed
// efficiency of 1, and polymer properties off (rigorous when on).
template <class Block>
void LweStatements(Block& b, const Assignments& set) {
  set(1, b.GLOBALFLASHBASIS.LinkedParameter(), "Equation");
  set(2, b.GLOBALFLASHSMOOTHTOL.LinkedParameter(), 1e-06);
  set(3, b.GLOBALPROPMODE.LinkedParameter(), "Rigorous");
  set(4, b.MWW.LinkedParameter(), 18.01528);
  set(5, b.P_MAX.LinkedParameter(), 500.0);
  set(6, b.P_MIN.LinkedParameter(), 1e-05);
  set(7, b.T_MAX.LinkedParameter(), 9726.85);
  set(8, b.T_MIN.LinkedParameter(), -253.15);
  set(9, b.WATERID.LinkedParameter(), "Water");
  set.run([](int) {},
          [&] {
            EquilibriumOptions(b, set, 10);
            const SUValue components = b.ComponentList().v();
            EquilibriumStart(b, set, components, 13);
            EvenStart(set, 19, b.Z, components);
            set(20, b.MWL2, b.MWW.LinkedParameter().v());
            set(21, b.EFF.SPEC(), EQ_SpecType::Fixed);
            set(22, b.EFF, 1.0);
            EquilibriumPolymer(b, set, 23);
          });
}

// The equation list, emitted through the statement table of type Block.
template <class Block>
struct LweEquations {
  using K = LweKey;
  template <K Key>
  using R = StatementRow<Block, Key>;

  static void Emit(StatementEmitter& e, Block& b) {
    auto& T = Deref(b.T);
    auto& P = Deref(b.P);
    Composition& X1 = Deref(b.X1);
    Composition& X2 = Deref(b.X2);
    auto& LF1 = Deref(b.LF1);
    auto& LF2 = Deref(b.LF2);
    auto& HL1 = Deref(b.HL1);
    auto& HL2 = Deref(b.HL2);
    EQ_REALPARAMETER& MWW = b.MWW.LinkedParameter();

    e.equation<R<K::EQ_Eqn1>>([&] { return MWW - b.MWL2; });
    for (EQ_StringSetIter c(e.Components()); c.More(); c.Next())
      e.equation<R<K::Comp_constraint>>([&] { return b.Z(*c) - (LF1 * X1(*c) + LF2 * X2(*c)); });
    e.equation<R<K::Enth_constraint>>([&] { return b.H - (LF1 * HL1 + LF2 * HL2); });
    e.equation<R<K::Phase_fractions>>([&] { return Ex(1.0) - (LF1 + LF2); });
    {
      // The water's elements, named by the text the pass reads.
      const std::string w = e.walk().read(b.WATERID.LinkedParameter());
      e.equation<R<K::Equilibrium1>>([&] { return X2(w.c_str()) - (b.KLW * b.EFF) * X1(w.c_str()); });
    }
    e.equation<R<K::Equilibrium2>>([&] {
      return (b.L1FACTOR + SIGMA(e.Components(), [&](const char* c) { return Ex(X1(c)); })) -
             (b.L2FACTOR + SIGMA(e.Components(), [&](const char* c) { return Ex(X2(c)); }));
    });
    if (!e.Is(b.FLASHBASIS, "SmoothEquation")) {
      e.call<R<K::Equilibrium3_call>>([&](auto& a) { a(LF1, b.L1FACTOR, b.ZFACTOR); });
      e.call<R<K::Equilibrium4_call>>([&](auto& a) { a(LF2, b.L2FACTOR, b.ZFACTOR); });
      e.equation<R<K::Equilibrium5>>([&] { return Ex(-1.0) + b.ZFACTOR; });
    } else {
      e.equation<R<K::Equilibrium3_smooth>>([&] { return SmoothPhaseFactor(b.L1FACTOR, LF1, b.FLASHSMOOTHTOL); });
      e.equation<R<K::Equilibrium4_smooth>>([&] { return SmoothPhaseFactor(b.L2FACTOR, LF2, b.FLASHSMOOTHTOL); });
    }
    // Every component but the water is absent from the free water.
    for (EQ_StringSetIter c(e.ComponentsLessWater(b.WATERID.LinkedParameter())); c.More(); c.Next())
      e.equation<R<K::FW_constraint>>([&] { return Ex(X2(*c)); });

    if (e.Is(b.PROPMODE, "Rigorous")) {
      e.call<R<K::Rig_enth_mol_liq2>>([&](auto& a) { a(T, P, HL2); });
      e.call<R<K::Rig_dens_mol_liq2>>([&](auto& a) { a(T, P, b.RHOL2); });
      e.call<R<K::Rig_molweight1>>([&](auto& a) { a(e.C(X1), b.MWL1); });
      e.equation<R<K::Rig_mole_dens_liq1>>([&] { return MolarDensity(b.RHOML1, b.MWL1, b.RHOL1); });
      e.equation<R<K::Rig_mole_dens_liq2>>([&] { return MolarDensity(b.RHOML2, MWW, b.RHOL2); });
      if (e.Is(b.POLYMERPROP, "No")) {
        e.call<R<K::Rig_enth_mol_liq1>>([&](auto& a) { a(T, P, e.C(X1), HL1); });
        e.call<R<K::Rig_dens_mol_liq1>>([&](auto& a) { a(T, P, e.C(X1), b.RHOL1); });
        e.call<R<K::Rig_klwvalues>>([&](auto& a) { a(T, P, e.C(X1), b.KLW); });
      } else {
        // T, P, X1 and the polymer attributes.
        auto polymer = [&](auto& a, EQ_VarParam& output) {
          a(T, P, e.C(X1), b.ZMOMC, e.over(b.SFLOWC, e.Set(b.SEGMENTS)), b.SMOMC, output);
        };
        e.call<R<K::Rig_enth_mol_liq1_pol>>([&](auto& a) { polymer(a, HL1); });
        e.call<R<K::Rig_dens_mol_liq1_pol>>([&](auto& a) { polymer(a, b.RHOL1); });
        e.call<R<K::Rig_klwvalues_pol>>([&](auto& a) { polymer(a, b.KLW); });
      }
      return;
    }
    e.call<R<K::Loc_lwe_par>>([&](auto& a) {
      a(T, P, e.C(X1), LF1, LF2, b.KLW, HL1, HL2, b.RHOML1, b.RHOML2, b.RHOL1, b.RHOL2, b.MWL1, b.DSID);
    });
    e.call<R<K::Loc_enth_mol_liq1>>([&](auto& a) { a(T, e.C(X1), b.DSID, 1, HL1); });
    e.call<R<K::Loc_dens_mass_liq1>>([&](auto& a) { a(T, b.DSID, 1, b.RHOML1); });
    e.call<R<K::Loc_molewt_liq1>>([&](auto& a) { a(e.C(X1), b.DSID, b.MWL1); });
    e.equation<R<K::Loc_mole_dens_liq1>>([&] { return MolarDensity(b.RHOML1, b.MWL1, b.RHOL1); });
    e.call<R<K::Loc_enth_mol_liq2>>([&](auto& a) { a(T, b.DSID, HL2); });
    e.call<R<K::Loc_dens_mass_liq2>>([&](auto& a) { a(T, b.DSID, b.RHOML2); });
    e.equation<R<K::Loc_mole_dens_liq2>>([&] { return MolarDensity(b.RHOML2, MWW, b.RHOL2); });
    e.call<R<K::Loc_klwvalues>>([&](auto& a) { a(T, b.DSID, b.KLW); });
  }
};

}  // namespace qv
