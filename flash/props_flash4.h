// The four-phase flash: splits a mixture into a vapour (Y), two liquids (X1,
// X2) and a polymer phase (XP) with local-parameter property procedures.
// Nearly all of its state is its holder's: T, P, the phase fractions,
// compositions, enthalpies, densities and molar weights, the polymer
// attributes and the polymer parameters are references to the holder's
// properties of those names, which a holding model must declare. It owns the
// options, the K-values, efficiencies, phase factors, residues, the local
// parameter-set handle and the two liquids' lock values. The flowsheet's
// string set MONSET names the solvents whose activity follows the
// Flory-Huggins form.
#pragma once

#include "flash/flash3_equations.h"
#include "types/component_arrays.h"

// The holder's component arrays the flash reaches besides the compositions,
// K-values and segment flows.
namespace qv {
using InteractionParameters = EQ_ARRAY_S<EQ_POS_LARGE, EQ_POS_LARGE>;
using VapourPressures = EQ_ARRAY_S<EQ_PRESSURE, EQ_PRESSURE>;
using MassFractions = EQ_ARRAY_S<EQ_MASSFRACTION, EQ_MASSFRACTION>;
}  // namespace qv

// The global links in case-insensitive order, MONSET among them; the
// references to the holder in alphabetical order; then the flash's own.
#define QV_PROPS_FLASH4_MEMBERS(M)                                                                           \
  M(GLOBAL, EQ_FLASHMODE, GLOBALFLASHBASIS, "Global flash calculation method")                              \
  M(GLOBAL, EQ_FLASHSMOOTHTOL, GLOBALFLASHSMOOTHTOL, "Global tolerance for SmoothEquation flash")           \
  M(GLOBAL, EQ_ONOFF, GLOBALLLSTABILITYCHECK, "Check for liquid-liquid stability - requires tearing = Update") \
  M(GLOBAL, EQ_ONOFF, GLOBALPROPDAMPING, "Flag for damping local property coefficients")                    \
  M(GLOBAL, EQ_PROPERTYMODE, GLOBALPROPMODE, "Global property mode")                                        \
  M(GLOBAL, EQ_STRINGSET, MONSET, nullptr)                                                                  \
  M(GLOBAL, EQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                          \
  M(GLOBAL, EQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                          \
  M(GLOBAL, EQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                         \
  M(GLOBAL, EQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                         \
  M(EXTERNAL, qv::InteractionParameters, CHI, nullptr)                                                      \
  M(EXTERNAL, EQ_ENTH_MOL_LIQ, HL1, nullptr)                                                                \
  M(EXTERNAL, EQ_ENTH_MOL_LIQ, HL2, nullptr)                                                                \
  M(EXTERNAL, EQ_ENTH_MOL_LIQ, HLP, nullptr)                                                                \
  M(EXTERNAL, EQ_ENTH_MOL_VAP, HV, nullptr)                                                                 \
  M(EXTERNAL, qv::KValues, KP2, nullptr)                                                                    \
  M(EXTERNAL, EQ_LIQFRACTION, LF1, nullptr)                                                                 \
  M(EXTERNAL, EQ_LIQFRACTION, LF2, nullptr)                                                                 \
  M(EXTERNAL, EQ_LIQFRACTION, LFP, nullptr)                                                                 \
  M(EXTERNAL, qv::MolarWeights, MWC, nullptr)                                                               \
  M(EXTERNAL, EQ_MOLWEIGHT, MWL1, nullptr)                                                                  \
  M(EXTERNAL, EQ_MOLWEIGHT, MWL2, nullptr)                                                                  \
  M(EXTERNAL, EQ_MOLWEIGHT, MWP, nullptr)                                                                   \
  M(EXTERNAL, EQ_PRESSURE, P, nullptr)                                                                      \
  M(EXTERNAL, EQ_YESNO, PARTITION, nullptr)                                                                 \
  M(EXTERNAL, EQ_FRACTION, PHIP, nullptr)                                                                   \
  M(EXTERNAL, qv::VapourPressures, PSAT, nullptr)                                                           \
  M(EXTERNAL, EQ_DENS_MOL_LIQ, RHOL1, nullptr)                                                              \
  M(EXTERNAL, EQ_DENS_MOL_LIQ, RHOL2, nullptr)                                                              \
  M(EXTERNAL, EQ_DENS_MOL_LIQ, RHOLP, nullptr)                                                              \
  M(EXTERNAL, EQ_DENS_MASS_LIQ, RHOML1, nullptr)                                                            \
  M(EXTERNAL, EQ_DENS_MOL_VAP, RHOV, nullptr)                                                               \
  M(EXTERNAL, qv::Segments, SFLOWC, nullptr)                                                                \
  M(EXTERNAL, EQ_SMOM_MASS, SMOMC, nullptr)                                                                 \
  M(EXTERNAL, EQ_TEMPERATURE, T, nullptr)                                                                   \
  M(EXTERNAL, EQ_REALPARAMETER, TAU_KPY, nullptr)                                                           \
  M(EXTERNAL, EQ_VAPFRACTION, VF, nullptr)                                                                  \
  M(EXTERNAL, qv::Composition, X1, nullptr)                                                                 \
  M(EXTERNAL, qv::Composition, X2, nullptr)                                                                 \
  M(EXTERNAL, qv::MassFractions, XMA, nullptr)                                                              \
  M(EXTERNAL, qv::MassFractions, XMM, nullptr)                                                              \
  M(EXTERNAL, qv::MassFractions, XMP, nullptr)                                                              \
  M(EXTERNAL, qv::Composition, XP, nullptr)                                                                 \
  M(EXTERNAL, qv::Composition, Y, nullptr)                                                                  \
  M(EXTERNAL, EQ_ZMOM_MASS, ZMOMC, nullptr)                                                                 \
  M(MEMBER, EQ_COMPONENTLISTNAME, POLYNRTL, nullptr)                                                        \
  QV_PROPS_MODE(M)                                                                                          \
  QV_FLASH2W_OPTIONS(M)                                                                                     \
  QV_FLASH3_KEY_COMPONENTS(M)                                                                               \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Z, nullptr, OVER(ComponentList()))                                  \
  M(MEMBER, EQ_VAPFRACTION_WIDE, VFR, nullptr)                                                              \
  M(MEMBER, EQ_ENTH_MOL, H, nullptr)                                                                        \
  M(MEMBER, EQ_MOLWEIGHT, MWV, nullptr)                                                                     \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_SMALL, EFF1, "Liquid 1 component efficiency", OVER(ComponentList()))          \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_SMALL, EFF2, "Liquid 2 component efficiency", OVER(ComponentList()))          \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, YIN, nullptr, OVER(ComponentList()))                                \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, RESID, nullptr, OVER(ComponentList()))                                    \
  M(MEMBER, EQ_STRINGSET, POLYMER, nullptr)                                                                 \
  M(ARRAY, EQ_ARRAY_S, EQ_K_VALUE, K1, nullptr, OVER(ComponentList()))                                      \
  M(ARRAY, EQ_ARRAY_S, EQ_K_VALUE, K2, nullptr, OVER(ComponentList()))                                      \
  M(ARRAY, EQ_ARRAY_S, EQ_K_VALUE, KPC, nullptr, OVER(ComponentList()))                                     \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOML2, nullptr)                                                              \
  M(MEMBER, EQ_NOTYPE, LOCK1, nullptr)                                                                      \
  M(MEMBER, EQ_NOTYPE, LOCK2, nullptr)                                                                      \
  M(MEMBER, EQ_PHASEFACTOR, VFACTOR, nullptr)                                                               \
  M(MEMBER, EQ_PHASEFACTOR, L1FACTOR, nullptr)                                                              \
  M(MEMBER, EQ_PHASEFACTOR, L2FACTOR, nullptr)                                                              \
  M(MEMBER, EQ_PHASEFACTOR, PFACTOR, nullptr)                                                               \
  M(MEMBER, EQ_NOTYPE, ZFACTOR, nullptr)                                                                    \
  M(MEMBER, EQ_NOTYPE, DSID, nullptr)                                                                       \
  M(MEMBER, EQ_STRINGSET, SEGMENTS, nullptr)                                                                \
  M(MEMBER, EQ_TMOM_MASS, TMOMC, nullptr)

