// The parameters of a kinetic class of kind "Equil": whether its rate law
// uses the concentration product, and the law's constant K.
#pragma once

#include "frame/generated.h"
#include "types/parameter_types.h"

#define QV_EQUILCLSPARAM_MEMBERS(M)                           \
  M(MEMBER, EQ_YESNO, USEDISTINCTSSRATEEQN, nullptr)          \
  M(MEMBER, EQ_LOGICALPARAMETER, USECONCPRODUCT, nullptr)     \
  M(MEMBER, EQ_REALVARIABLE, K, nullptr)

class QV_API EQ_EQUILCLSPARAM : public qv::Generated<EQ_EQUILCLSPARAM, EQ_GENERICSTRUCTURE> {
  QV_CONTAINER(EQ_EQUILCLSPARAM, QV_EQUILCLSPARAM_MEMBERS)
  void Statements(const qv::Assignments& set);
};
QV_STRUCTURE_REFERENCE_DECLARATIONS(EQ_EQUILCLSPARAM)
