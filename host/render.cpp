/*
 * Converts recorded token records into host tokens, reads prefix token streams into expression
 * trees under the operator table's arities, and prints them. ParseStream runs a recursive Parser
 * and reports the first fault with its token position. StreamShape accepts the same streams token
 * by token, keeping only a stack of awaited operand counts, so CheckStream parses a stream only
 * when that quick pass rejects it. RenderInfix parses and then prints with the fewest parentheses
 * the binding strengths allow, while RenderPrefix and TokenText never fail. ExprNode tokens point
 * into the Tokens passed to ParseStream, which must outlive the tree.
 */
#include "host/render.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "runtime/eop.h"
#include "runtime/recorder.h"
#include "runtime/variable.h"

namespace host {

std::string FormatReal(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";

  // Shortest round-trip digits, as d.ddde+XX; then laid out the way repr does.
  char buf[64];
  // With no precision, scientific to_chars gives the shortest digits that read back to the same
  // double. The sign is dropped here and restored from signbit, so -0.0 prints as "-0.0".
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  const size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c != '.') digits += c;
  // The exponent text keeps its sign and leading zeros, as "+03" or "-05", which atoi reads as 3
  // and -5.
  const int exp = std::atoi(std::string(sci.substr(e + 1)).c_str());

  std::string out = std::signbit(value) ? "-" : "";
  // Exponential form: 1e-05 gives digits "1" and exp -5, so "1", then "e-", then "5" padded to
  // "05", making "1e-05"; 1.5e20 gives "1.5e+20".
  if (exp < -4 || exp >= 16) {
    out += digits[0];
    if (digits.size() > 1) out.append(".").append(digits, 1);
    // Appended piece by piece: GCC 12 warns (-Wrestrict) of a character
    // inserted before a string.
    const std::string expDigits = std::to_string(std::abs(exp));
    out += exp < 0 ? "e-" : "e+";
    if (expDigits.size() < 2) out += '0';
    out += expDigits;
  } else if (exp < 0) {
    // Below 1: 0.00012 is "1.2e-04", so digits "12" and exp -4, with three zeros after "0.",
    // giving "0.00012".
    out += "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
  } else {
    // intLen digits stand before the point. 3600.0 is "3.6e+03", so digits "36" and intLen 4,
    // padded with "00" and ".0" to "3600.0". 12.5 gives digits "125" and intLen 2, so "12.5".
    const size_t intLen = static_cast<size_t>(exp) + 1;
    if (digits.size() <= intLen)
      out += digits + std::string(intLen - digits.size(), '0') + ".0";
    else
      out += digits.substr(0, intLen) + "." + digits.substr(intLen);
  }
  return out;
}

std::string TokenText(const Token& t) {
  switch (t.kind) {
    case Token::Kind::Op: return "op:" + std::to_string(t.code);
    case Token::Kind::Var: return "var:" + t.text;
    case Token::Kind::Der: return "der:" + t.text;
    case Token::Kind::Iter: return "iter:" + std::to_string(t.integer);
    case Token::Kind::Int: return "int:" + std::to_string(t.integer);
    case Token::Kind::Real: return "real:" + FormatReal(t.real);
    case Token::Kind::Text: return "text:" + t.text;
  }
  // A kind value that none of the cases names gives "?".
  return "?";
}

