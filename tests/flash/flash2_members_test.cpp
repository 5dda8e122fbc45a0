// The two-phase flash as an object: its members and their registration,
// its dimensions, identity, copies, sums and factory.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "flash/props_flash2.h"
#include "flash/props_flash2_entr.h"
#include "flash/props_flash2_ext.h"
#include "tests/flash/flash2_support.h"

namespace {

using flashtest::Flash2Run;
using flashtest::Inputs;
using flashtest::Registration;

const std::vector<Registration> kMembers = {
    {"GLOBALFLASHBASIS", "global", "Global flash calculation method"},
    {"GLOBALFLASHSMOOTHTOL", "global", "Global tolerance for SmoothEquation flash"},
    {"GLOBALPROPDAMPING", "global", "Flag for damping local property coefficients"},
    {"GLOBALPROPMODE", "global", "Global property mode"},
    {"P_MAX", "global", "Pressure upper limit (bar)"},
    {"P_MIN", "global", "Pressure lower limit (bar)"},
    {"T_MAX", "global", "Temperature upper limit (C)"},
    {"T_MIN", "global", "Temperature lower limit (C)"},
    {"PROPMODE", "member", "Property calculation method"},
    {"EFFTYPE", "member", "Efficiency type"},
    {"FLASHBASIS", "member", "Basis for solving flash"},
    {"PROPDAMPING", "member", "Local property damping flag"},
    {"FLASHSMOOTHTOL", "member", "Tolerance for SmoothEquation Flash"},
    {"T", "member", nullptr},
    {"P", "member", nullptr},
    {"X", "member", nullptr},
    {"Y", "member", nullptr},
    {"Z", "member", nullptr},
    {"LF", "member", nullptr},
    {"VF", "member", nullptr},
    {"VFR", "member", nullptr},
    {"H", "member", nullptr},
    {"HL", "member", nullptr},
    {"HV", "member", nullptr},
    {"RHOL", "member", nullptr},
    {"RHOV", "member", nullptr},
    {"MWL", "member", nullptr},
    {"MWV", "member", nullptr},
    {"EFF", "member", "Component VLE efficiency"},
    {"YIN", "member", nullptr},
    {"RESID", "member", nullptr},
    {"K", "member", nullptr},
    {"RHOML", "member", nullptr},
    {"VFACTOR", "member", nullptr},
    {"LFACTOR", "member", nullptr},
    {"ZFACTOR", "member", nullptr},
    {"DSID", "member", nullptr},
    {"POLYMERPROP", "member", nullptr},
    {"SEGMENTS", "member", nullptr},
    {"ZMOMC", "member", nullptr},
    {"SFLOWC", "member", nullptr},
    {"SMOMC", "member", nullptr},
    {"VALIDPHASES", "member", nullptr},
};

// Runs a default flash and checks its registrations against kMembers entry by entry in sequence,
// so any member the flash adds, drops or reorders must change in kMembers the same way.
TEST(Flash2Members, RegisteredInTableOrderWithTheirDescriptions) {
  Flash2Run run;
  flashtest::ExpectRegisteredInOrder(run.report, kMembers);
}

// Each member's class, as the members table gives it.
TEST(Flash2Members, EachMemberHasItsClass) {
  Flash2Run run;
  // The classes come from TwoPhaseMemberClasses in flash2_support.h, so a member whose class
  // changes must change in that table too.
  flashtest::ExpectMemberClasses(run.report, "", flashtest::TwoPhaseMemberClasses());
}

// Checks against the same kMembers list, so its 43 entries (8 globals, 35 members) must stay in
// step with the flash's registrations.
TEST(Flash2Members, NothingRegisteredUntilConstruct) {
  // The base's registrations come first, the flash's 43 last.
  flashtest::ExpectNothingRegisteredUntilConstruct<EQ_PROPS_FLASH2>(kMembers);
}

// Each case sets how many components there are, whether segments are given at all, and which ones;
// the last case has two segments but no components.
TEST(Flash2Members, DimensionsFollowTheComponentsAndTheSegments) {
  struct Case {
    int components;
    bool giveSegments;
    std::vector<std::string> segments;
  };
  // The five cases are 0 or 3 components with no segments, 3 with an empty segment list, and 3 or
  // 0 components with {"S1","S2"}.
  for (const Case& c : {Case{0, false, {}}, Case{3, false, {}}, Case{3, true, {}}, Case{3, true, {"S1", "S2"}},
                        Case{0, true, {"S1", "S2"}}}) {
    SCOPED_TRACE(std::to_string(c.components) + " components, " + std::to_string(c.segments.size()) + " segments");
    Inputs in;
    in.components = flashtest::Components(c.components);
    in.giveSegments = c.giveSegments;
    in.segments = c.segments;
    Flash2Run run(in);
    // The first sizing of the own arrays, in order.
    std::vector<std::string> order;
    // Only arrays owned by this flash count, and only the first eight sizings are kept, so the
    // list is the order in which the arrays are first sized.
    for (const zrk::DimRecord& d : run.session.recorder().dims)
      if (d.array->Owner() == run.flash && order.size() < 8) order.push_back(d.array->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"X", "Y", "Z", "EFF", "YIN", "RESID", "K", "SFLOWC"}));
    // The seven component arrays hold one element per component, for example 3 with three
    // components and 0 with none, even when two segments are given.
    for (const char* array : {"X", "Y", "Z", "EFF", "YIN", "RESID", "K"})
      EXPECT_EQ(dynamic_cast<EQ_Matrix*>(run.session.Find(array))->ElementCount(), c.components) << array;
    // SFLOWC is sized from the segment list and not from the components: 2 for {"S1","S2"}, and 0
    // when segments are withheld or given as an empty list.
    EXPECT_EQ(run.flash->SFLOWC.ElementCount(), static_cast<int>(c.segments.size()));
  }
}

