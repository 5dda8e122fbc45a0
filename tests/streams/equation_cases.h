// Tables of expected equations for the streams' equation-list tests: the
// statement names in a compact form, and each statement's instances with
// their tokens and non-zeros.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/streams/materialstream_fixture.h"

namespace streamtest {

// "250x3 304" -> EQ_Eqn250 three times, then EQ_Eqn304.
inline Names Expand(const std::string& compact) {
  Names out;
  std::istringstream in(compact);
  std::string word;
  while (in >> word) {
    const size_t x = word.find('x');
    const int times = x == std::string::npos ? 1 : std::atoi(word.c_str() + x + 1);
    for (int k = 0; k < times; ++k) out.push_back("EQ_Eqn" + word.substr(0, x));
  }
  return out;
}

// The instances of one explicit equation statement: their tokens in order,
// and the non-zeros each one counts.
struct TokenCase {
  int statement;
  Names tokens;
  int nonZeros;
};

// Each statement of `cases` emitted exactly its instances, none of them a
// procedure call.
template <class Run>
void ExpectTokens(const Run& run, const std::vector<TokenCase>& cases, const std::string& what) {
  for (const TokenCase& c : cases) {
    Names tokens;
    for (const Recorded& e : run.Equations(c.statement, c.statement)) {
      tokens.push_back(e.Tokens());
      EXPECT_EQ(e.nonZeros, c.nonZeros) << what << " " << e.name;
      EXPECT_EQ(e.callId, 0) << what << " " << e.name;
    }
    EXPECT_EQ(tokens, c.tokens) << what << " EQ_Eqn" << c.statement;
  }
}

}  // namespace streamtest
