/*
 * Converts one phase's mole fractions into concentrations on the basis that CBASIS names.
 * Statements sets three global constants and, in the run, the reference pressure P_REF. Equations
 * matches CBASIS against kBases, drops a molality basis when the water is not among the
 * components, and emits one residual per component that ties CONC(i) to Z(i). The gamma, fugacity
 * and activity bases first emit a property-procedure call that fills the coefficient array they
 * multiply by, so that call must be emitted before the residuals that use its output.
 */
#include "reactions/mf2conc.h"

#include <string>

#include "frame/procedure_call.h"
#include "frame/shared_functions.h"
#include "procedures/procedure_classes.h"

QV_CONTAINER_DEFINITIONS(EQ_MF2CONC, "Model MF2CONC", QV_MF2CONC_MEMBERS)

namespace {

// The bases in the order CBASIS is compared with them; the first match wins.
enum Basis {
  // The enumerators are the indices into kBases, so their order must match the texts. kNoBasis is
  // both their count and the no-match value.
  kMoleFraction,
  kMassFraction,
  kMolarity,
  kMolality,
  kPartialPressure,
  kMassConcentration,
  kMoleGamma,
  kMolalGamma,
  kFugacity,
  kActivity,
  kNoBasis
};
constexpr const char* kBases[] = {"Mole fraction",    "Mass fraction",      "Molarity", "Molality",
                                  "Partial pressure", "Mass concentration", "Mole gamma", "Molal gamma",
                                  "Fugacity",         "Activity"};
static_assert(sizeof(kBases) / sizeof(kBases[0]) == kNoBasis);

// The coefficient procedure of a basis: T, P and Z over the component list
// in, one coefficient per component out.
template <class Procedure, class Output>
void CoefficientCall(qv::EquationWalk& eq, EQ_MF2CONC& m, const char* label, int callId, Output& coefficients) {
  // The procedure takes T, P and Z over the component list as inputs, then the coefficients over
  // the same list as output, in that order.
  const SUValue& components = m.ComponentList().v();
  qv::ProcedureCall<Procedure>(
      eq, 1, label, callId, 0,
      [&](Procedure& p) {
        p.Argument(*m.T);
        p.Argument(*m.P);
        qv::ArrayArgument(p, [&](qv::SetIndex c) -> EQ_VarParam& { return m.Z(c); }, components);
        qv::ArrayArgument(p, [&](qv::SetIndex c) -> EQ_VarParam& { return coefficients(c); }, components);
      },
      &m.ComponentList());
}

}  // namespace

void EQ_MF2CONC::Statements(const qv::Assignments& set) {
  set(1, BAR_TO_N_M2.LinkedParameter(), 100000.0);
  set(2, KMOLE_TO_MOLE.LinkedParameter(), 1000.0);
  set(3, WATERID.LinkedParameter(), "Water");
  // No index sets are laid out, and P_REF is assigned only in the run's second part.
  set.run([](int) {}, [&] { set(4, P_REF, 1.01325); });
}

