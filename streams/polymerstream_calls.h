// The polymer stream's procedure calls: one table
// (streams/polymerstream_calls.def) holds each call's class, id, flag and
// list (streams/stream_call_rows.def).
#pragma once

#include "streams/polymerstream.h"
#include "streams/polymerstream_statements.h"

namespace qv::polymerstream {

// The list a call's class is built with.
enum class CallList { none, ComponentList };

// The stream's list of that name; nullptr for none.
inline EQ_COMPONENTLISTNAME* ListOf(EQ_POLYMERSTREAM& stream, CallList list) {
  return list == CallList::none ? nullptr : &stream.ComponentList();
}

}  // namespace qv::polymerstream

// The table names its rows QV_POLYMERSTREAM_CALL.
#define QV_POLYMERSTREAM_CALL QV_STREAM_CALL
#define QV_STREAM_NUMBERING qv::polymerstream::Numbering
#define QV_STREAM_LISTS qv::polymerstream::CallList
#define QV_STREAM_CALLS "streams/polymerstream_calls.def"
#include "streams/stream_call_rows.def"
#undef QV_POLYMERSTREAM_CALL

namespace qv::polymerstream {

template <int N>
using CallStatement = stream::CallStatement<Numbering, N>;
template <int N>
inline constexpr auto& Call = stream::Call<Numbering, N>;

}  // namespace qv::polymerstream
