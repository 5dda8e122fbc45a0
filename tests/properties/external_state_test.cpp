// The liquid block with external state inside small holders: its calls and
// statements act on the holder's T, P and X, over the block's own component
// set; a holder that lacks one of them gets a clear error, not a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "properties/props_liquid_ext.h"
#include "runtime/evaluator.h"
#include "tests/properties/driven_block.h"
#include "tests/properties/liquid_holder.h"
#include "tests/properties/show_text.h"
#include "tests/support/adopt.h"

namespace {

// Like the liquid holder but without an X member, so the block's reference to X cannot be
// resolved.
#define QV_HOLDER_WITHOUT_X_MEMBERS(M)    \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)   \
  M(MEMBER, EQ_PRESSURE, P, nullptr)      \
  M(MEMBER, EQ_PROPS_LIQUID_EXT, LIQ, nullptr)

class HolderWithoutX : public qv::Generated<HolderWithoutX, EQ_GENERICMODEL> {
  QV_CONTAINER(HolderWithoutX, QV_HOLDER_WITHOUT_X_MEMBERS)
};

}  // namespace
QV_CONTAINER_DEFINITIONS(HolderWithoutX, "Model HOLDERWITHOUTX", QV_HOLDER_WITHOUT_X_MEMBERS)
namespace {

using testsupport::AdoptNew;

// A plain substring test, used to check parts of warnings, errors and shown text.
bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each test starts with a new session and one LiquidHolder adopted under the name HOLDER, whose
// members the tests read directly.
struct ExternalState : ::testing::Test {
  host::Session session;
  LiquidHolder* holder = nullptr;
  void SetUp() override { holder = AdoptNew<LiquidHolder>(session, "HOLDER"); }
  // The holder's and the block's component names, then the drive.
  void Drive(const std::vector<std::string>& held, const std::vector<std::string>& block) {
    // The root list sets the holder's components and the "LIQ" path sets the block's own list. The
    // two may differ, as in the warning test.
    ASSERT_TRUE(session.SetComponents("", held));
    ASSERT_TRUE(session.SetComponents("LIQ", block));
  }
  // Returns a pointer into the recorder's equation vector, or nullptr when no equation has the
  // name. Pointer arithmetic on it gives the equation's index.
  const zrk::EquationRecord* Equation(const std::string& name) const {
    for (const zrk::EquationRecord& e : session.recorder().equations)
      if (name == e.name) return &e;
    return nullptr;
  }
};

TEST_F(ExternalState, CallsAndStatementsActOnTheHoldersState) {
  Drive({"A", "B", "C"}, {"A", "B", "C"});
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EXPECT_TRUE(session.recorder().warnings.empty()) << testing::PrintToString(session.recorder().warnings);
  // As the liquid block's: 4 equations, 19 non-zeros for three components.
  EXPECT_EQ(session.equationCount(), 4);
  // Matches the rigorous, non-polymer, three-component row of the counts test.
  EXPECT_EQ(session.nonZeros(), 19);

  // Statements 7 to 11 on the holder's members.
  EXPECT_EQ(holder->T.CurrentLower().AsReal(), -253.15);
  EXPECT_EQ(holder->T.CurrentUpper().AsReal(), 9726.85);
  EXPECT_EQ(holder->P.CurrentLower().AsReal(), 1e-05);
  EXPECT_EQ(holder->P.CurrentUpper().AsReal(), 500.0);
  // Statement 11 divides 1 by the block's component count: 1/3 each.
  for (const char* c : {"A", "B", "C"}) EXPECT_EQ(holder->X(c).v(), 1.0 / 3.0) << c;
  // Every statement, one container below the model and so a level lower:
  // the globals' defaults, the block's options, the holder's state.
  const std::string third = "0.3333333333333333";
  // The level is 16777216 − 1024 = 16776192, one container below a model driven on its own.
  // Statement 11 appears once for each element. Statement 6 is prefixed LIQ because it sets the
  // block's own member, while T, P and X belong to the holder.
  EXPECT_EQ(proptests::AssignmentRows(host::MakeReport(session), 16776192u),
            (std::vector<std::string>{"1 GLOBALPROPMODE := \"Rigorous\" (text)", "2 P_MAX := 500.0 (double)",
                                      "3 P_MIN := 1e-05 (double)", "4 T_MAX := 9726.85 (double)",
                                      "5 T_MIN := -253.15 (double)", "6 LIQ.PROPMODE := \"Rigorous\" (text)",
                                      "7 T.LOWER := -253.15 (double)", "8 T.UPPER := 9726.85 (double)",
                                      "9 P.LOWER := 1e-05 (double)", "10 P.UPPER := 500.0 (double)",
                                      "11 X(\"A\") := " + third + " (double)", "11 X(\"B\") := " + third + " (double)",
                                      "11 X(\"C\") := " + third + " (double)", "12 LIQ.POLYMERPROP := \"No\" (text)",
                                      "13 LIQ.SEGMENTS := {} (set)"}));

  // The enthalpy call reads the holder's variables.
  const zrk::Evaluator evaluator(session.recorder(), session.root(), "HOLDER");
  // The first recorded equation is the enthalpy call; here it is evaluated without derivatives.
  const auto& equations = session.recorder().equations;
  ASSERT_FALSE(equations.empty());
  ASSERT_STREQ(equations[0].name, "Rig_enth_mol_liq[1]");
  const zrk::Evaluation e = evaluator.Equation(0, false);
  const std::vector<const EQ_VarParam*> operands = {&holder->LIQ.H, &holder->T, &holder->P,
                                                    &holder->X("A"), &holder->X("B"), &holder->X("C")};
  // The operands are the call's output LIQ.H, then the holder's T and P and each of its X
  // elements, in that order.
  EXPECT_EQ(e.operands, operands);
}

// The same counts as the liquid block. Polymer adds 4 non-zeros and Local adds one equation. Going
// from 0 to 1 component adds 3 non-zeros, and from 1 to 3 adds 6, so each component adds 3.
TEST_F(ExternalState, CountsFollowTheBranchAsInTheLiquidBlock) {
  struct Case {
    const char* mode;
    const char* polymer;
    int equations;
    long long nonZeros[3];  // 0, 1 and 3 components
  };
  const std::vector<std::string> lists[3] = {{}, {"A"}, {"A", "B", "C"}};
  for (const Case& c : {Case{"Rigorous", "No", 4, {10, 13, 19}}, Case{"Rigorous", "Yes", 4, {14, 17, 23}},
                        Case{"Local", "No", 5, {14, 17, 23}}}) {
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(std::string(c.mode) + ", " + c.polymer + ", " + std::to_string(lists[k].size()) + " components");
      // A separate session for each run, so the fixture's holder plays no part here.
      host::Session run;
      AdoptNew<LiquidHolder>(run, "HOLDER");
      ASSERT_TRUE(run.SetComponents("", lists[k]));
      ASSERT_TRUE(run.Set("LIQ.PROPMODE", c.mode));
      ASSERT_TRUE(run.Set("LIQ.POLYMERPROP", c.polymer));
      ASSERT_TRUE(run.Drive()) << testing::PrintToString(run.recorder().errors);
      EXPECT_EQ(run.equationCount(), c.equations);
      EXPECT_EQ(run.nonZeros(), c.nonZeros[k]);
    }
  }
}

