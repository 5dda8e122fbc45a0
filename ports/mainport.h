// The root of the material port chain: flow, composition over the port's
// component list, temperature, pressure and enthalpy; and the mole-fraction
// port, which adds the molar volume.
#pragma once

#include "frame/generated.h"
#include "types/variable_types.h"

#define QV_MAINPORT_MEMBERS(M)                                                           \
  M(MEMBER, EQ_FLOW_MOL, F, "Molar flow rate")                                           \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Z, "Mole fractions", OVER(ComponentList()))      \
  M(MEMBER, EQ_TEMPERATURE, T, "Temperature")                                            \
  M(MEMBER, EQ_PRESSURE, P, "Pressure")                                                  \
  M(MEMBER, EQ_ENTH_MOL, H, "Molar enthalpy")

class QV_API EQ_MAINPORT : public qv::Generated<EQ_MAINPORT, EQ_GENERICPORT> {
  QV_CONTAINER(EQ_MAINPORT, QV_MAINPORT_MEMBERS)
  void Statements(const qv::Assignments& set);
};

#define QV_MOLEFRACTIONPORT_MEMBERS(M) M(MEMBER, EQ_VOL_MOL, V, "Molar Volume")

class QV_API EQ_MOLEFRACTIONPORT : public qv::Generated<EQ_MOLEFRACTIONPORT, EQ_MAINPORT> {
  QV_CONTAINER(EQ_MOLEFRACTIONPORT, QV_MOLEFRACTIONPORT_MEMBERS)
};

QV_MULTIPORT_DIRECTIONS(MAINPORT)
QV_MULTIPORT_DIRECTIONS(MOLEFRACTIONPORT)

namespace ports {

// FOR each component c of the port's list: Z(c) := 1/size, all under one
// statement number; an empty list assigns nothing and divides by nothing.
template <class Array>
void EvenComposition(const qv::Assignments& set, int number, EQ_COMPONENTLISTNAME& list, Array& z) {
  const SUValue& components = (*list).v();
  for (EQ_StringSetIter c(components); c.More(); c.Next()) set(number, z(*c), 1.0 / components.SetSize());
}

}  // namespace ports
