// The heat port and the heat stream: registration, the specification chosen
// from the input's connection, counting and expression passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/report.h"
#include "streams/heatstream.h"
#include "tests/support/model_passes.h"

namespace {

// Each test starts from a session holding one HEATSTREAM, created in SetUp, so its registrations
// are already recorded before any test drives it.
struct HeatStream : testsupport::ModelFixture {
  void SetUp() override { Create("HEATSTREAM"); }
  // Number, target and code of each specification statement of the last drive.
  std::vector<std::string> Statements() {
    // Every recorded assignment must set the Spec attribute to a Spec value; each becomes
    // "statement target code", so "1 Q 4" is statement 1 giving Q the code that the tests below
    // pair with Fixed.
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

// Registration order is each port's heat flow first, then the input port (direction 4), the output
// port (direction 8), and last the stream's own Q.
TEST_F(HeatStream, RegistersEachPortsHeatFlowThenThePortsAndItsOwn) {
  struct Expected {
    const char* member;
    const char* cls;
    const char* description;
    int direction;
  };
  const Expected expected[] = {
      {"IN_HS.Q", "EQ_ENTHFLOW", "Heat flow rate", 0},     {"OUT_HS.Q", "EQ_ENTHFLOW", "Heat flow rate", 0},
      {"IN_HS", "EQ_HEATPORT", "Input, (Optional)", 4},    {"OUT_HS", "EQ_HEATPORT", "Output, (Optional)", 8},
      {"Q", "EQ_ENTHFLOW", "Heat flow rate", 0},
  };
  const auto& regs = session.recorder().registrations;
  // The sizes are checked first because the loop indexes `expected` by the recorder's positions.
  ASSERT_EQ(regs.size(), std::size(expected));
  for (size_t k = 0; k < regs.size(); ++k) {
    SCOPED_TRACE(expected[k].member);
    EXPECT_EQ(Path(regs[k].member), expected[k].member);
    EXPECT_EQ(host::ClassName(*regs[k].member), expected[k].cls);
    EXPECT_EQ(regs[k].kind, zrk::MemberKind::Plain);
    ASSERT_NE(regs[k].member->Description(), nullptr);
    EXPECT_STREQ(regs[k].member->Description(), expected[k].description);
    EXPECT_EQ(regs[k].member->Direction(), expected[k].direction);
  }
  // Both ports are also announced to the host, each as kind 2, input before output.
  const auto& ports = session.recorder().hostPorts;
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_EQ(Path(ports[0].port), "IN_HS");
  EXPECT_EQ(ports[0].kind, 2);
  EXPECT_EQ(Path(ports[1].port), "OUT_HS");
  EXPECT_EQ(ports[1].kind, 2);
  EXPECT_EQ(Var("Q").CurrentQuantity(), "HeatFlow");
  EXPECT_EQ(Var("IN_HS.Q").CurrentUnit(), "GJ/hr");
}

// The two equations, whatever the input's connection.
const std::vector<std::vector<std::string>> kEquations = {{"EQ_Eqn1 g1", "op:20", "var:Q", "var:IN_HS.Q"},
                                                          {"EQ_Eqn2 g2", "op:20", "var:OUT_HS.Q", "var:Q"}};

// Unconnected, statement 1 fixes Q. After Connect, the next drive chooses again: statement 2 makes
// Q calculated, and only the last assignment is checked.
TEST_F(HeatStream, HeatFlowIsGivenUntilTheInputIsConnected) {
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  EXPECT_EQ(Statements(), (std::vector<std::string>{"1 Q 4"}));
  EXPECT_EQ(Var("Q").CurrentSpec(), EQ_SpecType::Fixed);

  // The choice is made again on the next drive.
  ASSERT_TRUE(session.Connect("IN_HS"));
  ASSERT_TRUE(session.Drive());
  ASSERT_FALSE(Statements().empty());
  EXPECT_EQ(Statements().back(), "2 Q 1");
  EXPECT_EQ(Var("Q").CurrentSpec(), EQ_SpecType::Calculated);
}

// Connected before the first drive, only statement 2 runs, again on a second drive, and the
// equations are the same two as in the unconnected case.
TEST_F(HeatStream, ConnectedFromTheStartTheHeatFlowIsComputed) {
  ASSERT_TRUE(session.Connect("IN_HS"));
  ASSERT_TRUE(session.Drive());
  EXPECT_EQ(Statements(), (std::vector<std::string>{"2 Q 1"}));
  // and stays so on the next drive
  ASSERT_TRUE(session.Drive());
  EXPECT_EQ(Statements(), (std::vector<std::string>{"2 Q 1"}));
  EXPECT_EQ(Var("Q").CurrentSpec(), EQ_SpecType::Calculated);
  EXPECT_EQ(testsupport::EquationTexts(session), kEquations);
}

// Each equation counts its two variables after opening its group: group 1 with Q and IN_HS.Q, then
// group 2 with OUT_HS.Q and Q. That gives 2 equations and 4 non-zeros.
TEST_F(HeatStream, CountsAndEmitsTwoPassThroughEquations) {
  ASSERT_TRUE(session.Drive());
  EXPECT_EQ(testsupport::CountTrail(session, session.root()),
            (std::vector<std::string>{"group 1", "Q", "IN_HS.Q", "group 2", "OUT_HS.Q", "Q", "count 2"}));
  EXPECT_EQ(session.nonZeros(), 4);

  EXPECT_EQ(testsupport::EquationTexts(session), kEquations);
  EXPECT_TRUE(session.recorder().conditions.empty());
  // Bookkeeping fills slot 1 with the equation count and slot 2 with the non-zero count, matching
  // the 2 and 4 counted above.
  int counts[3];
  ASSERT_TRUE(session.root()->Bookkeeping(counts));
  EXPECT_EQ(counts[1], 2);
  EXPECT_EQ(counts[2], 4);
  // There are two incidence entries per equation, so rows 0,0 and 1,1. Column 0 (Q in equation 1)
  // equals column 3 (Q in equation 2).
  EXPECT_EQ(session.incidenceRows(), (std::vector<int>{0, 0, 1, 1}));
  const std::vector<int>& columns = session.incidenceColumns();
  ASSERT_EQ(columns.size(), 4u);
  EXPECT_EQ(columns[0], columns[3]);  // Q in both equations
  EXPECT_NE(columns[1], columns[2]);  // the two ports' heat flows
}

// The member list of a test model that holds two heat streams, FIRST and SECOND.
#define QV_HEAT_PAIR_MEMBERS(M)            \
  M(MEMBER, EQ_HEATSTREAM, FIRST, nullptr) \
  M(MEMBER, EQ_HEATSTREAM, SECOND, nullptr)

// Two heat streams in one model: the second's groups follow the first's.
class HeatPair : public qv::Generated<HeatPair, EQ_GENERICMODEL> {
  QV_CONTAINER(HeatPair, QV_HEAT_PAIR_MEMBERS)
};
}  // namespace
QV_CONTAINER_DEFINITIONS(HeatPair, "Model HEATPAIR", QV_HEAT_PAIR_MEMBERS)
namespace {

// Only SECOND's equations are kept. The first stream uses groups 1 and 2, so SECOND's groups are 3
// and 4.
TEST(HeatStreamGroups, ASecondStreamCountsOnFromTheFirst) {
  host::Session session;
  auto* model = new HeatPair(true);
  ASSERT_TRUE(session.Adopt(model, "HEATPAIR"));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  std::vector<int> groups, indices;
  for (const zrk::EquationRecord& e : session.recorder().equations)
    if (e.container == &model->SECOND) {
      groups.push_back(e.group);
      indices.push_back(e.index);
    }
  EXPECT_EQ(groups, (std::vector<int>{3, 4}));
  // An equation's index counts within its own object.
  EXPECT_EQ(indices, (std::vector<int>{0, 1}));
  // For SECOND, slot 0 holds the last group before it, which is 2, left by FIRST; the slots after
  // it hold its own 2 equations and 4 non-zeros.
  int counts[3];
  model->SECOND.Bookkeeping(counts);
  EXPECT_EQ(counts[0], 2);
  EXPECT_EQ(counts[1], 2);
  EXPECT_EQ(counts[2], 4);
}

// Identity matching ignores letter case but needs the full text with its version. Any other
// identity is passed to the base, so the stream derives from the generic stream but not from the
// port.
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
