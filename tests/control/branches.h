// What a driven block's run-time conditions select and how its counting pass
// spaced them, for the blocks whose equations nest conditions.
#pragma once

#include <string>
#include <vector>

#include "runtime/evaluator.h"
#include "tests/control/support.h"

namespace controltests {

// Names of the equations the conditions select at the current values
// (nothing is evaluated but the conditions).
inline std::vector<std::string> Selected(const Block& b) {
  zrk::Evaluator evaluator(b.recorder(), b.session.root(), b.session.typeName());
  std::string error;
  std::vector<std::string> names;
  for (size_t k : evaluator.ActiveEquations(&error)) names.push_back(b.recorder().equations[k].name);
  EXPECT_EQ(error, "");
  return names;
}

// For each equation the counting pass counted in group `group` (of the
// block's own), the AddConditional calls that followed it.
inline std::vector<int> ConditionalsAfterEachEquation(const Block& b, int group) {
  std::vector<int> out;
  bool inGroup = false;
  for (const zrk::CountRecord& c : b.recorder().counts) {
    if (c.op == zrk::CountOp::GroupLimits) {
      inGroup = c.value == group;
      if (inGroup) out.push_back(0);
    } else if (c.op == zrk::CountOp::Conditional && inGroup) {
      ++out.back();
    }
  }
  return out;
}

// The run-time conditions as recorded: name and depth, in emission order.
inline std::vector<std::string> ConditionsEmitted(const Block& b) {
  std::vector<std::string> out;
  for (const zrk::ConditionRecord& c : b.recorder().conditions)
    out.push_back(std::string(c.name) + " " + std::to_string(c.depth));
  return out;
}

}  // namespace controltests
