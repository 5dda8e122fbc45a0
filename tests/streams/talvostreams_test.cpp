// The SI boundary models: the SI port's export mark, the feed's fixed SI
// stream, and the conversion equations of feed and product, by their tokens
// and by their values at a stream given on both sides.
#include "streams/talvostreams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "runtime/evaluator.h"
#include "runtime/parameter.h"
#include "tests/support/model_passes.h"

namespace {

using testsupport::EquationTexts;

struct Boundary : testsupport::ModelFixture {
  void SetAll(const std::string& port, const std::vector<std::string>& values);
};

// The real constant of equation k, bit for bit.
double Constant(const host::Session& session, size_t k) {
  // Looks up equation k with at(), so an index past the recorded equations throws instead of
  // reading out of range. Returns the value of the first Real token, with the tokens rendered
  // against the session's root.
  const zrk::Recorder& r = session.recorder();
  const zrk::EquationRecord& e = r.equations.at(k);
  for (const host::Token& t : host::TokensOf(r, e.firstToken, e.endToken, session.root()))
    if (t.kind == host::Token::Kind::Real) return t.real;
  // Reached when equation k has no real constant, as with the plain V and composition equalities.
  // The NaN returned compares unequal to any expected double, so the caller's EXPECT_EQ fails as
  // well.
  ADD_FAILURE() << "no constant in equation " << k;
  return NAN;
}
// values must hold eight texts in the order F, T, P, H, V, then Z of A, B and C. A failed ASSERT
// here returns only from SetAll, so the calling test carries on.
void Boundary::SetAll(const std::string& port, const std::vector<std::string>& values) {
  const char* names[] = {"F", "T", "P", "H", "V"};
  for (size_t k = 0; k < 5; ++k) ASSERT_TRUE(session.Set(port + "." + names[k], values[k]));
  const char* comps[] = {"A", "B", "C"};
  // Elements are written as Z("A") with quoted names, the same form the session's paths and the
  // expected tokens use.
  for (size_t k = 0; k < 3; ++k) ASSERT_TRUE(session.Set(port + ".Z(\"" + comps[k] + "\")", values[5 + k]));
}

// Each row holds the equation's name and group, then its tokens in order. The five scalar
// equations take groups 1 to 5, one each. Only V's equation carries no real constant.
const std::vector<std::vector<std::string>> kFeedEquations = {
    {"EQ_Eqn1 g1", "op:20", "op:21", "real:3600.0", "var:EXPORT.F", "var:FEED.F"},
    {"EQ_Eqn2 g2", "op:20", "op:19", "real:-273.15", "var:EXPORT.T", "var:FEED.T"},
    {"EQ_Eqn3 g3", "op:20", "op:21", "real:1e-05", "var:EXPORT.P", "var:FEED.P"},
    {"EQ_Eqn4 g4", "op:20", "op:21", "real:1e-09", "var:EXPORT.H", "var:FEED.H"},
    {"EQ_Eqn5 g5", "op:20", "var:EXPORT.V", "var:FEED.V"},
};

// The product undoes the feed: 1/3600 is printed as 0.0002777777777777778, and +273.15, 1e5 and
// 1e9 replace -273.15, 1e-05 and 1e-09. Here the output port's variable comes before EXPORT's.
const std::vector<std::vector<std::string>> kProductEquations = {
    {"EQ_Eqn1 g1", "op:20", "op:21", "real:0.0002777777777777778", "var:PROD.F", "var:EXPORT.F"},
    {"EQ_Eqn2 g2", "op:20", "op:19", "real:273.15", "var:PROD.T", "var:EXPORT.T"},
    {"EQ_Eqn3 g3", "op:20", "op:21", "real:100000.0", "var:PROD.P", "var:EXPORT.P"},
    {"EQ_Eqn4 g4", "op:20", "op:21", "real:1000000000.0", "var:PROD.H", "var:EXPORT.H"},
    {"EQ_Eqn5 g5", "op:20", "var:PROD.V", "var:EXPORT.V"},
};

// Every composition equation shares group 6, one per component. For example, ("EXPORT", "FEED",
// "A") gives var:EXPORT.Z("A") then var:FEED.Z("A").
std::vector<std::string> Composition(const std::string& in, const std::string& out, const char* c) {
  const std::string z = std::string("(\"") + c + "\")";
  return {"EQ_Eqn6 g6", "op:20", "var:" + in + ".Z" + z, "var:" + out + ".Z" + z};
}

// A registered member: its path, exact type, description (null: none) and
// direction.
struct Registered {
  std::string member;
  const std::type_info* type;
  const char* description;
  int direction;
  // Types are compared by type_info equality, not by pointer. Descriptions are compared as text,
  // and two nulls count as equal.
  bool operator==(const Registered& o) const {
    return member == o.member && *type == *o.type &&
           (description == nullptr ? o.description == nullptr
                                   : o.description != nullptr && std::string(description) == o.description) &&
           direction == o.direction;
  }
};
// gtest finds this PrintTo by argument-dependent lookup, so a mismatch prints the path, the type's
// implementation name, the description or "(none)", and the direction.
void PrintTo(const Registered& r, std::ostream* os) {
  *os << r.member << " " << r.type->name() << " " << (r.description ? r.description : "(none)") << " "
      << r.direction;
}

// With ownOnly false, the registrations the ports make for their own members are kept too. Paths
// are taken relative to the root, and the type comes from typeid of the dereferenced member.
std::vector<Registered> Registrations(const host::Session& session, bool ownOnly) {
  std::vector<Registered> seen;
  for (const auto& reg : session.recorder().registrations)
    if (!ownOnly || reg.owner == session.root())
      seen.push_back({zrk::PathOf(reg.member, session.root()), &typeid(*reg.member), reg.member->Description(),
                      reg.member->Direction()});
  return seen;
}

// A port's members as it registers them while the model builds it, each
// path below `port`.
std::vector<Registered> Below(const std::string& port, std::vector<Registered> members) {
  // Works on the by-value copy, so "F" under "EXPORT" becomes "EXPORT.F".
  for (Registered& m : members) m.member = port + "." + m.member;
  return members;
}
// EXPORTAS comes first and has no description; every other member is an untyped variable.
std::vector<Registered> SIPort(const std::string& port) {
  return Below(port, {{"EXPORTAS", &typeid(EQ_EXPORTPARAM), nullptr, 0},
                      {"F", &typeid(EQ_NOTYPE), "Molar flow rate", 0},
                      {"T", &typeid(EQ_NOTYPE), "Temperature", 0},
                      {"P", &typeid(EQ_NOTYPE), "Pressure", 0},
                      {"H", &typeid(EQ_NOTYPE), "Molar enthalpy", 0},
                      {"V", &typeid(EQ_NOTYPE), "Molar volume", 0},
                      {"Z", &typeid(EQ_ARRAY_S<EQ_NOTYPE, EQ_NOTYPE>), "Mole fractions", 0}});
}
// The typed variables list Z before T. The description "Molar Volume" differs in case from the SI
// port's "Molar volume", and descriptions are compared exactly.
std::vector<Registered> MoleFractionPort(const std::string& port) {
  return Below(port, {{"F", &typeid(EQ_FLOW_MOL), "Molar flow rate", 0},
                      {"Z", &typeid(EQ_ARRAY_S<EQ_MOLEFRACTION, EQ_MOLEFRACTION>), "Mole fractions", 0},
                      {"T", &typeid(EQ_TEMPERATURE), "Temperature", 0},
                      {"P", &typeid(EQ_PRESSURE), "Pressure", 0},
                      {"H", &typeid(EQ_ENTH_MOL), "Molar enthalpy", 0},
                      {"V", &typeid(EQ_VOL_MOL), "Molar Volume", 0}});
}
// Order is kept, because the registration lists are compared element by element.
std::vector<Registered> Join(std::vector<Registered> a, const std::vector<Registered>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The feed's ports register all their members before the model registers the ports, EXPORT before
// FEED. The host ports are recorded in that same order.
TEST_F(Boundary, FeedRegistersItsPortsWithTheirMembersFirst) {
  Create("TALVOFEED");
  EXPECT_EQ(Registrations(session, false),
            Join(Join(SIPort("EXPORT"), MoleFractionPort("FEED")),
                 {{"EXPORT", &typeid(EQ_MOLEFRACTIONPORT_SI), nullptr, 4},
                  {"FEED", &typeid(EQ_MOLEFRACTIONPORT), nullptr, 8}}));
  const auto& ports = session.recorder().hostPorts;
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_EQ(Path(ports[0].port), "EXPORT");
  EXPECT_EQ(ports[0].kind, 0);
  EXPECT_EQ(Path(ports[1].port), "FEED");
  EXPECT_EQ(ports[1].kind, 0);
}

// The product registers its ports the other way round, PROD first. Both host settings come before
// the ports.
TEST_F(Boundary, ProductRegistersItsHostSettingsThenItsPorts) {
  Create("TALVOPRODUCT");
  EXPECT_EQ(Registrations(session, false),
            Join(Join(MoleFractionPort("PROD"), SIPort("EXPORT")),
                 {{"FLASHTYPE", &typeid(EQ_EXPORTFLASHTYPE),
                   "Flash type for the Talvo stream to be attached to this port", 0},
                  {"VALIDPHASES", &typeid(EQ_VALIDPHASETYPE), "Valid phases", 0},
                  {"PROD", &typeid(EQ_MOLEFRACTIONPORT), nullptr, 4},
                  {"EXPORT", &typeid(EQ_MOLEFRACTIONPORT_SI), nullptr, 8}}));
  const auto& ports = session.recorder().hostPorts;
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_EQ(Path(ports[0].port), "PROD");
  EXPECT_EQ(ports[0].kind, 0);
  EXPECT_EQ(Path(ports[1].port), "EXPORT");
  EXPECT_EQ(ports[1].kind, 0);
}

// Each port sizes its composition over its own list; the models size
// nothing of their own.
TEST_F(Boundary, EachPortSizesItsCompositionOverItsOwnList) {
  ASSERT_TRUE(library.ok()) << library.error();
  for (const auto& [type, in, out] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"TALVOFEED", "EXPORT", "FEED"}, {"TALVOPRODUCT", "PROD", "EXPORT"}}) {
    SCOPED_TRACE(type);
    host::Session run;
    ASSERT_TRUE(run.Create(library, type));
    ASSERT_TRUE(run.SetComponents(in, {"A", "B", "C"}));
    // The output port gets a shorter list in another order, so the sizes 3 and 2 show that each
    // port's Z follows its own list.
    ASSERT_TRUE(run.SetComponents(out, {"C", "A"}));
    ASSERT_TRUE(run.Drive()) << run.recorder().errors.front();
    std::vector<std::string> sized;
    std::vector<const EQ_Type*> seen;
    for (const zrk::DimRecord& d : run.recorder().dims) {
      // An array's later sizing records are passed over, so only its first one is checked.
      if (std::find(seen.begin(), seen.end(), d.array) != seen.end()) continue;
      seen.push_back(d.array);
      const auto* port = dynamic_cast<const EQ_Container*>(d.array->Owner());
      ASSERT_NE(port, nullptr);
      ASSERT_EQ(d.sets.size(), 1u);
      // The single set an array is sized over must be the held component list of the port that
      // owns it. This shows the models size nothing over a list of their own.
      EXPECT_EQ(d.sets[0], const_cast<EQ_Container*>(port)->HeldComponentList()) << zrk::PathOf(d.array, run.root());
      sized.push_back(zrk::PathOf(d.array, run.root()) + " " +
                      std::to_string(dynamic_cast<const EQ_Matrix*>(d.array)->ElementCount()));
    }
    EXPECT_EQ(sized, (std::vector<std::string>{std::string(in) + ".Z 3", std::string(out) + ".Z 2"}));
  }
}

