// The combined solids port: the reverse-flow polymer material port with NC
// substreams (mass basis, coal analyses) and CI substreams (mole basis, user
// attributes), each kind over its own integer set of substream numbers, with
// particle size distributions over internal index sets.
#pragma once

#include "ports/reverse_flow_ports.h"

// An attribute array: substream, the components that carry the attribute,
// the attribute's elements (the last two flowsheet-wide sets).
#define QV_TVPORT_ATTRIBUTES(M, NAME, DESCRIPTION, SUBSTREAMS, COMPS, ATTS)                           \
  M(ARRAY, EQ_ARRAY_ISS, EQ_COMPONENTATTRIBUTE, NAME, DESCRIPTION, OVER(SUBSTREAMS),                 \
    OVER(COMPS.LinkedParameter()), OVER(ATTS.LinkedParameter()))

// The flowsheet's sets of user-attribute and general-analysis components
// and attributes, the first global links of every holder of solid
// substreams (the port, the material stream), in their order.
#define QV_SUBSTREAM_ATTRIBUTE_GLOBALS(M)                                                             \
  M(GLOBAL, EQ_STRINGSET, CAUSR1COMPS, "Components with CAUSR1 attribute")                            \
  M(GLOBAL, EQ_STRINGSET, CAUSR2COMPS, "Components with CAUSR2 attribute")                            \
  M(GLOBAL, EQ_STRINGSET, CAUSR3COMPS, "Components with CAUSR3 attribute")                            \
  M(GLOBAL, EQ_STRINGSET, CAUSR4COMPS, "Components with CAUSR4 attribute")                            \
  M(GLOBAL, EQ_STRINGSET, CAUSR5COMPS, "Components with CAUSR5 attribute")                            \
  M(GLOBAL, EQ_STRINGSET, CAUSRACOMPS, "Components with CAUSRA attribute")                            \
  M(GLOBAL, EQ_STRINGSET, CAUSRATTS, nullptr)                                                         \
  M(GLOBAL, EQ_STRINGSET, CAUSRBCOMPS, "Components with CAUSRB attribute")                            \
  M(GLOBAL, EQ_STRINGSET, CAUSRCCOMPS, "Components with CAUSRC attribute")                            \
  M(GLOBAL, EQ_STRINGSET, CAUSRDCOMPS, "Components with CAUSRD attribute")                            \
  M(GLOBAL, EQ_STRINGSET, CAUSRECOMPS, "Components with CAUSRE attribute")                            \
  M(GLOBAL, EQ_STRINGSET, GENANALATTS, nullptr)                                                       \
  M(GLOBAL, EQ_STRINGSET, GENANALCOMPS, "Components with GENANAL attribute")

