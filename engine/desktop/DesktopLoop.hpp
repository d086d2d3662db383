// DesktopLoop: runs the engine's frames until it is asked to quit or a frame limit is hit.
//
// One frame: the shared FrameStep (before-frame hook: window events, scripted input ->
// Engine::Step -> after-frame hook: screenshots -> present hook: shows the frame) -> pacing.
//
// Frame time: the real clock (SDL_GetPerformanceCounter) measured from one frame start to
// the next, with long pauses (a debugger, a dragged window) counted as at most `maxDt` so
// the game doesn't jump; the first frame counts as one target period. With `fixedDt` every
// frame counts exactly that, whatever the clock says (tests, recordings). With a target
// rate, a frame that finished early waits for the rest of its period (on top of any vsync
// wait in present).
//
// Resting: once a few frames in a row changed nothing on screen (FrameStep's change check) and
// nothing timed is under way (the busy check: routines, tweens), the loop waits for the next
// window or input event, at most `maxDt`, instead of one period: a game standing still costs a
// few frames a second of game logic and no drawing, and any event wakes it at once. Work that
// is only polled (a delayed call, a picture decoded on another thread) is then seen within
// `maxDt`, and every frame still gets the real time since the one before.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/FrameStep.hpp"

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
  using Hook = FrameStep::Hook;

  DesktopLoop(Engine& engine, LoopOptions options);

  void SetBeforeFrame(Hook hook) { step_.SetBeforeFrame(std::move(hook)); }
  void SetAfterFrame(Hook hook) { step_.SetAfterFrame(std::move(hook)); }
  void SetPresent(Hook hook) { step_.SetPresent(std::move(hook)); }
  void SetChangeCheck(std::function<bool()> changed) { step_.SetChangeCheck(std::move(changed)); }
  // Whether timed work is under way that the next frames must not wait for; unset: none.
  void SetBusyCheck(std::function<bool()> busy) { busy_ = std::move(busy); }

  // Runs frames until Engine::quitRequested() or the frame limit; returns the frames run.
  long long Run();
  // Runs a single frame.
  void RunFrame();

  long long framesRun() const { return step_.framesRun(); }
  // The frame time the next frame will get from the real clock (clamped), or the fixed one.
  float NextDelta() const;
  // Whether the loop rests after the frame just run (see above).
  bool Resting() const;
  // Frames the loop rested after.
  long long restedFrames() const { return rested_; }

  // Unchanged frames in a row before the loop rests.
  static constexpr long long kFramesBeforeRest = 3;

 private:
  Engine& engine_;
  LoopOptions options_;
  FrameStep step_;
  FrameClock clock_;
  std::function<bool()> busy_;
  double lastStart_ = -1;
  long long rested_ = 0;
};

}  // namespace eng
