// The call sites of the liquid-free-water and liquid-liquid blocks, each with
// its arguments as one line (tests/support/call_arguments.h), the blocks
// with external state under ids of their own; their explicit equations,
// each a row with its tokens (tests/support/equation_rows.h) and the choice
// of options that emits it; and the runs that check every call and every
// equation of every choice against its line or row.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/equilibrium/equilibrium_support.h"
#include "tests/support/call_arguments.h"
#include "tests/support/equation_rows.h"

namespace eqtest {

using flashtest::CallNames;
using flashtest::CallRow;

// Every call site of the liquid-free-water block, inputs -> outputs.
inline const std::vector<CallRow>& LweCallLines() {
  static const std::vector<CallRow> lines = {
      // Phase existence, on every basis but the smoothed one.
      {88820232, "LF1, L1FACTOR -> ZFACTOR"},
      {88820840, "LF2, L2FACTOR -> ZFACTOR"},
      // Rigorous properties.
      {88821928, "T, P -> HL2"},
      {88822536, "T, P -> RHOL2"},
      {88823032, "X1[c] -> MWL1"},
      {88824864, "T, P, X1[c] -> HL1"},
      {88825560, "T, P, X1[c] -> RHOL1"},
      {88826232, "T, P, X1[c] -> KLW"},
      // Rigorous polymer properties.
      {88827248, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> HL1"},
      {88828184, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL1"},
      {88829096, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> KLW"},
      // Local parameters: the first liquid's, then the free water's.
      {88830704, "T, P, X1[c], LF1, LF2, KLW, HL1, HL2, RHOML1, RHOML2, RHOL1, RHOL2, MWL1 -> DSID"},
      {88831400, "T, X1[c], DSID, 1 -> HL1"},
      {88831992, "T, DSID, 1 -> RHOML1"},
      {88832568, "X1[c], DSID -> MWL1"},
      {88833688, "T, DSID -> HL2"},
      {88834248, "T, DSID -> RHOML2"},
      {88835320, "T, DSID -> KLW"},
  };
  return lines;
}

// The local-parameter and stability call of the liquid-liquid block, in
// both property modes.
inline const char* LleParameterLine() {
  return "T, P, X1[c], X2[c], LF1, LF2, K[c], HL1, HL2, RHOML1, RHOML2, RHOL1, RHOL2, MWL1, MWL2, LIQIDMETHOD, "
         "KEYCOMPSA[k] -> DSID, LOCK1, LOCK2";
}

// Every call site of the liquid-liquid block, inputs -> outputs.
inline const std::vector<CallRow>& LleCallLines() {
  static const std::vector<CallRow> lines = {
      // Phase existence, on every basis but the smoothed one.
      {88934224, "LF1, L1FACTOR -> ZFACTOR"},
      {88934832, "LF2, L2FACTOR -> ZFACTOR"},
      // Rigorous properties: the stability check, then each liquid's.
      {88937336, LleParameterLine()},
      {88939336, "X1[c] -> MWL1"},
      {88939832, "X2[c] -> MWL2"},
      {88940672, "T, P, X1[c] -> HL1"},
      {88941368, "T, P, X1[c] -> RHOL1"},
      {88942040, "T, P, X2[c] -> HL2"},
      {88942712, "T, P, X2[c] -> RHOL2"},
      {88943592, "T, P, X1[c], X2[c] -> K[c]"},
      // Rigorous polymer properties.
      {88946240, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC, X2[c] -> K[c]"},
      {88947192, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> HL1"},
      {88948104, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL1"},
      {88949016, "T, P, X2[c], ZMOMC, SFLOWC[s], SMOMC -> HL2"},
      {88949928, "T, P, X2[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL2"},
      // Local parameters: the first liquid's, the second's, the
      // coefficients of each method.
      {88952064, LleParameterLine()},
      {88952760, "T, X1[c], DSID, 1 -> HL1"},
      {88953352, "T, DSID, 1 -> RHOML1"},
      {88953928, "X1[c], DSID -> MWL1"},
      {88955112, "T, X2[c], DSID, 2 -> HL2"},
      {88955704, "T, DSID, 2 -> RHOML2"},
      {88956280, "X2[c], DSID -> MWL2"},
      {88957568, "T, DSID -> K[c]"},
      {88958592, "T, P, X1[c], X2[c] -> K[c]"},
  };
  return lines;
}

// The call ids of the blocks with external state, site by site: the
// block's id, this one's.
inline const std::map<int, int>& LweExtCallIds() {
  static const std::map<int, int> ids = {
      {88820232, 88860192}, {88820840, 88860800}, {88821928, 88861888}, {88822536, 88862496}, {88823032, 88862992},
      {88827248, 88867208}, {88828184, 88868144}, {88829096, 88869056}, {88824864, 88864824}, {88825560, 88865520},
      {88826232, 88866184}, {88830704, 88870664}, {88831400, 88871360}, {88831992, 88871952}, {88832568, 88872528},
      {88833688, 88873648}, {88834248, 88874208}, {88835320, 88875288}};
  return ids;
}
inline const std::map<int, int>& LleExtCallIds() {
  static const std::map<int, int> ids = {
      {88934224, 89019000}, {88934832, 89019608}, {88937336, 89022112}, {88939336, 89024112}, {88939832, 89024608},
      {88946240, 89031016}, {88947192, 89031968}, {88948104, 89032880}, {88949016, 89033792}, {88949928, 89034704},
      {88940672, 89025448}, {88941368, 89026144}, {88942040, 89026824}, {88942712, 89027496}, {88943592, 89028376},
      {88952064, 89036840}, {88952760, 89037536}, {88953352, 89038128}, {88953928, 89038704}, {88955112, 89039888},
      {88955704, 89040480}, {88956280, 89041056}, {88957568, 89042336}, {88958592, 89043368}};
  return ids;
}

// A block's lines under the ids of its sister with external state.
inline std::vector<CallRow> ExtCallLines(const std::vector<CallRow>& lines, const std::map<int, int>& ids) {
  std::map<int, int> sisters;
  for (const auto& [own, ext] : ids) sisters[ext] = own;
  return flashtest::Renumbered(lines, sisters);
}

// The path of a name in a block held as BLOCK: what it reaches in the
// holder is the holder's, a global link the flowsheet's, its own members lie
// below it.
inline flashtest::NamePath HeldBlockPath() {
  return [](const std::string& name) {
    return TwoLiquidsReferences().count(name) != 0 || name == "C_TO_K" || name == "MWW" ? name : "BLOCK." + name;
  };
}

// The elements a run gives a set member, as the user wrote them ("A,B").
inline Names ElementsSet(const Inputs& in, const std::string& member) {
  Names out;
  for (const auto& [path, text] : in.sets)
    if (path == member) out = flashtest::SplitArguments(text);
  return out;
}

// Segments for a run over n components: none, one or two.
inline const char* SegmentsFor(int n) { return n == 0 ? nullptr : n == 1 ? "S1" : "S1,S2"; }

// Every choice of basis, property mode and polymer properties over the
// list of n components (none, water alone, water between two others).
inline std::vector<Inputs> LweCallMatrix(int n) {
  const Names list = n == 0 ? Names{} : n == 1 ? Names{"Water"} : Names{"A", "Water", "B"};
  std::vector<Inputs> matrix;
  for (const char* basis : {"Equation", "SmoothEquation", "ProcedurePH"})
    for (const char* mode : {"Rigorous", "Local"})
      for (const char* polymer : {"No", "Yes"}) {
        Inputs in;
        in.components = list;
        in.sets = {{"FLASHBASIS", basis}, {"PROPMODE", mode}, {"POLYMERPROP", polymer}};
        if (const char* segments = SegmentsFor(n)) in.sets.push_back({"SEGMENTS", segments});
        matrix.push_back(in);
      }
  return matrix;
}
// The water of a run, the component WATERID names ignoring case (its text
// where it names none; "Water" where the run gives none), is the set WATER,
// the components but the water the set OTHERS.
inline CallNames LweCallNames(const Inputs& in) {
  CallNames names;
  names.components = in.components;
  names.segments = ElementsSet(in, "SEGMENTS");
  std::string water = "Water";
  for (const auto& [path, text] : in.sets)
    if (path == "WATERID") water = text;
  names.sets["WATER"] = {water};
  names.sets["OTHERS"] = {};
  for (const std::string& c : in.components) {
    if (SUValue::CompareCI(c.c_str(), water.c_str()) == 0)
      names.sets["WATER"] = {c};
    else
      names.sets["OTHERS"].push_back(c);
  }
  return names;
}

// Every choice of the options that select calls over n components, the
// basis of the distribution changing along; key components out of order
// where there are components.
inline std::vector<Inputs> LleCallMatrix(int n) {
  const char* const bases[] = {"Mole", "Mass", "StdVol"};
  std::vector<Inputs> matrix;
  for (const char* flash : {"Equation", "SmoothEquation", "ProcedurePH"})
    for (const char* mode : {"Rigorous", "Local"})
      for (const char* polymer : {"No", "Yes"})
        for (const char* stability : {"On", "Off"})
          for (const char* spec : {"Property method", "Property method, rigorous", "KLL correlation"}) {
            Inputs in;
            in.components = flashtest::Components(n);
            in.sets = {{"FLASHBASIS", flash},
                       {"PROPMODE", mode},
                       {"POLYMERPROP", polymer},
                       {"LLSTABILITYCHECK", stability},
                       {"KLLSPEC", spec},
                       {"KLLBASIS", bases[matrix.size() / 3 % 3]}};
            if (n > 0) in.sets.push_back({"KEYCOMPS", n == 3 ? "C,A" : "A"});
            if (const char* segments = SegmentsFor(n)) in.sets.push_back({"SEGMENTS", segments});
            matrix.push_back(in);
          }
  return matrix;
}
inline CallNames LleCallNames(const Inputs& in) {
  CallNames names;
  names.components = in.components;
  names.segments = ElementsSet(in, "SEGMENTS");
  names.keys = {"0"};
  for (const std::string& key : ElementsSet(in, "KEYCOMPS")) names.keys.push_back(key);
  names.texts = {"LIQIDMETHOD"};
  return names;
}

// Whether the option holds the text, ignoring case: the text the run gives
// it, else the one the block's statements leave with the globals' defaults.
inline bool Is(const Inputs& in, const char* option, const char* text) {
  static const std::map<std::string, std::string> kLeft = {
      {"FLASHBASIS", "Equation"},    {"PROPMODE", "Rigorous"},        {"POLYMERPROP", "No"},
      {"LLSTABILITYCHECK", "On"},    {"KLLSPEC", "Property method"}, {"KLLBASIS", "Mole"}};
  std::string held = kLeft.at(option);
  for (const auto& [path, given] : in.sets) {
    if (path.rfind("GLOBAL", 0) == 0) ADD_FAILURE() << path << ": the lines read the block's options only";
    if (path == option) held = given;
  }
  return SUValue::CompareCI(held.c_str(), text) == 0;
}

// The choices of options that emit an equation.
inline bool Always(const Inputs&) { return true; }
inline bool Smoothed(const Inputs& in) { return Is(in, "FLASHBASIS", "SmoothEquation"); }
inline bool PhaseFactorCalls(const Inputs& in) { return !Smoothed(in); }
inline bool Rigorous(const Inputs& in) { return Is(in, "PROPMODE", "Rigorous"); }
inline bool Local(const Inputs& in) { return !Rigorous(in); }
inline bool MoleBasis(const Inputs& in) { return Is(in, "KLLBASIS", "Mole"); }
inline bool MassBasis(const Inputs& in) { return Is(in, "KLLBASIS", "Mass"); }
inline bool VolumeBasis(const Inputs& in) { return Is(in, "KLLBASIS", "StdVol"); }
// The rigorous properties hold the locks at 0 unless the stability call,
// made only without polymer properties, gives them.
inline bool LocksHeld(const Inputs& in) {
  return Rigorous(in) && (!Is(in, "POLYMERPROP", "No") || !Is(in, "LLSTABILITYCHECK", "On"));
}
// The coefficients from the correlation: a KLLSPEC that names no property
// method, and no polymer procedure, which gives them in the rigorous mode.
inline bool Correlation(const Inputs& in) {
  return !Is(in, "KLLSPEC", "Property method") && !Is(in, "KLLSPEC", "Property method, rigorous") &&
         (Local(in) || Is(in, "POLYMERPROP", "No"));
}

using EquationRow = testsupport::EquationRow<Inputs>;

// The residuals both blocks write alike: the balances of the split, the
// two phase factors against the sums of the compositions, the phase
// existence, the first liquid's molar density against its mass density.
namespace split {
inline const char* const kComponents = "op:20 var:Z(i) op:19 op:21 var:LF1 var:X1(i) op:21 var:LF2 var:X2(i)";
inline const char* const kEnthalpy = "op:20 var:H op:19 op:21 var:LF1 var:HL1 op:21 var:LF2 var:HL2";
inline const char* const kFractions = "op:20 real:1.0 op:19 var:LF1 var:LF2";
inline const char* const kFactors =
    "op:20 op:19 var:L1FACTOR op:44 each:c var:X1(c) end op:0 op:19 var:L2FACTOR op:44 each:c var:X2(c) end op:0";
inline const char* const kFactorHeld = "op:19 real:-1.0 var:ZFACTOR";
inline const char* const kSmoothed1 =
    "op:20 var:L1FACTOR op:21 real:0.5 op:19 op:20 var:L1FACTOR var:LF1 op:35 op:19 op:40 op:20 var:L1FACTOR var:LF1 "
    "var:FLASHSMOOTHTOL";
inline const char* const kSmoothed2 =
    "op:20 var:L2FACTOR op:21 real:0.5 op:19 op:20 var:L2FACTOR var:LF2 op:35 op:19 op:40 op:20 var:L2FACTOR var:LF2 "
    "var:FLASHSMOOTHTOL";
inline const char* const kDensity1 = "op:20 op:22 op:21 real:0.05 var:RHOML1 var:MWL1 op:21 real:0.05 var:RHOL1";
}  // namespace split

// Every explicit equation of the liquid-free-water block, in emission order.
inline const std::vector<EquationRow>& LweEquationLines() {
  // The free water's molar density on its molecular weight MWW.
  static const std::string density2 = "op:20 op:22 op:21 real:0.05 var:RHOML2 var:MWW op:21 real:0.05 var:RHOL2";
  static const std::vector<EquationRow> rows = {
      {"EQ_Eqn1", Always, "", "op:20 var:MWW var:MWL2"},
      {"Comp_constraint", Always, "components", split::kComponents},
      {"Enth_constraint", Always, "", split::kEnthalpy},
      {"Phase_fractions", Always, "", split::kFractions},
      // The water alone is distributed.
      {"Equilibrium1", Always, "i in WATER", "op:20 var:X2(i) op:21 op:21 var:KLW var:EFF var:X1(i)"},
      {"Equilibrium2", Always, "", split::kFactors},
      {"Equilibrium5", PhaseFactorCalls, "", split::kFactorHeld},
      {"Equilibrium3", Smoothed, "", split::kSmoothed1},
      {"Equilibrium4", Smoothed, "", split::kSmoothed2},
      {"FW_constraint", Always, "i in OTHERS", "op:1 var:X2(i)"},
      {"Rig_mole_dens_liq1", Rigorous, "", split::kDensity1},
      {"Rig_mole_dens_liq2", Rigorous, "", density2},
      {"Loc_mole_dens_liq1", Local, "", split::kDensity1},
      {"Loc_mole_dens_liq2", Local, "", density2},
  };
  return rows;
}

// The liquid-liquid block's distribution on mass fractions or standard
// volumes (weight MWC or VLSTDC), each side carrying the other liquid's sum.
inline std::string WeightedDistribution(const std::string& w) {
  return "op:20 op:21 op:21 var:X2(i) var:" + w + "(i) op:21 op:44 each:c op:21 var:X1(c) var:" + w +
         "(c) end op:0 op:19 int:1 var:LOCK2 op:21 op:21 op:19 int:1 var:LOCK1 var:EFF(i) op:21 op:21 var:K(i) "
         "var:X1(i) op:21 var:" + w + "(i) op:44 each:c op:21 var:X2(c) var:" + w + "(c) end op:0";
}

// Every explicit equation of the liquid-liquid block, in emission order.
inline const std::vector<EquationRow>& LleEquationLines() {
  static const std::string density2 = "op:20 op:22 op:21 real:0.05 var:RHOML2 var:MWL2 op:21 real:0.05 var:RHOL2";
  static const std::string mass = WeightedDistribution("MWC"), volume = WeightedDistribution("VLSTDC");
  static const std::vector<EquationRow> rows = {
      {"Comp_constraint", Always, "components", split::kComponents},
      {"Enth_constraint", Always, "", split::kEnthalpy},
      {"Phase_fractions", Always, "", split::kFractions},
      {"Equilibrium1", MoleBasis, "components",
       "op:20 op:21 var:X2(i) op:19 int:1 var:LOCK2 op:21 op:21 op:19 int:1 var:LOCK1 var:EFF(i) "
       "op:21 var:K(i) var:X1(i)"},
      {"Equilibrium1", MassBasis, "components", mass},
      {"Equilibrium1", VolumeBasis, "components", volume},
      {"Equilibrium2", Always, "", split::kFactors},
      {"Equilibrium5", PhaseFactorCalls, "", split::kFactorHeld},
      {"Equilibrium3", Smoothed, "", split::kSmoothed1},
      {"Equilibrium4", Smoothed, "", split::kSmoothed2},
      {"EQ_Eqn14", LocksHeld, "", "op:1 var:LOCK1"},
      {"EQ_Eqn15", LocksHeld, "", "op:1 var:LOCK2"},
      {"Rig_mole_dens_liq1", Rigorous, "", split::kDensity1},
      {"Rig_mole_dens_liq2", Rigorous, "", density2},
      {"Loc_mole_dens_liq1", Local, "", split::kDensity1},
      {"Loc_mole_dens_liq2", Local, "", density2},
      // K(i) by the correlation in the absolute temperature T + C_TO_K,
      // formed at each of its three places.
      {"Poly_kllvalues", Correlation, "components",
       "op:20 var:K(i) op:36 op:19 op:19 var:KLL_A(i) op:22 var:KLL_B(i) op:19 var:T var:C_TO_K "
       "op:19 op:21 var:KLL_C(i) op:37 op:19 var:T var:C_TO_K op:21 var:KLL_D(i) op:19 var:T "
       "var:C_TO_K"},
  };
  return rows;
}

// The explicit equations of a run over `in` are the instances of the rows
// its choice takes, in order; adds the rows met to `met`.
inline void ExpectEquationsAsTheirRows(const host::Report& report, const Inputs& in,
                                       const std::vector<EquationRow>& rows, const CallNames& names,
                                       std::set<size_t>& met) {
  testsupport::ExpectEquationRows(report, nullptr, in, rows, testsupport::RowNamesOf(names), met);
}

// Every run of `matrix` over no, one and three components, one drive each:
// every call has the arguments of its line of `calls`, the explicit
// equations are the instances of the rows of `equations` the run's choice
// takes, in order, and every line and row is met. `names` says what the
// names of both stand for in a run, `path` (where given) places them.
template <class Run>
void ExpectEveryCallAndEquationAsItsLine(const std::function<std::vector<Inputs>(int)>& matrix,
                                         const std::vector<CallRow>& calls, const std::vector<EquationRow>& equations,
                                         const std::function<CallNames(const Inputs&)>& names,
                                         const flashtest::NamePath& path) {
  std::set<int> seen;
  std::set<size_t> met;
  for (int n : {0, 1, 3})
    for (const Inputs& in : matrix(n)) {
      SCOPED_TRACE(flashtest::Describe(in));
      Run run(in);
      CallNames named = names(in);
      if (path) named.path = path;
      flashtest::ExpectTheArgumentsOfEveryCall(run.report, calls, named, seen);
      ExpectEquationsAsTheirRows(run.report, in, equations, named, met);
    }
  EXPECT_EQ(flashtest::NotMet(calls, seen), std::vector<int>{});
  EXPECT_EQ(testsupport::RowsNotMet(equations, met), std::vector<std::string>{});
}

}  // namespace eqtest
