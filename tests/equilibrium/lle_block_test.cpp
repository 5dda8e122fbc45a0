// The liquid-liquid block as an object: its members and their registration,
// its dimensions with the key-component index set, identity, copies, sums
// and factory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/equilibrium/equilibrium_support.h"

namespace {

using eqtest::Inputs;
using eqtest::Names;
using flashtest::Registration;
using LleRun = eqtest::BlockRun<EQ_PROPS_LLE>;

// Lists each expected member in registration order: its name, whether it is global or a member,
// and its description, or null where it has none.
const std::vector<Registration> kMembers = {
    {"C_TO_K", "global", nullptr},
    {"GLOBALFLASHBASIS", "global", "Global flash calculation method"},
    {"GLOBALFLASHSMOOTHTOL", "global", "Global tolerance for SmoothEquation flash"},
    {"GLOBALLLSTABILITYCHECK", "global", "Check for liquid-liquid stability - requires tearing = Update"},
    {"GLOBALPROPMODE", "global", "Global property mode"},
    {"P_MAX", "global", "Pressure upper limit (bar)"},
    {"P_MIN", "global", "Pressure lower limit (bar)"},
    {"T_MAX", "global", "Temperature upper limit (C)"},
    {"T_MIN", "global", "Temperature lower limit (C)"},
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

// Checks the full registration order against kMembers. It then checks the exact class of a sample
// of members, matching each name against a report path.
TEST(LleBlock, RegisteredInTableOrderWithTheirDescriptions) {
  LleRun run;
  flashtest::ExpectRegisteredInOrder(run.report, kMembers);
  const std::vector<std::pair<std::string, std::string>> types = {
      {"C_TO_K", "EQ_Global<EQ_REALPARAMETER>"},
      {"GLOBALLLSTABILITYCHECK", "EQ_Global<EQ_ONOFF>"},
      {"LLSTABILITYCHECK", "EQ_ONOFF"},
      {"KLLSPEC", "EQ_KLLSPECTYPE_PROPS_LLE"},
      {"KLLBASIS", "EQ_KLLBASISTYPE_PROPS_LLE"},
      {"LIQIDMETHOD", "EQ_LIQIDMETHODPARAM"},
      {"EQ_KEYCOMPSA_SET1", "EQ_STRINGSET"},
      {"KEYCOMPSA", "EQ_ARRAY_S<EQ_STRINGPARAMETER,EQ_STRINGPARAMETER>"},
      {"LF2", "EQ_FRACTION"},
      {"EFF", "EQ_ARRAY_S<EQ_POS_SMALL,EQ_POS_SMALL>"},
      {"KLL_D", "EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE>"},
      {"K", "EQ_ARRAY_S<EQ_K_VALUE,EQ_K_VALUE>"},
      {"LOCK2", "EQ_NOTYPE"},
      {"MWC", "EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT>"},
      {"VLSTDC", "EQ_ARRAY_S<EQ_VOL_MOL_LIQ,EQ_VOL_MOL_LIQ>"}};
  for (const auto& [name, cls] : types)
    for (const host::Report::Member& m : run.report.members)
      if (m.path == name) {
        EXPECT_EQ(m.cls, cls) << name;
      }
}

// Each member's class, as the members table gives it.
TEST(LleBlock, EachMemberHasItsClass) {
  LleRun run;
  flashtest::ExpectMemberClasses(run.report, "", eqtest::LleMemberClasses());
}

TEST(LleBlock, NothingRegisteredUntilConstruct) {
  // Constructing the C++ object alone must register none of kMembers; registration waits for the
  // construct step.
  flashtest::ExpectNothingRegisteredUntilConstruct<EQ_PROPS_LLE>(kMembers);
}

TEST(LleBlock, DimensionsFollowTheComponentsKeyComponentsAndSegments) {
  struct Case {
    int components;
    const char* keys;      // null: none given
    const char* segments;  // null: none
    int keyElements, segmentElements;
  };
  // Four cases. With no keys, the key array holds only "0", so it has 1 element. Keys "C,A" give 3
  // elements: "0", C and A. With zero components, key "K1" still gives 2 elements, so keys are not
  // limited to components. Segments S1 and S2 give SFLOWC 2 elements.
  for (const Case& c : {Case{0, nullptr, nullptr, 1, 0}, Case{3, nullptr, nullptr, 1, 0}, Case{3, "C,A", "S1,S2", 3, 2},
                        Case{0, "K1", "S1", 2, 1}}) {
    SCOPED_TRACE(std::to_string(c.components) + " components, keys " + (c.keys ? c.keys : "none"));
    Inputs in;
    in.components = flashtest::Components(c.components);
    if (c.keys != nullptr) in.sets.push_back({"KEYCOMPS", c.keys});
    if (c.segments != nullptr) in.sets.push_back({"SEGMENTS", c.segments});
    LleRun run(in);
    // The order in which the arrays are first sized is the same in every case, even with no
    // components: KEYCOMPSA comes first and SFLOWC last.
    EXPECT_EQ(eqtest::SizingOrder(run.session, run.flash), (Names{"KEYCOMPSA", "X1", "X2", "Z", "EFF", "KLL_A", "KLL_B",
                                                                  "KLL_C", "KLL_D", "K", "MWC", "VLSTDC", "SFLOWC"}));
    for (const char* array : {"X1", "X2", "Z", "EFF", "KLL_A", "KLL_B", "KLL_C", "KLL_D", "K", "MWC", "VLSTDC"})
      EXPECT_EQ(dynamic_cast<EQ_Matrix*>(run.session.Find(array))->ElementCount(), c.components) << array;
    // The index set holds "0" and the key components.
    EXPECT_EQ(run.flash->KEYCOMPSA.ElementCount(), c.keyElements);
    EXPECT_EQ(run.flash->EQ_KEYCOMPSA_SET1.v().SetSize(), c.keyElements);
    // "0" stays the first element of the index set whether or not keys are given.
    EXPECT_STREQ(run.flash->EQ_KEYCOMPSA_SET1.v().Element(0), "0");
    EXPECT_EQ(run.flash->SFLOWC.ElementCount(), c.segmentElements);
  }
}

TEST(LleBlock, IdentityAndDerivation) {
  // The identity text is the model name, then a tab, then the version.
  EXPECT_STREQ(EQ_PROPS_LLE::EQ_ContainerId(), "Model PROPS_LLE\tV7.3");
  LleRun run;
  EXPECT_STREQ(run.flash->EQ_DefaultDESCRIPTION(), "Model PROPS_LLE\tV7.3");
  struct Case {
    const char* text;
    bool derives;
  };
  // Derivation ignores letter case in the name. A different version, a longer name such as the
  // _EXT block, or another model does not derive.
  for (const Case& c :
       {Case{"Model PROPS_LLE\tV7.3", true}, Case{"MODEL PROPS_lle\tV7.3", true}, Case{"Model PROPS_LLE\tV7.2", false},
        Case{"Model PROPS_LLE_EXT\tV7.3", false}, Case{"Model PROPS_LWE\tV7.3", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run.flash->ContainerDerivesFrom(c.text), c.derives);
  }
  const EQ_GENERICMODEL generic(false);
  // The block also derives from the generic model's description.
  EXPECT_TRUE(run.flash->ContainerDerivesFrom(generic.EQ_DefaultDESCRIPTION()));
}

TEST(LleBlock, SumsOfTheCompositions) {
  // Some of the sums take an iterator argument; this one runs over an empty text set and is passed
  // to each of them.
  EQ_StringSetIter unused(SUValue::TextSet());
  {
    Inputs none;
    none.components = {};
    LleRun run(none);
    EQ_PROPS_LLE& b = *run.flash;
    // With no components, all six sums are 0.
    for (double sum : {b.Sigma88924248(unused), b.Sigma88926368(unused), b.Sigma88928064(unused),
                       b.Sigma88930192(unused), b.Sigma88931144(), b.Sigma88931464()})
      EXPECT_EQ(sum, 0.0);
  }
  LleRun run;
  EQ_PROPS_LLE& b = *run.flash;
  // Statement 21 sets each X1 element to a third, so right after the statements the three add up
  // to 1.
  EXPECT_DOUBLE_EQ(b.Sigma88931144(), 1.0);  // after the statements
  const char* names[] = {"A", "B", "C"};
  // The second liquid's fractions sum to 0.875, so no sum of the one
  // liquid gives what the other's does.
  const double x1[] = {0.25, 0.25, 0.5}, x2[] = {0.5, 0.125, 0.25}, mw[] = {10, 20, 40}, v[] = {0.1, 0.2, 0.4};
  for (int k = 0; k < 3; ++k) {
    b.X1(names[k]).SetCurrentValue(SUValue(x1[k]));
    b.X2(names[k]).SetCurrentValue(SUValue(x2[k]));
    b.MWC(names[k]).SetCurrentValue(SUValue(mw[k]));
    b.VLSTDC(names[k]).SetCurrentValue(SUValue(v[k]));
  }
  // This is X1 weighted by MWC: 0.25·10 + 0.25·20 + 0.5·40.
  EXPECT_DOUBLE_EQ(b.Sigma88924248(unused), 2.5 + 5.0 + 20.0);
  // This is X2 weighted by MWC: 0.5·10 + 0.125·20 + 0.25·40.
  EXPECT_DOUBLE_EQ(b.Sigma88926368(unused), 5.0 + 2.5 + 10.0);
  // This is X1 weighted by VLSTDC: 0.25·0.1 + 0.25·0.2 + 0.5·0.4.
  EXPECT_DOUBLE_EQ(b.Sigma88928064(unused), 0.025 + 0.05 + 0.2);
  // This is X2 weighted by VLSTDC: 0.5·0.1 + 0.125·0.2 + 0.25·0.4.
  EXPECT_DOUBLE_EQ(b.Sigma88930192(unused), 0.05 + 0.025 + 0.1);
  EXPECT_DOUBLE_EQ(b.Sigma88931144(), 1.0);
  // This is the plain sum of X2: 0.5 + 0.125 + 0.25.
  EXPECT_DOUBLE_EQ(b.Sigma88931464(), 0.875);
}

TEST(LleBlock, ACopyTakesTheBookkeepingOfItsPasses) {
  LleRun run;
  EQ_PROPS_LLE& block = *run.flash;
  // 12 is not the value a driven block would have, so finding it in the copy shows that assignment
  // carries m_groupBase across.
  block.m_groupBase = 12;
  // The AddRef before assignment and the Release at the end balance the copy's reference count.
  auto* copy = new EQ_PROPS_LLE(true);
  copy->AddRef();
  *copy = block;
  EXPECT_EQ(copy->m_groupBase, 12);
  // The driven three-component block has 26 local equations, and the copy must carry that count.
  EXPECT_EQ(copy->m_localEqnCount, 26);
  EXPECT_EQ(copy->m_patternLength, block.m_patternLength);
  // Requiring a positive length keeps the equality above from passing when both lengths are zero.
  EXPECT_GT(copy->m_patternLength, 0);
  copy->Release();
}

TEST(LleBlock, TheFactoryMakesAConstructedBlock) {
  host::ModelLibrary library;
  // The library must load before a session can create the model; on failure, its error text is
  // printed.
  ASSERT_TRUE(library.ok()) << library.error();
  host::Session session;
  ASSERT_TRUE(session.Create(library, "PROPS_LLE"));
  EXPECT_STREQ(session.root()->EQ_DefaultDESCRIPTION(), "Model PROPS_LLE\tV7.3");
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  // A block made by the factory and driven in its own session reports 17 local equations in its
  // first container.
  EXPECT_EQ(host::MakeReport(session).containers.at(0).localEqnCount, 17);
}

}  // namespace
