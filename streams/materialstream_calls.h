// The stream's procedure calls: one table (streams/materialstream_calls.def)
// holds each call's class, id, flag and list (streams/stream_call_rows.def).
#pragma once

#include "streams/materialstream.h"
#include "streams/materialstream_statements.h"

namespace qv::materialstream {

// The list a call's class is built with.
enum class CallList { none, ComponentList, NCSOLIDS, CISOLIDS };

// The stream's list of that name; nullptr for none.
EQ_COMPONENTLISTNAME* ListOf(EQ_MATERIALSTREAM& stream, CallList list);

}  // namespace qv::materialstream

#define QV_STREAM_NUMBERING qv::materialstream::Numbering
#define QV_STREAM_LISTS qv::materialstream::CallList
#define QV_STREAM_CALLS "streams/materialstream_calls.def"
#include "streams/stream_call_rows.def"

namespace qv::materialstream {

template <int N>
using CallStatement = stream::CallStatement<Numbering, N>;
template <int N>
inline constexpr auto& Call = stream::Call<Numbering, N>;

}  // namespace qv::materialstream
