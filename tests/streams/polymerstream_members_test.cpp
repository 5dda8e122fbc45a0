// The polymer stream as an object: its 313 members registered in order with
// their kinds, descriptions and directions, the ports' host-port kind and the
// sensor's name map at their places, the classes of the members where they
// differ from the material stream's, the sizes of its arrays over the sets
// that stand when it is sized, identity and copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "runtime/recorder.h"
#include "streams/polymerstream.h"
#include "tests/streams/materialstream_fixture.h"

namespace {

using Names = std::vector<std::string>;
using streamtest::Polymer;

// A stream given components and the user's values, not driven.
streamtest::Given Undriven(streamtest::Values sets = {}) {
  streamtest::Given g;
  g.components = streamtest::kABC;
  g.sets = std::move(sets);
  return g;
}

// The stream's own registrations, in order.
std::vector<const zrk::RegistrationRecord*> Own(const Polymer& s) {
  std::vector<const zrk::RegistrationRecord*> own;
  for (const zrk::RegistrationRecord& r : s.session.recorder().registrations)
    if (r.owner == s.stream) own.push_back(&r);
  return own;
}

size_t RegisteredAt(const Polymer& s, const EQ_Type* member) {
  const auto& regs = s.session.recorder().registrations;
  for (size_t k = 0; k < regs.size(); ++k)
    if (regs[k].member == member) return k;
  ADD_FAILURE() << "not registered: " << member->Name();
  return regs.size();
}

// ------------------------------------------------------------- registration

struct Row {
  int place;  // in registration order, from 1
  const char* name;
  bool global;
  const char* description;  // null: registered without one
  int direction;
};

// Rows of the member tables: the first and last of each group, every row
// that registers out of its declaration place, and the odd descriptions.
const Row kRows[] = {
    {1, "ASEFLOW_SCALE", true, nullptr, 0},
    {5, "ATTSET", true, nullptr, 0},
    {10, "CIS_FLOW_SCALE", true, nullptr, 0},
    {11, "CISFLOW_SCALE", true, nullptr, 0},
    {14, "DISTRIBUTION", true, "Switch for Polymer MWD", 0},
    {15, "DISTTYPE", true, "Distribution plot style: MWD or CLD", 0},
    {21, "GLOBALFLASHBASIS", true, "Global flash calculation method", 0},
    {22, "GLOBALMAX_SITES", true, nullptr, 0},
    {23, "GLOBALPDRIVEN", true, "Simulation is pressure driven", 0},
    {30, "NPTSMWD", true, "Number of points sampled in calculation of MWD", 0},
    {31, "P0FLOW_SCALE", true, nullptr, 0},
    {32, "POLYMERSTREAMATTS", true, nullptr, 0},
    {45, "UPPER", true, "Upper limit on distribution", 0},
    {47, "ZMOM_SCALE", true, nullptr, 0},
    {48, "IN_F", false, "Input, (Optional)", 4},
    {49, "OUT_P", false, "Output, (Optional)", 8},
    {50, "VALIDPHASES", false, "Valid phases", 0},
    {56, "ASSAYBLEND", false, "Use petroleum assays/blends", 0},
    {57, "FEEDCOMPS", false, nullptr, 0},
    {68, "FLASHBASIS", false, "Basis for solving flash", 0},
    {69, "F", false, "Total mole flow", 0},
    {77, "ZR", false, "Specified mole fraction", 0},
    {83, "Z", false, nullptr, 0},
    {91, "ZVLSTDN", false, "std. liq. vol. fraction", 0},
    {99, "VFR", false, "Specified molar vapor fraction", 0},
    {113, "BETA", false, "Molar ratio of the first liquid phase to the total liquid mixture", 0},
    {122, "MWV", false, "Vapor molar weight ", 0},
    {127, "VLSTDC", false, "Component std. liq. volume", 0},
    {128, "AV_DIFF", false, "In/Out diff", 0},
    {132, "Z_DIFF", false, "In/Out diff", 0},
    {135, "SLIP_DIFF", false, "In/Out diff", 0},
    {136, "EQ_PVAP_SET1", false, nullptr, 0},
    {137, "PVAP", false, nullptr, 0},
    {146, "EQ_PFLASH3_SET1", false, nullptr, 0},
    {147, "PFLASH3", false, nullptr, 0},
    {148, "ASSAYS", false, nullptr, 0},
    {149, "BLENDS", false, nullptr, 0},
    {150, "EQ_SSENSOR_SET1", false, nullptr, 0},
    {151, "SSENSOR", false, nullptr, 0},
    {152, "EPS", false, nullptr, 0},
    {153, "POLYMER_IN_STREAM", false, "Yes if stream contains any polymer", 0},
    {154, "CATALYST_IN_STREAM", false, "Yes if stream contains any ZN catalyst", 0},
    {161, "SITES", false, nullptr, 0},
    {171, "POLSCALES", false, nullptr, 0},
    {172, "POLSCALAR", false, "Scalar atts feed", 0},
    {174, "POLSITE", false, "Scalar atts feed", 0},
    {175, "POLSITESEG", false, "Seg atts feed", 0},
    {177, "CATSITE", false, "Scalar atts feed", 0},
    {178, "RATE_POL", false, "Polymer mass flow", 0},
    {186, "ZMOMC", false, nullptr, 0},
    {189, "TMOMC", false, nullptr, 0},
    {199, "TRANSFLO", false, "Trans isomer", 0},
    {229, "LPFRAC", false, "Fraction of live polymer", 0},
    {230, "SZMOM", false, "Site zeroth moment", 0},
    {247, "ASMWSEG", false, "Site aggregate average  segment MW", 0},
    {294, "SPDI", false, "Polydispersity Index", 0},
    {306, "MAX_SITES", false, "Moles of catalytic sites per unit mass of catalyst", 0},
    {309, "SFSCB", false, "Short chain branching frequency", 0},
    {310, "RSET", false, nullptr, 0},
    {311, "EQ_RARRAY_SET1", false, nullptr, 0},
    {312, "RARRAY", false, nullptr, 0},
    {313, "N", false, "DPN or MWN", 0},
};

TEST(PolymerStreamMembers, RegistersItsMembersInTableOrderWithKindDescriptionAndDirection) {
  Polymer s(Undriven(), false);
  ASSERT_NE(s.stream, nullptr);
  const auto own = Own(s);
  ASSERT_EQ(own.size(), 313u);
  int globals = 0;
  for (const zrk::RegistrationRecord* r : own) {
    globals += r->kind == zrk::MemberKind::Global;
    // Only the ports carry a direction.
    const std::string name = r->member->Name();
    if (name != "IN_F" && name != "OUT_P") {
      EXPECT_EQ(r->member->Direction(), 0) << name;
    }
  }
  EXPECT_EQ(globals, 47);
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::to_string(row.place) + " " + row.name);
    const EQ_Type* m = own[row.place - 1]->member;
    EXPECT_EQ(m->Name(), row.name);
    EXPECT_EQ(own[row.place - 1]->kind == zrk::MemberKind::Global, row.global);
    if (row.description == nullptr)
      EXPECT_EQ(m->Description(), nullptr);
    else
      EXPECT_STREQ(m->Description(), row.description);
    EXPECT_EQ(m->Direction(), row.direction);
  }
  // The global links stand in order of their lower-case names, the
  // underscore before the letters.
  auto lower = [](std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
  };
  for (int k = 1; k < 47; ++k)
    EXPECT_LT(lower(own[k - 1]->member->Name()), lower(own[k]->member->Name())) << k;
}

