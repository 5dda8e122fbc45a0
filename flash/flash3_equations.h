// The three-phase flash family: a vapour and two liquids, told apart by
// their densities or by key components, with an optional liquid-liquid
// stability check that locks a liquid's equilibrium. The three-phase flash,
// its external-state sister (whose view reaches the holder's properties and
// which has no polymer options) and its entropy sister (which adds the
// entropy statements) share their member runs, their statements and one
// decision tree; each runs the tree with its own statement table. A statement
// that stands at another place in one sister has a key of its own for each
// place; a table fills the keys of its type only.
#pragma once

#include "flash/flash2_equations.h"
#include "flash/flash2w_equations.h"

// Members 1 to 9 of every three-phase flash: the global links, in
// case-insensitive order.
#define QV_FLASH3_LINKS(M)                                                                                   \
  M(GLOBAL, EQ_FLASHMODE, GLOBALFLASHBASIS, "Global flash calculation method")                              \
  M(GLOBAL, EQ_FLASHSMOOTHTOL, GLOBALFLASHSMOOTHTOL, "Global tolerance for SmoothEquation flash")           \
  M(GLOBAL, EQ_ONOFF, GLOBALLLSTABILITYCHECK, "Check for liquid-liquid stability - requires tearing = Update") \
  M(GLOBAL, EQ_ONOFF, GLOBALPROPDAMPING, "Flag for damping local property coefficients")                    \
  QV_PROPS_LINKS(M)

// The stability check, the key components and the liquid identification,
// after the flash options (the four-phase flash's too). The key-component
// array runs over an index set of its own, the element "0" and one element
// per key component.
#define QV_FLASH3_KEY_COMPONENTS(M)                                                                \
  M(MEMBER, EQ_ONOFF, LLSTABILITYCHECK, "Check for liquid-liquid stability")                       \
  M(MEMBER, EQ_STRINGSET, KEYCOMPS, "Key components")                                              \
  M(ARRAY, EQ_ARRAY_S, EQ_STRINGPARAMETER, KEYCOMPSA, nullptr, OWN(EQ_STRINGSET))                  \
  M(MEMBER, EQ_LIQIDMETHODPARAM, LIQIDMETHOD, "Liquid phase identification method")
// The same and the valid phases, in every three-phase flash.
#define QV_FLASH3_KEYS(M)    \
  QV_FLASH3_KEY_COMPONENTS(M) \
  M(MEMBER, EQ_STRINGPARAMETER, VALIDPHASES, nullptr)

// Efficiencies, K-values, mass densities, stability locks, phase factors and
// the handle of the local property parameters, in every three-phase flash.
#define QV_FLASH3_EQUILIBRIUM(M)                                                                   \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_SMALL, EFF1, "Liquid 1 component efficiency", OVER(ComponentList())) \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_SMALL, EFF2, "Liquid 2 component efficiency", OVER(ComponentList())) \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, YIN, nullptr, OVER(ComponentList()))                       \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, RESID, nullptr, OVER(ComponentList()))                           \
  M(ARRAY, EQ_ARRAY_S, EQ_K_VALUE, K1, nullptr, OVER(ComponentList()))                             \
  M(ARRAY, EQ_ARRAY_S, EQ_K_VALUE, K2, nullptr, OVER(ComponentList()))                             \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOML1, nullptr)                                                     \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOML2, nullptr)                                                     \
  M(MEMBER, EQ_NOTYPE, LOCK1, nullptr)                                                             \
  M(MEMBER, EQ_NOTYPE, LOCK2, nullptr)                                                             \
  M(MEMBER, EQ_PHASEFACTOR, VFACTOR, nullptr)                                                      \
  M(MEMBER, EQ_PHASEFACTOR, L1FACTOR, nullptr)                                                     \
  M(MEMBER, EQ_PHASEFACTOR, L2FACTOR, nullptr)                                                     \
  M(MEMBER, EQ_NOTYPE, ZFACTOR, nullptr)                                                           \
  M(MEMBER, EQ_NOTYPE, DSID, nullptr)

