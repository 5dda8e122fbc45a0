// The three-phase flash's procedure calls as declared, the key components
// they take, the polymer option's two readings, both passes over every
// choice, refused memory and the numbers the test procedure libraries give.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/allocator.h"
#include "tests/flash/flash3_support.h"
#include "tests/procedures/test_calls.h"

namespace {

using flashtest::Argument;
using flashtest::Arguments;
using flashtest::Constant;
using flashtest::Flash3Run;
using flashtest::In;
using flashtest::Inputs;
using flashtest::KeyTexts;
using flashtest::Out;
using flashtest::Over;
using flashtest::Text;

// The component list used both for every run's inputs and for the element lists of the expected
// arguments.
const std::vector<std::string> kABC = {"A", "B", "C"};

// Unlike the Inputs default, every run here is over A, B and C.
Inputs With(std::vector<std::pair<std::string, std::string>> sets) {
  Inputs in;
  in.components = kABC;
  in.sets = std::move(sets);
  return in;
}

// The stability check's call: under rigorous properties only with it on and
// no polymer, under local properties always; its damping argument and id
// from PROPDAMPING, its key components from KEYCOMPS.
TEST(Flash3Calls, TheFlashParameterCall) {
  // Each case gives the expected call id and damping argument, or a call id of 0 for no call at
  // all, together with the key components the call should pass.
  struct Case {
    const char* what;
    Inputs in;
    int callId;  // 0: no call
    const char* damping;
    std::vector<std::string> keys;
  };
  // "on" in lower case still counts as damped and changes the call id. Key components pass in the
  // order given ("C,A" stays C then A), and with no components the defaults' call id remains.
  const std::vector<Case> cases = {
      {"defaults", With({}), 88146256, "0", {}},
      {"damped, lower case", With({{"PROPDAMPING", "on"}}), 88148824, "1", {}},
      {"key components", With({{"KEYCOMPS", "C,A"}, {"LIQIDMETHOD", "Key components"}}), 88146256, "0", {"C", "A"}},
      {"no stability check", With({{"LLSTABILITYCHECK", "Off"}}), 0, "", {}},
      {"polymer", With({{"POLYMERPROP", "Yes"}}), 0, "", {}},
      {"local", With({{"PROPMODE", "Local"}, {"LLSTABILITYCHECK", "Off"}}), 88175064, "0", {}},
      {"local, damped, polymer",
       With({{"PROPMODE", "Local"}, {"PROPDAMPING", "On"}, {"POLYMERPROP", "Yes"}, {"KEYCOMPS", "B"}}), 88177632, "1",
       {"B"}},
      {"no components", [] {
         Inputs none;
         none.components = {};
         return none;
       }(),
       88146256, "0", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Flash3Run run(c.in);
    const host::Report::ProcedureCall* call = run.call("Loc_flash3_par");
    // Where the stability call is absent, the equations EQ_Eqn16 and EQ_Eqn17 must stand in its
    // place; where it is made, EQ_Eqn16 must not be recorded.
    if (c.callId == 0) {
      EXPECT_EQ(call, nullptr);
      ASSERT_NE(run.equation("EQ_Eqn16"), nullptr);
      ASSERT_NE(run.equation("EQ_Eqn17"), nullptr);
      continue;
    }
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->cls, "EQProc_PFLASH3KC_PAR");
    EXPECT_EQ(call->callId, c.callId);
    // Mode 25 and flag 1 belong to this call alone; the loop below holds every other call of the
    // run to flag 0.
    EXPECT_EQ(call->mode, 25);
    EXPECT_EQ(call->flag, 1);
    EXPECT_EQ(Arguments(*call), flashtest::FlashParameters(c.in.components, c.damping, c.keys));
    EXPECT_EQ(run.equation("EQ_Eqn16"), nullptr);
    // Every other call of the run passes the flag 0.
    for (const auto& other : run.report.procedureCalls) {
      if (other.label != "Loc_flash3_par") {
        EXPECT_EQ(other.flag, 0) << other.label;
      }
    }
  }
}

TEST(Flash3Calls, EquilibriumCallsAsDeclared) {
  for (const char* efficiency : {"Vaporization", "Murphree"}) {
    SCOPED_TRACE(efficiency);
    // Vaporization efficiency selects the labels ending in "a" and the class EQProc_PYKX; Murphree
    // selects "b" and the Murphree class, whose calls take YIN after the lock.
    const bool a = std::string(efficiency) == "Vaporization";
    Flash3Run rigorous(With({{"EFFTYPE", efficiency}}));
    for (const char* liquid : {"1", "2"}) {
      const std::string label = std::string("Rig_Equilibrium") + liquid + (a ? "a" : "b");
      const host::Report::ProcedureCall* call = rigorous.call(label);
      ASSERT_NE(call, nullptr) << label;
      EXPECT_EQ(call->cls, a ? "EQProc_PYKX" : "EQProc_PYKX_MURPHREE");
      // The rigorous calls pass whole arrays over A, B and C, with the liquid number picking X,
      // EFF and LOCK.
      std::vector<Argument> expected = {Over("in", "Y", kABC), Over("in", std::string("X") + liquid, kABC),
                                        Over("in", std::string("EFF") + liquid, kABC), In(std::string("LOCK") + liquid)};
      if (!a) expected.push_back(Over("in", "YIN", kABC));
      for (const Argument& rest : {In("T"), In("P"), Text("VALIDPHASES"), Over("out", "RESID", kABC)})
        expected.push_back(rest);
      EXPECT_EQ(Arguments(*call), expected) << label;
    }

    // Local properties: both liquids' calls for one component, then the next.
    Flash3Run local(With({{"PROPMODE", "Local"}, {"EFFTYPE", efficiency}}));
    std::vector<std::string> order;
    std::vector<std::vector<Argument>> arguments;
    // rfind with position 0 is a prefix test, so every Loc_Equilibrium call is collected, in
    // recording order, with its id.
    for (const auto& c : local.report.procedureCalls)
      if (c.label.rfind("Loc_Equilibrium", 0) == 0) {
        order.push_back(c.label + " " + std::to_string(c.callId));
        arguments.push_back(Arguments(c));
      }
    const std::string first = std::string(a ? "Loc_Equilibrium1a " : "Loc_Equilibrium1b ") +
                              (a ? "88178904" : "88181272");
    const std::string second = std::string(a ? "Loc_Equilibrium2a " : "Loc_Equilibrium2b ") +
                               (a ? "88179952" : "88182392");
    // Three components times two liquids gives six calls; liquid 1 and liquid 2 alternate for each
    // component, with the same pair of ids every time.
    EXPECT_EQ(order, (std::vector<std::string>{first, second, first, second, first, second}));
    ASSERT_EQ(arguments.size(), 6u);
    // arguments[3] is the second call for the second component, that is liquid 2 for B. The local
    // form passes single elements, the component name as a text constant, DSID and the liquid
    // number 2 in place of VALIDPHASES.
    std::vector<Argument> secondOfB = {In("Y(\"B\")"), In("X2(\"B\")"), In("EFF2(\"B\")"), In("LOCK2")};
    if (!a) secondOfB.push_back(In("YIN(\"B\")"));
    for (const Argument& rest : {In("T"), In("P"), Constant("text", "\"B\""), In("DSID"), Constant("integer", "2"),
                                 Out("RESID(\"B\")")})
      secondOfB.push_back(rest);
    EXPECT_EQ(arguments[3], secondOfB);
  }

  // The polymer's equilibrium procedures over the segments.
  Flash3Run polymer(With({{"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"}}));
  const host::Report::ProcedureCall* call = polymer.call("Rig_Equilibrium2a");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->cls, "EQProc_PYKXP");
  EXPECT_EQ(call->callId, 88170480);
  EXPECT_EQ(Arguments(*call),
            (std::vector<Argument>{Over("in", "Y", kABC), Over("in", "X2", kABC), Over("in", "EFF2", kABC),
                                   In("LOCK2"), In("T"), In("P"), In("ZMOMC"), Over("in", "SFLOWC", {"S1", "S2"}),
                                   In("SMOMC"), Text("VALIDPHASES"), Over("out", "RESID", kABC)}));
}

