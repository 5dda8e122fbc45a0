// The free-water flash as an object: its members and their registration,
// its dimensions, identity, copies, sums and factory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/flash/flash2w_support.h"

namespace {

using flashtest::Flash2WRun;
using flashtest::Inputs;
using flashtest::Registration;

// Checks the free-water flash EQ_PROPS_FLASH2W as an object through the Flash2WRun harness, which
// builds a run and exposes its report, session and flash. kMembers lists the 55 expected
// registrations in order, 10 global and 45 member, each with its class and its description, or
// null where none is registered. The registration tests compare the report against this list. The
// other tests size the arrays from the components and segments, match the container id, read the
// four composition sums, copy a flash and build one through the host library's factory.
const std::vector<Registration> kMembers = {
    {"GLOBALFLASHBASIS", "global", "Global flash calculation method"},
    {"GLOBALFLASHSMOOTHTOL", "global", "Global tolerance for SmoothEquation flash"},
    {"GLOBALPROPDAMPING", "global", "Flag for damping local property coefficients"},
    {"GLOBALPROPMODE", "global", "Global property mode"},
    {"MWW", "global", nullptr},
    {"P_MAX", "global", "Pressure upper limit (bar)"},
    {"P_MIN", "global", "Pressure lower limit (bar)"},
    {"T_MAX", "global", "Temperature upper limit (C)"},
    {"T_MIN", "global", "Temperature lower limit (C)"},
    {"WATERID", "global", "Water component ID"},
    {"PROPMODE", "member", "Property calculation method"},
    {"EFFTYPE", "member", "Efficiency type"},
    {"FLASHBASIS", "member", "Basis for solving flash"},
    {"RIGOR", "member", nullptr},
    {"PROPDAMPING", "member", "Local property damping flag"},
    {"FLASHSMOOTHTOL", "member", "Tolerance for SmoothEquation Flash"},
    {"T", "member", nullptr},
    {"P", "member", nullptr},
    {"X1", "member", nullptr},
    {"X2", "member", nullptr},
    {"Y", "member", nullptr},
    {"Z", "member", nullptr},
    {"LF1", "member", nullptr},
    {"LF2", "member", nullptr},
    {"VF", "member", nullptr},
    {"VFR", "member", nullptr},
    {"H", "member", nullptr},
    {"HL1", "member", nullptr},
    {"HL2", "member", nullptr},
    {"HV", "member", nullptr},
    {"RHOL1", "member", nullptr},
    {"RHOL2", "member", nullptr},
    {"RHOV", "member", nullptr},
    {"MWL1", "member", nullptr},
    {"MWL2", "member", nullptr},
    {"MWV", "member", nullptr},
    {"EFF1", "member", "Liquid 1 component efficiency"},
    {"EFF2", "member", "Liquid 2 component efficiency"},
    {"YIN", "member", nullptr},
    {"RESID", "member", nullptr},
    {"K1", "member", nullptr},
    {"K1W", "member", nullptr},
    {"K2W", "member", nullptr},
    {"RHOML1", "member", nullptr},
    {"RHOML2", "member", nullptr},
    {"VFACTOR", "member", nullptr},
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

// The check is order-sensitive, so moving an entry in kMembers changes what the default run's
// report must show.
TEST(Flash2WMembers, RegisteredInTableOrderWithTheirDescriptions) {
  Flash2WRun run;
  flashtest::ExpectRegisteredInOrder(run.report, kMembers);
  // RIGOR is the runtime's plain text parameter: any text, no valid set.
  EXPECT_EQ(run.flash->RIGOR.CurrentValid().SetSize(), 0);
}

// Each member's class, as the members table gives it.
TEST(Flash2WMembers, EachMemberHasItsClass) {
  Flash2WRun run;
  flashtest::ExpectMemberClasses(run.report, "", flashtest::FreeWaterMemberClasses());
}

// Instantiated for EQ_PROPS_FLASH2W so the helper checks the same kMembers list, in the same
// order, once construction has run.
TEST(Flash2WMembers, NothingRegisteredUntilConstruct) {
  // The base's registrations come first, the flash's 55 last, globals first.
  flashtest::ExpectNothingRegisteredUntilConstruct<EQ_PROPS_FLASH2W>(kMembers);
}

TEST(Flash2WMembers, DimensionsFollowTheComponentsAndTheSegments) {
  struct Case {
    int components;
    std::vector<std::string> segments;
  };
  // The four cases vary components and segments independently, including segments without
  // components and a run with neither.
  for (const Case& c : {Case{0, {}}, Case{3, {}}, Case{3, {"S1", "S2"}}, Case{0, {"S1"}}}) {
    SCOPED_TRACE(std::to_string(c.components) + " components, " + std::to_string(c.segments.size()) + " segments");
    Inputs in;
    // The count given here is also the count expected inside the sets further down, whatever
    // WithWater adds.
    in.components = flashtest::WithWater(c.components);
    // The flash gives SEGMENTS no value of its own: the user gives it.
    std::string segments;
    // Joins the names with commas, so {S1, S2} gives "S1,S2" and no segments give an empty text.
    for (const std::string& s : c.segments) segments += (segments.empty() ? "" : ",") + s;
    in.sets = {{"SEGMENTS", segments}};
    Flash2WRun run(in);
    // The first sizing of the own arrays, in order.
    std::vector<std::string> order;
    // Only the flash's own arrays are taken, and the cap of nine keeps later resizings of the same
    // arrays out of the first-sizing order.
    for (const zrk::DimRecord& d : run.session.recorder().dims)
      if (d.array->Owner() == run.flash && order.size() < 9) order.push_back(d.array->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"X1", "X2", "Y", "Z", "EFF1", "YIN", "RESID", "K1", "SFLOWC"}));
    // The elements within the sets; without components the water's
    // statements reach elements of their own, outside them.
    for (const char* array : {"X1", "X2", "Y", "Z", "EFF1", "YIN", "RESID", "K1"}) {
      const auto* matrix = dynamic_cast<EQ_Matrix*>(run.session.Find(array));
      int within = 0;
      // Counts only the elements not flagged outside, so the elements the water's statements add
      // beyond the set are left out.
      for (int k = 0; k < matrix->ElementCount(); ++k) within += matrix->ElementOutside(k) ? 0 : 1;
      EXPECT_EQ(within, c.components) << array;
    }
    // SFLOWC follows the segments alone: two names give two elements and none give zero.
    EXPECT_EQ(run.flash->SFLOWC.ElementCount(), static_cast<int>(c.segments.size()));
  }
}

