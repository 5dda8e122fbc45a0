// Rendering and checking expression token streams.
#include "host/render.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "runtime/eop.h"

namespace host {
namespace {

// Token builders, so a stream reads close to its prefix dump.
Token Op(int code) { return Token{Token::Kind::Op, 0, code, 0, 0.0, ""}; }
// Builds a variable operand. Its member path is the token's text and is rendered exactly as given,
// quotes and indices included, e.g. X("WATER").
Token V(const std::string& path) { return Token{Token::Kind::Var, 0, 0, 0, 0.0, path}; }
// Builds a derivative operand. The infix and prefix forms mark it with a leading `$` (D("X") gives
// "$X"), while TokenText gives it the prefix "der:".
Token D(const std::string& path) { return Token{Token::Kind::Der, 0, 0, 0, 0.0, path}; }
// Builds an iterator element. The infix shows the bare number, so It(3) inside ABS(...) renders as
// "3", while TokenText tags it "iter:3".
Token It(long long value) { return Token{Token::Kind::Iter, 0, 0, value, 0.0, ""}; }
// Builds an integer constant. It is rendered with no decimal point, so its kind stays visible next
// to R: I(3600) gives "3600" and R(3600.0) gives "3600.0".
Token I(long long value) { return Token{Token::Kind::Int, 0, 0, value, 0.0, ""}; }
// Builds a real constant. Every rendering of it goes through FormatReal, so the FormatReal cases
// below fix its text as well.
Token R(double value) { return Token{Token::Kind::Real, 0, 0, 0, value, ""}; }
// Builds a text constant. Infix and prefix put it in double quotes ("\"Yes\""), but TokenText
// leaves it bare ("text:Yes").
Token T(const std::string& text) { return Token{Token::Kind::Text, 0, 0, 0, 0.0, text}; }

// ---------------------------------------------------------------- FormatReal

struct RealCase {
  // The double to format, paired with the exact text FormatReal must return for it.
  double value;
  const char* text;
};
// Each case is printed as its expected text, so a failing run names the string that was wanted.
void PrintTo(const RealCase& c, std::ostream* os) { *os << c.text; }


class FormatRealTest : public testing::TestWithParam<RealCase> {};

// The cases expect the shortest text that reads back as the same double. 0.1 + 0.2 needs seventeen
// digits ("0.30000000000000004"), whole numbers keep ".0", and negative zero keeps its sign.
// Infinities keep their sign, but a NaN of either sign prints "nan".
TEST_P(FormatRealTest, MatchesPythonRepr) {
  EXPECT_EQ(FormatReal(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Repr, FormatRealTest,
    testing::Values(
        RealCase{0.1, "0.1"}, RealCase{0.1 + 0.2, "0.30000000000000004"},
        RealCase{3600.0, "3600.0"}, RealCase{1.0 / 60.0, "0.016666666666666666"},
        RealCase{2.0 / 3.0, "0.6666666666666666"}, RealCase{-0.5, "-0.5"},
        RealCase{0.4, "0.4"}, RealCase{0.0, "0.0"}, RealCase{-0.0, "-0.0"},
        RealCase{-1.0, "-1.0"}, RealCase{123456789.0, "123456789.0"},
        RealCase{100000000.0, "100000000.0"},
        // Fixed notation down to a decimal exponent of -4 ...
        RealCase{0.0001, "0.0001"}, RealCase{0.00012, "0.00012"},
        // ... exponential below it, exponent signed and at least two digits.
        RealCase{1e-05, "1e-05"}, RealCase{1.5e-05, "1.5e-05"}, RealCase{1.2e-05, "1.2e-05"},
        RealCase{-2.5e-07, "-2.5e-07"}, RealCase{5e-324, "5e-324"},
        // Fixed notation up to a decimal exponent of 15, exponential from 16.
        RealCase{1e15, "1000000000000000.0"},
        RealCase{9999999999999998.0, "9999999999999998.0"}, RealCase{1e16, "1e+16"},
        RealCase{1.5e16, "1.5e+16"}, RealCase{1e22, "1e+22"}, RealCase{1e100, "1e+100"},
        RealCase{12345678901234567890.0, "1.2345678901234567e+19"},
        RealCase{1.7976931348623157e308, "1.7976931348623157e+308"},
        RealCase{std::numeric_limits<double>::infinity(), "inf"},
        RealCase{-std::numeric_limits<double>::infinity(), "-inf"},
        RealCase{std::numeric_limits<double>::quiet_NaN(), "nan"},
        RealCase{-std::numeric_limits<double>::quiet_NaN(), "nan"}));

// ----------------------------------------------------------------- TokenText

TEST(TokenTextTest, EachKindHasItsPrefix) {
  // Each kind's prefix, a colon, then its payload. An operator shows its code even when it is 0,
  // the code that closes a list.
  EXPECT_EQ(TokenText(Op(20)), "op:20");
  EXPECT_EQ(TokenText(Op(0)), "op:0");
  EXPECT_EQ(TokenText(V("IN_WS.W")), "var:IN_WS.W");
  EXPECT_EQ(TokenText(V("X(\"WATER\")")), "var:X(\"WATER\")");
  EXPECT_EQ(TokenText(D("X")), "der:X");
  EXPECT_EQ(TokenText(I(3600)), "int:3600");
  EXPECT_EQ(TokenText(I(-1)), "int:-1");
  // Reals go through FormatReal, so 3600.0 keeps its ".0" and 1e-05 keeps its two-digit signed
  // exponent.
  EXPECT_EQ(TokenText(R(3600.0)), "real:3600.0");
  EXPECT_EQ(TokenText(R(1e-05)), "real:1e-05");
  EXPECT_EQ(TokenText(T("Yes")), "text:Yes");
  EXPECT_EQ(TokenText(It(3)), "iter:3");
}

// --------------------------------------------------------------- RenderInfix

struct InfixCase {
  const char* name;
  Tokens tokens;
  // The exact residual text RenderInfix must produce for the prefix stream in `tokens`.
  const char* infix;
};

// The case name alone is printed, because a token stream prints poorly.
void PrintTo(const InfixCase& c, std::ostream* os) { *os << c.name; }

// Each row is a prefix stream holding exactly one tree. TableUsesEveryOperatorCode also reads this
// table, so every code in zrk::kEOps must appear in some row. The rows show the grouping rules: an
// equal-strength operator nested as the right operand is bracketed, so Op(20) A Op(20) B C gives
// "A - (B - C)", while a left one is not. Power groups from the left as well. Comparison binds
// looser than arithmetic, AND looser than comparison, and OR looser than AND.
const InfixCase kInfixCases[] = {
    // Unary plus: the whole residual is the operand.
    {"PlusVariable", {Op(1), V("SIG(1)")}, "SIG(1)"},
    {"PlusDerivative", {Op(1), D("X")}, "$X"},
    // Operands: member paths as given, derivatives, iterator elements.
    {"MemberPaths", {Op(20), V("IN_WS.W"), V("X(\"WATER\")")}, "IN_WS.W - X(\"WATER\")"},
    {"DerivativeLag",
     {Op(20), D("X"), Op(22), Op(20), V("U"), V("X"), V("TAU")},
     "$X - (U - X) / TAU"},
    {"SelectorCondition",
     {Op(10), Op(39), Op(20), It(3), V("SELSIG"), R(0.4)},
     "ABS(3 - SELSIG) < 0.4"},
    // Constants keep their kind.
    {"IntConstant", {Op(21), I(3600), V("T")}, "3600 * T"},
    {"RealConstant", {Op(21), R(3600.0), V("T")}, "3600.0 * T"},
    {"IntMinusOne", {Op(21), I(-1), V("X")}, "-1 * X"},
    {"RealMinusOne", {Op(19), R(-1.0), V("X")}, "-1.0 + X"},
    {"RealReciprocal", {Op(21), R(1.0 / 60.0), V("TS")}, "0.016666666666666666 * TS"},
    {"RealExponential", {Op(21), R(1e-05), V("X")}, "1e-05 * X"},
    {"NegativeRightOperand", {Op(24), V("X"), R(-0.5)}, "X ^ -0.5"},
    // Equal strength groups from the left.
    {"SubLeft", {Op(20), Op(20), V("A"), V("B"), V("C")}, "A - B - C"},
    {"SubRight", {Op(20), V("A"), Op(20), V("B"), V("C")}, "A - (B - C)"},
    {"AddRightOfSub", {Op(20), V("A"), Op(19), V("B"), V("C")}, "A - (B + C)"},
    {"SubRightOfAdd", {Op(19), V("A"), Op(20), V("B"), V("C")}, "A + (B - C)"},
    {"DivLeft", {Op(21), Op(22), V("A"), V("B"), V("C")}, "A / B * C"},
    {"DivRight", {Op(22), V("A"), Op(21), V("B"), V("C")}, "A / (B * C)"},
    {"PowLeft", {Op(24), Op(24), V("A"), V("B"), V("C")}, "A ^ B ^ C"},
    {"PowRight", {Op(24), V("A"), Op(24), V("B"), V("C")}, "A ^ (B ^ C)"},
    // Strength across levels.
    {"PowInProduct", {Op(21), V("A"), Op(24), V("B"), I(2)}, "A * B ^ 2"},
    {"ProductInPow", {Op(24), Op(21), V("A"), V("B"), R(0.5)}, "(A * B) ^ 0.5"},
    {"SumInProduct", {Op(21), Op(19), V("A"), V("B"), V("C")}, "(A + B) * C"},
    {"ProductInSum", {Op(19), Op(21), V("A"), V("B"), Op(22), V("C"), V("D")}, "A * B + C / D"},
    {"ArithmeticInComparison",
     {Op(11), Op(19), V("A"), V("B"), Op(20), V("C"), V("D")},
     "A + B >= C - D"},
    {"ComparisonInArithmetic",
     {Op(19), V("A"), Op(21), Op(9), V("X"), I(0), V("Y")},
     "A + (X > 0) * Y"},
    {"ComparisonLeftRight",
     {Op(12), Op(12), V("A"), V("B"), Op(13), V("C"), V("D")},
     "A <= B <= (C <> D)"},
    {"ComparisonInAnd",
     {Op(5), Op(10), V("A"), V("B"), Op(9), V("C"), V("D")},
     "A < B AND C > D"},
    {"AndInComparison", {Op(8), Op(5), V("A"), V("B"), V("C")}, "(A AND B) == C"},
    {"AndThenOr", {Op(6), Op(5), V("A"), V("B"), V("C")}, "A AND B OR C"},
    {"OrRightOfAnd", {Op(5), V("A"), Op(6), V("B"), V("C")}, "A AND (B OR C)"},
    {"TextEquality",
     {Op(5), Op(8), T("Yes"), V("USEIT"), Op(13), T("Direct"), V("ACTION")},
     "\"Yes\" == USEIT AND \"Direct\" <> ACTION"},
    // Negation brackets its own operand and needs nothing more.
    {"NegateSum", {Op(15), Op(19), V("A"), V("B")}, "-(A + B)"},
    {"NegateInProduct", {Op(22), Op(15), V("A"), V("B")}, "-(A) / B"},
    {"NegateNested",
     {Op(15), Op(21), V("CHEM.ESCALE"), Op(20), Op(20), Op(21), V("LSF"), V("XS(1)"),
      Op(21), V("LF"), V("X(1)"), Op(44), Op(21), V("SF(1)"), V("W(1, 1)"), Op(0)},
     "-(CHEM.ESCALE * (LSF * XS(1) - LF * X(1) - SIGMA(SF(1) * W(1, 1))))"},
    // Unary plus inside a tree stands for its operand's grouping.
    {"PlusInsideTree", {Op(20), V("A"), Op(1), Op(20), V("B"), V("C")}, "A - (B - C)"},
    // Functions.
    {"SqrtOfSum", {Op(35), Op(19), V("A"), V("B")}, "SQRT(A + B)"},
    {"ExpTimesLn", {Op(21), Op(36), V("X"), Op(37), V("Y")}, "EXP(X) * LN(Y)"},
    {"AbsPlusSqr", {Op(19), Op(39), V("A"), Op(40), V("B")}, "ABS(A) + SQR(B)"},
    {"IntOfF17", {Op(18), Op(17), V("TRACK")}, "INT(F17(TRACK))"},
    {"MaxOfTwo", {Op(98), V("A"), R(0.0)}, "MAX(A, 0.0)"},
    {"MinOfTwo", {Op(99), Op(19), V("A"), V("B"), V("C")}, "MIN(A + B, C)"},
    {"Delay", {Op(20), V("Y"), Op(57), V("U"), V("TD")}, "Y - DELAY(U, TD)"},
    {"Time", {Op(20), Op(55), V("T0")}, "TIME - T0"},
    {"TimeInFunction", {Op(57), V("U"), Op(55)}, "DELAY(U, TIME)"},
    // Lists: elements up to code 0, possibly none, possibly lists themselves.
    {"SigmaOfThree",
     {Op(20), V("OUTPUT_"), Op(44), V("SIG(1)"), V("SIG(2)"), V("SIG(3)"), Op(0)},
     "OUTPUT_ - SIGMA(SIG(1), SIG(2), SIG(3))"},
    {"SigmaEmpty", {Op(20), V("F"), Op(44), Op(0)}, "F - SIGMA()"},
    {"SigmaOfEmptySigma", {Op(44), Op(44), Op(0), Op(0)}, "SIGMA(SIGMA())"},
    {"ProductOfSigmas",
     {Op(45), Op(44), V("A"), V("B"), Op(0), Op(44), V("C"), Op(0), Op(0)},
     "PRODUCT(SIGMA(A, B), SIGMA(C))"},
    {"MaxListOfOne", {Op(46), V("X(1)"), Op(0)}, "MAX(X(1))"},
    {"MinListOfSums",
     {Op(47), Op(19), V("A"), V("B"), Op(19), V("C"), V("D"), Op(0)},
     "MIN(A + B, C + D)"},
    {"ListElementsAreTrees",
     {Op(20), V("H"), Op(44), Op(21), It(1), Op(46), V("Z(1)"), V("Z(2)"), Op(0),
      Op(21), It(2), Op(46), V("Z(3)"), Op(0), Op(0)},
     "H - SIGMA(1 * MAX(Z(1), Z(2)), 2 * MAX(Z(3)))"},
};

class RenderInfixTest : public testing::TestWithParam<InfixCase> {};

// A row must first pass the checker as exactly one tree, so a wrong expected string cannot hide a
// malformed stream. On a mismatch the prefix dump is printed to show what was rendered.
TEST_P(RenderInfixTest, RendersResidual) {
  const InfixCase& c = GetParam();
  const ParseResult check = CheckStream(c.tokens);
  EXPECT_TRUE(check.ok) << check.error;
  EXPECT_EQ(check.trees, 1u);
  EXPECT_EQ(RenderInfix(c.tokens), c.infix) << RenderPrefix(c.tokens);
}

// The test names come from each row's `name` field, so names must be unique and valid as gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(Residuals, RenderInfixTest, testing::ValuesIn(kInfixCases),
                         [](const testing::TestParamInfo<InfixCase>& info) {
                           return std::string(info.param.name);
                         });

// The residual table must exercise every operator the table knows, so a new
// operator shows up here until it gets a row.
TEST(RenderInfixTest, TableUsesEveryOperatorCode) {
  // Every operator code used anywhere in the table, nested ones included.
  std::set<int> used;
  for (const InfixCase& c : kInfixCases)
    for (const Token& t : c.tokens)
      if (t.kind == Token::Kind::Op) used.insert(t.code);
  // A code listed in zrk::kEOps that no row uses fails here, naming both its number and its ident.
  for (const zrk::EOpInfo& e : zrk::kEOps)
    EXPECT_TRUE(used.count(e.code)) << "no residual uses op:" << e.code << " (" << e.ident << ")";
}

// RenderInfix does not invent its own wording. It throws std::invalid_argument carrying exactly
// the message CheckStream gives for the same stream, here a minus with only one operand.
TEST(RenderInfixTest, MalformedStreamThrowsTheCheckerMessage) {
  const Tokens bad = {Op(20), V("A")};
  try {
    RenderInfix(bad);
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), CheckStream(bad).error);
    // The message also has to say something: two empty strings would pass the equality check
    // above.
    EXPECT_FALSE(std::string(e.what()).empty());
  }
}

// Operators are shown as their code in brackets and operands as their infix text, separated by
// single spaces, with no parsing at all. That is why an unknown code (23) and a stray close still
// print.
TEST(RenderPrefixTest, ShowsCodesAndOperands) {
  EXPECT_EQ(RenderPrefix({Op(20), V("W"), V("IN_WS.W")}), "[20] W IN_WS.W");
  EXPECT_EQ(RenderPrefix({Op(8), T("Yes"), D("X"), It(2), I(-1), R(3600.0), Op(0)}),
            "[8] \"Yes\" $X 2 -1 3600.0 [0]");
  // A dump never fails, even for a stream that does not parse.
  EXPECT_EQ(RenderPrefix({Op(0), Op(23)}), "[0] [23]");
}

// --------------------------------------------------------------- CheckStream

struct BadCase {
  const char* name;
  Tokens tokens;
  // Matched as a substring, in the form "token N (kind:payload)" built from TokenText with N
  // counted from 0.
  const char* where;  // the position the message must name
  const char* what;   // a phrase of the fault
  // The tree count the checker reports even on failure. It is 0 when the first tree never
  // completes. When tokens are left over, each whole tree read so far counts, so {A, B} gives 2
  // and a stray close after one tree gives 1.
  size_t trees;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class CheckStreamTest : public testing::TestWithParam<BadCase> {};

// Only the position and a phrase of the fault are checked, by substring, so the rest of each
// message can change freely.
TEST_P(CheckStreamTest, RejectsWithPositionAndFault) {
  const BadCase& c = GetParam();
  const ParseResult r = CheckStream(c.tokens);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find(c.where), std::string::npos) << r.error;
  EXPECT_NE(r.error.find(c.what), std::string::npos) << r.error;
  EXPECT_EQ(r.trees, c.trees) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, CheckStreamTest,
    testing::Values(
        BadCase{"Empty", {}, "empty", "no tree", 0},
        BadCase{"MissingOperand", {Op(20), V("A")}, "token 0 (op:20)", "operand 2 of 2", 0},
        BadCase{"MissingOuterOperand",
                {Op(21), Op(20), V("A"), V("B")},
                "token 0 (op:21)",
                "operand 2 of 2",
                0},
        BadCase{"UnaryWithoutOperand", {Op(19), V("A"), Op(35)}, "token 2 (op:35)",
                "operand 1 of 1", 0},
        BadCase{"PlusAlone", {Op(1)}, "token 0 (op:1)", "operand 1 of 1", 0},
        BadCase{"StrayEndAsOperand",
                {Op(20), V("A"), Op(0), V("B")},
                "token 2 (op:0)",
                "operand 2 of token 0 (op:20)",
                0},
        BadCase{"EndClosingABinaryCall", {Op(98), V("A"), Op(0)}, "token 2 (op:0)",
                "operand 2 of token 0 (op:98)", 0},
        BadCase{"StrayEndAlone", {Op(0)}, "token 0 (op:0)", "outside any list", 0},
        BadCase{"StrayEndAfterTree", {Op(1), V("A"), Op(0)}, "token 2 (op:0)", "tokens left",
                1},
        BadCase{"UnknownCode", {Op(20), V("A"), Op(23), V("B")}, "token 2 (op:23)",
                "unknown operator code", 0},
        BadCase{"UnknownCodeInList", {Op(44), V("A"), Op(2), Op(0)}, "token 2 (op:2)",
                "unknown operator code", 0},
        BadCase{"TwoTrees",
                {Op(20), V("A"), V("B"), Op(20), V("C"), V("D")},
                "token 3 (op:20)",
                "tokens left after the tree ending at token 2",
                2},
        BadCase{"TwoOperands", {V("A"), V("B")}, "token 1 (var:B)", "tokens left", 2},
        BadCase{"TimeTakesNoOperand", {Op(55), V("T")}, "token 1 (var:T)", "tokens left", 2},
        BadCase{"UnterminatedList", {Op(44), V("A"), V("B")}, "token 0 (op:44)", "not closed",
                0},
        BadCase{"UnterminatedOuterList",
                {Op(45), Op(44), V("A"), Op(0), V("B")},
                "token 0 (op:45)",
                "not closed",
                0},
        BadCase{"UnterminatedInnerList",
                {Op(20), V("F"), Op(44), Op(47), V("A")},
                "token 3 (op:47)",
                "not closed",
                0}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// Given an equation index, the checker also requires every token's eq to equal it. Its message
// names the first token that differs and both indices.
TEST(CheckStreamTest, EquationIndexOfEveryToken) {
  Tokens tokens = {Op(20), V("A"), Op(44), V("B"), Op(0)};
  for (Token& t : tokens) t.eq = 4;
  EXPECT_TRUE(CheckStream(tokens, 4).ok);

  // 0 is a real index here, not "no index": every token carries 4, so token 0 is the first to
  // differ.
  const ParseResult wrong = CheckStream(tokens, 0);
  EXPECT_FALSE(wrong.ok);
  EXPECT_NE(wrong.error.find("token 0 (op:20)"), std::string::npos) << wrong.error;

  // Only the list's closing token now disagrees, so the shape is still valid.
  tokens[4].eq = 3;  // the list's close emitted under another equation
  EXPECT_TRUE(CheckStream(tokens).ok);  // without an index, only the shape counts
  const ParseResult r = CheckStream(tokens, 4);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("token 4 (op:0)"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("equation index 3, expected 4"), std::string::npos) << r.error;
}

// ParseStream builds a tree whose nodes follow each operator's arity. Each node keeps its token's
// position and a pointer into the caller's stream, so the stream must outlive the tree.
TEST(ParseStreamTest, TreeFollowsTheArities) {
  // SIGMA(A, -(B)) - TIME
  const Tokens tokens = {Op(20), Op(44), V("A"), Op(15), V("B"), Op(0), Op(55)};
  ExprNode root;
  ASSERT_TRUE(ParseStream(tokens, root).ok);
  ASSERT_EQ(root.operands.size(), 2u);
  const ExprNode& list = root.operands[0];
  EXPECT_EQ(list.pos, 1u);
  // SIGMA's elements are A and -(B). The closing code 0 at position 5 ends the list without
  // becoming a node.
  ASSERT_EQ(list.operands.size(), 2u);  // the closing 0 is not an element
  EXPECT_EQ(list.operands[1].token, &tokens[3]);
  ASSERT_EQ(list.operands[1].operands.size(), 1u);
  EXPECT_EQ(list.operands[1].operands[0].pos, 4u);
  // TIME takes no operands, so it is a leaf at position 6 and the second operand of the minus.
  EXPECT_EQ(root.operands[1].pos, 6u);
  EXPECT_TRUE(root.operands[1].operands.empty());
}

// `depth` operators, each the only operand of the one before, around A.
Tokens Nested(int depth, int code) {
  Tokens tokens(static_cast<size_t>(depth), Op(code));
  tokens.push_back(V("A"));
  if (code == 44) tokens.insert(tokens.end(), static_cast<size_t>(depth), Op(0));
  return tokens;
}

// Both negation and list opening count toward a 400-level limit. At 400 levels the stream renders.
// At 401 the stream is refused at token 400, the 401st operator, and a stream 200000 deep must be
// refused the same way without the checker running out of stack.
TEST(ParseStreamTest, NestingDepthIsLimited) {
  std::string negated = "A";
  // Negation brackets its own operand at every level, giving "-(-(...(A)...))" with 400 pairs.
  for (int k = 0; k < 400; ++k) negated = "-(" + negated + ")";
  EXPECT_EQ(RenderInfix(Nested(400, 15)), negated);

  for (int code : {15, 44}) {
    SCOPED_TRACE(code);
    const ParseResult r = CheckStream(Nested(401, code));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("token 400 (op:" + std::to_string(code) + ")"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("nested deeper than 400 levels"), std::string::npos) << r.error;
    // RenderInfix runs the same depth check and throws rather than rendering.
    EXPECT_THROW(RenderInfix(Nested(401, code)), std::invalid_argument);
  }
  // Deep enough to exhaust the stack if read one call per level.
  EXPECT_FALSE(CheckStream(Nested(200000, 15)).ok);
}

}  // namespace
}  // namespace host
