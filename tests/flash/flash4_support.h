// The four-phase flash driven as a user's model drives it: held as FLASH by
// a model that declares the 35 properties the flash reaches, with the
// component list's polymers and segments and the flowsheet's MONSET given.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "basekit/generic.h"
#include "flash/props_flash4.h"
#include "tests/flash/flash2w_support.h"

// The holder's properties, each of the kind the flash's reference expects;
// its segment flows run over the segments of its component list.
#define QV_F4_HOLDER_MEMBERS(M)                                                    \
  M(MEMBER, EQ_STRINGSET, SEGMENTS, nullptr)                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_LARGE, CHI, nullptr, OVER(ComponentList()))          \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL1, nullptr)                                         \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL2, nullptr)                                         \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HLP, nullptr)                                         \
  M(MEMBER, EQ_ENTH_MOL_VAP, HV, nullptr)                                          \
  M(ARRAY, EQ_ARRAY_S, EQ_K_VALUE, KP2, nullptr, OVER(ComponentList()))            \
  M(MEMBER, EQ_LIQFRACTION, LF1, nullptr)                                          \
  M(MEMBER, EQ_LIQFRACTION, LF2, nullptr)                                          \
  M(MEMBER, EQ_LIQFRACTION, LFP, nullptr)                                          \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLWEIGHT, MWC, nullptr, OVER(ComponentList()))          \
  M(MEMBER, EQ_MOLWEIGHT, MWL1, nullptr)                                           \
  M(MEMBER, EQ_MOLWEIGHT, MWL2, nullptr)                                           \
  M(MEMBER, EQ_MOLWEIGHT, MWP, nullptr)                                            \
  M(MEMBER, EQ_PRESSURE, P, nullptr)                                               \
  M(MEMBER, EQ_YESNO, PARTITION, nullptr)                                          \
  M(MEMBER, EQ_FRACTION, PHIP, nullptr)                                            \
  M(ARRAY, EQ_ARRAY_S, EQ_PRESSURE, PSAT, nullptr, OVER(ComponentList()))          \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL1, nullptr)                                       \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL2, nullptr)                                       \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOLP, nullptr)                                       \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOML1, nullptr)                                     \
  M(MEMBER, EQ_DENS_MOL_VAP, RHOV, nullptr)                                        \
  M(ARRAY, EQ_ARRAY_S, EQ_SEG_MASS, SFLOWC, nullptr, OVER(SEGMENTS))               \
  M(MEMBER, EQ_SMOM_MASS, SMOMC, nullptr)                                          \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                            \
  M(MEMBER, EQ_REALPARAMETER, TAU_KPY, nullptr)                                    \
  M(MEMBER, EQ_VAPFRACTION, VF, nullptr)                                           \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X1, nullptr, OVER(ComponentList()))        \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X2, nullptr, OVER(ComponentList()))        \
  M(ARRAY, EQ_ARRAY_S, EQ_MASSFRACTION, XMA, nullptr, OVER(ComponentList()))       \
  M(ARRAY, EQ_ARRAY_S, EQ_MASSFRACTION, XMM, nullptr, OVER(ComponentList()))       \
  M(ARRAY, EQ_ARRAY_S, EQ_MASSFRACTION, XMP, nullptr, OVER(ComponentList()))       \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, XP, nullptr, OVER(ComponentList()))        \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Y, nullptr, OVER(ComponentList()))         \
  M(MEMBER, EQ_ZMOM_MASS, ZMOMC, nullptr)                                          \
  M(MEMBER, EQ_PROPS_FLASH4, FLASH, nullptr)

// A user's model that holds the four-phase flash and the state it reaches.
class FourPhaseHolder : public qv::Generated<FourPhaseHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(FourPhaseHolder, QV_F4_HOLDER_MEMBERS)
  // SEGMENTS from its component list's option.
  void Statements(const qv::Assignments& set);
};

// The same, with a text where the flash expects the polymer's volume
// fraction and a real parameter where it expects the first liquid fraction.
#define QV_F4_WRONG_HOLDER_MEMBERS(M)             \
  M(MEMBER, EQ_REALPARAMETER, LF1, nullptr)       \
  M(MEMBER, EQ_STRINGPARAMETER, PHIP, nullptr)    \
  M(MEMBER, EQ_PROPS_FLASH4, FLASH, nullptr)

class FourPhaseWrongHolder : public qv::Generated<FourPhaseWrongHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(FourPhaseWrongHolder, QV_F4_WRONG_HOLDER_MEMBERS)
};

namespace flashtest {

// The holder's inputs: its component list with the options POLYMER and
// (where given) SEGMENTS, and member texts set as the user sets them on the
// flash ("MONSET" is the flowsheet's set, reached through the flash's link).
struct Flash4Inputs : Inputs {
  std::vector<std::string> polymer;
  // The components given for the flash's polymer component list POLYNRTL.
  std::vector<std::string> polymerList;
};

// A four-phase flash held by FourPhaseHolder and driven.
struct Flash4Run : DrivenFlash {
  FourPhaseHolder* holder = nullptr;
  EQ_PROPS_FLASH4* flash = nullptr;

  explicit Flash4Run(const Flash4Inputs& in = {}) {
    holder = testsupport::AdoptNew<FourPhaseHolder>(session, "F4HOLDER");
    flash = &holder->FLASH;
    Give(session, in, "FLASH");
    if (!in.polymer.empty()) session.SetOption("", "POLYMER", in.polymer);
    if (!in.polymerList.empty()) session.SetComponents("FLASH.POLYNRTL", in.polymerList);
    Drive(flash, 1);
  }
};

// The 35 properties the flash reaches in its holder.
inline std::set<std::string> FourPhaseReferences() {
  return {"CHI",   "HL1",  "HL2",    "HLP",   "HV",   "KP2",    "LF1",  "LF2", "LFP", "MWC",  "MWL1", "MWL2",
          "MWP",   "P",    "PARTITION", "PHIP", "PSAT", "RHOL1", "RHOL2", "RHOLP", "RHOML1", "RHOV", "SFLOWC",
          "SMOMC", "T",    "TAU_KPY", "VF",   "X1",   "X2",     "XMA",  "XMM", "XMP", "XP",   "Y",    "ZMOMC"};
}

// Inputs over the components `components` with the polymers `polymer`,
// MONSET `monset` (a set text, "" for none) and the further sets `sets`.
inline Flash4Inputs Flash4Case(std::vector<std::string> components, std::vector<std::string> polymer = {},
                               const std::string& monset = "", Sets sets = {}) {
  Flash4Inputs in;
  in.components = std::move(components);
  in.polymer = std::move(polymer);
  in.sets = std::move(sets);
  if (!monset.empty()) in.sets.push_back({"MONSET", monset});
  return in;
}

}  // namespace flashtest
