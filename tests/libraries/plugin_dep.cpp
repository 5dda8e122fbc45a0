// A library that a user's plugin needs, built as such a pair is built by
// hand: without a SONAME, so that the loader knows it only by the path it
// found it under. Its run path names what the loader makes of $LIB and
// $PLATFORM beside it, which the tests ask the loader for.
//
// Built with QV_PLUGIN_TABLE it ends its data with 64 KiB of pointers that
// the loader relocates, and has no zero-filled data after them (no start
// files, whose .bss would follow): a file cut inside them maps whole as far
// as the loader reads it first, and faults only as the loader relocates
// them, once it holds the library in its list.
#include "frame/exports.h"

extern "C" QV_DLL_EXPORT IUnknown* PluginWorkstream() { return WORKSTREAMFactory(); }

#if defined(QV_PLUGIN_TABLE)
namespace {
using Make = IUnknown* (*)();
struct Table {
  Make entries[8192];
};
constexpr Table Filled() {
  Table table{};
  for (Make& entry : table.entries) entry = &PluginWorkstream;
  return table;
}
}  // namespace
[[gnu::used]] Table g_relocated = Filled();
#endif
