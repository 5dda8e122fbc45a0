// What the streams' tests of their evaluation members read an emitted list
// with: where an operand tree of a prefix stream ends, and a value of its own
// for every variable of a stream, so that a member reading another element,
// array or set than its list reads another value.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "host/report.h"
#include "runtime/eop.h"
#include "runtime/recorder.h"

namespace streamtest {

// The end of the operand tree that starts at token `at` of a prefix stream.
inline size_t TreeEnd(const std::vector<zrk::TokenRecord>& tokens, size_t at) {
  if (at >= tokens.size()) return tokens.size();
  const zrk::TokenRecord& t = tokens[at];
  if (t.kind != zrk::TokenKind::Op) return at + 1;
  const zrk::EOpInfo* op = zrk::FindEOp(t.code);
  size_t next = at + 1;
  if (op == nullptr) return next;
  if (op->arity < 0) {
    while (next < tokens.size() &&
           !(tokens[next].kind == zrk::TokenKind::Op && tokens[next].code == static_cast<int>(EOp::End)))
      next = TreeEnd(tokens, next);
    return next + 1;
  }
  for (int k = 0; k < op->arity; ++k) next = TreeEnd(tokens, next);
  return next;
}

// Gives every variable of the run's stream, its ports and its elements a
// value of its own, spread over many binary orders within its bounds, so
// that a sum taken in another order mostly rounds otherwise; each round
// draws other orders.
template <class Run>
void GiveDistinctValues(Run& run, unsigned round) {
  std::vector<std::pair<std::string, std::pair<double, double>>> variables;
  const auto bound = [](const std::optional<std::string>& text, double none) {
    return text ? std::strtod(text->c_str(), nullptr) : none;
  };
  for (const host::Report::Member& m : run.report().members)
    if (m.spec.has_value()) variables.push_back({m.path, {bound(m.lower, -HUGE_VAL), bound(m.upper, HUGE_VAL)}});
  ASSERT_FALSE(variables.empty());
  std::mt19937 orders(round);  // the same orders on every run
  for (size_t k = 0; k < variables.size(); ++k) {
    const auto& [lower, upper] = variables[k].second;
    const double own = (k + 1.0) / (variables.size() + 1.0);
    const int order = static_cast<int>(orders() % 31);
    double value = own;
    for (const double scaled : {std::ldexp(own, -order), std::ldexp(own, order)})
      if (scaled >= lower && scaled <= upper) {
        value = scaled;
        break;
      }
    EXPECT_TRUE(run.session.Set(variables[k].first, testing::PrintToString(value))) << variables[k].first;
  }
}

}  // namespace streamtest
