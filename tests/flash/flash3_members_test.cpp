// The three-phase flash as an object: its members and their registration,
// its dimensions, identity, copies, sums and factory.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/flash/flash3_support.h"

namespace {

using flashtest::Flash3Run;
using flashtest::Inputs;

struct Registration {
  const char* name;
  const char* kind;
  const char* description;  // null: none
};

// In registration order: the key components' index set right before the
// array it indexes.
const std::vector<Registration> kMembers = {
    {"GLOBALFLASHBASIS", "global", "Global flash calculation method"},
    {"GLOBALFLASHSMOOTHTOL", "global", "Global tolerance for SmoothEquation flash"},
    {"GLOBALLLSTABILITYCHECK", "global", "Check for liquid-liquid stability - requires tearing = Update"},
    {"GLOBALPROPDAMPING", "global", "Flag for damping local property coefficients"},
    {"GLOBALPROPMODE", "global", "Global property mode"},
    {"P_MAX", "global", "Pressure upper limit (bar)"},
    {"P_MIN", "global", "Pressure lower limit (bar)"},
    {"T_MAX", "global", "Temperature upper limit (C)"},
    {"T_MIN", "global", "Temperature lower limit (C)"},
    {"PROPMODE", "member", "Property calculation method"},
    {"EFFTYPE", "member", "Efficiency type"},
    {"FLASHBASIS", "member", "Basis for solving flash"},
    {"RIGOR", "member", nullptr},
    {"PROPDAMPING", "member", "Local property damping flag"},
    {"FLASHSMOOTHTOL", "member", "Tolerance for SmoothEquation Flash"},
    {"LLSTABILITYCHECK", "member", "Check for liquid-liquid stability"},
    {"KEYCOMPS", "member", "Key components"},
    {"EQ_KEYCOMPSA_SET1", "member", nullptr},
    {"KEYCOMPSA", "member", nullptr},
    {"LIQIDMETHOD", "member", "Liquid phase identification method"},
    {"VALIDPHASES", "member", nullptr},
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
    {"K2", "member", nullptr},
    {"RHOML1", "member", nullptr},
    {"RHOML2", "member", nullptr},
    {"LOCK1", "member", nullptr},
    {"LOCK2", "member", nullptr},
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

// Every reported member that is not an element and not the ComponentList path is kept in report
// order, so the comparison below checks both the names and their registration order, position by
// position.
TEST(Flash3Members, RegisteredInTableOrderWithTheirDescriptions) {
  // Guards the table itself: 9 global rows plus 52 member rows make 61, so a row dropped or added
  // by mistake fails here first.
  ASSERT_EQ(kMembers.size(), 61u);
  Flash3Run run;
  std::vector<const host::Report::Member*> members;
  for (const host::Report::Member& m : run.report.members)
    if (m.kind != "element" && m.path != "ComponentList") members.push_back(&m);
  // Asserted rather than expected: the indexed loop below reads members[k] for every k in kMembers
  // and must not run past either vector.
  ASSERT_EQ(members.size(), kMembers.size());
  for (size_t k = 0; k < kMembers.size(); ++k) {
    SCOPED_TRACE(kMembers[k].name);
    EXPECT_EQ(members[k]->path, kMembers[k].name);
    EXPECT_EQ(members[k]->kind, kMembers[k].kind);
    EXPECT_EQ(members[k]->description, kMembers[k].description != nullptr
                                           ? std::optional<std::string>(kMembers[k].description)
                                           : std::nullopt);
    // Every registered member, global or not, is expected to carry direction 0.
    EXPECT_EQ(members[k]->direction, 0);
  }
  // RIGOR and VALIDPHASES are the runtime's plain text parameters: any
  // text, no valid set; the identification method offers its two.
  EXPECT_EQ(run.flash->RIGOR.CurrentValid().SetSize(), 0);
  // A set size of 0 means no valid set is offered, so any text is accepted.
  EXPECT_EQ(run.flash->VALIDPHASES.CurrentValid().SetSize(), 0);
  EXPECT_TRUE(run.flash->LIQIDMETHOD.CurrentValid().SameSet(EQ_StrSetValue("Density\"Key components\"").Set()));
  // Of the two offered methods, the default is the first, "Density".
  EXPECT_STREQ(run.flash->LIQIDMETHOD.v(), "Density");
}

// Each member's class, as the members table gives it: a variable of a
// neighbouring type (a liquid fraction registered as a plain fraction) is
// caught here.
TEST(Flash3Members, EachMemberHasItsClass) {
  Flash3Run run;
  // The expected classes come from the shared support table, so this test and others that use
  // ThreePhaseMemberClasses agree on each member's class.
  flashtest::ExpectMemberClasses(run.report, "", flashtest::ThreePhaseMemberClasses());
}

TEST(Flash3Members, NothingRegisteredUntilConstruct) {
  // The same 61-row kMembers table drives the check, so a member added to the table is also
  // checked before construction.
  flashtest::ExpectNothingRegisteredUntilConstruct<EQ_PROPS_FLASH3>(kMembers);
}

TEST(Flash3Members, DimensionsFollowTheKeysTheComponentsAndTheSegments) {
  struct Case {
    int components;
    std::string keys;
    std::vector<std::string> keySet;
    std::vector<std::string> segments;
  };
  // Example: 3 components, keys "C,A" and two segments give KEYCOMPS "C,A", SEGMENTS "S1,S2", ten
  // composition arrays of 3 elements, SFLOWC of 2 and KEYCOMPSA of 3 ("0", "C", "A"). The last
  // case shows that key sizing does not depend on the component count.
  const std::vector<Case> cases = {
      {0, "", {"0"}, {}},
      {3, "", {"0"}, {}},
      {3, "C,A", {"0", "C", "A"}, {"S1", "S2"}},
      {0, "K", {"0", "K"}, {"S1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.components) + " components, keys " + c.keys + ", " +
                 std::to_string(c.segments.size()) + " segments");
    Inputs in;
    in.components = flashtest::Components(c.components);
    // The flash gives SEGMENTS no value and KEYCOMPS none: the user gives them.
    std::string segments;
    // Joins with a comma only between names: {"S1", "S2"} gives "S1,S2" and no segments give "",
    // so an empty SEGMENTS value is also exercised.
    for (const std::string& s : c.segments) segments += (segments.empty() ? "" : ",") + s;
    in.sets = {{"SEGMENTS", segments}, {"KEYCOMPS", c.keys}};
    Flash3Run run(in);
    // The first sizing of the own arrays, in order.
    std::vector<std::string> order;
    for (const zrk::DimRecord& d : run.session.recorder().dims)
      if (d.array->Owner() == run.flash && order.size() < 12) order.push_back(d.array->Name());
    // KEYCOMPSA is sized before the component arrays, and SFLOWC, sized by segments, comes last.
    EXPECT_EQ(order, (std::vector<std::string>{"KEYCOMPSA", "X1", "X2", "Y", "Z", "EFF1", "EFF2", "YIN", "RESID",
                                               "K1", "K2", "SFLOWC"}));
    for (const char* array : {"X1", "X2", "Y", "Z", "EFF1", "EFF2", "YIN", "RESID", "K1", "K2"}) {
      // Each array is found by name in the session and read through EQ_Matrix, so every
      // composition-shaped array must take the component count, including 0.
      const auto* matrix = dynamic_cast<EQ_Matrix*>(run.session.Find(array));
      EXPECT_EQ(matrix->ElementCount(), c.components) << array;
    }
    // SFLOWC follows the segment count, not the component count.
    EXPECT_EQ(run.flash->SFLOWC.ElementCount(), static_cast<int>(c.segments.size()));
    // "0" and each key component, in the set's order; each key component's
    // element holds its name, "0" holds nothing.
    EXPECT_TRUE(run.flash->EQ_KEYCOMPSA_SET1.v().SameSet(SUValue::ParseSetText(
        [&] {
          // Builds the expected set text from keySet: {"0", "C", "A"} becomes 0"C"A", each entry
          // closed by a quote.
          std::string text;
          for (const std::string& k : c.keySet) text += k + "\"";
          return text;
        }()
            .c_str())));
    ASSERT_EQ(run.flash->KEYCOMPSA.ElementCount(), static_cast<int>(c.keySet.size()));
    // The "0" element is present even without keys and holds the empty string; each key element
    // holds its own name.
    for (const std::string& k : c.keySet) EXPECT_STREQ(run.flash->KEYCOMPSA(k.c_str()).v(), k == "0" ? "" : k.c_str());
    // No case, including zero components, may leave a warning.
    EXPECT_TRUE(run.session.recorder().warnings.empty()) << testing::PrintToString(run.session.recorder().warnings);
  }
}

TEST(Flash3Members, IdentityAndDerivation) {
  EXPECT_STREQ(EQ_PROPS_FLASH3::EQ_ContainerId(), "Model PROPS_FLASH3\tV7.3");
  // 23 characters: "Model " (6) plus "PROPS_FLASH3" (12) plus one tab plus "V7.3" (4), so the
  // separator must be a single tab.
  EXPECT_EQ(std::string(EQ_PROPS_FLASH3::EQ_ContainerId()).size(), 23u);
  Flash3Run run;
  EXPECT_STREQ(run.flash->EQ_DefaultDESCRIPTION(), "Model PROPS_FLASH3\tV7.3");
  struct Case {
    const char* text;
    bool derives;
  };
  // Matching ignores letter case, but it needs the tab and the version: no version, a space for
  // the tab, another model name or a longer name all fail to derive.
  for (const Case& c : {Case{"Model PROPS_FLASH3\tV7.3", true}, Case{"MODEL props_flash3\tv7.3", true},
                        Case{"Model PROPS_FLASH3", false}, Case{"Model PROPS_FLASH3 V7.3", false},
                        Case{"Model PROPS_FLASH2\tV7.3", false}, Case{"Model PROPS_FLASH3_EXT\tV7.3", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run.flash->ContainerDerivesFrom(c.text), c.derives);
  }
  // A one-row buffer preset to 7.0 shows that both calls return 0 and write nothing into it.
  double rows[1] = {7.0};
  EXPECT_EQ(run.flash->Residuals(rows, 1, 1), 0);
  EXPECT_EQ(run.flash->Jacobian(rows, 1, 1), 0);
  EXPECT_EQ(rows[0], 7.0);
}

TEST(Flash3Members, SumsOfTheCompositions) {
  {
    Inputs in;
    in.components = {};
    // With no components, all four sums are 0 rather than undefined.
    Flash3Run run(in);
    EXPECT_EQ(run.flash->Sigma88137232(), 0.0);
    EXPECT_EQ(run.flash->Sigma88137576(), 0.0);
    EXPECT_EQ(run.flash->Sigma88137992(), 0.0);
    EXPECT_EQ(run.flash->Sigma88138336(), 0.0);
  }
  Inputs in;
  in.components = {"A", "B", "C"};
  Flash3Run run(in);
  EQ_PROPS_FLASH3& f = *run.flash;
  // Dyadic fractions keep every sum exact in binary, so exact equality holds. Totals: Y is 1.0, X1
  // is 0.5 + 0.125 + 0.25 = 0.875, X2 is 0.5; only X1 totals 0.875 and only X2 totals 0.5.
  for (const auto& [c, y, x1, x2] : std::vector<std::tuple<const char*, double, double, double>>{
           {"A", 0.25, 0.5, 0.0}, {"B", 0.25, 0.125, 0.5}, {"C", 0.5, 0.25, 0.0}}) {
    f.Y(c).SetCurrentValue(y);
    f.X1(c).SetCurrentValue(x1);
    f.X2(c).SetCurrentValue(x2);
  }
  EXPECT_EQ(f.Sigma88137232(), 1.0);
  EXPECT_EQ(f.Sigma88137992(), 1.0);
  EXPECT_EQ(f.Sigma88137576(), 0.875);
  EXPECT_EQ(f.Sigma88138336(), 0.5);
}

TEST(Flash3Members, ACopyTakesTheBookkeepingOfItsPasses) {
  Flash3Run run;
  EQ_PROPS_FLASH3& flash = *run.flash;
  // Values set only on the source, so that their presence in the copy proves the assignment
  // carried them.
  flash.m_groupBase = 40;
  flash.T.SetCurrentValue(321.0);
  auto* copy = new EQ_PROPS_FLASH3(true);
  // The reference taken here is balanced by Release at the end, which ends the copy's life.
  copy->AddRef();
  *copy = flash;
  EXPECT_EQ(copy->m_groupBase, 40);
  // {A, B, C}: Equation, Rigorous with the stability check gives 23 + 5n.
  EXPECT_EQ(copy->m_localEqnCount, 38);
  EXPECT_EQ(copy->m_patternLength, flash.m_patternLength);
  EXPECT_GT(copy->m_patternLength, 0);
  EXPECT_EQ(copy->T.v(), 321.0);
  // The source run sets no key components, so the copied index set holds only "0".
  EXPECT_TRUE(copy->EQ_KEYCOMPSA_SET1.v().SameSet(EQ_StrSetValue("0").Set()));
  copy->Release();
}

TEST(Flash3Members, TheFactoryMakesAConstructedFlash) {
  host::ModelLibrary library;
  ASSERT_TRUE(library.ok()) << library.error();
  host::Session session;
  // The model is created by name through the loaded library, and the root it yields reports the
  // same container id as the class.
  ASSERT_TRUE(session.Create(library, "PROPS_FLASH3"));
  EXPECT_STREQ(session.root()->EQ_DefaultDESCRIPTION(), "Model PROPS_FLASH3\tV7.3");
  ASSERT_TRUE(session.Drive());
  // No components: Equation, Rigorous with the stability check.
  EXPECT_EQ(host::MakeReport(session).containers.at(0).localEqnCount, 23);
  EXPECT_NE(library.Symbol("PROPS_FLASH3PropertyInfo"), nullptr);
  const int* compatibility = static_cast<const int*>(library.Symbol("_CompatibilityPROPS_FLASH3"));
  ASSERT_NE(compatibility, nullptr);
  // Exported symbols are read straight from the library as ints, so each is first checked for null
  // before it is dereferenced.
  EXPECT_EQ(*compatibility, 6);
  const int* data = static_cast<const int*>(library.Symbol("_JacDataPROPS_FLASH3"));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data[0], 220);
}

}  // namespace
