// The logic comparator: OUTPUT_ is 1 while INPUT1 compares with INPUT2 as
// LOGICCOMP says, 0 otherwise; the solver switches it while it runs.
#pragma once

#include "frame/generated.h"
#include "frame/script_holder.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

#define QV_LOGICCOMPARE_MEMBERS(M)                                              \
  M(MEMBER, EQ_LOGICCOMPTYPE_LOGICCOMPARE, LOGICCOMP, "Logic comparison type") \
  M(MEMBER, EQ_CONTROL_SIGNAL, INPUT1, "Input signal 1")                        \
  M(MEMBER, EQ_CONTROL_SIGNAL, INPUT2, "Input signal 2")                        \
  M(MEMBER, EQ_CONTROL_SIGNAL, OUTPUT_, "Logic output")

class QV_API EQ_LOGICCOMPARE : public qv::Generated<EQ_LOGICCOMPARE, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_LOGICCOMPARE, QV_LOGICCOMPARE_MEMBERS)
  QV_SCRIPT(485)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_LOGICCOMPARE)
