// The call sites of the liquid-free-water and liquid-liquid blocks, each with
// its arguments as one line (tests/support/call_arguments.h), the blocks
// with external state under ids of their own, and the runs that check
// every call of every choice against its line.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/equilibrium/equilibrium_support.h"
#include "tests/support/call_arguments.h"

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
// holder is the holder's, its own members lie below it.
inline flashtest::NamePath HeldBlockPath() {
  return [](const std::string& name) { return TwoLiquidsReferences().count(name) != 0 ? name : "BLOCK." + name; };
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
inline CallNames LweCallNames(const Inputs& in) {
  CallNames names;
  names.components = in.components;
  names.segments = ElementsSet(in, "SEGMENTS");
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

}  // namespace eqtest
