// The SI mole-fraction port: the mole-fraction port's quantities as untyped
// variables in SI units (kmol/s, K, Pa, J/kmol), marked for export.
#pragma once

#include "frame/generated.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

#define QV_MOLEFRACTIONPORT_SI_MEMBERS(M)      \
  M(MEMBER, EQ_EXPORTPARAM, EXPORTAS, nullptr) \
  M(MEMBER, EQ_NOTYPE, F, "Molar flow rate")   \
  M(MEMBER, EQ_NOTYPE, T, "Temperature")       \
  M(MEMBER, EQ_NOTYPE, P, "Pressure")          \
  M(MEMBER, EQ_NOTYPE, H, "Molar enthalpy")    \
  M(MEMBER, EQ_NOTYPE, V, "Molar volume")      \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, Z, "Mole fractions", OVER(ComponentList()))

class QV_API EQ_MOLEFRACTIONPORT_SI : public qv::Generated<EQ_MOLEFRACTIONPORT_SI, EQ_GENERICPORT> {
  QV_CONTAINER(EQ_MOLEFRACTIONPORT_SI, QV_MOLEFRACTIONPORT_SI_MEMBERS)
  void Statements(const qv::Assignments& set);
};

QV_MULTIPORT_DIRECTIONS(MOLEFRACTIONPORT_SI)
