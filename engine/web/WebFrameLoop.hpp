// WebFrameLoop: runs the game's frames in the browser, one per animation frame (emscripten's
// main loop over requestAnimationFrame), so frames follow the display and stop while the page is
// hidden. Each frame gets the real time since the one before, at most `maxDt` (a page coming back
// from the background does not jump the game ahead), the first one 1/60 s.
//
// Resting, as the desktop loop does: after each frame the rest check is asked; while it says the
// game stands still, the loop asks for no more animation frames, so the page runs nothing at all,
// until it is woken (Wake: the page's input, the page shown again or resized) or `maxDt` has
// passed, when it runs one frame and asks again. Whatever moves on its own without a frame of the
// game (a sound coming to its end) is so seen within `maxDt`.
#pragma once

#include <functional>

namespace eng {

class WebFrameLoop {
 public:
  using Frame = std::function<void(float dt)>;

  // Returns at once; `frame` runs from the next animation frame on, until Stop.
  static void Start(Frame frame, float maxDt = 0.1f);
  // No more frames after the one running.
  static void Stop();
  // Asked after every frame: true while the game stands still and may rest. Unset: never rests.
  static void SetRestCheck(std::function<bool()> resting);
  // Ends a rest: the next animation frame runs a frame. Nothing while the loop runs anyway.
  static void Wake();
  // Whether the loop is resting now (between a frame that found the game still and its waking).
  static bool resting();
  // Rests begun so far.
  static long long rests();
};

}  // namespace eng
