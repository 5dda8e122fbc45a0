// Reading and printing expression token streams: the prefix streams of
// operator codes and operands that models emit for their residuals and
// run-time conditions.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/token.h"

class EQ_VarParamProp;
namespace zrk {
class Recorder;
}

namespace host {

// Recorded tokens [first, end) as the host shows them, member paths taken
// below `root`.
Tokens TokensOf(const zrk::Recorder& r, size_t first, size_t end, const EQ_VarParamProp* root);

// The text Python's repr gives for a float: the shortest digits that read
// back to the same double, fixed notation ("3600.0", "0.0001") for decimal
// exponents -4 to 15, else exponential ("1e-05", "1e+16"); "inf", "-inf",
// "nan".
std::string FormatReal(double value);

// The stable one-token form used in JSON dumps: "op:20", "var:IN_WS.W",
// "der:X", "int:3600", "real:3600.0", "text:Yes", "iter:3".
std::string TokenText(const Token& token);

// A node of an expression tree: the token that starts it and its operand
// trees (for a list operator, the elements without the closing code 0).
// The token pointers refer into the stream that was parsed.
struct ExprNode {
  const Token* token = nullptr;
  size_t pos = 0;  // the token's position in the stream
  std::vector<ExprNode> operands;
};

struct ParseResult {
  bool ok = false;
  std::string error;  // where and what, when not ok
  size_t trees = 0;   // complete top-level trees found in the stream
};

// Operators nested deeper than zrk::kMaxStreamDepth make a stream malformed.
// Parses a prefix stream under the operator table's arities into `root`.
// A stream must hold exactly one tree and nothing after it. On failure the
// result names the token position and the fault, and `root` is unspecified.
ParseResult ParseStream(const Tokens& tokens, ExprNode& root);

// ParseStream without the tree, for equations and run-time conditions alike.
// With `eq` given, every token must also carry that equation index. A
// stream StreamShape accepts is taken at once; only a faulty one is parsed,
// for the message that names its fault.
ParseResult CheckStream(const Tokens& tokens, std::optional<int> eq = std::nullopt);

// Whether a prefix stream read token by token is one well-formed tree,
// without a tree or a message: it accepts exactly the streams ParseStream
// accepts. The drive's checks read recorded streams through it, so that only
// a faulty one is turned into tokens and parsed.
class StreamShape {
 public:
  // `awaited` is room, reused from stream to stream, for the operands still
  // awaited by each open operator (-1: a list awaiting its end).
  explicit StreamShape(std::vector<int>& awaited) : awaited_(awaited) { awaited_.clear(); }
  // Reads the next token; false once no well-formed stream starts so.
  bool Operand();
  bool Operator(int code);
  // Whether what was read is exactly one tree.
  bool Complete() const { return done_; }

 private:
  void Close();  // an operand was read
  std::vector<int>& awaited_;
  bool done_ = false;
};

// The residual in infix form with the fewest parentheses ("a - (b - c)",
// "SIGMA(a, b)", "-(x)", "$X"). Throws std::invalid_argument with the
// checker's message for a stream that does not parse.
std::string RenderInfix(const Tokens& tokens);

// The stream token by token, operators as their codes: "[20] W IN_WS.W".
// Never fails; meant for failure messages.
std::string RenderPrefix(const Tokens& tokens);

}  // namespace host