namespace qv {

// Statements 1 to 5 of the three- and four-phase flashes: the defaults of
// the flash links and of the global property mode.
template <class Flash>
void Flash3LinkDefaults(Flash& f, const Assignments& set) {
  set(1, f.GLOBALFLASHBASIS.LinkedParameter(), "Equation");
  set(2, f.GLOBALFLASHSMOOTHTOL.LinkedParameter(), 1e-06);
  set(3, f.GLOBALLLSTABILITYCHECK.LinkedParameter(), "On");
  set(4, f.GLOBALPROPDAMPING.LinkedParameter(), "Off");
  set(5, f.GLOBALPROPMODE.LinkedParameter(), "Rigorous");
}

// Statements 1 to 9 of every three-phase flash: the links' defaults.
template <class Flash>
void Flash3GlobalDefaults(Flash& f, const Assignments& set) {
  Flash3LinkDefaults(f, set);
  LimitDefaults(f, set, 6);
}

// The assignment loop of every three-phase flash: statement 10, the index
// set of KEYCOMPSA, at the top of both passes, the type's other statements
// in the first.
template <class Flash, class Statements>
void Flash3Run(Flash& f, const Assignments& set, Statements statements) {
  set.run([&](int pass) { set.indexSet(10, f.EQ_KEYCOMPSA_SET1, KeyComponentSet(f.KEYCOMPS.v()), pass); },
          statements);
}

// Statements first to first + 7: the flash basis from the global one, the
// rigour text of the flash procedures, the damping, the smoothing tolerance
// and the stability check from the globals, no key components (each one's
// name in its KEYCOMPSA element) and the valid phases, where the flash has
// them (the four-phase flash has not).
template <class Flash>
void Flash3Options(Flash& f, const Assignments& set, int first) {
  set(first, *f.FLASHBASIS, f.GLOBALFLASHBASIS.LinkedParameter().v());
  set(first + 1, *f.RIGOR, "FULL");
  set(first + 2, *f.PROPDAMPING, f.GLOBALPROPDAMPING.LinkedParameter().v());
  set(first + 3, *f.FLASHSMOOTHTOL, f.GLOBALFLASHSMOOTHTOL.LinkedParameter().v());
  set(first + 4, *f.LLSTABILITYCHECK, f.GLOBALLLSTABILITYCHECK.LinkedParameter().v());
  set(first + 5, *f.KEYCOMPS, EQ_SetValue(8));
  for (EQ_StringSetIter k(f.KEYCOMPS.v()); k.More(); k.Next()) set(first + 6, f.KEYCOMPSA(*k), *k);
  if constexpr (requires { f.VALIDPHASES; }) set(first + 7, *f.VALIDPHASES, "Vapor-Liquid-Liquid");
}

// Statements first to first + 7: the widened bounds of VFR (integers), both
// liquids' efficiencies fixed at 1 and the equilibrium residues fixed at 0.
template <class Flash>
void Flash3Fixed(Flash& f, const Assignments& set, int first, const SUValue& components) {
  set(first, f.VFR.LOWER(), -1);
  set(first + 1, f.VFR.UPPER(), 1001);
  FixEach(set, components, first + 2, f.EFF1, 1.0);
  FixEach(set, components, first + 4, f.EFF2, 1.0);
  FixEach(set, components, first + 6, f.RESID, 0.0);
}

// Statements 11 to 38 of the three-phase and entropy flashes, which hold
// their state themselves.
template <class Flash>
void Flash3Statements(Flash& f, const Assignments& set) {
  set(11, *f.PROPMODE, f.GLOBALPROPMODE.LinkedParameter().v());
  set(12, *f.EFFTYPE, "Vaporization");
  Flash3Options(f, set, 13);
  StateBounds(f, set, 21);
  const SUValue components = f.ComponentList().v();
  EvenStart(set, 25, f.X1, components);
  EvenStart(set, 26, f.X2, components);
  EvenStart(set, 27, f.Y, components);
  EvenStart(set, 28, f.Z, components);
  Flash3Fixed(f, set, 29, components);
  set(37, *f.POLYMERPROP, "No");
  RigorousForPolymer(f, set, 38);
}

// Every statement of the family's tree, in tree order.
enum class Flash3Key {
  Phase_fractions,
  Required_VF,
  Entr_constraint,
  Enth_constraint,
  Comp_constraint,
  Equilibrium3,
  Equilibrium4,
  Equilibrium5_call,
  Equilibrium6_call,
  Equilibrium7_call,
  Equilibrium8,
  Equilibrium5_smooth,
  Equilibrium6_smooth,
  Equilibrium7_smooth,
  // Rigorous properties: the stability check or locks held at zero. The
  // external-state flash states its equilibrium first and each liquid's
  // enthalpy, density and K-values among the other property calls (the
  // _first keys).
  Rig_flash3_par_off,
  Rig_flash3_par_on,
  Rig_lock1,
  Rig_lock2,
  Rig_Equilibrium1a_first,
  Rig_Equilibrium2a_first,
  Rig_Equilibrium1b_first,
  Rig_Equilibrium2b_first,
  Rig_enth_mol_vap,
  Rig_entr_mol_vap,
  Rig_dens_mol_vap,
  Rig_enth_mol_liq1_first,
  Rig_dens_mol_liq1_first,
  Rig_mole_dens_liq1,
  Rig_enth_mol_liq2_first,
  Rig_dens_mol_liq2_first,
  Rig_mole_dens_liq2,
  Rig_kvalues1_first,
  Rig_kvalues2_first,
  Rig_MW_liq1,
  Rig_MW_liq2,
  Rig_MW_vap,
  Rig_enth_mol_liq1,
  Rig_entr_mol_liq1,
  Rig_dens_mol_liq1,
  Rig_enth_mol_liq2,
  Rig_entr_mol_liq2,
  Rig_dens_mol_liq2,
  Rig_kvalues1,
  Rig_kvalues2,
  Rig_Equilibrium1a,
  Rig_Equilibrium2a,
  Rig_Equilibrium1b,
  Rig_Equilibrium2b,
  Rig_enth_mol_liq1_pol,
  Rig_entr_mol_liq1_pol,
  Rig_dens_mol_liq1_pol,
  Rig_enth_mol_liq2_pol,
  Rig_entr_mol_liq2_pol,
  Rig_dens_mol_liq2_pol,
  Rig_kvalues1_pol,
  Rig_kvalues2_pol,
  Rig_Equilibrium1a_pol,
  Rig_Equilibrium2a_pol,
  Rig_Equilibrium1b_pol,
  Rig_Equilibrium2b_pol,
  // Local properties.
  Loc_flash3_par_off,
  Loc_flash3_par_on,
  Loc_Equilibrium1a,
  Loc_Equilibrium2a,
  Loc_Equilibrium1b,
  Loc_Equilibrium2b,
  Loc_entr_liq1_par,
  Loc_entr_liq2_par,
  Loc_entr_vap_par,
  Loc_enth_mol_vap,
  Loc_entr_mol_vap,
  Loc_dens_mol_vap,
  Loc_enth_mol_liq1,
  Loc_entr_mol_liq1,
  Loc_dens_mass_liq1,
  Loc_MW_liq1,
  Loc_mole_dens_liq1,
  Loc_enth_mol_liq2,
  Loc_entr_mol_liq2,
  Loc_dens_mass_liq2,
  Loc_MW_liq2,
  Loc_mole_dens_liq2,
  Loc_MW_vap,
  Loc_kvalues1,
  Loc_kvalues2,
  // The procedure bases. The external-state flash states the vapour density
  // and the liquids' densities first and the K-values last.
  Proc_Equilibrium5,
  Proc_Equilibrium6,
  Proc_Equilibrium7,
  Proc_Equilibrium8,
  Proc_flashPHKC,
  Proc_flashPHPol,
  Proc_Enth_constraint_PV,
  Proc_flashPVKC,
  Proc_flashPVPol,
  Proc_Enth_constraint_TV,
  Proc_flashTVKC,
  Proc_flashTVPol,
  Proc_Enth_constraint_TP,
  Proc_flashKC,
  Proc_flashPol,
  Proc_dens_mol_vap_first,
  Proc_dens_mol_liq1_first,
  Proc_mole_dens_liq1_first,
  Proc_dens_mol_liq2_first,
  Proc_mole_dens_liq2_first,
  Proc_dens_mol_liq1,
  Proc_kvalues1,
  Proc_entr_mol_liq1,
  Proc_dens_mol_liq2,
  Proc_kvalues2,
  Proc_entr_mol_liq2,
  Proc_dens_mol_liq1_pol,
  Proc_kvalues1_pol,
  Proc_entr_mol_liq1_pol,
  Proc_dens_mol_liq2_pol,
  Proc_kvalues2_pol,
  Proc_entr_mol_liq2_pol,
  Proc_dens_mol_vap,
  Proc_mole_dens_liq1,
  Proc_mole_dens_liq2,
  Proc_entr_mol_vap,
  Proc_MW_liq1,
  Proc_MW_liq2,
  Proc_MW_vap,
  Proc_kvalues1_last,
  Proc_kvalues2_last,
};

using KeyTexts = EQ_ARRAY_S<EQ_STRINGPARAMETER, EQ_STRINGPARAMETER>;

// The members the tree uses, as the type holds them or reaches them.
struct Flash3View {
  EQ_TEMPERATURE& T;
  EQ_PRESSURE& P;
  Composition& X1;
  Composition& X2;
  Composition& Y;
  Composition& Z;
  EQ_LIQFRACTION& LF1;
  EQ_LIQFRACTION& LF2;
  EQ_VAPFRACTION& VF;
  EQ_VAPFRACTION_WIDE& VFR;
  EQ_ENTH_MOL& H;
  EQ_ENTH_MOL_LIQ& HL1;
  EQ_ENTH_MOL_LIQ& HL2;
  EQ_ENTH_MOL_VAP& HV;
  EQ_DENS_MOL_LIQ& RHOL1;
  EQ_DENS_MOL_LIQ& RHOL2;
  EQ_DENS_MOL_VAP& RHOV;
  EQ_MOLWEIGHT& MWL1;
  EQ_MOLWEIGHT& MWL2;
  EQ_MOLWEIGHT& MWV;
  Efficiencies& EFF1;
  Efficiencies& EFF2;
  Composition& YIN;
  Residues& RESID;
  KValues& K1;
  KValues& K2;
  EQ_DENS_MASS_LIQ& RHOML1;
  EQ_DENS_MASS_LIQ& RHOML2;
  EQ_NOTYPE& LOCK1;
  EQ_NOTYPE& LOCK2;
  EQ_PHASEFACTOR& VFACTOR;
  EQ_PHASEFACTOR& L1FACTOR;
  EQ_PHASEFACTOR& L2FACTOR;
  EQ_NOTYPE& ZFACTOR;
  EQ_NOTYPE& DSID;
  EQ_PROPERTYMODE& PROPMODE;
  EQ_EFFICTYPE& EFFTYPE;
  EQ_FLASHMODE& FLASHBASIS;
  EQ_STRINGPARAMETER& RIGOR;
  EQ_ONOFF& PROPDAMPING;
  EQ_FLASHSMOOTHTOL& FLASHSMOOTHTOL;
  EQ_ONOFF& LLSTABILITYCHECK;
  EQ_STRINGSET& KEYCOMPS;
  KeyTexts& KEYCOMPSA;
  EQ_LIQIDMETHODPARAM& LIQIDMETHOD;
  EQ_STRINGPARAMETER& VALIDPHASES;
  // The polymer options; null where the type has none (the external-state
  // flash, which takes the key-component and plain procedures).
  EQ_YESNO* POLYMERPROP = nullptr;
  EQ_STRINGSET* SEGMENTS = nullptr;
  EQ_ZMOM_MASS* ZMOMC = nullptr;
  Segments* SFLOWC = nullptr;
  EQ_SMOM_MASS* SMOMC = nullptr;
  // The entropy sister's own members; null where the type has none (its
  // table then has no statement that uses them).
  EQ_ENTR_MOL* S = nullptr;
  EQ_ENTR_MOL_VAP* SV = nullptr;
  EQ_ENTR_MOL_LIQ* SL1 = nullptr;
  EQ_ENTR_MOL_LIQ* SL2 = nullptr;
  EQ_NOTYPE* DSID_ENTR_VAP = nullptr;
  EQ_NOTYPE* DSID_ENTR_LIQ1 = nullptr;
  EQ_NOTYPE* DSID_ENTR_LIQ2 = nullptr;
};

// The view of a three-phase flash object: its own members, or what its
// references reach at the moment of the pass.
template <class Flash>
Flash3View Flash3ViewOf(Flash& f) {
  Flash3View v{.T = Deref(f.T),
               .P = Deref(f.P),
               .X1 = Deref(f.X1),
               .X2 = Deref(f.X2),
               .Y = Deref(f.Y),
               .Z = f.Z,
               .LF1 = Deref(f.LF1),
               .LF2 = Deref(f.LF2),
               .VF = Deref(f.VF),
               .VFR = f.VFR,
               .H = f.H,
               .HL1 = Deref(f.HL1),
               .HL2 = Deref(f.HL2),
               .HV = Deref(f.HV),
               .RHOL1 = f.RHOL1,
               .RHOL2 = f.RHOL2,
               .RHOV = Deref(f.RHOV),
               .MWL1 = f.MWL1,
               .MWL2 = f.MWL2,
               .MWV = Deref(f.MWV),
               .EFF1 = f.EFF1,
               .EFF2 = f.EFF2,
               .YIN = f.YIN,
               .RESID = f.RESID,
               .K1 = f.K1,
               .K2 = f.K2,
               .RHOML1 = f.RHOML1,
               .RHOML2 = f.RHOML2,
               .LOCK1 = f.LOCK1,
               .LOCK2 = f.LOCK2,
               .VFACTOR = f.VFACTOR,
               .L1FACTOR = f.L1FACTOR,
               .L2FACTOR = f.L2FACTOR,
               .ZFACTOR = f.ZFACTOR,
               .DSID = f.DSID,
               .PROPMODE = f.PROPMODE,
               .EFFTYPE = Deref(f.EFFTYPE),
               .FLASHBASIS = f.FLASHBASIS,
               .RIGOR = f.RIGOR,
               .PROPDAMPING = f.PROPDAMPING,
               .FLASHSMOOTHTOL = f.FLASHSMOOTHTOL,
               .LLSTABILITYCHECK = f.LLSTABILITYCHECK,
               .KEYCOMPS = f.KEYCOMPS,
               .KEYCOMPSA = f.KEYCOMPSA,
               .LIQIDMETHOD = f.LIQIDMETHOD,
               .VALIDPHASES = f.VALIDPHASES};
  if constexpr (requires { f.POLYMERPROP; }) {
    v.POLYMERPROP = &f.POLYMERPROP;
    v.SEGMENTS = &f.SEGMENTS;
    v.ZMOMC = &f.ZMOMC;
    v.SFLOWC = &f.SFLOWC;
    v.SMOMC = &f.SMOMC;
  }
  if constexpr (requires { f.SV; }) {
    v.S = &f.S;
    v.SV = &f.SV;
    v.SL1 = &f.SL1;
    v.SL2 = &f.SL2;
    v.DSID_ENTR_VAP = &f.DSID_ENTR_VAP;
    v.DSID_ENTR_LIQ1 = &f.DSID_ENTR_LIQ1;
    v.DSID_ENTR_LIQ2 = &f.DSID_ENTR_LIQ2;
  }
  return v;
}

template <class Table>
struct Flash3Tree {
  using K = Flash3Key;
  template <K Key>
  using R = StatementRow<Table, Key>;

