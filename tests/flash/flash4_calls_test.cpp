// The four-phase flash's procedure calls as declared: their classes, modes,
// component lists, ids and flags, and each argument in order, on the
// holder's properties and the flash's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/flash/flash3_support.h"
#include "tests/flash/flash4_support.h"

namespace {

using flashtest::Argument;
using flashtest::Constant;
using flashtest::Flash4Case;
using flashtest::Flash4Run;
using flashtest::In;
using flashtest::Out;
using flashtest::Over;

const std::vector<std::string> kABC = {"A", "B", "C"};

// A call's arguments with the flash's own members named as the holder's
// are: "FLASH.K1(\"A\")" as "K1(\"A\")".
std::vector<Argument> Arguments(const host::Report::ProcedureCall& call) {
  std::vector<Argument> out = flashtest::Arguments(call);
  for (Argument& a : out)
    for (std::string& e : a.elements) e = flashtest::Unprefixed(e);
  return out;
}

TEST(Flash4Calls, TheFlashParametersOfBothDampings) {
  struct Case {
    const char* damping;
    const char* keys;
    std::vector<std::string> keySet;
    int callId;
    const char* argument;
  };
  for (const Case& c : {Case{"Off", "", {}, 89189664, "0"}, Case{"On", "C,A", {"C", "A"}, 89192232, "1"}}) {
    SCOPED_TRACE(c.damping);
    // A polymer among the components changes none of the call's arrays.
    Flash4Run run(Flash4Case(kABC, {"B"}, "", {{"PROPDAMPING", c.damping}, {"KEYCOMPS", c.keys}}));
    const host::Report::ProcedureCall* call = run.call("Loc_flash3_par");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->cls, "EQProc_PFLASH3KC_PAR");
    EXPECT_EQ(call->mode, 25);
    EXPECT_EQ(call->callId, c.callId);
    EXPECT_EQ(call->flag, 1);
    EXPECT_EQ(Arguments(*call), flashtest::FlashParameters(kABC, c.argument, c.keySet));
  }
  // No components, no key components: empty arrays and the key "0" alone.
  Flash4Run none(Flash4Case({}));
  const host::Report::ProcedureCall* call = none.call("Loc_flash3_par");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(Arguments(*call), flashtest::FlashParameters({}, "0"));
}

TEST(Flash4Calls, EachLiquidsEquilibriumPerComponent) {
  Flash4Run run(Flash4Case(kABC, {"A"}));
  std::vector<std::vector<Argument>> arguments;
  for (const host::Report::ProcedureCall& c : run.report.procedureCalls)
    if (c.label.rfind("Loc_Equilibrium", 0) == 0) {
      EXPECT_EQ(c.cls, "EQProc_PYKXL");
      EXPECT_EQ(c.mode, 0);
      arguments.push_back(Arguments(c));
    }
  ASSERT_EQ(arguments.size(), 4u);
  auto equilibrium = [](const std::string& liquid, const std::string& c) {
    const std::string at = "(\"" + c + "\")";
    return std::vector<Argument>{In("Y" + at),          In("X" + liquid + at), In("EFF" + liquid + at),
                                 In("LOCK" + liquid),   In("T"),               In("P"),
                                 Constant("text", "\"" + c + "\""), In("DSID"), Constant("integer", liquid),
                                 Out("RESID" + at)};
  };
  EXPECT_EQ(arguments[0], equilibrium("1", "B"));
  EXPECT_EQ(arguments[1], equilibrium("2", "B"));
  EXPECT_EQ(arguments[2], equilibrium("1", "C"));
  EXPECT_EQ(arguments[3], equilibrium("2", "C"));
}

