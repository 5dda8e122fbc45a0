// The grid that the sweep drives each type under.
#include <gtest/gtest.h>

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

}  // namespace
