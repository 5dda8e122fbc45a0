// The work stream's whole road: construction and registration, assignments,
// counting pass and expression pass, as the model's tables give them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/workstream.h"
#include "host/report.h"
#include "tests/support/model_passes.h"

namespace {

using zrk::Attribute;

// This is the work stream's id with a tab between name and version. The identity test compares it
// exactly.
constexpr const char* kIdentity = "Model WORKSTREAM\tV7.3";

// SetUp creates a fresh WORKSTREAM in the fixture's session before each test, so no test sees
// another's drive.
struct WorkStream : testsupport::ModelFixture {
  void SetUp() override { Create("WORKSTREAM"); }
};

TEST_F(WorkStream, RegistersPortMembersThenItsOwnInDeclarationOrder) {
  // One expected registration holds the owner path ("" for the stream itself), the member path,
  // class, description and direction. The table gives direction 4 for the input port, 8 for the
  // output port and 0 for variables.
  struct Expected {
    const char* owner;
    const char* member;
    const char* cls;
    const char* description;
    int direction;
  };
  // Each port registers its own members while it is built; then the stream
  // registers its four.
  const Expected expected[] = {
      {"IN_WS", "IN_WS.W", "EQ_POWER", "Power", 0},
      {"IN_WS", "IN_WS.SPEED", "EQ_VEL_ANGULAR", "Driver speed", 0},
      {"OUT_WS", "OUT_WS.W", "EQ_POWER", "Power", 0},
      {"OUT_WS", "OUT_WS.SPEED", "EQ_VEL_ANGULAR", "Driver speed", 0},
      {"", "IN_WS", "EQ_WORKPORT", "Input, (Optional)", 4},
      {"", "OUT_WS", "EQ_WORKPORT", "Output, (Optional)", 8},
      {"", "W", "EQ_POWER", "Power", 0},
      {"", "SPEED", "EQ_VEL_ANGULAR", "Driver speed", 0},
  };
  const auto& regs = session.recorder().registrations;
  // The sizes must match before the loop, so that indexing expected by regs' count stays in range.
  ASSERT_EQ(regs.size(), std::size(expected));
  for (size_t k = 0; k < regs.size(); ++k) {
    SCOPED_TRACE(expected[k].member);
    EXPECT_EQ(Path(regs[k].owner), expected[k].owner);
    EXPECT_EQ(Path(regs[k].member), expected[k].member);
    EXPECT_EQ(host::ClassName(*regs[k].member), expected[k].cls);
    ASSERT_NE(regs[k].member->Description(), nullptr);
    EXPECT_STREQ(regs[k].member->Description(), expected[k].description);
    EXPECT_EQ(regs[k].member->Direction(), expected[k].direction);
    EXPECT_EQ(regs[k].kind, zrk::MemberKind::Plain);
  }
  const auto& ports = session.recorder().hostPorts;
  // The host is told of both ports, in order, each as kind 2.
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_EQ(Path(ports[0].port), "IN_WS");
  EXPECT_EQ(ports[0].kind, 2);
  EXPECT_EQ(Path(ports[1].port), "OUT_WS");
  EXPECT_EQ(ports[1].kind, 2);
}

// Every W and SPEED, whether in a port or on the stream itself, starts from the same type
// defaults, bounds, quantity and unit.
TEST_F(WorkStream, StartsFromTheTypeDefaults) {
  for (const char* port : {"IN_WS", "OUT_WS", ""}) {
    // The empty name gives no prefix, which selects the stream's own W and SPEED.
    std::string prefix = *port ? std::string(port) + "." : "";
    SCOPED_TRACE(prefix);
    EXPECT_EQ(Var(prefix + "W").v(), 10.0);
    EXPECT_EQ(Var(prefix + "SPEED").v(), 5000.0);
    EXPECT_EQ(Var(prefix + "W").CurrentLower().AsReal(), -1e8);
    EXPECT_EQ(Var(prefix + "W").CurrentUpper().AsReal(), 1e8);
    EXPECT_EQ(Var(prefix + "SPEED").CurrentLower().AsReal(), 0.0);
    EXPECT_EQ(Var(prefix + "SPEED").CurrentUpper().AsReal(), 100000.0);
    EXPECT_EQ(Var(prefix + "W").CurrentQuantity(), "Power");
    EXPECT_EQ(Var(prefix + "SPEED").CurrentUnit(), "rpm");
  }
}

// Statement is one expected assignment record. Its value is read as an integer for Int values and
// as the specification code for Spec values.
struct Statement {
  int number;
  const char* target;
  Attribute attribute;
  EQ_Value::Kind kind;
  int value;  // the integer, or the specification code
};

// Compares the recorded assignments with expected, in order. Each record must match the statement
// number, target path from the root, attribute, kind and value. It must also have a zero word, the
// root as its container, and be marked applied.
void ExpectStatements(const host::Session& session, const std::vector<Statement>& expected) {
  const auto& records = session.recorder().assignments;
  ASSERT_EQ(records.size(), expected.size());
  for (size_t k = 0; k < records.size(); ++k) {
    const zrk::AssignmentRecord& a = records[k];
    SCOPED_TRACE(expected[k].number);
    EXPECT_EQ(a.value.number(), expected[k].number);
    EXPECT_EQ(zrk::PathOf(a.target, session.root()), expected[k].target);
    EXPECT_EQ(a.attribute, expected[k].attribute);
    EXPECT_EQ(a.value.kind(), expected[k].kind);
    // Spec values are compared through their enum code cast to int, and every other kind through
    // AsInt.
    if (a.value.kind() == EQ_Value::Kind::Spec)
      EXPECT_EQ(static_cast<int>(a.value.AsSpec()), expected[k].value);
    else
      EXPECT_EQ(a.value.AsInt(), expected[k].value);
    EXPECT_EQ(a.value.word(), 0u);
    EXPECT_EQ(a.container, session.root());
    EXPECT_TRUE(a.applied);
  }
}

// The four equations, whatever the input's connection.
const std::vector<std::vector<std::string>> kEquations = {{"EQ_Eqn1 g1", "op:20", "var:W", "var:IN_WS.W"},
                                                          {"EQ_Eqn2 g2", "op:20", "var:OUT_WS.W", "var:W"},
                                                          {"EQ_Eqn3 g3", "op:20", "var:SPEED", "var:IN_WS.SPEED"},
                                                          {"EQ_Eqn4 g4", "op:20", "var:OUT_WS.SPEED", "var:SPEED"}};

// With IN_WS unconnected, statements 1 to 3 run. SPEED becomes 3600, and W and SPEED get spec code
// 4, which reads back as Fixed. W keeps its default 10.0.
TEST_F(WorkStream, UnconnectedInputGivesPowerAndSpeed) {
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  ExpectStatements(session, {{1, "SPEED", Attribute::Value, EQ_Value::Kind::Int, 3600},
                             {2, "W", Attribute::Spec, EQ_Value::Kind::Spec, 4},
                             {3, "SPEED", Attribute::Spec, EQ_Value::Kind::Spec, 4}});
  EXPECT_EQ(Var("SPEED").v(), 3600.0);
  EXPECT_EQ(Var("W").v(), 10.0);
  EXPECT_EQ(Var("W").CurrentSpec(), EQ_SpecType::Fixed);
  EXPECT_EQ(Var("SPEED").CurrentSpec(), EQ_SpecType::Fixed);
  // The ports keep their own defaults.
  EXPECT_EQ(Var("IN_WS.SPEED").v(), 5000.0);
}

// Connecting IN_WS before Drive swaps statements 2 and 3 for 4 and 5, which give code 1, read back
// as Calculated. Statement 1 still runs, and the four equations are the same.
TEST_F(WorkStream, ConnectedInputLeavesPowerAndSpeedToTheEquations) {
  ASSERT_TRUE(session.Connect("IN_WS"));
  ASSERT_TRUE(session.Drive());
  ExpectStatements(session, {{1, "SPEED", Attribute::Value, EQ_Value::Kind::Int, 3600},
                             {4, "W", Attribute::Spec, EQ_Value::Kind::Spec, 1},
                             {5, "SPEED", Attribute::Spec, EQ_Value::Kind::Spec, 1}});
  EXPECT_EQ(Var("W").CurrentSpec(), EQ_SpecType::Calculated);
  EXPECT_EQ(testsupport::EquationTexts(session), kEquations);
}

TEST_F(WorkStream, CountingPassRegistersFourGroupsAndEightNonZeros) {
  ASSERT_TRUE(session.Drive());
  // The stream is counted first, so its group base is 0.
  const std::vector<std::string> expected = {
      "group 1", "W",     "IN_WS.W",     "group 2", "OUT_WS.W",     "W",
      "group 3", "SPEED", "IN_WS.SPEED", "group 4", "OUT_WS.SPEED", "SPEED", "count 4"};
  // Each group lists its equation's two variables, and the trail ends with the count of 4. Four
  // equations of two variables make the 8 non-zeros.
  EXPECT_EQ(testsupport::CountTrail(session, session.root()), expected);
  EXPECT_EQ(session.nonZeros(), 8);
  int counts[3];
  ASSERT_TRUE(session.root()->Bookkeeping(counts));
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(counts[1], 4);
  EXPECT_EQ(counts[2], 8);
  // The ports have no equations and nothing in their pattern.
  for (const char* port : {"IN_WS", "OUT_WS"}) {
    auto* p = dynamic_cast<EQ_Container*>(session.Find(port));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->Bookkeeping(counts));
    // Each port's first integer is 4, the stream's last group, and it holds no equations or
    // non-zeros.
    EXPECT_EQ(counts[0], 4) << port;
    EXPECT_EQ(counts[1], 0) << port;
    EXPECT_EQ(counts[2], 0) << port;
  }
}

