// Frame times for the benchmarks that follow a screen frame by frame: one engine frame timed on
// its own, or paced 60 a second as the game runs them (the rest of each 1/60 s waited out, so
// work the game spreads over frames is measured as a player meets it), and their summaries.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "bench/support/GameWorld.hpp"

namespace bench_support {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

inline double Max(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// One engine frame, timed (ms).
inline double TimedFrame(GameWorld& w) {
  const auto start = Clock::now();
  w.engine.Step(1.0f / 60);
  return Ms(Clock::now() - start);
}

// One engine frame, timed, then the rest of its 1/60 s waited out.
inline double PacedFrame(GameWorld& w) {
  const auto start = Clock::now();
  const double ms = TimedFrame(w);
  std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
  return ms;
}

// `n` paced frames' times.
inline std::vector<double> PacedFrames(GameWorld& w, int n) {
  std::vector<double> times;
  for (int i = 0; i < n; ++i) times.push_back(PacedFrame(w));
  return times;
}

}  // namespace bench_support
