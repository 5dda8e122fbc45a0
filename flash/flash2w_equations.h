// The free-water flash family: a vapour, a first liquid and a second liquid
// that holds the water component alone (the component the global WATERID
// names, whose molar weight is the global MWW). The free-water flash, its
// external-state sister (whose view reaches the holder's properties) and its
// entropy sister (which adds the entropy statements) share their member
// runs, their statements and one decision tree; each runs the tree with its
// own statement table. A statement that stands at another place in one
// sister has a key of its own for each place; a table fills the keys of its
// type only.
#pragma once

#include "flash/flash2_equations.h"

// Members 1 to 10 of every free-water flash: the global links, in
// case-insensitive order.
#define QV_FLASH2W_LINKS(M)                                                                        \
  M(GLOBAL, EQ_FLASHMODE, GLOBALFLASHBASIS, "Global flash calculation method")                    \
  M(GLOBAL, EQ_FLASHSMOOTHTOL, GLOBALFLASHSMOOTHTOL, "Global tolerance for SmoothEquation flash") \
  M(GLOBAL, EQ_ONOFF, GLOBALPROPDAMPING, "Flag for damping local property coefficients")          \
  M(GLOBAL, EQ_PROPERTYMODE, GLOBALPROPMODE, "Global property mode")                              \
  M(GLOBAL, EQ_REALPARAMETER, MWW, nullptr)                                                        \
  M(GLOBAL, EQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                 \
  M(GLOBAL, EQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                 \
  M(GLOBAL, EQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                \
  M(GLOBAL, EQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                \
  M(GLOBAL, EQ_STRINGPARAMETER, WATERID, "Water component ID")

// The options after PROPMODE (and EFFTYPE, where the flash holds it).
#define QV_FLASH2W_OPTIONS(M)                                                                      \
  M(MEMBER, EQ_FLASHMODE, FLASHBASIS, "Basis for solving flash")                                   \
  M(MEMBER, EQ_STRINGPARAMETER, RIGOR, nullptr)                                                    \
  M(MEMBER, EQ_ONOFF, PROPDAMPING, "Local property damping flag")                                  \
  M(MEMBER, EQ_FLASHSMOOTHTOL, FLASHSMOOTHTOL, "Tolerance for SmoothEquation Flash")
// The own state of the free-water and entropy flashes: conditions,
// compositions and fractions ...
#define QV_FLASH2W_STATE(M)                                                                        \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                                            \
  M(MEMBER, EQ_PRESSURE, P, nullptr)                                                               \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X1, nullptr, OVER(ComponentList()))                        \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X2, nullptr, OVER(ComponentList()))                        \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Y, nullptr, OVER(ComponentList()))                         \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Z, nullptr, OVER(ComponentList()))                         \
  M(MEMBER, EQ_LIQFRACTION, LF1, nullptr)                                                          \
  M(MEMBER, EQ_LIQFRACTION, LF2, nullptr)                                                          \
  M(MEMBER, EQ_VAPFRACTION, VF, nullptr)                                                           \
  M(MEMBER, EQ_VAPFRACTION_WIDE, VFR, nullptr)
// ... and the phases' enthalpies, densities and molar weights.
#define QV_FLASH2W_PHASES(M)                                                                       \
  M(MEMBER, EQ_ENTH_MOL, H, nullptr)                                                               \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL1, nullptr)                                                         \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL2, nullptr)                                                         \
  M(MEMBER, EQ_ENTH_MOL_VAP, HV, nullptr)                                                          \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL1, nullptr)                                                       \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL2, nullptr)                                                       \
  M(MEMBER, EQ_DENS_MOL_VAP, RHOV, nullptr)                                                        \
  M(MEMBER, EQ_MOLWEIGHT, MWL1, nullptr)                                                           \
  M(MEMBER, EQ_MOLWEIGHT, MWL2, nullptr)                                                           \
  M(MEMBER, EQ_MOLWEIGHT, MWV, nullptr)
// Efficiencies, K-values, mass densities, phase factors and the handle of
// the local property parameters, in every free-water flash.
#define QV_FLASH2W_EQUILIBRIUM(M)                                                                  \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_SMALL, EFF1, "Liquid 1 component efficiency", OVER(ComponentList())) \
  M(MEMBER, EQ_POS_SMALL, EFF2, "Liquid 2 component efficiency")                                   \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, YIN, nullptr, OVER(ComponentList()))                       \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, RESID, nullptr, OVER(ComponentList()))                           \
  M(ARRAY, EQ_ARRAY_S, EQ_K_VALUE, K1, nullptr, OVER(ComponentList()))                             \
  M(MEMBER, EQ_K_VALUE, K1W, nullptr)                                                              \
  M(MEMBER, EQ_K_VALUE, K2W, nullptr)                                                              \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOML1, nullptr)                                                     \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOML2, nullptr)                                                     \
  M(MEMBER, EQ_PHASEFACTOR, VFACTOR, nullptr)                                                      \
  M(MEMBER, EQ_PHASEFACTOR, L1FACTOR, nullptr)                                                     \
  M(MEMBER, EQ_PHASEFACTOR, L2FACTOR, nullptr)                                                     \
  M(MEMBER, EQ_NOTYPE, ZFACTOR, nullptr)                                                           \
  M(MEMBER, EQ_NOTYPE, DSID, nullptr)

