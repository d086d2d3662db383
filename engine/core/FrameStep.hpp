// FrameStep: one frame of the game, the same in every backend. The desktop loop runs it in a
// loop of its own (DesktopLoop), the browser once per animation frame (WebFrameLoop).
//
// One frame: the before-frame hook (the frame's input: window or page events, scripted input)
// -> Engine::Step -> the after-frame hook (the frame is drawn but not shown yet: screenshots)
// -> the present hook (shows the frame). Hooks left unset are skipped.
#pragma once

#include <functional>

namespace eng {

class Engine;

class FrameStep {
 public:
  using Hook = std::function<void()>;

  explicit FrameStep(Engine& engine) : engine_(engine) {}

  void SetBeforeFrame(Hook hook) { beforeFrame_ = std::move(hook); }
  void SetAfterFrame(Hook hook) { afterFrame_ = std::move(hook); }
  void SetPresent(Hook hook) { present_ = std::move(hook); }

  // Runs one frame of `dt` seconds (unscaled).
  void Run(float dt);
  // Frames run so far; counts a frame once its present hook has returned.
  long long framesRun() const { return frames_; }

 private:
  Engine& engine_;
  Hook beforeFrame_, afterFrame_, present_;
  long long frames_ = 0;
};

}  // namespace eng
