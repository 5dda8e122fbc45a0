// The part of a reaction set that every reaction model relies on: the
// reaction names and their numbered list, the kinetic classes and
// concentration types by number, the activity classes, the stoichiometry of
// every component in every active phase, and the property, heat-of-reaction
// and power-evaluation options. The host gives the tables; the structure
// derives the counts and number sets from them.
#pragma once

#include "reactions/cstoichparam.h"
#include "reactions/vexrxnattrdef.h"
#include "types/parameter_types.h"

// Each entry expands into one member of the structure. An OVER(x) array is indexed by the current
// value of set x, and CSTOICH takes two such indices: active phase first, then component. An
// OWN(EQ_INTEGERSET) index gets its set from this structure's Statements. RXNLIST runs over
// 1..NRXN and ACTIVECLS over 1..NCLS. RXNCLS takes each reaction name with 1 or 2, and
// ACTIVECONCTYPE takes 1..NCONCTYPE with 1 or 2. NRXN is recomputed from RXNSET, but NCLS and
// NCONCTYPE are only read, so the host must set them.
#define QV_VEXRXNBASECFG_MEMBERS(M)                                                                               \
  M(MEMBER, EQ_STRINGSET, ACTIVEPHASE, "list of active phases")                                                 \
  M(MEMBER, EQ_STRINGSET, RXNSET, "set for reaction names")                                                     \
  M(MEMBER, EQ_INTEGERSET, CLSSET, "set for active classes ")                                                   \
  M(MEMBER, EQ_INTEGERSET, RXNLISTSET, "set for reaction list")                                                 \
  M(MEMBER, EQ_INTEGERSET, CONCTYPESET, "set for conctype")                                                     \
  M(MEMBER, EQ_INTEGERPARAMETER0_VEXRXNBASECFG, NRXN, "Total number of reaction")                               \
  M(MEMBER, EQ_INTEGERPARAMETER0_VEXRXNBASECFG, NCLS, "Total number of active kinetic classes")                 \
  M(MEMBER, EQ_INTEGERPARAMETER0_VEXRXNBASECFG, NCONCTYPE, "Total number of Conc")                              \
  M(MEMBER, EQ_STRINGPARAMETER, VEXVERSION, nullptr)                                                            \
  M(ARRAY, EQ_ARRAY_SS, EQ_CSTOICHPARAM, CSTOICH, nullptr, OVER(ACTIVEPHASE), OVER(ComponentList()))            \
  M(ARRAY, EQ_ARRAY_I, EQ_STRINGPARAMETER, RXNLIST, nullptr, OWN(EQ_INTEGERSET))                                \
  M(ARRAY, EQ_ARRAY_I, EQ_STRINGPARAMETER, ACTIVECLS, nullptr, OWN(EQ_INTEGERSET))                              \
  M(ARRAY, EQ_ARRAY_SI, EQ_INTEGERPARAMETER, RXNCLS, nullptr, OVER(RXNSET), OWN(EQ_INTEGERSET))                 \
  M(ARRAY, EQ_ARRAY_II, EQ_STRINGPARAMETER, ACTIVECONCTYPE, nullptr, OWN(EQ_INTEGERSET), OWN(EQ_INTEGERSET))    \
  M(ARRAY, EQ_ARRAY_I, EQ_INTEGERPARAMETER, CLSCONCTYPE, nullptr, OVER(CLSSET))                                 \
  M(ARRAY, EQ_ARRAY_S, EQ_INTEGERPARAMETER, RXNCONCTYPE, nullptr, OVER(RXNSET))                                 \
  M(MEMBER, EQ_STRINGSET, RXNACTDEF, "Reaction activity classes")                                               \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, RXNACT, "default Reaction activity value", OVER(RXNACTDEF))             \
  M(ARRAY, EQ_ARRAY_S, EQ_STRINGSET, ACTIVEACT, "Active Activity classes for each reaction", OVER(RXNSET))      \
  M(MEMBER, EQ_PROPMODETYPE, PROPOPTION, "Property calculation option(Simple or Rigorous)")                     \
  M(MEMBER, EQ_YESNO, CALCHEATOFREACTION, nullptr)                                                              \
  M(MEMBER, EQ_POWMETHODDEF, POWMETHOD, nullptr)                                                                \
  M(MEMBER, EQ_REALPARAMETER, EPSPOW, nullptr)                                                                  \
  M(MEMBER, EQ_LOGICALPARAMETER, REACTIONSVALID, "Parameter used by ORB GUI to validity")

// Builds on EQ_VEXRXNATTRDEF through qv::Generated. EQ_VEXRXNCFG derives from this class in turn
// and adds unions over CLSSET and RXNSET, which are sized by the sets derived here.
class QV_API EQ_VEXRXNBASECFG : public qv::Generated<EQ_VEXRXNBASECFG, EQ_VEXRXNATTRDEF> {
  // Statements runs in two parts. The first sizes the OWN index sets and runs once per pass, so
  // the ranges built from NRXN follow the count that statement 9 recomputes. The second assigns
  // the derived sets, the default activities, which are fixed at 1, and the option defaults.
  QV_CONTAINER(EQ_VEXRXNBASECFG, QV_VEXRXNBASECFG_MEMBERS)
  void Statements(const qv::Assignments& set);
};
// Paired with QV_STRUCTURE_REFERENCE_INSTANCES in the source, which instantiates the reference
// types declared here.
QV_STRUCTURE_REFERENCE_DECLARATIONS(EQ_VEXRXNBASECFG)
