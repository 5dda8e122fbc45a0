// The heat port and the heat stream: registration, the specification chosen
// from the input's connection, counting and expression passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/driver.h"
#include "host/render.h"
#include "runtime/variable.h"
#include "streams/heatstream.h"

namespace {

// Each test gets its own library and a session built from the "HEATSTREAM" model; SetUp stops the
// test if the library is not ok or the session cannot be created, so every test body can rely on a
// live root.
struct HeatStream : ::testing::Test {
  host::ModelLibrary library;
  host::Session session;
  void SetUp() override {
    ASSERT_TRUE(library.ok()) << library.error();
    ASSERT_TRUE(session.Create(library, "HEATSTREAM"));
  }
  // Finds the member by path and downcasts it; if the lookup is not a variable, a non-fatal
  // failure naming the path is recorded.
  EQ_Variable& Var(const std::string& path) {
    auto* v = dynamic_cast<EQ_Variable*>(session.Find(path));
    EXPECT_NE(v, nullptr) << path;
    return *v;
  }
  // Paths are relative to the session root, so the stream's own variable reads "Q" and a port's
  // member reads "IN_HS.Q".
  std::string Path(const EQ_VarParamProp* p) { return zrk::PathOf(p, session.root()); }
  // Number, target and code of each specification statement of the last drive.
  std::vector<std::string> Statements() {
    // Every recorded assignment must be a Spec statement carrying a Spec value; each becomes
    // "number path spec", for example "1 Q 4".
    std::vector<std::string> seen;
    for (const zrk::AssignmentRecord& a : session.recorder().assignments) {
      EXPECT_EQ(a.attribute, zrk::Attribute::Spec);
      EXPECT_EQ(a.value.kind(), EQ_Value::Kind::Spec);
      seen.push_back(std::to_string(a.value.number()) + " " + Path(a.target) + " " +
                     std::to_string(static_cast<int>(a.value.AsSpec())));
    }
    return seen;
  }
};

// Registration order is the two port heat flows, then the two ports (direction 4 for the input, 8
// for the output), then the stream's own Q; every variable has direction 0.
TEST_F(HeatStream, RegistersEachPortsHeatFlowThenThePortsAndItsOwn) {
  struct Expected {
    const char* member;
    const char* description;
    int direction;
  };
  const Expected expected[] = {
      {"IN_HS.Q", "Heat flow rate", 0},     {"OUT_HS.Q", "Heat flow rate", 0},
      {"IN_HS", "Input, (Optional)", 4},    {"OUT_HS", "Output, (Optional)", 8},
      {"Q", "Heat flow rate", 0},
  };
  const auto& regs = session.recorder().registrations;
  ASSERT_EQ(regs.size(), std::size(expected));
  for (size_t k = 0; k < regs.size(); ++k) {
    SCOPED_TRACE(expected[k].member);
    EXPECT_EQ(Path(regs[k].member), expected[k].member);
    ASSERT_NE(regs[k].member->Description(), nullptr);
    EXPECT_STREQ(regs[k].member->Description(), expected[k].description);
    EXPECT_EQ(regs[k].member->Direction(), expected[k].direction);
  }
  // Both ports are reported to the host, and both have kind 2.
  const auto& ports = session.recorder().hostPorts;
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_EQ(Path(ports[0].port), "IN_HS");
  EXPECT_EQ(ports[0].kind, 2);
  EXPECT_EQ(Path(ports[1].port), "OUT_HS");
  EXPECT_EQ(ports[1].kind, 2);
  EXPECT_EQ(Var("Q").CurrentQuantity(), "HeatFlow");
  EXPECT_EQ(Var("IN_HS.Q").CurrentUnit(), "GJ/hr");
}

// With the input unconnected, statement 1 fixes Q (spec 4, which is EQ_SpecType::Fixed).
TEST_F(HeatStream, HeatFlowIsGivenUntilTheInputIsConnected) {
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  EXPECT_EQ(Statements(), (std::vector<std::string>{"1 Q 4"}));
  EXPECT_EQ(Var("Q").CurrentSpec(), EQ_SpecType::Fixed);

  // The choice is made again on the next drive.
  ASSERT_TRUE(session.Connect("IN_HS"));
  // After connecting, statement 2 makes Q calculated (spec 1); only the last statement is
  // compared, so the result does not depend on whether the first drive's record is still held.
  ASSERT_TRUE(session.Drive());
  ASSERT_FALSE(Statements().empty());
  EXPECT_EQ(Statements().back(), "2 Q 1");
  EXPECT_EQ(Var("Q").CurrentSpec(), EQ_SpecType::Calculated);
}

// Connected before the first drive, only statement 2 runs, with no fixed statement ahead of it.
TEST_F(HeatStream, ConnectedFromTheStartTheHeatFlowIsComputed) {
  ASSERT_TRUE(session.Connect("IN_HS"));
  ASSERT_TRUE(session.Drive());
  EXPECT_EQ(Statements(), (std::vector<std::string>{"2 Q 1"}));
}

// Only count records whose container is the root are kept; each equation opens with its group
// limit, then one non-zero per variable, and the local equation count closes the pass.
TEST_F(HeatStream, CountsAndEmitsTwoPassThroughEquations) {
  ASSERT_TRUE(session.Drive());
  std::vector<std::string> seen;
  for (const zrk::CountRecord& c : session.recorder().counts) {
    if (c.container != session.root()) continue;
    switch (c.op) {
      case zrk::CountOp::GroupLimits: seen.push_back("group " + std::to_string(c.value)); break;
      case zrk::CountOp::NonZero: seen.push_back(Path(c.operand)); break;
      case zrk::CountOp::LocalEqnCount: seen.push_back("count " + std::to_string(c.value)); break;
      default: seen.push_back("?"); break;
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"group 1", "Q", "IN_HS.Q", "group 2", "OUT_HS.Q", "Q",
                                            "count 2"}));
  // Two equations with two variables each give 2 × 2 = 4 non-zeros.
  EXPECT_EQ(session.nonZeros(), 4);

