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
