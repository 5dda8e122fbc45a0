// A replaceable member's default object exists from the first round in which
// its holder is driven, whether or not a statement reaches into it: it is
// plugged, driven and reported with its members and its records.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "tests/support/held_model.h"
#include "tests/support/quorvel.h"

namespace {

const host::Report::Member* MemberAt(const host::Report& report, const std::string& path) {
  for (const host::Report::Member& m : report.members)
    if (m.path == path) return &m;
  return nullptr;
}

bool Holds(const std::vector<std::string>& rows, const std::string& row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// The container's reaction model is reached by no statement of its own: its
// default is there all the same, with the record of its own ICFG statement.
TEST(ReplaceableDefaults, TheContainersReactionModelIsPluggedAndDriven) {
  host::ModelLibrary library;
  host::Session session;
  ASSERT_TRUE(session.Create(library, "VEXRXNCONTAINER"));
  ASSERT_TRUE(session.Set("IMAXCFGS", "2"));
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  const host::Report report = host::MakeReport(session);

  const host::Report::Member* slot = MemberAt(report, "IRXNMODEL");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->plugged, std::optional<std::string>("EQ_VEXRXNBASEMODEL"));
  const host::Report::Member* icfg = MemberAt(report, "IRXNMODEL.ICFG");
  ASSERT_NE(icfg, nullptr);
  EXPECT_EQ(icfg->value, std::optional<std::string>("1"));
  // Its members below it, its container and its records.
  EXPECT_NE(MemberAt(report, "IRXNMODEL.COMPRATE"), nullptr);
  EXPECT_TRUE(std::any_of(report.containers.begin(), report.containers.end(),
                          [](const host::Report::Container& c) { return c.path == "IRXNMODEL"; }));
  const std::vector<std::string> rows = testsupport::HeldRows(report, "IRXNMODEL");
  EXPECT_TRUE(Holds(rows, "18 ICFG := 1 (int)")) << testing::PrintToString(rows);
  // The configuration models, which the container's own sizing reaches.
  EXPECT_NE(MemberAt(report, "IRXNCFGMODEL(2)"), nullptr);
}

// What the command shows of the same container.
TEST(ReplaceableDefaults, TheCommandShowsTheDefaultPlugged) {
  const testsupport::Output run = testsupport::Quorvel("show VEXRXNCONTAINER --set IMAXCFGS=2");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("plugged EQ_VEXRXNBASEMODEL"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("18  IRXNMODEL.ICFG := 1  (int, level 16776192, in IRXNMODEL)"), std::string::npos)
      << run.out;
}

// A slot the user empties plugs its default again before the next round.
TEST(ReplaceableDefaults, AnEmptiedSlotHoldsItsDefaultAgain) {
  host::ModelLibrary library;
  host::Session session;
  ASSERT_TRUE(session.Create(library, "VEXRXNCONTAINER"));
  ASSERT_TRUE(session.Set("IRXNMODEL", "VEXRXNMODEL"));
  session.Drive();
  ASSERT_TRUE(session.Set("IRXNMODEL", ""));
  session.Drive();
  const host::Report report = host::MakeReport(session);
  const host::Report::Member* slot = MemberAt(report, "IRXNMODEL");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->plugged, std::optional<std::string>("EQ_VEXRXNBASEMODEL"));
  EXPECT_TRUE(Holds(testsupport::HeldRows(report, "IRXNMODEL"), "18 ICFG := 1 (int)"));
}

}  // namespace