namespace qv {

// Statements 1 to 10 of every free-water flash: the links' defaults.
template <class Flash>
void Flash2WGlobalDefaults(Flash& f, const Assignments& set) {
  // The shared link defaults take 1 to 4 and MWW is statement 5. LimitDefaults starts at 6 and,
  // since WATERID takes 10, has 6 to 9.
  FlashLinkDefaults(f, set);
  set(5, f.MWW.LinkedParameter(), 18.01528);
  LimitDefaults(f, set, 6);
  set(10, f.WATERID.LinkedParameter(), "Water");
}

// Statements first to first + 8: the widened bounds of VFR (integers), the
// free water's molar weight from MWW, the efficiencies fixed at 1 and the
// equilibrium residues fixed at 0.
template <class Flash>
void Flash2WFixed(Flash& f, const Assignments& set, int first, const SUValue& components) {
  set(first, f.VFR.LOWER(), -1);
  set(first + 1, f.VFR.UPPER(), 1001);
  set(first + 2, *f.MWL2, f.MWW.LinkedParameter().v());
  // The upper VFR bound of 1001 leaves room for Required_VF's VF − VFACTOR +
  // 1000·L1FACTOR·L2FACTOR at VF 1 with both factors at 1.
  FixEach(set, components, first + 3, f.EFF1, 1.0);
  set(first + 5, f.EFF2.SPEC(), EQ_SpecType::Fixed);
  set(first + 6, *f.EFF2, 1.0);
  // FixEach takes two numbers per call, so with first = 25 the numbering runs: VFR bounds 25 and
  // 26, MWL2 27, EFF1 28 and 29, EFF2 spec and value 30 and 31, RESID 32 and 33.
  FixEach(set, components, first + 7, f.RESID, 0.0);
}

// Statements 1 to 35 of the free-water and entropy flashes, which hold
// their state themselves: 11 on in the one pass.
template <class Flash>
void Flash2WStatements(Flash& f, const Assignments& set) {
  // Statements 1 to 10 go out before the run. Everything from 11 on goes through its second
  // callable; the first callable ignores its argument.
  Flash2WGlobalDefaults(f, set);
  set.run([](int) {},
          [&] {
            // Reaches 16 only when the type holds both EFFTYPE itself and RIGOR, which StateBounds
            // starting at 17 relies on.
            FlashOptions(f, set, 11);
            // Takes 17 to 20, so the even starts can begin at 21.
            StateBounds(f, set, 17);
            // The component set is read once and shared by the four EvenStart statements and
            // Flash2WFixed.
            const SUValue components = f.ComponentList().v();
            EvenStart(set, 21, f.X1, components);
            EvenStart(set, 22, f.X2, components);
            EvenStart(set, 23, f.Y, components);
            EvenStart(set, 24, f.Z, components);
            // Takes 25 to 33, leaving 34 for POLYMERPROP and 35 for RigorousForPolymer.
            Flash2WFixed(f, set, 25, components);
            set(34, *f.POLYMERPROP, "No");
            RigorousForPolymer(f, set, 35);
          });
}

// Every statement of the family's tree, in tree order.
enum class Flash2WKey {
  Phase_fractions,
  Required_VF,
  Entr_constraint,
  // Holds MWL2 to the global MWW on every basis.
  Water_molewt,
  Enth_constraint,
  Mole_fractions,
  Equilibrium3,
  Equilibrium4,
  Equilibrium5_call,
  Equilibrium6_call,
  Equilibrium7_call,
  Equilibrium8,
  Equilibrium5_smooth,
  Equilibrium6_smooth,
  Equilibrium7_smooth,
  FW_Constraint,
  // Rigorous properties. The external-state flash states its equilibrium
  // first and its liquid densities and first-liquid enthalpy earlier than
  // its sisters (the _first keys).
  Rig_Equilibrium1a_first,
  Rig_Equilibrium2a_first,
  Rig_Equilibrium1b_first,
  Rig_Equilibrium2b_first,
  Rig_dens_mol_vap,
  Rig_dens_mol_liq1_first,
  Rig_dens_mol_liq2_first,
  Rig_mole_dens_liq1,
  Rig_mole_dens_liq2,
  Rig_MW_liq1,
  Rig_MW_vap,
  Rig_enth_mol_vap,
  Rig_enth_mol_liq1_first,
  Rig_dens_mol_liq2,
  Rig_enth_mol_liq2,
  Rig_entr_mol_vap,
  Rig_entr_mol_liq2,
  Rig_dens_mol_liq1,
  Rig_enth_mol_liq1,
  Rig_kvalues1,
  Rig_kvalues2,
  Rig_entr_mol_liq1,
  Rig_Equilibrium1a,
  Rig_Equilibrium2a,
  Rig_Equilibrium1b,
  Rig_Equilibrium2b,
  Rig_dens_mol_liq1_pol,
  Rig_enth_mol_liq1_pol,
  Rig_kvalues1_pol,
  Rig_kvalues2_pol,
  Rig_entr_mol_liq1_pol,
  Rig_Equilibrium1a_pol,
  Rig_Equilibrium2a_pol,
  Rig_Equilibrium1b_pol,
  Rig_Equilibrium2b_pol,
  // Local properties.
  Loc_Equilibrium1a,
  Loc_Equilibrium2a,
  Loc_Equilibrium1b,
  Loc_Equilibrium2b,
  Loc_flash2w_par,
  Loc_enth_mol_vap,
  Loc_dens_mol_vap,
  Loc_enth_mol_liq1,
  Loc_dens_mass_liq1,
  Loc_molewt_liq1,
  Loc_mole_dens_liq1,
  Loc_enth_mol_liq2,
  Loc_dens_mass_liq2,
  Loc_mole_dens_liq2,
  Loc_molewt_vap,
  Loc_kvalues1,
  Loc_K1W,
  Loc_kvalues2,
  // The procedure bases.
  Proc_Equilibrium5,
  Proc_Equilibrium6,
  Proc_Equilibrium7,
  Proc_Equilibrium8,
  Proc_flashPH,
  Proc_flashPHPol,
  Proc_Enth_constraint_PV,
  Proc_flashPV,
  Proc_flashPVPol,
  Proc_Enth_constraint_TV,
  Proc_flashTV,
  Proc_flashTVPol,
  Proc_Enth_constraint_TP,
  Proc_flash,
  Proc_flashPol,
  Proc_dens_mol_vap,
  Proc_dens_mol_liq1_first,
  Proc_dens_mol_liq2,
  Proc_mole_dens_liq1,
  Proc_mole_dens_liq2,
  Proc_MW_liq1,
  Proc_MW_vap,
  Proc_entr_mol_vap,
  Proc_entr_mol_liq2,
  Proc_dens_mol_liq1,
  Proc_kvalues1,
  Proc_kvalues2,
  Proc_entr_mol_liq1,
  Proc_dens_mol_liq1_pol,
  Proc_kvalues1_pol,
  Proc_kvalues2_pol,
  Proc_entr_mol_liq1_pol,
};

// The members the tree uses, as the type holds them or reaches them.
struct Flash2WView {
  // Bound by position from Flash2WViewOf, so the field order here and the initialiser list there
  // must match.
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
  EQ_POS_SMALL& EFF2;
  Composition& YIN;
  Residues& RESID;
  // K1 spans all components. K1W and K2W are single values for the water: the local branch ties
  // K1W to K1 at the water, and the water relations use EFF2·K2W with the free-water fraction.
  KValues& K1;
  EQ_K_VALUE& K1W;
  EQ_K_VALUE& K2W;
  EQ_DENS_MASS_LIQ& RHOML1;
  EQ_DENS_MASS_LIQ& RHOML2;
  EQ_PHASEFACTOR& VFACTOR;
  EQ_PHASEFACTOR& L1FACTOR;
  EQ_PHASEFACTOR& L2FACTOR;
  // Held at 1 by Equilibrium8 and Proc_Equilibrium8.
  EQ_NOTYPE& ZFACTOR;
  EQ_NOTYPE& DSID;
  EQ_PROPERTYMODE& PROPMODE;
  EQ_EFFICTYPE& EFFTYPE;
  EQ_FLASHMODE& FLASHBASIS;
  EQ_FLASHSMOOTHTOL& FLASHSMOOTHTOL;
  // Passed only to the plain procedure flash calls.
  EQ_STRINGPARAMETER& RIGOR;
  // The global parameters the links reach.
  EQ_REALPARAMETER& MWW;
  // Names the water component for OverWater and for ComponentsLessWater.
  EQ_STRINGPARAMETER& WATERID;
  // The polymer options; null where the type has none (the external-state
  // flash, which takes the plain procedures).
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
};

// The view of a free-water flash object: its own members, or what its
// references reach at the moment of the pass.
template <class Flash>
Flash2WView Flash2WViewOf(Flash& f) {
  // Deref marks the members the external-state sister reaches through its holder. MWW and WATERID
  // bind the global parameters their links point at, not the link members themselves.
  Flash2WView v{Deref(f.T),         Deref(f.P),        Deref(f.X1),       Deref(f.X2),
                Deref(f.Y),         f.Z,               Deref(f.LF1),      Deref(f.LF2),
                Deref(f.VF),        f.VFR,             f.H,               Deref(f.HL1),
                Deref(f.HL2),       Deref(f.HV),       f.RHOL1,           f.RHOL2,
                Deref(f.RHOV),      f.MWL1,            f.MWL2,            Deref(f.MWV),
                f.EFF1,             f.EFF2,            f.YIN,             f.RESID,
                f.K1,               f.K1W,             f.K2W,             f.RHOML1,
                f.RHOML2,           f.VFACTOR,         f.L1FACTOR,        f.L2FACTOR,
                f.ZFACTOR,          f.DSID,            f.PROPMODE,        Deref(f.EFFTYPE),
                f.FLASHBASIS,       f.FLASHSMOOTHTOL,  f.RIGOR,           f.MWW.LinkedParameter(),
                f.WATERID.LinkedParameter()};
  // The test looks for POLYMERPROP only but takes all five addresses. A type that holds it must
  // therefore also hold SEGMENTS, ZMOMC, SFLOWC and SMOMC.
  if constexpr (requires { f.POLYMERPROP; }) {
    v.POLYMERPROP = &f.POLYMERPROP;
    v.SEGMENTS = &f.SEGMENTS;
    v.ZMOMC = &f.ZMOMC;
    v.SFLOWC = &f.SFLOWC;
    v.SMOMC = &f.SMOMC;
  }
  // Likewise, holding SV implies holding S, SL1 and SL2.
  if constexpr (requires { f.SV; }) {
    v.S = &f.S;
    v.SV = &f.SV;
    v.SL1 = &f.SL1;
    v.SL2 = &f.SL2;
  }
  return v;
}

// Table is the flash type itself, as Flash2WEquations instantiates it.
template <class Table>
struct Flash2WTree {
  using K = Flash2WKey;
  template <K Key>
  using R = StatementRow<Table, Key>;

