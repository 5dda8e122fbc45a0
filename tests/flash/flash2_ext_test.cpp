// The two-phase flash on its holder's state: what it registers, what its
// statements do to the holder, that its equations are the two-phase flash's
// on the holder's properties, and what a holder that does not fit gets.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "basekit/generic.h"
#include "flash/props_flash2_ext.h"
#include "tests/flash/flash2_calls.h"
#include "tests/flash/flash2_support.h"
#include "tests/procedures/test_calls.h"
#include "tests/support/quorvel.h"

namespace {

// One member list that QV_CONTAINER and QV_CONTAINER_DEFINITIONS both expand, so Holder and
// BoundingHolder declare and define the same members. X and Y are arrays over ComponentList(), and
// FLASH is the flash that holds references into the others.
#define QV_HOLDER_MEMBERS(M)                                               \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                    \
  M(MEMBER, EQ_PRESSURE, P, nullptr)                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X, nullptr, OVER(ComponentList())) \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Y, nullptr, OVER(ComponentList())) \
  M(MEMBER, EQ_VAPFRACTION, VF, nullptr)                                   \
  M(MEMBER, EQ_LIQFRACTION, LF, nullptr)                                   \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL, nullptr)                                  \
  M(MEMBER, EQ_ENTH_MOL_VAP, HV, nullptr)                                  \
  M(MEMBER, EQ_DENS_MOL_VAP, RHOV, nullptr)                                \
  M(MEMBER, EQ_MOLWEIGHT, MWV, nullptr)                                    \
  M(MEMBER, EQ_EFFICTYPE, EFFTYPE, nullptr)                                \
  M(MEMBER, EQ_PROPS_FLASH2_EXT, FLASH, nullptr)

// A model that holds the flash and the state it reaches.
class Holder : public qv::Generated<Holder, EQ_GENERICMODEL> {
  // Expands the member list into this class's members.
  QV_CONTAINER(Holder, QV_HOLDER_MEMBERS)
};

// The same, with bounds of its own on the temperature.
class BoundingHolder : public qv::Generated<BoundingHolder, EQ_GENERICMODEL> {
  // Has the same members as Holder and adds its own Statements, which set bounds on T.
  QV_CONTAINER(BoundingHolder, QV_HOLDER_MEMBERS)
  void Statements(const qv::Assignments& set);
};

// The same, with a text where the flash expects its temperature.
#define QV_TEXT_HOLDER_MEMBERS(M)                  \
  M(MEMBER, EQ_STRINGPARAMETER, T, nullptr)        \
  M(MEMBER, EQ_PROPS_FLASH2_EXT, FLASH, nullptr)

// Gives T a string parameter instead of a real variable, so the flash's reference FLASH.T reaches
// the wrong kind. The misfit test expects exactly that error.
class TextHolder : public qv::Generated<TextHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(TextHolder, QV_TEXT_HOLDER_MEMBERS)
};

}  // namespace

// Registers each holder under the model name that AdoptNew later uses, for example "FLASHHOLDER".
QV_CONTAINER_DEFINITIONS(Holder, "Model FLASHHOLDER", QV_HOLDER_MEMBERS)
QV_CONTAINER_DEFINITIONS(TextHolder, "Model TEXTHOLDER", QV_TEXT_HOLDER_MEMBERS)
QV_CONTAINER_DEFINITIONS(BoundingHolder, "Model BOUNDINGHOLDER", QV_HOLDER_MEMBERS)

void BoundingHolder::Statements(const qv::Assignments& set) {
  // The first lambda ignores its int argument. The second issues statement 1, T lower = -100, and
  // statement 2, T upper = 300. TheHoldersOwnBoundsWin checks that these beat the flash's
  // statements 14 and 15.
  set.run([](int) {},
          [&] {
            set(1, T.LOWER(), -100.0);
            set(2, T.UPPER(), 300.0);
          });
}