  const zrk::Recorder& r = session.recorder();
  // Both equations use op 20 with Q on one side and a port's heat flow on the other; index is
  // 0-based, while the name suffix and group are both index + 1.
  const std::vector<std::vector<std::string>> tokens = {{"op:20", "var:Q", "var:IN_HS.Q"},
                                                        {"op:20", "var:OUT_HS.Q", "var:Q"}};
  ASSERT_EQ(r.equations.size(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    const zrk::EquationRecord& e = r.equations[k];
    EXPECT_EQ(e.index, static_cast<int>(k));
    EXPECT_EQ(std::string(e.name), "EQ_Eqn" + std::to_string(k + 1));
    EXPECT_EQ(e.group, static_cast<int>(k) + 1);
    std::vector<std::string> texts;
    // Each token must carry its own equation's index.
    for (const host::Token& t : host::TokensOf(r, e.firstToken, e.endToken, session.root())) {
      texts.push_back(host::TokenText(t));
      EXPECT_EQ(t.eq, static_cast<int>(k));
    }
    EXPECT_EQ(texts, tokens[k]);
  }
  EXPECT_TRUE(r.conditions.empty());
  // After Bookkeeping, counts[1] holds the 2 equations and counts[2] the 4 non-zeros.
  int counts[3];
  ASSERT_TRUE(session.root()->Bookkeeping(counts));
  EXPECT_EQ(counts[1], 2);
  EXPECT_EQ(counts[2], 4);
  // Columns follow the order of the NonZero records (Q, IN_HS.Q, OUT_HS.Q, Q), so entries 0 and 3
  // must share a column.
  const std::vector<int>& columns = session.incidenceColumns();
  ASSERT_EQ(columns.size(), 4u);
  EXPECT_EQ(columns[0], columns[3]);  // Q in both equations
  EXPECT_NE(columns[1], columns[2]);  // the two ports' heat flows
}

// Member list with the two heat streams FIRST and SECOND, expanded both in the class body and in
// the definitions so the two agree.
#define QV_HEAT_PAIR_MEMBERS(M)            \
  M(MEMBER, EQ_HEATSTREAM, FIRST, nullptr) \
  M(MEMBER, EQ_HEATSTREAM, SECOND, nullptr)

// Two heat streams in one model: the second's groups follow the first's.
class HeatPair : public qv::Generated<HeatPair, EQ_GENERICMODEL> {
  QV_CONTAINER(HeatPair, QV_HEAT_PAIR_MEMBERS)
};
}  // namespace
// Expanded outside the unnamed namespace, with the same member list as the class body.
QV_CONTAINER_DEFINITIONS(HeatPair, "Model HEATPAIR", QV_HEAT_PAIR_MEMBERS)
namespace {

// FIRST takes groups 1 and 2, so SECOND's equations must take groups 3 and 4; SECOND's counts[0]
// is 2, two less than its first group.
TEST(HeatStreamGroups, ASecondStreamCountsOnFromTheFirst) {
  host::Session session;
  auto* model = new HeatPair(true);
  ASSERT_TRUE(session.Adopt(model, "HEATPAIR"));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  std::vector<int> groups;
  for (const zrk::EquationRecord& e : session.recorder().equations)
    if (e.container == &model->SECOND) groups.push_back(e.group);
  EXPECT_EQ(groups, (std::vector<int>{3, 4}));
  int counts[3];
  model->SECOND.Bookkeeping(counts);
  EXPECT_EQ(counts[0], 2);
  EXPECT_EQ(counts[1], 2);
  EXPECT_EQ(counts[2], 4);
}

// Identities include a tab and a version; the match ignores case but otherwise must be exact, so
// the versionless name fails, and the heat port's identity is not in the stream's chain.
TEST(HeatStreamIdentity, DerivesFromItselfInAnyCaseAndOtherwiseAsksItsBase) {
  EQ_HEATSTREAM stream(false);
  EXPECT_STREQ(EQ_HEATSTREAM::EQ_ContainerId(), "Model HEATSTREAM\tV7.3");
  EXPECT_TRUE(stream.ContainerDerivesFrom("model heatstream\tv7.3"));
  EXPECT_TRUE(stream.ContainerDerivesFrom(EQ_GENERICSTREAM::EQ_ContainerId()));
  EXPECT_FALSE(stream.ContainerDerivesFrom("Model HEATSTREAM"));  // without the version
  EXPECT_FALSE(stream.ContainerDerivesFrom(EQ_HEATPORT::EQ_ContainerId()));
  EXPECT_STREQ(EQ_HEATPORT::EQ_ContainerId(), "Port HEATPORT\tV7.3");
  EQ_HEATPORT port(false);
  EXPECT_TRUE(port.ContainerDerivesFrom("PORT HEATPORT\tV7.3"));
  EXPECT_TRUE(port.ContainerDerivesFrom(EQ_GENERICPORT::EQ_ContainerId()));
}

}  // namespace
