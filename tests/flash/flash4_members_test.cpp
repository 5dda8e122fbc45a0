// The four-phase flash as an object: its members and their registration,
// what its references reach, its dimensions, identity, copies, sums and
// factory, and what a holder that does not fit gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/flash/flash4_support.h"
#include "tests/support/quorvel.h"

namespace {

using flashtest::Flash4Case;
using flashtest::Flash4Run;
using flashtest::Registration;

// In registration order: the links, the references to the holder, then the
// flash's own, the key components' index set right before its array.
const std::vector<Registration> kMembers = {
    {"GLOBALFLASHBASIS", "global", "Global flash calculation method"},
    {"GLOBALFLASHSMOOTHTOL", "global", "Global tolerance for SmoothEquation flash"},
    {"GLOBALLLSTABILITYCHECK", "global", "Check for liquid-liquid stability - requires tearing = Update"},
    {"GLOBALPROPDAMPING", "global", "Flag for damping local property coefficients"},
    {"GLOBALPROPMODE", "global", "Global property mode"},
    {"MONSET", "global", nullptr},
    {"P_MAX", "global", "Pressure upper limit (bar)"},
    {"P_MIN", "global", "Pressure lower limit (bar)"},
    {"T_MAX", "global", "Temperature upper limit (C)"},
    {"T_MIN", "global", "Temperature lower limit (C)"},
    {"CHI", "external", nullptr},
    {"HL1", "external", nullptr},
    {"HL2", "external", nullptr},
    {"HLP", "external", nullptr},
    {"HV", "external", nullptr},
    {"KP2", "external", nullptr},
    {"LF1", "external", nullptr},
    {"LF2", "external", nullptr},
    {"LFP", "external", nullptr},
    {"MWC", "external", nullptr},
    {"MWL1", "external", nullptr},
    {"MWL2", "external", nullptr},
    {"MWP", "external", nullptr},
    {"P", "external", nullptr},
    {"PARTITION", "external", nullptr},
    {"PHIP", "external", nullptr},
    {"PSAT", "external", nullptr},
    {"RHOL1", "external", nullptr},
    {"RHOL2", "external", nullptr},
    {"RHOLP", "external", nullptr},
    {"RHOML1", "external", nullptr},
    {"RHOV", "external", nullptr},
    {"SFLOWC", "external", nullptr},
    {"SMOMC", "external", nullptr},
    {"T", "external", nullptr},
    {"TAU_KPY", "external", nullptr},
    {"VF", "external", nullptr},
    {"X1", "external", nullptr},
    {"X2", "external", nullptr},
    {"XMA", "external", nullptr},
    {"XMM", "external", nullptr},
    {"XMP", "external", nullptr},
    {"XP", "external", nullptr},
    {"Y", "external", nullptr},
    {"ZMOMC", "external", nullptr},
    {"POLYNRTL", "member", nullptr},
    {"PROPMODE", "member", "Property calculation method"},
    {"FLASHBASIS", "member", "Basis for solving flash"},
    {"RIGOR", "member", nullptr},
    {"PROPDAMPING", "member", "Local property damping flag"},
    {"FLASHSMOOTHTOL", "member", "Tolerance for SmoothEquation Flash"},
    {"LLSTABILITYCHECK", "member", "Check for liquid-liquid stability"},
    {"KEYCOMPS", "member", "Key components"},
    {"EQ_KEYCOMPSA_SET1", "member", nullptr},
    {"KEYCOMPSA", "member", nullptr},
    {"LIQIDMETHOD", "member", "Liquid phase identification method"},
    {"Z", "member", nullptr},
    {"VFR", "member", nullptr},
    {"H", "member", nullptr},
    {"MWV", "member", nullptr},
    {"EFF1", "member", "Liquid 1 component efficiency"},
    {"EFF2", "member", "Liquid 2 component efficiency"},
    {"YIN", "member", nullptr},
    {"RESID", "member", nullptr},
    {"POLYMER", "member", nullptr},
    {"K1", "member", nullptr},
    {"K2", "member", nullptr},
    {"KPC", "member", nullptr},
    {"RHOML2", "member", nullptr},
    {"LOCK1", "member", nullptr},
    {"LOCK2", "member", nullptr},
    {"VFACTOR", "member", nullptr},
    {"L1FACTOR", "member", nullptr},
    {"L2FACTOR", "member", nullptr},
    {"PFACTOR", "member", nullptr},
    {"ZFACTOR", "member", nullptr},
    {"DSID", "member", nullptr},
    {"SEGMENTS", "member", nullptr},
    {"TMOMC", "member", nullptr},
};

// The table is checked against the report in order, so a member registered out of place fails at
// its own index. The report is filtered to the flash's top-level members: 10 globals, 35
// references and 34 own members.
TEST(Flash4Members, RegisteredInTableOrderWithTheirDescriptions) {
  // The table's own length is pinned first, so a row dropped or doubled in the table fails here
  // rather than as a shifted comparison further down.
  ASSERT_EQ(kMembers.size(), 79u);
  Flash4Run run;
  std::vector<const host::Report::Member*> members;
  // Only paths under "FLASH." count, with array elements and the component list left out, so what
  // remains is one entry per registered member, in registration order.
  for (const host::Report::Member& m : run.report.members)
    if (m.path.rfind("FLASH.", 0) == 0 && m.kind != "element" && m.path != "FLASH.ComponentList")
      members.push_back(&m);
  // The sizes must agree before the loop, or members[k] would index past the end of the filtered
  // list.
  ASSERT_EQ(members.size(), kMembers.size());
  for (size_t k = 0; k < kMembers.size(); ++k) {
    SCOPED_TRACE(kMembers[k].name);
    EXPECT_EQ(members[k]->path, std::string("FLASH.") + kMembers[k].name);
    EXPECT_EQ(members[k]->kind, kMembers[k].kind);
    // A null description in the table means the member registers none, so it is compared with
    // nullopt rather than with an empty string, which would be a description of its own.
    EXPECT_EQ(members[k]->description, kMembers[k].description != nullptr
                                           ? std::optional<std::string>(kMembers[k].description)
                                           : std::nullopt);
    // Every member, global, reference or own, reports direction 0.
    EXPECT_EQ(members[k]->direction, 0);
  }
  // Every reference reaches the holder's property of its name.
  for (const host::Report::Member* m : members)
    if (m->kind == "external") {
      // substr(6) strips "FLASH.", so "FLASH.PSAT" must reach "PSAT": each reference is bound to
      // the holder's property of the same name.
      EXPECT_EQ(m->reaches, m->path.substr(6)) << m->path;
    }
  // RIGOR is the runtime's plain text parameter: any text, no valid set.
  EXPECT_EQ(run.flash->RIGOR.CurrentValid().SetSize(), 0);
  // LIQIDMETHOD's valid set has two texts, "Density" and the quoted "Key components" as one
  // element, and it starts at "Density".
  EXPECT_TRUE(run.flash->LIQIDMETHOD.CurrentValid().SameSet(EQ_StrSetValue("Density\"Key components\"").Set()));
  EXPECT_STREQ(run.flash->LIQIDMETHOD.v(), "Density");
}

// Each member's class, as the members tables give it; a reference is the
// runtime's reference to the type of the holder's property.
TEST(Flash4Members, EachMemberHasItsClass) {
  using flashtest::Reference;
  // Join concatenates three lists in registration order: the globals, references and first own
  // members, then the key components' classes from the shared helper, then the rest of the own
  // members from Z on.
  Flash4Run run;
  flashtest::ExpectMemberClasses(run.report, "FLASH.", flashtest::Join({{
      {"GLOBALFLASHBASIS", "EQ_Global<EQ_FLASHMODE>"},
      {"GLOBALFLASHSMOOTHTOL", "EQ_Global<EQ_FLASHSMOOTHTOL>"},
      {"GLOBALLLSTABILITYCHECK", "EQ_Global<EQ_ONOFF>"},
      {"GLOBALPROPDAMPING", "EQ_Global<EQ_ONOFF>"},
      {"GLOBALPROPMODE", "EQ_Global<EQ_PROPERTYMODE>"},
      {"MONSET", "EQ_Global<EQ_STRINGSET>"},
      {"P_MAX", "EQ_Global<EQ_REALPARAMETER>"},
      {"P_MIN", "EQ_Global<EQ_REALPARAMETER>"},
      {"T_MAX", "EQ_Global<EQ_REALPARAMETER>"},
      {"T_MIN", "EQ_Global<EQ_REALPARAMETER>"},
      {"CHI", Reference("EQ_ARRAY_S<EQ_POS_LARGE,EQ_POS_LARGE>")},
      {"HL1", Reference("EQ_ENTH_MOL_LIQ")},
      {"HL2", Reference("EQ_ENTH_MOL_LIQ")},
      {"HLP", Reference("EQ_ENTH_MOL_LIQ")},
      {"HV", Reference("EQ_ENTH_MOL_VAP")},
      {"KP2", Reference("EQ_ARRAY_S<EQ_K_VALUE,EQ_K_VALUE>")},
      {"LF1", Reference("EQ_LIQFRACTION")},
      {"LF2", Reference("EQ_LIQFRACTION")},
      {"LFP", Reference("EQ_LIQFRACTION")},
      {"MWC", Reference("EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT>")},
      {"MWL1", Reference("EQ_MOLWEIGHT")},
      {"MWL2", Reference("EQ_MOLWEIGHT")},
      {"MWP", Reference("EQ_MOLWEIGHT")},
      {"P", Reference("EQ_PRESSURE")},
      {"PARTITION", Reference("EQ_YESNO")},
      {"PHIP", Reference("EQ_FRACTION")},
      {"PSAT", Reference("EQ_ARRAY_S<EQ_PRESSURE,EQ_PRESSURE>")},
      {"RHOL1", Reference("EQ_DENS_MOL_LIQ")},
      {"RHOL2", Reference("EQ_DENS_MOL_LIQ")},
      {"RHOLP", Reference("EQ_DENS_MOL_LIQ")},
      {"RHOML1", Reference("EQ_DENS_MASS_LIQ")},
      {"RHOV", Reference("EQ_DENS_MOL_VAP")},
      {"SFLOWC", Reference("EQ_ARRAY_S<EQ_SEG_MASS,EQ_SEG_MASS>")},
      {"SMOMC", Reference("EQ_SMOM_MASS")},
      {"T", Reference("EQ_TEMPERATURE")},
      {"TAU_KPY", Reference("EQ_REALPARAMETER")},
      {"VF", Reference("EQ_VAPFRACTION")},
      {"X1", Reference("EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>")},
      {"X2", Reference("EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>")},
      {"XMA", Reference("EQ_ARRAY_S<EQ_MASSFRACTION,EQ_MASSFRACTION>")},
      {"XMM", Reference("EQ_ARRAY_S<EQ_MASSFRACTION,EQ_MASSFRACTION>")},
      {"XMP", Reference("EQ_ARRAY_S<EQ_MASSFRACTION,EQ_MASSFRACTION>")},
      {"XP", Reference("EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>")},
      {"Y", Reference("EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>")},
      {"ZMOMC", Reference("EQ_ZMOM_MASS")},
      {"POLYNRTL", "EQ_COMPONENTLISTNAME"},
      {"PROPMODE", "EQ_PROPERTYMODE"},
      {"FLASHBASIS", "EQ_FLASHMODE"},
      {"RIGOR", "EQ_STRINGPARAMETER"},
      {"PROPDAMPING", "EQ_ONOFF"},
      {"FLASHSMOOTHTOL", "EQ_FLASHSMOOTHTOL"},
  }, flashtest::KeyComponentClasses(), {
      {"Z", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
      {"VFR", "EQ_VAPFRACTION_WIDE"},
      {"H", "EQ_ENTH_MOL"},
      {"MWV", "EQ_MOLWEIGHT"},
      {"EFF1", "EQ_ARRAY_S<EQ_POS_SMALL,EQ_POS_SMALL>"},
      {"EFF2", "EQ_ARRAY_S<EQ_POS_SMALL,EQ_POS_SMALL>"},
      {"YIN", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
      {"RESID", "EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE>"},
      {"POLYMER", "EQ_STRINGSET"},
      {"K1", "EQ_ARRAY_S<EQ_K_VALUE,EQ_K_VALUE>"},
      {"K2", "EQ_ARRAY_S<EQ_K_VALUE,EQ_K_VALUE>"},
      {"KPC", "EQ_ARRAY_S<EQ_K_VALUE,EQ_K_VALUE>"},
      {"RHOML2", "EQ_DENS_MASS_LIQ"},
      {"LOCK1", "EQ_NOTYPE"},
      {"LOCK2", "EQ_NOTYPE"},
      {"VFACTOR", "EQ_PHASEFACTOR"},
      {"L1FACTOR", "EQ_PHASEFACTOR"},
      {"L2FACTOR", "EQ_PHASEFACTOR"},
      {"PFACTOR", "EQ_PHASEFACTOR"},
      {"ZFACTOR", "EQ_NOTYPE"},
      {"DSID", "EQ_NOTYPE"},
      {"SEGMENTS", "EQ_STRINGSET"},
      {"TMOMC", "EQ_TMOM_MASS"},
  }}));
}

// Constructing the object must not register anything; the members in kMembers only appear once
// Construct runs.
TEST(Flash4Members, NothingRegisteredUntilConstruct) {
  flashtest::ExpectNothingRegisteredUntilConstruct<EQ_PROPS_FLASH4>(kMembers);
}

// Each reference is checked by the kind of object it accepts, which need not match the class
// listed for it in the previous test.
TEST(Flash4Members, WhatEachReferenceTakes) {
  Flash4Run run;
  EQ_PROPS_FLASH4& f = *run.flash;
  // The 21 scalar references all take real variables.
  for (const EQ_ExternalBase* variable : std::vector<const EQ_ExternalBase*>{
           &f.HL1, &f.HL2, &f.HLP, &f.HV, &f.LF1, &f.LF2, &f.LFP, &f.MWL1, &f.MWL2, &f.MWP, &f.P, &f.PHIP, &f.RHOL1,
           &f.RHOL2, &f.RHOLP, &f.RHOML1, &f.RHOV, &f.SMOMC, &f.T, &f.VF, &f.ZMOMC})
    EXPECT_STREQ(variable->ExternalTypeName(), qv::KindIdentity<EQ_REALVARIABLE>()) << variable->Name();
  // PARTITION is listed as a reference to EQ_YESNO but accepts a string parameter, and TAU_KPY
  // accepts a real parameter.
  EXPECT_STREQ(f.PARTITION.ExternalTypeName(), qv::KindIdentity<EQ_STRINGPARAMETER>());
  EXPECT_STREQ(f.TAU_KPY.ExternalTypeName(), qv::KindIdentity<EQ_REALPARAMETER>());
  // The 12 per-component references all accept matrices.
  for (const EQ_ExternalBase* array : std::vector<const EQ_ExternalBase*>{
           &f.CHI, &f.KP2, &f.MWC, &f.PSAT, &f.SFLOWC, &f.X1, &f.X2, &f.XMA, &f.XMM, &f.XMP, &f.XP, &f.Y})
    EXPECT_STREQ(array->ExternalTypeName(), qv::KindIdentity<EQ_Matrix>()) << array->Name();
  // Through a reference the flash works on the holder's own objects.
  EXPECT_EQ(&*f.T, &run.holder->T);
  EXPECT_EQ(&*f.PSAT, &run.holder->PSAT);
  EXPECT_EQ(&*f.TAU_KPY, &run.holder->TAU_KPY);
}

TEST(Flash4Members, DimensionsOfItsOwnArrays) {
  struct Case {
    int components;
    std::string keys;
    int keyElements;
  };
  // KEYCOMPSA always has one more element than there are keys, whatever the component count: no
  // keys give 1, "K" gives 2, "C,A" gives 3.
  for (const Case& c : {Case{0, "", 1}, Case{3, "", 1}, Case{3, "C,A", 3}, Case{0, "K", 2}}) {
    SCOPED_TRACE(std::to_string(c.components) + " components, keys " + c.keys);
    flashtest::Flash4Inputs in = Flash4Case(flashtest::Components(c.components));
    // The flash assigns KEYCOMPS the empty set: the user gives it.
    in.sets = {{"KEYCOMPS", c.keys}};
    Flash4Run run(in);
    // The first sizing of the flash's arrays, in order; the holder sizes the
    // arrays the references reach.
    std::vector<std::string> order;
    // Every sizing record must belong to the flash or the holder. Only the flash's first nine are
    // kept, so later resizings of the same arrays do not disturb the order.
    for (const zrk::DimRecord& d : run.session.recorder().dims) {
      EXPECT_TRUE(d.array->Owner() == run.flash || d.array->Owner() == run.holder) << d.array->Name();
      if (d.array->Owner() == run.flash && order.size() < 9) order.push_back(d.array->Name());
    }
    // KEYCOMPSA is sized before the component arrays.
    EXPECT_EQ(order, (std::vector<std::string>{"KEYCOMPSA", "Z", "EFF1", "EFF2", "YIN", "RESID", "K1", "K2", "KPC"}));
    // Each of the flash's per-component arrays has one element per component, and none when there
    // are no components.
    for (const EQ_Matrix* array : std::vector<const EQ_Matrix*>{&run.flash->Z, &run.flash->EFF1, &run.flash->EFF2,
                                                                &run.flash->YIN, &run.flash->RESID, &run.flash->K1,
                                                                &run.flash->K2, &run.flash->KPC})
      EXPECT_EQ(array->ElementCount(), c.components) << array->Name();
    EXPECT_EQ(run.flash->KEYCOMPSA.ElementCount(), c.keyElements);
    // The holder's XP follows the flash's component count.
    EXPECT_EQ(run.holder->XP.ElementCount(), c.components);
    // No warnings even for key "K" with no components, since KEYCOMPSA is sized from the keys
    // themselves.
    EXPECT_TRUE(run.session.recorder().warnings.empty()) << testing::PrintToString(run.session.recorder().warnings);
  }
}

TEST(Flash4Members, IdentityAndDerivation) {
  // The identity text holds a tab before the version, and the default description repeats it
  // exactly.
  EXPECT_STREQ(EQ_PROPS_FLASH4::EQ_ContainerId(), "Model PROPS_FLASH4\tV7.3");
  Flash4Run run;
  EXPECT_STREQ(run.flash->EQ_DefaultDESCRIPTION(), "Model PROPS_FLASH4\tV7.3");
  struct Case {
    const char* text;
    bool derives;
  };
  // Derivation accepts the full text in any letter case. It rejects a text without the version,
  // one naming another model, and one with a space where the tab belongs.
  for (const Case& c : {Case{"Model PROPS_FLASH4\tV7.3", true}, Case{"model props_flash4\tv7.3", true},
                        Case{"Model PROPS_FLASH4", false}, Case{"Model PROPS_FLASH3\tV7.3", false},
                        Case{"Model PROPS_FLASH4 V7.3", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run.flash->ContainerDerivesFrom(c.text), c.derives);
  }
  // With a one-row buffer, both Residuals and Jacobian return 0 and leave the buffer untouched, so
  // 7.0 survives.
  double rows[1] = {7.0};
  EXPECT_EQ(run.flash->Residuals(rows, 1, 1), 0);
  EXPECT_EQ(run.flash->Jacobian(rows, 1, 1), 0);
  EXPECT_EQ(rows[0], 7.0);
}

// The five sums read the holder's compositions over the flash's components.
TEST(Flash4Members, SumsOfTheHoldersCompositions) {
  Flash4Run run;
  FourPhaseHolder& h = *run.holder;
  // The values are binary fractions, so the sums are exact and EXPECT_EQ is safe. Column totals
  // are Y 0.75, X1 0.875, X2 1.0 and XP 0.4375, and each expected sum below is one of these
  // totals.
  for (const auto& [c, y, x1, x2, xp] : std::vector<std::tuple<const char*, double, double, double, double>>{
           {"A", 0.25, 0.5, 0.0, 0.125}, {"B", 0.5, 0.125, 1.0, 0.25}, {"C", 0.0, 0.25, 0.0, 0.0625}}) {
    h.Y(c).SetCurrentValue(y);
    h.X1(c).SetCurrentValue(x1);
    h.X2(c).SetCurrentValue(x2);
    h.XP(c).SetCurrentValue(xp);
  }
  EQ_PROPS_FLASH4& f = *run.flash;
  EXPECT_EQ(f.Sigma89183944(), 0.75);
  EXPECT_EQ(f.Sigma89184288(), 0.875);
  EXPECT_EQ(f.Sigma89184704(), 0.75);
  EXPECT_EQ(f.Sigma89185048(), 1.0);
  EXPECT_EQ(f.Sigma89204112(), 0.4375);

  // With no components, every sum is over nothing and is 0.0.
  Flash4Run empty(Flash4Case({}));
  EXPECT_EQ(empty.flash->Sigma89183944(), 0.0);
  EXPECT_EQ(empty.flash->Sigma89184288(), 0.0);
  EXPECT_EQ(empty.flash->Sigma89184704(), 0.0);
  EXPECT_EQ(empty.flash->Sigma89185048(), 0.0);
  EXPECT_EQ(empty.flash->Sigma89204112(), 0.0);
}

TEST(Flash4Members, ACopyTakesTheBookkeepingOfItsPasses) {
  Flash4Run run;
  EQ_PROPS_FLASH4& flash = *run.flash;
  flash.m_groupBase = 40;
  flash.MWV.SetCurrentValue(44.0);
  // The copy is reference counted: AddRef before use, and the Release at the end balances it.
  auto* copy = new EQ_PROPS_FLASH4(true);
  copy->AddRef();
  *copy = flash;
  // Assignment carries the bookkeeping of the counting and pattern passes along with the member
  // values.
  EXPECT_EQ(copy->m_groupBase, 40);
  // {A, B, C}, no polymer and MONSET empty: 23 + 5n.
  EXPECT_EQ(copy->m_localEqnCount, 38);
  EXPECT_EQ(copy->m_patternLength, flash.m_patternLength);
  EXPECT_GT(copy->m_patternLength, 0);
  EXPECT_EQ(copy->MWV.v(), 44.0);
  // With no keys given, EQ_KEYCOMPSA_SET1 holds the single element "0".
  EXPECT_TRUE(copy->EQ_KEYCOMPSA_SET1.v().SameSet(EQ_StrSetValue("0").Set()));
  // POLYNRTL names the list "Polymer" but holds no elements.
  EXPECT_EQ(copy->POLYNRTL.ListName(), "Polymer");
  EXPECT_EQ(copy->POLYNRTL.v().SetSize(), 0);
  copy->Release();
}

TEST(Flash4Members, TheFactoryMakesAConstructedFlash) {
  // The session is created from the library by model name, without a holder, and the root carries
  // the flash's identity text.
  host::ModelLibrary library;
  ASSERT_TRUE(library.ok()) << library.error();
  host::Session session;
  ASSERT_TRUE(session.Create(library, "PROPS_FLASH4"));
  EXPECT_STREQ(session.root()->EQ_DefaultDESCRIPTION(), "Model PROPS_FLASH4\tV7.3");
  // The exported data symbols are read through raw pointers, so each is checked for null before it
  // is dereferenced.
  EXPECT_NE(library.Symbol("PROPS_FLASH4PropertyInfo"), nullptr);
  const int* compatibility = static_cast<const int*>(library.Symbol("_CompatibilityPROPS_FLASH4"));
  ASSERT_NE(compatibility, nullptr);
  EXPECT_EQ(*compatibility, 6);
  const int* data = static_cast<const int*>(library.Symbol("_JacDataPROPS_FLASH4"));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data[0], 220);
}

// The command exits with status 1. Its output holds one error per external member, yet it still
// prints the equation count, 38 = 23 + 5 * 3 for A, B and C.
TEST(Flash4Members, AHolderThatDoesNotFit) {
  // Alone: each of the 35 references reaches nothing, and the flash still
  // counts and emits on stand-ins.
  const testsupport::Output alone = testsupport::Quorvel("show PROPS_FLASH4 --components A,B,C");
  EXPECT_EQ(alone.status, 1);
  for (const Registration& m : kMembers)
    if (std::string(m.kind) == "external") {
      EXPECT_NE(alone.text.find(std::string("error: reference ") + m.name + " "), std::string::npos) << m.name;
    }
  EXPECT_NE(alone.text.find("Counts: 38 equations"), std::string::npos) << alone.text;

  // A flash component the holder's arrays lack gets its element, with a
  // warning for each array an equation or call reaches it in.
  {
    // The holder has A and B while the flash has A, B and D, so D is added to each holder array it
    // is used through.
    host::Session session;
    testsupport::AdoptNew<FourPhaseHolder>(session, "F4HOLDER");
    session.SetComponents("", {"A", "B"});
    session.SetComponents("FLASH", {"A", "B", "D"});
    // The missing component produces warnings only, so Drive still succeeds.
    EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    std::vector<std::string> warnings = session.recorder().warnings;
    // Sorting makes the comparison independent of the order in which warnings are emitted.
    std::sort(warnings.begin(), warnings.end());
    std::vector<std::string> expected;
    // D reaches KP2, X1, X2, XP and Y, and one warning is expected for each of these arrays.
    for (const char* array : {"KP2", "X1", "X2", "XP", "Y"})
      expected.push_back(std::string("F4HOLDER: array ") + array + " has element (\"D\") outside its index sets");
    EXPECT_EQ(warnings, expected);
  }

  // A polymer or a solvent of MONSET outside the component list: the
  // holder's arrays get the element its statements reach, with a warning.
  {
    // Q is a polymer and R is in MONSET, and neither is a component. CHI and PSAT get R through
    // the solvent activity, X1 and X2 get Q through the exclusions, and Y gets both.
    flashtest::Flash4Inputs in = Flash4Case({"A", "B"}, {"Q"}, "R");
    Flash4Run run(in);
    std::vector<std::string> warnings = run.session.recorder().warnings;
    std::sort(warnings.begin(), warnings.end());
    std::vector<std::string> expected;
    for (const auto& [array, element] : std::vector<std::pair<std::string, std::string>>{
             {"CHI", "R"}, {"PSAT", "R"}, {"X1", "Q"}, {"X2", "Q"}})
      expected.push_back("F4HOLDER: array " + array + " has element (\"" + element + "\") outside its index sets");
    // Two elements of one array are one warning.
    expected.push_back("F4HOLDER: array Y has 2 elements outside its index sets: (\"Q\") and (\"R\")");
    EXPECT_EQ(warnings, expected);
    // Q and R are no components: both equilibrium calls and the partition
    // run over A and B.
    EXPECT_EQ(run.ownEquations(), 23 + 3 + 4 + 4 + 2 + 1);
  }

  // Properties of the wrong kind are errors naming both ends; the rest
  // reach nothing.
  host::Session session;
  // The wrong holder's LF1 and PHIP are not real variables, so Drive fails.
  testsupport::AdoptNew<FourPhaseWrongHolder>(session, "F4WRONGHOLDER");
  session.SetComponents("", {"A"});
  EXPECT_FALSE(session.Drive());
  const std::vector<std::string>& errors = session.recorder().errors;
  // Each expected error is looked up rather than compared as a whole list, because the other
  // references add errors of their own.
  for (const char* error : {"reference FLASH.LF1 reaches LF1, which is not a Variable REALVARIABLE\tV7.3",
                            "reference FLASH.PHIP reaches PHIP, which is not a Variable REALVARIABLE\tV7.3"})
    EXPECT_NE(std::find(errors.begin(), errors.end(), error), errors.end()) << testing::PrintToString(errors);
}

}  // namespace