namespace {

using flashtest::AHolderThatDoesNotFit;
using flashtest::Inputs;

// Inputs of a two-phase flash turned into those of a holder and its flash:
// EFFTYPE is the holder's, every other option the flash's.
using HolderRun = flashtest::HolderRun<Holder>;

// Lists the flash's registered members in report order, each with its kind and, where present, its
// quoted description. Element records are skipped.
TEST(Flash2Ext, MembersAndWhatTheirReferencesAre) {
  HolderRun run;
  std::vector<std::string> members;
  for (const host::Report::Member& m : run.report.members)
    if (m.path.rfind("FLASH.", 0) == 0 && m.kind != "element")
      members.push_back(m.path.substr(6) + " " + m.kind + (m.description ? " \"" + *m.description + "\"" : ""));
  EXPECT_EQ(members, (std::vector<std::string>{
                         "GLOBALFLASHBASIS global \"Global flash calculation method\"",
                         "GLOBALFLASHSMOOTHTOL global \"Global tolerance for SmoothEquation flash\"",
                         "GLOBALPROPDAMPING global \"Flag for damping local property coefficients\"",
                         "GLOBALPROPMODE global \"Global property mode\"",
                         "P_MAX global \"Pressure upper limit (bar)\"",
                         "P_MIN global \"Pressure lower limit (bar)\"",
                         "T_MAX global \"Temperature upper limit (C)\"",
                         "T_MIN global \"Temperature lower limit (C)\"",
                         "EFFTYPE external", "HL external", "HV external", "LF external", "MWV external",
                         "P external", "RHOV external", "T external", "VF external", "X external", "Y external",
                         "PROPMODE member \"Property calculation method\"",
                         "FLASHBASIS member \"Basis for solving flash\"",
                         "PROPDAMPING member \"Local property damping flag\"",
                         "FLASHSMOOTHTOL member \"Tolerance for SmoothEquation Flash\"", "VALIDPHASES member",
                         "Z member", "VFR member", "H member", "RHOL member", "MWL member",
                         "EFF member \"Component VLE efficiency\"", "YIN member", "RESID member", "K member",
                         "RHOML member", "VFACTOR member", "LFACTOR member", "ZFACTOR member", "DSID member",
                         "POLYMERPROP member", "SEGMENTS member", "ZMOMC member", "SFLOWC member", "SMOMC member"}));
  // The scalar references must resolve to real variables, EFFTYPE to a string parameter, and X and
  // Y to matrices.
  EQ_PROPS_FLASH2_EXT& flash = run.holder->FLASH;
  for (const EQ_ExternalBase* scalar : std::vector<const EQ_ExternalBase*>{
           &flash.HL, &flash.HV, &flash.LF, &flash.MWV, &flash.P, &flash.RHOV, &flash.T, &flash.VF})
    EXPECT_STREQ(scalar->ExternalTypeName(), qv::KindIdentity<EQ_REALVARIABLE>());
  EXPECT_STREQ(flash.EFFTYPE.ExternalTypeName(), qv::KindIdentity<EQ_STRINGPARAMETER>());
  EXPECT_STREQ(flash.X.ExternalTypeName(), qv::KindIdentity<EQ_Matrix>());
  EXPECT_STREQ(flash.Y.ExternalTypeName(), qv::KindIdentity<EQ_Matrix>());
  // The container derives from the ext model name but not from the plain PROPS_FLASH2 one.
  EXPECT_TRUE(flash.ContainerDerivesFrom("MODEL PROPS_FLASH2_EXT\tv7.3"));
  EXPECT_FALSE(flash.ContainerDerivesFrom("Model PROPS_FLASH2\tV7.3"));
}

// Each member's class: the two-phase flash's, the state it reaches in the
// holder by reference.
TEST(Flash2Ext, EachMemberHasItsClass) {
  HolderRun run;
  // The expected classes are those of the two-phase flash, with the eleven listed members marked
  // as references.
  flashtest::ExpectMemberClasses(
      run.report, "FLASH.",
      flashtest::WithReferences(flashtest::TwoPhaseMemberClasses(),
                                {"EFFTYPE", "HL", "HV", "LF", "MWV", "P", "RHOV", "T", "VF", "X", "Y"}));
}

// Every call of every choice has the arguments of the two-phase flash's
// site under its own id, element by element, and every explicit equation
// the two-phase flash's residual: the flash's own members below it, the
// members its references reach in the holder.
TEST(Flash2Ext, EveryCallAndEveryResidualAsWritten) {
  std::map<int, int> ids;
  // Inverts ExternalStateIds, which maps each plain call id to its held id. `ids` maps held id to
  // plain id, as used by Renumbered.
  for (const auto& [plain, held] : flashtest::ExternalStateIds()) ids[held] = plain;
  flashtest::ExpectEveryTwoPhaseCallAndResidual<HolderRun>(
      flashtest::Renumbered(flashtest::TwoPhaseCallLines(), ids),
      {flashtest::TwoPhaseResiduals(), flashtest::kHeldState, 3,
       flashtest::HeldFlashPath({"HL", "HV", "LF", "MWV", "P", "RHOV", "T", "VF", "X", "Y"})});
}

// Records each statement that the flash issues as "number target[.attribute] value kind". Several
// lines can share one number when a statement sets every component's element.
TEST(Flash2Ext, StatementsSetTheHoldersBoundsAndLeaveItsState) {
  HolderRun run;
  std::vector<std::string> statements;
  for (const host::Report::Assignment& a : run.report.assignments)
    if (a.container == "FLASH")
      statements.push_back(std::to_string(a.number) + " " + a.target + (a.attribute.empty() ? "" : "." + a.attribute) +
                           " " + a.value + " " + a.kind);
  // The globals are the flowsheet's, the bounds the holder's.
  std::vector<std::string> expected = {
      "1 GLOBALFLASHBASIS \"Equation\" text",
      "2 GLOBALFLASHSMOOTHTOL 1e-06 double",
      "3 GLOBALPROPDAMPING \"Off\" text",
      "4 GLOBALPROPMODE \"Rigorous\" text",
      "5 P_MAX 500.0 double",
      "6 P_MIN 1e-05 double",
      "7 T_MAX 9726.85 double",
      "8 T_MIN -253.15 double",
      "9 FLASH.PROPMODE \"Rigorous\" text",
      "10 FLASH.FLASHBASIS \"Equation\" text",
      "11 FLASH.PROPDAMPING \"Off\" text",
      "12 FLASH.FLASHSMOOTHTOL 1e-06 double",
      "13 FLASH.VALIDPHASES \"Vapor-Liquid\" text",
      "14 T.LOWER -253.15 double",
      "15 T.UPPER 9726.85 double",
      "16 P.LOWER 1e-05 double",
      "17 P.UPPER 500.0 double",
      "18 FLASH.VFR.LOWER -1 int",
      "19 FLASH.VFR.UPPER 2 int",
      "20 FLASH.EFF(\"A\").SPEC 4 spec",
      "20 FLASH.EFF(\"B\").SPEC 4 spec",
      "20 FLASH.EFF(\"C\").SPEC 4 spec",
      "21 FLASH.EFF(\"A\") 1.0 double",
      "21 FLASH.EFF(\"B\") 1.0 double",
      "21 FLASH.EFF(\"C\") 1.0 double",
      "22 FLASH.RESID(\"A\").SPEC 4 spec",
      "22 FLASH.RESID(\"B\").SPEC 4 spec",
      "22 FLASH.RESID(\"C\").SPEC 4 spec",
      "23 FLASH.RESID(\"A\") 0.0 double",
      "23 FLASH.RESID(\"B\") 0.0 double",
      "23 FLASH.RESID(\"C\") 0.0 double",
      "24 FLASH.POLYMERPROP \"No\" text",
      "25 FLASH.SEGMENTS {} set"};
  // Statements 20 to 23 expand over the components A, B and C. Statements 14 to 17 put T and P
  // bounds on the holder's references.
  EXPECT_EQ(statements, expected);
  // The flash's bounds land on the holder: T lower is -253.15 and P upper is 500.
  EXPECT_EQ(run.holder->T.CurrentLower().AsReal(), -253.15);
  EXPECT_EQ(run.holder->P.CurrentUpper().AsReal(), 500.0);
  // The holder's compositions and the flash's Z and YIN keep their defaults.
  EXPECT_EQ(run.holder->X("B").v(), 0.5);
  EXPECT_EQ(run.holder->Y("C").v(), 0.5);
  EXPECT_EQ(run.holder->FLASH.Z("A").v(), 0.5);
  EXPECT_EQ(run.holder->FLASH.YIN("A").v(), 0.5);

  // With no components and POLYMERPROP "yes", the per-component statements 20 to 23 vanish and
  // number 26 appears.
  Inputs none;
  none.components = {};
  none.sets = {{"POLYMERPROP", "yes"}};
  HolderRun empty(none);
  std::set<int> numbers;
  for (const host::Report::Assignment& a : empty.report.assignments)
    if (a.container == "FLASH") numbers.insert(a.number);
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 24, 25, 26}));
  // PROPMODE still receives its default "Rigorous" when there are no components.
  EXPECT_STREQ(empty.holder->FLASH.PROPMODE.v(), "Rigorous");
}

