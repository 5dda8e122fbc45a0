// A property block's call sites and explicit equations as lines tagged with
// the property modes that make them (tests/support/call_arguments.h,
// tests/support/equation_rows.h), and the check that runs each mode over
// no, one and three components: every call has the arguments of its line
// among the mode's lines, the explicit equations are the instances of the
// mode's equation lines in order, and every line is met.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/properties/driven_block.h"
#include "tests/support/call_arguments.h"
#include "tests/support/equation_rows.h"

namespace proptests {

using flashtest::CallRow;

// The property modes a line is emitted in: PROPMODE "Rigorous" with the
// conventional procedures, the polymer-segment procedures (POLYMERPROP
// "Yes", which also makes the mode rigorous), and PROPMODE "Local".
enum Mode { kRigorous = 1, kPolymer = 2, kLocal = 4 };
inline const int kRigorousModes = kRigorous | kPolymer;
inline const int kEveryMode = kRigorous | kPolymer | kLocal;

struct ModeCallRow {
  int modes;
  CallRow call;
};

// The rows under other call ids: `ids` pairs each new id with the id of the
// row it takes.
inline std::vector<ModeCallRow> Renumbered(const std::vector<ModeCallRow>& rows, const std::map<int, int>& ids) {
  std::vector<ModeCallRow> out;
  for (const auto& [id, from] : ids)
    for (const ModeCallRow& r : rows)
      if (r.call.callId == from) out.push_back({r.modes, {id, r.call.arguments}});
  return out;
}

// An explicit equation's row, taken in the modes whose bits `when` holds.
using ModeEquationRow = testsupport::EquationRow<int>;
inline std::function<bool(const int&)> InModes(int modes) {
  return [modes](const int& mode) { return (modes & mode) != 0; };
}

inline std::vector<CallRow> LinesOf(const std::vector<ModeCallRow>& rows, int mode) {
  std::vector<CallRow> out;
  for (const ModeCallRow& r : rows)
    if ((r.modes & mode) != 0) out.push_back(r.call);
  return out;
}

inline const char* NameOf(int mode) { return mode == kRigorous ? "Rigorous" : mode == kPolymer ? "Polymer" : "Local"; }

// The option a mode is chosen by: member, text.
inline std::pair<std::string, std::string> OptionOf(int mode) {
  if (mode == kPolymer) return {"POLYMERPROP", "Yes"};
  return {"PROPMODE", NameOf(mode)};
}

// No, one and three components; the runs give the segments along with them.
inline const std::vector<Names> kComponents = {{}, {"A"}, {"A", "B", "C"}};
inline const std::vector<Names> kSegments = {{}, {"S1"}, {"S1", "S2"}};

// A run of one configuration: the report of the model driven with these
// components and segments and the mode's option.
using BlockRun = std::function<host::Report(const Names& components, const Names& segments, int mode)>;

// Each of `modes` over no, one and three components, one drive each: every
// call has the arguments of its line among the mode's lines, the explicit
// equations are the instances of the mode's equation lines, and each line
// is met.
inline void ExpectEveryCallAndEquationAsItsLine(const std::string& what, int modes,
                                                const std::vector<ModeCallRow>& rows,
                                                const std::vector<ModeEquationRow>& equations, const BlockRun& run,
                                                const flashtest::NamePath& path = nullptr) {
  std::set<size_t> met;
  for (int mode : {kRigorous, kPolymer, kLocal}) {
    if ((modes & mode) == 0) continue;
    const std::vector<CallRow> table = LinesOf(rows, mode);
    std::set<int> seen;
    for (size_t k = 0; k < kComponents.size(); ++k) {
      SCOPED_TRACE(what + " " + NameOf(mode) + " with " + std::to_string(kComponents[k].size()) + " components and " +
                   std::to_string(kSegments[k].size()) + " segments");
      flashtest::CallNames names;
      names.components = kComponents[k];
      names.segments = kSegments[k];
      if (path) names.path = path;
      const host::Report report = run(kComponents[k], kSegments[k], mode);
      flashtest::ExpectTheArgumentsOfEveryCall(report, table, names, seen);
      testsupport::ExpectEquationRows(report, nullptr, mode, equations, testsupport::RowNamesOf(names), met);
    }
    EXPECT_EQ(flashtest::NotMet(table, seen), std::vector<int>{}) << what << " " << NameOf(mode);
  }
  EXPECT_EQ(testsupport::RowsNotMet(equations, met), std::vector<std::string>{}) << what;
}

// A block driven alone.
inline BlockRun Alone(const std::string& type) {
  return [type](const Names& components, const Names& segments, int mode) {
    DrivenBlock b(type, components);
    if (!segments.empty()) b.Option("SEGMENTS", segments);
    const auto [member, text] = OptionOf(mode);
    b.Set(member, text);
    EXPECT_TRUE(b.Drive());
    return b.report();
  };
}

}  // namespace proptests
