#include "control/timedata.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "frame/evaluation.h"
#include "frame/shared_functions.h"

QV_CONTAINER_DEFINITIONS(EQ_TIMEDATA, "Model TIMEDATA", QV_TIMEDATA_MEMBERS)

namespace {
// Point times from integer parameters, kept within an int: a time beyond it
// names no point of the table.
int Clamped(long long t) { return t > INT_MAX ? INT_MAX : t < INT_MIN ? INT_MIN : static_cast<int>(t); }
int ClampedProduct(long long a, long long b) { return Clamped(a * b); }
// The time of the point after the one at `time`.
int NextPoint(int time, long long step) { return Clamped(time + step); }
}  // namespace

void EQ_TIMEDATA::Statements(const qv::Assignments& set) {
  set(1, GLOBALTIMESCALER.LinkedParameter(), 3600.0);
  set.run([](int) {},
          [&] {
            set(2, SAMPLE_TIME, 36);
            set(3, SAMPLE_TIME.LOWER(), 1);
            set(4, SAMPLE_TIME.UPPER(), 32767);
            set(5, NPTS, 1);
            set(6, NPTS.LOWER(), 1);
            set(7, NPTS.UPPER(), 32767);
            set(8, MODE.VALID(), EQ_StrSetValue("Ramp\"Step\""));
            set(9, MODE, "Ramp");
            set(10, TIMESET, UnionFn82316304());
            set(11, TIMESET2, UnionFn82316984());
            set(12, ACTIVE, "On");
            set(13, CYCLE, "No");
            set(14, TIMESCALER, GLOBALTIMESCALER.LinkedParameter().v());
            set(15, OUTPUT_, X(0).v());
            if (!qv::TextIs(CYCLE.v(), "No")) set(16, ENDTIME, ClampedProduct(NPTS.v(), SAMPLE_TIME.v()));
          });
}

void EQ_TIMEDATA::Equations(qv::EquationWalk& eq) {
  const int step = eq.read(SAMPLE_TIME);
  const int last = ClampedProduct(eq.read(NPTS) - 1LL, step);
  if (eq.is(CYCLE, "No")) {
    eq.equation(1, "EQ_Eqn1", TIMESEC - TIME() * TIMESCALER);
  } else {
    eq.equation(1, "EQ_Eqn2", FRACTIME + (INT(TIME() * TIMESCALER / ENDTIME) - TIME() * TIMESCALER / ENDTIME));
    eq.equation(1, "EQ_Eqn3", TIMESEC - FRACTIME * ENDTIME);
  }
  eq.equation(2, "EQ_Eqn4", TIME1 - SAMPLE_TIME * INT(TIMESEC / SAMPLE_TIME));
  eq.equation(3, "EQ_Eqn5", TIME2 + (TIME1 - TIMESEC));
  // The point whose time lies within 0.1 SAMPLE_TIME of the interval's start,
  // and the last point from its time on.
  auto matched = [&](EQ_IntegerSetIter& i) { return ABS(i - TIME1) < 0.1 * SAMPLE_TIME; };
  auto hold = [&] { return (qv::Ex(TIMESEC) >= (-1 + qv::Ex(NPTS)) * SAMPLE_TIME) * X(last); };
  if (eq.is(ACTIVE, "On")) {
    if (eq.is(MODE, "Step")) {
      eq.equation(4, "EQ_Eqn6",
                  OUTPUT_ - (SIGMA(eq.read(TIMESET2), [&](EQ_IntegerSetIter& i) { return matched(i) * X(*i); }) + hold()));
    } else {
      eq.equation(4, "EQ_Eqn7", OUTPUT_ - (SIGMA(eq.read(TIMESET2),
                                                 [&](EQ_IntegerSetIter& i) {
                                                   return matched(i) * ((1 - TIME2 / SAMPLE_TIME) * X(*i) +
                                                                        TIME2 / SAMPLE_TIME * X(NextPoint(*i, step)));
                                                 }) +
                                           hold()));
    }
  } else {
    eq.equation(4, "EQ_Eqn8", OUTPUT_ - X(0));
  }
}

EQ_SetValue& EQ_TIMEDATA::PointTimes(EQ_SetValue& result, long long last) {
  const long long step = SAMPLE_TIME.v();
  // A count outside the bounds the statements gave it (1 to 32767) sizes
  // no point: the host names it once the rounds have settled, and the
  // points it asked for are never made.
  const double count = NPTS.v();
  const bool bounded = count >= NPTS.CurrentLower().AsReal() && count <= NPTS.CurrentUpper().AsReal();
  const qv::IntRange points(0, bounded ? last : -1);
  if (bounded && points.TooLarge()) {
    // Every round asks again, and NPTS beyond the limit plus one makes both
    // sets too large: one error is enough.
    const std::string text = "EQ_TIMEDATA (" + zrk::DisplayPath(this) + "): NPTS " + std::to_string(NPTS.v()) +
                             " would give a point set of more than " + std::to_string(qv::IntRange::kMaxElements) +
                             " times; it is left empty";
    zrk::Recorder& r = zrk::Recorder::Current();
    if (std::find(r.errors.begin(), r.errors.end(), text) == r.errors.end()) r.Error(text);
  }
  return qv::UnionOfTerms(result, [&](auto add) {
    for (int i : points) {
      const long long time = i * step;
      if (time > INT_MAX || time < INT_MIN) break;
      add(EQ_IntSetValue(static_cast<int>(time), static_cast<int>(time)).Set());
    }
  });
}

EQ_SetValue& EQ_TIMEDATA::UnionFn82316304() {
  static EQ_SetValue result(8);
  return PointTimes(result, NPTS.v() - 1LL);
}

EQ_SetValue& EQ_TIMEDATA::UnionFn82316984() {
  static EQ_SetValue result(8);
  return PointTimes(result, NPTS.v() - 2LL);
}

double EQ_TIMEDATA::Matched(int i) { return 0.1 * SAMPLE_TIME.v() > std::fabs(i - TIME1.v()) ? 1.0 : 0.0; }

double EQ_TIMEDATA::Sigma90152616() {
  return qv::SumOver(TIMESET2.v(), [&](int i) { return Matched(i) * X(i).v(); });
}

double EQ_TIMEDATA::Sigma90154840() {
  const double s = SAMPLE_TIME.v();
  return qv::SumOver(TIMESET2.v(), [&](int i) {
    return Matched(i) * (X(NextPoint(i, SAMPLE_TIME.v())).v() * (TIME2.v() / s) + X(i).v() * (1 - TIME2.v() / s));
  });
}

QV_REFERENCE_INSTANCES(EQ_TIMEDATA)
