// The script "Reconcile" that the material streams hand to the host: it
// copies a stream's current normalised composition or component flows into
// the specified array that its composition basis selects, so that the
// stream's specification takes over its present solution. Every stream class
// that carries it shares this one table.
#pragma once

namespace qv {

struct ReconcileScript {
  static const char* ScriptLines[];  // the name, 20 lines, null
  static constexpr int kScriptLength = 656;
};

}  // namespace qv