TEST(Flash3Calls, TheFlashOfEachBasis) {
  // The three composition outputs that every basis's flash call writes, in this order.
  const std::vector<Argument> split = {Over("out", "Y", kABC), Over("out", "X1", kABC), Over("out", "X2", kABC)};
  struct Case {
    const char* basis;
    const char* label;
    const char* cls;
    int callId;
    std::vector<Argument> state, open;  // the inputs before Z; the outputs before the compositions
    bool openAfterSplit;                // the "Procedure" basis puts VF after them
  };
  const std::vector<Case> cases = {
      {"ProcedurePH", "Proc_flashPHKC", "EQProc_PFLASH3PHKC", 88194448, {In("P"), In("H")}, {Out("T"), Out("VF")},
       false},
      {"ProcedurePV", "Proc_flashPVKC", "EQProc_PFLASH3PVKC", 88199032, {In("P"), In("VF")}, {Out("T")}, false},
      {"ProcedureTV", "Proc_flashTVKC", "EQProc_PFLASH3TVKC", 88203512, {In("T"), In("VF")}, {Out("P")}, false},
      {"Procedure", "Proc_flashKC", "EQProc_PFLASH3KC", 88207992, {In("T"), In("P")}, {Out("VF")}, true},
  };
  // Each basis is run without key components and with B alone; the call's class, id and mode must
  // not depend on the keys.
  for (const Case& c : cases)
    for (const std::string& keys : {std::string(""), std::string("B")}) {
      SCOPED_TRACE(std::string(c.basis) + ", keys " + keys);
      Flash3Run run(With({{"FLASHBASIS", c.basis}, {"KEYCOMPS", keys}}));
      const host::Report::ProcedureCall* call = run.call(c.label);
      ASSERT_NE(call, nullptr);
      EXPECT_EQ(call->cls, c.cls);
      EXPECT_EQ(call->callId, c.callId);
      EXPECT_EQ(call->mode, 100);
      // The expected list is assembled as: the state inputs, Z, RIGOR, LIQIDMETHOD, the key texts,
      // the open outputs, the split and then LF2, HV, HL1 and HL2. For "Procedure" this gives T,
      // P, Z, …, Y, X1, X2, VF, LF2…, matching its line in kCallLines.
      std::vector<Argument> expected = c.state;
      expected.push_back(Over("in", "Z", kABC));
      expected.push_back(Text("RIGOR"));
      expected.push_back(Text("LIQIDMETHOD"));
      // An empty KEYCOMPS passes an empty key list, not a list holding an empty text.
      expected.push_back(KeyTexts(keys.empty() ? std::vector<std::string>{} : std::vector<std::string>{keys}));
      if (!c.openAfterSplit) expected.insert(expected.end(), c.open.begin(), c.open.end());
      expected.insert(expected.end(), split.begin(), split.end());
      if (c.openAfterSplit) expected.insert(expected.end(), c.open.begin(), c.open.end());
      for (const char* rest : {"LF2", "HV", "HL1", "HL2"}) expected.push_back(Out(rest));
      EXPECT_EQ(Arguments(*call), expected);
      // "Enth_constraint" right before the flash where H is no flash input.
      const std::vector<std::string> names = run.names();
      const auto flash = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
        return name.rfind(std::string(c.label) + "[", 0) == 0;
      });
      ASSERT_NE(flash, names.end());
      // The first flash entry needs a predecessor before the name in front of it can be compared.
      ASSERT_NE(flash, names.begin());
      // Except under ProcedurePH, which takes H as an input, "Enth_constraint" is recorded exactly
      // once and directly before the first flash entry; under PH it is not recorded at all. The
      // bool is compared with the count as 0 or 1.
      EXPECT_EQ(*(flash - 1) == "Enth_constraint", std::string(c.basis) != "ProcedurePH");
      EXPECT_EQ(std::count(names.begin(), names.end(), "Enth_constraint"), std::string(c.basis) != "ProcedurePH");
    }

  // The polymer flash over the segments, none or two.
  for (const char* segments : {"", "S1,S2"}) {
    SCOPED_TRACE(segments);
    Flash3Run run(With({{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", segments}}));
    const host::Report::ProcedureCall* call = run.call("Proc_flashPHPol");
    ASSERT_NE(call, nullptr);
    // With no segments, SFLOWC is passed over an empty element list, while ZMOMC and SMOMC are
    // still passed.
    const std::vector<std::string> s = std::string(segments).empty() ? std::vector<std::string>{}
                                                                      : std::vector<std::string>{"S1", "S2"};
    EXPECT_EQ(Arguments(*call),
              (std::vector<Argument>{In("P"), In("H"), Over("in", "Z", kABC), In("ZMOMC"), Over("in", "SFLOWC", s),
                                     In("SMOMC"), Out("T"), Out("VF"), Over("out", "Y", kABC),
                                     Over("out", "X1", kABC), Over("out", "X2", kABC), Out("LF2"), Out("HV"),
                                     Out("HL1"), Out("HL2")}));
    // EQ_Eqn86 is recorded as a call that produces K2 from the polymer arguments, with Y after
    // SMOMC.
    const host::Report::ProcedureCall* k2 = run.call("EQ_Eqn86");
    ASSERT_NE(k2, nullptr);
    EXPECT_EQ(Arguments(*k2), (std::vector<Argument>{In("T"), In("P"), Over("in", "X2", kABC), In("ZMOMC"),
                                                     Over("in", "SFLOWC", s), In("SMOMC"), Over("in", "Y", kABC),
                                                     Over("out", "K2", kABC)}));
  }
}

TEST(Flash3Calls, ListlessCallsAndOutputSuffixes) {
  Flash3Run local(With({{"PROPMODE", "Local"}}));
  const host::Report::ProcedureCall* density = local.call("Loc_dens_mass_liq2");
  ASSERT_NE(density, nullptr);
  EXPECT_EQ(Arguments(*density),
            (std::vector<Argument>{In("T"), In("DSID"), Constant("integer", "2"), Out("RHOML2")}));
  const host::Report::ProcedureCall* k1 = local.call("Loc_kvalues1");
  ASSERT_NE(k1, nullptr);
  EXPECT_EQ(Arguments(*k1), (std::vector<Argument>{In("T"), In("P"), In("DSID"), Constant("integer", "1"),
                                                   Over("out", "K1", kABC)}));
  // The recorder's calls and the report's calls are matched by index; the size assertion keeps
  // records[k] and procedureCalls[k] on the same call.
  const auto& records = local.session.recorder().procedureCalls;
  ASSERT_EQ(records.size(), local.report.procedureCalls.size());
  int listless = 0;
  // The local properties take no component list, the parameters and the
  // equilibrium take the flash's, the phase factors none.
  for (size_t k = 0; k < records.size(); ++k) {
    const std::string& label = local.report.procedureCalls[k].label;
    // Only the local equilibrium calls and the parameter call carry a component list, and it must
    // be the flash's own list; every other call must carry none.
    const bool list = label.rfind("Loc_Equilibrium", 0) == 0 || label == "Loc_flash3_par";
    EXPECT_EQ(records[k].call->ComponentListName() == &local.flash->ComponentList(), list) << label;
    if (!list) {
      EXPECT_EQ(records[k].call->ComponentListName(), nullptr) << label;
    }
    // Counts the calls that start with "Loc_" and take no list; the conditional reads (list || not
    // "Loc_") ? 0 : 1.
    listless += list || label.rfind("Loc_", 0) != 0 ? 0 : 1;
  }
  EXPECT_EQ(listless, 11);

  Flash3Run flash(With({{"FLASHBASIS", "ProcedurePH"}}));
  std::vector<std::string> names;
  for (const std::string& name : flash.names())
    if (name.rfind("Proc_flashPHKC[", 0) == 0) names.push_back(name);
  // Fifteen names for the PH flash. Nine positions are numbered, and positions 3 to 5 are split
  // per component as _1 to _3 over A, B and C, which matches the three array outputs of its call
  // line.
  EXPECT_EQ(names, (std::vector<std::string>{"Proc_flashPHKC[1]", "Proc_flashPHKC[2]", "Proc_flashPHKC[3_1]",
                                             "Proc_flashPHKC[3_2]", "Proc_flashPHKC[3_3]", "Proc_flashPHKC[4_1]",
                                             "Proc_flashPHKC[4_2]", "Proc_flashPHKC[4_3]", "Proc_flashPHKC[5_1]",
                                             "Proc_flashPHKC[5_2]", "Proc_flashPHKC[5_3]", "Proc_flashPHKC[6]",
                                             "Proc_flashPHKC[7]", "Proc_flashPHKC[8]", "Proc_flashPHKC[9]"}));
}

// POLYMERPROP: the assignments force rigorous properties only for "Yes" in
// any case, the equations take the polymer forms for any text but "No".
TEST(Flash3Calls, ThePolymerOptionReadTwoWays) {
  // `global` is the global property mode, `mode` is the PROPMODE expected after the assignments,
  // and `polymerForms` says whether the equations take the polymer variants.
  struct Case {
    const char* polymer;
    const char* global;
    const char* mode;
    bool polymerForms;
  };
  const std::vector<Case> cases = {
      {"Yes", "Rigorous", "Rigorous", true}, {"yes", "Local", "Rigorous", true}, {"No", "Local", "Local", false},
      {"no", "Rigorous", "Rigorous", false}, {"Maybe", "Rigorous", "Rigorous", true},
      {"Maybe", "Local", "Local", true},
  };
  for (const Case& c : cases)
    for (const char* basis : {"Equation", "ProcedurePV"}) {
      SCOPED_TRACE(std::string(c.polymer) + ", " + c.global + ", " + basis);
      Inputs in = With({{"GLOBALPROPMODE", c.global}, {"FLASHBASIS", basis}});
      // "Maybe" is given through the outsideMember and outsideText fields rather than as a set; it
      // keeps the mode as it is but still selects the polymer forms.
      if (std::string(c.polymer) == "Maybe") {
        in.outsideMember = "POLYMERPROP";
        in.outsideText = c.polymer;
      } else {
        in.sets.push_back({"POLYMERPROP", c.polymer});
      }
      Flash3Run run(in);
      EXPECT_STREQ(run.flash->PROPMODE.v(), c.mode);
      const bool procedure = std::string(basis) == "ProcedurePV";
      const bool local = std::string(c.mode) == "Local";
      // The procedure bases take the polymer forms whatever the mode; the
      // local properties have none and always check the stability.
      const char* expected = procedure        ? (c.polymerForms ? "Proc_flashPVPol" : "Proc_flashPVKC")
                             : local          ? "Loc_flash3_par"
                             : c.polymerForms ? "EQ_Eqn35"
                                              : "Rig_enth_mol_liq1";
      EXPECT_NE(run.call(expected), nullptr) << expected;
      if (!procedure && !local) {
        // Under the rigorous equation basis, the stability call is made exactly when the polymer
        // forms are not.
        EXPECT_EQ(run.call("Loc_flash3_par") != nullptr, !c.polymerForms);
      }
    }
}

// Every call site with its arguments, inputs -> outputs (tests/support/call_arguments.h).
const std::vector<flashtest::CallRow> kCallLines = {
    {88139160, "LF1, L1FACTOR -> ZFACTOR"},
    {88139768, "LF2, L2FACTOR -> ZFACTOR"},
    {88140320, "VF, VFACTOR -> ZFACTOR"},
    {88146256, flashtest::FlashParameterLine("0")},
    {88148824, flashtest::FlashParameterLine("1")},
    {88150032, "T, P, Y[c] -> HV"},
    {88150704, "T, P, Y[c] -> RHOV"},
    {88152208, "X1[c] -> MWL1"},
    {88152704, "X2[c] -> MWL2"},
    {88153200, "Y[c] -> MWV"},
    {88154024, "T, P, X1[c] -> HL1"},
    {88154720, "T, P, X1[c] -> RHOL1"},
    {88155392, "T, P, X2[c] -> HL2"},
    {88156064, "T, P, X2[c] -> RHOL2"},
    {88156792, "T, P, X1[c], Y[c] -> K1[c]"},
    {88157552, "T, P, X2[c], Y[c] -> K2[c]"},
    {88158744, "Y[c], X1[c], EFF1[c], LOCK1, T, P, VALIDPHASES -> RESID[c]"},
    {88159776, "Y[c], X2[c], EFF2[c], LOCK2, T, P, VALIDPHASES -> RESID[c]"},
    {88160968, "Y[c], X1[c], EFF1[c], LOCK1, YIN[c], T, P, VALIDPHASES -> RESID[c]"},
    {88162088, "Y[c], X2[c], EFF2[c], LOCK2, YIN[c], T, P, VALIDPHASES -> RESID[c]"},
    {88163096, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> HL1"},
    {88164032, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL1"},
    {88164944, "T, P, X2[c], ZMOMC, SFLOWC[s], SMOMC -> HL2"},
    {88165856, "T, P, X2[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL2"},
    {88166840, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K1[c]"},
    {88167856, "T, P, X2[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K2[c]"},
    {88169248, "Y[c], X1[c], EFF1[c], LOCK1, T, P, ZMOMC, SFLOWC[s], SMOMC, VALIDPHASES -> RESID[c]"},
    {88170480, "Y[c], X2[c], EFF2[c], LOCK2, T, P, ZMOMC, SFLOWC[s], SMOMC, VALIDPHASES -> RESID[c]"},
    {88175064, flashtest::FlashParameterLine("0")},
    {88177632, flashtest::FlashParameterLine("1")},
    {88178904, "Y(i), X1(i), EFF1(i), LOCK1, T, P, i, DSID, 1 -> RESID(i)"},
    {88179952, "Y(i), X2(i), EFF2(i), LOCK2, T, P, i, DSID, 2 -> RESID(i)"},
    {88181272, "Y(i), X1(i), EFF1(i), LOCK1, YIN(i), T, P, i, DSID, 1 -> RESID(i)"},
    {88182392, "Y(i), X2(i), EFF2(i), LOCK2, YIN(i), T, P, i, DSID, 2 -> RESID(i)"},
    {88183192, "T, P, Y[c], DSID -> HV"},
    {88183864, "T, P, DSID -> RHOV"},
    {88184536, "T, X1[c], DSID, 1 -> HL1"},
    {88185104, "T, DSID, 1 -> RHOML1"},
    {88185680, "X1[c], DSID -> MWL1"},
    {88186848, "T, X2[c], DSID, 2 -> HL2"},
    {88187512, "T, DSID, 2 -> RHOML2"},
    {88188088, "X2[c], DSID -> MWL2"},
    {88189120, "Y[c], DSID -> MWV"},
    {88189768, "T, P, DSID, 1 -> K1[c]"},
    {88190432, "T, P, DSID, 2 -> K2[c]"},
    {88191136, "LF1, L1FACTOR -> ZFACTOR"},
    {88191768, "LF2, L2FACTOR -> ZFACTOR"},
    {88192320, "VF, VFACTOR -> ZFACTOR"},
    {88194448, "P, H, Z[c], RIGOR, LIQIDMETHOD, KEYCOMPSA[k] -> T, VF, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88196136, "P, H, Z[c], ZMOMC, SFLOWC[s], SMOMC -> T, VF, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88199032, "P, VF, Z[c], RIGOR, LIQIDMETHOD, KEYCOMPSA[k] -> T, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88200632, "P, VF, Z[c], ZMOMC, SFLOWC[s], SMOMC -> T, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88203512, "T, VF, Z[c], RIGOR, LIQIDMETHOD, KEYCOMPSA[k] -> P, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88205112, "T, VF, Z[c], ZMOMC, SFLOWC[s], SMOMC -> P, Y[c], X1[c], X2[c], LF2, HV, HL1, HL2"},
    {88207992, "T, P, Z[c], RIGOR, LIQIDMETHOD, KEYCOMPSA[k] -> Y[c], X1[c], X2[c], VF, LF2, HV, HL1, HL2"},
    {88209592, "T, P, Z[c], ZMOMC, SFLOWC[s], SMOMC -> Y[c], X1[c], X2[c], VF, LF2, HV, HL1, HL2"},
    {88210552, "T, P, X1[c] -> RHOL1"},
    {88211304, "T, P, X1[c], Y[c] -> K1[c]"},
    {88212000, "T, P, X2[c] -> RHOL2"},
    {88212728, "T, P, X2[c], Y[c] -> K2[c]"},
    {88213760, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL1"},
    {88214768, "T, P, X1[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K1[c]"},
    {88215696, "T, P, X2[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL2"},
    {88216680, "T, P, X2[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K2[c]"},
    {88217368, "T, P, Y[c] -> RHOV"},
    {88218928, "X1[c] -> MWL1"},
    {88219424, "X2[c] -> MWL2"},
    {88219920, "Y[c] -> MWV"},
};

// Every call of every choice has its site's arguments, element by element,
// and every explicit equation the tokens of its row.
TEST(Flash3Calls, EveryCallAndEquationOfEveryChoice) {
  flashtest::ExpectEveryCallAndEquationAsItsRow<Flash3Run>(kCallLines, true, false);
}

// For zero, one and three components, every choice of the three-phase matrix must give agreeing
// passes, no pass problems, as many non-zeros as incidence entries and as many own equations as
// the session counts.
TEST(Flash3Calls, BothPassesAgreeOverEveryChoice) {
  for (int n : {0, 1, 3})
    for (const Inputs& in : flashtest::ThreePhaseMatrix(n, true)) {
      SCOPED_TRACE(flashtest::Describe(in));
      Flash3Run run(in);
      flashtest::ExpectThePassesAgree(run);
      EXPECT_EQ(host::PassProblems(run.session), std::vector<std::string>{});
      EXPECT_EQ(run.session.nonZeros(), run.session.incidenceEntries());
      EXPECT_EQ(run.ownEquations(), run.session.equationCount());
    }
}

// The static m_stLastGroup is set to 40 before the counting pass. The flash keeps it as
// m_groupBase, and its three group limits become 41, 42 and 43, that is the base plus one to
// three.
TEST(Flash3Calls, GroupsFollowTheLastGroupBeforeThePass) {
  Flash3Run run(With({{"PROPMODE", "Local"}}));
  zrk::Recorder& r = run.session.recorder();
  EQ_PROPS_FLASH3& flash = *run.flash;
  // The count records are cleared so that only this SetUpEquations call's limits are collected.
  r.counts.clear();
  EQ_ModelType::m_stLastGroup = 40;
  EXPECT_EQ(flash.SetUpEquations(), 38);
  EXPECT_EQ(flash.m_groupBase, 40);
  EXPECT_EQ(flash.m_localEqnCount, 38);
  std::set<int> counted;
  for (const zrk::CountRecord& c : r.counts)
    if (c.op == zrk::CountOp::GroupLimits) counted.insert(c.value);
  EXPECT_EQ(counted, (std::set<int>{41, 42, 43}));

  // The expression pass numbers its groups from what the counting pass kept.
  std::vector<int> rows(static_cast<size_t>(flash.m_nonZeroCount)), columns(rows.size());
  int* p = rows.data();
  int* q = columns.data();
  r.equations.clear();
  r.rowsEnd = p + rows.size();
  // The static is reset to 0 before JacPattern, so group numbers from 41 upward show that the
  // expression pass numbers from the m_groupBase it kept.
  EQ_ModelType::m_stLastGroup = 0;
  EXPECT_EQ(flash.JacPattern(p, q, nullptr), 38);
  // rowsEnd is cleared once the local buffers are finished with, so no later recording is bounded
  // by them.
  r.rowsEnd = nullptr;
  std::vector<int> groups;
  for (const zrk::EquationRecord& e : r.equations) groups.push_back(e.group);
  ASSERT_EQ(groups.size(), 38u);
  // Of the 38 equations, the first is in group 41, the second in group 42 and the remaining 36 in
  // group 43.
  EXPECT_EQ(groups[0], 41);
  EXPECT_EQ(groups[1], 42);
  for (size_t k = 2; k < groups.size(); ++k) EXPECT_EQ(groups[k], 43) << k;
  // JacPattern advances p as it writes, so the distance p has moved must equal the pattern length
  // the flash records.
  EXPECT_EQ(flash.m_patternLength, static_cast<int>(p - rows.data()));
}

TEST(Flash3Calls, RefusedMemoryEndsThePassWithAnError) {
#if defined(_WIN32)
  GTEST_SKIP() << "refused allocations inside the runtime DLL are checked on Linux";
#endif
  for (const char* basis : {"Equation", "ProcedurePV"}) {
    SCOPED_TRACE(basis);
    const Inputs in = With({{"FLASHBASIS", basis}, {"PROPMODE", "Local"}, {"KEYCOMPS", "B"}});
    { Flash3Run warm(in); }
    const long long before = zrk::CurrentAllocatorCounters().allocations;
    int clean = 0;
    { clean = Flash3Run(in).session.equationCount(); }
    const long long n = zrk::CurrentAllocatorCounters().allocations - before;
    ASSERT_GT(n, 0);
    int failures = 0;
    // Each allocation of that counted run is refused in turn, from the first to the n-th, on a
    // fresh session built the same way.
    for (long long k = 1; k <= n; ++k) {
      const long long live = zrk::CurrentAllocatorCounters().live();
      {
        host::Session session;
        testsupport::AdoptNew<EQ_PROPS_FLASH3>(session, "PROPS_FLASH3");
        session.SetComponents("", kABC);
        for (const auto& [path, text] : in.sets) session.Set(path, text);
        // The failure is armed only around Drive and then disarmed with 0, so building the
        // session, the checks and the session's destruction allocate normally.
        zrk::FailNthAllocation(k);
        const bool ok = session.Drive();
        zrk::FailNthAllocation(0);
        // A drive that fails must leave an error in the recorder; one that succeeds despite the
        // refusal must reach the same equation count as the clean run.
        if (!ok) {
          ++failures;
          EXPECT_FALSE(session.recorder().errors.empty()) << "allocation " << k;
        } else {
          EXPECT_EQ(session.equationCount(), clean) << "allocation " << k;
        }
      }
      // Once the session is destroyed, the live block count must be back where it was, so a failed
      // drive gives back everything it took.
      ASSERT_EQ(zrk::CurrentAllocatorCounters().live(), live) << "allocation " << k << ": blocks not given back";
    }
    // At least one refused allocation must actually make the drive fail, or the loop would test
    // nothing.
    EXPECT_GT(failures, 0);
  }
}

// The fixture runs the tests against the procedure libraries loaded in process, so the calls
// return numbers.
class Flash3Numbers : public testcalls::InProcessLibraries {};

TEST_F(Flash3Numbers, ResidualsAndJacobianRowsOfEachBasis) {
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
    for (const char* polymer : {"No", "Yes"}) {
      // Every basis is run with and without polymer properties, always with segment S1 and key
      // component A.
      Inputs in = With({{"FLASHBASIS", basis}, {"POLYMERPROP", polymer}, {"SEGMENTS", "S1"}, {"KEYCOMPS", "A"}});
      SCOPED_TRACE(flashtest::Describe(in));
      Flash3Run run(in);
      // The rows must evaluate, and the derivatives, both analytic and from the procedures, must
      // match central differences.
      flashtest::ExpectRowsEvaluate(run.session);
      // Analytic and procedure derivatives against central differences.
      EXPECT_EQ(host::NumericProblems(run.session), std::vector<std::string>{});
    }
}

// The parameter-set procedure gives no derivatives of its own; the rows
// evaluate all the same.
TEST_F(Flash3Numbers, LocalPropertyRowsEvaluate) {
  // Both efficiency types under the smoothed basis with local properties, the case in which the
  // parameter-set procedure is called.
  for (const char* efficiency : {"Vaporization", "Murphree"}) {
    SCOPED_TRACE(efficiency);
    Flash3Run run(With({{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}, {"EFFTYPE", efficiency}}));
    flashtest::ExpectRowsEvaluate(run.session);
  }
}

}  // namespace
