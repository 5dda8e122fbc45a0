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
#include "tests/flash/flash2_support.h"
#include "tests/procedures/test_calls.h"
#include "tests/support/quorvel.h"

namespace {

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
  QV_CONTAINER(Holder, QV_HOLDER_MEMBERS)
};

// The same, with a text where the flash expects its temperature.
#define QV_TEXT_HOLDER_MEMBERS(M)                  \
  M(MEMBER, EQ_STRINGPARAMETER, T, nullptr)        \
  M(MEMBER, EQ_PROPS_FLASH2_EXT, FLASH, nullptr)

class TextHolder : public qv::Generated<TextHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(TextHolder, QV_TEXT_HOLDER_MEMBERS)
};

}  // namespace

QV_CONTAINER_DEFINITIONS(Holder, "Model FLASHHOLDER", QV_HOLDER_MEMBERS)
QV_CONTAINER_DEFINITIONS(TextHolder, "Model TEXTHOLDER", QV_TEXT_HOLDER_MEMBERS)

namespace {

using flashtest::Inputs;

// Inputs of a two-phase flash turned into those of a holder and its flash:
// EFFTYPE is the holder's, every other option the flash's.
struct HolderRun {
  host::Session session;
  Holder* holder = nullptr;
  host::Report report;

  explicit HolderRun(const Inputs& in = {}) {
    holder = testsupport::AdoptNew<Holder>(session, "FLASHHOLDER");
    session.SetComponents("", in.components);
    if (in.giveSegments) session.SetOption("", "SEGMENTS", in.segments);
    for (const auto& [path, text] : in.sets)
      EXPECT_TRUE(session.Set(path == "EFFTYPE" ? path : "FLASH." + path, text)) << path;
    if (!in.outsideMember.empty()) {
      auto* option = dynamic_cast<EQ_VarParam*>(session.Find("FLASH." + in.outsideMember));
      SUValue wider = option->CurrentValid();
      wider += in.outsideText.c_str();
      EQ_Value valid(EQ_SetValue(wider), 0, zrk::kUserLevel, 0);
      option->VALID().Assign(&valid);
      EXPECT_TRUE(session.Set("FLASH." + in.outsideMember, in.outsideText));
    }
    EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    report = host::MakeReport(session);
  }
  const host::Report::Container& flash() const { return report.containers.at(1); }
};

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
  EQ_PROPS_FLASH2_EXT& flash = run.holder->FLASH;
  for (const EQ_ExternalBase* scalar : std::vector<const EQ_ExternalBase*>{
           &flash.HL, &flash.HV, &flash.LF, &flash.MWV, &flash.P, &flash.RHOV, &flash.T, &flash.VF})
    EXPECT_STREQ(scalar->ExternalTypeName(), qv::KindIdentity<EQ_REALVARIABLE>());
  EXPECT_STREQ(flash.EFFTYPE.ExternalTypeName(), qv::KindIdentity<EQ_STRINGPARAMETER>());
  EXPECT_STREQ(flash.X.ExternalTypeName(), qv::KindIdentity<EQ_Matrix>());
  EXPECT_STREQ(flash.Y.ExternalTypeName(), qv::KindIdentity<EQ_Matrix>());
  EXPECT_TRUE(flash.ContainerDerivesFrom("MODEL PROPS_FLASH2_EXT\tv7.3"));
  EXPECT_FALSE(flash.ContainerDerivesFrom("Model PROPS_FLASH2\tV7.3"));
}

