// The liquid-liquid block on its holder's state: what it registers, what its
// statements do to the holder, that its equations are the block's on the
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

#define QV_LLE_HOLDER_MEMBERS(M) \
  QV_SPLIT_STATE(M)              \
  M(MEMBER, EQ_PROPS_LLE_EXT, BLOCK, nullptr)

// A model that owns the split's state and holds the block.
class LleHolder : public qv::Generated<LleHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(LleHolder, QV_LLE_HOLDER_MEMBERS)
};

// The same with a text where the block expects the first liquid's fraction.
#define QV_TEXT_HOLDER_MEMBERS(M)             \
  M(MEMBER, EQ_STRINGPARAMETER, LF1, nullptr) \
  M(MEMBER, EQ_PROPS_LLE_EXT, BLOCK, nullptr)

class TextHolder : public qv::Generated<TextHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(TextHolder, QV_TEXT_HOLDER_MEMBERS)
};

}  // namespace

QV_CONTAINER_DEFINITIONS(LleHolder, "Model LLEHOLDER", QV_LLE_HOLDER_MEMBERS)
QV_CONTAINER_DEFINITIONS(TextHolder, "Model LLETEXTHOLDER", QV_TEXT_HOLDER_MEMBERS)

namespace {

using eqtest::Assigned;
using eqtest::Inputs;
using eqtest::Names;
using flashtest::AHolderThatDoesNotFit;
using flashtest::Registration;
using LleRun = eqtest::BlockRun<EQ_PROPS_LLE>;

// A holder driven with the inputs of a block: the holder's and the block's
// components are the inputs', every set goes to the block.
struct HolderRun {
  host::Session session;
  LleHolder* holder = nullptr;
  host::Report report;