TEST_F(Boundary, FeedFixesTheWholeSIStreamAndMarksItsPortForExport) {
  Create("TALVOFEED");
  ASSERT_TRUE(session.SetComponents("", {"A", "B", "C"}));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  std::vector<std::string> specs;
  // Only the feed model's own assignments are checked. Each carries spec value 4, and
  // EXPORT.Z("B") is then checked to hold the Fixed spec.
  for (const zrk::AssignmentRecord& a : session.recorder().assignments)
    if (a.container == session.root()) {
      EXPECT_EQ(static_cast<int>(a.value.AsSpec()), 4);
      // number() is the assigning statement. The three composition elements share statement 6, one
      // statement repeated per component.
      specs.push_back(std::to_string(a.value.number()) + " " + Path(a.target));
    }
  EXPECT_EQ(specs,
            (std::vector<std::string>{"1 EXPORT.F", "2 EXPORT.T", "3 EXPORT.P", "4 EXPORT.H", "5 EXPORT.V",
                                      "6 EXPORT.Z(\"A\")", "6 EXPORT.Z(\"B\")", "6 EXPORT.Z(\"C\")"}));
  EXPECT_EQ(Var("EXPORT.Z(\"B\")").CurrentSpec(), EQ_SpecType::Fixed);
  // The SI port's own statement marks it for export, over the type's default.
  std::vector<std::string> marks;
  // The export mark is assigned by the SI port container itself, not by the model.
  for (const zrk::AssignmentRecord& a : session.recorder().assignments)
    if (Path(a.target) == "EXPORT.EXPORTAS") {
      EXPECT_EQ(a.container, session.Find("EXPORT"));
      EXPECT_EQ(a.value.kind(), EQ_Value::Kind::Text);
      marks.push_back(std::to_string(a.value.number()) + " " + a.value.AsText());
    }
  EXPECT_EQ(marks, (std::vector<std::string>{"1 MoleFractionPort"}));
  auto* exportAs = dynamic_cast<EQ_STRINGPARAMETER*>(session.Find("EXPORT.EXPORTAS"));
  ASSERT_NE(exportAs, nullptr);
  EXPECT_EQ(exportAs->v(), std::string("MoleFractionPort"));
  // The feed leaves FEED's composition at the library port's even start, 1/3 each for three
  // components.
  for (const char* c : {"A", "B", "C"}) EXPECT_EQ(Var("FEED.Z(\"" + std::string(c) + "\")").v(), 1.0 / 3) << c;
}

