// The equations of the two-phase flash family: one decision tree over a
// view of the members, emitted through a type's statement table. The
// two-phase flash, its external-state sister (whose view reaches the
// holder's properties) and its entropy sister (whose table adds the entropy
// statements and lacks Rig_mole_dens_liq) each run it with their own table.
// The statement helpers and the residual forms here serve the free-water
// flashes too.
#pragma once

#include <type_traits>

#include "frame/evaluation.h"
#include "frame/expr.h"
#include "frame/statement_table.h"
#include "properties/property_block.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

// Members 1 to 8 of every two-phase flash: the global links, in
// case-insensitive order.
#define QV_FLASH2_LINKS(M)                                                                         \
  M(GLOBAL, EQ_FLASHMODE, GLOBALFLASHBASIS, "Global flash calculation method")                    \
  M(GLOBAL, EQ_FLASHSMOOTHTOL, GLOBALFLASHSMOOTHTOL, "Global tolerance for SmoothEquation flash") \
  M(GLOBAL, EQ_ONOFF, GLOBALPROPDAMPING, "Flag for damping local property coefficients")          \
  QV_PROPS_LINKS(M)

// Member runs that the two-phase flashes share.
#define QV_FLASH2_OPTIONS(M)                                                                       \
  M(MEMBER, EQ_FLASHMODE, FLASHBASIS, "Basis for solving flash")                                   \
  M(MEMBER, EQ_ONOFF, PROPDAMPING, "Local property damping flag")                                  \
  M(MEMBER, EQ_FLASHSMOOTHTOL, FLASHSMOOTHTOL, "Tolerance for SmoothEquation Flash")
// The own state of the two-phase and entropy flashes.
#define QV_FLASH2_STATE(M)                                                                         \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                                            \
  M(MEMBER, EQ_PRESSURE, P, nullptr)                                                               \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X, nullptr, OVER(ComponentList()))                         \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Y, nullptr, OVER(ComponentList()))                         \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Z, nullptr, OVER(ComponentList()))                         \
  M(MEMBER, EQ_LIQFRACTION, LF, nullptr)                                                           \
  M(MEMBER, EQ_VAPFRACTION, VF, nullptr)                                                           \
  M(MEMBER, EQ_VAPFRACTION_WIDE, VFR, nullptr)                                                     \
  M(MEMBER, EQ_ENTH_MOL, H, nullptr)                                                               \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL, nullptr)                                                          \
  M(MEMBER, EQ_ENTH_MOL_VAP, HV, nullptr)                                                          \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL, nullptr)                                                        \
  M(MEMBER, EQ_DENS_MOL_VAP, RHOV, nullptr)                                                        \
  M(MEMBER, EQ_MOLWEIGHT, MWL, nullptr)                                                            \
  M(MEMBER, EQ_MOLWEIGHT, MWV, nullptr)
// Per-component arrays over the component list. EFF enters every equilibrium statement. YIN enters
// only the statements taken when EFFTYPE is not "Vaporization". RESID is the last argument of each
// rigorous and local equilibrium call.
#define QV_FLASH2_EQUILIBRIUM(M)                                                                   \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_SMALL, EFF, "Component VLE efficiency", OVER(ComponentList()))       \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, YIN, nullptr, OVER(ComponentList()))                       \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, RESID, nullptr, OVER(ComponentList()))
// K is written by the K-value calls and read by the written-out polymer relation. RHOML, MWL and
// RHOL are related through MolarDensity. ZFACTOR is held at 1 by the Equilibrium5 statements. DSID
// is the handle that every local property call passes.
#define QV_FLASH2_FACTORS(M)                                                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_K_VALUE, K, nullptr, OVER(ComponentList()))                              \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOML, nullptr)                                                      \
  M(MEMBER, EQ_PHASEFACTOR, VFACTOR, nullptr)                                                      \
  M(MEMBER, EQ_PHASEFACTOR, LFACTOR, nullptr)                                                      \
  M(MEMBER, EQ_NOTYPE, ZFACTOR, nullptr)                                                           \
  M(MEMBER, EQ_NOTYPE, DSID, nullptr)

