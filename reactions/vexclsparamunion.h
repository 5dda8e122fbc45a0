// The parameters of one kinetic class of a reaction set: a block per
// subclass for a generalized-LHHW class, one block for an equilibrium class,
// none for the power-law and LHHW kinds.
#pragma once

#include "reactions/equilclsparam.h"
#include "reactions/glhhwclsparam.h"
#include "reactions/rxnclsdefstruct.h"

#define QV_VEXCLSPARAMUNION_MEMBERS(M)                                     \
  M(MEMBER, EQ_INTEGERPARAMETER, NSUBCLS, "Number of subclasses")          \
  M(ARRAY, EQ_ARRAY_I, EQ_GLHHWCLSPARAM, GLHHW, nullptr, OWN(EQ_INTEGERSET)) \
  M(ARRAY, EQ_ARRAY_I, EQ_EQUILCLSPARAM, EQUIL, nullptr, OWN(EQ_INTEGERSET))

class QV_API EQ_VEXCLSPARAMUNION : public qv::Generated<EQ_VEXCLSPARAMUNION, EQ_RXNCLSDEFSTRUCT> {
  QV_CONTAINER(EQ_VEXCLSPARAMUNION, QV_VEXCLSPARAMUNION_MEMBERS)
  void Statements(const qv::Assignments& set);
};
QV_STRUCTURE_REFERENCE_DECLARATIONS(EQ_VEXCLSPARAMUNION)
