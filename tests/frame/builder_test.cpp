// The expression builder: each operator of the residuals and its code, the
// grouping of comparisons, and handles that cannot outlive their equation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/generated.h"
#include "frame/work_types.h"
#include "host/driver.h"
#include "host/render.h"
#include "tests/support/adopt.h"

namespace {

using testsupport::AdoptNew;

// The model every test drives: S and NAMES are the sets that the over-set operators walk, and X,
// Y, Z are the variables that appear in the expected tokens as "var:X", "var:Y" and "var:Z".
#define QV_BUILDER_MEMBERS(M)                  \
  M(MEMBER, EQ_INTEGERSET, S, nullptr)         \
  M(MEMBER, EQ_STRINGSET, NAMES, nullptr)      \
  M(MEMBER, EQ_POWER, X, nullptr)              \
  M(MEMBER, EQ_POWER, Y, nullptr)              \
  M(MEMBER, EQ_POWER, Z, nullptr)

// Declared ahead so that EquationList can take a Builder& before the class is complete; Builder
// then holds an EquationList as a member.
class Builder;
using EquationList = std::function<void(qv::EquationWalk&, Builder&)>;

// Runs whatever equation list the test gives it.
class Builder : public qv::Generated<Builder, EQ_GENERICMODEL> {
  QV_CONTAINER(Builder, QV_BUILDER_MEMBERS)
  EquationList list;
  // S becomes {1, 2}, which is why every loop over S emits "iter:1" then "iter:2"; the expected
  // tokens read NAMES as the two elements A and B.
  void Statements(const qv::Assignments& set) {
    set.run([](int) {},
            [&] {
              set(1, S, EQ_IntSetValue(1, 2));
              set(2, NAMES, EQ_StrSetValue("A\"B\""));
            });
  }
  // Only the test's list emits equations; an empty list leaves the model with none.
  void Equations(qv::EquationWalk& eq) {
    if (list) list(eq, *this);
  }
};
}  // namespace
// "Model BUILDER" is the text that the death messages below quote for this model.
QV_CONTAINER_DEFINITIONS(Builder, "Model BUILDER", QV_BUILDER_MEMBERS)
namespace {

// Turns each token into its text, such as "op:20" or "var:Y", so that whole equations compare as
// string vectors.
std::vector<std::string> Texts(const host::Tokens& tokens) {
  std::vector<std::string> out;
  for (const host::Token& t : tokens) out.push_back(host::TokenText(t));
  return out;
}

// The tokens of each equation of the list.
std::vector<std::vector<std::string>> Emitted(const EquationList& list) {
  // A fresh session for each call, so the equations recorded by one case never mix with another's.
  host::Session session;
  Builder* b = AdoptNew<Builder>(session, "BUILDER");
  b->list = list;
  // A failed drive is reported with its recorded errors, but the test goes on and still compares
  // whatever equations were recorded.
  EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  std::vector<std::vector<std::string>> out;
  // Each equation record marks a token range [firstToken, endToken) in the recorder; the tokens
  // come out in prefix order, with the operator code before its operands.
  for (const zrk::EquationRecord& e : session.recorder().equations)
    out.push_back(Texts(host::TokensOf(session.recorder(), e.firstToken, e.endToken, session.root())));
  return out;
}

// ---- operators and their codes ----------------------------------------------

struct OperatorCase {
  // The expression as it would be written, used only as the trace label for the case.
  const char* written;
  std::function<qv::Ex(Builder&)> build;
  std::vector<std::string> tokens;
};

// Over-set operators (op:44 to op:47) emit one term per element of the set and close with "op:0";
// for example, MAX over S gives op:46, iter:1, iter:2, op:0.
TEST(Builder, EachOperatorEmitsItsCode) {
  using V = std::vector<std::string>;
  const std::vector<OperatorCase> cases = {
      {"X + Y", [](Builder& b) { return b.X + b.Y; }, V{"op:19", "var:X", "var:Y"}},
      {"X - Y", [](Builder& b) { return b.X - b.Y; }, V{"op:20", "var:X", "var:Y"}},
      {"X * Y", [](Builder& b) { return b.X * b.Y; }, V{"op:21", "var:X", "var:Y"}},
      {"X / Y", [](Builder& b) { return b.X / b.Y; }, V{"op:22", "var:X", "var:Y"}},
      {"X ^ 2", [](Builder& b) { return POW(b.X, 2); }, V{"op:24", "var:X", "int:2"}},
      {"-(X)", [](Builder& b) { return -qv::Ex(b.X); }, V{"op:15", "var:X"}},
      {"X == Y", [](Builder& b) { return b.X == b.Y; }, V{"op:8", "var:X", "var:Y"}},
      {"X > Y", [](Builder& b) { return b.X > b.Y; }, V{"op:9", "var:X", "var:Y"}},
      {"X < Y", [](Builder& b) { return b.X < b.Y; }, V{"op:10", "var:X", "var:Y"}},
      {"X >= Y", [](Builder& b) { return b.X >= b.Y; }, V{"op:11", "var:X", "var:Y"}},
      {"X <= Y", [](Builder& b) { return b.X <= b.Y; }, V{"op:12", "var:X", "var:Y"}},
      {"X <> Y", [](Builder& b) { return b.X != b.Y; }, V{"op:13", "var:X", "var:Y"}},
      {"X AND Y", [](Builder& b) { return AND(b.X, b.Y); }, V{"op:5", "var:X", "var:Y"}},
      {"X OR Y", [](Builder& b) { return OR(b.X, b.Y); }, V{"op:6", "var:X", "var:Y"}},
      {"F17(X)", [](Builder& b) { return F17(b.X); }, V{"op:17", "var:X"}},
      {"INT(X)", [](Builder& b) { return INT(b.X); }, V{"op:18", "var:X"}},
      {"SQRT(X)", [](Builder& b) { return SQRT(b.X); }, V{"op:35", "var:X"}},
      {"EXP(X)", [](Builder& b) { return EXP(b.X); }, V{"op:36", "var:X"}},
      {"LN(X)", [](Builder& b) { return LN(b.X); }, V{"op:37", "var:X"}},
      {"ABS(X)", [](Builder& b) { return ABS(b.X); }, V{"op:39", "var:X"}},
      {"SQR(X)", [](Builder& b) { return SQR(b.X); }, V{"op:40", "var:X"}},
      {"MAX(X, 1.5)", [](Builder& b) { return MAX(b.X, 1.5); }, V{"op:98", "var:X", "real:1.5"}},
      {"MIN(X, -1)", [](Builder& b) { return MIN(b.X, -1); }, V{"op:99", "var:X", "int:-1"}},
      {"DELAY(X, 60.0)", [](Builder& b) { return DELAY(b.X, 60.0); }, V{"op:57", "var:X", "real:60.0"}},
      {"TIME", [](Builder&) { return TIME(); }, V{"op:55"}},
      {"MAX(i over S)",
       [](Builder& b) { return MAX_OVER(b.S.v(), [](EQ_IntegerSetIter& i) -> qv::Ex { return i; }); },
       V{"op:46", "iter:1", "iter:2", "op:0"}},
      {"MIN(i over S)",
       [](Builder& b) { return MIN_OVER(b.S.v(), [](EQ_IntegerSetIter& i) -> qv::Ex { return i; }); },
       V{"op:47", "iter:1", "iter:2", "op:0"}},
      {"PRODUCT(X over NAMES)",
       [](Builder& b) { return PRODUCT(b.NAMES.v(), [&](const char*) -> qv::Ex { return b.X; }); },
       V{"op:45", "var:X", "var:X", "op:0"}},
      // The element texts outlive the loop that read them.
      {"SIGMA(X == s over NAMES)",
       [](Builder& b) { return SIGMA(b.NAMES.v(), [&](const char* s) -> qv::Ex { return b.X == s; }); },
       V{"op:44", "op:8", "var:X", "text:A", "op:8", "var:X", "text:B", "op:0"}},
  };
  for (const OperatorCase& c : cases) {
    SCOPED_TRACE(c.written);
    // Y minus the term, so that every residual has the same outer form.
    const auto emitted = Emitted([&](qv::EquationWalk& eq, Builder& b) { eq.equation(1, "EQ_Eqn1", b.Y - c.build(b)); });
    ASSERT_EQ(emitted.size(), 1u);
    // The wrapping Y - term adds a leading op:20 and var:Y; for "X + Y" the full expectation is
    // op:20, var:Y, op:19, var:X, var:Y.
    V expected = {"op:20", "var:Y"};
    expected.insert(expected.end(), c.tokens.begin(), c.tokens.end());
    EXPECT_EQ(emitted[0], expected);
  }
}

// ---- comparisons --------------------------------------------------------------

// The cases below are written without parentheses on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wparentheses"

// Whether `a EQ b REL c` compiles, for E the operands' type.
template <class E>
constexpr bool kEqualityOverRelationCompiles =
    requires(E a, E b, E c) { a == b < c; } || requires(E a, E b, E c) { a == b > c; } ||
    requires(E a, E b, E c) { a == b <= c; } || requires(E a, E b, E c) { a == b >= c; } ||
    requires(E a, E b, E c) { a != b < c; } || requires(E a, E b, E c) { a != b > c; } ||
    requires(E a, E b, E c) { a != b <= c; } || requires(E a, E b, E c) { a != b >= c; };
// A chain of two equalities groups left to right both in C++ and in the residuals, so it may
// compile.
template <class E>
constexpr bool kEqualityOverEqualityCompiles = requires(E a, E b, E c) { a == b == c; };

TEST(Builder, AnEqualityOverAnUnparenthesisedRelationDoesNotCompile) {
  // C++ would group A == B < C as A == (B < C); the residuals group it as
  // (A == B) < C.
  static_assert(!kEqualityOverRelationCompiles<qv::Ex>);
  // The same ban holds when the operands are the members themselves, not only built expressions.
  static_assert(!kEqualityOverRelationCompiles<EQ_POWER&>);
  static_assert(kEqualityOverEqualityCompiles<qv::Ex>, "one level: the same grouping in both");

  using V = std::vector<std::string>;
  // Where C++ and the residuals agree, the unparenthesised form builds the left-grouped tree: X <
  // Y == Z emits op:8 over op:10, and X + Y < Z puts the sum under the comparison.
  const std::vector<OperatorCase> cases = {
      {"(X == Y) < Z", [](Builder& b) { return (b.X == b.Y) < b.Z; },
       V{"op:10", "op:8", "var:X", "var:Y", "var:Z"}},
      {"X < Y == Z", [](Builder& b) { return b.X < b.Y == b.Z; }, V{"op:8", "op:10", "var:X", "var:Y", "var:Z"}},
      {"X < Y > Z", [](Builder& b) { return b.X < b.Y > b.Z; }, V{"op:9", "op:10", "var:X", "var:Y", "var:Z"}},
      {"X == Y <> Z", [](Builder& b) { return b.X == b.Y != b.Z; }, V{"op:13", "op:8", "var:X", "var:Y", "var:Z"}},
      {"X == (Y < Z)", [](Builder& b) { return b.X == qv::Ex(b.Y < b.Z); },
       V{"op:8", "var:X", "op:10", "var:Y", "var:Z"}},
      {"(X > 0) * Y + Z", [](Builder& b) { return (b.X > 0) * b.Y + b.Z; },
       V{"op:19", "op:21", "op:9", "var:X", "int:0", "var:Y", "var:Z"}},
      {"X + Y < Z", [](Builder& b) { return b.X + b.Y < b.Z; }, V{"op:10", "op:19", "var:X", "var:Y", "var:Z"}},
  };
  for (const OperatorCase& c : cases) {
    SCOPED_TRACE(c.written);
    // These cases are not wrapped, so the expected tokens are the whole residual.
    const auto emitted = Emitted([&](qv::EquationWalk& eq, Builder& b) { eq.equation(1, "EQ_Eqn1", c.build(b)); });
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0], c.tokens);
  }
}