  static void Emit(StatementEmitter& e, const Flash3View& m) {
    // The choices, in the order the tree tests them.
    const bool equationBasis = e.Is(m.FLASHBASIS, "Equation");
    const bool smoothBasis = !equationBasis && e.Is(m.FLASHBASIS, "SmoothEquation");
    e.equation<R<K::Phase_fractions>>([&] { return Ex(1.0) - ((m.VF + m.LF1) + m.LF2); });
    e.equation<R<K::Required_VF>>(
        [&] { return m.VFR - ((m.VF - m.VFACTOR) + Ex(1000) * (m.L1FACTOR * m.L2FACTOR)); });
    e.equation<R<K::Entr_constraint>>(
        [&] { return *m.S - ((m.VF * *m.SV + m.LF1 * *m.SL1) + m.LF2 * *m.SL2); });
    if (equationBasis || smoothBasis)
      EquationBasis(e, m, equationBasis);
    else
      ProcedureBases(e, m);
  }

 private:
  // Any text but "No" takes the polymer forms; a flash without the option
  // takes the plain ones.
  static bool Plain(StatementEmitter& e, const Flash3View& m) {
    return m.POLYMERPROP == nullptr || e.Is(*m.POLYMERPROP, "No");
  }
  static Ex Enthalpy(const Flash3View& m) { return m.H - ((m.VF * m.HV + m.LF1 * m.HL1) + m.LF2 * m.HL2); }
  static Ex MoleDensity1(const Flash3View& m) { return (0.05 * m.RHOML1) / m.MWL1 - 0.05 * m.RHOL1; }
  static Ex MoleDensity2(const Flash3View& m) { return (0.05 * m.RHOML2) / m.MWL2 - 0.05 * m.RHOL2; }
  static Ex PhaseFactor(const Flash3View& m, EQ_PHASEFACTOR& factor, EQ_VarParam& fraction) {
    return factor - 0.5 * ((factor - fraction) + SQRT(SQR(factor - fraction) + m.FLASHSMOOTHTOL));
  }
  // The Murphree relation of one liquid, its K-value raised by its lock.
  static Ex Murphree(const Flash3View& m, const char* c, Efficiencies& eff, EQ_NOTYPE& lock, KValues& k,
                     Composition& x) {
    return m.Y(c) - (m.YIN(c) + eff(c) * (((Ex(1) + lock) * k(c)) * x(c) - m.YIN(c)));
  }
  // The key components as the flash procedures take them: KEYCOMPSA over
  // the set of "0" and KEYCOMPS.
  static Over<KeyTexts> Keys(StatementEmitter& e, const Flash3View& m) {
    return e.over(m.KEYCOMPSA, e.KeyComponents(m.KEYCOMPS));
  }

