// FrameStep: one frame of the game, the same in every backend. The desktop loop runs it in a
// loop of its own (DesktopLoop), the browser once per animation frame (WebFrameLoop).
//
// One frame: the before-frame hook (the frame's input: window or page events, scripted input)
// -> Engine::Step -> the after-frame hook (the frame is drawn but not shown yet: screenshots)
// -> the present hook (shows the frame). Hooks left unset are skipped. With a change check set,
// a frame that changed nothing on screen is not presented at all, and the frames in a row that
// did not are counted, so that a loop can rest while the game stands still.
#pragma once

#include <functional>

namespace eng {

class Engine;

class FrameStep {
 public:
  using Hook = std::function<void()>;
  // Unchanged frames in a row after which a loop may rest (when nothing timed is under way).
  static constexpr long long kFramesBeforeRest = 3;

  explicit FrameStep(Engine& engine) : engine_(engine) {}

  void SetBeforeFrame(Hook hook) { beforeFrame_ = std::move(hook); }
  void SetAfterFrame(Hook hook) { afterFrame_ = std::move(hook); }
  void SetPresent(Hook hook) { present_ = std::move(hook); }
  // Asked after each frame is drawn: whether it shows anything the last shown frame did not.
  // Unset: every frame does.
  void SetChangeCheck(std::function<bool()> changed) { changed_ = std::move(changed); }

  // Runs one frame of `dt` seconds (unscaled).
  void Run(float dt);
  // Frames run so far; counts a frame once its present hook has returned.
  long long framesRun() const { return frames_; }
  // Frames in a row, up to the last one, that changed nothing on screen (0: the last one did).
  long long unchangedFrames() const { return unchanged_; }
  // Whether the last kFramesBeforeRest frames all changed nothing on screen.
  bool settled() const { return unchanged_ >= kFramesBeforeRest; }

 private:
  Engine& engine_;
  Hook beforeFrame_, afterFrame_, present_;
  std::function<bool()> changed_;
  long long frames_ = 0;
  long long unchanged_ = 0;
};

}  // namespace eng
