// The stream's equation list (streams/stream_statements.h): 373 numbered
// statements in 146 groups, statements 1 to 143 a group each, 144 to 340
// group 144, 341 group 145, 342 to 373 group 146.
#pragma once

#include "streams/stream_statements.h"

namespace qv::materialstream {

struct Numbering {
  static constexpr int kStatements = 373;
  static constexpr int GroupOf(int number) {
    if (number <= 143) return number;
    if (number <= 340) return 144;
    if (number == 341) return 145;
    return 146;
  }
};

template <int N>
using Statement = stream::Statement<Numbering, N>;
template <int N>
inline constexpr auto& Equation = stream::Equation<Numbering, N>;

}  // namespace qv::materialstream