TEST(Flash2Ext, StatementsSetTheHoldersBoundsAndLeaveItsState) {
  HolderRun run;
  std::vector<std::string> statements;
  for (const host::Report::Assignment& a : run.report.assignments)
    if (a.container == "FLASH")
      statements.push_back(std::to_string(a.number) + " " + a.target + (a.attribute.empty() ? "" : "." + a.attribute) +
                           " " + a.value);
  // The globals are the flowsheet's, the bounds the holder's.
  std::vector<std::string> expected = {
      "1 GLOBALFLASHBASIS \"Equation\"", "2 GLOBALFLASHSMOOTHTOL 1e-06",
      "3 GLOBALPROPDAMPING \"Off\"",     "4 GLOBALPROPMODE \"Rigorous\"",
      "5 P_MAX 500.0",                   "6 P_MIN 1e-05",
      "7 T_MAX 9726.85",                 "8 T_MIN -253.15",
      "9 FLASH.PROPMODE \"Rigorous\"",         "10 FLASH.FLASHBASIS \"Equation\"",
      "11 FLASH.PROPDAMPING \"Off\"",          "12 FLASH.FLASHSMOOTHTOL 1e-06",
      "13 FLASH.VALIDPHASES \"Vapor-Liquid\"", "14 T.LOWER -253.15",
      "15 T.UPPER 9726.85",                    "16 P.LOWER 1e-05",
      "17 P.UPPER 500.0",                      "18 FLASH.VFR.LOWER -1",
      "19 FLASH.VFR.UPPER 2",                  "20 FLASH.EFF(\"A\").SPEC 4",
      "20 FLASH.EFF(\"B\").SPEC 4",            "20 FLASH.EFF(\"C\").SPEC 4",
      "21 FLASH.EFF(\"A\") 1.0",               "21 FLASH.EFF(\"B\") 1.0",
      "21 FLASH.EFF(\"C\") 1.0",               "22 FLASH.RESID(\"A\").SPEC 4",
      "22 FLASH.RESID(\"B\").SPEC 4",          "22 FLASH.RESID(\"C\").SPEC 4",
      "23 FLASH.RESID(\"A\") 0.0",             "23 FLASH.RESID(\"B\") 0.0",
      "23 FLASH.RESID(\"C\") 0.0",             "24 FLASH.POLYMERPROP \"No\"",
      "25 FLASH.SEGMENTS {}"};
  EXPECT_EQ(statements, expected);
  EXPECT_EQ(run.holder->T.CurrentLower().AsReal(), -253.15);
  EXPECT_EQ(run.holder->P.CurrentUpper().AsReal(), 500.0);
  // The holder's compositions and the flash's Z and YIN keep their defaults.
  EXPECT_EQ(run.holder->X("B").v(), 0.5);
  EXPECT_EQ(run.holder->Y("C").v(), 0.5);
  EXPECT_EQ(run.holder->FLASH.Z("A").v(), 0.5);
  EXPECT_EQ(run.holder->FLASH.YIN("A").v(), 0.5);

  Inputs none;
  none.components = {};
  none.sets = {{"POLYMERPROP", "yes"}};
  HolderRun empty(none);
  std::set<int> numbers;
  for (const host::Report::Assignment& a : empty.report.assignments)
    if (a.container == "FLASH") numbers.insert(a.number);
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 24, 25, 26}));
  EXPECT_STREQ(empty.holder->FLASH.PROPMODE.v(), "Rigorous");
}

TEST(Flash2Ext, TheHoldersEfficiencyTypeChoosesTheForms) {
  Inputs in;
  in.sets = {{"EFFTYPE", "Murphree"}};
  HolderRun run(in);
  std::set<std::string> labels;
  for (const auto& c : run.report.procedureCalls) labels.insert(c.label);
  EXPECT_EQ(labels.count("Rig_Equilibrium1b"), 1u);
  EXPECT_EQ(labels.count("Rig_Equilibrium1a"), 0u);
}

// Call ids of the two-phase flash and of this one, site by site.
const std::map<int, int> kCallIds = {
    {87867352, 87947520}, {87867952, 87948120}, {87870872, 87951040}, {87871568, 87951736}, {87872560, 87952728},
    {87873056, 87953224}, {87873896, 87954064}, {87874592, 87954760}, {87875688, 87955856}, {87876824, 87956992},
    {87877856, 87958024}, {87878792, 87958960}, {87879784, 87959944}, {87881096, 87961256}, {87883608, 87963776},
    {87885160, 87965328}, {87886400, 87966504}, {87887664, 87967768}, {87888480, 87968584}, {87889152, 87969256},
    {87889824, 87969928}, {87890432, 87970536}, {87891008, 87971112}, {87892080, 87972184}, {87892800, 87972904},
    {87893472, 87973576}, {87894072, 87974176}, {87895664, 87975768}, {87897128, 87977224}, {87899256, 87979352},
    {87900632, 87980728}, {87902736, 87982832}, {87904112, 87984208}, {87906216, 87986312}, {87907584, 87987680},
    {87908536, 87988624}, {87909288, 87989376}, {87910328, 87990416}, {87911336, 87991424}, {87912040, 87992128},
    {87913032, 87993120}, {87913528, 87993616}};

