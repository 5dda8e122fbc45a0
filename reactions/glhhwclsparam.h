// The parameter block of a generalized-LHHW kinetic class: the class's phase
// and concentration basis, the adsorption expression all its reactions share,
// and the pressure unit of its partial pressures with the two numbers that
// convert it to N/sqm, c[N/sqm] = CONCUNITCONV1 * c[unit] + CONCUNITCONV2.
#pragma once

#include "reactions/adsorption.h"
#include "reactions/vexrxnattrdef.h"
#include "types/parameter_types.h"

#define QV_GLHHWCLSPARAM_MEMBERS(M)                                                                      \
  M(MEMBER, EQ_RXNPHASEDEF, PHASE, nullptr)                                                              \
  M(MEMBER, EQ_CBASISDEF, CBASIS, nullptr)                                                               \
  QV_ADSORPTION_MEMBERS(M, "Number of terms in the Adsorption expression", "Set for adsorption terms") \
  M(MEMBER, EQ_PRESUNITDEF, PRESUNIT, nullptr)                                                           \
  M(MEMBER, EQ_REALVARIABLE, CONCUNITCONV1, nullptr)                                                     \
  M(MEMBER, EQ_REALVARIABLE, CONCUNITCONV2, nullptr)

class QV_API EQ_GLHHWCLSPARAM : public qv::Generated<EQ_GLHHWCLSPARAM, EQ_VEXRXNATTRDEF> {
  QV_CONTAINER(EQ_GLHHWCLSPARAM, QV_GLHHWCLSPARAM_MEMBERS)
  void Statements(const qv::Assignments& set);
};
QV_STRUCTURE_REFERENCE_DECLARATIONS(EQ_GLHHWCLSPARAM)
