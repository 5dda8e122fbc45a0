/*
 * Holds the sensor's initialization script, its defaults and its equations. The equations pass the
 * input through a chain of intermediate signals: noise is added in SIG1, gain and offset in SIG2,
 * and a first-order lag in SIG3. SIG4 adds dead time and sample-and-hold, SIG5 the optional
 * clipping, and OUTPUT_ then takes SIG5 or OPFAILED. Two procedure calls tie NOISE to the time and
 * INTERVALSINT to INTERVALS.
 */
#include "control/sensor.h"

#include "frame/procedure_call.h"
#include "procedures/procedure_classes.h"

QV_CONTAINER_DEFINITIONS(EQ_SENSOR, "Model SENSOR", QV_SENSOR_MEMBERS)
QV_SCRIPT_DEFINITIONS(EQ_SENSOR)

const char* EQ_SENSOR::ScriptLines[] = {
    "Initialize",
    "' Initialize controller parameters using steady state values\n",
    "' of measured and manipulated variables\n",
    "\n",
    "On Error Resume Next\n",
    "In1 = 50  ' Default value in case not connected and next statement fails\n",
    "In1 = Input_.InputVariable.Value\n",
    "Input_.Value = In1\n",
    "\n",
    "OP = Gain.value*In1 + Offset.value\n",
    "\n",
    "Output_.value = OP\n",
    "If (Clipping = \"Yes\") Then\n",
    "  If (OP<OPMin.value) Then\n",
    "    Output_.value = OPMin.value\n",
    "  Elseif (OP>OPMax.value) Then\n",
    "      Output_.value = OPMax.value\n",
    "  End if\n",
    "End if\n",
    nullptr,
};

// The defaults make the sensor a pass-through: gain 1, offset 0, no noise, no lag, no sampling
// interval, no dead time, and operational. The 0–100 range goes unused while clipping is No.
void EQ_SENSOR::Statements(const qv::Assignments& set) {
  set(1, GLOBALTIMESCALER.LinkedParameter(), 3600.0);
  set.run([](int) {},
          [&] {
            set(2, TIMESCALER, GLOBALTIMESCALER.LinkedParameter().v());
            set(3, INPUT_.SPEC(), EQ_SpecType::Fixed);
            set(4, OUTPUT_, 0);
            set(5, CLIPPING, "No");
            set(6, FAILED.SPEC(), EQ_SpecType::Fixed);
            set(7, FAILED, 0);
            set(8, FAILED.UPPER(), 1);
            set(9, NOISESTDDEV.SPEC(), EQ_SpecType::Fixed);
            set(10, NOISESTDDEV, 0);
            set(11, GAIN.SPEC(), EQ_SpecType::Fixed);
            set(12, GAIN, 1);
            set(13, OFFSET.SPEC(), EQ_SpecType::Fixed);
            set(14, OFFSET, 0);
            set(15, TAU.SPEC(), EQ_SpecType::Fixed);
            set(16, TAU, 0);
            set(17, INTERVAL.SPEC(), EQ_SpecType::Fixed);
            set(18, INTERVAL, 0);
            set(19, DEADTIME.SPEC(), EQ_SpecType::Fixed);
            set(20, DEADTIME, 0);
            set(21, OPMIN.SPEC(), EQ_SpecType::Fixed);
            set(22, OPMIN, 0);
            set(23, OPMAX.SPEC(), EQ_SpecType::Fixed);
            set(24, OPMAX, 100);
            set(25, OPFAILED.SPEC(), EQ_SpecType::Fixed);
            set(26, OPFAILED, 0);
            set(27, SIG3.SPEC(), EQ_SpecType::Lagged);
          });
}

void EQ_SENSOR::Equations(qv::EquationWalk& eq) {
  // Minutes per second: c * TIMESCALER is the minutes of one model time unit.
  const double c = 0.016666666666666666;
  // The noise sample takes the time when the call is declared.
  qv::ProcedureCall<EQProc_PGAUSS>(eq, 1, "EQ_Eqn1", 90413952, 0, [&](EQProc_PGAUSS& p) {
    p.Argument(EQ_Variable::Time());
    p.Argument(NOISE);
  });
  // NOISESTDDEV 0 removes the noise term whatever NOISE holds.
  eq.equation(2, "EQ_Eqn2", SIG1 - (INPUT_ + NOISESTDDEV * NOISE));
  eq.equation(3, "EQ_Eqn3", SIG2 - (GAIN * SIG1 + OFFSET));
  // Lag with TAU in minutes: TAU 2 with TIMESCALER 3600 gives 2 / 60 = 0.033 model time units. TAU
  // 0 makes SIG3 equal SIG2.
  eq.equation(4, "EQ_Eqn4", SIG2 - (TAU / (c * TIMESCALER) * DER(SIG3) + SIG3));
  eq.runtimeIf(
      "EQ_If1",
      [&] {
        // INTERVALS counts elapsed intervals: TIME 0.5 at TIMESCALER 3600 is 30 minutes, so
        // INTERVAL 5 gives 6.
        eq.equation(5, "EQ_Eqn5", INTERVALS - c * (TIMESCALER * TIME()) / INTERVAL);
        // The extra delay is the time since INTERVALSINT × INTERVAL. SIG4 therefore reads SIG3 at
        // that instant less the dead time, and holds that value until INTERVALSINT changes.
        eq.equation(5, "EQ_Eqn6",
                    SIG4 - DELAY(SIG3, DEADTIME / (c * TIMESCALER) +
                                           ABS(TIME() - INTERVALSINT * INTERVAL / (c * TIMESCALER))));
      },
      [&] { return INTERVAL > 1e-05; },
      [&] {
        // An INTERVAL of 1e-5 minutes or less, including the default 0, sets INTERVALS to 0 and
        // keeps INTERVAL out of any division; only the dead time then delays SIG3.
        eq.equation(5, "EQ_Eqn7", INTERVALS);
        eq.equation(5, "EQ_Eqn8", SIG4 - DELAY(SIG3, DEADTIME / (c * TIMESCALER)));
      });
  // Equation 6 links INTERVALSINT to INTERVALS through a procedure call.
  qv::ProcedureCall<EQProc_PINT>(eq, 6, "EQ_Eqn9", 90418952, 0, [&](EQProc_PINT& p) {
    p.Argument(INTERVALS);
    p.Argument(INTERVALSINT);
  });
  if (eq.is(CLIPPING, "Yes"))
    eq.equation(7, "EQ_Eqn10", SIG5 - MAX(OPMIN, MIN(SIG4, OPMAX)));
  else
    eq.equation(7, "EQ_Eqn11", SIG5 - SIG4);
  // FAILED below 0.5 is operational. From 0.5 up to its bound of 1, OUTPUT_ is OPFAILED.
  eq.runtimeIf(
      "EQ_If3", [&] { eq.equation(8, "EQ_Eqn12", OUTPUT_ - SIG5); }, [&] { return FAILED < 0.5; },
      [&] { eq.equation(8, "EQ_Eqn13", OUTPUT_ - OPFAILED); });
}

QV_REFERENCE_INSTANCES(EQ_SENSOR)
