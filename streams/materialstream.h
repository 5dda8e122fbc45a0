// The material stream: the library's general flowsheet stream, which a host
// creates by name and connects between two blocks through its inlet IN_F and
// outlet OUT_P. From its options and its ports' connection flags it decides
// whether it computes its own properties (a feed or a reverse-flow stream)
// or carries its inlet through, which one of its twenty optional property
// and flash blocks it holds (ten for forward flow, ten for reverse flow) and
// whether it holds a stream property sensor. It also holds the elements of
// its named petroleum assays and blends, and hands the host its script
// "Reconcile".
#pragma once

#include "basekit/generic.h"
#include "equilibrium/props_lwe.h"
#include "flash/chemistry.h"
#include "flash/props_eflash.h"
#include "flash/props_flash2.h"
#include "flash/props_flash2w.h"
#include "flash/props_flash3.h"
#include "frame/generated.h"
#include "frame/script_holder.h"
#include "ports/tvport.h"
#include "properties/props_liquid.h"
#include "properties/props_solid.h"
#include "properties/props_vapor.h"
#include "sensors/strmsensor.h"
#include "streams/assay_blend.h"
#include "streams/stream_members.h"
#include "streams/materialstream_evaluation.h"
#include "streams/reconcile_script.h"
#include "types/parameter_types.h"

