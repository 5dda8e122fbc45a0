// The liquid property block as users drive it: which calls each choice of
// options emits, what a holder's options do to its statements, its density
// equation, and how its mode texts choose the branch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "properties/props_liquid.h"
#include "tests/properties/driven_block.h"
#include "tests/properties/show_text.h"
#include "tests/support/adopt.h"

namespace {

// The user's single member, the liquid block LIQ, whose POLYMERPROP and PROPMODE the statements
// below assign.
#define QV_LIQUID_USER_MEMBERS(M) M(MEMBER, EQ_PROPS_LIQUID, LIQ, nullptr)

// Holds a liquid block and asks it for polymer properties, and with
// `localMode` for the local procedures too.
class LiquidUser : public qv::Generated<LiquidUser, EQ_GENERICMODEL> {
  // Expands the same member list that the definitions after the namespace use, so declaration and
  // definition stay in step.
  QV_CONTAINER(LiquidUser, QV_LIQUID_USER_MEMBERS)
  bool localMode = false;
  // Makes the holder's assignments: statement 1 always sets the block's POLYMERPROP to "Yes", and
  // statement 2 sets its PROPMODE to "Local" only when localMode is on.
  void Statements(const qv::Assignments& set) {
    // The first callback ignores its integer; only the second one makes assignments.
    set.run([](int) {},
            [&] {
              set(1, *LIQ.POLYMERPROP, "Yes");
              // With this assignment the block's statement 14, which would make the mode
              // "Rigorous", is reported as not applied, and the local procedures are emitted
              // instead.
              if (localMode) set(2, *LIQ.PROPMODE, "Local");
            });
  }
};

}  // namespace
// Stands outside the anonymous namespace, which is reopened right after for the tests.
QV_CONTAINER_DEFINITIONS(LiquidUser, "Model LIQUIDUSER", QV_LIQUID_USER_MEMBERS)
namespace {

using namespace proptests;
using showtext::ExpectInOrder;

// Every text in these tests comes from the PROPS_LIQUID block; a nonzero exit fails the test, but
// its text is still returned and searched.
std::string Show(const std::string& arguments) { return showtext::Show("PROPS_LIQUID", arguments); }

// X over the components, SFLOWC over SEGMENTS, and the polymer enthalpy
// call declaring both with their sizes.
TEST(PropsLiquid, ArraysAndTheirDeclarations) {
  // Polymer properties with no components and no segments.
  const std::string none = Show("--set POLYMERPROP=Yes");
  // No X element line may appear, since no component is given.
  EXPECT_EQ(none.find("\n  X(\""), std::string::npos) << none;
  EXPECT_EQ(none.find("\n  SFLOWC(\""), std::string::npos) << none;
  // The polymer call still declares its arrays, as real[0] with no elements listed.
  ExpectInOrder(none, {"EQ_Eqn3  group 1  EQProc_PENTH_MOL_LIQP\n      gpp SU55IF_gpipenth  call 87760368  mode 0  flag 0\n"
                       "      in 1  real  T\n      in 2  real  P\n      in 3  real[0] \n      in 4  real  ZMOMC\n"
                       "      in 5  real[0] \n      in 6  real  SMOMC\n      out 1  real  H\n"});

  // Three components and two segments, so X has three elements and SFLOWC has two.
  const std::string three = Show("--components A,B,C --option SEGMENTS=S1,S2 --set POLYMERPROP=Yes");
  // The element lines come before the call, which lists them in component order and segment order.
  ExpectInOrder(three, {"\n  X(\"A\")  EQ_MOLEFRACTION  [element]", "\n  X(\"B\")  EQ_MOLEFRACTION  [element]",
                        "\n  X(\"C\")  EQ_MOLEFRACTION  [element]", "\n  SFLOWC(\"S1\")  EQ_SEG_MASS  [element]",
                        "\n  SFLOWC(\"S2\")  EQ_SEG_MASS  [element]",
                        "EQ_Eqn3  group 1  EQProc_PENTH_MOL_LIQP\n      gpp SU55IF_gpipenth  call 87760368  mode 0  flag 0\n"
                        "      in 1  real  T\n      in 2  real  P\n      in 3  real[3]  X(\"A\") X(\"B\") X(\"C\")\n"
                        "      in 4  real  ZMOMC\n      in 5  real[2]  SFLOWC(\"S1\") SFLOWC(\"S2\")\n"
                        "      in 6  real  SMOMC\n      out 1  real  H\n"});
}

// Each case gives show options and the pieces that must appear in that order; the equation and
// non-zero counts differ by options, e.g. 4 equations and 19 non-zeros for three components in the
// rigorous mode.
TEST(PropsLiquid, OptionsChooseTheCalls) {
  struct Case {
    const char* options;
    std::vector<std::string> expected;  // in order
  };
  // A lower-case "yes" still selects the polymer procedures and lets statement 14 set "Rigorous";
  // GLOBALPROPMODE "Local" leads statement 6 to set the local mode; a lower-case "rigorous" still
  // takes the rigorous calls.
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
    // Labels any failure with the case's options.
    SCOPED_TRACE(c.options);
    // A missing piece ends only this helper call, since its assert returns from the helper, so the
    // later cases still run.
    ExpectInOrder(Show(c.options), c.expected);
  }
}