// The holder's statements outrank those of the flash it holds.
TEST(Flash2Ext, TheHoldersOwnBoundsWin) {
  // Drives a BoundingHolder with components A and B, then reads which of the flash's bound
  // statements took effect.
  host::Session session;
  auto* holder = testsupport::AdoptNew<BoundingHolder>(session, "BOUNDINGHOLDER");
  session.SetComponents("", {"A", "B"});
  // On failure, prints the errors the session recorded.
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  // T takes the holder's own bounds, -100 and 300, and P takes the flash's bounds, 1e-05 and 500.
  EXPECT_EQ(holder->T.CurrentLower().AsReal(), -100.0);
  EXPECT_EQ(holder->T.CurrentUpper().AsReal(), 300.0);
  EXPECT_EQ(holder->P.CurrentLower().AsReal(), 1e-05);
  EXPECT_EQ(holder->P.CurrentUpper().AsReal(), 500.0);
  std::map<int, bool> applied;
  for (const host::Report::Assignment& a : host::MakeReport(session).assignments)
    if (a.container == "FLASH" && a.number >= 14 && a.number <= 17) applied[a.number] = a.applied;
  // Statements 14 and 15 (T bounds) are recorded as not applied, while 16 and 17 (P bounds) are
  // applied.
  EXPECT_EQ(applied, (std::map<int, bool>{{14, false}, {15, false}, {16, true}, {17, true}}));
}