// Each two-phase flash made by its factory answers to its own identity
// alone: exactly or in other letter case, not without its tab and version,
// not to a sister's.
TEST(Flash2Members, IdentityAndDerivationOfEachType) {
  // containerId points at each class's static identity function, so the string can be checked
  // before any instance exists.
  struct Type {
    const char* name;
    const char* identity;
    const char* (*containerId)();
  };
  const std::vector<Type> types = {
      {"PROPS_FLASH2", "Model PROPS_FLASH2\tV7.3", &EQ_PROPS_FLASH2::EQ_ContainerId},
      {"PROPS_FLASH2_EXT", "Model PROPS_FLASH2_EXT\tV7.3", &EQ_PROPS_FLASH2_EXT::EQ_ContainerId},
      {"PROPS_FLASH2_ENTR", "Model PROPS_FLASH2_ENTR\tV7.3", &EQ_PROPS_FLASH2_ENTR::EQ_ContainerId},
  };
  host::ModelLibrary library;
  // A library that fails to load stops the test and prints the library's error text.
  ASSERT_TRUE(library.ok()) << library.error();
  for (const Type& t : types) {
    SCOPED_TRACE(t.name);
    // The static identity and the created container's default description must both be the exact
    // identity string, tab and version included.
    EXPECT_STREQ(t.containerId(), t.identity);
    host::Session session;
    ASSERT_TRUE(session.Create(library, t.name));
    EQ_Container& flash = *session.root();
    EXPECT_STREQ(flash.EQ_DefaultDESCRIPTION(), t.identity);
    std::string lower = t.identity, upper = t.identity;
    // The cast through unsigned char is needed because passing a negative char to tolower or
    // toupper is undefined.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(flash.ContainerDerivesFrom(t.identity));
    EXPECT_TRUE(flash.ContainerDerivesFrom(lower.c_str()));
    EXPECT_TRUE(flash.ContainerDerivesFrom(upper.c_str()));
    // The identity cut at the tab, for example "Model PROPS_FLASH2", which must not match without
    // its tab and version.
    const std::string bare = std::string(t.identity).substr(0, std::string(t.identity).find('\t'));
    EXPECT_FALSE(flash.ContainerDerivesFrom(bare.c_str()));
    // A sister is any other entry; each name is a separate literal in the table, so comparing the
    // pointers tells the entries apart.
    for (const Type& sister : types)
      if (sister.name != t.name) {
        EXPECT_FALSE(flash.ContainerDerivesFrom(sister.identity)) << sister.name;
      }
  }
}

TEST(Flash2Members, SumsOfTheCompositions) {
  {
    // With an empty component list, both sums have no terms and must be exactly 0.0.
    Inputs in;
    in.components = {};
    Flash2Run run(in);
    EXPECT_EQ(run.flash->Sigma87866224(), 0.0);
    EXPECT_EQ(run.flash->Sigma87866536(), 0.0);
  }
  Flash2Run run;
  // Every value is an exact binary fraction, so the exact double comparisons hold: 0.25+0.25+0.5 =
  // 1.0 for Y and 0.5+0.125+0.125 = 0.75 for X.
  const double y[] = {0.25, 0.25, 0.5}, x[] = {0.5, 0.125, 0.125};
  const char* names[] = {"A", "B", "C"};
  for (int k = 0; k < 3; ++k) {
    run.flash->Y(names[k]).SetCurrentValue(y[k]);
    run.flash->X(names[k]).SetCurrentValue(x[k]);
  }
  // Sigma87866224 is expected to give the sum over Y, and Sigma87866536 the sum over X.
  EXPECT_EQ(run.flash->Sigma87866224(), 1.0);
  EXPECT_EQ(run.flash->Sigma87866536(), 0.75);
}

TEST(Flash2Members, ACopyTakesTheBookkeepingOfItsPasses) {
  Flash2Run run;
  EQ_PROPS_FLASH2& flash = *run.flash;
  // This sets a value that the default run would not leave, so the check below shows that the
  // assignment really carries it over.
  flash.m_groupBase = 40;
  auto* copy = new EQ_PROPS_FLASH2(true);
  // The copy is reference counted: it is taken with AddRef before the assignment and given back
  // with Release at the end, not deleted directly.
  copy->AddRef();
  *copy = flash;
  EXPECT_EQ(copy->m_groupBase, 40);
  // The copy must bring along the source's bookkeeping: the group base of 40 set above, 20 local
  // equations, and a pattern length that is nonzero and equal to the source's.
  EXPECT_EQ(copy->m_localEqnCount, 20);
  EXPECT_EQ(copy->m_patternLength, flash.m_patternLength);
  EXPECT_GT(copy->m_patternLength, 0);
  copy->Release();
}

TEST(Flash2Members, TheFactoryMakesAConstructedFlash) {
  host::ModelLibrary library;
  ASSERT_TRUE(library.ok()) << library.error();
  host::Session session;
  // Builds the flash through the library's factory by its type name, without the test's run
  // helper, then drives it.
  ASSERT_TRUE(session.Create(library, "PROPS_FLASH2"));
  ASSERT_TRUE(session.Drive());
  // No components: statements 1 to 3, 5 to 8 and 11 to 17.
  EXPECT_EQ(host::MakeReport(session).containers.at(0).localEqnCount, 14);
}

}  // namespace
