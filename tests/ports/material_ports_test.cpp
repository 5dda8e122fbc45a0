// The material port chain and the external-connection ports: what each
// registers, the statements each level of the chain runs, the arrays each
// sizes, and identity, bookkeeping and copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "ports/all_ports.h"
#include "tests/support/adopt.h"
#include "tests/support/sizing.h"

namespace {

using testsupport::AdoptNew;
using zrk::MemberKind;

// One registration as the tables give it; a null description is none.
struct Registration {
  const char* name;
  MemberKind kind;
  // Class name as host::ClassName renders it, including template arguments.
  const char* cls;
  const char* description;
};

// Short names keep the tables narrow; only T_MAX and T_MIN register as globals.
constexpr MemberKind kOwn = MemberKind::Plain;
constexpr MemberKind kGlobal = MemberKind::Global;

// Only records owned by the given port are compared, in order, so members registered by other
// containers do not count; every member must have direction 0, and a null expected description
// requires Description() to return null.
void ExpectRegistrations(const zrk::Recorder& r, const EQ_Type* port, const std::vector<Registration>& expected) {
  std::vector<const zrk::RegistrationRecord*> mine;
  for (const zrk::RegistrationRecord& rec : r.registrations)
    if (rec.owner == port) mine.push_back(&rec);
  ASSERT_EQ(mine.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(expected[k].name);
    EXPECT_EQ(mine[k]->member->Name(), expected[k].name);
    EXPECT_EQ(mine[k]->kind, expected[k].kind);
    EXPECT_EQ(host::ClassName(*mine[k]->member), expected[k].cls);
    EXPECT_EQ(mine[k]->member->Direction(), 0);
    if (expected[k].description == nullptr)
      EXPECT_EQ(mine[k]->member->Description(), nullptr);
    else
      EXPECT_STREQ(mine[k]->member->Description(), expected[k].description);
  }
}

// What each level of the chain registers.
using Registrations = std::vector<Registration>;
// One table per level of the chain; a port's expected registrations are these tables concatenated
// from the base level up.
const Registrations kMain = {
    {"F", kOwn, "EQ_FLOW_MOL", "Molar flow rate"},
    {"Z", kOwn, "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>", "Mole fractions"},
    {"T", kOwn, "EQ_TEMPERATURE", "Temperature"},
    {"P", kOwn, "EQ_PRESSURE", "Pressure"},
    {"H", kOwn, "EQ_ENTH_MOL", "Molar enthalpy"},
};
const Registrations kMoleFraction = {{"V", kOwn, "EQ_VOL_MOL", "Molar Volume"}};
const Registrations kMaterial = {
    {"T_MAX", kGlobal, "EQ_Global<EQ_REALPARAMETER>", "Temperature upper limit (C)"},
    {"T_MIN", kGlobal, "EQ_Global<EQ_REALPARAMETER>", "Temperature lower limit (C)"},
    {"AV", kOwn, "EQ_FRACTION", nullptr},
};
const Registrations kSlip = {{"SLIP", kOwn, "EQ_NOTYPE", nullptr}};
const Registrations kPolymer = {
    {"SEGMENTS", kOwn, "EQ_STRINGSET", nullptr},
    {"SITES", kOwn, "EQ_INTEGERSET", nullptr},
    {"ATTS", kOwn, "EQ_STRINGSET", nullptr},
    {"SEGATTS", kOwn, "EQ_STRINGSET", nullptr},
    {"SITEATTS", kOwn, "EQ_STRINGSET", nullptr},
    {"SITESEGATTS", kOwn, "EQ_STRINGSET", nullptr},
    {"CATATTS", kOwn, "EQ_STRINGSET", nullptr},
    {"CATSITEATTS", kOwn, "EQ_STRINGSET", nullptr},
    {"POLSCALAR", kOwn, "EQ_ARRAY_S<EQ_POLATTRIBUTES,EQ_POLATTRIBUTES>", nullptr},
    {"POLSEG", kOwn, "EQ_ARRAY_SS<EQ_POLATTRIBUTES,EQ_POLATTRIBUTES>", nullptr},
    {"POLSITE", kOwn, "EQ_ARRAY_IS<EQ_POLATTRIBUTES,EQ_POLATTRIBUTES>", nullptr},
    {"POLSITESEG", kOwn, "EQ_ARRAY_SIS<EQ_POLATTRIBUTES,EQ_POLATTRIBUTES>", nullptr},
    {"CATSCALAR", kOwn, "EQ_ARRAY_S<EQ_POLATTRIBUTES,EQ_POLATTRIBUTES>", nullptr},
    {"CATSITE", kOwn, "EQ_ARRAY_IS<EQ_POLATTRIBUTES,EQ_POLATTRIBUTES>", nullptr},
    {"RSET", kOwn, "EQ_INTEGERSET", nullptr},
    {"W", kOwn, "EQ_ARRAY_I<EQ_POS_LARGE,EQ_POS_LARGE>", nullptr},
};
const Registrations kReverse = {
    {"AVREV", kOwn, "EQ_FRACTION", nullptr},
    {"TREV", kOwn, "EQ_TEMPERATURE", nullptr},
    {"HREV", kOwn, "EQ_ENTH_MOL", nullptr},
    {"ZREV", kOwn, "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>", nullptr},
};
const Registrations kExtra = {
    {"EXTRA", kOwn, "EQ_REALVARIABLE", "Extra constraint variable for external condenser option in Dristel"}};

// Wraps AdoptNew so every row can hold the same function-pointer type.
template <class Port>
EQ_Type* Adopt(host::Session& session, const char* name) {
  return AdoptNew<Port>(session, name);
}

TEST(MaterialPorts, EachPortRegistersItsChainInOrderAndSizesItsOwnArraysFirst) {
  using Sizes = std::vector<std::string>;
  // A port sizes its own arrays before inherited ones: polymer arrays come before Z, and a reverse
  // port's ZREV comes before everything else.
  const Sizes polymer = {"POLSCALAR(ATTS)",         "POLSEG(SEGMENTS, SEGATTS)",
                         "POLSITE(SITES, SITEATTS)", "POLSITESEG(SEGMENTS, SITES, SITESEGATTS)",
                         "CATSCALAR(CATATTS)",      "CATSITE(SITES, CATSITEATTS)",
                         "W(RSET)",                 "Z(ComponentList)"};
  Sizes reversePolymer = {"ZREV(ComponentList)"};
  reversePolymer.insert(reversePolymer.end(), polymer.begin(), polymer.end());
  const Sizes plain = {"Z(ComponentList)"}, reverse = {"ZREV(ComponentList)", "Z(ComponentList)"};
  struct Row {
    const char* type;
    EQ_Type* (*adopt)(host::Session&, const char*);
    std::vector<const Registrations*> levels;
    Sizes sizing;
  };
  const Row rows[] = {
      {"MAINPORT", Adopt<EQ_MAINPORT>, {&kMain}, plain},
      {"MOLEFRACTIONPORT", Adopt<EQ_MOLEFRACTIONPORT>, {&kMain, &kMoleFraction}, plain},
      {"MATERIALPORT", Adopt<EQ_MATERIALPORT>, {&kMain, &kMoleFraction, &kMaterial}, plain},
      {"MATERIALPORTR", Adopt<EQ_MATERIALPORTR>, {&kMain, &kMoleFraction, &kMaterial, &kSlip}, plain},
      {"MATERIALPORTRP", Adopt<EQ_MATERIALPORTRP>, {&kMain, &kMoleFraction, &kMaterial, &kSlip, &kPolymer}, polymer},
      {"MATERIALPORTREV", Adopt<EQ_MATERIALPORTREV>, {&kMain, &kMoleFraction, &kMaterial, &kReverse}, reverse},
      {"MATERIALPORTRREV",
       Adopt<EQ_MATERIALPORTRREV>,
       {&kMain, &kMoleFraction, &kMaterial, &kSlip, &kReverse},
       reverse},
      {"MATERIALPORTRPREV",
       Adopt<EQ_MATERIALPORTRPREV>,
       {&kMain, &kMoleFraction, &kMaterial, &kSlip, &kPolymer, &kReverse},
       reversePolymer},
      {"MATERIALPORT_EXT", Adopt<EQ_MATERIALPORT_EXT>, {&kMain, &kMoleFraction, &kMaterial, &kExtra}, plain},
      {"MATERIALPORTREV_EXT",
       Adopt<EQ_MATERIALPORTREV_EXT>,
       {&kMain, &kMoleFraction, &kMaterial, &kReverse, &kExtra},
       reverse},
  };
  // A fresh session per row keeps one port's records out of the next row's checks.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    host::Session session;
    const EQ_Type* port = row.adopt(session, row.type);
    Registrations expected;
    for (const Registrations* level : row.levels) expected.insert(expected.end(), level->begin(), level->end());
    ExpectRegistrations(session.recorder(), port, expected);
    ASSERT_TRUE(session.Drive()) << session.recorder().errors[0];
    EXPECT_EQ(testsupport::Sizing(session.recorder()), row.sizing);
  }
}

