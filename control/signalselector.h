// The signal selector: passes to its output the input whose index lies
// within 0.4 of the selection signal, 0 when none does.
#pragma once

#include "frame/generated.h"
#include "frame/script_holder.h"
#include "types/variable_types.h"

#define QV_SIGNALSELECTOR_MEMBERS(M)                                                \
  M(MEMBER, EQ_INTEGERPARAMETER, NSIGNAL, "Number of input signals")                \
  M(MEMBER, EQ_POSITIVE, SELSIG, "Signal selected")                                 \
  M(ARRAY, EQ_ARRAY_I, EQ_CONTROL_SIGNAL, INPUT_, "Input signals", OWN(EQ_INTEGERSET)) \
  M(MEMBER, EQ_CONTROL_SIGNAL, OUTPUT_, "Output signal")                            \
  M(ARRAY, EQ_ARRAY_I, EQ_NOTYPE, SIG, nullptr, OWN(EQ_INTEGERSET))

class QV_API EQ_SIGNALSELECTOR : public qv::Generated<EQ_SIGNALSELECTOR, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_SIGNALSELECTOR, QV_SIGNALSELECTOR_MEMBERS)
  QV_SCRIPT(321)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
  // Sum of SIG(i) over 1 .. NSIGNAL.
  double Sigma90469136();
};
QV_REFERENCE_DECLARATIONS(EQ_SIGNALSELECTOR)
