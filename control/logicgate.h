// The logic gate: combines 0/1 inputs by the gate type chosen in LOGICGA
// (seven combinational gates, on- and off-delay timers over the first input,
// and a latch whose tracking signal follows the first input while the
// second is 1).
#pragma once

#include "frame/generated.h"
#include "frame/script_holder.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

#define QV_LOGICGATE_MEMBERS(M)                                                      \
  M(GLOBAL, EQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit") \
  M(MEMBER, EQ_LOGICGATYPE_LOGICGATE, LOGICGA, "Logic gate type")                    \
  M(MEMBER, EQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                             \
  M(MEMBER, EQ_INTEGERPARAMETER, NINPUTS, nullptr)                                   \
  M(ARRAY, EQ_ARRAY_I, EQ_CONTROL_SIGNAL, INPUT_, "Binary input", OWN(EQ_INTEGERSET)) \
  M(MEMBER, EQ_CONTROL_SIGNAL, OUTPUT_, "Binary output")                             \
  M(MEMBER, EQ_TIMEMIN, DURATION, "time interval")                                   \
  M(MEMBER, EQ_CONTROL_SIGNAL, DEFAULT, "Input tracking signal")                     \
  M(MEMBER, EQ_TIMEMIN, INPUTFILTER, "Input filter time constant")

class QV_API EQ_LOGICGATE : public qv::Generated<EQ_LOGICGATE, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_LOGICGATE, QV_LOGICGATE_MEMBERS)
  QV_SCRIPT(585)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);

  // The extremum lists of the equations, on current values: with n -1 the
  // minimum (maximum) of the inputs, otherwise whether x equals the input at
  // 0-based position n.
  double Min90293776(int n, double x);
  double Max90294424(int n, double x);
  double Min90295520(int n, double x);
  double Max90295712(int n, double x);
  double Min90297136(int n, double x);
  double Max90297848(int n, double x);
  double Max90298984(int n, double x);
  double Min90299216(int n, double x);

 private:
  double InputExtremum(int n, double x, bool minimum);
};
QV_REFERENCE_DECLARATIONS(EQ_LOGICGATE)
