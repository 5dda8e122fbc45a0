// The liquid-free-water block on its holder's state: what it registers, what
// its statements do to the holder, that its equations are the block's on the
// holder's properties, and what a holder that does not fit gets.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/checks.h"
#include "tests/equilibrium/equilibrium_calls.h"
#include "tests/equilibrium/equilibrium_support.h"
#include "tests/procedures/test_calls.h"
#include "tests/support/quorvel.h"

namespace {

// The holder's members: the split's state from QV_SPLIT_STATE, then the liquid-free-water block as
// member BLOCK. The tests below expect the block's external references to reach the holder's
// properties of the same name, such as T, P, X1, X2 and HL1.
#define QV_LWE_HOLDER_MEMBERS(M) \
  QV_SPLIT_STATE(M)              \
  M(MEMBER, EQ_PROPS_LWE_EXT, BLOCK, nullptr)

// A model that owns the split's state and holds the block.
class LweHolder : public qv::Generated<LweHolder, EQ_GENERICMODEL> {
  // QV_CONTAINER expands the member list into this class; the matching definitions, with the
  // container id, are given at namespace scope below from the same macro.
  QV_CONTAINER(LweHolder, QV_LWE_HOLDER_MEMBERS)
};

}  // namespace

// Registers LweHolder under the id "Model LWEHOLDER", passing the same member list so declarations
// and definitions agree.
QV_CONTAINER_DEFINITIONS(LweHolder, "Model LWEHOLDER", QV_LWE_HOLDER_MEMBERS)

namespace {

using eqtest::Assigned;
using eqtest::Inputs;
using eqtest::Names;
using flashtest::AHolderThatDoesNotFit;
using flashtest::Registration;
using LweRun = eqtest::BlockRun<EQ_PROPS_LWE>;

// A holder driven with the inputs of a block: the holder's and the block's
// components are the inputs' (or the block's own where given), every set
// goes to the block.
struct HolderRun {
  // Declared first, so it exists before the constructor makes the holder in it.
  host::Session session;
  // Points at the model AdoptNew made in this session.
  LweHolder* holder = nullptr;
  // Taken once, after the drive. Tests read the driven model's registrations, assignments,
  // equations and calls from it.
  host::Report report;

