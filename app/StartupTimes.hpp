// StartupTimes: when the steps of a start-up ended, in milliseconds since the program began to
// run (the App was made), for the log lines that say where start-up time went. The window's
// thread and the loading thread mark their own steps; each step is marked once.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <string>

namespace app {

class StartupTimes {
 public:
  enum class Step {
    SceneLoaded,
    ArtReady,
    FirstFrameDrawn,  // in memory, while the window is being made
    WindowOpened,
    FirstFrameShown,
    RendererFrameShown,  // the first frame the window's renderer drew itself, after one drawn in memory
    kCount
  };

  StartupTimes() : begin_(std::chrono::steady_clock::now()) {}
  // Records that `step` has just ended (from any thread; a later mark of the same step is kept).
  void Mark(Step step);
  // "Start-up (ms since the program began): scene loaded 38.2, ..." with the steps marked since
  // the last line (all of them the first time), in the order above.
  std::string Line();

 private:
  std::chrono::steady_clock::time_point begin_;
  // Microseconds, -1 while not marked.
  std::array<std::atomic<long long>, size_t(Step::kCount)> at_{-1, -1, -1, -1, -1, -1};
  std::array<bool, size_t(Step::kCount)> told_{};  // given in a line already
};

}  // namespace app
