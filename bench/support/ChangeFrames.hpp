// ChangeFrames: the frames from a screen change on, each timed, gathered over a benchmark's runs,
// beside frames of a screen at rest (the anchor). Its counters: worst_ms (the worst frame of a
// run, median over the runs), worst_max_ms (the worst of all runs), the change's own frame
// (median; named by the benchmark), over_16.7 (frames of all runs over 16.7 ms) and rest_ms (the
// median of the frames at rest). WT_BENCH_FRAMES=1 prints every frame's time.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/support/FrameTimes.hpp"

namespace bench_support {

struct ChangeFrames {
  std::vector<double> worst, first, rest;
  double worstOfAll = 0;
  int over = 0;

  // The frames of one run, the change's own first.
  void Add(const std::vector<double>& frames) {
    worst.push_back(Max(frames));
    first.push_back(frames.empty() ? 0 : frames.front());
    worstOfAll = std::max(worstOfAll, worst.back());
    for (double t : frames) over += t > 1000.0 / 60 ? 1 : 0;
    if (std::getenv("WT_BENCH_FRAMES"))
      for (size_t i = 0; i < frames.size(); ++i) std::fprintf(stderr, "frame %zu: %.2f ms\n", i, frames[i]);
  }
  // A frame of the screen at rest, in the same run.
  void AddRest(double ms) { rest.push_back(ms); }

  void Report(benchmark::State& state, const char* firstName = "first_ms") const {
    state.counters["worst_ms"] = Median(worst);
    state.counters["worst_max_ms"] = worstOfAll;
    state.counters[firstName] = Median(first);
    state.counters["over_16.7"] = over;
    state.counters["rest_ms"] = Median(rest);
  }
};

}  // namespace bench_support
