/*
 * Defines the logic gate model. Its assignment pass sizes the INPUT_ set from NINPUTS, fixes and
 * records the signals, sets timing defaults and pins or caps NINPUTS according to the gate type.
 * Its equation walk reads LOGICGA and emits one relation for OUTPUT_. The combinational gates are
 * written as minima and maxima over the inputs; the delay gates and the latch use run-time IFs
 * that the solver switches while it runs. The numbered Min and Max members all evaluate those
 * extrema directly over the current input values.
 */
#include "control/logicgate.h"

#include <cfloat>
#include <iterator>

#include "frame/evaluation.h"
#include "frame/shared_functions.h"

QV_CONTAINER_DEFINITIONS(EQ_LOGICGATE, "Model LOGICGATE", QV_LOGICGATE_MEMBERS)
QV_SCRIPT_DEFINITIONS(EQ_LOGICGATE)

const char* EQ_LOGICGATE::ScriptLines[] = {
    "Initialize",
    "' Initialize controller parameters using steady state values\n",
    "' of measured and manipulated variables\n",
    "\n",
    "On Error Resume Next\n",
    "for i = 1 to NInputs.value\n",
    "  In_ = 0 ' Default value in case not connected and next statement fails\n",
    "  In_ = Input_(i).InputVariable.Value\n",
    "  Input_(i).value = In_\n",
    "next\n",
    "If LogicGa.value=\"Latch\" Then\n",
    "Default.Value = In_\n",
    "End if\n",
    "If Output_.OutputVariables.Count > 0 Then  ' Only initialize if output is connected\n",
    "Output_.value = Input_(1).Value\n",
    "If LogicGa.value=\"OnDelay\" Then\n",
    "Output_.Value = 0\n",
    "End if\n",
    "If LogicGa.value=\"OffDelay\" Then\n",
    "Output_.Value = 1\n",
    "End if\n",
    "End if\n",
    nullptr,
};

namespace {

// The gate types in the order the chains test them; the first match wins.
enum class Gate { And, Or, Xor, Not, Nand, Nor, Xnor, OnDelay, OffDelay, Latch, None };
constexpr const char* kGateNames[] = {"AND", "OR", "XOR", "NOT", "NAND", "NOR", "XNOR", "OnDelay", "OffDelay", "Latch"};
static_assert(std::size(kGateNames) == static_cast<std::size_t>(Gate::None));

Gate GateOf(const char* type) { return static_cast<Gate>(qv::FirstMatch(type, kGateNames)); }

}  // namespace

// Statement 1 runs outside the passes, so the linked time scaler has its 3600 before statement 3
// copies it into TIMESCALER.
void EQ_LOGICGATE::Statements(const qv::Assignments& set) {
  set(1, GLOBALTIMESCALER.LinkedParameter(), 3600.0);
  // Each pass rebuilds index set 2 over 1..NINPUTS, so INPUT_(i) exists for every i the loop below
  // visits.
  set.run([&](int pass) { set.indexSet(2, EQ_INPUT__SET1, qv::IntRange(1, NINPUTS.v()), pass); },
          [&] {
            set(3, TIMESCALER, GLOBALTIMESCALER.LinkedParameter().v());
            set(4, NINPUTS.LOWER(), 1);
            // Every input is fixed and recorded, one pair of statements per index.
            for (int i : qv::IntRange(1, NINPUTS.v())) {
              set(5, INPUT_(i).SPEC(), EQ_SpecType::Fixed);
              set(6, INPUT_(i).RECORD(), true);
            }
            set(7, OUTPUT_.RECORD(), true);
            set(8, DURATION.SPEC(), EQ_SpecType::Fixed);
            set(9, DURATION, 10);
            set(10, DEFAULT.SPEC(), EQ_SpecType::Initial);
            set(11, INPUTFILTER.SPEC(), EQ_SpecType::Fixed);
            set(12, INPUTFILTER, 0.03333333333333333);
            set(13, INPUTFILTER.LOWER(), 0.001);
            // Two-input gates fix their inputs; single-input ones bound them.
            switch (GateOf(LOGICGA.v())) {
              // Statement 4's lower bound of 1 comes first and is overridden here by 15, 19 or 24
              // for the two-input types; AND, OR, NAND and NOR keep it with no upper bound.
              case Gate::Xor:
                set(14, NINPUTS, 2);
                set(15, NINPUTS.LOWER(), 2);
                set(16, NINPUTS.UPPER(), 2);
                break;
              case Gate::Not: set(17, NINPUTS.UPPER(), 1); break;
              case Gate::Xnor:
                set(18, NINPUTS, 2);
                set(19, NINPUTS.LOWER(), 2);
                set(20, NINPUTS.UPPER(), 2);
                break;
              case Gate::OnDelay: set(21, NINPUTS.UPPER(), 1); break;
              case Gate::OffDelay: set(22, NINPUTS.UPPER(), 1); break;
              case Gate::Latch:
                set(23, NINPUTS, 2);
                set(24, NINPUTS.LOWER(), 2);
                set(25, NINPUTS.UPPER(), 2);
                break;
              case Gate::And:
              case Gate::Or:
              case Gate::Nand:
              case Gate::Nor:
              case Gate::None: break;
            }
          });
}

