/*
 * Keeps one elapsed time per start-up step and turns those not yet reported into a log line. Mark
 * fills a step's slot, and Line reads the slots.
 */
#include "app/StartupTimes.hpp"

#include <cstdio>
#include <iterator>

namespace app {

void StartupTimes::Mark(Step step) {
  const auto us =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin_)
          .count();
  // Relaxed order is enough, as each slot stands alone and guards no other data.
  at_[size_t(step)].store(us, std::memory_order_relaxed);
}

std::string StartupTimes::Line() {
  static constexpr const char* kNames[] = {"scene loaded",      "first frame's art ready",
                                           "first frame drawn", "window opened",
                                           "first frame shown", "first frame drawn by the renderer"};
  // This catches a missing name but not a swapped one: the names must follow the order of Step.
  static_assert(std::size(kNames) == size_t(Step::kCount));
  std::string line = "Start-up (ms since the program began):";
  bool first = true;
  for (size_t i = 0; i < at_.size(); ++i) {
    const long long us = at_[i].load(std::memory_order_relaxed);
    // An unmarked step is left for a later line.
    if (us < 0 || told_[i]) continue;
    told_[i] = true;
    char number[32];
    std::snprintf(number, sizeof number, " %.1f", double(us) / 1000.0);
    line += (first ? " " : ", ") + std::string(kNames[i]) + number;
    first = false;
  }
  return line;
}

}  // namespace app