#pragma GCC diagnostic pop

// ---- handles live as long as their equation -----------------------------------

TEST(Builder, SharedSubExpressionsAreBuiltAfreshForEachEquation) {
  const auto emitted = Emitted([](qv::EquationWalk& eq, Builder& b) {
    // The lambda builds the subterm again on each call, so each equation gets its own handles;
    // keeping one built handle for both equations would stop the program, as the death test shows.
    auto flow = [&] { return b.X * (1 - b.Y); };
    eq.equation(1, "EQ_Eqn1", b.Z - flow());
    eq.equation(2, "EQ_Eqn2", b.Y - flow() * b.Z);
  });
  using V = std::vector<std::string>;
  ASSERT_EQ(emitted.size(), 2u);
  EXPECT_EQ(emitted[0], (V{"op:20", "var:Z", "op:21", "var:X", "op:20", "int:1", "var:Y"}));
  // The product nests to the left: (X * (1 - Y)) * Z emits op:21 twice before X.
  EXPECT_EQ(emitted[1], (V{"op:20", "var:Y", "op:21", "op:21", "var:X", "op:20", "int:1", "var:Y", "var:Z"}));
}

// A term kept in a local and used twice within its own equation is emitted
// twice, and the counting pass names its operands twice, in the same order
// (the drive reports any difference between the passes).
TEST(Builder, ATermUsedTwiceInOneResidualIsEmittedAndCountedTwice) {
  using V = std::vector<std::string>;
  const auto emitted = Emitted([](qv::EquationWalk& eq, Builder& b) {
    // Reusing a handle within the equation it was built for is allowed; d is emitted in full at
    // each use.
    const qv::Ex d = b.X - b.Z;
    eq.equation(1, "EQ_Eqn1", d * (d + b.Y));
    const qv::Ex y = b.Y;
    eq.equation(2, "EQ_Eqn2", b.Z - y * y);
    const qv::Ex x = b.X;
    // x is captured by reference and multiplied once per element of S, giving X*1 and X*2 inside
    // op:44, then the final - x.
    eq.equation(3, "EQ_Eqn3", SIGMA(b.S.v(), [&](EQ_IntegerSetIter& i) -> qv::Ex { return x * i; }) - x);
  });
  ASSERT_EQ(emitted.size(), 3u);
  EXPECT_EQ(emitted[0], (V{"op:21", "op:20", "var:X", "var:Z", "op:19", "op:20", "var:X", "var:Z", "var:Y"}));
  EXPECT_EQ(emitted[1], (V{"op:20", "var:Z", "op:21", "var:Y", "var:Y"}));
  EXPECT_EQ(emitted[2], (V{"op:20", "op:44", "op:21", "var:X", "iter:1", "op:21", "var:X", "iter:2", "op:0", "var:X"}));
}