  explicit HolderRun(const Inputs& in = {}) {
    holder = testsupport::AdoptNew<LleHolder>(session, "LLEHOLDER");
    session.SetComponents("", in.components);
    for (const auto& [path, text] : in.sets) EXPECT_TRUE(session.Set("BLOCK." + path, text)) << path;
    EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    report = host::MakeReport(session);
  }
  EQ_PROPS_LLE_EXT& block() { return holder->BLOCK; }
};

TEST(LleExt, MembersAndWhatTheirReferencesAre) {
  HolderRun run;
  const std::vector<Registration> expected = {
      {"C_TO_K", "global", nullptr},
      {"GLOBALFLASHBASIS", "global", "Global flash calculation method"},
      {"GLOBALFLASHSMOOTHTOL", "global", "Global tolerance for SmoothEquation flash"},
      {"GLOBALLLSTABILITYCHECK", "global", "Check for liquid-liquid stability - requires tearing = Update"},
      {"GLOBALPROPMODE", "global", "Global property mode"},
      {"P_MAX", "global", "Pressure upper limit (bar)"},
      {"P_MIN", "global", "Pressure lower limit (bar)"},
      {"T_MAX", "global", "Temperature upper limit (C)"},
      {"T_MIN", "global", "Temperature lower limit (C)"},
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
      {"LLSTABILITYCHECK", "member", "Check for liquid-liquid stability"},
      {"KLLSPEC", "member", "KLL calculation option"},
      {"KLLBASIS", "member", "KLL basis"},
      {"KEYCOMPS", "member", "Key components"},
      {"EQ_KEYCOMPSA_SET1", "member", nullptr},
      {"KEYCOMPSA", "member", nullptr},
      {"LIQIDMETHOD", "member", "Liquid phase identification method"},
      {"Z", "member", nullptr},
      {"H", "member", nullptr},
      {"RHOL1", "member", nullptr},
      {"RHOL2", "member", nullptr},
      {"MWL1", "member", nullptr},
      {"MWL2", "member", nullptr},
      {"EFF", "member", "Component equilibrium efficiency"},
      {"KLL_A", "member", "First polynominal coefficient"},
      {"KLL_B", "member", "Second polynominal coefficient"},
      {"KLL_C", "member", "Third polynominal coefficient"},
      {"KLL_D", "member", "Fourth polynominal coefficient"},
      {"K", "member", nullptr},
      {"RHOML1", "member", nullptr},
      {"RHOML2", "member", nullptr},
      {"LOCK1", "member", nullptr},
      {"LOCK2", "member", nullptr},
      {"L1FACTOR", "member", nullptr},
      {"L2FACTOR", "member", nullptr},
      {"ZFACTOR", "member", nullptr},
      {"DSID", "member", nullptr},
      {"MWC", "member", "Component molar weight"},
      {"VLSTDC", "member", "Component std. liq. volume"},
      {"POLYMERPROP", "member", nullptr},
      {"SEGMENTS", "member", nullptr},
      {"ZMOMC", "member", nullptr},
      {"SFLOWC", "member", nullptr},
      {"SMOMC", "member", nullptr},
  };
  flashtest::ExpectRegisteredInOrder(run.report, expected, "BLOCK.");
  // The option types of this type, with the same texts and defaults.
  for (const host::Report::Member& m : run.report.members) {
    if (m.path == "BLOCK.KLLSPEC") {
      EXPECT_EQ(m.cls, "EQ_KLLSPECTYPE_PROPS_LLE_EXT");
    }
    if (m.path == "BLOCK.KLLBASIS") {
      EXPECT_EQ(m.cls, "EQ_KLLBASISTYPE_PROPS_LLE_EXT");
    }
  }
  EQ_PROPS_LLE_EXT& block = run.block();
  EXPECT_STREQ(block.KLLSPEC.v(), "Property method");
  EXPECT_STREQ(block.KLLBASIS.v(), "Mole");
  for (const EQ_ExternalBase* scalar :
       std::vector<const EQ_ExternalBase*>{&block.HL1, &block.HL2, &block.LF1, &block.LF2, &block.P, &block.T})
    EXPECT_STREQ(scalar->ExternalTypeName(), qv::KindIdentity<EQ_REALVARIABLE>());
  EXPECT_STREQ(block.X1.ExternalTypeName(), qv::KindIdentity<EQ_Matrix>());
  EXPECT_STREQ(block.X2.ExternalTypeName(), qv::KindIdentity<EQ_Matrix>());
  EXPECT_EQ(&*block.P, &run.holder->P);
  EXPECT_EQ(&*block.X1, &run.holder->X1);
  EXPECT_EQ(&*block.LF2, &run.holder->LF2);

  EXPECT_STREQ(EQ_PROPS_LLE_EXT::EQ_ContainerId(), "Model PROPS_LLE_EXT\tV7.3");
  EXPECT_TRUE(block.ContainerDerivesFrom("Model props_lle_ext\tV7.3"));
  EXPECT_FALSE(block.ContainerDerivesFrom("Model PROPS_LLE\tV7.3"));
}

// Each member's class: the liquid-liquid block's with option types of its
// own, the state it reaches in the holder by reference.
TEST(LleExt, EachMemberHasItsClass) {
  HolderRun run;
  flashtest::MemberClasses expected =
      flashtest::WithReferences(eqtest::LleMemberClasses(), eqtest::TwoLiquidsReferences());
  for (auto& [name, cls] : expected)
    if (name == "KLLSPEC" || name == "KLLBASIS") cls += "_EXT";
  flashtest::ExpectMemberClasses(run.report, "BLOCK.", expected);
}

TEST(LleExt, TheBlockSizesItsOwnArraysOnly) {
  Inputs in;
  in.sets = {{"SEGMENTS", "S1,S2"}, {"KEYCOMPS", "C"}};
  HolderRun run(in);
  EXPECT_EQ(eqtest::SizingOrder(run.session, &run.block()),
            (Names{"KEYCOMPSA", "Z", "EFF", "KLL_A", "KLL_B", "KLL_C", "KLL_D", "K", "MWC", "VLSTDC", "SFLOWC"}));
  for (const char* array : {"Z", "EFF", "KLL_A", "KLL_B", "KLL_C", "KLL_D", "K", "MWC", "VLSTDC"})
    EXPECT_EQ(eqtest::ElementsInside(run.report, std::string("BLOCK.") + array), 3) << array;
  EXPECT_EQ(run.block().SFLOWC.ElementCount(), 2);
  EXPECT_EQ(run.block().KEYCOMPSA.ElementCount(), 2);
  EXPECT_EQ(eqtest::ElementsInside(run.report, "X2"), 3);
}

TEST(LleExt, StatementsBoundAndStartTheHoldersState) {
  HolderRun run;
  std::vector<Assigned> own, holders;
  for (const Assigned& a : eqtest::AssignmentsOf(run.report, "BLOCK")) {
    if (a.number >= 17 && a.number <= 22)
      holders.push_back(a);
    else
      own.push_back(a);
  }
  const std::string third = "0.3333333333333333";
  EXPECT_EQ(holders, (std::vector<Assigned>{{17, "T", "LOWER", "double", "-253.15"},
                                            {18, "T", "UPPER", "double", "9726.85"},
                                            {19, "P", "LOWER", "double", "1e-05"},
                                            {20, "P", "UPPER", "double", "500.0"},
                                            {21, "X1(\"A\")", "", "double", third},
                                            {21, "X1(\"B\")", "", "double", third},
                                            {21, "X1(\"C\")", "", "double", third},
                                            {22, "X2(\"A\")", "", "double", third},
                                            {22, "X2(\"B\")", "", "double", third},
                                            {22, "X2(\"C\")", "", "double", third}}));
  // The others on the block's own members, numbered as in the block.
  const std::vector<int> numbers = eqtest::NumbersOf(own);
  // In pass order: the index set's two fillings around the statements.
  EXPECT_EQ(numbers, (std::vector<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                       14, 15, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 10}));
  for (const Assigned& a : own)
    if (a.number >= 11) {
      EXPECT_EQ(a.target.rfind("BLOCK.", 0), 0u) << a.number << " " << a.target;
    }
  // Each of them: the globals' defaults, the options from the globals, the
  // start values and given values of the block's own arrays.
  std::vector<Assigned> expected = {
      {1, "C_TO_K", "", "double", "273.15"},
      {2, "GLOBALFLASHBASIS", "", "text", "\"Equation\""},
      {3, "GLOBALFLASHSMOOTHTOL", "", "double", "1e-06"},
      {4, "GLOBALLLSTABILITYCHECK", "", "text", "\"On\""},
      {5, "GLOBALPROPMODE", "", "text", "\"Rigorous\""},
      {6, "P_MAX", "", "double", "500.0"},
      {7, "P_MIN", "", "double", "1e-05"},
      {8, "T_MAX", "", "double", "9726.85"},
      {9, "T_MIN", "", "double", "-253.15"},
      {10, "BLOCK.EQ_KEYCOMPSA_SET1", "INDEXSET0", "set", "{\"0\"}"},
      {11, "BLOCK.PROPMODE", "", "text", "\"Rigorous\""},
      {12, "BLOCK.FLASHBASIS", "", "text", "\"Equation\""},
      {13, "BLOCK.FLASHSMOOTHTOL", "", "double", "1e-06"},
      {14, "BLOCK.LLSTABILITYCHECK", "", "text", "\"On\""},
      {15, "BLOCK.KEYCOMPS", "", "set", "{}"},
  };
  const auto each = [&](int number, const std::string& array, const std::string& attribute, const std::string& kind,
                        const std::string& value) {
    for (const char* c : {"A", "B", "C"})
      expected.push_back({number, "BLOCK." + array + "(\"" + c + "\")", attribute, kind, value});
  };
  each(23, "Z", "", "double", third);
  each(24, "EFF", "SPEC", "spec", "4");
  each(25, "EFF", "", "double", "1.0");
  each(26, "KLL_A", "SPEC", "spec", "4");
  each(27, "KLL_B", "SPEC", "spec", "4");
  each(28, "KLL_C", "SPEC", "spec", "4");
  each(29, "KLL_D", "SPEC", "spec", "4");
  each(30, "MWC", "SPEC", "spec", "4");
  each(31, "VLSTDC", "SPEC", "spec", "4");
  expected.push_back({32, "BLOCK.POLYMERPROP", "", "text", "\"No\""});
  expected.push_back({10, "BLOCK.EQ_KEYCOMPSA_SET1", "INDEXSET1", "set", "{\"0\"}"});
  EXPECT_EQ(own, expected);
  // One container below the model: each statement a level lower.
  for (const host::Report::Assignment& a : run.report.assignments) EXPECT_EQ(a.level, 16776192u) << a.target;
  EXPECT_EQ(run.holder->T.CurrentLower().AsReal(), -253.15);
  EXPECT_EQ(run.holder->P.CurrentUpper().AsReal(), 500.0);
  EXPECT_DOUBLE_EQ(run.block().Sigma89015920(), 1.0);
  EXPECT_DOUBLE_EQ(run.block().Sigma89016240(), 1.0);
}