// A model type built on qv::Generated with itself as the first argument and EQ_GENERICMODEL as the
// base. Every data member comes from QV_PROPS_FLASH4_MEMBERS in the order that list gives. The
// ARRAY items Z, EFF1, EFF2, YIN, RESID, K1, K2 and KPC are each taken over the flash's
// ComponentList(), so they hold one element per component name of the flash.
class QV_API EQ_PROPS_FLASH4 : public qv::Generated<EQ_PROPS_FLASH4, EQ_GENERICMODEL> {
  // Expands the whole member list. The three member macros QV_PROPS_MODE, QV_FLASH2W_OPTIONS and
  // QV_FLASH3_KEY_COMPONENTS are spliced in between POLYNRTL and Z, so their members take that
  // place in the order. Reordering the list moves members against that order.
  QV_CONTAINER(EQ_PROPS_FLASH4, QV_PROPS_FLASH4_MEMBERS)
  void Statements(const qv::Assignments& set);
  // Runs twice with the same body: once under a counting walk and once under an expression walk.
  // Any option choice it makes must come out the same in both runs, or the counts from the first
  // pass will not match what the second emits. The walk's read gives v while counting and fv while
  // emitting.
  void Equations(qv::EquationWalk& eq);
  // The sums of the holder's Y, X1, Y again, X2 and XP over the flash's
  // component names, at current values.
  double Sigma89183944();
  // The X1 sum. Like its neighbours, it is qv::SumOver over the component names: it starts at 0.0
  // and adds one term per name in set order, so an empty component list gives 0.0.
  double Sigma89184288();
  // The second Y sum. It is kept as its own member with its own number and is evaluated on current
  // values whenever it is called.
  double Sigma89184704();
  // The X2 sum. It is computed on current values at the moment of the call, not as part of an
  // equation tree.
  double Sigma89185048();
  // The XP sum, for the polymer phase, over the same component names as the other four sums.
  double Sigma89204112();
};
QV_REFERENCE_DECLARATIONS(EQ_PROPS_FLASH4)