namespace qv {

// Statements 1 to 4 of every flash: the defaults of the flash links and of
// the global property mode.
template <class Flash>
void FlashLinkDefaults(Flash& f, const Assignments& set) {
  set(1, f.GLOBALFLASHBASIS.LinkedParameter(), "Equation");
  set(2, f.GLOBALFLASHSMOOTHTOL.LinkedParameter(), 1e-06);
  set(3, f.GLOBALPROPDAMPING.LinkedParameter(), "Off");
  set(4, f.GLOBALPROPMODE.LinkedParameter(), "Rigorous");
}

// Statements 1 to 8 of every two-phase flash: the links' defaults.
template <class Flash>
void Flash2GlobalDefaults(Flash& f, const Assignments& set) {
  // The four link defaults take statements 1 to 4, so LimitDefaults starts at 5 and the numbering
  // runs on without a gap.
  FlashLinkDefaults(f, set);
  LimitDefaults(f, set, 5);
}

// The option statements from `first` on: the property mode from the global
// one, the efficiency type "Vaporization" where the flash assigns it (not on
// the holder's), the basis from the global one, the rigour text of the
// three-phase flash procedures where the flash has it, and the damping and
// the tolerance from the globals.
template <class Flash>
void FlashOptions(Flash& f, const Assignments& set, int first) {
  // number advances after each write except the last, so the count depends on the type. With
  // EFFTYPE owned, RIGOR present and first = 11: PROPMODE 11, EFFTYPE 12, FLASHBASIS 13, RIGOR 14,
  // PROPDAMPING 15, FLASHSMOOTHTOL 16. Each absent member shifts the later ones down by one.
  int number = first;
  set(number++, *f.PROPMODE, f.GLOBALPROPMODE.LinkedParameter().v());
  // Decided at compile time from the declared member type. A flash whose EFFTYPE is an
  // EQ_External<EQ_EFFICTYPE> writes no statement here and uses no number.
  if constexpr (!std::is_same_v<decltype(f.EFFTYPE), EQ_External<EQ_EFFICTYPE>>)
    set(number++, *f.EFFTYPE, "Vaporization");
  set(number++, *f.FLASHBASIS, f.GLOBALFLASHBASIS.LinkedParameter().v());
  // The requires-expression is true only for types with a RIGOR member; the others skip both the
  // statement and its number.
  if constexpr (requires { f.RIGOR; }) set(number++, *f.RIGOR, "DECANT");
  set(number++, *f.PROPDAMPING, f.GLOBALPROPDAMPING.LinkedParameter().v());
  set(number, *f.FLASHSMOOTHTOL, f.GLOBALFLASHSMOOTHTOL.LinkedParameter().v());
}

// What both flash families' trees write.
// Statement Row once for each component, its residual built for the
// component's name.
template <class Row, class Residual>
void OverComponents(StatementEmitter& e, Residual residual) {
  // One Row instance per component, in the order EQ_StringSetIter walks e.Components(). The
  // residual receives the current name through *c, so an empty component list emits nothing.
  for (EQ_StringSetIter c(e.Components()); c.More(); c.Next()) e.equation<Row>([&] { return residual(*c); });
}
// The balance of the phase factors and fractions of the vapour and one
// liquid.
inline Ex FactorBalance(const StatementEmitter& e, EQ_VarParam& vapourFactor, Composition& y, EQ_VarParam& liquidFactor,
                        Composition& x) {
  // Each side adds a phase factor to that phase's mole-fraction sum over all components, and the
  // residual is their difference. Example: vapourFactor 0.1 with Σy = 0.9, and liquidFactor 0 with
  // Σx = 1.0, gives (0.1 + 0.9) − (0 + 1.0) = 0.
  return (vapourFactor + SIGMA(e.Components(), [&](const char* c) { return Ex(y(c)); })) -
         (liquidFactor + SIGMA(e.Components(), [&](const char* c) { return Ex(x(c)); }));
}

// Every statement of the family's tree, in tree order.
enum class Flash2Key {
  // Each key names one statement slot; R<Key> in the tree resolves it through StatementRow<Table,
  // Key> for the type at hand.
  Phase_fractions,
  Required_VF,
  Entr_constraint,
  Enth_constraint,
  Comp_constraint,
  Equilibrium2,
  Equilibrium3_call,
  Equilibrium4_call,
  Equilibrium5,
  Equilibrium3_smooth,
  Equilibrium4_smooth,
  Rig_enth_mol_vap,
  Rig_dens_mol_vap,
  Rig_mole_dens_liq,
  Rig_MW_liq,
  Rig_MW_vap,
  Rig_entr_mol_vap,
  Rig_enth_mol_liq,
  Rig_dens_mol_liq,
  Rig_entr_mol_liq,
  Rig_Equilibrium1a,
  Rig_Equilibrium1b,
  Rig_enth_mol_liq_pol,
  Rig_dens_mol_liq_pol,
  Rig_entr_mol_liq_pol,
  Rig_kvalues_pol,
  Rig_Equilibrium1a_pol,
  Rig_Equilibrium1b_pol,
  Loc_flash2_par_off,
  Loc_flash2_par_on,
  Loc_Equilibrium1a,
  Loc_Equilibrium1b,
  Loc_enth_mol_vap,
  Loc_dens_mol_vap,
  Loc_enth_mol_liq,
  Loc_dens_mass_liq,
  Loc_MW_liq,
  Loc_mole_dens_liq,
  Loc_MW_vap,
  Loc_kvalues,
  Loc_entr_liq_par,
  Loc_entr_vap_par,
  Loc_entr_mol_vap,
  Loc_entr_mol_liq,
  Proc_Equilibrium3,
  Proc_Equilibrium4,
  Proc_Equilibrium5,
  Proc_flashPH,
  Proc_flashPHPol,
  Proc_Enth_constraint_PV,
  Proc_flashPV,
  Proc_flashPVOL,
  Proc_Enth_constraint_TV,
  Proc_flashTV,
  Proc_flashTVOL,
  Proc_Enth_constraint_TP,
  Proc_flash,
  Proc_flashPol,
  Proc_dens_mol_liq,
  Proc_kvalues,
  Proc_entr_mol_liq,
  Proc_dens_mol_liqPol,
  Proc_kvaluesPol,
  Proc_entr_mol_pol,
  Proc_dens_mol_vap,
  Proc_mole_dens_liq,
  Proc_MW_liq,
  Proc_MW_vap,
  Proc_entr_mol_vap,
};

using Efficiencies = EQ_ARRAY_S<EQ_POS_SMALL, EQ_POS_SMALL>;
using Residues = EQ_ARRAY_S<EQ_NOTYPE, EQ_NOTYPE>;

// The members the tree uses, as the type holds them or reaches them.
struct Flash2View {
  // Every field is a reference bound once by ViewOf. A view may be used only while the flash
  // object, and whatever its references reach, still exist. The aggregate is filled by position,
  // so this field order and ViewOf's initialiser list must agree.
  EQ_TEMPERATURE& T;
  EQ_PRESSURE& P;
  Composition& X;
  Composition& Y;
  Composition& Z;
  EQ_LIQFRACTION& LF;
  EQ_VAPFRACTION& VF;
  EQ_VAPFRACTION_WIDE& VFR;
  EQ_ENTH_MOL& H;
  EQ_ENTH_MOL_LIQ& HL;
  EQ_ENTH_MOL_VAP& HV;
  EQ_DENS_MOL_LIQ& RHOL;
  EQ_DENS_MOL_VAP& RHOV;
  EQ_MOLWEIGHT& MWL;
  EQ_MOLWEIGHT& MWV;
  Efficiencies& EFF;
  Composition& YIN;
  Residues& RESID;
  KValues& K;
  EQ_DENS_MASS_LIQ& RHOML;
  EQ_PHASEFACTOR& VFACTOR;
  EQ_PHASEFACTOR& LFACTOR;
  // Held at 1 by the Equilibrium5 and Proc_Equilibrium5 residuals, −1 + ZFACTOR.
  EQ_NOTYPE& ZFACTOR;
  // Passed to every local property and local equilibrium call; the local parameter call lists it
  // last.
  EQ_NOTYPE& DSID;
  EQ_PROPERTYMODE& PROPMODE;
  EQ_EFFICTYPE& EFFTYPE;
  EQ_FLASHMODE& FLASHBASIS;
  EQ_ONOFF& PROPDAMPING;
  EQ_FLASHSMOOTHTOL& FLASHSMOOTHTOL;
  EQ_YESNO& POLYMERPROP;
  EQ_STRINGSET& SEGMENTS;
  EQ_ZMOM_MASS& ZMOMC;
  Segments& SFLOWC;
  EQ_SMOM_MASS& SMOMC;
  EQ_STRINGPARAMETER& VALIDPHASES;
  // The entropy sister's own members; null where the type has none (its
  // table then has no statement that uses them).
  EQ_ENTR_MOL* S = nullptr;
  EQ_ENTR_MOL_VAP* SV = nullptr;
  EQ_ENTR_MOL_LIQ* SL = nullptr;
  EQ_NOTYPE* DSID_ENTR_LIQ = nullptr;
  EQ_NOTYPE* DSID_ENTR_VAP = nullptr;
};

// The view of a flash object: its own members, or what its references reach
// at the moment of the pass.
template <class Flash>
Flash2View ViewOf(Flash& f) {
  // Members passed through Deref are the ones the external-state sister reaches through references
  // to its holder; the others are taken as the type holds them. The five entropy pointers stay
  // null at this point.
  Flash2View v{Deref(f.T),     Deref(f.P),       Deref(f.X),           Deref(f.Y),        f.Z,
               Deref(f.LF),    Deref(f.VF),      f.VFR,                f.H,               Deref(f.HL),
               Deref(f.HV),    f.RHOL,           Deref(f.RHOV),        f.MWL,             Deref(f.MWV),
               f.EFF,          f.YIN,            f.RESID,              f.K,               f.RHOML,
               f.VFACTOR,      f.LFACTOR,        f.ZFACTOR,            f.DSID,            f.PROPMODE,
               Deref(f.EFFTYPE), f.FLASHBASIS,   f.PROPDAMPING,        f.FLASHSMOOTHTOL,  f.POLYMERPROP,
               f.SEGMENTS,     f.ZMOMC,          f.SFLOWC,             f.SMOMC,           f.VALIDPHASES};
  // The test looks only for SV, yet the block takes the addresses of S, SL and both DSID_ENTR
  // members as well. Any type with SV must therefore hold all five.
  if constexpr (requires { f.SV; }) {
    v.S = &f.S;
    v.SV = &f.SV;
    v.SL = &f.SL;
    v.DSID_ENTR_LIQ = &f.DSID_ENTR_LIQ;
    v.DSID_ENTR_VAP = &f.DSID_ENTR_VAP;
  }
  // The returned view holds references into f, not values. A later pass needs a fresh ViewOf to
  // see what the references reach then.
  return v;
}

// Table is the flash type itself, as Flash2Equations instantiates it, so R<Key> gives that type's
// row for each key.
template <class Table>
struct Flash2Tree {
  using K = Flash2Key;
  template <K Key>
  using R = StatementRow<Table, Key>;

