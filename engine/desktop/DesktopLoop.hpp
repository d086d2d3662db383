// DesktopLoop: runs the engine's frames until it is asked to quit or a frame limit is hit.
//
// One frame: the before-frame hook (window events, scripted input) -> Engine::Step ->
// the after-frame hook (the frame is drawn but not shown yet: screenshots) -> the present
// hook (shows the frame) -> pacing.
//
// Frame time: the real clock (SDL_GetPerformanceCounter) measured from one frame start to
// the next, with long pauses (a debugger, a dragged window) counted as at most `maxDt` so
// the game doesn't jump; the first frame counts as one target period. With `fixedDt` every
// frame counts exactly that, whatever the clock says (tests, recordings). With a target
// rate, a frame that finished early waits for the rest of its period (on top of any vsync
// wait in present).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace eng {

class Engine;

struct LoopOptions {
  std::optional<float> fixedDt;  // none: the real clock
  long long maxFrames = 0;       // 0: no limit
  float maxDt = 0.1f;
  float targetFps = 60.0f;  // 0: as fast as possible
};

// Seconds from SDL's performance counter.
class FrameClock {
 public:
  FrameClock();
  double Now() const;

 private:
  uint64_t start_;
  double period_;
};

class DesktopLoop {
 public:
  using Hook = std::function<void()>;

  DesktopLoop(Engine& engine, LoopOptions options);

  void SetBeforeFrame(Hook hook) { beforeFrame_ = std::move(hook); }
  void SetAfterFrame(Hook hook) { afterFrame_ = std::move(hook); }
  void SetPresent(Hook hook) { present_ = std::move(hook); }

  // Runs frames until Engine::quitRequested() or the frame limit; returns the frames run.
  long long Run();
  // Runs a single frame.
  void RunFrame();

  long long framesRun() const { return frames_; }
  // The frame time the next frame will get from the real clock (clamped), or the fixed one.
  float NextDelta() const;

 private:
  Engine& engine_;
  LoopOptions options_;
  Hook beforeFrame_, afterFrame_, present_;
  FrameClock clock_;
  double lastStart_ = -1;
  long long frames_ = 0;
};

}  // namespace eng
