// Scripts that a model hands to the host's script language. A script object
// is built from a line table: entry 0 is the script's name, each later entry
// one line of text ending in one line feed, a null entry ends the table.
#pragma once

#include <stdexcept>
#include <string>

#include "runtime/zrk_api.h"

class ZRK_API EQ_Script {
 public:
  // With `first` 0: keeps the name and builds the UTF-16 text of the lines,
  // whose characters must add up to `totalLength`. With `first` -1: keeps the
  // table only. A malformed table throws EQ_ScriptError (recorded as an error
  // naming the script); memory the runtime refuses throws std::bad_alloc.
  EQ_Script(const char** lines, int first, int totalLength);
  ~EQ_Script();
  EQ_Script(const EQ_Script&) = delete;
  EQ_Script& operator=(const EQ_Script&) = delete;

  // The NUL-terminated text of `script` (valid while it lives), or null when
  // it holds none; records the call with the `text` and `n` received.
  static const unsigned short* Script(const EQ_Script* script, const unsigned short* text, int n);

  const char* Name() const { return lines_ != nullptr && lines_[0] != nullptr ? lines_[0] : ""; }
  int LineCount() const { return lineCount_; }
  int DeclaredLength() const { return totalLength_; }

 private:
  const char** lines_;
  int lineCount_ = 0;
  int totalLength_;
  unsigned short* text_ = nullptr;
};

// A line table that does not make the script it claims to.
class EQ_ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace zrk {

struct ScriptCounters {
  long long built = 0;      // objects whose constructor completed
  long long destroyed = 0;  // objects destroyed
  long long refused = 0;    // constructions that threw
};
ZRK_API ScriptCounters CurrentScriptCounters();

}  // namespace zrk
