// The counters of every benchmark. The CSV output has one header, written
// with the counters of the first benchmark reported, so all report the same
// ones: the items, and the time of each part of a drive (0 where there is
// none).
#pragma once

#include <benchmark/benchmark.h>

#include "host/driver.h"

namespace bench {

inline void Counters(benchmark::State& state, double items, const host::Session::PassTimes& sum = {}) {
  const double n = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
  state.counters["items"] = items;
  state.counters["assignments_ns"] = static_cast<double>(sum.assignments) / n;
  state.counters["counting_ns"] = static_cast<double>(sum.counting) / n;
  state.counters["expressions_ns"] = static_cast<double>(sum.expressions) / n;
  state.counters["checks_ns"] = static_cast<double>(sum.checks) / n;
}

}  // namespace bench
