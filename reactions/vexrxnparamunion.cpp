/*
 * Fills the defaults of one reaction's parameters. On each pass, Statements sizes the seven owned
 * index sets from the current options. This gives KEQCOEF's rows, DTEQ and each class block either
 * element 1 or nothing. The assignment body then sets, in numbered order, the defaults for
 * reversibility, subclass, rate constant, exponents, equilibrium, heat of reaction and
 * stoichiometric composition. It finishes with the unit factors that the rate and concentration
 * bases call for.
 */
#include "reactions/vexrxnparamunion.h"

#include "frame/shared_functions.h"
#include "reactions/unit_factors.h"

QV_CONTAINER_DEFINITIONS(EQ_VEXRXNPARAMUNION, "Structure VEXRXNPARAMUNION", QV_VEXRXNPARAMUNION_MEMBERS)

namespace {

using qv::OptionIs;

// These are the phase names that make PHASE_DH Liquid; any other phase leaves it Vapor.
SUValue LiquidPhases() {
  SUValue phases = SUValue::TextSet();
  for (const char* phase : {"Liquid", "Liquid1", "Liquid2"}) phases += phase;
  return phases;
}

}  // namespace

void EQ_VEXRXNPARAMUNION::Statements(const qv::Assignments& set) {
  // Both conditions are read afresh wherever they are used: pass 0 sees the
  // options from before the statements, the loops those after statement 8.
  const auto automaticReverse = [&] {
    return OptionIs((*REVERSIBLE).v(), "Yes") && OptionIs((*REVPARAMCALC).v(), "Automatic");
  };
  // An equilibrium approach is needed for an Equil reaction or for one whose reverse parameters
  // are calculated automatically.
  const auto approach = [&] { return automaticReverse() || OptionIs((*RXNCLASS).v(), "Equil"); };
  const auto equilibriumConstant = [&] {
    // For example, RXNCLASS Equil with KEQMETHOD Correlation needs equilibrium coefficients. Equil
    // with neither Correlation nor a Simple PROPOPTION does not.
    return approach() && (OptionIs((*KEQMETHOD).v(), "Correlation") || OptionIs((*PROPOPTION).v(), "Simple"));
  };
  // Gives element 1 when the condition holds and no element otherwise, so each array sized by it
  // has one entry or none.
  const auto upTo1 = [](bool holds) { return EQ_IntSetValue(1, holds ? 1 : 0); };
  const auto isClass = [&](const char* kind) { return OptionIs((*RXNCLASS).v(), kind); };
  const auto forEach = [](const SUValue& names, auto assign) {
    for (EQ_StringSetIter c(names); c.More(); c.Next()) assign(*c);
  };
  set.run(
      [&](int pass) {
        set.indexSet(1, EQ_KEQCOEF_SET1, upTo1(equilibriumConstant()), pass);
        // The column count is fixed by qv::kAdsorptionCoefficients, whatever the options are.
        set.indexSet(2, EQ_KEQCOEF_SET2, EQ_IntSetValue(qv::kAdsorptionCoefficients), pass);
        set.indexSet(3, EQ_DTEQ_SET1, upTo1(approach()), pass);
        set.indexSet(4, EQ_POWERLAW_SET1, upTo1(isClass("PowerLaw")), pass);
        set.indexSet(5, EQ_LHHW_SET1, upTo1(isClass("LHHW")), pass);
        set.indexSet(6, EQ_GLHHW_SET1, upTo1(isClass("GLHHW")), pass);
        set.indexSet(7, EQ_EQUIL_SET1, upTo1(isClass("Equil")), pass);
      },
      [&] {
        set(8, *REVERSIBLE, "No");
        set(9, *ISUBCLS, 1);
        set(10, (*PRE_EXP).SPEC(), EQ_SpecType::Fixed);
        set(11, *PRE_EXP, 0);
        set(12, (*PRE_EXP).LOWER(), 0);
        set(13, (*ACT_ENERGY).SPEC(), EQ_SpecType::Fixed);
        set(14, *ACT_ENERGY, 0);
        set(15, (*TEMP_EXP).SPEC(), EQ_SpecType::Fixed);
        set(16, *TEMP_EXP, 0);
        set(17, (*TEMP_EXP).LOWER(), -10);
        set(18, (*TEMP_EXP).UPPER(), 10);
        set(19, (*TREF).SPEC(), EQ_SpecType::Fixed);
        set(20, *TREF, 25);
        forEach((*ACTIVECOMPS).v(), [&](const char* c) { set(21, (*EXPONENT)(c).SPEC(), EQ_SpecType::Fixed); });
        forEach((*ACTIVECOMPS).v(), [&](const char* c) { set(22, (*EXPONENT)(c), 1); });
        forEach((*ACTIVECOMPS).v(), [&](const char* c) { set(23, (*EXPONENT)(c).LOWER(), -5); });
        forEach((*ACTIVECOMPS).v(), [&](const char* c) { set(24, (*EXPONENT)(c).UPPER(), 5); });
        // Reverse components are written only for a reversible reaction that is not Equil. They
        // are the union of reactants, products and forward components: REACTANTS {A}, PRODUCTS {B}
        // and ACTIVECOMPS {A} give {A, B}.
        if (OptionIs((*REVERSIBLE).v(), "Yes") && !isClass("Equil")) {
          SUValue reverse = (*REACTANTS).v();
          reverse += (*PRODUCTS).v();
          reverse += (*ACTIVECOMPS).v();
          set(25, *ACTIVECOMPSREV, EQ_SetValue(reverse));
        }
        // These loops read ACTIVECOMPSREV after statement 25, so they cover the set just written.
        // Reverse exponents default to 0, while forward ones default to 1.
        forEach((*ACTIVECOMPSREV).v(), [&](const char* c) { set(26, (*EXPONENTREV)(c).SPEC(), EQ_SpecType::Fixed); });
        forEach((*ACTIVECOMPSREV).v(), [&](const char* c) { set(27, (*EXPONENTREV)(c), 0); });
        forEach((*ACTIVECOMPSREV).v(), [&](const char* c) { set(28, (*EXPONENTREV)(c).LOWER(), -5); });
        forEach((*ACTIVECOMPSREV).v(), [&](const char* c) { set(29, (*EXPONENTREV)(c).UPPER(), 5); });
        // Built on the spot from the conditions, not read from the index sets.
        const auto eachCoefficient = [&](auto assign) {
          const EQ_IntSetValue rows = upTo1(equilibriumConstant());
          for (EQ_IntegerSetIter i(rows.Set()); i.More(); i.Next()) {
            const EQ_IntSetValue columns(qv::kAdsorptionCoefficients);
            for (EQ_IntegerSetIter j(columns.Set()); j.More(); j.Next()) assign((*KEQCOEF)(*i, *j));
          }
        };
        // Each coefficient starts at 0, fixed, between -1e15 and 1e15. When equilibriumConstant is
        // false there are no rows, so nothing is set.
        eachCoefficient([&](EQ_REALVARIABLE& k) { set(30, k, 0); });
        eachCoefficient([&](EQ_REALVARIABLE& k) { set(31, k.SPEC(), EQ_SpecType::Fixed); });
        eachCoefficient([&](EQ_REALVARIABLE& k) { set(32, k.LOWER(), -1e15); });
        eachCoefficient([&](EQ_REALVARIABLE& k) { set(33, k.UPPER(), 1e15); });
        const auto eachApproach = [&](auto assign) {
          const EQ_IntSetValue rows = upTo1(approach());
          for (EQ_IntegerSetIter i(rows.Set()); i.More(); i.Next()) assign((*DTEQ)(*i));
        };
        // The approach temperature difference starts at zero and fixed, and only when approach
        // holds.
        eachApproach([&](EQ_TEMP_DIFF& d) { set(34, d, 0.0); });
        eachApproach([&](EQ_TEMP_DIFF& d) { set(35, d.SPEC(), EQ_SpecType::Fixed); });
        set(36, (*TREF_DH).SPEC(), EQ_SpecType::Fixed);
        set(37, *TREF_DH, 25.0);
        set(38, (*PREF_DH).SPEC(), EQ_SpecType::Fixed);
        set(39, *PREF_DH, 1.01325);
        set(40, *PHASE_DH, "Vapor");
        // Statement 40's Vapor is always overwritten here: PHASE Liquid, Liquid1 or Liquid2 gives
        // Liquid, and any other phase gives Vapor.
        if (qv::ElementInSet((*PHASE).v(), LiquidPhases()))
          set(41, *PHASE_DH, "Liquid");
        else
          set(42, *PHASE_DH, "Vapor");
        set(43, *DHOPT, "Calculated");
        set(44, (*DHRXNREF).SPEC(), EQ_SpecType::Fixed);
        // Both stoichiometric compositions start fixed at 0.0 over the whole component list.
        const SUValue& components = ComponentList().v();
        forEach(components, [&](const char* c) { set(45, (*ZREAC)(c).SPEC(), EQ_SpecType::Fixed); });
        forEach(components, [&](const char* c) { set(46, (*ZREAC)(c), 0.0); });
        forEach(components, [&](const char* c) { set(47, (*ZPROD)(c).SPEC(), EQ_SpecType::Fixed); });
        forEach(components, [&](const char* c) { set(48, (*ZPROD)(c), 0.0); });
        set(49, (*SUMREAC).SPEC(), EQ_SpecType::Fixed);
        set(50, (*SUMPROD).SPEC(), EQ_SpecType::Fixed);
        set(51, *HASIONS, "No");
        set(52, (*RATEUNITCONV).SPEC(), EQ_SpecType::Fixed);
        set(53, *RATEUNITCONV, 1.0);
        // A Reac-Vol basis takes its unit from RATEUNITVOL, and any other basis takes it from
        // RATEUNITCATWT. RATEUNITCONV already holds 1.0 when the helper receives it, and numbering
        // resumes at 62 afterwards.
        const bool volume = OptionIs((*RBASIS).v(), "Reac-Vol");
        qv::RateUnitStatements(set, volume, volume ? (*RATEUNITVOL).v() : (*RATEUNITCATWT).v(), *RATEUNITCONV);
        set(62, (*CONCUNITCONV1).SPEC(), EQ_SpecType::Fixed);
        set(63, *CONCUNITCONV1, 1.0);
        set(64, (*CONCUNITCONV2).SPEC(), EQ_SpecType::Fixed);
        set(65, *CONCUNITCONV2, 0.0);
        // Only a partial-pressure basis converts pressure units, starting at statement 66.
        // Otherwise the two factors keep 1.0 and 0.0.
        if (OptionIs((*CBASIS).v(), "Partial pressure"))
          qv::PressureUnitStatements(set, 66, (*PRESUNIT).v(), *CONCUNITCONV1, *CONCUNITCONV2);
      });
}

QV_STRUCTURE_REFERENCE_INSTANCES(EQ_VEXRXNPARAMUNION)