TEST_F(Boundary, ProductAssignsNothingOfItsOwn) {
  Create("TALVOPRODUCT");
  ASSERT_TRUE(session.SetComponents("", {"A", "B", "C"}));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  for (const zrk::AssignmentRecord& a : session.recorder().assignments)
    EXPECT_NE(a.container, session.root()) << Path(a.target);
  // With no assignments of its own, the product leaves EXPORT.F with the same spec as PROD.F.
  EXPECT_EQ(Var("EXPORT.F").CurrentSpec(), Var("PROD.F").CurrentSpec());
  // The library's port starts its composition even.
  for (const char* c : {"A", "B", "C"}) EXPECT_EQ(Var("PROD.Z(\"" + std::string(c) + "\")").v(), 1.0 / 3) << c;
  // The host's settings keep their defaults.
  auto* flash = dynamic_cast<EQ_STRINGPARAMETER*>(session.Find("FLASHTYPE"));
  auto* phases = dynamic_cast<EQ_STRINGPARAMETER*>(session.Find("VALIDPHASES"));
  ASSERT_NE(flash, nullptr);
  ASSERT_NE(phases, nullptr);
  // v() is compared with EXPECT_STREQ, so the text is compared and not the pointer.
  EXPECT_STREQ(flash->v(), "Pressure & enthalpy");
  EXPECT_STREQ(phases->v(), "Vapor-Liquid");
}

