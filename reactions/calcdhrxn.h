// The heats of reaction of every reaction of a reaction set, from the
// enthalpies of two stoichiometric mixtures: one of the reaction's reactants
// and one of its products, each in the proportions of the coefficients. The
// enthalpies come from the vapour or liquid enthalpy procedures at the
// reaction's reference temperature and pressure, or, with simple
// properties, from constant component heat capacities between the reference
// temperature and T. From them the model writes, by equations, its holder's
// heats at reference conditions, the corrections to a heat the user gave,
// those corrections on the reaction's phase and, with simple properties, the
// heat of reaction at T. It reaches the holder's four arrays by name.
#pragma once

#include "reactions/vexrxncfg.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

namespace qv {
// The holder's heats per reaction, and per phase and reaction.
using ReactionHeats = EQ_ARRAY_S<EQ_ENTH_MOL, EQ_ENTH_MOL>;
using PhaseReactionHeats = EQ_ARRAY_SS<EQ_ENTH_MOL, EQ_ENTH_MOL>;
// Mole fractions per reaction and component.
using ReactionMixtures = EQ_ARRAY_SS<EQ_MOLEFRACTION, EQ_MOLEFRACTION>;
}  // namespace qv

#define QV_CALCDHRXN_MEMBERS(M)                                                                                      \
  M(GLOBAL, EQ_REALPARAMETER, C_TO_K, nullptr)                                                                       \
  M(EXTERNAL, qv::ReactionHeats, DHRXNCORR, nullptr)                                                                 \
  M(EXTERNAL, qv::PhaseReactionHeats, DHRXNCORRPHASE, nullptr)                                                       \
  M(EXTERNAL, qv::ReactionHeats, DHRXNREF, nullptr)                                                                  \
  M(EXTERNAL, qv::ReactionHeats, HREACTION, nullptr)                                                                 \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG>, IRXNCFG, nullptr)                                               \
  M(MEMBER, EQ_STRINGPARAMETER, IRXN, nullptr)                                                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_ENTH_MOL, DHPROP, nullptr, OVER((*IRXNCFG).RXNSET))                                        \
  M(ARRAY, EQ_ARRAY_S, EQ_ENTH_MOL, HREAC, "Enthalpy of mixture containing reactants at stoichiometric composition",  \
    OVER((*IRXNCFG).RXNSET))                                                                                         \
  M(ARRAY, EQ_ARRAY_S, EQ_ENTH_MOL, HPROD, "Enthalpy of mixture containing products at stoichiometric composition",   \
    OVER((*IRXNCFG).RXNSET))                                                                                         \
  M(ARRAY, EQ_ARRAY_SS, EQ_MOLEFRACTION, ZREAC,                                                                      \
    "Mole fractions in mixture containing reactants at stoichiometric composition", OVER((*IRXNCFG).RXNSET),          \
    OVER(ComponentList()))                                                                                           \
  M(ARRAY, EQ_ARRAY_SS, EQ_MOLEFRACTION, ZPROD,                                                                      \
    "Mole fractions in mixture containing products at stoichiometric composition", OVER((*IRXNCFG).RXNSET),           \
    OVER(ComponentList()))                                                                                           \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, SUMREAC, "Sum of reactant stoichiometric coefficients",                      \
    OVER((*IRXNCFG).RXNSET))                                                                                         \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, SUMPROD, "Sum of product stoichiometric coefficients",                       \
    OVER((*IRXNCFG).RXNSET))                                                                                         \
  M(ARRAY, EQ_ARRAY_S, EQ_STRINGSET, INERTS, "component id of inerts", OVER((*IRXNCFG).RXNSET))                      \
  M(MEMBER, EQ_PROPMODETYPE, PROPOPTION, nullptr)                                                                    \
  M(ARRAY, EQ_ARRAY_S, EQ_CPMASSPARAM, CPMC, "component mass capacity", OVER(ComponentList()))                       \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLWEIGHT, MWC, "Component molar weights", OVER(ComponentList()))                          \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                                                              \
  M(ARRAY, EQ_ARRAY_S, EQ_PRIMARYPHASETYPE, COMPPRIMARYPHASE, nullptr, OVER(ComponentList()))

class QV_API EQ_CALCDHRXN : public qv::Generated<EQ_CALCDHRXN, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_CALCDHRXN, QV_CALCDHRXN_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);

  // On current values, for the reaction r stands on: the sums of the
  // reactants' and of the products' coefficients, and the sensible heats of
  // the reactant and product mixtures from the reference temperature to T
  // (kJ/kmol).
  double Sigma86924064(EQ_StringSetIter& r);
  double Sigma86924440(EQ_StringSetIter& r);
  double Sigma86930240(EQ_StringSetIter& r);
  double Sigma86932376(EQ_StringSetIter& r);

 private:
  EQ_REALVARIABLE& Coefficient(const char* r, const char* c, const char* phase);
  double SensibleHeat(const char* r, qv::ReactionMixtures& z);
};
QV_MODEL_ARRAY_DECLARATIONS(EQ_CALCDHRXN)
