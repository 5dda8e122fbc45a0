// What only the two-phase flash's tests use: its run, its members, the call
// ids of its external-state sister and the option matrix its tables cover.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "flash/props_flash2.h"
#include "tests/support/flash_support.h"

namespace flashtest {

using Flash2Run = FlashRun<EQ_PROPS_FLASH2>;

// The two-phase flash's members and their classes.
inline MemberClasses TwoPhaseMemberClasses() {
  return Join({FlashLinkClasses(),
               {{"PROPMODE", "EQ_PROPERTYMODE"},
                {"EFFTYPE", "EQ_EFFICTYPE"},
                {"FLASHBASIS", "EQ_FLASHMODE"},
                {"PROPDAMPING", "EQ_ONOFF"},
                {"FLASHSMOOTHTOL", "EQ_FLASHSMOOTHTOL"},
                {"T", "EQ_TEMPERATURE"},
                {"P", "EQ_PRESSURE"},
                {"X", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
                {"Y", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
                {"Z", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
                {"LF", "EQ_LIQFRACTION"},
                {"VF", "EQ_VAPFRACTION"},
                {"VFR", "EQ_VAPFRACTION_WIDE"},
                {"H", "EQ_ENTH_MOL"},
                {"HL", "EQ_ENTH_MOL_LIQ"},
                {"HV", "EQ_ENTH_MOL_VAP"},
                {"RHOL", "EQ_DENS_MOL_LIQ"},
                {"RHOV", "EQ_DENS_MOL_VAP"},
                {"MWL", "EQ_MOLWEIGHT"},
                {"MWV", "EQ_MOLWEIGHT"},
                {"EFF", "EQ_ARRAY_S<EQ_POS_SMALL,EQ_POS_SMALL>"},
                {"YIN", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
                {"RESID", "EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE>"},
                {"K", "EQ_ARRAY_S<EQ_K_VALUE,EQ_K_VALUE>"},
                {"RHOML", "EQ_DENS_MASS_LIQ"},
                {"VFACTOR", "EQ_PHASEFACTOR"},
                {"LFACTOR", "EQ_PHASEFACTOR"},
                {"ZFACTOR", "EQ_NOTYPE"},
                {"DSID", "EQ_NOTYPE"}},
               PolymerClasses(),
               {{"VALIDPHASES", "EQ_STRINGPARAMETER"}}});
}

// Call ids of the two-phase flash and of the flash with external state,
// site by site.
inline const std::map<int, int>& ExternalStateIds() {
  // Built once on first call and returned by reference. Each of the 42 keys is a call id in the
  // two-phase flash, and its value is the id at the same site in the external-state flash.
  static const std::map<int, int> ids = {
      {87867352, 87947520}, {87867952, 87948120}, {87870872, 87951040}, {87871568, 87951736}, {87872560, 87952728},
      {87873056, 87953224}, {87873896, 87954064}, {87874592, 87954760}, {87875688, 87955856}, {87876824, 87956992},
      {87877856, 87958024}, {87878792, 87958960}, {87879784, 87959944}, {87881096, 87961256}, {87883608, 87963776},
      {87885160, 87965328}, {87886400, 87966504}, {87887664, 87967768}, {87888480, 87968584}, {87889152, 87969256},
      {87889824, 87969928}, {87890432, 87970536}, {87891008, 87971112}, {87892080, 87972184}, {87892800, 87972904},
      {87893472, 87973576}, {87894072, 87974176}, {87895664, 87975768}, {87897128, 87977224}, {87899256, 87979352},
      {87900632, 87980728}, {87902736, 87982832}, {87904112, 87984208}, {87906216, 87986312}, {87907584, 87987680},
      {87908536, 87988624}, {87909288, 87989376}, {87910328, 87990416}, {87911336, 87991424}, {87912040, 87992128},
      {87913032, 87993120}, {87913528, 87993616}};
  return ids;
}

// One configuration of each basis.
inline std::vector<Inputs> EachBasis() {
  std::vector<Inputs> out;
  // Six inputs, one per basis text, each with the single segment "S1" and the default components.
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"}) {
    Inputs in;
    in.giveSegments = true;
    in.segments = {"S1"};
    in.sets = {{"FLASHBASIS", basis}};
    // Only ProcedureTV also turns polymer properties on, so one of the six runs goes through the
    // polymer branch.
    if (std::string(basis) == "ProcedureTV") in.sets.push_back({"POLYMERPROP", "Yes"});
    out.push_back(in);
  }
  return out;
}

// The same in one configuration of each basis.
template <class Run>
void ExpectEachBasisEvaluates() {
  // Hands the six configurations to the shared ExpectEachEvaluates helper for the given run type.
  ExpectEachEvaluates<Run>(EachBasis());
}

// The choices the options offer, each with both values of every option the
// branch tests.
inline std::vector<Inputs> OptionMatrix(int n) {
  std::vector<Inputs> matrix;
  // Every entry gets n components and the segments {"S1","S2"}; only the option settings differ
  // between entries.
  auto add = [&](std::vector<std::pair<std::string, std::string>> sets) {
    Inputs in;
    in.components = flashtest::Components(n);
    in.giveSegments = true;
    in.segments = {"S1", "S2"};
    in.sets = std::move(sets);
    matrix.push_back(in);
  };
  // For each equation basis, polymer value and efficiency form there is one plain entry and two
  // local-mode entries, one per damping flag: 2×2×2×3 = 24 entries.
  for (const char* basis : {"Equation", "SmoothEquation"})
    for (const char* polymer : {"No", "Yes"})
      for (const char* efficiency : {"Vaporization", "Murphree"}) {
        add({{"FLASHBASIS", basis}, {"POLYMERPROP", polymer}, {"EFFTYPE", efficiency}});
        for (const char* damping : {"Off", "On"})
          add({{"FLASHBASIS", basis},
               {"GLOBALPROPMODE", "Local"},
               {"EFFTYPE", efficiency},
               {"PROPDAMPING", damping}});
      }
  // The procedure bases are crossed with the polymer flag only, adding 4×2 = 8 entries, so the
  // matrix holds 32 in all.
  for (const char* basis : {"Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
    for (const char* polymer : {"No", "Yes"}) add({{"FLASHBASIS", basis}, {"POLYMERPROP", polymer}});
  return matrix;
}

}  // namespace flashtest