  static void EquationBasis(StatementEmitter& e, const Flash3View& m, bool equationBasis) {
    e.equation<R<K::Enth_constraint>>([&] { return Enthalpy(m); });
    for (EQ_StringSetIter c(e.Components()); c.More(); c.Next())
      e.equation<R<K::Comp_constraint>>(
          [&] { return m.Z(*c) - ((m.VF * m.Y(*c) + m.LF1 * m.X1(*c)) + m.LF2 * m.X2(*c)); });
    e.equation<R<K::Equilibrium3>>([&] {
      return (m.VFACTOR + SIGMA(e.Components(), [&](const char* c) { return Ex(m.Y(c)); })) -
             (m.L1FACTOR + SIGMA(e.Components(), [&](const char* c) { return Ex(m.X1(c)); }));
    });
    e.equation<R<K::Equilibrium4>>([&] {
      return (m.VFACTOR + SIGMA(e.Components(), [&](const char* c) { return Ex(m.Y(c)); })) -
             (m.L2FACTOR + SIGMA(e.Components(), [&](const char* c) { return Ex(m.X2(c)); }));
    });
    if (equationBasis) {
      e.call<R<K::Equilibrium5_call>>([&](auto& a) { a(m.LF1, m.L1FACTOR, m.ZFACTOR); });
      e.call<R<K::Equilibrium6_call>>([&](auto& a) { a(m.LF2, m.L2FACTOR, m.ZFACTOR); });
      e.call<R<K::Equilibrium7_call>>([&](auto& a) { a(m.VF, m.VFACTOR, m.ZFACTOR); });
      e.equation<R<K::Equilibrium8>>([&] { return Ex(-1.0) + m.ZFACTOR; });
    } else {
      e.equation<R<K::Equilibrium5_smooth>>([&] { return PhaseFactor(m, m.L1FACTOR, m.LF1); });
      e.equation<R<K::Equilibrium6_smooth>>([&] { return PhaseFactor(m, m.L2FACTOR, m.LF2); });
      e.equation<R<K::Equilibrium7_smooth>>([&] { return PhaseFactor(m, m.VFACTOR, m.VF); });
    }
    if (e.Is(m.PROPMODE, "Rigorous"))
      RigorousProperties(e, m);
    else
      LocalProperties(e, m);
  }