// In registration order. Each block array has its own index set (OWN), made
// {1} while the block is wanted and {} otherwise; the sensor's references
// TSTREAM and Z reach the stream's T and ZN.
#define QV_MATERIALSTREAM_MEMBERS(M) \
  QV_SUBSTREAM_ATTRIBUTE_GLOBALS(M)                                                                                                      \
  M(GLOBAL, EQ_FLASHMODE, GLOBALFLASHBASIS, "Global flash calculation method")                                                           \
  M(GLOBAL, EQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                                                         \
  M(GLOBAL, EQ_LOGICALPARAMETER, GLOBALRFLOW, "Simulation supports reverse flow")                                                        \
  M(GLOBAL, EQ_COMPONENTS, GLOBALSTREAMCLASS, "Global Stream Class")                                                                     \
  M(GLOBAL, EQ_INTEGERPARAMETER, NINTERVALSCI, "Number of intervals for CI substreams")                                                  \
  M(GLOBAL, EQ_INTEGERPARAMETER, NINTERVALSNC, "Number of intervals for NC substreams")                                                  \
  M(GLOBAL, EQ_STRINGSET, PROXANALATTS, nullptr)                                                                                         \
  M(GLOBAL, EQ_STRINGSET, PROXANALCOMPS, "Components with PROXANAL attribute")                                                           \
  M(GLOBAL, EQ_STRINGSET, STREAMCLASSSET, nullptr)                                                                                       \
  M(GLOBAL, EQ_STRINGSET, SULFANALATTS, nullptr)                                                                                         \
  M(GLOBAL, EQ_STRINGSET, SULFANALCOMPS, "Components with SULFANAL attribute")                                                           \
  M(GLOBAL, EQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                                                      \
  M(GLOBAL, EQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                                                      \
  M(GLOBAL, EQ_STRINGSET, ULTANALATTS, nullptr)                                                                                          \
  M(GLOBAL, EQ_STRINGSET, ULTANALCOMPS, "Components with ULTANAL attribute")                                                             \
  M(GLOBAL, EQ_REALPARAMETER, UPDATEVERSION, nullptr)                                                                                    \
  M(PORT, EQ_TVPORT, IN_F, "Input, (Optional)", 4, 1)                                                                                    \
  M(PORT, EQ_TVPORT, OUT_P, "Output, (Optional)", 8, 1)                                                                                  \
  M(MEMBER, EQ_VALIDFWPHASETYPE, VALIDPHASES, "Valid phases")                                                                            \
  M(MEMBER, EQ_FLOWBASISVAL_MATERIALSTREAM, FLOWBASIS, "Flow basis")                                                                     \
  M(MEMBER, EQ_COMPBASISVAL_MATERIALSTREAM, COMPBASIS, "Composition basis")                                                              \
  M(MEMBER, EQ_LOGICALPARAMETER, TOTFLOWSPEC, "Normalize component flows")                                                               \
  M(MEMBER, EQ_LOGICALPARAMETER, PDRIVEN, "Model is pressure driven")                                                                    \
  M(MEMBER, EQ_SOLVENTTYPE_MATERIALSTREAM, SOLVENT, "Component ID of solvent")                                                           \
  M(MEMBER, EQ_LOGICALPARAMETER, ASSAYBLEND, "Use petroleum assays/blends")                                                              \
  M(MEMBER, EQ_STRINGSET, FEEDCOMPS, nullptr)                                                                                            \
  M(MEMBER, EQ_STRINGSET, FEEDINDEX, nullptr)                                                                                            \
  M(MEMBER, EQ_STRINGSET, FEEDINDEX1, nullptr)                                                                                           \
  M(MEMBER, EQ_STRINGSET, VCOMPS, nullptr)                                                                                               \
  M(MEMBER, EQ_STRINGSET, LCOMPS, nullptr)                                                                                               \
  M(MEMBER, EQ_STRINGSET, SCOMPS, nullptr)                                                                                               \
  M(MEMBER, EQ_STRINGSET, L1COMPS, nullptr)                                                                                              \
  M(MEMBER, EQ_STRINGSET, L2COMPS, nullptr)                                                                                              \
  M(MEMBER, EQ_STRINGSET, ASSAYNAMES, nullptr)                                                                                           \
  M(MEMBER, EQ_STRINGSET, BLENDNAMES, nullptr)                                                                                           \
  M(MEMBER, EQ_YESNO, SENSORACTIVE, "Stream sensor is active")                                                                           \
  M(MEMBER, EQ_PASSTHROUGHVAL_MATERIALSTREAM, PASSTHROUGH, "Input to output connection")                                                 \
  M(MEMBER, EQ_LOGICALPARAMETER, TEARSTREAM, "Tear the stream")                                                                          \
  M(MEMBER, EQ_FLASHMODE, FLASHBASIS, "Basis for solving flash")                                                                         \
  M(MEMBER, EQ_FLOW_MOL_REV, F, "Total mole flow")                                                                                       \
  M(MEMBER, EQ_FLOW_MASS_REV, FM, "Total mass flow")                                                                                     \
  M(MEMBER, EQ_FLOW_VOL_REV, FV, "Total volume flow")                                                                                    \
  M(MEMBER, EQ_FLOW_VOL_REV, FVLSTD, "Total std. liq. vol. flow")                                                                        \
  M(MEMBER, EQ_FLOW_MOL_REV, FR, "Specified total molar flow")                                                                           \
  M(MEMBER, EQ_FLOW_MASS_REV, FMR, "Specified total mass flow")                                                                          \
  M(MEMBER, EQ_FLOW_VOL_REV, FVR, "Specified total volume flow")                                                                         \
  M(MEMBER, EQ_FLOW_VOL_REV, FVLSTDR, "Specified total std. liq. vol. flow")                                                             \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION_WIDE, ZR, "Specified mole fraction", OVER(FEEDINDEX))                                             \
  M(ARRAY, EQ_ARRAY_S, EQ_MASSFRACTION_WIDE, ZMR, "Specified mass fraction", OVER(FEEDINDEX))                                            \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_LARGE, ZVLSTDR, "Specified std. liq. vol. fraction", OVER(FEEDINDEX))                                      \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL_REV, FCR, "Specified component mole flow", OVER(FEEDINDEX))                                           \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MASS_REV, FMCR, "Specified component mass flow", OVER(FEEDINDEX))                                         \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_VOL_REV, FVLSTDCR, "Specified component std. liq. vol. flow", OVER(FEEDINDEX))                            \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION_WIDE, Z, nullptr, OVER(ComponentList()))                                                          \
  M(ARRAY, EQ_ARRAY_S, EQ_MASSFRACTION_WIDE, ZM, nullptr, OVER(ComponentList()))                                                         \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_LARGE, ZVLSTD, nullptr, OVER(FEEDINDEX1))                                                                  \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL_REV, FC, nullptr, OVER(ComponentList()))                                                              \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MASS_REV, FMC, nullptr, OVER(ComponentList()))                                                            \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_VOL_REV, FVLSTDC, nullptr, OVER(FEEDINDEX1))                                                              \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, ZN, "Mole fraction", OVER(ComponentList()))                                                      \
  M(ARRAY, EQ_ARRAY_S, EQ_MASSFRACTION, ZMN, "Mass fraction", OVER(ComponentList()))                                                     \
  M(ARRAY, EQ_ARRAY_S, EQ_FRACTION, ZVLSTDN, "std. liq. vol. fraction", OVER(FEEDINDEX1))                                                \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL_REV, FCN, "Component mole flow", OVER(ComponentList()))                                               \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MASS_REV, FMCN, "Component mass flow", OVER(ComponentList()))                                             \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_VOL_REV, FVLSTDCN, "Component std. liq. vol. flow", OVER(FEEDINDEX1))                                     \
  M(ARRAY, EQ_ARRAY_S, EQ_CONC_MOLE, C, "Mole concentration", OVER(FEEDINDEX))                                                           \
  M(ARRAY, EQ_ARRAY_S, EQ_CONC_MASS, CM, "Mass concentration", OVER(FEEDINDEX))                                                          \
  QV_STREAM_STATE_MEMBERS(M)                                                                                                             \
  M(MEMBER, EQ_STRINGPARAMETER, CHEMID, nullptr)                                                                                         \
  M(MEMBER, EQ_FLOW_MOL_REV, F_T, "True total mole flow")                                                                                \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, GEN, "Electrolyte Chemistry Component Generation", OVER(ComponentList()))                              \
  M(MEMBER, EQ_STRINGSET, GLOBALCHEM, nullptr)                                                                                           \
  M(MEMBER, EQ_MOLWEIGHT, MW_A, "Molar weight of specified feed")                                                                        \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHO_A, "Liquid molar density")                                                                              \
  M(MEMBER, EQ_STRINGSET, SIMAPP, "Simulation approach")                                                                                 \
  M(MEMBER, EQ_STRINGPARAMETER, SSIMAPP, nullptr)                                                                                        \
  M(MEMBER, EQ_YESNO, TRUECOMPS, "Flash uses True Components")                                                                           \
  M(MEMBER, EQ_YESNO, EFLASH, "Flash uses True Components")                                                                              \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION_WIDE, ZR_N, nullptr, OVER(ComponentList()))                                                       \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_CHEMISTRY>, CHEMISTRYNAME, "Name of the Global Structure of Electrolyte Chemistry Information") \
  M(MEMBER, EQ_YESNO, MIXEDSUBSTREAM, "Mixed substream is present")                                                                      \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_SOLID, PSOL, nullptr, OWN(EQ_INTEGERSET))                                                                \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_VAPOR, PVAP, nullptr, OWN(EQ_INTEGERSET))                                                                \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_EFLASH, PEVAP, nullptr, OWN(EQ_INTEGERSET))                                                              \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_LIQUID, PLIQ, nullptr, OWN(EQ_INTEGERSET))                                                               \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_EFLASH, PELIQ, nullptr, OWN(EQ_INTEGERSET))                                                              \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_LWE, PLIQW, nullptr, OWN(EQ_INTEGERSET))                                                                 \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_FLASH2, PFLASH2, nullptr, OWN(EQ_INTEGERSET))                                                            \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_EFLASH, PEFLASH2, nullptr, OWN(EQ_INTEGERSET))                                                           \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_FLASH2W, PFLASH2W, nullptr, OWN(EQ_INTEGERSET))                                                          \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_FLASH3, PFLASH3, nullptr, OWN(EQ_INTEGERSET))                                                            \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_SOLID, PSOL_REV, nullptr, OWN(EQ_INTEGERSET))                                                            \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_VAPOR, PVAP_REV, nullptr, OWN(EQ_INTEGERSET))                                                            \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_EFLASH, PEVAP_REV, nullptr, OWN(EQ_INTEGERSET))                                                          \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_LIQUID, PLIQ_REV, nullptr, OWN(EQ_INTEGERSET))                                                           \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_EFLASH, PELIQ_REV, nullptr, OWN(EQ_INTEGERSET))                                                          \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_LWE, PLIQW_REV, nullptr, OWN(EQ_INTEGERSET))                                                             \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_FLASH2, PFLASH2_REV, nullptr, OWN(EQ_INTEGERSET))                                                        \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_EFLASH, PEFLASH2_REV, nullptr, OWN(EQ_INTEGERSET))                                                       \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_FLASH2W, PFLASH2W_REV, nullptr, OWN(EQ_INTEGERSET))                                                      \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_FLASH3, PFLASH3_REV, nullptr, OWN(EQ_INTEGERSET))                                                        \
  M(ARRAY, EQ_ARRAY_S, EQ_ASSAY, ASSAYS, nullptr, OVER(ASSAYNAMES))                                                                      \
  M(ARRAY, EQ_ARRAY_S, EQ_BLEND, BLENDS, nullptr, OVER(BLENDNAMES))                                                                      \
  M(MAPPED, EQ_ARRAY_I, EQ_STRMSENSOR, SSENSOR, nullptr, "TSTREAM\0T\0Z\0ZN\0", OWN(EQ_INTEGERSET))                                      \
  M(MEMBER, EQ_COMPONENTS, STREAMCLASS, "Local stream class")                                                                            \
  M(MEMBER, EQ_YESNO, SOLIDSPRESENT, "NC or CI solids present?")                                                                         \
  M(MEMBER, EQ_INTEGERSET, NCSOLID, nullptr)                                                                                             \
  M(MEMBER, EQ_INTEGERSET, CISOLID, nullptr)                                                                                             \
  M(MEMBER, EQ_INTEGERPARAMETER, PSDCI, nullptr)                                                                                         \
  M(MEMBER, EQ_INTEGERPARAMETER, PSDNC, nullptr)                                                                                         \
  M(MEMBER, EQ_COMPONENTLISTNAME, NCSOLIDS, "Componentlist name of NC substream")                                                        \
  M(MEMBER, EQ_COMPONENTLISTNAME, CISOLIDS, "Componentlist name of CI substream")                                                        \
  M(MEMBER, EQ_POS_SMALL, RHOM_NC, nullptr)                                                                                              \
  M(MEMBER, EQ_DENS_MOL, RHO_CI, nullptr)

