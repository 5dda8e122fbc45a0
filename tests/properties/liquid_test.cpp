// The liquid property block as users drive it: its members, its statements,
// which calls each choice of options emits, and how bad option texts end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/driver.h"
#include "runtime/evaluator.h"
#include "runtime/parameter.h"
#include "tests/properties/show_text.h"

namespace {

using showtext::ExpectInOrder;
using testsupport::Quorvel;

std::string Show(const std::string& arguments) { return showtext::Show("PROPS_LIQUID", arguments); }

TEST(PropsLiquid, StatementsForThreeComponents) {
  const std::string text = Show("--components A,B,C");
  ExpectInOrder(text, {
                          "1  GLOBALPROPMODE := \"Rigorous\"  (text, level 16777216)",
                          "2  P_MAX := 500.0  (double",
                          "3  P_MIN := 1e-05  (double",
                          "4  T_MAX := 9726.85  (double",
                          "5  T_MIN := -253.15  (double",
                          "6  PROPMODE := \"Rigorous\"  (text",
                          "7  T.LOWER := -253.15",
                          "8  T.UPPER := 9726.85",
                          "9  P.LOWER := 1e-05",
                          "10  P.UPPER := 500.0",
                          "11  X(\"A\") := 0.3333333333333333",
                          "11  X(\"B\") := 0.3333333333333333",
                          "11  X(\"C\") := 0.3333333333333333",
                          "12  POLYMERPROP := \"No\"  (text",
                          "13  SEGMENTS := {}  (set",
                      });
  EXPECT_EQ(text.find("  14  "), std::string::npos);
  // The members in registration order, descriptions where they have one.
  ExpectInOrder(text, {"GLOBALPROPMODE  EQ_Global<EQ_PROPERTYMODE>  [global]  \"Global property mode\"",
                       "P_MAX  EQ_Global<EQ_REALPARAMETER>  [global]  \"Pressure upper limit (bar)\"",
                       "P_MIN  EQ_Global<EQ_REALPARAMETER>  [global]  \"Pressure lower limit (bar)\"",
                       "T_MAX  EQ_Global<EQ_REALPARAMETER>  [global]  \"Temperature upper limit (C)\"",
                       "T_MIN  EQ_Global<EQ_REALPARAMETER>  [global]  \"Temperature lower limit (C)\"",
                       "PROPMODE  EQ_PROPERTYMODE  \"Property calculation method\"", "\n  T  EQ_TEMPERATURE  =",
                       "\n  P  EQ_PRESSURE  =", "\n  X  EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>",
                       "\n  H  EQ_ENTH_MOL_LIQ  =", "\n  RHO  EQ_DENS_MOL_LIQ  =", "\n  MW  EQ_MOLWEIGHT  =",
                       "\n  RHOM  EQ_DENS_MASS_LIQ  =", "\n  DSID  EQ_NOTYPE  =", "\n  POLYMERPROP  EQ_YESNO  =",
                       "\n  SEGMENTS  EQ_STRINGSET  =", "\n  ZMOMC  EQ_ZMOM_MASS  =",
                       "\n  SFLOWC  EQ_ARRAY_S<EQ_SEG_MASS,EQ_SEG_MASS>", "\n  SMOMC  EQ_SMOM_MASS  ="});
}

TEST(PropsLiquid, StartFractionsFollowTheComponentCount) {
  EXPECT_NE(Show("--components A").find("11  X(\"A\") := 1.0"), std::string::npos);
  const std::string none = Show("");
  EXPECT_EQ(none.find("  11  "), std::string::npos) << none;
}

// X over the components, SFLOWC over SEGMENTS, and the polymer enthalpy
// call declaring both with their sizes.
TEST(PropsLiquid, ArraysAndTheirDeclarations) {
  const std::string none = Show("--set POLYMERPROP=Yes");
  EXPECT_EQ(none.find("\n  X(\""), std::string::npos) << none;
  EXPECT_EQ(none.find("\n  SFLOWC(\""), std::string::npos) << none;
  ExpectInOrder(none, {"EQ_Eqn3  group 1  EQProc_PENTH_MOL_LIQP\n      gpp SU55IF_gpipenth  call 87760368  mode 0  flag 0\n"
                       "      in 1  real  T\n      in 2  real  P\n      in 3  real[0] \n      in 4  real  ZMOMC\n"
                       "      in 5  real[0] \n      in 6  real  SMOMC\n      out 1  real  H\n"});

  const std::string three = Show("--components A,B,C --option SEGMENTS=S1,S2 --set POLYMERPROP=Yes");
  ExpectInOrder(three, {"\n  X(\"A\")  EQ_MOLEFRACTION  [element]", "\n  X(\"B\")  EQ_MOLEFRACTION  [element]",
                        "\n  X(\"C\")  EQ_MOLEFRACTION  [element]", "\n  SFLOWC(\"S1\")  EQ_SEG_MASS  [element]",
                        "\n  SFLOWC(\"S2\")  EQ_SEG_MASS  [element]",
                        "EQ_Eqn3  group 1  EQProc_PENTH_MOL_LIQP\n      gpp SU55IF_gpipenth  call 87760368  mode 0  flag 0\n"
                        "      in 1  real  T\n      in 2  real  P\n      in 3  real[3]  X(\"A\") X(\"B\") X(\"C\")\n"
                        "      in 4  real  ZMOMC\n      in 5  real[2]  SFLOWC(\"S1\") SFLOWC(\"S2\")\n"
                        "      in 6  real  SMOMC\n      out 1  real  H\n"});
}

TEST(PropsLiquid, OptionsChooseTheCalls) {
  struct Case {
    const char* options;
    std::vector<std::string> expected;  // in order
  };
  const std::vector<Case> cases = {
      {"--components A,B,C",
       {"Rig_enth_mol_liq  group 1  EQProc_PENTH_MOL_LIQ\n      gpp SU55IF_gpidlhx  call 87758664  mode 0  flag 0\n"
        "      in 1  real  T\n      in 2  real  P\n      in 3  real[3]  X(\"A\") X(\"B\") X(\"C\")\n      out 1  real  H",
        "Rig_dens_mol_liq  group 1  EQProc_PDENS_MOL_LIQ\n      gpp SU55IF_gpidlmx  call 87759360  mode 0  flag 0",
        "Rig_molweight  group 1  EQProc_PMOLWEIGHT\n      gpp SU55IF_gpi0wx  call 87761816  mode 0  flag 0",
        "Counts: 4 equations, 19 non-zeros"}},
      {"--components A --set POLYMERPROP=yes --option SEGMENTS=S1,S2",
       {"14  PROPMODE := \"Rigorous\"",
        "EQ_Eqn3  group 1  EQProc_PENTH_MOL_LIQP\n      gpp SU55IF_gpipenth  call 87760368  mode 0  flag 0\n"
        "      in 1  real  T\n      in 2  real  P\n      in 3  real[1]  X(\"A\")\n      in 4  real  ZMOMC\n"
        "      in 5  real[2]  SFLOWC(\"S1\") SFLOWC(\"S2\")\n      in 6  real  SMOMC\n      out 1  real  H",
        "EQ_Eqn4  group 1  EQProc_PDENS_MOL_LIQP\n      gpp SU55IF_gpipden  call 87761296", "Rig_molweight  group 1",
        "Counts: 4 equations, 21 non-zeros"}},
      {"--set POLYMERPROP=Yes",
       {"EQ_Eqn3  group 1", "EQ_Eqn4  group 1", "Rig_molweight  group 1", "Counts: 4 equations, 14 non-zeros"}},
      // The user's "Yes" runs statement 14, but the user's mode stands.
      {"--components A,B,C --set POLYMERPROP=Yes --set PROPMODE=Local",
       {"14  PROPMODE := \"Rigorous\"  (text, level 16777216)  not applied",
        "Loc_Params  group 1  EQProc_PLIQUID_PAR\n      EQPropMod SU55IF_gpllpr  call 87762920  mode 5  flag 1",
        "Loc_enth_mol_liq  group 1  EQProc_PENTH_MOL_LIQL\n      EQPropMod SU55IF_gpplex  call 87763616  mode 0  flag 0\n"
        "      in 1  real  T\n      in 2  real[3]  X(\"A\") X(\"B\") X(\"C\")\n      in 3  real  DSID\n"
        "      in 4  integer  constant 1\n      out 1  real  H",
        "Loc_dens_mass_liq  group 1  EQProc_PDENS_MASS_LIQL\n      EQPropMod SU55IF_gppldx  call 87764208  mode 0  flag 0\n"
        "      in 1  real  T\n      in 2  real  DSID\n      in 3  integer  constant 1\n      out 1  real  RHOM",
        "Loc_molweight  group 1  EQProc_PMOLWEIGHTL\n      EQPropMod SU55IF_gpp0wx  call 87764784  mode 0  flag 0",
        "Counts: 5 equations, 23 non-zeros"}},
      {"--components A --set GLOBALPROPMODE=Local", {"6  PROPMODE := \"Local\"", "Counts: 5 equations, 17 non-zeros"}},
      {"--components A --set PROPMODE=rigorous", {"Rig_enth_mol_liq  group 1", "Counts: 4 equations, 13 non-zeros"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    ExpectInOrder(Show(c.options), c.expected);
  }
}

// (RHOM / MW) - RHO at RHOM 800, MW 40, RHO 15, and its derivatives by
// RHOM, MW and RHO, as the runtime evaluates the emitted tokens.
TEST(PropsLiquid, TheDensityEquationInBothBranches) {
  const host::ModelLibrary library;
  for (const char* mode : {"Rigorous", "Local"}) {
    SCOPED_TRACE(mode);
    const std::string name = std::string(mode) == "Local" ? "Loc_dens_mol_liq" : "Rig_dens_mass_liq";
    ExpectInOrder(Show(std::string("--set PROPMODE=") + mode + " --set RHOM=800 --set MW=40 --set RHO=15 --evaluate"),
                  {name + "  group 1\n      RHOM / MW - RHO  = 5.0\n      [op:20 op:22 var:RHOM var:MW var:RHO]"});

    host::Session session;
    ASSERT_TRUE(session.Create(library, "PROPS_LIQUID"));
    for (const auto& [path, value] : {std::pair{"PROPMODE", mode}, {"RHOM", "800"}, {"MW", "40"}, {"RHO", "15"}})
      ASSERT_TRUE(session.Set(path, value));
    ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    const auto& equations = session.recorder().equations;
    const size_t k = equations.size() - 1;
    ASSERT_EQ(equations[k].name, name);
    const zrk::Evaluation e = zrk::Evaluator(session.recorder(), session.root(), "PROPS_LIQUID").Equation(k);
    ASSERT_TRUE(e.ok) << e.error;
    EXPECT_EQ(e.value, 5.0);
    std::vector<const EQ_VarParam*> operands;
    for (const char* member : {"RHOM", "MW", "RHO"})
      operands.push_back(dynamic_cast<const EQ_VarParam*>(session.Find(member)));
    EXPECT_EQ(e.operands, operands);
    EXPECT_EQ(e.derivatives, (std::vector<double>{0.025, -0.5, -1.0}));
  }
}

// "Rigorous" in any case takes the rigorous calls, any other text the local
// ones; the valid set is widened to reach such texts.
TEST(PropsLiquid, ModeTextsChooseTheBranch) {
  const host::ModelLibrary library;
  for (const char* mode : {"rigorous", "Other", ""}) {
    SCOPED_TRACE(std::string("PROPMODE \"") + mode + "\"");
    host::Session session;
    ASSERT_TRUE(session.Create(library, "PROPS_LIQUID"));
    auto* option = dynamic_cast<EQ_VarParam*>(session.Find("PROPMODE"));
    ASSERT_NE(option, nullptr);
    EQ_Value widened(EQ_StrSetValue("\"Local\"Other\"Rigorous\""), 0, zrk::kUserLevel, 0);
    ASSERT_EQ(option->AssignAttribute(zrk::Attribute::Valid, &widened), EQ_AssignStatus::Ok);
    ASSERT_TRUE(session.Set("PROPMODE", mode));
    ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    const auto& equations = session.recorder().equations;
    ASSERT_FALSE(equations.empty());
    EXPECT_STREQ(equations.front().name, std::string(mode) == "rigorous" ? "Rig_enth_mol_liq[1]" : "Loc_Params[1]");
  }
}

TEST(PropsLiquid, OptionTextsOutsideTheirSetsAreRefused) {
  for (const char* set : {"PROPMODE=Other", "POLYMERPROP=Maybe"}) {
    SCOPED_TRACE(set);
    const testsupport::Output out = Quorvel(std::string("show PROPS_LIQUID --set ") + set);
    EXPECT_EQ(out.status, 1);
    const std::string member = std::string(set).substr(0, std::string(set).find('='));
    const std::string text = std::string(set).substr(member.size() + 1);
    EXPECT_NE(out.text.find(member + ": \"" + text + "\" is not one of"), std::string::npos) << out.text;
    const char* valid = member == "PROPMODE" ? "\"Local\", \"Rigorous\"" : "\"No\", \"Yes\"";
    EXPECT_NE(out.text.find(valid), std::string::npos) << out.text;
  }
}

}  // namespace