  // The local flash parameters with the damping argument: the parameter set
  // and both liquids' stability locks.
  template <K Row>
  static void FlashParameters(StatementEmitter& e, const Flash3View& m, int damping) {
    e.call<R<Row>>([&](auto& a) {
      a(m.T, m.P, e.C(m.X1), e.C(m.X2), e.C(m.Y), m.LF1, m.LF2, e.C(m.K1), e.C(m.K2), m.HL1, m.HL2, m.HV, m.RHOML1,
        m.RHOML2, m.RHOL1, m.RHOL2, m.RHOV, m.MWL1, m.MWL2, m.MWV, damping, m.LIQIDMETHOD, Keys(e, m), m.DSID,
        m.LOCK1, m.LOCK2);
    });
  }

  // The rigorous equilibrium procedures of both liquids.
  template <K Vaporization1, K Vaporization2, K Murphree1, K Murphree2>
  static void RigorousEquilibrium(StatementEmitter& e, const Flash3View& m, bool vaporization) {
    if (vaporization) {
      e.call<R<Vaporization1>>([&](auto& a) {
        a(e.C(m.Y), e.C(m.X1), e.C(m.EFF1), m.LOCK1, m.T, m.P, m.VALIDPHASES, e.C(m.RESID));
      });
      e.call<R<Vaporization2>>([&](auto& a) {
        a(e.C(m.Y), e.C(m.X2), e.C(m.EFF2), m.LOCK2, m.T, m.P, m.VALIDPHASES, e.C(m.RESID));
      });
    } else {
      e.call<R<Murphree1>>([&](auto& a) {
        a(e.C(m.Y), e.C(m.X1), e.C(m.EFF1), m.LOCK1, e.C(m.YIN), m.T, m.P, m.VALIDPHASES, e.C(m.RESID));
      });
      e.call<R<Murphree2>>([&](auto& a) {
        a(e.C(m.Y), e.C(m.X2), e.C(m.EFF2), m.LOCK2, e.C(m.YIN), m.T, m.P, m.VALIDPHASES, e.C(m.RESID));
      });
    }
  }