TEST(Flash2WMembers, IdentityAndDerivation) {
  EXPECT_STREQ(EQ_PROPS_FLASH2W::EQ_ContainerId(), "Model PROPS_FLASH2W\tV7.3");
  // The id has 24 characters: "Model " is 6, the model name 13, the tab 1 and "V7.3" 4.
  EXPECT_EQ(std::string(EQ_PROPS_FLASH2W::EQ_ContainerId()).size(), 24u);
  Flash2WRun run;
  EXPECT_STREQ(run.flash->EQ_DefaultDESCRIPTION(), "Model PROPS_FLASH2W\tV7.3");
  struct Case {
    const char* text;
    bool derives;
  };
  // Letter case does not matter, but the tab and version are required, and a shorter or longer
  // model name does not match.
  for (const Case& c : {Case{"Model PROPS_FLASH2W\tV7.3", true}, Case{"model props_flash2w\tv7.3", true},
                        Case{"Model PROPS_FLASH2W", false}, Case{"Model PROPS_FLASH2\tV7.3", false},
                        Case{"Model PROPS_FLASH2W_EXT\tV7.3", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run.flash->ContainerDerivesFrom(c.text), c.derives);
  }
  // A one-row buffer holding 7.0 shows that both calls return 0 and leave the row as it was.
  double rows[1] = {7.0};
  EXPECT_EQ(run.flash->Residuals(rows, 1, 1), 0);
  EXPECT_EQ(run.flash->Jacobian(rows, 1, 1), 0);
  EXPECT_EQ(rows[0], 7.0);
}

TEST(Flash2WMembers, SumsOfTheCompositions) {
  {
    // With no components every one of the four sums is 0.
    Inputs in;
    in.components = {};
    Flash2WRun run(in);
    EXPECT_EQ(run.flash->Sigma88520104(), 0.0);
    EXPECT_EQ(run.flash->Sigma88520448(), 0.0);
    EXPECT_EQ(run.flash->Sigma88520864(), 0.0);
    EXPECT_EQ(run.flash->Sigma88521208(), 0.0);
  }
  Inputs in;
  in.components = {"A", "B"};
  Flash2WRun run(in);
  EQ_PROPS_FLASH2W& f = *run.flash;
  f.Y("A").SetCurrentValue(0.25);
  f.Y("B").SetCurrentValue(0.5);
  f.X1("A").SetCurrentValue(0.125);
  f.X1("B").SetCurrentValue(0.5);
  f.X2("A").SetCurrentValue(0.0);
  f.X2("B").SetCurrentValue(1.0);
  // Y gives 0.25 + 0.5 = 0.75 for two of the sums, X1 gives 0.125 + 0.5 = 0.625 and X2 gives 0.0 +
  // 1.0 = 1.0.
  EXPECT_EQ(f.Sigma88520104(), 0.75);
  EXPECT_EQ(f.Sigma88520864(), 0.75);
  EXPECT_EQ(f.Sigma88520448(), 0.625);
  EXPECT_EQ(f.Sigma88521208(), 1.0);
}

TEST(Flash2WMembers, ACopyTakesTheBookkeepingOfItsPasses) {
  Flash2WRun run;
  EQ_PROPS_FLASH2W& flash = *run.flash;
  // Sets bookkeeping and a variable on the source to values a fresh flash would not have, so the
  // copy's values show they came from the assignment.
  flash.m_groupBase = 40;
  flash.T.SetCurrentValue(321.0);
  // The copy is reference counted: the AddRef here is balanced by the Release at the end of the
  // test.
  auto* copy = new EQ_PROPS_FLASH2W(true);
  copy->AddRef();
  *copy = flash;
  EXPECT_EQ(copy->m_groupBase, 40);
  // {A, B, C} without the water: Equation, Rigorous gives 4n + 23.
  EXPECT_EQ(copy->m_localEqnCount, 35);
  // The pattern length is checked only as equal to the source's and above zero, not against a
  // fixed number.
  EXPECT_EQ(copy->m_patternLength, flash.m_patternLength);
  EXPECT_GT(copy->m_patternLength, 0);
  EXPECT_EQ(copy->T.v(), 321.0);
  copy->Release();
}

TEST(Flash2WMembers, TheFactoryMakesAConstructedFlash) {
  host::ModelLibrary library;
  // Stops the test with the library's own error text if loading failed.
  ASSERT_TRUE(library.ok()) << library.error();
  host::Session session;
  ASSERT_TRUE(session.Create(library, "PROPS_FLASH2W"));
  EXPECT_STREQ(session.root()->EQ_DefaultDESCRIPTION(), "Model PROPS_FLASH2W\tV7.3");
  ASSERT_TRUE(session.Drive());
  // No components: Equation, Rigorous, the water statements once each.
  EXPECT_EQ(host::MakeReport(session).containers.at(0).localEqnCount, 23);
  EXPECT_NE(library.Symbol("PROPS_FLASH2WPropertyInfo"), nullptr);
  // The compatibility symbol is read through an int pointer and must hold 6.
  const int* compatibility = static_cast<const int*>(library.Symbol("_CompatibilityPROPS_FLASH2W"));
  ASSERT_NE(compatibility, nullptr);
  EXPECT_EQ(*compatibility, 6);
  EXPECT_NE(library.Symbol("_JacDataPROPS_FLASH2W"), nullptr);
}

}  // namespace