// Its composition is held in several arrays over different index sets. Z, ZM, FC, FMC, ZN, ZMN,
// FCN, FMCN and ZR_N are over the component list. The specified arrays ZR to FVLSTDCR and the
// concentrations C and CM are over FEEDINDEX, and ZVLSTD, FVLSTDC, ZVLSTDN and FVLSTDCN are over
// FEEDINDEX1. Each element of ASSAYS and BLENDS reads this stream's FLOWBASIS and COMPBASIS. It
// emits its ZVLSTDN equations only while FLOWBASIS is "StdVol" or COMPBASIS is "StdVol-Flow" or
// "StdVol-Frac".
class QV_API EQ_MATERIALSTREAM : public qv::Generated<EQ_MATERIALSTREAM, EQ_GENERICSTREAM> {
  // The sensor's mapping string names members in pairs, the sensor's reference first and the
  // stream's member second. The sensor has a T member of its own, so its stream temperature
  // reference must be TSTREAM and mapped onto this stream's T. Its Z is bound to this stream's ZN,
  // the EQ_MOLEFRACTION array over the component list, not to this stream's Z of type
  // EQ_MOLEFRACTION_WIDE. Because the pairs name members by string, renaming T or ZN here means
  // changing that string too. The sensor's six sub-model arrays have the same types as this
  // stream's PVAP, PLIQ, PLIQW, PFLASH2, PFLASH2W and PFLASH3.
  QV_CONTAINER(EQ_MATERIALSTREAM, QV_MATERIALSTREAM_MEMBERS)
  QV_SHARED_SCRIPT
  void Statements(const qv::Assignments& set);
  QV_MATERIALSTREAM_EVALUATION_MEMBERS

