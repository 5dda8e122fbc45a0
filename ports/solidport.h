// The solid port: the mole-fraction port with one solid substream's identity
// and mass-basis state, its particle size distribution and its component
// attributes. Its sets and start values come from the options of its
// component list.
#pragma once

#include "basekit/generic.h"
#include "ports/mainport.h"
#include "types/parameter_types.h"

// A user attribute: the components that carry it (an internal index set
// filled from the list's option of the attribute's name), by the elements.
#define QV_SOLIDPORT_USER_ATTRIBUTE(M, NAME) \
  M(ARRAY, EQ_ARRAY_SS, EQ_COMPONENTATTRIBUTE, NAME, #NAME, OWN(EQ_STRINGSET), OVER(CAUSRELEMENTS))
// A coal analysis: the components that carry it by the analysis's own
// elements, both internal index sets.
#define QV_SOLIDPORT_ANALYSIS(M, NAME) \
  M(ARRAY, EQ_ARRAY_SS, EQ_COMPONENTATTRIBUTE, NAME, #NAME, OWN(EQ_STRINGSET), OWN(EQ_STRINGSET))

#define QV_SOLIDPORT_MEMBERS(M)                                                                       \
  M(MEMBER, EQ_SUBSTREAMTYPES, SUBSTREAMTYPE, "Substream type")                                       \
  M(MEMBER, EQ_SUBSTREAMNAMESTYPE, SUBSTREAMNAME, "Substream Name")                                   \
  M(MEMBER, EQ_FLOW_MASS, FM, "Mass flow rate")                                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_MASSFRACTION, ZM, "Mass fractions", OVER(ComponentList()))                  \
  M(MEMBER, EQ_VOL_MASS, VM, "Mass specific volume")                                                  \
  M(MEMBER, EQ_ENTH_MASS, HM, "Mass specific enthalpy")                                               \
  M(MEMBER, EQ_STRINGPARAMETER, PSDNAME, "Name of the PSD")                                           \
  M(MEMBER, EQ_INTEGERPARAMETER, NINTERVALS, "Number of PSD intervals")                               \
  M(MEMBER, EQ_INTEGERSET, INTERVALS, nullptr)                                                        \
  M(MEMBER, EQ_INTEGERSET, INTERVALS1, nullptr)                                                       \
  M(ARRAY, EQ_ARRAY_I, EQ_LENGTHPARAMETER, SIZES, "PSD size range", OVER(INTERVALS1))                 \
  M(ARRAY, EQ_ARRAY_I, EQ_FRACTION, PSDZW, "PSD weight fractions", OVER(INTERVALS))                   \
  M(MEMBER, EQ_STRINGSET, CAUSRELEMENTS, "Names of Comp. Attr. Elements")                             \
  QV_SOLIDPORT_USER_ATTRIBUTE(M, CAUSR1)                                                              \
  QV_SOLIDPORT_USER_ATTRIBUTE(M, CAUSR2)                                                              \
  QV_SOLIDPORT_USER_ATTRIBUTE(M, CAUSR3)                                                              \
  QV_SOLIDPORT_USER_ATTRIBUTE(M, CAUSR4)                                                              \
  QV_SOLIDPORT_USER_ATTRIBUTE(M, CAUSR5)                                                              \
  QV_SOLIDPORT_USER_ATTRIBUTE(M, CAUSRA)                                                              \
  QV_SOLIDPORT_USER_ATTRIBUTE(M, CAUSRB)                                                              \
  QV_SOLIDPORT_USER_ATTRIBUTE(M, CAUSRC)                                                              \
  QV_SOLIDPORT_USER_ATTRIBUTE(M, CAUSRD)                                                              \
  QV_SOLIDPORT_USER_ATTRIBUTE(M, CAUSRE)                                                              \
  QV_SOLIDPORT_USER_ATTRIBUTE(M, CACLASS0)                                                            \
  QV_SOLIDPORT_ANALYSIS(M, PROXANAL)                                                                  \
  QV_SOLIDPORT_ANALYSIS(M, ULTANAL)                                                                   \
  QV_SOLIDPORT_ANALYSIS(M, SULFANAL)                                                                  \
  QV_SOLIDPORT_ANALYSIS(M, GENANAL)

class QV_API EQ_SOLIDPORT : public qv::Generated<EQ_SOLIDPORT, EQ_MOLEFRACTIONPORT> {
  QV_CONTAINER(EQ_SOLIDPORT, QV_SOLIDPORT_MEMBERS)
  void Statements(const qv::Assignments& set);
};

QV_MULTIPORT_DIRECTIONS(SOLIDPORT)
