#include "flash/props_flash4.h"

#include "frame/evaluation.h"

namespace qv {

// The four-phase flash's statements, in order.
enum class Flash4Key {
  Phase_fractions,
  Equilibrium3,
  Equilibrium4,
  Equilibrium5,
  Equilibrium6,
  Equilibrium7,
  Equilibrium8,
  Loc_flash3_par_off,
  Loc_flash3_par_on,
  Loc_Equilibrium1a,
  Loc_Equilibrium2a,
  Vapour_polymer,
  Liquid1_polymer,
  Liquid2_polymer,
  Loc_enth_mol_vap,
  Loc_dens_mol_vap,
  Loc_enth_mol_liq1,
  Loc_dens_mass_liq1,
  Loc_MW_liq1,
  Loc_enth_mol_liq2,
  Loc_dens_mass_liq2,
  Loc_MW_liq2,
  Loc_mole_dens_liq2,
  Loc_MW_vap,
  Loc_kvalues1,
  Loc_kvalues2,
  hlp_pr,
  Mwp_pr,
  Polymer_fractions,
  Partition,
  Solvent_activity,
};

}  // namespace qv

#define QV_TABLE EQ_PROPS_FLASH4
#define QV_KEYS qv::Flash4Key
#include "frame/statement_rows.h"
#include "flash/props_flash4.def"
#undef QV_TABLE
#undef QV_KEYS

QV_CONTAINER_DEFINITIONS(EQ_PROPS_FLASH4, "Model PROPS_FLASH4", QV_PROPS_FLASH4_MEMBERS)

// The links' defaults once; then, between the two fillings of the key
// components' index set, the polymer component list's name, the options
// from the globals, the bounds of the holder's T and P, the fixed
// efficiencies and residues, the polymers and segments of the component
// list and the fixed third moment.
void EQ_PROPS_FLASH4::Statements(const qv::Assignments& set) {
  qv::Flash3LinkDefaults(*this, set);
  set(6, MONSET.LinkedParameter(), EQ_StrSetValue(nullptr));
  qv::LimitDefaults(*this, set, 7);
  set.run([&](int pass) { set.indexSet(11, EQ_KEYCOMPSA_SET1, qv::KeyComponentSet(KEYCOMPS.v()), pass); },
          [&] {
            // Names the polymer component list; its components are the
            // ones given for that list.
            set(12, *POLYNRTL, "Polymer");
            set(13, *PROPMODE, GLOBALPROPMODE.LinkedParameter().v());
            qv::Flash3Options(*this, set, 14);
            qv::StateBounds(*this, set, 21);
            const SUValue components = ComponentList().v();
            qv::Flash3Fixed(*this, set, 25, components);
            set(33, *POLYMER, EQ_SetValue(ComponentList().Options()("POLYMER").v()));
            for (EQ_StringSetIter c(components); c.More(); c.Next()) set(34, KPC(*c).LOWER(), 0);
            for (EQ_StringSetIter c(components); c.More(); c.Next()) set(35, KPC(*c).UPPER(), 1e+300);
            set(36, *SEGMENTS, EQ_SetValue(ComponentList().Options()("SEGMENTS").v()));
            set(37, *TMOMC, 0);
            set(38, TMOMC.SPEC(), EQ_SpecType::Fixed);
          });
}