// One assignment record: the level below the port's own, the statement
// number, the target with its attribute, the value's kind and value.
struct Assigned {
  // 0 is the most derived level; for example, in a six-level chain the main port's statements read
  // 5.
  unsigned below;
  int number;
  std::string target;
  EQ_Value::Kind kind;
  double value;
};

// top is the highest level among the records (0 if there are none); each target is a root-relative
// path, with the attribute name appended unless it is Value, e.g. "T.UPPER".
std::vector<Assigned> AssignmentsOf(const host::Session& session) {
  const auto& records = session.recorder().assignments;
  unsigned top = 0;
  for (const zrk::AssignmentRecord& a : records) top = std::max(top, a.value.level());
  std::vector<Assigned> out;
  for (const zrk::AssignmentRecord& a : records) {
    std::string target = zrk::PathOf(a.target, session.root());
    if (a.attribute != zrk::Attribute::Value) target += std::string(".") + zrk::AttributeName(a.attribute);
    out.push_back({top - a.value.level(), a.value.number(), target, a.value.kind(), a.value.AsDouble()});
  }
  return out;
}

// Values are compared exactly, so expected doubles must match the assigned ones bit for bit.
void ExpectAssignments(const host::Session& session, const std::vector<Assigned>& expected) {
  const std::vector<Assigned> got = AssignmentsOf(session);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(expected[k].target);
    EXPECT_EQ(got[k].below, expected[k].below);
    EXPECT_EQ(got[k].number, expected[k].number);
    EXPECT_EQ(got[k].target, expected[k].target);
    EXPECT_EQ(got[k].kind, expected[k].kind);
    EXPECT_EQ(got[k].value, expected[k].value);
  }
}

