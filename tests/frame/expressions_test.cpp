// Residual forms and pass statuses that the work stream does not show:
// derivatives, TIME, nested lists, nested run-time IFs, a failing base and a
// pass that runs out of memory.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "frame/generated.h"
#include "frame/work_types.h"
#include "host/driver.h"
#include "host/render.h"

namespace {

#define QV_FORMS_MEMBERS(M)                          \
  M(MEMBER, EQ_INTEGERSET, N, nullptr)               \
  M(MEMBER, EQ_STRINGPARAMETER, MODE, nullptr)       \
  M(MEMBER, EQ_POWER, X, nullptr)                    \
  M(MEMBER, EQ_POWER, Y, nullptr)                    \
  M(MEMBER, EQ_POWER, Z, nullptr)

class Forms : public qv::Generated<Forms, EQ_GENERICMODEL> {
  QV_CONTAINER(Forms, QV_FORMS_MEMBERS)
  bool runOutOfMemory = false;

  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, N, EQ_IntSetValue(1, 2)); });
  }
  void Equations(qv::EquationWalk& eq) {
    if (runOutOfMemory) throw std::bad_alloc();
    eq.equation(1, "Rate", DER(X));
    eq.equation(2, "EQ_Eqn2", Y - DELAY(X, 60) * TIME());
    eq.equation(3, "EQ_Eqn3",
                Z - SIGMA(N.v(), [&](EQ_IntegerSetIter& i) -> qv::Ex {
                  return PRODUCT(N.v(), [&](EQ_IntegerSetIter& j) -> qv::Ex { return i * j; });
                }));
    // A run-time IF nested in the THEN branch of another is emitted whole
    // first; both outer branches hold two equations.
    eq.runtimeIf(
        "EQ_If1",
        [&] {
          eq.equation(4, "EQ_Eqn4", X - 1.0);
          eq.runtimeIf(
              "EQ_If2", [&] { eq.equation(4, "EQ_Eqn5", Y - 2.0); }, [&] { return MODE == "Direct"; },
              [&] { eq.equation(4, "EQ_Eqn6", Y - 3.0); });
        },
        [&] { return AND(X > 0, Y <= -1); },
        [&] {
          eq.equation(4, "EQ_Eqn7", X);
          eq.equation(4, "EQ_Eqn8", -(Y - Z));
        });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Forms, "Model FORMS", QV_FORMS_MEMBERS)
