// The logic comparator: each comparison type on three pairs of inputs
// through the runtime's evaluation of its run-time condition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/logiccompare.h"
#include "tests/control/support.h"

namespace {

using controltests::Block;
using Names = std::vector<std::string>;

// Each row holds a type, its condition's name, the code that opens the condition's tokens, the two
// equations it chooses between, and the expected output for each pair. The lowercase "ge" row
// expects exactly GE's condition and equations, so the type is matched without regard to case.
TEST(LogicCompare, EachTypeSetsTheOutputByItsCondition) {
  struct Case {
    const char* type;
    const char* condition;
    int code;
    Names equations;
    double output[3];  // for (2, 1), (1, 1), (1, 2)
  };
  const Case cases[] = {
      {"GT", "EQ_If2", 9, {"EQ_Eqn1", "EQ_Eqn2"}, {1, 0, 0}},
      {"LT", "EQ_If4", 10, {"EQ_Eqn3", "EQ_Eqn4"}, {0, 0, 1}},
      {"GE", "EQ_If6", 11, {"EQ_Eqn5", "EQ_Eqn6"}, {1, 1, 0}},
      {"ge", "EQ_If6", 11, {"EQ_Eqn5", "EQ_Eqn6"}, {1, 1, 0}},
      {"LE", "EQ_If8", 12, {"EQ_Eqn7", "EQ_Eqn8"}, {0, 1, 1}},
      {"EQ", "EQ_If10", 8, {"EQ_Eqn9", "EQ_Eqn10"}, {0, 1, 0}},
      {"NEQ", "EQ_If12", 13, {"EQ_Eqn11", "EQ_Eqn12"}, {1, 0, 1}},
  };
  const double pairs[3][2] = {{2, 1}, {1, 1}, {1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Block b("LOGICCOMPARE", {{"LOGICCOMP", c.type}});
    ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
    EXPECT_EQ(b.EquationNames(), c.equations);
    // Both branch equations have the output as their only variable, the first with a constant -1.0
    // beside it.
    EXPECT_EQ(b.Tokens(0), (Names{"op:19", "real:-1.0", "var:OUTPUT_"}));
    EXPECT_EQ(b.Tokens(1), (Names{"op:1", "var:OUTPUT_"}));
    const host::Report report = b.report();
    ASSERT_EQ(report.conditions.size(), 1u);
    EXPECT_EQ(report.conditions[0].name, c.condition);
    EXPECT_EQ(report.conditions[0].depth, 1);
    EXPECT_EQ(report.conditions[0].tokens,
              (Names{"op:" + std::to_string(c.code), "var:INPUT1", "var:INPUT2"}));
    // The two branches share one equation slot, so the container counts a single local equation.
    EXPECT_EQ(report.equations[0].index, report.equations[1].index);
    EXPECT_EQ(report.containers.at(0).localEqnCount, 1);
    // One non-zero per branch: OUTPUT_.
    EXPECT_EQ(b.session.nonZeros(), 2);

    // Each pair is set with the output the type should give. Exactly one branch is then active,
    // the first when that output is 1, and its residual is zero. For GT, (2, 1) gives 1 and
    // selects EQ_Eqn1.
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      b.Value("INPUT1", pairs[k][0]);
      b.Value("INPUT2", pairs[k][1]);
      b.Value("OUTPUT_", c.output[k]);
      const auto active = b.Active();
      ASSERT_EQ(active.size(), 1u);
      EXPECT_EQ(active[0].first, c.equations[c.output[k] == 1 ? 0 : 1]);
      EXPECT_EQ(active[0].second, 0.0);
    }
  }
}

TEST(LogicCompare, ATypeOutsideTheChainEmitsNothing) {
  // Between is not one of the comparison types, so no branch of the chain is taken: no equations,
  // conditions, local equations or non-zeros.
  Block b("LOGICCOMPARE", {}, {}, {{"LOGICCOMP", "Between"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_TRUE(b.EquationNames().empty());
  EXPECT_TRUE(b.recorder().conditions.empty());
  EXPECT_EQ(b.report().containers.at(0).localEqnCount, 0);
  EXPECT_EQ(b.session.equationCount(), 0);
  EXPECT_EQ(b.session.nonZeros(), 0);
}

// Both inputs are fixed and recorded, while the output is only recorded.
TEST(LogicCompare, StatementsFixAndRecordTheInputs) {
  Block b("LOGICCOMPARE");
  ASSERT_TRUE(b.ok);
  EXPECT_EQ(b.AssignmentRows(), (Names{"1 INPUT1.SPEC := 4 (spec)", "2 INPUT1.RECORD := true (bool)",
                                       "3 INPUT2.SPEC := 4 (spec)", "4 INPUT2.RECORD := true (bool)",
                                       "5 OUTPUT_.RECORD := true (bool)"}));
}

}  // namespace