Tokens TokensOf(const zrk::Recorder& r, size_t first, size_t end, const EQ_VarParamProp* root) {
  Tokens tokens;
  // The range is cut at the recorder's token count, so an end past it only shortens the result,
  // and first at or past end empties it.
  for (size_t k = first; k < end && k < r.tokens.size(); ++k) {
    const zrk::TokenRecord& t = r.tokens[k];
    Token out;
    out.eq = t.eq;
    switch (t.kind) {
      case zrk::TokenKind::Op:
        out.kind = Token::Kind::Op;
        out.code = t.code;
        break;
      case zrk::TokenKind::Var:
        // A derivative token is shown through its owner's path with kind Der, so its text reads as
        // "der:" followed by that path.
        if (t.var->IsDerivative()) {
          out.kind = Token::Kind::Der;
          out.text = zrk::PathOf(t.var->Owner(), root);
        } else {
          out.kind = Token::Kind::Var;
          out.text = zrk::PathOf(t.var, root);
        }
        break;
      case zrk::TokenKind::Iter:
        out.kind = Token::Kind::Iter;
        out.integer = t.integer;
        break;
      case zrk::TokenKind::Int:
        out.kind = Token::Kind::Int;
        out.integer = t.integer;
        break;
      case zrk::TokenKind::Real:
        out.kind = Token::Kind::Real;
        out.real = t.real;
        break;
      case zrk::TokenKind::Text:
        out.kind = Token::Kind::Text;
        // A null text is stored as empty.
        out.text = t.text ? t.text : "";
        break;
    }
    tokens.push_back(std::move(out));
  }
  return tokens;
}

namespace {

bool IsOp(const Token& t, int code) { return t.kind == Token::Kind::Op && t.code == code; }

// The operator code that closes a list; it never becomes a node of its own.
constexpr int kEnd = static_cast<int>(EOp::End);

// Recursive descent over a prefix stream; every operator's operand count
// comes from the operator table.
class Parser {
 public:
  // Holds a reference to the tokens, so they must outlive the parser; pos_ only moves forward.
  explicit Parser(const Tokens& tokens) : t_(tokens) {}

  size_t pos() const { return pos_; }
  bool AtEnd() const { return pos_ == t_.size(); }
  const std::string& error() const { return error_; }

  // Reads the tree starting at the current token. `parent` is the operator
  // expecting it (nullptr at the top level), `index` its operand number,
  // `depth` the operators above it.
  bool Tree(ExprNode& node, const ExprNode* parent, int index, int depth = 0) {
    // The position is taken before the token is consumed, and messages name nodes through it.
    // Callers make sure a token remains here.
    node.pos = pos_;
    node.token = &t_[pos_++];
    const Token& tok = *node.token;
    // A non-operator token is a complete leaf of one token.
    if (tok.kind != Token::Kind::Op) return true;
    // The depth limit applies only to operators, so a leaf may sit one level below the deepest
    // operator allowed.
    if (depth >= zrk::kMaxStreamDepth)
      return Fail(node.pos, "operators nested deeper than " + std::to_string(zrk::kMaxStreamDepth) + " levels");
    if (tok.code == kEnd) {
      if (parent == nullptr) return Fail(node.pos, "list end outside any list");
      return Fail(node.pos, "list end where operand " + std::to_string(index + 1) +
                                " of " + Where(parent->pos) + " is expected");
    }
    const zrk::EOpInfo* op = zrk::FindEOp(tok.code);
    if (op == nullptr) return Fail(node.pos, "unknown operator code");

    // A negative arity marks a list: operands are read until an op:0, which is consumed and kept
    // out of operands. For example, a list code followed by a, b and 0 gives a node with operands
    // a and b.
    if (op->arity < 0) {
      for (int i = 0;; ++i) {
        if (AtEnd()) return Fail(node.pos, "list not closed by op:0 before the end of the stream");
        if (IsOp(t_[pos_], kEnd)) {
          ++pos_;
          return true;
        }
        // The reference to the new operand is used only while this call fills it, before a further
        // emplace_back can move the vector.
        if (!Tree(node.operands.emplace_back(), &node, i, depth + 1)) return false;
      }
    }
    for (int i = 0; i < op->arity; ++i) {
      if (AtEnd())
        return Fail(node.pos, "stream ends before operand " + std::to_string(i + 1) + " of " +
                                  std::to_string(op->arity));
      if (!Tree(node.operands.emplace_back(), &node, i, depth + 1)) return false;
    }
    return true;
  }

