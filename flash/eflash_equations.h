// The equations of the electrolyte flash family: one decision tree over a
// view of the members and the chemistry, emitted through a type's statement
// table. The electrolyte flash and its external-state sister (whose view
// reaches the holder's properties, and whose table lacks the vapour entropy
// of a vapour-only flash) each run it with their own table.
//
// Groups: the material balances +1, the energy balance +2, the true
// fraction +3, the true phase split +4, everything else +5.
#pragma once

#include "flash/eflash.h"
#include "frame/statement_table.h"

namespace qv {

// Every statement of the family's tree, in tree order.
enum class EflashKey {
  // Emit writes these first four before any phase branch: Material_Bal and Component_Bal only when
  // MATERIALBALANCE is "Yes", Energy_Bal only when ENERGYBALANCE is "Yes", and True_Fix on every
  // pass.
  Material_Bal,
  Component_Bal,
  Energy_Bal,
  True_Fix,
  // The true phase split of a vapour-liquid and of a liquid-only flash.
  True_mole_VL,
  True_enth_VL,
  True_entr_VL,
  True_comp_salt_VL,
  True_comp_VL,
  True_mole_L,
  True_enth_L,
  True_entr_L,
  True_comp_salt_L,
  True_comp_L,
  // The vapour of a vapour-only flash.
  Vap_enth_only,
  Vap_entr_only,
  Vap_dens_only,
  Vap_molweight_only,
  // The liquid+salt phase and the liquid.
  Mole_liq_salt,
  Rig_enth_mol_liq_salt,
  Rig_entr_mol_liq_salt,
  Rig_dens_mol_liq_salt,
  Rig_dens_mas_liq_salt,
  Rig_MW_liq_salt,
  Liq_salt_comp,
  Rig_enth_mol_liq,
  Rig_entr_mol_liq,
  Rig_dens_mol_liq,
  Rig_dens_mas_liq,
  Rig_MW_liq,
  // The vapour of a vapour-liquid flash.
  Rig_enth_mol_vap,
  Rig_entr_mol_vap,
  Rig_dens_mol_vap,
  Rig_MW_vap,
  // The salt phases.
  Phase_factor_fix,
  Salt_phase_factor,
  Salt_Factor,
  Salt_comp_one,
  Salt_comp_zero,
  Rig_enth_mol_salt,
  Rig_entr_mol_salt,
  Rig_dens_mol_salt,
  Rig_dens_mol_salt_std,
  Rig_dens_mas_salt,
  Rig_MW_sol,
  // The vapour-liquid split.
  Required_VF,
  Vapor_Fraction,
  Liquid_Fraction,
  LFactorEq,
  VFactorEq,
  Vapor_Factor,
  Liquid_Factor,
  Flash,
  VLE,
  VLE_Murphree,
  // The salts' absence from the liquid and the chemistry's reactions.
  Salt_comp,
  Equilibrium,
  Equilibrium_off_equil,
  Dis_Rxn,
  SaltEquilibrium,
  Equilibrium_off_salt,
  Extent,
  No_generation,
};

using SaltArray = EQ_ARRAY_I<EQ_NOTYPE, EQ_NOTYPE>;
using ReactionArray = EQ_ARRAY_I<EQ_NOTYPE, EQ_NOTYPE>;

// The members the tree uses, as the type holds them or reaches them. LSF
// and VF are the flash's own EQ_NOTYPE or the holder's liquid and vapour
// fractions: both real variables.
struct EflashView {
  // Every member is a reference bound when the view is built, so a view must not outlive the
  // flash, or the holder, whose members it reaches.
  EQ_TEMPERATURE& T;
  EQ_PRESSURE& P;
  EQ_NOTYPE& FF;
  Composition& ZF;
  EQ_ENTH_MOL& HF;
  EQ_REALVARIABLE& LSF;
  Composition& XS;
  EQ_ENTH_MOL& HLS;
  EQ_ENTR_MOL& SLS;
  EQ_DENS_MOL& RHOLS;
  EQ_DENS_MASS_LIQ& RHOMLS;
  EQ_MOLWEIGHT& MWLS;
  EQ_NOTYPE& LF;
  Composition& X;
  EQ_ENTH_MOL_LIQ& HL;
  EQ_ENTR_MOL_LIQ& SL;
  EQ_DENS_MOL_LIQ& RHOL;
  EQ_DENS_MASS_LIQ& RHOML;
  EQ_MOLWEIGHT& MWL;
  EQ_REALVARIABLE& VF;
  EQ_VAPFRACTION_WIDE& VFR;
  Composition& Y;
  EQ_ENTH_MOL_VAP& HV;
  EQ_ENTR_MOL_VAP& SV;
  EQ_DENS_MOL_VAP& RHOV;
  EQ_MOLWEIGHT& MWV;
  EQ_NOTYPE& TF;
  Composition& ZT;
  EQ_ENTH_MOL& HT;
  EQ_ENTR_MOL& ST;
  SaltComposition& W;
  EQ_ARRAY_I<EQ_ENTH_MOL_SOL, EQ_ENTH_MOL_SOL>& HS;
  EQ_ARRAY_I<EQ_ENTR_MOL_SOL, EQ_ENTR_MOL_SOL>& SS;
  EQ_ARRAY_I<EQ_DENS_MOL_SOL, EQ_DENS_MOL_SOL>& RHOS;
  EQ_ARRAY_I<EQ_DENS_MASS_SOL, EQ_DENS_MASS_SOL>& RHOMS;
  EQ_ARRAY_I<EQ_MOLWEIGHT, EQ_MOLWEIGHT>& MWS;
  // Indexed by the members of NSRXN: the amount of each salt phase, which SaltOf also reaches
  // through a salt component's CSALT.
  SaltArray& SF;
  // The slack paired with SF of the same index in SaltPhases, and handed to the SaltEquilibrium
  // call of the reaction with that index.
  SaltArray& SFACTOR;
  EQ_NOTYPE& VF1;
  EQ_NOTYPE& LF1;
  EQ_NOTYPE& VFACTOR;
  EQ_NOTYPE& LFACTOR;
  EQ_NOTYPE& ZFACTOR;
  PerComponent& GEN;
  Efficiencies& EFF;
  Composition& YIN;
  Residues& RESID;
  ReactionArray& EQRESID;
  ReactionArray& EXT;
  EQ_REALPARAMETER& T_25;
  EQ_REALPARAMETER& P_1;
  EQ_FLASHSMOOTHTOL& FLASHSMOOTHTOL;
  EQ_INTEGERSET& NRXN;
  EQ_INTEGERSET& NSRXN;
  EQ_VALIDPHASETYPE& VALIDPHASES;
  EQ_FLASHMODE& FLASHBASIS;
  EQ_EFFICTYPE& EFFTYPE;
  EQ_YESNO& APPROXSOLIDDEN;
  EQ_YESNO& ENTROPYCALCULATION;
  EQ_YESNO& MATERIALBALANCE;
  EQ_YESNO& ENERGYBALANCE;
  EQ_YESNO& TCRXNS;
  EQ_CHEMISTRY& CHEM;
};

// The view of an electrolyte flash: its own members, or what its
// references reach at the moment of the pass.
template <class Flash>
EflashView EflashViewOf(Flash& f) {
  // The braces bind in EflashView's declaration order, so a member added to or moved in the struct
  // needs the same position here. The Deref members are followed now, once per pass, and CHEM is
  // dereferenced.
  return {Deref(f.T),       Deref(f.P),       f.FF,         f.ZF,         f.HF,          Deref(f.LSF),
          Deref(f.XS),      Deref(f.HLS),     f.SLS,        f.RHOLS,      f.RHOMLS,      f.MWLS,
          f.LF,             f.X,              f.HL,         f.SL,         f.RHOL,        f.RHOML,
          f.MWL,            Deref(f.VF),      f.VFR,        Deref(f.Y),   Deref(f.HV),   f.SV,
          Deref(f.RHOV),    Deref(f.MWV),     f.TF,         f.ZT,         f.HT,          f.ST,
          f.W,              f.HS,             f.SS,         f.RHOS,       f.RHOMS,       f.MWS,
          f.SF,             f.SFACTOR,        f.VF1,        f.LF1,        f.VFACTOR,     f.LFACTOR,
          f.ZFACTOR,        Deref(f.GEN),     f.EFF,        f.YIN,        f.RESID,       f.EQRESID,
          f.EXT,            f.T_25,           f.P_1,        f.FLASHSMOOTHTOL, f.NRXN,    f.NSRXN,
          f.VALIDPHASES,    f.FLASHBASIS,     Deref(f.EFFTYPE), f.APPROXSOLIDDEN, f.ENTROPYCALCULATION,
          f.MATERIALBALANCE, f.ENERGYBALANCE, f.TCRXNS,     *f.CHEM};
}

// R<Key> names the type's table row for a key. Emit and its helpers only choose which rows are
// written and with what arguments, so two types with different tables share this one tree.
template <class Table>
struct EflashTree {
  using K = EflashKey;
  template <K Key>
  using R = StatementRow<Table, Key>;

