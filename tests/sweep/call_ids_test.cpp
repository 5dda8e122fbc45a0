// Every procedure call of every exported type, under the sweep's grid: each
// call is of a class that the library's models create and passes its class's
// fixed mode, and each call id is a multiple of 8 in the library's range that
// names one call site of one container type (a sub-model held by several
// types keeps its ids), the ids of one container rising in the order its
// calls are emitted.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/report.h"
#include "procedures/procedure_rows.h"
#include "tests/sweep/grid.h"

namespace {

// The row of a procedure class, by the class's name.
const qv::ProcedureRow* RowOf(const std::string& cls) {
  for (const qv::ProcedureRow& r : qv::kProcedureRows)
    if (cls == std::string("EQProc_") + r.name) return &r;
  return nullptr;
}

constexpr int kFirstCallId = 86927424;
constexpr int kLastCallId = 91816536;

// A call site: the type of the container that emits it, the types that type
// derives from (a base's statements keep their ids in every derived type),
// and the equation label and class of the call.
struct Site {
  std::string type;
  std::set<std::string> bases;
  std::string call;
  bool Same(const Site& other) const {
    return call == other.call && (type == other.type || bases.count(other.type) > 0 || other.bases.count(type) > 0);
  }
};

Site SiteOf(const EQ_Type& container, const host::Report::ProcedureCall& call) {
  Site site{container.EQ_DefaultDESCRIPTION(), {}, call.label + " (" + call.cls + ")"};
  for (const auto& t : host::ModelLibrary::TypeNames()) {
    const std::string identity = t.kind + " " + t.name + "\tV7.3";
    if (identity != site.type && container.ContainerDerivesFrom(identity.c_str())) site.bases.insert(identity);
  }
  return site;
}

TEST(ProcedureCallsOfEveryType, PassTheirClassesModeAndCallIdsOfOneSiteRisingInEachContainer) {
  std::map<int, Site> siteOfId;
  int checked = 0;
  for (const std::string& type : sweep::ExportedTypes()) {
    const sweep::Inputs inputs = sweep::Discover(type);
    ASSERT_EQ(inputs.error, "");
    for (const sweep::Combination& c : sweep::Grid(inputs)) {
      const std::string what = type + " with " + c.Describe();
      host::Session session;
      std::string refusal;
      ASSERT_TRUE(sweep::Apply(session, type, c, refusal)) << what << ": " << refusal;
      const std::vector<zrk::ProcedureCallRecord>& records = session.recorder().procedureCalls;
      const host::Report report = host::MakeReport(session);
      ASSERT_EQ(report.procedureCalls.size(), records.size()) << what;
      std::map<const EQ_Type*, int> lastIdOf;  // per container: the highest id so far
      std::map<const EQ_Type*, std::set<int>> idsOf;
      // Per container: its last call's id, and the highest id before it.
      std::map<const EQ_Type*, int> previousIdOf, highestBeforeLastOf;
      for (size_t k = 0; k < records.size(); ++k) {
        // A call without output elements keeps no object; its call site
        // described it instead.
        ASSERT_TRUE(records[k].call != nullptr || records[k].described != nullptr) << what << ": call " << k;
        const host::Report::ProcedureCall& call = report.procedureCalls[k];
        const Site site = SiteOf(*records[k].container, call);
        SCOPED_TRACE(what + ": " + call.container + " " + site.type + " " + site.call);
        ++checked;

        const qv::ProcedureRow* row = RowOf(call.cls);
        ASSERT_NE(row, nullptr) << "not a class of the library's table";
        // A class without a fixed mode is one that no model of the library creates.
        EXPECT_TRUE(row->hasMode) << "a model creates a class the table says none creates";
        EXPECT_EQ(call.mode, row->mode);

        EXPECT_EQ(call.callId % 8, 0) << call.callId;
        EXPECT_GE(call.callId, kFirstCallId);
        EXPECT_LE(call.callId, kLastCallId);
        const auto [known, added] = siteOfId.emplace(call.callId, site);
        EXPECT_TRUE(known->second.Same(site))
            << "call id " << call.callId << " names two call sites: " << known->second.type << " "
            << known->second.call << " and " << site.type << " " << site.call;
        // A call site inside a loop is emitted once per element, with its one
        // id; a loop over two sites goes back to its first site's id for the
        // next element, an id the container has emitted already; a loop that
        // chooses one of its sites per element may emit a lower site not
        // emitted yet, above every id before the container's last call.
        const auto [last, first] = lastIdOf.emplace(records[k].container, call.callId);
        int& before = highestBeforeLastOf[records[k].container];
        std::set<int>& seen = idsOf[records[k].container];
        EXPECT_TRUE(last->second <= call.callId || seen.count(call.callId) > 0 || call.callId > before)
            << "call ids fall in emission order";
        if (!first) before = std::max(before, previousIdOf[records[k].container]);
        previousIdOf[records[k].container] = call.callId;
        last->second = std::max(last->second, call.callId);
        seen.insert(call.callId);
      }
    }
  }
  EXPECT_GT(checked, 0) << "no exported type made a procedure call";
}

}  // namespace