// Each equation has three tokens, an operator and two variables, so 4 equations give 12 tokens and
// 8 incidence entries, with no conditions.
TEST_F(WorkStream, ExpressionPassEmitsFourEquationsOfThreeTokens) {
  ASSERT_TRUE(session.Drive());
  const zrk::Recorder& r = session.recorder();
  EXPECT_EQ(testsupport::EquationTexts(session), kEquations);
  EXPECT_EQ(r.tokens.size(), 12u);
  EXPECT_EQ(session.incidenceEntries(), 8);
  EXPECT_TRUE(r.conditions.empty());
  // One incidence entry per operand: its equation and the same column for
  // the same variable.
  const std::vector<int>& rows = session.incidenceRows();
  const std::vector<int>& columns = session.incidenceColumns();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));
  EXPECT_EQ(columns[0], columns[3]);  // W
  EXPECT_EQ(columns[4], columns[7]);  // SPEED
  // Columns 0 to 7 follow the operands: W, IN_WS.W, OUT_WS.W, W, SPEED, IN_WS.SPEED, OUT_WS.SPEED,
  // SPEED. The six different variables must all have different columns.
  const std::vector<int> distinct = {columns[0], columns[1], columns[2], columns[4], columns[5], columns[6]};
  for (size_t a = 0; a < distinct.size(); ++a)
    for (size_t b = a + 1; b < distinct.size(); ++b) EXPECT_NE(distinct[a], distinct[b]);
}