// A sum built in a loop nests to the left as deep as it is long; both passes
// still give its operands in order.
TEST(Builder, ALongSumBuiltInALoopKeepsItsOperandsInOrder) {
  const auto emitted = Emitted([](qv::EquationWalk& eq, Builder& b) {
    qv::Ex sum = b.X;
    // Each pass wraps the previous sum, so 100 additions give a tree 100 levels deep; even k adds
    // Z and odd k adds Y.
    for (int k = 0; k < 100; ++k) sum = sum + (k % 2 == 0 ? qv::Ex(b.Z) : qv::Ex(b.Y));
    eq.equation(1, "EQ_Eqn1", sum);
  });
  // Prefix form of a left-nested chain: all 100 op:19 codes come first, then X, then the operands
  // in the order they were added, starting with Z.
  std::vector<std::string> expected(100, "op:19");
  expected.push_back("var:X");
  for (int k = 0; k < 100; ++k) expected.push_back(k % 2 == 0 ? "var:Z" : "var:Y");
  ASSERT_EQ(emitted.size(), 1u);
  EXPECT_EQ(emitted[0], expected);
}

// A list that keeps a handle past the equation it was built for, and the death message that case
// must print.
struct StaleCase {
  const char* what;
  EquationList list;
  // Matched by EXPECT_DEATH against the dying process's error output, so a fragment of the message
  // is enough.
  const char* message;  // a regular expression
};