TEST(LleExt, SumsOfTheHoldersCompositions) {
  HolderRun run;
  EQ_PROPS_LLE_EXT& b = run.block();
  EQ_StringSetIter unused(SUValue::TextSet());
  const char* names[] = {"A", "B", "C"};
  const double x1[] = {0.25, 0.25, 0.5}, x2[] = {0.5, 0.125, 0.25}, mw[] = {10, 20, 40}, v[] = {0.1, 0.2, 0.4};
  for (int k = 0; k < 3; ++k) {
    run.holder->X1(names[k]).SetCurrentValue(SUValue(x1[k]));
    run.holder->X2(names[k]).SetCurrentValue(SUValue(x2[k]));
    b.MWC(names[k]).SetCurrentValue(SUValue(mw[k]));
    b.VLSTDC(names[k]).SetCurrentValue(SUValue(v[k]));
  }
  EXPECT_DOUBLE_EQ(b.Sigma89009024(unused), 27.5);
  EXPECT_DOUBLE_EQ(b.Sigma89011152(unused), 17.5);
  EXPECT_DOUBLE_EQ(b.Sigma89012848(unused), 0.275);
  EXPECT_DOUBLE_EQ(b.Sigma89014968(unused), 0.175);
  EXPECT_DOUBLE_EQ(b.Sigma89015920(), 1.0);
  EXPECT_DOUBLE_EQ(b.Sigma89016240(), 0.875);

  Inputs none;
  none.components = {};
  HolderRun empty(none);
  EXPECT_EQ(empty.block().Sigma89009024(unused), 0.0);
  EXPECT_EQ(empty.block().Sigma89016240(), 0.0);
}

