// WebFrameLoop: runs the game's frames in the browser, one per animation frame (emscripten's
// main loop over requestAnimationFrame), so frames follow the display and stop while the page is
// hidden. Each frame gets the real time since the one before, at most `maxDt` (a page coming back
// from the background does not jump the game ahead), the first one 1/60 s.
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
};

}  // namespace eng