constexpr auto kDouble = EQ_Value::Kind::Double;
constexpr auto kInt = EQ_Value::Kind::Int;

// Four components give each composition entry 1 / 4 = 0.25; statement numbers restart at 1 on each
// level, and the mole-fraction level (below 4) runs none.
TEST(MaterialPorts, EachLevelOfTheChainRunsItsOwnStatements) {
  host::Session session;
  auto* port = AdoptNew<EQ_MATERIALPORTRPREV>(session, "MATERIALPORTRPREV");
  ASSERT_TRUE(session.SetComponents("", {"A", "B", "C", "D"}));
  ASSERT_TRUE(session.Set("RSET", "1,2"));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors[0];
  ExpectAssignments(session, {
                                 {5, 1, "Z(\"A\")", kDouble, 0.25},
                                 {5, 1, "Z(\"B\")", kDouble, 0.25},
                                 {5, 1, "Z(\"C\")", kDouble, 0.25},
                                 {5, 1, "Z(\"D\")", kDouble, 0.25},
                                 {3, 1, "T_MAX", kDouble, 9726.85},
                                 {3, 2, "T_MIN", kDouble, -253.15},
                                 {3, 3, "AV", kDouble, 1.0},
                                 {3, 4, "T.UPPER", kDouble, 9726.85},
                                 {3, 5, "T.LOWER", kDouble, -253.15},
                                 {2, 1, "SLIP", kDouble, 1.0},
                                 {1, 1, "W(1).LOWER", kInt, -1},
                                 {1, 1, "W(2).LOWER", kInt, -1},
                                 {0, 1, "AVREV", kDouble, 1.0},
                                 {0, 2, "TREV.UPPER", kDouble, 9726.85},
                                 {0, 3, "TREV.LOWER", kDouble, -253.15},
                                 {0, 4, "ZREV(\"A\")", kDouble, 0.25},
                                 {0, 4, "ZREV(\"B\")", kDouble, 0.25},
                                 {0, 4, "ZREV(\"C\")", kDouble, 0.25},
                                 {0, 4, "ZREV(\"D\")", kDouble, 0.25},
                                 {0, 5, "F.LOWER", kDouble, -1e8},
                             });
  // No statement in this drive is refused.
  for (const zrk::AssignmentRecord& a : session.recorder().assignments) EXPECT_TRUE(a.applied);
  // The bound below the temperature type's own is kept.
  EXPECT_EQ(port->T.CurrentLower().AsReal(), -253.15);
  EXPECT_EQ(port->TREV.CurrentUpper().AsReal(), 9726.85);
  EXPECT_EQ(port->F.CurrentLower().AsReal(), -1e8);
  EXPECT_EQ(port->ZREV("C").v(), 0.25);
}