  // Failures return at once up the recursion, so the message kept is that of the innermost fault.
  bool Fail(size_t pos, const std::string& what) {
    error_ = Where(pos) + ": " + what;
    return false;
  }

  // pos must be a valid index into the stream.
  std::string Where(size_t pos) const {
    return "token " + std::to_string(pos) + " (" + TokenText(t_[pos]) + ")";
  }

 private:
  const Tokens& t_;
  size_t pos_ = 0;
  std::string error_;
};

}  // namespace

ParseResult ParseStream(const Tokens& tokens, ExprNode& root) {
  // An empty stream has no first token for the parser to read, so it fails before any Parser runs.
  if (tokens.empty()) return {false, "empty stream: no tree", 0};
  Parser p(tokens);
  // root is reset so that no operands from an earlier parse remain.
  root = ExprNode{};
  if (!p.Tree(root, nullptr, 0)) return {false, p.error(), 0};
  if (p.AtEnd()) return {true, "", 1};

  // Something follows the tree: count the further trees for the report.
  const size_t firstEnd = p.pos() - 1;
  const size_t leftover = p.pos();
  size_t trees = 1;
  // Further trees are read only to count them; counting stops at the stream's end or at the first
  // extra tree that fails. With tokens a b, the tree a ends at token 0 and b is one more tree, so
  // trees is 2 and the error names token 1.
  for (ExprNode extra; !p.AtEnd() && p.Tree(extra, nullptr, 0); extra = ExprNode{}) ++trees;
  return {false,
          p.Where(leftover) + ": tokens left after the tree ending at token " +
              std::to_string(firstEnd),
          trees};
}

// A completed operand counts against the innermost fixed-arity operator. When that count reaches
// zero, the operator is itself complete, so the loop goes on outwards. A list (-1) stops the loop,
// since it waits for op:0. A binary operator then a and b turns [2] into [1], then into 0, which
// is popped, so done_ is set.
void StreamShape::Close() {
  while (!awaited_.empty() && awaited_.back() >= 0 && --awaited_.back() == 0) awaited_.pop_back();
  done_ = awaited_.empty();
}

bool StreamShape::Operand() {
  // Once a tree is complete, any further token is rejected. A leaf read first completes the stream
  // at once, since nothing is awaited.
  if (done_) return false;
  Close();
  return true;
}

// The parser's faults, each a false: an end outside a list, an unknown
// code, operators nested too deep, anything after the tree.
bool StreamShape::Operator(int code) {
  if (done_) return false;
  // op:0 is accepted only when the innermost open operator is a list; closing the list completes
  // one operand of the operator above.
  if (code == kEnd) {
    if (awaited_.empty() || awaited_.back() != -1) return false;
    awaited_.pop_back();
    Close();
    return true;
  }
  const zrk::EOpInfo* op = zrk::FindEOp(code);
  // Every open operator is an ancestor of this one, so the stack size is its depth, matching the
  // parser's limit.
  if (op == nullptr || awaited_.size() >= static_cast<size_t>(zrk::kMaxStreamDepth)) return false;
  // A nullary operator is complete on its own and counts as one operand.
  if (op->arity == 0)
    Close();
  else
    awaited_.push_back(op->arity < 0 ? -1 : op->arity);
  return true;
}

ParseResult CheckStream(const Tokens& tokens, std::optional<int> eq) {
  std::vector<int> awaited;
  StreamShape shape(awaited);
  size_t k = 0;
  // The quick pass stops at the first token that is rejected or, with eq given, that carries
  // another equation index.
  while (k < tokens.size() && (!eq || tokens[k].eq == *eq) &&
         (tokens[k].kind == Token::Kind::Op ? shape.Operator(tokens[k].code) : shape.Operand()))
    ++k;
  // Only a stream read to its end that forms exactly one tree passes here.
  if (k == tokens.size() && shape.Complete()) return {true, "", 1};
  ExprNode root;
  ParseResult r = ParseStream(tokens, root);
  // A parse fault is reported ahead of any equation index mismatch; the index check below runs
  // only on a stream that parses.
  if (!r.ok || !eq) return r;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].eq != *eq) {
      r.ok = false;
      r.error = "token " + std::to_string(i) + " (" + TokenText(tokens[i]) +
                "): equation index " + std::to_string(tokens[i].eq) + ", expected " +
                std::to_string(*eq);
      break;
    }
  }
  return r;
}