  // Components go on the model root ("" path), and on BLOCK only when blockComponents is given, so
  // a test can give the block fewer components than the holder. Each set in in.sets is prefixed
  // with "BLOCK.", so inputs written for a bare block address the held one.
  explicit HolderRun(const Inputs& in, const Names* blockComponents = nullptr) {
    holder = testsupport::AdoptNew<LweHolder>(session, "LWEHOLDER");
    session.SetComponents("", in.components);
    if (blockComponents != nullptr) session.SetComponents("BLOCK", *blockComponents);
    // EXPECT rather than ASSERT: a failed set is reported with its path and construction goes on
    // to the drive.
    for (const auto& [path, text] : in.sets) EXPECT_TRUE(session.Set("BLOCK." + path, text)) << path;
    // On failure the recorder's errors are printed, so the cause shows in the test output.
    EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    report = host::MakeReport(session);
  }
  EQ_PROPS_LWE_EXT& block() { return holder->BLOCK; }
};

// Three components with Water among them; the tests expect each composition the block starts to be
// 1/3 over these.
Inputs Three() {
  Inputs in;
  in.components = {"A", "Water", "B"};
  return in;
}

TEST(LweExt, MembersAndWhatTheirReferencesAre) {
  HolderRun run(Three());
  const std::vector<Registration> expected = {
      {"GLOBALFLASHBASIS", "global", "Global flash calculation method"},
      {"GLOBALFLASHSMOOTHTOL", "global", "Global tolerance for SmoothEquation flash"},
      {"GLOBALPROPMODE", "global", "Global property mode"},
      {"MWW", "global", nullptr},
      {"P_MAX", "global", "Pressure upper limit (bar)"},
      {"P_MIN", "global", "Pressure lower limit (bar)"},
      {"T_MAX", "global", "Temperature upper limit (C)"},
      {"T_MIN", "global", "Temperature lower limit (C)"},
      {"WATERID", "global", "Water component ID"},
      {"HL1", "external", nullptr},
      {"HL2", "external", nullptr},
      {"LF1", "external", nullptr},
      {"LF2", "external", nullptr},
      {"P", "external", nullptr},
      {"T", "external", nullptr},
      {"X1", "external", nullptr},
      {"X2", "external", nullptr},
      {"PROPMODE", "member", "Physical property calculation method"},
      {"FLASHBASIS", "member", "Basis for solving flash"},
      {"FLASHSMOOTHTOL", "member", "Tolerance for SmoothEquation Flash"},
      {"Z", "member", nullptr},
      {"H", "member", nullptr},
      {"RHOL1", "member", nullptr},
      {"RHOL2", "member", nullptr},
      {"MWL1", "member", nullptr},
      {"MWL2", "member", nullptr},
      {"EFF", "member", "Water equilibrium efficiency"},
      {"KLW", "member", nullptr},
      {"RHOML1", "member", nullptr},
      {"RHOML2", "member", nullptr},
      {"L1FACTOR", "member", nullptr},
      {"L2FACTOR", "member", nullptr},
      {"ZFACTOR", "member", nullptr},
      {"DSID", "member", nullptr},
      {"POLYMERPROP", "member", nullptr},
      {"SEGMENTS", "member", nullptr},
      {"ZMOMC", "member", nullptr},
      {"SFLOWC", "member", nullptr},
      {"SMOMC", "member", nullptr},
  };
  // The order expected is the globals, then the externals, then the block's own members, all
  // matched with the "BLOCK." prefix.
  flashtest::ExpectRegisteredInOrder(run.report, expected, "BLOCK.");
  EQ_PROPS_LWE_EXT& block = run.block();
  // The six scalar externals must be of kind EQ_REALVARIABLE, and the two compositions X1 and X2
  // of kind EQ_Matrix.
  for (const EQ_ExternalBase* scalar :
       std::vector<const EQ_ExternalBase*>{&block.HL1, &block.HL2, &block.LF1, &block.LF2, &block.P, &block.T})
    EXPECT_STREQ(scalar->ExternalTypeName(), qv::KindIdentity<EQ_REALVARIABLE>());
  EXPECT_STREQ(block.X1.ExternalTypeName(), qv::KindIdentity<EQ_Matrix>());
  EXPECT_STREQ(block.X2.ExternalTypeName(), qv::KindIdentity<EQ_Matrix>());
  // Each reaches the holder's property of its name.
  EXPECT_EQ(&*block.T, &run.holder->T);
  EXPECT_EQ(&*block.X2, &run.holder->X2);
  EXPECT_EQ(&*block.HL1, &run.holder->HL1);

  // The id has a tab before the version. Derivation matches the id in lower case, but the plain
  // block's id does not match, so the extended block is not taken as deriving from PROPS_LWE.
  EXPECT_STREQ(EQ_PROPS_LWE_EXT::EQ_ContainerId(), "Model PROPS_LWE_EXT\tV7.3");
  EXPECT_TRUE(block.ContainerDerivesFrom("model props_lwe_ext\tV7.3"));
  EXPECT_FALSE(block.ContainerDerivesFrom("Model PROPS_LWE\tV7.3"));
}

// Each member's class: the liquid-free-water block's, the state it reaches
// in the holder by reference.
TEST(LweExt, EachMemberHasItsClass) {
  HolderRun run(Three());
  // The expected classes are the plain block's list with the two-liquid references added by
  // WithReferences.
  flashtest::ExpectMemberClasses(
      run.report, "BLOCK.",
      flashtest::WithReferences(eqtest::LweMemberClasses(), eqtest::TwoLiquidsReferences()));
}

// Runs once with no segments and once with "S1,S2". The block sizes only Z and then SFLOWC.
// SFLOWC's element count follows SEGMENTS (0, then 2), while the holder's X1 keeps its three
// elements in both runs.
TEST(LweExt, TheBlockSizesItsOwnArraysOnly) {
  for (int segments : {0, 2}) {
    Inputs in = Three();
    if (segments == 2) in.sets = {{"SEGMENTS", "S1,S2"}};
    HolderRun run(in);
    EXPECT_EQ(eqtest::SizingOrder(run.session, &run.block()), (Names{"Z", "SFLOWC"}));
    EXPECT_EQ(eqtest::ElementsInside(run.report, "BLOCK.Z"), 3);
    EXPECT_EQ(run.block().SFLOWC.ElementCount(), segments);
    EXPECT_EQ(eqtest::ElementsInside(run.report, "X1"), 3);
  }
}

TEST(LweExt, StatementsBoundAndStartTheHoldersState) {
  HolderRun run(Three());
  // One third as printed to 16 digits, the value statements 17 to 19 give each component.
  const std::string third = "0.3333333333333333";
  // Each entry starts with its statement number and target. Statements 17 to 19 give one
  // assignment per component. The bounds in 13 to 16 and the compositions X1 and X2 name the
  // holder's variables unprefixed, while the block's own members carry "BLOCK.".
  const std::vector<Assigned> expected = {
      {1, "GLOBALFLASHBASIS", "", "text", "\"Equation\""},
      {2, "GLOBALFLASHSMOOTHTOL", "", "double", "1e-06"},
      {3, "GLOBALPROPMODE", "", "text", "\"Rigorous\""},
      {4, "MWW", "", "double", "18.01528"},
      {5, "P_MAX", "", "double", "500.0"},
      {6, "P_MIN", "", "double", "1e-05"},
      {7, "T_MAX", "", "double", "9726.85"},
      {8, "T_MIN", "", "double", "-253.15"},
      {9, "WATERID", "", "text", "\"Water\""},
      {10, "BLOCK.PROPMODE", "", "text", "\"Rigorous\""},
      {11, "BLOCK.FLASHBASIS", "", "text", "\"Equation\""},
      {12, "BLOCK.FLASHSMOOTHTOL", "", "double", "1e-06"},
      {13, "T", "LOWER", "double", "-253.15"},
      {14, "T", "UPPER", "double", "9726.85"},
      {15, "P", "LOWER", "double", "1e-05"},
      {16, "P", "UPPER", "double", "500.0"},
      {17, "X1(\"A\")", "", "double", third},
      {17, "X1(\"Water\")", "", "double", third},
      {17, "X1(\"B\")", "", "double", third},
      {18, "X2(\"A\")", "", "double", third},
      {18, "X2(\"Water\")", "", "double", third},
      {18, "X2(\"B\")", "", "double", third},
      {19, "BLOCK.Z(\"A\")", "", "double", third},
      {19, "BLOCK.Z(\"Water\")", "", "double", third},
      {19, "BLOCK.Z(\"B\")", "", "double", third},
      {20, "BLOCK.MWL2", "", "double", "18.01528"},
      {21, "BLOCK.EFF", "SPEC", "spec", "4"},
      {22, "BLOCK.EFF", "", "double", "1.0"},
      {23, "BLOCK.POLYMERPROP", "", "text", "\"No\""},
  };
  EXPECT_EQ(eqtest::AssignmentsOf(run.report, "BLOCK"), expected);
  // The bounds statements land on the holder's own T and P, read back as their current lower and
  // upper values.
  EXPECT_EQ(run.holder->T.CurrentLower().AsReal(), -253.15);
  EXPECT_EQ(run.holder->T.CurrentUpper().AsReal(), 9726.85);
  EXPECT_EQ(run.holder->P.CurrentLower().AsReal(), 1e-05);
  EXPECT_EQ(run.holder->P.CurrentUpper().AsReal(), 500.0);
  // Sigma88857112 sums X1 and Sigma88857432 sums X2 over the block's components. Three thirds each
  // gives 1.0.
  EXPECT_DOUBLE_EQ(run.block().Sigma88857112(), 1.0);
  EXPECT_DOUBLE_EQ(run.block().Sigma88857432(), 1.0);
}

// The block starts the holder's compositions over its own components only;
// with none it divides nothing and its sums are 0.
TEST(LweExt, TheBlocksComponentsNotTheHolders) {
  // The holder has four components; the block gets only three, so C is outside the block.
  Inputs in;
  in.components = {"A", "Water", "B", "C"};
  const Names block = {"A", "Water", "B"};
  HolderRun run(in, &block);
  EXPECT_DOUBLE_EQ(run.holder->X1("A").v(), 1.0 / 3.0);
  // C is not one of the block's components, so statement 17 never reaches it.
  EXPECT_EQ(run.holder->X1("C").v(), 0.5);  // the mole fraction's default
  EXPECT_EQ(run.holder->X2("C").v(), 0.5);
  // Raising X1("C") to 0.75 leaves the X1 sum at 1.0, because C is not summed.
  run.holder->X1("C").SetCurrentValue(SUValue(0.75));
  EXPECT_DOUBLE_EQ(run.block().Sigma88857112(), 1.0);
  // X2 over the block's components: 0.125 + 0.5 + 0.25 = 0.875, which Sigma88857432 must return.
  for (const auto& [c, x2] : std::vector<std::pair<const char*, double>>{{"A", 0.125}, {"Water", 0.5}, {"B", 0.25}})
    run.holder->X2(c).SetCurrentValue(SUValue(x2));
  EXPECT_DOUBLE_EQ(run.block().Sigma88857432(), 0.875);

  // With an empty component list, no assignment of statements 17 to 19 may appear, and both sums
  // are 0.0.
  const Names none = {};
  HolderRun empty(in, &none);
  for (const Assigned& a : eqtest::AssignmentsOf(empty.report, "BLOCK"))
    EXPECT_TRUE(a.number < 17 || a.number > 19) << a.number << " " << a.target;
  EXPECT_EQ(empty.block().Sigma88857112(), 0.0);
  EXPECT_EQ(empty.block().Sigma88857432(), 0.0);
}

// Call ids of the block and of this one, site by site.
const std::map<int, int>& kCallIds = eqtest::LweExtCallIds();

// Covers 24 runs: three component lists, two flash bases, two property modes and two polymer
// choices. In each, a bare block and a held block with the same inputs must agree on equation
// count, non-zeros, each equation's name, group and tokens, and each call's mapped id and flag.
// Over all runs, every id in kCallIds must be seen.
TEST(LweExt, TheBlocksEquationsOnTheHoldersState) {
  std::set<int> idsSeen;
  for (const Names& list : std::vector<Names>{{}, {"Water"}, {"A", "Water", "B"}})
    for (const char* basis : {"Equation", "SmoothEquation"})
      for (const char* mode : {"Rigorous", "Local"})
        for (const char* polymer : {"No", "Yes"}) {
          Inputs in;
          in.components = list;
          in.sets = {{"FLASHBASIS", basis}, {"PROPMODE", mode}, {"POLYMERPROP", polymer}, {"SEGMENTS", "S1,S2"}};
          SCOPED_TRACE(flashtest::Describe(in));
          LweRun own(in);
          HolderRun held(in);
          // Container 1 of the held report is taken as the block inside the holder; its local
          // equation count must equal the bare block's own.
          EXPECT_EQ(held.report.containers.at(1).localEqnCount, own.ownEquations());
          EXPECT_EQ(held.session.nonZeros(), own.session.nonZeros());
          ASSERT_EQ(held.report.equations.size(), own.report.equations.size());
          for (size_t k = 0; k < own.report.equations.size(); ++k) {
            const host::Report::Equation& a = own.report.equations[k];
            const host::Report::Equation& b = held.report.equations[k];
            EXPECT_EQ(b.name, a.name);
            EXPECT_EQ(b.localGroup, a.localGroup) << a.name;
            Names tokens;
            // Held tokens name block members under "BLOCK."; stripping the prefix makes them
            // comparable with the bare block's, while holder state such as T is already
            // unprefixed.
            for (const std::string& t : b.tokens) tokens.push_back(eqtest::Unprefixed(t, "BLOCK."));
            EXPECT_EQ(tokens, a.tokens) << a.name;
          }
          ASSERT_EQ(held.report.procedureCalls.size(), own.report.procedureCalls.size());
          for (size_t k = 0; k < own.report.procedureCalls.size(); ++k) {
            const int ownId = own.report.procedureCalls[k].callId;
            // Each call id of the bare block must have exactly one entry in the map; an unmapped
            // id ends the test here.
            ASSERT_EQ(kCallIds.count(ownId), 1u) << ownId;
            EXPECT_EQ(held.report.procedureCalls[k].callId, kCallIds.at(ownId));
            EXPECT_EQ(held.report.procedureCalls[k].flag, own.report.procedureCalls[k].flag);
            idsSeen.insert(ownId);
          }
          // The held run must report no pass problems.
          EXPECT_EQ(host::PassProblems(held.session), Names{});
        }
  // Checks that the 24 runs together reach every call site in the map.
  EXPECT_EQ(idsSeen.size(), kCallIds.size());
}

// The calls' arguments are the holder's variables: the local parameter call
// writes back into the holder's T, P, X1, fractions and enthalpies.
TEST(LweExt, TheCallsTakeTheHoldersVariables) {
  Inputs in = Three();
  in.sets = {{"PROPMODE", "Local"}};
  HolderRun run(in);
  const host::Report::ProcedureCall* call = nullptr;
  for (const host::Report::ProcedureCall& c : run.report.procedureCalls)
    if (c.label == "Loc_lwe_par") call = &c;
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->callId, 88870664);
  EXPECT_EQ(call->flag, 1);
  Names paths;
  // Flattens every argument's elements into one list. Holder variables appear unprefixed, block
  // members under "BLOCK.", and X1 appears once per component.
  for (const auto& a : call->arguments) paths.insert(paths.end(), a.elements.begin(), a.elements.end());
  EXPECT_EQ(paths, (Names{"T", "P", "X1(\"A\")", "X1(\"Water\")", "X1(\"B\")", "LF1", "LF2", "BLOCK.KLW", "HL1", "HL2",
                          "BLOCK.RHOML1", "BLOCK.RHOML2", "BLOCK.RHOL1", "BLOCK.RHOL2", "BLOCK.MWL1", "BLOCK.DSID"}));
}

