// What belongs to a reaction set as a whole rather than to one reaction
// state: the components' molar weights, the catalyst bed's voidage and
// density, the heats of reaction at reference conditions and their
// corrections per reaction and per phase, the property option, the
// components' heat capacities and primary phases, a temperature and the heat
// of reaction with simple properties. It has no equations: its arrays follow
// the reaction set that IRXNCFG names and the component list, its statements
// zero the corrections and copy the set's property option. Holders and the
// heat-of-reaction model reach its members by name.
#pragma once

#include "reactions/vexrxnbasecfg.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

#define QV_VEXRXNBASECFGMODEL_MEMBERS(M)                                                                       \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNBASECFG>, IRXNCFG, nullptr)                                     \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLWEIGHT, MWS, nullptr, OVER(ComponentList()))                                      \
  M(MEMBER, EQ_CAT_FRACTION, BEDVOIDAGE, nullptr)                                                              \
  M(MEMBER, EQ_DENS_MASS_SOL, CATDENSITY, nullptr)                                                             \
  M(ARRAY, EQ_ARRAY_S, EQ_ENTH_MOL, DHRXNREF, "Heat of reaction at specified reference conditions",            \
    OVER((*IRXNCFG).RXNSET))                                                                                   \
  M(ARRAY, EQ_ARRAY_S, EQ_ENTH_MOL, DHRXNCORR, "Heat of reaction correction(0 if no heat of reaction specified)", \
    OVER((*IRXNCFG).RXNSET))                                                                                   \
  M(ARRAY, EQ_ARRAY_SS, EQ_ENTH_MOL, DHRXNCORRPHASE, "Heat of reaction correction in each phase",              \
    OVER((*IRXNCFG).ACTIVEPHASE), OVER((*IRXNCFG).RXNSET))                                                     \
  M(MEMBER, EQ_PROPMODETYPE, PROPOPTION, nullptr)                                                              \
  M(ARRAY, EQ_ARRAY_S, EQ_CPMASSPARAM, CPMC, "component mass capacity", OVER(ComponentList()))                 \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                                                        \
  M(ARRAY, EQ_ARRAY_S, EQ_PRIMARYPHASETYPE, COMPPRIMARYPHASE, nullptr, OVER(ComponentList()))                  \
  M(ARRAY, EQ_ARRAY_S, EQ_ENTH_MOL, HREACTION, "Calculated heat of reaction for simple properties",            \
    OVER((*IRXNCFG).RXNSET))

class QV_API EQ_VEXRXNBASECFGMODEL : public qv::Generated<EQ_VEXRXNBASECFGMODEL, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_VEXRXNBASECFGMODEL, QV_VEXRXNBASECFGMODEL_MEMBERS)
  void Statements(const qv::Assignments& set);
};
// Its references, and the custom blocks' array of configurations with its
// references.
QV_MODEL_ARRAY_DECLARATIONS(EQ_VEXRXNBASECFGMODEL)
