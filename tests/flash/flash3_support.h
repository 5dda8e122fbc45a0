// The three-phase flashes driven as their holder or their user drives them:
// the choices their options offer and the argument lists of their calls.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flash/props_flash3.h"
#include "tests/support/call_arguments.h"
#include "tests/support/equation_rows.h"
#include "tests/flash/flash2w_support.h"

namespace flashtest {

using testsupport::ComponentLoops;
using testsupport::EquationRow;
using testsupport::Loops;
using Flash3Run = FlashRun<EQ_PROPS_FLASH3>;

// Every choice of the options a three-phase flash tests, over n components:
// under the equation bases each property mode, efficiency type, polymer
// option (where the flash has it), stability check and damping; under the
// procedure bases each polymer option with the others, which no statement
// there reads, alternating.
inline std::vector<Inputs> ThreePhaseMatrix(int n, bool polymerOption) {
  std::vector<Inputs> matrix;
  auto add = [&](std::vector<std::pair<std::string, std::string>> sets, const char* polymer) {
    Inputs in;
    in.components = Components(n);
    in.sets = std::move(sets);
    if (polymerOption) {
      in.sets.push_back({"POLYMERPROP", polymer});
      in.sets.push_back({"SEGMENTS", "S1,S2"});
    }
    matrix.push_back(in);
  };
  std::vector<const char*> polymers = {"No"};
  if (polymerOption) polymers.push_back("Yes");
  for (const char* basis : {"Equation", "SmoothEquation"})
    for (const char* mode : {"Rigorous", "Local"})
      for (const char* efficiency : {"Vaporization", "Murphree"})
        for (const char* polymer : polymers)
          for (const char* check : {"On", "Off"})
            for (const char* damping : {"Off", "On"})
              add({{"FLASHBASIS", basis},
                   {"PROPMODE", mode},
                   {"EFFTYPE", efficiency},
                   {"LLSTABILITYCHECK", check},
                   {"PROPDAMPING", damping}},
                  polymer);
  int turn = 0;
  for (const char* basis : {"Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
    for (const char* polymer : polymers)
      for (const char* mode : {"Rigorous", "Local"}) {
        const bool odd = turn++ % 2 == 1;
        add({{"FLASHBASIS", basis},
             {"PROPMODE", mode},
             {"EFFTYPE", odd ? "Murphree" : "Vaporization"},
             {"LLSTABILITYCHECK", odd ? "Off" : "On"},
             {"PROPDAMPING", odd ? "On" : "Off"}},
            polymer);
      }
  return matrix;
}

// The key components as the flash procedures take them: KEYCOMPSA over the
// element "0" and the given key components.
inline Argument KeyTexts(const std::vector<std::string>& keys) {
  std::vector<std::string> over = {"0"};
  over.insert(over.end(), keys.begin(), keys.end());
  Argument a = Over("in", "KEYCOMPSA", over);
  a.type = "text";
  return a;
}

// The 23 inputs and 3 outputs of the local flash parameters over the
// components `c`, with the damping argument and the key components.
inline std::vector<Argument> FlashParameters(const std::vector<std::string>& c, const char* damping,
                                             const std::vector<std::string>& keys = {}) {
  std::vector<Argument> a = {In("T"), In("P"), Over("in", "X1", c), Over("in", "X2", c), Over("in", "Y", c),
                             In("LF1"), In("LF2"), Over("in", "K1", c), Over("in", "K2", c)};
  for (const char* scalar : {"HL1", "HL2", "HV", "RHOML1", "RHOML2", "RHOL1", "RHOL2", "RHOV", "MWL1", "MWL2", "MWV"})
    a.push_back(In(scalar));
  a.push_back(Constant("integer", damping));
  a.push_back(Text("LIQIDMETHOD"));
  a.push_back(KeyTexts(keys));
  for (const char* output : {"DSID", "LOCK1", "LOCK2"}) a.push_back(Out(output));
  return a;
}

// The arguments of the local flash parameter call as one line of a call
// table (tests/support/call_arguments.h), with its damping constant.
inline std::string FlashParameterLine(const char* damping) {
  return std::string("T, P, X1[c], X2[c], Y[c], LF1, LF2, K1[c], K2[c], HL1, HL2, HV, RHOML1, RHOML2, RHOL1, RHOL2, "
                     "RHOV, MWL1, MWL2, MWV, ") +
         damping + ", LIQIDMETHOD, KEYCOMPSA[k] -> DSID, LOCK1, LOCK2";
}

// What the names of a three-phase flash's call table stand for in a run
// over `in`: its components, segments S1 and S2, the key set of "0" and
// `keys`.
inline CallNames ThreePhaseNames(const Inputs& in, const std::vector<std::string>& keys) {
  CallNames names;
  names.components = in.components;
  names.segments = {"S1", "S2"};
  names.keys = {"0"};
  names.keys.insert(names.keys.end(), keys.begin(), keys.end());
  names.texts = {"RIGOR", "LIQIDMETHOD", "VALIDPHASES"};
  return names;
}

// The option tests of the three-phase flashes on a choice of inputs: the
// option's text as given, else the one the assignments give it.
using ThreePhaseWhen = std::function<bool(const Inputs&)>;
inline bool ThreePhaseOption(const Inputs& in, const std::string& member, const std::string& text) {
  static const std::map<std::string, std::string> assigned = {
      {"FLASHBASIS", "Equation"}, {"PROPMODE", "Rigorous"}, {"EFFTYPE", "Vaporization"},
      {"POLYMERPROP", "No"},      {"LLSTABILITYCHECK", "On"}, {"PROPDAMPING", "Off"}};
  return SameText(GivenText(in, member, assigned.at(member)), text);
}

// The explicit equations of the three-phase flashes, one row per residual
// form, with the choices that emit it. The entropy flash emits them all,
// its unnamed ones under its own numbers (ThreePhaseEntropyNames), and its
// mixture entropy besides; the external-state flash, which has no polymer
// option, all but the polymer's, and names the holder's state where these
// rows name its references.
inline std::vector<EquationRow<Inputs>> ThreePhaseEquationRows(bool polymerOption, bool entropy) {
  const ThreePhaseWhen equationBases = [](const Inputs& in) {
    return ThreePhaseOption(in, "FLASHBASIS", "Equation") || ThreePhaseOption(in, "FLASHBASIS", "SmoothEquation");
  };
  const ThreePhaseWhen always = [](const Inputs&) { return true; };
  const ThreePhaseWhen smoothed = [](const Inputs& in) { return ThreePhaseOption(in, "FLASHBASIS", "SmoothEquation"); };
  const ThreePhaseWhen procedures = [=](const Inputs& in) { return !equationBases(in); };
  // Every basis but the pressure-enthalpy flash's, and a basis outside the
  // set, balance the enthalpy.
  const ThreePhaseWhen enthalpy = [=](const Inputs& in) {
    return equationBases(in) || ThreePhaseOption(in, "FLASHBASIS", "ProcedurePV") ||
           ThreePhaseOption(in, "FLASHBASIS", "ProcedureTV") || ThreePhaseOption(in, "FLASHBASIS", "Procedure");
  };
  const ThreePhaseWhen factorOne = [=](const Inputs& in) { return !smoothed(in); };
  const ThreePhaseWhen rigorous = [=](const Inputs& in) {
    return equationBases(in) && ThreePhaseOption(in, "PROPMODE", "Rigorous");
  };
  const ThreePhaseWhen local = [=](const Inputs& in) {
    return equationBases(in) && !ThreePhaseOption(in, "PROPMODE", "Rigorous");
  };
  const ThreePhaseWhen locksHeld = [=](const Inputs& in) {
    return rigorous(in) &&
           !(ThreePhaseOption(in, "POLYMERPROP", "No") && ThreePhaseOption(in, "LLSTABILITYCHECK", "On"));
  };
  const ThreePhaseWhen polymerMurphree = [=](const Inputs& in) {
    return rigorous(in) && !ThreePhaseOption(in, "POLYMERPROP", "No") &&
           !ThreePhaseOption(in, "EFFTYPE", "Vaporization");
  };
  const std::string density1 = "op:20 op:22 op:21 real:0.05 var:RHOML1 var:MWL1 op:21 real:0.05 var:RHOL1";
  const std::string density2 = "op:20 op:22 op:21 real:0.05 var:RHOML2 var:MWL2 op:21 real:0.05 var:RHOL2";
  std::vector<EquationRow<Inputs>> rows = {
      {"Phase_fractions", always, "", "op:20 real:1.0 op:19 op:19 var:VF var:LF1 var:LF2"},
      {"Required_VF", always, "",
       "op:20 var:VFR op:19 op:20 var:VF var:VFACTOR op:21 int:1000 op:21 var:L1FACTOR var:L2FACTOR"},
      {"Enth_constraint", enthalpy, "",
       "op:20 var:H op:19 op:19 op:21 var:VF var:HV op:21 var:LF1 var:HL1 op:21 var:LF2 var:HL2"},
      {"Comp_constraint", equationBases, "components",
       "op:20 var:Z(i) op:19 op:19 op:21 var:VF var:Y(i) op:21 var:LF1 var:X1(i) op:21 var:LF2 var:X2(i)"},
      {"Equilibrium3", equationBases, "",
       "op:20 op:19 var:VFACTOR op:44 each:c var:Y(c) end op:0 op:19 var:L1FACTOR op:44 each:c var:X1(c) end op:0"},
      {"Equilibrium4", equationBases, "",
       "op:20 op:19 var:VFACTOR op:44 each:c var:Y(c) end op:0 op:19 var:L2FACTOR op:44 each:c var:X2(c) end op:0"},
      {"Equilibrium8", factorOne, "", "op:19 real:-1.0 var:ZFACTOR"},
      {"Equilibrium5", smoothed, "",
       "op:20 var:L1FACTOR op:21 real:0.5 op:19 op:20 var:L1FACTOR var:LF1 op:35 op:19 op:40 op:20 var:L1FACTOR "
        "var:LF1 var:FLASHSMOOTHTOL"},
      {"Equilibrium6", smoothed, "",
       "op:20 var:L2FACTOR op:21 real:0.5 op:19 op:20 var:L2FACTOR var:LF2 op:35 op:19 op:40 op:20 var:L2FACTOR "
        "var:LF2 var:FLASHSMOOTHTOL"},
      {"Equilibrium7", smoothed, "",
       "op:20 var:VFACTOR op:21 real:0.5 op:19 op:20 var:VFACTOR var:VF op:35 op:19 op:40 op:20 var:VFACTOR var:VF "
        "var:FLASHSMOOTHTOL"},
      {"EQ_Eqn16", locksHeld, "", "op:1 var:LOCK1"},
      {"EQ_Eqn17", locksHeld, "", "op:1 var:LOCK2"},
      {"Rig_mole_dens_liq1", rigorous, "", density1},
      {"Rig_mole_dens_liq2", rigorous, "", density2},
      {"Loc_mole_dens_liq1", local, "", density1},
      {"Loc_mole_dens_liq2", local, "", density2},
      {"Proc_mole_dens_liq1", procedures, "", density1},
      {"Proc_mole_dens_liq2", procedures, "", density2},
  };
  // The polymer's Murphree relations, each K-value raised by its lock.
  if (polymerOption)
    rows.insert(rows.end(),
                {{"EQ_Eqn43", polymerMurphree, "components",
                  "op:20 var:Y(i) op:19 var:YIN(i) op:21 var:EFF1(i) op:20 op:21 op:21 op:19 int:1 var:LOCK1 "
                   "var:K1(i) var:X1(i) var:YIN(i)"},
                 {"EQ_Eqn44", polymerMurphree, "components",
                  "op:20 var:Y(i) op:19 var:YIN(i) op:21 var:EFF2(i) op:20 op:21 op:21 op:19 int:1 var:LOCK2 "
                   "var:K2(i) var:X2(i) var:YIN(i)"}});
  if (entropy)
    rows.push_back({"Entr_constraint", always, "",
                    "op:20 var:S op:19 op:19 op:21 var:VF var:SV op:21 var:LF1 var:SL1 op:21 var:LF2 var:SL2"});
  return rows;
}
// The entropy flash's numbers for the unnamed statements of the rows.
inline std::map<std::string, std::string> ThreePhaseEntropyNames() {
  return {{"EQ_Eqn16", "EQ_Eqn17"}, {"EQ_Eqn17", "EQ_Eqn18"}, {"EQ_Eqn43", "EQ_Eqn49"}, {"EQ_Eqn44", "EQ_Eqn50"}};
}

// The explicit equations of a run over `in` are the instances of the rows
// the choice takes; a held flash (`path` given) lies below its holder as
// FLASH. Adds the rows met to `met`.
inline void ExpectThreePhaseEquations(const host::Report& report, const Inputs& in,
                                      const std::vector<EquationRow<Inputs>>& rows, bool entropy, const NamePath& path,
                                      std::set<size_t>& met) {
  // One row per residual form, written once for every basis: each name's
  // instances in order (the procedure bases balance the enthalpy after the
  // phase factor, the equation bases before it).
  const testsupport::RowNames names = {testsupport::ComponentLoops(in.components), {}, testsupport::PlacedBy(path),
                                        entropy ? ThreePhaseEntropyNames() : std::map<std::string, std::string>{},
                                        true};
  testsupport::ExpectEquationRows(report, path ? "FLASH" : "", in, rows, names, met);
}

// Every choice of ThreePhaseMatrix over no, one and three components, with
// key components where there are components, and a basis outside its set:
// every call has the arguments of its line of `table`
// (tests/support/call_arguments.h), every explicit equation is an instance
// of a row of ThreePhaseEquationRows the choice takes, and every row is met.
template <class Run>
void ExpectEveryCallAndEquationAsItsRow(const std::vector<CallRow>& table, bool polymerOption, bool entropy,
                                        const NamePath& path = nullptr) {
  const auto keys = [](size_t n) {
    return n == 3   ? std::vector<std::string>{"C", "A"}
           : n == 1 ? std::vector<std::string>{"A"}
                    : std::vector<std::string>{};
  };
  const std::vector<EquationRow<Inputs>> rows = ThreePhaseEquationRows(polymerOption, entropy);
  std::set<size_t> met;
  ExpectEveryCallAsItsLine<Run>(
      [&](int n) {
        std::vector<Inputs> runs = ThreePhaseMatrix(n, polymerOption);
        if (n > 0)
          for (Inputs& in : runs) in.sets.push_back({"KEYCOMPS", n == 3 ? "C,A" : "A"});
        runs.push_back(OutsideBasis(Components(n)));
        return runs;
      },
      table, [&](const Inputs& in) { return ThreePhaseNames(in, keys(in.components.size())); }, path,
      [&](const Run& run, const Inputs& in) { ExpectThreePhaseEquations(run.report, in, rows, entropy, path, met); });
  EXPECT_EQ(testsupport::RowsNotMet(rows, met), std::vector<std::string>{});
}

// The three-phase flash's members and their classes.
inline MemberClasses ThreePhaseMemberClasses() {
  return Join({FlashLinkClasses(),
               {{"GLOBALLLSTABILITYCHECK", "EQ_Global<EQ_ONOFF>"},
                {"PROPMODE", "EQ_PROPERTYMODE"},
                {"EFFTYPE", "EQ_EFFICTYPE"},
                {"FLASHBASIS", "EQ_FLASHMODE"},
                {"RIGOR", "EQ_STRINGPARAMETER"},
                {"PROPDAMPING", "EQ_ONOFF"},
                {"FLASHSMOOTHTOL", "EQ_FLASHSMOOTHTOL"},
                {"VALIDPHASES", "EQ_STRINGPARAMETER"}},
               KeyComponentClasses(),
               VapourAndTwoLiquidsClasses(),
               {{"EFF1", "EQ_ARRAY_S<EQ_POS_SMALL,EQ_POS_SMALL>"},
                {"EFF2", "EQ_ARRAY_S<EQ_POS_SMALL,EQ_POS_SMALL>"},
                {"YIN", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
                {"RESID", "EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE>"},
                {"K1", "EQ_ARRAY_S<EQ_K_VALUE,EQ_K_VALUE>"},
                {"K2", "EQ_ARRAY_S<EQ_K_VALUE,EQ_K_VALUE>"},
                {"RHOML1", "EQ_DENS_MASS_LIQ"},
                {"RHOML2", "EQ_DENS_MASS_LIQ"},
                {"LOCK1", "EQ_NOTYPE"},
                {"LOCK2", "EQ_NOTYPE"},
                {"VFACTOR", "EQ_PHASEFACTOR"},
                {"L1FACTOR", "EQ_PHASEFACTOR"},
                {"L2FACTOR", "EQ_PHASEFACTOR"},
                {"ZFACTOR", "EQ_NOTYPE"},
                {"DSID", "EQ_NOTYPE"}},
               PolymerClasses()});
}

}  // namespace flashtest
