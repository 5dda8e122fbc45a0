// What the streams' drives over no, one and three components share: the
// lists each run gives the stream and its ports, and the stream's own calls
// of a report. The ports list other components than the stream, in other
// orders (the inlet the stream's reversed and D, the outlet D and the
// stream's), so that a loop or an array over the wrong list has the wrong
// size or order.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "host/report.h"
#include "runtime/procedure.h"
#include "runtime/recorder.h"
#include "tests/streams/stream_fixture.h"
#include "tests/support/call_arguments.h"

namespace streamtest {

// The first n of `from`.
inline Names First(size_t n, const Names& from) { return Names(from.begin(), from.begin() + static_cast<long>(n)); }

inline Names Reversed(Names names) {
  std::reverse(names.begin(), names.end());
  return names;
}

inline std::string Joined(const Names& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ",") + n;
  return text;
}

// The assay X1 and the blend B1, both feed names with A and B.
inline const Values kAssays = {
    {"ASSAYBLEND", "true"}, {"FEEDCOMPS", "B,X1,A,B1"}, {"ASSAYNAMES", "X1"}, {"BLENDNAMES", "B1"}};

// A feed given on the component basis `comp`, normalised or not, with `more`.
inline Values Basis(const char* comp, bool normalised = true, Values more = {}) {
  return Plus({{"COMPBASIS", comp}, {"TOTFLOWSPEC", normalised ? "true" : "false"}}, more);
}

// The lists of one run with n stream components.
struct Lists {
  Names stream, inlet, outlet;
  explicit Lists(size_t n) : stream(First(n, {"A", "B", "C"})), inlet(Reversed(stream)), outlet({"D"}) {
    inlet.push_back("D");
    outlet.insert(outlet.end(), stream.begin(), stream.end());
  }
  void Give(Given& g) const {
    g.components = stream;
    g.lists.push_back({"IN_F", inlet});
    g.lists.push_back({"OUT_P", outlet});
  }
  flashtest::CallNames Named() const {
    flashtest::CallNames names;
    names.components = stream;
    names.sets = {{"IN_F.ComponentList", inlet}, {"OUT_P.ComponentList", outlet}};
    return names;
  }
};

// The stream's own calls: those that no held block made.
inline host::Report OwnCalls(host::Report report) {
  std::erase_if(report.procedureCalls, [](const host::Report::ProcedureCall& c) { return !c.container.empty(); });
  return report;
}

// The labels of the calls a run's stream made itself, in order, from its
// recorder: a call that made equations is named on them, one without output
// elements by its call site's description.
template <class Run>
Names OwnCallLabels(const Run& run) {
  const zrk::Recorder& r = run.session.recorder();
  Names labels;
  for (const zrk::ProcedureCallRecord& record : r.procedureCalls) {
    if (record.container != run.stream) continue;
    if (record.call == nullptr) {
      labels.push_back(record.described ? record.described->label : "(undescribed)");
      continue;
    }
    std::string label = "(no equation)";
    for (const zrk::EquationRecord& e : r.equations)
      if (e.procedure != nullptr && e.procedure->ProcedureEquation() == record.call) {
        label = e.procedure->Label();
        break;
      }
    labels.push_back(label);
  }
  return labels;
}

inline Names Labels(const host::Report& report) {
  Names labels;
  for (const host::Report::ProcedureCall& c : report.procedureCalls) labels.push_back(c.label);
  return labels;
}

inline Names Statements(const std::vector<int>& numbers) {
  Names labels;
  for (int n : numbers) labels.push_back("EQ_Eqn" + std::to_string(n));
  return labels;
}

// The text a case gives `name` among its values, "" when it gives none.
inline std::string GivenText(const Values& values, const std::string& name) {
  std::string text;
  for (const auto& [path, value] : values)
    if (path == name) text = value;
  return text;
}

inline Names Split(const std::string& text) {
  Names out;
  std::string item;
  for (const char ch : text) {
    if (ch == ',') {
      out.push_back(item);
      item.clear();
    } else {
      item += ch;
    }
  }
  if (!item.empty()) out.push_back(item);
  return out;
}

}  // namespace streamtest