// The equation list, written once for both passes.
namespace qv::flash4 {

using K = Flash4Key;
template <K Key>
using Row = StatementRow<EQ_PROPS_FLASH4, Key>;

// The holder's properties the equations name, as the references reach them
// when the pass runs.
struct Holder {
  EQ_TEMPERATURE& T;
  EQ_PRESSURE& P;
  EQ_VAPFRACTION& VF;
  EQ_LIQFRACTION& LF1;
  EQ_LIQFRACTION& LF2;
  Composition& Y;
  Composition& X1;
  Composition& X2;
  Composition& XP;
  EQ_ENTH_MOL_VAP& HV;
  EQ_ENTH_MOL_LIQ& HL1;
  EQ_ENTH_MOL_LIQ& HL2;
  EQ_ENTH_MOL_LIQ& HLP;
  EQ_DENS_MOL_VAP& RHOV;
  EQ_DENS_MOL_LIQ& RHOL1;
  EQ_DENS_MOL_LIQ& RHOL2;
  EQ_DENS_MASS_LIQ& RHOML1;
  EQ_MOLWEIGHT& MWL1;
  EQ_MOLWEIGHT& MWL2;
  EQ_MOLWEIGHT& MWP;
  KValues& KP2;
  VapourPressures& PSAT;
  InteractionParameters& CHI;
  EQ_FRACTION& PHIP;
  EQ_ZMOM_MASS& ZMOMC;
  Segments& SFLOWC;
  EQ_SMOM_MASS& SMOMC;
};

Holder Reach(EQ_PROPS_FLASH4& f) {
  return {*f.T,     *f.P,     *f.VF,    *f.LF1,    *f.LF2,   *f.Y,    *f.X1,     *f.X2,    *f.XP,
          *f.HV,    *f.HL1,   *f.HL2,   *f.HLP,    *f.RHOV,  *f.RHOL1, *f.RHOL2, *f.RHOML1, *f.MWL1,
          *f.MWL2,  *f.MWP,   *f.KP2,   *f.PSAT,   *f.CHI,   *f.PHIP, *f.ZMOMC,  *f.SFLOWC, *f.SMOMC};
}

// The local flash parameters with the damping argument: the parameter set
// and both liquids' lock values, from the state and the current properties.
template <K Key>
void FlashParameters(StatementEmitter& e, EQ_PROPS_FLASH4& f, const Holder& h, int damping) {
  e.call<Row<Key>>([&](auto& a) {
    a(h.T, h.P, e.C(h.X1), e.C(h.X2), e.C(h.Y), h.LF1, h.LF2, e.C(f.K1), e.C(f.K2), h.HL1, h.HL2, h.HV, h.RHOML1,
      f.RHOML2, h.RHOL1, h.RHOL2, h.RHOV, h.MWL1, h.MWL2, f.MWV, damping, f.LIQIDMETHOD,
      e.over(f.KEYCOMPSA, e.KeyComponents(f.KEYCOMPS)), f.DSID, f.LOCK1, f.LOCK2);
  });
}

// Statement Key once for each element of a set of component names.
template <K Key, class Residual>
void ForEach(StatementEmitter& e, const SUValue& set, Residual residual) {
  for (EQ_StringSetIter c(set); c.More(); c.Next()) e.equation<Row<Key>>([&] { return residual(*c); });
}

void Emit(StatementEmitter& e, EQ_PROPS_FLASH4& f, const Holder& h) {
  // Phase fractions and phase factors; the polymer phase's fraction takes
  // no part.
  e.equation<Row<K::Phase_fractions>>([&] { return Ex(1.0) - ((h.VF + h.LF1) + h.LF2); });
  e.equation<Row<K::Equilibrium3>>([&] { return FactorBalance(e, f.VFACTOR, h.Y, f.L1FACTOR, h.X1); });
  e.equation<Row<K::Equilibrium4>>([&] { return FactorBalance(e, f.VFACTOR, h.Y, f.L2FACTOR, h.X2); });
  e.call<Row<K::Equilibrium5>>([&](auto& a) { a(h.LF1, f.L1FACTOR, f.ZFACTOR); });
  e.call<Row<K::Equilibrium6>>([&](auto& a) { a(h.LF2, f.L2FACTOR, f.ZFACTOR); });
  e.call<Row<K::Equilibrium7>>([&](auto& a) { a(h.VF, f.VFACTOR, f.ZFACTOR); });
  e.equation<Row<K::Equilibrium8>>([&] { return Ex(-1.0) + f.ZFACTOR; });

  if (e.Is(f.PROPDAMPING, "Off"))
    FlashParameters<K::Loc_flash3_par_off>(e, f, h, 0);
  else
    FlashParameters<K::Loc_flash3_par_on>(e, f, h, 1);

  // Each liquid's equilibrium with the vapour, both liquids of a component
  // before the next component's; a polymer has none, and is absent from
  // the vapour and both liquids.
  SUValue nonPolymers = e.Components();
  nonPolymers -= e.Set(f.POLYMER);
  for (EQ_StringSetIter c(nonPolymers); c.More(); c.Next()) {
    e.call<Row<K::Loc_Equilibrium1a>>(
        [&](auto& a) { a(h.Y(*c), h.X1(*c), f.EFF1(*c), f.LOCK1, h.T, h.P, c, f.DSID, 1, f.RESID(*c)); });
    e.call<Row<K::Loc_Equilibrium2a>>(
        [&](auto& a) { a(h.Y(*c), h.X2(*c), f.EFF2(*c), f.LOCK2, h.T, h.P, c, f.DSID, 2, f.RESID(*c)); });
  }
  ForEach<K::Vapour_polymer>(e, e.Set(f.POLYMER), [&](const char* c) { return Ex(h.Y(c)); });
  ForEach<K::Liquid1_polymer>(e, e.Set(f.POLYMER), [&](const char* c) { return Ex(h.X1(c)); });
  ForEach<K::Liquid2_polymer>(e, e.Set(f.POLYMER), [&](const char* c) { return Ex(h.X2(c)); });

  // The local properties of the vapour and both liquids.
  e.call<Row<K::Loc_enth_mol_vap>>([&](auto& a) { a(h.T, h.P, e.C(h.Y), f.DSID, h.HV); });
  e.call<Row<K::Loc_dens_mol_vap>>([&](auto& a) { a(h.T, h.P, f.DSID, h.RHOV); });
  e.call<Row<K::Loc_enth_mol_liq1>>([&](auto& a) { a(h.T, e.C(h.X1), f.DSID, 1, h.HL1); });
  e.call<Row<K::Loc_dens_mass_liq1>>([&](auto& a) { a(h.T, f.DSID, 1, h.RHOML1); });
  e.call<Row<K::Loc_MW_liq1>>([&](auto& a) { a(e.C(h.X1), f.DSID, h.MWL1); });
  e.call<Row<K::Loc_enth_mol_liq2>>([&](auto& a) { a(h.T, e.C(h.X2), f.DSID, 2, h.HL2); });
  e.call<Row<K::Loc_dens_mass_liq2>>([&](auto& a) { a(h.T, f.DSID, 2, f.RHOML2); });
  e.call<Row<K::Loc_MW_liq2>>([&](auto& a) { a(e.C(h.X2), f.DSID, h.MWL2); });
  e.equation<Row<K::Loc_mole_dens_liq2>>([&] { return MolarDensity(f.RHOML2, h.MWL2, h.RHOL2); });
  e.call<Row<K::Loc_MW_vap>>([&](auto& a) { a(e.C(h.Y), f.DSID, f.MWV); });
  e.call<Row<K::Loc_kvalues1>>([&](auto& a) { a(h.T, h.P, f.DSID, 1, e.C(f.K1)); });
  e.call<Row<K::Loc_kvalues2>>([&](auto& a) { a(h.T, h.P, f.DSID, 2, e.C(f.K2)); });

  // The polymer phase: its enthalpy for the polymer component list (its
  // composition still over the model's components), its molar weight, its
  // closing sum.
  StatementEmitter polymerList(e.walk(), f.POLYNRTL);
  polymerList.call<Row<K::hlp_pr>>([&](auto& a) {
    a(h.T, h.P, e.C(h.XP), h.ZMOMC, e.over(h.SFLOWC, e.Set(f.SEGMENTS)), h.SMOMC, h.HLP);
  });
  e.call<Row<K::Mwp_pr>>([&](auto& a) { a(e.C(h.XP), h.MWP); });
  e.equation<Row<K::Polymer_fractions>>(
      [&] { return Ex(-1.0) + SIGMA(e.Components(), [&](const char* c) { return Ex(h.XP(c)); }); });

  // Against liquid 2 on the mass basis, the components that are neither
  // polymers nor solvents of MONSET: KP2(c) is the ratio of the component's
  // mass fractions in the polymer phase and in liquid 2.
  const SUValue monset = e.Set(f.MONSET.LinkedParameter());
  SUValue notPolymer = e.Components();
  notPolymer -= e.Set(f.POLYMER);
  SUValue partitioned = e.Components();
  partitioned -= e.Set(f.POLYMER);
  partitioned -= monset;
  partitioned *= notPolymer;
  partitioned *= e.Components();
  ForEach<K::Partition>(e, partitioned, [&](const char* c) {
    return h.XP(c) - (((((Ex(1) + f.LOCK2) * h.KP2(c)) * h.MWP) / h.MWL2) * h.X2(c));
  });
  // The solvents of MONSET: the logarithm of the activity over the solvent's
  // volume fraction against the Flory-Huggins terms of the polymer's volume
  // fraction PHIP.
  ForEach<K::Solvent_activity>(e, monset, [&](const char* c) {
    return LN(((h.Y(c) * h.P) / h.PSAT(c)) / (Ex(1) - h.PHIP)) - (h.PHIP + (h.CHI(c) * SQR(h.PHIP)));
  });
}

}  // namespace qv::flash4

void EQ_PROPS_FLASH4::Equations(qv::EquationWalk& eq) {
  qv::StatementEmitter e(eq, ComponentList());
  qv::flash4::Emit(e, *this, qv::flash4::Reach(*this));
}

double EQ_PROPS_FLASH4::Sigma89183944() { return qv::CompositionSum(*this, *Y); }
double EQ_PROPS_FLASH4::Sigma89184288() { return qv::CompositionSum(*this, *X1); }
double EQ_PROPS_FLASH4::Sigma89184704() { return qv::CompositionSum(*this, *Y); }
double EQ_PROPS_FLASH4::Sigma89185048() { return qv::CompositionSum(*this, *X2); }
double EQ_PROPS_FLASH4::Sigma89204112() { return qv::CompositionSum(*this, *XP); }

QV_REFERENCE_INSTANCES(EQ_PROPS_FLASH4)
