/*
 * Builds a stream sensor model. Statements assigns its defaults and sizes six phase sub-model
 * arrays to zero or one element from the valid phase set and the CALCPHASEPROPS switch; Equations
 * then writes residual equations in numbered groups, reading the switches through the
 * EquationWalk. Selected is shared by both, so an array's size and its link equations always
 * follow the same test. The requested property list chooses which procedure calls and flow
 * equations are written, and a polymer stream's segments go to the one sub-model its phase set
 * matches. The Sigma functions sum current values for the stream's molar weight and cumulative
 * flows.
 */
#include "sensors/strmsensor.h"

#include <initializer_list>

#include "equilibrium/equilibrium_block.h"
#include "frame/evaluation.h"
#include "frame/procedure_call.h"
#include "frame/shared_functions.h"
#include "frame/table_macros.h"
#include "procedures/procedure_classes.h"

QV_CONTAINER_DEFINITIONS(EQ_STRMSENSOR, "Model STRMSENSOR", QV_STRMSENSOR_MEMBERS)

namespace {

// The sub-model index sets in statement order (2 to 7), each with the phase
// set that selects its array.
struct SensorSubModelSet {
  // A pointer to member, so one table serves every sensor object.
  EQ_INTEGERSET EQ_STRMSENSOR::*set;
  const char* phases;
};
// The order fixes statement numbers 2 to 7 and the order the index sets are sized.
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

// The phase sets whose sub-model takes a polymer stream's attributes, in the
// order they are tested; the vapour block takes none.
constexpr const char* kSensorPolymerPhases[] = {"Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid",
                                                "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"};

// Returns 1 only when the valid phase set equals phases and CALCPHASEPROPS is "Yes", and serves as
// the upper end of IntRange(1, n). For example, with "Vapor-Liquid" and "Yes" only the
// Vapor-Liquid array gets an element; with "No" every array stays empty.
int SensorSelection(const char* validPhases, const char* phaseProperties, const char* phases) {
  return qv::TextIs(validPhases, phases) && qv::TextIs(phaseProperties, "Yes") ? 1 : 0;
}

}  // namespace

// Reads the switches' current values, for statements.
int EQ_STRMSENSOR::Selected(const char* phases) const {
  return SensorSelection(VALIDPHASES.v(), CALCPHASEPROPS.v(), phases);
}

// Reads the switches through eq, for use while equations are written.
int EQ_STRMSENSOR::Selected(const char* phases, const qv::EquationWalk& eq) const {
  return SensorSelection(eq.read(VALIDPHASES), eq.read(CALCPHASEPROPS), phases);
}

