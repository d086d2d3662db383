// WebCanvas: the page's <canvas> as the game's screen.
//
// The page lays the canvas out (web/app.js): the largest 9:16 rectangle that fits the page,
// centred on the page's letterbox colour, its backing store in device pixels (CSS size times
// devicePixelRatio), so the game draws sharp at the phone's own resolution and maps no pixels.
// The game's screen is the canvas's backing store; Present copies onto it what changed of the
// software device's frames since the last one it showed (their damage), all of it after a
// resize, and nothing when nothing changed.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace eng {

class SoftwareDrawDevice;

class WebCanvas {
 public:
  // The canvas's backing store in device pixels (at least 1 x 1).
  glm::ivec2 Size() const;
  // Copies what changed of the device's frames since the last present onto the canvas.
  void Present(SoftwareDrawDevice& device);
  // Frames copied to the canvas so far (frames with no change are not counted).
  long long framesPresented() const { return presented_; }

 private:
  glm::ivec2 presentedSize_{0, 0};
  std::vector<int32_t> boxes_;
  long long presented_ = 0;
};

}  // namespace eng
