// The stream's procedure calls: one table (streams/materialstream_calls.def)
// holds each call's class, id, flag and component list; the call site gives
// only the arguments, inputs first:
//
//   qv::materialstream::Call<201>(eq, *this, [&](auto& a) { a(ArrayOver(ZN, eq.read(ComponentList())), MW); });
//
// (ArrayOver: streams/materialstream_walk.h.)
//
// A statement without a row does not compile as a call.
#pragma once

#include "frame/call_rows.h"
#include "procedures/procedure_classes.h"
#include "streams/materialstream.h"
#include "streams/materialstream_statements.h"

namespace qv::materialstream {

// The list a call's class is built with.
enum class CallList { none, ComponentList, NCSOLIDS, CISOLIDS };

template <int Number>
struct CallStatement;

#define QV_STREAM_CALL(STATEMENT, CLASS, ID, FLAG, LIST) \
  template <>                                          \
  struct CallStatement<STATEMENT> : Statement<STATEMENT>, CallRow<EQProc_##CLASS, 0, CallList::LIST, ID, FLAG> {};
#include "streams/materialstream_calls.def"
#undef QV_STREAM_CALL

// The statements of the table, in its order.
inline constexpr int kCallStatements[] = {
#define QV_STREAM_CALL(STATEMENT, CLASS, ID, FLAG, LIST) STATEMENT,
#include "streams/materialstream_calls.def"
#undef QV_STREAM_CALL
};

// The stream's list of that name; nullptr for none.
EQ_COMPONENTLISTNAME* ListOf(EQ_MATERIALSTREAM& stream, CallList list);

// The call of statement Number, its arguments declared by declare(a).
template <int Number, class Declare>
void Call(EquationWalk& eq, EQ_MATERIALSTREAM& stream, Declare declare) {
  using Row = CallStatement<Number>;
  RunCallRow<Row>(eq, ListOf(stream, Row::list), declare);
}

}  // namespace qv::materialstream
