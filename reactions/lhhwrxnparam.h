// The parameter block of a reaction of kind "LHHW": its adsorption terms and
// the power of its adsorption expression, and the coefficients of its
// driving-force constants.
#pragma once

#include "reactions/adsorption.h"
#include "reactions/drivingforce.h"

#define QV_LHHWRXNPARAM_MEMBERS(M)                                                                     \
  QV_ADSORPTION_MEMBERS(M, "Number of term in the Adsoprtion expression", "Set of adsorption terms") \
  QV_DRIVING_FORCE_MEMBERS(M)

class QV_API EQ_LHHWRXNPARAM : public qv::Generated<EQ_LHHWRXNPARAM, EQ_GENERICSTRUCTURE> {
  QV_CONTAINER(EQ_LHHWRXNPARAM, QV_LHHWRXNPARAM_MEMBERS)
  void Statements(const qv::Assignments& set);
};
QV_STRUCTURE_REFERENCE_DECLARATIONS(EQ_LHHWRXNPARAM)