TEST(PolymerStreamMembers, TheDescriptionlessPolymerMembersAreRegisteredWithout) {
  Polymer s(Undriven(), false);
  ASSERT_NE(s.stream, nullptr);
  const EQ_POLYMERSTREAM& p = *s.stream;
  const EQ_Type* const without[] = {
      &p.EPS,        &p.POLYMER,   &p.CATALYST, &p.SEGMENTS, &p.ASEG,        &p.NSITES,   &p.SITES,
      &p.POLYATTSEL, &p.CATATTSEL, &p.ATTS,     &p.SEGATTS,  &p.SITEATTS,    &p.SITESEGATTS,
      &p.CATATTS,    &p.CATSITEATTS, &p.ALLATTS, &p.POLSCALES, &p.ZMOMC,     &p.SFLOWC,   &p.SMOMC,
      &p.TMOMC,      &p.RSET,      &p.RARRAY,   &p.EQ_RARRAY_SET1,
  };
  for (const EQ_Type* m : without) EXPECT_EQ(m->Description(), nullptr) << m->Name();
  for (const EQ_Type* m : {static_cast<const EQ_Type*>(&p.AV_DIFF), static_cast<const EQ_Type*>(&p.F_DIFF),
                           static_cast<const EQ_Type*>(&p.T_DIFF), static_cast<const EQ_Type*>(&p.P_DIFF),
                           static_cast<const EQ_Type*>(&p.Z_DIFF), static_cast<const EQ_Type*>(&p.H_DIFF),
                           static_cast<const EQ_Type*>(&p.V_DIFF), static_cast<const EQ_Type*>(&p.SLIP_DIFF)})
    EXPECT_STREQ(m->Description(), "In/Out diff") << m->Name();
}

