// A complete reaction set: the base configuration, one parameter union per
// kinetic class and one per reaction. Its statements copy each class's kind
// into its class union and each reaction's kind and subclass into its
// reaction union, collect each reaction's relevant components, recompute the
// active phases and derive the automatic reverse exponents.
#pragma once

#include "reactions/vexclsparamunion.h"
#include "reactions/vexrxnbasecfg.h"
#include "reactions/vexrxnparamunion.h"

#define QV_VEXRXNCFG_MEMBERS(M)                                                          \
  M(MEMBER, EQ_STRINGPARAMETER, ID, nullptr)                                             \
  M(ARRAY, EQ_ARRAY_I, EQ_VEXCLSPARAMUNION, CLSPARAM, nullptr, OVER(CLSSET))             \
  M(ARRAY, EQ_ARRAY_S, EQ_VEXRXNPARAMUNION, RXNPARAM, nullptr, OVER(RXNSET))

class QV_API EQ_VEXRXNCFG : public qv::Generated<EQ_VEXRXNCFG, EQ_VEXRXNBASECFG> {
  QV_CONTAINER(EQ_VEXRXNCFG, QV_VEXRXNCFG_MEMBERS)
  void Statements(const qv::Assignments& set);

  // Each returns the one result set it shares with every object of the
  // class, valid until its next call.
  // The components named in the adsorption terms of the LHHW reaction at
  // list position p.
  EQ_SetValue& UnionFn74498976(EQ_IntegerSetIter& p);
  // The components named in the adsorption terms of the subclass of class c
  // that the reaction at list position p belongs to.
  EQ_SetValue& UnionFn74510440(EQ_IntegerSetIter& p, EQ_IntegerSetIter& c);
  // The phases of the reactions.
  EQ_SetValue& UnionFn74514528();
};
QV_STRUCTURE_REFERENCE_DECLARATIONS(EQ_VEXRXNCFG)
