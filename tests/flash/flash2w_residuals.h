// The residuals of the free-water flashes written by hand, row by row in the
// order their tree writes them, each tagged with the choices and the types
// that write it (the check: tests/flash/flash2_residuals.h).
#pragma once

#include <string>
#include <vector>

#include "tests/flash/flash2_residuals.h"

namespace flashtest {

// The entropy flash adds Entr_constraint in group 3 and numbers the water's
// molar weight and its unnamed polymer relations after it; the flash on its
// holder's state has no polymer forms and writes its rigorous water
// relation before the liquid densities, its sisters after them.
inline const std::vector<ResidualRow>& FreeWaterResiduals() {
  // Shared by EQ_Eqn3 and EQ_Eqn4: the same text goes into group 3 for the own and held state
  // types and into group 4 for the entropy type.
  static const char* const molarWeight = "op:20 var:MWW var:MWL2";
  // Written twice: once under the equation bases and once, among the procedure rows, under the PV,
  // TV and TP bases only.
  static const char* const enthalpy =
      "op:20 var:H op:19 op:19 op:21 var:VF var:HV op:21 var:LF1 var:HL1 op:21 var:LF2 var:HL2";
  // Used by Equilibrium8 under the single equation basis and again under every procedure basis.
  static const char* const factor = "op:19 real:-1.0 var:ZFACTOR";
  // density1 and density2 serve the rigorous, local and procedure density rows alike; they differ
  // only in the molar weight they name, MWL1 here and MWW in density2.
  static const char* const density1 =
      "op:20 op:22 op:21 real:0.05 var:RHOML1 var:MWL1 op:21 real:0.05 var:RHOL1";
  // The free water's divides by the water's molar weight.
  static const char* const density2 = "op:20 op:22 op:21 real:0.05 var:RHOML2 var:MWW op:21 real:0.05 var:RHOL2";
  // The rigorous and local vaporization rows over the water share this text; the polymer variant
  // puts Y(i) first instead.
  static const char* const waterVaporization = "op:20 op:21 op:21 var:EFF2 var:K2W var:X2(i) var:Y(i)";
  // The water's Murphree form, reused by Rig_Equilibrium2b, Loc_Equilibrium2b, EQ_Eqn39 and
  // EQ_Eqn44.
  static const char* const waterMurphree =
      "op:20 var:Y(i) op:19 var:YIN(i) op:21 var:EFF2 op:20 op:21 var:K2W var:X2(i) var:YIN(i)";
  // The polymer forms put the vapour on the left.
  static const char* const polymerVaporization = "op:20 var:Y(i) op:21 op:21 var:EFF1(i) var:K1(i) var:X1(i)";
  // The same factors as waterVaporization with the vapour moved to the left, used by EQ_Eqn37 and
  // EQ_Eqn42.
  static const char* const polymerWaterVaporization = "op:20 var:Y(i) op:21 op:21 var:EFF2 var:K2W var:X2(i)";
  // The per-component Murphree text for EQ_Eqn38 and EQ_Eqn43; their water rows use waterMurphree
  // instead.
  static const char* const polymerMurphree =
      "op:20 var:Y(i) op:19 var:YIN(i) op:21 var:EFF1(i) op:20 op:21 var:K1(i) var:X1(i) var:YIN(i)";
  // Short aliases for the flag constants; the flags combine with |, so one row can cover several
  // types, as own | held does.
  constexpr int own = kOwnState, held = kHeldState, entropy = kEntropyType;
  constexpr int rigorous = kRigorousProperties, polymer = kPolymerProperties, local = kLocalProperties;
  constexpr int vaporization = kVaporizationForm, murphree = kMurphreeForm;
  // Builds the three smoothed equilibrium texts, in each of which the factor and the fraction
  // appear twice; for L1FACTOR and LF1 the text begins "op:20 var:L1FACTOR op:21 real:0.5" and
  // ends with var:FLASHSMOOTHTOL.
  auto smoothed = [](const char* factorName, const char* fraction) {
    const std::string f = std::string("var:") + factorName, x = std::string("var:") + fraction;
    return "op:20 " + f + " op:21 real:0.5 op:19 op:20 " + f + " " + x + " op:35 op:19 op:40 op:20 " + f + " " + x +
           " var:FLASHSMOOTHTOL";
  };
  // Kept static because the rows keep their c_str() pointers; local strings would leave those
  // pointers dangling once the function returned.
  static const std::string smooth1 = smoothed("L1FACTOR", "LF1"), smooth2 = smoothed("L2FACTOR", "LF2"),
                           smoothV = smoothed("VFACTOR", "VF");
  // Built once, in the order the tree writes the rows. The third field names the set a row runs
  // over, such as "components", "water" or "all but water", or is empty for a single row. The last
  // field is the group: 1 to 4 for the first five rows and 0 for all that follow.
  static const std::vector<ResidualRow> rows = {
      {"Phase_fractions", Under({}), "", "op:20 real:1.0 op:19 op:19 var:VF var:LF1 var:LF2", 1},
      {"Required_VF", Under({}), "",
       "op:20 var:VFR op:19 op:20 var:VF var:VFACTOR op:21 int:1000 op:21 var:L1FACTOR var:L2FACTOR", 2},
      {"Entr_constraint", Under({.types = entropy}), "",
       "op:20 var:S op:19 op:19 op:21 var:VF var:SV op:21 var:LF1 var:SL1 op:21 var:LF2 var:SL2", 3},
      {"EQ_Eqn3", Under({.types = own | held}), "", molarWeight, 3},
      {"EQ_Eqn4", Under({.types = entropy}), "", molarWeight, 4},
      // The equation bases.
      {"Enth_constraint", Under({.bases = kEquationBases}), "", enthalpy, 0},
      {"Mole_fractions", Under({.bases = kEquationBases}), "components",
       "op:20 var:Z(i) op:19 op:19 op:21 var:VF var:Y(i) op:21 var:LF1 var:X1(i) op:21 var:LF2 var:X2(i)", 0},
      {"Equilibrium3", Under({.bases = kEquationBases}), "",
       "op:20 op:19 var:VFACTOR op:44 each:c var:Y(c) end op:0 op:19 var:L1FACTOR op:44 each:c var:X1(c) end op:0", 0},
      {"Equilibrium4", Under({.bases = kEquationBases}), "",
       "op:20 op:19 var:VFACTOR op:44 each:c var:Y(c) end op:0 op:19 var:L2FACTOR op:44 each:c var:X2(c) end op:0", 0},
      {"Equilibrium8", Under({.bases = kEquationBasis}), "", factor, 0},
      {"Equilibrium5", Under({.bases = kSmoothBasis}), "", smooth1.c_str(), 0},
      {"Equilibrium6", Under({.bases = kSmoothBasis}), "", smooth2.c_str(), 0},
      {"Equilibrium7", Under({.bases = kSmoothBasis}), "", smoothV.c_str(), 0},
      {"FW_Constraint", Under({.bases = kEquationBases}), "all but water", "op:1 var:X2(i)", 0},
      // Rigorous properties.
      {"Rig_Equilibrium2a", Under({kEquationBases, rigorous, vaporization, held}), "water", waterVaporization, 0},
      {"Rig_Equilibrium2b", Under({kEquationBases, rigorous, murphree, held}), "water", waterMurphree, 0},
      {"Rig_mole_dens_liq1", Under({.bases = kEquationBases, .properties = rigorous | polymer}), "", density1, 0},
      {"Rig_mole_dens_liq2", Under({.bases = kEquationBases, .properties = rigorous | polymer}), "", density2, 0},
      {"Rig_Equilibrium2a", Under({kEquationBases, rigorous, vaporization, own | entropy}), "water", waterVaporization,
       0},
      {"Rig_Equilibrium2b", Under({kEquationBases, rigorous, murphree, own | entropy}), "water", waterMurphree, 0},
      {"EQ_Eqn36", Under({kEquationBases, polymer, vaporization, own}), "components", polymerVaporization, 0},
      {"EQ_Eqn37", Under({kEquationBases, polymer, vaporization, own}), "water", polymerWaterVaporization, 0},
      {"EQ_Eqn38", Under({kEquationBases, polymer, murphree, own}), "components", polymerMurphree, 0},
      {"EQ_Eqn39", Under({kEquationBases, polymer, murphree, own}), "water", waterMurphree, 0},
      {"EQ_Eqn41", Under({kEquationBases, polymer, vaporization, entropy}), "components", polymerVaporization, 0},
      {"EQ_Eqn42", Under({kEquationBases, polymer, vaporization, entropy}), "water", polymerWaterVaporization, 0},
      {"EQ_Eqn43", Under({kEquationBases, polymer, murphree, entropy}), "components", polymerMurphree, 0},
      {"EQ_Eqn44", Under({kEquationBases, polymer, murphree, entropy}), "water", waterMurphree, 0},
      // Local properties.
      {"Loc_Equilibrium2a", Under({.bases = kEquationBases, .properties = local, .forms = vaporization}), "water",
       waterVaporization, 0},
      {"Loc_Equilibrium2b", Under({.bases = kEquationBases, .properties = local, .forms = murphree}), "water",
       waterMurphree, 0},
      {"Loc_mole_dens_liq1", Under({.bases = kEquationBases, .properties = local}), "", density1, 0},
      {"Loc_mole_dens_liq2", Under({.bases = kEquationBases, .properties = local}), "", density2, 0},
      {"Loc_K1W", Under({.bases = kEquationBases, .properties = local}), "water", "op:20 var:K1W var:K1(i)", 0},
      // The procedure bases, a basis outside the texts among them.
      {"Equilibrium8", Under({.bases = kProcedureBases}), "", factor, 0},
      {"Enth_constraint", Under({.bases = kPVBasis | kTVBasis | kTPBasis}), "", enthalpy, 0},
      {"Proc_mole_dens_liq1", Under({.bases = kProcedureBases}), "", density1, 0},
      {"Proc_mole_dens_liq2", Under({.bases = kProcedureBases}), "", density2, 0},
  };
  // Every call returns a reference to the same static vector, so callers may keep it.
  return rows;
}

}  // namespace flashtest