// With no components and no RSET, the composition arrays and W are empty, and no target may start
// with "Z" (which also covers ZREV) or "W(".
TEST(MaterialPorts, AnEmptyListAssignsNoCompositionAndDividesByNothing) {
  host::Session session;
  auto* port = AdoptNew<EQ_MATERIALPORTRPREV>(session, "MATERIALPORTRPREV");
  ASSERT_TRUE(session.Drive()) << session.recorder().errors[0];
  EXPECT_EQ(port->Z.ElementCount(), 0);
  EXPECT_EQ(port->ZREV.ElementCount(), 0);
  EXPECT_EQ(port->W.ElementCount(), 0);
  for (const Assigned& a : AssignmentsOf(session)) {
    EXPECT_NE(a.target.rfind("Z", 0), 0u) << a.target;
    EXPECT_NE(a.target.rfind("W(", 0), 0u) << a.target;
  }
}

// Only the reverse-flow ports open the flow to negative values.
template <class Port>
double FlowLowerAfterDrive(const char* name) {
  // Drives a fresh session holding only this port and returns F's lower bound afterwards.
  host::Session session;
  Port* port = AdoptNew<Port>(session, name);
  EXPECT_TRUE(session.Drive());
  return port->F.CurrentLower().AsReal();
}

// The two ports without a reverse level keep lower bound 0; the reverse ports drop it to -1e8.
TEST(MaterialPorts, OnlyReverseFlowPortsLowerTheFlowBound) {
  EXPECT_EQ(FlowLowerAfterDrive<EQ_MATERIALPORT>("MATERIALPORT"), 0.0);
  EXPECT_EQ(FlowLowerAfterDrive<EQ_MATERIALPORTRP>("MATERIALPORTRP"), 0.0);
  EXPECT_EQ(FlowLowerAfterDrive<EQ_MATERIALPORTRREV>("MATERIALPORTRREV"), -1e8);
  EXPECT_EQ(FlowLowerAfterDrive<EQ_MATERIALPORTREV_EXT>("MATERIALPORTREV_EXT"), -1e8);
}