TEST(Flash4Calls, ThePhasesLocalPropertiesAndFactors) {
  Flash4Run run(Flash4Case(kABC));
  struct Case {
    const char* label;
    std::vector<Argument> arguments;
  };
  const std::vector<Case> cases = {
      {"Equilibrium5", {In("LF1"), In("L1FACTOR"), Out("ZFACTOR")}},
      {"Equilibrium6", {In("LF2"), In("L2FACTOR"), Out("ZFACTOR")}},
      {"Equilibrium7", {In("VF"), In("VFACTOR"), Out("ZFACTOR")}},
      {"Loc_enth_mol_vap", {In("T"), In("P"), Over("in", "Y", kABC), In("DSID"), Out("HV")}},
      {"Loc_dens_mol_vap", {In("T"), In("P"), In("DSID"), Out("RHOV")}},
      {"Loc_enth_mol_liq1", {In("T"), Over("in", "X1", kABC), In("DSID"), Constant("integer", "1"), Out("HL1")}},
      {"Loc_dens_mass_liq1", {In("T"), In("DSID"), Constant("integer", "1"), Out("RHOML1")}},
      {"Loc_MW_liq1", {Over("in", "X1", kABC), In("DSID"), Out("MWL1")}},
      {"Loc_enth_mol_liq2", {In("T"), Over("in", "X2", kABC), In("DSID"), Constant("integer", "2"), Out("HL2")}},
      {"Loc_dens_mass_liq2", {In("T"), In("DSID"), Constant("integer", "2"), Out("RHOML2")}},
      {"Loc_MW_liq2", {Over("in", "X2", kABC), In("DSID"), Out("MWL2")}},
      {"Loc_MW_vap", {Over("in", "Y", kABC), In("DSID"), Out("MWV")}},
      {"Loc_kvalues1", {In("T"), In("P"), In("DSID"), Constant("integer", "1"), Over("out", "K1", kABC)}},
      {"Loc_kvalues2", {In("T"), In("P"), In("DSID"), Constant("integer", "2"), Over("out", "K2", kABC)}},
      {"Mwp_pr", {Over("in", "XP", kABC), Out("MWP")}},
  };
  for (const Case& c : cases) {
    const host::Report::ProcedureCall* call = run.call(c.label);
    ASSERT_NE(call, nullptr) << c.label;
    EXPECT_EQ(Arguments(*call), c.arguments) << c.label;
  }
  // The flash's own outputs and inputs are its members, the rest the
  // holder's.
  const host::Report::ProcedureCall* k2 = run.call("Loc_kvalues2");
  ASSERT_NE(k2, nullptr);
  EXPECT_EQ(k2->arguments[0].elements, std::vector<std::string>{"T"});
  EXPECT_EQ(k2->arguments[4].elements.front(), "FLASH.K2(\"A\")");
  // Output suffixes: an array output numbers its elements.
  EXPECT_NE(run.equation("Loc_kvalues2[1_3]"), nullptr);
  EXPECT_NE(run.equation("Mwp_pr[1]"), nullptr);

  // The phase factors and the local properties take no component list;
  // the flash parameters, the equilibrium and the polymer's molar weight
  // take the flash's.
  const auto& records = run.session.recorder().procedureCalls;
  ASSERT_EQ(records.size(), run.report.procedureCalls.size());
  for (size_t k = 0; k < records.size(); ++k) {
    const std::string& label = run.report.procedureCalls[k].label;
    const EQ_COMPONENTLISTNAME* list = records[k].call->ComponentListName();
    if (label == "Loc_flash3_par" || label.rfind("Loc_Equilibrium", 0) == 0 || label == "Mwp_pr") {
      EXPECT_EQ(list, &run.flash->ComponentList()) << label;
    } else if (label == "hlp_pr") {
      EXPECT_EQ(list, &run.flash->POLYNRTL) << label;
    } else {
      EXPECT_EQ(list, nullptr) << label;
    }
  }
}

// The polymer phase's enthalpy: its composition over the model's
// components, its segment flows over SEGMENTS, for the polymer component
// list.
TEST(Flash4Calls, ThePolymerPhasesEnthalpy) {
  for (const std::vector<std::string>& segments : {std::vector<std::string>{}, std::vector<std::string>{"S1", "S2"}}) {
    SCOPED_TRACE(segments.size());
    flashtest::Flash4Inputs in = Flash4Case(kABC, {"B"});
    in.giveSegments = true;
    in.segments = segments;
    Flash4Run run(in);
    const host::Report::ProcedureCall* call = run.call("hlp_pr");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->cls, "EQProc_PENTH_MOL_LIQP");
    EXPECT_EQ(call->callId, 89203352);
    EXPECT_EQ(call->mode, 0);
    EXPECT_EQ(Arguments(*call), (std::vector<Argument>{In("T"), In("P"), Over("in", "XP", kABC), In("ZMOMC"),
                                                       Over("in", "SFLOWC", segments), In("SMOMC"), Out("HLP")}));
    EXPECT_EQ(run.holder->SFLOWC.ElementCount(), static_cast<int>(segments.size()));
    // Statement 12 names the polymer list and leaves its components alone.
    EXPECT_EQ(run.flash->POLYNRTL.ListName(), "Polymer");
    EXPECT_EQ(run.flash->POLYNRTL.v().SetSize(), 0);
  }
}

// A user's polymer list keeps its components through every round: the
// statement names it "Polymer", and the polymer enthalpy's call works on it.
TEST(Flash4Calls, AGivenPolymerListKeepsItsComponentsAndIsNamed) {
  flashtest::Flash4Inputs in = Flash4Case(kABC, {"B"});
  in.polymerList = {"X", "Y"};
  Flash4Run run(in);
  EXPECT_TRUE(run.session.recorder().errors.empty()) << testing::PrintToString(run.session.recorder().errors);
  EXPECT_TRUE(run.flash->POLYNRTL.v().SameSet(EQ_StrSetValue("X\"Y\"").Set()));
  EXPECT_EQ(run.flash->POLYNRTL.ListName(), "Polymer");
  const host::Report::ProcedureCall* call = run.call("hlp_pr");
  ASSERT_NE(call, nullptr);
  const zrk::ProcedureCallRecord* record = nullptr;
  for (const zrk::ProcedureCallRecord& r : run.session.recorder().procedureCalls)
    if (r.call != nullptr && std::string(r.call->ProcedureName()) == call->entry) record = &r;
  ASSERT_NE(record, nullptr);
  const EQ_COMPONENTLISTNAME* list = record->call->ComponentListName();
  ASSERT_EQ(list, &run.flash->POLYNRTL);
  EXPECT_EQ(list->v().SetSize(), 2);
  // The report shows the list with its components and its name.
  bool shown = false;
  for (const host::Report::ComponentList& l : run.report.componentLists)
    if (l.path == "FLASH.POLYNRTL") {
      shown = true;
      EXPECT_EQ(l.name, "Polymer");
      EXPECT_EQ(l.components, (std::vector<std::string>{"X", "Y"}));
    }
  EXPECT_TRUE(shown);
}

}  // namespace