// Each port's host-port kind 1 right after the port registers; the sensor
// array's name map right after the array, before EPS.
TEST(PolymerStreamMembers, HostPortKindsAndTheSensorsNameMapFollowTheirRegistration) {
  Polymer s(Undriven(), false);
  ASSERT_NE(s.stream, nullptr);
  std::vector<std::pair<std::string, size_t>> ports;
  for (const zrk::HostPortRecord& h : s.session.recorder().hostPorts)
    if (h.port == &s.stream->IN_F || h.port == &s.stream->OUT_P) {
      EXPECT_EQ(h.kind, 1) << h.port->Name();
      ports.emplace_back(h.port->Name(), h.registrations);
    }
  EXPECT_EQ(ports, (std::vector<std::pair<std::string, size_t>>{
                       {"IN_F", RegisteredAt(s, &s.stream->IN_F) + 1},
                       {"OUT_P", RegisteredAt(s, &s.stream->OUT_P) + 1},
                   }));
  std::vector<const zrk::NameMapRecord*> maps;
  for (const zrk::NameMapRecord& m : s.session.recorder().nameMaps)
    if (m.array->Owner() == s.stream) maps.push_back(&m);
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps[0]->array, &s.stream->SSENSOR);
  EXPECT_EQ(maps[0]->names, (Names{"TSTREAM", "T", "Z", "ZN"}));
  EXPECT_EQ(maps[0]->registrations, RegisteredAt(s, &s.stream->SSENSOR) + 1);
  EXPECT_EQ(RegisteredAt(s, &s.stream->EPS), RegisteredAt(s, &s.stream->SSENSOR) + 1);
}

TEST(PolymerStreamMembers, BuiltWithoutItsFlagItRegistersNothing) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  auto* stream = new EQ_POLYMERSTREAM(false);
  stream->AddRef();
  // Its ports, built with their flag set, register their own members.
  for (const zrk::RegistrationRecord& r : recorder.registrations) EXPECT_NE(r.owner, stream) << r.member->Name();
  EXPECT_TRUE(recorder.hostPorts.empty());
  EXPECT_TRUE(recorder.nameMaps.empty());
  stream->Release();
}

