// Operator codes of the expression token stream and their properties.
#pragma once

// The runtime's operator codes. Values are fixed by the token protocol.
enum class EOp : int {
#define QV_EOP(CODE, IDENT, ARITY, FORM, PREC, SPELLING, ...) IDENT = CODE,
#include "runtime/eop.def"
};

namespace zrk {

enum class EOpForm { End, Plus, Infix, Negate, Call, List, Nullary };

struct EOpInfo {
  int code;
  const char* ident;
  int arity;  // -1: a list closed by EOp::End
  EOpForm form;
  int prec;
  const char* spelling;
};

inline constexpr EOpInfo kEOps[] = {
#define QV_EOP(CODE, IDENT, ARITY, FORM, PREC, SPELLING, ...) \
  {CODE, #IDENT, ARITY, EOpForm::FORM, PREC, SPELLING},
#include "runtime/eop.def"
};

// Operators nested deeper than this make a stream malformed: its readers
// recurse once per level, and no stream may exhaust the stack.
inline constexpr int kMaxStreamDepth = 400;

// The entry of a code, or nullptr for a code the protocol does not have.
inline constexpr const EOpInfo* FindEOp(int code) {
  for (const EOpInfo& e : kEOps)
    if (e.code == code) return &e;
  return nullptr;
}

}  // namespace zrk