void EQ_STRMSENSOR::Statements(const qv::Assignments& set) {
  set(1, GLOBALTIMESCALER.LinkedParameter(), 3600.0);
  // The first callback sizes the six sub-model index sets, taking its pass number from set.run;
  // the second assigns the remaining defaults.
  set.run(
      [&](int pass) {
        // Numbers follow kSensorSubModelSets: the Vapor-Only set is 2, the Vapor-Liquid-Liquid set
        // 7.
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
        // Read once, since the cumulative flows and the eight compositions all iterate it.
        const SUValue components = ComponentList().v();
        // Cumulative component flows: differential states from 0.
        auto cumulative = [&](auto& flows, int first) {
          // Three passes keep each statement number on one kind of assignment: every component's
          // spec first, then every initial value, then every upper bound.
          for (EQ_StringSetIter c(components); c.More(); c.Next()) set(first, flows(*c).SPEC(), EQ_SpecType::Initial);
          for (EQ_StringSetIter c(components); c.More(); c.Next()) set(first + 1, flows(*c), 0);
          for (EQ_StringSetIter c(components); c.More(); c.Next()) set(first + 2, flows(*c).UPPER(), 1e20);
        };
        // FCCUM takes statements 15 to 17 and FMCCUM 18 to 20.
        cumulative(FCCUM, 15);
        cumulative(FMCCUM, 18);
        set(21, *FCUM, 0);
        set(22, FCUM.UPPER(), 1e20);
        set(23, *FMCUM, 0);
        set(24, FMCUM.UPPER(), 1e20);
        set(25, FVCUM.SPEC(), EQ_SpecType::Initial);
        set(26, *FVCUM, 0);
        set(27, FVCUM.UPPER(), 1e20);
        // The eight compositions take statements 28 to 35 in list order.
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
          // Only element 1 exists when the array is selected.
          auto polymer = [&](auto& array, int first) {
            set(first, *array(1).POLYMERPROP, "yes");
            set(first + 1, *array(1).SEGMENTS, EQ_SetValue(SEGMENTS.v()));
          };
          // The index into kSensorPolymerPhases picks the array and its statement pair, e.g. 0
          // (Liquid-Only) gives PLIQ statements 40 and 41, 4 gives PFLASH3 statements 48 and 49;
          // any other result, as for Vapor-Only, assigns nothing.
          switch (qv::FirstMatch(VALIDPHASES.v(), kSensorPolymerPhases)) {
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

// MixtureProperties, TrueComposition, CumulativeFlows and PolymerLinks each return at once when
// their switch or requested property is off.
void EQ_STRMSENSOR::Equations(qv::EquationWalk& eq) {
  // Group 1: the property temperature, the sub-model's or the stream's.
  if (eq.is(CALCPHASEPROPS, "Yes"))
    eq.equation(1, "EQ_Eqn1", T - TFLASH);
  else
    eq.equation(1, "EQ_Eqn2", T - *TSTREAM);
  PhaseComposition(eq);
  Connections(eq);
  MixtureProperties(eq);
  TrueComposition(eq);
  PropertyProcedures(eq);
  CumulativeFlows(eq);
  PolymerLinks(eq);
}

// Writes one group 2 equation per component, setting ZPROPS to the composition of the phase the
// properties are for.
void EQ_STRMSENSOR::PhaseComposition(qv::EquationWalk& eq) {
  const SUValue components = eq.read(ComponentList());
  auto each = [&](const char* name, auto residual) {
    eq.forEach(components, [&](const char* c) { eq.equation(2, name, residual(c)); });
  };
  const char* const phases = eq.read(VALIDPHASES);
  const char* const phase = eq.read(PROPPHASE);
  // A lambda, so the set is built only when a liquid test is reached.
  auto twoLiquids = [&] { return qv::ElementInSet(phases, EQ_StrSetValue(kSensorTwoLiquidPhases).Set()); };
  // The first test that holds wins. With CALCPHASEPROPS "No" the total composition Z is used
  // whatever the phase. With VALIDPHASES "Vapor-Liquid-Liquid" and PROPPHASE "Liquid" the earlier
  // tests fail and the mixed liquid applies: LF1 0.3, LF2 0.1, X1 0.5 and X2 0.9 give ZPROPS =
  // (0.15 + 0.09) / 0.4 = 0.6.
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

// Selected gives at most one element, so this writes one equation for a scalar link or one per
// shared component.
template <class Array, class SubModelMember, class SensorMember>
void EQ_STRMSENSOR::Link(qv::EquationWalk& eq, int group, const char* name, Array& array, const char* phases,
                         bool components, SubModelMember subModel, SensorMember sensor) {
  for (int i : qv::IntRange(1, Selected(phases, eq))) {
    auto& element = array(i);
    if (!components) {
      // Scalar accessors ignore the component, so null is passed.
      eq.equation(group, name, subModel(element, nullptr) - sensor(nullptr));
      continue;
    }
    // The sub-model's components that the sensor also has, in the
    // sub-model's order.
    SUValue common = eq.read(element.ComponentList());
    common *= eq.read(ComponentList());
    // If the sub-model has A, B, C and the sensor B, C, D, equations are written for B and C only.
    eq.forEach(common, [&](const char* c) { eq.equation(group, name, subModel(element, c) - sensor(c)); });
  }
}

// Pasted by QV_SENSOR_LINK: OWN uses the sensor member as it stands, REF dereferences it.
#define QV_SENSOR_SIDE_OWN(member) member
#define QV_SENSOR_SIDE_REF(member) (*member)
// SCALAR uses the variable itself, COMPONENTS indexes it by the component c.
#define QV_SENSOR_AT_SCALAR(x) x
#define QV_SENSOR_AT_COMPONENTS(x) x(c)
// The shape also sets Link's components flag, which decides whether it loops over shared
// components.
#define QV_SENSOR_IS_SCALAR false
#define QV_SENSOR_IS_COMPONENTS true

void EQ_STRMSENSOR::Connections(qv::EquationWalk& eq) {
// Each entry of strmsensor_links.def expands to one Link call; an entry with REF and COMPONENTS
// yields a sensor side of (*MEMBER)(c). c is marked maybe-unused because scalar shapes never read
// it.
#define QV_SENSOR_LINK(G, NAME, ARRAY, PHASES, SUB, SIDE, MEMBER, SHAPE)                                   \
  Link(                                                                                                   \
      eq, G, NAME, ARRAY, PHASES, QV_SENSOR_IS_##SHAPE,                                                   \
      [&](auto& sub, [[maybe_unused]] const char* c) -> EQ_VarParam& { return QV_SENSOR_AT_##SHAPE(sub.SUB); }, \
      [&]([[maybe_unused]] const char* c) -> EQ_VarParam& {                                               \
        return QV_SENSOR_AT_##SHAPE(QV_SENSOR_SIDE_##SIDE(MEMBER));                                       \
      });
#include "sensors/strmsensor_links.def"
#undef QV_SENSOR_LINK
}

// Vapor-Only and Liquid-Only reach only the final RHOM equation.
void EQ_STRMSENSOR::MixtureProperties(qv::EquationWalk& eq) {
  if (!eq.is(CALCPHASEPROPS, "Yes")) return;
  const SUValue components = eq.read(ComponentList());
  auto molarWeight = [&](const char* name) {
    eq.equation(81, name, MW - SIGMA(components, [&](const char* c) -> qv::Ex { return (*MWC)(c) * (*Z)(c); }));
  };
  auto liquidDensities = [&](const char* first, const char* second) {
    eq.equation(81, first, RHOML1 - RHOL1 * MWL1);
    eq.equation(81, second, RHOML2 - RHOL2 * MWL2);
  };
  const char* const phases = eq.read(VALIDPHASES);
  if (qv::TextIs(phases, "Liquid-FreeWater")) {
    molarWeight("EQ_Eqn87");
    // The mixture's specific volume is the fraction-weighted sum of the liquids', multiplied
    // through by RHO: LF1 0.5, RHOL1 2 and RHOL2 1 give 1/RHO = 0.25 + 0.5 = 0.75, so RHO is about
    // 1.333.
    eq.equation(81, "EQ_Eqn88", 1 - RHO * (LF1 / RHOL1 + (1 - LF1) / RHOL2));
    liquidDensities("EQ_Eqn89", "EQ_Eqn90");
  } else if (qv::TextIs(phases, "Vapor-Liquid")) {
    molarWeight("EQ_Eqn91");
    eq.equation(81, "EQ_Eqn92", 1 - RHO * (VF / RHOV + (1 - VF) / RHOL));
    eq.equation(81, "EQ_Eqn93", RHOML - RHOL * MWL);
    eq.equation(81, "EQ_Eqn94", RHOMV - RHOV * MWV);
  } else if (qv::TextIs(phases, "Vapor-Liquid-Liquid") || qv::TextIs(phases, "Vapor-Liquid-FreeWater")) {
    molarWeight("EQ_Eqn95");
    // The second liquid's fraction is what remains after vapour and first liquid, 1 - VF - LF1.
    eq.equation(81, "EQ_Eqn96", 1 - RHO * (VF / RHOV + LF1 / RHOL1 + (1 - VF - LF1) / RHOL2));
    liquidDensities("EQ_Eqn97", "EQ_Eqn98");
    eq.equation(81, "EQ_Eqn99", RHOMV - RHOV * MWV);
  }
  // Written for every phase set once CALCPHASEPROPS is "Yes".
  eq.equation(81, "EQ_Eqn100", RHOM - RHO * MW);
}

// Reads PROPERTYLIST through the walk, so the choice follows the list as the walk sees it.
bool EQ_STRMSENSOR::Requested(const char* property, const qv::EquationWalk& eq) const {
  return qv::ElementInSet(property, eq.read(PROPERTYLIST));
}

void EQ_STRMSENSOR::TrueComposition(qv::EquationWalk& eq) {
  if (!Requested("True Composition", eq)) return;
  const SUValue components = eq.read(ComponentList());
  auto over = [&](qv::Composition& x) {
    return [&x](qv::SetIndex c) -> EQ_VarParam& { return x(c); };
  };
  // Arguments are passed in the order written below; moving one changes which value the procedure
  // gets at that position.
  qv::ProcedureCall<EQProc_PTRUECMPVLS>(
      eq, 82, "EQ_Eqn101", 90779456, 0,
      [&](EQProc_PTRUECMPVLS& p) {
        p.Argument(T);
        p.Argument(*P);
        qv::ArrayArgument(p, over(*Z), components);
        qv::ArrayArgument(p, over(TRUE_Y), components);
        qv::ArrayArgument(p, over(TRUE_X), components);
        qv::ArrayArgument(p, over(TRUE_S), components);
        p.Argument(TRUE_VF);
        p.Argument(TRUE_SF);
        p.Argument(TRUEAPPRATIO);
      },
      &ComponentList());
  // With TRUETOTALFLOW 10, TRUE_SF 0.1 and TRUE_VF 0.3 the liquid, solid and vapour totals are 6,
  // 1 and 3.
  eq.equation(82, "EQ_Eqn102", TRUETOTALFLOW - *F * TRUEAPPRATIO);
  eq.equation(82, "EQ_Eqn103", TRUETOTALLIQUIDFLOW - TRUETOTALFLOW * (1 - TRUE_SF - TRUE_VF));
  eq.equation(82, "EQ_Eqn104", TRUETOTALSOLIDFLOW - TRUETOTALFLOW * TRUE_SF);
  eq.equation(82, "EQ_Eqn105", TRUETOTALVAPORFLOW - TRUETOTALFLOW * TRUE_VF);
  eq.forEach(components, [&](const char* c) {
    // Solid and vapour flows scale the total by their fraction directly, while the liquid flow
    // uses the liquid total.
    eq.equation(82, "EQ_Eqn106", TRUESOLIDFLOW(c) - TRUE_S(c) * TRUETOTALFLOW * TRUE_SF);
    eq.equation(82, "EQ_Eqn107", TRUELIQUIDFLOW(c) - TRUE_X(c) * TRUETOTALLIQUIDFLOW);
    eq.equation(82, "EQ_Eqn108", TRUEVAPORFLOW(c) - TRUE_Y(c) * TRUETOTALFLOW * TRUE_VF);
  });
  eq.forEach(components, [&](const char* c) {
    // Each component's true flow is the sum of its three phase flows.
    eq.equation(82, "EQ_Eqn109", TRUEFLOW(c) - (TRUESOLIDFLOW(c) + TRUELIQUIDFLOW(c) + TRUEVAPORFLOW(c)));
  });
}

void EQ_STRMSENSOR::PropertyProcedures(qv::EquationWalk& eq) {
  const SUValue components = eq.read(ComponentList());
  // The procedures see ZPROPS, the phase composition chosen in PhaseComposition.
  auto composition = [&](qv::SetIndex c) -> EQ_VarParam& { return ZPROPS(c); };
// Each entry of strmsensor_properties.def expands to one call guarded by its requested property. A
// null TEXT passes no text; BEFORE and AFTER are parenthesised lists unwrapped by QV_EXPAND,
// placed around the per-component composition, and OUTPUT is always last.
#define QV_SENSOR_PROPERTY(G, REQUESTED, CLASS, ID, TEXT, BEFORE, AFTER, OUTPUT, NAME)            \
  if (Requested(REQUESTED, eq))                                                                    \
    qv::ProcedureCall<EQProc_##CLASS>(                                                             \
        eq, G, NAME, ID, 0,                                                                        \
        [&](EQProc_##CLASS& p) {                                                                   \
          if (const char* text = TEXT) p.Argument(text);                                           \
          for (EQ_VarParam* x : std::initializer_list<EQ_VarParam*>{QV_EXPAND BEFORE}) p.Argument(*x); \
          qv::ArrayArgument(p, composition, components);                                           \
          for (EQ_VarParam* x : std::initializer_list<EQ_VarParam*>{QV_EXPAND AFTER}) p.Argument(*x);  \
          p.Argument(OUTPUT);                                                                      \
        },                                                                                         \
        &ComponentList());
#include "sensors/strmsensor_properties.def"
#undef QV_SENSOR_PROPERTY
}

void EQ_STRMSENSOR::CumulativeFlows(qv::EquationWalk& eq) {
  if (!Requested("Cumulative flows", eq)) return;
  const SUValue components = eq.read(ComponentList());
  // Fills SOLMODE, which the test below compares with 1 within 1e-05.
  qv::ProcedureCall<EQProc_PSOLMODE>(eq, 91, "EQ_Eqn119", 90791376, 0,
                                     [&](EQProc_PSOLMODE& p) { p.Argument(SOLMODE); });
  // At rest the cumulative flows decay to zero; while the model runs in
  // time they integrate the stream's flows, TIMESCALER seconds per time
  // unit.
  eq.runtimeIf(
      "EQ_If22",
      [&] {
        eq.forEach(components, [&](const char* c) { eq.equation(91, "EQ_Eqn120", DER(FCCUM(c)) + FCCUM(c)); });
        eq.forEach(components, [&](const char* c) { eq.equation(91, "EQ_Eqn121", DER(FMCCUM(c)) + FMCCUM(c)); });
        eq.equation(91, "EQ_Eqn122", DER(FVCUM) + FVCUM);
      },
      [&] { return ABS(-1.0 + SOLMODE) < 1e-05; },
      [&] {
        eq.forEach(components, [&](const char* c) {
          // The factor 3600 / TIMESCALER converts time units: TIMESCALER 3600 gives a factor of 1,
          // so DER(FCCUM(c)) = F * Z(c); TIMESCALER 60 gives 60, so the derivative is a sixtieth
          // of that flow.
          eq.equation(91, "EQ_Eqn123", DER(FCCUM(c)) * (3600 / TIMESCALER) - *F * (*Z)(c));
        });
        eq.forEach(components, [&](const char* c) {
          eq.equation(91, "EQ_Eqn124", DER(FMCCUM(c)) * (3600 / TIMESCALER) - *F * (*Z)(c) * (*MWC)(c));
        });
        eq.equation(91, "EQ_Eqn125", DER(FVCUM) * (3600 / TIMESCALER) - *FV);
      });
  // The totals are the component sums of the cumulative flows; FVCUM has its own state instead.
  eq.equation(91, "EQ_Eqn126", FCUM - SIGMA(components, [&](const char* c) -> qv::Ex { return FCCUM(c); }));
  eq.equation(91, "EQ_Eqn127", FMCUM - SIGMA(components, [&](const char* c) -> qv::Ex { return FMCCUM(c); }));
}

void EQ_STRMSENSOR::PolymerLinks(qv::EquationWalk& eq) {
  // Needs both a polymer stream and phase properties, matching the condition for the polymer
  // statements.
  if (!eq.is(POLYMER_IN_STREAM, "Yes") || !eq.is(CALCPHASEPROPS, "Yes")) return;
  // Links element 1 of the array picked by the same kSensorPolymerPhases index that Statements
  // uses.
  auto link = [&](auto& sub, const char* moment0, const char* flows, const char* moment2) {
    eq.equation(92, moment0, sub.ZMOMC - ZMOMC);
    // The sub-model's segments that the sensor also has, in its order.
    SUValue segments = eq.read(sub.SEGMENTS);
    // Only segments both sides have are linked, in the sub-model's order.
    segments *= eq.read(SEGMENTS);
    eq.forEach(segments, [&](const char* s) { eq.equation(92, flows, sub.SFLOWC(s) - SFLOWC(s)); });
    eq.equation(92, moment2, sub.SMOMC - SMOMC);
  };
  switch (qv::FirstMatch(eq.read(VALIDPHASES), kSensorPolymerPhases)) {
    case 0: link(PLIQ(1), "EQ_Eqn128", "EQ_Eqn129", "EQ_Eqn130"); break;
    case 1: link(PLIQW(1), "EQ_Eqn131", "EQ_Eqn132", "EQ_Eqn133"); break;
    case 2: link(PFLASH2(1), "EQ_Eqn134", "EQ_Eqn135", "EQ_Eqn136"); break;
    case 3: link(PFLASH2W(1), "EQ_Eqn137", "EQ_Eqn138", "EQ_Eqn139"); break;
    case 4: link(PFLASH3(1), "EQ_Eqn140", "EQ_Eqn141", "EQ_Eqn142"); break;
    default: break;
  }
}

// One sum serves the three Sigma functions that follow.
double EQ_STRMSENSOR::StreamMolarWeight() { return qv::CompositionSums(ComponentList().v()).Weighted(*Z, *MWC); }
double EQ_STRMSENSOR::Sigma90769304() { return StreamMolarWeight(); }
double EQ_STRMSENSOR::Sigma90772072() { return StreamMolarWeight(); }
double EQ_STRMSENSOR::Sigma90774832() { return StreamMolarWeight(); }
double EQ_STRMSENSOR::Sigma90794792() {
  // The current value of FCUM's sum in group 91.
  return qv::SumOver(ComponentList().v(), [&](const char* c) { return FCCUM(c).v(); });
}
double EQ_STRMSENSOR::Sigma90795192() {
  // The current value of FMCUM's sum in group 91.
  return qv::SumOver(ComponentList().v(), [&](const char* c) { return FMCCUM(c).v(); });
}

QV_REFERENCE_INSTANCES(EQ_STRMSENSOR)
template class EQ_ARRAY_I<EQ_STRMSENSOR, EQ_STRMSENSOR>;
