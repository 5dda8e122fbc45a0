// The combined solids port: its links and locals, the defaults it gives the
// flowsheet's sets and interval counts, its PSD index sets and the start
// values and bounds of its substreams.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "ports/tvport.h"
#include "tests/support/adopt.h"
#include "tests/support/sizing.h"

namespace {

using testsupport::AdoptNew;

// Turns either kind of set into strings: text elements stay as they are and integer elements
// become decimal text, so integer sets can be compared with lists such as kOneToTen.
std::vector<std::string> Names(const SUValue& set) {
  std::vector<std::string> out;
  for (int k = 0; k < set.SetSize(); ++k) out.push_back(set.IsTextSet() ? set.Element(k) : std::to_string(set.Integer(k)));
  return out;
}

// Checks Members() by position: 30 base members and then 55 of the port's own, 85 in all. The 21
// globals come first in alphabetical order, then the component lists, integer sets and PSD counts,
// then the NC arrays and the CI arrays. Each PSD array is preceded by its EQ_PSD_*_SET2.
TEST(SolidsPort, RegistersTheChainThenItsLinksThenItsLocalsWithEachIndexSetBeforeItsArray) {
  host::Session session;
  auto* port = AdoptNew<EQ_TVPORT>(session, "TVPORT");
  // An expected row: the name, whether the member registers as Global, the class name as
  // host::ClassName prints it, and the description, where null means none.
  struct Registration {
    const char* name;
    bool global;
    const char* cls;
    const char* description;
  };
  // Class names have no space after their commas, matching the text ClassName returns, and each
  // global's type is wrapped in EQ_Global.
  const Registration own[] = {
      {"CAUSR1COMPS", true, "EQ_Global<EQ_STRINGSET>", "Components with CAUSR1 attribute"},
      {"CAUSR2COMPS", true, "EQ_Global<EQ_STRINGSET>", "Components with CAUSR2 attribute"},
      {"CAUSR3COMPS", true, "EQ_Global<EQ_STRINGSET>", "Components with CAUSR3 attribute"},
      {"CAUSR4COMPS", true, "EQ_Global<EQ_STRINGSET>", "Components with CAUSR4 attribute"},
      {"CAUSR5COMPS", true, "EQ_Global<EQ_STRINGSET>", "Components with CAUSR5 attribute"},
      {"CAUSRACOMPS", true, "EQ_Global<EQ_STRINGSET>", "Components with CAUSRA attribute"},
      {"CAUSRATTS", true, "EQ_Global<EQ_STRINGSET>", nullptr},
      {"CAUSRBCOMPS", true, "EQ_Global<EQ_STRINGSET>", "Components with CAUSRB attribute"},
      {"CAUSRCCOMPS", true, "EQ_Global<EQ_STRINGSET>", "Components with CAUSRC attribute"},
      {"CAUSRDCOMPS", true, "EQ_Global<EQ_STRINGSET>", "Components with CAUSRD attribute"},
      {"CAUSRECOMPS", true, "EQ_Global<EQ_STRINGSET>", "Components with CAUSRE attribute"},
      {"GENANALATTS", true, "EQ_Global<EQ_STRINGSET>", nullptr},
      {"GENANALCOMPS", true, "EQ_Global<EQ_STRINGSET>", "Components with GENANAL attribute"},
      {"NINTERVALSCI", true, "EQ_Global<EQ_INTEGERPARAMETER>", "Number of intervals for CI substreams"},
      {"NINTERVALSNC", true, "EQ_Global<EQ_INTEGERPARAMETER>", "Number of intervals for NC substreams"},
      {"PROXANALATTS", true, "EQ_Global<EQ_STRINGSET>", nullptr},
      {"PROXANALCOMPS", true, "EQ_Global<EQ_STRINGSET>", "Components with PROXANAL attribute"},
      {"SULFANALATTS", true, "EQ_Global<EQ_STRINGSET>", nullptr},
      {"SULFANALCOMPS", true, "EQ_Global<EQ_STRINGSET>", "Components with SULFANAL attribute"},
      {"ULTANALATTS", true, "EQ_Global<EQ_STRINGSET>", nullptr},
      {"ULTANALCOMPS", true, "EQ_Global<EQ_STRINGSET>", "Components with ULTANAL attribute"},
      {"NCSOLIDS", false, "EQ_COMPONENTLISTNAME", nullptr},
      {"CISOLIDS", false, "EQ_COMPONENTLISTNAME", nullptr},
      {"NCSOLID", false, "EQ_INTEGERSET", nullptr},
      {"CISOLID", false, "EQ_INTEGERSET", nullptr},
      {"PSDCI", false, "EQ_INTEGERPARAMETER", nullptr},
      {"PSDNC", false, "EQ_INTEGERPARAMETER", nullptr},
      {"T_NC", false, "EQ_ARRAY_I<EQ_TEMPERATURE,EQ_TEMPERATURE>", "Temperature"},
      {"FM_NC", false, "EQ_ARRAY_I<EQ_FLOW_MASS,EQ_FLOW_MASS>", "Mass flow rate"},
      {"ZM_NC", false, "EQ_ARRAY_IS<EQ_MASSFRACTION,EQ_MASSFRACTION>", "Mass fractions"},
      {"VM_NC", false, "EQ_ARRAY_I<EQ_VOL_MASS,EQ_VOL_MASS>", "Mass specific volume"},
      {"HM_NC", false, "EQ_ARRAY_I<EQ_ENTH_MASS,EQ_ENTH_MASS>", "Mass specific enthalpy"},
      {"EQ_PSD_NC_SET2", false, "EQ_INTEGERSET", nullptr},
      {"PSD_NC", false, "EQ_ARRAY_II<EQ_MASSFRACTION,EQ_MASSFRACTION>", "PSD weight fractions"},
      {"PROXANAL", false, "EQ_ARRAY_ISS<EQ_COMPONENTATTRIBUTE,EQ_COMPONENTATTRIBUTE>", "PROXANAL"},
      {"ULTANAL", false, "EQ_ARRAY_ISS<EQ_COMPONENTATTRIBUTE,EQ_COMPONENTATTRIBUTE>", "ULTANAL"},
      {"SULFANAL", false, "EQ_ARRAY_ISS<EQ_COMPONENTATTRIBUTE,EQ_COMPONENTATTRIBUTE>", "SULFANAL"},
      {"GENANAL", false, "EQ_ARRAY_ISS<EQ_COMPONENTATTRIBUTE,EQ_COMPONENTATTRIBUTE>", "GENANAL"},
      {"T_CI", false, "EQ_ARRAY_I<EQ_TEMPERATURE,EQ_TEMPERATURE>", "Temperature"},
      {"F_CI", false, "EQ_ARRAY_I<EQ_FLOW_MOL,EQ_FLOW_MOL>", "Molar flow rate"},
      {"Z_CI", false, "EQ_ARRAY_IS<EQ_MOLEFRACTION,EQ_MOLEFRACTION>", "Mole fractions"},
      {"V_CI", false, "EQ_ARRAY_I<EQ_VOL_MOL,EQ_VOL_MOL>", "Molar volume"},
      {"H_CI", false, "EQ_ARRAY_I<EQ_ENTH_MOL,EQ_ENTH_MOL>", "Molar enthalpy"},
      {"EQ_PSD_CI_SET2", false, "EQ_INTEGERSET", nullptr},
      {"PSD_CI", false, "EQ_ARRAY_II<EQ_MASSFRACTION,EQ_MASSFRACTION>", "PSD weight fractions"},
      {"CAUSR1", false, "EQ_ARRAY_ISS<EQ_COMPONENTATTRIBUTE,EQ_COMPONENTATTRIBUTE>", "CAUSR1 attributes"},
      {"CAUSR2", false, "EQ_ARRAY_ISS<EQ_COMPONENTATTRIBUTE,EQ_COMPONENTATTRIBUTE>", "CAUSR2 attributes"},
      {"CAUSR3", false, "EQ_ARRAY_ISS<EQ_COMPONENTATTRIBUTE,EQ_COMPONENTATTRIBUTE>", "CAUSR3 attributes"},
      {"CAUSR4", false, "EQ_ARRAY_ISS<EQ_COMPONENTATTRIBUTE,EQ_COMPONENTATTRIBUTE>", "CAUSR4 attributes"},
      {"CAUSR5", false, "EQ_ARRAY_ISS<EQ_COMPONENTATTRIBUTE,EQ_COMPONENTATTRIBUTE>", "CAUSR5 attributes"},
      {"CAUSRA", false, "EQ_ARRAY_ISS<EQ_COMPONENTATTRIBUTE,EQ_COMPONENTATTRIBUTE>", "CAUSRA attributes"},
      {"CAUSRB", false, "EQ_ARRAY_ISS<EQ_COMPONENTATTRIBUTE,EQ_COMPONENTATTRIBUTE>", "CAUSRB attributes"},
      {"CAUSRC", false, "EQ_ARRAY_ISS<EQ_COMPONENTATTRIBUTE,EQ_COMPONENTATTRIBUTE>", "CAUSRC attributes"},
      {"CAUSRD", false, "EQ_ARRAY_ISS<EQ_COMPONENTATTRIBUTE,EQ_COMPONENTATTRIBUTE>", "CAUSRD attributes"},
      {"CAUSRE", false, "EQ_ARRAY_ISS<EQ_COMPONENTATTRIBUTE,EQ_COMPONENTATTRIBUTE>", "CAUSRE attributes"},
  };
  // Members() holds the base members and the port's own members in one vector, so the port's own
  // rows start at index 30.
  const std::vector<EQ_Type*>& members = port->Members();
  ASSERT_EQ(members.size(), 85u);
  // The base chain's 30 come first (their table is the material ports' test's).
  EXPECT_EQ(members[0]->Name(), "F");
  // A spot check on the base: index 5 is V, whose description capitalises Volume, unlike V_CI's.
  EXPECT_EQ(members[5]->Name(), "V");
  EXPECT_STREQ(members[5]->Description(), "Molar Volume");
  // Index 29 is the base's last member, so the port's own table starts right after it.
  EXPECT_EQ(members[29]->Name(), "ZREV");
  for (size_t k = 0; k < std::size(own); ++k) {
    // k runs over all 55 own rows and reaches members[84], the last index the size assert allows.
    const EQ_Type* m = members[30 + k];
    SCOPED_TRACE(own[k].name);
    EXPECT_EQ(m->Name(), own[k].name);
    // Globals are registered as Global and every other member as Plain.
    EXPECT_EQ(m->RegisteredAs(), own[k].global ? zrk::MemberKind::Global : zrk::MemberKind::Plain);
    EXPECT_EQ(host::ClassName(*m), own[k].cls);
    EXPECT_EQ(m->Direction(), 0);
    if (own[k].description == nullptr)
      EXPECT_EQ(m->Description(), nullptr);
    else
      EXPECT_STREQ(m->Description(), own[k].description);
  }
}

// An expected default: the statement number, the global's path from the root, and its elements.
// For the two interval counts, the single entry is the integer written as text.
struct Default {
  int number;
  const char* global;
  std::vector<std::string> elements;  // for the integer links: the value
};

// Statements 1 to 21 each give one global its default, in the globals' alphabetical order. The
// COMPS sets default to empty, the ATTS sets to fixed element lists, and both interval counts to
// 10.
TEST(SolidsPort, GivesTheFlowsheetsSetsAndIntervalCountsTheirDefaultsOnce) {
  host::Session session;
  AdoptNew<EQ_TVPORT>(session, "TVPORT");
  ASSERT_TRUE(session.Drive()) << session.recorder().errors[0];
  const std::vector<std::string> none;
  const std::vector<Default> expected = {
      {1, "CAUSR1COMPS", none},
      {2, "CAUSR2COMPS", none},
      {3, "CAUSR3COMPS", none},
      {4, "CAUSR4COMPS", none},
      {5, "CAUSR5COMPS", none},
      {6, "CAUSRACOMPS", none},
      {7, "CAUSRATTS", {"ELEM1", "ELEM10", "ELEM2", "ELEM3", "ELEM4", "ELEM5", "ELEM6", "ELEM7", "ELEM8", "ELEM9"}},
      {8, "CAUSRBCOMPS", none},
      {9, "CAUSRCCOMPS", none},
      {10, "CAUSRDCOMPS", none},
      {11, "CAUSRECOMPS", none},
      {12, "GENANALATTS", {"ELEM1", "ELEM10", "ELEM11", "ELEM12", "ELEM13", "ELEM14", "ELEM15",
                           "ELEM16", "ELEM17", "ELEM18", "ELEM19", "ELEM2", "ELEM20", "ELEM3",
                           "ELEM4", "ELEM5", "ELEM6", "ELEM7", "ELEM8", "ELEM9"}},
      {13, "GENANALCOMPS", none},
      {14, "NINTERVALSCI", {"10"}},
      {15, "NINTERVALSNC", {"10"}},
      {16, "PROXANALATTS", {"ASH", "FC", "MOISTURE", "VM"}},
      {17, "PROXANALCOMPS", none},
      {18, "SULFANALATTS", {"ORGANIC", "PYRITIC", "SULFATE"}},
      {19, "SULFANALCOMPS", none},
      {20, "ULTANALATTS", {"ASH", "CARBON", "CHLORINE", "HYDROGEN", "NITROGEN", "OXYGEN", "SULFUR"}},
      {21, "ULTANALCOMPS", none},
  };
  // Paths are computed relative to the session root.
  const EQ_Type* root = session.root();
  std::vector<const zrk::AssignmentRecord*> defaults;
  unsigned top = 0;
  // Only assignments at the highest level are counted, which leaves out those made by the bases'
  // statements.
  for (const zrk::AssignmentRecord& a : session.recorder().assignments) top = std::max(top, a.value.level());
  for (const zrk::AssignmentRecord& a : session.recorder().assignments)
    if (a.value.level() == top && a.value.number() <= 21) defaults.push_back(&a);
  // A default that is assigned twice or skipped changes this count.
  ASSERT_EQ(defaults.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    const zrk::AssignmentRecord& a = *defaults[k];
    SCOPED_TRACE(expected[k].global);
    EXPECT_EQ(a.value.number(), expected[k].number);
    EXPECT_EQ(zrk::PathOf(a.target, root), expected[k].global);
    // A null owner means the target is the flowsheet's object, not a member of the port.
    EXPECT_EQ(a.target->Owner(), nullptr);  // the flowsheet's object, reached through the link
    // An integer value is compared as a one-entry text list, so 10 becomes {"10"}; any other value
    // must be a set.
    if (a.value.kind() == EQ_Value::Kind::Int) {
      EXPECT_EQ(std::vector<std::string>{std::to_string(a.value.AsInt())}, expected[k].elements);
    } else {
      ASSERT_EQ(a.value.kind(), EQ_Value::Kind::Set);
      EXPECT_EQ(Names(a.value.AsRuntime()), expected[k].elements);
    }
  }
}

// One row of the substream table: the NC inputs and what follows.
struct Substreams {
  const char* name;
  // A comma-separated list of NC substream numbers, or "" for none.
  const char* ncsolid;
  // The components put into the NCSOLIDS list.
  std::vector<std::string> ncsolids;
  // PSDNC and NINTERVALSNC as text; EQ_PSD_NC_SET2 gets PSDNC × NINTERVALSNC elements, so 2 × 10
  // gives 20.
  const char* psdnc;
  const char* nintervalsnc;
  std::vector<std::string> set2;  // EQ_PSD_NC_SET2 after the drive
  int zmAssigned;                 // statement 26
  int psdAssigned;                // statement 27
  int boundsAssigned;             // statements 24 and 25
  const char* error;              // text the one error holds, or null
};

// By name: printed as raw bytes, the padding between its members would be
// read uninitialised.
void PrintTo(const Substreams& c, std::ostream* os) { *os << c.name; }

// A fixture with no state; each row comes from the instantiation further down.
class SolidsPortSubstreams : public testing::TestWithParam<Substreams> {};

// Sets the four NC inputs, drives once, and checks the errors, the PSD set, and how often
// statements 24 to 27 assign.
TEST_P(SolidsPortSubstreams, SizeTheDistributionAndStartTheFractions) {
  const Substreams& c = GetParam();
  host::Session session;
  auto* port = AdoptNew<EQ_TVPORT>(session, "TVPORT");
  // All four inputs are set before the drive, so they are what its statements read.
  ASSERT_TRUE(session.Set("NCSOLID", c.ncsolid));
  ASSERT_TRUE(session.SetComponents("NCSOLIDS", c.ncsolids));
  ASSERT_TRUE(session.Set("PSDNC", c.psdnc));
  ASSERT_TRUE(session.Set("NINTERVALSNC", c.nintervalsnc));
  const bool ok = session.Drive();
  const auto& errors = session.recorder().errors;
  // A row without error text must drive successfully. A row with error text must produce exactly
  // one error that contains that text, the port's class and EQ_PSD_NC_SET2.
  if (c.error == nullptr) {
    EXPECT_TRUE(ok) << errors[0];
  } else {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("EQ_TVPORT"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("EQ_PSD_NC_SET2"), std::string::npos) << errors[0];
  }
  EXPECT_EQ(Names(port->EQ_PSD_NC_SET2.v()), c.set2);

  int zm = 0, psd = 0, bounds = 0;
  for (const zrk::AssignmentRecord& a : session.recorder().assignments) {
    const int n = a.value.number();
    // Keeps only the assignments at the same level as the last one recorded.
    if (a.value.level() != session.recorder().assignments.back().value.level()) continue;
    if (n == 26) {
      ++zm;
      // Each mass fraction starts at one over the component count, for example 1/2 for COAL and
      // ASH.
      EXPECT_EQ(a.value.AsDouble(), 1.0 / static_cast<double>(c.ncsolids.size()));
    } else if (n == 27) {
      ++psd;
      // Each PSD weight fraction starts at 0.1, which is one over the ten intervals of the one row
      // that assigns any.
      EXPECT_EQ(a.value.AsDouble(), 0.1);
    } else if (n == 24 || n == 25) {
      ++bounds;
      // Statement 24 assigns 9726.85 and statement 25 assigns -253.15; the CI test reads these
      // back as T_CI's upper and lower bounds.
      EXPECT_EQ(a.value.AsDouble(), n == 24 ? 9726.85 : -253.15);
    }
  }
  EXPECT_EQ(zm, c.zmAssigned);
  EXPECT_EQ(psd, c.psdAssigned);
  EXPECT_EQ(bounds, c.boundsAssigned);
  // Each PSD_NC element gets one start value, so its element count equals the number of statement
  // 27 assignments.
  EXPECT_EQ(port->PSD_NC.ElementCount(), c.psdAssigned);

  // The index set is filled in both passes with the same statement number.
  std::vector<int> passes;
  for (const zrk::IndexSetRecord& s : session.recorder().indexSets)
    if (s.set == &port->EQ_PSD_NC_SET2) {
      // Both fills of this set come from statement 22.
      EXPECT_EQ(s.value.number(), 22);
      passes.push_back(s.pass);
    }
  EXPECT_EQ(passes, std::vector<int>({0, 1}));
}

// The expected EQ_PSD_NC_SET2 for one distribution of ten intervals.
const std::vector<std::string> kOneToTen = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
// Returns "1" to "n" as text, or an empty list when n is 0 or less.
std::vector<std::string> OneTo(int n) {
  std::vector<std::string> out;
  for (int k = 1; k <= n; ++k) out.push_back(std::to_string(k));
  return out;
}

// TwoSubstreamsOneDistribution has substreams 1 and 2, two components and 1 × 10 PSD elements, so
// it makes 2 × 2 fraction assignments, 2 × 10 weight assignments and 2 × 2 bound assignments.
// NoSubstreams builds 2 × 10 set elements but assigns nothing. TooManyElements asks for 100000 ×
// 100000 = 10000000000 elements: the error reports that number, the set stays empty, and the
// fractions and bounds are still assigned.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolidsPortSubstreams,
    testing::Values(
        Substreams{"TwoSubstreamsOneDistribution", "1,2", {"COAL", "ASH"}, "1", "10", kOneToTen, 4, 20, 4, nullptr},
        Substreams{"NoDistributionNoComponents", "1", {}, "0", "10", {}, 0, 0, 2, nullptr},
        Substreams{"NoSubstreams", "", {"COAL"}, "2", "10", OneTo(20), 0, 0, 0, nullptr},
        Substreams{"NoIntervals", "1", {"COAL"}, "1", "0", {}, 1, 0, 2, nullptr},
        Substreams{"TooManyElements", "1", {"COAL"}, "100000", "100000", {}, 1, 0, 2, "10000000000"}),
    [](const testing::TestParamInfo<Substreams>& info) { return std::string(info.param.name); });

