#include "sensors/strmsensor.h"

#include "equilibrium/equilibrium_block.h"
#include "frame/evaluation.h"
#include "frame/shared_functions.h"

QV_CONTAINER_DEFINITIONS(EQ_STRMSENSOR, "Model STRMSENSOR", QV_STRMSENSOR_MEMBERS)

namespace {

// The sub-model index sets in statement order (2 to 7), each with the phase
// set that selects its array.
struct SensorSubModelSet {
  EQ_INTEGERSET EQ_STRMSENSOR::*set;
  const char* phases;
};
constexpr SensorSubModelSet kSensorSubModelSets[] = {
    {&EQ_STRMSENSOR::EQ_PVAP_SET1, "Vapor-Only"},
    {&EQ_STRMSENSOR::EQ_PLIQ_SET1, "Liquid-Only"},
    {&EQ_STRMSENSOR::EQ_PLIQW_SET1, "Liquid-FreeWater"},
    {&EQ_STRMSENSOR::EQ_PFLASH2_SET1, "Vapor-Liquid"},
    {&EQ_STRMSENSOR::EQ_PFLASH2W_SET1, "Vapor-Liquid-FreeWater"},
    {&EQ_STRMSENSOR::EQ_PFLASH3_SET1, "Vapor-Liquid-Liquid"},
};

// The phase sets with two liquids, which the first, second and mixed liquid
// compositions need.
constexpr const char* kSensorTwoLiquidPhases = "Liquid-FreeWater\"Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"";

int SensorSelection(const char* validPhases, const char* phaseProperties, const char* phases) {
  return qv::TextIs(validPhases, phases) && qv::TextIs(phaseProperties, "Yes") ? 1 : 0;
}

}  // namespace

int EQ_STRMSENSOR::Selected(const char* phases) const {
  return SensorSelection(VALIDPHASES.v(), CALCPHASEPROPS.v(), phases);
}

int EQ_STRMSENSOR::Selected(const char* phases, const qv::EquationWalk& eq) const {
  return SensorSelection(eq.read(VALIDPHASES), eq.read(CALCPHASEPROPS), phases);
}

void EQ_STRMSENSOR::Statements(const qv::Assignments& set) {
  set(1, GLOBALTIMESCALER.LinkedParameter(), 3600.0);
  set.run(
      [&](int pass) {
        int number = 2;
        for (const SensorSubModelSet& s : kSensorSubModelSets)
          set.indexSet(number++, this->*s.set, qv::IntRange(1, Selected(s.phases)), pass);
      },
      [&] {
        set(8, *TIMESCALER, GLOBALTIMESCALER.LinkedParameter().v());
        set(9, *VALIDPROPERTIES,
            EQ_StrSetValue("ASTM D1160 Temperature\"ASTM D86 Temperature\"Cetane Number\"Cumulative flows\"Low "
                           "Heating Values\"pH\"Reid Vapor Pressure\"Specific Gravity (60/60 F)\"True "
                           "Composition\"Watson UOP K-factor\""));
        set(10, *CALCPHASEPROPS, "No");
        set(11, PROPPRESSURE.SPEC(), EQ_SpecType::Fixed);
        set(12, PROPLVOLPCDIST.SPEC(), EQ_SpecType::Fixed);
        set(13, D86T.UPPER(), 1e37);
        set(14, D1160T.UPPER(), 1e37);
        const SUValue components = ComponentList().v();
        // Cumulative component flows: differential states from 0.
        auto cumulative = [&](auto& flows, int first) {
          for (EQ_StringSetIter c(components); c.More(); c.Next()) set(first, flows(*c).SPEC(), EQ_SpecType::Initial);
          for (EQ_StringSetIter c(components); c.More(); c.Next()) set(first + 1, flows(*c), 0);
          for (EQ_StringSetIter c(components); c.More(); c.Next()) set(first + 2, flows(*c).UPPER(), 1e20);
        };
        cumulative(FCCUM, 15);
        cumulative(FMCCUM, 18);
        set(21, *FCUM, 0);
        set(22, FCUM.UPPER(), 1e20);
        set(23, *FMCUM, 0);
        set(24, FMCUM.UPPER(), 1e20);
        set(25, FVCUM.SPEC(), EQ_SpecType::Initial);
        set(26, *FVCUM, 0);
        set(27, FVCUM.UPPER(), 1e20);
        int number = 28;
        for (qv::Composition* x : {&TRUE_Y, &TRUE_X, &TRUE_S, &ZPROPS, &Y, &X, &X1, &X2})
          qv::EvenStart(set, number++, *x, components);
        // The flashes solve at the stream's pressure and enthalpy.
        for (int i : qv::IntRange(1, Selected("Vapor-Liquid"))) set(36, *PFLASH2(i).FLASHBASIS, "ProcedurePH");
        for (int i : qv::IntRange(1, Selected("Vapor-Liquid-FreeWater")))
          set(37, *PFLASH2W(i).FLASHBASIS, "ProcedurePH");
        for (int i : qv::IntRange(1, Selected("Vapor-Liquid-Liquid"))) set(38, *PFLASH3(i).FLASHBASIS, "ProcedurePH");
        set(39, *POLYMER_IN_STREAM, "No");
        // A polymer stream's segments go to the sub-model that takes them;
        // the vapour block keeps its own polymer options.
        if (qv::TextIs(POLYMER_IN_STREAM.v(), "Yes") && qv::TextIs(CALCPHASEPROPS.v(), "Yes")) {
          auto polymer = [&](auto& array, int first) {
            set(first, *array(1).POLYMERPROP, "yes");
            set(first + 1, *array(1).SEGMENTS, EQ_SetValue(SEGMENTS.v()));
          };
          static const char* const kPolymerPhases[] = {"Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid",
                                                       "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"};
          switch (qv::FirstMatch(VALIDPHASES.v(), kPolymerPhases)) {
            case 0: polymer(PLIQ, 40); break;
            case 1: polymer(PLIQW, 42); break;
            case 2: polymer(PFLASH2, 44); break;
            case 3: polymer(PFLASH2W, 46); break;
            case 4: polymer(PFLASH3, 48); break;
            default: break;
          }
        }
      });
}