void EQ_LOGICGATE::Equations(qv::EquationWalk& eq) {
  // The input set is 1..NINPUTS as read during the walk; the minimum and maximum below range over
  // it.
  const EQ_IntSetValue inputs = qv::IntRange(1, eq.read(NINPUTS)).Value();
  auto input = [&](EQ_IntegerSetIter& i) -> qv::Ex { return INPUT_(*i); };
  auto minimum = [&] { return MIN_OVER(inputs.Set(), input); };
  auto maximum = [&] { return MAX_OVER(inputs.Set(), input); };
  // The first input delayed by DURATION minutes in model time units.
  auto delayed = [&] { return OUTPUT_ - DELAY(INPUT_(1), DURATION / (0.016666666666666666 * TIMESCALER)); };
  switch (GateOf(eq.read(LOGICGA))) {
    // With 0/1 inputs, AND is the least input and OR the greatest.
    case Gate::And: eq.equation(1, "EQ_Eqn1", OUTPUT_ - minimum()); break;
    case Gate::Or: eq.equation(1, "EQ_Eqn2", OUTPUT_ - maximum()); break;
    // OUTPUT_ = max - min: inputs 1 and 0 give 1, equal inputs give 0.
    case Gate::Xor: eq.equation(1, "EQ_Eqn3", OUTPUT_ + (minimum() - maximum())); break;
    case Gate::Not:
      // One equation per input, OUTPUT_ = 1 - INPUT_(i); with NINPUTS capped at 1 that is a single
      // equation.
      eq.forEach(inputs.Set(), [&](EQ_IntegerSetIter& i) { eq.equation(1, "EQ_Eqn4", OUTPUT_ + (-1.0 + INPUT_(*i))); });
      break;
    // NAND is 1 - min and NOR is 1 - max.
    case Gate::Nand: eq.equation(1, "EQ_Eqn5", OUTPUT_ + (-1.0 + minimum())); break;
    case Gate::Nor: eq.equation(1, "EQ_Eqn6", OUTPUT_ + (-1.0 + maximum())); break;
    // OUTPUT_ = 1 - max + min: inputs 1 and 0 give 0, 0 and 0 give 1.
    case Gate::Xnor: eq.equation(1, "EQ_Eqn7", OUTPUT_ - ((1 - maximum()) + minimum())); break;
    // While INPUT_(1) is 1, OUTPUT_ follows the delayed input, so a rise appears only after
    // DURATION; any other input passes straight through. With TIMESCALER 3600, DURATION 10 becomes
    // a delay of 10 / (0.01667 × 3600) ≈ 0.167 time units.
    case Gate::OnDelay:
      eq.runtimeIf(
          "EQ_If9", [&] { eq.equation(1, "EQ_Eqn8", delayed()); }, [&] { return qv::Ex(1) == INPUT_(1); },
          [&] { eq.equation(1, "EQ_Eqn9", OUTPUT_ - INPUT_(1)); });
      break;
    // The mirror of the on-delay: a fall to 0 is delayed, any other input passes straight through.
    case Gate::OffDelay:
      eq.runtimeIf(
          "EQ_If11", [&] { eq.equation(1, "EQ_Eqn10", delayed()); }, [&] { return qv::Ex(0) == INPUT_(1); },
          [&] { eq.equation(1, "EQ_Eqn11", OUTPUT_ - INPUT_(1)); });
      break;
    // While INPUT_(2) is 1, DEFAULT relaxes towards INPUT_(1). With TIMESCALER 3600 and
    // INPUTFILTER 1/30, the rate is DER(DEFAULT) = 1800 × (INPUT_(1) - DEFAULT); otherwise
    // DER(DEFAULT) is 0, so DEFAULT holds its value.
    case Gate::Latch:
      eq.runtimeIf(
          "EQ_If13",
          [&] {
            eq.equation(1, "EQ_Eqn12",
                        qv::Ex(3600) * DER(DEFAULT) / TIMESCALER - qv::Ex(60) / INPUTFILTER * (INPUT_(1) - DEFAULT));
          },
          [&] { return qv::Ex(1) == INPUT_(2); }, [&] { eq.equation(1, "EQ_Eqn13", DER(DEFAULT)); });
      // Outside the IF, so OUTPUT_ is tied to DEFAULT in both branches.
      eq.equation(1, "EQ_Eqn14", OUTPUT_ - F17(DEFAULT));
      break;
    case Gate::None: break;
  }
}

// Ranges over 1..NINPUTS read from the member itself, not from a walk. The seed is DBL_MAX for a
// minimum and -DBL_MAX for a maximum, so any finite input replaces it.
double EQ_LOGICGATE::InputExtremum(int n, double x, bool minimum) {
  return qv::ExtremumOver(
      qv::IntRange(1, NINPUTS.v()).Value().Set(), n, x, minimum ? DBL_MAX : -DBL_MAX,
      [&](int i) { return INPUT_(i).v(); }, minimum ? qv::MinOfTwo : qv::MaxOfTwo);
}

// These eight differ only in their names: four forward to the minimum and four to the maximum.
double EQ_LOGICGATE::Min90293776(int n, double x) { return InputExtremum(n, x, true); }
double EQ_LOGICGATE::Max90294424(int n, double x) { return InputExtremum(n, x, false); }
double EQ_LOGICGATE::Min90295520(int n, double x) { return InputExtremum(n, x, true); }
double EQ_LOGICGATE::Max90295712(int n, double x) { return InputExtremum(n, x, false); }
double EQ_LOGICGATE::Min90297136(int n, double x) { return InputExtremum(n, x, true); }
double EQ_LOGICGATE::Max90297848(int n, double x) { return InputExtremum(n, x, false); }
double EQ_LOGICGATE::Max90298984(int n, double x) { return InputExtremum(n, x, false); }
double EQ_LOGICGATE::Min90299216(int n, double x) { return InputExtremum(n, x, true); }

QV_REFERENCE_INSTANCES(EQ_LOGICGATE)
