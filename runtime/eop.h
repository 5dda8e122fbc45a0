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

// Where each small code stands in kEOps (-1: nowhere): the walk and the
// host look a code up per operator token.
inline constexpr int kEOpPlaceCount = 128;
struct EOpPlaces {
  signed char at[kEOpPlaceCount];
};
inline constexpr EOpPlaces kEOpPlaces = [] {
  EOpPlaces places{};
  for (signed char& p : places.at) p = -1;
  for (int k = 0; k < static_cast<int>(sizeof kEOps / sizeof kEOps[0]); ++k)
    if (kEOps[k].code >= 0 && kEOps[k].code < kEOpPlaceCount && places.at[kEOps[k].code] < 0)
      places.at[kEOps[k].code] = static_cast<signed char>(k);
  return places;
}();

// The entry of a code, or nullptr for a code the protocol does not have.
inline constexpr const EOpInfo* FindEOp(int code) {
  if (code >= 0 && code < kEOpPlaceCount) {
    const int k = kEOpPlaces.at[code];
    return k < 0 ? nullptr : &kEOps[k];
  }
  for (const EOpInfo& e : kEOps)
    if (e.code == code) return &e;
  return nullptr;
}

}  // namespace zrk