// The user's T_MAX of 500 reaches both T and TREV upper bounds, while the lower bound keeps its
// default.
TEST(MaterialPorts, BoundsReadTheFlowsheetLimitsThroughTheLinks) {
  host::Session session;
  auto* port = AdoptNew<EQ_MATERIALPORTREV>(session, "MATERIALPORTREV");
  ASSERT_TRUE(session.Set("T_MAX", "500"));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors[0];
  EXPECT_EQ(port->T.CurrentUpper().AsReal(), 500.0);
  EXPECT_EQ(port->TREV.CurrentUpper().AsReal(), 500.0);
  EXPECT_EQ(port->T.CurrentLower().AsReal(), -253.15);
  // The port's default reached the global but did not beat the user's value.
  bool defaultRefused = false;
  for (const zrk::AssignmentRecord& a : session.recorder().assignments)
    if (zrk::PathOf(a.target, nullptr) == "T_MAX") defaultRefused = !a.applied && a.value.AsDouble() == 9726.85;
  EXPECT_TRUE(defaultRefused);
}

// EXTRA keeps value 1 and bounds of ±1e10 because no statement targets it.
TEST(MaterialPorts, ExtraKeepsThePlainVariablesDefaults) {
  host::Session session;
  auto* port = AdoptNew<EQ_MATERIALPORT_EXT>(session, "MATERIALPORT_EXT");
  ASSERT_TRUE(session.Drive());
  EXPECT_EQ(port->EXTRA.v(), 1.0);
  EXPECT_EQ(port->EXTRA.CurrentLower().AsReal(), -1e10);
  EXPECT_EQ(port->EXTRA.CurrentUpper().AsReal(), 1e10);
  for (const Assigned& a : AssignmentsOf(session)) EXPECT_NE(a.target, "EXTRA");
}

// Element counts are products of the set sizes: 2 segments × 3 sites × 1 attribute = 6, 3 sites ×
// 2 attributes = 6, and 0 when SEGATTS is empty; unset elements read 1.0.
TEST(MaterialPorts, PolymerArraysFollowTheirSets) {
  host::Session session;
  auto* port = AdoptNew<EQ_MATERIALPORTRP>(session, "MATERIALPORTRP");
  ASSERT_TRUE(session.Set("SEGMENTS", "S1,S2"));
  ASSERT_TRUE(session.Set("SITES", "1,2,3"));
  ASSERT_TRUE(session.Set("SITESEGATTS", "X"));
  ASSERT_TRUE(session.Set("CATSITEATTS", "Y,Z"));
  ASSERT_TRUE(session.Drive());
  EXPECT_EQ(port->POLSITESEG.ElementCount(), 2 * 3 * 1);
  EXPECT_EQ(port->CATSITE.ElementCount(), 3 * 2);
  EXPECT_EQ(port->POLSEG.ElementCount(), 0);  // SEGATTS empty
  EXPECT_EQ(port->POLSITESEG("S2", 3, "X").v(), 1.0);
}

struct Derivation {
  const char* identity;
  bool rpRev;  // EQ_MATERIALPORTRPREV derives from it
  bool ext;    // EQ_MATERIALPORT_EXT derives from it
};

TEST(MaterialPorts, ContainerDerivesFromTheIdentitiesOfTheChainIgnoringCase) {
  // The reverse polymer port derives from every identity in its own chain but not from
  // MATERIALPORTREV or the _EXT port; the _EXT port derives from the shared base chain and itself;
  // a versionless identity never matches.
  const Derivation cases[] = {
      {"port materialportrprev\tv7.3", true, false}, {"port materialportrp\tv7.3", true, false},
      {"port materialportr\tv7.3", true, false},     {"port materialport\tv7.3", true, true},
      {"PORT MOLEFRACTIONPORT\tV7.3", true, true},   {"port mainport\tv7.3", true, true},
      {"Port GENERICPORT\tV7.3", true, true},        {"Port MAINPORT", false, false},
      {"Port MATERIALPORTREV\tV7.3", false, false},  {"port materialport_ext\tv7.3", false, true},
  };
  // Keeps a recorder in scope while ports are built outside any session.
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  EQ_MATERIALPORTRPREV rpRev(true);
  EQ_MATERIALPORT_EXT ext(true);
  for (const Derivation& c : cases) {
    SCOPED_TRACE(c.identity);
    EXPECT_EQ(rpRev.ContainerDerivesFrom(c.identity), c.rpRev);
    EXPECT_EQ(ext.ContainerDerivesFrom(c.identity), c.ext);
  }
  EXPECT_STREQ(EQ_MATERIALPORTRPREV::EQ_ContainerId(), "Port MATERIALPORTRPREV\tV7.3");
  // The default description is the container identity itself.
  EXPECT_STREQ(rpRev.EQ_DefaultDESCRIPTION(), "Port MATERIALPORTRPREV\tV7.3");
}