// The holder dimensions its X; the block dimensions only its SFLOWC.
TEST_F(ExternalState, TheBlockDimensionsOnlyItsSegments) {
  Drive({"A", "B", "C"}, {"A", "B", "C"});
  ASSERT_TRUE(session.SetOption("LIQ", "SEGMENTS", {"S1", "S2"}));
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  std::vector<const EQ_Type*> arrays;
  // Each dims record names the array it dimensioned; each of the two arrays must appear exactly
  // once, and nothing else.
  for (const zrk::DimRecord& d : session.recorder().dims) arrays.push_back(d.array);
  EXPECT_EQ(std::count(arrays.begin(), arrays.end(), &holder->X), 1);
  EXPECT_EQ(std::count(arrays.begin(), arrays.end(), &holder->LIQ.SFLOWC), 1);
  EXPECT_EQ(arrays.size(), 2u);
}

// The residual is RHOM/MW − RHO = 800/40 − 15 = 5. The derivatives are 1/40 = 0.025, −800/40² =
// −0.5 and −1.
TEST_F(ExternalState, TheDensityEquationOnTheBlocksOwnMembers) {
  Drive({"A"}, {"A"});
  ASSERT_TRUE(session.Set("LIQ.RHOM", "800"));
  ASSERT_TRUE(session.Set("LIQ.MW", "40"));
  ASSERT_TRUE(session.Set("LIQ.RHO", "15"));
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  const zrk::EquationRecord* density = Equation("Rig_dens_mass_liq");
  ASSERT_NE(density, nullptr);
  const zrk::Evaluator evaluator(session.recorder(), session.root(), "HOLDER");
  // The index comes from the pointer's distance from the start of the recorder's equations.
  const zrk::Evaluation e =
      evaluator.Equation(static_cast<size_t>(density - session.recorder().equations.data()));
  ASSERT_TRUE(e.ok) << e.error;
  EXPECT_EQ(e.value, 5.0);
  EXPECT_EQ(e.operands, (std::vector<const EQ_VarParam*>{&holder->LIQ.RHOM, &holder->LIQ.MW, &holder->LIQ.RHO}));
  EXPECT_EQ(e.derivatives, (std::vector<double>{0.025, -0.5, -1.0}));
}

