// The script a scripted block hands to the host. The block gives its line
// table and total length as data:
//
//   static const char* ScriptLines[];        // name, lines, null
//   static constexpr int kScriptLength = 321;
//
// and its Script member returns qv::ScriptHolder<Block>::Script(text, n). A
// script whose text several block classes carry stands once in a table type
// of its own with the same two members (ScriptHolder<Block, Table>); each
// block class still keeps its own two script objects. The two script objects
// are built on the first call and live until the library is unloaded; a call
// that cannot build them returns null, and the next call tries again.
#pragma once

#include <cstdlib>
#include <new>

#include "runtime/script.h"

namespace qv {

template <class Block, class Table = Block>
class ScriptHolder {
 public:
  static const unsigned short* Script(const unsigned short* text, int n) {
    if ((guard_ & 1u) == 0) {
      guard_ |= 1u;
      if (!Build()) {
        guard_ &= ~1u;
        return nullptr;
      }
    }
    return EQ_Script::Script(Object(0), text, n);
  }

 private:
  static EQ_Script* Object(int k) { return reinterpret_cast<EQ_Script*>(storage_[k]); }

  // The full script, then a second object over the table only.
  static bool Build() {
    try {
      new (storage_[0]) EQ_Script(Table::ScriptLines, 0, Table::kScriptLength);
    } catch (...) {
      return false;
    }
    try {
      new (storage_[1]) EQ_Script(Table::ScriptLines, -1, 0);
    } catch (...) {
      Object(0)->~EQ_Script();
      return false;
    }
    std::atexit(Destroy);
    return true;
  }
  static void Destroy() {
    Object(1)->~EQ_Script();
    Object(0)->~EQ_Script();
  }

  alignas(EQ_Script) static inline unsigned char storage_[2][sizeof(EQ_Script)];
  static inline unsigned guard_ = 0;
};

}  // namespace qv

// The script members of a block class, over its line table and total length.
#define QV_SCRIPT(LENGTH)                                                                              \
 public:                                                                                               \
  static const char* ScriptLines[];                                                                    \
  static constexpr int kScriptLength = LENGTH;                                                         \
  static const unsigned short* StaticScript(const unsigned short* text, int n);                       \
  const unsigned short* Script(const unsigned short* text, int n) override { return StaticScript(text, n); }

#define QV_SCRIPT_DEFINITIONS(CLASS)                                                   \
  const unsigned short* CLASS::StaticScript(const unsigned short* text, int n) {       \
    return qv::ScriptHolder<CLASS>::Script(text, n);                                  \
  }

// The script members of a block class whose script is the shared table TABLE.
#define QV_SHARED_SCRIPT                                                                               \
 public:                                                                                               \
  static const unsigned short* StaticScript(const unsigned short* text, int n);                       \
  const unsigned short* Script(const unsigned short* text, int n) override { return StaticScript(text, n); }

#define QV_SHARED_SCRIPT_DEFINITIONS(CLASS, TABLE)                                     \
  const unsigned short* CLASS::StaticScript(const unsigned short* text, int n) {       \
    return qv::ScriptHolder<CLASS, TABLE>::Script(text, n);                           \
  }