 private:
  // The statements after pass 0, in their order.
  void Options(const qv::Assignments& set);
  void ComponentSets(const qv::Assignments& set);
  void Electrolyte(const qv::Assignments& set);
  void BlockSettings(const qv::Assignments& set);
  void Specifications(const qv::Assignments& set);
  void Substreams(const qv::Assignments& set);

 public:
  // The private stretches below number every equation entry from 1 to 373, with no gap or overlap.
  // The counts are 143 + 9 + 35 + 15 + 34 + 11 + 10 + 38 + 12 + 22 + 11 + 1 + 32 = 373, so keeping
  // the ranges joined means an added entry shifts every later range. The assay elements emit
  // equation 1 once per component inside forEach, so a number can stand for a family of equations.
  // The 373 therefore counts entries in the list, not equations emitted.
  void Equations(qv::EquationWalk& eq);

 private:
  // The equation list's stretches, in list order, under the file that holds
  // each (streams/materialstream_eq_*.cpp).
  // materialstream_eq_connections.cpp
  void BlockConnections(qv::EquationWalk& eq);          // 1-143

  // materialstream_eq_passthrough.cpp
  void OutletEqualsInlet(qv::EquationWalk& eq);         // 144-152
  // Thirty-five entries, 153 to 187, numbered on from OutletEqualsInlet's nine (144 to 152) in the
  // same file.
  void PassThrough(qv::EquationWalk& eq);               // 153-187

