// The polymer stream's procedure calls: one table
// (streams/polymerstream_calls.def) holds each call's class, id, flag and
// component list; the call site gives only the arguments, inputs first:
//
//   qv::polymerstream::Call<100>(eq, *this, [&](auto& a) { a(ArrayOver(ZN, eq.read(ComponentList())), MW); });
//
// (ArrayOver: streams/stream_walk.h.) A statement without a row does not
// compile as a call.
#pragma once

#include "frame/call_rows.h"
#include "procedures/procedure_classes.h"
#include "streams/polymerstream.h"
#include "streams/polymerstream_statements.h"

namespace qv::polymerstream {

// The list a call's class is built with.
enum class CallList { none, ComponentList };

template <int Number>
struct CallStatement;

#define QV_POLYMERSTREAM_CALL(STATEMENT, CLASS, ID, FLAG, LIST) \
  template <>                                                 \
  struct CallStatement<STATEMENT> : Statement<STATEMENT>, CallRow<EQProc_##CLASS, 0, CallList::LIST, ID, FLAG> {};
#include "streams/polymerstream_calls.def"
#undef QV_POLYMERSTREAM_CALL

// The statements of the table, in its order.
inline constexpr int kCallStatements[] = {
#define QV_POLYMERSTREAM_CALL(STATEMENT, CLASS, ID, FLAG, LIST) STATEMENT,
#include "streams/polymerstream_calls.def"
#undef QV_POLYMERSTREAM_CALL
};
static_assert(Rising(kCallStatements), "the call table runs in statement order");

// The call of statement Number, its arguments declared by declare(a).
template <int Number, class Declare>
void Call(EquationWalk& eq, EQ_POLYMERSTREAM& stream, Declare declare) {
  using Row = CallStatement<Number>;
  RunCallRow<Row>(eq, Row::list == CallList::none ? nullptr : &stream.ComponentList(), declare);
}

}  // namespace qv::polymerstream
