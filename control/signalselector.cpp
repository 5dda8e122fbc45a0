/*
 * Each SIG(i) equals INPUT_(i) when i is within 0.4 of SELSIG and is 0 otherwise. OUTPUT_ is the
 * sum of all SIG(i), and the windows around neighbouring indices do not overlap, so at most one
 * input passes. SELSIG 2.3 passes input 2; SELSIG 1.5 passes none and gives 0.
 */
#include "control/signalselector.h"

#include "frame/evaluation.h"

QV_CONTAINER_DEFINITIONS(EQ_SIGNALSELECTOR, "Model SIGNALSELECTOR", QV_SIGNALSELECTOR_MEMBERS)
QV_SCRIPT_DEFINITIONS(EQ_SIGNALSELECTOR)

const char* EQ_SIGNALSELECTOR::ScriptLines[] = {
    "Initialize",
    "' Initialize controller parameters using steady state values\n",
    "' of measured and manipulated variables\n",
    "\n",
    "On Error Resume Next\n",
    "for i = 1 to NSignal.value\n",
    "  In_ = 50\n",
    "  In_ = Input_(i).InputVariable.Value\n",
    "  Input_(i).value = In_\n",
    "  If (i-Selsig.value<0.4) Then\n",
    "    Out = In_\n",
    "  else\n",
    "    Out = 0\n",
    "  end if\n",
    "next\n",
    "Output_.value = Out\n",
    nullptr,
};

void EQ_SIGNALSELECTOR::Statements(const qv::Assignments& set) {
  set.run(
      [&](int pass) {
        // Both index sets follow NSIGNAL, so INPUT_ and SIG share the indices 1 to NSIGNAL.
        set.indexSet(1, EQ_INPUT__SET1, qv::IntRange(1, NSIGNAL.v()), pass);
        set.indexSet(2, EQ_SIG_SET1, qv::IntRange(1, NSIGNAL.v()), pass);
      },
      [&] {
        set(3, NSIGNAL, 2);
        set(4, SELSIG.SPEC(), EQ_SpecType::Fixed);
        set(5, SELSIG, 1.0);
        set(6, SELSIG.LOWER(), 1);
        set(7, SELSIG.UPPER(), NSIGNAL.v());
        // SELSIG is bounded to 1..NSIGNAL.
        for (int i : qv::IntRange(1, NSIGNAL.v())) {
          set(8, INPUT_(i).SPEC(), EQ_SpecType::Fixed);
          set(9, INPUT_(i), 0);
        }
      });
}

void EQ_SIGNALSELECTOR::Equations(qv::EquationWalk& eq) {
  // NSIGNAL is read once while building, so the number of SIG equations is fixed for the run.
  const EQ_IntSetValue signals = qv::IntRange(1, eq.read(NSIGNAL)).Value();
  eq.forEach(signals.Set(), [&](EQ_IntegerSetIter& i) {
    eq.runtimeIf(
        "EQ_If1", [&] { eq.equation(1, "EQ_Eqn1", SIG(*i) - INPUT_(*i)); },
        [&] { return ABS(i - SELSIG) < 0.4; }, [&] { eq.equation(1, "EQ_Eqn2", SIG(*i)); });
  });
  eq.equation(2, "EQ_Eqn3", OUTPUT_ - SIGMA(signals.Set(), [&](EQ_IntegerSetIter& i) -> qv::Ex { return SIG(*i); }));
}

// Evaluates the same sum as equation 2's SIGMA, on current values.
double EQ_SIGNALSELECTOR::Sigma90469136() {
  return qv::SumOver(qv::IntRange(1, NSIGNAL.v()).Value().Set(), [&](int i) { return SIG(i).v(); });
}

QV_REFERENCE_INSTANCES(EQ_SIGNALSELECTOR)