  // Three statements come first on every basis. Phase_fractions holds VF + LF = 1, e.g. VF 0.3
  // with LF 0.7. Required_VF sets VFR = VF − VFACTOR + LFACTOR, so VF 1, VFACTOR 0 and LFACTOR
  // 0.25 give VFR 1.25. Entr_constraint balances S against the phase entropies weighted by the
  // fractions.
  static void Emit(StatementEmitter& e, const Flash2View& m) {
    // The choices, in the order the tree tests them.
    const bool equationBasis = e.Is(m.FLASHBASIS, "Equation");
    // SmoothEquation is tested only when the basis is not Equation. Every other text goes to
    // ProcedureBases, including one that names no procedure basis.
    const bool smoothBasis = !equationBasis && e.Is(m.FLASHBASIS, "SmoothEquation");
    e.equation<R<K::Phase_fractions>>([&] { return Ex(1.0) - (m.VF + m.LF); });
    e.equation<R<K::Required_VF>>([&] { return m.VFR - ((m.VF - m.VFACTOR) + m.LFACTOR); });
    e.equation<R<K::Entr_constraint>>([&] { return *m.S - (m.VF * *m.SV + m.LF * *m.SL); });
    if (equationBasis || smoothBasis)
      EquationBasis(e, m, equationBasis);
    else
      ProcedureBases(e, m);
  }