#define QV_DERIVED_STREAM_MEMBERS(M) \
  M(MEMBER, EQ_POWER, LOSS, nullptr)

// A stream derived from the work stream with one equation of its own: its
// equation follows the base's four, in the group after the base's last.
class DerivedStream : public qv::Generated<DerivedStream, EQ_WORKSTREAM> {
  // DerivedStream adds LOSS, assigns it 1.5 as statement 1, and adds one equation, LOSS - 0.5 * W.
  // That equation is numbered 1 inside the derived type, but it is recorded after the base's four.
  QV_CONTAINER(DerivedStream, QV_DERIVED_STREAM_MEMBERS)
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, LOSS, 1.5); });
  }
  void Equations(qv::EquationWalk& eq) { eq.equation(1, "EQ_Eqn1", LOSS - 0.5 * W); }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(DerivedStream, "Model DERIVEDSTREAM", QV_DERIVED_STREAM_MEMBERS)
namespace {

// The derived equation is recorded at index 4, in group 5, and all its tokens carry equation 4.
// Its bookkeeping reads 4 (the base's last group), 1 equation and 2 non-zeros, for LOSS and W.
TEST(WorkStreamDerived, OwnEquationsCountOnFromTheBase) {
  host::Session session;
  ASSERT_TRUE(session.Adopt(new DerivedStream(true), "DERIVEDSTREAM"));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  const zrk::Recorder& r = session.recorder();
  ASSERT_EQ(r.equations.size(), 5u);
  const zrk::EquationRecord& own = r.equations[4];
  EXPECT_EQ(own.index, 4);
  EXPECT_EQ(own.group, 5);
  host::Tokens tokens = host::TokensOf(r, own.firstToken, own.endToken, session.root());
  EXPECT_EQ(host::RenderInfix(tokens), "LOSS - 0.5 * W");
  for (const host::Token& t : tokens) EXPECT_EQ(t.eq, 4);
  int counts[3];
  session.root()->Bookkeeping(counts);
  EXPECT_EQ(counts[0], 4);  // the base's last group
  EXPECT_EQ(counts[1], 1);
  EXPECT_EQ(counts[2], 2);
  // The base's statements run first, one level below the derived type's own.
  ASSERT_EQ(r.assignments.size(), 4u);
  EXPECT_EQ(zrk::PathOf(r.assignments[3].target, session.root()), "LOSS");
  EXPECT_EQ(r.assignments[3].value.number(), 1);
  // The base's three assignments are each one level below the derived type's own assignment of
  // LOSS.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(r.assignments[k].value.level() + 1, r.assignments[3].value.level());
}

#define QV_TWO_STREAMS_MEMBERS(M)    \
  M(MEMBER, EQ_WORKSTREAM, FIRST, nullptr) \
  M(MEMBER, EQ_WORKSTREAM, SECOND, nullptr)

// Two work streams in one model: the second is counted after the first.
class TwoStreams : public qv::Generated<TwoStreams, EQ_GENERICMODEL> {
  QV_CONTAINER(TwoStreams, QV_TWO_STREAMS_MEMBERS)
};
}  // namespace
QV_CONTAINER_DEFINITIONS(TwoStreams, "Model TWOSTREAMS", QV_TWO_STREAMS_MEMBERS)
namespace {

// FIRST takes groups 1 to 4, so SECOND's four equations take groups 5 to 8. SECOND's first integer
// is 4, FIRST's last group.
TEST(WorkStreamGroups, AStreamCountedAfterAnotherTakesItsGroupsAfterTheOthers) {
  host::Session session;
  auto* model = new TwoStreams(true);
  ASSERT_TRUE(session.Adopt(model, "TWOSTREAMS"));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  std::vector<int> groups;
  for (const zrk::EquationRecord& e : session.recorder().equations)
    if (e.container == &model->SECOND) groups.push_back(e.group);
  EXPECT_EQ(groups, (std::vector<int>{5, 6, 7, 8}));
  int counts[3];
  model->SECOND.Bookkeeping(counts);
  EXPECT_EQ(counts[0], 4);  // the first stream's last group
  EXPECT_EQ(counts[1], 4);
  EXPECT_EQ(counts[2], 8);

  // A copy takes all three integers of its source.
  EQ_WORKSTREAM copy(true);
  copy = model->SECOND;
  copy.Bookkeeping(counts);
  EXPECT_EQ(counts[0], 4);
  EXPECT_EQ(counts[1], 4);
  EXPECT_EQ(counts[2], 8);
}

// ContainerDerivesFrom matches the stream's own id in any case, but a blank in place of the tab
// fails. For the generic stream's id it asks its base, and a port's id is refused.
TEST(WorkStreamIdentity, DerivesFromItselfInAnyCaseAndOtherwiseAsksItsBase) {
  EQ_WORKSTREAM stream(false);
  EXPECT_STREQ(EQ_WORKSTREAM::EQ_ContainerId(), kIdentity);
  EXPECT_STREQ(stream.EQ_DefaultDESCRIPTION(), kIdentity);
  EXPECT_TRUE(stream.ContainerDerivesFrom("model workstream\tv7.3"));
  EXPECT_TRUE(stream.ContainerDerivesFrom("MODEL WORKSTREAM\tV7.3"));
  EXPECT_TRUE(stream.ContainerDerivesFrom(EQ_GENERICSTREAM::EQ_ContainerId()));
  EXPECT_FALSE(stream.ContainerDerivesFrom("Model WORKSTREAM V7.3"));  // a blank is not a tab
  EXPECT_FALSE(stream.ContainerDerivesFrom(EQ_WORKPORT::EQ_ContainerId()));
  EXPECT_STREQ(EQ_WORKPORT::EQ_ContainerId(), "Port WORKPORT\tV7.3");
}

// Built with false, the ports still build themselves and record their four members, but the
// stream's own list stays empty. Construct then adds all four in declaration order, from IN_WS to
// SPEED.
TEST(WorkStreamLifecycle, WithoutTheFlagNothingIsRegisteredUntilConstruct) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  EQ_WORKSTREAM stream(false);
  // The ports are built with their own flag and register their members.
  EXPECT_EQ(recorder.registrations.size(), 4u);
  EXPECT_TRUE(stream.Members().empty());
  stream.Construct();
  ASSERT_EQ(stream.Members().size(), 4u);
  EXPECT_EQ(stream.Members()[0]->Name(), "IN_WS");
  EXPECT_EQ(stream.Members()[3]->Name(), "SPEED");
}

// A fresh copy starts with all three integers 0. Assigning from the driven source brings its 4
// equations and 8 non-zeros, W as set through the session, and SPEED as statement 1 assigned it.
TEST(WorkStreamLifecycle, CopyAssignmentCopiesValuesAndTheThreeIntegers) {
  host::Session session;
  auto* source = new EQ_WORKSTREAM(true);
  ASSERT_TRUE(session.Adopt(source, "WORKSTREAM"));
  ASSERT_TRUE(session.Set("W", "42.5"));
  ASSERT_TRUE(session.Drive());
  EQ_WORKSTREAM copy(true);
  int before[3];
  copy.Bookkeeping(before);
  EXPECT_EQ(before[0], 0);
  EXPECT_EQ(before[1], 0);
  EXPECT_EQ(before[2], 0);
  copy = *source;
  int counts[3];
  copy.Bookkeeping(counts);
  EXPECT_EQ(counts[1], 4);
  EXPECT_EQ(counts[2], 8);
  EXPECT_EQ(copy.W.v(), 42.5);
  EXPECT_EQ(copy.SPEED.v(), 3600.0);
}

}  // namespace
