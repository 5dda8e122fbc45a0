// The token-stream reader and renderer, on streams made from arbitrary bytes:
// operators of the table and unknown codes, list ends, every operand kind.
#include <stdexcept>
#include <string>

#include "host/render.h"
#include "runtime/eop.h"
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
  return 0;
}