// Call ids of the block and of this one, site by site.
const std::map<int, int>& kCallIds = eqtest::LleExtCallIds();

TEST(LleExt, TheBlocksEquationsOnTheHoldersState) {
  std::set<int> idsSeen;
  for (int n : {0, 1, 3})
    for (const char* basis : {"Mole", "Mass", "StdVol"})
      for (const char* flash : {"Equation", "SmoothEquation"})
        for (const char* mode : {"Rigorous", "Local"})
          for (const char* polymer : {"No", "Yes"})
            for (const char* spec : {"Property method", "Property method, rigorous", "KLL correlation"}) {
              Inputs in;
              in.components = flashtest::Components(n);
              in.sets = {{"KLLBASIS", basis}, {"FLASHBASIS", flash}, {"PROPMODE", mode}, {"POLYMERPROP", polymer},
                         {"KLLSPEC", spec},   {"KEYCOMPS", "K1"},    {"SEGMENTS", "S1"}};
              SCOPED_TRACE(flashtest::Describe(in));
              LleRun own(in);
              HolderRun held(in);
              EXPECT_EQ(held.report.containers.at(1).localEqnCount, own.ownEquations());
              EXPECT_EQ(held.session.nonZeros(), own.session.nonZeros());
              ASSERT_EQ(held.report.equations.size(), own.report.equations.size());
              for (size_t k = 0; k < own.report.equations.size(); ++k) {
                const host::Report::Equation& a = own.report.equations[k];
                const host::Report::Equation& b = held.report.equations[k];
                EXPECT_EQ(b.name, a.name);
                EXPECT_EQ(b.localGroup, a.localGroup) << a.name;
                Names tokens;
                for (const std::string& t : b.tokens) tokens.push_back(eqtest::Unprefixed(t, "BLOCK."));
                EXPECT_EQ(tokens, a.tokens) << a.name;
              }
              ASSERT_EQ(held.report.procedureCalls.size(), own.report.procedureCalls.size());
              for (size_t k = 0; k < own.report.procedureCalls.size(); ++k) {
                const int ownId = own.report.procedureCalls[k].callId;
                // A call without output elements (K over no component) makes no object.
                if (ownId == 0) {
                  EXPECT_EQ(held.report.procedureCalls[k].callId, 0);
                  continue;
                }
                ASSERT_EQ(kCallIds.count(ownId), 1u) << ownId;
                EXPECT_EQ(held.report.procedureCalls[k].callId, kCallIds.at(ownId));
                EXPECT_EQ(held.report.procedureCalls[k].flag, own.report.procedureCalls[k].flag);
                idsSeen.insert(ownId);
              }
              EXPECT_EQ(host::PassProblems(held.session), Names{});
            }
  // The rigorous stability call needs the check on and no polymer: seen
  // with the defaults above; every other site over the matrix.
  EXPECT_EQ(idsSeen.size(), kCallIds.size());
}

