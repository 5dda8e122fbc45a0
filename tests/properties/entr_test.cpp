// The mixture entropy block (its members and statements are in the blocks'
// tables): the calls and the mixture equation of each phase case in both
// formulations, and the numbers of the mixture equation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/properties/driven_block.h"
#include "tests/support/quorvel.h"

namespace {

using namespace proptests;

// Three components, the longest of the lists, so that each array term and each per-component
// non-zero shows up.
const Names kABC = {"A", "B", "C"};

// For every phase case, in both modes and with 0, 1 and 3 components, checks the equation count,
// the non-zeros and the container's own count. Each added component adds as many non-zeros as the
// calls have composition arrays: for example, rigorous Vapor-Liquid goes 11, 13, 17, two per
// component, one for Y and one for X.
TEST(PropsEntr, EquationsAndNonZerosOfEachPhaseCase) {
  struct Case {
    const char* phases;  // null: VALIDPHASES left unset
    int rigorous, local;       // equations
    // Indexed by k, in the same order as lists below.
    int rigorousNonZeros[3];  // for 0, 1 and 3 components
    int localNonZeros[3];
  };
  // The lower-case and upper-case spellings give the same numbers as the mixed-case ones. An
  // unset, empty or misspelled VALIDPHASES gives a block with no equations at all.
  const Case cases[] = {
      {"Vapor-Only", 1, 2, {3, 4, 6}, {7, 9, 13}},
      {"Liquid-Only", 1, 2, {3, 4, 6}, {6, 8, 12}},
      {"vapor-liquid", 3, 5, {11, 13, 17}, {18, 22, 30}},
      {"Vapor-Liquid-FreeWater", 4, 7, {16, 18, 22}, {26, 30, 38}},
      {"VAPOR-LIQUID-LIQUID", 4, 7, {16, 19, 25}, {26, 32, 44}},
      {nullptr, 0, 0, {0, 0, 0}, {0, 0, 0}},
      {"", 0, 0, {0, 0, 0}, {0, 0, 0}},
      {"Vapour-Liquid", 0, 0, {0, 0, 0}, {0, 0, 0}},
  };
  // Component lists for k = 0, 1, 2, with sizes 0, 1 and 3, matching the order of the non-zero
  // arrays.
  const Names lists[] = {{}, {"A"}, kABC};
  for (const Case& c : cases)
    for (const char* mode : {"Rigorous", "Local"})
      for (int k = 0; k < 3; ++k) {
        // Only the exact text "Local" selects the local columns; this loop never sets any other
        // mode.
        const bool isLocal = std::string(mode) == "Local";
        SCOPED_TRACE(std::string(c.phases ? c.phases : "(unset)") + " " + mode + " with " +
                     std::to_string(lists[k].size()) + " components");
        // A new block for each combination, so that no values or records carry over between
        // drives.
        DrivenBlock b("PROPS_ENTR", lists[k]);
        // When phases is null, the block is driven with the default VALIDPHASES, which the table
        // expects to give nothing.
        if (c.phases != nullptr) b.Set("VALIDPHASES", c.phases);
        b.Set("PROPMODE", mode);
        ASSERT_TRUE(b.Drive());
        EXPECT_EQ(b.session.equationCount(), isLocal ? c.local : c.rigorous);
        EXPECT_EQ(b.session.nonZeros(), isLocal ? c.localNonZeros[k] : c.rigorousNonZeros[k]);
        // The block is the only container, so its own equation count must equal the session's.
        EXPECT_EQ(b.report().containers.at(0).localEqnCount, isLocal ? c.local : c.rigorous);
      }
}

// "label class mode list inputs -> output flag id" of each call, an array
// argument written NAME[], a constant by its value; then the names of the
// equations that are not a call's.
Names CallsAndEquations(DrivenBlock& b) {
  const host::Report report = b.report();
  Names out;
  // The report's calls and the recorder's calls are indexed by the same k, so the two lists are
  // taken to be in the same order and of the same length.
  for (size_t k = 0; k < report.procedureCalls.size(); ++k) {
    const host::Report::ProcedureCall& c = report.procedureCalls[k];
    EXPECT_EQ(c.group, 1) << c.label;
    // "list" or "none" depends on whether the recorded call carries a component list name; the
    // local entropy calls carry none.
    std::string text = c.label + " " + c.cls + " " + std::to_string(c.mode) + " " +
                       (b.recorder().procedureCalls[k].call->ComponentListName() != nullptr ? "list" : "none");
    for (const host::Report::ProcedureCall::Argument& a : c.arguments) {
      // Each output argument is preceded by its own "->".
      if (a.direction == "out") text += " ->";
      // An array element such as X("A") is cut at its '(' and written X[]. That way a single line
      // stands for any number of components.
      if (a.constant)
        text += " " + *a.constant;
      else if (!a.sizes.empty())
        text += " " + a.elements.at(0).substr(0, a.elements.at(0).find('(')) + "[]";
      else
        text += " " + a.elements.at(0);
    }
    // Flag and call id are compared as exact numbers, so any change to call creation shows up
    // here.
    out.push_back(text + " " + std::to_string(c.flag) + " " + std::to_string(c.callId));
  }
  // Equations whose name has a '[' belong to a call (such as Rig_enth_mol_liq[1]); only the others
  // are listed, with their local group.
  for (const host::Report::Equation& e : report.equations)
    if (e.name.find('[') == std::string::npos) out.push_back(e.name + " group " + std::to_string(e.localGroup));
  return out;
}

// A single-phase case writes S straight from its one call. A multi-phase case writes SV, SL and so
// on and adds Molar_Entropy. In local mode, each phase's parameter call (mode 5, flag 1) produces
// the DSID value that its entropy call then reads. The free-water liquid uses the water
// procedures, which take no composition array.
TEST(PropsEntr, TheCallsOfEachPhaseCase) {
  const struct {
    const char* phases;
    const char* mode;
    Names calls;
  } cases[] = {
      {"Vapor-Only", "Rigorous", {"Rig_entr_mol_vap EQProc_PENTR_MOL_VAP 0 list T P Y[] -> S 0 89068752"}},
      {"Vapor-Only",
       "Local",
       {"Local_Property_Params EQProc_PVAP_ENTR_PAR 5 list T P Y[] -> DSIDV 1 89069552",
        "Local_Entropy EQProc_PENTR_MOL_VAPL 0 none T P Y[] DSIDV -> S 0 89070320"}},
      {"Liquid-Only", "Rigorous", {"Rig_entr_mol_liq EQProc_PENTR_MOL_LIQ 0 list T P X[] -> S 0 89071424"}},
      {"Liquid-Only",
       "Local",
       {"Local_Property_Params EQProc_PLIQ_ENTR_PAR 5 list T P X[] -> DSIDL1 1 89072224",
        "Local_Entropy EQProc_PENTR_MOL_LIQL 0 none T X[] DSIDL1 -> S 0 89072912"}},
      {"Vapor-Liquid",
       "Rigorous",
       {"Rig_entr_mol_vap EQProc_PENTR_MOL_VAP 0 list T P Y[] -> SV 0 89074016",
        "Rig_entr_mol_liq EQProc_PENTR_MOL_LIQ 0 list T P X[] -> SL 0 89074712", "Molar_Entropy group 1"}},
      {"Vapor-Liquid",
       "Local",
       {"Local_Property_Params_v EQProc_PVAP_ENTR_PAR 5 list T P Y[] -> DSIDV 1 89075488",
        "Local_Entropy_v EQProc_PENTR_MOL_VAPL 0 none T P Y[] DSIDV -> SV 0 89076256",
        "Local_Property_Params_l EQProc_PLIQ_ENTR_PAR 5 list T P X[] -> DSIDL1 1 89076928",
        "Local_Entropy_l EQProc_PENTR_MOL_LIQL 0 none T X[] DSIDL1 -> SL 0 89077592", "Molar_Entropy group 1"}},
      {"Vapor-Liquid-FreeWater",
       "Rigorous",
       {"Rig_entr_mol_vap EQProc_PENTR_MOL_VAP 0 list T P Y[] -> SV 0 89079304",
        "Rig_entr_mol_liq1 EQProc_PENTR_MOL_LIQ 0 list T P X1[] -> SL1 0 89080000",
        "Rig_entr_mol_liq2 EQProc_PENTR_MOL_WAT 0 list T P -> SL2 0 89080584", "Molar_Entropy group 1"}},
      {"Vapor-Liquid-FreeWater",
       "Local",
       {"Local_Property_Params_v EQProc_PVAP_ENTR_PAR 5 list T P Y[] -> DSIDV 1 89081360",
        "Local_Entropy_v EQProc_PENTR_MOL_VAPL 0 none T P Y[] DSIDV -> SV 0 89082128",
        "Local_Property_Params_l1 EQProc_PLIQ_ENTR_PAR 5 list T P X1[] -> DSIDL1 1 89082808",
        "Local_Entropy_l1 EQProc_PENTR_MOL_LIQL 0 none T X1[] DSIDL1 -> SL1 0 89083480",
        "Local_Property_Params_l2 EQProc_PWAT_ENTR_PAR 5 list T P -> DSIDL2 1 89084072",
        "Local_Entropy_l2 EQProc_PENTR_MOL_WATL 0 none T DSIDL2 -> SL2 0 89084696", "Molar_Entropy group 1"}},
      {"Vapor-Liquid-Liquid",
       "Rigorous",
       {"Rig_entr_mol_vap EQProc_PENTR_MOL_VAP 0 list T P Y[] -> SV 0 89086664",
        "Rig_entr_mol_liq1 EQProc_PENTR_MOL_LIQ 0 list T P X1[] -> SL1 0 89087360",
        "Rig_entr_mol_liq2 EQProc_PENTR_MOL_LIQ 0 list T P X2[] -> SL2 0 89088040", "Molar_Entropy group 1"}},
      {"Vapor-Liquid-Liquid",
       "Local",
       {"Local_Property_Params_v EQProc_PVAP_ENTR_PAR 5 list T P Y[] -> DSIDV 1 89088816",
        "Local_Entropy_v EQProc_PENTR_MOL_VAPL 0 none T P Y[] DSIDV -> SV 0 89089584",
        "Local_Property_Params_l1 EQProc_PLIQ_ENTR_PAR 5 list T P X1[] -> DSIDL1 1 89090264",
        "Local_Entropy_l1 EQProc_PENTR_MOL_LIQL 0 none T X1[] DSIDL1 -> SL1 0 89090936",
        "Local_Property_Params_l2 EQProc_PLIQ_ENTR_PAR 5 list T P X2[] -> DSIDL2 1 89091616",
        "Local_Entropy_l2 EQProc_PENTR_MOL_LIQL 0 none T X2[] DSIDL2 -> SL2 0 89092304", "Molar_Entropy group 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.phases) + " " + c.mode);
    // One component is enough here, because arrays are printed as NAME[] whatever their size.
    DrivenBlock b("PROPS_ENTR", {"A"});
    b.Set("VALIDPHASES", c.phases);
    b.Set("PROPMODE", c.mode);
    ASSERT_TRUE(b.Drive());
    EXPECT_EQ(CallsAndEquations(b), c.calls);
  }
}

// A third mode value must first be added to PROPMODE's valid set, which then lists Local, Other
// and Rigorous. The two equations then match the Local Vapor-Only row of the first test.
TEST(PropsEntr, AnyPropertyModeButRigorousTakesTheLocalCalls) {
  DrivenBlock b("PROPS_ENTR", kABC);
  b.Widen("PROPMODE", "Local\"Other\"Rigorous\"");
  b.Set("VALIDPHASES", "Vapor-Only");
  b.Set("PROPMODE", "Other");
  ASSERT_TRUE(b.Drive());
  EXPECT_EQ(b.report().procedureCalls.at(0).label, "Local_Property_Params");
  EXPECT_EQ(b.session.equationCount(), 2);
}

// Checks the Molar_Entropy tokens, and its residual and derivatives at chosen values. Two phases:
// 10 − (0.25·20 + 0.75·4) = 10 − 8 = 2. Three phases: 10 − (0.2·20 + 0.5·4 + 0.3·10) = 10 − 9 = 1.
// Each derivative is of S minus that weighted sum, taken over the variables in the order they
// appear in the tokens, for example −20 for VF, which is SV negated.
TEST(PropsEntr, TheMixtureEquationWeighsThePhaseEntropies) {
  const struct {
    std::vector<const char*> phases;
    Names tokens;
    std::vector<std::pair<const char*, double>> values;
    double residual;
    std::vector<double> derivatives;
  } cases[] = {
      {{"Vapor-Liquid"},
       {"op:20", "var:S", "op:19", "op:21", "var:VF", "var:SV", "op:21", "var:LF", "var:SL"},
       {{"S", 10}, {"VF", 0.25}, {"SV", 20}, {"LF", 0.75}, {"SL", 4}},
       2.0,
       {1, -20, -0.25, -4, -0.75}},
      {{"Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"},
       {"op:20", "var:S", "op:19", "op:19", "op:21", "var:VF", "var:SV", "op:21", "var:LF1", "var:SL1", "op:21",
        "var:LF2", "var:SL2"},
       {{"S", 10}, {"VF", 0.2}, {"SV", 20}, {"LF1", 0.5}, {"SL1", 4}, {"LF2", 0.3}, {"SL2", 10}},
       1.0,
       {1, -20, -0.2, -4, -0.5, -10, -0.3}},
  };
  // Free water and a second liquid share one token list and one set of numbers, since SL2 and LF2
  // enter the equation the same way.
  for (const auto& c : cases)
    for (const char* phases : c.phases) {
      SCOPED_TRACE(phases);
      DrivenBlock b("PROPS_ENTR", kABC);
      b.Set("VALIDPHASES", phases);
      ASSERT_TRUE(b.Drive());
      // Equation fails the test and returns 0 when no equation has this name.
      const size_t k = b.Equation("Molar_Entropy");
      EXPECT_EQ(b.report().equations.at(k).tokens, c.tokens);
      // Values are set after the drive, because Evaluate reads each operand's current value;
      // Evaluate asks for derivatives as well.
      for (const auto& [path, value] : c.values) b.Value(path, value);
      const zrk::Evaluation e = b.Evaluate(k);
      ASSERT_TRUE(e.ok) << e.error;
      EXPECT_DOUBLE_EQ(e.value, c.residual);
      ASSERT_EQ(e.derivatives.size(), c.derivatives.size());
      for (size_t d = 0; d < c.derivatives.size(); ++d) EXPECT_DOUBLE_EQ(e.derivatives[d], c.derivatives[d]) << d;
    }
}

TEST(PropsEntr, ShowGivesTheChosenPhasesOrNothing) {
  testsupport::Output out =
      testsupport::Quorvel("show PROPS_ENTR --components A,B,C --set VALIDPHASES=Vapor-Liquid");
  ASSERT_EQ(out.status, 0) << out.text;
  // DSIDL2 is still listed, untyped, although no rigorous Vapor-Liquid call uses it.
  EXPECT_NE(out.text.find("\n  DSIDL2  EQ_NOTYPE  ="), std::string::npos) << out.text;
  // The same counts as the rigorous Vapor-Liquid row for three components in the first test.
  EXPECT_NE(out.text.find("Counts: 3 equations, 17 non-zeros"), std::string::npos) << out.text;

  // A text that names no phases is no error: the block has no equations.
  out = testsupport::Quorvel("show PROPS_ENTR --components A,B,C --set VALIDPHASES=Vapour-Liquid");
  // A status of 0 even though the spelling names no phase; the value is simply kept as given.
  ASSERT_EQ(out.status, 0) << out.text;
  EXPECT_NE(out.text.find("VALIDPHASES  EQ_STRINGPARAMETER  = \"Vapour-Liquid\""), std::string::npos) << out.text;
  EXPECT_NE(out.text.find("Counts: 0 equations, 0 non-zeros"), std::string::npos) << out.text;
}

}  // namespace