// A token with the flash's own members named as the two-phase flash names
// them.
std::string Unprefixed(const std::string& token) {
  const std::string prefix = "var:FLASH.";
  return token.rfind(prefix, 0) == 0 ? "var:" + token.substr(prefix.size()) : token;
}

TEST(Flash2Ext, TheTwoPhaseFlashsEquationsOnTheHoldersState) {
  std::set<int> idsSeen;
  for (int n : {0, 1, 3}) {
    std::vector<Inputs> matrix = flashtest::OptionMatrix(n);
    Inputs outside;
    outside.components = flashtest::Components(n);
    outside.outsideMember = "FLASHBASIS";
    outside.outsideText = "Other";
    matrix.push_back(outside);
    for (const Inputs& in : matrix) {
      SCOPED_TRACE(flashtest::Describe(in));
      flashtest::Flash2Run own(in);
      HolderRun held(in);
      EXPECT_EQ(held.flash().localEqnCount, own.ownEquations());
      int nonZeros = 0;
      for (const zrk::CountRecord& c : held.session.recorder().counts)
        if (c.op == zrk::CountOp::NonZero && c.container == &held.holder->FLASH) ++nonZeros;
      EXPECT_EQ(nonZeros, own.explicitNonZeros());
      ASSERT_EQ(held.report.equations.size(), own.report.equations.size());
      for (size_t k = 0; k < own.report.equations.size(); ++k) {
        const host::Report::Equation& a = own.report.equations[k];
        const host::Report::Equation& b = held.report.equations[k];
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.localGroup, a.localGroup) << a.name;
        std::vector<std::string> tokens;
        for (const std::string& t : b.tokens) tokens.push_back(Unprefixed(t));
        EXPECT_EQ(tokens, a.tokens) << a.name;
      }
      ASSERT_EQ(held.report.procedureCalls.size(), own.report.procedureCalls.size());
      for (size_t k = 0; k < own.report.procedureCalls.size(); ++k) {
        const int ownId = own.report.procedureCalls[k].callId;
        if (own.report.procedureCalls[k].arguments.empty()) continue;
        ASSERT_EQ(kCallIds.count(ownId), 1u) << ownId;
        EXPECT_EQ(held.report.procedureCalls[k].callId, kCallIds.at(ownId));
        idsSeen.insert(ownId);
      }
      EXPECT_EQ(host::PassProblems(held.session), std::vector<std::string>{});
    }
  }
  EXPECT_EQ(idsSeen.size(), kCallIds.size());
}

TEST(Flash2Ext, AHolderThatDoesNotFit) {
  // Alone: each reference reaches nothing.
  const testsupport::Output alone = testsupport::Quorvel("show PROPS_FLASH2_EXT");
  EXPECT_EQ(alone.status, 1);
  for (const char* name : {"T", "P", "X", "Y", "LF", "VF", "HL", "HV", "RHOV", "MWV", "EFFTYPE"})
    EXPECT_NE(alone.text.find(std::string("error: reference ") + name + " "), std::string::npos) << name;

  // A flash component the holder's arrays lack.
  {
    host::Session session;
    testsupport::AdoptNew<Holder>(session, "FLASHHOLDER");
    session.SetComponents("", {"A", "B"});
    session.SetComponents("FLASH", {"A", "B", "D"});
    session.Drive();
    EXPECT_EQ(session.recorder().warnings,
              (std::vector<std::string>{"FLASHHOLDER: array X has element (\"D\") outside its index sets",
                                        "FLASHHOLDER: array Y has element (\"D\") outside its index sets"}));
  }
  // A text where a temperature is expected.
  host::Session session;
  testsupport::AdoptNew<TextHolder>(session, "TEXTHOLDER");
  EXPECT_FALSE(session.Drive());
  const std::vector<std::string>& errors = session.recorder().errors;
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), "reference FLASH.T reaches T, which is not a Variable REALVARIABLE\tV7.3");
}

class Flash2ExtNumbers : public testcalls::InProcessLibraries {};

TEST_F(Flash2ExtNumbers, ResidualsAndJacobianRowsOfEachBasis) {
  for (const Inputs& in : flashtest::EachBasis()) {
    SCOPED_TRACE(flashtest::Describe(in));
    HolderRun run(in);
    flashtest::ExpectRowsEvaluate(run.session);
    EXPECT_EQ(host::NumericProblems(run.session), std::vector<std::string>{});
  }
}

}  // namespace