// Every call of every choice has its site's arguments under this block's
// ids, element by element, and every explicit equation the tokens of its
// line: the holder's state where the block reaches it, the block's own
// members below it.
TEST(LweExt, EveryCallAndEquationHasItsLine) {
  eqtest::ExpectEveryCallAndEquationAsItsLine<HolderRun>(eqtest::LweCallMatrix,
                                                         eqtest::ExtCallLines(eqtest::LweCallLines(), kCallIds),
                                                         eqtest::LweEquationLines(), eqtest::LweCallNames,
                                                         eqtest::HeldBlockPath());
}

// The local parameter call writes a composition its procedure moved back
// into the holder's own variables; T, an input it may not change, stays.
class LweExtWriteBack : public testcalls::InProcessLibraries {};

TEST_F(LweExtWriteBack, TheLocalParameterCallWritesBackIntoTheHolder) {
  Inputs in = Three();
  in.sets = {{"PROPMODE", "Local"}};
  HolderRun run(in);
  // Values read before the call, to compare with after it.
  const double t = run.holder->T.v();
  const double x1 = run.holder->X1("A").v();
  // T and P, then X1("A"): the third input value.
  ASSERT_TRUE(eqtest::CallMovingAnInput(run.session, run.report, "Loc_lwe_par", 2));
  // The moved X1("A") must come back 0.25 above its earlier value in the holder, while T, which
  // the procedure may not change, keeps its value.
  EXPECT_EQ(run.holder->X1("A").v(), x1 + 0.25);
  EXPECT_EQ(run.holder->T.v(), t);
}