 private:
  // Shared by the rigorous, local and procedure branches, so that RHOML, MWL and RHOL are related
  // the same way in each.
  static Ex MoleDensity(const Flash2View& m) { return MolarDensity(m.RHOML, m.MWL, m.RHOL); }

  // Both equation-style bases write the enthalpy balance, the component balances and the factor
  // balance. They differ only in how the phase factors are tied to the fractions. PROPMODE then
  // chooses the property set.
  static void EquationBasis(StatementEmitter& e, const Flash2View& m, bool equationBasis) {
    e.equation<R<K::Enth_constraint>>([&] { return m.H - (m.VF * m.HV + m.LF * m.HL); });
    // z = VF·y + LF·x per component. Example: VF 0.4, y 0.8, LF 0.6 and x 0.3 give 0.32 + 0.18 =
    // 0.5, so z must be 0.5.
    OverComponents<R<K::Comp_constraint>>(
        e, [&](const char* c) { return m.Z(c) - (m.VF * m.Y(c) + m.LF * m.X(c)); });
    e.equation<R<K::Equilibrium2>>([&] { return FactorBalance(e, m.VFACTOR, m.Y, m.LFACTOR, m.X); });
    if (equationBasis) {
      // On the Equation basis, each phase fraction goes to a call with its factor and ZFACTOR.
      // Equilibrium5 then pins ZFACTOR to 1.
      e.call<R<K::Equilibrium3_call>>([&](auto& a) { a(m.LF, m.LFACTOR, m.ZFACTOR); });
      e.call<R<K::Equilibrium4_call>>([&](auto& a) { a(m.VF, m.VFACTOR, m.ZFACTOR); });
      e.equation<R<K::Equilibrium5>>([&] { return Ex(-1.0) + m.ZFACTOR; });
    } else {
      // On SmoothEquation, SmoothPhaseFactor ties each factor to its fraction using
      // FLASHSMOOTHTOL, and no ZFACTOR statement is written.
      e.equation<R<K::Equilibrium3_smooth>>([&] { return SmoothPhaseFactor(m.LFACTOR, m.LF, m.FLASHSMOOTHTOL); });
      e.equation<R<K::Equilibrium4_smooth>>([&] { return SmoothPhaseFactor(m.VFACTOR, m.VF, m.FLASHSMOOTHTOL); });
    }
    // Only the text "Rigorous" takes the rigorous set; any other PROPMODE takes the local one.
    if (e.Is(m.PROPMODE, "Rigorous"))
      RigorousProperties(e, m);
    else
      LocalProperties(e, m);
  }

