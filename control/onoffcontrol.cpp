/*
 * Holds the on/off controller's initialization script, its default values and its equations.
 * Statements sets specs and starting values. Equations first declares a procedure call on SOLMODE.
 * It then turns PV, SP, the dead bands and the outputs into percent of their ranges and filters
 * the scaled PV. Nested run-time conditions on run mode, auto/manual mode, dead band and action
 * then choose the set point and OPMAN. Equations 9 and 10 each come from one leaf of a condition
 * tree, and equation 11 makes OP follow OPMAN, clipped or not.
 */
#include "control/onoffcontrol.h"

#include "frame/procedure_call.h"
#include "procedures/procedure_classes.h"

QV_CONTAINER_DEFINITIONS(EQ_ONOFFCONTROL, "Model ONOFFCONTROL", QV_ONOFFCONTROL_MEMBERS)
QV_SCRIPT_DEFINITIONS(EQ_ONOFFCONTROL)

const char* EQ_ONOFFCONTROL::ScriptLines[] = {
    "Initialize",
    "' Initialize controller parameters using steady state values\n",
    "' of measured and manipulated variables\n",
    "\n",
    "On Error Resume Next\n",
    "\n",
    "MeasVal = 50  ' Default value in case not connected and next statement fails\n",
    "MeasVal = PV.InputVariable.Value\n",
    "SPo.value = MeasVal\n",
    "SP.Value = MeasVal\n",
    "PV.Value = MeasVal\n",
    "If MeasVal>0.0 Then\n",
    "  PVmax.Value = 2.0*MeasVal\n",
    "  PVmin.Value = 0.0\n",
    "Else\n",
    "  PVmax.Value = 0.0\n",
    "  PVmin.Value = 2.0*MeasVal\n",
    "End If\n",
    "\n",
    "If OP.OutputVariables.Count > 0 Then  ' Only initialize if output is connected\n",
    "  ManipVal = OP.OutputVariables.item(1).value\n",
    "  OPMan.Value = ManipVal\n",
    "  OP.Value = ManipVal\n",
    "  ' Check if the OP is connected to a valve position\n",
    "  If (OP.OutputVariables.Item(1).Parent.TypeName = \"Valve\") And _\n",
    "     (Right(OP.OutputVariables.Item(1).Name,3) = \"Pos\") Then\n",
    "    ' Set the output range appropriate for a valve position\n",
    "    OPmax.Value = 100.0\n",
    "    OPmin.Value = 0.0\n",
    "  Else\n",
    "    ' Set the output range \n",
    "    If ManipVal>0.0 Then \n",
    "      OPmax.Value = 2.0*ManipVal\n",
    "      OPmin.Value = 0.0\n",
    "    Else\n",
    "      OPmax.Value = 0.0\n",
    "      OPmin.Value = 2.0*ManipVal\n",
    "    End If\n",
    "  End If\n",
    "End If\n",
    "\n",
    "If (Abs(PVmax.value - PVmin.value) < 1E-5) or (Abs(OPmax.value - OPmin.value) < 1E-5) Then\n",
    "  MsgBox \"The range for PV or OP is unusually small.  Please check the values on the Ranges tab.\"\n",
    "End If\n",
    nullptr,
};

