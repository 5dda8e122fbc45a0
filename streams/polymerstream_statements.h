// The polymer stream's equation list (streams/stream_statements.h): 433
// numbered statements in 83 groups, statements 1 to 69 a group each, 70 to
// 93 group 70, 94 to 101 groups 71 to 78, 102 to 163 group 79, 164 to 175
// group 80, 176 to 178 group 81, 179 to 404 group 82 and 405 to 433 group 83.
#pragma once

#include "streams/stream_statements.h"

namespace qv::polymerstream {

inline constexpr int kGroups = 83;

struct Numbering {
  static constexpr int kStatements = 433;
  static constexpr int GroupOf(int number) {
    if (number <= 69) return number;
    if (number <= 93) return 70;
    if (number <= 101) return number - 23;
    if (number <= 163) return 79;
    if (number <= 175) return 80;
    if (number <= 178) return 81;
    if (number <= 404) return 82;
    return 83;
  }
};

template <int N>
using Statement = stream::Statement<Numbering, N>;
template <int N>
inline constexpr auto& Equation = stream::Equation<Numbering, N>;

}  // namespace qv::polymerstream