// A holder's "Yes" outlasts the block's statement 12, so statement 14 makes
// the mode rigorous; a mode the holder gives outlasts statement 14.
TEST(PropsLiquid, AHoldersPolymerOptionOutlastsTheBlocksDefault) {
  // For each case: whether the holder gives the local mode, whether statement 14 is expected to be
  // applied, and the equation names in record order.
  const struct {
    bool localMode;
    bool forced;  // statement 14 applied
    // Names ending in [1] belong to procedure calls; the unsuffixed last name is the block's
    // explicit density equation.
    Names equations;
  } cases[] = {
      {false, true, {"EQ_Eqn3[1]", "EQ_Eqn4[1]", "Rig_molweight[1]", "Rig_dens_mass_liq"}},
      {true,
       false,
       {"Loc_Params[1]", "Loc_enth_mol_liq[1]", "Loc_dens_mass_liq[1]", "Loc_molweight[1]", "Loc_dens_mol_liq"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.localMode ? "holder's mode Local" : "holder's mode not given");
    host::Session session;
    // Statements reads localMode, so it is set on the adopted user before the session is driven.
    testsupport::AdoptNew<LiquidUser>(session, "USER")->localMode = c.localMode;
    // A single component, A, at the top of the session.
    ASSERT_TRUE(session.SetComponents("", {"A"}));
    // On failure, prints the recorder's errors.
    ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    Names equations;
    // The whole list is compared, so both the order and the count of equations matter.
    for (const zrk::EquationRecord& e : session.recorder().equations) equations.push_back(e.name);
    EXPECT_EQ(equations, c.equations);
    const host::Report report = host::MakeReport(session);
    // Takes the first report assignment numbered 14, the block's forcing of the mode.
    const auto forced = std::find_if(report.assignments.begin(), report.assignments.end(),
                                     [](const host::Report::Assignment& a) { return a.number == 14; });
    ASSERT_NE(forced, report.assignments.end());
    // The target is reported through the holder's member path, and the value keeps its quotes.
    EXPECT_EQ(forced->target + " := " + forced->value, "LIQ.PROPMODE := \"Rigorous\"");
    // Applied only when the holder leaves PROPMODE unset.
    EXPECT_EQ(forced->applied, c.forced);
  }
}

// (RHOM / MW) - RHO at RHOM 800, MW 40, RHO 15, and its derivatives by
// RHOM, MW and RHO, as the runtime evaluates the emitted tokens.
TEST(PropsLiquid, TheDensityEquationInBothBranches) {
  // Each branch names the same equation differently: Loc_dens_mol_liq when local,
  // Rig_dens_mass_liq otherwise.
  for (const char* mode : {"Rigorous", "Local"}) {
    SCOPED_TRACE(mode);
    const std::string name = std::string(mode) == "Local" ? "Loc_dens_mol_liq" : "Rig_dens_mass_liq";
    // 800 / 40 - 15 = 20 - 15 = 5.0, printed with the equation's tokens.
    ExpectInOrder(Show(std::string("--set PROPMODE=") + mode + " --set RHOM=800 --set MW=40 --set RHO=15 --evaluate"),
                  {name + "  group 1\n      RHOM / MW - RHO  = 5.0\n      [op:20 op:22 var:RHOM var:MW var:RHO]"});

    // With no components, the explicit equation is the last one recorded, as the assert below
    // checks.
    DrivenBlock b("PROPS_LIQUID", {});
    b.Set("PROPMODE", mode);
    ASSERT_TRUE(b.Drive());
    const auto& equations = b.recorder().equations;
    const size_t k = equations.size() - 1;
    ASSERT_EQ(equations[k].name, name);
    // The values are set after the drive and read by Evaluate.
    b.Value("RHOM", 800);
    b.Value("MW", 40);
    b.Value("RHO", 15);
    // Evaluates equation k with the member values just set.
    const zrk::Evaluation e = b.Evaluate(k);
    ASSERT_TRUE(e.ok) << e.error;
    EXPECT_EQ(e.value, 5.0);
    std::vector<const EQ_VarParam*> operands;
    // Operands are compared as member pointers looked up by name, in the order RHOM, MW, RHO.
    for (const char* member : {"RHOM", "MW", "RHO"})
      operands.push_back(dynamic_cast<const EQ_VarParam*>(b.session.Find(member)));
    EXPECT_EQ(e.operands, operands);
    // Partial derivatives at these values: 1/MW = 1/40 = 0.025; -RHOM/MW² = -800/1600 = -0.5; and
    // -1 for RHO.
    EXPECT_EQ(e.derivatives, (std::vector<double>{0.025, -0.5, -1.0}));
  }
}

// "Rigorous" in any case takes the rigorous calls, any other text the local
// ones; the valid set is widened to reach such texts.
TEST(PropsLiquid, ModeTextsChooseTheBranch) {
  // A lower-case "rigorous", a text outside the usual set, and the empty text.
  for (const char* mode : {"rigorous", "Other", ""}) {
    SCOPED_TRACE(std::string("PROPMODE \"") + mode + "\"");
    DrivenBlock b("PROPS_LIQUID", {});
    // Widen must come before Set, so that texts outside the usual set can be given.
    b.Widen("PROPMODE", "\"Local\"Other\"Rigorous\"");
    b.Set("PROPMODE", mode);
    ASSERT_TRUE(b.Drive());
    const auto& equations = b.recorder().equations;
    ASSERT_FALSE(equations.empty());
    // Only the first recorded equation is checked: the rigorous enthalpy call or the local
    // parameter call.
    EXPECT_STREQ(equations.front().name, std::string(mode) == "rigorous" ? "Rig_enth_mol_liq[1]" : "Loc_Params[1]");
  }
}

}  // namespace