  // Four statements precede the basis. Phase_fractions holds VF + LF1 + LF2 = 1, e.g. 0.5, 0.3 and
  // 0.2. Required_VF sets VFR = VF − VFACTOR + 1000·L1FACTOR·L2FACTOR, so VF 0, VFACTOR 0,
  // L1FACTOR 0.5 and L2FACTOR 0.002 give VFR 1.
  static void Emit(StatementEmitter& e, const Flash2WView& m) {
    // The choices, in the order the tree tests them.
    const bool equationBasis = e.Is(m.FLASHBASIS, "Equation");
    // Any text other than the two equation bases goes to ProcedureBases.
    const bool smoothBasis = !equationBasis && e.Is(m.FLASHBASIS, "SmoothEquation");
    e.equation<R<K::Phase_fractions>>([&] { return Ex(1.0) - ((m.VF + m.LF1) + m.LF2); });
    e.equation<R<K::Required_VF>>(
        [&] { return m.VFR - ((m.VF - m.VFACTOR) + Ex(1000) * (m.L1FACTOR * m.L2FACTOR)); });
    e.equation<R<K::Entr_constraint>>(
        [&] { return *m.S - ((m.VF * *m.SV + m.LF1 * *m.SL1) + m.LF2 * *m.SL2); });
    // MWL2 = MWW, written on every basis.
    e.equation<R<K::Water_molewt>>([&] { return m.MWW - m.MWL2; });
    if (equationBasis || smoothBasis)
      EquationBasis(e, m, equationBasis);
    else
      ProcedureBases(e, m);
  }

