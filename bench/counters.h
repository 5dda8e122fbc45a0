// The counters of every benchmark. The CSV output has one header, written
// with the counters of the first benchmark reported, so all report the same
// ones: the items, and the processor time of each part of a drive (0 where
// there is none).
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

#include "host/driver.h"

namespace bench {

// Processor time of each part of a drive, summed over the iterations. A
// reading of the thread's processor time is a system call that costs about
// as much as a small model's whole pass: each part is charged the time
// between two readings less what two readings in a row take.
struct PartTimes {
  double nanoseconds[4] = {};
  double last = 0;
  double reading = 0;

  static double Now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
  }
  // The least time between two readings in a row.
  static double Reading() {
    double least = 1e9;
    for (int k = 0; k < 1000; ++k) {
      const double first = Now();
      const double second = Now();
      if (second - first < least) least = second - first;
    }
    return least;
  }
  // Follows the drives of `session`; Start before each.
  void Follow(host::Session& session) {
    reading = Reading();
    session.partEndedContext = this;
    session.partEnded = [](void* context, host::Session::Part part) {
      auto* self = static_cast<PartTimes*>(context);
      const double now = Now();
      self->nanoseconds[static_cast<int>(part)] += now - self->last - self->reading;
      self->last = now;
    };
  }
  void Start() { last = Now(); }
};

inline void Counters(benchmark::State& state, double items, const PartTimes& sum = {}) {
  const double n = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
  state.counters["items"] = items;
  state.counters["assignments_ns"] = sum.nanoseconds[0] / n;
  state.counters["counting_ns"] = sum.nanoseconds[1] / n;
  state.counters["expressions_ns"] = sum.nanoseconds[2] / n;
  state.counters["checks_ns"] = sum.nanoseconds[3] / n;
}

}  // namespace bench