// Where the polymer stream's member classes differ from the material
// stream's members of the same name.
TEST(PolymerStreamMembers, MembersHaveTheClassesOfTheTables) {
  Polymer s(Undriven({{"FEEDINDEX", "A"}, {"SEGMENTS", "S1"}, {"SITES", "1"}}), false);
  ASSERT_NE(s.stream, nullptr);
  s.stream->SetDims();
  auto is = [&](const std::string& path, auto* typed) {
    using T = std::remove_pointer_t<decltype(typed)>;
    EXPECT_NE(dynamic_cast<T*>(s.session.Find(path)), nullptr) << path;
  };
  is("F", static_cast<EQ_FLOW_MOL_REV*>(nullptr));
  is("FM", static_cast<EQ_FLOW_MASS*>(nullptr));
  is("FVLSTD", static_cast<EQ_FLOW_VOL*>(nullptr));
  is("FR", static_cast<EQ_FLOW_MOL*>(nullptr));
  is("FCR(\"A\")", static_cast<EQ_FLOW_MOL*>(nullptr));
  is("FCN(\"A\")", static_cast<EQ_FLOW_MOL*>(nullptr));
  is("VFR", static_cast<EQ_NOTYPE*>(nullptr));
  is("ZN(\"A\")", static_cast<EQ_MOLEFRACTION*>(nullptr));
  is("ZVLSTDR(\"A\")", static_cast<EQ_POS_LARGE*>(nullptr));
  is("FLOWBASIS", static_cast<EQ_FLOWBASISVAL_POLYMERSTREAM*>(nullptr));
  is("PASSTHROUGH", static_cast<EQ_PASSTHROUGHVAL_POLYMERSTREAM*>(nullptr));
  is("IN_F", static_cast<EQ_MATERIALPORTRP*>(nullptr));
  is("SFLOWC(\"S1\")", static_cast<EQ_SEG_MASS*>(nullptr));
  is("SSFRAC(\"S1\", 1)", static_cast<EQ_FRACTION*>(nullptr));
  is("CVSFRAC(1)", static_cast<EQ_CAT_FRACTION*>(nullptr));
  is("SPDI(1)", static_cast<EQ_POSITIVE*>(nullptr));
  is("MAX_SITES", static_cast<EQ_NOTYPE*>(nullptr));
  is("NSITES", static_cast<EQ_INTEGERPARAMETER*>(nullptr));
  is("ASEG", static_cast<EQ_STRINGPARAMETER*>(nullptr));
  EXPECT_NE(dynamic_cast<EQ_NOTYPE*>(&s.stream->GLOBALMAX_SITES.LinkedParameter()), nullptr);
  EXPECT_NE(dynamic_cast<EQ_YESNO*>(&s.stream->POLYMERSTREAMATTS.LinkedParameter()), nullptr);
  EXPECT_NE(dynamic_cast<EQ_DISTTYPES*>(&s.stream->DISTTYPE.LinkedParameter()), nullptr);
  EXPECT_NE(dynamic_cast<EQ_ONOFF*>(&s.stream->DISTRIBUTION.LinkedParameter()), nullptr);
}

// ------------------------------------------------------------------ sizing

TEST(PolymerStreamSizing, SizesEveryArrayOnceInDeclarationOrderOverItsSets) {
  Polymer s(Undriven(), false);
  ASSERT_NE(s.stream, nullptr);
  s.session.recorder().dims.clear();
  s.stream->SetDims();
  const Names calls = streamtest::SizingCalls(s.session.recorder(), s.stream);
  ASSERT_EQ(calls.size(), 136u);
  auto at = [&](const std::string& array) {
    for (size_t k = 0; k < calls.size(); ++k)
      if (calls[k].rfind(array + " ", 0) == 0) return static_cast<int>(k);
    ADD_FAILURE() << "not sized: " << array;
    return -1;
  };
  // First and last, the sets of the arrays whose sets differ from the
  // material stream's, and each kind of index.
  EXPECT_EQ(calls.front(), "ZR FEEDINDEX");
  EXPECT_EQ(calls.back(), "N RSET");
  const Names expected = {
      "ZVLSTD FEEDINDEX1",
      "C FEEDINDEX1",
      "CM FEEDINDEX1",
      "Z_DIFF ComponentList",
      "PVAP EQ_PVAP_SET1",
      "SSENSOR EQ_SSENSOR_SET1",
      "ASSAYS ASSAYNAMES",
      "POLSCALES ALLATTS",
      "POLSEG SEGMENTS,SEGATTS",
      "POLSITE SITES,SITEATTS",
      "POLSITESEG SEGMENTS,SITES,SITESEGATTS",
      "CATSITE SITES,CATSITEATTS",
      "SSFLOW SEGMENTS,SITES",
      "SSFRAC SEGMENTS,SITES",
      "SZMOM SITES",
      "SFSCB SITES",
      "RARRAY EQ_RARRAY_SET1",
  };
  for (const std::string& call : expected)
    EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
  EXPECT_LT(at("CM"), at("Y"));
  EXPECT_LT(at("SSENSOR"), at("POLSCALES"));
  EXPECT_LT(at("SFSCB"), at("RARRAY"));
}