 private:
  // Any text but "No" takes the polymer forms; a flash without the option
  // takes the plain ones.
  static bool Plain(StatementEmitter& e, const Flash2WView& m) {
    // The null test comes first, so the dereference happens only for types that hold POLYMERPROP.
    return m.POLYMERPROP == nullptr || e.Is(*m.POLYMERPROP, "No");
  }
  // H = VF·HV + LF1·HL1 + LF2·HL2. The same residual serves the equation basis and the PV, TV and
  // Procedure bases.
  static Ex Enthalpy(const Flash2WView& m) { return m.H - ((m.VF * m.HV + m.LF1 * m.HL1) + m.LF2 * m.HL2); }
  // The first liquid's molar density uses its own molar weight MWL1, unlike the free water's.
  static Ex MoleDensity1(const Flash2WView& m) { return MolarDensity(m.RHOML1, m.MWL1, m.RHOL1); }
  // The free water's molar density divides by the water's molar weight.
  static Ex MoleDensity2(const Flash2WView& m) { return MolarDensity(m.RHOML2, m.MWW, m.RHOL2); }
  // The water's vaporization and Murphree relations of the free water.
  static Ex WaterVaporization(const Flash2WView& m, const char* w) { return (m.EFF2 * m.K2W) * m.X2(w) - m.Y(w); }
  // y_w = YIN_w + EFF2·(K2W·x2_w − YIN_w). Example: YIN 0.1, EFF2 1, K2W 0.5 and x2 1 give 0.1 +
  // (0.5 − 0.1) = 0.5. With EFF2 at 1 the relation reduces to y_w = K2W·x2_w.
  static Ex WaterMurphree(const Flash2WView& m, const char* w) {
    return m.Y(w) - (m.YIN(w) + m.EFF2 * (m.K2W * m.X2(w) - m.YIN(w)));
  }
  // A statement over the water component: one instance per element of the
  // intersection of one water set per indexed reference of its residual.
  template <class Row, class Residual>
  static void OverWater(StatementEmitter& e, const Flash2WView& m, int references, Residual residual) {
    // callers pass as references the number of indexed references their residual makes: 2 for the
    // vaporization form (Y and X2), 4 for the other form (Y, YIN twice and X2), 1 for Loc_K1W
    // (K1). An empty water set emits no statement.
    for (EQ_StringSetIter w(e.Water(m.WATERID, references)); w.More(); w.Next())
      e.equation<Row>([&] { return residual(*w); });
  }

