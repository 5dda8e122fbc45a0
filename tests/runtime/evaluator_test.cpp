// The runtime's evaluation of recorded token streams: the value and the
// derivatives of every operator against values worked out by hand, the
// evaluation errors, and the branch a run-time condition selects.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>
#include <vector>

#include "basekit/generic.h"
#include "frame/generated.h"
#include "host/driver.h"
#include "runtime/evaluator.h"
#include "runtime/parameter.h"
#include "runtime/variable.h"
#include "tests/support/adopt.h"

namespace {

using zrk::TokenKind;
using zrk::TokenRecord;

// Base of every builder below. Index 0 and integer 0 are set here; each builder sets only the
// fields its kind uses.
TokenRecord Tok(TokenKind kind) {
  TokenRecord t;
  t.eq = 0;
  t.kind = kind;
  t.integer = 0;
  return t;
}
TokenRecord Op(EOp code) {
  TokenRecord t = Tok(TokenKind::Op);
  t.code = static_cast<int>(code);
  return t;
}
// Builds an operator token from a raw code, for codes the cases use without an EOp name (17 and
// 23).
TokenRecord Code(int code) {
  TokenRecord t = Tok(TokenKind::Op);
  t.code = code;
  return t;
}
// Stores the variable's address, so the variable must outlive the token; the operands live in Ops
// for that reason.
TokenRecord V(const EQ_VarParam& var) {
  TokenRecord t = Tok(TokenKind::Var);
  t.var = &var;
  return t;
}
TokenRecord I(int value) {
  TokenRecord t = Tok(TokenKind::Int);
  t.integer = value;
  return t;
}
// An iter token holding a set element, which evaluates as a plain number (SetElement gives 3 * 2 =
// 6).
TokenRecord Element(int value) {
  TokenRecord t = Tok(TokenKind::Iter);
  t.integer = value;
  return t;
}
TokenRecord R(double value) {
  TokenRecord t = Tok(TokenKind::Real);
  t.real = value;
  return t;
}
// Stores the pointer only; the cases pass string literals.
TokenRecord T(const char* text) {
  TokenRecord t = Tok(TokenKind::Text);
  t.text = text;
  return t;
}

// Operands of the cases: X = 2, Y = 3, the text parameter MODE = "Direct",
// and TIME = 7.5.
struct Operands {
  EQ_REALVARIABLE X, Y;
  EQ_STRINGPARAMETER MODE;
  Operands() {
    // Placed with no container, so messages name the operand only by its name, as in "operand X".
    X.SetPlace(nullptr, "X");
    Y.SetPlace(nullptr, "Y");
    MODE.SetPlace(nullptr, "MODE");
    X.SetCurrentValue(SUValue(2.0));
    Y.SetCurrentValue(SUValue(3.0));
    MODE.SetCurrentValue(SUValue("Direct"));
  }
};
// Passed to every Stream call as the time. The Time case reads 7.5 * X = 15 with derivative 7.5.
constexpr double kTime = 7.5;

// Created on first use and never destroyed, so every token pointing at X, Y or MODE stays valid
// throughout the test program.
Operands& Ops() {
  static Operands* ops = new Operands();
  return *ops;
}

struct ValueCase {
  const char* name;
  std::vector<TokenRecord> tokens;
  double value;
  std::vector<double> derivatives;  // one per variable occurrence
};
// Printed by name: GoogleTest would otherwise print its bytes, padding included.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }


std::vector<ValueCase> ValueCases() {
  const EQ_VarParam& x = Ops().X;
  const EQ_VarParam& y = Ops().Y;
  const EQ_VarParam& mode = Ops().MODE;
  using E = EOp;
  // Tokens are in prefix order: an operator, then its operands. Each V token gets one derivative
  // entry, MODE's included, while literals get none. GuardedTerm is (X < Y) * Y = 1 * 3 with
  // entries 0, 0, 1, because a comparison has no slope. IntTruncates takes -1.25 * 2 = -2.5 toward
  // zero, giving -2. OverflowUnderMaxCap is max(-exp(2000), 3) = 3.
  return {
      {"Plus", {Op(E::Plus), V(x)}, 2, {1}},
      {"AndBothNonZero", {Op(E::And), V(x), V(y)}, 1, {0, 0}},
      {"AndOneZero", {Op(E::And), V(x), I(0)}, 0, {0}},
      {"OrOneNonZero", {Op(E::Or), I(0), V(x)}, 1, {0}},
      {"OrBothZero", {Op(E::Or), I(0), R(0.0)}, 0, {}},
      {"EqNumbers", {Op(E::Eq), V(x), R(2.0)}, 1, {0}},
      {"EqTextIgnoresCase", {Op(E::Eq), T("direct"), V(mode)}, 1, {0}},
      {"EqOtherText", {Op(E::Eq), T("Reverse"), V(mode)}, 0, {0}},
      {"NeText", {Op(E::Ne), T("Reverse"), V(mode)}, 1, {0}},
      {"Gt", {Op(E::Gt), V(x), V(y)}, 0, {0, 0}},
      {"Lt", {Op(E::Lt), V(x), V(y)}, 1, {0, 0}},
      {"GeEqual", {Op(E::Ge), V(x), R(2.0)}, 1, {0}},
      {"Le", {Op(E::Le), V(y), V(x)}, 0, {0, 0}},
      {"Ne", {Op(E::Ne), V(x), V(y)}, 1, {0, 0}},
      {"GuardedTerm", {Op(E::Mul), Op(E::Lt), V(x), V(y), V(y)}, 3, {0, 0, 1}},
      {"Neg", {Op(E::Neg), V(x)}, -2, {-1}},
      {"IntTruncates", {Op(E::Int), Op(E::Mul), R(-1.25), V(x)}, -2, {0}},
      {"Add", {Op(E::Add), V(x), V(y)}, 5, {1, 1}},
      {"Sub", {Op(E::Sub), V(x), V(y)}, -1, {1, -1}},
      {"Mul", {Op(E::Mul), V(x), V(y)}, 6, {3, 2}},
      {"Div", {Op(E::Div), V(x), V(y)}, 2.0 / 3.0, {1.0 / 3.0, -2.0 / 9.0}},
      // d(x^y)/dx = y x^(y-1) = 12, d/dy = x^y ln x = 8 ln 2.
      {"PowBothVary", {Op(E::Pow), V(x), V(y)}, 8, {12, 8 * 0.69314718055994531}},
      {"PowIntegerExponent", {Op(E::Pow), V(x), I(2)}, 4, {4}},
      // A negative base to a constant integer exponent has a value and a
      // derivative; its logarithm is never taken.
      {"PowNegativeBase", {Op(E::Pow), Op(E::Neg), V(x), I(3)}, -8, {-12}},
      // SQRT(8 x): 4, derivative 8 / (2 * 4).
      {"Sqrt", {Op(E::Sqrt), Op(E::Mul), R(8.0), V(x)}, 4, {1}},
      {"Exp", {Op(E::Exp), V(x)}, 7.38905609893065, {7.38905609893065}},
      {"Ln", {Op(E::Ln), V(x)}, 0.69314718055994531, {0.5}},
      {"AbsOfNegative", {Op(E::Abs), Op(E::Sub), V(x), V(y)}, 1, {-1, 1}},
      {"Sqr", {Op(E::Sqr), V(y)}, 9, {6}},
      {"Sigma", {Op(E::Sigma), V(x), V(y), V(x), Op(E::End)}, 7, {1, 1, 1}},
      {"SigmaEmpty", {Op(E::Sigma), Op(E::End)}, 0, {}},
      {"Product", {Op(E::Product), V(x), V(y), V(x), Op(E::End)}, 12, {6, 4, 6}},
      {"ProductEmpty", {Op(E::Product), Op(E::End)}, 1, {}},
      {"MaxList", {Op(E::MaxList), V(x), V(y), R(2.5), Op(E::End)}, 3, {0, 1}},
      {"MinList", {Op(E::MinList), V(y), V(x), R(2.5), Op(E::End)}, 2, {0, 1}},
      // SIGMA(PRODUCT(x, y), x) = 8.
      {"NestedLists", {Op(E::Sigma), Op(E::Product), V(x), V(y), Op(E::End), V(x), Op(E::End)}, 8, {3, 2, 1}},
      {"Time", {Op(E::Mul), Op(E::Time), V(x)}, 15, {7.5}},
      {"Max", {Op(E::Max), V(x), V(y)}, 3, {0, 1}},
      {"MaxTieTakesFirst", {Op(E::Max), V(x), R(2.0)}, 2, {1}},
      {"Min", {Op(E::Min), V(x), V(y)}, 2, {1, 0}},
      // An overflow under a cap: the capped value, and no derivative from
      // the operand the cap did not take.
      {"OverflowUnderMinCap", {Op(E::Sub), V(y), Op(E::Min), Op(E::Exp), Op(E::Mul), R(1000.0), V(x), R(1e15)},
       3 - 1e15, {1, 0}},
      {"OverflowUnderMaxCap", {Op(E::Max), Op(E::Neg), Op(E::Exp), Op(E::Mul), R(1000.0), V(x), V(y)}, 3, {0, 1}},
      {"OverflowUnderMinListCap", {Op(E::MinList), Op(E::Exp), Op(E::Mul), R(1000.0), V(x), V(y), Op(E::End)}, 3,
       {0, 1}},
      {"SetElement", {Op(E::Mul), Element(3), V(x)}, 6, {3}},
      // Each occurrence is an incidence entry of its own.
      {"RepeatedOperand", {Op(E::Mul), V(x), V(x)}, 4, {2, 2}},
  };
}

class EvaluatorValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(EvaluatorValues, ValueAndDerivativePerIncidenceEntry) {
  const ValueCase& c = GetParam();
  // The last argument asks for derivatives; the second call below passes false.
  const zrk::Evaluation e =
      zrk::Evaluator::Stream(c.tokens.data(), c.tokens.data() + c.tokens.size(), "case", kTime, true);
  ASSERT_TRUE(e.ok) << e.error;
  // A relative tolerance of 1e-12 plus an absolute one, so values near zero are not held to an
  // impossible relative bound.
  EXPECT_NEAR(e.value, c.value, 1e-12 * (1 + std::fabs(c.value)));
  ASSERT_EQ(e.derivatives.size(), c.derivatives.size());
  for (size_t k = 0; k < c.derivatives.size(); ++k)
    EXPECT_NEAR(e.derivatives[k], c.derivatives[k], 1e-12 * (1 + std::fabs(c.derivatives[k]))) << "entry " << k;
  // Without derivatives only the value is computed.
  const zrk::Evaluation plain =
      zrk::Evaluator::Stream(c.tokens.data(), c.tokens.data() + c.tokens.size(), "case", kTime, false);
  ASSERT_TRUE(plain.ok) << plain.error;
  EXPECT_EQ(plain.value, e.value);
  EXPECT_TRUE(plain.derivatives.empty());
}

// Cases are named by their name field, so every name must be unique and valid as a test name.
INSTANTIATE_TEST_SUITE_P(EveryOperator, EvaluatorValues, ::testing::ValuesIn(ValueCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EvaluatorTable, EveryOperatorCodeHasAValueCase) {
  // A new row of the operator table needs a case above.
  std::vector<int> covered;
  // Gathers every operator code, nested ones included, that appears in any value case.
  for (const ValueCase& c : ValueCases())
    for (const TokenRecord& t : c.tokens)
      if (t.kind == TokenKind::Op) covered.push_back(t.code);
  // These two codes have no value case; they appear only among the error cases.
  const std::vector<int> refused = {static_cast<int>(EOp::F17), static_cast<int>(EOp::Delay)};
  // Each row of zrk::kEOps must be covered by a value case or be listed as refused.
  for (const zrk::EOpInfo& op : zrk::kEOps) {
    const bool seen = std::find(covered.begin(), covered.end(), op.code) != covered.end() ||
                      std::find(refused.begin(), refused.end(), op.code) != refused.end();
    EXPECT_TRUE(seen) << "operator " << op.code << " (" << op.ident << ") has no case";
  }
}

struct ErrorCase {
  const char* name;
  std::vector<TokenRecord> tokens;
  const char* fault;  // part of the message
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }


// `depth` negations around X.
std::vector<TokenRecord> Negated(int depth, const EQ_VarParam& x) {
  std::vector<TokenRecord> tokens(static_cast<size_t>(depth), Op(EOp::Neg));
  tokens.push_back(V(x));
  return tokens;
}

std::vector<ErrorCase> ErrorCases() {
  const EQ_VarParam& x = Ops().X;
  const EQ_VarParam& y = Ops().Y;
  const EQ_VarParam& mode = Ops().MODE;
  using E = EOp;
  // Token positions in messages count from 0 in prefix order. In TrailingTokens, Add, X and Y are
  // tokens 0 to 2, and the extra X at 3 is left over. In NestedTooDeep the Neg at index 400 is the
  // 401st level, one past the limit that EvaluatorDepth shows is read. OverflowAboveItsCap is
  // max(exp(2000), 1e15), which keeps the infinity.
  return {
      {"DivisionByZero", {Op(E::Div), V(x), I(0)}, "token 0 (op 22): division by zero"},
      {"DivisionByZeroDifference", {Op(E::Div), V(x), Op(E::Sub), V(y), V(y)}, "division by zero"},
      {"LogarithmOfZero", {Op(E::Ln), R(0.0)}, "logarithm of zero or a negative number"},
      {"LogarithmOfNegative", {Op(E::Ln), Op(E::Neg), V(x)}, "logarithm of zero or a negative number"},
      {"SqrtOfNegative", {Op(E::Sqrt), Op(E::Neg), V(x)}, "square root of a negative number"},
      {"PowNegativeFractional", {Op(E::Pow), Op(E::Neg), V(x), R(0.5)}, "power of a negative number"},
      {"PowZeroNegative", {Op(E::Pow), I(0), I(-1)}, "of zero to a negative one"},
      // SQRT(x - x) is 0; its slope is infinite.
      {"InfiniteDerivative", {Op(E::Sqrt), Op(E::Sub), V(x), V(x)}, "the derivative with respect to X is inf"},
      {"Overflow", {Op(E::Exp), R(1000.0)}, "equation EQ_Eqn7 of R1: the residual is inf"},
      // An overflow that no cap brings back stays a fault.
      {"OverflowAboveItsCap", {Op(E::Max), Op(E::Exp), Op(E::Mul), R(1000.0), V(x), R(1e15)}, "the residual is inf"},
      {"OverflowMinusOverflow", {Op(E::Sub), Op(E::Exp), R(1000.0), Op(E::Exp), R(1000.0)}, "nan"},
      {"OperatorWithoutMeaning", {Code(17), V(x)}, "operator 17 no meaning"},
      {"Delay", {Op(E::Delay), V(x), R(1.0)}, "DELAY needs the history of its operand"},
      {"MaxOfEmptyList", {Op(E::MaxList), Op(E::End)}, "maximum of an empty list"},
      {"MinOfEmptyList", {Op(E::MinList), Op(E::End)}, "minimum of an empty list"},
      {"TextInArithmetic", {Op(E::Add), T("Yes"), V(x)}, "a text where a number is expected"},
      {"TextAgainstNumber", {Op(E::Eq), V(mode), V(x)}, "compares a text with a number"},
      {"TextResidual", {Op(E::Plus), V(mode)}, "a text where a number is expected"},
      {"UnknownCode", {Code(23), V(x), V(y)}, "unknown operator code"},
      {"MissingOperand", {Op(E::Add), V(x)}, "ends where an operand is expected"},
      {"UnclosedList", {Op(E::Sigma), V(x)}, "not closed"},
      {"ListEndAlone", {Op(E::End)}, "a list end outside any list"},
      {"TrailingTokens", {Op(E::Add), V(x), V(y), V(x)}, "token 3 (operand X): tokens left"},
      {"Empty", {}, "the stream is empty"},
      {"NestedTooDeep", Negated(401, x), "token 400 (op 15): operators nested deeper than 400 levels"},
      // Deep enough to exhaust the stack if read one call per level.
      {"NestedFarTooDeep", Negated(200000, x), "nested deeper than 400 levels"},
  };
}

class EvaluatorErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(EvaluatorErrors, NameTheStreamTheTokenAndTheFault) {
  const ErrorCase& c = GetParam();
  // Every stream is named as an equation of R1, and each message must begin with that name.
  const zrk::Evaluation e = zrk::Evaluator::Stream(c.tokens.data(), c.tokens.data() + c.tokens.size(),
                                                   "equation EQ_Eqn7 of R1", kTime, true);
  EXPECT_FALSE(e.ok) << "value " << e.value;
  // rfind starting at 0 matches only at the start, so this checks a prefix.
  EXPECT_EQ(e.error.rfind("equation EQ_Eqn7 of R1: ", 0), 0u) << e.error;
  EXPECT_NE(e.error.find(c.fault), std::string::npos) << e.error;
  // DELAY and the runtime's own function are beyond the current values;
  // every other case is a fault.
  const std::string name = c.name;
  // refused is true only for these two cases, whose messages come from operators that current
  // values cannot evaluate, not from a bad value.
  EXPECT_EQ(e.refused, name == "Delay" || name == "OperatorWithoutMeaning");
}

INSTANTIATE_TEST_SUITE_P(Faults, EvaluatorErrors, ::testing::ValuesIn(ErrorCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EvaluatorDepth, FourHundredLevelsAreRead) {
  const EQ_VarParam& x = Ops().X;
  const std::vector<TokenRecord> tokens = Negated(400, x);  // an even count: X itself
  // 400 levels is the deepest accepted; the depth-401 error case is one deeper.
  const zrk::Evaluation e =
      zrk::Evaluator::Stream(tokens.data(), tokens.data() + tokens.size(), "deep", kTime, true);
  ASSERT_TRUE(e.ok) << e.error;
  EXPECT_EQ(e.value, x.CurrentValue().AsReal());
  // (-1)^400 = 1, so the single entry is 1.
  EXPECT_EQ(e.derivatives, std::vector<double>{1.0});
}

// Nested run-time conditions: which of the four equations sharing index 0
// holds depends on A and B; the plain equation after them always holds.
//   IF A > 0 THEN (IF B > 0 THEN Z - 1 ELSE Z - 2)
//   ELSE (IF B > 0 THEN Z - 3 ELSE (IF MODE == "Direct" THEN Z - 4 ELSE Z - 5))
//   Z - A
#define QV_BRANCHES_MEMBERS(M)      \
  M(MEMBER, EQ_REALVARIABLE, A, nullptr) \
  M(MEMBER, EQ_REALVARIABLE, B, nullptr) \
  M(MEMBER, EQ_REALVARIABLE, Z, nullptr) \
  M(MEMBER, EQ_STRINGPARAMETER, MODE, nullptr)

// All four branch equations are in group 1, so they share index 0, and Plain in group 2 takes the
// next index. Exactly one branch equation is active for any A, B and MODE.
class Branches : public qv::Generated<Branches, EQ_GENERICMODEL> {
  QV_CONTAINER(Branches, QV_BRANCHES_MEMBERS)
  void Equations(qv::EquationWalk& eq) {
    eq.runtimeIf(
        "EQ_If1",
        [&] {
          eq.runtimeIf(
              "EQ_If2", [&] { eq.equation(1, "Then_Then", Z - 1); }, [&] { return qv::Ex(B) > 0; },
              [&] { eq.equation(1, "Then_Else", Z - 2); });
        },
        [&] { return qv::Ex(A) > 0; },
        [&] {
          eq.runtimeIf(
              "EQ_If3", [&] { eq.equation(1, "Else_Then", Z - 3); }, [&] { return qv::Ex(B) > 0; },
              [&] {
                eq.runtimeIf(
                    "EQ_If4", [&] { eq.equation(1, "Else_Else_Direct", Z - 4); },
                    [&] { return qv::Ex("Direct") == qv::Ex(MODE); },
                    [&] { eq.equation(1, "Else_Else_Other", Z - 5); });
              });
        });
    eq.equation(2, "Plain", Z - A);
  }
};

}  // namespace
QV_CONTAINER_DEFINITIONS(Branches, "Model BRANCHES", QV_BRANCHES_MEMBERS)
namespace {

// active names the one equation at index 0 expected to hold; Plain is expected after it in every
// case.
struct BranchCase {
  double a, b;
  const char* mode;
  const char* active;
};
void PrintTo(const BranchCase& c, std::ostream* os) { *os << c.mode << " a=" << c.a << " b=" << c.b; }


class ConditionBranches : public ::testing::TestWithParam<BranchCase> {};

TEST_P(ConditionBranches, OneEquationPerIndexHolds) {
  const BranchCase& c = GetParam();
  host::Session session;
  Branches* m = testsupport::AdoptNew<Branches>(session, "BRANCHES");
  // Recording happens before the values are set; the evaluator reads the current values only when
  // it runs.
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  m->A.SetCurrentValue(SUValue(c.a));
  m->B.SetCurrentValue(SUValue(c.b));
  m->MODE.SetCurrentValue(SUValue(c.mode));
  m->Z.SetCurrentValue(SUValue(10.0));

  zrk::Evaluator evaluator(session.recorder(), session.root(), "BRANCHES");
  std::string error;
  // Returns positions in the recorder's equation list, in order, which are mapped to names below.
  const std::vector<size_t> active = evaluator.ActiveEquations(&error);
  EXPECT_EQ(error, "");
  std::vector<std::string> names;
  for (size_t k : active) names.push_back(session.recorder().equations[k].name);
  EXPECT_EQ(names, (std::vector<std::string>{c.active, "Plain"}));
}

INSTANTIATE_TEST_SUITE_P(Nested, ConditionBranches,
                         ::testing::Values(BranchCase{1, 1, "Direct", "Then_Then"},
                                           BranchCase{1, -1, "Direct", "Then_Else"},
                                           BranchCase{-1, 1, "Direct", "Else_Then"},
                                           BranchCase{-1, -1, "DIRECT", "Else_Else_Direct"},
                                           BranchCase{0, 0, "Reverse", "Else_Else_Other"}),
                         [](const auto& info) { return std::string(info.param.active); });

TEST(EvaluatorEquations, NameTheEquationInErrorsAndReadCurrentValues) {
  host::Session session;
  Branches* m = testsupport::AdoptNew<Branches>(session, "BRANCHES");
  ASSERT_TRUE(session.Drive());
  const auto& equations = session.recorder().equations;
  // Plain is the last equation recorded, after every branch equation.
  const size_t plain = equations.size() - 1;
  ASSERT_STREQ(equations[plain].name, "Plain");

  zrk::Evaluator evaluator(session.recorder(), session.root(), "BRANCHES");
  m->Z.SetCurrentValue(SUValue(10.0));
  m->A.SetCurrentValue(SUValue(4.0));
  // Z - A with Z = 10 and A = 4 gives 6, with slopes +1 for Z and -1 for A, listed in token order.
  zrk::Evaluation e = evaluator.Equation(plain);
  ASSERT_TRUE(e.ok) << e.error;
  EXPECT_EQ(e.value, 6.0);
  EXPECT_EQ(e.derivatives, (std::vector<double>{1.0, -1.0}));
  EXPECT_EQ(e.operands, (std::vector<const EQ_VarParam*>{&m->Z, &m->A}));

  // A value that is not a number is named with the equation.
  m->A.SetCurrentValue(SUValue(std::nan("")));
  e = evaluator.Equation(plain);
  EXPECT_FALSE(e.ok);
  // Plain has index 1, the one after the shared 0. Its tokens are Sub, Z and A, so A is token 2.
  EXPECT_EQ(e.error, "equation Plain (equation 1) of BRANCHES: token 2 (operand A): its value is nan");

  // A condition that cannot be evaluated is reported, not taken as false.
  std::string error;
  // Index 0's first condition is EQ_If1, comparing A with 0; A is its token 1, so the NaN is
  // reported there and Active returns false.
  EXPECT_FALSE(evaluator.Active(0, &error));
  EXPECT_NE(error.find("condition EQ_If1 of BRANCHES: token 1 (operand A): its value is nan"), std::string::npos)
      << error;
}

}  // namespace
