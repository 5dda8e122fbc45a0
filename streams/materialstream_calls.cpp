// The lists the stream's procedure calls are built with.
#include "streams/materialstream_calls.h"

namespace qv::materialstream {

EQ_COMPONENTLISTNAME* ListOf(EQ_MATERIALSTREAM& stream, CallList list) {
  switch (list) {
    case CallList::none:
      return nullptr;
    case CallList::ComponentList:
      return &stream.ComponentList();
    case CallList::NCSOLIDS:
      return &stream.NCSOLIDS;
    case CallList::CISOLIDS:
      return &stream.CISOLIDS;
  }
  return nullptr;
}

}  // namespace qv::materialstream

// Every row is checked against its class (mode, list) where it is built,
// and the table runs in statement order.
namespace {
static_assert(qv::Rising(qv::materialstream::kCallStatements), "the call table runs in statement order");
#define QV_STREAM_CALL(STATEMENT, CLASS, ID, FLAG, LIST) \
  static_assert(qv::materialstream::CallStatement<STATEMENT>::callId == ID);
#include "streams/materialstream_calls.def"
#undef QV_STREAM_CALL
}  // namespace