// Every call of every choice has its site's arguments under this block's
// ids, element by element, and every explicit equation the tokens of its
// line: the holder's state where the block reaches it, the block's own
// members below it.
TEST(LleExt, EveryCallAndEquationHasItsLine) {
  eqtest::ExpectEveryCallAndEquationAsItsLine<HolderRun>(eqtest::LleCallMatrix,
                                                         eqtest::ExtCallLines(eqtest::LleCallLines(), kCallIds),
                                                         eqtest::LleEquationLines(), eqtest::LleCallNames,
                                                         eqtest::HeldBlockPath());
}

// The local parameter call writes a composition its procedure moved back
// into the holder's own variables; T, an input it may not change, stays.
class LleExtWriteBack : public testcalls::InProcessLibraries {};

TEST_F(LleExtWriteBack, TheLocalParameterCallWritesBackIntoTheHolder) {
  Inputs in;
  in.sets = {{"PROPMODE", "Local"}};
  HolderRun run(in);
  const double t = run.holder->T.v();
  const double x1 = run.holder->X1("A").v();
  // T and P, then X1("A"): the third input value.
  ASSERT_TRUE(eqtest::CallMovingAnInput(run.session, run.report, "Loc_lle_par", 2));
  EXPECT_EQ(run.holder->X1("A").v(), x1 + 0.25);
  EXPECT_EQ(run.holder->T.v(), t);
}

// One test for each equilibrium type's row, which stands beside its holder.
TEST_P(AHolderThatDoesNotFit, EachMisfitIsReported) { flashtest::ExpectTheMisfitsReported(GetParam()); }

// Its holder has a text where the block expects its first liquid fraction.
INSTANTIATE_TEST_SUITE_P(
    LleExt, AHolderThatDoesNotFit,
    testing::Values(flashtest::Misfit{
        "PROPS_LLE_EXT", "show PROPS_LLE_EXT --components A,B,C",
        {"T", "P", "X1", "X2", "LF1", "LF2", "HL1", "HL2"},
        " has no enclosing container", "Counts: 26 equations",
        nullptr,
        {}, "",
        {},
        [](host::Session& s) { testsupport::AdoptNew<TextHolder>(s, "LLETEXTHOLDER"); },
        "reference BLOCK.LF1 reaches LF1, which is not a Variable REALVARIABLE\tV7.3"}),
    flashtest::MisfitName);

class LleExtNumbers : public testcalls::InProcessLibraries {};

TEST_F(LleExtNumbers, ResidualsAndJacobianRowsOnTheHoldersState) {
  for (const char* mode : {"Rigorous", "Local"}) {
    SCOPED_TRACE(mode);
    Inputs in;
    in.sets = {{"PROPMODE", mode}, {"KLLBASIS", "Mass"}, {"RHOML1", "1"}, {"RHOML2", "1"}};
    HolderRun run(in);
    flashtest::ExpectRowsEvaluate(run.session);
    EXPECT_EQ(host::NumericProblems(run.session), Names{});
  }
}

}  // namespace