  // Same shape as the two-phase tree, with a factor balance for each liquid against the vapour.
  // The free water also gets a third factor call or smooth equation.
  static void EquationBasis(StatementEmitter& e, const Flash2WView& m, bool equationBasis) {
    e.equation<R<K::Enth_constraint>>([&] { return Enthalpy(m); });
    OverComponents<R<K::Mole_fractions>>(e, [&](const char* c) {
      return m.Z(c) - ((m.VF * m.Y(c) + m.LF1 * m.X1(c)) + m.LF2 * m.X2(c));
    });
    e.equation<R<K::Equilibrium3>>([&] { return FactorBalance(e, m.VFACTOR, m.Y, m.L1FACTOR, m.X1); });
    e.equation<R<K::Equilibrium4>>([&] { return FactorBalance(e, m.VFACTOR, m.Y, m.L2FACTOR, m.X2); });
    if (equationBasis) {
      e.call<R<K::Equilibrium5_call>>([&](auto& a) { a(m.LF1, m.L1FACTOR, m.ZFACTOR); });
      e.call<R<K::Equilibrium6_call>>([&](auto& a) { a(m.LF2, m.L2FACTOR, m.ZFACTOR); });
      e.call<R<K::Equilibrium7_call>>([&](auto& a) { a(m.VF, m.VFACTOR, m.ZFACTOR); });
      e.equation<R<K::Equilibrium8>>([&] { return Ex(-1.0) + m.ZFACTOR; });
    } else {
      e.equation<R<K::Equilibrium5_smooth>>([&] { return SmoothPhaseFactor(m.L1FACTOR, m.LF1, m.FLASHSMOOTHTOL); });
      e.equation<R<K::Equilibrium6_smooth>>([&] { return SmoothPhaseFactor(m.L2FACTOR, m.LF2, m.FLASHSMOOTHTOL); });
      e.equation<R<K::Equilibrium7_smooth>>([&] { return SmoothPhaseFactor(m.VFACTOR, m.VF, m.FLASHSMOOTHTOL); });
    }
    // Every component but the water stays out of the free water.
    for (EQ_StringSetIter c(e.ComponentsLessWater(m.WATERID)); c.More(); c.Next())
      e.equation<R<K::FW_Constraint>>([&] { return Ex(m.X2(*c)); });
    // Only "Rigorous" takes the rigorous set; any other PROPMODE takes the local one.
    if (e.Is(m.PROPMODE, "Rigorous"))
      RigorousProperties(e, m);
    else
      LocalProperties(e, m);
  }

  // The rigorous equilibrium procedure over the first liquid, then the free
  // water's relation.
  template <K Vaporization, K WaterVaporizationKey, K Murphree, K WaterMurphreeKey>
  static void RigorousEquilibrium(StatementEmitter& e, const Flash2WView& m, bool vaporization) {
    // The four key parameters let one body stand at two places in the rigorous branch. With
    // vaporization, no YIN is passed and the water relation uses 2 references; otherwise YIN is
    // passed and the relation uses 4.
    if (vaporization) {
      e.call<R<Vaporization>>([&](auto& a) { a(e.C(m.Y), e.C(m.X1), e.C(m.EFF1), m.T, m.P, e.C(m.RESID)); });
      OverWater<R<WaterVaporizationKey>>(e, m, 2, [&](const char* w) { return WaterVaporization(m, w); });
    } else {
      e.call<R<Murphree>>(
          [&](auto& a) { a(e.C(m.Y), e.C(m.X1), e.C(m.EFF1), e.C(m.YIN), m.T, m.P, e.C(m.RESID)); });
      OverWater<R<WaterMurphreeKey>>(e, m, 4, [&](const char* w) { return WaterMurphree(m, w); });
    }
  }

