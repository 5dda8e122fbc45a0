// What every property block shares, one table over the blocks each:
// members, dimensioned arrays, statements and refused option texts; and for
// the vapour, solid and entropy blocks which calls each choice of options
// emits, with the counts those calls give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/driver.h"
#include "runtime/component_list.h"
#include "tests/properties/driven_block.h"
#include "tests/properties/show_text.h"

namespace {

using showtext::ExpectInOrder;
using showtext::Show;
using namespace proptests;

// Checks what the property blocks share, one table per aspect, and then which calls the vapour,
// solid and entropy blocks emit for each choice of options. Most tests build a DrivenBlock from a
// block type and a component list, give it Set or Option values, call Drive, and compare rows
// drawn from its host::Report with literal expectations. The count and call tests instead run
// Show, or the quorvel command through testsupport, and search the printed text. Each table row is
// a separate case under SCOPED_TRACE, so a failure names the block and options that caused it.
const Names kABC = {"A", "B", "C"};

// Each block's registrations after the five links: name, class, registrar
// and description ("-" for none).
TEST(PropertyBlocks, MembersInRegistrationOrder) {
  // The PROPMODE row shared by most blocks; PROPS_ENTR and the bubble and dew blocks register the
  // same member with the description "Physical property calculation method" instead.
  const std::string mode = "PROPMODE EQ_PROPERTYMODE member Property calculation method";
  const std::string x = "X EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION> member -";
  const std::string y = "Y EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION> member -";
  const Names polymer = {"POLYMERPROP EQ_YESNO member -", "SEGMENTS EQ_STRINGSET member -",
                         "ZMOMC EQ_ZMOM_MASS member -", "SFLOWC EQ_ARRAY_S<EQ_SEG_MASS,EQ_SEG_MASS> member -",
                         "SMOMC EQ_SMOM_MASS member -"};
  // Joins the parts in order and passes the result through AfterLinks, so each expected list also
  // holds the link rows that come before the members.
  const auto join = [](std::vector<Names> parts) {
    Names all;
    for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
    return AfterLinks(all);
  };
  const Names vapor = {mode, "T EQ_TEMPERATURE member -", "P EQ_PRESSURE member -", y,
                       "H EQ_ENTH_MOL_VAP member -", "RHO EQ_DENS_MOL_VAP member -", "MW EQ_MOLWEIGHT member -",
                       "DSID EQ_NOTYPE member -"};
  const Names bubdew = {
      "PROPMODE EQ_PROPERTYMODE member Physical property calculation method", "T EQ_TEMPERATURE member -",
      "P EQ_PRESSURE member -", x, y, "HALF EQ_FRACTION member -", "HL EQ_ENTH_MOL_LIQ member -",
      "HV EQ_ENTH_MOL_VAP member -", "RHOL EQ_DENS_MOL_LIQ member -", "RHOV EQ_DENS_MOL_VAP member -",
      "MWL EQ_MOLWEIGHT member -", "MWV EQ_MOLWEIGHT member -", "K EQ_ARRAY_S<EQ_K_VALUE,EQ_K_VALUE> member -",
      "RHOML EQ_DENS_MASS_LIQ member -", "DSID EQ_NOTYPE member -"};
  // count is checked apart from members so a wrong length shows up on its own. Each count is the
  // five links plus the listed rows: PROPS_LIQUID gives 5 + 9 + 5 polymer = 19, PROPS_SOLID gives
  // 5 + 7 = 12, PROPS_ENTR gives 5 + 20 = 25.
  const struct {
    const char* type;
    size_t count;
    Names members;
  } cases[] = {
      {"PROPS_LIQUID", 19,
       join({{mode, "T EQ_TEMPERATURE member -", "P EQ_PRESSURE member -", x, "H EQ_ENTH_MOL_LIQ member -",
              "RHO EQ_DENS_MOL_LIQ member -", "MW EQ_MOLWEIGHT member -", "RHOM EQ_DENS_MASS_LIQ member -",
              "DSID EQ_NOTYPE member -"},
             polymer})},
      // The holder's state by reference, right after the links.
      {"PROPS_LIQUID_EXT", 19,
       join({{"P EQ_External<EQ_PRESSURE> external -", "T EQ_External<EQ_TEMPERATURE> external -",
              "X EQ_External<EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION> > external -", mode,
              "H EQ_ENTH_MOL_LIQ member -", "RHO EQ_DENS_MOL_LIQ member -", "MW EQ_MOLWEIGHT member -",
              "RHOM EQ_DENS_MASS_LIQ member -", "DSID EQ_NOTYPE member -"},
             polymer})},
      {"PROPS_LIQ_ENTR", 21,
       join({{mode, "T EQ_TEMPERATURE member -", "P EQ_PRESSURE member -", x, "H EQ_ENTH_MOL_LIQ member -",
              "RHO EQ_DENS_MOL_LIQ member -", "MW EQ_MOLWEIGHT member -", "S EQ_ENTR_MOL_LIQ member -",
              "RHOM EQ_DENS_MASS_LIQ member -", "DSID EQ_NOTYPE member -", "DSID_ENTR EQ_NOTYPE member -"},
             polymer})},
      {"PROPS_VAPOR", 18, join({vapor, polymer})},
      // The vapour block's 18, then its own two.
      {"PROPS_VAP_ENTR", 20, join({vapor, polymer, {"S EQ_ENTR_MOL_VAP member -", "DSID_ENTR EQ_NOTYPE member -"}})},
      {"PROPS_SOLID", 12,
       join({{mode, "T EQ_TEMPERATURE member -", "P EQ_PRESSURE member -", x, "H EQ_ENTH_MOL_SOL member -",
              "RHO EQ_DENS_MOL_SOL member -", "MW EQ_MOLWEIGHT member -"}})},
      // VALIDPHASES before PROPMODE, and PROPMODE described otherwise.
      {"PROPS_ENTR", 25,
       join({{"VALIDPHASES EQ_STRINGPARAMETER member -",
              "PROPMODE EQ_PROPERTYMODE member Physical property calculation method", "T EQ_TEMPERATURE member -",
              "P EQ_PRESSURE member -", y, x, "X1 EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION> member -",
              "X2 EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION> member -", "VF EQ_FRACTION member -",
              "LF EQ_FRACTION member -", "LF1 EQ_FRACTION member -", "LF2 EQ_FRACTION member -",
              "SV EQ_ENTR_MOL_VAP member -", "SL EQ_ENTR_MOL_LIQ member -", "SL1 EQ_ENTR_MOL_LIQ member -",
              "SL2 EQ_ENTR_MOL_LIQ member -", "S EQ_ENTR_MOL member -", "DSIDV EQ_NOTYPE member -",
              "DSIDL1 EQ_NOTYPE member -", "DSIDL2 EQ_NOTYPE member -"}})},
      {"PROPS_BUB2", 20, join({bubdew})},
      {"PROPS_DEW2", 20, join({bubdew})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Registered when made: no drive needed.
    const DrivenBlock b(c.type, {"A"});
    // Only the report is read, and the block is never driven, so these rows are what the block
    // registers when it is made.
    const host::Report report = b.report();
    const Names rows = MemberRows(report);
    EXPECT_EQ(rows.size(), c.count);
    EXPECT_EQ(rows, c.members);
    // Every member registers with direction 0.
    for (const host::Report::Member& m : report.members) EXPECT_EQ(m.direction, 0) << m.path;
  }
}

// The arrays each block dimensions, in its order, for no components and no
// segments, and for three components and two segments; with their elements.
TEST(PropertyBlocks, ArraysEachBlockDimensions) {
  // Array names in the order FirstDimensioned is expected to return them; the same order sets the
  // expected element order below.
  const struct {
    const char* type;
    Names arrays;
  } cases[] = {
      {"PROPS_LIQUID", {"X", "SFLOWC"}}, {"PROPS_LIQ_ENTR", {"X", "SFLOWC"}}, {"PROPS_VAPOR", {"Y", "SFLOWC"}},
      {"PROPS_VAP_ENTR", {"Y", "SFLOWC"}}, {"PROPS_SOLID", {"X"}},            {"PROPS_ENTR", {"Y", "X", "X1", "X2"}},
      {"PROPS_BUB2", {"X", "Y", "K"}},     {"PROPS_DEW2", {"X", "Y", "K"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // With no components and no segments each array is still dimensioned, but it has no elements.
    DrivenBlock none(c.type, {});
    ASSERT_TRUE(none.Drive());
    EXPECT_EQ(none.FirstDimensioned(), c.arrays);
    EXPECT_EQ(none.Elements(), Names{});

    DrivenBlock three(c.type, kABC);
    // The segments are given as an option before Drive, so the polymer array SFLOWC is sized by
    // them and not by the components.
    three.Option("SEGMENTS", {"S1", "S2"});
    ASSERT_TRUE(three.Drive());
    EXPECT_EQ(three.FirstDimensioned(), c.arrays);
    // SFLOWC is indexed by segment and every other array by component. For PROPS_LIQUID this gives
    // X("A"), X("B"), X("C"), SFLOWC("S1"), SFLOWC("S2").
    Names elements;
    for (const std::string& array : c.arrays)
      for (const std::string& index : array == "SFLOWC" ? Names{"S1", "S2"} : kABC)
        elements.push_back(array + "(\"" + index + "\")");
    EXPECT_EQ(three.Elements(), elements);
    // The segments come from the component list's option (statement 13).
    if (c.arrays.back() == "SFLOWC") {
      const host::Report report = three.report();
      // Statement 13 is found by its number and not by its position, so other assignments before
      // it do not matter.
      const auto segments = std::find_if(report.assignments.begin(), report.assignments.end(),
                                         [](const host::Report::Assignment& a) { return a.number == 13; });
      ASSERT_NE(segments, report.assignments.end());
      EXPECT_EQ(segments->target + " := " + segments->value, "SEGMENTS := {\"S1\", \"S2\"}");
    }
  }
}

// Every statement of the last round, in order, with its level.
TEST(PropertyBlocks, StatementsOfEachBlock) {
  // Statement NUMBER on each element of ARRAY over these components.
  const auto starts = [](int number, const std::string& array, const Names& components, const std::string& value) {
    Names rows;
    for (const std::string& c : components)
      rows.push_back(std::to_string(number) + " " + array + "(\"" + c + "\") := " + value + " (double)");
    return rows;
  };
  // Unlike the first test's join, this one adds no link rows, because AssignmentRows returns
  // statements only.
  const auto join = [](std::vector<Names> parts) {
    Names all;
    for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const Names polymer = {"12 POLYMERPROP := \"No\" (text)", "13 SEGMENTS := {} (set)"};
  const Names forced = {"14 PROPMODE := \"Rigorous\" (text)"};
  // Index 5 is the sixth row, statement 6. Setting GLOBALPROPMODE to Local changes only that
  // assignment, to PROPMODE := "Local".
  Names globalLocal = kStateStatements;
  globalLocal[5] = "6 PROPMODE := \"Local\" (text)";
  // Each start value is 1/n of the n components: three give this text, two give 0.5 and one gives
  // 1.0. With no components starts emits no rows at all.
  const std::string third = "0.3333333333333333";
  // sets are applied with Set before Drive, in order. level picks which round of statements
  // AssignmentRows reports.
  const struct {
    const char* type;
    Names components;
    std::vector<std::pair<const char*, const char*>> sets;
    unsigned level;
    Names rows;
  } cases[] = {
      {"PROPS_LIQUID", kABC, {}, 16777216, join({kStateStatements, starts(11, "X", kABC, third), polymer})},
      {"PROPS_LIQUID", {"A"}, {}, 16777216, join({kStateStatements, starts(11, "X", {"A"}, "1.0"), polymer})},
      // No components: no start value, and no division.
      {"PROPS_LIQUID", {}, {}, 16777216, join({kStateStatements, polymer})},
      {"PROPS_LIQUID", {"A"}, {{"GLOBALPROPMODE", "Local"}}, 16777216,
       join({globalLocal, starts(11, "X", {"A"}, "1.0"), polymer})},
      // A "yes" that stands after statement 12 forces the rigorous mode.
      {"PROPS_LIQUID", {"A"}, {{"POLYMERPROP", "yes"}}, 16777216,
       join({kStateStatements, starts(11, "X", {"A"}, "1.0"), polymer, forced})},
      {"PROPS_LIQ_ENTR", {"A", "B"}, {{"POLYMERPROP", "yes"}}, 16777216,
       join({kStateStatements, starts(11, "X", {"A", "B"}, "0.5"), polymer, forced})},
      {"PROPS_VAPOR", kABC, {{"POLYMERPROP", "Yes"}}, 16777216,
       join({kStateStatements, starts(11, "Y", kABC, third), polymer, forced})},
      // The vapour block's statements, run as the base's one level down; the
      // entropy block has none of its own.
      {"PROPS_VAP_ENTR", {"A"}, {}, 16777215, join({kStateStatements, starts(11, "Y", {"A"}, "1.0"), polymer})},
      // No polymer statements in the solid block.
      {"PROPS_SOLID", {"A", "B"}, {{"GLOBALPROPMODE", "Local"}}, 16777216,
       join({globalLocal, starts(11, "X", {"A", "B"}, "0.5")})},
      // VALIDPHASES is never assigned.
      {"PROPS_ENTR", kABC, {{"VALIDPHASES", "Vapor-Liquid"}}, 16777216,
       join({kStateStatements, starts(11, "Y", kABC, third), starts(12, "X", kABC, third),
             starts(13, "X1", kABC, third), starts(14, "X2", kABC, third)})},
      {"PROPS_ENTR", {}, {{"VALIDPHASES", "Vapor-Liquid"}}, 16777216, kStateStatements},
      // HALF held at 0.5 and fixed.
      {"PROPS_BUB2", kABC, {}, 16777216,
       join({kStateStatements, starts(11, "X", kABC, third), starts(12, "Y", kABC, third),
             {"13 HALF := 0.5 (double)", "14 HALF.SPEC := 4 (spec)"}})},
      {"PROPS_BUB2", {}, {}, 16777216,
       join({kStateStatements, {"13 HALF := 0.5 (double)", "14 HALF.SPEC := 4 (spec)"}})},
      {"PROPS_DEW2", kABC, {}, 16777216,
       join({kStateStatements, starts(11, "X", kABC, third), starts(12, "Y", kABC, third),
             {"13 HALF := 0.5 (double)", "14 HALF.SPEC := 4 (spec)"}})},
      {"PROPS_DEW2", {}, {}, 16777216,
       join({kStateStatements, {"13 HALF := 0.5 (double)", "14 HALF.SPEC := 4 (spec)"}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " with " + std::to_string(c.components.size()) + " components");
    DrivenBlock b(c.type, c.components);
    // Values must be set before Drive, because the statements they change run during the drive.
    for (const auto& [path, value] : c.sets) b.Set(path, value);
    ASSERT_TRUE(b.Drive());
    EXPECT_EQ(AssignmentRows(b.report(), c.level), c.rows);
  }
}

// Equations and non-zeros for 0, 1 and 3 components, by branch.
TEST(PropertyBlocks, CountsByBranchAndComponents) {
  // nonZeros holds one count per component list in lists, in the same order.
  struct Case {
    const char* type;
    const char* options;
    int equations;
    int nonZeros[3];  // 0, 1 and 3 components
  };
  // An empty option text leaves PROPMODE and POLYMERPROP at the block's defaults.
  const char* const kNo = "";
  const char* const kYes = "--set POLYMERPROP=Yes";
  const char* const kLocal = "--set PROPMODE=Local";
  const std::vector<Case> cases = {
      {"PROPS_LIQUID", kNo, 4, {10, 13, 19}},    {"PROPS_LIQUID", kYes, 4, {14, 17, 23}},
      {"PROPS_LIQUID", kLocal, 5, {14, 17, 23}}, {"PROPS_LIQ_ENTR", kNo, 5, {13, 17, 25}},
      {"PROPS_LIQ_ENTR", kYes, 5, {19, 23, 31}}, {"PROPS_LIQ_ENTR", kLocal, 7, {20, 25, 35}},
      {"PROPS_VAPOR", kNo, 3, {7, 10, 16}},      {"PROPS_VAPOR", kYes, 3, {11, 14, 20}},
      {"PROPS_VAPOR", kLocal, 4, {12, 15, 21}},  {"PROPS_VAP_ENTR", kNo, 4, {10, 14, 22}},
      {"PROPS_VAP_ENTR", kYes, 4, {14, 18, 26}}, {"PROPS_VAP_ENTR", kLocal, 6, {19, 24, 34}},
      {"PROPS_SOLID", kNo, 3, {7, 10, 16}},      {"PROPS_SOLID", kLocal, 3, {7, 10, 16}},
  };
  // The three component lists match the order of each case's nonZeros. An empty list runs the
  // block with no components.
  const char* const lists[3] = {"", "--components A", "--components A,B,C"};
  for (const Case& c : cases) {
    for (int k = 0; k < 3; ++k) {
      // Each component adds a fixed step. PROPS_LIQUID with no options goes 10, 13, 19: 3 for one
      // component, then 6 for two more.
      const std::string arguments = std::string(lists[k]) + " " + c.options;
      SCOPED_TRACE(std::string(c.type) + " " + arguments);
      EXPECT_NE(Show(c.type, arguments).find("Counts: " + std::to_string(c.equations) + " equations, " +
                                             std::to_string(c.nonZeros[k]) + " non-zeros"),
                std::string::npos);
    }
  }
  // A segment adds one input to each polymer call.
  EXPECT_NE(Show("PROPS_VAPOR", "--components A --option SEGMENTS=S1 --set POLYMERPROP=Yes")
                .find("Counts: 3 equations, 16 non-zeros"),
            std::string::npos);
  // One segment adds one non-zero per polymer call. PROPS_VAPOR with polymer properties and
  // component A goes from 14 to 16 over its two polymer calls; PROPS_LIQ_ENTR goes from 23 to 26
  // over its three.
  EXPECT_NE(Show("PROPS_LIQ_ENTR", "--components A --option SEGMENTS=S1 --set POLYMERPROP=Yes")
                .find("Counts: 5 equations, 26 non-zeros"),
            std::string::npos);
}

// The calls in emission order: name, group, class, call id, mode and flag;
// explicit equations by name and group.
TEST(PropertyBlocks, CallsByBranch) {
  // items are the lines showtext::Items takes from the Show text, in emission order.
  struct Case {
    const char* type;
    const char* options;
    std::vector<std::string> items;
  };
  // These call rows are shared by the PROPS_VAPOR and PROPS_VAP_ENTR cases, which emit them under
  // the same call ids.
  const std::string vaporRigorous[] = {
      "Rig_enth_mol_vap  group 1  EQProc_PENTH_MOL_VAP  call 87821904  mode 0  flag 0",
      "Rig_dens_mol_vap  group 1  EQProc_PDENS_MOL_VAP  call 87822600  mode 0  flag 0"};
  const std::string vaporPolymer[] = {"EQ_Eqn3  group 1  EQProc_PENTH_MOL_VAPP  call 87823608  mode 0  flag 0",
                                      "EQ_Eqn4  group 1  EQProc_PDENS_MOL_VAPP  call 87824536  mode 0  flag 0"};
  const std::string vaporLocal[] = {
      "Loc_vapor_par  group 1  EQProc_PVAPOR_PAR  call 87825328  mode 5  flag 1",
      "Loc_enth_mol_vap  group 1  EQProc_PENTH_MOL_VAPL  call 87826104  mode 0  flag 0",
      "Loc_dens_mol_vap  group 1  EQProc_PDENS_MOL_VAPL  call 87826776  mode 0  flag 0"};
  const std::string vaporWeight = "Rig_molweight  group 2  EQProc_PMOLWEIGHT  call 87827272  mode 0  flag 0";
  const std::string vaporEntropy = "Rig_entr_mol_vap  group 3  EQProc_PENTR_MOL_VAP  call 87835472  mode 0  flag 0";
  // The second entry has only a name and a group, because it is an explicit equation and not a
  // procedure call.
  const std::string liquidRigorous[] = {
      "Rig_molweight  group 1  EQProc_PMOLWEIGHT  call 87803040  mode 0  flag 0", "Rig_dens_mass_liq  group 1"};
  // The same list is expected with and without PROPMODE=Local, so the solid block's calls do not
  // depend on the mode.
  const std::vector<std::string> solid = {
      "Rig_enth_mol_sol  group 1  EQProc_PENTH_MOL_SOL_PK  call 87744632  mode 0  flag 0",
      "Rig_dens_mol_sol  group 2  EQProc_PDENS_MOL_SOL_PK  call 87745312  mode 0  flag 0",
      "Rig_molweight  group 3  EQProc_PMOLWEIGHT  call 87745816  mode 0  flag 0"};
  // The two rows that set both PROPMODE and POLYMERPROP expect exactly the local calls.
  const std::vector<Case> cases = {
      {"PROPS_VAPOR", "", {vaporRigorous[0], vaporRigorous[1], vaporWeight}},
      {"PROPS_VAPOR", "--set POLYMERPROP=yes", {vaporPolymer[0], vaporPolymer[1], vaporWeight}},
      {"PROPS_VAPOR", "--set PROPMODE=Local", {vaporLocal[0], vaporLocal[1], vaporLocal[2], vaporWeight}},
      // POLYMERPROP "Yes" is only read in the rigorous branch.
      {"PROPS_VAPOR",
       "--set PROPMODE=Local --set POLYMERPROP=Yes",
       {vaporLocal[0], vaporLocal[1], vaporLocal[2], vaporWeight}},
      {"PROPS_VAP_ENTR", "", {vaporRigorous[0], vaporRigorous[1], vaporWeight, vaporEntropy}},
      // The entropy stays conventional under polymer properties.
      {"PROPS_VAP_ENTR", "--set POLYMERPROP=Yes", {vaporPolymer[0], vaporPolymer[1], vaporWeight, vaporEntropy}},
      {"PROPS_VAP_ENTR",
       "--set PROPMODE=Local",
       {vaporLocal[0], vaporLocal[1], vaporLocal[2], vaporWeight,
        "Loc_entr_par  group 3  EQProc_PVAP_ENTR_PAR  call 87836280  mode 5  flag 1",
        "Loc_entr_mol_vap  group 3  EQProc_PENTR_MOL_VAPL  call 87837080  mode 0  flag 0"}},
      {"PROPS_LIQ_ENTR",
       "",
       {"Rig_enth_mol_liq  group 1  EQProc_PENTH_MOL_LIQ  call 87798304  mode 0  flag 0",
        "Rig_dens_mol_liq  group 1  EQProc_PDENS_MOL_LIQ  call 87799000  mode 0  flag 0",
        "Rig_entr_mol_liq  group 1  EQProc_PENTR_MOL_LIQ  call 87799672  mode 0  flag 0", liquidRigorous[0],
        liquidRigorous[1]}},
      {"PROPS_LIQ_ENTR",
       "--set POLYMERPROP=Yes",
       {"EQ_Eqn4  group 1  EQProc_PENTH_MOL_LIQP  call 87800680  mode 0  flag 0",
        "EQ_Eqn5  group 1  EQProc_PDENS_MOL_LIQP  call 87801608  mode 0  flag 0",
        "EQ_Eqn6  group 1  EQProc_PENTR_MOL_LIQP  call 87802520  mode 0  flag 0", liquidRigorous[0],
        liquidRigorous[1]}},
      {"PROPS_LIQ_ENTR",
       "--set PROPMODE=Local",
       {"Loc_Params  group 1  EQProc_PLIQUID_PAR  call 87804144  mode 5  flag 1",
        "Loc_entr_par  group 1  EQProc_PLIQ_ENTR_PAR  call 87804848  mode 5  flag 1",
        "Loc_enth_mol_liq  group 1  EQProc_PENTH_MOL_LIQL  call 87805512  mode 0  flag 0",
        "Loc_dens_mass_liq  group 1  EQProc_PDENS_MASS_LIQL  call 87806104  mode 0  flag 0",
        "Loc_molweight  group 1  EQProc_PMOLWEIGHTL  call 87806680  mode 0  flag 0", "Loc_dens_mol_liq  group 1",
        "Loc_entr_mol_liq  group 1  EQProc_PENTR_MOL_LIQL  call 87807816  mode 0  flag 0"}},
      {"PROPS_SOLID", "", solid},
      {"PROPS_SOLID", "--set PROPMODE=Local", solid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.options);
    // Every case runs with components A and B. Items must match in full and in order, so an extra
    // or missing call fails the case.
    EXPECT_EQ(showtext::Items(Show(c.type, std::string("--components A,B ") + c.options)), c.items);
  }
}

// The local vapour enthalpy and density calls get T, P and DSID, and the enthalpy call also gets
// the composition Y. No integer constant is among their inputs.
TEST(PropertyBlocks, LocalVapourCallsTakeThePressureAndNoInteger) {
  // Each text must appear in the Show output in this order. Y shows as real[2] because two
  // components are given.
  ExpectInOrder(Show("PROPS_VAPOR", "--components A,B --set PROPMODE=Local"),
                {"Loc_enth_mol_vap  group 1  EQProc_PENTH_MOL_VAPL\n      EQPropMod SU55IF_gppvex  call 87826104"
                 "  mode 0  flag 0\n      in 1  real  T\n      in 2  real  P\n      in 3  real[2]  Y(\"A\") Y(\"B\")\n"
                 "      in 4  real  DSID\n      out 1  real  H\n",
                 "Loc_dens_mol_vap  group 1  EQProc_PDENS_MOL_VAPL\n      EQPropMod SU55IF_gppvmx  call 87826776"
                 "  mode 0  flag 0\n      in 1  real  T\n      in 2  real  P\n      in 3  real  DSID\n"
                 "      out 1  real  RHO\n"});
}

TEST(PropertyBlocks, TheVapourEntropyBlockIsAVapourBlock) {
  // The model library must load before a session can create a block from it.
  const host::ModelLibrary library;
  ASSERT_TRUE(library.ok()) << library.error();
  host::Session session;
  ASSERT_TRUE(session.Create(library, "PROPS_VAP_ENTR"));
  const EQ_Container& block = *session.root();
  // The default description is the model name followed by a tab and the version.
  EXPECT_STREQ(block.EQ_DefaultDESCRIPTION(), "Model PROPS_VAP_ENTR\tV7.3");
  // Derivation is accepted both for the block's own identity and for PROPS_VAPOR's, in any letter
  // case.
  for (const char* identity : {"Model PROPS_VAP_ENTR\tV7.3", "model props_vap_entr\tv7.3",
                               "Model PROPS_VAPOR\tV7.3", "MODEL PROPS_VAPOR\tV7.3"})
    EXPECT_TRUE(block.ContainerDerivesFrom(identity)) << identity;
  // Rejected: another block, the base without its version, and a shortened form of the block's own
  // name.
  for (const char* identity : {"Model PROPS_LIQUID\tV7.3", "Model PROPS_VAPOR", "Model PROPS_VAP_ENT\tV7.3"})
    EXPECT_FALSE(block.ContainerDerivesFrom(identity)) << identity;
}

// A text outside an option's valid set is refused when given, the message
// naming the member, the text and the set.
TEST(PropertyBlocks, OptionTextsOutsideTheirSetsAreRefused) {
  // Expected messages give the member, the refused text in quotes, and the valid texts in order.
  const std::string mode = "PROPMODE: \"Other\" is not one of \"Local\", \"Rigorous\"";
  const std::string polymer = "POLYMERPROP: \"Maybe\" is not one of \"No\", \"Yes\"";
  const struct {
    const char* type;
    const char* set;
    // A reference to one of the two strings above, which outlive the array.
    const std::string& message;
  } cases[] = {
      {"PROPS_LIQUID", "PROPMODE=Other", mode},       {"PROPS_LIQUID", "POLYMERPROP=Maybe", polymer},
      {"PROPS_LIQUID_EXT", "PROPMODE=Other", mode},   {"PROPS_LIQ_ENTR", "POLYMERPROP=Maybe", polymer},
      {"PROPS_VAPOR", "POLYMERPROP=Maybe", polymer},  {"PROPS_VAP_ENTR", "PROPMODE=Other", mode},
      {"PROPS_SOLID", "PROPMODE=Other", mode},        {"PROPS_ENTR", "PROPMODE=Other", mode},
      {"PROPS_BUB2", "PROPMODE=Other", mode},         {"PROPS_DEW2", "PROPMODE=Other", mode},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.set);
    // Runs the full command, so both the exit status and the printed error can be checked.
    const testsupport::Output out =
        testsupport::Quorvel(std::string("show ") + c.type + " --components A --set " + c.set);
    // A refused option text ends the command with status 2, and the message is printed with the
    // "quorvel: error: " prefix.
    EXPECT_EQ(out.status, 2);
    EXPECT_NE(out.text.find("quorvel: error: " + c.message + "\n"), std::string::npos) << out.text;
  }
}

}  // namespace