TEST_F(Boundary, CompositionEquationsFollowTheInputsOrderOverTheCommonComponents) {
  ASSERT_TRUE(library.ok()) << library.error();
  // common lists the components present in both lists, in the input's order. For example, input
  // {A, B, C} and output {C, A, D} give {A, C}: B is missing from the output and D from the input.
  struct Case {
    const char* type;
    std::vector<std::string> in, out;
    std::vector<const char*> common;
  };
  const Case cases[] = {
      {"TALVOFEED", {"A", "B", "C"}, {"A", "B", "C"}, {"A", "B", "C"}},
      {"TALVOPRODUCT", {"A", "B", "C"}, {"A", "B", "C"}, {"A", "B", "C"}},
      {"TALVOFEED", {"A", "B", "C"}, {"C", "A", "D"}, {"A", "C"}},
      {"TALVOPRODUCT", {"C", "A", "D"}, {"A", "B", "C"}, {"C", "A"}},
      {"TALVOFEED", {}, {}, {}},
      {"TALVOPRODUCT", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " over " + std::to_string(c.common.size()));
    host::Session run;
    ASSERT_TRUE(run.Create(library, c.type));
    const bool feed = std::string(c.type) == "TALVOFEED";
    const std::string in = feed ? "EXPORT" : "PROD", out = feed ? "FEED" : "EXPORT";
    // With empty lists no components are set, so only the five scalar equations are expected.
    if (!c.in.empty()) {
      ASSERT_TRUE(run.SetComponents(in, c.in));
      ASSERT_TRUE(run.SetComponents(out, c.out));
    }
    ASSERT_TRUE(run.Drive()) << run.recorder().errors.front();
    std::vector<std::vector<std::string>> expected = feed ? kFeedEquations : kProductEquations;
    for (const char* name : c.common) expected.push_back(Composition(in, out, name));
    EXPECT_EQ(EquationTexts(run), expected);
    const int equations = static_cast<int>(expected.size());
    // Counted in the same order: one group each, the input's quantity first.
    std::vector<std::string> trail;
    int group = 0;
    // Each scalar equation opens its own group, 1 to 5, and counts the input's variable before the
    // output's. Every composition equation reopens group 6. The trail ends with the equation
    // count.
    for (const char* q : {"F", "T", "P", "H", "V"})
      trail.insert(trail.end(), {"group " + std::to_string(++group), in + "." + q, out + "." + q});
    for (const char* name : c.common) {
      const std::string z = std::string(".Z(\"") + name + "\")";
      trail.insert(trail.end(), {"group 6", in + z, out + z});
    }
    trail.push_back("count " + std::to_string(equations));
    EXPECT_EQ(testsupport::CountTrail(run, run.root()), trail);
    // Each equation has exactly two variable operands, so non-zeros and incidence entries are both
    // twice the equation count. With three common components that is 8 equations and 16 entries.
    EXPECT_EQ(run.nonZeros(), 2 * equations);
    EXPECT_EQ(run.incidenceEntries(), 2 * equations);
    int counts[3];
    // Of the three counts Bookkeeping fills, only the second is checked, against the number of
    // equations.
    ASSERT_TRUE(run.root()->Bookkeeping(counts));
    EXPECT_EQ(counts[1], equations);
  }
}

