// The parameters of one reaction of a reaction set: status and phase, the
// bases of concentrations and rates, the rate constant, the forward and
// reverse driving-force components with their exponents, the user's units
// with the factors that convert them, the equilibrium-constant and
// heat-of-reaction data, and the one class block its kinetic class switches
// in. ACTIVEPHASE and PROPOPTION reach the enclosing reaction set.
#pragma once

#include "reactions/drivingforce.h"
#include "reactions/equilrxnparam.h"
#include "reactions/lhhwrxnparam.h"
#include "reactions/rxnclsdefstruct.h"
#include "types/variable_types.h"

// Lists the members in declaration order. ACTIVEPHASE and PROPOPTION are external, and PROPOPTION
// feeds the equilibrium-constant test in Statements. EXPONENT is keyed by ACTIVECOMPS and
// EXPONENTREV by ACTIVECOMPSREV, so writing ACTIVECOMPSREV reshapes the reverse exponents. ZREAC
// and ZPROD span the component list. KEQCOEF (rows by columns), DTEQ and the four class blocks
// each own their integer index sets, and Statements sizes these to element 1 or none. Each class
// block gets element 1 only when RXNCLASS names its class. RATEUNITCONV, CONCUNITCONV1 and
// CONCUNITCONV2 hold unit factors, which default to 1.0, 1.0 and 0.0.
#define QV_VEXRXNPARAMUNION_MEMBERS(M)                                                                              \
  M(EXTERNAL, EQ_STRINGSET, ACTIVEPHASE, nullptr)                                                                 \
  M(EXTERNAL, EQ_STRINGPARAMETER, PROPOPTION, nullptr)                                                            \
  M(MEMBER, EQ_RXNSTATUSDEF, STATUS, nullptr)                                                                     \
  M(MEMBER, EQ_RXNPHASEDEF, PHASE, nullptr)                                                                       \
  M(MEMBER, EQ_CBASISDEF, CBASIS, nullptr)                                                                        \
  M(MEMBER, EQ_RBASISDEF, RBASIS, nullptr)                                                                        \
  M(MEMBER, EQ_KMETHODDEF, KMETHOD, nullptr)                                                                      \
  M(MEMBER, EQ_YESNO, REVERSIBLE, nullptr)                                                                        \
  M(MEMBER, EQ_INTEGERPARAMETER, ISUBCLS, nullptr)                                                                \
  M(MEMBER, EQ_NOTYPE, PRE_EXP, "Pre-exponential constant or rate constant at reference temperature")            \
  M(MEMBER, EQ_ENERGY_ACT, ACT_ENERGY, "Activation energy")                                                       \
  M(MEMBER, EQ_REALVARIABLE, TEMP_EXP, "Temperature exponent for rate constant")                                  \
  M(MEMBER, EQ_TEMPERATURE, TREF, "Reference temperature for kinetic factor")                                     \
  M(MEMBER, EQ_STRINGSET, ACTIVECOMPS, "Components that contribute to the driving force")                         \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, EXPONENT, "component exponents", OVER(ACTIVECOMPS))                       \
  M(MEMBER, EQ_RATEUNITVOLDEF, RATEUNITVOL, nullptr)                                                              \
  M(MEMBER, EQ_RATEUNITCATWTDEF, RATEUNITCATWT, nullptr)                                                          \
  M(MEMBER, EQ_PRESUNITDEF, PRESUNIT, nullptr)                                                                    \
  M(MEMBER, EQ_STRINGSET, REACTANTS, "component id of reactants")                                                 \
  M(MEMBER, EQ_STRINGSET, PRODUCTS, "component id of products")                                                   \
  M(MEMBER, EQ_STRINGSET, RXNCOMPS, "component id of all species relevant to the reaction")                       \
  M(MEMBER, EQ_REVPARAMCALCTYPE_VEXRXNPARAMUNION, REVPARAMCALC, nullptr)                                          \
  M(MEMBER, EQ_STRINGSET, ACTIVECOMPSREV, "Components that contribute to the reverse driving force")              \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, EXPONENTREV, "component exponents for reverse reaction",                  \
    OVER(ACTIVECOMPSREV))                                                                                         \
  M(MEMBER, EQ_KEQMETHODDEF_VEXRXNPARAMUNION, KEQMETHOD, nullptr)                                                 \
  M(ARRAY, EQ_ARRAY_II, EQ_REALVARIABLE, KEQCOEF, "Coef for calculating equilibrium constant", OWN(EQ_INTEGERSET), \
    OWN(EQ_INTEGERSET))                                                                                           \
  M(ARRAY, EQ_ARRAY_I, EQ_TEMP_DIFF, DTEQ, "Temperature approach to equilibrium", OWN(EQ_INTEGERSET))             \
  M(MEMBER, EQ_TEMPERATURE, TREF_DH, "Reference temperature for heat of reaction")                                \
  M(MEMBER, EQ_PRESSURE, PREF_DH, "Reference pressure for heat of reaction")                                      \
  M(MEMBER, EQ_VEXRXNPHASE, PHASE_DH, "Reference phase for heat of reaction")                                     \
  M(MEMBER, EQ_DHOPTTYPE_VEXRXNPARAMUNION, DHOPT, "Option for calculation of heat of reaction")                   \
  M(MEMBER, EQ_ENTH_MOL, DHRXNREF, "Specified heat of reaction at reference conditions")                          \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, ZREAC,                                                                    \
    "Mole fractions in mixture containing reactants at stoichiometric composition", OVER(ComponentList()))        \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, ZPROD,                                                                    \
    "Mole fractions in mixture containing products at stoichiometric composition", OVER(ComponentList()))         \
  M(MEMBER, EQ_REALVARIABLE, SUMREAC, "Sum of reactant stoichiometric coefficients")                              \
  M(MEMBER, EQ_REALVARIABLE, SUMPROD, "Sum of product stoichiometric coefficients")                               \
  M(MEMBER, EQ_YESNO, HASIONS, nullptr)                                                                           \
  M(ARRAY, EQ_ARRAY_I, EQ_POWERLAWRXNPARAM, POWERLAW, nullptr, OWN(EQ_INTEGERSET))                                \
  M(ARRAY, EQ_ARRAY_I, EQ_LHHWRXNPARAM, LHHW, nullptr, OWN(EQ_INTEGERSET))                                        \
  M(ARRAY, EQ_ARRAY_I, EQ_GLHHWRXNPARAM, GLHHW, nullptr, OWN(EQ_INTEGERSET))                                      \
  M(ARRAY, EQ_ARRAY_I, EQ_EQUILRXNPARAM, EQUIL, nullptr, OWN(EQ_INTEGERSET))                                      \
  M(MEMBER, EQ_REALVARIABLE, RATEUNITCONV, nullptr)                                                               \
  M(MEMBER, EQ_REALVARIABLE, CONCUNITCONV1, nullptr)                                                              \
  M(MEMBER, EQ_REALVARIABLE, CONCUNITCONV2, nullptr)

// The base is EQ_RXNCLSDEFSTRUCT; qv::Generated takes the class itself as its first argument and
// that base as its second.
class QV_API EQ_VEXRXNPARAMUNION : public qv::Generated<EQ_VEXRXNPARAMUNION, EQ_RXNCLSDEFSTRUCT> {
  // Expands the member list into the class. QV_CONTAINER_DEFINITIONS in the source file defines
  // them under the name "Structure VEXRXNPARAMUNION".
  QV_CONTAINER(EQ_VEXRXNPARAMUNION, QV_VEXRXNPARAMUNION_MEMBERS)
  void Statements(const qv::Assignments& set);
};
// Declares the structure's references, which QV_STRUCTURE_REFERENCE_INSTANCES defines at the end
// of the source file.
QV_STRUCTURE_REFERENCE_DECLARATIONS(EQ_VEXRXNPARAMUNION)
