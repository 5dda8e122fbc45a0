/*
 * Defines the logic comparator model. Its assignment pass fixes both inputs and records all three
 * signals. Its equation walk reads LOGICCOMP, picks the matching comparison and emits one run-time
 * IF, whose branches pin OUTPUT_ to 1 or to 0 so the solver can switch between them as the inputs
 * move. An unrecognised comparison type emits no equation at all.
 */
#include "control/logiccompare.h"

#include <iterator>

#include "frame/shared_functions.h"

// Registers the members under the id "Model LOGICCOMPARE", with the script below as its Initialize
// handler.
QV_CONTAINER_DEFINITIONS(EQ_LOGICCOMPARE, "Model LOGICCOMPARE", QV_LOGICCOMPARE_MEMBERS)
QV_SCRIPT_DEFINITIONS(EQ_LOGICCOMPARE)

const char* EQ_LOGICCOMPARE::ScriptLines[] = {
    "Initialize",
    "' Initialize controller parameters using steady state values\n",
    "' of measured and manipulated variables\n",
    "\n",
    "On Error Resume Next\n",
    "In1 = 50  ' Default value in case not connected and next statement fails\n",
    "In1 = Input1.InputVariable.Value\n",
    "In2 = 50  ' Default value in case not connected and next statement fails\n",
    "In2 = Input2.InputVariable.Value\n",
    "Input1.Value = In1\n",
    "Input2.Value = In2\n",
    "\n",
    "If Output_.OutputVariables.Count > 0 Then  ' Only initialize if output is connected\n",
    "  Output_.value = 0\n",
    "End if\n",
    nullptr,
};

// No index sets to build, so the per-pass callable is empty; the numbers are the statements' ids.
void EQ_LOGICCOMPARE::Statements(const qv::Assignments& set) {
  set.run([](int) {},
          [&] {
            set(1, INPUT1.SPEC(), EQ_SpecType::Fixed);
            set(2, INPUT1.RECORD(), true);
            set(3, INPUT2.SPEC(), EQ_SpecType::Fixed);
            set(4, INPUT2.RECORD(), true);
            set(5, OUTPUT_.RECORD(), true);
          });
}

namespace {

// The comparison types in the order the chain tests them; the first match
// wins.
enum class Comparison { Gt, Lt, Ge, Le, Eq, Neq, None };
// The order must match the enum; the assertion ties the count of names to Comparison::None.
constexpr const char* kComparisonNames[] = {"GT", "LT", "GE", "LE", "EQ", "NEQ"};
static_assert(std::size(kComparisonNames) == static_cast<std::size_t>(Comparison::None));

// An index equal to the list's length casts to None, the only value that emits nothing.
Comparison ComparisonOf(const char* type) { return static_cast<Comparison>(qv::FirstMatch(type, kComparisonNames)); }

}  // namespace

void EQ_LOGICCOMPARE::Equations(qv::EquationWalk& eq) {
  // Each type is one run-time IF: 1 while the comparison holds, else 0.
  auto compare = [&](const char* name, const char* on, const char* off, auto condition) {
    // The true branch's residual -1 + OUTPUT_ makes OUTPUT_ 1, the false branch makes it 0; with
    // INPUT1 60, INPUT2 50 and GT, the condition holds and OUTPUT_ is 1.
    eq.runtimeIf(
        name, [&] { eq.equation(1, on, -1.0 + OUTPUT_); }, condition, [&] { eq.equation(1, off, OUTPUT_); });
  };
  switch (ComparisonOf(eq.read(LOGICCOMP))) {
    // Each case uses the IF name EQ_If2k with equations EQ_Eqn(2k-1) and EQ_Eqn(2k), so GT gets
    // If2 with Eqn1 and Eqn2.
    case Comparison::Gt: compare("EQ_If2", "EQ_Eqn1", "EQ_Eqn2", [&] { return qv::Ex(INPUT1) > INPUT2; }); break;
    case Comparison::Lt: compare("EQ_If4", "EQ_Eqn3", "EQ_Eqn4", [&] { return qv::Ex(INPUT1) < INPUT2; }); break;
    case Comparison::Ge: compare("EQ_If6", "EQ_Eqn5", "EQ_Eqn6", [&] { return qv::Ex(INPUT1) >= INPUT2; }); break;
    case Comparison::Le: compare("EQ_If8", "EQ_Eqn7", "EQ_Eqn8", [&] { return qv::Ex(INPUT1) <= INPUT2; }); break;
    case Comparison::Eq: compare("EQ_If10", "EQ_Eqn9", "EQ_Eqn10", [&] { return qv::Ex(INPUT1) == INPUT2; }); break;
    case Comparison::Neq: compare("EQ_If12", "EQ_Eqn11", "EQ_Eqn12", [&] { return qv::Ex(INPUT1) != INPUT2; }); break;
    // No equation is emitted, so this model gives OUTPUT_ none.
    case Comparison::None: break;
  }
}

QV_REFERENCE_INSTANCES(EQ_LOGICCOMPARE)
