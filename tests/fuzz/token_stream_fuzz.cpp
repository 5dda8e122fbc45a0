// The token-stream readers, on streams made from arbitrary bytes: operators
// of the table and unknown codes, list ends, every operand kind. The host's
// reader and renderer, and the runtime's evaluator over the same stream.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/render.h"
#include "runtime/eop.h"
#include "runtime/evaluator.h"
#include "runtime/variable.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

host::Tokens Decode(const uint8_t* data, size_t size) {
  constexpr size_t kOps = sizeof(zrk::kEOps) / sizeof(zrk::kEOps[0]);
  host::Tokens tokens;
  size_t k = 0;
  auto next = [&]() -> uint8_t { return k < size ? data[k++] : 0; };
  while (k < size) {
    const uint8_t b = next();
    host::Token t;
    t.eq = (b & 0x80) ? 1 : 0;  // now and then a token of another equation
    switch (b % 10) {
      case 0: case 1: case 2: case 3:  // an operator of the table
        t.kind = host::Token::Kind::Op;
        t.code = zrk::kEOps[next() % kOps].code;
        break;
      case 4:  // any code at all
        t.kind = host::Token::Kind::Op;
        t.code = static_cast<int8_t>(next());
        break;
      case 5:
        t.kind = host::Token::Kind::Var;
        t.text = "V" + std::to_string(next() % 8);
        break;
      case 6:
        t.kind = host::Token::Kind::Der;
        t.text = "X";
        break;
      case 7:
        t.kind = next() % 2 ? host::Token::Kind::Int : host::Token::Kind::Iter;
        t.integer = static_cast<int8_t>(next());
        break;
      case 8:
        t.kind = host::Token::Kind::Real;
        t.real = static_cast<int8_t>(next()) / 4.0;
        break;
      default:
        t.kind = host::Token::Kind::Text;
        t.text = std::string(1, static_cast<char>(next()));
        break;
    }
    tokens.push_back(t);
  }
  return tokens;
}

// The same stream as the runtime records it; variable Vn is the n-th of a
// few variables with values of every sign, a derivative is the first.
std::vector<zrk::TokenRecord> Recorded(const host::Tokens& tokens) {
  static std::vector<EQ_REALVARIABLE> variables = [] {
    std::vector<EQ_REALVARIABLE> made(8);
    const double values[] = {0.0, 1.0, -1.0, 0.5, 2.0, -3.5, 1e300, 1e-300};
    for (size_t k = 0; k < made.size(); ++k) made[k].SetCurrentValue(SUValue(values[k]));
    return made;
  }();
  std::vector<zrk::TokenRecord> out;
  for (const host::Token& t : tokens) {
    zrk::TokenRecord r{};
    r.eq = t.eq;
    switch (t.kind) {
      case host::Token::Kind::Op: r.kind = zrk::TokenKind::Op; r.code = t.code; break;
      case host::Token::Kind::Var:
      case host::Token::Kind::Der:
        r.kind = zrk::TokenKind::Var;
        r.var = &variables[t.kind == host::Token::Kind::Der ? 0 : static_cast<size_t>(t.text[1] - '0')];
        break;
      case host::Token::Kind::Iter: r.kind = zrk::TokenKind::Iter; r.integer = static_cast<int>(t.integer); break;
      case host::Token::Kind::Int: r.kind = zrk::TokenKind::Int; r.integer = static_cast<int>(t.integer); break;
      case host::Token::Kind::Real: r.kind = zrk::TokenKind::Real; r.real = t.real; break;
      case host::Token::Kind::Text: r.kind = zrk::TokenKind::Text; r.text = t.text.c_str(); break;
    }
    out.push_back(r);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const host::Tokens tokens = Decode(data, size);
  const host::ParseResult checked = host::CheckStream(tokens);
  FUZZ_CHECK(checked.ok == checked.error.empty());
  FUZZ_CHECK(!checked.ok || checked.trees == 1);
  host::ParseResult ofEquation = host::CheckStream(tokens, 0);
  FUZZ_CHECK(!ofEquation.ok || checked.ok);

  host::ExprNode root;
  FUZZ_CHECK(host::ParseStream(tokens, root).ok == checked.ok);
  bool rendered = true;
  try {
    const std::string infix = host::RenderInfix(tokens);
    FUZZ_CHECK(!infix.empty());
  } catch (const std::invalid_argument& e) {
    rendered = false;
    // The message as a C string: a text operand may hold a NUL.
    FUZZ_CHECK(e.what() == checked.error.substr(0, checked.error.find('\0')));
  }
  FUZZ_CHECK(rendered == checked.ok);
  (void)host::RenderPrefix(tokens);

  // What the evaluator reads to a value is a well-formed stream, and the
  // value and its derivatives are finite.
  const std::vector<zrk::TokenRecord> recorded = Recorded(tokens);
  const zrk::Evaluation e = zrk::Evaluator::Stream(recorded.data(), recorded.data() + recorded.size(), "stream",
                                                   0.0, true);
  FUZZ_CHECK(e.ok != !e.error.empty());
  if (e.ok) {
    FUZZ_CHECK(checked.ok);
    FUZZ_CHECK(std::isfinite(e.value));
    FUZZ_CHECK(e.derivatives.size() == e.operands.size());
    for (double d : e.derivatives) FUZZ_CHECK(std::isfinite(d));
  }
  return 0;
}