  // materialstream_eq_state.cpp
  void StateFromPorts(qv::EquationWalk& eq);            // 188-202
  // Thirty-four entries, 203 to 236, following the fifteen of StateFromPorts.
  void FlowBases(qv::EquationWalk& eq);                 // 203-236
  // Eleven entries, 237 to 247, ending the state file's stretch just before the composition file's
  // begins at 248.
  void MixtureRelations(qv::EquationWalk& eq);          // 237-247

  // materialstream_eq_composition.cpp
  void BasisComponentFlows(qv::EquationWalk& eq);       // 248-257
  // Thirty-eight entries, 258 to 295, the longest stretch after the 143 block connections.
  void CompositionBases(qv::EquationWalk& eq);          // 258-295
  // Twelve entries, 296 to 307, ending the composition file's stretch before the connected-inlet
  // flows begin at 308.
  void Concentrations(qv::EquationWalk& eq);            // 296-307

  // materialstream_eq_connected.cpp
  void ConnectedInletFlows(qv::EquationWalk& eq);       // 308-329
  // Eleven entries, 330 to 340, leaving 341 as the single entry of SensorVapourFraction.
  void ReverseOutletComposition(qv::EquationWalk& eq);  // 330-340

  // materialstream_eq_sensor.cpp
  void SensorVapourFraction(qv::EquationWalk& eq);      // 341

  // materialstream_eq_solids.cpp
  void Solids(qv::EquationWalk& eq);                    // 342-373
};
QV_REFERENCE_DECLARATIONS(EQ_MATERIALSTREAM)