void EQ_STRMSENSOR::Equations(qv::EquationWalk& eq) {
  // Group 1: the property temperature, the sub-model's or the stream's.
  if (eq.is(CALCPHASEPROPS, "Yes"))
    eq.equation(1, "EQ_Eqn1", T - TFLASH);
  else
    eq.equation(1, "EQ_Eqn2", T - *TSTREAM);
  PhaseComposition(eq);
}

void EQ_STRMSENSOR::PhaseComposition(qv::EquationWalk& eq) {
  const SUValue components = eq.read(ComponentList());
  auto each = [&](const char* name, auto residual) {
    eq.forEach(components, [&](const char* c) { eq.equation(2, name, residual(c)); });
  };
  const char* const phases = eq.read(VALIDPHASES);
  const char* const phase = eq.read(PROPPHASE);
  auto twoLiquids = [&] { return qv::ElementInSet(phases, EQ_StrSetValue(kSensorTwoLiquidPhases).Set()); };
  if (eq.is(CALCPHASEPROPS, "No") || qv::TextIs(phases, "Vapor-Only") || qv::TextIs(phases, "Liquid-Only") ||
      qv::TextIs(phase, "Total"))
    each("EQ_Eqn3", [&](const char* c) { return ZPROPS(c) - (*Z)(c); });
  else if (qv::TextIs(phase, "Vapor"))
    each("EQ_Eqn4", [&](const char* c) { return ZPROPS(c) - Y(c); });
  else if (qv::TextIs(phase, "1st liquid") && twoLiquids())
    each("EQ_Eqn5", [&](const char* c) { return ZPROPS(c) - X1(c); });
  else if (qv::TextIs(phase, "2nd liquid") && twoLiquids())
    each("EQ_Eqn6", [&](const char* c) { return ZPROPS(c) - X2(c); });
  else if (qv::TextIs(phase, "Liquid") && qv::TextIs(phases, "Vapor-Liquid"))
    each("EQ_Eqn7", [&](const char* c) { return ZPROPS(c) - X(c); });
  else if (qv::TextIs(phase, "Liquid") && twoLiquids())
    // The whole liquid, the two mixed by their fractions, without division.
    each("EQ_Eqn8", [&](const char* c) { return (LF1 + LF2) * ZPROPS(c) - (LF1 * X1(c) + LF2 * X2(c)); });
  // Any other combination names a phase the phase set cannot hold: no
  // equation.
}

double EQ_STRMSENSOR::StreamMolarWeight() { return qv::CompositionSums(ComponentList().v()).Weighted(*Z, *MWC); }
double EQ_STRMSENSOR::Sigma90769304() { return StreamMolarWeight(); }
double EQ_STRMSENSOR::Sigma90772072() { return StreamMolarWeight(); }
double EQ_STRMSENSOR::Sigma90774832() { return StreamMolarWeight(); }
double EQ_STRMSENSOR::Sigma90794792() {
  return qv::SumOver(ComponentList().v(), [&](const char* c) { return FCCUM(c).v(); });
}
double EQ_STRMSENSOR::Sigma90795192() {
  return qv::SumOver(ComponentList().v(), [&](const char* c) { return FMCCUM(c).v(); });
}

QV_REFERENCE_INSTANCES(EQ_STRMSENSOR)
template class EQ_ARRAY_I<EQ_STRMSENSOR, EQ_STRMSENSOR>;
