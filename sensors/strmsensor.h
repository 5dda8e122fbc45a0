// The stream property sensor: the properties of one phase of the stream
// that holds it. It reads the stream through seven references and, when
// phase properties are wanted, creates one property or flash sub-model,
// chosen by the stream's phase set, that splits the stream at its pressure
// and enthalpy. Its property temperature and the composition of the phase
// PROPPHASE names come from that sub-model, or from the stream itself.
// A stream holds it as element 1 of its array SSENSOR, mapping TSTREAM to
// its T and Z to its ZN.
#pragma once

#include "equilibrium/props_lwe.h"
#include "flash/props_flash2.h"
#include "flash/props_flash2w.h"
#include "flash/props_flash3.h"
#include "properties/props_liquid.h"
#include "properties/props_vapor.h"
#include "types/component_arrays.h"

// The phase properties that a sensor and a material stream both carry, in
// their order.
#define QV_PHASE_PROPERTY_MEMBERS(M)                          \
  M(MEMBER, EQ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")      \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")     \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")  \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")  \
  M(MEMBER, EQ_DENS_MOL_VAP, RHOV, "Vapor molar density")     \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")    \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density") \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density") \
  M(MEMBER, EQ_MOLWEIGHT, MWV, "Vapor molar weight ")         \
  M(MEMBER, EQ_MOLWEIGHT, MWL, "Liquid molar weight")         \
  M(MEMBER, EQ_MOLWEIGHT, MWL1, "Liquid 1 molar weight")      \
  M(MEMBER, EQ_MOLWEIGHT, MWL2, "Liquid 2 molar weight")

