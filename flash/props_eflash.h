// The electrolyte flash: splits a feed given on the apparent-component basis
// (FF, ZF, HF) into a vapour (Y), a liquid+salt phase (XS) with its
// salt-free liquid (X), and one solid phase per salt reaction (W), and
// carries the true composition after the chemistry's reactions (ZT), the
// reactions' extents and the components' generation. Its chemistry is the
// flowsheet's global structure that CHEMISTRYNAME names; its holder (the
// material stream) or the host's user gives the name.
#pragma once

#include "flash/eflash.h"

#define QV_PROPS_EFLASH_MEMBERS(M)                                                  \
  QV_EFLASH_LINKS(M)                                                                \
  QV_EFLASH_CHEMISTRY(M)                                                            \
  M(MEMBER, EQ_EFFICTYPE, EFFTYPE, "Efficiency type")                               \
  QV_EFLASH_OPTIONS(M)                                                              \
  M(MEMBER, EQ_NOTYPE, LSF, "Liquid+salt fraction")                                 \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, XS, "Liquid+salt mole fractions", OVER(ComponentList())) \
  M(MEMBER, EQ_ENTH_MOL, HLS, "Liquid+salt enthalpy")                               \
  QV_EFLASH_LIQUID(M)                                                               \
  M(MEMBER, EQ_NOTYPE, VF, "Vapor fraction")                                        \
  M(MEMBER, EQ_VAPFRACTION_WIDE, VFR, nullptr)                                      \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Y, "Vapor mole fractions", OVER(ComponentList())) \
  M(MEMBER, EQ_ENTH_MOL_VAP, HV, "Vapor enthalpy")                                  \
  M(MEMBER, EQ_ENTR_MOL_VAP, SV, "Vapor entropy")                                   \
  M(MEMBER, EQ_DENS_MOL_VAP, RHOV, "Vapor density")                                 \
  M(MEMBER, EQ_MOLWEIGHT, MWV, "Vapor mole weight")                                 \
  QV_EFLASH_SALTS(M)                                                                \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, GEN, "Component generation", OVER(ComponentList())) \
  QV_EFLASH_EQUILIBRIUM(M)                                                          \
  QV_EFLASH_EXTENTS(M)                                                              \
  M(MEMBER, EQ_TEMPERATURE, T, "Temperature")                                       \
  M(MEMBER, EQ_PRESSURE, P, "Pressure")                                             \
  QV_EFLASH_SALT_STARTS(M)

class QV_API EQ_PROPS_EFLASH : public qv::Generated<EQ_PROPS_EFLASH, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_PROPS_EFLASH, QV_PROPS_EFLASH_MEMBERS)
  void Statements(const qv::Assignments& set);
  QV_EFLASH_EVALUATION(Prod81141752, Prod81142688, Sigma89432824, Sigma89435256, Sigma89436472, Sigma89438192,
                       Sigma89441368, Sigma89442328, Sigma89443792, Sigma89449304, Sigma89450272, Sigma89451744,
                       Sigma89453112, Sigma89456048, Sigma89475096, Sigma89475408, Sigma89483280)
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_EFLASH)
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_PROPS_EFLASH, EQ_PROPS_EFLASH>)
