// Every call of the phase property blocks and the mixture entropy block,
// argument by argument (direction, type, sizes and elements), and every
// explicit equation, token by token, in each property mode that makes it
// and over no, one and three components: one table of call lines and one
// of equation rows per block type (tests/support/call_arguments.h,
// tests/support/equation_rows.h), each tagged with the modes that emit
// it. A run may make no call and no equation that its mode's lines and
// rows lack, and every line and row must be met by some run.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/properties/driven_block.h"
#include "tests/properties/liquid_holder.h"
#include "tests/properties/mode_call_lines.h"
#include "tests/support/adopt.h"
#include "tests/support/call_arguments.h"

namespace {

using namespace proptests;

// The liquid block's call sites.
const std::vector<ModeCallRow> kLiquidCallLines = {
    {kRigorous, {87758664, "T, P, X[c] -> H"}},
    {kRigorous, {87759360, "T, P, X[c] -> RHO"}},
    {kPolymer, {87760368, "T, P, X[c], ZMOMC, SFLOWC[s], SMOMC -> H"}},
    {kPolymer, {87761296, "T, P, X[c], ZMOMC, SFLOWC[s], SMOMC -> RHO"}},
    {kRigorousModes, {87761816, "X[c] -> MW"}},
    {kLocal, {87762920, "T, P, X[c] -> DSID"}},
    {kLocal, {87763616, "T, X[c], DSID, 1 -> H"}},
    {kLocal, {87764208, "T, DSID, 1 -> RHOM"}},
    {kLocal, {87764784, "X[c], DSID -> MW"}},
};

// The block with external state makes the liquid block's calls under ids of
// its own: new id, the liquid block's.
const std::map<int, int> kLiquidExtIds = {
    {87777288, 87758664}, {87777984, 87759360}, {87778992, 87760368}, {87779920, 87761296}, {87780440, 87761816},
    {87781544, 87762920}, {87782240, 87763616}, {87782832, 87764208}, {87783408, 87764784},
};

// The liquid blocks' one explicit equation, (RHOM / MW) - RHO under the
// name of each branch: it yields RHOM from the rigorous RHO, RHO from the
// local RHOM.
const std::vector<ModeEquationRow> kLiquidDensityLines = {
    {"Rig_dens_mass_liq", InModes(kRigorousModes), "", "op:20 op:22 var:RHOM var:MW var:RHO"},
    {"Loc_dens_mol_liq", InModes(kLocal), "", "op:20 op:22 var:RHOM var:MW var:RHO"},
};

TEST(PhaseBlockCalls, Liquid) {
  ExpectEveryCallAndEquationAsItsLine("PROPS_LIQUID", kEveryMode, kLiquidCallLines, kLiquidDensityLines,
                                      Alone("PROPS_LIQUID"));
}

// Held by a model that owns T, P and X: the calls take the holder's, and the
// block's own outputs and parameter set; its equation is on its own members.
TEST(PhaseBlockCalls, LiquidWithExternalState) {
  const std::vector<ModeCallRow> rows = Renumbered(kLiquidCallLines, kLiquidExtIds);
  ASSERT_EQ(rows.size(), kLiquidCallLines.size());
  const BlockRun held = [](const Names& components, const Names& segments, int mode) {
    host::Session session;
    testsupport::AdoptNew<LiquidHolder>(session, "HOLDER");
    EXPECT_TRUE(session.SetComponents("", components));
    EXPECT_TRUE(session.SetComponents("LIQ", components));
    if (!segments.empty()) {
      EXPECT_TRUE(session.SetOption("LIQ", "SEGMENTS", segments));
    }
    const auto [member, text] = OptionOf(mode);
    EXPECT_TRUE(session.Set("LIQ." + member, text));
    EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    return host::MakeReport(session);
  };
  const std::set<std::string> holders = {"T", "P", "X"};
  ExpectEveryCallAndEquationAsItsLine("PROPS_LIQUID_EXT", kEveryMode, rows, kLiquidDensityLines, held,
                                      [holders](const std::string& name) {
                                        return holders.count(name) != 0 ? name : "LIQ." + name;
                                      });
}

TEST(PhaseBlockCalls, LiquidWithEntropy) {
  const std::vector<ModeCallRow> lines = {
      {kRigorous, {87798304, "T, P, X[c] -> H"}},
      {kRigorous, {87799000, "T, P, X[c] -> RHO"}},
      {kRigorous, {87799672, "T, P, X[c] -> S"}},
      {kPolymer, {87800680, "T, P, X[c], ZMOMC, SFLOWC[s], SMOMC -> H"}},
      {kPolymer, {87801608, "T, P, X[c], ZMOMC, SFLOWC[s], SMOMC -> RHO"}},
      {kPolymer, {87802520, "T, P, X[c], ZMOMC, SFLOWC[s], SMOMC -> S"}},
      {kRigorousModes, {87803040, "X[c] -> MW"}},
      {kLocal, {87804144, "T, P, X[c] -> DSID"}},
      {kLocal, {87804848, "T, P, X[c] -> DSID_ENTR"}},
      {kLocal, {87805512, "T, X[c], DSID, 1 -> H"}},
      {kLocal, {87806104, "T, DSID, 1 -> RHOM"}},
      {kLocal, {87806680, "X[c], DSID -> MW"}},
      // The entropy from its own parameter set.
      {kLocal, {87807816, "T, X[c], DSID_ENTR -> S"}},
  };
  ExpectEveryCallAndEquationAsItsLine("PROPS_LIQ_ENTR", kEveryMode, lines, kLiquidDensityLines,
                                      Alone("PROPS_LIQ_ENTR"));
}

// The vapour block's call sites; its molecular weight is the rigorous
// procedure's in every mode.
const std::vector<ModeCallRow> kVapourCallLines = {
    {kRigorous, {87821904, "T, P, Y[c] -> H"}},
    {kRigorous, {87822600, "T, P, Y[c] -> RHO"}},
    {kPolymer, {87823608, "T, P, Y[c], ZMOMC, SFLOWC[s], SMOMC -> H"}},
    {kPolymer, {87824536, "T, P, Y[c], ZMOMC, SFLOWC[s], SMOMC -> RHO"}},
    {kLocal, {87825328, "T, P, Y[c] -> DSID"}},
    {kLocal, {87826104, "T, P, Y[c], DSID -> H"}},
    {kLocal, {87826776, "T, P, DSID -> RHO"}},
    {kEveryMode, {87827272, "Y[c] -> MW"}},
};

TEST(PhaseBlockCalls, Vapour) {
  // No explicit equation: every output is a procedure's.
  ExpectEveryCallAndEquationAsItsLine("PROPS_VAPOR", kEveryMode, kVapourCallLines, {}, Alone("PROPS_VAPOR"));
}

// The vapour block's calls, then its own entropy: the conventional
// procedure under polymer properties too.
TEST(PhaseBlockCalls, VapourWithEntropy) {
  std::vector<ModeCallRow> lines = kVapourCallLines;
  lines.insert(lines.end(), {
                                {kRigorousModes, {87835472, "T, P, Y[c] -> S"}},
                                {kLocal, {87836280, "T, P, Y[c] -> DSID_ENTR"}},
                                {kLocal, {87837080, "T, P, Y[c], DSID_ENTR -> S"}},
                            });
  ExpectEveryCallAndEquationAsItsLine("PROPS_VAP_ENTR", kEveryMode, lines, {}, Alone("PROPS_VAP_ENTR"));
}

// Rigorous only: PROPMODE "Local" makes the same calls.
TEST(PhaseBlockCalls, Solid) {
  const std::vector<ModeCallRow> lines = {
      {kRigorous | kLocal, {87744632, "T, P, X[c] -> H"}},
      {kRigorous | kLocal, {87745312, "T, P, X[c] -> RHO"}},
      {kRigorous | kLocal, {87745816, "X[c] -> MW"}},
  };
  ExpectEveryCallAndEquationAsItsLine("PROPS_SOLID", kRigorous | kLocal, lines, {}, Alone("PROPS_SOLID"));
}

// The mixture entropy block's call sites by the phases VALIDPHASES names;
// each phase has its own parameter set and composition.
struct PhaseCallRow {
  const char* phases;
  int modes;
  CallRow call;
};
const std::vector<PhaseCallRow> kMixtureEntropyCallLines = {
    {"Vapor-Only", kRigorous, {89068752, "T, P, Y[c] -> S"}},
    {"Vapor-Only", kLocal, {89069552, "T, P, Y[c] -> DSIDV"}},
    {"Vapor-Only", kLocal, {89070320, "T, P, Y[c], DSIDV -> S"}},
    {"Liquid-Only", kRigorous, {89071424, "T, P, X[c] -> S"}},
    {"Liquid-Only", kLocal, {89072224, "T, P, X[c] -> DSIDL1"}},
    {"Liquid-Only", kLocal, {89072912, "T, X[c], DSIDL1 -> S"}},
    {"Vapor-Liquid", kRigorous, {89074016, "T, P, Y[c] -> SV"}},
    {"Vapor-Liquid", kRigorous, {89074712, "T, P, X[c] -> SL"}},
    {"Vapor-Liquid", kLocal, {89075488, "T, P, Y[c] -> DSIDV"}},
    {"Vapor-Liquid", kLocal, {89076256, "T, P, Y[c], DSIDV -> SV"}},
    {"Vapor-Liquid", kLocal, {89076928, "T, P, X[c] -> DSIDL1"}},
    {"Vapor-Liquid", kLocal, {89077592, "T, X[c], DSIDL1 -> SL"}},
    // The second liquid is free water: no composition.
    {"Vapor-Liquid-FreeWater", kRigorous, {89079304, "T, P, Y[c] -> SV"}},
    {"Vapor-Liquid-FreeWater", kRigorous, {89080000, "T, P, X1[c] -> SL1"}},
    {"Vapor-Liquid-FreeWater", kRigorous, {89080584, "T, P -> SL2"}},
    {"Vapor-Liquid-FreeWater", kLocal, {89081360, "T, P, Y[c] -> DSIDV"}},
    {"Vapor-Liquid-FreeWater", kLocal, {89082128, "T, P, Y[c], DSIDV -> SV"}},
    {"Vapor-Liquid-FreeWater", kLocal, {89082808, "T, P, X1[c] -> DSIDL1"}},
    {"Vapor-Liquid-FreeWater", kLocal, {89083480, "T, X1[c], DSIDL1 -> SL1"}},
    {"Vapor-Liquid-FreeWater", kLocal, {89084072, "T, P -> DSIDL2"}},
    {"Vapor-Liquid-FreeWater", kLocal, {89084696, "T, DSIDL2 -> SL2"}},
    {"Vapor-Liquid-Liquid", kRigorous, {89086664, "T, P, Y[c] -> SV"}},
    {"Vapor-Liquid-Liquid", kRigorous, {89087360, "T, P, X1[c] -> SL1"}},
    {"Vapor-Liquid-Liquid", kRigorous, {89088040, "T, P, X2[c] -> SL2"}},
    {"Vapor-Liquid-Liquid", kLocal, {89088816, "T, P, Y[c] -> DSIDV"}},
    {"Vapor-Liquid-Liquid", kLocal, {89089584, "T, P, Y[c], DSIDV -> SV"}},
    {"Vapor-Liquid-Liquid", kLocal, {89090264, "T, P, X1[c] -> DSIDL1"}},
    {"Vapor-Liquid-Liquid", kLocal, {89090936, "T, X1[c], DSIDL1 -> SL1"}},
    {"Vapor-Liquid-Liquid", kLocal, {89091616, "T, P, X2[c] -> DSIDL2"}},
    {"Vapor-Liquid-Liquid", kLocal, {89092304, "T, X2[c], DSIDL2 -> SL2"}},
};

// The mixture equation of the cases with more than one phase, the same in
// both property modes: S weighs each phase's entropy by its fraction.
struct PhaseEquationRow {
  std::set<std::string> phases;
  ModeEquationRow row;
};
const std::vector<PhaseEquationRow> kMixtureEntropyLines = {
    {{"Vapor-Liquid"},
     {"Molar_Entropy", InModes(kRigorous | kLocal), "", "op:20 var:S op:19 op:21 var:VF var:SV op:21 var:LF var:SL"}},
    {{"Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"},
     {"Molar_Entropy", InModes(kRigorous | kLocal), "",
      "op:20 var:S op:19 op:19 op:21 var:VF var:SV op:21 var:LF1 var:SL1 op:21 var:LF2 var:SL2"}},
};

TEST(PhaseBlockCalls, MixtureEntropyInEachPhaseCase) {
  const std::set<std::string> cases = {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-FreeWater",
                                       "Vapor-Liquid-Liquid"};
  for (const std::string& phases : cases) {
    std::vector<ModeCallRow> rows;
    for (const PhaseCallRow& r : kMixtureEntropyCallLines)
      if (r.phases == phases) rows.push_back({r.modes, r.call});
    std::vector<ModeEquationRow> equations;
    for (const PhaseEquationRow& r : kMixtureEntropyLines)
      if (r.phases.count(phases) != 0) equations.push_back(r.row);
    const BlockRun run = [phases](const Names& components, const Names&, int mode) {
      DrivenBlock b("PROPS_ENTR", components);
      b.Set("VALIDPHASES", phases);
      b.Set("PROPMODE", NameOf(mode));
      EXPECT_TRUE(b.Drive());
      return b.report();
    };
    ExpectEveryCallAndEquationAsItsLine("PROPS_ENTR " + phases, kRigorous | kLocal, rows, equations, run);
  }
}

}  // namespace
