// The points of a run of `count` steps (1 to count: a command's allocations)
// that a test refuses when refusing every one would take minutes: the first
// and the last few, and one point drawn in each of `stretches` equal
// stretches of the run, so that every part of it is met. The draw comes from
// a fixed seed and a generator the standard defines exactly, so every run
// and every platform refuses the same points. A run no longer than the
// sample gives every point.
//
//   for (long long n : testsupport::SampledPoints(allocations, {.stretches = 200, .first = 5, .last = 5}))
//     ... refuse the n-th allocation ...
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace testsupport {

struct Sampling {
  long long stretches = 200;
  long long first = 5;  // steps 1 to `first`, each
  long long last = 5;   // the last `last` steps, each
};

// Ascending, each point once.
inline std::vector<long long> SampledPoints(long long count, const Sampling& s = {}) {
  std::vector<long long> points;
  if (count <= 0) return points;
  if (count <= s.stretches + s.first + s.last) {
    for (long long n = 1; n <= count; ++n) points.push_back(n);
    return points;
  }
  for (long long n = 1; n <= s.first; ++n) points.push_back(n);
  for (long long n = count - s.last + 1; n <= count; ++n) points.push_back(n);
  std::mt19937_64 draw(0x5eed'c0de'2b1dULL);
  for (long long i = 0; i < s.stretches; ++i) {
    // Stretch i holds steps begin to end - 1: together they tile 1 to count.
    const long long begin = 1 + count * i / s.stretches;
    const long long end = 1 + count * (i + 1) / s.stretches;
    points.push_back(begin + static_cast<long long>(draw() % static_cast<std::uint64_t>(end - begin)));
  }
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

}  // namespace testsupport