// The flash sizes its own arrays over its components and segments; the
// holder's X and Y are the holder's to size.
TEST(Flash2Ext, DimensionsOfItsOwnArraysOnly) {
  // The flowsheet gets A, B and C while the flash is restricted to A and B with one segment. This
  // shows which arrays follow which set.
  host::Session session;
  auto* holder = testsupport::AdoptNew<Holder>(session, "FLASHHOLDER");
  session.SetComponents("", {"A", "B", "C"});
  session.SetComponents("FLASH", {"A", "B"});
  session.SetOption("FLASH", "SEGMENTS", {"S1"});
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EQ_PROPS_FLASH2_EXT& flash = holder->FLASH;
  std::vector<std::string> order;
  std::vector<const EQ_Type*> flashSets;
  for (const zrk::DimRecord& d : session.recorder().dims)
    if (d.array->Owner() == &flash && order.size() < 6) {
      order.push_back(d.array->Name());
      if (order.size() == 1) flashSets = d.sets;
    }
  // The flash sizes Z, EFF, YIN, RESID, K and SFLOWC, in that order.
  EXPECT_EQ(order, (std::vector<std::string>{"Z", "EFF", "YIN", "RESID", "K", "SFLOWC"}));
  for (const zrk::DimRecord& d : session.recorder().dims)
    if (d.array == &holder->X || d.array == &holder->Y) {
      // The holder's X and Y must never be sized over the set that the flash's Z used.
      EXPECT_NE(d.sets, flashSets) << d.array->Name() << " sized over the flash's components";
    }
  for (EQ_Matrix* own : std::vector<EQ_Matrix*>{&flash.Z, &flash.EFF, &flash.YIN, &flash.RESID, &flash.K})
    EXPECT_EQ(own->ElementCount(), 2) << own->Name();
  EXPECT_EQ(flash.SFLOWC.ElementCount(), 1);
  EXPECT_EQ(holder->X.ElementCount(), 3);
  EXPECT_EQ(holder->Y.ElementCount(), 3);
}

// The sums run over the flash's components and read the holder's arrays.
TEST(Flash2Ext, SumsOfTheHoldersCompositions) {
  // The flash's components are A and C, a subset of the flowsheet's A, B and C. B's values must
  // therefore drop out of the sums.
  host::Session session;
  auto* holder = testsupport::AdoptNew<Holder>(session, "FLASHHOLDER");
  session.SetComponents("", {"A", "B", "C"});
  session.SetComponents("FLASH", {"A", "C"});
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  // B carries distinct values, so a sum that wrongly includes B would come out different.
  const double y[] = {0.25, 0.5, 0.125}, x[] = {0.5, 0.25, 0.0625};
  const char* names[] = {"A", "B", "C"};
  for (int k = 0; k < 3; ++k) {
    holder->Y(names[k]).SetCurrentValue(y[k]);
    holder->X(names[k]).SetCurrentValue(x[k]);
  }
  // Y over A and C gives 0.25 + 0.125 = 0.375, and X gives 0.5 + 0.0625 = 0.5625.
  EXPECT_EQ(holder->FLASH.Sigma87946392(), 0.375);
  EXPECT_EQ(holder->FLASH.Sigma87946704(), 0.5625);
}