TEST(MaterialPorts, BookkeepingOfAPortWithoutEquationsAndCopies) {
  host::Session session;
  auto* port = AdoptNew<EQ_MATERIALPORTREV>(session, "MATERIALPORTREV");
  ASSERT_TRUE(session.SetComponents("", {"A", "B"}));
  ASSERT_TRUE(session.Drive());
  ASSERT_TRUE(session.Set("Z(\"B\")", "0.7"));
  // Seeded with -1 so the test shows Bookkeeping writes all three zeros for a port without
  // equations.
  int counts[3] = {-1, -1, -1};
  ASSERT_TRUE(port->Bookkeeping(counts));
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(counts[2], 0);

  port->m_groupBase = 3;
  port->m_localEqnCount = 5;
  port->m_patternLength = 7;
  // SetDims runs before the assignment; the copy must then carry the bookkeeping fields and the
  // array values, including Z("B") = 0.7 set after the drive and ZREV("A") = 1 / 2 from the
  // two-component drive.
  EQ_MATERIALPORTREV copy(true);
  copy.SetDims();
  copy = *port;
  EXPECT_EQ(copy.m_groupBase, 3);
  EXPECT_EQ(copy.m_localEqnCount, 5);
  EXPECT_EQ(copy.m_patternLength, 7);
  ASSERT_EQ(copy.Z.ElementCount(), 2);
  EXPECT_EQ(copy.Z("B").v(), 0.7);
  EXPECT_EQ(copy.ZREV("A").v(), 0.5);
}

TEST(MaterialPorts, MultiportsReferencesAndArraysOfAPortType) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  EQ_Virtual<EQ_EQ_MIOMATERIALPORTREV> slot;
  EQ_Type* made = slot.NewDefaultVirtual();
  auto* multiport = dynamic_cast<EQ_EQ_MIOMATERIALPORTREV*>(made);
  ASSERT_NE(multiport, nullptr);
  // The connection port has MATERIALPORTREV's 13 members: the main port's 5, V, T_MAX, T_MIN and
  // AV, plus the 4 reverse members.
  EQ_PortType* connection = multiport->CreateConnectionPort("C1", 0);
  ASSERT_NE(connection, nullptr);
  EXPECT_TRUE(connection->ContainerDerivesFrom("Port MATERIALPORTREV\tV7.3"));
  EXPECT_EQ(connection->Members().size(), 13u);  // F to AV, AVREV to ZREV
  // Looking up "c1" finds "C1", so connection names match without regard to case.
  EXPECT_EQ(multiport->FindConnectionPort("c1"), connection);
  delete made;

  // External and virtual slots report their port's identity; an array of ports reports the matrix
  // identity, and a multiport external reports the multiport base identity.
  EXPECT_STREQ(EQ_External<EQ_TVPORT>().ExternalTypeName(), "Port TVPORT\tV7.3");
  EXPECT_STREQ(EQ_Virtual<EQ_MAINPORT>().VirtualBaseType(), "Port MAINPORT\tV7.3");
  EXPECT_STREQ((EQ_Virtual<EQ_ARRAY_S<EQ_MATERIALPORT_EXT, EQ_MATERIALPORT_EXT>>().VirtualBaseType()),
               EQ_Matrix::EQ_ContainerId());
  EXPECT_STREQ(EQ_External<EQ_EQ_MOTVPORT>().ExternalTypeName(), EQ_MULTIPORT_BaseType::EQ_ContainerId());
}

}  // namespace