  // Order: the balances, TF pinned, the true split for the phase set, then either the vapour-only
  // rows with an early return, or the liquid+salt phase, the salt phases, the vapour-liquid split
  // and the reactions.
  static void Emit(StatementEmitter& e, const EflashView& m) {
    // Read once and handed to every helper: each entropy row and entropy call in the tree depends
    // on this flag alone.
    const bool entropy = e.Is(m.ENTROPYCALCULATION, "Yes");
    if (e.Is(m.MATERIALBALANCE, "Yes")) {
      // FF + ΣGEN = TF. Since True_Fix pins TF to 1, a generation total of 0.2 gives FF = 0.8.
      e.equation<R<K::Material_Bal>>([&] { return m.FF + (SIGMA(e.Components(), Gen(m)) - m.TF); });
      // FF·ZF(c) + GEN(c) = TF·ZT(c). With FF = 0.8, ZF = 0.5, GEN = 0.1 and TF = 1, this gives ZT
      // = 0.5.
      OverComponents<R<K::Component_Bal>>(
          e, [&](const char* c) { return (m.FF * m.ZF(c)) + (m.GEN(c) - (m.TF * m.ZT(c))); });
    }
    if (e.Is(m.ENERGYBALANCE, "Yes")) e.equation<R<K::Energy_Bal>>([&] { return (m.FF * m.HF) - (m.TF * m.HT); });
    // TF − 1 = 0. The true flow is pinned to one on every pass, so the energy balance reads FF·HF
    // = HT.
    e.equation<R<K::True_Fix>>([&] { return Ex(-1.0) + m.TF; });
    // Only these two values write a true split. Any other VALIDPHASES value, Vapor-Only included,
    // writes none here.
    if (e.Is(m.VALIDPHASES, "Vapor-Liquid"))
      TrueSplitWithVapour(e, m, entropy);
    else if (e.Is(m.VALIDPHASES, "Liquid-Only"))
      TrueSplitWithoutVapour(e, m, entropy);
    // A vapour-only flash gets its vapour properties from the Vap_*_only rows and returns, so none
    // of the liquid, salt, split or reaction rows are written for it.
    if (e.Is(m.VALIDPHASES, "Vapor-Only")) {
      e.call<R<K::Vap_enth_only>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.HV); });
      if (entropy) e.call<R<K::Vap_entr_only>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.SV); });
      e.call<R<K::Vap_dens_only>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.RHOV); });
      e.call<R<K::Vap_molweight_only>>([&](auto& a) { a(e.C(m.Y), m.MWV); });
      return;
    }
    // Reached for every VALIDPHASES value except Vapor-Only.
    LiquidAndSalt(e, m, entropy);
    SaltPhases(e, m, entropy);
    // A liquid-only flash gets no VF1, LF1, factor or VLE rows.
    if (e.Is(m.VALIDPHASES, "Vapor-Liquid")) VapourLiquidSplit(e, m);
    Reactions(e, m);
  }

 private:
  // The terms of the sums over the components and over the own salt
  // reactions.
  static auto Gen(const EflashView& m) {
    // Wraps GEN(c) in Ex so that SIGMA sums expressions; m is captured by reference.
    return [&m](const char* c) { return Ex(m.GEN(c)); };
  }
  static Ex Salts(StatementEmitter& e, const EflashView& m) {
    // ΣSF(s) over the salt reactions: the total amount held in salt phases.
    return SIGMA(e.Set(m.NSRXN), [&](EQ_IntegerSetIter& s) { return Ex(m.SF(*s)); });
  }
  template <class Property>
  static Ex SaltsTimes(StatementEmitter& e, const EflashView& m, Property& property) {
    // ΣSF(s)·property(s). With SF = {0.1, 0.2} and HS = {−300, −400}, the sum is −30 − 80 = −110.
    return SIGMA(e.Set(m.NSRXN), [&](EQ_IntegerSetIter& s) { return m.SF(*s) * property(*s); });
  }
  static bool TypeIs(StatementEmitter& e, const EflashView& m, const char* c, const char* type) {
    // Compares the chemistry's CTYPE entry for c with the given text through the emitter.
    return e.Is(m.CHEM.CTYPE(c), type);
  }
  // The salt phase of a salt component: the one its CSALT names.
  static EQ_NOTYPE& SaltOf(StatementEmitter& e, const EflashView& m, const char* c) {
    // CSALT(c) is read as a value during the walk and used as the salt index, so the choice of SF
    // is made at emission time.
    return m.SF(e.walk().read(m.CHEM.CSALT(c)));
  }

  static void TrueSplitWithVapour(StatementEmitter& e, const EflashView& m, bool entropy) {
    // TF = VF + LF + ΣSF. With TF = 1, VF = 0.3 and LF = 0.6, the salt phases hold 0.1.
    e.equation<R<K::True_mole_VL>>([&] { return m.TF - ((m.VF + m.LF) + Salts(e, m)); });
    e.equation<R<K::True_enth_VL>>(
        [&] { return (m.TF * m.HT) - (((m.VF * m.HV) + (m.LF * m.HL)) + SaltsTimes(e, m, m.HS)); });
    if (entropy)
      e.equation<R<K::True_entr_VL>>(
          [&] { return (m.TF * m.ST) - (((m.VF * m.SV) + (m.LF * m.SL)) + SaltsTimes(e, m, m.SS)); });
    // A salt component also counts its own salt phase in full, since that phase holds only it.
    // With ZT = 0.2, Y = 0, LF = 0.6 and X = 0.05, its salt phase is 0.2 − 0.03 = 0.17.
    for (EQ_StringSetIter c(e.Components()); c.More(); c.Next()) {
      if (TypeIs(e, m, *c, "Salt"))
        e.equation<R<K::True_comp_salt_VL>>([&] {
          return (m.TF * m.ZT(*c)) - (((m.VF * m.Y(*c)) + (m.LF * m.X(*c))) + SaltOf(e, m, *c));
        });
      else
        e.equation<R<K::True_comp_VL>>(
            [&] { return (m.TF * m.ZT(*c)) - ((m.VF * m.Y(*c)) + (m.LF * m.X(*c))); });
    }
  }

  // The same true split as with vapour, with every VF term dropped.
  static void TrueSplitWithoutVapour(StatementEmitter& e, const EflashView& m, bool entropy) {
    e.equation<R<K::True_mole_L>>([&] { return m.TF - (m.LF + Salts(e, m)); });
    e.equation<R<K::True_enth_L>>([&] { return (m.TF * m.HT) - ((m.LF * m.HL) + SaltsTimes(e, m, m.HS)); });
    if (entropy)
      e.equation<R<K::True_entr_L>>([&] { return (m.TF * m.ST) - ((m.LF * m.SL) + SaltsTimes(e, m, m.SS)); });
    for (EQ_StringSetIter c(e.Components()); c.More(); c.Next()) {
      if (TypeIs(e, m, *c, "Salt"))
        e.equation<R<K::True_comp_salt_L>>(
            [&] { return (m.TF * m.ZT(*c)) - ((m.LF * m.X(*c)) + SaltOf(e, m, *c)); });
      else
        e.equation<R<K::True_comp_L>>([&] { return (m.TF * m.ZT(*c)) - (m.LF * m.X(*c)); });
    }
  }

  static void LiquidAndSalt(StatementEmitter& e, const EflashView& m, bool entropy) {
    // The liquid+salt phase is the liquid plus every salt phase. Its enthalpy and entropy are the
    // amount-weighted sums of the parts in the next two rows.
    e.equation<R<K::Mole_liq_salt>>([&] { return m.LSF - (m.LF + Salts(e, m)); });
    e.equation<R<K::Rig_enth_mol_liq_salt>>(
        [&] { return (m.LSF * m.HLS) - ((m.LF * m.HL) + SaltsTimes(e, m, m.HS)); });
    if (entropy)
      e.equation<R<K::Rig_entr_mol_liq_salt>>(
          [&] { return (m.LSF * m.SLS) - ((m.LF * m.SL) + SaltsTimes(e, m, m.SS)); });
    // Molar volumes add: LSF/RHOLS = LF/RHOL + ΣSF/RHOS. With LF = 0.9, RHOL = 50, SF = 0.1, RHOS
    // = 20 and LSF = 1, RHOLS = 1/0.023 ≈ 43.5.
    e.equation<R<K::Rig_dens_mol_liq_salt>>([&] {
      return (m.LSF / m.RHOLS) -
             ((m.LF / m.RHOL) + SIGMA(e.Set(m.NSRXN), [&](EQ_IntegerSetIter& s) { return m.SF(*s) / m.RHOS(*s); }));
    });
    e.equation<R<K::Rig_dens_mas_liq_salt>>([&] { return MolarDensity(m.RHOMLS, m.MWLS, m.RHOLS); });
    e.call<R<K::Rig_MW_liq_salt>>([&](auto& a) { a(e.C(m.XS), m.MWLS); });
    // LSF·XS(c) = LF·X(c) + ΣSF(s)·W(s,c). The product with −ESCALE only scales the residual and
    // leaves its root unchanged.
    OverComponents<R<K::Liq_salt_comp>>(e, [&](const char* c) {
      return -(m.CHEM.ESCALE * (((m.LSF * m.XS(c)) - (m.LF * m.X(c))) -
                                SIGMA(e.Set(m.NSRXN), [&](EQ_IntegerSetIter& s) { return m.SF(*s) * m.W(*s, c); })));
    });
    // Liquid properties are computed at the flash's T and P from the liquid composition X.
    e.call<R<K::Rig_enth_mol_liq>>([&](auto& a) { a(m.T, m.P, e.C(m.X), m.HL); });
    if (entropy) e.call<R<K::Rig_entr_mol_liq>>([&](auto& a) { a(m.T, m.P, e.C(m.X), m.SL); });
    e.call<R<K::Rig_dens_mol_liq>>([&](auto& a) { a(m.T, m.P, e.C(m.X), m.RHOL); });
    e.equation<R<K::Rig_dens_mas_liq>>([&] { return MolarDensity(m.RHOML, m.MWL, m.RHOL); });
    e.call<R<K::Rig_MW_liq>>([&](auto& a) { a(e.C(m.X), m.MWL); });
    // The Vapor-Liquid vapour properties are written here, by their own rows, apart from the
    // vapour-only ones.
    if (e.Is(m.VALIDPHASES, "Vapor-Liquid")) {
      e.call<R<K::Rig_enth_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.HV); });
      if (entropy) e.call<R<K::Rig_entr_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.SV); });
      e.call<R<K::Rig_dens_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.RHOV); });
      e.call<R<K::Rig_MW_vap>>([&](auto& a) { a(e.C(m.Y), m.MWV); });
    }
  }

  static void SaltPhases(StatementEmitter& e, const EflashView& m, bool entropy) {
    // The salt-reaction set is read once and iterated three times below.
    const SUValue salts = e.Set(m.NSRXN);
    // Whether each salt phase exists: its fraction against its slack.
    if (e.Is(m.FLASHBASIS, "Equation")) {
      e.equation<R<K::Phase_factor_fix>>([&] { return Ex(-1.0) + m.ZFACTOR; });
      for (EQ_IntegerSetIter s(salts); s.More(); s.Next())
        e.call<R<K::Salt_phase_factor>>([&](auto& a) { a(m.SF(*s), m.SFACTOR(*s), m.ZFACTOR); });
    } else {
      for (EQ_IntegerSetIter s(salts); s.More(); s.Next())
        e.equation<R<K::Salt_Factor>>(
            [&] { return SmoothPhaseFactor(m.SFACTOR(*s), m.SF(*s), SQR(m.CHEM.STOL)); });
    }
    // Each salt phase holds its salt alone.
    for (EQ_IntegerSetIter s(salts); s.More(); s.Next())
      for (EQ_StringSetIter c(e.Components()); c.More(); c.Next()) {
        // && checks the type first, so CSALT is read only for salt components. A salt whose CSALT
        // names another salt phase gets W = 0 in this one.
        if (TypeIs(e, m, *c, "Salt") && e.walk().read(m.CHEM.CSALT(*c)) == *s)
          e.equation<R<K::Salt_comp_one>>([&] { return Ex(-1.0) + m.W(*s, *c); });
        else
          e.equation<R<K::Salt_comp_zero>>([&] { return Ex(m.W(*s, *c)); });
      }
    // True for any APPROXSOLIDDEN value other than "No": the salt density is then taken at T_25
    // and P_1 instead of the flash's T and P.
    const bool standardDensity = !e.Is(m.APPROXSOLIDDEN, "No");
    for (EQ_IntegerSetIter s(salts); s.More(); s.Next()) {
      // Rebuilt for each call: W(s, c) over the flash's own components.
      const auto row = [&] {
        return e.elements(e.Components(), [&](SetIndex c) -> EQ_VarParam& { return m.W(*s, c); });
      };
      e.call<R<K::Rig_enth_mol_salt>>([&](auto& a) { a(m.T, m.P, row(), m.HS(*s)); });
      if (entropy) e.call<R<K::Rig_entr_mol_salt>>([&](auto& a) { a(m.T, m.P, row(), m.SS(*s)); });
      if (standardDensity)
        e.call<R<K::Rig_dens_mol_salt_std>>([&](auto& a) { a(m.T_25, m.P_1, row(), m.RHOS(*s)); });
      else
        e.call<R<K::Rig_dens_mol_salt>>([&](auto& a) { a(m.T, m.P, row(), m.RHOS(*s)); });
      // Mass density = molar density × molecular weight. For example, 20 × 58.44 = 1168.8.
      e.equation<R<K::Rig_dens_mas_salt>>([&] { return m.RHOMS(*s) - (m.RHOS(*s) * m.MWS(*s)); });
      e.call<R<K::Rig_MW_sol>>([&](auto& a) { a(row(), m.MWS(*s)); });
    }
  }

  static void VapourLiquidSplit(StatementEmitter& e, const EflashView& m) {
    // VFR = VF − VFACTOR + LFACTOR.
    e.equation<R<K::Required_VF>>([&] { return m.VFR - ((m.VF - m.VFACTOR) + m.LFACTOR); });
    // VF1 is the vapour share of the fluid, salts excluded. With VF = 0.3 and LF = 0.6, VF1 = 1/3,
    // and the next row makes LF1 = 1 − VF1 = 2/3.
    e.equation<R<K::Vapor_Fraction>>([&] { return m.VF1 - (m.VF / (m.VF + m.LF)); });
    e.equation<R<K::Liquid_Fraction>>([&] { return m.LF1 + (Ex(-1.0) + m.VF1); });
    // As in SaltPhases, the basis chooses between factor calls taking ZFACTOR and smoothed
    // factors. Here the tolerance is FLASHSMOOTHTOL, not squared.
    if (e.Is(m.FLASHBASIS, "Equation")) {
      e.call<R<K::LFactorEq>>([&](auto& a) { a(m.LF1, m.LFACTOR, m.ZFACTOR); });
      e.call<R<K::VFactorEq>>([&](auto& a) { a(m.VF1, m.VFACTOR, m.ZFACTOR); });
    } else {
      e.equation<R<K::Vapor_Factor>>([&] { return SmoothPhaseFactor(m.VFACTOR, m.VF1, m.FLASHSMOOTHTOL); });
      e.equation<R<K::Liquid_Factor>>([&] { return SmoothPhaseFactor(m.LFACTOR, m.LF1, m.FLASHSMOOTHTOL); });
    }
    // The vapour's fractions and slack against the liquid's.
    e.equation<R<K::Flash>>([&] {
      return (SIGMA(e.Components(), [&](const char* c) { return Ex(m.Y(c)); }) + m.VFACTOR) -
             (SIGMA(e.Components(), [&](const char* c) { return Ex(m.X(c)); }) + m.LFACTOR);
    });
    // "Vaporization" uses the call without inlet vapour. Any other EFFTYPE value takes the
    // Murphree call, which also receives YIN.
    if (e.Is(m.EFFTYPE, "Vaporization"))
      e.call<R<K::VLE>>(
          [&](auto& a) { a(e.C(m.Y), e.C(m.X), e.C(m.EFF), 0.0, m.T, m.P, m.VALIDPHASES, e.C(m.RESID)); });
    else
      e.call<R<K::VLE_Murphree>>([&](auto& a) {
        a(e.C(m.Y), e.C(m.X), e.C(m.EFF), 0.0, e.C(m.YIN), m.T, m.P, m.VALIDPHASES, e.C(m.RESID));
      });
  }

  // Whether reaction r is switched on, the chemistry's status read first.
  static bool On(StatementEmitter& e, const EflashView& m, int r) {
    // && short-circuits, so a reaction's own status is not read while the chemistry's STATUS is
    // off.
    return e.Is(m.CHEM.STATUS, "On") && e.Is(m.CHEM.RXN_STATUS(r), "On");
  }
  // The coefficient of c in reaction r is negative.
  static bool Consumed(StatementEmitter& e, const EflashView& m, int r, const char* c) {
    // The coefficient is read as a number during the walk, so which components count as consumed
    // is fixed for this pass.
    return e.walk().read(m.CHEM.STOIC(r, c)) < 0.0;
  }

  static void Reactions(StatementEmitter& e, const EflashView& m) {
    const SUValue salts = e.Set(m.NSRXN);
    // Each Salt-type component consumed by a salt reaction gets X(c) = 0: it is kept out of the
    // liquid.
    for (EQ_IntegerSetIter s(salts); s.More(); s.Next())
      for (EQ_StringSetIter c(e.Components()); c.More(); c.Next())
        if (Consumed(e, m, *s, *c) && TypeIs(e, m, *c, "Salt"))
          e.equation<R<K::Salt_comp>>([&] { return Ex(m.X(*c)); });
    // When TCRXNS is not "YES", every GEN(c) is pinned to 0 and no reaction rows follow.
    if (!e.Is(m.TCRXNS, "YES")) {
      OverComponents<R<K::No_generation>>(e, [&](const char* c) { return Ex(m.GEN(c)); });
      return;
    }
    // The component types go over the flash's own components, as X and
    // STOIC do.
    const auto coefficients = [&](int r) {
      // Captures m by reference and r by value, so each call lists STOIC(r, c) over the flash's
      // components.
      return e.elements(e.Components(), [&m, r](SetIndex c) -> EQ_VarParam& { return m.CHEM.STOIC(r, c); });
    };
    for (EQ_IntegerSetIter r(e.Set(m.NRXN)); r.More(); r.Next()) {
      // A reaction whose type matches none of "Equil", "Dis" or "Salt" under TextIs writes no row
      // here.
      const char* type = e.walk().read(m.CHEM.RXN_TYPE(*r));
      if (TextIs(type, "Equil")) {
        // A reaction that is off gets EXT(r) = 0, so it adds nothing to any component's generation
        // in Extent.
        if (On(e, m, *r))
          e.call<R<K::Equilibrium>>([&](auto& a) {
            a(m.T, m.P, e.C(m.X), e.C(m.CHEM.CTYPE), coefficients(*r), m.EQRESID(*r));
          });
        else
          e.equation<R<K::Equilibrium_off_equil>>([&] { return Ex(m.EXT(*r)); });
      } else if (TextIs(type, "Dis")) {
        // Each Dis-type component consumed by the reaction gets X(c) = 0.
        for (EQ_StringSetIter c(e.Components()); c.More(); c.Next())
          if (Consumed(e, m, *r, *c) && TypeIs(e, m, *c, "Dis")) e.equation<R<K::Dis_Rxn>>([&] { return Ex(m.X(*c)); });
      } else if (TextIs(type, "Salt")) {
        if (On(e, m, *r))
          e.call<R<K::SaltEquilibrium>>([&](auto& a) {
            // The call receives SFACTOR(r), the slack that SaltPhases pairs with SF of the same
            // index.
            a(m.T, m.P, e.C(m.X), e.C(m.CHEM.CTYPE), coefficients(*r), m.SFACTOR(*r), m.EQRESID(*r));
          });
        else
          e.equation<R<K::Equilibrium_off_salt>>([&] { return Ex(m.EXT(*r)); });
      }
    }
    // Each component's generation: its reactions' extents by its
    // coefficients.
    OverComponents<R<K::Extent>>(e, [&](const char* c) {
      // GEN(c) = Σ STOIC(k, c)·EXT(k) over c's reactions. With coefficients −1 and 2 and extents
      // 0.05 and 0.01, GEN = −0.05 + 0.02 = −0.03.
      return m.GEN(c) - SIGMA(e.walk().read(m.CHEM.RXNSET(c)),
                              [&](EQ_IntegerSetIter& k) { return m.CHEM.STOIC(*k, c) * m.EXT(*k); });
    });
  }
};

// The equation list of an electrolyte flash, through its type's table.
template <class Flash>
void EflashEquations(Flash& f, EquationWalk& eq) {
  // The emitter iterates the flash's own component list. The view is built on every call, so the
  // Deref members reach the holder's current properties.
  StatementEmitter e(eq, f.ComponentList());
  EflashTree<Flash>::Emit(e, EflashViewOf(f));
}

}  // namespace qv
