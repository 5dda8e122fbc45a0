// The grid that the sweep drives each type under.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/report.h"
#include "tests/sweep/grid.h"

namespace {

std::vector<std::string> Described(const std::vector<sweep::Combination>& grid) {
  std::vector<std::string> out;
  for (const sweep::Combination& c : grid) out.push_back(c.Describe() + (c.outsideValidSet ? " (outside)" : ""));
  return out;
}

TEST(SweepGrid, WorkStreamListSizesAndPorts) {
  const sweep::Inputs inputs = sweep::Discover("WORKSTREAM");
  ASSERT_EQ(inputs.error, "");
  EXPECT_TRUE(inputs.holdsComponentList);
  EXPECT_EQ(inputs.ports, (std::vector<std::string>{"IN_WS", "OUT_WS"}));
  EXPECT_TRUE(inputs.options.empty());
  EXPECT_EQ(Described(sweep::Grid(inputs)),
            (std::vector<std::string>{
                "components {}",
                "components {WATER}",
                "components {WATER,METHANOL,NITROGEN}",
                "components {WATER,METHANOL,NITROGEN}, IN_WS connected",
                "components {WATER,METHANOL,NITROGEN}, OUT_WS connected",
                "components {WATER,METHANOL,NITROGEN}, IN_WS connected, OUT_WS connected",
            }));
}

TEST(SweepGrid, EachOptionValueOnceAndOneTextOutside) {
  sweep::Inputs inputs;
  inputs.ports = {"P"};
  inputs.options = {{"MODE", {"Direct", "Reverse"}}, {"TAG", {}}};
  EXPECT_EQ(Described(sweep::Grid(inputs)), (std::vector<std::string>{
                                                "defaults",
                                                "P connected",
                                                "MODE=Direct",
                                                "MODE=Reverse, P connected",
                                                "MODE=QV_NOT_A_VALID_TEXT (outside)",
                                                // Any text is valid for a parameter without a valid set.
                                                "TAG=QV_NOT_A_VALID_TEXT",
                                            }));
}

// Drives `type` so; every rate law of set T is in place, without an error.
void ExpectEveryRateLaw(const std::string& type, const sweep::Combination& c) {
  host::Session session;
  std::string refusal;
  ASSERT_TRUE(sweep::Apply(session, type, c, refusal)) << refusal;
  EXPECT_EQ(sweep::Errors(session), "");
  std::vector<std::string> containers;
  for (const host::Report::Container& held : host::MakeReport(session).containers) containers.push_back(held.path);
  for (const char* path : {"IRXNMODEL.RXNDIST(\"R1\").POWERLAW(1)", "IRXNMODEL.RXNDIST(\"R2\").LHHW(1)",
                           "IRXNMODEL.RXNDIST(\"R3\").GLHHW(1)", "IRXNMODEL.RXNDIST(\"R4\").EQUIL(1)"})
    EXPECT_NE(std::find(containers.begin(), containers.end(), path), containers.end()) << type << " " << path;
}

// The rate block is driven alone and on set T: the fixture's drive reaches
// every rate law of the set without an error.
TEST(SweepGrid, RateBlockAloneAndOnSetT) {
  const sweep::Inputs inputs = sweep::Discover("VEXRXNRATE");
  ASSERT_EQ(inputs.error, "");
  const std::vector<sweep::Combination> grid = sweep::Grid(inputs);
  ASSERT_EQ(grid.size() % 2, 0u);
  const size_t alone = grid.size() / 2;
  for (size_t k = 0; k < alone; ++k) {
    EXPECT_EQ(grid[k].fixture, nullptr);
    ASSERT_NE(grid[alone + k].fixture, nullptr);
    EXPECT_EQ(grid[alone + k].Describe(), grid[k].Describe() + ", set T");
  }
  ExpectEveryRateLaw("VEXRXNRATE", grid[alone]);
}

// The custom block with the library's models plugged in reaches every rate
// law of set T the same way; its defaults compute no rate.
TEST(SweepGrid, CustomRateBlockPluggedOnSetT) {
  const sweep::Inputs inputs = sweep::Discover("VEXRXNRATECUSTOM");
  ASSERT_EQ(inputs.error, "");
  ASSERT_NE(inputs.fixtures, nullptr);
  ASSERT_EQ(inputs.fixtures->size(), 2u);
  sweep::Combination plugged;
  plugged.components = 3;
  plugged.fixture = &inputs.fixtures->at(1);
  EXPECT_EQ(plugged.Describe(), "components {WATER,METHANOL,NITROGEN}, set T, plugged");
  ExpectEveryRateLaw("VEXRXNRATECUSTOM", plugged);
}

}  // namespace
