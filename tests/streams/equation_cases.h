// Tables of expected equations for the streams' equation-list tests: each
// statement's instances with their tokens and non-zeros (the statement
// names in compact form are the fixture's Expand).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/streams/materialstream_fixture.h"

namespace streamtest {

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