// Each sub-model array is declared before its index set and registered
// after it (OWN).
#define QV_STRMSENSOR_MEMBERS(M)                                                                                  \
  M(GLOBAL, EQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")                              \
  M(EXTERNAL, EQ_FLOW_MOL_REV, F, nullptr)                                                                        \
  M(EXTERNAL, EQ_FLOW_VOL_REV, FV, nullptr)                                                                       \
  M(EXTERNAL, EQ_ENTH_MOL, H, nullptr)                                                                            \
  M(EXTERNAL, qv::MolarWeights, MWC, nullptr)                                                                     \
  M(EXTERNAL, EQ_PRESSURE, P, nullptr)                                                                            \
  M(EXTERNAL, EQ_TEMPERATURE, TSTREAM, nullptr)                                                                   \
  M(EXTERNAL, qv::Composition, Z, nullptr)                                                                        \
  M(MEMBER, EQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                                          \
  M(MEMBER, EQ_STRINGSET, VALIDPROPERTIES, nullptr)                                                               \
  M(MEMBER, EQ_VALIDFWPHASETYPE, VALIDPHASES, "Valid phases")                                                     \
  M(MEMBER, EQ_YESNO, CALCPHASEPROPS, "Calculate phase properties")                                               \
  M(MEMBER, EQ_STRINGSET, PROPERTYLIST, "Required properties")                                                    \
  M(MEMBER, EQ_PROPPHASETYPE_STRMSENSOR, PROPPHASE, "Calculate properties for phase")                             \
  M(MEMBER, EQ_PRESSURE, PROPPRESSURE, "Property pressure")                                                       \
  M(MEMBER, EQ_PERCENT, PROPLVOLPCDIST, "Property liquid volume % distilled")                                     \
  M(MEMBER, EQ_REALVARIABLE, SG, "Specific Gravity (60/60F)")                                                     \
  M(MEMBER, EQ_REALVARIABLE, WAT, "Watson UOP K-factor")                                                          \
  M(MEMBER, EQ_REALVARIABLE, CETANENO, "Cetane Number")                                                           \
  M(MEMBER, EQ_PRESSURE, REIDVP, "Reid Vapor Pressure")                                                           \
  M(MEMBER, EQ_TEMPERATURE, D86T, "ASTM D86 Temperature")                                                         \
  M(MEMBER, EQ_TEMPERATURE, D1160T, "ASTM D1160 Temperature")                                                     \
  M(MEMBER, EQ_ENTH_MASS, QVALGRS, "Gross heating value")                                                         \
  M(MEMBER, EQ_ENTH_MASS, QVALNET, "Net heating value")                                                           \
  M(MEMBER, EQ_PH, PH, "pH")                                                                                      \
  M(ARRAY, EQ_ARRAY_S, EQ_HOLDUP_MOL, FCCUM, "Cumulative component mole flow", OVER(ComponentList()))             \
  M(ARRAY, EQ_ARRAY_S, EQ_HOLDUP_MASS, FMCCUM, "Cumulative component mass flow", OVER(ComponentList()))           \
  M(MEMBER, EQ_HOLDUP_MOL, FCUM, "Cumulative total mole flow")                                                    \
  M(MEMBER, EQ_HOLDUP_MASS, FMCUM, "Cumulative total mass flow")                                                  \
  M(MEMBER, EQ_VOLUME, FVCUM, "Cumulative total volume flow")                                                     \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, TRUE_Y, "True vapor phase molefraction", OVER(ComponentList()))           \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, TRUE_X, "True liquid phase molefraction", OVER(ComponentList()))          \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, TRUE_S, "True solid phase molefraction", OVER(ComponentList()))           \
  M(MEMBER, EQ_VAPFRACTION, TRUE_VF, "True molar vapor fraction")                                                 \
  M(MEMBER, EQ_SOLFRACTION, TRUE_SF, "True molar solid fraction")                                                 \
  M(MEMBER, EQ_RATIO_, TRUEAPPRATIO, "True to apparent mole ratio")                                               \
  M(MEMBER, EQ_FLOW_MOL_REV, TRUETOTALFLOW, "True total mole flow")                                               \
  M(MEMBER, EQ_FLOW_MOL_REV, TRUETOTALLIQUIDFLOW, "True liquid mole flow")                                        \
  M(MEMBER, EQ_FLOW_MOL_REV, TRUETOTALSOLIDFLOW, "True solid mole flow")                                          \
  M(MEMBER, EQ_FLOW_MOL_REV, TRUETOTALVAPORFLOW, "True vapor mole flow")                                          \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL_REV, TRUESOLIDFLOW, "True solid component mole flow", OVER(ComponentList()))   \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL_REV, TRUELIQUIDFLOW, "True liquid component mole flow", OVER(ComponentList())) \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL_REV, TRUEVAPORFLOW, "True vapor component mole flow", OVER(ComponentList()))   \
  M(ARRAY, EQ_ARRAY_S, EQ_FLOW_MOL_REV, TRUEFLOW, "True total component mole flow", OVER(ComponentList()))        \
  M(MEMBER, EQ_TEMPERATURE, T, "Temperature")                                                                     \
  M(MEMBER, EQ_TEMPERATURE, TFLASH, nullptr)                                                                      \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, ZPROPS, nullptr, OVER(ComponentList()))                                   \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Y, "Vapor mole fraction", OVER(ComponentList()))                          \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X, "Liquid mole fraction", OVER(ComponentList()))                         \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X1, "Liquid 1 mole fraction", OVER(ComponentList()))                      \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X2, "Liquid 2 mole fraction", OVER(ComponentList()))                      \
  M(MEMBER, EQ_FRACTION, VF, "Molar vapor fraction")                                                              \
  M(MEMBER, EQ_FRACTION, LF, "Molar liquid fraction")                                                             \
  M(MEMBER, EQ_FRACTION, LF1, "Molar liquid 1 fraction")                                                          \
  M(MEMBER, EQ_FRACTION, LF2, "Molar liquid 2 fraction")                                                          \
  M(MEMBER, EQ_MOLWEIGHT, MW, "Molar weight")                                                                     \
  M(MEMBER, EQ_DENS_MOL, RHO, "Molar density")                                                                    \
  M(MEMBER, EQ_DENS_MASS, RHOM, "Mass density")                                                                   \
  M(MEMBER, EQ_DENS_MASS_VAP, RHOMV, "Vapor mass density")                                                        \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOML, "Liquid mass density")                                                       \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOML1, "Liquid1 mass density")                                                     \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOML2, "Liquid2 mass density")                                                     \
  QV_PHASE_PROPERTY_MEMBERS(M)                           \
  M(MEMBER, EQ_NOTYPE, SOLMODE, nullptr)                                                                          \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_VAPOR, PVAP, nullptr, OWN(EQ_INTEGERSET))                                         \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_LIQUID, PLIQ, nullptr, OWN(EQ_INTEGERSET))                                        \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_LWE, PLIQW, nullptr, OWN(EQ_INTEGERSET))                                          \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_FLASH2, PFLASH2, nullptr, OWN(EQ_INTEGERSET))                                     \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_FLASH2W, PFLASH2W, nullptr, OWN(EQ_INTEGERSET))                                   \
  M(ARRAY, EQ_ARRAY_I, EQ_PROPS_FLASH3, PFLASH3, nullptr, OWN(EQ_INTEGERSET))                                     \
  M(MEMBER, EQ_YESNO, POLYMER_IN_STREAM, "Yes if stream contains any polymer")                                    \
  M(MEMBER, EQ_STRINGSET, SEGMENTS, nullptr)                                                                      \
  M(MEMBER, EQ_ZMOM_MASS, ZMOMC, nullptr)                                                                         \
  M(ARRAY, EQ_ARRAY_S, EQ_SEG_MASS, SFLOWC, nullptr, OVER(SEGMENTS))                                              \
  M(MEMBER, EQ_SMOM_MASS, SMOMC, nullptr)

class QV_API EQ_STRMSENSOR : public qv::Generated<EQ_STRMSENSOR, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_STRMSENSOR, QV_STRMSENSOR_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);

  // The sub-model count n of a phase set: 1 when VALIDPHASES is `phases`
  // and CALCPHASEPROPS "Yes" (both ignoring case), else 0. The sensor
  // creates element 1 of the sub-model array of its VALIDPHASES while n is 1
  // and runs each statement on that sub-model over 1 to n. The assignments
  // read current values; an equation pass reads as its walk reads.
  int Selected(const char* phases) const;
  int Selected(const char* phases, const qv::EquationWalk& eq) const;

  // The stream's molar weight, the sum of Z(c) * MWC(c), three times over;
  // then the totals of the cumulative component mole and mass flows. Sums
  // over the component names at current values, from 0.0.
  double Sigma90769304();
  double Sigma90772072();
  double Sigma90774832();
  double Sigma90794792();
  double Sigma90795192();

 private:
  // Group 2: ZPROPS(c) is the composition of the phase PROPPHASE names.
  void PhaseComposition(qv::EquationWalk& eq);
  // Groups 3 to 80: the stream's state to the chosen sub-model, its results
  // back to the sensor, one table row each (sensors/strmsensor_links.def).
  void Connections(qv::EquationWalk& eq);
  template <class Array, class SubModelMember, class SensorMember>
  void Link(qv::EquationWalk& eq, int group, const char* name, Array& array, const char* phases, bool components,
            SubModelMember subModel, SensorMember sensor);
  // Group 81: molar weight and densities of the mixture.
  void MixtureProperties(qv::EquationWalk& eq);
  // Group 82: the true composition and the true flows.
  void TrueComposition(qv::EquationWalk& eq);
  // Groups 83 to 90: one procedure call per requested property
  // (sensors/strmsensor_properties.def).
  void PropertyProcedures(qv::EquationWalk& eq);
  // Group 91: the cumulative flows, held at zero outside a dynamic run.
  void CumulativeFlows(qv::EquationWalk& eq);
  // Group 92: a polymer stream's attributes to the sub-model that takes them.
  void PolymerLinks(qv::EquationWalk& eq);
  // Whether PROPERTYLIST asks for `property`, ignoring case.
  bool Requested(const char* property, const qv::EquationWalk& eq) const;
  double StreamMolarWeight();
};
QV_REFERENCE_DECLARATIONS(EQ_STRMSENSOR)
QV_INSTANCE_DECLARATION(EQ_ARRAY_I<EQ_STRMSENSOR, EQ_STRMSENSOR>)