namespace {

// Operators appear as their code in brackets, e.g. "[20]"; iteration and integer tokens both print
// their integer.
std::string LeafText(const Token& t) {
  switch (t.kind) {
    case Token::Kind::Op: break;
    case Token::Kind::Var: return t.text;
    case Token::Kind::Der: return "$" + t.text;
    case Token::Kind::Iter:
    case Token::Kind::Int: return std::to_string(t.integer);
    case Token::Kind::Real: return FormatReal(t.real);
    case Token::Kind::Text: return "\"" + t.text + "\"";
  }
  std::string code = "[";  // appended: GCC 12 warns of "[" + a temporary
  return code.append(std::to_string(t.code)).append("]");
}

// Binding strength of anything that never needs parentheses: operands,
// calls, lists, TIME and the negation, which brackets its own operand.
constexpr int kAtom = 1000;

// prec is the binding strength of the text's outermost operator, or kAtom when no neighbour can
// split the text.
struct Printed {
  std::string text;
  int prec;
};

std::string Grouped(const Printed& p, bool parens) {
  return parens ? "(" + p.text + ")" : p.text;
}

// Builds text bottom-up; each result carries its strength so the parent decides on the
// parentheses.
Printed Print(const ExprNode& node) {
  const Token& tok = *node.token;
  if (tok.kind != Token::Kind::Op) return {LeafText(tok), kAtom};
  const zrk::EOpInfo& op = *zrk::FindEOp(tok.code);  // the parser checked it
  switch (op.form) {
    case zrk::EOpForm::Plus:
      // A unary plus prints its operand unchanged, strength included.
      return Print(node.operands[0]);
    case zrk::EOpForm::Negate:
      return {"-(" + Print(node.operands[0]).text + ")", kAtom};
    case zrk::EOpForm::Infix: {
      // Equal strength groups from the left: only the right operand of the
      // same strength keeps its parentheses.
      const Printed a = Print(node.operands[0]);
      const Printed b = Print(node.operands[1]);
      return {Grouped(a, a.prec < op.prec) + " " + op.spelling + " " +
                  Grouped(b, b.prec <= op.prec),
              op.prec};
    }
    case zrk::EOpForm::Call:
    case zrk::EOpForm::List: {
      std::string args;
      for (const ExprNode& operand : node.operands)
        args += (args.empty() ? "" : ", ") + Print(operand).text;
      return {std::string(op.spelling) + "(" + args + ")", kAtom};
    }
    case zrk::EOpForm::Nullary:
      return {op.spelling, kAtom};
    case zrk::EOpForm::End:
      break;  // never a node: the parser consumes it as a list's close
  }
  // Reached for the End form, which prints as the code in brackets.
  return {LeafText(tok), kAtom};
}

}  // namespace

std::string RenderInfix(const Tokens& tokens) {
  ExprNode root;
  const ParseResult r = ParseStream(tokens, root);
  // The parser's message, naming the token and the fault, becomes the exception text.
  if (!r.ok) throw std::invalid_argument(r.error);
  return Print(root).text;
}

std::string RenderPrefix(const Tokens& tokens) {
  std::string out;
  // Every token, operators included, goes through LeafText, so a malformed stream still prints.
  for (const Token& t : tokens) {
    if (!out.empty()) out += ' ';
    out += LeafText(t);
  }
  return out;
}

}  // namespace host