// Only the time scaler link is set outside run. The defaults give PV and the output a 0–100 range,
// a set point and manual output of 50, automatic mode, and a dead band of 1 on each side.
void EQ_ONOFFCONTROL::Statements(const qv::Assignments& set) {
  set(1, GLOBALTIMESCALER.LinkedParameter(), 3600.0);
  set.run([](int) {},
          [&] {
            set(2, PVCLIPPING, "Yes");
            set(3, SPCLIPPING, "Yes");
            set(4, OPCLIPPING, "Yes");
            set(5, PVTRACK, "Yes");
            set(6, TIMESCALER, GLOBALTIMESCALER.LinkedParameter().v());
            set(7, PV.SPEC(), EQ_SpecType::Fixed);
            set(8, PV.RECORD(), true);
            set(9, OP.RECORD(), true);
            set(10, SP.SPEC(), EQ_SpecType::Initial);
            set(11, SP, 50);
            set(12, SP.RECORD(), true);
            set(13, AUTOMAN.SPEC(), EQ_SpecType::Fixed);
            set(14, AUTOMAN, 0);
            set(15, SPO.SPEC(), EQ_SpecType::Fixed);
            set(16, SPO, 50);
            set(17, DBLOW.SPEC(), EQ_SpecType::Fixed);
            set(18, DBLOW, 1);
            set(19, DBHI.SPEC(), EQ_SpecType::Fixed);
            set(20, DBHI, 1);
            set(21, OPMAN.SPEC(), EQ_SpecType::Initial);
            set(22, OPMAN, 50);
            set(23, OPSS.SPEC(), EQ_SpecType::Fixed);
            set(24, OPSS, 50);
            set(25, OPMIN.SPEC(), EQ_SpecType::Fixed);
            set(26, OPMIN, 0);
            set(27, OPMAX.SPEC(), EQ_SpecType::Fixed);
            set(28, OPMAX, 100);
            set(29, PVMIN.SPEC(), EQ_SpecType::Fixed);
            set(30, PVMIN, 0);
            set(31, PVMAX.SPEC(), EQ_SpecType::Fixed);
            set(32, PVMAX, 100);
            set(33, PVFILTER.SPEC(), EQ_SpecType::Fixed);
            set(34, PVFILTER, 0.03333333333333333);
            set(35, PVFILTER.LOWER(), 0.001);
            set(36, SPFILTER, 0.016666666666666666);
            set(37, OPS, 50);
            set(38, OPS.RECORD(), true);
            set(39, PVS, 50);
            set(40, PVS.RECORD(), true);
            set(41, PVSF.SPEC(), EQ_SpecType::Lagged);
            set(42, PVSF, 50);
            set(43, PVSF.RECORD(), true);
            set(44, SPS, 50);
            set(45, SPS.RECORD(), true);
            set(46, DBHIS, 50);
            set(47, DBLOWS, 50);
            set(48, TOL, 0.0001);
            set(49, OPMANS, 50);
            set(50, SOLMODE, 4);
            // A connected PV changes from the Fixed spec of assignment 7 to Calculated; an
            // unconnected PV stays Fixed.
            if (PV.ISCONNECTED.v()) set(51, PV.SPEC(), EQ_SpecType::Calculated);
          });
}