  static void RigorousProperties(StatementEmitter& e, const Flash2WView& m) {
    const bool vaporization = e.Is(m.EFFTYPE, "Vaporization");
    // Both places are always emitted, once under the _first keys here and once under the plain
    // keys below. Which of them yields statements depends on the keys the type's table fills.
    RigorousEquilibrium<K::Rig_Equilibrium1a_first, K::Rig_Equilibrium2a_first, K::Rig_Equilibrium1b_first,
                        K::Rig_Equilibrium2b_first>(e, m, vaporization);
    e.call<R<K::Rig_dens_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.RHOV); });
    e.call<R<K::Rig_dens_mol_liq1_first>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), m.RHOL1); });
    // The free water takes T and P only; no composition is passed for it.
    e.call<R<K::Rig_dens_mol_liq2_first>>([&](auto& a) { a(m.T, m.P, m.RHOL2); });
    e.equation<R<K::Rig_mole_dens_liq1>>([&] { return MoleDensity1(m); });
    // RHOL2 follows from RHOML2 and the global MWW rather than from MWL2.
    e.equation<R<K::Rig_mole_dens_liq2>>([&] { return MoleDensity2(m); });
    e.call<R<K::Rig_MW_liq1>>([&](auto& a) { a(e.C(m.X1), m.MWL1); });
    e.call<R<K::Rig_MW_vap>>([&](auto& a) { a(e.C(m.Y), m.MWV); });
    e.call<R<K::Rig_enth_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.HV); });
    e.call<R<K::Rig_enth_mol_liq1_first>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), m.HL1); });
    // Same call as Rig_dens_mol_liq2_first, at the later place. Rig_enth_mol_liq1_first and
    // Rig_dens_mol_liq1_first likewise have twins among the plain calls below.
    e.call<R<K::Rig_dens_mol_liq2>>([&](auto& a) { a(m.T, m.P, m.RHOL2); });
    e.call<R<K::Rig_enth_mol_liq2>>([&](auto& a) { a(m.T, m.P, m.HL2); });
    e.call<R<K::Rig_entr_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), *m.SV); });
    e.call<R<K::Rig_entr_mol_liq2>>([&](auto& a) { a(m.T, m.P, *m.SL2); });
    // Plain types write their first-liquid properties and both K-value calls, then the equilibrium
    // at its second place. They return before any polymer statement.
    if (Plain(e, m)) {
      e.call<R<K::Rig_dens_mol_liq1>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), m.RHOL1); });
      e.call<R<K::Rig_enth_mol_liq1>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), m.HL1); });
      e.call<R<K::Rig_kvalues1>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), e.C(m.Y), e.C(m.K1)); });
      // Writes both water K-values, K1W and K2W, from the first-liquid and vapour compositions.
      e.call<R<K::Rig_kvalues2>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), e.C(m.Y), m.K1W, m.K2W); });
      e.call<R<K::Rig_entr_mol_liq1>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.SL1); });
      RigorousEquilibrium<K::Rig_Equilibrium1a, K::Rig_Equilibrium2a, K::Rig_Equilibrium1b, K::Rig_Equilibrium2b>(
          e, m, vaporization);
      return;
    }
    // Dereferences the polymer pointers, which happens only past the plain return, where Plain was
    // false and POLYMERPROP is therefore non-null.
    auto segments = [&] { return e.over(*m.SFLOWC, e.Set(*m.SEGMENTS)); };
    e.call<R<K::Rig_dens_mol_liq1_pol>>(
        [&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.ZMOMC, segments(), *m.SMOMC, m.RHOL1); });
    e.call<R<K::Rig_enth_mol_liq1_pol>>(
        [&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.ZMOMC, segments(), *m.SMOMC, m.HL1); });
    e.call<R<K::Rig_kvalues1_pol>>(
        [&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.ZMOMC, segments(), *m.SMOMC, e.C(m.Y), e.C(m.K1)); });
    e.call<R<K::Rig_kvalues2_pol>>(
        [&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.ZMOMC, segments(), *m.SMOMC, e.C(m.Y), m.K1W, m.K2W); });
    e.call<R<K::Rig_entr_mol_liq1_pol>>(
        [&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.ZMOMC, segments(), *m.SMOMC, *m.SL1); });
    // Without an equilibrium procedure: both liquids' relations written out,
    // the vapour on the left.
    if (vaporization) {
      // y = EFF1·K1·x1 per component; e.g. EFF1 1, K1 2 and x1 0.2 give y 0.4. The water line is
      // WaterVaporization with its sign reversed.
      OverComponents<R<K::Rig_Equilibrium1a_pol>>(
          e, [&](const char* c) { return m.Y(c) - (m.EFF1(c) * m.K1(c)) * m.X1(c); });
      OverWater<R<K::Rig_Equilibrium2a_pol>>(e, m, 2,
                                             [&](const char* w) { return m.Y(w) - (m.EFF2 * m.K2W) * m.X2(w); });
    } else {
      // The first liquid's relation is written out in full, while the water reuses WaterMurphree
      // unchanged.
      OverComponents<R<K::Rig_Equilibrium1b_pol>>(e, [&](const char* c) {
        return m.Y(c) - (m.YIN(c) + m.EFF1(c) * (m.K1(c) * m.X1(c) - m.YIN(c)));
      });
      OverWater<R<K::Rig_Equilibrium2b_pol>>(e, m, 4, [&](const char* w) { return WaterMurphree(m, w); });
    }
  }

  // Equilibrium comes first here, then the parameter call and the properties. No damping flag is
  // passed, since this view holds no PROPDAMPING.
  static void LocalProperties(StatementEmitter& e, const Flash2WView& m) {
    if (e.Is(m.EFFTYPE, "Vaporization")) {
      // Each component gets a call that takes the iterator c as well as the values at *c; the
      // water then gets its free-water relation.
      for (EQ_StringSetIter c(e.Components()); c.More(); c.Next())
        e.call<R<K::Loc_Equilibrium1a>>(
            [&](auto& a) { a(m.Y(*c), m.X1(*c), m.EFF1(*c), 0.0, m.T, m.P, c, m.DSID, 1, m.RESID(*c)); });
      OverWater<R<K::Loc_Equilibrium2a>>(e, m, 2, [&](const char* w) { return WaterVaporization(m, w); });
    } else {
      for (EQ_StringSetIter c(e.Components()); c.More(); c.Next())
        e.call<R<K::Loc_Equilibrium1b>>([&](auto& a) {
          a(m.Y(*c), m.X1(*c), m.EFF1(*c), 0.0, m.YIN(*c), m.T, m.P, c, m.DSID, 1, m.RESID(*c));
        });
      OverWater<R<K::Loc_Equilibrium2b>>(e, m, 4, [&](const char* w) { return WaterMurphree(m, w); });
    }
    // The single local parameter call takes both liquids' fractions and properties, the first
    // liquid's K-values and K2W, with DSID last.
    e.call<R<K::Loc_flash2w_par>>([&](auto& a) {
      a(m.T, m.P, e.C(m.X1), e.C(m.Y), m.LF1, m.LF2, e.C(m.K1), m.K2W, m.HL1, m.HL2, m.HV, m.RHOML1, m.RHOML2,
        m.RHOL1, m.RHOL2, m.RHOV, m.MWL1, m.MWV, m.DSID);
    });
    e.call<R<K::Loc_enth_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.DSID, m.HV); });
    e.call<R<K::Loc_dens_mol_vap>>([&](auto& a) { a(m.T, m.P, m.DSID, m.RHOV); });
    e.call<R<K::Loc_enth_mol_liq1>>([&](auto& a) { a(m.T, e.C(m.X1), m.DSID, 1, m.HL1); });
    e.call<R<K::Loc_dens_mass_liq1>>([&](auto& a) { a(m.T, m.DSID, 1, m.RHOML1); });
    e.call<R<K::Loc_molewt_liq1>>([&](auto& a) { a(e.C(m.X1), m.DSID, m.MWL1); });
    e.equation<R<K::Loc_mole_dens_liq1>>([&] { return MoleDensity1(m); });
    // The free water's enthalpy and mass density take no composition, only T and DSID.
    e.call<R<K::Loc_enth_mol_liq2>>([&](auto& a) { a(m.T, m.DSID, m.HL2); });
    e.call<R<K::Loc_dens_mass_liq2>>([&](auto& a) { a(m.T, m.DSID, m.RHOML2); });
    e.equation<R<K::Loc_mole_dens_liq2>>([&] { return MoleDensity2(m); });
    e.call<R<K::Loc_molewt_vap>>([&](auto& a) { a(e.C(m.Y), m.DSID, m.MWV); });
    e.call<R<K::Loc_kvalues1>>([&](auto& a) { a(m.T, m.P, m.DSID, 1, e.C(m.K1)); });
    // K1W equals K1 at the water, one statement per element of the one-reference water set.
    OverWater<R<K::Loc_K1W>>(e, m, 1, [&](const char* w) { return m.K1W - m.K1(w); });
    // K2W takes T, P and DSID only.
    e.call<R<K::Loc_kvalues2>>([&](auto& a) { a(m.T, m.P, m.DSID, m.K2W); });
  }

  // Laid out like the two-phase procedure bases: three factor calls and ZFACTOR = 1, at most one
  // flash call, then the split's properties. RIGOR goes only to the plain flash calls, and a basis
  // text that matches none of the four names writes no flash call.
  static void ProcedureBases(StatementEmitter& e, const Flash2WView& m) {
    const bool plain = Plain(e, m);
    auto segments = [&] { return e.over(*m.SFLOWC, e.Set(*m.SEGMENTS)); };
    e.call<R<K::Proc_Equilibrium5>>([&](auto& a) { a(m.LF1, m.L1FACTOR, m.ZFACTOR); });
    e.call<R<K::Proc_Equilibrium6>>([&](auto& a) { a(m.LF2, m.L2FACTOR, m.ZFACTOR); });
    e.call<R<K::Proc_Equilibrium7>>([&](auto& a) { a(m.VF, m.VFACTOR, m.ZFACTOR); });
    e.equation<R<K::Proc_Equilibrium8>>([&] { return Ex(-1.0) + m.ZFACTOR; });
    // The flash: the two state variables of the basis and the feed in, the
    // split out.
    if (e.Is(m.FLASHBASIS, "ProcedurePH")) {
      if (plain)
        e.call<R<K::Proc_flashPH>>([&](auto& a) {
          // LF1 is not an argument; Phase_fractions yields it as 1 − VF − LF2. For example, VF 0.4
          // and LF2 0.1 give LF1 0.5.
          a(m.P, m.H, e.C(m.Z), m.RIGOR, m.T, m.VF, e.C(m.Y), e.C(m.X1), e.C(m.X2), m.LF2, m.HV, m.HL1, m.HL2);
        });
      else
        e.call<R<K::Proc_flashPHPol>>([&](auto& a) {
          a(m.P, m.H, e.C(m.Z), *m.ZMOMC, segments(), *m.SMOMC, m.T, m.VF, e.C(m.Y), e.C(m.X1), e.C(m.X2), m.LF2,
            m.HV, m.HL1, m.HL2);
        });
    } else if (e.Is(m.FLASHBASIS, "ProcedurePV")) {
      // The PV, TV and Procedure bases take H from the Enthalpy residual rather than as a call
      // argument.
      e.equation<R<K::Proc_Enth_constraint_PV>>([&] { return Enthalpy(m); });
      if (plain)
        e.call<R<K::Proc_flashPV>>([&](auto& a) {
          a(m.P, m.VF, e.C(m.Z), m.RIGOR, m.T, e.C(m.Y), e.C(m.X1), e.C(m.X2), m.LF2, m.HV, m.HL1, m.HL2);
        });
      else
        e.call<R<K::Proc_flashPVPol>>([&](auto& a) {
          a(m.P, m.VF, e.C(m.Z), *m.ZMOMC, segments(), *m.SMOMC, m.T, e.C(m.Y), e.C(m.X1), e.C(m.X2), m.LF2, m.HV,
            m.HL1, m.HL2);
        });
    } else if (e.Is(m.FLASHBASIS, "ProcedureTV")) {
      e.equation<R<K::Proc_Enth_constraint_TV>>([&] { return Enthalpy(m); });
      if (plain)
        e.call<R<K::Proc_flashTV>>([&](auto& a) {
          a(m.T, m.VF, e.C(m.Z), m.RIGOR, m.P, e.C(m.Y), e.C(m.X1), e.C(m.X2), m.LF2, m.HV, m.HL1, m.HL2);
        });
      else
        e.call<R<K::Proc_flashTVPol>>([&](auto& a) {
          a(m.T, m.VF, e.C(m.Z), *m.ZMOMC, segments(), *m.SMOMC, m.P, e.C(m.Y), e.C(m.X1), e.C(m.X2), m.LF2, m.HV,
            m.HL1, m.HL2);
        });
    } else if (e.Is(m.FLASHBASIS, "Procedure")) {
      e.equation<R<K::Proc_Enth_constraint_TP>>([&] { return Enthalpy(m); });
      if (plain)
        e.call<R<K::Proc_flash>>([&](auto& a) {
          a(m.T, m.P, e.C(m.Z), m.RIGOR, e.C(m.Y), e.C(m.X1), e.C(m.X2), m.VF, m.LF2, m.HV, m.HL1, m.HL2);
        });
      else
        e.call<R<K::Proc_flashPol>>([&](auto& a) {
          a(m.T, m.P, e.C(m.Z), *m.ZMOMC, segments(), *m.SMOMC, e.C(m.Y), e.C(m.X1), e.C(m.X2), m.VF, m.LF2, m.HV,
            m.HL1, m.HL2);
        });
    }
    // The rigorous properties of the split.
    e.call<R<K::Proc_dens_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), m.RHOV); });
    // Both this and the plain Proc_dens_mol_liq1 row are emitted for plain types; the type's table
    // decides which yields a statement.
    e.call<R<K::Proc_dens_mol_liq1_first>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), m.RHOL1); });
    // The free water's density and entropy calls take no composition.
    e.call<R<K::Proc_dens_mol_liq2>>([&](auto& a) { a(m.T, m.P, m.RHOL2); });
    e.equation<R<K::Proc_mole_dens_liq1>>([&] { return MoleDensity1(m); });
    e.equation<R<K::Proc_mole_dens_liq2>>([&] { return MoleDensity2(m); });
    e.call<R<K::Proc_MW_liq1>>([&](auto& a) { a(e.C(m.X1), m.MWL1); });
    e.call<R<K::Proc_MW_vap>>([&](auto& a) { a(e.C(m.Y), m.MWV); });
    e.call<R<K::Proc_entr_mol_vap>>([&](auto& a) { a(m.T, m.P, e.C(m.Y), *m.SV); });
    e.call<R<K::Proc_entr_mol_liq2>>([&](auto& a) { a(m.T, m.P, *m.SL2); });
    // POLYMERPROP, or its absence, chooses the first liquid's density, K-value and entropy calls.
    if (plain) {
      e.call<R<K::Proc_dens_mol_liq1>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), m.RHOL1); });
      e.call<R<K::Proc_kvalues1>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), e.C(m.Y), e.C(m.K1)); });
      e.call<R<K::Proc_kvalues2>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), e.C(m.Y), m.K1W, m.K2W); });
      e.call<R<K::Proc_entr_mol_liq1>>([&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.SL1); });
    } else {
      e.call<R<K::Proc_dens_mol_liq1_pol>>(
          [&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.ZMOMC, segments(), *m.SMOMC, m.RHOL1); });
      e.call<R<K::Proc_kvalues1_pol>>(
          [&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.ZMOMC, segments(), *m.SMOMC, e.C(m.Y), e.C(m.K1)); });
      e.call<R<K::Proc_kvalues2_pol>>(
          [&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.ZMOMC, segments(), *m.SMOMC, e.C(m.Y), m.K1W, m.K2W); });
      e.call<R<K::Proc_entr_mol_liq1_pol>>(
          [&](auto& a) { a(m.T, m.P, e.C(m.X1), *m.ZMOMC, segments(), *m.SMOMC, *m.SL1); });
    }
  }
};

// The equation list of a free-water flash, through its type's table.
template <class Flash>
void Flash2WEquations(Flash& f, EquationWalk& eq) {
  // Emit works on a view built for this walk, and every component loop in the tree runs over the
  // list passed here.
  StatementEmitter e(eq, f.ComponentList());
  Flash2WTree<Flash>::Emit(e, Flash2WViewOf(f));
}

}  // namespace qv
