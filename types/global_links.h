// The global-parameter links the library's containers declare, one entry per
// instance of EQ_Global, so that each can be built through the library's own
// code.
#pragma once

#include <span>

#include "frame/qv_api.h"
#include "runtime/links.h"

namespace qv {

struct GlobalLinkEntry {
  const char* type;        // the linked parameter's class
  EQ_GlobalBase* (*make)();  // a new, unregistered link; null when memory is exhausted
};

QV_API std::span<const GlobalLinkEntry> GlobalLinkTable();

}  // namespace qv