TEST_F(Boundary, ConstantsAreTheExactDoubles) {
  Create("TALVOPRODUCT");
  ASSERT_TRUE(session.Drive());
  // The product is driven without components, so equations 0 to 3 are the scalar equations that
  // carry constants. The constant equals both 1.0/3600 and the printed form the token table uses.
  EXPECT_EQ(Constant(session, 0), 1.0 / 3600);
  EXPECT_EQ(Constant(session, 0), 0.0002777777777777778);
  EXPECT_EQ(Constant(session, 1), 273.15);
  EXPECT_EQ(Constant(session, 2), 100000.0);
  EXPECT_EQ(Constant(session, 3), 1e9);
  host::Session feed;
  ASSERT_TRUE(feed.Create(library, "TALVOFEED"));
  ASSERT_TRUE(feed.Drive());
  EXPECT_EQ(Constant(feed, 0), 3600.0);
  EXPECT_EQ(Constant(feed, 1), -273.15);
  EXPECT_EQ(Constant(feed, 2), 1e-05);
  EXPECT_EQ(Constant(feed, 3), 1e-09);
}

// The same stream in both unit sets, as the feed's constants convert it: 1 times 3600 gives 3600,
// 300 - 273.15 gives 26.85, 100000 times 1e-05 gives 1, and -5e7 times 1e-09 gives -0.05. V and Z
// stay equal.
const std::vector<std::string> kSI = {"1", "300", "100000", "-5e7", "0.02", "0.2", "0.3", "0.5"};
const std::vector<std::string> kLibrary = {"3600", "26.85", "1", "-0.05", "0.02", "0.2", "0.3", "0.5"};

// Residuals and derivatives through the runtime's evaluator.
void ExpectConversion(host::Session& run, const std::vector<double>& slopes) {
  zrk::Evaluator evaluator(run.recorder(), run.root(), run.typeName());
  // Eight equations: five scalar ones and one composition equation for each of the three
  // components.
  ASSERT_EQ(run.recorder().equations.size(), 8u);
  for (size_t k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const zrk::Evaluation e = evaluator.Equation(k);
    ASSERT_TRUE(e.ok) << e.error;
    EXPECT_NEAR(e.value, 0.0, 1e-12);
    ASSERT_EQ(e.derivatives.size(), 2u);
    // min(k, 5) makes all three composition equations use the sixth slope. The first derivative is
    // the equation's constant factor, or 1 where the equation has none or only adds one. The
    // second is always -1.
    EXPECT_EQ(e.derivatives[0], slopes[std::min<size_t>(k, 5)]);
    EXPECT_EQ(e.derivatives[1], -1.0);
  }
}