namespace {

struct FormsRun : ::testing::Test {
  host::Session session;
  Forms* forms = new Forms(true);
  void SetUp() override { ASSERT_TRUE(session.Adopt(forms, "FORMS")); }
  std::string Residual(size_t k) {
    const zrk::EquationRecord& e = session.recorder().equations.at(k);
    return host::RenderInfix(host::TokensOf(session.recorder(), e.firstToken, e.endToken, session.root()));
  }
  std::vector<std::string> Texts(size_t first, size_t end) {
    std::vector<std::string> out;
    for (const host::Token& t : host::TokensOf(session.recorder(), first, end, session.root()))
      out.push_back(host::TokenText(t));
    return out;
  }
};

TEST_F(FormsRun, DerivativesTimeAndNestedLists) {
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  const auto& eqs = session.recorder().equations;
  ASSERT_EQ(eqs.size(), 8u);
  EXPECT_EQ(Texts(eqs[0].firstToken, eqs[0].endToken), (std::vector<std::string>{"op:1", "der:X"}));
  EXPECT_STREQ(eqs[0].name, "Rate");
  EXPECT_EQ(Texts(eqs[1].firstToken, eqs[1].endToken),
            (std::vector<std::string>{"op:20", "var:Y", "op:21", "op:57", "var:X", "int:60", "op:55"}));
  EXPECT_EQ(Residual(1), "Y - DELAY(X, 60) * TIME");
  EXPECT_EQ(Texts(eqs[2].firstToken, eqs[2].endToken),
            (std::vector<std::string>{"op:20", "var:Z", "op:44", "op:45", "op:21", "iter:1", "iter:1", "op:21",
                                      "iter:1", "iter:2", "op:0", "op:45", "op:21", "iter:2", "iter:1", "op:21",
                                      "iter:2", "iter:2", "op:0", "op:0"}));
  EXPECT_EQ(Residual(2), "Z - SIGMA(PRODUCT(1 * 1, 1 * 2), PRODUCT(2 * 1, 2 * 2))");
}

// A list over a set of n elements holds n element operands: each must keep
// its element alone, not a copy of the whole set (n copies of n elements
// exhausted the memory for sets of tens of thousands).
TEST(ElementOperand, KeepsItsElementAloneNotTheSet) {
  qv::Arena& arena = qv::Arena::Current();
  arena.Clear();
  const EQ_IntSetValue set(1, 50000);
  EQ_IntegerSetIter i(set.Set());
  i.Next();
  const qv::Ex element(i);
  EQ_IntegerSetIter& held = arena.iterator(arena.node(arena.Use(element)).iter);
  EXPECT_EQ(*held, 2);
  held.Next();
  EXPECT_FALSE(held.More()) << "the operand holds the rest of the set";
  arena.Clear();
}

TEST_F(FormsRun, NestedRunTimeIfs) {
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  const zrk::Recorder& r = session.recorder();
  // Equations 3 and 4 in the THEN branch, the same indices in the ELSE one.
  std::vector<std::pair<std::string, int>> seen;
  for (size_t k = 3; k < r.equations.size(); ++k) seen.emplace_back(r.equations[k].name, r.equations[k].index);
  const std::vector<std::pair<std::string, int>> expected = {
      {"EQ_Eqn4", 3}, {"EQ_Eqn5", 4}, {"EQ_Eqn6", 4}, {"EQ_Eqn7", 3}, {"EQ_Eqn8", 4}};
  EXPECT_EQ(seen, expected);
  ASSERT_EQ(r.conditions.size(), 2u);
  // The inner condition is recorded first, one level deeper.
  EXPECT_STREQ(r.conditions[0].name, "EQ_If2");
  EXPECT_EQ(r.conditions[0].depth, 2);
  EXPECT_EQ(r.conditions[0].first, 4);
  EXPECT_EQ(r.conditions[0].last, 4);
  EXPECT_EQ(Texts(r.conditions[0].firstToken, r.conditions[0].endToken),
            (std::vector<std::string>{"op:8", "var:MODE", "text:Direct"}));
  EXPECT_STREQ(r.conditions[1].name, "EQ_If1");
  EXPECT_EQ(r.conditions[1].depth, 1);
  EXPECT_EQ(r.conditions[1].first, 3);
  EXPECT_EQ(r.conditions[1].last, 4);
  EXPECT_EQ(host::RenderInfix(host::TokensOf(r, r.conditions[1].firstToken, r.conditions[1].endToken,
                                             session.root())),
            "X > 0 AND Y <= -1");
  EXPECT_EQ(r.conditions[1].thenCount, 2);
  EXPECT_EQ(r.conditions[1].elseCount, 2);
  EXPECT_EQ(Residual(7), "-(Y - Z)");
  EXPECT_EQ(session.equationCount(), 5);
}

TEST_F(FormsRun, APassThatRunsOutOfMemoryFailsWithANegativeStatus) {
  forms->runOutOfMemory = true;
  EXPECT_FALSE(session.Drive());
  EXPECT_EQ(forms->SetUpEquations(), qv::kOutOfMemory);
  ASSERT_FALSE(session.recorder().errors.empty());
  EXPECT_NE(session.recorder().errors[0].find("counting pass failed with status -1"), std::string::npos)
      << session.recorder().errors[0];
}

// A base whose passes fail: the derived type returns the failure at once
// from its equation passes, and runs its own statements anyway.
class FailingBase : public EQ_GENERICMODEL {
 public:
  FailingBase() : EQ_GENERICMODEL(false) {}
  explicit FailingBase(bool) : EQ_GENERICMODEL(false) {}
  long ExecuteAssignments(unsigned, unsigned) override { return -3; }
  int SetUpEquations() override { return -7; }
  int JacPattern(int*&, int*&, void**) override { return -8; }
};

#define QV_ON_FAILING_BASE_MEMBERS(M) \
  M(MEMBER, EQ_POWER, P, nullptr)

class OnFailingBase : public qv::Generated<OnFailingBase, FailingBase> {
  QV_CONTAINER(OnFailingBase, QV_ON_FAILING_BASE_MEMBERS)
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, P, 2.0); });
  }
  void Equations(qv::EquationWalk& eq) { eq.equation(1, "EQ_Eqn1", P); }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(OnFailingBase, "Model ONFAILINGBASE", QV_ON_FAILING_BASE_MEMBERS)
namespace {

TEST(FailingBase, NegativeStatusesPassThrough) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  OnFailingBase model(true);
  EXPECT_EQ(model.ExecuteAssignments(100, 0), -3);
  EXPECT_EQ(model.P.v(), 2.0);  // its own statement still ran
  EXPECT_EQ(model.SetUpEquations(), -7);
  int counts[3];
  model.Bookkeeping(counts);
  EXPECT_EQ(counts[0], 0);  // untouched
  EXPECT_EQ(counts[1], 0);
  EXPECT_TRUE(recorder.counts.empty());
  int* rows = nullptr;
  int* columns = nullptr;
  EXPECT_EQ(model.JacPattern(rows, columns, nullptr), -8);
  EXPECT_TRUE(recorder.equations.empty());
}

}  // namespace