// EFFTYPE is set on the holder. The flash must then emit the Murphree call Rig_Equilibrium1b and
// not Rig_Equilibrium1a.
TEST(Flash2Ext, TheHoldersEfficiencyTypeChoosesTheForms) {
  Inputs in;
  in.sets = {{"EFFTYPE", "Murphree"}};
  HolderRun run(in);
  std::set<std::string> labels;
  for (const auto& c : run.report.procedureCalls) labels.insert(c.label);
  EXPECT_EQ(labels.count("Rig_Equilibrium1b"), 1u);
  EXPECT_EQ(labels.count("Rig_Equilibrium1a"), 0u);
}

// For 0, 1 and 3 components, every option set plus one basis outside the recognised set runs both
// as a plain flash and inside a holder. The two runs must agree equation by equation and call by
// call.
TEST(Flash2Ext, TheTwoPhaseFlashsEquationsOnTheHoldersState) {
  std::set<int> idsSeen;
  for (int n : {0, 1, 3}) {
    std::vector<Inputs> matrix = flashtest::OptionMatrix(n);
    matrix.push_back(flashtest::OutsideBasis(flashtest::Components(n)));
    for (const Inputs& in : matrix) {
      SCOPED_TRACE(flashtest::Describe(in));
      flashtest::Flash2Run own(in);
      HolderRun held(in);
      EXPECT_EQ(held.ownEquations(), own.ownEquations());
      EXPECT_EQ(held.explicitNonZeros(), own.explicitNonZeros());
      ASSERT_EQ(held.report.equations.size(), own.report.equations.size());
      for (size_t k = 0; k < own.report.equations.size(); ++k) {
        const host::Report::Equation& a = own.report.equations[k];
        const host::Report::Equation& b = held.report.equations[k];
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.localGroup, a.localGroup) << a.name;
        std::vector<std::string> tokens;
        // Each held token passes through Unprefixed before it is compared with the plain run's
        // token.
        for (const std::string& t : b.tokens) tokens.push_back(flashtest::Unprefixed(t));
        EXPECT_EQ(tokens, a.tokens) << a.name;
      }
      ASSERT_EQ(held.report.procedureCalls.size(), own.report.procedureCalls.size());
      for (size_t k = 0; k < own.report.procedureCalls.size(); ++k) {
        const int ownId = own.report.procedureCalls[k].callId;
        // Calls without arguments are skipped, so only calls with arguments need a held id.
        if (own.report.procedureCalls[k].arguments.empty()) continue;
        ASSERT_EQ(flashtest::ExternalStateIds().count(ownId), 1u) << ownId;
        // The held call's id must be the plain id mapped through ExternalStateIds.
        EXPECT_EQ(held.report.procedureCalls[k].callId, flashtest::ExternalStateIds().at(ownId));
        idsSeen.insert(ownId);
      }
      // The held session must report no pass problems.
      EXPECT_EQ(host::PassProblems(held.session), std::vector<std::string>{});
    }
  }
  // Across the whole matrix, every id in ExternalStateIds must have been reached by some call.
  EXPECT_EQ(idsSeen.size(), flashtest::ExternalStateIds().size());
}

// One test for each flash type's row, which stands beside its holders.
TEST_P(AHolderThatDoesNotFit, EachMisfitIsReported) { flashtest::ExpectTheMisfitsReported(GetParam()); }

// Its holders: one whose X and Y lack a component of the flash, one with a
// text where the flash expects its temperature.
INSTANTIATE_TEST_SUITE_P(
    Flash2Ext, AHolderThatDoesNotFit,
    testing::Values(flashtest::Misfit{
        "PROPS_FLASH2_EXT", "show PROPS_FLASH2_EXT",
        {"T", "P", "X", "Y", "LF", "VF", "HL", "HV", "RHOV", "MWV", "EFFTYPE"},
        " ", nullptr,
        [](host::Session& s) { testsupport::AdoptNew<Holder>(s, "FLASHHOLDER"); },
        {"A", "B"}, "FLASH",
        {"FLASHHOLDER: array X has element (\"D\") outside its index sets",
         "FLASHHOLDER: array Y has element (\"D\") outside its index sets"},
        [](host::Session& s) { testsupport::AdoptNew<TextHolder>(s, "TEXTHOLDER"); },
        "reference FLASH.T reaches T, which is not a Variable REALVARIABLE\tV7.3",
        true}),
    flashtest::MisfitName);

// A fixture that inherits from InProcessLibraries. The test below evaluates the residual and
// Jacobian rows of each basis on a HolderRun.
class Flash2ExtNumbers : public testcalls::InProcessLibraries {};

TEST_F(Flash2ExtNumbers, ResidualsAndJacobianRowsOfEachBasis) { flashtest::ExpectEachBasisEvaluates<HolderRun>(); }

}  // namespace