TEST_F(Boundary, FeedConvertsAnSIStreamToTheLibrarysUnits) {
  Create("TALVOFEED");
  ASSERT_TRUE(session.SetComponents("", {"A", "B", "C"}));
  SetAll("EXPORT", kSI);
  SetAll("FEED", kLibrary);
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  ExpectConversion(session, {3600, 1, 1e-05, 1e-09, 1, 1});
  // 300 K is 26.85 C only up to the rounding of the doubles: -273.15 + 300
  // lands six steps of 2^-48 above the double nearest 26.85.
  zrk::Evaluator evaluator(session.recorder(), session.root(), session.typeName());
  const double minus = -273.15, kelvin = 300.0, celsius = 26.85;
  // Pins the evaluator to exactly this double arithmetic: the constant is added to the kelvin
  // value before the output is subtracted.
  EXPECT_EQ(evaluator.Equation(1).value, (minus + kelvin) - celsius);
  EXPECT_NEAR(evaluator.Equation(1).value, 2.1316e-14, 1e-17);

  // A second feed, given only T at 301 K against 26.85 C, has a residual of about +1. That sign
  // shows the residual is the converted input minus the output.
  host::Session warmer;
  ASSERT_TRUE(warmer.Create(library, "TALVOFEED"));
  ASSERT_TRUE(warmer.Set("EXPORT.T", "301"));
  ASSERT_TRUE(warmer.Set("FEED.T", "26.85"));
  ASSERT_TRUE(warmer.Drive());
  zrk::Evaluator one(warmer.recorder(), warmer.root(), warmer.typeName());
  EXPECT_NEAR(one.Equation(1).value, 1.0, 1e-12);
}

TEST_F(Boundary, ProductConvertsBackToSI) {
  Create("TALVOPRODUCT");
  ASSERT_TRUE(session.SetComponents("", {"A", "B", "C"}));
  SetAll("PROD", kLibrary);
  SetAll("EXPORT", kSI);
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  // The product's slopes are the reciprocal factors: 1/3600, 1, 1e5, 1e9, then 1 for V and the
  // composition.
  ExpectConversion(session, {0.0002777777777777778, 1, 100000, 1e9, 1, 1});
}

TEST_F(Boundary, BadSettingsAreNamed) {
  Create("TALVOPRODUCT");
  // A text outside the valid set is refused, and the newest error names that text.
  EXPECT_FALSE(session.Set("EXPORT.EXPORTAS", "Other"));
  ASSERT_FALSE(session.recorder().errors.empty());
  EXPECT_NE(session.recorder().errors.back().find("Other"), std::string::npos)
      << session.recorder().errors.back();
  EXPECT_FALSE(session.Set("FLASHTYPE", "Flash"));
  EXPECT_NE(session.recorder().errors.back().find("Flash"), std::string::npos)
      << session.recorder().errors.back();

  // A valid text of the user's own outlasts the port's statement.
  host::Session user;
  ASSERT_TRUE(user.Create(library, "TALVOFEED"));
  // A port's variable holds no component list.
  EXPECT_FALSE(user.SetComponents("FEED.F", {"A"}));
  ASSERT_EQ(user.recorder().errors.size(), 1u);
  EXPECT_NE(user.recorder().errors[0].find("cannot give components to FEED.F"), std::string::npos)
      << user.recorder().errors[0];
  // The list is cleared, so errors from the refused SetComponents call cannot mask later errors.
  user.recorder().errors.clear();
  // The user's text is accepted and, after the drive, still stands over the port's own
  // MoleFractionPort statement.
  ASSERT_TRUE(user.Set("EXPORT.EXPORTAS", "UnknownPort"));
  ASSERT_TRUE(user.Drive());
  auto* exportAs = dynamic_cast<EQ_STRINGPARAMETER*>(user.Find("EXPORT.EXPORTAS"));
  ASSERT_NE(exportAs, nullptr);
  EXPECT_EQ(exportAs->v(), std::string("UnknownPort"));
}

}  // namespace
