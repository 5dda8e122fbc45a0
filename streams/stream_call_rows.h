// The rows of a stream's call table, for the numbering QV_STREAM_NUMBERING
// and the list enum QV_STREAM_LISTS, from the table QV_STREAM_CALLS (whose
// rows are written QV_STREAM_CALL, columns in the table), which the stream's
// calls header defines before including this once:
//
//   #define QV_STREAM_NUMBERING qv::materialstream::Numbering
//   #define QV_STREAM_LISTS qv::materialstream::CallList
//   #define QV_STREAM_CALLS "streams/materialstream_calls.def"
//   #include "streams/stream_call_rows.h"
//
// Its stretches then write Call<N>, a name for stream::Call<Numbering, N>:
//
//   Call<201>(eq, *this, [&](auto& a) { a(ArrayOver(ZN, eq.read(ComponentList())), MW); });
//
// Every call passes mode 0. Each row is checked against its class (mode,
// list) where it is built, and the table runs in statement order.

#include "procedures/procedure_classes.h"
#include "streams/stream_statements.h"

namespace qv::stream {

#define QV_STREAM_CALL(STATEMENT, CLASS, ID, FLAG, LIST)                                           \
  template <>                                                                                     \
  struct CallStatement<QV_STREAM_NUMBERING, STATEMENT> : Statement<QV_STREAM_NUMBERING, STATEMENT>, \
                                                         CallRow<EQProc_##CLASS, 0, QV_STREAM_LISTS::LIST, ID, FLAG> {};
#include QV_STREAM_CALLS
#undef QV_STREAM_CALL

static_assert(Rising({
#define QV_STREAM_CALL(STATEMENT, CLASS, ID, FLAG, LIST) STATEMENT,
#include QV_STREAM_CALLS
#undef QV_STREAM_CALL
              }),
              "the call table runs in statement order");

}  // namespace qv::stream

#undef QV_STREAM_NUMBERING
#undef QV_STREAM_LISTS
#undef QV_STREAM_CALLS
