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
  static const char* const molarWeight = "op:20 var:MWW var:MWL2";
  static const char* const enthalpy =
      "op:20 var:H op:19 op:19 op:21 var:VF var:HV op:21 var:LF1 var:HL1 op:21 var:LF2 var:HL2";
  static const char* const factor = "op:19 real:-1.0 var:ZFACTOR";
  static const char* const density1 =
      "op:20 op:22 op:21 real:0.05 var:RHOML1 var:MWL1 op:21 real:0.05 var:RHOL1";
  // The free water's divides by the water's molar weight.
  static const char* const density2 = "op:20 op:22 op:21 real:0.05 var:RHOML2 var:MWW op:21 real:0.05 var:RHOL2";
  static const char* const waterVaporization = "op:20 op:21 op:21 var:EFF2 var:K2W var:X2(i) var:Y(i)";
  static const char* const waterMurphree =
      "op:20 var:Y(i) op:19 var:YIN(i) op:21 var:EFF2 op:20 op:21 var:K2W var:X2(i) var:YIN(i)";
  // The polymer forms put the vapour on the left.
  static const char* const polymerVaporization = "op:20 var:Y(i) op:21 op:21 var:EFF1(i) var:K1(i) var:X1(i)";
  static const char* const polymerWaterVaporization = "op:20 var:Y(i) op:21 op:21 var:EFF2 var:K2W var:X2(i)";
  static const char* const polymerMurphree =
      "op:20 var:Y(i) op:19 var:YIN(i) op:21 var:EFF1(i) op:20 op:21 var:K1(i) var:X1(i) var:YIN(i)";
  constexpr int own = kOwnState, held = kHeldState, entropy = kEntropyType;
  constexpr int rigorous = kRigorousProperties, polymer = kPolymerProperties, local = kLocalProperties;
  constexpr int vaporization = kVaporizationForm, murphree = kMurphreeForm;
  auto smoothed = [](const char* factorName, const char* fraction) {
    const std::string f = std::string("var:") + factorName, x = std::string("var:") + fraction;
    return "op:20 " + f + " op:21 real:0.5 op:19 op:20 " + f + " " + x + " op:35 op:19 op:40 op:20 " + f + " " + x +
           " var:FLASHSMOOTHTOL";
  };
  static const std::string smooth1 = smoothed("L1FACTOR", "LF1"), smooth2 = smoothed("L2FACTOR", "LF2"),
                           smoothV = smoothed("VFACTOR", "VF");
  static const std::vector<ResidualRow> rows = {
      {{}, "Phase_fractions", 1, "op:20 real:1.0 op:19 op:19 var:VF var:LF1 var:LF2"},
      {{},
       "Required_VF",
       2,
       "op:20 var:VFR op:19 op:20 var:VF var:VFACTOR op:21 int:1000 op:21 var:L1FACTOR var:L2FACTOR"},
      {{.types = entropy},
       "Entr_constraint",
       3,
       "op:20 var:S op:19 op:19 op:21 var:VF var:SV op:21 var:LF1 var:SL1 op:21 var:LF2 var:SL2"},
      {{.types = own | held}, "EQ_Eqn3", 3, molarWeight},
      {{.types = entropy}, "EQ_Eqn4", 4, molarWeight},
      // The equation bases.
      {{.bases = kEquationBases}, "Enth_constraint", 0, enthalpy},
      {{.bases = kEquationBases},
       "Mole_fractions",
       0,
       "op:20 var:Z(i) op:19 op:19 op:21 var:VF var:Y(i) op:21 var:LF1 var:X1(i) op:21 var:LF2 var:X2(i)",
       Spread::Components},
      {{.bases = kEquationBases},
       "Equilibrium3",
       0,
       "op:20 op:19 var:VFACTOR op:44 var:Y[c] op:0 op:19 var:L1FACTOR op:44 var:X1[c] op:0"},
      {{.bases = kEquationBases},
       "Equilibrium4",
       0,
       "op:20 op:19 var:VFACTOR op:44 var:Y[c] op:0 op:19 var:L2FACTOR op:44 var:X2[c] op:0"},
      {{.bases = kEquationBasis}, "Equilibrium8", 0, factor},
      {{.bases = kSmoothBasis}, "Equilibrium5", 0, smooth1.c_str()},
      {{.bases = kSmoothBasis}, "Equilibrium6", 0, smooth2.c_str()},
      {{.bases = kSmoothBasis}, "Equilibrium7", 0, smoothV.c_str()},
      {{.bases = kEquationBases}, "FW_Constraint", 0, "op:1 var:X2(i)", Spread::AllButWater},
      // Rigorous properties.
      {{kEquationBases, rigorous, vaporization, held}, "Rig_Equilibrium2a", 0, waterVaporization, Spread::Water},
      {{kEquationBases, rigorous, murphree, held}, "Rig_Equilibrium2b", 0, waterMurphree, Spread::Water},
      {{.bases = kEquationBases, .properties = rigorous | polymer}, "Rig_mole_dens_liq1", 0, density1},
      {{.bases = kEquationBases, .properties = rigorous | polymer}, "Rig_mole_dens_liq2", 0, density2},
      {{kEquationBases, rigorous, vaporization, own | entropy},
       "Rig_Equilibrium2a",
       0,
       waterVaporization,
       Spread::Water},
      {{kEquationBases, rigorous, murphree, own | entropy}, "Rig_Equilibrium2b", 0, waterMurphree, Spread::Water},
      {{kEquationBases, polymer, vaporization, own}, "EQ_Eqn36", 0, polymerVaporization, Spread::Components},
      {{kEquationBases, polymer, vaporization, own}, "EQ_Eqn37", 0, polymerWaterVaporization, Spread::Water},
      {{kEquationBases, polymer, murphree, own}, "EQ_Eqn38", 0, polymerMurphree, Spread::Components},
      {{kEquationBases, polymer, murphree, own}, "EQ_Eqn39", 0, waterMurphree, Spread::Water},
      {{kEquationBases, polymer, vaporization, entropy}, "EQ_Eqn41", 0, polymerVaporization, Spread::Components},
      {{kEquationBases, polymer, vaporization, entropy}, "EQ_Eqn42", 0, polymerWaterVaporization, Spread::Water},
      {{kEquationBases, polymer, murphree, entropy}, "EQ_Eqn43", 0, polymerMurphree, Spread::Components},
      {{kEquationBases, polymer, murphree, entropy}, "EQ_Eqn44", 0, waterMurphree, Spread::Water},
      // Local properties.
      {{.bases = kEquationBases, .properties = local, .forms = vaporization},
       "Loc_Equilibrium2a",
       0,
       waterVaporization,
       Spread::Water},
      {{.bases = kEquationBases, .properties = local, .forms = murphree},
       "Loc_Equilibrium2b",
       0,
       waterMurphree,
       Spread::Water},
      {{.bases = kEquationBases, .properties = local}, "Loc_mole_dens_liq1", 0, density1},
      {{.bases = kEquationBases, .properties = local}, "Loc_mole_dens_liq2", 0, density2},
      {{.bases = kEquationBases, .properties = local}, "Loc_K1W", 0, "op:20 var:K1W var:K1(i)", Spread::Water},
      // The procedure bases, a basis outside the texts among them.
      {{.bases = kProcedureBases}, "Equilibrium8", 0, factor},
      {{.bases = kPVBasis | kTVBasis | kTPBasis}, "Enth_constraint", 0, enthalpy},
      {{.bases = kProcedureBases}, "Proc_mole_dens_liq1", 0, density1},
      {{.bases = kProcedureBases}, "Proc_mole_dens_liq2", 0, density2},
  };
  return rows;
}

}  // namespace flashtest
