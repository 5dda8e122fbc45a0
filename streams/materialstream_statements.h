// How the stream's stretches write a statement of its equation list.
//
// The list has 373 numbered statements in 146 groups: statements 1 to 143 a
// group each, 144 to 340 group 144, 341 group 145, 342 to 373 group 146.
// Numbers count every statement, those of unchosen branches included, so no
// name or group moves with the options:
//
//   qv::materialstream::Equation<42>(eq, PFLASH2(1).X(c) - Z(c));
#pragma once

#include <utility>

#include "frame/equations.h"
#include "frame/statement_table.h"

namespace qv::materialstream {

inline constexpr int kStatements = 373;

// The group offset of statement `number` (1 is m_groupBase + 1).
constexpr int GroupOf(int number) {
  if (number <= 143) return number;
  if (number <= 340) return 144;
  if (number == 341) return 145;
  return 146;
}

// Statement Number: its group and its name "EQ_Eqn" and the number, a text
// that lives as long as the program (the recorder keeps the pointer).
template <int Number>
struct Statement : qv::Statement<Number, GroupOf(Number)> {
  static_assert(Number >= 1 && Number <= kStatements, "the stream's statements are 1 to 373");
};

// One equation instance of statement Number.
template <int Number, class Residual>
void Equation(EquationWalk& eq, Residual&& residual) {
  eq.equation(Statement<Number>::group, Statement<Number>::Name(), std::forward<Residual>(residual));
}

}  // namespace qv::materialstream