// Drives twice on one session. The first drive uses the defaults, where every COMPS set is empty,
// so every attribute array has 0 elements. The second runs after substreams and carriers are set
// and resizes the arrays.
TEST(SolidsPort, AttributeArraysSpanTheFlowsheetsComponentsAndElements) {
  host::Session session;
  auto* port = AdoptNew<EQ_TVPORT>(session, "TVPORT");
  ASSERT_TRUE(session.Drive());
  EXPECT_EQ(port->PROXANAL.ElementCount(), 0);  // no component carries it yet
  EXPECT_EQ(port->CAUSR1.ElementCount(), 0);

  ASSERT_TRUE(session.Set("NCSOLID", "1"));
  ASSERT_TRUE(session.Set("PROXANALCOMPS", "COAL"));
  ASSERT_TRUE(session.Set("CISOLID", "1,2"));
  ASSERT_TRUE(session.Set("CAUSR1COMPS", "COAL"));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors[0];
  // One NC substream × one carrier × four PROXANALATTS elements.
  EXPECT_EQ(port->PROXANAL.ElementCount(), 4);  // ASH, FC, MOISTURE, VM
  EXPECT_EQ(port->ULTANAL.ElementCount(), 0);
  // Two CI substreams × one carrier × ten CAUSRATTS elements.
  EXPECT_EQ(port->CAUSR1.ElementCount(), 2 * 10);
  EXPECT_EQ(port->CAUSR2.ElementCount(), 0);
  // Attribute elements start at 1e35.
  EXPECT_EQ(port->PROXANAL(1, "COAL", "MOISTURE").v(), 1e35);
}

