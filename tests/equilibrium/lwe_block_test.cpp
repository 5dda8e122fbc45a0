// The liquid-free-water block as an object: its members and their
// registration, its dimensions, identity, copies, sums and factory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/equilibrium/equilibrium_support.h"

namespace {

using eqtest::BlockRun;
using eqtest::Inputs;
using flashtest::Registration;
using LweRun = BlockRun<EQ_PROPS_LWE>;

// Each row holds a name, a scope and a description; nullptr marks a member registered with no
// description. The globals come first. Row order is part of the check, so a member added or moved
// in the block must be placed here at the same position.
const std::vector<Registration> kMembers = {
    {"GLOBALFLASHBASIS", "global", "Global flash calculation method"},
    {"GLOBALFLASHSMOOTHTOL", "global", "Global tolerance for SmoothEquation flash"},
    {"GLOBALPROPMODE", "global", "Global property mode"},
    {"MWW", "global", nullptr},
    {"P_MAX", "global", "Pressure upper limit (bar)"},
    {"P_MIN", "global", "Pressure lower limit (bar)"},
    {"T_MAX", "global", "Temperature upper limit (C)"},
    {"T_MIN", "global", "Temperature lower limit (C)"},
    {"WATERID", "global", "Water component ID"},
    {"PROPMODE", "member", "Physical property calculation method"},
    {"FLASHBASIS", "member", "Basis for solving flash"},
    {"FLASHSMOOTHTOL", "member", "Tolerance for SmoothEquation Flash"},
    {"T", "member", nullptr},
    {"P", "member", nullptr},
    {"X1", "member", nullptr},
    {"X2", "member", nullptr},
    {"Z", "member", nullptr},
    {"LF1", "member", nullptr},
    {"LF2", "member", nullptr},
    {"H", "member", nullptr},
    {"HL1", "member", nullptr},
    {"HL2", "member", nullptr},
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

// ExpectRegisteredInOrder compares the report's registrations with the table row by row.
TEST(LweBlock, RegisteredInTableOrderWithTheirDescriptions) {
  LweRun run;
  flashtest::ExpectRegisteredInOrder(run.report, kMembers);
  // The types the holders and the equations rely on.
  const std::vector<std::pair<std::string, std::string>> types = {{"WATERID", "EQ_Global<EQ_STRINGPARAMETER>"},
                                                                  {"MWW", "EQ_Global<EQ_REALPARAMETER>"},
                                                                  {"LF1", "EQ_FRACTION"},
                                                                  {"EFF", "EQ_POS_SMALL"},
                                                                  {"KLW", "EQ_K_VALUE"},
                                                                  {"L2FACTOR", "EQ_PHASEFACTOR"},
                                                                  {"X2", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
                                                                  {"SFLOWC", "EQ_ARRAY_S<EQ_SEG_MASS,EQ_SEG_MASS>"}};
  // The class text must match exactly, template arguments included, written with no space after
  // the commas.
  for (const auto& [name, cls] : types)
    for (const host::Report::Member& m : run.report.members)
      if (m.path == name) {
        EXPECT_EQ(m.cls, cls) << name;
      }
}

// Each member's class, as the members table gives it.
TEST(LweBlock, EachMemberHasItsClass) {
  LweRun run;
  flashtest::ExpectMemberClasses(run.report, "", eqtest::LweMemberClasses());
}

// The same table serves as what must be absent before construction and present after it.
TEST(LweBlock, NothingRegisteredUntilConstruct) {
  flashtest::ExpectNothingRegisteredUntilConstruct<EQ_PROPS_LWE>(kMembers);
}

// The four cases cross zero or three components with zero or two segments, so each dimension is
// shown to move on its own.
TEST(LweBlock, DimensionsFollowTheComponentsAndTheSegments) {
  struct Case {
    int components;
    std::vector<std::string> segments;
  };
  for (const Case& c : {Case{0, {}}, Case{3, {}}, Case{3, {"S1", "S2"}}, Case{0, {"S1", "S2"}}}) {
    SCOPED_TRACE(std::to_string(c.components) + " components, " + std::to_string(c.segments.size()) + " segments");
    Inputs in;
    // Three always means the fixed list A, Water, B.
    in.components = c.components == 0 ? eqtest::Names{} : eqtest::Names{"A", "Water", "B"};
    // The segment names go in as one comma-separated text in SEGMENTS.
    if (!c.segments.empty()) in.sets = {{"SEGMENTS", "S1,S2"}};
    LweRun run(in);
    // The sizing order stays the same whatever the counts, even when every array has zero
    // elements.
    EXPECT_EQ(eqtest::SizingOrder(run.session, run.flash), (eqtest::Names{"X1", "X2", "Z", "SFLOWC"}));
    for (const char* array : {"X1", "X2", "Z"})
      EXPECT_EQ(eqtest::ElementsInside(run.report, array), c.components) << array;
    // SFLOWC follows the segments and not the components: the case with no component and two
    // segments gives 2 here and 0 for X1, X2 and Z.
    EXPECT_EQ(run.flash->SFLOWC.ElementCount(), static_cast<int>(c.segments.size()));
  }
}

TEST(LweBlock, IdentityAndDerivation) {
  // The identity text holds a tab between the model name and the version.
  EXPECT_STREQ(EQ_PROPS_LWE::EQ_ContainerId(), "Model PROPS_LWE\tV7.3");
  LweRun run;
  EXPECT_STREQ(run.flash->EQ_DefaultDESCRIPTION(), "Model PROPS_LWE\tV7.3");
  struct Case {
    const char* text;
    bool derives;
  };
  // The comparison ignores case, as "mODEL props_lwe\tv7.3" shows, but needs the whole text. A
  // missing version, a longer model name or another model all fail.
  for (const Case& c :
       {Case{"Model PROPS_LWE\tV7.3", true}, Case{"mODEL props_lwe\tv7.3", true}, Case{"Model PROPS_LWE", false},
        Case{"Model PROPS_LWE_EXT\tV7.3", false}, Case{"Model PROPS_LLE\tV7.3", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run.flash->ContainerDerivesFrom(c.text), c.derives);
  }
  // What the generic model derives from, it derives from too.
  const EQ_GENERICMODEL generic(false);
  // The generic model's description is accepted as an ancestor, so derivation reaches beyond the
  // block's own identity.
  EXPECT_TRUE(run.flash->ContainerDerivesFrom(generic.EQ_DefaultDESCRIPTION()));
}

// The first sum totals X1 and the second X2. With the values set below, X1 gives 0.25 + 0.25 +
// 0.125 = 0.625 and X2 gives 0 + 1 + 0.5 = 1.5.
TEST(LweBlock, SumsOfTheCompositions) {
  {
    Inputs none;
    none.components = {};
    LweRun run(none);
    // With no component both sums run over nothing and give exactly 0.
    EXPECT_EQ(run.flash->Sigma88817152(), 0.0);
    EXPECT_EQ(run.flash->Sigma88817472(), 0.0);
  }
  Inputs in;
  in.components = {"A", "Water", "B"};
  LweRun run(in);
  // After the statements every element holds 1/3.
  EXPECT_DOUBLE_EQ(run.flash->Sigma88817152(), 1.0);
  const double x1[] = {0.25, 0.25, 0.125}, x2[] = {0.0, 1.0, 0.5};
  const char* names[] = {"A", "Water", "B"};
  for (int k = 0; k < 3; ++k) {
    run.flash->X1(names[k]).SetCurrentValue(SUValue(x1[k]));
    run.flash->X2(names[k]).SetCurrentValue(SUValue(x2[k]));
  }
  EXPECT_EQ(run.flash->Sigma88817152(), 0.625);
  EXPECT_EQ(run.flash->Sigma88817472(), 1.5);
}

TEST(LweBlock, ACopyTakesTheBookkeepingOfItsPasses) {
  Inputs in;
  in.components = {"A", "Water", "B"};
  LweRun run(in);
  EQ_PROPS_LWE& block = *run.flash;
  block.m_groupBase = 40;
  // The copy is reference counted: AddRef before use and Release at the end balance its count
  // instead of deleting it directly.
  auto* copy = new EQ_PROPS_LWE(true);
  copy->AddRef();
  *copy = block;
  EXPECT_EQ(copy->m_groupBase, 40);
  EXPECT_EQ(copy->m_localEqnCount, 21);
  EXPECT_EQ(copy->m_patternLength, block.m_patternLength);
  EXPECT_GT(copy->m_patternLength, 0);
  copy->Release();
}

// The exported factory gives a constructed block; alone, with no component,
// it emits its 16 equations (the frame's tests check every type's exported
// data).
TEST(LweBlock, TheFactoryMakesAConstructedBlock) {
  host::ModelLibrary library;
  ASSERT_TRUE(library.ok()) << library.error();
  host::Session session;
  // The block is created by its model name through the loaded library and becomes the session's
  // root.
  ASSERT_TRUE(session.Create(library, "PROPS_LWE"));
  EXPECT_STREQ(session.root()->EQ_DefaultDESCRIPTION(), "Model PROPS_LWE\tV7.3");
  // On failure the recorder's errors are printed, since Drive returns only success or failure.
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  // With no component and default options, 16 matches the first case of the equations test.
  EXPECT_EQ(host::MakeReport(session).containers.at(0).localEqnCount, 16);
}

}  // namespace