  // On both the plain and the polymer path, these come first: the vapour properties, the liquid
  // molar-density equation and both molar weights. POLYMERPROP then chooses between the plain and
  // the polymer liquid statements and equilibrium.
  static void RigorousProperties(StatementEmitter& e, const Flash2View& m) {
    const bool vaporization = e.Is(m.EFFTYPE, "Vaporization");
    e.call<R<K::Rig_enth_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.HV); });
    e.call<R<K::Rig_dens_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.RHOV); });
    e.equation<R<K::Rig_mole_dens_liq>>([&] { return MoleDensity(m); });
    e.call<R<K::Rig_MW_liq>>([&](auto& a) { a(e.C(m.X), m.MWL); });
    e.call<R<K::Rig_MW_vap>>([&](auto& a) { a(e.C(m.Y), m.MWV); });
    e.call<R<K::Rig_entr_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), *m.SV); });
    // Only "No" takes the plain liquid calls; any other text falls through to the polymer forms
    // below. The return keeps the polymer statements from being written as well.
    if (e.Is(m.POLYMERPROP, "No")) {
      e.call<R<K::Rig_enth_mol_liq>>([&](auto& a) { a(m.T, m.P, e.C(m.X), m.HL); });
      e.call<R<K::Rig_dens_mol_liq>>([&](auto& a) { a(m.T, m.P, e.C(m.X), m.RHOL); });
      e.call<R<K::Rig_entr_mol_liq>>([&](auto& a) { a(m.T, m.P, e.C(m.X), *m.SL); });
      if (vaporization)
        e.call<R<K::Rig_Equilibrium1a>>([&](auto& a) {
          // The vaporization form takes no YIN. The other form inserts YIN after the 0.0 and
          // otherwise passes the same arguments.
          a(e.C(m.Y), e.C(m.X), e.C(m.EFF), 0.0, m.T, m.P, m.VALIDPHASES, e.C(m.RESID));
        });
      else
        e.call<R<K::Rig_Equilibrium1b>>([&](auto& a) {
          a(e.C(m.Y), e.C(m.X), e.C(m.EFF), 0.0, e.C(m.YIN), m.T, m.P, m.VALIDPHASES, e.C(m.RESID));
        });
      return;
    }
    // Rebuilt for each call that takes it, from SFLOWC over the set that SEGMENTS names.
    auto segments = [&] { return e.over(m.SFLOWC, e.Set(m.SEGMENTS)); };
    e.call<R<K::Rig_enth_mol_liq_pol>>(
        [&](auto& a) { a(m.T, m.P, e.C(m.X), m.ZMOMC, segments(), m.SMOMC, m.HL); });
    e.call<R<K::Rig_dens_mol_liq_pol>>(
        [&](auto& a) { a(m.T, m.P, e.C(m.X), m.ZMOMC, segments(), m.SMOMC, m.RHOL); });
    e.call<R<K::Rig_entr_mol_liq_pol>>(
        [&](auto& a) { a(m.T, m.P, e.C(m.X), m.ZMOMC, segments(), m.SMOMC, *m.SL); });
    // Only the polymer branch writes K among the rigorous calls; the written-out relation below
    // reads it.
    e.call<R<K::Rig_kvalues_pol>>(
        [&](auto& a) { a(m.T, m.P, e.C(m.X), m.ZMOMC, segments(), m.SMOMC, e.C(m.Y), e.C(m.K)); });
    if (vaporization) {
      e.call<R<K::Rig_Equilibrium1a_pol>>([&](auto& a) {
        a(e.C(m.Y), e.C(m.X), e.C(m.EFF), 0.0, m.T, m.P, m.ZMOMC, segments(), m.SMOMC, m.VALIDPHASES,
          e.C(m.RESID));
      });
    } else {
      // Written out rather than called: y = YIN + EFF·(K·x − YIN). Example: YIN 0.2, EFF 0.5, K 2
      // and x 0.3 give 0.2 + 0.5·(0.6 − 0.2) = 0.4.
      OverComponents<R<K::Rig_Equilibrium1b_pol>>(
          e, [&](const char* c) { return m.Y(c) - (m.YIN(c) + m.EFF(c) * (m.K(c) * m.X(c) - m.YIN(c))); });
    }
  }

  static void LocalProperties(StatementEmitter& e, const Flash2View& m) {
    // One argument list serves both damping rows; only the integer flag differs.
    auto parameters = [&](auto& a, int damping) {
      a(m.T, m.P, e.C(m.X), e.C(m.Y), m.LF, e.C(m.K), m.HL, m.HV, m.RHOML, m.RHOV, m.MWL, m.MWV, damping, m.DSID);
    };
    // "Off" passes 0; any other PROPDAMPING text passes 1 under the other row.
    if (e.Is(m.PROPDAMPING, "Off"))
      e.call<R<K::Loc_flash2_par_off>>([&](auto& a) { parameters(a, 0); });
    else
      e.call<R<K::Loc_flash2_par_on>>([&](auto& a) { parameters(a, 1); });
    const bool vaporization = e.Is(m.EFFTYPE, "Vaporization");
    // One equilibrium call per component. Each call receives the iterator c itself beside the
    // values indexed by *c. Only EFFTYPE "Vaporization" omits YIN.
    for (EQ_StringSetIter c(e.Components()); c.More(); c.Next()) {
      if (vaporization)
        e.call<R<K::Loc_Equilibrium1a>>(
            [&](auto& a) { a(m.Y(*c), m.X(*c), m.EFF(*c), 0.0, m.T, m.P, c, m.DSID, 1, m.RESID(*c)); });
      else
        e.call<R<K::Loc_Equilibrium1b>>([&](auto& a) {
          a(m.Y(*c), m.X(*c), m.EFF(*c), 0.0, m.YIN(*c), m.T, m.P, c, m.DSID, 1, m.RESID(*c));
        });
    }
    e.call<R<K::Loc_enth_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.DSID, m.HV); });
    e.call<R<K::Loc_dens_mol_vap>>([&](auto& a) { a(m.T, m.P, m.DSID, m.RHOV); });
    e.call<R<K::Loc_enth_mol_liq>>([&](auto& a) { a(m.T, e.C(m.X), m.DSID, 1, m.HL); });
    e.call<R<K::Loc_dens_mass_liq>>([&](auto& a) { a(m.T, m.DSID, 1, m.RHOML); });
    e.call<R<K::Loc_MW_liq>>([&](auto& a) { a(e.C(m.X), m.DSID, m.MWL); });
    // Relates RHOL to RHOML from the mass-density call and MWL from the molar-weight call, through
    // the shared MoleDensity form.
    e.equation<R<K::Loc_mole_dens_liq>>([&] { return MoleDensity(m); });
    e.call<R<K::Loc_MW_vap>>([&](auto& a) { a(e.C(m.Y), m.DSID, m.MWV); });
    e.call<R<K::Loc_kvalues>>([&](auto& a) { a(m.T, m.P, m.DSID, 1, e.C(m.K)); });
    // The entropy parameter handles are the last arguments of these two calls and are passed again
    // to the entropy calls that follow.
    e.call<R<K::Loc_entr_liq_par>>([&](auto& a) { a(m.T, m.P, e.C(m.X), *m.DSID_ENTR_LIQ); });
    e.call<R<K::Loc_entr_vap_par>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), *m.DSID_ENTR_VAP); });
    e.call<R<K::Loc_entr_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), *m.DSID_ENTR_VAP, *m.SV); });
    e.call<R<K::Loc_entr_mol_liq>>([&](auto& a) { a(m.T, e.C(m.X), *m.DSID_ENTR_LIQ, *m.SL); });
  }

  // Every procedure basis writes the three factor calls and ZFACTOR = 1, then at most one flash
  // call chosen by FLASHBASIS, then the split's properties. A basis text that matches none of the
  // four names writes no flash call and no enthalpy statement.
  static void ProcedureBases(StatementEmitter& e, const Flash2View& m) {
    const bool plain = e.Is(m.POLYMERPROP, "No");
    auto segments = [&] { return e.over(m.SFLOWC, e.Set(m.SEGMENTS)); };
    auto enthalpy = [&] { return m.H - (m.VF * m.HV + m.LF * m.HL); };
    e.call<R<K::Proc_Equilibrium3>>([&](auto& a) { a(m.LF, m.LFACTOR, m.ZFACTOR); });
    e.call<R<K::Proc_Equilibrium4>>([&](auto& a) { a(m.VF, m.VFACTOR, m.ZFACTOR); });
    e.equation<R<K::Proc_Equilibrium5>>([&] { return Ex(-1.0) + m.ZFACTOR; });
    // On ProcedurePH the flash call takes H as an argument, so no enthalpy constraint is added.
    // The PV, TV and Procedure bases each add one from the shared enthalpy lambda.
    if (e.Is(m.FLASHBASIS, "ProcedurePH")) {
      if (plain)
        e.call<R<K::Proc_flashPH>>(
            [&](auto& a) { a(m.P, m.H, e.C(m.Z), m.T, m.VF, e.C(m.Y), e.C(m.X), m.HV, m.HL); });
      else
        e.call<R<K::Proc_flashPHPol>>([&](auto& a) {
          a(m.P, m.H, e.C(m.Z), m.ZMOMC, segments(), m.SMOMC, m.T, m.VF, e.C(m.Y), e.C(m.X), m.HV, m.HL);
        });
    } else if (e.Is(m.FLASHBASIS, "ProcedurePV")) {
      e.equation<R<K::Proc_Enth_constraint_PV>>(enthalpy);
      if (plain)
        e.call<R<K::Proc_flashPV>>([&](auto& a) { a(m.P, m.VF, e.C(m.Z), m.T, e.C(m.Y), e.C(m.X), m.HV, m.HL); });
      else
        e.call<R<K::Proc_flashPVOL>>([&](auto& a) {
          a(m.P, m.VF, e.C(m.Z), m.ZMOMC, segments(), m.SMOMC, m.T, e.C(m.Y), e.C(m.X), m.HV, m.HL);
        });
    } else if (e.Is(m.FLASHBASIS, "ProcedureTV")) {
      e.equation<R<K::Proc_Enth_constraint_TV>>(enthalpy);
      if (plain)
        e.call<R<K::Proc_flashTV>>([&](auto& a) { a(m.T, m.VF, e.C(m.Z), m.P, e.C(m.Y), e.C(m.X), m.HV, m.HL); });
      else
        e.call<R<K::Proc_flashTVOL>>([&](auto& a) {
          a(m.T, m.VF, e.C(m.Z), m.ZMOMC, segments(), m.SMOMC, m.P, e.C(m.Y), e.C(m.X), m.HV, m.HL);
        });
    } else if (e.Is(m.FLASHBASIS, "Procedure")) {
      e.equation<R<K::Proc_Enth_constraint_TP>>(enthalpy);
      if (plain)
        e.call<R<K::Proc_flash>>([&](auto& a) { a(m.T, m.P, e.C(m.Z), e.C(m.Y), e.C(m.X), m.VF, m.HV, m.HL); });
      else
        e.call<R<K::Proc_flashPol>>([&](auto& a) {
          a(m.T, m.P, e.C(m.Z), m.ZMOMC, segments(), m.SMOMC, e.C(m.Y), e.C(m.X), m.VF, m.HV, m.HL);
        });
    }
    // The liquid density, K-values and liquid entropy come from either the plain or the polymer
    // calls. The vapour density, molar-density and molar-weight statements after this block are
    // common to both.
    if (plain) {
      e.call<R<K::Proc_dens_mol_liq>>([&](auto& a) { a(m.T, m.P, e.C(m.X), m.RHOL); });
      e.call<R<K::Proc_kvalues>>([&](auto& a) { a(m.T, m.P, e.C(m.X), e.C(m.Y), e.C(m.K)); });
      e.call<R<K::Proc_entr_mol_liq>>([&](auto& a) { a(m.T, m.P, e.C(m.X), *m.SL); });
    } else {
      e.call<R<K::Proc_dens_mol_liqPol>>(
          [&](auto& a) { a(m.T, m.P, e.C(m.X), m.ZMOMC, segments(), m.SMOMC, m.RHOL); });
      e.call<R<K::Proc_kvaluesPol>>(
          [&](auto& a) { a(m.T, m.P, e.C(m.X), m.ZMOMC, segments(), m.SMOMC, e.C(m.Y), e.C(m.K)); });
      e.call<R<K::Proc_entr_mol_pol>>(
          [&](auto& a) { a(m.T, m.P, e.C(m.X), m.ZMOMC, segments(), m.SMOMC, *m.SL); });
    }
    e.call<R<K::Proc_dens_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.RHOV); });
    e.equation<R<K::Proc_mole_dens_liq>>([&] { return MoleDensity(m); });
    e.call<R<K::Proc_MW_liq>>([&](auto& a) { a(e.C(m.X), m.MWL); });
    e.call<R<K::Proc_MW_vap>>([&](auto& a) { a(e.C(m.Y), m.MWV); });
    e.call<R<K::Proc_entr_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), *m.SV); });
  }
};

// The equation list of a two-phase flash, through its type's table.
template <class Flash>
void Flash2Equations(Flash& f, EquationWalk& eq) {
  // Emit works on a view built for this walk, and every component loop in the tree runs over the
  // list passed here.
  StatementEmitter e(eq, f.ComponentList());
  Flash2Tree<Flash>::Emit(e, ViewOf(f));
}

}  // namespace qv