TEST_F(ExternalState, AComponentTheHolderLacksIsMadeWithAWarning) {
  // The holder has A and B while the block lists A, B and C, so only C is missing in the holder.
  Drive({"A", "B"}, {"A", "B", "C"});
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  const std::vector<std::string>& warnings = session.recorder().warnings;
  ASSERT_EQ(warnings.size(), 1u) << testing::PrintToString(warnings);
  // Container, array and index.
  for (const char* part : {"HOLDER", "array X", "(\"C\")"}) EXPECT_TRUE(Mentions(warnings[0], part)) << warnings[0];
  // The block leaves X's sets to the holder (else X("C") would lie inside
  // them), and statement 11 divides by the block's count, three.
  EXPECT_EQ(holder->X("A").v(), 1.0 / 3.0);
  // The same as with three components everywhere, because the block's count, not the holder's,
  // governs.
  EXPECT_EQ(session.nonZeros(), 19);
}

// Without X, the drive fails with exactly one error instead of continuing.
TEST(ExternalStateHolder, WithoutXIsAnErrorNamingBothEnds) {
  host::Session session;
  AdoptNew<HolderWithoutX>(session, "HOLDER");
  ASSERT_TRUE(session.SetComponents("", {"A", "B"}));
  EXPECT_FALSE(session.Drive());
  const std::vector<std::string>& errors = session.recorder().errors;
  ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
  // The reference, and the holder that has no member of its name.
  EXPECT_TRUE(Mentions(errors[0], "reference LIQ.X ")) << errors[0];
  EXPECT_TRUE(Mentions(errors[0], "the model has no member X")) << errors[0];
}

// Shown alone, the block reports its three references unresolved and still
// shows the liquid block's calls under its own call ids.
TEST(ExternalStateAlone, ReportsItsReferencesAndShowsItsCalls) {
  struct Case {
    const char* options;
    std::vector<std::string> items;
  };
  // The same label and call id in both rigorous cases, so switching polymer leaves the molweight
  // call as it is.
  const std::string weight = "Rig_molweight  group 1  EQProc_PMOLWEIGHT  call 87780440  mode 0  flag 0";
  // The polymer calls take the generated names EQ_Eqn3 and EQ_Eqn4. In Local mode,
  // Loc_dens_mol_liq is a plain equation, not a call.
  const std::vector<Case> cases = {
      {"",
       {"Rig_enth_mol_liq  group 1  EQProc_PENTH_MOL_LIQ  call 87777288  mode 0  flag 0",
        "Rig_dens_mol_liq  group 1  EQProc_PDENS_MOL_LIQ  call 87777984  mode 0  flag 0", weight,
        "Rig_dens_mass_liq  group 1"}},
      {"--set POLYMERPROP=Yes",
       {"EQ_Eqn3  group 1  EQProc_PENTH_MOL_LIQP  call 87778992  mode 0  flag 0",
        "EQ_Eqn4  group 1  EQProc_PDENS_MOL_LIQP  call 87779920  mode 0  flag 0", weight,
        "Rig_dens_mass_liq  group 1"}},
      {"--set PROPMODE=Local",
       {"Loc_Params  group 1  EQProc_PLIQUID_PAR  call 87781544  mode 5  flag 1",
        "Loc_enth_mol_liq  group 1  EQProc_PENTH_MOL_LIQL  call 87782240  mode 0  flag 0",
        "Loc_dens_mass_liq  group 1  EQProc_PDENS_MASS_LIQL  call 87782832  mode 0  flag 0",
        "Loc_molweight  group 1  EQProc_PMOLWEIGHTL  call 87783408  mode 0  flag 0", "Loc_dens_mol_liq  group 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    const testsupport::Output out = testsupport::Quorvel(std::string("show PROPS_LIQUID_EXT --components A ") + c.options);
    // Status 1 because the unresolved references are errors, yet the calls are still listed.
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(showtext::Items(out.text), c.items);
    // P, T and X must appear in this order, each marked external.
    showtext::ExpectInOrder(out.text, {"\n  P  EQ_External<EQ_PRESSURE>  [external]  reaches unresolved",
                                       "\n  T  EQ_External<EQ_TEMPERATURE>  [external]  reaches unresolved",
                                       "\n  X  EQ_External<EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION> >  [external]"});
    // Each of the three references gets its own error.
    for (const char* reference : {"P", "T", "X"})
      EXPECT_TRUE(Mentions(out.text, std::string("error: reference ") + reference + " has no enclosing container"))
          << out.text;
  }
}

}  // namespace