void EQ_ONOFFCONTROL::Equations(qv::EquationWalk& eq) {
  // Each condition and residual that occurs twice is built afresh for each use.
  const auto dynamicRun = [&] { return ABS(-1.0 + SOLMODE) > TOL; };
  // AUTOMAN 1 is manual and 0 is automatic. A value of exactly 0.5, or of 1.5 and above, matches
  // neither lambda and falls to the else branch of each condition that tests it.
  const auto manual = [&] { return AND(AUTOMAN > 0.5, AUTOMAN < 1.5); };
  const auto automatic = [&] { return AUTOMAN < 0.5; };
  // With SPS 50 and both scaled bands 1, a PVSF strictly between 49 and 51 is inside the band.
  const auto insideDeadBand = [&] { return AND(SPS - PVSF < DBLOWS, PVSF - SPS < DBHIS); };
  // Direct action drives the output down when PV is below the set point, Reverse when PV is above
  // it. A zero error makes this false, but with positive bands a zero error already lies inside
  // the band.
  const auto towardsMinimum = [&] {
    return OR(AND(SPS - PVSF > 0, qv::Ex("Direct") == ACTION), AND(SPS - PVSF < 0, qv::Ex("Reverse") == ACTION));
  };
  // OPMAN approaches `target` as a first-order lag, (OPMAX - OPMIN) / 0.036
  // per second; the constant is the double just above 0.036.
  const auto approach = [&](EQ_CONTROL_SIGNAL& target) {
    // Solved for the derivative, this gives a time constant of 0.036 / (OPMAX - OPMIN) seconds
    // whatever TIMESCALER is. A 0–100 range gives 0.00036 s, so OPMAN all but jumps to the limit.
    return 0.036000000000000004 * DER(OPMAN) / TIMESCALER / (OPMAX - OPMIN) + (OPMAN - target);
  };
  // OPSS is limited to the output range: OPSS 150 on a 0–100 range gives OP 100, and OPSS -5 gives
  // 0.
  const auto steadyOutput = [&] { return OP - MIN(MAX(OPMIN, OPSS), OPMAX); };
  // PV 25 on a 0–200 range scales to 12.5. The script's Initialize warns when the span is under
  // 1E-5.
  const auto percentOfPV = [&](EQ_VarParam& x) { return 100 * (x - PVMIN) / (PVMAX - PVMIN); };

  // Equation 1 is a procedure call taking SOLMODE. Every run-mode test below reads SOLMODE through
  // dynamicRun.
  qv::ProcedureCall<EQProc_PSOLMODE>(eq, 1, "EQ_Eqn1", 90239568, 0,
                                     [&](EQProc_PSOLMODE& p) { p.Argument(SOLMODE); });
  // runtimeIf takes a name, the branch for a true condition, the condition, then the branch for
  // false. PV is clipped to 0–100 percent only in a dynamic run with PVCLIPPING Yes; a
  // steady-state run always uses the unclipped percentage.
  eq.runtimeIf(
      "EQ_If2", [&] { eq.equation(2, "EQ_Eqn2", PVS - MAX(0, MIN(100, percentOfPV(PV)))); },
      [&] { return AND(qv::Ex("Yes") == PVCLIPPING, dynamicRun()); },
      [&] { eq.equation(2, "EQ_Eqn3", PVS - percentOfPV(PV)); });
  // eq.is picks one of the two equations while the equations are built, so SP clipping does not
  // depend on the run mode.
  if (eq.is(SPCLIPPING, "Yes"))
    eq.equation(3, "EQ_Eqn4", SPS - MAX(0, MIN(100, percentOfPV(SP))));
  else
    eq.equation(3, "EQ_Eqn5", SPS - percentOfPV(SP));
  // The dead bands are widths, so they scale by the span alone, without PVMIN: DBHI 1 on a 0–50
  // range gives 2 percent.
  eq.equation(4, "EQ_Eqn6", DBHIS - 100 * DBHI / (PVMAX - PVMIN));
  eq.equation(5, "EQ_Eqn7", DBLOWS - 100 * DBLOW / (PVMAX - PVMIN));
  eq.equation(6, "EQ_Eqn8", OPS - 100 * (OP - OPMIN) / (OPMAX - OPMIN));
  eq.equation(7, "EQ_Eqn9", OPMANS - 100 * (OPMAN - OPMIN) / (OPMAX - OPMIN));
  // First-order filter of the scaled PV, with PVFILTER in minutes. The time constant is 60 ×
  // PVFILTER / TIMESCALER model units, so the default of 1/30 minute is 2 seconds. The statements'
  // lower bound of 0.001 keeps the derivative term in the equation.
  eq.equation(8, "EQ_Eqn10", 60.0 * (PVFILTER * DER(PVSF)) / TIMESCALER + (PVSF - PVS));

  // The set point.
  eq.runtimeIf(
      "EQ_If4",
      [&] {
        // In a dynamic run, SP moves only in manual with PVTRACK Yes. It then lags PV with a time
        // constant of 60 × SPFILTER seconds, which is 1 second for the default 1/60. MAX(1, PVMAX)
        // divides both terms alike and leaves the solution unchanged. In every other mode SP holds
        // its Initial value.
        eq.runtimeIf(
            "EQ_If5",
            [&] {
              if (eq.is(PVTRACK, "Yes"))
                eq.equation(9, "EQ_Eqn11",
                            3600 * DER(SP) / TIMESCALER / MAX(1, PVMAX) - 60 / SPFILTER / MAX(1, PVMAX) * (PV - SP));
              else
                eq.equation(9, "EQ_Eqn12", DER(SP));
            },
            manual, [&] { eq.equation(9, "EQ_Eqn13", DER(SP)); });
      },
      dynamicRun,
      [&] {
        // In steady state, SP equals PV in manual with PVTRACK Yes; otherwise it equals the fixed
        // SPO.
        eq.runtimeIf(
            "EQ_If7",
            [&] {
              if (eq.is(PVTRACK, "Yes"))
                eq.equation(9, "EQ_Eqn14", SP - PV);
              else
                eq.equation(9, "EQ_Eqn15", SP - SPO);
            },
            manual, [&] { eq.equation(9, "EQ_Eqn16", SP - SPO); });
      });

  // The output before clipping. In a dynamic run in automatic, OPMAN holds
  // inside the dead band and approaches OPMIN or OPMAX outside it; in every
  // other mode it holds. Both connection states emit that logic, each under
  // names of its own.
  struct Names {
    // The names of the three nested conditions and the four equations that dynamicOutput emits, in
    // the order they are used.
    const char *automatic, *band, *direction, *hold, *toMinimum, *toMaximum, *otherMode;
  };
  // Every leaf writes equation 10, so only one residual for OPMAN is active at a time. OPMAN holds
  // when the mode is not automatic or PV is inside the band; otherwise it approaches OPMIN or
  // OPMAX as towardsMinimum decides.
  const auto dynamicOutput = [&](const Names& n) {
    eq.runtimeIf(
        n.automatic,
        [&] {
          eq.runtimeIf(
              n.band, [&] { eq.equation(10, n.hold, DER(OPMAN)); }, insideDeadBand,
              [&] {
                eq.runtimeIf(
                    n.direction, [&] { eq.equation(10, n.toMinimum, approach(OPMIN)); }, towardsMinimum,
                    [&] { eq.equation(10, n.toMaximum, approach(OPMAX)); });
              });
        },
        automatic, [&] { eq.equation(10, n.otherMode, DER(OPMAN)); });
  };
  // The connection state is read once, while building. It picks which of the two condition trees
  // exists at all; it is not a run-time test.
  if (eq.read(OP.ISCONNECTEDASOUTPUT)) {
    // Steady state: automatic holds OPMAN, every other mode fixes OP.
    eq.runtimeIf(
        "EQ_If10",
        [&] { dynamicOutput({"EQ_If11", "EQ_If12", "EQ_If13", "EQ_Eqn17", "EQ_Eqn18", "EQ_Eqn19", "EQ_Eqn20"}); },
        dynamicRun,
        [&] {
          eq.runtimeIf(
              "EQ_If14", [&] { eq.equation(10, "EQ_Eqn21", DER(OPMAN)); }, automatic,
              [&] { eq.equation(10, "EQ_Eqn22", steadyOutput()); });
        });
  } else {
    // Without an output connection, the steady state fixes OP to the clipped OPSS in every mode,
    // automatic included.
    eq.runtimeIf(
        "EQ_If15",
        [&] { dynamicOutput({"EQ_If16", "EQ_If17", "EQ_If18", "EQ_Eqn23", "EQ_Eqn24", "EQ_Eqn25", "EQ_Eqn26"}); },
        dynamicRun, [&] { eq.equation(10, "EQ_Eqn27", steadyOutput()); });
  }

  // Equation 11 ties OP to OPMAN. In steady state, where equation 10 fixes OP, this equation
  // determines OPMAN. With clipping, an OPMAN past a limit leaves OP at that limit: OPMAN 120 on a
  // 0–100 range gives OP 100.
  if (eq.is(OPCLIPPING, "Yes"))
    eq.equation(11, "EQ_Eqn28", OP - MAX(OPMIN, MIN(OPMAX, OPMAN)));
  else
    eq.equation(11, "EQ_Eqn29", OP - OPMAN);
}

QV_REFERENCE_INSTANCES(EQ_ONOFFCONTROL)