// The CI inputs mirror the NC ones: substream 3, four components, and 2 × 4 = 8 PSD elements
// numbered 1 to 8.
TEST(SolidsPort, TheCiHalfMirrorsTheNcHalf) {
  host::Session session;
  auto* port = AdoptNew<EQ_TVPORT>(session, "TVPORT");
  ASSERT_TRUE(session.Set("CISOLID", "3"));
  ASSERT_TRUE(session.SetComponents("CISOLIDS", {"A", "B", "C", "D"}));
  ASSERT_TRUE(session.Set("PSDCI", "2"));
  ASSERT_TRUE(session.Set("NINTERVALSCI", "4"));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors[0];
  EXPECT_EQ(Names(port->EQ_PSD_CI_SET2.v()), OneTo(8));
  EXPECT_EQ(port->PSD_CI.ElementCount(), 8);
  // 0.25 is one over NINTERVALSCI's 4, just as 0.1 is one over 10 in the NC rows.
  EXPECT_EQ(port->PSD_CI(3, 8).v(), 0.25);
  // One over the four CI components.
  EXPECT_EQ(port->Z_CI(3, "D").v(), 0.25);
  EXPECT_EQ(port->T_CI(3).CurrentUpper().AsReal(), 9726.85);
  EXPECT_EQ(port->T_CI(3).CurrentLower().AsReal(), -253.15);
  // NCSOLID is never set here, so PSD_NC stays empty.
  EXPECT_EQ(port->PSD_NC.ElementCount(), 0);
}

