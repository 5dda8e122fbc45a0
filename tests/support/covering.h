// Rows of factor levels in which every two levels of two different factors
// meet at least once: a pairwise covering, far fewer rows than the product
// of the factors. Built greedily and without chance, so every run drives the
// same rows:
//
//   for (const std::vector<int>& row : testsupport::PairwiseCovering({7, 2, 4}))
//     ... row[0] in 0..6, row[1] in 0..1, row[2] in 0..3 ...
#pragma once

#include <cstddef>
#include <vector>

namespace testsupport {

inline std::vector<std::vector<int>> PairwiseCovering(const std::vector<int>& levels) {
  const size_t n = levels.size();
  // covered[f][g][a * levels[g] + b]: level a of f has met level b of g (f < g).
  std::vector<std::vector<std::vector<char>>> covered(n, std::vector<std::vector<char>>(n));
  size_t uncovered = 0;
  for (size_t f = 0; f < n; ++f)
    for (size_t g = f + 1; g < n; ++g) {
      covered[f][g].assign(static_cast<size_t>(levels[f] * levels[g]), 0);
      uncovered += covered[f][g].size();
    }
  auto pair = [&](size_t f, int a, size_t g, int b) -> char& {
    return f < g ? covered[f][g][static_cast<size_t>(a * levels[g] + b)]
                 : covered[g][f][static_cast<size_t>(b * levels[f] + a)];
  };
  std::vector<std::vector<int>> rows;
  while (uncovered > 0) {
    // Seed the row with the first pair still missing.
    std::vector<int> row(n, -1);
    [&] {
      for (size_t f = 0; f < n; ++f)
        for (size_t g = f + 1; g < n; ++g)
          for (int a = 0; a < levels[f]; ++a)
            for (int b = 0; b < levels[g]; ++b)
              if (!pair(f, a, g, b)) {
                row[f] = a;
                row[g] = b;
                return;
              }
    }();
    // Each other factor takes the level that meets most missing pairs with
    // the levels chosen so far, the first such level on a tie.
    for (size_t f = 0; f < n; ++f) {
      if (row[f] >= 0) continue;
      int best = 0, bestGain = -1;
      for (int a = 0; a < levels[f]; ++a) {
        int gain = 0;
        for (size_t g = 0; g < n; ++g)
          if (g != f && row[g] >= 0 && !pair(f, a, g, row[g])) ++gain;
        if (gain > bestGain) {
          best = a;
          bestGain = gain;
        }
      }
      row[f] = best;
    }
    for (size_t f = 0; f < n; ++f)
      for (size_t g = f + 1; g < n; ++g)
        if (!pair(f, row[f], g, row[g])) {
          pair(f, row[f], g, row[g]) = 1;
          --uncovered;
        }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace testsupport