TEST(PolymerStreamSizing, EachArrayHoldsOneElementPerIndexOfItsSets) {
  struct Case {
    const char* name;
    streamtest::Values sets;
    std::vector<std::pair<const char*, int>> counts;  // array, elements
  };
  const Case cases[] = {
      {"two segments, three sites",
       {{"SEGMENTS", "S1,S2"},
        {"SITES", "1,2,3"},
        {"SITESEGATTS", "SSFLOW,LSSFLOW"},
        {"SITEATTS", "SZMOM"},
        {"FEEDINDEX1", "B"},
        {"EQ_PFLASH2_SET1", "1"},
        {"RSET", "1,10,100"}},
       {{"SFLOW", 2},
        {"LEFRAC", 2},
        {"SZMOM", 3},
        {"SFSCB", 3},
        {"SSFLOW", 6},
        {"SSFRAC", 6},
        {"POLSITE", 3},
        {"POLSITESEG", 12},
        {"CATSITE", 0},
        {"C", 1},
        {"ZN", 3},
        {"PFLASH2", 1},
        {"PVAP", 0},
        {"N", 3}}},
      {"segments without sites",
       {{"SEGMENTS", "S1,S2"}, {"SITESEGATTS", "SSFLOW"}, {"SITEATTS", "SZMOM"}},
       {{"SFLOW", 2}, {"SZMOM", 0}, {"SSFLOW", 0}, {"POLSITE", 0}, {"POLSITESEG", 0}, {"PFLASH2", 0}, {"N", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Polymer s(Undriven(c.sets), false);
    ASSERT_NE(s.stream, nullptr);
    s.stream->SetDims();
    for (const auto& [array, count] : c.counts) {
      auto* matrix = dynamic_cast<EQ_Matrix*>(s.session.Find(array));
      ASSERT_NE(matrix, nullptr) << array;
      EXPECT_EQ(matrix->ElementCount(), count) << array;
    }
  }
}

// ---------------------------------------------------------- identity, copy

TEST(PolymerStreamMembers, IdentityIsItsOwnInAnyLetterCaseElseTheBasesAnswer) {
  Polymer s(Undriven(), false);
  ASSERT_NE(s.stream, nullptr);
  const char* identity = "Model POLYMERSTREAM\tV7.3";
  EXPECT_STREQ(EQ_POLYMERSTREAM::EQ_ContainerId(), identity);
  EXPECT_STREQ(s.stream->EQ_DefaultDESCRIPTION(), identity);
  EXPECT_TRUE(s.stream->ContainerDerivesFrom("model polymerstream\tv7.3"));
  EXPECT_FALSE(s.stream->ContainerDerivesFrom("Model MATERIALSTREAM\tV7.3"));
  const EQ_GENERICSTREAM& base = *s.stream;
  for (const char* other : {"Model POLYMERSTREAM", "POLYMERSTREAM"})
    EXPECT_EQ(s.stream->ContainerDerivesFrom(other), base.EQ_GENERICSTREAM::ContainerDerivesFrom(other)) << other;
  EXPECT_EQ(&**s.stream, s.stream);
}

TEST(PolymerStreamMembers, ACopyTakesTheSetsTheElementsAndTheThreeCounts) {
  Polymer s(Undriven({{"SEGMENTS", "S1,S2"}, {"SITES", "1,2"}}), false);
  ASSERT_NE(s.stream, nullptr);
  s.stream->SetDims();
  ASSERT_TRUE(s.session.Set("SSFLOW(\"S2\", 2)", "0.25"));
  s.stream->m_groupBase = 7;
  s.stream->m_localEqnCount = 11;
  s.stream->m_patternLength = 13;
  auto* copy = new EQ_POLYMERSTREAM(true);
  copy->AddRef();
  *copy = *s.stream;
  EXPECT_EQ(copy->SEGMENTS.v().SetSize(), 2);
  EXPECT_EQ(copy->SSFLOW.ElementCount(), 4);
  EXPECT_EQ(copy->SSFLOW("S2", 2).v(), 0.25);
  int counts[3] = {0, 0, 0};
  ASSERT_TRUE(copy->Bookkeeping(counts));
  EXPECT_EQ(counts[0], 7);
  EXPECT_EQ(counts[1], 11);
  EXPECT_EQ(counts[2], 13);
  copy->Release();
}

TEST(PolymerStreamMembers, ResidualsAndJacobianComputeNothing) {
  Polymer s(Undriven(), false);
  ASSERT_NE(s.stream, nullptr);
  double values[2] = {1.5, 2.5};
  EXPECT_EQ(s.stream->Residuals(values, 0, 2), 0);
  EXPECT_EQ(s.stream->Jacobian(nullptr, 3, 4), 0);
  EXPECT_EQ(values[0], 1.5);
  EXPECT_EQ(values[1], 2.5);
}

}  // namespace
