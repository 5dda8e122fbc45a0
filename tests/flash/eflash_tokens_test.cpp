// Every residual form of the electrolyte flash family written out token by
// token, each statement's instances in order, for the configuration that
// takes its branch. Both flashes are held to the same rows: the
// external-state flash names its own members below its holder's FLASH and
// reaches the holder's state under the bare names.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/call_arguments.h"
#include "tests/flash/eflash_support.h"
#include "tests/support/token_rows.h"

namespace {

using flashtest::Inputs;
using flashtest::SaltFixtureWith;

// One case of the test: a label, the flash's inputs, and the token rows expected from the
// statements whose branch those inputs take.
struct Configuration {
  // Passed to SCOPED_TRACE, so a failing row names the configuration it came from.
  const char* what;
  // Given to each Run's constructor; built from the salt fixture helpers or, for the
  // chemistry-free case, by hand.
  Inputs in;
  // Each row pairs a statement name with the token strings of its instances in order;
  // Component_Bal, for example, has four, one each for A, S, P and M in the flash's component
  // order.
  std::vector<testsupport::TokenRow> rows;
};

// The salt fixture (tests/flash/eflash_support.h): the flash over A, S, P,
// M; its own reactions 1 (salt: S to P and M) and 2 (equilibrium: A to P
// and M), its own salt reaction 1; S a salt of reaction 1, which the
// chemistry's reaction 3 (S to Q) also consumes.
std::vector<Configuration> Configurations() {
  // A copy of the salt chemistry with STATUS Off, so Equilibrium_off fixes the extent of each
  // flash reaction: EXT(1) and EXT(2) in NRXN order, and not reaction 3, whose Q the flash lacks.
  flashtests::Chemistry off = flashtest::SaltChemistry();
  off.Set("STATUS", "Off");
  // A flash over A and B that names no chemistry, so it has no salt reactions; Mole_liq_salt's sum
  // then opens and closes with nothing between, "op:44 op:0".
  Inputs noSalt;
  noSalt.components = {"A", "B"};
  // The first configuration turns on both balances and entropy, so it reaches the vapour-liquid
  // forms; each later one sets just the option that takes a branch the first leaves: liquid only,
  // a smooth basis, reactions off, chemistry off, a dissociating species, or no salt.
  return {
      {"balances and entropy",
       SaltFixtureWith({{"MATERIALBALANCE", "Yes"}, {"ENERGYBALANCE", "Yes"}, {"ENTROPYCALCULATION", "Yes"}}),
       {
           {"Material_Bal",
            {R"(op:19 var:FF op:20 op:44 var:GEN("A") var:GEN("S") var:GEN("P") var:GEN("M") op:0 var:TF)"}},
           {"Component_Bal",
            {R"(op:19 op:21 var:FF var:ZF("A") op:20 var:GEN("A") op:21 var:TF var:ZT("A"))",
             R"(op:19 op:21 var:FF var:ZF("S") op:20 var:GEN("S") op:21 var:TF var:ZT("S"))",
             R"(op:19 op:21 var:FF var:ZF("P") op:20 var:GEN("P") op:21 var:TF var:ZT("P"))",
             R"(op:19 op:21 var:FF var:ZF("M") op:20 var:GEN("M") op:21 var:TF var:ZT("M"))"}},
           {"Energy_Bal", {"op:20 op:21 var:FF var:HF op:21 var:TF var:HT"}},
           {"True_Fix", {"op:19 real:-1.0 var:TF"}},
           {"True_mole", {"op:20 var:TF op:19 op:19 var:VF var:LF op:44 var:SF(1) op:0"}},
           {"True_enth",
            {"op:20 op:21 var:TF var:HT op:19 op:19 op:21 var:VF var:HV op:21 var:LF var:HL op:44 op:21 var:SF(1) "
             "var:HS(1) op:0"}},
           {"True_entr",
            {"op:20 op:21 var:TF var:ST op:19 op:19 op:21 var:VF var:SV op:21 var:LF var:SL op:44 op:21 var:SF(1) "
             "var:SS(1) op:0"}},
           {"True_comp_salt",
            {R"(op:20 op:21 var:TF var:ZT("S") op:19 op:19 op:21 var:VF var:Y("S") op:21 var:LF var:X("S") )"
             R"(var:SF(1))"}},
           {"True_comp",
            {R"(op:20 op:21 var:TF var:ZT("A") op:19 op:21 var:VF var:Y("A") op:21 var:LF var:X("A"))",
             R"(op:20 op:21 var:TF var:ZT("P") op:19 op:21 var:VF var:Y("P") op:21 var:LF var:X("P"))",
             R"(op:20 op:21 var:TF var:ZT("M") op:19 op:21 var:VF var:Y("M") op:21 var:LF var:X("M"))"}},
           {"Mole_liq_salt", {"op:20 var:LSF op:19 var:LF op:44 var:SF(1) op:0"}},
           {"Rig_enth_mol_liq_salt",
            {"op:20 op:21 var:LSF var:HLS op:19 op:21 var:LF var:HL op:44 op:21 var:SF(1) var:HS(1) op:0"}},
           {"Rig_entr_mol_liq_salt",
            {"op:20 op:21 var:LSF var:SLS op:19 op:21 var:LF var:SL op:44 op:21 var:SF(1) var:SS(1) op:0"}},
           {"Rig_dens_mol_liq_salt",
            {"op:20 op:22 var:LSF var:RHOLS op:19 op:22 var:LF var:RHOL op:44 op:22 var:SF(1) var:RHOS(1) op:0"}},
           {"Rig_dens_mas_liq_salt", {"op:20 op:22 op:21 real:0.05 var:RHOMLS var:MWLS op:21 real:0.05 var:RHOLS"}},
           {"Liq_salt_comp",
            {R"(op:15 op:21 var:C1.ESCALE op:20 op:20 op:21 var:LSF var:XS("A") op:21 var:LF var:X("A") op:44 op:21 )"
             R"(var:SF(1) var:W(1, "A") op:0)",
             R"(op:15 op:21 var:C1.ESCALE op:20 op:20 op:21 var:LSF var:XS("S") op:21 var:LF var:X("S") op:44 op:21 )"
             R"(var:SF(1) var:W(1, "S") op:0)",
             R"(op:15 op:21 var:C1.ESCALE op:20 op:20 op:21 var:LSF var:XS("P") op:21 var:LF var:X("P") op:44 op:21 )"
             R"(var:SF(1) var:W(1, "P") op:0)",
             R"(op:15 op:21 var:C1.ESCALE op:20 op:20 op:21 var:LSF var:XS("M") op:21 var:LF var:X("M") op:44 op:21 )"
             R"(var:SF(1) var:W(1, "M") op:0)"}},
           {"Rig_dens_mas_liq", {"op:20 op:22 op:21 real:0.05 var:RHOML var:MWL op:21 real:0.05 var:RHOL"}},
           {"EQ_Eqn35", {"op:19 real:-1.0 var:ZFACTOR"}},
           {"Salt_comp_one", {R"(op:19 real:-1.0 var:W(1, "S"))"}},
           {"Salt_comp_zero", {R"(op:1 var:W(1, "A"))", R"(op:1 var:W(1, "P"))", R"(op:1 var:W(1, "M"))"}},
           {"Rig_dens_mas_salt", {"op:20 var:RHOMS(1) op:21 var:RHOS(1) var:MWS(1)"}},
           {"Required_VF", {"op:20 var:VFR op:19 op:20 var:VF var:VFACTOR var:LFACTOR"}},
           {"Vapor_Fraction", {"op:20 var:VF1 op:22 var:VF op:19 var:VF var:LF"}},
           {"Liquid_Fraction", {"op:19 var:LF1 op:19 real:-1.0 var:VF1"}},
           {"Flash",
            {R"(op:20 op:19 op:44 var:Y("A") var:Y("S") var:Y("P") var:Y("M") op:0 var:VFACTOR op:19 op:44 )"
             R"(var:X("A") var:X("S") var:X("P") var:X("M") op:0 var:LFACTOR)"}},
           {"Salt_comp", {R"(op:1 var:X("S"))"}},
           // Each component over its chemistry's reactions: S over 3 too,
           // which the flash does not hold.
           {"Extent",
            {R"(op:20 var:GEN("A") op:44 op:21 var:C1.STOIC(2, "A") var:EXT(2) op:0)",
             R"(op:20 var:GEN("S") op:44 op:21 var:C1.STOIC(1, "S") var:EXT(1) op:21 var:C1.STOIC(3, "S") var:EXT(3) )"
             R"(op:0)",
             R"(op:20 var:GEN("P") op:44 op:21 var:C1.STOIC(1, "P") var:EXT(1) op:21 var:C1.STOIC(2, "P") var:EXT(2) )"
             R"(op:0)",
             R"(op:20 var:GEN("M") op:44 op:21 var:C1.STOIC(1, "M") var:EXT(1) op:21 var:C1.STOIC(2, "M") var:EXT(2) )"
             R"(op:0)"}},
       }},
      {"liquid only with entropy",
       SaltFixtureWith({{"VALIDPHASES", "Liquid-Only"}, {"ENTROPYCALCULATION", "Yes"}}),
       {
           {"True_mole", {"op:20 var:TF op:19 var:LF op:44 var:SF(1) op:0"}},
           {"True_enth", {"op:20 op:21 var:TF var:HT op:19 op:21 var:LF var:HL op:44 op:21 var:SF(1) var:HS(1) op:0"}},
           {"True_entr", {"op:20 op:21 var:TF var:ST op:19 op:21 var:LF var:SL op:44 op:21 var:SF(1) var:SS(1) op:0"}},
           {"True_comp_salt", {R"(op:20 op:21 var:TF var:ZT("S") op:19 op:21 var:LF var:X("S") var:SF(1))"}},
           {"True_comp",
            {R"(op:20 op:21 var:TF var:ZT("A") op:21 var:LF var:X("A"))",
             R"(op:20 op:21 var:TF var:ZT("P") op:21 var:LF var:X("P"))",
             R"(op:20 op:21 var:TF var:ZT("M") op:21 var:LF var:X("M"))"}},
       }},
      // The salt's tolerance enters squared, the flash's as it is.
      {"smoothed slacks",
       SaltFixtureWith({{"FLASHBASIS", "SmoothEquation"}}),
       {
           {"Salt_Factor",
            {"op:20 var:SFACTOR(1) op:21 real:0.5 op:19 op:20 var:SFACTOR(1) var:SF(1) op:35 op:19 op:40 op:20 "
             "var:SFACTOR(1) var:SF(1) op:40 var:C1.STOL"}},
           {"Vapor_Factor",
            {"op:20 var:VFACTOR op:21 real:0.5 op:19 op:20 var:VFACTOR var:VF1 op:35 op:19 op:40 op:20 var:VFACTOR "
             "var:VF1 var:FLASHSMOOTHTOL"}},
           {"Liquid_Factor",
            {"op:20 var:LFACTOR op:21 real:0.5 op:19 op:20 var:LFACTOR var:LF1 op:35 op:19 op:40 op:20 var:LFACTOR "
             "var:LF1 var:FLASHSMOOTHTOL"}},
       }},
      {"reactions off",
       SaltFixtureWith({{"TCRXNS", "No"}}),
       {
           {"EQ_Eqn63", {R"(op:1 var:GEN("A"))", R"(op:1 var:GEN("S"))", R"(op:1 var:GEN("P"))", R"(op:1 )"
               R"(var:GEN("M"))"}},
       }},
      // The salt reaction 1 first, then the equilibrium 2.
      {"chemistry off",
       flashtest::NamingC1(off, {"A", "S", "P", "M", "Q"}, {"A", "S", "P", "M"}),
       {
           {"Equilibrium_off", {"op:1 var:EXT(1)", "op:1 var:EXT(2)"}},
       }},
      // D dissociates in reaction 4.
      {"dissociation", flashtest::DissociationFixture(), {{"Dis_Rxn", {R"(op:1 var:X("D"))"}}}},
      {"no salt reactions", noSalt, {{"Mole_liq_salt", {"op:20 var:LSF op:19 var:LF op:44 op:0"}}}},
  };
}

// Runs the flash type Run on every configuration and checks its report against that
// configuration's rows; `name` maps each expected token to the name the run reports, and `renamed`
// maps a statement name to the one the run uses for it.
template <class Run>
void ExpectTheRows(const testsupport::TokenName& name, const std::map<std::string, std::string>& renamed = {}) {
  // Configurations() is called once here; each Run below is constructed from its configuration's
  // inputs.
  for (const Configuration& c : Configurations()) {
    // The trace labels every failure inside the loop with the configuration's text.
    SCOPED_TRACE(c.what);
    // A fresh Run per configuration, so nothing set for one case carries into the next.
    Run run(c.in);
    // Matches the report's statements to the rows, with each expected token first passed through
    // `name`.
    testsupport::ExpectTokenRows(run.report, c.rows, name, renamed);
  }
}

// The plain electrolyte flash reports its members under their bare names, so the identity mapping
// leaves every token as written.
TEST(EflashTokens, EveryResidualForm) {
  // No renamed statements: the plain flash's EQ_Eqn35 and EQ_Eqn63 keep those names.
  ExpectTheRows<flashtest::EflashRun>([](const std::string& token) { return token; });
}

// The holder's state under its own names; the flash's own members, and its
// unnamed statements under their own numbers.
TEST(EflashExtTokens, EveryResidualFormOnTheHoldersState) {
  // The listed names are the holder's own members (those of ElectrolyteHolder except FLASH) and
  // the chemistry's members the rows use; the header's comment has the flash reaching the holder's
  // state under bare names and its own members below FLASH.
  const flashtest::NamePath path = flashtest::HeldFlashPath(
      {"EFFTYPE", "GEN", "HLS", "HV", "LSF", "MWV", "P", "RHOV", "T", "VF", "XS", "Y", "C1.ESCALE", "C1.STOIC",
       "C1.STOL"});
  // The holder run's tokens, rewritten by path, and the external flash's unnamed statements under
  // its own numbers: EQ_Eqn35 as EQ_Eqn34, EQ_Eqn63 as EQ_Eqn62.
  ExpectTheRows<flashtest::EflashHolderRun>(
      [&](const std::string& token) {
        // Only variable tokens carry member names; op and real tokens pass through unchanged.
        if (token.rfind("var:", 0) != 0) return token;
        // The member name ends at the first parenthesis, if there is one; an index list stays
        // attached to the rewritten name.
        const size_t open = token.find('(');
        // Example: "var:SF(1)" has open at 6, so the member is substr(4, 2), "SF"; "var:TF" has no
        // parenthesis, and the member is "TF", everything after "var:".
        const std::string member = token.substr(4, open == std::string::npos ? std::string::npos : open - 4);
        // The result rejoins the prefix, the placed name and the untouched index: "var:SF(1)"
        // becomes "var:" + path("SF") + "(1)", and "var:C1.STOIC(2, \"A\")" keeps (2, "A") after
        // path("C1.STOIC").
        return "var:" + path(member) + (open == std::string::npos ? "" : token.substr(open));
      },
      {{"EQ_Eqn35", "EQ_Eqn34"}, {"EQ_Eqn63", "EQ_Eqn62"}});
}

}  // namespace
