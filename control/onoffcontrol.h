// The on/off controller: drives its output to the minimum or the maximum of
// the output range by the sign of the error and the controller action,
// holding it inside a dead band around the set point; manual mode, set-point
// tracking and the steady-state values as the run mode asks.
#pragma once

#include "frame/generated.h"
#include "frame/script_holder.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

// Each row gives a kind, a type, the member and a description or nullptr. The kind is GLOBAL for
// the time scaler, whose linked parameter Statements sets, and MEMBER otherwise. PV, SP, the dead
// bands and the ranges are in engineering units. OPS, PVS, PVSF, SPS, DBHIS, DBLOWS and OPMANS are
// percent of their ranges. PVFILTER and SPFILTER are in minutes, TOL is the tolerance on SOLMODE,
// and AUTOMAN counts as manual anywhere strictly between 0.5 and 1.5.
#define QV_ONOFFCONTROL_MEMBERS(M)                                                            \
  M(GLOBAL, EQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")          \
  M(MEMBER, EQ_ACTIONTYPE_ONOFFCONTROL, ACTION, "Controller action")                          \
  M(MEMBER, EQ_YESNO, PVCLIPPING, "Clip PV between min and max")                              \
  M(MEMBER, EQ_YESNO, SPCLIPPING, "Clip SP between min and max")                              \
  M(MEMBER, EQ_YESNO, OPCLIPPING, "Clip output between min and max")                          \
  M(MEMBER, EQ_YESNO, PVTRACK, "SP tracks PV when in manual")                                 \
  M(MEMBER, EQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                      \
  M(MEMBER, EQ_CONTROL_SIGNAL, PV, "Process variable")                                        \
  M(MEMBER, EQ_CONTROL_SIGNAL, OP, "Controller output")                                       \
  M(MEMBER, EQ_CONTROL_SIGNAL, SP, "Set point")                                               \
  M(MEMBER, EQ_FRACTION, AUTOMAN, "0=Auto, 1=Manual")                                         \
  M(MEMBER, EQ_CONTROL_SIGNAL, SPO, "Steady state set point")                                 \
  M(MEMBER, EQ_CONTROL_SIGNAL, DBLOW, "Lower dead band")                                      \
  M(MEMBER, EQ_CONTROL_SIGNAL, DBHI, "Upper dead band")                                       \
  M(MEMBER, EQ_CONTROL_SIGNAL, OPMAN, "Manual/initial output")                                \
  M(MEMBER, EQ_CONTROL_SIGNAL, OPSS, "Steady state manual output")                            \
  M(MEMBER, EQ_CONTROL_SIGNAL, OPMIN, "Output range minimum")                                 \
  M(MEMBER, EQ_CONTROL_SIGNAL, OPMAX, "Output range maximum")                                 \
  M(MEMBER, EQ_CONTROL_SIGNAL, PVMIN, "PV range minimum")                                     \
  M(MEMBER, EQ_CONTROL_SIGNAL, PVMAX, "PV range maximum")                                     \
  M(MEMBER, EQ_TIMEMIN, PVFILTER, "PV filter time constant")                                  \
  M(MEMBER, EQ_REALPARAMETER, SPFILTER, nullptr)                                              \
  M(MEMBER, EQ_PERCENTU, OPS, "Scaled output signal")                                         \
  M(MEMBER, EQ_PERCENTU, PVS, "Scaled input signal")                                          \
  M(MEMBER, EQ_PERCENTU, PVSF, nullptr)                                                       \
  M(MEMBER, EQ_PERCENTU, SPS, "Scaled current set point")                                     \
  M(MEMBER, EQ_PERCENTU, DBHIS, "Scaled Upper dead band")                                     \
  M(MEMBER, EQ_PERCENTU, DBLOWS, "Scaled lower dead band")                                    \
  M(MEMBER, EQ_REALPARAMETER, TOL, nullptr)                                                   \
  M(MEMBER, EQ_PERCENTU, OPMANS, nullptr)                                                     \
  M(MEMBER, EQ_NOTYPE, SOLMODE, nullptr)

// Statements gives the defaults and specs. Equations emits eleven numbered equations: equation 1
// is a procedure call, and equations 9 and 10 each come from one branch of a condition tree.
class QV_API EQ_ONOFFCONTROL : public qv::Generated<EQ_ONOFFCONTROL, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_ONOFFCONTROL, QV_ONOFFCONTROL_MEMBERS)
  QV_SCRIPT(1287)
  void Statements(const qv::Assignments& set);
  // OP.ISCONNECTEDASOUTPUT and the Yes/No options are read while building, so changing them
  // changes which equations exist. AUTOMAN, SOLMODE and the dead band are tested by run-time
  // conditions.
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_ONOFFCONTROL)