// The port's own arrays come first, NC then CI in registration order, each listed with its index
// sets. The base chain's arrays follow, with Z last.
TEST(SolidsPort, SizesItsArraysInOrderThenTheBases) {
  host::Session session;
  AdoptNew<EQ_TVPORT>(session, "TVPORT");
  ASSERT_TRUE(session.Drive());
  EXPECT_EQ(testsupport::Sizing(session.recorder()), std::vector<std::string>({
                       "T_NC(NCSOLID)",
                       "FM_NC(NCSOLID)",
                       "ZM_NC(NCSOLID, NCSOLIDS)",
                       "VM_NC(NCSOLID)",
                       "HM_NC(NCSOLID)",
                       "PSD_NC(NCSOLID, EQ_PSD_NC_SET2)",
                       "PROXANAL(NCSOLID, PROXANALCOMPS, PROXANALATTS)",
                       "ULTANAL(NCSOLID, ULTANALCOMPS, ULTANALATTS)",
                       "SULFANAL(NCSOLID, SULFANALCOMPS, SULFANALATTS)",
                       "GENANAL(NCSOLID, GENANALCOMPS, GENANALATTS)",
                       "T_CI(CISOLID)",
                       "F_CI(CISOLID)",
                       "Z_CI(CISOLID, CISOLIDS)",
                       "V_CI(CISOLID)",
                       "H_CI(CISOLID)",
                       "PSD_CI(CISOLID, EQ_PSD_CI_SET2)",
                       "CAUSR1(CISOLID, CAUSR1COMPS, CAUSRATTS)",
                       "CAUSR2(CISOLID, CAUSR2COMPS, CAUSRATTS)",
                       "CAUSR3(CISOLID, CAUSR3COMPS, CAUSRATTS)",
                       "CAUSR4(CISOLID, CAUSR4COMPS, CAUSRATTS)",
                       "CAUSR5(CISOLID, CAUSR5COMPS, CAUSRATTS)",
                       "CAUSRA(CISOLID, CAUSRACOMPS, CAUSRATTS)",
                       "CAUSRB(CISOLID, CAUSRBCOMPS, CAUSRATTS)",
                       "CAUSRC(CISOLID, CAUSRCCOMPS, CAUSRATTS)",
                       "CAUSRD(CISOLID, CAUSRDCOMPS, CAUSRATTS)",
                       "CAUSRE(CISOLID, CAUSRECOMPS, CAUSRATTS)",
                       "ZREV(ComponentList)",
                       "POLSCALAR(ATTS)",
                       "POLSEG(SEGMENTS, SEGATTS)",
                       "POLSITE(SITES, SITEATTS)",
                       "POLSITESEG(SEGMENTS, SITES, SITESEGATTS)",
                       "CATSCALAR(CATATTS)",
                       "CATSITE(SITES, CATSITEATTS)",
                       "W(RSET)",
                       "Z(ComponentList)",
                   }));
}

// Needs no session: a recorder scope is enough to construct the port for these identity checks.
TEST(SolidsPort, DerivesFromItsOwnIdentityAndTheChainsIgnoringCase) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  EQ_TVPORT port(true);
  EXPECT_TRUE(port.ContainerDerivesFrom("port tvport\tv7.3"));
  EXPECT_TRUE(port.ContainerDerivesFrom("Port MATERIALPORTRPREV\tV7.3"));
  EXPECT_TRUE(port.ContainerDerivesFrom("PORT MAINPORT\tV7.3"));
  // MATERIALPORTREV differs from the accepted MATERIALPORTRPREV by one letter and is rejected.
  EXPECT_FALSE(port.ContainerDerivesFrom("Port MATERIALPORTREV\tV7.3"));
  // An identity without the tab and version is rejected, so the whole string must match apart from
  // case.
  EXPECT_FALSE(port.ContainerDerivesFrom("Port TVPORT"));
}

}  // namespace
