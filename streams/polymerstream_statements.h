// How the polymer stream's stretches write a statement of its equation list.
//
// The list has 433 numbered statements in 83 groups: statements 1 to 69 a
// group each, 70 to 93 group 70, 94 to 101 groups 71 to 78, 102 to 163
// group 79, 164 to 175 group 80, 176 to 178 group 81, 179 to 404 group 82
// and 405 to 433 group 83. Numbers count every statement, those of unchosen
// branches included, so no name or group moves with the options:
//
//   qv::polymerstream::Equation<199>(eq, OUT_P.POLSCALAR(a) - IN_F.POLSCALAR(a));
#pragma once

#include <utility>

#include "frame/equations.h"
#include "frame/statement_table.h"

namespace qv::polymerstream {

inline constexpr int kStatements = 433;
inline constexpr int kGroups = 83;

// The group offset of statement `number` (1 is m_groupBase + 1).
constexpr int GroupOf(int number) {
  if (number <= 69) return number;
  if (number <= 93) return 70;
  if (number <= 101) return number - 23;
  if (number <= 163) return 79;
  if (number <= 175) return 80;
  if (number <= 178) return 81;
  if (number <= 404) return 82;
  return 83;
}

template <int Number>
struct Statement : qv::Statement<Number, GroupOf(Number)> {
  static_assert(Number >= 1 && Number <= kStatements, "the stream's statements are 1 to 433");
};

// One equation instance of statement Number.
template <int Number, class Residual>
void Equation(EquationWalk& eq, Residual&& residual) {
  eq.equation(Statement<Number>::group, Statement<Number>::Name(), std::forward<Residual>(residual));
}

}  // namespace qv::polymerstream
