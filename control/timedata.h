// The data-series signal generator: an output that steps or ramps through
// NPTS points X lying SAMPLE_TIME seconds apart, holds the last one, and
// with cycling runs through the table again and again.
#pragma once

#include "frame/generated.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

#define QV_TIMEDATA_MEMBERS(M)                                                       \
  M(GLOBAL, EQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit") \
  M(MEMBER, EQ_INTEGERPARAMETER, SAMPLE_TIME, "Seconds between data points")         \
  M(MEMBER, EQ_INTEGERPARAMETER, NPTS, "Number of data points")                      \
  M(MEMBER, EQ_COMPONENTS, MODE, "Step or ramp between points")                      \
  M(MEMBER, EQ_INTEGERSET, TIMESET, nullptr)                                         \
  M(MEMBER, EQ_INTEGERSET, TIMESET2, nullptr)                                        \
  M(MEMBER, EQ_ONOFF, ACTIVE, "Output active")                                       \
  M(MEMBER, EQ_YESNO, CYCLE, "Cycle over data")                                      \
  M(MEMBER, EQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                             \
  M(ARRAY, EQ_ARRAY_I, EQ_REALPARAMETER, X, "Data point", OVER(TIMESET))             \
  M(MEMBER, EQ_REALVARIABLE, OUTPUT_, "Output signal")                               \
  M(MEMBER, EQ_TIMESEC, TIMESEC, nullptr)                                            \
  M(MEMBER, EQ_REALPARAMETER, ENDTIME, nullptr)                                      \
  M(MEMBER, EQ_FRACTION, FRACTIME, nullptr)                                          \
  M(MEMBER, EQ_TIMESEC, TIME1, nullptr)                                              \
  M(MEMBER, EQ_TIMESEC, TIME2, nullptr)

class QV_API EQ_TIMEDATA : public qv::Generated<EQ_TIMEDATA, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_TIMEDATA, QV_TIMEDATA_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);

  // The times of all points, and of all but the last; each returns its own
  // static result, shared by every generator, that the next call overwrites.
  EQ_SetValue& UnionFn82316304();
  EQ_SetValue& UnionFn82316984();
  // The step output's and the ramp output's sum terms on current values.
  double Sigma90152616();
  double Sigma90154840();

 private:
  EQ_SetValue& PointTimes(EQ_SetValue& result, long long last);
  // 1 when the point at time i starts the current interval, else 0.
  double Matched(int i);
};
QV_REFERENCE_DECLARATIONS(EQ_TIMEDATA)
