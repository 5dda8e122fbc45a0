// The measurement sensor: turns its input into what an instrument reports
// through noise, gain and offset, a first-order lag, sampling with hold and
// dead time, and optional clipping; a failed sensor reports a fixed value.
#pragma once

#include "frame/generated.h"
#include "frame/script_holder.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

// TAU, INTERVAL and DEADTIME are in minutes; the equations divide them by c × TIMESCALER to get
// model time units. The members without a description are the intermediate values of the chain:
// SIG1 after noise, SIG2 after gain and offset, SIG3 after the lag, SIG4 after delay and sampling,
// and SIG5 after clipping.
#define QV_SENSOR_MEMBERS(M)                                                                  \
  M(GLOBAL, EQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")          \
  M(MEMBER, EQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                      \
  M(MEMBER, EQ_CONTROL_SIGNAL, INPUT_, "Input signal")                                        \
  M(MEMBER, EQ_CONTROL_SIGNAL, OUTPUT_, "Output signal")                                      \
  M(MEMBER, EQ_YESNO, CLIPPING, "Clip output between Min and Max")                            \
  M(MEMBER, EQ_FRACTION, FAILED, "0=Operational, 1=Failed")                                   \
  M(MEMBER, EQ_CONTROL_SIGNAL, NOISESTDDEV, "Standard deviation of input noise")              \
  M(MEMBER, EQ_CONTROL_SIGNAL, GAIN, "Sensor gain")                                           \
  M(MEMBER, EQ_CONTROL_SIGNAL, OFFSET, "Sensor offset")                                       \
  M(MEMBER, EQ_TIMEMIN, TAU, "Sensor lag time constant")                                      \
  M(MEMBER, EQ_TIMEMIN, INTERVAL, "Sample interval")                                          \
  M(MEMBER, EQ_TIMEMIN, DEADTIME, "Dead time")                                                \
  M(MEMBER, EQ_CONTROL_SIGNAL, OPMIN, "Minimum output")                                       \
  M(MEMBER, EQ_CONTROL_SIGNAL, OPMAX, "Maximum output")                                       \
  M(MEMBER, EQ_CONTROL_SIGNAL, OPFAILED, "Output when sensor fails")                          \
  M(MEMBER, EQ_NOTYPE, NOISE, nullptr)                                                        \
  M(MEMBER, EQ_POS_LARGE, INTERVALS, nullptr)                                                 \
  M(MEMBER, EQ_POS_LARGE, INTERVALSINT, nullptr)                                              \
  M(MEMBER, EQ_CONTROL_SIGNAL, SIG1, nullptr)                                                 \
  M(MEMBER, EQ_CONTROL_SIGNAL, SIG2, nullptr)                                                 \
  M(MEMBER, EQ_CONTROL_SIGNAL, SIG3, nullptr)                                                 \
  M(MEMBER, EQ_CONTROL_SIGNAL, SIG4, nullptr)                                                 \
  M(MEMBER, EQ_CONTROL_SIGNAL, SIG5, nullptr)

// Statements sets each input parameter's spec and value. Equations emits eight numbered equations,
// two of them procedure calls.
class QV_API EQ_SENSOR : public qv::Generated<EQ_SENSOR, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_SENSOR, QV_SENSOR_MEMBERS)
  QV_SCRIPT(471)
  void Statements(const qv::Assignments& set);
  // CLIPPING is read while building, so changing it changes which equation exists. FAILED and
  // INTERVAL are tested by run-time conditions.
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_SENSOR)