// The port's whole member table, in the order QV_CONTAINER receives it. The global links come
// first, in alphabetical order, with the CAUSR and GENANAL sets taken from
// QV_SUBSTREAM_ATTRIBUTE_GLOBALS. Then come the two component lists and the two integer sets of
// substream numbers, then the NC block on a mass basis, then the CI block on a molar basis. Each
// block has scalar arrays over its substream set, fractions over substream and component list, a
// PSD array whose second index is an integer set of its own, and attribute arrays. The four NC
// analyses each pair their own component and attribute sets. The ten CAUSR arrays each have their
// own component set but all share CAUSRATTS.
#define QV_TVPORT_MEMBERS(M)                                                                          \
  QV_SUBSTREAM_ATTRIBUTE_GLOBALS(M)                                                                   \
  M(GLOBAL, EQ_INTEGERPARAMETER, NINTERVALSCI, "Number of intervals for CI substreams")               \
  M(GLOBAL, EQ_INTEGERPARAMETER, NINTERVALSNC, "Number of intervals for NC substreams")               \
  M(GLOBAL, EQ_STRINGSET, PROXANALATTS, nullptr)                                                      \
  M(GLOBAL, EQ_STRINGSET, PROXANALCOMPS, "Components with PROXANAL attribute")                        \
  M(GLOBAL, EQ_STRINGSET, SULFANALATTS, nullptr)                                                      \
  M(GLOBAL, EQ_STRINGSET, SULFANALCOMPS, "Components with SULFANAL attribute")                        \
  M(GLOBAL, EQ_STRINGSET, ULTANALATTS, nullptr)                                                       \
  M(GLOBAL, EQ_STRINGSET, ULTANALCOMPS, "Components with ULTANAL attribute")                          \
  M(MEMBER, EQ_COMPONENTLISTNAME, NCSOLIDS, nullptr)                                                  \
  M(MEMBER, EQ_COMPONENTLISTNAME, CISOLIDS, nullptr)                                                  \
  M(MEMBER, EQ_INTEGERSET, NCSOLID, nullptr)                                                          \
  M(MEMBER, EQ_INTEGERSET, CISOLID, nullptr)                                                          \
  M(MEMBER, EQ_INTEGERPARAMETER, PSDCI, nullptr)                                                      \
  M(MEMBER, EQ_INTEGERPARAMETER, PSDNC, nullptr)                                                      \
  M(ARRAY, EQ_ARRAY_I, EQ_TEMPERATURE, T_NC, "Temperature", OVER(NCSOLID))                            \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MASS, FM_NC, "Mass flow rate", OVER(NCSOLID))                          \
  M(ARRAY, EQ_ARRAY_IS, EQ_MASSFRACTION, ZM_NC, "Mass fractions", OVER(NCSOLID), OVER(NCSOLIDS))      \
  M(ARRAY, EQ_ARRAY_I, EQ_VOL_MASS, VM_NC, "Mass specific volume", OVER(NCSOLID))                     \
  M(ARRAY, EQ_ARRAY_I, EQ_ENTH_MASS, HM_NC, "Mass specific enthalpy", OVER(NCSOLID))                  \
  M(ARRAY, EQ_ARRAY_II, EQ_MASSFRACTION, PSD_NC, "PSD weight fractions", OVER(NCSOLID),               \
    OWN(EQ_INTEGERSET))                                                                               \
  QV_TVPORT_ATTRIBUTES(M, PROXANAL, "PROXANAL", NCSOLID, PROXANALCOMPS, PROXANALATTS)                    \
  QV_TVPORT_ATTRIBUTES(M, ULTANAL, "ULTANAL", NCSOLID, ULTANALCOMPS, ULTANALATTS)                        \
  QV_TVPORT_ATTRIBUTES(M, SULFANAL, "SULFANAL", NCSOLID, SULFANALCOMPS, SULFANALATTS)                    \
  QV_TVPORT_ATTRIBUTES(M, GENANAL, "GENANAL", NCSOLID, GENANALCOMPS, GENANALATTS)                        \
  M(ARRAY, EQ_ARRAY_I, EQ_TEMPERATURE, T_CI, "Temperature", OVER(CISOLID))                            \
  M(ARRAY, EQ_ARRAY_I, EQ_FLOW_MOL, F_CI, "Molar flow rate", OVER(CISOLID))                           \
  M(ARRAY, EQ_ARRAY_IS, EQ_MOLEFRACTION, Z_CI, "Mole fractions", OVER(CISOLID), OVER(CISOLIDS))       \
  M(ARRAY, EQ_ARRAY_I, EQ_VOL_MOL, V_CI, "Molar volume", OVER(CISOLID))                               \
  M(ARRAY, EQ_ARRAY_I, EQ_ENTH_MOL, H_CI, "Molar enthalpy", OVER(CISOLID))                            \
  M(ARRAY, EQ_ARRAY_II, EQ_MASSFRACTION, PSD_CI, "PSD weight fractions", OVER(CISOLID),               \
    OWN(EQ_INTEGERSET))                                                                               \
  QV_TVPORT_ATTRIBUTES(M, CAUSR1, "CAUSR1 attributes", CISOLID, CAUSR1COMPS, CAUSRATTS)                  \
  QV_TVPORT_ATTRIBUTES(M, CAUSR2, "CAUSR2 attributes", CISOLID, CAUSR2COMPS, CAUSRATTS)                  \
  QV_TVPORT_ATTRIBUTES(M, CAUSR3, "CAUSR3 attributes", CISOLID, CAUSR3COMPS, CAUSRATTS)                  \
  QV_TVPORT_ATTRIBUTES(M, CAUSR4, "CAUSR4 attributes", CISOLID, CAUSR4COMPS, CAUSRATTS)                  \
  QV_TVPORT_ATTRIBUTES(M, CAUSR5, "CAUSR5 attributes", CISOLID, CAUSR5COMPS, CAUSRATTS)                  \
  QV_TVPORT_ATTRIBUTES(M, CAUSRA, "CAUSRA attributes", CISOLID, CAUSRACOMPS, CAUSRATTS)                  \
  QV_TVPORT_ATTRIBUTES(M, CAUSRB, "CAUSRB attributes", CISOLID, CAUSRBCOMPS, CAUSRATTS)                  \
  QV_TVPORT_ATTRIBUTES(M, CAUSRC, "CAUSRC attributes", CISOLID, CAUSRCCOMPS, CAUSRATTS)                  \
  QV_TVPORT_ATTRIBUTES(M, CAUSRD, "CAUSRD attributes", CISOLID, CAUSRDCOMPS, CAUSRATTS)                  \
  QV_TVPORT_ATTRIBUTES(M, CAUSRE, "CAUSRE attributes", CISOLID, CAUSRECOMPS, CAUSRATTS)

// The port passes itself and EQ_MATERIALPORTRPREV to qv::Generated, so the generated members are
// typed on EQ_TVPORT while the reverse-flow material port stays the base. Every member of
// QV_TVPORT_MEMBERS is added on top of that base, NC and CI arrays alike.
class QV_API EQ_TVPORT : public qv::Generated<EQ_TVPORT, EQ_MATERIALPORTRPREV> {
  // QV_CONTAINER gets the class name and QV_TVPORT_MEMBERS, so each row of that table becomes a
  // member of the port, in the table's order. Adding, removing or moving a row there changes the
  // port itself, including the order of its global links.
  QV_CONTAINER(EQ_TVPORT, QV_TVPORT_MEMBERS)
  void Statements(const qv::Assignments& set);
};

// QV_MULTIPORT_DIRECTIONS is given the port's name without its EQ_ prefix, as TVPORT.
QV_MULTIPORT_DIRECTIONS(TVPORT)
