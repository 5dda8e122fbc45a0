// The reactor of the framework tests: a model of the tests' own that holds,
// as the reactor-facing blocks do, the configuration models over {1}
// (IRXNCFGMODEL) and one reaction model (IRXNMODEL), and names both its
// reaction set. Everything below the reaction model is the library's.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reactions/vexrxncfgmodel.h"
#include "reactions/vexrxnmodel.h"
#include "tests/reactions/held_in_set.h"

#define QV_FRAMEWORK_HOLDER_MEMBERS(M)                                                 \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG>, IRXNCFG, nullptr)                 \
  M(ARRAY, EQ_ARRAY_I, EQ_VEXRXNCFGMODEL, IRXNCFGMODEL, nullptr, OWN(EQ_INTEGERSET))   \
  M(MEMBER, EQ_VEXRXNMODEL, IRXNMODEL, nullptr)

class FrameworkHolder : public qv::Generated<FrameworkHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(FrameworkHolder, QV_FRAMEWORK_HOLDER_MEMBERS)
  void Statements(const qv::Assignments& set);
};

namespace reactiontests {

// The holder as "HOLDER" on the set RS1; `held` is the path whose rows are
// read ("IRXNMODEL.RXNDIST(\"R1\")").
struct InFramework : HeldInSet<FrameworkHolder> {
  InFramework(std::string heldPath, const ReactionSet& input, const Sets& holderValues = {},
              const Names& components = {"A", "B", "C"})
      : HeldInSet(std::move(heldPath), input, Named(holderValues), components) {}
  static Sets Named(Sets values) {
    values.insert(values.begin(), {"IRXNCFG", "RS1"});
    return values;
  }
  EQ_VEXRXNMODEL& model() { return holder->IRXNMODEL; }
  EQ_VEXRXNDISTUNION& dispatcher(const char* reaction) { return holder->IRXNMODEL.RXNDIST(reaction); }
  const Names& warnings() const { return session->recorder().warnings; }
  // Runs the assignments of the held container once more by hand, as a new
  // round would run them first (the library's earlier values count as
  // unset); `before` changes what that run starts from. Gives the run's
  // index-set fillings in order, as "n SET.INDEXSETp := VALUE (set)". The
  // session's tree is stale after it (the run may destroy sub-models):
  // nothing reads the report afterwards.
  template <class Before>
  Names RunAgain(EQ_Container& container, Before before) {
    unsigned level = 0;
    for (const host::Report::Assignment& a : report().assignments)
      if (a.container == held) level = a.level;
    zrk::Recorder& r = session->recorder();
    ++r.round;
    before();
    r.assignments.clear();
    r.indexSets.clear();
    r.pass = zrk::Recorder::Pass::Assignments;
    r.driving = &container;
    container.ExecuteAssignments(level, 0);
    r.pass = zrk::Recorder::Pass::None;
    Names rows;
    for (const zrk::IndexSetRecord& s : r.indexSets)
      if (s.container == &container)
        rows.push_back(std::to_string(s.value.number()) + " " + s.set->Name() + ".INDEXSET" + std::to_string(s.pass) +
                       " := " + host::ValueText(s.value) + " (set)");
    return rows;
  }
  // The container's bookkeeping at `path`.
  std::optional<host::Report::Container> Container(const std::string& path) const {
    for (const host::Report::Container& c : report().containers)
      if (c.path == path) return c;
    return std::nullopt;
  }
};

}  // namespace reactiontests