TEST(BuilderDeathTest, AHandleFromAnEarlierEquationStopsTheProgram) {
  // In the threadsafe style each death statement runs in a freshly started copy of the test
  // binary.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Each list keeps a handle built for its first equation.
  const std::vector<StaleCase> cases = {
      {"operand",
       [](qv::EquationWalk& eq, Builder& b) {
         const qv::Ex kept = b.X - b.Y;
         eq.equation(1, "EQ_Eqn1", kept);
         // kept belongs to EQ_Eqn1, so using it as an operand of EQ_Eqn2 stops the program, and
         // the message names EQ_Eqn2.
         eq.equation(2, "EQ_Eqn2", b.Z + kept);
       },
       "equation EQ_Eqn2 of Model BUILDER is built from an expression handle of an earlier equation"},
      {"whole residual",
       [](qv::EquationWalk& eq, Builder& b) {
         const qv::Ex kept = b.X - b.Y;
         eq.equation(1, "EQ_Eqn1", kept);
         // The message takes the equation's name as given, here Balance.
         eq.equation(2, "Balance", kept);
       },
       "equation Balance of Model BUILDER"},
      {"list term",
       [](qv::EquationWalk& eq, Builder& b) {
         const qv::Ex kept = b.X - b.Y;
         eq.equation(1, "EQ_Eqn1", kept);
         // A stale handle returned from inside a set operator's body is caught just like a direct
         // operand.
         eq.equation(2, "EQ_Eqn2", b.Z - SIGMA(b.S.v(), [&](EQ_IntegerSetIter&) { return kept; }));
       },
       "equation EQ_Eqn2 of Model BUILDER"},
      {"run-time condition",
       [](qv::EquationWalk& eq, Builder& b) {
         const qv::Ex kept = b.X - b.Y;
         eq.equation(1, "EQ_Eqn1", kept);
         // The condition lambda returns an expression built on kept, so the message names the
         // run-time condition EQ_If1 rather than either branch's equation.
         eq.runtimeIf(
             "EQ_If1", [&] { eq.equation(2, "EQ_Eqn2", b.Y); }, [&] { return kept > 0; },
             [&] { eq.equation(2, "EQ_Eqn3", b.Z); });
       },
       "run-time condition EQ_If1 of Model BUILDER"},
      {"after the last equation",
       [](qv::EquationWalk& eq, Builder& b) {
         const qv::Ex kept = b.X - b.Y;
         // After the last equation even a throwaway expression that uses kept stops the program.
         eq.equation(1, "EQ_Eqn1", kept);
         (void)(kept + 1);
       },
       "expression after the last equation of Model BUILDER"},
  };
  for (const StaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds its own session inside the death statement, so the drive that dies touches
    // no state of the other cases.
    EXPECT_DEATH(
        {
          host::Session session;
          Builder* b = AdoptNew<Builder>(session, "BUILDER");
          b->list = c.list;
          session.Drive();
        },
        c.message);
  }
}

}  // namespace