  static void RigorousProperties(StatementEmitter& e, const Flash3View& m) {
    const bool plain = Plain(e, m);
    // The stability check, or both liquids unlocked.
    if (plain && e.Is(m.LLSTABILITYCHECK, "On")) {
      if (e.Is(m.PROPDAMPING, "Off"))
        FlashParameters<K::Rig_flash3_par_off>(e, m, 0);
      else
        FlashParameters<K::Rig_flash3_par_on>(e, m, 1);
    } else {
      e.equation<R<K::Rig_lock1>>([&] { return Ex(m.LOCK1); });
      e.equation<R<K::Rig_lock2>>([&] { return Ex(m.LOCK2); });
    }
    const bool vaporization = e.Is(m.EFFTYPE, "Vaporization");
    RigorousEquilibrium<K::Rig_Equilibrium1a_first, K::Rig_Equilibrium2a_first, K::Rig_Equilibrium1b_first,
                        K::Rig_Equilibrium2b_first>(e, m, vaporization);
    e.call<R<K::Rig_enth_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.HV); });
    e.call<R<K::Rig_entr_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), *m.SV); });
    e.call<R<K::Rig_dens_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.RHOV); });
    e.call<R<K::Rig_enth_mol_liq1_first>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), m.HL1); });
    e.call<R<K::Rig_dens_mol_liq1_first>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), m.RHOL1); });
    e.equation<R<K::Rig_mole_dens_liq1>>([&] { return MoleDensity1(m); });
    e.call<R<K::Rig_enth_mol_liq2_first>>([&](auto& a) { a(m.T, m.P, e.C(m.X2), m.HL2); });
    e.call<R<K::Rig_dens_mol_liq2_first>>([&](auto& a) { a(m.T, m.P, e.C(m.X2), m.RHOL2); });
    e.equation<R<K::Rig_mole_dens_liq2>>([&] { return MoleDensity2(m); });
    e.call<R<K::Rig_kvalues1_first>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), e.C(m.Y), e.C(m.K1)); });
    e.call<R<K::Rig_kvalues2_first>>([&](auto& a) { a(m.T, m.P, e.C(m.X2), e.C(m.Y), e.C(m.K2)); });
    e.call<R<K::Rig_MW_liq1>>([&](auto& a) { a(e.C(m.X1), m.MWL1); });
    e.call<R<K::Rig_MW_liq2>>([&](auto& a) { a(e.C(m.X2), m.MWL2); });
    e.call<R<K::Rig_MW_vap>>([&](auto& a) { a(e.C(m.Y), m.MWV); });
    if (plain) {
      e.call<R<K::Rig_enth_mol_liq1>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), m.HL1); });
      e.call<R<K::Rig_entr_mol_liq1>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.SL1); });
      e.call<R<K::Rig_dens_mol_liq1>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), m.RHOL1); });
      e.call<R<K::Rig_enth_mol_liq2>>([&](auto& a) { a(m.T, m.P, e.C(m.X2), m.HL2); });
      e.call<R<K::Rig_entr_mol_liq2>>([&](auto& a) { a(m.T, m.P, e.C(m.X2), *m.SL2); });
      e.call<R<K::Rig_dens_mol_liq2>>([&](auto& a) { a(m.T, m.P, e.C(m.X2), m.RHOL2); });
      e.call<R<K::Rig_kvalues1>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), e.C(m.Y), e.C(m.K1)); });
      e.call<R<K::Rig_kvalues2>>([&](auto& a) { a(m.T, m.P, e.C(m.X2), e.C(m.Y), e.C(m.K2)); });
      RigorousEquilibrium<K::Rig_Equilibrium1a, K::Rig_Equilibrium2a, K::Rig_Equilibrium1b, K::Rig_Equilibrium2b>(
          e, m, vaporization);
      return;
    }
    auto segments = [&] { return e.over(*m.SFLOWC, e.Set(*m.SEGMENTS)); };
    // A polymer liquid's property from its composition and the segments.
    auto polymer = [&](auto& a, Composition& x, auto& output) {
      a(m.T, m.P, e.C(x), *m.ZMOMC, segments(), *m.SMOMC, output);
    };
    e.call<R<K::Rig_enth_mol_liq1_pol>>([&](auto& a) { polymer(a, m.X1, m.HL1); });
    e.call<R<K::Rig_entr_mol_liq1_pol>>([&](auto& a) { polymer(a, m.X1, *m.SL1); });
    e.call<R<K::Rig_dens_mol_liq1_pol>>([&](auto& a) { polymer(a, m.X1, m.RHOL1); });
    e.call<R<K::Rig_enth_mol_liq2_pol>>([&](auto& a) { polymer(a, m.X2, m.HL2); });
    e.call<R<K::Rig_entr_mol_liq2_pol>>([&](auto& a) { polymer(a, m.X2, *m.SL2); });
    e.call<R<K::Rig_dens_mol_liq2_pol>>([&](auto& a) { polymer(a, m.X2, m.RHOL2); });
    e.call<R<K::Rig_kvalues1_pol>>(
        [&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.ZMOMC, segments(), *m.SMOMC, e.C(m.Y), e.C(m.K1)); });
    e.call<R<K::Rig_kvalues2_pol>>(
        [&](auto& a) { a(m.T, m.P, e.C(m.X2), *m.ZMOMC, segments(), *m.SMOMC, e.C(m.Y), e.C(m.K2)); });
    if (vaporization) {
      e.call<R<K::Rig_Equilibrium1a_pol>>([&](auto& a) {
        a(e.C(m.Y), e.C(m.X1), e.C(m.EFF1), m.LOCK1, m.T, m.P, *m.ZMOMC, segments(), *m.SMOMC, m.VALIDPHASES,
          e.C(m.RESID));
      });
      e.call<R<K::Rig_Equilibrium2a_pol>>([&](auto& a) {
        a(e.C(m.Y), e.C(m.X2), e.C(m.EFF2), m.LOCK2, m.T, m.P, *m.ZMOMC, segments(), *m.SMOMC, m.VALIDPHASES,
          e.C(m.RESID));
      });
    } else {
      // Without an equilibrium procedure: each liquid's Murphree relation
      // written out, every instance of the first before the second's.
      for (EQ_StringSetIter c(e.Components()); c.More(); c.Next())
        e.equation<R<K::Rig_Equilibrium1b_pol>>([&] { return Murphree(m, *c, m.EFF1, m.LOCK1, m.K1, m.X1); });
      for (EQ_StringSetIter c(e.Components()); c.More(); c.Next())
        e.equation<R<K::Rig_Equilibrium2b_pol>>([&] { return Murphree(m, *c, m.EFF2, m.LOCK2, m.K2, m.X2); });
    }
  }

  static void LocalProperties(StatementEmitter& e, const Flash3View& m) {
    // The parameter set and the locks, whatever the stability check says.
    if (e.Is(m.PROPDAMPING, "Off"))
      FlashParameters<K::Loc_flash3_par_off>(e, m, 0);
    else
      FlashParameters<K::Loc_flash3_par_on>(e, m, 1);
    // Both liquids' equilibrium of one component before the next's.
    const bool vaporization = e.Is(m.EFFTYPE, "Vaporization");
    for (EQ_StringSetIter c(e.Components()); c.More(); c.Next()) {
      if (vaporization) {
        e.call<R<K::Loc_Equilibrium1a>>(
            [&](auto& a) { a(m.Y(*c), m.X1(*c), m.EFF1(*c), m.LOCK1, m.T, m.P, c, m.DSID, 1, m.RESID(*c)); });
        e.call<R<K::Loc_Equilibrium2a>>(
            [&](auto& a) { a(m.Y(*c), m.X2(*c), m.EFF2(*c), m.LOCK2, m.T, m.P, c, m.DSID, 2, m.RESID(*c)); });
      } else {
        e.call<R<K::Loc_Equilibrium1b>>([&](auto& a) {
          a(m.Y(*c), m.X1(*c), m.EFF1(*c), m.LOCK1, m.YIN(*c), m.T, m.P, c, m.DSID, 1, m.RESID(*c));
        });
        e.call<R<K::Loc_Equilibrium2b>>([&](auto& a) {
          a(m.Y(*c), m.X2(*c), m.EFF2(*c), m.LOCK2, m.YIN(*c), m.T, m.P, c, m.DSID, 2, m.RESID(*c));
        });
      }
    }
    e.call<R<K::Loc_entr_liq1_par>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.DSID_ENTR_LIQ1); });
    e.call<R<K::Loc_entr_liq2_par>>([&](auto& a) { a(m.T, m.P, e.C(m.X2), *m.DSID_ENTR_LIQ2); });
    e.call<R<K::Loc_entr_vap_par>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), *m.DSID_ENTR_VAP); });
    e.call<R<K::Loc_enth_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.DSID, m.HV); });
    e.call<R<K::Loc_entr_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), *m.DSID_ENTR_VAP, *m.SV); });
    e.call<R<K::Loc_dens_mol_vap>>([&](auto& a) { a(m.T, m.P, m.DSID, m.RHOV); });
    e.call<R<K::Loc_enth_mol_liq1>>([&](auto& a) { a(m.T, e.C(m.X1), m.DSID, 1, m.HL1); });
    e.call<R<K::Loc_entr_mol_liq1>>([&](auto& a) { a(m.T, e.C(m.X1), *m.DSID_ENTR_LIQ1, *m.SL1); });
    e.call<R<K::Loc_dens_mass_liq1>>([&](auto& a) { a(m.T, m.DSID, 1, m.RHOML1); });
    e.call<R<K::Loc_MW_liq1>>([&](auto& a) { a(e.C(m.X1), m.DSID, m.MWL1); });
    e.equation<R<K::Loc_mole_dens_liq1>>([&] { return MoleDensity1(m); });
    e.call<R<K::Loc_enth_mol_liq2>>([&](auto& a) { a(m.T, e.C(m.X2), m.DSID, 2, m.HL2); });
    e.call<R<K::Loc_entr_mol_liq2>>([&](auto& a) { a(m.T, e.C(m.X2), *m.DSID_ENTR_LIQ2, *m.SL2); });
    e.call<R<K::Loc_dens_mass_liq2>>([&](auto& a) { a(m.T, m.DSID, 2, m.RHOML2); });
    e.call<R<K::Loc_MW_liq2>>([&](auto& a) { a(e.C(m.X2), m.DSID, m.MWL2); });
    e.equation<R<K::Loc_mole_dens_liq2>>([&] { return MoleDensity2(m); });
    e.call<R<K::Loc_MW_vap>>([&](auto& a) { a(e.C(m.Y), m.DSID, m.MWV); });
    e.call<R<K::Loc_kvalues1>>([&](auto& a) { a(m.T, m.P, m.DSID, 1, e.C(m.K1)); });
    e.call<R<K::Loc_kvalues2>>([&](auto& a) { a(m.T, m.P, m.DSID, 2, e.C(m.K2)); });
  }

  static void ProcedureBases(StatementEmitter& e, const Flash3View& m) {
    const bool plain = Plain(e, m);
    auto segments = [&] { return e.over(*m.SFLOWC, e.Set(*m.SEGMENTS)); };
    e.call<R<K::Proc_Equilibrium5>>([&](auto& a) { a(m.LF1, m.L1FACTOR, m.ZFACTOR); });
    e.call<R<K::Proc_Equilibrium6>>([&](auto& a) { a(m.LF2, m.L2FACTOR, m.ZFACTOR); });
    e.call<R<K::Proc_Equilibrium7>>([&](auto& a) { a(m.VF, m.VFACTOR, m.ZFACTOR); });
    e.equation<R<K::Proc_Equilibrium8>>([&] { return Ex(-1.0) + m.ZFACTOR; });
    // The flash: the two state variables of the basis and the feed in, with
    // the key components or the polymer segments; the split out.
    if (e.Is(m.FLASHBASIS, "ProcedurePH")) {
      if (plain)
        e.call<R<K::Proc_flashPHKC>>([&](auto& a) {
          a(m.P, m.H, e.C(m.Z), m.RIGOR, m.LIQIDMETHOD, Keys(e, m), m.T, m.VF, e.C(m.Y), e.C(m.X1), e.C(m.X2),
            m.LF2, m.HV, m.HL1, m.HL2);
        });
      else
        e.call<R<K::Proc_flashPHPol>>([&](auto& a) {
          a(m.P, m.H, e.C(m.Z), *m.ZMOMC, segments(), *m.SMOMC, m.T, m.VF, e.C(m.Y), e.C(m.X1), e.C(m.X2), m.LF2,
            m.HV, m.HL1, m.HL2);
        });
    } else if (e.Is(m.FLASHBASIS, "ProcedurePV")) {
      e.equation<R<K::Proc_Enth_constraint_PV>>([&] { return Enthalpy(m); });
      if (plain)
        e.call<R<K::Proc_flashPVKC>>([&](auto& a) {
          a(m.P, m.VF, e.C(m.Z), m.RIGOR, m.LIQIDMETHOD, Keys(e, m), m.T, e.C(m.Y), e.C(m.X1), e.C(m.X2), m.LF2,
            m.HV, m.HL1, m.HL2);
        });
      else
        e.call<R<K::Proc_flashPVPol>>([&](auto& a) {
          a(m.P, m.VF, e.C(m.Z), *m.ZMOMC, segments(), *m.SMOMC, m.T, e.C(m.Y), e.C(m.X1), e.C(m.X2), m.LF2, m.HV,
            m.HL1, m.HL2);
        });
    } else if (e.Is(m.FLASHBASIS, "ProcedureTV")) {
      e.equation<R<K::Proc_Enth_constraint_TV>>([&] { return Enthalpy(m); });
      if (plain)
        e.call<R<K::Proc_flashTVKC>>([&](auto& a) {
          a(m.T, m.VF, e.C(m.Z), m.RIGOR, m.LIQIDMETHOD, Keys(e, m), m.P, e.C(m.Y), e.C(m.X1), e.C(m.X2), m.LF2,
            m.HV, m.HL1, m.HL2);
        });
      else
        e.call<R<K::Proc_flashTVPol>>([&](auto& a) {
          a(m.T, m.VF, e.C(m.Z), *m.ZMOMC, segments(), *m.SMOMC, m.P, e.C(m.Y), e.C(m.X1), e.C(m.X2), m.LF2, m.HV,
            m.HL1, m.HL2);
        });
    } else if (e.Is(m.FLASHBASIS, "Procedure")) {
      e.equation<R<K::Proc_Enth_constraint_TP>>([&] { return Enthalpy(m); });
      if (plain)
        e.call<R<K::Proc_flashKC>>([&](auto& a) {
          a(m.T, m.P, e.C(m.Z), m.RIGOR, m.LIQIDMETHOD, Keys(e, m), e.C(m.Y), e.C(m.X1), e.C(m.X2), m.VF, m.LF2,
            m.HV, m.HL1, m.HL2);
        });
      else
        e.call<R<K::Proc_flashPol>>([&](auto& a) {
          a(m.T, m.P, e.C(m.Z), *m.ZMOMC, segments(), *m.SMOMC, e.C(m.Y), e.C(m.X1), e.C(m.X2), m.VF, m.LF2, m.HV,
            m.HL1, m.HL2);
        });
    }
    // The rigorous properties of the split.
    e.call<R<K::Proc_dens_mol_vap_first>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.RHOV); });
    e.call<R<K::Proc_dens_mol_liq1_first>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), m.RHOL1); });
    e.equation<R<K::Proc_mole_dens_liq1_first>>([&] { return MoleDensity1(m); });
    e.call<R<K::Proc_dens_mol_liq2_first>>([&](auto& a) { a(m.T, m.P, e.C(m.X2), m.RHOL2); });
    e.equation<R<K::Proc_mole_dens_liq2_first>>([&] { return MoleDensity2(m); });
    if (plain) {
      e.call<R<K::Proc_dens_mol_liq1>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), m.RHOL1); });
      e.call<R<K::Proc_kvalues1>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), e.C(m.Y), e.C(m.K1)); });
      e.call<R<K::Proc_entr_mol_liq1>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.SL1); });
      e.call<R<K::Proc_dens_mol_liq2>>([&](auto& a) { a(m.T, m.P, e.C(m.X2), m.RHOL2); });
      e.call<R<K::Proc_kvalues2>>([&](auto& a) { a(m.T, m.P, e.C(m.X2), e.C(m.Y), e.C(m.K2)); });
      e.call<R<K::Proc_entr_mol_liq2>>([&](auto& a) { a(m.T, m.P, e.C(m.X2), *m.SL2); });
    } else {
      auto polymer = [&](auto& a, Composition& x, auto& output) {
        a(m.T, m.P, e.C(x), *m.ZMOMC, segments(), *m.SMOMC, output);
      };
      e.call<R<K::Proc_dens_mol_liq1_pol>>([&](auto& a) { polymer(a, m.X1, m.RHOL1); });
      e.call<R<K::Proc_kvalues1_pol>>(
          [&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.ZMOMC, segments(), *m.SMOMC, e.C(m.Y), e.C(m.K1)); });
      e.call<R<K::Proc_entr_mol_liq1_pol>>([&](auto& a) { polymer(a, m.X1, *m.SL1); });
      e.call<R<K::Proc_dens_mol_liq2_pol>>([&](auto& a) { polymer(a, m.X2, m.RHOL2); });
      e.call<R<K::Proc_kvalues2_pol>>(
          [&](auto& a) { a(m.T, m.P, e.C(m.X2), *m.ZMOMC, segments(), *m.SMOMC, e.C(m.Y), e.C(m.K2)); });
      e.call<R<K::Proc_entr_mol_liq2_pol>>([&](auto& a) { polymer(a, m.X2, *m.SL2); });
    }
    e.call<R<K::Proc_dens_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.RHOV); });
    e.equation<R<K::Proc_mole_dens_liq1>>([&] { return MoleDensity1(m); });
    e.equation<R<K::Proc_mole_dens_liq2>>([&] { return MoleDensity2(m); });
    e.call<R<K::Proc_entr_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), *m.SV); });
    e.call<R<K::Proc_MW_liq1>>([&](auto& a) { a(e.C(m.X1), m.MWL1); });
    e.call<R<K::Proc_MW_liq2>>([&](auto& a) { a(e.C(m.X2), m.MWL2); });
    e.call<R<K::Proc_MW_vap>>([&](auto& a) { a(e.C(m.Y), m.MWV); });
    e.call<R<K::Proc_kvalues1_last>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), e.C(m.Y), e.C(m.K1)); });
    e.call<R<K::Proc_kvalues2_last>>([&](auto& a) { a(m.T, m.P, e.C(m.X2), e.C(m.Y), e.C(m.K2)); });
  }
};

// The equation list of a three-phase flash, through its type's table.
template <class Flash>
void Flash3Equations(Flash& f, EquationWalk& eq) {
  StatementEmitter e(eq, f.ComponentList());
  Flash3Tree<Flash>::Emit(e, Flash3ViewOf(f));
}

}  // namespace qv