void EQ_MF2CONC::Equations(qv::EquationWalk& eq) {
  const SUValue& components = ComponentList().v();
  // The water's name is copied into a string so that w stays valid for the whole method.
  const std::string water = eq.read(WATERID.LinkedParameter());
  const char* const w = water.c_str();
  // A text that matches none of the bases gives kNoBasis, which the switch sends to default.
  int basis = qv::FirstMatch(eq.read(CBASIS), kBases);
  // The molality bases need the water among the components; without it no
  // later text matches either.
  if ((basis == kMolality || basis == kMolalGamma) && !qv::ElementInSet(w, components)) basis = kNoBasis;
  // vapor only chooses between the vapour and the liquid procedure for the fugacity and activity
  // bases.
  const bool vapor = eq.is(PHASE, "Vapor");

  EQ_REALPARAMETER& barToNm2 = BAR_TO_N_M2.LinkedParameter();
  EQ_REALPARAMETER& kmolToMol = KMOLE_TO_MOLE.LinkedParameter();
  // A component's molar weight in the configuration model ICFG selects.
  const auto mws = [&](const char* c) -> EQ_MOLWEIGHT& { return (*IRXNCFGMODEL)(eq.read(*ICFG)).MWS(c); };
  const auto perComponent = [&](const char* name, auto residual) {
    eq.forEach(components, [&](const char* i) { eq.equation(1, name, residual(i)); });
  };
  // The molality bases' test: the water is present in the phase.
  const auto hasWater = [&] { return Z(w) > 0; };

  switch (basis) {
    case kMoleFraction:
      perComponent("EQ_Eqn1", [&](const char* i) { return CONC(i) - Z(i); });
      break;
    case kMassFraction:
      // For example, Z 0.5, MWS 18 and MW 36 give CONC 0.25.
      perComponent("EQ_Eqn2", [&](const char* i) { return CONC(i) - Z(i) * mws(i) / MW; });
      break;
    case kMolarity:
      perComponent("EQ_Eqn3", [&](const char* i) { return CONC(i) - Z(i) * RHO; });
      break;
    case kMolality:
      eq.forEach(components, [&](const char* i) {
        // With water present, CONC is Z(i) times KMOLE_TO_MOLE over the water's mass: Z(i) 0.01,
        // Z(w) 0.9 and MWS(w) 18 give 10/16.2, about 0.617. Without water it falls back to the
        // molarity form.
        eq.runtimeIf(
            "EQ_If5", [&] { eq.equation(1, "EQ_Eqn4", CONC(i) - Z(i) * kmolToMol / (Z(w) * mws(w))); }, hasWater,
            [&] { eq.equation(1, "EQ_Eqn5", CONC(i) - Z(i) * RHO); });
      });
      break;
    case kPartialPressure:
      // The pressure is converted by BAR_TO_N_M2, so Z 0.2 at P 5 gives 0.2 × 5 × 1e5 = 1e5.
      perComponent("EQ_Eqn6", [&](const char* i) { return CONC(i) - Z(i) * *P * barToNm2; });
      break;
    case kMassConcentration:
      perComponent("EQ_Eqn7", [&](const char* i) { return CONC(i) - Z(i) * RHO * mws(i); });
      break;
    case kMoleGamma:
      // GAMMA is filled by the call before EQ_Eqn9 reads it.
      CoefficientCall<EQProc_PACT_COEFF_LIQ>(eq, *this, "EQ_Eqn8", 86999128, GAMMA);
      perComponent("EQ_Eqn9", [&](const char* i) { return CONC(i) - Z(i) * GAMMA(i); });
      break;
    case kMolalGamma:
      CoefficientCall<EQProc_PACT_COEFF_LIQ>(eq, *this, "EQ_Eqn10", 87000440, GAMMA);
      eq.forEach(components, [&](const char* i) {
        eq.runtimeIf(
            "EQ_If10",
            [&] {
              // Over the set holding ICFG alone: once, with j = ICFG.
              const EQ_IntSetValue selected(eq.read(*ICFG), eq.read(*ICFG));
              eq.forEach(selected.Set(), [&](EQ_IntegerSetIter& j) {
                eq.equation(1, "EQ_Eqn11",
                            CONC(i) - GAMMA(i) * (Z(i) * kmolToMol) / (Z(w) * (*IRXNCFGMODEL)(*j).MWS(w)));
              });
            },
            hasWater, [&] { eq.equation(1, "EQ_Eqn12", CONC(i) - Z(i) * GAMMA(i)); });
      });
      break;
    case kFugacity:
      // Both branches multiply the coefficient by Z and by P converted with BAR_TO_N_M2. Only the
      // procedure and the coefficient array differ.
      if (vapor) {
        CoefficientCall<EQProc_PFUGA_VAP>(eq, *this, "EQ_Eqn13", 87003144, FUGA_COEFF_VAP);
        perComponent("EQ_Eqn14",
                     [&](const char* i) { return CONC(i) - FUGA_COEFF_VAP(i) * *P * (Z(i) * barToNm2); });
      } else {
        CoefficientCall<EQProc_PFUGA_LIQ>(eq, *this, "EQ_Eqn15", 87004560, FUGA_COEFF_LIQ);
        perComponent("EQ_Eqn16",
                     [&](const char* i) { return CONC(i) - FUGA_COEFF_LIQ(i) * Z(i) * (*P * barToNm2); });
      }
      break;
    case kActivity:
      if (vapor) {
        CoefficientCall<EQProc_PFUGA_VAP>(eq, *this, "EQ_Eqn17", 87006304, FUGA_COEFF_VAP);
        // Activity divides by P_REF instead of converting with BAR_TO_N_M2, so a coefficient of 1
        // at P = P_REF gives CONC = Z.
        perComponent("EQ_Eqn18", [&](const char* i) { return CONC(i) - FUGA_COEFF_VAP(i) * *P * Z(i) / P_REF; });
      } else {
        CoefficientCall<EQProc_PFUGA_LIQ>(eq, *this, "EQ_Eqn19", 87007712, FUGA_COEFF_LIQ);
        perComponent("EQ_Eqn20", [&](const char* i) { return CONC(i) - FUGA_COEFF_LIQ(i) * Z(i) * *P / P_REF; });
      }
      break;
    default:
      // No basis: CONC is left to whatever determines it elsewhere.
      break;
  }
}

// The array of these models that ConcentrationModels names is instantiated here, together with its
// external reference.
QV_REFERENCE_INSTANCES(EQ_MF2CONC)
template class EQ_ARRAY_I<EQ_MF2CONC, EQ_MF2CONC>;
template class EQ_External<EQ_ARRAY_I<EQ_MF2CONC, EQ_MF2CONC>>;
