// The three-phase flashes driven as their holder or their user drives them:
// the choices their options offer and the argument lists of their calls.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flash/props_flash3.h"
#include "tests/support/call_arguments.h"
#include "tests/flash/flash2w_support.h"

namespace flashtest {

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

// Every call of every choice of ThreePhaseMatrix, with key components
// where there are components, has the arguments of its line of `table`
// (tests/support/call_arguments.h).
template <class Run>
void ExpectEveryCallAsItsLine(const std::vector<CallRow>& table, bool polymerOption, const NamePath& path = nullptr) {
  const auto keys = [](size_t n) {
    return n == 3   ? std::vector<std::string>{"C", "A"}
           : n == 1 ? std::vector<std::string>{"A"}
                    : std::vector<std::string>{};
  };
  ExpectEveryCallAsItsLine<Run>(
      [&](int n) {
        std::vector<Inputs> runs = ThreePhaseMatrix(n, polymerOption);
        if (n > 0)
          for (Inputs& in : runs) in.sets.push_back({"KEYCOMPS", n == 3 ? "C,A" : "A"});
        return runs;
      },
      table, [&](const Inputs& in) { return ThreePhaseNames(in, keys(in.components.size())); }, path);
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
