// The vapour, solid and entropy property blocks as users drive them: their
// members, their statements, and which calls each choice of options emits,
// with the counts those calls give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/driver.h"
#include "runtime/component_list.h"
#include "tests/properties/show_text.h"

namespace {

using showtext::ExpectInOrder;
using showtext::Show;

const std::vector<std::string> kLinks = {
    "GLOBALPROPMODE  EQ_Global<EQ_PROPERTYMODE>", "P_MAX  EQ_Global<EQ_REALPARAMETER>",
    "P_MIN  EQ_Global<EQ_REALPARAMETER>",         "T_MAX  EQ_Global<EQ_REALPARAMETER>",
    "T_MIN  EQ_Global<EQ_REALPARAMETER>",
};
const std::vector<std::string> kPolymer = {
    "POLYMERPROP  EQ_YESNO", "SEGMENTS  EQ_STRINGSET", "ZMOMC  EQ_ZMOM_MASS",
    "SFLOWC  EQ_ARRAY_S<EQ_SEG_MASS,EQ_SEG_MASS>", "SMOMC  EQ_SMOM_MASS",
};

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(PropertyBlocks, MembersInRegistrationOrder) {
  struct Case {
    const char* type;
    std::vector<std::string> members;
  };
  const std::vector<Case> cases = {
      {"PROPS_VAPOR",
       Join({kLinks,
             {"PROPMODE  EQ_PROPERTYMODE", "T  EQ_TEMPERATURE", "P  EQ_PRESSURE",
              "Y  EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>", "H  EQ_ENTH_MOL_VAP", "RHO  EQ_DENS_MOL_VAP",
              "MW  EQ_MOLWEIGHT", "DSID  EQ_NOTYPE"},
             kPolymer})},
      {"PROPS_VAP_ENTR",
       Join({kLinks,
             {"PROPMODE  EQ_PROPERTYMODE", "T  EQ_TEMPERATURE", "P  EQ_PRESSURE",
              "Y  EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>", "H  EQ_ENTH_MOL_VAP", "RHO  EQ_DENS_MOL_VAP",
              "MW  EQ_MOLWEIGHT", "DSID  EQ_NOTYPE"},
             kPolymer,
             {"S  EQ_ENTR_MOL_VAP", "DSID_ENTR  EQ_NOTYPE"}})},
      {"PROPS_LIQ_ENTR",
       Join({kLinks,
             {"PROPMODE  EQ_PROPERTYMODE", "T  EQ_TEMPERATURE", "P  EQ_PRESSURE",
              "X  EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>", "H  EQ_ENTH_MOL_LIQ", "RHO  EQ_DENS_MOL_LIQ",
              "MW  EQ_MOLWEIGHT", "S  EQ_ENTR_MOL_LIQ", "RHOM  EQ_DENS_MASS_LIQ", "DSID  EQ_NOTYPE",
              "DSID_ENTR  EQ_NOTYPE"},
             kPolymer})},
      {"PROPS_SOLID",
       Join({kLinks,
             {"PROPMODE  EQ_PROPERTYMODE", "T  EQ_TEMPERATURE", "P  EQ_PRESSURE",
              "X  EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>", "H  EQ_ENTH_MOL_SOL", "RHO  EQ_DENS_MOL_SOL",
              "MW  EQ_MOLWEIGHT"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const std::string text = Show(c.type, "--components A");
    EXPECT_EQ(showtext::Members(text), c.members);
    // Only the links and PROPMODE carry a description.
    const std::vector<std::string> lines = showtext::Section(text, "Members");
    for (size_t k = 6; k < lines.size(); ++k) {
      const size_t name = lines[k].find("  ", 2);
      const size_t rest = lines[k].find("  ", name + 2);
      if (rest != std::string::npos) EXPECT_NE(lines[k].compare(rest, 3, "  \""), 0) << lines[k];
    }
    ExpectInOrder(text, {"\n  GLOBALPROPMODE  EQ_Global<EQ_PROPERTYMODE>  [global]  \"Global property mode\"",
                         "\n  T_MIN  EQ_Global<EQ_REALPARAMETER>  [global]  \"Temperature lower limit (C)\"",
                         "\n  PROPMODE  EQ_PROPERTYMODE  \"Property calculation method\"  ="});
  }
}

TEST(PropertyBlocks, ArraysFollowTheComponentsAndSegments) {
  struct Case {
    const char* type;
    const char* composition;
    bool segments;  // the block has SFLOWC
  };
  for (const Case& c : {Case{"PROPS_VAPOR", "Y", true}, Case{"PROPS_VAP_ENTR", "Y", true},
                        Case{"PROPS_LIQ_ENTR", "X", true}, Case{"PROPS_SOLID", "X", false}}) {
    SCOPED_TRACE(c.type);
    const std::string x = std::string("\n  ") + c.composition + "(\"";
    const std::string none = Show(c.type, "");
    EXPECT_EQ(none.find(x), std::string::npos) << none;
    EXPECT_EQ(none.find("\n  SFLOWC(\""), std::string::npos) << none;
    const std::string three = Show(c.type, "--components A,B,C --option SEGMENTS=S1,S2");
    ExpectInOrder(three, {x + "A\")  EQ_MOLEFRACTION  [element]", x + "B\")", x + "C\")"});
    EXPECT_EQ(three.find(x + "D"), std::string::npos);
    if (c.segments)
      ExpectInOrder(three, {"\n  SFLOWC(\"S1\")  EQ_SEG_MASS  [element]", "\n  SFLOWC(\"S2\")  EQ_SEG_MASS  [element]",
                            "13  SEGMENTS := {\"S1\", \"S2\"}"});
    else
      EXPECT_EQ(three.find("SFLOWC"), std::string::npos);
  }
}

// The arrays each block dimensions itself, in its order.
TEST(PropertyBlocks, DimensionOrder) {
  const host::ModelLibrary library;
  struct Case {
    const char* type;
    std::vector<std::string> arrays;
  };
  for (const Case& c : {Case{"PROPS_LIQUID", {"X", "SFLOWC"}}, Case{"PROPS_VAPOR", {"Y", "SFLOWC"}},
                        Case{"PROPS_VAP_ENTR", {"Y", "SFLOWC"}}, Case{"PROPS_LIQ_ENTR", {"X", "SFLOWC"}},
                        Case{"PROPS_SOLID", {"X"}}}) {
    SCOPED_TRACE(c.type);
    host::Session session;
    ASSERT_TRUE(session.Create(library, c.type));
    ASSERT_TRUE(session.SetComponents("", {"A", "B", "C"}));
    ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    std::vector<std::string> arrays;
    for (const zrk::DimRecord& d : session.recorder().dims) {
      if (arrays.size() == c.arrays.size()) break;
      arrays.push_back(d.array->Name());
    }
    EXPECT_EQ(arrays, c.arrays);
  }
}

TEST(PropertyBlocks, Statements) {
  const std::string vapor = Show("PROPS_VAPOR", "--components A,B,C --set POLYMERPROP=Yes");
  ExpectInOrder(vapor, {"1  GLOBALPROPMODE := \"Rigorous\"  (text, level 16777216)",
                        "5  T_MIN := -253.15  (double, level 16777216)", "6  PROPMODE := \"Rigorous\"",
                        "7  T.LOWER := -253.15", "10  P.UPPER := 500.0", "11  Y(\"A\") := 0.3333333333333333",
                        "11  Y(\"B\") := 0.3333333333333333", "11  Y(\"C\") := 0.3333333333333333",
                        "12  POLYMERPROP := \"No\"", "13  SEGMENTS := {}", "14  PROPMODE := \"Rigorous\""});

  // No polymer statements in the solid block, and its mode chooses nothing.
  const std::string solid = Show("PROPS_SOLID", "--components A,B --set GLOBALPROPMODE=Local");
  ExpectInOrder(solid, {"5  T_MIN := -253.15  (double, level 16777216)", "6  PROPMODE := \"Local\"",
                        "9  P.LOWER := 1e-05", "11  X(\"A\") := 0.5", "11  X(\"B\") := 0.5"});
  EXPECT_EQ(solid.find("  12  "), std::string::npos) << solid;

  // The vapour statements run as the base's, one level down; the entropy
  // block has none of its own.
  const std::string entropy = Show("PROPS_VAP_ENTR", "--components A");
  ExpectInOrder(entropy, {"1  GLOBALPROPMODE := \"Rigorous\"  (text, level 16777215)",
                          "11  Y(\"A\") := 1.0  (double, level 16777215)",
                          "13  SEGMENTS := {}  (set, level 16777215)"});
  EXPECT_EQ(entropy.find("level 16777216"), std::string::npos) << entropy;

  ExpectInOrder(Show("PROPS_LIQ_ENTR", "--components A,B --set POLYMERPROP=yes"),
                {"1  GLOBALPROPMODE := \"Rigorous\"  (text, level 16777216)", "11  X(\"A\") := 0.5",
                 "11  X(\"B\") := 0.5", "12  POLYMERPROP := \"No\"", "13  SEGMENTS := {}",
                 "14  PROPMODE := \"Rigorous\""});
}

// Equations and non-zeros for 0, 1 and 3 components, by branch.
TEST(PropertyBlocks, CountsByBranchAndComponents) {
  struct Case {
    const char* type;
    const char* options;
    int equations;
    int nonZeros[3];  // 0, 1 and 3 components
  };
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
  const char* const lists[3] = {"", "--components A", "--components A,B,C"};
  for (const Case& c : cases) {
    for (int k = 0; k < 3; ++k) {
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
  EXPECT_NE(Show("PROPS_LIQ_ENTR", "--components A --option SEGMENTS=S1 --set POLYMERPROP=Yes")
                .find("Counts: 5 equations, 26 non-zeros"),
            std::string::npos);
}

// The calls in emission order: name, group, class, call id, mode and flag;
// explicit equations by name and group.
TEST(PropertyBlocks, CallsByBranch) {
  struct Case {
    const char* type;
    const char* options;
    std::vector<std::string> items;
  };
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
  const std::string liquidRigorous[] = {
      "Rig_molweight  group 1  EQProc_PMOLWEIGHT  call 87803040  mode 0  flag 0", "Rig_dens_mass_liq  group 1"};
  const std::vector<std::string> solid = {
      "Rig_enth_mol_sol  group 1  EQProc_PENTH_MOL_SOL_PK  call 87744632  mode 0  flag 0",
      "Rig_dens_mol_sol  group 2  EQProc_PDENS_MOL_SOL_PK  call 87745312  mode 0  flag 0",
      "Rig_molweight  group 3  EQProc_PMOLWEIGHT  call 87745816  mode 0  flag 0"};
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
    EXPECT_EQ(showtext::Items(Show(c.type, std::string("--components A,B ") + c.options)), c.items);
  }
}

TEST(PropertyBlocks, LocalVapourCallsTakeThePressureAndNoInteger) {
  ExpectInOrder(Show("PROPS_VAPOR", "--components A,B --set PROPMODE=Local"),
                {"Loc_enth_mol_vap  group 1  EQProc_PENTH_MOL_VAPL\n      EQPropMod SU55IF_gppvex  call 87826104"
                 "  mode 0  flag 0\n      in 1  real  T\n      in 2  real  P\n      in 3  real[2]  Y(\"A\") Y(\"B\")\n"
                 "      in 4  real  DSID\n      out 1  real  H\n",
                 "Loc_dens_mol_vap  group 1  EQProc_PDENS_MOL_VAPL\n      EQPropMod SU55IF_gppvmx  call 87826776"
                 "  mode 0  flag 0\n      in 1  real  T\n      in 2  real  P\n      in 3  real  DSID\n"
                 "      out 1  real  RHO\n"});
}

TEST(PropertyBlocks, TheVapourEntropyBlockIsAVapourBlock) {
  const host::ModelLibrary library;
  ASSERT_TRUE(library.ok()) << library.error();
  host::Session session;
  ASSERT_TRUE(session.Create(library, "PROPS_VAP_ENTR"));
  const EQ_Container& block = *session.root();
  EXPECT_STREQ(block.EQ_DefaultDESCRIPTION(), "Model PROPS_VAP_ENTR\tV7.3");
  for (const char* identity : {"Model PROPS_VAP_ENTR\tV7.3", "model props_vap_entr\tv7.3",
                               "Model PROPS_VAPOR\tV7.3", "MODEL PROPS_VAPOR\tV7.3"})
    EXPECT_TRUE(block.ContainerDerivesFrom(identity)) << identity;
  for (const char* identity : {"Model PROPS_LIQUID\tV7.3", "Model PROPS_VAPOR", "Model PROPS_VAP_ENT\tV7.3"})
    EXPECT_FALSE(block.ContainerDerivesFrom(identity)) << identity;
}

}  // namespace