// Its holder's X1 and X2 lack a component of the block.
INSTANTIATE_TEST_SUITE_P(
    LweExt, AHolderThatDoesNotFit,
    testing::Values(flashtest::Misfit{
        "PROPS_LWE_EXT", "show PROPS_LWE_EXT --components A,Water,B",
        {"T", "P", "X1", "X2", "LF1", "LF2", "HL1", "HL2"},
        " has no enclosing container", "Counts: 21 equations",
        [](host::Session& s) { testsupport::AdoptNew<LweHolder>(s, "LWEHOLDER"); },
        {"A", "Water"}, "BLOCK",
        {"LWEHOLDER: array X1 has element (\"D\") outside its index sets",
         "LWEHOLDER: array X2 has element (\"D\") outside its index sets"},
        nullptr,
        ""}),
    flashtest::MisfitName);

class LweExtNumbers : public testcalls::InProcessLibraries {};

// For both property modes, with RHOML1 and RHOML2 set to 1, every row's residual and Jacobian must
// evaluate on the holder's state with no numeric problem reported.
TEST_F(LweExtNumbers, ResidualsAndJacobianRowsOnTheHoldersState) {
  for (const char* mode : {"Rigorous", "Local"}) {
    SCOPED_TRACE(mode);
    Inputs in = Three();
    in.sets = {{"PROPMODE", mode}, {"RHOML1", "1"}, {"RHOML2", "1"}};
    HolderRun run(in);
    flashtest::ExpectRowsEvaluate(run.session);
    EXPECT_EQ(host::NumericProblems(run.session), Names{});
  }
}

}  // namespace
